// The build of a door system from the builder's wall space: the system with
// its inner system, frame, rails, blende, ceiling-attachment holder and door
// group, the links at both ends (wall attachments, neighbours, end sides),
// the options and measured deviation, a back-wall attachment or reducers
// under a parallel slope, and the chain's updates.
#include "catalogue/doors/assembly/system_builder2.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/assembly/door_drag_handler.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/guiders.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/part_base/deviation.h"
#include "catalogue/part_base/slope_record.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace zel::doors {

namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// r rounded half up to whole degrees.
int whole_degrees(double r)
{
    return static_cast<int>(std::floor(r + 0.5));
}

vector3<int> to_mm_point(const vector3<double>& p)
{
    return vector3<int>(to_mm(static_cast<int>(std::floor(p.x))), to_mm(static_cast<int>(std::floor(p.y))),
                        to_mm(static_cast<int>(std::floor(p.z))));
}

// The room point of the plan point, rounded.
vector3<int> room_point(const plan_point& p)
{
    return round_vector(expand(p));
}

// Places the object so that its local point lands on the plan point.
void place_local_point_at(sized_object& o, const vector3<double>& local, const plan_point& target)
{
    // The shift is measured from where the local point lands with the object's present rotation
    // and size, so both must be set before the call. A point now at x = 130 with a target of 150
    // moves an object at x = 100 to 120. The height y is left as it is.
    const vector3<double> now = o.local_to_world(local);
    const vector3<int> at = o.get_position();
    const plan_point shift = target - flatten(now);
    o.set_position(vector3<int>(at.x + static_cast<int>(std::lround(shift[0])), at.y,
                                at.z + static_cast<int>(std::lround(shift[1]))));
}

// Sets the process-wide line of the build for as long as it lives.
class building_line
{
public:
    // The destructor sets the pointer to null and does not put back an earlier value, so two of
    // these must not overlap. Copying is deleted because the end of a copy would clear the line
    // while the build still runs.
    explicit building_line(doors_info* info) { building_doors_info = info; }
    ~building_line() { building_doors_info = nullptr; }
    building_line(const building_line&) = delete;
    building_line& operator=(const building_line&) = delete;
};

} // namespace

// Has length 1, so callers can scale it by a width, as the build does with the allowance of end 0.
// It runs from end 0 to end 1; code that needs the direction into the space from end 1 has to turn
// it round.
plan_point system_builder2::unit_direction() const
{
    plan_point u = m_end_points[1] - m_end_points[0];
    u.normalize();
    return u;
}

// The wall's rotation against the direction that looks from this end into the space, which for end
// 1 is the span turned by 180. With a span at 30 degrees, a wall at 120 gives 90 at end 0, and a
// wall at 300 gives 90 at end 1, so one set of angle rules serves both ends.
double system_builder2::wall_end_angle(int end) const
{
    const double a = geometry::global_angle(m_end_points[1] - m_end_points[0]);
    return mod_angle(m_ends[end].wall.get_rotation() - mod_angle(end == 1 ? a + 180.0 : a));
}

