// The colour, custom-colour and texture tools on a real design with scripted
// picks: what a click paints (an object, a wall's face under its slope, the
// floor), the beeps for a refused colour, the floor's inverted texture flag,
// and what the right button opens or leaves.
#include "Main/interaction/paint_tools.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall.h"
#include "room_view_double.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tests_Main_interaction_paint_tools_test {

using namespace interactiontest;

// Stands in for the real menus: each request is noted as a line with the kind and the object's id,
// and for textures also the name. The tests can so check which menu was asked for, on what and in
// which order, without one opening.
struct recording_menus : paint_menus
{
    std::vector<std::string> shown;
    std::map<std::string, zel::object_color::texture_params> textures;
    void show_color_context_menu(zel::object* o, primitives::basic_object*, const refcount_ptr<zel::object_color>&,
                                 int, int) override
    {
        shown.push_back("colour " + o->get_id());
    }
    void show_custom_color_context_menu(zel::object* o, primitives::basic_object*, const graphics::color&, int,
                                        int) override
    {
        shown.push_back("custom " + o->get_id());
    }
    void show_texture_context_menu(zel::object* o, primitives::basic_object*,
                                   const zel::object_color::texture_params&, const std::string& name,
                                   graphics::texture_mode, bool, double, int, int) override
    {
        shown.push_back("texture " + o->get_id() + " " + name);
    }
    // The tool gets the map itself, so a texture that a test enters before the click can be found
    // by its name.
    std::map<std::string, zel::object_color::texture_params>* texture_table() override { return &textures; }
};

// A piece of furniture that takes only its own colour.
class picky_item : public test_item
{
public:
    using test_item::test_item;
    // The comparison is by address, not by id. With allowed left at null each real colour is
    // refused, which is the case the test uses.
    bool set_color(const refcount_ptr<zel::object_color>& c) override
    {
        return c.get() == allowed ? zel::object::set_color(c) : false;
    }
    const zel::object_color* allowed = nullptr;
};

// Each call makes a new colour, even for the same id. A test that later compares addresses
// therefore has to keep the pointer it passed in.
refcount_ptr<zel::object_color> colour(const char* id)
{
    return refcount_ptr<zel::object_color>(new zel::object_color(id, nullptr, 10, 20, 30, 255, 0.0, 1.0f, 0, id));
}

// Runs the three paint tools on one view and one set of recorded menus. The view answers a pick at
// a scripted position with the listed hits, so a click at (10, 10), (20, 20) or (30, 30) meets the
// wall's main face, its sloped face or the floor. The tests then look at the painted objects and
// at the view's counters for snapshots, beeps and returns to the neutral mode.
struct paint_tools : ::testing::Test
{
    scripted_view view;
    recording_menus menus;
    mouse_main_color color_tool{view, menus};
    mouse_main_custom_color custom_tool{view, menus};
    mouse_main_texture texture_tool{view, menus};
    zel::wall* w1 = nullptr;

    void SetUp() override
    {
        w1 = &view.wall("W1");
        // A pick yields a primitive, not a wall. The owner id is what leads from the face back to
        // W1, so both faces get it.
        w1->get_main_primitive()->set_owner_id(w1->get_id());
        w1->get_sloped_primitive()->set_owner_id(w1->get_id());
        view.script_hits(10, 10, {hit(*w1->get_main_primitive(), 1, 2)});
        view.script_hits(20, 20, {hit(*w1->get_sloped_primitive(), 1, 2)});
        view.script_hits(30, 30, {hit(*view.space->get_floor_primitive(), 1, 2)});
    }
    // A test may have installed one of the tools, which are members of the fixture, so the view
    // has to let go of it before they are destroyed.
    void TearDown() override { view.install(nullptr); }
    void click(mouse_handler& tool, int x, int y) { tool.click(nullptr, mb_left, {}, x, y); }
    // The right button acts on the press, while painting acts on the click, so the two helpers
    // call different handlers.
    void right(mouse_handler& tool, int x, int y) { tool.mouse_down(nullptr, mb_right, {}, x, y); }
};

