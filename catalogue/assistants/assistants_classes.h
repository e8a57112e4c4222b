// The catalogue classes of assistants/ filed in the assistant factory.
#pragma once

#include "catalogue/base/class_registrar.h"

namespace zel {
class assistant;
} // namespace zel

void register_assistants_classes(factory_registrar<zel::assistant>& registrar);
