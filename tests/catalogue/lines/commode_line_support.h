// The design of the commode lines' tests: both commode policies with their
// colours, the neighbours a commode stands on or hangs in (wall plateau,
// Torva plateau, Kalder and Torva interiors with their modules), a Pellam
// commode turning door, and commodes placed as the placing tool places them.
#pragma once

#include "../grouped_colour.h"
#include "../interiors/interior_support.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace commode_line_support {

// A module of a neighbour line (Kalder or Torva) of the given width and
// depth, with the policy of the design's test line.
template <class Base> class line_module : public Base
{
public:
    explicit line_module(const interior_info* policy, int width = 8000, int depth = 5600) : Base(nullptr)
    {
        this->set_id("neighbour_module");
        this->set_interior_info(policy);
        this->set_size({width, 20000, depth});
        this->set_internal_width(width);
    }
    zel::object* do_clone() const override { return new line_module(*this); }
    std::string class_id() const override { return "test_neighbour_module"; }
    zel::shelf* create_shelf() override { return nullptr; }
    zel::steel_shelf* create_steel_shelf() override { return nullptr; }
    zel::variable_size_drawer* create_variable_size_drawer() override { return nullptr; }
    int get_top_under_slope() override { return this->get_height(); }
    void update_shelf_raster() override {}
    zel::module_resize_visitor* get_resize_visitor() override { return nullptr; }
};
using kalder_module = line_module<zel::Kalder_module>;
using torva_module = line_module<zel::torva_module>;

// A Kalder interior or Torva wall system holding modules side by side.
template <class Base> class line_interior : public Base
{
public:
    explicit line_interior(const interior_info* policy) : Base(nullptr)
    {
        this->set_id("neighbour_interior");
        this->set_interior_info(policy);
    }
    zel::object* do_clone() const override { return new line_interior(*this); }
    std::string class_id() const override { return "test_neighbour_interior"; }
    zel::adapt_interior_position_visitor* get_adapt_position_visitor() override { return nullptr; }
    zel::module* create_module(int) override { return nullptr; }
    zel::module_side* create_module_side() override { return nullptr; }
};
using kalder_interior = line_interior<zel::Kalder_interior>;
// The commode tests stand the system anywhere in the design: the Torva
// run's own wall rule (tested with the line) is not asked here.
class torva_interior : public line_interior<zel::torva_interior>
{
public:
    using line_interior::line_interior;
    zel::object* do_clone() const override { return new torva_interior(*this); }
    bool adapt_interior_size(zel::sized_object*, vector3<int>&) override { return true; }
};

// A Torva plateau of the given size that stands where it is put (the real
// one stands on the floor), so that the commode's rules are seen at any height.
class torva_plateau : public zel::torva_plateau
{
public:
    explicit torva_plateau(int width = 12000, int depth = 5000) : zel::torva_plateau(nullptr)
    {
        set_id("torva_plateau");
        set_size({width, 580, depth});
    }
    bool adapt_position(vector3<int>&, int) override { return true; }
    bool adapt_size(vector3<int>&) override { return true; }
    zel::object* do_clone() const override { return new torva_plateau(*this); }
    std::string class_id() const override { return "test_torva_plateau"; }
};

class side_profile : public zel::torva_side_profile
{
public:
    side_profile(int x, int width) : zel::torva_side_profile(nullptr)
    {
        set_id("profile");
        set_position({x, 0, 0});
        set_size({width, 20000, 4000});
    }
    // The commode tests give the profile the width they measure with.
    bool adapt_size(vector3<int>&) override { return true; }
    zel::object* do_clone() const override { return new side_profile(*this); }
    std::string class_id() const override { return "test_side_profile"; }
};

// A turning door of the Pellam commode line (its own class comes with the
// turning doors of the line), in a colour.
class pellam_door : public catalogue_doubles::turning_door_double
{
public:
    pellam_door() { set_id("door"); }
    zel::object* do_clone() const override { return new pellam_door(*this); }
    std::string class_id() const override { return zel::qrv_pellam_commode_turning_door; }
};

// A Pellam commode drawer (its line builds its own rules).
class pellam_drawer : public zel::pellam_commode_drawer
{
public:
    pellam_drawer() : pellam_commode_drawer(nullptr) { set_id("drawer"); }
    zel::object* do_clone() const override { return new pellam_drawer(*this); }
};

class commode_test : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<pellam_commode_info>,
                                 make_interior_policy<dalent_commode_info>});
        // The Pellam doors take white and the lacquered glass.
        test_colours::in_groups(white, {"RUNDVIK_INTERIOR_ALL", "DALENT_INTERIOR_ALL", "MELAMINE_12MM",
                                        "ALLOWED_TURNING_DOOR_COLORS_PELLAM_COMMODE"});
        test_colours::in_groups(oak, {"RUNDVIK_INTERIOR_ALL", "DALENT_INTERIOR_ALL"});
        lacquered = test_colours::grouped_colour("LACQUERED", {"GLASS_ALL", "ALLOWED_DALENT_TOP_GLASS_PLATE",
                                                               "ALLOWED_PELLAM_COMMODE_GLASS_TOP",
                                                               "ALLOWED_TURNING_DOOR_COLORS_PELLAM_COMMODE"});
        mirror = test_colours::grouped_colour("MIRROR", {"GLASS_ALL", "ALLOWED_PELLAM_COMMODE_GLASS_TOP"});
        zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
        zel::add_default_color("DEFAULT_DALENT_INTERIOR", white);
        zel::add_default_color("DEFAULT_LACQUERED_GLASS", lacquered);
        neighbours.side_thickness = 250;
        saved_factory = zel::get_object_factory();
        register_all_classes(zel::get_object_factory());
    }
    void TearDown() override
    {
        zel::get_object_factory() = saved_factory;
        interior_test::TearDown();
        free_interior_policies();
    }

    // A commode of the line added to the design and placed at the position
    // with the size, as the placing tool places it.
    template <class C> C* placed(const vector3<int>& at, const vector3<int>& size)
    {
        auto* c = add(new C(nullptr));
        return c->place(at, size) ? c : nullptr;
    }
    template <class C> static typename C::module_type* module_of(const C& c)
    {
        return dynamic_cast<typename C::module_type*>(c.get_module(0));
    }

    // The line of the neighbour modules and interiors.
    catalogue_doubles::interior_info_double neighbours;
    refcount_ptr<zel::object_color> lacquered, mirror;
    zel::object_factory saved_factory;
};

} // namespace commode_line_support
