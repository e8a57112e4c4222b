// The four-way sloped box, read by its vertices in the box's frame: a plain
// block, a top slope on the front side, a corner mitre with clamped legs, the
// rounding of slope values, what publish hands out, and a copy that outlives
// its source.
#include "catalogue/part_base/fourway_sloped_box.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/transformation.h"
#include "modelbase/objects/sized_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tests_catalogue_part_base_fourway_sloped_box_test {

using primitives::basic_object;
using primitives::fourway_sloped_box;
using primitives::polygon;

// Publishes boxes under a small owner object and checks the resulting faces by their corner
// points, the direction they face and their place in the node tree. The helpers turn a polygon
// into rounded points without repeats, so that corners can be compared with whole numbers, and
// derive a normal from them. A test sets size, slopes and mitres first and publishes before it
// reads any vertices. The pointers that publish hands out refer to parts of the box, so they are
// used only while that box lives. The last test checks that copies have their own node and do not
// depend on their source.
class owner_object : public zel::sized_object
{
public:
    // The id is compared later with the owner id that each published face carries.
    owner_object() : sized_object(nullptr) { set_id("panel_1"); }
    zel::object* do_clone() const override { return new owner_object(*this); }
    std::string class_id() const override { return "test_owner"; }
};

// The polygon's points in the frame of the box's position node (the world
// while the owner stands at the origin unturned), without repeats in a row.
std::vector<vector3<double>> node_points(const polygon& p)
{
    std::vector<vector3<double>> out;
    for (const vector3<double>& q : p.get_points()) {
        vector3<double> w = primitives::objectspace_to_worldspace(q, p);
        // Rounds to a thousandth, so that small errors from the transformation do not spoil the
        // comparisons with == below and in the tests.
        w = vector3<double>(std::round(w.x * 1000) / 1000, std::round(w.y * 1000) / 1000, std::round(w.z * 1000) / 1000);
        // Slopes and mitres of size zero leave several points in one place; dropping the repeats
        // lets a plain face count four corners.
        if (out.empty() || !(out.back() == w)) {
            out.push_back(w);
        }
    }
    // The outline is closed implicitly, so a last point equal to the first is a repeat as well.
    if (out.size() > 1 && out.front() == out.back()) {
        out.pop_back();
    }
    return out;
}

