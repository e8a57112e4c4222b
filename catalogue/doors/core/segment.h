// zel::doors::segment: one area of a segmented filling, the glass, foil or
// board plate between divider profiles, with its finishes (sanded, striped,
// baroque), an optional own back colour, a centre colour under sunken
// panels, its material directions, and the decor profiles that lie on its
// front and back faces. The sliding-door system assembly owns this class and
// its operation names.
//
// Face arguments: 0 front, 1 back.
#pragma once

#include "graphics/primitives/box.h"
#include "graphics/primitives/custom.h"
#include "graphics/primitives/extruded_polygon.h"
#include "modelbase/objects/sloped_object.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace zel::doors {

class segment : public sloped_object
{
public:
    // On the fronts layer, in the default colour of "qrv_segment".
    explicit segment(translation_repository* repository);
    // Takes over the flags, colours (not the centre colour), material
    // directions and the hidden flag; the profile lists name the copy's own
    // children.
    segment(const segment& other);

    // ---- Overrides of modelbase ----

    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void on_set_flag(const std::string& name, bool removed) override;
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    using sloped_object::set_color;
    // The colour tools' colouring at a picked point (segment coordinates).
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    std::string get_status_msg() const override;
    std::string get_display_name() const override;
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    void on_set_slope() override;

    // ---- Virtual operations after sloped_object's, in slot order ----

    // Finish and material-orientation text of one face; may be empty.
    virtual std::string get_finish_text(int face) const;
    // The order text of the segment.
    virtual std::string get_print_text() const;
    // The number of the segment as the user sees it.
    virtual int get_number() const;
    // Size along the division between the centres of the adjacent divider profiles.
    virtual int get_nominal_size() const;
    virtual int get_min_width() const;
    virtual int get_min_height() const;
    virtual bool uses_precalculated_price_factors() const;
    virtual void on_back_color_changed(const refcount_ptr<object_color>& old_color,
                                       const refcount_ptr<object_color>& new_color);
    virtual void on_back_color_flag_changed(bool old_value, bool new_value);
    // Tells the listeners on "MSG_CHANNEL_SEGMENT_COLORED" that the colouring changed.
    virtual void notify_coloring_changed();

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
    // Sanded, striped and baroque off.
    void clear_finishes(int face);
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

    // Walks one face's list of decor profiles in list order; dereferencing
    // gives the child with the id at the position (null when that child is
    // gone).
    class profile_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = object*;
        using difference_type = std::ptrdiff_t;
        using pointer = object* const*;
        using reference = object*;

        profile_iterator() = default;
        profile_iterator(const segment* owner, int face, std::size_t position)
            : m_segment(owner), m_face(face), m_position(position)
        {
        }
        object* operator*() const;
        profile_iterator& operator++()
        {
            ++m_position;
            return *this;
        }
        profile_iterator operator++(int)
        {
            profile_iterator before = *this;
            ++m_position;
            return before;
        }
        bool operator==(const profile_iterator& other) const = default;

    private:
        const segment* m_segment = nullptr;
        int m_face = 0;
        std::size_t m_position = 0;
    };
    profile_iterator front_profiles_begin() const;
    profile_iterator front_profiles_end() const;
    profile_iterator back_profiles_begin() const;
    profile_iterator back_profiles_end() const;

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
    // The line's default colour for the segment, when the segment has no
    // colour or another one, painted through the door colour visitor;
    // nothing outside a door system.
    void apply_default_color();

    // The geometry, for the drawings and the tests.
    const primitives::extruded_polygon& get_front_glass() const { return m_front_glass; }
    const primitives::extruded_polygon& get_back_glass() const { return m_back_glass; }
    const primitives::box& get_selection_box() const { return m_selection_box; }
    const primitives::custom& get_sunken_mesh() const { return m_sunken_mesh; }

private:
    // The texture of a face on its glass, by the colour's finish records.
    void paint_face(primitives::extruded_polygon& glass, const refcount_ptr<object_color>& color, int face);
    void build_glass_outline(primitives::extruded_polygon& glass) const;
    // The front face with one sunken panel between each pair of the
    // bottom edge, the front strips' centre lines and the top edge.
    void build_sunken_mesh();

    primitives::extruded_polygon m_front_glass;
    primitives::extruded_polygon m_back_glass;
    primitives::custom m_sunken_mesh;
    primitives::box m_selection_box;
    bool m_has_back_color = false;
    unsigned char m_current_side = 0;
    bool m_hidden = false;
    refcount_ptr<object_color> m_back_color;
    refcount_ptr<object_color> m_center_color;
    bool m_horizontal_front = false;
    bool m_horizontal_back = false;
    std::vector<std::string> m_front_profile_ids;
    std::vector<std::string> m_back_profile_ids;
    double m_price_factor = 0.0;
    int m_index = 0;
    // Set while the sloped-glass colour rule repaints the segment.
    bool m_fitting = false;
    // Read from a file and its depth not yet taken from the line; never
    // saved, so that a file read and written again stays the same (D-910).
    bool m_loaded_from_xml = false;
};

// Flag and message names of the segment.
inline constexpr char FLAG_SEGPAT_SUNKEN_BORDERS[] = "FLAG_SEGPAT_SUNKEN_BORDERS";
inline constexpr char FLAG_USE_PRECALCULATED_PRICEFACTORS[] = "FLAG_USE_PRECALCULATED_PRICEFACTORS";
inline constexpr char FLAG_REVERSE_BACK_AND_FRONT_COLORS_ON_ORDER[] = "FLAG_REVERSE_BACK_AND_FRONT_COLORS_ON_ORDER";
inline constexpr char MSG_CHANNEL_SEGMENT_COLORED[] = "MSG_CHANNEL_SEGMENT_COLORED";
inline constexpr char MSG_ID_SEGMENT_COLORING_CHANGED[] = "MSG_ID_SEGMENT_COLORING_CHANGED";

} // namespace zel::doors
