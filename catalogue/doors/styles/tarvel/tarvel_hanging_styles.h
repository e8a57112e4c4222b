// The two top-hung Tarvel door styles, framed "tarvel_h" and frameless
// "tarvel_frameless_h": each a factory (one static instance, filed in the
// door-factory registry under its name at plug-in start), a door on the
// Tarvel door base, an acceptance and an add visitor. Both factories make the
// Tarvel back-wall attachment and the Tarvel bottom profile; the framed one
// makes the standard side profiles of its kind (1 single-, 2 double-sided;
// any other kind the single-sided one), the frameless one the frameless
// profiles (3 and 4); kinds 2 and 4 give a double filling of the line's
// depth whose faces are 80 (framed) or 40 (frameless) deep, any other kind a
// one-segment filling. A framed door draws the rim and a strip round its
// front face (and round its back face with double-sided profiles); a
// frameless door the rim only. The framed door takes only the standard
// profiles and takes a mid filling offered to it as a plain child; the
// frameless door only the frameless profiles. Both take the Tarvel divider
// into their filling, as the bottom-rolling doors do.
#pragma once

#include "catalogue/doors/styles/tarvel/tarvel_styles.h"

namespace zel::doors::tarvel {

// What the two top-hung factories share: the Tarvel back-wall attachment,
// the Tarvel bottom profile and the filling of the profile kind.
class hanging_factory : public style_factory
{
public:
    // A new Tarvel back-wall attachment with the repository given.
    sized_object* create_backwall_attachment(translation_repository* repository) override;
    // Kinds 2 and 4: a double filling of the line's depth whose two faces
    // are one-segment fillings of the style's face depth; any other kind a
    // one-segment filling.
    filling* create_filling() override;
    base_bottom_profile* create_bottom_profile() override;

protected:
    // The line descriptor's double-filling depth for the kind.
    virtual int double_filling_depth(int profile_kind) const = 0;
    // The depth of a face of a double filling and of its segment.
    virtual int face_depth() const = 0;
};

} // namespace zel::doors::tarvel

namespace zel::doors::tarvel_h {

class tarvel_h_acceptance_visitor : public visitor,
                                    public style_visitors::takes<tarvel::tarvel_profile>,
                                    public style_visitors::takes<tarvel::tarvel_std_s_profile>,
                                    public style_visitors::takes<tarvel::tarvel_std_d_profile>,
                                    public style_visitors::takes<tarvel::tarvel_bottom_profile>,
                                    public style_visitors::takes<double_filling>,
                                    public style_visitors::takes<segmented_filling>,
                                    public style_visitors::takes<tarvel::mid_filling>,
                                    public style_visitors::takes<div_profile_tarvel>
{
};

class tarvel_h_add_visitor : public visitor,
                             public style_visitors::binds_side_profile<tarvel::tarvel_profile>,
                             public style_visitors::binds_side_profile<tarvel::tarvel_std_s_profile>,
                             public style_visitors::binds_side_profile<tarvel::tarvel_std_d_profile>,
                             public style_visitors::binds_bottom_profile<tarvel::tarvel_bottom_profile>,
                             public style_visitors::binds_filling<double_filling>,
                             public style_visitors::binds_filling<segmented_filling>,
                             public tarvel::binds_mid_filling<tarvel::mid_filling>,
                             public tarvel::binds_tarvel_div_profile<div_profile_tarvel>
{
public:
    explicit tarvel_h_add_visitor(zel::doors::door& d) { target = &d; }
};

struct style
{
    using acceptance_visitor = tarvel_h_acceptance_visitor;
    using add_visitor = tarvel_h_add_visitor;
    static constexpr const char* name = "tarvel_h";
    static constexpr const char* info_name = "qrv_tarvel_hanging";
    static constexpr unsigned line = door_line_index::tarvel_hanging;
    static constexpr const char* door_class_id = "qrv_tarvel_h_door";
    static constexpr const char* type_key = "TARVEL_H";
    static constexpr const char* line_key = "TARVEL";
    static constexpr const char* allowed_colors = "ALLOWED_COLORS_TARVEL_FRAMED";
    // A framed single-sided profile.
    static base_profile* new_side_profile(const zel::doors::door& d);
};

// The framed top-hung door: the rim, the front strip, and the back strip
// with double-sided profiles (the frame rings of the framed doors).
class door : public tarvel::framed_door<style>
{
public:
    explicit door(translation_repository* repository) : tarvel::framed_door<style>(repository) {}

