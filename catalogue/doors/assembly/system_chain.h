// The chain of connected door systems: the systems joined through their
// neighbour links, walked from the first of the chain to the right (a ring
// is visited once). These free functions keep the chain's corner bumpers,
// brush seals, bottom and top profiles, end caps, dampers, options and
// height consistent. The sliding-door system assembly owns them and their
// names. Every function does nothing when given null, and every walk visits a
// system at most once: a ring, or neighbour links of a damaged design that
// loop without coming back to the start, end it.
#pragma once

#include <vector>

namespace zel {
class object;
}

namespace zel::doors {

class base_bottom_profile;
class base_top_profile;
class system;
class system_options;

system* first_of_chain(system* s);
// The systems of the chain in walk order (empty for null). The given system
// is always among them, last when links that point one way only lead the
// walk past it.
std::vector<system*> systems_of_chain(system* s);
// Whether the walk's last system links back to its first (both ways).
bool chain_is_ring(const std::vector<system*>& chain);
// Runs update_chain on the nearest door system above an object.
void update_system_chain(object* o);
void update_chain(system* s);
void set_corner_bumper(system* s, bool side, bool kind);
void clear_corner_bumpers(system* s);
bool bottom_profile_allowed(system* s, const base_bottom_profile* profile);
void apply_bottom_profile_to_chain(system* s, const base_bottom_profile* profile);
bool can_apply_top_profile(system* s, const base_top_profile* profile);
void apply_top_profile_to_chain(system* s, const base_top_profile* profile);
void apply_horizontal_brush_seals(system* s);
void apply_vertical_brush_seals(system* s);
void update_end_caps(system* s);
void clear_neighbour_dampers(system* s);
bool chain_has_dampers(system* s);
void set_chain_options(system* s, const system_options& options);
void set_system_chain_height(system* s, int frame_height, bool reset);
void refresh_system_chain(system* s);
int get_chain_frame_height_limit(system* s);

} // namespace zel::doors
