// The parts of a Sennet compartment: back panel, glass panels, glass top
// panel and door.
#include "catalogue/lines/sennet/sennet_line.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "graphics/appearance.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace zel {

namespace {

// The keys serve both do_read_from_xml and do_write_to_xml, so renaming one cuts the link to
// documents already saved. The front id belongs to glass panel 1 and the back id to glass panel 2.
constexpr char sennet_glass_front_key[] = "gp_front_id";
constexpr char sennet_glass_back_key[] = "gp_back_id";
constexpr char sennet_glass_type_key[] = "type";
constexpr char sennet_hinge_side_key[] = "hinge_side";

// A standing part has its thickness in z. Lying glass has it in y, so 40 moves from the third to
// the second number.
const vector3<int> sennet_backpanel_size(3800, 3800, 220);
const vector3<int> sennet_glass_size(3800, 3800, 40);
const vector3<int> sennet_lying_glass_size(3800, 40, 3800);
// The door sizes go with the overlaps in glass_door_sennet::adapt_placing_position. A solid door
// stays 20 inside a 3800 compartment on each side, 3800 - 2 * 20 = 3760; a glass door reaches 90
// over it, 3800 + 2 * 90 = 3980. Change size and overlap together, or the door sits off centre.
const vector3<int> sennet_solid_door_size(3760, 3760, 220);
const vector3<int> sennet_glass_door_size(3980, 3980, 40);
const graphics::color sennet_cross_line_colour(192, 192, 192);

// Whether the named colour group exists and holds the colour; false
// without either.
bool sennet_group_holds(const char* key, const refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> group = find_color_group(key);
    // The order matters: group and colour are both tested before contains_color is called, so a
    // missing group or an empty colour ends as false.
    return group && color && group->contains_color(color);
}

std::string sennet_part_text(const interior_object& o, const char* key)
{
    // Without a repository the key itself becomes the visible text, so a name is still produced.
    translation_repository* repository = o.get_repository();
    return o.get_interior_info_name() + " " + (repository ? repository->get_string(key) : std::string(key));
}

module_sennet* as_sennet_module(object* o)
{
    // A null object and an object of another type both give null. The placing methods use that as
    // their test for a valid reference.
    return dynamic_cast<module_sennet*>(o);
}

// The top of the nearest shelf at or below the point; 0 without one.
int top_of_shelf_below(const module_sennet& m, const vector3<int>& point)
{
    const shelf* below = m.find_shelf_near(false, point);
    // A shelf at y 4000 with height 20 gives 4020, the y on which a part in the compartment above
    // it stands.
    return below ? below->get_position().y + below->get_height() : 0;
}

} // namespace

// Fills the polygon with evenly spaced corners around its own origin in the plane z = 0, then
// moves it to the position. With 15 points the step is 24 degrees, starting at (-radius, 0) and
// rising from there. The first corner is not repeated at the end, and a count of zero or less
// leaves the polygon empty.
void make_circle_polygon(primitives::polygon& p, int points, double radius, const vector3<double>& position,
                         const graphics::brush& brush)
{
    // recalc_primitives runs again and again on the same polygon; without the clear each run would
    // append another ring of points.
    p.clear();
    for (int k = 0; k < points; ++k) {
        const double a = k * 2.0 * std::numbers::pi / points;
        p.add_point(vector3<double>(-radius * std::cos(a), radius * std::sin(a), 0.0));
    }
    p.set_position(position);
    p.set_brush(brush);
}

// ---- backpanel_sennet ----

backpanel_sennet::backpanel_sennet(translation_repository* repository) : interior_object(repository)
{
    set_id("backpanel_sennet");
    set_size(sennet_backpanel_size);
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    m_body.set_name("backpanel_sennet");
    // The loop below runs over m_cross_lines, so this list needs at least as many names as there
    // are lines. The order, front pair then back pair, matches the starts and spans in
    // recalc_primitives.
    const char* names[] = {"backpanel_sennet_crossline1_front", "backpanel_sennet_crossline2_front",
                           "backpanel_sennet_crossline1_back", "backpanel_sennet_crossline2_back"};
    for (std::size_t i = 0; i < m_cross_lines.size(); ++i) {
        m_cross_lines[i].set_name(names[i]);
        m_cross_lines[i].set_pen(graphics::pen(sennet_cross_line_colour));
    }
    recalc_primitives();
}

