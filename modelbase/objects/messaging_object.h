// zel::messaging_object: delivers messages to the objects and design
// assistants registered on a channel, through their on_message. Each object
// has one (its messenger) and each object space has one. Registering twice
// is one registration; an object or assistant leaves every messenger when it
// is destroyed. A message sent on the empty channel (an empty address)
// reaches every registration of every channel.
#pragma once

#include "util/refcount_ptr.h"

#include <memory>
#include <string>
#include <vector>

namespace zel {

class assistant;
class object;
class object_message;

class messaging_object
{
public:
    messaging_object();
    messaging_object(const messaging_object&) = delete;
    messaging_object& operator=(const messaging_object&) = delete;
    ~messaging_object();

    void register_object(object* listener, const std::string& channel);
    void unregister_object(object* listener, const std::string& channel);
    // Takes the listener off every channel.
    void unregister_object(object* listener);
    bool is_registered(const object* listener, const std::string& channel) const;

    void register_assistant(assistant* listener, const std::string& channel);
    void unregister_assistant(assistant* listener, const std::string& channel);
    void unregister_assistant(assistant* listener);
    bool is_registered(const assistant* listener, const std::string& channel) const;

    bool has_listeners() const { return !m_listeners.empty(); }

    // Calls on_message(message, its channel) of the registrations of the
    // channel in the order they were made. A registration removed during the
    // delivery is skipped; when the messenger itself is destroyed by a
    // listener, delivery stops.
    void send_message(const refcount_ptr<object_message>& message, const std::string& channel);

private:
    // One registration: an object or an assistant on a channel.
    struct registration
    {
        std::string channel;
        object* o = nullptr;
        assistant* a = nullptr;
        // The listener first: most registrations of a messenger differ in it.
        bool operator==(const registration& other) const
        {
            return o == other.o && a == other.a && channel == other.channel;
        }
    };

    bool is_registered(const registration& r) const;
    void add(const registration& r);
    void remove_if_present(const registration& r);
    void forget_if_unregistered(object* listener);
    void forget_if_unregistered(assistant* listener);
    // The listener's own list of the messengers it is registered with.
    template <class Listener> void drop_messenger(Listener* listener);
    template <class Listener> void note_messenger(Listener* listener);

    std::vector<registration> m_listeners;
    std::shared_ptr<bool> m_alive;
};

} // namespace zel
