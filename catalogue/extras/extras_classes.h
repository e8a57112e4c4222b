// The catalogue classes of extras/ filed in the object factory and the
// extra-object factory.
#pragma once

#include "catalogue/base/class_registrar.h"

namespace zel {
class object;
class eo_object;
} // namespace zel

void register_extras_classes(factory_registrar<zel::object>& registrar);
void register_extras_classes(factory_registrar<zel::eo_object>& registrar);
