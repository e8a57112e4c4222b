// Names of object flags of the sliding-door code, set, removed and tested
// with zel::object::set_flag, remove_flag and get_flag.
#pragma once

namespace zel {

// On a divider profile attached to the back filling of a double filling;
// removed when the profile goes to the front filling. A door tests it when a
// divider profile is added, to choose the filling.
inline constexpr char FLAG_DOUBLE_FILLING_BACK[] = "FLAG_DOUBLE_FILLING_BACK";

} // namespace zel
