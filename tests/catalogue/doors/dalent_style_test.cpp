// The Dalent standard line: the factory and the door it builds, the door's
// margins, material rule and the parts it takes, the material tables of the
// profiles, the places and sizes of the bottom and top profiles, the
// bumper's outlines and place, the dampers at a joint with a chained system
// (switched on and off with the joint), a top profile dropped on a free
// door, on a door without system and on a door of a chain, the covers and
// the closed cover a dust brush brings along, the sections' faces, and a
// design read back.
#include "../rule_leaf_cases.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/styles/dalent/dalent_style.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "rolling_system.h"
#include "sweep_faces.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace catalogue_doors_dalent_style_test {

using namespace zel::doors;
using point = std::pair<double, double>;

// Builds the world the tests below share: class registry, door descriptors, placement strategies,
// factories, test colours and default colours are set up before a test and torn down after it.
// Tests take either a free door from built() or systems laid side by side in the space, which
// join() and separate() chain and unchain. They then change a part and read back places, sizes,
// colours, dampers or covers. The registries, the defaults and the factory's profile kind outlive
// a test, so whatever a test changes there has to be put back.
struct dalent_style : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        // Descriptors are freed before they are built, so that the setup starts from an empty
        // table whatever ran earlier in the same process.
        free_door_descriptors();
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        // The group names decide what a colour is good for. thin and six carry a material group
        // and get the 25 margins in the margin test, while board carries none and gets 10.
        thin = colours.add("TEST_THIN", {"ALLOWED_COLORS_DALENT_STD", "MATERIAL_4+5MM"});
        six = colours.add("TEST_SIX", {"ALLOWED_COLORS_DALENT_STD", "MATERIAL_6MM"});
        board = colours.add("TEST_BOARD", {"ALLOWED_COLORS_DALENT_STD"});
        alu = colours.add("TEST_ALU", {"ALLOWED_PROFILE_COLORS_DALENT_STD", "ALLOWED_PROFILE_COLORS_RUNDVIK",
                                       "ALLOWED_DECOSTRIP_COLORS_RUNDVIK", "STD_BUMPER_COLORS"});
        // black lacks ALLOWED_PROFILE_COLORS_RUNDVIK and STD_BUMPER_COLORS, which alu has. The
        // bumper test relies on that difference to see one colour refused and the other taken.
        black = colours.add("TEST_BLACK", {"ALLOWED_PROFILE_COLORS_DALENT_STD", "ALLOWED_DECOSTRIP_COLORS_RUNDVIK"});
        // With these defaults a fresh door has a board filling and alu profiles, and the tests
        // compare new parts against exactly these two colours.
        zel::add_default_color("DEFAULT_DOORS", board);
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
        zel::add_default_color(zel::qrv_bumper, alu);
    }
    void TearDown() override
    {
        // The defaults are kept outside the fixture under their keys, so they are taken out one by
        // one. A key left behind would hand this test's colour to the next one.
        for (const char* key : {"DEFAULT_DOORS", "DEFAULT_PROFILE_COLOR", zel::qrv_bumper}) {
            zel::remove_default_color(key);
        }
        release_offered_bottom_profile();
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
    }
    // One shared instance, so a profile kind set in one test is still set in the next unless it is
    // put back.
    static dalent_std_b::d_factory& factory() { return dalent_std_b::d_factory::instance(); }
    // A free door of the style, 9000 x 24000.
    static std::unique_ptr<door> built()
    {
        // The caller owns the door, which has neither a group nor a system around it. Only width
        // and height are given, the depth stays what the factory chose.
        std::unique_ptr<door> d(factory().build_door());
        d->set_size(vector3<int>(9000, 24000, d->get_depth()));
        return d;
    }
    // A Dalent system in the space at x.
    zel::doors::system* system_at(int x, int width)
    {
        // The width decides how many doors the system gets: in the tests below 9000 gives one door
        // and 27000 gives three.
        return rolling_system::add_system(space, "qrv_dalentstd_rolling", nullptr, factory(), x, width);
    }
    static door_group* group_of(zel::doors::system* s)
    {
        return s->get_inner_system()->get_frame()->get_door_group();
    }
    static void join(zel::doors::system* a, zel::doors::system* b)
    {
        // A chain is two links, one from either system. The flag true means the right side, so a
        // has to stand left of b. With one link missing only one of the two systems would know of
        // the joint.
        a->set_neighbour(true, b);
        b->set_neighbour(false, a);
    }
    static void separate(zel::doors::system* a, zel::doors::system* b)
    {
        // Both links are cleared, as both were set. A link left standing would keep the damper on
        // that side of the joint.
        a->set_neighbour(true, nullptr);
        b->set_neighbour(false, nullptr);
    }
    // The dampers of the group's doors: "LR", "L-", "-R" or "--" each.
    static std::vector<std::string> dampers(door_group* group)
    {
        std::vector<std::string> found;
        for (unsigned i = 0; i < group->get_door_count(); ++i) {
            door* d = group->get_door(i);
            // The dampers follow the joint in this call, so it has to run before has_damper is
            // read. Without it the answer would date from before the last join or separate.
            d->calc_env_dependencies();
            found.push_back(std::string(d->has_damper(false) ? "L" : "-") + (d->has_damper(true) ? "R" : "-"));
        }
        return found;
    }

    // Declared first and so destroyed last: the colour pointers and the registered colours go
    // before the space and the systems in it, and all of them go after TearDown has run.
    zel::object_space space{nullptr};
    rule_leaf_cases::registered_colours colours;
    refcount_ptr<zel::object_color> thin, six, board, alu, black;
};

