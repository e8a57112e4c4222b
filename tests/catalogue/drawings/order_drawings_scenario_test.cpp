// The order drawings of a room of 4000 x 3000 mm, without a view: a Vantor
// rolling system of two doors between two end sides (the left one with a
// profile front band), and a standard and an add-on wall panel against the
// opposite wall. The overlays of every drawing (floor plan, door views,
// object-group view) are compared with the golden text; each drawing, with a
// second floor plan, is then painted by the program's image writer and kept
// as a PNG under <build>/test-artifacts/drawings/.
#include "Common/render/gl_context.h"
#include "Common/render/main_view_resources.h"
#include "Common/render/texture_manager_gl.h"
#include "Main/printing/drawing_file_saver.h"
#include "Main/printing/drawing_image_painter.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawings/door_system_drawings.h"
#include "catalogue/drawings/floor_plan.h"
#include "catalogue/drawings/object_group_drawings.h"
#include "catalogue/drawings/object_groups.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/probe/fake_host.h"
#include "door_room.h"
#include "graphics/texture_manager.h"
#include "group_pieces.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/layers.h"
#include "overlay_text.h"
#include "support/display.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace catalogue_drawings_order_drawings_scenario_test {

namespace fs = std::filesystem;
using namespace zel::drawings;

struct order_drawings_scenario : door_room::door_styles
{
    qrvprobe::fake_host host;
    zel::layers registry;
    printer::dr_document_builder builder;

    void SetUp() override
    {
        host.layer_registry = &registry;
        init_layers(&host);
        door_room::door_styles::SetUp();
    }
    void TearDown() override
    {
        builder.lettered_objects.clear();
        builder.order_objects.clear();
        builder.drawing_groups.clear();
        door_room::door_styles::TearDown();
        release_layers();
    }
    // The room's drawings: floor plan, the system's front and top view, the group's front view.
    std::vector<drawing_ptr> build_drawings()
    {
        zel::doors::system* s = add_vantor_system(5000);
        zel::end_side* left = add_end_side(*s, false);
        add_end_side(*s, true);
        EXPECT_TRUE(left->set_edge_band_type(100, zel::edge_band::type_profile));
        s->set_deviation(zel::deviation(24990, 14990));
        // Against the front wall (W3), seen from the room.
        auto* panel = drawing_pieces::place<drawing_pieces::wall_panel>(
            space, vector3<int>(30000, 0, 30000), vector3<int>(6000, 24000, 200), 180.0);
        auto* addon = drawing_pieces::place<drawing_pieces::addon_panel>(
            space, vector3<int>(24000, 3000, 30000), vector3<int>(5920, 21000, 200), 180.0);
        panel->set_layer_index(get_layer(layer_panelling));
        addon->set_layer_index(get_layer(layer_panelling));
        builder.order_objects = {s};
        builder.lettered_objects = {s};
        builder.drawing_groups = build_object_groups(&space);
        EXPECT_EQ(builder.drawing_groups.size(), 1u);
        EXPECT_EQ(builder.object_letter_code(panel), "B");
        EXPECT_EQ(builder.object_letter_code(addon), "B");

        zeltest::log_capture log;
        std::vector<drawing_ptr> drawings{create_floor_plan(space, builder, &registry)};
        for (const drawing_ptr& d : create_door_system_drawings(builder, space)) {
            drawings.push_back(d);
        }
        for (const drawing_ptr& d : create_object_group_drawings(space)) {
            drawings.push_back(d);
        }
        EXPECT_TRUE(registry.enabled(get_layer(layer_panelling)));
        for (const std::string& line : log.lines()) {
            ADD_FAILURE() << line;
        }
        return drawings;
    }
};

TEST_F(order_drawings_scenario, every_drawing_of_the_room_has_its_golden_overlays)
{
    const std::vector<drawing_ptr> drawings = build_drawings();
    ASSERT_EQ(drawings.size(), 4u);
    std::ostringstream written;
    for (const drawing_ptr& d : drawings) {
        written << "# " << d->get_title() << " size " << d->get_size().x << " x " << d->get_size().y << ", "
                << d->get_primitives().size() << " primitives\n"
                << drawing_text::text(*d);
    }
    const fs::path golden = fs::path(ZEL_TEST_FIXTURES_DIR) / "catalogue" / "order_drawings_room.txt";
    if (std::getenv("ZEL_WRITE_GOLDEN")) {
        std::ofstream(golden) << written.str();
    }
    std::ifstream in(golden);
    ASSERT_TRUE(in) << golden;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(written.str(), expected.str());
}

TEST_F(order_drawings_scenario, every_drawing_of_the_room_is_painted_by_the_image_writer)
{
    ZEL_REQUIRE_DISPLAY();
    // The program's texture manager, as in a running program: the letters are
    // textures of their text.
    graphics::texture_manager* before = graphics::get_global_texture_manager();
    graphics::set_global_texture_manager(&glutil::get_texture_manager());
    struct restore_manager
    {
        graphics::texture_manager* manager;
        ~restore_manager() { graphics::set_global_texture_manager(manager); }
    } restore{before};
    {
        // The painter's context, made before the letters' textures (this test
        // program has no share group, which it logs).
        zeltest::log_capture no_share_group;
        ASSERT_TRUE(glutil::make_background_context_current());
    }
    std::vector<drawing_ptr> drawings = build_drawings();
    ASSERT_EQ(drawings.size(), 4u);
    // A second floor plan, as a document with the construction drawings holds
    // one: both are painted after both were built.
    drawings.push_back(create_floor_plan(space, builder, &registry));
    const fs::path pictures = fs::path(ZEL_BINARY_DIR) / "test-artifacts" / "drawings";
    fs::create_directories(pictures);
    refcount_ptr<printer::document> document(new printer::document);
    for (const drawing_ptr& d : drawings) {
        refcount_ptr<printer::part> part(static_cast<printer::part*>(d.get()));
        part.share_count(d);
        document->add_part(part);
    }
    printer::drawing_image_painter images;
    printer::drawing_file_saver saver(&images);
    saver.set_image_width(1123);
    saver.set_image_height(794);
    saver.set_base_name((pictures / "room_").string());
    saver.add_document(document);
    const std::vector<std::string> files = saver.save_all();
    ASSERT_EQ(files.size(), drawings.size());
    for (const std::string& file : files) {
        const QImage image(QString::fromStdString(file), "JPG");
        ASSERT_FALSE(image.isNull()) << file;
        int dark = 0;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 50) << file << " shows its drawing";
        if (fs::path(file).filename().string().starts_with("room_GT_TOPVIEW")) {
            // The letter's label: dark text inside the pale box.
            int left = image.width(), right = -1, top = image.height(), bottom = -1;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.red() > 220 && c.green() > 220 && c.blue() < 215) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                }
            }
            ASSERT_GE(right, left) << file << ": the letter's label is drawn";
            int text = 0;
            for (int y = top; y <= bottom; ++y) {
                for (int x = left; x <= right; ++x) {
                    text += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
                }
            }
            EXPECT_GT(text, 10) << file << ": the letter shows in its label";
        }
        const fs::path png = fs::path(file).replace_extension(".png");
        EXPECT_TRUE(image.save(QString::fromStdString(png.string()), "PNG")) << png;
        fs::remove(file);
    }
}

} // namespace catalogue_drawings_order_drawings_scenario_test
