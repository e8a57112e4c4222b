// What the turning door draws: the section lines of its panel styles and the
// styles a door's size drops, the sunken-panel front of styles 1 to 4 as a
// closed mesh facing out, the boards with and without aluminium frame and
// back colour, the symbols on either hinge side, the keyhole, and the view
// categories of what it publishes.
#include "../interiors/interior_support.h"
#include "catalogue/turning_doors/turning_door.h"
#include "graphics/indexedfaceset.h"
#include "modelbase/objects/view_filter.h"

#include <map>
#include <utility>

namespace tests_catalogue_turning_doors_turning_door_geometry_test {

using interior_test_support::interior_test;

class TurningDoorGeometry : public interior_test
{
public:
    std::unique_ptr<zel::turning_door> door_of(int w, int h, int d = 220)
    {
        auto door = std::make_unique<zel::turning_door>(nullptr);
        door->set_size(vector3<int>(w, h, d));
        door->set_reference_size(vector3<int>(w, h, d));
        door->set_color(white);
        return door;
    }
};

TEST_F(TurningDoorGeometry, TheSectionLinesOfEachStyle)
{
    const struct
    {
        int style, width, height;
        int kept;
        std::vector<int> lines;
    } cases[] = {
        {1, 2750, 2750, 1, {}},
        {2, 5000, 7000, 2, {3500}},
        {2, 5000, 4800, 2, {2400}},
        {2, 5000, 4799, 0, {}},
        {3, 5000, 6850, 3, {2400, 4450}},
        {4, 5000, 8900, 4, {2400, 4450, 6500}},
        {4, 2749, 20000, 0, {}},
        {0, 5000, 20000, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        auto door = door_of(c.width, c.height);
        door->set_door_style(c.style);
        EXPECT_EQ(door->get_door_style(), c.kept);
        EXPECT_EQ(door->get_style_sections(), c.lines);
        EXPECT_EQ(door->get_flag(zel::FLAG_PAT_BORDERED), c.kept != 0);
    }
    EXPECT_EQ(zel::style_section_count(5), 2);
    EXPECT_EQ(zel::style_section_count(3), 3);
}

// Every directed edge of the mesh meets its reverse once (closed and
// consistently turned), and the volume it encloses is positive (the faces
// look out) and below the door's box (the panels are sunk into it).
TEST_F(TurningDoorGeometry, TheSunkenPanelFrontIsClosedAndFacesOut)
{
    for (const int style : {1, 2, 3, 4}) {
        SCOPED_TRACE(style);
        auto door = door_of(5000, 20000, 220);
        door->set_door_style(style);
        ASSERT_EQ(door->get_door_style(), style);
        const graphics::custom_mesh& mesh = door->get_pattern_front().get_own_mesh();
        EXPECT_EQ(door->get_pattern_front().get_name(), "sunken_borders_prim");
        std::map<std::pair<unsigned, unsigned>, int> edges;
        double volume = 0.0;
        for (const graphics::custom_mesh_face& f : mesh.m_faces) {
            for (int k = 0; k < 3; ++k) {
                ++edges[{f.m_vertex[k], f.m_vertex[(k + 1) % 3]}];
            }
            const vector3<double>& a = mesh.m_vertices[f.m_vertex[0]];
            const vector3<double>& b = mesh.m_vertices[f.m_vertex[1]];
            const vector3<double>& c = mesh.m_vertices[f.m_vertex[2]];
            volume += (a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x)) / 6.0;
        }
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;
            const auto reverse = edges.find({edge.second, edge.first});
            EXPECT_TRUE(reverse != edges.end() && reverse->second == 1) << edge.first << "-" << edge.second;
        }
        EXPECT_GT(volume, 0.0);
        EXPECT_LT(volume, 5000.0 * 20000.0 * 220.0);
        // One panel per section, each of six rings.
        EXPECT_EQ(mesh.m_vertices.size(), 8u + 2u * (style - 1) + 24u * style);
    }
}

