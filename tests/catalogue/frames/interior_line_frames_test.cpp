// The Halvo Deluxe and Brekko frames: every shown control against the
// frames' tables, the records the door-width items write, the mounting
// radios, the measuring mode of the interiors, the fronts box, the precise
// interior menu, and what the frames do with missing colours, groups and texts.
#include "catalogue/base/type_ids.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/frames/brekko_frame.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/frames/halvo_deluxe_frame.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/plugin/frame_cats.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/TColorPanel.h"
#include "modelbase/xml/tag.h"
#include "catalogue/turning_doors/halvo_deluxe_door.h"
#include "rundvik_frame_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace tests_catalogue_frames_interior_line_frames_test {

using namespace frametest;

// Factory entries are kept outside the fixture and found by class id. The constructor files the
// door class and the destructor removes it, so the entry lasts as long as one test. A frame can
// build the door from its id only while the entry is there.
struct halvo_deluxe_frame : rundvik_frame
{
    halvo_deluxe_frame()
    {
        // Filed as the class registry files it.
        zel::get_object_factory()[zel::qrv_turning_door_halvo_deluxe] = [] {
            return new zel::turning_door_halvo_deluxe(&catalogue_translations);
        };
    }
    ~halvo_deluxe_frame() override { zel::get_object_factory().erase(zel::qrv_turning_door_halvo_deluxe); }
};

// A Brekko interior as its line files it: a Rundvik interior that stores its
// end type and size variant.
class brekko_interior_double : public zel::Rundvik_interior
{
public:
    brekko_interior_double() : zel::Rundvik_interior(&catalogue_translations) {}
    std::string class_id() const override { return zel::qrv_brekko_interior; }
    // The copy constructor takes end_type and size_variant along, so a clone keeps what was read
    // into the original.
    object* do_clone() const override { return new brekko_interior_double(*this); }
    // The base reads its part first, then the two own values are taken from their subtags. A
    // subtag that is absent leaves its field as it was, while one holding 1 sets the field to 1.
    // Text that is not a number makes std::stoi throw.
    void do_read_from_xml(const xml::tag& element, const zel::version& application,
                          const zel::version& collection) override
    {
        zel::Rundvik_interior::do_read_from_xml(element, application, collection);
        if (const xml::tag* t = element.get_subtag("end_type")) {
            end_type = std::stoi(t->get_value_as_stdstring());
        }
        if (const xml::tag* t = element.get_subtag("size_variant")) {
            size_variant = std::stoi(t->get_value_as_stdstring());
        }
    }
    // Both values are written under the names that the reading looks for, also when they are still
    // -1, so an object that is written and read back keeps them.
    void do_write_to_xml(xml::tag& element) const override
    {
        zel::Rundvik_interior::do_write_to_xml(element);
        auto* t = new xml::tag("end_type");
        t->set_value(end_type);
        element.add_subtag(t);
        t = new xml::tag("size_variant");
        t->set_value(size_variant);
        element.add_subtag(t);
    }
    // The tests expect end types 0 to 2 and size variants 0 or 1, so a field that still holds -1
    // shows that the frame never passed a value on.
    int end_type = -1;
    int size_variant = -1;
};

// A plain box part under the class id of the LED set. This is enough for the factory to make an
// object when sbLedStrip asks for that id, and the row that uses it checks no further settings.
class led_set_double : public box_part
{
public:
    led_set_double() : box_part("brekko_blende_led_set") {}
    std::string class_id() const override { return zel::qrv_brekko_blende_led_set; }
    object* do_clone() const override { return new led_set_double(*this); }
};

// Files the two Brekko classes for the lifetime of the object.
struct brekko_classes_filed
{
    // Must be created before the frame. A frame built without these entries has its interior and
    // LED set buttons hidden from the start, as the test of the unfiled classes shows.
    brekko_classes_filed()
    {
        zel::get_object_factory()[zel::qrv_brekko_interior] = [] { return new brekko_interior_double; };
        zel::get_object_factory()[zel::qrv_brekko_blende_led_set] = [] { return new led_set_double; };
    }
    ~brekko_classes_filed()
    {
        zel::get_object_factory().erase(zel::qrv_brekko_interior);
        zel::get_object_factory().erase(zel::qrv_brekko_blende_led_set);
    }
};

// Adds nothing to the base, but gives the Brekko tests a suite of their own in which the Brekko
// classes are not filed unless a test asks for it.
struct brekko_frame : rundvik_frame
{
};

// The frame's own shown buttons, not the grips frame's.
std::set<std::string> shown_buttons(const TfrCatRundvik& frame)
{
    std::set<std::string> shown;
    for (QToolButton* b : frame.findChildren<QToolButton*>()) {
        // findChildren also goes into the embedded grips frame, so its buttons are taken out here.
        // isHidden tells whether a button itself was hidden and works on a frame that was never
        // shown, where isVisible would be false for each button. The sb prefix leaves out tool
        // buttons that are not the frame's product controls.
        if (!frame.frGripsAndStrips1->isAncestorOf(b) && !b->isHidden() && b->objectName().startsWith("sb")) {
            shown.insert(b->objectName().toStdString());
        }
    }
    return shown;
}

// The shown items of a menu (its submenus' items too).
std::set<std::string> shown_items(const QMenu* menu)
{
    std::set<std::string> shown;
    for (QAction* a : menu->actions()) {
        // A hidden entry is passed over before its submenu is looked at, so the items under a
        // hidden submenu do not count as shown, whatever their own state.
        if (!a->isVisible()) {
            continue;
        }
        // A submenu is replaced by its items and does not appear under its own name. With the
        // Brekko classes filed, pmBrekkoVariants therefore yields miHalvoDeluxe400 and its
        // neighbours, but not the entry that opens them.
        if (a->menu()) {
            const std::set<std::string> inner = shown_items(a->menu());
            shown.insert(inner.begin(), inner.end());
        } else {
            // Items are known by their object names, so a visible item without a name would add an
            // empty string to the set and fail the comparison.
            shown.insert(a->objectName().toStdString());
        }
    }
    return shown;
}

// Returns a check that remembers the wanted position. The front and middle items both make a
// qrv_shelf_light, so the class id cannot tell them apart and the position, 0 or 1, has to.
setting_check depth_position(int position)
{
    return [position](zel::object& o, const std::string& row) {
        // A failing ASSERT leaves this lambda only and not the test that called it. It also keeps
        // the next line from using a null pointer.
        ASSERT_NE(dynamic_cast<zel::shelf_light*>(&o), nullptr) << row;
        EXPECT_EQ(dynamic_cast<zel::shelf_light*>(&o)->get_depth_position(), position) << row;
    };
}

// The buttons for under a shelf and between shelves make the same class, so this flag is what
// shows that each one set up its own variant.
setting_check between_shelves(bool between)
{
    return [between](zel::object& o, const std::string& row) {
        ASSERT_NE(dynamic_cast<zel::module_internal_side*>(&o), nullptr) << row;
        EXPECT_EQ(dynamic_cast<zel::module_internal_side*>(&o)->is_between_shelf(), between) << row;
    };
}

