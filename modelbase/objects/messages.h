// Messages that objects send each other through a messaging_object: a sender
// and a message id, with kinds that carry an old and a new value, a property
// name or a child. Channel and id constants have their own names as values.
#pragma once

#include "graphics/vector3.h"
#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <string>

namespace zel {

class object;

inline constexpr const char MSG_CHANNEL_ADD_REMOVE_OBJECT[] = "MSG_CHANNEL_ADD_REMOVE_OBJECT";
inline constexpr const char MSG_CHANNEL_SIZE_AND_POSITION[] = "MSG_CHANNEL_SIZE_AND_POSITION";
inline constexpr const char MSG_CHANNEL_OBJECT_PROPERTIES[] = "MSG_CHANNEL_OBJECT_PROPERTIES";

inline constexpr const char MSG_ID_OBJECT_ADD[] = "MSG_ID_OBJECT_ADD";
inline constexpr const char MSG_ID_OBJECT_REMOVE[] = "MSG_ID_OBJECT_REMOVE";
inline constexpr const char MSG_ID_POSITION_CHANGED[] = "MSG_ID_POSITION_CHANGED";
inline constexpr const char MSG_ID_SIZE_CHANGED[] = "MSG_ID_SIZE_CHANGED";
inline constexpr const char MSG_ID_COLOR_CHANGED[] = "MSG_ID_COLOR_CHANGED";
inline constexpr const char MSG_ID_PROPERTY_CHANGED[] = "MSG_ID_PROPERTY_CHANGED";

// A message: who sent it (may be null) and what it says.
class object_message
{
public:
    object_message(object* sender, std::string msg_id);
    object_message(const object_message&) = delete;
    object_message& operator=(const object_message&) = delete;
    virtual ~object_message();

    object* get_sender() const { return m_sender; }
    const std::string& get_msg_id() const { return m_msg_id; }

private:
    object* m_sender;
    std::string m_msg_id;
};

class color_change_message : public object_message
{
public:
    color_change_message(object* sender, std::string msg_id, refcount_ptr<object_color> old_value,
                         refcount_ptr<object_color> new_value);
    ~color_change_message() override;

    const refcount_ptr<object_color>& get_old_value() const { return m_old; }
    const refcount_ptr<object_color>& get_new_value() const { return m_new; }

private:
    refcount_ptr<object_color> m_old;
    refcount_ptr<object_color> m_new;
};

class vector3i_change_message : public object_message
{
public:
    vector3i_change_message(object* sender, std::string msg_id, const vector3<int>& old_value,
                            const vector3<int>& new_value);
    ~vector3i_change_message() override;

    const vector3<int>& get_old_value() const { return m_old; }
    const vector3<int>& get_new_value() const { return m_new; }

private:
    vector3<int> m_old;
    vector3<int> m_new;
};

// A named property of the sender changed.
class property_message : public object_message
{
public:
    property_message(object* sender, std::string msg_id, std::string property);
    ~property_message() override;

    const std::string& get_property() const { return m_property; }

private:
    std::string m_property;
};

// A child was added to or is about to be removed from the sender.
class child_object_message : public object_message
{
public:
    child_object_message(object* sender, std::string msg_id, object* child);
    ~child_object_message() override;

    object* get_child() const { return m_child; }

private:
    object* m_child;
};

} // namespace zel
