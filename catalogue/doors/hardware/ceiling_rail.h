// zel::doors::ceiling_rail: the top rail of a door system's frame. It runs
// the full width of the frame, bends down along sloped ceilings at its ends,
// carries up to two attachments (front and back face), checks that a rail
// below the ceiling has one, orders its length including the sloped ends and
// hands out the drag handler that moves the system's height. The sliding-door
// system assembly owns this class and its operation names.
#pragma once

#include "catalogue/doors/hardware/rail.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/polyline.h"
#include "modelbase/objects/visitor.h"

#include <array>
#include <string>
#include <vector>

namespace zel::doors {

class ceiling_rail_attachment;

class ceiling_rail : public rail
{
public:
    // Id "ceiling_rail", 460 high.
    explicit ceiling_rail(translation_repository* repository);
    // Takes the attachments from the copied children: those above half the
    // depth are the front one, the others the back one.
    ceiling_rail(const ceiling_rail& other);
    ceiling_rail& operator=(const ceiling_rail&) = delete;

    int allow_color(const refcount_ptr<object_color>& color) const override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The object takes the rail's colour and becomes a face's attachment.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // An attachment id that names no attachment of the rail is logged and dropped.
    void on_xml_read(const version& application, const version& collection) override;
    void recalc_primitives() override;
    // Visited as its own class by the conflict visitor.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<ceiling_rail>(*this, v) || (go_up && rail::accept(v, go_up));
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    bool accept_object(object* o) override;
    // The shared ceiling-rail drag handler; none in a view straight down or
    // up, or over parallel-slope reducers.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The width with the sloped ends' lengths (and 5000 more for a sloped
    // end), or the plain width in straight mode.
    vector3<int> get_catalog_size() const override;
    // The object's box, reaching down as far as a sloped end's band does.
    collision_box get_bounding_collision_box() const override;
    // One box without sloped ends; otherwise a box turned along each sloped
    // end's band (left first) and the straight middle between them.
    std::vector<collision_box> get_collision_boxes() const override;
    void on_set_slope() override;
    void on_set_side_slope(int side) override;
    // The size and both slopes set at once (the frame's layout): the skins follow the slopes.
    void on_set_shape(const vector3<int>& size, const slope& left, const slope& right) override;
    void on_track_count_changed() override;

    // ---- Non-virtual operations (the ceiling rail adds no virtual operation) ----

    // The back (true) or front (false) attachment, or null.
    object* get_attachment(bool back) const;
    // Replaces a face's attachment; true when the rail is left in its error state.
    bool set_attachment(bool back, ceiling_rail_attachment* attachment);
    // The width less the horizontal run of each sloped end.
    int get_straight_length() const;
    int get_left_sloped_length() const;
    int get_right_sloped_length() const;
    // While set, the ordered length is the plain width.
    void set_straight_mode(bool value) { m_straight_mode = value; }
    // The plate of that name ("left_back" ... "right_front"), the outline and the caps.
    const primitives::extruded_polygon* get_plate(const std::string& name) const;
    const primitives::polyline& get_outline() const { return m_outline; }
    const primitives::box& get_cap(bool right) const { return right ? m_right_cap : m_left_cap; }
    // Sets or clears "ERR_CEILINGRAIL_NO_ATTACHMENTS"; true when set. The
    // system's validation runs it again after resetting the rail (D-48).
    bool check_attachments();

private:
    int sloped_length(int side) const;
    void fit_attachments();

    bool m_straight_mode = false;
    std::string m_front_attachment_id;
    std::string m_back_attachment_id;
    primitives::polyline m_outline;
    std::array<primitives::extruded_polygon, 9> m_plates;
    primitives::box m_left_cap;
    primitives::box m_right_cap;
};

// 470 x track count + 20: the depth of a ceiling rail with that many tracks.
int get_ceiling_rail_depth(int track_count);
// After an attachment of the rail changed: a removed one is taken off the
// rail, and every system of the rail's chain keeps its inner system in step.
void ceiling_rail_attachment_changed(ceiling_rail* r, ceiling_rail_attachment* attachment, bool back);

} // namespace zel::doors
