// The Dalent standard bottom-rolling door style "dalent_std_b", the style of
// the made-to-measure Dalent line: a factory (one static instance, filed in
// the door-factory registry under its name at plug-in start), a door, an
// acceptance and an add visitor. The factory makes the Dalent side, bottom
// and top profiles, the Dalent divider and a one-segment filling; the door
// takes those and no other divider. Its top zone is 220 high, its filling
// 140 below its top, with 25 above the topmost segment of a thin panel and
// 10 otherwise. A door at the end of its group next to a chained system has
// the damper on that side, switched on and off again with the joint.
#pragma once

#include "catalogue/doors/styles/dalent/dalent_profiles.h"
#include "catalogue/doors/styles/dalent/dalent_top_profile.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_style_frame.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment_profile.h"

namespace zel::doors::dalent_std_b {

// The flags by which a door remembers the dampers that its joints switched
// on (so that it switches them off again when the joint goes).
inline constexpr char FLAG_JOINT_DAMPER_LEFT[] = "FLAG_JOINT_DAMPER_LEFT";
inline constexpr char FLAG_JOINT_DAMPER_RIGHT[] = "FLAG_JOINT_DAMPER_RIGHT";

// A dropped top profile: on a door in a door system every door of the chain
// takes a copy (the offered one is deleted); any other door takes it itself.
template <class T> struct binds_top_profile : base_visitor<T>, virtual style_visitors::bound_door
{
    void visit(T& profile) override;
};

class dalent_std_b_acceptance_visitor : public visitor,
                                        public style_visitors::takes<dalent_std::dalent_std_profile>,
                                        public style_visitors::takes<dalent_std::dalent_std_bottom_profile>,
                                        public style_visitors::takes<dalent_std::dalent_std_top_profile>,
                                        public style_visitors::takes<segmented_filling>,
                                        public style_visitors::takes<div_profile_dalent>
{
};

class dalent_std_b_add_visitor : public visitor,
                                 public style_visitors::binds_side_profile<dalent_std::dalent_std_profile>,
                                 public style_visitors::binds_bottom_profile<dalent_std::dalent_std_bottom_profile>,
                                 public binds_top_profile<dalent_std::dalent_std_top_profile>,
                                 public style_visitors::binds_filling<segmented_filling>,
                                 public style_visitors::binds_div_profile<div_profile_dalent>
{
public:
    explicit dalent_std_b_add_visitor(zel::doors::door& d) { target = &d; }
};

struct style
{
    using acceptance_visitor = dalent_std_b_acceptance_visitor;
    using add_visitor = dalent_std_b_add_visitor;
    static constexpr const char* name = "dalent_std_b";
    static constexpr const char* info_name = "qrv_dalentstd_rolling";
    static constexpr unsigned line = door_line_index::dalentstd_rolling;
    static constexpr const char* door_class_id = "qrv_dalent_std_b_door";
    static constexpr const char* type_key = "DALENT_B";
    static constexpr const char* line_key = "DALENT";
    static constexpr const char* allowed_colors = "ALLOWED_COLORS_DALENT_STD";
    // A Dalent side profile.
    static base_profile* new_side_profile(const zel::doors::door& d);
};

class door : public style_door<style>
{
public:
    explicit door(translation_repository* repository) : style_door<style>(repository) {}

    object* do_clone() const override { return new door(*this); }
    bool accept(visitor& v, bool go_up) override;
    // The door's own, then the joint dampers: the first door of a group whose
    // system has a chained left neighbour has its left damper on, the last
    // one next to a right neighbour its right damper; a damper the rule
    // switched on goes off when the door is no longer at that joint.
    void calc_env_dependencies() override;
    // 140.
    int get_filling_top_offset() const override { return 140; }
    // 25 for a thin panel, 10 otherwise.
    int get_material_allowance(const refcount_ptr<object_color>& color) const override;
    // 220.
    int get_filling_top_cut_offset() const override { return 220; }
};

class d_factory : public style_factory_of<style, door, style_factory>
{
public:
    // A Dalent side profile, whatever the profile kind.
    base_profile* create_side_profile() override;
    // A Dalent divider.
    div_profile* create_div_profile() override;
    base_bottom_profile* create_bottom_profile() override;
    base_top_profile* create_top_profile() override;
    static d_factory& instance();
};

} // namespace zel::doors::dalent_std_b
