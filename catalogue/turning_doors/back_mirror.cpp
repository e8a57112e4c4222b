// The back mirror's construction, colour, drawing and texts.
#include "catalogue/turning_doors/back_mirror.h"

#include "catalogue/base/object_text.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/visitor.h"

namespace zel {

namespace {

// The outline's pen: black, dashed.
graphics::pen back_mirror_outline_pen()
{
    graphics::pen pen(graphics::color(0, 0, 0));
    pen.set_style(1);
    return pen;
}

} // namespace

turning_door_back_mirror::turning_door_back_mirror(translation_repository* repository) : interior_object(repository)
{
    // The inherited base supplies layers and ids; the calls below fix what a new mirror starts
    // with.
    set_layer_index(get_layer(layer_fronts));
    set_id("turning_door_back_mirror");
    set_size(vector3<int>(100, 100, 40));
    set_move_axes(vector3b(false, false, false));
    // The flags stand for x, y and z: width and height may be resized, depth may not, and the line
    // above allows no move on the three axes.
    set_resize_axes(vector3b(true, true, false));
    m_outline.set_edges_only(false);
    m_outline.set_brush(graphics::brush(graphics::color(255, 255, 255, 1)));
    m_outline.set_pen(back_mirror_outline_pen());
    set_color(get_default_color(qrv_turning_door_back_mirror));
}

turning_door_back_mirror::turning_door_back_mirror(const turning_door_back_mirror& other) = default;

bool turning_door_back_mirror::adapt_color(refcount_ptr<object_color>& color)
{
    // The colour passed in is overwritten without being read, so a null one is replaced as well,
    // and the answer is true in each case.
    color = get_default_color("STD_MIRROR");
    return true;
}

void turning_door_back_mirror::on_set_color(const refcount_ptr<object_color>& old_color,
                                            const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    m_body.apply_color(new_color, false, false);
    // The body takes the new colour, but the outline gets its black dashed pen again, so it does
    // not follow the mirror's colour.
    m_outline.set_pen(back_mirror_outline_pen());
    set_need_prim_update();
}

object* turning_door_back_mirror::do_clone() const
{
    return new turning_door_back_mirror(*this);
}

bool turning_door_back_mirror::accept(visitor& v, bool go_up)
{
    return accept_as<turning_door_back_mirror, interior_object>(*this, v, go_up);
}

std::string turning_door_back_mirror::class_id() const
{
    return qrv_turning_door_back_mirror;
}

void turning_door_back_mirror::do_publish(unsigned flags)
{
    // The base step has to come first: it empties the published list, so primitives added before
    // it would be lost.
    interior_object::do_publish(flags);
    std::vector<primitives::basic_object*> faces;
    m_body.publish(faces, *this, CATEGORY_ALL_VIEWS, flags);
    for (primitives::basic_object* face : faces) {
        add_primitive(face, CATEGORY_ALL_VIEWS, flags);
    }
    // Assigned on each publish, since one outline object serves them all: bit 0x40 asks for edges
    // only, and a later publish without the bit turns the faces back on.
    m_outline.set_edges_only((flags & 0x40) != 0);
    add_primitive(&m_outline, CATEGORY_FRONT | CATEGORY_LINES, flags);
}

void turning_door_back_mirror::recalc_primitives()
{
    const vector3<int> size = get_size();
    m_body.set_size(vector3<double>(size));
    // Used when the parent is not a sized object: the mirror's own depth then stands in for the
    // door's front.
    int front = size.z;
    if (const auto* parent = dynamic_cast<const sized_object*>(get_parent())) {
        // The parent's front plane lies at z equal to its depth; it is brought into the mirror's
        // coordinates. With an unturned mirror whose origin is at z -40 in a door 180 deep, front
        // becomes 220 and the outline starts at 470.
        front = transform_coords(vector3<int>(0, 0, parent->get_depth()), parent, this).z;
    }
    m_outline.set_size(vector3<double>(size.x, size.y, 20));
    m_outline.set_position(vector3<int>(0, 0, front + 250));
    set_need_prim_update();
}

std::string turning_door_back_mirror::get_display_name() const
{
    return object_text(*this, "ODN_TURNING_DOOR_BACK_MIRROR");
}

void turning_door_back_mirror::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_object::on_set_size(old_size, new_size);
}

int turning_door_back_mirror::get_width_type() const
{
    // The cast gives null for no parent as well as for another kind of parent; the mirror then
    // answers with its own width.
    if (const auto* door = dynamic_cast<const turning_door*>(get_parent())) {
        return door->get_width();
    }
    return get_width();
}

int turning_door_back_mirror::get_height_type() const
{
    if (const auto* door = dynamic_cast<const turning_door*>(get_parent())) {
        return door->get_height();
    }
    return get_height();
}

bool turning_door_back_mirror::is_back_mirror() const
{
    return true;
}

} // namespace zel
