// The rules of the door-system dialogs that need no window: the heights
// re-entered after a change of the room height, the layout of a door group's
// runs of doors and openings (subgroups), the soft-close dampers a door can
// take, the even spacing of a light rail's lights and the ceiling reducers
// that fit a width. The dialogs in catalogue/dialogs call them; lengths are
// tenths of a millimetre.
#pragma once

#include "catalogue/doors/core/door_group.h"

#include <array>
#include <vector>

namespace zel {
class deviation;
}

namespace zel::doors {

class door;

// ---- Re-entered heights ----

struct reentered_heights
{
    std::array<int, 3> heights{}; // left, centre, right, each at most the room height
    int system_height = 0;        // the largest
    int frame_height = 0;         // the smallest when the spread is 201 or more, else the largest
};
reentered_heights reenter_heights(const std::array<int, 3>& typed, int room_height);
// The system's record with the three heights replaced and its widths kept.
void replace_heights(deviation& record, const std::array<int, 3>& heights);

// ---- Runs of doors and openings ----

// kind 0 doors over the whole width, 1 opening left, 2 opening in the
// middle, 3 opening right, 4 openings left and right. The three stretches
// (left, middle, right) mean what the kind gives them.
class subgroup_layout
{
public:
    enum stretch
    {
        left_stretch = 0,
        middle_stretch = 1,
        right_stretch = 2,
    };

    // The layout the door group's subgroups have on a system `width` wide;
    // an end within 1001 of the system's edge counts as reaching it. No
    // subgroup reads as doors over the width, more than two as the first and
    // last of them.
    subgroup_layout(int width, const std::vector<subgroup>& subgroups);
    // The layout a dialog answered: its kind (0 to 4, else std::invalid_argument)
    // and its three stretches as they are.
    static subgroup_layout chosen(int width, int kind, const std::array<int, 3>& widths);

    int kind() const { return m_kind; }
    int width() const { return m_width; }
    int get(int stretch) const { return m_widths.at(stretch); }
    std::array<int, 3> widths() const { return m_widths; }
    // Halves (kinds 1, 3) or thirds (2, 4); kind 0 keeps the widths.
    void choose_kind(int kind);
    // A typed width for a stretch: the stretch goes to the front of the
    // edit order and the layout is balanced to the width. False, every
    // width as before, when a stretch would fall below 0, a run of doors to
    // 0 or any stretch beyond the width, and in kind 0.
    bool enter(int stretch, int value);
    // A run of doors whose box is ticked takes up to `overlap` of the
    // opening beside it (flags: left run over its right opening, middle run
    // over its left and right openings, right run over its left opening).
    void apply_overlaps(int overlap, bool left_over_right, bool middle_over_left, bool middle_over_right,
                        bool right_over_left);
    // The runs of doors as subgroups of the door group.
    std::vector<subgroup> to_subgroups() const;

private:
    bool balance();

    int m_width;
    int m_kind = 0;
    std::array<int, 3> m_widths{};
    std::array<int, 3> m_recent{left_stretch, middle_stretch, right_stretch}; // most recent first
};

// Whether the dialog's result is a new layout for a group with the
// subgroups `current`: neither those subgroups nor what the layout opened
// from them reads (setting subgroups rebuilds every door from the first
// one, so an unchanged layout must leave the group alone).
bool layout_changed(int width, const std::vector<subgroup>& current, const std::vector<subgroup>& result);

// ---- Soft-close dampers of a door ----

struct damper_limits
{
    int one = 0;    // least door width for a damper on one side
    int both = 0;   // for dampers on both sides
    int middle = 0; // for the middle damper
};

struct damper_choice
{
    bool left = false;
    bool right = false;
    bool middle = false;
};

// After a click on one box (0 left, 1 right, 2 middle) of a door `width`
// wide: the box just ticked wins over the other side below the width for
// two, no side damper below the width for one, a side damper and the
// middle one exclude each other.
damper_choice after_damper_click(damper_choice choice, int clicked, int width, const damper_limits& limits);

// What the door's dialog offers at opening (the straight part of a sloped
// door counts): which boxes are enabled, which side marks a damper guider,
// and the door's flags with those that cannot fit switched off.
struct damper_offer
{
    std::array<bool, 3> enabled{true, true, true};
    std::array<bool, 3> guider_mark{};
    damper_choice choice;
};
damper_offer offered_dampers(const door& d, const damper_limits& limits);

// ---- Lights of a light rail ----

// n lights spread evenly over a rail `width` wide: the middles of n equal parts.
std::vector<int> evenly_spaced_lights(int width, int count);

// ---- Ceiling reducers ----

// A typed or stepped count held to 0 and to the reducers that fit the width
// (750 each).
int fitting_reducer_count(int width, int count);

} // namespace zel::doors
