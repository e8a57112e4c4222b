// zel::drawer_box and zel::drawer_box_variable: the two-drawer units that
// stand on a shelf of a walled module.
#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/grip_meshes.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_box_shape.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/shapes/notched_front.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace zel {

namespace drawers_drawer_boxes {

constexpr char front_type_key[] = "front_type";
constexpr char drawer_color_key[] = "drawer_color_id";
constexpr char body_color_key[] = "body_color_id";
constexpr char default_color_id[] = "COL_STD_WHITE";
// Sizes are in tenths of a millimetre. The fixed box is always 5500 wide; snap_width forces this
// value and the placing methods use it as the narrowest bay.
constexpr int box_width = 5500;
// Both the smallest depth the fixed box accepts and the depth it then takes, however deep the
// module is.
constexpr int box_depth = 5030;
constexpr int min_variable_width = 4000;
constexpr int max_variable_width = 9000;
constexpr int max_variable_depth = 6000;

// Without a repository the key itself is returned, so texts stay readable as keys instead of
// failing.
std::string translated(const translation_repository* repository, const std::string& key)
{
    return repository ? repository->get_string(key) : key;
}

// Answers false for a null colour and also for a group that cannot be found, so callers need no
// checks of their own.
bool in_group(const std::string& key, const refcount_ptr<object_color>& color)
{
    if (!color) {
        return false;
    }
    const refcount_ptr<color_group> group = find_color_group(key);
    return group && group->contains_color(color);
}

// Decides between recessed grips and knobs. ensure_grips uses it to choose the default grip and
// adapt_grip_position to refuse a recessed grip, so both follow the same rule.
bool takes_internal_grip(const refcount_ptr<object_color>& color)
{
    return in_group("MELAMINE_ALL", color) || in_group("INTERIOR_NEW_19MM_ALL", color) ||
           in_group("ZOOM_ALL", color);
}

// The line's part thickness, at most 220 (220 without a line).
int part_thickness(const interior_info* info, const object* part)
{
    // A line thickness of 190 stays 190, while 250 becomes 220.
    return info ? std::min(220, info->get_default_thickness(part, nullptr)) : 220;
}

int standard_height(const interior_info* info, const object* part)
{
    return info ? info->get_standard_part_height(part, std_height_drawer_box) : drawer_box_size.y;
}

// The highest shelf at or below the point whose x span holds the point's x
// (the first met on equal heights); with above, the lowest at or above.
shelf* nearest_shelf(const object* module, const vector3<int>& p, bool above)
{
    shelf* found = nullptr;
    for (object* child : module->get_child_objects()) {
        auto* s = dynamic_cast<shelf*>(child);
        if (!s) {
            continue;
        }
        const vector3<int> q = s->get_position();
        if (p.x < q.x || p.x > q.x + s->get_width()) {
            continue;
        }
        // It is the shelf's position that is compared, not its top: for a point at y 1100 a shelf
        // at y 1000 with height 190 still counts as below. A shelf exactly at the point's y is
        // found by either search.
        if (above ? q.y < p.y : q.y > p.y) {
            continue;
        }
        if (!found || (above ? q.y < found->get_position().y : q.y > found->get_position().y)) {
            found = s;
        }
    }
    return found;
}

// The orientation text shared by both boxes.
std::string orientation_text(const sized_object& box, const primitives::basic_object& front)
{
    const refcount_ptr<object_color> color = box.get_color();
    // A colour with neither a texture nor a normal map has no grain, so there is no direction to
    // name.
    if (!color || (color->get_texture_params().texture_id == 0 && color->get_texture_params().normal_map_id == 0)) {
        return {};
    }
    if (in_group(GLASS_ALL, color)) {
        return {};
    }
    const translation_repository* r = box.get_repository();
    // The two turns cancel each other: a turned front with an unturned colour structure reads as
    // horizontal, as does the reverse, but when both or neither are turned the grain is vertical.
    const bool horizontal = front.texture_rotated() != color->structure_rotated();
    return translated(r, "PRN_MATERIAL_ORIENTATION") + ": " +
           translated(r, horizontal ? "GT_HORIZONTAL" : "GT_VERTICAL");
}

// The placing position shared by both boxes; z and the depth answer are the caller's.
bool place_on_shelf(sized_object& box, sized_object* placed, vector3<int>& position, const carcass_module* module,
                    int min_range, bool variable)
{
    vector3<int> pt = position;
    // A point from the cursor lies in the middle of the box's height; a
    // position typed in a measuring dialog is the box's own.
    if (dynamic_cast<placebox*>(placed) && !box.get_flag("FLAG_MEASUREMENTS_NOT_FROM_CURSOR")) {
        // Turns the cursor's height into the box's lower edge: a cursor at 3000 over a box 3620
        // high searches for its shelf from 1190.
        pt.y -= box.get_height() / 2;
        if (!variable) {
            pt.x -= drawer_box_size.x / 2;
        } else if (box.get_placement_step() == 0) {
            // While its first corner is being set, the variable box is moved left by half its
            // smallest width but not past 0: a cursor at 5000 gives 3000, one at 1500 gives 0.
            pt.x = std::max(0, pt.x - 2000);
        }
    }
    // A refused place box says why: the user reads it before the click.
    auto* ghost = dynamic_cast<placebox*>(placed);
    // Always returns false, so a test can refuse in one statement. The reason is stored just when
    // a place box is being moved; otherwise the refusal carries no message.
    const auto refuse = [ghost](const char* reason) {
        if (ghost) {
            ghost->set_error_msg_id(reason);
        }
        return false;
    };
    // The range is asked for at the shifted point, so the cursor shift above has to come first.
    const auto [left, right] = module->get_internal_x_range(pt);
    if (right - left < min_range) {
        return refuse(variable ? ERR_DRAWER_BOX_VARIABLE_TOO_NARROW : ERR_DRAWER_BOX_TOO_NARROW);
    }
    if (pt.x <= left) {
        pt.x = left;
    } else if (pt.x >= right - box.get_width()) {
        // A box that already has its place is held by its left edge; a new one gets the inner side
        // itself as x and extends leftwards once fit_width makes its width negative. With right
        // 10000 and width 5500 the first gets x 4500 and the second x 10000, and both cover 4500
        // to 10000.
        const bool placed_already = box.get_object_space() || (variable && box.get_placement_step() == 1);
        pt.x = placed_already ? right - box.get_width() : right;
    }
    const shelf* below = nearest_shelf(module, pt, false);
    // Stands the box on the shelf's top, or on the floor at 0 when no shelf lies under the point.
    pt.y = below ? below->get_position().y + below->get_height() : 0;
    // The snapped position is handed out before the two height tests, so the caller receives it
    // even if one of them refuses.
    position = pt;
    // The pointer is used without a test: both adapt_placing_position methods check the module's
    // interior info before they call this.
    const interior_info* info = module->get_interior_info();
    // Measures with the default box height, not the box's current one: in a module 20000 high a
    // shelf top at 17000 needs 20620 and is refused.
    if (pt.y + drawer_box_size.y > module->get_height()) {
        return refuse(ERR_DRAWER_BOX_NO_ROOM_ABOVE);
    }
    // The limit itself is refused: with a thickness of 190 and a switch height of 640 a box at 830
    // is too low, and one at 831 passes.
    if (pt.y <= info->get_default_thickness(&box, nullptr) + module->get_raster_switch_height()) {
        return refuse(ERR_DRAWER_BOX_TOO_LOW);
    }
    return true;
}

// The placing size's end test (steps 4 to 6); the caller has set size.x to the width.
bool fit_width(const sized_object& box, sized_object* placed, vector3<int>& size, const carcass_module* module,
               int a, bool variable)
{
    const vector3<int> p = placed ? placed->get_position() : box.get_position();
    const vector3<int> ps = placed ? placed->get_size() : box.get_size();
    // The point whose bay is measured lies in the middle of the box. For the variable box the
    // signed width is used, so at x 10000 with width -4000 it is 8000, inside the bay to the left.
    const vector3<int> c(p.x + (variable ? size.x : ps.x) / 2, p.y + ps.y / 2, p.z + ps.z / 2);
    const auto [left, right] = module->get_internal_x_range(c);
    const bool wide = right - left >= a;
    // A new box may change its direction near a wall; one already in the object space keeps the
    // sign it came with.
    if (!box.get_object_space()) {
        if (p.x <= left + a && size.x < 0) {
            size.x = a;
        }
        // Closer than the width a to the right side the box must grow leftwards: with right 10000
        // and a 4000, an x of 7000 turns the width to -4000 and the box ends at 3000. The variable
        // box turns round just in a bay that can hold it.
        if ((variable ? p.x > right - a && wide : p.x >= right - a) && size.x > 0) {
            size.x = -a;
        }
    }
    // The free end of the box, left or right of p.x by the sign of the width. A fixed box with
    // this end outside the bay is refused, as its width cannot give way.
    const int e = p.x + size.x;
    if (!variable) {
        return e <= right && e >= left;
    }
    if ((e < left || e > right) && wide) {
        // A variable box that overruns takes the bay's whole width and keeps its direction: 9000
        // from x 0 in a bay from 0 to 7000 becomes 7000. In a bay narrower than a the width is
        // left as it is.
        size.x = size.x < 0 ? -(right - left) : right - left;
    }
    return true;
}

// The check's shelf step: standing on the shelf under the centre (or on
// the floor), the shelves under (unless the bottom shelf) and over become
// construction shelves.
void settle_on_shelves(sized_object& box)
{
    // Outside a carcass module there are no shelves to settle on, so the box stays untouched.
    object* module = box.get_parent();
    if (!dynamic_cast<carcass_module*>(module)) {
        return;
    }
    const vector3<int> p = box.get_position();
    // Searching from the middle of the box separates the shelf it stands on from the one over it;
    // from the lower edge a shelf at that very height could answer for both.
    const vector3<int> c(p.x + box.get_width() / 2, p.y + box.get_height() / 2, p.z);
    if (shelf* below = nearest_shelf(module, c, false)) {
        if (below->get_shelf_type() != 2) {
            // Type 1 marks a construction shelf and type 2 the bottom shelf, which keeps its type.
            below->set_shelf_type(1);
        }
    } else if (p.y != 0) {
        // With no shelf underneath, the box drops to the floor and keeps its x and z.
        box.set_position(vector3<int>(p.x, 0, p.z));
    }
    if (shelf* above = nearest_shelf(module, c, true)) {
        above->set_shelf_type(1);
    }
}

// The colour on both kinds of fronts of a box (the aluminium frames'
// panels and the wooden fronts), as both boxes take a new colour.
void color_fronts(drawer_box_shape& shape, const refcount_ptr<object_color>& color)
{
    // Both kinds are coloured whichever is shown, so after a change of front type the other fronts
    // already have the right colour. shaped_drawer also reads the grain from wood_top with either
    // type.
    for (primitives::basic_object* front : std::initializer_list<primitives::basic_object*>{
             &shape.panel_top, &shape.panel_bottom, &shape.wood_top, &shape.wood_bottom}) {
        apply_color_to_primitive(front, color, true);
    }
}

} // namespace drawers_drawer_boxes

