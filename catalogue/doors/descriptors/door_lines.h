// The 22 line descriptors of the sliding-door lines, one class per line and
// mounting kind (zel::doors::<line>_rolling_info, <line>_hanging_info). Each
// constructor stores the line's values on the doors_info base, builds its
// floor-rail records and the second step of its measuring wizard as members
// and lists them on the base; each class overrides the rules in which its
// line differs from the base. One object of each lives in the table of
// door_descriptors.h while the plug-in is loaded. A few lines add operations
// of their own, which only their own line's factories, doors and profile
// descriptors call. The sliding-door system descriptors own these classes
// and their operation names.
//
// Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/floorrail_info.h"
#include "catalogue/doors/assembly/system_measure_steps.h"

#include <array>

namespace zel::doors {

// ---- Rundvik and Dalent standard ----

class rundvik_rolling_info : public doors_info
{
public:
    rundvik_rolling_info();
    int get_max_door_height(const door* d) const override;
    int get_max_door_height_by_kind(int profile_kind) const override;
    int get_rail_depth(int track_count, int profile_kind) const override;
    // rv55 and rv25l doors: 5740 for one damper, 8540 for both.
    int get_min_soft_close_width(const door* d, bool both_sides) const override;
    int get_min_middle_damper_width(const door* d) const override;
    int get_profile_kind(const object* o) const override;
    // False next to a system whose first door has an rv25 profile.
    bool tolerates_adjoining_system(const system_builder2* builder) const override;
    bool allows_decor_profile(const segment* s, const segment_profile* profile) const override;
    bool has_decor_profiles(const object* o) const override;
    std::string get_allowed_profile_colors_key(const object* o) const override;
    std::string get_allowed_rail_colors_key(const object* o) const override;
    void configure_builder(system_builder2* builder) const override;

private:
    rundvik_b_measure_step2 m_step;
    floorrail_rolling_info m_rail_std;
    floorrail_rolling_info m_rail_carpet;
    floorrail_info m_rail_inlaid;
    // The damper widths of rv55 and rv25l doors: all-glass one side, both
    // sides, other doors one side, both sides; the middle damper of rv55 doors.
    std::array<int, 4> m_rv55_soft_close_widths{5740, 8540, 5740, 8540};
    int m_rv55_middle_damper_width = 8000;
};

class rundvik_hanging_info : public doors_info
{
public:
    rundvik_hanging_info();
    int get_max_door_height(const door* d) const override;
    int get_max_door_height_by_kind(int profile_kind) const override;
    std::string get_backwall_attachment_name() const override;
    int get_profile_kind(const object* o) const override;
    bool uses_wall_distance(const system_builder2* builder) const override;
    // The Rundvik rolling line's rule.
    bool allows_decor_profile(const segment* s, const segment_profile* profile) const override;
    // The Rundvik rolling line's rule: the doors of both kinds take the same dividers (D-1075).
    bool has_decor_profiles(const object* o) const override;
    std::string get_allowed_profile_colors_key(const object* o) const override;
    void configure_builder(system_builder2* builder) const override;

private:
    rundvik_h_measure_step2 m_step;
    floorrail_info m_rail_std;
};

class dalentstd_rolling_info : public doors_info
{
public:
    dalentstd_rolling_info();
    // Doors "F150", ceiling rails "F151", guider profiles "F152", else empty.
    std::string get_collection_code(const object* o) const override;
    int get_rail_depth(int track_count, int profile_kind) const override;
    std::string get_damper_label(const door* d, int side) const override;
    std::string get_middle_damper_label(const door* d) const override;
    bool allows_supplementary_panel(const segment* s) const override;
    bool has_rolling_door_stop(const object* o) const override;
    std::string get_allowed_profile_colors_key(const object* o) const override;
    std::string get_end_cap_name(const object* o) const override;
    bool omits_door_stops() const override;
    // The track count of a system's ceiling rail; 1 for any other object.
    int get_track_count_for(const object* o) const override;

private:
    dalentstd_b_measure_step2 m_step;
    floorrail_rolling_info m_rail_std;
    floorrail_rolling_info m_rail_single;
    // A rolling record that stays unnamed and unlisted; nothing reads it.
    floorrail_rolling_info m_rail_unused;
    // The inlaid rail (D-633).
    floorrail_info m_rail_inlaid;
};

// ---- Ostrel and Lumo ----

class ostrel_rolling_info : public doors_info
{
public:
    ostrel_rolling_info();
    int get_max_door_height(const door* d) const override;
    int get_max_door_height_for(const object* o) const override;
    int get_max_door_height_by_kind(int profile_kind) const override;
    int get_rail_depth(int track_count, int profile_kind) const override;
    std::string get_allowed_rail_colors_key(const object* o) const override;
    void configure_builder(system_builder2* builder) const override;

