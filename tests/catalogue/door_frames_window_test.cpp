// The door lines' catalogue frames in the started catalogue: their colour
// lists and what a colour click arms, the door types and end sides they give
// the start panel, the product buttons and the tools they install, and the
// measuring of the Dornik frame.
#include "catalogue/boards/board_info.h"
#include "catalogue/doors/assembly/add_object_mousehandler.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/styles/caravo/caravo_style.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/styles/selvi/selvi_style.h"
#include "catalogue/doors/styles/arlen/arlen_style.h"
#include "catalogue/doors/styles/ostrel/ostrel_styles.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/assembly/doors_mouse_tools.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/frames/accessories_dialog.h"
#include "catalogue/doors/styles/rundvik/rundvik_styles.h"
#include "catalogue/doors/hardware/side_objects.h"
#include "catalogue/frames/edit_custom_color_form.h"
#include "catalogue/part_base/refusal_beep.h"
#include "catalogue/doors/core/door_color_visitors.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/styles/dornik/dornik_style.h"
#include "catalogue/doors/styles/quellin/quellin_styles.h"
#include "catalogue/doors/styles/tarvel/tarvel_hanging_styles.h"
#include "catalogue/doors/styles/lumo/lumo_styles.h"
#include "catalogue/doors/styles/lumoplus/lumoplus_styles.h"
#include "catalogue/doors/styles/tarvel/tarvel_styles.h"
#include "catalogue/doors/styles/teskel/teskel_door.h"
#include "catalogue/doors/core/profile_color_visitor.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/editing/caravo_extra_filling_tool.h"
#include "catalogue/editing/door_part_tools.h"
#include "catalogue/editing/interior_mouse.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/editing/interior_placing_tools.h"
#include "catalogue/frames/catalogue_tools.h"
#include "catalogue/frames/door_catalogue_frame.h"
#include "catalogue/frames/doors_start_panel.h"
#include "catalogue/frames/ostrel_doors_frame.h"
#include "catalogue/plugin/frame_cats.h"
#include "door_line_type.h"
#include "hosted_catalogue.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/ui/TColorPanel.h"
#include "widget_application.h"
#include "support/dynamic_type.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QPushButton>
#include <QToolButton>

#include <typeindex>
#include <typeinfo>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qrvtest::catalogue_door_frames_window_test {

using kind = door_line_frame_data::list_kind;

struct door_frames : hosted_catalogue
{
    static void SetUpTestSuite() { ensure_widget_application(); }
    void TearDown() override
    {
        zel::doors::set_system_measuring_starter(nullptr);
        // The builder outlives the test's door types.
        zel::doors::get_system_builder()->set_factory(nullptr);
        set_profile_color_visitor_maker(nullptr);
        hosted_catalogue::TearDown();
    }

    static door_catalogue_frame* frame(window_frame<catalogue_frame> TfFrameCats::*member)
    {
        return fFrameCats ? dynamic_cast<door_catalogue_frame*>((fFrameCats->*member).get()) : nullptr;
    }
    static std::vector<std::string> texts(const QListWidget& list)
    {
        std::vector<std::string> all;
        for (int i = 0; i < list.count(); ++i) {
            all.push_back(list.item(i)->text().toStdString());
        }
        return all;
    }
    static QString tab_text(door_catalogue_frame& f, const char* page)
    {
        for (int i = 0; i < f.pcSubTabs->count(); ++i) {
            if (f.pcSubTabs->widget(i)->objectName() == page) {
                return f.pcSubTabs->tabText(i);
            }
        }
        return "no page " + QString(page);
    }
    static int list_size(door_catalogue_frame& f, kind k)
    {
        catalogue_frame::color_row* row = f.list(k);
        return row ? row->list->count() : -1;
    }
    // The first swatch of the list's panel clicked.
    static void click_first_colour(catalogue_frame::color_row& row)
    {
        ASSERT_NE(row.panel, nullptr);
        ASSERT_FALSE(row.panel->items().empty());
        row.panel->button_click(row.panel->items().front().button);
    }
};

TEST_F(door_frames, each_line_frame_holds_its_colour_lists_and_shows_the_first_group)
{
    start_hosted();
    ASSERT_NE(fFrameCats, nullptr);
    const struct
    {
        const char* name;
        window_frame<catalogue_frame> TfFrameCats::*member;
        int panel, country, profile, grip;
        const char* first_key;
        // Null for the frames that no subcollection translates.
        const char* first_caption;
    } cases[] = {
        {"Tarvel frameless", &TfFrameCats::frTarvelFramelessDoors1, 10, -1, 1, 1, "UICG_MELAMINE_UNI_MIDPANEL",
         "Plain melamine (middle panel)"},
        {"Arlen", &TfFrameCats::frArlenDoors1, 10, -1, 1, -1, "UICG_MELAMINE_UNI_MIDPANEL",
         "Plain melamine (middle panel)"},
        {"Ostrel", &TfFrameCats::frOstrelDoors1, 18, -1, 1, -1, "UICG_MELAMINE_UNI", "Plain melamine"},
        {"Lumo", &TfFrameCats::frLumoDoors1, 16, -1, 1, -1, "UICG_MELAMINE_UNI", nullptr},
        {"Teskel", &TfFrameCats::frTeskelDoors1, 2, 8, 1, 3, "UICG_MELAMINE_UNI", nullptr},
        {"Lumoplus", &TfFrameCats::frLumoplusDoors1, 18, -1, 1, -1, "UICG_MELAMINE_UNI", "Plain melamine"},
        {"Selvi", &TfFrameCats::frSelviDoors1, 13, -1, 1, 3, "UICG_MELAMINE_UNI", "Plain melamine"},
        {"Caravo", &TfFrameCats::frCaravoDoors1, 16, -1, 1, -1, "UICG_MELAMINE_UNI", nullptr},
        {"Dornik", &TfFrameCats::frDornikDoors1, 15, -1, -1, -1, "UICG_MELAMINE_UNI", "Plain melamine"},
        {"Quellin", &TfFrameCats::frQuellinDoors1, 16, -1, 1, -1, "UICG_MELAMINE_UNI", nullptr},
    };
    catalogue_translations.set_language("English");
    sub("SUBCOL_2_DOORS").relabel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        door_catalogue_frame* f = frame(c.member);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(list_size(*f, kind::door), c.panel);
        EXPECT_EQ(list_size(*f, kind::country), c.country);
        EXPECT_EQ(list_size(*f, kind::profile), c.profile);
        EXPECT_EQ(list_size(*f, kind::grip), c.grip);
        catalogue_frame::color_row& panel = *f->list(kind::door);
        EXPECT_EQ(panel.groups[0]->get_caption_key(), c.first_key);
        if (c.first_caption) {
            EXPECT_EQ(panel.list->item(0)->text().toStdString(), c.first_caption);
        }
        EXPECT_EQ(panel.list->currentRow(), 0);
        ASSERT_NE(panel.panel, nullptr) << "the first group's colours are shown";
        EXPECT_FALSE(panel.panel->items().empty());
        EXPECT_EQ(f->pcSubTabs->currentWidget(), f->tsAccessories);
    }
}

TEST_F(door_frames, translate_puts_every_list_back_on_its_first_entry_and_untranslated_frames_keep_the_form)
{
    start_hosted();
    catalogue_translations.set_language("English");
    door_catalogue_frame* ostrel = frame(&TfFrameCats::frOstrelDoors1);
    ASSERT_NE(ostrel, nullptr);
    catalogue_frame::color_row& panel = *ostrel->list(kind::door);
    panel.list->setCurrentRow(5);
    ASSERT_NE(panel.panel, nullptr);
    const QPointer<TColorPanel> mirrors = panel.panel;
    ostrel->translate();
    EXPECT_EQ(panel.list->currentRow(), 0);
    EXPECT_TRUE(mirrors.isNull()) << "a new panel for the first group";
    ASSERT_NE(panel.panel, nullptr);
    EXPECT_EQ(tab_text(*ostrel, "tsPanelColors").toStdString(), "Colours");
    EXPECT_EQ(tab_text(*ostrel, "tsAccessories").toStdString(), "Options");
    EXPECT_EQ(ostrel->control("sbStdDustBrush")->toolTip().toStdString(), "Dust brush");
    EXPECT_EQ(ostrel->frDoors1->sbEndSide->toolTip().toStdString(), "End side");

    for (window_frame<catalogue_frame> TfFrameCats::*member :
         {&TfFrameCats::frCaravoDoors1, &TfFrameCats::frTeskelDoors1, &TfFrameCats::frQuellinDoors1}) {
        door_catalogue_frame* f = frame(member);
        ASSERT_NE(f, nullptr);
        f->translate();
        EXPECT_EQ(tab_text(*f, "tsAccessories").toStdString(), "_Accessories") << f->objectName().toStdString();
        EXPECT_EQ(f->menu_item("miColdLight")->text().toStdString(), "_Cold light");
    }
}