// The copy names each primitive it takes over, so a new member has to be added to this list or it
// starts at its default in a clone. The two glass ids are left out on purpose and rebuilt from the
// copied children.
backpanel_sennet::backpanel_sennet(const backpanel_sennet& other)
    : interior_object(other), m_body(other.m_body), m_cross_lines(other.m_cross_lines),
      m_white_disc(other.m_white_disc), m_black_disc(other.m_black_disc)
{
    // The copied glass panels carry fresh ids: the links name them, never
    // the original's.
    link_glass_children();
}

object* backpanel_sennet::do_clone() const
{
    return new backpanel_sennet(*this);
}

std::string backpanel_sennet::class_id() const
{
    return qrv_backpanel_sennet;
}

// Rebuilds both links from the children alone. Rotation decides the face: exactly 0 is panel 1,
// anything else is panel 2. Lying glass (type other than 0) is skipped. If two panels claim one
// face, the first child in the list keeps it.
void backpanel_sennet::link_glass_children()
{
    m_glass_panel_1_id.clear();
    m_glass_panel_2_id.clear();
    for (const object* child : get_child_objects()) {
        const auto* panel = dynamic_cast<const glass_panel_sennet*>(child);
        if (!panel || panel->get_type() != 0) {
            continue;
        }
        std::string& slot = panel->get_rotation() == 0.0 ? m_glass_panel_1_id : m_glass_panel_2_id;
        if (slot.empty()) {
            slot = panel->get_id();
        }
    }
}

// Resolves a stored id at the moment of use, so no pointer is kept that could outlive its panel.
// The own children are asked first and the whole object space after that. An empty id, an unknown
// id and an id of some other type all give null.
glass_panel_sennet* backpanel_sennet::find_glass_panel(const std::string& id) const
{
    if (id.empty()) {
        return nullptr;
    }
    if (auto* child = dynamic_cast<glass_panel_sennet*>(get_child_object(id))) {
        return child;
    }
    const object_space* space = get_object_space();
    return space ? dynamic_cast<glass_panel_sennet*>(space->find_object(id)) : nullptr;
}

glass_panel_sennet* backpanel_sennet::get_glass_panel_1() const
{
    return find_glass_panel(m_glass_panel_1_id);
}

glass_panel_sennet* backpanel_sennet::get_glass_panel_2() const
{
    return find_glass_panel(m_glass_panel_2_id);
}

void backpanel_sennet::set_glass_panel_1(const glass_panel_sennet* panel)
{
    // Null clears the link. Just the id is stored, so the call neither takes over nor releases the
    // panel.
    m_glass_panel_1_id = panel ? panel->get_id() : std::string();
}

void backpanel_sennet::set_glass_panel_2(const glass_panel_sennet* panel)
{
    m_glass_panel_2_id = panel ? panel->get_id() : std::string();
}

int backpanel_sennet::count_glass_panels() const
{
    // Counts links that still resolve, not ids that are set: an id whose panel is gone adds 0.
    return (get_glass_panel_1() ? 1 : 0) + (get_glass_panel_2() ? 1 : 0);
}

// Compares y and z for exact equality among the direct children of the module and ignores x. A
// null module counts as having no door.
bool backpanel_sennet::glass_door_at(const object* module, int y, int z)
{
    if (!module) {
        return false;
    }
    for (const object* child : module->get_child_objects()) {
        if (dynamic_cast<const glass_door_sennet*>(child) && child->get_position().y == y &&
            child->get_position().z == z) {
            return true;
        }
    }
    return false;
}

bool backpanel_sennet::adapt_color(refcount_ptr<object_color>& color)
{
    // Glass colours are accepted here although the board is not painted with them: set_color turns
    // such a colour into a glass panel on the clicked face.
    return sennet_group_holds("ALLOWED_INTERIOR_SENNET_GLASS", color) || interior_object::adapt_color(color);
}

void backpanel_sennet::on_set_color(const refcount_ptr<object_color>& old_color,
                                    const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_body, new_color, true);
}

// Links a joining panel to its face by rotation, so the rotation must be set before add_object is
// called. Unlike link_glass_children, the latest panel wins here and replaces an id already
// stored.
bool backpanel_sennet::do_add_object(object* child, bool& handled)
{
    handled = false;
    if (auto* panel = dynamic_cast<glass_panel_sennet*>(child)) {
        if (panel->get_rotation() != 0.0) {
            set_glass_panel_2(panel);
        } else {
            set_glass_panel_1(panel);
        }
    }
    return true;
}

void backpanel_sennet::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
    for (primitives::line& l : m_cross_lines) {
        add_primitive(&l, CATEGORY_LINES, flags);
    }
    add_primitive(&m_white_disc, CATEGORY_LINES | CATEGORY_FRONT, flags);
    add_primitive(&m_black_disc, CATEGORY_LINES | CATEGORY_FRONT, flags);
}