// Flattens an outline to width and depth pairs in the order of its points. The height is dropped,
// so two outlines that differ only in y compare as equal.
std::vector<point> points_of(const primitives::extruded_polygon& e)
{
    std::vector<point> p;
    for (const vector3<double>& v : e.get_points()) {
        p.emplace_back(v.x, v.z);
    }
    return p;
}

// ---- The factory and its door ----

TEST_F(dalent_style, the_factory_builds_a_door_with_all_four_profiles_for_every_profile_kind)
{
    EXPECT_EQ(factory().get_name(), "dalent_std_b");
    // The registry has to give the very same instance, since the descriptor of the line names its
    // default factory by this text only.
    EXPECT_EQ(door_factory_registry::instance().find("dalent_std_b"), &factory());
    const doors_info* line = get_doors_info_entry(dalentstd_rolling);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(factory().get_info_name(), line->get_collection_id());
    EXPECT_EQ(line->get_default_factory_name(), "dalent_std_b");
    EXPECT_EQ(factory().get_default_door_colors(), "DEFAULT_DOORS");
    EXPECT_EQ(factory().get_default_backside_colors(), "DEFAULT_DOORS_BACKSIDE");
    EXPECT_EQ(factory().create_backwall_attachment(&catalogue_translations), nullptr);
    // The kind is switched on the shared factory and the rail depth is read back through it, so a
    // value kept from an earlier kind would fail here for one of the five.
    for (int kind = 0; kind <= 4; ++kind) {
        factory().set_profile_kind(kind);
        std::unique_ptr<base_profile> p(factory().create_side_profile());
        EXPECT_NE(dynamic_cast<dalent_std::dalent_std_profile*>(p.get()), nullptr) << kind;
        EXPECT_EQ(factory().get_info_value(2), line->get_rail_depth(2, kind)) << kind;
    }
    // Back to kind 0, because the factory outlives this test and the doors built from here on, in
    // later tests too, use the kind it holds.
    factory().set_profile_kind(0);
    std::unique_ptr<div_profile> divider(factory().create_div_profile());
    EXPECT_NE(dynamic_cast<div_profile_dalent*>(divider.get()), nullptr);
    std::unique_ptr<door> d = built();
    EXPECT_EQ(d->class_id(), "qrv_dalent_std_b_door");
    EXPECT_EQ(d->get_type_key(), "DALENT_B");
    EXPECT_EQ(d->get_line_key(), "DALENT");
    auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->get_segment_count(), 1u);
    EXPECT_EQ(f->get_segment(0)->get_color(), board);
    EXPECT_NE(dynamic_cast<dalent_std::dalent_std_bottom_profile*>(d->get_bottom_profile()), nullptr);
    EXPECT_NE(dynamic_cast<dalent_std::dalent_std_top_profile*>(d->get_top_profile()), nullptr);
    ASSERT_TRUE(d->get_side_profile(false) && d->get_side_profile(true));
    // Side numbers are 1 for left and 2 for right. A profile made outside a door has 0, as the
    // side profile test shows.
    EXPECT_EQ(d->get_side_profile(false)->get_side(), 1);
    EXPECT_EQ(d->get_side_profile(true)->get_side(), 2);
    EXPECT_EQ(d->get_side_profile(false)->class_id(), "qrv_dalent_std_profile");
    // Reading a design makes objects from their class ids, so an id has to be filed and give an
    // object that reports the same id. Otherwise a written part could not be found again.
    for (const char* id : {zel::qrv_dalent_std_b_door, zel::qrv_dalent_std_profile, zel::qrv_dalent_std_bottom_profile,
                           zel::qrv_dalent_std_top_profile, zel::qrv_dalent_std_bumper,
                           zel::qrv_dalent_std_cover_closed, zel::qrv_dalent_std_cover_dust_brush}) {
        std::unique_ptr<zel::object> filed(zel::create_object(id));
        ASSERT_NE(filed, nullptr) << id << " is filed in the class registry";
        EXPECT_EQ(filed->class_id(), id);
    }
}

