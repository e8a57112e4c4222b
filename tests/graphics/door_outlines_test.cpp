// Outlines of door profiles and posts that caps of swept sections are cut
// from: repeated coordinates, straight runs of three points and protruding
// parts drawn as two overlapping loops. Each one is triangulated as listed,
// reversed and mirrored across, and as the capped ends of a straight sweep.
#include "graphics/indexedfaceset.h"
#include "graphics/primitives/path_extrusion.h"
#include "graphics/triangulate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace graphics_door_outlines_test {

using points = std::vector<std::pair<double, double>>;

// A named closed contour as (x, z) pairs. The last point joins the first one without being
// repeated.
struct outline
{
    const char* name;
    points p;
};

// The points run counter-clockwise with x to the right and z upwards: up along the right side and
// down along the left. A point may lie in the middle of a straight run, as (15, 190) does between
// (15, 189) and (15, 310) in the first outline, so it forms no corner.
const outline outlines[] = {
    {"framed single-sided normal",
     {{0, 0},
      {17, 0},
      {17, 15},
      {15, 15},
      {15, 46},
      {85, 54},
      {85, 68},
      {17, 65},
      {17, 173},
      {85, 168},
      {85, 181},
      {15, 189},
      {15, 190},
      {15, 310},
      {24, 310},
      {24, 338},
      {0, 338}}},
    {"framed single-sided male",
     {{0, 0},    {17, 0},    {17, 15},   {15, 15},  {15, 46},  {85, 54},   {85, 68},  {17, 65},
      {17, 89},  {-63, 103}, {-63, 132}, {17, 148}, {17, 173}, {85, 168},  {85, 181}, {15, 189},
      {15, 310}, {24, 310},  {24, 338},  {0, 338},  {0, 160},  {-72, 145}, {-72, 90}, {0, 75}}},
    {"framed single-sided male at a closing post",
     {{0, 0},    {17, 0},   {17, 15},   {15, 15},   {15, 46}, {85, 54}, {85, 68},   {17, 65},   {17, 127},
      {10, 137}, {0, 144},  {-63, 155}, {-63, 184}, {0, 193}, {7, 181}, {17, 173},  {85, 168},  {85, 181},
      {15, 189}, {15, 310}, {24, 310},  {24, 338},  {0, 338}, {0, 210}, {-72, 195}, {-72, 140}, {0, 125}}},
    {"framed single-sided female",
     {{0, 0},
      {17, 0},
      {17, 15},
      {15, 15},
      {15, 46},
      {136, 64},
      {136, 172},
      {15, 190},
      {15, 310},
      {24, 310},
      {24, 338},
      {0, 338},
      {0, 178},
      {120, 160},
      {120, 76},
      {0, 58}}},
    {"framed double-sided normal",
     {{0, 0},
      {17, 0},
      {17, 28},
      {15, 28},
      {15, 149},
      {85, 157},
      {85, 170},
      {17, 168},
      {17, 276},
      {85, 271},
      {85, 284},
      {15, 292},
      {15, 412},
      {17, 412},
      {17, 440},
      {0, 440}}},
    {"framed double-sided male",
     {{0, 0},    {17, 0},    {17, 15},   {15, 15},  {15, 149}, {85, 157},  {85, 171},  {17, 168},
      {17, 192}, {-63, 206}, {-63, 235}, {17, 251}, {17, 276}, {85, 271},  {85, 285},  {15, 292},
      {15, 412}, {24, 412},  {24, 440},  {0, 440},  {0, 263},  {-72, 248}, {-72, 193}, {0, 178}}},
    {"framed double-sided female",
     {{0, 0},
      {17, 0},
      {17, 15},
      {15, 15},
      {15, 149},
      {136, 167},
      {136, 275},
      {15, 293},
      {15, 412},
      {24, 412},
      {24, 440},
      {0, 440},
      {0, 281},
      {120, 263},
      {120, 179},
      {0, 161}}},
    {"frameless normal",
     {{0, 0},
      {17, 0},
      {17, 101},
      {85, 109},
      {85, 122},
      {17, 119},
      {17, 225},
      {85, 222},
      {85, 235},
      {17, 240},
      {17, 340},
      {0, 340}}},
    {"frameless male", {{0, 0},     {17, 0},    {17, 101}, {85, 109},  {85, 122},  {17, 119}, {17, 143},
                        {-63, 157}, {-63, 186}, {17, 202}, {17, 225},  {85, 222},  {85, 235}, {17, 240},
                        {17, 340},  {0, 340},   {0, 213},  {-72, 198}, {-72, 143}, {0, 128}}},
    {"frameless female",
     {{0, 0},
      {17, 0},
      {17, 102},
      {135, 117},
      {135, 225},
      {17, 240},
      {17, 340},
      {0, 340},
      {0, 232},
      {120, 213},
      {120, 125},
      {0, 110}}},
    {"rim",
     {{0, 9},
      {420, 9},
      {420, 0},
      {843, 0},
      {843, 247},
      {420, 247},
      {420, 238},
      {0, 238},
      {0, 190},
      {337, 190},
      {337, 57},
      {0, 57}}},
    {"frame ring", {{3, 0}, {52, 0}, {55, 3}, {55, 12}, {52, 15}, {3, 15}, {0, 12}, {0, 3}}},
    {"closing post",
     {{0, 0}, {430, 0}, {430, 135}, {390, 158}, {390, 223}, {430, 245}, {430, 380}, {0, 380}}},
};

