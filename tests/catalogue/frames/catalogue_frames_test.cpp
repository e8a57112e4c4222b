// The catalogue frames: the conventions every frame shares (colour rows, an
// unknown group, the module-width combo, board menus, translate and init_gui),
// the panelling frame's thickness menus and end sides, the interior
// accessories frame, and the accessories dialog's pages, amounts and message.
#include "catalogue/assistants/light_accessories_assistant.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/data/accessories.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/frames/accessories_dialog.h"
#include "catalogue/frames/catalogue_frame.h"
#include "catalogue/frames/interior_accessories_frame.h"
#include "catalogue/frames/paneling_frame.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/part_base/module.h"
#include "frame_fakes.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/TColorPanel.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include "catalogue/editing/roof_tool.h"
#include "catalogue/roofs/roof.h"
#include "catalogue/editing/roof_placer.h"
#include <gtest/gtest.h>

namespace tests_catalogue_frames_catalogue_frames_test {

using namespace frametest;

// The colouring tool: records the colour it is given.
class recording_color_tool : public mouse_default, public object_coloring_tool
{
public:
    mouse_handler* get_mouse_handler() override { return this; }
    void set_color(const refcount_ptr<zel::object_color>& c) override { color = c; }
    void set_visitor(std_color_visitor*) override { ADD_FAILURE() << "the frames give plain colours"; }
    refcount_ptr<zel::object_color> color;
};

// The placing tool records the measure mode too.
class precise_tool : public recording_tool
{
public:
    using recording_tool::recording_tool;
    void set_measure_mode(int mode) override { record("set_measure_mode " + std::to_string(mode)); }
};

class coloring_collection : public fake_frame_collection
{
public:
    object_coloring_tool* get_color_tool() override { return color_tool; }
    object_coloring_tool* color_tool = nullptr;
};

// A frame with two colour rows, a product page list, the module-width combo,
// a board menu and an embedded frame with its own button.
class test_frame : public catalogue_frame
{
public:
    test_frame() : catalogue_frame("frCatTest")
    {
        for (color_row* row : {&main, &second}) {
            row->list = new QListWidget(this);
            row->host = new QWidget(this);
        }
        main.host->setObjectName("pnlColors");
        second.host->setObjectName("pnlDrawerColors");
        main.groups.emplace_back(new ui_cg_def("UI_WHITES", "UICG_WHITES"));
        main.groups.emplace_back(new ui_cg_def("UI_GREYS", "UICG_GREYS"));
        second.groups.emplace_back(new ui_cg_def("UI_MISSING", "UICG_MISSING"));
        fill_color_group_list(main);
        fill_color_group_list(second);
        lbAccessories = new QListWidget(this);
        pcAccessories = new QStackedWidget(this);
        for (int i = 0; i < 2; ++i) {
            pcAccessories->addWidget(new QWidget);
        }
        fill_page_list(lbAccessories, pcAccessories, {"UITAB_SHELVES", "UITAB_DRAWERS", "UITAB_MISC"});
        cbModuleWidths = new QComboBox(this);
        sbShelf = speed_button("sbShelf", 0, 0);
        sbShelf->setChecked(true);
        auto* embedded = new QWidget(this);
        embedded->setObjectName("frGripsAndStrips1");
        mark_component_owner(embedded);
        sbGrip = new QToolButton(embedded);
        sbGrip->setObjectName("sbGrip");
        sbGrip->setCheckable(true);
        sbGrip->setChecked(true);
    }
    void pending(std::function<void(QObject*)> action) { set_pending_board_action(std::move(action)); }
    void choose_board(QObject* sender) { run_pending_board_action(sender); }

    color_row main;
    color_row second;
    QListWidget* lbAccessories;
    QStackedWidget* pcAccessories;
    QComboBox* cbModuleWidths;
    QToolButton* sbShelf;
    QToolButton* sbGrip;
};

struct catalogue_frames : ::testing::Test
{
    catalogue_frames()
    {
        zel::clear_color_repositories();
        white = colour("COL_A003_WIT", "UI_WHITES");
        grey = colour("COL_GREY", "UI_GREYS");
        collection.host = &host;
        collection.precise = &precise;
        collection.color_tool = &color_tool;
    }
    ~catalogue_frames() override { zel::clear_color_repositories(); }