TEST_F(dalent_style, the_door_gives_its_margins_and_treats_both_thin_materials_alike)
{
    std::unique_ptr<door> d = built();
    EXPECT_EQ(d->get_filling_top_offset(), 140);
    EXPECT_EQ(d->get_filling_top_cut_offset(), 220);
    // One row for a material, with the margin it gets from the door, a side profile, the bottom
    // and the top. Both thin materials share their values. No colour at all is allowed and differs
    // from board only at the side, 95 against 105.
    const struct
    {
        const char* what;
        refcount_ptr<zel::object_color> colour;
        int door_top, side_margin, bottom_start, top_allowance;
    } rows[] = {{"4 + 5 mm", thin, 25, 115, 25, 25},
                {"6 mm", six, 25, 115, 25, 25},
                {"a board", board, 10, 105, 10, 10},
                {"no colour", {}, 10, 95, 10, 10}};
    const base_profile* side = d->get_side_profile(false);
    const base_bottom_profile* bottom = d->get_bottom_profile();
    const base_top_profile* top = d->get_top_profile();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(d->get_material_allowance(r.colour), r.door_top);
        EXPECT_EQ(side->get_filling_insertion(r.colour), r.side_margin);
        EXPECT_EQ(bottom->get_first_segment_offset(r.colour), r.bottom_start);
        EXPECT_EQ(top->get_material_allowance(r.colour), r.top_allowance);
        // The value passed in is meant for the thin materials, whose 25 is taken off before the
        // material's own margin is added. For board 300 becomes 300 - 25 + 10 = 285, for the 6 mm
        // colour it stays 300.
        EXPECT_EQ(bottom->adjust_for_material(300, r.colour), 300 - 25 + r.bottom_start);
        EXPECT_EQ(top->adjust_for_material(300, r.colour), 300 - 25 + r.top_allowance);
    }
    // The side works the same way from its own thin margin of 115: board gives 300 - 115 + 105 =
    // 290 and no colour gives 300 - 115 + 95 = 280.
    EXPECT_EQ(side->adjust_for_material(300, thin), 300);
    EXPECT_EQ(side->adjust_for_material(300, board), 290);
    EXPECT_EQ(side->adjust_for_material(300, {}), 280);
    EXPECT_EQ(bottom->get_filling_insertion(), 430);
    EXPECT_EQ(top->get_top_inset(), 140);
    const refcount_ptr<zel::color_group> group = zel::find_color_group("ALLOWED_COLORS_DALENT_STD");
    segment s(&catalogue_translations);
    // A tall segment, 30000 high, still gets the plain colour group, so the size does not narrow
    // the choice. The back side gives the same group even without a segment.
    s.set_size(vector3<int>(5000, 30000, 80));
    EXPECT_EQ(d->get_allowed_color_group(&s), group) << "no size rule";
    EXPECT_EQ(d->get_allowed_color_group_b(nullptr), group);
}

TEST_F(dalent_style, the_door_takes_the_dalent_divider_and_its_own_profiles)
{
    std::unique_ptr<door> d = built();
    // The lambda keeps ownership and deletes the part on return, so accept_object may only answer.
    // A door that held on to the part here would be left with a dangling pointer.
    const auto takes = [&d](zel::object* part) {
        std::unique_ptr<zel::object> owned(part);
        return d->accept_object(part);
    };
    // Null is refused with a plain false, so a caller need not check before asking.
    EXPECT_FALSE(d->accept_object(nullptr));
    EXPECT_TRUE(takes(new div_profile_dalent(&catalogue_translations)));
    // The other dividers are refused although they are dividers too: the door looks at the exact
    // kind, not at the common base.
    EXPECT_FALSE(takes(new div_profile_std(&catalogue_translations)));
    EXPECT_FALSE(takes(new div_profile_std_14mm(&catalogue_translations)));
    EXPECT_FALSE(takes(new div_profile_tarvel(&catalogue_translations)));
    EXPECT_TRUE(takes(new dalent_std::dalent_std_profile(&catalogue_translations)));
    EXPECT_TRUE(takes(new dalent_std::dalent_std_bottom_profile(&catalogue_translations)));
    EXPECT_TRUE(takes(new dalent_std::dalent_std_top_profile(&catalogue_translations)));
    EXPECT_TRUE(takes(new segmented_filling(&catalogue_translations)));
}

