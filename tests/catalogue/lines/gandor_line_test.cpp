// The Gandor line on the started seed catalogue: the placing width of whole
// modules behind doors no narrower than the smallest Gandor door, the run
// laid 600 lower with the door system built in front of it (one system,
// unlisted, named by its id, gone with the interior), the deeper right end
// side over a last door on track 1, the standard filling, the shelf-light
// rule, the drawer sets' grouping, their shelf on top and their refit after
// a module resize, the article codes and a design read back equal.
#include "../catalogue_fixture.h"
#include "../room_walls.h"

#include "../order/order_document_support.h"
#include "catalogue/base/flag_names.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/object_space.h"
#include "modelbase/xml/tag.h"
#include "support/text_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace qrvtest {
namespace catalogue_gandor_line_test {

using zel::gandor_interior;
using zel::gandor_module;
using zel::gandor_shelf;
using zel::gandor_var_drawer;

struct gandor_line : catalogue
{
    std::unique_ptr<zel::object_space> space;

    void SetUp() override
    {
        provide_data({});
        start();
        space = std::make_unique<zel::object_space>(&catalogue_translations);
        host.space = space.get();
    }
    void TearDown() override
    {
        host.space = nullptr;
        space.reset();
        catalogue::TearDown();
    }
    // A 22 mm interior without standard sizes, in the design, placed at the origin.
    gandor_interior* placed(int width, int height = 23490, int depth = 6000)
    {
        auto* interior = new gandor_interior(&catalogue_translations);
        interior->set_uses_standard_sizes(false);
        EXPECT_TRUE(space->add_object(interior));
        vector3<int> size(width, height, depth);
        EXPECT_NE(interior->place(vector3<int>(0, 0, 0), size), nullptr);
        return interior;
    }
    static std::vector<gandor_module*> modules_of(const gandor_interior& interior)
    {
        std::vector<gandor_module*> found;
        for (zel::module* m : interior.get_modules()) {
            found.push_back(dynamic_cast<gandor_module*>(m));
        }
        return found;
    }
    std::string design_text() const { return design_text_of(*space); }
    static std::string design_text_of(const zel::object_space& s)
    {
        xml::tag element;
        s.write_to_xml(element);
        std::ostringstream out;
        element.write_to_stream(out);
        return out.str();
    }
    std::unique_ptr<zel::object_space> read_design(const std::string& text) const
    {
        xml::tag element;
        element.parse(text, xml::ignore_whitespace_between_elements);
        auto fresh = std::make_unique<zel::object_space>(&catalogue_translations);
        fresh->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.10.0"));
        return fresh;
    }
};

// The line's sizing with standard sizes off (22 mm: end allowances 220,
// side thickness 220, largest module 9670, at least 2 modules): the width
// is laid out in whole modules of whole millimetres and kept in its sign;
// below two doors of 6120 overlapping by 220 the size is refused.
TEST_F(gandor_line, the_placing_width_is_laid_out_in_whole_modules_behind_wide_enough_doors)
{
    const struct
    {
        int asked;
        bool accepted;
        int laid;
    } rows[] = {
        {17000, true, 17000},  // 2 x 8170 + 220 + 440
        {17003, true, 17020},  // 2 x 8180
        {21000, true, 21010},  // 3 x 6710 + 440 + 440
        {-17003, true, -17020},
        {12000, false, 12000}, // 2 x 5670: below 2 x 6120 - 220 = 12020
        {0, false, -1},        // refused whatever width the run lifts it to
    };
    for (const auto& r : rows) {
        gandor_interior interior(&catalogue_translations);
        interior.set_uses_standard_sizes(false);
        interior.set_placement_step(1); // the width is dragged
        vector3<int> size(r.asked, 23490, 6000);
        EXPECT_EQ(interior.adapt_placing_size(&interior, size, nullptr), r.accepted) << r.asked;
        if (r.laid != -1) {
            EXPECT_EQ(size.x, r.laid) << r.asked;
        }
    }
    // Followed by the exact-size tool before it has a width (the frame's
    // interior: free width, no size of its own), the interior is not refused
    // for the doors it cannot have yet: the tool asks the free width at the
    // click; a width that is too narrow still is.
    for (const auto& [asked, accepted] : {std::pair{0, true}, std::pair{12000, false}}) {
        gandor_interior interior(&catalogue_translations);
        interior.set_uses_standard_sizes(false);
        interior.set_placement_step(0);
        vector3<int> size(asked, 23490, 6000);
        EXPECT_EQ(interior.adapt_placing_size(&interior, size, nullptr), accepted) << asked;
        if (asked == 0) {
            EXPECT_EQ(size.x, 0) << "no width yet";
        }
    }
}

// Placed, the modules stand 600 lower than the interior, which keeps the
// asked height; the door system stands in front as one unlisted child named
// by the saved id, built by the Gandor doors with a door per module, and
// the builder keeps nothing of it.
TEST_F(gandor_line, placing_builds_the_modules_lower_and_one_door_system_in_front)
{
    gandor_interior* interior = placed(17000);
    const std::vector<gandor_module*> modules = modules_of(*interior);
    ASSERT_EQ(modules.size(), 2u);
    for (gandor_module* m : modules) {
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->get_width(), 8170);
        EXPECT_EQ(m->get_height(), 23490 - 600);
        EXPECT_EQ(m->get_depth(), 6000 - 1940);
    }
    EXPECT_EQ(interior->get_height(), 23490);
    EXPECT_EQ(interior->get_original_width(), 17000);
    zel::doors::system* system = interior->get_door_system();
    ASSERT_NE(system, nullptr) << log.text();
    EXPECT_EQ(system->get_parent(), interior);
    EXPECT_FALSE(system->is_listed());
    EXPECT_EQ(system->get_id(), interior->get_system_id());
    zel::doors::door_group* group = system->get_inner_system()->get_frame()->get_door_group();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->get_door_count(), 2u);
    EXPECT_EQ(zel::doors::find_parent_gandor_interior(group->get_door(0)), interior);
    EXPECT_EQ(zel::doors::get_system_builder()->get_parameter(1), -1) << "the door count is forgotten";
    EXPECT_EQ(zel::doors::get_system_builder()->get_parameter(3), 0) << "the frame height is forgotten";

    // Placed again, it keeps one system.
    ASSERT_NE(interior->place(vector3<int>(0, 0, 0), vector3<int>(17000, 23490, 6000)), nullptr);
    EXPECT_EQ(zel::find_descendants<zel::doors::system>(interior).size(), 1u);
    int systems = 0;
    for (zel::object* o : space->get_toplevel_objects()) {
        systems += dynamic_cast<zel::doors::system*>(o) != nullptr;
    }
    EXPECT_EQ(systems, 0) << "none is left loose in the design";
}

