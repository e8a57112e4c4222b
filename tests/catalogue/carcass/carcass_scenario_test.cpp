// A walled interior of three modules in a room of four walls with a sloped
// ceiling at its left: the standard filling makes real plinths and shelves,
// the slope a sloped shelf; a shelf, a pull-out shelf and a glass shelf are
// placed at mouse points as the placing tools do (a place box asks the part's
// placing rules, the part is placed where the box stands); the design is
// saved and read back to the same text.
#include "carcass_run_fixture.h"

#include "../room_walls.h"
#include "catalogue/interiors/conflict_visitor.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <map>
#include <typeinfo>
#include <vector>

namespace catalogue_carcass_scenario_test {

using carcass_run_support::CarcassScenario;
using carcass_run_support::run_interior;
using carcass_run_support::run_module;
using zel::object;
using zel::translation_repository;

TEST_F(CarcassScenario, AFilledRunTakesPlacedPartsAndComesBackFromItsFile)
{
    run_interior* run = place_run();
    ASSERT_NE(run, nullptr);
    const std::vector<zel::module*> modules = run->get_modules();
    ASSERT_EQ(modules.size(), 3u);
    auto* left = dynamic_cast<run_module*>(modules[0]);
    auto* middle = dynamic_cast<run_module*>(modules[1]);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(middle, nullptr);
    left->set_slope_variant(1);
    space->calc_env_dependencies();

    // The filling: a real plinth at the front and real shelves, the lowest a
    // bottom shelf; the slope makes the left module's sloped shelf.
    for (const zel::module* m : modules) {
        const std::vector<zel::plinth*> plinths = parts_of<zel::plinth>(*m);
        ASSERT_EQ(plinths.size(), 1u);
        EXPECT_EQ(plinths.front()->get_position().z, m->get_depth() - 190);
        EXPECT_EQ(plinths.front()->get_size().y, 670);
        const std::vector<zel::shelf*> shelves = parts_of<zel::shelf>(*m);
        ASSERT_GE(shelves.size(), 3u);
        EXPECT_TRUE(shelves.front()->is_bottom_shelf());
        for (const zel::shelf* s : shelves) {
            EXPECT_EQ(s->get_size().y, 190);
            EXPECT_LE(s->get_position().z + s->get_size().z, m->get_depth()) << "no shelf sticks out";
        }
    }
    const std::vector<zel::sloped_shelf*> sloped = parts_of<zel::sloped_shelf>(*left);
    ASSERT_EQ(sloped.size(), 1u);
    EXPECT_TRUE(slope_record_has_slope(sloped.front()->get_slope(0)));
    EXPECT_GT(left->get_sloped_shelf_level(), 0);
    EXPECT_GT(sloped.front()->get_slope_length(), 0);
    EXPECT_LT(sloped.front()->get_flat_width(), sloped.front()->get_size().x);
    EXPECT_TRUE(parts_of<zel::sloped_shelf>(*middle).empty()) << "no slope over the middle module";

    // Placing at mouse points in the room.
    zel::shelf shelf_proto(&texts);
    zel::pull_shelf pull_proto(&texts);
    zel::glass_shelf glass_proto(&texts);
    const vector3<int> m0 = middle->get_position();
    auto* placed_shelf = dynamic_cast<zel::shelf*>(place_at(shelf_proto, *middle, m0 + vector3<int>(3000, 5500, 3000)));
    ASSERT_NE(placed_shelf, nullptr);
    EXPECT_EQ(placed_shelf->get_position(), vector3<int>(0, 5350, 0));
    EXPECT_EQ(placed_shelf->get_size(), vector3<int>(6000, 190, 6000));
    EXPECT_EQ(placed_shelf->get_error_state(), 0);
    auto* placed_pull = dynamic_cast<zel::pull_shelf*>(place_at(pull_proto, *middle, m0 + vector3<int>(3000, 9500, 3000)));
    ASSERT_NE(placed_pull, nullptr);
    EXPECT_EQ(placed_pull->get_position(), vector3<int>(0, 9510, 0)) << "no back panel: no back-panel space";
    EXPECT_EQ(placed_pull->get_size(), vector3<int>(6000, 190, 6000));
    const vector3<int> m2 = modules[2]->get_position();
    auto* right = dynamic_cast<run_module*>(modules[2]);
    ASSERT_NE(right, nullptr);
    auto* placed_glass = dynamic_cast<zel::glass_shelf*>(place_at(glass_proto, *right, m2 + vector3<int>(3000, 13500, 3000)));
    ASSERT_NE(placed_glass, nullptr);
    EXPECT_EQ(placed_glass->get_position(), vector3<int>(0, 13350, 0));
    EXPECT_EQ(placed_glass->get_size(), vector3<int>(6000, 100, 6000));
    EXPECT_EQ(place_at(shelf_proto, *middle, m0 + vector3<int>(3000, 5500, 3000)), nullptr)
        << "the same place again meets the shelf placed there";

    // Saved and read back: the same text.
    space->calc_env_dependencies();
    const std::string text = text_of(*space);
    const std::unique_ptr<zel::object_space> back = read_text(text);
    back->calc_env_dependencies();
    EXPECT_EQ(text_of(*back), text);
    auto* run_back = dynamic_cast<zel::walled_interior*>(back->find_object(run->get_id()));
    ASSERT_NE(run_back, nullptr);
    EXPECT_EQ(parts_by_module(*run_back), parts_by_module(*run));
    auto* shelf_back = dynamic_cast<zel::shelf*>(back->find_object(placed_shelf->get_id()));
    ASSERT_NE(shelf_back, nullptr);
    EXPECT_EQ(shelf_back->get_display_name(), "19mm [ODN_SHELF]");
}

// Where the parts of a kind stand in a module: (x, width, depth), left to right.
template <class T> std::vector<std::vector<int>> pieces_of(const zel::walled_module& m, int level)
{
    std::vector<std::vector<int>> found;
    for (const object* c : m.get_child_objects()) {
        const auto* p = dynamic_cast<const T*>(c);
        if (p && typeid(*p) == typeid(T) && p->get_position().y == level) {
            found.push_back({p->get_position().x, p->get_size().x, p->get_size().z});
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// An internal side without placing rules of its own: it takes the measures
// typed for it.
class typed_internal_side : public catalogue_doubles::module_internal_side_double
{
public:
    using module_internal_side_double::module_internal_side_double;
    object* do_clone() const override { return new typed_internal_side(*this); }
};

// An internal side 19 mm wide and 580 mm deep added at 300 mm in the middle
// module of a run (600 mm deep), standing on the filling's shelf at 384 mm
// and reaching up to the one at 768 mm, across a shelf and a glass shelf
// placed between them: the side's place puts the glass shelf into the
// compartment it starts in, and the resolve pass cuts the shelf into the two
// pieces beside the side, both 579 mm deep, while the run and its modules
// stay. The depth holds through the checks and the design's file. Made 50 mm
// shallower, the module places its shelves again in their compartments: the
// pieces are then as deep as the module, and so is the glass shelf.
TEST_F(CarcassScenario, AnInternalSideCutsTheShelvesItCrossesUntilTheModuleRefreshesThem)
{
    line.standard_filling = false;
    run_interior* run = place_run();
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->get_modules().size(), 3u);
    auto* middle = dynamic_cast<run_module*>(run->get_modules()[1]);
    ASSERT_NE(middle, nullptr);
    const vector3<int> m0 = middle->get_position();
    zel::shelf shelf_proto(&texts);
    zel::glass_shelf glass_proto(&texts);
    ASSERT_NE(place_at(shelf_proto, *middle, m0 + vector3<int>(3000, 5500, 3000)), nullptr);
    ASSERT_NE(place_at(glass_proto, *middle, m0 + vector3<int>(3000, 6800, 3000)), nullptr);
    ASSERT_EQ(pieces_of<zel::shelf>(*middle, 5350), (std::vector<std::vector<int>>{{0, 6000, 6000}}));
    ASSERT_EQ(pieces_of<zel::glass_shelf>(*middle, 6630), (std::vector<std::vector<int>>{{0, 6000, 6000}}));

    typed_internal_side side_proto(&texts);
    ASSERT_NE(add_at(side_proto, *middle, {3000, 4030, 0}, {190, 3650, 5800}), nullptr);
    EXPECT_EQ(space->find_object(run->get_id()), run) << "the run holding the side stays";
    ASSERT_EQ(run->get_modules().size(), 3u);
    const std::vector<std::vector<int>> cut = {{0, 3000, 5790}, {3190, 2810, 5790}};
    EXPECT_EQ(pieces_of<zel::shelf>(*middle, 5350), cut);
    EXPECT_EQ(pieces_of<zel::glass_shelf>(*middle, 6630), (std::vector<std::vector<int>>{{0, 3000, 6000}}))
        << "placed again in its compartment";
    EXPECT_EQ(parts_of<zel::module_internal_side>(*middle).size(), 1u);

    space->calc_env_dependencies();
    EXPECT_EQ(pieces_of<zel::shelf>(*middle, 5350), cut) << "the checks keep the cut";
    const std::unique_ptr<zel::object_space> back = read_text(text_of(*space));
    auto* middle_back = dynamic_cast<zel::walled_module*>(back->find_object(middle->get_id()));
    ASSERT_NE(middle_back, nullptr);
    EXPECT_EQ(pieces_of<zel::shelf>(*middle_back, 5350), cut) << "and the design's file";

    middle->refits = true;
    middle->set_size({middle->get_size().x, middle->get_size().y, middle->get_size().z - 500});
    const std::vector<std::vector<int>> refreshed = {{0, 3000, 5500}, {3190, 2810, 5500}};
    EXPECT_EQ(pieces_of<zel::shelf>(*middle, 5350), refreshed);
    EXPECT_EQ(pieces_of<zel::glass_shelf>(*middle, 6630), (std::vector<std::vector<int>>{{0, 3000, 5500}}));
}

} // namespace catalogue_carcass_scenario_test
