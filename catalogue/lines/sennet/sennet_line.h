// The Sennet bookshelf: a free-standing stepped row of 38 mm boards, open on
// both sides. The interior stands on a base and a bottom plate that run under
// every module; each run of neighbouring modules with one top height is
// covered by one top plate. A module is a column of compartments on a fixed
// pitch with a Sennet shelf on each; a compartment takes a back panel (which
// carries a standing glass panel on either face), a lying glass panel and a
// glass or solid door, at the front or, turned by 180 degrees, at the back.
// A top plate carries glass top panels.
//
// Lengths are tenths of a millimetre; vectors are (width, height, depth), y
// up; in a module z = 0 is the back edge for parts that face the same way as
// the module.
#pragma once

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/doors/core/door_color_visitors.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/stepped_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/lines/common/line_board.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/part_base/interior_object.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/line.h"
#include "graphics/primitives/polygon.h"
#include "graphics/primitives/polyline.h"

#include <array>
#include <string>
#include <vector>

namespace zel {

class interior_sennet;
class glass_panel_sennet;
class glass_top_panel_sennet;

// The Sennet line's policy, or null while the policies are not built.
const interior_info* sennet_line_policy();

// Flags of the bookshelf: the interior's top plates must be laid again; a
// top plate the interior may remove.
inline constexpr char FLAG_TOP_RECALC[] = "TOP_RECALC";
inline constexpr char FLAG_DELETION_AUTHORIZED[] = "DELETION_AUTHORIZED";

class interior_sennet : public stepped_interior
{
public:
    // The Sennet policy and its default colour.
    explicit interior_sennet(translation_repository* repository);

    // The colour spreads over the whole bookshelf (interior, shelves, direct children).
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<interior_sennet, stepped_interior>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Sennet modules, any module side, the plates and the base; the rest by the walled rule.
    bool accept_object(object* o) override;
    // Bottom plate and base never go; a top plate only when it is flagged
    // "DELETION_AUTHORIZED"; removing a Sennet side lays the row out again.
    bool delete_child(object* child) override;
    // Lays the top plates again while "TOP_RECALC" is set, then clears it.
    // The mark a walled interior gets when it is read, to be laid out again,
    // goes: the bookshelf lays itself out as it is read and acts on none of it.
    // A top above the ceiling over its footprint is "ERR_OBJECT_TOO_HIGH"
    // (state 1), as a run's (D-7040).
    void calc_env_dependencies() override;
    // Base and bottom plate follow the size; the top plates are laid again.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The run, then its bottom plate, base and top plates; a refused run
    // (null) gets none.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // "W002"; empty when the policy lists no article code.
    std::string get_qtx_article_code() const override;
    void on_modules_changed() override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    // A Sennet module of the row's depth and colour, as high as the row less
    // the allowance (none on a floor panel); not yet inserted.
    module* create_module(int index) override;
    module_side* create_module_side() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

    virtual module* add_module();

    // One top plate over each maximal run of adjacent modules of one top;
    // existing plates go to the runs they already cover first; a reused
    // plate that moves loses its glass top panels; surplus plates are
    // flagged and marked for deletion.
    void update_top_plates();
    // The compartments of all Sennet modules (the order quantity).
    int count_compartments() const;
    // Whether a Sennet module holds a direct child turned by exactly 180 degrees.
    bool has_back_facing_parts() const;
};

// The plates and the base run under (or over) the modules; each is one box.
class sennet_plate : public line_board
{
public:
    explicit sennet_plate(translation_repository* repository);

    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<sennet_plate, interior_object>(*this, v, go_up);
    }
    // The line's name and the translation of the plate's order-text key.
    std::string get_display_name() const override;

protected:
    // The colour goes over the whole bookshelf (not while a design is read).
    void spread_color(const refcount_ptr<object_color>& color) override;
};

class bottom_plate_sennet : public sennet_plate
{
public:
    explicit bottom_plate_sennet(translation_repository* repository);

    // (0, 380, 0): on the base.
    bool adapt_position(vector3<int>& position, int step) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<bottom_plate_sennet, sennet_plate>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The row's footprint, one board thick.
    bool adapt_size(vector3<int>& size) override;

protected:
    const char* display_key() const override { return "ODN_BOTTOM_PLATE"; }
};

class top_plate_sennet : public sennet_plate
{
public:
    explicit top_plate_sennet(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<top_plate_sennet, sennet_plate>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Glass top panels only.
    bool accept_object(object* o) override;

    // Every glass top panel on the plate goes through delete_child.
    void remove_glass_top_panels();

protected:
    const char* display_key() const override { return "ODN_TOP_PLATE"; }
};

class base_sennet : public sennet_plate
{
public:
    explicit base_sennet(translation_repository* repository);

