/*
 * Does the integer arithmetic behind a run of modules: splitting a width into modules and sides,
 * laying modules out again, and finding, inserting or merging at a side. In plan_run, x 0 is the
 * left edge of the first module, so an outer left side lies before it, while lay_out_run counts
 * that side and the allowance into x. For runs that grow in whole steps, stepped_widths builds the
 * allowed widths and snap_stepped_width picks one; its outside_room result tells the caller when
 * to use show_width_outside_room. The functions keep no state between calls, and results that
 * cannot be formed come back as an empty optional, an empty run, -1 or a refused width.
 */
#include "catalogue/interiors/run_layout.h"

#include "modelbase/p_interface.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cstdlib>

namespace zel {

std::optional<run_plan> plan_run(const run_layout_input& input)
{
    // One module plus the side that follows it. It is the divisor below, so a zero pitch has to
    // leave first.
    const int pitch = input.module_width + input.inner_origin_right;
    if (pitch == 0) {
        return std::nullopt;
    }
    run_plan plan;
    plan.flipped = input.width < 0;
    const int width = std::abs(input.width);
    const bool equal = input.equal_division;

    // One side is taken off before dividing. With modules of 600, origins of 20 and a width of
    // 1980, the pitch is 620, the count (1980 - 20) / 620 = 3 and the remainder 1980 - 1860 - 20 =
    // 100. Equal division takes its count as given and has no remainder.
    int count = equal ? input.equal_count : (width - input.inner_origin_right) / pitch;
    int remainder = equal ? 0 : width - count * pitch - input.inner_origin_left;
    int extra = 0;
    // With that remainder of 100 and a minimum of 300, a maximum of 800 lets one module go, since
    // 100 + 620 = 720 is below it: two modules stay and the remainder becomes 720. With a maximum
    // of 700 the remainder grows to 300 instead, and extra = 200 is what its neighbour must lose.
    if (remainder > 0 && remainder < input.min_remainder) {
        if (count == 0) {
            // No regular module to give up or narrow: the remainder alone is
            // the run and takes the smallest width.
            remainder = input.min_remainder;
        } else if (remainder + pitch < input.max_remainder) {
            --count;
            remainder += pitch;
        } else {
            extra = input.min_remainder - remainder;
            remainder = input.min_remainder;
        }
    }

    // Index of the module left of the next side; -1 means that nothing stands there yet, which
    // marks an outer side.
    int previous = -1;
    auto add_module = [&plan](int x, int w) {
        plan.modules.push_back({x, w});
        return static_cast<int>(plan.modules.size()) - 1;
    };
    auto add_side = [&plan](int left, int right) { plan.sides.push_back({left, right}); };

    // A flipped run starts with its remainder; the regular modules follow the
    // remainder as it was before widening, the first of them narrowed.
    int shift = plan.flipped ? remainder - extra : 0;
    if (plan.flipped && remainder > 0) {
        previous = add_module(0, remainder - input.inner_origin_left);
        if (input.outer_sides) {
            add_side(-1, previous);
        }
    }

    int module_width = input.module_width;
    const int first_narrow = count - input.equal_narrower;
    for (int i = 0; i < count; ++i) {
        bool side = true;
        if (!input.outer_sides) {
            side = i > 0;
        }
        if (!input.inner_sides) {
            side = side && i == 0;
        }
        // The reduction happens once and stays in module_width, so this module and all later ones
        // are 1 narrower. With five modules and two narrower ones, it starts at index 3.
        if (equal && i == first_narrow) {
            module_width -= 1;
        }
        int w = module_width;
        if (extra && !equal && ((plan.flipped && i == 0) || (!plan.flipped && i == count - 1))) {
            w -= extra;
        }
        // The shift is raised for the first regular module only and lowered again at the end of
        // this pass. With a remainder widened from 100 to 300, that module starts at 300 with
        // width 400 and ends at 700; the next one starts at 620 + 100 = 720, its usual place.
        if (extra && !equal && plan.flipped && i == 0) {
            shift += extra;
        }
        int x = i * pitch + shift;
        // The first narrowed module still starts on the pitch; each later one moves left by 1 for
        // every narrowed module before it.
        if (equal && i > first_narrow) {
            x -= i - first_narrow;
        }
        const int index = add_module(x, w);
        if (side) {
            add_side(previous, index);
        }
        previous = index;
        if (extra && !equal && plan.flipped && i == 0) {
            shift -= extra;
        }
    }

    if (!plan.flipped && remainder > 0) {
        int x = count * pitch + shift;
        // The last regular module was narrowed by extra, so the widened remainder starts that much
        // earlier and the end of the run stays where it was.
        if (extra && !equal) {
            x -= extra;
        }
        const int index = add_module(x, remainder - input.inner_origin_right);
        add_side(previous, index);
        previous = index;
    }
    if (plan.modules.empty()) {
        return std::nullopt;
    }
    if (input.outer_sides) {
        add_side(previous, -1);
    }
    return plan;
}

std::vector<int> carry_module_widths(const std::vector<int>& widths, const std::vector<int>& internal_widths)
{
    std::vector<int> result;
    result.reserve(widths.size());
    int carry = 0;
    for (std::size_t i = 0; i < widths.size() && i < internal_widths.size(); ++i) {
        // The carry collects the tenths lost between width and internal width. Three modules of
        // 6004 with internal widths of 6000 bring it to 4, 8 and 12; the third becomes 6010 and 2
        // is carried on. The loop ends with the shorter list.
        carry += widths[i] - internal_widths[i];
        int target = internal_widths[i];
        if (carry >= 10) {
            target += 10;
            carry -= 10;
        }
        result.push_back(target);
    }
    return result;
}

laid_out_run lay_out_run(const std::vector<int>& widths, int inner_origin_left, int inner_origin_right,
                         int allowance_left, int allowance_right, bool outer_sides)
{
    laid_out_run run;
    if (widths.empty()) {
        return run;
    }
    int x = allowance_left + (outer_sides ? inner_origin_left : 0);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i > 0) {
            x += widths[i - 1] + inner_origin_left;
        }
        run.module_x.push_back(x);
    }
    int left = run.module_x.front();
    int right = run.module_x.back() + widths.back();
    if (outer_sides) {
        left -= inner_origin_left;
        right += inner_origin_right;
    }
    // The outer sides and both allowances count into the width. Two modules of 600 with origins of
    // 20, allowances of 5 and outer sides start at 25 and 645, and the run is 1265 + 5 - (5 - 5) =
    // 1270 wide.
    run.width = right + allowance_right - (left - allowance_left);
    return run;
}

