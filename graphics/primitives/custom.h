// Custom primitive: shows a mesh of the global mesh map named by its mesh id,
// or, while the id is empty, its own mesh assembled from other primitives.
// Its styles colour the faces by style index.
#pragma once

#include "graphics/custom_mesh.h"
#include "graphics/primitives/basic_object.h"

namespace primitives {

class custom : public basic_object
{
public:
    custom() = default;

    custom* clone() const override;
    // Set by set_mesh_id; add_primitive makes it the zero box.
    boundingbox get_boundingbox() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

    // Marks dirty and stores the id; when the map holds the mesh, the styles
    // and the bounding box become the mesh's.
    void set_mesh_id(const std::string& id);
    std::string get_mesh_id() const { return m_mesh_id; }
    // Every style of the name gets brush and pen; marks dirty.
    void set_style(const std::string& name, const graphics::brush& b, const graphics::pen& p);
    // Also the texture; texturing is then on when any style has a texture or normal map.
    void set_style(const std::string& name, const graphics::brush& b, const graphics::pen& p,
                   const graphics::texture_info& t);
    // The same as set_style(name, brush, pen, texture) for each of the styles
    // in order, in one pass over the primitive's styles.
    void set_styles(const std::vector<graphics::style>& styles);
    // Merges the current mesh of prim into the own mesh, sharing vertices
    // within 1e-6; the faces take the style named style_name (appended when
    // missing), or prim's own styles when prim is a custom primitive.
    void add_primitive(const basic_object& prim, const std::string& style_name);
    // Empties the own mesh, the styles and the mesh id; the bounding box stays.
    void clear();

    const graphics::custom_mesh& get_own_mesh() const { return m_own_mesh; }
    // The own mesh for a builder that writes vertices and faces itself; marks dirty.
    graphics::custom_mesh& edit_own_mesh();
    const std::vector<graphics::style>& get_styles() const { return m_styles; }

protected:
    // "mesh_id" after the base keys; reading does not look the id up.
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;
    void update_mesh(indexedfaceset& m) const override;

private:
    unsigned style_index(const std::string& name);

    graphics::custom_mesh m_own_mesh;
    std::vector<graphics::style> m_styles;
    boundingbox m_boundingbox;
    std::string m_mesh_id;
};

} // namespace primitives
