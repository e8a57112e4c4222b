// The Arlen line's door parts: the door base zel::doors::arlen::door, on
// which the line's bottom-rolling style builds its door (arlen_style.h); the
// panel segment arlen_segment, drawn as a slab with 30 mm rounded corners and
// a bevel of 2 mm round its front face; the mid filling, a second segmented
// filling inside the door's frame (790 in from the frame's outer edges, 80
// deep), made of mid panels that are each listed (shown, drawn and ordered)
// or not; and the lookups that reach an Arlen door and its mid filling. Every
// Arlen door gets its mid filling at its first layout, its one panel
// unlisted. The Arlen door style owns these classes and their operation
// names (docs/NAMES.md lists the other names met). The profiles are in
// arlen_profiles.h.
//
// Lengths are tenths of a millimetre; the panel mesh's coordinates are
// doubles in the same unit, x along the panel's width, y up, z through it.
#pragma once

#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "graphics/primitives/custom.h"
#include "graphics/primitives/polygon.h"

#include <string>

namespace zel::doors::arlen {

class mid_filling;
class mid_segment;

// The door base of the Arlen line.
class door : public zel::doors::door
{
public:
    explicit door(translation_repository* repository);
    door(const door& other) = default;

    // ---- Overrides, in slot order ----

    ~door() override;
    // The subscription to the segments' colour messages follows the space.
    void on_set_object_space(object_space* old_space, object_space* new_space) override;
    // The filling at the left side profile's filling depth (nothing without
    // a filling or a left side profile).
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    bool accept(visitor& v, bool go_up) override;
    // Takes no action on the colour messages it receives.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // Null: false; otherwise the door's rule.
    bool accept_object(object* o) override;
    // The door's layout, then the mid filling's: made when the door has none
    // (not while the door is read from a design), 790 in from each side that
    // has its profile and from the top, 80 deep.
    void layout_filling() override;

    // ---- Virtual operations after the door's ----

    // The colours of the mid panels: "ALLOWED_COLORS_ARLEN_MIDSEG".
    virtual refcount_ptr<color_group> get_mid_segment_colors() const;
};

// The mid filling: never the door's own filling; takes no divider.
class mid_filling : public segmented_filling
{
public:
    explicit mid_filling(translation_repository* repository) : segmented_filling(repository) {}

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "_mid_filling".
    std::string get_display_name() const override;
    // Null and every divider profile: false; else what any object takes.
    bool accept_object(object* o) override;
    bool is_plain_filling() const override { return false; }
};

// A mid panel: drawn, with a 150 mm square of its colour on the door's
// front face, only while listed; in a colour of the door's mid-panel group.
class mid_segment : public segment
{
public:
    explicit mid_segment(translation_repository* repository) : segment(repository) {}

    // A colour of the Arlen door's mid-panel group; every colour outside an
    // Arlen door or without the group.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // The square takes the colour (no colour messages are sent).
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // Only while listed: the segment's, then the square (36).
    void do_publish(unsigned flags) override;
    // The segment's, then the square 500 in from the panel's lower left
    // corner, 10 in front of the door's front face.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_MID_SEGMENT".
    std::string get_display_name() const override;

    const primitives::polygon& get_marker() const { return m_marker; }

private:
    primitives::polygon m_marker;
};

// A panel of the door's filling: a slab of its size with corners rounded at
// 300 and its front face set back by a 45-degree bevel of 20; nothing below
// 600 in width or height.
class arlen_segment : public segment
{
public:
    explicit arlen_segment(translation_repository* repository) : segment(repository) {}

    object* do_clone() const override;
    // The slab only (2).
    void do_publish(unsigned flags) override;
    // The segment's, then the slab, painted as the segment's front face.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // The object's text, then (after " / ") the position text: on which
    // sides the panel reaches nearer to the door edge because the
    // neighbouring door runs on a higher track.
    std::string get_extra_text() const override;

    const primitives::custom& get_slab() const { return m_slab; }

private:
    primitives::custom m_slab;
};

// The slab of a panel w x h x d: four corners in turn (lower left, lower
// right, upper right, upper left) as quarter circles of radius 300 in three
// steps of 30 degrees, a ring of 16 at z 0 and one at d - 20, a ring of
// radius 280 at d; the face at z 0, the side wall, the bevel and the front
// face. The mesh is cleared first and stays empty for w or h below 600.
void build_rounded_panel_mesh(double w, double h, double d, primitives::custom& mesh);

} // namespace zel::doors::arlen

namespace zel::doors {

// The nearest Arlen door above the object; null when none.
arlen::door* find_parent_arlen_door(const object* o);
// The door's mid filling (the segmented filling of class
// "qrv_arlen_mid_filling" below it); null when it has none. Never makes one.
segmented_filling* find_arlen_mid_filling(const object* door);
// The door's first mid filling; one is made (its panel unlisted) when it has none.
arlen::mid_filling* get_arlen_mid_filling(arlen::door* d);
// The door's first mid filling, or a new one with one panel, attached to the
// door and laid out; unless keep_listed, its panels are unlisted.
arlen::mid_filling* create_arlen_mid_filling(arlen::door* d, bool keep_listed);
// Deletes every mid filling below the door.
void delete_arlen_mid_fillings(arlen::door* d);
// The mid panel of the door's mid filling at the height of the object's
// centre; null when none. Never makes a mid filling.
arlen::mid_segment* find_arlen_mid_segment_at(arlen::door* d, const object* o);
// Every Arlen door takes mid panels.
bool allows_mid_panel(const arlen::door* d);
// The mid filling's side and bottom margin (x, y) and its depth position (z):
// (790, 790, 80); its top margin 790.
vector3<int> get_arlen_mid_filling_offset(const arlen::door* d);
int get_arlen_mid_filling_top_margin(const arlen::door* d);

} // namespace zel::doors
