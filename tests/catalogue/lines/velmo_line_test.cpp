// The Velmo islands: the mirrored back row and its invariants, the width
// rule, copies, repeated placing and clearing, older designs, the colour of
// the whole island, the Velmo-In top plate, the Velmo-Up block and glass
// plates, the modules' admission, filling and shelf rules, the sides and the
// drawer.
#include "../grouped_colour.h"
#include "../interiors/interior_support.h"
#include "island_support.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/lines/velmo/velmo_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/interior_lines.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/turning_doors/halvo_deluxe_door.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_lines_velmo_line_test {

using namespace zel;

// Builds Velmo islands and checks that the front row and its turned back row agree through
// placing, resizing, copying, saving and reading. The island tests place one in the fixture's
// space, act on it and compare widths, positions and flags; the module and drawer tests build bare
// parts on the stack. expect_rows_sound holds the layout rules that several tests share. Lengths
// are tenths of a millimetre, so the 220 here, the thickness of a side, is 22 mm.
constexpr int t = 220;

// Adds the Velmo policies and colours to the island fixture. The base SetUp runs first because
// white and oak are used here without being created here; in TearDown the base is again first, so
// the policies are freed only after its own clearing up.
class velmo_test : public island_test_support::island_design
{
public:
    void SetUp() override
    {
        island_design::SetUp();
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<velmo_in_info>,
                                 make_interior_policy<velmo_up_info>});
        // Only white is also filed under the 12 mm melamine group, while oak is a plain Velmo
        // colour; the colour tests start from the default white and change to oak.
        test_colours::in_groups(white, {"VELMO_ALL", "MELAMINE_12MM"});
        test_colours::in_groups(oak, {"VELMO_ALL"});
        zel::add_default_color("DEFAULT_VELMO", white);
        file_all_classes();
    }
    void TearDown() override
    {
        island_design::TearDown();
        free_interior_policies();
    }
};

// The box a module covers in the island: a turned module reaches towards
// smaller x and z from its position.
struct box
{
    int x0, x1, z0, z1;
};

// Gives the covered range with the smaller value first whichever way the module is turned, so both
// rows can be compared with the same limits. A back module 5500 wide at x = 5720 with rotation 180
// covers 220 to 5720, exactly the range of its front twin at x = 220.
box box_of(const module& m)
{
    const vector3<int> p = m.get_position();
    if (m.get_rotation() == 180.0) {
        return {p.x - m.get_width(), p.x, p.z - m.get_depth(), p.z};
    }
    return {p.x, p.x + m.get_width(), p.z, p.z + m.get_depth()};
}

// Looks at direct children only, without using the island's own row lists. A module that stayed a
// child after leaving its row, or the reverse, therefore shows up when a test compares the two.
std::vector<module*> modules_among_children(const object& o)
{
    std::vector<module*> found;
    for (object* child : o.get_child_objects()) {
        if (auto* m = dynamic_cast<module*>(child)) {
            found.push_back(m);
        }
    }
    return found;
}

// Counts front and turned sides together, so a one-module island has four and a two-module island
// six.
std::vector<module_side*> sides_among_children(const object& o)
{
    std::vector<module_side*> found;
    for (object* child : o.get_child_objects()) {
        if (auto* s = dynamic_cast<module_side*>(child)) {
            found.push_back(s);
        }
    }
    return found;
}

// Both rows lie inside the island's box, the front row in front of the
// middle plane and the back row behind it, and every module of a row keeps
// the line's widths with W = n w + (n + 1) t.
void expect_rows_sound(const velmo_interior& island)
{
    const int width = island.get_width();
    const int depth = island.get_depth();
    const std::vector<module*> front = island.get_modules();
    // The fatal checks leave only this helper, not the calling test, which then carries on with
    // its next statement.
    ASSERT_FALSE(front.empty());
    ASSERT_EQ(island.get_back_modules().size(), front.size());
    int sum = 0;
    for (const module* m : front) {
        const box b = box_of(*m);
        EXPECT_GE(b.x0, 0);
        EXPECT_LE(b.x1, width);
        // The middle plane is the depth halved in whole numbers: 4500 for a depth of 9000. A front
        // module may touch it but not cross it, and the same holds for the back row from the other
        // side.
        EXPECT_GE(b.z0, depth / 2);
        EXPECT_LE(b.z1, depth);
        EXPECT_GE(m->get_width(), 4000);
        EXPECT_LE(m->get_width(), 12000);
        sum += m->get_width();
    }
    // There is one side more than there are modules. With two modules of 5510 the width is 2 x
    // 5510 + 3 x 220 = 11680. The cast keeps the sum signed, as the width is.
    EXPECT_EQ(width, sum + static_cast<int>(front.size() + 1) * t);
    for (const module* m : island.get_back_modules()) {
        const box b = box_of(*m);
        EXPECT_GE(b.x0, 0);
        EXPECT_LE(b.x1, width);
        EXPECT_GE(b.z0, 0);
        EXPECT_LE(b.z1, depth / 2);
    }
}

// The Velmo-In islands at the top level of a design.
std::vector<velmo_in_interior*> islands_of(const object_space& s)
{
    std::vector<velmo_in_interior*> found;
    for (object* o : s.get_toplevel_objects()) {
        if (auto* island = dynamic_cast<velmo_in_interior*>(o)) {
            found.push_back(island);
        }
    }
    return found;
}

// ---- The back row ----

TEST_F(velmo_test, a_one_module_island_gets_one_turned_twin_and_two_back_sides)
{
    // 5940 leaves 5940 - 2 x 220 = 5500 for the single module, a width the line allows and that
    // needs no rounding.
    auto* island = placed<velmo_in_interior>({5940, 9050, 9000});
    ASSERT_NE(island, nullptr);
    ASSERT_EQ(island->get_module_count(), 1);
    ASSERT_EQ(island->get_back_modules().size(), 1u);
    ASSERT_EQ(island->get_sides().size(), 2u);
    ASSERT_EQ(island->get_back_sides().size(), 2u);
    const module* front = island->get_module(0);
    const module* back = island->get_back_modules().front();
    EXPECT_EQ(front->get_width(), 5500);
    EXPECT_EQ(front->get_position().x, t);
    // A turned module is positioned at its right end, so its x is the inner face of the right
    // side, 5720, and it reaches from there down to 220.
    EXPECT_EQ(back->get_position().x, 5940 - t);
    EXPECT_EQ(back->get_rotation(), 180.0);
    EXPECT_TRUE(back->get_flag(FLAG_VELMO_OBJECT_REVERSED));
    EXPECT_FALSE(front->get_flag(FLAG_VELMO_OBJECT_REVERSED));
    for (const module_side* s : island->get_sides()) {
        EXPECT_EQ(s->get_rotation(), 0.0);
        EXPECT_FALSE(s->get_flag(FLAG_VELMO_OBJECT_REVERSED));
    }
    // Front sides left to right at 0 and W - t; their turned twins right to
    // left, each covering the same x range from the far end.
    EXPECT_EQ(island->get_sides()[0]->get_position().x, 0);
    EXPECT_EQ(island->get_sides()[1]->get_position().x, 5940 - t);
    // The turned side at 5940 covers 5720 to 5940, the one at 220 covers 0 to 220. The back list
    // thus starts with the twin of the last front side.
    EXPECT_EQ(island->get_back_sides()[0]->get_position().x, 5940);
    EXPECT_EQ(island->get_back_sides()[1]->get_position().x, t);
    for (const module_side* s : island->get_back_sides()) {
        EXPECT_EQ(s->get_rotation(), 180.0);
        EXPECT_TRUE(s->get_flag(FLAG_VELMO_OBJECT_REVERSED));
    }
    expect_rows_sound(*island);
}