// The rows both frames take from the Vardun 22 mm form unchanged.
std::vector<product_case> shared_rows()
{
    // A row holds the control, the tool that must receive the product, two placing flags, the
    // class id and a check of the settings, or nullptr where the class is all that is looked at.
    // Controls whose product follows the mounting stay out of this list:
    // sbPullShelfTopOpenFront119 gives pullshelf(4, false, 1190) in the Halvo Deluxe frame and
    // pullshelf(4, true, 1190) in the Brekko frame.
    return {
        {"sbShelf", "plain", true, true, "qrv_shelf", shelf_type(0)},
        {"sbConstructionShelf", "plain", true, true, "qrv_shelf", shelf_type(1)},
        {"sbGlassShelf", "plain", true, true, "qrv_glass_shelf", nullptr},
        {"sbGlassShelfTop", "start", true, true, "qrv_glass_shelf_top", nullptr},
        {"sbPullShelfTopOpenFront78", "start", true, true, "qrv_variable_size_pullshelf", pullshelf(3, false, 780)},
        {"sbPullShelfTopOpenNoFront", "start", true, true, "qrv_variable_size_pullshelf", pullshelf(2, false, 380)},
        {"sbPullShelfTopOpenNoFrontDHandle", "start", true, true, "qrv_variable_size_pullshelf",
         pullshelf(5, false, 760)},
        {"sbSep", "width", true, true, "qrv_separation", nullptr},
        {"sbSeperation2", "width", true, true, "qrv_separation", nullptr},
        {"sbSeparation", "width", true, true, "qrv_separation", nullptr},
        {"sbVariableSizeDrawerBlende", "plain", true, false, "qrv_variable_size_drawer_blende", nullptr},
        {"sbDrawerInlay", "start", true, true, "qrv_vardrawer_inlay", nullptr},
        {"sbDrawerVariableSectionDivider", "start", true, true, "qrv_drawer_variable_section_divider", nullptr},
        {"sbDrawerFixedSectionDivider", "start", true, true, "qrv_drawer_fixed_section_divider", nullptr},
        {"sbDrawerSubModule", "start", false, false, "qrv_drawer_sub_module_v2", nullptr},
        {"sbLift", "plain", true, true, "qrv_lift", nullptr},
        {"sbExtensibleHanger", "width", true, true, "qrv_extendable_clothes_hanger", nullptr},
        {"sbHanger", "start", true, true, "qrv_clothes_hanger", nullptr},
        {"sbPantsRackExtensible", "start", false, true, "qrv_pants_rack_2", nullptr},
        {"sbTieRackServetto", "start", false, true, "qrv_tie_rack", nullptr},
        {"sbExtensibleTierack", "start", false, true, "qrv_tie_rack_2", nullptr},
        {"sbShelfPantsRack", "width", false, true, "qrv_shelf_pants_rack", nullptr},
        {"sbShoerackNormal", "plain", true, false, "qrv_shoe_rack", nullptr},
        {"sbShoeRackNew", "start", true, true, "qrv_shoe_rack_new", nullptr},
        {"sbSectionBox", "start", true, true, "qrv_section_box", section_box(0)},
        {"sbSectionBoxHorizontal2", "start", true, true, "qrv_section_box_horizontal_2high", section_box(1)},
        {"sbSectionBoxVertical", "start", true, true, "qrv_section_box_vertical", section_box(2)},
        {"sbWallHooks", "start", false, true, "qrv_wall_hooks", nullptr},
        {"sbTurnablePin", "width", false, true, "qrv_turnable_pin", nullptr},
        {"miAluRod", "plain", true, false, "qrv_rod", with_hanger()},
        {"miLacqueredRod", "plain", true, false, "qrv_rod_lacquered", with_hanger()},
        {"miFoldoutBedWhite", "start", false, true, "qrv_foldout_bed", nullptr},
        {"miFoldoutBedVanilla", "start", false, true, "qrv_foldout_bed", nullptr},
        {"miFoldoutBedBlack", "start", false, true, "qrv_foldout_bed", nullptr},
        {"miShelfLightFront", "plain", true, true, "qrv_shelf_light", depth_position(0)},
        {"miShelfLightMiddle", "plain", true, true, "qrv_shelf_light", depth_position(1)},
    };
}

// ---- Halvo Deluxe ----

