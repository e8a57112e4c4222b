// The main window's decoration page (colour groups as swatch panels, the
// colour frame, the standard colours, the texture scale), its export, print
// screen, order and billing commands, the options, developer settings, object
// map, assistants and article-rule windows, under Xvfb with the program's
// own start-up data.
#include "Common/interaction/mouse_handler.h"
#include "Common/render/glrenderpanel.h"
#include "Main/app/interface_impl.h"
#include "Main/dialogs/TFormObjectMap.h"
#include "Main/dialogs/TFormProgress.h"
#include "Main/dialogs/TfAssistantsDetails.h"
#include "Main/dialogs/TfBooltree.h"
#include "Main/dialogs/TfDevSettings.h"
#include "Main/dialogs/TfOptions.h"
#include "Main/documents/design_model.h"
#include "Main/documents/undo_object.h"
#include "Main/forms/TfMain.h"
#include "Main/forms/TfrHSLColor.h"
#include "Main/forms/decoration_values.h"
#include "Main/shell/view_resources.h"
#include "application_fixture.h"
#include "graphics/projection.h"
#include "gl_test_context.h"
#include "modelbase/article/booltree.h"
#include "modelbase/article/repositories.h"
#include "modelbase/assistants/assistant.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/evaluatable.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui/TColorPanel.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/tab_control.h"
#include "window_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <cstdio>

#include <gtest/gtest.h>

