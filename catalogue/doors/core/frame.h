// zel::doors::frame: the rectangle, with the room's slopes, that one
// sliding-door system fills between floor and ceiling. It holds the ceiling
// rail, the floor rail, the door group and up to two closing posts as
// children by id, lays them out when its size, shape or slopes change, keeps
// the rail track count consistent with the doors and limits its height to
// what the doors allow. A frame is the child of a door system's inner
// system. The sliding-door model core owns this class and its operation
// names.
#pragma once

#include "modelbase/objects/sloped_object.h"

#include <string>

namespace zel::doors {

class ceiling_rail;
class closing_post;
class door_group;
class floor_rail;

// Asks a frame to apply its height limit again at its next environment pass
// (set by a filling that could not be divided to fit).
inline constexpr char FLAG_RECALC_FRAME_HEIGHT[] = "FLAG_RECALC_FRAME_HEIGHT";

class frame : public sloped_object
{
public:
    // Object id "frame", on the fronts layer, no parts.
    explicit frame(translation_repository* repository);
    // The copy names its own parts (D-82).
    frame(const frame& other);

    // ---- Overrides of sloped_object's operations, in slot order ----

    ~frame() override;
    object* do_clone() const override;
    // Its system's name.
    std::string get_display_name() const override;
    // A part that took a fresh id keeps its place.
    void on_child_id_changed(object* child, const std::string& old_id) override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // A part id of the file that names no child of its kind takes the child
    // of that kind that no other id names, told in the log.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // A closing post, a rail or a door group.
    bool accept_object(object* o) override;
    // A closing post is forgotten and the door group laid out again.
    bool delete_child(object* child) override;
    // With FLAG_RECALC_FRAME_HEIGHT: the height limit again, a lower height
    // given to the whole system chain; then the flag is removed.
    void calc_env_dependencies() override;
    // The height at most the lowest maximum height of the doors.
    bool adapt_size(vector3<int>& size) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    void on_set_shape(const vector3<int>& size, const slope& left, const slope& right) override;
    void on_set_slope() override;
    // The side slope goes to the door group and both rails.
    void on_set_side_slope(int side) override;

    // ---- Non-virtual operations (the frame adds no virtual operation) ----

    ceiling_rail* get_ceiling_rail() const;
    floor_rail* get_floor_rail() const;
    door_group* get_door_group() const;
    closing_post* get_closing_post(bool right) const;
    // The ceiling rail's track count; without a ceiling rail (a damaged
    // design) the floor rail's, else 1, told once in the log.
    unsigned get_track_count() const;
    // 1 to 3, on both rails; every door then runs on a track below the count.
    void set_track_count(unsigned count);
    // Each replaces the part (null removes it) and lays it out.
    void set_ceiling_rail(ceiling_rail* rail);
    void set_floor_rail(floor_rail* rail);
    void set_door_group(door_group* group);
    // The post is already a child of the frame; it becomes the post of that side.
    void set_closing_post(closing_post* post, bool right);
    void update_parts();
    bool has_dampers() const;
    void layout_ceiling_rail();
    void layout_floor_rail();
    // Fits the door group between the rails and closing posts.
    void layout_door_group();

private:
    // The part (null: none) takes the place of the child the id names.
    void replace_part(std::string& id, object* part);

    std::string m_ceiling_rail_id;
    std::string m_floor_rail_id;
    std::string m_door_group_id;
    std::string m_left_closing_post_id;
    std::string m_right_closing_post_id;
    // A missing ceiling rail was told.
    mutable bool m_told_no_ceiling_rail = false;
};

} // namespace zel::doors