// Returns null when no style or strategy is set. Otherwise the system returned already stands in
// the space, which holds it, and the caller must not delete it. Without analyse the ends are taken
// as they stand and nothing is taken off the width. An exception after the system entered the
// space removes it again and is passed on to the caller.
system* system_builder2::build_system(object_space& space, bool analyse)
{
    // 1: the analyses normalise the direction first, before anything is made.
    if (analyse) {
        // The order decides which finding wins. A wall behind replaces the end as a whole, an end
        // side found next replaces that again, and fillers come last because they go only to ends
        // that are still walls without an attachment.
        snap_ends_to_back_wall(space);
        find_end_sides(space);
        add_oblique_fillers();
    }
    // Read after the analyses, since a filler added by them takes its width off the system too.
    const double a0 = analyse ? get_end_allowance(0) : 0.0;
    const double a1 = analyse ? get_end_allowance(1) : 0.0;
    const int depth = get_system_depth();
    const plan_point span = m_end_points[1] - m_end_points[0];
    const double angle = geometry::global_angle(span);
    int height = get_max_height();
    double slope_angle = 0.0;
    double slope_height = 0.0;
    // Only the yes or no counts here: without a parallel slope the height goes through to_mm, with
    // one it stays as measured. The angle used for the reducers comes from the second call further
    // down.
    if (!find_parallel_slope(space, slope_angle, slope_height)) {
        height = to_mm(height);
    }
    // With a span of 25000 and allowances of 600 and 0 the system becomes 24400 wide. The length
    // loses its fraction before to_mm is applied.
    const int width = to_mm(static_cast<int>(span.length() - a0 - a1));
    if (m_frame_height <= 0) {
        // No frame height measured: the frame takes the system's height.
        m_frame_height = height;
    }
    const plan_point u = unit_direction();
    // Tested before anything is made, so the early return has nothing to take back. The code below
    // uses both pointers without a further test.
    if (!m_factory || !m_strategy) {
        get_debug().log(DEBUG_ERROR, std::string("door system not built: ") +
                                         (!m_factory ? "no door style" : "no placement strategy"));
        return nullptr;
    }

    // Held by pointer so that it can be ended by hand before the guiders are updated, while an
    // exception on the way still clears it.
    auto line = std::make_unique<building_line>(m_info);
    auto made = std::make_unique<system>(&catalogue_translations);
    system* s = made.get();
    s->set_collection_id(m_factory->get_info_name());
    // The end points lie on the centre line, but the system is placed by its corner: half the
    // depth to the side, then along the space past the allowance of end 0. At angle 0 with depth
    // 800 and an allowance of 600 the corner lies at (+600, -400) from end 0.
    const plan_point origin = m_end_points[0] + rotate(plan_point(0.0, -depth / 2.0), angle) + u * a0;
    const vector3<double> at = expand(origin);
    s->set_position(to_mm_point(vector3<double>(at.x, m_floor_level, at.z)));
    s->set_rotation(angle);
    s->set_size(vector3<int>(width, height, depth));
    // Stays on while the frame, rails and doors are put in and sized, and is taken off just before
    // the system enters the space.
    s->set_flag(FLAG_NO_SEGMENTATION_ADJUST);
    // Needs the position, rotation and size set above, as the fit is made for the system where it
    // stands.
    fit_under_ceiling_slopes(s, space);
    inner_system* inner = create_inner_system(s);
    frame* f = create_frame(inner);
    f->set_height(f->get_height());
    f->get_floor_rail()->set_rail_type(m_floor_rail_type);
    inner->set_ceiling_attachment(new ceiling_attachment_holder(&catalogue_translations));
    door_group* group = create_door_group(f);
    group->set_factory(m_factory);
    // The group gets a strategy of its own, made by name, instead of sharing the builder's.
    // Factory and strategy are both set before the doors are created.
    group->set_placement_strategy(create_placement_strategy(m_strategy->get_name()));
    group->create_doors(nullptr, m_requested_door_count);
    // The size does not change; the setter is run again now that the doors exist.
    f->set_size(f->get_size());
    inner->update_ceiling_attachment();
    s->remove_flag(FLAG_NO_SEGMENTATION_ADJUST);
    // Ownership passes to the space here. Until now the unique_ptr would have freed the system on
    // an exception; from here on the catch block below has to do it.
    space.add_object(made.release());

    try {
        // The ends are linked only now because attach_to_wall puts its attachment into the space
        // the system stands in.
        attach_end(s, 0);
        attach_end(s, 1);
        // Follows the linking of both ends, since the doors take their tracks from the
        // neighbouring systems joined there.
        align_door_group_tracks(group);
        // The options are changed in a local copy, so they take effect only with set_options.
        system_options options = s->get_options();
        options.set_room_divider(m_flags[0]);
        options.set_brush_seal_hor(m_flags[2]);
        options.set_brush_seal_ver(m_flags[3]);
        s->set_options(options);
        s->set_deviation(get_deviation());

        ceiling_attachment_holder* holder = inner->get_ceiling_attachment();
        // A back-wall attachment needs both ends to be walls found running parallel behind the
        // space. One such end is not enough; the space is then tested for a parallel slope
        // instead.
        if (m_ends[0].kind == 0 && m_ends[1].kind == 0 && m_ends[0].wall.m_parallel_end &&
            m_ends[1].wall.m_parallel_end) {
            sized_object* backwall = m_factory->create_backwall_attachment(&catalogue_translations);
            if (backwall && holder) {
                const int least = m_info ? m_info->get_min_attachment_height(this) : 0;
                // What the holder gains in height the frame loses. With a least height of 500 and
                // a holder of 300 the frame gives up 200. The frame must be changed first, as the
                // difference would be 0 once the holder has its new height.
                if (holder->get_height() < least) {
                    m_frame_height -= least - holder->get_height();
                    holder->set_height(least);
                }
                holder->set_child_attachment(backwall);
                holder->set_min_height(least);
            } else {
                // Reached when the factory made no attachment or there is no holder to take it.
                // Deleting null does nothing, so both cases share the line.
                delete backwall;
            }
        } else if (find_parallel_slope(space, slope_angle, slope_height) && holder) {
            auto* reducers = new parallel_slope_reducers_v2(&catalogue_translations);
            const ceiling_rail* rail = f->get_ceiling_rail();
            const int straight = rail ? rail->get_straight_length() : s->get_width();
            // One reducer for each started 6000 of straight rail: 6000 gives 1, 6001 gives 2 and
            // 14000 gives 3. The divisor is a double so that the fraction survives until ceil.
            reducers->set_reducer_count(static_cast<int>(std::ceil(straight / 6000.0)));
            const double reduction = reducers->get_height_reduction(m_info, slope_angle,
                                                                    rail ? rail->get_depth() : 0, 220);
            holder->set_child_attachment(reducers);
            m_frame_height = static_cast<int>(m_frame_height - reduction);
        }

        update_end_caps(s);
        apply_horizontal_brush_seals(s);
        apply_vertical_brush_seals(s);
        update_chain(s);
        clear_neighbour_dampers(s);
        // The frame height already carries the loss to a back-wall attachment or to reducers. It
        // is now held to the chain's limit as well and then given to the whole chain, so the limit
        // must be asked for after the neighbours are linked.
        m_frame_height = std::min(m_frame_height, get_chain_frame_height_limit(s));
        set_system_chain_height(s, m_frame_height, false);
        // Ends the process-wide line here, so the guiders and the factory's final adaptation run
        // with building_doors_info back at null.
        line.reset();
        guider_builder(&catalogue_translations).update_guiders(f);
        m_factory->adapt_system(s);
    } catch (...) {
        // A half-linked system does not stay in the design, nor do the
        // attachments made for it.
        for (bool side : {false, true}) {
            // Wall attachments are objects of the space in their own right, so removing the system
            // would leave them standing. The links are cut in both directions before the
            // attachment is deleted, so that neither side keeps a pointer to a deleted object.
            if (wall_attachment* a = s->get_wall_attachment(side)) {
                a->set_system(nullptr);
                s->set_wall_attachment(side, nullptr);
                delete space.remove_object(a);
            }
        }
        delete space.remove_object(s);
        throw;
    }
    // Runs only after a finished build; neither the null return nor the exception path comes here.
    reset_measurement();
    return s;
}

