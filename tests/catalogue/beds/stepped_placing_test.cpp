// Placing the beds on their step tables: the size snapped to the steps
// within the free floor and under the ceiling, the wall rules shared with the
// Brantel elements (binding with hysteresis, a point outside the room taken
// onto the nearest wall, a first width that stays on the wall), the step
// indices, the wall deleted under a bound bed, and the position visitor of a
// stepped object that gives one (the beds give none).
#include "bed_support.h"

#include "catalogue/part_base/adapt_position_visitor.h"

#include "modelbase/objects/frames.h"
#include "modelbase/settings.h"
#include "modelbase/space/wall.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace catalogue_beds_stepped_placing_test {

using bed_test_support::bed_design;
using zel::fenn_bed;
using zel::kestrin_bed;
using zel::mirel_bed;
using zel::tovan_bed;
using zel::ulmora_bed;

class SteppedPlacing : public bed_design
{
public:
    zel::wall* wall(const char* id) { return space->get_wall(id); }

    // The size the bed's fit answers for the box at the point, and the answer.
    std::pair<vector3<int>, bool> fit(zel::stepped_object& bed, const vector3<int>& at, vector3<int> size)
    {
        zel::placebox* box = box_for(bed);
        box->set_position(at);
        const bool ok = bed.fit_into_free_space(box, size, nullptr);
        drop_box(box);
        return {size, ok};
    }
};

// The room: W1 (0,0)-(40000,0), W2 (40000,0)-(40000,30000), W3 back to
// (0,30000), W4 back to the origin, 25000 high; the room lies at z > 0 of W1.
// Tovan: widths 9760 … 20760, heights 4190 and 5150, depths 19760 … 22760,
// the smallest fitting depth 20760.
TEST_F(SteppedPlacing, SizesSnapToTheNearestStepsTheSmallerOnATie)
{
    tovan_bed bed(nullptr);
    struct fit_case
    {
        vector3<int> asked;
        vector3<int> expected;
    };
    const fit_case cases[] = {
        // 11760 lies halfway between 10760 and 12760: the smaller.
        {{11760, 4190, 20760}, {10760, 4190, 20760}},
        {{11761, 4190, 20760}, {12760, 4190, 20760}},
        // Below the smallest and above the largest width; the sign stays.
        {{9000, 4190, 20760}, {9760, 4190, 20760}},
        {{25000, 4190, 20760}, {20760, 4190, 20760}},
        {{-11760, 4190, 20760}, {-10760, 4190, 20760}},
        // Heights: 4670 is halfway between 4190 and 5150.
        {{12760, 4670, 20760}, {12760, 4190, 20760}},
        {{12760, 4671, 20760}, {12760, 5150, 20760}},
        {{12760, 9000, 20760}, {12760, 5150, 20760}},
        // Outside precise placing 19760 is never chosen: 20760 is the least.
        {{12760, 4190, 19760}, {12760, 4190, 20760}},
        {{12760, 4190, 21260}, {12760, 4190, 20760}},
        {{12760, 4190, 40000}, {12760, 4190, 22760}},
    };
    // At (15000, 5000): 15000 free to the left, 25000 to the right and in front.
    for (const fit_case& c : cases) {
        const auto [size, ok] = fit(bed, {15000, 0, 5000}, c.asked);
        EXPECT_TRUE(ok) << c.asked.x << " x " << c.asked.y << " x " << c.asked.z;
        EXPECT_EQ(size, c.expected) << c.asked.x << " x " << c.asked.y << " x " << c.asked.z;
    }
}

