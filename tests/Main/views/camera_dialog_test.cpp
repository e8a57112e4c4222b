// The camera dialog on the 3D window: numbers shown in millimetres and
// degrees, typed values with their limits, the track bars moved without
// their handlers, stepping, and a camera saved to a file and loaded back.
#include "gl_test_context.h"
#include "window3d_room.h"

#include "Main/views/TForm3D.h"
#include "Main/views/Tf3DCam.h"

#include "Common/render/opengl_renderer.h"
#include "modelbase/translation_repository.h"

#include "platform/ui/scripted_user_interaction.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "support/temp_dir.h"
#include "support/window_focus.h"

#include <gtest/gtest.h>

#include <functional>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

namespace Main_views_camera_dialog_test {

using zeltest::window3d_room;

// Each test gets its own room, window and dialog: SetUp opens the dialog through the window's
// details button, and the tests then call handlers or click and compare the fields with the
// window's values.
class CameraDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        form = std::make_unique<TForm3D>(nullptr, room.design(), room.settings);
        form->FormShow();
        form->btnCamDetailsClick();
        dialog = form->camera_dialog;
        // A fatal failure in SetUp keeps the test body from running, and the body uses the dialog
        // without a check. TearDown still runs then.
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override
    {
        // The window goes first, while the room it was built with is still there. Resetting an
        // empty pointer does nothing, so this also holds when SetUp stopped early.
        form.reset();
        // The renderer comes from a free function, not from the fixture, so a mode left set would
        // carry over into the next test.
        get_renderer().set_render_mode(nullptr);
    }

    // Declared before the form, so it is destroyed after it; the form was built with the room's
    // settings.
    window3d_room room;
    std::unique_ptr<TForm3D> form;
    // Not owned: read from the form, and not to be used once the form is reset.
    Tf3DCam* dialog = nullptr;
};

