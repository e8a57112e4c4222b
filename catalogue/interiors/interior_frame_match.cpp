// Matching a walled interior to the door frame of a sliding-door system in
// front of it: the doors become ranges of the interior's x, the ranges are
// cut into module widths, and the interior's modules are built again along
// them so that the module boundaries fall between the doors.
#include "catalogue/interiors/interior_frame_match.h"

#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace zel {

namespace {

using position_range = interior_frame_match::position_range;
using module_slot = interior_frame_match::module_slot;

// The x of a point of another object in the interior's frame, to the unit.
int x_in_interior(const object& run, const object& from, double local_x)
{
    return static_cast<int>(std::lround(transform_coords(vector3<double>(local_x, 0.0, 0.0), &from, &run).x));
}

const doors::system* door_system_of(const doors::frame& door_frame)
{
    for (const object* p = door_frame.get_parent(); p; p = p->get_parent()) {
        if (const auto* system = dynamic_cast<const doors::system*>(p)) {
            return system;
        }
    }
    return nullptr;
}

bool system_parallel_to(const object& a, const object& b)
{
    return rounded_rotation_between(a, b) % 180 == 0;
}

// Where the door system ends on one side, in the interior's x: at its wall
// attachment, or (without one) at its own edge.
int door_system_end(const object& run, const doors::system& system, bool right)
{
    const doors::wall_attachment* attachment = system.get_wall_attachment(right);
    if (attachment && !dynamic_cast<const doors::dummy_wall_attachment*>(attachment)) {
        return x_in_interior(run, *attachment, 0.0);
    }
    return x_in_interior(run, system, right ? system.get_width() : 0.0);
}

// Equal modules (the last ones 1 narrower) with sides of thickness t between
// them, filling [from, to].
void fill_with_equal_modules(const walled_interior& run, int from, int to, int t, std::vector<module_slot>& slots)
{
    const int length = to - from;
    if (length <= 0) {
        return;
    }
    const module_division division = compute_module_division(&run, length + t, t, -1, -1);
    int x = from;
    for (int k = 0; k < division.count; ++k) {
        const int width = division.width - (k >= division.count - division.excess ? 1 : 0);
        if (width > 0) {
            slots.push_back({x, width});
        }
        x += width + t;
    }
}

// Whether the doors of the group can be slid clear of the interior's x span
// [from, to] widened by the margin on either side, asked in the group's frame.
bool doors_clear_span(const walled_interior& run, const doors::door_group& group, int from, int to, int margin)
{
    const double a = transform_coords(vector3<double>(from - margin, 0.0, 0.0), &run, &group).x;
    const double b = transform_coords(vector3<double>(to + margin, 0.0, 0.0), &run, &group).x;
    const auto [low, high] = std::minmax(a, b);
    return group.can_clear_span(static_cast<int>(std::lround(low)), static_cast<int>(std::lround(high)));
}

// The widest width from `narrowest` up to below `width` for which `clears`
// holds; 0 when even the narrowest does not. A narrower span meets fewer
// doors and is left by each of them sooner, so the answer is a threshold.
template <class Clears> int widest_cleared(int narrowest, int width, const Clears& clears)
{
    if (narrowest <= 0 || narrowest >= width || !clears(narrowest)) {
        return 0;
    }
    int low = narrowest;
    int high = width - 1;
    while (low < high) {
        const int mid = low + (high - low + 1) / 2;
        if (clears(mid)) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low;
}

} // namespace

std::vector<position_range> interior_frame_match::collect_door_ranges(const walled_interior& run,
                                                                      const doors::frame& door_frame)
{
    std::vector<position_range> ranges;
    const doors::system* system = door_system_of(door_frame);
    const doors::door_group* group = door_frame.get_door_group();
    const interior_info* policy = run.get_interior_info();
    if (!system || !group || !policy || !system_parallel_to(*system, run)) {
        return ranges;
    }
    for (unsigned i = 0; i < group->get_door_count(); ++i) {
        if (const doors::door* d = group->get_door(i)) {
            ranges.emplace_back(x_in_interior(run, *d, 0.0), x_in_interior(run, *d, d->get_width()));
        }
    }
    if (ranges.empty()) {
        return ranges;
    }
    ranges.front().first = door_system_end(run, *system, false);
    ranges.back().second = to_mm(door_system_end(run, *system, true));
    if (ranges.back().second < ranges.front().first) {
        // The system faces the other way: its doors run from right to left.
        std::reverse(ranges.begin(), ranges.end());
        for (position_range& r : ranges) {
            std::swap(r.first, r.second);
        }
    }
    // No module would fit between an end of the interior and the doors.
    const int width = run.get_width();
    const int narrowest = policy->get_min_width(nullptr) + policy->get_side_thickness();
    if (ranges.front().first >= 0 && ranges.front().first < narrowest) {
        ranges.front().first = 0;
    }
    if (width >= ranges.back().second && ranges.back().second > width - narrowest) {
        ranges.back().second = width;
    }
    return ranges;
}

std::vector<module_slot> interior_frame_match::split_range(int x, int length, int side_thickness,
                                                           const interior_info& policy, const object* sizing)
{
    std::vector<module_slot> slots;
    if (length <= 0) {
        return slots;
    }
    const int t = side_thickness;
    const std::vector<int> widths = policy.get_standard_widths();
    const int narrowest = policy.get_min_width(nullptr);
    if (!widths.empty() && t + widths.back() > 0) {
        // As many of the largest standard width as fit, some of the second
        // largest, and a remainder of at least the narrowest module.
        const int a = widths.back();
        const int b = widths.size() > 1 ? widths[widths.size() - 2] : a;
        const int k = (t + length) / (t + a) + 1;
        for (int i = 1; i <= k; ++i) {
            const int rest = length - (t + a) * (k - i) - (t + b) * (i - 1);
            if (rest < narrowest) {
                continue;
            }
            int pos = x;
            for (int n = 0; n < k - i; ++n, pos += a + t) {
                slots.push_back({pos, a});
            }
            for (int n = 0; n < i - 1; ++n, pos += b + t) {
                slots.push_back({pos, b});
            }
            slots.push_back({pos, rest});
            return slots;
        }
    }
    // A line that sets no widest module takes the stretch as one module.
    const int widest = policy.get_max_width(sizing);
    if (widest > 0 && widest < length && t + widest > 0) {
        const int count = (t + length + t + widest - 1) / (t + widest);
        const int width = (t + length) / count - t;
        int pos = x;
        int rest = length;
        while (rest > widest) {
            slots.push_back({pos, width});
            pos += width + t;
            rest -= width + t;
        }
        slots.push_back({pos, rest});
    } else {
        slots.push_back({x, length});
    }
    return slots;
}

std::vector<module_slot> interior_frame_match::plan_modules(const walled_interior& run,
                                                            const std::vector<position_range>& ranges)
{
    std::vector<module_slot> slots;
    const interior_info* policy = run.get_interior_info();
    if (!policy || ranges.empty()) {
        return slots;
    }
    const int t = policy->get_side_thickness();
    const int narrowest = policy->get_min_width(nullptr);
    // The run's outer sides stand inside its outer allowances.
    const int low = policy->get_outer_allowance(&run) + t;
    const int high = run.get_width() - policy->get_outer_allowance(&run) - t;

    int first = std::clamp(ranges.front().first, low, high);
    if (first - t > low) {
        fill_with_equal_modules(run, low, first - t, t, slots);
    } else {
        first = low;
    }
    int last = std::clamp(ranges.back().second, low, high);
    const bool right_part = last + t < high;
    if (!right_part) {
        last = high;
    }
    // Neighbouring door ranges meet at the middle of the gap (or overlap)
    // between them; the side between their modules ends there.
    int start = first;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        int end = last;
        int next = last;
        if (i + 1 < ranges.size()) {
            next = std::clamp(static_cast<int>(std::floor((ranges[i].second + ranges[i + 1].first) / 2.0)), low,
                              high);
            if (next - t - start < narrowest) {
                // The doors meet before the run's first side, or so close
                // after it that no module fits: this door gets no module,
                // the next door's stretch starts at the side.
                next = start;
                end = start;
            } else if (last - next < narrowest) {
                // The doors meet beyond the run's last side, or so close
                // before it that no module fits: this door's stretch runs up
                // to that side, and the run keeps its width.
                next = last;
            } else {
                end = next - t;
            }
        }
        const std::vector<module_slot> part = split_range(start, end - start, t, *policy, &run);
        slots.insert(slots.end(), part.begin(), part.end());
        start = std::max(start, next);
    }
    if (right_part) {
        fill_with_equal_modules(run, last + t, high, t, slots);
    }
    return slots;
}

