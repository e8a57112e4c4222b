// add_object_mousehandler: the mouse tool that places one prepared door part
// (a divider or decor profile, a grip, a lock, a rail, an extra door). A
// command hands it the part with set_object and installs it through the
// host's set_mouse_handler. While the mouse moves, a place box follows the
// first object under the cursor (or one of its ancestors) that accepts the
// part, fitted through the part's placing rules; with no such object the box
// shows its error state. A left release where the box is free of error adds a
// copy of the part to that object, takes an undo snapshot and refreshes the
// views; otherwise it beeps (the refusal beep) and the status line says why
// (nothing under the mouse, nothing there takes the part, the place, or a
// door of another style or door type than the system's). After the release the tool
// ends (neutral mode, part and box freed) unless keep active is set and the
// button was not the right one. One instance lives while the plug-in is
// loaded; the sliding-door system assembly owns this class and its
// operation names.
#pragma once

#include "Common/interaction/mouse_handler.h"
#include "graphics/vector3.h"

#include <memory>
#include <string>

namespace zel {
class object;
class p_interface;
class placebox;
class sized_object;
} // namespace zel

class add_object_mousehandler : public mouse_default
{
public:
    add_object_mousehandler();
    ~add_object_mousehandler() override;
    add_object_mousehandler(const add_object_mousehandler&) = delete;
    add_object_mousehandler& operator=(const add_object_mousehandler&) = delete;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void mouse_up(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    // Frees the part and the place box.
    void deactivate() override;

    // Takes the part over (freeing the one held before), clears keep active,
    // shows a new place box of the part's size at its position in the host's
    // design and sets the placing cursor. A null part only frees.
    void set_object(zel::sized_object* part);
    // The tool stays installed after each left release (until the right button).
    void set_keep_active(bool keep) { m_keep_active = keep; }
    bool get_keep_active() const { return m_keep_active; }
    // Frees the part and the place box.
    void reset();
    // The first object under the view point (x, y), or one of its ancestors,
    // that takes the part placed at the point; place boxes and objects on
    // hidden layers are skipped. Null when none takes it.
    zel::object* find_reference(int x, int y, zel::sized_object* part);

    zel::sized_object* get_object() const { return m_part.get(); }
    zel::placebox* get_place_box() const { return m_place_box.get(); }

    // The plug-in's one tool, made on first use.
    static add_object_mousehandler& instance();
    // Frees the instance before the plug-in is unloaded; when it holds a part
    // the host is first returned to neutral mode.
    static void release();
    // The host the tool works with: the plug-in's own, unless a test puts
    // another in its place (null brings it back).
    static void set_host(zel::p_interface* host);
    static zel::p_interface* host();

private:
    // The world point under the view point, near the front of the view.
    bool cursor_point(int x, int y, vector3<double>& point) const;
    // The box goes on in the design now shown when the one it stood in was closed.
    void follow_design();
    // Why the part is not placed at the view point (x, y): the reference
    // that took it on the move, or none.
    std::string refusal(int x, int y, const zel::object* reference) const;

    bool m_keep_active = false;
    std::unique_ptr<zel::sized_object> m_part;
    std::unique_ptr<zel::placebox> m_place_box;
};