TEST_F(velmo_test, a_two_module_island_mirrors_both_modules_across_the_middle_side)
{
    auto* island = placed<velmo_up_interior>({11680, 9050, 9000}, 2);
    ASSERT_NE(island, nullptr);
    ASSERT_EQ(island->get_module_count(), 2);
    ASSERT_EQ(island->get_sides().size(), 3u);
    ASSERT_EQ(island->get_back_sides().size(), 3u);
    // (11680 - 660) / 2 = 5510, already a whole millimetre; the division and multiplication by 10
    // cut off tenths for any other width.
    const int w = (11680 - 3 * t) / 2 / 10 * 10;
    EXPECT_EQ(island->get_module(0)->get_width(), w);
    EXPECT_EQ(island->get_module(1)->get_position().x, t + w + t);
    const std::vector<module*>& back = island->get_back_modules();
    // The back row counts from the right: back[0] at 11460 covers 5950 to 11460 and stands behind
    // front module 1, while back[1] at 5730 covers 220 to 5730 behind front module 0. Equal
    // indexes do not mean facing modules.
    EXPECT_EQ(back[0]->get_position().x, island->get_width() - t);
    EXPECT_EQ(back[1]->get_position().x, island->get_width() - t - w - t);
    expect_rows_sound(*island);
}

TEST_F(velmo_test, the_width_rule_keeps_whole_modules_between_sides)
{
    const velmo_in_info policy;
    // A module count of 0 leaves the number to fit_width; any other value asks for that many. The
    // rule needs only the policy, so no island is built here.
    struct row
    {
        int width, modules, expected;
    };
    // W = n w + (n + 1) 220, w rounded up to whole millimetres within 4000 ... 12000.
    const row rows[] = {
        {5940, 0, 5940},    // w 5500 stays
        {5943, 0, 5950},    // w 5503 becomes 5510
        {-5943, 0, -5950},  // the sign is kept
        {3000, 0, 4440},    // w raised to 4000
        {26000, 0, 24660},  // two modules at most, each at most 12000
        {11665, 2, 11680},  // two modules asked for: w 5502 becomes 5510
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.width);
        EXPECT_EQ(velmo_interior::fit_width(policy, r.width, r.modules), r.expected);
    }
}

TEST_F(velmo_test, resizing_an_island_evens_out_its_modules_in_whole_millimetres)
{
    auto* island = placed<velmo_in_interior>({11680, 9050, 9000}, 2);
    ASSERT_NE(island, nullptr);
    // The width rule turns the same 11665 into 11680 by rounding up, whereas set_size rounds the
    // modules down. The island therefore ends at 2 x 5500 + 3 x 220 = 11660, which
    // expect_rows_sound confirms by adding up the modules.
    island->set_size(vector3<int>(11665, 9050, 9000));
    // (11665 - 3 x 220) / 2 = 5502, down to 5500.
    EXPECT_EQ(island->get_module(0)->get_width(), 5500);
    EXPECT_EQ(island->get_module(1)->get_width(), 5500);
    EXPECT_EQ(island->get_back_modules()[0]->get_width(), 5500);
    expect_rows_sound(*island);
}

TEST_F(velmo_test, a_new_side_may_split_a_module_only_within_the_line_limits)
{
    auto* narrow = placed<velmo_in_interior>({5940, 9050, 9000});
    ASSERT_NE(narrow, nullptr);
    int at = 0;
    const int middle = t + 2750;
    // The side would stand 110 left of the middle; two modules of 2640 are too narrow.
    EXPECT_FALSE(narrow->get_new_side_position(middle, at));
    // The position is written even when the split is refused, so a caller must go by the return
    // value. The middle is 220 + 2750 = 2970 and the side starts half its thickness before it, at
    // 2860.
    EXPECT_EQ(at, middle - 110);
    auto* wide = placed<velmo_in_interior>({12440, 9050, 9000});
    ASSERT_NE(wide, nullptr);
    // The single module is 12440 - 440 = 12000 wide. A side in its middle leaves (12000 - 220) / 2
    // = 5890 on either hand, above the least width of 4000.
    EXPECT_TRUE(wide->get_new_side_position(t + 6000, at));
    auto* two = placed<velmo_in_interior>({11680, 9050, 9000}, 2);
    ASSERT_NE(two, nullptr);
    EXPECT_FALSE(two->get_new_side_position(t + 1000, at)) << "three modules exceed the line's two";
    // A point left of the island lies in no module, so there is nothing to split.
    EXPECT_FALSE(narrow->get_new_side_position(-50, at));
}

// The island takes a base part, which no module takes, and answers a
// door-frame matcher, where a plain walled run answers none.
TEST_F(velmo_test, an_island_admits_a_base_part_and_brings_a_door_frame_matcher)
{
    auto* in = placed<velmo_in_interior>({5940, 9050, 9000});
    auto* up = placed<velmo_up_interior>({5940, 9050, 9000});
    ASSERT_TRUE(in && up);
    auto* base = new base_velmo(nullptr);
    // accept_object only asks and leaves the part without a parent, so the same base can be
    // offered to both islands and to a module before add_object puts it into one of them.
    EXPECT_TRUE(in->accept_object(base));
    EXPECT_TRUE(up->accept_object(base));
    EXPECT_FALSE(in->get_module(0)->accept_object(base));
    base->set_size(vector3<int>(5500, 220, 4000));
    base->set_position(vector3<int>(220, 190, 500));
    ASSERT_TRUE(in->add_object(base));
    EXPECT_EQ(base->get_parent(), in);
    EXPECT_EQ(base->class_id(), "qrv_base_velmo");
    // One box over its size, in the plan, front and 3D views.
    base->recalc_primitives();
    for (const unsigned view : {2u, 22u, 38u, 10u}) {
        const std::vector<primitives::basic_object*> shown = base->get_primitives(view);
        // The address is compared, not the size: each view must show the part's own box object, so
        // that a change to that box reaches all four views.
        EXPECT_NE(std::find(shown.begin(), shown.end(), &base->get_box()), shown.end()) << "view " << view;
    }
    EXPECT_EQ(base->get_box().get_size(), vector3<double>(5500, 220, 4000));
    std::unique_ptr<object> copy(base->clone());
    EXPECT_NE(dynamic_cast<base_velmo*>(copy.get()), nullptr);

    EXPECT_NE(in->get_frame_match(), nullptr);
    // Both kinds of island answer with the same matcher.
    EXPECT_EQ(up->get_frame_match(), in->get_frame_match());
    Rundvik_interior run(nullptr);
    EXPECT_EQ(run.get_frame_match(), nullptr) << "a walled run brings none";
}