namespace tests_Main_main_window_panels_test {

namespace fs = std::filesystem;

// The first widget from `w` up that is hidden, for a failure message.
std::string hidden_at(const QWidget* w)
{
    // isVisible is also false for a child of a hidden parent and does not tell which one is at
    // fault. isHidden is true for the widget that is itself hidden, so the walk names the real
    // obstacle. A null widget or a chain without a hidden member gives "none".
    for (; w; w = w->parentWidget()) {
        if (w->isHidden()) {
            return w->objectName().toStdString() + " " + w->metaObject()->className();
        }
    }
    return "none";
}

// A click on the box or circle of a check box or radio button, as a user aims.
void click_box(QWidget* button)
{
    // The default click position is the widget's centre, which in a wide button can lie beyond the
    // box and its label, where Qt ignores it. The indicator sits at the left edge, hence x = 7 at
    // half the height.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}

// A mouse tool that does nothing of its own except count activations. Tests put its address into
// one of the window's tool pointers and then compare it with get_mouse_handler() to see which tool
// was armed.
struct counting_tool : mouse_default
{
    int activated = 0;
    void activate() override { ++activated; }
};

// The global state keeps plain pointers to the design and the services, so both live in the
// fixture beside it. The window is declared last and also reset explicitly, so it goes before
// everything it uses.
struct panels_window : shelltest::application
{
    std::unique_ptr<cls_global> global;
    std::unique_ptr<design_model> design;
    program_startup_services services;
    std::unique_ptr<TfMain> window;

    void SetUp() override
    {
        // Comes before anything is created. Google Test still runs TearDown when SetUp ends early,
        // which is why TearDown checks the window for null.
        ZEL_REQUIRE_GL();
        shelltest::install_collection(home.collections(), "demo", "009002", "2.0.1.0", windowtest::gui_plugin);
        global = make();
        design = std::make_unique<design_model>(*global);
        global->design = design.get();
        global->services = &services;
        window = std::make_unique<TfMain>(*global);
        window->FormCreate();
        window->FormShow();
        window->resize(1200, 860);
        // The tests send real mouse events and read projected positions, so the window gets a
        // fixed size and must be exposed first; the zoom is reset after that, when the size is
        // final.
        ASSERT_TRUE(zeltest::show_exposed(*window));
        window->aResetZoomExecute();
    }
    void TearDown() override
    {
        if (window && !window->is_terminating()) {
            // The answer is queued only if the save question will really come, that is with
            // confirmations on and a changed design. Otherwise it would stay behind unused.
            if (global->show_confirmations && design->has_unsaved_changes()) {
                ui.answer_message(platform::ui::answer::no, global->translations.get_string("UIWARNING_SAVEFILE"));
            }
            window->FormClose();
        }
        window.reset();
    }
    // Expected captions are looked up by key, so the tests do not depend on the wording of a
    // language.
    std::string text(const char* key) const { return global->translations.get_string(key); }
    // Switches the three nested tab controls from the outside in. Events are processed before
    // returning, so that work triggered by the page becoming visible is done when the caller
    // checks it.
    void show_decoration(QWidget* page)
    {
        window->pcMainTabs->setCurrentWidget(window->tsDefineSpace);
        window->pcSpaceDefinition->setCurrentWidget(window->tsDecoration);
        window->pcDecorationObjects->setCurrentWidget(page);
        QCoreApplication::processEvents();
    }
    // Ids come in the panel's own order, so comparing with a list checks the order of the swatches
    // too.
    std::vector<std::string> swatch_ids(const TColorPanel* panel) const
    {
        std::vector<std::string> ids;
        for (const TColorPanel::color_btn_info& info : panel->items()) {
            ids.push_back(info.color->get_id());
        }
        return ids;
    }
};

TEST(DecorationValues, TextureScaleAndItsTextAndEightBitChannels)
{
    // The cases fit a scale of position / 50 up to the middle and its square above it: 25 gives
    // 0.5, 50 gives 1, 75 gives 1.5 squared = 2.25 and 100 gives 2 squared = 4. Position 51 sits
    // just past the change, 1.02 squared = 1.0404.
    const struct
    {
        int position;
        double scale;
        const char* shown;
    } cases[] = {{1, 0.02, "0.02"}, {25, 0.5, "0.5"}, {50, 1.0, "1"}, {51, 1.0404, "1.04"},
                 {75, 2.25, "2.25"}, {100, 4.0, "4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_NEAR(decoration::texture_scale(c.position), c.scale, 1e-12);
        // The text has at most two decimals and drops trailing zeros: 1.0404 becomes "1.04" and
        // 4.0 becomes "4".
        EXPECT_EQ(decoration::format_scale(decoration::texture_scale(c.position)), c.shown);
    }
    // 0.999 * 255 is about 254.7, which truncation turns into 254 and rounding would turn into
    // 255.
    const graphics::color full = decoration::to_color({1.0f, 0.999f, 0.0f});
    EXPECT_EQ(full.get_red_component(), 255u);
    EXPECT_EQ(full.get_green_component(), 254u) << "truncated, not rounded";
    EXPECT_EQ(full.get_blue_component(), 0u);
}

// The decoration page is hidden at the start: its groups' swatch panels are
// made when their place first shows, once, also after the lists were filled
// again while hidden (as a change of language fills them), and show the
// list's chosen group.
TEST_F(panels_window, TheColourGroupsSwatchPanelsAreMadeWhenTheirPlaceFirstShows)
{
    // Counts direct children of the place, so a panel left behind by an earlier fill would show up
    // as a second one.
    const auto panels_in = [](const QWidget* place) {
        return place->findChildren<TColorPanel*>(Qt::FindDirectChildrenOnly).size();
    };
    EXPECT_EQ(window->ral_panel, nullptr) << "made while its place was hidden";
    EXPECT_EQ(window->material_panel, nullptr) << "made while its place was hidden";
    // Filling the lists chooses a group again; with the place still hidden that must not make a
    // panel.
    window->fill_color_group_lists();
    EXPECT_EQ(window->ral_panel, nullptr);

    show_decoration(window->tsPatterns);
    // Whether the default material group exists depends on the loaded data, so the expected number
    // of panels, one or none, follows from looking it up.
    const bool default_materials = static_cast<bool>(zel::find_color_group("UI_CG_DEFAULT"));
    EXPECT_EQ(window->material_panel != nullptr, default_materials);
    EXPECT_EQ(panels_in(window->pnlMaterials), default_materials ? 1 : 0);
    EXPECT_EQ(window->ral_panel, nullptr) << "the RAL groups' place is not shown yet";

    show_decoration(window->tsGenericColors);
    // The page of generic colours opens on the colour picker; the RAL list and its panel come into
    // view only with this radio button.
    click_box(window->rbRal);
    ASSERT_NE(window->ral_panel, nullptr) << hidden_at(window->pnlColors);
    EXPECT_TRUE(window->ral_panel->isVisible()) << hidden_at(window->ral_panel);
    EXPECT_EQ(panels_in(window->pnlColors), 1) << "one panel, made once";
    EXPECT_EQ(swatch_ids(window->ral_panel),
              (std::vector<std::string>{"GEN_RAL_1013", "GEN_RAL_1015", "GEN_RAL_1023"}));

    // Shown again, the page keeps the panel it made.
    QPointer<TColorPanel> made = window->ral_panel;
    show_decoration(window->tsPatterns);
    show_decoration(window->tsGenericColors);
    // The QPointer turns null if its panel is destroyed, so equality proves that the same panel
    // survived, not that a new one happened to get the old address.
    EXPECT_EQ(window->ral_panel, made.data());
}

TEST_F(panels_window, TheColourGroupsShowAsSwatchPanelsAndASwatchArmsTheColourTool)
{
    show_decoration(window->tsGenericColors);
    click_box(window->rbRal);
    EXPECT_EQ(window->pcColors->currentWidget(), window->tsRalColors) << hidden_at(window->rbRal);

    // Nine groups with the first one chosen at the start; the click further down takes index 8,
    // the last.
    ASSERT_EQ(window->lbRalColorGroup->count(), 9);
    EXPECT_EQ(window->lbRalColorGroup->item(0)->text().toStdString(), text("GEN_UI_RAL1000"));
    EXPECT_EQ(window->lbRalColorGroup->currentRow(), 0);
    ASSERT_NE(window->ral_panel, nullptr);
    EXPECT_EQ(window->ral_panel->parentWidget(), window->pnlColors);
    EXPECT_EQ(swatch_ids(window->ral_panel), (std::vector<std::string>{"GEN_RAL_1013", "GEN_RAL_1015", "GEN_RAL_1023"}));
    EXPECT_TRUE(window->ral_panel->ShowColorCodes);
    EXPECT_EQ(window->ral_panel->ButtonHeight, 24);

    // Another group: the old panel goes, the new one shows both sub-groups with a line between.
    QPointer<TColorPanel> first = window->ral_panel;
    QListWidgetItem* whites = window->lbRalColorGroup->item(8);
    // An item view receives its mouse events on the viewport, and visualItemRect is given in
    // viewport coordinates, so the click goes there and not to the list itself.
    QTest::mouseClick(window->lbRalColorGroup->viewport(), Qt::LeftButton, {},
                      window->lbRalColorGroup->visualItemRect(whites).center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(first.isNull()) << "the previous panel is destroyed";
    ASSERT_NE(window->ral_panel, nullptr);
    EXPECT_EQ(window->ral_panel->items().size(), 4u);
    ASSERT_EQ(window->ral_panel->separators().size(), 1u);
    EXPECT_TRUE(window->ral_panel->separators()[0]->isVisible()) << hidden_at(window->ral_panel->separators()[0]);
    // Saved for a person to look at; no check depends on the picture.
    window->grab().save(QString::fromStdString((zeltest::render_artifact_dir() / "decoration_ral.png").string()));

    counting_tool tool;
    window->color_tool = &tool;
    const TColorPanel::color_btn_info& last = window->ral_panel->items().back();
    QTest::mouseClick(last.button, Qt::LeftButton);
    EXPECT_EQ(window->chosen_paint().kind, TfMain::paint_choice::swatch_color);
    // Compares addresses: the choice has to refer to the swatch's own colour object, not to one
    // with equal values.
    EXPECT_EQ(window->chosen_paint().color.get(), last.color.get());
    EXPECT_EQ(window->get_mouse_handler(), &tool);
    // The tool is a local variable. The window has to let go of it as mouse handler, and its
    // pointer has to be cleared, before the function ends, or the window would keep the address of
    // a destroyed object.
    window->select_neutral_mode();
    window->color_tool = nullptr;
}

// A swatch arms the colour tool: a click on a wall of the plan paints it as
// one undo step; the right button offers the wall's four parts, and "this
// part of every wall" paints the main face of every wall.
TEST_F(panels_window, AChosenColourPaintsTheClickedWallAndItsMenuPaintsEveryWall)
{
    show_decoration(window->tsGenericColors);
    click_box(window->rbRal);
    ASSERT_NE(window->ral_panel, nullptr);
    // A counted reference, so the colour stays valid for the comparisons below whatever happens to
    // the panel.
    const refcount_ptr<zel::object_color> colour = window->ral_panel->items().front().color;
    QTest::mouseClick(window->ral_panel->items().front().button, Qt::LeftButton);
    // Here the window's real colour tool is used, since the test is about what its clicks do to
    // the design.
    ASSERT_NE(window->color_tool, nullptr);
    ASSERT_EQ(window->get_mouse_handler(), window->color_tool);

    // Delivers the event directly to the drawing area, so its handler has run when send returns.
    // `button` is the one that changed and `held` the state after the event: a left press passes
    // the left button twice, its release passes NoButton as held.
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(p), QPointF(window->render_panel->mapToGlobal(p)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(window->render_panel, &e);
    };
    // Keeps the event loop running for up to 300 * 10 ms = 3 seconds, because menus may open and
    // close after the click has returned. The condition is tested once more at the end, so the
    // result is its latest state.
    auto wait_until = [](const std::function<bool()>& ready) {
        for (int i = 0; i < 300 && !ready(); ++i) {
            QTest::qWait(10);
        }
        return ready();
    };
    zel::object_space& space = *design->get_object_space();
    std::vector<zel::wall*> walls;
    for (const auto& entry : space.get_walls()) {
        walls.push_back(entry.second);
    }
    ASSERT_GE(walls.size(), 3u);
    zel::wall& w = *walls.front();
    // The middle of the wall's top face in its own coordinates, where the thickness runs towards
    // negative z. It goes from wall to world to screen with the window's current camera and
    // projector, so the pixel is right for the present zoom.
    const vector3<double> top =
        project(w.local_to_world(vector3<double>(w.get_width() / 2.0, w.get_height(), -w.get_thickness() / 2.0)),
                *window->get_view_camera(), *window->get_view_projector());
    const QPoint on_wall(static_cast<int>(top.x), static_cast<int>(top.y));
    undo_object& undo = *design->get_undo();
    // Later checks count from this index, so they do not depend on how many steps start-up left in
    // the history.
    const int steps = undo.current_index();
    send(QEvent::MouseButtonPress, on_wall, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, on_wall, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(w.get_color().get(), colour.get());
    EXPECT_EQ(undo.current_index(), steps + 1);
    // The left click paints the clicked wall alone; this keeps the later check on every wall
    // meaningful.
    EXPECT_NE(walls[1]->get_color().get(), colour.get());

    send(QEvent::MouseButtonPress, on_wall, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, on_wall, Qt::RightButton, Qt::NoButton);
    QMenu* menu = window->ContextMenu;
    ASSERT_TRUE(wait_until([&] { return menu->isVisible(); }));
    // The top level holds a single entry, the clicked wall by its display name; the choices are in
    // its submenu.
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text().toStdString(), w.get_display_name());
    QMenu* parts = menu->actions().front()->menu();
    ASSERT_NE(parts, nullptr);
    std::vector<std::string> items;
    for (QAction* a : parts->actions()) {
        items.push_back(a->text().toStdString());
    }
    // The order matters as well as the texts: the test picks index 2 below, which is "this part"
    // for the whole room.
    EXPECT_EQ(items, (std::vector<std::string>{text("UICM_WALL_THIS_PART"), text("UICM_WALL_ALL_PARTS"),
                                               text("UICM_ROOM_THIS_PART"), text("UICM_ROOM_ALL_PARTS")}));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().front()).center());
    // The submenu may appear later than the click, and its entries can be clicked only once it is
    // visible.
    ASSERT_TRUE(wait_until([&] { return parts->isVisible(); }));
    parts->grab().save(QString::fromStdString((zeltest::render_artifact_dir() / "wall_parts_menu.png").string()));
    QTest::mouseClick(parts, Qt::LeftButton, {}, parts->actionGeometry(parts->actions().at(2)).center());
    ASSERT_TRUE(wait_until([&] { return !menu->isVisible(); }));
    for (const zel::wall* each : walls) {
        EXPECT_EQ(each->get_color().get(), colour.get()) << each->get_id();
    }
    // Painting all the walls adds one step, not one for each wall, so a single undo takes the
    // whole command back.
    EXPECT_EQ(undo.current_index(), steps + 2);
    window->select_neutral_mode();
}

TEST_F(panels_window, AMaterialArmsTheTextureToolWithItsTextureScaleAndRotation)
{
    show_decoration(window->tsPatterns);
    ASSERT_EQ(window->lbMatColorGroup->count(), 6);
    QListWidgetItem* wood = window->lbMatColorGroup->item(3);
    // Chooses the wood group at index 3; the check further down on GEN_WOOD_OAK relies on its
    // first swatch.
    QTest::mouseClick(window->lbMatColorGroup->viewport(), Qt::LeftButton, {},
                      window->lbMatColorGroup->visualItemRect(wood).center());
    ASSERT_NE(window->material_panel, nullptr);
    EXPECT_FALSE(window->material_panel->ShowColorCodes);
    EXPECT_EQ(window->material_panel->ButtonHeight, 36);
    EXPECT_TRUE(window->material_panel->findChildren<QLabel*>().isEmpty()) << "no codes on materials";

    // Slider position 75 stands for (75 / 50) squared = 2.25. It is set before the swatch is
    // clicked, so the chosen paint must pick up the scale already on the page.
    window->tbScale->setValue(75);
    EXPECT_EQ(window->eScaleValue->text(), "2.25");
    window->grab().save(QString::fromStdString((zeltest::render_artifact_dir() / "decoration_patterns.png").string()));
    click_box(window->cbRotateTexture);
    counting_tool tool;
    window->texture_tool = &tool;
    const TColorPanel::color_btn_info& oak = window->material_panel->items().front();
    QTest::mouseClick(oak.button, Qt::LeftButton);
    const TfMain::paint_choice& paint = window->chosen_paint();
    EXPECT_EQ(paint.kind, TfMain::paint_choice::texture_color);
    EXPECT_EQ(paint.color->get_id(), "GEN_WOOD_OAK");
    EXPECT_EQ(paint.texture, global->get_color_texture(oak.color));
    // Without this the comparison above would also pass if both sides were empty.
    EXPECT_FALSE(paint.texture.empty());
    EXPECT_TRUE(paint.rotate);
    EXPECT_DOUBLE_EQ(paint.scale, 2.25);
    EXPECT_EQ(window->get_mouse_handler(), &tool);
    click_box(window->cbRotateTexture);
    // Clearing the box changes the chosen paint by itself, without another click on the swatch.
    EXPECT_FALSE(window->chosen_paint().rotate);

    // The button puts the slider back to the middle, where the scale is exactly 1.
    QTest::mouseClick(window->sbTextureScale, Qt::LeftButton);
    EXPECT_EQ(window->tbScale->value(), 50);
    EXPECT_EQ(window->eScaleValue->text(), "1");
    // Neutral mode first, then the pointer, as the local tool is about to go out of scope.
    window->select_neutral_mode();
    window->texture_tool = nullptr;
}

TEST_F(panels_window, TheColourFrameAndTheStandardColoursArmTheCustomColourTool)
{
    show_decoration(window->tsGenericColors);
    EXPECT_EQ(window->pcColors->currentWidget(), window->tsColorPicker) << "the picker is shown first";
    counting_tool tool;
    window->custom_color_tool = &tool;

    QTest::mouseClick(window->sbWallColorSetting, Qt::LeftButton);
    EXPECT_EQ(window->chosen_paint().kind, TfMain::paint_choice::custom_color);
    EXPECT_EQ(window->chosen_paint().custom, zel::clWall);
    EXPECT_FALSE(window->sbWallColorSetting->isChecked()) << "released";
    const graphics::color shown = decoration::to_color(window->frHSLColor1->get_color());
    // The chosen paint keeps the exact wall colour, but the frame's colour is read back from its
    // own hue, saturation and intensity, so a difference of up to 3 in 255 is accepted.
    EXPECT_NEAR(shown.get_red_component(), zel::clWall.get_red_component(), 3) << "the frame shows the wall colour";
    EXPECT_EQ(window->get_mouse_handler(), &tool);

    // Neutral mode takes the tool out again; the second handler check can then succeed only if the
    // click on the preview arms it anew.
    window->select_neutral_mode();
    // Hue 0 at full saturation and half intensity is pure red, which gives the exact value 255, 0,
    // 0 below.
    window->frHSLColor1->tbHue->setValue(0);
    window->frHSLColor1->tbSaturation->setValue(100);
    window->frHSLColor1->tbIntensity->setValue(50);
    // Any button on the preview: here the right one.
    QTest::mouseClick(window->frHSLColor1->shpCol, Qt::RightButton);
    EXPECT_EQ(window->chosen_paint().custom, graphics::color(255, 0, 0));
    EXPECT_EQ(window->get_mouse_handler(), &tool);
    window->select_neutral_mode();
    window->custom_color_tool = nullptr;
}

TEST_F(panels_window, TheDxfCommandAsksForTheFileAndWritesTheDrawing)
{
    const fs::path dxf = home.path() / "room.dxf";
    ui.answer_save_file(dxf.string(), "DXF files (*.dxf)|*.dxf");
    window->miExportDXF->trigger();
    // No answer left over means the file dialog was really asked for; the file alone would not
    // show that.
    EXPECT_EQ(ui.pending_answers(), 0u);
    const std::string text = zeltest::read_file(dxf);
    // Group code 999 is a comment in DXF, so the file opens with one that names its producer.
    EXPECT_EQ(text.rfind("999\r\nGenerated by Corvane Roomwright 2\r\n", 0), 0u);
    // The ending "0", CR LF, "EOF", CR LF is eight characters long. The size is tested first,
    // because on a shorter text the subtraction would wrap around and substr would throw.
    EXPECT_TRUE(text.size() > 8 && text.substr(text.size() - 8) == "0\r\nEOF\r\n");
    // Cancelled: nothing asked, nothing written.
    ui.answer_save_file(std::nullopt);
    window->miExportDXF->trigger();
    EXPECT_EQ(ui.pending_answers(), 0u);
}

TEST_F(panels_window, BillingSaysWhenTheCollectionGivesNoOrderDocument)
{
    // The answer is tied to the expected message text; a used-up queue afterwards shows that the
    // message appeared.
    ui.answer_message(platform::ui::answer::ok, text("UIMF_NO_ORDER_DOCUMENT"));
    window->aBill->trigger();
    EXPECT_EQ(ui.pending_answers(), 0u);
    // The order list is the program's own (its dialog is shown by the program runs).
    EXPECT_TRUE(window->choose_order);
    EXPECT_TRUE(window->aOrderList->isEnabled());
    EXPECT_TRUE(window->aAddOrder->isEnabled());
}

// A page of the PDF as an image, by poppler's pdftoppm.
QImage pdf_page(const fs::path& pdf, const fs::path& prefix)
{
    // At 20 dots per inch an A4 page is only about 165 by 234 pixels, enough to find where the
    // drawing ends. With -singlefile the output is the prefix plus ".png" and no page number,
    // which the load below relies on.
    const std::string command = "pdftoppm -r 20 -png -singlefile '" + pdf.string() + "' '" + prefix.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return QImage(QString::fromStdString(prefix.string() + ".png"));
}

// The bottom of the non-white part of the picture, as a fraction of its height.
double drawn_bottom(const QImage& page)
{
    // Starts at -1 so that a blank page gives (−1 + 1) / height = 0, which the caller takes as
    // "nothing drawn".
    int bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // One dark enough pixel settles a row, and later rows overwrite earlier ones, so the
            // last drawn row remains. Greys from 240 up count as paper. On a 234-row page with row
            // 116 as the last, the result is 117 / 234 = 0.5.
            if (qGray(page.pixel(x, y)) < 240) {
                bottom = y;
                break;
            }
        }
    }
    return (bottom + 1) / static_cast<double>(page.height());
}