TEST_F(door_frames, a_colour_group_the_catalogue_lacks_shows_no_panel_and_leaves_the_frame_usable)
{
    provide_data({"DELETE FROM \"UIColGrpGroups\" WHERE \"UIColorGroupID\" = 'SIBU_ALL';",
                  "DELETE FROM \"UIColorGroups\" WHERE \"UIColorGroupID\" = 'SIBU_ALL';"});
    create_collection(&program, where);
    get_collection()->init();
    door_catalogue_frame* ostrel = frame(&TfFrameCats::frOstrelDoors1);
    ASSERT_NE(ostrel, nullptr);
    catalogue_frame::color_row& panel = *ostrel->list(kind::door);
    ASSERT_EQ(panel.groups[4]->get_color_group(), "SIBU_ALL");
    panel.list->setCurrentRow(4);
    EXPECT_EQ(panel.panel, nullptr);
    ostrel->color_click(panel);
    EXPECT_EQ(program.handler, nullptr) << "no colour to apply";
    panel.list->setCurrentRow(5);
    ASSERT_NE(panel.panel, nullptr);
    EXPECT_TRUE(ostrel->frDoors1->sbDoorMeasure->isEnabled()) << "the Ostrel doors still measure";
}

TEST_F(door_frames, panel_and_country_colours_arm_the_door_visitor_grip_colours_the_plain_colour)
{
    start_hosted();
    mouse_std_color& colouring = catalogue_colouring_tool();
    const struct
    {
        window_frame<catalogue_frame> TfFrameCats::*member;
        kind list;
        bool door_visitor;
    } cases[] = {
        {&TfFrameCats::frOstrelDoors1, kind::door, true},
        {&TfFrameCats::frTeskelDoors1, kind::country, true},
        {&TfFrameCats::frSelviDoors1, kind::grip, false},
    };
    for (const auto& c : cases) {
        door_catalogue_frame* f = frame(c.member);
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->objectName().toStdString());
        program.set_mouse_handler(nullptr);
        catalogue_frame::color_row& row = *f->list(c.list);
        click_first_colour(row);
        EXPECT_EQ(program.handler, &colouring);
        ASSERT_NE(colouring.get_visitor(), nullptr);
        EXPECT_EQ(dynamic_cast<door_color_visitor*>(colouring.get_visitor()) != nullptr, c.door_visitor);
        EXPECT_EQ(colouring.get_color(), row.panel->SelectedColor);
    }
}

TEST_F(door_frames, the_profile_list_is_offered_only_with_a_profile_colour_visitor)
{
    start_hosted();
    door_catalogue_frame* ostrel = frame(&TfFrameCats::frOstrelDoors1);
    ASSERT_NE(ostrel, nullptr);
    const int page = ostrel->pcSubTabs->indexOf(ostrel->findChild<QWidget*>("tsProfileColors"));
    ASSERT_GE(page, 0);
    // The started plug-in registers the profile colour visitor: a profile
    // colour arms the colour tool with one.
    EXPECT_TRUE(ostrel->pcSubTabs->isTabVisible(page));
    catalogue_frame::color_row& profiles = *ostrel->list(kind::profile);
    click_first_colour(profiles);
    ASSERT_EQ(program.handler, &catalogue_colouring_tool());
    EXPECT_NE(dynamic_cast<zel::doors::profile_color_visitor*>(catalogue_colouring_tool().get_visitor()), nullptr);
    program.set_mouse_handler(nullptr);

    // Without one the page is hidden once the frame is set up again.
    set_profile_color_visitor_maker(nullptr);
    ostrel->init_gui();
    EXPECT_FALSE(ostrel->pcSubTabs->isTabVisible(page));

    // Another registered maker is the one asked, with the colour chosen.
    std::vector<refcount_ptr<zel::object_color>> asked;
    set_profile_color_visitor_maker([&](const refcount_ptr<zel::object_color>& color) {
        asked.push_back(color);
        return new std_color_visitor(color);
    });
    ostrel->init_gui();
    EXPECT_TRUE(ostrel->pcSubTabs->isTabVisible(page));
    click_first_colour(profiles);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], profiles.panel->SelectedColor);
    EXPECT_EQ(program.handler, &catalogue_colouring_tool());
}

TEST_F(door_frames, several_end_side_boards_open_the_menu_one_places_at_once)
{
    start_hosted();
    door_catalogue_frame* ostrel = frame(&TfFrameCats::frOstrelDoors1);
    ASSERT_NE(ostrel, nullptr);
    TfrDoors& panel = *ostrel->frDoors1;
    std::vector<std::string> captions;
    for (QAction* item : panel.pmEndSides->actions()) {
        captions.push_back(item->text().toStdString());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"18 mm", "19 mm", "22 mm", "38 mm"}));

    mouse_add_precise_interior& precise = collection_precise_interior_tool();
    panel.sbEndSide->click();
    EXPECT_EQ(program.handler, nullptr) << "the menu chooses the board first";
    panel.pmEndSides->close();
    panel.EndSideClick(panel.pmEndSides->actions()[1]);
    ASSERT_EQ(program.handler, &precise);
    auto* side = dynamic_cast<zel::end_side*>(precise.get_prototype());
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->get_board_info(), find_board_info("board_interiornew19mm"));
    EXPECT_EQ(precise.get_measure_mode(), 3);

    program.set_mouse_handler(nullptr);
    panel.set_end_side_board(find_board_info("board_rundvik38mm"));
    ASSERT_EQ(panel.pmEndSides->actions().size(), 1);
    panel.sbEndSide->click();
    ASSERT_EQ(program.handler, &precise) << "one board: placing at once";
    side = dynamic_cast<zel::end_side*>(precise.get_prototype());
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->get_board_info(), find_board_info("board_rundvik38mm"));
}

TEST_F(door_frames, the_dust_brush_follows_the_cursor_picked_exactly_and_releases_the_other_buttons)
{
    start_hosted();
    for (window_frame<catalogue_frame> TfFrameCats::*member : {&TfFrameCats::frOstrelDoors1, &TfFrameCats::frTarvelFramelessDoors1,
                                                  &TfFrameCats::frCaravoDoors1, &TfFrameCats::frDornikDoors1}) {
        door_catalogue_frame* f = frame(member);
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->objectName().toStdString());
        QToolButton* brush = f->control("sbStdDustBrush");
        QToolButton* damper = f->control("sbSoftClose");
        ASSERT_TRUE(brush && damper);
        ASSERT_FALSE(brush->isHidden());
        damper->setChecked(true);
        // The main view installs a tool once: the one installed is taken out first.
        program.set_mouse_handler(nullptr);
        brush->click();
        mouse_std_add& placing = collection_std_add_tool();
        EXPECT_EQ(program.handler, &placing);
        EXPECT_NE(dynamic_cast<zel::doors::std_dust_brush*>(placing.get_prototype()), nullptr);
        EXPECT_TRUE(placing.get_repeat());
        EXPECT_FALSE(placing.get_bbox_picking());
        EXPECT_TRUE(brush->isChecked());
        EXPECT_FALSE(damper->isChecked());
        placing.set_bbox_picking(true);
    }
}

