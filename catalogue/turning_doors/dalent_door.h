// zel::turning_door_dalent: the turning door of the Dalent made-to-measure
// line. With a panel style its front is a frame of chamfered bars (two
// stiles, a top and a bottom rail and a rail between each two panels) in a
// colour of its own, the border colour, around a thin filling in the door's
// colour; besides the plain door's four styles it knows a fifth, one divider
// at a fixed height. It takes only the line's own grips.
#pragma once

#include "catalogue/turning_doors/turning_door.h"

#include <vector>

namespace zel {

// One bar of a Dalent door's frame: where its profile's corner stands
// (door-local), the profile's width and the bar's length along y.
struct dalent_frame_bar
{
    vector3<int> position;
    int width = 0;
    int length = 0;
};

class turning_door_dalent : public turning_door
{
public:
    // The Dalent 18 mm line and its colour, front and border alike.
    explicit turning_door_dalent(translation_repository* repository);
    turning_door_dalent(const turning_door_dalent& other);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // A colour dropped on the frame is the border colour.
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    using turning_door::set_color;
    std::string get_display_name() const override;
    bool accept_object(object* o) override;
    void recalc_style_geometry() override;
    void recalc_style_sections() override;
    // By the free runs of the corner's two legs.
    bool faces_corner(const object* o, const carcass_module* corner) const override;
    vector3<int> get_style_min_size(int style) const override;
    void rebuild_grips() override;

    // The border colour (its id; none: the door's own colour).
    void set_border_color(const refcount_ptr<object_color>& color);
    refcount_ptr<object_color> get_border_color() const;
    const std::string& get_border_color_id() const { return m_border_color; }
    const primitives::box& get_bordered_filling() const { return m_bordered_filling; }

private:
    std::string m_border_color;
    primitives::box m_bordered_filling;
};

// The bars of the frame of a door of the size with the section lines, in
// the order the frame mesh takes them: bottom rail, top rail, the divider
// rails, left stile, right stile.
std::vector<dalent_frame_bar> dalent_frame_bars(int width, int height, const std::vector<int>& lines);
// The frame mesh of a door (style "std_hollin" in the border colour, and an
// empty style "dummy").
primitives::custom make_dalent_frame_mesh(const turning_door_dalent& door, const std::vector<int>& lines);

} // namespace zel
