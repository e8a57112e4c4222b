// The 3D window's lights tab: the list of the design's lights, the properties
// of the chosen light, linked hue and saturation, adding, deleting and
// resetting, shadow volumes only with shaders and shadows on, and an undo
// snapshot when the window closes after a change.
#include "gl_test_context.h"
#include "window3d_room.h"

#include "Main/forms/TfrHSLColor.h"
#include "Main/views/TForm3D.h"

#include "Common/render/opengl_renderer.h"

#include "graphics/projection.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>

namespace Main_views_lights_tab_test {

using zeltest::window3d_room;

// Drives TForm3D without showing it as a window: the tests call its handlers or set its widgets,
// then compare the lights in the room's space with what the widgets say. SetUp gives the room
// three lights and then builds the form on that design; FormShow fills the page. Edits go from the
// widgets to the chosen light and mark the lighting as changed. Closing with that mark set asks
// for a snapshot, which the fixture counts through a callback on the space.
class LightsTab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        // The room brings one light of its own, so these two make three, at indexes 0 to 2. The
        // tests rely on light 1 being half attenuated and light 2 being off.
        room.space.add_light(room.space.create_default_light());
        room.space.add_light(room.space.create_default_light());
        room.space.get_light(1)->set_quadratic_attenuation(0.5f);
        room.space.get_light(2)->set_on(false);
        room.space.on_snapshot = [this](zel::object*) { ++snapshots; };
        // Set before the form is built, because the form receives the settings in its constructor.
        room.settings.shader_options = true;
        form = std::make_unique<TForm3D>(nullptr, room.design(), room.settings);
        form->FormShow();
    }
    void TearDown() override
    {
        // The form goes while the room it shows still exists. The renderer is reached without the
        // form, so its render mode is cleared separately.
        form.reset();
        get_renderer().set_render_mode(nullptr);
    }
    void choose(int row) { form->lbLights->setCurrentRow(row); }

    // Declared before form: members are destroyed in reverse order, so the room outlives the form
    // even if TearDown did not reset it.
    window3d_room room;
    std::unique_ptr<TForm3D> form;
    int snapshots = 0;
};

TEST_F(LightsTab, ListsTheLightsAndShowsTheChosenOne)
{
    ASSERT_EQ(form->lbLights->count(), 3);
    EXPECT_EQ(form->lbLights->item(0)->text(), "GT_LIGHT - 1");
    EXPECT_EQ(form->lbLights->item(2)->text(), "GT_LIGHT - 3");
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false for
    // as long as the window around it is not on screen.
    EXPECT_FALSE(!form->pcLightProperties->isHidden()) << "nothing chosen yet";
    EXPECT_EQ(form->current_light(), -1);

    choose(1);
    EXPECT_EQ(form->current_light(), 1);
    EXPECT_TRUE(!form->pcLightProperties->isHidden());
    // The slider runs against the attenuation: the values checked here fit 200 * (1 -
    // attenuation), so 0.5 gives 100, 0 gives 1.0 and 200 gives 0.0.
    EXPECT_EQ(form->tbAttenuation->value(), 100);
    EXPECT_TRUE(form->cbOnOff->isChecked());
    EXPECT_EQ(form->tbLightHeight->maximum(), 25000);
    // The height slider is upside down as well: it holds 25000 - y, so setting 5000 below puts the
    // light at y = 20000.
    EXPECT_EQ(form->tbLightHeight->value(), 25000 - room.space.get_light(1)->get_position().y);
    // Filling the sliders for the chosen light moves them too, and that must not count as an edit
    // by the user, or closing would ask for a needless snapshot.
    EXPECT_FALSE(form->lighting_changed()) << "choosing is no change";

    form->tbAttenuation->setValue(0);
    EXPECT_FLOAT_EQ(room.space.get_light(1)->get_quadratic_attenuation(), 1.0f);
    form->tbAttenuation->setValue(200);
    EXPECT_FLOAT_EQ(room.space.get_light(1)->get_quadratic_attenuation(), 0.0f);
    form->tbLightHeight->setValue(5000);
    EXPECT_EQ(room.space.get_light(1)->get_position().y, 20000);
    form->cbOnOff->click();
    EXPECT_FALSE(room.space.get_light(1)->is_on());
    EXPECT_TRUE(form->lighting_changed());
    EXPECT_TRUE(room.space.is_lighting_set_by_hand());
    EXPECT_EQ(room.space.get_light(0)->get_quadratic_attenuation(), 0.0f) << "only the chosen light changes";

    // A list widget keeps its current row and its selection apart, so both are cleared before the
    // page is expected to hide.
    choose(-1);
    form->lbLights->clearSelection();
    EXPECT_EQ(form->current_light(), -1);
    EXPECT_FALSE(!form->pcLightProperties->isHidden());
}

TEST_F(LightsTab, ChoosingALightKeepsItsColours)
{
    // These fractions do not fit the whole-number sliders of the colour frames. If showing the
    // light wrote the slider values back, the exact comparison below would fail.
    const zel::light::rgb colour{0.123f, 0.456f, 0.789f};
    room.space.get_light(0)->set_diffuse(colour);
    choose(0);
    EXPECT_EQ(room.space.get_light(0)->get_diffuse(), colour);
    EXPECT_FALSE(form->lighting_changed());
}