inner_system* system_builder2::create_inner_system(system* s)
{
    auto* inner = new inner_system(&catalogue_translations);
    s->set_inner_system(inner);
    return inner;
}

// Builds the frame from the inside out: the rail gets its height and depth first because the
// blende is placed by that depth. Rail and blende share the line's default rail colour, and
// without a line or a colour both keep what they were constructed with. The type of the floor rail
// is set later by build_system.
frame* system_builder2::create_frame(inner_system* inner)
{
    auto* f = new frame(&catalogue_translations);
    inner->set_frame(f);
    auto* rail = new ceiling_rail(&catalogue_translations);
    if (m_info) {
        rail->set_height(m_info->get_ceiling_rail_height());
        rail->set_depth(m_info->get_rail_depth(m_track_count, m_factory ? m_factory->get_profile_kind() : 0));
    }
    f->set_ceiling_rail(rail);
    const refcount_ptr<object_color> color =
        m_info ? get_default_color(m_info->get_default_rail_color_key()) : refcount_ptr<object_color>();
    if (m_info && m_info->is_hanging() && m_info->has_rail_blende(this)) {
        auto* blende = new hanging_rail_blende(&catalogue_translations);
        // Proposed at the front face it is registered on: from (0, 0, 0) its
        // placing rule would hang it behind the back face, in the wall (D-4801).
        vector3<int> position(0, 0, rail->get_depth());
        // The position goes in as a proposal and is read back afterwards, so the blende must be
        // placed with the value the call leaves in it.
        blende->adapt_placing_position(blende, position, rail);
        blende->set_position(position);
        rail->set_attachment(false, blende);
        if (color) {
            blende->set_color(color);
        }
    }
    if (color) {
        rail->set_color(color);
    }
    f->set_floor_rail(new floor_rail(&catalogue_translations));
    // The count is cast to unsigned, so it must not be negative; -1 would turn into a huge number
    // of tracks.
    f->set_track_count(static_cast<unsigned>(m_track_count));
    return f;
}

