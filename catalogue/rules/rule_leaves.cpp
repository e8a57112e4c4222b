// The rule leaves whose object classes are part of the plug-in: the sizes of
// sized objects and loose sized objects, the board of board holders and loose
// boards, and the grip of grip holders.
#include "catalogue/rules/rule_leaves.h"

#include "catalogue/boards/board_info.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/extras/eo_board_object.h"
#include "catalogue/grips/grip_holder.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/rules/leaf_evaluation.h"
#include "modelbase/objects/sized_object.h"

namespace zel::article {

namespace {

// The width, height or depth type of a loose sized object or a sized object.
// A door-system ceiling board answers its own depth type through the sized
// object's operation.
template <int (eo_quorvane_object::*loose_type)() const, int (sized_object::*placed_type)() const>
bool compare_size_type(const booltree_leaf& leaf, const evaluatable& object)
{
    return evaluate_guarded(leaf, [&] {
        if (const auto* loose = dynamic_cast<const eo_quorvane_object*>(&object)) {
            return leaf.compare((loose->*loose_type)());
        }
        if (const auto* placed = dynamic_cast<const sized_object*>(&object)) {
            return leaf.compare((placed->*placed_type)());
        }
        return false;
    });
}

} // namespace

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
        const board_info* board = nullptr;
        if (const auto* holder = dynamic_cast<const has_board_info*>(&object)) {
            board = holder->get_board_info();
        } else if (const auto* loose = dynamic_cast<const eo_board_object*>(&object)) {
            board = loose->get_board_info_property()->get_board();
        } else {
            return false;
        }
        return board != nullptr && compare_string(board->get_name(), false);
    });
}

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

} // namespace zel::article
