// zel::geometry_obstacle: an obstacle drawn with a named mesh of the global
// mesh map (a decoration such as a lamp or a plant), whose face groups are
// coloured by named material styles.
#pragma once

#include "graphics/primitives/custom.h"
#include "modelbase/space/obstacle.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace zel {

inline constexpr const char GEOMETRY_OBSTACLE_CLASS_ID[] = "std_geometry_obstacle";

class geometry_obstacle : public obstacle
{
public:
    explicit geometry_obstacle(translation_repository* repository);
    geometry_obstacle(const geometry_obstacle& other);
    ~geometry_obstacle() override;

    // The mesh name (the OBJ file name under which the mesh was filed).
    void set_geometry_id(const std::string& id);
    const std::string& get_geometry_id() const { return m_geometry_id; }
    void set_backface_culling(bool culling);
    bool get_backface_culling() const { return m_backface_culling; }

    // A style set again under its name replaces the earlier one in its place.
    void set_style(const std::string& name, const graphics::brush& brush, const graphics::pen& pen);
    void set_style(const std::string& name, const graphics::brush& brush, const graphics::pen& pen,
                   const graphics::texture_info& texture);
    // Null when no style has the name.
    const graphics::style* get_style(const std::string& name) const;
    // The style names in the order they were first set.
    std::vector<std::string> get_style_list() const;

    // Every style takes the colour.
    void set_custom_color(const graphics::color& c, primitives::basic_object* primitive) override;

    object* do_clone() const override;
    std::string class_id() const override;
    bool accept(visitor& v, bool go_up) override;
    void do_publish(unsigned flags) override;
    void do_write_to_xml(xml::tag& element) const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

private:
    graphics::style* find_style(const std::string& name);

    std::string m_geometry_id;
    bool m_backface_culling = true;
    std::vector<graphics::style> m_styles;
    // Name to position in m_styles (the first of the name).
    std::unordered_map<std::string, std::size_t> m_style_index;
    primitives::custom m_body;
};

} // namespace zel
