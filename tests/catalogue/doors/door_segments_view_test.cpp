// A Rundvik door of the room's door system divided into three segments (the
// lowest in its own front and back colours, the middle one sanded glass, the
// top one with two decor strips): the design saved and read back is the
// same, and the read design drawn off-screen from the front shows the front
// colour and the glass, not the back colour. The picture is kept as
// <build>/artifacts/door_segments_front.png.
#include "Common/render/offscreen.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"
#include "Main/scene/render_design_scene.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "gl_test_context.h"
#include "graphics/camera.h"
#include "graphics/projector.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/version_record.h"
#include "rundvik_room.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <filesystem>
#include <functional>

namespace catalogue_doors_door_segments_view_test {

using colour = refcount_ptr<zel::object_color>;

colour add_colour(const char* id, int r, int g, int b)
{
    colour c(new zel::object_color(id, nullptr, r, g, b, 255, 0.2, 8.0f, 19, id));
    zel::get_color_repos().insert(c);
    return c;
}

int count_pixels(const QImage& image, const std::function<bool(const QColor&)>& wanted)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += wanted(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

using door_segments = rundvik_room::registered;

TEST_F(door_segments, three_segments_with_colours_glass_and_strips_are_saved_read_back_and_drawn_from_the_front)
{
    ZEL_REQUIRE_GL();
    const colour front = add_colour("COL_T_RED", 200, 40, 30);
    const colour back = add_colour("COL_T_BLUE", 30, 40, 200);
    const colour glass = add_colour("COL_T_GLASS", 150, 200, 190);

    zel::object_space space(nullptr);
    zel::doors::system* s = add_system(space);
    zel::doors::door* d = s->get_inner_system()->get_frame()->get_door_group()->get_door(0);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->get_segments().size(), 1u);
    const int height = d->get_filling()->get_height();
    for (int y : {height / 3, 2 * height / 3}) {
        zel::doors::div_profile_std divider(nullptr);
        divider.set_position(vector3<int>(0, y, 0));
        d->add_div_profile(&divider);
    }
    const std::vector<zel::doors::segment*> parts = d->get_segments();
    ASSERT_EQ(parts.size(), 3u);
    parts[0]->set_color(front);
    parts[0]->set_back_color(back);
    parts[0]->set_has_back_color(true);
    parts[1]->set_color(glass);
    parts[1]->set_sanded(0, true);
    parts[1]->recalc_primitives();
    test_door_style::add_front_strips(*parts[2], 2);
    ASSERT_EQ(parts[0]->get_color(), front);
    ASSERT_EQ(parts[1]->get_color(), glass);
    ASSERT_EQ(parts[2]->get_profile_count(0), 2u);

    const std::string written = rundvik_room::text_of(space);
    xml::tag parsed;
    parsed.parse(written, xml::ignore_whitespace_between_elements);
    zel::object_space read(nullptr);
    {
        zeltest::log_capture log;
        read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        EXPECT_TRUE(log.lines().empty()) << log.text();
    }
    EXPECT_EQ(rundvik_room::text_of(read), written);
    auto* again = dynamic_cast<zel::doors::door*>(read.find_object(d->get_id()));
    ASSERT_NE(again, nullptr);
    const std::vector<zel::doors::segment*> read_parts = again->get_segments();
    ASSERT_EQ(read_parts.size(), 3u);
    EXPECT_EQ(read_parts[0]->get_color(), front);
    EXPECT_EQ(read_parts[0]->get_back_color(), back);
    EXPECT_TRUE(read_parts[1]->is_sanded(0));
    EXPECT_EQ(read_parts[2]->get_profile_count(0), 2u);

    // From the front, square on, from inside the room (the front wall at z
    // 30000 behind the camera), the whole system in the picture.
    get_renderer().set_render_mode(&get_color_mode());
    scene::design_render_scene scene(&read, nullptr);
    const vector3<double> centre(20000, 12500, 4000);
    const vector3<double> direction(0, 0, -1);
    camera cam(centre - direction * 25000.0, direction, vector3<double>(0, 1, 0));
    orthographic_projector proj(34000, 34000 * 0.75, 1, 60000);
    proj.set_viewport(0, 0, 800, 600);
    const QImage picture = render_to_bitmap(scene, cam, proj, 32);
    get_renderer().set_render_mode(nullptr);
    ASSERT_FALSE(picture.isNull());
    const std::filesystem::path artifacts = std::filesystem::path(ZEL_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(artifacts);
    EXPECT_TRUE(picture.save(QString::fromStdString((artifacts / "door_segments_front.png").string()), "PNG"));

    const int reddish = count_pixels(picture, [](const QColor& c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 60; });
    const int bluish = count_pixels(picture, [](const QColor& c) { return c.blue() > c.red() + 80 && c.blue() > c.green() + 80; });
    const int greenish = count_pixels(picture, [](const QColor& c) { return c.green() > c.red() + 20 && c.green() > 120; });
    EXPECT_GT(reddish, 2000) << "the lowest segment's front";
    EXPECT_GT(greenish, 2000) << "the glass segment";
    EXPECT_LT(bluish, 50) << "the back colour is not seen from the front";
}

} // namespace catalogue_doors_door_segments_view_test
