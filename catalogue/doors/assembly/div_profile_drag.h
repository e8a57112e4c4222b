// The drags of divider profiles along their door in the views that do not
// look down on the plan: a horizontal divider up and down, a vertical one
// left and right, a linked divider of a double filling with its partner in
// the other filling. While the mouse moves, a ghost box shows the divider
// held between the lowest and highest places that keep the segments beside
// it large enough; on release the divider takes the ghost's place and its
// filling lays its segments out again. One handler of each kind serves
// every divider (the divider answers the right one from get_drag_handler).
#pragma once

#include "Common/interaction/drag_handler.h"
#include "catalogue/doors/core/clamp_range.h"
#include "graphics/vector3.h"

#include <memory>

namespace zel {
class placebox;
}

namespace zel::doors {

class div_profile;
class double_filling_linked_div_profile;
class segmented_filling;

// The allowed y (x) positions of a horizontal (vertical) divider of the
// filling, in the filling's coordinates: the line's spaces before and after
// a divider (1000 each without a line) to the neighbouring dividers or to
// the door's bottom profile and top zone (left and right side profiles),
// the filling's side heights (slopes) at a sloped end, and no segment
// beside the divider higher (wider) than the largest door height. (0, 0)
// for a divider that is not one of the filling's.
clamp_range get_divider_y_range(const segmented_filling& f, const div_profile& p);
clamp_range get_divider_x_range(const segmented_filling& f, const div_profile& p);

// What the three divider drags share: begin takes a divider of the
// handler's kind in a segmented filling, drag_to moves the ghost along the
// division axis within the bounds, end puts the divider there.
class div_profile_drag_base : public drag_handler
{
public:
    ~div_profile_drag_base() override;
    div_profile_drag_base(const div_profile_drag_base&) = delete;
    div_profile_drag_base& operator=(const div_profile_drag_base&) = delete;

    // Not a divider of the handler's kind: nothing. A divider outside a
    // segmented filling is told in the log ("m_pparent != 0") and not dragged.
    void begin(object* o, int x, int y) override;
    // The view point at the depth where the divider's start appears,
    // floored, in the filling's coordinates, clamped to the bounds along
    // the division; the other coordinates stay those of the start.
    void drag_to(int x, int y) override;
    // The divider takes the ghost's coordinate along the division (D-1115)
    // and its filling lays its segments out; the ghost goes. Nothing
    // without a ghost.
    void end() override;

    // The ghost while a drag runs (null outside one), the bounds of the last
    // begin and the divider and filling dragged last.
    const placebox* get_ghost() const { return m_ghost.get(); }
    const clamp_range& get_bounds() const { return m_bounds; }
    div_profile* get_profile() const { return m_profile; }
    segmented_filling* get_parent_filling() const { return m_pparent; }

protected:
    div_profile_drag_base();
    // The divider when the handler drags this kind, else null.
    virtual div_profile* take(object* o) const = 0;
    // Whether the divider moves along x (else along y).
    virtual bool along_x(const div_profile& p) const = 0;
    // After the divider moved and its filling was laid out.
    virtual void after_move() {}

    std::unique_ptr<placebox> m_ghost;
    clamp_range m_bounds;
    div_profile* m_profile = nullptr;
    segmented_filling* m_pparent = nullptr;
    vector3<int> m_start;
};

// Horizontal dividers, up and down.
class divprofile_drag_handler : public div_profile_drag_base
{
protected:
    div_profile* take(object* o) const override;
    bool along_x(const div_profile&) const override { return false; }
};

// Vertical dividers, left and right.
class vdivprofile_drag_handler : public div_profile_drag_base
{
protected:
    div_profile* take(object* o) const override;
    bool along_x(const div_profile&) const override { return true; }
};

// Linked dividers of a double filling, of either orientation: begin lets
// the divider search its partner afresh; after the move the partner takes
// the mirrored position in the other filling, which is laid out too.
class linkeddivprofile_drag_handler : public div_profile_drag_base
{
public:
    void begin(object* o, int x, int y) override;

protected:
    div_profile* take(object* o) const override;
    bool along_x(const div_profile& p) const override;
    void after_move() override;
};

// The plug-in's one handler of each kind.
divprofile_drag_handler& get_divprofile_drag_handler();
vdivprofile_drag_handler& get_vdivprofile_drag_handler();
linkeddivprofile_drag_handler& get_linkeddivprofile_drag_handler();

} // namespace zel::doors
