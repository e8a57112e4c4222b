// The covers of the side profiles: where a cover goes on a profile's front
// or back face and the code that names it, the placement rule of each kind
// by track count and neighbour, a blocking cover refused where the facing
// profile of the joined system carries one, the tracks and offsets a blocker
// blocks, the heights below which the kinds go, the tube and block colours
// through colouring, a design file and its reading, the lock shapes, the
// standard dust brush on a two-track frame, and the horizontal cup-grip
// cover across a door's filling.
#include "design_text.h"
#include "catalogue/base/flag_names.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/hardware/guiders.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/styles/rundvik/rundvik_profiles.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "modelbase/objects/frames.h"
#include "modelbase/space/object_space.h"
#include "catalogue/doors/hardware/side_objects.h"
#include "modelbase/objects/messages.h"
#include "../room_walls.h"
#include "catalogue/plugin/class_registry.h"
#include "door_frame_fixture.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/space/wall.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace catalogue_doors_covers_test {

using namespace zel::doors;

// The test style's profile, 340 deep (odd depths per test), taking every
// cover as a Rundvik profile takes its kinds.
class deep_profile : public test_door_style::side_profile
{
public:
    // The copy constructor takes width and depth along, so a cloned profile keeps the odd sizes a
    // test gave it.
    zel::object* do_clone() const override { return new deep_profile(*this); }
    int get_profile_width() const override { return width; }
    int get_profile_depth() const override { return depth; }
    // dynamic_cast gives null for a null pointer, so no object at all is refused in the same way
    // as one that is not a cover.
    bool accept_object(zel::object* o) override { return dynamic_cast<cover*>(o) != nullptr; }
    // These fields feed the two getters above and do not resize the profile. A test that changes
    // one also calls set_size, so that the profile's announced and actual measures agree.
    int width = 350;
    int depth = 340;
};

// The test style's doors, on the test profile or on the Rundvik profiles of
// a kind (1 rv25l, 2 rv25u, 3 rv35, 4 rv45, 5 rv55).
class deep_style : public test_door_style::factory
{
public:
    // Asked for each profile while a door is built, so rundvik_kind has to be set before
    // build_door(); a later change leaves the existing doors as they are. Any number outside 1 to
    // 5 gives the test profile.
    base_profile* create_side_profile() override
    {
        switch (rundvik_kind) {
        case 1: return new rundvik::rv25l_profile(nullptr);
        case 2: return new rundvik::rv25u_profile(nullptr);
        case 3: return new rundvik::rv35_profile(nullptr);
        case 4: return new rundvik::rv45_profile(nullptr);
        case 5: return new rundvik::rv55_profile(nullptr);
        default: return new deep_profile;
        }
    }
    int rundvik_kind = 0;
};

class placed_group : public door_group
{
public:
    placed_group() : door_group(nullptr) {}
    // A door is entered twice, as a child of the group and by its id at the end of the list. The
    // list keeps the order of the calls, so doors have to be taken from left to right for their
    // neighbours to be the ones a test means.
    void take_door(door* d)
    {
        add_child_object(d);
        m_door_ids.push_back(d->get_id());
    }
};

// A frame of `tracks` tracks whose group holds doors 8000 wide on the tracks
// given, left to right, overlapping by 300.
struct covered_system
{
    covered_system(unsigned tracks, const std::vector<unsigned>& door_tracks, int rundvik_kind = 0)
        : s(40000, 25000, tracks)
    {
        // Set before the loop, because build_door() asks the style for the side profiles at once.
        style.rundvik_kind = rundvik_kind;
        group = new placed_group;
        group->set_factory(&style);
        s.frame->set_door_group(group);
        group->set_size(vector3<int>(40000, 24000, 600));
        for (std::size_t i = 0; i < door_tracks.size(); ++i) {
            door* d = style.build_door();
            group->take_door(d);
            d->set_track_index(door_tracks[i]);
            d->set_size(vector3<int>(8000, 24000, 350));
            // Each door starts 7700 after the one before and is 8000 wide: door 0 covers 0 to 8000
            // and door 1 covers 7700 to 15700, which leaves the overlap of 300. The z is handed
            // back unchanged, since the depth goes with the track set above and not with this
            // loop.
            d->set_position(vector3<int>(static_cast<int>(i) * 7700, 0, d->get_position().z));
            doors.push_back(d);
        }
    }
    // The doors the group holds now (a design lays the group out), on the tracks given.
    void take_group_doors(const std::vector<unsigned>& tracks)
    {
        // The pointers held so far may belong to doors that the layout has replaced, so the list
        // is built anew from the group. When there are more doors than tracks given, the last
        // track is repeated: {0, 1} on three doors gives 0, 1, 1. The list of tracks must not be
        // empty, as size() - 1 would wrap round.
        doors.clear();
        for (unsigned i = 0; i < group->get_door_count(); ++i) {
            doors.push_back(group->get_door(i));
            doors.back()->set_track_index(tracks[std::min<std::size_t>(i, tracks.size() - 1)]);
        }
    }
    base_profile* profile(std::size_t door_index, bool right) const
    {
        return doors[door_index]->get_side_profile(right);
    }
    // Declared before the system, so it is destroyed after it: the group keeps a pointer to this
    // factory for as long as it lives.
    deep_style style;
    door_frame_fixture::test_system s;
    placed_group* group = nullptr;
    std::vector<door*> doors;
};

struct placing
{
    // Stays false, with a null pointer beside it, when a placing is refused. An accepted cover
    // belongs to its profile, and a test removes it with delete_child.
    bool accepted = false;
    cover* placed = nullptr; // on the profile when accepted
};

// As the placing tool does it: the prototype is asked with a copy as the
// moved object, position first, then size; an accepted copy is added to the
// profile and placed.
placing put(cover& prototype, base_profile* profile, int pointer_z)
{
    // Held by a unique_ptr so that a refused copy is freed on return; an accepted one is released
    // to the profile further down.
    std::unique_ptr<cover> copy(static_cast<cover*>(prototype.clone()));
    vector3<int> position(0, 500, pointer_z);
    vector3<int> size = copy->get_size();
    placing result;
    result.accepted = prototype.adapt_placing_position(copy.get(), position, profile);
    copy->set_position(position);
    // The size is asked even when the position was refused, because the call stands to the left of
    // &&. Written the other way round, a refusal would skip the second question, which a placing
    // tool still puts.
    result.accepted = prototype.adapt_placing_size(copy.get(), size, profile) && result.accepted;
    if (!result.accepted) {
        return result;
    }
    // The prototype chose the face by turning the copy. The rotation is noted before the cover
    // goes to the profile and set again before place(), so that the cover is placed on the face
    // chosen.
    const double rotation = copy->get_rotation();
    cover* c = copy.release();
    EXPECT_TRUE(profile->add_object(c));
    c->set_rotation(rotation);
    c->place(position, size);
    result.placed = c;
    return result;
}

// As the placing tool offers it: only on a profile that takes the kind.
placing offer(cover& prototype, base_profile* profile, int pointer_z)
{
    std::unique_ptr<cover> copy(static_cast<cover*>(prototype.clone()));
    // The kind is checked against the profile before any position is asked. put() leaves this step
    // out, so it can try a cover on a profile whatever that profile would take.
    if (!copy->is_valid_placement_reference(profile)) {
        return {};
    }
    return put(prototype, profile, pointer_z);
}

struct covers : ::testing::Test
{
    void SetUp() override
    {
        // Oak, black and chrome are in the decor-strip group and can be given to a tube. The block
        // grey is in no group, which makes it the colour a tube has to refuse. The default for
        // blocks is entered here because a tube cover takes it up when it is constructed.
        oak = colour("COL_OAK", 120, 80, 40, {"ALLOWED_DECOSTRIP_COLORS_RUNDVIK", "PROFILE_COLORS"});
        black = colour("COL_TUBE_BLACK", 5, 5, 5, {"ALLOWED_DECOSTRIP_COLORS_RUNDVIK"});
        chrome = colour("COL_CHROME", 200, 200, 210, {"ALLOWED_DECOSTRIP_COLORS_RUNDVIK"});
        grey_block = colour("COL_BLOCK_GREY", 90, 90, 90, {});
        zel::add_default_color("DEFAULT_TUBE_BLOCK", grey_block);
    }
    refcount_ptr<zel::object_color> colour(const std::string& id, unsigned r, unsigned g, unsigned b,
                                           const std::vector<std::string>& groups)
    {
        // The last argument is the colour's code, built from the id, so that the status texts of
        // COL_OAK can be told from its id by the ending _CODE.
        refcount_ptr<zel::object_color> c(new zel::object_color(id, nullptr, r, g, b, 255, 0, 0, 0, id + "_CODE"));
        zel::get_color_repos().insert(c);
        for (const std::string& name : groups) {
            refcount_ptr<zel::color_group> group = zel::find_color_group(name);
            // A group is created by the first colour that names it and found by the later ones:
            // oak makes the decor-strip group, and black and chrome join it.
            if (!group) {
                group = refcount_ptr<zel::color_group>(new zel::color_group(name));
                zel::get_color_group_repos().emplace(name, group);
            }
            group->add_color(c, 1);
        }
        return c;
    }
    door_frame_fixture::test_style_files files;
    refcount_ptr<zel::object_color> oak, black, chrome, grey_block;
};

graphics::color drawn(const primitives::basic_object& p)
{
    return p.get_brush().get_color();
}