    // ---- Virtual operations after doors_info's ----

    // 32000 for a colour of "PROFILES_MAX_DOOR_HEIGHT_3200" (or without that
    // group), else 27900: the height a profile of that colour suits.
    virtual int get_max_door_height_for_profile_color(const refcount_ptr<object_color>& color) const;

private:
    ostrel_b_measure_step2 m_step;
    floorrail_rolling_info m_rail_std;
    floorrail_rolling_info m_rail_carpet;
    floorrail_info m_rail_inlaid;
};

class ostrel_hanging_info : public doors_info
{
public:
    ostrel_hanging_info();
    int get_max_door_height(const door* d) const override;
    int get_max_door_height_for(const object* o) const override;
    int get_max_door_height_by_kind(int profile_kind) const override;
    std::string get_backwall_attachment_name() const override;
    bool uses_wall_distance(const system_builder2* builder) const override;
    void configure_builder(system_builder2* builder) const override;

private:
    ostrel_h_measure_step2 m_step;
    floorrail_info m_rail_std;
};

class lumo_rolling_info : public doors_info
{
public:
    lumo_rolling_info();
    int get_rail_depth(int track_count, int profile_kind) const override;
    bool allows_decor_profile(const segment* s, const segment_profile* profile) const override;
    // Laminated glass only up to doors 10000 wide; then the base rule.
    bool allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                 const vector3<int>& point) const override;
    void configure_builder(system_builder2* builder) const override;

private:
    lumo_b_measure_step2 m_step;
    floorrail_rolling_info m_rail_std;
    floorrail_rolling_info m_rail_carpet;
    floorrail_info m_rail_inlaid;
};

// ---- Lumoplus, Quellin and Dornik ----

class lumoplus_rolling_info : public doors_info
{
public:
    lumoplus_rolling_info();
    int get_rail_depth(int track_count, int profile_kind) const override;
    int get_min_segment_width(const segment* s) const override;
    int get_min_segment_before_divider(const object* o) const override;
    int get_min_segment_after_divider(const object* o) const override;
    int get_max_segment_count(const object* o) const override;
    bool allows_decor_profile(const segment* s, const segment_profile* profile) const override;
    bool allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                 const vector3<int>& point) const override;
    // Dividers: the colours their Lumoplus door allows; every other object
    // the line's profile colours (D-631).
    std::string get_allowed_profile_colors_key(const object* o) const override;
    std::string get_allowed_rail_colors_key(const object* o) const override;
    refcount_ptr<object_color> get_default_segment_color(const object* o) const override;
    void configure_builder(system_builder2* builder) const override;
    void prepare_system(system* s) const override;

private:
    lumoplus_b_measure_step2 m_step;
    floorrail_rolling_info m_rail_std;
    floorrail_rolling_info m_rail_carpet;
    floorrail_info m_rail_inlaid;
};

class lumoplus_hanging_info : public doors_info
{
public:
    lumoplus_hanging_info();
    int get_min_segment_width(const segment* s) const override;
    int get_min_segment_before_divider(const object* o) const override;
    int get_min_segment_after_divider(const object* o) const override;
    std::string get_backwall_attachment_name() const override;
    int get_max_segment_count(const object* o) const override;
    bool uses_wall_distance(const system_builder2* builder) const override;
    bool allows_decor_profile(const segment* s, const segment_profile* profile) const override;
    bool allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                 const vector3<int>& point) const override;
    std::string get_allowed_blende_colors_key(const object* o) const override;
    refcount_ptr<object_color> get_default_segment_color(const object* o) const override;
    void configure_builder(system_builder2* builder) const override;
    void prepare_system(system* s) const override;

