// The commands behind the context-menu entries of door systems and their
// parts: the one system_cm_dispatcher, whose member operations each take the
// clicked menu item (the sender) and the object the item carries, check the
// object's class, open a door-system dialog or change the model, and end in
// one undo step (OK) or a revert (Cancel) of the object's design.
//
// The dialogs come in through door_menu_dialogs, a set of functions the
// plug-in installs (tests install scripted ones): each is given its object,
// shows the dialog modally, frees it before it returns and answers the
// modal result (1: OK). A function not installed leaves its menu entry out
// (door_context_menu.h); a command reached anyway tells that the dialog is
// not available. A refused command sounds the refusal beep
// (part_base/refusal_beep.h). UI thread only.
#pragma once

#include "graphics/vector3.h"

#include <functional>
#include <string>

class QObject;

namespace zel {
class object;
}

namespace zel::doors {

class ceiling_reducers;
class door;
class edit_doors;
class light_rail;
class segmented_filling;
class system;

// What the subgroup dialog answers: its modal result, the opening mode (0
// none, 1 left, 2 middle, 3 right, 4 left and right) and the three widths
// in tenths of a millimetre.
struct subgroup_choice
{
    int result = 2;
    int mode = 0;
    int left = 0;
    int middle = 0;
    int right = 0;
};

struct door_menu_dialogs
{
    std::function<int(system&)> system_properties;
    // The door sizes of one subgroup, on the size model.
    std::function<int(edit_doors&)> door_sizes;
    // Changes no model object.
    std::function<subgroup_choice(system&)> subgroups;
    // The segment sizes of a filling: side by side (widths) or stacked
    // (heights); the dialog builds its own size model and applies it on OK.
    std::function<int(segmented_filling&, bool side_by_side)> segment_sizes;
    std::function<int(door&)> door_properties;
    std::function<int(system&)> blende_height;
    std::function<int(system&)> reenter_system_height;
    // Restores the lights it found on Cancel.
    std::function<int(light_rail&)> light_rail;
    // Restores the count it found on Cancel.
    std::function<int(ceiling_reducers&)> reducer_count;
    // Opens a document of the plug-in's data folder ("docs/Lumo.pdf").
    // The document of the data folder, opened at the anchor (a named destination) when one is given.
    std::function<void(const std::string& relative_path, const std::string& anchor)> open_document;
};

// What the subgroup command does with the dialog's answer after OK (and
// the subgroup dialog's own entry too): the runs of doors of the chosen
// mode and widths become the door group's subgroups and the frame's guiders
// follow, except when they are the layout the group has (setting subgroups
// rebuilds every door from the first). False, nothing changed and the
// reason logged, for a system without door group or a mode not 0 to 4.
bool apply_subgroup_choice(system& s, const subgroup_choice& choice);

// The installed functions; all empty until the plug-in sets them.
const door_menu_dialogs& get_door_menu_dialogs();
// Installs the set and answers the one it replaces.
door_menu_dialogs set_door_menu_dialogs(door_menu_dialogs dialogs);

// The help documents in the plug-in's data folder.
inline constexpr char lumo_help_document[] = "docs/Lumo.pdf";
inline constexpr char grip_help_document[] = "docs/named_dest.pdf";
// The grip's page in it.
inline constexpr char grip_help_destination[] = "nameddest=named_dest.indd:Test1:17";

class system_cm_dispatcher
{
public:
    // The right click's world point, as the host gave it to the menu.
    void set_click_point(const vector3<double>& point) { m_click_point = point; }
    const vector3<double>& get_click_point() const { return m_click_point; }

    // ---- Door systems, doors, segmented fillings ----

    void edit_system_properties(QObject* sender, object* o);
    // The doors of the subgroup under the click point (half-open ranges);
    // nothing when the click lies in an opening. Cancel empties the model
    // before the revert.
    void edit_door_sizes(QObject* sender, object* o);
    // The dialog's choice applied (apply_subgroup_choice); one undo step of
    // the door group, also when the layout stayed. Cancel changes nothing.
    void edit_subgroups(QObject* sender, object* o);
    void edit_segment_sizes(QObject* sender, object* o);
    // Every other door of the group takes the clicked door's segment layout.
    void copy_segments_to_group(QObject* sender, object* o);
    void edit_door_properties(QObject* sender, object* o);
    void edit_blende_height(QObject* sender, object* o);
    void fix_wall(QObject* sender, object* o);
    void fix_endside(QObject* sender, object* o);
    void fix_corner(QObject* sender, object* o);
    void reenter_system_height(QObject* sender, object* o);
    void show_door_help(QObject* sender, object* o);

    // ---- Door parts ----

    // The item's tag: 0 vertical, any other horizontal.
    void set_material_direction(QObject* sender, object* o);
    // The colour of "SUPPLEMENTARY_PANELS" at the item's tag in its colour map.
    void set_backside_color(QObject* sender, object* o);
    // The item's tag: the face (1000 and up the back) and the finish (1
    // striped, 2 sanded, 3 both, 4 baroque, other standard) of a segment; on
    // a turning door tag 1 switches the front stripes (one undo step for any
    // tag).
    void set_glass_finish(QObject* sender, object* o);
    // Takes the Caravo segment's panel away (hidden, still clickable).
    void hide_caravo_segment(QObject* sender, object* o);
    // Exchanges the Caravo door's front and back.
    void flip_caravo_door(QObject* sender, object* o);
    // The item's tag is the Tarvel profile's variant (0 normal, 1 male, 3
    // female): the facing profile takes the partner, the profile keeps the
    // variant as chosen by hand; one undo step.
    void choose_cover_variant(QObject* sender, object* o);
    // The mid panel behind a segment of a Tarvel door shown (listed) or
    // hidden; a door without a mid filling gets one showing only that panel;
    // one undo step.
    void toggle_tarvel_mid_panel(QObject* sender, object* o);
    // The same for the mid panel behind a segment of an Arlen door.
    void toggle_arlen_mid_panel(QObject* sender, object* o);
    // The colour id in the item's text.
    void set_tube_block_color(QObject* sender, object* o);
    void delete_rail_attachment(QObject* sender, object* o);
    void edit_light_rail(QObject* sender, object* o);
    void toggle_infrared_switch(QObject* sender, object* o);
    // Sets or removes the flag named by the item's text.
    void toggle_led_option(QObject* sender, object* o);
    void set_cable_left(QObject* sender, object* o);
    void set_cable_right(QObject* sender, object* o);
    void delete_homemade_attachment(QObject* sender, object* o);
    void delete_ceiling_board(QObject* sender, object* o);
    void edit_reducer_count(QObject* sender, object* o);
    void show_grip_help(QObject* sender, object* o);

private:
    vector3<double> m_click_point{0, 0, 0};
};

// The plug-in's one dispatcher, the receiver of every door menu entry.
system_cm_dispatcher& get_system_cm_dispatcher();

// The target takes clones of the source's divider profiles, then of its
// segments, and lays them out.
void copy_segment_layout(const segmented_filling& source, segmented_filling& target);

} // namespace zel::doors
