// The program's menu items that carry what their command acts on: an object
// (TMenuItemEx), or an object space and a remark number (TMenuItemEx_Remark).
// Choosing the item runs its carried-data event first, inside the command
// guard, then the item's ordinary triggered handlers. The mode of a colour
// command and the number of a remark travel in the item's data (its tag).
#pragma once

#include <QAction>

#include <functional>

namespace zel {
class object;
class object_space;
} // namespace zel

class TMenuItemEx : public QAction
{
public:
    using object_click = std::function<void(QObject* sender, zel::object* object)>;

    // Owned by owner (a menu); the object is not owned.
    TMenuItemEx(QObject* owner, zel::object* object);
    ~TMenuItemEx() override;

    // Runs the object event, then the ordinary handlers.
    void Click() { trigger(); }
    zel::object* get_object() const { return m_object; }
    int tag() const { return data().toInt(); }
    void set_tag(int tag) { setData(tag); }

    object_click OnObjectClick;

private:
    zel::object* m_object;
};

class TMenuItemEx_Remark : public QAction
{
public:
    using remark_click = std::function<void(QObject* sender, zel::object_space* space, unsigned index)>;

    TMenuItemEx_Remark(QObject* owner, zel::object_space* space, unsigned index);
    ~TMenuItemEx_Remark() override;

    void Click() { trigger(); }
    zel::object_space* get_object_space() const { return m_space; }
    unsigned get_index() const { return m_index; }
    int tag() const { return data().toInt(); }
    void set_tag(int tag) { setData(tag); }

    remark_click OnRemarkClick;

private:
    zel::object_space* m_space;
    unsigned m_index;
};