using namespace drawers_drawer_boxes;

// ---- zel::drawer_box_shape ----

drawer_box_shape::drawer_box_shape()
{
    back.set_name("back");
    body.set_name("box_body");
    separator.set_name("seperator");
    frame_top.set_name("frame_top");
    frame_bottom.set_name("frame_bottom");
    // The panels and the wooden fronts share their names, so a part is called "front_top"
    // whichever front type is drawn.
    panel_top.set_name("front_top");
    panel_bottom.set_name("front_bottom");
    knob_top.set_name("knob_top");
    knob_bottom.set_name("knob_bottom");
    knob_top_back.set_name("knob_top_back");
    knob_bottom_back.set_name("knob_bottom_back");
    wood_top.set_name("front_top");
    wood_bottom.set_name("front_bottom");
    grip_top.set_name("grip_top");
    grip_bottom.set_name("grip_bottom");
    const graphics::brush part_brush(drawer_part_color);
    // The panels and wooden fronts are left out, because they take the box's colour through
    // color_fronts.
    for (primitives::basic_object* part : std::initializer_list<primitives::basic_object*>{
             &back, &body, &separator, &frame_top, &frame_bottom, &knob_top, &knob_bottom}) {
        part->set_brush(part_brush);
    }
    for (primitives::path_extrusion* sweep : {&body, &frame_top, &frame_bottom}) {
        sweep->set_closed(true);
    }
    for (primitives::cylinder* knob : {&knob_top, &knob_bottom}) {
        knob->set_height(240);
        knob->set_radius(85);
        knob->set_number_of_divisions(16);
        knob->set_orientation(vector3<double>(1, 0, 0), 90.0);
    }
    grip_top.set_mesh_id(grip_mesh_internal);
    grip_bottom.set_mesh_id(grip_mesh_internal);
}

