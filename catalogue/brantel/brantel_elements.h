// The Brantel wall-hung cabinets: carcasses of five boards that hang on a
// wall, each holding one Brantel module (brantel_module.h) with what the
// element is for: shelves and dividers (the open element), drawers (the
// drawer element, in one of two variants) or a flap (the flap element).
// zel::brantel_element_base is the line's element: its policy, article
// code, placing (bound to a wall, snapped to the cabinets beside it, kept in
// the room and under the ceiling, within the line's sizes), board thickness,
// front gap, depth with fronts and variant. The queries below look over the
// elements and top plates of a design for the top plates and the order.
// The Brantel line owns these classes and their operation names.
//
// Lengths are tenths of a millimetre. An element's own frame: x along its
// width, y up its height, z along its depth from its back (on the wall).
#pragma once

#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/part_base/wall_placing.h"
#include "graphics/primitives/box.h"
#include "modelbase/objects/visitor.h"

#include <string>
#include <vector>

namespace zel {

class brantel_drawer;
class brantel_flap;
class brantel_module;
class brantel_top;
class brantel_turning_door;
class end_side;
class interior_grip;
class interior_roof;
class object_space;
class walled_interior;
class wall;

// The flag the flap element (the drawer element) sets on itself: the line's
// limits, the module's admission and its fronts follow it.
inline constexpr char FLAG_ELEMENT_FOR_FLAP[] = "FLAG_ELEMENT_FOR_FLAP";
inline constexpr char FLAG_ELEMENT_FOR_DRAWER[] = "FLAG_ELEMENT_FOR_DRAWER";
// The context menu offers no flip for an object that carries it.
inline constexpr char FLAG_NO_FLIP[] = "FLAG_NO_FLIP";

// The element's fronts, as its line's front allowance reads them.
class brantel_front_holder
{
public:
    virtual ~brantel_front_holder() = default;

    virtual std::vector<const object*> get_brantel_drawers() const = 0;
    virtual std::vector<const object*> get_brantel_turning_doors() const = 0;
    virtual std::vector<const object*> get_brantel_flaps() const = 0;
};

// A search for elements whose top lies at one height, passed by value.
struct element_level_query
{
    // Two world points of the searched span.
    vector3<int> from;
    vector3<int> to;
    // The world height the top of a found element must have exactly.
    int level = 0;
    // The whole degrees a found element's global rotation must round to.
    int rotation = 0;
    // An element the span meets only in part is found too.
    bool partial = false;
    // Elements the span lies on or above (below).
    bool above = false;
    bool below = false;
};

class brantel_element_base : public interior_object, public brantel_front_holder
{
public:
    // The Brantel line's policy and its default colour.
    explicit brantel_element_base(translation_repository* repository);

    // ---- Overrides of the model's and the interior object's operations ----

    bool adapt_position(vector3<int>& position, int step) override;
    // The interior object's values, on the Brantel line whatever line the file names.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brantel_element_base, interior_object>(*this, v, go_up);
    }
    bool is_toplevel_objecttype() const override;
    bool adapt_size(vector3<int>& size) override;
    // A negative size turns positive with the position moved; the tools'
    // auxiliary primitives are dropped.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I022" for every element.
    std::string get_qtx_article_code() const override;

    std::vector<const object*> get_brantel_drawers() const override;
    std::vector<const object*> get_brantel_turning_doors() const override;
    std::vector<const object*> get_brantel_flaps() const override;

    // ---- Virtual operations after interior_object's, in slot order ----

