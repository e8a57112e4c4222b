// Small helpers that the sources of many product lines share: whether an
// object is of a class, and a key's text in a repository's language. Defined
// once here, so that the sources of one line, compiled in one unit, do not
// define them twice.
#pragma once

#include "modelbase/objects/object.h"
#include "modelbase/translation_repository.h"

#include <string>

namespace zel {

template <class T> bool object_is(const object* o)
{
    return dynamic_cast<const T*>(o) != nullptr;
}

// The key's text in the repository's language; the key itself without one.
inline std::string repository_text(const translation_repository* repository, const std::string& key)
{
    return repository ? repository->get_string(key) : key;
}

} // namespace zel
