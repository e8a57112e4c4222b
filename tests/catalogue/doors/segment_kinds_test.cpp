// The line-specific segment and divider classes and the further divider and
// decor kinds: a copy is an object of the same class with the same saved
// form; the kinds' sizes, values and edge offsets; the dividers that are never
// dragged; the depth centring; the Tarvel divider's twin on the other face.
#include "catalogue/doors/styles/arlen/arlen_parts.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "test_door_style.h"
#include "../doubles/doubles.h"
#include "support/dynamic_type.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>

namespace catalogue_doors_segment_kinds_test {

namespace caravo = zel::doors::caravo;

// Builds each line-specific segment, divider and decor kind, alone or inside a small double
// filling, and compares what it does with fixed values. Tables pair a name with a make function
// and a loop takes each new object into a unique_ptr, so a further kind is a further row. Copies
// are compared through saved_form, which leaves out the lines that differ between an object and
// its copy. The tests on depth and on twins use two_faces instead, whose raw pointers stay good
// only while its pair holds the objects.
struct kind_case
{
    const char* class_id;
    std::function<zel::sized_object*()> make;
};

// The saved text without the object's own id and number, which a copy does not share.
std::string saved_form(const zel::object& o)
{
    std::istringstream lines(test_door_style::xml_text_of(o));
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        // A line is dropped whole, at whatever depth it stands, so the comparison also ignores the
        // ids and numbers of child objects. This relies on the text holding each of these elements
        // on a line of its own.
        if (line.find("<mb_id>") == std::string::npos && line.find("<mb_number>") == std::string::npos) {
            // getline takes the line break off, so it is put back. Without it two different splits
            // of the same characters would compare equal.
            kept += line + "\n";
        }
    }
    return kept;
}

// One instantiation per class gives a plain function that fits kind_case::make. The caller owns
// the object.
template <class T> zel::sized_object* make_one()
{
    return new T(nullptr);
}

// Variant 4 differs from the 3 a new divider starts with, so a copy that lost its variant would
// show up as a different saved form.
zel::sized_object* make_right_grip_divider()
{
    auto* d = new caravo::caravo_straight_v_div_profile_grip_main(nullptr);
    d->set_variant(4);
    return d;
}

TEST(segment_kinds, a_copy_keeps_its_class_and_its_saved_form)
{
    const kind_case cases[] = {
        {"qrv_caravo_segment", make_one<caravo::caravo_segment>},
        {"qrv_arlen_mid_segment", make_one<zel::doors::arlen::mid_segment>},
        {"qrv_caravo_straight_h_div_profile_main", make_one<caravo::caravo_straight_h_div_profile_main>},
        {"qrv_caravo_straight_h_div_profile_secondary", make_one<caravo::caravo_straight_h_div_profile_secondary>},
        {"qrv_caravo_straight_v_div_profile_main", make_one<caravo::caravo_straight_v_div_profile_main>},
        {"qrv_caravo_straight_v_div_profile_grip_main", make_right_grip_divider},
        {"qrv_decor_profile_sticker", make_one<zel::doors::decor_profile_sticker>},
        {"qrv_div_profile_gandor", make_one<zel::doors::div_profile_gandor>},
        {"qrv_div_profile_dornik", make_one<zel::doors::div_profile_dornik>},
        {"qrv_div_profile_tarvel", make_one<zel::doors::div_profile_tarvel>},
        {"qrv_mid_div_profile_tarvel", make_one<zel::doors::mid_div_profile_tarvel>},
    };
    for (const kind_case& c : cases) {
        SCOPED_TRACE(c.class_id);
        const std::unique_ptr<zel::sized_object> original(c.make());
        // The copy is compared only with the original and not with these numbers, so it does not
        // matter whether a kind adjusts the size or position it is given.
        original->set_size(vector3<int>(9000, 280, 140));
        original->set_position(vector3<int>(0, 4860, 0));
        ASSERT_EQ(original->class_id(), c.class_id);
        const std::unique_ptr<zel::object> copy(original->clone());
        ASSERT_TRUE(copy);
        // The class id alone would not prove the class. A derived class that inherits its base's
        // do_clone yields a base object, and the dynamic type shows that.
        EXPECT_EQ(zeltest::dynamic_type(copy), zeltest::dynamic_type(original));
        EXPECT_EQ(copy->class_id(), c.class_id);
        EXPECT_EQ(saved_form(*copy), saved_form(*original));
    }
}

