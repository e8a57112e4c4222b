// Interior parts and modules in design files, written and read back through
// the model's design reader: the line ("interior_info"), the second colour
// ("secondary_color_id"), the module links and raster keys, and what a
// damaged or older file gives.
#include "interior_support.h"

#include "modelbase/objects/factories.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"

#include <sstream>

namespace catalogue_interiors_interior_xml_test {

using catalogue_doubles::backpanel_double;
using interior_test_support::interior_info_double;
using interior_test_support::part;
using interior_test_support::test_module;
using interior_test_support::two_colour_part;

class InteriorXml : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        auto& factory = zel::get_object_factory();
        factory["test_part"] = [] { return new part; };
        factory["test_two_colour_part"] = [] { return new two_colour_part; };
        factory["test_module"] = [] { return new test_module; };
        factory["test_backpanel"] = [] { return new backpanel_double; };
        line.standard_widths = {4000, 5000, 6000};
    }
    void TearDown() override
    {
        for (const char* key : {"test_part", "test_two_colour_part", "test_module", "test_backpanel"}) {
            zel::get_object_factory().erase(key);
        }
        interior_test::TearDown();
    }

    template <class T> static T* find(const zel::object_space& s, const std::string& id)
    {
        return dynamic_cast<T*>(s.find_object(id));
    }
};

