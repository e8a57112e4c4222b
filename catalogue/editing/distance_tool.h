// zel::menus::mouse_distance_to_object: the catalogue's two-click tool that
// sets the clear distance of a placed object from a wall or another object.
// The first click picks the top-most object under the cursor (the whole
// system or cabinet), the second a wall or another object; the distance
// dialog then moves the first object while it is open: OK keeps the move as
// one undo step of the object's design, Cancel goes back to the last one.
// Both picks are outlined (blue boxes among the design's symbols) while the
// tool is active; a right press ends it. The context-menu entry
// "UIGEN_SET_DISTANCE_TO" (cm_set_distance_to) installs it through the
// catalogue's host with the clicked object already picked. One instance,
// made on first use, freed before the plug-in goes. UI thread.
#pragma once

#include "Common/interaction/mouse_handler.h"
#include "graphics/primitives/box.h"

#include <functional>
#include <string>

class QObject;

namespace zel {
class object;
class object_space;
class p_interface;
class sized_object;
class wall;
} // namespace zel

namespace zel::menus {

class mouse_distance_to_object : public mouse_default
{
public:
    // Shows the distance dialog for the main object and the target (a wall,
    // an object or both), moving the main object; answers the modal result
    // (1 OK). The default opens TFormEditDistance; tests install their own.
    using distance_dialog = std::function<int(sized_object& main, wall* target_wall, sized_object* target_object)>;

    mouse_distance_to_object();
    ~mouse_distance_to_object() override;
    mouse_distance_to_object(const mouse_distance_to_object&) = delete;
    mouse_distance_to_object& operator=(const mouse_distance_to_object&) = delete;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    // Right button: the tool ends (state 0, neutral mode, refresh).
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void reserved_after_click() override;
    // The interior cursor; no object picked.
    void activate() override;
    // The outlines go; back to waiting for the main object.
    void deactivate() override;

    void set_main_object(sized_object* o);
    void set_target_wall(wall* w);
    void set_target_object(sized_object* o);
    // 0 waiting for the main object, 1 for the target.
    int get_state() const { return m_state; }
    void set_state(int state) { m_state = state; }
    sized_object* get_main_object() const { return m_main; }
    const primitives::box& main_highlight() const { return m_main_highlight; }
    const primitives::box& target_highlight() const { return m_target_highlight; }

    // Answers the dialog it replaces.
    distance_dialog set_distance_dialog(distance_dialog dialog);

private:
    static p_interface* host();
    static object_space* space();
    void remove_highlights();

    sized_object* m_main = nullptr;
    // The main object's id: the second click uses it only while the design
    // still holds it.
    std::string m_main_id;
    sized_object* m_target_object = nullptr;
    wall* m_target_wall = nullptr;
    primitives::box m_main_highlight;
    primitives::box m_target_highlight;
    int m_state = 0;
    distance_dialog m_dialog;
};

// The instance, made on first use.
mouse_distance_to_object& distance_tool();
// Frees it before the plug-in is unloaded; while it is installed the view's
// neutral tool first takes its place.
void release_distance_tool();
// "UIGEN_SET_DISTANCE_TO": installs the tool with the clicked object picked
// (state 1: the next click picks the target). Without a host, or for an
// object without size, it throws (the menu's guard tells it).
void cm_set_distance_to(QObject* sender, object* o);

} // namespace zel::menus
