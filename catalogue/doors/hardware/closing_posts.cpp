// The closing posts: their base with the shape along the frame's outline and
// the placing at a frame's end, and the Tarvel and Quellin kinds.
#include "catalogue/doors/hardware/closing_post.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors {

// ---- Base ----

closing_post::closing_post(translation_repository* repository) : quorvane_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
    m_extrusion.set_name("closing_post");
    set_resize_axes(vector3b(true, true, false));
}

// Replaces the whole cross-section, so a kind calls it once from its constructor. The base
// constructor can't supply the shape, since it doesn't know the kind's points.
void closing_post::set_cross_section(const std::vector<std::pair<int, int>>& points)
{
    m_extrusion.clear_polygon();
    for (const auto& [x, z] : points) {
        m_extrusion.add_polygon_vertex(vector3<double>(x, 0, z));
    }
    m_extrusion.clear_path();
    // A stub path one unit long, from y 1000 to 1001. It stays in place while the post has no
    // frame, because recalc_primitives returns early there before it touches the path.
    m_extrusion.add_path_vertex(vector3<double>(0, 1000, 0));
    m_extrusion.add_path_vertex(vector3<double>(0, 1001, 0));
    m_extrusion.set_capped(true);
}

int closing_post::get_side() const
{
    return m_side;
}

void closing_post::set_side(int side)
{
    // Acts only on a real change of side; mirroring again for the same side would flip the profile
    // back. Any value other than 1 counts as left.
    if ((side == 1) != (m_side == 1)) {
        m_extrusion.scale_polygon_vertices(vector3<double>(-1, 1, 1));
        // Mirroring in x turns the winding round; reversing the order restores it, so the faces
        // keep turning outward. The shift by the post's width then brings the mirrored points back
        // to positive x: Tarvel's 430 becomes -430 and lands at 20, its 0 at 450.
        m_extrusion.reverse_polygon_vertices();
        m_extrusion.set_position(vector3<double>(side == 1 ? get_post_width() : 0, 0, 0));
        set_need_prim_update();
    }
    m_side = side;
}

void closing_post::do_set_error_state(int)
{
    m_extrusion.set_pen(graphics::pen(graphics::color(255, 0, 0), 2));
    set_need_prim_update();
}

void closing_post::do_reset_error_state()
{
    // The normal pen is derived from the current brush, so a colour change made during the error
    // state is respected.
    m_extrusion.set_pen(get_normal_pen(m_extrusion.get_brush()));
    set_need_prim_update();
}

bool closing_post::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("PROFILE_COLORS", color);
}

void closing_post::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    zel::apply_color_to_primitive(&m_extrusion, new_color, false);
}

void closing_post::do_publish(unsigned flags)
{
    add_primitive(&m_extrusion, 34, flags);
    add_primitive(&m_extrusion, 10, flags);
    add_primitive(&m_outline, 18, flags);
}

void closing_post::recalc_primitives()
{
    // Only a direct frame parent counts; without one, both the path and the flat outline stay as
    // they were.
    auto* f = dynamic_cast<frame*>(get_parent());
    if (!f) {
        return;
    }
    // The side is not saved: the frame's ids tell a right post read back.
    if (f->get_closing_post(true) == this && m_side != 1) {
        // Must come before the outline is filled below, since set_side rewrites the polygon and
        // position copied there. If the frame names this post on neither side, the current side
        // stands.
        set_side(1);
    } else if (f->get_closing_post(false) == this && m_side != 0) {
        set_side(0);
    }
    m_extrusion.clear_path();
    m_outline.clear();
    for (unsigned i = 0; i < m_extrusion.polygon_size(); ++i) {
        m_outline.add_point(m_extrusion.get_polygon_vertex(i));
    }
    m_outline.set_position(m_extrusion.get_position());
    m_outline.set_brush(m_extrusion.get_brush());
    m_outline.set_backface_culling(false);

    const int W = f->get_width(), H = f->get_height();
    const slope& left = f->get_slope(0);
    const slope& right = f->get_slope(1);
    const std::vector<vector3<int>> outline = build_frame_outline(*f);
    auto add = [this](const vector3<int>& p, int dx) {
        m_extrusion.add_path_vertex(vector3<double>(p.x - dx, p.y, 0));
    };
    if (m_side != 1) {
        // The straight case needs a level top at the post's head. If the right slope spans the
        // full width, the top already falls from x 0, and the walk over the outline takes over.
        if (!left.is_sloped() && W > right.get_dx()) {
            for (const int y : {0, H, H + 1}) {
                m_extrusion.add_path_vertex(vector3<double>(0, y, 0));
            }
        } else {
            add(outline[0], 0);
            for (std::size_t i = 1; i < outline.size(); ++i) {
                add(outline[i], 0);
                // The first point that isn't higher than the one before is still added, then the
                // walk ends. With W 10000, H 25000 and a left slope of dx 3000, dy 5000 the points
                // are (0,0), (0,20000), (3000,25000), (10000,25000). Testing for lower only would
                // carry on down the right side.
                if (outline[i].y <= outline[i - 1].y) {
                    break;
                }
            }
        }
    } else if (!right.is_sloped() && W > left.get_dx()) {
        for (const int y : {0, H, H + 1}) {
            m_extrusion.add_path_vertex(vector3<double>(W, y, 0));
        }
    } else {
        add(outline.back(), W);
        // The decrement happens in the condition, so i runs from size - 2 down to 0 without the
        // unsigned index wrapping in the body, and outline[i + 1] is valid from the first pass.
        for (std::size_t i = outline.size() - 1; i-- > 0;) {
            add(outline[i], W);
            if (outline[i].y <= outline[i + 1].y) {
                break;
            }
        }
    }
    set_need_prim_update();
}

