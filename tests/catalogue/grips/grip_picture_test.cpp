// All 34 grip models, built through the class registry's filing, drawn
// off-screen in a test colour, each from the front above and to the right,
// with the shipped meshes read through the OBJ import: one picture of the
// whole table kept with the program's pictures as <build>/artifacts/grip_models.png.
// Each tile shows what the 3D window shows of the grip (pick-only plates
// left out); the push-to-open fitting, drawn only as lines of the plan and
// front views, is shown as the front view shows it, on a front whose wider
// side its arrow points to. The long door handles take a whole row, so that
// their bars are wider than their outlines.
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
#include "graphics/primitives/arrow.h"
#include "graphics/projector.h"
#include "mesh_import_host.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/objects/view_filter.h"
#include "catalogue/grips/grips_classes.h"
#include "modelbase/translation_repository.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_grips_grip_picture_test {

constexpr int tile_width = 220;
constexpr int tile_height = 150;
constexpr int label_height = 16;
constexpr int columns = 7;
// Grips this wide take a whole row twice as high.
constexpr int long_grip_width = 10000;

// The views' category masks.
constexpr unsigned window_3d_mask = 10;
constexpr unsigned front_view_mask = 38;

bool is_background(const QColor& c)
{
    const QColor background(99, 107, 140);
    return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
               std::abs(c.blue() - background.blue()) <=
           12;
}

// The edge pens are black; the shaded faces even of a dark colour are not.
bool is_edge(const QColor& c)
{
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

struct tile_pixels
{
    int body = 0;  // neither background nor edge
    int edges = 0; // black
};

tile_pixels count_pixels(const QImage& tile)
{
    tile_pixels count;
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const QColor c = tile.pixelColor(x, y);
            if (is_edge(c)) {
                ++count.edges;
            } else if (!is_background(c)) {
                ++count.body;
            }
        }
    }
    return count;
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

// A front 2000 wide that a grip can stand on.
class front : public zel::sized_object
{
public:
    front() : zel::sized_object(nullptr) { set_size(vector3<int>(2000, 2000, 190)); }
    front(const front&) = default;
    object* do_clone() const override { return new front(*this); }
    std::string class_id() const override { return "test_front"; }
};

// The grip alone in a space as the view of the mask shows it (without its
// arrows when asked), seen from the front above and to the right and fitted
// into a tile of that size.
QImage draw_grip(zel::grip_model& grip, int width, int height, unsigned mask, bool with_arrows = true)
{
    zeltest::fixture_space space;
    scene_light light;
    const vector3<int> size = grip.get_size();
    light.position = vector3<int>(size.x * 2, size.y * 3, 40000);
    light.ambient[0] = light.ambient[1] = light.ambient[2] = 0.35f;
    space.lights.push_back(light);
    zeltest::fixture_object& holder = space.add_object();
    for (const auto& published : grip.get_published_primitives()) {
        if (!zel::category_in_view(published.category, mask) ||
            (!with_arrows && dynamic_cast<const primitives::arrow*>(published.primitive))) {
            continue;
        }
        std::unique_ptr<primitives::basic_object> copy(published.primitive->clone());
        holder.add(std::move(copy), zel::CATEGORY_ALL_VIEWS);
    }
    const vector3<double> centre(size.x / 2.0, size.y / 2.0, size.z / 2.0);
    vector3<double> direction(-0.45, -0.55, -1.0);
    direction.normalize();
    // Room for the grip's width and depth across the tile and for its height up it.
    const double reach = std::max({double(size.x), double(size.z), double(size.y) * width / height, 400.0}) * 1.5;
    camera cam(centre - direction * (reach * 4), direction, vector3<double>(0, 1, 0));
    orthographic_projector proj(reach, reach * height / width, 1, reach * 10);
    proj.set_viewport(0, 0, width, height);
    return render_to_bitmap(space, cam, proj, 32);
}