TEST_F(SteppedPlacing, ADepthThatTheFreeFloorCannotTakeIsRefusedUnlessPrecise)
{
    tovan_bed bed(nullptr);
    // 21000 free in front of the bed at z 9000: 20760 fits.
    EXPECT_EQ(fit(bed, {10000, 0, 9000}, {12760, 4190, 22760}), std::make_pair(vector3<int>(12760, 4190, 20760), true));
    // 20000 free at z 10000: no depth of 20760 or more; the depth stays
    // where the free floor held it.
    EXPECT_EQ(fit(bed, {10000, 0, 10000}, {12760, 4190, 22760}), std::make_pair(vector3<int>(12760, 4190, 20000), false));
    // In precise placing 19760 counts.
    bed.set_precise_placing(true);
    EXPECT_EQ(fit(bed, {10000, 0, 10000}, {12760, 4190, 22760}), std::make_pair(vector3<int>(12760, 4190, 19760), true));
}

TEST_F(SteppedPlacing, UnderALowCeilingOnlyTheHeightsBelowTheClearanceCount)
{
    tovan_bed bed(nullptr);
    // A room 5000 high, the clearance 220: 5150 is too high, 4190 stays.
    space->set_height(5000);
    EXPECT_EQ(fit(bed, {10000, 0, 5000}, {12760, 5150, 20760}).first.y, 4190);
    // Precise placing frees the height between 4190 and 5000 - 220.
    bed.set_precise_placing(true);
    struct height_case
    {
        int asked;
        int expected;
    };
    for (const height_case& c : {height_case{4500, 4500}, {4780, 4780}, {5000, 4780}, {4000, 4190}}) {
        const auto [size, ok] = fit(bed, {10000, 0, 5000}, {12760, c.asked, 20760});
        EXPECT_EQ(size.y, c.expected) << c.asked;
        EXPECT_TRUE(ok) << c.asked;
    }
    // A room 4000 high: below the smallest height plus the clearance. A free
    // height becomes the smallest height; a snapped one keeps its value, and
    // the ceiling over the corners refuses the bed.
    space->set_height(4000);
    EXPECT_EQ(fit(bed, {10000, 0, 5000}, {12760, 4500, 20760}).first.y, 4190);
    bed.set_precise_placing(false);
    EXPECT_EQ(fit(bed, {10000, 0, 5000}, {12760, 5150, 20760}), std::make_pair(vector3<int>(12760, 5150, 20760), false));
}

TEST_F(SteppedPlacing, ASlopeOverOneCornerRefusesTheBed)
{
    tovan_bed bed(nullptr);
    EXPECT_TRUE(fit(bed, {10000, 0, 9000}, {12760, 4190, 20760}).second);
    // W3 (at z 30000) rises from 3000 at the wall to the ceiling 2000 mm in
    // front of it: 1.1 higher for each tenth of a millimetre. The bed's foot
    // corners at z 29760 stand 240 from it, under 3000 + 264.
    wall("W3")->set_slope(3000, 20000);
    EXPECT_FALSE(fit(bed, {10000, 0, 9000}, {12760, 4190, 20760}).second);
    // Its foot 7240 from W3 (3000 + 7964 high there): it fits.
    EXPECT_TRUE(fit(bed, {10000, 0, 2000}, {12760, 4190, 20760}).second);
}

TEST_F(SteppedPlacing, ABedOfNoDesignDoesNotFit)
{
    tovan_bed bed(nullptr);
    vector3<int> size(11760, 4190, 20760);
    EXPECT_FALSE(bed.fit_into_free_space(&bed, size, nullptr));
    EXPECT_EQ(size, vector3<int>(11760, 4190, 20760));
}

TEST_F(SteppedPlacing, StepIndicesStayOnTheTable)
{
    tovan_bed tovan(nullptr);
    fenn_bed fenn(nullptr);
    struct index_case
    {
        zel::stepped_object* bed;
        int asked;
        int expected;
    };
    const index_case cases[] = {
        {&tovan, -3, 0}, {&tovan, 1, 1}, {&tovan, 7, 1},
        // Fenn has a single height: every index becomes 0.
        {&fenn, 5, 0}, {&fenn, -1, 0},
    };
    for (const index_case& c : cases) {
        EXPECT_EQ(c.bed->set_height_step_index(c.asked), c.expected) << c.asked;
        EXPECT_EQ(c.bed->get_step_index().y, c.expected) << c.asked;
    }
    // Four depths: 0 … 3.
    EXPECT_EQ(tovan.set_depth_step_index(9), 3);
    EXPECT_EQ(tovan.set_depth_step_index(-9), 0);
}