TEST_F(paint_tools, nothing_under_the_mouse_or_no_colour_chosen_paints_nothing)
{
    // Both reasons for doing nothing are tried apart: first the wall is hit but no colour is
    // chosen, then a colour or texture is chosen but (500, 500) has no scripted hit. Neither may
    // leave a snapshot behind.
    click(color_tool, 10, 10);
    click(custom_tool, 10, 10);
    color_tool.set_color(colour("RAL1"));
    click(color_tool, 500, 500);
    texture_tool.set_texture("oak", graphics::texture_mode(0), false, 1.0);
    click(texture_tool, 500, 500);
    EXPECT_EQ(view.snapshots, 0);
    EXPECT_FALSE(w1->get_color());
}

TEST_F(paint_tools, the_face_under_the_slope_takes_the_colour_alone)
{
    const refcount_ptr<zel::object_color> ral = colour("RAL1");
    color_tool.set_color(ral);
    click(color_tool, 20, 20);
    // The wall keeps one colour for the sloped face and one for the main face. Only the first may
    // be set here; the click on the main face afterwards sets the second.
    EXPECT_EQ(w1->get_sloped_color().get(), ral.get());
    EXPECT_FALSE(w1->get_color());
    click(color_tool, 10, 10);
    EXPECT_EQ(w1->get_color().get(), ral.get());
    EXPECT_TRUE(w1->get_colored_manual());
    EXPECT_EQ(view.snapshots, 2);
    EXPECT_EQ(view.warning_beeps, 0);
    click(color_tool, 30, 30);
    EXPECT_EQ(view.space->get_floor_look().color.get(), ral.get());
    EXPECT_EQ(view.snapshots, 3);
}

TEST_F(paint_tools, a_refused_colour_beeps_but_still_marks_and_snapshots)
{
    // Nothing is put into allowed, so this item refuses the colour it is offered.
    auto* item = new picky_item("cupboard");
    view.space->add_object(item);
    view.script_hits(40, 40, {hit(*item, 1, 2)});
    color_tool.set_color(colour("RAL1"));
    click(color_tool, 40, 40);
    EXPECT_EQ(view.warning_beeps, 1);
    // The mark for manual colouring and the snapshot do not depend on whether the object took the
    // colour; only the beep does.
    EXPECT_TRUE(item->get_colored_manual());
    EXPECT_EQ(view.snapshots, 1);
}

TEST_F(paint_tools, a_custom_colour_turns_a_walls_named_colour_off_and_beeps_on_furniture)
{
    // The wall starts with a named colour, so that the test can see it removed when the custom one
    // goes straight to the brush.
    w1->set_color(colour("RAL1"));
    const graphics::color paint(200, 100, 50);
    custom_tool.set_color(paint);
    click(custom_tool, 10, 10);
    EXPECT_FALSE(w1->get_color());
    EXPECT_EQ(w1->get_main_primitive()->get_brush().get_color(), paint);
    EXPECT_EQ(view.snapshots, 1);
    test_item* cupboard = view.add_item("cupboard", {1000, 0, 1000}, {5000, 20000, 6000});
    view.script_hits(40, 40, {hit(*cupboard, 1, 2)});
    // The whole design is compared as text, so any change to the cupboard would show. Unlike a
    // refused named colour, this refusal takes no snapshot, and the count stays at 1.
    const std::string before = view.design_xml();
    click(custom_tool, 40, 40);
    EXPECT_EQ(view.warning_beeps, 1);
    EXPECT_EQ(view.design_xml(), before);
    EXPECT_EQ(view.snapshots, 1);
    auto* box = new zel::box_obstacle(nullptr);
    view.space->add_object(box);
    primitives::box face;
    // The obstacle is hit through a separate primitive that carries its id, so the tool has to
    // find the object by that id.
    face.set_owner_id(box->get_id());
    view.script_hits(50, 50, {hit(face, 1, 2)});
    click(custom_tool, 50, 50);
    EXPECT_TRUE(box->has_custom_color());
    EXPECT_EQ(box->get_custom_color(), paint);
}

