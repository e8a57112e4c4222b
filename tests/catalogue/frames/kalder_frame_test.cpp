// The Kalder frame: its opening state (record, pages, lists, grips frame),
// the thickness radios that choose the line of the next run, the product
// controls and the tools they hand their parts to, the rod with its hangers,
// the shoe-rack menu, the match-to-doors button and the hidden boxes.
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/frames/kalder_frame.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/plugin/frame_cats.h"
#include "catalogue_texts.h"
#include "rundvik_frame_fixture.h"

#include "catalogue/doors/core/frame.h"
#include "modelbase/space/object_space.h"
#include "platform/ui/qt/tab_control.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tests_catalogue_frames_kalder_frame_test {

using namespace frametest;

// Adds nothing to the base fixture; it only gives these tests a suite name of their own. The
// helpers they share, such as host, come with rundvik_frame and the frametest namespace.
struct kalder_frame : rundvik_frame
{
};

// The catalogue's texts for one test.
struct catalogue_texts
{
    // Fills the one shared translation table and picks its language. Declare it before the frame
    // in a test: the captions are then there when the frame is built, and the table outlives the
    // frame, since locals are destroyed in reverse order.
    explicit catalogue_texts(const char* language)
    {
        read_catalogue_translations(catalogue_translations);
        catalogue_translations.set_language(language);
    }
    // Empties the shared table for the next test. Two of these alive at once would not work,
    // because the first to go clears the texts of the other.
    ~catalogue_texts() { catalogue_translations.clear(); }
};

// The colours, the stale part depth and the texts are all set up before the frame is constructed,
// because everything checked afterwards is the state the constructor leaves. No control is touched
// in between.
TEST_F(kalder_frame, TheFrameOpensOnTheColoursWithThe22mmRecordAndTheShelvesPage)
{
    // Each colour is put in the group that the matching list is expected to show first, and its id
    // comes back in the swatch name: COL_TEST_UNI is looked for as swatch_COL_TEST_UNI. The
    // references are held until the end of the test.
    const refcount_ptr<zel::object_color> white = colour_in("COL_TEST_KALDER_WHITE", "RUNDVIK_INTERIOR_DECOR");
    const refcount_ptr<zel::object_color> uni = colour_in("COL_TEST_UNI", "MELAMINE_UNI");
    const refcount_ptr<zel::object_color> alu = colour_in("COL_TEST_PROFILE", "KALDER_PROFILE_COLORS");
    // A part depth left over from before goes back to the module's depth.
    zel::Kalder_shelf::part_depth = 3000;
    catalogue_texts texts("English");
    TfrCatKalder frame("frCatKalder1");

    // The two levels are independent: the outer tabs open on the colours, while the accessory list
    // on another tab already stands on row 0 with the shelves page behind it.
    EXPECT_EQ(frame.pcCabParts->currentWidget(), frame.tsCabColor);
    EXPECT_EQ(texts_of(*frame.lbAccessories),
              (std::vector<std::string>{"Shelves", "Drawers", "Wardrobe", "Grips"}));
    EXPECT_EQ(frame.lbAccessories->currentRow(), 0);
    EXPECT_EQ(frame.pcAccessories->currentWidget(), frame.tsShelves);
    // The keys must keep the order of the visible texts, as row and page are matched by position.
    // The third row, for instance, reads Wardrobe and has the key UITAB_GARDEROBE.
    EXPECT_EQ(frame.accessory_keys(),
              (std::vector<std::string>{"UITAB_SHELVES", "UITAB_DRAWERS", "UITAB_GARDEROBE", "UITAB_GRIPS"}));
    // The first group of each list, with its swatches.
    const struct
    {
        catalogue_frame::color_row* row;
        int groups;
        const char* first;
        const char* swatch;
    } rows[] = {{&frame.cabinet_colors, 2, "RUNDVIK_INTERIOR_DECOR", "swatch_COL_TEST_KALDER_WHITE"},
                {&frame.drawerbox_colors, 7, "MELAMINE_UNI", "swatch_COL_TEST_UNI"},
                {&frame.profile_colors, 1, "KALDER_PROFILE_COLORS", "swatch_COL_TEST_PROFILE"}};
    // The group name is streamed into the messages so that a failure tells which of the three rows
    // it belongs to. The swatch is searched by object name through all descendants of the host, so
    // its depth in the layout does not matter.
    for (const auto& r : rows) {
        EXPECT_EQ(r.row->list->count(), r.groups) << r.first;
        EXPECT_EQ(r.row->list->currentRow(), 0) << r.first;
        EXPECT_EQ(r.row->groups.front()->get_color_group(), r.first);
        EXPECT_NE(r.row->host->findChild<QWidget*>(r.swatch), nullptr) << r.first;
    }
    // Expected captions are read from the translation table, so a reworded text does not break the
    // check; the key is what is fixed.
    EXPECT_EQ(frame.cabinet_colors.list->item(1)->text().toStdString(), catalogue_translations.get_string("ODN_38_MM"));
    EXPECT_EQ(frame.drawerbox_colors.groups.back()->get_color_group(), "INTERIOR_19MM_DRAWERPAN_COLORS");
    EXPECT_EQ(frame.profile_colors.list->item(0)->text().toStdString(),
              catalogue_translations.get_string("UICG_ALL_COLORS"));
    // In Qt isHidden tells whether a child widget was hidden explicitly. This frame is never
    // shown, so isVisible would be false for both widgets and could not tell them apart.
    EXPECT_TRUE(frame.frGripsAndStrips1->sbGripZubor->isHidden());
    EXPECT_FALSE(frame.frGripsAndStrips1->isHidden());

    // The opening record pairs the option flag with a width of 0, which stands for free widths.
    // The line is compared by the pointer that the lookup of kalder_22 returns.
    const zel::module_info& info = frame.module_info();
    EXPECT_EQ(info.get_interior_info_override(), find_interior_info("kalder_22"));
    EXPECT_TRUE(info.get_option_flag());
    EXPECT_TRUE(info.has_backpanel());
    EXPECT_FALSE(info.has_steel_shelves());
    EXPECT_FALSE(info.has_fixed_depth_394());
    EXPECT_EQ(info.get_width(), 0);
    // part_depth is static and so shared by all shelves and all tests; the 3000 set above must
    // have been replaced while the frame was built.
    EXPECT_EQ(zel::Kalder_shelf::part_depth, zel::Kalder_shelf::standard_part_depth);
    EXPECT_TRUE(frame.rb22mm->isChecked());
    EXPECT_TRUE(frame.rb19mm->isHidden());
    // The form's captions without their accelerator marks; the sheet the form left with its own name
    // for a caption shows the profile colours' title.
    EXPECT_EQ(frame.pcCabParts->tabText(0).toStdString(), "Accessories");
    EXPECT_EQ(frame.pcCabParts->tabText(1).toStdString(), "Colors");
    EXPECT_EQ(frame.pcCabParts->tabText(3).toStdString(), "Profile colours");
    EXPECT_EQ(frame.lblShelfThickness->text().toStdString(), "Shelf Thickness");
}

