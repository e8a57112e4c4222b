// Loose interior parts: a new one has no line; choosing a line sets up its
// edge bands once and gives the line's group code; validation holds the
// sizes within the line's limits; the line is saved by its id word (a former
// word reads as its line), and a word no line bears reads as none.
#include "../grouped_colour.h"
#include "catalogue/base/edge_band.h"
#include "catalogue/extras/eo_interior_object.h"
#include "catalogue/lines/kalder/kalder_info.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/version.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace catalogue_extras_eo_interior_object_test {

using test_colours::grouped_colour;
using zel::edge_band;

// Replaces the first value `from` in the tree by `to`.
bool rename_value(xml::tag& element, const std::string& from, const std::string& to)
{
    if (element.get_value() == from) {
        element.set_value(to);
        return true;
    }
    for (xml::tag* child : element.get_subtags()) {
        if (rename_value(*child, from, to)) {
            return true;
        }
    }
    return false;
}

// The registry's policies for the lifetime of a test, built before its shelf.
struct held_policies
{
    held_policies() { build_interior_policies(); }
    ~held_policies() { free_interior_policies(); }
    held_policies(const held_policies&) = delete;
    held_policies& operator=(const held_policies&) = delete;
};

class loose_shelf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shelf.set_base_id("EOO_TYPE_STD_SHELF");
        shelf.set_id("EO_1");
    }
    void TearDown() override { zel::clear_color_repositories(); }

    held_policies policies;
    zel::eo_interior_object shelf{nullptr};
};

TEST_F(loose_shelf, a_new_shelf_has_no_line_and_no_code)
{
    EXPECT_EQ(shelf.get_interior_info_property()->get_interior_info(), nullptr);
    EXPECT_FALSE(shelf.validate_properties());
    EXPECT_FALSE(shelf.get_interior_info_property()->is_valid());
    EXPECT_EQ(shelf.get_qtx_article_code(), "");
    EXPECT_EQ(shelf.get_display_name(), shelf.zel::eo_quorvane_object::get_display_name());
    EXPECT_FALSE(shelf.get_edge_band_property(edge_band::side_back)->is_active());
}

TEST_F(loose_shelf, the_kalder_lines_are_offered_in_the_lines_order)
{
    const std::vector<const interior_info*>& choices = shelf.get_interior_info_property()->get_choices();
    const auto k22 = std::find(choices.begin(), choices.end(), find_interior_info("kalder_22"));
    const auto k38 = std::find(choices.begin(), choices.end(), find_interior_info("kalder_38"));
    ASSERT_NE(k22, choices.end());
    ASSERT_NE(k38, choices.end());
    EXPECT_EQ(k38 - k22, 1);
    EXPECT_EQ(std::find(choices.begin(), choices.end(), find_interior_info("kalder_19")), choices.end());
    EXPECT_EQ(std::find(choices.begin(), choices.end(), nullptr), choices.end());
}

// The line's smallest width and its thickness (a 500 wide shelf in Kalder
// 22 mm, whose smallest width is 2000, becomes 2000 wide and 22 mm thick); a
// depth beyond the line's largest is lowered to it.
TEST_F(loose_shelf, a_chosen_line_holds_the_sizes_within_its_limits)
{
    grouped_colour("C_WHITE", {"KALDER_22_ALL"});
    zel::add_default_color("DEFAULTKALDER_22", zel::find_color("C_WHITE"));
    shelf.get_width_property()->set_value(500);
    shelf.get_height_property()->set_value(190);
    shelf.get_depth_property()->set_value(9000);
    shelf.get_interior_info_property()->set_interior_info(find_interior_info("kalder_22"));
    EXPECT_TRUE(shelf.validate_properties());
    EXPECT_EQ(shelf.get_width_property()->get_value(), 2000);
    EXPECT_EQ(shelf.get_height_property()->get_value(), 220);
    EXPECT_EQ(shelf.get_depth_property()->get_value(), 6000);
    EXPECT_EQ(shelf.get_color_property()->get_color(), zel::find_color("C_WHITE"));
    EXPECT_EQ(shelf.get_qtx_article_code(), "I003");
    EXPECT_EQ(shelf.get_display_name(), "Kalder " + shelf.zel::eo_quorvane_object::get_display_name());

    shelf.get_width_property()->set_value(2500);
    EXPECT_TRUE(shelf.validate_properties());
    EXPECT_EQ(shelf.get_width_property()->get_value(), 2500) << "a width within the limits stays";
}

// A newly chosen line sets the edge bands up (the back band of a standard
// shelf active); choosing the same line again keeps the band the user chose.
TEST_F(loose_shelf, only_a_new_line_sets_the_edge_bands_up)
{
    zel::eoo_interior_info_property* line = shelf.get_interior_info_property();
    zel::eoo_edge_band_property* back = shelf.get_edge_band_property(edge_band::side_back);
    line->set_interior_info(find_interior_info("kalder_22"));
    EXPECT_TRUE(back->is_active());
    EXPECT_FALSE(shelf.get_edge_band_property(edge_band::side_front)->is_active());
    ASSERT_TRUE(back->set_type(edge_band::type_pvc));
    line->set_interior_info(find_interior_info("kalder_22"));
    EXPECT_EQ(back->get_edge_band().get_type(), edge_band::type_pvc);
    back->set_active(false);
    line->set_interior_info(find_interior_info("kalder_38"));
    EXPECT_TRUE(back->is_active()) << "another line sets them up again";
}