vector3<int> drawer_box_shape::grip_extent()
{
    if (grip_top.get_boundingbox().is_degenerate()) {
        // The mesh may have been filed after the box was made.
        grip_top.set_mesh_id(grip_mesh_internal);
        grip_bottom.set_mesh_id(grip_mesh_internal);
    }
    const primitives::boundingbox b = grip_top.get_boundingbox();
    // Without a mesh the extent is zero: lay then passes a notch of no width and height and puts
    // the grips at the middle of the front's top edge.
    if (b.is_degenerate()) {
        return vector3<int>(0, 0, 0);
    }
    return vector3<int>(static_cast<int>(b.get_width()), static_cast<int>(b.get_height()),
                        static_cast<int>(b.get_depth()));
}

namespace {

void set_sweep(primitives::path_extrusion& sweep, std::initializer_list<vector3<double>> profile,
               std::initializer_list<vector3<double>> path)
{
    // Both lists are emptied first, because lay runs again at every recalculation and the vertices
    // would otherwise pile up.
    sweep.clear_polygon();
    for (const vector3<double>& v : profile) {
        sweep.add_polygon_vertex(v);
    }
    sweep.clear_path();
    for (const vector3<double>& v : path) {
        sweep.add_path_vertex(v);
    }
}

// A wooden front of width w and height hh, with the notch of the grip's
// width and height at the middle of its top edge.
void set_wooden_front(primitives::extruded_polygon& front, double w, double hh, double gw, double gh, bool notch,
                      int thickness)
{
    primitives::set_notched_front(front, 0, w, 0, hh, 0, w, gw, gh, notch);
    front.set_extrusion(vector3<double>(0, 0, thickness));
    front.set_backface_culling(false);
}

// Back, body and separator.
void publish_box_parts(object& box, drawer_box_shape& shape, unsigned flags)
{
    for (primitives::basic_object* part :
         std::initializer_list<primitives::basic_object*>{&shape.back, &shape.body, &shape.separator}) {
        box.add_primitive(part, CATEGORY_ALL_VIEWS, flags);
    }
}

// Front type 0: frames and panels (and on the fixed box the knobs); 1: the
// wooden fronts (and on the fixed box their recessed grips).
void publish_box_fronts(object& box, drawer_box_shape& shape, int front_type, bool fixed, unsigned flags)
{
    std::vector<primitives::basic_object*> fronts;
    if (front_type == 0) {
        fronts = {&shape.frame_top, &shape.frame_bottom, &shape.panel_top, &shape.panel_bottom};
        // The variable box draws no knobs or recessed grips here, since its grips are child
        // objects.
        if (fixed) {
            fronts.insert(fronts.end(), {&shape.knob_top, &shape.knob_bottom});
        }
    } else if (front_type == 1) {
        // With a type other than 0 or 1 the list stays empty and no front is added.
        fronts = {&shape.wood_top, &shape.wood_bottom};
        if (fixed) {
            fronts.insert(fronts.end(), {&shape.grip_top, &shape.grip_bottom});
        }
    }
    for (primitives::basic_object* part : fronts) {
        box.add_primitive(part, CATEGORY_ALL_VIEWS, flags);
    }
}

} // namespace

