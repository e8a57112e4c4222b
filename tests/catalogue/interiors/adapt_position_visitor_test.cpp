// The position visitor: where a point on or beside an object's footprint
// snaps (nearest edge, free edges only, every edge within the attract
// distance, clamping from outside), which candidate wins, and which objects
// the interior framework's visitor offers itself to.
#include "../room_walls.h"
#include "interior_support.h"

#include "catalogue/boards/board_panels.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "modelbase/settings.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall.h"

#include <limits>

namespace tests_catalogue_interiors_adapt_position_visitor_test {

// A free-standing cabinet of the design.
class cabinet : public zel::sized_object
{
public:
    // The flag decides what is_toplevel_objecttype answers, so a test can stand two cabinets that
    // differ in nothing else; clones keep it through the copy constructor.
    explicit cabinet(bool top_level = true) : sized_object(nullptr), m_top_level(top_level) { set_id("cabinet"); }
    object* do_clone() const override { return new cabinet(*this); }
    std::string class_id() const override { return "test_cabinet"; }
    bool is_toplevel_objecttype() const override { return m_top_level; }

private:
    bool m_top_level;
};

// Counts as a top-level object, so when the interior visitor passes it over, the top-level test
// cannot be the reason.
class test_floor_panel : public zel::floor_panel
{
public:
    test_floor_panel() : floor_panel(nullptr) { set_id("floor_panel"); }
    object* do_clone() const override { return new test_floor_panel(*this); }
    std::string class_id() const override { return "test_floor_panel"; }
    bool is_toplevel_objecttype() const override { return true; }
};

// A room of 40000 x 30000: W1 along the back (z 0), W2 right, W3 front, W4 left.
class AdaptPosition : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        catalogue_rooms::add_room_walls(*space);
    }

    // Position and size are set before the object is added, so it enters the space with its final
    // footprint.
    template <class T> T* stand(T* o, const vector3<int>& at, const vector3<int>& size)
    {
        o->set_position(at);
        o->set_size(size);
        return add(o);
    }

    // Starts a snap of the point: the result is the point itself, no best yet.
    void start(zel::adapt_position_visitor& v, const vector3<int>& point)
    {
        v.set_query_point(point);
        v.set_result_point(point);
        // The largest int stands for "no snap yet": distances in a room of this size stay far
        // below it, and the tests compare with this exact value to see that no candidate was
        // taken.
        v.set_best_distance(2147483647.0);
    }
};

TEST_F(AdaptPosition, APointSnapsToAnEdgeOfTheFootprint)
{
    // The two attracted rows rest on this value: (300, 3600) lies 300 from the left edge and 400
    // from the front one, both within 500, while (3000, 2000) is at least 2000 from every edge.
    static_assert(settings::attract_distance == 500);
    // 6000 wide and 4000 deep, free all round.
    cabinet* c = stand(new cabinet, {10000, 0, 10000}, {6000, 20000, 4000});
    struct snap
    {
        const char* name;
        vector3<int> point; // in the cabinet's frame
        bool attract;
        vector3<int> result;
        // On the footprint a plain snap counts 0 however far the point moves. An attracted or
        // clamped point counts the way it moved: 300 in x and 400 in z give 500.
        double distance;
    };
    for (const snap& s : std::vector<snap>{
             {"nearest edge, the left one", {300, 0, 2000}, false, {0, 0, 2000}, 0},
             {"nearest edge, the right one", {5800, 0, 1000}, false, {6000, 0, 1000}, 0},
             {"nearest edge, the front one", {3000, 0, 3100}, false, {3000, 0, 4000}, 0},
             {"attracted by two edges at once", {300, 0, 3600}, true, {0, 0, 4000}, 500},
             {"attracted by none", {3000, 0, 2000}, true, {3000, 0, 2000}, 0},
             {"outside, clamped", {-100, 0, 2000}, false, {0, 0, 2000}, 100},
             {"outside a corner, clamped", {6300, 0, 4400}, false, {6000, 0, 4000}, 500}}) {
        zel::adapt_position_visitor v;
        start(v, c->local_to_world(s.point));
        // With the second argument false, edges standing against a wall would count too; here the
        // cabinet is free all round, so only the attract flag changes the outcome.
        v.adapt(c, false, s.attract);
        EXPECT_EQ(v.get_result_point(), c->local_to_world(s.result)) << s.name;
        EXPECT_EQ(v.get_best_distance(), s.distance) << s.name;
    }
}

