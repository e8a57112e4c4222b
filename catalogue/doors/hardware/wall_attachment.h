// zel::doors::wall_attachment: what closes the gap between a door system's
// end and the wall or wall obstacle beside it (a profile, a side box or
// nothing at all). It knows its wall and its system by id and lives at the
// top of the object space, beside its system. Deleted while still linked to
// a live system, the straight and diagonal kinds give their room back to the
// system; every kind unlinks itself. The dummy attachment stands for an end
// without attachment and follows its system's end. The sliding-door system
// assembly owns these classes and their operation names.
#pragma once

#include "graphics/primitives/box.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/path_extrusion.h"
#include "modelbase/objects/sized_object.h"

#include <string>
#include <utility>

namespace zel {
class wall;
class wall_obstacle;
} // namespace zel

namespace zel::doors {

class system;

class wall_attachment : public sized_object
{
public:
    // Unlinked, no wall, wall side 3 (a wall's room side), not homemade; on
    // the fronts layer.
    explicit wall_attachment(translation_repository* repository);
    wall_attachment(const wall_attachment& other) = default;
    // Unlinks itself from its system (left end first).
    ~wall_attachment() override;
    wall_attachment& operator=(const wall_attachment&) = delete;

    // ---- Overrides of sized_object's operations, in slot order ----

    // A colour of "WALL_ATTACHMENT_ALL".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // The grey box of its size when homemade.
    void do_publish(unsigned flags) override;
    // The sized object's keys, then "wall_id", "system_id", "wall_side" (3
    // when missing; one outside 0 to 3 is told and read as 3) and "homemade".
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // A "system_id" that names an object of the design other than a door
    // system (the other attachment, the attachment itself) is told and dropped.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    // Visited as a wall_attachment, else as a sized object.
    bool accept(visitor& v, bool go_up) override;
    // 1: told later, as the door system.
    int on_room_changing(const room_change_event& event) override;
    void on_room_changed(const room_change_event&) override {}
    // The height at most 32000.
    bool adapt_size(vector3<int>& size) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;

    // ---- Virtual operations after sized_object's, in slot order ----

    // Places the attachment again at its system after the system changed;
    // nothing in the base.
    virtual void follow_system();

    // ---- Non-virtual operations ----

    // The wall (a zel::wall, by its base id) or wall obstacle (by its id) in
    // the attachment's own object space; null without one.
    object* get_wall() const;
    // The door system of the system id in the attachment's own object space.
    system* get_system() const;
    void set_wall(const wall* w);
    void set_wall_obstacle(const wall_obstacle* obstacle);
    // Null unlinks: nothing is given back when the attachment goes.
    void set_system(const system* s);
    const std::string& get_wall_id() const { return m_wall_id; }
    const std::string& get_system_id() const { return m_system_id; }
    // The face of a wall obstacle the attachment stands against: 0 its front
    // (z = 0), 1 its right (x = width), 2 its left (x = 0), 3 its back (z =
    // depth); a value outside 0 to 3 is refused.
    void set_wall_side(int side);
    int get_wall_side() const { return m_wall_side; }
    void set_homemade(bool value);
    bool is_homemade() const { return m_homemade; }
    // The wall face's angle against the attachment's rotation, in (-180, 180].
    double get_wall_angle() const;

protected:
    primitives::box m_box;

private:
    // Sets a link, a change for the next environment pass when it differs.
    void relink(std::string& link, const std::string& id);

    std::string m_wall_id;
    std::string m_system_id;
    int m_wall_side = 3;
    bool m_homemade = false;
};

// An end without attachment: no size, nothing drawn; it goes with its
// system's end. Visitors that know only wall attachments do not see it.
class dummy_wall_attachment : public wall_attachment
{
public:
    explicit dummy_wall_attachment(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // To the system's left end when both stand at exactly the same rotation,
    // else to its right end, half its depth in.
    void follow_system() override;
};

// The profile against a wall at a right angle: 520 wide, 1300 deep.
class straight_wall_attachment : public wall_attachment
{
public:
    using sized_object::get_width;
    using sized_object::get_depth;
    explicit straight_wall_attachment(translation_repository* repository);
    // Gives its width back to the system it still closes.
    ~straight_wall_attachment() override;

