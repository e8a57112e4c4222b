// The plug-in started on a stand-in of the program joins the door-system
// tools, wizard and builder: the tools and the snapping reach the builder's operations, the
// door-system tool's second click opens the measuring wizard on the builder
// and the preview, the start panel's measuring button installs the
// door-system tool and its match button the match-to-doors tool, and the step frames hold the real blende-height and
// wall-attachment frames. free_collection takes every one of them away.
#include "../../support/log_capture.h"
#include "../hosted_catalogue.h"
#include "../widget_application.h"
#include "catalogue/dialogs/position_frames.h"
#include "catalogue/dialogs/system_measure_form.h"
#include "catalogue/dialogs/wall_attachment_form.h"
#include "catalogue/doors/assembly/builder_operations.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/assembly/doors_mouse_tools.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/assembly/measure_step2.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/editing/match_doors_tool.h"
#include "catalogue/editing/system_cm_dispatcher.h"
#include "catalogue/frames/door_catalogue_frame.h"
#include "catalogue/frames/doors_start_panel.h"
#include "catalogue/frames/step2_frame.h"
#include "modelbase/objects/placebox.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "util/zel_exception.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace qrvtest::catalogue_door_tools_wiring_window_test {

using namespace zel::doors;

struct door_tools_wiring : hosted_catalogue
{
    static void SetUpTestSuite() { ensure_widget_application(); }

    // Runs the installed wizard and presses the button once it is shown;
    // answers the wizard's result and the wizard seen.
    static std::pair<int, TfSystemMeasure*> run_wizard(system_measure_wizard& wizard, zel::placebox& preview,
                                                       bool ok)
    {
        TfSystemMeasure* seen = nullptr;
        QTimer::singleShot(0, [&] {
            seen = dynamic_cast<TfSystemMeasure*>(QApplication::activeModalWidget());
            EXPECT_NE(seen, nullptr) << "the wizard is shown modally";
            if (seen) {
                EXPECT_EQ(seen->get_preview(), &preview);
                (ok ? seen->sbOK : seen->sbCancel)->click();
            }
        });
        const int result = wizard(*get_system_builder(), preview);
        return {result, seen};
    }
};

TEST_F(door_tools_wiring, the_started_plugin_joins_the_door_pieces_and_free_collection_parts_them)
{
    start_hosted();
    builder_operations* operations = get_builder_operations();
    ASSERT_NE(operations, nullptr) << "the tools and the snapping reach the builder";
    EXPECT_TRUE(has_profile_color_visitor_maker()) << "the door frames' profile colours reach their visitor";

    start_system_measuring(program);
    EXPECT_EQ(program.handler, &get_doors_mouse_handler()) << "the measuring button installs the door-system tool";
    program.set_mouse_handler(nullptr);

    system_measure_wizard wizard = set_system_measure_wizard(nullptr);
    ASSERT_TRUE(wizard);
    set_system_measure_wizard(wizard);
    auto* preview = new zel::placebox(nullptr);
    program.space.add_object(preview);
    preview->set_size(vector3<int>(20000, 24000, 900));
    // The opening the tool's two clicks would give: 2000 mm along a wall of a
    // room 2400 mm high; the wizard's OK takes only measures a wall can have.
    system_builder2* builder = get_system_builder();
    builder->set_end_point(0, {0.0, 0.0});
    builder->set_end_point(1, {20000.0, 0.0});
    builder->set_uniform_height(24000);
    const struct
    {
        bool ok;
        int result;
    } answers[] = {{true, 1}, {false, 0}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.ok);
        const auto [result, seen] = run_wizard(wizard, *preview, a.ok);
        EXPECT_NE(seen, nullptr);
        EXPECT_EQ(result, a.result);
    }
    delete preview;

    QWidget parent;
    step2_sub_frames& makers = step2_sub_frame_makers();
    std::unique_ptr<blende_height_part> blende = makers.blende(&parent);
    auto* blende_frame = dynamic_cast<TfrBlendeHeight*>(blende->widget());
    ASSERT_NE(blende_frame, nullptr);
    std::vector<std::pair<int, int>> divided;
    blende->on_change = [&](int b, int f) { divided.emplace_back(b, f); };
    blende->set_heights(25000, 3000, true);
    EXPECT_EQ(divided, (std::vector<std::pair<int, int>>{{3000, 22000}}));
    EXPECT_EQ(blende->get_frame_height(), 22000);

    std::unique_ptr<wall_attachment_part> wall = makers.wall(&parent);
    auto* wall_frame = dynamic_cast<TfrWallAttachment*>(wall->widget());
    ASSERT_NE(wall_frame, nullptr);
    EXPECT_TRUE(wall_frame->grpWallAttachment->isHidden()) << "clicks reach the profile buttons below";
    wall_snap_params end;
    end.m_position = 12000;
    end.m_attachment = 2;
    wall->set_wall_space_point(end);
    wall->set_active(true);
    EXPECT_TRUE(wall->is_active());
    std::vector<int> told;
    wall->on_change = [&](const wall_snap_params& p) { told.push_back(p.m_attachment); };
    wall_frame->cbAttachment->click();
    EXPECT_EQ(told, std::vector<int>{0}) << "the user's change reaches the step";
    EXPECT_EQ(wall->get_wall_space_point().m_attachment, 0);
    EXPECT_EQ(wall->get_wall_space_point().m_position, 12000);
    blende.reset();
    wall.reset();

    free_collection();
    EXPECT_EQ(get_builder_operations(), nullptr);
    EXPECT_FALSE(has_profile_color_visitor_maker());
    EXPECT_FALSE(set_system_measure_wizard(nullptr));
    EXPECT_THROW(start_system_measuring(program), zel_msg_exception);
    std::unique_ptr<wall_attachment_part> plain_wall = step2_sub_frame_makers().wall(&parent);
    EXPECT_EQ(dynamic_cast<TfrWallAttachment*>(plain_wall->widget()), nullptr);
    std::unique_ptr<blende_height_part> plain_blende = step2_sub_frame_makers().blende(&parent);
    EXPECT_EQ(dynamic_cast<TfrBlendeHeight*>(plain_blende->widget()), nullptr);
}

