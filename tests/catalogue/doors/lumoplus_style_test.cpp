// The Lumoplus door styles: a door divided into three side-by-side segments
// behaves as one panel (decor strips added and removed on every segment and
// both faces, one segment's colouring copied to all, no strip lost at
// another height, no message chain without end), the orientation rule of
// the dividers, the colours that switch with the division, the grips' and
// profiles' colours, the two factories and designs of both styles.
#include "../doubles/doubles.h"
#include "../rule_leaf_cases.h"
#include "catalogue/base/door_type_ids.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/translation_repository.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/styles/lumo/lumo_profiles.h"
#include "catalogue/doors/styles/lumoplus/lumoplus_styles.h"
#include "catalogue/doors/core/message_nesting.h"
#include "catalogue/doors/core/profile_color_visitor.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace catalogue_doors_lumoplus_style_test {

using namespace zel::doors;
using zel::object;

// Runs real Lumoplus doors against process-wide registries that are filled before each test and
// emptied after it. A test takes a door from a factory into the object space, divides it with real
// dividers, changes one part (a segment, a profile, a grip) and reads the result from the other
// parts. The test colours differ in the groups they belong to, and those groups decide what a
// segment or profile takes, so most expectations about colours go back to the lists in SetUp. The
// helpers report a broken precondition as a test failure of their own. Tests that loop over rows
// clear the space after each row, so no door of one row is left for the next.
struct lumoplus_style : ::testing::Test
{
    // The registries come first and the colours after them; the default colours close the list
    // because a door picks up its colours from them, so they must stand before any test builds
    // one.
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        // Freed before being built, so that the descriptors start from nothing whatever ran
        // earlier in the process.
        free_door_descriptors();
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        // White and oak belong to both segment groups, so they suit a door divided either way.
        // Mirror is in the Ostrel group alone, which makes it the colour a vertically divided door
        // refuses on a segment's front.
        white = colours.add("TEST_WHITE", {"ALLOWED_COLORS_OSTREL", "ALLOWED_LUMOPLUS_VERTICALLY_SEGMENTED"});
        oak = colours.add("TEST_OAK", {"ALLOWED_COLORS_OSTREL", "ALLOWED_LUMOPLUS_VERTICALLY_SEGMENTED"});
        mirror = colours.add("TEST_MIRROR", {"ALLOWED_COLORS_OSTREL"});
        // Alu and anolux are in both profile groups, black only in the line's general one. Black
        // is therefore the colour that tells the two groups apart: a profile takes it until the
        // door is divided vertically.
        alu = colours.add("TEST_ALU", {"ALLOWED_PROFILE_COLORS_LUMOPLUS", "ALLOWED_PROFILE_COLORS_LUMOPLUS_VERTICAL_SEGMENTS",
                                       "PROF_ALU", "STD_BUMPER_COLORS"});
        anolux = colours.add("TEST_ANOLUX", {"ALLOWED_PROFILE_COLORS_LUMOPLUS",
                                             "ALLOWED_PROFILE_COLORS_LUMOPLUS_VERTICAL_SEGMENTS", "PROF_ALU",
                                             "STD_BUMPER_COLORS"});
        black = colours.add("TEST_BLACK", {"ALLOWED_PROFILE_COLORS_LUMOPLUS"});
        // Tests count on these starting values: new segments are white, new profiles and grips
        // alu. A test that wants to see a colour change picks another one, mostly oak or anolux.
        zel::add_default_color("DEFAULT_DOORS", white);
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
        zel::add_default_color("qrv_bumper", alu);
    }
    // Undoes SetUp backwards. The space goes first, so the doors are destroyed while their
    // descriptors, strategies and factories still exist; the class registry goes last.
    void TearDown() override
    {
        space.clear();
        // The default colours are kept by key outside the fixture, so each key set in SetUp must
        // be taken out here, or the next test would start with this one's colours.
        for (const char* key : {"DEFAULT_DOORS", "DEFAULT_PROFILE_COLOR", "qrv_bumper"}) {
            zel::remove_default_color(key);
        }
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
    }
    // A bottom-rolling door 12000 x 24000 in the design (owned by it).
    lumoplus::door* door_in_space(door_factory& factory = lumoplus_b::d_factory::instance())
    {
        // The checks in this helper and the next are EXPECT, not ASSERT, because googletest allows
        // ASSERT only in functions that return void.
        auto* d = dynamic_cast<lumoplus::door*>(factory.build_door());
        EXPECT_NE(d, nullptr);
        space.add_object(d);
        // Width and height are fixed, the depth stays the door's own. All positions in the tests
        // are chosen for 12000 x 24000: x 4000 is a third of the width, y 8000 a third of the
        // height.
        d->set_size(vector3<int>(12000, 24000, d->get_depth()));
        return d;
    }
    // The door divided at x 4000 and 8000 into three side-by-side segments
    // (vertical) or at y 8000 and 16000 into three stacked ones.
    static std::vector<segment*> divided(lumoplus::door& d, bool vertical)
    {
        // The second round offers a divider to a door that already has one of the same direction,
        // so every use of this helper also checks that a door goes on taking its own kind.
        for (int at : {4000, 8000}) {
            div_profile* divider = vertical ? static_cast<div_profile*>(new div_profile_lumo_vertical(&catalogue_translations))
                                            : new div_profile_std_14mm(&catalogue_translations);
            // The horizontal case doubles the value because the door is twice as high as it is
            // wide: 4000 and 8000 become y 8000 and 16000.
            divider->set_position(vertical ? vector3<int>(at, 0, 0) : vector3<int>(0, at * 2, 0));
            EXPECT_TRUE(d.accept_object(divider));
            // The divider stays the caller's and is deleted on the next line, so the door must not
            // hold on to the pointer it is given here.
            d.add_div_profile(divider);
            delete divider;
        }
        auto* f = dynamic_cast<segmented_filling*>(d.get_filling());
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(d.is_vertically_segmented(), vertical);
        // Without a segmented filling the list stays empty, and the count of 3 below reports that
        // too.
        std::vector<segment*> segments = f ? f->collect_segments() : std::vector<segment*>();
        EXPECT_EQ(segments.size(), 3u);
        return segments;
    }
    // A horizontal strip at the height on a face (0 front, 1 back) of the segment.
    static decor_profile* add_strip(segment& s, int y, int face = 0)
    {
        auto* strip = new decor_profile_lumo_vert_segmented(&catalogue_translations);
        // The sign of z picks the face: 0 puts the strip on the front, -1 on the back.
        strip->set_position(vector3<int>(0, y, face == 0 ? 0 : -1));
        EXPECT_TRUE(s.add_object(strip));
        return strip;
    }
    // The same without replication, as a door divided later holds them.
    static decor_profile* add_strip_alone(segment& s, int y)
    {
        // The door uses this flag to mark a segment whose strips it is just copying. Set by hand,
        // it makes the add message pass without copies, so the strip stays on this one face of
        // this one segment. It has to be removed again, since later changes of the segment are
        // meant to spread.
        s.set_flag(lumoplus::FLAG_REPLICATING_DECOR_PROFILES);
        decor_profile* strip = add_strip(s, y);
        s.remove_flag(lumoplus::FLAG_REPLICATING_DECOR_PROFILES);
        return strip;
    }
    // The heights of the strips on a face of the segment, in list order.
    static std::vector<int> heights(const segment& s, int face)
    {
        // Empty places in the list are skipped, so the result can be shorter than the profile
        // count.
        std::vector<int> found;
        for (unsigned i = 0; i < s.get_profile_count(face); ++i) {
            if (const object* p = s.get_profile(face, i)) {
                found.push_back(p->get_position().y);
            }
        }
        return found;
    }
    static std::set<const object*> strips_of(const segment& s)
    {
        std::set<const object*> found;
        for (int face : {0, 1}) {
            for (unsigned i = 0; i < s.get_profile_count(face); ++i) {
                found.insert(s.get_profile(face, i));
            }
        }
        return found;
    }

    zel::object_space space{nullptr};
    // Members are destroyed in reverse order, so the colour pointers declared below let go of
    // their colours before this registry object ends.
    rule_leaf_cases::registered_colours colours;
    refcount_ptr<zel::object_color> white, oak, mirror, alu, anolux, black;
};