// ---- Following the mouse ----

TEST_F(SteppedPlacing, ABedFollowingTheMouseTakesTheSmallestWidthAndTheLeastFittingDepth)
{
    // 25000 free in front of it.
    auto* bed = place_bed<tovan_bed>({10000, 3000, 5000}, {});
    EXPECT_EQ(bed->get_position(), vector3<int>(10000, 0, 5000));
    EXPECT_EQ(bed->get_size(), vector3<int>(9760, 4190, 20760));
    EXPECT_EQ(last_box_error, 0);
}

TEST_F(SteppedPlacing, ABedAtAWallsEndGrowsToTheLeftOfItsPosition)
{
    // 39000 along W1 the smallest width (9760) would pass W1's end at 40000.
    auto* bed = place_bed<tovan_bed>({39000, 0, 200}, {});
    EXPECT_EQ(bed->get_size(), vector3<int>(9760, 4190, 20760));
    EXPECT_EQ(bed->get_position(), vector3<int>(39000 - 9760, 0, 0));
    // 30000 along it, it fits to the right.
    auto* other = place_bed<tovan_bed>({30000, 0, 200}, {});
    EXPECT_EQ(other->get_position(), vector3<int>(30000, 0, 0));
    EXPECT_EQ(other->get_size().x, 9760);
}

TEST_F(SteppedPlacing, APointOutsideTheRoomLandsOnTheNearestWallWithinItsLength)
{
    tovan_bed bed(nullptr);
    zel::placebox* box = box_for(bed);
    bed.set_placement_step(0);
    struct pull_case
    {
        vector3<int> point;
        vector3<int> expected;
    };
    const pull_case cases[] = {
        // Behind W1: onto it, on the floor.
        {{20000, 12000, -3000}, {20000, 0, 0}},
        // Beyond the corner of W1 and W4: held to W1's start.
        {{-1000, 0, -3000}, {0, 0, 0}},
        // Behind W3 (at z 30000).
        {{15000, 0, 33000}, {15000, 0, 30000}},
    };
    for (const pull_case& c : cases) {
        box->set_position(c.point);
        EXPECT_EQ(box->get_position(), c.expected) << c.point.x << "," << c.point.z;
    }
}

TEST_F(SteppedPlacing, TheBoundWallIsKeptWithinTheAttractDistanceAndTurnsTheBed)
{
    ASSERT_EQ(settings::attract_distance, 500);
    tovan_bed bed(nullptr);
    zel::placebox* box = box_for(bed);
    bed.set_placement_step(0);
    box->set_position({30000, 0, 300});
    EXPECT_EQ(bed.get_attracted_wall(space.get()), wall("W1"));
    EXPECT_EQ(zel::get_global_rotation(*box), zel::get_global_rotation(*wall("W1")));
    // 450 from W1, 300 from W2: W1 stays.
    box->set_position({39700, 0, 450});
    EXPECT_EQ(bed.get_attracted_wall(space.get()), wall("W1"));
    EXPECT_EQ(zel::get_global_rotation(*box), zel::get_global_rotation(*wall("W1")));
    // 700 from W1, 200 from W2: W2, and its turn.
    box->set_position({39800, 0, 700});
    EXPECT_EQ(bed.get_attracted_wall(space.get()), wall("W2"));
    EXPECT_EQ(zel::get_global_rotation(*box), zel::get_global_rotation(*wall("W2")));
    // A copy refers to the same wall.
    std::unique_ptr<zel::object> copy(bed.clone());
    EXPECT_EQ(static_cast<zel::stepped_object*>(copy.get())->get_attracted_wall(space.get()), wall("W2"));
    // Precise placing binds nothing anew.
    bed.set_precise_placing(true);
    box->set_position({20000, 0, 300});
    EXPECT_EQ(bed.get_attracted_wall(space.get()), wall("W2"));
}