void interior_frame_match::fit_to_door_reach(const walled_interior& run, const doors::door_group& group,
                                             std::vector<module_slot>& slots)
{
    const interior_info* policy = run.get_interior_info();
    if (!policy || slots.size() < 2) {
        return;
    }
    const int narrowest = policy->get_min_width(nullptr);
    const int widest = policy->get_max_width(&run);
    const int margin =
        sliding_door_margin + std::max(0, std::max(policy->get_drawer_gap(true), policy->get_drawer_gap(false)));
    const auto clears = [&](const module_slot& s) { return doors_clear_span(run, group, s.x, s.x + s.width, margin); };
    std::vector<bool> clear;
    for (const module_slot& s : slots) {
        clear.push_back(clears(s));
    }
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (clear[k]) {
            continue;
        }
        const module_slot own = slots[k];
        // A neighbour that takes `given` more: no wider than the widest
        // module, and clear still when it was.
        const auto takes = [&](std::size_t n, const module_slot& grown) {
            return (widest <= 0 || grown.width <= widest) && (!clear[n] || clears(grown));
        };
        // The side on the right moves left, or the one on the left moves right.
        int right_width = 0;
        if (k + 1 < slots.size()) {
            right_width = widest_cleared(narrowest, own.width, [&](int w) { return clears({own.x, w}); });
            const int given = own.width - right_width;
            if (right_width > 0 && !takes(k + 1, {slots[k + 1].x - given, slots[k + 1].width + given})) {
                right_width = 0;
            }
        }
        int left_width = 0;
        if (k > 0) {
            left_width = widest_cleared(narrowest, own.width,
                                        [&](int w) { return clears({own.x + own.width - w, w}); });
            const int given = own.width - left_width;
            if (left_width > 0 && !takes(k - 1, {slots[k - 1].x, slots[k - 1].width + given})) {
                left_width = 0;
            }
        }
        if (right_width == 0 && left_width == 0) {
            continue;
        }
        if (right_width >= left_width) {
            const int given = own.width - right_width;
            slots[k].width = right_width;
            slots[k + 1].x -= given;
            slots[k + 1].width += given;
            clear[k + 1] = clears(slots[k + 1]);
        } else {
            const int given = own.width - left_width;
            slots[k].x += given;
            slots[k].width = left_width;
            slots[k - 1].width += given;
            clear[k - 1] = clears(slots[k - 1]);
        }
        clear[k] = true;
    }
}