    // (100, 0, 100): 10 mm in from every edge.
    bool adapt_position(vector3<int>& position, int step) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<base_sennet, sennet_plate>(*this, v, go_up);
    }
    std::string class_id() const override;
    // 200 narrower and shallower than the row, one board high.
    bool adapt_size(vector3<int>& size) override;

protected:
    const char* display_key() const override { return "ODN_BASE"; }
};

class module_sennet : public line_module_parts<walled_module>
{
public:
    // The Sennet policy and its default colour; 4620 x 23490 x 4740.
    explicit module_sennet(translation_repository* repository);

    // A moved module keeps its top when its height was set by hand, else it
    // is as high as its row less the allowance; the row's top plates are
    // laid again.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    // A framework back panel re-lays the row's heights and marks the sides.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<module_sennet, walled_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Sennet shelves, back panels, glass panels and doors only.
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    // No stability or room checks; the mark a walled module gets when it is
    // read, to fit its shelves' depths again, goes unused (a Sennet module's
    // shelves keep the depths they were read with).
    void calc_env_dependencies() override;
    // The internal width follows the width; a new height completes the shelves.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Parts added into the module face the viewer.
    bool turns_placed_objects_to_viewer() const override { return true; }
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    // The height under the room's ceiling and slopes: the lowest limit at
    // the four corners of the module.
    int adapt_to_parent_interior(const vector3<int>& size) override;
    void fill(int room_height, bool with_back_panel) override;
    // Every child goes; a shelf on each multiple of the pitch up to the height.
    void build_default_filling(int room_height, bool with_back_panel, bool steel_shelves) override;
    // Everything but the Sennet shelves goes (with a policy).
    void clear_filling() override;
    shelf* create_shelf() override;

    // The shelves the default filling lacks are added; the others stay.
    void complete_filling();
    // The direct shelf child whose x range holds the point: the lowest at or
    // above it, or the highest at or below it; null for none.
    shelf* find_shelf_near(bool above, const vector3<int>& point) const;
    // Sennet shelves + 1.
    int count_compartments() const;
    bool has_back_facing_part() const;
};

// A plain shelf on the module's pitch; it cannot be dragged.
class shelf_sennet : public shelf
{
public:
    explicit shelf_sennet(translation_repository* repository);

    // The colour spreads over the bookshelf.
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override { return accept_as<shelf_sennet, shelf>(*this, v, go_up); }
    std::string class_id() const override;
    drag_handler* get_drag_handler(const vector3<double>&) override { return nullptr; }
    // Always a plain shelf (type 0).
    void set_shelf_type(int type) override;
    // Part of the bookshelf's compartments, listed without a price: no code
    // where the catalogue files none (D-4103).
    std::string get_article_code() const override;
};

class module_side_sennet : public module_side
{
public:
    explicit module_side_sennet(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<module_side_sennet, module_side>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name, the side and its notched faces.
    std::string get_display_name() const override;
    drag_handler* get_drag_handler(const vector3<double>&) override { return nullptr; }

    // The faces the back panels beside the side notch: (back, front).
    std::pair<bool, bool> get_notch_faces() const;
    // As the Sennet shelf's (D-4103).
    std::string get_article_code() const override;
};

// The board that closes one compartment; a standing glass panel may cover
// either face. The glass panels are its children; the two links are taken
// from them.
class backpanel_sennet : public interior_object, public two_faced_part
{
public:
    explicit backpanel_sennet(translation_repository* repository);
    backpanel_sennet(const backpanel_sennet& other);

    // A glass colour is taken (it makes a glass panel); others by the line.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    // A glass panel becomes the front (same rotation) or the back one.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // Shows its module's error while it has none of its own.
    const object* get_shown_error_holder() const override { return get_parent(); }
    // "gp_front_id" and "gp_back_id".
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // The links are taken from the glass panels the panel holds; an id read
    // that names none of them is dropped with a log line.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    // Visits as a Sennet back panel, else as a part of two faces (the colour
    // tool), when the visitor handles that class.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<backpanel_sennet>(*this, v) || visit_as<two_faced_part>(*this, v) ||
               (go_up && interior_object::accept(v, go_up));
    }
    std::string class_id() const override;
    // The hit point's depth becomes the panel's depth for a view onto its
    // back (within 0.1 degree of its face normal), else 0; then the colour
    // is set there and the panel is coloured by hand.
    void color_viewed_face(const refcount_ptr<object_color>& color, const vector3<double>& view_direction,
                           const vector3<double>& hit_point, primitives::basic_object* primitive) override;
    using interior_object::set_color;
    // A glass colour puts a standing glass panel on the face clicked.
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    std::string get_display_name() const override;
    // Standing glass panels.
    bool accept_object(object* o) override;
    // Deleting a glass panel clears its link.
    bool delete_child(object* child) override;
    // At the back (or, turned, the front) of the compartment above the
    // nearest shelf; refused where a glass door stands.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    bool turns_placed_objects_to_viewer() const override { return true; }
    // "W022".
    std::string get_qtx_article_code() const override;

