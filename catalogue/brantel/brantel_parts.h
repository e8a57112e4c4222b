// The board parts that complete the Brantel cabinets: the top plate laid
// over a row of elements standing side by side (it sizes itself to the
// elements below it, fits itself again whenever an element comes or goes and
// deletes itself when none is left), the shelf of a Brantel module and the
// divider standing upright in the module's middle. The Brantel line owns
// these classes and their operation names.
//
// Sizes are (width, height, depth) = (x, y, z), y up, z to the front; the
// height of a top plate is its thickness.
#pragma once

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/part_base/interior_object.h"
#include "graphics/primitives/box.h"

#include <string>
#include <vector>

namespace zel {

class brantel_element_base;

class brantel_top : public interior_object
{
public:
    // Named "brantel_top", on the Brantel policy with its default colour; it
    // fits itself at the next check.
    explicit brantel_top(translation_repository* repository);

    // Listens to the objects coming into and leaving the design.
    void on_set_object_space(object_space* old_space, object_space* new_space) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The read colour reaches the plate, as a colour set does.
    void on_xml_read(const version& application, const version& collection) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brantel_top, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The base's values, on the Brantel line whatever line the file names.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // An element (or a part of one) added, or anything removed: the top fits
    // itself at the next check.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // "ODN_TOP_PLATE".
    std::string get_display_name() const override;
    // Only on a Brantel element.
    bool is_valid_placement_reference(object* reference) override;
    // None: the top is not dragged.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    void calc_env_dependencies() override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The left or the right upper back edge of the element pointed at; true
    // on an element.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The thickness kept; half an element first, then the length dragged,
    // ending flush with an element's edge; false beyond the elements below,
    // over a gap or an element of another depth, or beyond the longest top.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // Empty: the top is ordered by its article rule.
    std::string get_qtx_article_code() const override;

    // ---- Own operations ----

    // The elements whose top face lies at the top's height, of its rotation,
    // that its footprint meets, left to right.
    std::vector<brantel_element_base*> find_elements_below() const;
    // Fits the top over the elements below it (from the left-most to the far
    // edge of the right-most, as deep as the deepest with its fronts) and
    // links it to the left-most; marks itself for deletion when none is left.
    void refit();
    // Stores the element's id; none clears it.
    void set_linked_element(const brantel_element_base* element);
    // The element of the stored id in the design; null when the top is
    // marked for deletion, has no design, stores no id or the id names no
    // Brantel element.
    brantel_element_base* get_linked_element() const;
    bool needs_refit() const { return m_needs_refit; }
    const primitives::box& get_plate() const { return m_plate; }

private:
    bool m_needs_refit = true;
    std::string m_linked_element_id;
    primitives::box m_plate;
};

class brantel_shelf : public shelf
{
public:
    // Named "Brantel Shelf".
    explicit brantel_shelf(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override { return accept_as<brantel_shelf, shelf>(*this, v, go_up); }
    std::string class_id() const override;
    // The base's values, on the Brantel line whatever line the file names.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // "ODN_SHELF".
    std::string get_display_name() const override;
    // Only into a Brantel module (a placed shelf stays in its own), at most
    // at the module's highest level.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    std::string get_qtx_article_code() const override;
};

class brantel_divider : public module_internal_side
{
public:
    // Named "brantel_divider", on the interiors layer.
    explicit brantel_divider(translation_repository* repository);

    bool adapt_position(vector3<int>& position, int step) override;
    // The board takes the colour (and the internal side's body under it).
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The read colour reaches the board, as a colour set does.
    void on_xml_read(const version& application, const version& collection) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brantel_divider, module_internal_side>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The base's values, on the Brantel line whatever line the file names.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // "ODN_SEPARATION".
    std::string get_display_name() const override;
    bool adapt_size(vector3<int>& size) override;
    // A negative size turns positive; placed as a plain part (no shelf is
    // made above it and the module's parts stay where they are).
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // In the module's middle, on its bottom board, at its back.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // One board thick, between the bottom and the top board, as deep as the module lets parts be.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_article_code() const override;
    // It stands on the module's bottom board, whatever lies below it.
    int get_bottom_level(const object* module) const override;

    const primitives::box& get_board() const { return m_board; }

private:
    primitives::box m_board;
};

} // namespace zel
