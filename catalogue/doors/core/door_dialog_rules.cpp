// The door-system dialogs' rules.
#include "catalogue/doors/core/door_dialog_rules.h"

#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/part_base/deviation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zel::doors {

namespace {

// An end within this of the system's edge reaches it.
constexpr int edge_reach = 1001;
constexpr int reducer_width = 750;

// 1234 becomes 1230, 1235 becomes 1240 and -1235 becomes -1240. Integer division drops towards
// zero, so negative values are rounded as positives and then negated.
int to_whole_mm(int tenths)
{
    // Half away from zero, still in tenths.
    return tenths >= 0 ? (tenths + 5) / 10 * 10 : -((-tenths + 5) / 10 * 10);
}

// An opening is a stretch without doors: the left in kind 1, the middle in kind 2, the right in
// kind 3 and both outer ones in kind 4. Kind 0 has none. balance lets openings shrink to 0, and
// to_subgroups leaves them out.
bool is_opening(int kind, int stretch)
{
    switch (kind) {
    case 1:
        return stretch == subgroup_layout::left_stretch;
    case 2:
        return stretch == subgroup_layout::middle_stretch;
    case 3:
        return stretch == subgroup_layout::right_stretch;
    case 4:
        return stretch != subgroup_layout::middle_stretch;
    default:
        return false;
    }
}

} // namespace

// Each height is first capped at the room height, so the system and frame heights below come from
// the capped values rather than the typed ones.
reentered_heights reenter_heights(const std::array<int, 3>& typed, int room_height)
{
    reentered_heights r;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        r.heights[i] = std::min(typed[i], room_height);
    }
    const auto [lowest, highest] = std::minmax({r.heights[0], r.heights[1], r.heights[2]});
    r.system_height = highest;
    // A spread of 201 or more lowers the frame to the lowest height. Heights 2400, 2400 and 2199
    // give a frame of 2199; with 2200 as the lowest, the spread is 200 and the frame stays at
    // 2400.
    r.frame_height = highest - lowest >= 201 ? lowest : highest;
    return r;
}

void replace_heights(deviation& record, const std::array<int, 3>& heights)
{
    for (int i = 0; i < 3; ++i) {
        record.set_value(i, heights[static_cast<std::size_t>(i)]);
    }
}

// Works out the kind from where the subgroups lie. m_widths holds the left, middle and right
// stretch in that order. The subgroups are taken to run from left to right, as only the first and
// last are looked at when there are several.
subgroup_layout::subgroup_layout(int width, const std::vector<subgroup>& subgroups) : m_width(width)
{
    if (subgroups.empty()) {
        m_kind = 0;
        m_widths = {0, width, 0};
        return;
    }
    if (subgroups.size() == 1) {
        const int s = subgroups.front().left;
        const int e = subgroups.front().right;
        // An end 1000 from the edge still reaches it and one 1001 away does not. In a width of
        // 6000, a subgroup from 0 to 3000 reaches only the left, giving kind 3 with widths 3000, 0
        // and 3000.
        const bool reaches_left = s < edge_reach;
        const bool reaches_right = width - e < edge_reach;
        if (reaches_left && !reaches_right) {
            m_kind = 3;
            m_widths = {e - s, 0, width - e};
        } else if (reaches_left) {
            m_kind = 0;
            m_widths = {0, e - s, 0};
        } else if (reaches_right) {
            m_kind = 1;
            m_widths = {s, 0, e - s};
        } else {
            m_kind = 4;
            m_widths = {s, e - s, width - e};
        }
        return;
    }
    const subgroup& first = subgroups.front();
    const subgroup& last = subgroups.back();
    m_kind = 2;
    // Only the outer widths are rounded; the middle takes the remainder, so the three still add up
    // to the full width. Subgroups 0 to 2004 and 4004 to 6000 in 6000 give 2000 each.
    const int l = to_whole_mm(first.right - first.left);
    const int r = to_whole_mm(last.right - last.left);
    m_widths = {l, width - l - r, r};
}

// The widths are stored as given, without a call to balance, so the caller must pass ones that
// suit the kind and the total width.
subgroup_layout subgroup_layout::chosen(int width, int kind, const std::array<int, 3>& widths)
{
    if (kind < 0 || kind > 4) {
        throw std::invalid_argument("layout kind " + std::to_string(kind) + " is not 0 to 4");
    }
    subgroup_layout layout(width, {});
    layout.m_kind = kind;
    layout.m_widths = widths;
    return layout;
}

