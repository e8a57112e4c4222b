// zel::doors::door_drag_handler: drags a sliding door from one rail track to
// another with the mouse; the door keeps its place along the opening. One
// instance lives while the plug-in is loaded; the door (and the parts that
// drag their door) set it to the door and hand it to the mouse tool, which
// calls begin, drag_to on every move and end. A ghost box shows the door on
// the track under the mouse. The sliding-door model core owns this class
// and its operation names.
#pragma once

#include "Common/interaction/drag_handler.h"
#include "graphics/vector3.h"

#include <functional>
#include <memory>

namespace zel {
class p_interface;
class placebox;
} // namespace zel

namespace zel::doors {

class door;
class door_group;
class frame;

class door_drag_handler : public drag_handler
{
public:
    door_drag_handler();
    ~door_drag_handler() override;

    // Without a door set, nothing. A door outside a door group, or a group
    // outside a frame, is told in the log and not dragged (D-811).
    void begin(zel::object* object, int x, int y) override;
    // The track under the view point (x, y), held to the frame's tracks.
    void drag_to(int x, int y) override;
    // The door is laid out on its new track and the track carried over to
    // the neighbouring systems; a layout that fails beeps and reverts.
    void end() override;

    void set_object(door* d) { m_door = d; }
    door* get_object() const { return m_door; }
    int get_new_track() const { return m_new_track; }
    int get_track_count() const { return m_track_count; }
    const zel::placebox* get_ghost() const { return m_placebox.get(); }

    // The plug-in's one handler.
    static door_drag_handler& instance();
    // The host the handler asks for the view and the design: the plug-in's
    // own, unless a test puts another in its place (null brings it back).
    static void set_host(zel::p_interface* host);

private:
    void drop_ghost();

    vector3<int> m_start;
    frame* m_pframe = nullptr;
    door_group* m_pparent = nullptr;
    std::unique_ptr<zel::placebox> m_placebox;
    int m_track_count = 1;
    int m_new_track = 0;
    // The track the door had when the drag began.
    int m_old_track = 0;
    door* m_door = nullptr;
};

// The door group of the neighbouring system on the left (side 0) or right
// (side 1) of the group's system; null when any link is missing.
door_group* get_neighbour_door_group(const door_group* group, int side);

} // namespace zel::doors