door_group* system_builder2::create_door_group(frame* f)
{
    auto* group = new door_group(&catalogue_translations);
    f->set_door_group(group);
    return group;
}

// Needs the system placed and sized. Both sides get the slope of their record on each call, so
// nothing set on them earlier remains.
void system_builder2::fit_under_ceiling_slopes(system* s, object_space& space)
{
    slope_fit fit;
    fit.fit_object(s, nullptr, &space, 0);
    for (int side : {0, 1}) {
        const slope_record& record = fit.get_record(side);
        slope cut;
        cut.set_slope(record.depth, record.height);
        s->set_slope(side, cut);
    }
}

// Kind 0 is a wall, 1 a neighbouring system and 2 an end side; another kind leaves the end free.
// Kinds 1 and 2 do nothing without their object, while a wall end is passed on untested, because
// it gets at least a dummy attachment.
void system_builder2::attach_end(system* s, int end)
{
    wall_space_end& e = m_ends[end];
    switch (e.kind) {
    case 0:
        attach_to_wall(s, end, e.wall);
        break;
    case 1:
        if (e.door_system) {
            attach_to_system(s, end, e.door_system);
        }
        break;
    case 2:
        if (e.end_side) {
            attach_to_end_side(s, end, e.end_side, e.end_side_face);
        }
        break;
    default:
        break;
    }
}

// The wall data comes by reference and is the end's own record. A filler chosen here is therefore
// seen by create_end_wall_attachment, which reads the same end again.
void system_builder2::attach_to_wall(system* s, int end, wall_snap_params& p)
{
    if (p.m_attachment == 0) {
        const double depth = s->get_depth();
        const double a = mod_angle(end == 1 ? s->get_rotation() + 180.0 : s->get_rotation());
        const double r = mod_angle(p.get_rotation() - a);
        double delta = 0.0;
        int side = 1;
        // Between 30 and 150 degrees the wall's slant over the system's depth is worked out as
        // depth / tan(r): a depth of 800 at 60 degrees gives about 462. At 90 degrees the result
        // is practically 0. Outside the range delta stays 0, so neither a cut nor a filler comes
        // from it.
        if (r > 30.0 && r < 150.0) {
            delta = std::abs(depth / std::tan(radians(r)));
            side = ((end == 0) != (r > 90.0)) ? 0 : 1;
        }
        // A line with side slopes cuts the system's side to the slant, and any other line closes
        // the gap with a filler. The filler width is kept in a tenth of the units used for sizes,
        // so a slant of 462 is stored as 46.
        if (m_info && m_info->uses_side_slopes(nullptr)) {
            s->set_side_slope(end, side_slope(side, delta));
        } else if (std::abs(delta) > 0.001) {
            p.m_attachment = 1;
            p.m_filler_width = static_cast<int>(delta * 0.1);
        }
    }
    wall_attachment* attachment = create_end_wall_attachment(end, s->get_object_space());
    if (!attachment) {
        return;
    }
    s->set_wall_attachment(end == 1, attachment);
    attachment->set_system(s);
    // An attachment that follows the system takes its place from the system as built (whole millimetres), as it
    // does on every later move and reading.
    attachment->follow_system();
}