// Every shown button and menu item of the frame, against its tables: the
// controls shown are exactly the form's, and each hands its product with its
// settings and flags to its tool (inlaying fronts, the start state).
TEST_F(halvo_deluxe_frame, EveryShownControlIsItsTableRow)
{
    TfrCatInteriorHalvoDeluxe frame("frCatInteriorHalvoDeluxe1");
    frame.init_gui();
    const std::set<std::string> buttons = {
        "sbEndSide", "sbInteriorBackwallPrecise", "sbCabSide", "sbCabBackWall", "sbPlinth", "sbExtendedRoof",
        "sbInteriorFittingPanel", "sbFittingPanelTop", "sbFloorPanel", "sbInternalSideUnderShelf",
        "sbInternalSideBetweenShelves", "sbHalvoDeluxe", "sbMatchDoors", "sbShelf", "sbConstructionShelf", "sbGlassShelf", "sbGlassShelfTop",
        "sbPullShelfTopClosed", "sbPullShelfTopOpenFront119", "sbPullShelfTopOpenFront78",
        "sbPullShelfTopOpenNoFront", "sbPullShelfTopOpenNoFrontDHandle", "sbDrawerBox", "sbSep",
        "sbVariableSizeSingleDrawer", "sbVariableSizeDoubleDrawer", "sbVariableSizeTripleDrawer",
        "sbVariableSizeDrawerBlende", "sbDrawerInlay", "sbDrawerVariableSectionDivider",
        "sbDrawerFixedSectionDivider", "sbDrawerSubModule", "sbPantsRackExtensible", "sbTieRackServetto",
        "sbExtensibleTierack", "sbWallHooks", "sbShelfPantsRack", "sbTurnablePin", "sbHanger", "sbExtensibleHanger",
        "sbShoeRackNew", "sbSectionBox", "sbSectionBoxHorizontal2", "sbSectionBoxVertical", "sbLift", "sbRod",
        "sbShoerackNormal", "sbFoldoutBed", "sbSeperation2", "sbLightSet", "sbShelfLight", "sbLightAccessories",
        "sbSeparation"};
    // Comparing whole sets catches both kinds of change: a button that has disappeared and one
    // that is shown without being listed.
    EXPECT_EQ(shown_buttons(frame), buttons);
    // An empty set states that the menu still exists but shows none of its items. Such a menu
    // stays in the table so that an item that becomes visible is noticed.
    const std::pair<QMenu*, std::set<std::string>> menus[] = {
        {frame.pmDoorVariants,
         {"miHalvoDeluxe1_400", "miHalvoDeluxe1_500", "miHalvoDeluxe1_600", "miHalvoDeluxe2_400", "miHalvoDeluxe2_500",
          "miHalvoDeluxe2_600", "miHalvoDeluxeCustom"}},
        {frame.pmEndSides, {"mi19mm", "mi22mm", "mi38mm"}},
        {frame.pmRod, {"miAluRod", "miLacqueredRod"}},
        {frame.pmFoldoutBed, {"miFoldoutBedWhite", "miFoldoutBedVanilla", "miFoldoutBedBlack"}},
        {frame.pmShelfLight, {"miShelfLightFront", "miShelfLightMiddle"}},
        {frame.pmInteriorPrecise, {}},
        {frame.pmDrawerboxVariants, {}},
        {frame.pmQuarterElement, {}},
    };
    for (const auto& [menu, items] : menus) {
        EXPECT_EQ(shown_items(menu), items) << menu->objectName().toStdString();
    }

    std::vector<product_case> cases = shared_rows();
    // These rows hold for the mounting that the frame starts with, which is inlaying. The three
    // drawers then run 1190, 2420 and 3650, a step of 1230 each time; the test of the mounting
    // radios has the onlaying values.
    const std::vector<product_case> own = {
        {"sbFittingPanelTop", "precise", false, true, "qrv_fitting_panel",
         [](zel::object& o, const std::string& row) {
             auto* panel = dynamic_cast<zel::fitting_panel*>(&o);
             ASSERT_NE(panel, nullptr) << row;
             EXPECT_EQ(panel->get_variant(), 2) << row;
             // The variant alone would not show which board was used, so the panel's board is
             // compared with the one registered under board_rundvik.
             EXPECT_EQ(panel->get_board_info(), find_board_info("board_rundvik")) << row;
         }},
        {"sbCabSide", "plain", false, true, "qrv_module_side", nullptr},
        {"sbCabBackWall", "plain", true, true, "qrv_backpanel", nullptr},
        {"sbPlinth", "plain", true, true, "qrv_plinth", nullptr},
        {"sbInternalSideUnderShelf", "start", true, false, "qrv_module_internal_side", between_shelves(false)},
        {"sbInternalSideBetweenShelves", "start", true, false, "qrv_module_internal_side", between_shelves(true)},
        {"sbHalvoDeluxe", "start", true, true, "qrv_turning_door_halvo_deluxe",
         [](zel::object& o, const std::string& row) {
             auto* door = dynamic_cast<zel::turning_door_halvo_deluxe*>(&o);
             ASSERT_NE(door, nullptr) << row;
             EXPECT_TRUE(door->has_alu_frame()) << row;
             EXPECT_EQ(door->get_door_variant(), 2) << row;
         }},
        {"sbPullShelfTopClosed", "start", true, true, "qrv_variable_size_pullshelf", pullshelf(1, false, 1190)},
        {"sbPullShelfTopOpenFront119", "start", true, true, "qrv_variable_size_pullshelf", pullshelf(4, false, 1190)},
        {"sbDrawerBox", "width", false, false, "qrv_drawer_box_variable",
         [](zel::object& o, const std::string& row) {
             EXPECT_EQ(dynamic_cast<zel::drawer_box_variable*>(&o)->get_front_type(), 1) << row;
         }},
        {"sbVariableSizeSingleDrawer", "plain", true, true, "qrv_variable_size_drawer", drawer(1190, false)},
        {"sbVariableSizeDoubleDrawer", "plain", true, true, "qrv_variable_size_drawer", drawer(2420, false)},
        {"sbVariableSizeTripleDrawer", "plain", true, true, "qrv_variable_size_drawer", drawer(3650, false)},
        {"sbLightSet", "start", true, true, "qrv_side_light_set", nullptr},
    };
    cases.insert(cases.end(), own.begin(), own.end());
    // The shared and the own rows are checked on the same frame one after the other, so a row must
    // not depend on a state that an earlier row left behind.
    expect_products(frame, cases);

    // The single door also finds its reference on a switched-off layer.
    forget();
    press(frame, "sbHalvoDeluxe");
    // Both lines are needed. The first shows that the filter was switched off, the second that it
    // was not also switched on during the same press.
    EXPECT_TRUE(logged("start: set_layer_filter 0"));
    EXPECT_FALSE(logged("start: set_layer_filter 1"));
}

// Each door-width item writes its width, option flag, whole modules and
// largest module width into the record, then places a Rundvik interior for
// Halvo Deluxe doors with a back panel through the precise tool (repeat and
// single click off); the made-to-measure item keeps the last fixed width.
TEST_F(halvo_deluxe_frame, TheDoorWidthItemsWriteTheRecordEachInteriorCopies)
{
    TfrCatInteriorHalvoDeluxe frame("frCatInteriorHalvoDeluxe1");
    frame.init_gui();
    // This is a reference to the frame's own record and not a copy. The values are checked here
    // before the first item is triggered, since the items below write into this same record.
    const zel::module_info& fresh = frame.module_info();
    EXPECT_EQ(fresh.get_width(), 0);
    EXPECT_FALSE(fresh.get_option_flag());
    EXPECT_TRUE(fresh.has_whole_module_widths());
    EXPECT_FALSE(fresh.has_backpanel());
    EXPECT_EQ(fresh.get_raster_variant(), 0) << "the standard shelf distance";
    EXPECT_EQ(fresh.get_interior_info_override(), find_interior_info("rundvik"));
    // Two doors of the widest door (6000), less their overlaps (-20) and half a side (110) each.
    EXPECT_EQ(TfrCatInteriorHalvoDeluxe::made_to_measure_module_width(), 11820);

    struct item_case
    {
        // Object name of the menu item that is triggered. The other fields are what the placed
        // interior's record must hold afterwards.
        const char* item;
        int width;
        bool option;
        bool whole;
        // Set to 11820 by the made-to-measure item. The fixed widths expect -1, so each of them
        // must also take back the limit that an earlier made-to-measure choice left in the record.
        int largest;
    };
    // The order of the rows is part of the test. The first made-to-measure row finds no earlier
    // width and keeps 0; the second comes after miHalvoDeluxe2_500 and keeps its 9860. The fixed
    // widths lie a little under the doors they serve: one door of 4000 gives 3820, two give 7860.
    // The limit of 11820 is lower than the fixed 11860 of the last row, so it must not be applied
    // to the fixed widths.
    const item_case cases[] = {
        {"miHalvoDeluxeCustom", 0, true, false, 11820},  {"miHalvoDeluxe1_400", 3820, false, true, -1},
        {"miHalvoDeluxe1_500", 4820, false, true, -1},   {"miHalvoDeluxe1_600", 5820, false, true, -1},
        {"miHalvoDeluxe2_400", 7860, false, true, -1},   {"miHalvoDeluxe2_500", 9860, false, true, -1},
        {"miHalvoDeluxeCustom", 9860, true, false, 11820}, {"miHalvoDeluxe2_600", 11860, false, true, -1},
    };
    for (const item_case& c : cases) {
        forget();
        // Another button is put down first, so that its release by the interior button can be
        // seen.
        frame.button("sbShelf")->setChecked(true);
        // The click opens the menu and must not place anything yet. The tool is still empty at
        // this point because forget ran at the start of the round.
        frame.button("sbInteriorBackwallPrecise")->click();
        EXPECT_TRUE(frame.pmDoorVariants->isVisible()) << c.item;
        EXPECT_FALSE(frame.button("sbShelf")->isChecked()) << c.item << ": the button released the others";
        EXPECT_EQ(precise.object, nullptr) << c.item << ": nothing before a width is chosen";
        frame.pmDoorVariants->hide();
        // Triggering the action runs its handler directly, so the menu can be closed first and
        // does not stay open into the next round.
        frame.menu_item(c.item)->trigger();
        auto* interior = dynamic_cast<zel::Rundvik_interior*>(precise.object.get());
        ASSERT_NE(interior, nullptr) << c.item;
        EXPECT_EQ(interior->class_id(), "qrv_rundvik_interior");
        EXPECT_TRUE(interior->get_flag(zel::FLAG_PLACE_FOR_HALVO_DELUXE)) << c.item;
        // This is the record of the placed interior and not the frame's. What is checked from here
        // on is what was handed over with the product.
        const zel::module_info& info = interior->get_module_info();
        EXPECT_EQ(info.get_width(), c.width) << c.item;
        EXPECT_EQ(info.get_option_flag(), c.option) << c.item;
        EXPECT_EQ(info.has_whole_module_widths(), c.whole) << c.item;
        EXPECT_EQ(info.get_max_module_width(), c.largest) << c.item;
        EXPECT_TRUE(info.has_backpanel()) << c.item;
        EXPECT_FALSE(info.has_steel_shelves()) << c.item;
        EXPECT_FALSE(info.has_fixed_depth_394()) << c.item;
        // The id ties the logged call to the very interior examined above, so a call for another
        // object would not satisfy it.
        EXPECT_TRUE(logged("precise: set_object_to_add " + interior->get_id() + " repeat 0 single_click 0")) << c.item;
    }
    // The office distance reaches the interiors placed after it only.
    std::unique_ptr<zel::object> before(precise.object.release());
    frame.rbOfficeDistance->click();
    // The interior placed before was taken out of the tool, so this second placement cannot
    // destroy it and both can be compared.
    press(frame, "miHalvoDeluxe1_500");
    EXPECT_EQ(dynamic_cast<zel::interior*>(precise.object.get())->get_module_info().get_raster_variant(), -1);
    // Still 0 after the frame's own record has changed to -1. This shows that an interior gets a
    // copy of the record; with a shared one, an interior placed earlier would change along with
    // the radio.
    EXPECT_EQ(dynamic_cast<zel::interior*>(before.get())->get_module_info().get_raster_variant(), 0);
}

