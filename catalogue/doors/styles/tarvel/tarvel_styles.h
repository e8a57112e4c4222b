// The two bottom-rolling Tarvel door styles, framed "tarvel_b" and frameless
// "tarvel_frameless_b": each a factory (one static instance, filed in the
// door-factory registry under its name at plug-in start), a door on the
// Tarvel door base, an acceptance and an add visitor. The factories make the
// side profiles of their profile kind (1 and 2 framed, 3 and 4 frameless;
// any other kind the single-sided one of the style), a one-segment filling or
// for kinds 2 and 4 a double filling of the line's depth, and the Tarvel
// bottom profile. A framed door draws a frame ring at its front face (and at
// its back face with double-sided profiles). The doors take the Tarvel
// divider into their filling (D-2506); the framed door takes a mid filling
// offered to it as a plain child, the frameless one leaves it to the door's
// own layout.
#pragma once

#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_style_frame.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"

#include <memory>

namespace zel::doors::tarvel {

// An offered mid filling becomes a plain child of the door (never routed
// through the door's own adding again).
template <class T> using binds_mid_filling = style_visitors::binds_mid_filling<T>;

// An offered Tarvel divider is inserted into the door's filling (both faces
// of a divided double filling alike), the mid filling follows, and the
// offered divider, a template, is deleted when the visitor ends.
template <class T> struct binds_tarvel_div_profile : base_visitor<T>, virtual style_visitors::bound_door
{
    std::unique_ptr<T> offered;
    void visit(T& divider) override
    {
        target->add_div_profile(&divider);
        if (auto* d = dynamic_cast<tarvel::door*>(target)) {
            resync_tarvel_mid_filling(d);
        }
        if (object* parent = divider.get_parent()) {
            parent->remove_child_object(&divider);
        }
        offered.reset(&divider);
    }
};

// What the two bottom-rolling factories share: no back colour, the filling
// of the profile kind and the Tarvel bottom profile.
class rolling_factory : public style_factory
{
public:
    rolling_factory();

    // Kinds 2 and 4: a double filling of the line's depth whose two faces
    // are one-segment fillings 80 deep; any other kind a one-segment filling.
    filling* create_filling() override;
    base_bottom_profile* create_bottom_profile() override;

protected:
    // The line descriptor's double-filling depth for the kind.
    virtual int double_filling_depth(int profile_kind) const = 0;
};

// The colour group of a part of a door: the mid panels' group for a mid
// panel, else the style's group.
refcount_ptr<color_group> part_color_group(const tarvel::door& d, const object* part, const char* key);

// The two frame rings of a framed door W x H: closed paths 25 in from the
// sides and 8 from the bottom and top, the front one 15 inside the front
// face, the back one on the back face, coloured like the left profile.
void rebuild_frame_rings(const tarvel::door& d, primitives::path_extrusion& front, primitives::path_extrusion& back);
// 33 with framed, 10 with frameless left profiles, else 0.
int framed_filling_top_offset(const tarvel::door& d);
// A segment higher than 27900 takes "ALLOWED_COLORS_TARVEL_FRAMED_TALL"; a
// mid panel the mid panels' group; any other part "ALLOWED_COLORS_TARVEL_FRAMED".
refcount_ptr<color_group> framed_part_color_group(const tarvel::door& d, const object* part);
// The side profile of the factory's profile kind, for the framed styles
// (kind 1 single, 2 double) or the frameless ones (3 single, 4 double); such
// a kind sets the factory's default door colours ("DEFAULT_DOORS",
// "DEFAULT_TARVEL_FRAMELESS"), any other kind gets the single profile.
base_profile* side_profile_of_kind(door_factory& factory, bool frameless);

// The framed door of a style (bottom-rolling or top-hung): the rim and a
// frame ring round the front face, and round the back face with
// double-sided profiles (the top-hung style's front and back strips).
template <class Style> class framed_door : public style_door<Style, tarvel::door>
{
public:
    explicit framed_door(translation_repository* repository) : style_door<Style, tarvel::door>(repository)
    {
        this->m_rim = rim_section();
        m_front_frame = frame_ring_section();
        m_back_frame = frame_ring_section();
    }

    // The Tarvel door's (door and rim), the front ring, the back ring for kind 2.
    void do_publish(unsigned flags) override
    {
        tarvel::door::do_publish(flags);
        if (m_front_frame.path_size() > 1) {
            this->add_primitive(&m_front_frame, 2, flags);
        }
        if (m_back_frame.path_size() > 1 && get_tarvel_profile_kind(this) == 2) {
            this->add_primitive(&m_back_frame, 2, flags);
        }
    }
    // The rings' paths and positions, the rim; coloured like the left profile.
    void recalc_primitives() override
    {
        tarvel::door::recalc_primitives();
        rebuild_frame_rings(*this, m_front_frame, m_back_frame);
        this->rebuild_rim();
    }
    int get_filling_top_offset() const override { return framed_filling_top_offset(*this); }
    refcount_ptr<color_group> get_allowed_color_group(const object* part) const override
    {
        return framed_part_color_group(*this, part);
    }

    const primitives::path_extrusion& get_front_frame() const { return m_front_frame; }
    const primitives::path_extrusion& get_back_frame() const { return m_back_frame; }

private:
    primitives::path_extrusion m_front_frame;
    primitives::path_extrusion m_back_frame;
};

// The frameless door of a style: the rim only; the filling 10 below the top.
template <class Style> class frameless_door : public style_door<Style, tarvel::door>
{
public:
    explicit frameless_door(translation_repository* repository) : style_door<Style, tarvel::door>(repository)
    {
        this->m_rim = rim_section();
    }

    // The object's, then the rim.
    void recalc_primitives() override
    {
        tarvel::door::recalc_primitives();
        this->rebuild_rim();
    }
    int get_filling_top_offset() const override { return 10; }
    // The style's group whatever the height; a mid panel the mid panels' group.
    refcount_ptr<color_group> get_allowed_color_group(const object* part) const override
    {
        return part_color_group(*this, part, Style::allowed_colors);
    }
};

// A Tarvel filling: for kinds 2 and 4 a double filling of the depth whose two
// faces are one-segment fillings (filling and segment face_depth deep); any
// other kind a one-segment filling.
filling* make_tarvel_filling(int profile_kind, int pair_depth, int face_depth);

} // namespace zel::doors::tarvel

