// The lock bar of the Lumo and Ostrel doors on a door of the test line:
// where the lock pass's placing puts it, its cylinders and key plates, what
// it publishes and how it names itself, its check on the door's segments,
// and its flags in a design.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/filling.h"
#include "graphics/indexedfaceset.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "test_door_style.h"
#include "test_line_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace catalogue_doors_swivel_lock_test {

using zel::doors::lumo_ostrel_swivel_lock;

using swivel_locks = test_line::line_test;

// A lock placed and sized on the door as the lock pass does; the door owns it.
lumo_ostrel_swivel_lock* place_lock(zel::doors::door& d, bool left, bool right)
{
    // The pointer is raw because add_child_object hands the lock over to the door. Callers use the
    // returned pointer without deleting it, and it is good only as long as the door lives.
    auto* lock = new lumo_ostrel_swivel_lock(nullptr);
    d.add_child_object(lock);
    // Both adapters write into the variables passed to them, not into the lock, so the results
    // have to be set on the lock afterwards. A refusal would leave the variables at these start
    // values.
    vector3<int> position = lock->get_position();
    vector3<int> size = lock->get_size();
    EXPECT_TRUE(lock->adapt_placing_position(lock, position, &d));
    EXPECT_TRUE(lock->adapt_placing_size(lock, size, &d));
    lock->set_position(position);
    lock->set_size(size);
    // The flags come after the placing, so position and size are worked out with the flags as the
    // constructor left them, whichever sides the test asks for.
    lock->set_left(left);
    lock->set_right(right);
    return lock;
}

// The z range of a primitive's mesh in the door's coordinates.
std::pair<double, double> z_range(const primitives::basic_object& p, const lumo_ostrel_swivel_lock& lock)
{
    const indexedfaceset& mesh = p.get_mesh();
    // The start values lie far outside the sizes used here, so the first vertex replaces both. A
    // mesh without vertices would keep them and give a range whose low end lies above its high
    // end.
    double low = 1e9;
    double high = -1e9;
    for (std::size_t i = 0; i < mesh.num_vertices(); ++i) {
        low = std::min(low, mesh.get_vertex(i).z);
        high = std::max(high, mesh.get_vertex(i).z);
    }
    // Vertices count from the primitive's position, and that counts from the lock's, so two shifts
    // lead to the door's coordinates: for a cylinder 120 + 30 = 150. Adding z alone is enough only
    // while neither the primitive nor the lock is turned.
    const double offset = p.get_position().z + lock.get_position().z;
    return {low + offset, high + offset};
}

// Lengths are in tenths of a millimetre. The lock starts 170 in from the door's left edge and
// leaves as much on the right: 10000 - 2 * 170 = 9660. The cylinders sit 400 in from each end of
// the lock, the right one at 9660 - 400 = 9260, and at half its height.
TEST_F(swivel_locks, the_lock_lies_behind_the_filling_between_the_side_profiles)
{
    std::unique_ptr<zel::doors::door> d(test_line::make_door(10000, 160));
    lumo_ostrel_swivel_lock* lock = place_lock(*d, true, true);
    EXPECT_EQ(lock->get_position(), vector3<int>(170, 9890, 30));
    EXPECT_EQ(lock->get_size(), vector3<int>(9660, 1000, 160));
    EXPECT_EQ(lock->get_cylinder(false).get_position(), vector3<double>(400, 500, 120));
    EXPECT_EQ(lock->get_cylinder(true).get_position(), vector3<double>(9260, 500, 120));
    EXPECT_EQ(lock->get_cylinder(false).polygon_size(), 15u) << "a circle of 26 mm";
    // Polygon vertices are relative to the cylinder's position, so the x of vertex 0 is the
    // radius: 130, half of 26 mm.
    EXPECT_NEAR(lock->get_cylinder(false).get_polygon_vertex(0).x, 130.0, 1e-9);
    // Each key plate starts 10 to the left of its cylinder's centre and 100 below it: 400 - 10 =
    // 390 and 9260 - 10 = 9250. The offset is the same on both sides, not mirrored.
    EXPECT_EQ(lock->get_key_plate(false).get_position(), vector3<double>(390, 400, 190));
    EXPECT_EQ(lock->get_key_plate(true).get_position(), vector3<double>(9250, 400, 190));
    EXPECT_EQ(lock->get_bar().get_position(), vector3<double>(0, 0, 0));
    // The bar takes the lock's full width and height but only 120 of its depth. With the lock at z
    // 30 its front lies at 150, where the cylinders begin.
    EXPECT_EQ(lock->get_bar().get_size(), vector3<double>(9660, 1000, 120));
}