TEST_F(panels_window, ThePrintScreenFillsThePageWidthKeepingTheViewsProportions)
{
    const double aspect = window->ortho_projector.width() / window->ortho_projector.height();
    ASSERT_GT(aspect, 0.0);
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(orientation == QPageLayout::Portrait ? "portrait" : "landscape");
        const fs::path pdf = home.path() / (orientation == QPageLayout::Portrait ? "portrait.pdf" : "landscape.pdf");
        int page_width = 0, page_height = 0;
        // Takes the place of the print dialog: it sends the job to a PDF, and returning true
        // counts as the user's OK. It captures locals of this pass by reference, so it is set
        // again for each orientation.
        window->print_dialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf.string()));
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(orientation);
            printer.setFullPage(true);
            // Read after paper size, orientation and full-page mode are set, since each of them
            // changes the result. Full-page mode makes the size that of the whole sheet, so it
            // compares with the rendered page.
            page_width = printer.width();
            page_height = printer.height();
            return true;
        };
        window->miPrintscreen->trigger();
        ASSERT_TRUE(fs::exists(pdf));
        EXPECT_TRUE(window->findChildren<TFormProgress*>().isEmpty()) << "the progress window is gone";
        const QImage page = pdf_page(pdf, home.path() / "page");
        ASSERT_FALSE(page.isNull());
        page.save(QString::fromStdString((zeltest::render_artifact_dir() / pdf.filename().replace_extension(".png")).string()));
        // The page image is small, so rounding to whole pixels shifts the ratio a little; 0.02
        // allows for that.
        EXPECT_NEAR(page.width() / static_cast<double>(page.height()), page_width / static_cast<double>(page_height),
                    0.02);
        // At full page width the picture is width / aspect high; divided by the page height this
        // is the part it covers. With an aspect of 1.5, A4 portrait gives 210 / 1.5 / 297 = 0.47
        // and landscape 297 / 1.5 / 210 = 0.94. The cap of 1 covers views taller than the page.
        const double expected = std::min(1.0, page_width / aspect / page_height);
        EXPECT_GT(drawn_bottom(page), 0.0) << "the view is drawn";
        // An upper limit only: the view may have empty space at its bottom, so the last dark row
        // can lie higher.
        EXPECT_LE(drawn_bottom(page), expected + 0.02) << "nothing below the fitted picture";
    }
    // Answers as a cancelled dialog. It also replaces the function from the loop, whose captured
    // references ended with the last pass.
    window->print_dialog = [](QPrinter&) { return false; };
    window->miPrintscreen->trigger(); // cancelled: nothing happens
}