TEST_F(LightsTab, AnOffLightIsListedInGreyWithItsSwatches)
{
    room.space.get_light(2)->set_ambient({1.0f, 0.0f, 0.0f});
    // Draws one row off screen and returns the grey level of its darkest text pixel, 0 for black
    // and 255 for white. The picture goes back through image, so that the swatches can be checked
    // too.
    auto darkest_text = [&](int row, QImage& image) {
        image = QImage(220, 17, QImage::Format_RGB32);
        QPainter painter(&image);
        form->lbLightsDrawItem(painter, image.rect(), row);
        painter.end();
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y) {
            // Starts to the right of the three swatches, which are sampled at x = 10, 26 and 43
            // below; a dark swatch would otherwise pass for text.
            for (int x = 54; x < image.width(); ++x) {
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
            }
        }
        return darkest;
    };
    QImage on, off;
    EXPECT_LT(darkest_text(0, on), 60);
    const int grey = darkest_text(2, off);
    // The lower bound tells grey from black; the upper one fails if no text was drawn on a light
    // ground.
    EXPECT_GE(grey, 100);
    EXPECT_LT(grey, 200) << "the text is there";
    EXPECT_EQ(off.pixelColor(10, 8), QColor(255, 0, 0)) << "ambient swatch";
    // The fraction is dropped, not rounded up: 0.7 * 255 = 178.5 gives 178, and 0.3 * 255 = 76.5
    // gives 76.
    EXPECT_EQ(off.pixelColor(26, 8), QColor(178, 178, 178)) << "diffuse swatch, 0.7";
    EXPECT_EQ(off.pixelColor(43, 8), QColor(76, 76, 76)) << "specular swatch, 0.3";
}

TEST_F(LightsTab, LinkedHueAndSaturationFollowTheChosenColour)
{
    zel::light& l = *room.space.get_light(0);
    // The three colours start as shades of red with different intensities, so green in the ambient
    // or diffuse colour can come only through the link.
    l.set_ambient({0.2f, 0.1f, 0.1f});
    l.set_diffuse({0.8f, 0.4f, 0.4f});
    l.set_specular({0.6f, 0.3f, 0.3f});
    choose(0);
    form->rbHighlight->setChecked(true);
    EXPECT_EQ(form->pcLightColors->currentWidget(), form->frSpecularColor);
    const int ambient_intensity = form->frAmbientColor->tbIntensity->value();
    // Hue is in degrees: 120 is green, and 240 further down is blue.
    form->frSpecularColor->tbHue->setValue(120);
    form->frSpecularColor->tbSaturation->setValue(80);
    for (TfrHSLColor* frame : {form->frAmbientColor, form->frDiffuseColor}) {
        EXPECT_EQ(frame->tbHue->value(), 120);
        EXPECT_EQ(frame->tbSaturation->value(), 80);
    }
    EXPECT_EQ(form->frAmbientColor->tbIntensity->value(), ambient_intensity) << "intensities stay";
    EXPECT_GT(l.get_ambient()[1], l.get_ambient()[0]) << "the ambient colour turned green";
    EXPECT_GT(l.get_diffuse()[1], l.get_diffuse()[2]);
    EXPECT_GT(l.get_specular()[1], l.get_specular()[0]);

    // Unlinked, the other colours stay.
    form->cbLinkHueAndSat->click();
    // Taken after unlinking, so it holds the green left by the linked change, which the next hue
    // change must not touch.
    const zel::light::rgb ambient = l.get_ambient();
    form->frSpecularColor->tbHue->setValue(240);
    EXPECT_EQ(l.get_ambient(), ambient);
    EXPECT_GT(l.get_specular()[2], l.get_specular()[1]);
}

TEST_F(LightsTab, AddDeleteResetAndTheGlobalAmbientLight)
{
    form->Deletelight1Click();
    EXPECT_EQ(room.space.number_of_lights(), 3) << "no line chosen: nothing deleted";
    choose(0);
    form->Deletelight1Click();
    EXPECT_EQ(room.space.number_of_lights(), 2);
    EXPECT_EQ(form->lbLights->count(), 2);
    EXPECT_EQ(form->current_light(), -1);
    form->AddLight1Click();
    EXPECT_EQ(room.space.number_of_lights(), 3);
    EXPECT_EQ(form->lbLights->currentRow(), 2);

    form->frGlobalAmbient->set_color(0.5f, 0.25f, 0.0f);
    // The tolerance leaves room for rounding, as the frame holds hue, saturation and intensity in
    // whole-number sliders.
    EXPECT_NEAR(room.space.get_global_ambient()[0], 0.5f, 0.02f);
    EXPECT_NEAR(room.space.get_global_ambient()[2], 0.0f, 0.02f);
    EXPECT_TRUE(room.space.is_lighting_set_by_hand());

    // Reset also clears the mark that the lighting was set by hand, which the ambient change above
    // had set.
    form->sbResetClick();
    EXPECT_EQ(room.space.number_of_lights(), 1);
    EXPECT_FALSE(room.space.is_lighting_set_by_hand());
    EXPECT_EQ(room.space.get_global_ambient(), (zel::light::rgb{0.3f, 0.3f, 0.3f}));
    EXPECT_EQ(form->lbLights->count(), 1);
}

