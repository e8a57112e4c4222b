// The top shelf of a walled module or a corner module after its height
// changed: moved to the new limit, or a new top shelf added there, or
// nothing moved; a corner module's single corner shelf always at the limit.
#include "interior_support.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/walled_module.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tests_catalogue_interiors_module_top_shelf_test {

using catalogue_doubles::shelf_double;
using catalogue_doubles::walled_module_double;
using zel::object;

// A module whose free height under a slope is set by the test.
class sloped_module : public walled_module_double
{
public:
    object* do_clone() const override { return new sloped_module(*this); }
    int get_top_under_slope() override { return top_under_slope < 0 ? get_height() : top_under_slope; }
    bool snap_part_height(int& height, int part_kind) const override
    {
        return zel::module::snap_part_height(height, part_kind);
    }
    int top_under_slope = -1;
};

// A part holding a module, flagged as the test says.
class holder : public interior_test_support::part
{
public:
    object* do_clone() const override { return new holder(*this); }
};

class TopShelf : public interior_test_support::interior_test
{
public:
    // A module of the height with the line (thickness 190, raster step 320),
    // free of any design.
    sloped_module* module_of(int height)
    {
        owned = std::make_unique<sloped_module>();
        owned->set_interior_info(&line);
        owned->set_size({10000, height, 5800});
        return owned.get();
    }
    static shelf_double* shelf_at(zel::walled_module& m, int level, int type = 0)
    {
        auto* s = new shelf_double(type);
        s->set_position({0, level, 0});
        s->set_size({10000, 190, 5000});
        EXPECT_TRUE(m.add_child_object(s));
        return s;
    }
    // The (level, type) of every shelf of the module, lowest first.
    static std::vector<std::pair<int, int>> shelves_of(const zel::walled_module& m)
    {
        std::vector<std::pair<int, int>> found;
        for (const object* child : m.get_child_objects()) {
            if (const auto* s = dynamic_cast<const shelf_double*>(child)) {
                found.emplace_back(s->get_position().y, s->get_shelf_type());
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }
    using shelves = std::vector<std::pair<int, int>>;

    std::unique_ptr<sloped_module> owned;
};

// Without a design the limit is the new height less the board: 15000.
TEST_F(TopShelf, TheTopShelfFollowsANearLimitAndANewOneIsAddedAtAFarOne)
{
    const struct
    {
        const char* what;
        int old_height;
        shelves before;
        shelves after;
    } cases[] = {
        {"grown, the top shelf 640 below: moved", 10000, {{2000, 2}, {14360, 0}}, {{2000, 2}, {15000, 1}}},
        {"grown, the top shelf 641 below: a new one", 10000, {{2000, 2}, {14359, 0}},
         {{2000, 2}, {14359, 0}, {15000, 1}}},
        {"shrunk: the lowest shelf at or above the limit comes down", 23000, {{10000, 0}, {18000, 1}, {22000, 1}},
         {{10000, 0}, {15000, 1}, {22000, 1}}},
        {"shrunk, a shelf right on the limit becomes the construction shelf", 23000,
         {{10000, 0}, {15000, 0}, {22000, 1}}, {{10000, 0}, {15000, 1}, {22000, 1}}},
        {"every shelf at or above the limit: nothing moves", 23000, {{16000, 0}, {18000, 1}},
         {{16000, 0}, {18000, 1}}},
        {"two shelves at one height: the first one met moves", 10000, {{14500, 0}, {14500, 2}},
         {{14500, 2}, {15000, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sloped_module* m = module_of(15190);
        for (const auto& [level, type] : c.before) {
            shelf_at(*m, level, type);
        }
        zel::adjust_top_shelf(m, {10000, c.old_height, 5800}, {10000, 15190, 5800});
        EXPECT_EQ(shelves_of(*m), c.after);
    }
}

TEST_F(TopShelf, NothingMovesWithoutAHeightChangeOrALineOrShelves)
{
    sloped_module* m = module_of(15190);
    shelf_at(*m, 10000);
    zel::adjust_top_shelf(m, {8000, 15190, 5800}, {10000, 15190, 4000});
    EXPECT_EQ(shelves_of(*m), (shelves{{10000, 0}})) << "only the width and depth changed";

    m->set_interior_info(nullptr);
    zel::adjust_top_shelf(m, {10000, 10000, 5800}, {10000, 15190, 5800});
    EXPECT_EQ(shelves_of(*m), (shelves{{10000, 0}})) << "a module without a line";
    m->set_size({10000, 20190, 5800});
    EXPECT_EQ(shelves_of(*m), (shelves{{10000, 0}})) << "a module without a line resized";

    sloped_module* empty = module_of(15190);
    zel::adjust_top_shelf(empty, {10000, 10000, 5800}, {10000, 15190, 5800});
    EXPECT_TRUE(shelves_of(*empty).empty());
    zel::adjust_top_shelf(nullptr, {10000, 10000, 5800}, {10000, 15190, 5800});
}

// Under a slope the limit is the free height less the board, on the raster
// (snapped to 16000, less the raster offset 90); where the slope leaves no
// raster place the shelves stay where they are.
TEST_F(TopShelf, UnderASlopeTheLimitIsTheFreeHeightOnTheRaster)
{
    sloped_module* m = module_of(20190);
    m->top_under_slope = 16190;
    shelf_at(*m, 15500);
    zel::adjust_top_shelf(m, {10000, 10000, 5800}, {10000, 20190, 5800});
    EXPECT_EQ(shelves_of(*m), (shelves{{15910, 1}}));

    sloped_module* steep = module_of(20190);
    steep->top_under_slope = 100;
    shelf_at(*steep, 15500);
    zel::adjust_top_shelf(steep, {10000, 10000, 5800}, {10000, 20190, 5800});
    EXPECT_EQ(shelves_of(*steep), (shelves{{15500, 0}}));
    // A line without a part raster: the free height is no raster place.
    line.raster_step = 0;
    sloped_module* unrastered = module_of(20190);
    unrastered->top_under_slope = 16190;
    shelf_at(*unrastered, 15500);
    zel::adjust_top_shelf(unrastered, {10000, 10000, 5800}, {10000, 20190, 5800});
    EXPECT_EQ(shelves_of(*unrastered), (shelves{{15500, 0}}));
}

// In a room of 25000 a module grown to the ceiling stops below the clearance
// on the raster: 24450 below the plain clearance (220), too far above a
// shelf at 23500 to take it; with an off-raster clearance of 1000, asked
// where the module or its holder carries the flag, at the raster place below
// 25000 - 1000 - 190 (23680), which the shelf follows.
TEST_F(TopShelf, TheCeilingClearanceOfAModuleOffTheRasterLimitsTheShelf)
{
    line.off_raster_ceiling_clearance = 1000;
    const struct
    {
        const char* what;
        bool module_flag;
        bool holder_flag;
        shelves after;
    } cases[] = {
        {"on the raster", false, false, {{23500, 0}, {24450, 1}}},
        {"the module off the raster", true, false, {{23680, 1}}},
        {"its holder off the raster", false, true, {{23680, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* h = add(new holder);
        if (c.holder_flag) {
            h->set_flag("FLAG_HEIGHTS_NOT_ON_RASTER");
        }
        auto* m = new sloped_module;
        ASSERT_TRUE(h->add_child_object(m));
        m->set_interior_info(&line);
        m->set_size({10000, 25000, 5800});
        if (c.module_flag) {
            m->set_flag("FLAG_HEIGHTS_NOT_ON_RASTER");
        }
        shelf_at(*m, 23500);
        zel::adjust_top_shelf(m, {10000, 20000, 5800}, {10000, 25000, 5800});
        EXPECT_EQ(shelves_of(*m), c.after);
        space->remove_object(h);
        delete h;
    }
}

// The module's size change runs the step itself.
TEST_F(TopShelf, AModuleMadeHigherAddsItsTopShelf)
{
    walled_module_double m;
    m.set_interior_info(&line);
    m.set_size({10000, 10190, 5800});
    shelf_at(m, 10000);
    m.set_size({10000, 15190, 5800});
    EXPECT_EQ(shelves_of(m), (shelves{{10000, 0}, {15000, 1}}));
}

// A corner module with the line it is given.
class corner_of_line : public catalogue_doubles::corner_module_double
{
public:
    object* do_clone() const override { return new corner_of_line(*this); }
    const interior_info* get_interior_info() const override { return zel::module::get_interior_info(); }
};

// A corner module of the line (thickness 190, raster step 320) free of any
// design, 1519 mm high: the limit is 1500 mm. A single corner shelf always
// goes to the limit; a copy keeps the corner shelf's boards (its size).
TEST_F(TopShelf, ACornerModulesTopCornerShelfFollowsTheLimitAndASingleOneAlwaysDoes)
{
    using levels = std::vector<int>;
    const struct
    {
        const char* what;
        int old_height;
        levels before;
        levels after;
    } cases[] = {
        {"grown, the top one 640 below: moved", 10000, {2000, 14360}, {2000, 15000}},
        {"grown, the top one 641 below: a copy at the limit", 10000, {2000, 14359}, {2000, 14359, 15000}},
        {"shrunk: the lowest at or above the limit comes down", 23000, {10000, 18000, 22000}, {10000, 15000, 22000}},
        {"shrunk, two above the limit: nothing moves", 23000, {16000, 18000}, {16000, 18000}},
        {"shrunk, a single one above the limit comes down", 23000, {18000}, {15000}},
        {"grown, a single one near the limit goes up", 10000, {14500}, {15000}},
        {"grown, a single one far below: a copy at the limit", 10000, {5000}, {5000, 15000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        corner_of_line m;
        m.set_interior_info(&line);
        m.set_size({10000, 15190, 10000});
        for (const int level : c.before) {
            auto* s = new zel::corner_shelf(nullptr);
            ASSERT_TRUE(m.add_child_object(s));
            s->set_position({0, level, 0});
            s->set_size({10000, 190, 10000});
        }
        zel::adjust_top_corner_shelf(&m, {10000, c.old_height, 10000}, {10000, 15190, 10000});
        levels found;
        for (const object* child : m.get_child_objects()) {
            if (const auto* s = dynamic_cast<const zel::corner_shelf*>(child)) {
                found.push_back(s->get_position().y);
                EXPECT_EQ(s->get_size(), vector3<int>(10000, 190, 10000));
            }
        }
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.after);
    }

    corner_of_line m;
    m.set_size({10000, 15190, 10000});
    auto* s = new zel::corner_shelf(nullptr);
    ASSERT_TRUE(m.add_child_object(s));
    s->set_position({0, 18000, 0});
    zel::adjust_top_corner_shelf(&m, {10000, 23000, 10000}, {10000, 15190, 10000});
    EXPECT_EQ(s->get_position().y, 18000) << "a corner module without a line";
    zel::adjust_top_corner_shelf(nullptr, {10000, 23000, 10000}, {10000, 15190, 10000});
}

} // namespace tests_catalogue_interiors_module_top_shelf_test
