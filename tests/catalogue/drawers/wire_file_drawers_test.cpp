// The wire drawer and the file drawers on a shelf of a walled module: their
// widths, where they snap, which way they grow, the separations they make
// and the check that deletes a drawer that lost its support.
#include "drawer_fixture.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_parts.h"

#include <optional>
#include <utility>
#include <vector>

namespace catalogue_drawers_wire_file_drawers_test {

using drawer_test_support::drawers_test;
using drawer_test_support::internal_side;
using zel::object;
using zel::separation;

// A module whose shelves are real enough to be made by a separation.
class WireAndFileDrawers : public drawers_test
{
public:
    // The base fixture goes first, then the module gets its line, without which the drawers refuse
    // to be placed. The shelf at 5000 is 190 thick, so its top at 5190 is the y that the placed
    // drawers rest on in these tests.
    void SetUp() override
    {
        drawers_test::SetUp();
        module = add_module();
        module->set_interior_info(&line);
        // Lets placing code make a separation from its class id. The entry lives outside the
        // fixture, so TearDown has to erase it again.
        zel::get_object_factory()[zel::qrv_separation] = [] { return new separation(nullptr); };
        shelf_at(5000);
    }
    void TearDown() override
    {
        zel::get_object_factory().erase(zel::qrv_separation);
        drawers_test::TearDown();
    }
    catalogue_doubles::shelf_double* shelf_at(int y)
    {
        auto* s = new catalogue_doubles::shelf_double(1);
        s->set_position({0, y, 0});
        s->set_size({module_width, 190, module_depth});
        EXPECT_TRUE(module->add_child_object(s));
        return s;
    }
    // The x given is the left face; the right face lies 190 further on. The board stands on the
    // shelf top and reaches 5190 + 3620 = 8810.
    separation* separation_at(int x)
    {
        auto* s = new separation(nullptr);
        EXPECT_TRUE(module->add_child_object(s));
        s->set_position({x, 5190, 0});
        s->set_size({190, 3620, module_depth});
        return s;
    }
    // Both placing steps at a point with the asked width: the position and
    // size the drawer is given, or nothing when a step refuses.
    struct offer_result
    {
        vector3<int> position;
        vector3<int> size;
    };
    // Both steps rewrite their argument in place. The width in the result may be negative, which
    // means that the drawer grows to the left of its position.
    std::optional<offer_result> offer(zel::drawer& d, vector3<int> position, int asked)
    {
        if (!d.adapt_placing_position(&d, position, module)) {
            return std::nullopt;
        }
        // The size step works from where the drawer already stands, so the adapted position has to
        // be set before it runs.
        d.set_position(position);
        vector3<int> size(asked, 0, 0);
        if (!d.adapt_placing_size(&d, size, module)) {
            return std::nullopt;
        }
        return offer_result{position, size};
    }
    // Takes over the new drawer: a refused one is deleted here and null comes back, so callers
    // assert on the result before they use it. A drawer the module accepted is left to the module.
    template <class D> D* click(D* d, const vector3<int>& point, int asked)
    {
        const auto o = offer(*d, point, asked);
        EXPECT_TRUE(o.has_value());
        if (!o || !module->add_object(d)) {
            delete d;
            return nullptr;
        }
        d->place(o->position, o->size);
        return d;
    }
    // Leaves out boards already marked for deletion, so the counts in the tests cover only those
    // that stay. The order is that of the module's children.
    std::vector<separation*> separations() const
    {
        std::vector<separation*> found;
        for (object* c : module->get_child_objects()) {
            if (auto* s = dynamic_cast<separation*>(c); s && !s->is_marked_for_delete()) {
                found.push_back(s);
            }
        }
        return found;
    }