// ---- Decor strips on a vertically divided door ----

// A strip added on the front of the middle segment at 8000: every segment
// then holds one strip at 8000 on its front and one on its back, no more;
// the copies' own add messages come back to the door once each.
TEST_F(lumoplus_style, a_strip_added_to_one_segment_is_on_every_segment_and_both_faces)
{
    lumoplus::door* d = door_in_space();
    const std::vector<segment*> segments = divided(*d, true);
    add_strip(*segments[1], 8000);
    for (const segment* s : segments) {
        EXPECT_EQ(heights(*s, 0), std::vector<int>{8000}) << s->get_index();
        EXPECT_EQ(heights(*s, 1), std::vector<int>{8000}) << s->get_index();
        // The flag may be up only while the copies are made. If it stayed set, the next strip
        // added to this segment would not be spread.
        EXPECT_FALSE(s->get_flag(lumoplus::FLAG_REPLICATING_DECOR_PROFILES));
    }
    // Three segments with two faces each give 6. A copy that was itself copied again would push
    // the count higher.
    EXPECT_EQ(collect_decor_profiles(d).size(), 6u);
    // The added strip's message is handled at level 1; the copies made meanwhile send theirs,
    // which arrive at level 2 and find the flag set, so nothing goes to level 3.
    EXPECT_EQ(d->get_deepest_message_nesting(), 2) << "each copy's message returns at once";

    // A strip put on a back face goes to the fronts likewise.
    add_strip(*segments[0], 15000, 1);
    // The vectors are compared in order, so this also fixes that the new strip stands behind the
    // older one on every face, not just that it is there.
    for (const segment* s : segments) {
        EXPECT_EQ(heights(*s, 0), (std::vector<int>{8000, 15000}));
        EXPECT_EQ(heights(*s, 1), (std::vector<int>{8000, 15000}));
    }
}

