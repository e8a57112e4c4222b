// What the main view answers about the design under a point of the view: the
// window's own picking goes through the renderer; a test sets a scripted one,
// so that mouse tools run without OpenGL.
#pragma once

#include <vector>

class camera;
class projector;
struct intersection;

namespace primitives {
class basic_object;
}

namespace zel {
class object;
}

class view_picker
{
public:
    virtual ~view_picker();
    // The primitive and the object under (x, y), null for none.
    virtual primitives::basic_object* pick_primitive(int x, int y, const camera& cam, const projector& proj) = 0;
    virtual zel::object* pick_object(int x, int y, const camera& cam, const projector& proj) = 0;
    // Every object under (x, y), nearest first; `out` is emptied first.
    virtual int pick_objects(int x, int y, const camera& cam, const projector& proj,
                             std::vector<zel::object*>& out) = 0;
    // Every primitive under (x, y) with its depth range, nearest first; `out`
    // is empty on entry. A picker without depths lists nothing.
    virtual void pick_all(int x, int y, const camera& cam, const projector& proj, std::vector<intersection>& out);
};
