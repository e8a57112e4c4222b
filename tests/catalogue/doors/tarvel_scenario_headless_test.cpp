// A Tarvel system in a room of four walls, without a view: two framed
// double-sided doors on one track between a closing post at each end, the
// first door's right profile male by hand, the second door's left profile
// flipped, a mid panel listed by the colours of the panels in front of and
// behind it and one listed by hand. The room is saved as the golden file
// holds it and read back with the same text and the same geometry; a design
// whose doors the frame lays out anew on reading keeps its variants, its
// choice by hand and its grips as saved.
#include "../room_walls.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/styles/tarvel/tarvel_styles.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"
#include "rolling_system.h"
#include "support/log_capture.h"
#include "support/text_patterns.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace catalogue_doors_tarvel_scenario_headless_test {

using namespace zel::doors;

// The text with the objects' ids numbered by first appearance and without
// their running numbers, which depend on what was made before.
std::string normalised(const std::string& text)
{
    std::map<std::string, std::string> renamed;
    std::string out;
    const std::string id("\\b([a-z]+(_[a-z]+)*)_[0-9]+\\b");
    std::size_t last = 0;
    for (const zel_test::pattern_match& m : zel_test::all_matches(text, id)) {
        auto [at, fresh] =
            renamed.emplace(m.groups[0], m.groups[1] + "_" + std::to_string(renamed.size() + 1));
        out += text.substr(last, m.position - last) + at->second;
        last = m.position + m.length;
    }
    out += text.substr(last);
    return zel_test::replace_matches(out, "<mb_number>[0-9]+</mb_number>", "<mb_number/>");
}

refcount_ptr<zel::object_color> add_colour(const char* id, int r, int g, int b,
                                           std::vector<const char*> groups)
{
    refcount_ptr<zel::object_color> c(new zel::object_color(id, nullptr, r, g, b, 255, 0.2, 8.0f, 19, id));
    zel::get_color_repos().insert(c);
    for (const char* key : groups) {
        refcount_ptr<zel::color_group> group = zel::find_color_group(key);
        if (!group) {
            group = refcount_ptr<zel::color_group>(new zel::color_group(key));
            zel::get_color_group_repos().emplace(key, group);
        }
        group->add_color(c, 1);
    }
    return c;
}

struct tarvel_in_a_room : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        white = add_colour("WHITE", 250, 250, 250, {"ALLOWED_COLORS_TARVEL_FRAMED"});
        cream = add_colour(
            "CREAM", 240, 230, 200,
            {"ALLOWED_COLORS_TARVEL_FRAMED", "ALLOWED_COLORS_TARVEL_MIDSEG", "TARVEL_MID_FILLING_SUGGESTED"});
        alu = add_colour(
            "ALU", 200, 200, 205,
            {"ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_FULL", "ALLOWED_PROFILE_COLORS_TARVEL", "PROF_ALU"});
        zel::add_default_color("DEFAULT_DOORS", white);
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
    }
    void TearDown() override
    {
        tarvel_b::d_factory::instance().set_profile_kind(0);
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
        zel::clear_color_repositories();
    }

    // The post placed at the end of the frame nearest x.
    static closing_post* place_post(frame& f, int x)
    {
        auto* post = new tarvel::tarvel_closing_post(nullptr);
        vector3<int> size = post->get_size();
        vector3<int> position(x, 0, 0);
        EXPECT_TRUE(post->adapt_placing_size(post, size, &f));
        EXPECT_TRUE(post->adapt_placing_position(post, position, &f));
        f.add_child_object(post);
        post->place(position, size);
        return post;
    }

    // The system of the test: see the file's head.
    zel::doors::system* build(zel::object_space& space)
    {
        catalogue_rooms::add_room_walls(space);
        tarvel_b::d_factory::instance().set_profile_kind(2);
        zel::doors::system* s = rolling_system::add_system(space, "qrv_tarvel_rolling", nullptr,
                                                           tarvel_b::d_factory::instance(), 2000, 20000);
        frame* f = s->get_inner_system()->get_frame();
        door_group* group = f->get_door_group();
        EXPECT_EQ(group->get_door_count(), 2u);
        group->get_door(1)->set_track_index(group->get_door(0)->get_track_index());
        place_post(*f, 100);
        place_post(*f, 19900);
        auto* right = dynamic_cast<tarvel::tarvel_profile*>(group->get_door(0)->get_side_profile(true));
        right->set_profile_variant(tarvel::profile_variant_male, true);
        right->set_manual_profile_setting(true);
        group->get_door(1)->get_side_profile(false)->flip();
        auto* pair = dynamic_cast<double_filling*>(group->get_door(0)->get_filling());
        dynamic_cast<segmented_filling*>(pair->get_filling(false))->get_segment(0)->set_color(cream);
        dynamic_cast<segmented_filling*>(pair->get_filling(true))->get_segment(0)->set_color(cream);
        find_tarvel_mid_filling(group->get_door(1))->get_segment(0)->set_listed(true);
        return s;
    }

    refcount_ptr<zel::object_color> white, cream, alu;
};