    glass_panel_sennet* get_glass_panel_1() const;
    glass_panel_sennet* get_glass_panel_2() const;
    void set_glass_panel_1(const glass_panel_sennet* panel);
    void set_glass_panel_2(const glass_panel_sennet* panel);
    // The linked glass panels found (0, 1 or 2).
    virtual int count_glass_panels() const;
    // Whether a Sennet glass door of the module stands at exactly y and z.
    static bool glass_door_at(const object* module, int y, int z);

private:
    // The links from the standing glass panels among the children.
    void link_glass_children();
    glass_panel_sennet* find_glass_panel(const std::string& id) const;

    primitives::box m_body;
    std::array<primitives::line, 4> m_cross_lines;
    primitives::polygon m_white_disc;
    primitives::polygon m_black_disc;
    std::string m_glass_panel_1_id;
    std::string m_glass_panel_2_id;
};

// Glass lying on a compartment's floor (type 1) or standing on a face of a
// back panel (type 0).
class glass_panel_sennet : public interior_object
{
public:
    explicit glass_panel_sennet(translation_repository* repository);

    // Glass colours; a decor colour on a standing panel removes it and
    // colours its back panel.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // Shows its module's error while it has none of its own.
    const object* get_shown_error_holder() const override { return get_parent(); }
    // "type".
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<glass_panel_sennet, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // A lying panel fits between the back panels and doors of its level.
    void calc_env_dependencies() override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "W023".
    std::string get_qtx_article_code() const override;

    virtual int get_type() const { return m_type; }
    virtual void set_type(int type) { m_type = type; }

private:
    primitives::box m_body;
    primitives::box m_band;
    int m_type = 1;
};

// Glass lying on a top plate.
class glass_top_panel_sennet : public interior_object
{
public:
    explicit glass_top_panel_sennet(translation_repository* repository);

    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<glass_top_panel_sennet, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Only onto a top plate, over its whole size.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

private:
    primitives::box m_body;
};

// The door of one compartment: glass lying over the compartment's edges, or
// (any colour outside "GLASS_ALL") solid and set into it. Hinges on the left
// (0) or the right (1).
class glass_door_sennet : public interior_object
{
public:
    explicit glass_door_sennet(translation_repository* repository);

    bool adapt_color(refcount_ptr<object_color>& color) override;
    // A change between glass and solid places the door again.
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // Shows its module's error while it has none of its own.
    const object* get_shown_error_holder() const override { return get_parent(); }
    // "hinge_side".
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<glass_door_sennet, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // A back panel is added behind the door when none covers its centre.
    void calc_env_dependencies() override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "W021".
    std::string get_qtx_article_code() const override;
    bool readapt_in_parent() override;

    unsigned get_hinge_side() const { return m_hinge_side; }
    void set_hinge_side(unsigned side);
    bool is_glass() const { return m_is_glass; }
    const std::array<primitives::polyline, 4>& get_hinge_marks() const { return m_hinge_marks; }
    // Whether a Sennet back panel of the module stands at exactly y and z.
    static bool backpanel_at(const object* module, int y, int z);
    // A back panel at the back of the door's compartment.
    void add_backpanel_behind();

private:
    primitives::box m_body;
    std::array<primitives::polyline, 4> m_hinge_marks;
    primitives::polygon m_white_disc;
    primitives::polygon m_black_disc;
    unsigned m_hinge_side = 0;
    bool m_is_glass = true;
};

// Spreads one colour over a Sennet interior: the interior, its Sennet
// shelves and its direct children; nothing when the interior has it already
// or a spread is running.
void color_sennet_interior(object* interior, const refcount_ptr<object_color>& color);
// The nearest Sennet interior above the object; null when there is none.
interior_sennet* find_sennet_interior(const object* o);
// A disc of points at angles k * 2 pi / points, each (-r cos, r sin, 0), at
// the position with the brush.
void make_circle_polygon(primitives::polygon& p, int points, double radius, const vector3<double>& position,
                         const graphics::brush& brush);

// Refits the parts of a Sennet module after a resize: the shelves keep their
// level on the pitch (and go when they no longer fit under the new height);
// the other parts as in every walled module.
class module_sennet_resize_visitor : public walled_module_resize_visitor, public base_visitor<shelf_sennet>
{
public:
    using walled_module_resize_visitor::visit;
    void visit(shelf_sennet& part) override;
};

// Snaps to the edges of a neighbouring Sennet row.
using interior_sennet_adapt_position_visitor = line_adapt_position_visitor<interior_sennet>;

// Offered to the objects that conflict with a row; it judges none of them.
class interior_sennet_resolve_overlap_visitor : public visitor
{
public:
    explicit interior_sennet_resolve_overlap_visitor(interior_sennet* subject) : m_subject(subject) {}
    interior_sennet* get_subject() const { return m_subject; }

private:
    interior_sennet* m_subject;
};

} // namespace zel
