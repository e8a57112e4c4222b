// The two demo lines on the seed catalogue, the plug-in started on it: a
// Rundvik rolling and an Ostrel hanging system in a small room, each with a
// frame, rails and a door group of two doors, find their line and every
// colour group, default colour, constant and text the line names; a frame
// of each line lays its doors out through its door group by the line's
// values and marks the doors that do not fit; and the glass rules that take
// their group from the catalogue's constant "CG_GLASS_ALL" (Tarvel, Dornik,
// Caravo).
#include "../catalogue_fixture.h"
#include "../room_walls.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "line_parts_doubles.h"
#include "line_system.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "modelbase/colors/color_repository.h"
#include "support/log_capture.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace catalogue_doors_door_lines_seed_test {

using namespace zel::doors;
using zel::object_color;

struct seed_lines : qrvtest::catalogue
{
    void SetUp() override
    {
        provide_data();
        start();
    }
    static refcount_ptr<object_color> colour(const char* id)
    {
        refcount_ptr<object_color> c = zel::find_color(id);
        EXPECT_TRUE(c) << id << " is in the seed";
        return c;
    }
};

// A door system of a line in a room: the system, its inner system and frame
// with a ceiling and a floor rail of the tracks given, and a door group of
// two doors side by side on tracks 0 and 1, each with a left side profile
// made by `profile` and one segment in the line's default door colour.
struct room_system
{
    zel::object_space space{&catalogue_translations};
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({10000, 10000});
    catalogue_doubles::ceiling_rail_double* ceiling = new catalogue_doubles::ceiling_rail_double;
    catalogue_doubles::floor_rail_double* floor = new catalogue_doubles::floor_rail_double;
    std::vector<catalogue_doubles::segment_double*> segments;

    room_system(const std::string& collection_id, unsigned tracks,
                const std::function<base_profile*()>& profile)
    {
        catalogue_rooms::add_room_walls(space);
        parts.system->set_collection_id(collection_id);
        parts.system->set_position(vector3<int>(5000, 0, 1000));
        space.add_object(parts.system);
        ceiling->set_track_count(tracks);
        floor->set_track_count(tracks);
        parts.frame->set_ceiling_rail(ceiling);
        parts.frame->set_floor_rail(floor);
        const doors_info* info = get_doors_info(parts.system);
        for (std::size_t i = 0; i < parts.doors.size(); ++i) {
            catalogue_doubles::door_double* d = parts.doors[i];
            d->set_side_profile(profile());
            auto* filling = new catalogue_doubles::segmented_filling_double;
            auto* s = new catalogue_doubles::segment_double;
            s->set_size(vector3<int>(9000, 23000, 80));
            if (info) {
                s->set_color(info->get_default_segment_color(s));
            }
            filling->add_child_object(s);
            filling->rebuild_part_lists();
            d->set_filling(filling);
            d->set_track_index(static_cast<unsigned>(i % tracks));
            segments.push_back(s);
        }
    }
    // Lays the doors out again and validates them.
    void lay_out_and_validate()
    {
        for (door* d : parts.doors) {
            d->update_door();
            d->validate();
        }
    }
};

// Every colour key must name a group of the seed that holds the colour its
// part starts in (the default colour of the paired key).
void expect_group_holds_default(const std::string& group_key, const std::string& default_key,
                                const std::string& what)
{
    const refcount_ptr<zel::color_group> group = zel::find_color_group(group_key);
    const refcount_ptr<object_color> start = zel::get_default_color(default_key);
    ASSERT_TRUE(group) << what << ": group " << group_key;
    ASSERT_TRUE(start) << what << ": default colour " << default_key;
    EXPECT_TRUE(group->contains_color(start)) << what << ": " << group_key << " holds " << start->get_id();
}

