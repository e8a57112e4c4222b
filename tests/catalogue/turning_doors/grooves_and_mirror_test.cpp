// The grooves holder on a front: how many grooves fit and a new holder
// takes, where they stand and what a resize keeps; and the back mirror on a
// turning door: where it sits and how large it is, the doors and modules
// that refuse it, its colour, and a mirror its door can no longer carry
// kept in error with its reason, as every other ordered part, instead of
// vanishing from the design and the order.
#include "turning_door_support.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/turning_doors/back_mirror.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "modelbase/colors/color_repository.h"

namespace tests_catalogue_turning_doors_grooves_and_mirror_test {

using turning_door_support::cut_door;
using turning_door_support::turning_door_world;

// A line whose doors take back mirrors.
class mirror_rules : public turning_door_info
{
public:
    mirror_rules() { m_back_mirror = true; }
};

// Fixture for the holder and mirror tests. It adds two things to the shared door world: a line
// whose rules allow back mirrors, and a way to put one door over a module's opening and keep hold
// of both. Sizes are in tenths of a millimetre, so 5000 is 500 mm.
class GroovesAndMirror : public turning_door_world
{
public:
    void SetUp() override
    {
        turning_door_world::SetUp();
        // The line gets a pointer to a member of the fixture, so the rules last as long as the
        // test that uses them.
        line.door_rules = &mirrors;
    }
    const mirror_rules mirrors;
    // Gives the left edges of the grooves, not their centres, in the order the search finds them;
    // the tests compare that order too. The const_cast is there for the search, and the grooves
    // are only read.
    static std::vector<int> groove_x(const zel::grooves_holder& holder)
    {
        std::vector<int> xs;
        for (const zel::groove_object* g : zel::find_descendants<zel::groove_object>(const_cast<zel::grooves_holder*>(&holder))) {
            xs.push_back(g->get_position().x);
        }
        return xs;
    }
    // A single door over the opening.
    zel::turning_door* placed(int opening = 5000)
    {
        // Kept in the fixture as well, so that a test can add parts to the module beside the door.
        auto* m = module_of(opening);
        module = m;
        auto* door = new zel::turning_door(nullptr);
        door->set_has_alu_frame(false);
        click(door, *m, try_place(*door, *m, {0, 4000, 0}, {opening, 18000, 0}));
        // The tests count on one door across the whole opening; a pair would have other widths.
        EXPECT_FALSE(door->is_double_door());
        return door;
    }
    catalogue_doubles::walled_module_double* module = nullptr;
};

TEST_F(GroovesAndMirror, HowManyGroovesFitAndWhereTheyStand)
{
    zel::grooves_holder holder(nullptr);
    const struct
    {
        int width;
        int most;
        int by_default;
    } rows[] = {{6000, 6, 5}, {4000, 3, 3}, {1640, 1, 0}, {1639, 0, 0}, {800, 0, -1}};
    // The default count is width / 900 - 1 in whole numbers: 6000 gives 6 - 1 = 5, 1640 gives 1 -
    // 1 = 0. It is not held at zero, so 800 gives -1, whereas the most that fit stops at 0. One
    // groove needs a width of at least 1640.
    for (const auto& r : rows) {
        holder.set_size(vector3<int>(r.width, 20000, 220));
        EXPECT_EQ(holder.get_max_grooves(), r.most) << r.width;
        EXPECT_EQ(holder.get_default_groove_count(), r.by_default) << r.width;
    }
    // Three grooves 4 mm wide over 400 mm stand on the quarters.
    holder.set_size(vector3<int>(4000, 20000, 220));
    holder.set_groove_count(3);
    // The centres are at 1000, 2000 and 3000; half the groove width of 40 comes off each, so the
    // first left edge is 1000 - 20 = 980.
    EXPECT_EQ(groove_x(holder), (std::vector<int>{980, 1980, 2980}));
    for (const zel::groove_object* g : zel::find_descendants<zel::groove_object>(const_cast<zel::grooves_holder*>(&holder))) {
        EXPECT_EQ(g->get_size(), vector3<int>(40, 20000, 220));
    }
    // A negative count empties the holder, which still has three grooves here.
    holder.set_groove_count(-3);
    EXPECT_EQ(holder.count_grooves(), 0);
    holder.set_groove_count(50);
    EXPECT_EQ(holder.count_grooves(), 3) << "no more than fit";
}

TEST_F(GroovesAndMirror, AResizeKeepsTheGroovesThatStillFit)
{
    zel::grooves_holder holder(nullptr);
    holder.set_size(vector3<int>(6000, 20000, 220));
    holder.set_groove_count(5);
    ASSERT_EQ(holder.count_grooves(), 5);
    // The resize alone drops the surplus grooves and spaces the rest anew; no count is set
    // afterwards.
    holder.set_size(vector3<int>(3000, 20000, 220));
    EXPECT_EQ(holder.count_grooves(), 2);
    // Centres at 1000 and 2000.
    EXPECT_EQ(groove_x(holder), (std::vector<int>{980, 1980}));
}

TEST_F(GroovesAndMirror, AHolderOnADoorCountsTheDoorsOpeningLessASide)
{
    // Set before the door is placed, and added to the opening below, so that 5000 is left once one
    // side is taken off.
    line.side_thickness = 190;
    zel::turning_door* door = placed(5000 + 190);
    door->set_door_variant(1);
    ASSERT_EQ(door->get_reference_size().x, 5190);
    auto* holder = new zel::grooves_holder(nullptr);
    ASSERT_TRUE(door->add_object(holder));
    // Starts away from zero, so the check below shows that the call really writes the position.
    vector3<int> p(5, 5, 5);
    ASSERT_TRUE(holder->adapt_placing_position(holder, p, door));
    EXPECT_EQ(p, vector3<int>(0, 0, 0));
    vector3<int> s(1, 1, 1);
    ASSERT_TRUE(holder->adapt_placing_size(holder, s, door));
    EXPECT_EQ(s, door->get_size());
    // No count is set here: placing the new holder gives it its default grooves.
    holder->place(p, s);
    // (5190 - 190) / 900 - 1 = 4.
    EXPECT_EQ(holder->count_grooves(), 4);
}

TEST_F(GroovesAndMirror, TheMirrorSitsBehindTheDoorAndTakesItsSizeLessTheMargins)
{
    const struct
    {
        int width;
        int height;
        bool taken;
        vector3<int> size;
    } rows[] = {
        {6000, 20000, true, {4800, 17000, 40}},
        {2200, 20000, true, {1000, 17000, 40}},
        {2199, 20000, false, {999, 17000, 40}},
        {6000, 4000, true, {4800, 1000, 40}},
        {6000, 3999, false, {4800, 999, 40}},
    };
    // The margins are 600 left and right and 1500 above and below, so 6000 x 20000 leaves 4800 x
    // 17000. Both sides must keep at least 1000: a width of 2199 leaves 999 and is refused. The
    // size is written even then, and the position is accepted in each row.
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.width) + " x " + std::to_string(r.height));
        zel::turning_door door(nullptr);
        door.set_has_alu_frame(false);
        // This door stands in no module, so it is given the line, and with it the mirror rules,
        // directly.
        door.set_interior_info(&line);
        door.set_size(vector3<int>(r.width, r.height, 220));
        zel::turning_door_back_mirror mirror(nullptr);
        vector3<int> p;
        EXPECT_TRUE(mirror.adapt_placing_position(&mirror, p, &door));
        EXPECT_EQ(p, vector3<int>(600, 1500, -40));
        vector3<int> s;
        EXPECT_EQ(mirror.adapt_placing_size(&mirror, s, &door), r.taken);
        EXPECT_EQ(s, r.size);
    }
    zel::turning_door_back_mirror mirror(nullptr);
    zel::sized_object* nothing = nullptr;
    vector3<int> s;
    // Without a door the answer is no, yet the size is still filled with 3000 x 6000.
    EXPECT_FALSE(mirror.adapt_placing_size(&mirror, s, nothing));
    EXPECT_EQ(s.x, 3000);
    EXPECT_EQ(s.y, 6000);
}

