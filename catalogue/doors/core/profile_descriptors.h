// The profile descriptors of the sliding-door lines: how narrow and how wide
// a door of each line may be. One static instance of each class exists while
// the plug-in is loaded; a line's side profiles answer it from
// get_profile_info and never own it (the Vantor profiles answer Ostrel's).
// Each class keeps the base values (5000; 15000 rolling, 12500 hanging;
// layout 12500, 12500) unless its constructor says otherwise; only Dornik
// and Teskel have a maximum rule of their own. Lengths in 0.1 mm.
#pragma once

#include "catalogue/doors/core/base_profile.h"

namespace zel::doors {

namespace selvi {
struct profile_info : base_profile_info
{
    static const profile_info& instance();
};
} // namespace selvi

namespace caravo {
struct profile_info : base_profile_info
{
    static const profile_info& instance();
};
} // namespace caravo

namespace quellin {
struct profile_info : base_profile_info
{
    static const profile_info& instance();
};
} // namespace quellin

namespace rundvik {
struct profile_info : base_profile_info
{
    static const profile_info& instance();
};
} // namespace rundvik

namespace ostrel {
struct profile_info : base_profile_info
{
    static const profile_info& instance();
};
} // namespace ostrel

namespace lumo {
struct profile_info : base_profile_info
{
    static const profile_info& instance();
};
} // namespace lumo

namespace lumoplus {
struct profile_info : base_profile_info
{
    static const profile_info& instance();
};
} // namespace lumoplus

namespace arlen {
struct profile_info : base_profile_info
{
    static const profile_info& instance();
};
} // namespace arlen

namespace tarvel {
struct profile_info : base_profile_info
{
    static const profile_info& instance();
};

// The frameless double-glass profile: 10000 at most, in every system.
struct profile_info_frameless_double : base_profile_info
{
    profile_info_frameless_double() : base_profile_info(5000, 10000, 10000, 10000, 10000) {}
    static const profile_info_frameless_double& instance();
};
} // namespace tarvel

namespace dalent_std {
// 12500 at most, rolling or hanging.
struct profile_info : base_profile_info
{
    profile_info() : base_profile_info(5000, 12500, 12500, 12500, 12500) {}
    static const profile_info& instance();
};
} // namespace dalent_std

namespace gandor {
// Doors 6120 to 12500 wide.
struct profile_info : base_profile_info
{
    profile_info() : base_profile_info(6120, 12500, 12500, 12500, 12500) {}
    static const profile_info& instance();
};
} // namespace gandor

namespace teskel {
// Doors 5000 to 10000 wide; the maximum is the Teskel rolling line's.
struct profile_info : base_profile_info
{
    profile_info() : base_profile_info(5000, 10000, 10000, 10000, 10000) {}
    // 10000 for a null door, else the Teskel rolling descriptor's answer.
    int get_max_door_width(const door* d) const override;
    static const profile_info& instance();
};
} // namespace teskel

namespace dornik {
// 30000 rolling (maximum and layout); the maximum is the Dornik rolling line's.
struct profile_info : base_profile_info
{
    profile_info() : base_profile_info(5000, 30000, 12500, 30000, 12500) {}
    // 30000 for a null door, else the Dornik rolling descriptor's answer
    // (29000 lowered by the segments' colours), in a system or not.
    int get_max_door_width(const door* d) const override;
    static const profile_info& instance();
};
} // namespace dornik

} // namespace zel::doors