void expect_line_on_the_seed(const doors_info& info, room_system& room)
{
    const std::string profile_default = info.get_default_profile_color_key(nullptr);
    expect_group_holds_default(info.get_allowed_profile_colors_key(nullptr), profile_default, "profiles");
    expect_group_holds_default(info.get_allowed_decostrip_colors_key(nullptr),
                               info.get_default_decostrip_color_key(nullptr), "decor strips");
    expect_group_holds_default(info.get_allowed_light_rail_colors_key(), info.get_default_rail_color_key(),
                               "light rails");
    ASSERT_TRUE(zel::find_color_group(info.get_allowed_end_cap_colors_key())) << "end caps";
    for (int tracks = info.get_min_track_count(); tracks <= info.get_max_track_count(); ++tracks) {
        room.ceiling->set_track_count(static_cast<unsigned>(tracks));
        room.floor->set_track_count(static_cast<unsigned>(tracks));
        const std::string what = std::to_string(tracks) + " tracks";
        expect_group_holds_default(info.get_allowed_rail_colors_key(room.ceiling),
                                   info.get_default_rail_color_key(), "ceiling rail, " + what);
        expect_group_holds_default(info.get_allowed_blende_colors_key(room.ceiling),
                                   info.get_default_rail_color_key(), "blende, " + what);
        for (const floorrail_info* record : info.get_floorrail_infos()) {
            expect_group_holds_default(record->get_allowed_colors_key(room.floor), record->default_color_key,
                                       record->name + ", " + what);
            EXPECT_NE(catalogue_translations.get_string(record->display_key), record->display_key)
                << record->display_key << " has its text";
        }
    }
    for (catalogue_doubles::door_double* d : room.parts.doors) {
        EXPECT_EQ(get_doors_info(d), &info) << "the door finds its line by the system's collection id";
        EXPECT_EQ(d->get_min_height(), info.get_min_door_height(d));
        EXPECT_EQ(d->get_collection_code(), info.get_collection_code(d));
        EXPECT_FALSE(d->get_collection_code().empty());
    }
    const refcount_ptr<object_color> doors_default = zel::get_default_color("DEFAULT_DOORS");
    ASSERT_TRUE(doors_default);
    for (catalogue_doubles::segment_double* s : room.segments) {
        EXPECT_EQ(s->get_color(), doors_default) << "the segments start in the doors' default colour";
        EXPECT_TRUE(info.allows_segment_material(s, s->get_color(), vector3<int>(1000, 1000, 0)));
    }
    system_builder2* builder = get_system_builder();
    info.configure_builder(builder);
    const floorrail_info* rail = find_floorrail_info(builder->get_floor_rail_type(), &info);
    ASSERT_NE(rail, nullptr) << builder->get_floor_rail_type();
    EXPECT_EQ(rail, info.get_default_floorrail_info());
    builder->set_floor_rail_type("");
    EXPECT_NE(catalogue_translations.get_string("ODN_RAIL_DAMPER"), "ODN_RAIL_DAMPER");
    EXPECT_NE(info.get_end_cap_name(nullptr), "PRN_END_CAP");
}

// Every wall attachment the builder puts at a system's end starts in its
// type's default colour, which the group that checks its colours holds: no
// fallback colour, no error state and no log line of a missing colour.
TEST_F(seed_lines, every_wall_attachment_starts_in_a_default_colour_its_group_holds)
{
    const zeltest::log_capture log;
    const std::vector<std::pair<std::string, std::function<zel::sized_object*()>>> kinds = {
        {zel::qrv_straight_wall_attachment, [] { return new straight_wall_attachment(nullptr); }},
        {zel::qrv_straight_aluminum_wall_attachment, [] { return new straight_aluminum_wall_attachment(nullptr); }},
        {zel::qrv_diagonal_wall_attachment, [] { return new diagonal_wall_attachment(nullptr); }},
        {zel::qrv_side_box_wall_attachment, [] { return new side_box_wall_attachment(nullptr); }},
    };
    for (const auto& [type, make] : kinds) {
        SCOPED_TRACE(type);
        expect_group_holds_default("WALL_ATTACHMENT_ALL", type, type);
        const std::unique_ptr<zel::sized_object> attachment(make());
        EXPECT_EQ(attachment->get_error_state() & zel::ERROR_STATE_DEFAULT_COLOR, 0);
        EXPECT_EQ(attachment->get_color(), zel::get_default_color(type));
        EXPECT_FALSE(log.contains("default colour " + type)) << log.text();
    }
}

