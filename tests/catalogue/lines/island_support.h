// A design into which the islands' tests place islands, with every catalogue
// class filed in the object factory while a test runs (the islands make
// their parts through it); the factory is put back as it was afterwards.
#pragma once

#include "../interiors/interior_support.h"

#include "catalogue/part_base/module.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/objects/factories.h"

namespace island_test_support {

class island_design : public interior_test_support::interior_test
{
public:
    void TearDown() override
    {
        zel::get_object_factory() = saved_factory;
        interior_test::TearDown();
    }

    // Files every catalogue class in the object factory, keeping the
    // factory as it was for the tear-down.
    void file_all_classes()
    {
        saved_factory = zel::get_object_factory();
        register_all_classes(zel::get_object_factory());
    }

    // An island of the kind with the module count (0: free), added to the
    // design and placed at the origin with the size.
    template <class I> I* placed(const vector3<int>& size, int modules = 0)
    {
        auto* island = add(new I(nullptr));
        if (modules > 0) {
            zel::module_info info = island->get_module_info();
            info.set_has_fixed_module_count(true);
            info.set_module_count(modules);
            island->set_module_info(info);
        }
        return island->place(vector3<int>(0, 0, 0), size) ? island : nullptr;
    }

    zel::object_factory saved_factory;
};

} // namespace island_test_support
