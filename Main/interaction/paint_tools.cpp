/*
 * Paints the design with the mouse, in a named colour, a custom colour or a texture. A left click
 * picks the primitive under the cursor, looks up the object that owns it and paints that, or the
 * floor if the primitive is the floor's; a snapshot and a refresh follow. A right press offers the
 * object's context menu with the tool's current paint, or returns the view to neutral mode. The
 * two colour tools paint through a visitor that set_color makes, so until set_color has run their
 * clicks do nothing and their right press leads to neutral mode.
 */
#include "Main/interaction/paint_tools.h"

#include "Main/interaction/hit_testing.h"
#include "Main/interaction/room_view.h"
#include "graphics/primitives/basic_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/view.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui_constants.h"

paint_menus::~paint_menus() = default;

// ---- Visitors ----

zel2_color_visitor::zel2_color_visitor(room_view& view, const refcount_ptr<zel::object_color>& color)
    : m_view(view), m_color(color)
{
}

void zel2_color_visitor::visit(zel::object& o)
{
    o.set_color(m_color);
    // Reading the colour back is how a refusal is noticed. The pointers are compared, so an equal
    // colour held in another object also beeps.
    if (o.get_color().get() != m_color.get()) {
        // The object refused the colour or took another.
        m_view.beep(true);
    }
    o.set_colored_manual(true);
    m_view.push_snapshot();
}

zel2_custom_color_visitor::zel2_custom_color_visitor(room_view& view, const graphics::color& color)
    : m_view(view), m_color(color)
{
}

void zel2_custom_color_visitor::visit(zel::object&)
{
    // An object that ends up in this general visit takes no custom colour: it beeps, and neither
    // the object nor the snapshots change. Obstacles and walls have visits of their own.
    m_view.beep(true);
}

void zel2_custom_color_visitor::visit(zel::obstacle& o)
{
    // The face comes from set_primitive, which has to run before accept; without it the obstacle
    // keeps its colours.
    if (m_primitive) {
        o.set_custom_color(m_color, m_primitive);
    }
    m_view.push_snapshot();
}

void zel2_custom_color_visitor::visit(zel::wall& w)
{
    if (m_primitive) {
        // A wall keeps separate named colours for its sloped and its main part, so the face
        // decides which one is cleared.
        const bool sloped = m_primitive == w.get_sloped_primitive();
        if (sloped) {
            w.set_sloped_color(refcount_ptr<zel::object_color>());
        } else {
            w.set_color(refcount_ptr<zel::object_color>());
        }
        // The brush goes on after the named colour is cleared, so that the clearing cannot
        // overwrite it.
        if (sloped || m_primitive == w.get_main_primitive()) {
            m_primitive->set_brush(graphics::brush(m_color));
        }
    }
    w.set_colored_manual(true);
    m_view.push_snapshot();
}

// ---- Shared ----

void paint_tool::activate()
{
    m_view.set_view_cursor(UI::cursors::cur_brush);
}

// Gives the primitive seen at the point through the view's present camera and projector, or null
// without a design. The callers treat null as a click on nothing.
primitives::basic_object* paint_tool::pick(int x, int y)
{
    zel::object_space* space = m_view.design_space();
    if (!space) {
        return nullptr;
    }
    return interaction::seen_primitive(m_view, x, y, *space, m_view.view_camera(), m_view.view_projector());
}

// A primitive knows its owner only by id, so the object is searched for in the current design. A
// null primitive or a missing design gives null, which lets callers pass on the result of pick
// unchecked.
zel::object* paint_tool::owner_of(const primitives::basic_object* primitive)
{
    zel::object_space* space = m_view.design_space();
    return space && primitive ? interaction::find_owner(*space, primitive->get_owner_id()) : nullptr;
}

bool paint_tool::is_floor(const primitives::basic_object* primitive)
{
    zel::object_space* space = m_view.design_space();
    return space && primitive && primitive == space->get_floor_primitive();
}

// ---- Named colour ----

mouse_main_color::~mouse_main_color() = default;

void mouse_main_color::set_color(const refcount_ptr<zel::object_color>& color)
{
    // The colour is fixed in the visitor, so a new colour means a new visitor; the former one is
    // destroyed here.
    m_visitor = std::make_unique<zel2_color_visitor>(m_view, color);
}