    // Nothing; nothing calls it.
    virtual void element_hook();
    // The one visitor of the line, built on first use.
    virtual adapt_position_visitor* get_adapt_position_visitor();
    // While the element follows the mouse: bound to a wall, pulled into the
    // room, snapped to the cabinets beside it, kept in the free floor and
    // magnetized. Always true.
    virtual bool snap_placing_position(sized_object* placed, vector3<int>& position);
    // The size on whole millimetres, magnetized and within the line's
    // limits; false when the free floor cuts the width or the ceiling lies
    // below the top at a corner. The size keeps its adapted values.
    virtual bool fit_placing_size(sized_object* placed, vector3<int>& size);
    // The line's side-board thickness (220 without a policy).
    virtual int get_board_thickness() const;
    // The gap between a front and the element's outer edges: 20.
    virtual int get_front_gap() const;
    // The depth with the line's front allowance for the element's fronts.
    virtual int get_depth_with_fronts() const;
    // 1; the drawer element answers by its drawers.
    virtual int get_variant() const;

    // ---- Non-virtual operations ----

    // A top plate covers the element; kept by mark_brantel_elements_under_tops.
    bool is_under_top() const { return m_under_top; }
    void set_under_top(bool under_top) { m_under_top = under_top; }
    // The wall the element was bound to while placed; null when none, or
    // when that wall is gone.
    wall* get_wall() const;
    // The same wall in the given design (the one the element is placed in
    // while a place box stands for it); the element's own without one.
    wall* get_wall_in(const object_space* space) const;
    const wall_binding& get_wall_binding() const { return m_wall; }

private:
    bool m_under_top = false;
    wall_binding m_wall;
};

// Snaps a Brantel element being placed to the cabinets beside it: the
// elements, walled interiors, interior roofs and end sides meet it edge to
// edge in height and along its width; any other sized object by the
// framework's rule; wall panels not at all.
class brantel_element_adapt_position_visitor : public adapt_position_visitor,
                                               public base_visitor<brantel_element_base>,
                                               public base_visitor<walled_interior>,
                                               public base_visitor<interior_roof>,
                                               public base_visitor<end_side>
{
public:
    using adapt_position_visitor::visit;

    // Offers the top-level sized objects of the design whose extent along
    // the moving object's width lies within the attract distance of its own
    // and whose origin lies less than 10000 from it along its depth.
    void collect_candidates() override;
    virtual void visit_brantel_element_base(brantel_element_base& v);
    virtual void visit_walled_interior(walled_interior& v);
    virtual void visit_interior_roof(interior_roof& v);
    virtual void visit_end_side(end_side& v);

    void visit(brantel_element_base& v) override { visit_brantel_element_base(v); }
    void visit(walled_interior& v) override { visit_walled_interior(v); }
    void visit(interior_roof& v) override { visit_interior_roof(v); }
    void visit(end_side& v) override { visit_end_side(v); }

    // Moves the query point onto the neighbour's bottom or top and its left
    // or right edge within half the attract distance; the nearest wins.
    void adapt_to_neighbour(sized_object& neighbour);
};

// Each component held to the limits: the width and height keep their sign
// (0 becomes the minimum), the depth has none.
vector3<int> clamp_size_to_limits(const vector3<int>& size, const vector3<int>& minimum, const vector3<int>& maximum);

// Every Brantel element (top plate) of the design, in object-map order;
// none without a space.
std::vector<brantel_element_base*> find_brantel_elements(const object_space* space);
std::vector<brantel_top*> find_brantel_tops(const object_space* space);
// The elements whose top lies at the query's level, of its rotation, that
// its span meets, sorted left to right along their x axis.
std::vector<brantel_element_base*> find_elements_at_level(const object_space* space, element_level_query query);
// The same search at the world height of the element's top (the top plate's height).
std::vector<brantel_element_base*> find_elements_at_element_top(const object_space* space,
                                                                 const brantel_element_base* element,
                                                                 element_level_query query);
std::vector<brantel_element_base*> find_elements_at_top_plate(const object_space* space, const brantel_top* top,
                                                              element_level_query query);
// The world height of the element's top face.
int element_top_level(const brantel_element_base& element);

// Whether the flap centres the grip in its front's height: false for the
// internal, the two square and the 3187 and 3188 grips.
bool is_centred_flap_grip(const interior_grip* grip);

