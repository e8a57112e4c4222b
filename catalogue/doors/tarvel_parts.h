// The Tarvel door classes the line descriptors tell apart: the common door
// base zel::doors::tarvel::door of the framed and the frameless styles, the
// four style doors on it, the line's side-profile base, the profile with its
// variant (normal, male or female, paired with the facing profile of the
// neighbouring door on the same track) and its four kinds (framed and
// frameless, each single- or double-sided), and the profile kind of a door by
// its first side profile. The Tarvel door styles own these classes and their
// operation names; the outlines of the variants and the styles' doors come
// with the step that builds the styles (the variant's outline hook is empty
// until then).
#pragma once

#include "catalogue/doors/base_profile.h"
#include "catalogue/doors/door.h"

#include <string>

namespace zel::doors {

class closing_post;
class segmented_filling;

namespace tarvel {

class door : public zel::doors::door
{
public:
    explicit door(translation_repository* repository) : zel::doors::door(repository) {}

    // The four Tarvel grips; not the RAL inlaying grip; else the door's rule.
    // Defined with the grips (door_grips.cpp).
    bool accept_object(object* o) override;
};

class profile : public base_profile
{
public:
    explicit profile(translation_repository* repository) : base_profile(repository) {}
};

// The profile variants: 0 normal, 1 male (protrudes beyond the door edge),
// 3 female (recessed); 1 and 3 are partners, 0 its own.
inline constexpr int profile_variant_normal = 0;
inline constexpr int profile_variant_male = 1;
inline constexpr int profile_variant_female = 3;

class tarvel_profile : public profile
{
public:
    explicit tarvel_profile(translation_repository* repository) : profile(repository) {}

    // The sized object's and the side profile's keys, then
    // "connecting_closing_post", "manual_profile_setting" and "profile_variant".
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

    // Installs the outline of the new variant; nothing until the styles draw
    // the variants.
    virtual void apply_profile_variant(int old_variant, int new_variant);

    // Stores the variant; with propagate the neighbouring profile takes the
    // partner variant (0 to 0, 1 to 3, 3 to 1) without propagating further.
    void set_profile_variant(int variant, bool propagate);
    int get_profile_variant() const { return m_profile_variant; }
    // 0 without a connecting closing post; 1 with one or with a neighbour; 3
    // with a neighbour; never any other value.
    bool is_profile_variant_possible(int variant) const;
    // Whether the variant matches the closing post and the neighbour's variant.
    bool is_profile_variant_consistent() const;
    void update_connecting_closing_post();
    bool has_connecting_closing_post() const { return m_connecting_closing_post; }
    // The Tarvel closing post of the frame end this profile faces (the left
    // post for the first door's left profile, the right one for the last
    // door's right profile); null elsewhere.
    closing_post* find_connecting_closing_post() const;
    // The facing profile of the nearest door on the same track (left of a
    // left profile, right of a right one); null when that door's profile is
    // no Tarvel profile or no door on the track is there.
    tarvel_profile* find_neighbour_profile() const;
    bool is_manual_profile_setting() const { return m_manual_profile_setting; }
    void set_manual_profile_setting(bool manual) { m_manual_profile_setting = manual; }
    // The translated name of the variant ("ODN_COVER_NORMAL", "ODN_COVER_MALE",
    // "ODN_COVER_FEMALE"); empty for any other value.
    std::string get_cover_variant_text() const;

private:
    bool m_connecting_closing_post = false;
    bool m_manual_profile_setting = false;
    int m_profile_variant = profile_variant_normal;
};

class tarvel_std_s_profile : public tarvel_profile
{
public:
    explicit tarvel_std_s_profile(translation_repository* repository) : tarvel_profile(repository) {}
};

class tarvel_std_d_profile : public tarvel_profile
{
public:
    explicit tarvel_std_d_profile(translation_repository* repository) : tarvel_profile(repository) {}
};

class tarvel_frameless_s_profile : public tarvel_profile
{
public:
    explicit tarvel_frameless_s_profile(translation_repository* repository) : tarvel_profile(repository) {}
};

class tarvel_frameless_d_profile : public tarvel_profile
{
public:
    explicit tarvel_frameless_d_profile(translation_repository* repository) : tarvel_profile(repository) {}
};

} // namespace tarvel

namespace tarvel_b {
class door : public tarvel::door
{
public:
    explicit door(translation_repository* repository) : tarvel::door(repository) {}
};
} // namespace tarvel_b

namespace tarvel_h {
class door : public tarvel::door
{
public:
    explicit door(translation_repository* repository) : tarvel::door(repository) {}
};
} // namespace tarvel_h

namespace tarvel_b_frameless {
class door : public tarvel::door
{
public:
    explicit door(translation_repository* repository) : tarvel::door(repository) {}
};
} // namespace tarvel_b_frameless

namespace tarvel_h_frameless {
class door : public tarvel::door
{
public:
    explicit door(translation_repository* repository) : tarvel::door(repository) {}
};
} // namespace tarvel_h_frameless

// 1 when the door's first (left) side profile is framed single-sided, 2
// framed double-sided, 3 frameless single-sided, 4 frameless double-sided,
// 0 for any other profile, no profile or no door.
int get_tarvel_profile_kind(const zel::doors::door* d);

// The nearest Tarvel door above the object; null when none.
tarvel::door* find_parent_tarvel_door(const object* o);

// The door's mid filling (the segmented filling of class
// "qrv_tarvel_mid_filling" below it); null when it has none. Never makes one.
segmented_filling* find_tarvel_mid_filling(const object* door);

} // namespace zel::doors