// The interiors open the measuring dialog in its plain form (mode 2) even
// after a board product had asked for the board form (mode 3) and was not
// placed: the tool keeps the mode it was last given.
TEST_F(halvo_deluxe_frame, AnInteriorSetsThePlainMeasuringModeAfterABoardProduct)
{
    TfrCatInteriorHalvoDeluxe frame("frCatInteriorHalvoDeluxe1");
    frame.init_gui();
    // The end side button comes first because the board menu serves several buttons, and the last
    // one clicked decides what the chosen item makes.
    frame.button("sbEndSide")->click();
    frame.pmEndSides->hide();
    frame.menu_item("mi38mm")->trigger();
    // Makes sure that the tool really was in mode 3. Without this step the check for mode 2 below
    // would prove nothing about switching back.
    ASSERT_TRUE(logged("precise: set_measure_mode 3"));
    EXPECT_EQ(TfrCatInteriorHalvoDeluxe::chosen_board(), find_board_info("board_rundvik38mm"));
    // One item with a fixed width and the made-to-measure item, so that both kinds of interior are
    // seen to set the mode.
    for (const char* item : {"miHalvoDeluxe1_400", "miHalvoDeluxeCustom"}) {
        forget();
        press(frame, item);
        ASSERT_NE(precise.object, nullptr) << item;
        const std::string handed = "precise: set_object_to_add " + precise.object->get_id() + " repeat 0 single_click 0";
        ASSERT_TRUE(logged(handed)) << item;
        ASSERT_TRUE(logged("precise: set_measure_mode 2")) << item;
        // The order counts as well as the presence: the mode must be set after the object has been
        // handed to the tool.
        EXPECT_GT(position("precise: set_measure_mode 2"), position(handed)) << item;
    }

    // The board items of this frame, each with the chosen board and mode 3.
    struct board_case
    {
        const char* button;
        const char* item;
        const char* class_id;
        bool single_click;
        const char* board;
    };
    // The button decides the class and whether one click places it, the item decides the board.
    // The rows pair three buttons with three different items, so a mix-up of the two choices
    // shows. For instance, sbFloorPanel with mi38mm must give a qrv_floor_panel of
    // board_rundvik38mm.
    const board_case boards[] = {
        {"sbEndSide", "mi19mm", "qrv_end_side", true, "board_interiornew19mm"},
        {"sbInteriorFittingPanel", "mi22mm", "qrv_fitting_panel", true, "board_rundvik"},
        {"sbFloorPanel", "mi38mm", "qrv_floor_panel", false, "board_rundvik38mm"},
    };
    for (const board_case& c : boards) {
        forget();
        frame.button(c.button)->click();
        frame.pmEndSides->hide();
        frame.menu_item(c.item)->trigger();
        ASSERT_NE(precise.object, nullptr) << c.button;
        EXPECT_EQ(precise.object->class_id(), c.class_id);
        // The board interface is reached from the object by a cast across its base classes, so the
        // same line serves end side, fitting panel and floor panel.
        EXPECT_EQ(dynamic_cast<has_board_info*>(precise.object.get())->get_board_info(), find_board_info(c.board));
        EXPECT_TRUE(logged("precise: set_object_to_add " + precise.object->get_id() + " repeat 0 single_click " +
                           (c.single_click ? "1" : "0")))
            << c.button;
        EXPECT_TRUE(logged("precise: set_measure_mode 3")) << c.button;
    }
}