// The left end side is 940 - 330 shallower than the interior; the right
// one 320 deeper than that exactly when the last door runs on track 1.
TEST_F(gandor_line, the_right_end_side_reaches_further_over_a_last_door_on_track_1)
{
    gandor_interior* interior = placed(17000);
    const int left = 6000 - 940 + 330;
    EXPECT_EQ(interior->get_end_side_depth(0), left);
    zel::doors::door_group* group = interior->get_door_system()->get_inner_system()->get_frame()->get_door_group();
    ASSERT_GE(group->get_door_count(), 2u);
    zel::doors::door* last = group->get_door(group->get_door_count() - 1);
    last->set_track_index(0);
    EXPECT_EQ(interior->get_end_side_depth(1), left);
    last->set_track_index(1);
    EXPECT_EQ(interior->get_end_side_depth(1), left + 320);
    EXPECT_EQ(interior->get_end_side_depth(0), left);
    interior->recalc_primitives();
    EXPECT_EQ(interior->get_end_shape(1).get_size(), vector3<int>(220, 23490, left + 320));
    EXPECT_EQ(interior->get_end_shape(1).get_position(), vector3<int>(17000 - 220, 0, 0));
    EXPECT_EQ(interior->get_end_shape(0).get_size(), vector3<int>(220, 23490, left));
}

// Deleting the interior takes its door system with it, once; an interior
// whose system went before leaves the rest of the design alone.
TEST_F(gandor_line, deleting_the_interior_deletes_its_door_system)
{
    gandor_interior* interior = placed(17000);
    const std::string system_id = interior->get_system_id();
    gandor_interior* other = placed(17000);
    const std::string other_system = other->get_system_id();
    ASSERT_NE(system_id, other_system);
    delete space->remove_object(interior);
    EXPECT_EQ(space->find_object(system_id), nullptr);
    EXPECT_NE(space->find_object(other_system), nullptr);
    space->delete_marked_objects();
    EXPECT_NE(space->find_object(other->get_id()), nullptr);

    zel::doors::system* system = other->get_door_system();
    system->get_parent()->delete_child(system);
    EXPECT_EQ(other->get_door_system(), nullptr);
    EXPECT_EQ(other->get_end_side_depth(1), 6000 - 940 + 330);
    auto* bystander = placed(17000);
    delete space->remove_object(other);
    space->delete_marked_objects();
    EXPECT_NE(space->find_object(bystander->get_id()), nullptr);
    EXPECT_NE(bystander->get_door_system(), nullptr);
}

// The standard filling: a top and a bottom shelf without context menu or
// drag, coloured with the module, without an article code of their own.
TEST_F(gandor_line, the_standard_filling_is_a_fixed_top_and_bottom_shelf)
{
    gandor_interior* interior = placed(17000);
    gandor_module* m = modules_of(*interior).front();
    m->rebuild_filling(23490, false, false);
    std::vector<gandor_shelf*> shelves = zel::find_descendants<gandor_shelf>(m);
    ASSERT_EQ(shelves.size(), 2u);
    const interior_info* line = m->get_interior_info();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(shelves[0]->get_position().y, m->get_height() - 250);
    EXPECT_EQ(shelves[1]->get_position().y, line->get_base_height());
    for (gandor_shelf* s : shelves) {
        EXPECT_TRUE(s->get_flag(zel::FLAG_CONTEXT_MENU_NONE));
        EXPECT_TRUE(s->get_flag(zel::FLAG_NO_DRAG));
        EXPECT_TRUE(s->get_flag(zel::FLAG_LINK_COLOR_TO_PARENT));
        EXPECT_EQ(s->get_qtx_article_code(), "");
    }
    gandor_shelf plain(&catalogue_translations);
    EXPECT_EQ(plain.get_qtx_article_code(), "S007-20");
    gandor_var_drawer set(&catalogue_translations);
    EXPECT_EQ(set.get_qtx_group_code(), "S007-10");
    EXPECT_EQ(interior->get_qtx_group_code(), "S007");
}

