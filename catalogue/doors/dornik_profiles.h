// The side profiles of the Dornik line: the line's profile base
// zel::doors::dornik::profile, the full profile and the reduced one. Only
// the classes are declared here; the Dornik door style owns them and their
// operation names, and the step that builds the style implements them here.
#pragma once

#include "catalogue/doors/base_profile.h"

namespace zel::doors::dornik {

class profile : public base_profile
{
public:
    explicit profile(translation_repository* repository) : base_profile(repository) {}
};

class dornik_profile : public profile
{
public:
    explicit dornik_profile(translation_repository* repository) : profile(repository) {}
};

class dornik_reduced_profile : public profile
{
public:
    explicit dornik_reduced_profile(translation_repository* repository) : profile(repository) {}
};

} // namespace zel::doors::dornik
