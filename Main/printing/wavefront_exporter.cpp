// The Wavefront OBJ and MTL export of a design.
#include "Main/printing/wavefront_exporter.h"

#include "graphics/appearance.h"
#include "graphics/indexedfaceset.h"
#include "graphics/primitives/basic_object.h"
#include "graphics/primitives/transformation.h"
#include "modelbase/objects/object.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_object.h"
#include "Main/printing/export_values.h"
#include "platform/file/atomic_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace exporter {

namespace {

// A material name as one word: blanks and control characters become "_".
std::string without_blanks(std::string name)
{
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) {
            c = '_';
        }
    }
    return name;
}

// A generated name in ASCII only.
std::string ascii_word(std::string name)
{
    name = without_blanks(std::move(name));
    for (char& c : name) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            c = '_';
        }
    }
    return name;
}

// A comment's text on one line.
std::string one_line(std::string text)
{
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            c = ' ';
        }
    }
    return text;
}

std::string text_of(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace

std::string format_number(double value)
{
    const double rounded = std::round(value * 1e5) / 1e5;
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, rounded == 0.0 ? 0.0 : rounded, std::chars_format::fixed, 5).ptr;
    std::string s(text, end);
    // At most five decimals, at least one.
    while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.') {
        s.pop_back();
    }
    return s;
}

wavefront::wavefront(zel::object_space& space) : m_space(space) {}

void wavefront::collect_primitives()
{
    m_primitives.clear();
    // The walls are kept apart from the other objects of the space; they come first.
    for (const auto& [id, w] : m_space.get_walls()) {
        for (const primitives::basic_object* p : w->get_primitives(10)) {
            m_primitives.push_back(p);
        }
    }
    for (const auto& [id, object] : m_space.get_objects()) {
        if (!object || dynamic_cast<zel::obstacle*>(object) || dynamic_cast<zel::wall_object*>(object)) {
            continue;
        }
        for (const primitives::basic_object* p : object->get_primitives(10)) {
            m_primitives.push_back(p);
        }
    }
}

vector3<double> wavefront::map(const vector3<double>& v, double factor) const
{
    vector3<double> out(0.0, 0.0, 0.0);
    const double in[3] = {v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
        const double value = in[i] * factor;
        switch (m_codes[i]) {
        case 1: out.x = value; break;
        case 2: out.x = -value; break;
        case 3: out.y = value; break;
        case 4: out.y = -value; break;
        case 5: out.z = value; break;
        case 6: out.z = -value; break;
        default: break;
        }
    }
    return out;
}

std::string wavefront::point(const vector3<double>& v, const char* separator) const
{
    return format_number(v.x) + separator + format_number(v.y) + separator + format_number(v.z);
}

void wavefront::switch_material(const graphics::style& s)
{
    // The style's material name (its material reference; the style's own name is its identifier).
    const std::string name = without_blanks(s.material_ref);
    if (name == m_current_material) {
        return;
    }
    if (m_materials.find(name) == m_materials.end()) {
        m_materials.emplace(name, wavefront_mtl{name, s.brush.get_color()});
        m_material_order.push_back(name);
    }
    m_obj.push_back("usemtl " + name);
    m_current_material = name;
}

void wavefront::write_primitive(const primitives::basic_object& p)
{
    const long first = m_vertices + 1;
    m_obj.push_back("# primitive " + one_line(p.get_name()) + " / Owner: " + one_line(p.get_owner_id()));
    m_obj.push_back("# index of first vertex of primitive: " + std::to_string(first));
    indexedfaceset mesh;
    p.fill_mesh(mesh);
    mesh.apply_transform(primitives::calc_transformation_matrix(p));
    mesh.smooth_mesh(p.get_smoothing_threshold_angle());
    for (std::uint32_t i = 0; i < mesh.num_vertices(); ++i) {
        if (!usable_point(mesh.get_vertex(i))) {
            refuse_point(p.get_name(), p.get_owner_id(), mesh.get_vertex(i));
        }
        m_obj.push_back("v  " + point(map(mesh.get_vertex(i), m_scale), "  "));
        ++m_vertices;
    }
    for (std::uint32_t i = 0; i < mesh.num_styles(); ++i) {
        if (mesh.get_style(i).material_ref.empty()) {
            graphics::style named = mesh.get_style(i);
            named.material_ref = ascii_word("genmtl_" + p.get_owner_id() + "_" + std::to_string(m_generated++));
            mesh.set_style(i, named);
        }
    }
    for (std::uint32_t k = 0; k < mesh.num_faces(); ++k) {
        const face& f = mesh.get_face(k);
        if (f.m_style >= 0 && static_cast<std::uint32_t>(f.m_style) < mesh.num_styles()) {
            switch_material(mesh.get_style(static_cast<std::size_t>(f.m_style)));
        }
        const long n = m_normals + 1;
        for (int corner = 0; corner < 3; ++corner) {
            vector3<double> normal = mesh.get_normal(3 * k + corner);
            if (!usable_point(normal)) {
                normal = vector3<double>(0.0, 0.0, 0.0); // a degenerate face has no direction
            }
            m_obj.push_back("vn " + point(map(normal, 1.0), "  "));
            ++m_normals;
        }
        std::string line = "f ";
        for (int corner = 0; corner < 3; ++corner) {
            line += " " + std::to_string(first + static_cast<long>(f.m_vertex[corner])) + "//" +
                    std::to_string(n + corner) + (corner < 2 ? " " : "");
        }
        m_obj.push_back(line);
    }
}

void wavefront::export_files(const std::string& base_path, double scale, int code_x, int code_y, int code_z)
{
    collect_primitives();
    m_obj.clear();
    m_mtl.clear();
    m_vertices = 0;
    m_normals = 0;
    m_current_material.clear();
    m_materials.clear();
    m_material_order.clear();
    m_generated = 1;
    m_scale = scale;
    m_codes[0] = code_x;
    m_codes[1] = code_y;
    m_codes[2] = code_z;
    // The material library first: readers find the materials only through it.
    m_obj.push_back("mtllib " + std::filesystem::path(base_path).filename().string() + ".mtl");
    for (const primitives::basic_object* p : m_primitives) {
        if (p->visible() && !p->ghost()) {
            write_primitive(*p);
        }
    }
    m_mtl.push_back("# ZEL2 generated materials file for " + base_path + ".obj");
    m_mtl.push_back("# Material cound: " + std::to_string(m_material_order.size()));
    m_mtl.emplace_back();
    for (const std::string& name : m_material_order) {
        const graphics::color& c = m_materials.at(name).color;
        const std::string rgb = format_number(c.get_red_component() / 255.0) + " " +
                                format_number(c.get_green_component() / 255.0) + " " +
                                format_number(c.get_blue_component() / 255.0);
        m_mtl.push_back("newmtl " + name);
        m_mtl.push_back("Ka " + rgb);
        m_mtl.push_back("Kd " + rgb);
        m_mtl.push_back("Ks " + rgb);
        m_mtl.push_back("d " + format_number(c.get_alpha_component() / 255.0));
        m_mtl.push_back("ns " + format_number(c.get_shininess() / 128.0 * 1000.0));
        m_mtl.push_back("illum 4");
        m_mtl.emplace_back();
    }
    // Both files or neither: each is written beside its name, then both take their names.
    platform::pending_file mtl(base_path + ".mtl");
    platform::pending_file obj(base_path + ".obj");
    mtl.write(text_of(m_mtl));
    obj.write(text_of(m_obj));
    mtl.commit();
    obj.commit();
}

} // namespace exporter
