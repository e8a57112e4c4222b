// The rounded corner element: the variants it fits, its neighbours and the
// link pass over a design, its checks and its answers to shelf lights, its
// blendes and colours, the rounded shelf's outline and placing, the default
// filling, a design's round trip through the class registry (also with
// missing or bad keys) and a room with an element at the free end of a run.
#include "../grouped_colour.h"
#include "../interiors/interior_support.h"
#include "../room_walls.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/lines/order_marks.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/rundvik_info.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using zel::object;
using zel::quarter_element;
using zel::quarter_element_blende;
using zel::quarter_rounded_shelf;

// Fixture for the tests below: a room in space plus the three interior policies. An ASSERT that
// fails in SetUp makes googletest skip the test body but still run TearDown, so TearDown has to
// cope with a setup that stopped halfway.
class RoundedElement : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        // The policies have to be built before find_interior_info can find the line by its key.
        // The pointer it returns is what the elements are later compared with.
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>,
                                 make_interior_policy<rundvik38_info>});
        rundvik = find_interior_info("rundvik");
        ASSERT_NE(rundvik, nullptr);
        // Both colours join the same group and white is the default, so an element that shows oak
        // in a test took it from a set_color call or from a neighbour, not from the default.
        test_colours::in_groups(white, {"RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE"});
        test_colours::in_groups(oak, {"RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE"});
        zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
    }
    void TearDown() override
    {
        // The base is torn down first, while the policies still exist. Elements hold pointers to
        // their line's info, so freeing the policies earlier would leave those pointers dangling
        // during the base's cleanup.
        interior_test::TearDown();
        free_interior_policies();
    }

    // Adds an element with the full height of 23490 to the room. The variant is set before the
    // size, and no position is set, so tests that need a certain place set it themselves.
    quarter_element* element_of_size(int width, int depth, int variant = 1)
    {
        auto* e = add(new quarter_element(nullptr));
        e->set_variant(variant);
        e->set_size({width, 23490, depth});
        return e;
    }

    // An end side standing with its left back corner at x (depth 6000).
    zel::end_side* end_side_at(int x, int width = 220)
    {
        // The right face lies at x + width: a side added at -220 ends at x 0, and that face is
        // what an element to its right measures its distance to.
        auto* side = add(new zel::end_side(nullptr));
        side->set_size({width, 23490, 6000});
        side->set_position({x, 0, 0});
        return side;
    }

    // Not owned: it points to the policy built in SetUp and is valid until free_interior_policies
    // runs.
    const interior_info* rundvik = nullptr;
};

TEST_F(RoundedElement, ANewElementHasSidesBothBlendeFlagsAndTheRundvikLine)
{
    // The element stands on the stack without a parent or a room, so the values below come from
    // the constructor alone. Both blende flags are up although variant 1 carries no blendes: the
    // flags say which edges get one once variant 2 is set.
    quarter_element e(nullptr);
    EXPECT_EQ(e.class_id(), zel::qrv_quarter_element);
    EXPECT_EQ(e.get_variant(), 1);
    EXPECT_FALSE(e.is_reversed());
    EXPECT_TRUE(e.has_blende_left());
    EXPECT_TRUE(e.has_blende_right());
    EXPECT_EQ(e.get_interior_info(), rundvik);
    EXPECT_EQ(e.get_qtx_group_code(), "I018");
    // Without translations the keys stand for the words.
    EXPECT_EQ(e.get_display_name(), "ODN_QUARTER_ROUNDED_ELEMENT 22mm, GT_RIGHT");
    // The side word follows the reversed flag when the name is asked for: GT_RIGHT before, GT_LEFT
    // after, with nothing to refresh in between.
    e.set_reversed(true);
    EXPECT_EQ(e.get_display_name(), "ODN_QUARTER_ROUNDED_ELEMENT 22mm, GT_LEFT");
}

// ---- The variants an element fits ----

TEST_F(RoundedElement, FitsVariantCountsTheLegsInsideSidesAndBlendes)
{
    struct fit_case
    {
        int width, depth, current, asked;
        bool blende_left, blende_right;
        bool fits;
    };
    // Each size is written as leg plus deduction. Variant 1 takes 220 off both edges: 3220 x 5220
    // leaves legs of 3000 and 5000, which just fits. 4999 x 4999 fails because neither leg reaches
    // 5000, 2999 fails the lower limit of 3000, and 7001 passes the upper limit of 7000. For
    // variant 2 a blende takes another 220 off its edge, the left one off the width and the right
    // one off the depth, hence 3000 + 220 by 5000 + 440 with a right blende alone.
    const fit_case cases[] = {
        {3000 + 220, 5000 + 220, 2, 1, true, true, true},
        {4999 + 220, 4999 + 220, 2, 1, true, true, false},
        {2999 + 220, 5000 + 220, 2, 1, true, true, false},
        {7000 + 220, 7000 + 220, 2, 1, true, true, true},
        {7001 + 220, 5000 + 220, 2, 1, true, true, false},
        // Variant 2 counts a blende on each edge that has one.
        {3000 + 440, 5000 + 440, 1, 2, true, true, true},
        {2999 + 440, 5000 + 440, 1, 2, true, true, false},
        {3000 + 220, 5000 + 440, 1, 2, false, true, true},
        {3000 + 220, 5000 + 220, 1, 2, false, false, true},
        // The current variant always fits.
        {1000, 1000, 1, 1, true, true, true},
        {1000, 1000, 2, 1, true, true, false},
    };
    for (const fit_case& c : cases) {
        quarter_element* e = element_of_size(c.width, c.depth, c.current);
        e->set_blende_left(c.blende_left);
        e->set_blende_right(c.blende_right);
        EXPECT_EQ(e->fits_variant(c.asked), c.fits) << c.width << " x " << c.depth << ", variant " << c.asked;
        // Empties the room so that the elements of earlier rows cannot influence the next one. The
        // pointer e must not be used after this.
        space->clear();
    }
}