TEST_F(SteppedPlacing, InALaterStepThePositionOnlyGoesOntoTheFloor)
{
    tovan_bed bed(nullptr);
    zel::placebox* box = box_for(bed);
    bed.set_placement_step(1);
    box->set_position({21234, 900, 700});
    EXPECT_EQ(box->get_position(), vector3<int>(21234, 0, 700));
}

TEST_F(SteppedPlacing, DraggingTheSizeKeepsTheWidthOnTheStepsAndTheHeightOnItsIndex)
{
    auto* bed = place_bed<tovan_bed>({10000, 0, 5000}, vector3<int>(15000, 9999, 21000));
    EXPECT_EQ(bed->get_size(), vector3<int>(14760, 4190, 20760));
    // The bed's height index chooses the height of the plan's drag.
    tovan_bed tall(nullptr);
    tall.set_height_step_index(1);
    zel::placebox* box = box_for(tall);
    tall.set_placement_step(0);
    box->set_position({10000, 0, 5000});
    tall.set_placement_step(1);
    box->set_size({15000, 0, 21000});
    EXPECT_EQ(box->get_size(), vector3<int>(14760, 5150, 20760));
    // A bed is never turned by the drag's direction.
    box->set_size({-15000, 0, -21000});
    EXPECT_EQ(box->get_rotation(), 0.0);
}

TEST_F(SteppedPlacing, PlaceTurnsANegativeSizePositive)
{
    auto* bed = new tovan_bed(nullptr);
    space->add_object(bed);
    bed->place({20000, 0, 25000}, {-10760, 4190, -20760});
    EXPECT_EQ(bed->get_position(), vector3<int>(20000 - 10760, 0, 25000 - 20760));
    EXPECT_EQ(bed->get_size(), vector3<int>(10760, 4190, 20760));
}

// ---- A stepped object with a position visitor ----

// Keeps what the placing handed it when asked for candidates, and answers
// a point of its own.
class recording_visitor : public zel::adapt_position_visitor
{
public:
    void collect_candidates() override
    {
        ++calls;
        best = get_best_distance();
        context = get_context_object();
        reference = get_reference_object();
        query = get_query_point();
        result = get_result_point();
        object_position = get_object_position();
        set_result_point(answer);
    }

    vector3<int> answer;
    int calls = 0;
    double best = 0.0;
    zel::object* context = nullptr;
    zel::sized_object* reference = nullptr;
    vector3<int> query;
    vector3<int> result;
    vector3<int> object_position;
};

// A Tovan bed that gives the visitor.
class visited_bed : public tovan_bed
{
public:
    explicit visited_bed(recording_visitor& visitor) : tovan_bed(nullptr), m_visitor(visitor) {}
    zel::adapt_position_visitor* get_adapt_position_visitor() override { return &m_visitor; }

private:
    recording_visitor& m_visitor;
};

TEST_F(SteppedPlacing, TheBedLinesGiveNoPositionVisitor)
{
    tovan_bed tovan(nullptr);
    kestrin_bed kestrin(nullptr);
    ulmora_bed ulmora(nullptr);
    fenn_bed fenn(nullptr);
    mirel_bed mirel(nullptr);
    for (zel::stepped_object* bed : std::initializer_list<zel::stepped_object*>{&tovan, &kestrin, &ulmora, &fenn, &mirel}) {
        EXPECT_EQ(bed->get_adapt_position_visitor(), nullptr) << bed->class_id();
    }
}

