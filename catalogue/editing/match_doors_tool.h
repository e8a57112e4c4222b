// mouse_matchtodoors: the two-click tool that matches an interior to a
// sliding-door frame. The first click picks the walled interior that holds
// the clicked part, the second the door frame that holds the clicked part;
// the interior is then matched to the frame (walled_interior::match_frame)
// in one undo step and the tool ends in the neutral mode. A click that finds
// no interior, or no frame, or a frame the interior does not match (beside
// it, across it), beeps, takes no undo step and leaves the tool waiting; a
// right press ends the tool. The door-system start panel's sbMatchDoors button installs
// it through the host's set_mouse_handler. One instance, made on first use
// and freed before the plug-in goes (release_match_to_doors_tool). UI thread.
#pragma once

#include "Common/interaction/mouse_handler.h"

#include <string>

namespace zel {
class object;
class p_interface;
class walled_interior;
} // namespace zel

namespace zel::doors {
class frame;
}

class mouse_matchtodoors : public mouse_default
{
public:
    mouse_matchtodoors() = default;
    ~mouse_matchtodoors() override;
    mouse_matchtodoors(const mouse_matchtodoors&) = delete;
    mouse_matchtodoors& operator=(const mouse_matchtodoors&) = delete;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    // Right button: the tool ends (state 0, neutral mode, refresh).
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void reserved_after_click() override;
    // The interior cursor.
    void activate() override;
    // Back to waiting for an interior.
    void deactivate() override;

    int get_state() const { return state; }
    zel::walled_interior* get_interior() const { return interior; }
    zel::doors::frame* get_door_frame() const { return door_frame; }

private:
    // The host the tool works through (the catalogue's frame host).
    static zel::p_interface* host();

    // 0 waiting for the interior, 1 waiting for the door frame.
    int state = 0;
    zel::walled_interior* interior = nullptr;
    zel::doors::frame* door_frame = nullptr;
    // The picked interior's id: the second click matches it only while the
    // design still holds it (an undo in between may have replaced it).
    std::string m_interior_id;
};

namespace zel::doors {
// The instance, made on first use.
mouse_matchtodoors& match_to_doors_tool();
// Frees it before the plug-in is unloaded; while it is installed the view's
// neutral tool first takes its place.
void release_match_to_doors_tool();
// The start panel's button: installs the tool through the catalogue's host;
// without a host it throws (the button's guard tells it).
void start_match_to_doors();
} // namespace zel::doors