bool closing_post::accept(visitor& v, bool go_up)
{
    // The post's own type is offered first; the base types are tried only if the visitor doesn't
    // take it and go_up is set.
    return visit_as<closing_post>(*this, v) || (go_up && quorvane_object::accept(v, go_up));
}

bool closing_post::adapt_size(vector3<int>& size)
{
    size.x = get_post_width();
    size.z = get_post_depth();
    return true;
}

object* closing_post::place(const vector3<int>& position, const vector3<int>& size)
{
    if (auto* f = dynamic_cast<frame*>(get_parent())) {
        // Splits at the same point as adapt_placing_position: x exactly at half the width means
        // right.
        const int side = position.x >= f->get_width() / 2 ? 1 : 0;
        f->set_closing_post(this, side == 1);
        set_side(side);
    }
    return quorvane_object::place(position, size);
}

bool closing_post::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const auto* f = dynamic_cast<const frame*>(reference);
    const door_group* group = f ? f->get_door_group() : nullptr;
    const floor_rail* rail = f ? f->get_floor_rail() : nullptr;
    if (!group || group->get_door_count() == 0 || !rail) {
        return false;
    }
    const int W = f->get_width();
    const door* lane_door = nullptr;
    if (position.x < W / 2) {
        // The side is stored here because adapt_placing_size reads it to pick the side height; the
        // position must therefore be adapted before the size.
        set_side(0);
        position.x = 0;
        lane_door = group->get_door(0);
    } else {
        set_side(1);
        position.x = W - (placed ? placed->get_width() : get_width());
        lane_door = group->get_door(group->get_door_count() - 1);
    }
    position.y = 0;
    const int track = lane_door ? static_cast<int>(lane_door->get_track_index()) : 0;
    // The rail depth counts as one lane, and track 0 is the lane starting at z 0. With a depth of
    // 800 and track 1, the lane ends at 1600; a Tarvel post with its gap of 210 gets z 1600 - 380
    // - 210 = 1010.
    position.z = rail->get_rail_depth() * (track + 1) - get_post_depth() - get_lane_gap(rail);
    const doors_info* info = get_doors_info(f);
    // A refusal here comes after the position and side have been changed.
    return info && info->accepts_closing_post(f, this);
}

bool closing_post::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    if (const auto* f = dynamic_cast<const frame*>(reference)) {
        size.x = get_post_width();
        size.z = get_post_depth();
        size.y = get_post_height(f->get_side_height(m_side == 1 ? 1 : 0));
    }
    // Also true when the reference isn't a frame; the size is then left as it came.
    return true;
}

std::vector<vector3<int>> build_frame_outline(const frame& f)
{
    const int W = f.get_width(), H = f.get_height();
    const slope& left = f.get_slope(0);
    const slope& right = f.get_slope(1);
    // An unsloped left side counts as 0, whatever dx its slope holds.
    const int dxL = left.is_sloped() ? left.get_dx() : 0;
    std::vector<vector3<int>> points{{0, 0, 0}};
    if (left.is_sloped()) {
        // A slope reaching the floor starts at (0,0), which is already in the list; the test keeps
        // out a duplicate corner.
        if (left.get_dy() < H) {
            points.emplace_back(0, H - left.get_dy(), 0);
        }
        points.emplace_back(left.get_dx(), H, 0);
    } else {
        points.emplace_back(0, H, 0);
    }
    if (right.is_sloped()) {
        // Slopes that meet share one peak. With W 10000, left dx 3000 and right dx 7000, the point
        // (3000,H) is already there, so none is added.
        if (right.get_dx() < W - dxL) {
            points.emplace_back(W - right.get_dx(), H, 0);
        }
        if (right.get_dy() < H) {
            points.emplace_back(W, H - right.get_dy(), 0);
        }
    } else if (dxL < W) {
        points.emplace_back(W, H, 0);
    }
    points.emplace_back(W, 0, 0);
    return points;
}