// F24: the last path point gives only the direction of the cut, so the
// cylinders end at z 220 in the door, where the key plates begin.
TEST_F(swivel_locks, the_cylinders_run_through_the_filling_to_the_key_plates)
{
    std::unique_ptr<zel::doors::door> d(test_line::make_door(10000, 160));
    lumo_ostrel_swivel_lock* lock = place_lock(*d, true, true);
    for (bool right : {false, true}) {
        // The range is taken from the mesh, so it shows where the cut really ends: the vertices
        // run from 0 to 70, and the shift of 150 makes that 150 to 220.
        const auto [low, high] = z_range(lock->get_cylinder(right), *lock);
        EXPECT_DOUBLE_EQ(low, 150.0) << "from the back of the filling";
        EXPECT_DOUBLE_EQ(high, 220.0) << "to 30 beyond its front face";
        const primitives::box& plate = lock->get_key_plate(right);
        EXPECT_DOUBLE_EQ(plate.get_position().z + lock->get_position().z, 220.0);
        EXPECT_DOUBLE_EQ(plate.get_position().z + plate.get_depth() + lock->get_position().z, 230.0);
    }
}

TEST_F(swivel_locks, without_a_door_or_a_filling_the_lock_keeps_its_place_and_size)
{
    lumo_ostrel_swivel_lock lock(nullptr);
    // Six different values that are not the lock's own, so that a refusing adapter that still
    // wrote one of them would show up below.
    vector3<int> position(1, 2, 3);
    vector3<int> size(4, 5, 6);
    EXPECT_FALSE(lock.adapt_placing_position(&lock, position, nullptr));
    EXPECT_FALSE(lock.adapt_placing_size(&lock, size, nullptr));
    std::unique_ptr<zel::doors::door> d(test_line::make_door(10000, 160));
    // The door alone is not enough: the placing also needs its filling, and without one both
    // adapters must refuse just as they do without a door.
    d->set_filling(nullptr);
    EXPECT_FALSE(lock.adapt_placing_position(&lock, position, d.get()));
    EXPECT_FALSE(lock.adapt_placing_size(&lock, size, d.get()));
    EXPECT_EQ(position, vector3<int>(1, 2, 3));
    EXPECT_EQ(size, vector3<int>(4, 5, 6));
    EXPECT_EQ(lock.get_size(), vector3<int>(500, 1000, 800)) << "as made";
}

// F15: a door without side profiles takes the lock between its edges (D-720).
TEST_F(swivel_locks, a_door_without_side_profiles_takes_the_lock_between_its_edges)
{
    std::unique_ptr<zel::doors::door> d(test_line::make_door(10000, 160));
    // Both profiles go before the lock is placed, because the placing reads the door as it stands
    // at that moment. The lock then keeps 10 from each edge instead of 170.
    for (bool right : {false, true}) {
        d->delete_child(d->get_side_profile(right));
    }
    lumo_ostrel_swivel_lock* lock = place_lock(*d, true, false);
    EXPECT_EQ(lock->get_position().x, 10);
    EXPECT_EQ(lock->get_width(), 10000 - 20);
}