TEST_F(kalder_frame, TheAccessoryListChoosesItsPagesByPositionAndIgnoresAnIndexOutside)
{
    TfrCatKalder frame("frCatKalder1");
    QWidget* const pages[] = {frame.tsShelves, frame.tsVintra, frame.tsGarderobe, frame.tsGrips};
    // The order starts away from row 0 and changes the row at every step, so a handler that did
    // nothing would fail at once. The index i picks both the row and the expected page.
    for (int i : {2, 1, 3, 0}) {
        frame.lbAccessories->setCurrentRow(i);
        frame.lbAccessoriesSelect();
        EXPECT_EQ(frame.pcAccessories->currentWidget(), pages[i]) << i;
    }
    // Starts from row 2, so that staying put can be told from falling back to the first page. The
    // added item gets row 4, one past the last of the four pages, and the wardrobe page has to
    // remain.
    frame.lbAccessories->setCurrentRow(2);
    frame.lbAccessoriesSelect();
    frame.lbAccessories->addItem("beyond the pages");
    frame.lbAccessories->setCurrentRow(4);
    frame.lbAccessoriesSelect();
    EXPECT_EQ(frame.pcAccessories->currentWidget(), frame.tsGarderobe);
}

// The radio sets the line for later runs and the button then creates one. The line must arrive
// twice, in the run itself and in the run's own module record.
TEST_F(kalder_frame, TheCheckedThicknessChoosesTheLineOfTheNextRun)
{
    TfrCatKalder frame("frCatKalder1");
    const struct
    {
        QRadioButton* radio;
        const char* button;
        const char* policy;
        int connect;
    } cases[] = {
        {frame.rb38mm, "sbFloorWall", "kalder_38", 2},
        {frame.rb22mm, "sbFloorWall", "kalder_22", 2},
        {frame.rb38mm, "sbFloorCeiling", "kalder_38", 1},
        {frame.rb19mm, "sbFloorCeiling", "kalder_19", 1},
    };
    // The first case picks 38 mm because 22 mm is already checked on opening, so the radio has to
    // have an effect. The last column is the connection wanted: 2 for floor to wall, 1 for floor
    // to ceiling.
    for (const auto& c : cases) {
        forget();
        // click() works on a hidden button as long as it is enabled, which lets the last case use
        // the 19 mm radio that the form hides.
        c.radio->click();
        button(frame, c.button)->click();
        const auto [tool, o] = handed_over();
        // The cast gives null both for no object and for one of another class, so the assertion
        // covers the two before the pointer is used.
        auto* run = dynamic_cast<zel::Kalder_interior*>(o);
        ASSERT_NE(run, nullptr) << c.policy;
        EXPECT_EQ(tool, "precise");
        EXPECT_EQ(run->get_interior_info(), find_interior_info(c.policy)) << c.policy;
        EXPECT_EQ(run->get_module_info().get_interior_info_override(), find_interior_info(c.policy)) << c.policy;
        EXPECT_EQ(run->get_preferred_connect(), c.connect) << c.policy;
        // The hidden boxes are never shown: the record keeps free widths.
        EXPECT_TRUE(run->get_module_info().get_option_flag());
        EXPECT_EQ(run->get_module_info().get_width(), 0);
        EXPECT_TRUE(run->get_module_info().has_backpanel());
        EXPECT_TRUE(logged("precise: set_object_to_add " + run->get_id() + " repeat 0 single_click 0")) << c.policy;
        EXPECT_TRUE(logged("host: set_mouse_handler"));
    }
}