// Qt's setChecked runs no click handler: the two mounting pairs are mirrored
// explicitly. Onlaying on the drawers page also chooses the hidden onlaying
// radio of the shelves page and disables the four open pull shelves; the
// inlaying radio of either page brings them back. Drawers and the closed
// pull shelf follow.
TEST_F(halvo_deluxe_frame, TheMountingPairsMirrorEachOtherOnQt)
{
    TfrCatInteriorHalvoDeluxe frame("frCatInteriorHalvoDeluxe1");
    // Hidden, yet still in use: the radio keeps the state of the shelves page, and the checks
    // below read it although a user cannot click it.
    EXPECT_TRUE(frame.rbShelfOnlaying->isHidden());
    EXPECT_FALSE(frame.rbShelfInlaying->isHidden());
    EXPECT_FALSE(frame.rbOnlaying->isHidden());
    const char* const open[] = {"sbPullShelfTopOpenNoFront", "sbPullShelfTopOpenFront78",
                                "sbPullShelfTopOpenNoFrontDHandle", "sbPullShelfTopOpenFront119"};
    struct click_case
    {
        // A pointer to member, so that the table names the radio and the loop applies it to this
        // frame. The radios belong to the base class that both line frames share.
        QRadioButton* TfrCatRundvik::*radio;
        bool onlaying;
    };
    // Onlaying is chosen again between the two inlaying clicks. Each inlaying radio thus starts
    // from the onlaying state and has to undo it by itself; without the third row the last click
    // would change nothing.
    const click_case clicks[] = {
        {&TfrCatRundvik::rbOnlaying, true},
        {&TfrCatRundvik::rbShelfInlaying, false},
        {&TfrCatRundvik::rbOnlaying, true},
        {&TfrCatRundvik::rbInlaying, false},
    };
    for (const click_case& c : clicks) {
        QRadioButton* radio = frame.*c.radio;
        // click runs the handler that does the mirroring. Setting the check mark from code would
        // leave the other page as it was.
        radio->click();
        const std::string what = radio->objectName().toStdString();
        // All four radios are read after each click, since a pair that was only half updated would
        // show two choices or none on one of the pages.
        EXPECT_EQ(frame.rbShelfOnlaying->isChecked(), c.onlaying) << what;
        EXPECT_EQ(frame.rbShelfInlaying->isChecked(), !c.onlaying) << what;
        EXPECT_EQ(frame.rbOnlaying->isChecked(), c.onlaying) << what;
        EXPECT_EQ(frame.rbInlaying->isChecked(), !c.onlaying) << what;
        for (const char* name : open) {
            EXPECT_EQ(frame.button(name)->isEnabled(), !c.onlaying) << what << " " << name;
        }
        // The closed pull shelf can be made for either mounting, so unlike the four open ones it
        // stays enabled throughout.
        EXPECT_TRUE(frame.button("sbPullShelfTopClosed")->isEnabled()) << what;
    }
    frame.rbOnlaying->click();
    // The onlaying counterparts of the inlaying rows: the drawers run 1880, 2840 and 3800, a step
    // of 960 instead of 1230, and the closed pull shelf goes from 1190 to 1880. The open pull
    // shelves are left out because their buttons are disabled now.
    const product_case onlaying[] = {
        {"sbVariableSizeSingleDrawer", "plain", true, true, "qrv_variable_size_drawer", drawer(1880, true)},
        {"sbVariableSizeDoubleDrawer", "plain", true, true, "qrv_variable_size_drawer", drawer(2840, true)},
        {"sbVariableSizeTripleDrawer", "plain", true, true, "qrv_variable_size_drawer", drawer(3800, true)},
        {"sbPullShelfTopClosed", "start", true, true, "qrv_variable_size_pullshelf", pullshelf(1, true, 1880)},
    };
    expect_products(frame, std::vector<product_case>(std::begin(onlaying), std::end(onlaying)));
}

// The fronts box: the activation switches the fronts layer on, and the box
// shows it; a click then hides the fronts (the interiors stay on), the next
// shows them again.
TEST_F(halvo_deluxe_frame, TheFrontsBoxFollowsTheFrontsLayer)
{
    // A host whose layers the catalogue registers, switched off at first.
    struct layered_host : frame_host
    {
        using frame_host::frame_host;
        // Files the layer in this host's own set instead of leaving it to the base class, so the
        // test can switch layers and read their state directly.
        int register_layer(std::string name, zel::translation_repository* translations) override
        {
            return own_layers.register_layer(std::move(name), translations, false, false);
        }
        zel::layers own_layers;
    };
    layered_host layered(&log);
    // The registry and the registration above must be the same set of layers; otherwise the frame
    // could look at one set while the test switches another.
    layered.registry = &layered.own_layers;
    collection.host = &layered;
    // Comes before get_layer, because the layer numbers asked for below are given out when the
    // catalogue registers its layers.
    init_layers(&layered);
    const int fronts = get_layer(layer_fronts);
    const int interiors = get_layer(layer_interiors);
    // With equal numbers the check that hiding the fronts leaves the interiors on could not mean
    // anything.
    ASSERT_NE(fronts, interiors);
    TfrCatInteriorHalvoDeluxe frame("frCatInteriorHalvoDeluxe1");
    EXPECT_FALSE(frame.cbShowFronts->isChecked());
    layered.own_layers.enable(fronts);
    layered.own_layers.enable(interiors);
    // Brings the box in line with the layers, which the test has switched on behind the frame's
    // back.
    frame.show_fronts_from_layers();
    EXPECT_TRUE(frame.cbShowFronts->isChecked()) << "the fronts are shown";
    frame.cbShowFronts->click();
    EXPECT_FALSE(layered.own_layers.enabled(fronts)) << "the first click hides them";
    // Both layers were enabled above, so this shows that the box acts on the fronts layer and not
    // on the interiors.
    EXPECT_TRUE(layered.own_layers.enabled(interiors));
    frame.cbShowFronts->click();
    EXPECT_TRUE(layered.own_layers.enabled(fronts));
    // At least one refresh for each of the two clicks. More are accepted, so the test does not fix
    // how often the frame redraws.
    EXPECT_GE(layered.refreshes, 2);
    release_layers();
    // The layered host is a local of this test, so the collection must not keep pointing at it
    // after the test ends. The layers are released before the hosts are switched back.
    collection.host = &host;
}

// A frame made when its page is first shown, after the page switched the
// fronts layer on, shows the fronts in its box from the start.
TEST_F(halvo_deluxe_frame, AFrameMadeWhileTheFrontsAreShownShowsThemInItsBox)
{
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
    collection.host = &layered;
    init_layers(&layered);
    // Done before the frame exists. In this test nothing calls show_fronts_from_layers, so the
    // frame has to pick up the state of the layer by itself while it is made and set up.
    layered.own_layers.enable(get_layer(layer_fronts));
    {
        // As the catalogue window makes a frame after its set-up.
        TfrCatInteriorHalvoDeluxe frame("frCatInteriorHalvoDeluxe1");
        frame.init_gui();
        EXPECT_TRUE(frame.cbShowFronts->isChecked());
    }
    // The inner scope has ended by now, so the frame is already destroyed when the layers are
    // released.
    release_layers();
    collection.host = &host;
}

