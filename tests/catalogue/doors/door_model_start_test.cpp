// The door model as the plug-in starts and frees it: the 22 line
// descriptors and the placement strategies exist from the start to the free,
// the door factory registry goes with the free, and the line names follow
// the edition (the retailer's names, else the line's own name, D-59).
#include "../catalogue_fixture.h"

#include "catalogue/data/collection_holder.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/guiders.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/plugin/quorvane_collection.h"

#include <gtest/gtest.h>

namespace catalogue_doors_door_model_start_test {

using namespace zel::doors;

struct door_model_start : qrvtest::catalogue
{
    void SetUp() override
    {
        provide_data();
        start();
    }
    static std::string name_of(const char* id) { return find_doors_info(id)->get_display_name(); }
};

// A discontinued line.
class discontinued_line : public doors_info
{
public:
    explicit discontinued_line(const char* id) : doors_info(id, "Old line") { m_end_of_life = true; }
};

TEST_F(door_model_start, the_descriptors_and_strategies_live_from_the_start_to_the_free)
{
    ASSERT_NE(get_doors_info_entry(rundvik_rolling), nullptr);
    EXPECT_EQ(find_doors_info("qrv_rundvik_rolling"), get_doors_info_entry(9));
    EXPECT_EQ(find_doors_info("qrv_gandor_hanging"), get_doors_info_entry(21));
    const refcount_ptr<door_placement_strategy> strategy = create_placement_strategy("door_strategy3");
    ASSERT_TRUE(strategy);
    EXPECT_STREQ(strategy->get_name(), "door_strategy3");
    EXPECT_TRUE(door_factory_registry::exists()) << "the start registers the built styles";

    free_collection();
    EXPECT_EQ(find_doors_info("qrv_rundvik_rolling"), nullptr);
    EXPECT_FALSE(create_placement_strategy("door_strategy2"));
    EXPECT_FALSE(door_factory_registry::exists());
    EXPECT_STREQ(strategy->get_name(), "door_strategy3") << "a strategy made lives on in its holder";
}

TEST_F(door_model_start, the_built_styles_are_filed_by_the_names_their_line_descriptors_give_until_the_free)
{
    for (unsigned index : {vantor_rolling, vantor_hanging, rundvik_rolling, rundvik_hanging}) {
        const doors_info* line = get_doors_info_entry(index);
        ASSERT_NE(line, nullptr);
        door_factory* style = door_factory_registry::instance().find(line->get_default_factory_name());
        ASSERT_NE(style, nullptr) << line->get_default_factory_name();
        EXPECT_EQ(style->get_name(), line->get_default_factory_name());
        EXPECT_EQ(style->get_info_name(), line->get_collection_id());
    }
    free_collection();
    EXPECT_FALSE(door_factory_registry::exists());
    EXPECT_EQ(door_factory_registry::instance().find("vantor_b"), nullptr) << "a new registry holds none";
    door_factory_registry::release();
}

TEST_F(door_model_start, the_retailer_edition_shows_the_retailers_names_else_the_lines_own)
{
    const struct
    {
        const char* id;
        const char* regular;
        const char* retailer;
    } cases[] = {
        {"qrv_ostrel_rolling", "Ostrel", "Kestra"},
        {"qrv_ostrel_hanging", "Ostrel", "Kestra"},
        {"qrv_arlen_rolling", "Arlen", "Rounded"},
        {"qrv_lumo_rolling", "Lumo (end of life)", "Standard 38mm"}, // a discontinued line
        {"qrv_tarvel_frameless_hanging", "Tarvel", "Frameless"},
        {"qrv_rundvik_rolling", "Rundvik", "Rundvik"}, // D-59: no retailer name
        {"qrv_lumoplus_rolling", "Lumo", "Lumo"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(name_of(c.id), c.regular) << c.id;
    }
    get_collection()->set_edition(Quorvane_collection::edition_retailer);
    for (const auto& c : cases) {
        EXPECT_EQ(name_of(c.id), c.retailer) << c.id;
    }
    get_collection()->set_edition(Quorvane_collection::edition_without_prices);
    EXPECT_EQ(name_of("qrv_ostrel_rolling"), "Ostrel") << "only the retailer edition renames";
}

TEST_F(door_model_start, a_discontinued_line_is_named_with_its_end_of_life)
{
    const discontinued_line old_line("qrv_old_rolling");
    const discontinued_line renamed("qrv_arlen_rolling");
    EXPECT_EQ(old_line.get_display_name(), "Old line (end of life)");
    get_collection()->set_edition(Quorvane_collection::edition_retailer);
    EXPECT_EQ(old_line.get_display_name(), "Old line (end of life)") << "no retailer name: its own (D-59)";
    EXPECT_EQ(renamed.get_display_name(), "Rounded") << "a retailer name stands alone";
}

// The plug-in's own guider builder (the door model's tests record its calls
// instead): a frame's update gives its sloped door a guider.
class plain_profile : public base_profile
{
public:
    plain_profile() : base_profile(nullptr) {}
    zel::object* do_clone() const override { return new plain_profile(*this); }
    std::string class_id() const override { return "plain_profile"; }
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return 350; }
    int get_profile_depth() const override { return 340; }
    int get_filling_insertion(const refcount_ptr<zel::object_color>&) const override { return 100; }
    int get_filling_depth_position() const override { return 150; }
    int get_overlap() const override { return 300; }
    const base_profile_info* get_profile_info() const override { return nullptr; }
    std::array<int, 4> get_corner_offsets() const override { return {}; }
};

class plain_door : public door
{
public:
    plain_door() : door(nullptr) {}
    zel::object* do_clone() const override { return new plain_door(*this); }
    std::string class_id() const override { return "plain_door"; }
    std::string get_type_key() const override { return "PLAIN"; }
    std::string get_line_key() const override { return "PLAIN"; }
    refcount_ptr<zel::color_group> get_allowed_color_group(const zel::object*) const override { return {}; }
    refcount_ptr<zel::color_group> get_allowed_color_group_b(const zel::object*) const override { return {}; }
};

class held_doors : public door_group
{
public:
    held_doors() : door_group(nullptr) {}
    void take_door(door* d)
    {
        add_child_object(d);
        m_door_ids.push_back(d->get_id());
    }
};

TEST(guider_builder_of_the_plugin, a_frames_sloped_door_gets_its_guider)
{
    frame f(nullptr);
    f.set_size(vector3<int>(30000, 25000, 600));
    f.set_ceiling_rail(new ceiling_rail(nullptr));
    f.set_floor_rail(new floor_rail(nullptr));
    f.get_floor_rail()->set_size(vector3<int>(30000, 100, 600));
    auto* group = new held_doors;
    f.set_door_group(group);
    auto* d = new plain_door;
    group->take_door(d);
    d->set_size(vector3<int>(9000, 24000, 350));
    auto* left = new plain_profile;
    left->set_side(1);
    d->set_side_profile(left);
    d->set_slope(0, zel::slope(8000, 4000));
    guider_builder(nullptr).update_guiders(&f);
    std::vector<guider_profile*> guiders;
    for (zel::object* child : d->get_child_objects()) {
        if (auto* g = dynamic_cast<guider_profile*>(child)) {
            guiders.push_back(g);
        }
    }
    ASSERT_EQ(guiders.size(), 1u);
    EXPECT_EQ(guiders[0]->get_width(), 2 * 9000 - 350);
    guider_builder(nullptr).update_guiders(group);
    EXPECT_EQ(d->get_child_objects().size(), 2u) << "the door group's frame: the same guider again";
}

} // namespace catalogue_doors_door_model_start_test