TEST(segment_kinds, a_grip_divider_keeps_its_variant_through_the_file_and_refuses_another)
{
    caravo::caravo_straight_v_div_profile_grip_main right(nullptr);
    right.set_variant(4);
    const std::string text = test_door_style::xml_text_of(right);
    // Each call reads into a new divider, so a variant that is refused leaves the value from
    // construction and nothing from an earlier read.
    auto read = [](const std::string& t) {
        xml::tag element;
        element.parse(t, xml::ignore_whitespace_between_elements);
        auto r = std::make_unique<caravo::caravo_straight_v_div_profile_grip_main>(nullptr);
        r->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        return r;
    };
    EXPECT_EQ(read(text)->get_variant(), 4);
    std::string other = text;
    // Finds the first element whose whole content is 4, which has to be the variant. The assertion
    // comes before the replace because std::string::replace throws for a position of npos.
    const auto at = other.find(">4<");
    ASSERT_NE(at, std::string::npos) << text;
    other.replace(at, 3, ">7<");
    // The saved divider had 4 and the text now says 7, so a 3 can only come from the newly made
    // divider.
    EXPECT_EQ(read(other)->get_variant(), 3) << "out of range: the new divider's variant";
}

TEST(segment_kinds, a_copied_caravo_segment_faces_nothing)
{
    caravo::caravo_segment front(nullptr);
    caravo::caravo_segment back(nullptr);
    // front is declared before back and so is destroyed after it. The link never dangles in this
    // test; the next one turns that order round.
    back.set_facing_segment(&front);
    const std::unique_ptr<zel::object> copy(back.clone());
    EXPECT_EQ(back.get_facing_segment(), &front);
    // The static_cast holds because a clone has the class of its original, which the copy test
    // above checks for this class.
    EXPECT_EQ(static_cast<caravo::caravo_segment*>(copy.get())->get_facing_segment(), nullptr);
}

TEST(segment_kinds, a_caravo_segment_forgets_a_facing_segment_deleted_before_it)
{
    caravo::caravo_segment back(nullptr);
    auto front = std::make_unique<caravo::caravo_segment>(nullptr);
    back.set_facing_segment(front.get());
    // Deletes the faced segment while back still refers to it. back must notice this itself, since
    // nobody calls set_facing_segment again; a plain stored pointer would now dangle.
    front.reset();
    EXPECT_EQ(back.get_facing_segment(), nullptr);
}

