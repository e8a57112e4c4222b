// zel::interior_object: the base of every part that lives inside a cabinet
// interior (modules, side panels, shelves, back panels, plinths, rods, racks,
// drawers, fronts, lights, turning doors, stepped objects and beds). It adds
// to the catalogue object the line policy the part follows (taken over from
// its parent), the colour rules of that policy with an optional second
// colour, the article code with the part class's group code as fallback,
// framed error texts, the red error outline, the choice of drag handler and
// the blocking check of the space in front of a part. The interior framework
// owns this class and its operation names (docs/NAMES.md, docs/catalogue-model.md).
//
// Lengths are tenths of a millimetre; x runs over the width, y over the
// height, z over the depth with z = 0 at the back face.
#pragma once

#include "catalogue/base/flag_names.h"
#include "catalogue/base/quorvane_object.h"
#include "catalogue/policies/line_policy_part.h"
#include "graphics/primitives/box.h"
#include "modelbase/objects/visitor.h"

#include <functional>
#include <string>
#include <utility>

class interior_info;

namespace zel {

class backpanel_base;
class object_space;

// The error key of a part whose front space is taken by another object.
inline constexpr char ERR_OBJECT_BLOCKED[] = "ERR_OBJECT_BLOCKED";

class interior_object : public quorvane_object, public line_policy_part
{
public:
    // Names the part "interior_object" and puts it on the interiors layer.
    explicit interior_object(translation_repository* repository);
    // Shares the policy; copies the second colour and both boxes.
    interior_object(const interior_object& other);
    ~interior_object() override;

    // ---- Virtual operations after quorvane_object's, in slot order ----

    // Hook after the policy changed; nothing here.
    virtual void on_interior_info_changed();
    // Hook after the second colour changed; nothing here (parts with a second
    // colour rebuild their geometry).
    virtual void set_secondary_colors(const refcount_ptr<object_color>& old_color,
                                      const refcount_ptr<object_color>& new_color);
    // Whether the policy lets the part take the colour as its second colour
    // (true without a policy).
    virtual bool is_color_allowed(const refcount_ptr<object_color>& color) const;
    // The line policy; null when the part has none.
    virtual const interior_info* get_interior_info() const;
    // The policy's article code for the part, else the class's group code;
    // empty without a policy or when the policy lists no code for the part.
    std::string get_qtx_article_code() const override;
    // Article group code of the part class ("I001" sides, "I003" shelves ...);
    // empty here.
    virtual std::string get_qtx_group_code() const;
    // Colours the part and its direct children (with linked_only, only those
    // flagged FLAG_LINK_COLOR_TO_PARENT). Nothing changes when the part has a
    // colour of that id already, unless force is set.
    virtual void set_color_with_children(const refcount_ptr<object_color>& color, bool linked_only,
                                         bool force);
    virtual bool has_secondary_color() const;
    // The translation of "ODN_SECONDARY_COLOR".
    virtual std::string get_secondary_color_name() const;
    // Whether the primitive is drawn in the second colour; false here.
    virtual bool is_secondary_color_primitive(const primitives::basic_object* primitive) const;
    // The registered default colour of the default second-colour key.
    virtual refcount_ptr<object_color> get_default_secondary_color() const;
    virtual void get_primitive_owner(object_space* space);
    // 1 for parts that hang under a shelf; selects the drag handler.
    virtual int uses_hanging_add_handler() const;
    // Places the part again in its parent with its present position and size.
    virtual bool readapt_in_parent();
    virtual bool is_back_mirror() const;
    // Whether the part's colour belongs to the colour group of back-wall
    // glass colours that its line names; false without a line or group.
    virtual bool has_descriptor_group_color() const;
    // How far the part comes forward out of its place when it is used (a
    // drawer or pull shelf its depth, a pull-out rack its pull room); 0 for a
    // part that stays where it stands.
    virtual int get_pull_out_reach() const;
    // How much of the part's width at its left and right the room it is
    // pulled out through leaves out (its blocking test's side offsets); 0, 0
    // for most parts.
    virtual std::pair<int, int> get_pull_out_insets() const { return {0, 0}; }
    // Whether the object, standing in the room the part is pulled out
    // through, lets the part through there, as the part's blocking check
    // lets it through once the part stands in `place` (the part's parent, or
    // the module it would be placed into); false here: everything blocks.
    virtual bool pull_out_lets_through(const object& in_the_way, const object* place) const
    {
        (void)in_the_way;
        (void)place;
        return false;
    }
    // The part as a back panel (backpanel_base), or null (here): the module
    // base links its back panel through it.
    virtual backpanel_base* as_back_panel() { return nullptr; }
    // Whether the part is the front of a variable-size drawer
    // (variable_size_drawer_blende), which a resized module refits before
    // its other children; false here.
    virtual bool is_variable_drawer_front() const { return false; }
    // Why the part takes not the product (a child it refuses), in a text for
    // the user that ends a refusal; empty when it has none to tell.
    virtual std::string refusal_reason(const object& product) const;
    // Where the product goes, for a refusal of a place that its own rules
    // refuse (it stands on its own, no part under the mouse takes it), in a
    // text for the user that ends the refusal; empty when it has none.
    virtual std::string place_refusal_hint() const;

