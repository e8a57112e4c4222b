// The variable-size drawer in the walled modules: the Rundvik drawer raster
// and the guider depth while it is placed, the refusals (width, a crooked
// opening, off-raster heights, mixed fronts, other lines), what placing does
// around it (construction shelves of the drawer levels, the interior's glass
// fronts and grips), the check after placing, the front overlaps from the
// edges around it, and the height a drawer read from a design keeps.
#include "drawer_fixture.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/model/find_descendants.h"
#include "modelbase/space/obstacle.h"

#include <algorithm>
#include <memory>

namespace catalogue_drawers_variable_drawer_placing_test {

using namespace drawer_test_support;
using catalogue_doubles::shelf_double;
using interior_test_support::conflict_verdict;

// A drawer that counts the colours it was given.
class counting_drawer : public variable_size_drawer
{
public:
    counting_drawer() : variable_size_drawer(nullptr) {}
    // The implicit copy takes the counter along, so a clone starts with the count its source had,
    // not with 0.
    object* do_clone() const override { return new counting_drawer(*this); }
    void on_set_color(const refcount_ptr<zel::object_color>& old_color,
                      const refcount_ptr<zel::object_color>& new_color) override
    {
        // The count goes up on entry, whoever sets the colour; the base class call must stay,
        // since the test also checks the grips and the other drawers' colours that follow from a
        // colour change.
        ++colourings;
        variable_size_drawer::on_set_color(old_color, new_color);
    }
    int colourings = 0;
};

// Adds to the shared fixture the parts that crowd a module. The helpers hand a new part to the
// module as a child and return a plain pointer for moving or checking it; tests that want the part
// gone go through the module's delete_child.
class placing : public drawers_test
{
public:
    // Puts a shelf 220 high over the module's whole width and depth, with its bottom at y. A
    // refused add is reported as a failure, but the pointer still comes back.
    shelf_double* shelf_at(object* m, int y)
    {
        auto* s = new shelf_double(0);
        s->set_position({0, y, 0});
        s->set_size({module_width, 220, module_depth});
        EXPECT_TRUE(m->add_child_object(s));
        return s;
    }
    // Reads the bottom heights of the shelves that are direct children of the module; shelves
    // nested deeper are not seen. Sorting makes the result independent of the order of the
    // children, so it can be compared with a written list.
    static std::vector<int> shelf_levels(const object* m)
    {
        std::vector<int> levels;
        for (const object* c : m->get_child_objects()) {
            if (dynamic_cast<const zel::shelf*>(c)) {
                levels.push_back(c->get_position().y);
            }
        }
        std::sort(levels.begin(), levels.end());
        return levels;
    }
    // The compartment starts at x = 0, so x is also the free width left of the side: a side at
    // 4000 leaves 0 to 4000 open. The height and y let a side narrow a part of the opening.
    internal_side* side_at(object* m, int x, int y, int height)
    {
        auto* s = new internal_side;
        s->set_position({x, y, 0});
        s->set_size({220, height, module_depth});
        EXPECT_TRUE(m->add_child_object(s));
        return s;
    }
};

// Inlaying tops lie on 840 + raster D (1310 + 1230 n), onlaying ones on
// 830 + raster E (1880 + 960 n); the drawer stands below its top, over the
// free width, at its guider depth from the front.
TEST_F(placing, the_top_snaps_to_the_rundvik_raster_of_the_front_kind)
{
    drawer_module* m = add_module();
    const struct
    {
        bool onlaying;
        int mouse_y;
        int top;
        int z;
    } cases[] = {
        // depth 6000 less the reserve (150 inlaying with a knob; -70 onlaying)
        // snapped: 5620 and 5920; onlaying fronts stand 220 forward.
        {false, 3000, 840 + 1310 + 2 * 1230, 6000 - 5620},
        {false, 0, 840 + 1310, 6000 - 5620},
        {true, 3000, 830 + 1880 + 2 * 960, 6000 - 5920 + 220},
        {true, 1000, 830 + 1880, 6000 - 5920 + 220},
    };
    for (const auto& c : cases) {
        // Hovering leaves the drawer outside the module, so the test keeps ownership and each case
        // meets an empty compartment.
        std::unique_ptr<variable_size_drawer> d(new_drawer(c.onlaying));
        const ghost g = hover(*d, m, {1000, c.mouse_y, 2000});
        ASSERT_TRUE(g.position_taken) << c.mouse_y;
        ASSERT_TRUE(g.size_taken) << c.mouse_y;
        // The expected y is the raster top less the drawer's height, so the top is pinned and not
        // the bottom. Inlaying, 6000 - 150 = 5850 goes down to 5620, which leaves z = 380;
        // onlaying, 6000 + 70 = 6070 goes down to 5920, and 80 + 220 gives z = 300.
        EXPECT_EQ(g.position, vector3<int>(0, c.top - d->get_height(), c.z)) << c.mouse_y;
        EXPECT_EQ(g.size.x, module_width);
        EXPECT_EQ(g.size.y, d->get_height());
    }
}

// A drawer's place lies on the module's raster when its top does, on the
// raster of its front kind; an inlaying drawer there gives way to a new
// drawer, any other meets it.
TEST_F(placing, a_drawer_on_the_raster_of_its_front_kind_gives_way_to_a_new_drawer)
{
    const struct
    {
        const char* what;
        bool onlaying;
        int top;
        // The tops are 4610, 4611, 3670 and 3670. The last two differ in front kind alone: 3670 -
        // 830 - 1880 = 960 is one step of raster E, while 3670 - 840 - 1310 = 1520 is no multiple
        // of 1230.
        bool on_raster;
    } cases[] = {
        {"inlaying on raster D", false, 840 + 1310 + 2 * 1230, true},
        {"inlaying one above it", false, 840 + 1310 + 2 * 1230 + 1, false},
        {"onlaying on raster E", true, 830 + 1880 + 960, true},
        {"inlaying on raster E only", false, 830 + 1880 + 960, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drawer_module* m = add_module();
        variable_size_drawer* older = new_drawer(c.onlaying);
        // The box is given outright instead of being clicked into place, because the top at 4611
        // has to stay 1 off the raster.
        catalogue_doubles::set_box(older, {0, c.top - older->get_height(), 380},
                                   {module_width, older->get_height(), 5620});
        ASSERT_TRUE(m->add_child_object(older));
        EXPECT_EQ(older->snap_position_in_module(m, older->get_position()), c.on_raster);

        std::unique_ptr<variable_size_drawer> placed(new_drawer(false));
        // The new drawer is inlaying in each case and stands exactly where the older one does, so
        // the verdict depends on the older drawer's raster and front kind.
        placed->set_position(older->get_position());
        // Both conditions count: the onlaying drawer on raster E is on its raster and still does
        // not give way.
        const bool gives_way = c.on_raster && !c.onlaying;
        // The second half of the pair tells whether the two still conflict, so it is false for a
        // drawer that gives way. The verdict must be the same for 0 and for 1; the deletion mark
        // is read after both calls, so the test does not tell which of them set it.
        EXPECT_EQ(conflict_verdict(*placed, *older, 0), std::make_pair(true, !gives_way));
        EXPECT_EQ(conflict_verdict(*placed, *older, 1), std::make_pair(true, !gives_way));
        EXPECT_EQ(older->is_marked_for_delete(), gives_way);
    }
    drawer_module* other = add_module();
    other->set_interior_info(&line);
    std::unique_ptr<variable_size_drawer> d(new_drawer(false));
    // The top is 2150, the first height of raster D, so the refusal comes from the module's line
    // and not from the height.
    d->set_position({0, 840 + 1310 - d->get_height(), 380});
    EXPECT_FALSE(d->snap_position_in_module(other, d->get_position())) << "no Rundvik raster";
    EXPECT_FALSE(d->snap_position_in_module(nullptr, d->get_position()));
}

TEST_F(placing, the_guider_depth_is_the_module_less_the_reserve_and_a_shallow_module_refuses)
{
    drawer_module* m = add_module();
    std::unique_ptr<variable_size_drawer> d(new_drawer(false));
    // The colour must be set before hovering, since the reserve follows from it: 240 for an
    // inlaying glass front against 150 for wood with a knob.
    d->set_color(glass);
    // 3580 - 240 (glass, inlaying) = 3340: guider 3320, but below 3360.
    m->set_size({module_width, module_height, 3580});
    EXPECT_FALSE(hover(*d, m, {1000, 3000, 1000}).position_taken);
    // 20 more depth gives 3600 - 240 = 3360, the smallest depth an inlaying drawer takes. The
    // guider is the same 3320 as before, so the limit applies to the depth before it is snapped.
    m->set_size({module_width, module_height, 3600});
    const ghost g = hover(*d, m, {1000, 3000, 1000});
    EXPECT_TRUE(g.position_taken) << "3360: guider 3320";
    EXPECT_EQ(g.position.z, 3600 - 3320);
}

TEST_F(placing, too_narrow_is_refused_and_a_drawer_grown_too_narrow_goes_at_the_check)
{
    drawer_module* m = add_module();
    side_at(m, 3999, 0, module_height);
    std::unique_ptr<variable_size_drawer> d(new_drawer(false));
    // Width is refused through size_taken, unlike a wrong depth or line, which shows in
    // position_taken. 4000 is the smallest width accepted, as the next module shows.
    EXPECT_FALSE(hover(*d, m, {1000, 3000, 2000}).size_taken) << "3999 free";
    drawer_module* wider = add_module();
    side_at(wider, 4000, 0, module_height);
    variable_size_drawer* placed = click(new_drawer(false), wider, {1000, 3000, 2000});
    ASSERT_NE(placed, nullptr) << "4000 free";
    EXPECT_EQ(placed->get_width(), 4000);

    placed->set_width(3999);
    // The id is copied while the drawer exists: the check deletes it, after which the pointer must
    // not be used and only a search by id can tell that it is gone.
    const std::string id = placed->get_id();
    // The side was added before the drawer, so it is the module's first child. It has to move to
    // 3999 as well, or the check would find the 4000 wide compartment again and could fit the
    // drawer back to it.
    wider->get_child_objects().front()->set_position({3999, 0, 0}); // the side follows
    space->calc_env_dependencies();
    EXPECT_EQ(space->find_object(id), nullptr);
}

TEST_F(placing, an_opening_narrower_at_its_top_edge_is_refused)
{
    drawer_module* m = add_module();
    side_at(m, 6000, 0, module_height);
    // Free 6000 at mid height, 5800 from just below the drawer's top edge.
    std::unique_ptr<variable_size_drawer> d(new_drawer(false, true));
    const int top = 840 + 1310 + 2 * 1230;
    // The drawer's top is at 4610 and this side begins at 4510, so just the uppermost 100 of the
    // drawer would meet the narrower opening. A width measured at mid height alone would miss it.
    internal_side* upper = side_at(m, 5800, top - 100, 3000);
    EXPECT_FALSE(hover(*d, m, {1000, 3000, 2000}).size_taken);
    m->delete_child(upper);
    // The same drawer at the same point is taken once the upper side is gone, which shows that
    // this side caused the refusal. The pointer to it is dead from here on.
    const ghost g = hover(*d, m, {1000, 3000, 2000});
    EXPECT_TRUE(g.size_taken);
    EXPECT_EQ(g.size.x, 6000);
}

TEST_F(placing, off_the_raster_an_onlaying_top_keeps_320_below_the_module_top)
{
    drawer_module* m = add_module();
    // 23490 lies off the part raster (170 + 320 n).
    const int h = module_height;
    const vector3<int> size{module_width, 1880, 5920};
    // The function returns true when the height is refused. With a module height of 23490 the
    // limit for an onlaying top is 23170; this top is at 23171, yet it passes because the module
    // does not carry the flag.
    EXPECT_FALSE(zel::check_off_raster_drawer_height({0, h - 320 - 1880 + 1, 0}, size, m, true))
        << "without the flag nothing is refused";
    m->set_flag(zel::FLAG_HEIGHTS_NOT_ON_RASTER);
    EXPECT_FALSE(zel::check_off_raster_drawer_height({0, h - 320 - 1880, 0}, size, m, true)) << "at H - 320";
    EXPECT_TRUE(zel::check_off_raster_drawer_height({0, h - 320 - 1880 + 1, 0}, size, m, true));
    // For an inlaying front the limit drops by a board of 220, from 23170 to 22950. The two checks
    // take a top at 22951, refused, and one at 22950, accepted.
    EXPECT_TRUE(zel::check_off_raster_drawer_height({0, h - 320 - 220 - 1880 + 1, 0}, size, m, false))
        << "inlaying: the board too";
    EXPECT_FALSE(zel::check_off_raster_drawer_height({0, h - 320 - 220 - 1880, 0}, size, m, false));
    m->set_size({module_width, 23210, module_depth});
    // 23210 = 170 + 320 * 72 lies on the part raster, so the rule does not apply although the flag
    // is still set. The top here would be far above the module's, at 24990, and is still not
    // refused by this function.
    EXPECT_FALSE(zel::check_off_raster_drawer_height({0, 23210 - 100, 0}, size, m, true)) << "on the raster";
}

TEST_F(placing, an_interior_of_one_front_kind_refuses_the_other)
{
    drawer_run* run = add_run();
    drawer_module* m = modules_of(run)[1];
    // The flag is set on the run, not on the module, so the refusal in the middle module shows
    // that the front kind is looked up for the whole interior. Both drawers use the same point,
    // which leaves the front kind as the difference.
    run->set_flag(zel::FLAG_ONLAYING_DRAWERS);
    std::unique_ptr<variable_size_drawer> inlaying(new_drawer(false));
    std::unique_ptr<variable_size_drawer> onlaying(new_drawer(true));
    EXPECT_FALSE(hover(*inlaying, m, {1000, 3000, 2000}).position_taken);
    EXPECT_TRUE(hover(*onlaying, m, {1000, 3000, 2000}).position_taken);
}

TEST_F(placing, another_line_or_no_module_refuses_the_drawer)
{
    drawer_module* m = add_module();
    m->set_interior_info(&line);
    std::unique_ptr<variable_size_drawer> d(new_drawer(false));
    EXPECT_FALSE(hover(*d, m, {1000, 3000, 2000}).position_taken) << "no Rundvik raster";
    EXPECT_FALSE(hover(*d, nullptr, {1000, 3000, 2000}).position_taken);
    // A drawer stands in as the parent here: an object that exists but is no walled module must be
    // refused just like a null parent, without a crash.
    zel::single_drawer other(nullptr);
    EXPECT_FALSE(hover(*d, &other, {0, 0, 0}).position_taken) << "no walled module";
}

TEST_F(placing, shelves_between_two_heights_go_by_bottom_or_top)
{
    // The two heights may come in either order; both rows must leave the same shelves.
    const struct
    {
        int a, b;
    } orders[] = {{1000, 3000}, {3000, 1000}};
    for (const auto& order : orders) {
        drawer_module* m = add_module();
        const auto put = [&](int y, int height) {
            auto* s = new shelf_double(0);
            s->set_position({0, y, 0});
            s->set_size({module_width, height, module_depth});
            m->add_child_object(s);
        };
        // Against the range 1000 to 3000, the shelf at 2000 lies inside and the one from 900 to
        // 1100 has its top inside, so both go. The shelf starting at 3000 and the one from 750 to
        // 1000 merely touch a bound, and the bounds themselves do not count, so both stay.
        put(2000, 220);
        put(900, 200);
        put(3000, 250);
        put(750, 250);
        zel::delete_shelves_in_height_range(m, order.a, order.b);
        EXPECT_EQ(shelf_levels(m), (std::vector<int>{750, 3000}));
    }
}

// A drawer reaching a Rundvik drawer level gets a construction shelf 60
// above the level: a shelf just above the drawer moves there, else one is
// made; the shelves within the level's clearance below go.
TEST_F(placing, a_drawer_at_a_rundvik_level_gets_its_construction_shelf)
{
    for (const int level : {8320, 12160}) {
        SCOPED_TRACE(level);
        drawer_module* m = add_module();
        // Just the id is kept, because placing the drawer deletes this shelf; for the first level
        // it stands at 5320.
        const std::string low = shelf_at(m, level - 3000)->get_id();
        auto* d = new_drawer(false, true);
        // The drawer must be a child of the module before it is placed, since placing changes the
        // shelves of its parent.
        ASSERT_TRUE(m->add_child_object(d));
        const int height = d->get_height();
        d->place({0, level - height, 380}, {module_width, height, 5620});
        EXPECT_EQ(d->get_position().y + d->get_height(), level);
        EXPECT_EQ(m->get_child_object(low), nullptr) << "the shelf below the level goes";
        // One level is left, which covers two things at once: the lower shelf is gone and exactly
        // one new shelf stands at the level + 60, for example at 8380 for 8320.
        ASSERT_EQ(shelf_levels(m), std::vector<int>{level + 60});
        const auto shelves = zel::find_descendants<shelf_double>(m);
        ASSERT_EQ(shelves.size(), 1u);
        EXPECT_EQ(shelves.front()->get_shelf_type(), 1);

        drawer_module* with_shelf = add_module();
        // This shelf stands 90 above the place of the construction shelf, at 8470 for the level
        // 8320, and has to come down to 8380.
        shelf_double* just_above = shelf_at(with_shelf, level + 150);
        auto* e = new_drawer(false, true);
        ASSERT_TRUE(with_shelf->add_child_object(e));
        e->place({0, level - height, 380}, {module_width, height, 5620});
        EXPECT_EQ(shelf_levels(with_shelf), std::vector<int>{level + 60}) << "moved";
        // The type is read through the old pointer: the existing shelf itself was moved and turned
        // into the construction shelf, not replaced by another.
        EXPECT_EQ(just_above->get_shelf_type(), 1);
    }
    drawer_module* m = add_module();
    auto* d = new_drawer(false, true);
    ASSERT_TRUE(m->add_child_object(d));
    // A top at 8000 is 320 short of the level 8320, so placing must not add a shelf.
    d->place({0, 8000 - d->get_height(), 380}, {module_width, d->get_height(), 5620});
    EXPECT_TRUE(shelf_levels(m).empty()) << "no level, no shelf";
}

// Two inlaying drawers, one above the other, in the run's right module
// raise the run's top drawer level from 2150 + 50 + board to 4610 + 50 +
// board: the right module's parts between the levels go, the left and middle
// modules keep every shelf, also those between the two levels.
TEST_F(placing, drawers_placed_in_one_module_leave_the_other_modules_shelves)
{
    drawer_run* run = add_run();
    const std::vector<drawer_module*> modules = modules_of(run);
    ASSERT_EQ(modules.size(), 3u);
    // Ids are kept instead of pointers, so a wrongly deleted shelf shows as a failed search and
    // not as a read of freed memory. They are stored four to a module, which the division by 4
    // below relies on.
    std::vector<std::string> others;
    for (drawer_module* m : {modules[0], modules[1]}) {
        for (const int y : {1500, 2600, 4000, 9000}) {
            others.push_back(shelf_at(m, y)->get_id());
        }
    }
    const struct
    {
        int mouse_y;
        int top;
    } drawers[] = {{0, 840 + 1310}, {3000, 840 + 1310 + 2 * 1230}};
    // The lower drawer comes first, so that the second one raises the level. With a board of 220
    // the levels are 2420 and 4880, and the shelves at 2600 and 4000 in the other modules lie
    // between them.
    for (const auto& d : drawers) {
        variable_size_drawer* placed = click(new_drawer(false), modules[2], {1000, d.mouse_y, 2000});
        ASSERT_NE(placed, nullptr) << d.mouse_y;
        EXPECT_EQ(placed->get_position().y + placed->get_height(), d.top);
    }
    for (std::size_t i = 0; i < others.size(); ++i) {
        const drawer_module* m = modules[i / 4];
        EXPECT_NE(m->get_child_object(others[i]), nullptr) << "module " << i / 4 << " shelf " << i % 4;
    }
}

TEST_F(placing, a_drawer_placed_takes_its_grip_and_front_from_the_interiors_drawers)
{
    drawer_run* run = add_run();
    const auto modules = modules_of(run);
    variable_size_drawer* first = click(new_drawer(false), modules[0], {1000, 3000, 2000});
    ASSERT_NE(first, nullptr);
    // The colour is set after placing, so the first drawer's knob is exchanged for the
    // push-to-open grip that the second drawer must then take over.
    first->set_color(glass);
    ASSERT_NE(dynamic_cast<zel::grip_zubor*>(first->get_grip()), nullptr);
    auto* second = new_drawer(false);
    second->set_color(wood);
    // The wooden drawer goes into another module of the run, so it can learn of glass and grip
    // just through the interior. The result of the click replaces the pointer, as it is null when
    // placing is refused.
    second = click(second, modules[1], {1000, 6000, 2000});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->get_color(), glass) << "the interior's fronts are glass";
    EXPECT_NE(dynamic_cast<zel::grip_zubor*>(second->get_grip()), nullptr);
    // The grip is the drawer's one child: taking over the first drawer's grip must not leave a
    // second grip behind.
    EXPECT_EQ(second->get_child_objects().size(), 1u);
    EXPECT_EQ(first->get_color(), glass) << "no colour passed back";
}

TEST_F(placing, wood_turned_glass_turns_the_other_fronts_once)
{
    drawer_run* run = add_run();
    const auto modules = modules_of(run);
    std::vector<counting_drawer*> drawers;
    for (int i = 0; i < 3; ++i) {
        // The shared helper makes plain drawers, so the line and the front height are set by hand
        // here, the line first because the smallest height is read from it.
        auto* made = new counting_drawer;
        made->set_interior_info(rundvik);
        made->set_front_height(rundvik->get_drawer_min_height(false));
        counting_drawer* d = click(made, modules[i], {1000, 3000, 2000});
        ASSERT_NE(d, nullptr);
        d->set_color(wood);
        drawers.push_back(d);
    }
    zel::single_drawer* single = click(new zel::single_drawer(nullptr), modules[0], {1000, 12000, 2000});
    ASSERT_NE(single, nullptr);
    single->set_color(wood);
    const refcount_ptr<zel::object_color> single_colour = single->get_color();
    // Placing and the first colouring have raised the counters, so they go back to 0 to leave the
    // one change under test.
    for (counting_drawer* d : drawers) {
        d->colourings = 0;
    }
    drawers[1]->set_color(glass);
    for (counting_drawer* d : drawers) {
        EXPECT_EQ(d->get_color(), glass);
        // A count of 1 holds for the drawer that was coloured as well. Were the others to pass
        // their new colour on in turn, its count would rise to 2 or more.
        EXPECT_EQ(d->colourings, 1) << "once each";
        EXPECT_FALSE(d->get_flag(zel::FLAG_PASSIVE_COLORING));
        EXPECT_NE(dynamic_cast<zel::grip_zubor*>(d->get_grip()), nullptr);
    }
    EXPECT_EQ(single->get_color(), single_colour) << "a single drawer is no variable drawer";
    drawers[0]->set_color(second_glass);
    EXPECT_EQ(drawers[0]->get_color(), second_glass);
    EXPECT_EQ(drawers[1]->get_color(), glass) << "glass to glass changes nothing else";
    EXPECT_EQ(drawers[1]->colourings, 1);
    // The step from glass to another material is passed on like the step to glass. The first
    // drawer holds the second glass at this point, so drawers with differing glasses are brought
    // together too.
    drawers[2]->set_color(melamine);
    for (counting_drawer* d : drawers) {
        EXPECT_EQ(d->get_color(), melamine) << "leaving glass turns them all";
    }
}

TEST_F(placing, an_onlaying_front_overlaps_free_edges_and_not_covered_ones)
{
    drawer_module* m = add_module();
    variable_size_drawer* lower = click(new_drawer(true), m, {1000, 1000, 2000});
    ASSERT_NE(lower, nullptr);
    const int lower_top = lower->get_top();
    EXPECT_EQ(lower->get_front_overlap(2), 90) << "free above";
    EXPECT_EQ(lower->get_front_overlap(3), 90) << "free below";
    // A drawer right above: the edge between them is covered.
    auto* upper = new_drawer(true);
    ASSERT_TRUE(m->add_child_object(upper));
    // A gap of 100 is less than a board, so the upper drawer covers the lower one's top edge. Both
    // drawers are then checked, because the shared edge belongs to the overlap of each.
    upper->place({0, lower_top + 100, 270}, {module_width, upper->get_height(), 5920});
    lower->calc_env_dependencies();
    upper->calc_env_dependencies();
    EXPECT_EQ(lower->get_front_overlap(2), 0);
    EXPECT_EQ(upper->get_front_overlap(3), 0);
    EXPECT_EQ(upper->get_front_overlap(2), 90);
}

class trouser_rack : public zel::pants_drawer_rack
{
public:
    trouser_rack() : pants_drawer_rack(nullptr) {}
    object* do_clone() const override { return new trouser_rack(*this); }
};

class plinth_board : public model_stubs::interior_object_stub<zel::plinth>
{
public:
    plinth_board() : interior_object_stub(nullptr) {}
};

// A knob whose blocked check finds it blocked while asked to.
class blocked_grip : public zel::grip_knob
{
public:
    blocked_grip() : grip_knob(nullptr) {}
    object* do_clone() const override { return new blocked_grip(*this); }
    void check_blocked() override
    {
        // The old state is cleared first, so switching the flag off is enough to make the next
        // check find the grip free.
        reset_error_state();
        if (blocked) {
            set_error_state(1);
            set_error_msg_id("ERR_GRIP_BLOCKED");
        }
    }
    bool blocked = true;
};

class light_part : public model_stubs::interior_object_stub<zel::shelf_light>
{
public:
    // A light without a parent until a test adds it to a shelf; the count of 1 below makes it a
    // part that does carry a light.
    light_part() : interior_object_stub(nullptr) {}
    int get_light_count() const override { return 1; }
};

// The top and bottom overlaps of an onlaying front: the line's 90 over a
// free edge, 0 where a neighbour less than a board away covers it, the
// plinth overlap over the plinth.
TEST_F(placing, the_vertical_overlaps_follow_what_meets_the_front)
{
    enum neighbour
    {
        none,
        drawer_above,
        rack_above,
        drawer_below,
        plinth_below
    };
    const struct
    {
        const char* what;
        neighbour next;
        bool over_plinth;
        int top;
        // The drawer reaches from 5000 to 6880. Neighbours above start at 6980 and those below end
        // at 4900, so each gap is 100 and the kind of neighbour and the flag decide. The 730 over
        // the plinth takes the front down to 4270, while the plinth's foot is at 4200.
        int bottom;
    } cases[] = {
        {"free", none, false, 90, 90},
        {"a drawer 100 above", drawer_above, false, 0, 90},
        {"a trouser rack above covers nothing", rack_above, false, 90, 90},
        {"a drawer 100 below", drawer_below, false, 90, 0},
        {"the plinth right below", plinth_below, true, 90, 730},
        {"the plinth without the flag", plinth_below, false, 90, 90},
    };
    for (const auto& c : cases) {
        drawer_module* m = add_module();
        auto* d = new_drawer(true);
        ASSERT_TRUE(m->add_child_object(d));
        catalogue_doubles::set_box(d, {0, 5000, 270}, {module_width, 1880, 5920});
        if (c.over_plinth) {
            d->set_flag(zel::FLAG_OVERLAP_PLINTH);
        }
        zel::sized_object* other = nullptr;
        switch (c.next) {
        case none:
            break;
        case drawer_above:
        case rack_above:
            // The cast gives both branches one pointer type; a rack pointer and a drawer pointer
            // would not convert to each other, and the expression would not compile.
            other =
                c.next == rack_above ? static_cast<zel::sized_object*>(new trouser_rack) : new_drawer(true);
            catalogue_doubles::set_box(other, {0, 5000 + 1880 + 100, 270}, {module_width, 1880, 5920});
            break;
        case drawer_below:
            other = new_drawer(true);
            catalogue_doubles::set_box(other, {0, 5000 - 100 - 1880, 270}, {module_width, 1880, 5920});
            break;
        case plinth_below:
            other = new plinth_board;
            catalogue_doubles::set_box(other, {0, 5000 - 100 - 700, 0}, {module_width, 700, 5800});
            break;
        }
        if (other) {
            // The neighbour has to stand in the same module before the overlaps are worked out,
            // because that is where the drawer meets it.
            ASSERT_TRUE(m->add_child_object(other));
        }
        d->adapt_vertical_overlaps();
        EXPECT_EQ(d->get_front_overlap(2), c.top) << c.what;
        EXPECT_EQ(d->get_front_overlap(3), c.bottom) << c.what;
    }
}

TEST_F(placing, the_drawer_below_a_point_is_the_highest_under_it)
{
    drawer_module* m = add_module();
    auto put = [&](int x, int y, int width) {
        auto* d = new_drawer(false);
        catalogue_doubles::set_box(d, {x, y, 380}, {width, 1190, 5620});
        m->add_child_object(d);
        return d;
    };
    variable_size_drawer* low = put(0, 1000, 4500);
    variable_size_drawer* high = put(0, 4000, 4500);
    // This one is higher than the drawer at 4000 but starts at x = 4500, so for points at x = 1000
    // it must be passed over.
    put(4500, 6000, 4500);
    variable_size_drawer* self = put(0, 9000, 9000);
    EXPECT_EQ(self->find_drawer_below({1000, 8000, 0}, m), high);
    EXPECT_EQ(self->find_drawer_below({1000, 3000, 0}, m), low);
    EXPECT_EQ(self->find_drawer_below({1000, 500, 0}, m), nullptr);
    // The point lies inside the searching drawer, which reaches from 9000 to 10190. It is the
    // highest at that point, so it has to leave itself out to find the one at 4000.
    EXPECT_EQ(self->find_drawer_below({1000, 9500, 0}, m), high) << "never the drawer itself";
    EXPECT_EQ(self->find_drawer_below({1000, 9500, 0}, nullptr), nullptr);
}

// The blocking check in front of the drawer (state 1) and a blocked grip
// (state 2 with the grip's message).
TEST_F(placing, a_drawer_and_its_grip_report_what_blocks_them)
{
    catalogue_rooms::add_room_walls(*space);
    drawer_module* m = add_module();
    m->set_position({2000, 0, 0});
    variable_size_drawer* d = click(new_drawer(false), m, {1000, 3000, 2000});
    ASSERT_NE(d, nullptr);
    space->calc_env_dependencies();
    EXPECT_EQ(d->get_error_state(), 0);
    // A box standing in front of the module where the drawer pulls out.
    auto* in_front = new zel::box_obstacle(nullptr);
    // The box is placed in room coordinates: x = 5000 is 3000 into the module that starts at 2000,
    // and it begins 500 in front of the module.
    in_front->set_position({2000 + 3000, 3000, module_depth + 500});
    in_front->set_size({1000, 1000, 1000});
    space->add_object(in_front);
    d->calc_env_dependencies();
    // Bit 1 is tested by itself here, so another bit in the state would not disturb the check;
    // later comparisons take the whole value.
    EXPECT_EQ(d->get_error_state() & 1, 1);
    EXPECT_EQ(d->get_error_msg_id(), zel::ERR_OBJECT_BLOCKED);
    // The space gives the removed object back to the caller, who has to delete it.
    delete space->remove_object(in_front);
    d->calc_env_dependencies();
    EXPECT_EQ(d->get_error_state(), 0) << "the check clears its own state";

    // A grip its own check finds blocked puts the drawer into state 2.
    auto* grip = new blocked_grip;
    // The grip is added as this very object, so the test can switch its flag afterwards;
    // replace_grip would not serve, as it takes a copy.
    ASSERT_TRUE(d->add_object(grip));
    d->calc_env_dependencies();
    // The whole state is compared: 2 alone means that the obstacle's bit is gone and that the
    // grip's own state 1 appears as 2 on the drawer.
    EXPECT_EQ(d->get_error_state(), 2);
    EXPECT_EQ(d->get_error_msg_id(), "ERR_GRIP_BLOCKED");
    grip->blocked = false;
    d->calc_env_dependencies();
    EXPECT_EQ(d->get_error_state(), 0);
}

// A drawer placed right under a shelf takes the shelf's lights away.
TEST_F(placing, a_drawer_below_a_shelf_takes_its_lights)
{
    drawer_module* m = add_module();
    const int top = 840 + 1310 + 2 * 1230;
    shelf_double* shelf = shelf_at(m, top + 100);
    auto* light = new light_part;
    ASSERT_TRUE(shelf->add_child_object(light));
    shelf_double* high = shelf_at(m, top + 5000);
    auto* far_light = new light_part;
    ASSERT_TRUE(high->add_child_object(far_light));
    ASSERT_NE(click(new_drawer(false), m, {1000, 3000, 2000}), nullptr);
    // The light is marked, not yet deleted, so its pointer can still be read. Its shelf is 100
    // above the drawer's top at 4610, the other one 5000 above.
    EXPECT_TRUE(light->is_marked_for_delete());
    EXPECT_FALSE(far_light->is_marked_for_delete());
}

TEST_F(placing, onlaying_fronts_collide_by_front_zone_and_body_and_the_catalogue_depth_is_the_modules)
{
    drawer_module* m = add_module();
    variable_size_drawer* d = click(new_drawer(true), m, {1000, 3000, 2000});
    ASSERT_NE(d, nullptr);
    const std::vector<zel::collision_box> boxes = d->get_collision_boxes();
    ASSERT_EQ(boxes.size(), 2u);
    // The first box is the front zone, 220 thick over the full height. The second is the body
    // behind it, from 260 to 1580, so it stays clear of the front's lower 260 and upper 300.
    EXPECT_EQ(boxes[0].get_position(), vector3<double>(0, 0, 5920 - 220));
    EXPECT_EQ(boxes[0].get_size(), vector3<double>(module_width, 1880, 220));
    EXPECT_EQ(boxes[1].get_position(), vector3<double>(0, 260, 0));
    EXPECT_EQ(boxes[1].get_size(), vector3<double>(module_width, 1880 - 560, 5920 - 220));
    EXPECT_EQ(d->get_catalog_size(), vector3<int>(module_width, 1880, module_depth));
    EXPECT_EQ(d->get_height_type(), 1880);
}

// The check re-fits a drawer to its compartment and takes a new depth
// when its colour changed.
TEST_F(placing, the_check_fits_the_width_again_and_takes_the_depth_of_a_new_front)
{
    drawer_module* m = add_module();
    variable_size_drawer* d = click(new_drawer(false), m, {1000, 3000, 2000});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->get_depth(), 5620);
    internal_side* s = side_at(m, 7000, 0, module_height);
    d->set_color(glass); // 6000 - 240: guider 5620 still
    space->calc_env_dependencies();
    EXPECT_EQ(d->get_width(), 7000);
    // The check has dealt with the colour change although the depth came out the same: 6000 - 240
    // = 5760 still snaps to 5620.
    EXPECT_FALSE(d->needs_depth_update());
    m->set_size({module_width, module_height, 5800});
    d->set_color(wood);
    space->calc_env_dependencies();
    // With a knob the reserve would be 150, and 5650 would still give 5620; the 200 of the
    // push-to-open grip leaves 5600, which goes down to 5320.
    EXPECT_EQ(d->get_depth(), 5320) << "5800 less 200: the push-to-open grip of the glass front stays";
    EXPECT_EQ(d->get_position().z, 5800 - 5320);
    m->delete_child(s);
}

