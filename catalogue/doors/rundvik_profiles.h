// The side profiles of the Rundvik line: the line's profile base
// zel::doors::rundvik::profile and its five kinds rv25l, rv25u, rv35, rv45
// and rv55 (the same classes serve both mounting kinds). The line descriptors
// tell a Rundvik door by the kind of its left side profile. Only the classes
// are declared here; the Rundvik door style owns them and their operation
// names, and the step that builds the style implements them here (with their
// sections, colours and constants).
#pragma once

#include "catalogue/doors/base_profile.h"

namespace zel::doors::rundvik {

class profile : public base_profile
{
public:
    explicit profile(translation_repository* repository) : base_profile(repository) {}
};

class rv25l_profile : public profile
{
public:
    explicit rv25l_profile(translation_repository* repository) : profile(repository) {}
};

class rv25u_profile : public profile
{
public:
    explicit rv25u_profile(translation_repository* repository) : profile(repository) {}
};

class rv35_profile : public profile
{
public:
    explicit rv35_profile(translation_repository* repository) : profile(repository) {}
};

class rv45_profile : public profile
{
public:
    explicit rv45_profile(translation_repository* repository) : profile(repository) {}
};

class rv55_profile : public profile
{
public:
    explicit rv55_profile(translation_repository* repository) : profile(repository) {}
};

} // namespace zel::doors::rundvik
