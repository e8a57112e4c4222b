// The rule leaves of the catalogue: sizes, boards and the line of a board,
// grips, carcass parts, fittings, drawer parts, the modules of an interior,
// the parts of single product lines, colours, and the sliding-door parts,
// wall objects and Gandor and Pellam interiors.
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/rules/rule_leaves.h"

#include "catalogue/boards/board_info.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/extras/eo_board_object.h"
#include "catalogue/extras/eo_interior_object.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/grips/grip_holder.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/lines/velmo/velmo_line.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/rules/leaf_evaluation.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/sized_object.h"
#include "catalogue/beds/stepped_bed.h"

#include <algorithm>
#include <string>

namespace zel::article {

namespace {

// The width, height or depth type of a loose sized object or a sized object.
// A door-system ceiling board answers its own depth type through the sized
// object's operation.
template <int (eo_quorvane_object::*loose_type)() const, int (sized_object::*placed_type)() const>
bool compare_size_type(const booltree_leaf& leaf, const evaluatable& object)
{
    // The two casts run in a fixed order and the first match decides, so an object that is both
    // kinds is compared by its loose type and its placed type is not read. Calling through the
    // member pointers still dispatches virtually where the getter is virtual, so an override in a
    // derived class is honoured.
    return evaluate_guarded(leaf, [&] {
        if (const auto* loose = dynamic_cast<const eo_quorvane_object*>(&object)) {
            return leaf.compare((loose->*loose_type)());
        }
        if (const auto* placed = dynamic_cast<const sized_object*>(&object)) {
            return leaf.compare((placed->*placed_type)());
        }
        // An object without a size type never reaches the comparison. The answer is a plain false,
        // so the leaf's negate flag cannot turn it into a match.
        return false;
    });
}

// The board of a board holder or of a loose board's board property; null for
// other objects and for a holder without board. found tells whether the
// object is one of the two.
const board_info* board_of(const evaluatable& object, bool& found)
{
    // The flag is set before the casts and withdrawn only when both have failed. A null result
    // with found true therefore means a holder that has no board, while null with found false
    // means an object of another kind.
    found = true;
    if (const auto* holder = dynamic_cast<const has_board_info*>(&object)) {
        return holder->get_board_info();
    }
    if (const auto* loose = dynamic_cast<const eo_board_object*>(&object)) {
        return loose->get_board_info_property()->get_board();
    }
    found = false;
    return nullptr;
}

// One of the fixed texts of a numbered value, or null for a number without text.
const char* text_of(int value, std::initializer_list<std::pair<int, const char*>> texts)
{
    // The search is linear and the first pair with the number wins. Returning the pointer is sound
    // although the list itself lives only for the call, because the callers pass string literals,
    // which last for the whole program.
    for (const auto& [number, text] : texts) {
        if (number == value) {
            return text;
        }
    }
    return nullptr;
}

// The interior whose modules are counted: the object itself, a module's
// parent when that is an interior, or a sized object's nearest ancestor that
// is an interior.
const interior* interior_to_count(const evaluatable& object)
{
    // An interior answers for itself before any parent is looked at, so an interior nested in
    // another one has its own modules counted and not those of the outer one.
    if (const auto* self = dynamic_cast<const interior*>(&object)) {
        return self;
    }
    // For a module only the direct parent counts. When that parent is missing or is no interior
    // the result is null, and the climb further below is not tried, because this branch returns
    // either way.
    if (const auto* part = dynamic_cast<const module*>(&object)) {
        return dynamic_cast<const interior*>(part->get_parent());
    }
    if (const auto* sized = dynamic_cast<const sized_object*>(&object)) {
        // The climb starts at the parent, since the object itself was already ruled out above, and
        // it stops at the first interior, so the innermost one wins. Reaching the root without a
        // hit falls through to null.
        for (const zel::object* up = sized->get_parent(); up; up = up->get_parent()) {
            if (const auto* found = dynamic_cast<const interior*>(up)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

// The three size leaves differ only in the pair of getters they hand to compare_size_type. Both
// getters of a pair must name the same dimension: all of them share one signature, so a mixed pair
// such as width with depth would compile and silently compare the wrong size.
bool eval_depth_type::evaluate(const evaluatable& object) const
{
    return compare_size_type<&eo_quorvane_object::get_depth_type, &sized_object::get_depth_type>(*this,
                                                                                                 object);
}

bool eval_height_type::evaluate(const evaluatable& object) const
{
    return compare_size_type<&eo_quorvane_object::get_height_type, &sized_object::get_height_type>(*this,
                                                                                                   object);
}

bool eval_width_type::evaluate(const evaluatable& object) const
{
    return compare_size_type<&eo_quorvane_object::get_width_type, &sized_object::get_width_type>(*this,
                                                                                                 object);
}

bool eval_board_collection::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        bool found = false;
        // Another kind of object and a holder without a board both come back as null here, and
        // both answer false whatever the negate flag says. Only a board that exists has its name
        // compared.
        const board_info* board = board_of(object, found);
        return board != nullptr && compare_string(board->get_name(), false);
    });
}

// Finds the product line an object belongs to in one of three ways: from an interior object's own
// line, from the line property of a loose interior object, or from the line id stored on a board.
// The kind of object picks the way, and a missing line in one way does not lead to trying the
// next.
bool eval_interior_collection::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const interior_info* line = nullptr;
        if (const auto* part = dynamic_cast<const interior_object*>(&object)) {
            line = part->get_interior_info();
        } else if (const auto* loose = dynamic_cast<const eo_interior_object*>(&object)) {
            line = loose->get_interior_info_property()->get_interior_info();
        } else {
            bool found = false;
            const board_info* board = board_of(object, found);
            // The board way returns here because it compares the line id held by the board
            // directly and has no interior_info for the shared check at the end.
            return board != nullptr && compare_string(board->get_line_id(), false);
        }
        return line != nullptr && compare_string(line->get_id(), false);
    });
}

