// The separation: where it stands on a shelf of a walled module (against a
// drawer box's side), its size between two shelves, the shelf it makes at
// its top, and when it deletes itself.
#include "drawer_fixture.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_parts.h"

#include <algorithm>
#include <vector>

namespace catalogue_drawers_separation_test {

using drawer_test_support::drawer_module;
using drawer_test_support::drawers_test;
using zel::object;
using zel::separation;

// A drawer box of the size it is given.
class box_part
    : public model_stubs::drawer_box_stub<model_stubs::drawer_stub<zel::drawer_box>>
{
public:
    box_part() : drawer_box_stub(nullptr) { set_id("drawer_box"); }
};

// Stands in for a wire drawer beside a separation. It is one by type as well as by id, while its
// size is whatever the test sets.
class wire_part : public model_stubs::interior_object_stub<zel::wire_drawer>
{
public:
    wire_part() : interior_object_stub(nullptr) { set_id("wire_drawer"); }
};

// The module starts without shelves, because a missing shelf is itself a case; each test lays the
// ones it needs.
class Separations : public drawers_test
{
public:
    void SetUp() override
    {
        drawers_test::SetUp();
        module = add_module();
        module->set_interior_info(&line);
    }
    // The height given is the shelf's underside; parts stand 190 higher, so shelf_at(5000) carries
    // them at 5190. Type 1 is a construction shelf, type 0 a plain one.
    catalogue_doubles::shelf_double* shelf_at(int y, int type = 1)
    {
        auto* s = new catalogue_doubles::shelf_double(type);
        s->set_position({0, y, 0});
        s->set_size({module_width, 190, module_depth});
        EXPECT_TRUE(module->add_child_object(s));
        return s;
    }
    // Puts a part in exactly as given, without the adapting and placing steps. That allows sizes
    // which placing might not leave as they are.
    template <class T> T* child(T* part, const vector3<int>& position, const vector3<int>& size)
    {
        part->set_position(position);
        part->set_size(size);
        EXPECT_TRUE(module->add_child_object(part));
        return part;
    }
    // Keeps the order of the children, so a shelf added last is found at the back.
    std::vector<catalogue_doubles::shelf_double*> shelves() const
    {
        std::vector<catalogue_doubles::shelf_double*> found;
        for (object* c : module->get_child_objects()) {
            if (auto* s = dynamic_cast<catalogue_doubles::shelf_double*>(c)) {
                found.push_back(s);
            }
        }
        return found;
    }