TEST_F(GroovesAndMirror, AnyColourOfTheMirrorIsTheMirrorColour)
{
    zel::add_default_color("STD_MIRROR", alu);
    zel::turning_door_back_mirror mirror(nullptr);
    // The colour is passed as a variable because the call replaces it: oak goes in, the registered
    // mirror colour comes out.
    refcount_ptr<zel::object_color> asked = oak;
    EXPECT_TRUE(mirror.adapt_color(asked));
    EXPECT_EQ(asked, alu);
}

TEST_F(GroovesAndMirror, AnInternalSideInTheMirrorsHeightAndAcrossItsWidthRefusesIt)
{
    zel::turning_door* door = placed();
    auto* side = new zel::module_internal_side(nullptr);
    // The side belongs to the module, not to the door, so the mirror has to look beyond its own
    // door to find it.
    ASSERT_TRUE(module->add_child_object(side));
    side->set_size(vector3<int>(220, 8000, 5800));
    auto* mirror = new zel::turning_door_back_mirror(nullptr);
    ASSERT_TRUE(door->add_child_object(mirror));
    const struct
    {
        const char* where;
        int x;
        int height;
        bool refused;
    } rows[] = {
        {"across the mirror, reaching into its height", 2800, 8000, true},
        {"across the mirror, ending below it", 2800, 3000, false},
        {"beside the mirror's width", 4500, 8000, false},
    };
    // On a door 5000 wide the mirror runs from x 600 to 600 + 3800 = 4400. A side at 2800 falls
    // inside that, one at 4500 is past it. The same mirror goes through all rows, so the refusal
    // of the first must be gone in the second.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.where);
        side->set_position(vector3<int>(r.x, 0, 0));
        side->set_size(vector3<int>(220, r.height, 5800));
        vector3<int> p(600, 1500, -40);
        mirror->set_position(p);
        vector3<int> s;
        // This first call just supplies the size, and its answer is ignored. The second call below
        // judges the mirror with its position and size in place.
        mirror->adapt_placing_size(mirror, s, door);
        mirror->set_size(s);
        EXPECT_EQ(!mirror->adapt_placing_size(mirror, s, door), r.refused);
        mirror->calc_env_dependencies();
        // The default colour bit is masked out, as it says nothing about the side.
        EXPECT_EQ((mirror->get_error_state() & ~zel::ERROR_STATE_DEFAULT_COLOR) != 0, r.refused)
            << "side " << side->get_height() << " high";
    }
}