void drawer_box_shape::lay(const layout& l)
{
    const int w = l.size.x;
    const int h = l.size.y;
    const int d = l.size.z;
    // The inner width between the side boards: 5500 with a left board of 190 and none on the right
    // gives 5310. Back, body, separator and aluminium fronts keep within it; the wooden fronts use
    // the full width.
    const int iw = w - l.left - l.right;
    back.set_position(vector3<int>(l.left, 0, 0));
    // The back is a flat sheet without depth at z 0.
    back.set_size(vector3<double>(iw, h, 0));

    const double e = l.body_depth;
    body.set_position(vector3<int>(l.left, 0, 0));
    // Both branches sweep the same rectangle, 50 by e, up the left side, over the top and down the
    // right; the corners just run in opposite order. The bottom stays open.
    if (l.variable) {
        set_sweep(body, {{0, 0, 0}, {0, 0, e}, {50, 0, e}, {50, 0, 0}},
                  {{0, 0, 0}, {0, double(h), 0}, {double(iw), double(h), 0}, {double(iw), 0, 0}});
    } else {
        set_sweep(body, {{0, 0, 0}, {50, 0, 0}, {50, 0, e}, {0, 0, e}},
                  {{0, 0, 0}, {0, double(h), 0}, {double(iw), double(h), 0}, {double(iw), 0, 0}});
    }

    // Centred on half the height and 30 thick, between the two body walls of 50: for h 3620 it
    // reaches from 1795 to 1825, which is the gap between the two fronts.
    separator.set_position(vector3<int>(l.left + 50, h / 2 - 15, 0));
    separator.set_size(vector3<double>(iw - 100, 30, d));

    if (l.front_type == 1) {
        // The 130 taken off are 50 below, 30 between and 50 above the fronts. For h 3620 each
        // front is 1745 high: the lower covers 50 to 1795, the upper 1825 to 3570. The aluminium
        // frames below use the same split.
        const double hh = (h - 130) / 2.0;
        const vector3<int> g = grip_extent();
        const int f = l.front_depth;
        set_wooden_front(wood_top, w, hh, g.x, g.y, l.notch, f);
        set_wooden_front(wood_bottom, w, hh, g.x, g.y, l.notch, f);
        // Starting at d - f puts the front's outer face level with the box's depth.
        wood_top.set_position(vector3<double>(0, hh + 80, d - f));
        wood_bottom.set_position(vector3<double>(0, 50, d - f));
        const int hi = (h - 130) / 2;
        // Each grip ends at its front's top edge, where the notch is, and its outer face is level
        // with the front. For h 3620 and a grip 100 high the lower edges are 3470 and 1695.
        grip_top.set_position(vector3<int>(w / 2 - g.x / 2, h - 50 - g.y, d - g.z));
        grip_bottom.set_position(vector3<int>(w / 2 - g.x / 2, hi + 50 - g.y, d - g.z));
    } else if (l.front_type == 0) {
        const int hi = (h - 130) / 2;
        // The panel height is the frame height less the 100 wide profile at top and bottom: for h
        // 3620 that is 1745 - 200 = 1545. The width loses 300, two body walls of 50 and two
        // profiles of 100.
        const int q = (h - 530) / 2;
        const double fw = iw - 100;
        for (primitives::path_extrusion* frame : {&frame_top, &frame_bottom}) {
            set_sweep(*frame, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}},
                      {{0, 0, 0}, {0, double(hi), 0}, {fw, double(hi), 0}, {fw, 0, 0}});
        }
        frame_top.set_position(vector3<int>(l.left + 50, hi + 80, d - 100));
        frame_bottom.set_position(vector3<int>(l.left + 50, 50, d - 100));
        panel_top.set_size(vector3<double>(iw - 300, q, 80));
        panel_top.set_position(vector3<int>(l.left + 150, hi + 180, d - 80));
        panel_bottom.set_size(vector3<double>(iw - 300, q, 80));
        panel_bottom.set_position(vector3<int>(l.left + 150, 150, d - 80));
        // Each knob sits in the middle of its panel: for h 3620 half the panel height is 772,
        // which gives y 2697 on the upper panel (from 1925) and 922 on the lower (from 150).
        knob_top.set_position(vector3<int>(l.left + iw / 2, hi + (h - 530) / 4 + 180, d));
        knob_bottom.set_position(vector3<int>(l.left + iw / 2, (h - 530) / 4 + 150, d));
    }
}

void drawer_box_shape::set_error_pens(int state)
{
    for (primitives::basic_object* part : std::initializer_list<primitives::basic_object*>{
             &back, &body, &frame_top, &frame_bottom, &separator}) {
        // The normal pen is derived from the brush the part has now, so a body recoloured during
        // an error gets the pen of its new colour back.
        part->set_pen(state == 0 ? get_normal_pen(part->get_brush()) : graphics::pen(graphics::color(255, 0, 0), 2));
    }
}

namespace {

// The module a drawer box sizes itself in: null (refused) when the reference
// is no carcass module, or the box (the placed one while placing) stands at or
// above the module's top.
const carcass_module* module_to_size_in(const sized_object& box, const sized_object* placed,
                                        const object* reference)
{
    const auto* module = dynamic_cast<const carcass_module*>(reference);
    if (!module) {
        return nullptr;
    }
    const vector3<int> p = placed ? placed->get_position() : box.get_position();
    // The placed object's position counts while placing, since the box itself has not been put
    // there yet. A position exactly at the top is refused too.
    return p.y >= module->get_position().y + module->get_height() ? nullptr : module;
}

} // namespace

// ---- zel::shaped_drawer ----

void shaped_drawer::do_set_error_state(int state)
{
    drawer::do_set_error_state(state);
    m_shape.set_error_pens(state);
    set_need_prim_update();
}

void shaped_drawer::do_reset_error_state()
{
    drawer::do_reset_error_state();
    m_shape.set_error_pens(0);
    set_need_prim_update();
}

void shaped_drawer::on_set_color(const refcount_ptr<object_color>& old_color,
                                 const refcount_ptr<object_color>& new_color)
{
    color_fronts(m_shape, new_color);
    drawer::on_set_color(old_color, new_color);
    set_need_prim_update();
}

// A box without side boards answers 0 here and for the right side. A derived box that overrides
// them gets its body and aluminium fronts moved in, because recalc_primitives passes both values
// to lay.
int shaped_drawer::get_left_side_thickness() const
{
    return 0;
}

int shaped_drawer::get_right_side_thickness() const
{
    return 0;
}

std::string shaped_drawer::get_material_orientation_text() const
{
    return orientation_text(*this, m_shape.wood_top);
}

// ---- zel::drawer_box ----

drawer_box::drawer_box(translation_repository* repository) : shaped_drawer(repository)
{
    set_id("drawer_box");
    set_resize_axes(vector3b(true, true, true));
    set_size_with_height(drawer_box_size);
}

object* drawer_box::do_clone() const
{
    return new drawer_box(*this);
}

std::string drawer_box::class_id() const
{
    return qrv_drawer_box;
}

bool drawer_box::snap_width(int& width) const
{
    // Whatever width comes in is replaced, so this never refuses.
    width = box_width;
    return true;
}

shelf* drawer_box::find_shelf(const vector3<int>& point, const object* parent, bool above)
{
    // A null parent gives null instead of a search.
    return parent ? nearest_shelf(parent, point, above) : nullptr;
}

bool drawer_box::snap_depth(int& depth) const
{
    // A depth that is too small is refused and left unchanged; a larger one is cut: 5800 becomes
    // 5030, while 4500 stays 4500 with the answer false.
    if (depth < box_depth) {
        return false;
    }
    depth = box_depth;
    return true;
}

void drawer_box::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    drawer::do_read_from_xml(element, application, collection);
    // A missing key gives the aluminium fronts, type 0; the variable box falls back to the wooden
    // fronts instead.
    m_front_type = read_int_value(element, front_type_key, 0, 0, 1);
}

void drawer_box::do_write_to_xml(xml::tag& element) const
{
    drawer::do_write_to_xml(element);
    add_value(element, front_type_key, m_front_type);
}