// Variant 0 rests on what stands beside it, so it needs support on the left and on the right at
// once. One neighbour is not enough.
TEST_F(RoundedElement, WithoutSidesItNeedsANeighbourOnEitherSideAndNoLight)
{
    quarter_element* e = element_of_size(5000, 5000);
    EXPECT_FALSE(e->fits_variant(0)) << "no neighbours";
    zel::end_side* left = end_side_at(-220);
    EXPECT_FALSE(e->fits_variant(0)) << "a left neighbour only";
    // Its left face at x 3000 is 2000 from the element's point at x 1000, inside the reach of
    // 5000. The left side ends at x 0, 1000 from the point.
    zel::end_side* right = end_side_at(1000 + 2000);
    EXPECT_TRUE(e->fits_variant(0));
    EXPECT_EQ(e->find_own_neighbours(), std::make_pair(static_cast<object*>(left), static_cast<object*>(right)));
    auto* m = dynamic_cast<zel::module*>(e->create_module(0));
    e->insert_module(m, 0);
    auto* s = new quarter_rounded_shelf(nullptr);
    // The light hangs two levels below the module, so the fit check has to look through the whole
    // tree under the element. The neighbours are still in place here, which leaves the light as
    // the one reason for the refusal.
    ASSERT_TRUE(m->add_object(s));
    ASSERT_TRUE(s->add_object(new zel::shelf_light(nullptr)));
    EXPECT_FALSE(e->fits_variant(0)) << "a shelf light needs the variant with blendes";
}

// ---- The neighbour search ----

TEST_F(RoundedElement, TheNearestNeighbourWithinReachWinsAndALaterOneWinsATie)
{
    quarter_element* e = element_of_size(5000, 5000);
    // The element's own point is (1000, 0, 1000).
    zel::end_side* far_left = end_side_at(1000 - 220 - 5001);
    EXPECT_EQ(e->find_own_neighbours().first, nullptr) << "5001 away is beyond reach";
    // Stands at -4220 and ends at x -4000, exactly 5000 from the point at 1000. The one before
    // ended at -4001. The limit is therefore inclusive.
    zel::end_side* left = end_side_at(1000 - 220 - 5000);
    EXPECT_EQ(e->find_own_neighbours().first, left) << "5000 away is in reach";
    // Ends at x 700, a gap of 300 against the 5000 of the side before. Both are in reach, so the
    // smaller distance decides.
    zel::end_side* nearer = end_side_at(1000 - 220 - 300);
    EXPECT_EQ(e->find_own_neighbours().first, nearer);
    // A run ending as near: the runs are examined after the end sides.
    auto* run = add(new zel::Rundvik_interior(nullptr));
    // As wide as an end side, so its right face is at x 700 too and the gap is again 300. A strict
    // comparison of distances would keep the end side here; the test pins that an equal distance
    // replaces the earlier find.
    run->set_size({220, 23490, 6000});
    run->set_position({1000 - 220 - 300, 0, 0});
    EXPECT_EQ(e->find_own_neighbours().first, run);
    // A neighbour that does not reach the point's depth is skipped.
    zel::end_side* shallow = end_side_at(1000 + 100);
    // The side starts at z 0, so a depth of 999 ends just short of the point's z of 1000 and a
    // depth of 1000 just reaches it. Its distance of 100 would win otherwise.
    shallow->set_size({220, 23490, 999});
    EXPECT_EQ(e->find_own_neighbours().second, nullptr);
    shallow->set_size({220, 23490, 1000});
    EXPECT_EQ(e->find_own_neighbours().second, shallow);
    EXPECT_NE(far_left, nullptr);
    // A null first argument gives a pair of null pointers, so callers get the same answer as for a
    // place without neighbours.
    EXPECT_EQ(e->find_linked_neighbours(nullptr, {1000, 0, 1000}),
              std::make_pair(static_cast<object*>(nullptr), static_cast<object*>(nullptr)));
}

// ---- The link pass ----

TEST_F(RoundedElement, TheLinkPassClearsStaleFlagsAndLinksTheNeighboursOfElementsWithoutSides)
{
    // Variant 0 is what makes the pass link its neighbours. The flags are named from the
    // neighbour's view: the left neighbour gets the RIGHT flag, since the element stands at its
    // right end, and the right neighbour gets the LEFT one.
    quarter_element* bare = element_of_size(5000, 5000, 0);
    zel::end_side* left = end_side_at(-220);
    zel::end_side* right = end_side_at(3000);
    // Marks of an earlier listing on objects no element stands next to now.
    auto* away = add(new zel::Rundvik_interior(nullptr));
    away->set_size({5000, 23490, 6000});
    away->set_position({30000, 0, 20000});
    away->set_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT);
    away->set_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT);
    // A stale mark on an object that does get linked. It shows that the pass clears old marks on
    // linked objects as well, and not just on those that end up without a link.
    left->set_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT);
    link_quarter_element_neighbours(space.get());
    EXPECT_FALSE(away->get_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT));
    EXPECT_FALSE(away->get_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT));
    EXPECT_TRUE(left->get_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT)) << "the element stands at its right end";
    EXPECT_FALSE(left->get_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT)) << "its old mark is gone";
    EXPECT_TRUE(right->get_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT));
    EXPECT_FALSE(right->get_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT));
    // An element with sides hangs on nobody.
    bare->set_variant(1);
    link_quarter_element_neighbours(space.get());
    EXPECT_FALSE(left->get_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT));
    EXPECT_FALSE(right->get_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT));
}

// ---- Checks ----

TEST_F(RoundedElement, AnElementWithoutSupportTakesSidesOrShowsAnError)
{
    // Less 220 for the sides the legs are 3000 and 5000, the least that variant 1 accepts, so the
    // check can repair the element by changing its variant instead of reporting an error.
    quarter_element* fits = element_of_size(3000 + 220, 5000 + 220, 0);
    fits->calc_env_dependencies();
    EXPECT_EQ(fits->get_variant(), 1) << "variant 1 fits: it takes its own sides";
    EXPECT_EQ(fits->get_error_state(), 0);
    // 3100 less 220 leaves 2880, below the least leg of 3000. Variant 1 is no way out, so the
    // element keeps variant 0 and shows the error.
    quarter_element* narrow = element_of_size(3100, 5000, 0);
    narrow->calc_env_dependencies();
    EXPECT_EQ(narrow->get_variant(), 0);
    EXPECT_EQ(narrow->get_error_state(), 1);
    EXPECT_EQ(narrow->get_error_msg_id(), "ERR_NO_SUPPORT_FOR_SHELVES");
    // Given neighbours again, the next check clears the error.
    end_side_at(-220);
    end_side_at(1000 + 2000);
    // The error state is worked out anew in each check and is not sticky. The variant stays 0,
    // because the element is now supported and has no need of sides.
    narrow->calc_env_dependencies();
    EXPECT_EQ(narrow->get_error_state(), 0);
    EXPECT_EQ(narrow->get_variant(), 0);
}

// ---- Shelf lights ----