// The shelf-light rule of a module: no light at or below the base height
// or on a shelf under a drawer set; a new light only on a shelf without one
// and while the module holds fewer than five; an arrangement of five is
// kept, one of six is not (the sixth shelf's lights go at its next check).
TEST_F(gandor_line, a_module_allows_five_shelf_lights_above_its_base)
{
    gandor_interior* interior = placed(17000);
    gandor_module* m = modules_of(*interior).front();
    const int base = m->get_interior_info()->get_base_height();
    std::vector<gandor_shelf*> shelves;
    for (int i = 0; i < 7; ++i) {
        auto* s = new gandor_shelf(&catalogue_translations);
        s->set_position(vector3<int>(0, base + 2000 * (i + 1), 0));
        s->set_size(vector3<int>(m->get_width(), 220, 4000));
        ASSERT_TRUE(m->add_child_object(s));
        shelves.push_back(s);
    }
    auto* low = new gandor_shelf(&catalogue_translations);
    low->set_position(vector3<int>(0, base, 0));
    low->set_size(vector3<int>(m->get_width(), 220, 4000));
    ASSERT_TRUE(m->add_child_object(low));
    EXPECT_FALSE(m->shelf_light_allowed(low, true)) << "at the base height";
    EXPECT_FALSE(m->shelf_light_allowed(nullptr, true));
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(m->shelf_light_allowed(shelves[i], true)) << i;
        shelves[i]->add_shelf_light();
        EXPECT_FALSE(m->shelf_light_allowed(shelves[i], true)) << "a second light on shelf " << i;
    }
    EXPECT_EQ(m->count_shelf_lights(), 5);
    EXPECT_FALSE(m->shelf_light_allowed(shelves[5], true)) << "the sixth";
    EXPECT_TRUE(m->shelf_light_allowed(shelves[0], false)) << "five are kept";
    shelves[5]->add_shelf_light();
    EXPECT_FALSE(m->shelf_light_allowed(shelves[0], false)) << "six are not";
    shelves[5]->calc_env_dependencies();
    EXPECT_EQ(m->count_shelf_lights(), 5) << "the shelf's lights went";

    auto* set = new gandor_var_drawer(&catalogue_translations);
    set->set_position(vector3<int>(0, shelves[6]->get_position().y + 220, 200));
    set->set_size(vector3<int>(m->get_width(), 3620, 3500));
    ASSERT_TRUE(m->add_child_object(set));
    EXPECT_FALSE(m->shelf_light_allowed(shelves[6], false)) << "under a drawer set";
}

// A shelf under a drawer set loses its lights at its next check, a light
// held by another light (a damaged design) freed once with it (a sanitizer
// build reports a second look at a freed light).
TEST_F(gandor_line, a_shelf_that_may_carry_no_light_loses_its_lights_though_one_holds_another)
{
    gandor_interior* interior = placed(17000);
    gandor_module* m = modules_of(*interior).front();
    const int base = m->get_interior_info()->get_base_height();
    auto* s = new gandor_shelf(&catalogue_translations);
    s->set_position(vector3<int>(0, base + 4000, 0));
    s->set_size(vector3<int>(m->get_width(), 220, 4000));
    ASSERT_TRUE(m->add_child_object(s));
    s->add_shelf_light();
    std::vector<zel::shelf_light*> lights = zel::find_descendants<zel::shelf_light>(s);
    ASSERT_EQ(lights.size(), 1u);
    ASSERT_TRUE(lights.front()->add_child_object(new zel::shelf_light(&catalogue_translations)));
    auto* set = new gandor_var_drawer(&catalogue_translations);
    set->set_position(vector3<int>(0, s->get_position().y + 220, 200));
    set->set_size(vector3<int>(m->get_width(), 3620, 3500));
    ASSERT_TRUE(m->add_child_object(set));
    ASSERT_FALSE(m->shelf_light_allowed(s, false));
    s->calc_env_dependencies();
    EXPECT_TRUE(zel::find_descendants<zel::shelf_light>(s).empty());
    EXPECT_EQ(m->count_shelf_lights(), 0);
}

// carries_drawer_set: the set's bottom up to 50 above the shelf's top, and
// overlapping the shelf in x.
TEST_F(gandor_line, a_shelf_carries_a_drawer_set_standing_up_to_50_above_it)
{
    gandor_module m(&catalogue_translations);
    m.set_size(vector3<int>(8170, 22890, 4060));
    auto* s = new gandor_shelf(&catalogue_translations);
    s->set_position(vector3<int>(0, 5000, 0));
    s->set_size(vector3<int>(8170, 220, 4000));
    ASSERT_TRUE(m.add_child_object(s));
    auto* set = new gandor_var_drawer(&catalogue_translations);
    set->set_size(vector3<int>(8170, 3620, 3500));
    ASSERT_TRUE(m.add_child_object(set));
    const struct
    {
        int x, y;
        bool carried;
    } rows[] = {
        {0, 5220, true},       {0, 5220 + 50, true},  {0, 5220 + 51, false}, {0, 4999, false},
        {-8170, 5220, false},  {-8169, 5220, true},   {8170, 5220, false},   {8169, 5220, true},
    };
    for (const auto& r : rows) {
        set->set_position(vector3<int>(r.x, r.y, 0));
        EXPECT_EQ(s->carries_drawer_set(), r.carried) << r.x << ", " << r.y;
    }
    set->set_position(vector3<int>(0, 5220, 0));
    EXPECT_EQ(s->get_display_name(), "Gandor shelf for a drawer set");
}