// The precise interior menu: no shown control of the Halvo Deluxe or Brekko
// frame opens it and its items stay hidden; the Vardun 22 mm frame opens it
// from its interior button's right click.
TEST_F(halvo_deluxe_frame, ThePreciseInteriorMenuIsWiredOrHidden)
{
    TfrCatInteriorHalvoDeluxe deluxe("frCatInteriorHalvoDeluxe1");
    TfrCatBrekko brekko("frCatBrekko1");
    // Both frames are handled through their common base class, which owns the button and the menu
    // being checked.
    for (TfrCatRundvik* frame : std::initializer_list<TfrCatRundvik*>{&deluxe, &brekko}) {
        EXPECT_TRUE(frame->button("sbInteriorPrecise")->isHidden()) << frame->objectName().toStdString();
        EXPECT_TRUE(shown_items(frame->pmInteriorPrecise).empty()) << frame->objectName().toStdString();
    }
    TfrCatRundvik vardun("frCatRundvik1");
    QToolButton* interior = vardun.button("sbInteriorPrecise");
    ASSERT_FALSE(interior->isHidden());
    // The signal is sent directly instead of simulating a right click; the point is a position
    // inside the button. This tests the connection from the button to the menu, and the frame
    // itself need not be shown.
    emit interior->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(vardun.pmInteriorPrecise->isVisible());
    vardun.pmInteriorPrecise->hide();
    // The helper reads the visibility of the items and not whether the menu is open, so the count
    // is still right after the menu has been hidden.
    EXPECT_EQ(shown_items(vardun.pmInteriorPrecise).size(), 3u);
}

// The colour rows: the frame's own groups; an unknown group shows no swatches,
// so a click arms nothing, and is logged; a missing text shows its key and is
// logged; a colour key naming no colour leaves the bed its own and is logged.
TEST_F(halvo_deluxe_frame, MissingGroupsTextsAndColoursAreLoggedAndHarmless)
{
    // Files one colour in one group. That group gets swatches in the frame below, while the Halvo
    // Deluxe group stays unknown, which is the case being tested.
    const refcount_ptr<zel::object_color> decor =
        colour_in("COL_DECOR", "RUNDVIK_INTERIOR_DECOR_WITH_END_OF_LIFE");
    std::ostringstream log_text;
    // From here on the debug output goes into log_text, before the frame is made, so that messages
    // from its construction are caught as well.
    get_debug().set_stream(&log_text);
    // With an empty repository each text falls back to its key, which is why the captions below
    // are compared with keys.
    catalogue_translations.clear();
    catalogue_translations.set_language("English");
    TfrCatInteriorHalvoDeluxe frame("frCatInteriorHalvoDeluxe1");
    frame.translate();
    EXPECT_EQ(frame.cabinet_colors.list->count(), 6);
    EXPECT_EQ(frame.drawerbox_colors.list->count(), 10);
    EXPECT_EQ(frame.backwall_colors.list->count(), 9);
    ASSERT_NE(frame.cabinet_colors.panel, nullptr) << "the first group is the Rundvik decor";
    // Rows count from 0, so this is the third group of the list.
    frame.cabinet_colors.list->setCurrentRow(2);
    // The handler is called by the test itself, so the result does not rest on the list sending a
    // signal when its row is set from code.
    frame.lbColorGroupSelect(frame.cabinet_colors);
    EXPECT_EQ(frame.cabinet_colors.panel, nullptr) << "the Halvo Deluxe group is not known here";
    // There is no panel at this point. The click has to cope with that, leaving both the colour
    // tool and the mouse handler alone.
    frame.color_click(frame.cabinet_colors);
    EXPECT_EQ(colour.color.get(), nullptr);
    EXPECT_FALSE(logged("host: set_mouse_handler")) << "a click installs nothing";
    frame.cabinet_colors.list->setCurrentRow(0);
    frame.lbColorGroupSelect(frame.cabinet_colors);
    ASSERT_NE(frame.cabinet_colors.panel, nullptr);
    // The group holds a single colour, so whichever swatch is found first must be the decor
    // colour.
    auto* swatch = frame.cabinet_colors.panel->findChild<QToolButton*>();
    ASSERT_NE(swatch, nullptr);
    swatch->click();
    EXPECT_EQ(colour.color.get(), decor.get());

    EXPECT_EQ(frame.cbShowFronts->text().toStdString(), "UITAB_SHOW_FRONTS");
    EXPECT_EQ(frame.button("sbHalvoDeluxe")->toolTip().toStdString(), "ODN_TURNING_DOOR_HALVO_DELUXE");
    // A caption is put together from a translated word and a fixed measure, so with no texts
    // loaded the key stands in front of the unchanged 2 x 500mm. The board items show a measure
    // alone and have no key in them.
    EXPECT_EQ(frame.menu_item("miHalvoDeluxe2_500")->text().toStdString(), "UITAB_DOORWIDTH 2 x 500mm");
    EXPECT_EQ(frame.menu_item("miHalvoDeluxeCustom")->text().toStdString(), "UITAB_DOORWIDTH ODN_MADE_TO_MEASURE");
    EXPECT_EQ(frame.menu_item("mi19mm")->text().toStdString(), "19 mm");

    forget();
    press(frame, "miFoldoutBedVanilla");
    // The colour of the vanilla bed is not filed, yet the bed must still reach the tool.
    ASSERT_NE(start.object, nullptr);
    // The stream is taken off before the text is examined and before log_text goes out of scope,
    // so the debug output does not keep a pointer to a dead stream.
    get_debug().set_stream(nullptr);
    const std::string written = log_text.str();
    // The quotes around the first name matter. The key ODN_TURNING_DOOR_HALVO_DELUXE ends in the
    // same letters and may be logged as well, but it has no quote directly in front of HALVO, so
    // it cannot pass for the group's message.
    for (const char* logged_name : {"\"HALVO_DELUXE\"", "UITAB_SHOW_FRONTS", "COL_STD_VANILLA"}) {
        EXPECT_NE(written.find(logged_name), std::string::npos) << logged_name << " in " << written;
    }
    catalogue_translations.clear();
}

// The catalogue window builds both frames as these classes.
TEST_F(halvo_deluxe_frame, TheCatalogueWindowBuildsBothFrames)
{
    create_catalogue_window();
    ASSERT_NE(fFrameCats, nullptr);
    // The cast checks the class of the object behind the member; a plain Rundvik frame in its
    // place would give null here.
    EXPECT_NE(dynamic_cast<TfrCatInteriorHalvoDeluxe*>(fFrameCats->frCatInteriorHalvoDeluxe1.get()), nullptr);
    EXPECT_NE(dynamic_cast<TfrCatBrekko*>(fFrameCats->frCatBrekko1.get()), nullptr);
    release_catalogue_window();
}

// ---- Brekko ----

