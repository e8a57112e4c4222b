// Door systems of the Rundvik rolling line in a room of four walls (40000 x
// 30000, 25000 high) for the scenarios and benchmarks of the chain: each
// system stands along the back wall W1 with its inner system, frame, ceiling
// and floor rail and a door group of the test door style with the doors
// asked; systems added one after the other are joined straight, end to end.
// The fixture files the catalogue's classes, the line descriptors, the
// placement strategies and the test style while it lives.
#pragma once

#include "../room_walls.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"
#include "test_door_style.h"

#include <vector>

namespace chain_room {

struct room
{
    room()
    {
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
        zel::doors::build_door_descriptors();
        zel::doors::register_placement_strategies();
        test_door_style::register_test_door_style();
        zel::doors::door_factory_registry::instance().add(&style);
        white = refcount_ptr<zel::object_color>(
            new zel::object_color("WHITE", nullptr, 250, 250, 250, 255, 0.2, 8.0f, 19, "WHITE"));
        zel::get_color_repos().insert(white);
        zel::add_default_color("DEFAULT_DOORS", white);
        catalogue_rooms::add_room_walls(space);
    }
    ~room()
    {
        space.clear();
        zel::doors::door_factory_registry::release();
        test_door_style::unregister_test_door_style();
        zel::doors::release_placement_strategies();
        zel::doors::free_door_descriptors();
        unregister_all_classes();
        zel::clear_color_repositories();
    }
    room(const room&) = delete;
    room& operator=(const room&) = delete;

    // A system w wide at x along W1 with the doors asked, joined to the
    // system added before it when `join`.
    zel::doors::system* add_system(int x, int w, int doors, bool join = true)
    {
        auto* s = new zel::doors::system(nullptr);
        s->set_collection_id("qrv_rundvik_rolling");
        space.add_object(s);
        s->set_position(vector3<int>(x, 0, 0));
        s->set_size(vector3<int>(w, 25000, 1300));
        auto* inner = new zel::doors::inner_system(nullptr);
        s->set_inner_system(inner);
        auto* f = new zel::doors::frame(nullptr);
        inner->set_frame(f);
        auto* ceiling = new zel::doors::ceiling_rail(nullptr);
        f->set_ceiling_rail(ceiling);
        ceiling->set_size(vector3<int>(w, 460, zel::doors::get_ceiling_rail_depth(2)));
        auto* floor = new zel::doors::floor_rail(nullptr);
        f->set_floor_rail(floor);
        floor->set_size(vector3<int>(w, 80, 854));
        floor->set_rail_type("rundvik_b_std");
        auto* group = new zel::doors::door_group(nullptr);
        group->set_factory(&style);
        group->set_placement_strategy(zel::doors::create_placement_strategy("door_strategy2"));
        f->set_door_group(group);
        group->create_doors(nullptr, doors);
        if (join && !systems.empty()) {
            systems.back()->set_neighbour(true, s);
            s->set_neighbour(false, systems.back());
        }
        systems.push_back(s);
        return s;
    }
    static zel::doors::door_group* group_of(const zel::doors::system& s)
    {
        return s.get_inner_system()->get_frame()->get_door_group();
    }

    test_door_style::factory style{"test_b"};
    refcount_ptr<zel::object_color> white;
    zel::object_space space{nullptr};
    std::vector<zel::doors::system*> systems;
};

} // namespace chain_room
