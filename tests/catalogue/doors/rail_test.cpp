// The rails of a door frame: the floor rail's variants from its line's
// records, its ridges and base plate, how a rail is ordered, its name, and
// its keys in a design file with what a damaged file gives.
#include "../doubles/doubles.h"
#include "design_text.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/floorrail_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/object_reader.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"

#include "modelbase/debug.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <sstream>
#include <string>

namespace catalogue_doors_rail_test {

using namespace zel::doors;
using namespace design_text;
using door_system_object = zel::doors::system;

struct rails : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        build_door_descriptors();
    }
    void TearDown() override
    {
        free_door_descriptors();
        unregister_all_classes();
        zel::clear_color_repositories();
    }

    // A floor rail w long in the frame of a Rundvik rolling system.
    floor_rail* rail_in_system(int w)
    {
        system_part.set_collection_id("qrv_rundvik_rolling");
        system_part.set_size(vector3<int>(w, 25000, 900));
        auto* inner = new inner_system(nullptr);
        system_part.set_inner_system(inner);
        auto* f = new frame(nullptr);
        inner->set_frame(f);
        auto* r = new floor_rail(nullptr);
        f->set_floor_rail(r);
        r->set_size(vector3<int>(w, 100, 900));
        return r;
    }

    door_system_object system_part{nullptr};
};

TEST_F(rails, a_new_floor_rail_has_two_tracks_both_caps_and_the_plain_spacing)
{
    const floor_rail r(nullptr);
    EXPECT_EQ(r.get_track_count(), 2u);
    EXPECT_TRUE(r.has_cap(false));
    EXPECT_TRUE(r.has_cap(true));
    EXPECT_EQ(r.get_first_track_offset(), 200);
    EXPECT_EQ(r.get_rail_depth(), 470);
    EXPECT_EQ(r.get_base_id(), "floor_rail");
    EXPECT_EQ(r.get_collection_code(), "") << "no line";
    EXPECT_EQ(r.get_piece_count(), 1);
}