    void on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&) override {}
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    static int get_width(int kind);
    // 840, 1300, 1780 for 1, 2, 3 tracks; another count is refused with 0 and told.
    static int get_depth(int tracks);

    const primitives::path_extrusion& get_profile() const { return m_profile; }

protected:
    straight_wall_attachment(const straight_wall_attachment& other) = default;

private:
    primitives::path_extrusion m_profile;
};

// The aluminium profile against a wall at a right angle: 480 wide, 1100 deep.
class straight_aluminum_wall_attachment : public wall_attachment
{
public:
    using sized_object::get_width;
    using sized_object::get_depth;
    explicit straight_aluminum_wall_attachment(translation_repository* repository);
    // Gives its width back to the system it still closes.
    ~straight_aluminum_wall_attachment() override;

    // Only the very default colour of its class.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    static int get_default_width(int kind);
    static int get_depth(int kind);
    // max(requested, 100) + 250.
    static int get_width(int requested);

    const primitives::path_extrusion& get_profile() const { return m_profile; }

protected:
    straight_aluminum_wall_attachment(const straight_aluminum_wall_attachment& other) = default;

private:
    primitives::path_extrusion m_profile;
};

// The filler for a wall met at another angle; its width follows its depth
// and the wall angle unless homemade.
class diagonal_wall_attachment : public wall_attachment
{
public:
    using sized_object::get_depth;
    explicit diagonal_wall_attachment(translation_repository* repository);
    // Gives the system a side slope and its width back.
    ~diagonal_wall_attachment() override;

    void on_set_rotation(double old_rotation, double new_rotation) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // The translated name, a blank, the angle to the nearest degree (at most 90) and "°".
    std::string get_display_name() const override;
    // Unless homemade, the width is the wider face for the depth at the wall
    // angle (0 without a wall), whatever width is asked.
    bool adapt_size(vector3<int>& size) override;

    // 840, 1300, 1780 for 1, 2, 3 tracks; another count is refused with 0 and told.
    static int get_depth(int tracks);
    // The widths of the two faces for the depth at the wall angle (degrees);
    // (0, 0) outside 5 to 175 degrees.
    static std::pair<int, int> get_extents(int depth, double angle);
    static vector3<double> get_pivot(const diagonal_wall_attachment& attachment);

    const primitives::extruded_polygon& get_profile() const { return m_profile; }

protected:
    diagonal_wall_attachment(const diagonal_wall_attachment& other) = default;

private:
    primitives::extruded_polygon m_profile;
};

// The side box where the wall runs parallel to the system.
class side_box_wall_attachment : public wall_attachment
{
public:
    using sized_object::get_width;
    using sized_object::get_depth;
    explicit side_box_wall_attachment(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;

    static int get_wall_thickness();
    static int get_width(int kind);
    // The ceiling rail's depth for the tracks plus 190.
    static int get_depth(int tracks);

    const primitives::extruded_polygon& get_shell() const { return m_shell; }
    const primitives::box& get_core() const { return m_core; }

protected:
    side_box_wall_attachment(const side_box_wall_attachment& other) = default;

private:
    primitives::extruded_polygon m_shell;
    primitives::box m_core;
};

// Whether the point (world) is nearer the system's right end than its left.
bool is_at_right_end(const vector3<double>& point, const system& s);
// A dummy in the attachment's place (its system, wall, rotation, position),
// added to the attachment's object space; null when it has none.
dummy_wall_attachment* replace_by_dummy(const wall_attachment& attachment);
void release_straight_wall_attachment(wall_attachment* attachment);
void release_diagonal_wall_attachment(diagonal_wall_attachment* attachment);

} // namespace zel::doors
