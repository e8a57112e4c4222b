// The DXF export of a design.
#include "Main/printing/dxf_exporter.h"

#include "Main/printing/export_values.h"
#include "graphics/indexedfaceset.h"
#include "graphics/primitives/all.h"
#include "graphics/primitives/transformation.h"
#include "modelbase/objects/object.h"
#include "modelbase/space/layers.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "util/zel_exception.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <set>
#include <string_view>

namespace exporter {

namespace {

constexpr std::string_view forbidden_in_names = "<>/\\\":;?*|=`,";

std::string lower_ascii(std::string s)
{
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

// The first name of `wanted`, `wanted`_2, ... that `taken` does not hold (letter case ignored); taken then.
std::string take_unique(std::set<std::string>& taken, const std::string& wanted)
{
    std::string name = wanted;
    for (int n = 2; taken.count(lower_ascii(name)) != 0; ++n) {
        name = wanted + "_" + std::to_string(n);
    }
    taken.insert(lower_ascii(name));
    return name;
}

void write_line(std::ostream& out, std::string_view text)
{
    out << text << "\r\n";
}

} // namespace

matrix<double, 4> export_matrix()
{
    matrix<double, 4> e;
    e(0, 0) = 0.1;
    e(1, 2) = -0.1;
    e(2, 1) = 0.1;
    e(3, 3) = 1.0;
    return e;
}

// ---- Groups ----

std::string dxf_real(double value)
{
    if (value == 0.0) {
        return "0";
    }
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
    return std::string(text, end);
}

std::string dxf_text(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto u = static_cast<unsigned char>(text[i]);
        if (u < 0x80) {
            out += (u < 0x20 || u == 0x7f) ? ' ' : text[i];
            continue;
        }
        // A UTF-8 sequence: Latin-1 for U+00A0 to U+00FF, "_" for every other character.
        std::size_t length = (u & 0xE0) == 0xC0 ? 2 : (u & 0xF0) == 0xE0 ? 3 : (u & 0xF8) == 0xF0 ? 4 : 1;
        length = std::min(length, text.size() - i);
        unsigned code = 0;
        if (length == 2) {
            code = ((u & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
        }
        out += (code >= 0xA0 && code <= 0xFF) ? static_cast<char>(code) : '_';
        i += length - 1;
    }
    return out;
}

std::string dxf_name(const std::string& name)
{
    std::string raw = name;
    for (char& c : raw) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            c = '_';
        }
    }
    std::string out = dxf_text(raw);
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || forbidden_in_names.find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    // A leading "*" marks an anonymous block; leading and trailing blanks are lost by readers.
    const std::size_t first = out.find_first_not_of(' ');
    out = first == std::string::npos ? std::string() : out.substr(first, out.find_last_not_of(' ') - first + 1);
    if (!out.empty() && out[0] == '*') {
        out[0] = '_';
    }
    return out.empty() ? "_" : out;
}

void write_group(std::ostream& out, int code, const std::string& value)
{
    write_line(out, std::to_string(code));
    write_line(out, dxf_text(value));
}

void write_group(std::ostream& out, int code, const char* value)
{
    write_group(out, code, std::string(value));
}

void write_group(std::ostream& out, int code, int value)
{
    write_line(out, std::to_string(code));
    write_line(out, std::to_string(value));
}

void write_group(std::ostream& out, int code, unsigned value)
{
    write_line(out, std::to_string(code));
    write_line(out, std::to_string(value));
}

void write_group(std::ostream& out, int code, double value)
{
    write_line(out, std::to_string(code));
    write_line(out, dxf_real(value));
}

void write_point2(std::ostream& out, int n, double x, double y)
{
    write_group(out, n + 10, x);
    write_group(out, n + 20, y);
}

void write_point3(std::ostream& out, int n, const vector3<double>& p)
{
    write_group(out, n + 10, p.x);
    write_group(out, n + 20, p.y);
    write_group(out, n + 30, p.z);
}

void begin_section(std::ostream& out, const std::string& name)
{
    write_group(out, 0, "SECTION");
    write_group(out, 2, name);
}

void end_section(std::ostream& out)
{
    write_group(out, 0, "ENDSEC");
}

void begin_block(std::ostream& out, const std::string& name, const std::string& layer)
{
    write_group(out, 0, "BLOCK");
    write_group(out, 8, layer);
    write_group(out, 2, name);
    write_group(out, 70, 0);
    write_point3(out, 0, {0.0, 0.0, 0.0});
    write_group(out, 3, name);
    write_group(out, 1, "");
}

void end_block(std::ostream& out)
{
    write_group(out, 0, "ENDBLK");
}

namespace {

void write_header_variable(std::ostream& out, const char* name)
{
    write_group(out, 9, std::string("$") + name);
}

void begin_table(std::ostream& out, const char* name, std::size_t records)
{
    write_group(out, 0, "TABLE");
    write_group(out, 2, name);
    write_group(out, 70, static_cast<unsigned>(records));
}

void end_table(std::ostream& out)
{
    write_group(out, 0, "ENDTAB");
}

} // namespace

// ---- Entities ----

entity::~entity() = default;

void write_entity(std::ostream& out, const entity& e)
{
    write_group(out, 0, e.type_name());
    write_group(out, 8, e.layer());
    e.write_body(out);
}

face3d::face3d(std::string layer, const vector3<double>& a, const vector3<double>& b, const vector3<double>& c,
               const vector3<double>& d, int invisible_edges)
    : entity(std::move(layer)), m_corner{a, b, c, d}, m_flags(invisible_edges)
{
}

std::string face3d::type_name() const
{
    return "3DFACE";
}

void face3d::write_body(std::ostream& out) const
{
    for (int i = 0; i < 4; ++i) {
        write_point3(out, i, m_corner[i]);
    }
    write_group(out, 70, m_flags);
}

line3d::line3d(std::string layer, const vector3<double>& start, const vector3<double>& end)
    : entity(std::move(layer)), m_start(start), m_end(end)
{
}

std::string line3d::type_name() const
{
    return "LINE";
}

void line3d::write_body(std::ostream& out) const
{
    write_point3(out, 0, m_start);
    write_point3(out, 1, m_end);
}

insert::insert(std::string layer, std::string block, const vector3<double>& point, double rotation)
    : entity(std::move(layer)), m_block(std::move(block)), m_point(point), m_rotation(rotation)
{
}

std::string insert::type_name() const
{
    return "INSERT";
}

void insert::write_body(std::ostream& out) const
{
    write_group(out, 2, m_block);
    write_point3(out, 0, m_point);
    write_group(out, 50, m_rotation);
}

// ---- The visitor ----

dxf_visitor::dxf_visitor(std::ostream& out, std::string layer, const matrix<double, 4>& to_dxf, std::string owner)
    : m_out(out), m_layer(std::move(layer)), m_to_dxf(to_dxf), m_owner(std::move(owner))
{
}

vector3<double> dxf_visitor::point(const primitives::basic_object& o, const vector3<double>& local) const
{
    const vector3<double> p = transform_vector(m_to_dxf, local);
    // Within the limit in the design's units: the matrix takes tenths to millimetres.
    if (!usable_point(local) || !usable_point(p * 10.0)) {
        refuse_point(o.get_name(), m_owner, local);
    }
    return p;
}

void dxf_visitor::visit(primitives::basic_object&) {}

void dxf_visitor::visit(primitives::box& o)
{
    const double w = o.get_width();
    const double h = o.get_height();
    const double d = o.get_depth();
    const vector3<double> c[8] = {point(o, {0, 0, 0}), point(o, {0, 0, d}), point(o, {w, 0, d}), point(o, {w, 0, 0}),
                                  point(o, {0, h, 0}), point(o, {0, h, d}), point(o, {w, h, d}), point(o, {w, h, 0})};
    const int faces[6][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {5, 6, 7, 4}, {1, 0, 3, 2}};
    for (const auto& f : faces) {
        write_entity(m_out, face3d(m_layer, c[f[0]], c[f[1]], c[f[2]], c[f[3]]));
    }
}

void dxf_visitor::visit(primitives::cylinder& o)
{
    write_mesh(o, true);
}

void dxf_visitor::visit(primitives::cone& o)
{
    write_mesh(o, true);
}

void dxf_visitor::visit(primitives::quad& o)
{
    write_entity(m_out, face3d(m_layer, point(o, o[0]), point(o, o[1]), point(o, o[2]), point(o, o[3])));
}

void dxf_visitor::visit(primitives::polygon& o)
{
    write_mesh(o, false);
}

void dxf_visitor::visit(primitives::line& o)
{
    write_entity(m_out, line3d(m_layer, point(o, o[0]), point(o, o[1])));
}

void dxf_visitor::visit(primitives::polyline& o)
{
    for (unsigned i = 0; i + 1 < o.size(); ++i) {
        write_entity(m_out, line3d(m_layer, point(o, o[i]), point(o, o[i + 1])));
    }
}

void dxf_visitor::visit(primitives::extruded_polygon& o)
{
    write_mesh(o, true);
}

void dxf_visitor::visit(primitives::mesh& o)
{
    write_mesh(o, true);
}

void dxf_visitor::visit(primitives::path_extrusion& o)
{
    write_mesh(o, true);
}

void dxf_visitor::visit(primitives::arrow& o)
{
    write_mesh(o, true);
}

void dxf_visitor::visit(primitives::custom& o)
{
    write_mesh(o, true);
}

void dxf_visitor::visit(primitives::light&) {}
void dxf_visitor::visit(primitives::text&) {}
void dxf_visitor::visit(primitives::billboard&) {}

void dxf_visitor::write_mesh(primitives::basic_object& o, bool sharp_edges)
{
    indexedfaceset mesh;
    o.fill_mesh(mesh);
    if (mesh.num_edges() != 3 * mesh.num_faces()) {
        mesh.construct_halfedge_data();
    }
    if (sharp_edges) {
        mesh.determine_sharp_edges(10.0);
    }
    std::vector<vector3<double>> points;
    points.reserve(mesh.num_vertices());
    for (std::uint32_t i = 0; i < mesh.num_vertices(); ++i) {
        points.push_back(point(o, mesh.get_vertex(i)));
    }
    for (std::uint32_t j = 0; j < mesh.num_faces(); ++j) {
        const face& f = mesh.get_face(j);
        if (f.m_vertex[0] >= points.size() || f.m_vertex[1] >= points.size() || f.m_vertex[2] >= points.size()) {
            continue;
        }
        int flags = 0;
        if (!mesh.get_edge(3 * j).is_drawn()) {
            flags += 1;
        }
        if (!mesh.get_edge(3 * j + 1).is_drawn()) {
            flags += 2;
        }
        if (!mesh.get_edge(3 * j + 2).is_drawn()) {
            flags += 12;
        }
        const vector3<double>& c = points[f.m_vertex[2]];
        write_entity(m_out, face3d(m_layer, points[f.m_vertex[0]], points[f.m_vertex[1]], c, c, flags));
    }
}

// ---- The file ----

acad::acad(std::ostream& out, const zel::layers& layers) : m_out(out), m_layers(layers)
{
    std::set<std::string> taken;
    for (int i = 0; i < layers.size(); ++i) {
        const std::string name = layers.get_name(i);
        m_layer_names.push_back(take_unique(taken, name.empty() ? "LAYER_" + std::to_string(i) : dxf_name(name)));
    }
}

std::string acad::layer_name(int index) const
{
    return index >= 0 && index < static_cast<int>(m_layer_names.size()) ? m_layer_names[static_cast<std::size_t>(index)]
                                                                        : std::string("0");
}

void acad::write(zel::object_space& space)
{
    write_group(m_out, 999, "Generated by Corvane Roomwright 2");
    vector3<int> min(0, 0, 0);
    vector3<int> max(0, 0, 0);
    space.get_room_minmax(min, max);
    write_header(min, max);
    write_tables(min, max);
    write_blocks_and_entities(space);
    write_group(m_out, 0, "EOF");
}

void acad::write_header(const vector3<int>& min, const vector3<int>& max)
{
    // The extents in DXF axes: the room's eight corners through E.
    const matrix<double, 4> e = export_matrix();
    vector3<double> low(0, 0, 0);
    vector3<double> high(0, 0, 0);
    for (int corner = 0; corner < 8; ++corner) {
        const vector3<double> p = transform_vector(
            e, vector3<double>((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z));
        if (corner == 0) {
            low = high = p;
        }
        low = vector3<double>(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = vector3<double>(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
    begin_section(m_out, "HEADER");
    write_header_variable(m_out, "ACADVER");
    write_group(m_out, 1, "AC1006");
    write_header_variable(m_out, "INSBASE");
    write_point3(m_out, 0, {0, 0, 0});
    write_header_variable(m_out, "EXTMIN");
    write_point3(m_out, 0, low);
    write_header_variable(m_out, "EXTMAX");
    write_point3(m_out, 0, high);
    write_header_variable(m_out, "LIMMIN");
    write_point2(m_out, 0, 0, 0);
    write_header_variable(m_out, "LIMMAX");
    write_point2(m_out, 0, 1, 1);
    end_section(m_out);
}

void acad::write_tables(const vector3<int>& min, const vector3<int>& max)
{
    begin_section(m_out, "TABLES");
    begin_table(m_out, "LTYPE", 1);
    write_group(m_out, 0, "LTYPE");
    write_group(m_out, 2, "SOLID");
    write_group(m_out, 70, 64);
    write_group(m_out, 3, "Solid line");
    write_group(m_out, 72, 65);
    write_group(m_out, 73, 0);
    write_group(m_out, 40, 0.0);
    end_table(m_out);

    begin_table(m_out, "LAYER", m_layer_names.size());
    for (std::size_t i = 0; i < m_layer_names.size(); ++i) {
        write_group(m_out, 0, "LAYER");
        write_group(m_out, 2, m_layer_names[i]);
        write_group(m_out, 70, 64);
        write_group(m_out, 62, static_cast<int>(i + 1));
        write_group(m_out, 6, "SOLID");
    }
    end_table(m_out);

    // The room's centre in millimetres (truncated), seen from above.
    const double cx = (min.x + max.x) / 20;
    const double cy = (min.y + max.y) / 20;
    const double cz = (min.z + max.z) / 20;
    begin_table(m_out, "VPORT", 1);
    write_group(m_out, 0, "VPORT");
    write_group(m_out, 2, "*ACTIVE");
    write_group(m_out, 70, 64);
    write_point2(m_out, 0, 0, 0);
    write_point2(m_out, 1, 1, 1);
    write_point2(m_out, 2, cx, -cz);
    write_point2(m_out, 3, 0, 0);
    write_point2(m_out, 4, 0, 0);
    write_point2(m_out, 5, 0, 0);
    write_point3(m_out, 6, {0, 0, 0});
    write_point3(m_out, 7, {0, 0, 0});
    write_group(m_out, 40, 2 * cy);
    write_group(m_out, 41, 1.333);
    write_group(m_out, 42, 50.0);
    write_group(m_out, 43, 0.0);
    write_group(m_out, 44, 0.0);
    write_group(m_out, 50, 0.0);
    write_group(m_out, 51, 0.0);
    write_group(m_out, 71, 0);
    write_group(m_out, 72, 100);
    write_group(m_out, 73, 1);
    write_group(m_out, 74, 1);
    for (int code = 75; code <= 78; ++code) {
        write_group(m_out, code, 0);
    }
    end_table(m_out);

    begin_table(m_out, "APPID", 1);
    write_group(m_out, 0, "APPID");
    write_group(m_out, 2, "ACAD");
    write_group(m_out, 70, 0);
    end_table(m_out);
    end_section(m_out);
}

std::string acad::unique_block_name(const std::string& id)
{
    std::set<std::string> taken;
    for (const std::string& b : m_blocks) {
        taken.insert(lower_ascii(b));
    }
    return take_unique(taken, dxf_name(id));
}

void acad::write_primitive(primitives::basic_object& p, const matrix<double, 4>& to_dxf, const std::string& owner)
{
    dxf_visitor visitor(m_out, m_layer, to_dxf * primitives::calc_transformation_matrix(p), owner);
    p.accept(visitor);
}

void acad::write_object_tree(zel::object& o, const matrix<double, 4>& to_dxf)
{
    for (primitives::basic_object* p : o.get_primitives(10)) {
        if (p && p->visible()) {
            write_primitive(*p, to_dxf, o.get_id());
        }
    }
    for (zel::object* child : o.get_child_objects()) {
        if (child) {
            write_object_tree(*child, to_dxf);
        }
    }
}

void acad::write_blocks_and_entities(zel::object_space& space)
{
    m_blocks.clear();
    m_layer = layer_name(0);
    std::vector<insert> inserts;
    const matrix<double, 4> e = export_matrix();

    begin_section(m_out, "BLOCKS");
    begin_block(m_out, "room", m_layer);
    m_blocks.push_back("room");
    for (const auto& [id, w] : space.get_walls()) {
        if (!w) {
            continue;
        }
        for (primitives::basic_object* face : {static_cast<primitives::basic_object*>(w->get_main_primitive()),
                                               static_cast<primitives::basic_object*>(w->get_sloped_primitive())}) {
            // The face under a slope is there only where the wall has one.
            if (face->visible()) {
                write_primitive(*face, e, w->get_id());
            }
        }
    }
    write_primitive(*space.get_floor_primitive(), e, "floor");
    end_block(m_out);
    inserts.emplace_back(m_layer, "room", vector3<double>(0, 0, 0), 0.0);

    for (const auto& [id, o] : space.get_objects()) {
        if (!o || o->get_parent() || !o->is_physical_object()) {
            continue;
        }
        const int layer = o->get_layer_index();
        if (layer >= 0 && layer < m_layers.size()) {
            m_layer = layer_name(layer);
        }
        const std::string name = unique_block_name(o->get_id());
        m_blocks.push_back(name);
        begin_block(m_out, name, m_layer);
        // Entities in the object's own frame: its INSERT places it.
        const matrix<double, 4> to_object = inverse(primitives::calc_transformation_matrix(*o->get_orientation_primitive()));
        write_object_tree(*o, e * to_object);
        end_block(m_out);
        const vector3<double> position(o->get_position());
        if (!usable_point(position) || !std::isfinite(o->get_rotation())) {
            refuse_point(o->get_id(), o->get_id(), position);
        }
        inserts.emplace_back(m_layer, name, transform_vector(e, position), o->get_rotation());
    }
    end_section(m_out);

    begin_section(m_out, "ENTITIES");
    for (const insert& i : inserts) {
        write_entity(m_out, i);
    }
    end_section(m_out);
}

} // namespace exporter
