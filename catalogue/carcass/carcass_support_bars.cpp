// The support bar under a shelf of a module and the internal support bar of
// one shelf.
#include "catalogue/carcass/carcass_parts.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/part_base/module.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/view_filter.h"

namespace zel {

namespace {

// Builds two bars that differ in what carries them: one stands in a module under a shelf, the
// other belongs to a single shelf. Placing checks the reference object, derives position and size
// from it, and answers false when it is of the wrong kind. Each bar draws one grey box, which
// recalc_primitives fits to the object's size. Sizes are in tenths of a millimetre, in the order
// width, height, depth.
const vector3<int> bar_default_size(4000, 300, 250);
const vector3<int> bar_internal_default_size(4000, 200, 250);
const graphics::color bar_grey(192, 192, 192);
// The internal bar's strip starts and stops this far from the shelf's ends
// and is this much lower than the shelf.
constexpr int bar_internal_inset = 750;
constexpr int bar_internal_height_cut = 125;

void bar_make_box(primitives::box& box, const char* name, const vector3<int>& size)
{
    box.set_name(name);
    box.set_brush(graphics::brush(bar_grey));
    box.set_position(vector3<double>(0.0, 0.0, 0.0));
    box.set_size(vector3<double>(size));
}

} // namespace

// ---- Support bar ----

support_bar::support_bar(translation_repository* repository) : interior_object(repository)
{
    set_id("support_bar");
    set_size(bar_default_size);
    // The bar can be moved only up and down and resized only in width; adapt_size holds height and
    // depth to match.
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, false));
    bar_make_box(m_box, "support_bar", bar_default_size);
}

object* support_bar::do_clone() const
{
    return new support_bar(*this);
}

std::string support_bar::class_id() const
{
    return qrv_support_bar;
}

std::string support_bar::get_article_code() const
{
    return carcass_article_code(*this);
}

bool support_bar::adapt_color(refcount_ptr<object_color>& color)
{
    // Whatever colour is asked for is replaced by the default of the class.
    color = get_default_color(qrv_support_bar);
    return true;
}

void support_bar::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_box, CATEGORY_ALL_VIEWS, flags);
}

void support_bar::recalc_primitives()
{
    interior_object::recalc_primitives();
    vector3<double> size = m_box.get_size();
    // Only the width follows the object; the box keeps the height and depth it got in the
    // constructor.
    size.x = get_size().x;
    m_box.set_size(size);
    set_need_prim_update();
}

std::string support_bar::get_display_name() const
{
    return get_interior_info_name() + " " + carcass_text(*this, "ODN_SUPPORT_BAR");
}

bool support_bar::adapt_size(vector3<int>& size)
{
    size.y = bar_default_size.y;
    size.z = bar_default_size.z;
    return true;
}

bool support_bar::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<module*>(reference);
    if (!m) {
        return false;
    }
    position.x = 0;
    if (position.y > m->get_height()) {
        // A refusal here or below leaves y and z as they were, but x is already 0.
        return false;
    }
    const shelf* candidate = nullptr;
    for (object* child : m->get_child_objects()) {
        const auto* s = dynamic_cast<const shelf*>(child);
        // Picks the lowest shelf whose top lies above the wanted height. With shelves of 180 at
        // 5000 and 9000, a height of 5100 picks the first, since its top is at 5180; from 5180 on
        // the second is picked.
        if (s && s->get_position().y + s->get_size().y > position.y &&
            (!candidate || s->get_position().y < candidate->get_position().y)) {
            candidate = s;
        }
    }
    if (!candidate) {
        return false;
    }
    // The bar's top touches the shelf's underside: a shelf at 5000 puts the bar at 4700.
    position.y = candidate->get_position().y - bar_default_size.y;
    // Half the z of the shelf's front edge: a shelf 5600 deep at z 0 gives 2800.
    position.z = (candidate->get_size().z + candidate->get_position().z) / 2;
    return true;
}

bool support_bar::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<module*>(reference);
    if (!m) {
        size = bar_default_size;
        return false;
    }
    // The width comes from the module, not from the shelf found by adapt_placing_position.
    size = vector3<int>(m->get_size().x, bar_default_size.y, bar_default_size.z);
    return true;
}

// ---- Internal support bar ----

internal_support_bar::internal_support_bar(translation_repository* repository) : interior_object(repository)
{
    set_id("internal_support_bar");
    set_size(bar_internal_default_size);
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, false));
    bar_make_box(m_box, "internal_support_bar", bar_internal_default_size);
}

object* internal_support_bar::do_clone() const
{
    return new internal_support_bar(*this);
}

std::string internal_support_bar::class_id() const
{
    return qrv_internal_support_bar;
}

std::string internal_support_bar::get_article_code() const
{
    return carcass_article_code(*this);
}

bool internal_support_bar::adapt_color(refcount_ptr<object_color>& color)
{
    // Asks for the default of the support bar class, so both kinds of bar share one default
    // colour.
    color = get_default_color(qrv_support_bar);
    return true;
}

void internal_support_bar::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    // Unlike the support bar, this one is not published for all views, only under the line and
    // front categories.
    add_primitive(&m_box, CATEGORY_LINES | CATEGORY_FRONT, flags);
}

void internal_support_bar::recalc_primitives()
{
    interior_object::recalc_primitives();
    const auto* board = dynamic_cast<const shelf*>(get_parent());
    if (!board) {
        // Without a shelf as parent there is nothing to measure from, so the box stays as it was.
        return;
    }
    // The strip starts at the shelf's front edge, 750 in from its left end. Going through world
    // coordinates keeps it there even when the bar's own origin differs from the shelf's.
    const vector3<double> corner =
        world_to_local(board->local_to_world(vector3<double>(bar_internal_inset, 0.0, board->get_size().z)));
    const vector3<int> size = get_size();
    m_box.set_position(corner);
    // The inset comes off twice, once for each end: a bar of 6000 by 180 by 250 gives a strip of
    // 4500 by 55 by 250.
    m_box.set_size(vector3<double>(size.x - 2 * bar_internal_inset, size.y - bar_internal_height_cut, size.z));
    set_need_prim_update();
}

std::string internal_support_bar::get_display_name() const
{
    return get_interior_info_name() + " " + carcass_text(*this, "ODN_INTERNAL_SUPPORT_BAR");
}

bool internal_support_bar::adapt_size(vector3<int>& size)
{
    if (const auto* board = dynamic_cast<const shelf*>(get_parent())) {
        // Width and height follow the shelf, while the depth is fixed at 250.
        size = vector3<int>(board->get_size().x, board->get_size().y, bar_internal_default_size.z);
    } else {
        size = bar_internal_default_size;
    }
    return true;
}

bool internal_support_bar::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    if (!dynamic_cast<shelf*>(reference)) {
        return false;
    }
    // The bar sits at the shelf's origin; the shift to the front edge is made only on the box, in
    // recalc_primitives.
    position = vector3<int>(0, 0, 0);
    return true;
}

bool internal_support_bar::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    auto* board = dynamic_cast<shelf*>(reference);
    if (!board) {
        size = bar_internal_default_size;
        return false;
    }
    // This includes the shelf's full depth; adapt_size is where the depth becomes 250.
    size = board->get_size();
    return true;
}

} // namespace zel