void backpanel_sennet::do_read_from_xml(const xml::tag& element, const version& application,
                                        const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // The ids are taken as they stand. on_xml_read compares them with the children and then
    // rebuilds the links.
    m_glass_panel_1_id = read_text_value(element, sennet_glass_front_key, "");
    m_glass_panel_2_id = read_text_value(element, sennet_glass_back_key, "");
}

void backpanel_sennet::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    // The pairs hold pointers to the members, so nothing is copied, and each id is reported under
    // the key it was read from.
    for (auto [id, key] : {std::pair<const std::string*, const char*>(&m_glass_panel_1_id, sennet_glass_front_key),
                           std::pair<const std::string*, const char*>(&m_glass_panel_2_id, sennet_glass_back_key)}) {
        if (!id->empty() && !dynamic_cast<glass_panel_sennet*>(get_child_object(*id))) {
            get_debug().log(DEBUG_ERROR, xml_read_source::current() + ": " + class_id() + " " + get_id() + ", key " +
                                             key + ": " + *id + " is no glass panel of the back panel; the face counts as without glass");
        }
    }
    // This has to follow the check above, because it clears both ids and sets them from the
    // children. The ids read from the file therefore matter for the log message alone.
    link_glass_children();
    show_read_color(*this, m_body, true);
}

void backpanel_sennet::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, sennet_glass_front_key, m_glass_panel_1_id);
    add_value(element, sennet_glass_back_key, m_glass_panel_2_id);
}

void backpanel_sennet::recalc_primitives()
{
    interior_object::recalc_primitives();
    const double w = get_width();
    const double h = get_height();
    const double d = get_depth();
    m_body.set_size(vector3<double>(w, h, d));
    // The points of a line count from its start. On each face one diagonal rises from the lower
    // left and one falls from the upper left. For a 3800 by 3800 by 220 board the second line runs
    // from (0, 3800, 220) to (3800, 0, 220); the last two lines repeat the pair at z = 0.
    const vector3<double> starts[] = {{0, 0, d}, {0, h, d}, {0, 0, 0}, {0, h, 0}};
    const vector3<double> spans[] = {{w, h, 0}, {w, -h, 0}, {w, h, 0}, {w, -h, 0}};
    for (std::size_t i = 0; i < m_cross_lines.size(); ++i) {
        m_cross_lines[i].set_position(starts[i]);
        m_cross_lines[i][0] = vector3<double>(0, 0, 0);
        m_cross_lines[i][1] = spans[i];
    }
    // The two discs share one centre, 300 from the left and lower edges and 50 outside the face z
    // = 0. With radii 200 and 100, a white ring 100 wide is left around the black disc.
    make_circle_polygon(m_white_disc, 15, 200, vector3<double>(300, 300, -50),
                        graphics::brush(graphics::color(255, 255, 255)));
    make_circle_polygon(m_black_disc, 15, 100, vector3<double>(300, 300, -50),
                        graphics::brush(graphics::color(0, 0, 0)));
    set_need_prim_update();
}

// A glass colour leaves the board as it is and hangs a new glass panel on the face that was hit;
// other colours go the usual way through the base class.
bool backpanel_sennet::set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                                 primitives::basic_object* primitive)
{
    if (!sennet_group_holds("ALLOWED_INTERIOR_SENNET_GLASS", color)) {
        return interior_object::set_color(color, point, primitive);
    }
    auto* panel = new glass_panel_sennet(get_repository());
    // Type and rotation come first because the placing methods below read both, and do_add_object
    // picks the link from the rotation. A hit at z = 0 means the back face and gives 180; any
    // other z gives 0, the front.
    panel->set_type(0);
    panel->set_rotation(point.z != 0.0 ? 0.0 : 180.0);
    panel->set_color(color);
    vector3<int> position = panel->get_position();
    vector3<int> size = panel->get_size();
    panel->adapt_placing_position(panel, position, this);
    panel->adapt_placing_size(panel, size, this);
    panel->set_position(position);
    panel->set_size(size);
    // Until add_object succeeds the panel belongs to this method, so a refused panel is deleted
    // here.
    if (!add_object(panel)) {
        delete panel;
        return false;
    }
    // Taking the board's colour on joining marks a standing panel for
    // deletion; the new glass stays.
    panel->mark_for_delete(false);
    return true;
}

std::string backpanel_sennet::get_display_name() const
{
    return sennet_part_text(*this, "ODN_BACKPANEL");
}

