// The Caravo angled grip: its section, the pieces that follow the hidden
// segments of its door, and its placing on a Caravo door.
#include "catalogue/doors/styles/caravo/caravo_grip.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/visitor.h"

#include <cmath>
#include <numbers>

namespace doors_caravo_grip {

// A piece: the section's polygon, brush and pen swept from y to y + length.
std::unique_ptr<primitives::path_extrusion> make_piece(const primitives::path_extrusion& section, double y,
                                                       double length)
{
    // Copying the section brings its polygon, brush and pen along, and whatever path it holds at
    // that moment. That path is emptied so that only the piece's own vertices remain.
    auto piece = std::make_unique<primitives::path_extrusion>(section);
    piece->set_position(vector3<double>(0, y, 0));
    piece->clear_path();
    for (const double at : {0.0, length, length + 1}) {
        piece->add_path_vertex(vector3<double>(0, at, 0));
    }
    return piece;
}

} // namespace doors_caravo_grip

namespace zel::doors::caravo {

using namespace doors_caravo_grip;

caravo_angled_grip::caravo_angled_grip(translation_repository* repository) : base_grip(repository)
{
    set_size(vector3<int>(280, 1000, 325));
    set_default_color("DEFAULT_PROFILE_COLOR");
    zel::apply_color_to_primitive(&m_section, get_color(), true);
}

caravo_angled_grip::caravo_angled_grip(const caravo_angled_grip& other)
    : base_grip(other), m_section(other.m_section)
{
    // The pieces are held by unique_ptr, so each is duplicated here; the copy then owns its
    // geometry and outlives the original.
    for (const auto& piece : other.m_pieces) {
        m_pieces.push_back(std::make_unique<primitives::path_extrusion>(*piece));
    }
}

bool caravo_angled_grip::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("PROF_ALU", color);
}

void caravo_angled_grip::on_set_color(const refcount_ptr<object_color>& old_color,
                                      const refcount_ptr<object_color>& new_color)
{
    base_grip::on_set_color(old_color, new_color);
    zel::apply_color_to_primitive(&m_section, new_color, true);
}

object* caravo_angled_grip::do_clone() const
{
    return new caravo_angled_grip(*this);
}

void caravo_angled_grip::do_publish(unsigned flags)
{
    // Raw pointers are passed on while m_pieces keeps ownership, which is why a rebuild that
    // empties m_pieces must also request a new publication.
    for (const auto& piece : m_pieces) {
        add_primitive(piece.get(), 2, flags);
    }
}

