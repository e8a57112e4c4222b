// Custom primitive.
#include "graphics/primitives/custom.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/primitive_visitor.h"
#include "graphics/primitives/text_format.h"
#include "graphics/primitives/transformation.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace primitives {

namespace {

// Style index of faces whose source style does not exist: outside every style
// list, so the builder gives them the primitive's brush and pen.
constexpr unsigned no_style = std::numeric_limits<unsigned>::max();

// Manages two sources of geometry for one primitive: a mesh found by id in the global map, and an
// own mesh filled through add_primitive or edit_own_mesh. Both use the same style list, which
// faces address by index, so set_style, set_styles and add_primitive change or append entries but
// never reorder them. The editing methods mark the primitive dirty, and update_mesh later passes
// the whole object to the face set's builder.
bool has_texture(const graphics::style& s)
{
    return s.texture_info.texture_id != 0 || s.texture_info.norm_map_id != 0;
}

} // namespace

custom* custom::clone() const
{
    return new custom(*this);
}

boundingbox custom::get_boundingbox() const
{
    return m_boundingbox;
}

void custom::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string custom::class_id() const
{
    return "custom";
}

void custom::set_mesh_id(const std::string& id)
{
    set_dirty(true);
    m_mesh_id = id;
    const auto& map = graphics::get_global_mesh_map();
    const auto it = map.find(id);
    // An unknown id or a null entry keeps the previous styles and box, though the new id is
    // already stored.
    if (it == map.end() || !it->second)
        return;
    // The styles are copied, so later set_style calls on this primitive do not alter the mesh in
    // the map.
    m_styles = it->second->m_styles;
    m_boundingbox = bounds_of(it->second->m_vertices);
}

void custom::set_style(const std::string& name, const graphics::brush& b, const graphics::pen& p)
{
    for (auto& s : m_styles)
        if (s.name == name) {
            s.brush = b;
            s.pen = p;
        }
    set_dirty(true);
}

void custom::set_style(const std::string& name, const graphics::brush& b, const graphics::pen& p,
                       const graphics::texture_info& t)
{
    for (auto& s : m_styles)
        if (s.name == name) {
            s.brush = b;
            s.pen = p;
            s.texture_info = t;
        }
    // Tests all styles, not just the changed ones, so texturing goes off once the last texture is
    // removed.
    enable_texturing(std::any_of(m_styles.begin(), m_styles.end(), has_texture));
    set_dirty(true);
}

void custom::set_styles(const std::vector<graphics::style>& styles)
{
    if (styles.empty())
        return;
    // Of styles with the same name the last wins, as with one call each.
    std::unordered_map<std::string_view, const graphics::style*> last;
    // The keys view the names inside the styles argument, which outlives this map.
    for (const graphics::style& s : styles)
        last[s.name] = &s;
    for (graphics::style& s : m_styles)
        if (const auto it = last.find(s.name); it != last.end()) {
            s.brush = it->second->brush;
            s.pen = it->second->pen;
            s.texture_info = it->second->texture_info;
        }
    enable_texturing(std::any_of(m_styles.begin(), m_styles.end(), has_texture));
    set_dirty(true);
}

unsigned custom::style_index(const std::string& name)
{
    const auto it = std::find_if(m_styles.begin(), m_styles.end(),
                                 [&](const graphics::style& s) { return s.name == name; });
    // A missing name yields m_styles.size(), which is what add_primitive tests for.
    return static_cast<unsigned>(it - m_styles.begin());
}

void custom::add_primitive(const basic_object& prim, const std::string& style_name)
{
    const indexedfaceset& source = prim.get_mesh();

    // Vertices from prim's object space into this one's, shared within 1e-6.
    const matrix<double, 4> to_here =
        inverse(calc_transformation_matrix(*this)) * calc_transformation_matrix(prim);
    auto& vertices = m_own_mesh.m_vertices;
    std::vector<unsigned> vertex_index(source.num_vertices());
    for (unsigned i = 0; i < source.num_vertices(); ++i) {
        const vector3<double> p = transform_vector(to_here, source.get_vertex(i));
        const auto same = std::find_if(vertices.begin(), vertices.end(),
                                       [&](const vector3<double>& q) { return (q - p).length() < 1e-6; });
        // Without a match this is the current vertex count, the very slot that push_back fills
        // next: with 5 vertices stored, the new one gets index 5.
        vertex_index[i] = static_cast<unsigned>(same - vertices.begin());
        if (same == vertices.end())
            vertices.push_back(p);
    }

    // Style of each face: a custom source brings its styles, merged by name.
    const auto* source_custom = dynamic_cast<const custom*>(&prim);
    // Maps a style index of the source to one in this list. Source styles a, b merged into a list
    // holding only b give {1, 0}: a is appended, b is reused.
    std::vector<unsigned> source_style;
    unsigned fixed_style = 0;
    if (source_custom) {
        for (const graphics::style& s : source_custom->m_styles) {
            const unsigned k = style_index(s.name);
            if (k == m_styles.size())
                m_styles.push_back(s);
            source_style.push_back(k);
        }
    } else {
        fixed_style = style_index(style_name);
        if (fixed_style == m_styles.size()) {
            // An empty name that matches no style falls back to the first style instead of
            // appending a nameless one.
            if (style_name.empty())
                fixed_style = 0;
            else
                m_styles.emplace_back(style_name, graphics::brush(), graphics::pen());
        }
    }

    for (unsigned f = 0; f < source.num_faces(); ++f) {
        const auto& face = source.get_face(f);
        unsigned style = fixed_style;
        if (source_custom) {
            const int s = face.m_style;
            // Source indices mean nothing in this list, so one outside the source's styles must
            // not be passed on, or the face could pick up an unrelated style.
            style = s >= 0 && static_cast<std::size_t>(s) < source_style.size() ? source_style[s] : no_style;
        }
        m_own_mesh.m_faces.emplace_back(vertex_index[face.m_vertex[0]], vertex_index[face.m_vertex[1]],
                                        vertex_index[face.m_vertex[2]], style);
    }

    m_boundingbox = boundingbox();
    set_dirty(true);
}

graphics::custom_mesh& custom::edit_own_mesh()
{
    // Marks dirty once, at the call. Edits made through a kept reference after the next get_mesh
    // need another call to show up.
    set_dirty(true);
    return m_own_mesh;
}

void custom::clear()
{
    m_own_mesh = graphics::custom_mesh();
    m_styles.clear();
    // The id must go too, since the own mesh is shown only while it is empty.
    m_mesh_id.clear();
    set_dirty(true);
}

void custom::do_write(std::ostream& os) const
{
    basic_object::do_write(os);
    // The id is the only value added to the base keys; the own mesh, styles and box are not
    // written.
    record::write_string_line(os, "mesh_id", m_mesh_id);
}

void custom::do_read(std::istream& is)
{
    basic_object::do_read(is);
    expect_word("mesh_id", is);
    m_mesh_id = record::read_string_value(is);
}

void custom::update_mesh(indexedfaceset& m) const
{
    m.create_mesh(*this);
}

} // namespace primitives
