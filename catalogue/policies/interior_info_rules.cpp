// The interior_info answers that read the parts of an interior (through
// line_policy_part.h), the collection's edition and translations (through the
// hooks of policy_texts.h), and extra orderable objects.
#include "catalogue/policies/interior_info.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/line_policy_part.h"
#include "catalogue/policies/policy_texts.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/eo/eoo_property.h"
#include "modelbase/objects/sized_object.h"

#include <algorithm>

namespace policies_interior_info {

constexpr const char* std_shelf_eo = "EOO_TYPE_STD_SHELF";

// A null object is of no class, so callers can pass a parent or a child without checking it first.
bool is_class(const zel::object* o, const char* class_id)
{
    return o && o->class_id() == class_id;
}

// Whether a direct child of the object is of the class.
bool holds_child_of_class(const zel::object* o, const char* class_id)
{
    // The object itself is not checked for null here; get_max_width and allows_shelf_led_strip
    // have already established that it exists before they ask.
    const auto& children = o->get_child_objects();
    return std::any_of(children.begin(), children.end(),
                       [class_id](const zel::object* c) { return is_class(c, class_id); });
}

// Whether a direct child of the object is a line part of the kind.
bool holds_child_of_kind(const zel::object* o, line_part_kind kind)
{
    const auto& children = o->get_child_objects();
    return std::any_of(children.begin(), children.end(),
                       [kind](const zel::object* c) { return is_line_part(c, kind); });
}

// Null when the property found is not an integer one; clamp_property and the height step of
// adapt_eo_object both accept null and then leave that measure alone.
zel::eoo_int_property* int_property(zel::eo_object* object, const char* id)
{
    return dynamic_cast<zel::eoo_int_property*>(object->find_property(id));
}

} // namespace policies_interior_info

std::string interior_info::get_display_name() const
{
    // The name is chosen on each call rather than stored, so it follows the collection that is
    // loaded at that moment. A line without a retailer name still gets m_display_name back from
    // retailer_line_name.
    if (retailer_edition_loaded()) {
        return retailer_line_name(m_id, m_display_name);
    }
    return m_display_name;
}

// Starts from the line's own maximum and lets shelf materials lower it, never raise it. Without an
// object the plain line maximum is the answer, which is how adapt_eo_object asks for a loose
// board.
int interior_info::get_max_width(const zel::object* object) const
{
    int width = m_max_size.x;
    if (!object) {
        return width;
    }
    // A walled interior answers for its modules through has_steel_shelves, whereas a walled module
    // is judged by its direct children, so a shelf nested deeper does not count there.
    if (is_line_part(object, line_part_kind::walled_interior)) {
        if (as_line_part(object)->has_steel_shelves()) {
            width = std::min(width, m_steel_shelf_max_width);
        }
    } else if (is_line_part(object, line_part_kind::walled_module)) {
        // Steel shelves are recognised by part kind or by class id; either is enough.
        if (policies_interior_info::holds_child_of_kind(object, line_part_kind::steel_shelf) ||
            policies_interior_info::holds_child_of_class(object, zel::qrv_steel_shelf)) {
            width = std::min(width, m_steel_shelf_max_width);
        }
        // Not an alternative to the steel check: a module with both materials gets the smaller
        // limit. With a line maximum of 12000, a steel limit of 10000 and a glass limit of 9000,
        // the answer is 9000.
        if (policies_interior_info::holds_child_of_class(object, zel::qrv_glass_shelf)) {
            width = std::min(width, m_glass_shelf_max_width);
        }
    }
    return width;
}

int interior_info::get_max_depth(const zel::object* object) const
{
    // The kind test comes first because it also proves that as_line_part is not null. The minimum
    // keeps a line whose own depth is smaller than the steel shelf depth at its own limit.
    if (is_line_part(object, line_part_kind::walled_interior) && as_line_part(object)->has_fixed_depth_394()) {
        return std::min(m_max_size.z, m_steel_shelf_depth);
    }
    return m_max_size.z;
}

// Works by exclusion: the checks run from the strip kind over the surrounding module to the shelf
// itself, and the first that objects ends the question. Without a shelf the answer is about the
// line in general.
bool interior_info::allows_shelf_led_strip(const zel::object* shelf, int kind) const
{
    if (kind != 0) {
        return false;
    }
    if (!shelf) {
        return true;
    }
    const zel::object* module = shelf->get_parent();
    if (is_line_part(module, line_part_kind::walled_module)) {
        // Key 12 names the glass colours for back panels; rundvik_info, for example, fills it with
        // its backwall glass group. With an empty key or an unknown group, glass stays null and
        // the panels do not influence the answer.
        const refcount_ptr<zel::color_group> glass = m_part_color_keys[12].empty()
                                                         ? refcount_ptr<zel::color_group>()
                                                         : zel::find_color_group(m_part_color_keys[12]);
        for (const zel::object* child : module->get_child_objects()) {
            // One back panel in a glass colour rules out the strip for the whole module, whichever
            // shelf was asked about.
            if (glass && policies_interior_info::is_class(child, zel::qrv_backpanel) &&
                glass->contains_color(child->get_color())) {
                return false;
            }
        }
    }
    if (shelf->get_flag("FLAG_SHELF_IN_FRONT_OF_GLASS_INSET")) {
        return false;
    }
    // Shelf type and internal sides can be asked of line shelves alone, so other objects that got
    // past the checks above are accepted here.
    if (!is_line_part(shelf, line_part_kind::shelf)) {
        return true;
    }
    return as_line_part(shelf)->get_shelf_type() != 2 &&
           !policies_interior_info::holds_child_of_kind(shelf, line_part_kind::internal_side);
}