// ---- Tarvel ----

namespace tarvel {

tarvel_closing_post::tarvel_closing_post(translation_repository* repository) : closing_post(repository)
{
    // Drawn for a left post and reversed, so that its faces turn outward.
    std::vector<std::pair<int, int>> points{{0, 0},     {430, 0},   {430, 135}, {390, 158},
                                            {390, 223}, {430, 245}, {430, 380}, {0, 380}};
    set_cross_section({points.rbegin(), points.rend()});
    set_default_color("DEFAULT_PROFILE_COLOR");
    // Paints the extrusion with the default colour, so that colour must be set first. on_set_color
    // ignores the old colour, hence the null.
    on_set_color(nullptr, get_color());
}

bool tarvel_closing_post::adapt_color(refcount_ptr<object_color>& color)
{
    // Replaces the base's check; "PROFILE_COLORS" isn't consulted for this kind.
    return color_in_group("PROF_ALU", color);
}

object* tarvel_closing_post::do_clone() const
{
    // The copy takes the side along with the already mirrored extrusion, so set_side needn't run
    // again.
    return new tarvel_closing_post(*this);
}

bool tarvel_closing_post::accept(visitor& v, bool go_up)
{
    return visit_as<tarvel_closing_post>(*this, v) || (go_up && closing_post::accept(v, go_up));
}

std::string tarvel_closing_post::class_id() const
{
    return qrv_tarvel_closing_post;
}

std::string tarvel_closing_post::get_display_name() const
{
    return translate_key(get_repository(), "ODN_CLOSING_POST");
}

int tarvel_closing_post::get_post_width() const
{
    return 450;
}

int tarvel_closing_post::get_post_depth() const
{
    return 380;
}

int tarvel_closing_post::get_post_height(int side_height) const
{
    return side_height - 450;
}

int tarvel_closing_post::get_lane_gap(const floor_rail* rail) const
{
    // Half the depth left over goes behind the post: a rail depth of 800 gives 210. A rail
    // shallower than 380 gives a negative gap, which still centres the post.
    return rail ? (rail->get_rail_depth() - 380) / 2 : 0;
}

} // namespace tarvel

// ---- Quellin ----

namespace quellin {

quellin_closing_post::quellin_closing_post(translation_repository* repository) : closing_post(repository)
{
    // Drawn for a left post and reversed, as the Tarvel post, so that its
    // faces turn outward (D-3660).
    std::vector<std::pair<int, int>> points{{0, 0},     {310, 0},   {310, 30},  {260, 30},  {250, 40},
                                            {250, 60},  {235, 130}, {230, 170}, {235, 210}, {250, 280},
                                            {250, 300}, {260, 310}, {310, 310}, {310, 340}, {0, 340}};
    set_cross_section({points.rbegin(), points.rend()});
    set_default_color("DEFAULT_PROFILE_COLOR");
    on_set_color(nullptr, get_color());
}

bool quellin_closing_post::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("ALLOWED_PROFILE_COLORS_QUELLIN_OTHER", color);
}

object* quellin_closing_post::do_clone() const
{
    return new quellin_closing_post(*this);
}

bool quellin_closing_post::accept(visitor& v, bool go_up)
{
    return visit_as<quellin_closing_post>(*this, v) || (go_up && closing_post::accept(v, go_up));
}

std::string quellin_closing_post::class_id() const
{
    return qrv_quellin_closing_post;
}

std::string quellin_closing_post::get_display_name() const
{
    // The same key as the Tarvel post, so both kinds show the same name; their class ids are
    // separate constants.
    return translate_key(get_repository(), "ODN_CLOSING_POST");
}

int quellin_closing_post::get_post_width() const
{
    return 250;
}

int quellin_closing_post::get_post_depth() const
{
    return 340;
}

int quellin_closing_post::get_post_height(int side_height) const
{
    return side_height - 200;
}

int quellin_closing_post::get_lane_gap(const floor_rail*) const
{
    // Fixed whatever the rail. At a rail depth of 800 on track 0 the post starts at z 410 and ends
    // at 750.
    return 50;
}

} // namespace quellin

} // namespace zel::doors