// A turning door whose hinges sit where the test says, in door coordinates.
class hinged_door : public turning_door
{
public:
    explicit hinged_door(std::vector<std::pair<int, int>> ranges) : turning_door(nullptr), m_ranges(std::move(ranges)) {}
    std::vector<std::pair<int, int>> get_hinge_ranges() const override { return m_ranges; }
    // It stands where the test puts it.
    bool adapt_position(vector3<int>&, int) override { return true; }
    // Its place and size, and the opening its check fits it to, as placing
    // would set them.
    void stand(const vector3<int>& at, const vector3<int>& size)
    {
        set_size(size);
        set_position(at);
        set_reference_size(size);
        set_reference_position(at);
    }
    // Moves the door while keeping its reference size, so the full form must have been called once
    // before. It takes the reference size rather than the current one, which a fit may have
    // changed.
    void stand(const vector3<int>& at) { stand(at, get_reference_size()); }

private:
    std::vector<std::pair<int, int>> m_ranges;
};

// A shelf of an island's module that a door's hinge meets shows it at the
// next check of the design, whether the door was put in, moved onto it or
// away from it.
TEST_F(velmo_test, a_shelf_is_checked_again_when_a_door_of_its_module_comes_moves_or_goes)
{
    auto* island = placed<velmo_in_interior>({5940, 9050, 9000});
    ASSERT_NE(island, nullptr);
    // Errors are brought up to date by this call, not at the moment a part changes. The run before
    // the door is put in gives the clean starting state checked below, and each later step repeats
    // it.
    space->calc_env_dependencies();
    auto* m = dynamic_cast<walled_module*>(island->get_module(0));
    ASSERT_NE(m, nullptr);
    std::vector<shelf*> shelves = find_descendants<shelf>(m);
    ASSERT_FALSE(shelves.empty());
    shelf* s = shelves.front();
    ASSERT_EQ(s->get_error_state(), 0);
    // The door's lower hinge 100 below to 100 above the shelf's bottom.
    auto* door = new hinged_door({{400, 600}});
    door->stand(vector3<int>(0, s->get_position().y - 500, m->get_depth()), vector3<int>(m->get_width(), 3000, 190));
    // Whether the hinge, where the door stands now, meets the shelf.
    const auto hinge_meets_shelf = [&] {
        const int low = door->get_position().y + 400;
        const int high = door->get_position().y + 600;
        return high >= s->get_position().y && low <= s->get_position().y + s->get_height();
    };
    m->add_child_object(door);
    ASSERT_TRUE(hinge_meets_shelf());
    space->calc_env_dependencies();
    // Only the hinge bit is tested, so another error on the shelf would not disturb this check;
    // the clean states are compared with 0 and allow none.
    EXPECT_EQ(s->get_error_state() & 2, 2) << "the door put in";
    EXPECT_EQ(s->get_error_msg_id(), "ERR_SHELF_HINGE_CONFLICT");
    // Lifted so that its hinge stands 380 above the shelf's top.
    door->stand(vector3<int>(0, s->get_position().y + s->get_height() + 80, m->get_depth()));
    space->calc_env_dependencies();
    EXPECT_FALSE(hinge_meets_shelf());
    EXPECT_EQ(s->get_error_state(), 0) << "the door moved away";
    // Back onto it (the module may fit the door to its opening again).
    door->stand(vector3<int>(0, s->get_position().y - 500, m->get_depth()));
    space->calc_env_dependencies();
    // The expected value is worked out from the door's real place, because the module may have
    // fitted it elsewhere. The test asks that error and geometry agree, not that there is an
    // error.
    EXPECT_EQ((s->get_error_state() & 2) != 0, hinge_meets_shelf()) << "the door at " << door->get_position().y;
    // hinge_meets_shelf reads the door, so it must not be called after this line.
    m->delete_child(door);
    space->calc_env_dependencies();
    EXPECT_EQ(s->get_error_state(), 0) << "the door gone";
}

// ---- Copies, repeated placing, clearing ----

TEST_F(velmo_test, a_copy_keeps_rows_of_its_own_children)
{
    auto* island = placed<velmo_in_interior>({11680, 9050, 9000}, 2);
    ASSERT_NE(island, nullptr);
    std::unique_ptr<velmo_in_interior> copy(dynamic_cast<velmo_in_interior*>(island->clone()));
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->get_back_modules().size(), 2u);
    ASSERT_EQ(copy->get_back_sides().size(), 3u);
    for (const module* m : copy->get_back_modules()) {
        // A copy that merely took over the row pointers would have the right counts but modules
        // belonging to the original. The parent shows whose children they are.
        EXPECT_EQ(m->get_parent(), copy.get());
    }
    for (const module_side* s : copy->get_back_sides()) {
        EXPECT_EQ(s->get_parent(), copy.get());
    }
    for (const module_side* s : copy->get_sides()) {
        EXPECT_EQ(s->get_parent(), copy.get());
        EXPECT_FALSE(s->get_flag(FLAG_VELMO_OBJECT_REVERSED));
    }
    EXPECT_EQ(copy->get_sides().size(), 3u);
    // The original going first leaves the copy whole.
    delete space->remove_object(island);
    copy->relayout_modules();
    copy->delete_all_modules();
    EXPECT_TRUE(modules_among_children(*copy).empty());
    EXPECT_TRUE(sides_among_children(*copy).empty());
}

