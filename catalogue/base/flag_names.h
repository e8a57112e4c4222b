// Names of object flags of the catalogue, set, removed and tested with
// zel::object::set_flag, remove_flag and get_flag.
#pragma once

namespace zel {

// On a divider profile attached to the back filling of a double filling;
// removed when the profile goes to the front filling. A door tests it when a
// divider profile is added, to choose the filling.
inline constexpr char FLAG_DOUBLE_FILLING_BACK[] = "FLAG_DOUBLE_FILLING_BACK";

// On a part read from a design without a colour: it takes its parent's colour
// when its dependencies are next computed, and the flag is removed.
inline constexpr char FLAG_REDETERMINE_COLOR[] = "FLAG_REDETERMINE_COLOR";
// On a door while a linked grip adds a copy of itself to it, so that the door
// does not pass the grip on again.
inline constexpr char FLAG_PASSIVE_ADD[] = "FLAG_PASSIVE_ADD";
// On a separation that a module deletes itself while merging, so that its
// handling of a deleted child passes it over.
inline constexpr char FLAG_PASSIVE_DELETE[] = "FLAG_PASSIVE_DELETE";

} // namespace zel
