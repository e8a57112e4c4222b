// The Dalent turning door: the bars of its frame front for the styles 2 to 5
// and their minimum sizes, the filling, the border colour (a colour dropped
// on the frame, a design without the key, an id no colour bears), the grips
// it takes and gets, and which doors of a corner module face the corner.
#include "../interiors/interior_support.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/turning_doors/dalent_door.h"
#include "modelbase/version.h"
#include "modelbase/xml/tag.h"

#include <memory>

namespace tests_catalogue_turning_doors_dalent_door_test {

using zel::dalent_frame_bar;

// "(x,y,z) w <width> l <length>" of each bar.
std::vector<std::string> bar_texts(const std::vector<dalent_frame_bar>& bars)
{
    std::vector<std::string> texts;
    for (const dalent_frame_bar& b : bars) {
        texts.push_back("(" + std::to_string(b.position.x) + "," + std::to_string(b.position.y) + "," +
                        std::to_string(b.position.z) + ") w " + std::to_string(b.width) + " l " +
                        std::to_string(b.length));
    }
    return texts;
}

// The door with its frame primitive at hand, as a colour dropped on it meets it.
class framed_dalent : public zel::turning_door_dalent
{
public:
    using turning_door_dalent::turning_door_dalent;
    using turning_door_dalent::pattern_front;
};

class DalentDoor : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        build_interior_policies();
        // The line's door colours.
        refcount_ptr<zel::color_group> colours(new zel::color_group("DALENT_INTERIOR_ALL"));
        colours->add_color(white, 10);
        colours->add_color(oak, 20);
        zel::get_color_group_repos()["DALENT_INTERIOR_ALL"] = colours;
    }
    void TearDown() override
    {
        free_interior_policies();
        interior_test::TearDown();
    }
    template <class Door = zel::turning_door_dalent> std::unique_ptr<Door> door_of(int width, int height, int style)
    {
        auto door = std::make_unique<Door>(nullptr);
        door->set_size(vector3<int>(width, height, 180));
        door->set_door_style(style);
        return door;
    }
};

TEST_F(DalentDoor, TheFrameOfEachStyleHasItsRailsAtTheSectionLines)
{
    // 500 x 700 mm with style 2: one line at (7000 - 2400) / 2 + 1200 = 3500.
    auto door = door_of(5000, 7000, 2);
    ASSERT_EQ(door->get_door_style(), 2);
    EXPECT_EQ(door->get_style_sections(), (std::vector<int>{3500}));
    EXPECT_TRUE(door->get_flag(zel::FLAG_PAT_BORDERED));
    const std::vector<std::string> wanted = {
        "(800,0,0) w 3400 l 800",    // bottom rail
        "(800,6200,0) w 3400 l 800", // top rail
        "(800,3100,0) w 3400 l 800", // the divider on the line
        "(0,0,0) w 800 l 7000",      // left stile
        "(4200,0,0) w 800 l 7000",   // right stile
    };
    EXPECT_EQ(bar_texts(zel::dalent_frame_bars(5000, 7000, door->get_style_sections())), wanted);
    const primitives::box& filling = door->get_bordered_filling();
    EXPECT_EQ(filling.get_size(), vector3<double>(3400, 5400, 80));
    EXPECT_EQ(filling.get_position(), vector3<double>(800, 800, 10));

    const struct
    {
        int style;
        int width;
        int height;
        int kept;
        std::vector<int> lines;
    } rows[] = {
        // Three panels of 2200: b = (9800 - 3200) / 3 = 2200.
        {3, 5000, 9800, 3, {3400, 6400}},
        {3, 5000, 9799, 0, {}},
        // b = (12800 - 4000) / 4 = 2200.
        {4, 5000, 12800, 4, {3400, 6400, 9400}},
        {4, 5000, 12799, 0, {}},
        // Style 5: one divider at 10400 whatever the height, from 13800 on.
        {5, 5000, 13800, 5, {10400}},
        {5, 5000, 20000, 5, {10400}},
        {5, 5000, 13799, 0, {}},
        {1, 3500, 3800, 1, {}},
        {1, 3500, 3799, 0, {}},
        // No style below 3500 wide, whatever the height.
        {1, 3499, 20000, 0, {}},
        {2, 3499, 20000, 0, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("style " + std::to_string(r.style) + " on " + std::to_string(r.width) + " x " +
                     std::to_string(r.height));
        auto d = door_of(r.width, r.height, r.style);
        EXPECT_EQ(d->get_door_style(), r.kept);
        EXPECT_EQ(d->get_style_sections(), r.lines);
        EXPECT_EQ(d->get_flag(zel::FLAG_PAT_BORDERED), r.kept != 0);
        EXPECT_EQ(d->get_style_min_size(r.style).x, 3500);
    }
    // 800 + 3000 per panel; style 5 13800.
    EXPECT_EQ(door->get_style_min_size(1).y, 3800);
    EXPECT_EQ(door->get_style_min_size(2).y, 6800);
    EXPECT_EQ(door->get_style_min_size(5).y, 13800);
    EXPECT_EQ(door->get_style_min_size(0), vector3<int>(3500, 0, 0));
}

TEST_F(DalentDoor, TheFrameMeshHasOneBarPerRailAndStileInTheBorderStyle)
{
    auto door = door_of(5000, 7000, 2);
    const primitives::custom mesh = zel::make_dalent_frame_mesh(*door, door->get_style_sections());
    std::vector<std::string> names;
    for (const graphics::style& s : mesh.get_styles()) {
        names.push_back(s.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"std_hollin", "dummy"}));
    EXPECT_FALSE(mesh.get_own_mesh().m_vertices.empty());
}

