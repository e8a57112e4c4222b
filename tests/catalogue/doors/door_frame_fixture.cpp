#include "door_frame_fixture.h"

#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "modelbase/colors/color_repository.h"

namespace door_frame_fixture {

test_system::test_system(int width, int height, unsigned tracks, const std::string& strategy, bool with_line)
{
    zel::doors::register_placement_strategies();
    zel::doors::door_factory_registry::instance().add(&style);
    line.default_factory_name = "test_b";
    system = new catalogue_doubles::system_double;
    system->set_size(vector3<int>(width, height, 600));
    system->info = with_line ? &line : nullptr;
    inner = new catalogue_doubles::inner_system_double;
    inner->set_size(vector3<int>(width, height, 600));
    system->set_inner_system(inner);
    frame = new zel::doors::frame(nullptr);
    inner->set_frame(frame);
    frame->set_size(vector3<int>(width, height, 600));
    ceiling = new catalogue_doubles::ceiling_rail_double;
    ceiling->set_size(vector3<int>(width, 500, 600));
    ceiling->set_track_count(tracks);
    frame->set_ceiling_rail(ceiling);
    floor = new catalogue_doubles::floor_rail_double;
    floor->set_size(vector3<int>(width, 100, 600));
    floor->set_track_count(tracks);
    frame->set_floor_rail(floor);
    group = new zel::doors::door_group(nullptr);
    group->set_factory(&style);
    group->set_placement_strategy(zel::doors::create_placement_strategy(strategy));
    frame->set_door_group(group);
}

test_system::~test_system()
{
    delete system;
    zel::doors::door_factory_registry::release();
    zel::doors::release_placement_strategies();
}

std::vector<zel::doors::door*> test_system::doors() const
{
    std::vector<zel::doors::door*> found;
    for (auto it = group->begin_doors(); it != group->end_doors(); ++it) {
        found.push_back(*it);
    }
    return found;
}

std::vector<int> test_system::xs() const
{
    std::vector<int> values;
    for (const zel::doors::door* d : doors()) {
        values.push_back(d->get_position().x);
    }
    return values;
}

std::vector<int> test_system::widths() const
{
    std::vector<int> values;
    for (const zel::doors::door* d : doors()) {
        values.push_back(d->get_width());
    }
    return values;
}

test_style_files::test_style_files()
{
    test_door_style::register_test_door_style();
    const refcount_ptr<zel::object_color> white(
        new zel::object_color("WHITE", nullptr, 250, 250, 250, 255, 0.2, 8.0f, 19, "WHITE"));
    zel::get_color_repos().insert(white);
    zel::add_default_color("DEFAULT_DOORS", white);
}

test_style_files::~test_style_files()
{
    test_door_style::unregister_test_door_style();
    zel::clear_color_repositories();
}

} // namespace door_frame_fixture