// Each flag adds a cylinder and a key plate to the bar: 1 + 2 = 3 for one side, 1 + 2 + 2 = 5 for
// both. The name joins the sides with a plus sign; with no side the prefix stays, its trailing
// space included.
TEST_F(swivel_locks, a_lock_shows_and_names_the_cylinders_it_has)
{
    const struct
    {
        bool left;
        bool right;
        std::size_t primitives;
        const char* name;
    } cases[] = {
        {true, false, 3, "ODN_SLIDING_DOOR_LOCK: GT_LEFT"},
        {false, true, 3, "ODN_SLIDING_DOOR_LOCK: GT_RIGHT"},
        {true, true, 5, "ODN_SLIDING_DOOR_LOCK: GT_LEFT + GT_RIGHT"},
        {false, false, 1, "ODN_SLIDING_DOOR_LOCK: "},
    };
    for (const auto& c : cases) {
        lumo_ostrel_swivel_lock lock(nullptr);
        lock.set_left(c.left);
        lock.set_right(c.right);
        const auto& published = lock.get_published_primitives();
        ASSERT_EQ(published.size(), c.primitives) << c.name;
        // The primitives are compared by address, so the lock has to publish its own members and
        // not copies of them. A count of 1 also rules out a primitive listed twice.
        std::vector<const primitives::basic_object*> shown;
        for (const auto& p : published) {
            shown.push_back(p.primitive);
            EXPECT_EQ(p.category, 2u);
        }
        EXPECT_EQ(std::count(shown.begin(), shown.end(), &lock.get_bar()), 1) << "always the bar";
        EXPECT_EQ(std::count(shown.begin(), shown.end(), &lock.get_cylinder(false)), c.left ? 1 : 0);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), &lock.get_key_plate(false)), c.left ? 1 : 0);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), &lock.get_cylinder(true)), c.right ? 1 : 0);
        EXPECT_EQ(lock.get_display_name(), c.name);
    }
}

TEST_F(swivel_locks, the_bar_is_white_when_the_catalogue_has_the_colour)
{
    const auto white = test_colours::grouped_colour("COL_A003_WIT");
    // The release comes after the colour is made and before the lock is, so that the new lock
    // looks the colour up again instead of using a result kept from earlier.
    zel::doors::release_swivel_lock_colors();
    lumo_ostrel_swivel_lock lock(nullptr);
    EXPECT_EQ(lock.get_bar().get_brush().get_color(), white->get_draw_color());
    EXPECT_FALSE(lock.set_color(white)) << "no colour of its own";
}

// A door 10000 wide with segments of the heights given and a lock on it.
struct locked_door
{
    // The door is declared first and made in the initialiser list, because the constructor's body
    // places the lock on it. The lock and the segments are plain pointers into the door and must
    // not be used once it is gone.
    std::unique_ptr<zel::doors::door> door;
    lumo_ostrel_swivel_lock* lock;
    std::vector<catalogue_doubles::segment_double*> segments;

    explicit locked_door(const std::vector<int>& heights) : door(test_line::make_door(10000, 160, heights))
    {
        lock = place_lock(*door, true, false);
        // Neither cast is checked: they hold only as long as make_door, given a list of heights,
        // makes a segmented filling out of segment doubles.
        auto* f = static_cast<zel::doors::segmented_filling*>(door->get_filling());
        for (unsigned i = 0; i < f->get_segment_count(); ++i) {
            segments.push_back(static_cast<catalogue_doubles::segment_double*>(f->get_segment(i)));
        }
        // From the bottom up.
        std::sort(segments.begin(), segments.end(), [](const zel::object* a, const zel::object* b) {
            // Sorting by y frees the tests from the filling's own order: index 0 is the lowest
            // segment, and of three segments index 1 is the middle one, which carries the lock.
            return a->get_position().y < b->get_position().y;
        });
    }
};