void subgroup_layout::choose_kind(int kind)
{
    if (kind < 0 || kind > 4) {
        throw std::invalid_argument("layout kind " + std::to_string(kind) + " is not 0 to 4");
    }
    m_kind = kind;
    // The last stretch takes the division's remainder, so the sum stays exact: 5001 splits into
    // 2500 and 2501, and 5000 into 1666, 1666 and 1668. Kind 0 keeps the widths it had.
    if (kind == 1 || kind == 3) {
        m_widths = {m_width / 2, 0, m_width - m_width / 2};
    } else if (kind == 2 || kind == 4) {
        m_widths = {m_width / 3, m_width / 3, m_width - 2 * (m_width / 3)};
    }
}

// Returns false when the entry cannot be balanced. The old widths are then restored, but the
// stretch stays at the front of m_recent.
bool subgroup_layout::enter(int stretch, int value)
{
    if (stretch < left_stretch || stretch > right_stretch) {
        throw std::invalid_argument("stretch " + std::to_string(stretch) + " is not 0 to 2");
    }
    const std::array<int, 3> backup = m_widths;
    m_widths[static_cast<std::size_t>(stretch)] = value;
    auto at = std::find(m_recent.begin(), m_recent.end(), stretch);
    // Moves the stretch to the front and keeps the order of the others: 0, 1, 2 becomes 2, 0, 1
    // when 2 is entered. It relies on m_recent holding every stretch, since the search result is
    // used without an end check.
    std::rotate(m_recent.begin(), at, at + 1);
    if (!balance()) {
        m_widths = backup;
        return false;
    }
    return true;
}

bool subgroup_layout::balance()
{
    // Kind 0 has nothing to share out, so every entry is refused.
    if (m_kind == 0) {
        return false;
    }
    if (m_kind == 1 || m_kind == 3) {
        if (m_recent.front() == left_stretch) {
            m_widths[right_stretch] = m_width - m_widths[left_stretch];
        } else {
            m_widths[left_stretch] = m_width - m_widths[right_stretch];
        }
    } else {
        // The stretch untouched for longest gives way. With 2000 each in 6000 and the order 0, 1,
        // 2, entering 2500 on the left keeps the middle at 2000 and cuts the right to 1500.
        const int least_recent = m_recent.back();
        int others = 0;
        for (int i = 0; i < 3; ++i) {
            if (i != least_recent) {
                others += m_widths[static_cast<std::size_t>(i)];
            }
        }
        m_widths[static_cast<std::size_t>(least_recent)] = m_width - others;
    }
    for (int i = 0; i < 3; ++i) {
        if (m_kind != 2 && m_kind != 4 && i == middle_stretch) {
            continue;
        }
        const int w = m_widths[static_cast<std::size_t>(i)];
        // An opening may close to 0, while a stretch with doors needs at least 1.
        const int least = is_opening(m_kind, i) ? 0 : 1;
        if (w < least || w > m_width) {
            return false;
        }
    }
    // Kinds 2 and 4: the stretch that took the rest must keep some width.
    return !((m_kind == 2 || m_kind == 4) && m_widths[static_cast<std::size_t>(m_recent.back())] <= 0);
}

// Widens door stretches at the expense of the openings beside them, so the total stays the same.
// The widths are changed in place: a second call would move the overlap again.
void subgroup_layout::apply_overlaps(int overlap, bool left_over_right, bool middle_over_left,
                                     bool middle_over_right, bool right_over_left)
{
    auto move = [overlap](int& to, int& from) {
        // Takes no more than the opening has: an overlap of 30 on an opening of 20 moves 20. A
        // negative overlap moves nothing.
        const int m = std::max(0, std::min(overlap, from));
        to += m;
        from -= m;
    };
    int& l = m_widths[left_stretch];
    int& m = m_widths[middle_stretch];
    int& r = m_widths[right_stretch];
    switch (m_kind) {
    case 1:
        if (right_over_left) {
            move(r, l);
        }
        break;
    case 2:
        if (left_over_right) {
            move(l, m);
        }
        // Both sides draw on the same middle opening and the left goes first. With an overlap of
        // 30 and a middle of 40, the left gains 30 and the right the remaining 10.
        if (right_over_left) {
            move(r, m);
        }
        break;
    case 3:
        if (left_over_right) {
            move(l, r);
        }
        break;
    case 4:
        if (middle_over_left) {
            move(m, l);
        }
        if (middle_over_right) {
            move(m, r);
        }
        break;
    default:
        break;
    }
}