// Stacked sets of equal size and colours are ordered as one: at most four a
// group, the lowest listed and naming all its drawers.
TEST_F(gandor_line, stacked_drawer_sets_of_equal_size_and_colours_are_grouped)
{
    const refcount_ptr<zel::object_color> white = zel::find_color("COL_A003_WIT");
    const refcount_ptr<zel::object_color> vinyl = zel::find_color("COL_V001_VINYL_WIT");
    ASSERT_TRUE(white);
    ASSERT_TRUE(vinyl);
    const struct
    {
        const char* what;
        std::vector<int> gaps; // between a set's top and the next one's bottom
        int odd_one;           // index of a set that differs, -1 none
        int difference;        // 0 blende colour, 1 width, 2 depth
        std::vector<int> counts;
        std::vector<bool> listed;
    } rows[] = {
        {"five stacked", {0, 0, 0, 0}, -1, 0, {8, 8, 8, 8, 2}, {true, false, false, false, true}},
        {"a gap of 300", {300}, -1, 0, {4, 4}, {true, false}},
        {"a gap of 301", {301}, -1, 0, {2, 2}, {true, true}},
        {"overlapping", {-1}, -1, 0, {2, 2}, {true, true}},
        {"another blende colour", {0}, 1, 0, {2, 2}, {true, true}},
        {"another width", {0}, 1, 1, {2, 2}, {true, true}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        gandor_module m(&catalogue_translations);
        m.set_size(vector3<int>(8170, 40000, 4060));
        std::vector<gandor_var_drawer*> sets;
        int y = 600;
        for (std::size_t i = 0; i <= r.gaps.size(); ++i) {
            auto* set = new gandor_var_drawer(&catalogue_translations);
            int w = 8170;
            int d = 3500;
            if (static_cast<int>(i) == r.odd_one && r.difference == 1) {
                w = 8000;
            }
            if (static_cast<int>(i) == r.odd_one && r.difference == 2) {
                d = 3400;
            }
            set->set_size(vector3<int>(w, 3620, d));
            set->set_position(vector3<int>(0, y, 0));
            set->set_color(white);
            if (static_cast<int>(i) == r.odd_one && r.difference == 0) {
                set->set_blende_color(vinyl);
            }
            sets.push_back(set);
            if (i < r.gaps.size()) {
                y += 3620 + r.gaps[i];
            }
        }
        // Added from the top down: the grouping takes them by height.
        for (auto it = sets.rbegin(); it != sets.rend(); ++it) {
            ASSERT_TRUE(m.add_child_object(*it));
        }
        m.recalc_drawer_sets();
        for (std::size_t i = 0; i < sets.size(); ++i) {
            EXPECT_EQ(sets[i]->get_drawer_count(), r.counts[i]) << i;
            EXPECT_EQ(sets[i]->is_listed(), r.listed[i]) << i;
        }
    }
    gandor_var_drawer one(&catalogue_translations);
    EXPECT_EQ(one.get_display_name(), "Gandor drawer set (2 drawers)");
    one.set_drawer_count(8);
    EXPECT_EQ(one.get_display_name(), "Gandor drawer set (8 drawers)");
}

// The facing strips follow the body colour until they get their own: the
// colour tool on a strip changes only strips and sides, on a front the rest.
TEST_F(gandor_line, the_facing_strips_keep_a_colour_of_their_own)
{
    const refcount_ptr<zel::object_color> white = zel::find_color("COL_A003_WIT");
    const refcount_ptr<zel::object_color> vinyl = zel::find_color("COL_V001_VINYL_WIT");
    gandor_var_drawer set(&catalogue_translations);
    EXPECT_FALSE(set.get_blende_color());
    set.set_color(white);
    EXPECT_EQ(set.get_blende_color(), white) << "follows while empty";
    set.set_color(vinyl, vector3<double>(), const_cast<primitives::box*>(&set.get_blende(true)));
    EXPECT_EQ(set.get_blende_color(), vinyl);
    EXPECT_EQ(set.get_color(), white) << "the body keeps its colour";
    set.set_color(white, vector3<double>(), const_cast<primitives::box*>(&set.get_front(true)));
    EXPECT_EQ(set.get_color(), white);
    EXPECT_EQ(set.get_blende_color(), vinyl) << "a strip's own colour stays";
}

// The drawer set's geometry at its default size: fronts of width - 1600
// between the two 800 strips.
TEST_F(gandor_line, the_drawer_set_frames_its_two_fronts_with_facing_strips)
{
    gandor_var_drawer set(&catalogue_translations);
    set.set_size(vector3<int>(8170, 3000, 3860));
    // Outside a module the set is 3620 high and 3940 - 200 deep.
    ASSERT_EQ(set.get_size(), vector3<int>(8170, 3620, 3740));
    set.recalc_primitives();
    EXPECT_EQ(set.get_front(true).get_size(), vector3<double>(8170 - 1600, 1740, 80));
    EXPECT_EQ(set.get_front(true).get_position(), vector3<double>(800, 1820, 3740 - 80));
    EXPECT_EQ(set.get_front(false).get_position(), vector3<double>(800, 40, 3740 - 80));
    EXPECT_EQ(set.get_floor(false).get_position(), vector3<double>(800, 60, 0));
    EXPECT_EQ(set.get_blende(false).get_position(), vector3<double>(8170 - 800, 0, 3740 - 220));
    EXPECT_EQ(set.get_inner_side(true).get_position(), vector3<double>(800 - 220, 0, 0));
    EXPECT_EQ(set.get_inner_side(true).get_size(), vector3<double>(220, 3620, 3740 - 220));
}

// A design with a Gandor interior, its doors and a drawer set with its own
// strip colour is read back equal.
TEST_F(gandor_line, a_design_with_a_gandor_interior_reads_back_equal)
{
    gandor_interior* interior = placed(17000);
    gandor_module* m = modules_of(*interior).front();
    auto* set = new gandor_var_drawer(&catalogue_translations);
    ASSERT_TRUE(m->add_object(set));
    set->set_position(vector3<int>(0, 600, 200));
    set->set_size(vector3<int>(m->get_width(), 3620, 3500));
    EXPECT_EQ(set->get_depth(), 6000 - 1940 - 200) << "the module's depth less the guider's 200";
    set->set_color(zel::find_color("COL_A003_WIT"));
    set->set_blende_color(zel::find_color("COL_V001_VINYL_WIT"));
    space->calc_env_dependencies();
    const std::string text = design_text();
    std::unique_ptr<zel::object_space> read = read_design(text);
    read->calc_env_dependencies();
    auto* copy = dynamic_cast<gandor_interior*>(read->find_object(interior->get_id()));
    ASSERT_NE(copy, nullptr) << text;
    EXPECT_EQ(copy->get_system_id(), interior->get_system_id());
    ASSERT_NE(copy->get_door_system(), nullptr);
    EXPECT_EQ(copy->get_door_system()->get_parent(), copy);
    EXPECT_EQ(copy->get_original_width(), 17000);
    EXPECT_EQ(copy->get_base_type(), 1);
    EXPECT_EQ(copy->get_modules().size(), 2u);
    auto* read_set = dynamic_cast<gandor_var_drawer*>(read->find_object(set->get_id()));
    ASSERT_NE(read_set, nullptr);
    ASSERT_TRUE(read_set->get_blende_color());
    EXPECT_EQ(read_set->get_blende_color()->get_id(), "COL_V001_VINYL_WIT");
    EXPECT_EQ(read_set->get_color()->get_id(), "COL_A003_WIT");
    // A door read from a design is marked with its filling-height rule's
    // version (the door model's own mark); nothing else differs.
    const std::string door_mark(
        " *<mb_flags>\n *<mb_flag>FLAG_FILLING_HEIGHT_CALC_CHANGED_IN_NEW_VERSION</mb_flag>\n "
        "*</mb_flags>\n");
    EXPECT_TRUE(zel_test::replace_matches(design_text_of(*read), door_mark, "") ==
                zel_test::replace_matches(text, door_mark, ""));
}

// An interior deeper than the line's largest side depth (704 mm, as the
// exact-size tool gives it in a room): the inner side keeps to its own size
// rule (its depth from its neighbours, within the line's largest side
// depth) from the placing on, so that the design read back holds the same
// side (it was laid 704 mm deep and read back 600 mm).
TEST_F(gandor_line, a_deep_interiors_inner_side_is_as_deep_as_its_modules_and_reads_back_equal)
{
    gandor_interior* interior = placed(20000, 24460, 7040);
    const std::vector<gandor_module*> modules = modules_of(*interior);
    ASSERT_EQ(modules.size(), 2u);
    ASSERT_EQ(modules[0]->get_depth(), 7040 - 1940);
    zel::module_side* inner = nullptr;
    for (zel::module_side* side : interior->get_sides()) {
        if (side->get_left_module() && side->get_right_module()) {
            inner = side;
        }
    }
    ASSERT_NE(inner, nullptr);
    vector3<int> ruled = inner->get_size();
    EXPECT_TRUE(inner->adapt_size(ruled));
    EXPECT_EQ(ruled, inner->get_size()) << "the side's own rule";
    EXPECT_LT(inner->get_depth(), 7040);
    space->calc_env_dependencies();
    const std::string text = design_text();
    std::unique_ptr<zel::object_space> read = read_design(text);
    read->calc_env_dependencies();
    auto* read_side = dynamic_cast<const zel::sized_object*>(read->find_object(inner->get_id()));
    ASSERT_NE(read_side, nullptr);
    EXPECT_EQ(read_side->get_size(), inner->get_size());
    const std::string door_mark(
        " *<mb_flags>\n *<mb_flag>FLAG_FILLING_HEIGHT_CALC_CHANGED_IN_NEW_VERSION</mb_flag>\n "
        "*</mb_flags>\n");
    EXPECT_TRUE(zel_test::replace_matches(design_text_of(*read), door_mark, "") ==
                zel_test::replace_matches(text, door_mark, ""));
}

// The cents of an amount cell ("  1234.56", "-35.00"); false for an empty cell.
bool cents_of(std::string cell, long& cents)
{
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    const std::size_t dot = cell.find('.');
    if (cell.empty() || dot == std::string::npos || dot + 3 != cell.size()) {
        return false;
    }
    const bool negative = cell[0] == '-';
    const long whole = std::stol(cell.substr(negative ? 1 : 0, dot - (negative ? 1 : 0)));
    const long part = std::stol(cell.substr(dot + 1));
    cents = (negative ? -1 : 1) * (whole * 100 + part);
    return true;
}

std::vector<std::string> cells_of(const std::string& row)
{
    std::vector<std::string> cells;
    std::size_t start = row.find('|');
    while (start != std::string::npos) {
        const std::size_t next = row.find('|', start + 1);
        if (next == std::string::npos) {
            break;
        }
        cells.push_back(row.substr(start + 1, next - start - 1));
        start = next;
    }
    return cells;
}

// A placed 22 mm interior of two modules with its two doors, a stack of two
// drawer sets and a lit shelf, printed on the seed's rules: its block lists
// both doors with their segment charge, the stack once at the price of its
// four drawers, the lights' transformer, and its amounts add up to its
// subtotal.
TEST_F(gandor_line, a_placed_interior_is_printed_with_its_doors_drawer_sets_and_lights)
{
    gandor_interior* interior = placed(17000);
    interior->set_color(zel::find_color("COL_A003_WIT"));
    const std::vector<gandor_module*> modules = modules_of(*interior);
    ASSERT_EQ(modules.size(), 2u);
    gandor_module* left = modules[0];
    std::vector<gandor_var_drawer*> stack;
    for (int level : {950, 950 + 3620}) {
        auto* set = new gandor_var_drawer(&catalogue_translations);
        ASSERT_TRUE(left->add_object(set));
        set->set_position(vector3<int>(0, level, 200));
        set->set_size(vector3<int>(left->get_width(), 3620, 3860));
        set->set_color(zel::find_color("COL_A003_WIT"));
        stack.push_back(set);
    }
    auto* lit = new gandor_shelf(&catalogue_translations);
    ASSERT_TRUE(modules[1]->add_object(lit));
    lit->set_position(vector3<int>(0, 12000, 0));
    lit->set_size(vector3<int>(modules[1]->get_width(), 220, 3980));
    lit->add_shelf_light();
    space->calc_env_dependencies();

    printer::dr_document_builder builder;
    const refcount_ptr<printer::document> document = builder.create_document("ORDER");
    ASSERT_TRUE(document);
    const std::string text = document_text(*document);
    const std::size_t block = text.find("  text2: Cabinet Gandor A\n");
    ASSERT_NE(block, std::string::npos) << text;
    const std::size_t table = text.find("table\n", block);
    const std::size_t subtotal = text.find("Subtotal", table);
    ASSERT_NE(subtotal, std::string::npos) << text;

    long sum = 0;
    int doors = 0;
    int segments = 0;
    int drawer_sets = 0;
    int transformers = 0;
    std::istringstream rows(text.substr(table, subtotal - table));
    for (std::string row; std::getline(rows, row);) {
        const std::vector<std::string> cells = cells_of(row);
        if (cells.size() < 9) {
            continue;
        }
        long amount = 0;
        if (cents_of(cells[8], amount)) {
            sum += amount;
        }
        const std::string& code = cells[2];
        const std::string& text_cell = cells[4];
        if (text_cell.rfind("Sliding door", 0) == 0) {
            ++doors;
            EXPECT_EQ(cells[7], "") << "a door is priced by its segments: " << row;
        }
        if (code == "GA-SEGMENT") {
            ++segments;
            EXPECT_EQ(cells[7], "   120.00") << "one segment takes the whole charge: " << row;
        }
        if (code == "GA-DRAWERS") {
            ++drawer_sets;
            EXPECT_EQ(cells[1], "   1 ") << row;
            EXPECT_EQ(cells[8], "   168.00") << "84.00 for each two of its four drawers: " << row;
            EXPECT_NE(text_cell.find("4 drawers"), std::string::npos) << row;
        }
        if (text_cell.find("transformer") != std::string::npos) {
            ++transformers;
            EXPECT_NE(text_cell.find("7 spots"), std::string::npos) << "one light: " << row;
        }
    }
    EXPECT_EQ(doors, 2) << text;
    EXPECT_EQ(segments, 2) << text;
    EXPECT_EQ(drawer_sets, 1) << "the upper set of the stack is not listed\n" << text;
    EXPECT_EQ(transformers, 1) << text;
    EXPECT_TRUE(stack[0]->is_listed());
    EXPECT_FALSE(stack[1]->is_listed());
    const std::string total_row = text.substr(subtotal, text.find('\n', subtotal) - subtotal);
    const std::vector<std::string> total_cells = cells_of(" |" + total_row);
    long subtotal_cents = -1;
    ASSERT_FALSE(total_cells.empty());
    ASSERT_TRUE(cents_of(total_cells.back(), subtotal_cents)) << total_row;
    EXPECT_EQ(sum, subtotal_cents) << text;
    EXPECT_GT(sum, 0);
}

// Placed in a room 2500 mm high, a 2500 mm tall interior is lowered under
// the ceiling clearance of 400: 2460 = the base of 600 and the highest part
// level of the line's raster (820 + k 320) up to 2100 - 60 = 1860 … 18600;
// a corner beyond the walls refuses the place.
TEST_F(gandor_line, the_room_lowers_the_interior_and_its_walls_bound_it)
{
    catalogue_rooms::add_room_walls(*space);
    auto* interior = new gandor_interior(&catalogue_translations);
    interior->set_uses_standard_sizes(false);
    interior->set_placement_step(1);
    ASSERT_TRUE(space->add_object(interior));
    interior->set_position(vector3<int>(1000, 0, 1000));
    vector3<int> size(17000, 25000, 6000);
    EXPECT_TRUE(interior->adapt_placing_size(interior, size, nullptr));
    EXPECT_LE(size.y, 25000 - 400);
    EXPECT_EQ((size.y - 600 - 820) % 320, 0) << size.y;
    EXPECT_GT(size.y + 320, 25000 - 400) << "the highest level below the clearance";
    EXPECT_EQ(size.x, 17000);

    interior->set_position(vector3<int>(30000, 0, 1000));
    size = vector3<int>(17000, 23490, 6000);
    EXPECT_FALSE(interior->adapt_placing_size(interior, size, nullptr)) << "its right end beyond wall W2";
}

// Behind the interior's own doors a drawer set is pulled out between its
// facing strips: the doors need to clear its width less 80 mm a side (its
// blocking test's offsets), which two doors over two modules can; the
// placing tool asks the same span, so it does not refuse the set that its
// own test finds free.
TEST_F(gandor_line, a_drawer_set_behind_the_doors_is_pulled_out_between_its_facing_strips)
{
    gandor_interior* interior = placed(20000);
    gandor_module* m = modules_of(*interior).front();
    auto* set = new gandor_var_drawer(&catalogue_translations);
    ASSERT_TRUE(m->add_object(set));
    set->set_position(vector3<int>(0, 950, 200));
    set->set_size(vector3<int>(m->get_internal_width(), 3620, m->get_depth() - 200));
    space->calc_env_dependencies();
    EXPECT_EQ(set->get_error_state(), 0) << "its own blocking test finds the doors can slide aside";
    EXPECT_EQ(set->get_pull_out_insets(), (std::pair<int, int>{800, 800}));
    EXPECT_EQ(zel::sliding_doors_in_the_way(*set, set->get_pull_out_reach(), *space, set->get_pull_out_insets()),
              nullptr);
    // Over the set's whole width the doors could not clear it.
    EXPECT_NE(zel::sliding_doors_in_the_way(*set, set->get_pull_out_reach(), *space), nullptr);
}

// A shelf light in a Gandor module does not warn of a missing back panel:
// the line allows lights without one (its modules carry their back panel).
TEST_F(gandor_line, a_lit_shelf_in_a_gandor_module_gives_no_back_panel_warning)
{
    gandor_interior* interior = placed(17000);
    gandor_module* m = modules_of(*interior).front();
    ASSERT_EQ(m->get_back_panel(), nullptr) << "no back-panel part of its own";
    auto* shelf = new gandor_shelf(&catalogue_translations);
    ASSERT_TRUE(m->add_object(shelf));
    shelf->set_position(vector3<int>(0, 12000, 0));
    shelf->set_size(vector3<int>(m->get_width(), 220, m->get_depth()));
    shelf->add_shelf_light();
    space->calc_env_dependencies();
    const std::vector<zel::shelf_light*> lights = zel::find_descendants<zel::shelf_light>(shelf);
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights.front()->get_error_state() & 1, 0) << lights.front()->get_error_msg();
    for (const char* id : {"gandor_22", "gandor_38"}) {
        EXPECT_TRUE(find_interior_info(id)->allows_lights_without_backpanel()) << id;
    }
}

