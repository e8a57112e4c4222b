// The colour visitors that the colour tool hands to the object under the
// mouse. Every visit runs in one of two passes: the test pass while the
// mouse hovers records whether the colour is allowed (the tool shows it as
// its cursor), the apply pass on the click paints. std_color_visitor is the
// general visitor; door_color_visitor paints door segments with their front
// and back faces, supplementary panels and vinyl back colours. The
// sliding-door model core owns these classes and their operation names.
#pragma once

#include "graphics/vector3.h"
#include "modelbase/colors/color_extension.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/objects/visitor.h"
#include "util/refcount_ptr.h"

#include <vector>

namespace primitives {
class basic_object;
}

namespace zel {
class object;
class turning_door;
class wall_drawer;
namespace doors {
class segment;
}

// A part whose two faces take their colours apart (the Sennet back panel):
// on the colour tool's apply pass the face the view looks at takes the
// colour; the test pass leaves the tool's answer as it is.
class two_faced_part
{
public:
    // The colour onto the face that the view direction looks at, from the
    // hit point and primitive under the mouse; coloured by hand.
    virtual void color_viewed_face(const refcount_ptr<object_color>& color, const vector3<double>& view_direction,
                                   const vector3<double>& hit_point, primitives::basic_object* primitive) = 0;

protected:
    ~two_faced_part() = default;
};
} // namespace zel

// The colour-group keys the door model shares.
inline constexpr char ALLOW_SUPPLEMENTARY_PANEL[] = "ALLOW_SUPPLEMENTARY_PANEL";
inline constexpr char SUPPLEMENTARY_PANELS[] = "SUPPLEMENTARY_PANELS";
inline constexpr char SUPPLEMENTARY_PANELS_DISALLOWED[] = "SUPPLEMENTARY_PANELS_DISALLOWED";
inline constexpr char VINYL[] = "VINYL";

class std_color_visitor : public zel::visitor,
                          public zel::base_visitor<zel::object>,
                          public zel::base_visitor<zel::two_faced_part>,
                          public zel::base_visitor<zel::turning_door>,
                          public zel::base_visitor<zel::wall_drawer>,
                          public zel::base_visitor<zel::doors::segment>
{
public:
    explicit std_color_visitor(const refcount_ptr<zel::object_color>& color = {});
    ~std_color_visitor() override;

    // A bumper beeps (apply) or answers 0 (test); any other object is painted
    // by the hit point and primitive (apply) or answers allow_color (test).
    // A segment, which has no visit of its own class, is visited as one.
    void visit(zel::object& o) override;
    // Apply: the face the view looks at takes the colour
    // (two_faced_part::color_viewed_face); test: the result stays.
    void visit(zel::two_faced_part& part) override;
    // Apply: painted by the hit point and primitive; test: the result stays.
    void visit(zel::turning_door& d) override;
    // As any object: the front, body or top under the mouse takes the colour
    // (apply) or says whether it may (test).
    void visit(zel::wall_drawer& d) override;
    // Beeps (apply) or answers 0 (test): segments take the door visitor.
    void visit(zel::doors::segment& s) override;

    virtual void set_color(const refcount_ptr<zel::object_color>& color);
    virtual refcount_ptr<zel::object_color> get_color() const;

    void set_view_direction(const vector3<double>& direction);
    vector3<double> get_view_direction() const;
    void set_hit_point(const vector3<double>& point);
    vector3<double> get_hit_point() const;
    // The primitive under the mouse; not owned.
    void set_hit_primitive(primitives::basic_object* primitive);
    primitives::basic_object* get_hit_primitive() const;
    // 0 the test pass, 1 the apply pass.
    void set_apply_mode(int mode);
    int get_apply_mode() const;
    // The test pass's answer: 0 none, 1 allowed, 2 not allowed, 3 restricted.
    void set_result(int result);
    int get_result() const;
    void set_color_extension(const zel::color_extension& extension) { m_extension = extension; }
    const zel::color_extension& get_color_extension() const { return m_extension; }

protected:
    refcount_ptr<zel::object_color> m_color;
    vector3<double> m_view_direction;
    vector3<double> m_hit_point;
    int m_apply_mode = 0;
    int m_result = 0;
    primitives::basic_object* m_hit_primitive = nullptr;
    zel::color_extension m_extension;
};

class door_color_visitor : public std_color_visitor
{
public:
    // The back colour and the free-combination groups of the colour, from the
    // catalogue's colour tables.
    explicit door_color_visitor(const refcount_ptr<zel::object_color>& color = {});
    ~door_color_visitor() override;

    using std_color_visitor::visit;
    // The front and back faces of a door segment by the line's rules. Each
    // visit starts from the state the constructor set (D-815).
    void visit(zel::doors::segment& s) override;

    refcount_ptr<zel::object_color> get_back_color() const { return m_back_color; }
    bool has_back_options() const { return m_has_back_options; }
    bool has_no_free_groups() const { return m_no_free_groups; }
    bool is_back_face_paintable() const { return m_back_face_paintable; }

private:
    refcount_ptr<zel::object_color> m_back_color;
    std::vector<refcount_ptr<zel::color_group>> m_free_groups;
    bool m_has_back_options = false;
    bool m_no_free_groups = true;
    bool m_back_face_paintable = true;
};

namespace zel::doors {

// Whether the segment needs a supplementary panel: needs_supplementary_panel
// (doors_info.h).
// Whether the panel takes the segment's own colour: the colour is in
// "SUPPLEMENTARY_PANELS" and the back colour in "ALLOW_SUPPLEMENTARY_PANEL".
bool supplementary_panel_takes_front_color(const zel::doors::segment* s);

} // namespace zel::doors
