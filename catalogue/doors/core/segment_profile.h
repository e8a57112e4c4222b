// The strips in or on a door's filling. zel::doors::segment_profile is their
// base (vertical or horizontal); zel::doors::div_profile the divider profile
// that stands between two segments of a segmented filling;
// zel::doors::double_filling_linked_div_profile a divider that knows its
// partner in the other filling of a double filling and keeps it in step;
// zel::doors::decor_profile the decorative strip on a face of one segment. The
// sliding-door system assembly owns these classes and their operation names
// (docs/catalogue-model.md gives the decided meaning of
// get_segment_edge_offset).
#pragma once

#include "catalogue/doors/core/clamp_range.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/extruded_polygon.h"
#include "modelbase/objects/sloped_object.h"

#include <string>
#include <vector>

namespace zel::doors {

class door;
class segment;

class segment_profile : public sloped_object
{
public:
    // On the fronts layer, horizontal.
    explicit segment_profile(translation_repository* repository);
    // The orientation only; no layer.
    segment_profile(translation_repository* repository, bool vertical);

    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // Width, position of the centre line and colour, in whole millimetres.
    std::string get_status_msg() const override;

    bool is_vertical() const { return m_vertical; }
    void set_vertical(bool vertical) { m_vertical = vertical; }

private:
    bool m_vertical = false;
};

class div_profile : public segment_profile
{
public:
    // On the fronts layer; its box 1000 x 280 x 140, its own size set by the kind.
    explicit div_profile(translation_repository* repository);
    div_profile(const div_profile& other) = default;

    // ---- Overrides of modelbase ----

    // The line's profile colours; without a colour the line's default profile colour.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // In a view from above, its door's drag handler (the whole door is
    // dragged); in other views the shared handler of its kind: linked,
    // vertical or horizontal divider.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // ---- Virtual operations after segment_profile's, in slot order ----

    virtual int get_kind_value() const;
    // How far an adjacent segment of that colour reaches into the divider,
    // from the divider's edge on that segment's side: height / 2 less the
    // colour's material allowance, so that the segment stops that allowance
    // short of the centre line.
    virtual int get_segment_edge_offset(const refcount_ptr<object_color>& color) const;
    virtual int get_material_allowance(int base_value, const refcount_ptr<object_color>& color) const;
    // 1 when the segment on that side is shown, 2 or 3 when it is hidden.
    virtual int get_segment_visibility(int side_kind) const;
    virtual void apply_segment_visibility(segment* s, int side_kind);
    virtual bool places_itself() const;
    virtual void place_in_door(door* d);
    // How far the adjacent segment on that side (0 left, 1 right of a
    // vertical divider, 3 below, 2 above a horizontal one) reaches into the
    // divider: get_segment_edge_offset, the same on both sides, except for a
    // divider whose two sides differ (the Caravo grip divider).
    virtual int get_panel_offset(const refcount_ptr<object_color>& color, int side_kind) const;

    const primitives::box& get_body() const { return m_body; }

protected:
    primitives::box m_body;
};

// The divider of the Tarvel line, which keeps the two faces of a double
// filling divided alike.
class div_profile_tarvel : public div_profile
{
public:
    // 1000 x 95 x 120.
    explicit div_profile_tarvel(translation_repository* repository);
    object* do_clone() const override { return new div_profile_tarvel(*this); }
    std::string class_id() const override;
    int get_kind_value() const override { return 15; }
    // Centred in the depth of its segmented filling.
    bool adapt_position(vector3<int>& position, int step) override;
    // A new height moves its twin along.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    // Visits as its own class (the menus and the deleting visitor take it so), else as a divider.
    bool accept(visitor& v, bool go_up) override;

