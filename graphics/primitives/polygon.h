// Polygon primitive: a flat outline filled by triangulation.
#pragma once

#include "graphics/primitives/outline_object.h"

namespace primitives {

class polygon : public outline_object
{
public:
    polygon();

    polygon* clone() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

protected:
    // An outline that cannot be triangulated gives an empty mesh, not an error.
    void update_mesh(indexedfaceset& m) const override;
};

} // namespace primitives
