// Obstacles of the room: zel::obstacle, the base of everything that stands in
// the room without being furniture (a sized object on the floor, top level,
// with a custom colour that can be painted on it), and zel::box_obstacle, a
// plain box (a pillar, a radiator, a chimney breast).
#pragma once

#include "graphics/primitives/box.h"
#include "modelbase/objects/sized_object.h"

#include <memory>

namespace zel {

inline constexpr const char BOX_OBSTACLE_CLASS_ID[] = "std_box_obstacle";

class obstacle : public sized_object
{
public:
    explicit obstacle(translation_repository* repository);
    obstacle(const obstacle& other);
    ~obstacle() override;

    // ---- Virtual operations after zel::sized_object's, in slot order ----

    // Paints the colour on the obstacle (the base: on the whole obstacle;
    // the primitive is the one clicked). A later named colour replaces it.
    virtual void set_custom_color(const graphics::color& c, primitives::basic_object* primitive);

    bool has_custom_color() const { return m_custom; }
    const graphics::color& get_custom_color() const { return m_custom_color; }

    bool accept(visitor& v, bool go_up) override;
    bool is_toplevel_objecttype() const override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void do_write_to_xml(xml::tag& element) const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

protected:
    // The colour of the body: the custom colour, else the named colour, else grey.
    graphics::color body_color() const;

private:
    bool m_custom = false;
    graphics::color m_custom_color{190, 190, 190};
};

class box_obstacle : public obstacle
{
public:
    explicit box_obstacle(translation_repository* repository);
    box_obstacle(const box_obstacle& other);
    ~box_obstacle() override;

    object* do_clone() const override;
    std::string class_id() const override;
    bool accept(visitor& v, bool go_up) override;
    void do_publish(unsigned flags) override;

private:
    // Made when the obstacle is first published: an obstacle read and not
    // yet drawn holds no body.
    std::unique_ptr<primitives::box> m_body;
};

} // namespace zel
