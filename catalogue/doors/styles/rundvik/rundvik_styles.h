// The two Rundvik door styles, bottom-rolling "rundvik_b" and top-hung
// "rundvik_h". One factory serves the five side-profile kinds: its profile
// kind (1 rv25u, 2 rv25l, 3 rv35, 4 rv45, 5 rv55, any other rv35) chooses the
// side profile, the bottom profile's colour (rv55's for kind 5), the divider
// of a wide filling and, on rundvik_b, the rails' colour after a build. A
// Rundvik door decides divider profiles by its left side profile and never
// holds one its rule refuses (D-933); wide rv25 doors narrow their colours.
//
// Divider kinds are told by their type identifiers while the dividers'
// classes are filed by the class registry (D-934).
#pragma once

#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_style_frame.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/rundvik/rundvik_profiles.h"

namespace zel::doors::rundvik {

// The kinds of divider a Rundvik door tells apart.
enum class divider_kind
{
    none,
    std,
    std_14mm,
    adaptive,
};
divider_kind kind_of_divider(const object* o);
// A new divider of the kind from the class registry (null while none is filed).
div_profile* new_divider(divider_kind kind);

class acceptance_visitor : public visitor,
                           public style_visitors::takes<rv25l_profile>,
                           public style_visitors::takes<rv25u_profile>,
                           public style_visitors::takes<rv35_profile>,
                           public style_visitors::takes<rv45_profile>,
                           public style_visitors::takes<rv55_profile>,
                           public style_visitors::takes<rundvik_bottom_profile>,
                           public style_visitors::takes<segmented_filling>
{
};

class add_visitor : public visitor,
                    public style_visitors::binds_side_profile<rv25l_profile>,
                    public style_visitors::binds_side_profile<rv25u_profile>,
                    public style_visitors::binds_side_profile<rv35_profile>,
                    public style_visitors::binds_side_profile<rv45_profile>,
                    public style_visitors::binds_side_profile<rv55_profile>,
                    public style_visitors::binds_bottom_profile<rundvik_bottom_profile>,
                    public style_visitors::binds_filling<segmented_filling>
{
public:
    explicit add_visitor(door& d) { target = &d; }
};

// What both Rundvik doors share.
class door_base : public zel::doors::door
{
public:
    explicit door_base(translation_repository* repository) : zel::doors::door(repository) {}

    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    // The style's parts and its dividers; always true.
    bool do_add_object(object* child, bool& handled) override;
    // A divider by the left profile's rule (rv55: none; rv35, rv45: only
    // 14 mm; else all but 14 mm); then the style's parts; then the door's rule.
    bool accept_object(object* o) override;
    // 140.
    int get_filling_top_offset() const override;
    // 15 for a colour of "MATERIAL_4+5MM", else 20.
    int get_material_allowance(const refcount_ptr<object_color>& color) const override;
    std::string get_line_key() const override { return "RUNDVIK"; }
    // "ALLOWED_COLORS_RUNDVIK"; for a door wider than 12000 with an rv25
    // profile on the left a new group "RV25_LIMITED" of those colours that
    // are not in "LLOYD_LOOM".
    refcount_ptr<color_group> get_allowed_color_group(const object* part) const override;
    // "ALLOWED_COLORS_RUNDVIK".
    refcount_ptr<color_group> get_allowed_color_group_b(const object* part) const override;
    // None for a left rv55 profile, a 14 mm divider for a left rv35 or rv45
    // one (D-933); otherwise the style's choice.
    div_profile* make_div_profile(const div_profile* templ) override;

protected:
    // The divider for a door whose left profile takes any but a 14 mm one.
    virtual div_profile* make_plain_div_profile(const div_profile* templ) = 0;
};

// The factory of a Rundvik style.
class factory : public style_factory
{
public:
    // By the profile kind.
    base_profile* create_side_profile() override;
    // rv55's colour for kind 5.
    base_bottom_profile* create_bottom_profile() override;
};

} // namespace zel::doors::rundvik

namespace zel::doors::rundvik_b {

class door : public rundvik::door_base
{
public:
    explicit door(translation_repository* repository) : door_base(repository) {}
    object* do_clone() const override { return new door(*this); }
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_type_key() const override { return "RUNDVIK_B"; }

protected:
    // An adaptive divider.
    div_profile* make_plain_div_profile(const div_profile* templ) override;
};

class d_factory : public rundvik::factory
{
public:
    static constexpr const char* name = "rundvik_b";
    std::string get_name() const override { return name; }
    std::string get_info_name() const override { return "qrv_rundvik_rolling"; }
    // A 14 mm divider.
    div_profile* create_div_profile() override;
    // None for kind 5, else a 14 mm divider.
    div_profile* create_div_profile_for(int profile_kind) override;
    // Kind 5: the frame's ceiling and floor rail in "DEFAULT_PROFILE_COLOR_RV55".
    void adapt_system(object* door_system) override;
    zel::doors::door* create_door() override;
    static d_factory& instance();

protected:
    unsigned line_index() const override;
};

} // namespace zel::doors::rundvik_b

namespace zel::doors::rundvik_h {

class door : public rundvik::door_base
{
public:
    explicit door(translation_repository* repository) : door_base(repository) {}
    object* do_clone() const override { return new door(*this); }
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_type_key() const override { return "RUNDVIK_H"; }

protected:
    // A copy of the offered divider.
    div_profile* make_plain_div_profile(const div_profile* templ) override;
};

class d_factory : public rundvik::factory
{
public:
    static constexpr const char* name = "rundvik_h";
    // A standard back-wall attachment (D-932).
    sized_object* create_backwall_attachment(translation_repository* repository) override;
    std::string get_name() const override { return name; }
    std::string get_info_name() const override { return "qrv_rundvik_hanging"; }
    // A standard divider, for every profile kind.
    div_profile* create_div_profile() override;
    zel::doors::door* create_door() override;
    static d_factory& instance();

protected:
    unsigned line_index() const override;
};

} // namespace zel::doors::rundvik_h
