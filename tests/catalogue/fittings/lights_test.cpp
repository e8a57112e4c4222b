// The lights under a shelf: spots by width, merging a further light into the
// one a shelf carries, where a light cannot go, what the design file keeps,
// order texts, warnings and the design's one light temperature.
#include "fittings_fixture.h"

#include "catalogue/interiors/walled_module.h"
#include "modelbase/colors/color_repository.h"
#include "support/log_capture.h"

#include <algorithm>
#include <memory>

namespace catalogue_fittings_lights_test {

using fittings_test_support::fittings_test;
using zel::object;

class Lights : public fittings_test
{
public:
    void SetUp() override
    {
        fittings_test::SetUp();
        line.shelf_lights = true;
        for (const char* key : {"ODN_SHELF_LIGHT", "ODN_INTERIOR_LIGHT", "ODN_COLD_LIGHT", "ODN_WARM_LIGHT",
                                "GT_FRONT", "GT_CENTER", "WARNING_ORDER_SHELF_LIGHT_COMPONENTS"}) {
            const std::string text = "[" + std::string(key) + "]";
            texts.add_dict_entry(new zel::dict_entry(key, text, text, text, text, text, text));
        }
    }
    // A shelf light dropped on the shelf as the placing tool drops it.
    zel::shelf_light* drop(zel::shelf* s, int depth_position = 0)
    {
        auto* light = new zel::shelf_light(&texts);
        light->set_depth_position(depth_position);
        return place_in(s, light, {0, 0, 0});
    }
    static std::size_t discs_drawn(zel::interior_object& part)
    {
        part.set_need_prim_update();
        const auto& drawn = part.get_published_primitives();
        return static_cast<std::size_t>(std::count_if(drawn.begin(), drawn.end(), [](const auto& e) {
            return e.primitive->get_name().rfind("shelf_light_disc_", 0) == 0;
        }));
    }
};

TEST_F(Lights, AnInteriorLightHasTwoSpotsOnAShelfWiderThan700Mm)
{
    for (const auto& [width, count, first_x] :
         {std::tuple{7000, 1, 3500}, std::tuple{7001, 2, 1750}}) {
        zel::shelf* s = shelf_at(8000, 0, width);
        auto* light = place_in(s, new zel::interior_light(&texts), {100, 100, 100});
        ASSERT_NE(light, nullptr);
        light->recalc_primitives();
        EXPECT_EQ(light->get_position(), vector3<int>(0, 0, 0));
        EXPECT_EQ(light->get_size(), s->get_size());
        EXPECT_EQ(light->get_light_count(), count) << width;
        EXPECT_EQ(discs_drawn(*light), static_cast<std::size_t>(count)) << width;
        EXPECT_EQ(light->get_disc(0).get_position().x, first_x) << width;
        if (count == 2) {
            EXPECT_EQ(light->get_disc(1).get_position().x, 5250);
        }
        EXPECT_EQ(s->get_shelf_type(), 1) << "a construction shelf now";
        EXPECT_EQ(light->get_display_name(), "Test line [ODN_INTERIOR_LIGHT]");
    }
    zel::interior_light light(&texts);
    vector3<int> position;
    EXPECT_FALSE(light.adapt_placing_position(&light, position, shelf_at(2000, 2))) << "a bottom shelf";
    EXPECT_FALSE(light.adapt_placing_position(&light, position, module));
}

TEST_F(Lights, SpotsByWidth)
{
    for (const auto& [width, spots] :
         {std::pair{4500, 1}, std::pair{4501, 2}, std::pair{7000, 2}, std::pair{7001, 3}}) {
        EXPECT_EQ(zel::shelf_light::max_lights_for_width(width), spots) << width;
    }
}

TEST_F(Lights, AFurtherLightAddsASpotToTheOneThereAndWrapsPastTheMost)
{
    zel::shelf* s = shelf_at(8000, 0, 5000);
    zel::shelf_light* first = drop(s);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_light_count(), 1);
    EXPECT_EQ(s->get_shelf_type(), 1);
    zel::shelf_light* second = drop(s, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->get_light_count(), 2);
    EXPECT_TRUE(second->is_marked_for_delete()) << "the new light goes";
    space->delete_marked_objects();
    zel::shelf_light* third = drop(s);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(first->get_light_count(), 1) << "two is the most on a 500 mm shelf: back to one";
    EXPECT_TRUE(third->is_marked_for_delete());
    space->delete_marked_objects();
    // A narrower shelf takes spots away.
    first->set_num_lights(2);
    first->set_size({4500, 0, 4740});
    EXPECT_EQ(first->get_light_count(), 1);
}