void drawer_box::recalc_primitives()
{
    drawer::recalc_primitives();
    drawer_box_shape::layout l;
    l.size = get_size();
    l.front_type = m_front_type;
    l.left = get_left_side_thickness();
    l.right = get_right_side_thickness();
    // The body reaches to the front face here, whereas the variable box ends it behind its fronts.
    l.body_depth = l.size.z;
    l.front_depth = 220;
    m_shape.lay(l);
    set_need_prim_update();
}

void drawer_box::do_publish(unsigned flags)
{
    drawer::do_publish(flags);
    publish_box_parts(*this, m_shape, flags);
    publish_box_fronts(*this, m_shape, m_front_type, true, flags);
}

std::string drawer_box::get_display_name() const
{
    const translation_repository* r = get_repository();
    std::string text = translated(r, "ODN_DRAWERBOX");
    if (m_front_type == 0) {
        text += " (" + translated(r, "ODN_DRAWERBOX_ALUFRAME") + ")";
    } else if (m_front_type == 1) {
        text += " (" + translated(r, "ODN_DRAWERBOX_WOOD") + ")";
    }
    const std::string orientation = get_material_orientation_text();
    if (!orientation.empty()) {
        text += ", " + orientation;
    }
    return text;
}

void drawer_box::calc_env_dependencies()
{
    drawer::calc_env_dependencies();
    // Runs after the drawer's own checks, as it can change neighbouring shelves and put the box on
    // the floor.
    settle_on_shelves(*this);
}

bool drawer_box::adapt_size(vector3<int>& size)
{
    // Nothing of the requested size survives: width and height are set to their standards and the
    // depth comes from the module. The answer of snap_depth is not used, so in a module shallower
    // than 5030 the box takes the module's depth.
    snap_width(size.x);
    size.y = standard_height(get_interior_info(), this);
    const auto* module = dynamic_cast<const carcass_module*>(get_parent());
    size.z = module ? module->get_depth() : drawer_box_size.z;
    snap_depth(size.z);
    return true;
}

object* drawer_box::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    // A box drawn leftwards from x 10000 with width -5500 becomes one at 4500 with width 5500, so
    // the size stored next is positive.
    correct_for_negative_size(p, s, this);
    set_size_with_height(s);
    return place_taking_module_line(*this, p, s);
}

bool drawer_box::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const auto* module = dynamic_cast<const carcass_module*>(reference);
    if (!module || !module->get_interior_info()) {
        return false;
    }
    int d = module->get_depth();
    const bool ok = snap_depth(d);
    // Called even when the depth was refused, so that the position is still snapped and a place
    // box can receive its message.
    if (!place_on_shelf(*this, placed, position, module, box_width, false)) {
        return false;
    }
    // Moves the box forward until its front is level with the module's: a module 5800 deep gives z
    // 770 for a box of 5030. With a refused depth d is unchanged and z is 0.
    position.z = module->get_depth() - d;
    return ok;
}

bool drawer_box::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const carcass_module* module = module_to_size_in(*this, placed, reference);
    if (!module) {
        return false;
    }
    int w = dynamic_cast<placebox*>(placed) ? std::abs(size.x) : get_width();
    snap_width(w);
    size.y = standard_height(module->get_interior_info(), this);
    size.z = module->get_depth();
    const bool ok = snap_depth(size.z);
    // The sign gives the direction in which the box extends from its position. It has to survive
    // the snapping, which works on the absolute width.
    size.x = size.x < 0 ? -w : w;
    if (!fit_width(*this, placed, size, module, box_width, false)) {
        return false;
    }
    return size.z <= module->get_depth() && ok;
}

// ---- zel::drawer_box_variable ----

drawer_box_variable::drawer_box_variable(translation_repository* repository) : shaped_drawer(repository)
{
    // The same id as the fixed box; class_id is what tells the two apart.
    set_id("drawer_box");
    set_resize_axes(vector3b(true, true, true));
    set_size_with_height(drawer_box_size);
    m_outline.set_closed(true);
}

bool drawer_box_variable::is_drawer_color_allowed(const refcount_ptr<object_color>& color) const
{
    const interior_info* info = get_interior_info();
    // The line answers with the colour it permits, so a colour is allowed when the very same
    // object comes back and a substitute means no. Kind 1 is the drawer pan, kind 2 the body.
    return !info || info->get_allowed_color(color, this, 1).get() == color.get();
}

bool drawer_box_variable::is_body_color_allowed(const refcount_ptr<object_color>& color) const
{
    const interior_info* info = get_interior_info();
    return !info || info->get_allowed_color(color, this, 2).get() == color.get();
}

void drawer_box_variable::on_drawer_color_changed(const refcount_ptr<object_color>&,
                                                  const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_upper_swatch, new_color, true);
    apply_color_to_primitive(&m_lower_swatch, new_color, true);
    set_need_prim_update();
}

void drawer_box_variable::on_body_color_changed(const refcount_ptr<object_color>&,
                                                const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_shape.body, new_color, true);
    apply_color_to_primitive(&m_outline, new_color, true);
    // Read after apply_color_to_primitive, since that call sets the brush whose alpha is limited
    // here. An alpha of 255 becomes 168, and 100 stays 100.
    const graphics::color c = m_outline.get_brush().get_color();
    m_outline.set_brush(graphics::brush(graphics::color(c.get_red_component(), c.get_green_component(),
                                                        c.get_blue_component(),
                                                        std::min(168u, c.get_alpha_component()))));
    m_outline.set_pen(graphics::pen(m_outline.get_pen().get_color(), m_outline.get_pen().get_width(), 1));
    set_need_prim_update();
}

