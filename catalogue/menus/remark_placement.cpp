// Remark placement: the line-of-sight tests, the remark and the dialog.
#include "catalogue/menus/remark_placement.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/editing/menu_item_ex.h"
#include "graphics/camera.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/remark.h"
#include "modelbase/ui/input_remark_form.h"

#include <QApplication>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace {

// Where the ray first meets a face of the box, in world coordinates: the
// face it enters, or for a ray that starts inside the face it leaves by.
std::optional<vector3<double>> remark_face_hit(const ray& r, const zel::collision_box& box)
{
    double t_enter = 0.0;
    double t_exit = 0.0;
    if (!zel::ray_box_span(r, box, t_enter, t_exit)) {
        return std::nullopt;
    }
    // A span of 2 to 5 gives t = 2, a span of -1 to 4 gives t = 4. A ray starting exactly on the
    // entry face has t_enter 0 and gets the face it leaves by.
    const double t = t_enter > 0.0 ? t_enter : t_exit;
    return r.get_origin() + r.get_direction() * t;
}

// The ray ahead alone decides whether there is a hit; the ray back only moves the point and sets
// the warning. If both meet the box, the start point lies in it and the remark goes to the face on
// the viewer's side.
remark_target plain_remark_target(const zel::sized_object& o, const ray& ahead, const ray& back)
{
    remark_target target;
    // The object's box, reaching forwards to just short of its default camera.
    zel::collision_box box(o);
    vector3<double> size = box.get_size();
    size.z = o.get_default_campos_local(0).z - 1.0;
    box.set_size(size);
    const std::optional<vector3<double>> front = remark_face_hit(ahead, box);
    if (!front) {
        return target;
    }
    target.hit = true;
    target.point = o.world_to_local(*front);
    if (const std::optional<vector3<double>> towards_viewer = remark_face_hit(back, box)) {
        target.point = o.world_to_local(*towards_viewer);
        target.warning = true;
    }
    return target;
}

// Distances run in local coordinates from the click to where the ray ahead meets a box. Of two
// boxes equally far away the first in the list stays, and a box met only by the ray back is
// skipped.
remark_target detailed_remark_target(const zel::sized_object& o, const vector3<double>& point, const ray& ahead,
                                     const ray& back)
{
    remark_target target;
    const vector3<double> local_click = o.world_to_local(point);
    double nearest = std::numeric_limits<double>::infinity();
    for (const zel::collision_box& box : o.get_collision_boxes()) {
        const std::optional<vector3<double>> met = remark_face_hit(ahead, box);
        if (!met) {
            continue;
        }
        const vector3<double> local = o.world_to_local(*met);
        const double distance = (local - local_click).length();
        if (distance >= nearest) {
            continue;
        }
        nearest = distance;
        target.hit = true;
        target.point = local;
        // Reset for each nearer box, or the warning of a box found earlier would stick to this
        // one.
        target.warning = false;
        if (const std::optional<vector3<double>> towards_viewer = remark_face_hit(back, box)) {
            target.point = o.world_to_local(*towards_viewer);
            target.warning = true;
        }
    }
    if (target.hit) {
        // v points from the click to the target, so subtracting it moves the point towards the
        // click. With the click at local z 1000, the hit at z 400 and an offset of 50, v becomes
        // (0, 0, -1) and the point ends at z 450. A length near zero is not divided by.
        vector3<double> v = target.point - local_click;
        const double length = v.length();
        v = length < 1e-12 ? vector3<double>() : v * (1.0 / length);
        target.point = target.point - v * static_cast<double>(o.get_remark_detailed_collision_box_front_offset());
    }
    return target;
}

} // namespace

remark_target find_remark_target(const zel::object& o, const vector3<double>& point, const camera* view_camera)
{
    const auto* sized = dynamic_cast<const zel::sized_object*>(&o);
    if (!sized || !view_camera) {
        return {};
    }
    const vector3<double> d = view_camera->get_direction();
    const ray ahead(point, d);
    const ray back(point, d * -1.0);
    if (sized->use_detailed_collision_boxes_for_remarks()) {
        return detailed_remark_target(*sized, point, ahead, back);
    }
    return plain_remark_target(*sized, ahead, back);
}

bool add_remark_at(zel::object& o, const remark_target& target, const camera& view_camera, zel::remark r)
{
    zel::object_space* space = o.get_object_space();
    if (!target.hit || !space) {
        return false;
    }
    const vector3<double> d = view_camera.get_direction();
    vector3<double> at = target.point;
    if (d == space->plan_camera.get_direction()) {
        // Seen from above: float over the room, or over the point when higher.
        vector3<double> w = o.local_to_world(at);
        const int h = space->get_height();
        // In a room 26000 high a point at 8000 goes to 27000, and a point at 30000 goes to 31000.
        w.y = h >= w.y ? h + 1000.0 : w.y + 1000.0;
        // Back to local, because the position below is converted to world coordinates for every
        // view.
        at = o.world_to_local(w);
    }
    r.set_position(o.local_to_world(at) - d);
    r.set_cam_dir(d);
    r.set_cam_updir(view_camera.get_updir());
    r.set_linked_object_id(o.get_id());
    r.set_layer_index(o.get_layer_index());
    r.build_shape();
    space->add_remark(r);
    space->request_undo(nullptr);
    return true;
}

void place_remark(QObject* sender, zel::object* o)
{
    if (!o) {
        return;
    }
    // The object's texts; an object made without them shows the catalogue's.
    const zel::translation_repository* texts = o->get_repository() ? o->get_repository() : &catalogue_translations;
    auto dialog = std::make_unique<TfInputRemark>(QApplication::activeWindow(), texts);
    auto* item = dynamic_cast<quorvane::TMenuItemEx*>(sender);
    remark_target target;
    if (item) {
        // Found before the dialog opens, because the dialog shows the warning.
        target = find_remark_target(*o, item->get_point(), item->get_camera());
        dialog->set_view_point_warning(target.hit && target.warning);
    }
    // The dialog runs whatever the target is; without a menu item or a hit, OK adds nothing. A hit
    // also means that find_remark_target was given a camera, so the pointer is dereferenced
    // without a test of its own.
    if (dialog->ShowModal() == TfInputRemark::result_ok && item && target.hit) {
        add_remark_at(*o, target, *item->get_camera(), dialog->get_remark());
    }
}