// ---- Profiles ----

TEST_F(dalent_style, the_side_profile_has_its_section_constants_and_covers)
{
    dalent_std::dalent_std_profile p(&catalogue_translations);
    EXPECT_EQ(p.class_id(), "qrv_dalent_std_profile");
    EXPECT_EQ(p.get_display_name(), "ODN_DALENT_PROFILE");
    // Made by hand and not by a door, so it has no side yet.
    EXPECT_EQ(p.get_side(), 0);
    EXPECT_EQ(p.get_color(), alu);
    EXPECT_EQ(p.get_profile_width(), 190);
    EXPECT_EQ(p.get_profile_depth(), 410);
    EXPECT_EQ(p.get_filling_depth_position(), 165);
    EXPECT_EQ(p.get_overlap(), 200);
    EXPECT_EQ(p.get_corner_offsets(), (std::array<int, 4>{420, 0, 420, 0}));
    EXPECT_EQ(p.get_profile_info(), &dalent_std::profile_info::instance());
    ASSERT_EQ(p.get_extrusion().polygon_size(), 24u);
    // The first and the last point pin the direction in which the outline runs. The direction
    // decides which way the faces look, which the test of the side sections checks on a whole
    // door.
    EXPECT_EQ(p.get_extrusion().get_polygon_vertex(0), vector3<double>(0, 0, 310)) << "as built, reversed";
    EXPECT_EQ(p.get_extrusion().get_polygon_vertex(23), vector3<double>(0, 0, 5));
    EXPECT_DOUBLE_EQ(p.get_extrusion().get_smoothing_threshold_angle(), 40.0);
    // board is in no profile colour group, so it must be turned down here, though it is a valid
    // filling colour of the same line.
    refcount_ptr<zel::object_color> asked = board;
    EXPECT_FALSE(p.adapt_color(asked));
    // Every cover kind but the standard dust brush and the older lock cover.
    const struct
    {
        zel::object* part;
        bool taken;
    } covers[] = {{new cover_closed(&catalogue_translations), true},
                  {new cover_short_tube(&catalogue_translations), true},
                  {new cover_dust_brush(&catalogue_translations), true},
                  {new cover_lock_new(&catalogue_translations), true},
                  {new dalent_std_cover_closed(&catalogue_translations), true},
                  {new dalent_std_cover_dust_brush(&catalogue_translations), true},
                  {new cover_lock(&catalogue_translations), false},
                  {new std_dust_brush(&catalogue_translations), false},
                  {new segment(&catalogue_translations), false}};
    for (const auto& c : covers) {
        std::unique_ptr<zel::object> owned(c.part);
        EXPECT_EQ(p.accept_object(c.part), c.taken) << c.part->class_id();
    }
}

