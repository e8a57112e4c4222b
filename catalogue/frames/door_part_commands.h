// The add-part commands of the door catalogue frames: each makes one loose
// door part with the plug-in's translation repository, gives it its starting
// size, hands it to a placing tool and installs that tool in the host. The
// profiles, grips and locks go to the add-object tool (add_object_mousehandler)
// with keep active on, so that each click places another copy until the right
// button (the Caravo angled grip once); the extra door and the adapter rail are placed once; the light rails
// go to the collection's standard placing tool, placed with one click. The
// commands keep no state; they throw (the part freed) when there is no host.
// The sliding-door model core owns these commands and their names; the tools
// that measure a door system and place wall attachments start elsewhere.
#pragma once

namespace zel::doors {

// A complete door of the system builder's current factory, 1000 x 2500 x 50 mm;
// nothing without a factory.
void start_add_extra_door();
// The warm-light rail.
void add_light_rail();
void add_light_rail_cold();
void add_light_rail_warm();
// 2000 mm wide.
void start_add_adapter_rail();
// 1500 mm wide.
void start_add_div_profile_std();
void start_add_div_profile_14mm();
// Height 180000 (tenths of a millimetre), as the Lumoplus button starts it.
void start_add_div_profile_lumo_vertical();
void start_add_div_profile_adaptive();
void start_add_div_profile_gandor();
void start_add_div_profile_dornik();
// The Tarvel divider, 1500 mm wide (the Tarvel frameless frame's divider button, D-2506).
void start_add_div_profile_tarvel();
// The Caravo main dividers; position: 1 bottom front, 2 top front (the
// horizontal one), 3 left front, 4 right front (the vertical ones); a code
// outside the divider's own pair leaves its default. Horizontal 1500 mm wide,
// vertical 1800 mm high.
void start_add_caravo_h_divider(int position);
void start_add_caravo_v_divider(int position);
void start_add_caravo_v_grip_divider(int position);
// The Caravo angled grip, placed once: the tool ends after the first click.
void start_add_caravo_angled_grip();
// The decor profiles start as their constructors make them (every caller
// passes vertical false).
void start_add_decor_profile(bool vertical);
void start_add_decor_profile_14mm(bool vertical);
void start_add_decor_profile_lumo_vert_segmented(bool vertical);
void start_add_decor_sticker(bool vertical);
void start_add_fixed_grip();
void start_add_lever_grip();
void start_add_swivel_lock();
void start_add_floor_lock();

} // namespace zel::doors