// Compares the class id of the grip an object holds. An object that cannot hold a grip and a
// holder whose grip is not set are treated alike: both answer the negate flag, so a negated leaf
// is true for them and a plain one is false.
bool eval_has_grip_type::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* holder = dynamic_cast<const grip_holder*>(&object);
        if (!holder) {
            return negate();
        }
        const interior_grip* grip = holder->get_grip();
        if (!grip) {
            return negate();
        }
        return compare_string(grip->class_id(), false);
    });
}

bool eval_shelf_type::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* part = dynamic_cast<const shelf*>(&object);
        // The null test comes first, so an object that is no shelf answers false without a
        // comparison, even on a negated leaf.
        return part != nullptr && compare(part->get_shelf_type());
    });
}

// Shelves and pull shelves keep their visible band under code 300 and answer
// every other code with an empty band; the rule reads the visible band of
// every part.
bool eval_edge_band::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        // Which band is the visible one depends on the kind of part: shelves and pull shelves are
        // asked for side_back, module sides and end sides for side_front. Asking a part for the
        // other code would compare a band that is not the one the rule means.
        if (const auto* part = dynamic_cast<const shelf*>(&object)) {
            return compare(static_cast<int>(part->get_edge_band(edge_band::side_back).get_type()));
        }
        if (const auto* side = dynamic_cast<const module_side*>(&object)) {
            return compare(static_cast<int>(side->get_edge_band(edge_band::side_front).get_type()));
        }
        if (const auto* part = dynamic_cast<const pull_shelf*>(&object)) {
            return compare(static_cast<int>(part->get_edge_band(edge_band::side_back).get_type()));
        }
        if (const auto* side = dynamic_cast<const end_side*>(&object)) {
            return compare(static_cast<int>(side->get_edge_band(edge_band::side_front).get_type()));
        }
        // A loose board is not asked for a band at all. It is compared as if it carried the PVC
        // type, so a rule on that type matches every loose board that reaches this point.
        if (dynamic_cast<const eo_board_object*>(&object)) {
            return compare(static_cast<int>(edge_band::type_pvc));
        }
        return false;
    });
}

// Only corner interior objects have separate left and right depths. This leaf and the one for the
// right depth answer false for everything else, with no regard to the negate flag.
bool eval_corner_left_depth::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* corner = dynamic_cast<const corner_interior_object*>(&object);
        return corner != nullptr && compare(corner->get_left_depth());
    });
}

bool eval_corner_right_depth::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* corner = dynamic_cast<const corner_interior_object*>(&object);
        return corner != nullptr && compare(corner->get_right_depth());
    });
}

bool eval_module_side_type::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* side = dynamic_cast<const module_side*>(&object);
        if (!side) {
            return false;
        }
        // The letter names the position of the side as seen from its modules. With modules on both
        // sides it is "M"; with only a left module the side closes that module on the right and is
        // "R"; with only a right module it is "L"; a side standing alone is "I".
        const bool left = side->get_left_module() != nullptr;
        const bool right = side->get_right_module() != nullptr;
        return compare_string(left && right ? "M" : left ? "R" : right ? "L" : "I", false);
    });
}

bool eval_wire_holder_type::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* holder = dynamic_cast<const wire_part_holder*>(&object);
        return holder != nullptr && compare_string(holder->get_holder_kind(), false);
    });
}

bool eval_shoe_rack_type::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* rack = dynamic_cast<const shoe_rack*>(&object);
        return rack != nullptr && compare(rack->get_type());
    });
}