// The outline's normal by Newell's method (not normalised).
vector3<double> normal_of(const std::vector<vector3<double>>& points)
{
    // The sign gives the winding and the length is twice the area. For the left face of the 1000 x
    // 500 x 200 block only the first edge counts: (0 - 500) * (200 + 200) = -200000 in x, so the
    // face looks towards negative x.
    vector3<double> n(0, 0, 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const vector3<double>& a = points[i];
        // The modulo joins the last point to the first, which the sum needs for a closed outline.
        const vector3<double>& b = points[(i + 1) % points.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

bool has_point(const std::vector<vector3<double>>& points, const vector3<double>& p)
{
    // Relies on the rounding in node_points; unrounded points could miss a whole-number corner by
    // a tiny error.
    return std::find(points.begin(), points.end(), p) != points.end();
}

class FourwaySlopedBox : public ::testing::Test
{
protected:
    // Returns the list that the box fills. It may be called again on the same box, with other
    // flags or after a change of shape.
    std::vector<basic_object*> publish(fourway_sloped_box& box, unsigned flags = 0)
    {
        std::vector<basic_object*> out;
        box.publish(out, owner, 2, flags);
        return out;
    }
    // A member of the fixture, so it outlives the boxes declared in the test bodies, whose nodes
    // hang under it.
    owner_object owner;
};

TEST_F(FourwaySlopedBox, APlainBlockHasRectangularFacesAndCapsFacingOut)
{
    fourway_sloped_box box;
    box.set_size(vector3<double>(1000, 500, 200));
    publish(box);
    struct face_case
    {
        // Side 0 is the left face at x = 0, 1 the right at x = 1000, 2 the front at z = 200 and 3
        // the back at z = 0.
        int side;
        std::vector<vector3<double>> corners;
        vector3<double> outward;
    };
    const face_case faces[] = {
        {0, {{0, 0, 200}, {0, 500, 200}, {0, 500, 0}, {0, 0, 0}}, {-1, 0, 0}},
        {1, {{1000, 0, 0}, {1000, 500, 0}, {1000, 500, 200}, {1000, 0, 200}}, {1, 0, 0}},
        {2, {{1000, 0, 200}, {1000, 500, 200}, {0, 500, 200}, {0, 0, 200}}, {0, 0, 1}},
        {3, {{0, 0, 0}, {0, 500, 0}, {1000, 500, 0}, {1000, 0, 0}}, {0, 0, -1}},
    };
    for (const face_case& f : faces) {
        const std::vector<vector3<double>> points = node_points(box.side(f.side).face());
        // Compares the lists in order, so the starting corner and the winding are fixed as well as
        // the positions.
        EXPECT_EQ(points, f.corners) << "side " << f.side;
        const vector3<double> n = normal_of(points);
        // A positive dot product with the outward direction means that the face is not turned
        // inside out.
        EXPECT_GT(n.x * f.outward.x + n.y * f.outward.y + n.z * f.outward.z, 0) << "side " << f.side << " faces out";
    }
    const std::vector<vector3<double>> top = node_points(box.top());
    ASSERT_EQ(top.size(), 4u);
    for (const vector3<double>& p : top) {
        EXPECT_EQ(p.y, 500);
    }
    EXPECT_GT(normal_of(top).y, 0) << "the top faces up";
    const std::vector<vector3<double>> base = node_points(box.base());
    ASSERT_EQ(base.size(), 4u);
    EXPECT_LT(normal_of(base).y, 0) << "the base faces down";
    // For the base the corners may come in any order; its winding is checked by the normal above.
    for (const vector3<double>& c : {vector3<double>(0, 0, 0), vector3<double>(1000, 0, 0),
                                     vector3<double>(1000, 0, 200), vector3<double>(0, 0, 200)}) {
        EXPECT_TRUE(has_point(base, c));
    }
    // The repeated points and the collapsed slopes still make a closed mesh
    // of the block's six sides: 12 triangles with the block's extent.
    const indexedfaceset& mesh = box.get_mesh();
    EXPECT_GE(mesh.num_faces(), 12u);
    // The limits start reversed, far outside the block, so the first vertex replaces both.
    vector3<double> lo(1e9, 1e9, 1e9), hi(-1e9, -1e9, -1e9);
    for (std::uint32_t i = 0; i < mesh.num_vertices(); ++i) {
        const vector3<double>& v = mesh.get_vertex(i);
        lo = vector3<double>(std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z));
        hi = vector3<double>(std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z));
    }
    EXPECT_EQ(lo, vector3<double>(0, 0, 0));
    EXPECT_EQ(hi, vector3<double>(1000, 500, 200));
}

TEST_F(FourwaySlopedBox, ATopSlopeOnTheFrontSetsTheTopBackAndTheNeighboursEndOnIt)
{
    fourway_sloped_box box;
    box.set_size(vector3<double>(1000, 500, 200));
    // The arguments are side, slope, length and depth. Slope 0 lies at the top, so the front loses
    // 40 in height and goes 20 inwards: from y = 500 - 40 = 460 at z = 200 to y = 500 at z = 200 -
    // 20 = 180.
    box.set_side_slope(2, 0, 40, 20);
    publish(box);
    const std::vector<vector3<double>> front = node_points(box.side(2).face());
    for (const vector3<double>& p : front) {
        EXPECT_EQ(p.z, 200);
        EXPECT_LE(p.y, 460) << "the front face stops 40 below the top";
    }
    const std::vector<vector3<double>> slope = node_points(box.side(2).top_slope());
    EXPECT_TRUE(has_point(slope, vector3<double>(1000, 460, 200)));
    EXPECT_TRUE(has_point(slope, vector3<double>(0, 460, 200)));
    EXPECT_TRUE(has_point(slope, vector3<double>(1000, 500, 180))) << "20 deep at the top";
    EXPECT_TRUE(has_point(slope, vector3<double>(0, 500, 180)));
    // The right side ends, the left side starts on the front's surface.
    EXPECT_TRUE(has_point(node_points(box.side(1).face()), vector3<double>(1000, 500, 180)));
    EXPECT_TRUE(has_point(node_points(box.side(0).face()), vector3<double>(0, 500, 180)));
    const std::vector<vector3<double>> top = node_points(box.top());
    // Finds the largest z of the top, which is its front edge; without the slope this would be
    // 200.
    double deepest = 0;
    for (const vector3<double>& p : top) {
        deepest = std::max(deepest, p.z);
    }
    EXPECT_EQ(deepest, 180) << "the top's front edge lies 20 inside the front";
}

TEST_F(FourwaySlopedBox, AMitreCutsTheCornerAndItsLegsAreClampedToTheBox)
{
    fourway_sloped_box box;
    box.set_size(vector3<double>(1000, 500, 200));
    // Corner 0 is at x = 0, z = 0, where the back and left faces meet. The cut takes 100 off the
    // back along x and 50 off the left along z.
    box.set_mitre(0, 100, 50);
    publish(box);
    const std::vector<vector3<double>> back = node_points(box.side(3).face());
    // Starts at the far end of the box, so the minimum is the x at which the back face begins.
    double back_start = 1000;
    for (const vector3<double>& p : back) {
        back_start = std::min(back_start, p.x);
    }
    EXPECT_EQ(back_start, 100) << "the back face starts at x = 100";
    const std::vector<vector3<double>> left = node_points(box.side(0).face());
    double left_end = 200;
    for (const vector3<double>& p : left) {
        left_end = std::min(left_end, p.z);
    }
    EXPECT_EQ(left_end, 50) << "the left face ends 50 before the corner";
    const std::vector<vector3<double>> cut = node_points(box.corner_mitre(0).face());
    ASSERT_EQ(cut.size(), 4u);
    for (const vector3<double>& c : {vector3<double>(100, 0, 0), vector3<double>(100, 500, 0),
                                     vector3<double>(0, 500, 50), vector3<double>(0, 0, 50)}) {
        EXPECT_TRUE(has_point(cut, c)) << c.x << " " << c.y << " " << c.z;
    }
    // The corner lies at the smallest x and z, so a normal pointing out of the box is negative in
    // both.
    const vector3<double> n = normal_of(cut);
    EXPECT_LT(n.x, 0) << "the cut faces out of the corner";
    EXPECT_LT(n.z, 0);
    const std::vector<vector3<double>> top = node_points(box.top());
    EXPECT_TRUE(has_point(top, vector3<double>(100, 500, 0)));
    EXPECT_TRUE(has_point(top, vector3<double>(0, 500, 50)));
    EXPECT_FALSE(has_point(top, vector3<double>(0, 500, 0))) << "the corner is cut off the top";

    // The clamping is done by set_mitre itself, as the leg is read without publishing again.
    box.set_mitre(0, 5000, 50);
    EXPECT_EQ(box.corner_mitre(0).leg_along_side(), 1000) << "a leg beyond the box is clamped to it";
    // set_mitre takes the x leg first and the z leg second, whatever the corner, while the getters
    // name the legs by side. Corner 1's own side runs along z, so 7000 is clamped to the depth of
    // 200 and read as leg_along_side, and 30 is the leg along the previous side.
    box.set_mitre(1, 30, 7000);
    EXPECT_EQ(box.corner_mitre(1).leg_along_side(), 200) << "corner 1's side runs in z";
    EXPECT_EQ(box.corner_mitre(1).leg_along_previous(), 30);
}

// Every corner cut 100 along x and 50 along z: the cut face joins the two
// points on the sides that meet there, and the top loses the corner.
TEST_F(FourwaySlopedBox, EachCornerIsCutByItsXAndZLegs)
{
    // Corner 3 at (1000, 200) has directions -1 and -1, so its cut runs from x = 1000 - 100 = 900
    // on the front to z = 200 - 50 = 150 on the right.
    const struct
    {
        int corner;
        double x, z;   // the corner
        double dx, dz; // into the box
    } corners[] = {{0, 0, 0, 1, 1}, {1, 0, 200, 1, -1}, {2, 1000, 0, -1, 1}, {3, 1000, 200, -1, -1}};
    for (const auto& c : corners) {
        SCOPED_TRACE(c.corner);
        // A new box for each corner, so that no earlier cut is left when the other three mitres
        // are expected to be empty.
        fourway_sloped_box box;
        box.set_size(vector3<double>(1000, 500, 200));
        box.set_mitre(c.corner, 100, 50);
        publish(box);
        const std::vector<vector3<double>> cut = node_points(box.corner_mitre(c.corner).face());
        ASSERT_EQ(cut.size(), 4u);
        for (const double y : {0.0, 500.0}) {
            EXPECT_TRUE(has_point(cut, vector3<double>(c.x + 100 * c.dx, y, c.z)));
            EXPECT_TRUE(has_point(cut, vector3<double>(c.x, y, c.z + 50 * c.dz)));
        }
        // Seen from outside the corner, the face runs counter-clockwise.
        const vector3<double> n = normal_of(cut);
        // dx and dz point into the box, so a negative dot product means that the cut faces away
        // from it.
        EXPECT_LT(n.x * c.dx + n.z * c.dz, 0);
        const std::vector<vector3<double>> top = node_points(box.top());
        EXPECT_FALSE(has_point(top, vector3<double>(c.x, 500, c.z)));
        // Four corners, less the one cut off, plus the two ends of the cut.
        EXPECT_EQ(top.size(), 5u);
        for (int other = 0; other < 4; ++other) {
            if (other != c.corner) {
                EXPECT_TRUE(box.corner_mitre(other).face().empty()) << "corner " << other;
            }
        }
    }
}

TEST_F(FourwaySlopedBox, SlopeValuesRoundHalfUpWithoutAskingForARebuild)
{
    const struct
    {
        // The value -0.5 separates rounding half up, which gives 0, from rounding half away from
        // zero, which would give -1.
        double value;
        int stored;
    } cases[] = {{12.5, 13}, {12.49, 12}, {-0.5, 0}, {0, 0}, {40, 40}};
    for (const auto& c : cases) {
        fourway_sloped_box box;
        // Publishing comes first, so needs_rebuild is asked of a box that is already built. Code
        // that changes a slope afterwards can't rely on this flag to announce the change.
        publish(box);
        box.set_side_slope(1, 1, c.value, c.value);
        EXPECT_EQ(box.side(1).get_slope_length(1), c.stored) << c.value;
        EXPECT_EQ(box.side(1).get_slope_depth(1), c.stored) << c.value;
        EXPECT_FALSE(box.needs_rebuild());
    }
    fourway_sloped_box box;
    // Sides run from 0 to 3 and slopes from 0 to 1, so each of these calls is one past the end and
    // must change nothing.
    box.set_side_slope(4, 0, 10, 10);
    box.set_side_slope(0, 2, 10, 10);
    for (int side = 0; side < 4; ++side) {
        EXPECT_EQ(box.side(side).get_slope_length(0) + box.side(side).get_slope_length(1), 0)
            << "unknown sides and slopes are ignored";
    }
}

TEST_F(FourwaySlopedBox, PublishHandsOutTheMergedMeshOrTheEighteenFaces)
{
    fourway_sloped_box box;
    box.set_size(vector3<double>(1000, 500, 200));
    const std::vector<basic_object*> faces = publish(box, 0);
    // Four sides with a face and two slopes each make 12, the four corner cuts and the top and
    // base bring it to 18. Faces of zero size are handed out too, as this box has no slopes or
    // mitres.
    ASSERT_EQ(faces.size(), 18u);
    for (basic_object* p : faces) {
        // contains does not count the corner cuts, so those are recognised by name.
        EXPECT_TRUE(box.contains(p) || p->get_name().find("mitre") != std::string::npos) << p->get_name();
        EXPECT_EQ(p->get_owner_id(), owner.get_id());
        EXPECT_EQ(p->get_parent(), &box.position_node());
    }
    // Completes the chain from face to position node to the owner's orientation primitive, through
    // which the box follows its owner.
    EXPECT_EQ(box.position_node().get_parent(), owner.get_orientation_primitive());
    // Publishing the same box with other flags gives the box itself, as the merged mesh, and its
    // node in place of the separate faces.
    const std::vector<basic_object*> merged = publish(box, 2 | 8);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0], &box);
    EXPECT_EQ(merged[1], &box.position_node());
    EXPECT_FALSE(box.contains(&box)) << "the merged mesh is not a board face";
    EXPECT_FALSE(box.contains(&box.corner_mitre(0).face()));
}