TEST_F(door_tools_wiring, every_step_frame_shows_the_real_sub_frames_inside_it_in_translated_texts)
{
    start_hosted();
    for (const step2_member& member : step2_members()) {
        SCOPED_TRACE(member.frame_name);
        step2_frame frame(member, "Line");
        frame.translate();
        QWidget* blende = frame.blende().widget();
        ASSERT_NE(dynamic_cast<TfrBlendeHeight*>(blende), nullptr);
        EXPECT_TRUE(frame.rect().contains(blende->geometry())) << "the blende frame fits in the step frame";
        const auto* heights = static_cast<TfrBlendeHeight*>(blende);
        for (const QLabel* label : {heights->lblBlendeHeight, heights->lblFrameHeight}) {
            EXPECT_LE(label->geometry().right(), heights->gbBlendeHeight->width());
            EXPECT_FALSE(label->text().isEmpty());
            EXPECT_FALSE(label->text().startsWith("UI")) << label->text().toStdString();
        }
        for (int end = 0; end < 2; ++end) {
            ASSERT_NE(dynamic_cast<TfrWallAttachment*>(frame.wall_attachment(end).widget()), nullptr);
        }
    }
    // A picture to look at, under <build>/test-artifacts/frames/.
    step2_frame first(step2_members().front(), "Line");
    first.translate();
    const std::filesystem::path dir = std::filesystem::path(ZEL_BINARY_DIR) / "test-artifacts" / "frames";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(first.grab().save(QString::fromStdString((dir / "step2_frame_with_real_sub_frames.png").string())));
}

// The started plug-in makes the frames' step frame the frame of the lines'
// second steps; free_collection leaves the steps without a frame maker.
TEST_F(door_tools_wiring, the_started_plugin_gives_the_second_steps_the_step_frame_and_free_collection_takes_it)
{
    start_hosted();
    step2_page_maker maker = set_step2_page_maker(nullptr);
    ASSERT_TRUE(maker) << "the frames install their step frame";
    set_step2_page_maker(maker);
    const doors_info* info = find_doors_info("qrv_lumoplus_rolling");
    ASSERT_NE(info, nullptr);
    ASSERT_FALSE(info->get_measure_steps().empty());
    auto* step = dynamic_cast<measure_step2*>(info->get_measure_steps().front());
    ASSERT_NE(step, nullptr);
    QWidget* frame = step->get_frame();
    ASSERT_NE(dynamic_cast<step2_frame*>(frame), nullptr);
    EXPECT_EQ(frame->objectName().toStdString(), "TfrLumoplusBSystemStep2");
    step->free_frame();
    EXPECT_EQ(step->peek_frame(), nullptr);
    free_collection();
    EXPECT_FALSE(set_step2_page_maker(nullptr)) << "the steps have no frame maker again";
}