TEST_F(door_frames, buttons_of_parts_not_built_stay_hidden)
{
    start_hosted();
    const struct
    {
        window_frame<catalogue_frame> TfFrameCats::*member;
        std::vector<std::string> shown, hidden;
    } cases[] = {
        {&TfFrameCats::frOstrelDoors1, {"sbSegment", "sbStdDustBrush", "sbSoftClose", "sbLock"},
         {"sbDecor", "sbBlende", "sbLighting"}},
        {&TfFrameCats::frArlenDoors1, {"sbSoftClose"}, {"sbSegment", "sbStdDustBrush", "sbDecor"}},
        {&TfFrameCats::frTarvelFramelessDoors1, {"sbStdDustBrush", "sbSoftClose", "sbGrip", "sbCloser"}, {}},
        {&TfFrameCats::frCaravoDoors1,
         {"sbSegmentHTopFront", "sbSegmentHBottomFront", "sbSegmentVLeftFront", "sbSegmentVRightFront",
          "sbSegmentVGripLeftFront", "sbSegmentVGripRightFront", "sbAdditionalFilling", "sbAngledGrip"},
         {"sbDecor", "sbBlende", "sbLighting"}},
        {&TfFrameCats::frTeskelDoors1, {"sbStdDustBrush", "sbGrip", "sbTeskelStyleNone", "sbTeskelStyleE"}, {"sbSegment"}},
        {&TfFrameCats::frLumoplusDoors1, {"sbStdDustBrush", "sbSoftClose", "sbGrip"}, {}},
        {&TfFrameCats::frLumoDoors1, {"sbSegment", "sbStdDustBrush", "sbGrip"}, {"sbDecor", "sbLighting"}},
    };
    for (const auto& c : cases) {
        door_catalogue_frame* f = frame(c.member);
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->objectName().toStdString());
        for (const std::string& name : c.shown) {
            ASSERT_NE(f->control(name), nullptr) << name;
            EXPECT_FALSE(f->control(name)->isHidden()) << name;
        }
        for (const std::string& name : c.hidden) {
            ASSERT_NE(f->control(name), nullptr) << name;
            EXPECT_TRUE(f->control(name)->isHidden()) << name;
        }
    }
    EXPECT_FALSE(frame(&TfFrameCats::frOstrelDoors1)->frDoors1->pnlMatch->isHidden()) << "the match-to-doors tool is built";
}

// The grip button of the Lumo and Lumoplus frames: a version 3 Lumo grip in
// the catalogue's default profile colour, which its group takes, follows the
// cursor on the standard placing tool, placed repeatedly and picked by the
// bounding box, and the frame's other buttons are released.
TEST_F(door_frames, the_lumo_grip_button_places_a_version_3_grip_in_the_default_profile_colour_repeatedly)
{
    start_hosted();
    const refcount_ptr<zel::object_color> profile_colour = zel::get_default_color("DEFAULT_PROFILE_COLOR");
    ASSERT_TRUE(profile_colour);
    for (window_frame<catalogue_frame> TfFrameCats::*member : {&TfFrameCats::frLumoDoors1, &TfFrameCats::frLumoplusDoors1}) {
        door_catalogue_frame* f = frame(member);
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->objectName().toStdString());
        QToolButton* grip = f->control("sbGrip");
        QToolButton* brush = f->control("sbStdDustBrush");
        ASSERT_TRUE(grip && brush);
        brush->setChecked(true);
        program.set_mouse_handler(nullptr);
        grip->click();
        mouse_std_add& placing = collection_std_add_tool();
        EXPECT_EQ(program.handler, &placing);
        auto* prototype = dynamic_cast<zel::doors::lumo_grip_v3*>(placing.get_prototype());
        ASSERT_NE(prototype, nullptr);
        EXPECT_EQ(prototype->get_color(), profile_colour);
        refcount_ptr<zel::object_color> start = prototype->get_color();
        EXPECT_TRUE(prototype->adapt_color(start)) << "the grip's group takes its start colour";
        EXPECT_TRUE(placing.get_repeat());
        EXPECT_TRUE(placing.get_bbox_picking());
        EXPECT_FALSE(brush->isChecked()) << "the other buttons are released";
        program.set_mouse_handler(nullptr);
    }
}

// The Teskel front-style buttons: each puts its style on the one front-style
// tool and installs it; the style stays until the next button.
TEST_F(door_frames, each_teskel_style_button_installs_the_style_tool_with_its_style)
{
    start_hosted();
    door_catalogue_frame* f = frame(&TfFrameCats::frTeskelDoors1);
    ASSERT_NE(f, nullptr);
    const struct
    {
        const char* button;
        int style;
    } rows[] = {{"sbTeskelStyleNone", 0}, {"sbTeskelStyleC", 3}, {"sbTeskelStyleA", 1},
                {"sbTeskelStyleB", 2},    {"sbTeskelStyleD", 4}, {"sbTeskelStyleE", 5}};
    zel::doors::teskel_b::mouse_change_teskel_door_style& tool = zel::doors::teskel_door_style_tool();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button);
        QToolButton* button = f->control(r.button);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isHidden());
        program.set_mouse_handler(nullptr);
        button->click();
        EXPECT_EQ(program.handler, &tool);
        EXPECT_EQ(tool.get_style(), r.style);
    }
    program.set_mouse_handler(nullptr);
}

// The closing-post buttons of the Tarvel frameless and Quellin frames, under
// their wall-attachment label: each hands its line's post to the standard
// placing tool to be placed once, and releases no button.
TEST_F(door_frames, the_closing_post_button_places_its_lines_post_once)
{
    start_hosted();
    const struct
    {
        window_frame<catalogue_frame> TfFrameCats::*member;
        const char* post;
    } rows[] = {
        {&TfFrameCats::frTarvelFramelessDoors1, "qrv_tarvel_closing_post"},
        {&TfFrameCats::frQuellinDoors1, "qrv_quellin_closing_post"},
    };
    for (const auto& r : rows) {
        door_catalogue_frame* f = frame(r.member);
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->objectName().toStdString());
        QToolButton* closer = f->control("sbCloser");
        QToolButton* damper = f->control("sbSoftClose");
        ASSERT_TRUE(closer && damper);
        EXPECT_FALSE(closer->isHidden());
        EXPECT_FALSE(f->lWallAttachments->isHidden());
        EXPECT_EQ(closer->parentWidget(), f) << "beside the page control, not on it";
        damper->setChecked(true);
        program.set_mouse_handler(nullptr);
        closer->click();
        mouse_std_add& placing = collection_std_add_tool();
        EXPECT_EQ(program.handler, &placing);
        ASSERT_NE(placing.get_prototype(), nullptr);
        EXPECT_EQ(placing.get_prototype()->class_id(), r.post);
        EXPECT_FALSE(placing.get_repeat()) << "placed once";
        EXPECT_TRUE(damper->isChecked()) << "no button released";
    }
    // The Ostrel form shows no closing post: its closer handler is bound to no
    // control (a hidden one that starts the wall-attachment tool), and no
    // wall-attachment label stands over it.
    door_catalogue_frame* ostrel = frame(&TfFrameCats::frOstrelDoors1);
    ASSERT_NE(ostrel, nullptr);
    ASSERT_NE(ostrel->control("sbCloser"), nullptr);
    EXPECT_TRUE(ostrel->control("sbCloser")->isHidden()) << "the Ostrel frame shows none";
    EXPECT_TRUE(ostrel->lWallAttachments->isHidden());
    program.set_mouse_handler(nullptr);
    ostrel->control("sbCloser")->click();
    EXPECT_NE(program.handler, &collection_std_add_tool()) << "it places no closing post";
}

