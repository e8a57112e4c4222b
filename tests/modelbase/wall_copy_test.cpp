// A copied wall has faces of its own: they stand in the copy's frame, have
// the original's outline, slope face and brushes, and stay when the
// original goes; painting one wall's face leaves the other's as it was.
#include "space_fixtures.h"

#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/quad.h"
#include "modelbase/space/wall.h"

#include <memory>

namespace modelbase_wall_copy_test {

TEST(WallCopy, TheCopysFacesAreItsOwnAndOutliveTheOriginal)
{
    auto original = std::make_unique<zel::wall>(0, 0, 40000, 0, 25000, nullptr);
    original->set_slope(20000, 6000);
    original->recalc_primitives();
    const graphics::color green(10, 200, 30), grey(90, 90, 90);
    original->get_main_primitive()->set_brush(graphics::brush(green));
    original->get_sloped_primitive()->set_brush(graphics::brush(grey));

    std::unique_ptr<zel::wall> copy(static_cast<zel::wall*>(original->clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->get_main_primitive(), original->get_main_primitive());
    EXPECT_NE(copy->get_sloped_primitive(), original->get_sloped_primitive());
    EXPECT_EQ(copy->get_main_primitive()->get_parent(), copy->get_orientation_primitive());
    EXPECT_EQ(copy->get_sloped_primitive()->get_parent(), copy->get_orientation_primitive());

    // Painting the copy leaves the original's faces as they were.
    copy->get_main_primitive()->set_brush(graphics::brush(grey));
    EXPECT_EQ(original->get_main_primitive()->get_brush().get_color(), green);

    original.reset();
    // A wall 40000 long, 25000 high, its slope starting at 20000 and 6000 deep.
    const auto& outline = copy->get_main_primitive()->get_points();
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_EQ(outline[1], (vector3<double>{40000.0, 0.0, 0.0}));
    EXPECT_EQ(outline[2], (vector3<double>{40000.0, 25000.0, 0.0}));
    const primitives::quad& sloped = *copy->get_sloped_primitive();
    EXPECT_EQ(sloped[0], (vector3<double>{0.0, 20000.0, 0.0}));
    EXPECT_EQ(sloped[2], (vector3<double>{40000.0, 25000.0, 6000.0}));
    EXPECT_EQ(copy->get_sloped_primitive()->get_brush().get_color(), grey);
    EXPECT_EQ(copy->get_main_primitive()->get_name(), "wall_main");
    EXPECT_EQ(copy->get_sloped_primitive()->get_name(), "wall_sloped");
}

} // namespace modelbase_wall_copy_test
