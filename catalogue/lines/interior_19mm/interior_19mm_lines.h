// The three walled interior lines that are the line scheme and little more:
// the legacy Vardun 19 mm line, the Dalent 18 mm line (also read under its
// older type ids) and the Ostrel line. Each has an interior (one run of
// modules between module sides), a module and a corner module with the
// line's policy, and its visitors: the adapt-position pass that snaps to a
// run of the same line, the corner join of two runs of the line that meet at
// a right angle, and the corner resize that refits the corner back panel and
// the corner rod. The classes store nothing beyond their bases' keys.
#pragma once

#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/lines/common/line_module_parts.h"

#include <string>

namespace zel {

class corner_backpanel;
class corner_rod;
class turning_door_dalent;

// The policy of each line, or null while the policies are not built.
const interior_info* vardun_line_policy();
const interior_info* dalent18_line_policy();
const interior_info* ostrel_line_policy();

class turning_door;
// A turning door that a Vardun or Pravik module or corner takes: no
// aluminium frame and a door variant other than 1.
bool plain_turning_door(const turning_door& door);

// ---- Visitors every line of the scheme instantiates ----

// Snaps to every edge of a neighbouring run of the same line.
template <class Interior>
class line_adapt_position_visitor : public adapt_interior_position_visitor, public base_visitor<Interior>
{
public:
    using adapt_interior_position_visitor::visit;
    void visit(Interior& v) override { adapt(&v, false, false); }
};

// Joins the run it serves with a run of the same line that it meets at a
// right angle. Lives for one resolution; does not own the run.
template <class Interior, class Corner, corner_join How>
class line_resolve_overlap_visitor : public visitor, public base_visitor<Interior>
{
public:
    explicit line_resolve_overlap_visitor(Interior* subject) : m_subject(subject) {}
    void visit(Interior& other) override { join_line_corner<Interior, Corner>(m_subject, &other, How); }

private:
    Interior* m_subject;
};

// The corner back panel 20 narrower and 20 shallower than the new size; the
// corner rod refitted while both new legs are at least 3050 deep, else deleted.
class line_corner_resize_visitor : public corner_module_resize_visitor,
                                   public base_visitor<corner_backpanel>,
                                   public base_visitor<corner_rod>
{
public:
    using corner_module_resize_visitor::visit;
    void visit(corner_backpanel& part) override;
    void visit(corner_rod& part) override;
};

// ---- Vardun 19 mm ----

class interior_19mm_module;
class interior_19mm_corner_module;

class interior_19mm : public walled_interior
{
public:
    explicit interior_19mm(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override { return accept_as<interior_19mm, walled_interior>(*this, v, go_up); }
    std::string class_id() const override;
    // The translation of "WARNING_OLD_COLLECTION_19MM".
    std::string get_extra_text() const override;
    // A Vardun module and any module side; the rest by the walled rule.
    bool accept_object(object* o) override;
    void on_modules_changed() override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    module* create_module(int index) override;
    module_side* create_module_side() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

    virtual module* add_module();
};

class interior_19mm_module : public line_module_parts<walled_module>
{
public:
    explicit interior_19mm_module(translation_repository* repository);

    // A back panel marks the sides beside it; a fold-out bed removes the
    // back panels and the plinths first.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<interior_19mm_module, walled_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    // The policy's side thickness in from the left.
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
};

class interior_19mm_corner_module : public line_module_parts<corner_module>
{
public:
    explicit interior_19mm_corner_module(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<interior_19mm_corner_module, corner_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_extra_text() const override;
    // No side light sets and no variable-size drawers (the Vardun drawer fits
    // Vardun modules only); turning doors without aluminium frame.
    bool accept_object(object* o) override;
    module_resize_visitor* get_resize_visitor() override;
    // The policy's side thickness, also with an extended corner side.
    int get_corner_side_width() const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
};

using interior_19mm_adapt_position_visitor = line_adapt_position_visitor<interior_19mm>;
using interior_19mm_resolve_overlap_visitor =
    line_resolve_overlap_visitor<interior_19mm, interior_19mm_corner_module, corner_join::plain>;
class interior_19mm_corner_resize_visitor : public line_corner_resize_visitor
{
};

// ---- Dalent 18 mm ----

class module_dalent_18mm;
class corner_module_dalent_18mm;

class interior_dalent_18mm : public walled_interior
{
public:
    explicit interior_dalent_18mm(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<interior_dalent_18mm, walled_interior>(*this, v, go_up);
    }
    std::string class_id() const override;
    // A Dalent module and any module side; no pull-out shelf; the rest by the walled rule.
    bool accept_object(object* o) override;
    void on_modules_changed() override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    module* create_module(int index) override;
    module_side* create_module_side() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

    virtual module* add_module();
};

class module_dalent_18mm : public line_module_parts<walled_module>
{
public:
    // Slope variant 2.
    explicit module_dalent_18mm(translation_repository* repository);

    // A back panel re-lays the run's heights.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<module_dalent_18mm, walled_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    // The policy's default thickness in from the left.
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    // Only shelves, plinths and back panels, and never with raster variant 1.
    bool check_children() const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
};

class corner_module_dalent_18mm : public line_module_parts<corner_module>
{
public:
    explicit corner_module_dalent_18mm(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<corner_module_dalent_18mm, corner_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    bool accept_object(object* o) override;
    module_resize_visitor* get_resize_visitor() override;
    // No corner shelf.
    bool allows_corner_shelf() const override;
    int get_corner_side_width() const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
};

using interior_dalent_18mm_adapt_position_visitor = line_adapt_position_visitor<interior_dalent_18mm>;
using interior_dalent_18mm_resolve_overlap_visitor =
    line_resolve_overlap_visitor<interior_dalent_18mm, corner_module_dalent_18mm, corner_join::by_corner_type>;
// Also turns a Dalent turning door as the corner resize turns any turning door.
class corner_module_dalent_18mm_resize_visitor : public line_corner_resize_visitor,
                                                 public base_visitor<turning_door_dalent>
{
public:
    using line_corner_resize_visitor::visit;
    void visit(turning_door_dalent& part) override;
};

// ---- Ostrel ----

class Ostrel_module;
class Ostrel_corner_module;

class Ostrel_interior : public walled_interior
{
public:
    explicit Ostrel_interior(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Ostrel_interior, walled_interior>(*this, v, go_up);
    }
    std::string class_id() const override;
    bool accept_object(object* o) override;
    void on_modules_changed() override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    module* create_module(int index) override;
    module_side* create_module_side() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

    virtual module* add_module();
};

class Ostrel_module : public line_module_parts<walled_module>
{
public:
    explicit Ostrel_module(translation_repository* repository);

    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override { return accept_as<Ostrel_module, walled_module>(*this, v, go_up); }
    std::string class_id() const override;
    // No pull-out shelf; section boxes and the newer shoe rack.
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
};

class Ostrel_corner_module : public line_module_parts<corner_module>
{
public:
    explicit Ostrel_corner_module(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Ostrel_corner_module, corner_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    module_resize_visitor* get_resize_visitor() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
};

using Ostrel_adapt_position_visitor = line_adapt_position_visitor<Ostrel_interior>;
using Ostrel_resolve_overlap_visitor =
    line_resolve_overlap_visitor<Ostrel_interior, Ostrel_corner_module, corner_join::plain>;
class Ostrel_corner_resize_visitor : public line_corner_resize_visitor
{
};

} // namespace zel