TEST_F(LightsTab, ShadowVolumesOnlyWithShadersAndShadowsOn)
{
    std::vector<primitives::basic_object*> cabinet;
    room.room.cabinet->get_primitives(10, cabinet);
    // The loop calls front() on the primitives of rooms built the same way, which would be
    // undefined on an empty vector.
    ASSERT_FALSE(cabinet.empty());
    const struct
    {
        bool shaders, shadows, volumes;
    } cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        // A new room and window for each case, so no volumes are carried over from the case
        // before. The window is declared later and so is destroyed before its room.
        window3d_room fresh;
        fresh.settings.shader_options = c.shaders;
        fresh.settings.shadows_on = c.shadows;
        TForm3D window(nullptr, fresh.design(), fresh.settings);
        window.FormShow();
        std::vector<primitives::basic_object*> prims;
        fresh.room.cabinet->get_primitives(10, prims);
        EXPECT_EQ(window.shadow_volumes().get_shadow_volume(prims.front(), 0) != nullptr, c.volumes)
            << c.shaders << c.shadows;
        window.reject();
    }
}

TEST_F(LightsTab, AClickOnTheMapMovesTheChosenLight)
{
    form->pcControls->setCurrentWidget(form->tsLights);
    const vector3<int> before = room.space.get_light(1)->get_position();
    // Projects a floor point to the map pixel that shows it; the click handler has to go the
    // opposite way. The pixel is rounded to whole numbers, hence the tolerance of 250 in x and z.
    const vector3<double> target =
        project(vector3<double>(30000, 0, 20000), form->get_map_camera(), form->get_map_projector());
    form->NavigationBoxMouseDown(int(std::lround(target.x)), int(std::lround(target.y)));
    EXPECT_EQ(room.space.get_light(1)->get_position(), before) << "no light chosen";
    EXPECT_EQ(form->viewpoint, vector3<double>(15000, 12000, 15000)) << "the camera stays on this page";
    choose(1);
    form->NavigationBoxMouseDown(int(std::lround(target.x)), int(std::lround(target.y)));
    const vector3<int> after = room.space.get_light(1)->get_position();
    EXPECT_NEAR(after.x, 30000, 250);
    EXPECT_NEAR(after.z, 20000, 250);
    // The click gives a place on the plan and no height, so y must stay exactly as it was.
    EXPECT_EQ(after.y, before.y);
    EXPECT_TRUE(form->lighting_changed());
    // The map shows the chosen light as a yellow dot.
    const QImage map = form->NavigationBox->grab().toImage();
    EXPECT_EQ(map.pixelColor(int(std::lround(target.x)), int(std::lround(target.y))), QColor(Qt::yellow));
}

TEST_F(LightsTab, VolumesOfAnotherDesignAreDropped)
{
    // Switched on after the form was built; closing and showing it again brings the volumes in.
    room.settings.shadows_on = true;
    form->reject();
    form->FormShow();
    std::vector<primitives::basic_object*> first;
    room.room.cabinet->get_primitives(10, first);
    ASSERT_NE(form->shadow_volumes().get_shadow_volume(first.front(), 0), nullptr);
    // Compared with the count for the second room: volumes left over from the first would make
    // that one larger.
    const std::size_t records = form->shadow_volumes().size();

    window3d_room other;
    other.room.cabinet->place({2000, 0, 2000});
    form->reject();
    form->set_design(other.design(), room.settings);
    form->FormShow();
    // Both rooms are still alive, so their primitives cannot share an address, and null here means
    // that the old record is gone.
    EXPECT_EQ(form->shadow_volumes().get_shadow_volume(first.front(), 0), nullptr);
    std::vector<primitives::basic_object*> second;
    other.room.cabinet->get_primitives(10, second);
    EXPECT_NE(form->shadow_volumes().get_shadow_volume(second.front(), 0), nullptr);
    EXPECT_EQ(form->shadow_volumes().size(), records) << "the same room, other objects";
    form->reject();
    // other ends with this test, before TearDown destroys the form, so the form is given back the
    // fixture's design.
    form->set_design(room.design(), room.settings);
}

TEST_F(LightsTab, ClosingAfterALightingChangeAsksForOneSnapshot)
{
    form->reject();
    EXPECT_EQ(snapshots, 0) << "nothing changed";
    form->FormShow();
    choose(0);
    form->tbAttenuation->setValue(50);
    // Two edits in one session still make one snapshot, because it is taken on closing and not per
    // change.
    form->tbAttenuation->setValue(60);
    form->accept();
    EXPECT_EQ(snapshots, 1);
    EXPECT_FALSE(form->lighting_changed());
}

} // namespace Main_views_lights_tab_test
