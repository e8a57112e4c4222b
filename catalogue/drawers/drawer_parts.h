// The drawer parts that the article rules, the drawers and the conflict
// visitors read besides the variable-size drawer, the single drawer
// (drawer.h) and the drawer sub-modules (drawer_sub_module.h): the wire and
// file drawers (built here); the drawer inserts are built in drawer_inserts.h, the pull
// shelf and the trouser drawer rack in drawer_pullouts.h, the drawer block
// in drawer_block.h. The classes the conflict visitors tell apart accept
// visitors as their own class (D-441). Of the classes not built yet only the operations that other
// parts of the catalogue read are declared here; the drawers own these
// classes and their operation names.
#pragma once

#include "catalogue/drawers/drawer_block.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/shapes/wire_drawer_shape.h"
#include "graphics/primitives/box.h"

#include <array>
#include <string>
#include <vector>

namespace zel {

// A pull-out unit of three stacked wire baskets, 564 mm wide, on a shelf
// of a walled module between two separations or a separation and the
// module's side; it makes the separations it lacks and raises a lower
// internal side beside it. Visitors of the drawer do not see it (it passes
// on to the interior object's accept). Defined in
// catalogue/drawers/drawer_wire_file.cpp.
class wire_drawer : public drawer
{
public:
    // Id "wire_drawer", size 3680 x 5860 x 5000, moving up and down only,
    // sized in width and height; three baskets.
    explicit wire_drawer(translation_repository* repository);

    // Any colour becomes the type's default colour.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<wire_drawer, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name and "ODN_WIRE_DRAWER".
    std::string get_display_name() const override;
    // The drawer's check; then, in a walled module, a drawer without a
    // separation or side on its left or right marks itself for deletion.
    void calc_env_dependencies() override;
    // 5640 wide, the line's wire-drawer height, 5000 deep (a new drawer
    // keeps its size until it has a parent).
    bool adapt_size(vector3<int>& size) override;
    // Makes the separations it lacks and raises the internal side it touches.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // On the shelf below, at the module's front, against the nearest side or
    // separation within 50 mm.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // 5640 wide with room for a separation at each open side; false outside
    // the free width, in a module less than 500 mm deep or too low.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // ---- Own operations ----

    // A separation in the walled parent at the position; a shelf less than
    // the wire-drawer compartment above it is marked for deletion.
    void add_separation_at(const vector3<int>& position);

    const std::vector<primitives::wire_drawer_shape>& get_baskets() const { return m_baskets; }

private:
    std::vector<primitives::wire_drawer_shape> m_baskets;
};

// A drawer for suspension files: two rails, a front and a back plate, 421
// to 1064 mm wide, placed like the wire drawer. Defined in
// catalogue/drawers/drawer_wire_file.cpp.
class file_drawer : public drawer
{
public:
    // Id "file_drawer", size 3550 x 2800 x 3550.
    explicit file_drawer(translation_repository* repository);

    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override { return accept_as<file_drawer, drawer>(*this, v, go_up); }
    std::string class_id() const override;
    // The line's name and "ODN_FILE_DRAWER".
    std::string get_display_name() const override;
    // As the wire drawer's.
    void calc_env_dependencies() override;
    // The width through snap_width, 2800 high, 3550 deep.
    bool adapt_size(vector3<int>& size) override;
    // Makes the separations it lacks.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // On the shelf below (above the line's board and the raster switch
    // height), at the module's front, against the nearest side or separation.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The far end against the nearest side or separation, the width on its
    // rule, room for a separation at each open side.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // ---- Own operations, in slot order ----

    // Clamps the width to 4210 .. 10640; whether it changed.
    virtual bool snap_width(int& width) const;
    // As the wire drawer's, with the line's separation height.
    virtual void add_separation_at(const vector3<int>& position);

    const primitives::box& get_left_rail() const { return m_left_rail; }
    const primitives::box& get_right_rail() const { return m_right_rail; }
    const primitives::box& get_front_plate() const { return m_front_plate; }
    const primitives::box& get_back_plate() const { return m_back_plate; }

private:
    primitives::box m_left_rail;
    primitives::box m_right_rail;
    primitives::box m_front_plate;
    primitives::box m_back_plate;
};

// The file drawer with one to three A4 file compartments.
class a4_file_drawer : public file_drawer
{
public:
    // Id "a4_file_drawer".
    explicit a4_file_drawer(translation_repository* repository);

    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    // The first compartment, the second from 5801 wide, the third from 9801.
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<a4_file_drawer, file_drawer>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // The nearest of 4190, 5800, 7800, 8800, 9800 and 11800 (the lower on a tie); true.
    bool snap_width(int& width) const override;

    const primitives::box& get_compartment(int i) const { return m_compartments.at(static_cast<std::size_t>(i)); }

private:
    std::array<primitives::box, 3> m_compartments;
};

// One or two A4 boxes on a connecting shelf, standing on a shelf of a
// walled module against its inner sides, 3550 or 7100 wide. Placed and
// drawn in catalogue/drawers/drawer_wire_file.cpp.
class file_drawer_shelf : public interior_object
{
public:
    // Id "file_drawer_shelf".
    explicit file_drawer_shelf(translation_repository* repository);

    // The catalogue's default colour of the class.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    // The first box, the second when wider than 3550, the connecting shelf.
    void do_publish(unsigned flags) override;
    // Only with a line.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<file_drawer_shelf, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name and "ODN_FILE_DRAWER_SHELF".
    std::string get_display_name() const override;
    // The blocked check over its own depth.
    void calc_env_dependencies() override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // On the shelf below at the module front, snapped to the nearer end of
    // the inner range within 50 mm.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // 2800 high, 3550 deep, a snapped width growing away from the nearer
    // end; true when it lies within the inner range.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // ---- Virtual operations after interior_object's, in slot order ----

    // The nearer of 3550 and 7100 (the lower on a tie); true.
    virtual bool snap_width(int& width) const;

    const primitives::box& get_first_box() const { return m_first_box; }
    const primitives::box& get_second_box() const { return m_second_box; }
    const primitives::box& get_connection_shelf() const { return m_connection_shelf; }

private:
    primitives::box m_first_box;
    primitives::box m_second_box;
    primitives::box m_connection_shelf;
};

} // namespace zel