const door_group* group_in(const zel::object_space& space)
{
    for (zel::object* o : space.get_toplevel_objects()) {
        if (auto* s = dynamic_cast<zel::doors::system*>(o)) {
            return s->get_inner_system()->get_frame()->get_door_group();
        }
    }
    return nullptr;
}

const frame* frame_in(const zel::object_space& space)
{
    const door_group* group = group_in(space);
    return group ? dynamic_cast<const frame*>(group->get_parent()) : nullptr;
}

// What a primitive draws: its outline (or section) and path, position and closing.
struct drawn
{
    std::vector<vector3<double>> section;
    std::vector<vector3<double>> path;
    vector3<double> position;
    bool operator==(const drawn&) const = default;
};

drawn drawn_of(const primitives::path_extrusion& e)
{
    drawn d;
    for (unsigned i = 0; i < e.polygon_size(); ++i) {
        d.section.push_back(e.get_polygon_vertex(i));
    }
    for (unsigned i = 0; i < e.path_size(); ++i) {
        d.path.push_back(e.get_path_vertex(i));
    }
    d.position = e.get_position();
    return d;
}

// Every side profile, rim, frame ring and closing post of the design, and
// the mid panels with their listing.
std::vector<drawn> geometry_of(const zel::object_space& space, std::vector<bool>& listed)
{
    std::vector<drawn> found;
    const door_group* group = group_in(space);
    for (unsigned i = 0; group && i < group->get_door_count(); ++i) {
        auto* d = dynamic_cast<tarvel_b::door*>(group->get_door(i));
        if (!d) {
            continue;
        }
        d->recalc_primitives();
        found.push_back(drawn_of(d->get_rim()));
        found.push_back(drawn_of(d->get_front_frame()));
        for (bool right : {false, true}) {
            base_profile* p = d->get_side_profile(right);
            p->recalc_primitives();
            found.push_back(drawn_of(p->get_extrusion()));
        }
        for (const zel::object* m : zel::find_descendants<tarvel::mid_segment>(d)) {
            listed.push_back(m->is_listed());
        }
    }
    const frame* f = frame_in(space);
    for (bool right : {false, true}) {
        closing_post* post = f ? f->get_closing_post(right) : nullptr;
        if (post) {
            post->recalc_primitives();
            found.push_back(drawn_of(post->get_extrusion()));
        }
    }
    return found;
}