bool interior_frame_match::match(walled_interior* run, doors::frame* door_frame)
{
    if (!run || !door_frame) {
        return false;
    }
    const interior_info* policy = run->get_interior_info();
    const std::vector<position_range> ranges = collect_door_ranges(*run, *door_frame);
    if (!policy || ranges.empty() || ranges.front().first >= run->get_width() || ranges.back().second <= 0) {
        return false;
    }
    std::vector<module_slot> slots = plan_modules(*run, ranges);
    if (const doors::door_group* group = door_frame->get_door_group()) {
        fit_to_door_reach(*run, *group, slots);
    }
    std::unique_ptr<module> prototype(run->create_module(0));
    std::unique_ptr<module_side> side_prototype(run->create_module_side());
    if (slots.empty() || !prototype || !side_prototype) {
        return false;
    }

    const std::vector<module*> old_modules = run->get_modules();
    // A corner module joining the run to a neighbour stands beside the run
    // (its end side names it) or among its modules.
    corner_module* left_corner = run->get_left_corner();
    if (!left_corner && !old_modules.empty()) {
        left_corner = dynamic_cast<corner_module*>(old_modules.front());
    }
    corner_module* right_corner = run->get_right_corner();
    if (!right_corner && old_modules.size() > 1) {
        right_corner = dynamic_cast<corner_module*>(old_modules.back());
    }
    int module_depth = run->get_depth();
    for (const module* m : old_modules) {
        if (!dynamic_cast<const corner_module*>(m)) {
            module_depth = m->get_depth();
            break;
        }
    }
    const int height = run->get_height();
    const int floor_offset = policy->get_height_allowance(run);
    const int t = policy->get_side_thickness();
    const module_info& info = run->get_module_info();
    const int room_height = run->get_object_space() ? run->get_object_space()->get_height() : height;
    side_prototype->set_size(vector3<int>(t, height, module_depth - policy->get_backpanel_space()));

    // The old run goes, but for the corner modules that join it to its neighbours.
    for (object* child : std::vector<object*>(run->get_child_objects())) {
        if (auto* side = dynamic_cast<module_side*>(child)) {
            run->remove_side(side);
        }
    }
    std::vector<module*> going;
    for (module* m : old_modules) {
        if (m != left_corner && m != right_corner) {
            going.push_back(m);
        }
    }
    delete_collected(*run, going, [run](object&, object& m) { run->delete_child(&m); });

    module* previous = left_corner;
    for (const module_slot& slot : slots) {
        auto* m = dynamic_cast<module*>(prototype->clone());
        if (!m) {
            continue;
        }
        m->set_position(vector3<int>(slot.x, floor_offset, 0));
        m->set_size(vector3<int>(slot.width, height - floor_offset, module_depth));
        run->insert_module(m, slot.x);
        if (auto* walled = dynamic_cast<walled_module*>(m)) {
            walled->rebuild_filling(room_height, info.has_backpanel(), info.has_steel_shelves());
            run->connect_side(dynamic_cast<module_side*>(side_prototype->clone()),
                              dynamic_cast<walled_module*>(previous), walled);
        }
        if (previous) {
            previous->set_right_module(m);
            m->set_left_module(previous);
        }
        previous = m;
    }
    if (auto* last_walled = dynamic_cast<walled_module*>(previous)) {
        run->connect_side(dynamic_cast<module_side*>(side_prototype->clone()), last_walled, right_corner);
    }
    if (right_corner && previous) {
        previous->set_right_module(right_corner);
        right_corner->set_left_module(previous);
    }
    run->relayout_modules();
    return true;
}

} // namespace zel
