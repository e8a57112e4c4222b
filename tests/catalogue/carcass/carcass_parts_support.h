// The module and the neighbour parts the carcass parts' tests and benchmarks
// stand them among: a walled module of a line, turning doors with hinges and
// a lock, back mirrors, rods, shelf lights, LED strips, glass insets, drawer
// blendes and internal sides.
#pragma once

#include "../doubles/doubles.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/fittings/fittings.h"

#include <string>
#include <utility>
#include <vector>

namespace carcass_test_support {

using catalogue_doubles::interior_info_double;
using zel::object;
using zel::translation_repository;

// A walled module of a line: the framework's own snapping, back-panel space
// and filling, the carcass parts' real shelves; it takes the glass and steel
// shelves and plinths its line offers.
class carcass_module : public catalogue_doubles::walled_module_double
{
public:
    explicit carcass_module(translation_repository* repository = nullptr) : walled_module_double(repository)
    {
        set_id("carcass_module");
    }
    object* do_clone() const override { return new carcass_module(*this); }
    std::string class_id() const override { return "test_carcass_module"; }
    bool snap_part_height(int& height, int kind) const override
    {
        return zel::module::snap_part_height(height, kind);
    }
    int get_backpanel_space() const override { return zel::module::get_backpanel_space(); }
    zel::shelf* create_shelf() override { return new zel::shelf(get_repository()); }
    zel::steel_shelf* create_steel_shelf() override { return new zel::steel_shelf(get_repository()); }
    void rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves) override
    {
        zel::walled_module::rebuild_filling(room_height, with_back_panel, steel_shelves);
    }
    bool accept_object(object* o) override
    {
        return dynamic_cast<zel::glass_shelf*>(o) || dynamic_cast<zel::steel_shelf*>(o) ||
               dynamic_cast<zel::plinth*>(o) || zel::walled_module::accept_object(o);
    }
    void on_height_changed() override { ++height_changes; }
    int height_changes = 0;
};

// A turning door with the hinge ranges given (door coordinates).
class hinged_door : public catalogue_doubles::turning_door_double
{
public:
    object* do_clone() const override { return new hinged_door(*this); }
    std::vector<std::pair<int, int>> get_hinge_ranges() const override { return hinges; }
    std::vector<std::pair<int, int>> hinges;
};

// A back mirror of a turning door.
class back_mirror : public model_stubs::object_stub<zel::interior_object>
{
public:
    back_mirror() : object_stub(nullptr) {}
    bool is_back_mirror() const override { return true; }
};

class test_rod : public model_stubs::object_stub<zel::rod>
{
public:
    explicit test_rod(std::string id = "qrv_rod") : object_stub(nullptr), m_id(std::move(id)) {}
    std::string class_id() const override { return m_id; }

private:
    std::string m_id;
};

// A shelf light that keeps its depth place and always fits.
class test_light : public model_stubs::object_stub<zel::shelf_light>
{
public:
    explicit test_light(int depth_place = 0) : object_stub(nullptr), place(depth_place) {}
    int get_light_count() const override { return 1; }
    int get_depth_position() const override { return place; }
    void set_depth_position(int p) override { place = p; }
    bool adapt_placing_size(zel::sized_object*, vector3<int>&, object*) override { return true; }
    int place;
};

class test_led_strip : public model_stubs::object_stub<zel::shelf_led_strip>
{
public:
    test_led_strip() : object_stub(nullptr) {}
    void fix_wire_side() override
    {
        if (!wire_side_kept) {
            mark_for_delete(true);
        }
    }
    bool readapt_in_parent() override { return true; }
    bool wire_side_kept = true;
};

class test_inset : public model_stubs::object_stub<zel::glass_inset>
{
public:
    test_inset() : object_stub(nullptr) {}
    object* find_part_below(object*, const vector3<int>&, int) const override { return nullptr; }
};

using test_blende = catalogue_doubles::variable_size_drawer_blende_double;
using test_internal_side = catalogue_doubles::module_internal_side_double;

using test_blende = catalogue_doubles::variable_size_drawer_blende_double;
using test_internal_side = catalogue_doubles::module_internal_side_double;

} // namespace carcass_test_support