TEST_F(velmo_test, placing_again_builds_the_island_afresh)
{
    auto* island = placed<velmo_up_interior>({11680, 9050, 9000}, 2);
    ASSERT_NE(island, nullptr);
    const std::size_t children = island->get_child_objects().size();
    // Placing must replace the old rows and plates and not add to them: two modules and their
    // twins make 4, three sides and their twins 6, and the two glass plates stay two.
    ASSERT_NE(island->place(vector3<int>(0, 0, 0), vector3<int>(11680, 9050, 9000)), nullptr);
    EXPECT_EQ(island->get_child_objects().size(), children);
    EXPECT_EQ(modules_among_children(*island).size(), 4u);
    EXPECT_EQ(sides_among_children(*island).size(), 6u);
    EXPECT_EQ(find_descendants<velmo_up_glass_plate>(island).size(), 2u);
    expect_rows_sound(*island);
}

TEST_F(velmo_test, clearing_an_island_leaves_no_module_and_no_side)
{
    auto* island = placed<velmo_in_interior>({11680, 9050, 9000}, 2);
    ASSERT_NE(island, nullptr);
    // Both records are checked afterwards, the children and the row lists. A list that kept its
    // entries would hold pointers to modules that are gone.
    island->delete_all_modules();
    EXPECT_TRUE(modules_among_children(*island).empty());
    EXPECT_TRUE(sides_among_children(*island).empty());
    EXPECT_TRUE(island->get_back_modules().empty());
    EXPECT_TRUE(island->get_back_sides().empty());
    EXPECT_TRUE(island->get_sides().empty());
    EXPECT_EQ(island->get_module_count(), 0);
}

TEST_F(velmo_test, the_user_cannot_delete_a_velmo_side)
{
    auto* island = placed<velmo_in_interior>({5940, 9050, 9000});
    ASSERT_NE(island, nullptr);
    module_side* side = island->get_sides().front();
    // Deleting a single side would leave two modules without a divider or a row without its end,
    // so the island refuses; delete_all_modules still takes the sides away together with the
    // modules.
    EXPECT_FALSE(island->delete_child(side));
    EXPECT_EQ(island->get_sides().size(), 2u);
}

// ---- Reading ----

TEST_F(velmo_test, a_saved_island_reads_back_with_its_rows_and_equal_text)
{
    auto* island = placed<velmo_in_interior>({11680, 9050, 9000}, 2);
    ASSERT_NE(island, nullptr);
    island->set_top_thickness(380);
    island->set_top_extended_back(false);
    // Dependencies are worked out before writing and again after reading, so the two texts
    // compared at the end describe designs in the same state.
    space->calc_env_dependencies();
    const std::string text = text_of(*space);
    const std::unique_ptr<object_space> read = read_text(text);
    read->calc_env_dependencies();
    const std::vector<velmo_in_interior*> islands = islands_of(*read);
    ASSERT_EQ(islands.size(), 1u);
    const velmo_in_interior& again = *islands.front();
    EXPECT_EQ(again.get_module_count(), 2);
    EXPECT_EQ(again.get_back_modules().size(), 2u);
    EXPECT_EQ(again.get_sides().size(), 3u);
    EXPECT_EQ(again.get_back_sides().size(), 3u);
    // The back row must come back in its right-to-left order; if it were sorted by x on reading,
    // back[0] would lie left of back[1].
    EXPECT_GT(again.get_back_modules()[0]->get_position().x, again.get_back_modules()[1]->get_position().x);
    EXPECT_EQ(again.get_top_thickness(), 380);
    EXPECT_TRUE(again.is_top_extended_front());
    EXPECT_FALSE(again.is_top_extended_back());
    EXPECT_EQ(text_of(*read), text);
}

TEST_F(velmo_test, older_designs_get_the_shelf_rules_of_their_version)
{
    auto* island = placed<velmo_in_interior>({5940, 9050, 9000});
    ASSERT_NE(island, nullptr);
    const std::vector<shelf*> shelves = find_descendants<shelf>(island);
    ASSERT_FALSE(shelves.empty());
    // As older versions saved them: without the colour link, one shelf off its raster.
    for (shelf* s : shelves) {
        s->remove_flag(FLAG_LINK_COLOR_TO_PARENT);
    }
    shelf* moved = shelves.front();
    const vector3<int> on_raster = moved->get_position();
    // An offset of 60 is smaller than the raster step of 320, so a shelf that is adapted again
    // returns to its old height and one that is left alone stays 60 higher.
    moved->set_position(vector3<int>(on_raster.x, on_raster.y + 60, on_raster.z));
    const std::string text = text_of(*space);
    struct row
    {
        const char* saved_by;
        bool linked, readapted;
    };
    // The rows stand on either side of two limits. Designs up to 1.21.9 get the colour link and
    // 1.21.10 does not; up to 1.20.13 the shelves are also put back on the raster and from 1.20.14
    // they are not. The parts of a version must compare as numbers, since as text 1.21.10 would
    // come before 1.21.9.
    const row rows[] = {
        {"1.21.9", true, false},
        {"1.21.10", false, false},
        {"1.20.13", true, true},
        {"1.20.14", true, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.saved_by);
        const std::unique_ptr<object_space> read = read_text(text, version(r.saved_by));
        const std::vector<velmo_in_interior*> islands = islands_of(*read);
        ASSERT_EQ(islands.size(), 1u);
        const std::vector<shelf*> again = find_descendants<shelf>(islands.front());
        ASSERT_EQ(again.size(), shelves.size());
        for (const shelf* s : again) {
            EXPECT_EQ(s->get_flag(FLAG_LINK_COLOR_TO_PARENT), r.linked);
        }
        // The first shelf found after reading is taken to be the moved one, which relies on
        // reading keeping the order of the children.
        EXPECT_EQ(again.front()->get_position().y, r.readapted ? on_raster.y : on_raster.y + 60);
        // The saved text already holds the turned row, so reading must not build a second one
        // beside it.
        EXPECT_EQ(islands.front()->get_back_modules().size(), 1u);
        EXPECT_EQ(islands.front()->get_sides().size(), 2u);
    }
}

// ---- Colour ----

TEST_F(velmo_test, a_linked_shelf_recolours_the_island_but_not_its_top_plate)
{
    auto* island = placed<velmo_in_interior>({11680, 9050, 9000}, 2);
    ASSERT_NE(island, nullptr);
    const std::vector<velmo_top*> tops = find_descendants<velmo_top>(island);
    ASSERT_EQ(tops.size(), 1u);
    const std::vector<shelf*> shelves = find_descendants<shelf>(island);
    ASSERT_GE(shelves.size(), 2u);
    // The colour goes up from the linked shelf to the island and from there down to the other
    // shelves, the back modules and the sides. Two shelves at least are needed to see that it
    // reaches more than the one that was set.
    shelves.front()->set_color(oak);
    EXPECT_EQ(island->get_color()->get_id(), "OAK");
    for (const shelf* s : shelves) {
        EXPECT_EQ(s->get_color()->get_id(), "OAK");
    }
    for (const module* m : island->get_back_modules()) {
        EXPECT_EQ(m->get_color()->get_id(), "OAK");
    }
    for (const module_side* s : island->get_sides()) {
        EXPECT_EQ(s->get_color()->get_id(), "OAK");
    }
    EXPECT_EQ(tops.front()->get_color()->get_id(), "WHITE");
}

