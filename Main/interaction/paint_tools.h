// The paint tools of the main view: mouse_main_color paints a named colour
// of the colour tables, mouse_main_custom_color a free colour, and
// mouse_main_texture a texture, on what the user clicks with the left
// button: the object that owns the primitive under the mouse (a wall's face
// under its slope on its own), or else the floor. The right button opens the
// tool's wall menu over a paintable object and otherwise returns to the
// standard tool. Every paint takes an undo snapshot; a colour an object does
// not take beeps.
#pragma once

#include "Common/interaction/mouse_handler.h"
#include "graphics/appearance.h"
#include "graphics/color.h"
#include "graphics/vector3.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/objects/visitor.h"
#include "util/refcount_ptr.h"

#include <map>
#include <memory>
#include <string>

class room_view;

namespace primitives {
class basic_object;
}

namespace zel {
class object;
class obstacle;
class wall;
} // namespace zel

// The tools' wall menus, filled and popped up at a view point by the window,
// and the design's texture table.
class paint_menus
{
public:
    virtual ~paint_menus();
    virtual void show_color_context_menu(zel::object* o, primitives::basic_object* primitive,
                                         const refcount_ptr<zel::object_color>& color, int x, int y) = 0;
    virtual void show_custom_color_context_menu(zel::object* o, primitives::basic_object* primitive,
                                                const graphics::color& color, int x, int y) = 0;
    virtual void show_texture_context_menu(zel::object* o, primitives::basic_object* primitive,
                                           const zel::object_color::texture_params& params,
                                           const std::string& name, graphics::texture_mode mode, bool rotate,
                                           double scale, int x, int y) = 0;
    virtual std::map<std::string, zel::object_color::texture_params>* texture_table() = 0;
};

class zel2_color_visitor : public zel::visitor, public zel::base_visitor<zel::object>
{
public:
    zel2_color_visitor(room_view& view, const refcount_ptr<zel::object_color>& color);
    void visit(zel::object& o) override;
    const refcount_ptr<zel::object_color>& get_color() const { return m_color; }

private:
    room_view& m_view;
    refcount_ptr<zel::object_color> m_color;
};

class zel2_custom_color_visitor : public zel::visitor,
                                  public zel::base_visitor<zel::object>,
                                  public zel::base_visitor<zel::obstacle>,
                                  public zel::base_visitor<zel::wall>
{
public:
    zel2_custom_color_visitor(room_view& view, const graphics::color& color);
    void visit(zel::object& o) override;
    void visit(zel::obstacle& o) override;
    void visit(zel::wall& w) override;
    const graphics::color& get_color() const { return m_color; }
    void set_view_direction(const vector3<double>& direction) { m_direction = direction; }
    void set_primitive(primitives::basic_object* primitive) { m_primitive = primitive; }

private:
    room_view& m_view;
    graphics::color m_color;
    vector3<double> m_direction;
    primitives::basic_object* m_primitive = nullptr;
};

// What the three tools share: picking the primitive and its owner.
class paint_tool : public mouse_default
{
public:
    paint_tool(room_view& view, paint_menus& menus) : m_view(view), m_menus(menus) {}
    void activate() override;
    void deactivate() override {}

protected:
    primitives::basic_object* pick(int x, int y);
    zel::object* owner_of(const primitives::basic_object* primitive);
    bool is_floor(const primitives::basic_object* primitive);

    room_view& m_view;
    paint_menus& m_menus;
};

class mouse_main_color : public paint_tool
{
public:
    using paint_tool::paint_tool;
    ~mouse_main_color() override;
    void set_color(const refcount_ptr<zel::object_color>& color);
    zel2_color_visitor* visitor() const { return m_visitor.get(); }
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;

private:
    std::unique_ptr<zel2_color_visitor> m_visitor;
};

class mouse_main_custom_color : public paint_tool
{
public:
    using paint_tool::paint_tool;
    ~mouse_main_custom_color() override;
    void set_color(const graphics::color& color);
    zel2_custom_color_visitor* visitor() const { return m_visitor.get(); }
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;

private:
    std::unique_ptr<zel2_custom_color_visitor> m_visitor;
};

class mouse_main_texture : public paint_tool
{
public:
    using paint_tool::paint_tool;
    ~mouse_main_texture() override;
    // Takes the texture parameters from the texture table when the name is in it.
    void set_texture(const std::string& name, graphics::texture_mode mode, bool rotate, double scale);
    void set_rotate(bool rotate) { m_rotate = rotate; }
    bool rotate() const { return m_rotate; }
    const std::string& texture_name() const { return m_name; }
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;

private:
    zel::object_color::texture_params m_params;
    graphics::texture_mode m_mode = graphics::texture_mode(0);
    bool m_rotate = false;
    std::string m_name;
    double m_scale = 1.0;
};
