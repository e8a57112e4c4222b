// The Arlen line: the factory and the door it builds, the door's margins and
// colour groups, the parts it takes, the rounded panel's mesh and its
// position text, the mid filling (made once, laid out inside the frame, its
// panels' colours and marker), the side profile's filling margin by the
// neighbouring tracks, the frame's path and drag handler, the faces of the
// sections, and a design with a mid panel shown read back.
#include "../rule_leaf_cases.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/styles/arlen/arlen_style.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/assembly/door_drag_handler.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/line_profile_support.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "design_text.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"
#include "modelbase/space/object_space.h"
#include "rolling_system.h"
#include "support/log_capture.h"
#include "sweep_faces.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_arlen_style_test {

using namespace zel::doors;

// Every test starts from freshly registered classes, descriptors, strategies and factories plus
// four test colours. Objects local to a test body are gone before TearDown runs, but the space and
// the doors in it are members and are destroyed after it.
struct arlen_style : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        // Freed before being built, so the descriptors don't depend on what an earlier test in the
        // same process left behind.
        free_door_descriptors();
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        // The colours differ by the groups they are filed in, and the tests lean on that: white is
        // allowed both for panels and for mid panels, oak for panels but not for mid panels, alu
        // for profiles alone. Adding oak to the mid group would break the refusal checked further
        // down.
        white = colours.add("TEST_WHITE", {"ALLOWED_COLORS_ARLEN", "ALLOWED_COLORS_ARLEN_MIDSEG",
                                           "ALLOWED_COLORS_TARVEL_MIDSEG", "MATERIAL_6MM"});
        oak = colours.add("TEST_OAK", {"ALLOWED_COLORS_ARLEN"});
        thin = colours.add("TEST_THIN", {"ALLOWED_COLORS_ARLEN", "MATERIAL_4+5MM"});
        alu = colours.add("TEST_ALU", {"ALLOWED_PROFILE_COLORS_ARLEN_DOORS", "STD_BUMPER_COLORS"});
        // The defaults decide what a new door wears: its first panel is expected to be white and a
        // new side profile alu, without any test setting them.
        zel::add_default_color("DEFAULT_DOORS", white);
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
        // The factory is a single shared instance, so a profile kind set by one test would still
        // hold in the next. It is put back to 0 both here and in TearDown.
        arlen_b::d_factory::instance().set_profile_kind(0);
    }
    void TearDown() override
    {
        arlen_b::d_factory::instance().set_profile_kind(0);
        for (const char* key : {"DEFAULT_DOORS", "DEFAULT_PROFILE_COLOR"}) {
            zel::remove_default_color(key);
        }
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
    }
    // A free door of the style, 10000 x 22000.
    static std::unique_ptr<arlen::door> built(int width = 10000, int height = 22000)
    {
        std::unique_ptr<door> d(arlen_b::d_factory::instance().build_door());
        // The depth is the door's own; width and height alone are chosen by the caller. Sizes are
        // in tenths of a millimetre, so 10000 x 22000 is a door of 1 m by 2.2 m.
        d->set_size(vector3<int>(width, height, d->get_depth()));
        return std::unique_ptr<arlen::door>(dynamic_cast<arlen::door*>(d.release()));
    }
    // A system of three Arlen doors in the space.
    door_group* three_doors()
    {
        zel::doors::system* s =
            rolling_system::add_system(space, "qrv_arlen_rolling", nullptr, arlen_b::d_factory::instance(), 0, 35000);
        // The doors belong to the system in the fixture's space, so the group is handed out as a
        // plain pointer that the tests must not delete.
        door_group* group = s->get_inner_system()->get_frame()->get_door_group();
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and can't be
        // used in a function that returns one.
        EXPECT_EQ(group->get_door_count(), 3u);
        return group;
    }

    // Declared first and so destroyed last, after the colour handles and the colour registrations
    // below it.
    zel::object_space space{nullptr};
    rule_leaf_cases::registered_colours colours;
    refcount_ptr<zel::object_color> white, oak, thin, alu;
};

// Copies the path into a vector, so that one comparison covers the number of vertices, their order
// and their coordinates.
std::vector<vector3<double>> path_of(const primitives::path_extrusion& e)
{
    std::vector<vector3<double>> p;
    for (unsigned i = 0; i < e.path_size(); ++i) {
        p.push_back(e.get_path_vertex(i));
    }
    return p;
}

// ---- The factory and its door ----