bool drawer_box_variable::set_color(const refcount_ptr<object_color>& color, const vector3<double>&,
                                    primitives::basic_object* primitive)
{
    const bool swatch = primitive == &m_upper_swatch || primitive == &m_lower_swatch;
    // A click on neither a swatch nor the outline colours the whole box.
    if (!swatch && primitive != &m_outline) {
        return drawer::set_color(color);
    }
    if (!color || !(swatch ? is_drawer_color_allowed(color) : is_body_color_allowed(color))) {
        return false;
    }
    std::string& id = swatch ? m_drawer_color_id : m_body_color_id;
    // The old colour has to be looked up before the id is overwritten, because the changed
    // handlers are given both.
    const refcount_ptr<object_color> old_color = id.empty() ? nullptr : find_color(id);
    id = color->get_id();
    if (swatch) {
        on_drawer_color_changed(old_color, color);
    } else {
        on_body_color_changed(old_color, color);
    }
    return true;
}

int drawer_box_variable::allow_color(const refcount_ptr<object_color>& color, const vector3<double>&,
                                     const primitives::basic_object* primitive) const
{
    if (primitive == &m_upper_swatch || primitive == &m_lower_swatch) {
        // Answers 1 for an allowed colour and 2 for a refused or null one, by the same tests as
        // set_color.
        return color && is_drawer_color_allowed(color) ? 1 : 2;
    }
    if (primitive == &m_outline) {
        return color && is_body_color_allowed(color) ? 1 : 2;
    }
    return allow_color(color);
}

void drawer_box_variable::on_interior_info_changed()
{
    drawer::on_interior_info_changed();
    const interior_info* info = get_interior_info();
    if (!info) {
        return;
    }
    const refcount_ptr<object_color> color = get_color();
    // Both colours are derived afresh from the box's own colour, so a pan or body colour chosen
    // earlier gives way to the line's when the interior info changes.
    const refcount_ptr<object_color> pan = info->get_allowed_color(color, this, 1);
    const refcount_ptr<object_color> body = info->get_allowed_color(color, this, 2);
    const refcount_ptr<object_color> old_pan = m_drawer_color_id.empty() ? nullptr : find_color(m_drawer_color_id);
    const refcount_ptr<object_color> old_body = m_body_color_id.empty() ? nullptr : find_color(m_body_color_id);
    // When the line has no colour to offer, the id becomes empty, which the other methods read as
    // no colour.
    m_drawer_color_id = pan ? pan->get_id() : std::string();
    m_body_color_id = body ? body->get_id() : std::string();
    on_drawer_color_changed(old_pan, pan);
    on_body_color_changed(old_body, body);
    // The outline's profile, 120 by 10, is built here and its path in recalc_primitives; the sweep
    // needs both. Clearing first keeps repeated changes from adding the corners again.
    m_outline.clear_polygon();
    for (const vector3<double>& v : {vector3<double>(0, 0, 0), vector3<double>(0, 0, 10),
                                     vector3<double>(120, 0, 10), vector3<double>(120, 0, 0)}) {
        m_outline.add_polygon_vertex(v);
    }
    set_need_prim_update();
}

drawer_box_variable::drawer_box_variable(const drawer_box_variable& other) = default;

object* drawer_box_variable::do_clone() const
{
    return new drawer_box_variable(*this);
}

std::string drawer_box_variable::class_id() const
{
    return qrv_drawer_box_variable;
}

std::string drawer_box_variable::get_qtx_group_code() const
{
    return "I009";
}

bool drawer_box_variable::accept(visitor& v, bool go_up)
{
    return accept_as<drawer_box_variable, drawer>(*this, v, go_up);
}

bool drawer_box_variable::check_depth(int& depth, const interior_info* info) const
{
    const int t = part_thickness(info, this);
    // The depth is tested but not changed, unlike the fixed box's snap_depth: with t 190 anything
    // from 3190 to 6000 passes and the box stays as deep as its module.
    return depth >= t + 3000 && depth <= max_variable_depth;
}

bool drawer_box_variable::snap_width(int& width) const
{
    // Clamps instead of refusing: 3000 becomes 4000, 9500 becomes 9000.
    width = std::clamp(width, min_variable_width, max_variable_width);
    return true;
}

bool drawer_box_variable::accepts_grip(const interior_grip* grip) const
{
    // The long door handles go onto doors, as on every drawer.
    return grip && !dynamic_cast<const grip_custom*>(grip) && !dynamic_cast<const grip_munsel_handle_500*>(grip) &&
           !grip->is_door_only();
}

std::string drawer_box_variable::refusal_reason(const object& product) const
{
    const auto* grip = dynamic_cast<const interior_grip*>(&product);
    // A specific reason is given just for a grip this box refuses and door_grip_reason has a text
    // for; everything else goes on to the base class.
    if (std::string reason = grip && !accepts_grip(grip) ? door_grip_reason(*grip) : std::string(); !reason.empty()) {
        return reason;
    }
    return shaped_drawer::refusal_reason(product);
}

void drawer_box_variable::do_read_from_xml(const xml::tag& element, const version& application,
                                           const version& collection)
{
    drawer::do_read_from_xml(element, application, collection);
    m_front_type = read_int_value(element, front_type_key, 1, 0, 1);
    // The present colour is resolved before the id is read over it. The ids are set directly, not
    // through set_color, so the changed handlers must be called here to repaint the parts.
    const refcount_ptr<object_color> pan_before =
        m_drawer_color_id.empty() ? nullptr : find_color(m_drawer_color_id);
    m_drawer_color_id = read_text_value(element, drawer_color_key, default_color_id);
    on_drawer_color_changed(pan_before, m_drawer_color_id.empty() ? nullptr : find_color(m_drawer_color_id));
    const refcount_ptr<object_color> body_before = m_body_color_id.empty() ? nullptr : find_color(m_body_color_id);
    m_body_color_id = read_text_value(element, body_color_key, default_color_id);
    on_body_color_changed(body_before, m_body_color_id.empty() ? nullptr : find_color(m_body_color_id));
}

void drawer_box_variable::do_write_to_xml(xml::tag& element) const
{
    drawer::do_write_to_xml(element);
    add_value(element, front_type_key, m_front_type);
    add_value(element, drawer_color_key, m_drawer_color_id);
    add_value(element, body_color_key, m_body_color_id);
}