bool eval_pullshelf_variant::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* part = dynamic_cast<const variable_size_pullshelf*>(&object);
        if (!part) {
            return false;
        }
        // Variant 3, for example, is compared as "PV_TOP_OPEN_FRONT_78". A variant outside 1 to 5
        // has no text and answers the negate flag, unlike an object that is no such pull shelf,
        // which answers false above. The texts are what rules store, so changing one stops the
        // rules that use it from matching.
        const char* text = text_of(part->get_variant(), {{1, "PV_TOP_CLOSED"},
                                                         {2, "PV_TOP_OPEN_NO_FRONT"},
                                                         {3, "PV_TOP_OPEN_FRONT_78"},
                                                         {4, "PV_TOP_OPEN_FRONT_119"},
                                                         {5, "PV_TOP_OPEN_NO_FRONT_WITH_DHANDLE"}});
        return text ? compare_string(text, false) : negate();
    });
}

// A rounded corner shelf counts one light when it carries any, and the count
// is compared like a shelf light's.
bool eval_num_shelf_lights::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        if (const auto* light = dynamic_cast<const shelf_light*>(&object)) {
            return compare(light->get_light_count());
        }
        if (const auto* rounded = dynamic_cast<const quarter_rounded_shelf*>(&object)) {
            // The shelf only reports whether it has lights, so the compared value is 0 or 1 and a
            // rule asking for 2 does not match a rounded shelf.
            return compare(rounded->has_shelf_lights() ? 1 : 0);
        }
        return false;
    });
}

bool eval_number_of_modules::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const interior* counted = interior_to_count(object);
        // An interior without modules still compares, with the value 0. Only when
        // interior_to_count finds no interior does the leaf answer its negate flag.
        return counted ? compare(static_cast<int>(counted->get_modules().size())) : negate();
    });
}

bool eval_vintra_undercarriage_type::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        if (const auto* element = dynamic_cast<const Vintra_interior*>(&object)) {
            // The type is kept because it is needed twice: for the lookup and, when it has no
            // text, as its own decimal text. Type 1 is compared as "ST_WHEELS", while type 2,
            // which has no entry for this class, is compared as "2".
            const int type = element->get_undercarriage_type();
            const char* text = text_of(type, {{0, "ST_CAPS"}, {1, "ST_WHEELS"}});
            return compare_string(text ? std::string(text) : std::to_string(type), false);
        }
        if (const auto* element = dynamic_cast<const Vintra_variable*>(&object)) {
            // The variable element knows one more type, so 2 is "ST_HANGING" here. A number
            // without text answers the negate flag and is not compared as digits, which differs
            // from the branch above.
            const char* text =
                text_of(element->get_undercarriage_type(), {{0, "ST_CAPS"}, {1, "ST_WHEELS"}, {2, "ST_HANGING"}});
            return text ? compare_string(text, false) : negate();
        }
        return false;
    });
}

bool eval_vintra_variable_filling::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* element = dynamic_cast<const Vintra_variable*>(&object);
        if (!element) {
            return false;
        }
        const char* text =
            text_of(element->get_filling_type(), {{0, "SFT_3_LOW_DRW"}, {1, "SFT_1_LOW_1_HIGH_DRW"}});
        // A filling type other than 0 or 1 answers the negate flag, whereas an object that is no
        // variable element has already answered false.
        return text ? compare_string(text, false) : negate();
    });
}

// A failure while the height is read answers the negate flag, as any object
// that is no sub-module.
bool eval_drawer_sub_module_height_number::evaluate(const evaluatable& object) const
{
    // This test stands outside the guard so that an object of another kind can return at once; a
    // dynamic_cast on a pointer yields null on a mismatch and does not throw.
    const auto* part = dynamic_cast<const drawer_sub_module_v2*>(&object);
    if (!part) {
        return negate();
    }
    // evaluate_guarded returns false both for a comparison that failed and for an exception, so
    // its result alone cannot tell the two apart. This flag does: it is set only after the height
    // was read and compared, and the lambda must capture it by reference for the change to be seen
    // here.
    bool read = false;
    const bool result = evaluate_guarded(*this, [&] {
        const bool compared = compare(part->get_height_number());
        read = true;
        return compared;
    });
    // After an exception the flag is still false and the guard's answer is dropped for the negate
    // flag. On a negated leaf, for example, a height that cannot be read gives true, while a
    // height that was read and did not satisfy the comparison gives false.
    return read ? result : negate();
}

bool eval_drawerblock_position::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* drawer = dynamic_cast<const variable_size_drawer*>(&object);
        // The position is compared as decimal text, so position 3 meets the stored value as "3".
        // The section counts of the two divider leaves below are handled in the same way.
        return drawer != nullptr && compare_string(std::to_string(drawer->get_drawerblock_position()), false);
    });
}

bool eval_width_sections::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* divider = dynamic_cast<const drawer_variable_section_divider*>(&object);
        return divider != nullptr && compare_string(std::to_string(divider->get_width_sections()), false);
    });
}

bool eval_depth_sections::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* divider = dynamic_cast<const drawer_variable_section_divider*>(&object);
        return divider != nullptr && compare_string(std::to_string(divider->get_depth_sections()), false);
    });
}

