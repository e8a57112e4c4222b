// mouse_add_entity: the base of the mouse tools that act on the object under
// the cursor instead of adding a new one (door-style changers, damper and lock
// tools, module filling, shelf lights ...). While installed it keeps a place
// box in the design that follows the cursor at its own depth in the view,
// collects the sized objects under the cursor on every move (place boxes and
// objects on switched-off layers never) and hands them to hover, where the subclass puts the box on
// its target or marks it as an error. A click applies the tool's action when
// the box shows no error; the right button returns the view to its neutral
// tool.
#pragma once

#include "Common/interaction/mouse_handler.h"
#include "graphics/vector3.h"

#include <string>
#include <vector>

namespace zel {
class placebox;
class sized_object;
} // namespace zel

class mouse_add_entity : public mouse_default
{
public:
    mouse_add_entity();
    ~mouse_add_entity() override;
    mouse_add_entity(const mouse_add_entity&) = delete;
    mouse_add_entity& operator=(const mouse_add_entity&) = delete;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    // A new place box in the design, the cross-hair cursor.
    void activate() override;
    // The place box goes, the select cursor comes back.
    void deactivate() override;

    // The box shown while the tool is active; null while it is inactive.
    zel::placebox* get_place_box() const { return m_place_box; }

protected:
    // The view point of the mouse, the world point under it at the place box's
    // depth (whole millimetres) and the candidates under it, nearest first.
    // Positions and sizes the place box on the target, or sets its error state
    // when there is none.
    virtual void hover(int x, int y, vector3<int> point, std::vector<zel::sized_object*> candidates);
    // The tool's action on the current target.
    virtual void apply();

    // True: the candidates are the objects whose bounding boxes lie under the
    // cursor. False (set by a subclass that needs it): the host's exact pick,
    // sized objects only.
    // Why the place under the mouse is refused, set by hover; the status
    // line tells it at a refused click. Emptied before every hover.
    std::string refusal;
    bool pick_by_bounding_box = true;

private:
    void delete_place_box();

    zel::placebox* m_place_box = nullptr;
};