void drawer_box_variable::on_xml_read(const version& application, const version& collection)
{
    drawer::on_xml_read(application, collection);
    // Comes after the base class has finished reading, as ensure_grips counts the grips present
    // and adds some when there are fewer than two.
    ensure_grips();
}

void drawer_box_variable::recalc_primitives()
{
    drawer::recalc_primitives();
    const int t = part_thickness(get_interior_info(), this);
    drawer_box_shape::layout l;
    l.size = get_size();
    l.front_type = m_front_type;
    l.left = get_left_side_thickness();
    l.right = get_right_side_thickness();
    // Leaves a gap of 20 behind the fronts: with depth 5000 and t 190 the body ends at 4790 and
    // the fronts begin at 4810.
    l.body_depth = l.size.z - t - 20;
    l.variable = true;
    l.front_depth = t;
    // The notch is cut for a recessed grip and left out for other grips, so any change of grip
    // must be followed by a recalculation.
    l.notch = dynamic_cast<const grip_internal*>(get_grip()) != nullptr;
    m_shape.lay(l);
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    // Each swatch is a square of 500 with its corner 250 in from the left and bottom of its half:
    // for h 3620 they start at y 2060 and 250, on the front face.
    m_upper_swatch.set_size(vector3<int>(500, 500, 10));
    m_upper_swatch.set_position(vector3<int>(250, h / 2 + 250, d));
    m_lower_swatch.set_size(vector3<int>(500, 500, 10));
    m_lower_swatch.set_position(vector3<int>(250, 250, d));
    // Just the path follows the box's size; the profile set in on_interior_info_changed is kept.
    m_outline.clear_path();
    for (const vector3<double>& v : {vector3<double>(0, 0, 0), vector3<double>(0, h, 0), vector3<double>(w, h, 0),
                                     vector3<double>(w, 0, 0)}) {
        m_outline.add_path_vertex(v);
    }
    m_outline.set_position(vector3<int>(0, 0, d));
    set_need_prim_update();
}

void drawer_box_variable::do_publish(unsigned flags)
{
    drawer::do_publish(flags);
    publish_box_parts(*this, m_shape, flags);
    // Swatches and outline appear in the line and front views. They are the primitives that
    // set_color and allow_color compare with to find which colour is meant.
    add_primitive(&m_upper_swatch, CATEGORY_LINES | CATEGORY_FRONT, flags);
    add_primitive(&m_lower_swatch, CATEGORY_LINES | CATEGORY_FRONT, flags);
    add_primitive(&m_outline, CATEGORY_LINES | CATEGORY_FRONT, flags);
    publish_box_fronts(*this, m_shape, m_front_type, false, flags);
}

std::string drawer_box_variable::get_display_name() const
{
    std::string text = translated(get_repository(), "ODN_DRAWERBOX");
    const std::string orientation = get_material_orientation_text();
    if (!orientation.empty()) {
        text += ", " + orientation;
    }
    return text;
}

std::string drawer_box_variable::get_extra_text() const
{
    const translation_repository* r = get_repository();
    std::string text;
    // Builds up to three pieces joined by " / ": the grip, with its error message between
    // asterisks, the pan and the body. Without a pan colour the body is left out as well.
    if (const interior_grip* grip = get_grip()) {
        text = translated(r, "ODN_GRIP") + ": " + grip->get_display_name();
        if (grip->get_error_state() != 0) {
            text += " * " + translated(r, grip->get_error_msg_id()) + " *";
        }
    }
    const refcount_ptr<object_color> pan = m_drawer_color_id.empty() ? nullptr : find_color(m_drawer_color_id);
    if (pan) {
        const refcount_ptr<object_color> body = m_body_color_id.empty() ? nullptr : find_color(m_body_color_id);
        if (!text.empty()) {
            text += " / ";
        }
        text += translated(r, "ODN_DRAWER_PAN") + ": " + pan->get_display_name(false) + " / " +
                translated(r, "ODN_DRAWERBOX_BODY") + ": " + (body ? body->get_display_name(true) : std::string());
    }
    return text;
}

bool drawer_box_variable::accept_object(object* o)
{
    return dynamic_cast<interior_grip*>(o) != nullptr;
}

interior_grip* drawer_box_variable::get_grip() const
{
    // The first grip among the children speaks for both: it decides the notch and appears in the
    // extra text.
    for (object* child : get_child_objects()) {
        if (auto* grip = dynamic_cast<interior_grip*>(child)) {
            return grip;
        }
    }
    return nullptr;
}

bool drawer_box_variable::adapt_grip_position(interior_grip* grip, vector3<int>& position, const vector3<int>& size,
                                              sized_object*)
{
    if (!grip) {
        return false;
    }
    const int orientation = grip->get_handle_orientation();
    // The smallest front width is asked for with orientation 0, and the grip's own orientation is
    // put back straight after. Without the restore, the question itself would turn the grip.
    grip->set_handle_orientation(0);
    const int m = grip->get_min_front_width();
    grip->set_handle_orientation(orientation);
    grip->remove_flag(flag_place_vertical);
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    position.z = d;
    if (!accepts_grip(grip)) {
        return false;
    }
    const bool internal = dynamic_cast<grip_internal*>(grip) != nullptr;
    if (internal) {
        // A recessed grip sits inside the front with its face level with it; other grips start on
        // the front face.
        position.z = d - size.z;
    }
    position.x = w / 2 - size.x / 2;
    const double hh = (h - 130) * 0.5;
    // A grip that is not yet a child goes to the upper front whatever its y. For a child its own y
    // decides, and exactly half the height counts as lower.
    const bool upper = position.y > h / 2 || grip->get_parent() != this;
    if (is_centred_grip(grip)) {
        // Centres the grip on its front: with h 3620 and a grip 100 high, y is 2647 on the upper
        // front (from 1825) and 872 on the lower (from 50), fractions being cut off.
        position.y = static_cast<int>(upper ? (hh - size.y) * 0.5 + hh + 80 : (hh - size.y) * 0.5 + 50);
    } else {
        const int c = grip->get_side_distance();
        // Measured down from the front's top edge: with h 3620, a grip 100 high and c 100, y is
        // 3370 under the edge at 3570 and 1595 under the one at 1795.
        position.y = static_cast<int>(upper ? 2 * hh + 80 - size.y - c : hh + 50 - size.y - c);
    }
    // The position has already been set by now, so a grip refused for a narrow front or an
    // unsuitable colour still gets its coordinates.
    if (w < m) {
        return false;
    }
    return !internal || takes_internal_grip(get_color());
}

