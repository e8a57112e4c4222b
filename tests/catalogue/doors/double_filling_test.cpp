// The double filling: its two parts by id, a copy that keeps front and back
// whatever their child order (D-81), a copy and a file with a part missing,
// the layout of the two parts, and how far the door's profiles reach into
// a filling and into the parts of a double filling.
#include "../doubles/doubles.h"
#include "catalogue/doors/core/filling.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "support/text_patterns.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace catalogue_doors_double_filling_test {

using zel::doors::double_filling;
using zel::doors::filling;
using zel::doors::segmented_filling;

// A filling of one segment that carries the tag as a flag (which copies and
// files keep, while the layout moves the segment).
segmented_filling* one_segment(int tag)
{
    // The caller takes over the returned raw pointer; here it goes straight into set_filling,
    // whose double filling then holds it as a child.
    auto* f = new segmented_filling(nullptr);
    auto* s = new catalogue_doubles::segment_double;
    s->set_flag("TAG_" + std::to_string(tag));
    f->add_segment(s);
    return f;
}

// Gives -1 for a null filling, for one of another class and for one without exactly one segment,
// so a missing part shows up as a failed comparison and not as a crash.
int tag_of(const filling* f)
{
    const auto* segmented = dynamic_cast<const segmented_filling*>(f);
    if (!segmented || segmented->get_segment_count() != 1) {
        return -1;
    }
    for (const std::string& flag : segmented->get_segment(0)->get_flags()) {
        // rfind with start 0 matches only at the beginning of the flag, and substr(4) drops the
        // four characters of the prefix: "TAG_2" gives "2" and so 2.
        if (flag.rfind("TAG_", 0) == 0) {
            return std::stoi(flag.substr(4));
        }
    }
    return -1;
}

struct double_filling_test : ::testing::Test
{
    // The style is registered before each test and taken out after it, so no registration outlives
    // the test that made it.
    void SetUp() override { test_door_style::register_test_door_style(); }
    void TearDown() override { test_door_style::unregister_test_door_style(); }
    // Goes the way of a design file: the text is parsed to an element, then a new double filling
    // without a parent reads itself from that element. The caller owns the result.
    std::unique_ptr<double_filling> read(const std::string& text) const
    {
        xml::tag element;
        element.parse(text, xml::ignore_whitespace_between_elements);
        auto f = std::make_unique<double_filling>(nullptr);
        // Must stay in scope until read_from_xml has returned: the tests below look for this file
        // name in the messages that reading writes to the log.
        zel::xml_read_source source("design.zelqv");
        f->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        return f;
    }
};

TEST_F(double_filling_test, the_parts_are_held_by_id_and_a_double_filling_is_refused)
{
    double_filling pair(nullptr);
    EXPECT_EQ(pair.get_filling(false), nullptr);
    // false stands for the front and true for the back, here and in get_filling.
    pair.set_filling(false, one_segment(1));
    pair.set_filling(true, one_segment(2));
    EXPECT_EQ(tag_of(pair.get_filling(false)), 1);
    EXPECT_EQ(tag_of(pair.get_filling(true)), 2);
    auto* nested = new double_filling(nullptr);
    // The refused filling is not taken over and the back stays as it was, so the test still owns
    // nested and has to delete it itself.
    pair.set_filling(true, nested);
    EXPECT_EQ(tag_of(pair.get_filling(true)), 2) << "a double filling is not a part";
    delete nested;
    pair.set_filling(false, one_segment(3));
    EXPECT_EQ(tag_of(pair.get_filling(false)), 3);
    // Front 1 has to leave the children when front 3 comes in; if it were only unnamed, three
    // children would be counted here.
    EXPECT_EQ(pair.get_child_objects().size(), 2u) << "the replaced front is deleted";
    // A null filling clears the part: the id no longer finds anything and the child goes too,
    // leaving the back alone.
    pair.set_filling(false, nullptr);
    EXPECT_EQ(pair.get_filling(false), nullptr);
    EXPECT_EQ(pair.get_child_objects().size(), 1u);
    EXPECT_EQ(pair.class_id(), "qrv_double_filling");
    EXPECT_EQ(pair.get_display_name(), "_double_filling");
}

