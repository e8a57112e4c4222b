// The drawer box (a drawer of fixed depths standing behind the module's
// doors) and the drawer box blende (the front panel that divides a module
// above or beside drawer boxes, built). The drawers own these classes and
// their operation names. The box is defined in
// catalogue/drawers/drawer_boxes.cpp.
#pragma once

#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_box_shape.h"
#include "graphics/primitives/box.h"

#include <string>

namespace zel {

class shelf;

class drawer_box : public shaped_drawer
{
public:
    // Id "drawer_box", size 3500 x 3620 x 3940, front type 0.
    explicit drawer_box(translation_repository* repository);

    object* do_clone() const override;
    // Back, body and separator; front type 0 the frames, panels and knobs,
    // 1 the wooden fronts and their recessed grips.
    void do_publish(unsigned flags) override;
    // "front_type" after the drawer's keys (0 when absent).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override { return accept_as<drawer_box, drawer>(*this, v, go_up); }
    std::string class_id() const override;
    // "ODN_DRAWERBOX" with the front kind ("ODN_DRAWERBOX_ALUFRAME" or
    // "ODN_DRAWERBOX_WOOD") and the material orientation text.
    std::string get_display_name() const override;
    // The drawer's blocking check; then the box stands on the shelf under
    // its centre (or drops to 0), and the shelves under (unless the bottom
    // shelf) and over it become construction shelves.
    void calc_env_dependencies() override;
    // Width 5500, the line's drawer box height (3620 without a line), the
    // module's depth snapped to 5030.
    bool adapt_size(vector3<int>& size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // On the shelf below, inside the module's inner range, at the module front.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // The one standard depth 5030: taken when the depth is at least 5030.
    bool snap_depth(int& depth) const override;

    // A line part of the kind drawer_box (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::drawer_box || drawer::is_line_part(kind);
    }

    // ---- Virtual operations after the drawer's, in slot order ----

    // The only width, 5500; true.
    virtual bool snap_width(int& width) const;
    // The kind of front (saved as "front_type"): 0 aluminium frame, 1 wood,
    // any other a plain front.
    virtual void set_front_type(int type) { m_front_type = type; }
    int get_front_type() const override { return m_front_type; }

    // The highest shelf of the parent at or below the point whose width holds
    // its x, or with above the lowest at or above it; null when none.
    static shelf* find_shelf(const vector3<int>& point, const object* parent, bool above);

private:
    int m_front_type = 0;
};

// The front panel with one side board that closes the gap between a row of
// drawer boxes and the module's inner side, as high as the stack of
// variable drawer boxes beside it; the walled module counts it as a divider
// of its free width. Defined in catalogue/drawers/drawer_box_blende.cpp.
class drawer_box_blende : public interior_object
{
public:
    // Id "drawerbox_blende", size 3500 x 3620 x 3940; side board, front
    // panel and the side symbol (a black pen of style 1, a light grey fill).
    explicit drawer_box_blende(translation_repository* repository);

    // The side board and the front panel take the colour, grain turned.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "type" after the interior object's keys (0 or 1; another is told and taken as 0).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // Only with a line.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<drawer_box_blende, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_DRAWERBOX_BLENDE".
    std::string get_display_name() const override;
    // In a walled module: the module's depth, a width of 67 to 850 mm
    // either way (a new blende keeps its size until it has a parent).
    bool adapt_size(vector3<int>& size) override;
    // Takes the module's line.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Between a shelf below and one above, at the end of the free width
    // away from the one drawer box beside it.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // From the free width's end to the drawer box, as high as the stack of
    // drawer boxes beside it (at most 365 mm) or the clear height below the
    // next shelf.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I007".
    std::string get_qtx_group_code() const override;

    // ---- Non-virtual operations ----

    // 0 when the drawer boxes stand to its right (its side board at its
    // right end), 1 when they stand to its left.
    unsigned get_type() const { return m_type; }
    void set_type(unsigned type) { m_type = type; }
    // The height of the stack of drawer boxes that starts at the box beside
    // a blende of that position, size and type: each box's height and 20,
    // with the panel between stacked boxes; at most 3650; 0 without a line.
    int calc_stack_height(const vector3<int>& position, const vector3<int>& size, const object* box,
                          const object* module) const;

    const primitives::box& get_side_board() const { return m_side_board; }
    const primitives::box& get_front_panel() const { return m_front_panel; }
    const primitives::box& get_side_symbol() const { return m_side_symbol; }

private:
    unsigned m_type = 0;
    primitives::box m_side_board;
    primitives::box m_front_panel;
    primitives::box m_side_symbol;
};

} // namespace zel
