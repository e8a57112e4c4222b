// The decoration's material styles: set again under a name they replace the
// earlier one in its place, copies and designs read from XML keep them
// findable by name, and the published body shows them on its mesh's styles.
#include "graphics/custom_mesh.h"
#include "graphics/primitives/custom.h"
#include "modelbase/space/geometry_obstacle.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

#include <memory>

namespace modelbase_geometry_obstacle_test {

// Every style shares this pen, so the tests tell styles apart by brush colour alone.
const graphics::pen black(graphics::color(0, 0, 0));

graphics::brush paint(unsigned r, unsigned g, unsigned b)
{
    return graphics::brush(graphics::color(r, g, b));
}

TEST(GeometryObstacle, StylesOfANameAreReplacedInTheirPlace)
{
    zel::geometry_obstacle lamp(nullptr);
    lamp.set_style("shade", paint(1, 1, 1), black);
    lamp.set_style("foot", paint(2, 2, 2), black);
    // The second "shade" takes over slot 0 instead of being appended, so the list keeps two names
    // in their first order while the colour changes from 1 to 3.
    lamp.set_style("shade", paint(3, 3, 3), black);
    EXPECT_EQ(lamp.get_style_list(), (std::vector<std::string>{"shade", "foot"}));
    ASSERT_NE(lamp.get_style("shade"), nullptr);
    EXPECT_EQ(lamp.get_style("shade")->brush.get_color(), graphics::color(3, 3, 3));
    EXPECT_EQ(lamp.get_style("stem"), nullptr);

    // A copy finds its own styles by name.
    std::unique_ptr<zel::object> copy(lamp.clone());
    // The cast to a reference throws if the clone is not a geometry_obstacle, so no null check is
    // needed.
    auto& twin = dynamic_cast<zel::geometry_obstacle&>(*copy);
    // Changing "foot" on the copy must reach the copy's own entry: it turns to 4 there while the
    // original keeps 2.
    twin.set_style("foot", paint(4, 4, 4), black);
    EXPECT_EQ(twin.get_style_list(), (std::vector<std::string>{"shade", "foot"}));
    EXPECT_EQ(twin.get_style("foot")->brush.get_color(), graphics::color(4, 4, 4));
    EXPECT_EQ(lamp.get_style("foot")->brush.get_color(), graphics::color(2, 2, 2));
}

TEST(GeometryObstacle, StylesReadFromXmlReplaceAllEarlierOnes)
{
    zel::geometry_obstacle saved(nullptr);
    saved.set_style("glass", paint(9, 9, 9), black);
    saved.set_style("frame", paint(8, 8, 8), black);
    xml::tag element;
    saved.write_to_xml(element);

    zel::geometry_obstacle lamp(nullptr);
    // This style exists before the read and is absent from the XML, so its disappearance shows
    // that reading replaces the list and does not merge into it.
    lamp.set_style("shade", paint(1, 1, 1), black);
    const zel::version v("1.0.0.0");
    lamp.read_from_xml(element, v, v);
    EXPECT_EQ(lamp.get_style_list(), (std::vector<std::string>{"glass", "frame"}));
    EXPECT_EQ(lamp.get_style("shade"), nullptr);
    EXPECT_EQ(lamp.get_style("frame")->brush.get_color(), graphics::color(8, 8, 8));
    // After reading, the lookup by name has to match the new list: "shade" is unknown again and
    // goes to the end, while "glass" is found and replaced in slot 0.
    lamp.set_style("shade", paint(1, 1, 1), black);
    lamp.set_style("glass", paint(7, 7, 7), black);
    EXPECT_EQ(lamp.get_style_list(), (std::vector<std::string>{"glass", "frame", "shade"}));
    EXPECT_EQ(lamp.get_style("glass")->brush.get_color(), graphics::color(7, 7, 7));
}

TEST(GeometryObstacle, TheBodyShowsTheStylesOnItsMesh)
{
    // All mesh styles start white, so any other colour on the body must have come from the lamp.
    auto mesh = std::make_unique<graphics::custom_mesh>("styled_lamp.obj");
    mesh->add_style("shade", paint(255, 255, 255), black);
    mesh->add_style("foot", paint(255, 255, 255), black);
    mesh->add_style("bulb", paint(255, 255, 255), black);
    // The map is global and takes ownership of the mesh. The entry has to be there before the
    // primitives are requested, as the lamp refers to the mesh only by its id.
    graphics::get_global_mesh_map().emplace("styled_lamp.obj", std::move(mesh));

    zel::geometry_obstacle lamp(nullptr);
    lamp.set_geometry_id("styled_lamp.obj");
    lamp.set_style("shade", paint(10, 0, 0), black);
    lamp.set_style("foot", paint(0, 10, 0), black);
    lamp.set_style("stem", paint(0, 0, 10), black); // not on the mesh
    primitives::custom* body = nullptr;
    // The lamp may publish primitives of other kinds, so the custom one is picked out by its type;
    // if there were several, the last would be used.
    for (primitives::basic_object* p : lamp.get_primitives())
        if (auto* c = dynamic_cast<primitives::custom*>(p))
            body = c;
    ASSERT_NE(body, nullptr);
    // The body follows the mesh's styles in number and order. "shade" and "foot" take the lamp's
    // colours, "bulb" stays white because the lamp has no such style, and "stem" adds nothing.
    ASSERT_EQ(body->get_styles().size(), 3u);
    EXPECT_EQ(body->get_styles()[0].brush.get_color(), graphics::color(10, 0, 0));
    EXPECT_EQ(body->get_styles()[1].brush.get_color(), graphics::color(0, 10, 0));
    EXPECT_EQ(body->get_styles()[2].brush.get_color(), graphics::color(255, 255, 255));
    // The map outlives this test, so the entry is removed to keep it from being seen by later
    // ones.
    graphics::get_global_mesh_map().erase("styled_lamp.obj");
}

} // namespace modelbase_geometry_obstacle_test
