// The interior_info answers that read the parts of an interior, the
// collection's edition and translations, and extra orderable objects: the
// line policy's class is declared in catalogue/policies/interior_info.h.
#include "catalogue/policies/interior_info.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/loaded_catalogue.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/extras/eo_quorvane_object.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/eo/eoo_property.h"
#include "modelbase/objects/sized_object.h"

#include <algorithm>

namespace policies_interior_info {

// The base id both order-object functions below test for: adapt_eo_object works on no other
// objects, and adapt_eo_edge_bands switches on the band of face 300 for this id alone.
constexpr const char* std_shelf_eo = "EOO_TYPE_STD_SHELF";

// Compares the exact class id, so a derived class that reports its own id does not match;
// holds_child_of_type, which casts, would accept it. A null object gives false.
bool is_class(const zel::object* o, const char* class_id)
{
    return o && o->class_id() == class_id;
}

// Whether a direct child of the object is of the class.
bool holds_child_of_class(const zel::object* o, const char* class_id)
{
    // The object must not be null here. The children's own children are not searched, and an
    // object without children gives false.
    const auto& children = o->get_child_objects();
    return std::any_of(children.begin(), children.end(),
                       [class_id](const zel::object* c) { return is_class(c, class_id); });
}

template <class T>
bool holds_child_of_type(const zel::object* o)
{
    const auto& children = o->get_child_objects();
    return std::any_of(children.begin(), children.end(),
                       [](const zel::object* c) { return dynamic_cast<const T*>(c) != nullptr; });
}

// Null when the property is of another type, which is why adapt_eo_object tests the result before
// use.
zel::eoo_int_property* int_property(zel::eo_object* object, const char* id)
{
    return dynamic_cast<zel::eoo_int_property*>(object->find_property(id));
}

} // namespace policies_interior_info

std::string interior_info::get_display_name() const
{
    const loaded_catalogue* catalogue = get_loaded_catalogue();
    // The retailer edition looks its name up by the line's id; without a loaded catalogue the
    // line's own name stands.
    if (catalogue && catalogue->get_edition() == loaded_catalogue::edition_retailer) {
        return retailer_line_name(m_id, m_display_name);
    }
    return m_display_name;
}

// Starts from the line's maximum and can only narrow it. A null object gets the plain maximum,
// which is what adapt_eo_object uses to clamp an orderable shelf.
int interior_info::get_max_width(const zel::object* object) const
{
    int width = m_max_size.x;
    if (!object) {
        return width;
    }
    if (const auto* run = dynamic_cast<const zel::walled_interior*>(object)) {
        if (run->get_module_info().has_steel_shelves()) {
            width = std::min(width, m_steel_shelf_max_width);
        }
    } else if (dynamic_cast<const zel::walled_module*>(object)) {
        // Steel shelves are found either by C++ type or by class id. A module holding both steel
        // and glass shelves ends up with the smallest of the three widths, as each min starts from
        // the previous result.
        if (policies_interior_info::holds_child_of_type<zel::steel_shelf>(object) ||
            policies_interior_info::holds_child_of_class(object, zel::qrv_steel_shelf)) {
            width = std::min(width, m_steel_shelf_max_width);
        }
        if (policies_interior_info::holds_child_of_class(object, zel::qrv_glass_shelf)) {
            width = std::min(width, m_glass_shelf_max_width);
        }
    }
    return width;
}

int interior_info::get_max_depth(const zel::object* object) const
{
    // Only a run can lower the depth. A module, another part or null fails the cast and gets the
    // line's full maximum.
    const auto* run = dynamic_cast<const zel::walled_interior*>(object);
    if (run && run->get_module_info().has_fixed_depth_394()) {
        return std::min(m_max_size.z, m_steel_shelf_depth);
    }
    return m_max_size.z;
}

bool interior_info::allows_shelf_led_strip(const zel::object* shelf, int kind) const
{
    if (kind != 0) {
        return false;
    }
    if (!shelf) {
        return true;
    }
    const zel::object* module = shelf->get_parent();
    // A shelf without a parent, or in another kind of parent, skips this test. In a walled module,
    // one back panel in a colour of the group is enough to refuse the strip; with an empty key the
    // group stays null and no panel can refuse it.
    if (dynamic_cast<const zel::walled_module*>(module)) {
        const refcount_ptr<zel::color_group> glass = m_part_color_keys[12].empty()
                                                         ? refcount_ptr<zel::color_group>()
                                                         : zel::find_color_group(m_part_color_keys[12]);
        for (const zel::object* child : module->get_child_objects()) {
            if (glass && policies_interior_info::is_class(child, zel::qrv_backpanel) &&
                glass->contains_color(child->get_color())) {
                return false;
            }
        }
    }
    if (shelf->get_flag("FLAG_SHELF_IN_FRONT_OF_GLASS_INSET")) {
        return false;
    }
    const auto* board = dynamic_cast<const zel::shelf*>(shelf);
    if (!board) {
        return true;
    }
    // An object that is no zel::shelf was already accepted above; a real shelf must also not be of
    // type 2 and must have no internal side as a direct child.
    return board->get_shelf_type() != 2 && !policies_interior_info::holds_child_of_type<zel::module_internal_side>(shelf);
}