TEST_F(RoundedElement, ShelfLightsSwitchToBlendesAndTheLastOneBack)
{
    // 440 off each edge leaves 3000 and 5000, the smallest element that variant 2 fits with both
    // blendes. Any smaller and the switch below could not happen.
    quarter_element* e = element_of_size(3000 + 440, 5000 + 440, 1);
    auto* m = e->create_module(0);
    e->insert_module(m, 0);
    m->fill(25000, false);
    // These pointers are used again after the variant has changed, so the switch has to keep the
    // existing shelves and may not rebuild the filling.
    const std::vector<quarter_rounded_shelf*> shelves = zel::find_descendants<quarter_rounded_shelf>(e);
    ASSERT_GE(shelves.size(), 2u);
    auto* first = new zel::shelf_light(nullptr);
    auto* second = new zel::shelf_light(nullptr);
    ASSERT_TRUE(shelves[0]->add_object(first));
    // Adding a light merely marks the element; the variant changes in the next
    // calc_env_dependencies, which also takes the mark down. Removing a light works differently:
    // below, the variant is back at 1 right after delete_child, without another check.
    ASSERT_TRUE(e->get_flag(zel::FLAG_LIGHT_ADDED));
    e->calc_env_dependencies();
    EXPECT_EQ(e->get_variant(), 2);
    EXPECT_FALSE(e->get_flag(zel::FLAG_LIGHT_ADDED)) << "the mark is consumed";
    EXPECT_EQ(zel::find_descendants<quarter_element_blende>(e).size(), 2u);
    ASSERT_TRUE(shelves[1]->add_object(second));
    EXPECT_TRUE(shelves[0]->has_shelf_lights());
    // delete_child destroys the light, so first is dangling from here on. The element looks at its
    // other shelves before it gives up the blendes: the light on the second shelf keeps it at
    // variant 2.
    ASSERT_TRUE(shelves[0]->delete_child(first));
    EXPECT_EQ(e->get_variant(), 2) << "one light remains";
    ASSERT_TRUE(shelves[1]->delete_child(second));
    EXPECT_EQ(e->get_variant(), 1) << "the last light went";
    EXPECT_TRUE(zel::find_descendants<quarter_element_blende>(e).empty());
}

// A light is taken where variant 2 would fit. 3440 x 5440 leaves legs of 3000 and 5000 after 440
// each; 3220 x 5220 leaves 2780 and 4780 and is refused, although the element itself is valid as
// variant 1.
TEST_F(RoundedElement, ALightGoesOnARoundedShelfOnlyWhereTheBlendesFit)
{
    struct light_case
    {
        int width, depth;
        bool taken;
    };
    for (const light_case c : {light_case{3000 + 440, 5000 + 440, true}, light_case{3000 + 220, 5000 + 220, false}}) {
        quarter_element* e = element_of_size(c.width, c.depth, 1);
        auto* m = e->create_module(0);
        e->insert_module(m, 0);
        auto* s = new quarter_rounded_shelf(nullptr);
        ASSERT_TRUE(m->add_object(s));
        // The shelf gets the module's width and depth here, so the size that the light takes over
        // further down is a known one.
        s->set_size({m->get_width(), 220, m->get_depth()});
        zel::shelf_light light(nullptr);
        vector3<int> position(300, 40, 500);
        EXPECT_EQ(light.adapt_placing_position(&light, position, s), c.taken) << c.width;
        // Checked for both rows: the position is reset to the shelf's origin even when the light
        // is refused, so a caller must go by the returned bool and not by the position.
        EXPECT_EQ(position, vector3<int>(0, 0, 0));
        vector3<int> size;
        // The size step succeeds in both rows. Whether the blendes fit is decided by the position
        // step alone, which therefore has to be asked first.
        EXPECT_TRUE(light.adapt_placing_size(&light, size, s));
        EXPECT_EQ(size, s->get_size());
        space->clear();
    }
}

// ---- Blendes ----

TEST_F(RoundedElement, BlendesFollowTheFlagsAndStrayOnesGo)
{
    quarter_element* e = element_of_size(6000, 6000, 1);
    // Taken down before variant 2 is set, so the switch creates just the right blende, the one
    // turned by 90 degrees. The left one stands at 0 degrees.
    e->set_blende_left(false);
    e->set_variant(2);
    std::vector<quarter_element_blende*> blendes = zel::find_descendants<quarter_element_blende>(e);
    ASSERT_EQ(blendes.size(), 1u);
    EXPECT_DOUBLE_EQ(blendes[0]->get_rotation(), 90.0);
    const int p = rundvik->get_height_allowance(nullptr);
    EXPECT_EQ(blendes[0]->get_height(), e->get_height() - p);
    // The inset is where the module starts. Without a left blende x is the side's 220 alone; z is
    // 220 for the side plus 220 for the right blende; y is the line's height allowance, which also
    // shortens the blende.
    EXPECT_EQ(e->get_inset(), vector3<int>(220, p, 440));
    auto* stray = new quarter_element_blende(nullptr);
    ASSERT_TRUE(e->add_object(stray));
    // 45 degrees matches neither the left blende (0) nor the right one (90). update_blendes tells
    // them apart by rotation, so it removes this one and keeps the right blende. The stray pointer
    // is not to be used after that call.
    stray->set_rotation(45.0);
    e->update_blendes();
    blendes = zel::find_descendants<quarter_element_blende>(e);
    ASSERT_EQ(blendes.size(), 1u);
    EXPECT_DOUBLE_EQ(blendes[0]->get_rotation(), 90.0);
    e->set_variant(1);
    EXPECT_TRUE(zel::find_descendants<quarter_element_blende>(e).empty());
}

// A colour set on one blende goes up to the element and from there down to the module and the
// other blende, so the parts cannot end up in different colours.
TEST_F(RoundedElement, ColouringOneBlendeColoursTheWholeElementOnce)
{
    quarter_element* e = element_of_size(6000, 6000, 2);
    auto* m = e->create_module(0);
    e->insert_module(m, 0);
    std::vector<quarter_element_blende*> blendes = zel::find_descendants<quarter_element_blende>(e);
    ASSERT_EQ(blendes.size(), 2u);
    // Makes sure that the checks below see a change: an element that was oak from the start would
    // pass them without any spreading.
    ASSERT_NE(e->get_color(), oak);
    blendes[0]->set_color(oak);
    EXPECT_EQ(e->get_color(), oak);
    EXPECT_EQ(m->get_color(), oak);
    EXPECT_EQ(blendes[1]->get_color(), oak);
    // The flag has to be down again when the colouring is over. Left up, it would still mark the
    // element as being coloured at the next call.
    EXPECT_FALSE(e->get_flag(zel::FLAG_COLORING_ALL));
}