TEST_F(kalder_frame, TheProductControlsHandTheirPartsToTheirTools)
{
    TfrCatKalder frame("frCatKalder1");
    // The side belongs to the plain kalder line, without a thickness in the name, even though the
    // 22 mm radio is checked when the frame opens.
    const auto side_line = [](zel::object& o, const std::string& row) {
        EXPECT_EQ(as<zel::Kalder_module_side>(&o)->get_interior_info(), find_interior_info("kalder")) << row;
    };
    const auto front_type = [](zel::object& o, const std::string& row) {
        EXPECT_EQ(as<zel::drawer_box_variable>(&o)->get_front_type(), 1) << row;
    };
    // Columns: control, tool, repeat, single click, class id and an optional extra check. A new
    // row needs its flags in this order, since swapped booleans would still compile.
    const std::vector<product_case> cases = {
        {"sbCabSide", "plain", false, true, "qrv_kalder_module_side", side_line},
        {"sbBackConnector", "start", true, true, "qrv_kalder_backwall_connector", nullptr},
        {"sbTopShelf", "start", false, false, "qrv_kalder_top_shelf", nullptr},
        {"sbCabShelf", "plain", true, true, "qrv_kalder_shelf", nullptr},
        {"sbBottomPlate", "start", true, true, "qrv_kalder_bottom_plate", nullptr},
        {"sbGlassShelf", "start", true, true, "qrv_kalder_glass_shelf", nullptr},
        {"sbGlassShelfTop", "start", true, true, "qrv_glass_shelf_top", nullptr},
        {"sbVariableDrawerBlock", "start", true, true, "qrv_kalder_variable_size_drawerblock", nullptr},
        {"sbDrawerBox", "width", false, false, "qrv_drawer_box_variable", front_type},
        {"sbHanger", "start", true, true, "qrv_clothes_hanger", nullptr},
        {"sbCabRod", "start", true, false, "qrv_kalder_rod", nullptr},
        // The hidden controls' rows.
        {"sbEndSide", "precise", false, true, "qrv_end_side", nullptr},
        {"sbGlassShelfColored", "start", true, true, "qrv_kalder_glass_shelf_colored_dblside", nullptr},
        // Hung under a shelf: the placing helper gives them to the width-and-position tool.
        {"sbWireBasket", "width", true, true, "qrv_kalder_wire_basket", nullptr},
        {"sbPantsRack", "width", true, true, "qrv_kalder_pants_rack", nullptr},
    };
    for (const product_case& c : cases) {
        // Clears what the previous row left, so that the object and the log lines found below come
        // from this click alone.
        forget();
        QToolButton* b = button(frame, c.control);
        ASSERT_NE(b, nullptr) << c.control;
        b->click();
        const auto [tool, o] = handed_over();
        ASSERT_NE(o, nullptr) << c.control;
        EXPECT_EQ(tool, c.tool) << c.control;
        EXPECT_EQ(o->class_id(), c.class_id) << c.control;
        // Builds the exact log line. For sbCabSide it is "plain: set_object_to_add", the part's
        // id, then "repeat 0 single_click 1".
        const std::string handed = tool + ": set_object_to_add " + o->get_id() + " repeat " + (c.repeat ? "1" : "0") +
                                   " single_click " + (c.single_click ? "1" : "0");
        EXPECT_TRUE(logged(handed)) << c.control << " wants " << handed;
        EXPECT_TRUE(logged("host: set_mouse_handler")) << c.control;
        if (c.check) {
            c.check(*o, c.control);
        }
        // The conversion to std::string makes this a comparison of characters and not of pointers.
        // Rows with another tool skip the conflict and child checks.
        if (c.tool == std::string("start")) {
            // Only the drawer block is placed without a conflict search.
            const bool block = c.control == std::string("sbVariableDrawerBlock");
            EXPECT_TRUE(logged(std::string("start: set_conflict_search_flag ") + (block ? "0" : "1"))) << c.control;
            EXPECT_TRUE(logged("start: set_attach_as_child 1")) << c.control;
        }
    }
    // The end side: measuring mode 3, and the pressed buttons stay pressed.
    QToolButton* shelf = button(frame, "sbCabShelf");
    shelf->click();
    // Without a pressed shelf button the later check that it stays pressed would mean nothing, so
    // the test stops here if the click did not check it.
    ASSERT_TRUE(shelf->isChecked());
    forget();
    button(frame, "sbEndSide")->click();
    EXPECT_TRUE(logged("precise: set_measure_mode 3"));
    EXPECT_TRUE(shelf->isChecked());
    // What the form hides stays hidden.
    for (const char* hidden : {"sbEndSide", "sbGlassShelfColored", "sbWireBasket", "sbPantsRack", "sbOtherAccessories"}) {
        EXPECT_TRUE(button(frame, hidden)->isHidden()) << hidden;
    }
    EXPECT_TRUE(frame.cbModuleWidths->isHidden());
    EXPECT_TRUE(frame.cmbPartDepth->isHidden());
}