TEST_F(arlen_style, the_factory_builds_the_same_door_for_every_profile_kind)
{
    arlen_b::d_factory& factory = arlen_b::d_factory::instance();
    EXPECT_EQ(factory.get_name(), "arlen_b");
    // Compares addresses: the registry must hand out this very instance, since the profile kind is
    // state kept in it.
    EXPECT_EQ(door_factory_registry::instance().find("arlen_b"), &factory);
    const doors_info* line = get_doors_info_entry(arlen_rolling);
    ASSERT_NE(line, nullptr);
    // The link is checked in both directions: the factory names the line's collection, and the
    // line names this factory as its default.
    EXPECT_EQ(factory.get_info_name(), line->get_collection_id());
    EXPECT_EQ(line->get_default_factory_name(), "arlen_b");
    EXPECT_EQ(factory.get_default_door_colors(), "DEFAULT_DOORS");
    EXPECT_EQ(factory.get_default_backside_colors(), "");
    EXPECT_EQ(factory.create_div_profile(), nullptr);
    EXPECT_EQ(factory.create_top_profile(), nullptr);
    EXPECT_EQ(factory.create_backwall_attachment(&catalogue_translations), nullptr);
    // The kind must make no difference to the numbers or to the types created. The loop leaves the
    // factory at kind 4, so the door built after it is also a door of a kind other than the
    // default.
    for (int kind = 0; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        factory.set_profile_kind(kind);
        EXPECT_EQ(factory.get_info_value(1), 434);
        EXPECT_EQ(factory.get_info_value(2), 851);
        EXPECT_EQ(factory.get_info_value(3), 1290);
        // What the create functions return belongs to the caller, hence the owning pointers in
        // each round.
        std::unique_ptr<base_profile> profile(factory.create_side_profile());
        EXPECT_NE(dynamic_cast<arlen::arlen_profile*>(profile.get()), nullptr);
        std::unique_ptr<filling> made(factory.create_filling());
        auto* f = dynamic_cast<segmented_filling*>(made.get());
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->get_segment_count(), 1u);
        EXPECT_NE(dynamic_cast<arlen::arlen_segment*>(f->get_segment(0)), nullptr);
    }
    std::unique_ptr<arlen::door> d = built();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->class_id(), "qrv_arlen_b_door");
    EXPECT_EQ(d->get_type_key(), "ARLEN_B");
    EXPECT_EQ(d->get_line_key(), "ARLEN");
    ASSERT_TRUE(d->get_side_profile(false) && d->get_side_profile(true));
    // Side 1 is the left profile and side 2 the right; a profile that was never placed in a door
    // has side 0.
    EXPECT_EQ(d->get_side_profile(false)->get_side(), 1);
    EXPECT_EQ(d->get_side_profile(true)->get_side(), 2);
    EXPECT_NE(dynamic_cast<arlen::arlen_bottom_profile*>(d->get_bottom_profile()), nullptr);
    EXPECT_EQ(d->get_top_profile(), nullptr);
    auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->get_segment(0)->get_color(), white);
    // Searched for among the descendants instead of asked for with get_arlen_mid_filling, which
    // would make a missing one and so hide that the layout had not.
    const std::vector<arlen::mid_filling*> mids = zel::find_descendants<arlen::mid_filling>(d.get());
    ASSERT_EQ(mids.size(), 1u) << "laid out with its mid filling";
    ASSERT_EQ(mids[0]->get_segment_count(), 1u);
    EXPECT_FALSE(mids[0]->get_segment(0)->is_listed());
    EXPECT_FALSE(any_segment_listed(mids[0]));
    // Created by class id alone, the way a caller without the factory would do it; the result must
    // be the concrete arlen_b door, not just an arlen one.
    std::unique_ptr<zel::object> filed(zel::create_object(zel::qrv_arlen_b_door));
    EXPECT_NE(dynamic_cast<arlen_b::door*>(filed.get()), nullptr) << "filed in the class registry";
}

TEST_F(arlen_style, the_door_keeps_its_filling_40_mm_below_its_top_and_colours_by_the_part)
{
    std::unique_ptr<arlen::door> d = built();
    EXPECT_EQ(d->get_filling_top_offset(), 400);
    // The last entry is a null colour, which must give 0 like the others. White and thin are filed
    // under different materials, so the thickness of the glass plays no part either.
    for (const refcount_ptr<zel::object_color>& c : {white, thin, oak, refcount_ptr<zel::object_color>()}) {
        EXPECT_EQ(d->get_material_allowance(c), 0);
    }
    const refcount_ptr<zel::color_group> panels = zel::find_color_group("ALLOWED_COLORS_ARLEN");
    const refcount_ptr<zel::color_group> mids = zel::find_color_group("ALLOWED_COLORS_ARLEN_MIDSEG");
    arlen::mid_segment mid(&catalogue_translations);
    arlen::arlen_segment panel(&catalogue_translations);
    segment plain(&catalogue_translations);
    // The group follows from the type of the segment: a mid segment gets the mid colours, while a
    // plain segment and null fall back to the panel colours. The second query, ending in _b,
    // answers with the panel colours even for a mid segment.
    EXPECT_EQ(d->get_allowed_color_group(&mid), mids);
    EXPECT_EQ(d->get_allowed_color_group(&panel), panels);
    EXPECT_EQ(d->get_allowed_color_group(&plain), panels);
    EXPECT_EQ(d->get_allowed_color_group(nullptr), panels);
    EXPECT_EQ(d->get_allowed_color_group_b(&mid), panels);
    EXPECT_EQ(d->get_mid_segment_colors(), mids);
}

