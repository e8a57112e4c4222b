// The Gandor frame off screen: its lists after construction, the interior
// button's interior with the record and the chosen outer sides, the products
// of its buttons and how each is handed over, the shelf-light tool, the
// three colour rows (the doors through the door colouring visitor) and the
// pages that tick and untick the fronts box; both frames of the catalogue
// window alike.
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/core/door_color_visitors.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/editing/object_change_tools.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/frames/gandor_frame.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/plugin/frame_cats.h"
#include "frame_fakes.h"
#include "rundvik_frame_fixture.h"
#include "modelbase/space/layers.h"
#include "modelbase/ui/TColorPanel.h"
#include "platform/ui/qt/tab_control.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tests_catalogue_frames_gandor_frame_test {

using namespace frametest;

// The plain tool records whether it picks by the bounding box.
class picking_tool : public measuring_tool
{
public:
    using measuring_tool::measuring_tool;
    // Goes into the same log as the other calls, so the product test can find "plain:
    // set_bbox_picking 0" and compare its place with that of the handler's installation.
    void set_bbox_picking(bool b) override { record(std::string("set_bbox_picking ") + (b ? "1" : "0")); }
};

// Puts a plain tool of its own in the collection in place of the base fixture's. What that tool
// holds therefore has to be looked up and cleared here as well: use handed() and forget_all()
// wherever a button may hand its product to the plain tool.
struct gandor_frame : rundvik_frame
{
    // The members are built before this body runs, so the tool exists when its address is stored.
    gandor_frame() { collection.plain = &picking; }
    // The group names in the row's own order, so front() and back() stand for the first and last
    // entry of the list.
    static std::vector<std::string> groups_of(const TfrCatGandor::color_row& row)
    {
        std::vector<std::string> groups;
        for (const refcount_ptr<ui_cg_def>& g : row.groups) {
            groups.push_back(g->get_color_group());
        }
        return groups;
    }
    // The tool that took the last object (the plain tool is the picking one), and the object.
    std::pair<std::string, zel::object*> handed() const
    {
        // The plain tool is asked first. An object left in it from an earlier press would hide one
        // handed to another tool since, so forget_all() has to come before each press.
        return picking.object ? std::pair<std::string, zel::object*>{"plain", picking.object.get()} : handed_over();
    }
    void forget_all()
    {
        forget();
        picking.object.reset();
    }
    picking_tool picking{&log, "plain"};
};

// Both frame names run through the same expectations, so a difference between the two shows up
// with the name in the message.
TEST_F(gandor_frame, AfterConstructionTheListsAreFilledAndTheDrawersPageIsInFront)
{
    for (const char* name : {"frCatGandor1", "frCatGandor2_custom"}) {
        TfrCatGandor frame(name);
        EXPECT_EQ(frame.interior_colors.list->count(), 1) << name;
        // The short list is compared whole; the longer ones below only by their length and their
        // first and last group.
        EXPECT_EQ(groups_of(frame.interior_colors), std::vector<std::string>{"GANDOR_INTERIOR_DECOR"});
        EXPECT_EQ(frame.door_colors.list->count(), 10) << name;
        EXPECT_EQ(groups_of(frame.door_colors).front(), "MELAMINE_UNI_8MM");
        EXPECT_EQ(groups_of(frame.door_colors).back(), "RAL_CUSTOM");
        EXPECT_EQ(frame.backwall_colors.list->count(), 6) << name;
        EXPECT_EQ(groups_of(frame.backwall_colors).front(), "MELAMINE_UNI");
        EXPECT_EQ(groups_of(frame.backwall_colors).back(), "INTERIOR_19MM_DRAWERPAN_COLORS");
        EXPECT_EQ(frame.accessory_tab_keys(),
                  (std::vector<std::string>{"UITAB_INTERIOR_COMPONENTS", "UITAB_DOOR_OPTIONS", "UITAB_GRIPS"}));
        ASSERT_EQ(frame.lbAccessories->count(), 3);
        EXPECT_EQ(frame.lbAccessories->currentRow(), 0);
        EXPECT_EQ(frame.pcAccessories->currentWidget(), frame.tsDrawers);
        EXPECT_EQ(frame.pcAccessories->count(), 5) << "the wardrobe and other pages follow, unlisted";
        // The form's captions stay.
        EXPECT_EQ(frame.lblInterior->text().toStdString(), "_Interior");
        EXPECT_EQ(frame.rb38mm->text().toStdString(), "38 mm");
        EXPECT_TRUE(frame.rb22mm->isChecked());
        EXPECT_TRUE(frame.cbShowFronts->isChecked());
        EXPECT_FALSE(frame.snap_placing_size()) << name;
        // The record the frame keeps for new interiors. It has no back panel here, while the
        // interior made by the button in the next test has one: that flag differs between the
        // frame's record and the interior's copy.
        const zel::module_info& info = frame.module_info();
        EXPECT_EQ(info.get_width(), 0);
        EXPECT_EQ(info.get_depth(), 0);
        EXPECT_EQ(info.get_height(), 0);
        EXPECT_TRUE(info.get_option_flag()) << "free width";
        EXPECT_FALSE(info.has_backpanel());
        EXPECT_FALSE(info.has_steel_shelves());
        EXPECT_FALSE(info.has_fixed_depth_394());
        // Has to stop the test when null, as the next line reads through the pointer. The policy
        // "gandor_22" goes with the 22 mm choice that is ticked at the start.
        ASSERT_NE(info.get_interior_info_override(), nullptr);
        EXPECT_EQ(info.get_interior_info_override()->get_id(), "gandor_22");
    }
}