TEST_F(CameraDialog, ShowsTheWindowsCameraInMillimetresAndDegrees)
{
    EXPECT_TRUE(dialog->isVisible());
    // The window counts in tenths of a millimetre: a viewpoint.z of 15000 shows as 1500.
    EXPECT_EQ(dialog->eCamPosX->text(), "1500");
    EXPECT_EQ(dialog->eCamPosY->text(), "1200");
    EXPECT_EQ(dialog->eCamPosZ->text(), "1500");
    EXPECT_EQ(dialog->eFOV->text(), "75");
    const struct
    {
        // The shown angle is reduced to one turn and rounded to two decimals: -45 + 360 = 315, 725
        // - 720 = 5, and a full 360 shows as 0.
        double angle;
        const char* shown;
    } angles[] = {{-45, "315"}, {725, "5"}, {12.345678, "12.35"}, {360, "0"}};
    for (const auto& a : angles) {
        form->horizontal_angle = a.angle;
        form->apply_camera(); // refills the visible dialog
        EXPECT_EQ(dialog->eHorAngle->text(), a.shown) << a.angle;
        EXPECT_EQ(form->horizontal_angle, a.angle) << "the window keeps the angle as it is";
    }
    // Closing the window hides the dialog.
    form->reject();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CameraDialog, TypedValuesAreTakenWithTheirLimits)
{
    // setText moves no focus, so the exit handler that takes the value is called by hand.
    dialog->eVerAngle->setText("89");
    dialog->eVerAngleExit();
    EXPECT_EQ(form->vertical_angle, 89.0);
    // The bar ends at 80 while the field allows 89. Had moving the bar run its handler, the angle
    // would have dropped to 80, which the next check would show.
    EXPECT_EQ(form->tbVerticalAngle->value(), 80) << "the bar stops at its end";
    EXPECT_EQ(form->vertical_angle, 89.0) << "the bar's handler did not take its position";
    EXPECT_EQ(dialog->eVerAngle->text(), "89");

    dialog->eFOV->setText("10");
    dialog->eFOVExit();
    EXPECT_EQ(form->projector.get_hfov(), 10.0);
    // A narrower view puts the bar higher: 10 degrees gives 120 here, while 97.5 degrees gives 52
    // in ASavedCameraLoadsBack.
    EXPECT_EQ(form->tbFieldOfView->value(), 120) << "the bar's top";
    EXPECT_EQ(form->projector.get_hfov(), 10.0);
    EXPECT_EQ(form->tbFieldOfView->toolTip(), "10 GT_DEGREES");

    // Changing the height moves the height bar, whose handler leaves the height alone.
    dialog->eCamPosY->setText("1612,3");
    // A comma is read as the decimal sign: 1612,3 mm becomes 16123 units and is shown again with a
    // point. The bar holds only whole steps, here 40, so a height taken back from it could not
    // keep the 16123.
    dialog->eCamPosYExit();
    EXPECT_DOUBLE_EQ(form->viewpoint.y, 16123.0);
    EXPECT_EQ(form->tbHeight->value(), 40);
    EXPECT_EQ(dialog->eCamPosY->text(), "1612.3");

    dialog->eCamPosX->setText("-250.5");
    dialog->eCamPosXExit();
    EXPECT_DOUBLE_EQ(form->viewpoint.x, -2505.0);
    // The exit handler must do more than store the viewpoint: the camera built from it has to
    // stand at the new place too.
    EXPECT_DOUBLE_EQ(form->get_camera().get_position().x, -2505.0) << "applied";

    // Anything but a number changes nothing and shows the current value again.
    const struct
    {
        // Each field has its own exit method, so a row pairs the field with a call. The expected
        // texts depend on the steps above: the field of view shows 10 because that was typed
        // earlier, while z and the horizontal angle still have their starting values.
        QLineEdit* edit;
        std::function<void()> exit;
        const char* shown;
    } refused[] = {{dialog->eCamPosZ, [this] { dialog->eCamPosZExit(); }, "1500"},
                   {dialog->eHorAngle, [this] { dialog->eHorAngleExit(); }, "0"},
                   {dialog->eFOV, [this] { dialog->eFOVExit(); }, "10"}};
    for (const auto& r : refused) {
        r.edit->setText("abc");
        r.exit();
        EXPECT_EQ(r.edit->text(), r.shown);
    }
    EXPECT_EQ(form->viewpoint.z, 15000.0);
}