// Builds the outline first, because each piece copies m_section as it stands. Without a Caravo
// door as parent, or without a segmented front filling, the section is still built but no piece
// is.
void caravo_angled_grip::recalc_primitives()
{
    const vector3<int> size = get_size();
    const double W = size.x, H = size.y, D = size.z;
    const double s = std::sin(33.5 * std::numbers::pi / 180.0);
    // The slant drops by s per unit of width, and A is its depth at the far edge. B continues a
    // parallel line from x = W - 40 back to the leg at x = 85, a run of W - 125. For 280 x 325, s
    // is about 0.552, A about 170.5 and B about 256.0.
    const double A = D - W * s;
    const double B = A + s * (W - 125);

    m_section.clear_path();
    m_section.clear_polygon();
    const bool left = is_on_left_half();
    const bool front = is_on_front();
    for (vector3<double> p : {vector3<double>(0, 0, D), vector3<double>(W, 0, A), vector3<double>(W - 40, 0, A),
                              vector3<double>(85, 0, B), vector3<double>(85, 0, 0), vector3<double>(0, 0, 0),
                              vector3<double>(0, 0, D - 117), vector3<double>(-32, 0, D - 117),
                              vector3<double>(-32, 0, D - 32), vector3<double>(0, 0, D - 32)}) {
        if (!left) {
            p.x = W - p.x;
        }
        if (!front) {
            p.z = D - p.z;
        }
        m_section.add_polygon_vertex(p);
    }
    // One mirroring turns the outline's orientation; keep it.
    if (left != front) {
        m_section.reverse_polygon_vertices();
    }

    m_pieces.clear();
    auto* d = dynamic_cast<caravo_door*>(get_parent());
    segmented_filling* f = d ? get_front_segmented_filling(d) : nullptr;
    // This case does not look at hidden flags: one piece runs the full height.
    if (f && f->is_vertically_segmented()) {
        m_pieces.push_back(make_piece(m_section, 0, H));
    } else if (f) {
        for (unsigned i = 0; i < f->get_segment_count(); ++i) {
            auto* seg = dynamic_cast<caravo_segment*>(f->get_segment(i));
            if (!seg) {
                continue;
            }
            if (front && !seg->is_hidden()) {
                continue;
            }
            // A back grip is decided by the segment behind the front one. A missing facing segment
            // counts as open, so a piece is built there too.
            const caravo_segment* facing = seg->get_facing_segment();
            if (!front && facing && !facing->is_hidden()) {
                continue;
            }
            // Without a divider on a side, the piece runs to that end of the grip. Otherwise it
            // starts at the top edge of the divider below and stops at the bottom edge of the one
            // above, both converted to the grip's frame. With the grip at y = 100, H = 2000 and a
            // 145 high divider at y = 1000 in the door, the fields are 0 to 900 and 1045 to 2000.
            double lo = 0, hi = H;
            if (const div_profile* below = f->get_adjacent_div_profile(seg, 3)) {
                lo = transform_coords(vector3<double>(0, below->get_height(), 0), below, this).y;
            }
            if (const div_profile* above = f->get_adjacent_div_profile(seg, 2)) {
                hi = transform_coords(vector3<double>(0, 0, 0), above, this).y;
            }
            m_pieces.push_back(make_piece(m_section, lo, hi - lo));
        }
    }
    for (const double at : {0.0, H, H + 1}) {
        m_section.add_path_vertex(vector3<double>(0, at, 0));
    }
    // The published pieces are gone: publish the new ones.
    set_need_prim_update();
}

bool caravo_angled_grip::accept(visitor& v, bool go_up)
{
    return visit_as<caravo_angled_grip>(*this, v) || (go_up && base_grip::accept(v, go_up));
}

std::string caravo_angled_grip::class_id() const
{
    return qrv_caravo_angled_grip;
}

std::string caravo_angled_grip::get_display_name() const
{
    return name_with_side("ODN_CARAVO_ANGLED_GRIP");
}

void caravo_angled_grip::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    base_grip::on_set_size(old_size, new_size);
    recalc_primitives();
}

bool caravo_angled_grip::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* d = dynamic_cast<caravo_door*>(reference);
    if (!d) {
        return false;
    }
    const int W = d->get_width(), D = d->get_depth();
    const int w = side_profile_width(*d, false);
    // A pointer exactly on the middle counts as right, and one at D / 2 as front.
    const bool right = position.x >= W / 2;
    // The tool copies only position and size from its place box to the grip
    // it clones: the grip takes the rotation too (D-1105).
    placed->set_rotation(0.0);
    if (placed != this) {
        set_rotation(0.0);
    }
    const bool back = position.z < D / 2;
    set_on_front(!back);
    position.z = back ? 0 : D - get_depth();
    // Both sides keep the side profile's width w free: with W = 9000, w = 300 and a 280 wide grip,
    // x is 300 or 8420.
    position.x = right ? W - get_width() - w : w;
    const base_bottom_profile* bottom = d->get_bottom_profile();
    position.y = bottom ? bottom->get_height() : 0;
    // The position and side are already changed when this answers false.
    return d->is_angled_grip_allowed(right ? 1 : 0, back ? 1 : 0);
}

bool caravo_angled_grip::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    if (const auto* d = dynamic_cast<const caravo_door*>(reference)) {
        // The height depends on the y that placing has set, so the position must be adapted first.
        // With a door height of 20000, a top offset of 500 and y = 450, the grip becomes 19050
        // high.
        const int y = (placed ? placed->get_position() : get_position()).y;
        size.y = d->get_height() - d->get_filling_top_cut_offset() - y;
    }
    return true;
}

} // namespace zel::doors::caravo
