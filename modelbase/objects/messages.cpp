// Message kinds: construction and key functions.
#include "modelbase/objects/messages.h"

namespace zel {

// The sender is a plain pointer that the message neither owns nor keeps alive. Messages cannot be
// copied and are handed round by refcount_ptr.
object_message::object_message(object* sender, std::string msg_id)
    : m_sender(sender), m_msg_id(std::move(msg_id))
{
}
// Defined here rather than in the header, so that the class's virtual table has one home.
object_message::~object_message() = default;

// The counted references keep both colours alive as long as the message.
color_change_message::color_change_message(object* sender, std::string msg_id,
                                           refcount_ptr<object_color> old_value,
                                           refcount_ptr<object_color> new_value)
    : object_message(sender, std::move(msg_id)), m_old(std::move(old_value)), m_new(std::move(new_value))
{
}
color_change_message::~color_change_message() = default;

// Both vectors are stored by value, so later changes to the sender leave them untouched.
vector3i_change_message::vector3i_change_message(object* sender, std::string msg_id,
                                                 const vector3<int>& old_value, const vector3<int>& new_value)
    : object_message(sender, std::move(msg_id)), m_old(old_value), m_new(new_value)
{
}
vector3i_change_message::~vector3i_change_message() = default;

property_message::property_message(object* sender, std::string msg_id, std::string property)
    : object_message(sender, std::move(msg_id)), m_property(std::move(property))
{
}
property_message::~property_message() = default;

// Like the sender, the child is not owned.
child_object_message::child_object_message(object* sender, std::string msg_id, object* child)
    : object_message(sender, std::move(msg_id)), m_child(child)
{
}
child_object_message::~child_object_message() = default;

} // namespace zel