// Each line's grip menu: which items it shows, and the grip each item hands
// the standard placing tool, placed repeatedly with every button released.
TEST_F(door_frames, each_grip_menu_item_places_its_lines_grip_repeatedly_and_releases_every_button)
{
    start_hosted();
    const struct
    {
        window_frame<catalogue_frame> TfFrameCats::*member;
        const char* item;
        bool shown;
        // The class of the grip placed (a hidden item too, reached from code);
        // none for a grip not built.
        const char* grip;
    } rows[] = {
        {&TfFrameCats::frTarvelFramelessDoors1, "miGripFlat", true, "qrv_tarvel_grip_flat"},
        {&TfFrameCats::frTarvelFramelessDoors1, "miGripBugle", false, "qrv_tarvel_grip_bugle"},
        {&TfFrameCats::frTarvelFramelessDoors1, "miGripInlayingCovered", true,
         "qrv_tarvel_grip_inlaying_closed"},
        {&TfFrameCats::frTarvelFramelessDoors1, "miGripInlayingNoCover", true,
         "qrv_tarvel_grip_inlaying_open"},
        {&TfFrameCats::frTarvelFramelessDoors1, "miGripInlayingOpenRal", false, "qrv_grip_inlaying_open_ral"},
        {&TfFrameCats::frTeskelDoors1, "miGripInlayingCovered", true, "qrv_teskel_grip_inlaying_closed"},
        {&TfFrameCats::frTeskelDoors1, "miGripInlayingNoCover", true, "qrv_teskel_grip_inlaying_open"},
        {&TfFrameCats::frTeskelDoors1, "miGripInlayingOpenRal", true, "qrv_grip_inlaying_open_ral"},
        {&TfFrameCats::frSelviDoors1, "miGripROund", true, "qrv_selvi_grip_round"},
        {&TfFrameCats::frSelviDoors1, "miGripInlayingCovered", true, "qrv_tarvel_grip_inlaying_closed"},
        {&TfFrameCats::frSelviDoors1, "miGripInlayingNoCover", true, "qrv_tarvel_grip_inlaying_open"},
        {&TfFrameCats::frSelviDoors1, "miGripInlayingOpenRal", true, "qrv_grip_inlaying_open_ral"},
    };
    for (const auto& r : rows) {
        door_catalogue_frame* f = frame(r.member);
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->objectName().toStdString() + " " + r.item);
        QAction* item = f->menu_item(r.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isVisible(), r.shown);
        QToolButton* grip_button = f->control("sbGrip");
        QToolButton* damper = f->control("sbSoftClose");
        ASSERT_TRUE(grip_button && damper);
        EXPECT_FALSE(grip_button->isHidden()) << "the menu offers a grip";
        grip_button->setChecked(true);
        damper->setChecked(true);
        program.set_mouse_handler(nullptr);
        item->trigger();
        if (!r.grip) {
            EXPECT_EQ(program.handler, nullptr) << "the item places nothing";
            continue;
        }
        mouse_std_add& placing = collection_std_add_tool();
        EXPECT_EQ(program.handler, &placing);
        ASSERT_NE(placing.get_prototype(), nullptr);
        EXPECT_EQ(placing.get_prototype()->class_id(), r.grip);
        EXPECT_TRUE(placing.get_repeat());
        EXPECT_TRUE(placing.get_bbox_picking());
        EXPECT_FALSE(grip_button->isChecked()) << "a menu item releases every button";
        EXPECT_FALSE(damper->isChecked());
    }
}

TEST_F(door_frames, the_caravo_divider_buttons_start_their_side_variants)
{
    start_hosted();
    door_catalogue_frame* caravo = frame(&TfFrameCats::frCaravoDoors1);
    ASSERT_NE(caravo, nullptr);
    const struct
    {
        const char* button;
        int variant;
        bool vertical;
    } cases[] = {
        {"sbSegmentHTopFront", 2, false},     {"sbSegmentHBottomFront", 1, false},
        {"sbSegmentVLeftFront", 3, true},     {"sbSegmentVRightFront", 4, true},
        {"sbSegmentVGripLeftFront", 3, true}, {"sbSegmentVGripRightFront", 4, true},
    };
    add_object_mousehandler& tool = add_object_mousehandler::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        program.set_mouse_handler(nullptr);
        caravo->control(c.button)->click();
        EXPECT_EQ(program.handler, &tool);
        zel::sized_object* divider = tool.get_object();
        ASSERT_NE(divider, nullptr);
        int variant = 0;
        if (auto* h = dynamic_cast<zel::doors::caravo::caravo_main_div_profile<1>*>(divider)) {
            variant = h->get_variant();
        } else if (auto* v = dynamic_cast<zel::doors::caravo::caravo_main_div_profile<3>*>(divider)) {
            variant = v->get_variant();
        }
        EXPECT_EQ(variant, c.variant);
        EXPECT_EQ(c.vertical ? divider->get_height() : divider->get_width(), c.vertical ? 18000 : 15000);
        EXPECT_TRUE(tool.get_keep_active());
    }
}

// The Caravo extra-filling button installs the one extra-filling tool; the
// angled-grip button hands a new angled grip to the add-object tool, placed
// once, and installs that tool without releasing the frame's other buttons.
TEST_F(door_frames, the_caravo_extra_filling_and_angled_grip_buttons_start_their_tools)
{
    start_hosted();
    door_catalogue_frame* caravo = frame(&TfFrameCats::frCaravoDoors1);
    ASSERT_NE(caravo, nullptr);
    program.set_mouse_handler(nullptr);
    caravo->control("sbAdditionalFilling")->click();
    EXPECT_EQ(program.handler, &zel::doors::caravo::caravo_extra_filling_tool());

    QToolButton* damper = caravo->control("sbSoftClose");
    damper->setChecked(true);
    program.set_mouse_handler(nullptr);
    caravo->control("sbAngledGrip")->click();
    add_object_mousehandler& tool = add_object_mousehandler::instance();
    EXPECT_EQ(program.handler, &tool);
    ASSERT_NE(tool.get_object(), nullptr);
    EXPECT_EQ(tool.get_object()->class_id(), "qrv_caravo_angled_grip");
    EXPECT_FALSE(tool.get_keep_active()) << "placed once";
    EXPECT_TRUE(damper->isChecked()) << "no button released";
    program.set_mouse_handler(nullptr);
}

TEST_F(door_frames, the_dornik_frame_measures_with_the_reduced_profile)
{
    line_type dornik{"dornik_b", "qrv_ostrel_rolling"};
    start_hosted();
    zel::doors::door_factory_registry::instance().add(&dornik);
    door_catalogue_frame* f = frame(&TfFrameCats::frDornikDoors1);
    ASSERT_NE(f, nullptr);
    f->translate();
    ASSERT_EQ(f->frDoors1->get_factory(), &dornik);
    int started = 0;
    zel::doors::set_system_measuring_starter([&](zel::p_interface&) { ++started; });
    dornik.set_profile_kind(1);
    f->frDoors1->sbDoorMeasure->click();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(dornik.get_profile_kind(), 2);
    EXPECT_EQ(zel::doors::get_system_builder()->get_factory(), &dornik);
    zel::doors::door_factory_registry::release();
}

// The Dornik frame's two hidden profile buttons start the side-profile tool
// for the Dornik systems with their profile kind; translated, they carry
// their hints all the same.
TEST_F(door_frames, the_dornik_frames_hidden_profile_buttons_start_the_side_profile_tool)
{
    start_hosted();
    door_catalogue_frame* f = frame(&TfFrameCats::frDornikDoors1);
    ASSERT_NE(f, nullptr);
    catalogue_translations.set_language("English");
    f->translate();
    const struct
    {
        const char* button;
        int kind;
        const char* hint;
    } rows[] = {{"sbDornik", 1, "Dornik profile on the doors"},
                {"sbDornikReduced", 2, "Reduced Dornik profile on the doors"}};
    zel::doors::mouse_change_door_profiles& tool = zel::doors::change_door_profiles_tool();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button);
        QToolButton* b = f->control(r.button);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isHidden());
        EXPECT_EQ(b->toolTip().toStdString(), r.hint);
        b->click();
        EXPECT_EQ(program.handler, &tool);
        EXPECT_EQ(tool.get_profile_kind(), r.kind);
        EXPECT_EQ(tool.get_doors_infos(),
                  std::vector<const zel::doors::doors_info*>{
                      zel::doors::get_doors_info_entry(zel::doors::dornik_rolling)});
        program.set_mouse_handler(nullptr);
    }
}

// A line offering one number of rails: the opening state's "second entry"
// does not exist, and the first stays chosen, so that measuring goes on.
// The Dornik door variants: no control opens their menu, and translate keeps
// their captions; each item sets its profile kind on the Dornik factory,
// whatever it held, and starts the measuring.
TEST_F(door_frames, the_dornik_door_variant_items_measure_with_their_profile_kind)
{
    line_type dornik{"dornik_b", "qrv_ostrel_rolling"};
    start_hosted();
    zel::doors::door_factory_registry::instance().add(&dornik);
    door_catalogue_frame* f = frame(&TfFrameCats::frDornikDoors1);
    ASSERT_NE(f, nullptr);
    f->translate();
    ASSERT_EQ(f->frDoors1->get_factory(), &dornik);
    int started = 0;
    zel::doors::set_system_measuring_starter([&](zel::p_interface&) { ++started; });
    const struct
    {
        const char* item;
        const char* caption;
        int before, kind;
    } rows[] = {{"miDornik", "Dornik", 2, 1}, {"miDornikReduced", "Dornik Reduced", 1, 2}, {"miDornik", "Dornik", 1, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.item);
        QAction* item = f->menu_item(r.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text().toStdString(), r.caption) << "not relabelled";
        dornik.set_profile_kind(r.before);
        const int before = started;
        item->trigger();
        EXPECT_EQ(started, before + 1);
        EXPECT_EQ(dornik.get_profile_kind(), r.kind);
    }
    QMenu* variants = f->menu("pmDoorVariants");
    ASSERT_NE(variants, nullptr);
    for (QToolButton* button : f->findChildren<QToolButton*>()) {
        EXPECT_EQ(button->menu(), nullptr) << button->objectName().toStdString();
    }
    zel::doors::door_factory_registry::release();
}

