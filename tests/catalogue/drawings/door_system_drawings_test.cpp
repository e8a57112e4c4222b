// The door-system views: two per system (one for top-hung Gandor systems),
// the extensions of side panels, the frame measures with and without slopes,
// the room labels from the measured values, the magnified profile sections,
// and what is left out, with a log line, of a damaged system.
#include "../model/model_stubs.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/drawings/door_system_drawings.h"
#include "catalogue/drawings/drawing_queries.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/part_base/deviation.h"
#include "door_room.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/cylinder.h"
#include "modelbase/space/room_changes.h"
#include "overlay_text.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace catalogue_drawings_door_system_drawings_test {

using namespace zel::drawings;

// The labels of draw_measure (centred both ways), in order.
std::vector<std::string> measure_labels(const printer::drawing& d)
{
    std::vector<std::string> found;
    for (const std::string& line : drawing_text::overlays(d)) {
        if (line.rfind("label", 0) == 0 && line.find("\" centre centre ") != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

struct door_drawings : door_room::door_styles
{
    printer::dr_document_builder builder;

    std::vector<drawing_ptr> drawings_of(zel::doors::system& s)
    {
        builder.lettered_objects = {&s};
        builder.order_objects = {&s};
        return create_door_system_drawings(builder, s);
    }
    void TearDown() override
    {
        builder.lettered_objects.clear();
        builder.order_objects.clear();
        door_room::door_styles::TearDown();
    }
};

// The door-width labels of a top view (centred, standing 30 above the system's back).
std::vector<std::string> width_labels(const printer::drawing& d)
{
    std::vector<std::string> found;
    for (const std::string& line : drawing_text::overlays(d)) {
        if (line.rfind("label", 0) == 0 && line.find("p(0,-30)") != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

// Lines of the profile sections: source points at both ends, no page offsets.
std::size_t profile_lines(const printer::drawing& d)
{
    const std::string end = " p(0,0) w1";
    std::size_t n = 0;
    for (const std::string& line : drawing_text::overlays(d)) {
        if (line.rfind("line s(", 0) == 0 && line.find(" p(0,0) -> s(") != std::string::npos &&
            line.size() > end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0) {
            ++n;
        }
    }
    return n;
}

TEST_F(door_drawings, a_system_gets_a_front_view_and_then_a_top_view_on_the_same_page)
{
    zel::doors::system* s = add_vantor_system(2000);
    const std::vector<drawing_ptr> d = drawings_of(*s);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]->get_title(), "Vantor ODN_DOOR (A): GT_FRONTVIEW");
    EXPECT_EQ(d[1]->get_title(), "Vantor ODN_DOOR (A): GT_TOPVIEW");
    EXPECT_EQ(d[0]->get_size(), vector3<double>(15000, 25000, 18000));
    EXPECT_TRUE(d[0]->get_src_y_up());
    EXPECT_FALSE(d[1]->get_src_y_up());
    // One 1:n scale for both views, chosen on a page of their own: the front view begins them.
    EXPECT_TRUE(d[0]->get_fixed_scale());
    EXPECT_TRUE(d[0]->get_starts_new_page());
    EXPECT_TRUE(d[0]->get_starts_new_scale());
    EXPECT_TRUE(d[1]->get_fixed_scale());
    EXPECT_FALSE(d[1]->get_starts_new_page());
    EXPECT_FALSE(d[1]->get_starts_new_scale());
    EXPECT_EQ(d[1]->get_camera().get_updir(), d[0]->get_camera().get_direction());
    EXPECT_EQ(d[0]->get_camera().get_position(), vector3<double>(2000 + 7500, 12500, 1000 + 6000 + 10000));
    // Without side panels: the room height, both frame heights and the full width on top, nothing else.
    EXPECT_EQ(measure_labels(*d[0]),
              (std::vector<std::string>{"label s(0,12500) p(-100,0) \"2500\" centre centre r90",
                                        "label s(0,12500) p(-50,0) \"2500\" centre centre r90",
                                        "label s(7500,25000) p(0,-50) \"1500\" centre centre r0",
                                        "label s(15000,12500) p(50,0) \"2500\" centre centre r270"}));
    const std::vector<std::string> widths = width_labels(*d[1]);
    ASSERT_EQ(widths.size(), 2u) << "one per door, no extension labels";
    for (const std::string& w : widths) {
        EXPECT_NE(w.find("centre bottom"), std::string::npos) << w;
    }
    EXPECT_TRUE(measure_labels(*d[1]).empty()) << "no side panel depths";
    EXPECT_GT(profile_lines(*d[1]), 0u);
}

TEST_F(door_drawings, end_sides_widen_both_views_and_a_front_band_of_type_3_adds_6_mm)
{
    zel::doors::system* s = add_vantor_system(2000);
    zel::end_side* left = add_end_side(*s, false);
    add_end_side(*s, true);
    ASSERT_TRUE(left->set_edge_band_type(100, zel::edge_band::type_profile));
    const door_system_extents e = get_door_system_extents(*s);
    EXPECT_EQ(e.left, 280);
    EXPECT_EQ(e.right, 220);
    EXPECT_EQ(e.left_depth, 6000);
    EXPECT_EQ(e.right_depth, 6000);
    const std::vector<drawing_ptr> d = drawings_of(*s);
    ASSERT_EQ(d.size(), 2u);
    const int w = s->get_width() + 500;
    EXPECT_EQ(d[0]->get_size().x, w);
    EXPECT_EQ(d[1]->get_size().x, w);
    const std::vector<std::string> widths = width_labels(*d[1]);
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_EQ(widths[2], "label s(140,0) p(0,-30) \"28\" centre bottom r0");
    EXPECT_EQ(widths[3], "label s(" + std::to_string(s->get_width() + 280 + 110) +
                             ",0) p(0,-30) \"22\" centre bottom r0");
    const std::vector<std::string> fronts = measure_labels(*d[0]);
    ASSERT_EQ(fronts.size(), 4u);
    EXPECT_EQ(fronts[2], "label s(" + std::to_string(w / 2) + ",25000) p(0,-50) \"" + measure_text(w) +
                             "\" centre centre r0");
    EXPECT_EQ(measure_labels(*d[1]).size(), 2u) << "the depths of both side panels";
}

TEST_F(door_drawings, a_left_slope_adds_its_drop_and_its_run_and_shortens_the_top)
{
    zel::doors::system* s = add_vantor_system(2000);
    zel::doors::frame* f = s->get_inner_system()->get_frame();
    f->set_slope(0, zel::slope(4000, 3000));
    drawing_ptr d(new order_drawing());
    draw_door_system_measures(d, *s, 0, 0);
    const int hf = f->get_height();
    EXPECT_EQ(measure_labels(*d),
              (std::vector<std::string>{"label s(0,12500) p(-100,0) \"2500\" centre centre r90",
                                        "label s(0," + std::to_string((hf - 3000) / 2) + ") p(-50,0) \"" +
                                            measure_text(hf - 3000) + "\" centre centre r90",
                                        "label s(0," + std::to_string(hf - 3000 + 1500) +
                                            ") p(-50,0) \"300\" centre centre r90",
                                        "label s(2000,25000) p(0,-50) \"400\" centre centre r0",
                                        "label s(9500,25000) p(0,-50) \"1100\" centre centre r0",
                                        "label s(15000," + std::to_string(hf / 2) + ") p(50,0) \"" +
                                            measure_text(hf) + "\" centre centre r270"}));
}

TEST_F(door_drawings, the_room_labels_write_the_measured_values_and_leave_out_impossible_ones)
{
    zel::doors::system* s = add_vantor_system(2000);
    zel::deviation measured(24990, 39990);
    measured.set_value(1, 25005);
    s->set_deviation(measured);
    EXPECT_EQ(get_room_height_text(*s),
              "PRN_ROOMHEIGHT PRN_DEVHEIGHTL: 2499, PRN_DEVHEIGHTC: 2501, PRN_DEVHEIGHTR: 2499");
    EXPECT_EQ(get_room_width_text(*s),
              "PRN_ROOMWIDTH PRN_DEVWIDTHT: 3999, PRN_DEVWIDTHC: 3999, PRN_DEVWIDTHB: 3999");

    for (int wrong : {-10, max_drawn_length + 1}) {
        zeltest::log_capture log;
        zel::deviation broken(24990, 39990);
        broken.set_value(4, wrong);
        s->set_deviation(broken);
        const std::vector<drawing_ptr> d = drawings_of(*s);
        ASSERT_EQ(d.size(), 2u);
        const std::vector<std::string> texts = drawing_text::label_texts(*d[0]);
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [](const std::string& t) { return t.rfind("PRN_", 0) == 0; }),
                  1)
            << "the height label stays, the width label goes";
        ASSERT_EQ(log.lines().size(), 1u) << wrong;
        EXPECT_NE(log.lines()[0].find(s->get_id()), std::string::npos) << log.lines()[0];
    }
}

TEST_F(door_drawings, profile_outlines_are_magnified_three_times_and_closed)
{
    zel::doors::system* s = add_vantor_system(0);
    s->set_position(vector3<int>(0, 0, 0));
    drawing_ptr boxed(new order_drawing());
    primitives::box box(20, 10, 300);
    draw_profile_outline(boxed, *s, box, 100, 1000);
    EXPECT_EQ(drawing_text::overlays(*boxed),
              (std::vector<std::string>{"line s(100,1900) p(0,0) -> s(100,1000) p(0,0) w1",
                                        "line s(100,1000) p(0,0) -> s(160,1000) p(0,0) w1",
                                        "line s(160,1000) p(0,0) -> s(160,1900) p(0,0) w1",
                                        "line s(160,1900) p(0,0) -> s(100,1900) p(0,0) w1"}));
    drawing_ptr round(new order_drawing());
    primitives::cylinder cylinder(100, 10);
    EXPECT_EQ(get_outline_points(cylinder).size(), 6u);
    draw_profile_outline(round, *s, cylinder, 0, 0);
    ASSERT_EQ(round->get_overlays().size(), 6u);
    const std::vector<std::string> lines = drawing_text::overlays(*round);
    EXPECT_EQ(lines[1], "line s(0,30) p(0,0) -> s(25.9808,15) p(0,0) w1")
        << "from (r sin 0, r cos 0) to the next corner";
    EXPECT_TRUE(get_outline_points(primitives::basic_object()).empty());
}

// Each side profile's section stands at its place magnified about the
// profile's origin, shifted half a width toward the door's middle next to a
// door on the same track (or at the run's end), a whole width outward next to
// a door on another track.
TEST_F(door_drawings, profile_sections_shift_by_their_neighbours_tracks)
{
    zel::doors::system* s = add_vantor_system(2000);
    const std::vector<zel::doors::door*> doors = get_system_doors(*s);
    ASSERT_EQ(doors.size(), 2u);
    ASSERT_NE(doors[0]->get_track_index(), doors[1]->get_track_index());
    drawing_ptr drawn(new order_drawing());
    draw_door_profiles(drawn, *s, 0, 0);

    drawing_ptr expected(new order_drawing());
    const struct
    {
        int door;
        bool right;
        double widths; // the shift in profile widths
    } cases[] = {{0, false, 0.5}, {0, true, 1.0}, {1, false, -1.0}, {1, true, -0.5}};
    for (const auto& c : cases) {
        zel::doors::base_profile* profile = doors[c.door]->get_side_profile(c.right);
        ASSERT_NE(profile, nullptr);
        const double origin = s->world_to_local(profile->local_to_world(vector3<double>(0.0, 0.0, 0.0))).x;
        const int x =
            static_cast<int>(origin - 3.0 * origin) + static_cast<int>(c.widths * profile->get_width());
        for (const primitives::basic_object* p : get_all_primitives(profile, 18)) {
            draw_profile_outline(expected, *s, *p, x, 0);
        }
    }
    ASSERT_FALSE(expected->get_overlays().empty());
    EXPECT_EQ(drawing_text::overlays(*drawn), drawing_text::overlays(*expected));
}

// The profile sections stand 400 mm below the system's back, three times
// their size: the top view reaches 100 mm below the lowest of them, so that
// the page's next drawing (another system's views) starts below them and not
// over them; its camera looks at the middle of that reach.
TEST_F(door_drawings, the_top_view_holds_the_profile_sections_drawn_under_it)
{
    zel::doors::system* s = add_vantor_system(2000);
    // As thin as a two-track system of the shipped lines (85 mm): the
    // sections reach below the 200 mm the view leaves before it.
    s->set_size(vector3<int>(s->get_width(), s->get_height(), 850));
    ASSERT_EQ(s->get_depth(), 850);
    const std::vector<drawing_ptr> d = drawings_of(*s);
    ASSERT_EQ(d.size(), 2u);
    const printer::drawing& top = *d[1];
    const std::regex point("s\\((-?[0-9.]+),(-?[0-9.]+)\\)");
    double lowest = 0.0;
    std::size_t points = 0;
    for (const std::string& line : drawing_text::overlays(top)) {
        if (line.rfind("line s(", 0) != 0 || line.find(" p(0,0) -> s(") == std::string::npos) {
            continue;
        }
        for (auto it = std::sregex_iterator(line.begin(), line.end(), point); it != std::sregex_iterator(); ++it) {
            const double y = std::stod((*it)[2]);
            EXPECT_GE(y, 0.0) << line;
            EXPECT_LE(y, top.get_size().y) << line;
            lowest = std::max(lowest, y);
            ++points;
        }
    }
    ASSERT_GT(points, 0u);
    EXPECT_GT(lowest, s->get_depth() + 2000.0) << "the sections reach below the system's own view";
    EXPECT_NEAR(top.get_size().y, lowest + 1000.0, 1.0);
    const vector3<double> centre = s->world_to_local(top.get_camera().get_position());
    EXPECT_NEAR(centre.z, top.get_size().y / 2, 1.0) << "no side panels: the view starts at the system's back";
}

// A ceiling lowered below a system placed before (2300 mm under doors of
// 2500 mm): both views reach the system's top, the front view's camera at
// its middle height, and the dotted ceiling line stands at the room's height
// within the view.
TEST_F(door_drawings, a_system_higher_than_the_room_is_drawn_whole)
{
    zel::doors::system* s = add_vantor_system(2000);
    ASSERT_EQ(s->get_height(), 25000);
    ASSERT_TRUE(zel::change_room_height(space, 23000));
    ASSERT_EQ(space.get_height(), 23000);
    const std::vector<drawing_ptr> d = drawings_of(*s);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]->get_size().y, 25000);
    EXPECT_EQ(s->world_to_local(d[0]->get_camera().get_position()).y, 12500);
    EXPECT_EQ(d[1]->get_size().z, 25000);
    const std::vector<std::string> lines = drawing_text::overlays(*d[0]);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "line s(0,23000) p(0,0) -> s(15000,23000) p(0,0) w1 dotted"),
              lines.end())
        << ::testing::PrintToString(lines);
}