double interior_info::get_raster_level(const zel::object* part) const
{
    const auto* sized = dynamic_cast<const zel::sized_object*>(part);
    if (!m_uses_raster_levels || !sized) {
        return 0.0;
    }
    bool onlaying = false;
    // The level is sought for the part's top edge, its height plus its y position.
    int top = sized->get_size().y + sized->get_position().y;
    if (const auto* drawer = dynamic_cast<const zel::variable_size_drawer*>(part)) {
        onlaying = drawer->is_onlaying();
    } else if (dynamic_cast<const zel::variable_size_pullshelf*>(part)) {
        // A pull-out shelf counts with the minimum drawer height instead of its own. The flag is
        // still false here, so it reads the first table.
        top = get_drawer_min_height(onlaying) + sized->get_position().y;
    }
    const int table = onlaying ? 1 : 0;
    const int reach = 2 * get_default_thickness(nullptr, nullptr);
    double result = 0.0;
    for (const auto& [level, height] : m_height_tables[table]) {
        // The entry must lie strictly above the top edge and less than two thicknesses away. With
        // a thickness of 190 the reach is 380: a top at 1000 matches an entry at 1200 (gap 200),
        // but not one at 1000 (gap 0) or 1400 (gap 400). The loop does not stop at a match, so the
        // last matching entry wins; without one the result stays 0.
        if (top < height && height - top < reach) {
            // Levels of the onlaying table count half: level 7 becomes 3.5.
            result = table == 0 ? level : level * 0.5;
        }
    }
    return result;
}

void interior_info::adapt_eo_edge_bands(zel::eo_object* object) const
{
    auto* board = dynamic_cast<zel::eo_quorvane_object*>(object);
    if (!board) {
        return;
    }
    // First pass: all six faces, 100 to 600, are switched off and limited to types 0 and 1. A face
    // without a band is skipped.
    for (int face = 100; face <= 600; face += 100) {
        if (zel::eoo_edge_band_property* band = board->get_edge_band_property(face)) {
            band->set_active(false);
            band->set_type_allowed(0, true);
            band->set_type_allowed(1, true);
            band->set_type_allowed(2, false);
            band->set_type_allowed(3, false);
        }
    }
    zel::eoo_edge_band_property* back = board->get_edge_band_property(300);
    if (back && board->get_base_id() == policies_interior_info::std_shelf_eo) {
        back->set_active(true);
        // A type the first pass has just forbidden falls back to 0, so the active band has an
        // allowed type.
        if (!back->get_edge_band().current_type_allowed()) {
            back->set_type(0);
        }
    }
    // Validity comes last because it depends on both the allowed types and the possible change of
    // type on face 300; set earlier, that face could stay marked invalid after its type was
    // corrected.
    for (int face = 100; face <= 600; face += 100) {
        if (zel::eoo_edge_band_property* band = board->get_edge_band_property(face)) {
            band->set_valid(band->get_edge_band().current_type_allowed());
        }
    }
}

std::string interior_info::get_message_text(const std::string& key) const
{
    return catalogue_translations.get_string(key);
}

// Returns the last value handled: the depth if the object has that property, else the width, else
// the height. 0 also means that the object was left alone.
int interior_info::adapt_eo_object(zel::eo_object* object) const
{
    using policies_interior_info::int_property;
    if (!object || object->get_id().empty() || object->get_base_id() != policies_interior_info::std_shelf_eo) {
        return 0;
    }
    int result = 0;
    zel::eoo_color_property* color = object->get_color_property();
    // An empty key leaves the group null: then no colour is replaced, and the master group is set
    // to null as well.
    const refcount_ptr<zel::color_group> allowed =
        m_allowed_colors_key.empty() ? refcount_ptr<zel::color_group>() : zel::find_color_group(m_allowed_colors_key);
    if (allowed && !allowed->contains_color(color->get_color())) {
        color->set_color(get_default_color());
    }
    color->set_display_group(zel::find_color_group(m_eo_display_group_key));
    color->set_master_group(allowed);

    const auto clamp_property = [&result](zel::eoo_int_property* p, int low, int high) {
        if (!p) {
            return;
        }
        result = p->get_value();
        // With limits 1000 and 12000, a value of 15000 becomes 12000 and 500 becomes 1000. If the
        // limits ever cross, the lower one wins because max is applied last. The property is
        // written only when the value changes.
        const int held = std::max(low, std::min(result, high));
        if (held != result) {
            p->set_value(held);
            result = held;
        }
    };
    // The height is not clamped but forced to the line's default thickness, whatever was entered.
    if (zel::eoo_int_property* height = int_property(object, zel::EOO_HEIGHT)) {
        result = height->get_value();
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