// Compares how a Kalder side is fixed. Another object and a connect type without text take the
// same path: both still go through compare_string, so the operator and the negate flag of the leaf
// decide the answer and not a fixed false.
bool eval_kalder_stander_type::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* side = dynamic_cast<const Kalder_module_side*>(&object);
        const char* text =
            side ? text_of(side->get_connect_type(), {{1, "CT_FLOOR_CEILING"}, {2, "CT_FLOOR_WALL"}}) : nullptr;
        return compare_string(text ? text : "", false);
    });
}

bool eval_kalder_stander_height_adjust_type::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* side = dynamic_cast<const Kalder_module_side*>(&object);
        // The numbering starts at 0 here, while the connect types of the previous leaf start at 1.
        // The two tables must not be merged or shared, as the same number stands for different
        // texts.
        const char* text =
            side ? text_of(side->get_height_adjust_type(), {{0, "HA_STANDARD"}, {1, "HA_LUXURY"}}) : nullptr;
        return compare_string(text ? text : "", false);
    });
}

bool eval_torva_panel_type::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* panel = dynamic_cast<const torva_panel*>(&object);
        if (!panel) {
            return compare_string("", false);
        }
        // The start flag on the panel decides between the two texts, so every panel without the
        // flag counts as an add-on element.
        return compare_string(panel->get_flag("FLAG_TORVA_START_PANEL") ? "START_ELEMENT" : "ADDON_ELEMENT",
                              false);
    });
}

bool eval_sennet_num_glass_sides::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* panel = dynamic_cast<const backpanel_sennet*>(&object);
        return panel != nullptr && compare(panel->count_glass_panels());
    });
}

bool eval_side_light_sets::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* profile = dynamic_cast<const side_light_profile*>(&object);
        // A profile without light sets is compared with its count, while an object that is no side
        // light profile answers the negate flag. The motion sensor leaf below draws the same line
        // between the two cases.
        return profile ? compare(profile->get_side_light_set_count()) : negate();
    });
}

bool eval_side_light_set_motion_sensor::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* profile = dynamic_cast<const side_light_profile*>(&object);
        return profile ? compare(profile->has_motion_sensor()) : negate();
    });
}

// Two unrelated interiors carry a top thickness, and each is asked through its own class. Any
// other object answers the negate flag, so a negated thickness rule is true for objects that have
// no top at all.
bool eval_top_thickness::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        if (const auto* velmo = dynamic_cast<const velmo_in_interior*>(&object)) {
            return compare(velmo->get_top_thickness());
        }
        if (const auto* commode = dynamic_cast<const pellam_commode_interior*>(&object)) {
            return compare(commode->get_top_thickness());
        }
        return negate();
    });
}

bool eval_velmoup_num_glassplates::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* velmo = dynamic_cast<const velmo_up_interior*>(&object);
        if (!velmo) {
            return negate();
        }
        const auto& children = velmo->get_child_objects();
        // Only direct children are counted; a glass plate held deeper in the tree is not seen. An
        // interior without plates compares 0. The count is narrowed to int because count_if
        // returns the container's difference type.
        const auto plates = std::count_if(children.begin(), children.end(), [](const zel::object* child) {
            return dynamic_cast<const velmo_up_glass_plate*>(child) != nullptr;
        });
        return compare(static_cast<int>(plates));
    });
}

bool eval_bed_has_headboard::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* bed = dynamic_cast<const stepped_bed*>(&object);
        // The bed has a headboard only when the headboard is strictly higher than the bed. Heights
        // of 450 and 900 compare as true, while 450 and 450 compare as false.
        return bed ? compare(bed->get_height() < bed->get_headboard_height()) : negate();
    });
}

bool eval_brekko_horizontal_blende_type::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* blende = dynamic_cast<const brekko_horizontal_blende*>(&object);
        if (!blende) {
            return negate();
        }
        // The two texts cover every blende: one that is not at the bottom is taken as a top one,
        // without a further test.
        return compare_string(blende->is_bottom_blende() ? "BREKKO_HORIZONTAL_BLENDE_BOTTOM"
                                                  : "BREKKO_HORIZONTAL_BLENDE_TOP",
                              false);
    });
}

// The comparison already applies the negation; it is not applied a second time.
bool eval_brantel_element_variant::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* element = dynamic_cast<const brantel_element_base*>(&object);
        return element ? compare(element->get_variant()) : negate();
    });
}

} // namespace zel::article

