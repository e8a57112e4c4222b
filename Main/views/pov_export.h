// POV-Ray scene export: the design's walls, own primitives and objects as
// POV-Ray boxes, cylinders and mesh2 meshes placed by their world matrices, with
// pigments from their colours, seen from the view's camera, with a light at the
// camera, two fixed lights and a grey sky. Numbers are written in the C locale.
#pragma once

#include "graphics/matrix.h"
#include "graphics/primitives/primitive_visitor.h"

#include <iosfwd>

class camera;
class perspective_projector;

namespace views {

class scene_space;

// Writes the text of one primitive with its complete transformation (object
// to world). Lines, polylines, arrows, lights, texts, billboards and the
// generic primitive write nothing.
class pov_visitor : public primitives::primitive_visitor
{
public:
    // Neither the stream nor the matrix is owned.
    pov_visitor(std::ostream* stream, const matrix<double, 4>* matrix);
    ~pov_visitor() override;

    void visit(primitives::basic_object& o) override;
    void visit(primitives::box& o) override;
    void visit(primitives::cylinder& o) override;
    void visit(primitives::cone& o) override;
    void visit(primitives::quad& o) override;
    void visit(primitives::polygon& o) override;
    void visit(primitives::line& o) override;
    void visit(primitives::polyline& o) override;
    void visit(primitives::extruded_polygon& o) override;
    void visit(primitives::mesh& o) override;
    void visit(primitives::path_extrusion& o) override;
    void visit(primitives::arrow& o) override;
    void visit(primitives::custom& o) override;
    void visit(primitives::light& o) override;
    void visit(primitives::text& o) override;
    void visit(primitives::billboard& o) override;

private:
    void write_mesh2(const primitives::basic_object& o);

    std::ostream* m_stream;
    const matrix<double, 4>* m_matrix;
};

// Category mask of the exported primitives: what the 3D window shows.
constexpr unsigned pov_category_mask = 10;

// The whole scene: version line, camera (position, look-at point, the
// projector's horizontal field of view) with a light at the camera, global
// settings, sky and two fixed lights, then the walls, the space's own
// primitives and every object without a parent with its children. The design's
// lights are not written. A failing stream simply stops taking text.
void write_pov_scene(const scene_space& space, const camera& cam, const perspective_projector& proj,
                     std::ostream& os);

} // namespace views
