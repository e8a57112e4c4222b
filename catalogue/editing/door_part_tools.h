// The mouse tools that act on one placed door system or one door with a
// click in the room view, once a catalogue command has prepared them and
// installed them with the host's set_mouse_handler:
// - mouse_change_door_profiles gives every door of the clicked system, and
//   of every system chained to it, new side profiles of one profile kind of
//   the line;
// - mouse_add_system_locks switches the system-wide locks of the clicked
//   system on;
// - mouse_toggle_damper opens the door-properties dialog (dampers and
//   movement blocks) for the clicked door.
// Each is one instance made on first use and freed before the plug-in goes
// (release_door_part_tools). All run on the UI thread.
#pragma once

#include "catalogue/editing/mouse_add_entity.h"

#include <functional>
#include <string>
#include <vector>

namespace zel::doors {

class door;
class door_group;
class doors_info;
class system;

class mouse_change_door_profiles : public mouse_add_entity
{
public:
    // Appends a line descriptor whose systems the tool takes.
    void add_doors_info(const doors_info* info);
    void clear_doors_infos() { m_doors_infos.clear(); }
    const std::vector<const doors_info*>& get_doors_infos() const { return m_doors_infos; }
    void set_profile_kind(int kind) { m_profile_kind = kind; }
    int get_profile_kind() const { return m_profile_kind; }

    // The descriptors are dropped with the tool: the next command starts
    // from an empty list (D-1070).
    void deactivate() override;

    // ---- Own virtual operations ----

    // New left and right side profiles of the kind, from the factory of the
    // group's line, on every door of the group; the divider and decor
    // profiles and closing posts the line no longer allows are marked for
    // deletion; then the factory adapts the system. The shared factory gets
    // its own profile kind back afterwards (D-1072). Nothing without a
    // group, a descriptor or a registered factory.
    virtual void change_profiles(door_group* group, int profile_kind);
    // Appends the left, then the right neighbour of the system, each with
    // its own chain, unless already listed (rings end).
    virtual void collect_chain(system* s, std::vector<system*>& list);

protected:
    // A top-level door system of one of the descriptors whose door group
    // exists: chained, it is taken unless the kind is 1 or 2; alone, when
    // its frame is no higher than the line allows for the kind.
    void hover(int x, int y, vector3<int> point, std::vector<sized_object*> candidates) override;
    // The clicked system and its chain, each of the tool's lines (D-1071),
    // take the profiles; one undo step; neutral mode.
    void apply() override;

private:
    std::vector<const doors_info*> m_doors_infos;
    int m_profile_kind = 0;
    // The id of the door group under the cursor: a click reaches it only
    // while it is still the one of the design (D-1073).
    std::string m_target_id;
};

class mouse_add_system_locks : public mouse_add_entity
{
public:
    // Sees what the host picks, not every bounding box.
    mouse_add_system_locks();

protected:
    // The nearest door system above the first object picked; in error when
    // its line does not allow system-wide locks on it.
    void hover(int x, int y, vector3<int> point, std::vector<sized_object*> candidates) override;
    // Locks on and one undo step, else the refusal beep; neutral mode.
    void apply() override;

private:
    std::string m_target_id;
};

class mouse_toggle_damper : public mouse_add_entity
{
public:
    // The door-properties dialog: given the door, shown modally, freed
    // before it returns; it answers the modal result (1: OK).
    using door_dialog = std::function<int(door&)>;

    mouse_toggle_damper();

    // Installs the dialog and answers the one it replaces; an empty
    // function takes it away.
    static door_dialog set_door_properties_dialog(door_dialog dialog);

protected:
    // The nearest door above the first object picked: taken when its line
    // offers dampers and it is wide enough, or when it carries one already.
    void hover(int x, int y, vector3<int> point, std::vector<sized_object*> candidates) override;
    // The dialog on the door: OK takes one undo step; any other answer
    // reverts the design while the tool is off. The tool stays.
    void apply() override;

private:
    std::string m_target_id;
};

namespace teskel_b {

// The Teskel front-style tool: the box covers the Teskel door above the part
// picked under the cursor (the exact pick), in error over anything else and,
// for a country pattern (styles 1 to 5), over a door lower than 15560. A
// click gives the door the style and takes one undo step; the tool stays
// for the next door until the right button.
class mouse_change_teskel_door_style : public mouse_add_entity
{
public:
    // Style 0; sees what the host picks, not every bounding box.
    mouse_change_teskel_door_style();

    // 0 none, 1 to 5 the country patterns A to E.
    void set_style(int style);
    int get_style() const;

protected:
    void hover(int x, int y, vector3<int> point, std::vector<sized_object*> candidates) override;
    void apply() override;

private:
    int m_style = 0;
    std::string m_target_id;
};

} // namespace teskel_b

// The instances, made on first use.
teskel_b::mouse_change_teskel_door_style& teskel_door_style_tool();
mouse_change_door_profiles& change_door_profiles_tool();
mouse_add_system_locks& system_locks_tool();
mouse_toggle_damper& toggle_damper_tool();
// Frees them before the plug-in is unloaded; one still installed is first
// replaced by the view's neutral tool.
void release_door_part_tools();

} // namespace zel::doors
