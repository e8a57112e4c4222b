// The text of a key in the translations of an object's repository; the key
// itself when the object has no repository (as in tests without a catalogue).
#pragma once

#include "modelbase/objects/object.h"
#include "modelbase/translation_repository.h"

#include <string>

namespace zel {

inline std::string object_text(const object& o, const std::string& key)
{
    const translation_repository* repository = o.get_repository();
    return repository ? repository->get_string(key) : key;
}

} // namespace zel