TEST_F(kalder_frame, ARodArrivesWithOneHangerAndTakesTwoClicks)
{
    TfrCatKalder frame("frCatKalder1");
    button(frame, "sbCabRod")->click();
    auto* rod = dynamic_cast<zel::Kalder_rod*>(handed_over().second);
    ASSERT_NE(rod, nullptr);
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(rod->get_child_objects().size(), 1u);
    EXPECT_NE(dynamic_cast<zel::clothes_hanger*>(rod->get_child_objects().front()), nullptr);
    // Repeat on, one click off: the tool offers the next rod after two clicks.
    EXPECT_TRUE(logged("start: set_object_to_add " + rod->get_id() + " repeat 1 single_click 0"));
}

TEST_F(kalder_frame, TheShoeRackMenuNamesItsSidesAndGivesVariantsOneAndThree)
{
    catalogue_texts texts("German");
    TfrCatKalder frame("frCatKalder1");
    // The captions are read after this call, which stands for the menu being opened.
    frame.pmShoerackPlaceSidePopup();
    const std::string front = catalogue_translations.get_string("GT_FRONT");
    const std::string back = catalogue_translations.get_string("GT_BACK");
    // A fixed German word proves that the table was really loaded; the comparisons below only
    // match the menu against the same table.
    EXPECT_EQ(front, "Vorne");
    EXPECT_EQ(frame.miShoerackFront->text().toStdString(), front);
    // A menu shows the doubled ampersand as one.
    EXPECT_EQ(frame.miShoerackFrontAndBack->text().toStdString(), front + " && " + back);
    const std::pair<QAction*, int> items[] = {{frame.miShoerackFront, 1}, {frame.miShoerackFrontAndBack, 3}};
    for (const auto& [item, variant] : items) {
        forget();
        // trigger() fires the action directly, so the menu need not be open. The variants are 1
        // for the front and 3 for front and back.
        item->trigger();
        const auto [tool, o] = handed_over();
        auto* rack = dynamic_cast<zel::Kalder_shoerack_variable*>(o);
        ASSERT_NE(rack, nullptr) << variant;
        EXPECT_EQ(tool, "start");
        EXPECT_EQ(rack->get_place_side(), variant);
        EXPECT_TRUE(logged("start: set_object_to_add " + rack->get_id() + " repeat 1 single_click 1"));
    }
    // The button itself places nothing: it opens the menu.
    forget();
    button(frame, "sbShoerackKalder")->click();
    EXPECT_EQ(handed_over().second, nullptr);
    // Puts the menu away so that it is not still open when the frame is destroyed.
    frame.pmShoerackPlaceSide->hide();
}

