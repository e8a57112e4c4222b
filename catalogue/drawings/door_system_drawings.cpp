// The front and top views of the sliding-door systems.
#include "catalogue/drawings/door_system_drawings.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/drawings/drawing_queries.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/part_base/deviation.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/printer/overlays.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

#include <algorithm>

namespace zel::drawings {

using doors::system;

namespace {

// Null when the system has no inner system, so callers have to test the result.
const doors::frame* frame_of(const system& s)
{
    return s.get_inner_system() ? s.get_inner_system()->get_frame() : nullptr;
}

const doors::ceiling_rail* ceiling_rail_of(const system& s)
{
    const doors::frame* f = frame_of(s);
    return f ? f->get_ceiling_rail() : nullptr;
}

// Null without a frame or rail, and also when the attachment is not a sized_object. Callers can
// treat all these cases as "nothing there".
const sized_object* ceiling_attachment(const system& s, bool back)
{
    const doors::ceiling_rail* rail = ceiling_rail_of(s);
    return rail ? dynamic_cast<const sized_object*>(rail->get_attachment(back)) : nullptr;
}

// A missing part counts as width 0, which lets extension add up the parts without testing them.
int width_of(const sized_object* o)
{
    return o ? o->get_width() : 0;
}

// The side's wall attachment and side panel widths, an end side's front band of type 3 adding 6 mm.
int extension(const system& s, bool right)
{
    const base_end_side* panel = s.get_sidepanel(right);
    int width = width_of(s.get_wall_attachment(right)) + width_of(panel);
    if (const auto* end = dynamic_cast<const end_side*>(panel); end && end->get_edge_band_type(100) == 3) {
        width += 60;
    }
    return width;
}

// Where the part's origin lies in the system's depth; negative means behind the system's origin. A
// missing part gives 0 and so adds nothing to the extents.
int origin_z_in(const sized_object* o, const system& s)
{
    return o ? transform_coords(vector3<int>(0, 0, 0), o, &s).z : 0;
}

int room_height_of(const system& s)
{
    const object_space* space = s.get_object_space();
    return space ? space->get_height() : 0;
}

// Subtracting the transformed origin removes the object's position and leaves just its rotation,
// which is what a camera direction needs.
vector3<double> local_direction(const object& o, const vector3<double>& v)
{
    return o.local_to_world(v) - o.local_to_world(vector3<double>(0.0, 0.0, 0.0));
}

void add_text_label(const drawing_ptr& d, const printer::coordinate& at, const printer::coordinate& offset,
                    const std::string& text, printer::alignment horizontal, printer::text_layout vertical,
                    bool margin = true)
{
    // The label is set up through the raw pointer, as held is typed as the base overlay; held
    // keeps a reference until the drawing has been given the label.
    auto* l = new printer::overlays::label();
    refcount_ptr<printer::overlays::basic> held(l);
    l->set_src_and_position(at, offset);
    l->set_alignment(horizontal, vertical);
    l->set_text(text);
    l->set_margin(margin);
    d->add_overlay(held);
}

bool in_range(int value)
{
    return value >= 0 && value <= max_drawn_length;
}

// The three measured values of the deviation from first, as millimetre texts after their keys.
std::string deviation_text(const system& s, const char* title, const char* const keys[3], int first)
{
    const deviation& values = s.get_deviation();
    std::string text = tr(title) + " ";
    for (int i = 0; i < 3; ++i) {
        const int v = values.get_value(first + i);
        // One bad value drops the whole text, including the values already appended, and the
        // callers then draw no label at all.
        if (!in_range(v)) {
            log_error("door system " + s.get_id() + ": measured value " + std::to_string(first + i) + " (" +
                      std::to_string(v) + ") is out of range; its room label is left out");
            return {};
        }
        text += (i ? ", " : "") + tr(keys[i]) + ": " + millimetre_text(to_mm(v));
    }
    return text;
}

} // namespace

// Everything is measured in the system's own frame, so the result does not depend on how the
// system is turned in the room.
door_system_extents get_door_system_extents(const system& s)
{
    door_system_extents e;
    e.left = extension(s, false);
    e.right = extension(s, true);
    const sized_object* back_parts[] = {s.get_wall_attachment(false), s.get_wall_attachment(true),
                                        s.get_sidepanel(false), s.get_sidepanel(true),
                                        ceiling_attachment(s, true)};
    // Starting at 0 keeps back from turning negative when no part reaches behind the system.
    // Origins at z = -500 and 200 give a back of 500.
    int least = 0;
    for (const sized_object* o : back_parts) {
        least = std::min(least, origin_z_in(o, s));
    }
    e.back = -least;
    if (const sized_object* front = ceiling_attachment(s, false)) {
        // Takes the far face of the attachment and subtracts the system's depth: a face at z =
        // 1100 before a system 1000 deep gives 100. A face that stays within the depth gives 0.
        e.front = std::max(0, transform_coords(vector3<int>(0, 0, front->get_depth()), front, &s).z -
                                  s.get_depth());
    }
    const base_end_side* left = s.get_sidepanel(false);
    const base_end_side* right = s.get_sidepanel(true);
    e.left_depth = left ? left->get_depth() : 0;
    e.right_depth = right ? right->get_depth() : 0;
    // Not clamped like back: a panel starting in front of the system's origin gives a negative
    // value. The top view uses e.back - e.left_z as the panel's start, so back 500 and an origin
    // at z = -300 put it at 200.
    e.left_z = -origin_z_in(left, s);
    e.right_z = -origin_z_in(right, s);
    return e;
}

std::vector<doors::door*> get_system_doors(const system& s)
{
    std::vector<doors::door*> found;
    const doors::frame* f = frame_of(s);
    const doors::door_group* group = f ? f->get_door_group() : nullptr;
    // The group is tested in the loop condition, so a system without a frame or door group yields
    // an empty list rather than an error.
    for (unsigned i = 0; group && i < group->get_door_count(); ++i) {
        if (doors::door* d = group->get_door(i)) {
            found.push_back(d);
        } else {
            log_error("door system " + s.get_id() + ": door " + std::to_string(i) +
                      " of its door group is missing; the drawings leave it out");
        }
    }
    return found;
}

std::string get_door_system_title(const printer::dr_document_builder& builder, const system& s)
{
    if (get_system_doors(s).empty()) {
        return {};
    }
    std::string text;
    // An unknown line is logged but does not stop the drawing; the title then starts with the word
    // for the door.
    if (const doors::doors_info* line = doors::find_doors_info(s.get_collection_id())) {
        text = line->get_display_name() + " ";
    } else {
        log_error("door system " + s.get_id() + ": unknown line \"" + s.get_collection_id() +
                  "\"; its drawing titles go without the line's name");
    }
    return text + tr("ODN_DOOR") + " (" + builder.object_letter_code(&s) + ")";
}

std::string get_room_height_text(const system& s)
{
    static const char* const keys[3] = {"PRN_DEVHEIGHTL", "PRN_DEVHEIGHTC", "PRN_DEVHEIGHTR"};
    // Key i names measured value first + i, so the keys must stay in the order of the values.
    // Heights are values 0 to 2, widths 3 to 5.
    return deviation_text(s, "PRN_ROOMHEIGHT", keys, 0);
}

std::string get_room_width_text(const system& s)
{
    static const char* const keys[3] = {"PRN_DEVWIDTHT", "PRN_DEVWIDTHC", "PRN_DEVWIDTHB"};
    return deviation_text(s, "PRN_ROOMWIDTH", keys, 3);
}

std::vector<drawing_ptr> create_door_system_drawings(const printer::dr_document_builder& builder,
                                                     object_space& space)
{
    std::vector<drawing_ptr> drawings;
    for (auto it = space.get_objectmap_begin(); it != space.get_objectmap_end(); ++it) {
        // The map holds objects of other kinds too; the cast passes over them.
        if (auto* s = dynamic_cast<system*>(it->second)) {
            for (const drawing_ptr& d : create_door_system_drawings(builder, *s)) {
                drawings.push_back(d);
            }
        }
    }
    return drawings;
}

// The front view comes first in the result and the top view directly after it. That order matters,
// because the top view starts neither a page nor a scale of its own and relies on the drawing
// before it.
std::vector<drawing_ptr> create_door_system_drawings(const printer::dr_document_builder& builder, system& s)
{
    std::vector<drawing_ptr> drawings;
    const door_system_extents e = get_door_system_extents(s);
    const int w = s.get_width();
    const int depth = s.get_depth();
    const int h = room_height_of(s);
    // The views reach the room's height, or the system's where it stands
    // higher (the ceiling lowered after it was placed): its measures and the
    // room's labels above it stay in the space the page keeps for the view.
    const int view_h = std::max(h, s.get_height());
    // Both views draw these four next to the system's own primitives, and the extents e make room
    // for them in the view's size.
    object* sides[] = {s.get_wall_attachment(false), s.get_wall_attachment(true), s.get_sidepanel(false),
                       s.get_sidepanel(true)};
    const std::string title = get_door_system_title(builder, s);

    // Front view.
    auto* front = new order_drawing();
    // fd holds the drawing from here on; front stays in use because add_remark_primitives is
    // handed the order_drawing itself.
    drawing_ptr fd(front);
    std::vector<primitives::basic_object*> prims = get_all_primitives(&s, 102);
    for (object* o : sides) {
        append_all_primitives(prims, o, 102);
    }
    for (extended_roof* r : collect_roofs_over(&s)) {
        append_all_primitives(prims, r, 102);
    }
    camera fc;
    // The view runs from -e.left to w + e.right, and its middle is the camera's x: with w = 20000,
    // left 200 and right 600 it spans -200 to 20600 around 10200. The camera stands 1000 mm before
    // the system's front.
    fc.set_position(s.local_to_world(vector3<double>((w - e.left + e.right) / 2, view_h / 2, depth + 10000)));
    fc.set_updir(vector3<double>(0.0, 1.0, 0.0));
    fc.set_direction(local_direction(s, vector3<double>(0.0, 0.0, -1.0)));
    // Has to run before prims is moved into the drawing below, as the list must not be relied on
    // after that.
    add_remark_primitives(*front, prims, &s, fc);
    fd->set_camera(fc);
    fd->set_title(title + ": " + tr("GT_FRONTVIEW"));
    // The front view begins a page and a 1:n scale; the top view follows it there.
    fd->set_fixed_scale(true);
    fd->set_starts_new_page(true);
    fd->set_margins(printer::boundaries(150, 175, 80, 50));
    fd->set_primitives(std::move(prims));
    fd->set_size(vector3<double>(w + e.left + e.right, view_h, depth + 12000));
    // The border reads the drawing's size, so it can be drawn only after set_size.
    draw_drawing_border(fd, true, true, true, false);
    const std::string height_text = get_room_height_text(s);
    if (!height_text.empty()) {
        add_text_label(fd, page(0, 0), page(0, 60), height_text, printer::ta_left_justify, printer::tl_bottom,
                       false);
    }
    // Has its own fixed place, 27 page units from the height text, so it stays put when the height
    // text is left out.
    const std::string width_text = get_room_width_text(s);
    if (!width_text.empty()) {
        add_text_label(fd, page(0, 0), page(0, 87), width_text, printer::ta_left_justify, printer::tl_bottom,
                       false);
    }
    auto* ceiling = new printer::overlays::line();
    refcount_ptr<printer::overlays::basic> ceiling_held(ceiling);
    ceiling->set_src_point(source(0, h));
    // Drawn at the room's height h and not at view_h: where the system stands higher than the
    // ceiling, the dotted line crosses it below the top of the view.
    ceiling->set_source_endpoint(source(fd->get_size().x, h));
    ceiling->set_pen_style(printer::overlays::pen_dot);
    fd->add_overlay(ceiling_held);
    draw_door_system_measures(fd, s, e.left, e.right);
    drawings.push_back(fd);

    // For this kind of door line the front view is the whole result.
    if (dynamic_cast<const doors::gandor_hanging_info*>(doors::get_doors_info(&s))) {
        return drawings;
    }

    // Top view, on the same page at the same scale.
    auto* top = new order_drawing();
    drawing_ptr td(top);
    // The view reaches from the side panels' backs to 200 mm before the
    // system, and on to 100 mm below the profile sections drawn under it.
    const int profiles_end = draw_door_profiles(td, s, e.left, e.back + 4000);
    // With the profile images switched off profiles_end is still e.back + 4000, so the area is
    // never less than e.back + 5000.
    const int area = std::max(depth + e.front + e.back + 2000, profiles_end + 1000);
    camera tc;
    // Across the depth the view runs from z = -e.back to area - e.back, and the camera stands over
    // its middle. An area of 5200 with back 200 covers -200 to 5000, middle 2400.
    tc.set_position(
        s.local_to_world(vector3<double>((w - e.left + e.right) / 2, view_h + 1000, (area - 2 * e.back) / 2)));
    tc.set_direction(vector3<double>(0.0, -1.0, 0.0));
    // The front camera's viewing direction becomes "up", so the system's back lies at the top of
    // the page however the system is turned in the room.
    tc.set_updir(fc.get_direction());
    td->set_camera(tc);
    td->set_title(title + ": " + tr("GT_TOPVIEW"));
    td->set_margins(printer::boundaries(150, 100, 80, 50));
    std::vector<primitives::basic_object*> top_prims = get_all_primitives(&s, 22);
    for (object* o : sides) {
        append_all_primitives(top_prims, o, 102);
    }
    td->set_size(vector3<double>(w + e.left + e.right, area, view_h));
    // From here source y counts downwards from the back edge of the view. draw_measure asks for
    // this setting, so it has to be set before the depth measures below.
    td->set_src_y_up(false);
    add_remark_primitives(*top, top_prims, &s, tc);
    td->set_primitives(std::move(top_prims));
    draw_drawing_border(td, true, true, true, false);
    // Together with the two flags below this keeps the top view under the front view at the same
    // scale, so widths line up between the two.
    td->set_fixed_scale(true);
    td->set_starts_new_page(false);
    td->set_starts_new_scale(false);
    // Source x counts from the left edge of the view, hence the added e.left. For a door in line
    // with the system at x = 10000, 9000 wide, with left 200 the width stands at 14700.
    for (const doors::door* d : get_system_doors(s)) {
        const vector3<int> at =
            transform_coords(vector3<int>(d->get_width() / 2 + e.left, 0, d->get_depth() / 2), d, &s);
        add_text_label(td, source(at.x, 0), page(0, -30), millimetre_text(d->get_width()), printer::ta_center,
                       printer::tl_bottom);
    }
    if (e.left > 0) {
        add_text_label(td, source(e.left / 2, 0), page(0, -30), millimetre_text(e.left), printer::ta_center,
                       printer::tl_bottom);
    }
    if (e.right > 0) {
        // The middle of the right extension: w = 20000, left 200 and right 600 give 20500.
        add_text_label(td, source(w + e.left + e.right / 2, 0), page(0, -30), millimetre_text(e.right),
                       printer::ta_center, printer::tl_bottom);
    }
    if (e.left_depth > 0) {
        // The panel's depth is measured from its own back edge, which lies e.back - e.left_z below
        // the top of the view.
        draw_measure(td, 0, e.left_depth, e.back - e.left_z, 0, 50);
    }
    if (e.right_depth > 0) {
        draw_measure(td, 1, e.right_depth, e.back - e.right_z, w + e.left + e.right, 50);
    }
    drawings.push_back(td);
    return drawings;
}

} // namespace zel::drawings
