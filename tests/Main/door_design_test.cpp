// Sliding doors in a design file: two doors of the test door style in a
// small room, one with a segmented and one with a double filling, saved and
// read back through the program's own design reader with their parts,
// tracks and damper keys.
#include "../catalogue/doors/test_door_style.h"
#include "documents_support.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Main_door_design_test {

using doctest::design_fixture;
using zel::doors::door;

// Files the test style and the door colour for one test and takes them out after.
struct door_classes
{
    door_classes()
    {
        test_door_style::register_test_door_style();
        white = refcount_ptr<zel::object_color>(
            new zel::object_color("WHITE", nullptr, 250, 250, 250, 255, 0.2, 8.0f, 19, "WHITE"));
        zel::get_color_repos().insert(white);
        zel::add_default_color("DEFAULT_DOORS", white);
    }
    ~door_classes()
    {
        test_door_style::unregister_test_door_style();
        zel::clear_color_repositories();
    }
    refcount_ptr<zel::object_color> white;
};

TEST_F(design_fixture, SlidingDoorsComeBackWithTheirPartsThroughADesignFile)
{
    start();
    door_classes classes;
    build_design(0);
    zel::object_space& space = *model->get_object_space();
    test_door_style::factory style;
    door* first = style.build_door();
    style.double_filling = true;
    style.with_top_profile = true;
    door* second = style.build_door();
    space.add_object(first);
    space.add_object(second);
    first->set_size({10150, 24000, 350});
    second->set_size({10150, 24000, 350});
    first->set_position({0, 0, 40});
    second->set_position({9850, 0, 490});
    second->set_track_index(1);
    second->set_damper(true, true);
    second->set_subgroup(0);
    const std::string first_text = test_door_style::xml_text_of(*first);
    const std::string second_text = test_door_style::xml_text_of(*second);
    const std::string first_id = first->get_id(), second_id = second->get_id();
    const std::string pair_id = second->get_filling()->get_id();
    const std::string front_id =
        static_cast<zel::doors::double_filling*>(second->get_filling())->get_filling(false)->get_id();

    ASSERT_TRUE(model->save_document(file("doors.zelqv").string()));
    // Changed after the save: the load brings back what the file holds.
    second->set_track_index(0);
    first->set_filling(nullptr);
    ASSERT_TRUE(model->load_document(file("doors.zelqv").string(), false));
    EXPECT_TRUE(messages().empty());

    zel::object_space& back = *model->get_object_space();
    auto* first_back = dynamic_cast<door*>(back.find_object(first_id));
    auto* second_back = dynamic_cast<door*>(back.find_object(second_id));
    ASSERT_NE(first_back, nullptr);
    ASSERT_NE(second_back, nullptr);
    // The test collection's version is older than the door model's
    // filling calculations: the doors read carry the two marks of that.
    for (door* d : {first_back, second_back}) {
        for (const char* mark : {zel::doors::FLAG_FILLING_WIDTH_CALC_CHANGED_IN_NEW_VERSION,
                                 zel::doors::FLAG_FILLING_HEIGHT_CALC_CHANGED_IN_NEW_VERSION}) {
            EXPECT_TRUE(d->get_flag(mark)) << mark;
            d->remove_flag(mark);
        }
    }
    EXPECT_EQ(test_door_style::xml_text_of(*first_back), first_text);
    EXPECT_EQ(test_door_style::xml_text_of(*second_back), second_text);
    EXPECT_EQ(second_back->get_track_index(), 1u);
    EXPECT_TRUE(second_back->has_damper(true));
    ASSERT_NE(first_back->get_filling(), nullptr);
    EXPECT_EQ(first_back->get_segments().size(), 1u);
    auto* pair = dynamic_cast<zel::doors::double_filling*>(second_back->get_filling());
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->get_id(), pair_id);
    ASSERT_NE(pair->get_filling(false), nullptr);
    EXPECT_EQ(pair->get_filling(false)->get_id(), front_id);
    ASSERT_NE(pair->get_filling(true), nullptr);
    ASSERT_NE(second_back->get_top_profile(), nullptr);
    for (door* d : {first_back, second_back}) {
        for (bool right : {false, true}) {
            ASSERT_NE(d->get_side_profile(right), nullptr);
            EXPECT_EQ(d->get_side_profile(right)->get_parent(), d);
        }
    }
}

} // namespace Main_door_design_test
