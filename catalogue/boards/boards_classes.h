// The catalogue classes of boards/ filed in the object factory.
#pragma once

#include "catalogue/base/class_registrar.h"

namespace zel {
class object;
} // namespace zel

void register_boards_classes(factory_registrar<zel::object>& registrar);
