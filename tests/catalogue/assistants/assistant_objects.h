// Minimal catalogue objects for the assistant tests: lights, LED strips, the
// Brekko interior and its LED parts, roofs and a low walled interior with two
// side panels, placed in a design whose assistant manager is the real one.
#pragma once

#include "../doubles/doubles.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/space/object_space.h"

namespace assistant_objects {

using catalogue_doubles::interior_info_double;
using model_stubs::interior_object_stub;
using model_stubs::object_stub;

// An interior part that answers its own line policy.
template <class Base> class policy_part : public interior_object_stub<Base>
{
public:
    explicit policy_part(zel::translation_repository* repository = nullptr)
        : interior_object_stub<Base>(repository)
    {
    }
    const interior_info* get_interior_info() const override { return zel::interior_object::get_interior_info(); }
};

class test_shelf_light : public policy_part<zel::shelf_light>
{
public:
    using policy_part::policy_part;
    int get_light_count() const override { return 2; }
};

class test_led_strip : public policy_part<zel::shelf_led_strip>
{
public:
    using policy_part::policy_part;
    void fix_wire_side() override {}
};
using test_blende_led_set = policy_part<zel::brekko_blende_led_set>;
using test_blende_led_strip = policy_part<zel::brekko_blende_led_strip>;

class test_brekko_interior : public model_stubs::walled_interior_stub_of<zel::brekko_interior>
{
public:
    using walled_interior_stub_of::walled_interior_stub_of;
};

class test_roof : public object_stub<zel::roof>
{
public:
    using object_stub::object_stub;
};

// A design: room height 2500 mm, its own assistant manager in use.
struct design
{
    explicit design(zel::translation_repository* repository) : space(repository), manager(repository)
    {
        space.set_height(25000);
        manager.set_linked_object_space(&space);
        manager.set_use_assistants(true);
        space.set_assistant_manager(&manager);
    }
    ~design() { manager.clear(); }

    template <class T> std::vector<T*> assistants_of() const
    {
        std::vector<T*> found;
        for (zel::assistant* a : manager.get_assistants()) {
            if (auto* t = dynamic_cast<T*>(a)) {
                found.push_back(t);
            }
        }
        return found;
    }

    zel::object_space space;
    zel::assistant_manager manager;
};

// A walled interior of the policy at the position, with two side panels of
// 19 mm whose top bands allow no band and PVC and carry `top_band`.
inline catalogue_doubles::walled_interior_double* add_interior(design& d, const interior_info_double& policy,
                                                                int height, vector3<int> position = {0, 0, 0},
                                                                std::vector<int> top_bands = {0, 0})
{
    auto* interior = new catalogue_doubles::walled_interior_double(d.space.get_repository());
    interior->set_interior_info(&policy);
    interior->set_size(vector3<int>(10000, height, 6000));
    interior->set_position(position);
    int x = 0;
    for (int band : top_bands) {
        auto* side = new catalogue_doubles::module_side_double(d.space.get_repository());
        side->bands[200] = zel::edge_band(zel::edge_band::side_top, static_cast<zel::edge_band::edge_band_type>(band),
                                          true, true, false, false);
        side->set_size(vector3<int>(190, height, 6000));
        side->set_position(vector3<int>(x, 0, 0));
        interior->add_child_object(side);
        x += 10000 - 190;
    }
    d.space.add_object(interior);
    return interior;
}

} // namespace assistant_objects