bool backpanel_sennet::accept_object(object* o)
{
    const auto* panel = dynamic_cast<const glass_panel_sennet*>(o);
    // Only standing glass (type 0) is taken as a special case; lying glass is left to the decision
    // of the base class.
    if (panel && panel->get_type() == 0) {
        return true;
    }
    return interior_object::accept_object(o);
}

bool backpanel_sennet::delete_child(object* child)
{
    if (auto* panel = dynamic_cast<glass_panel_sennet*>(child)) {
        // The link is cleared before the base class handles the child, while the stored id still
        // resolves to it and the pointers can be compared.
        if (panel == get_glass_panel_2()) {
            m_glass_panel_2_id.clear();
        } else if (panel == get_glass_panel_1()) {
            m_glass_panel_1_id.clear();
        }
    }
    return interior_object::delete_child(child);
}

// Puts the board on the shelf top below the wanted point, at the inset from the back, or from the
// front when it is turned against the module. It refuses without a Sennet module or its interior
// info, or when the shelf top lies above the module.
bool backpanel_sennet::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    module_sennet* m = as_sennet_module(reference);
    if (!m || !m->get_interior_info()) {
        return false;
    }
    const bool turned = get_rotation() != m->get_rotation();
    const int inset = m->get_interior_info()->get_backpanel_inset();
    const int y = top_of_shelf_below(*m, position);
    if (m->get_height() < y) {
        return false;
    }
    // A board turned by half a turn extends from its origin towards smaller x and z, so its origin
    // moves to the opposite corner. With width and depth 3800 and inset 100, the origin is (0, y,
    // 100) unturned and (3800, y, 3700) turned.
    position = vector3<int>(turned ? m->get_width() : 0, y, turned ? m->get_depth() - inset : inset);
    return !glass_door_at(m, position.y, position.z);
}

// The size is fixed, but the door check reads the position the board has now. Callers therefore
// set the new position before they ask for the size, as add_backpanel_behind does.
bool backpanel_sennet::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    module_sennet* m = as_sennet_module(reference);
    if (!m) {
        return false;
    }
    size = sennet_backpanel_size;
    return !glass_door_at(m, get_position().y, get_position().z);
}

std::string backpanel_sennet::get_qtx_article_code() const
{
    return "W022";
}

// ---- glass_panel_sennet ----

glass_panel_sennet::glass_panel_sennet(translation_repository* repository) : interior_object(repository)
{
    set_id("glass_panel_sennet");
    set_size(sennet_glass_size);
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    m_body.set_name("glass_panel_sennet");
    // The default colour is set only when one is found for this class id; otherwise the panel
    // keeps the colour state of the base class.
    if (get_default_color(qrv_glass_panel_sennet)) {
        set_default_color(qrv_glass_panel_sennet);
    }
}

object* glass_panel_sennet::do_clone() const
{
    return new glass_panel_sennet(*this);
}

std::string glass_panel_sennet::class_id() const
{
    return qrv_glass_panel_sennet;
}

// The glass group is tested first, so a colour found in both groups counts as a glass colour and
// keeps the panel.
bool glass_panel_sennet::adapt_color(refcount_ptr<object_color>& color)
{
    if (sennet_group_holds("ALLOWED_INTERIOR_SENNET_GLASS", color)) {
        return true;
    }
    if (m_type == 0 && sennet_group_holds("INTERIOR_SENNET_DECOR", color)) {
        // A decor colour for the glass on a back panel removes the glass and
        // colours the board.
        mark_for_delete(true);
        if (object* parent = get_parent()) {
            parent->set_color(color);
        }
    }
    // The decor case ends here as well: the colour has gone to the board, and for the glass itself
    // the answer is still no.
    return false;
}

void glass_panel_sennet::on_set_color(const refcount_ptr<object_color>& old_color,
                                      const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_body, new_color, true);
}

void glass_panel_sennet::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
    // The band belongs to lying glass alone. It is published for picking and not for display,
    // since it would otherwise show as a block above the pane.
    if (m_type == 1) {
        add_primitive(&m_band, CATEGORY_PICK_ONLY | CATEGORY_ALL_VIEWS, flags);
    }
}

void glass_panel_sennet::do_read_from_xml(const xml::tag& element, const version& application,
                                          const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // A file without the key keeps the current type. The limits 0 and 1 match the two kinds the
    // class knows, standing and lying.
    m_type = read_int_value(element, sennet_glass_type_key, m_type, 0, 1);
}

void glass_panel_sennet::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, sennet_glass_type_key, m_type);
}