TEST_F(covers, a_cover_takes_the_face_the_pointer_is_over_and_names_it_by_its_code)
{
    covered_system one(1, {0, 0});
    cover_closed prototype(nullptr);
    // The face changes at half the depth in whole numbers: for 340 a pointer at 170 is in front
    // and one at 169 behind. In front the cover's z is the depth less its own 63, so 340 gives 277
    // and 341 gives 278. Behind, it is turned by 180 about its corner, so it starts at z 63 and
    // reaches back to 0, and its x moves by its width of 350. The codes are 1 and 2 for the front
    // left and right, 3 and 4 for the back.
    const struct
    {
        const char* what;
        bool right;
        int depth;
        int pointer_z;
        double rotation;
        int x, z, code;
    } cases[] = {
        {"left, in front of the middle", false, 340, 170, 0, 0, 277, 1},
        {"left, just behind the middle", false, 340, 169, 180, 350, 63, 3},
        {"right, in front", true, 340, 300, 0, -350, 277, 2},
        {"right, behind", true, 340, 0, 180, 0, 63, 4},
        // 341 / 2 is 170: the middle itself is the front face.
        {"odd depth, at the middle", true, 341, 170, 0, -350, 278, 2},
        {"odd depth, below it", false, 341, 169, 180, 350, 63, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* profile = static_cast<deep_profile*>(one.profile(0, c.right));
        // The getter's depth and the profile's size are changed together, since a placing may
        // consult either of them.
        profile->depth = c.depth;
        profile->set_size(vector3<int>(350, 24000, c.depth));
        const placing p = put(prototype, profile, c.pointer_z);
        ASSERT_TRUE(p.accepted);
        EXPECT_EQ(p.placed->get_rotation(), c.rotation);
        EXPECT_EQ(p.placed->get_position(), vector3<int>(c.x, 0, c.z));
        EXPECT_EQ(p.placed->get_size(), vector3<int>(350, 24000, 63));
        EXPECT_EQ(p.placed->get_position_code(), c.code);
        // The next row starts with a bare profile, so no cover of an earlier row can have a say in
        // its placing.
        profile->delete_child(p.placed);
    }
    EXPECT_EQ(prototype.get_position_code(), 0) << "off a profile";
}

TEST_F(covers, each_kind_keeps_to_its_faces_by_track_count_and_neighbour)
{
    // None of these covers stands on a profile. The rule is asked directly with numbers, so this
    // table holds without any doors; the rule on real doors is tested further down.
    cover_short_tube short_tube(nullptr);
    cover_long_tube long_tube(nullptr);
    cover_bugle_grip bugle(nullptr);
    cover_dust_brush brush(nullptr);
    cover_dust_brush_lock brush_lock(nullptr);
    cover_lock lock(nullptr);
    cover_lock_new new_lock(nullptr);
    std_dust_brush std_brush(nullptr);
    // Allowed for the deltas -1, 0, +1: front (unturned), then back.
    const struct
    {
        const char* kind;
        const cover* c;
        int tracks;
        bool front[3];
        bool back[3];
    } rows[] = {
        {"short tube", &short_tube, 0, {true, true, false}, {false, true, true}},
        {"short tube", &short_tube, 1, {true, true, false}, {false, true, true}},
        {"long tube", &long_tube, 2, {true, true, false}, {false, true, true}},
        {"bugle grip", &bugle, 3, {true, true, false}, {false, true, true}},
        {"dust brush", &brush, 0, {false, false, false}, {false, false, false}},
        {"dust brush", &brush, 1, {true, true, true}, {true, true, true}},
        {"dust brush", &brush, 2, {false, false, true}, {true, false, false}},
        {"dust-brush lock", &brush_lock, 0, {false, false, false}, {false, false, false}},
        {"dust-brush lock", &brush_lock, 2, {false, false, true}, {true, false, false}},
        {"standard dust brush", &std_brush, 0, {false, false, false}, {false, false, false}},
        {"standard dust brush", &std_brush, 1, {true, true, true}, {true, true, true}},
        {"standard dust brush", &std_brush, 2, {false, false, true}, {true, false, false}},
        {"lock", &lock, 0, {true, false, false}, {false, false, true}},
        {"lock", &lock, 1, {true, false, false}, {false, false, true}},
        {"lock", &lock, 2, {true, false, false}, {false, false, true}},
        {"new lock", &new_lock, 0, {false, false, false}, {false, false, false}},
        {"new lock", &new_lock, 1, {true, true, true}, {true, true, true}},
        {"new lock", &new_lock, 2, {false, false, false}, {true, false, false}},
    };
    // The delta is the neighbour's track less the door's own, so +1 means that the neighbour runs
    // in front. It serves as an index after adding one: delta -1 reads column 0. A short tube's
    // front is refused at +1, where the neighbour would run into it, and its back at -1 for the
    // same reason; the old lock goes the opposite way and needs the neighbour on the far side.
    for (const auto& r : rows) {
        for (int delta = -1; delta <= 1; ++delta) {
            SCOPED_TRACE(std::string(r.kind) + ", " + std::to_string(r.tracks) + " tracks, delta " +
                         std::to_string(delta));
            EXPECT_EQ(r.c->allows_placement(0, r.tracks, delta, true), r.front[delta + 1]) << "front";
            EXPECT_EQ(r.c->allows_placement(0, r.tracks, delta, false), r.back[delta + 1]) << "back";
        }
    }
    EXPECT_TRUE(short_tube.checks_placement());
    EXPECT_FALSE(cover_closed(nullptr).checks_placement()) << "the closed cover has no rule";
    EXPECT_FALSE(cover_cup_grips(nullptr).checks_placement()) << "nor the cup grips";
    EXPECT_TRUE(new_lock.is_always_turned());
    EXPECT_FALSE(brush_lock.is_always_turned()) << "the dust-brush lock follows the pointer";
}

TEST_F(covers, each_rundvik_profile_kind_takes_the_parts_it_carries_and_refuses_the_rest)
{
    cover_closed closed(nullptr);
    cover_short_tube short_tube(nullptr);
    cover_long_tube long_tube(nullptr);
    cover_cup_grips cups(nullptr);
    cover_bugle_grip bugle(nullptr);
    cover_dust_brush brush(nullptr);
    cover_lock lock(nullptr);
    cover_lock_new new_lock(nullptr);
    cover_dust_brush_lock brush_lock(nullptr);
    std_dust_brush std_brush(nullptr);
    rundvik_tgrip tgrip(nullptr);
    // The parts, their names and the columns of takes are three lists tied by position, so a part
    // added to one has to be added at the same place in the others.
    zel::object* parts[] = {&closed, &short_tube, &long_tube, &cups,      &bugle, &brush,
                            &lock,   &new_lock,   &brush_lock, &std_brush, &tgrip};
    const char* names[] = {"closed", "short tube", "long tube", "cup grips", "bugle grip", "dust brush",
                           "lock", "new lock", "dust-brush lock", "standard dust brush", "T-grip"};
    // In the order of the parts above.
    const struct
    {
        const char* kind;
        std::unique_ptr<base_profile> profile;
        // A row that gives {} has all eleven values false, so the two rv25 profiles are expected
        // to refuse each part.
        bool takes[11];
    } rows[] = {
        {"rv25l", std::make_unique<rundvik::rv25l_profile>(nullptr), {}},
        {"rv25u", std::make_unique<rundvik::rv25u_profile>(nullptr), {}},
        {"rv35",
         std::make_unique<rundvik::rv35_profile>(nullptr),
         {true, true, true, true, true, true, false, true, true, false, true}},
        {"rv45",
         std::make_unique<rundvik::rv45_profile>(nullptr),
         {true, true, true, true, true, true, true, false, false, false, false}},
        // The rv55 grips are not built yet.
        {"rv55",
         std::make_unique<rundvik::rv55_profile>(nullptr),
         {false, false, false, false, false, false, false, false, false, true, false}},
    };
    for (const auto& r : rows) {
        for (std::size_t i = 0; i < std::size(parts); ++i) {
            SCOPED_TRACE(std::string(r.kind) + " and the " + names[i]);
            // The question is put to the part with the profile as its reference, which is the same
            // question offer() asks before a placing.
            EXPECT_EQ(parts[i]->is_valid_placement_reference(r.profile.get()), r.takes[i]);
        }
        EXPECT_FALSE(r.profile->accept_object(nullptr)) << r.kind << ": no part";
    }
}

TEST_F(covers, the_placement_rule_table_holds_on_the_rundvik_profiles_that_take_the_kind)
{
    cover_short_tube short_tube(nullptr);
    cover_long_tube long_tube(nullptr);
    cover_bugle_grip bugle(nullptr);
    cover_dust_brush brush(nullptr);
    cover_dust_brush_lock brush_lock(nullptr);
    cover_lock lock(nullptr);
    cover_lock_new new_lock(nullptr);
    std_dust_brush std_brush(nullptr);
    // Allowed for the deltas -1, 0, +1: front (unturned), then back;
    // whether rv35 and rv45 take the kind at all; and whether the kind sits
    // on the back wherever the pointer is.
    const struct
    {
        const char* kind;
        // Not const, unlike in the table of bare rules: put() takes the prototype as a plain
        // reference and calls its placing methods on it.
        cover* c;
        unsigned tracks;
        bool front[3];
        bool back[3];
        bool on_rv35;
        bool on_rv45;
        // Rows that leave this out get false. The standard dust brush has false for both profiles
        // as well, so its row checks refusals and nothing else.
        bool always_turned = false;
    } rows[] = {
        {"short tube", &short_tube, 1, {true, true, false}, {false, true, true}, true, true},
        {"short tube", &short_tube, 2, {true, true, false}, {false, true, true}, true, true},
        {"long tube", &long_tube, 2, {true, true, false}, {false, true, true}, true, true},
        {"bugle grip", &bugle, 3, {true, true, false}, {false, true, true}, true, true},
        {"dust brush", &brush, 1, {true, true, true}, {true, true, true}, true, true, true},
        {"dust brush", &brush, 2, {false, false, true}, {true, false, false}, true, true, true},
        {"dust-brush lock", &brush_lock, 2, {false, false, true}, {true, false, false}, true, false},
        {"standard dust brush", &std_brush, 2, {false, false, true}, {true, false, false}, false, false},
        {"lock", &lock, 1, {true, false, false}, {false, false, true}, false, true},
        {"lock", &lock, 2, {true, false, false}, {false, false, true}, false, true},
        {"new lock", &new_lock, 1, {true, true, true}, {true, true, true}, true, false, true},
        {"new lock", &new_lock, 2, {false, false, false}, {true, false, false}, true, false, true},
    };
    // Door 1's right profile faces door 2; the tracks of the three doors
    // for the deltas -1, 0, +1.
    const std::vector<unsigned> layouts[] = {{1, 1, 0}, {0, 0, 0}, {0, 0, 1}};
    for (const int kind : {3, 4}) {
        for (const auto& r : rows) {
            for (int delta = -1; delta <= 1; ++delta) {
                // With a single track two doors cannot differ in track, so only the delta 0 can be
                // built.
                if (r.tracks == 1 && delta != 0) {
                    continue;
                }
                SCOPED_TRACE(std::string(kind == 3 ? "rv35, " : "rv45, ") + r.kind + ", " +
                             std::to_string(r.tracks) + " tracks, delta " + std::to_string(delta));
                // A system of its own for each combination, since the tracks and the profile kind
                // are fixed when it is constructed.
                covered_system system(r.tracks, layouts[delta + 1], kind);
                // The middle door is used because the first and the last door of a group are
                // exempt from the rule for dust brushes, which would hide a refusal expected here.
                base_profile* profile = system.profile(1, true);
                ASSERT_EQ(cover::get_neighbour_track_delta(profile), delta);
                const bool takes = kind == 3 ? r.on_rv35 : r.on_rv45;
                // Always turned, the pointer in front places it on the back all the same.
                const bool front = r.always_turned ? r.back[delta + 1] : r.front[delta + 1];
                const struct
                {
                    const char* face;
                    int pointer_z;
                    bool allowed;
                } faces[] = {{"front", 300, takes && front}, {"back", 0, takes && r.back[delta + 1]}};
                for (const auto& f : faces) {
                    const placing p = offer(*r.c, profile, f.pointer_z);
                    EXPECT_EQ(p.accepted, f.allowed) << f.face;
                    if (p.placed) {
                        // The same rule is applied again when the surroundings are recalculated,
                        // and a cover that breaks it is marked for deletion. A rule that accepted
                        // a cover in placing and then dropped it would show here.
                        p.placed->calc_env_dependencies();
                        EXPECT_FALSE(p.placed->is_marked_for_delete()) << f.face << ": the rule keeps it";
                        // Taken away before the other face is tried, because a tube left on the
                        // profile would keep other tubes to its own face.
                        profile->delete_child(p.placed);
                    }
                }
            }
        }
    }
}

TEST_F(covers, placing_follows_the_rule_on_the_real_neighbours_and_a_changed_track_removes_the_cover)
{
    // Door 1's right profile faces door 2, on the track in front.
    covered_system two(2, {0, 0, 1});
    cover_short_tube tube(nullptr);
    EXPECT_FALSE(put(tube, two.profile(1, true), 300).accepted) << "front: door 2 runs past it";
    const placing back = put(tube, two.profile(1, true), 0);
    ASSERT_TRUE(back.accepted);
    EXPECT_EQ(cover::get_neighbour_track_delta(two.profile(1, true)), 1);
    EXPECT_EQ(cover::get_neighbour_track_delta(two.profile(1, false)), 0);
    back.placed->calc_env_dependencies();
    EXPECT_FALSE(back.placed->is_marked_for_delete());
    // Door 2 moves behind: the back face is now the one it runs past.
    two.doors[2]->set_track_index(0);
    two.doors[0]->set_track_index(1);
    two.doors[1]->set_track_index(1);
    EXPECT_EQ(cover::get_neighbour_track_delta(two.profile(1, true)), -1);
    back.placed->calc_env_dependencies();
    EXPECT_TRUE(back.placed->is_marked_for_delete());
    // A profile of neither side: its neighbour delta is 0.
    two.profile(0, false)->set_side(0);
    EXPECT_EQ(cover::get_neighbour_track_delta(two.profile(0, false)), 0);
}

TEST_F(covers, a_second_unturned_blocker_on_the_facing_profiles_of_two_joined_systems_is_refused)
{
    covered_system left(2, {0, 1});
    covered_system right(2, {1, 0});
    // The link joins the two systems, and the check for a blocker on the facing profile goes
    // through that joint. The profiles that meet are the right one of the left system's last door
    // and the left one of the right system's first door.
    door_frame_fixture::joined_systems link(left.s.system, right.s.system);
    base_profile* meeting_left = left.profile(1, true);
    base_profile* meeting_right = right.profile(0, false);
    cover_short_tube tube(nullptr);
    cover_bugle_grip bugle(nullptr);
    cover_closed closed(nullptr);
    // Left in place for the rest of the test: the refusals below come from this tube on the facing
    // profile, not from the tracks, as both doors at the joint run on track 1.
    ASSERT_TRUE(put(tube, meeting_left, 300).accepted) << "the first blocker";
    EXPECT_FALSE(put(bugle, meeting_right, 300).accepted) << "a second unturned blocker facing it";
    EXPECT_FALSE(put(tube, meeting_right, 300).accepted);
    // The closed cover does not block a door's way, so the tube across the joint is no hindrance
    // to it.
    EXPECT_TRUE(put(closed, meeting_right, 300).accepted) << "no blocker";
    // Turned, a blocker reaches the other way (door 0 of the right system is on track 1).
    right.doors[0]->set_track_index(1);
    right.doors[1]->set_track_index(2);
    EXPECT_TRUE(put(bugle, meeting_right, 0).accepted) << "turned";
}

TEST_F(covers, a_neighbour_system_without_doors_leaves_a_blocker_free)
{
    covered_system left(2, {0, 1});
    // The second system has a group but no doors, so there is no facing profile that could carry a
    // blocker. The lookup has to come through this without refusing the tube.
    covered_system empty(2, {});
    door_frame_fixture::joined_systems link(left.s.system, empty.s.system);
    cover_long_tube tube(nullptr);
    EXPECT_TRUE(put(tube, left.profile(1, true), 300).accepted);
}

TEST_F(covers, a_blocker_blocks_the_next_track_from_its_span_in_door_coordinates)
{
    covered_system one(3, {1});
    cover_short_tube tube(nullptr);
    // The door runs on track 1 of three, so a cover in front blocks track 2 and one behind blocks
    // track 0. The offsets are the room left between the cover and either edge of the 8000 wide
    // door: a cover of 350 at the left edge leaves 0 and 7650, one at the right edge 7650 and 0.
    // Turning a cover changes the track but not the offsets.
    const struct
    {
        bool right;
        int pointer_z;
        int code, track, from_left, from_right;
    } cases[] = {
        // Front left: the cover spans x 0..350 of the door.
        {false, 300, 1, 2, 0, 8000 - 350},
        // Back left, turned at x 350: its local 0..350 runs back to the door's edge.
        {false, 0, 3, 0, 0, 8000 - 350},
        // Front right at -350 from the profile at the door's right edge.
        {true, 300, 2, 2, 8000 - 350, 0},
        {true, 0, 4, 0, 8000 - 350, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const placing p = put(tube, one.profile(0, c.right), c.pointer_z);
        ASSERT_TRUE(p.accepted);
        // The blocker is a second base of the tube cover and not a base of cover, so it is reached
        // by dynamic_cast, and null would mean a kind that blocks nothing.
        const auto* b = dynamic_cast<const door_blocker*>(p.placed);
        ASSERT_TRUE(b);
        EXPECT_EQ(p.placed->get_position_code(), c.code);
        EXPECT_EQ(b->get_blocked_track(), c.track);
        EXPECT_EQ(b->get_blocking_offset(0), c.from_left);
        EXPECT_EQ(b->get_blocking_offset(1), c.from_right);
        EXPECT_EQ(b->get_blocking_offset(2), 0) << "no such side";
        one.profile(0, c.right)->delete_child(p.placed);
    }
    // The prototype stands on no door, so there is no track to count from: -1 says that nothing is
    // blocked, and the offsets fall back to 0.
    const door_blocker& loose = tube;
    EXPECT_EQ(loose.get_blocked_track(), -1) << "no door above it";
    EXPECT_EQ(loose.get_blocking_offset(0), 0);
}

TEST_F(covers, the_kinds_keep_their_minimum_height_and_go_one_below_it)
{
    const struct
    {
        const char* kind;
        std::unique_ptr<cover> c;
        int minimum;
    } rows[] = {
        {"short tube", std::make_unique<cover_short_tube>(nullptr), 12900},
        {"long tube", std::make_unique<cover_long_tube>(nullptr), 6320},
        {"bugle grip", std::make_unique<cover_bugle_grip>(nullptr), 11760},
        {"cup grips", std::make_unique<cover_cup_grips>(nullptr), 10700},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        // The minimum itself is still allowed: a short tube of 12900 stays and one of 12899 goes.
        // set_size() sets the mark by itself, with no recalculation in between.
        r.c->set_size(vector3<int>(350, r.minimum, 63));
        EXPECT_FALSE(r.c->is_marked_for_delete());
        r.c->set_size(vector3<int>(350, r.minimum - 1, 63));
        EXPECT_TRUE(r.c->is_marked_for_delete());
    }
    // The profile's new height reaches its covers.
    covered_system one(1, {0});
    cover_short_tube tube(nullptr);
    const placing p = put(tube, one.profile(0, false), 300);
    ASSERT_TRUE(p.accepted);
    // Nothing is called on the cover: the profile hands its new height down, and the cover applies
    // its own minimum to it.
    one.profile(0, false)->set_size(vector3<int>(350, 12899, 340));
    EXPECT_EQ(p.placed->get_height(), 12899);
    EXPECT_TRUE(p.placed->is_marked_for_delete());
    // Placing on a profile under the minimum is refused.
    one.profile(0, true)->set_size(vector3<int>(350, 12899, 340));
    EXPECT_FALSE(put(tube, one.profile(0, true), 300).accepted);
}

TEST_F(covers, a_tube_of_the_other_length_on_the_profile_keeps_a_tube_to_its_face)
{
    covered_system one(1, {0});
    cover_short_tube short_tube(nullptr);
    cover_long_tube long_tube(nullptr);
    // The short tube goes to the back. Neither tracks nor neighbours are in the way on this single
    // door, so the refusal in front comes from the tube already there.
    ASSERT_TRUE(put(short_tube, one.profile(0, false), 0).accepted);
    EXPECT_FALSE(put(long_tube, one.profile(0, false), 300).accepted) << "the other face";
    EXPECT_TRUE(put(long_tube, one.profile(0, false), 0).accepted) << "the same face";
}

TEST_F(covers, the_tubes_fittings_stand_where_their_lengths_put_them)
{
    cover_short_tube short_tube(nullptr);
    short_tube.set_size(vector3<int>(350, 24000, 63));
    short_tube.recalc_primitives();
    ASSERT_EQ(short_tube.get_blocks().size(), 2u);
    // The tube begins at y 7900 and is 5000 long whatever the cover's height. Its blocks stand 760
    // above its lower end, at 8660, and 3000 above that. The tube's x of 175 is the middle of the
    // 350 wide cover, and its z of 223 is 160 in front of the cover's face at 63.
    EXPECT_EQ(short_tube.get_blocks()[0].get_position(), vector3<double>(135, 8660, 63));
    EXPECT_EQ(short_tube.get_blocks()[1].get_position(), vector3<double>(135, 11660, 63));
    EXPECT_EQ(short_tube.get_tube().get_position(), vector3<double>(175, 7900, 223));
    EXPECT_EQ(short_tube.get_tube().get_height(), 5000);
    cover_long_tube long_tube(nullptr);
    long_tube.set_size(vector3<int>(350, 24000, 63));
    long_tube.recalc_primitives();
    // The long tube leaves 660 free at either end, 1320 in all, so it is 22680 long here. Its
    // middle block stands at 22680 / 2 + 660 = 12000, half the cover's height, and its upper one
    // at 660 + 22680 - 480 - 760 = 22100.
    EXPECT_EQ(long_tube.get_tube().get_height(), 24000 - 1320);
    EXPECT_EQ(long_tube.get_blocks()[1].get_position().y, 22680 / 2 + 660);
    EXPECT_EQ(long_tube.get_blocks()[2].get_position().y, 660 + 22680 - 480 - 760);
    // The names are read in the order in which the primitives are published, so a part left out
    // and a part out of order both show.
    const auto published = [](cover& c) {
        std::vector<std::string> names;
        for (primitives::basic_object* p : c.get_primitives()) {
            names.push_back(p->get_name());
        }
        return names;
    };
    EXPECT_EQ(published(long_tube), (std::vector<std::string>{"cover", "block_1", "block_2", "block_3", "tube"}));
    // 5000 is also below the long tube's minimum of 6320, so the cover is marked for deletion by
    // this call. Its primitives are still worked out, now without the middle block.
    long_tube.set_size(vector3<int>(350, 5000, 63));
    long_tube.recalc_primitives();
    EXPECT_EQ(published(long_tube), (std::vector<std::string>{"cover", "block_1", "block_3", "tube"}))
        << "no middle block on a cover of 5000";
    std_dust_brush brush(nullptr);
    brush.set_size(vector3<int>(80, 24000, 80));
    brush.recalc_primitives();
    EXPECT_EQ(published(brush), (std::vector<std::string>{"brush"})) << "its body is not drawn";
}

TEST_F(covers, a_dust_brush_shows_its_back_block_on_the_frameless_single_tarvel_profile_only)
{
    const auto published = [](cover& c) {
        std::vector<std::string> names;
        for (primitives::basic_object* p : c.get_primitives()) {
            names.push_back(p->get_name());
        }
        return names;
    };
    // The brush is added straight as a child, not through a placing, so it can also stand on rv35,
    // which refuses it as a placing reference. It is recalculated after that, because the back
    // block depends on the kind of profile above it.
    const auto brush_on = [&](zel::object& profile) {
        auto* brush = new std_dust_brush(nullptr);
        brush->set_size(vector3<int>(80, 24000, 80));
        EXPECT_TRUE(profile.add_child_object(brush));
        brush->recalc_primitives();
        return published(*brush);
    };
    tarvel::tarvel_frameless_s_profile frameless_single(nullptr);
    EXPECT_EQ(brush_on(frameless_single), (std::vector<std::string>{"brush", "back block"}));
    tarvel::tarvel_frameless_d_profile frameless_double(nullptr);
    EXPECT_EQ(brush_on(frameless_double), (std::vector<std::string>{"brush"}));
    tarvel::tarvel_std_s_profile framed_single(nullptr);
    EXPECT_EQ(brush_on(framed_single), (std::vector<std::string>{"brush"}));
    rundvik::rv35_profile rundvik(nullptr);
    EXPECT_EQ(brush_on(rundvik), (std::vector<std::string>{"brush"}));
}

TEST_F(covers, the_tube_follows_the_covers_colour_until_it_has_its_own)
{
    cover_short_tube tube(nullptr);
    EXPECT_EQ(tube.get_block_color_id(), "COL_BLOCK_GREY");
    // The tube follows as long as its colour equals the one the cover had. It starts without a
    // colour and takes oak; at the change to chrome it still has the cover's oak and goes along.
    // Once it is black it differs from the cover, so the change back to oak leaves it alone.
    ASSERT_TRUE(tube.set_color(oak));
    EXPECT_EQ(tube.get_tube_color_id(), "COL_OAK") << "a tube of the cover's colour";
    ASSERT_TRUE(tube.set_color(chrome));
    EXPECT_EQ(tube.get_tube_color_id(), "COL_CHROME") << "it had the cover's colour";
    // The primitive handed to set_color stands for the part that was picked. It has to be the
    // address of the tube the cover itself holds, as a copy would not be recognised; the cast is
    // needed because get_tube() gives a const reference.
    auto* tube_primitive = const_cast<primitives::cylinder*>(&tube.get_tube());
    EXPECT_TRUE(tube.set_color(black, vector3<double>(), tube_primitive));
    EXPECT_EQ(tube.get_color().get(), chrome.get()) << "the cover keeps its colour";
    EXPECT_EQ(tube.get_tube_color_id(), "COL_TUBE_BLACK");
    EXPECT_EQ(drawn(tube.get_tube()), black->get_draw_color());
    ASSERT_TRUE(tube.set_color(oak));
    EXPECT_EQ(tube.get_tube_color_id(), "COL_TUBE_BLACK") << "its own colour stays";
    // The grey is a known colour but in no decor-strip group, so the call returns false and the
    // tube keeps its black.
    EXPECT_FALSE(tube.set_color(grey_block, vector3<double>(), tube_primitive)) << "not a decor-strip colour";
    EXPECT_EQ(tube.get_tube_color_id(), "COL_TUBE_BLACK");
    // The status text names each part with its colour's code and not with its id, which is why
    // _CODE follows both.
    EXPECT_EQ(tube.get_status_msg().find("ODN_TUBE (COL_TUBE_BLACK_CODE) ODN_TUBE_BLOCK (COL_BLOCK_GREY_CODE)") !=
                  std::string::npos,
              true)
        << tube.get_status_msg();
    // An empty pointer takes the colour away: the id becomes an empty text and the colour null,
    // not the default grey.
    tube.set_block_color({});
    EXPECT_EQ(tube.get_block_color_id(), "");
    EXPECT_FALSE(tube.get_block_color());
}

TEST_F(covers, a_saved_tube_cover_is_drawn_in_its_saved_tube_and_block_colours)
{
    cover_short_tube tube(nullptr);
    // Three different colours for body, tube and blocks, so that a colour read into the wrong part
    // would show. The block colour also differs from the default that the second cover starts
    // with.
    tube.set_color(oak);
    tube.set_color(black, vector3<double>(), const_cast<primitives::cylinder*>(&tube.get_tube()));
    tube.set_block_color(chrome);
    xml::tag element;
    tube.write_to_xml(element);

    cover_short_tube read(nullptr);
    {
        // Gives the messages written while reading the name of the file they belong to; it holds
        // until the end of this block.
        zel::xml_read_source source("design.zelqv");
        read.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    }
    EXPECT_EQ(read.get_tube_color_id(), "COL_TUBE_BLACK");
    EXPECT_EQ(read.get_block_color_id(), "COL_CHROME");
    // The ids are back after reading. The recalculation is what puts the brushes on the tube and
    // the blocks, so it has to come before the drawn colours are compared.
    read.recalc_primitives();
    EXPECT_EQ(drawn(read.get_tube()), black->get_draw_color()) << "the tube as ordered";
    for (const primitives::box& b : read.get_blocks()) {
        EXPECT_EQ(drawn(b), chrome->get_draw_color()) << "the blocks as ordered";
    }
}

TEST_F(covers, a_saved_colour_id_that_names_no_colour_is_kept_and_logged)
{
    cover_long_tube tube(nullptr);
    tube.set_color(oak);
    xml::tag element;
    tube.write_to_xml(element);
    // Stands for a design whose colour is no longer in the catalogue. The element is changed after
    // writing, since the cover itself would have refused such a colour.
    element.get_subtag("tube_color")->set_value("COL_GONE");
    cover_long_tube read(nullptr);
    zeltest::log_capture log;
    {
        zel::xml_read_source source("design.zelqv");
        read.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    }
    EXPECT_TRUE(log.contains("design.zelqv: cover")) << log.text();
    EXPECT_TRUE(log.contains("key tube_color: \"COL_GONE\" names no colour")) << log.text();
    // The id and the colour part ways here: the id is kept as text while the colour is null. Code
    // that needs the colour has to test the pointer and not whether the id is empty. The status
    // text leaves the tube out.
    EXPECT_EQ(read.get_tube_color_id(), "COL_GONE") << "the saved id is kept";
    EXPECT_FALSE(read.get_tube_color());
    EXPECT_EQ(read.get_status_msg().find("ODN_TUBE ("), std::string::npos);
}

TEST_F(covers, a_cover_read_without_colour_takes_its_profiles_colour)
{
    covered_system one(1, {0});
    one.profile(0, false)->set_color(oak);
    cover_closed c(nullptr);
    xml::tag element;
    c.write_to_xml(element);
    // The cover has no colour when it is written. Reading it raises the flag, since the profile is
    // not known yet; the colour is settled by calc_env_dependencies(), which needs the cover to be
    // on its profile and clears the flag when it is done.
    auto* read = new cover_closed(nullptr);
    read->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    EXPECT_TRUE(read->get_flag(zel::FLAG_REDETERMINE_COLOR));
    one.profile(0, false)->add_object(read);
    read->calc_env_dependencies();
    EXPECT_EQ(read->get_color().get(), oak.get());
    EXPECT_FALSE(read->get_flag(zel::FLAG_REDETERMINE_COLOR));
}

TEST_F(covers, a_covers_body_follows_a_sloped_door_top)
{
    covered_system one(1, {0});
    // The slope is set before the covers are placed, so both take their heights from a door that
    // is already sloped.
    one.doors[0]->set_slope(1, zel::slope(2000, 3000));
    cover_closed prototype(nullptr);
    const placing right = put(prototype, one.profile(0, true), 300);
    const placing left = put(prototype, one.profile(0, false), 300);
    ASSERT_TRUE(right.accepted && left.accepted);
    right.placed->recalc_primitives();
    left.placed->recalc_primitives();
    const primitives::path_extrusion& r = right.placed->get_body();
    ASSERT_EQ(r.path_size(), 3u);
    // The height is read from the cover and not written down as a number, since the slope shortens
    // the right side. The last path point gives the cut its direction: 3000 up over 2000 across is
    // the door's slope, while the left cover goes one unit straight up and so is cut level.
    const int h = right.placed->get_height();
    EXPECT_EQ(r.get_path_vertex(1), vector3<double>(0, h, 0));
    EXPECT_EQ(r.get_path_vertex(2), vector3<double>(2000, h + 3000, 0)) << "cut along the slope";
    EXPECT_EQ(left.placed->get_body().get_path_vertex(2), vector3<double>(0, left.placed->get_height() + 1, 0))
        << "the unsloped side ends level";
    EXPECT_EQ(r.polygon_size(), 12u);
    // The twelve corners run round the cover's cross-section; corner 5 lies 20 in from the outer
    // edge at 350.
    EXPECT_EQ(r.get_polygon_vertex(5), vector3<double>(350 - 20, 0, 20));
}

TEST_F(covers, the_lock_shapes)
{
    primitives::extruded_polygon keyhole;
    build_lock_keyhole(keyhole);
    // With 21 corners in reversed order the fifth one added, index 4, is found at 20 - 4 = 16, and
    // its mirror image at index 4. Its height is 300 - sqrt(80 x 80 - 40 x 40) = 300 - 69.282 =
    // 230.718, where a circle of radius 80 about (0, 300) meets x 40. The middle corner, index 10,
    // is the top of that circle at 380.
    ASSERT_EQ(keyhole.size(), 21u);
    // Reversed: the point (40, a) added fifth is the seventeenth.
    EXPECT_NEAR(keyhole[16].x, 40, 1e-9);
    EXPECT_NEAR(keyhole[16].y, 230.718, 5e-4);
    EXPECT_NEAR(keyhole[4].x, -40, 1e-9);
    EXPECT_NEAR(keyhole[10].y, 380, 1e-9);
    EXPECT_EQ(keyhole.get_extrusion(), vector3<double>(0, 0, 80));
    primitives::extruded_polygon body;
    build_lock_container(body);
    EXPECT_EQ(body.size(), 14u);
    EXPECT_EQ(body.get_extrusion(), vector3<double>(0, 0, 134));
    EXPECT_EQ(drawn(body), graphics::color(192, 192, 192));

    // Door 1 runs one track behind door 0, so the delta is -1, the one case in which a new lock
    // may go on a two-track system. The pointer at 300 is in front, and the lock is turned to the
    // back all the same.
    covered_system one(2, {1, 0});
    cover_lock_new lock(nullptr);
    const placing p = put(lock, one.profile(0, true), 300);
    ASSERT_TRUE(p.accepted) << "always turned: the door behind is on the track behind";
    EXPECT_EQ(p.placed->get_rotation(), 180);
    EXPECT_EQ(p.placed->get_position_code(), 4);
    p.placed->recalc_primitives();
    const auto* placed_lock = static_cast<cover_lock_new*>(p.placed);
    // The body is 134 deep and set back from the cover's face: 63 - 134 = -71. The keyhole lies
    // another 20 behind it, at -91, and 20 above the body's foot at 10000.
    EXPECT_EQ(placed_lock->get_keyhole().get_position(), vector3<double>(350 + 200, 10020, 63 - 134 - 20));
    EXPECT_EQ(placed_lock->get_container().get_position(), vector3<double>(350, 10000, 63 - 134));
}

TEST_F(covers, the_standard_dust_brush_on_a_two_track_frame_of_three_doors)
{
    // In the middle the brush needs the door before it one track lower, which is the delta -1 of
    // the rule for the back. The first and the last door are let in whatever the tracks, provided
    // that the line allows an outer brush.
    const struct
    {
        const char* what;
        std::vector<unsigned> tracks;
        std::size_t door;
        bool right;
        bool outer_allowed;
        bool accepted;
    } cases[] = {
        {"middle door, previous door one track lower", {0, 1, 0}, 1, false, true, true},
        {"middle door, previous door on the same track", {1, 1, 0}, 1, false, true, false},
        {"middle door, previous door higher", {1, 0, 1}, 1, false, true, false},
        {"first door, whatever the tracks", {1, 0, 1}, 0, false, true, true},
        {"last door, whatever the tracks", {1, 0, 1}, 2, true, true, true},
        {"first door, the line allows no outer brush", {1, 0, 1}, 0, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        covered_system s(2, c.tracks);
        // The flag belongs to the line record of this test's own system and has to be set before
        // the placing, which reads it.
        s.s.line.outer_door_dust_brush = c.outer_allowed;
        std_dust_brush brush(nullptr);
        const placing p = put(brush, s.profile(c.door, c.right), 300);
        EXPECT_EQ(p.accepted, c.accepted);
        if (p.accepted) {
            EXPECT_EQ(p.placed->get_rotation(), 180);
            // The brush is 80 wide and turned, so it reaches from its x toward smaller x: on the
            // left from 100 back to 20, on the right from -20 to -100. Either way it stands 20
            // inside the door's edge. The pointer at 300 does not move it to the front.
            EXPECT_EQ(p.placed->get_position(), vector3<int>(c.right ? -20 : 100, 0, 0));
            EXPECT_EQ(p.placed->get_size(), vector3<int>(80, 24000, 80));
            p.placed->calc_env_dependencies();
            EXPECT_FALSE(p.placed->is_marked_for_delete()) << "it keeps its place";
        }
    }
    covered_system single(1, {0, 0, 0});
    std_dust_brush brush(nullptr);
    EXPECT_TRUE(put(brush, single.profile(1, false), 300).accepted) << "one track: always";
    std::unique_ptr<std_dust_brush> copy(static_cast<std_dust_brush*>(brush.clone()));
    vector3<int> size;
    vector3<int> position;
    // A door is no profile, so the size is refused, yet it is still filled in with 30 x 4000 x 80.
    // A caller has to go by the return value and not by whether the size has changed.
    EXPECT_FALSE(brush.adapt_placing_size(copy.get(), size, single.doors[0]));
    EXPECT_EQ(size, vector3<int>(30, 4000, 80));
    EXPECT_FALSE(brush.adapt_placing_position(copy.get(), position, single.doors[0])) << "not a profile";
}

TEST_F(covers, a_dust_brush_cover_sits_turned_and_an_outer_doors_brush_keeps_its_place)
{
    covered_system three(2, {1, 0, 1});
    cover_dust_brush brush(nullptr);
    // Door 0 runs on track 1 and door 1 on track 0, a delta of +1, at which a dust brush may not
    // go on the back; and being a brush it cannot go to the front instead.
    const placing middle = put(brush, three.profile(1, false), 300);
    EXPECT_FALSE(middle.accepted) << "the door before runs in front: its face is not behind";
    // The first door's left profile has no door beside it: only the exemption lets it in.
    const placing outer = put(brush, three.profile(0, false), 300);
    ASSERT_TRUE(outer.accepted) << "the first door, whatever its neighbour";
    EXPECT_EQ(outer.placed->get_rotation(), 180) << "the pointer's depth plays no part";
    EXPECT_EQ(outer.placed->get_position(), vector3<int>(350, 0, 63));
    // The prototype itself stops checking after it has placed an outer brush, not just the copy. A
    // prototype used again for another door carries that state along.
    EXPECT_FALSE(brush.checks_placement()) << "placed as an outer door's brush";
    // Read from a design (the flag is not saved), it survives the check.
    auto* read = new cover_dust_brush(nullptr);
    xml::tag element;
    outer.placed->write_to_xml(element);
    read->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    // A brush read from a file starts with its check switched on, so at the recalculation it has
    // to be recognised as an outer door's brush again from its place in the group.
    ASSERT_TRUE(read->checks_placement());
    three.profile(0, false)->add_object(read);
    read->calc_env_dependencies();
    EXPECT_FALSE(read->is_marked_for_delete());
    // The line is asked again at each recalculation, so a change to it reaches brushes that are
    // already placed.
    three.s.line.outer_door_dust_brush = false;
    read->calc_env_dependencies();
    EXPECT_TRUE(read->is_marked_for_delete()) << "the line allows no outer brush: the rule holds";
}

TEST_F(covers, a_horizontal_cover_spans_the_filling_between_the_profiles_under_the_lowest_top)
{
    covered_system one(1, {0});
    door* d = one.doors[0];
    for (bool right : {false, true}) {
        // Both profiles are narrowed to 210 before the door gets its size, so the filling is laid
        // out between the new widths: 9000 - 2 x 210 = 8580, the cover's width below.
        auto* p = static_cast<deep_profile*>(d->get_side_profile(right));
        p->width = 210;
        p->set_size(vector3<int>(210, 24000, 340));
        p->set_color(oak);
    }
    d->set_size(vector3<int>(9000, 24000, 350));
    horizontal_cover_cup_grips prototype(nullptr);
    // Asks position and size as put() does, but hands both back, so that a refused placing can be
    // looked at too. The size is asked first in the last line so that a refused position does not
    // skip it.
    const auto ask = [&](zel::object* reference, int pointer_z, vector3<int>& position, vector3<int>& size,
                         horizontal_cover& copy) {
        position = vector3<int>(500, 500, pointer_z);
        const bool at = prototype.adapt_placing_position(&copy, position, reference);
        return prototype.adapt_placing_size(&copy, size, reference) && at;
    };
    std::unique_ptr<horizontal_cover> copy(static_cast<horizontal_cover*>(prototype.clone()));
    vector3<int> position, size;
    ASSERT_TRUE(ask(d, 175, position, size, *copy));
    EXPECT_EQ(size, vector3<int>(8580, 350, 63));
    const filling* f = d->get_filling();
    ASSERT_TRUE(f);
    // The door is 350 deep and its half is 175: a pointer at 175 takes the face at the filling's z
    // plus its depth, one at 174 the face at the filling's z. Turned, the cover starts from the
    // right profile's inner edge, 9000 - 210 = 8790, and runs to the left.
    EXPECT_EQ(copy->get_rotation(), 0) << "at half the depth: the filling's far face";
    EXPECT_EQ(position, vector3<int>(210, 10000, f->get_position().z + f->get_depth()));
    ASSERT_TRUE(ask(d, 174, position, size, *copy));
    EXPECT_EQ(copy->get_rotation(), 180);
    EXPECT_EQ(position, vector3<int>(9000 - 210, 10000, f->get_position().z));

    // The line's add visitor takes it as a child of the door.
    auto* placed = copy.release();
    ASSERT_TRUE(d->add_child_object(placed));
    placed->place(position, size);
    EXPECT_EQ(placed->get_color().get(), oak.get()) << "the left profile's colour";
    placed->recalc_primitives();
    auto* cups = static_cast<horizontal_cover_cup_grips*>(placed);
    // The cups lie the same distance from either end: 725 from the left and 8580 - 725 = 7855.
    // Their y is half the cover's height of 350. The last path point is one unit beyond the width,
    // which cuts the end square.
    EXPECT_EQ(cups->get_cup(0).get_position(), vector3<double>(725, 175, 63));
    EXPECT_EQ(cups->get_cup(1).get_position(), vector3<double>(7855, 175, 63));
    EXPECT_EQ(cups->get_extrusion().get_path_vertex(2), vector3<double>(8581, 0, 0));

    const struct
    {
        const char* what;
        int height;
        zel::slope left;
        bool accepted;
    } heights[] = {
        {"10350 high", 10350, {}, true},
        {"10349 high", 10349, {}, false},
        {"24000 high, a left slope 14000 deep", 24000, zel::slope(3000, 14000), false},
        {"24000 high, a left slope 13650 deep", 24000, zel::slope(3000, 13650), true},
    };
    for (const auto& h : heights) {
        SCOPED_TRACE(h.what);
        d->set_slope(0, h.left);
        d->set_size(vector3<int>(9000, h.height, 350));
        horizontal_cover_cup_grips moved(nullptr);
        EXPECT_EQ(ask(d, 300, position, size, moved), h.accepted);
        if (h.accepted) {
            EXPECT_EQ(position.y, 10000);
        }
    }
    // The reference has to be a door, and a profile is refused. The size is still filled in, with
    // a width of 4000 that does not depend on the reference.
    EXPECT_FALSE(ask(one.profile(0, false), 300, position, size, *placed)) << "not a door";
    EXPECT_EQ(size, vector3<int>(4000, 350, 63));
}

TEST_F(covers, a_horizontal_cover_on_a_door_without_filling_is_refused)
{
    covered_system one(1, {0});
    door* d = one.doors[0];
    // The cover takes its depth from the filling, so a door that has lost its filling gives it
    // nothing to stand on. The call has to refuse and not follow the missing filling.
    d->delete_child(d->get_filling());
    ASSERT_FALSE(d->get_filling());
    horizontal_cover_cup_grips prototype(nullptr);
    horizontal_cover_cup_grips moved(nullptr);
    vector3<int> position(0, 0, 300);
    EXPECT_FALSE(prototype.adapt_placing_position(&moved, position, d));
}

// The T-grip beside a side profile.
struct side_objects : covers
{
};

std::vector<vector3<double>> path_of(const primitives::path_extrusion& e)
{
    // The values stay doubles here, and the comparisons are exact: the points expected are whole
    // numbers that a double holds without loss.
    std::vector<vector3<double>> points;
    for (unsigned i = 0; i < e.path_size(); ++i) {
        points.push_back(e.get_path_vertex(i));
    }
    return points;
}

rundvik_tgrip* put_tgrip(rundvik_tgrip& prototype, base_profile* profile)
{
    std::unique_ptr<rundvik_tgrip> copy(static_cast<rundvik_tgrip*>(prototype.clone()));
    vector3<int> position(300, 400, 100);
    vector3<int> size;
    const bool at = prototype.adapt_placing_position(copy.get(), position, profile);
    // Both questions are asked before the answer is used, the size first. A refusal gives null and
    // frees the copy; otherwise the grip belongs to the profile.
    if (!(prototype.adapt_placing_size(copy.get(), size, profile) && at)) {
        return nullptr;
    }
    const double rotation = copy->get_rotation();
    rundvik_tgrip* t = copy.release();
    EXPECT_TRUE(profile->add_object(t));
    t->set_rotation(rotation);
    t->place(position, size);
    return t;
}

TEST_F(side_objects, a_tgrip_stands_on_the_outer_face_of_its_profile_and_follows_the_door_edge)
{
    covered_system one(1, {0});
    door* d = one.doors[0];
    d->set_size(vector3<int>(9000, 21000, 350));
    rundvik_tgrip prototype(nullptr);
    rundvik_tgrip* right = put_tgrip(prototype, one.profile(0, true));
    ASSERT_TRUE(right);
    // Unturned, the grip stands 2 behind the profile's front corner at z 0. The left one is turned
    // by 180, so it counts from the other face: 340 - 2 = 338.
    EXPECT_EQ(right->get_position(), vector3<int>(0, 0, 2));
    EXPECT_EQ(right->get_rotation(), 0);
    EXPECT_EQ(right->get_size(), vector3<int>(220, 21000, 350));
    rundvik_tgrip* left = put_tgrip(prototype, one.profile(0, false));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->get_position(), vector3<int>(0, 0, 338));
    EXPECT_EQ(left->get_rotation(), 180);
    EXPECT_EQ(left->get_display_name(), "ODN_T_GRIP UIGEN_LEFT");
    EXPECT_EQ(right->get_display_name(), "ODN_T_GRIP UIGEN_RIGHT");
    EXPECT_EQ(prototype.get_display_name(), "ODN_T_GRIP");
    // The profile reports the grip's width of 220 as the room it now takes up beside the door.
    EXPECT_EQ(one.profile(0, true)->get_side_offset(), 220);

    right->recalc_primitives();
    EXPECT_EQ(path_of(right->get_extrusion()),
              (std::vector<vector3<double>>{{9000, 0, 0}, {9000, 21000, 0}, {9000, 21001, 0}}));
    left->recalc_primitives();
    EXPECT_EQ(path_of(left->get_extrusion()),
              (std::vector<vector3<double>>{{0, 0, 0}, {0, 21000, 0}, {0, 21001, 0}}));
    EXPECT_EQ(right->get_outline().size(), 14u);

    // The right edge is 21000 - 3000 = 18000 high now. The path is counted from the door's right
    // edge, which stands at the grip's x of 220: the slope ends 2000 to the left at -1780, and the
    // far corner lies 9000 to the left at -8780.
    d->set_slope(1, zel::slope(2000, 3000));
    d->set_size(vector3<int>(9000, 21000, 350));
    right->recalc_primitives();
    EXPECT_EQ(path_of(right->get_extrusion()),
              (std::vector<vector3<double>>{{220, 0, 0}, {220, 18000, 0}, {-1780, 21000, 0}, {-8780, 21000, 0}}))
        << "up the edge, along the slope, and the first point that does not rise";
    const std::vector<vector3<double>> before = path_of(right->get_extrusion());
    // The grip's own height is cut to 5000 and the path has to stay the same, since it comes from
    // the door's outline.
    right->set_size(vector3<int>(220, 5000, 350));
    right->recalc_primitives();
    EXPECT_EQ(path_of(right->get_extrusion()), before) << "its height does not shape it";

    vector3<int> size;
    vector3<int> position;
    std::unique_ptr<rundvik_tgrip> copy(static_cast<rundvik_tgrip*>(prototype.clone()));
    EXPECT_FALSE(prototype.adapt_placing_position(copy.get(), position, d)) << "not a profile";
    EXPECT_FALSE(prototype.adapt_placing_size(copy.get(), size, d));
    // Without a profile the size is a placeholder with a height of 1, next to the grip's own width
    // and depth.
    EXPECT_EQ(size, vector3<int>(220, 1, 350));
}

TEST_F(side_objects, a_tgrip_takes_the_colours_its_profile_announces_and_no_others)
{
    covered_system one(1, {0});
    base_profile* profile = one.profile(0, true);
    profile->set_color(oak);
    rundvik_tgrip prototype(nullptr);
    rundvik_tgrip* t = put_tgrip(prototype, profile);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->get_color().get(), oak.get()) << "placed: its profile's colour";
    ASSERT_TRUE(profile->set_color(chrome));
    EXPECT_EQ(t->get_color().get(), chrome.get()) << "recoloured with its profile";
    EXPECT_EQ(drawn(t->get_extrusion()), chrome->get_draw_color());
    one.profile(0, false)->set_color(oak);
    // The message is made by hand and delivered straight to the grip, with the other profile as
    // its sender. The grip compares the sender with its own profile and leaves the message alone.
    refcount_ptr<zel::object_message> other(
        new zel::color_change_message(one.profile(0, false), zel::MSG_ID_COLOR_CHANGED, chrome, oak));
    t->on_message(other, zel::MSG_CHANNEL_OBJECT_PROPERTIES);
    EXPECT_EQ(t->get_color().get(), chrome.get()) << "another sender is ignored";
    // Moved to the other profile, it listens there only.
    profile->remove_child_object(t);
    one.profile(0, false)->add_object(t);
    profile->set_color(oak);
    EXPECT_EQ(t->get_color().get(), chrome.get());
    // This profile has been oak since earlier in the test. It is set to chrome first so that the
    // next line is a real change of colour that can be announced.
    one.profile(0, false)->set_color(chrome);
    one.profile(0, false)->set_color(oak);
    EXPECT_EQ(t->get_color().get(), oak.get());
}

// The guider profiles of sloped doors.
struct guiders : covers
{
};

std::vector<guider_profile*> guiders_of(const door* d)
{
    std::vector<guider_profile*> found;
    // Looks at the door's direct children only and keeps their order, so a test can compare the
    // result as a list.
    for (zel::object* child : d->get_child_objects()) {
        if (auto* g = dynamic_cast<guider_profile*>(child)) {
            found.push_back(g);
        }
    }
    return found;
}

TEST_F(guiders, a_steep_enough_slope_gets_a_guider_along_the_door_and_one_door_width_beyond)
{
    // The doors are 9000 wide. A guider is due when the slope leaves less than a third of the
    // width level: 1 - 8000 / 9000 is 0.11, while a width of 3000 leaves 0.67 and needs the
    // damper's flag. On the left it runs from the profile's inner edge at 350 to 18000, one door
    // width beyond, or to the rail's end: 12000 - 350 = 11650. On the right it ends at 9000 - 350
    // = 8650 and begins at -9000 or at the rail's start, so 8650 + 5000 = 13650.
    const struct
    {
        const char* what;
        int door_x;
        int rail_width;
        int side;
        zel::slope slope;
        bool damper_guider;
        int x, width; // -1: no guider
    } cases[] = {
        {"left dx 8000: 1 - 8000 / 9000 below a third", 0, 40000, 0, zel::slope(8000, 4000), false, 350, 17650},
        {"left dx 3000", 0, 40000, 0, zel::slope(3000, 4000), false, -1, -1},
        {"left dx 3000, a damper guider", 0, 40000, 0, zel::slope(3000, 4000), true, 350, 17650},
        {"the rail ends at 20000", 0, 20000, 0, zel::slope(8000, 4000), false, 350, 17650},
        {"the rail ends at 12000", 0, 12000, 0, zel::slope(8000, 4000), false, 350, 11650},
        {"right, the rail begins 5000 left of the door", 5000, 40000, 1, zel::slope(8000, 4000), false, -5000,
         13650},
        {"right, room for a whole door width", 12000, 40000, 1, zel::slope(8000, 4000), false, -9000, 17650},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        covered_system one(2, {1});
        door* d = one.doors[0];
        // Changed before the guiders are built, because the rail's end limits how far a guider may
        // run past its door.
        one.s.floor->set_size(vector3<int>(c.rail_width, 100, 600));
        d->set_size(vector3<int>(9000, 24000, 350));
        d->set_position(vector3<int>(c.door_x, 0, d->get_position().z));
        d->set_slope(c.side, c.slope);
        d->set_needs_damper_guider(c.damper_guider);
        guider_builder(nullptr).rebuild(one.s.frame);
        const std::vector<guider_profile*> found = guiders_of(d);
        if (c.width < 0) {
            EXPECT_TRUE(found.empty());
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        const guider_profile* g = found[0];
        EXPECT_EQ(g->get_position().x, c.x);
        EXPECT_EQ(g->get_width(), c.width);
        // 24000 - 4000 = 20000 is the height of the door's low side, and the guider lies 350 below
        // it, at 19650.
        EXPECT_EQ(g->get_position().y, 24000 - 4000 - 350) << "under the low side of the door";
        EXPECT_EQ(g->get_position().z,
                  one.s.ceiling->get_position().z - d->get_position().z - 500) << "50 mm before the ceiling rail";
        EXPECT_EQ(g->get_signal_line(0)[1], vector3<double>(c.width, 0, 0));
        // The rod's position is given in the guider's own frame. It is turned into the door's
        // frame so that one number holds for guiders that begin left and right of the door; 50 mm
        // are 500 units.
        const vector3<int> rod = zel::transform_coords(vector3<int>(g->get_rail(1).get_position()), g, d);
        EXPECT_EQ(rod.x, 9000 - 500) << "the second rod 50 mm inside the right edge";
    }
}

TEST_F(guiders, the_guiders_found_are_reused_in_order_and_the_rest_deleted)
{
    covered_system three(2, {0, 1, 0});
    for (door* d : three.doors) {
        // The doors are 8000 wide, so a slope of 7000 leaves 1 - 7000 / 8000 = 0.125 level, under
        // the third at which a guider is due.
        d->set_slope(0, zel::slope(7000, 4000));
    }
    guider_builder(nullptr).rebuild(three.s.frame);
    std::vector<guider_profile*> made;
    for (door* d : three.doors) {
        ASSERT_EQ(guiders_of(d).size(), 1u);
        made.push_back(guiders_of(d)[0]);
    }
    // The first door no longer needs one: the first two found go to doors 1 and 2.
    three.doors[0]->set_slope(0, zel::slope());
    // Rebuilding collects the guiders that exist and hands them out in door order, so the one made
    // for door 0 moves to door 1 and the next to door 2. The third is left over and deleted, so
    // made[2] must not be used after this line.
    guider_builder(nullptr).rebuild(three.s.frame);
    EXPECT_TRUE(guiders_of(three.doors[0]).empty());
    EXPECT_EQ(guiders_of(three.doors[1]), (std::vector<guider_profile*>{made[0]}));
    EXPECT_EQ(guiders_of(three.doors[2]), (std::vector<guider_profile*>{made[1]}));
}

TEST_F(guiders, a_frame_without_rails_or_a_door_without_the_sloped_sides_profile_gets_no_guider)
{
    covered_system one(2, {0});
    door* d = one.doors[0];
    d->set_slope(1, zel::slope(7000, 4000));
    // The guider starts from the inner edge of the profile on the sloped side. Without that
    // profile there is nothing to measure from, and the builder logs it and goes on.
    d->delete_child(d->get_side_profile(true));
    ASSERT_FALSE(d->get_side_profile(true));
    zeltest::log_capture log;
    guider_builder(nullptr).rebuild(one.s.frame);
    EXPECT_TRUE(guiders_of(d).empty());
    EXPECT_TRUE(log.contains("no guider profile on the right slope without a side profile")) << log.text();
    // The left profile is still there, so this slope would get a guider; what stops it is the
    // missing floor rail, and the second log text proves that this was the reason.
    d->set_slope(0, zel::slope(7000, 4000));
    one.s.frame->set_floor_rail(nullptr);
    guider_builder(nullptr).rebuild(one.s.frame);
    EXPECT_TRUE(guiders_of(d).empty());
    EXPECT_TRUE(log.contains("no guider profile without the frame's floor and ceiling rail")) << log.text();
    // A null frame has to be taken without a crash; there is no result to compare.
    guider_builder(nullptr).rebuild(nullptr);
}

// The system at z 10000 in a design, a walled interior behind it whose
// front lies `behind` behind the system's front (the system is 600 deep).
struct guider_in_design
{
    guider_in_design(int behind, unsigned track) : system(2, {track})
    {
        design.add_object(system.s.system);
        system.s.system->set_position(vector3<int>(0, 0, 10000));
        interior = new catalogue_doubles::walled_interior_double;
        interior->set_size(vector3<int>(40000, 24000, 5000));
        // The system's front lies at 10000 + 600 = 10600, and the interior is 5000 deep: for 2000
        // behind, it starts at 3600 and its front is at 8600. It is placed before the guider is
        // built and is looked for when the guider is recalculated.
        interior->set_position(vector3<int>(0, 0, 10000 + 600 - behind - 5000));
        design.add_object(interior);
        door* d = system.doors[0];
        d->set_size(vector3<int>(9000, 24000, 350));
        d->set_slope(0, zel::slope(8000, 4000));
        guider_builder(nullptr).rebuild(system.s.frame);
        guider = guiders_of(d).at(0);
    }
    // The system is taken out first because the design is declared after it and so is destroyed
    // before it; the system must not go down with the design while the covered_system still holds
    // it.
    ~guider_in_design() { design.remove_object(system.s.system); }
    guider_in_design(const guider_in_design&) = delete;
    guider_in_design& operator=(const guider_in_design&) = delete;
    covered_system system;
    zel::object_space design{nullptr};
    catalogue_doubles::walled_interior_double* interior = nullptr;
    guider_profile* guider = nullptr;
};

TEST_F(guiders, a_guider_reaches_back_to_an_interior_1400_to_3170_behind_the_systems_front)
{
    // Both limits belong to the range, so each is tried together with the value one unit outside
    // it.
    const struct
    {
        int behind;
        bool fits;
    } cases[] = {{1399, false}, {1400, true}, {3170, true}, {3171, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behind);
        guider_in_design g(c.behind, 0);
        g.guider->calc_env_dependencies();
        EXPECT_EQ(g.guider->get_error_state() != 0, !c.fits);
        // The guider's position is in the door's frame. In the system's frame the front is at 600,
        // so an interior 1400 behind gives -800.
        const int back = zel::transform_coords(g.guider->get_position(), g.system.doors[0], g.system.s.system).z;
        if (c.fits) {
            EXPECT_EQ(back, 600 - c.behind) << "its back on the interior's front";
        } else {
            EXPECT_EQ(g.guider->get_error_msg_id(), "ERR_GUIDER_NO_INTERIOR");
            // With no interior in reach the guider falls back to the shortest reach, 600 - 1400 =
            // -800, and carries its error. Its depth still brings it up to the door's back face at
            // z 0.
            EXPECT_EQ(back, -800) << "the system's depth less 1400";
            EXPECT_EQ(g.guider->get_depth(), -g.guider->get_position().z);
        }
    }
}

TEST_F(guiders, a_guider_on_a_door_deeper_in_its_system_reaches_the_interior_all_the_same)
{
    // The door does not stand at the system's z 0 here, so the reach has to be worked out in the
    // system's frame and the depth in the door's. With the two mixed up, the guider would miss the
    // interior by the door's z.
    guider_in_design g(2000, 2);
    const door* d = g.system.doors[0];
    const int door_z = zel::transform_coords(vector3<int>(0, 0, 0), d, g.system.s.system).z;
    ASSERT_NE(door_z, 0) << "a door on the third track";
    g.guider->calc_env_dependencies();
    EXPECT_EQ(g.guider->get_error_state(), 0);
    const int back = zel::transform_coords(g.guider->get_position(), d, g.system.s.system).z;
    EXPECT_EQ(back, 600 - 2000) << "its back on the interior's front";
    EXPECT_EQ(g.guider->get_depth(), door_z - back) << "up to the door's back face";
    // An interior turned away from the doors does not count.
    g.interior->set_rotation(90);
    g.guider->calc_env_dependencies();
    EXPECT_EQ(g.guider->get_error_msg_id(), "ERR_GUIDER_NO_INTERIOR");
}

// Only a walled interior (a run of modules between side panels) holds a
// guider: another interior standing where the run stood gives it nothing.
TEST_F(guiders, an_interior_without_side_panels_is_nothing_for_a_guider_to_reach)
{
    guider_in_design g(2000, 0);
    g.guider->calc_env_dependencies();
    ASSERT_EQ(g.guider->get_error_state(), 0) << "the walled run 200 mm behind holds it";
    // The plain interior gets the size and place of the walled one. Then the walled one is turned
    // away, so the plain one is the only interior left in front of the guider.
    auto* plain = new ::model_stubs::interior_stub<zel::interior>(nullptr);
    plain->set_size(g.interior->get_size());
    plain->set_position(g.interior->get_position());
    g.design.add_object(plain);
    g.interior->set_rotation(90);
    g.guider->calc_env_dependencies();
    EXPECT_EQ(g.guider->get_error_msg_id(), "ERR_GUIDER_NO_INTERIOR");
}

TEST_F(guiders, a_guider_without_its_default_colour_draws_on_the_default_brushes)
{
    guider_profile plain(nullptr);
    EXPECT_FALSE(plain.get_color());
    refcount_ptr<zel::object_color> asked = oak;
    EXPECT_FALSE(plain.adapt_color(asked)) << "no colour of its type to take";
    EXPECT_EQ(plain.get_primitives().size(), 4u) << "bar, first rod, two signal lines";
    // The default is entered after the first guider was made, so it is taken up by the constructor
    // of the second one only.
    zel::add_default_color("qrv_guider_profile", grey_block);
    guider_profile coloured(nullptr);
    EXPECT_EQ(coloured.get_color().get(), grey_block.get());
    EXPECT_EQ(drawn(coloured.get_body()), grey_block->get_draw_color());
    asked = oak;
    // The colour goes in by reference and is exchanged: oak is asked for and the default grey
    // comes back, together with true. Without a default the call above returned false.
    EXPECT_TRUE(coloured.adapt_color(asked));
    EXPECT_EQ(asked.get(), grey_block.get()) << "any colour becomes its default";
}

// From start to end without a view: in a room whose ceiling slopes down at
// the back wall, two joined door systems; covers and a blocker placed as the
// placing tool places them; a guider under the sloped door reaching to the
// walled interior behind; the doors saved and read back.
TEST_F(covers, two_joined_systems_under_a_sloped_ceiling_carry_covers_and_a_guider_through_a_design_file)
{
    register_all_classes(zel::get_object_factory());
    zel::object_space design(nullptr);
    catalogue_rooms::add_room_walls(design);
    design.get_walls().begin()->second->set_slope(16000, 9000);
    covered_system left(2, {0, 1});
    covered_system right(2, {1, 0});
    design.add_object(left.s.system);
    design.add_object(right.s.system);
    // The left system reaches from 1000 to 41000, where the right one begins, so the two stand end
    // to end at the same z.
    left.s.system->set_position(vector3<int>(1000, 0, 10000));
    right.s.system->set_position(vector3<int>(41000, 0, 10000));
    auto* interior = new catalogue_doubles::walled_interior_double;
    interior->set_size(vector3<int>(80000, 24000, 5000));
    interior->set_position(vector3<int>(0, 0, 10000 + 600 - 2000 - 5000));
    design.add_object(interior);
    // Adding the systems to the design lays their groups out, which can replace the doors built by
    // hand, so the doors are fetched again before they are coloured or indexed.
    left.take_group_doors({0, 1});
    right.take_group_doors({1, 0});
    {
        // In a block of its own, so that the joint is undone before the systems are taken out of
        // the design.
        catalogue_doubles::joined_chain link({left.s.system, right.s.system}, &design);
        for (covered_system* s : {&left, &right}) {
            for (door* d : s->doors) {
                d->get_side_profile(false)->set_color(oak);
                d->get_side_profile(true)->set_color(oak);
            }
        }
        cover_short_tube tube(nullptr);
        cover_bugle_grip bugle(nullptr);
        cover_long_tube long_tube(nullptr);
        const std::size_t last = left.doors.size() - 1;
        // The door at the joint goes to track 0 and the one before it to track 1. The tube in
        // front of the last door therefore blocks track 0 + 1 = 1, which is checked below.
        left.doors[last]->set_track_index(0);
        left.doors[last - 1]->set_track_index(1);
        const placing blocker = put(tube, left.profile(last, true), 300);
        ASSERT_TRUE(blocker.accepted);
        EXPECT_FALSE(put(bugle, right.profile(0, false), 300).accepted) << "the second blocker at the joint";
        const placing back = put(long_tube, right.profile(0, false), 0);
        ASSERT_TRUE(back.accepted) << "turned it reaches the other way";
        auto* own = static_cast<tube_cover*>(blocker.placed);
        EXPECT_EQ(own->get_color().get(), oak.get()) << "its profile's colour";
        own->set_color(black, vector3<double>(), const_cast<primitives::cylinder*>(&own->get_tube()));
        own->set_block_color(chrome);
        EXPECT_EQ(dynamic_cast<door_blocker*>(own)->get_blocked_track(), 1) << "the track in front";

        door* sloped = right.doors.back();
        sloped->set_size(vector3<int>(9000, 24000, 350));
        sloped->set_slope(1, zel::slope(8000, 4000));
        guider_builder(nullptr).rebuild(right.s.frame);
        ASSERT_EQ(guiders_of(sloped).size(), 1u);
        guider_profile* g = guiders_of(sloped)[0];
        g->calc_env_dependencies();
        EXPECT_EQ(g->get_error_state(), 0) << "the interior lies 2000 behind";
        // Noted from the guider that reached the interior. The door read back stands in no design,
        // so its guider can have this depth only from the file.
        const int depth = g->get_depth();

        // Saved and read back: the doors with their profiles, covers and guider.
        std::vector<std::unique_ptr<door>> read;
        for (door* d : {left.doors[last], sloped}) {
            xml::tag element;
            d->write_to_xml(element);
            auto copy = std::make_unique<test_door_style::door>();
            zel::xml_read_source source("design.zelqv");
            copy->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
            read.push_back(std::move(copy));
        }
        // The door is searched through for its short tubes. Exactly one proves that the cover was
        // saved with its profile and not entered twice; its code 2 is the right front face.
        const std::vector<cover_short_tube*> tubes = collect_cover_short_tubes(read[0].get());
        ASSERT_EQ(tubes.size(), 1u);
        EXPECT_EQ(tubes[0]->get_rotation(), 0);
        EXPECT_EQ(tubes[0]->get_position_code(), 2);
        tubes[0]->recalc_primitives();
        EXPECT_EQ(drawn(tubes[0]->get_tube()), black->get_draw_color()) << "the tube drawn as saved";
        EXPECT_EQ(drawn(tubes[0]->get_blocks()[0]), chrome->get_draw_color()) << "the blocks drawn as saved";
        EXPECT_EQ(tubes[0]->get_color().get(), oak.get());
        ASSERT_EQ(guiders_of(read[1].get()).size(), 1u);
        EXPECT_EQ(guiders_of(read[1].get())[0]->get_depth(), depth);
        EXPECT_EQ(guiders_of(read[1].get())[0]->get_position(), g->get_position());
    }
    // Both systems are held by their covered_system, which outlives the design, so the design has
    // to let go of them first.
    design.remove_object(left.s.system);
    design.remove_object(right.s.system);
    unregister_all_classes();
}

using design_text::text_of;

// Real door systems of the Rundvik rolling line in a room, their doors of
// the test style on rv35 profiles, so that the whole design is read back.
struct whole_design : covers
{
    void SetUp() override
    {
        // Runs first, because oak is entered in the Rundvik profile group right after it.
        covers::SetUp();
        refcount_ptr<zel::color_group> rundvik(new zel::color_group("ALLOWED_PROFILE_COLORS_RUNDVIK"));
        rundvik->add_color(oak, 1);
        zel::get_color_group_repos().emplace("ALLOWED_PROFILE_COLORS_RUNDVIK", rundvik);
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
        build_door_descriptors();
        register_placement_strategies();
        // Set before the style is registered, so that the doors made while a design is read get
        // rv35 profiles like the ones that were written.
        style.rundvik_kind = 3;
        door_factory_registry::instance().add(&style);
        // The walled interior is a class of the tests and not in the catalogue's registry. Without
        // this entry the reader would have no way to make it from its class id.
        zel::get_object_factory()["test_walled_interior"] = [] {
            return new catalogue_doubles::walled_interior_double;
        };
    }
    void TearDown() override
    {
        zel::get_object_factory().erase("test_walled_interior");
        // The registry holds a pointer to the fixture's style, so it is released here, before the
        // members are destroyed.
        door_factory_registry::release();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
    }
    // A system 40000 wide, 25000 high and 600 deep at x, z 10000, with its
    // inner system, frame, rails and an empty door group of 2 tracks.
    zel::doors::system* add_system(zel::object_space& design, int x)
    {
        auto* s = new zel::doors::system(nullptr);
        // The collection id is set before the parts are put in. Each part is given to its parent
        // before it gets its size, from the system down to the group.
        s->set_collection_id("qrv_rundvik_rolling");
        design.add_object(s);
        s->set_position(vector3<int>(x, 0, 10000));
        s->set_size(vector3<int>(40000, 25000, 600));
        auto* inner = new inner_system(nullptr);
        s->set_inner_system(inner);
        auto* f = new frame(nullptr);
        inner->set_frame(f);
        auto* ceiling = new ceiling_rail(nullptr);
        f->set_ceiling_rail(ceiling);
        ceiling->set_size(vector3<int>(40000, 460, get_ceiling_rail_depth(2)));
        auto* floor = new floor_rail(nullptr);
        f->set_floor_rail(floor);
        floor->set_size(vector3<int>(40000, 80, 854));
        floor->set_rail_type("rundvik_b_std");
        auto* group = new door_group(nullptr);
        group->set_factory(&style);
        // The strategy is looked up by name and so needs the registration done in SetUp(). The
        // group has no doors yet; a test creates them after it has joined the systems.
        group->set_placement_strategy(create_placement_strategy("door_strategy2"));
        f->set_door_group(group);
        return s;
    }
    static door_group* group_of(zel::doors::system* s)
    {
        // Gives null when the system, its inner system or its frame is missing, so the result of a
        // failed cast can be passed in.
        frame* f = s && s->get_inner_system() ? s->get_inner_system()->get_frame() : nullptr;
        return f ? f->get_door_group() : nullptr;
    }
    deep_style style;
};

// From start to end without a view: in a room whose ceiling slopes down at
// the back wall, two joined door systems on rv35 profiles; covers and a
// blocker placed as the placing tool places them; a guider under the sloped
// door reaching to the walled interior behind; the whole design saved and
// read back the same, the tube and its blocks drawn in their saved colours.
TEST_F(whole_design, two_joined_systems_on_rundvik_profiles_carry_covers_and_a_guider_through_a_design_file)
{
    zel::object_space design(nullptr);
    catalogue_rooms::add_room_walls(design);
    design.get_walls().begin()->second->set_slope(16000, 9000);
    zel::doors::system* left = add_system(design, 1000);
    zel::doors::system* right = add_system(design, 41000);
    auto* interior = new catalogue_doubles::walled_interior_double;
    interior->set_size(vector3<int>(80000, 24000, 5000));
    interior->set_position(vector3<int>(0, 0, 10000 + 600 - 2000 - 5000));
    design.add_object(interior);
    door_group* left_group = group_of(left);
    door_group* right_group = group_of(right);
    // The systems are joined before their doors are made, so the doors are laid out with the
    // neighbour known.
    catalogue_doubles::joined_chain link({left, right}, &design);
    left_group->create_doors(nullptr, -1);
    right_group->create_doors(nullptr, -1);
    // The count is left to the group, so doors are reached by counting back from it. count - 2 is
    // used below, which needs two doors at least.
    ASSERT_GT(left_group->get_door_count(), 1u);
    ASSERT_GT(right_group->get_door_count(), 1u);
    for (door_group* g : {left_group, right_group}) {
        for (unsigned i = 0; i < g->get_door_count(); ++i) {
            g->get_door(i)->set_track_index(i % 2);
            for (const bool side : {false, true}) {
                // Checked for each door and side, because a door that fell back to the test
                // profile would take any cover and prove nothing about rv35.
                ASSERT_TRUE(dynamic_cast<rundvik::rv35_profile*>(g->get_door(i)->get_side_profile(side)));
                g->get_door(i)->get_side_profile(side)->set_color(oak);
            }
        }
    }
    door* last = left_group->get_door(left_group->get_door_count() - 1);
    door* first = right_group->get_door(0);
    // The alternating tracks depend on how many doors there are. These lines fix the three doors
    // that matter: the last one of the left system on 0, its neighbour on 1 and the first one of
    // the right system on 1.
    last->set_track_index(0);
    left_group->get_door(left_group->get_door_count() - 2)->set_track_index(1);
    first->set_track_index(1);

    // The ceiling comes down over the right end of the right system; both
    // systems lay their doors out again for the joint and the tracks, as
    // after each change.
    right->set_slope(1, zel::slope(8000, 4000));
    // In the first pass the left system is laid out before the right one has followed its new
    // slope. The second pass lets it see the result.
    for (int pass = 0; pass < 2; ++pass) {
        left->update_inner_system();
        right->update_inner_system();
    }
    // Fetched after the layout, which decides the doors; the slope was given to the system, and
    // the door at its right end has to have taken it over.
    door* sloped = right_group->get_door(right_group->get_door_count() - 1);
    ASSERT_TRUE(sloped->is_sloped());

    cover_short_tube tube(nullptr);
    cover_bugle_grip bugle(nullptr);
    cover_long_tube long_tube(nullptr);
    // offer() is used here instead of put(), so rv35 has its say as well and not the placement
    // rule alone.
    const placing blocker = offer(tube, last->get_side_profile(true), 300);
    ASSERT_TRUE(blocker.accepted);
    EXPECT_FALSE(offer(bugle, first->get_side_profile(false), 300).accepted) << "the second blocker at the joint";
    const placing back = offer(long_tube, first->get_side_profile(false), 0);
    ASSERT_TRUE(back.accepted) << "turned it reaches the other way";
    auto* own = static_cast<tube_cover*>(blocker.placed);
    EXPECT_EQ(own->get_color().get(), oak.get()) << "its profile's colour";
    own->set_color(black, vector3<double>(), const_cast<primitives::cylinder*>(&own->get_tube()));
    own->set_block_color(chrome);
    EXPECT_EQ(dynamic_cast<door_blocker*>(own)->get_blocked_track(), 1) << "the track in front";

    guider_builder(nullptr).rebuild(right->get_inner_system()->get_frame());
    ASSERT_EQ(guiders_of(sloped).size(), 1u);
    guider_profile* g = guiders_of(sloped)[0];
    g->calc_env_dependencies();
    EXPECT_EQ(g->get_error_state(), 0) << "the interior lies 2000 behind";
    // The second look at the rule, with both covers in place: neither may be dropped because of
    // the other across the joint.
    for (const placing* p : {&blocker, &back}) {
        p->placed->calc_env_dependencies();
        EXPECT_FALSE(p->placed->is_marked_for_delete()) << "the rule keeps it";
    }

    const std::string written = text_of(design);
    // Starts after writing, so the check at the end of the test speaks of the reading alone.
    zeltest::log_capture log;
    xml::tag parsed;
    parsed.parse(written, xml::ignore_whitespace_between_elements);
    zel::object_space read(nullptr);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    // A walled interior read from a file is marked to be laid out again at
    // its first pass; the rest reads back as it was written.
    std::string again = text_of(read);
    const std::string reposition = "      <mb_flags>\n        <mb_flag>FLAG_REPOSITION_AFTER_LOAD</mb_flag>\n"
                                   "      </mb_flags>\n";
    // Fatal on purpose: erase() with npos as its start would throw. One occurrence is cut out, so
    // a second flag anywhere would still make the two texts differ.
    ASSERT_NE(again.find(reposition), std::string::npos);
    again.erase(again.find(reposition), reposition.size());
    EXPECT_EQ(again, written) << "read back equal";
    EXPECT_EQ(read.get_walls().size(), design.get_walls().size()) << "the room";
    // The ids are kept through the file, so the systems read back are found by the ids of the
    // written ones and not by their order.
    auto* read_left = dynamic_cast<zel::doors::system*>(read.find_object(left->get_id()));
    auto* read_right = dynamic_cast<zel::doors::system*>(read.find_object(right->get_id()));
    ASSERT_TRUE(read_left && read_right);
    EXPECT_EQ(read_left->get_neighbour(true), read_right) << "still chained";
    ASSERT_EQ(group_of(read_left)->get_door_count(), left_group->get_door_count());
    ASSERT_EQ(group_of(read_right)->get_door_count(), right_group->get_door_count());
    const std::vector<zel::object*> top = read.get_toplevel_objects();
    EXPECT_EQ(std::count_if(top.begin(), top.end(),
                            [](const zel::object* o) { return o->class_id() == "test_walled_interior"; }),
              1)
        << "the interior behind";

    // The index comes from the design that was written; the equal counts asserted above make it
    // valid in the one that was read.
    door* read_last = group_of(read_left)->get_door(left_group->get_door_count() - 1);
    ASSERT_TRUE(dynamic_cast<rundvik::rv35_profile*>(read_last->get_side_profile(true)));
    const std::vector<cover_short_tube*> tubes = collect_cover_short_tubes(read_last);
    ASSERT_EQ(tubes.size(), 1u);
    EXPECT_EQ(tubes[0]->get_position_code(), 2);
    tubes[0]->recalc_primitives();
    EXPECT_EQ(drawn(tubes[0]->get_tube()), black->get_draw_color()) << "the tube drawn as saved";
    EXPECT_EQ(drawn(tubes[0]->get_blocks()[0]), chrome->get_draw_color()) << "the blocks drawn as saved";
    EXPECT_EQ(tubes[0]->get_color().get(), oak.get());
    EXPECT_EQ(collect_covers(group_of(read_right)->get_door(0)).size(), 1u) << "the turned long tube";
    door* read_sloped = group_of(read_right)->get_door(right_group->get_door_count() - 1);
    ASSERT_EQ(guiders_of(read_sloped).size(), 1u);
    EXPECT_EQ(guiders_of(read_sloped)[0]->get_depth(), g->get_depth());
    EXPECT_EQ(guiders_of(read_sloped)[0]->get_position(), g->get_position());
    // A saved colour id that names no colour is logged under its key, so silence here means that
    // both tube covers found their colours.
    EXPECT_FALSE(log.contains("tube_color")) << log.text();
}

// A visitor that knows the new lock covers only: the dust-brush lock cover is one of them.
class lock_cover_visitor : public zel::visitor, public zel::base_visitor<cover_lock_new>
{
public:
    // The count tells whether a cover really came here; the result of accept() alone would not
    // show that.
    void visit(cover_lock_new&) override { ++seen; }
    int seen = 0;
};

TEST(cover_visits, a_visitor_of_the_new_lock_covers_sees_the_dust_brush_lock_cover_going_up_only)
{
    cover_lock_new lock(nullptr);
    cover_dust_brush_lock brush_lock(nullptr);
    cover_lock old_lock(nullptr);
    lock_cover_visitor v;
    // The second argument lets a cover that the visitor does not know be offered as its base
    // class. The new lock is known as it is. The dust-brush lock needs true to be seen as a new
    // lock and is refused with false. The old lock is no new lock and is refused even with true,
    // so two visits are counted.
    EXPECT_TRUE(lock.accept(v, false));
    EXPECT_TRUE(brush_lock.accept(v, true));
    EXPECT_FALSE(brush_lock.accept(v, false));
    EXPECT_FALSE(old_lock.accept(v, true));
    EXPECT_EQ(v.seen, 2);
}

} // namespace catalogue_doors_covers_test