TEST_F(DalentDoor, AColourOnTheFrameIsTheBorderColourAndOneOnTheFillingTheDoorsColour)
{
    auto door = door_of<framed_dalent>(5000, 7000, 2);
    ASSERT_TRUE(door->zel::object::set_color(white));
    door->set_border_color(white);
    // Dropped on the frame: the border colour only.
    EXPECT_TRUE(door->set_color(oak, vector3<double>(), &door->pattern_front()));
    EXPECT_EQ(door->get_border_color(), oak);
    EXPECT_EQ(door->get_color(), white);
    // Dropped on the filling: the door's colour; the frame keeps its colour.
    door->set_border_color(white);
    door->set_color(oak, vector3<double>(), const_cast<primitives::box*>(&door->get_bordered_filling()));
    EXPECT_EQ(door->get_color(), oak);
    EXPECT_EQ(door->get_border_color(), white);
    // No border colour: the door's own colour.
    door->set_border_color(refcount_ptr<zel::object_color>());
    EXPECT_EQ(door->get_border_color_id(), "");
    EXPECT_EQ(door->get_border_color(), oak);
}

TEST_F(DalentDoor, ADesignWithoutABorderColourDrawsAndSavesTheDoorsOwnColour)
{
    const char* const without = R"(<qrv_turning_door_dalent>
  <mb_id>dalent_turning_door_1</mb_id>
  <mb_position>0 100 5800</mb_position>
  <mb_color>OAK</mb_color>
  <mb_size>5000 7000 180</mb_size>
  <door_style>2</door_style>
  <reference_pos>0 100 5800</reference_pos>
  <reference_size>5000 7000 180</reference_size>
</qrv_turning_door_dalent>)";
    for (const std::string& border : {std::string(), std::string("<border_color>NO_SUCH_COLOUR</border_color>")}) {
        SCOPED_TRACE(border.empty() ? "no key" : "an unknown id");
        std::string text = without;
        text.insert(text.find("</qrv_turning_door_dalent>"), border);
        xml::tag element;
        element.parse(text, xml::ignore_whitespace_between_elements);
        auto door = std::make_unique<zel::turning_door_dalent>(nullptr);
        door->do_read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.10.0"));
        EXPECT_EQ(door->get_color(), oak);
        EXPECT_EQ(door->get_border_color(), oak);
        xml::tag written("qrv_turning_door_dalent");
        door->do_write_to_xml(written);
        const xml::tag* saved = written.get_subtag("border_color");
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->get_value(), "OAK");
    }
}