void glass_panel_sennet::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_body.set_size(vector3<double>(get_width(), get_height(), get_depth()));
    // The band sits directly on top of the pane. For lying glass 40 high it widens the zone that
    // can be hit from 40 to 240.
    m_band.set_size(vector3<double>(get_width(), 200, get_depth()));
    m_band.set_position(vector3<double>(0, get_height(), 0));
    set_need_prim_update();
}

std::string glass_panel_sennet::get_display_name() const
{
    return sennet_part_text(*this, "ODN_GLASSPANEL");
}

// Fits lying glass into the depth left by the parts at the same y. Standing glass is fixed to its
// board and returns at once. Without a Sennet module as parent both sums stay 0, and the pane gets
// its full depth at z = 0.
void glass_panel_sennet::calc_env_dependencies()
{
    if (m_type != 1) {
        return;
    }
    int back = 0;
    int front = 0;
    if (module_sennet* m = as_sennet_module(get_parent())) {
        const int y = get_position().y;
        for (object* child : m->get_child_objects()) {
            if (child->get_position().y != y) {
                continue;
            }
            const bool same_way = child->get_rotation() == get_rotation();
            if (auto* panel = dynamic_cast<backpanel_sennet*>(child)) {
                const glass_panel_sennet* glass = same_way ? panel->get_glass_panel_1() : panel->get_glass_panel_2();
                // Glass already marked for deletion counts as gone, so the lying pane grows into
                // its space without waiting for the removal.
                const int glass_depth = glass && !glass->is_marked_for_delete() ? glass->get_depth() : 0;
                if (same_way) {
                    // An unturned board at z 100 with depth 220 and glass of 40 takes 100 + 220 +
                    // 40 = 360 from the back.
                    back += panel->get_position().z + panel->get_depth() + glass_depth;
                } else {
                    front += m->get_depth() - panel->get_position().z + panel->get_depth() + glass_depth;
                }
            } else if (auto* door = dynamic_cast<glass_door_sennet*>(child)) {
                (same_way ? front : back) += door->get_depth();
            }
        }
    }
    // Only z changes, in position and size. The depth is worked out anew from the full 3800 on
    // each run, so repeated runs do not shrink the pane further: with 360 taken at the back and
    // 320 at the front it is 3120 deep at z 360.
    vector3<int> position = get_position();
    position.z = back;
    set_position(position);
    vector3<int> size = get_size();
    size.z = sennet_lying_glass_size.z - back - front;
    set_size(size);
}

// The type decides which reference is valid: standing glass needs a back panel, lying glass a
// Sennet module. Set the type before calling this.
bool glass_panel_sennet::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    if (m_type == 0) {
        auto* panel = dynamic_cast<backpanel_sennet*>(reference);
        if (!panel || !panel->get_interior_info()) {
            return false;
        }
        // On a board 3800 wide and 220 deep, turned glass starts at (3800, 0, 0) and lies against
        // the back face; unturned glass starts at (0, 0, 220), on the front face.
        position = get_rotation() != 0.0 ? vector3<int>(panel->get_width(), 0, 0)
                                         : vector3<int>(0, 0, panel->get_depth());
        return true;
    }
    module_sennet* m = as_sennet_module(reference);
    if (!m) {
        return false;
    }
    // Lying glass has no turned form, so a rotation left over from earlier is reset even if the
    // placing is refused further down.
    if (get_rotation() != 0.0) {
        set_rotation(0.0);
    }
    const int y = top_of_shelf_below(*m, position);
    if (m->get_height() < y) {
        return false;
    }
    // The z of 0 is provisional: calc_env_dependencies moves the pane in front of a back panel at
    // the same height.
    position = vector3<int>(0, y, 0);
    return true;
}

bool glass_panel_sennet::adapt_placing_size(sized_object*, vector3<int>& size, object*)
{
    // Depends on the type alone; the reference is not looked at and the call does not refuse.
    size = m_type == 0 ? sennet_glass_size : sennet_lying_glass_size;
    return true;
}

std::string glass_panel_sennet::get_qtx_article_code() const
{
    return "W023";
}

// ---- glass_top_panel_sennet ----

glass_top_panel_sennet::glass_top_panel_sennet(translation_repository* repository) : interior_object(repository)
{
    set_id("glass_top_panel_sennet");
    set_size(sennet_glass_size);
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    m_body.set_name("glass_top_panel_sennet");
    // The top panel has no default colour of its own and shares the one registered for the glass
    // panel.
    if (get_default_color(qrv_glass_panel_sennet)) {
        set_default_color(qrv_glass_panel_sennet);
    }
}

object* glass_top_panel_sennet::do_clone() const
{
    return new glass_top_panel_sennet(*this);
}

