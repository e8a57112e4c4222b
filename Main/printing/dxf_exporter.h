// exporter::acad: the design as a three-dimensional DXF drawing (release
// AC1006, text groups, CR LF line ends) for CAD programs. The room's wall
// faces and floor become the block "room", every top-level object a block
// named by its id holding its primitives and its children's in the object's
// own frame, and the ENTITIES section places each block once with an INSERT
// (the object's position and rotation). Primitives become 3DFACE and LINE
// entities through a primitive visitor. Coordinates are millimetres with Z
// up: a point (x, y, z) in tenths of a millimetre with y up becomes
// (0.1 x, -0.1 z, 0.1 y), the export matrix E.
//
// Names of layers and blocks are made valid DXF table names: control
// characters and < > / \ " : ; ? * | = ` , become "_", a name is never empty
// and never starts with "*", and a name already taken (letter case ignored)
// gets "_2", "_3" ... Texts are written in Latin-1 (characters beyond it
// become "_"). Reals have six significant digits and a point in every locale.
#pragma once

#include "graphics/matrix.h"
#include "graphics/primitives/primitive_visitor.h"
#include "graphics/vector3.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace zel {
class layers;
class object;
class object_space;
} // namespace zel

class indexedfaceset;

namespace exporter {

// ---- Writing groups ----

// A real with six significant digits: plain from 1e-4 to below 1e6, else with
// an exponent ("1.23457e+06"); no trailing zeros or point; never "-0".
std::string dxf_real(double value);
// A text as written: UTF-8 made Latin-1, line breaks and other control
// characters made blanks.
std::string dxf_text(const std::string& text);
// A name valid in the DXF tables (see above, without the "taken" rule).
std::string dxf_name(const std::string& name);

void write_group(std::ostream& out, int code, const std::string& value);
void write_group(std::ostream& out, int code, const char* value);
void write_group(std::ostream& out, int code, int value);
void write_group(std::ostream& out, int code, unsigned value);
void write_group(std::ostream& out, int code, double value);
// Groups n + 10, n + 20 (and n + 30).
void write_point2(std::ostream& out, int n, double x, double y);
void write_point3(std::ostream& out, int n, const vector3<double>& p);
void begin_section(std::ostream& out, const std::string& name);
void end_section(std::ostream& out);
void begin_block(std::ostream& out, const std::string& name, const std::string& layer);
void end_block(std::ostream& out);

// ---- Entities ----

class entity
{
public:
    explicit entity(std::string layer) : m_layer(std::move(layer)) {}
    virtual ~entity();
    virtual std::string type_name() const = 0;
    virtual void write_body(std::ostream& out) const = 0;
    const std::string& layer() const { return m_layer; }

private:
    std::string m_layer;
};

// Group 0 with the type, group 8 with the layer, then the body.
void write_entity(std::ostream& out, const entity& e);

class face3d : public entity
{
public:
    face3d(std::string layer, const vector3<double>& a, const vector3<double>& b, const vector3<double>& c,
           const vector3<double>& d, int invisible_edges = 0);
    std::string type_name() const override;
    void write_body(std::ostream& out) const override;

private:
    vector3<double> m_corner[4];
    int m_flags;
};

class line3d : public entity
{
public:
    line3d(std::string layer, const vector3<double>& start, const vector3<double>& end);
    std::string type_name() const override;
    void write_body(std::ostream& out) const override;

private:
    vector3<double> m_start, m_end;
};

class insert : public entity
{
public:
    insert(std::string layer, std::string block, const vector3<double>& point, double rotation);
    std::string type_name() const override;
    void write_body(std::ostream& out) const override;

private:
    std::string m_block;
    vector3<double> m_point;
    double m_rotation;
};

// Writes a primitive's faces and lines with the matrix from the primitive's
// own coordinates to DXF coordinates. A point that is not a usable coordinate
// (export_values.h) refuses the export.
class dxf_visitor : public primitives::primitive_visitor
{
public:
    dxf_visitor(std::ostream& out, std::string layer, const matrix<double, 4>& to_dxf, std::string owner);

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
    vector3<double> point(const primitives::basic_object& o, const vector3<double>& local) const;
    // Triangles as 3DFACEs, the fourth corner repeating the third; the edges
    // recomputed as sharp from 10 degrees when `sharp_edges` is set.
    void write_mesh(primitives::basic_object& o, bool sharp_edges);

    std::ostream& m_out;
    std::string m_layer;
    matrix<double, 4> m_to_dxf;
    std::string m_owner;
};

// ---- The file ----

class acad
{
public:
    // The stream stays the caller's; the layers are the program's registry.
    acad(std::ostream& out, const zel::layers& layers);

    // Writes the whole file. Throws zel_msg_exception, naming the primitive
    // and its object, for a point that is not a usable coordinate; the stream
    // then holds part of a file (write into memory, then to the file).
    void write(zel::object_space& space);

    // The block names of the last write, "room" first, in INSERT order.
    const std::vector<std::string>& block_names() const { return m_blocks; }

private:
    void write_header(const vector3<int>& min, const vector3<int>& max);
    void write_tables(const vector3<int>& min, const vector3<int>& max);
    void write_blocks_and_entities(zel::object_space& space);
    void write_object_tree(zel::object& o, const matrix<double, 4>& to_dxf);
    void write_primitive(primitives::basic_object& p, const matrix<double, 4>& to_dxf, const std::string& owner);
    // The layer's name as written (valid and unique, "0" without a registry entry).
    std::string layer_name(int index) const;
    std::string unique_block_name(const std::string& id);

    std::ostream& m_out;
    const zel::layers& m_layers;
    std::vector<std::string> m_layer_names;
    std::string m_layer; // the layer in force
    std::vector<std::string> m_blocks;
};

// The export matrix E.
matrix<double, 4> export_matrix();

} // namespace exporter