TEST_F(DalentDoor, ItTakesOnlyItsLinesGripsAndANewDoorGetsTheInlayingGrip)
{
    auto door = door_of(5000, 20000, 0);
    const struct
    {
        std::unique_ptr<zel::object> grip;
        bool taken;
    } rows[] = {
        {std::make_unique<zel::grip_3187_inlaying>(nullptr), true},
        {std::make_unique<zel::grip_3188_arch>(nullptr), true},
        {std::make_unique<zel::grip_zubor>(nullptr), true},
        {std::make_unique<zel::grip_custom>(nullptr), true},
        {std::make_unique<zel::grip_none>(nullptr), true},
        {std::make_unique<zel::grip_knob>(nullptr), false},
        {std::make_unique<zel::grip_d_160>(nullptr), false},
        {std::make_unique<zel::grip_internal>(nullptr), false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(door->accept_object(r.grip.get()), r.taken) << r.grip->class_id();
    }
    door->rebuild_grips();
    const zel::interior_grip* grip = door->get_grip();
    ASSERT_NE(grip, nullptr);
    EXPECT_NE(dynamic_cast<const zel::grip_3187_inlaying*>(grip), nullptr) << grip->class_id();
}

// Which door of a corner module faces the corner: the one whose leg has the
// longer free run (width less the left depth for doors not turned, depth less
// the right depth for doors turned by 90).
TEST_F(DalentDoor, ADoorFacesTheCornerWhereItsLegHasTheLongerFreeRun)
{
    const struct
    {
        int width;
        int depth;
        int left_depth;
        int right_depth;
        double rotation;
        bool faces;
    } rows[] = {
        // Width side b = 10000 - 5000 = 5000 longer than depth side a = 10000 - 6000 = 4000.
        {10000, 10000, 5000, 6000, 0.0, true},
        {10000, 10000, 5000, 6000, 90.0, false},
        // b = 4000, a = 5000.
        {10000, 10000, 6000, 5000, 0.0, false},
        {10000, 10000, 6000, 5000, 90.0, true},
        // Equal runs face no corner.
        {10000, 10000, 5000, 5000, 0.0, false},
        {10000, 10000, 5000, 5000, 90.0, false},
        // Another rotation counts as not turned.
        {10000, 10000, 5000, 6000, 180.0, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("width " + std::to_string(r.width) + " left " + std::to_string(r.left_depth) + " right " +
                     std::to_string(r.right_depth) + " rotation " + std::to_string(r.rotation));
        catalogue_doubles::corner_module_double corner;
        corner.set_size(vector3<int>(r.width, 20000, r.depth));
        corner.set_left_depth(r.left_depth);
        corner.set_right_depth(r.right_depth);
        ASSERT_EQ(corner.get_left_shift_depth() + corner.get_right_shift_depth(), 0);
        auto door = door_of(5000, 20000, 0);
        door->set_rotation(r.rotation);
        EXPECT_EQ(door->faces_corner(door.get(), &corner), r.faces);
    }
    auto door = door_of(5000, 20000, 0);
    EXPECT_FALSE(door->faces_corner(door.get(), nullptr));
    EXPECT_FALSE(door->faces_corner(nullptr, nullptr));
}

// The grip a new Dalent door gets by the module it stands in: in a corner
// module the door facing the corner (the longer free run: width 10000 less
// the left depth 5000 = 5000 against depth 10000 less the right depth 6000 =
// 4000, so the door not turned) gets the inlaying grip, the door away from
// it none; a plain walled module has no corner, so every door faces none and
// gets the inlaying grip.
TEST_F(DalentDoor, InACornerModuleOnlyTheDoorFacingTheCornerGetsTheInlayingGrip)
{
    const struct
    {
        bool in_corner;
        double rotation;
        bool faces;
        bool inlaying;
    } rows[] = {
        {true, 0.0, true, true},
        {true, 90.0, false, false},
        {false, 0.0, false, true},
        {false, 90.0, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.in_corner ? "corner" : "plain") + " module, rotation " +
                     std::to_string(r.rotation));
        catalogue_doubles::corner_module_double corner;
        corner.set_size(vector3<int>(10000, 20000, 10000));
        corner.set_left_depth(5000);
        corner.set_right_depth(6000);
        catalogue_doubles::walled_module_double plain;
        plain.set_size(vector3<int>(10000, 20000, 10000));
        zel::walled_module& module = r.in_corner ? static_cast<zel::walled_module&>(corner) : plain;
        auto* door = door_of(5000, 20000, 0).release();
        door->set_rotation(r.rotation);
        module.add_child_object(door);
        EXPECT_EQ(door->faces_corner(door, &module), r.faces);
        door->rebuild_grips();
        const zel::interior_grip* grip = door->get_grip();
        ASSERT_NE(grip, nullptr);
        EXPECT_EQ(dynamic_cast<const zel::grip_3187_inlaying*>(grip) != nullptr, r.inlaying) << grip->class_id();
        EXPECT_EQ(dynamic_cast<const zel::grip_none*>(grip) != nullptr, !r.inlaying) << grip->class_id();
    }
}

} // namespace tests_catalogue_turning_doors_dalent_door_test