    // A colour in a UI colour group of its own.
    static refcount_ptr<zel::object_color> colour(const std::string& id, const std::string& ui_group)
    {
        return colour_in_ui_group(id, ui_group);
    }

    static void click_first_swatch(TColorPanel* panel)
    {
        ASSERT_FALSE(panel->items().empty());
        panel->button_click(panel->items().front().button);
    }

    refcount_ptr<zel::object_color> white, grey;
    std::vector<std::string> log;
    frame_host host{&log};
    precise_tool precise{&log, "precise"};
    recording_color_tool color_tool;
    coloring_collection collection;
    scoped_frame_collection installed{collection};
};

TEST_F(catalogue_frames, a_frame_follows_the_conventions_of_every_frame)
{
    test_frame frame;
    // Colour rows: the first group shown, an unknown group shows nothing.
    ASSERT_EQ(frame.main.list->count(), 2);
    EXPECT_EQ(frame.main.list->item(0)->text().toStdString(), catalogue_translations.get_string("UICG_WHITES"));
    ASSERT_NE(frame.main.panel, nullptr);
    EXPECT_EQ(frame.main.panel->items().size(), 1u);
    EXPECT_EQ(frame.second.panel, nullptr) << "the UI colour repository has no such group";
    frame.color_click(frame.second);
    EXPECT_FALSE(color_tool.color);

    // A click before any swatch was pressed does nothing; a swatch arms the colouring tool.
    frame.color_click(frame.main);
    EXPECT_FALSE(color_tool.color);
    click_first_swatch(frame.main.panel);
    ASSERT_TRUE(color_tool.color);
    EXPECT_EQ(color_tool.color->get_id(), "COL_A003_WIT");
    EXPECT_EQ(host.dispatch.get_mouse_handler(), &color_tool);

    // Another group replaces the panel.
    QPointer<TColorPanel> old_panel(frame.main.panel);
    frame.main.list->setCurrentRow(1);
    frame.lbColorGroupSelect(frame.main);
    EXPECT_TRUE(old_panel.isNull());
    click_first_swatch(frame.main.panel);
    EXPECT_EQ(color_tool.color->get_id(), "COL_GREY");

    // Product pages: three keys for two pages; the third entry shows nothing new.
    EXPECT_EQ(frame.lbAccessories->count(), 3);
    frame.lbAccessories->setCurrentRow(1);
    catalogue_frame::lbAccessoriesSelect(frame.lbAccessories, frame.pcAccessories);
    EXPECT_EQ(frame.pcAccessories->currentIndex(), 1);
    frame.lbAccessories->setCurrentRow(2);
    catalogue_frame::lbAccessoriesSelect(frame.lbAccessories, frame.pcAccessories);
    EXPECT_EQ(frame.pcAccessories->currentIndex(), 1);

    // Module widths in whole millimetres, the wish size last and chosen.
    zel::module_info info;
    info.set_width(5000);
    catalogue_frame::fill_module_widths(frame.cbModuleWidths, {3500, 4620, 5000, 12000}, info);
    ASSERT_EQ(frame.cbModuleWidths->count(), 5);
    EXPECT_EQ(frame.cbModuleWidths->itemText(0).toStdString(), "350");
    EXPECT_EQ(frame.cbModuleWidths->itemText(1).toStdString(), "462");
    EXPECT_EQ(frame.cbModuleWidths->itemText(3).toStdString(), "1200");
    EXPECT_EQ(frame.cbModuleWidths->currentIndex(), 4);
    EXPECT_TRUE(info.get_option_flag());
    frame.cbModuleWidths->setCurrentIndex(1);
    catalogue_frame::cbModuleWidthsChange(frame.cbModuleWidths, info);
    EXPECT_EQ(info.get_width(), 4620);
    EXPECT_FALSE(info.get_option_flag());
    EXPECT_EQ(host.neutral_calls, 1) << "placing in progress ends first";
    frame.cbModuleWidths->setCurrentIndex(4);
    catalogue_frame::cbModuleWidthsChange(frame.cbModuleWidths, info);
    EXPECT_EQ(info.get_width(), 4620) << "the wish size keeps the width";
    EXPECT_TRUE(info.get_option_flag());

    // Board menus: the button's action runs with the item chosen later.
    QObject* ran_with = nullptr;
    QAction item(nullptr);
    frame.pending([&](QObject* sender) { ran_with = sender; });
    frame.choose_board(&item);
    EXPECT_EQ(ran_with, &item);

    // init_gui releases the frame's buttons, not the embedded frame's.
    frame.init_gui();
    EXPECT_FALSE(frame.sbShelf->isChecked());
    EXPECT_TRUE(frame.sbGrip->isChecked());
}

// A frame with a product table: two buttons, a menu item and a row without
// a control; each maker writes its row's name and the table's fill.
class product_table_frame : public catalogue_frame
{
public:
    explicit product_table_frame(product_press press = {}) : catalogue_frame("frCatProductTable")
    {
        sbShelf = speed_button("sbShelf", 0, 0);
        sbUnbuilt = speed_button("sbUnbuilt", 30, 0);
        menu = new QMenu(this);
        miShelf = menu->addAction("shelf");
        miShelf->setObjectName("miShelf");
        fill(1);
        connect_product_buttons(std::move(press));
    }
    // The table filled again; the fill's number goes into what its makers write.
    void fill(int number)
    {
        const auto make = [this, number](const char* name) {
            return [this, number, name] {
                made.push_back(std::string(name) + "/" + std::to_string(number));
                return static_cast<zel::object*>(new zel::end_side(&catalogue_translations));
            };
        };
        // The precise tool without releasing: the placing tool itself takes the product.
        m_products = {
            {"sbShelf", product_tool::precise, true, false, make("sbShelf"), false},
            {"miShelf", product_tool::precise, false, true, make("miShelf"), false},
            {"sbUnbuilt", product_tool::precise, true, true, nullptr, false},
            {"sbNowhere", product_tool::precise, true, true, make("sbNowhere"), false},
        };
    }
    void drop(const std::string& name)
    {
        std::erase_if(m_products, [&name](const product_control& row) { return name == row.name; });
    }

