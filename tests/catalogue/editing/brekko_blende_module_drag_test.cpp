// The drag of a Brekko blende module by its vertical blende or connector
// shelves in a run of two standard modules against the back wall: who hands
// it out, the snap to a neighbour's standard width, the neighbours' limits,
// the release that moves the module with its sides, and a drag left without
// a release that changes nothing.
#include "../grouped_colour.h"
#include "../interiors/interior_support.h"
#include "../room_walls.h"

#include "catalogue/editing/brekko_blende_module_drag.h"
#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/rundvik_info.h"
#include "modelbase/objects/placebox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class BrekkoBlendeDrag : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>,
                                 make_interior_policy<brekko_info>});
        test_colours::in_groups(white, {"BREKKO_22MM", "RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE"});
        zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
        catalogue_rooms::add_room_walls(*space);
        run = add(new zel::brekko_interior(nullptr));
        zel::module_info info = run->get_module_info();
        info.set_width(7860);
        run->set_module_info(info);
        run->set_end_type(2);
        run->set_position({1000, 0, 0});
        ASSERT_EQ(run->place({1000, 0, 0}, {17920, 23490, 6000}), run);
        ASSERT_EQ(widths(), (std::vector<int>{7860, 1320, 7860}));
        blende_module = dynamic_cast<zel::brekko_module*>(run->get_module(1));
        ASSERT_NE(blende_module, nullptr);
        vertical = zel::find_descendants<zel::brekko_vertical_blende>(blende_module).front();
    }
    void TearDown() override
    {
        drag().begin(nullptr, 0, 0);
        interior_test::TearDown();
        free_interior_policies();
    }
    brekko_blende_module_drag& drag()
    {
        return static_cast<brekko_blende_module_drag&>(*get_brekko_blende_module_drag());
    }
    std::vector<int> widths() const
    {
        std::vector<int> w;
        for (zel::module* m : run->get_modules()) {
            w.push_back(m->get_width());
        }
        return w;
    }
    // A move of the blende module's x to the interior's x.
    void move(int x) { drag().move_to(vector3<double>(x, 10000, 6000)); }

    zel::brekko_interior* run = nullptr;
    zel::brekko_module* blende_module = nullptr;
    zel::brekko_vertical_blende* vertical = nullptr;
};

TEST_F(BrekkoBlendeDrag, TheVerticalBlendeAndConnectorShelvesHandItOutButNotNextToACorner)
{
    const vector3<double> front(0, 0, -1);
    EXPECT_EQ(vertical->get_drag_handler(front), get_brekko_blende_module_drag());
    for (auto* shelf : zel::find_descendants<zel::brekko_connector_shelf>(blende_module)) {
        EXPECT_EQ(shelf->get_drag_handler(front), get_brekko_blende_module_drag());
    }
    auto* corner = add(new zel::brekko_corner_module(nullptr));
    blende_module->set_right_module(corner);
    EXPECT_EQ(vertical->get_drag_handler(front), nullptr);
}

TEST_F(BrekkoBlendeDrag, ItSnapsToANeighboursStandardWidthAndTheReleaseMovesTheModule)
{
    const int lx = run->get_module(0)->get_position().x;
    // The module's x where the left module is 9860 wide: left x + 9860 + one side.
    const int at_9860 = lx + 9860 + 220;
    struct row
    {
        const char* what;
        int mouse_x;
        int box_x;
        bool snapped;
    };
    for (const row& r : {row{"inside the attract distance", at_9860 + 100, at_9860 - 220, true},
                         row{"beyond it", at_9860 + 400, at_9860 + 400 - 220, false}}) {
        SCOPED_TRACE(r.what);
        drag().begin(vertical, 0, 0);
        ASSERT_NE(drag().get_place_box(), nullptr);
        move(r.mouse_x);
        EXPECT_EQ(drag().get_place_box()->get_position().x, r.box_x);
        EXPECT_EQ(drag().get_place_box()->get_size().x, 1320 + 2 * 220) << "the module and a side on each end";
        EXPECT_EQ(drag().get_place_box()->get_border_color() == module_side_drag::snapped_border_color(), r.snapped);
    }
    drag().begin(vertical, 0, 0);
    move(at_9860 + 100);
    drag().end();
    EXPECT_EQ(widths(), (std::vector<int>{9860, 1320, 7860 - 2000}));
    EXPECT_EQ(run->get_width(), 17920) << "the run keeps its width";
    EXPECT_EQ(blende_module->get_position().x, at_9860);
}

TEST_F(BrekkoBlendeDrag, TheNeighboursKeepTheirLeastAndLargestWidths)
{
    struct row
    {
        const char* what;
        int mouse_x;
        std::vector<int> widths;
    };
    for (const row& r : {row{"far left: the left module keeps 3860", -20000, {3860, 1320, 11860}},
                         row{"far right: the right module keeps 3860", 40000, {11860, 1320, 3860}}}) {
        SCOPED_TRACE(r.what);
        drag().begin(vertical, 0, 0);
        move(r.mouse_x);
        drag().end();
        EXPECT_EQ(widths(), r.widths);
        // Back to the start for the next row.
        drag().begin(vertical, 0, 0);
        move(run->get_module(0)->get_position().x + 7860 + 220);
        drag().end();
        ASSERT_EQ(widths(), (std::vector<int>{7860, 1320, 7860}));
    }
}

TEST_F(BrekkoBlendeDrag, ADragWithoutReleaseOrOfAnEndModuleChangesNothing)
{
    const std::string before = text_of(*space);
    drag().begin(vertical, 0, 0);
    move(run->get_module(0)->get_position().x + 9860 + 220);
    // Another drag begins: the box of the first goes, nothing is applied.
    drag().begin(nullptr, 0, 0);
    EXPECT_EQ(drag().get_place_box(), nullptr);
    EXPECT_EQ(text_of(*space), before);

    // A standard module's blende offers no blende module drag.
    auto* standard = dynamic_cast<zel::brekko_module*>(run->get_module(0));
    auto* horizontal = zel::find_descendants<zel::brekko_horizontal_blende>(standard).front();
    drag().begin(horizontal, 0, 0);
    EXPECT_EQ(drag().get_place_box(), nullptr);
    drag().end();
    EXPECT_EQ(text_of(*space), before);
}

} // namespace