std::string glass_top_panel_sennet::class_id() const
{
    return qrv_glass_top_panel_sennet;
}

bool glass_top_panel_sennet::adapt_color(refcount_ptr<object_color>& color)
{
    // Unlike the back panel, this does not fall back to the base class: a colour outside the glass
    // group is refused.
    return sennet_group_holds("ALLOWED_INTERIOR_SENNET_GLASS", color);
}

void glass_top_panel_sennet::on_set_color(const refcount_ptr<object_color>& old_color,
                                          const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_body, new_color, true);
}

void glass_top_panel_sennet::do_publish(unsigned flags)
{
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
}

void glass_top_panel_sennet::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_body.set_size(vector3<double>(get_width(), get_height(), get_depth()));
    set_need_prim_update();
}

std::string glass_top_panel_sennet::get_display_name() const
{
    return sennet_part_text(*this, "ODN_GLASS_TOP_PANEL");
}

bool glass_top_panel_sennet::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* plate = dynamic_cast<const top_plate_sennet*>(reference);
    if (!plate) {
        return false;
    }
    // The position counts from the plate's own origin, so a y equal to the plate's height lays the
    // glass on its upper face.
    position = vector3<int>(0, plate->get_height(), 0);
    return true;
}

bool glass_top_panel_sennet::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* plate = dynamic_cast<const top_plate_sennet*>(reference);
    if (!plate) {
        // The size is filled in even though the call refuses, so the caller's value changes on
        // failure too.
        size = sennet_lying_glass_size;
        return false;
    }
    // Width and depth follow the plate and only the thickness is fixed at 40. For a plate of 7600
    // by 220 by 3800 the glass becomes 7600 by 40 by 3800.
    size = plate->get_size();
    size.y = 40;
    return true;
}

// ---- glass_door_sennet ----

namespace {

// Solid when "GLASS_ALL" exists and does not hold the colour.
bool sennet_door_is_solid(const refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> group = find_color_group("GLASS_ALL");
    // A missing group makes a door count as glass, which decides its size, overlap and depth
    // offset in the placing methods.
    return group && !group->contains_color(color);
}

} // namespace

glass_door_sennet::glass_door_sennet(translation_repository* repository) : interior_object(repository)
{
    set_id("glass_door_sennet");
    // This size holds until the door is placed; adapt_placing_size then picks the solid or the
    // glass door size from the colour.
    set_size(sennet_glass_size);
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    m_body.set_name("glass_door_sennet");
    if (get_default_color(qrv_glass_door_sennet)) {
        set_default_color(qrv_glass_door_sennet);
    }
    set_colored_manual(true);
}

object* glass_door_sennet::do_clone() const
{
    return new glass_door_sennet(*this);
}

std::string glass_door_sennet::class_id() const
{
    return qrv_glass_door_sennet;
}

// Side 0 hinges at x = 0 and side 1 at the full width. Other values are stored too, but
// recalc_primitives then draws no marks. The geometry is rebuilt at once because the marks depend
// on the side.
void glass_door_sennet::set_hinge_side(unsigned side)
{
    m_hinge_side = side;
    recalc_primitives();
}

// The counterpart of backpanel_sennet::glass_door_at, with the same exact comparison of y and z
// among direct children and the same answer for a null module.
bool glass_door_sennet::backpanel_at(const object* module, int y, int z)
{
    if (!module) {
        return false;
    }
    for (const object* child : module->get_child_objects()) {
        if (dynamic_cast<const backpanel_sennet*>(child) && child->get_position().y == y &&
            child->get_position().z == z) {
            return true;
        }
    }
    return false;
}

bool glass_door_sennet::adapt_color(refcount_ptr<object_color>& color)
{
    return sennet_group_holds("ALLOWED_INTERIOR_SENNET_DOORS", color);
}

// A change between glass and solid alters size and position as well as colour, so the door is
// fitted into its compartment again. A change within one kind keeps the placing. Without the group
// the kind stays as it was.
void glass_door_sennet::on_set_color(const refcount_ptr<object_color>& old_color,
                                     const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    if (const refcount_ptr<color_group> group = find_color_group("GLASS_ALL")) {
        const bool was = old_color && group->contains_color(old_color);
        const bool is = new_color && group->contains_color(new_color);
        // The kind is set first, so that the new geometry takes its marks.
        m_is_glass = is;
        // While a document is being read the stored position and size must stand, so no new
        // fitting is done. The placing methods read get_color() and not new_color, so the door
        // must already hold the new colour at this point.
        if (was != is && !is_reading_from_xml()) {
            readapt_in_parent();
        }
    }
    apply_color_to_primitive(&m_body, new_color, true);
    // Needed even when the size is unchanged, because the height of the hinge marks depends on
    // m_is_glass.
    recalc_primitives();
}