// ---- The rounded shelf ----

TEST_F(RoundedElement, TheShelfFrontIsAQuarterCircleOfTenPoints)
{
    const std::vector<vector3<double>> outline = zel::rounded_shelf_outline(3000, 5000);
    // Thirteen points: the back corner, the left front corner, ten points on the arc and the right
    // back corner. The arc's points have the indexes 2 to 11.
    ASSERT_EQ(outline.size(), 13u);
    EXPECT_EQ(outline.front(), vector3<double>(0, 0, 0));
    EXPECT_EQ(outline[1], vector3<double>(0, 0, 5000));
    EXPECT_EQ(outline.back(), vector3<double>(3000, 0, 0));
    // Radius min(3000, 5000) - 200 = 2800 about (200, 2200).
    for (std::size_t i = 2; i < 12; ++i) {
        EXPECT_NEAR(std::hypot(outline[i].x - 200, outline[i].z - 2200), 2800.0, 1e-6) << i;
    }
    // The arc leaves the front edge at x 200 and meets the right edge at z 2200. Its centre is
    // (3000 - 2800, 5000 - 2800), so the longer edge keeps a straight part of 2200 and the front
    // one of 200.
    EXPECT_NEAR(outline[2].x, 200, 1e-6);
    EXPECT_NEAR(outline[2].z, 5000, 1e-6);
    EXPECT_NEAR(outline[11].x, 3000, 1e-6);
    EXPECT_NEAR(outline[11].z, 2200, 1e-6);
    // With a width of 200 the radius is min(200, 5000) - 200 = 0. An arc of radius 0 would put ten
    // points on one spot, so the outline drops to four corners.
    EXPECT_EQ(zel::rounded_shelf_outline(200, 5000),
              (std::vector<vector3<double>>{{0, 0, 0}, {0, 0, 5000}, {200, 0, 5000}, {200, 0, 0}}))
        << "no radius left: a plain rectangle";
}

// The rounded shelf belongs to the element's own module. There it fills the whole width and depth,
// so the pointer's x and z are dropped; in a plain module of the same line both placing steps and
// accept_object refuse it.
TEST_F(RoundedElement, AShelfIsPlacedOnlyInTheElementsModule)
{
    quarter_element* e = element_of_size(6000, 6000, 1);
    auto* m = e->create_module(0);
    e->insert_module(m, 0);
    quarter_rounded_shelf s(nullptr);
    vector3<int> position(500, 8000, 700);
    ASSERT_TRUE(s.adapt_placing_position(&s, position, m));
    EXPECT_EQ(position.x, 0);
    EXPECT_EQ(position.z, 0);
    // The incoming size is ignored altogether: width and depth come from the module and the
    // thickness from the line's policy, so 1 x 1 x 1 turns into a full shelf.
    vector3<int> size(1, 1, 1);
    ASSERT_TRUE(s.adapt_placing_size(&s, size, m));
    EXPECT_EQ(size, vector3<int>(m->get_width(), rundvik->get_default_thickness(&s, m), m->get_depth()));
    zel::Rundvik_module other(nullptr);
    EXPECT_FALSE(s.adapt_placing_position(&s, position, &other));
    EXPECT_FALSE(s.adapt_placing_size(&s, size, &other));
    EXPECT_FALSE(other.accept_object(&s));
    // Its order text: the line, the shelf and its light.
    auto* shelf = new quarter_rounded_shelf(nullptr);
    // The order text starts with the line's name, so the shelf needs its line. The light in
    // brackets is there because the shelf has one as a child.
    shelf->set_interior_info(rundvik);
    ASSERT_TRUE(m->add_object(shelf));
    ASSERT_TRUE(shelf->add_object(new zel::shelf_light(nullptr)));
    EXPECT_EQ(shelf->get_display_name(),
              rundvik->get_display_name() + " ODN_ROUNDED_CORNER_SHELF (+ODN_SHELF_LIGHT)");
    // No rod hangs under it, so its text never names one.
    zel::rod rod(nullptr);
    EXPECT_FALSE(shelf->accept_object(&rod));
}

TEST_F(RoundedElement, TheDefaultFillingHasABottomATopAndShelvesBetween)
{
    quarter_element* e = element_of_size(6000, 6000, 1);
    auto* m = dynamic_cast<zel::quarter_element_module*>(e->create_module(0));
    ASSERT_NE(m, nullptr);
    e->insert_module(m, 0);
    // Brings the module to the element's size. Variant 1 has no blendes, so its inset is 220 in x
    // and z and the module measures 6000 - 220 = 5780 both ways. Its height may come out lower
    // than the free height because it snaps to the raster, hence the comparison with at most.
    e->adapt_module();
    EXPECT_EQ(m->get_width(), 6000 - 220);
    EXPECT_EQ(m->get_depth(), 6000 - 220);
    EXPECT_LE(m->get_height(), e->get_height() - e->get_inset().y) << "on the line's module raster";
    EXPECT_EQ(m->get_position(), e->get_inset());
    m->fill(25000, false);
    const std::vector<quarter_rounded_shelf*> shelves = zel::find_descendants<quarter_rounded_shelf>(m);
    ASSERT_GE(shelves.size(), 3u);
    // The shelves come back in tree order, which need not be the order of their heights, so the
    // lowest and the highest are searched for. Both start from the first shelf, which the ASSERT
    // above guarantees to exist.
    int lowest = shelves.front()->get_position().y;
    int highest = lowest;
    for (const quarter_rounded_shelf* s : shelves) {
        EXPECT_EQ(s->get_width(), m->get_width());
        EXPECT_EQ(s->get_depth(), m->get_depth());
        lowest = std::min(lowest, s->get_position().y);
        highest = std::max(highest, s->get_position().y);
    }
    int bottom = rundvik->get_base_height();
    // snap_part_height changes bottom in place, so the comparison after it uses the snapped height
    // and not the policy's raw base height.
    ASSERT_TRUE(m->snap_part_height(bottom, 0));
    EXPECT_EQ(lowest, bottom) << "the base height on the part raster";
    EXPECT_EQ(highest, m->get_max_height(25000));
    // The search looks strictly below the given height. Asked at the top shelf's own level it
    // finds one further down; asked at the bottom shelf's level it finds nothing and returns null.
    EXPECT_NE(m->find_shelf_below({100, highest, 100}), nullptr);
    EXPECT_EQ(m->find_shelf_below({100, lowest, 100}), nullptr) << "nothing below the bottom shelf";
}