TEST_F(dalent_style, the_bottom_and_top_profiles_take_their_places_and_sizes)
{
    dalent_std::dalent_std_bottom_profile bottom(&catalogue_translations);
    dalent_std::dalent_std_top_profile top(&catalogue_translations);
    EXPECT_EQ(bottom.get_display_name(), "ODN_BOTTOM_PROFILE");
    EXPECT_EQ(top.get_display_name(), "ODN_DOORS_STANDAARD_TOP_PROFILE");
    // Only the width of a requested size counts. The 1s for height and depth are replaced by the
    // profile's fixed values, so (8000, 1, 1) ends as 8000 x 560 x 150 here and 8000 x 220 x 140
    // for the top.
    bottom.set_size(vector3<int>(8000, 1, 1));
    EXPECT_EQ(bottom.get_size(), vector3<int>(8000, 560, 150));
    EXPECT_EQ(bottom.get_box().get_size(), vector3<double>(8000, 560, 150));
    top.set_size(vector3<int>(8000, 1, 1));
    EXPECT_EQ(top.get_size(), vector3<int>(8000, 220, 140));
    // Moving a profile by hand: the bottom one is pulled to height 0 and depth 130 and keeps its
    // x, while the top one keeps x and y.
    vector3<int> at(10, 20, 30);
    EXPECT_TRUE(bottom.adapt_position(at, 0));
    EXPECT_EQ(at, vector3<int>(10, 0, 130));
    at = vector3<int>(10, 20, 30);
    EXPECT_TRUE(top.adapt_position(at, 0));
    EXPECT_EQ(at, vector3<int>(10, 20, 45)) << "only the depth";
    std::unique_ptr<door> d = built();
    // Placing on a door is stricter than moving: x and y both go to 0, so the profile starts at
    // the door's own corner. For the top profile the depth differs too, 135 here against 45 above.
    at = vector3<int>(10, 20, 30);
    EXPECT_TRUE(bottom.adapt_placing_position(&bottom, at, d.get()));
    EXPECT_EQ(at, vector3<int>(0, 0, 130));
    at = vector3<int>(10, 20, 30);
    EXPECT_TRUE(top.adapt_placing_position(&top, at, d.get()));
    EXPECT_EQ(at, vector3<int>(0, 0, 135));
    // Without a door to measure against, the call still reports success and leaves the point
    // alone, so a caller cannot read the result as proof of a changed place.
    at = vector3<int>(10, 20, 30);
    EXPECT_TRUE(top.adapt_placing_position(&top, at, nullptr));
    EXPECT_EQ(at, vector3<int>(10, 20, 30)) << "without a reference, kept";
    // The width comes from the door, 9000 as built() sets it, and replaces the 1 passed in.
    vector3<int> size(1, 2, 3);
    EXPECT_TRUE(top.adapt_placing_size(&top, size, d.get()));
    EXPECT_EQ(size.x, 9000);
    // The top profile shows its box in the front view and in the 3D views.
    std::vector<unsigned> categories;
    // Marks the primitives as outdated, so that the list read next is made afresh.
    top.set_need_prim_update();
    for (const auto& p : top.get_published_primitives()) {
        categories.push_back(p.category);
    }
    EXPECT_EQ(categories, (std::vector<unsigned>{34, 10}));
    // The error shows as a red pen on the box, and resetting has to bring black back. Otherwise a
    // corrected profile would still look wrong.
    bottom.set_error_state(1);
    EXPECT_EQ(bottom.get_box().get_pen().get_color(), graphics::color(255, 0, 0));
    bottom.reset_error_state();
    EXPECT_EQ(bottom.get_box().get_pen().get_color(), graphics::color(0, 0, 0));
    refcount_ptr<zel::object_color> asked = board;
    EXPECT_FALSE(top.adapt_color(asked));
    EXPECT_FALSE(bottom.adapt_color(asked));
}

// ---- The bumper ----

TEST_F(dalent_style, the_bumpers_outlines_are_mirrored_in_depth_and_sit_by_the_profiles_side)
{
    // The second argument is the type. Both types have the same size and differ only in which way
    // the outline looks in depth.
    dalent_std::dalent_std_bumper one(&catalogue_translations, 1);
    dalent_std::dalent_std_bumper other(&catalogue_translations, 0);
    EXPECT_EQ(one.get_size().x, 250);
    EXPECT_EQ(one.get_size().z, 247);
    EXPECT_EQ(one.class_id(), "qrv_dalent_std_bumper");
    // The points reach 250 in x and 247 in z, the same figures as the size above. Changing one
    // without the other would break this agreement.
    EXPECT_EQ(points_of(one.get_outline()),
              (std::vector<point>{{0, 0}, {140, 0}, {190, 10}, {225, 35}, {250, 60}, {63, 247}, {0, 247}}));
    std::vector<point> mirrored = points_of(other.get_outline());
    for (point& p : mirrored) {
        // Mirroring turns z into 247 - z, so the tip at (250, 60) of one type lies at (250, 187)
        // in the other.
        p.second = 247 - p.second;
    }
    std::vector<point> sorted_one = points_of(one.get_outline());
    // Both lists are sorted because the mirrored outline may start elsewhere or run the other way
    // round. Only the set of points matters here, the direction is checked by the volume below.
    std::sort(sorted_one.begin(), sorted_one.end());
    std::sort(mirrored.begin(), mirrored.end());
    EXPECT_EQ(mirrored, sorted_one) << "the other type mirrored in z";
    refcount_ptr<zel::object_color> asked = black;
    EXPECT_FALSE(one.adapt_color(asked)) << "the Rundvik profile colours, not the Dalent ones";
    asked = alu;
    EXPECT_TRUE(one.adapt_color(asked));
    for (const dalent_std::dalent_std_bumper* b : {&one, &other}) {
        // A copy gets the height, as an outline without height encloses no volume and its sign
        // would say nothing. The two bumpers themselves stay as they were.
        dalent_std::dalent_std_bumper copy(*b);
        copy.set_height(20000);
        EXPECT_GT(sweep_faces::signed_volume(copy.get_outline()), 0.0) << "type " << b->get_side();
    }

    std::unique_ptr<door> d = built();
    base_profile* left = d->get_side_profile(false);
    base_profile* right = d->get_side_profile(true);
    EXPECT_EQ(left->get_bottom_profile_inset(), 190) << "its width";
    // The left profile takes type 0 and the right one type 1, so the door ends up with a mirrored
    // pair.
    left->set_bumper(left->create_bumper(0));
    right->set_bumper(right->create_bumper(1));
    ASSERT_TRUE(left->get_bumper() && right->get_bumper());
    EXPECT_NE(dynamic_cast<dalent_std::dalent_std_bumper*>(left->get_bumper()), nullptr);
    EXPECT_EQ(right->get_bumper()->get_position(), vector3<int>(0, 0, 30));
    EXPECT_EQ(right->get_bumper()->get_rotation(), 0.0);
    // The left bumper is turned by 180 degrees, so its origin lies elsewhere in depth than that of
    // the unturned right one, 527 against 30. Place and rotation belong together and have to
    // change together.
    EXPECT_EQ(left->get_bumper()->get_position(), vector3<int>(0, 0, 527));
    EXPECT_EQ(left->get_bumper()->get_rotation(), 180.0);
    EXPECT_EQ(left->get_bumper()->get_height(), left->get_height());
}

