// A real design for the adapter tests: the object space of a room of four
// walls (0, 0)-(40000, 30000), 25000 high, with a box obstacle on a layer of
// its own, a cabinet turned by 90 degrees with a shelf nested in it, the
// default lighting, and the top view that shows it all on 200 x 150 pixels.
#pragma once

#include "graphics/camera.h"
#include "graphics/color.h"
#include "graphics/primitives/box.h"
#include "graphics/projector.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/layers.h"
#include "modelbase/space/object_space.h"

#include <memory>
#include <string>

namespace zeltest {

// A sized object that shows one box of its size in its colour.
class test_cabinet : public zel::sized_object
{
public:
    test_cabinet(const std::string& id, const graphics::color& colour);
    test_cabinet(const test_cabinet& other);
    ~test_cabinet() override;

    object* do_clone() const override;
    std::string class_id() const override;
    bool is_toplevel_objecttype() const override;
    void do_publish(unsigned flags) override;

    primitives::box& body() { return m_body; }

private:
    graphics::color m_colour;
    primitives::box m_body;
};

inline const graphics::color cabinet_colour(200, 40, 40);
inline const graphics::color shelf_colour(40, 200, 40);

// Top view pixels: world point (x, z) at column 100 + (x - 20000) / 250 and
// row 75 + (z - 15000) / 250 from the top.
inline constexpr int view_width = 200;
inline constexpr int view_height = 150;

struct view_pixel
{
    int column;
    int row;
};

struct design_room
{
    design_room();
    ~design_room();

    // The pixel of a world point (the top view looks straight down).
    view_pixel pixel_of(const vector3<double>& world) const;
    // The pixel of a point of the object's own frame.
    view_pixel pixel_of(const zel::object& o, const vector3<double>& local) const;

    zel::layers layers;
    int obstacle_layer = -1;
    std::unique_ptr<zel::object_space> space;
    zel::object* obstacle = nullptr;
    test_cabinet* cabinet = nullptr;
    test_cabinet* shelf = nullptr;
    camera top;
    orthographic_projector projector;
};

} // namespace zeltest
