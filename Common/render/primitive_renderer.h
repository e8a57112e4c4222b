// Draws loose primitives (off-screen drawings, the shapes of remarks) by kind:
// every kind as its transformed mesh, a billboard as a quad facing the camera,
// the base kind (and the crosshair) not at all.
#pragma once

#include "graphics/primitives/primitive_visitor.h"

class camera;
class opengl_renderer;
class projector;

namespace glutil {

// glPushMatrix for its lifetime.
class scoped_stackframe
{
public:
    scoped_stackframe();
    ~scoped_stackframe();
    scoped_stackframe(const scoped_stackframe&) = delete;
    scoped_stackframe& operator=(const scoped_stackframe&) = delete;
};

} // namespace glutil

class primitive_renderer : public primitives::primitive_visitor
{
public:
    primitive_renderer(const camera& cam, const projector& proj, opengl_renderer& renderer)
        : m_camera(&cam), m_projector(&proj), m_renderer(&renderer)
    {
    }
    ~primitive_renderer() override;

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
    void transformed_mesh(const primitives::basic_object& o);

    const camera* m_camera;
    const projector* m_projector;
    opengl_renderer* m_renderer;
};