TEST_F(door_drawings, the_profile_images_setting_switches_the_sections_off)
{
    zel::doors::system* s = add_vantor_system(2000);
    const bool before = qrv_settings.profile_images;
    qrv_settings.profile_images = false;
    const std::vector<drawing_ptr> d = drawings_of(*s);
    qrv_settings.profile_images = before;
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(profile_lines(*d[1]), 0u);
    EXPECT_EQ(width_labels(*d[1]).size(), 2u);
    // Without the sections the view reaches from the system's back to 200 mm before it.
    EXPECT_EQ(d[1]->get_size().y, s->get_depth() + 2000);
}

TEST_F(door_drawings, a_top_hung_gandor_system_gets_its_front_view_only)
{
    zel::doors::system* s = add_vantor_system(2000);
    s->set_collection_id("qrv_gandor_hanging");
    const std::vector<drawing_ptr> d = drawings_of(*s);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]->get_title(), "Gandor ODN_DOOR (A): GT_FRONTVIEW");
}

TEST_F(door_drawings, damaged_systems_are_drawn_without_the_damaged_part)
{
    // Without doors the title part is empty.
    auto* bare = new zel::doors::system(nullptr);
    bare->set_collection_id("qrv_vantor_rolling");
    space.add_object(bare);
    bare->set_size(vector3<int>(10000, 25000, 6000));
    std::vector<drawing_ptr> d = drawings_of(*bare);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]->get_title(), ": GT_FRONTVIEW");
    EXPECT_EQ(d[1]->get_title(), ": GT_TOPVIEW");
    EXPECT_TRUE(width_labels(*d[1]).empty());

    // A door the group names but no longer holds (a stale copy's id) is logged and left out.
    zel::doors::system* s = add_vantor_system(20000);
    zel::doors::door_group* group = s->get_inner_system()->get_frame()->get_door_group();
    std::unique_ptr<zel::doors::door> gone(group->get_door(1));
    ASSERT_TRUE(group->remove_child_object(gone.get()));
    {
        zeltest::log_capture log;
        d = drawings_of(*s);
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(width_labels(*d[1]).size(), 1u);
        ASSERT_FALSE(log.lines().empty());
        for (const std::string& line : log.lines()) {
            EXPECT_NE(line.find("door 1 of its door group is missing"), std::string::npos) << line;
        }
    }

    // An unknown line: the title goes without the line's name.
    zel::doors::system* unknown = add_vantor_system(2000);
    unknown->set_collection_id("qrv_no_such_line");
    zeltest::log_capture log;
    EXPECT_EQ(get_door_system_title(builder, *unknown), "ODN_DOOR ()");
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().find("unknown line \"qrv_no_such_line\""), std::string::npos)
        << log.lines().back();
}

class mid_filling : public model_stubs::segmented_filling_stub
{
public:
    mid_filling() : segmented_filling_stub(nullptr) {}
    std::string class_id() const override { return "qrv_tarvel_mid_filling"; }
};

TEST(tarvel_mid_filling, is_found_and_never_made_by_the_drawings)
{
    model_stubs::door_stub_of<zel::doors::tarvel::door> door(nullptr);
    EXPECT_EQ(find_tarvel_mid_filling(door), nullptr);
    EXPECT_TRUE(door.get_child_objects().empty()) << "asking made no mid filling";
    auto* filling = new mid_filling();
    ASSERT_TRUE(door.add_child_object(filling));
    EXPECT_EQ(find_tarvel_mid_filling(door), filling);
}

} // namespace catalogue_drawings_door_system_drawings_test