namespace zel::doors::tarvel_b {

class tarvel_b_acceptance_visitor : public visitor,
                                    public style_visitors::takes<tarvel::tarvel_profile>,
                                    public style_visitors::takes<tarvel::tarvel_std_s_profile>,
                                    public style_visitors::takes<tarvel::tarvel_std_d_profile>,
                                    public style_visitors::takes<tarvel::tarvel_frameless_s_profile>,
                                    public style_visitors::takes<tarvel::tarvel_frameless_d_profile>,
                                    public style_visitors::takes<tarvel::tarvel_bottom_profile>,
                                    public style_visitors::takes<double_filling>,
                                    public style_visitors::takes<segmented_filling>,
                                    public style_visitors::takes<tarvel::mid_filling>,
                                    public style_visitors::takes<div_profile_tarvel>
{
};

class tarvel_b_add_visitor : public visitor,
                             public style_visitors::binds_side_profile<tarvel::tarvel_profile>,
                             public style_visitors::binds_side_profile<tarvel::tarvel_std_s_profile>,
                             public style_visitors::binds_side_profile<tarvel::tarvel_std_d_profile>,
                             public style_visitors::binds_side_profile<tarvel::tarvel_frameless_s_profile>,
                             public style_visitors::binds_side_profile<tarvel::tarvel_frameless_d_profile>,
                             public style_visitors::binds_bottom_profile<tarvel::tarvel_bottom_profile>,
                             public style_visitors::binds_filling<double_filling>,
                             public style_visitors::binds_filling<segmented_filling>,
                             public tarvel::binds_mid_filling<tarvel::mid_filling>,
                             public tarvel::binds_tarvel_div_profile<div_profile_tarvel>
{
public:
    explicit tarvel_b_add_visitor(zel::doors::door& d) { target = &d; }
};

struct style
{
    using acceptance_visitor = tarvel_b_acceptance_visitor;
    using add_visitor = tarvel_b_add_visitor;
    static constexpr const char* name = "tarvel_b";
    static constexpr const char* info_name = "qrv_tarvel_rolling";
    static constexpr unsigned line = door_line_index::tarvel_rolling;
    static constexpr const char* door_class_id = "qrv_tarvel_b_door";
    static constexpr const char* type_key = "TARVEL_B";
    static constexpr const char* line_key = "TARVEL";
    static constexpr const char* allowed_colors = "ALLOWED_COLORS_TARVEL_FRAMED";
    // A framed single-sided profile.
    static base_profile* new_side_profile(const zel::doors::door& d);
};

// The framed door: the rim and a frame ring round the front face, and round
// the back face with double-sided profiles.
class door : public tarvel::framed_door<style>
{
public:
    explicit door(translation_repository* repository) : tarvel::framed_door<style>(repository) {}

