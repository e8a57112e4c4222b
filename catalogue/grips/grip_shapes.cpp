// The grip models' shapes: the primitives each kind of grip is built of, and
// the rules by which they turn and move with the grip's orientation and its
// place on the front. Lengths in tenths of a millimetre, angles in degrees;
// halves of integers are truncated toward zero.
#include "catalogue/grips/grip_models.h"

#include "graphics/primitives/arrow.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/custom.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/path_extrusion.h"
#include "catalogue/base/custom_mesh_faces.h"
#include "modelbase/objects/sized_object.h"

#include <cmath>
#include <numbers>
#include <string>

namespace zel {

namespace {

using vec = vector3<double>;

// These values go to add_primitive as the part's category; a part given 0 instead is built but not
// shown.
constexpr unsigned grip_shown = 2;          // every view
constexpr unsigned grip_lines_only = 4;     // the push-to-open fitting's marks
constexpr unsigned grip_plate_shown = 0x10002; // every view, also picked
// The plate is a fixed 250 by 250 by 100 whatever the grip's size, so on a smaller grip it stands
// out on both sides.
constexpr int grip_plate_side = 250;
constexpr int grip_plate_depth = 100;

graphics::brush grip_grey_brush()
{
    return graphics::brush(graphics::color(grip_grey_level, grip_grey_level, grip_grey_level));
}

// Every builder goes through here, so each part starts grip grey and a caller wanting another
// brush sets it afterwards. The order of the calls fixes the part's index, and turn_grip_parts
// addresses parts by index: the body has to be added first.
template <class P> P& grip_add_part(std::vector<grip_part>& parts, unsigned category, bool recoloured)
{
    auto primitive = std::make_unique<P>();
    // The reference is taken before the pointer is moved into the vector. It stays valid when
    // later parts make the vector grow, because the primitive lives on the heap and only its owner
    // moves.
    P& added = *primitive;
    added.set_brush(grip_grey_brush());
    parts.push_back(grip_part{std::move(primitive), category, recoloured});
    return added;
}

// Section and path are both given in the primitive's own coordinates and in drawing order. The
// part is not placed here; a builder that needs an offset sets the position on the returned
// reference.
primitives::path_extrusion& grip_add_extrusion(std::vector<grip_part>& parts, const std::vector<vec>& section,
                                               const std::vector<vec>& path, bool recoloured = true)
{
    auto& extrusion = grip_add_part<primitives::path_extrusion>(parts, grip_shown, recoloured);
    for (const vec& point : section) {
        extrusion.add_polygon_vertex(point);
    }
    for (const vec& point : path) {
        extrusion.add_path_vertex(point);
    }
    return extrusion;
}

// A cylinder standing out of the front (turned 90 about x) at the position.
primitives::cylinder& grip_add_cylinder(std::vector<grip_part>& parts, double height, double radius,
                                        const vec& position, unsigned divisions = 6, bool recoloured = true)
{
    auto& cylinder = grip_add_part<primitives::cylinder>(parts, grip_shown, recoloured);
    cylinder.set_height(height);
    cylinder.set_radius(radius);
    cylinder.set_number_of_divisions(divisions);
    cylinder.set_orientation(vec(1, 0, 0), 90.0);
    cylinder.set_position(position);
    return cylinder;
}

// The position is the box's lowest corner, not its centre, which is why callers centre with half
// the difference of the lengths.
primitives::box& grip_add_box(std::vector<grip_part>& parts, const vec& size, const vec& position,
                              unsigned category, bool recoloured)
{
    auto& box = grip_add_part<primitives::box>(parts, category, recoloured);
    box.set_size(size);
    box.set_position(position);
    return box;
}

// The plate under a knob or Hollin grip of that size.
vec grip_plate_position(int width, int height)
{
    // The numerators are integers, so the half is truncated before it becomes a double. A width of
    // 100 gives (100 - 250) / 2 = -75 and the plate spans -75 to 175; a width of 105 gives -72,
    // not -72.5.
    return vec((width - grip_plate_side) / 2, (height - grip_plate_side) / 2, 0);
}

// The plate keeps its grey when the grip's colour changes, since it is added as not recoloured.
void grip_add_plate(std::vector<grip_part>& parts, const vector3<int>& size, unsigned category)
{
    grip_add_box(parts, vec(grip_plate_side, grip_plate_side, grip_plate_depth),
                 grip_plate_position(size.x, size.y), category, false);
}

// A registered mesh; with grey styles every named style takes the grip grey
// brush and a black pen. An id no mesh is filed under leaves it empty.
primitives::custom& grip_add_mesh(std::vector<grip_part>& parts, const char* mesh_id, bool grey_styles,
                                  unsigned category)
{
    auto& mesh = grip_add_part<primitives::custom>(parts, category, true);
    mesh.set_mesh_id(mesh_id);
    if (grey_styles) {
        // The names are copied out first so that set_style does not alter the style list while it
        // is being walked.
        std::vector<std::string> names;
        for (const graphics::style& style : mesh.get_styles()) {
            names.push_back(style.name);
        }
        for (const std::string& name : names) {
            mesh.set_style(name, grip_grey_brush(), graphics::pen(graphics::color(0, 0, 0)));
        }
    }
    // A std::string makes the comparisons below go by content; comparing the const char* values
    // would compare addresses. The id must therefore not be null, and a row without a mesh uses
    // "".
    const std::string id = mesh_id;
    if (id == "MODEL_GRIP_3157") {
        mesh.set_smoothing_threshold_angle(40);
        mesh.set_visible_edge_threshold_angle(40);
    } else if (id == "MODEL_GRIP_3158" || id == "MODEL_GRIP_3159") {
        mesh.set_smoothing_threshold_angle(80);
        mesh.set_visible_edge_threshold_angle(50);
    } else if (id == "MODEL_GRIP_D_WOOD") {
        mesh.set_texture_rotated(true);
    }
    return mesh;
}

// A D-handle: a square section of the handle's height along a leg out to the
// depth, the bar along the width and the second leg back.
void grip_build_d_handle(std::vector<grip_part>& parts, double w, double h, double d)
{
    // The section lies in the xy plane because the path starts along z, and its side is h, so the
    // handle's thickness follows the grip's height. The legs stand at x = 0 and x = w.
    grip_add_extrusion(parts, {vec(0, 0, 0), vec(h, 0, 0), vec(h, h, 0), vec(0, h, 0)},
                       {vec(0, 0, 0), vec(0, 0, d), vec(w, 0, d), vec(w, 0, 0), vec(w, -1, 0)});
}

// The section of the square handles in the plane x = 0, as (0, y, z).
std::vector<vec> grip_square_section()
{
    std::vector<vec> section{vec(0, 520, 0), vec(0, 27, 200)};
    // Seven points round the outer lip on an arc of radius 20 about y = 20, z = 180. Angle 90
    // gives (0, 20, 200), angle 0 gives (0, 0, 180) and angle -90 gives (0, 20, 160), from where
    // the section runs back to the front at y = 450.
    for (int angle = 90; angle >= -90; angle -= 30) {
        const double a = angle * std::numbers::pi / 180.0;
        section.emplace_back(0, 20 - 20 * std::cos(a), 180 + 20 * std::sin(a));
    }
    section.emplace_back(0, 450, 0);
    return section;
}

// The strap's path is written downward from y = 0 and the finished strap is then lifted by h, so
// its upper end meets the grip's top edge. It runs down along the front, round a loop of radius
// 100 and back up at z = 70, as a band w wide and 35 thick.
void grip_build_leather(std::vector<grip_part>& parts, double w, double h)
{
    std::vector<vec> path{vec(0, 0, 0)};
    for (int i = 0; i <= 6; ++i) {
        // The end angle is 1.1 pi, or 198 degrees, in six steps of 33. Step 0 gives y = -(h -
        // 100), z = 0, where the straight part ends; step 6 gives y = -(h - 100) + 30.9, z =
        // 195.1, already turning back toward the front.
        const double a = i * 3.455751918948773 / 6;
        path.emplace_back(0, -100 * std::sin(a) - (h - 100), 100 - 100 * std::cos(a));
    }
    path.insert(path.end(), {vec(0, -200, 70), vec(0, 0, 70), vec(0, 1, 70)});
    auto& strap = grip_add_extrusion(parts, {vec(0, 0, 0), vec(w, 0, 0), vec(w, 0, 35), vec(0, 0, 35)}, path);
    strap.set_position(vec(0, h, 0));
    std::vector<vec> stud_section;
    // The stud's outline is a regular polygon of 12 corners with radius 80. It is drawn about the
    // origin, so the position set below is the stud's centre.
    for (int k = 0; k < 12; ++k) {
        const double a = 30.0 * k * std::numbers::pi / 180.0;
        stud_section.emplace_back(80 * std::cos(a), 80 * std::sin(a), 0);
    }
    auto& stud = grip_add_extrusion(parts, stud_section, {vec(0, 0, 0), vec(0, 0, 90), vec(0, 0, 91)}, false);
    // The cast makes this an integer half like the others in this file: a width of 335 puts the
    // stud at 167.
    stud.set_position(vec(static_cast<int>(w) / 2, h - 120, 0));
}

// The head is an octagon drawn about its own centre and set 60 below the full depth; the stem
// fills the space from the front up to it. Width and height must exceed 80, or the chamfers of 40
// at opposite corners would cross. Only the head takes the grip's colour.
void grip_build_soft(std::vector<grip_part>& parts, int w, int h, int d)
{
    // Both halves are taken in integers before the conversion, so the head of a grip 335 wide runs
    // from -167 to 167 and is 334 wide.
    const double x = w / 2, y = h / 2;
    auto& head = grip_add_extrusion(parts,
                                    {vec(-x, -y + 40, 0), vec(-x + 40, -y, 0), vec(x - 40, -y, 0),
                                     vec(x, -y + 40, 0), vec(x, y - 40, 0), vec(x - 40, y, 0),
                                     vec(-x + 40, y, 0), vec(-x, y - 40, 0)},
                                    {vec(0, 0, 0), vec(0, 0, 60), vec(0, 0, 61)});
    head.set_position(vec(w / 2, h / 2, d - 60));
    grip_add_cylinder(parts, d - 60, 40, vec(w / 2, h / 2, 0), 6, false);
}

// The profile is a U open downward: full width in the upper half, and two ends 100 wide reaching
// down to y = 0. It lies in front of the two legs, which end at d - 60 where it begins.
// grip_turn_asmira relies on the order profile, left leg, right leg.
void grip_build_asmira(std::vector<grip_part>& parts, int w, int h, int d)
{
    auto& profile = grip_add_extrusion(parts,
                                       {vec(0, 0, 0), vec(100, 0, 0), vec(100, h / 2, 0), vec(w - 100, h / 2, 0),
                                        vec(w - 100, 0, 0), vec(w, 0, 0), vec(w, h, 0), vec(0, h, 0)},
                                       {vec(0, 0, 0), vec(0, 0, 60), vec(0, 0, 61)});
    profile.set_position(vec(0, 0, d - 60));
    grip_add_box(parts, vec(100, h, d - 60), vec(0, 0, 0), grip_shown, true);
    grip_add_box(parts, vec(100, h, d - 60), vec(w - 100, 0, 0), grip_shown, true);
}

// Two rings of eight vertices (the second mirrored across the height), the
// band between them and a cap over each.
void grip_build_dumarel(std::vector<grip_part>& parts, double w, double h, double d)
{
    auto& mesh = grip_add_part<primitives::custom>(parts, grip_shown, true);
    // The mesh must start empty, because the face calls below name vertices by index from 0.
    mesh.clear();
    graphics::custom_mesh& own = mesh.edit_own_mesh();
    own.m_vertices.clear();
    own.m_faces.clear();
    // At full depth the two rings are 26 apart, since h - 2t = 26. The factor in u keeps the inner
    // points on the same slope as the outer ones, so each ring is flat: h = 226 and d = 200 give t
    // = 100 and u = 100 / 200 * 160 = 80. The depth must not be zero, and the width must exceed
    // 800 for the inner points to keep their order.
    const double t = (h - 26) * 0.5;
    const double u = t / d * (d - 40);
    const std::vector<vec> ring{vec(0, 0, 0),       vec(0, t, d),           vec(w, t, d),
                                vec(w, 0, 0),       vec(w - 400, 0, 0),     vec(w - 400, u, d - 40),
                                vec(400, u, d - 40), vec(400, 0, 0)};
    own.m_vertices = ring;
    for (const vec& v : ring) {
        own.m_vertices.emplace_back(v.x, h - v.y, v.z);
    }
    // Vertices 0 to 7 are the first ring and 8 to 15 its mirror image, with equal offsets facing
    // each other. The two caps look in opposite directions and so take opposite flags.
    add_side_faces(mesh, 0, 8, 8, false);
    add_cap_faces(mesh, 0, 8, true);
    add_cap_faces(mesh, 8, 8, false);
}

// The hump has fixed measures and only the straight end follows w, which must exceed 2160 for the
// path not to run back on itself.
void grip_build_krellin_handle(std::vector<grip_part>& parts, int w)
{
    std::vector<vec> path{vec(0, 0, 0), vec(240, 0, 0)};
    for (int i = 1; i <= 12; ++i) {
        // One full sine wave in steps of 30 degrees, from its lowest point to the next. Step 1
        // (-60 degrees) gives x = 400, z = 16; step 6 (90 degrees) gives the crest at x = 1200, z
        // = 250; step 12 (270 degrees) is back at z = 0 with x = 2160.
        const double a = (-90.0 + 30.0 * i) * std::numbers::pi / 180.0;
        path.emplace_back(240 + 160 * i, 0, static_cast<int>(125 * std::sin(a) + 125));
    }
    path.insert(path.end(), {vec(w, 0, 0), vec(w + 1, 0, 0)});
    grip_add_extrusion(parts,
                       {vec(0, 10, 0), vec(0, 70, 0), vec(0, 80, 10), vec(0, 80, 70), vec(0, 70, 80),
                        vec(0, 10, 80), vec(0, 0, 70), vec(0, 0, 10)},
                       path);
}

// The rim is part 0 and the plate part 1. Both are built at z = 0; the turning rule later lifts
// the rim by the plate's thickness of 10.
void grip_build_inlaying(std::vector<grip_part>& parts, double w, double h)
{
    auto& rim = grip_add_extrusion(parts, {vec(0, 0, 0), vec(120, 0, 0), vec(120, 0, 20), vec(0, 0, 20)},
                                   {vec(0, 0, 0), vec(0, h, 0), vec(w, h, 0), vec(w, 0, 0)});
    // The path lists four corners; closing it adds the fourth side, from (w, 0, 0) back to the
    // start.
    rim.set_closed(true);
    grip_add_box(parts, vec(w, h, 10), vec(0, 0, 0), grip_shown, true);
}

void grip_build_arch(std::vector<grip_part>& parts, double w, double h)
{
    // The outline as (x, z): first the side facing the front from left to right, then the outer
    // side back again. The feet touch the front at 100 to 220 and w - 220 to w - 100, and in the
    // middle the bar lies between 230 and 300. The points stay in order only for a width above
    // 1480.
    const double xz[][2] = {{0, 100},       {50, 20},        {100, 0},        {220, 0},       {490, 160},
                            {740, 230},     {w - 740, 230},  {w - 490, 160},  {w - 220, 0},   {w - 100, 0},
                            {w - 50, 20},   {w, 100},        {w, 140},        {w - 40, 200},  {w - 80, 240},
                            {w - 330, 280}, {w - 580, 300},  {580, 300},      {330, 280},     {80, 240},
                            {40, 200},      {0, 140}};
    std::vector<vec> section;
    for (const auto& point : xz) {
        section.emplace_back(point[0], 0, point[1]);
    }
    grip_add_extrusion(parts, section, {vec(0, 0, 0), vec(0, h, 0), vec(0, h + 1, 0)});
}

// A length of a mesh's bounding box as a whole number: truncated, past the
// rounding noise of the import.
int grip_whole_length(double length)
{
    // A box length of 319.9995 becomes 320.0005 and so 320, where a plain cast would give 319 and
    // shift the centring.
    return static_cast<int>(length + (length < 0 ? -1e-3 : 1e-3));
}

// The turn is about the primitive's own origin, so it swings the shape out of the grip's rectangle
// and the position has to bring it back. A quarter turn of 90 moves (x, y) to (-y, x), which needs
// a shift by the grip's width; 270 needs one by its height, and 180 needs both.
void grip_set_turn(primitives::basic_object& primitive, double angle, const vec& position)
{
    primitive.set_orientation(vec(0, 0, 1), angle);
    primitive.set_position(position);
}

// Null when the grip has no parent or the parent has no size; callers test for it before using a
// rule that compares with the front.
const sized_object* grip_sized_parent(const interior_grip& grip)
{
    return dynamic_cast<const sized_object*>(grip.get_parent());
}

// Rule 1 for a vertical grip: turned toward the side it is nearer.
std::pair<double, vec> grip_vertical_turn(const interior_grip& grip, const sized_object& parent)
{
    // This is the current size, with width and height as they are for the vertical grip. On a
    // front 4000 wide, a grip 100 wide at x = 50 has its middle at 100 < 2000 and turns 90; a
    // middle at exactly 2000 counts as the right side and turns 270.
    const vector3<int> size = grip.get_size();
    if (size.x / 2 + grip.get_position().x < parent.get_width() / 2) {
        return {90.0, vec(size.x, 0, 0)};
    }
    return {270.0, vec(0, size.y, 0)};
}

// Rule 2 for a horizontal grip: unturned in the upper half, turned 180 in
// the lower half and exactly at mid-height.
bool grip_in_upper_half(const interior_grip& grip, const sized_object& parent)
{
    // The y axis points upward. On a front 7200 high, a grip 100 high at y = 3550 has its middle
    // at 3600, and 3600 < 3600 fails, so it counts as the lower half.
    return parent.get_height() / 2 < grip.get_size().y / 2 + grip.get_position().y;
}

std::pair<double, vec> grip_d_handle_turn(const interior_grip& grip, const sized_object& parent)
{
    if (grip.get_handle_orientation() == 1) {
        return grip_vertical_turn(grip, parent);
    }
    if (grip_in_upper_half(grip, parent)) {
        return {0.0, vec(0, 0, 0)};
    }
    return {180.0, vec(grip.get_size().x, grip.get_size().y, 0)};
}

std::pair<double, vec> grip_recessed_turn(const interior_grip& grip, const sized_object& parent)
{
    if (grip.get_handle_orientation() == 1) {
        return grip_vertical_turn(grip, parent);
    }
    const vec turned(grip.get_size().x, grip.get_size().y, 0);
    // The downward flag is tested first and wins over both the upper half and the upright flag. A
    // vertical grip has returned by now, so the flags have no effect on it.
    if (grip.is_force_downward()) {
        return {180.0, turned};
    }
    if (grip_in_upper_half(grip, parent) || grip.is_force_upright()) {
        return {0.0, vec(0, 0, 0)};
    }
    return {180.0, turned};
}

// The centring of a shape whose bounding box differs from the size (w, h).
void grip_centre(grip_part& part, const interior_grip& grip, int w, int h)
{
    // Half of the excess goes to each side. A box of 340 by 100 on a size of 320 by 80 gives dx =
    // dy = 20 and the position (-10, -10). Vertical, with the grip now 80 wide, it is turned 90 at
    // (90, -10) and spans -10 to 90 across and -10 to 330 upward.
    const primitives::boundingbox box = part.primitive->get_boundingbox();
    const int dx = grip_whole_length(box.get_width()) - w;
    const int dy = grip_whole_length(box.get_height()) - h;
    if (grip.get_handle_orientation() == 1) {
        grip_set_turn(*part.primitive, 90.0, vec(grip.get_width() + dy / 2, -dx / 2, 0));
    } else {
        grip_set_turn(*part.primitive, 0.0, vec(-dx / 2, -dy / 2, 0));
    }
}

// Every part after the first is taken to be a plate, and a model with one part passes through
// unchanged. The plate is square, so it needs a new place but no turn.
void grip_place_plates(std::vector<grip_part>& parts, const interior_grip& grip)
{
    for (std::size_t i = 1; i < parts.size(); ++i) {
        parts[i].primitive->set_position(grip_plate_position(grip.get_width(), grip.get_height()));
    }
}

void grip_turn_push_to_open(std::vector<grip_part>& parts, const interior_grip& grip)
{
    const int w = grip.get_width(), h = grip.get_height();
    // The casts are unchecked and depend on build_grip_parts adding the plate first and the arrow
    // second. Plate size and arrow length follow the grip even without a parent; only the
    // direction needs one.
    static_cast<primitives::box&>(*parts[0].primitive).set_size(vec(w, h, 10));
    auto& arrow = static_cast<primitives::arrow&>(*parts[1].primitive);
    arrow.set_length(w);
    arrow.set_head_size(300, 200);
    const sized_object* parent = grip_sized_parent(grip);
    if (!parent) {
        return;
    }
    const int x = grip.get_position().x;
    // Compares the free space on the right with that on the left. On a front 4000 wide, a grip 400
    // wide at x = 100 has 3500 > 100, so the arrow is turned to point left and starts at x = w to
    // stay over the plate. Equal gaps leave it pointing right.
    if (parent->get_width() - w - x > x) {
        arrow.set_orientation(vec(0, 1, 0), 180.0);
        arrow.set_position(vec(w, h / 2, 15));
    } else {
        arrow.set_orientation(vec(0, 1, 0), 0.0);
        arrow.set_position(vec(0, h / 2, 15));
    }
}

void grip_turn_asmira(std::vector<grip_part>& parts, const interior_grip& grip, const sized_object& parent)
{
    const int w = grip.get_width(), h = grip.get_height(), d = grip.get_depth();
    // The closed side of the U is kept toward the nearer side edge, which takes 90 or 270. The
    // legs are plain boxes that look the same either way, so one turn of 90 serves both sides. The
    // profile's z of d - 60 is repeated each time because setting the position replaces the old
    // one.
    if (grip.get_handle_orientation() == 1) {
        if (w / 2 + grip.get_position().x < parent.get_width() / 2) {
            grip_set_turn(*parts[0].primitive, 90.0, vec(w, 0, d - 60));
        } else {
            grip_set_turn(*parts[0].primitive, 270.0, vec(0, h, d - 60));
        }
        grip_set_turn(*parts[1].primitive, 90.0, vec(w, 0, 0));
        grip_set_turn(*parts[2].primitive, 90.0, vec(w, h - 100, 0));
        return;
    }
    grip_set_turn(*parts[0].primitive, 0.0, vec(0, 0, d - 60));
    grip_set_turn(*parts[1].primitive, 0.0, vec(0, 0, 0));
    grip_set_turn(*parts[2].primitive, 0.0, vec(w - 100, 0, 0));
}

} // namespace

// The sizes here are the default ones; later changes of orientation are handled by turn_grip_parts
// moving the same primitives. The order in which a case adds its parts is what that function and
// get_body depend on.
std::vector<grip_part> build_grip_parts(const grip_model_data& data, const vector3<int>& size)
{
    std::vector<grip_part> parts;
    const int w = size.x, h = size.y, d = size.z;
    switch (data.shape) {
    case grip_shape::nothing:
        break;
    case grip_shape::recessed:
        grip_add_mesh(parts, data.mesh_id, false, grip_shown).set_name("grip");
        break;
    case grip_shape::knob:
        // With radius 50 about (50, 50) the knob fills the square from 0 to 100, independent of
        // the size passed in.
        grip_add_cylinder(parts, 200, 50, vec(50, 50, 0));
        grip_add_plate(parts, size, grip_plate_shown);
        break;
    case grip_shape::d_handle:
        grip_build_d_handle(parts, w, h, d);
        break;
    case grip_shape::d_handle_long:
        grip_build_d_handle(parts, w, h, d);
        grip_add_box(parts, vec(120, 120, d - 120), vec((w - 120) / 2, 0, 0), grip_shown, true);
        break;
    case grip_shape::push_to_open:
        grip_add_box(parts, vec(w, h, 10), vec(0, 0, 0), grip_lines_only, false)
            .set_brush(graphics::brush(graphics::color(255, 255, 255)));
        // The arrow gets its length, head and place only in grip_turn_push_to_open.
        grip_add_part<primitives::arrow>(parts, grip_lines_only, false);
        break;
    case grip_shape::hollin:
        grip_add_mesh(parts, data.mesh_id, true, grip_shown);
        grip_add_plate(parts, size, grip_plate_shown);
        break;
    case grip_shape::square_profile:
        grip_add_extrusion(parts, grip_square_section(), {vec(0, 0, 0), vec(w, 0, 0), vec(w + 1, 0, 0)});
        break;
    case grip_shape::box:
        grip_add_box(parts, vec(size), vec(0, 0, 0), grip_shown, true);
        break;
    case grip_shape::leather:
        grip_build_leather(parts, w, h);
        break;
    case grip_shape::soft:
        grip_build_soft(parts, w, h, d);
        break;
    case grip_shape::mesh:
        grip_add_mesh(parts, data.mesh_id, false, grip_shown);
        break;
    case grip_shape::mesh_grey:
        grip_add_mesh(parts, data.mesh_id, true, grip_shown);
        break;
    case grip_shape::pull:
        grip_add_cylinder(parts, d, w / 2, vec(w / 2, h / 2, 0));
        break;
    case grip_shape::asmira:
        grip_build_asmira(parts, w, h, d);
        break;
    case grip_shape::dumarel:
        grip_build_dumarel(parts, w, h, d);
        break;
    case grip_shape::halvo_deluxe:
        // Category 0 keeps both parts out of the display, yet they exist, so get_body has a
        // primitive to return and the turning rule has its parts.
        grip_add_mesh(parts, data.mesh_id, true, 0);
        grip_add_plate(parts, size, 0);
        break;
    case grip_shape::hook_3160:
        // The hook's lip reaches down to y = -50, below the grip's own lower edge.
        grip_add_extrusion(parts,
                           {vec(0, 0, 0), vec(0, 60, 0), vec(0, 60, 200), vec(0, -50, 200), vec(0, -50, 180),
                            vec(0, 0, 130)},
                           {vec(0, 0, 0), vec(w, 0, 0), vec(w + 1, 0, 0)});
        break;
    case grip_shape::inlaying_3187:
        grip_build_inlaying(parts, w, h);
        break;
    case grip_shape::arch_3188:
        grip_build_arch(parts, w, h);
        break;
    case grip_shape::krellin_handle:
        grip_build_krellin_handle(parts, w);
        break;
    case grip_shape::knob_wood:
        // The stem ends at 215, where the head of 65 begins, which makes 280 in all.
        grip_add_cylinder(parts, 215, 90, vec(w / 2, h / 2, 0), 15);
        grip_add_cylinder(parts, 65, 165, vec(w / 2, h / 2, 215), 15);
        break;
    }
    return parts;
}

void turn_grip_parts(std::vector<grip_part>& parts, const grip_model_data& data, const interior_grip& grip)
{
    // The rules below use parts[0] without a check, so a model of no primitives has to leave here.
    if (parts.empty()) {
        return;
    }
    const sized_object* parent = grip_sized_parent(grip);
    const bool vertical = grip.get_handle_orientation() == 1;
    const int w = grip.get_width(), h = grip.get_height();
    switch (data.turn) {
    case grip_turn::none:
        return;
    case grip_turn::d_handle:
    case grip_turn::recessed:
    case grip_turn::d_handle_long:
    case grip_turn::inlaying: {
        // Without a sized parent there is no side or half to compare with, and the parts keep
        // their last turn.
        if (!parent) {
            return;
        }
        const auto [angle, position] = data.turn == grip_turn::recessed ? grip_recessed_turn(grip, *parent)
                                                                          : grip_d_handle_turn(grip, *parent);
        grip_set_turn(*parts[0].primitive, angle, position);
        if (data.turn == grip_turn::d_handle_long) {
            // The support has a square base of 120 by 120, so it is only moved: along the height
            // for a vertical grip, else along the width. A width of 3200 puts it at 1540.
            parts[1].primitive->set_position(vertical ? vec(0, (h - 120) / 2, 0) : vec((w - 120) / 2, 0, 0));
        } else if (data.turn == grip_turn::inlaying) {
            grip_set_turn(*parts[1].primitive, angle, position);
            // Replaces the rim's placing from above with the same turn raised by 10, so that it
            // rests on the plate.
            grip_set_turn(*parts[0].primitive, angle, position + vec(0, 0, 10));
        }
        return;
    }
    case grip_turn::square:
        // The horizontal case does not look at the parent, so it also works for a grip that is not
        // on a front; the vertical one needs the side.
        if (!vertical) {
            grip_set_turn(*parts[0].primitive, 0.0, vec(0, 0, 0));
        } else if (parent) {
            const auto [angle, position] = grip_vertical_turn(grip, *parent);
            grip_set_turn(*parts[0].primitive, angle, position);
        }
        return;
    case grip_turn::push_to_open:
        grip_turn_push_to_open(parts, grip);
        return;
    case grip_turn::centre_model:
        grip_centre(parts[0], grip, grip.get_model_width(), grip.get_model_height());
        grip_place_plates(parts, grip);
        return;
    case grip_turn::centre_current:
        grip_centre(parts[0], grip, w, h);
        grip_place_plates(parts, grip);
        return;
    case grip_turn::tap: {
        // e is what the mesh's height has beyond 180, and half of it goes to each side: a height
        // of 200 gives e = 20 and y = -10. Along the width nothing is centred.
        const int e = grip_whole_length(parts[0].primitive->get_boundingbox().get_height()) - 180;
        if (vertical) {
            grip_set_turn(*parts[0].primitive, 90.0, vec(w + e / 2, 0, 0));
        } else {
            grip_set_turn(*parts[0].primitive, 0.0, vec(0, -e / 2, 0));
        }
        grip_place_plates(parts, grip);
        return;
    }
    case grip_turn::asmira:
        if (parent) {
            grip_turn_asmira(parts, grip, *parent);
        }
        return;
    case grip_turn::quarter_90:
        // The side of the front plays no part in the two quarter rules, so they need no parent.
        grip_set_turn(*parts[0].primitive, vertical ? 90.0 : 0.0, vertical ? vec(w, 0, 0) : vec(0, 0, 0));
        return;
    case grip_turn::quarter_270:
        grip_set_turn(*parts[0].primitive, vertical ? 270.0 : 0.0, vertical ? vec(0, h, 0) : vec(0, 0, 0));
        return;
    }
}

} // namespace zel