void glass_door_sennet::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
    for (primitives::polyline& mark : m_hinge_marks) {
        add_primitive(&mark, CATEGORY_LINES | CATEGORY_FRONT, flags);
    }
    add_primitive(&m_white_disc, CATEGORY_LINES | CATEGORY_FRONT, flags);
    add_primitive(&m_black_disc, CATEGORY_LINES | CATEGORY_FRONT, flags);
}

void glass_door_sennet::do_read_from_xml(const xml::tag& element, const version& application,
                                         const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // A missing key means side 0. The limits keep out negative numbers, which the cast would turn
    // into very large ones.
    m_hinge_side = static_cast<unsigned>(read_int_value(element, sennet_hinge_side_key, 0, 0, INT_MAX));
    // The kind is not stored in the file but derived from the colour, so this must come after the
    // base class has read its values.
    m_is_glass = !sennet_door_is_solid(get_color());
    recalc_primitives();
}

void glass_door_sennet::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, sennet_hinge_side_key, static_cast<int>(m_hinge_side));
}

void glass_door_sennet::recalc_primitives()
{
    interior_object::recalc_primitives();
    const double w = get_width();
    const double h = get_height();
    const double d = get_depth();
    m_body.set_size(vector3<double>(w, h, d));
    // Distance of the marks from the lower and upper door edge. A glass door begins 90 below the
    // shelf top, so 590 - 90 puts its lower mark 500 above the shelf.
    const double offset = m_is_glass ? 590 : 500;
    // Clearing comes before the test of the side, so a door with another side value loses its old
    // marks instead of keeping them.
    for (primitives::polyline& mark : m_hinge_marks) {
        mark.clear();
    }
    if (m_hinge_side == 0 || m_hinge_side == 1) {
        // The right side uses the same shapes mirrored in x and moved to the right edge, so the
        // marks point into the door on both sides.
        const double sign = m_hinge_side == 0 ? 1.0 : -1.0;
        const double x = m_hinge_side == 0 ? 0.0 : w;
        // Lower marks on the front and the back face, then the upper ones.
        const double lower[] = {0, 250, 0, 250, 500, 0};
        const double upper[] = {0, 250, 0, -250, -500, 0};
        const struct
        {
            const double* points;
            vector3<double> at;
        } marks[] = {{lower, {x, offset, d}}, {lower, {x, offset, 0}}, {upper, {x, h - offset, d}}, {upper, {x, h - offset, 0}}};
        for (std::size_t i = 0; i < m_hinge_marks.size(); ++i) {
            const double* p = marks[i].points;
            for (int k = 0; k < 3; ++k) {
                m_hinge_marks[i].add_point(vector3<double>(sign * p[k], p[3 + k], 0));
            }
            m_hinge_marks[i].set_position(marks[i].at);
        }
    }
    make_circle_polygon(m_white_disc, 15, 200, vector3<double>(300, 300, -10),
                        graphics::brush(graphics::color(255, 255, 255)));
    make_circle_polygon(m_black_disc, 15, 100, vector3<double>(300, 300, -10),
                        graphics::brush(graphics::color(0, 0, 0)));
    set_need_prim_update();
}

std::string glass_door_sennet::get_display_name() const
{
    return sennet_part_text(*this, "ODN_DOOR_SENNET");
}

// Derives the door's place from the wanted point: the shelf below gives y, the kind of door gives
// overlap and depth offset, and the rotation against the module picks front or back.
bool glass_door_sennet::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    module_sennet* m = as_sennet_module(reference);
    if (!m || !m->get_interior_info()) {
        return false;
    }
    // The hinge follows the half of the module that is pointed at: at width 3800, x 2500 gives
    // side 1 and x 1900 gives side 0. This must run before position is overwritten.
    // readapt_in_parent passes the door itself as placed, so a later refit keeps the chosen side.
    if (get_placement_step() == 0 && placed != this) {
        m_hinge_side = position.x > m->get_width() / 2 ? 1 : 0;
    }
    const bool solid = sennet_door_is_solid(get_color());
    // A negative overlap is a gap. Above a shelf top at 4020 a glass door starts at 3930 and a
    // solid one at 4040.
    const int overlap = solid ? -20 : 90;
    const int depth_offset = solid ? -180 : 20;
    const bool turned = get_rotation() != m->get_rotation();
    const shelf* below = m->find_shelf_near(false, position);
    const int y = below ? below->get_position().y + below->get_height() - overlap : -overlap;
    if (m->get_height() < y) {
        return false;
    }
    // With module depth 3800, a glass door 40 deep spans z 3820 to 3860, clear of the front, and a
    // solid door 220 deep spans 3620 to 3840, mostly inside. A turned door mirrors this at the
    // back: z -20 for glass and 180 for solid.
    position = vector3<int>(turned ? m->get_width() + overlap : -overlap, y,
                            turned ? -depth_offset : m->get_depth() + depth_offset);
    return !backpanel_at(m, position.y, position.z);
}