// A rod hung in a Gandor module snaps to the part raster of its module (the
// line keeps parts 220 below the module's top), at the module's left inner
// end and the line's rod depth; its own height (it hangs down) is no limit.
TEST_F(gandor_line, a_rod_in_a_gandor_module_snaps_to_its_modules_raster)
{
    gandor_interior* interior = placed(17000);
    gandor_module* m = modules_of(*interior).front();
    zel::rod rod(&catalogue_translations);
    vector3<int> size(1000, -800, 500);
    rod.set_size(size);
    vector3<int> position(m->get_width() / 2, 18000, m->get_depth());
    ASSERT_TRUE(rod.adapt_placing_position(&rod, position, m));
    EXPECT_EQ(position.x, 0);
    EXPECT_EQ(position.z, m->get_interior_info()->get_rod_depth());
    const interior_info* policy = m->get_interior_info();
    const int t = policy->get_default_thickness(&rod, m);
    int level = 0;
    ASSERT_TRUE(policy->snap_part_position(position.y + t, level, 0, m->get_height(), m, 0));
    EXPECT_EQ(level, position.y + t) << "on a raster level";
    EXPECT_LE(position.y + t, m->get_height() - 220);
}

// Resizing a module to depth D gives its drawer sets the depth D - 200 and
// its whole inner width from x 0; a set then above the module's top goes.
TEST_F(gandor_line, a_module_resize_refits_its_drawer_sets)
{
    gandor_interior* interior = placed(17000);
    gandor_module* m = modules_of(*interior).front();
    auto* low = new gandor_var_drawer(&catalogue_translations);
    ASSERT_TRUE(m->add_object(low));
    low->set_position(vector3<int>(100, 950, 200));
    low->set_size(vector3<int>(5000, 3620, 3860));
    auto* high = new gandor_var_drawer(&catalogue_translations);
    ASSERT_TRUE(m->add_object(high));
    high->set_position(vector3<int>(0, 18000, 200));
    high->set_size(vector3<int>(m->get_width(), 3620, 3860));
    const std::string high_id = high->get_id();
    const vector3<int> old_size = m->get_size();
    const vector3<int> new_size(old_size.x, 20000, 5000);
    m->set_size(new_size);
    m->resize_contents(old_size, new_size);
    // The set's size rule (the module depth less the guider's 200) holds
    // over the refit's 380, and the front stays at the module's front.
    EXPECT_EQ(low->get_depth(), 5000 - 200);
    EXPECT_EQ(low->get_position().z + low->get_depth(), 5000);
    EXPECT_EQ(low->get_position().x, 0);
    EXPECT_EQ(low->get_width(), m->get_internal_width());
    EXPECT_EQ(m->get_child_object(high_id), nullptr) << "18000 + 3620 is above the new top";
}

