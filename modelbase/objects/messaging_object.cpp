// Registration and delivery of messages.
#include "modelbase/objects/messaging_object.h"

#include "modelbase/objects/messages.h"
#include "modelbase/objects/object.h"

#include <algorithm>

namespace zel {

messaging_object::messaging_object() : m_alive(std::make_shared<bool>(true)) {}

messaging_object::~messaging_object()
{
    *m_alive = false;
    for (auto& [channel, listener] : m_listeners) {
        auto& list = listener->m_messengers;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void messaging_object::register_object(object* listener, const std::string& channel)
{
    if (!listener || is_registered(listener, channel)) {
        return;
    }
    m_listeners.emplace_back(channel, listener);
    auto& list = listener->m_messengers;
    if (std::find(list.begin(), list.end(), this) == list.end()) {
        list.push_back(this);
    }
}

void messaging_object::unregister_object(object* listener, const std::string& channel)
{
    auto it = std::find(m_listeners.begin(), m_listeners.end(), std::make_pair(channel, listener));
    if (it != m_listeners.end()) {
        m_listeners.erase(it);
        forget_if_unregistered(listener);
    }
}

void messaging_object::unregister_object(object* listener)
{
    std::erase_if(m_listeners, [listener](const auto& entry) { return entry.second == listener; });
    forget_if_unregistered(listener);
}

bool messaging_object::is_registered(const object* listener, const std::string& channel) const
{
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [&](const auto& entry) { return entry.second == listener && entry.first == channel; });
}

void messaging_object::forget_if_unregistered(object* listener)
{
    bool still = std::any_of(m_listeners.begin(), m_listeners.end(),
                             [listener](const auto& entry) { return entry.second == listener; });
    if (!still && listener) {
        auto& list = listener->m_messengers;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void messaging_object::send_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    std::vector<std::pair<std::string, object*>> receivers;
    for (const auto& entry : m_listeners) {
        if (channel.empty() || entry.first == channel) {
            receivers.push_back(entry);
        }
    }
    std::shared_ptr<bool> alive = m_alive;
    for (const auto& [listener_channel, listener] : receivers) {
        if (!*alive) {
            return;
        }
        if (is_registered(listener, listener_channel)) {
            listener->on_message(message, listener_channel);
        }
    }
}

} // namespace zel