TEST_F(arlen_style, the_door_takes_its_own_parts_and_no_divider)
{
    std::unique_ptr<arlen::door> d = built();
    // Asks the door about a part and then frees the part. accept_object is just a question here:
    // the door doesn't become the owner, so the part has to be deleted on return.
    const auto takes = [&d](zel::object* part) {
        std::unique_ptr<zel::object> owned(part);
        return d->accept_object(part);
    };
    EXPECT_FALSE(d->accept_object(nullptr));
    for (zel::object* divider : std::initializer_list<zel::object*>{
             new div_profile_std(&catalogue_translations), new div_profile_std_14mm(&catalogue_translations),
             new div_profile_tarvel(&catalogue_translations), new div_profile_dalent(&catalogue_translations)}) {
        // The id is copied first because takes() deletes the divider, and the failure message is
        // put together after that.
        const std::string id = divider->class_id();
        EXPECT_FALSE(takes(divider)) << id;
    }
    EXPECT_TRUE(takes(new arlen::arlen_profile(&catalogue_translations)));
    EXPECT_TRUE(takes(new arlen::arlen_bottom_profile(&catalogue_translations)));
    EXPECT_TRUE(takes(new segmented_filling(&catalogue_translations)));
    EXPECT_TRUE(takes(new arlen::mid_filling(&catalogue_translations)));

    // A second mid filling becomes a second child; the first is the one used.
    arlen::mid_filling* first = get_arlen_mid_filling(d.get());
    filling* own = d->get_filling();
    // Once add_object has succeeded the door is the parent and owner, so the test doesn't delete
    // this one.
    auto* second = new arlen::mid_filling(&catalogue_translations);
    EXPECT_TRUE(d->add_object(second));
    EXPECT_EQ(second->get_parent(), d.get());
    EXPECT_EQ(d->get_filling(), own);
    EXPECT_EQ(zel::find_descendants<arlen::mid_filling>(d.get()).size(), 2u);
    EXPECT_EQ(get_arlen_mid_filling(d.get()), first);
    // The mid filling takes no divider.
    div_profile_std divider(&catalogue_translations);
    EXPECT_FALSE(first->accept_object(&divider));
    EXPECT_FALSE(first->accept_object(nullptr));
    EXPECT_FALSE(first->is_plain_filling());
}

// ---- The rounded panel ----

