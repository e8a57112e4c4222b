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
// On a turning door while the next grip placed on it is copied onto the
// door's partner doors; the grip removes it after the copies.
inline constexpr char FLAG_CLONE_GRIP_TO_MATCHING_DOORS[] = "FLAG_CLONE_GRIP_TO_MATCHING_DOORS";
// On a separation that a module deletes itself while merging, so that its
// handling of a deleted child passes it over.
inline constexpr char FLAG_PASSIVE_DELETE[] = "FLAG_PASSIVE_DELETE";
// On a part whose position its run sets while it lays out its parts, so that
// the part's own handling of the move does not pass it on again.
inline constexpr char FLAG_PASSIVE_POSITION[] = "PASSIVE_POSITION";

// On an end side or an interior that stands next to a rounded corner element
// without sides: LEFT when the element is at its left end, RIGHT at its right
// end. Set again by the pass over the whole design before an order is listed.
inline constexpr char FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT[] = "FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT";
inline constexpr char FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT[] = "FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT";

// On a part that stays in the design and is drawn but gets no line of its
// own in the order (a part that is not listed is not drawn either). Set and
// removed again before every order by the owner's update_listed_parts.
inline constexpr char FLAG_NOT_ORDERED[] = "FLAG_NOT_ORDERED";

// On an interior part that gets no drag handler.
inline constexpr char FLAG_NO_DRAG[] = "FLAG_NO_DRAG";
// On a part that offers no context menu (the built-in parts of a module).
inline constexpr char FLAG_CONTEXT_MENU_NONE[] = "FLAG_CONTEXT_MENU_NONE";
// On a child that follows its parent's colour when the parent colours only
// its linked children (interior_object::set_color_with_children).
inline constexpr char FLAG_LINK_COLOR_TO_PARENT[] = "FLAG_LINK_COLOR_TO_PARENT";
// On an interior part while it colours itself and its children, so that the
// colour callbacks do not start the same colouring again.
inline constexpr char FLAG_COLORING_ALL[] = "FLAG_COLORING_ALL";
// On a part while the side-move visitor places it again.
inline constexpr char INTERNAL_MEASUREMENT[] = "INTERNAL_MEASUREMENT";

} // namespace zel