    // A line of 19 mm boards: separations 190 thick, 3620 high, wire drawers 5860.
    interior_info line{"line_19", "Line 19", 190};
    drawer_test_support::drawer_module* module = nullptr;
};

TEST_F(WireAndFileDrawers, AWireDrawerAgainstTheLeftSideIs564MmWideWithASeparationOnItsRight)
{
    // The point is 30 mm from the left side, so x goes from 300 to 0, and the asked 9000 comes
    // down to the fixed 5640. The y drops to the shelf top, and z puts the front of the 5000 deep
    // drawer at the module's depth.
    auto* wire = click(new zel::wire_drawer(nullptr), {300, 6000, 0}, 9000);
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(wire->get_position(), vector3<int>(0, 5190, module_depth - 5000));
    EXPECT_EQ(wire->get_size(), vector3<int>(5640, 5860, 5000));
    const auto boards = separations();
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0]->get_position().x, 5640);
    EXPECT_EQ(boards[0]->get_height(), 5860) << "as high as the wire drawer's compartment";
    wire->calc_env_dependencies();
    EXPECT_FALSE(wire->is_marked_for_delete()) << "a side on its left, a separation on its right";
    boards[0]->calc_env_dependencies();
    EXPECT_FALSE(boards[0]->is_marked_for_delete()) << "off its height beside a wire drawer";
}

TEST_F(WireAndFileDrawers, AWireDrawerRaisesTheLowerInternalSideItTouches)
{
    auto* upright = new internal_side;
    upright->set_position({6000, 0, 0});
    upright->set_size({190, 8000, module_depth});
    ASSERT_TRUE(module->add_child_object(upright));
    // The left face is at 170 and the right face at 360, which leaves exactly 5640 up to the
    // upright at 6000. The drawer therefore finds support on both sides and makes no board of its
    // own.
    separation_at(6000 - 190 - 5640);
    // The click is 20 mm left of the upright, so the drawer ends at 6000 and extends left to 360.
    auto* wire = click(new zel::wire_drawer(nullptr), {5800, 6000, 0}, 5640);
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(wire->get_position().x, 6000 - 5640);
    EXPECT_EQ(separations().size(), 1u) << "supported on both sides";
    // The drawer's top is at 5190 + 5860 = 11050, and another 190 gives 11240. The upright starts
    // at y 0 with a height of 8000, so it must have grown.
    EXPECT_GE(upright->get_height(), 5860 + 5190 + 190) << "up to the wire drawer's compartment at least";
}

// A plain file drawer takes a width between 4210 and 10640 as it is and pulls others to the nearer
// limit. The A4 one goes to fixed widths 2000 apart: 6800 is midway between 5800 and 7800 and goes
// down, 6801 goes up.
TEST_F(WireAndFileDrawers, TheFileDrawersWidthRules)
{
    zel::file_drawer plain(nullptr);
    zel::a4_file_drawer a4(nullptr);
    struct width_case
    {
        zel::file_drawer* drawer;
        int asked, width;
        bool changed;
    };
    const width_case cases[] = {
        {&plain, 12000, 10640, true}, {&plain, 3000, 4210, true}, {&plain, 6000, 6000, false},
        {&a4, 6800, 5800, true},      {&a4, 6801, 7800, true},    {&a4, 12000, 11800, true},
    };
    for (const width_case& c : cases) {
        int w = c.asked;
        // The return value says whether the width was altered, so 6000, which is already allowed,
        // gives false.
        EXPECT_EQ(c.drawer->snap_width(w), c.changed) << c.drawer->class_id() << " " << c.asked;
        EXPECT_EQ(w, c.width) << c.drawer->class_id() << " " << c.asked;
    }
}

