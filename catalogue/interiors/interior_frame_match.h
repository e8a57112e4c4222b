// zel::interior_frame_match: matching a walled interior's modules to the
// doors of a door frame in front of it. The interior framework owns this
// class and its operation names.
#pragma once

#include <utility>
#include <vector>

class interior_info;

namespace zel {

class object;
class walled_interior;

namespace doors {
class door_group;
class frame;
}

// Rebuilds the modules of a walled interior so that the module boundaries
// fall between the doors of a door frame in front of it. A working object,
// made for one match.
class interior_frame_match
{
public:
    // (from, to) along the interior's x.
    using position_range = std::pair<int, int>;

    // One module of a planned run: its x and its width.
    struct module_slot
    {
        int x = 0;
        int width = 0;
        bool operator==(const module_slot&) const = default;
    };

    // Nothing when the frame's system is not parallel to the interior or its
    // doors lie beside it; true when the run was laid out again.
    bool match(walled_interior* run, doors::frame* door_frame);

    // The doors of the frame as ranges of the interior's x, left to right:
    // the outer ends at the system's wall attachments, pulled to the
    // interior's ends when a module would not fit beside them. Empty when the
    // system is not parallel to the interior.
    static std::vector<position_range> collect_door_ranges(const walled_interior& run,
                                                           const doors::frame& door_frame);
    // Fills a stretch of the given length from x with modules of the line's
    // two largest standard widths and one remainder of at least the smallest
    // module width, or else with equal modules no wider than the widest
    // module; side_thickness lies between neighbouring modules.
    static std::vector<module_slot> split_range(int x, int length, int side_thickness, const interior_info& policy,
                                                const object* sizing);
    // The modules of the whole run between the outer allowances: equal
    // modules left of the first and right of the last door range, the door
    // ranges split where neighbouring doors meet.
    static std::vector<module_slot> plan_modules(const walled_interior& run,
                                                 const std::vector<position_range>& ranges);
    // Moves the sides between planned modules so that a module the doors in
    // front cannot slide clear of (for a part pulled out of it: the span a
    // drawer with the line's wider front overlap needs) becomes as wide as
    // they can clear, where a neighbour takes the rest: no wider than the
    // line's widest module, and still clear when it was. On two tracks the
    // door at an end of the system slides no further than the end door on
    // its track leaves it, less than its own width.
    static void fit_to_door_reach(const walled_interior& run, const doors::door_group& group,
                                  std::vector<module_slot>& slots);
};

} // namespace zel
