// The two text-value helpers of the catalogue objects' XML elements.
#include "catalogue/base/xml_value_tags.h"

#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

namespace catalogue_xml_value_tags_test {

// Three states are told apart: an element with text, one present but empty, and one never added,
// whose lookup result goes straight to the helper. Only the last takes the fallback.
TEST(xml_value_tags, a_missing_element_gives_the_fallback_and_an_empty_one_the_empty_text)
{
    xml::tag parent("p");
    // The helper returns the element it added, so its text can be checked without a lookup.
    EXPECT_EQ(zel::add_value_subtag(parent, "present", "text")->get_value_as_stdstring(), "text");
    zel::add_value_subtag(parent, "empty", "");
    EXPECT_EQ(zel::get_tag_text_or_default(parent.get_subtag("present"), "fallback"), "text");
    EXPECT_EQ(zel::get_tag_text_or_default(parent.get_subtag("missing"), "fallback"), "fallback");
    EXPECT_EQ(zel::get_tag_text_or_default(parent.get_subtag("missing"), ""), "");
    EXPECT_EQ(zel::get_tag_text_or_default(parent.get_subtag("empty"), "fallback"), "")
        << "a present element is not replaced by the fallback";
    // Only "present" and "empty" count: looking up "missing" must not add an element.
    EXPECT_EQ(parent.get_subtags().size(), 2u);
}

TEST(xml_value_tags, the_same_name_twice_adds_two_elements)
{
    xml::tag parent("p");
    zel::add_value_subtag(parent, "side", "left");
    zel::add_value_subtag(parent, "side", "right");
    // Stops the test here on a wrong count, since the indexing below needs both elements.
    ASSERT_EQ(parent.get_subtags().size(), 2u);
    EXPECT_EQ(parent.get_subtags()[0]->get_value_as_stdstring(), "left");
    EXPECT_EQ(parent.get_subtags()[1]->get_value_as_stdstring(), "right");
}

} // namespace catalogue_xml_value_tags_test