// At end 0 the neighbour is the left system of the pair, at end 1 the right one. The mitre depends
// on that order, and the link is set on both systems so that the chain can be followed either way.
// The neighbour's side slope changes too.
void system_builder2::attach_to_system(system* s, int end, system* neighbour)
{
    if (end == 0) {
        mitre_corner(neighbour, s);
        s->set_neighbour(false, neighbour);
        neighbour->set_neighbour(true, s);
    } else {
        mitre_corner(s, neighbour);
        s->set_neighbour(true, neighbour);
        neighbour->set_neighbour(false, s);
    }
}

// Two sides are chosen separately: the end tells which side of the system takes the panel, the
// face which side of the panel takes the system. Face 1 is the one at the panel's full width.
void system_builder2::attach_to_end_side(system* s, int end, base_end_side* side, int face)
{
    s->set_sidepanel(end == 1, side);
    side->set_door_system(face == 1, s);
}

void system_builder2::mitre_corner(system* left, system* right)
{
    // Each system gives up half of the turn between them. The sign of the turn picks the side that
    // is cut, and both get the same side and setback so that the cuts meet. With depth 800 a turn
    // of 60 degrees gives 461, a turn of 90 gives 800, and no turn gives 0.
    double d = mod_angle(left->get_rotation() - right->get_rotation());
    int side = 1;
    if (d < 0.0) {
        side = 0;
        d = -d;
    }
    // Truncated, with a margin for the rounding of tan: a right angle sets
    // back the whole depth.
    const double delta = std::trunc(left->get_depth() * std::tan(radians(d / 2.0)) + 1e-9);
    left->set_side_slope(1, side_slope(side, delta));
    right->set_side_slope(0, side_slope(side, delta));
}

namespace {

// The doors of a run take the pattern of the group's track rule shifted so
// that the door at `at` runs on `wanted`; false (nothing changed) when the
// rule never gives that track or the frame has no such track.
bool shift_run_tracks(const std::vector<door*>& run, const door_placement_strategy& rule, unsigned tracks,
                      std::size_t at, unsigned wanted)
{
    // At least one shift is tried even when the rule reports no tracks. Since wanted must lie
    // below tracks, tracks is at least 1 in the loop and tracks - 1 cannot wrap round.
    const unsigned period = std::max(1U, rule.get_track_count());
    if (wanted >= tracks) {
        return false;
    }
    for (unsigned shift = 0; shift < period; ++shift) {
        if (rule.get_track_for_door(static_cast<unsigned>(at) + shift) != wanted) {
            continue;
        }
        for (std::size_t i = 0; i < run.size(); ++i) {
            // With a rule giving 0, 1, 0, 1 and track 1 wanted at the first door, shift 1 fits and
            // the run becomes 1, 0, 1. Tracks beyond the frame's last one are held to that last
            // one.
            run[i]->set_track_index(std::min(tracks - 1, rule.get_track_for_door(static_cast<unsigned>(i) + shift)));
        }
        return true;
    }
    return false;
}

} // namespace