// The wall-hung element: its five boards (sides, top, bottom, back), drawn
// from its size; pushed against its wall while placed, within the sizes a
// wall carries, holding one Brantel module that it creates when it is first
// placed.
class brantel_hanging_element : public brantel_element_base
{
public:
    explicit brantel_hanging_element(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The read colour reaches the boards, as a colour set does.
    void on_xml_read(const version& application, const version& collection) override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    // "ERR_OBJECT_TOO_HIGH" (state 1) while its top stands above the
    // ceiling over its footprint: a ceiling lowered after it was hung (D-7042).
    void calc_env_dependencies() override;
    // None: the element is not dragged.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // The base's rules, then the back onto the bound wall.
    bool snap_placing_position(sized_object* placed, vector3<int>& position) override;
    // The base's rules, then the wall's size envelope and the line's element rasters.
    bool fit_placing_size(sized_object* placed, vector3<int>& size) override;
    // The base's place; then, the first time, the element's module with its fronts.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Only its Brantel module.
    bool accept_object(object* o) override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brantel_hanging_element, brantel_element_base>(*this, v, go_up);
    }

    const primitives::box& get_left_side() const { return m_left_side; }
    const primitives::box& get_right_side() const { return m_right_side; }
    const primitives::box& get_top_board() const { return m_top_board; }
    const primitives::box& get_bottom_board() const { return m_bottom_board; }
    const primitives::box& get_back_board() const { return m_back_board; }

protected:
    // The kind's id and flag (none: nullptr), and the default colour once more.
    void set_kind(const char* id, const char* flag);

private:
    primitives::box m_left_side;
    primitives::box m_right_side;
    primitives::box m_top_board;
    primitives::box m_bottom_board;
    primitives::box m_back_board;
};

// The (maximum width, maximum height) pairs a wall carries, in this order.
const std::vector<std::pair<int, int>>& hanging_size_envelope();

class brantel_hanging_element_open : public brantel_hanging_element
{
public:
    explicit brantel_hanging_element_open(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brantel_hanging_element_open, brantel_hanging_element>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_BRANTEL_HANGING_ELEMENT".
    std::string get_display_name() const override;
};

class brantel_hanging_element_drawer : public brantel_hanging_element
{
public:
    explicit brantel_hanging_element_drawer(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brantel_hanging_element_drawer, brantel_hanging_element>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_BRANTEL_HANGING_ELEMENT" - "ODN_SINGLE_DRAWER".
    std::string get_display_name() const override;
    // 2 when the element is higher than 5000 and its first drawer at most
    // 2000 high, else 1.
    int get_variant() const override;

    // An element exactly 6000 high rebuilds its drawers in the other
    // variant; any other stays.
    virtual void switch_variant();
};

class brantel_hanging_element_flap : public brantel_hanging_element
{
public:
    explicit brantel_hanging_element_flap(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brantel_hanging_element_flap, brantel_hanging_element>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_BRANTEL_HANGING_ELEMENT" - and the flap's direction.
    std::string get_display_name() const override;
};

// The Brantel modules (drawers, flaps) below an object, in pre-order of its
// children; those marked for deletion are left out. None for a null object.
std::vector<brantel_module*> find_brantel_modules(object* o);
brantel_module* first_brantel_module(object* o);
std::vector<brantel_drawer*> find_brantel_drawers(object* o);
std::vector<brantel_flap*> find_brantel_flaps(object* o);
brantel_flap* first_brantel_flap(object* o);
std::vector<brantel_turning_door*> find_brantel_turning_doors(object* o);
// The nearest ancestor (from the parent up) that is a Brantel element.
brantel_element_base* find_brantel_element(const object* o);

// A Brantel part read from a design keeps the Brantel line's policy: when the
// file names no line, a line the catalogue does not have (the reader has
// logged it) or another line, the Brantel line is taken; another line is
// logged with the file, the part and the line. Nothing without the Brantel
// policy built.
void keep_brantel_line(interior_object& part, const xml::tag& element);

// Destroys the line's position visitor and the modules' resize visitor when
// they were built (when the plug-in is freed).
void release_brantel_statics();

} // namespace zel
