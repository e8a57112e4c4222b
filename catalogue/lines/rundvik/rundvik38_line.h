// The Rundvik 38 wardrobe interior line: the walled interior that holds one
// run of Rundvik 38 modules between module sides, its module and corner
// module, and the line's three visitors, on the rules of the Rundvik line.
// A module's top can be adapted to a 22 mm top shelf: the module is then 160
// taller and its top board counts 220; the run decides for every module from
// the tops of the turning doors and variable-size drawers in it. Modules and
// corner modules are filled with the line's own shelf levels.
#pragma once

#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/rundvik/rundvik_line.h"

#include <string>
#include <vector>

namespace zel {

// On a Rundvik 38 module or corner module: its top is adapted to a 22 mm top shelf.
extern const char* const FLAG_ADAPT_TO_22MM_TOPSHELF;
// On a Rundvik 38 module: the run recomputes the adaption at its next check.
extern const char* const FLAG_RECALC_TOPSHELF_ADAPTION;

// The Rundvik 38 policy, or null while the policies are not built.
const interior_info* rundvik38_line_policy();

// Whether a door or drawer top at level reaches the top of a module of
// height: h - 150 <= level <= h + 160, h being the height, less 160 while
// the module's top is not adapted.
bool reaches_module_top(int height, bool adapted, int level);

class Rundvik38_interior : public walled_interior
{
public:
    explicit Rundvik38_interior(translation_repository* repository);
    ~Rundvik38_interior() override;

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Rundvik38_interior, walled_interior>(*this, v, go_up);
    }
    std::string class_id() const override;
    // A Rundvik 38 module and any module side; the rest by the walled rule.
    bool accept_object(object* o) override;
    // Consumes the modules' recompute marks, recomputes the adaption, runs
    // the walled check and re-lays the shelves of every module after a mark.
    void calc_env_dependencies() override;
    // Joins the run with a Rundvik 38 run it meets at a right angle.
    void on_modules_changed() override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    module* create_module(int index) override;
    module_side* create_module_side() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

    virtual module* add_module();
    // Marks exactly those modules whose top a turning door or a variable-size
    // drawer reaches; every decision is taken before the first mark changes.
    virtual void recalc_topshelf_adaption();
};

class Rundvik38_module : public line_module_parts<walled_module>
{
public:
    explicit Rundvik38_module(translation_repository* repository);
    ~Rundvik38_module() override;

    // The adaption mark changes the height by 160 (not while a design is
    // read or in a run off the height raster); the drawer-style marks re-lay
    // the shelves, and losing the onlaying style removes the drawer boxes.
    void on_set_flag(const std::string& name, bool removed) override;
    // The Rundvik rule; a turning door or an onlaying variable-size drawer
    // asks the run to recompute the adaption.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Rundvik38_module, walled_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The Rundvik module's parts, without Halvo Deluxe doors and shoe shelves.
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    // Not capped at the module's largest height.
    bool snap_part_height(int& height, int part_kind) const override;
    // The top board counts 220 while the top is adapted.
    int get_max_height(int room_height) const override;
    // Every shelf re-takes its place; one in the top board band ends flush
    // under the module top.
    void on_heights_changed() override;
    // Plinth, bottom and top shelf, construction shelves at 4540 + n x 3840
    // below the height less 865, and the back panel when asked.
    void rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves) override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
};

class Rundvik38_corner_module : public line_module_parts<corner_module>
{
public:
    explicit Rundvik38_corner_module(translation_repository* repository);
    ~Rundvik38_corner_module() override;

    void on_set_flag(const std::string& name, bool removed) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Rundvik38_corner_module, corner_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Side light sets; the rest by the corner rule (no turning doors).
    bool accept_object(object* o) override;
    module_resize_visitor* get_resize_visitor() override;
    int get_max_height(int room_height) const override;
    void on_heights_changed() override;
    std::vector<int> get_corner_filling_levels(int room_height) const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
};

class Rundvik38_adapt_position_visitor : public adapt_interior_position_visitor,
                                         public base_visitor<Rundvik38_interior>
{
public:
    using adapt_interior_position_visitor::visit;
    void visit(Rundvik38_interior& v) override;
};

class Rundvik38_resolve_overlap_visitor : public visitor, public base_visitor<Rundvik38_interior>
{
public:
    explicit Rundvik38_resolve_overlap_visitor(Rundvik38_interior* subject) : m_subject(subject) {}
    ~Rundvik38_resolve_overlap_visitor() override;
    // The new corner module takes the policy of the first run of the pair.
    void visit(Rundvik38_interior& other) override;

private:
    Rundvik38_interior* m_subject;
};

class Rundvik38_corner_resize_visitor : public corner_module_resize_visitor,
                                        public base_visitor<corner_backpanel>,
                                        public base_visitor<corner_rod>
{
public:
    using corner_module_resize_visitor::visit;
    void visit(corner_backpanel& part) override;
    void visit(corner_rod& part) override;
};

} // namespace zel