TEST_F(WireAndFileDrawers, AnA4DrawerHoldsOneTwoOrThreeCompartments)
{
    struct compartment_case
    {
        int width;
        std::size_t shown;
    };
    for (const compartment_case& c : {compartment_case{5800, 1}, compartment_case{7800, 2},
                                      compartment_case{9800, 2}, compartment_case{11800, 3}}) {
        zel::a4_file_drawer a4(nullptr);
        a4.set_size({c.width, 2800, 3550});
        // Makes sure that set_size kept the width, as otherwise the count below would belong to
        // another case.
        ASSERT_EQ(a4.get_width(), c.width);
        std::size_t shown = 0;
        const auto all = a4.get_primitives(0xFFFF);
        for (int i = 0; i < 3; ++i) {
            // Compares addresses, and a compartment counts once however often it occurs in the
            // list.
            shown += std::count(all.begin(), all.end(), &a4.get_compartment(i)) != 0 ? 1 : 0;
        }
        EXPECT_EQ(shown, c.shown) << c.width;
    }
}

TEST_F(WireAndFileDrawers, AFileDrawerSnapsToASeparationWithin50Mm)
{
    // The board covers 3000 to 3190. Positions are tenths of a millimetre, so the 50 mm reach is
    // 500: 2600 is 400 away and snaps, 2400 is 600 away and stays.
    separation_at(3000);
    zel::file_drawer d(nullptr);
    struct snap_case
    {
        const char* what;
        int x, expected;
    };
    const snap_case cases[] = {
        {"40 mm left of its left face", 2600, 3000},
        {"60 mm left of it", 2400, 2400},
        {"40 mm right of its right face", 3190 + 400, 3190},
        {"60 mm right of it", 3190 + 600, 3190 + 600},
    };
    for (const snap_case& c : cases) {
        vector3<int> at(c.x, 6000, 0);
        ASSERT_TRUE(d.adapt_placing_position(&d, at, module)) << c.what;
        // Height and depth are set in the unsnapped cases too; only x depends on the distance.
        EXPECT_EQ(at, vector3<int>(c.expected, 5190, module_depth - 3550)) << c.what;
    }
}

TEST_F(WireAndFileDrawers, AFileDrawerBetweenTwoSeparationsKeepsItsWidthAndMakesNone)
{
    // The gap runs from 1190 to 7190, so it is 6000 wide. A drawer of 5700 would end at 6890, 300
    // short of the right board, and is stretched to fill the gap.
    separation_at(1000);
    separation_at(1190 + 6000);
    // Asked 570 mm: its far end lies 30 mm from the right separation.
    auto* d = click(new zel::file_drawer(nullptr), {1190, 6000, 0}, 5700);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->get_position().x, 1190);
    EXPECT_EQ(d->get_width(), 6000) << "its far end snapped onto the right separation";
    EXPECT_EQ(separations().size(), 2u);
}

TEST_F(WireAndFileDrawers, ADrawerGrowsTowardsTheFarSideOfItsCompartmentsMiddle)
{
    // A compartment right of an internal side: 5190 .. 9000, its middle 7095.
    auto* upright = new internal_side;
    upright->set_position({5000, 0, 0});
    upright->set_size({190, 20000, module_depth});
    ASSERT_TRUE(module->add_child_object(upright));
    struct grow_case
    {
        int x;
        bool right;
    };
    for (const grow_case& c : {grow_case{6500, true}, grow_case{7600, false}}) {
        zel::file_drawer d(nullptr);
        const auto o = offer(d, {c.x, 6000, 0}, 4500);
        ASSERT_TRUE(o) << c.x;
        // Only the sign of the width is checked here: 6500 is left of the middle and grows right,
        // 7600 is right of it and grows left.
        EXPECT_EQ(o->size.x > 0, c.right) << "from x " << c.x;
    }
}

TEST_F(WireAndFileDrawers, ADrawerWhoseSeparationWentIsDeletedAtTheNextCheck)
{
    separation_at(1000);
    auto* d = click(new zel::file_drawer(nullptr), {1190, 6000, 0}, 5000);
    ASSERT_NE(d, nullptr);
    // This first check shows that the drawer is supported, so the mark found later can only come
    // from the removed board.
    d->calc_env_dependencies();
    ASSERT_FALSE(d->is_marked_for_delete());
    const auto boards = separations();
    ASSERT_EQ(boards.size(), 2u) << "the one it stood against and the one it made";
    module->delete_child(boards.front());
    d->calc_env_dependencies();
    EXPECT_TRUE(d->is_marked_for_delete());
}