double interior_info::get_raster_level(const zel::object* part) const
{
    const auto* sized = dynamic_cast<const zel::sized_object*>(part);
    if (!m_uses_raster_levels || !sized) {
        return 0.0;
    }
    bool onlaying = false;
    int top = sized->get_size().y + sized->get_position().y;
    if (is_line_part(part, line_part_kind::variable_drawer)) {
        onlaying = as_line_part(part)->is_onlaying();
    } else if (is_line_part(part, line_part_kind::pull_shelf)) {
        top = get_drawer_min_height(onlaying) + sized->get_position().y;
    }
    // Table 1 belongs to drawers whose front lies on the sides, table 0 to the rest.
    const int table = onlaying ? 1 : 0;
    // The window is two board thicknesses. With a thickness of 220 it is 440, so a top at 1000
    // matches heights from 1001 to 1439; a height equal to the top does not match.
    const int reach = 2 * get_default_thickness(nullptr, nullptr);
    double result = 0.0;
    for (const auto& [level, height] : m_height_tables[table]) {
        if (top < height && height - top < reach) {
            // There is no early exit, so if several heights fall within the window the last one in
            // table order wins. Levels of table 1 count half: level 5 gives 2.5.
            result = table == 0 ? level : level * 0.5;
        }
    }
    return result;
}

// Runs in three steps whose order matters: reset the bands, switch on the one a standard shelf
// needs, then judge validity from the types left by the first two. Objects that are not
// line_eo_board are left untouched.
void interior_info::adapt_eo_edge_bands(zel::eo_object* object) const
{
    auto* board = dynamic_cast<line_eo_board*>(object);
    if (!board) {
        return;
    }
    for (int face = 100; face <= 600; face += 100) {
        if (board->has_edge_band(face)) {
            // Each existing band is switched off and restricted to types 0 and 1. The chosen type
            // is not changed here, so a band may still hold type 2 or 3 after this loop.
            board->set_edge_band_active(face, false);
            board->set_edge_band_type_allowed(face, 0, true);
            board->set_edge_band_type_allowed(face, 1, true);
            board->set_edge_band_type_allowed(face, 2, false);
            board->set_edge_band_type_allowed(face, 3, false);
        }
    }
    if (board->has_edge_band(300) && object->get_base_id() == policies_interior_info::std_shelf_eo) {
        board->set_edge_band_active(300, true);
        // The active band must not keep a type the reset has just refused; it falls back to type
        // 0, which was allowed above.
        if (!board->edge_band_type_allowed(300)) {
            board->set_edge_band_type(300, 0);
        }
    }
    for (int face = 100; face <= 600; face += 100) {
        if (board->has_edge_band(face)) {
            // Must follow the type change for face 300, otherwise that band would be judged by its
            // old type. On the other faces a refused type is kept and the band is marked invalid.
            board->set_edge_band_valid(face, board->edge_band_type_allowed(face));
        }
    }
}

std::string interior_info::get_message_text(const std::string& key) const
{
    return policy_text(key);
}

// Fits a standard shelf to the line: colour first, then height, width and depth. The return value
// is the resulting value of the last of the three measures the object has, not a success flag; it
// is 0 for objects that are not adapted.
int interior_info::adapt_eo_object(zel::eo_object* object) const
{
    using policies_interior_info::int_property;
    if (!object || object->get_id().empty() || object->get_base_id() != policies_interior_info::std_shelf_eo) {
        return 0;
    }
    int result = 0;
    zel::eoo_color_property* color = object->get_color_property();
    const refcount_ptr<zel::color_group> allowed =
        m_allowed_colors_key.empty() ? refcount_ptr<zel::color_group>() : zel::find_color_group(m_allowed_colors_key);
    // Without an allowed group the present colour stays; a colour outside the group is replaced by
    // the line's default.
    if (allowed && !allowed->contains_color(color->get_color())) {
        color->set_color(get_default_color());
    }
    color->set_display_group(zel::find_color_group(m_eo_display_group_key));
    color->set_master_group(allowed);

    // Records the value in result even when nothing changes. The outer maximum makes the lower
    // bound win if the bounds cross. With bounds 2000 and 12000, a width of 12500 becomes 12000
    // and one of 5000 stays.
    const auto clamp_property = [&result](zel::eoo_int_property* p, int low, int high) {
        if (!p) {
            return;
        }
        result = p->get_value();
        const int held = std::max(low, std::min(result, high));
        if (held != result) {
            p->set_value(held);
            result = held;
        }
    };
    if (zel::eoo_int_property* height = int_property(object, zel::EOO_HEIGHT)) {
        result = height->get_value();
        // The height of a shelf is its board thickness, so it is set to one value instead of being
        // held within a range.
        const int thickness = get_default_thickness(nullptr, nullptr);
        if (result != thickness) {
            height->set_value(thickness);
            result = thickness;
        }
    }
    clamp_property(int_property(object, zel::EOO_WIDTH), get_min_width(nullptr), get_max_width(nullptr));
    clamp_property(int_property(object, zel::EOO_DEPTH), get_min_depth(nullptr), get_max_depth(nullptr));
    return result;
}