// A module's own size change (its size hook runs the refit after the new
// size is stored) gives a set the module depth less the guider's 200, not
// the refit's D - 180 - 200: the set's size rule, which every size change
// passes, takes the depth from the module (D-3944).
TEST_F(gandor_line, a_module_depth_change_gives_its_drawer_sets_the_size_rules_depth)
{
    for (const int depth : {5000, 4000, 5600}) {
        gandor_interior* interior = placed(17000);
        gandor_module* m = modules_of(*interior).front();
        auto* set = new gandor_var_drawer(&catalogue_translations);
        ASSERT_TRUE(m->add_object(set));
        set->set_position(vector3<int>(0, 950, 200));
        set->set_size(vector3<int>(m->get_internal_width(), 3620, m->get_depth() - 200));
        vector3<int> size = m->get_size();
        size.z = depth;
        m->set_size(size);
        ASSERT_EQ(m->get_depth(), depth);
        EXPECT_EQ(set->get_depth(), depth - 200) << depth;
        EXPECT_NE(set->get_depth(), depth - 380) << depth;
        EXPECT_EQ(set->get_position().z + set->get_depth(), depth) << "the front at the module's front";
        std::unique_ptr<zel::object> gone(space->remove_object(interior));
    }
}

// A drawer set placed on a shelf gets a construction shelf laid on it, which
// the order does not list; a shelf already less than a board above the set
// becomes a construction shelf in place of a new one.
TEST_F(gandor_line, a_placed_drawer_set_gets_a_shelf_on_top)
{
    gandor_interior* interior = placed(17000);
    gandor_module* m = modules_of(*interior).front();
    space->calc_env_dependencies();
    const std::size_t shelves_before = zel::find_descendants<gandor_shelf>(m).size();
    auto* set = new gandor_var_drawer(&catalogue_translations);
    ASSERT_TRUE(m->add_object(set));
    vector3<int> position(100, 5000, 0);
    ASSERT_TRUE(set->adapt_placing_position(set, position, m));
    vector3<int> size(1000, 1000, 1000);
    set->set_position(position);
    ASSERT_TRUE(set->adapt_placing_size(set, size, m));
    ASSERT_NE(set->place(position, size), nullptr);
    EXPECT_EQ(set->get_position().x, 0);
    EXPECT_EQ(set->get_position().z, 200);
    EXPECT_EQ(set->get_width(), m->get_internal_width());
    EXPECT_EQ(set->get_interior_info(), m->get_interior_info());
    const std::vector<gandor_shelf*> shelves = zel::find_descendants<gandor_shelf>(m);
    ASSERT_EQ(shelves.size(), shelves_before + 1);
    gandor_shelf* top = nullptr;
    for (gandor_shelf* s : shelves) {
        if (s->get_position().y == set->get_position().y + set->get_height()) {
            top = s;
        }
    }
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->get_shelf_type(), 1);
    interior->update_listed_parts();
    EXPECT_FALSE(top->is_listed()) << "the shelf on the set is not ordered";

    // A second set right under the top: the top becomes a construction shelf, no new shelf.
    auto* under = new gandor_var_drawer(&catalogue_translations);
    ASSERT_TRUE(m->add_object(under));
    const int below_top = 22670 - 3620 - 100;
    ASSERT_NE(under->place(vector3<int>(0, below_top, 200), vector3<int>(m->get_internal_width(), 3620, 3860)),
              nullptr);
    EXPECT_EQ(zel::find_descendants<gandor_shelf>(m).size(), shelves_before + 1);
}