    // ---- Overrides of the model's operations ----

    void on_set_parent(object* old_parent, object* new_parent) override;
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void do_publish(unsigned flags) override;
    // The error outline follows the error state at the next publish.
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;
    using quorvane_object::set_color;
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    int allow_color(const refcount_ptr<object_color>& color) const override;
    int allow_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                    const primitives::basic_object* primitive) const override;
    std::string get_error_msg() const override;
    std::string get_error_msg(int index) const override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    bool allow_delete(const vector3<double>& view_direction) const override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;

    // ---- Non-virtual operations ----

    void set_interior_info(const interior_info* policy);
    // The policy's display name; empty without a policy.
    std::string get_interior_info_name() const;
    // The colour of the second-colour id; null when the id is empty or unknown.
    refcount_ptr<object_color> get_secondary_color() const;
    void set_secondary_color(const refcount_ptr<object_color>& color);
    bool is_placed() const { return m_placed; }
    // The object that blocks the space the part needs in front of it (its
    // depth by reach, widened or moved by lo and hi), or null. Sets or clears
    // the part's blocked state (bit 1, "ERR_OBJECT_BLOCKED") and draws the
    // tested space as the error outline.
    object* check_blocked(int reach, const vector3<int>& lo, const vector3<int>& hi);
    object* check_blocked_at(int reach, int lo_x, int hi_x);
    void set_error_box_geometry(const vector3<int>& position, const vector3<int>& size);
    const primitives::box& get_error_box() const { return m_error_box; }

protected:
    // Parts with a second colour set their default key in their constructor.
    void set_default_secondary_color_key(const std::string& key) { m_default_secondary_color_key = key; }
    // The outline of a placing region; rods size it and publish it themselves.
    primitives::box& get_marker_box() { return m_marker_box; }

private:
    bool m_placed = false;
    std::string m_secondary_color_id;
    std::string m_default_secondary_color_key;
    const interior_info* m_interior_info = nullptr;
    primitives::box m_error_box;
    // Whether the last publish drew the error outline.
    bool m_error_box_published = false;
    primitives::box m_marker_box;
};

// True when b is an ancestor of a (false for a null a or for b == a).
bool has_ancestor(const object* a, const object* b);
// Names the primitive "error_box" and draws it as a red outline (edges
// only, transparent fill, no back-face culling).
void make_error_box(primitives::basic_object& primitive);
// The plain placing of a part: negative sizes normalised, placed by
// interior_object::place, then the line of the module it now stands in taken
// over (kept outside a module); what the place answered.
object* place_taking_module_line(interior_object& part, const vector3<int>& position, const vector3<int>& size);

// The accept of an interior part class: visits the part as a Self when the
// visitor handles that class, else (when asked to go up) as its Base.
template <class Self, class Base> bool accept_as(Self& self, visitor& v, bool go_up)
{
    return visit_as<Self>(self, v) || (go_up && self.Base::accept(v, go_up));
}

// The judging of the blocking check, defined in
// catalogue/interiors/interior_blocked_check.cpp: it asks the door groups,
// turning doors, closing posts and corner modules of the levels above.

// How far beyond the width of the space a part needs in front of it the
// doors of a sliding-door group in front must slide, on either side.
inline constexpr int sliding_door_margin = 250;

// The sliding-door group in front of the box (a part's place box, in its
// reference's frame, or a placed part) that cannot slide its doors clear of
// the space the part needs to be pulled out by reach: the box's width
// widened as the blocking check widens it, asked in the group's own frame
// (interior_object::check_blocked); null when every group in front of the
// box can clear it or none stands there.
// The part's side insets (get_pull_out_insets) narrow the span as its own
// blocking test narrows it.
const object* sliding_doors_in_the_way(const sized_object& box, int reach, const object_space& space,
                                       std::pair<int, int> insets = {0, 0});

// The first sliding-door group parallel to the frame that stands in the
// room between origin and extent (the frame's coordinates): what a hinged
// door's leaves would swing into there. Null when none does.
const object* sliding_doors_in_room(const sized_object& frame, const vector3<double>& origin,
                                    const vector3<double>& extent, const object_space& space);

// The widest span, from either end of the span sliding_doors_in_the_way asks
// for, that every sliding-door group in front of the box can clear: the
// width a narrower module would leave the part; 0 when the doors cannot
// clear even a span `narrowest` wide.
int widest_span_doors_clear(const sized_object& box, int reach, const object_space& space,
                            std::pair<int, int> insets, int narrowest);

// The first object that would block the room a part placed as the box (its
// place box, in its reference's frame) needs to be pulled out (its
// get_pull_out_reach, narrowed by its get_pull_out_insets), judged as the
// part's blocking check judges it once placed; null when the room is free or
// the part is not pulled out.
const object* pull_out_room_blocker(const sized_object& box, const interior_object& pulled, const object_space& space);

// interior_object::check_blocked, in which no object that `passes` answers
// true for blocks the part (an empty `passes` lets none through). Every
// object in the tested space is judged, so one let through hides no other.
object* check_blocked_passing(interior_object& part, int reach, const vector3<int>& lo, const vector3<int>& hi,
                              const std::function<bool(const object*)>& passes);

} // namespace zel
