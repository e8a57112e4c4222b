// The Rundvik and Quellin wardrobe interior lines. The Rundvik line: the walled interior that holds one run
// of Rundvik modules between module sides, its module and its corner module,
// and the three visitors of the line (the adapt-position pass that snaps to
// a neighbouring Rundvik interior, the overlap resolution that joins two
// Rundvik runs at a right angle, and the corner resize that refits the
// corner back panel and the corner rod). Every class keeps the line's
// policy (rundvik_info) and stores nothing beyond its bases' keys. The
// Quellin line follows the same scheme with its policy (quellin_info), a
// module that takes the framework's parts and no placing extension.
#pragma once

#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/common/line_module_parts.h"

#include <string>

namespace zel {

class corner_backpanel;
class corner_rod;
class shelf;
class steel_shelf;
class variable_size_drawer;

// Set by the Halvo Deluxe frame on a new Rundvik interior: placing it then
// puts a Halvo Deluxe turning door in every module.
extern const char* const FLAG_PLACE_FOR_HALVO_DELUXE;

// The policy of each line, or null while the policies are not built.
const interior_info* rundvik_line_policy();
const interior_info* quellin_line_policy();

class Rundvik_interior : public walled_interior
{
public:
    explicit Rundvik_interior(translation_repository* repository);
    ~Rundvik_interior() override;

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Rundvik_interior, walled_interior>(*this, v, go_up);
    }
    std::string class_id() const override;
    // A Rundvik module and any module side; the rest by the walled rule.
    bool accept_object(object* o) override;
    // Marks the run "FLAG_HEIGHTS_NOT_ON_RASTER" unless it is placed for
    // Halvo Deluxe doors, which it then puts in every module.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Joins the run with a Rundvik run it meets at a right angle.
    void on_modules_changed() override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    // A module of the run's depth, policy and colour, as high as the run
    // less the module base height; not yet inserted.
    module* create_module(int index) override;
    module_side* create_module_side() override;
    // A read run that names no known line keeps the line's policy.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

    // Appends one module (with its constructor's size, policy and colour)
    // and its right side at the right end of the run.
    virtual module* add_module();
};

class Rundvik_module : public line_module_parts<walled_module>
{
public:
    explicit Rundvik_module(translation_repository* repository);
    ~Rundvik_module() override;

    // A back panel marks the sides beside it; a fold-out bed removes the
    // back panels and the plinths first.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Rundvik_module, walled_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    bool accept_object(object* o) override;
    // Removing the back panel clears the sides' back-panel marks.
    bool delete_child(object* child) override;
    // One side thickness in from the left edge, for either side.
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

};

class Rundvik_corner_module : public line_module_parts<corner_module>
{
public:
    explicit Rundvik_corner_module(translation_repository* repository);
    ~Rundvik_corner_module() override;

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Rundvik_corner_module, corner_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Side light sets and turning doors; the rest by the corner rule.
    bool accept_object(object* o) override;
    module_resize_visitor* get_resize_visitor() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

};

class Rundvik_adapt_position_visitor : public adapt_interior_position_visitor,
                                       public base_visitor<Rundvik_interior>
{
public:
    using adapt_interior_position_visitor::visit;
    // Snaps to every edge of a neighbouring Rundvik interior.
    void visit(Rundvik_interior& v) override;
};

class Rundvik_resolve_overlap_visitor : public visitor, public base_visitor<Rundvik_interior>
{
public:
    explicit Rundvik_resolve_overlap_visitor(Rundvik_interior* subject) : m_subject(subject) {}
    ~Rundvik_resolve_overlap_visitor() override;
    void visit(Rundvik_interior& other) override;

private:
    Rundvik_interior* m_subject;
};

class Rundvik_corner_resize_visitor : public corner_module_resize_visitor,
                                      public base_visitor<corner_backpanel>,
                                      public base_visitor<corner_rod>
{
public:
    using corner_module_resize_visitor::visit;
    // 20 narrower and 20 shallower than the new module size.
    void visit(corner_backpanel& part) override;
    // Refitted when both new legs are at least 3050 deep, else deleted.
    void visit(corner_rod& part) override;
};

// ---- The Quellin line ----

class Quellin_interior : public walled_interior
{
public:
    explicit Quellin_interior(translation_repository* repository);
    ~Quellin_interior() override;

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Quellin_interior, walled_interior>(*this, v, go_up);
    }
    std::string class_id() const override;
    // A Quellin module and any module side; the rest by the walled rule.
    bool accept_object(object* o) override;
    // Joins the run with a Quellin run it meets at a right angle.
    void on_modules_changed() override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    // A module of the run's depth and colour, as high as the run less the
    // module base height; it keeps the Quellin policy of its constructor.
    module* create_module(int index) override;
    module_side* create_module_side() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

    // As the Rundvik run's, with a Quellin module.
    virtual module* add_module();
};

class Quellin_module : public line_module_parts<walled_module>
{
public:
    explicit Quellin_module(translation_repository* repository);
    ~Quellin_module() override;

    // A back panel re-lays the run's heights; the sides keep their marks.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Quellin_module, walled_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The walled-module rule.
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    // The Quellin policy's default thickness in from the left, for either side.
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
};

class Quellin_corner_module : public line_module_parts<corner_module>
{
public:
    explicit Quellin_corner_module(translation_repository* repository);
    ~Quellin_corner_module() override;

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Quellin_corner_module, corner_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    module_resize_visitor* get_resize_visitor() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
};

class Quellin_adapt_position_visitor : public adapt_interior_position_visitor,
                                       public base_visitor<Quellin_interior>
{
public:
    using adapt_interior_position_visitor::visit;
    void visit(Quellin_interior& v) override;
};

class Quellin_resolve_overlap_visitor : public visitor, public base_visitor<Quellin_interior>
{
public:
    explicit Quellin_resolve_overlap_visitor(Quellin_interior* subject) : m_subject(subject) {}
    ~Quellin_resolve_overlap_visitor() override;
    void visit(Quellin_interior& other) override;

private:
    Quellin_interior* m_subject;
};

class Quellin_corner_resize_visitor : public corner_module_resize_visitor,
                                      public base_visitor<corner_backpanel>,
                                      public base_visitor<corner_rod>
{
public:
    using corner_module_resize_visitor::visit;
    void visit(corner_backpanel& part) override;
    void visit(corner_rod& part) override;
};

} // namespace zel
