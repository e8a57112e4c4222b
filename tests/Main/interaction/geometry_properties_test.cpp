// The geometry-properties dialog offscreen on a real mesh obstacle: the
// material and texture lists, showing and assigning a style (colour,
// shininess, transparency, texture), and Assign waiting for a material.
#include "Main/interaction/TfGeometryProperties.h"
#include "modelbase/space/geometry_obstacle.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace tests_Main_interaction_geometry_properties_test {

// One obstacle with two materials, and a map with two textures; in each pair one name has a
// translation and the other has none. The dialog gets pointers to the texts, the textures and the
// lamp, and is declared after their owners so that it is destroyed before them.
struct geometry_properties : ::testing::Test
{
    zel::translation_repository texts;
    TfGeometryProperties::texture_map textures;
    zel::object_space space{nullptr};
    zel::geometry_obstacle* lamp = nullptr;
    std::unique_ptr<TfGeometryProperties> dialog;
    int redraws = 0;

    void SetUp() override
    {
        texts.add_dict_entry(new zel::dict_entry("MAT_GLASS", "", "Glass", "", "", "", ""));
        texts.add_dict_entry(new zel::dict_entry("TEX_OAK", "", "Oak", "", "", "", ""));
        texts.set_language("English");
        zel::object_color::texture_params oak;
        // Ids and sizes all differ, so that a swap of texture and normal map, or of u and v, shows
        // up in the assigned style.
        oak.texture_id = 7;
        oak.normal_map_id = 8;
        oak.scale_u = 4000;
        oak.scale_v = 2000;
        textures["TEX_OAK"] = oak;
        // Default parameters, for the case of a texture that brings no size.
        textures["TEX_PINE"] = {};
        lamp = new zel::geometry_obstacle(nullptr);
        // The alpha of 128 must show as transparency 255 - 128 = 127.
        graphics::color glass(200, 210, 220, 128);
        glass.set_shininess(40);
        lamp->set_style("MAT_GLASS", graphics::brush(glass), graphics::pen(graphics::color(1, 2, 3)));
        lamp->set_style("brass_raw", graphics::brush(graphics::color(180, 150, 60)),
                        graphics::pen(graphics::color(0, 0, 0)));
        space.add_object(lamp);
        // Set after the lamp was added, so redraws starts at 0 whatever adding an object does.
        space.on_view_refresh = [this](zel::object*) { ++redraws; };
        dialog = std::make_unique<TfGeometryProperties>(&texts, &textures);
        dialog->set_obstacle(lamp);
    }
    void choose_material(int row) { dialog->lbMaterials->setCurrentRow(row); }
};

TEST_F(geometry_properties, materials_and_textures_are_listed_by_their_translation_or_raw_name)
{
    ASSERT_EQ(dialog->lbMaterials->count(), 2);
    EXPECT_EQ(dialog->lbMaterials->item(0)->text(), "Glass");
    EXPECT_EQ(dialog->lbMaterials->item(1)->text(), "brass_raw") << "no translation: the name itself";
    ASSERT_EQ(dialog->lbTextures->count(), 2);
    EXPECT_EQ(dialog->lbTextures->item(0)->text(), "Oak");
    EXPECT_EQ(dialog->lbTextures->item(1)->text(), "TEX_PINE");
}

TEST_F(geometry_properties, choosing_a_material_shows_its_style)
{
    choose_material(0);
    EXPECT_EQ(dialog->current_material(), "MAT_GLASS");
    // Colours are packed with red in the lowest byte: 200 + 210 * 256 + 220 * 65536 = 14471880.
    // Three different components reveal a swapped order.
    EXPECT_EQ(dialog->style_brush_color(), 200 + 210 * 256 + 220 * 65536);
    EXPECT_EQ(dialog->style_pen_color(), 1 + 2 * 256 + 3 * 65536);
    EXPECT_EQ(dialog->tbShininess->value(), 40);
    EXPECT_EQ(dialog->tbTransparency->value(), 127);
}

TEST_F(geometry_properties, assign_waits_for_a_material)
{
    EXPECT_FALSE(dialog->btnAssign->isEnabled());
    // Clicking a disabled button does nothing in Qt, so the handler is called directly to reach
    // its own check for a missing material.
    dialog->btnAssignClick();
    EXPECT_EQ(lamp->get_style(""), nullptr) << "no style under an empty name";
    choose_material(1);
    EXPECT_TRUE(dialog->btnAssign->isEnabled());
}

