// The glass shelf top: the lacquered glass plate laid on a shelf, its
// placing on the shelf before a glass inset, its colour, size and order texts.
#include "catalogue/fittings/fittings.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"

namespace zel {

namespace {

// A glass top on a shelf stands this far in front of an inset behind it.
constexpr int glass_top_inset_step = 50;
// Tenths of a millimetre: 900 mm wide, 6 mm thick, 503 mm deep. It also serves as the fallback
// when a size is asked for without a shelf.
const vector3<int> glass_top_default_size(9000, 60, 5030);
constexpr int glass_top_height = 60;
// Added to the height of the picking box only: 60 + 250 = 310, so the 6 mm plate can be picked
// within a height of 31 mm while its drawn body stays thin.
constexpr int glass_top_picking_extra = 250;
constexpr unsigned glass_top_picking_category = 65570;
const graphics::color glass_top_grey(192, 192, 192);

} // namespace

glass_shelf_top::glass_shelf_top(translation_repository* repository) : interior_object(repository)
{
    set_id("glass_shelf_top");
    set_size(glass_top_default_size);
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, false));
    m_body.set_name("glass_shelf_top");
    m_body.set_brush(graphics::brush(glass_top_grey));
    set_default_color("DEFAULT_LACQUERED_GLASS");
    recalc_primitives();
}

object* glass_shelf_top::do_clone() const
{
    return new glass_shelf_top(*this);
}

std::string glass_shelf_top::class_id() const
{
    return qrv_glass_shelf_top;
}

std::string glass_shelf_top::get_article_code() const
{
    return carcass_article_code(*this);
}

// Accepts a colour only if the policy hands the same one back; the argument itself is never
// replaced. Without a policy every colour passes.
bool glass_shelf_top::adapt_color(refcount_ptr<object_color>& color)
{
    const interior_info* policy = get_interior_info();
    return !policy || policy->get_allowed_color(color, this, 0) == color;
}

void glass_shelf_top::on_set_color(const refcount_ptr<object_color>& old_color,
                                   const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_body, new_color, false);
}

void glass_shelf_top::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_picking_box, glass_top_picking_category, flags);
}

void glass_shelf_top::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    m_body.set_size(vector3<double>(size));
    m_picking_box.set_size(vector3<double>(size.x, size.y + glass_top_picking_extra, size.z));
    set_need_prim_update();
}

std::string glass_shelf_top::get_display_name() const
{
    return carcass_text(*this, "ODN_GLASS_SHELF_TOP");
}

// Forces the thickness and leaves width and depth as asked, so no size is refused.
bool glass_shelf_top::adapt_size(vector3<int>& size)
{
    size.y = glass_top_height;
    return true;
}

// Works in the shelf's frame and overwrites all three coordinates. Without a shelf as reference it
// refuses and leaves the position as it was.
bool glass_shelf_top::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* board = dynamic_cast<shelf*>(reference);
    if (!board) {
        return false;
    }
    position.x = 0;
    position.z = 0;
    const int w = board->get_size().x;
    const int t = board->get_size().y;
    for (glass_inset* inset : find_descendants<glass_inset>(board->get_parent())) {
        if (inset->is_marked_for_delete()) {
            continue;
        }
        const vector3<int> o = transform_coords(vector3<int>(0, 0, 0), inset, board);
        const vector3<int> f = transform_coords(inset->get_size(), inset, board);
        // Both corners are in the shelf's frame. The inset must overlap the shelf's width, and the
        // plate's top must lie strictly within its height; depth is not compared. With t = 190 the
        // top is at 250: an inset from y = 0 to 3000 moves the plate to z = 50, one ending at y =
        // 250 does not.
        if (w > o.x && f.x > 0 && t + glass_top_height > o.y && t + glass_top_height < f.y) {
            position.z = glass_top_inset_step;
        }
    }
    position.y = board->get_thickness();
    return true;
}

// The depth depends on the z set by adapt_placing_position, so the position has to be settled
// first. On a shelf 5030 deep, z = 50 gives 4980, and the plate still ends at the shelf's front
// edge.
bool glass_shelf_top::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* board = dynamic_cast<shelf*>(reference);
    if (!board) {
        // The size is reset even though the call reports failure.
        size = glass_top_default_size;
        return false;
    }
    const int z = placed ? placed->get_position().z : get_position().z;
    size.x = board->get_size().x;
    size.z = board->get_size().z - z;
    size.y = glass_top_height;
    return true;
}

std::string glass_shelf_top::get_qtx_group_code() const
{
    // The code is empty only when a policy exists and reports no article code; without a policy it
    // is still I003.
    const interior_info* policy = get_interior_info();
    return policy && !policy->has_article_code() ? std::string() : std::string("I003");
}

} // namespace zel