TEST_F(lumoplus_style, a_strip_removed_from_one_segment_goes_from_every_segment_and_both_faces)
{
    lumoplus::door* d = door_in_space();
    const std::vector<segment*> segments = divided(*d, true);
    add_strip(*segments[1], 8000);
    ASSERT_EQ(collect_decor_profiles(d).size(), 6u);
    // The strip was added to the middle segment, but a copy on the left one is removed. Copies
    // have no lesser standing: removing any of the six takes the other five along.
    ASSERT_TRUE(segments[0]->delete_child(segments[0]->get_profile(0, 0)));
    EXPECT_EQ(collect_decor_profiles(d).size(), 0u);
    for (const segment* s : segments) {
        EXPECT_EQ(s->get_profile_count(0), 0u);
        EXPECT_EQ(s->get_profile_count(1), 0u);
        EXPECT_FALSE(s->get_flag(lumoplus::FLAG_REPLICATING_DECOR_PROFILES));
    }
}

// Removing one strip takes its twins only: the nearest within the strip's
// own height, of equally near ones the earlier; a segment whose lists are
// not alike keeps every strip at another height, and one that holds no
// more strips than the origin keeps after the removal keeps its own.
TEST_F(lumoplus_style, removing_a_strip_takes_only_its_twins_and_no_strip_at_another_height)
{
    // Each row isolates one part of the rule for choosing twins. The height after "removed" must
    // occur among the origin's front strips, because the strip to delete is looked up by it.
    const struct
    {
        const char* what;
        std::vector<std::vector<int>> before; // the front strips of the three segments
        unsigned origin;
        int removed;
        std::vector<std::vector<int>> fronts_after;
        bool replicated; // the strips were added through the door (so the backs hold twins)
    } rows[] = {
        {"8000 and 8200 everywhere, 8200 removed", {{8000, 8200}, {8000, 8200}, {8000, 8200}}, 2, 8200,
         {{8000}, {8000}, {8000}}, true},
        {"unequal lists: 3000 in the left one, 8000 and 12000 in the middle one", {{3000}, {8000, 12000}, {}}, 0,
         3000, {{}, {8000, 12000}, {}}, false},
        {"two strips equally near the removed one: the earlier goes", {{8100}, {8000, 8200}, {8000, 8200}}, 0, 8100,
         {{}, {8200}, {8200}}, false},
        {"a segment with no more strips than the origin keeps", {{8000, 8200}, {8200}, {8000, 8200}}, 0, 8200,
         {{8000}, {8200}, {8000}}, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        lumoplus::door* d = door_in_space();
        const std::vector<segment*> segments = divided(*d, true);
        std::vector<const object*> kept;
        // Replicated rows add to the left segment only and leave the spreading to the door. The
        // other rows need lists that differ, which is possible only when every strip is added
        // alone.
        if (r.replicated) {
            for (int y : r.before[0]) {
                add_strip(*segments[0], y);
            }
        } else {
            for (unsigned i = 0; i < 3; ++i) {
                for (int y : r.before[i]) {
                    add_strip_alone(*segments[i], y);
                }
            }
        }
        // The strip is found by its height and not by its place in the list, because the place
        // depends on how the strips came there.
        object* gone = nullptr;
        const segment& origin = *segments[r.origin];
        for (unsigned i = 0; i < origin.get_profile_count(0); ++i) {
            if (origin.get_profile(0, i)->get_position().y == r.removed) {
                gone = origin.get_profile(0, i);
            }
        }
        ASSERT_NE(gone, nullptr);
        // Which strips are to stay: those at the heights the row keeps, by identity.
        std::vector<std::set<const object*>> staying(3);
        // Collected before the removal, while every strip still exists. Afterwards the pointers
        // are only compared, which would also show a strip that was destroyed and made anew at the
        // same height.
        for (unsigned i = 0; i < 3; ++i) {
            for (unsigned k = 0; k < segments[i]->get_profile_count(0); ++k) {
                const object* p = segments[i]->get_profile(0, k);
                const auto& keep = r.fronts_after[i];
                if (std::find(keep.begin(), keep.end(), p->get_position().y) != keep.end()) {
                    staying[i].insert(p);
                }
            }
        }
        ASSERT_TRUE(segments[r.origin]->delete_child(gone));
        for (unsigned i = 0; i < 3; ++i) {
            std::set<const object*> fronts;
            for (unsigned k = 0; k < segments[i]->get_profile_count(0); ++k) {
                fronts.insert(segments[i]->get_profile(0, k));
            }
            EXPECT_EQ(fronts, staying[i]) << "segment " << i << " (the strips that stay may have been spread)";
            // The backs hold twins only in rows filled through the door, so only there must the
            // back count match the front: for the first row 1 on each segment.
            if (r.replicated) {
                EXPECT_EQ(segments[i]->get_profile_count(1), r.fronts_after[i].size()) << "segment " << i;
            }
        }
        space.clear();
    }
}

// ---- Colouring a vertically divided door ----

TEST_F(lumoplus_style, recolouring_one_segment_of_a_vertical_division_colours_them_all_and_a_horizontal_one_only_itself)
{
    // The same steps run on both divisions, so the horizontal pass shows that it is the direction
    // of the dividers, and not the mere number of segments, that makes a colour spread.
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        lumoplus::door* d = door_in_space();
        const std::vector<segment*> segments = divided(*d, vertical);
        for (segment* s : segments) {
            ASSERT_EQ(s->get_color(), white);
        }
        // Oak is allowed in either division; a refused colour would leave nothing to spread, which
        // is why the call is asserted.
        ASSERT_TRUE(segments[1]->set_color(oak));
        // Mirror is outside the group for vertical divisions, yet it is expected on all three
        // backs: that group limits the front colour here, not the back.
        segments[1]->set_back_color(mirror);
        segments[1]->set_has_back_color(true);
        for (unsigned i = 0; i < 3; ++i) {
            // In the horizontal pass only the middle segment follows, so the fronts read white,
            // oak, white, and the outer two have neither a back colour nor the mark for one.
            const bool follows = vertical || i == 1;
            EXPECT_EQ(segments[i]->get_color(), follows ? oak : white) << i;
            EXPECT_EQ(segments[i]->get_back_color(), follows ? mirror : refcount_ptr<zel::object_color>()) << i;
            EXPECT_EQ(segments[i]->has_back_color(), follows) << i;
        }
        // Each segment coloured in turn sends a message of its own, so three segments may nest
        // three levels, but the spreading must not start over from a copy.
        EXPECT_LE(d->get_deepest_message_nesting(), 3) << "one level for each segment at most";
        space.clear();
    }
}

