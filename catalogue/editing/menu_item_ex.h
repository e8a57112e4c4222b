// The plug-in's menu items that carry what a command acts on: the object, and
// for some commands the world point and the camera of the view in which the
// menu was opened (TMenuItemEx), or a short code such as a colour id
// (TMenuItemEx_AnsiString). Choosing the item runs its data event with the
// item and the object before the item's ordinary triggered handlers. The
// program has menu items of the same name of its own; these are the plug-in's.
#pragma once

#include "graphics/vector3.h"

#include <QAction>

#include <functional>
#include <string>

class camera;

namespace zel {
class object;
}

namespace quorvane {

class TMenuItemEx : public QAction
{
public:
    // sender: the item; object: the carried object.
    using data_click = std::function<void(QObject* sender, zel::object* object)>;

    // Owned by owner (the menu or its item); the object is not owned.
    TMenuItemEx(QObject* owner, zel::object* object);
    ~TMenuItemEx() override;

    // Runs the data event, then the ordinary triggered handlers.
    void Click();

    zel::object* get_object() const { return m_object; }
    // The value an entry of a group carries (a type, a face and type...); 0
    // after construction.
    int get_tag() const { return m_tag; }
    void set_tag(int tag) { m_tag = tag; }
    // Empty after construction.
    data_click OnDataClick;

    // World point, tenths of a millimetre; (0, 0, 0) after construction.
    vector3<double> get_point() const { return m_point; }
    void set_point(const vector3<double>& point) { m_point = point; }
    // The view's camera (not owned); null after construction.
    camera* get_camera() const { return m_camera; }
    void set_camera(camera* view_camera) { m_camera = view_camera; }

private:
    zel::object* m_object;
    int m_tag = 0;
    vector3<double> m_point;
    camera* m_camera = nullptr;
};

class TMenuItemEx_AnsiString : public TMenuItemEx
{
public:
    TMenuItemEx_AnsiString(QObject* owner, zel::object* object);
    ~TMenuItemEx_AnsiString() override;

    // Empty after construction.
    std::string get_text() const { return m_text; }
    void set_text(const std::string& text) { m_text = text; }

private:
    std::string m_text;
};

} // namespace quorvane