TEST_F(door_frames, the_opening_state_keeps_a_rails_entry_of_a_line_with_one)
{
    line_type rolling{"ostrel_b", "qrv_lumo_rolling"};
    line_type hanging{"ostrel_h", "qrv_lumo_rolling"};
    start_hosted();
    zel::doors::door_factory_registry::instance().add(&rolling);
    zel::doors::door_factory_registry::instance().add(&hanging);
    door_catalogue_frame* ostrel = frame(&TfFrameCats::frOstrelDoors1);
    ASSERT_NE(ostrel, nullptr);
    ostrel->init_gui();
    ASSERT_EQ(ostrel->frDoors1->get_rail_counts(), (std::vector<int>{2}));
    EXPECT_EQ(ostrel->frDoors1->cbNumberRails->currentIndex(), 0);
    EXPECT_TRUE(ostrel->frDoors1->sbDoorMeasure->isEnabled());
    int started = 0;
    zel::doors::set_system_measuring_starter([&](zel::p_interface&) { ++started; });
    ostrel->frDoors1->sbDoorMeasure->click();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(zel::doors::get_system_builder()->get_parameter(0), 2);
    zel::doors::door_factory_registry::release();
}

TEST_F(door_frames, frames_of_lines_without_a_door_factory_keep_measuring_disabled)
{
    start_hosted();
    // Every line's styles are filed at start: a frame made while the
    // registry holds none of them.
    zel::doors::door_factory_registry::release();
    TfrQuellinDoors bare("frQuellinDoors1");
    door_catalogue_frame* f = &bare;
    f->translate();
    f->init_gui();
    EXPECT_EQ(f->frDoors1->cmbDoorType->count(), 0);
    EXPECT_EQ(f->frDoors1->cbNumberRails->count(), 0);
    EXPECT_FALSE(f->frDoors1->sbDoorMeasure->isEnabled());
    EXPECT_FALSE(f->frDoors1->sbExtraDoor->isEnabled());
    EXPECT_EQ(f->frDoors1->get_end_side_boards().size(), 4u) << "end sides are still offered";
}

// The line frames with the plug-in's own door factories (the Tarvel
// frameless one has a test of its own): each offers its filed styles as door
// types (Lumoplus, Quellin and Ostrel bottom rolling and top hung), and its measuring
// button starts the measuring with the chosen style's factory.
TEST_F(door_frames, each_line_frame_measures_with_the_filed_style_of_each_door_type)
{
    start_hosted();
    const struct
    {
        window_frame<catalogue_frame> TfFrameCats::*member;
        std::vector<zel::doors::door_factory*> types;
    } rows[] = {
        {&TfFrameCats::frLumoDoors1, {&zel::doors::lumo_b::d_factory::instance()}},
        {&TfFrameCats::frLumoplusDoors1,
         {&zel::doors::lumoplus_b::d_factory::instance(), &zel::doors::lumoplus_h::d_factory::instance()}},
        {&TfFrameCats::frTeskelDoors1, {&zel::doors::teskel_b::d_factory::instance()}},
        {&TfFrameCats::frCaravoDoors1, {&zel::doors::caravo_b::d_factory::instance()}},
        {&TfFrameCats::frDornikDoors1, {&zel::doors::dornik_b::d_factory::instance()}},
        {&TfFrameCats::frQuellinDoors1,
         {&zel::doors::quellin_b::d_factory::instance(), &zel::doors::quellin_h::d_factory::instance()}},
        {&TfFrameCats::frOstrelDoors1,
         {&zel::doors::ostrel_b::d_factory::instance(), &zel::doors::ostrel_h::d_factory::instance()}},
        {&TfFrameCats::frArlenDoors1, {&zel::doors::arlen_b::d_factory::instance()}},
        {&TfFrameCats::frSelviDoors1, {&zel::doors::selvi_b::d_factory::instance()}},
        {&TfFrameCats::frRundvikDoors1, {&zel::doors::rundvik_b::d_factory::instance()}},
    };
    for (const auto& r : rows) {
        door_catalogue_frame* f = frame(r.member);
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->objectName().toStdString());
        f->translate();
        f->init_gui();
        ASSERT_EQ(f->frDoors1->cmbDoorType->count(), static_cast<int>(r.types.size()));
        for (int i = 0; i < f->frDoors1->cmbDoorType->count(); ++i) {
            f->frDoors1->cmbDoorType->setCurrentIndex(i);
            emit f->frDoors1->cmbDoorType->activated(i);
            EXPECT_EQ(f->frDoors1->get_factory(), r.types[static_cast<std::size_t>(i)]) << i;
            EXPECT_TRUE(f->frDoors1->sbDoorMeasure->isEnabled()) << i;
            EXPECT_TRUE(f->frDoors1->sbExtraDoor->isEnabled()) << i;
            int started = 0;
            zel::doors::set_system_measuring_starter([&](zel::p_interface&) { ++started; });
            f->frDoors1->sbDoorMeasure->click();
            EXPECT_EQ(started, 1) << i;
            EXPECT_EQ(zel::doors::get_system_builder()->get_factory(), r.types[static_cast<std::size_t>(i)]) << i;
            zel::doors::set_system_measuring_starter(nullptr);
        }
    }
}