TEST_F(arlen_style, a_panel_is_a_rounded_slab_of_48_vertices_from_600_by_600)
{
    // One mesh serves all the calls in this test, so each call also shows what the builder does
    // with the contents left by the one before.
    primitives::custom mesh;
    arlen::build_rounded_panel_mesh(1000, 2000, 80, mesh);
    // A reference into the mesh, not a copy: it shows the 1000 x 2000 panel just until the mesh is
    // built again, so the vertex checks have to come before that.
    const std::vector<vector3<double>>& v = mesh.get_own_mesh().m_vertices;
    // 48 is three rings of 16 vertices, starting at 0, 16 and 32, and each ring has four corners
    // of 4 vertices.
    ASSERT_EQ(v.size(), 48u);
    const auto near = [](const vector3<double>& a, const vector3<double>& b) {
        return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9 && std::abs(a.z - b.z) < 1e-9;
    };
    // The corners have a radius of 300. The first arc starts on the left edge at y = 300, and the
    // second begins at x = 1000 - 300 = 700 on the edge y = 0.
    EXPECT_TRUE(near(v[0], vector3<double>(0, 300, 0))) << v[0].x << "," << v[0].y;
    EXPECT_TRUE(near(v[4], vector3<double>(700, 0, 0))) << v[4].x << "," << v[4].y;
    EXPECT_TRUE(near(v[16], vector3<double>(0, 300, 60))) << "ring B 20 behind the front";
    // The third ring lies 20 further in at the full depth of 80. Its y is still 300 because the
    // arc keeps its centre at (300, 300) and shrinks its radius to 280, which gives x = 300 - 280
    // = 20.
    EXPECT_TRUE(near(v[32], vector3<double>(20, 300, 80))) << v[32].x << "," << v[32].y;
    // The quarter of the second corner ends where the third begins its straight edge.
    EXPECT_TRUE(near(v[7], vector3<double>(1000, 300, 0))) << v[7].x << "," << v[7].y;
    // Two bands between three rings, each of 16 quads split into 2 triangles, make 64. The front
    // and back faces come on top, so the count must be greater, not equal.
    EXPECT_GT(mesh.get_own_mesh().m_faces.size(), 64u) << "two faces and the two bands of 32 triangles";
    EXPECT_DOUBLE_EQ(mesh.get_smoothing_threshold_angle(), 30.0);
    EXPECT_GT(sweep_faces::signed_volume(mesh), 0.0) << "the faces point outwards";

    // 600 is the smallest side that works, twice the radius of 300. One unit less on either side
    // must give an empty mesh.
    arlen::build_rounded_panel_mesh(600, 600, 80, mesh);
    EXPECT_EQ(mesh.get_own_mesh().m_vertices.size(), 48u) << "corner arcs meeting with straight edges of no length";
    EXPECT_FALSE(mesh.get_own_mesh().m_faces.empty());
    // The mesh still holds the 600 x 600 panel here, so finding it empty shows that the builder
    // clears old contents even when it makes nothing.
    arlen::build_rounded_panel_mesh(599, 2000, 80, mesh);
    EXPECT_TRUE(mesh.get_own_mesh().m_vertices.empty());
    EXPECT_TRUE(mesh.get_own_mesh().m_faces.empty());
    arlen::build_rounded_panel_mesh(2000, 599, 80, mesh);
    EXPECT_TRUE(mesh.get_own_mesh().m_vertices.empty());
}

TEST_F(arlen_style, a_panel_draws_only_its_slab_in_the_colour_of_its_front)
{
    std::unique_ptr<arlen::door> d = built();
    auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
    auto* panel = dynamic_cast<arlen::arlen_segment*>(f->get_segment(0));
    ASSERT_NE(panel, nullptr);
    panel->set_color(oak);
    panel->recalc_primitives();
    EXPECT_EQ(panel->get_slab().get_own_mesh().m_vertices.size(), 48u);
    // The front glass is not among the primitives shown, yet it still matters: the slab has to
    // carry the same brush, so a change of the panel's colour reaches the slab.
    EXPECT_EQ(panel->get_slab().get_brush(), panel->get_front_glass().get_brush());
    const std::vector<primitives::basic_object*> shown = panel->get_primitives(0xFFFF | 0x10000);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], &panel->get_slab());
}

// The position text tells on which sides the neighbouring door of the
// subgroup runs on a higher track (the texts' keys: no translations are
// loaded here).
TEST_F(arlen_style, the_position_text_names_the_wider_sides)
{
    door_group* group = three_doors();
    door* left = group->get_door(0);
    door* middle = group->get_door(1);
    door* right = group->get_door(2);
    // Reads the text afresh on each call, so the checks below follow the track and subgroup
    // changes without an update of the doors in between.
    const auto text_of = [](door* d) {
        return dynamic_cast<segmented_filling*>(d->get_filling())->get_segment(0)->get_extra_text();
    };
    // With tracks 1, 0, 0 the middle door has a higher neighbour on its left and an equal one on
    // its right, so just its left side is wider. Seen from the left door, the middle one runs
    // lower, which counts as standard.
    left->set_track_index(1);
    middle->set_track_index(0);
    right->set_track_index(0);
    EXPECT_EQ(text_of(middle), "GT_POSITION_ABBR: GT_LEFT - GT_WIDER, GT_RIGHT - GT_STANDARD");
    EXPECT_EQ(text_of(left), "GT_POSITION_ABBR: GT_LEFT - GT_STANDARD, GT_RIGHT - GT_STANDARD") << "the middle door runs lower";
    left->set_subgroup(1);
    EXPECT_EQ(text_of(middle), "GT_POSITION_ABBR: GT_LEFT - GT_STANDARD, GT_RIGHT - GT_STANDARD") << "another subgroup counts as none";
    // The side profile gives the filling the same margins.
    left->set_subgroup(0);
    // The wider side has the smaller margin: 20 (2 mm) next to a door on a higher track, 400 (40
    // mm) otherwise. The text and this margin must go by the same rule, or the text would describe
    // a panel of another width.
    EXPECT_EQ(middle->get_side_profile(false)->get_filling_insertion({}), 20);
    EXPECT_EQ(middle->get_side_profile(true)->get_filling_insertion({}), 400);
    right->set_track_index(1);
    EXPECT_EQ(middle->get_side_profile(true)->get_filling_insertion({}), 20);
    EXPECT_EQ(text_of(middle), "GT_POSITION_ABBR: GT_LEFT - GT_WIDER, GT_RIGHT - GT_WIDER");
    right->set_track_index(0);
    // The neighbour's track must be strictly higher; an equal one gives the standard margin again.
    left->set_track_index(0);
    EXPECT_EQ(middle->get_side_profile(false)->get_filling_insertion({}), 400) << "the same track";

    // A door alone, and a profile of side 0 asks about the right neighbour.
    std::unique_ptr<arlen::door> alone = built();
    EXPECT_EQ(text_of(alone.get()), "GT_POSITION_ABBR: GT_LEFT - GT_STANDARD, GT_RIGHT - GT_STANDARD");
    arlen::arlen_segment loose(&catalogue_translations);
    EXPECT_EQ(loose.get_extra_text(), "") << "outside an Arlen door: no position";
    // A profile outside any door has no neighbour to ask about and must still answer, with the
    // standard margin.
    arlen::arlen_profile unplaced(&catalogue_translations);
    EXPECT_EQ(unplaced.get_filling_insertion({}), 400);
}

