// Room templates: floor plans of straight walls from the application database
// (tables Room and Wall), the records that hold them, and the plan that
// applying one makes of it: scaled walls and the two cameras over the room.
#pragma once

#include "graphics/vector3.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class TdmZEL;

// One row of table Wall. Lengths in tenths of a millimetre.
struct ui_wall
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    std::string wall_id;
    std::string connect_wall1; // the wall before this one
    std::string connect_wall2; // the wall after this one
};

// One template: its id and its walls keyed by wall id (byte order, so W10
// comes before W2), walked with one cursor, and a bounding rectangle over both
// ends of every wall, recomputed when a wall was added since the last query.
class ui_room
{
public:
    using wall_map = std::map<std::string, std::unique_ptr<ui_wall>>;

    ui_room();
    explicit ui_room(std::string room_id);
    ~ui_room();

    const std::string& get_room_id() const { return m_room_id; }
    void set_room_id(std::string id) { m_room_id = std::move(id); }

    // Inserts the wall under its id and owns it; false (nothing inserted) when the id is present.
    bool add_wall(std::unique_ptr<ui_wall> wall);
    const wall_map& get_walls() const { return m_walls; }

    // The walk: first_wall, then while !at_end use current_wall and next_wall.
    void first_wall() const;
    bool at_end() const;
    const ui_wall& current_wall() const;
    void next_wall() const;

    int get_min_x() const;
    int get_min_y() const;
    int get_max_x() const;
    int get_max_y() const;
    // How often the rectangle was recomputed.
    int bounds_updates() const { return m_bounds_updates; }

private:
    void update_bounds() const;

    std::string m_room_id;
    wall_map m_walls;
    mutable wall_map::const_iterator m_cursor;
    mutable int m_min_x = 0, m_min_y = 0, m_max_x = 0, m_max_y = 0;
    mutable bool m_bounds_dirty = false;
    mutable int m_bounds_updates = 0;
};

// The templates by room id (byte order); a second template with an id already present is not added.
class ui_rooms
{
public:
    ui_rooms();
    ~ui_rooms();
    ui_rooms(ui_rooms&&) noexcept;
    ui_rooms& operator=(ui_rooms&&) noexcept;

    // Owns the room when inserted; false when the id is present (the room is not taken).
    bool add_room(std::unique_ptr<ui_room>& room);
    const ui_room* find(const std::string& room_id) const;
    std::size_t size() const { return m_rooms.size(); }

private:
    std::map<std::string, std::unique_ptr<ui_room>> m_rooms;
};

// Everything read from the tables: the list by id, and every template with
// walls in RoomNr order (a template whose id repeats an earlier one is kept
// apart, so that its picture can still show it).
struct room_template_set
{
    ui_rooms rooms;
    std::vector<std::unique_ptr<ui_room>> repeated_ids;
    std::vector<const ui_room*> in_order;
};

// Reads every template with at least one wall. Database errors pass to the caller.
room_template_set read_room_templates(TdmZEL& database);

// One wall of an applied template.
struct room_wall_plan
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string wall_id;
    std::string prev_wall_id;
    std::string next_wall_id;
};

// What applying a template makes of the design's room.
struct room_template_plan
{
    std::vector<room_wall_plan> walls; // in wall-id order
    int height = 0;
    vector3<double> plan_camera_position;
    vector3<double> front_camera_position;
    vector3<double> front_camera_direction{0.0, 0.0, -1.0};
};

// Each coordinate scaled (truncated toward zero, held within int) and rounded
// to a whole millimetre; the cameras over the unscaled rectangle's centre:
// plan camera (cx, height + 20000, cy - 1000), front camera (cx, height / 2, cy - 1000).
room_template_plan plan_room_template(const ui_room& room, double scale, int height);