// The Tarvel frameless frame with the plug-in's own door factories: its
// bottom-rolling and top-hung door types are the filed frameless styles,
// each offered with one to three rails, and it measures.
TEST_F(door_frames, the_tarvel_frameless_frame_measures_with_the_filed_frameless_styles)
{
    start_hosted();
    door_catalogue_frame* tarvel = frame(&TfFrameCats::frTarvelFramelessDoors1);
    ASSERT_NE(tarvel, nullptr);
    tarvel->translate();
    tarvel->init_gui();
    ASSERT_EQ(tarvel->frDoors1->cmbDoorType->count(), 2);
    EXPECT_EQ(tarvel->frDoors1->get_factory(), &zel::doors::tarvel_b_frameless::d_factory::instance());
    EXPECT_EQ(tarvel->frDoors1->get_rail_counts(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(tarvel->frDoors1->sbDoorMeasure->isEnabled());
    EXPECT_TRUE(tarvel->frDoors1->sbExtraDoor->isEnabled());
    tarvel->frDoors1->cmbDoorType->setCurrentIndex(1);
    tarvel->frDoors1->cmbDoorTypeChange();
    EXPECT_EQ(tarvel->frDoors1->get_factory(), &zel::doors::tarvel_h_frameless::d_factory::instance());
    EXPECT_EQ(tarvel->frDoors1->get_rail_counts(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(tarvel->frDoors1->sbDoorMeasure->isEnabled());
    tarvel->frDoors1->cmbDoorType->setCurrentIndex(0);
    tarvel->frDoors1->cmbDoorTypeChange();
    // The divider button places the Tarvel divider.
    QToolButton* divider = tarvel->control("sbSegment");
    ASSERT_NE(divider, nullptr);
    EXPECT_FALSE(divider->isHidden());
    divider->click();
    add_object_mousehandler& add_tool = add_object_mousehandler::instance();
    ASSERT_NE(add_tool.get_object(), nullptr);
    EXPECT_EQ(add_tool.get_object()->class_id(), "qrv_div_profile_tarvel");
    EXPECT_EQ(add_tool.get_object()->get_width(), 15000);
}

TEST_F(door_frames, a_line_offers_the_rails_counts_within_its_range_and_prefers_its_default)
{
    const struct
    {
        int least, most, preferred;
        std::vector<int> counts;
        int chosen;
    } cases[] = {
        {2, 3, 3, {2, 3}, 1},    // double and triple, triple preselected
        {1, 3, 2, {1, 2, 3}, 1}, // all three
        {1, 2, 3, {1, 2}, 0},    // a default not offered: the first entry
        {2, 2, 2, {2}, 0},
        {3, 2, 2, {}, -1}, // an empty range offers nothing
        {0, 0, 1, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.least) + ".." + std::to_string(c.most));
        const zel::doors::offered_rails offered = zel::doors::offered_rails_of(c.least, c.most, c.preferred);
        EXPECT_EQ(offered.counts, c.counts);
        EXPECT_EQ(offered.chosen, c.chosen);
    }
}

} // namespace qrvtest::catalogue_door_frames_window_test

namespace qrvtest::catalogue_door_frames_window_test {

TEST_F(door_frames, the_extra_door_the_damper_and_the_locks_buttons_install_their_tools)
{
    start_hosted();
    door_catalogue_frame* ostrel = frame(&TfFrameCats::frOstrelDoors1);
    ASSERT_NE(ostrel, nullptr);
    ostrel->translate();
    ASSERT_NE(ostrel->frDoors1->get_factory(), nullptr) << "the plug-in files the Ostrel styles";
    ostrel->frDoors1->sbExtraDoor->click();
    add_object_mousehandler& add_tool = add_object_mousehandler::instance();
    ASSERT_EQ(program.handler, &add_tool);
    ASSERT_NE(add_tool.get_object(), nullptr);
    EXPECT_EQ(add_tool.get_object()->class_id(), "qrv_ostrel_b_door");
    EXPECT_EQ(add_tool.get_object()->get_width(), 10000);
    EXPECT_EQ(add_tool.get_object()->get_height(), 25000);
    EXPECT_EQ(zel::doors::get_system_builder()->get_factory(), ostrel->frDoors1->get_factory());

    program.set_mouse_handler(nullptr);
    ostrel->control("sbSoftClose")->click();
    EXPECT_EQ(program.handler, &zel::doors::toggle_damper_tool());
    program.set_mouse_handler(nullptr);
    ostrel->control("sbLock")->click();
    EXPECT_EQ(program.handler, &zel::doors::system_locks_tool());
}

// The door-variant menu of the Tarvel frameless frame: measuring starts with
// single-sided profiles when the menu is dismissed, and starts again with the
// double-sided ones when they are chosen.
TEST_F(door_frames, the_tarvel_frameless_measuring_starts_single_sided_and_again_with_the_chosen_variant)
{
    line_type rolling{"tarvel_frameless_b", "qrv_ostrel_rolling"};
    line_type hanging{"tarvel_frameless_h", "qrv_ostrel_rolling"};
    start_hosted();
    zel::doors::door_factory_registry::instance().add(&rolling);
    zel::doors::door_factory_registry::instance().add(&hanging);
    door_catalogue_frame* tarvel = frame(&TfFrameCats::frTarvelFramelessDoors1);
    ASSERT_NE(tarvel, nullptr);
    tarvel->translate();
    std::vector<int> kinds_at_start;
    zel::doors::set_system_measuring_starter(
        [&](zel::p_interface&) { kinds_at_start.push_back(rolling.get_profile_kind() * 10 + hanging.get_profile_kind()); });
    const struct
    {
        const char* chosen;
        std::vector<int> started;
    } cases[] = {{nullptr, {33}}, {"miDoubleSided", {33, 44}}, {"miSingleSided", {33, 33}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen ? c.chosen : "dismissed");
        kinds_at_start.clear();
        rolling.set_profile_kind(0);
        hanging.set_profile_kind(0);
        const char* chosen = c.chosen;
        QTimer::singleShot(0, [chosen] {
            auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(open, nullptr);
            if (!chosen) {
                open->close();
                return;
            }
            auto* item = open->findChild<QAction*>(chosen);
            ASSERT_NE(item, nullptr);
            item->trigger();
            open->close();
        });
        tarvel->frDoors1->sbDoorMeasure->click();
        EXPECT_EQ(kinds_at_start, c.started);
    }
    zel::doors::door_factory_registry::release();
}

} // namespace qrvtest::catalogue_door_frames_window_test

namespace qrvtest::catalogue_door_frames_window_test {

// The Rundvik options frame: made with the frames no page shows; the
// Rundvik rolling doors and the four end-side boards on its start panel;
// its three colour lists in the form's order; the visible buttons.
TEST_F(door_frames, the_rundvik_frame_measures_rundvik_rolling_doors_and_lists_its_colours)
{
    start_hosted();
    catalogue_translations.set_language("English");
    door_catalogue_frame* rundvik = frame(&TfFrameCats::frRundvikDoors1);
    ASSERT_NE(rundvik, nullptr);
    EXPECT_EQ(rundvik->size(), QSize(1028, 133));
    TfrDoors& panel = *rundvik->frDoors1;
    ASSERT_EQ(panel.cmbDoorType->count(), 1);
    EXPECT_TRUE(panel.sbDoorMeasure->isEnabled()) << "the Rundvik rolling style is filed";
    std::vector<std::string> boards;
    for (QAction* item : panel.pmEndSides->actions()) {
        boards.push_back(item->objectName().toStdString());
    }
    EXPECT_EQ(boards, (std::vector<std::string>{"miboard_interior18mm", "miboard_interiornew19mm", "miboard_rundvik",
                                                "miboard_rundvik38mm"}));
    std::vector<std::string> groups;
    for (const auto& g : rundvik->list(kind::door)->groups) {
        groups.push_back(g->get_color_group());
    }
    EXPECT_EQ(groups, (std::vector<std::string>{
                          "MELAMINE_UNI_8MM", "MELAMINE_DECOR", "CLEAF_PG1", "CLEAF_PG2", "SPIEGEL_BLANK",
                          "SPIEGEL_BRONS_GRIJS", "SPIEGEL_MIRALITE_BLANK", "SPIEGEL_MIRALITE_BRONS_GRIJS",
                          "GELAKT_GLAS_01", "GELAKT_GLAS_EXTRA_GEEN_SATIMAT", "GELAKT_GLAS_SATIMAT", "GELAAGD_GLAS_BLANK",
                          "GELAAGD_GLAS_MAT_WIT", "GLAS_BLANK_GEHARD_R040", "GLAS_PARSOL", "RAL_CUSTOM", "EIGEN_VULLING"}));
    EXPECT_EQ(rundvik->list(kind::door)->groups[13]->get_caption_key(), "COL_R040_BLANK");
    ASSERT_EQ(list_size(*rundvik, kind::profile), 1);
    EXPECT_EQ(rundvik->list(kind::profile)->groups[0]->get_color_group(), "RUNDVIK_55_PROFILES");
    EXPECT_EQ(rundvik->list(kind::profile)->groups[0]->get_caption_key(), "UICG_PROFILE_COLORS_RV55");
    EXPECT_EQ(list_size(*rundvik, kind::grip), 3);
    EXPECT_EQ(rundvik->list(kind::country), nullptr);
    EXPECT_EQ(rundvik->pcSubTabs->currentWidget(), rundvik->tsAccessories);
    // The form's captions stay: the frame translates nothing.
    rundvik->translate();
    EXPECT_EQ(tab_text(*rundvik, "tsAccessories").toStdString(), "_Accessories");
    for (const char* shown : {"sbSegment", "sbGrip", "sbStdDustBrush", "sbSoftClose"}) {
        ASSERT_NE(rundvik->control(shown), nullptr) << shown;
        EXPECT_FALSE(rundvik->control(shown)->isHidden()) << shown;
    }
    for (const char* hidden : {"sbDecorStrip", "sbBlende", "sbLighting", "sbTGrip", "sbCoverClosed", "sbCoverHorizontal",
                               "sbRV25L", "sbRV55", "sbAdapter", "sbLightRail"}) {
        ASSERT_NE(rundvik->control(hidden), nullptr) << hidden;
        EXPECT_TRUE(rundvik->control(hidden)->isHidden()) << hidden;
    }

    // Its measuring gives the system builder the Rundvik rolling style.
    int started = 0;
    zel::doors::set_system_measuring_starter([&started](zel::p_interface&) { ++started; });
    panel.sbDoorMeasure->click();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(zel::doors::get_system_builder()->get_factory(), &zel::doors::rundvik_b::d_factory::instance());
}

// Every hardware control and grip item places its own part with the
// standard tool: covers, grips and the T-grip again and again, the blende
// once; only the dust brush is picked by its shape; a button releases the
// others and keeps itself down, a menu item releases every button.
TEST_F(door_frames, each_rundvik_hardware_control_places_its_part_as_the_frame_says)
{
    start_hosted();
    door_catalogue_frame* rundvik = frame(&TfFrameCats::frRundvikDoors1);
    ASSERT_NE(rundvik, nullptr);
    const struct
    {
        const char* control;
        std::type_index part;
        bool repeat;
        bool by_bounding_box;
    } rows[] = {
        {"sbCoverClosed", typeid(zel::doors::cover_closed), true, true},
        {"sbCoverShortTube", typeid(zel::doors::cover_short_tube), true, true},
        {"sbCoverLongTube", typeid(zel::doors::cover_long_tube), true, true},
        {"sbCoverCupGrip", typeid(zel::doors::cover_cup_grips), true, true},
        {"sbCoverBracketGrip", typeid(zel::doors::cover_bugle_grip), true, true},
        {"sbCoverDustStrip", typeid(zel::doors::cover_dust_brush), true, true},
        {"sbCoverLock", typeid(zel::doors::cover_lock_new), true, true},
        {"sbCoverDustBrushLock", typeid(zel::doors::cover_dust_brush_lock), true, true},
        {"sbCoverHorizontal", typeid(zel::doors::horizontal_cover_cup_grips), true, true},
        {"sbStdDustBrush", typeid(zel::doors::std_dust_brush), true, false},
        {"sbTGrip", typeid(zel::doors::rundvik_tgrip), true, true},
        {"sbBlende", typeid(zel::doors::hanging_rail_blende), false, true},
        {"miGripTolvek", typeid(zel::doors::rv55_grip), true, true},
        {"miGripInlayingCovered", typeid(zel::doors::rv55_grip_inlaying_closed), true, true},
        {"miGripInlayingNoCover", typeid(zel::doors::rv55_grip_inlaying_open), true, true},
        {"miGripInlayingOpenRal", typeid(zel::doors::grip_inlaying_open_ral), true, true},
    };
    mouse_std_add& placing = collection_std_add_tool();
    QToolButton* damper = rundvik->control("sbSoftClose");
    QToolButton* segment = rundvik->control("sbSegment");
    ASSERT_TRUE(damper && segment);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.control);
        damper->setChecked(true);
        QToolButton* button = rundvik->control(r.control);
        QAction* item = rundvik->menu_item(r.control);
        ASSERT_TRUE(button || item);
        if (button) {
            button->setChecked(true);
        }
        program.set_mouse_handler(nullptr);
        placing.set_bbox_picking(true);
        if (button) {
            button->click();
            button->setChecked(true);
            // click() toggles; the handler ran with the button down.
        } else {
            segment->setChecked(true);
            item->trigger();
        }
        ASSERT_EQ(program.handler, &placing);
        ASSERT_NE(placing.get_prototype(), nullptr);
        EXPECT_EQ(zeltest::dynamic_type(placing.get_prototype()), r.part);
        EXPECT_EQ(placing.get_repeat(), r.repeat);
        EXPECT_EQ(placing.get_bbox_picking(), r.by_bounding_box);
        // The blende releases no button; the others release all but the sender.
        EXPECT_EQ(damper->isChecked(), std::string(r.control) == "sbBlende");
        if (item) {
            EXPECT_FALSE(segment->isChecked()) << "a menu item releases every button";
        }
    }
}

// A panel colour of the extensible group asks for its details once per
// click: OK arms the colouring tool with a door visitor carrying the details
// typed, Cancel beeps and leaves the tool as it was; a colour outside the
// group arms the tool at once with an empty extension.
TEST_F(door_frames, a_rundvik_custom_panel_colour_asks_its_details_and_cancel_beeps_and_arms_nothing)
{
    start_hosted();
    door_catalogue_frame* rundvik = frame(&TfFrameCats::frRundvikDoors1);
    ASSERT_NE(rundvik, nullptr);
    catalogue_frame::color_row& panel = *rundvik->list(kind::door);
    int beeps = 0;
    const std::function<void()> host_beep = zel::set_refusal_beep([&beeps] { ++beeps; });
    int dialogs = 0;
    auto answer = [&dialogs](bool ok, const char* summary) {
        QTimer::singleShot(0, [&dialogs, ok, summary] {
            auto* dialog = dynamic_cast<TfEditCustomColor*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "the custom-colour dialog is open";
            ++dialogs;
            auto* summary_box = dialog->findChild<QComboBox*>("cbSummary");
            ASSERT_NE(summary_box, nullptr);
            summary_box->setEditText(summary);
            dialog->findChild<QPushButton*>(ok ? "sbOK1" : "sbCancel1")->click();
        });
    };
    mouse_std_color& colouring = catalogue_colouring_tool();

    panel.list->setCurrentRow(15);
    ASSERT_EQ(panel.groups[15]->get_color_group(), "RAL_CUSTOM");
    answer(false, "Sky blue");
    program.set_mouse_handler(nullptr);
    click_first_colour(panel);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(program.handler, nullptr) << "no tool armed";

    answer(true, "Sky blue");
    click_first_colour(panel);
    EXPECT_EQ(dialogs, 2) << "once per click";
    EXPECT_EQ(beeps, 1);
    ASSERT_EQ(program.handler, &colouring);
    auto* visitor = dynamic_cast<door_color_visitor*>(colouring.get_visitor());
    ASSERT_NE(visitor, nullptr);
    EXPECT_EQ(visitor->get_color_extension().get_id(), "Sky blue");
    EXPECT_EQ(visitor->get_color_extension().get_object_color(), panel.panel->SelectedColor);

    // Plain melamine: no dialog, an empty extension.
    program.set_mouse_handler(nullptr);
    panel.list->setCurrentRow(0);
    click_first_colour(panel);
    EXPECT_EQ(dialogs, 2);
    ASSERT_EQ(program.handler, &colouring);
    visitor = dynamic_cast<door_color_visitor*>(colouring.get_visitor());
    ASSERT_NE(visitor, nullptr);
    EXPECT_EQ(visitor->get_color_extension().get_id(), "");
    zel::set_refusal_beep(host_beep);
}

} // namespace qrvtest::catalogue_door_frames_window_test

