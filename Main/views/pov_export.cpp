// POV-Ray scene text: camera and fixed lights, then walls, own primitives and
// objects, each primitive as box, cylinder or mesh2 with its matrix and pigment.
#include "Main/views/pov_export.h"

#include "Main/views/scene_walk.h"
#include "Main/views/view_scene.h"

#include "graphics/camera.h"
#include "graphics/indexedfaceset.h"
#include "graphics/primitives/all.h"
#include "graphics/primitives/transformation.h"
#include "graphics/projector.h"

#include <algorithm>
#include <charconv>
#include <locale>
#include <ostream>
#include <string>

namespace views {

namespace {

// Six significant digits in general format, as printf's %g in the C locale.
std::string num(double v)
{
    // std::to_chars writes no terminating null, so the string is built from the range up to r.ptr.
    // It also ignores the global locale, which keeps a decimal comma out of the scene text.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
}

std::string vec(const vector3<double>& v)
{
    return "<" + num(v.x) + ", " + num(v.y) + ", " + num(v.z) + ">";
}

// Twelve numbers go out, column by column: the three axis columns first, then the translation in
// column 3. The bottom row is left out because POV-Ray's matrix keyword takes it as 0, 0, 0, 1.
// Writing row by row instead would transpose the rotation.
void write_matrix(std::ostream& os, const matrix<double, 4>& m)
{
    os << "  matrix <\n";
    for (unsigned c = 0; c < 3; ++c)
        os << "    " << num(m(0, c)) << ", " << num(m(1, c)) << ", " << num(m(2, c)) << ",\n";
    os << "    " << num(m(0, 3)) << ", " << num(m(1, 3)) << ", " << num(m(2, 3)) << "\n";
    os << "  >\n";
}

// Channels are scaled from 0..255 to 0..1 and dimmed by 1 - r², so that a reflecting surface does
// not add its full colour to the mirrored light. A red of 255 with a reflection of 0.5 is written
// as 0.75. The fourth number is the filter, the reverse of alpha: alpha 255 gives 0 (opaque),
// alpha 0 gives 1.
void write_pigment(std::ostream& os, const graphics::color& c)
{
    const double r = c.get_reflection();
    const double k = 1.0 - r * r;
    os << "  pigment { color rgbf <" << num(c.get_red_component() / 255.0 * k) << ", "
       << num(c.get_green_component() / 255.0 * k) << ", " << num(c.get_blue_component() / 255.0 * k) << ", "
       << num(1.0 - c.get_alpha_component() / 255.0) << "> }\n";
    if (r > 0.0)
        os << "  finish { reflection { " << num(r) << " }}\n";
}

// The visitor keeps a pointer to the local matrix, so it must not outlive this call.
void write_primitive(std::ostream& os, primitives::basic_object& p)
{
    const matrix<double, 4> m = primitives::calc_transformation_matrix(p);
    pov_visitor visitor(&os, &m);
    p.accept(visitor);
}

// Writes the object's visible primitives, then descends into its children. Each primitive brings
// its own complete matrix, so nothing is handed down from parent to child and the nesting leaves
// no trace in the text except the order.
void write_object(std::ostream& os, const scene_object& object)
{
    os << "// " << object.get_display_name() << "\n";
    std::vector<primitives::basic_object*> own;
    object_primitives(object, pov_category_mask, own);
    for (primitives::basic_object* p : own) {
        if (p->visible())
            write_primitive(os, *p);
    }
    std::vector<scene_object*> children;
    object.get_child_objects(children);
    for (const scene_object* child : children)
        write_object(os, *child);
}

// Constant text that bypasses num(). It starts with a line break because it follows directly on
// the closing brace of the camera's light.
const char* const fixed_settings = "\nglobal_settings { ambient_light rgb<0.7, 0.7, 0.7> } \n"
                                   "sky_sphere {\n"
                                   "  pigment {\n"
                                   "    color rgb <0.75,0.75,0.75>\n"
                                   "  }\n"
                                   "}\n"
                                   "\n"
                                   "light_source {\n"
                                   "  <0, 0, 0>            // light's position (translated below)\n"
                                   "  color rgb <.5, .5, .5>  // light's color\n"
                                   "  translate <20000, 50000, 20000>\n"
                                   "}\n"
                                   "light_source {\n"
                                   "  <0, 0, 0>            // light's position (translated below)\n"
                                   "  color rgb <.5, .5, .5>  // light's color\n"
                                   "  translate <40000, 50000, 20000>\n"
                                   "}\n"
                                   "\n"
                                   "\n";

} // namespace

// Both pointers are used again in each visit, so the stream and the matrix must live as long as
// the visitor.
pov_visitor::pov_visitor(std::ostream* stream, const matrix<double, 4>* matrix) : m_stream(stream), m_matrix(matrix)
{
}

pov_visitor::~pov_visitor() = default;

void pov_visitor::visit(primitives::basic_object&) {}

// The box spans from the origin to its size in object space; the matrix written after the corners
// moves it to its place in the world.
void pov_visitor::visit(primitives::box& o)
{
    std::ostream& os = *m_stream;
    os << "box\n{\n";
    os << "  " << vec(vector3<double>(0, 0, 0)) << ", " << vec(o.get_size()) << "\n";
    write_matrix(os, *m_matrix);
    write_pigment(os, o.get_brush().get_color());
    os << "}\n";
}

// The axis runs from the origin along y up to the height, again in object space, with the matrix
// doing the placing.
void pov_visitor::visit(primitives::cylinder& o)
{
    std::ostream& os = *m_stream;
    os << "cylinder\n{\n";
    os << "  " << vec(vector3<double>(0, 0, 0)) << ", " << vec(vector3<double>(0, o.get_height(), 0)) << ", "
       << num(o.get_radius()) << "\n";
    write_matrix(os, *m_matrix);
    write_pigment(os, o.get_brush().get_color());
    os << "}\n";
}

// A cone goes out as the triangles of its mesh, so its roundness in the picture is that of the
// mesh.
void pov_visitor::visit(primitives::cone& o) { write_mesh2(o); }
void pov_visitor::visit(primitives::quad& o) { write_mesh2(o); }
void pov_visitor::visit(primitives::polygon& o) { write_mesh2(o); }
void pov_visitor::visit(primitives::line&) {}
void pov_visitor::visit(primitives::polyline&) {}
void pov_visitor::visit(primitives::extruded_polygon& o) { write_mesh2(o); }
// A free mesh is traced like every other surface, so it is exported as one.
void pov_visitor::visit(primitives::mesh& o) { write_mesh2(o); }
void pov_visitor::visit(primitives::path_extrusion& o) { write_mesh2(o); }
void pov_visitor::visit(primitives::arrow&) {}
void pov_visitor::visit(primitives::custom& o) { write_mesh2(o); }
void pov_visitor::visit(primitives::light&) {}
void pov_visitor::visit(primitives::text&) {}
void pov_visitor::visit(primitives::billboard&) {}

// Writes vertices and triangles in object space, followed by the same matrix and pigment blocks as
// a box or a cylinder.
void pov_visitor::write_mesh2(const primitives::basic_object& o)
{
    const indexedfaceset& mesh = o.get_mesh();
    // Without vertices or faces nothing is written at all, not even the opening keyword; the
    // pigment below also relies on face 0 being there.
    if (mesh.num_vertices() == 0 || mesh.num_faces() == 0)
        return;
    std::ostream& os = *m_stream;
    os << "mesh2\n{\n  vertex_vectors\n  {\n    " << mesh.num_vertices() << ",\n    ";
    for (std::uint32_t i = 0; i < mesh.num_vertices(); ++i) {
        // The separator goes before every entry but the first, so the list ends without a trailing
        // comma.
        if (i > 0)
            os << ",\n    ";
        os << vec(mesh.get_vertex(i));
    }
    os << "\n  }\n  face_indices\n  {\n    " << mesh.num_faces() << ",\n    ";
    for (std::uint32_t i = 0; i < mesh.num_faces(); ++i) {
        if (i > 0)
            os << ",\n    ";
        const face& f = mesh.get_face(i);
        // Indices are integers streamed directly, not through num(), and so depend on the classic
        // locale that write_pov_scene sets on the stream.
        os << "<" << f.m_vertex[0] << ", " << f.m_vertex[1] << ", " << f.m_vertex[2] << ">";
    }
    os << "\n  }\n";
    write_matrix(os, *m_matrix);
    // One pigment serves the whole mesh, the brush colour of its first face.
    write_pigment(os, mesh.get_face(0).m_brush.get_color());
    os << "}\n";
}

void write_pov_scene(const scene_space& space, const camera& cam, const perspective_projector& proj,
                     std::ostream& os)
{
    // Counts and indices in the C locale too, whatever the stream was given.
    struct classic_locale
    {
        // imbue returns the locale it replaces, which the destructor puts back on every way out,
        // exceptions included. With a grouping locale a count of 1234 could come out as 1,234,
        // which POV-Ray would read as two numbers.
        explicit classic_locale(std::ostream& s) : stream(s), former(s.imbue(std::locale::classic())) {}
        ~classic_locale() { stream.imbue(former); }
        std::ostream& stream;
        std::locale former;
    } guard(os);

    const vector3<double>& p = cam.get_position();
    os << "#version 3.5;\n\n\n// ----------------------------------------\n\n";
    // POV-Ray turns the camera at look_at, so it comes last; the look-at point
    // lies as far out as the camera, so that six digits keep the direction.
    const double reach = std::max(1.0, p.length());
    os << "camera\n{\n";
    os << "  location " << vec(p) << "\n";
    // POV-Ray's coordinates are left-handed by default; the negative x makes the camera
    // right-handed, so the picture is not mirrored. The ratio is worked out by POV-Ray from the
    // size it renders at.
    os << "  right     -x*image_width/image_height\n";
    os << "  angle " << num(proj.get_hfov()) << "\n";
    // Example: with the camera at x = 30000 and a direction x of 0.1234, a step of 1 would be
    // rounded to 30000.1 and lose most of the direction. For a camera near the origin the reach is
    // at least 1, so the two points stay apart.
    os << "  look_at  " << vec(p + cam.get_direction() * reach) << "\n";
    os << "}\n\n";
    os << "light_source {\n";
    os << "  <0, 0, 0>            // light's position (translated below)\n";
    os << "  color rgb <1, 1, 1>  // light's color\n";
    os << "  translate " << vec(p) << "\n}\n";
    os << fixed_settings;

    std::vector<scene_object*> objects;
    space.get_walls(objects);
    for (const scene_object* wall : objects)
        write_object(os, *wall);

    std::vector<primitives::basic_object*> own;
    space.get_primitives(pov_category_mask, own);
    for (primitives::basic_object* prim : own)
        write_primitive(os, *prim);

    // The vector still holds the walls; they would otherwise be written a second time.
    objects.clear();
    space.get_objects(objects);
    for (const scene_object* object : objects) {
        // Children are reached through write_object of their parent, so taking them here as well
        // would put them into the scene twice.
        if (!object->get_parent())
            write_object(os, *object);
    }
}

} // namespace views