TEST_F(panels_window, TheOptionsTakeTheStandardAndTheDesignsPercentage)
{
    int standard = 10, current = 15;
    // Builds callbacks onto the two local numbers, so the test sees exactly what a dialog stores
    // and when. Each dialog gets a fresh set.
    const auto access = [&] {
        TfOptions::percentages a;
        a.get_standard = [&] { return standard; };
        a.set_standard = [&](int p) { standard = p; };
        a.get_current = [&] { return current; };
        a.set_current = [&](int p) { current = p; };
        return a;
    };
    {
        TfOptions dialog(window.get(), global->translations, access());
        EXPECT_EQ(dialog.windowTitle().toStdString(), text("UIOPT_TITLE"));
        dialog.show();
        EXPECT_EQ(dialog.eStdPercentage->text(), "10");
        EXPECT_EQ(dialog.lblCurrentValue->text(), "15");
        dialog.eCurrentPercentage->setText("17");
        // Setting the text from code does not count as finished editing in Qt, so the typed values
        // are applied explicitly.
        dialog.apply_edits();
        EXPECT_EQ(dialog.standard_percentage(), 10) << "the current one alone changes";
        EXPECT_EQ(dialog.current_percentage(), 17);
        dialog.eStdPercentage->setText("12");
        // The standard was typed but not applied, so OK itself has to take over pending edits.
        QTest::mouseClick(dialog.sbOK, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(standard, 12);
    // The 17 entered earlier is lost: going from 10 to 12 as standard overrides the design's own
    // value.
    EXPECT_EQ(current, 12) << "a changed standard also becomes the design's";
    {
        TfOptions dialog(window.get(), global->translations, access());
        dialog.show();
        dialog.eStdPercentage->setText("30");
        dialog.apply_edits();
        // The edit was applied within the dialog, yet the callbacks are not used until OK, so 30
        // reaches neither number.
        QTest::mouseClick(dialog.sbCancel, Qt::LeftButton);
    }
    EXPECT_EQ(standard, 12) << "Cancel stores nothing";
    EXPECT_EQ(current, 12);

    // Through the menu: the design's percentage.
    global->charge_percentage = 5;
    bool shown = false;
    // The menu command blocks while its modal dialog is open. The timer is therefore set
    // beforehand and fires inside the dialog's own event loop, where it finds the dialog, edits it
    // and closes it.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TfOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        dialog->eCurrentPercentage->setText("8");
        QTest::mouseClick(dialog->sbOK, Qt::LeftButton);
    });
    window->miOptions->trigger();
    // Checks that the timer's code got past finding the dialog; its ASSERT leaves only the lambda,
    // not the test.
    EXPECT_TRUE(shown);
    EXPECT_EQ(global->charge_percentage, 8);
}