TEST_F(rails, a_variant_gives_the_rail_its_size_place_and_tracks)
{
    const struct
    {
        const char* type;
        bool record;
        int depth;
        int height;
        int first;
        int spacing;
        int z;
    } cases[] = {
        {"rundvik_b_std", true, 854, 80, 183, 420, 0},
        {"rundvik_b_carpet", true, 845, 72, 183, 420, 12},
        {"no_such_rail", false, 900, 100, 200, 470, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        floor_rail* r = rail_in_system(20000);
        r->set_rail_type(c.type);
        EXPECT_EQ(r->get_rail_type(), c.type);
        EXPECT_EQ(r->get_rail_info() != nullptr, c.record);
        EXPECT_EQ(r->get_size(), vector3<int>(20000, c.height, c.depth));
        EXPECT_EQ(r->get_first_track_offset(), c.first);
        EXPECT_EQ(r->get_rail_depth(), c.spacing);
        EXPECT_EQ(r->get_position().z, c.z);
    }
}

TEST_F(rails, three_ridges_are_built_at_the_track_spacing_following_the_side_slope)
{
    floor_rail* r = rail_in_system(20000);
    r->set_rail_type("rundvik_b_std");
    r->set_track_count(3);
    for (unsigned i = 0; i < 3; ++i) {
        const primitives::extruded_polygon& ridge = r->get_track_shape(i);
        ASSERT_EQ(ridge.size(), 4u);
        EXPECT_EQ(ridge.get_position().z, 183.0 + 420.0 * i) << i;
        EXPECT_EQ(ridge.get_position().y, 20.0) << "on the base plate";
        EXPECT_EQ(ridge[1].x, 20000.0);
        EXPECT_EQ(ridge[2].z, 75.0) << "each ridge 75 deep";
    }
    EXPECT_EQ(r->get_base_plate()[2], vector3<double>(20000.0, 0.0, 854.0));
    // A side slope at the right end sets the ridges' ends back by depth.
    r->set_side_slope(1, zel::side_slope(1, 854.0));
    const primitives::extruded_polygon& first = r->get_track_shape(0);
    EXPECT_LT(first[1].x, 20000.0);
    EXPECT_LT(r->get_base_plate()[1].x, 20000.0);
}

TEST_F(rails, a_rail_is_ordered_in_pieces_no_longer_than_its_colour_allows)
{
    const refcount_ptr<zel::object_color> anolux(
        new zel::object_color("COL_Z007_ANOLUX", nullptr, 206, 206, 200, 255, 0.6, 100.0f, 0, "Z007"));
    const refcount_ptr<zel::object_color> white(
        new zel::object_color("WHITE", nullptr, 250, 250, 250, 255, 0.2, 8.0f, 19, "WHITE"));
    const struct
    {
        int length;
        const refcount_ptr<zel::object_color>* colour;
        int pieces;
        int width_type;
    } cases[] = {
        {6500, &white, 1, 6500},    {60000, &white, 1, 60000},  {70000, &white, 2, 35000},
        {90000, &anolux, 3, 30000}, {40000, &anolux, 1, 40000},
    };
    for (const auto& c : cases) {
        floor_rail* r = rail_in_system(c.length);
        r->set_color(*c.colour);
        EXPECT_EQ(r->get_piece_count(), c.pieces) << c.length;
        EXPECT_EQ(r->get_width_type(), c.width_type) << c.length;
        EXPECT_EQ(r->get_collection_code(), find_doors_info("qrv_rundvik_rolling")->get_collection_code(r));
    }
}

TEST_F(rails, the_display_name_carries_the_track_count)
{
    floor_rail* r = rail_in_system(20000);
    EXPECT_EQ(r->get_display_name(), "ODN_FLOOR_RAIL") << "no record";
    r->set_rail_type("rundvik_b_std");
    EXPECT_EQ(r->get_display_name(), "ODN_FLOOR_RAIL_NORMAL (2PRN_RAIL_TRACKS)");
}

TEST_F(rails, a_floor_rail_comes_back_from_a_file_and_a_damaged_one_gives_defaults_and_errors)
{
    floor_rail* r = rail_in_system(20000);
    r->set_rail_type("rundvik_b_carpet");
    r->set_track_count(3);
    r->set_cap(false, false);
    const std::string saved = text_of(*r);
    EXPECT_NE(saved.find("<rail_info_id>rundvik_b_carpet</rail_info_id>"), std::string::npos);
    {
        const std::unique_ptr<zel::object> back = read_design_object(saved);
        auto* read = dynamic_cast<floor_rail*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(text_of(*read), saved);
        EXPECT_EQ(read->get_track_count(), 3u);
        EXPECT_FALSE(read->has_cap(false));
        EXPECT_NE(read->get_rail_info(), nullptr);
    }
    const struct
    {
        const char* name;
        std::string text;
        unsigned tracks;
        bool left_cap;
        bool record;
        const char* logged;
    } cases[] = {
        {"no caps", without(without(saved, "cap_left"), "cap_right"), 3, true, true, ""},
        {"no tracks", with_value(saved, "numtracks", "0"), 2, false, true, "numtracks"},
        {"four tracks", with_value(saved, "numtracks", "4"), 2, false, true, "numtracks"},
        {"track count missing", without(saved, "numtracks"), 2, false, true, "numtracks"},
        {"an unknown variant", with_value(with_value(saved, "rail_type", "xx"), "rail_info_id", "xx"), 3,
         false, false, "rail_type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zeltest::log_capture log;
        const std::unique_ptr<zel::object> back = read_design_object(c.text);
        auto* read = dynamic_cast<floor_rail*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->get_track_count(), c.tracks);
        EXPECT_EQ(read->has_cap(false), c.left_cap);
        EXPECT_EQ(read->get_rail_info() != nullptr, c.record);
        if (*c.logged) {
            EXPECT_GE(log.count("design.zelqv"), 1) << log.text();
            EXPECT_GE(log.count(c.logged), 1) << log.text();
        } else {
            EXPECT_EQ(log.count("design.zelqv"), 0) << log.text();
        }
    }
}

// Two top-hung Tarvel lines name their floor rail alike ("tarvel_h_std"),
// with their own place and tracks (framed: z 0, first track 110, spacing
// 420; frameless: z 120, first track 20, spacing 400). A system of either
// line read back from its text keeps its own line's rail, though the rail is
// read before it stands in its system.
TEST_F(rails, a_rail_named_alike_in_two_lines_comes_back_with_its_own_lines_record)
{
    const struct
    {
        const char* line;
        int z;
        int first;
        int spacing;
    } cases[] = {
        {"qrv_tarvel_hanging", 0, 110, 420},
        {"qrv_tarvel_frameless_hanging", 120, 20, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        door_system_object built(nullptr);
        built.set_collection_id(c.line);
        built.set_size(vector3<int>(20000, 25000, 800));
        auto* inner = new inner_system(nullptr);
        built.set_inner_system(inner);
        auto* f = new frame(nullptr);
        inner->set_frame(f);
        auto* r = new floor_rail(nullptr);
        f->set_floor_rail(r);
        r->set_rail_type("tarvel_h_std");
        ASSERT_EQ(r->get_position().z, c.z) << "built";
        const std::string saved = text_of(built);
        zeltest::log_capture log;
        const std::unique_ptr<zel::object> back = read_design_object(saved);
        auto* read = dynamic_cast<door_system_object*>(back.get());
        ASSERT_NE(read, nullptr);
        ASSERT_NE(read->get_inner_system(), nullptr);
        floor_rail* again = read->get_inner_system()->get_frame()->get_floor_rail();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->get_position().z, c.z);
        EXPECT_EQ(again->get_first_track_offset(), c.first);
        EXPECT_EQ(again->get_rail_depth(), c.spacing);
        EXPECT_EQ(again->get_rail_info(), find_doors_info(c.line)->find_own_floorrail_info("tarvel_h_std"));
        EXPECT_EQ(text_of(*read), saved);
        EXPECT_EQ(log.count("design.zelqv"), 0) << log.text();
    }
}

// The two Vantor lines hold their floor rails' records, which the search
// over the lines leaves out: a Vantor system read back from its text finds
// its rail's record in its own line once it is read, and nothing is told on
// the way; a name that no line holds is still told, naming the file and key.
TEST_F(rails, a_vantor_rail_comes_back_with_its_record_untold_and_an_unknown_one_is_told)
{
    for (const auto& [line, type] : {std::pair{"qrv_vantor_rolling", "vantor_b_std"},
                                     std::pair{"qrv_vantor_hanging", "vantor_h_std"}}) {
        SCOPED_TRACE(line);
        door_system_object built(nullptr);
        built.set_collection_id(line);
        built.set_size(vector3<int>(20000, 25000, 800));
        auto* inner = new inner_system(nullptr);
        built.set_inner_system(inner);
        auto* f = new frame(nullptr);
        inner->set_frame(f);
        auto* r = new floor_rail(nullptr);
        f->set_floor_rail(r);
        r->set_rail_type(type);
        ASSERT_NE(r->get_rail_info(), nullptr) << "built in its line";
        const std::string saved = text_of(built);
        zeltest::log_capture log;
        const error_collector errors;
        const std::unique_ptr<zel::object> back = read_design_object(saved);
        auto* read = dynamic_cast<door_system_object*>(back.get());
        ASSERT_NE(read, nullptr);
        floor_rail* again = read->get_inner_system()->get_frame()->get_floor_rail();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->get_rail_info(), find_doors_info(line)->find_own_floorrail_info(type));
        EXPECT_EQ(text_of(*read), saved);
        EXPECT_EQ(errors.lines(), std::vector<std::string>{});

        const error_collector told;
        const std::unique_ptr<zel::object> unknown =
            read_design_object(with_value(with_value(saved, "rail_type", "no_such_rail"), "rail_info_id", "no_such_rail"));
        ASSERT_NE(unknown, nullptr);
        const auto said = [&](const std::string& text) {
            return std::any_of(told.lines().begin(), told.lines().end(), [&](const std::string& l) {
                return l.find(text) != std::string::npos && l.find("rail_type") != std::string::npos;
            });
        };
        EXPECT_TRUE(said("design.zelqv")) << ::testing::PrintToString(told.lines());
    }
}

