// The box a dragged module side, internal side or Brekko module keeps to.
#include "interior_support.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/interior_box_visitor.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "modelbase/objects/placebox.h"

#include <memory>
#include <vector>

namespace tests_catalogue_interiors_interior_box_visitor_test {

using catalogue_doubles::module_side_double;
using catalogue_doubles::walled_interior_double;
using catalogue_doubles::walled_module_double;

// Needs no more than the zel type and an id, because box_for hands the visitor everything else
// about the visit.
class internal_side : public model_stubs::interior_object_stub<zel::module_internal_side>
{
public:
    internal_side() : interior_object_stub(nullptr) { set_id("internal_side"); }
};

class brekko_run : public model_stubs::walled_interior_stub_of<zel::brekko_interior>
{
public:
    brekko_run() : walled_interior_stub_of(nullptr) { set_id("brekko_run"); }
};

class brekko_part : public model_stubs::walled_module_stub<zel::brekko_module>
{
public:
    brekko_part() : walled_module_stub(nullptr) { set_id("brekko_module"); }
};

// (box x, box width) after the visit of the moved part at x in the parent.
std::pair<double, double> box_for(zel::object& moved, zel::object* parent, int x)
{
    // Nothing but the ghost's x is set, while the moved part keeps its stored position, so a test
    // can ask for the box at an x the part has not been moved to.
    zel::placebox ghost(nullptr);
    ghost.set_position({x, 0, 0});
    zel::interior_box_visitor& v = zel::get_interior_box_visitor();
    // The visitor outlives each call, so the box is cleared first. A visit that finds no fitting
    // parent then reads back as (0, 0) instead of the box of the case before.
    v.clear_box();
    v.set_parent(parent);
    v.set_placed(&ghost);
    moved.accept(v, true);
    return {v.get_box_position().x, v.get_box_size().x};
}

// A run 13810 wide with 190 wide sides at the given x, left to right.
template <class Run> std::vector<zel::module_side*> sides_at(Run& run, const std::vector<int>& xs)
{
    // The run ends at 13810, so a side at 13620 with its width of 190 closes it exactly. The sides
    // come back in the order of xs, so an index into xs is also an index into the result.
    run.set_size({13810, 23000, 5800});
    std::vector<zel::module_side*> sides;
    for (int x : xs) {
        auto* s = new module_side_double;
        s->set_position({x, 0, 0});
        s->set_size({190, 23000, 5800});
        run.connect_side(s, nullptr, nullptr);
        sides.push_back(s);
    }
    return sides;
}

// The box starts at the end of the neighbour on the left and stops at the start of the one on the
// right: 4000 + 190 = 4190, and 9000 - 4190 = 4810. Neighbours are sought from the ghost's x, and
// the dragged side itself does not count as one. With the ghost at 2000 the box therefore runs
// from 190 to 4000, which is 3810 wide. A ghost exactly on a neighbour's end, at 4190, still
// belongs to the gap on the right.
TEST(InteriorBox, ADraggedSideStaysBetweenTheSidesNextToIt)
{
    walled_interior_double run;
    const auto sides = sides_at(run, {0, 4000, 6000, 9000, 13620});
    const struct
    {
        const char* what;
        int x;
        std::pair<double, double> box;
    } cases[] = {
        {"between the sides at 4000 and 9000", 6000, {4190.0, 4810.0}},
        {"dragged left of its neighbour: between 190 and 4000", 2000, {190.0, 3810.0}},
        {"right on a neighbour's end", 4190, {4190.0, 4810.0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(box_for(*sides[2], &run, c.x), c.box) << c.what;
    }
    // The placing box keeps the ghost's x within the box.
    zel::placebox ghost(nullptr);
    // The ghost needs the side's width here, since its right edge has to stay in the box as well:
    // 9000 - 190 = 8810 is the furthest x it can take.
    ghost.set_size({190, 23000, 5800});
    ghost.set_position({6000, 0, 0});
    ghost.set_master(sides[2]);
    ghost.set_reference(&run);
    ghost.set_parent_box_visitor(&zel::get_interior_box_visitor());
    ghost.set_position({9500, 0, 0});
    EXPECT_EQ(ghost.get_position().x, 8810);
}

// The single side in the run is the dragged one, so nothing bounds it and the box is the full
// 13810 of the run.
TEST(InteriorBox, WithoutNeighboursOrOutsideARunTheBoxIsTheWholeParentOrUntouched)
{
    walled_interior_double run;
    const auto sides = sides_at(run, {5000});
    EXPECT_EQ(box_for(*sides[0], &run, 5000), std::make_pair(0.0, 13810.0));

    walled_module_double module;
    EXPECT_EQ(box_for(*sides[0], &module, 5000), std::make_pair(0.0, 0.0)) << "not a run: left as it was";
}

// The box starts at 0 and takes the internal width of 9620, not the outer 10000. In a run the
// visitor leaves the cleared box alone, since an internal side belongs in a module.
TEST(InteriorBox, AnInternalSideKeepsWithinTheModulesInternalWidth)
{
    walled_module_double module;
    module.set_size({10000, 23000, 5800});
    module.set_internal_width(9620);
    internal_side side;
    EXPECT_EQ(box_for(side, &module, 3000), std::make_pair(0.0, 9620.0));
    walled_interior_double run;
    EXPECT_EQ(box_for(side, &run, 3000), std::make_pair(0.0, 0.0));
}

// A Brekko module between its own sides at 4000 and 9000: the walks stop on
// them, so the box reaches to the sides beyond.
class InteriorBoxInADesign : public interior_test_support::interior_test
{
};

TEST_F(InteriorBoxInADesign, ABrekkoModuleStaysBetweenTheSidesBeyondItsOwn)
{
    auto* run = add(new brekko_run);
    const auto sides = sides_at(*run, {0, 2000, 4000, 9000, 11000, 13620});
    auto* module = new brekko_part;
    ASSERT_TRUE(run->add_child_object(module));
    module->set_left_side(sides[2]);
    module->set_right_side(sides[3]);
    // The module's own sides at 4000 and 9000 are passed over, so the bounds are the sides at 2000
    // and 11000: 2000 + 190 = 2190, and 11000 - 2190 = 8810.
    EXPECT_EQ(box_for(*module, run, 4190), std::make_pair(2190.0, 8810.0));
    walled_module_double plain;
    EXPECT_EQ(box_for(*module, &plain, 4190), std::make_pair(0.0, 0.0)) << "not a Brekko interior";
}

} // namespace tests_catalogue_interiors_interior_box_visitor_test