TEST_F(AdaptPosition, WithFreeSidesAWallAtAnEdgeSendsThePointToAnotherEdge)
{
    // Against the left wall, clear of the back wall.
    cabinet* c = stand(new cabinet, {0, 0, 10000}, {6000, 20000, 4000});
    zel::adapt_position_visitor v;
    start(v, {800, 0, 12000});
    v.adapt(c, false, false);
    EXPECT_EQ(v.get_result_point(), vector3<int>(0, 0, 12000)) << "any edge: the wall's";

    // The visitor must be started afresh: the snap before left a best distance of 0, which no
    // later candidate can beat. The left edge, 800 away, is now ruled out by its wall; back and
    // front are both 2000 away, and the back one is taken.
    start(v, {800, 0, 12000});
    v.run(c, true);
    EXPECT_EQ(v.get_result_point(), vector3<int>(800, 0, 10000)) << "free edges: the back one, 2000 away";

    zel::xz_bounds bounds;
    // The bounds are in the cabinet's own frame. The room's z runs from 0 to 30000 and the cabinet
    // stands at z 10000, hence -10000 to 20000.
    ASSERT_TRUE(v.get_free_bounds(c, bounds));
    EXPECT_DOUBLE_EQ(bounds.x_min, 0.0) << "the wall right at the left edge";
    EXPECT_DOUBLE_EQ(bounds.x_max, 40000.0);
    EXPECT_DOUBLE_EQ(bounds.z_min, -10000.0);
    EXPECT_DOUBLE_EQ(bounds.z_max, 20000.0);
}

// A cabinet filling the room has a wall at every edge: with free sides it
// offers no edge, and a point on it keeps the snap found before.
TEST_F(AdaptPosition, WithFreeSidesAnObjectWithWallsAllRoundOffersNoEdge)
{
    cabinet* wall_to_wall = stand(new cabinet, {0, 0, 0}, {40000, 20000, 30000});
    zel::adapt_position_visitor v;
    start(v, {800, 0, 12000});
    v.run(wall_to_wall, true);
    EXPECT_EQ(v.get_result_point(), vector3<int>(800, 0, 12000));
    EXPECT_EQ(v.get_best_distance(), 2147483647.0);

    // The point lies 200 left of this cabinet and 100 behind it, so it is clamped to the corner at
    // a distance above 0. The point is also on the footprint of the room-filling cabinet, where
    // any edge offered would count 0 and win; the earlier snap staying therefore proves that none
    // was offered.
    cabinet* beside = stand(new cabinet, {1000, 0, 12100}, {2000, 20000, 2000});
    start(v, {800, 0, 12000});
    v.run(beside, true);
    v.run(wall_to_wall, true);
    EXPECT_EQ(v.get_result_point(), vector3<int>(1000, 0, 12100)) << "the earlier snap stays";
}