TEST_F(velmo_test, colouring_the_whole_island_does_not_start_again_while_it_runs)
{
    auto* island = placed<velmo_in_interior>({5940, 9050, 9000});
    ASSERT_NE(island, nullptr);
    // The flag marks a colouring that is under way. While it is set, neither a new call nor a
    // linked shelf passing its colour up may change the island, or the two would call each other
    // without end.
    island->set_flag(FLAG_COLORING_ALL);
    island->apply_color_to_children(oak);
    find_descendants<shelf>(island).front()->set_color(oak);
    EXPECT_EQ(island->get_color()->get_id(), "WHITE");
    island->remove_flag(FLAG_COLORING_ALL);
    // With the flag gone, a null colour is still ignored and the island keeps the one it has.
    island->apply_color_to_children(refcount_ptr<object_color>());
    EXPECT_EQ(island->get_color()->get_id(), "WHITE");
}

// ---- The Velmo-In top plate ----

TEST_F(velmo_test, the_top_plate_follows_the_island_and_its_extensions)
{
    auto* island = placed<velmo_in_interior>({5940, 4250, 5000});
    ASSERT_NE(island, nullptr);
    std::vector<velmo_top*> tops = find_descendants<velmo_top>(island);
    ASSERT_EQ(tops.size(), 1u);
    velmo_top* top = tops.front();
    struct row
    {
        bool front, back;
        vector3<int> size, position;
    };
    // Each end that is not extended takes 250 off the depth: 5000, 4750, 4500. Giving up the back
    // also moves the plate to z = 250, while giving up the front only shortens it. The height
    // stays at 4250, the top of the island.
    const row rows[] = {
        {true, true, {5940, 220, 5000}, {0, 4250, 0}},
        {false, true, {5940, 220, 4750}, {0, 4250, 0}},
        {true, false, {5940, 220, 4750}, {0, 4250, 250}},
        {false, false, {5940, 220, 4500}, {0, 4250, 250}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.front << r.back);
        island->set_top_extended_front(r.front);
        island->set_top_extended_back(r.back);
        EXPECT_EQ(top->get_size(), r.size);
        EXPECT_EQ(top->get_position(), r.position);
    }
    island->set_top_thickness(380);
    // The same plate object must remain after a change of thickness, so that pointers to it, such
    // as top here, stay valid.
    EXPECT_EQ(find_descendants<velmo_top>(island), std::vector<velmo_top*>{top});
    EXPECT_EQ(top->get_height(), 380);
    EXPECT_EQ(island->get_display_name(), "ODN_VELMO_IN_ISLAND (H 2) - ODN_TOP_PLATE: 38mm");
    island->set_top_thickness(125);
    // The name shows whole millimetres, cut and not rounded: 125 is 12.5 mm and reads as 12mm.
    EXPECT_EQ(island->get_display_name(), "ODN_VELMO_IN_ISLAND (H 2) - ODN_TOP_PLATE: 12mm");
    EXPECT_EQ(top->get_extra_text(),
              "GT_FRONT: UICM_MATCH_WITH_SIDE_FRONTS / GT_BACK: UICM_MATCH_WITH_SIDE_FRONTS");
    island->set_top_extended_front(true);
    EXPECT_EQ(top->get_extra_text(),
              "GT_FRONT: UICM_MATCH_WITH_DRAWER_FRONTS / GT_BACK: UICM_MATCH_WITH_SIDE_FRONTS");
}

TEST_F(velmo_test, an_island_without_its_top_keys_reads_the_defaults)
{
    velmo_in_interior island(nullptr);
    xml::tag bare;
    island.do_write_to_xml(bare);
    // As a design written before the island had these keys.
    for (xml::tag* child : bare.get_subtags()) {
        const std::string name = child->get_name();
        if (name == "top_thickness" || name == "top_extended_front" || name == "top_extended_back") {
            // Renaming the keys has the same effect as leaving them out, since the reader looks
            // them up by name and finds none.
            child->set_name("older_" + name);
        }
    }
    velmo_in_interior read(nullptr);
    // Starts from values other than the defaults, so the test can tell reading that sets the
    // default from reading that leaves a missing key's member alone.
    read.set_top_thickness(380);
    read.set_top_extended_front(false);
    read.do_read_from_xml(bare, app, collection);
    EXPECT_EQ(read.get_top_thickness(), 220);
    EXPECT_TRUE(read.is_top_extended_front());
    EXPECT_TRUE(read.is_top_extended_back());
}

TEST_F(velmo_test, a_glass_panel_covers_the_top_plate_it_lies_on)
{
    velmo_top top(nullptr);
    auto* glass = new velmo_in_glass_plate(nullptr);
    top.add_child_object(glass);
    // The glass is added before the plate gets its size, so its size and place can only come from
    // the plate passing the change on. It lies on the upper face, at y = 220, and keeps its own
    // thickness of 40.
    top.set_size(vector3<int>(6000, 220, 4000));
    EXPECT_EQ(glass->get_size(), vector3<int>(6000, 40, 4000));
    EXPECT_EQ(glass->get_position(), vector3<int>(0, 220, 0));
    vector3<int> size;
    // Without a target the answer is false, but the size is still filled in with the glass's own
    // default.
    EXPECT_FALSE(glass->adapt_placing_size(glass, size, nullptr));
    EXPECT_EQ(size, vector3<int>(4100, 40, 4000));
    EXPECT_EQ(top.get_extra_text(), "");
}

// ---- The Velmo-Up island ----