TEST_F(kalder_frame, MatchingToDoorsLeavesThePressedButtonsPressed)
{
    // A design with sliding doors: the match-to-doors tool has doors to match to.
    zel::object_space design(nullptr);
    design.add_object(new zel::doors::frame(nullptr));
    // The host only gets a pointer to this local design. It is set before the frame is built and
    // taken back at the end, before the design goes out of scope.
    host.space = &design;
    TfrCatKalder frame("frCatKalder1");
    QToolButton* glass = button(frame, "sbGlassShelf");
    glass->click();
    ASSERT_TRUE(glass->isChecked());
    // Drops the glass shelf that the first click handed over. The null object expected below then
    // shows that matching sets a mouse handler but adds no part.
    forget();
    frame.sbMatchDoors->click();
    EXPECT_TRUE(glass->isChecked());
    EXPECT_TRUE(logged("host: set_mouse_handler"));
    EXPECT_EQ(handed_over().second, nullptr);
    host.space = nullptr;
}

TEST_F(kalder_frame, TheHiddenBoxesSetTheWidthAndThePartDepthOrGiveThemBack)
{
    TfrCatKalder frame("frCatKalder1");
    // The line's standard widths, in millimetres, then the wish size (chosen).
    std::vector<std::string> widths;
    for (int i = 0; i < frame.cbModuleWidths->count(); ++i) {
        widths.push_back(frame.cbModuleWidths->itemText(i).toStdString());
    }
    // No texts are loaded in this test, so the wish size appears under its bare key. Five widths
    // come before it, which gives it index 5.
    EXPECT_EQ(widths, (std::vector<std::string>{"450", "550", "700", "900", "1200", "UITAB_CABINET_WISHSIZE"}));
    EXPECT_EQ(frame.cbModuleWidths->currentIndex(), 5);
    frame.cbModuleWidths->setCurrentIndex(3);
    frame.cbModuleWidthsChange();
    // The box shows millimetres and the record holds tenths of them: the entry 900 at index 3
    // becomes 9000. Choosing a fixed width also clears the option flag, and the wish size sets it
    // again.
    EXPECT_EQ(frame.module_info().get_width(), 9000);
    EXPECT_FALSE(frame.module_info().get_option_flag());
    frame.cbModuleWidths->setCurrentIndex(5);
    frame.cbModuleWidthsChange();
    EXPECT_TRUE(frame.module_info().get_option_flag());
    // No standard depths: only the wish size, which gives the shelves their module's depth.
    ASSERT_EQ(frame.cmbPartDepth->count(), 1);
    // The new entry goes in front, which moves the wish size to index 1. Qt keeps the chosen item
    // chosen when one is inserted before it, so index 0 has to be selected explicitly.
    frame.cmbPartDepth->insertItem(0, "350");
    frame.cmbPartDepth->setCurrentIndex(0);
    frame.cmbPartDepthChange();
    EXPECT_EQ(zel::Kalder_shelf::part_depth, 3500);
    // Going back to the wish size also leaves the static depth at its standard value and not at
    // 3500 for whatever runs next.
    frame.cmbPartDepth->setCurrentIndex(1);
    frame.cmbPartDepthChange();
    EXPECT_EQ(zel::Kalder_shelf::part_depth, zel::Kalder_shelf::standard_part_depth);
}

TEST_F(kalder_frame, TheCatalogueWindowMakesTheKalderFrame)
{
    TfFrameCats window;
    // The window holds the frame by a more general type, so the cast checks that the right class
    // was made. The object name is the one the other tests pass to the constructor themselves.
    auto* kalder = dynamic_cast<TfrCatKalder*>(window.frCatKalder1.get());
    ASSERT_NE(kalder, nullptr);
    EXPECT_EQ(kalder->objectName().toStdString(), "frCatKalder1");
    EXPECT_TRUE(kalder->isHidden()) << "no page shows it";
}

} // namespace tests_catalogue_frames_kalder_frame_test