TEST_F(SteppedPlacing, AGivenVisitorIsAskedAtThePointAndItsAnswerTaken)
{
    recording_visitor visitor;
    visited_bed bed(visitor);
    zel::placebox* box = box_for(bed);
    bed.set_placement_step(0);
    visitor.answer = {15000, 0, 9000};
    box->set_position({15000, 0, 9000});
    ASSERT_EQ(box->get_position(), vector3<int>(15000, 0, 9000));
    // Left from an earlier snap: the placing resets them.
    visitor.set_best_distance(5.0);
    visitor.set_context_object(nullptr);
    visitor.set_reference_object(nullptr);
    // In the middle of the room: no wall within 500 and nothing to
    // attract, so the visitor is asked at the point itself, on the floor.
    visitor.answer = {21000, 0, 13000};
    box->set_position({20000, 900, 12000});
    EXPECT_EQ(visitor.calls, 2);
    EXPECT_EQ(visitor.best, 2147483647.0);
    EXPECT_EQ(visitor.context, box);
    EXPECT_EQ(visitor.reference, &bed);
    EXPECT_EQ(visitor.query, vector3<int>(20000, 0, 12000));
    EXPECT_EQ(visitor.result, vector3<int>(20000, 0, 12000));
    EXPECT_EQ(visitor.object_position, vector3<int>(15000, 0, 9000));
    EXPECT_EQ(box->get_position(), vector3<int>(21000, 0, 13000));
}

TEST_F(SteppedPlacing, AVisitorsAnswerBeyondTheFreeFloorIsHeldToIt)
{
    recording_visitor visitor;
    visited_bed bed(visitor);
    zel::placebox* box = box_for(bed);
    bed.set_placement_step(0);
    struct answer_case
    {
        vector3<int> answer;
        vector3<int> expected;
    };
    // The room runs from 0 to 40000 along x and 0 to 30000 along z.
    const answer_case cases[] = {
        {{-3000, 0, 13000}, {0, 0, 13000}},
        {{45000, 0, 13000}, {40000, 0, 13000}},
        {{21000, 0, -2000}, {21000, 0, 0}},
        {{21000, 0, 31000}, {21000, 0, 30000}},
        {{22000, 0, 14000}, {22000, 0, 14000}},
    };
    for (const answer_case& c : cases) {
        visitor.answer = c.answer;
        box->set_position({20000, 0, 12000});
        EXPECT_EQ(box->get_position(), c.expected) << c.answer.x << "," << c.answer.z;
    }
}

TEST_F(SteppedPlacing, TheVisitorIsAskedOnlyWhileTheObjectFollowsTheMouseFreely)
{
    recording_visitor visitor;
    visited_bed bed(visitor);
    zel::placebox* box = box_for(bed);
    visitor.answer = {21000, 0, 13000};
    // Sizing (a later step): not asked, the point only goes onto the floor.
    bed.set_placement_step(1);
    box->set_position({20000, 900, 12000});
    EXPECT_EQ(visitor.calls, 0);
    EXPECT_EQ(box->get_position(), vector3<int>(20000, 0, 12000));
    // Placed against a reference object: not asked.
    bed.set_placement_step(0);
    vector3<int> at(18000, 0, 11000);
    EXPECT_TRUE(bed.snap_placing_position(box, at, wall("W1")));
    EXPECT_EQ(visitor.calls, 0);
    EXPECT_EQ(at, vector3<int>(18000, 0, 11000));
    // In precise placing it is asked (only the attraction is left out).
    bed.set_precise_placing(true);
    box->set_position({20000, 0, 12000});
    EXPECT_EQ(visitor.calls, 1);
    EXPECT_EQ(box->get_position(), vector3<int>(21000, 0, 13000));
}

// ---- The wall deleted under a bound bed ----

TEST_F(SteppedPlacing, ABedWhoseWallWasDeletedPlacesAgainWithoutIt)
{
    tovan_bed bed(nullptr);
    zel::placebox* box = box_for(bed);
    bed.set_placement_step(0);
    box->set_position({20000, 0, 200});
    ASSERT_EQ(bed.get_attracted_wall(space.get()), wall("W1"));
    delete space->remove_object(wall("W1"));
    space->recalc_floor();
    EXPECT_EQ(bed.get_attracted_wall(space.get()), nullptr);
    // Placing goes on: the size (no wall's end counts any more) and the position.
    box->set_position({38000, 0, 300});
    box->set_size({0, 0, 0});
    EXPECT_EQ(box->get_size().x, 9760);
}

} // namespace catalogue_beds_stepped_placing_test