// ---- The mid filling ----

TEST_F(arlen_style, the_mid_filling_is_made_once_and_stands_790_inside_the_frame)
{
    // Constructed directly and not through built(), because a door from built() has been laid out
    // and already has its mid filling.
    arlen_b::door d(&catalogue_translations);
    ASSERT_EQ(find_arlen_mid_filling(&d), nullptr);
    // The find functions look and change nothing, while get_arlen_mid_filling makes the filling
    // when there is none. Code that merely inspects a door should use the former.
    EXPECT_EQ(find_arlen_mid_segment_at(&d, nullptr), nullptr);
    EXPECT_EQ(find_arlen_mid_filling(&d), nullptr) << "asking makes none";
    arlen::mid_filling* m = get_arlen_mid_filling(&d);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(get_arlen_mid_filling(&d), m) << "asked twice, one mid filling";
    EXPECT_EQ(zel::find_descendants<arlen::mid_filling>(&d).size(), 1u);
    ASSERT_EQ(m->get_segment_count(), 1u);
    EXPECT_FALSE(m->get_segment(0)->is_listed());
    EXPECT_EQ(m->get_depth(), 80);
    EXPECT_EQ(m->get_display_name(), "_mid_filling");
    EXPECT_EQ(m->class_id(), "qrv_arlen_mid_filling");
    // Asking to create one on a door that has one gives back the existing filling, so earlier
    // pointers to it stay good.
    EXPECT_EQ(create_arlen_mid_filling(&d, true), m) << "a door's first mid filling stays";

    // Laid out 790 in from each side that has its profile and from the top;
    // a door without left profile lays it out from its left edge.
    std::unique_ptr<arlen::door> framed = built(10000, 22000);
    arlen::mid_filling* fm = get_arlen_mid_filling(framed.get());
    // In from both sides by 790 makes 1580, so the size is 8420 x 20420.
    EXPECT_EQ(fm->get_position(), vector3<int>(790, 790, 80));
    EXPECT_EQ(fm->get_size(), vector3<int>(10000 - 1580, 22000 - 1580, 80));
    base_profile* left = framed->get_side_profile(false);
    framed->delete_child(left);
    // The layout moves the existing filling instead of making another, so fm can still be read.
    // Without the left profile x falls to 0 and just the right 790 is taken off: 10000 - 790 =
    // 9210. The height doesn't change.
    framed->update_door();
    EXPECT_EQ(fm->get_position(), vector3<int>(0, 790, 80));
    EXPECT_EQ(fm->get_size(), vector3<int>(10000 - 790, 22000 - 1580, 80));

    // Deleted, none until the next layout, which makes a new unlisted one.
    get_arlen_mid_filling(framed.get())->get_segment(0)->set_listed(true);
    delete_arlen_mid_fillings(framed.get());
    EXPECT_EQ(find_arlen_mid_filling(framed.get()), nullptr);
    framed->update_door();
    arlen::mid_filling* again = get_arlen_mid_filling(framed.get());
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->get_segment(0)->is_listed());
    EXPECT_TRUE(allows_mid_panel(framed.get()));
}