// A side coloured recolours the whole interior once; colouring it with the
// colour it has changes nothing.
TEST_F(gandor_line, a_side_colour_recolours_the_whole_interior)
{
    gandor_interior* interior = placed(17000);
    const std::vector<zel::module_side*>& sides = interior->get_sides();
    ASSERT_FALSE(sides.empty());
    auto* side = dynamic_cast<zel::gandor_side*>(sides.front());
    ASSERT_NE(side, nullptr);
    const refcount_ptr<zel::object_color> other = zel::find_color("COL_A020_ANTRACIET");
    ASSERT_TRUE(other);
    side->set_color(other);
    EXPECT_EQ(interior->get_color(), other);
    for (gandor_module* m : modules_of(*interior)) {
        EXPECT_EQ(m->get_color(), other);
    }
    EXPECT_FALSE(interior->get_flag(zel::FLAG_COLORING_ALL));
    interior->color_all(other);
    EXPECT_EQ(interior->get_color(), other);
}

// Drawn: the interior shows its end sides, a module its back panel and
// plinth, a drawer set its ten parts, and the doors of the unlisted door
// system in front are drawn (only the system itself is not ordered apart).
TEST_F(gandor_line, the_interior_its_parts_and_its_doors_are_drawn)
{
    gandor_interior* interior = placed(17000);
    const auto shows = [](zel::object& o, const primitives::basic_object* p) {
        o.set_need_prim_update();
        const std::vector<primitives::basic_object*> all = o.get_primitives(0xFFFF);
        return std::find(all.begin(), all.end(), p) != all.end();
    };
    interior->set_need_prim_update();
    EXPECT_GT(interior->get_primitives(0xFFFF).size(), 2u);
    gandor_module* m = modules_of(*interior).front();
    EXPECT_TRUE(shows(*m, &m->get_back_panel_box()));
    EXPECT_TRUE(shows(*m, &m->get_plinth_box()));
    auto* set = new gandor_var_drawer(&catalogue_translations);
    ASSERT_TRUE(m->add_object(set));
    set->set_size(vector3<int>(m->get_width(), 3620, 3860));
    for (bool top : {true, false}) {
        EXPECT_TRUE(shows(*set, &set->get_front(top)));
        EXPECT_TRUE(shows(*set, &set->get_floor(top)));
        EXPECT_TRUE(shows(*set, &set->get_blende(top)));
        EXPECT_TRUE(shows(*set, &set->get_inner_side(top)));
        EXPECT_TRUE(shows(*set, &set->get_body(top)));
    }
    zel::doors::door_group* group = interior->get_door_system()->get_inner_system()->get_frame()->get_door_group();
    for (unsigned i = 0; i < group->get_door_count(); ++i) {
        zel::doors::door* d = group->get_door(i);
        std::size_t drawn = 0;
        for (zel::object* part : zel::find_descendants<zel::object>(d)) {
            part->set_need_prim_update();
            drawn += part->get_primitives(0xFFFF).size();
        }
        EXPECT_GT(drawn, 0u) << "door " << i;
    }
}

} // namespace catalogue_gandor_line_test
} // namespace qrvtest
