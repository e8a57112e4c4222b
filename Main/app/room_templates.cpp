// Room-template records, their reading from the application database and the
// plan of an applied template.
#include "Main/app/room_templates.h"

#include "Main/app/app_database.h"
#include "modelbase/geometry_helpers.h"
#include "platform/db/statement.h"
#include "util/zel_assert.h"

#include <algorithm>
#include <climits>
#include <cmath>

// m_walls is declared before m_cursor, so the map exists when its end() is taken. Until first_wall
// is called, the walk stands at the end.
ui_room::ui_room() : m_cursor(m_walls.end()) {}

ui_room::ui_room(std::string room_id) : m_room_id(std::move(room_id)), m_cursor(m_walls.end()) {}

ui_room::~ui_room() = default;

bool ui_room::add_wall(std::unique_ptr<ui_wall> wall)
{
    // A refused wall is destroyed on return, because the parameter owns it. The first wall with an
    // id therefore stays.
    if (!wall || m_walls.count(wall->wall_id) > 0) {
        return false;
    }
    const std::string id = wall->wall_id;
    m_walls.emplace(id, std::move(wall));
    m_bounds_dirty = true;
    return true;
}

void ui_room::first_wall() const
{
    m_cursor = m_walls.begin();
}

bool ui_room::at_end() const
{
    return m_cursor == m_walls.end();
}

// Valid only while at_end is false; the end position has no wall to refer to.
const ui_wall& ui_room::current_wall() const
{
    ZEL_ASSERT(m_cursor != m_walls.end());
    return *m_cursor->second;
}

void ui_room::next_wall() const
{
    if (m_cursor != m_walls.end()) {
        ++m_cursor;
    }
}

// Walks with the room's own cursor and leaves it at the end, so ask for the bounds before starting
// a walk, not during one. Walls (0,0)-(4000,0) and (4000,0)-(4000,3000) give x from 0 to 4000 and
// y from 0 to 3000.
void ui_room::update_bounds() const
{
    first_wall();
    if (!at_end()) {
        const ui_wall& w = current_wall();
        m_min_x = std::min(w.x1, w.x2);
        m_max_x = std::max(w.x1, w.x2);
        m_min_y = std::min(w.y1, w.y2);
        m_max_y = std::max(w.y1, w.y2);
        for (next_wall(); !at_end(); next_wall()) {
            const ui_wall& v = current_wall();
            m_min_x = std::min({m_min_x, v.x1, v.x2});
            m_max_x = std::max({m_max_x, v.x1, v.x2});
            m_min_y = std::min({m_min_y, v.y1, v.y2});
            m_max_y = std::max({m_max_y, v.y1, v.y2});
        }
    }
    m_bounds_dirty = false;
    ++m_bounds_updates;
}

// Each getter recomputes all four bounds if a wall was added since, so asking for the four in a
// row costs one update. A room without walls is never marked dirty and answers 0.
#define ZEL_ROOM_BOUND(name, field)                                                                          \
    int ui_room::name() const                                                                                \
    {                                                                                                        \
        if (m_bounds_dirty) {                                                                                \
            update_bounds();                                                                                 \
        }                                                                                                    \
        return field;                                                                                        \
    }
ZEL_ROOM_BOUND(get_min_x, m_min_x)
ZEL_ROOM_BOUND(get_min_y, m_min_y)
ZEL_ROOM_BOUND(get_max_x, m_max_x)
ZEL_ROOM_BOUND(get_max_y, m_max_y)
#undef ZEL_ROOM_BOUND

ui_rooms::ui_rooms() = default;

ui_rooms::~ui_rooms() = default;

ui_rooms::ui_rooms(ui_rooms&&) noexcept = default;

ui_rooms& ui_rooms::operator=(ui_rooms&&) noexcept = default;

// The room comes by reference and is moved from only after the id was found free, so a refused
// room still belongs to the caller. read_room_templates relies on this to keep repeated ids.
bool ui_rooms::add_room(std::unique_ptr<ui_room>& room)
{
    if (!room || m_rooms.count(room->get_room_id()) > 0) {
        return false;
    }
    const std::string id = room->get_room_id();
    m_rooms.emplace(id, std::move(room));
    return true;
}

