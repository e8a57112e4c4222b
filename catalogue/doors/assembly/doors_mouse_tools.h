// The two mouse tools of the door-system assembly in the room view. The
// door-system tool draws a new sliding-door system: the first click fixes
// its start (snapped to a wall, end side, floor panel, wall obstacle, the
// free end of a system, a guide or a free point), mouse moves then draw its
// centre line with a preview box, and the second click opens the measuring
// wizard; on its OK the system builder builds the system, one undo step, and
// the view shows it at once. The status line says what each click is for. A
// system whose ends meet no other system faces the room (its doors towards
// the middle of the room's floor), whichever way it was drawn.
// The wall-attachment tool picks the wall attachment nearest the mouse,
// opens the wall-attachment dialog on its wall end and on OK replaces the
// attachment by one made from the edited end (or removes it), fitting the
// system to it. Each tool exists once; start_door_measuring and
// start_place_wall_attachment install them through the host.
#pragma once

#include "Common/interaction/mouse_handler.h"
#include "catalogue/doors/assembly/snap_handlers.h"

#include <functional>
#include <memory>

namespace zel {
class p_interface;
class placebox;
} // namespace zel

namespace zel::doors {

class wall_attachment;

// The measuring wizard on the builder and the preview; 1 is OK.
using system_measure_wizard = std::function<int(system_builder2& builder, placebox& preview)>;
// The wall-attachment dialog on a copy of the attachment's wall end; 1 is OK.
using wall_attachment_dialog = std::function<int(wall_snap_params& wall_end)>;

// Replace the wizard and the dialog (the dialogs' own code installs them;
// tests install doubles); the previous one is answered. Without one a
// click that needs it is refused and logged.
system_measure_wizard set_system_measure_wizard(system_measure_wizard wizard);
wall_attachment_dialog set_wall_attachment_dialog(wall_attachment_dialog dialog);

class doors_mouse_handler : public mouse_default
{
public:
    doors_mouse_handler();
    ~doors_mouse_handler() override;
    doors_mouse_handler(const doors_mouse_handler&) = delete;
    doors_mouse_handler& operator=(const doors_mouse_handler&) = delete;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void activate() override;
    void deactivate() override;

    bool is_started() const { return m_started; }
    snap_handler* get_handler() const { return m_handler; }
    placebox* get_preview() const { return m_preview.get(); }

private:
    bool m_started = false;
    snap_handler* m_handler = nullptr;
    std::unique_ptr<placebox> m_preview;
};

class wall_attachment_mouse_handler : public mouse_default
{
public:
    wall_attachment_mouse_handler();
    ~wall_attachment_mouse_handler() override;
    wall_attachment_mouse_handler(const wall_attachment_mouse_handler&) = delete;
    wall_attachment_mouse_handler& operator=(const wall_attachment_mouse_handler&) = delete;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void activate() override;
    void deactivate() override;

    wall_attachment* get_target() const { return m_target; }
    placebox* get_preview() const { return m_preview.get(); }

private:
    std::unique_ptr<placebox> m_preview;
    wall_attachment* m_target = nullptr;
};

// The plug-in's tools.
doors_mouse_handler& get_doors_mouse_handler();
wall_attachment_mouse_handler& get_wall_attachment_mouse_handler();
// The host the tools ask for the view, the design, undo and the neutral
// mode: the plug-in's own, unless a test puts another in its place (null
// brings it back).
void set_doors_tools_host(p_interface* host);
// Destroys the tools and the free snap handler (when the plug-in is unloaded).
void release_doors_mouse_tools();

// Install the door-system tool (after the doors frame has prepared the
// builder) and the wall-attachment tool through the host's set_mouse_handler.
void start_door_measuring();
void start_place_wall_attachment();

} // namespace zel::doors