namespace zel::article {

namespace {

// Whether the colour group of that name exists and holds the colour.
bool in_group(const std::string& group_name, const refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> group = find_color_group(group_name);
    // A group that does not exist, a colour that is not set and a colour outside the group all
    // give false, so callers may pass an unset back colour or the name of an optional group
    // without testing first.
    return group && color && group->contains_color(color);
}

// The door part of class T that the object is, or else the nearest one above
// it (found by the owner's lookup); null for an item that is no model object.
template <class T> T* door_part_or_above(const evaluatable& item, T* (*above)(const zel::object*))
{
    if (const auto* self = dynamic_cast<const T*>(&item)) {
        // The object arrives as const, but the owners' lookups return a mutable pointer, and both
        // ways must yield the same type. The cast only removes that difference; callers are
        // expected to read through the result.
        return const_cast<T*>(self);
    }
    const auto* o = dynamic_cast<const zel::object*>(&item);
    return o ? above(o) : nullptr;
}

// The nearest door part of class T above the object; the object itself is not tested.
template <class T> T* door_part_above(const evaluatable& item, T* (*above)(const zel::object*))
{
    const auto* o = dynamic_cast<const zel::object*>(&item);
    return o ? above(o) : nullptr;
}

// The left side profile of the door that is or holds the object.
const doors::base_profile* left_side_profile(const evaluatable& object)
{
    const doors::door* door = door_part_or_above<doors::door>(object, doors::find_parent_door);
    // The argument false selects the left profile. Null comes back both without a door and for a
    // door without that profile, so each caller decides what a missing profile means.
    return door ? door->get_side_profile(false) : nullptr;
}

// The colour a segment is ordered in: the centre colour of a segment with
// sunken borders when it differs from the segment's colour; otherwise the
// colour of its current face, then the supplementary-panel rule (a front in
// "SUPPLEMENTARY_PANELS" with a back in "ALLOW_SUPPLEMENTARY_PANEL" orders
// the back, the reverse the front), then "VINYL", where a back in the group
// wins over a front in it.
refcount_ptr<object_color> ordered_segment_color(const doors::segment& part)
{
    const refcount_ptr<object_color> front = part.get_color();
    // Sunken borders settle the colour here and return, so none of the group rules below apply to
    // such a segment. A front "A" with a centre "B" orders "B"; equal ids, or no centre colour,
    // order the front.
    if (part.get_flag("FLAG_SEGPAT_SUNKEN_BORDERS")) {
        const refcount_ptr<object_color> centre = part.get_center_color();
        const bool other = centre && (!front || centre->get_id() != front->get_id());
        return other ? centre : front;
    }
    refcount_ptr<object_color> color = part.get_article_color();
    const refcount_ptr<object_color> back = part.get_back_color();
    if (back && find_color_group("SUPPLEMENTARY_PANELS") && find_color_group("ALLOW_SUPPLEMENTARY_PANEL")) {
        // The two tests are independent and not an else chain. When both colours are in both
        // groups, both tests hold and the second one has the last word, so the front is ordered.
        if (in_group("SUPPLEMENTARY_PANELS", front) && in_group("ALLOW_SUPPLEMENTARY_PANEL", back)) {
            color = back;
        }
        if (in_group("ALLOW_SUPPLEMENTARY_PANEL", front) && in_group("SUPPLEMENTARY_PANELS", back)) {
            color = front;
        }
    }
    // The vinyl tests run last so that they override whatever the supplementary-panel rule chose.
    // The front is tested before the back on purpose of the result: with both in the group, the
    // later assignment leaves the back.
    if (in_group("VINYL", front)) {
        color = front;
    }
    // This test stands outside the block that checked the back colour, and relies on in_group to
    // answer false when there is none.
    if (in_group("VINYL", back)) {
        color = back;
    }
    return color;
}

// The colour of the door surface under a grip: the segment of its door's
// filling at the grip's origin gives its back colour to a grip on the back
// face when it has one, else its colour; on a double filling, the segment of
// the filling of the grip's face gives its colour. Unset without door,
// filling or segment, and when the line descriptor that applies to the grip
// does not colour grips by their surface.
refcount_ptr<object_color> grip_surface_color(const doors::base_grip& grip)
{
    // The grip's own origin is transformed into the coordinates of the filling, and the y there is
    // the height used to pick the segment. It has to be the filling that is searched, since
    // heights are measured in its frame. The result can be null, and each use tests it.
    const auto segment_under = [&](const doors::segmented_filling& f) {
        return f.get_segment_at_height(transform_coords(vector3<int>(0, 0, 0), &grip, &f).y);
    };
    const doors::door* door = doors::find_parent_door(&grip);
    const doors::filling* filling = door ? door->get_filling() : nullptr;
    refcount_ptr<object_color> color;
    // Without a door the filling is null, and a dynamic_cast of null is null, so both branches are
    // skipped and the colour stays unset.
    if (const auto* segmented = dynamic_cast<const doors::segmented_filling*>(filling)) {
        if (const doors::segment* part = segment_under(*segmented)) {
            const refcount_ptr<object_color> back = part->get_back_color();
            // The back colour is used only for a grip on the back face and only when it is set. A
            // back grip on a segment without one falls back to the segment's colour, as a front
            // grip does.
            color = !grip.is_on_front() && back ? back : part->get_color();
        }
    } else if (const auto* pair = dynamic_cast<const doors::double_filling*>(filling)) {
        // The argument is false for a grip on the front and true for one on the back, so each face
        // of a double filling is searched by itself. The segment's plain colour is then enough,
        // and no back colour is read.
        const auto* face =
            dynamic_cast<const doors::segmented_filling*>(pair->get_filling(!grip.is_on_front()));
        if (const doors::segment* part = face ? segment_under(*face) : nullptr) {
            color = part->get_color();
        }
    }
    const doors::doors_info* info = doors::get_doors_info(&grip);
    // The descriptor can withdraw the colour found above. When no descriptor is found, the colour
    // stands.
    if (info && !info->uses_grip_surface_color(&grip)) {
        color = refcount_ptr<object_color>();
    }
    return color;
}

// A colour compared under the leaf's operator: equal and unequal compare its
// id (the empty text for no colour); member tests the group named by the
// stored value; other operators fail. Negated once.
bool compare_color(const booltree_leaf& leaf, const refcount_ptr<object_color>& color)
{
    // The operator is examined here because member needs a group lookup, which a text comparison
    // cannot do. Equal and unequal share one case since compare_string tells them apart itself and
    // applies the negation.
    switch (leaf.get_operator()) {
    case PO_EQUAL:
    case PO_UNEQUAL:
        return leaf.compare_string(color ? color->get_id() : std::string(), false);
    case PO_MEMBER: {
        const refcount_ptr<color_group> group = find_color_group(leaf.get_compare_value());
        // Comparing with != flips the membership when the leaf is negated. A colour in the group
        // gives true, or false when negated; an unknown group or an unset colour counts as not
        // being a member, so a negated leaf is true for it.
        return (group && color && group->contains_color(color)) != leaf.negate();
    }
    default:
        return leaf.negate();
    }
}

} // namespace

bool eval_interior_secondary_color::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* part = dynamic_cast<const interior_object*>(&object);
        return part ? compare_color(*this, part->get_secondary_color()) : negate();
    });
}