void mouse_main_color::click(QObject*, mouse_button button, shift_state, int x, int y)
{
    if (button != mb_left) {
        return;
    }
    primitives::basic_object* primitive = pick(x, y);
    if (!primitive || !m_visitor) {
        return;
    }
    if (zel::object* o = owner_of(primitive)) {
        auto* w = dynamic_cast<zel::wall*>(o);
        // The sloped part is handled here because the visitor only calls set_color on the object
        // and cannot tell which face was clicked.
        if (w && primitive == w->get_sloped_primitive()) {
            w->set_sloped_color(m_visitor->get_color());
            m_view.push_snapshot();
        } else {
            o->accept(*m_visitor, true);
        }
    } else if (is_floor(primitive)) {
        // The design needs no null test, since is_floor is true only when there is one.
        m_view.design_space()->set_floor_color(m_visitor->get_color());
        m_view.push_snapshot();
    }
    m_view.set_needs_refresh();
}

void mouse_main_color::mouse_down(QObject*, mouse_button button, shift_state, int x, int y)
{
    if (button != mb_right) {
        return;
    }
    primitives::basic_object* primitive = pick(x, y);
    zel::object* o = owner_of(primitive);
    // The menu needs an owning object, so a right press on a primitive without one, or on nothing,
    // leaves the tool.
    if (o && m_visitor) {
        m_menus.show_color_context_menu(o, primitive, m_visitor->get_color(), x, y);
    } else {
        m_view.neutral_mode();
    }
}

// ---- Custom colour ----

mouse_main_custom_color::~mouse_main_custom_color() = default;

void mouse_main_custom_color::set_color(const graphics::color& color)
{
    m_visitor = std::make_unique<zel2_custom_color_visitor>(m_view, color);
}

void mouse_main_custom_color::click(QObject*, mouse_button button, shift_state, int x, int y)
{
    if (button != mb_left) {
        return;
    }
    primitives::basic_object* primitive = pick(x, y);
    if (!primitive || !m_visitor) {
        return;
    }
    if (zel::object* o = owner_of(primitive)) {
        // The visitor is kept from click to click, so the view direction and the face are renewed
        // before accept; otherwise the visit would paint the face of the previous click.
        m_visitor->set_view_direction(m_view.view_camera().get_direction());
        m_visitor->set_primitive(primitive);
        o->accept(*m_visitor, true);
    } else if (is_floor(primitive)) {
        m_view.design_space()->set_custom_floor_color(graphics::brush(m_visitor->get_color()));
        m_view.push_snapshot();
    }
    m_view.set_needs_refresh();
}

void mouse_main_custom_color::mouse_down(QObject*, mouse_button button, shift_state, int x, int y)
{
    if (button != mb_right) {
        return;
    }
    primitives::basic_object* primitive = pick(x, y);
    zel::object* o = owner_of(primitive);
    if (o && m_visitor) {
        m_menus.show_custom_color_context_menu(o, primitive, m_visitor->get_color(), x, y);
    } else {
        m_view.neutral_mode();
    }
}

// ---- Texture ----

mouse_main_texture::~mouse_main_texture() = default;

void mouse_main_texture::set_texture(const std::string& name, graphics::texture_mode mode, bool rotate, double scale)
{
    m_name = name;
    m_mode = mode;
    m_rotate = rotate;
    m_scale = scale;
    // The parameters are looked up once per chosen texture, not at each click, so the clicks and
    // the context menu use what was found here.
    if (auto* table = m_menus.texture_table()) {
        if (auto it = table->find(name); it != table->end()) {
            m_params = it->second;
        }
    }
}

void mouse_main_texture::click(QObject*, mouse_button button, shift_state, int x, int y)
{
    if (button != mb_left) {
        return;
    }
    primitives::basic_object* primitive = pick(x, y);
    if (!primitive) {
        return;
    }
    zel::object* o = owner_of(primitive);
    // The object decides face by face whether it takes a texture. A refused face is no floor
    // either, so it ends with just the refresh, without a snapshot.
    if (o && o->allow_primitive_texturing(primitive)) {
        o->set_texture_for_primitive(m_params, primitive, m_name, m_mode, m_rotate, m_scale);
        m_view.push_snapshot();
    } else if (is_floor(primitive)) {
        // The floor's texture runs the other way round: it takes the flag inverted.
        m_view.design_space()->set_texture(m_params, m_name, m_mode, !m_rotate, m_scale);
        m_view.push_snapshot();
    }
    m_view.set_needs_refresh();
}

void mouse_main_texture::mouse_down(QObject*, mouse_button button, shift_state, int x, int y)
{
    if (button != mb_right) {
        return;
    }
    // A press that hits no primitive leaves the tool active. One on the floor or on a face that
    // takes no texture returns to neutral mode.
    if (primitives::basic_object* primitive = pick(x, y)) {
        zel::object* o = owner_of(primitive);
        if (o && o->allow_primitive_texturing(primitive)) {
            m_menus.show_texture_context_menu(o, primitive, m_params, m_name, m_mode, m_rotate, m_scale, x, y);
        } else {
            m_view.neutral_mode();
        }
    }
    m_view.set_needs_refresh();
}
