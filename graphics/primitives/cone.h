// Cone primitive: base on y = 0 around the y axis, apex at (0, height, 0).
#pragma once

#include "graphics/primitives/round_solid.h"

namespace primitives {

class cone : public round_solid
{
public:
    cone() = default;
    cone(double height, double radius) : round_solid(height, radius) {}

    cone* clone() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

protected:
    void update_mesh(indexedfaceset& m) const override;
};

} // namespace primitives