TEST_F(panels_window, TheDeveloperSettingsSwitchAtOnce)
{
    // Returns with the window open, unlike the options, so the test works on it directly and
    // without a timer.
    window->aShowDevSettingsExecute();
    auto* settings = window->findChild<TfDevSettings*>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->cbAssistants->isChecked(), global->use_assistants);
    // The starting value is not assumed; the check is that one click turns it round.
    const bool before = global->use_assistants;
    click_box(settings->cbAssistants);
    EXPECT_EQ(global->use_assistants, !before);
    click_box(settings->cbDragWallCorners);
    EXPECT_TRUE(global->drag_wall_corners);
    settings->tsDebug->show();
    // The box can be clicked only when its page is the current one.
    settings->pcDevSettings->setCurrentWidget(settings->tsDebug);
    click_box(settings->cbShowLeftPanel);
    // The panel goes as soon as the box is clicked, before OK; the second click brings it back so
    // that the window ends as it began.
    EXPECT_FALSE(window->pnlLeftInterface->isVisible()) << hidden_at(settings->cbShowLeftPanel);
    click_box(settings->cbShowLeftPanel);
    EXPECT_TRUE(window->pnlLeftInterface->isVisible()) << hidden_at(window->pnlLeftInterface);
    QTest::mouseClick(settings->sbOK, Qt::LeftButton);
    EXPECT_FALSE(settings->isVisible());
}

