// The interface through which a mouse tool drags an object of the design: the
// tool asks the object under the mouse for its handler (or takes one of the
// program's own), calls begin once, drag_to on every move and end on release.
// The program and the plug-in both build from this declaration; the order of
// the virtual operations must not change.
#pragma once

namespace zel {
class object;
}

class drag_handler
{
public:
    drag_handler() = default;
    virtual ~drag_handler();

    // The drag of the object starts at pixel (x, y) of the view.
    virtual void begin(zel::object* object, int x, int y) = 0;
    // The pointer is at pixel (x, y).
    virtual void drag_to(int x, int y) = 0;
    // The left button was released.
    virtual void end() = 0;

protected:
    drag_handler(const drag_handler&) = default;
    drag_handler& operator=(const drag_handler&) = default;
};