bool eval_quorvane_object_color::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        if (const auto* loose = dynamic_cast<const eo_object*>(&object)) {
            const refcount_ptr<object_color>& color = loose->get_color_property()->get_color();
            const bool by_id = get_operator() == PO_EQUAL || get_operator() == PO_UNEQUAL;
            // A loose object without a colour answers the negate flag for equal and unequal, and
            // no comparison takes place. Under other operators it goes on to compare_color, which
            // copes with an unset colour.
            return by_id && !color ? negate() : compare_color(*this, color);
        }
        const auto* placed = dynamic_cast<const zel::object*>(&object);
        if (!placed) {
            return false;
        }
        // The object's own colour is the starting point, and the two special kinds below replace
        // it with the colour they are ordered in. Unlike a loose object, a placed one without a
        // colour is still compared, under equal and unequal too.
        refcount_ptr<object_color> color = placed->get_color();
        if (const auto* part = dynamic_cast<const doors::segment*>(placed)) {
            color = ordered_segment_color(*part);
        }
        if (const auto* pellam = dynamic_cast<const pellam_interior*>(placed)) {
            color = pellam->get_article_color();
        }
        return compare_color(*this, color);
    });
}

bool eval_solid_attachment_board_side::evaluate(const evaluatable&) const
{
    return false;
}

bool eval_turning_door_frame::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* door = dynamic_cast<const turning_door*>(&object);
        // The state is compared as the text "TRUE" or "FALSE", so the rule has to store one of
        // these words. The room divider and pattern leaves follow the same convention.
        return door != nullptr && compare_string(door->has_alu_frame() ? "TRUE" : "FALSE", false);
    });
}

bool eval_turning_door_variant::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* door = dynamic_cast<const turning_door*>(&object);
        if (!door) {
            return false;
        }
        const int variant = door->get_door_variant();
        // The tests go from the strongest feature to the weakest, and their order is part of the
        // rule. Variant 2 wins whatever the style or grooves; variants 0 and 1 go on to the finer
        // tests; any other number answers the negate flag.
        if (variant == 2) {
            return compare_string("HALVO_DELUXE", false);
        }
        if (variant != 0 && variant != 1) {
            return negate();
        }
        // A style other than 0 outranks grooves. Variant 1 with style 0 and one grooves holder is
        // "HALVO_GROOVES", but the same door with style 3 is "HALVO_SECTIONS".
        if (door->get_door_style() != 0) {
            return compare_string("HALVO_SECTIONS", false);
        }
        if (!find_grooves_holders(door).empty()) {
            return compare_string("HALVO_GROOVES", false);
        }
        return compare_string("HALVO_STANDARD", false);
    });
}

bool eval_additional_segment::evaluate(const evaluatable&) const
{
    // The object is not looked at. The fixed value false still goes through the comparison, so the
    // leaf's stored value and negation decide the answer.
    return compare(false);
}

bool eval_room_divider::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        // The system is looked up from above the object, whereas the collection leaf below also
        // accepts the system itself. Without a system the answer is false and negation has no
        // effect.
        const doors::system* system = door_part_above<doors::system>(object, doors::find_parent_system);
        return system && compare_string(system->get_options().has_room_divider() ? "TRUE" : "FALSE", false);
    });
}

