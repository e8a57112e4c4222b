// zel::variable_size_drawer_blende: an L-shaped filler that closes the part
// of a walled module's width a variable drawer leaves: a front panel in the
// plane of the drawer fronts and a side board behind it, between a shelf
// below and a shelf above, at one end of the free span between the
// module's sides; the drawers beside it take it as the end of their free
// width. It needs a Rundvik-family line. zel::double_vardrawer_set_blende:
// the blende beside double drawer sets, placed in any walled module, which
// exchanges its colour with the sets it touches. The drawers subsystem owns
// these classes and their operation names. Defined in
// catalogue/drawers/variable_size_drawer_blende.cpp (parts, colours, texts)
// and catalogue/drawers/drawer_kinds_placing.cpp (geometry, placing and
// the check, which read the module).
//
// Positions in the parent module's frame; tenths of a millimetre.
#pragma once

#include "catalogue/part_base/interior_object.h"
#include "graphics/primitives/box.h"

#include <string>
#include <utility>

namespace zel {

class carcass_module;

// The message of a blende that does not fill the height between two shelves.
inline constexpr char ERR_BLENDE_NOT_SUPPORTED[] = "ERR_BLENDE_NOT_SUPPORTED";

class variable_size_drawer_blende : public interior_object
{
public:
    // Size 1000 x 7460 x 5030, a first layout for it; no id, no colour.
    explicit variable_size_drawer_blende(translation_repository* repository);

    // Front and side take the colour; the side symbol a light grey.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // Only in a walled module of a Rundvik-family line; else the last layout stays.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_VARIABLE_SIZE_DRAWER_BLENDE" and its height number, by the line's form.
    std::string get_display_name() const override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    bool is_variable_drawer_front() const override { return true; }
    // "ERR_BLENDE_NOT_SUPPORTED" unless a shelf below and one above hold it
    // (2 mm at each end).
    void calc_env_dependencies() override;
    // The drawer levels of the interior follow; shelves below and above it in a Rundvik module.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I007".
    std::string get_qtx_group_code() const override;

    // ---- Own operations, in slot order ----

    // Lays a placing position onto the module: the nearer end of the free span, the line's height raster.
    virtual bool snap_position(carcass_module* module, vector3<int>& position);
    // Whether the side board stands at the blende's left end; false outside a walled module.
    virtual bool has_side_on_left() const;

    const primitives::box& get_front() const { return m_front; }
    const primitives::box& get_side() const { return m_side; }
    const primitives::box& get_side_symbol() const { return m_side_symbol; }

protected:
    // The free span (left, right) of the module at the point between its sides.
    static std::pair<int, int> free_span(const carcass_module* module, const vector3<int>& point);
    // The x of the nearer end of the span for a blende placed at x.
    static int nearer_end(const std::pair<int, int>& span, int x);
    // Whether the drawer beside a blende at `at` of that size (its own
    // minimum width, or drawer_room when above 0, plus the blende's width),
    // or the free span without a drawer beside it, leaves the blende room.
    bool leaves_room(carcass_module* module, const vector3<int>& at, const vector3<int>& size, int drawer_room) const;
    // Place as a blende: the drawer levels and the shelves.
    void place_as_blende();

private:
    primitives::box m_front;
    primitives::box m_side;
    primitives::box m_side_symbol;
};

class double_vardrawer_set_blende : public variable_size_drawer_blende
{
public:
    // Size 800 x 7460 x 5030.
    explicit double_vardrawer_set_blende(translation_repository* repository);

    // Takes the colour of the sets beside it that lie within its height,
    // without passing it back.
    void on_set_parent(object* old_parent, object* new_parent) override;
    // Then passes the new colour to the sets that touch it side by side.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_VARIABLE_SIZE_DRAWER_BLENDE".
    std::string get_display_name() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // Any line: the x of the nearer span end, the y of a double set it lies
    // on, the line's part raster.
    bool snap_position(carcass_module* module, vector3<int>& position) override;
};

} // namespace zel