TEST_F(panels_window, TheObjectMapListsEveryObjectOfTheDesign)
{
    TFormObjectMap map(window.get(), window->object_space());
    map.show();
    const auto& objects = window->object_space()->get_objects();
    ASSERT_EQ(map.ListView1->topLevelItemCount(), static_cast<int>(objects.size()));
    EXPECT_EQ(map.Label2->text().toInt(), static_cast<int>(objects.size()));
    if (!objects.empty()) {
        const QTreeWidgetItem* first = map.ListView1->topLevelItem(0);
        // Rows follow the order of the object map: the first row shows the first key and, beside
        // it, the class id of that object.
        EXPECT_EQ(first->text(0).toStdString(), objects.begin()->first);
        EXPECT_EQ(first->text(1).toStdString(), objects.begin()->second->class_id());
    }
    // Without an object space the window stays empty and counts 0.
    TFormObjectMap none(window.get(), nullptr);
    none.show();
    EXPECT_EQ(none.ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(none.Label2->text(), "0");
}

// An assistant whose one action disables itself, and that may be suppressed.
class order_assistant : public zel::assistant
{
public:
    // Active and allowed to be suppressed from the start; with_action = false gives an assistant
    // that has a text but no button.
    explicit order_assistant(std::string id, bool with_action = true) : assistant(nullptr), m_action(with_action)
    {
        set_id(id);
        set_active(true);
        set_allow_supress(true);
    }
    std::string class_id() const override { return "order_assistant"; }
    std::string get_title() const override { return "Check " + get_id(); }
    zel::assistant_action get_action(const std::string& id) override
    {
        // The callback holds the assistant's address and its own copy of the id, so the assistant
        // must outlive every button that carries it.
        return [this, id](void*) { ++clicks[id]; };
    }
    void evaluate() override {}
    std::vector<std::string> get_info_ids() override { return {"INFO"}; }
    std::string get_text(const std::string& id) override { return id + " of " + get_id(); }
    std::vector<std::string> get_action_ids() override
    {
        return m_action ? std::vector<std::string>{"FIX"} : std::vector<std::string>{};
    }
    // Reading a missing key of the map creates it with 0, so the action is enabled until its first
    // click and disabled from then on. The id passed in plays no part.
    bool action_is_enabled(const std::string&) override { return clicks["FIX"] == 0; }
    std::map<std::string, int> clicks;

private:
    bool m_action;
};

// Titles in the order of the panels, so a comparison checks both which assistants are listed and
// their order.
std::vector<std::string> titles(const TfAssistantsDetails& d)
{
    std::vector<std::string> out;
    for (QGroupBox* panel : d.panels()) {
        out.push_back(panel->title().toStdString());
    }
    return out;
}

TEST_F(panels_window, TheAssistantsDetailsShowTheNewStateAfterAnActionAndTheSuppressedOnes)
{
    zel::assistant_manager manager(nullptr);
    auto* lights = new order_assistant("lights");
    auto* plain = new order_assistant("plain", false);
    manager.add_assistant(lights);
    manager.add_assistant(plain);
    // Declared after the manager, so the window is destroyed before the manager it points to.
    TfAssistantsDetails details(window.get());
    details.set_manager(&manager);
    // Mode 0 is the normal list; the box for suppressed assistants changes it to 1 below.
    details.show_assistants(0, "ASST_BEFORE_ORDER_VIEW");
    details.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(details), (std::vector<std::string>{"Check lights", "Check plain"}));

    // The action's button goes with its panel once the click is over.
    QPushButton* fix = details.panels()[0]->findChild<QPushButton*>();
    ASSERT_NE(fix, nullptr);
    EXPECT_EQ(fix->text(), "FIX of lights");
    QTest::mouseClick(fix, Qt::LeftButton);
    QCoreApplication::processEvents(); // the deferred rebuild
    // processEvents does not carry out deletions postponed with deleteLater when no event loop is
    // running, so they are sent explicitly. The old button may be gone after this, which is why it
    // is looked up again and not reused.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(lights->clicks["FIX"], 1);
    QPushButton* rebuilt = details.panels()[0]->findChild<QPushButton*>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_FALSE(rebuilt->isEnabled()) << "the new state at once";

    // Suppressing greys the assistant with actions but keeps it listed.
    QCheckBox* suppress = details.panels()[0]->findChild<QCheckBox*>();
    ASSERT_NE(suppress, nullptr);
    click_box(suppress);
    QCoreApplication::processEvents();
    EXPECT_TRUE(lights->is_suppressed());
    // The assistant just suppressed stays in the current list, greyed, so the user can still take
    // it back; it leaves only when the list is next filled.
    EXPECT_EQ(titles(details).size(), 2u);
    EXPECT_FALSE(details.panels()[0]->findChild<QPlainTextEdit*>()->isEnabled());

    click_box(details.cbShowSuppressedAssistants);
    QCoreApplication::processEvents();
    EXPECT_EQ(details.get_mode(), 1);
    // Mode 1 lists the suppressed assistants alone.
    EXPECT_EQ(titles(details), (std::vector<std::string>{"Check lights"}));
    click_box(details.cbShowSuppressedAssistants);
    QCoreApplication::processEvents();
    // Back in mode 0 the list is filled anew, and "lights", now suppressed, is no longer in it.
    EXPECT_EQ(titles(details), (std::vector<std::string>{"Check plain"}));
}