TEST(segment_kinds, the_divider_kinds_sizes_values_and_edge_offsets)
{
    const struct
    {
        const char* name;
        std::function<zel::doors::div_profile*()> make;
        // Length, height and depth as the constructor leaves them, for a divider lying across.
        vector3<int> size;
        int kind_value;
        int edge_offset; // without a colour
        const char* display_name;
    } cases[] = {
        {"gandor", [] { return new zel::doors::div_profile_gandor(nullptr); }, {1000, 140, 140}, 20, 60,
         "ODN_DIVPROFILE_STD"},
        {"dornik", [] { return new zel::doors::div_profile_dornik(nullptr); }, {1000, 550, 280}, 20, 110,
         "ODN_DIVPROFILE_STD"},
        {"tarvel", [] { return new zel::doors::div_profile_tarvel(nullptr); }, {1000, 95, 120}, 15, 37,
         "ODN_DIVPROFILE_STD"},
        {"mid tarvel", [] { return new zel::doors::mid_div_profile_tarvel(nullptr); }, {1000, 330, 200}, 15, 130,
         "ODN_DIVPROFILE_STD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<zel::doors::div_profile> d(c.make());
        EXPECT_EQ(d->get_size(), c.size);
        EXPECT_EQ(d->get_kind_value(), c.kind_value);
        EXPECT_EQ(d->get_segment_edge_offset({}), c.edge_offset);
        EXPECT_EQ(d->get_display_name(), c.display_name);
        EXPECT_FALSE(d->is_vertical());
    }
    // A colour made directly, without entering it in the colour repository. These two kinds answer
    // with the same offset as for no colour, so nothing about it has to be known.
    const refcount_ptr<zel::object_color> colour(
        new zel::object_color("COL_T_ANY", nullptr, 1, 2, 3, 255, 0, 0, 0, ""));
    EXPECT_EQ(zel::doors::div_profile_dornik(nullptr).get_segment_edge_offset(colour), 110) << "whatever the colour";
    EXPECT_EQ(zel::doors::mid_div_profile_tarvel(nullptr).get_segment_edge_offset(colour), 130);
}

TEST(segment_kinds, a_sticker_is_a_plain_strip_by_another_name)
{
    zel::doors::decor_profile_sticker across(nullptr);
    // The second argument stands the strip upright: length and width change places, 1000 x 200
    // becoming 200 x 1000, while the depth of 20 stays.
    zel::doors::decor_profile_sticker upright(nullptr, true);
    EXPECT_EQ(across.get_size(), vector3<int>(1000, 200, 20));
    EXPECT_EQ(upright.get_size(), vector3<int>(200, 1000, 20));
    EXPECT_TRUE(upright.is_vertical());
    EXPECT_EQ(across.get_display_name(), "ODN_DECOR_PROFILE_STICKER");
    EXPECT_TRUE(across.spans_between_profiles());
}

TEST(segment_kinds, gandor_and_mid_tarvel_dividers_are_dragged_in_no_view)
{
    zel::doors::div_profile_gandor gandor(nullptr);
    zel::doors::mid_div_profile_tarvel mid(nullptr);
    // One view along each axis. The first one looks along the height.
    for (const vector3<double>& view : {vector3<double>(0, -1, 0), vector3<double>(0, 0, -1), vector3<double>(1, 0, 0)}) {
        EXPECT_EQ(gandor.get_drag_handler(view), nullptr);
        EXPECT_EQ(mid.get_drag_handler(view), nullptr);
    }
}

// A double filling 9000 x 20000 whose two segmented faces hold
// one segment more than the dividers given at those heights.
struct two_faces
{
    // Builds front, then back; the flag doubles as the index, 0 for the front and 1 for the back.
    // Each face starts with one segment and gains a divider and a segment per height, so heights
    // {8000, 14000} give two dividers and three segments.
    two_faces(const std::vector<int>& front_heights, const std::vector<int>& back_heights)
    {
        pair->set_size(vector3<int>(9000, 20000, 2000));
        for (bool back : {false, true}) {
            auto* f = new catalogue_doubles::segmented_filling_double;
            f->set_size(vector3<int>(9000, 20000, 80));
            pair->set_filling(back, f);
            faces[back] = f;
            f->add_segment(new catalogue_doubles::segment_double);
            for (int y : back ? back_heights : front_heights) {
                auto* d = new zel::doors::div_profile_tarvel(nullptr);
                d->set_size(vector3<int>(9000, 95, 120));
                // The position is set while the divider is still loose. In a filling, set_position
                // would centre the depth and could move a twin on the other face.
                d->set_position(vector3<int>(0, y, 0));
                f->add_div_profile(d);
                f->add_segment(new catalogue_doubles::segment_double);
                dividers[back].push_back(d);
            }
        }
    }
    // Initialised before the constructor's body runs, which uses pair from its first line.
    std::unique_ptr<catalogue_doubles::double_filling_double> pair =
        std::make_unique<catalogue_doubles::double_filling_double>();
    catalogue_doubles::segmented_filling_double* faces[2] = {};
    std::vector<zel::doors::div_profile*> dividers[2];
};

TEST(segment_kinds, a_divider_in_a_filling_is_centred_in_its_depth)
{
    two_faces door({8000}, {8000});
    const int depth = door.faces[0]->get_depth();
    ASSERT_GT(depth, 0);
    door.dividers[0][0]->set_position(vector3<int>(0, 8000, 500));
    // The divider is 120 deep, so the z of 500 is replaced by half of what remains. A filling 80
    // deep would give (80 - 120) / 2 = -20: the divider stands out equally on both sides.
    EXPECT_EQ(door.dividers[0][0]->get_position().z, (depth - 120) / 2);
    auto* dornik = new zel::doors::div_profile_dornik(nullptr);
    // Added as a plain child and not through add_div_profile. Having the filling as parent is
    // enough for the centring, and the filling's divider list stays as it was.
    door.faces[0]->add_child_object(dornik);
    dornik->set_position(vector3<int>(0, 4000, 777));
    EXPECT_EQ(dornik->get_position().z, (depth - 280) / 2);
    auto* mid = new zel::doors::mid_div_profile_tarvel(nullptr);
    door.faces[1]->add_child_object(mid);
    mid->set_position(vector3<int>(0, 4000, 5));
    EXPECT_EQ(mid->get_position().z, (depth - 200) / 2);

    zel::doors::div_profile_dornik loose(nullptr);
    loose.set_position(vector3<int>(0, 4000, 777));
    EXPECT_EQ(loose.get_position().z, 777) << "outside a filling the position is kept";
}

TEST(segment_kinds, a_tarvel_divider_moves_its_twin_on_the_other_face)
{
    two_faces alike({8000}, {8000});
    // The twin is found by index, here 0 on both faces, and only because both faces have the same
    // number of dividers. The move must go across once: a twin that sent it back would never
    // finish.
    alike.dividers[0][0]->set_position(vector3<int>(0, 9000, 0));
    EXPECT_EQ(alike.dividers[0][0]->get_position().y, 9000);
    EXPECT_EQ(alike.dividers[1][0]->get_position().y, 9000) << "the twin of the same index follows";
    alike.dividers[1][0]->set_position(vector3<int>(0, 7000, 0));
    EXPECT_EQ(alike.dividers[0][0]->get_position().y, 7000) << "and the other way";

    // One divider against two. Index 0 exists on both faces, yet no twin is moved, because with
    // different counts an index does not name the same divider.
    two_faces unlike({8000}, {8000, 14000});
    unlike.dividers[0][0]->set_position(vector3<int>(0, 9000, 0));
    EXPECT_EQ(unlike.dividers[0][0]->get_position().y, 9000);
    EXPECT_EQ(unlike.dividers[1][0]->get_position().y, 8000) << "different counts: only the moved one";
    EXPECT_EQ(unlike.dividers[1][1]->get_position().y, 14000);
}

} // namespace catalogue_doors_segment_kinds_test