// Three presses: 38 mm, 22 mm and 22 mm again. The first changes the choice ticked at
// construction, the second changes it back, and the third repeats it, which shows that a new
// interior comes with each press and not just with a change of sides.
TEST_F(gandor_frame, TheInteriorButtonHandsANewInteriorOfTheChosenSidesToThePreciseTool)
{
    TfrCatGandor frame("frCatGandor2_custom");
    struct side_case
    {
        QRadioButton* choice;
        const char* policy;
    };
    std::string previous_id;
    for (const side_case& c : {side_case{frame.rb38mm, "gandor_38"}, side_case{frame.rb22mm, "gandor_22"},
                               side_case{frame.rb22mm, "gandor_22"}}) {
        // The choice is made before forget(), so the log searched below holds only what the
        // interior button itself caused.
        c.choice->click();
        forget();
        frame.sbInteriorBackwallPrecise->click();
        const auto [tool, o] = handed_over();
        ASSERT_EQ(tool, "precise") << c.policy;
        auto* interior = dynamic_cast<zel::gandor_interior*>(o);
        ASSERT_NE(interior, nullptr) << c.policy;
        EXPECT_TRUE(logged("precise: set_object_to_add " + interior->get_id() + " repeat 0 single_click 0"))
            << c.policy;
        EXPECT_TRUE(logged("host: set_mouse_handler"));
        EXPECT_NE(interior->get_id(), previous_id) << "a new interior each press";
        // Kept as a copy of the text, not as a pointer, because a recording tool deletes the
        // object it holds when it takes the next one. In the first round the string is still
        // empty, so the comparison above starts to tell something from the second press on.
        previous_id = interior->get_id();
        ASSERT_NE(interior->get_interior_info(), nullptr);
        EXPECT_EQ(interior->get_interior_info()->get_id(), c.policy);
        // The interior's own record, checked apart from the frame's. The zero width and height and
        // the free-width flag are the same as in the frame's record after construction.
        const zel::module_info& copied = interior->get_module_info();
        EXPECT_TRUE(copied.has_backpanel()) << c.policy;
        EXPECT_FALSE(copied.has_steel_shelves());
        EXPECT_FALSE(copied.has_fixed_depth_394());
        EXPECT_TRUE(copied.get_option_flag());
        EXPECT_EQ(copied.get_width(), 0);
        EXPECT_EQ(copied.get_height(), 0);
        EXPECT_FALSE(interior->uses_standard_sizes()) << "no snapping to the standard sizes";
        // The choice has to reach the frame's record too, not just the interior that was handed
        // over.
        EXPECT_EQ(frame.module_info().get_interior_info_override()->get_id(), c.policy);
    }
}