const ui_room* ui_rooms::find(const std::string& room_id) const
{
    auto found = m_rooms.find(room_id);
    return found == m_rooms.end() ? nullptr : found->second.get();
}

room_template_set read_room_templates(TdmZEL& database)
{
    room_template_set result;
    platform::db::statement& rooms = database.run(TdmZEL::qRooms);
    while (rooms.next()) {
        const std::string room_id = rooms.current().get_text("RoomID");
        platform::db::statement& walls = database.run(TdmZEL::qWallsForRoom);
        // The wall query is run anew for each room, and the id must be bound before the first
        // next().
        walls.bind_text("RoomID", room_id);
        auto room = std::make_unique<ui_room>(room_id);
        bool any_wall = false;
        while (walls.next()) {
            any_wall = true;
            platform::db::row row = walls.current();
            auto wall = std::make_unique<ui_wall>();
            wall->wall_id = row.get_text("WallID");
            wall->x1 = row.get_int("X1");
            wall->y1 = row.get_int("Y1");
            wall->x2 = row.get_int("X2");
            wall->y2 = row.get_int("Y2");
            wall->connect_wall1 = row.get_text("ConnectWall1");
            wall->connect_wall2 = row.get_text("ConnectWall2");
            room->add_wall(std::move(wall));
        }
        if (!any_wall) {
            continue;
        }
        // Taken before add_room can empty the pointer. The room itself stays at the same address
        // whether the map or repeated_ids ends up owning it, so the entries of in_order stay valid
        // as long as the set keeps its rooms.
        const ui_room* shown = room.get();
        if (!result.rooms.add_room(room)) {
            result.repeated_ids.push_back(std::move(room));
        }
        result.in_order.push_back(shown);
    }
    return result;
}

namespace {

int scaled_to_mm(int coordinate, double scale)
{
    // The limits are applied while the value is still a double, since casting one outside int's
    // range is undefined. Coordinate 1235 at scale 0.5 gives 617.5 and goes to to_mm as 617.
    const double scaled = std::trunc(coordinate * scale);
    // Written as a negation because every comparison with a NaN is false; a NaN then becomes 0,
    // and a value at or below INT_MIN becomes INT_MIN.
    if (!(scaled > INT_MIN)) { // also not a number
        return to_mm(std::isnan(scaled) ? 0 : INT_MIN);
    }
    return to_mm(scaled >= INT_MAX ? INT_MAX : static_cast<int>(scaled));
}

} // namespace

room_template_plan plan_room_template(const ui_room& room, double scale, int height)
{
    room_template_plan plan;
    plan.height = height;
    // Goes over the map directly, which leaves the room's cursor where it was.
    for (const auto& [id, wall] : room.get_walls()) {
        room_wall_plan w;
        w.x1 = scaled_to_mm(wall->x1, scale);
        w.y1 = scaled_to_mm(wall->y1, scale);
        w.x2 = scaled_to_mm(wall->x2, scale);
        w.y2 = scaled_to_mm(wall->y2, scale);
        w.wall_id = wall->wall_id;
        w.prev_wall_id = wall->connect_wall1;
        w.next_wall_id = wall->connect_wall2;
        plan.walls.push_back(std::move(w));
    }
    // Added as long long because two large bounds can exceed int: 2000000000 twice sums to
    // 4000000000, and the half fits again.
    const auto cx = static_cast<int>((static_cast<long long>(room.get_min_x()) + room.get_max_x()) / 2);
    const auto cy = static_cast<int>((static_cast<long long>(room.get_min_y()) + room.get_max_y()) / 2);
    plan.plan_camera_position = vector3<double>(cx, height + 20000.0, cy - 1000.0);
    // height / 2 is an integer division, so a height of 2701 puts the camera at 1350.
    plan.front_camera_position = vector3<double>(cx, height / 2, cy - 1000.0);
    return plan;
}