bool eval_door_collection::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const doors::system* system = door_part_or_above<doors::system>(object, doors::find_parent_system);
        // Without a system, the value false is compared in place of a collection id, so negation
        // still counts in that case.
        return system ? compare_string(system->get_collection_id(), false) : compare(false);
    });
}

bool eval_doors_hanging::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* part = dynamic_cast<const sized_object*>(&object);
        const doors::doors_info* info = part ? doors::get_doors_info(part) : nullptr;
        // An object without size or without a descriptor is compared as not hanging, so a rule
        // that asks for doors that do not hang also holds outside any door system.
        return compare(info && info->is_hanging());
    });
}

bool eval_number_of_tracks::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const doors::system* system = door_part_or_above<doors::system>(object, doors::find_parent_system);
        // Each step passes null on to the next, so a gap anywhere between the system and its frame
        // ends in the last line. There the value false is compared, not a track count of 0.
        const doors::inner_system* inner = system ? system->get_inner_system() : nullptr;
        const doors::frame* frame = inner ? inner->get_frame() : nullptr;
        return frame ? compare(static_cast<int>(frame->get_track_count())) : compare(false);
    });
}

bool eval_lightrail_number_of_lights::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* rail = dynamic_cast<const doors::light_rail*>(&object);
        // Anything that is no light rail is compared as having 0 lights, so it is not excluded
        // from a rule that asks for 0.
        return compare(rail ? rail->get_light_count() : 0);
    });
}

bool eval_door_width::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const doors::door* door = door_part_or_above<doors::door>(object, doors::find_parent_door);
        // Without a door the compared width type is 0, and the height leaf below does the same.
        // The leaf accepts the door itself or any object under it.
        return compare(door ? door->get_width_type() : 0);
    });
}

bool eval_door_height::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const doors::door* door = door_part_or_above<doors::door>(object, doors::find_parent_door);
        return compare(door ? door->get_height_type() : 0);
    });
}

bool eval_door_profile::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const doors::base_profile* profile = left_side_profile(object);
        return compare_string(profile ? profile->class_id() : std::string(), false);
    });
}

bool eval_door_profile_color::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const doors::base_profile* profile = left_side_profile(object);
        // A missing profile answers false at once, unlike the profile leaf above, which still
        // compares. A profile that exists but has no colour goes on to compare_color.
        return profile && compare_color(*this, profile->get_color());
    });
}

bool eval_segment_back_color::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* part = dynamic_cast<const doors::segment*>(&object);
        if (!part) {
            return false;
        }
        refcount_ptr<object_color> color = part->get_back_color();
        // A segment whose front is a supplementary panel is judged by that front colour even when
        // a back colour is set, so the front replaces the back before the comparison.
        if (in_group("SUPPLEMENTARY_PANELS", part->get_color())) {
            color = part->get_color();
        }
        return compare_color(*this, color);
    });
}

bool eval_door_number_of_segments::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        // A Gandor interior knows its number of segments and answers directly, before any filling
        // is searched for.
        if (const auto* gandor = dynamic_cast<const gandor_interior*>(&object)) {
            return compare(gandor->get_number_of_segments());
        }
        const auto* filling = dynamic_cast<const doors::segmented_filling*>(&object);
        if (!filling) {
            const doors::door* door = door_part_above<doors::door>(object, doors::find_parent_door);
            // A door whose filling is missing or not segmented leaves this null, because a
            // dynamic_cast of null is null too. Such a door counts as one segment below, and so
            // does an object without a door.
            filling = door ? dynamic_cast<const doors::segmented_filling*>(door->get_filling()) : nullptr;
        }
        return compare(filling ? static_cast<int>(filling->get_segment_count()) : 1);
    });
}

bool eval_door_number_of_decostrips::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        doors::door* door = door_part_above<doors::door>(object, doors::find_parent_door);
        // The strips are collected from the whole door above the object, so each part of one door
        // gives the same number. Without a door the number is 0.
        return compare(door ? static_cast<int>(doors::collect_decor_profiles(door).size()) : 0);
    });
}

bool eval_tube_color::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        refcount_ptr<object_color> color;
        if (const auto* cover = dynamic_cast<const doors::cover_short_tube*>(&object)) {
            color = cover->get_tube_color();
        } else if (const auto* cover = dynamic_cast<const doors::cover_long_tube*>(&object)) {
            color = cover->get_tube_color();
        }
        // Both tube covers fill the same variable, and any other object leaves it unset. An unset
        // colour answers false here, so compare_color's own handling of a missing colour is not
        // reached.
        return color && compare_color(*this, color);
    });
}