// Table driven: each row names the button, the tool expected to take the product, the repeat and
// single_click flags expected in the log, and a check of the product's type. A new button needs
// just a new row, unless its tool is one that handed() does not know.
TEST_F(gandor_frame, EachProductButtonHandsItsProductToItsTool)
{
    TfrCatGandor frame("frCatGandor1");
    const std::vector<product_case> cases = {
        {"sbDrawerBox", "width", false, false, "",
         [](zel::object& o, const std::string& row) {
             auto* box = dynamic_cast<zel::drawer_box_variable*>(&o);
             // Leaves only this lambda when it fails, which protects the line below from a null
             // pointer; the loop then goes on to the next button.
             ASSERT_NE(box, nullptr) << row;
             EXPECT_EQ(box->get_front_type(), 1);
         }},
        {"sbVarDrawerSet", "plain", true, true, "",
         [](zel::object& o, const std::string& row) {
             EXPECT_NE(dynamic_cast<zel::gandor_var_drawer*>(&o), nullptr) << row;
         }},
        {"sbRod", "plain", true, false, "",
         [](zel::object& o, const std::string& row) { EXPECT_NE(dynamic_cast<zel::rod*>(&o), nullptr) << row; }},
        {"sbHanger", "start", true, true, "",
         [](zel::object& o, const std::string& row) {
             EXPECT_NE(dynamic_cast<zel::clothes_hanger*>(&o), nullptr) << row;
         }},
        {"sbShelf", "plain", true, true, "",
         [](zel::object& o, const std::string& row) {
             auto* shelf = dynamic_cast<zel::gandor_shelf*>(&o);
             ASSERT_NE(shelf, nullptr) << row;
             EXPECT_EQ(shelf->get_shelf_type(), 0);
         }},
        {"sbStdDustBrush", "plain", true, true, "",
         [](zel::object& o, const std::string& row) {
             EXPECT_NE(dynamic_cast<zel::doors::std_dust_brush*>(&o), nullptr) << row;
         }},
    };
    for (const product_case& c : cases) {
        // Clears the log and the tools' objects, since several rows in turn go to the plain tool
        // and a product or log line of the row before would pass for this one's.
        forget_all();
        QToolButton* b = button(frame, c.control);
        ASSERT_NE(b, nullptr) << c.control;
        b->click();
        const auto [tool, o] = handed();
        ASSERT_NE(o, nullptr) << c.control;
        EXPECT_EQ(tool, c.tool) << c.control;
        if (tool != "start") {
            // For "sbRod" the line sought is "plain: set_object_to_add", the rod's id, then
            // "repeat 1 single_click 0". The hanger goes to "start", for which no such line is
            // sought, so the two flags in its row are not compared.
            EXPECT_TRUE(logged(tool + ": set_object_to_add " + o->get_id() + " repeat " + (c.repeat ? "1" : "0") +
                               " single_click " + (c.single_click ? "1" : "0")))
                << c.control << ::testing::PrintToString(log);
        }
        EXPECT_TRUE(logged("host: set_mouse_handler")) << c.control;
        c.check(*o, c.control);
        // Only the brush is picked by its own shape, and that before the tool is installed.
        const bool by_shape = logged("plain: set_bbox_picking 0");
        // Compares two truth values, so it fails both when the brush's line is missing and when
        // another product's press logs one.
        EXPECT_EQ(by_shape, std::string(c.control) == "sbStdDustBrush") << c.control;
        if (by_shape) {
            EXPECT_LT(position("plain: set_bbox_picking 0"), position("host: set_mouse_handler"))
                << "before the tool is installed";
        }
    }
}