TEST_F(seed_lines, a_rundvik_rolling_system_in_a_room_has_all_its_line_names_on_the_seed)
{
    room_system room("qrv_rundvik_rolling", 2, [] { return new line_parts::rv55; });
    const doors_info* info = find_doors_info("qrv_rundvik_rolling");
    ASSERT_NE(info, nullptr);
    room.lay_out_and_validate();
    expect_line_on_the_seed(*info, room);
    expect_group_holds_default("ALLOWED_COLORS_RUNDVIK", "DEFAULT_DOORS", "the style's door colours");
    // The rv55 doors: their dividers, their rails and their dampers.
    expect_group_holds_default("ALLOWED_PROFILE_COLORS_RUNDVIK_55", "DEFAULT_PROFILE_COLOR", "rv55 dividers");
    room.ceiling->set_track_count(2);
    EXPECT_EQ(info->get_allowed_rail_colors_key(room.ceiling), "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL");
    EXPECT_EQ(info->get_min_soft_close_width(room.parts.doors[0], true), 8540);
    EXPECT_EQ(room.parts.doors[0]->get_max_height(), 27900);
    EXPECT_EQ(room.parts.doors[0]->get_collection_code(), "F021");
    EXPECT_EQ(info->get_display_name(), "Rundvik");
    EXPECT_EQ(log.count("is not in the catalogue"), 0) << log.text();
}

TEST_F(seed_lines, a_rundvik_rolling_system_of_rv35_doors_has_its_rail_colours_on_the_seed)
{
    room_system room("qrv_rundvik_rolling", 2, [] { return new line_parts::rv35; });
    const doors_info* info = find_doors_info("qrv_rundvik_rolling");
    ASSERT_NE(info, nullptr);
    room.lay_out_and_validate();
    expect_line_on_the_seed(*info, room);
    room.ceiling->set_track_count(2);
    EXPECT_EQ(info->get_allowed_rail_colors_key(room.ceiling), "ALLOWED_PROFILE_COLORS_RUNDVIK_OTHER");
    EXPECT_EQ(info->get_min_soft_close_width(room.parts.doors[0], true), 8080);
}

TEST_F(seed_lines, an_ostrel_hanging_system_in_a_room_has_all_its_line_names_on_the_seed)
{
    room_system room("qrv_ostrel_hanging", 1, [] { return new catalogue_doubles::base_profile_double; });
    const doors_info* info = find_doors_info("qrv_ostrel_hanging");
    ASSERT_NE(info, nullptr);
    room.lay_out_and_validate();
    expect_line_on_the_seed(*info, room);
    expect_group_holds_default("ALLOWED_COLORS_OSTREL", "DEFAULT_DOORS", "the style's door colours");
    EXPECT_EQ(info->get_backwall_attachment_name(), "QV-61020") << "the seed's constant";
    // A melamine decor door is held to the material limit, a glass one not.
    room.segments[0]->set_color(colour("COL_B105_BARDOLINO_EIKEN"));
    EXPECT_EQ(room.parts.doors[0]->get_max_height(), 27900);
    room.segments[0]->set_color(colour("COL_G001_GELAKT_WIT"));
    EXPECT_EQ(room.parts.doors[0]->get_max_height(), 30500);
    system_builder2* builder = get_system_builder();
    builder->set_parameter(0, 1);
    EXPECT_TRUE(info->uses_wall_distance(builder));
    builder->set_parameter(0, 2);
    EXPECT_EQ(info->get_display_name(), "Ostrel");
    EXPECT_EQ(log.count("is not in the catalogue"), 0) << log.text();
}

// ---- A frame of each demo line laid out through its door group ----

// A line's system of line_system.h standing in the small room, which owns it.
struct room_space
{
    zel::object_space room{&catalogue_translations};
    room_space() { catalogue_rooms::add_room_walls(room); }
};

struct line_frame : room_space, line_system::system
{
    line_frame(const std::string& collection_id, door_factory& style, int width, int height, unsigned tracks)
        : system(collection_id, style, width, height, tracks, &room)
    {
    }
    ~line_frame() { release_placement_strategies(); }
};

