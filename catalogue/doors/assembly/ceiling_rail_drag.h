// The drag of a ceiling rail: a ghost box shows where the rail's top would
// go, between the lowest and the highest place the system allows and cut
// where it rises into a sloped ceiling; on release the whole chain of joined
// door systems takes that top as its height. One handler serves every
// ceiling rail (get_ceiling_rail_drag_handler); the rail tells it which rail
// to drag.
#pragma once

#include "Common/interaction/drag_handler.h"
#include "catalogue/doors/core/clamp_range.h"
#include "modelbase/objects/parent_box_visitor.h"

#include <memory>

namespace zel {
class placebox;
}

namespace zel::doors {

class ceiling_rail;
class frame;
class inner_system;

// Gives the ghost of a ceiling rail the box of the rail's system up to the
// room's height, in the frame's coordinates.
class rail_box_visitor : public parent_box_visitor, public base_visitor<ceiling_rail>
{
public:
    void visit(ceiling_rail& r) override;
};

class ceiling_rail_drag_handler : public drag_handler
{
public:
    ceiling_rail_drag_handler();
    ~ceiling_rail_drag_handler() override;
    ceiling_rail_drag_handler(const ceiling_rail_drag_handler&) = delete;
    ceiling_rail_drag_handler& operator=(const ceiling_rail_drag_handler&) = delete;

    void set_rail(ceiling_rail* r) { m_rail = r; }
    // The object argument is not used: the rail set before is dragged. A
    // rail outside a frame in an inner system with a ceiling holder is not
    // dragged (logged).
    void begin(object* o, int x, int y) override;
    void drag_to(int x, int y) override;
    // Gives the chain the ghost's top as its height; nothing without a ghost.
    void end() override;

    // The ghost while a drag runs (null outside one) and the rail's y bounds.
    const placebox* get_ghost() const { return m_ghost.get(); }
    const clamp_range& get_bounds() const { return m_bounds; }

private:
    rail_box_visitor m_box_visitor;
    std::unique_ptr<placebox> m_ghost;
    ceiling_rail* m_rail = nullptr;
    frame* m_pparent = nullptr;
    inner_system* m_pinsys = nullptr;
    clamp_range m_bounds;
    double m_start_height = 0.0;
};

ceiling_rail_drag_handler& get_ceiling_rail_drag_handler();

} // namespace zel::doors
