// Interior parts and modules in design files: the line a part follows, its
// second colour, and a module's neighbour links, back panel and raster keys
// come back through the program's own design reader.
#include "../catalogue/interiors/interior_support.h"
#include "documents_support.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"

#include <gtest/gtest.h>

namespace Main_interior_design_test {

using catalogue_doubles::backpanel_double;
using catalogue_doubles::interior_info_double;
using doctest::design_fixture;
using interior_test_support::make_color;
using interior_test_support::part;
using interior_test_support::test_module;
using interior_test_support::two_colour_part;

// Builds a small wardrobe of three modules with a back panel and two racks, saves it, alters the
// live objects, then loads the file and checks that the saved state is back. interior_classes
// supplies what the reader needs for that: a factory for each class id, three colours and the
// interior line. The objects are found again by ids noted before the save, and pointers from
// before the load are not used after it. This array drives the clean-up, so it must name the same
// four ids the constructor registers.
const char* const class_ids[] = {"test_part", "test_two_colour_part", "test_module", "test_backpanel"};

// Files the test classes and the colours for one test and takes them out after.
struct interior_classes
{
    interior_classes()
    {
        auto& factory = zel::get_object_factory();
        factory["test_part"] = [] { return new part; };
        factory["test_two_colour_part"] = [] { return new two_colour_part; };
        factory["test_module"] = [] { return new test_module; };
        factory["test_backpanel"] = [] { return new backpanel_double; };
        // The escapes spell a UTF-8 sharp s byte by byte, so the id does not depend on the
        // encoding the compiler assumes for this source.
        for (const char* id : {"OAK", "WEI\xC3\x9F", "ALU"}) {
            zel::get_color_repos().insert(make_color(id));
        }
        // Has to follow the loop, because find_color looks up ALU among the colours just inserted.
        zel::add_default_color("DEFAULT_PROFILE_COLOR", zel::find_color("ALU"));
        line.standard_widths = {4000, 5000, 6000};
    }
    // The factory and the colour repositories are global and outlive the test, so what the
    // constructor put there must go again.
    ~interior_classes()
    {
        for (const char* id : class_ids) {
            zel::get_object_factory().erase(id);
        }
        zel::clear_color_repositories();
    }
    interior_info_double line;
};

// dynamic_cast gives null for an object of another class as well as for a null pointer, so one
// check at the caller covers presence and type.
template <class T> T* find(zel::object_space& space, const std::string& id)
{
    return dynamic_cast<T*>(space.find_object(id));
}

TEST_F(design_fixture, InteriorsKeepTheirLinesColoursAndModuleLinksThroughADesignFile)
{
    start();
    // Must exist before the load, which creates objects by class id. The line also has to stay at
    // one address, as the checks compare pointers to it.
    interior_classes classes;
    build_design(0);
    zel::object_space& space = *model->get_object_space();
    auto* left = new test_module;
    auto* right = new test_module;
    auto* odd = new test_module;
    space.add_object(left);
    space.add_object(right);
    space.add_object(odd);
    for (test_module* m : {left, right, odd}) {
        m->set_interior_info(&classes.line);
        m->set_size({5000, 20000, 6000});
    }
    // 5400 is none of the line's widths 4000, 5000 and 6000, while the 5000 of the other two
    // modules is.
    odd->set_size({5400, 20000, 6000});
    right->set_position({5190, 0, 0});
    right->set_raster_variant(2);
    right->set_raster_switch_height(12480);
    left->set_right_module(right);
    right->set_left_module(left);
    auto* panel = new backpanel_double;
    ASSERT_TRUE(left->add_child_object(panel));
    left->set_back_panel(panel);
    auto* rack = new two_colour_part;
    ASSERT_TRUE(left->add_child_object(rack));
    rack->set_secondary_color(zel::find_color("WEI\xC3\x9F"));
    auto* shoe_rack = new two_colour_part;
    ASSERT_TRUE(right->add_child_object(shoe_rack));
    const std::string left_id = left->get_id(), right_id = right->get_id(), odd_id = odd->get_id();
    const std::string panel_id = panel->get_id(), rack_id = rack->get_id(), shoe_rack_id = shoe_rack->get_id();

    ASSERT_TRUE(model->save_document(file("wardrobe.zelqv").string()));
    // Changed after the save: the load brings back what the file holds.
    left->set_right_module(nullptr);
    right->set_raster_variant(0);
    rack->set_secondary_color(zel::find_color("OAK"));
    ASSERT_TRUE(model->load_document(file("wardrobe.zelqv").string(), false));
    EXPECT_TRUE(messages().empty());

    zel::object_space& back = *model->get_object_space();
    auto* left_back = find<test_module>(back, left_id);
    auto* right_back = find<test_module>(back, right_id);
    auto* odd_back = find<test_module>(back, odd_id);
    ASSERT_NE(left_back, nullptr);
    ASSERT_NE(right_back, nullptr);
    ASSERT_NE(odd_back, nullptr);
    EXPECT_EQ(left_back->get_interior_info(), &classes.line);
    EXPECT_EQ(left_back->get_right_module(), right_back);
    EXPECT_EQ(right_back->get_left_module(), left_back);
    EXPECT_EQ(left_back->get_left_module(), nullptr);
    EXPECT_EQ(right_back->get_raster_variant(), 2);
    EXPECT_EQ(right_back->get_raster_switch_height(), 12480);
    // No switch height was set on the left module, so 0 shows that the right one's 12480 did not
    // spread to it.
    EXPECT_EQ(left_back->get_raster_switch_height(), 0);
    ASSERT_NE(left_back->get_back_panel(), nullptr);
    EXPECT_EQ(left_back->get_back_panel()->get_id(), panel_id);
    EXPECT_FALSE(right_back->has_back_panel());
    EXPECT_TRUE(left_back->has_standard_width());
    EXPECT_FALSE(odd_back->has_standard_width()) << "the cross marker is back after loading";

    auto* rack_back = find<two_colour_part>(back, rack_id);
    ASSERT_NE(rack_back, nullptr);
    EXPECT_TRUE(rack_back->is_placed());
    // The test gave the line to the modules alone; the rack, a child of the left one, still has to
    // report it.
    EXPECT_EQ(rack_back->get_interior_info(), &classes.line);
    ASSERT_TRUE(rack_back->get_secondary_color());
    EXPECT_EQ(rack_back->get_secondary_color()->get_id(), "WEI\xC3\x9F") << "a colour id outside ASCII";
    auto* shoe_rack_back = find<two_colour_part>(back, shoe_rack_id);
    ASSERT_NE(shoe_rack_back, nullptr);
    EXPECT_FALSE(shoe_rack_back->get_secondary_color()) << "a part without second colour stays without";
}

} // namespace Main_interior_design_test
