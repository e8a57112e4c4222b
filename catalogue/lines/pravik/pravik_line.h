// The Pravik 19 mm interior line: the run, its module and corner module on
// the line scheme (interior_19mm_lines.h) with the Pravik policy, and the
// Pravik separation, an upright board that cuts the compartment between two
// full-width shelves of a module into two or three equal parts. The module
// keeps the separations of its compartments spread evenly (at most two in a
// compartment), and its resize leaves them to that layout.
#pragma once

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/lines/interior_19mm/drawers_19mm.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "graphics/primitives/box.h"

#include <string>
#include <vector>

namespace zel {

class interior_new_19mm_separation;
class shelf_light;

const interior_info* pravik_line_policy();

class interior_new_19mm_module;
class interior_new_19mm_corner_module;

class interior_new_19mm : public walled_interior
{
public:
    explicit interior_new_19mm(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<interior_new_19mm, walled_interior>(*this, v, go_up);
    }
    std::string class_id() const override;
    // A Pravik module and any module side; the rest by the walled rule.
    bool accept_object(object* o) override;
    void on_modules_changed() override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    module* create_module(int index) override;
    module_side* create_module_side() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // A run read without modules and without a corner beside it is kept as
    // read and logged.
    void on_xml_read(const version& application, const version& collection) override;

    virtual module* add_module();
};

class interior_new_19mm_module : public line_module_parts<walled_module>
{
public:
    explicit interior_new_19mm_module(translation_repository* repository);

    // A back panel marks the sides beside it; a fold-out bed removes the
    // back panels and the plinths first.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<interior_new_19mm_module, walled_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    bool accept_object(object* o) override;
    // The back panel clears the sides' marks; a separation the user removes
    // lets the others of its compartment spread again first.
    bool delete_child(object* child) override;
    // The Pravik policy's side thickness in from the left.
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    // The module's resize, then the separations spread over their compartments.
    void resize_contents(const vector3<int>& old_size, const vector3<int>& new_size) override;
    variable_size_drawer* create_variable_size_drawer() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

    // The module's checks, then one construction panel set behind every stack of Pravik drawers.
    void calc_env_dependencies() override;