// The door cut by a slope after the mirror was put on: the mirror stays,
// in error with its reason, and the design and the order still hold it.
TEST_F(GroovesAndMirror, AMirrorItsDoorCanNoLongerCarryStaysInErrorWithItsReason)
{
    cut_door* door = nullptr;
    {
        auto* m = module_of(5000);
        door = new cut_door(nullptr);
        door->set_has_alu_frame(false);
        click(door, *m, try_place(*door, *m, {0, 4000, 0}, {5000, 18000, 0}));
    }
    auto* mirror = new zel::turning_door_back_mirror(nullptr);
    ASSERT_TRUE(door->add_object(mirror));
    // Taken before the cut, to look the mirror up in the design at the end.
    const std::string id = mirror->get_id();
    // (Colours play no part here.)
    const auto own_state = [&] { return mirror->get_error_state() & ~zel::ERROR_STATE_DEFAULT_COLOR; };
    // The error state is brought up to date by this call, so it is repeated after the cut. The
    // clean state here shows that the later error comes from the slope.
    mirror->calc_env_dependencies();
    EXPECT_EQ(own_state(), 0);
    door->cut(1, 3000, 2000);
    ASSERT_TRUE(door->is_sloped());
    mirror->calc_env_dependencies();
    EXPECT_FALSE(mirror->is_marked_for_delete());
    EXPECT_NE(own_state(), 0);
    bool told = false;
    // The reason may stand anywhere in the list, beside others.
    for (int i = 0; i < mirror->get_number_of_error_ids_in_list(); ++i) {
        told = told || mirror->get_error_msg_id(i) == "ERR_TURNING_DOOR_MIRROR_NOT_ALLOWED";
    }
    EXPECT_TRUE(told);
    EXPECT_EQ(space->find_object(id), mirror);
}

} // namespace tests_catalogue_turning_doors_grooves_and_mirror_test