// The front replaced after the back: the children stand back, front.
TEST_F(double_filling_test, a_copy_keeps_front_and_back_whatever_their_child_order)
{
    double_filling pair(nullptr);
    pair.set_filling(false, one_segment(1));
    pair.set_filling(true, one_segment(2));
    pair.set_filling(false, one_segment(3));
    // Guards the sense of the test: the new front was appended after the back, so a copy that took
    // its first child for the front would answer 2 where 3 is expected. With the children in the
    // usual order such a copy would pass unnoticed.
    ASSERT_EQ(tag_of(static_cast<const filling*>(pair.get_child_objects().front())), 2)
        << "the back comes first";
    // clone hands over a new object that the caller must delete, hence the unique_ptr around the
    // cast.
    std::unique_ptr<double_filling> copy(static_cast<double_filling*>(pair.clone()));
    EXPECT_EQ(tag_of(copy->get_filling(false)), 3) << "the front stays the front";
    EXPECT_EQ(tag_of(copy->get_filling(true)), 2);
    // The copy's front is an object of its own and a child of the copy; a copy that kept the
    // original's ids or pointers would fail on one of these two lines.
    EXPECT_NE(copy->get_filling(false), pair.get_filling(false));
    EXPECT_EQ(copy->get_filling(false)->get_parent(), copy.get());
    std::unique_ptr<double_filling> second(static_cast<double_filling*>(copy->clone()));
    EXPECT_EQ(tag_of(second->get_filling(false)), 3) << "a copy of a copy too";
}

TEST_F(double_filling_test, a_double_filling_with_one_part_is_copied_whole)
{
    double_filling pair(nullptr);
    // Only the back is set, so the single child is also the first one; the copy must not move it
    // to the front.
    pair.set_filling(true, one_segment(2));
    std::unique_ptr<double_filling> copy(static_cast<double_filling*>(pair.clone()));
    EXPECT_EQ(copy->get_filling(false), nullptr);
    EXPECT_EQ(tag_of(copy->get_filling(true)), 2);
    // With no parts at all there is no id to carry over, and cloning still has to work.
    double_filling empty(nullptr);
    std::unique_ptr<double_filling> empty_copy(static_cast<double_filling*>(empty.clone()));
    EXPECT_EQ(empty_copy->get_filling(false), nullptr);
    EXPECT_EQ(empty_copy->get_filling(true), nullptr);
}

TEST_F(double_filling_test, the_back_is_turned_to_the_far_face)
{
    double_filling pair(nullptr);
    pair.set_filling(false, one_segment(1));
    pair.set_filling(true, one_segment(2));
    // The depth of 350 is the whole door's; each part keeps its own depth of 80 and takes over
    // only the width and the height.
    pair.set_size(vector3<int>(9000, 24000, 350));
    EXPECT_EQ(pair.get_size(), vector3<int>(9000, 24000, 350)) << "any size";
    const filling* front = pair.get_filling(false);
    const filling* back = pair.get_filling(true);
    EXPECT_EQ(front->get_size(), vector3<int>(9000, 24000, 80));
    EXPECT_EQ(back->get_size(), vector3<int>(9000, 24000, 80));
    // The front lies flush with the near face: 350 - 80 = 270.
    EXPECT_EQ(front->get_position(), vector3<int>(0, 0, 270));
    // Turned by 180 degrees, the back runs from its origin towards smaller x and z. Its origin is
    // therefore at the full width 9000 and at its own depth 80, so that it covers x from 9000 down
    // to 0 and z from 80 down to 0.
    EXPECT_EQ(back->get_position(), vector3<int>(9000, 0, 80));
    EXPECT_DOUBLE_EQ(back->get_rotation(), 180.0);
    EXPECT_DOUBLE_EQ(front->get_rotation(), 0.0);
}