namespace qrvtest::catalogue_door_frames_window_test {

// The handlers each line's form publishes without a control, reached by name
// as hidden controls: the adapter rail, the grips, the locks and the decor
// sticker go to the add-object tool, the light rail (warm light) to the
// standard placing tool once, the wall attachment installs its tool, and the
// spot-light sets open the accessories dialog on their accessory. The
// Teskel form publishes none; a frame whose form shows a closing post keeps
// it.
TEST_F(door_frames, each_line_frames_unbound_handlers_run_their_commands_from_hidden_controls)
{
    start_hosted();
    using member = window_frame<catalogue_frame> TfFrameCats::*;
    const struct
    {
        member frame;
        bool closer, light_rail, spot_sets;
    } frames[] = {
        {&TfFrameCats::frTarvelFramelessDoors1, false, true, false},
        {&TfFrameCats::frArlenDoors1, true, true, false},
        {&TfFrameCats::frOstrelDoors1, true, false, false},
        {&TfFrameCats::frLumoDoors1, true, true, false},
        {&TfFrameCats::frLumoplusDoors1, true, true, false},
        {&TfFrameCats::frSelviDoors1, true, false, false},
        {&TfFrameCats::frCaravoDoors1, true, true, false},
        {&TfFrameCats::frDornikDoors1, true, true, true},
        {&TfFrameCats::frQuellinDoors1, false, false, true},
        {&TfFrameCats::frRundvikDoors1, true, true, true},
    };
    const struct
    {
        const char* control;
        std::type_index part;
    } placed[] = {
        {"sbAdapter", typeid(zel::doors::adapter_rail)},
        {"sbFixedGrip", typeid(zel::doors::fixed_grip)},
        {"sbLeverGrip", typeid(zel::doors::lever_grip)},
        {"sbSwivelLock", typeid(zel::doors::swivel_lock)},
        {"sbFloorLock", typeid(zel::doors::floor_lock)},
        {"sbDecor_stick", typeid(zel::doors::decor_profile_sticker)},
    };
    add_object_mousehandler& adding = add_object_mousehandler::instance();
    mouse_std_add& placing = collection_std_add_tool();
    for (const auto& f : frames) {
        door_catalogue_frame* frame_of_line = frame(f.frame);
        ASSERT_NE(frame_of_line, nullptr);
        SCOPED_TRACE(frame_of_line->objectName().toStdString());
        for (const auto& p : placed) {
            SCOPED_TRACE(p.control);
            QToolButton* button = frame_of_line->control(p.control);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isHidden());
            program.set_mouse_handler(nullptr);
            button->click();
            ASSERT_EQ(program.handler, &adding);
            ASSERT_NE(adding.get_object(), nullptr);
            EXPECT_EQ(zeltest::dynamic_type(adding.get_object()), p.part);
        }
        QToolButton* light = frame_of_line->control("sbLightRail");
        EXPECT_EQ(light != nullptr, f.light_rail);
        if (light) {
            program.set_mouse_handler(nullptr);
            light->click();
            ASSERT_EQ(program.handler, &placing);
            ASSERT_NE(dynamic_cast<zel::doors::light_rail*>(placing.get_prototype()), nullptr);
            EXPECT_TRUE(placing.get_prototype()->get_flag("OPTION_QUORVANE_LED_LIGHTING_WARM"));
            EXPECT_FALSE(placing.get_repeat());
        }
        QToolButton* closer = frame_of_line->control("sbCloser");
        ASSERT_NE(closer, nullptr) << "every one of these forms has a closer handler or button";
        if (f.closer) {
            EXPECT_TRUE(closer->isHidden());
            program.set_mouse_handler(nullptr);
            closer->click();
            EXPECT_EQ(program.handler, &zel::doors::get_wall_attachment_mouse_handler());
        }
        for (const char* spot : {"sbSpotSet2", "sbSpotSet3"}) {
            QToolButton* button = frame_of_line->control(spot);
            EXPECT_EQ(button != nullptr, f.spot_sets) << spot;
            if (!button) {
                continue;
            }
            std::string focused;
            QTimer::singleShot(0, [&focused] {
                auto* dialog = dynamic_cast<TfAccessories*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr) << "the accessories dialog is open";
                for (const auto& [accessory, edit] : dialog->spin_edits()) {
                    if (edit == dialog->get_focus_edit()) {
                        focused = accessory->get_id();
                    }
                }
                dialog->sbCancel->click();
            });
            button->click();
            EXPECT_EQ(focused, std::string("ACC_SPOTLIGHT_") + spot[9]) << spot;
        }
    }
    door_catalogue_frame* teskel = frame(&TfFrameCats::frTeskelDoors1);
    ASSERT_NE(teskel, nullptr);
    for (const char* none : {"sbAdapter", "sbCloser", "sbLightRail", "sbSpotSet2"}) {
        EXPECT_EQ(teskel->control(none), nullptr) << none;
    }
    program.set_mouse_handler(nullptr);
}

} // namespace qrvtest::catalogue_door_frames_window_test