// Frame clearance 140 of "rundvik_b_std" below, top clearance 360 above;
// three doors of the test style's 12500 at most over 30000 on two tracks,
// overlapping 300: 30600 / 3; the tracks at 47 and 47 + 420, 346 deep.
TEST_F(seed_lines, a_rundvik_rolling_frame_lays_its_doors_out_by_the_line_and_marks_what_does_not_fit)
{
    line_system::line_style<rundvik::rv55_profile> style;
    line_frame s("qrv_rundvik_rolling", style, 30000, 25000, 2);
    ASSERT_NE(s.info, nullptr);
    ASSERT_NE(s.floor->get_rail_info(), nullptr);
    EXPECT_EQ(s.floor->get_rail_type(), "rundvik_b_std");
    EXPECT_EQ(s.group->get_position(), vector3<int>(0, 140, 0));
    EXPECT_EQ(s.group->get_height(), 25000 - 140 - 360);
    s.group->create_doors(nullptr, -1);
    ASSERT_EQ(s.group->get_door_count(), 3u);
    EXPECT_EQ(s.widths(), (std::vector<int>{10200, 10200, 10200}));
    EXPECT_EQ(s.xs(), (std::vector<int>{0, 9900, 19800}));
    const std::vector<door*> doors = s.doors();
    const std::vector<int> tracks{0, 1, 0};
    for (std::size_t i = 0; i < doors.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(doors[i]->get_track_index(), static_cast<unsigned>(tracks[i]));
        EXPECT_EQ(doors[i]->get_position().z, 47 + 420 * tracks[i]);
        EXPECT_EQ(doors[i]->get_depth(), 346);
        EXPECT_EQ(doors[i]->get_height(), 24500);
        EXPECT_EQ(get_doors_info(doors[i]), s.info);
        EXPECT_EQ(doors[i]->get_collection_code(), "F021");
        ASSERT_NE(doors[i]->get_filling(), nullptr);
        EXPECT_EQ(doors[i]->get_filling()->get_width(), 10200 - 2 * 100);
        ASSERT_EQ(doors[i]->get_segments().size(), 1u);
        EXPECT_EQ(doors[i]->get_segments()[0]->get_color(), zel::get_default_color("DEFAULT_DOORS"));
    }
    EXPECT_EQ(s.errors(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(s.info->get_min_soft_close_width(doors[0], true), 8540) << "rv55 doors";

    // Lower than the line's smallest door (2850): every door is marked, and
    // cleared again when the frame is high enough.
    s.frame->set_size(vector3<int>(30000, 3000, 6000));
    EXPECT_EQ(doors[0]->get_height(), 3000 - 500);
    EXPECT_EQ(s.errors(), (std::vector<int>{ERR_DOOR_MIN_HEIGHT, ERR_DOOR_MIN_HEIGHT, ERR_DOOR_MIN_HEIGHT}));
    EXPECT_EQ(doors[1]->get_error_msg_id(), "ERR_DOOR_MIN_HEIGHT");
    s.frame->set_size(vector3<int>(30000, 25000, 6000));
    EXPECT_EQ(s.errors(), (std::vector<int>{0, 0, 0}));

    // Higher than the rv55 doors' 27900: the frame stays at their height.
    s.frame->set_size(vector3<int>(30000, 30000, 6000));
    EXPECT_EQ(s.frame->get_height(), 27900);
    EXPECT_EQ(doors[2]->get_height(), 27900 - 500);

    // Narrower than three doors of at least 5000 can cover: the doors stay
    // as they were, marked; a width they fit clears the mark.
    s.frame->set_size(vector3<int>(4000, 25000, 6000));
    EXPECT_EQ(s.group->get_width(), 4000);
    EXPECT_EQ(s.widths(), (std::vector<int>{10200, 10200, 10200}));
    EXPECT_EQ(s.errors(), (std::vector<int>{ERR_DOOR_LAYOUT, ERR_DOOR_LAYOUT, ERR_DOOR_LAYOUT}));
    s.frame->set_size(vector3<int>(24900, 25000, 6000));
    EXPECT_EQ(s.widths(), (std::vector<int>{8500, 8500, 8500})) << "25500 over the three doors";
    EXPECT_EQ(s.xs(), (std::vector<int>{0, 8200, 16400}));
    EXPECT_EQ(s.errors(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(log.count("is not in the catalogue"), 0) << log.text();
}

// Frame clearance 50 of "ostrel_h_std" below, top clearance 600 above; on
// one track the three doors stand side by side, 10000 each, at 40, 350 deep.
TEST_F(seed_lines, an_ostrel_hanging_frame_lays_its_doors_side_by_side_on_one_track_and_holds_their_height)
{
    line_system::line_style<base_profile> style;
    line_frame s("qrv_ostrel_hanging", style, 30000, 25000, 1);
    ASSERT_NE(s.info, nullptr);
    ASSERT_NE(s.floor->get_rail_info(), nullptr);
    EXPECT_EQ(s.floor->get_rail_type(), "ostrel_h_std");
    EXPECT_EQ(s.group->get_position(), vector3<int>(0, 50, 0));
    EXPECT_EQ(s.group->get_height(), 25000 - 50 - 600);
    s.group->create_doors(nullptr, -1);
    ASSERT_EQ(s.group->get_door_count(), 3u);
    EXPECT_EQ(s.widths(), (std::vector<int>{10000, 10000, 10000}));
    EXPECT_EQ(s.xs(), (std::vector<int>{0, 10000, 20000}));
    const std::vector<door*> doors = s.doors();
    for (const door* d : doors) {
        EXPECT_EQ(d->get_track_index(), 0u);
        EXPECT_EQ(d->get_position().z, 40);
        EXPECT_EQ(d->get_depth(), 350);
        EXPECT_EQ(d->get_height(), 24350);
        EXPECT_EQ(d->get_collection_code(), "F022");
    }
    EXPECT_EQ(s.errors(), (std::vector<int>{0, 0, 0}));

    // Melamine doors are held to 2790 mm, glass ones to 3050 (the line's
    // material rule): the frame follows its doors.
    for (door* d : doors) {
        d->get_segments()[0]->set_color(colour("COL_B105_BARDOLINO_EIKEN"));
    }
    s.frame->set_size(vector3<int>(30000, 30000, 6000));
    EXPECT_EQ(s.frame->get_height(), 27900);
    EXPECT_EQ(doors[0]->get_height(), 27900 - 650);
    for (door* d : doors) {
        d->get_segments()[0]->set_color(colour("COL_G001_GELAKT_WIT"));
    }
    s.frame->set_size(vector3<int>(30000, 30000, 6000));
    EXPECT_EQ(s.frame->get_height(), 30000);
    EXPECT_EQ(doors[0]->get_height(), 30000 - 650);
    EXPECT_EQ(s.errors(), (std::vector<int>{0, 0, 0}));

    // One more door than the stretch holds at its minimum width: the
    // layout fails and marks them.
    s.frame->set_size(vector3<int>(14000, 25000, 6000));
    EXPECT_EQ(s.errors(), (std::vector<int>{ERR_DOOR_LAYOUT, ERR_DOOR_LAYOUT, ERR_DOOR_LAYOUT}));
    EXPECT_EQ(log.count("is not in the catalogue"), 0) << log.text();
}

// ---- The glass rules with the catalogue's glass group ----

// A door of the line with a double filling: a front and a back segmented
// filling of one segment each.
struct double_filled_door : line_parts::door_in_system
{
    segmented_filling* front = new catalogue_doubles::segmented_filling_double;
    segmented_filling* back = new catalogue_doubles::segmented_filling_double;
    zel::doors::segment* front_segment;
    zel::doors::segment* back_segment;

    double_filled_door(const std::string& id, zel::doors::door* d, int width, zel::doors::segment* front_part,
                       zel::doors::segment* back_part)
        : door_in_system(id, d, nullptr, {}, width), front_segment(front_part), back_segment(back_part)
    {
        front->add_child_object(front_part);
        back->add_child_object(back_part);
        front->rebuild_part_lists();
        back->rebuild_part_lists();
        auto* pair = new catalogue_doubles::double_filling_double;
        pair->set_filling(false, front);
        pair->set_filling(true, back);
        door->set_filling(pair);
    }
};

TEST_F(seed_lines, a_wide_tarvel_door_takes_glass_on_one_face_only)
{
    const refcount_ptr<object_color> glass = colour("COL_G001_GELAKT_WIT");
    const refcount_ptr<object_color> wood = colour("COL_B105_BARDOLINO_EIKEN");
    const vector3<int> point(1000, 1000, 0);
    for (const char* id : {"qrv_tarvel_rolling", "qrv_tarvel_hanging"}) {
        const doors_info& tarvel = *find_doors_info(id);
        double_filled_door wide(id, new line_parts::tarvel_b_door, 12000,
                                new catalogue_doubles::segment_double, new catalogue_doubles::segment_double);
        wide.front_segment->set_color(glass);
        EXPECT_FALSE(tarvel.allows_segment_material(wide.back_segment, glass, point)) << id;
        EXPECT_TRUE(tarvel.allows_segment_material(wide.back_segment, wood, point)) << id;
        EXPECT_TRUE(tarvel.allows_segment_material(wide.front_segment, glass, point))
            << "the back has no glass";
        double_filled_door narrow(id, new line_parts::tarvel_b_door, 10000,
                                  new catalogue_doubles::segment_double,
                                  new catalogue_doubles::segment_double);
        narrow.front_segment->set_color(glass);
        EXPECT_TRUE(tarvel.allows_segment_material(narrow.back_segment, glass, point))
            << "10000 wide: both faces";
    }
    // The frameless lines keep the base rule.
    const doors_info& frameless = *find_doors_info("qrv_tarvel_frameless_rolling");
    double_filled_door wide("qrv_tarvel_frameless_rolling", new line_parts::tarvel_b_frameless_door, 12000,
                            new catalogue_doubles::segment_double, new catalogue_doubles::segment_double);
    wide.front_segment->set_color(glass);
    EXPECT_TRUE(frameless.allows_segment_material(wide.back_segment, glass, point));
}

TEST_F(seed_lines, a_dornik_door_glass_on_both_faces_is_at_most_20000_wide)
{
    const refcount_ptr<object_color> glass = colour("COL_G001_GELAKT_WIT");
    const refcount_ptr<object_color> wood = colour("COL_B105_BARDOLINO_EIKEN");
    const auto& dornik = dynamic_cast<const dornik_rolling_info&>(*find_doors_info("qrv_dornik_rolling"));
    // The Dornik profiles' descriptor answers as the line does.
    const base_profile_info& profiles = dornik::profile_info::instance();
    line_parts::door_in_system door("qrv_dornik_rolling", new catalogue_doubles::door_double, nullptr,
                                    {24000});
    const struct
    {
        const char* what;
        refcount_ptr<object_color> front, back;
        int max;
    } rows[] = {
        {"glass on both faces", glass, glass, 20000},
        {"the seed's narrow group holds the glass", glass, wood, 25000},
        {"wood on both faces", wood, wood, 29000},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        door.segments[0]->set_color(r.front);
        door.segments[0]->set_back_color(r.back);
        EXPECT_EQ(dornik.get_max_door_width(door.door), r.max);
        EXPECT_EQ(profiles.get_max_door_width(door.door), r.max);
        EXPECT_EQ(profiles.get_layout_max_door_width(door.door), 30000);
    }
}

TEST_F(seed_lines, a_wide_caravo_back_segment_facing_a_shown_front_one_takes_no_glass)
{
    const refcount_ptr<object_color> glass = colour("COL_G001_GELAKT_WIT");
    const refcount_ptr<object_color> wood = colour("COL_B105_BARDOLINO_EIKEN");
    const doors_info& caravo = *find_doors_info("qrv_caravo_rolling");
    auto* front_part = new line_parts::caravo_segment;
    auto* back_part = new line_parts::caravo_segment;
    back_part->facing = front_part;
    double_filled_door wide("qrv_caravo_rolling", new line_parts::caravo_door, 11000, front_part, back_part);
    const vector3<int> point(1000, 1000, 0);
    EXPECT_FALSE(caravo.allows_segment_material(back_part, glass, point));
    EXPECT_TRUE(caravo.allows_segment_material(back_part, wood, point));
    EXPECT_TRUE(caravo.allows_segment_material(front_part, glass, point)) << "a front segment";
    front_part->set_hidden(true);
    EXPECT_TRUE(caravo.allows_segment_material(back_part, glass, point)) << "the front one is hidden";
    front_part->set_hidden(false);
    auto* narrow_front = new line_parts::caravo_segment;
    auto* narrow_back = new line_parts::caravo_segment;
    narrow_back->facing = narrow_front;
    double_filled_door narrow("qrv_caravo_rolling", new line_parts::caravo_door, 10000, narrow_front,
                              narrow_back);
    EXPECT_TRUE(caravo.allows_segment_material(narrow_back, glass, point));
}

} // namespace catalogue_doors_door_lines_seed_test