    // Every compartment that holds separations is laid out again.
    virtual void redistribute_all_separations();
    // The separations standing on the shelf are spread evenly between it and
    // the shelf above (at most two; the rest go), or all go when the
    // compartment does not qualify; the two shelves' lights follow.
    virtual void redistribute_separations(shelf* lower);
    // One construction panel set behind every stack of the module's Pravik drawers.
    virtual void update_construction_panels();
};

class interior_new_19mm_corner_module : public line_module_parts<corner_module>
{
public:
    explicit interior_new_19mm_corner_module(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<interior_new_19mm_corner_module, corner_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    // No side light sets; turning doors without aluminium frame; Pravik drawers only.
    bool accept_object(object* o) override;
    module_resize_visitor* get_resize_visitor() override;
    int get_corner_side_width() const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
};

// The upright board of a Pravik compartment: as wide as the line's side
// thickness, as high as the compartment's clear height, as deep as the shelf
// it stands on. It stores nothing beyond its base.
class interior_new_19mm_separation : public separation
{
public:
    explicit interior_new_19mm_separation(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<interior_new_19mm_separation, separation>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The size is set by the module's layout: any size stands.
    bool adapt_size(vector3<int>& size) override;
    // Marked for deletion without both shelves or a policy, or when the
    // compartment's clear height is outside the policy's limits; otherwise it
    // follows the compartment; the shelves' lights follow the separations.
    void calc_env_dependencies() override;
    // Placed, then its compartment is laid out again.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // On the shelf below, at the half or the third of the module's inner
    // width; refused over a compartment that holds two or does not qualify.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The side thickness, the compartment's clear height (within the
    // policy's part heights) and the lower shelf's depth.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I907".
    std::string get_qtx_group_code() const override;
};

// The pair of 12 mm construction panels behind a stack of Pravik drawers, as
// one orderable set: its position and size are the stack's (depth the
// module's less 500); the two panels stand at its left and right end.
class interior_new_19mm_drawer_construction_panel : public interior_object
{
public:
    explicit interior_new_19mm_drawer_construction_panel(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // Both panels 120 wide, as high as the set and 250 less deep.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<interior_new_19mm_drawer_construction_panel, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_CONSTRUCTION_PANEL_SET - H<units>, D:<depth type in mm>".
    std::string get_display_name() const override;
    // The parent's depth when the parent is an interior part, else its own.
    int get_depth_type() const override;
    // "I910"; empty under a policy without article codes.
    std::string get_qtx_group_code() const override;
    // ((height / 10 + 35) / 96) half units, whole divisions.
    virtual double get_height_units() const;

    const primitives::box& get_left_panel() const { return m_left; }
    const primitives::box& get_right_panel() const { return m_right; }

private:
    primitives::box m_left;
    primitives::box m_right;
};

// The Pravik 19 mm drawer sub-module: 19 mm sides, a raster of eleven 96 mm
// steps from 173 mm, Pravik inlaying drawers only, its lowest drawer the
// bottom drawer of the set; construction panel sets do not stay in it.
class drawer_sub_module_v2_19mm : public drawer_sub_module_v2
{
public:
    explicit drawer_sub_module_v2_19mm(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<drawer_sub_module_v2_19mm, drawer_sub_module_v2>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Inlaying Pravik drawers (no pants drawer rack) and construction panel sets.
    bool accept_object(object* o) override;
    // The sub-module's checks, then its construction panel sets go.
    void calc_env_dependencies() override;
    // "I916".
    std::string get_qtx_group_code() const override;
    // The default filling: height / 960 / 2 Pravik drawers, the first one
    // double when that count is odd, standing on its construction shelf.
    void fill_with_drawers() override;
    // (height / 10 / 96) half units, whole divisions.
    double get_height_number() const override;
    vector3<int> get_drawer_position(const variable_size_drawer* drawer, const vector3<int>& position) const override;
    vector3<int> get_drawer_size(const variable_size_drawer* drawer, const vector3<int>& size) const override;

    virtual void remove_construction_panels();

private:
    int drawer_depth(const variable_size_drawer* drawer) const;
};

// One panel set's place: position and size.
struct pnl_def
{
    int x = 0, y = 0, z = 0;
    int width = 0, height = 0, depth = 0;
};

// The column of each object: objects whose width ranges overlap, directly or
// through others, share the left x of the leftmost of them. Objects sort by
// (column, y, x, index), a total order (the pairwise "ends left of, else
// lower" rule is not transitive for three objects).
std::vector<std::size_t> drawer_stack_order(const std::vector<const sized_object*>& objects);
// The stacks of the drawers: columns left to right, bottom to top; a drawer
// joins the stack below it while it starts left of the stack's right end
// and at most 100 above its top. A stack is as wide as its lowest drawer.
std::vector<pnl_def> build_panel_defs(const std::vector<interior_new_19mm_variable_size_drawer*>& drawers);
// Re-uses, creates and removes the container's construction panel sets so
// that one stands behind every stack of its Pravik drawers.
void update_drawer_construction_panels(object* container);
// The colour of a set at that place: the nearest internal side left of it,
// else the module's left side; a 19 mm sub-module's own colour.
refcount_ptr<object_color> construction_panel_color(const object* container, const vector3<int>& position,
                                                    const vector3<int>& size);

using interior_new_19mm_adapt_position_visitor = line_adapt_position_visitor<interior_new_19mm>;
using interior_new_19mm_resolve_overlap_visitor =
    line_resolve_overlap_visitor<interior_new_19mm, interior_new_19mm_corner_module, corner_join::plain>;
class interior_new_19mm_corner_resize_visitor : public line_corner_resize_visitor
{
};

// The module resize leaves the separations to the module's layout.
class interior_new_19mm_module_resize_visitor : public walled_module_resize_visitor,
                                                public base_visitor<interior_new_19mm_separation>
{
public:
    using walled_module_resize_visitor::visit;
    void visit(interior_new_19mm_separation&) override {}
};

// Among the container's shelves whose width holds the point's x, the nearest
// at or above it (lowest y) or at or below it (highest y); the first in
// child order on equal y; null when none.
shelf* find_nearest_shelf(bool above, const vector3<int>& point, const object* container);
// Every Pravik separation below the object, depth first.
std::vector<interior_new_19mm_separation*> collect_separations(const object* o);
// Those not marked for deletion whose bottom (or top) lies at the level.
std::vector<interior_new_19mm_separation*> collect_separations_at_level(const object* container, int level,
                                                                        bool use_bottom,
                                                                        const object* excluded = nullptr);
// The first shelf light below the shelf, null when none.
shelf_light* find_first_shelf_light(const object* shelf);

} // namespace zel