TEST_F(double_filling_test, a_file_keeps_both_parts_and_binds_a_part_it_does_not_name)
{
    double_filling pair(nullptr);
    pair.set_filling(false, one_segment(1));
    pair.set_filling(true, one_segment(2));
    // The size lays out the parts and so turns the back. The damaged files below depend on it,
    // since a part that is not named is told by its turn.
    pair.set_size(vector3<int>(9000, 24000, 350));
    const std::string text = test_door_style::xml_text_of(pair);
    {
        // The inner scope ends this capture before the loop below opens its own.
        zeltest::log_capture log;
        const std::unique_ptr<double_filling> back = read(text);
        EXPECT_EQ(tag_of(back->get_filling(false)), 1);
        EXPECT_EQ(tag_of(back->get_filling(true)), 2);
        EXPECT_TRUE(log.lines().empty()) << log.text();
        // Writing again what was read gives the same text, so ids, layout and flags all survive
        // the round trip.
        EXPECT_EQ(test_door_style::xml_text_of(*back), text);
    }
    // Two ways to lose a part's name: the id element is gone, or it holds an id that no child has.
    // The children themselves stay in the text, and key is the element the message has to mention.
    const struct
    {
        const char* what;
        std::string text;
        const char* key;
    } damaged[] = {
        {"no back id", zel_test::replace_matches(text, "<back_filling_id>[^<]*</back_filling_id>", ""),
         "back_filling_id"},
        {"a front id of nothing",
         zel_test::replace_matches(text, "<front_filling_id>[^<]*</front_filling_id>",
                                   "<front_filling_id>lost_7</front_filling_id>"),
         "front_filling_id"},
    };
    for (const auto& c : damaged) {
        zeltest::log_capture log;
        const std::unique_ptr<double_filling> back = read(c.text);
        // The result is the same in both cases: the part still named is bound by its id, and the
        // one left over goes to the free place.
        EXPECT_EQ(tag_of(back->get_filling(false)), 1) << c.what;
        EXPECT_EQ(tag_of(back->get_filling(true)), 2) << "the turned part is the back: " << c.what;
        // Exactly one message for each damage, naming the element and the file; a second one would
        // mean that the same loss is told twice.
        EXPECT_EQ(log.count(c.key), 1) << c.what << "\n" << log.text();
        EXPECT_EQ(log.count("design.zelqv"), 1) << c.what;
    }

    // A part that never existed differs from a part whose id was lost: here reading must stay
    // silent.
    double_filling half(nullptr);
    half.set_filling(false, one_segment(1));
    zeltest::log_capture log;
    const std::unique_ptr<double_filling> back = read(test_door_style::xml_text_of(half));
    EXPECT_EQ(tag_of(back->get_filling(false)), 1);
    EXPECT_EQ(back->get_filling(true), nullptr) << "no part, no id: nothing to tell";
    EXPECT_TRUE(log.lines().empty()) << log.text();
}

TEST_F(double_filling_test, linked_dividers_find_their_twins_after_reading)
{
    double_filling pair(nullptr);
    // Both parts are built alike, with a divider at 9900 between two segments, because twins are
    // matched by their height.
    for (bool back : {false, true}) {
        segmented_filling* f = one_segment(back ? 2 : 1);
        auto* upper = new catalogue_doubles::segment_double;
        upper->set_position(vector3<int>(0, 10100, 0));
        f->add_segment(upper);
        auto* divider = new catalogue_doubles::linked_div_profile_double;
        divider->set_position(vector3<int>(0, 9900, 0));
        f->add_div_profile(divider);
        pair.set_filling(back, f);
    }
    const std::unique_ptr<double_filling> back = read(test_door_style::xml_text_of(pair));
    // The dynamic_cast also checks that reading made a divider of the linked class again; if not,
    // the pointer is null and the assertions below end the test.
    auto* front_divider = dynamic_cast<catalogue_doubles::linked_div_profile_double*>(
        static_cast<segmented_filling*>(back->get_filling(false))->get_div_profile(0));
    auto* back_divider = dynamic_cast<catalogue_doubles::linked_div_profile_double*>(
        static_cast<segmented_filling*>(back->get_filling(true))->get_div_profile(0));
    ASSERT_NE(front_divider, nullptr);
    ASSERT_NE(back_divider, nullptr);
    // The test never sets the links itself, so they must come from the search. One search is
    // enough for the front divider, and the link has to hold in both directions.
    EXPECT_EQ(front_divider->searches, 1);
    EXPECT_EQ(front_divider->linked, back_divider);
    EXPECT_EQ(back_divider->linked, front_divider);
}