TEST_F(geometry_properties, transparency_runs_against_alpha_and_the_texture_repeats_by_its_size)
{
    struct row
    {
        int transparency;
        unsigned alpha;
    };
    // Transparency is 255 - alpha. The rows take both ends of the slider and one value between
    // them: 55 gives 200.
    for (const row r : {row{0, 255}, row{255, 0}, row{55, 200}}) {
        SCOPED_TRACE(r.transparency);
        // The material comes first: choosing it loads its present style into the controls, which
        // would overwrite values set earlier.
        choose_material(1);
        dialog->set_style_brush_color(10 + 20 * 256 + 30 * 65536);
        dialog->tbShininess->setValue(90);
        dialog->tbTransparency->setValue(r.transparency);
        dialog->lbTextures->setCurrentRow(0);
        dialog->btnAssign->click();
        // The style is fetched anew in each pass, after Assign, so the checks read what the lamp
        // holds and not what the dialog shows.
        const graphics::style* style = lamp->get_style("brass_raw");
        ASSERT_NE(style, nullptr);
        const graphics::color c = style->brush.get_color();
        EXPECT_EQ(c.get_alpha_component(), r.alpha);
        EXPECT_EQ(c.get_red_component(), 10u);
        EXPECT_EQ(c.get_blue_component(), 30u);
        EXPECT_EQ(c.get_shininess(), 90.0f);
        EXPECT_EQ(style->texture_info.texture_id, 7u);
        EXPECT_EQ(style->texture_info.norm_map_id, 8u);
        // The style stores repeats per unit of length, the reciprocal of the texture's size: 4000
        // gives 0.00025 and 2000 gives 0.0005.
        EXPECT_DOUBLE_EQ(style->texture_info.scale_x, 1.0 / 4000);
        EXPECT_DOUBLE_EQ(style->texture_info.scale_y, 1.0 / 2000);
        EXPECT_TRUE(style->texture_info.textured);
    }
    // One refresh for each of the three assignments; choosing a material and moving the sliders
    // ask for none.
    EXPECT_EQ(redraws, 3);
    // The material is still chosen from the last pass, so Assign stays usable and the texture is
    // the one thing that changes.
    dialog->btnClearTexture->click();
    dialog->btnAssign->click();
    EXPECT_FALSE(lamp->get_style("brass_raw")->texture_info.textured) << "no texture selected: none";
    // Row 1 is TEX_PINE with its default parameters; the scale must then be 1.0 and not a
    // reciprocal.
    dialog->lbTextures->setCurrentRow(1);
    dialog->btnAssign->click();
    EXPECT_DOUBLE_EQ(lamp->get_style("brass_raw")->texture_info.scale_x, 1.0) << "a texture without a size";
}

TEST_F(geometry_properties, the_colour_button_takes_the_chosen_colour)
{
    choose_material(0);
    // The hook takes the place of the colour picker: it writes the choice through the reference
    // and returns whether it was accepted.
    dialog->choose_color = [](QColor& c) {
        c = QColor(1, 2, 3);
        return true;
    };
    dialog->btnColor->click();
    EXPECT_EQ(dialog->style_brush_color(), 1 + 2 * 256 + 3 * 65536);
    // The colour is written although the answer is false, so a dialog that used the reference
    // without looking at the result would end up with 9, 9, 9.
    dialog->choose_color = [](QColor& c) {
        c = QColor(9, 9, 9);
        return false;
    };
    dialog->btnColor->click();
    EXPECT_EQ(dialog->style_brush_color(), 1 + 2 * 256 + 3 * 65536) << "a cancelled choice changes nothing";
}

// Cancel answers 2, not Qt's own Rejected, which is 0; a caller that tests the result for zero
// would take Cancel for consent.
TEST_F(geometry_properties, ok_and_cancel_answer_one_and_two)
{
    dialog->sbOk->click();
    EXPECT_EQ(dialog->result(), 1);
    dialog->sbCancel->click();
    EXPECT_EQ(dialog->result(), 2);
}

} // namespace tests_Main_interaction_geometry_properties_test