    QToolButton* sbShelf;
    QToolButton* sbUnbuilt;
    QMenu* menu;
    QAction* miShelf;
    std::vector<std::string> made;
};

TEST_F(catalogue_frames, product_controls_place_their_rows_as_the_table_holds_them_at_the_press)
{
    product_table_frame frame;
    frame.sbShelf->click();
    EXPECT_EQ(frame.made, (std::vector<std::string>{"sbShelf/1"}));
    ASSERT_NE(precise.object, nullptr);
    EXPECT_TRUE(std::find(log.begin(), log.end(),
                          "precise: set_object_to_add " + precise.object->get_id() + " repeat 1 single_click 0") !=
                log.end());
    EXPECT_EQ(host.dispatch.get_mouse_handler(), &precise);

    // A menu item stands for a button.
    log.clear();
    frame.miShelf->trigger();
    EXPECT_EQ(frame.made, (std::vector<std::string>{"sbShelf/1", "miShelf/1"}));
    EXPECT_TRUE(std::find(log.begin(), log.end(),
                          "precise: set_object_to_add " + precise.object->get_id() + " repeat 0 single_click 1") !=
                log.end());

    // A row without a maker: its button hidden and a press hands nothing over.
    EXPECT_TRUE(frame.sbUnbuilt->isHidden());
    EXPECT_FALSE(frame.sbShelf->isHidden());
    log.clear();
    frame.sbUnbuilt->click();
    EXPECT_TRUE(log.empty());

    // The table filled again: the press takes the new row; a row gone does nothing.
    frame.fill(2);
    frame.sbShelf->click();
    EXPECT_EQ(frame.made.back(), "sbShelf/2");
    frame.drop("sbShelf");
    frame.made.clear();
    log.clear();
    frame.sbShelf->click();
    EXPECT_TRUE(frame.made.empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(catalogue_frames, a_frames_own_press_gets_the_row_and_the_button_or_null_for_a_menu_item)
{
    std::vector<std::pair<std::string, QToolButton*>> pressed;
    product_table_frame frame([&pressed](const product_control& row, QToolButton* button) {
        pressed.emplace_back(row.name, button);
    });
    frame.sbShelf->click();
    frame.miShelf->trigger();
    EXPECT_EQ(pressed, (std::vector<std::pair<std::string, QToolButton*>>{{"sbShelf", frame.sbShelf},
                                                                           {"miShelf", nullptr}}));
    EXPECT_TRUE(frame.made.empty()) << "the frame's own press decides what is made";
    EXPECT_EQ(precise.object, nullptr);
}

TEST_F(catalogue_frames, the_panelling_frame_places_an_end_side_in_the_chosen_board)
{
    TfrRundvikPaneling::set_current_board(nullptr);
    TfrRundvikPaneling frame("frRundvikPaneling1");
    TfrRundvikPaneling other("frRundvikPaneling2");
    EXPECT_EQ(TfrRundvikPaneling::current_board(), find_board_info("board_rundvik"));
    EXPECT_FALSE(frame.mi22mmHighGloss->isVisible());
    const QList<QAction*> end_side_items = frame.pmEndSides->actions();
    ASSERT_EQ(end_side_items.size(), 6);
    EXPECT_EQ(frame.pmFittingPanel->actions().size(), 4) << "no 38 mm fitting panel";

    struct item_case
    {
        QAction* TfrRundvikPaneling::*item;
        const char* board;
    };
    const item_case cases[] = {{&TfrRundvikPaneling::mi38mm, "board_rundvik38mm"},
                               {&TfrRundvikPaneling::mi19mm, "board_interiornew19mm"},
                               {&TfrRundvikPaneling::mi18mm, "board_interior18mm"},
                               {&TfrRundvikPaneling::mi22mmHighGloss, "board_highgloss"},
                               {&TfrRundvikPaneling::mi19mmOud, "board_interior19mm"}};
    for (const item_case& c : cases) {
        SCOPED_TRACE(c.board);
        log.clear();
        frame.sbEndSide->click();
        (frame.*c.item)->trigger();
        auto* side = dynamic_cast<zel::end_side*>(precise.object.get());
        ASSERT_NE(side, nullptr);
        EXPECT_EQ(side->get_board_info(), find_board_info(c.board));
        EXPECT_EQ(TfrRundvikPaneling::current_board(), find_board_info(c.board)) << "shared by both frames";
        std::erase_if(log, [](const std::string& line) { return line.find("activate") != std::string::npos; });
        const std::vector<std::string> expected = {
            "precise: set_object_to_add " + side->get_id() + " repeat 0 single_click 1",
            "precise: set_measure_mode 3", "host: set_mouse_handler"};
        EXPECT_EQ(log, expected);
    }

    // A menu left without a choice creates nothing.
    precise.object.reset();
    log.clear();
    other.sbEndSide->click();
    other.pmEndSides->hide();
    EXPECT_EQ(precise.object, nullptr);
    EXPECT_TRUE(log.empty());

    // The old 19 mm items follow the plug-in setting.
    qrv_settings.old_19mm_vardun = true;
    frame.init_gui();
    EXPECT_TRUE(frame.mi19mmOud->isVisible());
    EXPECT_TRUE(frame.miFP19mmOud->isVisible());
    qrv_settings.old_19mm_vardun = false;
    frame.init_gui();
    EXPECT_FALSE(frame.mi19mmOud->isVisible());
    EXPECT_FALSE(frame.sbEndSide->isChecked());

    frame.translate();
    EXPECT_EQ(frame.sbEndSide->toolTip().toStdString(), catalogue_translations.get_string("ODN_END_SIDE"));
    EXPECT_EQ(frame.pcPanelColors->tabText(0).toStdString(),
              catalogue_translations.get_string("UITAB_COLORS") + " (22/38mm)");
    EXPECT_EQ(frame.colors22_38.list->count(), 1);
    EXPECT_EQ(frame.colors18.list->count(), 2);
    TfrRundvikPaneling::set_current_board(nullptr);
}

TEST_F(catalogue_frames, the_panelling_frame_places_floor_and_fitting_panels_in_the_chosen_board)
{
    TfrRundvikPaneling::set_current_board(nullptr);
    TfrRundvikPaneling frame("frRundvikPaneling1");
    for (QToolButton* shown : {frame.sbEndSide, frame.sbInteriorRoof, frame.sbFloorPanel, frame.sbFittingPanelSide,
                               frame.sbFittingPanelTop, frame.sbBlende}) {
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    }

    struct product_case
    {
        QToolButton* TfrRundvikPaneling::*button;
        QAction* TfrRundvikPaneling::*item;
        const char* board;
        const char* class_id;
        int variant; // fitting panels only
        bool single_click;
    };
    const product_case cases[] = {
        {&TfrRundvikPaneling::sbFloorPanel, &TfrRundvikPaneling::mi38mm, "board_rundvik38mm", "qrv_floor_panel", 0, false},
        {&TfrRundvikPaneling::sbFittingPanelSide, &TfrRundvikPaneling::miFP19mm, "board_interiornew19mm",
         "qrv_fitting_panel", 1, true},
        {&TfrRundvikPaneling::sbFittingPanelTop, &TfrRundvikPaneling::miFP18mm, "board_interior18mm",
         "qrv_fitting_panel", 2, true},
    };
    for (const product_case& c : cases) {
        SCOPED_TRACE(std::string(c.class_id) + " " + c.board);
        log.clear();
        (frame.*c.button)->click();
        (frame.*c.item)->trigger();
        ASSERT_NE(precise.object, nullptr);
        EXPECT_EQ(precise.object->class_id(), c.class_id);
        auto* holder = dynamic_cast<has_board_info*>(precise.object.get());
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->get_board_info(), find_board_info(c.board));
        if (auto* fitting = dynamic_cast<zel::fitting_panel*>(precise.object.get())) {
            EXPECT_EQ(fitting->get_variant(), c.variant);
        }
        std::erase_if(log, [](const std::string& line) { return line.find("activate") != std::string::npos; });
        const std::vector<std::string> expected = {"precise: set_object_to_add " + precise.object->get_id() +
                                                       " repeat 0 single_click " + (c.single_click ? "1" : "0"),
                                                   "precise: set_measure_mode 3", "host: set_mouse_handler"};
        EXPECT_EQ(log, expected);
    }
    TfrRundvikPaneling::set_current_board(nullptr);
}

// The blende places at once: no thickness menu, a new blende to the
// standard tool with repeat off and one click, picked by bounding box, the
// tool installed; the frame's other buttons keep their state.
TEST_F(catalogue_frames, the_panelling_frames_blende_button_hands_a_blende_to_the_standard_tool_at_once)
{
    recording_tool standard{&log, "standard"};
    collection.std_add = &standard;
    TfrRundvikPaneling frame("frRundvikPaneling1");
    frame.translate();
    EXPECT_EQ(frame.sbBlende->toolTip().toStdString(), catalogue_translations.get_string("ODN_HANGING_RAIL_BLENDE"));
    frame.sbEndSide->setCheckable(true);
    frame.sbEndSide->setChecked(true);
    log.clear();
    frame.sbBlende->click();
    ASSERT_NE(standard.object, nullptr);
    EXPECT_NE(dynamic_cast<zel::doors::hanging_rail_blende*>(standard.object.get()), nullptr)
        << standard.object->class_id();
    std::erase_if(log, [](const std::string& line) { return line.find("activate") != std::string::npos; });
    const std::vector<std::string> expected = {
        "standard: set_object_to_add " + standard.object->get_id() + " repeat 0 single_click 1",
        // The rails lie on the fronts layer, which the Panelling tab hides.
        "standard: set_layer_filter 0", "host: set_mouse_handler"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(frame.sbEndSide->isChecked()) << "no button released";
    EXPECT_EQ(precise.object, nullptr) << "not the precise tool";
    collection.std_add = nullptr;
}

// The Panelling tab shows the panelling layer and hides the fronts, on which
// a blende is built: the button's blende goes on the panelling layer, so
// that the tab shows it where it is placed.
TEST_F(catalogue_frames, the_panelling_frames_blende_goes_on_the_panelling_layer)
{
    init_layers(&host);
    struct registered_layers
    {
        ~registered_layers() { release_layers(); }
    } taken_back_at_the_end;
    const int fronts = get_layer(layer_fronts);
    const int panelling = get_layer(layer_panelling);
    EXPECT_NE(fronts, panelling);
    EXPECT_EQ(zel::doors::hanging_rail_blende(&catalogue_translations).get_layer_index(), fronts)
        << "a blende made elsewhere is on the fronts layer";
    recording_tool standard{&log, "standard"};
    collection.std_add = &standard;
    TfrRundvikPaneling frame("frRundvikPaneling1");
    frame.sbBlende->click();
    ASSERT_NE(standard.object, nullptr);
    EXPECT_EQ(standard.object->get_layer_index(), panelling);
    collection.std_add = nullptr;
}

TEST_F(catalogue_frames, the_panelling_frames_roof_button_arms_the_roof_tool_with_the_chosen_board)
{
    TfrRundvikPaneling::set_current_board(nullptr);
    TfrRundvikPaneling frame("frRundvikPaneling1");
    zel::object_space space(nullptr);
    host.space = &space;
    // An extended roof armed before: the interior roof button arms the plain one.
    collection_roof_tool().set_placer_variant(true);
    frame.sbInteriorRoof->click();
    frame.mi19mm->trigger();
    mouse_add_interior_roof& tool = collection_roof_tool();
    EXPECT_TRUE(tool.is_active()) << "installed through the host";
    EXPECT_FALSE(tool.get_placer_variant());
    auto* placer = dynamic_cast<zel::interior_roof_placer*>(tool.get_placer());
    ASSERT_NE(placer, nullptr);
    EXPECT_FALSE(placer->is_extended());
    EXPECT_EQ(placer->get_board_info(), find_board_info("board_interiornew19mm"));
    EXPECT_EQ(placer->get_roof()->get_board_info(), find_board_info("board_interiornew19mm"));
    host.set_mouse_handler(nullptr);
    host.space = nullptr;
    release_collection_roof_tool();
    TfrRundvikPaneling::set_current_board(nullptr);
}

TEST_F(catalogue_frames, the_interior_accessories_button_is_hinted_after_translate)
{
    TfrCatInteriorAccessories frame("frCatInteriorAccessories1");
    EXPECT_TRUE(frame.sbAccessories->toolTip().isEmpty());
    frame.translate();
    EXPECT_EQ(frame.sbAccessories->toolTip().toStdString(), catalogue_translations["UITAB_ACCESSORIES"]);
}

// Three categories: one sub-category; two with an obsolete accessory (amount
// 0 and 3); a third whose second sub-category holds the focus accessory.
struct accessory_catalogue
{
    accessory_catalogue()
    {
        auto category = [this](const char* id) {
            categories.emplace_back(new zel::accessory_category(id, id, nullptr));
            return categories.back();
        };
        auto sub = [](const refcount_ptr<zel::accessory_category>& c, const char* id) {
            c->get_sub_categories().emplace_back(new zel::accessory_sub_category(id, id, nullptr));
            return c->get_sub_categories().back();
        };
        auto item = [this](const refcount_ptr<zel::accessory_sub_category>& s, const char* id, bool obsolete,
                           int amount) {
            refcount_ptr<zel::accessory> a(new zel::accessory(id, "A", "Q", nullptr, obsolete));
            a->set_amount(amount);
            s->get_accessories().push_back(a);
            by_id[id] = a;
        };
        auto hooks = sub(category("ACC_CAT_HOOKS"), "ACC_SUBCAT_HOOKS");
        item(hooks, "ACC_CEILING_HOOKS", false, 0);
        auto doors = category("ACC_CAT_DOORS");
        auto old = sub(doors, "ACC_SUBCAT_OLD");
        item(old, "ACC_OLD_ZERO", true, 0);
        item(old, "ACC_OLD_THREE", true, 3);
        item(sub(doors, "ACC_SUBCAT_FITTINGS"), "ACC_DOOR_STOP", false, 1);
        auto lights = category("ACC_CAT_LIGHTS");
        item(sub(lights, "ACC_SUBCAT_SPOTS"), "ACC_SPOTLIGHT_2", false, 0);
        auto switches = sub(lights, "ACC_SUBCAT_SWITCHES");
        for (int i = 0; i < 30; ++i) {
            item(switches, i == 25 ? "ACC_SHELF_LIGHT_SWITCH_1_CHANNEL" : ("ACC_FILL_" + std::to_string(i)).c_str(),
                 false, 0);
        }
    }
    std::vector<refcount_ptr<zel::accessory_category>> categories;
    std::map<std::string, refcount_ptr<zel::accessory>> by_id;
};

// Counts the accessories channel's messages.
class channel_listener : public box_part
{
public:
    void on_message(const refcount_ptr<zel::object_message>& message, const std::string& channel) override
    {
        if (channel == zel::accessories_channel && message->get_msg_id() == accessories_changed_message) {
            ++heard;
        }
    }
    int heard = 0;
};

TEST_F(catalogue_frames, the_accessories_dialog_shows_sets_and_tells_the_amounts)
{
    accessory_catalogue acc;
    zel::object_space space(nullptr);
    auto* listener = new channel_listener;
    space.add_object(listener);
    space.get_messenger()->register_object(listener, zel::accessories_channel);

    TfAccessories dialog(nullptr, acc.categories, &space);
    dialog.set_focus_code("ACC_SHELF_LIGHT_SWITCH_1_CHANNEL");
    dialog.show();
    ASSERT_EQ(dialog.pcAccessories->count(), 3);
    // A single sub-category: its rows sit on the page itself.
    EXPECT_EQ(dialog.pcAccessories->widget(0)->findChild<QTabWidget*>(), nullptr);
    // The focus: third page, second sub-page, its spin box focused.
    EXPECT_EQ(dialog.pcAccessories->currentIndex(), 2);
    auto* sub_pages = dialog.pcAccessories->widget(2)->findChild<QTabWidget*>();
    ASSERT_NE(sub_pages, nullptr);
    EXPECT_EQ(sub_pages->currentIndex(), 1);
    QSpinBox* focus = dialog.spin_edits().at(acc.by_id["ACC_SHELF_LIGHT_SWITCH_1_CHANNEL"].get());
    EXPECT_EQ(dialog.get_focus_edit(), focus);
    EXPECT_TRUE(focus->hasFocus() || !dialog.isActiveWindow()) << "focused when the dialog has the keyboard";
    // Obsolete: no row at amount 0, a greyed row at 3.
    EXPECT_EQ(dialog.spin_edits().count(acc.by_id["ACC_OLD_ZERO"].get()), 0u);
    QSpinBox* three = dialog.spin_edits().at(acc.by_id["ACC_OLD_THREE"].get());
    EXPECT_EQ(three->value(), 3);
    bool greyed = false;
    for (QLabel* label : three->parentWidget()->findChildren<QLabel*>()) {
        if (label->text().toStdString().find("(GT_OBSOLETE)") != std::string::npos) {
            greyed = !label->isEnabled();
        }
    }
    EXPECT_TRUE(greyed);
    EXPECT_EQ(three->minimum(), 0) << "no negative amounts";

    // OK without a change: no message.
    dialog.sbOKClick();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(listener->heard, 0);

    // A changed amount is stored and told once; Cancel changes nothing.
    TfAccessories second(nullptr, acc.categories, &space);
    second.show();
    EXPECT_EQ(second.pcAccessories->currentIndex(), 0) << "no focus code: nothing activated";
    EXPECT_EQ(second.get_focus_edit(), nullptr);
    second.spin_edits().at(acc.by_id["ACC_OLD_THREE"].get())->setValue(0);
    second.spin_edits().at(acc.by_id["ACC_CEILING_HOOKS"].get())->setValue(4);
    second.sbOKClick();
    EXPECT_EQ(acc.by_id["ACC_CEILING_HOOKS"]->get_amount(), 4);
    EXPECT_EQ(acc.by_id["ACC_OLD_THREE"]->get_amount(), 0);
    EXPECT_EQ(listener->heard, 1);

    TfAccessories third(nullptr, acc.categories, &space);
    third.show();
    EXPECT_EQ(third.spin_edits().count(acc.by_id["ACC_OLD_THREE"].get()), 0u) << "obsolete and 0: gone";
    third.spin_edits().at(acc.by_id["ACC_CEILING_HOOKS"].get())->setValue(9);
    third.sbCancelClick();
    EXPECT_EQ(third.result(), 2);
    EXPECT_EQ(acc.by_id["ACC_CEILING_HOOKS"]->get_amount(), 4);
    EXPECT_EQ(listener->heard, 1);
}

} // namespace tests_catalogue_frames_catalogue_frames_test