bool glass_door_sennet::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    module_sennet* m = as_sennet_module(reference);
    if (!m) {
        return false;
    }
    // The size follows the colour, so the colour must be set before the door is placed.
    size = sennet_door_is_solid(get_color()) ? sennet_solid_door_size : sennet_glass_door_size;
    return !backpanel_at(m, get_position().y, get_position().z);
}

bool glass_door_sennet::readapt_in_parent()
{
    vector3<int> position = get_position();
    vector3<int> size = get_size();
    object* parent = get_parent();
    if (parent) {
        const vector3<double> centre(size.x / 2.0, size.y / 2.0, size.z / 2.0);
        const vector3<double> at = parent->world_to_local(local_to_world(centre));
        position.x = static_cast<int>(std::lround(at.x));
        position.z = static_cast<int>(std::lround(at.z));
    } else {
        position.x += size.x / 2;
        position.y += size.y / 2;
    }
    // Works on local copies, so position and size change together or not at all. Without a parent
    // the placing call gets a null reference and refuses, and the door stays as it is.
    if (!adapt_placing_position(this, position, parent) || !adapt_placing_size(this, size, parent)) {
        return false;
    }
    set_position(position);
    set_size(size);
    return true;
}

// Makes sure a door has a back panel behind it. The door's centre is tested in the door's own
// coordinates against each back panel anywhere below the module. Depth is not compared, so a board
// counts whichever side of the module it stands on.
void glass_door_sennet::calc_env_dependencies()
{
    module_sennet* m = as_sennet_module(get_parent());
    if (!m) {
        return;
    }
    const double cx = get_width() / 2.0;
    const double cy = get_height() / 2.0;
    for (backpanel_sennet* panel : find_descendants<backpanel_sennet>(m)) {
        // Two opposite corners are enough for the extent. A door of 3980 has its centre at 1990,
        // and a 3800 board in the same compartment spans 90 to 3890 in x, so it is found.
        const vector3<double> a = world_to_local(panel->local_to_world(vector3<double>(0, 0, 0)));
        const vector3<double> b = world_to_local(panel->local_to_world(vector3<double>(panel->get_size())));
        // The corners swap for a panel turned against the door.
        if (std::min(a.x, b.x) < cx && cx < std::max(a.x, b.x) && std::min(a.y, b.y) < cy &&
            cy < std::max(a.y, b.y)) {
            return;
        }
    }
    // Once the new board stands behind the centre, the loop above finds it on the next run, so
    // repeated runs do not pile up boards.
    add_backpanel_behind();
}

void glass_door_sennet::add_backpanel_behind()
{
    module_sennet* m = as_sennet_module(get_parent());
    if (!m) {
        return;
    }
    auto* panel = new backpanel_sennet(get_repository());
    // Set before placing, because adapt_placing_position reads it. Giving the board the door's
    // rotation puts it on the far side: an unturned door is at the front and its board at the
    // back, and for a turned door the two swap.
    panel->set_rotation(get_rotation());
    // The compartment is found from the door's centre: a glass door's edge
    // lies outside the shelves' width.
    const vector3<double> centre = m->world_to_local(
        local_to_world(vector3<double>(get_width() / 2.0, get_height() / 2.0, get_depth() / 2.0)));
    vector3<int> position(static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(centre.y)),
                          static_cast<int>(std::lround(centre.z)));
    vector3<int> size = get_size();
    panel->adapt_placing_position(panel, position, m);
    // The position must be set before the size is asked for, since adapt_placing_size checks for a
    // door at the board's current position.
    panel->set_position(position);
    panel->adapt_placing_size(panel, size, m);
    panel->set_size(size);
    // The module owns the board only after a successful add. After a refusal it is deleted here
    // and the door stays without a back panel.
    if (!m->add_object(panel)) {
        delete panel;
        return;
    }
    panel->place(position, size);
}

std::string glass_door_sennet::get_qtx_article_code() const
{
    return "W021";
}

} // namespace zel