TEST_F(tarvel_in_a_room,
       a_two_door_system_between_closing_posts_is_saved_as_the_golden_file_and_read_back_alike)
{
    zel::object_space space(nullptr);
    build(space);
    const door_group* group = group_in(space);
    ASSERT_NE(group, nullptr);
    const frame* f = frame_in(space);
    ASSERT_TRUE(f->get_closing_post(false) && f->get_closing_post(true));
    EXPECT_EQ(f->get_closing_post(true)->get_side(), 1);
    auto variant = [&](unsigned door, bool right) {
        return dynamic_cast<tarvel::tarvel_profile*>(group->get_door(door)->get_side_profile(right))
            ->get_profile_variant();
    };
    // The doors moved between the posts: the outer profiles are male at the
    // posts; the inner ones male by hand and female.
    EXPECT_EQ(variant(0, false), tarvel::profile_variant_male);
    EXPECT_EQ(variant(0, true), tarvel::profile_variant_male);
    EXPECT_EQ(variant(1, false), tarvel::profile_variant_female);
    EXPECT_EQ(variant(1, true), tarvel::profile_variant_male);
    EXPECT_EQ(zel::transform_coords(vector3<int>(), group->get_door(0), f).x, 450)
        << "the door group stands between the posts";
    EXPECT_EQ(group->get_width(), 20000 - 2 * 450);
    std::vector<bool> listed;
    const std::vector<drawn> before = geometry_of(space, listed);
    EXPECT_EQ(listed, (std::vector<bool>{true, true}));

    const std::string written = design_text::text_of(space);
    const std::filesystem::path golden =
        std::filesystem::path(ZEL_TEST_FIXTURES_DIR) / "catalogue" / "tarvel_room.xml";
    if (std::getenv("ZEL_WRITE_GOLDEN")) {
        std::ofstream(golden) << normalised(written);
    }
    std::ifstream in(golden);
    ASSERT_TRUE(in) << golden;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(normalised(written), expected.str());

    zeltest::log_capture log;
    xml::tag parsed;
    parsed.parse(written, xml::ignore_whitespace_between_elements);
    zel::object_space read(nullptr);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    for (const std::string& line : log.lines()) {
        ADD_FAILURE() << line;
    }
    EXPECT_EQ(design_text::text_of(read), written);
    std::vector<bool> listed_back;
    const std::vector<drawn> after = geometry_of(read, listed_back);
    EXPECT_EQ(listed_back, listed);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].section, before[i].section) << i;
        EXPECT_EQ(after[i].path, before[i].path) << i;
        EXPECT_EQ(after[i].position, before[i].position) << i;
    }
    EXPECT_EQ(design_text::text_of(read), written) << "drawing changed nothing";
}

// The frame lays the doors out anew when the design's door widths do not fit
// it: the doors keep the variants, the choice by hand and the grips the
// design holds (no door reacts to a move or a new width while it is read).
TEST_F(tarvel_in_a_room, a_design_laid_out_anew_on_reading_keeps_its_variants_and_grips)
{
    zel::object_space space(nullptr);
    build(space);
    door* first = group_in(space)->get_door(0);
    auto* grip = new tarvel_grip_flat(nullptr);
    first->add_child_object(grip);
    grip->set_position(vector3<int>(first->get_width() - 1000, 10000, first->get_depth()));
    const std::string written = design_text::text_of(space);
    // The first door saved 200 wider, the second 200 further right.
    const std::string width = "<mb_size>" + std::to_string(first->get_width()) + " ";
    std::string damaged = written;
    const std::size_t at = damaged.find(width, damaged.find(first->get_id()));
    ASSERT_NE(at, std::string::npos);
    damaged.replace(at, width.size(), "<mb_size>" + std::to_string(first->get_width() + 200) + " ");

    xml::tag parsed;
    parsed.parse(damaged, xml::ignore_whitespace_between_elements);
    zel::object_space read(nullptr);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    const door_group* group = group_in(read);
    ASSERT_NE(group, nullptr);
    auto* right = dynamic_cast<tarvel::tarvel_profile*>(group->get_door(0)->get_side_profile(true));
    auto* facing = dynamic_cast<tarvel::tarvel_profile*>(group->get_door(1)->get_side_profile(false));
    ASSERT_TRUE(right && facing);
    EXPECT_EQ(right->get_profile_variant(), tarvel::profile_variant_male);
    EXPECT_TRUE(right->is_manual_profile_setting());
    EXPECT_EQ(facing->get_profile_variant(), tarvel::profile_variant_female);
    const std::vector<base_grip*> grips = zel::find_descendants<base_grip>(group->get_door(0));
    ASSERT_EQ(grips.size(), 1u);
    EXPECT_EQ(grips[0]->get_position(), grip->get_position());
}

} // namespace catalogue_doors_tarvel_scenario_headless_test