private:
    lumoplus_h_measure_step2 m_step;
    floorrail_info m_rail_std;
};

class quellin_rolling_info : public doors_info
{
public:
    quellin_rolling_info();
    int get_rail_depth(int track_count, int profile_kind) const override;
    bool accepts_closing_post(const object* o, const closing_post* post) const override;
    std::string get_allowed_rail_colors_key(const object* o) const override;
    void configure_builder(system_builder2* builder) const override;

private:
    quellin_b_measure_step2 m_step;
    floorrail_rolling_info m_rail_std;
    floorrail_rolling_info m_rail_carpet;
    floorrail_info m_rail_inlaid;
};

class quellin_hanging_info : public doors_info
{
public:
    quellin_hanging_info();
    std::string get_backwall_attachment_name() const override;
    bool uses_wall_distance(const system_builder2* builder) const override;
    bool accepts_closing_post(const object* o, const closing_post* post) const override;
    void configure_builder(system_builder2* builder) const override;

private:
    quellin_h_measure_step2 m_step;
    floorrail_info m_rail_std;
};

class dornik_rolling_info : public doors_info
{
public:
    dornik_rolling_info();
    int get_max_door_height_for(const object* o) const override;
    int get_rail_depth(int track_count, int profile_kind) const override;
    // A segment's height rescaled to the door's height (the equal share when
    // the two lie within 50).
    int get_segment_type_height(const segment* s) const override;
    int get_profile_kind(const object* o) const override;
    bool allows_full_panel(const object* o) const override;
    bool allows_supplementary_panel(const segment* s) const override;
    void configure_builder(system_builder2* builder) const override;

    // ---- Virtual operations after doors_info's ----

    // 29000, at most 25000 with a segment face in "DORNIK_MAXWIDTH_2500", at
    // most 20000 with a segment glass on both faces.
    virtual int get_max_door_width(const door* d) const;

private:
    dornik_b_measure_step2 m_step;
    floorrail_rolling_info m_rail_std;
    floorrail_info m_rail_inlaid;
    int m_max_door_height_for = 12535;
};

// ---- Vantor and Tarvel ----

class vantor_rolling_info : public doors_info
{
public:
    vantor_rolling_info();
    int get_rail_depth(int track_count, int profile_kind) const override;
    std::string get_allowed_rail_colors_key(const object* o) const override;
    void configure_builder(system_builder2* builder) const override;

private:
    vantor_b_measure_step2 m_step;
    floorrail_rolling_info m_rail_std;
    floorrail_rolling_info m_rail_carpet;
    floorrail_info m_rail_inlaid;
};

class vantor_hanging_info : public doors_info
{
public:
    vantor_hanging_info();
    std::string get_backwall_attachment_name() const override;
    bool uses_wall_distance(const system_builder2* builder) const override;
    void configure_builder(system_builder2* builder) const override;

private:
    vantor_h_measure_step2 m_step;
    floorrail_info m_rail_std;
};

class tarvel_rolling_info : public doors_info
{
public:
    tarvel_rolling_info();
    int get_track_spacing(const std::string& floorrail_name) const override;
    int get_door_depth(const door* d) const override;
    int get_rail_depth(int track_count, int profile_kind) const override;
    bool allows_segment_color(const object* o, const refcount_ptr<object_color>& color) const override;
    // Glass on one face of a double filling only, on doors wider than 10000.
    bool allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                 const vector3<int>& point) const override;
    bool accepts_closing_post(const object* o, const closing_post* post) const override;
    std::string get_allowed_rail_colors_key(const object* o) const override;
    int get_material_thickness(const refcount_ptr<object_color>& color) const override;
    refcount_ptr<object_color> get_default_segment_color(const object* o) const override;
    void configure_builder(system_builder2* builder) const override;

    // ---- Virtual operations after doors_info's ----

    // The depth of the double fillings of doors with that profile kind.
    virtual int get_double_filling_depth(int profile_kind) const;

private:
    tarvel_b_measure_step2 m_step;
    floorrail_rolling_info m_rail_std;
    floorrail_rolling_info m_rail_double_sided;
    floorrail_rolling_info m_rail_carpet;
    floorrail_info m_rail_inlaid;
    floorrail_info m_rail_inlaid_double_sided;
};