// Without a line the module counts as unsuitable for both kinds. The test doesn't tell which of
// the two placing steps refuses.
TEST_F(WireAndFileDrawers, OutsideAWalledModuleOfALineTheyAreRefused)
{
    module->set_interior_info(nullptr);
    zel::wire_drawer wire(nullptr);
    zel::file_drawer file(nullptr);
    EXPECT_FALSE(offer(wire, {300, 6000, 0}, 5640));
    EXPECT_FALSE(offer(file, {300, 6000, 0}, 5640));
}

TEST_F(WireAndFileDrawers, AnA4FileBoxShelfIsOneOrTwoBoxesWideAgainstTheModuleEnds)
{
    zel::file_drawer_shelf shelf(nullptr);
    // The limit is midway between one box and two, (3550 + 7100) / 2 = 5325, and the midpoint
    // itself still gives one box.
    for (const auto& [asked, width] : std::vector<std::pair<int, int>>{
             {1000, 3550}, {5325, 3550}, {5326, 7100}, {12000, 7100}}) {
        int w = asked;
        EXPECT_TRUE(shelf.snap_width(w));
        EXPECT_EQ(w, width) << asked;
    }

    vector3<int> near_left(400, 6000, 0);
    ASSERT_TRUE(shelf.adapt_placing_position(&shelf, near_left, module));
    EXPECT_EQ(near_left, vector3<int>(0, 5190, module_depth - 3550)) << "snapped to the end within 50 mm";
    vector3<int> free(2000, 6000, 0);
    ASSERT_TRUE(shelf.adapt_placing_position(&shelf, free, module));
    EXPECT_EQ(free.x, 2000);

    struct row
    {
        int x;
        int asked;
        int width;
        bool fits;
    };
    // The first two rows start at a module end and grow inwards. From 7000 the shelf would reach
    // 7000 - 7100 = -100, past the left end, and from 2000 it begins away from both ends.
    for (const row r : {row{0, 3000, 3550, true}, row{module_width, 7000, -7100, true},
                        row{7000, 7000, -7100, false}, row{2000, 7100, 7100, false}}) {
        SCOPED_TRACE(r.x);
        shelf.set_position({r.x, 5190, module_depth - 3550});
        vector3<int> size(r.asked, 0, 0);
        EXPECT_EQ(shelf.adapt_placing_size(&shelf, size, module), r.fits);
        // The size is filled in even when the step refuses, so a caller has to look at the return
        // value and not at the size.
        EXPECT_EQ(size, vector3<int>(r.width, 2800, 3550));
    }

    auto* placed = new zel::file_drawer_shelf(nullptr);
    ASSERT_TRUE(module->add_object(placed));
    placed->place({module_width, 5190, module_depth - 3550}, {-7100, 2800, 3550});
    EXPECT_EQ(placed->get_position().x, module_width - 7100) << "a negative width made positive";
    // Brings the boxes and the connecting shelf up to date with the placed size before they are
    // read.
    placed->recalc_primitives();
    const int t = line.get_side_thickness();
    // The second box starts at x 3650 and sits on the connecting shelf, whose thickness t comes
    // from the line.
    EXPECT_EQ(placed->get_second_box().get_position(), vector3<double>(7100 - 3450, t, 150));
    EXPECT_EQ(placed->get_connection_shelf().get_size(), vector3<double>(7100, t, 3550));

    zel::file_drawer_shelf outside(nullptr);
    vector3<int> p(1000, 6000, 0);
    EXPECT_FALSE(outside.adapt_placing_position(&outside, p, nullptr));
}

} // namespace catalogue_drawers_wire_file_drawers_test
