// The strategy factory's three registrations and the rail-count choice of
// the door catalogue frames.
#include "catalogue/doors/assembly/door_placement_strategy.h"

#include "catalogue/doors/assembly/system_builder2.h"

namespace zel::doors {

// Strategies reach the system by two routes: groups make theirs by saved name through the shared
// factory, while the rail-count choice creates one directly and hands it to the system builder.
refcount_ptr<door_placement_strategy> create_placement_strategy(const std::string& name)
{
    // Asking for the instance would create an empty factory, for example after the release at
    // unload, so existence is tested first.
    if (!placement_strategy_factory::exists()) {
        return {};
    }
    return refcount_ptr<door_placement_strategy>(placement_strategy_factory::instance().create(name));
}

void register_placement_strategies()
{
    placement_strategy_factory& strategies = placement_strategy_factory::instance();
    strategies.register_creator("door_strategy1", [] { return new door_strategy1; });
    strategies.register_creator("door_strategy2", [] { return new door_strategy2; });
    strategies.register_creator("door_strategy3", [] { return new door_strategy3; });
}

void release_placement_strategies()
{
    placement_strategy_factory::destroy();
}

void set_rail_count(int choice)
{
    door_placement_strategy* strategy = nullptr;
    switch (choice) {
    case 0:
        strategy = new door_strategy1;
        break;
    case 1:
        strategy = new door_strategy2;
        break;
    case 2:
        strategy = new door_strategy3;
        break;
    default:
        return;
    }
    // Held before the builder is looked up, so the strategy is released on return when there is no
    // builder. Choice 2 sets parameter 0 to 3.
    const refcount_ptr<door_placement_strategy> held(strategy);
    if (system_builder2* builder = get_system_builder()) {
        builder->set_parameter(0, choice + 1);
        builder->set_placement_strategy(held);
    }
}

} // namespace zel::doors