    // A line of 19 mm boards: separations 190 thick, 3620 high.
    interior_info line{"line_19", "Line 19", 190};
    drawer_module* module = nullptr;
};

// Within 100 mm of the box the separation jumps to its side, and exactly 100 mm still counts. On
// the right it lands at 7000. On the left 220 is left for it, which gives 1500 - 220 = 1280.
// Inside the box the nearer side wins, and the exact centre, 4250, goes to the right.
TEST_F(Separations, DroppedNearADrawerBoxItStandsAgainstItsSide)
{
    shelf_at(5000);
    // The box stands on the shelf from x 1500 to 7000, its centre at 4250.
    child(new box_part, {1500, 5190, 0}, {5500, 3620, 5030});
    struct drop_case
    {
        const char* what;
        int x, expected;
    };
    const drop_case cases[] = {
        {"90 mm right of its right edge", 7000 + 900, 7000},
        {"100 mm right of it", 7000 + 1000, 7000},
        {"110 mm right of it", 7000 + 1100, 7000 + 1100},
        {"inside its right half", 4250, 7000},
        {"inside its left half", 4249, 1500 - 220},
        {"90 mm left of its left edge", 1500 - 900, 1500 - 220},
        {"110 mm left of it", 1500 - 1100, 1500 - 1100},
    };
    for (const drop_case& c : cases) {
        separation board(nullptr);
        // Dropped at y 6000 and z 2000, the point must come back on the shelf's top at 5190 and at
        // the rear, z 0, whatever happens to x.
        vector3<int> at(c.x, 6000, 2000);
        ASSERT_TRUE(board.adapt_placing_position(&board, at, module)) << c.what;
        EXPECT_EQ(at, vector3<int>(c.expected, 5190, 0)) << c.what;
    }
}

TEST_F(Separations, ItStaysWithinTheFreeWidthAndNeedsAShelfBelow)
{
    separation board(nullptr);
    vector3<int> at(8900, 6000, 0);
    EXPECT_FALSE(board.adapt_placing_position(&board, at, module)) << "no shelf below";
    shelf_at(5000);
    // Set again, since the refused call had the same vector to write to.
    at = vector3<int>(8900, 6000, 0);
    ASSERT_TRUE(board.adapt_placing_position(&board, at, module));
    EXPECT_EQ(at.x, module_width - 220);
    at = vector3<int>(-500, 6000, 0);
    ASSERT_TRUE(board.adapt_placing_position(&board, at, module));
    EXPECT_EQ(at.x, 0);
}

// The clear height runs from the lower shelf's top, 5190, to the underside of the upper one, and
// must be 3620. Thickness and depth are filled in even when the answer is false; the height is
// looked at only when it is true.
TEST_F(Separations, ItFillsTheClearHeightBetweenTwoShelvesOfTheSeparationHeight)
{
    struct gap_case
    {
        const char* what;
        int upper;
        bool taken;
    };
    const gap_case cases[] = {
        {"the separation height", 5190 + 3620, true},
        {"a millimetre short", 5190 + 3610, false},
        {"no shelf above", 0, false},
    };
    for (const gap_case& c : cases) {
        // Takes away the shelves of the case before; one left over could close the gap by
        // accident.
        module->clear_child_objects();
        shelf_at(5000);
        if (c.upper != 0) {
            shelf_at(c.upper);
        }
        separation board(nullptr);
        // The call is given a size but no place, so the separation's own position has to say which
        // gap is meant.
        board.set_position({2000, 5190, 0});
        vector3<int> size;
        EXPECT_EQ(board.adapt_placing_size(&board, size, module), c.taken) << c.what;
        EXPECT_EQ(size.x, 190) << c.what << ": the line's upright thickness";
        EXPECT_EQ(size.z, module_depth) << c.what;
        if (c.taken) {
            EXPECT_EQ(size.y, 3620);
        }
    }
}

TEST_F(Separations, ItsHeightIsTestedInTheModulesOwnFrame)
{
    // A module standing 1000 above its parent's origin; shelves above its
    // top (in its own frame) must not let a separation stand there.
    module->set_position({0, 1000, 0});
    // The shelves leave exactly 3620 between them, from module_height + 200 up, so the gap itself
    // is no reason to refuse. Only the module's top is. Were the module's own y of 1000 added to
    // that limit, the separation would seem to stand below it and be taken.
    shelf_at(module_height + 10);
    shelf_at(module_height + 200 + 3620);
    separation board(nullptr);
    board.set_position({2000, module_height + 200, 0});
    vector3<int> size;
    EXPECT_FALSE(board.adapt_placing_size(&board, size, module));
}

// The upper edge of the first separation is 5190 + 3620 = 8810, just where the plain shelf lies.
// That shelf changes its type from 0 to 1 and no second one is added, so the count stays at 2.
TEST_F(Separations, PlacedItMakesTheShelfAtItsTopAConstructionShelf)
{
    shelf_at(5000);
    catalogue_doubles::shelf_double* plain = shelf_at(5190 + 3620, 0);
    auto* board = new separation(nullptr);
    ASSERT_TRUE(module->add_object(board));
    board->place({2000, 5190, 0}, {190, 3620, module_depth});
    EXPECT_EQ(board->get_interior_info(), &line);
    EXPECT_EQ(plain->get_shelf_type(), 1);
    EXPECT_EQ(shelves().size(), 2u);

    // Without a shelf there the module makes one.
    auto* higher = new separation(nullptr);
    ASSERT_TRUE(module->add_object(higher));
    // Ends at 12000 + 3620 = 15620, where no shelf lies, so a third one appears with its underside
    // there.
    higher->place({2000, 12000, 0}, {190, 3620, module_depth});
    const auto all = shelves();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.back()->get_position().y, 12000 + 3620) << "laid by the module's shelf at the top";
}

// A height other than 3620 is kept only if a wire drawer touches one side. On the right it has to
// start at 2000 + 190 = 2190; on the left its width of 5640 has to end at 2000. A gap of 10 is
// already too much.
TEST_F(Separations, OffItsHeightItKeepsOnlyBesideAWireDrawer)
{
    shelf_at(5000);
    shelf_at(5190 + 5860);
    struct keep_case
    {
        const char* what;
        int height;
        int wire_x;  // 0: no wire drawer
        bool kept;
    };
    // The separation stands at x 2000 .. 2190.
    const keep_case cases[] = {
        {"the standard height", 3620, 0, true},
        {"higher, alone", 5860, 0, false},
        {"higher, a wire drawer on its right", 5860, 2190, true},
        {"higher, a wire drawer on its left", 5860, 2000 - 5640, true},
        {"higher, a wire drawer 1 mm away", 5860, 2200, false},
    };
    for (const keep_case& c : cases) {
        // Added through child and not placed, so the height can differ from the standard one and
        // no shelf is made at its top.
        auto* board = child(new separation(nullptr), {2000, 5190, 0}, {190, 3620, module_depth});
        board->set_interior_info(&line);
        board->set_size({190, c.height, module_depth});
        // Makes sure the unusual height really holds before the check is run; otherwise the cases
        // would not test what they say.
        ASSERT_EQ(board->get_height(), c.height) << c.what;
        wire_part* wire = nullptr;
        if (c.wire_x != 0) {
            wire = child(new wire_part, {c.wire_x, 5190, 1000}, {5640, 5860, 5000});
        }
        board->calc_env_dependencies();
        // The check only marks the separation. It is still a child of the module, so the test can
        // read the mark and then delete it itself.
        EXPECT_EQ(!board->is_marked_for_delete(), c.kept) << c.what;
        module->delete_child(board);
        // The wire drawer goes too, or it would support the separation of the next case.
        if (wire) {
            module->delete_child(wire);
        }
    }
}

} // namespace catalogue_drawers_separation_test