TEST_F(AdaptPosition, ACandidateReplacesTheResultOnlyWhenStrictlyNearer)
{
    cabinet* first = stand(new cabinet, {10000, 0, 10000}, {2000, 20000, 2000});
    cabinet* second = stand(new cabinet, {12100, 0, 10000}, {2000, 20000, 2000});
    // This one and the next differ only in depth: their front edges lie at z 10900 and 10970, so
    // the point at z 11000 is 100 from one and 30 from the other.
    cabinet* farther = stand(new cabinet, {12030, 0, 9000}, {2000, 20000, 1900});
    cabinet* nearer = stand(new cabinet, {12030, 0, 9000}, {2000, 20000, 1970});
    zel::adapt_position_visitor v;
    start(v, {12050, 0, 11000}); // 50 beyond the first, 50 before the second
    v.run(first, true);
    EXPECT_EQ(v.get_result_point(), vector3<int>(12000, 0, 11000));
    v.run(second, true);
    EXPECT_EQ(v.get_result_point(), vector3<int>(12000, 0, 11000)) << "as near: the first stays";
    v.run(farther, true);
    EXPECT_EQ(v.get_result_point(), vector3<int>(12000, 0, 11000)) << "100 away";
    EXPECT_EQ(v.get_best_distance(), 50.0);
    // Clamping in z gives (12050, 10970); the left edge, 20 away, then pulls the point to x 12030.
    // The best distance stays the 30 to the footprint, not the 36 or so to the corner.
    v.run(nearer, true);
    EXPECT_EQ(v.get_result_point(), vector3<int>(12030, 0, 10970)) << "30 away, then pulled onto its corner";
    EXPECT_EQ(v.get_best_distance(), 30.0);

    // The point is 150 beyond the first cabinet and 50 inside the second. The second wins with a
    // distance of 0, although its snap still moves the point by 50.
    start(v, {12150, 0, 11000}); // on the second
    v.run(first, true);
    v.run(second, true);
    EXPECT_EQ(v.get_result_point(), vector3<int>(12100, 0, 11000)) << "on a footprint the snap counts 0";
    EXPECT_EQ(v.get_best_distance(), 0.0);
}

TEST_F(AdaptPosition, TheInteriorVisitorSnapsToObstaclesAndCabinetsButNotToFloorPanels)
{
    zel::adapt_interior_position_visitor v;
    cabinet* anchor = stand(new cabinet, {30000, 0, 25000}, {1000, 1000, 1000});
    // The context object gives the visitor its surroundings to search; the last check below shows
    // that without one it finds nothing. The anchor stands well away from all the points tried.
    v.set_context_object(anchor);
    stand(new zel::box_obstacle(nullptr), {20000, 0, 20000}, {3000, 800, 3000});
    stand(new test_floor_panel, {5000, 0, 5000}, {2000, 100, 2000});
    stand(new cabinet, {10000, 0, 10000}, {6000, 20000, 4000});
    // The same size as the cabinet before it, and its row tries the same spot of the footprint,
    // 300 from the left edge, so only the top-level flag can explain the different result.
    stand(new cabinet(false), {10000, 0, 20000}, {6000, 20000, 4000});
    struct offered
    {
        const char* name;
        vector3<int> point;
        vector3<int> result;
        // The obstacle's 300 is the way the point moved, though the point lies on its footprint;
        // the cabinet's equal move counts 0.
        double distance;
    };
    for (const offered& o : std::vector<offered>{
             {"a box obstacle attracts within reach", {20300, 0, 21500}, {20000, 0, 21500}, 300},
             {"a floor panel does not snap", {5300, 0, 5300}, {5300, 0, 5300}, 2147483647.0},
             {"a cabinet: its nearest free edge", {10300, 0, 12000}, {10000, 0, 12000}, 0},
             {"no top-level object", {10300, 0, 22000}, {10300, 0, 22000}, 2147483647.0},
             {"nothing under the point", {2000, 0, 25000}, {2000, 0, 25000}, 2147483647.0}}) {
        start(v, o.point);
        v.collect_candidates();
        EXPECT_EQ(v.get_result_point(), o.result) << o.name;
        EXPECT_EQ(v.get_best_distance(), o.distance) << o.name;
    }

    // Tries the very point that snapped to the cabinet above, so the missing context object is the
    // only difference.
    zel::adapt_interior_position_visitor alone;
    start(alone, {10300, 0, 12000});
    alone.collect_candidates();
    EXPECT_EQ(alone.get_result_point(), vector3<int>(10300, 0, 12000)) << "without a context object";
}

} // namespace tests_catalogue_interiors_adapt_position_visitor_test