TEST_F(panels_window, BillingShowsTheActiveAssistantsFirstAndOnlyWhenThereAreAny)
{
    zel::assistant_manager* manager = design->get_assistant_manager();
    ASSERT_NE(manager, nullptr);
    manager->add_assistant(new order_assistant("lights"));
    bool shown = false;
    // Set before the command, because billing blocks in the modal window; the timer runs inside
    // its event loop and presses OK.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TfAssistantsDetails*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(titles(*dialog), (std::vector<std::string>{"Check lights"}));
        QTest::mouseClick(dialog->sbOK, Qt::LeftButton);
    });
    // After OK billing goes on to the same message as without assistants, since the collection
    // still gives no order document, so this answer has to be queued too.
    ui.answer_message(platform::ui::answer::ok, text("UIMF_NO_ORDER_DOCUMENT"));
    window->aBill->trigger();
    EXPECT_TRUE(shown);
}

// A condition that never holds; the viewer only shows it.
struct shown_leaf : zel::article::booltree_leaf
{
    bool evaluate(const zel::evaluatable&) const override { return false; }
};

// Article rules of a small set: leaves, a combine node, and master codes
// with an atomic code, a selector and a sequence.
struct small_rule_set
{
    // The rule repositories are shared by the whole process. They are emptied first, so that the
    // viewer lists exactly this set and nothing that start-up or another test put there.
    small_rule_set()
    {
        using namespace zel::article;
        clear_booltree_node_repositories();
        clear_subcode_repositories();
        auto* wide = new shown_leaf();
        wide->set_property("WIDTH");
        wide->set_operator(PO_GREATER);
        wide->set_compare_value("1000");
        auto* odd = new shown_leaf();
        odd->set_property("KIND");
        // A number for which the viewer has no name, so that its row shows an empty operator.
        odd->set_operator(property_operator(3));
        odd->set_negate(true);
        refcount_ptr<booltree_node> wide_node(wide), odd_node(odd);
        get_booltree_nodes_repos()["L1"] = wide_node;
        get_booltree_nodes_repos()["L2"] = odd_node;
        auto* both = new booltree_combine();
        refcount_ptr<booltree_node> both_node(both);
        both->set_node1(refcount_ptr<booltree_node>(new shown_leaf())); // in no repository
        // The same node as L1, so the viewer can show that id for the second operand, while the
        // first operand has none to show.
        both->set_node2(wide_node);
        both->set_negate_node2(true);
        both->set_logical_operator(LO_OR);
        get_booltree_nodes_repos()["C1"] = both_node;
        // A combine node is entered in both repositories, as the same object. The general one then
        // holds L1, L2 and C1, which lets the test check that the viewer leaves C1 out of the
        // leaves.
        get_booltree_combine_nodes_repos()["C1"] = refcount_ptr<booltree_combine>::dynamic_cast_from(both_node);
        const auto atomic = [](const char* code) {
            auto* s = new subcode_type_atomic();
            s->set_code_string(code);
            return refcount_ptr<subcode>(s);
        };
        refcount_ptr<subcode> a = atomic("A"), b = atomic("B");
        get_all_subcodes_repos()["SA"] = a;
        get_all_subcodes_repos()["SB"] = b;
        auto* choose = new subcode_type_selector();
        refcount_ptr<subcode> choose_code(choose);
        // Together the selector reads: A when WIDTH is greater than 1000, otherwise B.
        refcount_ptr<conditional_subcode> when_wide(new conditional_subcode());
        when_wide->set_condition(wide_node);
        when_wide->set_subcode(a);
        choose->add_conditional_subcode(when_wide);
        choose->set_default_subcode(b);
        get_all_subcodes_repos()["SEL"] = choose_code;
        // A selector without any condition, to show that the viewer goes straight to its default.
        auto* empty = new subcode_type_selector();
        refcount_ptr<subcode> empty_code(empty);
        empty->set_default_subcode(a);
        get_all_subcodes_repos()["EMPTY"] = empty_code;
        auto* seq = new subcode_type_sequence();
        refcount_ptr<subcode> seq_code(seq);
        // The sequence holds the selector and then A, which the selector uses as well; one code
        // may hang in several places of the trees.
        seq->add_subcode(choose_code);
        seq->add_subcode(a);
        get_all_subcodes_repos()["SEQ"] = seq_code;
        get_master_code_repos()["BOARD"] = seq_code;
        get_master_code_repos()["PLAIN"] = a;
        get_master_code_repos()["SHELF"] = empty_code;
    }
    // Leaves the shared repositories empty, so that later tests do not meet these rules.
    ~small_rule_set()
    {
        zel::article::clear_booltree_node_repositories();
        zel::article::clear_subcode_repositories();
    }
};