// Fillings of a damaged design whose parts do not divide them (a part of
// another class where the second segment was, a divider or a segment too
// many, dividers without segments): the reader removes the parts too many,
// the last along the division, and tells it naming the file and the
// filling. Deleting the front's divider afterwards takes its twin in the
// back as ever, whatever the back held (it used to stop the program).
TEST_F(double_filling_test, a_filling_read_with_parts_that_do_not_divide_it_loses_the_parts_too_many)
{
    // y is the height of the lower edge. The object is handed to whichever filling adds it.
    const auto segment = [](int y) {
        auto* s = new catalogue_doubles::segment_double;
        s->set_position(vector3<int>(20, y, 0));
        s->set_size(vector3<int>(8000, 9800, 40));
        return s;
    };
    const auto divider = [](int y) {
        auto* d = new catalogue_doubles::linked_div_profile_double;
        d->set_position(vector3<int>(0, y, 0));
        d->set_size(vector3<int>(8000, 200, 40));
        return d;
    };
    const struct
    {
        const char* what;
        std::vector<int> segments; // heights
        std::vector<int> dividers;
        bool stray;                // a side profile at 10100, where the second segment was
        // A filling of n segments needs n - 1 dividers, so the kept segments are the smaller of
        // the segments and the dividers + 1. Three segments with one divider keep 2 and 1; two
        // segments with two dividers also keep 2 and 1; one segment with one divider keeps 1 and
        // 0; without segments no divider stays.
        unsigned segments_kept;
        unsigned dividers_kept;
    } cases[] = {
        {"the second segment of another class", {0}, {9900}, true, 1, 0},
        {"a divider too many", {0, 10100}, {9900, 15000}, false, 2, 1},
        {"a segment too many", {0, 10100, 15100}, {9900}, false, 2, 1},
        {"a divider without segments", {}, {9900}, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double_filling pair(nullptr);
        pair.set_size(vector3<int>(8000, 20000, 350));
        // The front is whole, two segments and one divider, so every removal that is told must
        // concern the back.
        auto* front = new segmented_filling(nullptr);
        front->add_segment(segment(0));
        front->add_segment(segment(10100));
        front->add_div_profile(divider(9900));
        pair.set_filling(false, front);
        // The back as a damaged file holds it: children without the filling's checks.
        auto* back = new segmented_filling(nullptr);
        for (int y : c.segments) {
            back->add_child_object(segment(y));
        }
        for (int y : c.dividers) {
            back->add_child_object(divider(y));
        }
        if (c.stray) {
            // A child that is no segment: it stands where one is expected but does not count as
            // one, leaving one segment to one divider.
            auto* stray = new test_door_style::side_profile;
            stray->set_position(vector3<int>(20, 10100, 0));
            back->add_child_object(stray);
        }
        pair.set_filling(true, back);
        // Taken before writing, because the message must name the filling by the id that stands in
        // the file.
        const std::string back_id = back->get_id();

        zeltest::log_capture log;
        const std::unique_ptr<double_filling> read_back = read(test_door_style::xml_text_of(pair));
        auto* read_front = dynamic_cast<segmented_filling*>(read_back->get_filling(false));
        auto* read_rear = dynamic_cast<segmented_filling*>(read_back->get_filling(true));
        ASSERT_TRUE(read_front && read_rear);
        EXPECT_EQ(read_rear->get_segment_count(), c.segments_kept);
        EXPECT_EQ(read_rear->get_div_profile_count(), c.dividers_kept);
        EXPECT_EQ(log.count("design.zelqv: filling " + back_id), 1) << log.text();
        EXPECT_TRUE(log.contains("removed")) << log.text();
        // Written as i + 1 < count because the count is unsigned: count - 1 would wrap round for
        // the case that keeps no segments.
        for (unsigned i = 0; i + 1 < read_rear->get_segment_count(); ++i) {
            EXPECT_LT(read_rear->get_segment(i)->get_position().y, read_rear->get_segment(i + 1)->get_position().y)
                << "the first ones along the division stay";
        }

        // The damage in the back must not have cost the front its divider.
        ASSERT_EQ(read_front->get_div_profile_count(), 1u);
        EXPECT_TRUE(read_front->delete_child(read_front->get_div_profile(0)));
        EXPECT_EQ(read_front->get_segment_count(), 1u);
        EXPECT_EQ(read_front->get_div_profile_count(), 0u);
        // Segments are one more than dividers, or both are 0; the conditional covers the empty
        // back, where 0 + 0 equals 0. With 2 and 1 read, the twin's deletion leaves 1 and 0.
        EXPECT_EQ(read_rear->get_div_profile_count() + (read_rear->get_segment_count() ? 1u : 0u),
                  read_rear->get_segment_count())
            << "the back still holds one segment more than dividers";
    }
}

// A right profile 350 wide with its filling margin 150.
class narrow_profile : public test_door_style::side_profile
{
public:
    // The 2 is the profile's own number for its side; get_inset below counts differently and asks
    // for the right as 1.
    narrow_profile() { set_side(2); }
    int get_filling_insertion(const refcount_ptr<zel::object_color>&) const override { return 150; }
};

// The left profile 350 wide with a margin of 100 covers 250 of the filling,
// the right one 200; the bottom profile 500 high with its filling 40 above
// the floor covers 460; the top zone 200 less the top margin 165 covers 35.
// The back part, turned to the far face, has the door's right on its left.
TEST_F(double_filling_test, the_insets_are_what_the_doors_profiles_cover)
{
    test_door_style::factory style;
    // Makes the built door hold a double filling, which the static_cast of get_filling below
    // relies on.
    style.double_filling = true;
    std::unique_ptr<zel::doors::door> d(style.build_door());
    d->set_size(vector3<int>(9000, 24000, 350));
    d->set_side_profile(new narrow_profile);
    d->get_bottom_profile()->set_size(vector3<int>(8300, 500, 350));
    auto* pair = static_cast<double_filling*>(d->get_filling());
    pair->set_position(vector3<int>(250, 460, 0));
    pair->set_size(vector3<int>(8550, 23375, 350));
    // In the order left, right, top, bottom: 350 - 100, 350 - 150, 200 - 165 and 500 - 40.
    const int expected[] = {250, 200, 35, 460};
    // The half turn swaps left and right only; top and bottom stay.
    const int turned[] = {200, 250, 35, 460};
    for (int side = 0; side < 4; ++side) {
        EXPECT_EQ(pair->get_inset(side, nullptr, {}), expected[side]) << "the double filling, side " << side;
        EXPECT_EQ(pair->get_filling(false)->get_inset(side, nullptr, {}), expected[side])
            << "its front, " << side;
        EXPECT_EQ(pair->get_filling(true)->get_inset(side, nullptr, {}), turned[side])
            << "its back, " << side;
    }
    // The sides run from 0 to 3; another number covers nothing.
    EXPECT_EQ(pair->get_inset(4, nullptr, {}), 0);
    segmented_filling loose(nullptr);
    EXPECT_EQ(loose.get_inset(0, nullptr, {}), 0) << "in no door";

    // Comes last because the insets above need the profile; without it the bottom answers 0.
    d->set_bottom_profile(nullptr);
    EXPECT_EQ(pair->get_inset(3, nullptr, {}), 0) << "no bottom profile";
}

} // namespace catalogue_doors_double_filling_test