// No chain of messages runs without end: with a listener that answers every
// colouring of the door by colouring its first segment back, each message
// nests the door's handling deeper; at its bound the door drops the message
// and says so, and the chain ends.
TEST_F(lumoplus_style, a_message_nested_beyond_the_bound_is_dropped_and_told)
{
    lumoplus::door* d = door_in_space();
    const std::vector<segment*> segments = divided(*d, true);
    struct flipper : zel::sized_object
    {
        flipper() : sized_object(nullptr) {}
        object* do_clone() const override { return nullptr; }
        std::string class_id() const override { return "test_flipper"; }
        void on_message(const refcount_ptr<zel::object_message>& m, const std::string&) override
        {
            // The id is tested first, so only colouring messages count as turns. The limit of 200
            // is a second brake: it ends the test even if the door's own bound should fail to.
            if (m->get_msg_id() != MSG_ID_SEGMENT_COLORING_CHANGED || ++turns > 200) {
                return;
            }
            // Switches between the two colours, so every answer is a real change: the test starts
            // with oak, the listener sets white, then oak again, and so on.
            first->set_color(first->get_color().get() == a.get() ? b : a);
        }
        segment* first = nullptr;
        refcount_ptr<zel::object_color> a, b;
        int turns = 0;
    } answer;
    answer.first = segments[0];
    answer.a = white;
    answer.b = oak;
    // Must exist before the first colouring, since the line it looks for is written while that
    // call is still running.
    zeltest::log_capture log;
    space.get_messenger()->register_object(&answer, MSG_CHANNEL_SEGMENT_COLORED);
    segments[0]->set_color(oak);
    // The listener is a local object registered by address, so it has to be taken off the
    // messenger before the test function ends.
    space.get_messenger()->unregister_object(&answer);
    // The depth is counted before the message is judged, so the dropped one is included: one level
    // more than the bound, and none after it.
    EXPECT_EQ(d->get_deepest_message_nesting(), zel::doors::max_message_nesting + 1);
    EXPECT_TRUE(log.contains("deep while the door handled others; dropped"));
}

// ---- Dividers ----