// The started plug-in answers the program's context menu of a door system
// with its door menu, and its help entries reach the collection's document
// opener, which logs a document that is not there; free_collection takes the
// opener away again.
TEST_F(door_tools_wiring, the_started_plugin_builds_the_door_menus_and_opens_their_documents)
{
    start_hosted();
    auto* s = new zel::doors::system(&catalogue_translations);
    s->set_collection_id("qrv_rundvik_rolling");
    program.space.add_object(s);
    QMenu menu;
    ASSERT_TRUE(get_collection()->get_interface()->build_context_menu(&menu, s, vector3<double>(0, 0, 0)));
    auto* sub = menu.findChild<QMenu*>("menu_qrv_system");
    ASSERT_NE(sub, nullptr);
    ASSERT_FALSE(sub->actions().isEmpty());
    EXPECT_EQ(sub->actions().front()->objectName().toStdString(), "UIGEN_DELETE");
    EXPECT_NE(sub->actions().front()->text().toStdString(), "UIGEN_DELETE") << "translated";
    EXPECT_FALSE(get_collection()->get_interface()->build_context_menu(&menu, nullptr, vector3<double>(0, 0, 0)));

    ASSERT_TRUE(get_door_menu_dialogs().open_document);
    // The menus' dialogs are the plug-in's own.
    const door_menu_dialogs& dialogs = get_door_menu_dialogs();
    EXPECT_TRUE(dialogs.system_properties && dialogs.door_sizes && dialogs.segment_sizes && dialogs.door_properties &&
                dialogs.blende_height && dialogs.reenter_system_height && dialogs.light_rail && dialogs.reducer_count &&
                dialogs.subgroups);
    {
        // This data folder holds no documents: the help entry tells the user which file is missing.
        const std::string missing = (where.data_folder / "docs" / "Lumo.pdf").string();
        platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
        platform::ui::scoped_user_interaction installed{ui};
        ui.answer_message(platform::ui::answer::ok, missing);
        zeltest::log_capture log;
        get_system_cm_dispatcher().show_door_help(nullptr, nullptr);
        EXPECT_TRUE(log.contains("Plug-in document not found: " + missing)) << log.text();
        ASSERT_EQ(ui.calls().size(), 1u);
        EXPECT_EQ(ui.calls().front().caption, "Help");
        EXPECT_EQ(ui.calls().front().text, "The document is missing from the installation:\n" + missing);
    }
    free_collection();
    EXPECT_FALSE(get_door_menu_dialogs().open_document);
    EXPECT_FALSE(get_door_menu_dialogs().door_properties);
}

TEST_F(door_tools_wiring, the_wall_attachment_tool_asks_the_real_dialog_and_reads_the_users_choice_back)
{
    start_hosted();
    wall_attachment_dialog dialog = set_wall_attachment_dialog(nullptr);
    ASSERT_TRUE(dialog) << "the plug-in installs the dialog";
    set_wall_attachment_dialog(dialog);
    const struct
    {
        bool ok;
        int result;
        int attachment; // after the click on the attachment box
    } answers[] = {{true, 1, 0}, {false, 0, 2}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.ok);
        wall_snap_params end;
        end.m_position = 12000;
        end.m_attachment = 2;
        QTimer::singleShot(0, [&] {
            auto* shown = dynamic_cast<TfWallAttachment*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr) << "the dialog is shown modally";
            EXPECT_EQ(shown->frame()->wall_end().m_attachment, 2) << "it shows the tool's record";
            shown->frame()->cbAttachment->click();
            shown->findChild<QPushButton*>(a.ok ? "sbOK1" : "sbCancel1")->click();
        });
        EXPECT_EQ(dialog(end), a.result);
        EXPECT_EQ(end.m_attachment, a.attachment);
        EXPECT_EQ(end.m_position, 12000);
    }
    free_collection();
    EXPECT_FALSE(set_wall_attachment_dialog(nullptr));
}

TEST_F(door_tools_wiring, the_start_panels_match_button_installs_the_match_to_doors_tool)
{
    start_hosted();
    // A design with sliding doors: there are doors to match an interior to.
    program.space.add_object(new zel::doors::frame(&catalogue_translations));
    TfrDoors panel;
    EXPECT_FALSE(panel.pnlMatch->isHidden()) << "the match button is offered";
    panel.sbMatchDoors->click();
    EXPECT_EQ(program.handler, &match_to_doors_tool());
    program.set_mouse_handler(nullptr);
}

} // namespace qrvtest::catalogue_door_tools_wiring_window_test