// A lower element: its module follows, and the shelves that no longer fit go.
TEST_F(RoundedElement, ALowerElementKeepsOnlyTheShelvesThatStillFit)
{
    quarter_element* e = element_of_size(6000, 6000, 1);
    auto* m = e->create_module(0);
    e->insert_module(m, 0);
    e->adapt_module();
    m->fill(25000, false);
    const std::size_t before = zel::find_descendants<quarter_rounded_shelf>(m).size();
    // Enough shelves that some can go and some can stay when the height drops from 23490 to 12000.
    ASSERT_GE(before, 4u);
    // Setting the height is all it takes: the module and its shelves follow within this call.
    // Shelves collected before it may be gone afterwards, which is why just their count is kept
    // and the list is gathered anew.
    e->set_height(12000);
    EXPECT_LE(m->get_height(), 12000 - e->get_inset().y);
    const std::vector<quarter_rounded_shelf*> after = zel::find_descendants<quarter_rounded_shelf>(m);
    EXPECT_LT(after.size(), before);
    EXPECT_FALSE(after.empty());
    std::vector<int> levels;
    for (const quarter_rounded_shelf* s : after) {
        EXPECT_FALSE(s->is_marked_for_delete());
        EXPECT_LE(s->get_position().y + s->get_height(), m->get_height()) << "inside the lower module";
        levels.push_back(s->get_position().y);
    }
    // adjacent_find compares direct neighbours, so two equal levels are found only in a sorted
    // list. Sorting also puts the highest shelf at the back for the last check.
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(std::adjacent_find(levels.begin(), levels.end()), levels.end()) << "no two shelves on one level";
    EXPECT_EQ(levels.back(), m->get_max_height(25000)) << "the highest one under the new top";
}

// Placed by itself against a wall: the wall becomes the placing wall and
// the first leg runs along it towards its nearer end.
TEST_F(RoundedElement, AloneAtAWallItsFirstLegRunsTowardsTheNearerEnd)
{
    catalogue_rooms::add_room_walls(*space);
    struct wall_case
    {
        int x;
        bool towards_the_start;
    };
    // The sign of size.x tells the direction of the leg: at x 8000 it comes out not negative, at x
    // 32000 negative.
    for (const wall_case c : {wall_case{8000, false}, wall_case{32000, true}}) {
        auto* e = add(new quarter_element(nullptr));
        vector3<int> position(c.x, 0, 300);
        ASSERT_TRUE(e->adapt_placing_position(e, position, nullptr));
        ASSERT_NE(e->get_snap_wall(), nullptr);
        EXPECT_EQ(e->get_snap_wall()->get_id(), "W1") << c.x;
        EXPECT_EQ(position.x, c.x);
        // The size step works from where the element stands, so the adapted position has to be set
        // before adapt_placing_size is asked.
        e->set_position(position);
        e->set_precise_placing(true);
        e->set_placement_step(0);
        vector3<int> size(0, 0, 0);
        e->adapt_placing_size(e, size, nullptr);
        EXPECT_EQ(size.x < 0, c.towards_the_start) << c.x;
        // The zero size passed in is raised to the least leg of 3000 plus the inset. The length is
        // compared without its sign, since a leg towards the start is negative; z stays positive.
        EXPECT_GE(std::abs(size.x), 3000 + e->get_inset().x) << c.x;
        EXPECT_GE(size.z, 3000 + e->get_inset().z) << c.x;
        EXPECT_EQ(size.y, space->get_height()) << "no neighbour: up to the ceiling";
        // The element alone is taken out and deleted, so the walls added before the loop stay for
        // the next row.
        space->remove_object(e);
        delete e;
    }
}

// A leg typed past a wall ends at the wall and is then held at its least
// length, on the same side; one inside the room is taken as typed.
TEST_F(RoundedElement, TheRoomEndsALegThatIsThenHeldAtItsLeastLength)
{
    catalogue_rooms::add_room_walls(*space);
    struct leg_case
    {
        int x;
        int typed;
        int expected;
    };
    const int least = 3000 + 220;
    // The side walls stand at x 0 and 40000. From 35000 a leg of 6000 is cut to 5000, and from
    // 4000 one of -6000 to -4000. From 37000 just 3000 is left, below the least 3220, so the leg
    // is held at 3220 even though it then passes the wall; from 3000 the same happens towards the
    // other side with -3220.
    for (const leg_case c : {leg_case{20000, 6000, 6000}, leg_case{20000, -6000, -6000}, leg_case{37000, 6000, least},
                             leg_case{35000, 6000, 5000}, leg_case{4000, -6000, -4000},
                             leg_case{3000, -5000, -least}}) {
        SCOPED_TRACE(c.x);
        auto* e = add(new quarter_element(nullptr));
        e->set_position({c.x, 0, 0});
        e->set_precise_placing(true);
        e->set_placement_step(1);
        vector3<int> size(c.typed, 0, 6000);
        EXPECT_TRUE(e->adapt_placing_size(e, size, nullptr));
        EXPECT_EQ(size.x, c.expected);
        // The depth lies within the room and is not touched when the width is cut.
        EXPECT_EQ(size.z, 6000);
        space->remove_object(e);
        delete e;
    }
}

// While the size is drawn (placement step 1, not precise) it is drawn to
// the faces of the objects around; a typed size is taken as typed.
TEST_F(RoundedElement, ADrawnSizeSnapsToAnObjectsFaceATypedOneDoesNot)
{
    catalogue_rooms::add_room_walls(*space);
    // Far from the element (no neighbour), its face at x 5300.
    zel::end_side* side = end_side_at(5300);
    side->set_position({5300, 0, 3000});
    for (const bool precise : {false, true}) {
        SCOPED_TRACE(precise);
        auto* e = add(new quarter_element(nullptr));
        e->set_position({20000, 0, 0});
        e->set_placement_step(1);
        e->set_precise_placing(precise);
        // A neighbour would set the depth by its own, so the check of size.z below holds only
        // while the element stands alone. The side is more than 14000 away, well beyond the reach
        // of 5000.
        ASSERT_EQ(e->find_own_neighbours(), (std::pair<object*, object*>(nullptr, nullptr)));
        vector3<int> size(5250, 0, 5000);
        EXPECT_TRUE(e->adapt_placing_size(e, size, nullptr));
        // 5250 is 50 short of 5300. Drawn, it is pulled to 5300; with precise placing it stays
        // 5250. Nothing else differs between the two passes.
        EXPECT_EQ(size.x, precise ? 5250 : 5300);
        EXPECT_EQ(size.z, 5000);
        space->remove_object(e);
        delete e;
    }
}

