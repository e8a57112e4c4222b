// The Gandor top-hung door style "gandor_h": its factory (one static
// instance, filed in the door-factory registry under its name at plug-in
// start), its door zel::doors::gandor_h::door and the door's visitors. A
// Gandor door has no bottom or top profile, its filling reaches the door's
// top, and it takes no divider by placement. Its side profiles are Gandor
// profiles, or Gandor profiles without visible profile while the door carries
// the flag "FLAG_OPTION_NO_PROFILE": the flag chooses the door's own
// profiles and leaves the factory's profile kind alone (D-1010).
#pragma once

#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_style_frame.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/gandor/gandor_profiles.h"
#include "catalogue/doors/core/segment_profile.h"

namespace zel::doors::gandor_h {

// The parts a Gandor door takes (a divider never reaches its visit: the
// door refuses dividers first).
class gandor_h_acceptance_visitor : public visitor,
                                    public style_visitors::takes<gandor::gandor_profile>,
                                    public style_visitors::takes<gandor::gandor_profile_none>,
                                    public style_visitors::takes<segmented_filling>,
                                    public style_visitors::takes<div_profile_gandor>
{
};

class gandor_h_add_visitor : public visitor,
                             public style_visitors::binds_side_profile<gandor::gandor_profile>,
                             public style_visitors::binds_side_profile<gandor::gandor_profile_none>,
                             public style_visitors::binds_filling<segmented_filling>,
                             public style_visitors::binds_div_profile<div_profile_gandor>
{
public:
    explicit gandor_h_add_visitor(zel::doors::door& d) { target = &d; }
};

struct style
{
    using acceptance_visitor = gandor_h_acceptance_visitor;
    using add_visitor = gandor_h_add_visitor;
    static constexpr const char* name = "gandor_h";
    static constexpr const char* info_name = "qrv_gandor_hanging";
    static constexpr unsigned line = door_line_index::gandor_hanging;
    static constexpr const char* door_class_id = "qrv_gandor_h_door";
    static constexpr const char* type_key = "GANDOR_H";
    static constexpr const char* line_key = "Gandor";
    static constexpr const char* allowed_colors = "DOOR_COLORS";
    // Of the door's kind (its flag).
    static base_profile* new_side_profile(const zel::doors::door& d);
};

// The profile kinds of the factory and of a door's flag.
inline constexpr int profile_kind_full = 1;
inline constexpr int profile_kind_none = 2;

class door : public style_door<style>
{
public:
    explicit door(translation_repository* repository) : style_door<style>(repository) {}

    // "FLAG_OPTION_NO_PROFILE" set: both side profiles become Gandor
    // profiles without visible profile; cleared: Gandor profiles. Other flags,
    // and a design being read, change nothing.
    void on_set_flag(const std::string& name, bool removed) override;
    object* do_clone() const override { return new door(*this); }
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<door>(*this, v) || (go_up && zel::doors::door::accept(v, go_up));
    }
    // No divider; the style's parts; else the door's rule.
    bool accept_object(object* o) override;
    int get_filling_top_offset() const override { return 0; }
    int get_material_allowance(const refcount_ptr<object_color>&) const override { return 0; }
};

class d_factory : public style_factory_of<style, door, style_factory>
{
public:
    // The door colours "DEFAULT_GANDOR_DOORS", the back "DEFAULT_DOORS_BACKSIDE".
    d_factory();

    // A standard back-wall attachment (D-932).
    sized_object* create_backwall_attachment(translation_repository* repository) override;
    // Of the factory's profile kind.
    base_profile* create_side_profile() override;
    // None: Gandor doors have no bottom profile.
    base_bottom_profile* create_bottom_profile() override { return nullptr; }
    static d_factory& instance();

    // Kind 2: a Gandor profile without visible profile; any other: a Gandor profile.
    static base_profile* create_side_profile_of_kind(int kind);
};

} // namespace zel::doors::gandor_h