TEST_F(Lights, OnACornerShelfTwoSpotsAtMost)
{
    auto* corner = new zel::corner_shelf_continous(&texts);
    corner->set_interior_info(&line);
    ASSERT_TRUE(module->add_child_object(corner));
    corner->set_size({10000, 190, 10000});
    corner->set_left_depth(5000);
    corner->set_right_depth(4000);
    zel::shelf_light* first = place_in(corner, new zel::shelf_light(&texts), {0, 0, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_light_count(), 2) << "a new light on a corner shelf";
    first->recalc_primitives();
    // One spot on each leg, 100 mm behind the front.
    EXPECT_EQ(first->get_disc(0).get_position(), vector3<double>(5000 - 1000, -30, (10000 - 4000) / 2 + 4000));
    EXPECT_EQ(first->get_disc(1).get_position(), vector3<double>((10000 - 5000) / 2 + 5000, -30, 4000 - 1000));
    EXPECT_EQ(discs_drawn(*first), 2u);
    for (int drop_count = 0; drop_count < 2; ++drop_count) {
        zel::shelf_light* more = place_in(corner, new zel::shelf_light(&texts), {0, 0, 0});
        ASSERT_NE(more, nullptr);
        EXPECT_TRUE(more->is_marked_for_delete());
        space->delete_marked_objects();
        EXPECT_EQ(first->get_light_count(), 2) << "never above two";
    }
}

TEST_F(Lights, WhereAShelfLightCannotGo)
{
    zel::shelf* plain = shelf_at(8000);
    zel::shelf_light light(&texts);
    vector3<int> position;
    vector3<int> size;
    EXPECT_TRUE(light.adapt_placing_position(&light, position, plain));
    EXPECT_TRUE(light.adapt_placing_size(&light, size, plain));
    EXPECT_EQ(size, plain->get_size());
    EXPECT_FALSE(light.adapt_placing_size(&light, size, shelf_at(9000, 0, 4499))) << "narrower than 450 mm";
    EXPECT_FALSE(light.adapt_placing_position(&light, position, shelf_at(2000, 2))) << "a bottom shelf";
    EXPECT_FALSE(light.adapt_placing_position(&light, position, shelf_at(19000, 3))) << "a sliding top";
    zel::shelf* before_glass = shelf_at(11000);
    before_glass->set_flag(zel::FLAG_SHELF_IN_FRONT_OF_GLASS_INSET);
    EXPECT_FALSE(light.adapt_placing_position(&light, position, before_glass));
    EXPECT_FALSE(light.adapt_placing_position(&light, position, module));
    // With a rod under the shelf only a front light.
    ASSERT_TRUE(plain->add_child_object(new zel::rod(&texts)));
    EXPECT_TRUE(light.adapt_placing_position(&light, position, plain)) << "at the front";
    light.set_depth_position(1);
    EXPECT_FALSE(light.adapt_placing_position(&light, position, plain)) << "in the centre";
}

TEST_F(Lights, OrderTextsAndTheExtraText)
{
    zel::shelf* s = shelf_at(8000, 0, 6000);
    zel::shelf_light* light = drop(s);
    ASSERT_NE(light, nullptr);
    light->set_num_lights(2);
    EXPECT_EQ(light->get_display_name(), "[ODN_SHELF_LIGHT] (2, [ODN_WARM_LIGHT]) - [GT_FRONT]");
    light->set_depth_position(1);
    light->set_light_temp(1);
    EXPECT_EQ(light->get_display_name(), "[ODN_SHELF_LIGHT] (2, [ODN_COLD_LIGHT]) - [GT_CENTER]");
    light->set_light_temp(5);
    EXPECT_EQ(light->get_display_name(), "[ODN_SHELF_LIGHT] (2, ) - [GT_CENTER]") << "no text for another value";
    line.lighting_accessories = true;
    EXPECT_EQ(light->get_extra_text(), "[WARNING_ORDER_SHELF_LIGHT_COMPONENTS]");
    line.lighting_accessories = false;
    EXPECT_EQ(light->get_extra_text(), "");
}

TEST_F(Lights, WarningsOfALightWithoutBackPanelOrTooNearTheWall)
{
    zel::shelf_light* light = drop(shelf_at(8000));
    ASSERT_NE(light, nullptr);
    line.backpanel_profile_size = 200;
    module->set_position({0, 0, 100});
    light->calc_env_dependencies();
    EXPECT_EQ(light->get_error_state(), 1);
    EXPECT_EQ(light->get_error_msg_id(), "WARNING_SHELF_LIGHT_NO_BACKPANEL") << "replaces the space warning";
    module->set_back_panel(
        child(module, new catalogue_doubles::backpanel_double(&texts), {0, 0, 0}, {10000, 20000, 60}));
    light->calc_env_dependencies();
    EXPECT_EQ(light->get_error_state(), 2);
    EXPECT_EQ(light->get_error_msg_id(), "WARNING_SHELF_LIGHT_RECOMMENDED_SPACE");
    module->set_position({0, 0, 200});
    light->calc_env_dependencies();
    EXPECT_EQ(light->get_error_state(), 0);
    EXPECT_EQ(space->find_object(light->get_id()), light) << "never refused";
}

TEST_F(Lights, ADesignKeepsTheLightAndTellsEachBadValueOnce)
{
    zel::shelf* s = shelf_at(8000, 0, 8000);
    zel::shelf_light* light = drop(s);
    ASSERT_NE(light, nullptr);
    light->set_num_lights(3);
    light->set_light_temp(1);
    const std::string saved = text_of(*space);
    std::unique_ptr<zel::object_space> back = read_text(saved);
    auto* read = dynamic_cast<zel::shelf_light*>(back->find_object(light->get_id()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->get_light_count(), 3);
    EXPECT_EQ(read->get_light_temp(), 1);
    EXPECT_EQ(read->get_depth_position(), 0);

    const struct
    {
        const char* from;
        const char* to;
        int spots;
        int depth;
        int temperature;
        int told;
    } cases[] = {
        {"<num_lights>3</num_lights>", "<num_lights>0</num_lights>", 1, 0, 1, 1},
        {"<num_lights>3</num_lights>", "<num_lights>7</num_lights>", 1, 0, 1, 1},
        {"<light_temp>1</light_temp>", "<light_temp>5</light_temp>", 3, 0, 2, 1},
        {"<depth_position>0</depth_position>", "", 3, 1, 1, 0},
        {"<light_temp>1</light_temp>", "", 3, 0, 2, 0},
    };
    for (const auto& c : cases) {
        std::string text = saved;
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        const zeltest::log_capture log;
        back = read_text(text);
        read = dynamic_cast<zel::shelf_light*>(back->find_object(light->get_id()));
        ASSERT_NE(read, nullptr) << c.to;
        EXPECT_EQ(read->get_light_count(), c.spots) << c.to;
        EXPECT_EQ(read->get_depth_position(), c.depth) << c.to << ": a light saved without it sits in the centre";
        EXPECT_EQ(read->get_light_temp(), c.temperature) << c.to;
        EXPECT_EQ(log.count(light->get_id()), c.told) << c.to << "\n" << log.text();
        read->recalc_primitives();
        EXPECT_EQ(discs_drawn(*read), static_cast<std::size_t>(c.spots)) << c.to;
        EXPECT_NE(back->find_object(s->get_id()), nullptr) << "the rest of the design is read";
    }
}

TEST_F(Lights, ALightSavedWithoutItsShelfIsDroppedAndTold)
{
    zel::shelf* s = shelf_at(8000);
    zel::shelf_light* light = drop(s);
    ASSERT_NE(light, nullptr);
    std::string text = text_of(*space);
    // The light's element moved out of the shelf, into the module.
    const std::size_t from = text.find("<qrv_shelf_light>");
    const std::size_t to = text.find("</qrv_shelf_light>") + std::string("</qrv_shelf_light>").size();
    ASSERT_NE(from, std::string::npos);
    const std::string element = text.substr(from, to - from);
    text.erase(from, to - from);
    const std::size_t shelf_at_text = text.find("<qrv_shelf>");
    ASSERT_NE(shelf_at_text, std::string::npos);
    text.insert(shelf_at_text, element);
    const zeltest::log_capture log;
    const std::unique_ptr<zel::object_space> back = read_text(text);
    EXPECT_EQ(log.count(light->get_id()), 1) << log.text();
    object* read = back->find_object(light->get_id());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->is_marked_for_delete()) << "a shelf light hangs under a shelf";
    back->delete_marked_objects();
    EXPECT_EQ(back->find_object(light->get_id()), nullptr);
    EXPECT_NE(back->find_object(s->get_id()), nullptr);
    EXPECT_NE(back->find_object(module->get_id()), nullptr);
}

TEST_F(Lights, OneLightTemperatureForTheDesign)
{
    // The older light sorts after the new one in the design's object map;
    // the new light takes its temperature all the same.
    auto* made = new zel::shelf_light(&texts);
    made->set_id("zzz_shelf_light");
    zel::shelf_light* cold = place_in(shelf_at(8000), made, {0, 0, 0});
    ASSERT_NE(cold, nullptr);
    cold->set_light_temp(1);
    zel::shelf_light* added = drop(shelf_at(12000));
    ASSERT_NE(added, nullptr);
    ASSERT_GT(cold->get_id(), added->get_id()) << "the map lists the new light first";
    EXPECT_EQ(added->get_light_temp(), 1) << "the temperature of another light";

    added->set_light_temp_of_all(2);
    EXPECT_EQ(cold->get_light_temp(), 2);
    EXPECT_EQ(added->get_light_temp(), 2);
    int found = 0;
    ASSERT_TRUE(zel::find_first_light_temp(space.get(), found));
    EXPECT_EQ(found, 2);
    zel::set_light_temp_of_all_lights(nullptr, 1);
    EXPECT_FALSE(zel::find_first_light_temp(nullptr, found));
    zel::shelf_light loose(&texts);
    loose.set_light_temp_of_all(1);
    EXPECT_EQ(cold->get_light_temp(), 2) << "a light of no design changes no other";
}

} // namespace catalogue_fittings_lights_test