// The place box that stands for an element being moved follows the rules
// where the box is: away from the run the element ends, it has no
// neighbour, and near a wall the box turns to it; the element itself
// stays as it stood until the box is committed.
TEST_F(RoundedElement, ThePlaceBoxOfAnElementFollowsTheRulesWhereTheBoxStands)
{
    catalogue_rooms::add_room_walls(*space);
    auto* run = add(new zel::Rundvik_interior(nullptr));
    // Two modules of 4620 and the three sides around them at 220 make 9900. The element is then
    // placed at the run's right end, given in the run's own frame and turned into room
    // coordinates.
    ASSERT_NE(run->place({0, 0, 0}, {2 * 4620 + 3 * 220, 23490, 6000}), nullptr);
    auto* e = add(new quarter_element(nullptr));
    const vector3<int> at_run = run->local_to_world(vector3<int>(run->get_width(), 0, 0));
    ASSERT_NE(e->place(at_run, {5000 + 220, 23490, 6000}), nullptr);
    ASSERT_EQ(e->find_own_neighbours().first, run);
    const double rotation = e->get_rotation();

    e->set_placement_step(1);
    auto* box = add(new zel::placebox(nullptr));
    // The master comes first: the box then answers with that element's placing rules when its
    // position and size are set below.
    box->set_master(e);
    box->set_rotation(rotation);
    box->set_position({25000, 0, 15000});
    EXPECT_EQ(box->get_position(), vector3<int>(25000, 0, 15000)) << "free in the room's middle";
    // The box is more than 15000 from the run's end, out of reach. Were the neighbour still looked
    // up where the element stands, the depth of 5000 would be replaced by that of the run, which
    // is 6000.
    box->set_size({6000, 0, 5000});
    EXPECT_EQ(box->get_size().z, 5000) << "no run beside the box pins its depth";
    EXPECT_EQ(box->get_size().x, 6000);

    // 100 in front of the wall at x 40000, close enough for the rules to turn the box to it.
    box->set_position({39900, 0, 15000});
    const zel::wall* right_wall = space->get_nearest_wall(vector3<int>(39900, 0, 15000)).first;
    ASSERT_NE(right_wall, nullptr);
    EXPECT_DOUBLE_EQ(box->get_rotation(), zel::get_global_rotation(*right_wall)) << "the box turns to the wall";
    EXPECT_DOUBLE_EQ(e->get_rotation(), rotation) << "the element does not turn with its box";
    EXPECT_EQ(e->get_position(), at_run);
    // The box is removed and deleted by the test; the element stays in the room, since the box
    // refers to it as its master without owning it.
    space->remove_object(box);
    delete box;
}

// ---- Reading and writing ----

class RoundedElementDesign : public RoundedElement
{
public:
    void SetUp() override
    {
        RoundedElement::SetUp();
        // Reading a design creates its objects through this registry, so the classes have to be
        // registered before read_text. This line is reached even if the base SetUp failed, so the
        // unregistering in TearDown has its counterpart.
        register_all_classes(zel::get_object_factory());
    }
    void TearDown() override
    {
        unregister_all_classes();
        RoundedElement::TearDown();
    }

    // The design's text with the element's value elements replaced.
    static std::string with_value(std::string text, const std::string& key, const std::string& value)
    {
        // Replaces the content of the first pair of tags with this key and leaves later ones
        // alone. With the key variant and the value seven, <variant>0</variant> becomes
        // <variant>seven</variant>. A text without the key comes back unchanged.
        const std::string open = "<" + key + ">";
        const std::size_t at = text.find(open);
        const std::size_t end = text.find("</" + key + ">", at);
        if (at == std::string::npos || end == std::string::npos) {
            return text;
        }
        return text.replace(at + open.size(), end - at - open.size(), value);
    }
    static std::string without(std::string text, const std::string& key)
    {
        const std::string open = "<" + key + ">";
        const std::string close = "</" + key + ">";
        const std::size_t at = text.find(open);
        const std::size_t end = text.find(close, at);
        if (at == std::string::npos || end == std::string::npos) {
            return text;
        }
        // Takes out the tags along with the content, from the opening bracket to the end of the
        // closing tag, so the reader meets a missing key and not an empty one.
        return text.erase(at, end + close.size() - at);
    }
};

TEST_F(RoundedElementDesign, AnElementReadsBackWithItsKeysModuleAndShelves)
{
    quarter_element* e = element_of_size(6000, 6000, 2);
    e->set_reversed(true);
    // Set after variant 2 has created both blendes, so the right one has to go again. That is why
    // the copy is expected to hold exactly one.
    e->set_blende_right(false);
    auto* m = e->create_module(0);
    e->insert_module(m, 0);
    m->fill(25000, false);
    const std::size_t shelves = zel::find_descendants<quarter_rounded_shelf>(e).size();
    const std::string id = e->get_id();
    std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    // Objects are found again by id, since the loaded room holds new objects and pointers into the
    // first room mean nothing there.
    auto* copy = dynamic_cast<quarter_element*>(loaded->find_object(id));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_variant(), 2);
    EXPECT_TRUE(copy->is_reversed());
    EXPECT_TRUE(copy->has_blende_left());
    EXPECT_FALSE(copy->has_blende_right());
    EXPECT_EQ(copy->get_interior_info(), rundvik);
    ASSERT_NE(copy->get_module(), nullptr);
    EXPECT_EQ(zel::find_descendants<quarter_rounded_shelf>(copy).size(), shelves);
    EXPECT_EQ(zel::find_descendants<quarter_element_blende>(copy).size(), 1u) << "the blende read, none added";
}

TEST_F(RoundedElementDesign, MissingKeysTakeTheDefaultsAndABadOneIsLogged)
{
    // The element is written with values that differ from the defaults: variant 0, reversed, no
    // left blende. The copy showing variant 1, not reversed and both blendes therefore proves that
    // the defaults were taken.
    quarter_element* e = element_of_size(6000, 6000, 0);
    e->set_reversed(true);
    e->set_blende_left(false);
    const std::string id = e->get_id();
    std::string text = text_of(*space);
    for (const char* key : {"reversed", "blende_left", "blende_right"}) {
        text = without(text, key);
    }
    text = with_value(text, "variant", "seven");
    // Created right before the reading, so the log holds what read_text reports and nothing from
    // building the element.
    zeltest::log_capture log;
    std::unique_ptr<zel::object_space> loaded = read_text(text);
    auto* copy = dynamic_cast<quarter_element*>(loaded->find_object(id));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_variant(), 1);
    EXPECT_FALSE(copy->is_reversed());
    EXPECT_TRUE(copy->has_blende_left());
    EXPECT_TRUE(copy->has_blende_right());
    EXPECT_TRUE(log.contains("variant"));
}