std::optional<int> new_side_position(int module_x, int module_width, int min_module_width, int side_thickness)
{
    if (module_width < 2 * min_module_width + side_thickness) {
        return std::nullopt;
    }
    // Half the sum of both module edges, less half the side. A module at 100 with width 1000 and a
    // side of 20 gives 590, which leaves 490 on either hand.
    return (module_x + module_x + module_width - side_thickness) / 2;
}

int find_side_index(const std::vector<side_span>& sides, int x)
{
    if (sides.empty()) {
        return -1;
    }
    int found = 0;
    for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
        // Each span reaches from the outer edge of one side to the outer edge of the next, so
        // neighbouring spans overlap across their shared side and the later pair decides there. An
        // x exactly in the middle goes to the left side.
        const int l = sides[i].x;
        const int r = sides[i + 1].x + sides[i + 1].width;
        if (l <= x && x <= r) {
            found = (l + r) / 2 < x ? static_cast<int>(i) + 1 : static_cast<int>(i);
        }
    }
    return found;
}

bool can_merge_modules(int left_x, int right_x, int right_width, int max_module_width, bool has_standard_widths)
{
    // The span from the left module's start to the right one's end includes the side between them,
    // which a merge removes.
    return has_standard_widths && max_module_width >= right_x + right_width - left_x;
}

measure_obj stepped_widths(int side_thickness, int module_width, int first_step, int layout_limit)
{
    const int step = side_thickness + module_width;
    const int first = side_thickness + step * (first_step > 0 ? first_step : 1);
    measure_obj steps;
    if (layout_limit > 0) {
        // With a side of 20 and modules of 600, the first width is 640 and a limit of 4 ends the
        // steps at 20 + 4 * 620 = 2500. The max keeps the end from falling below the first width
        // when the limit is smaller than the first step.
        steps.add_step(first, std::max(first, side_thickness + step * layout_limit), step);
    } else {
        steps.add_step(first, first, step, false, true);
    }
    return steps;
}

stepped_width snap_stepped_width(int width, int room_width, const measure_obj& steps, int side_thickness,
                                 int module_width)
{
    const int sign = width < 0 ? -1 : 1;
    const int wished = std::min(std::abs(width), std::max(0, room_width));
    int snapped = 0;
    if (!steps.snap(wished, snapped)) {
        return {sign * (2 * side_thickness + module_width), false, false};
    }
    // The wish was capped before snapping, but the step found may still be larger than the room,
    // so it is compared again.
    if (snapped > room_width) {
        return {sign * snapped, false, true};
    }
    return {sign * snapped, true, false};
}

void show_width_outside_room(p_interface* host, const translation_repository* texts)
{
    static const std::string key = "ERR_ELEMENT_OUTSIDE_ROOM";
    if (host) {
        // Without a repository the bare key is shown, so the user still gets a message.
        host->set_status_text(0, texts ? texts->get_string(key) : key);
    }
}

} // namespace zel