class tarvel_hanging_info : public doors_info
{
public:
    tarvel_hanging_info();
    int get_track_spacing(const std::string& floorrail_name) const override;
    int get_door_depth(const door* d) const override;
    int get_rail_depth(int track_count, int profile_kind) const override;
    // 72 further out, except on the double-sided rail.
    int get_track_position(int track_index, const std::string& floorrail_name) const override;
    std::string get_backwall_attachment_name() const override;
    int get_wall_distance(const system_builder2* builder) const override;
    bool uses_wall_distance(const system_builder2* builder) const override;
    bool allows_segment_color(const object* o, const refcount_ptr<object_color>& color) const override;
    bool allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                 const vector3<int>& point) const override;
    bool needs_end_caps(const system* s) const override;
    bool accepts_closing_post(const object* o, const closing_post* post) const override;
    int get_material_thickness(const refcount_ptr<object_color>& color) const override;
    refcount_ptr<object_color> get_default_segment_color(const object* o) const override;
    void configure_builder(system_builder2* builder) const override;

    // ---- Virtual operations after doors_info's ----

    virtual int get_double_filling_depth(int profile_kind) const;

private:
    tarvel_h_measure_step2 m_step;
    floorrail_info m_rail_std;
    floorrail_info m_rail_double_sided;
};

// ---- Tarvel frameless and Teskel ----

class tarvel_frameless_rolling_info : public doors_info
{
public:
    tarvel_frameless_rolling_info();
    int get_door_depth(const door* d) const override;
    int get_rail_depth(int track_count, int profile_kind) const override;
    bool allows_segment_color(const object* o, const refcount_ptr<object_color>& color) const override;
    bool accepts_closing_post(const object* o, const closing_post* post) const override;
    std::string get_allowed_rail_colors_key(const object* o) const override;
    int get_material_thickness(const refcount_ptr<object_color>& color) const override;
    void configure_builder(system_builder2* builder) const override;

    // ---- Virtual operations after doors_info's ----

    virtual int get_double_filling_depth(int profile_kind) const;

private:
    tarvel_b_frameless_measure_step2 m_step;
    floorrail_rolling_info m_rail_std;
    floorrail_rolling_info m_rail_carpet;
    floorrail_info m_rail_inlaid;
};

class tarvel_frameless_hanging_info : public doors_info
{
public:
    tarvel_frameless_hanging_info();
    int get_door_depth(const door* d) const override;
    std::string get_backwall_attachment_name() const override;
    bool uses_wall_distance(const system_builder2* builder) const override;
    bool allows_segment_color(const object* o, const refcount_ptr<object_color>& color) const override;
    bool accepts_closing_post(const object* o, const closing_post* post) const override;
    int get_material_thickness(const refcount_ptr<object_color>& color) const override;
    void configure_builder(system_builder2* builder) const override;

    // ---- Virtual operations after doors_info's ----

    virtual int get_double_filling_depth(int profile_kind) const;

private:
    tarvel_h_frameless_measure_step2 m_step;
    floorrail_info m_rail_std;
};

class teskel_rolling_info : public doors_info
{
public:
    teskel_rolling_info();
    int get_rail_depth(int track_count, int profile_kind) const override;
    int get_segment_height_offset(const object* o) const override;
    // Sunken border profiles only.
    bool allows_decor_profile(const segment* s, const segment_profile* profile) const override;
    bool allows_segment_color(const object* o, const refcount_ptr<object_color>& color) const override;
    // On the country front only its colours, in the centre zone the centre's.
    bool allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                 const vector3<int>& point) const override;
    bool allows_segment_color_fallback(const segment* s, const refcount_ptr<object_color>& color,
                                       const vector3<int>& point) const override;
    std::string get_allowed_rail_colors_key(const object* o) const override;
    int get_material_thickness(const refcount_ptr<object_color>& color) const override;
    refcount_ptr<object_color> get_default_segment_color(const object* o) const override;
    void configure_builder(system_builder2* builder) const override;

    // ---- Virtual operations after doors_info's ----

    virtual int get_double_filling_depth(int profile_kind) const;
    virtual int get_max_door_width(const door* d) const;