// ---- Dampers at a joint ----

// A door at the end of its group next to a chained system has its damper on
// that side; when the joint goes, the damper the joint switched on goes off
// again, while one switched on by hand stays.
TEST_F(dalent_style, a_door_next_to_a_chained_system_has_its_damper_on_that_side_while_the_joint_lasts)
{
    // The three systems stand edge to edge: 0 to 9000, 9000 to 36000, 36000 to 45000.
    zel::doors::system* first = system_at(0, 9000);
    zel::doors::system* middle = system_at(9000, 27000);
    zel::doors::system* last = system_at(36000, 9000);
    ASSERT_EQ(group_of(first)->get_door_count(), 1u);
    ASSERT_EQ(group_of(middle)->get_door_count(), 3u);
    // Touching in the space is not enough. Until the systems are made neighbours no damper is
    // switched on.
    EXPECT_EQ(dampers(group_of(middle)), (std::vector<std::string>{"--", "--", "--"}));

    join(first, middle);
    EXPECT_EQ(dampers(group_of(middle)), (std::vector<std::string>{"L-", "--", "--"}))
        << "chained on the left only: the first door's left damper, the last door's untouched";
    EXPECT_EQ(dampers(group_of(first)), (std::vector<std::string>{"-R"}));
    join(middle, last);
    EXPECT_EQ(dampers(group_of(middle)), (std::vector<std::string>{"L-", "--", "-R"}));
    // A system of one door chained on both sides: that one door takes both.
    zel::doors::system* lone = system_at(45000, 9000);
    join(last, lone);
    // last was joined to middle on its left before, and lone now adds the right side.
    EXPECT_EQ(dampers(group_of(last)), (std::vector<std::string>{"LR"}));

    // A damper switched on by hand is the user's.
    group_of(middle)->get_door(1)->set_damper(false, true);
    separate(first, middle);
    EXPECT_EQ(dampers(group_of(middle)), (std::vector<std::string>{"--", "L-", "-R"}))
        << "the joint's damper goes with the joint";
    EXPECT_EQ(dampers(group_of(first)), (std::vector<std::string>{"--"}));
    separate(middle, last);
    EXPECT_EQ(dampers(group_of(middle)), (std::vector<std::string>{"--", "L-", "--"}));
    // last is still chained to lone, so only the damper of the joint that was cut goes off.
    EXPECT_EQ(dampers(group_of(last)), (std::vector<std::string>{"-R"}));
    // A door outside a group: nothing.
    std::unique_ptr<door> free_door = built();
    free_door->calc_env_dependencies();
    EXPECT_FALSE(free_door->has_damper(false) || free_door->has_damper(true));
}

// ---- A dropped top profile ----