// A mid filling holding another one (a damaged design): deleting the mid
// fillings frees each once (a sanitizer build reports a second look).
TEST_F(arlen_style, mid_fillings_held_by_one_another_are_deleted_once)
{
    std::unique_ptr<arlen::door> d = built(10000, 22000);
    arlen::mid_filling* m = get_arlen_mid_filling(d.get());
    ASSERT_NE(m, nullptr);
    // Added with add_child_object on the filling itself, which puts it one level deeper than a
    // door's second mid filling would be.
    ASSERT_TRUE(m->add_child_object(new arlen::mid_filling(nullptr)));
    ASSERT_EQ(zel::find_descendants<arlen::mid_filling>(d.get()).size(), 2u);
    // Deleting the outer filling frees the inner one with it. A loop over a list of both collected
    // beforehand would then touch the inner one after it was freed.
    delete_arlen_mid_fillings(d.get());
    EXPECT_TRUE(zel::find_descendants<arlen::mid_filling>(d.get()).empty());
    EXPECT_NE(d->get_filling(), nullptr) << "the door's own filling stays";
}

TEST_F(arlen_style, the_mid_panel_under_a_segment_is_found_by_its_centre)
{
    std::unique_ptr<arlen::door> d = built(10000, 22000);
    auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
    arlen::mid_filling* m = get_arlen_mid_filling(d.get());
    // The door's one segment has its centre near (5000, 11000), and the mid panel reaches from 790
    // to 9210 across and from 790 to 21210 along the height, so the centre falls on it.
    EXPECT_EQ(find_arlen_mid_segment_at(d.get(), f->get_segment(0)), m->get_segment(0));
    EXPECT_EQ(find_arlen_mid_segment_at(d.get(), nullptr), nullptr);
}

TEST_F(arlen_style, a_mid_panel_takes_its_doors_mid_colours_and_shows_its_marker_only_while_listed)
{
    std::unique_ptr<arlen::door> d = built(10000, 22000);
    arlen::mid_filling* m = get_arlen_mid_filling(d.get());
    auto* panel = dynamic_cast<arlen::mid_segment*>(m->get_segment(0));
    ASSERT_NE(panel, nullptr);
    // adapt_color takes the colour by reference and may change it, so it is set anew before each
    // question.
    refcount_ptr<zel::object_color> asked = oak;
    EXPECT_FALSE(panel->adapt_color(asked)) << "not a mid-panel colour";
    asked = white;
    EXPECT_TRUE(panel->adapt_color(asked));
    arlen::mid_segment loose(&catalogue_translations);
    asked = oak;
    EXPECT_TRUE(loose.adapt_color(asked)) << "outside an Arlen door every colour";

    panel->set_color(white);
    panel->recalc_primitives();
    // The door's front plane lies at z = its depth in door coordinates. It is converted to the
    // panel's own coordinates because the marker's position is relative to the panel: 500 in from
    // two edges and 10 in front of the door.
    const int front = zel::transform_coords(vector3<int>(0, 0, d->get_depth()), d.get(), panel).z;
    EXPECT_EQ(panel->get_marker().get_position(), vector3<double>(500, 500, front + 10.0));
    // True when the marker is published under category 36, false when it is published under
    // another or not at all.
    const auto shown = [panel] {
        for (const auto& p : panel->get_published_primitives()) {
            if (p.primitive == &panel->get_marker()) {
                return p.category == 36;
            }
        }
        return false;
    };
    // Marks the primitives for renewal so that the answer reflects the current listed flag; the
    // same is done after the flag is switched on.
    panel->set_need_prim_update();
    EXPECT_FALSE(shown()) << "an unlisted panel shows nothing";
    EXPECT_TRUE(panel->get_primitives(0xFFFF | 0x10000).empty());
    panel->set_listed(true);
    panel->set_need_prim_update();
    EXPECT_TRUE(shown());
    EXPECT_TRUE(any_segment_listed(m));
    EXPECT_EQ(panel->get_display_name(), "ODN_MID_SEGMENT");
}

// ---- Profiles ----