// What the floor rail hands out: one ridge per track (flags 2, or 18 let into
// the floor), then the base plate for the front view (34) and in 3D (10),
// each with the publish flags passed through.
TEST_F(rails, a_floor_rail_draws_one_ridge_per_track_on_its_base_plate)
{
    const struct
    {
        const char* type;
        unsigned tracks;
        unsigned ridge_category;
    } cases[] = {
        {"rundvik_b_std", 3, 2},
        {"rundvik_b_std", 1, 2},
        {"rundvik_b_inlaid", 2, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + ", " + std::to_string(c.tracks) + " tracks");
        floor_rail* r = rail_in_system(20000);
        r->set_rail_type(c.type);
        r->set_track_count(c.tracks);
        r->set_publish_flags(5);
        r->set_need_prim_update();
        const auto& published = r->get_published_primitives();
        ASSERT_EQ(published.size(), c.tracks + 2);
        for (unsigned i = 0; i < c.tracks; ++i) {
            EXPECT_EQ(published[i].primitive, &r->get_track_shape(i)) << i;
            EXPECT_EQ(published[i].category, c.ridge_category) << i;
        }
        EXPECT_EQ(published[c.tracks].primitive, &r->get_base_plate());
        EXPECT_EQ(published[c.tracks].category, 34u);
        EXPECT_EQ(published[c.tracks + 1].primitive, &r->get_base_plate());
        EXPECT_EQ(published[c.tracks + 1].category, 10u);
        for (const auto& entry : published) {
            EXPECT_EQ(entry.flags, 5u) << "the publish flags are passed through";
        }
    }
}

} // namespace catalogue_doors_rail_test