// With the Brekko classes filed, every shown control against the frame's
// tables; the fronts are onlaying wherever a product reads the mounting.
TEST_F(brekko_frame, EveryShownControlIsItsTableRow)
{
    brekko_classes_filed classes;
    // Made after the classes are filed, because the frame settles at construction whether the
    // interior and LED set buttons can be shown.
    TfrCatBrekko frame("frCatBrekko1");
    frame.init_gui();
    const std::set<std::string> buttons = {
        "sbEndSide", "sbInteriorBackwallPrecise", "sbBrekkoSideDoublePanel", "sbBrekkoSideSinglePanel",
        "sbBrekkoSideNoPanel", "sbShelf", "sbConstructionShelf", "sbGlassShelf", "sbGlassShelfTop", "sbQuarterShelf",
        "sbPullShelfTopClosed", "sbPullShelfTopOpenFront119", "sbPullShelfTopOpenFront78",
        "sbPullShelfTopOpenNoFront", "sbPullShelfTopOpenNoFrontDHandle", "sbSep", "sbVariableSizeSingleDrawer",
        "sbVariableSizeDoubleDrawer", "sbVariableSizeTripleDrawer", "sbVariableSizeDrawerBlende",
        "sbPantsDrawerRack", "sbDrawerInlay", "sbDrawerVariableSectionDivider", "sbDrawerFixedSectionDivider",
        "sbDrawerSubModule", "sbPantsRackExtensible", "sbTieRackServetto", "sbExtensibleTierack", "sbWallHooks",
        "sbShelfPantsRack", "sbTurnablePin", "sbHanger", "sbExtensibleHanger", "sbGlassInset", "sbShoeRackNew",
        "sbSectionBox", "sbSectionBoxHorizontal2", "sbSectionBoxVertical", "sbLift", "sbRod", "sbShoerackNormal",
        "sbFoldoutBed", "sbSeperation2", "sbShelfLight", "sbShelfLedstrip", "sbLedStrip", "sbSeparation"};
    EXPECT_EQ(shown_buttons(frame), buttons);
    // The first entry lists items from two levels: the Halvo Deluxe widths come from a submenu,
    // and miOtherTrurningDoors stands beside it.
    const std::pair<QMenu*, std::set<std::string>> menus[] = {
        {frame.pmBrekkoVariants,
         {"miHalvoDeluxe400", "miHalvoDeluxe500", "miHalvoDeluxe600", "miHalvoDeluxeCustom", "miOtherTrurningDoors"}},
        {frame.pmEndSides, {"mi19mm", "mi22mm", "mi38mm"}},
        {frame.pmRod, {"miAluRod", "miLacqueredRod"}},
        {frame.pmFoldoutBed, {"miFoldoutBedWhite", "miFoldoutBedVanilla", "miFoldoutBedBlack"}},
        {frame.pmShelfLight, {"miShelfLightFront", "miShelfLightMiddle"}},
        {frame.pmDrawerboxVariants, {}},
    };
    for (const auto& [menu, items] : menus) {
        EXPECT_EQ(shown_items(menu), items) << menu->objectName().toStdString();
    }
    // With the mounting and distance radios hidden, the user cannot change either choice, so the
    // rows below can count on the frame's fixed onlaying mounting.
    for (QWidget* hidden : std::initializer_list<QWidget*>{frame.rbShelfInlaying, frame.rbShelfOnlaying,
                                                           frame.rbInlaying, frame.rbOnlaying, frame.rbStdDistance,
                                                           frame.rbOfficeDistance}) {
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    }

    std::vector<product_case> cases = shared_rows();
    // The drawers and the closed pull shelf have the values that the Halvo Deluxe frame gives
    // after its onlaying radio is clicked, for instance 1880 for one drawer. Here they hold from
    // the start.
    const std::vector<product_case> own = {
        {"sbQuarterShelf", "start", true, true, "qrv_quarter_rounded_shelf", nullptr},
        {"sbPullShelfTopClosed", "start", true, true, "qrv_variable_size_pullshelf", pullshelf(1, true, 1880)},
        {"sbPullShelfTopOpenFront119", "start", true, true, "qrv_variable_size_pullshelf", pullshelf(4, true, 1190)},
        {"sbVariableSizeSingleDrawer", "plain", true, true, "qrv_variable_size_drawer", drawer(1880, true)},
        {"sbVariableSizeDoubleDrawer", "plain", true, true, "qrv_variable_size_drawer", drawer(2840, true)},
        {"sbVariableSizeTripleDrawer", "plain", true, true, "qrv_variable_size_drawer", drawer(3800, true)},
        {"sbPantsDrawerRack", "plain", true, true, "qrv_pants_drawer_rack", drawer(6800, true)},
        {"sbGlassInset", "start", true, false, "qrv_glass_inset", nullptr},
        {"sbShelfLedstrip", "start", true, true, "qrv_shelf_led_strip", nullptr},
        {"sbLedStrip", "start", false, true, "qrv_brekko_blende_led_set", nullptr},
    };
    cases.insert(cases.end(), own.begin(), own.end());
    expect_products(frame, cases);
    for (const char* open : {"sbPullShelfTopOpenNoFront", "sbPullShelfTopOpenFront78",
                             "sbPullShelfTopOpenNoFrontDHandle", "sbPullShelfTopOpenFront119"}) {
        // In the Halvo Deluxe frame onlaying disables these four buttons. Here onlaying is the
        // fixed mounting, and they must stay enabled all the same.
        EXPECT_TRUE(frame.button(open)->isEnabled()) << open;
    }
}

// Without the Brekko classes the interior and LED set buttons stay hidden;
// reached anyway, the row says which control it is.
TEST_F(brekko_frame, TheBrekkoClassesControlsStayHiddenUntilTheirClassesAreFiled)
{
    TfrCatBrekko frame("frCatBrekko1");
    EXPECT_TRUE(frame.button("sbInteriorBackwallPrecise")->isHidden());
    EXPECT_TRUE(frame.button("sbLedStrip")->isHidden());
    EXPECT_TRUE(shown_items(frame.pmBrekkoVariants).empty());
    // An ordinary control is checked too, so that a frame that hid everything could not pass.
    EXPECT_FALSE(frame.button("sbShelf")->isHidden());
    try {
        // Goes past the hidden menu and asks for the product directly, as a caller could. The row
        // exists in the table although its class cannot be made.
        frame.place_product(*frame.product("miHalvoDeluxe500"), nullptr);
        ADD_FAILURE() << "an interior without its class was placed";
    } catch (const std::exception& e) {
        // The message has to name the control, so that a log shows which row asked for a class
        // that is not filed.
        EXPECT_NE(std::string(e.what()).find("miHalvoDeluxe500"), std::string::npos) << e.what();
    }
    // The failure must come before anything reaches a tool, so no half-made product is left
    // waiting to be placed.
    EXPECT_EQ(handed_over().second, nullptr);
}