TEST_F(arlen_style, the_side_profile_draws_nothing_and_gives_the_lines_numbers)
{
    // A profile on its own, outside a door: the numbers of the line must not depend on a neighbour
    // or on a layout.
    arlen::arlen_profile p(&catalogue_translations);
    EXPECT_EQ(p.class_id(), "qrv_arlen_profile");
    EXPECT_EQ(p.get_display_name(), "ODN_ARLEN_PROFILE");
    EXPECT_EQ(p.get_side(), 0);
    EXPECT_EQ(p.get_color(), alu);
    EXPECT_TRUE(p.get_profile_flag());
    EXPECT_EQ(p.get_profile_width(), 900);
    EXPECT_EQ(p.get_profile_depth(), 294);
    EXPECT_EQ(p.get_filling_depth_position(), 294);
    EXPECT_EQ(p.get_overlap(), 200);
    EXPECT_EQ(p.get_corner_offsets(), (std::array<int, 4>{353, 0, 353, 0}));
    EXPECT_EQ(p.create_bumper(0), nullptr);
    EXPECT_EQ(p.create_bumper(1), nullptr);
    EXPECT_EQ(p.get_profile_info(), &arlen::profile_info::instance());
    ASSERT_EQ(p.get_extrusion().polygon_size(), 11u);
    EXPECT_EQ(p.get_extrusion().get_polygon_vertex(0), vector3<double>(0, 0, 338)) << "reversed";
    // Oak is filed as a panel colour and not in the profile group, so a profile must refuse it.
    refcount_ptr<zel::object_color> asked = oak;
    EXPECT_FALSE(p.adapt_color(asked));

    std::unique_ptr<arlen::door> d = built();
    base_profile* left = d->get_side_profile(false);
    EXPECT_TRUE(left->get_primitives(0xFFFF | 0x10000).empty()) << "the frame draws the door's edges";
    // Asking for a corner bumper must leave the profile without one, in keeping with
    // create_bumper, which gives null for both indexes.
    left->set_corner_bumper(true);
    EXPECT_EQ(left->get_bumper(), nullptr);

    // The section mirrored in depth.
    primitives::path_extrusion section = section_extrusion(arlen::side_section_points());
    // Mirroring replaces z by 294 - z and leaves x alone: 294 - 173 = 121.
    mirror_section_depth(section, 294);
    bool found = false;
    // Looks through all the vertices instead of at one index, so the check holds whatever order
    // the mirrored polygon is in.
    for (unsigned i = 0; i < section.polygon_size(); ++i) {
        found = found || section.get_polygon_vertex(i) == vector3<double>(17, 0, 121);
    }
    EXPECT_TRUE(found) << "(17, 0, 173) becomes (17, 0, 121)";
}

TEST_F(arlen_style, the_frame_runs_round_its_door_and_hands_out_the_drag_from_above_or_below)
{
    std::unique_ptr<arlen::door> d = built(10000, 22000);
    auto* frame_profile = dynamic_cast<arlen::arlen_bottom_profile*>(d->get_bottom_profile());
    ASSERT_NE(frame_profile, nullptr);
    EXPECT_EQ(frame_profile->class_id(), "qrv_arlen_bottom_profile");
    EXPECT_EQ(frame_profile->get_display_name(), "ODN_ARLEN_FRAME");
    // The object's own size is that of a bottom profile, 900 high, although the path it draws goes
    // round the full 22000 of the door.
    EXPECT_EQ(frame_profile->get_size(), vector3<int>(10000, 900, 294));
    // The path is worked out here from the door's size, so it has to run before the path is read.
    frame_profile->recalc_primitives();
    EXPECT_EQ(path_of(frame_profile->get_frame()),
              (std::vector<vector3<double>>{vector3<double>(0, 0, 0), vector3<double>(0, 22000, 0),
                                            vector3<double>(10000, 22000, 0), vector3<double>(10000, 0, 0)}));
    // The path lists four corners; being closed, it gets its last edge, from (10000, 0) back to
    // (0, 0), without a fifth vertex.
    EXPECT_TRUE(frame_profile->get_frame().closed());
    EXPECT_EQ(frame_profile->get_frame().get_position(), vector3<double>(0, 0, 0));
    ASSERT_EQ(frame_profile->get_frame().polygon_size(), 16u);
    EXPECT_EQ(frame_profile->get_filling_insertion(), 400);
    EXPECT_EQ(frame_profile->get_first_segment_offset(thin), 0);
    EXPECT_EQ(frame_profile->get_first_segment_offset({}), 0);

    const struct
    {
        // Looking straight along y, either way, offers the drag. A unit vector tilted to (0, -0.8,
        // -0.6) is already too far off, and the view from the front offers nothing.
        vector3<double> direction;
        bool offers;
    } views[] = {{{0, -1, 0}, true}, {{0, 1, 0}, true}, {{0, -0.8, -0.6}, false}, {{0, 0, -1}, false}};
    for (const auto& v : views) {
        drag_handler* handler = frame_profile->get_drag_handler(v.direction);
        EXPECT_EQ(handler != nullptr, v.offers) << v.direction.y << "," << v.direction.z;
        if (handler) {
            // The handler is one shared instance, so whoever receives it must not delete it.
            EXPECT_EQ(handler, &door_drag_handler::instance());
        }
    }
    arlen::arlen_bottom_profile loose(&catalogue_translations);
    EXPECT_EQ(loose.get_drag_handler(vector3<double>(0, -1, 0)), nullptr) << "outside an Arlen door";
    vector3<int> size(1234, 1, 1);
    // The size is changed in place: the width of 1234 is kept, while height and depth are forced
    // to 900 and 294.
    EXPECT_TRUE(loose.adapt_placing_size(&loose, size, nullptr));
    EXPECT_EQ(size, vector3<int>(1234, 900, 294));
    vector3<int> position(5, 6, 7);
    // Whatever position is asked for, the frame goes to the origin of its door, where its path
    // round the door begins.
    EXPECT_TRUE(loose.adapt_placing_position(&loose, position, d.get()));
    EXPECT_EQ(position, vector3<int>(0, 0, 0));
    // The error state must reach the frame's pen, which turns red.
    loose.set_error_state(1);
    EXPECT_EQ(loose.get_frame().get_pen().get_color(), graphics::color(255, 0, 0));
}