TEST_F(loose_shelf, the_line_is_saved_by_its_id_word)
{
    shelf.get_interior_info_property()->set_interior_info(find_interior_info("kalder_38"));
    xml::tag element("eo_object");
    shelf.write_to_xml(element);
    zel::eo_interior_object read(nullptr);
    read.read_from_xml(element, zel::version("1.0.0.0"), zel::version("1.0.0.0"));
    EXPECT_EQ(read.get_interior_info_property()->get_interior_info(), find_interior_info("kalder_38"));

    zel::eo_interior_object none(nullptr);
    xml::tag empty("eo_object");
    none.write_to_xml(empty);
    zeltest::log_capture log;
    read.read_from_xml(empty, zel::version("1.0.0.0"), zel::version("1.0.0.0"));
    EXPECT_EQ(read.get_interior_info_property()->get_interior_info(), nullptr);
    EXPECT_EQ(log.count("product line"), 0u) << "saved without a line: read silently; " << log.text();
}

// Every line offered to loose parts comes back from a file; a part saved in
// Pravik 19 mm under the line's former word reads as Pravik, silently.
TEST_F(loose_shelf, every_offered_line_comes_back_and_the_former_pravik_word_reads_as_pravik)
{
    const std::vector<const interior_info*> offered = list_eo_line_policies();
    ASSERT_FALSE(offered.empty());
    for (const interior_info* line : offered) {
        SCOPED_TRACE(line->get_id());
        zel::eo_interior_object written(nullptr);
        written.get_interior_info_property()->set_interior_info(line);
        xml::tag element("eo_object");
        written.write_to_xml(element);
        zel::eo_interior_object read(nullptr);
        read.read_from_xml(element, zel::version("1.0.0.0"), zel::version("1.0.0.0"));
        EXPECT_EQ(read.get_interior_info_property()->get_interior_info(), line);
    }

    const interior_info* pravik = find_interior_info("qrvpravik19");
    ASSERT_TRUE(pravik);
    zel::eo_interior_object written(nullptr);
    written.get_interior_info_property()->set_interior_info(pravik);
    xml::tag element("eo_object");
    written.write_to_xml(element);
    ASSERT_TRUE(rename_value(element, "qrvpravik19", "qrvnewvardun19"));
    zeltest::log_capture log;
    zel::eo_interior_object read(nullptr);
    read.read_from_xml(element, zel::version("1.0.0.0"), zel::version("1.0.0.0"));
    EXPECT_EQ(read.get_interior_info_property()->get_interior_info(), pravik);
    EXPECT_EQ(log.count("qrvnewvardun19"), 0u) << log.text();
    EXPECT_EQ(read.get_interior_info_property()->get_interior_info()->get_display_name(), "Pravik 19 mm");
}

// A word no line bears, the empty one too (D-301), reads as no line, told
// once with the word.
TEST_F(loose_shelf, an_unknown_line_reads_as_none_and_is_told)
{
    for (const std::string word : {"kalder_99", "Kalder_22", ""}) {
        SCOPED_TRACE(word);
        zel::eo_interior_object written(nullptr);
        written.get_interior_info_property()->set_interior_info(find_interior_info("kalder_22"));
        xml::tag element("eo_object");
        written.write_to_xml(element);
        ASSERT_TRUE(rename_value(element, "kalder_22", word));
        zeltest::log_capture log;
        zel::eo_interior_object read(nullptr);
        read.get_interior_info_property()->set_interior_info(find_interior_info("kalder_38"));
        read.read_from_xml(element, zel::version("1.0.0.0"), zel::version("1.0.0.0"));
        EXPECT_EQ(read.get_interior_info_property()->get_interior_info(), nullptr);
        EXPECT_FALSE(read.validate_properties());
        EXPECT_EQ(log.count("line \"" + word + "\""), 1u) << log.text();
    }
}

// The choice in the line editor: an index in the list chooses that line, one
// outside it (beyond the end, or -1: nothing chosen) no line.
class combo_editor : public zel::eoo_combo_property_editor
{
public:
    QWidget* get_editor_panel() override { return nullptr; }
    void set_panel_size(int, int) override {}
    void set_visible(bool) override {}
    void set_items(const std::vector<std::string>& new_items) override { items = new_items; }
    void set_index(int new_index) override { index = new_index; }
    int get_index() const override { return index; }
    std::vector<std::string> items;
    int index = -1;
};

TEST_F(loose_shelf, the_editors_choice_outside_the_list_is_no_line)
{
    zel::eoo_interior_info_property* line = shelf.get_interior_info_property();
    const std::vector<const interior_info*>& choices = line->get_choices();
    ASSERT_EQ(choices.size(), 10u);
    combo_editor editor;
    line->update_editor(&editor);
    EXPECT_EQ(editor.items.size(), 10u);
    EXPECT_EQ(editor.index, -1) << "no line chosen yet";

    editor.index = 7;
    EXPECT_TRUE(line->update_from_editor(&editor));
    EXPECT_EQ(line->get_interior_info(), choices[7]);
    line->update_editor(&editor);
    EXPECT_EQ(editor.index, 7);
    EXPECT_FALSE(line->update_from_editor(&editor)) << "the same line again";

    for (int outside : {10, -1, 1000}) {
        SCOPED_TRACE(outside);
        line->set_interior_info(choices[7]);
        editor.index = outside;
        EXPECT_TRUE(line->update_from_editor(&editor));
        EXPECT_EQ(line->get_interior_info(), nullptr);
        EXPECT_FALSE(line->update_from_editor(&editor)) << "no line again";
    }
}

} // namespace catalogue_extras_eo_interior_object_test
