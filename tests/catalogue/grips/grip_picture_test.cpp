// All 34 grip models, built through the class registry's filing, drawn
// off-screen in a test colour, each from the front above and to the right,
// with the shipped meshes read through the OBJ import: one picture of the
// whole table kept as <build>/test-artifacts/render/grip_models.png.
#include "../grouped_colour.h"
#include "Common/render/gl_headers.h"
#include "Common/render/offscreen.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"
#include "catalogue/data/catalogue_models.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/grip_meshes.h"
#include "catalogue/grips/grip_models.h"
#include "fixture_scene.h"
#include "gl_test_context.h"
#include "graphics/camera.h"
#include "graphics/projector.h"
#include "mesh_import_host.h"
#include "modelbase/colors/color_repository.h"
#include "catalogue/grips/grips_classes.h"
#include "modelbase/translation_repository.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_grips_grip_picture_test {

constexpr int tile_width = 220;
constexpr int tile_height = 150;
constexpr int label_height = 16;
constexpr int columns = 7;

// Whether the tile shows anything but the background.
bool shows_something(const QImage& tile)
{
    const QColor background(99, 107, 140);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const QColor c = tile.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) >
                12) {
                return true;
            }
        }
    }
    return false;
}

// Whether the tile shows the bronze of the test colour (lit or shaded).
bool shows_bronze(const QImage& tile)
{
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const QColor c = tile.pixelColor(x, y);
            if (c.red() > c.green() + 30 && c.green() > c.blue() + 20) {
                return true;
            }
        }
    }
    return false;
}

// The grip alone in a space, seen from the front above and to the right,
// fitted into a tile.
QImage draw_grip(zel::grip_model& grip)
{
    zeltest::fixture_space space;
    scene_light light;
    const vector3<int> size = grip.get_size();
    light.position = vector3<int>(size.x * 2, size.y * 3, 40000);
    light.ambient[0] = light.ambient[1] = light.ambient[2] = 0.35f;
    space.lights.push_back(light);
    zeltest::fixture_object& holder = space.add_object();
    for (const auto& published : grip.get_published_primitives()) {
        std::unique_ptr<primitives::basic_object> copy(published.primitive->clone());
        holder.add(std::move(copy), published.category);
    }
    const vector3<double> centre(size.x / 2.0, size.y / 2.0, size.z / 2.0);
    vector3<double> direction(-0.45, -0.55, -1.0);
    direction.normalize();
    const double reach = std::max({size.x, size.y, size.z, 400}) * 1.5;
    camera cam(centre - direction * (reach * 4), direction, vector3<double>(0, 1, 0));
    orthographic_projector proj(reach, reach * tile_height / tile_width, 1, reach * 10);
    proj.set_viewport(0, 0, tile_width, tile_height);
    return render_to_bitmap(space, cam, proj, 32);
}

template <class T> std::unique_ptr<zel::grip_model> make_grip()
{
    return std::make_unique<T>(&catalogue_translations);
}

TEST(grip_picture, EveryModelIsDrawnInItsColourAndTheHiddenOnesShowNothing)
{
    ZEL_REQUIRE_GL();
    get_renderer().set_render_mode(&get_color_mode());
    zel::clear_color_repositories();
    // A bronze that shows where a grip takes its colour; the 3187 and 3188 keep their fixed one.
    const refcount_ptr<zel::object_color> colour(
        new zel::object_color("COL_TEST_BRONZE", nullptr, 190, 120, 50, 255, 0, 0, 0, ""));
    zel::get_color_repos().insert(colour);
    test_colours::colour_group("ALLOWED_GRIP_DALENT_STD", {test_colours::grouped_colour("COL_GRIP_ALU_LOOK")});
    for (const zel::grip_model_data* data : zel::grip_rows::all()) {
        if (*data->allowed_colors_key && !*data->fixed_color_id) {
            test_colours::colour_group(data->allowed_colors_key, {colour});
        }
        if (*data->default_color_key) {
            zel::add_default_color(data->default_color_key, colour);
        }
    }
    register_grip_meshes();
    tests_catalogue_grips_mesh_import_host::mesh_importing_host host;
    register_catalogue_models(&host, std::filesystem::path(ZEL_SOURCE_DATA_DIR) / "plugin" / "models");

    factory_filing<zel::object> filing;
    factory_filing<zel::object>::factory_type factory;
    factory_registrar<zel::object> registrar(factory, &catalogue_translations, filing);
    register_grips_classes(registrar);
    EXPECT_EQ(factory.size(), 34u);

    const auto& rows = zel::grip_rows::all();
    const int lines = (static_cast<int>(rows.size()) + columns - 1) / columns;
    QImage sheet(columns * tile_width, lines * (tile_height + label_height), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    const std::vector<std::string> hidden{zel::qrv_grip_none, zel::qrv_grip_custom, zel::qrv_grip_halvo_deluxe,
                                          zel::qrv_grip_zubor};
    int index = 0;
    for (const zel::grip_model_data* data : rows) {
        SCOPED_TRACE(data->type_id);
        ASSERT_EQ(factory.count(data->type_id), 1u) << "the class registry files every model";
        std::unique_ptr<zel::object> made(factory.at(data->type_id)());
        auto* grip = dynamic_cast<zel::grip_model*>(made.get());
        ASSERT_NE(grip, nullptr);
        const QImage tile = draw_grip(*grip);
        const bool expect_hidden = std::find(hidden.begin(), hidden.end(), data->type_id) != hidden.end();
        EXPECT_EQ(shows_something(tile), !expect_hidden);
        // Every grip that takes a colour of its group shows it.
        EXPECT_EQ(shows_bronze(tile), grip->get_color() == colour);
        const int x = (index % columns) * tile_width;
        const int y = (index / columns) * (tile_height + label_height);
        painter.drawImage(x, y + label_height, tile);
        painter.drawText(QRect(x, y, tile_width, label_height), Qt::AlignCenter,
                         QString::fromStdString(std::string(data->type_id).substr(4)));
        ++index;
    }
    painter.end();
    sheet.save(QString::fromStdString((zeltest::render_artifact_dir() / "grip_models.png").string()), "PNG");
    unregister_grip_meshes();
    zel::clear_color_repositories();
    get_renderer().set_render_mode(nullptr);
}

} // namespace tests_catalogue_grips_grip_picture_test
