// Double dispatch over the primitive kinds: the program's renderer and
// exporters implement one visit per kind. The crosshair is visited as a
// basic_object.
#pragma once

namespace primitives {

class basic_object;
class box;
class cylinder;
class cone;
class quad;
class polygon;
class line;
class polyline;
class extruded_polygon;
class mesh;
class path_extrusion;
class arrow;
class custom;
class light;
class text;
class billboard;

class primitive_visitor
{
public:
    virtual ~primitive_visitor();
    virtual void visit(basic_object& o) = 0;
    virtual void visit(box& o) = 0;
    virtual void visit(cylinder& o) = 0;
    virtual void visit(cone& o) = 0;
    virtual void visit(quad& o) = 0;
    virtual void visit(polygon& o) = 0;
    virtual void visit(line& o) = 0;
    virtual void visit(polyline& o) = 0;
    virtual void visit(extruded_polygon& o) = 0;
    virtual void visit(mesh& o) = 0;
    virtual void visit(path_extrusion& o) = 0;
    virtual void visit(arrow& o) = 0;
    virtual void visit(custom& o) = 0;
    virtual void visit(light& o) = 0;
    virtual void visit(text& o) = 0;
    virtual void visit(billboard& o) = 0;
};

} // namespace primitives
