// The catalogue classes of turning_doors/ filed in the object factory.
#pragma once

#include "catalogue/base/class_registrar.h"

namespace zel {
class object;
} // namespace zel

void register_turning_doors_classes(factory_registrar<zel::object>& registrar);
