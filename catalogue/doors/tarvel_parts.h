// The Tarvel door classes the line descriptors tell apart: the common door
// base zel::doors::tarvel::door of the framed and the frameless styles, the
// four style doors on it, the line's side-profile base and its four kinds
// (framed and frameless, each single- or double-sided), and the profile kind
// of a door by its first side profile. Only the classes are declared here;
// the Tarvel door styles own them and their operation names, and the step that
// builds the styles implements them here.
#pragma once

#include "catalogue/doors/base_profile.h"
#include "catalogue/doors/door.h"

namespace zel::doors {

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

class tarvel_std_s_profile : public profile
{
public:
    explicit tarvel_std_s_profile(translation_repository* repository) : profile(repository) {}
};

class tarvel_std_d_profile : public profile
{
public:
    explicit tarvel_std_d_profile(translation_repository* repository) : profile(repository) {}
};

class tarvel_frameless_s_profile : public profile
{
public:
    explicit tarvel_frameless_s_profile(translation_repository* repository) : profile(repository) {}
};

class tarvel_frameless_d_profile : public profile
{
public:
    explicit tarvel_frameless_d_profile(translation_repository* repository) : profile(repository) {}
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

} // namespace zel::doors