TEST_F(velmo_test, the_up_island_lays_its_block_and_glass_plates_around_the_middle)
{
    // The odd depth of 9001 fixes how the middle is rounded: 9001 / 2 gives 4500, and block and
    // plates must all start from that same value to meet without a gap.
    auto* island = placed<velmo_up_interior>({9000, 9050, 9001});
    ASSERT_NE(island, nullptr);
    const int w = island->get_width();
    const int h = 9050;
    const int half = 9001 / 2;
    const primitives::box& block = island->get_central_block();
    EXPECT_EQ(block.get_size(), vector3<double>(w - 2 * t, 380, 1800));
    EXPECT_EQ(block.get_position(), vector3<double>(t, h - 380, half - 900));
    const std::vector<velmo_up_glass_plate*> plates = find_descendants<velmo_up_glass_plate>(island);
    ASSERT_EQ(plates.size(), 2u);
    // A plate reaches from the edge of the block, 900 from the middle, to 250 short of the
    // island's face: 4500 - 900 - 250 = 3350 deep. The front plate covers z 5400 to 8750.
    const vector3<int> size(w - 2 * t, 100, half - 1150);
    EXPECT_EQ(plates[0]->get_position(), vector3<int>(t, h - 100, half + 900));
    EXPECT_EQ(plates[0]->get_rotation(), 0.0);
    EXPECT_EQ(plates[0]->get_size(), size);
    // The second plate is turned, so it is positioned at its right end and at the block's edge, z
    // = 3600, and reaches back from there to 250.
    EXPECT_EQ(plates[1]->get_position(), vector3<int>(w - t, h - 100, half - 900));
    EXPECT_EQ(plates[1]->get_rotation(), 180.0);
    EXPECT_EQ(plates[1]->get_size(), size);
    EXPECT_EQ(island->get_display_name(), "ODN_VELMO_UP_ISLAND (H 4.5) - ODN_WITH_GLASS_PLATE (2)");
    // Unlike a side, a glass plate may be deleted, and the name counts those that remain. The
    // pointer in plates is not used again after its deletion.
    ASSERT_TRUE(island->delete_child(plates[0]));
    EXPECT_EQ(island->get_display_name(), "ODN_VELMO_UP_ISLAND (H 4.5) - ODN_WITH_GLASS_PLATE (1)");
    ASSERT_TRUE(island->delete_child(plates[1]));
    EXPECT_EQ(island->get_display_name(), "ODN_VELMO_UP_ISLAND (H 4.5) - ODN_WITHOUT_GLASS_PLATE");
    expect_rows_sound(*island);
}

TEST_F(velmo_test, a_glass_plate_asked_for_at_the_middle_goes_in_front)
{
    auto* island = placed<velmo_up_interior>({9000, 9050, 9000});
    ASSERT_NE(island, nullptr);
    velmo_up_glass_plate plate(nullptr);
    // The z is exactly half the depth, the case where either half could be chosen. The plate takes
    // the turned half: it is rotated by 180 and moved to the block's edge at 3600, from where it
    // reaches towards smaller z.
    vector3<int> at(0, 0, 4500);
    ASSERT_TRUE(plate.adapt_placing_position(&plate, at, island));
    EXPECT_EQ(plate.get_rotation(), 180.0);
    EXPECT_EQ(at.z, 4500 - 900);
    vector3<int> size;
    EXPECT_FALSE(plate.adapt_placing_size(&plate, size, nullptr));
    EXPECT_EQ(size, vector3<int>(8000, 100, 3750));
}

TEST_F(velmo_test, height_codes_count_rasters_above_the_base)
{
    velmo_top part(nullptr);
    // The code adds a half for each 960 of height: 5210 is 960 above 4250 and gives 2.5 in place
    // of 2. Any part with a height will do, so a bare top plate stands in for an island.
    part.set_size(vector3<int>(5940, 4250, 9000));
    EXPECT_EQ(velmo_interior::get_height_code_text(part), "H 2");
    part.set_size(vector3<int>(5940, 5210, 9000));
    EXPECT_EQ(velmo_interior::get_height_code_text(part), "H 2.5");
}

TEST_F(velmo_test, on_a_floor_panel_the_base_board_lies_on_the_floor)
{
    auto* raised = placed<velmo_in_interior>({5940, 9050, 9000});
    ASSERT_NE(raised, nullptr);
    auto* low = add(new velmo_in_interior(nullptr));
    // The flag is set before place(), because the layout made there decides how high the base
    // board lies.
    low->set_flag("FLAG_PLACED_ON_FLOOR_PANEL");
    ASSERT_NE(low->place(vector3<int>(0, 0, 20000), vector3<int>(5940, 9050, 9000)), nullptr);
    EXPECT_EQ(raised->get_base_board().get_position().y, 190);
    EXPECT_EQ(low->get_base_board().get_position().y, 0);
    // The island's height is the same in both cases, so the 190 saved under the base board goes to
    // the modules.
    EXPECT_EQ(low->get_module(0)->get_height(), raised->get_module(0)->get_height() + 190);
}

// ---- Sides ----

TEST_F(velmo_test, sides_span_the_depth_between_the_face_insets_by_their_turn)
{
    auto* island = placed<velmo_up_interior>({11680, 9050, 9000}, 2);
    ASSERT_NE(island, nullptr);
    const module_side* front = island->get_sides().front();
    const module_side* back = island->get_back_sides().front();
    // Front and back are meant as the side itself sees them. Both sides span 250 to 8750 in a
    // depth of 9000, and for the turned one the two ends change places.
    EXPECT_EQ(front->get_back_z(), 250);
    EXPECT_EQ(front->get_front_z(), 8750);
    EXPECT_EQ(back->get_back_z(), 8750);
    EXPECT_EQ(back->get_front_z(), 250);
    // An inner side stands on the base board; Velmo-Up keeps it 340 below an end side.
    const module_side* end = island->get_sides()[0];
    const module_side* inner = island->get_sides()[1];
    EXPECT_EQ(inner->get_height(), end->get_height() - 340);
    auto* in = placed<velmo_in_interior>({11680, 9050, 9000}, 2);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->get_sides()[1]->get_height(), in->get_sides()[0]->get_height() - 220);
    EXPECT_EQ(in->get_sides()[0]->get_position().y + in->get_sides()[0]->get_height(), 9050);
}

TEST_F(velmo_test, a_turned_side_shows_nothing)
{
    auto* island = placed<velmo_in_interior>({5940, 9050, 9000});
    ASSERT_NE(island, nullptr);
    velmo_side* back = dynamic_cast<velmo_side*>(island->get_back_sides().front());
    velmo_side* front = dynamic_cast<velmo_side*>(island->get_sides().front());
    ASSERT_TRUE(back && front);
    // A turned side covers the same place as its front twin, so only the front one is drawn;
    // otherwise each side would appear twice.
    EXPECT_TRUE(back->get_primitives().empty());
    EXPECT_FALSE(front->get_primitives().empty());
}

// ---- Modules ----