TEST_F(paint_tools, an_obstacle_drawn_flat_over_the_floor_is_painted_and_not_the_floor)
{
    auto* box = new zel::box_obstacle(nullptr);
    view.space->add_object(box);
    primitives::box face;
    face.set_owner_id(box->get_id());
    // Both hits lie at the same depth and the floor comes first in the list. The obstacle has to
    // win all the same, so neither the order nor a plain comparison of depth can decide.
    view.script_hits(60, 60, {hit(*view.space->get_floor_primitive(), 5, 5), hit(face, 5, 5)});
    const graphics::color paint(1, 200, 3);
    custom_tool.set_color(paint);
    click(custom_tool, 60, 60);
    EXPECT_TRUE(box->has_custom_color());
    EXPECT_FALSE(view.space->get_floor_look().custom);
    // Now the obstacle begins at 6, behind the floor's 5, so the preference for obstacles no
    // longer applies and the floor is painted.
    view.script_hits(60, 60, {hit(*view.space->get_floor_primitive(), 5, 5), hit(face, 6, 9)});
    click(custom_tool, 60, 60);
    EXPECT_TRUE(view.space->get_floor_look().custom) << "an obstacle behind the floor is not seen";
}

TEST_F(paint_tools, the_floor_takes_the_rotate_flag_inverted)
{
    zel::object_color::texture_params oak;
    oak.texture_id = 5;
    menus.textures["oak"] = oak;
    // Both settings are tried, since a fixed value would pass one of them: rotate true has to
    // store false, and rotate false has to store true.
    for (bool rotate : {true, false}) {
        texture_tool.set_texture("oak", graphics::texture_mode(0), rotate, 2.0);
        click(texture_tool, 30, 30);
        EXPECT_EQ(view.space->get_floor_look().texture_rotated, !rotate);
        EXPECT_EQ(view.space->get_floor_look().texture_name, "oak");
    }
    EXPECT_EQ(view.snapshots, 2);
}

TEST_F(paint_tools, the_right_button_opens_the_wall_menu_or_returns_to_the_standard_tool)
{
    view.install(&texture_tool);
    right(texture_tool, 500, 500);
    EXPECT_EQ(view.neutral_modes, 0) << "empty background keeps the tool";
    test_item* cupboard = view.add_item("cupboard", {1000, 0, 1000}, {5000, 20000, 6000});
    view.script_hits(40, 40, {hit(*cupboard, 1, 2)});
    // The press meets an object, but one that takes no texture, so the tool is left. The empty
    // background before it did not count as such a choice.
    right(texture_tool, 40, 40);
    EXPECT_EQ(view.neutral_modes, 1) << "an object that takes no texture";
    texture_tool.set_texture("oak", graphics::texture_mode(0), false, 1.0);
    right(texture_tool, 10, 10);
    // The wall is hit but this tool has no colour yet, so there is nothing to open a menu for and
    // the count of returns goes up to 2.
    right(color_tool, 10, 10);
    EXPECT_EQ(view.neutral_modes, 2) << "the colour tool without a colour";
    color_tool.set_color(colour("RAL1"));
    right(color_tool, 10, 10);
    custom_tool.set_color(graphics::color(1, 2, 3));
    right(custom_tool, 20, 20);
    // Only the three presses on a wall with something chosen left an entry, in the order they were
    // made. The custom tool was pressed on the sloped face and still names the wall as its object.
    EXPECT_EQ(menus.shown, (std::vector<std::string>{"texture W1 oak", "colour W1", "custom W1"}));
    texture_tool.activate();
    EXPECT_EQ(view.cursor, "cur_brush");
    // The click that follows the right button paints nothing.
    for (mouse_handler* tool : {static_cast<mouse_handler*>(&color_tool), static_cast<mouse_handler*>(&custom_tool),
                                static_cast<mouse_handler*>(&texture_tool)}) {
        // All three tools have something chosen by now and the wall is under the mouse, so the
        // button alone keeps them from painting.
        tool->click(nullptr, mb_right, {}, 10, 10);
    }
    EXPECT_EQ(view.snapshots, 0);
    EXPECT_FALSE(w1->get_color());
}

} // namespace tests_Main_interaction_paint_tools_test