// A drawer's height was lost when a design was read: placing it again set
// its height to the front height, which a read drawer did not have.
TEST_F(placing, a_drawer_read_from_a_design_keeps_its_height_when_placed_again)
{
    drawer_module* m = add_module();
    variable_size_drawer* d = click(new_drawer(false, true), m, {1000, 3000, 2000});
    ASSERT_NE(d, nullptr);
    const vector3<int> size = d->get_size();
    const vector3<int> position = d->get_position();
    std::unique_ptr<zel::object_space> read = read_text(text_of(*space));
    // The design is read into a second space, where the drawer keeps its id, so the copy can be
    // found while the original still exists.
    auto* back = dynamic_cast<variable_size_drawer*>(read->find_object(d->get_id()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->get_size(), size);
    // Placing the drawer with its own position and size must change nothing; a front height
    // missing after reading would show here as another height.
    back->place(back->get_position(), back->get_size());
    EXPECT_EQ(back->get_size(), size);
    EXPECT_EQ(back->get_position(), position);
    auto* module_back = dynamic_cast<zel::walled_module*>(back->get_parent());
    ASSERT_NE(module_back, nullptr);
    EXPECT_TRUE(back->readapt_in_parent());
    EXPECT_EQ(back->get_size(), size);
}

} // namespace catalogue_drawers_variable_drawer_placing_test
