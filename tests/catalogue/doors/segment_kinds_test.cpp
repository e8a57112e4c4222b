// The line-specific segment and divider classes: a copy is an object of the
// same class with the same saved form.
#include "catalogue/doors/arlen_parts.h"
#include "catalogue/doors/caravo_parts.h"
#include "catalogue/doors/segment.h"
#include "catalogue/doors/segment_profile.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>

namespace catalogue_doors_segment_kinds_test {

namespace caravo = zel::doors::caravo;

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
        if (line.find("<mb_id>") == std::string::npos && line.find("<mb_number>") == std::string::npos) {
            kept += line + "\n";
        }
    }
    return kept;
}

template <class T> zel::sized_object* make_one()
{
    return new T(nullptr);
}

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
    };
    for (const kind_case& c : cases) {
        SCOPED_TRACE(c.class_id);
        const std::unique_ptr<zel::sized_object> original(c.make());
        original->set_size(vector3<int>(9000, 280, 140));
        original->set_position(vector3<int>(0, 4860, 0));
        ASSERT_EQ(original->class_id(), c.class_id);
        const std::unique_ptr<zel::object> copy(original->clone());
        ASSERT_TRUE(copy);
        EXPECT_EQ(typeid(*copy), typeid(*original));
        EXPECT_EQ(copy->class_id(), c.class_id);
        EXPECT_EQ(saved_form(*copy), saved_form(*original));
    }
}

TEST(segment_kinds, a_grip_divider_keeps_its_variant_through_the_file_and_refuses_another)
{
    caravo::caravo_straight_v_div_profile_grip_main right(nullptr);
    right.set_variant(4);
    const std::string text = test_door_style::xml_text_of(right);
    auto read = [](const std::string& t) {
        xml::tag element;
        element.parse(t, xml::ignore_whitespace_between_elements);
        auto r = std::make_unique<caravo::caravo_straight_v_div_profile_grip_main>(nullptr);
        r->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
        return r;
    };
    EXPECT_EQ(read(text)->get_variant(), 4);
    std::string other = text;
    const auto at = other.find(">4<");
    ASSERT_NE(at, std::string::npos) << text;
    other.replace(at, 3, ">7<");
    EXPECT_EQ(read(other)->get_variant(), 3) << "out of range: the new divider's variant";
}

TEST(segment_kinds, a_copied_caravo_segment_faces_nothing)
{
    caravo::caravo_segment front(nullptr);
    caravo::caravo_segment back(nullptr);
    back.set_facing_segment(&front);
    const std::unique_ptr<zel::object> copy(back.clone());
    EXPECT_EQ(back.get_facing_segment(), &front);
    EXPECT_EQ(static_cast<caravo::caravo_segment*>(copy.get())->get_facing_segment(), nullptr);
}

} // namespace catalogue_doors_segment_kinds_test