void drawer_box_variable::ensure_grips()
{
    std::vector<interior_grip*> grips = find_descendants<interior_grip>(this);
    if (grips.size() < 2) {
        // With no grip a default one is added, recessed or not by the box's colour; with a single
        // grip that one becomes the pattern for the second.
        interior_grip* g = grips.empty() ? add_default_grip(*this, get_repository(), takes_internal_grip(get_color()))
                                         : grips.front();
        const auto lay = [this](interior_grip* grip, int y) {
            vector3<int> p((get_width() - grip->get_width()) / 2, y, get_depth());
            const vector3<int> s = grip->get_size();
            adapt_grip_position(grip, p, s, nullptr);
            grip->place(p, s);
            grip->set_flag(FLAG_NO_DRAG);
        };
        // The y passed in merely picks the front: just below the box's top means the upper one,
        // just below half the height the lower. adapt_grip_position then works out the exact
        // place.
        lay(g, get_height() - g->get_height());
        if (auto* copy = dynamic_cast<interior_grip*>(g->clone())) {
            // The copy must become a child before it is laid, because adapt_grip_position sends
            // any grip without this parent to the upper front and both would land there.
            add_child_object(copy);
            lay(copy, get_height() / 2 - g->get_height());
        }
    }
    for (grip_internal* internal : find_descendants<grip_internal>(this)) {
        internal->set_force_upright(true);
    }
    recalc_primitives(); // the wooden fronts' notch follows the grip
}

void drawer_box_variable::reposition_grips()
{
    for (interior_grip* grip : find_descendants<interior_grip>(this)) {
        // Each grip starts from its present position, so it stays on its own front while the exact
        // place is worked out again for the box's current size.
        vector3<int> p = grip->get_position();
        vector3<int> s = grip->get_size();
        adapt_grip_position(grip, p, s, nullptr);
        grip->set_position(p);
        grip->set_size(s);
    }
}

bool drawer_box_variable::do_add_object(object* child, bool& handled)
{
    auto* grip = dynamic_cast<interior_grip*>(child);
    if (!grip) {
        // Anything but a grip is reported as not handled, which leaves it to the caller.
        handled = false;
        return false;
    }
    std::vector<interior_grip*> present;
    for (object* o : get_child_objects()) {
        // The new grip is skipped in case it is already a child, so that it is not listed among
        // those to be replaced.
        if (auto* g = dynamic_cast<interior_grip*>(o); g && g != grip) {
            present.push_back(g);
        }
    }
    replace_present_grips(*this, grip, present);
    // The grips have to be exchanged before they are positioned, and recalc_primitives comes last
    // because the notch depends on the new grip.
    reposition_grips();
    for (grip_internal* internal : find_descendants<grip_internal>(this)) {
        internal->set_force_upright(true);
    }
    recalc_primitives();
    handled = true;
    return true;
}

void drawer_box_variable::calc_env_dependencies()
{
    // Calls interior_object's version directly and so passes over the drawer's; the checks on the
    // front and the grips follow here.
    interior_object::calc_env_dependencies();
    reset_error_state(2);
    const object* blocking = check_front_blocked(0, 0);
    // The special message is for turning doors with the same parent as the box; any other blocking
    // object leaves the message as check_front_blocked left it.
    if (dynamic_cast<const turning_door*>(blocking) && blocking->get_parent() == get_parent()) {
        set_error_msg_id(ERR_NO_DRW_BOXES_BEHIND_TURN_DOOR);
    }
    check_grips_blocked();
    settle_on_shelves(*this);
}

bool drawer_box_variable::adapt_size(vector3<int>& size)
{
    snap_width(size.x);
    size.y = standard_height(get_interior_info(), this);
    const auto* module = dynamic_cast<const carcass_module*>(get_parent());
    size.z = module ? module->get_depth() : drawer_box_size.z;
    // The answer is not used and the depth is not changed, so the box takes the module's depth
    // even outside the permitted range. The placing methods are the ones that refuse it.
    check_depth(size.z, get_interior_info());
    return true;
}

object* drawer_box_variable::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    set_size_with_height(s);
    object* placed = place_taking_module_line(*this, p, s);
    // Comes last because ensure_grips lays the grips by the box's width, height and depth, which
    // have to be final by then.
    ensure_grips();
    return placed;
}

bool drawer_box_variable::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const auto* module = dynamic_cast<const carcass_module*>(reference);
    if (!module || !module->get_interior_info()) {
        return false;
    }
    int d = module->get_depth();
    const bool ok = check_depth(d, module->get_interior_info());
    if (!place_on_shelf(*this, placed, position, module, min_variable_width, true)) {
        return false;
    }
    // The box is as deep as its module and starts at the back, so unlike the fixed box it needs no
    // shift forward.
    position.z = 0;
    return ok;
}

bool drawer_box_variable::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const carcass_module* module = module_to_size_in(*this, placed, reference);
    if (!module) {
        return false;
    }
    if (size.x == 0) {
        size.x = min_variable_width;
    }
    // While a place box is drawn its width follows the drag and is clamped: -3000 gives 4000 and
    // gets its sign back below. In other cases the box keeps its own width, so just the sign of
    // size.x matters.
    int w = dynamic_cast<placebox*>(placed) ? std::abs(size.x) : get_width();
    snap_width(w);
    size.y = standard_height(module->get_interior_info(), this);
    size.z = module->get_depth();
    const bool ok = check_depth(size.z, module->get_interior_info());
    size.x = size.x < 0 ? -w : w;
    // Called for its changes to size.x; for the variable box it always answers true, so the depth
    // alone decides the result.
    fit_width(*this, placed, size, module, min_variable_width, true);
    return size.z <= module->get_depth() && ok;
}

} // namespace zel