// Takes every column, empty ones included, so a value in the wrong column makes the comparison
// fail.
std::vector<std::string> row(const QTreeWidgetItem* item)
{
    std::vector<std::string> out;
    for (int i = 0; i < item->columnCount(); ++i) {
        out.push_back(item->text(i).toStdString());
    }
    return out;
}

// The tree below an item, one line per item, indented by two blanks per level.
void tree_lines(const QTreeWidgetItem* item, int depth, std::vector<std::string>& out)
{
    // The item itself comes before its children, so the lines read from top to bottom like the
    // expanded tree.
    out.push_back(std::string(2 * depth, ' ') + item->text(0).toStdString());
    for (int i = 0; i < item->childCount(); ++i) {
        tree_lines(item->child(i), depth + 1, out);
    }
}

TEST_F(panels_window, TheArticleRuleViewerListsLeavesCombineNodesAndTheCodeTrees)
{
    // Comes before the viewer, which has its lists filled once it is constructed.
    small_rule_set rules;
    TfBooltree viewer(window.get());
    EXPECT_EQ(viewer.PageControl1->currentWidget(), viewer.TabSheet3);
    ASSERT_EQ(viewer.LeafNodesView->topLevelItemCount(), 2) << "combine nodes are not leaves";
    // The columns are id, property, operator, negation and value; "-" means not negated.
    EXPECT_EQ(row(viewer.LeafNodesView->topLevelItem(0)),
              (std::vector<std::string>{"L1", "WIDTH", "greater", "-", "1000"}));
    EXPECT_EQ(row(viewer.LeafNodesView->topLevelItem(1)), (std::vector<std::string>{"L2", "KIND", "", "yes", ""}))
        << "operator 3 has no name";
    ASSERT_EQ(viewer.CombineNodesView->topLevelItemCount(), 1);
    // The first operand's column is empty because that leaf is in no repository and so has no id.
    // "yes" in the last column is the negation of the second operand, L1.
    EXPECT_EQ(row(viewer.CombineNodesView->topLevelItem(0)),
              (std::vector<std::string>{"C1", "OR", "", "-", "L1", "yes"}));

    std::vector<std::string> lines;
    for (int i = 0; i < viewer.MastercodeView->topLevelItemCount(); ++i) {
        tree_lines(viewer.MastercodeView->topLevelItem(i), 0, lines);
    }
    // Shared codes are written out wherever they are used: SA appears four times, twice under
    // BOARD and once each under PLAIN and SHELF.
    EXPECT_EQ(lines, (std::vector<std::string>{"BOARD",
                                               "  Sequence: SEQ",
                                               "    Selector: SEL",
                                               "      Conditional subcode",
                                               "        Condition: L1",
                                               "        Atomic: SA",
                                               "      Default:",
                                               "        Atomic: SB",
                                               "    Atomic: SA",
                                               "PLAIN",
                                               "  Atomic: SA",
                                               "SHELF",
                                               "  Selector: EMPTY",
                                               "    Default:",
                                               "      Atomic: SA"}));
}

TEST_F(panels_window, TheNewWindowsFitA1366By768Screen)
{
    // Checks the natural size and then the smallest allowed height. expandedTo takes the larger of
    // the layout's minimum and the one set on the window, so a window that cannot be made low
    // enough fails as well.
    const auto fits = [](QWidget& w, const char* name) {
        w.adjustSize();
        EXPECT_LE(w.width(), 1366) << name;
        EXPECT_LE(w.height(), 768) << name;
        const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
        EXPECT_LE(least.height(), 768) << name;
    };
    // The windows are only measured, not shown or used, so empty callbacks and a null object space
    // are enough here.
    TfOptions options(window.get(), global->translations, {});
    fits(options, "options");
    TfDevSettings settings(window.get(), {});
    fits(settings, "developer settings");
    TFormObjectMap map(window.get(), nullptr);
    fits(map, "object map");
    TfAssistantsDetails details(window.get());
    fits(details, "assistants");
    TfBooltree viewer(window.get());
    fits(viewer, "article rules");
}

} // namespace tests_Main_main_window_panels_test