// Blendes nested in one another in a damaged design: stray ones (at 45
// degrees) below the element or below its left blende, and one at 90 degrees
// below the left blende where the element has no right one. Read back, the
// element holds one blende per side as its own parts and nothing else; each
// stray blende is freed once (a sanitizer build reports a second look at a
// freed one), and the removal is logged naming the design.
TEST_F(RoundedElementDesign, BlendesNestedInOneAnotherAreReadAsOneBlendePerSide)
{
    struct row
    {
        const char* what;
        bool below_left; // else below the element
        double outer;
        double inner;
    };
    const row rows[] = {
        {"two strays, one in the other, in the element", false, 45.0, 45.0},
        {"two strays, one in the other, in the left blende", true, 45.0, 45.0},
        {"a right blende inside a stray in the left blende", true, 45.0, 90.0},
    };
    for (const row& r : rows) {
        space->clear_room();
        quarter_element* e = element_of_size(6000, 6000, 2);
        const std::string id = e->get_id();
        // Variant 2 with both flags up already has its two blendes. Together with the outer and
        // the inner one added below, each text holds four, of which two may survive the reading.
        std::vector<quarter_element_blende*> own = zel::find_descendants<quarter_element_blende>(e);
        ASSERT_EQ(own.size(), 2u) << r.what;
        object* holder = e;
        if (r.below_left) {
            // The left blende is the one at 0 degrees. It is picked by rotation, with a small
            // tolerance, so the test does not depend on the order in which the search returns the
            // two.
            holder = std::abs(own[0]->get_rotation()) < 0.1 ? own[0] : own[1];
        }
        auto* outer = new quarter_element_blende(nullptr);
        outer->set_rotation(r.outer);
        ASSERT_TRUE(holder->add_child_object(outer)) << r.what;
        auto* inner = new quarter_element_blende(nullptr);
        inner->set_rotation(r.inner);
        ASSERT_TRUE(outer->add_child_object(inner)) << r.what;
        std::string text = text_of(*space);

        zeltest::log_capture log;
        std::unique_ptr<zel::object_space> loaded = read_text(text);
        auto* copy = dynamic_cast<quarter_element*>(loaded->find_object(id));
        ASSERT_NE(copy, nullptr) << r.what;
        const std::vector<quarter_element_blende*> blendes = zel::find_descendants<quarter_element_blende>(copy);
        // find_descendants goes through all levels, so a blende left behind inside another one
        // would be counted here as well. The loop then checks that both hang directly on the
        // element and have no children.
        ASSERT_EQ(blendes.size(), 2u) << r.what;
        std::vector<double> rotations;
        for (const quarter_element_blende* b : blendes) {
            EXPECT_EQ(b->get_parent(), copy) << r.what;
            EXPECT_TRUE(b->get_child_objects().empty()) << r.what;
            rotations.push_back(b->get_rotation());
        }
        // Sorted because the order of the parts does not matter: what counts is one blende at 0
        // and one at 90 degrees.
        std::sort(rotations.begin(), rotations.end());
        EXPECT_EQ(rotations, (std::vector<double>{0.0, 90.0})) << r.what;
        EXPECT_TRUE(log.contains("blende")) << r.what << ": " << log.text();
    }
}

// A design naming a line this catalogue does not know: the element keeps the
// Rundvik line, so its texts, sizes and filling have a policy.
TEST_F(RoundedElementDesign, AnElementOfAnUnknownLineKeepsTheRundvikLine)
{
    quarter_element* e = element_of_size(6000, 6000, 1);
    const std::string id = e->get_id();
    std::string text = text_of(*space);
    // Replaces the key wherever it is the whole content of a tag, so that no part of the element
    // keeps the known line. Both strings are nine characters long and the new one does not contain
    // the old, so searching on from the same place comes to an end.
    for (std::size_t at = text.find(">rundvik<"); at != std::string::npos; at = text.find(">rundvik<", at)) {
        text.replace(at, 9, ">nowhere<");
    }
    zeltest::log_capture log;
    std::unique_ptr<zel::object_space> loaded = read_text(text);
    auto* copy = dynamic_cast<quarter_element*>(loaded->find_object(id));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.contains("nowhere"));
    EXPECT_EQ(copy->get_interior_info(), rundvik);
    // The catalogue height is the element's 23490 less the line's height allowance, so this call
    // needs a policy to answer at all. Width and depth stay 6000.
    EXPECT_EQ(copy->get_catalog_size(), vector3<int>(6000, 23490 - rundvik->get_height_allowance(nullptr), 6000));
    auto* m = copy->create_module(0);
    copy->insert_module(m, 0);
    m->fill(25000, false);
    EXPECT_FALSE(zel::find_descendants<quarter_rounded_shelf>(copy).empty());
}

