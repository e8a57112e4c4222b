// The turning door's colours: a colour dropped on its back sets the back
// colour of the supplementary panels' group or beeps and changes nothing;
// dropped on its front it sets the front colour and the line decides the
// back colour; the stripes stay on the same colour and go on another; the
// link's colour follows the door's; the aluminium frame drops the style.
#include "turning_door_support.h"

#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"

#include <functional>

namespace tests_catalogue_turning_doors_turning_door_colors_test {

using interior_test_support::make_color;

// A line whose doors take the colours of "TEST_DOOR_COLORS".
class coloured_rules : public turning_door_info
{
public:
    coloured_rules()
    {
        m_plain_colors_key = "TEST_DOOR_COLORS";
        m_alu_frame_colors_key = "TEST_DOOR_COLORS";
        m_default_color_key = "TEST_DOOR_DEFAULT";
    }
};

class TurningDoorColors : public turning_door_support::turning_door_world
{
public:
    void SetUp() override
    {
        turning_door_world::SetUp();
        previous_beep = zel::set_refusal_beep([this] { ++beeps; });
        glass = make_color("GLASS");
        zel::get_color_repos().insert(glass);
        line.door_rules = &coloured;
        group("TEST_DOOR_COLORS", {white, oak, glass});
        zel::add_default_color("TEST_DOOR_DEFAULT", white);
        group("SUPPLEMENTARY_PANELS_TURNING_DOORS", {oak});
        // The fronts that take a supplementary panel behind them.
        group("ALLOW_SUPPLEMENTARY_PANEL", {glass});
        zel::add_default_color("DEFAULT_SUPPLEMENTARY_COLOR_TURNING_DOORS", oak);
        module = module_of(5000);
        door = new zel::turning_door(nullptr);
        click(door, *module, try_place(*door, *module, {0, 0, 0}, {4000, 20000, 0}));
        door->set_has_alu_frame(false);
        ASSERT_TRUE(door->set_color(white));
    }
    void TearDown() override
    {
        zel::set_refusal_beep(previous_beep);
        turning_door_world::TearDown();
    }
    static void group(const char* name, std::initializer_list<refcount_ptr<zel::object_color>> colours)
    {
        refcount_ptr<zel::color_group> g(new zel::color_group(name));
        unsigned sequence = 0;
        for (const auto& c : colours) {
            g->add_color(c, sequence += 10);
        }
        zel::get_color_group_repos()[name] = g;
    }
    // A colour dropped on the primitive.
    bool drop(const refcount_ptr<zel::object_color>& colour, const primitives::basic_object* on)
    {
        return door->set_color(colour, vector3<double>(), const_cast<primitives::basic_object*>(on));
    }

    const coloured_rules coloured;
    refcount_ptr<zel::object_color> glass;
    catalogue_doubles::walled_module_double* module = nullptr;
    zel::turning_door* door = nullptr;
    std::function<void()> previous_beep;
    int beeps = 0;
};

TEST_F(TurningDoorColors, AColourOnTheBackSetsOnlyTheBackColour)
{
    EXPECT_TRUE(drop(oak, &door->get_back_color_marker()));
    EXPECT_EQ(door->get_back_color(), oak);
    EXPECT_EQ(door->get_color(), white) << "the front keeps its colour";
    EXPECT_EQ(beeps, 0);
    // A face of the back board counts as the back.
    door->set_back_color(refcount_ptr<zel::object_color>());
    door->set_back_color(oak);
    ASSERT_TRUE(door->get_back_board().contains(&door->get_back_board().top()));
    EXPECT_TRUE(drop(oak, &door->get_back_board().top()));
}

TEST_F(TurningDoorColors, ABackColourOutsideTheSupplementaryPanelsBeepsAndChangesNothing)
{
    EXPECT_FALSE(drop(glass, &door->get_back_color_marker()));
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(door->get_back_color());
    EXPECT_EQ(door->get_color(), white);
    // Without the group no back colour is taken either.
    zel::get_color_group_repos().erase("SUPPLEMENTARY_PANELS_TURNING_DOORS");
    EXPECT_FALSE(drop(oak, &door->get_back_color_marker()));
    EXPECT_EQ(beeps, 2);
}

// On the front: the front colour; a front of the group that takes a
// supplementary panel gains the line's default back colour, any other
// front drops it.
TEST_F(TurningDoorColors, AColourOnTheFrontSetsTheFrontAndTheLineTheBack)
{
    EXPECT_TRUE(drop(glass, nullptr));
    EXPECT_EQ(door->get_color(), glass);
    EXPECT_EQ(door->get_back_color(), oak);
    EXPECT_TRUE(drop(white, nullptr));
    EXPECT_EQ(door->get_color(), white);
    EXPECT_FALSE(door->get_back_color());
    // A colour the line's doors do not take is refused.
    const refcount_ptr<zel::object_color> other = make_color("OTHER");
    zel::get_color_repos().insert(other);
    EXPECT_FALSE(drop(other, nullptr));
    EXPECT_EQ(door->get_color(), white);
}

TEST_F(TurningDoorColors, TheStripesStayOnTheSameColourAndGoOnAnother)
{
    door->set_front_stripes(true);
    ASSERT_TRUE(door->has_front_stripes());
    ASSERT_TRUE(door->set_color(white));
    EXPECT_TRUE(door->has_front_stripes()) << "the same colour again";
    ASSERT_TRUE(door->set_color(oak));
    EXPECT_FALSE(door->has_front_stripes());
}

TEST_F(TurningDoorColors, TheLinkTakesTheColourOfTheDoorsGroup)
{
    const refcount_ptr<zel::object_color> frame_link = make_color("LINK_FRAME");
    const refcount_ptr<zel::object_color> white_link = make_color("LINK_WHITE");
    const refcount_ptr<zel::object_color> brown_link = make_color("LINK_BROWN");
    const refcount_ptr<zel::object_color> other_link = make_color("LINK_OTHER");
    zel::add_default_color("STD_LINK_DOOR_ALU_FRAME", frame_link);
    zel::add_default_color("STD_TURNDOOR_LINK_WHITE", white_link);
    zel::add_default_color("STD_TURNDOOR_LINK_BROWN", brown_link);
    zel::add_default_color("DEFAULT_TURNDOOR_LINK", other_link);
    group("TURNING_DOOR_LINK_COLOR_WHITE", {white});
    group("TURNING_DOOR_LINK_COLOR_BROWN", {oak});
    const struct
    {
        refcount_ptr<zel::object_color> colour;
        bool frame;
        refcount_ptr<zel::object_color> link;
    } cases[] = {
        {white, false, white_link}, {oak, false, brown_link}, {glass, false, other_link},
        {white, true, frame_link},  {oak, true, frame_link},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour->get_id() + (c.frame ? " framed" : ""));
        door->set_has_alu_frame(c.frame);
        ASSERT_TRUE(door->set_color(c.colour));
        EXPECT_EQ(door->get_link_color(), c.link);
    }
}

TEST_F(TurningDoorColors, TurningTheFrameOnOrOffDropsTheStyle)
{
    door->set_door_style(2);
    ASSERT_EQ(door->get_door_style(), 2);
    door->set_has_alu_frame(true);
    EXPECT_EQ(door->get_door_style(), 0);
    door->set_door_style(3);
    door->set_has_alu_frame(false);
    EXPECT_EQ(door->get_door_style(), 0);
}

} // namespace tests_catalogue_turning_doors_turning_door_colors_test
