// exporter::wavefront: writes the visible primitives of a design as a
// Wavefront OBJ mesh in world coordinates (its material library named first,
// vertices, a normal per face corner, faces with material switches) and the
// materials, one per style name with the style's colour, to an MTL file of
// the same base name. Numbers have a point whatever the locale; the files are
// UTF-8, generated material names ASCII.
#pragma once

#include "graphics/color.h"

#include <map>
#include <string>
#include <vector>

namespace primitives {
class basic_object;
}
namespace zel {
class object_space;
}
namespace graphics {
struct style;
}
template <class T> struct vector3;

namespace exporter {

struct wavefront_mtl
{
    std::string name;
    graphics::color color;
};

class wavefront
{
public:
    explicit wavefront(zel::object_space& space);

    // Writes <base>.obj and <base>.mtl. Each output coordinate comes from one
    // input coordinate times the scale by its code (1 x, 2 -x, 3 y, 4 -y, 5 z,
    // 6 -z). Both files are written or neither: throws zel_msg_exception
    // naming the file when one cannot be written, or naming the primitive and
    // its object when a vertex is not a usable coordinate (export_values.h).
    void export_files(const std::string& base_path, double scale, int code_x, int code_y, int code_z);

    // The lines of the last export.
    const std::vector<std::string>& obj_lines() const { return m_obj; }
    const std::vector<std::string>& mtl_lines() const { return m_mtl; }

private:
    void collect_primitives();
    void write_primitive(const primitives::basic_object& p);
    void switch_material(const graphics::style& s);
    vector3<double> map(const vector3<double>& v, double factor) const;
    std::string point(const vector3<double>& v, const char* separator) const;

    zel::object_space& m_space;
    std::vector<const primitives::basic_object*> m_primitives;
    std::map<std::string, wavefront_mtl> m_materials;
    std::vector<std::string> m_material_order;
    std::string m_current_material;
    int m_generated = 1;
    std::vector<std::string> m_obj;
    std::vector<std::string> m_mtl;
    long m_vertices = 0;
    long m_normals = 0;
    double m_scale = 1.0;
    int m_codes[3] = {1, 3, 5};
};

// A number with one to five decimals and a point ("1.0", "0.50196", "500.0").
std::string format_number(double value);

} // namespace exporter
