// Registration and delivery of messages to objects and assistants.
#include "modelbase/objects/messaging_object.h"

#include "modelbase/assistants/assistant.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/object.h"

#include <algorithm>

namespace zel {

// Registrations are recorded on both sides: m_listeners here and m_messengers in the listener.
// This removes the listener's half and does nothing when it is already gone.
template <class Listener> void messaging_object::drop_messenger(Listener* listener)
{
    auto& list = listener->m_messengers;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// The messenger is noted once, however many channels the listener uses, so it may be dropped only
// after the last registration has gone.
template <class Listener> void messaging_object::note_messenger(Listener* listener)
{
    auto& list = listener->m_messengers;
    if (std::find(list.begin(), list.end(), this) == list.end()) {
        list.push_back(this);
    }
}

messaging_object::messaging_object() : m_alive(std::make_shared<bool>(true)) {}

messaging_object::~messaging_object()
{
    *m_alive = false;
    // A listener on several channels comes up several times; the repeated drops are harmless. The
    // pointers are followed here, so a listener must be unregistered before it is destroyed.
    for (const registration& r : m_listeners) {
        if (r.o) {
            drop_messenger(r.o);
        } else {
            drop_messenger(r.a);
        }
    }
}

bool messaging_object::is_registered(const registration& r) const
{
    return std::find(m_listeners.begin(), m_listeners.end(), r) != m_listeners.end();
}

void messaging_object::add(const registration& r)
{
    // A second registration for the same channel is ignored, so a single unregister undoes it.
    if (is_registered(r)) {
        return;
    }
    m_listeners.push_back(r);
    if (r.o) {
        note_messenger(r.o);
    } else {
        note_messenger(r.a);
    }
}

void messaging_object::remove_if_present(const registration& r)
{
    auto it = std::find(m_listeners.begin(), m_listeners.end(), r);
    if (it == m_listeners.end()) {
        return;
    }
    // The entry has to go first, because forget_if_unregistered looks for remaining ones in
    // m_listeners.
    m_listeners.erase(it);
    if (r.o) {
        forget_if_unregistered(r.o);
    } else {
        forget_if_unregistered(r.a);
    }
}

void messaging_object::register_object(object* listener, const std::string& channel)
{
    if (listener) {
        add({channel, listener, nullptr});
    }
}

void messaging_object::unregister_object(object* listener, const std::string& channel)
{
    remove_if_present({channel, listener, nullptr});
}

void messaging_object::unregister_object(object* listener)
{
    // Assistant entries have a null r.o; without the first test a null listener would match and
    // erase all of them.
    std::erase_if(m_listeners, [listener](const registration& r) { return r.o && r.o == listener; });
    forget_if_unregistered(listener);
}

bool messaging_object::is_registered(const object* listener, const std::string& channel) const
{
    // The const_cast only serves to build a value for comparison; the listener is not changed.
    return is_registered(registration{channel, const_cast<object*>(listener), nullptr});
}

void messaging_object::register_assistant(assistant* listener, const std::string& channel)
{
    if (listener) {
        add({channel, nullptr, listener});
    }
}

void messaging_object::unregister_assistant(assistant* listener, const std::string& channel)
{
    remove_if_present({channel, nullptr, listener});
}

void messaging_object::unregister_assistant(assistant* listener)
{
    std::erase_if(m_listeners, [listener](const registration& r) { return r.a && r.a == listener; });
    forget_if_unregistered(listener);
}

bool messaging_object::is_registered(const assistant* listener, const std::string& channel) const
{
    return is_registered(registration{channel, nullptr, const_cast<assistant*>(listener)});
}

void messaging_object::forget_if_unregistered(object* listener)
{
    if (listener && std::none_of(m_listeners.begin(), m_listeners.end(),
                                 [listener](const registration& r) { return r.o == listener; })) {
        drop_messenger(listener);
    }
}

void messaging_object::forget_if_unregistered(assistant* listener)
{
    if (listener && std::none_of(m_listeners.begin(), m_listeners.end(),
                                 [listener](const registration& r) { return r.a == listener; })) {
        drop_messenger(listener);
    }
}

void messaging_object::send_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    // Listeners may register, unregister or destroy this messenger from on_message, so delivery
    // runs over a copy. Those added meanwhile do not get this message.
    std::vector<registration> receivers;
    for (const registration& r : m_listeners) {
        // An empty channel addresses every registration: a listener on two channels is called
        // twice, each time with the channel it registered for.
        if (channel.empty() || r.channel == channel) {
            receivers.push_back(r);
        }
    }
    // The local share keeps the flag readable after this object is destroyed. It must be tested
    // before is_registered, which reads m_listeners.
    std::shared_ptr<bool> alive = m_alive;
    for (const registration& r : receivers) {
        if (!*alive) {
            return;
        }
        // An earlier receiver may have unregistered this one, whose pointer could then be
        // dangling; the lookup compares pointers without following them.
        if (!is_registered(r)) {
            continue;
        }
        if (r.o) {
            r.o->on_message(message, r.channel);
        } else {
            r.a->on_message(message, r.channel);
        }
    }
}

} // namespace zel