// The vertical angle and the field of view take -89..89 and 10..170 degrees:
// the line under the fields names the focused field's range, a text outside
// is marked as it is typed and refused when the field is left (the camera
// keeps its own value, the field the text, the line the reason), and a
// value inside, decimals in the user's form, is taken as it stands.
TEST(CameraDialogRanges, TheAngleFieldsShowTheirRangeMarkATextOutsideAndRefuseIt)
{
    ZEL_REQUIRE_GL();
    // Declared before the form so that it outlives it, as the design holds only a pointer to it.
    // That pointer has to be set before the form is built, which is why this test does not use the
    // fixture.
    zel::translation_repository texts;
    texts.add_dict_entry(new zel::dict_entry("UIMSF_RANGE_DEGREES", "", "%1 to %2 degrees", "", "", "", ""));
    texts.add_dict_entry(
        new zel::dict_entry("ERR_DEGREES_OUTSIDE", "", "%1: %2 lies outside %3 to %4 degrees.", "", "", "", ""));
    texts.add_dict_entry(new zel::dict_entry("ERR_MEASURE_NOT_A_NUMBER", "", "%1: '%2' is no number.", "", "", "", ""));
    ASSERT_TRUE(texts.set_language("English"));
    window3d_room room;
    window3d_design design = room.design();
    design.translations = &texts;
    TForm3D form(nullptr, design, room.settings);
    form.FormShow();
    form.btnCamDetailsClick();
    Tf3DCam* dialog = form.camera_dialog;
    ASSERT_NE(dialog, nullptr);
    // The range line follows the keyboard focus, so the dialog must be on screen and active before
    // a field can be given the focus.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dialog->activateWindow();
    // A value other than 0, so that an angle kept after a refusal can be told from one reset to 0.
    form.vertical_angle = 12;
    form.apply_camera();
    const double fov = form.projector.get_hfov();

    const struct
    {
        QLineEdit* edit;
        const char* typed;
        // True both for a number outside the range and for a text that is no number; the two
        // differ only once the field is left.
        bool marked;
        const char* line; // after the text is typed, the field still focused
        double vertical;  // the camera's after the field is left
        double field_of_view;
    } cases[] = {
        {dialog->eVerAngle, "89,5", true, "Hoek (vertikaal): 89,5 lies outside -89 to 89 degrees.", 12, fov},
        {dialog->eVerAngle, "-90", true, "Hoek (vertikaal): -90 lies outside -89 to 89 degrees.", 12, fov},
        {dialog->eVerAngle, "-88,5", false, "Hoek (vertikaal): -89 to 89 degrees", -88.5, fov},
        {dialog->eFOV, "9.9", true, "FOV (Beeldhoek): 9.9 lies outside 10 to 170 degrees.", 12, fov},
        {dialog->eFOV, "171", true, "FOV (Beeldhoek): 171 lies outside 10 to 170 degrees.", 12, fov},
        {dialog->eFOV, "1x", true, "FOV (Beeldhoek): '1x' is no number.", 12, fov},
        {dialog->eFOV, "170", false, "FOV (Beeldhoek): 10 to 170 degrees", 12, 170},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // An accepted row changes the camera, so each row starts afresh: without this, the -88.5
        // taken in the third row would still be there when the fourth expects 12.
        form.vertical_angle = 12;
        form.projector.set_hfov(fov);
        form.apply_camera();
        ASSERT_TRUE(zeltest::give_focus(*dialog, *c.edit));
        // With the old text selected, the first key replaces it instead of adding to it.
        c.edit->selectAll();
        QTest::keyClicks(c.edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.edit->property("zel_refused").toBool(), c.marked) << "marked as typed";
        EXPECT_EQ(dialog->lblRange->text().toStdString(), c.line);
        // Return makes the dialog take or refuse the text, so the camera's values are compared
        // only after it.
        QTest::keyClick(c.edit, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(form.vertical_angle, c.vertical);
        EXPECT_DOUBLE_EQ(form.projector.get_hfov(), c.field_of_view);
        // A marked text can end in two ways. "171" stays in the field with its mark and reason,
        // while "1x", whose line lacks the word "outside", gives way to the camera's value and
        // loses the mark.
        const bool outside = c.marked && std::string(c.line).find("outside") != std::string::npos;
        if (outside) {
            EXPECT_EQ(c.edit->text().toStdString(), c.typed) << "the refused text stays to be mended";
            EXPECT_TRUE(c.edit->property("zel_refused").toBool());
            EXPECT_EQ(dialog->lblRange->text().toStdString(), c.line) << "the reason stays";
        } else {
            EXPECT_FALSE(c.edit->property("zel_refused").toBool()) << "the camera's value shown again";
        }
    }
    // Focus on the other field: its own range.
    dialog->eVerAngle->setFocus();
    // A focus change may arrive only through the event loop, so the line is read after waiting for
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->eVerAngle->hasFocus(); }));
    EXPECT_EQ(dialog->lblRange->text().toStdString(), "Hoek (vertikaal): -89 to 89 degrees");
    form.reject();
    // There is no TearDown here, so the test clears the shared renderer's mode itself.
    get_renderer().set_render_mode(nullptr);
}