// Turns widths back into left and right positions by adding them up. Kind 4 with 1000, 3000 and
// 2000 gives one subgroup from 1000 to 4000; kind 0 spans the full width.
std::vector<subgroup> subgroup_layout::to_subgroups() const
{
    const int l = m_widths[left_stretch];
    const int m = m_widths[middle_stretch];
    const int r = m_widths[right_stretch];
    switch (m_kind) {
    case 1:
        return {{l, l + r}};
    case 2:
        return {{0, l}, {l + m, l + m + r}};
    case 3:
        return {{0, l}};
    case 4:
        return {{l, l + m}};
    default:
        return {{0, m_width}};
    }
}

bool layout_changed(int width, const std::vector<subgroup>& current, const std::vector<subgroup>& result)
{
    // Passing current through a layout applies the same rounding and edge snapping as the dialog's
    // values. In a width of 6000, a current subgroup from 500 to 6000 becomes 0 to 6000, so a
    // result of 0 to 6000 is no change.
    return result != current && result != subgroup_layout(width, current).to_subgroups();
}

// The choice must already include the clicked box's new state; this only clears what conflicts
// with it. Side and middle dampers exclude each other, and the latest click wins.
damper_choice after_damper_click(damper_choice choice, int clicked, int width, const damper_limits& limits)
{
    if (clicked == 2) {
        if (choice.middle) {
            choice.left = false;
            choice.right = false;
        }
        return choice;
    }
    // Too narrow for both sides: the one just clicked stays and the other is cleared.
    if (width < limits.both && choice.left && choice.right) {
        (clicked == 0 ? choice.right : choice.left) = false;
    }
    if (width < limits.one) {
        choice.left = false;
        choice.right = false;
    }
    if (choice.left || choice.right) {
        choice.middle = false;
    }
    return choice;
}

// Index 0 stands for the left, 1 for the right and 2 for the middle. The door's present dampers
// are the starting choice, from which those that do not fit are removed.
damper_offer offered_dampers(const door& d, const damper_limits& limits)
{
    damper_offer offer;
    offer.choice = {d.has_damper(false), d.has_damper(true), d.has_middle_damper()};
    const int w = d.get_width();
    if (w < limits.one) {
        offer.choice.left = false;
        offer.choice.right = false;
    }
    if (w < limits.middle || d.is_sloped()) {
        offer.choice.middle = false;
        offer.enabled[2] = false;
    }
    const slope& sl = d.get_slope(0);
    const slope& sr = d.get_slope(1);
    const double straight = w - sl.get_dx() - sr.get_dx();
    const base_profile* left_profile = d.get_side_profile(false);
    const base_profile* right_profile = d.get_side_profile(true);
    const double pl = left_profile ? left_profile->get_width() : 0;
    const double pr = right_profile ? right_profile->get_width() : 0;
    if (sl.is_sloped()) {
        offer.guider_mark[0] = true;
        const double a = std::atan(static_cast<double>(sl.get_dy()) / sl.get_dx());
        // Dividing by the sine gives the slanted profile's horizontal extent: at 45 degrees, a
        // profile 40 wide takes about 56.6. A left slope limits the right damper, and the block
        // below mirrors this for the left.
        const double room = straight - pr - (left_profile ? pl / std::sin(a) : 0.0);
        if (limits.one > room) {
            offer.guider_mark[1] = true;
            offer.choice.right = false;
            offer.enabled[1] = false;
        }
    }
    if (sr.is_sloped()) {
        offer.guider_mark[1] = true;
        const double b = std::atan(static_cast<double>(sr.get_dy()) / sr.get_dx());
        const double room = straight - (right_profile ? pr / std::sin(b) : 0.0) - pl;
        if (limits.one > room) {
            offer.guider_mark[0] = true;
            offer.choice.left = false;
            offer.enabled[0] = false;
        }
    }
    return offer;
}

std::vector<int> evenly_spaced_lights(int width, int count)
{
    std::vector<int> positions;
    // Also keeps a zero count away from the divisions below.
    if (count <= 0 || width <= 0) {
        return positions;
    }
    const auto l = static_cast<unsigned>(width);
    const auto n = static_cast<unsigned>(count);
    for (unsigned i = 0; i < n; ++i) {
        // Each light sits in the middle of an equal share: 1000 with 4 lights gives 125, 375, 625
        // and 875. Multiplying by i before dividing keeps rounding losses from adding up along the
        // row.
        positions.push_back(static_cast<int>(l / (2 * n) + l * i / n));
    }
    return positions;
}

int fitting_reducer_count(int width, int count)
{
    if (count <= 0) {
        return 0;
    }
    // Three reducers need 2250, so a width of 2000 brings the count down to 2, while exactly 2250
    // keeps all three. A negative width gives 0.
    if (width < count * reducer_width) {
        return std::max(0, width / reducer_width);
    }
    return count;
}

} // namespace zel::doors