// Without a colour, equal fails and unequal holds whatever the negation.
bool eval_grip_attach_surface_color::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* grip = dynamic_cast<const doors::base_grip*>(&object);
        const refcount_ptr<object_color> color =
            grip ? grip_surface_color(*grip) : refcount_ptr<object_color>();
        // The switch exists only for the missing colour. With a colour set, equal and unequal both
        // call compare_string, which applies the operator itself; member and the remaining
        // operators are left to compare_color.
        switch (get_operator()) {
        case PO_EQUAL:
            return color && compare_string(color->get_id(), false);
        case PO_UNEQUAL:
            return !color || compare_string(color->get_id(), false);
        default:
            return compare_color(*this, color);
        }
    });
}

// The lock text: "LOCKTYPE_GLASS" on a segment whose colour is in "GLASS_ALL",
// "LOCKTYPE_PANEL" on another segment, empty without door or segment; then
// "_" and the number of cylinders. The comparison already applies the
// negation; it is not applied a second time.
bool eval_lumo_ostrel_door_lock_variant::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* lock = dynamic_cast<const doors::lumo_ostrel_swivel_lock*>(&object);
        if (!lock) {
            return negate();
        }
        // Left and right count one each, giving 0 to 2. A lock with both on a glass segment is
        // compared as "LOCKTYPE_GLASS_2", and one with a single cylinder and no segment as "_1".
        const int cylinders = (lock->get_left() ? 1 : 0) + (lock->get_right() ? 1 : 0);
        const doors::door* door = doors::find_parent_door(lock);
        const doors::segment* part = door ? door->get_segment_at(lock->get_position().y, 0) : nullptr;
        // The null test must come first, because the group test reads the colour of the segment.
        const std::string kind = !part                                      ? ""
                                 : in_group("GLASS_ALL", part->get_color()) ? "LOCKTYPE_GLASS"
                                                                            : "LOCKTYPE_PANEL";
        return compare_string(kind + "_" + std::to_string(cylinders), false);
    });
}

bool eval_alternate_object_width_type::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* part = dynamic_cast<const doors::segment*>(&object);
        // The width type is taken from the Gandor interior that holds the segment, not from the
        // segment. An object that is no segment, and a segment outside such an interior, both
        // answer the negate flag.
        const gandor_interior* gandor = part ? doors::find_parent_gandor_interior(part) : nullptr;
        return gandor ? compare(gandor->get_width_type()) : negate();
    });
}

bool eval_wall_panel_type::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* panel = dynamic_cast<const wall_panel_std*>(&object);
        if (!panel) {
            return false;
        }
        // One side panel at either end is enough for "PANEL_SIDES"; the rule does not tell one
        // from two.
        const bool sides = panel->has_side_panel(0) || panel->has_side_panel(1);
        return compare_string(sides ? "PANEL_SIDES" : "PANEL_STANDARD", false);
    });
}

bool eval_pattern_rotated::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        // The pointer has the type of the common base so that it can hold either class. Only the
        // standard and the add-on panel are tried, and another object of that base answers false.
        const base_wall_panel_object* panel = dynamic_cast<const wall_panel_std*>(&object);
        if (!panel) {
            panel = dynamic_cast<const wall_addon_panel*>(&object);
        }
        return panel && compare_string(panel->is_rotated() ? "TRUE" : "FALSE", false);
    });
}

bool eval_shelf_side::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* shelf = dynamic_cast<const wall_shelf*>(&object);
        if (!shelf) {
            return false;
        }
        // Only the number of sides matters: one side gives the L shape whichever end it is on, two
        // give the U shape and none the standard one.
        const int sides = (shelf->has_side(0) ? 1 : 0) + (shelf->has_side(1) ? 1 : 0);
        return compare_string(sides == 2   ? "SHELF_SHAPE_U"
                              : sides == 1 ? "SHELF_SHAPE_L"
                                           : "SHELF_SHAPE_STANDARD",
                              false);
    });
}

bool eval_wall_audioset_variant::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* set = dynamic_cast<const wall_audioset*>(&object);
        // Variant 2 is the only one with a text of its own; every other number is compared as the
        // docking station.
        return set &&
               compare_string(set->get_variant() == 2 ? "ASV_BLUETOOTH" : "ASV_DOCKING_STATION", false);
    });
}

bool eval_pellam_type::evaluate(const evaluatable& object) const
{
    return evaluate_guarded(*this, [&] {
        const auto* pellam = dynamic_cast<const pellam_interior*>(&object);
        if (!pellam) {
            const auto* drawer = dynamic_cast<const pellam_drawer*>(&object);
            // Only a Pellam drawer climbs to its interior; other objects inside a Pellam interior
            // start with null and answer false. The loop ends at the first interior it meets, so
            // the innermost one gives the type code, and a drawer outside any such interior
            // answers false as well.
            for (const zel::object* p = drawer ? drawer->get_parent() : nullptr; p && !pellam;
                 p = p->get_parent()) {
                pellam = dynamic_cast<const pellam_interior*>(p);
            }
        }
        return pellam && compare_string(pellam->get_type_code(), false);
    });
}

} // namespace zel::article