    // The divider of the same index in the other filling of the double
    // filling that holds it, when both fillings hold as many dividers; else null.
    div_profile* get_twin() const;
};

// Keeps the mid filling's divider of the Tarvel door that holds the divider
// in step with the divider's move; nothing outside a Tarvel door. Defined
// with the Tarvel doors (catalogue/doors/styles/tarvel/tarvel_door.cpp), so
// that the dividers name no line's class.
void follow_tarvel_divider(div_profile* divider, const vector3<int>& old_position,
                           const vector3<int>& new_position);

// The Tarvel mid filling's divider behind the front and back dividers:
// 1000 x 330 x 200, centred in its filling's depth, never dragged.
class mid_div_profile_tarvel : public div_profile
{
public:
    explicit mid_div_profile_tarvel(translation_repository* repository);
    object* do_clone() const override { return new mid_div_profile_tarvel(*this); }
    std::string class_id() const override;
    int get_kind_value() const override { return 15; }
    int get_segment_edge_offset(const refcount_ptr<object_color>&) const override { return 130; }
    bool adapt_position(vector3<int>& position, int step) override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // Visits as its own class (its menu offers nothing), else as a divider.
    bool accept(visitor& v, bool go_up) override;
};

// The Gandor divider: 1000 x 140 x 140, never dragged.
class div_profile_gandor : public div_profile
{
public:
    explicit div_profile_gandor(translation_repository* repository);
    object* do_clone() const override { return new div_profile_gandor(*this); }
    // Visits as its own class (the door styles take it by class), else as a divider.
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
};

// The Dornik divider: 1000 x 550 x 280, centred in its filling's depth.
class div_profile_dornik : public div_profile
{
public:
    explicit div_profile_dornik(translation_repository* repository);
    object* do_clone() const override { return new div_profile_dornik(*this); }
    // Visits as its own class (the Dornik doors take it by class), else as a divider.
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    int get_segment_edge_offset(const refcount_ptr<object_color>&) const override { return 110; }
    bool adapt_position(vector3<int>& position, int step) override;
};

class double_filling_linked_div_profile : public div_profile
{
public:
    explicit double_filling_linked_div_profile(translation_repository* repository) : div_profile(repository)
    {
    }
    // The copy has no partner: the original's partner is not the copy's.
    double_filling_linked_div_profile(const double_filling_linked_div_profile& other);

    void on_set_parent(object* old_parent, object* new_parent) override;
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;

    // ---- Virtual operations after div_profile's, in slot order ----

    // The partner, searched first when none is linked (may stay null).
    virtual double_filling_linked_div_profile* get_linked();
    virtual void set_linked(double_filling_linked_div_profile* partner);
    virtual double_filling_linked_div_profile* create_partner();
    // The first divider of the other filling of the double filling whose
    // extent along the division overlaps this one's.
    virtual void find_linked();
    // The partner's position for a position of this divider (the filling
    // width less x less the own width across a vertical division).
    virtual vector3<int> mirror_position(const vector3<int>& position) const;

private:
    double_filling_linked_div_profile* m_link = nullptr;
};

class decor_profile : public segment_profile
{
public:
    // 1000 x 200 x 20 in the default colour of "qrv_decor_profile", on the fronts layer.
    explicit decor_profile(translation_repository* repository);
    // Vertical: 200 x 1000 x 20.
    decor_profile(translation_repository* repository, bool vertical);

    // ---- Overrides of modelbase ----

    // The line's decor-strip colours; without a colour the line's default one.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // ---- Virtual operations after segment_profile's, in slot order ----

    // The segment fits a horizontal strip between the adjacent profiles.
    virtual bool spans_between_profiles() const;