TEST_F(swivel_locks, a_lock_across_two_segments_is_in_error_even_on_glass)
{
    const auto glass = test_colours::grouped_colour("COL_CLEAR_GLASS", {"TRANSPARENT_GLASS"});
    // The lock reaches from 9890 to 10890, so the joint above a segment of 10000 runs behind it.
    // The lower segment is made of glass to show that state 1 comes alone and not together with 2.
    locked_door across({10000, 14000});
    across.segments[0]->set_color(glass);
    across.lock->calc_env_dependencies();
    EXPECT_EQ(across.lock->get_error_state(), 1);
    EXPECT_EQ(across.lock->get_error_msg_id(0), "ERR_LOCK_ON_TWO_SEGMENTS");
    EXPECT_EQ(across.lock->get_number_of_error_ids_in_list(), 1) << "the glass test is skipped";

    // The middle segment reaches from 9000 to 11000 and holds the whole lock, so the check gets
    // past the test for two segments and on to the one for glass.
    locked_door on_glass({9000, 2000, 13000});
    on_glass.segments[1]->set_color(glass);
    on_glass.lock->calc_env_dependencies();
    EXPECT_EQ(on_glass.lock->get_error_state(), 2);
    EXPECT_EQ(on_glass.lock->get_error_msg_id(0), "ERR_LOCK_ON_TRANSPARENT_GLASS");

    on_glass.segments[1]->set_color(on_glass.segments[0]->get_color());
    on_glass.lock->calc_env_dependencies();
    EXPECT_EQ(on_glass.lock->get_error_state(), 0) << "each check starts from a reset state";
    EXPECT_EQ(on_glass.lock->get_number_of_error_ids_in_list(), 0);

    // The three segments add up to 24000, so a lock at 30000 is above them all.
    on_glass.lock->set_position(vector3<int>(170, 30000, 30));
    on_glass.lock->calc_env_dependencies();
    EXPECT_EQ(on_glass.lock->get_error_state(), 0) << "no segment at its height: no check";
}

// D-726: the check owns the bits 1 and 2; another pass's bit stays, and
// the lock's message is listed once however often the check runs.
TEST_F(swivel_locks, the_check_clears_only_its_own_error_bits)
{
    locked_door across({10000, 14000});
    // Bit 8 stands for another pass. After two runs of the check the state is 8 + 1 = 9 and the
    // list holds two messages, the foreign one still first.
    across.lock->set_error_state(8);
    across.lock->add_error_msg_id_to_list("ERR_OTHER_PASS");
    across.lock->calc_env_dependencies();
    across.lock->calc_env_dependencies();
    EXPECT_EQ(across.lock->get_error_state(), 8 | 1);
    EXPECT_EQ(across.lock->get_number_of_error_ids_in_list(), 2);
    EXPECT_EQ(across.lock->get_error_msg_id(0), "ERR_OTHER_PASS");
    EXPECT_EQ(across.lock->get_error_msg_id(1), "ERR_LOCK_ON_TWO_SEGMENTS");
    // From 2000 to 3000 the lock lies wholly in the lower segment, so the check has nothing to
    // report and takes back its bit 1 while 8 remains.
    across.lock->set_position(vector3<int>(170, 2000, 30));
    across.lock->calc_env_dependencies();
    EXPECT_EQ(across.lock->get_error_state(), 8) << "in one segment: its own bit goes";
}