    object* do_clone() const override { return new door(*this); }
    bool accept(visitor& v, bool go_up) override;
};

class d_factory : public style_factory_of<style, door, tarvel::hanging_factory>
{
public:
    // Kind 1 a framed single-sided, kind 2 a framed double-sided profile (each
    // setting the door colours "DEFAULT_DOORS"); else a single-sided one.
    base_profile* create_side_profile() override;
    static d_factory& instance();

protected:
    int double_filling_depth(int profile_kind) const override;
    int face_depth() const override { return 80; }
};

} // namespace zel::doors::tarvel_h

namespace zel::doors::tarvel_h_frameless {

class tarvel_h_acceptance_visitor : public visitor,
                                    public style_visitors::takes<tarvel::tarvel_profile>,
                                    public style_visitors::takes<tarvel::tarvel_bottom_profile>,
                                    public style_visitors::takes<tarvel::tarvel_frameless_s_profile>,
                                    public style_visitors::takes<tarvel::tarvel_frameless_d_profile>,
                                    public style_visitors::takes<double_filling>,
                                    public style_visitors::takes<segmented_filling>,
                                    public style_visitors::takes<div_profile_tarvel>
{
};

class tarvel_h_add_visitor : public visitor,
                             public style_visitors::binds_side_profile<tarvel::tarvel_profile>,
                             public style_visitors::binds_bottom_profile<tarvel::tarvel_bottom_profile>,
                             public style_visitors::binds_side_profile<tarvel::tarvel_frameless_s_profile>,
                             public style_visitors::binds_side_profile<tarvel::tarvel_frameless_d_profile>,
                             public style_visitors::binds_filling<double_filling>,
                             public style_visitors::binds_filling<segmented_filling>,
                             public tarvel::binds_tarvel_div_profile<div_profile_tarvel>
{
public:
    explicit tarvel_h_add_visitor(zel::doors::door& d) { target = &d; }
};

struct style
{
    using acceptance_visitor = tarvel_h_acceptance_visitor;
    using add_visitor = tarvel_h_add_visitor;
    static constexpr const char* name = "tarvel_frameless_h";
    static constexpr const char* info_name = "qrv_tarvel_frameless_hanging";
    static constexpr unsigned line = door_line_index::tarvel_frameless_hanging;
    static constexpr const char* door_class_id = "qrv_tarvel_h_frameless_door";
    static constexpr const char* type_key = "TARVEL_H";
    static constexpr const char* line_key = "TARVEL";
    static constexpr const char* allowed_colors = "ALLOWED_COLORS_TARVEL_FRAMELESS";
    // A frameless single-sided profile.
    static base_profile* new_side_profile(const zel::doors::door& d);
};

// The frameless top-hung door: the rim only.
class door : public tarvel::frameless_door<style>
{
public:
    explicit door(translation_repository* repository) : tarvel::frameless_door<style>(repository) {}

    object* do_clone() const override { return new door(*this); }
    bool accept(visitor& v, bool go_up) override;
};

class d_factory : public style_factory_of<style, door, tarvel::hanging_factory>
{
public:
    // No back colour of its own.
    d_factory();
    // Kind 3 a frameless single-sided, kind 4 a frameless double-sided
    // profile (each setting the door colours "DEFAULT_TARVEL_FRAMELESS");
    // else a single-sided one.
    base_profile* create_side_profile() override;
    static d_factory& instance();

protected:
    int double_filling_depth(int profile_kind) const override;
    int face_depth() const override { return 40; }
};

} // namespace zel::doors::tarvel_h_frameless