    const primitives::extruded_polygon& get_outline() const { return m_outline; }

protected:
    primitives::extruded_polygon m_outline;
};

// The camera looks down (or up) on the plan: |y| > 0.9 of its length.
bool looks_from_above(const vector3<double>& direction);
// Left (start) or right end of a horizontal decor strip on the segment, in its coordinates.
int get_decor_span_limit(const segment& s, bool start);
// 0 for the start, else the height of the door's filling.
int get_decor_height_limit(const door& d, bool start);
clamp_range get_decor_y_range(const decor_profile& p, const segment& s);
clamp_range get_decor_x_range(const decor_profile& p, const segment& s);
// Moves every decor strip that lies beyond its segment (a damaged design)
// back to the nearest place inside, logging each by segment, strip and
// "position"; answers how many it moved.
int keep_decor_profiles_inside(segment& s);

// The kinds of divider and decor profile that the line rules tell apart by
// their class: the 14 mm standard divider, the 14 mm decor strip, the
// vertical decor strip of vertically divided Lumo doors, and the sunken
// border of the Teskel country front. Only the classes are declared here.
class div_profile_std : public div_profile
{
public:
    explicit div_profile_std(translation_repository* repository);
    object* do_clone() const override { return new div_profile_std(*this); }
    // Visits as its own class (the Quellin doors take it by class), else as a divider.
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
};

class div_profile_std_14mm : public div_profile
{
public:
    explicit div_profile_std_14mm(translation_repository* repository);
    object* do_clone() const override { return new div_profile_std_14mm(*this); }
    // Visits as its own class (the door styles take it by class), else as a divider.
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    int get_kind_value() const override { return 15; }
};

class div_profile_lumo_vertical : public div_profile
{
public:
    explicit div_profile_lumo_vertical(translation_repository* repository);
    object* do_clone() const override { return new div_profile_lumo_vertical(*this); }
    // Visits as its own class (the Lumoplus doors take it by class), else as a divider.
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    int get_kind_value() const override { return 15; }
    // Width / 2 less the allowance.
    int get_segment_edge_offset(const refcount_ptr<object_color>& color) const override;
    int get_material_allowance(int base_value, const refcount_ptr<object_color>& color) const override;
};

class div_profile_dalent : public div_profile
{
public:
    explicit div_profile_dalent(translation_repository* repository);
    object* do_clone() const override { return new div_profile_dalent(*this); }
    // Visits as its own class (the Dalent door's visitors take it so), else as a divider.
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    int get_kind_value() const override { return 15; }
    // Height / 2 less the allowance less 50.
    int get_segment_edge_offset(const refcount_ptr<object_color>& color) const override;
    int get_material_allowance(int base_value, const refcount_ptr<object_color>& color) const override;
};

// 14 mm high, 28 mm in the colours of "DIV_PROFILE_ADAPTIVE_HIGH", about its centre line.
class div_profile_adaptive : public div_profile
{
public:
    explicit div_profile_adaptive(translation_repository* repository);
    object* do_clone() const override { return new div_profile_adaptive(*this); }
    // Visits as its own class (the Quellin doors take it by class), else as a divider.
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
};

class decor_profile_14mm : public decor_profile
{
public:
    explicit decor_profile_14mm(translation_repository* repository, bool vertical = false);
    object* do_clone() const override { return new decor_profile_14mm(*this); }
    std::string class_id() const override;
};

// A sticker on the glass: the size and rules of the plain strip.
class decor_profile_sticker : public decor_profile
{
public:
    explicit decor_profile_sticker(translation_repository* repository, bool vertical = false);
    object* do_clone() const override { return new decor_profile_sticker(*this); }
    std::string class_id() const override;
    std::string get_display_name() const override;
};

// Two on one door have one width within 0.5 mm or differ by 5 mm at least.
class decor_profile_lumo_vert_segmented : public decor_profile
{
public:
    explicit decor_profile_lumo_vert_segmented(translation_repository* repository, bool vertical = false);
    object* do_clone() const override { return new decor_profile_lumo_vert_segmented(*this); }
    std::string class_id() const override;
    void calc_env_dependencies() override;
};

// Every such strip below the object, depth first.
std::vector<decor_profile_lumo_vert_segmented*> collect_lumo_vert_segmented_profiles(object* o);

// The border of a sunken panel: in its segment's colour, never dragged; its
// segment draws itself again when it moves.
class sunken_border_profile : public decor_profile
{
public:
    // 8000 x 1300 x 20.
    explicit sunken_border_profile(translation_repository* repository);
    object* do_clone() const override { return new sunken_border_profile(*this); }
    std::string class_id() const override;
    std::string get_display_name() const override;
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void do_publish(unsigned flags) override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
};

} // namespace zel::doors