private:
    teskel_b_measure_step2 m_step;
    floorrail_rolling_info m_rail_std;
    floorrail_rolling_info m_rail_carpet;
    floorrail_info m_rail_inlaid;
};

// ---- Arlen and Caravo ----

class arlen_rolling_info : public doors_info
{
public:
    arlen_rolling_info();
    int get_rail_depth(int track_count, int profile_kind) const override;
    bool allows_segment_color(const object* o, const refcount_ptr<object_color>& color) const override;
    // Mid segments the colours of "ALLOWED_COLORS_TARVEL_MIDSEG", the others
    // those of "ALLOWED_COLORS_ARLEN".
    bool allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                 const vector3<int>& point) const override;
    std::string get_allowed_rail_colors_key(const object* o) const override;
    int get_material_thickness(const refcount_ptr<object_color>& color) const override;
    refcount_ptr<object_color> get_default_segment_color(const object* o) const override;
    void configure_builder(system_builder2* builder) const override;

private:
    arlen_b_measure_step2 m_step;
    floorrail_rolling_info m_rail_std;
    floorrail_rolling_info m_rail_carpet;
    floorrail_info m_rail_inlaid;
};

class caravo_rolling_info : public doors_info
{
public:
    caravo_rolling_info();
    // 30000 unless the front filling is divided vertically and holds a
    // colour of "MATERIAL_MAX_2790".
    int get_max_door_height(const door* d) const override;
    int get_rail_depth(int track_count, int profile_kind) const override;
    // Narrower beside a grip divider.
    int get_min_segment_width(const segment* s) const override;
    int get_min_segment_height(const segment* s) const override;
    int get_min_segment_before_divider(const object* o) const override;
    int get_min_segment_after_divider(const object* o) const override;
    int get_max_segment_count(const object* o) const override;
    // A straight horizontal divider, up to 6 segments, all dividers alike.
    bool allows_decor_profile(const segment* s, const segment_profile* profile) const override;
    // The base rule; then no glass on a back segment facing a shown front one
    // of a door wider than 10000.
    bool allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                 const vector3<int>& point) const override;
    std::string get_allowed_rail_colors_key(const object* o) const override;
    int get_material_thickness(const refcount_ptr<object_color>& color) const override;
    void configure_builder(system_builder2* builder) const override;
    void prepare_system(system* s) const override;

    // ---- Virtual operations after doors_info's ----

    virtual int get_double_filling_depth(int profile_kind) const;

private:
    caravo_b_measure_step2 m_step;
    floorrail_rolling_info m_rail_std;
    floorrail_rolling_info m_rail_carpet;
    floorrail_info m_rail_inlaid;
};

// ---- Selvi and Gandor ----

class selvi_rolling_info : public doors_info
{
public:
    selvi_rolling_info();
    int get_rail_depth(int track_count, int profile_kind) const override;
    bool allows_segment_color(const object* o, const refcount_ptr<object_color>& color) const override;
    // Inlaying grips are not turned to the other face.
    bool allows_inlaying_grip(const object* grip, bool flag) const override;
    std::string get_allowed_rail_colors_key(const object* o) const override;
    void configure_builder(system_builder2* builder) const override;

private:
    selvi_b_measure_step2 m_step;
    floorrail_rolling_info m_rail_std;
    floorrail_rolling_info m_rail_carpet;
    floorrail_info m_rail_inlaid;
};

class gandor_hanging_info : public doors_info
{
public:
    gandor_hanging_info();
    bool spare_flag_f() const override;
    bool allows_decor_profile(const segment* s, const segment_profile* profile) const override;
    bool allows_segment_color(const object* o, const refcount_ptr<object_color>& color) const override;
    // A door without side profiles takes no glass; a divided filling glass
    // only (D-632).
    bool allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                 const vector3<int>& point) const override;
    bool allows_door_menu(const door* d) const override;
    int get_material_thickness(const refcount_ptr<object_color>& color) const override;
    void configure_builder(system_builder2* builder) const override;

private:
    floorrail_info m_rail_std;
};

} // namespace zel::doors