TEST_F(dalent_style, a_dropped_top_profile_goes_on_the_free_door_on_the_door_without_system_and_on_the_chain)
{
    const auto offered_in = [](const refcount_ptr<zel::object_color>& colour) {
        // Made with new and handed over bare: add_object takes it over, so nothing here deletes
        // it.
        auto* top = new dalent_std::dalent_std_top_profile(&catalogue_translations);
        top->set_color(colour);
        return top;
    };
    // A door standing alone takes it.
    std::unique_ptr<door> free_door = built();
    dalent_std::dalent_std_top_profile* offered = offered_in(black);
    EXPECT_TRUE(free_door->add_object(offered));
    EXPECT_EQ(free_door->get_top_profile(), offered);
    // It was offered in black and ends in alu. A dropped profile changes the part but not the look
    // of the door.
    EXPECT_EQ(offered->get_color(), alu) << "the colour of the top profile it replaces";

    // A door with a parent but no system takes it too: nothing is lost.
    door_group loose_group(&catalogue_translations);
    door* in_group = factory().build_door();
    loose_group.add_child_object(in_group);
    offered = offered_in(black);
    EXPECT_TRUE(in_group->add_object(offered));
    ASSERT_NE(in_group->get_top_profile(), nullptr);
    EXPECT_EQ(in_group->get_top_profile(), offered);

    // A door of a chain: every door of both systems gets its own copy.
    zel::doors::system* a = system_at(0, 18000);
    zel::doors::system* b = system_at(18000, 18000);
    join(a, b);
    for (door_group* group : {group_of(a), group_of(b)}) {
        // The first doors turn black while alu is offered below, so the colour found afterwards
        // tells whether it was taken from the replaced profile or from the offered one.
        group->get_door(0)->get_top_profile()->set_color(black);
    }
    // The drop goes on the right-hand system b, so reaching a proves that the chain is followed to
    // the left as well.
    door* target = group_of(b)->get_door(0);
    EXPECT_TRUE(target->add_object(offered_in(alu)));
    std::vector<const base_top_profile*> seen;
    for (door_group* group : {group_of(a), group_of(b)}) {
        for (unsigned i = 0; i < group->get_door_count(); ++i) {
            const base_top_profile* p = group->get_door(i)->get_top_profile();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->get_parent(), group->get_door(i));
            // A profile shared by two doors would have two owners, so a pointer that turns up
            // twice is a failure even when the doors look right.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), p), 0) << "each door its own copy";
            seen.push_back(p);
        }
        EXPECT_EQ(group->get_door(0)->get_top_profile()->get_color(), black) << "coloured like the one replaced";
    }
    EXPECT_EQ(seen.size(), group_of(a)->get_door_count() + group_of(b)->get_door_count());
}

// ---- Covers ----

