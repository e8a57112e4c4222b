// The Caravo door style, bottom-rolling "caravo_b": a factory (one static
// instance, filed in the door-factory registry under its name at plug-in
// start), a door on the Caravo door base, an acceptance and an add visitor.
// The factory makes the Caravo side and bottom profiles and a double filling
// of a front and a back segmented filling of one Caravo segment each; its
// profile kind says which face a new door's single field fills (1 the back,
// 2 the front, else both). A Caravo door takes its line's profiles, fillings
// and main dividers (of one orientation, never plain and grip vertical mains
// together); an angled grip becomes a child built on the door's segments.
#pragma once

#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/styles/caravo/caravo_profiles.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_style_frame.h"
#include "catalogue/doors/core/filling.h"

namespace zel::doors::caravo_b {

// The parts a Caravo door takes.
class caravo_b_acceptance_visitor : public visitor,
                                    public style_visitors::takes<caravo::caravo_profile>,
                                    public style_visitors::takes<caravo::caravo_bottom_profile>,
                                    public style_visitors::takes<double_filling>,
                                    public style_visitors::takes<segmented_filling>,
                                    public style_visitors::takes<caravo::caravo_straight_h_div_profile_main>,
                                    public style_visitors::takes<caravo::caravo_straight_v_div_profile_main>,
                                    public style_visitors::takes<caravo::caravo_straight_v_div_profile_grip_main>
{
};

// A main divider goes into the front filling with its new secondary behind it.
template <class T> struct adds_caravo_divider : base_visitor<T>, virtual style_visitors::bound_door
{
    void visit(T& divider) override { static_cast<caravo::caravo_door*>(target)->add_caravo_div_profile(&divider); }
};

class caravo_b_add_visitor : public visitor,
                             public style_visitors::binds_side_profile<caravo::caravo_profile>,
                             public style_visitors::binds_bottom_profile<caravo::caravo_bottom_profile>,
                             public style_visitors::binds_filling<double_filling>,
                             public style_visitors::binds_filling<segmented_filling>,
                             public adds_caravo_divider<caravo::caravo_straight_h_div_profile_main>,
                             public adds_caravo_divider<caravo::caravo_straight_v_div_profile_main>,
                             public adds_caravo_divider<caravo::caravo_straight_v_div_profile_grip_main>
{
public:
    explicit caravo_b_add_visitor(zel::doors::door& d) { target = &d; }
};

struct style
{
    using acceptance_visitor = caravo_b_acceptance_visitor;
    using add_visitor = caravo_b_add_visitor;
    static constexpr const char* name = "caravo_b";
    static constexpr const char* info_name = "qrv_caravo_rolling";
    static constexpr unsigned line = door_line_index::caravo_rolling;
    static constexpr const char* door_class_id = "qrv_caravo_b_door";
    static constexpr const char* type_key = "CARAVO_B";
    static constexpr const char* line_key = "CARAVO";
    static constexpr const char* allowed_colors = "ALLOWED_COLORS_CARAVO";
    // A Caravo profile.
    static base_profile* new_side_profile(const zel::doors::door& d);
};

// The filling 80 below the top, the top zone 140; the topmost segment's
// clearance 5 for a colour of "MATERIAL_4+5MM" or "MATERIAL_6MM", else 10.
class door : public style_door<style, caravo::caravo_door>
{
public:
    explicit door(translation_repository* repository) : style_door<style, caravo::caravo_door>(repository) {}

    object* do_clone() const override { return new door(*this); }
    bool accept(visitor& v, bool go_up) override;
    // The style's parts are bound; anything else as the Caravo door (an
    // angled grip becomes a child built on the segments).
    bool do_add_object(object* child, bool& handled) override;
    // A divider of the other orientation than the dividers the door holds,
    // or a plain vertical main where a grip main stands (or the reverse), is
    // refused; the rest as the style frame: only the style's mains among the
    // dividers (never a secondary on its own), the style's parts, angled
    // grips and the door's parts.
    bool accept_object(object* o) override;
    int get_filling_top_offset() const override { return 80; }
    int get_filling_top_cut_offset() const override { return 140; }
    int get_material_allowance(const refcount_ptr<object_color>& color) const override;
};

class d_factory : public style_factory_of<style, door, style_factory>
{
public:
    // A Caravo profile, whatever the profile kind.
    base_profile* create_side_profile() override;
    // A horizontal main (the divider a too tall door is divided with).
    div_profile* create_div_profile() override;
    base_bottom_profile* create_bottom_profile() override;
    // A double filling of the line's depth (380) holding a front and a back
    // segmented filling, each 80 deep with one Caravo segment 80 deep;
    // profile kind 1 hides the front segment, 2 the back one.
    filling* create_filling() override;
    // The style's one factory.
    static d_factory& instance();
};

} // namespace zel::doors::caravo_b
