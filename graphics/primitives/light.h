// Light primitive: a placed light that the program handles through its
// visitor; it adds nothing to the base data and builds no mesh.
#pragma once

#include "graphics/primitives/basic_object.h"

namespace primitives {

class light : public basic_object
{
public:
    light();

    light* clone() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;
};

} // namespace primitives
