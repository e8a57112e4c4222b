// The fronts of the Brantel elements: the flap that closes a flap element
// (a board hinged along its top or bottom edge, with two hinge marks, its
// grip at the edge opposite the hinges or in the middle, refusing grips that
// do not suit its colour) and the drawer of a drawer element (a variable-size
// drawer that its module stacks and sizes). The Brantel line owns these
// classes and their operation names.
//
// Flap frame: x along its width W, y up its height H, z through its
// thickness D, the front face at z = D.
#pragma once

#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/grips/grip_holder.h"
#include "catalogue/part_base/interior_object.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/polyline.h"

#include <string>

namespace zel {

// The grip answers of grip_holder: adapt_grip_position is where the flap
// puts a grip; get_grip the flap's one grip.
class brantel_flap : public interior_object, public grip_holder
{
public:
    // Hinged at the bottom (3), named "brantel_flap", on the fronts layer.
    explicit brantel_flap(translation_repository* repository);
    brantel_flap(const brantel_flap& other);
    brantel_flap& operator=(const brantel_flap&) = delete;

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // A grip replaces the flap's grip (the old one is destroyed).
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    // The board (kind 2) and the hinge marks (kind 4).
    void do_publish(unsigned flags) override;
    // "hinge_side" after the part's keys; a missing or unknown side reads as
    // hinged at the bottom, told in the log.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // The read colour reaches the board; the grip goes where the side read puts it.
    void on_xml_read(const version& application, const version& collection) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brantel_flap, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_FLAP_DOWN" hinged at the bottom, else "ODN_FLAP_UP".
    std::string get_display_name() const override;
    // The grip's name, and its error between stars.
    std::string get_extra_text() const override;
    // Only grips.
    bool accept_object(object* o) override;
    // Only in the module of a Brantel element: the element's front gap in
    // from its left and bottom edges, in front of the module.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The element's size less the front gap on each side, one board thick.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_article_code() const override;

    bool adapt_grip_position(interior_grip* grip, vector3<int>& position, const vector3<int>& size,
                             sized_object* placing) override;
    interior_grip* get_grip() const override;

    // ---- Virtual operations after interior_object's, in slot order ----

    // A flap without grip gets the grip its colour calls for: a push-to-open
    // grip on glass, an internal grip on melamine, zoom and cleaf, else a knob.
    virtual void create_default_grip();
    // Every grip but the Munsel 500 handle.
    virtual bool accepts_grip(const interior_grip* grip) const;
    // Where the grip goes (position) at its upright size (size); false when
    // the flap refuses it: a refused kind, a flap narrower than the grip
    // needs, an internal grip on a colour outside melamine, zoom and cleaf,
    // anything but a push-to-open grip on glass.
    virtual bool place_grip(interior_grip* grip, vector3<int>& position, vector3<int>& size);
    // Every grip placed again.
    virtual void reposition_grips();

    // ---- Non-virtual operations ----

    // 2 hinged at the top (opens upwards), 3 at the bottom (folds down).
    int get_hinge_side() const { return m_hinge_side; }
    // A new side re-places the grip; an equal one changes nothing; another
    // value than 2 or 3 is refused.
    void set_hinge_side(int side);

    const primitives::extruded_polygon& get_body() const { return m_body; }
    const primitives::polyline& get_hinge_mark_left() const { return m_hinge_mark_left; }
    const primitives::polyline& get_hinge_mark_right() const { return m_hinge_mark_right; }

private:
    int m_hinge_side = 3;
    primitives::extruded_polygon m_body;
    primitives::polyline m_hinge_mark_left;
    primitives::polyline m_hinge_mark_right;
};

class brantel_drawer : public variable_size_drawer
{
public:
    // Onlaying, named "brantel_drawer", on the fronts layer.
    explicit brantel_drawer(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brantel_drawer, variable_size_drawer>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The base's values, on the Brantel line whatever line the file names.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // Only "ODN_VARIABLE_SIZE_DRAWER".
    std::string get_display_name() const override;
    // The variable-size drawer's, and its error after " / ".
    std::string get_extra_text() const override;
    // Only the blocked test of the drawer and its grips.
    void calc_env_dependencies() override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // On 100 mm plus the front gap, at the module's left and back.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The module's width, the wished height less two front gaps, the
    // module's depth and the front.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_article_code() const override;
    // Any depth: no guider table.
    bool snap_depth(int& depth) const override;
    int get_depth_reserve(const object* module) const override;
    // Its parent hears its colour changes.
    void on_set_parent(object* old_parent, object* new_parent) override;
    // A drawer replaced by its module's new set is not written.
    bool allow_save_to_xml() const override;
};

} // namespace zel
