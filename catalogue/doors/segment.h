// zel::doors::segment: one area of a segmented filling, the glass, foil or
// board plate between divider profiles, with its finishes (sanded, striped,
// baroque), an optional own back colour, a centre colour under sunken
// panels, its material directions, and the decor profiles that lie on its
// front and back faces. The sliding-door system assembly owns this class and
// its operation names.
//
// Face arguments: 0 front, 1 back.
#pragma once

#include "modelbase/objects/sloped_object.h"

#include <string>
#include <vector>

namespace zel::doors {

class segment : public sloped_object
{
public:
    explicit segment(translation_repository* repository) : sloped_object(repository) {}

    // ---- Virtual operations after sloped_object's, in slot order ----

    // Finish and material-orientation text of one face; may be empty.
    virtual std::string get_finish_text(int face) const = 0;
    // The order text of the segment.
    virtual std::string get_print_text() const = 0;
    // The number of the segment as the user sees it.
    virtual int get_number() const = 0;
    // Size along the division between the centres of the adjacent divider profiles.
    virtual int get_nominal_size() const = 0;
    virtual int get_min_width() const = 0;
    virtual int get_min_height() const = 0;
    virtual bool uses_precalculated_price_factors() const = 0;
    virtual void on_back_color_changed(const refcount_ptr<object_color>& old_color,
                                       const refcount_ptr<object_color>& new_color) = 0;
    virtual void on_back_color_flag_changed(bool old_value, bool new_value) = 0;
    // Tells the listeners on "MSG_CHANNEL_SEGMENT_COLORED" that the colouring changed.
    virtual void notify_coloring_changed() = 0;

    // ---- Non-virtual operations ----

    int get_current_side() const;
    void set_current_side(int face);
    bool has_back_color() const;
    void set_has_back_color(bool value);
    refcount_ptr<object_color> get_back_color() const;
    void set_back_color(const refcount_ptr<object_color>& color);
    refcount_ptr<object_color> get_center_color() const;
    void set_center_color(const refcount_ptr<object_color>& color);
    bool is_hidden() const;
    void set_hidden(bool value);
    bool is_horizontal_front() const;
    void set_horizontal_front(bool value);
    bool is_horizontal_back() const;
    bool is_sanded(int face) const;
    bool is_striped(int face) const;
    bool is_baroque(int face) const;
    void set_sanded(int face, bool on);
    void set_striped(int face, bool on);
    void set_baroque(int face, bool on);
    // The colour of the face current_side for the order.
    refcount_ptr<object_color> get_article_color() const;
    bool fits_max_segment_height(const vector3<int>& size) const;
    bool fits_max_segment_height(int length) const;
    int get_index() const;
    void set_index(int index);
    double get_price_factor() const;
    // Whether the point (segment coordinates) lies in the centre zone of the
    // face: 1490 or more inside every edge, and more than 790 above or below
    // the middle of every front decor profile.
    bool is_in_centre_zone(int x, int y) const;
    void set_price_factor(double factor);

    // Decor profiles of the two faces.
    unsigned get_profile_count(int face) const;
    object* get_profile(int face, unsigned index) const;
    int count_profiles(int face, bool vertical) const;
    void add_profile(int face, object* profile);
    bool remove_profile(int face, const std::string& id);
    void distribute_profiles(bool vertical, std::vector<std::string> ids);
    // Spreads both orientations on both faces, then fit_profiles.
    void redistribute_profiles();
    // Fits every profile of both faces, then applies the sloped-glass colour rule.
    void fit_profiles();
    void fit_profile(object* profile);
    void rebuild_profile_lists();
    void remove_disallowed_profiles();
    // With a line descriptor: the material direction of the front for a
    // plate wider or taller than the line's segment limit (the colour
    // change's own step).
    void update_size_rules();
};

} // namespace zel::doors