// The copy's faces hang under its own node; the source may go first.
TEST_F(FourwaySlopedBox, ACopyOutlivesItsDeletedSource)
{
    // Held by pointer so that it can be deleted while the copies are still in use.
    auto source = std::make_unique<fourway_sloped_box>();
    source->set_size(vector3<double>(1000, 500, 200));
    source->set_side_slope(2, 0, 40, 20);
    // Away from the origin, so that a face without its node would show up at the wrong place.
    source->set_position(vector3<int>(300, 0, 100));
    // Published before copying, so the source's faces already hang under its node and a copy could
    // wrongly take over that link.
    publish(*source);
    fourway_sloped_box copy(*source);
    // Made first and assigned afterwards, to test copy assignment as well as the copy constructor.
    fourway_sloped_box assigned;
    assigned = *source;
    // Kept only to compare addresses; it must not be dereferenced once the source is deleted.
    const basic_object* source_node = &source->position_node();
    source.reset();
    // Built separately with the same values, this box gives the positions that the copies are
    // compared with.
    fourway_sloped_box same;
    same.set_size(vector3<double>(1000, 500, 200));
    same.set_side_slope(2, 0, 40, 20);
    same.set_position(vector3<int>(300, 0, 100));
    publish(same);
    const auto origin = [](const polygon& face) {
        // Maps a face's own origin through its parents, so the result depends on the node it hangs
        // under and not on its vertices.
        return primitives::objectspace_to_worldspace(vector3<double>(0, 0, 0), face);
    };
    for (fourway_sloped_box* box : {&copy, &assigned}) {
        // Before any publish each face already hangs under the copy's own
        // node, at its position (a plain copy left them under no node, at the
        // origin, until the next publish).
        EXPECT_EQ(origin(box->top()), origin(same.top()));
        EXPECT_EQ(origin(box->side(2).face()), origin(same.side(2).face()));
        EXPECT_EQ(origin(box->corner_mitre(0).face()), origin(same.corner_mitre(0).face()));
        EXPECT_NE(box->top().get_parent(), source_node);
        EXPECT_EQ(box->top().get_parent(), &box->position_node());
        EXPECT_EQ(box->side(2).face().get_parent(), &box->position_node());
        EXPECT_EQ(box->corner_mitre(0).face().get_parent(), &box->position_node());
        // Changing the shape and publishing again checks that a copy can also rebuild after its
        // source is gone.
        box->set_mitre(0, 100, 50);
        const std::vector<basic_object*> faces = publish(*box);
        ASSERT_EQ(faces.size(), 18u);
        for (basic_object* p : faces) {
            EXPECT_EQ(p->get_parent(), &box->position_node());
        }
        EXPECT_EQ(node_points(box->corner_mitre(0).face()).size(), 4u);
        // The slope's upper left corner (0, 500, 180) moved by the position (300, 0, 100).
        EXPECT_TRUE(has_point(node_points(box->side(2).top_slope()), vector3<double>(300, 500, 280)))
            << "the copy keeps the source's slopes";
    }
}

} // namespace tests_catalogue_part_base_fourway_sloped_box_test