    object* do_clone() const override { return new door(*this); }
    bool accept(visitor& v, bool go_up) override;
};

class d_factory : public style_factory_of<style, door, tarvel::rolling_factory>
{
public:
    // Kind 1 a framed single-sided, kind 2 a framed double-sided profile (each
    // setting the door colours "DEFAULT_DOORS"); else a single-sided one.
    base_profile* create_side_profile() override;
    static d_factory& instance();

protected:
    int double_filling_depth(int profile_kind) const override;
};

} // namespace zel::doors::tarvel_b

namespace zel::doors::tarvel_b_frameless {

class tarvel_b_acceptance_visitor : public visitor,
                                    public style_visitors::takes<tarvel::tarvel_profile>,
                                    public style_visitors::takes<tarvel::tarvel_std_s_profile>,
                                    public style_visitors::takes<tarvel::tarvel_std_d_profile>,
                                    public style_visitors::takes<tarvel::tarvel_frameless_s_profile>,
                                    public style_visitors::takes<tarvel::tarvel_frameless_d_profile>,
                                    public style_visitors::takes<tarvel::tarvel_bottom_profile>,
                                    public style_visitors::takes<double_filling>,
                                    public style_visitors::takes<segmented_filling>,
                                    public style_visitors::takes<div_profile_tarvel>
{
};

class tarvel_b_add_visitor : public visitor,
                             public style_visitors::binds_side_profile<tarvel::tarvel_profile>,
                             public style_visitors::binds_side_profile<tarvel::tarvel_std_s_profile>,
                             public style_visitors::binds_side_profile<tarvel::tarvel_std_d_profile>,
                             public style_visitors::binds_side_profile<tarvel::tarvel_frameless_s_profile>,
                             public style_visitors::binds_side_profile<tarvel::tarvel_frameless_d_profile>,
                             public style_visitors::binds_bottom_profile<tarvel::tarvel_bottom_profile>,
                             public style_visitors::binds_filling<double_filling>,
                             public style_visitors::binds_filling<segmented_filling>,
                             public tarvel::binds_tarvel_div_profile<div_profile_tarvel>
{
public:
    explicit tarvel_b_add_visitor(zel::doors::door& d) { target = &d; }
};

struct style
{
    using acceptance_visitor = tarvel_b_acceptance_visitor;
    using add_visitor = tarvel_b_add_visitor;
    static constexpr const char* name = "tarvel_frameless_b";
    static constexpr const char* info_name = "qrv_tarvel_frameless_rolling";
    static constexpr unsigned line = door_line_index::tarvel_frameless_rolling;
    static constexpr const char* door_class_id = "qrv_tarvel_b_frameless_door";
    static constexpr const char* type_key = "TARVEL_B";
    static constexpr const char* line_key = "TARVEL";
    static constexpr const char* allowed_colors = "ALLOWED_COLORS_TARVEL_FRAMELESS";
    // A frameless single-sided profile.
    static base_profile* new_side_profile(const zel::doors::door& d);
};

// The frameless door: the rim only.
class door : public tarvel::frameless_door<style>
{
public:
    explicit door(translation_repository* repository) : tarvel::frameless_door<style>(repository) {}

    object* do_clone() const override { return new door(*this); }
    bool accept(visitor& v, bool go_up) override;
};

class d_factory : public style_factory_of<style, door, tarvel::rolling_factory>
{
public:
    // Kind 3 a frameless single-sided, kind 4 a frameless double-sided
    // profile (each setting the door colours "DEFAULT_TARVEL_FRAMELESS");
    // else a single-sided one.
    base_profile* create_side_profile() override;
    static d_factory& instance();

protected:
    int double_filling_depth(int profile_kind) const override;
};

} // namespace zel::doors::tarvel_b_frameless