// Keeps the order and number of the points, which lets the indices returned by triangulate be
// checked against the size of the original list.
std::vector<vector2<double>> contour_of(const points& p)
{
    std::vector<vector2<double>> c;
    for (const auto& [x, z] : p) {
        c.emplace_back(x, z);
    }
    return c;
}

TEST(door_outlines, every_outline_triangulates_as_listed_reversed_and_mirrored)
{
    for (const outline& o : outlines) {
        SCOPED_TRACE(o.name);
        // Reversing keeps the shape and turns the winding to clockwise. Mirroring negates x, which
        // also turns the winding but gives another shape, so triangulate has to cope with either
        // direction.
        points reversed(o.p.rbegin(), o.p.rend());
        points mirrored = o.p;
        for (auto& q : mirrored) {
            q.first = -q.first;
        }
        const std::pair<const char*, const points*> forms[] = {
            {"listed", &o.p}, {"reversed", &reversed}, {"mirrored", &mirrored}};
        // The forms are pointers to vectors of this iteration and must not outlive it.
        for (const auto& entry : forms) {
            const char* const form = entry.first;
            const points* const p = entry.second;
            // Together with the outer trace, a failure names both the outline and its form.
            SCOPED_TRACE(form);
            std::vector<unsigned> triangles;
            EXPECT_NO_THROW(triangulate(contour_of(*p), triangles));
            // An empty result would pass the two checks below, since 0 is divisible by 3 and
            // all_of is true for an empty range.
            EXPECT_FALSE(triangles.empty());
            EXPECT_EQ(triangles.size() % 3, 0u);
            // Every index must name a point of this outline. The number of triangles is left open,
            // because points on straight runs make it depend on the method used.
            EXPECT_TRUE(
                std::all_of(triangles.begin(), triangles.end(), [&](unsigned i) { return i < p->size(); }));
        }
    }
}

TEST(door_outlines, a_capped_straight_sweep_of_every_outline_has_both_caps_and_its_sides)
{
    for (const outline& o : outlines) {
        SCOPED_TRACE(o.name);
        primitives::path_extrusion sweep;
        for (const auto& [x, z] : o.p) {
            // The profile lies in the plane y = 0 and the path below runs along y, so the sweep is
            // perpendicular to it.
            sweep.add_polygon_vertex(vector3<double>(x, 0, z));
        }
        // Reversing works on the vertices added so far and therefore comes after the loop. It
        // makes the counter-clockwise outlines clockwise.
        sweep.reverse_polygon_vertices();
        sweep.add_path_vertex(vector3<double>(0, 0, 0));
        // The three path points lie on one line, so there is no bend, but the lengths differ
        // widely: 24000 for the first segment and 1 for the second.
        sweep.add_path_vertex(vector3<double>(0, 24000, 0));
        sweep.add_path_vertex(vector3<double>(0, 24001, 0));
        sweep.set_capped(true);
        // The pointer carries the mesh out of the macro below. It stays null if get_mesh throws,
        // and the assertion then ends the test before the pointer is used. It refers to a mesh
        // held by sweep, so it is valid within this iteration.
        const indexedfaceset* mesh = nullptr;
        EXPECT_NO_THROW(mesh = &sweep.get_mesh());
        ASSERT_NE(mesh, nullptr);
        // One side face per outline edge, then at least one triangle per cap.
        EXPECT_GE(mesh->num_faces(), o.p.size() + 2);
    }
}

} // namespace graphics_door_outlines_test