// The shelf button is pressed first so that there is a checked button for the light button to
// release.
TEST_F(gandor_frame, TheShelfLightButtonInstallsTheGandorShelfLightToolAndReleasesTheOthers)
{
    TfrCatGandor frame("frCatGandor1");
    QToolButton* shelf = button(frame, "sbShelf");
    shelf->click();
    ASSERT_TRUE(shelf->isChecked());
    forget();
    frame.sbShelfLight->click();
    // Compared by address: the function returns a reference to the tool, and that very object has
    // to be the installed handler.
    EXPECT_EQ(host.dispatch.get_mouse_handler(), &zel::interiors::gandor_shelf_light_tool());
    EXPECT_FALSE(shelf->isChecked()) << "the other buttons released";
    EXPECT_EQ(handed_over().second, nullptr) << "no product";
    // Installing null takes the light tool out of the dispatch while the frame and the host are
    // still there. The tool is not one of the fixture's and is not given up with them.
    host.dispatch.set_mouse_handler(nullptr);
}

// A swatch click arms the colouring tool in one of two ways, with a visitor or with a plain
// colour, and installs it as the mouse handler. The test goes through the door, back-wall and
// interior rows in turn and clears the handler between them, so each installation is proved anew.
TEST_F(gandor_frame, DoorSwatchesArmTheDoorColouringVisitorTheOthersTheColour)
{
    // Registered before the frame is built, in the groups that come first in the door and
    // back-wall lists, so both rows have a panel with a swatch from the start.
    const refcount_ptr<zel::object_color> white = colour_in("COL_TEST_DOOR_WHITE", "MELAMINE_UNI_8MM");
    const refcount_ptr<zel::object_color> wall = colour_in("COL_TEST_WALL", "MELAMINE_UNI");
    // No interior decor group: that list shows no panel, the others work on.
    TfrCatGandor frame("frCatGandor1");
    EXPECT_EQ(frame.interior_colors.panel, nullptr);
    ASSERT_NE(frame.door_colors.panel, nullptr);
    frame.door_colors.panel->findChild<QToolButton*>()->click();
    EXPECT_NE(dynamic_cast<door_color_visitor*>(colour.visitor.get()), nullptr);
    EXPECT_EQ(colour.color.get(), nullptr) << "the door colour goes through the visitor";
    EXPECT_EQ(host.dispatch.get_mouse_handler(), &colour);

    // Emptied by hand, so that a visitor found after the back-wall click could only come from that
    // click.
    colour.visitor.reset();
    host.dispatch.set_mouse_handler(nullptr);
    ASSERT_NE(frame.backwall_colors.panel, nullptr);
    frame.backwall_colors.panel->findChild<QToolButton*>()->click();
    EXPECT_EQ(colour.color.get(), wall.get());
    EXPECT_EQ(colour.visitor.get(), nullptr);
    EXPECT_EQ(host.dispatch.get_mouse_handler(), &colour);
    host.dispatch.set_mouse_handler(nullptr);

    const refcount_ptr<zel::object_color> decor = colour_in("COL_TEST_GANDOR_DECOR", "GANDOR_INTERIOR_DECOR");
    // A new frame, built after the decor group exists. The first one was built without it and has
    // no interior panel to click.
    TfrCatGandor second("frCatGandor2_custom");
    ASSERT_NE(second.interior_colors.panel, nullptr);
    second.interior_colors.panel->findChild<QToolButton*>()->click();
    // The tool still held the wall colour, so this also shows that a new swatch replaces the
    // colour before.
    EXPECT_EQ(colour.color.get(), decor.get());
    host.dispatch.set_mouse_handler(nullptr);
}

