// The catalogue model's shared classes: the class tree that
// docs/catalogue-model.md draws (which catalogue and model bases each class
// stands on, which mix-ins a dynamic cast finds), and the defaults of the
// plain records the interfaces pass.
#include "model_stubs.h"

#include "catalogue/doors/core/floorrail_info.h"
#include "modelbase/translation_repository.h"

#include <functional>
#include <memory>

namespace catalogue_model_model_tree_test {

using namespace model_stubs;

struct tree_row
{
    const char* name;
    std::function<zel::object*(zel::translation_repository*)> make;
    bool catalogue_object; // zel::quorvane_object
    bool catalogue_sloped; // zel::quorvane_sloped_object
    bool sloped;           // zel::sloped_object
    bool interior_part;    // zel::interior_object
    bool grip_holder;      // zel::grip_holder, found by a cross cast
};

template <class T> std::function<zel::object*(zel::translation_repository*)> maker()
{
    return [](zel::translation_repository* r) -> zel::object* { return new T(r); };
}

const zel::step_info bed_steps{{8000, 9000}, {4000}, {20000}};

const tree_row tree_rows[] = {
    {"interior_object", maker<interior_object_stub<zel::interior_object>>(), true, false, false, true, false},
    {"module", maker<module_stub<zel::module>>(), true, false, false, true, false},
    {"walled_module", maker<walled_module_stub<zel::walled_module>>(), true, false, false, true, false},
    {"corner_module", maker<corner_module_stub>(), true, false, false, true, false},
    {"interior", maker<interior_stub<zel::interior>>(), true, false, false, true, false},
    {"walled_interior", maker<walled_interior_stub>(), true, false, false, true, false},
    {"interior_grip", maker<grip_stub>(), true, false, false, true, false},
    {"drawer", maker<drawer_stub<zel::drawer>>(), true, false, false, true, false},
    {"single_drawer", maker<zel::single_drawer>(), true, false, false, true, false},
    {"variable_size_drawer", maker<zel::variable_size_drawer>(), true, false, false, true, true},
    {"turning_door", maker<turning_door_stub>(), true, false, false, true, true},
    {"stepped_object",
     [](zel::translation_repository* r) -> zel::object* { return new stepped_object_stub(r, &bed_steps); },
     true, false, false, true, false},
    {"door", maker<door_stub>(), false, false, true, false, false},
    {"door_group", maker<object_stub<zel::doors::door_group>>(), false, false, true, false, false},
    {"segmented_filling", maker<segmented_filling_stub>(), false, false, true, false, false},
    {"double_filling", maker<double_filling_stub>(), false, false, true, false, false},
    {"frame", maker<object_stub<zel::doors::frame>>(), false, false, true, false, false},
    {"system", maker<system_stub>(), false, false, true, false, false},
    {"inner_system", maker<object_stub<zel::doors::inner_system>>(), false, false, true, false, false},
    {"segment", maker<segment_stub>(), false, false, true, false, false},
    {"div_profile", maker<div_profile_stub<zel::doors::div_profile>>(), false, false, true, false, false},
    {"double_filling_linked_div_profile", maker<linked_div_profile_stub>(), false, false, true, false, false},
    {"floor_rail", maker<rail_stub<zel::doors::floor_rail>>(), false, true, true, false, false},
    {"ceiling_rail", maker<rail_stub<zel::doors::ceiling_rail>>(), false, true, true, false, false},
    {"base_profile", maker<base_profile_stub>(), false, false, false, false, false},
    {"base_bottom_profile", maker<base_bottom_profile_stub>(), false, false, false, false, false},
    {"base_top_profile", maker<base_top_profile_stub>(), false, false, true, false, false},
};

TEST(catalogue_model, every_shared_class_stands_on_the_bases_of_the_class_tree)
{
    zel::translation_repository repository;
    for (const tree_row& row : tree_rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<zel::object> o(row.make(&repository));
        ASSERT_NE(dynamic_cast<zel::sized_object*>(o.get()), nullptr)
            << "every shared class is a sized object";
        EXPECT_EQ(dynamic_cast<zel::quorvane_object*>(o.get()) != nullptr, row.catalogue_object);
        EXPECT_EQ(dynamic_cast<zel::quorvane_sloped_object*>(o.get()) != nullptr, row.catalogue_sloped);
        EXPECT_EQ(dynamic_cast<zel::sloped_object*>(o.get()) != nullptr, row.sloped);
        EXPECT_EQ(dynamic_cast<zel::interior_object*>(o.get()) != nullptr, row.interior_part);
        EXPECT_EQ(dynamic_cast<zel::grip_holder*>(o.get()) != nullptr, row.grip_holder);
        // The order document and the parts list ask any catalogue object for
        // its QTX code through this base.
        EXPECT_EQ(dynamic_cast<zel::has_qtx_article_code*>(o.get()) != nullptr,
                  row.catalogue_object || row.catalogue_sloped);
    }
}

TEST(catalogue_model, modules_and_interiors_nest_as_the_framework_derives_them)
{
    zel::translation_repository repository;
    corner_module_stub corner(&repository);
    zel::object* o = &corner;
    EXPECT_NE(dynamic_cast<zel::walled_module*>(o), nullptr);
    EXPECT_NE(dynamic_cast<zel::module*>(o), nullptr);
    EXPECT_EQ(dynamic_cast<zel::interior*>(o), nullptr) << "a module is no interior";

    walled_interior_stub run(&repository);
    o = &run;
    EXPECT_NE(dynamic_cast<zel::interior*>(o), nullptr);
    EXPECT_EQ(dynamic_cast<zel::module*>(o), nullptr) << "an interior is no module";

    linked_div_profile_stub divider(&repository);
    o = &divider;
    EXPECT_NE(dynamic_cast<zel::doors::div_profile*>(o), nullptr);
    EXPECT_NE(dynamic_cast<zel::doors::segment_profile*>(o), nullptr);
}

TEST(catalogue_model, a_board_holder_and_a_grip_holder_are_found_from_the_object)
{
    zel::translation_repository repository;
    board_holder_stub panel(&repository);
    zel::object* o = &panel;
    has_board_info* holder = dynamic_cast<has_board_info*>(o);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(dynamic_cast<zel::quorvane_object*>(holder), &panel);

    turning_door_stub door(&repository);
    o = &door;
    zel::grip_holder* front = dynamic_cast<zel::grip_holder*>(o);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(dynamic_cast<zel::turning_door*>(front), &door);
}

TEST(catalogue_model, the_position_visitor_is_offered_to_sized_objects_and_wall_panels)
{
    zel::adapt_position_visitor visitor;
    zel::visitor* v = &visitor;
    EXPECT_NE(dynamic_cast<zel::base_visitor<zel::sized_object>*>(v), nullptr);
    EXPECT_NE(dynamic_cast<zel::base_visitor<zel::wall_panel_std>*>(v), nullptr);
    EXPECT_EQ(dynamic_cast<zel::base_visitor<zel::interior_object>*>(v), nullptr);

    module_resize_visitor_stub resize;
    EXPECT_NE(dynamic_cast<zel::visitor*>(&resize), nullptr);
}

// Policies, descriptors and factories are static objects of their own
// classes, held and (at unload) destroyed through their bases.
TEST(catalogue_model, policies_descriptors_and_factories_are_destroyed_through_their_bases)
{
    std::unique_ptr<interior_info> policy = std::make_unique<interior_info_stub>();
    std::unique_ptr<turning_door_info> door_policy = std::make_unique<turning_door_info_stub>();
    std::unique_ptr<zel::doors::doors_info> descriptor =
        std::make_unique<zel::doors::model_stubs::doors_info_stub>();
    std::unique_ptr<zel::doors::door_factory> factory = std::make_unique<door_factory_stub>();
    std::unique_ptr<zel::doors::base_profile_info> widths = std::make_unique<base_profile_info_stub>();
    EXPECT_EQ(factory->get_name(), "model_stub");

    floorrail_info_stub record;
    record.allowed_colors_key = "ALLOWED_RAIL_COLORS";
    const zel::doors::floorrail_info& as_record = record;
    EXPECT_EQ(as_record.get_allowed_colors_key(nullptr), "ALLOWED_RAIL_COLORS");
}

// A frame that sets neither depth nor height leaves both 0 (not garbage), so
// that the interior falls back to its policy.
TEST(catalogue_model, a_new_creation_record_has_the_frames_defaults)
{
    const zel::module_info info;
    EXPECT_EQ(info.get_width(), 0);
    EXPECT_EQ(info.get_depth(), 0);
    EXPECT_EQ(info.get_height(), 0);
    EXPECT_TRUE(info.has_backpanel());
    EXPECT_FALSE(info.has_steel_shelves());
    EXPECT_FALSE(info.has_fixed_depth_394());
    EXPECT_FALSE(info.get_option_flag());
    EXPECT_FALSE(info.has_whole_module_widths());
    EXPECT_EQ(info.get_max_module_width(), -1);
    EXPECT_FALSE(info.takes_record_height());
    EXPECT_FALSE(info.has_fixed_module_count());
    EXPECT_EQ(info.get_raster_variant(), 0);
    EXPECT_EQ(info.get_module_count(), -1);
    EXPECT_EQ(info.get_left_end_side_board(), nullptr);
    EXPECT_EQ(info.get_right_end_side_board(), nullptr);
    EXPECT_EQ(info.get_roof_board(), nullptr);
    EXPECT_EQ(info.get_interior_info_override(), nullptr);
    EXPECT_EQ(info.get_placement_kind(), 0);
}

TEST(catalogue_model, options_records_and_size_entries_start_with_their_defaults)
{
    const zel::doors::system_options options;
    EXPECT_EQ(options.get_end_stoppers(), 0);
    EXPECT_EQ(options.get_stoppers(), 0);
    EXPECT_EQ(options.get_dampers(), 0);
    EXPECT_FALSE(options.has_room_divider());
    EXPECT_FALSE(options.has_brush_seal_hor());
    EXPECT_FALSE(options.has_brush_seal_ver());

    const floorrail_info_stub rail;
    EXPECT_EQ(rail.frame_clearance, 150) << "the one floor-rail value with a base default";
    EXPECT_FALSE(rail.takes_end_caps);

    const util::bounded_size entry;
    EXPECT_EQ(entry.min, 0.0);
    EXPECT_EQ(entry.max, 100.0);
    EXPECT_EQ(entry.value, 50.0);
    EXPECT_FALSE(entry.fixed);
    EXPECT_FALSE(entry.spacer);
    EXPECT_TRUE(entry.standard_values.empty());
}

} // namespace catalogue_model_model_tree_test
