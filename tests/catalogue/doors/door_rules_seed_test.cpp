// The article rules of the sliding-door parts in the seed catalogue, the
// plug-in started on it: a Rundvik rolling segment is coded by its door's
// height and its colour, a rail by the track count of its frame, and every
// code composed for the demo line has a price.
#include "../catalogue_fixture.h"
#include "../room_walls.h"

#include "catalogue/data/db_collection.h"
#include "catalogue/doors/styles/caravo/caravo_style.h"
#include "catalogue/doors/core/door_color_visitors.h"
#include "catalogue/doors/assembly/door_drag_handler.h"
#include "catalogue/doors/core/door_size_models.h"
#include "catalogue/model/find_descendants.h"
#include "door_frame_fixture.h"
#include "door_view_host.h"
#include "graphics/projection.h"
#include "modelbase/article/repositories.h"
#include "modelbase/article/subcode.h"
#include "modelbase/space/object_space.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "platform/db/statement.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace catalogue_doors_door_rules_seed_test {

// The door parts under the class identifiers the rules are filed under.
class seed_segment : public catalogue_doubles::segment_double
{
public:
    std::string class_id() const override { return "qrv_segment"; }
    object* do_clone() const override { return new seed_segment(*this); }
};

class seed_ceiling_rail : public catalogue_doubles::ceiling_rail_double
{
public:
    std::string class_id() const override { return "qrv_ceiling_rail"; }
    object* do_clone() const override { return new seed_ceiling_rail(*this); }
};

bool has_price(const std::string& code)
{
    platform::db::statement& rows = dmQuorvane->run(TdmQuorvane::qPrices);
    rows.bind_text("ArticleID", code);
    return rows.next();
}

struct seed_door_rules : qrvtest::catalogue
{
    void SetUp() override
    {
        provide_data();
        start();
    }
};

TEST_F(seed_door_rules, a_rundvik_segment_is_coded_by_its_door_height_and_colour)
{
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({9000});
    parts.system->set_collection_id("qrv_rundvik_rolling");
    catalogue_doubles::door_double* d = parts.doors.front();
    auto* filling = new catalogue_doubles::segmented_filling_double;
    d->set_filling(filling);
    auto* s = new seed_segment;
    filling->add_segment(s);
    const refcount_ptr<zel::color_group> glass = zel::find_color_group("GLASS_ALL");
    ASSERT_TRUE(glass);
    const auto all_glass = glass->get_all_colors();
    ASSERT_FALSE(all_glass.empty());
    const refcount_ptr<zel::object_color> pane = all_glass.begin()->second;
    const refcount_ptr<zel::object_color> panel = zel::find_color("COL_A003_WIT");
    ASSERT_TRUE(panel);
    ASSERT_FALSE(glass->contains_color(panel));
    const struct
    {
        int height;
        refcount_ptr<zel::object_color> colour;
        const char* code;
    } cases[] = {
        {24000, panel, "DS-RV-24-PN"},
        {23500, pane, "DS-RV-24-GL"},
        {24010, panel, "DS-RV-28-PN"},
        {27000, pane, "DS-RV-28-GL"},
    };
    for (const auto& c : cases) {
        d->set_size(vector3<int>(9000, c.height, 200));
        s->set_color(c.colour);
        EXPECT_EQ(s->get_article_code(), c.code) << c.height;
        EXPECT_TRUE(has_price(c.code)) << c.code;
    }
    // The Ostrel, Gandor, Lumo, Lumoplus, Teskel, Arlen and Dalent standard
    // lines and both frameless Tarvel lines have codes of their own; a line
    // the catalogue does not know has none.
    const struct
    {
        const char* line;
        const char* code;
    } lines[] = {{"qrv_ostrel_rolling", "DS-OS-28-GL"},
                 {"qrv_ostrel_hanging", "DS-OS-28-GL"},
                 {"qrv_gandor_hanging", "DS-GA-28-GL"},
                 {"qrv_lumo_rolling", "DS-LU-28-GL"},
                 {"qrv_lumoplus_rolling", "DS-LP-28-GL"},
                 {"qrv_lumoplus_hanging", "DS-LP-28-GL"},
                 {"qrv_teskel_rolling", "DS-TK-28-GL"},
                 {"qrv_arlen_rolling", "DS-AR-28-GL"},
                 {"qrv_dalentstd_rolling", "DS-DA-28-GL"},
                 {"qrv_tarvel_frameless_rolling", "DS-TF-28-GL"},
                 {"qrv_tarvel_frameless_hanging", "DS-TF-28-GL"},
                 {"qrv_no_such_line", "DS-XX-28-GL"}};
    for (const auto& l : lines) {
        parts.system->set_collection_id(l.line);
        EXPECT_EQ(s->get_article_code(), l.code) << l.line;
        EXPECT_EQ(has_price(l.code), std::string(l.code).find("XX") == std::string::npos) << l.code;
    }
    delete parts.system;
}