TEST_F(TurningDoorGeometry, TheBoardsWithAndWithoutFrameAndBackColour)
{
    const struct
    {
        bool frame, back;
        vector3<int> front_size, front_position, back_size, back_position;
    } cases[] = {
        {false, false, {5000, 20000, 190}, {0, 0, 0}, {5000, 20000, 190}, {0, 0, 0}},
        {true, false, {4970, 19970, 190}, {15, 15, 0}, {4970, 19970, 190}, {15, 15, 0}},
        {false, true, {5000, 20000, 110}, {0, 0, 80}, {5000, 20000, 80}, {0, 0, 0}},
        {true, true, {4970, 19970, 110}, {15, 15, 80}, {4970, 19970, 80}, {15, 15, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame) + std::to_string(c.back));
        auto door = door_of(5000, 20000, 190);
        door->set_has_alu_frame(c.frame);
        door->set_back_color(c.back ? oak : refcount_ptr<zel::object_color>());
        EXPECT_EQ(door->get_front_board().get_size(), c.front_size);
        EXPECT_EQ(door->get_front_board().get_position(), c.front_position);
        if (c.back) {
            EXPECT_EQ(door->get_back_board().get_size(), c.back_size);
            EXPECT_EQ(door->get_back_board().get_position(), c.back_position);
        }
    }
}

TEST_F(TurningDoorGeometry, HingeSideOneMirrorsEverySymbol)
{
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side);
        auto door = door_of(5000, 20000, 220);
        door->set_link(true);
        door->set_back_color(oak);
        door->set_hinge_side(side);
        door->calc_hinge_positions();
        door->recalc_primitives();
        const int hinges = door->get_number_of_hinges();
        ASSERT_EQ(hinges, 4);
        const std::vector<int> positions = door->get_hinge_positions();
        for (int i = 0; i < hinges; ++i) {
            const primitives::line& up = door->get_hinge_symbol(i, 0);
            const primitives::line& down = door->get_hinge_symbol(i, 1);
            EXPECT_EQ(up.get_position(), vector3<double>(side == 0 ? 245 : 4755, positions[i], 240));
            EXPECT_EQ(up[1], vector3<double>(side == 0 ? -245 : 245, 300, 0));
            EXPECT_EQ(down[1], vector3<double>(side == 0 ? -245 : 245, -300, 0));
        }
        EXPECT_EQ(door->get_link_symbol().get_position(), vector3<double>(side == 0 ? 4600 : 400, 0, 221));
        EXPECT_EQ(door->get_link_symbol()[1], vector3<double>(0, 20000, 0));
        EXPECT_EQ(door->get_back_color_marker().get_position(), vector3<double>(side == 0 ? 515 : 2985, 515, 220));
    }
}

// The keyhole: 21 points (two doubled), extruded 2 mm, still a solid.
TEST_F(TurningDoorGeometry, TheKeyholeIsANonEmptySolid)
{
    auto door = door_of(5000, 20000, 220);
    const primitives::extruded_polygon& keyhole = door->get_lock_symbol();
    EXPECT_EQ(keyhole.get_name(), "lock");
    EXPECT_EQ(keyhole.size(), 21u);
    EXPECT_EQ(keyhole.get_extrusion(), vector3<double>(0, 0, 20));
    EXPECT_GT(keyhole.get_mesh().num_faces(), 0u);
}

// The categories the door publishes: 2 the boards and frame, 34 the back
// colour's marker (front views), 36 the hinge, link and lock symbols (plan
// and front drawing lines), 4 the error outline.
TEST_F(TurningDoorGeometry, WhatTheDoorPublishesAndForWhichViews)
{
    auto door = door_of(5000, 20000, 220);
    door->set_back_color(oak);
    door->set_link(true);
    door->set_lock(true);
    door->calc_hinge_positions();
    door->recalc_primitives();
    door->set_error_state(zel::TURNING_DOOR_TOO_TALL);
    std::map<const primitives::basic_object*, unsigned> categories;
    for (const auto& p : door->get_published_primitives()) {
        categories[p.primitive] = p.category;
    }
    EXPECT_EQ(categories.at(&door->get_alu_profile()), 2u);
    EXPECT_EQ(categories.at(&door->get_back_color_marker()), 34u);
    EXPECT_EQ(categories.at(&door->get_hinge_symbol(0, 0)), 36u);
    EXPECT_EQ(categories.at(&door->get_link_symbol()), 36u);
    EXPECT_EQ(categories.at(&door->get_lock_symbol()), 36u);
    EXPECT_EQ(categories.at(&door->get_error_box()), 4u);
    EXPECT_EQ(categories.count(&door->get_hinge_symbol(4, 0)), 0u) << "four hinges, four symbols";
    // The hinge symbols are drawn red in error, in the normal pen after.
    EXPECT_EQ(door->get_hinge_symbol(0, 0).get_pen().get_color(), graphics::color(255, 0, 0));
    door->reset_error_state();
    EXPECT_NE(door->get_hinge_symbol(0, 0).get_pen().get_color(), graphics::color(255, 0, 0));
}

} // namespace tests_catalogue_turning_doors_turning_door_geometry_test