TEST_F(CameraDialog, StepButtonsTurnByTheChosenStep)
{
    EXPECT_EQ(dialog->step(), 1.0);
    dialog->rb10_0->click();
    EXPECT_EQ(dialog->step(), 10.0);
    const struct
    {
        // With a step of 10, left from 5 gives -5 and wraps to 355, and right from 355 gives 365
        // and wraps to 5. Exactly 360 is kept, not turned into 0.
        double from;
        QToolButton* button;
        double to;
    } turns[] = {{5, dialog->sbTurnCamLeft, 355},
                 {355, dialog->sbTurnCamRight, 5},
                 {350, dialog->sbTurnCamRight, 360}};
    for (const auto& t : turns) {
        form->horizontal_angle = t.from;
        t.button->click();
        EXPECT_DOUBLE_EQ(form->horizontal_angle, t.to) << t.from;
    }
    form->vertical_angle = 85;
    // 85 + 10 would be 95, so the step stops at the limit of 89; half a degree down from there
    // gives the 88.5 below.
    dialog->sbTurnCamUp->click();
    EXPECT_EQ(form->vertical_angle, 89.0);
    EXPECT_EQ(form->tbVerticalAngle->value(), 0) << "the step buttons leave the bar";
    dialog->rb0_5->click();
    dialog->sbTurnCamDown->click();
    EXPECT_EQ(form->vertical_angle, 88.5);
    EXPECT_EQ(dialog->eVerAngle->text(), "88.5");
}

TEST_F(CameraDialog, ASavedCameraLoadsBack)
{
    zeltest::temp_dir dir;
    const std::string file = (dir / "corner.zelcam").string();
    std::vector<std::string> remembered;
    room.settings.remember_camera_file = [&](const std::string& f) { remembered.push_back(f); };
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);

    // Values with fractions and an angle of more than one turn, so that rounding or reducing on
    // the way to the file and back would show.
    form->viewpoint = {12345.5, 17000, -300};
    form->horizontal_angle = -405.25;
    form->vertical_angle = -12.5;
    form->projector.set_hfov(97.5);
    // The answer is queued before the click, because the file dialog is asked for while the click
    // is being handled.
    ui.answer_save_file(file, "zelcam");
    dialog->sbSave->click();
    EXPECT_EQ(room.settings.camera_folder, dir.path().string());

    // Every saved value is overwritten, so the matches after loading can come only from the file.
    form->viewpoint = {1, 2, 3};
    form->horizontal_angle = 0;
    form->vertical_angle = 0;
    form->projector.set_hfov(75);
    form->apply_camera();
    ui.answer_open_file(file);
    dialog->sbOpen->click();
    ASSERT_EQ(ui.calls().size(), 2u);
    EXPECT_EQ(ui.calls()[1].dialog.initial_folder, dir.path().string());
    EXPECT_EQ(form->viewpoint, vector3<double>(12345.5, 17000, -300));
    EXPECT_EQ(form->horizontal_angle, -405.25);
    EXPECT_EQ(form->vertical_angle, -12.5);
    EXPECT_EQ(form->projector.get_hfov(), 97.5);
    EXPECT_EQ(form->get_camera().get_position(), form->viewpoint);
    // The bars keep whole steps: -12.5 stands at -12 and 97.5 degrees at 52. Handlers run by these
    // moves would have written such rounded values over the loaded ones.
    EXPECT_EQ(form->tbHeight->value(), 42);
    EXPECT_EQ(form->tbVerticalAngle->value(), -12);
    EXPECT_EQ(form->tbFieldOfView->value(), 52);
    EXPECT_EQ(form->viewpoint.y, 17000) << "the bars moved without their handlers";
    // -405.25 plus two turns of 360 is 314.75; only the shown text is reduced.
    EXPECT_EQ(dialog->eHorAngle->text(), "314.75");
    // The file is reported twice, once for the save and once for the load.
    EXPECT_EQ(remembered, (std::vector<std::string>{file, file}));

    // Another ini file changes nothing.
    zeltest::write_file(dir / "other.ini", "[CameraPosition]\ncampos_x=5\n");
    // This file lacks the is_cam_settings_file marker, so its campos_x is not taken.
    dialog->load_camera_file((dir / "other.ini").string());
    EXPECT_EQ(form->viewpoint.x, 12345.5);
}

} // namespace Main_views_camera_dialog_test