// Every section of the line, swept up (or round) its door, faces outwards.
TEST_F(arlen_style, the_sections_face_outwards)
{
    std::unique_ptr<arlen::door> d = built();
    // Both sides are swept, because a mirrored section whose corner order isn't reversed along
    // with it turns its faces inwards; a check of one side would not show that for the other.
    for (bool right : {false, true}) {
        base_profile* side = d->get_side_profile(right);
        side->recalc_primitives();
        // Makes sure there is a real sweep to measure before its volume is judged.
        ASSERT_GT(side->get_extrusion().path_size(), 2u);
        EXPECT_GT(sweep_faces::signed_volume(side->get_extrusion()), 0.0) << (right ? "right" : "left");
    }
    auto* frame_profile = dynamic_cast<arlen::arlen_bottom_profile*>(d->get_bottom_profile());
    frame_profile->recalc_primitives();
    EXPECT_GT(sweep_faces::signed_volume(frame_profile->get_frame()), 0.0) << "frame";
    // The volume tells which way the triangles face; this also compares the normals with the
    // corner order, and not one may disagree.
    EXPECT_EQ(sweep_faces::normals_against_corner_order(frame_profile->get_frame()), 0);
}

// ---- A design read back ----

// A door whose mid panel is shown comes back with that one mid filling and
// its panel shown: reading makes no second one in front of it.
TEST_F(arlen_style, a_door_with_its_mid_panel_shown_comes_back_with_exactly_that_mid_filling)
{
    door_group* group = three_doors();
    auto* d = dynamic_cast<arlen::door*>(group->get_door(0));
    ASSERT_NE(d, nullptr);
    arlen::mid_filling* m = get_arlen_mid_filling(d);
    m->get_segment(0)->set_listed(true);
    m->get_segment(0)->set_color(white);
    const std::string text = design_text::text_of(space);
    // Starts before the design is read, so that anything logged on the way is caught; each line is
    // then reported as a failure of its own.
    zeltest::log_capture log;
    xml::tag parsed;
    parsed.parse(text, xml::ignore_whitespace_between_elements);
    // Read into a second space, so the original doors stay as they are and can't be mistaken for
    // the ones read.
    zel::object_space back{nullptr};
    back.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    for (const std::string& line : log.lines()) {
        ADD_FAILURE() << line;
    }
    std::vector<arlen::door*> doors;
    // The doors sit below the top-level objects, so they are gathered from the descendants. The
    // checks rely on them coming in the order of the group, with doors[0] being the door changed
    // above.
    for (zel::object* o : back.get_toplevel_objects()) {
        for (arlen::door* found : zel::find_descendants<arlen::door>(o)) {
            doors.push_back(found);
        }
    }
    ASSERT_EQ(doors.size(), 3u);
    // Counted before get_arlen_mid_filling is called, since that call would make a missing filling
    // and the count would then prove nothing.
    const std::vector<arlen::mid_filling*> read = zel::find_descendants<arlen::mid_filling>(doors[0]);
    ASSERT_EQ(read.size(), 1u) << "exactly one mid filling";
    ASSERT_EQ(read[0]->get_segment_count(), 1u);
    EXPECT_TRUE(read[0]->get_segment(0)->is_listed());
    EXPECT_EQ(get_arlen_mid_filling(doors[0]), read[0]);
    EXPECT_EQ(read[0]->get_segment(0)->get_color(), white);
    // The two doors left alone must come back with their mid panels unlisted, so the flag belongs
    // to the one door and isn't switched on by reading.
    for (arlen::door* other : {doors[1], doors[2]}) {
        ASSERT_EQ(zel::find_descendants<arlen::mid_filling>(other).size(), 1u);
        EXPECT_FALSE(any_segment_listed(get_arlen_mid_filling(other)));
    }
    // Comparing the whole text also covers what the checks above don't name: a value lost or
    // altered in reading shows up as a difference if it is written out.
    EXPECT_EQ(design_text::text_of(back), text) << "written again, the same text";
}

} // namespace catalogue_doors_arlen_style_test