// Walks through the pages in a fixed order and compares the tick, the fronts layer and the count
// of refreshes after each. An unchanged count is the proof that a page which needs no switch
// causes none.
TEST_F(gandor_frame, PagesTickAndUntickTheFrontsBoxWhichSwitchesTheLayerOnce)
{
    // Keeps the registered layers in a registry of its own, so that the test can read and switch
    // them directly. The same registry has to be set as the one get_layers() answers with, or the
    // frame and the test would look at different layers.
    struct layered_host : frame_host
    {
        using frame_host::frame_host;
        int register_layer(std::string name, zel::translation_repository* translations) override
        {
            return own_layers.register_layer(std::move(name), translations, false, false);
        }
        zel::layers own_layers;
    };
    layered_host layered(&log);
    layered.registry = &layered.own_layers;
    // Set before the frame is built, and the layers are registered before get_layer() is asked for
    // their numbers.
    collection.host = &layered;
    init_layers(&layered);
    const int fronts = get_layer(layer_fronts);
    const int interiors = get_layer(layer_interiors);
    TfrCatGandor frame("frCatGandor1");
    EXPECT_EQ(layered.refreshes, 0) << "construction switches no layer";
    // Switched off on purpose: the loop expects the interiors layer on after every step, so the
    // first page has to turn it on. That page also hides the fronts, and both changes together may
    // cost just one refresh.
    layered.own_layers.disable(interiors);

    struct page_case
    {
        std::function<void()> show;
        bool ticked;
        bool fronts_on;
        // The total since the frame was built, not the refreshes of this step. The steps run 1, 1,
        // 2, 3, 4, 4, 5: the back-wall colours and the grips page add none.
        int refreshes;
    };
    // Each case starts from the state the one before left, so moving, adding or dropping one
    // changes the totals expected after it.
    const std::vector<page_case> cases = {
        // The interior colours hide the fronts; the back-wall colours keep them hidden.
        {[&] { frame.pcCabParts->setCurrentWidget(frame.tsColors); }, false, false, 1},
        {[&] { frame.pcCabParts->setCurrentWidget(frame.tsDrawerColors); }, false, false, 1},
        // The door colours show them, once.
        {[&] { frame.pcCabParts->setCurrentWidget(frame.tsDoorColors); }, true, true, 2},
        // The accessories sheet with the drawers page in front hides them.
        {[&] { frame.pcCabParts->setCurrentWidget(frame.tsAccessories); }, false, false, 3},
        // The list's door-options entry shows them, the grips page changes nothing.
        {[&] {
             // lbAccessoriesSelect() takes no argument, so the row has to be the current one
             // before it is called.
             frame.lbAccessories->setCurrentRow(1);
             frame.lbAccessoriesSelect();
         },
         true, true, 4},
        {[&] {
             frame.lbAccessories->setCurrentRow(2);
             frame.lbAccessoriesSelect();
         },
         true, true, 4},
        {[&] {
             frame.lbAccessories->setCurrentRow(0);
             frame.lbAccessoriesSelect();
         },
         false, false, 5},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].show();
        EXPECT_EQ(frame.cbShowFronts->isChecked(), cases[i].ticked) << i;
        EXPECT_EQ(layered.own_layers.enabled(fronts), cases[i].fronts_on) << i;
        EXPECT_EQ(layered.refreshes, cases[i].refreshes) << i;
        EXPECT_TRUE(layered.own_layers.enabled(interiors)) << i;
    }
    // The box itself.
    frame.cbShowFronts->click();
    EXPECT_TRUE(layered.own_layers.enabled(fronts));
    // The layered host is a local, while the collection belongs to the fixture, so the layers are
    // released and the fixture's own host put back before the local one ends. The checks above are
    // all EXPECT, which do not leave the test; a failing ASSERT among them would skip these two
    // lines.
    release_layers();
    collection.host = &host;
}

// Looks at the frames as the catalogue window itself builds them, where the other tests build
// their own.
TEST_F(gandor_frame, TheCatalogueWindowHoldsTwoGandorFramesAlike)
{
    TfFrameCats window;
    auto* first = dynamic_cast<TfrCatGandor*>(window.frCatGandor1.get());
    auto* custom = dynamic_cast<TfrCatGandor*>(window.frCatGandor2_custom.get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(first->objectName().toStdString(), "frCatGandor1");
    EXPECT_EQ(custom->objectName().toStdString(), "frCatGandor2_custom");
    // Compares the frames only with each other, so it holds for whatever values they share; the
    // values themselves, no snapping and 10 door entries, are checked in the first test.
    EXPECT_EQ(first->snap_placing_size(), custom->snap_placing_size());
    EXPECT_EQ(first->door_colors.list->count(), custom->door_colors.list->count());
}

} // namespace tests_catalogue_frames_gandor_frame_test