// The interior items: widths, option flags and the size variant by door
// kind, the end type from the side variants, the submenu of Halvo Deluxe
// widths only with blendes at the ends; other turning doors keep the width.
TEST_F(brekko_frame, TheInteriorItemsWriteTheRecordSizeVariantAndEndType)
{
    brekko_classes_filed classes;
    TfrCatBrekko frame("frCatBrekko1");
    // The Brekko record starts with the option flag set, while that of the Halvo Deluxe frame
    // starts with it clear.
    EXPECT_TRUE(frame.module_info().get_option_flag());
    EXPECT_FALSE(frame.module_info().has_backpanel());
    struct item_case
    {
        const char* side;
        const char* item;
        // Follows from the side button and not from the item: 0 for the double panel, 1 for the
        // single panel and 2 for no panel.
        int end_type;
        int width;
        bool option;
        // 1 for the items with Halvo Deluxe doors, the made-to-measure one included, and 0 for
        // other turning doors.
        int size_variant;
        bool submenu_enabled;
    };
    // The rows build on each other. The third keeps the 9860 of the second because other turning
    // doors bring no width of their own, and the last keeps the 11860 of the fourth in the same
    // way. The fourth also shows that the submenu comes back after the row without panels had
    // disabled it.
    const item_case cases[] = {
        {"sbBrekkoSideSinglePanel", "miHalvoDeluxe400", 1, 7860, false, 1, true},
        {"sbBrekkoSideDoublePanel", "miHalvoDeluxe500", 0, 9860, false, 1, true},
        {"sbBrekkoSideNoPanel", "miOtherTrurningDoors", 2, 9860, true, 0, false},
        {"sbBrekkoSideDoublePanel", "miHalvoDeluxe600", 0, 11860, false, 1, true},
        {"sbBrekkoSideSinglePanel", "miHalvoDeluxeCustom", 1, 11860, true, 1, true},
    };
    for (const item_case& c : cases) {
        forget();
        // The side is chosen before the interior button is clicked, because it decides both
        // whether the submenu is enabled when the menu opens and which end type the interior gets.
        frame.button(c.side)->click();
        frame.button("sbShelf")->setChecked(true);
        frame.button("sbInteriorBackwallPrecise")->click();
        EXPECT_FALSE(frame.button("sbShelf")->isChecked()) << c.item;
        // menuAction is the entry in the parent menu that opens the submenu; disabling it closes
        // off the widths without hiding them.
        EXPECT_EQ(frame.miHalvoDeluxe->menuAction()->isEnabled(), c.submenu_enabled) << c.item;
        EXPECT_TRUE(frame.pmBrekkoVariants->isVisible()) << c.item;
        frame.pmBrekkoVariants->hide();
        frame.menu_item(c.item)->trigger();
        // Cast to the class declared above, since its two fields are where the values written by
        // the frame can be read back.
        auto* interior = dynamic_cast<brekko_interior_double*>(precise.object.get());
        ASSERT_NE(interior, nullptr) << c.item;
        EXPECT_EQ(interior->end_type, c.end_type) << c.item;
        EXPECT_EQ(interior->size_variant, c.size_variant) << c.item;
        // The frame's own flag and the value stored in the interior must agree, as one is meant to
        // follow the other.
        EXPECT_EQ(frame.halvo_deluxe_flag(), c.size_variant) << c.item;
        const zel::module_info& info = interior->get_module_info();
        EXPECT_EQ(info.get_width(), c.width) << c.item;
        EXPECT_EQ(info.get_option_flag(), c.option) << c.item;
        EXPECT_TRUE(info.has_backpanel()) << c.item;
        EXPECT_FALSE(info.has_steel_shelves()) << c.item;
        EXPECT_FALSE(info.has_fixed_depth_394()) << c.item;
        EXPECT_EQ(info.get_interior_info_override(), find_interior_info("rundvik")) << c.item;
        const std::string handed = "precise: set_object_to_add " + interior->get_id() + " repeat 0 single_click 0";
        EXPECT_TRUE(logged(handed)) << c.item;
        EXPECT_TRUE(logged("precise: set_measure_mode 2")) << c.item;
    }
    // The side variants leave the hidden mounting radios onlaying.
    EXPECT_TRUE(frame.rbOnlaying->isChecked());
    // Both onlaying radios are read because they are mirrored, and a side button that touched one
    // pair would show here.
    EXPECT_TRUE(frame.rbShelfOnlaying->isChecked());
    // The end sides: the chosen board, the precise tool in mode 3, one click.
    for (const auto& [item, board] : {std::pair<const char*, const char*>{"mi19mm", "board_interiornew19mm"},
                                      {"mi22mm", "board_rundvik"},
                                      {"mi38mm", "board_rundvik38mm"}}) {
        forget();
        frame.button("sbEndSide")->click();
        frame.pmEndSides->hide();
        frame.menu_item(item)->trigger();
        ASSERT_NE(precise.object, nullptr) << item;
        EXPECT_EQ(precise.object->class_id(), "qrv_end_side");
        // The same class comes out for the three items, so the board is the one thing that tells
        // whether the item was taken into account.
        EXPECT_EQ(dynamic_cast<has_board_info*>(precise.object.get())->get_board_info(), find_board_info(board));
        // An end side is placed with one click, whereas the interiors above were handed over with
        // single_click 0.
        EXPECT_TRUE(logged("precise: set_object_to_add " + precise.object->get_id() + " repeat 0 single_click 1"));
        EXPECT_TRUE(logged("precise: set_measure_mode 3")) << item;
    }
}

// The Brekko frame's own colour groups and captions.
TEST_F(brekko_frame, TheColourGroupsAndCaptionsAreItsOwn)
{
    // The only colour filed in this test, so a click on a swatch can arm no other.
    const refcount_ptr<zel::object_color> cleaf = colour_in("COL_CLEAF", "CLEAF_PG1");
    catalogue_translations.clear();
    catalogue_translations.set_language("English");
    TfrCatBrekko frame("frCatBrekko1");
    frame.translate();
    EXPECT_EQ(frame.cabinet_colors.list->count(), 7);
    EXPECT_EQ(frame.drawerbox_colors.list->count(), 5);
    EXPECT_EQ(frame.backwall_colors.list->count(), 9);
    // The third drawer box group is expected to be CLEAF_PG1. If the groups were put in another
    // order, this row would have no panel and the assertion below would stop the test.
    frame.drawerbox_colors.list->setCurrentRow(2);
    frame.lbColorGroupSelect(frame.drawerbox_colors);
    ASSERT_NE(frame.drawerbox_colors.panel, nullptr);
    frame.drawerbox_colors.panel->findChild<QToolButton*>()->click();
    EXPECT_EQ(colour.color.get(), cleaf.get());
    // The captions are read into the table while the repository is empty, so they show keys. The
    // item named miHalvoDeluxe400 still reads 2 x 400mm, because a Brekko interior of this kind
    // takes two doors.
    const std::pair<std::string, std::string> cases[] = {
        {frame.menu_item("miHalvoDeluxe400")->text().toStdString(), "UITAB_DOORWIDTH 2 x 400mm"},
        {frame.menu_item("miHalvoDeluxeCustom")->text().toStdString(), "UITAB_DOORWIDTH ODN_MADE_TO_MEASURE"},
        {frame.menu_item("miOtherTrurningDoors")->text().toStdString(), "UITAB_OTHER_TURNING_DOORS"},
        {frame.miHalvoDeluxe->title().toStdString(), "ODN_TURNING_DOOR_HALVO_DELUXE"},
        {frame.button("sbBrekkoSideNoPanel")->toolTip().toStdString(), "UITAB_NO_BLENDE"},
        {frame.button("sbLedStrip")->toolTip().toStdString(), "ODN_BREKKO_SIDE_LED_SET"},
        {frame.lblInteriorside->text().toStdString(), "UIGEN_SIDE"},
        {frame.menu_item("mi38mm")->text().toStdString(), "38 mm"},
    };
    for (const auto& [shown, wanted] : cases) {
        EXPECT_EQ(shown, wanted);
    }
    catalogue_translations.clear();
}

} // namespace tests_catalogue_frames_interior_line_frames_test