TEST_F(dalent_style, a_dust_brush_brings_a_closed_cover_to_the_facing_profile_and_takes_it_along)
{
    zel::doors::system* s = system_at(0, 27000);
    door_group* group = group_of(s);
    ASSERT_EQ(group->get_door_count(), 3u);
    base_profile* right_of_first = group->get_door(0)->get_side_profile(true);
    base_profile* left_of_second = group->get_door(1)->get_side_profile(false);
    // The search works both ways across the gap between two doors. The outer profiles of the group
    // have no counterpart and give null, which callers have to expect.
    EXPECT_EQ(find_neighbour_facing_profile(nullptr, right_of_first), left_of_second);
    EXPECT_EQ(find_neighbour_facing_profile(nullptr, left_of_second), right_of_first);
    EXPECT_EQ(find_neighbour_facing_profile(nullptr, group->get_door(2)->get_side_profile(true)), nullptr);
    EXPECT_EQ(find_neighbour_facing_profile(nullptr, group->get_door(0)->get_side_profile(false)), nullptr);

    // Placed on the back face of the first door's right profile.
    auto* brush = new dalent_std_cover_dust_brush(&catalogue_translations);
    // Depth 0 is the back face. The user's own cover further down uses the full depth of the
    // profile to land on the front instead.
    vector3<int> at(0, 0, 0), size;
    // Place and size are worked out against the profile first, then the brush becomes its child,
    // and only then is it placed with both values.
    brush->adapt_placing_position(brush, at, right_of_first);
    brush->adapt_placing_size(brush, size, right_of_first);
    right_of_first->add_child_object(brush);
    brush->place(at, size);
    EXPECT_EQ(brush->get_position_code(), 4);
    std::vector<dalent_std_cover_closed*> closed = collect_dalent_std_covers_closed(left_of_second);
    ASSERT_EQ(closed.size(), 1u) << "the closed cover on the facing profile";
    EXPECT_EQ(closed[0]->get_position_code(), 1) << "on its front face";
    // The flag marks a cover that came with the brush. Such a cover goes when the brush goes,
    // while one the user placed has to stay.
    EXPECT_TRUE(closed[0]->get_flag(zel::FLAG_PLACED_AUTOMATICALLY));
    EXPECT_EQ(closed[0]->get_color(), alu) << "in the colour of the profile it closes";
    EXPECT_EQ(closed[0]->get_height(), left_of_second->get_height());
    EXPECT_EQ(find_dalent_std_cover_closed_for_code(brush, left_of_second, 4), closed[0]);
    // The lookup goes by code: 4 and 3 both lead to the cover at code 1, whereas 5 fits nothing. A
    // missing profile gives null and not a failure.
    EXPECT_EQ(find_dalent_std_cover_closed_for_code(brush, left_of_second, 3), closed[0]) << "codes 1 and 2";
    EXPECT_EQ(find_dalent_std_cover_closed_for_code(brush, left_of_second, 5), nullptr);
    EXPECT_EQ(find_dalent_std_cover_closed_for_code(brush, nullptr, 1), nullptr);

    // Deleting the brush deletes the cover placed with it.
    right_of_first->delete_child(brush);
    // delete_child alone leaves the removal pending, so the marked objects are cleared before the
    // covers are counted. The brush pointer is not used again until it gets a new object.
    space.delete_marked_objects();
    EXPECT_TRUE(collect_dalent_std_covers_closed(left_of_second).empty());

    // A closed cover the user placed stays.
    auto* own = new dalent_std_cover_closed(&catalogue_translations);
    at = vector3<int>(0, 0, left_of_second->get_depth());
    own->adapt_placing_position(own, at, left_of_second);
    own->adapt_placing_size(own, size, left_of_second);
    left_of_second->add_child_object(own);
    own->place(at, size);
    brush = new dalent_std_cover_dust_brush(&catalogue_translations);
    // The point still holds the place of the user's cover, so it is reset before the brush is
    // placed.
    at = vector3<int>();
    brush->adapt_placing_position(brush, at, right_of_first);
    brush->adapt_placing_size(brush, size, right_of_first);
    right_of_first->add_child_object(brush);
    brush->place(at, size);
    EXPECT_EQ(collect_dalent_std_covers_closed(left_of_second).size(), 1u) << "none added beside the user's";
    right_of_first->delete_child(brush);
    space.delete_marked_objects();
    // The cover was there before the brush, so deleting the brush must leave it alone. The count
    // of 1 right before shows that no second one was hiding it.
    EXPECT_EQ(collect_dalent_std_covers_closed(left_of_second).size(), 1u);

    // On the last door's right profile there is no facing profile.
    base_profile* last_right = group->get_door(2)->get_side_profile(true);
    brush = new dalent_std_cover_dust_brush(&catalogue_translations);
    last_right->add_child_object(brush);
    // Placing has to cope with a null counterpart, and so has deleting, which would otherwise look
    // for a cover to take along.
    brush->place(vector3<int>(), last_right->get_size());
    EXPECT_TRUE(last_right->delete_child(brush));
}

// ---- Faces and a design ----

TEST_F(dalent_style, the_side_sections_face_outwards)
{
    std::unique_ptr<door> d = built();
    for (bool right : {false, true}) {
        base_profile* side = d->get_side_profile(right);
        // The section is brought up to date first, as the extrusion is read directly. A positive
        // volume means the faces look outwards, and both sides are tried because one is the mirror
        // image of the other.
        side->recalc_primitives();
        EXPECT_GT(sweep_faces::signed_volume(side->get_extrusion()), 0.0) << (right ? "right" : "left");
    }
}

TEST_F(dalent_style, a_door_with_its_bumper_and_covers_comes_back_from_its_design)
{
    std::unique_ptr<door> d = built();
    base_profile* right = d->get_side_profile(true);
    right->set_bumper(right->create_bumper(1));
    auto* closed = new dalent_std_cover_closed(&catalogue_translations);
    right->add_child_object(closed);
    // The cover is placed over the whole profile, from its origin and at its full size.
    closed->place(vector3<int>(), right->get_size());
    const std::string text = design_text::text_of(*d);
    std::unique_ptr<zel::object> read = design_text::read_design_object(text);
    // The cast goes to the style's own door class, so a design that came back as a plain door
    // would be caught here.
    auto* back = dynamic_cast<dalent_std_b::door*>(read.get());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->get_top_profile(), nullptr);
    EXPECT_NE(dynamic_cast<dalent_std::dalent_std_bumper*>(back->get_side_profile(true)->get_bumper()), nullptr);
    EXPECT_EQ(collect_dalent_std_covers_closed(back->get_side_profile(true)).size(), 1u);
    // The strictest check: a value that is written but not read back would be missing or changed
    // in the second text, even if none of the lines above looks at it.
    EXPECT_EQ(design_text::text_of(*back), text) << "written again, the same text";
}

} // namespace catalogue_doors_dalent_style_test