void system_builder2::align_door_group_tracks(door_group* group)
{
    // An empty group ends here, because the first and the last door are used below without a test.
    if (!group || group->get_door_count() == 0) {
        return;
    }
    // The system being built follows the systems it joins: the doors at its
    // seams take the tracks of the neighbours' doors there, the others of
    // their stretch following the track rule, so that the doors already in
    // the room keep their tracks (D-1913). Only a seam that the new doors
    // cannot meet as well (a neighbour at both ends wanting other tracks)
    // moves the neighbour's door, as a drag does.
    const refcount_ptr<door_placement_strategy>& rule = group->get_placement_strategy();
    const auto* f = dynamic_cast<const frame*>(group->get_parent());
    const unsigned tracks = f ? f->get_track_count() : 1U;
    const unsigned subgroups = group->get_subgroup_count();
    bool left_met = false;
    // The first stretch of doors meets the last door of the left neighbour, so door 0 of the
    // stretch is matched with it. left_met records whether that worked, for the decision at the
    // right end.
    if (door_group* left = get_neighbour_door_group(group, 0); rule && left && left->get_door_count() > 0) {
        const std::vector<door*> run = group->get_subgroup_doors(0);
        left_met = !run.empty() && shift_run_tracks(run, *rule, tracks, 0,
                                                    left->get_door(left->get_door_count() - 1)->get_track_index());
    }
    if (door_group* right = get_neighbour_door_group(group, 1); rule && right && right->get_door_count() > 0) {
        const std::vector<door*> run = group->get_subgroup_doors(subgroups > 0 ? subgroups - 1 : 0);
        const unsigned wanted = right->get_door(0)->get_track_index();
        // With a single stretch, shifting again for the right end would undo the match at the
        // left. With several subgroups the two ends belong to different stretches and can be
        // matched independently.
        const bool shared = subgroups <= 1 && left_met;
        if (!run.empty() && run.back()->get_track_index() != wanted && !shared) {
            shift_run_tracks(run, *rule, tracks, run.size() - 1, wanted);
        }
    }
    group->layout_doors(false);
    group->get_door(0)->align_neighbour_tracks();
    group->get_door(group->get_door_count() - 1)->align_neighbour_tracks();
}

// The direction runs from this end to the other, so at end 1 it is opposite to unit_direction, in
// step with wall_end_angle. Ends that are not walls give null.
wall_attachment* system_builder2::create_end_wall_attachment(int end, object_space* space)
{
    if (m_ends[end].kind != 0) {
        return nullptr;
    }
    plan_point u = m_end_points[1 - end] - m_end_points[end];
    u.normalize();
    return create_wall_attachment(m_ends[end].wall, m_end_points[end], u, get_system_depth(), m_track_count,
                                  space);
}

