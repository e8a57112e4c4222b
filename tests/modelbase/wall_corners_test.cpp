// The corner pieces between the room's walls: their plan outlines and heights
// for rooms of many shapes, publishing with the floor in every view, rebuilding
// as the walls change, and staying out of the design file.
#include "space_fixtures.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/extruded_polygon.h"
#include "modelbase/space/room_changes.h"
#include "modelbase/ui_constants.h"
#include "modelbase/xml/tag.h"

#include <functional>
#include <sstream>

namespace modelbase_wall_corners_test {

using plan_point = geometry::vector<double, 2>;

// The walls of one case are listed in running order, so each one starts where the one before it
// ends; in a closed room the last ends where the first starts.
struct plan_wall
{
    int x1, z1, x2, z2;
    int height = 25000;
};

// A slope for one wall of a case. The wall is a zero-based index while ids count from 1, so {1,
// 15000, 5000} slopes W2.
struct slope
{
    std::size_t wall;
    int start_height, depth;
};

// The first outline point serves as the key that piece_at looks up, and expect_outline compares by
// position, so the points must stand in the order in which the room returns them.
struct expected_piece
{
    std::vector<plan_point> outline; // from the inner corner on
    int height;
};

// The pieces number counts every piece of the room, while checked may spell out only some of them:
// the L-shaped room expects 5 pieces and lists two.
struct room_case
{
    const char* name;
    std::vector<plan_wall> walls;
    bool closed;
    std::vector<slope> slopes;
    std::size_t pieces;
    std::vector<expected_piece> checked;
    std::vector<plan_point> without; // inner corners that get no piece
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const room_case& c, std::ostream* os)
{
    *os << c.name;
}

// Walls W1, W2, ... each followed by the next; a closed room's last by the first.
void build_room(zel::object_space& space, const std::vector<plan_wall>& walls, bool closed)
{
    const std::size_t n = walls.size();
    for (std::size_t i = 0; i < n; ++i) {
        const plan_wall& p = walls[i];
        auto* w = new zel::wall(p.x1, p.z1, p.x2, p.z2, p.height, nullptr);
        w->set_id("W" + std::to_string(i + 1));
        // Neighbours are named by id, so W1 can point to W2 before W2 is in the space. In an open
        // chain the last wall gets no next id and the first no previous one.
        if (closed || i + 1 < n) {
            w->set_next_wall_id("W" + std::to_string((i + 1) % n + 1));
        }
        if (closed || i > 0) {
            // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero:
            // with four walls, i = 0 gives (0 + 4 - 1) % 4 + 1, which is W4.
            w->set_prev_wall_id("W" + std::to_string((i + n - 1) % n + 1));
        }
        space.add_object(w);
    }
}

// The expected outlines of slanted walls are rounded to four decimals, so points are compared by
// distance, with less than half a unit counting as equal.
bool near(const plan_point& a, const plan_point& b)
{
    return (a - b).length() < 0.5;
}

// Each point brings its own leading space, so callers can put the result straight after a word.
std::string text(const std::vector<plan_point>& outline)
{
    std::ostringstream out;
    for (const plan_point& p : outline) {
        out << " (" << p[0] << ", " << p[1] << ")";
    }
    return out.str();
}

// Finds a piece by its inner corner, the first outline point. The result points into the vector
// passed in, so that vector must outlive it and stay unchanged.
const zel::wall_corner* piece_at(const std::vector<zel::wall_corner>& pieces, const plan_point& corner)
{
    for (const zel::wall_corner& piece : pieces) {
        // An empty outline has no front element, so it is ruled out before front is called.
        if (!piece.outline.empty() && near(piece.outline.front(), corner)) {
            return &piece;
        }
    }
    return nullptr;
}

void expect_outline(const std::vector<plan_point>& actual, const std::vector<plan_point>& expected)
{
    // The sizes are compared first, which keeps expected[i] in range below. A mismatch ends the
    // loop, and both outlines are then printed whole.
    bool same = actual.size() == expected.size();
    for (std::size_t i = 0; same && i < actual.size(); ++i) {
        same = near(actual[i], expected[i]);
    }
    EXPECT_TRUE(same) << "outline" << text(actual) << "\nexpected" << text(expected);
}

// Stands before room_cases because that table copies it during initialisation, which runs in order
// of definition within a file.
const std::vector<plan_wall> rectangle = {
    {0, 0, 40000, 0}, {40000, 0, 40000, 30000}, {40000, 30000, 0, 30000}, {0, 30000, 0, 0}};

std::vector<plan_wall> rectangle_with_second_wall_height(int height)
{
    std::vector<plan_wall> walls = rectangle;
    // Index 1 is W2, the wall from (40000, 0) to (40000, 30000), so a new height affects the
    // corners at both of these points.
    walls[1].height = height;
    return walls;
}

// Wall thickness 1000 throughout; the room lies on the +z side of a wall running in +x.
const room_case room_cases[] = {
    {"rectangle",
     rectangle,
     true,
     {},
     4,
     {{{{40000, 0}, {40000, -1000}, {41000, -1000}, {41000, 0}}, 25000},
      {{{40000, 30000}, {41000, 30000}, {41000, 31000}, {40000, 31000}}, 25000},
      {{{0, 30000}, {0, 31000}, {-1000, 31000}, {-1000, 30000}}, 25000},
      {{{0, 0}, {-1000, 0}, {-1000, -1000}, {0, -1000}}, 25000}},
     {}},
    {"L-shaped room with a reflex corner",
     {{0, 0, 40000, 0},
      {40000, 0, 40000, 20000},
      {40000, 20000, 20000, 20000},
      {20000, 20000, 20000, 30000},
      {20000, 30000, 0, 30000},
      {0, 30000, 0, 0}},
     true,
     {},
     5,
     {{{{40000, 20000}, {41000, 20000}, {41000, 21000}, {40000, 21000}}, 25000},
      {{{20000, 30000}, {21000, 30000}, {21000, 31000}, {20000, 31000}}, 25000}},
     {{20000, 20000}}},
    {"45 degree bevelled corner",
     {{0, 0, 30000, 0},
      {30000, 0, 40000, 10000},
      {40000, 10000, 40000, 30000},
      {40000, 30000, 0, 30000},
      {0, 30000, 0, 0}},
     true,
     {},
     5,
     {{{{30000, 0}, {30000, -1000}, {30414.2136, -1000}, {30707.1068, -707.1068}}, 25000},
      {{{40000, 10000}, {40707.1068, 9292.8932}, {41000, 9585.7864}, {41000, 10000}}, 25000}},
     {}},
    {"very sharp corner, cut off at three thicknesses",
     {{0, 0, 40000, 0}, {40000, 0, 0, 4000}, {0, 4000, 0, 0}},
     true,
     {},
     3,
     {{{{40000, 0}, {40000, -1000}, {42953.8534, -1000}, {43038.6977, 701.1178}, {40099.5037, 995.0372}},
       25000}},
     {}},
    {"open chain",
     {{0, 0, 40000, 0}, {40000, 0, 40000, 30000}, {40000, 30000, 0, 30000}},
     false,
     {},
     2,
     {{{{40000, 0}, {40000, -1000}, {41000, -1000}, {41000, 0}}, 25000},
      {{{40000, 30000}, {41000, 30000}, {41000, 31000}, {40000, 31000}}, 25000}},
     {{0, 0}, {0, 30000}}},
    {"walls of different heights",
     rectangle_with_second_wall_height(20000),
     true,
     {},
     4,
     {{{{40000, 0}, {40000, -1000}, {41000, -1000}, {41000, 0}}, 20000},
      {{{40000, 30000}, {41000, 30000}, {41000, 31000}, {40000, 31000}}, 20000},
      {{{0, 30000}, {0, 31000}, {-1000, 31000}, {-1000, 30000}}, 25000}},
     {}},
    {"sloped wall: its neighbours' ends are cut to the slope",
     rectangle,
     true,
     {{1, 15000, 5000}},
     4,
     {{{{40000, 0}, {40000, -1000}, {41000, -1000}, {41000, 0}}, 15000},
      {{{40000, 30000}, {41000, 30000}, {41000, 31000}, {40000, 31000}}, 15000},
      {{{0, 0}, {-1000, 0}, {-1000, -1000}, {0, -1000}}, 25000}},
     {}},
    {"a wall split in two along a straight line",
     {{0, 0, 20000, 0},
      {20000, 0, 40000, 0},
      {40000, 0, 40000, 30000},
      {40000, 30000, 0, 30000},
      {0, 30000, 0, 0}},
     true,
     {},
     4,
     {},
     {{20000, 0}}},
};

// Adds only the parameter interface to the space fixture; TestWithParam would bring in a second
// testing::Test base.
class WallCorners : public zeltest::space_test, public ::testing::WithParamInterface<room_case>
{
};

TEST_P(WallCorners, PiecesFillTheOuterCornersOfTheRoom)
{
    const room_case& c = GetParam();
    build_room(*space, c.walls, c.closed);
    for (const slope& s : c.slopes) {
        wall("W" + std::to_string(s.wall + 1))->set_slope(s.start_height, s.depth);
    }
    // The local vector keeps the pieces alive for the pointers that piece_at returns below.
    const std::vector<zel::wall_corner> pieces = space->get_wall_corners();
    // A wrong count does not end the test, so the outlines that follow are still compared and show
    // which corner differs.
    EXPECT_EQ(pieces.size(), c.pieces);
    for (const expected_piece& e : c.checked) {
        SCOPED_TRACE("piece at" + text({e.outline.front()}));
        const zel::wall_corner* piece = piece_at(pieces, e.outline.front());
        ASSERT_NE(piece, nullptr);
        // The bevel at (30000, 0) shows the construction. The slanted wall's outer edge starts at
        // (30707.1, -707.1) and meets the first wall's outer line z = -1000 at x = 30414.2, the
        // tip of the piece. In the very sharp corner the tip would lie about 20000 away, so the
        // outline is cut across at 3000 from the inner corner, measured along the bisector, and
        // has five points.
        expect_outline(piece->outline, e.outline);
        // The lower of the two walls decides the height, and a sloped wall counts with the height
        // at which its slope starts. With W2 sloped from 15000, the corners at both its ends are
        // 15000 high and the one at (0, 0) stays at 25000.
        EXPECT_EQ(piece->height, e.height);
    }
    // These corners have no gap to fill: at a reflex corner the thick walls overlap on the
    // outside, along a straight line they meet flush, and the ends of an open chain have no
    // neighbour.
    for (const plan_point& corner : c.without) {
        EXPECT_EQ(piece_at(pieces, corner), nullptr) << "no piece at" << text({corner});
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, WallCorners, ::testing::ValuesIn(room_cases),
                         [](const ::testing::TestParamInfo<room_case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 // GoogleTest takes only letters, digits and underscores in these
                                 // names, so "open chain" becomes open_chain. The cast is needed
                                 // because isalnum is undefined for negative char values.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

// Starts each test with the closed rectangle, W1 to W4, whose four corners each have a piece.
class RoomCorners : public zeltest::space_test
{
protected:
    void SetUp() override
    {
        space_test::SetUp();
        build_room(*space, rectangle, true);
    }

    std::vector<primitives::extruded_polygon*> published(unsigned mask)
    {
        std::vector<primitives::extruded_polygon*> out;
        // The qualified call runs room_object's own version and not that of object_space, which
        // would add the walls' faces. The floor comes back too, but it is no extruded_polygon and
        // drops out at the cast.
        for (primitives::basic_object* p : space->zel::room_object::get_primitives(mask)) {
            if (auto* piece = dynamic_cast<primitives::extruded_polygon*>(p)) {
                out.push_back(piece);
            }
        }
        return out;
    }
    // The published piece with an outline point at the plan point.
    primitives::extruded_polygon* published_at(const plan_point& corner)
    {
        // The first match is returned, so callers pass a point that only one piece has, such as an
        // outer tip or an inner corner.
        for (primitives::extruded_polygon* piece : published(2)) {
            for (const vector3<double>& p : piece->get_points()) {
                if (near(flatten(p), corner)) {
                    return piece;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(RoomCorners, PublishedWithTheFloorInEveryViewAndFacingOutward)
{
    // The last mask is the plan view with the picking bit added, so picking must neither hide nor
    // double a piece.
    for (unsigned mask : {2u, 6u, 10u, 22u, 38u, 0xFFFFu, 22u | 0x10000u}) {
        SCOPED_TRACE(mask);
        const std::vector<primitives::basic_object*> own = space->zel::room_object::get_primitives(mask);
        // The floor and four pieces. A wrong count stops the test here, before front could be
        // called on an empty list.
        ASSERT_EQ(own.size(), 5u);
        EXPECT_EQ(own.front(), space->get_floor_primitive());
        EXPECT_EQ(published(mask).size(), 4u);
    }
    EXPECT_EQ(space->get_primitives(22).size(), 4u + 5u) << "the walls' faces, the floor, the pieces";

    const refcount_ptr<zel::object_color> red = zeltest::make_color("RED", 200, 30, 30);
    // Only W1 is painted. The piece between W1 and W2 must follow it, while the one between W2 and
    // W3 keeps the default wall colour, so a piece is coloured by the wall that ends at its
    // corner.
    wall("W1")->set_color(red);
    primitives::extruded_polygon* after_w1 = published_at({41000, -1000});
    ASSERT_NE(after_w1, nullptr);
    EXPECT_EQ(after_w1->get_owner_id(), "") << "the room's, like the floor";
    EXPECT_EQ(after_w1->get_brush(), graphics::brush(red->get_draw_color())) << "the first wall's new colour";
    primitives::extruded_polygon* after_w2 = published_at({41000, 31000});
    ASSERT_NE(after_w2, nullptr);
    EXPECT_EQ(after_w2->get_brush(), graphics::brush(zel::clWall));

    // Every face of the solid faces away from its middle; the top lies at the wall height.
    const indexedfaceset& mesh = after_w1->get_mesh();
    // Without faces the loop over them would pass without having checked anything.
    ASSERT_GT(mesh.num_faces(), 0u);
    vector3<double> middle;
    for (std::uint32_t i = 0; i < mesh.num_vertices(); ++i) {
        // The average of the vertices lies inside the solid because the solid is convex, which
        // makes it a valid reference point for telling outward from inward.
        middle = middle + mesh.get_vertex(i) * (1.0 / mesh.num_vertices());
        EXPECT_TRUE(mesh.get_vertex(i).y == 0.0 || mesh.get_vertex(i).y == 25000.0);
    }
    for (std::uint32_t i = 0; i < mesh.num_faces(); ++i) {
        const face& f = mesh.get_face(i);
        const vector3<double>& a = mesh.get_vertex(f.m_vertex[0]);
        const vector3<double>& b = mesh.get_vertex(f.m_vertex[1]);
        const vector3<double>& c = mesh.get_vertex(f.m_vertex[2]);
        const vector3<double> normal = cross(b - a, c - a);
        const vector3<double> centre = (a + b + c) * (1.0 / 3.0);
        // The vertex order gives the normal its direction. The top face has its centre at height
        // 25000 and the middle is at 12500, so its normal has to point up for the product to be
        // positive.
        EXPECT_GT(dot(normal, centre - middle), 0.0) << "face " << i;
    }
}

// One change to the rectangle and what the corner at the end of W1 looks like afterwards. The
// height is not read when the outline is empty.
struct room_change
{
    const char* name;
    std::function<void(zel::object_space&)> change;
    std::size_t pieces;
    // The piece at (40000, 0) or (35000, 0) after the change; empty: none there.
    std::vector<plan_point> outline;
    int height;
};

TEST_F(RoomCorners, PiecesFollowEveryChangeOfTheWalls)
{
    const room_change changes[] = {
        {"thicker walls",
         [](zel::object_space& s) { s.set_wall_thickness(2000); },
         4,
         {{40000, 0}, {40000, -2000}, {42000, -2000}, {42000, 0}},
         25000},
        {"no wall thickness", [](zel::object_space& s) { s.set_wall_thickness(0); }, 0, {}, 0},
        {"a lower wall",
         [](zel::object_space& s) { s.get_wall("W2")->set_height(18000); },
         4,
         {{40000, 0}, {40000, -1000}, {41000, -1000}, {41000, 0}},
         18000},
        {"a slope on the next wall",
         [](zel::object_space& s) { s.get_wall("W2")->set_slope(12000, 4000); },
         4,
         {{40000, 0}, {40000, -1000}, {41000, -1000}, {41000, 0}},
         12000},
        {"a shorter wall",
         [](zel::object_space& s) { zel::change_wall_width(s, "W1", 35000); },
         4,
         {{35000, 0}, {35000, -1000}, {36000, -1000}, {36000, 0}},
         25000},
        {"a wall taken away", [](zel::object_space& s) { delete s.get_wall("W2"); }, 2, {}, 0},
    };
    for (const room_change& c : changes) {
        SCOPED_TRACE(c.name);
        // Each change gets a new room, so the changes do not add up.
        space = std::make_unique<zel::object_space>(nullptr);
        build_room(*space, rectangle, true);
        // Asking for the pieces before the change makes sure that they exist already and have to
        // be replaced, not just made for the first time.
        ASSERT_EQ(published(2).size(), 4u);
        c.change(*space);
        EXPECT_EQ(published(2).size(), c.pieces);
        // Without thickness no corner has a piece. Without W2 the corners at both its ends lose
        // theirs, which leaves 2 of 4.
        if (c.outline.empty()) {
            EXPECT_EQ(published_at({40000, 0}), nullptr);
            continue;
        }
        primitives::extruded_polygon* piece = published_at(c.outline.front());
        ASSERT_NE(piece, nullptr);
        std::vector<plan_point> outline;
        for (const vector3<double>& p : piece->get_points()) {
            // The outline lies on the floor, and the height is held by the extrusion vector alone.
            EXPECT_EQ(p.y, 0.0);
            outline.push_back(flatten(p));
        }
        expect_outline(outline, c.outline);
        EXPECT_EQ(piece->get_extrusion(), vector3<double>(0.0, c.height, 0.0));
    }
}

TEST_F(RoomCorners, PiecesAreNotSavedAndComeBackFromTheWalls)
{
    auto text_of = [](const zel::object_space& s) {
        xml::tag element;
        s.write_to_xml(element);
        std::ostringstream out;
        element.write_to_stream(out);
        return out.str();
    };
    wall("W2")->set_slope(15000, 5000);
    // Written before any pieces are asked for; the call to published then makes them, and the
    // second text must not differ.
    const std::string before = text_of(*space);
    ASSERT_EQ(published(2).size(), 4u);
    const std::string saved = text_of(*space);
    EXPECT_EQ(saved, before);

    xml::tag element;
    element.parse(saved, xml::ignore_whitespace_between_elements);
    zel::object_space fresh(nullptr);
    fresh.read_from_xml(element, zel::version(), zel::version());
    EXPECT_EQ(text_of(fresh), saved);
    // The file holds no pieces, so equal ones can only have been worked out from the walls read
    // back, including the slope that lowers two of them to 15000.
    EXPECT_EQ(fresh.get_wall_corners(), space->get_wall_corners());
}

} // namespace modelbase_wall_corners_test