TEST_F(lumoplus_style, the_dividers_of_a_door_run_one_way_and_a_vertical_one_needs_the_doors_permission)
{
    // Besides the direction of existing dividers, a slope and the colour of the left profile can
    // each forbid a vertical divider. Every such row has a partner with a horizontal one, which
    // shows that the horizontal divider is not affected.
    const struct
    {
        const char* what;
        int existing; // 0 none, 1 horizontal, 2 vertical
        bool sloped;
        bool black_profile;
        bool offered_vertical;
        bool taken;
    } rows[] = {
        {"a door without dividers takes a horizontal one", 0, false, false, false, true},
        {"a door without dividers takes a vertical one", 0, false, false, true, true},
        {"a horizontally divided door refuses a vertical one", 1, false, false, true, false},
        {"a horizontally divided door takes another horizontal one", 1, false, false, false, true},
        {"a vertically divided door refuses a horizontal one", 2, false, false, false, false},
        {"a vertically divided door takes another vertical one", 2, false, false, true, true},
        {"a sloped door refuses a vertical one", 0, true, false, true, false},
        {"a sloped door takes a horizontal one", 0, true, false, false, true},
        {"a black left profile refuses a vertical one", 0, false, true, true, false},
        {"a black left profile takes a horizontal one", 0, false, true, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        lumoplus::door* d = door_in_space();
        if (r.existing != 0) {
            div_profile* divider = r.existing == 2 ? static_cast<div_profile*>(new div_profile_lumo_vertical(&catalogue_translations))
                                                   : new div_profile_std_14mm(&catalogue_translations);
            // One position serves both kinds: x 6000 is the middle for a vertical divider, y 12000
            // the middle for a horizontal one.
            divider->set_position(vector3<int>(6000, 12000, 0));
            d->add_div_profile(divider);
            delete divider;
        }
        if (r.sloped) {
            d->set_slope(0, zel::slope(3000, 2000));
            ASSERT_TRUE(d->is_sloped());
        }
        if (r.black_profile) {
            d->set_profile_color(black);
            // Makes sure that black really arrived on the left profile; without it the row would
            // pass or fail for another reason than the one it names.
            ASSERT_EQ(d->get_side_profile(false)->get_color(), black);
        }
        // The door is only asked and never given this divider, so it remains the test's to delete.
        std::unique_ptr<div_profile> offered(
            r.offered_vertical ? static_cast<div_profile*>(new div_profile_lumo_vertical(&catalogue_translations))
                               : new div_profile_std_14mm(&catalogue_translations));
        EXPECT_EQ(d->accept_object(offered.get()), r.taken);
        space.clear();
    }
    // Among dividers only the line's two.
    lumoplus::door* d = door_in_space();
    div_profile_dalent dalent(&catalogue_translations);
    EXPECT_FALSE(d->accept_object(&dalent)) << "the door's own rule would take it";
    div_profile_std plain(&catalogue_translations);
    EXPECT_FALSE(d->accept_object(&plain));
}

// A catalogue without the vertical profile colours allows vertical dividers
// in any profile colour, and a vertically divided door then keeps the
// line's profile colours (its profiles are not left without any colour).
TEST_F(lumoplus_style, without_the_vertical_profile_colours_a_vertical_divider_is_allowed_and_the_lines_colours_stay)
{
    lumoplus::door* d = door_in_space();
    // Black is not among the vertical profile colours, so as long as that group exists the door
    // forbids vertical dividers. The same door must change its answer once the group is gone.
    d->set_profile_color(black);
    ASSERT_FALSE(d->allows_vertical_segments());
    // This reference keeps the group alive while it is out of the repository, so that the very
    // same group can be put back at the end.
    const refcount_ptr<zel::color_group> vertical_group =
        zel::find_color_group("ALLOWED_PROFILE_COLORS_LUMOPLUS_VERTICAL_SEGMENTS");
    zel::get_color_group_repos().erase("ALLOWED_PROFILE_COLORS_LUMOPLUS_VERTICAL_SEGMENTS");
    EXPECT_TRUE(d->allows_vertical_segments()) << "looked up on every call";
    // The helper itself expects each divider to be accepted, so with a black left profile this
    // passes only because the group is missing.
    divided(*d, true);
    EXPECT_EQ(d->get_allowed_profile_colors(), zel::find_color_group("ALLOWED_PROFILE_COLORS_LUMOPLUS"));
    EXPECT_TRUE(d->get_side_profile(false)->set_color(black)) << "still a colour of the line";
    // The door is still divided vertically, so with the group back its narrower choice applies at
    // once and black is refused again. The repository is shared, so the group must be restored
    // here in any case.
    zel::get_color_group_repos().emplace("ALLOWED_PROFILE_COLORS_LUMOPLUS_VERTICAL_SEGMENTS", vertical_group);
    EXPECT_FALSE(d->get_side_profile(false)->set_color(black)) << "the vertical group is back";
}

// ---- Colours that follow the division ----

TEST_F(lumoplus_style, the_segment_and_profile_colours_follow_the_division)
{
    lumoplus::door* d = door_in_space();
    const refcount_ptr<zel::color_group> ostrel = zel::find_color_group("ALLOWED_COLORS_OSTREL");
    EXPECT_EQ(d->get_allowed_color_group(nullptr), ostrel);
    EXPECT_EQ(d->get_allowed_color_group_b(nullptr), ostrel);
    EXPECT_EQ(d->get_allowed_profile_colors(), zel::find_color_group("ALLOWED_PROFILE_COLORS_LUMOPLUS"));
    base_profile* left = d->get_side_profile(false);
    base_profile* bottom_as_object = nullptr;
    (void)bottom_as_object;
    // Black shows that the undivided door's profile takes every colour of the line. It must go
    // back to alu before the door is divided, because a black left profile would refuse the
    // vertical dividers.
    EXPECT_TRUE(left->set_color(black));
    EXPECT_TRUE(left->set_color(alu));
    const std::vector<segment*> segments = divided(*d, true);
    EXPECT_EQ(d->get_allowed_color_group(segments[0]), zel::find_color_group("ALLOWED_LUMOPLUS_VERTICALLY_SEGMENTED"));
    EXPECT_EQ(d->get_allowed_color_group_b(nullptr), ostrel) << "the door's plain group stays";
    EXPECT_FALSE(segments[0]->set_color(mirror)) << "not a colour of a vertical division";
    EXPECT_FALSE(left->set_color(black)) << "not a colour of the vertical profiles";
    EXPECT_FALSE(d->get_bottom_profile()->set_color(black));
    // Anolux is in both groups, so the profile still takes colours after the division; only the
    // choice has become smaller.
    EXPECT_TRUE(left->set_color(anolux));
    // Off the door the profile takes the line's colours again.
    auto* detached = static_cast<base_profile*>(left->clone());
    // The copy belongs to no door, so there is no division to narrow its colours, and it takes the
    // black its original has just refused.
    std::unique_ptr<base_profile> owned(detached);
    EXPECT_TRUE(detached->set_color(black));
}

// ---- Grips ----

TEST_F(lumoplus_style, a_new_version_3_grip_takes_the_left_profiles_colour_and_follows_the_profile_colour)
{
    for (door_factory* factory : {static_cast<door_factory*>(&lumoplus_b::d_factory::instance()),
                                  static_cast<door_factory*>(&lumoplus_h::d_factory::instance())}) {
        SCOPED_TRACE(factory->get_name());
        lumoplus::door* d = door_in_space(*factory);
        // Anolux differs from the default alu, so a new grip in anolux can have its colour only
        // from the profile.
        d->set_profile_color(anolux);
        auto* v3 = new lumo_grip_v3(&catalogue_translations);
        auto* onlaying = new lumo_grip_onlaying_open(&catalogue_translations);
        ASSERT_TRUE(d->accept_object(v3));
        ASSERT_TRUE(d->accept_object(onlaying));
        ASSERT_TRUE(d->add_object(v3));
        ASSERT_TRUE(d->add_object(onlaying));
        EXPECT_EQ(v3->get_parent(), d);
        EXPECT_EQ(v3->get_color(), anolux);
        EXPECT_EQ(onlaying->get_color(), alu) << "the onlaying grip keeps its own";
        auto* nested = new lumo_grip_v3(&catalogue_translations);
        // Placed inside the filling rather than directly under the door, so that a new profile
        // colour has to reach grips further down as well.
        d->get_filling()->add_child_object(nested);
        d->set_profile_color(alu);
        EXPECT_EQ(v3->get_color(), alu);
        EXPECT_EQ(nested->get_color(), alu);
        // While the profiles were alu, an onlaying grip in alu proved nothing. With the profiles
        // in anolux again, its alu shows that it did not follow.
        d->set_profile_color(anolux);
        EXPECT_EQ(onlaying->get_color(), alu);
        space.clear();
    }
}

// A profile colour picked in the frame's list, brought by the colouring tool
// onto a panel of the door: the hover answers the door's left profile (0
// without a colour, 1 for one of its colours, 2 for another) and a click with
// an allowed colour colours both side profiles, the bottom profile and the
// version 3 grip; a refused colour changes nothing. Black is a Lumoplus profile colour, but not one of a vertically
// divided door.
TEST_F(lumoplus_style, the_profile_colour_tool_colours_the_doors_profiles_and_grip_with_a_colour_they_take)
{
    const struct
    {
        const char* what;
        bool vertical;
        refcount_ptr<zel::object_color> colour;
        int answer;
    } rows[] = {
        {"undivided, anolux", false, anolux, 1},
        {"undivided, black", false, black, 1},
        {"divided vertically, anolux", true, anolux, 1},
        {"divided vertically, black", true, black, 2},
        {"divided vertically, mirror (no profile colour)", true, mirror, 2},
        {"no colour", false, refcount_ptr<zel::object_color>(), 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        lumoplus::door* d = door_in_space();
        // Rows with vertical false get two horizontal dividers, so segments[1] exists in each row;
        // on such a door the profiles still take all the line's colours, black included.
        const std::vector<segment*> segments = divided(*d, r.vertical);
        auto* grip = new lumo_grip_v3(&catalogue_translations);
        ASSERT_TRUE(d->add_object(grip));
        ASSERT_EQ(grip->get_color(), alu);
        // The parts that take the colour together, with their colours before
        // (the dividers and strips follow their line, which a door outside a
        // system has not).
        std::vector<std::pair<object*, refcount_ptr<zel::object_color>>> parts;
        for (object* part : {static_cast<object*>(d->get_side_profile(false)),
                             static_cast<object*>(d->get_side_profile(true)),
                             static_cast<object*>(d->get_bottom_profile()), static_cast<object*>(grip)}) {
            parts.emplace_back(part, part->get_color());
        }
        // One visitor serves both passes: mode 0 is the hover, which only answers, and mode 1 the
        // click, which colours. The result starts at 0, the value expected when there is no colour
        // to offer.
        profile_color_visitor visitor(r.colour);
        visitor.set_apply_mode(0);
        visitor.set_result(0);
        // Sent to the middle segment and not to the door, so the tool has to find its way from the
        // panel under the pointer to the profiles of the door around it.
        segments[1]->accept(visitor, true);
        EXPECT_EQ(visitor.get_result(), r.answer);
        visitor.set_apply_mode(1);
        segments[1]->accept(visitor, true);
        // Only answer 1 changes colours, and the colours of those rows all differ from the
        // starting alu of the grip. With answer 0 or 2 each part must have the colour noted before
        // the visit.
        for (const auto& [part, before] : parts) {
            EXPECT_EQ(part->get_color(), r.answer == 1 ? r.colour : before) << part->class_id();
        }
        space.clear();
    }
}

TEST_F(lumoplus_style, the_door_takes_the_lumo_grips_the_lock_and_its_own_parts)
{
    lumoplus::door* d = door_in_space();
    const struct
    {
        const char* what;
        // A maker instead of a finished object, so that each part is built just when its row is
        // tested and is deleted right after it.
        std::function<object*()> make;
        bool taken;
    } rows[] = {
        {"a Lumoplus side profile", [] { return new lumoplus::lumoplus_profile(&catalogue_translations); }, true},
        {"a Lumoplus bottom profile", [] { return new lumoplus::lumoplus_bottom_profile(&catalogue_translations); },
         true},
        {"a segmented filling", [] { return new segmented_filling(&catalogue_translations); }, true},
        {"the Lumo and Ostrel lock", [] { return new lumo_ostrel_swivel_lock(&catalogue_translations); }, true},
        {"a Lumo side profile", [] { return new lumo::lumo_profile(&catalogue_translations); }, false},
        {"a double filling", [] { return new double_filling(&catalogue_translations); }, false},
    };
    for (const auto& r : rows) {
        std::unique_ptr<object> part(r.make());
        // The door decides by the part's class: a Lumo side profile is refused although its
        // outline equals the Lumoplus one, and a double filling is refused while a segmented one
        // is taken.
        EXPECT_EQ(d->accept_object(part.get()), r.taken) << r.what;
    }
    EXPECT_FALSE(d->accept_object(nullptr));
}

// ---- Factories ----

TEST_F(lumoplus_style, the_two_factories_differ_only_in_their_names_divider_and_back_wall_attachment)
{
    lumoplus_b::d_factory& rolling = lumoplus_b::d_factory::instance();
    lumoplus_h::d_factory& hanging = lumoplus_h::d_factory::instance();
    EXPECT_EQ(rolling.get_name(), "lumoplus_b");
    EXPECT_EQ(hanging.get_name(), "lumoplus_h");
    EXPECT_EQ(rolling.get_info_name(), "qrv_lumoplus_rolling");
    EXPECT_EQ(hanging.get_info_name(), "qrv_lumoplus_hanging");
    EXPECT_EQ(door_factory_registry::instance().find("lumoplus_b"), &rolling);
    EXPECT_EQ(door_factory_registry::instance().find("lumoplus_h"), &hanging);
    std::unique_ptr<div_profile> divider(rolling.create_div_profile());
    EXPECT_NE(dynamic_cast<div_profile_std_14mm*>(divider.get()), nullptr);
    EXPECT_EQ(hanging.create_div_profile(), nullptr);
    EXPECT_EQ(rolling.create_backwall_attachment(&catalogue_translations), nullptr);
    std::unique_ptr<zel::sized_object> attachment(hanging.create_backwall_attachment(&catalogue_translations));
    ASSERT_NE(attachment, nullptr);
    EXPECT_EQ(attachment->class_id(), "qrv_std_backwall_attachment");
    for (door_factory* f : {static_cast<door_factory*>(&rolling), static_cast<door_factory*>(&hanging)}) {
        EXPECT_EQ(f->create_top_profile(), nullptr);
        // The kind set on the factory makes no difference to this line: all three values give the
        // same side profile class.
        for (int kind : {0, 1, 2}) {
            f->set_profile_kind(kind);
            std::unique_ptr<base_profile> side(f->create_side_profile());
            EXPECT_EQ(side->class_id(), "qrv_lumoplus_profile");
        }
        // The factories are single shared instances and remember the kind, so it is set back
        // before the door is built and before any other test uses them.
        f->set_profile_kind(0);
        std::unique_ptr<door> d(f->build_door());
        EXPECT_EQ(d->get_line_key(), "LUMOPLUS");
        EXPECT_EQ(d->get_bottom_profile()->class_id(), "qrv_lumoplus_bottom_profile");
        auto* filling = dynamic_cast<segmented_filling*>(d->get_filling());
        ASSERT_NE(filling, nullptr);
        // A new door already has a segmented filling with one segment, so dividing it adds
        // segments and need not replace the filling.
        EXPECT_EQ(filling->get_segment_count(), 1u);
    }
    std::unique_ptr<door> b(rolling.build_door());
    std::unique_ptr<door> h(hanging.build_door());
    EXPECT_EQ(b->class_id(), "qrv_lumoplus_b_door");
    EXPECT_EQ(h->class_id(), "qrv_lumoplus_h_door");
    EXPECT_EQ(b->get_type_key(), "LUMOPLUS_B");
    EXPECT_EQ(h->get_type_key(), "LUMOPLUS_H");
    EXPECT_EQ(b->get_filling_top_offset(), 165) << "the door's own";
}

// ---- Profiles ----

TEST_F(lumoplus_style, the_profiles_have_the_lumo_outline_their_own_corner_offsets_and_numbers)
{
    lumoplus::lumoplus_profile side(&catalogue_translations);
    lumo::lumo_profile lumo_side(&catalogue_translations);
    // The count is asserted first, since the loop below reads 22 vertices from both outlines by
    // index.
    ASSERT_EQ(side.get_extrusion().polygon_size(), 22u);
    for (unsigned i = 0; i < 22; ++i) {
        EXPECT_EQ(side.get_extrusion().get_polygon_vertex(i), lumo_side.get_extrusion().get_polygon_vertex(i)) << i;
    }
    EXPECT_EQ(side.get_profile_width(), 160);
    EXPECT_EQ(side.get_profile_depth(), 340);
    EXPECT_EQ(side.get_filling_depth_position(), 130);
    EXPECT_EQ(side.get_overlap(), 160);
    EXPECT_EQ(side.get_corner_offsets(), (std::array<int, 4>{430, 0, 430, 0}));
    EXPECT_EQ(side.get_profile_info(), &lumoplus::profile_info::instance());
    // These two colours exist for their material groups, which select the glass cases in the rows
    // below.
    const refcount_ptr<zel::object_color> glass4 = colours.add("TEST_GLASS4", {"MATERIAL_4+5MM"});
    const refcount_ptr<zel::object_color> glass6 = colours.add("TEST_GLASS6", {"MATERIAL_6MM"});
    lumoplus::lumoplus_bottom_profile bottom(&catalogue_translations);
    const struct
    {
        refcount_ptr<zel::object_color> colour;
        int side_margin;
        int bottom_clearance;
    } rows[] = {{{}, 35, 15}, {glass4, 40, 0}, {glass6, 50, 10}, {white, 55, 15}};
    for (const auto& r : rows) {
        EXPECT_EQ(side.get_filling_insertion(r.colour), r.side_margin);
        EXPECT_EQ(bottom.get_first_segment_offset(r.colour), r.bottom_clearance);
    }
    EXPECT_EQ(bottom.get_filling_insertion(), 415);
    // Height and depth start at a meaningless 1 so that the profile must replace both with its own
    // 540 and 190, while the length of 4000 passes through untouched.
    vector3<int> size(4000, 1, 1);
    bottom.adapt_size(size);
    EXPECT_EQ(size, vector3<int>(4000, 540, 190));
    zel::translation_repository own;
    own.add_dict_entry(new zel::dict_entry("ODN_LUMOPLUS_PROFILE", "Lumoplus-profiel", "Lumoplus profile",
                                           "Lumoplus-Profil", "Profilé Lumoplus", "Profilo Lumoplus", "Perfil Lumoplus"));
    own.set_language("English");
    EXPECT_EQ(lumoplus::lumoplus_profile(&own).get_display_name(), "Lumoplus profile") << "no end-of-life mark";
}

// A bumper stands 20 into the profile whatever its depth, takes the
// profile's colour, and makes the door lay its parts out again; a new
// profile colour applies the chain's frame height again.
TEST_F(lumoplus_style, a_profiles_bumper_stands_20_in_takes_its_colour_and_the_chain_height_is_applied_again)
{
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({});
    // The system is released at the end of the test. The door is handed to its group below, so the
    // test never deletes the door itself.
    const std::unique_ptr<zel::doors::system> owned(parts.system);
    door* d = lumoplus_b::d_factory::instance().build_door();
    parts.group->take_door(d);
    base_profile* right = d->get_side_profile(true);
    bumper* b = right->create_bumper(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->class_id(), "qrv_bumper") << "a plain bumper";
    right->set_bumper(b);
    EXPECT_EQ(b->get_position(), vector3<int>(0, 0, 20));
    // Earlier steps may have left the flag set, so it is cleared; only then does finding it set
    // show that the corner bumper asked for the new layout.
    d->remove_flag(FLAG_RECALC_SIZE_AND_POSITION);
    right->set_corner_bumper(true);
    EXPECT_TRUE(d->get_flag(FLAG_RECALC_SIZE_AND_POSITION));
    parts.frame->set_height(27000);
    // Set to -1 after the frame's height was changed, so the 27000 found at the end can only have
    // been written by the colouring that follows.
    parts.system->chain_height = -1;
    right->set_color(anolux);
    EXPECT_EQ(b->get_color(), anolux);
    EXPECT_EQ(parts.system->chain_height, 27000);
}

// ---- Designs ----

TEST_F(lumoplus_style, a_design_with_both_styles_comes_back_into_their_door_classes)
{
    lumoplus::door* rolling = door_in_space(lumoplus_b::d_factory::instance());
    lumoplus::door* hanging = door_in_space(lumoplus_h::d_factory::instance());
    // Only the rolling door is divided and given strips, so the loop covers both a door with three
    // segments and six strips and a plain undivided one.
    const std::vector<segment*> segments = divided(*rolling, true);
    add_strip(*segments[0], 9000);
    for (lumoplus::door* d : {rolling, hanging}) {
        const std::string text = design_text::text_of(*d);
        // Starts after the text has been written, so it records the reading alone. Any line logged
        // there fails the test, even if the object comes back.
        zeltest::log_capture log;
        std::unique_ptr<object> read = design_text::read_design_object(text);
        for (const std::string& line : log.lines()) {
            ADD_FAILURE() << line;
        }
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->class_id(), d->class_id());
        if (d == rolling) {
            EXPECT_NE(dynamic_cast<lumoplus_b::door*>(read.get()), nullptr);
            // The text already holds all six strips. If reading them set off the copying that
            // adding does, more than six would be found.
            EXPECT_EQ(collect_decor_profiles(read.get()).size(), 6u) << "read, not replicated again";
        } else {
            EXPECT_NE(dynamic_cast<lumoplus_h::door*>(read.get()), nullptr);
        }
        // Writing the door that was read must give the same text again, which also covers
        // properties that no check above looks at, as far as the design stores them.
        EXPECT_EQ(design_text::text_of(*read), text);
    }
}

} // namespace catalogue_doors_lumoplus_style_test