// Where each tile goes: in table order, seven to a row; a long grip on a
// row of its own.
struct tile_place
{
    int x, y, width, height;
};

std::vector<tile_place> lay_out(const std::vector<int>& grip_widths, int& sheet_height)
{
    std::vector<tile_place> places;
    int column = 0;
    int y = 0;
    for (int grip_width : grip_widths) {
        if (grip_width >= long_grip_width) {
            if (column > 0) {
                y += label_height + tile_height;
                column = 0;
            }
            places.push_back({0, y, columns * tile_width, 2 * tile_height});
            y += label_height + 2 * tile_height;
            continue;
        }
        places.push_back({column * tile_width, y, tile_width, tile_height});
        if (++column == columns) {
            column = 0;
            y += label_height + tile_height;
        }
    }
    sheet_height = y + (column > 0 ? label_height + tile_height : 0);
    return places;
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
    std::vector<int> widths;
    for (const zel::grip_model_data* data : rows) {
        widths.push_back(data->size.x);
    }
    int sheet_height = 0;
    const std::vector<tile_place> places = lay_out(widths, sheet_height);
    QImage sheet(columns * tile_width, sheet_height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    const std::vector<std::string> hidden{zel::qrv_grip_none, zel::qrv_grip_custom, zel::qrv_grip_halvo_deluxe};
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const zel::grip_model_data* data = rows[index];
        SCOPED_TRACE(data->type_id);
        ASSERT_EQ(factory.count(data->type_id), 1u) << "the class registry files every model";
        std::unique_ptr<zel::object> made(factory.at(data->type_id)());
        auto* grip = dynamic_cast<zel::grip_model*>(made.get());
        ASSERT_NE(grip, nullptr);
        const tile_place& place = places[index];
        const bool push_to_open = std::string(data->type_id) == zel::qrv_grip_zubor;
        front carrier;
        if (push_to_open) {
            // More room to its right: the arrow points to the left edge. The front owns it now.
            made.release();
            ASSERT_TRUE(carrier.add_child_object(grip));
            grip->set_position(vector3<int>(300, 700, 190));
        }
        const unsigned mask = push_to_open ? front_view_mask : window_3d_mask;
        const QImage tile = draw_grip(*grip, place.width, place.height, mask);
        const bool expect_hidden = std::find(hidden.begin(), hidden.end(), data->type_id) != hidden.end();
        const tile_pixels pixels = count_pixels(tile);
        EXPECT_EQ(pixels.body + pixels.edges > 0, !expect_hidden);
        if (!expect_hidden) {
            EXPECT_GT(pixels.body, pixels.edges) << "the grip shows more than its outlines";
        }
        // Every grip that takes a colour of its group shows it.
        EXPECT_EQ(shows_bronze(tile), grip->get_color() == colour);
        if (push_to_open) {
            // The arrow's lines over the white plate.
            const QImage plate_only = draw_grip(*grip, place.width, place.height, mask, false);
            EXPECT_GT(count_pixels(tile).edges, count_pixels(plate_only).edges + 50);
            EXPECT_EQ(count_pixels(draw_grip(*grip, place.width, place.height, window_3d_mask)).body, 0)
                << "the 3D window shows no push-to-open fitting";
        }
        painter.drawImage(place.x, place.y + label_height, tile);
        std::string label = std::string(data->type_id).substr(4);
        if (push_to_open) {
            label += " (front view)";
        }
        painter.drawText(QRect(place.x, place.y, place.width, label_height), Qt::AlignCenter,
                         QString::fromStdString(label));
    }
    painter.end();
    const std::filesystem::path artifacts = std::filesystem::path(ZEL_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(artifacts);
    EXPECT_TRUE(sheet.save(QString::fromStdString((artifacts / "grip_models.png").string()), "PNG"));
    unregister_grip_meshes();
    zel::clear_color_repositories();
    get_renderer().set_render_mode(nullptr);
}

} // namespace tests_catalogue_grips_grip_picture_test