// The Caravo segments (of either face) carry the line code "CV" in the door
// segments' rule, by their door's height and their colour, each code priced.
TEST_F(seed_door_rules, a_caravo_segment_is_coded_by_its_door_height_and_colour_with_the_caravo_line_code)
{
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({9000});
    parts.system->set_collection_id("qrv_caravo_rolling");
    catalogue_doubles::door_double* d = parts.doors.front();
    auto* filling = new catalogue_doubles::segmented_filling_double;
    d->set_filling(filling);
    auto* s = new zel::doors::caravo::caravo_segment(&catalogue_translations);
    filling->add_segment(s);
    ASSERT_EQ(s->class_id(), "qrv_caravo_segment");
    const refcount_ptr<zel::color_group> glass = zel::find_color_group("GLASS_ALL");
    ASSERT_TRUE(glass);
    const auto all_glass = glass->get_all_colors();
    ASSERT_FALSE(all_glass.empty());
    const refcount_ptr<zel::object_color> pane = all_glass.begin()->second;
    const refcount_ptr<zel::object_color> panel = zel::find_color("COL_A003_WIT");
    ASSERT_TRUE(panel);
    const struct
    {
        int height;
        refcount_ptr<zel::object_color> colour;
        const char* code;
    } cases[] = {
        {24000, panel, "DS-CV-24-PN"},
        {23500, pane, "DS-CV-24-GL"},
        {24010, panel, "DS-CV-28-PN"},
        {27000, pane, "DS-CV-28-GL"},
    };
    for (const auto& c : cases) {
        d->set_size(vector3<int>(9000, c.height, 200));
        s->set_color(c.colour);
        ASSERT_EQ(s->get_color(), c.colour) << c.code;
        EXPECT_EQ(s->get_article_code(), c.code) << c.height;
        EXPECT_TRUE(has_price(c.code)) << c.code;
    }
    delete parts.system;
}

// A Caravo door its factory builds on the seed starts without an error in
// colours its groups hold, its profiles too.
TEST_F(seed_door_rules, a_caravo_door_starts_in_colours_its_groups_hold)
{
    zel::doors::door_factory& factory = zel::doors::caravo_b::d_factory::instance();
    std::unique_ptr<zel::doors::door> d(factory.build_door());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->get_error_state(), 0);
    const refcount_ptr<zel::object_color> front = zel::get_default_color(factory.get_default_door_colors());
    ASSERT_TRUE(front);
    const std::vector<zel::doors::segment*> segments = zel::find_descendants<zel::doors::segment>(d.get());
    ASSERT_EQ(segments.size(), 2u) << "one on each face";
    for (const zel::doors::segment* s : segments) {
        EXPECT_EQ(s->get_error_state(), 0);
        const refcount_ptr<zel::color_group> allowed = d->get_allowed_color_group(s);
        ASSERT_TRUE(allowed) << "the door's group is in the seed";
        EXPECT_TRUE(allowed->contains_color(s->get_color()));
    }
    for (zel::object* part : {static_cast<zel::object*>(d->get_side_profile(false)),
                              static_cast<zel::object*>(d->get_side_profile(true)),
                              static_cast<zel::object*>(d->get_bottom_profile())}) {
        ASSERT_NE(part, nullptr);
        SCOPED_TRACE(part->class_id());
        EXPECT_EQ(part->get_error_state(), 0);
        refcount_ptr<zel::object_color> asked = part->get_color();
        ASSERT_TRUE(asked);
        EXPECT_TRUE(part->adapt_color(asked)) << "its default colour is one it takes";
    }
}