namespace qrvtest::catalogue_door_frames_window_test {

// The Rundvik frame's hidden side-profile buttons start the side-profile
// tool with their profile set: the two 25 mm sets (kinds 2 and 1) for the
// bottom-rolling Rundvik systems only, RV35, RV45 and RV55 (kinds 3, 4, 5)
// for the top-hung and bottom-rolling ones.
TEST_F(door_frames, the_rundvik_frames_side_profile_buttons_start_the_profile_tool_with_their_set)
{
    start_hosted();
    door_catalogue_frame* rundvik = frame(&TfFrameCats::frRundvikDoors1);
    ASSERT_NE(rundvik, nullptr);
    const std::vector<const zel::doors::doors_info*> rolling = {
        zel::doors::get_doors_info_entry(zel::doors::rundvik_rolling)};
    std::vector<const zel::doors::doors_info*> both = {zel::doors::get_doors_info_entry(zel::doors::rundvik_hanging),
                                                       zel::doors::get_doors_info_entry(zel::doors::rundvik_rolling)};
    std::sort(both.begin(), both.end());
    const struct
    {
        const char* button;
        int kind;
        bool rolling_only;
    } rows[] = {{"sbRV25L", 2, true}, {"sbRV25U", 1, true}, {"sbRV35", 3, false}, {"sbRV45", 4, false},
                {"sbRV55", 5, false}};
    zel::doors::mouse_change_door_profiles& tool = zel::doors::change_door_profiles_tool();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button);
        QToolButton* b = rundvik->control(r.button);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isHidden());
        program.set_mouse_handler(nullptr);
        b->click();
        EXPECT_EQ(program.handler, &tool);
        EXPECT_EQ(tool.get_profile_kind(), r.kind);
        std::vector<const zel::doors::doors_info*> lines = tool.get_doors_infos();
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, r.rolling_only ? rolling : both);
    }
    program.set_mouse_handler(nullptr);
}

} // namespace qrvtest::catalogue_door_frames_window_test

namespace qrvtest::catalogue_door_frames_window_test {

// The Rundvik frame's other controls and menu items: the segment button and
// the 14 mm item of the divider variants place the 14 mm divider, the
// 14/28 mm item the adaptive one; the decor-strip button and the 14 mm item
// the 14 mm decor strip, the 20 mm item the plain one, each with the
// add-object tool; the light items place a light rail of their light once
// with the standard tool; the soft-close button installs the damper tool.
TEST_F(door_frames, the_rundvik_frames_dividers_decor_strips_lights_and_damper_do_as_the_frame_says)
{
    start_hosted();
    door_catalogue_frame* rundvik = frame(&TfFrameCats::frRundvikDoors1);
    ASSERT_NE(rundvik, nullptr);
    add_object_mousehandler& adding = add_object_mousehandler::instance();
    const struct
    {
        const char* control;
        std::type_index part;
    } added[] = {
        {"sbSegment", typeid(zel::doors::div_profile_std_14mm)},
        {"miDivProf14mm", typeid(zel::doors::div_profile_std_14mm)},
        {"miDivProv33mm", typeid(zel::doors::div_profile_adaptive)},
        {"sbDecorStrip", typeid(zel::doors::decor_profile_14mm)},
        {"miDecStrip14mm", typeid(zel::doors::decor_profile_14mm)},
        {"miDecStrip20mm", typeid(zel::doors::decor_profile)},
    };
    for (const auto& a : added) {
        SCOPED_TRACE(a.control);
        program.set_mouse_handler(nullptr);
        if (QToolButton* b = rundvik->control(a.control)) {
            b->click();
        } else {
            ASSERT_NE(rundvik->menu_item(a.control), nullptr);
            rundvik->menu_item(a.control)->trigger();
        }
        ASSERT_EQ(program.handler, &adding);
        ASSERT_NE(adding.get_object(), nullptr);
        EXPECT_EQ(zeltest::dynamic_type(adding.get_object()), a.part);
    }
    EXPECT_EQ(rundvik->menu_item("miDivProf14mm")->text().toStdString(), "14 mm (RV35)");
    EXPECT_EQ(rundvik->menu_item("miDivProv33mm")->text().toStdString(), "14/28 mm (RV55)");
    EXPECT_EQ(rundvik->menu_item("miDecStrip20mm")->text().toStdString(), "20 mm (RV55)");
    mouse_std_add& placing = collection_std_add_tool();
    for (const auto& [item, flag] : {std::pair{"miColdLight", "OPTION_QUORVANE_LED_LIGHTING"},
                                     std::pair{"miWarmLight", "OPTION_QUORVANE_LED_LIGHTING_WARM"}}) {
        SCOPED_TRACE(item);
        program.set_mouse_handler(nullptr);
        rundvik->menu_item(item)->trigger();
        ASSERT_EQ(program.handler, &placing);
        ASSERT_NE(dynamic_cast<zel::doors::light_rail*>(placing.get_prototype()), nullptr);
        EXPECT_TRUE(placing.get_prototype()->get_flag(flag));
        EXPECT_FALSE(placing.get_repeat());
    }
    program.set_mouse_handler(nullptr);
    rundvik->control("sbSoftClose")->click();
    EXPECT_EQ(program.handler, &zel::doors::toggle_damper_tool());
    program.set_mouse_handler(nullptr);
}

} // namespace qrvtest::catalogue_door_frames_window_test
