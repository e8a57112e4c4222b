// The floor plan of the order drawings.
#include "catalogue/drawings/floor_plan.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/drawings/drawing_queries.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/order/dr_document_builder.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/p_interface.h"
#include "modelbase/printer/overlays.h"
#include "modelbase/space/layers.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"

namespace zel::drawings {

// Both bounds are exclusive, so walls at exactly 90 or 270 degrees keep their angle. A wall at
// 135.7 is cut to 135 and gives 315 with top alignment; one at 200 gives 20, also with top
// alignment.
wall_label_turn get_wall_label_turn(double wall_rotation)
{
    const int r = static_cast<int>(wall_rotation);
    if (90 < r && r < 270) {
        return {r >= 180 ? r - 180 : r + 180, true};
    }
    return {r, false};
}

drawing_ptr create_floor_plan(object_space& space, const printer::dr_document_builder& builder)
{
    p_interface* host = current_host();
    return create_floor_plan(space, builder, host ? host->get_layers() : nullptr);
}

drawing_ptr create_floor_plan(object_space& space, const printer::dr_document_builder& builder,
                              layers* registry)
{
    // plan and d are the same drawing. The reference-counted d owns it, while plan is kept because
    // keep_remark exists only on order_drawing.
    auto* plan = new order_drawing();
    drawing_ptr d(plan);
    d->set_title(catalogue_translations.get_string("GT_TOPVIEW"));
    d->set_margins(printer::boundaries(40, 40, 40, 40));

    const double t = space.get_wall_thickness();
    vector3<int> min;
    vector3<int> max;
    space.get_room_minmax(min, max);
    // Half of the padding falls on each side of the room. With a thickness of 1000 the pad is
    // 2200, so origin_x is 1100 - min.x and the room's smallest x lands 1100 in from the drawing's
    // edge. Labels need the same shift, as they are placed in source coordinates.
    const vector3<int> pad(static_cast<int>((t + 100) * 2), 20000, static_cast<int>((t + 100) * 2));
    const int origin_x = pad.x / 2 - min.x;
    const int origin_y = pad.z / 2 - min.z;

    camera c;
    // The camera stands above the middle of the room and looks straight down, with negative z as
    // up. Remarks are later matched against this exact direction.
    c.set_position(vector3<double>((min.x + max.x) / 2, max.y + 10000, (min.z + max.z) / 2));
    c.set_direction(vector3<double>(0.0, -1.0, 0.0));
    c.set_updir(vector3<double>(0.0, 0.0, -1.0));
    d->set_camera(c);
    d->set_size(vector3<double>(max.x - min.x + pad.x, max.z - min.z + pad.z, max.y - min.y + 40000));

    for (const auto& [name, w] : space.get_walls()) {
        // Only the label is skipped; the wall itself is still drawn, since its primitives are
        // collected separately below.
        if (w->get_width() < 0 || w->get_width() > max_drawn_length) {
            log_error("floor plan: wall " + name + " is " + std::to_string(w->get_width()) +
                      " long, out of range; its width label is left out");
            continue;
        }
        const wall_label_turn turn = get_wall_label_turn(w->get_rotation());
        // The label's point is the middle of the wall, moved one wall thickness along the wall's
        // negative z axis before the turn into world coordinates.
        const vector3<double> at = w->local_to_world(
            vector3<double>(w->get_width() / 2, 0.0, -static_cast<double>(static_cast<int>(t))));
        auto* l = new printer::overlays::label();
        refcount_ptr<printer::overlays::basic> held(l);
        l->set_text(millimetre_text(to_mm(w->get_width())));
        l->set_src_and_position(source(at.x + origin_x, at.z + origin_y), page(0, 0));
        l->set_alignment(printer::ta_center, turn.top ? printer::tl_top : printer::tl_bottom);
        l->set_rotation(turn.rotation);
        d->add_overlay(held);
    }

    // The plan shows the whole design whichever catalogue page is open (each
    // page switches the layers of the others off), but never the wall
    // panelling; the switches are left as they were.
    std::vector<primitives::basic_object*> prims;
    if (registry) {
        // The layers are tested while the primitives are collected, so collecting has to happen
        // between the switching and the restore. The finished list no longer depends on the
        // switches.
        const layers::memento switches = registry->create_memento();
        registry->enable_all();
        registry->disable(get_layer(layer_panelling));
        prims = get_visible_layer_primitives(space, 22, registry);
        registry->restore_memento(switches);
    } else {
        prims = get_visible_layer_primitives(space, 22, nullptr);
    }

    for (unsigned i = 0; i < builder.order_object_count(); ++i) {
        object* o = builder.order_object_at(i);
        auto* sized = dynamic_cast<sized_object*>(o);
        // The cast also yields null for a null object, so empty entries are passed over together
        // with objects that have no size. Corner modules get no letter here.
        if (!sized || dynamic_cast<corner_module*>(o)) {
            continue;
        }
        remark r;
        r.set_cam_dir(c.get_direction());
        r.set_cam_updir(c.get_updir());
        const std::string letter = builder.object_letter_code(o);
        r.set_label(letter);
        r.set_text(letter);
        vector3<double> at = sized->local_to_world(vector3<double>(1500.0, 0.0, sized->get_depth() / 2));
        // The height is set after the conversion to world coordinates, which puts each letter 1000
        // above the room height whatever the object's own elevation.
        at.y = space.get_height() + 1000;
        r.set_position(at);
        r.build_shape();
        plan->keep_remark(r, prims);
    }
    // Remarks placed looking straight down are shown whether or not they are linked to an object.
    for (auto it = space.get_remarks_begin(); it != space.get_remarks_end(); ++it) {
        if (it->get_cam_dir() == c.get_direction()) {
            plan->keep_remark(*it, prims);
        }
    }
    // Handed over last, because the letters and remarks above still append to the list.
    d->set_primitives(std::move(prims));
    d->set_src_y_up(false);
    d->set_fixed_scale(false);
    return d;
}

} // namespace zel::drawings