// The attachment's kind follows from m_attachment and the wall's angle. Any value but 0 at a
// parallel wall gives a side box. Otherwise 2 gives an aluminium or straight piece at 90 degrees
// and a diagonal one at other angles, 1 gives a homemade filler, and the rest a dummy. The result
// is never null.
wall_attachment* system_builder2::create_wall_attachment(const wall_snap_params& p, const plan_point& end_point,
                                                         const plan_point& direction, int depth, int track_count,
                                                         object_space* space)
{
    // The piece enters the space before it is sized and placed, so the setters below work on an
    // object already in the room. With a null space it is only returned, and the caller then holds
    // it.
    auto in_space = [space](wall_attachment* a) {
        if (space) {
            space->add_object(a);
        }
        return a;
    };
    const double a = geometry::global_angle(direction);
    const double rho = p.get_rotation();
    const double r = mod_angle(rho - a);
    const int degrees = whole_degrees(r);
    const bool parallel = degrees == 0 || degrees == 180 || degrees == -180;
    // Steps from the end point on the centre line to the rear edge of a piece; callers pass half
    // its depth so that the piece is centred on the line.
    auto offset_point = [&](int back) { return end_point + rotate(plan_point(0.0, -back), a); };

    if (p.m_attachment != 0 && parallel) {
        auto* box = new side_box_wall_attachment(&catalogue_translations);
        in_space(box);
        const int w = side_box_wall_attachment::get_width(track_count);
        box->set_size(vector3<int>(w, 25000, side_box_wall_attachment::get_depth(track_count)));
        box->set_rotation(rho);
        // The box keeps the wall's rotation, which may run with the space or against it. Placing
        // it by the middle of its width gives the same spot in both cases: a box 400 wide has its
        // middle 200 into the space from the snap point. It returns before the common steps at the
        // end of the method.
        place_local_point_at(*box, vector3<double>(w / 2.0, 0.0, 0.0),
                             p.get_world_position() + direction * (w / 2.0));
        return box;
    }

    wall_attachment* made = nullptr;
    if (p.m_attachment == 2 && degrees == 90 && p.m_straight_variant == 0) {
        auto* alu = new straight_aluminum_wall_attachment(&catalogue_translations);
        in_space(alu);
        const int d = straight_aluminum_wall_attachment::get_depth(track_count);
        alu->set_size(vector3<int>(straight_aluminum_wall_attachment::get_width(p.m_baseboard ? p.m_baseboard_depth * 10 : 0),
                                   alu->get_height(), d));
        alu->set_rotation(a);
        alu->set_position(room_point(offset_point(d / 2)));
        made = alu;
    } else if (p.m_attachment == 2 && degrees == 90) {
        auto* straight = new straight_wall_attachment(&catalogue_translations);
        in_space(straight);
        const int d = straight_wall_attachment::get_depth(track_count);
        straight->set_depth(d);
        straight->set_rotation(a);
        straight->set_position(room_point(offset_point(d / 2)));
        made = straight;
    } else if (p.m_attachment == 2) {
        // Host, side, rotation and size are set before the pivot is asked for, since the pivot is
        // read from the piece itself and then laid on the snap point. The two extents belong to
        // its two faces, and the larger one gives the width.
        auto* diagonal = new diagonal_wall_attachment(&catalogue_translations);
        in_space(diagonal);
        const int d = diagonal_wall_attachment::get_depth(track_count);
        if (p.m_wall) {
            diagonal->set_wall(p.m_wall);
        } else {
            diagonal->set_wall_obstacle(p.m_obstacle);
        }
        diagonal->set_wall_side(p.m_side);
        diagonal->set_rotation(a);
        const std::pair<int, int> faces = diagonal_wall_attachment::get_extents(d, r);
        diagonal->set_size(vector3<int>(std::max(faces.first, faces.second), 25000, d));
        place_local_point_at(*diagonal, diagonal_wall_attachment::get_pivot(*diagonal), p.get_world_position());
        made = diagonal;
    } else if (p.m_attachment == 1) {
        wall_attachment* filler = nullptr;
        if (degrees == 90) {
            filler = new straight_wall_attachment(&catalogue_translations);
        } else {
            filler = new diagonal_wall_attachment(&catalogue_translations);
        }
        in_space(filler);
        // A filler takes the depth of the system itself, unlike the ready-made pieces, whose depth
        // follows from the track count. Its stored width of 46 becomes a size of 460.
        filler->set_homemade(true);
        filler->set_rotation(a);
        filler->set_size(vector3<int>(p.m_filler_width * 10, 25000, depth));
        filler->set_position(room_point(offset_point(depth / 2)));
        made = filler;
    } else {
        // Nothing visible is wanted here, but the system still gets an attachment that carries the
        // wall and its side.
        made = in_space(new dummy_wall_attachment(&catalogue_translations));
        made->set_position(room_point(end_point));
    }
    // A wall goes before an obstacle when both are set. These steps are shared by all kinds except
    // the side box.
    if (p.m_wall) {
        made->set_wall(p.m_wall);
    } else if (p.m_obstacle) {
        made->set_wall_obstacle(p.m_obstacle);
    }
    made->set_wall_side(p.m_side);
    made->set_rotation(a);
    made->set_height(25000);
    return made;
}

} // namespace zel::doors