// A room: a Rundvik run against the back wall with two modules added, a
// rounded element placed at the run's free end, saved and read back.
TEST_F(RoundedElementDesign, AnElementAtTheFreeEndOfARunReadsBackAsPlaced)
{
    catalogue_rooms::add_room_walls(*space);
    auto* run = add(new zel::Rundvik_interior(nullptr));
    ASSERT_NE(run->place({0, 0, 0}, {2 * 4620 + 3 * 220, 23490, 6000}), nullptr);
    run->add_module();
    run->add_module();
    // The two extra modules make the run wider than the 9900 it was placed with. The test
    // therefore asks for get_width from here on and does not work with the number.
    run->relayout_modules();
    run->set_color(oak);
    auto* e = add(new quarter_element(nullptr));
    // 300 beyond the run's right end and 1000 in front of its back edge. The placing rule pulls
    // this point to the back corner of the run's end.
    vector3<int> position(run->get_width() + 300, 0, 1000);
    ASSERT_TRUE(e->adapt_placing_position(e, position, nullptr));
    EXPECT_EQ(position, run->local_to_world(vector3<int>(run->get_width(), 0, 0))) << "at the run's right end";
    e->set_position(position);
    vector3<int> size(5000 + 220, 0, 5000 + 220);
    // The depth asked for is 5220, but beside a run the element takes the depth of the adjoining
    // side. The width is left to the user.
    e->adapt_placing_size(e, size, nullptr);
    EXPECT_EQ(size.z, run->get_sides().back()->get_depth()) << "as deep as the run's last side";
    ASSERT_NE(e->place(position, size), nullptr);
    EXPECT_EQ(e->find_own_neighbours().first, run);
    // The run was coloured oak before the element was placed, and white is the default, so this
    // colour can only have come from the neighbour.
    EXPECT_EQ(e->get_color(), oak) << "the colour of its left neighbour";
    EXPECT_FALSE(e->is_reversed());
    ASSERT_NE(e->get_module(), nullptr);
    const std::size_t shelves = zel::find_descendants<quarter_rounded_shelf>(e).size();
    ASSERT_GT(shelves, 0u);
    const std::string run_id = run->get_id();
    const std::string id = e->get_id();

    std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    auto* copy = dynamic_cast<quarter_element*>(loaded->find_object(id));
    auto* run_copy = dynamic_cast<zel::Rundvik_interior*>(loaded->find_object(run_id));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(run_copy, nullptr);
    EXPECT_EQ(copy->get_position(), e->get_position());
    EXPECT_EQ(copy->get_size(), e->get_size());
    EXPECT_EQ(copy->get_variant(), e->get_variant());
    EXPECT_EQ(run_copy->get_module_count(), run->get_module_count());
    EXPECT_EQ(zel::find_descendants<quarter_rounded_shelf>(copy).size(), shelves);
    // Neighbours are compared within the loaded room: the copy has to find the copied run at its
    // own place, which also shows that both positions were read back in agreement.
    EXPECT_EQ(copy->find_own_neighbours().first, run_copy);
}

// A room: a Rundvik run against the back wall with two modules added, a
// second run turned by 90 degrees joined to it at a corner, a rounded
// element at the free end of the second run, a leg of the corner made
// shallower; saved and read back, everything stands as it was.
TEST_F(RoundedElementDesign, ARoomWithAJoinedCornerAndAnElementReadsBackAsBuilt)
{
    catalogue_rooms::add_room_walls(*space);
    auto* back = add(new zel::Rundvik_interior(nullptr));
    ASSERT_NE(back->place({0, 0, 0}, {2 * 4620 + 3 * 220, 23490, 6000}), nullptr);
    const int placed_modules = back->get_module_count();
    back->add_module();
    back->add_module();
    back->relayout_modules();
    ASSERT_EQ(back->get_module_count(), placed_modules + 2);
    auto* turned = add(new zel::Rundvik_interior(nullptr));
    // Starts with a width of 0; the modules added next and relayout_modules give the run its
    // width. That has to be done before the free end is worked out from get_width.
    turned->set_size({0, 23490, 6000});
    for (int i = 0; i < 2; ++i) {
        turned->add_module();
    }
    turned->relayout_modules();
    turned->set_rotation(-90.0);
    turned->set_position(vector3<int>(back->get_width(), 0, 0));
    // The second run was moved to the end of the first without the first one knowing. This call
    // makes it look at its ends again and form the corner, a single module that both runs then
    // share.
    back->on_modules_changed();
    zel::corner_module* corner = back->get_right_corner();
    ASSERT_NE(corner, nullptr);
    ASSERT_EQ(turned->get_left_corner(), corner);

    auto* e = add(new quarter_element(nullptr));
    const vector3<int> free_end = turned->local_to_world(vector3<int>(turned->get_width(), 0, 0));
    // Given in the turned run's frame, 300 past its end and 1000 in front of its back, and then
    // converted. Written in room coordinates the two offsets would point along the wrong axes, as
    // the run is turned by -90 degrees.
    vector3<int> position = turned->local_to_world(vector3<int>(turned->get_width() + 300, 0, 1000));
    ASSERT_TRUE(e->adapt_placing_position(e, position, nullptr));
    EXPECT_EQ(position, free_end) << "at the turned run's free end";
    e->set_position(position);
    vector3<int> size(5000 + 220, 0, 5000 + 220);
    e->adapt_placing_size(e, size, nullptr);
    ASSERT_NE(e->place(position, size), nullptr);
    ASSERT_EQ(e->find_own_neighbours().first, turned);

    const int shallower = corner->get_right_depth() - 1000;
    // The depth is changed by hand after everything is joined, so it differs from what joining
    // gave. The copy can show it only if the value itself was written and the corner was not
    // simply formed anew on reading.
    corner->set_right_depth(shallower);
    ASSERT_EQ(corner->get_right_depth(), shallower);

    const std::string back_id = back->get_id();
    const std::string turned_id = turned->get_id();
    const std::string corner_id = corner->get_id();
    const std::string id = e->get_id();
    const std::size_t shelves = zel::find_descendants<quarter_rounded_shelf>(e).size();
    std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    auto* back_copy = dynamic_cast<zel::Rundvik_interior*>(loaded->find_object(back_id));
    auto* turned_copy = dynamic_cast<zel::Rundvik_interior*>(loaded->find_object(turned_id));
    auto* corner_copy = dynamic_cast<zel::corner_module*>(loaded->find_object(corner_id));
    auto* copy = dynamic_cast<quarter_element*>(loaded->find_object(id));
    ASSERT_NE(back_copy, nullptr);
    ASSERT_NE(turned_copy, nullptr);
    ASSERT_NE(corner_copy, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(back_copy->get_module_count(), back->get_module_count());
    EXPECT_EQ(turned_copy->get_module_count(), turned->get_module_count());
    // Both runs must point to the one corner that was read. If each had formed a corner of its
    // own, the comparison by pointer would fail here.
    EXPECT_EQ(back_copy->get_right_corner(), corner_copy);
    EXPECT_EQ(turned_copy->get_left_corner(), corner_copy);
    EXPECT_EQ(corner_copy->get_right_depth(), shallower);
    EXPECT_EQ(corner_copy->get_left_depth(), corner->get_left_depth());
    EXPECT_EQ(corner_copy->get_size(), corner->get_size());
    EXPECT_EQ(copy->get_position(), e->get_position());
    EXPECT_EQ(copy->get_size(), e->get_size());
    EXPECT_DOUBLE_EQ(copy->get_rotation(), e->get_rotation());
    EXPECT_EQ(copy->find_own_neighbours().first, turned_copy);
    EXPECT_EQ(zel::find_descendants<quarter_rounded_shelf>(copy).size(), shelves);
}

} // namespace