TEST_F(seed_door_rules, a_rail_is_coded_by_the_track_count_of_its_frame)
{
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({9000});
    auto* rail = new seed_ceiling_rail;
    parts.frame->set_ceiling_rail(rail);
    for (unsigned tracks = 1; tracks <= 3; ++tracks) {
        rail->set_track_count(tracks);
        const std::string code = "CR-" + std::to_string(tracks);
        EXPECT_EQ(rail->get_article_code(), code);
        EXPECT_TRUE(has_price(code)) << code;
        EXPECT_TRUE(has_price("FR-" + std::to_string(tracks)));
    }
    seed_ceiling_rail loose;
    EXPECT_EQ(loose.get_article_code(), "CR-X") << "no frame";
    delete parts.system;
}

// Two systems of the test line side by side in a small room: the first door
// of the right one is dragged onto track 1 (the left system's last door
// follows), the door widths are edited, a segment is painted and priced by
// the seed's segment rule.
TEST_F(seed_door_rules, a_door_of_a_two_system_chain_is_dragged_sized_painted_and_priced)
{
    const door_frame_fixture::test_style_files files;
    zel::object_space space(&catalogue_translations);
    catalogue_rooms::add_room_walls(space);
    door_view_host::view_host host;
    host.space = &space;
    zel::doors::door_drag_handler::set_host(&host);
    door_frame_fixture::test_system left(20000, 24000, 2);
    door_frame_fixture::test_system right(20000, 24000, 2);
    right.system->set_position(vector3<int>(20000, 0, 0));
    for (auto* s : {&left, &right}) {
        s->line.track_spacing = 470;
        s->system->set_collection_id("qrv_rundvik_rolling");
        space.add_object(s->system);
        s->group->create_doors(nullptr, -1);
    }
    std::optional<catalogue_doubles::joined_chain> joined(std::in_place,
                                                          std::vector<zel::doors::system*>{left.system, right.system},
                                                          &space);
    ASSERT_EQ(right.group->get_door_count(), 2u);
    zel::doors::door* d = right.group->get_door(0);
    zel::doors::door* left_last = left.group->get_door(left.group->get_door_count() - 1);
    left_last->set_track_index(0);
    ASSERT_EQ(d->get_track_index(), 0u);

    // The drag: the view point over the door at the depth of track 1.
    drag_handler* handler = d->get_drag_handler(vector3<double>(0, -1, 0));
    handler->begin(d, 0, 0);
    const vector3<double> at = right.group->local_to_world(vector3<double>(d->get_position().x, 0, 480));
    const vector3<double> pixel = project(at, host.view_camera, host.view_projector);
    handler->drag_to(static_cast<int>(std::lround(pixel.x)), static_cast<int>(std::lround(pixel.y)));
    handler->end();
    EXPECT_EQ(d->get_track_index(), 1u);
    EXPECT_EQ(left_last->get_track_index(), 1u) << "the neighbour's last door follows";

    // The widths: the first door 500 wider, the second gives way.
    zel::doors::edit_doors widths(right.group, 0);
    ASSERT_EQ(widths.size(), 2u);
    const int first = d->get_width();
    widths.set_entry_fixed(0, true);
    ASSERT_TRUE(widths.set_entry_size(0, first + 500));
    EXPECT_EQ(d->get_width(), first + 500);

    // A segment painted white, then priced as a Rundvik segment.
    const auto segments = d->get_segments();
    ASSERT_FALSE(segments.empty());
    zel::doors::segment* s = segments.front();
    const refcount_ptr<zel::object_color> white = zel::find_color("COL_A003_WIT");
    door_color_visitor paint(white);
    paint.set_apply_mode(1);
    paint.set_view_direction(vector3<double>(0, 0, -1));
    s->accept(paint, true);
    EXPECT_EQ(s->get_color(), white);
    const refcount_ptr<zel::article::subcode> rule = zel::article::find_master_code("qrv_segment");
    ASSERT_TRUE(rule);
    const std::string code = rule->get_code_string(*s);
    EXPECT_EQ(code, d->get_height() <= 24000 ? "DS-RV-24-PN" : "DS-RV-28-PN");
    EXPECT_TRUE(has_price(code)) << code;

    zel::doors::door_drag_handler::set_host(nullptr);
    joined.reset();
    space.remove_object(left.system);
    space.remove_object(right.system);
}

} // namespace catalogue_doors_door_rules_seed_test