TEST_F(velmo_test, a_module_takes_shelves_velmo_drawers_and_turning_doors_only)
{
    velmo_in_module m(nullptr);
    struct row
    {
        std::unique_ptr<object> part;
        bool taken;
    };
    // The parts stay owned by the rows, because accept_object only asks. The shelf added further
    // down is handed over to the module, hence the plain new.
    std::vector<row> rows;
    rows.push_back({std::make_unique<turning_door>(nullptr), true});
    rows.push_back({std::make_unique<turning_door_halvo_deluxe>(nullptr), false});
    rows.push_back({std::make_unique<velmo_drawer>(nullptr), true});
    rows.push_back({std::make_unique<variable_size_drawer>(nullptr), false});
    rows.push_back({std::make_unique<shelf>(nullptr), true});
    rows.push_back({std::make_unique<velmo_side>(nullptr), false});
    for (row& r : rows) {
        SCOPED_TRACE(r.part->class_id());
        EXPECT_EQ(m.accept_object(r.part.get()), r.taken);
    }
    auto* s = new shelf(nullptr);
    ASSERT_TRUE(m.add_object(s));
    // The link is set by add_object; it is what lets a later colour change of this shelf reach the
    // whole island.
    EXPECT_TRUE(s->get_flag(FLAG_LINK_COLOR_TO_PARENT));
}

// Sorted, because shelves are found in the order of the children, which need not follow their
// height.
std::vector<int> shelf_heights(object* m)
{
    std::vector<int> heights;
    for (const shelf* s : find_descendants<shelf>(m)) {
        heights.push_back(s->get_position().y);
    }
    std::sort(heights.begin(), heights.end());
    return heights;
}

TEST_F(velmo_test, modules_fill_themselves_on_the_raster)
{
    // Asked for at 1920, 3840, 5760 (and 7680), each snapped to the nearest
    // value of the part raster 400 + 320 k (2000, 3920, 5840, 7760) and set
    // 110 below it.
    velmo_in_module in(nullptr);
    in.set_size(vector3<int>(5500, 9820, 4500));
    in.rebuild_filling(25000, false, false);
    EXPECT_EQ(shelf_heights(&in), (std::vector<int>{1890, 3810, 5730, 7650}));
    velmo_up_module up(nullptr);
    up.set_size(vector3<int>(5500, 9820, 4500));
    up.rebuild_filling(25000, false, false);
    // The fixed shelf asked for at 9820 - 2260 = 7560 snaps to 7440.
    EXPECT_EQ(shelf_heights(&up), (std::vector<int>{1890, 3810, 5730, 7330}));
    const std::vector<shelf*> shelves = find_descendants<shelf>(&up);
    const shelf* top = *std::max_element(shelves.begin(), shelves.end(), [](const shelf* a, const shelf* b) {
        return a->get_position().y < b->get_position().y;
    });
    EXPECT_TRUE(top->get_flag(FLAG_NO_DELETE));
    EXPECT_TRUE(top->get_flag(FLAG_NO_DRAG));
    up.update_listed_parts();
    for (shelf* s : shelves) {
        // The mark belongs to the topmost shelf alone, and it concerns the order only; drawing
        // goes on as before.
        EXPECT_EQ(s->get_flag(FLAG_NOT_ORDERED), s == top);
        EXPECT_FALSE(s->get_primitives().empty()) << "every shelf is drawn, the topmost too, at " << s->get_position().y;
    }
}

// The order walk lists the shelves of a Velmo-Up module but the topmost,
// which is still drawn; a module grown taller moves the mark to its new top
// shelf, and a design that saved the old unlisted top shelf draws it again.
TEST_F(velmo_test, the_topmost_up_shelf_is_drawn_but_left_out_of_the_order)
{
    velmo_up_module up(nullptr);
    up.set_size(vector3<int>(5500, 9820, 4500));
    up.rebuild_filling(25000, false, false);
    std::vector<shelf*> shelves = find_descendants<shelf>(&up);
    ASSERT_EQ(shelves.size(), 4u);
    const auto by_height = [](const shelf* a, const shelf* b) { return a->get_position().y < b->get_position().y; };
    std::sort(shelves.begin(), shelves.end(), by_height);
    shelves.back()->set_listed(false); // as an older design saved it
    // Runs the real order walk on the given shelves and returns the heights of those that were
    // listed. One entry may stand for several equal shelves, so the objects each entry refers to
    // are read, not the entries counted. The list must not be empty, because the class is taken
    // from its first part.
    const auto ordered = [](std::vector<shelf*> parts) {
        printer::dr_document_builder builder;
        refcount_ptr<printer::article_entry_tree_builder> tree(new printer::article_entry_tree_builder);
        refcount_ptr<printer::article_entry> root(new printer::article_entry);
        root->set_kind(printer::article_entry::kind_group);
        tree->set_root(root);
        std::vector<object*> objects(parts.begin(), parts.end());
        printer::add_interior_part_entries(builder, objects, parts.front()->class_id(), tree, 0);
        std::vector<int> heights;
        for (int i = 0; i < root->get_child_count(); ++i) {
            for (const auto& ref : root->get_child(i)->get_ref_objects()) {
                heights.push_back(ref.object->get_position().y);
            }
        }
        std::sort(heights.begin(), heights.end());
        return heights;
    };
    up.update_listed_parts();
    EXPECT_EQ(ordered(shelves), (std::vector<int>{1890, 3810, 5730}));
    EXPECT_TRUE(shelves.back()->is_listed());
    EXPECT_FALSE(shelves.back()->get_primitives().empty());

    // A shelf put above the fixed one becomes the top: the fixed one is ordered again.
    auto* higher = new shelf(nullptr);
    higher->set_size(vector3<int>(5060, 220, 4390));
    higher->set_position(vector3<int>(0, 8500, 0));
    up.add_child_object(higher);
    up.update_listed_parts();
    shelves.push_back(higher);
    EXPECT_EQ(ordered(shelves), (std::vector<int>{1890, 3810, 5730, 7330}));
    // The list was sorted before the new shelf was appended, so index 3 is still the fixed shelf
    // at 7330.
    EXPECT_FALSE(shelves[3]->get_flag(FLAG_NOT_ORDERED));
    EXPECT_TRUE(higher->get_flag(FLAG_NOT_ORDERED));
}

// A drawer or shelf put straight into a module at a height and size.
template <class T> T* put(walled_module& m, int y, int height)
{
    auto* part = new T(nullptr);
    part->set_size(vector3<int>(5000, height, 4000));
    part->set_position(vector3<int>(0, y, 0));
    m.add_child_object(part);
    return part;
}

// A drawer whose top lies at the height.
velmo_drawer* put_with_top(walled_module& m, int top)
{
    velmo_drawer* d = put<velmo_drawer>(m, 0, 1880);
    d->set_position(vector3<int>(0, top - d->get_height(), 0));
    return d;
}