void replace_all(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

TEST_F(InteriorXml, ARunOfModulesComesBackWithItsLinksLinesAndColours)
{
    auto* left = add(new test_module);
    auto* right = add(new test_module);
    for (test_module* m : {left, right}) {
        m->set_interior_info(&line);
        m->set_size(vector3<int>(5000, 20000, 6000));
    }
    right->set_position(vector3<int>(5190, 0, 0));
    right->set_raster_variant(-1);
    right->set_raster_switch_height(12480);
    left->set_right_module(right);
    right->set_left_module(left);
    auto* panel = new backpanel_double;
    ASSERT_TRUE(left->add_child_object(panel));
    left->set_back_panel(panel);
    auto* rack = new two_colour_part;
    ASSERT_TRUE(left->add_child_object(rack));
    rack->set_secondary_color(white);

    const std::string text = text_of(*space);
    EXPECT_NE(text.find("<interior_info>test_line</interior_info>"), std::string::npos);
    EXPECT_NE(text.find("<secondary_color_id>WHITE</secondary_color_id>"), std::string::npos);

    std::unique_ptr<zel::object_space> back = read_text(text);
    auto* left_back = find<test_module>(*back, left->get_id());
    auto* right_back = find<test_module>(*back, right->get_id());
    ASSERT_NE(left_back, nullptr);
    ASSERT_NE(right_back, nullptr);
    EXPECT_EQ(left_back->get_interior_info(), &line);
    EXPECT_EQ(left_back->get_right_module(), right_back);
    EXPECT_EQ(right_back->get_left_module(), left_back);
    EXPECT_EQ(left_back->get_left_module(), nullptr);
    EXPECT_EQ(right_back->get_raster_variant(), -1);
    EXPECT_EQ(right_back->get_raster_switch_height(), 12480);
    ASSERT_NE(left_back->get_back_panel(), nullptr);
    EXPECT_EQ(left_back->get_back_panel()->get_id(), panel->get_id());
    EXPECT_EQ(right_back->get_back_panel(), nullptr);

    auto* rack_back = find<two_colour_part>(*back, rack->get_id());
    ASSERT_NE(rack_back, nullptr);
    EXPECT_TRUE(rack_back->is_placed());
    EXPECT_EQ(rack_back->get_interior_info(), &line);
    EXPECT_EQ(rack_back->get_secondary_color(), white);
    EXPECT_EQ(rack_back->changes, std::vector<std::string>{"->WHITE"}) << "the part rebuilt its second colour";

    EXPECT_EQ(text_of(*back), text) << "a file read and written again is the same file";
}

TEST_F(InteriorXml, ALinkThatNamesNoModuleResolvesToNone)
{
    auto* m = add(new test_module);
    auto* neighbour = add(new test_module);
    part* shelf = add(new part);
    m->set_left_module(neighbour);
    m->set_right_module(neighbour);
    std::string text = text_of(*space);
    replace_all(text, "<right_module>" + neighbour->get_id() + "</right_module>",
                "<right_module>" + shelf->get_id() + "</right_module>");
    std::unique_ptr<zel::object_space> back = read_text(text);
    auto* m_back = find<test_module>(*back, m->get_id());
    ASSERT_NE(m_back, nullptr);
    EXPECT_EQ(m_back->get_left_module(), find<test_module>(*back, neighbour->get_id()));
    EXPECT_EQ(m_back->get_right_module(), nullptr) << "a part, not a module";
}

TEST_F(InteriorXml, APartWithAnotherLineThanItsParentKeepsIt)
{
    interior_info_double other("other_line");
    auto* m = add(new test_module);
    m->set_interior_info(&line);
    auto* drawer = new part;
    ASSERT_TRUE(m->add_child_object(drawer));
    drawer->set_interior_info(&other);

    std::unique_ptr<zel::object_space> back = read_text(text_of(*space));
    auto* drawer_back = find<part>(*back, drawer->get_id());
    ASSERT_NE(drawer_back, nullptr);
    EXPECT_EQ(drawer_back->get_interior_info(), &other);
}

TEST_F(InteriorXml, APartWithoutLineUnderAModuleWithOneIsSavedWithTheModulesLine)
{
    auto* m = add(new test_module);
    auto* shelf = new part;
    ASSERT_TRUE(m->add_child_object(shelf));
    m->set_interior_info(&line); // the shelf was attached before: it has no line
    ASSERT_EQ(shelf->get_interior_info(), nullptr);

    const std::string text = text_of(*space);
    EXPECT_EQ(shelf->get_interior_info(), &line) << "the part takes the line it is saved with";
    std::unique_ptr<zel::object_space> back = read_text(text);
    auto* shelf_back = find<part>(*back, shelf->get_id());
    ASSERT_NE(shelf_back, nullptr);
    EXPECT_EQ(shelf_back->get_interior_info(), &line);
}

TEST_F(InteriorXml, UnknownAndMissingValuesGiveDefaults)
{
    auto* m = add(new test_module);
    m->set_interior_info(&line);
    m->set_raster_variant(1);
    auto* rack = new two_colour_part;
    ASSERT_TRUE(m->add_child_object(rack));
    rack->set_secondary_color(white);
    auto* other_rack = new two_colour_part;
    ASSERT_TRUE(m->add_child_object(other_rack));
    other_rack->set_secondary_color(oak);

    std::string text = text_of(*space);
    replace_all(text, "<interior_info>test_line</interior_info>", "<interior_info>retired_line</interior_info>");
    replace_all(text, "<secondary_color_id>WHITE</secondary_color_id>", "");
    replace_all(text, "<secondary_color_id>OAK</secondary_color_id>", "<secondary_color_id>NO_SUCH</secondary_color_id>");
    replace_all(text, "<raster_variant>1</raster_variant>", "<raster_variant>5000</raster_variant>");
    zeltest::log_capture log;
    std::unique_ptr<zel::object_space> back = read_text(text);

    auto* m_back = find<test_module>(*back, m->get_id());
    auto* rack_back = find<two_colour_part>(*back, rack->get_id());
    auto* other_back = find<two_colour_part>(*back, other_rack->get_id());
    ASSERT_NE(m_back, nullptr);
    ASSERT_NE(rack_back, nullptr);
    ASSERT_NE(other_back, nullptr);
    EXPECT_EQ(m_back->get_interior_info(), nullptr) << "a line this catalogue does not have";
    EXPECT_TRUE(log.contains(1, "retired_line")) << log.text();
    EXPECT_EQ(rack_back->get_interior_info(), nullptr);
    EXPECT_EQ(rack_back->get_qtx_article_code(), "") << "a part without line has no article code";
    EXPECT_EQ(rack_back->get_secondary_color(), alu) << "the default second colour";
    EXPECT_FALSE(other_back->get_secondary_color()) << "an unknown colour id";
    EXPECT_EQ(m_back->get_raster_variant(), 0);
    EXPECT_TRUE(log.contains(1, "raster_variant")) << log.text();
}

TEST_F(InteriorXml, AnEmptyOrUnknownLineIsToldOnceAndThePartHasNone)
{
    auto* m = add(new test_module);
    m->set_interior_info(&line);
    const std::string saved = text_of(*space);
    for (const char* word : {"", "Test_line", "no_such_line"}) {
        std::string text = saved;
        replace_all(text, "<interior_info>test_line</interior_info>",
                    std::string("<interior_info>") + word + "</interior_info>");
        zeltest::log_capture log;
        std::unique_ptr<zel::object_space> back = read_text(text);
        auto* m_back = find<test_module>(*back, m->get_id());
        ASSERT_NE(m_back, nullptr) << word;
        EXPECT_EQ(m_back->get_interior_info(), nullptr) << word;
        EXPECT_EQ(log.count("no product line \"" + std::string(word) + "\""), 1) << log.text();
    }
    // A part saved without a line reads back without one, silently.
    std::string text = saved;
    replace_all(text, "<interior_info>test_line</interior_info>", "");
    zeltest::log_capture log;
    std::unique_ptr<zel::object_space> back = read_text(text);
    EXPECT_EQ(find<test_module>(*back, m->get_id())->get_interior_info(), nullptr);
    EXPECT_EQ(log.count("product line"), 0) << log.text();
}

TEST_F(InteriorXml, AModuleReadBackShowsWhetherItsWidthIsStandard)
{
    auto* standard = add(new test_module);
    auto* odd = add(new test_module);
    for (test_module* m : {standard, odd}) {
        m->set_interior_info(&line);
    }
    standard->set_size(vector3<int>(5000, 20000, 6000));
    odd->set_size(vector3<int>(5400, 20000, 6000));
    std::unique_ptr<zel::object_space> back = read_text(text_of(*space));
    EXPECT_TRUE(find<test_module>(*back, standard->get_id())->has_standard_width());
    EXPECT_FALSE(find<test_module>(*back, odd->get_id())->has_standard_width());
}

} // namespace catalogue_interiors_interior_xml_test