TEST_F(swivel_locks, a_segments_own_back_colour_becomes_the_safety_foil_or_goes)
{
    const auto foil = test_colours::grouped_colour("COL_VEILIGHEIDSFOLIE");
    const auto mirror = test_colours::grouped_colour("COL_MIRROR", {"ALLOW_SUPPLEMENTARY_PANEL"});
    const auto oak = test_colours::grouped_colour("COL_OAK");
    const auto back = test_colours::grouped_colour("COL_BACK");
    // Each row gives the middle segment's colour, its back colour and the back colour expected
    // after the check; an empty pointer means none.
    const struct
    {
        refcount_ptr<zel::object_color> front;
        refcount_ptr<zel::object_color> back;
        refcount_ptr<zel::object_color> after;
        const char* what;
    } cases[] = {
        {oak, back, {}, "a back colour where no panel is allowed goes"},
        {mirror, back, foil, "a supplementary panel becomes the safety foil"},
        {oak, oak, oak, "a back colour that is the segment's own colour stays"},
        {oak, {}, {}, "no back colour: nothing"},
    };
    for (const auto& c : cases) {
        locked_door d({9000, 2000, 13000});
        d.segments[1]->set_color(c.front);
        d.segments[1]->set_back_color(c.back);
        d.lock->calc_env_dependencies();
        EXPECT_EQ(d.segments[1]->get_back_color(), c.after) << c.what;
        EXPECT_EQ(d.segments[0]->get_back_color(), refcount_ptr<zel::object_color>()) << "other segments untouched";
    }
    // The foil has to leave the repository before the kept colours are released. Released first,
    // they could be looked up and found again; without the release the check could go on using the
    // foil it already knows.
    zel::get_color_repos().erase("COL_VEILIGHEIDSFOLIE");
    zel::doors::release_swivel_lock_colors();
    locked_door without_foil({9000, 2000, 13000});
    without_foil.segments[1]->set_color(mirror);
    without_foil.segments[1]->set_back_color(back);
    without_foil.lock->calc_env_dependencies();
    EXPECT_EQ(without_foil.segments[1]->get_back_color(), refcount_ptr<zel::object_color>())
        << "without the foil colour the back colour goes";
}

TEST_F(swivel_locks, a_lock_off_a_door_has_nothing_to_check)
{
    lumo_ostrel_swivel_lock lock(nullptr);
    // The state is set by hand, so the 0 afterwards shows that the check clears its own bits even
    // when there is no door to look at.
    lock.set_error_state(2);
    lock.calc_env_dependencies();
    EXPECT_EQ(lock.get_error_state(), 0);
}

TEST_F(swivel_locks, the_flags_are_saved_after_the_base_keys_and_read_back)
{
    std::unique_ptr<zel::doors::door> d(test_line::make_door(10000, 160));
    // Only the right flag is set, so keys that were mixed up on writing or reading would turn up
    // as left.
    lumo_ostrel_swivel_lock* lock = place_lock(*d, false, true);
    xml::tag element;
    lock->write_to_xml(element);
    const std::vector<xml::tag*>& keys = element.get_subtags();
    // The size is asserted first because the index size() - 2 would wrap around on a shorter list.
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys[keys.size() - 2]->get_name(), "left");
    EXPECT_EQ(keys.back()->get_name(), "right");
    zeltest::log_capture log;
    lumo_ostrel_swivel_lock read(nullptr);
    read.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    EXPECT_TRUE(log.lines().empty()) << log.text();
    EXPECT_FALSE(read.get_left());
    EXPECT_TRUE(read.get_right());
    EXPECT_EQ(read.get_size(), lock->get_size());
    // Comparing the whole text also covers the base values that are not checked one by one. The
    // lock read back stands on no door, so the text must not depend on one.
    EXPECT_EQ(test_door_style::xml_text_of(read), test_door_style::xml_text_of(*lock));
}

TEST_F(swivel_locks, a_lock_read_without_its_flags_has_no_cylinders_and_tells_so)
{
    lumo_ostrel_swivel_lock written(nullptr);
    written.set_left(true);
    written.set_right(true);
    xml::tag element;
    written.write_to_xml(element);
    // Renaming the two keys makes them missing for the reader while the rest of the element stays
    // intact. Both were written as true, so a false can only come from the fallback.
    element.get_subtag("left")->set_name("links");
    element.get_subtag("right")->set_name("rechts");
    zeltest::log_capture log;
    lumo_ostrel_swivel_lock read(nullptr);
    read.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    EXPECT_NE(log.text().find("key left: missing; false taken"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("key right: missing; false taken"), std::string::npos) << log.text();
    EXPECT_FALSE(read.get_left());
    EXPECT_FALSE(read.get_right());
    ASSERT_EQ(read.get_published_primitives().size(), 1u);
    EXPECT_EQ(read.get_published_primitives()[0].primitive, &read.get_bar());
}

} // namespace catalogue_doors_swivel_lock_test