TEST_F(velmo_test, a_lone_front_gets_its_shelves_once)
{
    velmo_in_module m(nullptr);
    m.set_size(vector3<int>(5500, 9820, 4500));
    put<velmo_drawer>(m, 2000, 2000);
    m.update_shelf_flags();
    const std::vector<int> heights = shelf_heights(&m);
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_LT(heights[0], 2000) << "a shelf below the front";
    EXPECT_GT(heights[1], 3500) << "a shelf near the top of the front";
    // The second call must find the shelves made by the first and add none, since the update may
    // run any number of times on the same module.
    m.update_shelf_flags();
    EXPECT_EQ(shelf_heights(&m), heights);

    velmo_in_module low(nullptr);
    low.set_size(vector3<int>(5500, 9820, 4500));
    put<velmo_drawer>(low, 700, 1880);
    low.update_shelf_flags();
    EXPECT_EQ(shelf_heights(&low).size(), 1u) << "700 - 320 lies below 400: no shelf below";
}

TEST_F(velmo_test, a_shelf_between_two_fronts_goes_unless_it_is_fixed)
{
    // The lower front's top edge and the upper front's bottom edge both lie
    // inside the shelf's thickness.
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed);
        velmo_in_module m(nullptr);
        m.set_size(vector3<int>(5500, 9820, 4500));
        auto* lower = put<velmo_drawer>(m, 2000, 1880);
        const int top = lower->get_position().y + lower->get_height();
        // With the lower front's top at 3880, the upper front starts at 3980 and the shelf covers
        // 3870 to 4090, so both edges fall within its thickness.
        auto* upper = put<velmo_drawer>(m, top + 100, 1880);
        auto* between = put<shelf>(m, top - 10, 220);
        // These are the two flags the fixed shelf of a Velmo-Up module carries, and they are what
        // keeps the shelf here.
        if (fixed) {
            between->set_flag(FLAG_NO_DELETE);
            between->set_flag(FLAG_NO_DRAG);
        }
        m.update_shelf_flags();
        EXPECT_TRUE(lower->get_flag("FLAG_SHELF_ABOVE"));
        EXPECT_TRUE(upper->get_flag("FLAG_SHELF_BELOW"));
        const std::vector<int> heights = shelf_heights(&m);
        // The shelf is looked for by its height and not through its pointer, which is no longer
        // valid once the update has removed it. The fronts keep their shelf flags in both cases.
        EXPECT_EQ(std::find(heights.begin(), heights.end(), top - 10) != heights.end(), fixed);
    }
}

// A shelf between two fronts that holds another one at the same place (a
// damaged design): both go once (a sanitizer build reports a second look
// at a freed shelf).
TEST_F(velmo_test, a_shelf_between_two_fronts_goes_once_with_the_shelf_it_holds)
{
    velmo_in_module m(nullptr);
    m.set_size(vector3<int>(5500, 9820, 4500));
    auto* lower = put<velmo_drawer>(m, 2000, 1880);
    const int top = lower->get_position().y + lower->get_height();
    put<velmo_drawer>(m, top + 100, 1880);
    auto* between = put<shelf>(m, top - 10, 220);
    auto* held = new shelf(nullptr);
    held->set_size(between->get_size());
    held->set_position(between->get_position());
    // The held shelf is a child of the other one, so deleting the outer shelf deletes it too. A
    // list of shelves gathered beforehand would still name it.
    ASSERT_TRUE(between->add_child_object(held));
    m.update_shelf_flags();
    const std::vector<int> heights = shelf_heights(&m);
    EXPECT_EQ(std::find(heights.begin(), heights.end(), top - 10), heights.end());
    for (const shelf* s : zel::find_descendants<shelf>(&m)) {
        EXPECT_EQ(s->get_parent(), &m);
    }
}

TEST_F(velmo_test, a_turned_module_aligns_towards_smaller_x)
{
    velmo_in_module left(nullptr), right(nullptr);
    left.set_position(vector3<int>(5000, 0, 0));
    right.set_position(vector3<int>(0, 0, 700));
    right.align_to_left_neighbour(&left);
    // The distance is the neighbour's width of 4620 plus one side: 5000 + 4840 = 9840, and 5000 -
    // 4840 = 160 when turned. Only x changes; the z of 700 stays.
    EXPECT_EQ(right.get_position(), vector3<int>(5000 + 4620 + t, 0, 700));
    right.set_rotation(180.0);
    right.align_to_left_neighbour(&left);
    EXPECT_EQ(right.get_position(), vector3<int>(5000 - 4620 - t, 0, 700));
}

// ---- The drawer ----

TEST_F(velmo_test, a_drawer_in_the_top_section_of_an_up_module_says_so)
{
    velmo_up_module up(nullptr);
    up.set_size(vector3<int>(5500, 9820, 4500));
    // The two tops lie either side of the limit for a module 9820 high: 9700 counts as the top
    // section and 9600 does not. A Velmo-In module has no such section, so the same 9700 adds
    // nothing there.
    auto* high = put_with_top(up, 9700);
    auto* level = put_with_top(up, 9600);
    EXPECT_NE(high->get_display_name().find(", ODN_FOR_TOP_SECTION"), std::string::npos);
    EXPECT_EQ(level->get_display_name().find("ODN_FOR_TOP_SECTION"), std::string::npos);
    velmo_in_module in(nullptr);
    in.set_size(vector3<int>(5500, 9820, 4500));
    auto* in_high = put_with_top(in, 9700);
    EXPECT_EQ(in_high->get_display_name().find("ODN_FOR_TOP_SECTION"), std::string::npos);
}

TEST_F(velmo_test, the_drawer_snaps_its_top_to_the_velmo_raster)
{
    velmo_drawer drawer(nullptr);
    EXPECT_TRUE(drawer.is_onlaying());
    EXPECT_EQ(drawer.get_depth_reserve(nullptr), 110);
    velmo_in_module in(nullptr);
    in.set_size(vector3<int>(5500, 9820, 4500));
    velmo_up_module up(nullptr);
    up.set_size(vector3<int>(5500, 9820, 4500));
    drawer.set_size(vector3<int>(5000, 2840, 4000));
    struct row
    {
        walled_module* m;
        int top, expected;
    };
    // 1980 + 960 k up to the module's height; Velmo-Up keeps a drawer
    // taller than 1880 940 further down (-1: refused).
    const row rows[] = {{&in, 4000, 3900}, {&in, 9700, 9660}, {&up, 8850, 8700}, {&up, 9700, -1}, {&up, 4000, 3900}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.top);
        // The vector carries the wanted top in and the snapped one out; after a refusal its
        // content is not looked at.
        vector3<int> top(0, r.top, 0);
        EXPECT_EQ(drawer.snap_rundvik_height(r.m, top), r.expected >= 0);
        if (r.expected >= 0) {
            EXPECT_EQ(top.y, r.expected);
        }
    }
    vector3<int> top(0, 4000, 0);
    // Without a module there is no height to limit the raster, so the snap is refused.
    EXPECT_FALSE(drawer.snap_rundvik_height(nullptr, top));
}

} // namespace catalogue_lines_velmo_line_test
