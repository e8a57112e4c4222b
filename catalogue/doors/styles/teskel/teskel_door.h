// The Teskel door style, bottom-rolling "teskel_b": a factory (one static
// instance, filed in the door-factory registry under its name at plug-in
// start), the door, an acceptance and an add visitor. Its filling is a
// double filling, a front and a back segmented filling of one segment each,
// so that the two faces are coloured apart. Each door carries a front
// style: 0 plain, or one of the country patterns A to E (1 to 5), which lay
// sunken borders into the first front segment at heights fixed by the
// pattern and the door's height and give the door's front segments the
// sunken-border look; a door lower than 15560 has no pattern. Panels and
// profiles keep each other's colour: a coloured segment gives its colour to
// the segment at its height on the other face, and to both side profiles
// when it is a profile colour of the line. The Teskel door style owns the
// class and its operation names.
#pragma once

#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_style_frame.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/teskel/teskel_profiles.h"

#include <string>
#include <vector>

namespace zel::doors {
class segment;
}

namespace zel::doors::teskel_b {

class door;

// The lowest door that keeps a country pattern.
inline constexpr int min_country_height = 15560;
// The depth of each face of a new double filling and of its segment.
inline constexpr int face_depth = 80;

// The parts a Teskel door takes.
class teskel_b_acceptance_visitor : public visitor,
                                    public style_visitors::takes<teskel::teskel_profile>,
                                    public style_visitors::takes<teskel::teskel_bottom_profile>,
                                    public style_visitors::takes<double_filling>,
                                    public style_visitors::takes<teskel_grip_inlaying_open>,
                                    public style_visitors::takes<teskel_grip_inlaying_closed>,
                                    public style_visitors::takes<grip_inlaying_open_ral>
{
};

// The grips are not bound: they become plain children of the door.
class teskel_b_add_visitor : public visitor,
                             public style_visitors::binds_side_profile<teskel::teskel_profile>,
                             public style_visitors::binds_bottom_profile<teskel::teskel_bottom_profile>,
                             public style_visitors::binds_filling<double_filling>
{
public:
    explicit teskel_b_add_visitor(zel::doors::door& d) { target = &d; }
};

struct style
{
    using acceptance_visitor = teskel_b_acceptance_visitor;
    using add_visitor = teskel_b_add_visitor;
    static constexpr const char* name = "teskel_b";
    static constexpr const char* info_name = "qrv_teskel_rolling";
    static constexpr unsigned line = door_line_index::teskel_rolling;
    static constexpr const char* door_class_id = "qrv_teskel_b_door";
    static constexpr const char* type_key = "TESKEL_B";
    static constexpr const char* line_key = "TESKEL";
    static constexpr const char* allowed_colors = "ALLOWED_COLORS_TESKEL";
    // A Teskel profile.
    static base_profile* new_side_profile(const zel::doors::door& d);
};

// The heights of the sunken borders of a front style on a door of the
// height: style 1 8230 and 11270, style 2 9750, styles 3 to 5 n - 1 borders
// evenly spaced (n = 2, 3, 4): k (m + 1300) + 50 with m = (h - 1400 -
// 1300 n) / n; none for any other style.
std::vector<int> front_style_heights(int style, int door_height);

class door : public style_door<style>
{
public:
    explicit door(translation_repository* repository) : style_door<style>(repository) {}

    // ---- Overrides, in slot order ----

    // The door's, then it leaves the old space's "MSG_CHANNEL_SEGMENT_COLORED"
    // and joins the new space's.
    void on_set_object_space(object_space* old_space, object_space* new_space) override;
    // FLAG_SEGPAT_SUNKEN_BORDERS goes to the front segments (each set one
    // first takes its line's default colour).
    void on_set_flag(const std::string& name, bool removed) override;
    // The style's parts bound; a divider goes into the double filling (the
    // face it names); the rest become plain children. Always true.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override { return new door(*this); }
    // The door's keys, then "front_style" (0 to 5; another value is told
    // and taken as 0).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // A door whose saved front style was refused is laid out plain.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;
    // The colour coupling of the faces and the profiles.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // "ODN_DOOR", then " (Country A)" to " (Country E)" for a pattern.
    std::string get_display_name() const override;
    // The style's parts, else the door's rule (every divider it takes).
    bool accept_object(object* o) override;
    // The door's; then a door lower than 15560 loses its pattern, and the
    // pattern follows the new size (not while a design is read).
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // "F027" with a country pattern, else the line's.
    std::string get_collection_code() const override;
    // "ALLOWED_COLORS_TESKEL"; "ALLOWED_COLORS_TESKEL_COUNTRY_CENTER" with a pattern.
    refcount_ptr<color_group> get_allowed_color_group_b(const object* part) const override;

    // ---- Own operations ----

    int get_front_style() const { return m_front_style; }
    // Stores the style, then lays its pattern out.
    void set_front_style(int style);
    // Lays out the pattern of the current front style: the borders in the
    // first front segment, the flag on the door (and so on its front
    // segments); nothing without a segmented front.
    void apply_front_style();
    // The deepest nesting of the door's message handling since it was made.
    int get_deepest_message_nesting() const { return m_deepest_nesting; }

private:
    // The segment-colour branch and the object-properties branch of on_message.
    void couple_segment_color(const object_message& message);
    void follow_property_color(const object_message& message);
    // The segments of the segmented front of the double filling, depth first.
    std::vector<segment*> front_segments() const;

    int m_front_style = 0;
    // A saved front style out of range was read (and replaced by 0).
    bool m_refused_front_style = false;
    int m_nesting = 0;
    int m_deepest_nesting = 0;
};

class d_factory : public style_factory_of<style, door, style_factory>
{
public:
    // A Teskel profile, whatever the profile kind.
    base_profile* create_side_profile() override;
    base_bottom_profile* create_bottom_profile() override;
    // A double filling of the line's depth (350) whose two faces are
    // segmented fillings of one segment, each face and segment 80 deep.
    filling* create_filling() override;
    // The style's one factory.
    static d_factory& instance();
};

} // namespace zel::doors::teskel_b

namespace zel::doors {

// The nearest ancestor of the object that is a Teskel door; null for none or
// no object.
teskel_b::door* find_parent_teskel_door(const object* o);

} // namespace zel::doors
