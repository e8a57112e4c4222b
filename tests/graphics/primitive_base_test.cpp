// The primitive base: defaults, the mesh cache and its dirty flags, copying,
// the parent/child hierarchy and the transform functions.
#include "graphics/indexedfaceset.h"
#include "graphics/mesh_failure.h"
#include "graphics/primitives/basic_object.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/transformation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace graphics_primitive_base_test {

using primitives::basic_object;
using V3 = vector3<double>;

// Takes a tolerance because rotations go through rounded sines and cosines, which an exact
// comparison would not forgive.
void expect_near(const V3& v, const V3& expected, double tol = 1e-9)
{
    EXPECT_NEAR(v.x, expected.x, tol);
    EXPECT_NEAR(v.y, expected.y, tol);
    EXPECT_NEAR(v.z, expected.z, tol);
}

// Counts the builds of its mesh.
class counting_object : public basic_object
{
public:
    // Mutable because update_mesh is const, and public so that a test can reset it.
    mutable int builds = 0;

protected:
    void update_mesh(indexedfaceset&) const override { ++builds; }
};

TEST(BasicObject, Defaults)
{
    const basic_object o;
    EXPECT_EQ(o.get_name(), "*unknown*");
    EXPECT_EQ(o.get_parentname(), "_null_");
    EXPECT_EQ(o.get_owner_id(), "_null_");
    EXPECT_EQ(o.get_material_ref_id(), "");
    EXPECT_TRUE(o.visible());
    EXPECT_TRUE(o.get_backface_culling());
    EXPECT_FALSE(o.edges_only() || o.ghost() || o.is_marked() || o.hide_when_ghosted() ||
                 o.black_in_bw_mode());
    EXPECT_FALSE(o.ignore_for_shadows());
    EXPECT_EQ(o.get_parent(), nullptr);
    EXPECT_EQ(o.get_position(), V3(0, 0, 0));
    EXPECT_EQ(o.get_orientation().first, V3(0, 1, 0));
    EXPECT_EQ(o.get_orientation().second, 0.0);
    EXPECT_EQ(o.get_smoothing_threshold_angle(), 80.0);
    EXPECT_EQ(o.get_visible_edge_threshold_angle(), 65.0);
    EXPECT_EQ(o.get_brush(), graphics::brush(graphics::color(255, 255, 192), 0));
    EXPECT_EQ(o.get_pen(), graphics::pen());
    EXPECT_FALSE(o.texturing_enabled() || o.show_texture_in_bw_mode() || o.texture_rotated());
    EXPECT_EQ(o.get_texture_id(), 0u);
    EXPECT_EQ(o.get_norm_map_id(), 0u);
    EXPECT_EQ(o.get_texgen_mode(), graphics::texgen_mode(1));
    EXPECT_EQ(o.get_texture_mode(), graphics::texture_mode(0));
    EXPECT_EQ(o.get_texture_scale(), std::make_pair(1.0, 1.0));
    // Read before the get_mesh call below, which builds the mesh and clears the dirty flag even on
    // a const object.
    EXPECT_TRUE(o.is_dirty());
    EXPECT_TRUE(o.shadows_dirty());
    EXPECT_EQ(o.class_id(), "empty");
    EXPECT_TRUE(o.get_boundingbox().is_degenerate());
    EXPECT_EQ(o.get_mesh().num_faces(), 0u);
}

TEST(BasicObject, MeshIsBuiltOnceBetweenChanges)
{
    counting_object o;
    o.get_mesh();
    o.get_mesh();
    EXPECT_EQ(o.builds, 1);
    EXPECT_FALSE(o.is_dirty());
    EXPECT_TRUE(o.shadows_dirty()) << "only set_shadows_dirty clears it";

    o.set_texture_rotated(false); // unchanged value, still a rebuild
    o.get_mesh();
    EXPECT_EQ(o.builds, 2);

    // fill_mesh builds into the caller's face set and leaves the flags alone.
    o.set_dirty(true);
    indexedfaceset other;
    // The flag was raised just before, so a fill_mesh that cleared it would be noticed. The count
    // rises because the caller's face set is filled through update_mesh as well.
    o.fill_mesh(other);
    EXPECT_EQ(o.builds, 3);
    EXPECT_TRUE(o.is_dirty());
}

TEST(BasicObject, DirtyAndShadowsDirtyFlags)
{
    basic_object o;
    o.set_shadows_dirty(false);
    // The link runs one way: set_dirty(true) raises both flags, while set_dirty(false) clears the
    // mesh flag only. Code that handles shadows has to clear the other one itself.
    o.set_dirty(true);
    EXPECT_TRUE(o.shadows_dirty());
    o.set_dirty(false);
    EXPECT_TRUE(o.shadows_dirty());
    o.set_shadows_dirty(false);
    EXPECT_FALSE(o.shadows_dirty());
    EXPECT_FALSE(o.is_dirty());
}

TEST(BasicObject, MeshTakesTexturingValuesWhenBuiltAndDisplayFlagsAlways)
{
    basic_object o;
    o.enable_texturing(true);
    o.set_texture_id(7);
    o.set_norm_map_id(9);
    o.set_texture_rotated(true);
    o.set_texture_mode(graphics::texture_mode(3));
    const indexedfaceset& m = o.get_mesh();
    EXPECT_TRUE(m.get_textured());
    EXPECT_EQ(m.get_texture_id(), 7u);
    EXPECT_EQ(m.get_normal_map_id(), 9u);
    EXPECT_TRUE(m.texture_rotated());
    EXPECT_EQ(m.get_texture_mode(), graphics::texture_mode(3));

    // These two setters leave the mesh clean, so no rebuild would carry their values over;
    // get_mesh has to write them into the cached face set when it is called.
    o.set_edges_only(true);
    o.set_marked(true);
    EXPECT_FALSE(o.is_dirty());
    EXPECT_TRUE(o.get_mesh().edges_only());
    EXPECT_TRUE(o.get_mesh().is_marked());
    o.set_edges_only(false);
    EXPECT_FALSE(o.get_mesh().edges_only());
}

// A builder that fails: the primitive shows nothing (what draws it goes on
// with the rest), and the failure is told once for each build, naming the
// primitive and the reason.
TEST(BasicObject, ABuilderThatFailsShowsNothingAndIsToldOnceABuild)
{
    struct failing : basic_object
    {
        mutable int builds = 0;

    protected:
        void update_mesh(indexedfaceset& m) const override
        {
            ++builds;
            // Vertices are left behind before the throw so that the test can see get_mesh discard
            // a half-built face set.
            m.m_vertices.resize(3);
            throw std::runtime_error("builder failed");
        }
    } o;
    o.set_name("panel");
    std::vector<std::string> told;
    graphics::set_mesh_failure_reporter([&told](const std::string& what) { told.push_back(what); });
    const indexedfaceset* m = nullptr;
    EXPECT_NO_THROW(m = &o.get_mesh());
    EXPECT_EQ(m->num_vertices(), 0u) << "nothing of what the builder left";
    // A failed build still clears the dirty flag. Otherwise each draw would run the failing
    // builder and report it again; now the next attempt waits for a change.
    EXPECT_FALSE(o.is_dirty());
    o.get_mesh();
    EXPECT_EQ(o.builds, 1);
    o.set_dirty(true);
    o.get_mesh();
    // The reporter holds a reference to the local vector told and would stay installed after the
    // test. It is removed here, ahead of the ASSERT below that can leave the function early.
    graphics::set_mesh_failure_reporter({});
    EXPECT_EQ(o.builds, 2);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], "primitive " + o.class_id() + " \"panel\" is not drawn: builder failed");
}

TEST(BasicObject, CopyStandsAlone)
{
    basic_object parent, child;
    basic_object o;
    o.set_name("o");
    o.set_owner_id("x");
    o.set_material_ref_id("m");
    o.set_parent(&parent);
    child.set_parent(&o);
    o.set_brush(graphics::brush(graphics::color(1, 2, 3), 4));
    o.set_ghost(true);
    o.set_position(V3(1, 2, 3));
    o.set_orientation(V3(0, 0, 1), 30);
    o.set_texture_scale(2, 3);
    // Building the mesh makes o clean, so the dirty flag found on the copies below comes from the
    // copying and not from o.
    o.get_mesh();

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "copy constructor" : "assignment");
        std::unique_ptr<basic_object> c;
        if (pass == 0) {
            c.reset(o.clone());
        } else {
            c = std::make_unique<basic_object>();
            *c = o;
        }
        // Parent, children and owner id do not travel with a copy. A copied parent pointer would
        // name a parent that does not list the copy, and copied child entries would name children
        // that point elsewhere.
        EXPECT_EQ(c->get_parent(), nullptr);
        EXPECT_EQ(c->get_parentname(), "_null_");
        EXPECT_TRUE(c->get_children().empty());
        EXPECT_EQ(c->get_owner_id(), "_null_");
        EXPECT_EQ(c->get_name(), "o");
        EXPECT_EQ(c->get_material_ref_id(), "m");
        EXPECT_EQ(c->get_brush(), o.get_brush());
        EXPECT_TRUE(c->ghost());
        EXPECT_EQ(c->get_position(), V3(1, 2, 3));
        EXPECT_EQ(c->get_orientation(), o.get_orientation());
        EXPECT_EQ(c->get_texture_scale(), std::make_pair(2.0, 3.0));
        EXPECT_TRUE(c->is_dirty());
        EXPECT_NE(&c->get_mesh(), &o.get_mesh());
    }
    // The original keeps its place in the hierarchy.
    EXPECT_EQ(o.get_parent(), &parent);
    EXPECT_EQ(child.get_parent(), &o);
    EXPECT_EQ(parent.get_children(), std::vector<basic_object*>{&o});
}

// The face set is made when the mesh is first asked for: a primitive never
// drawn builds nothing, and one made or assigned later builds its own on its
// first draw, kept until it changes.
TEST(BasicObject, MeshIsMadeAtTheFirstDrawOfAPrimitiveAndOfItsCopies)
{
    counting_object never_drawn;
    EXPECT_EQ(never_drawn.builds, 0);

    counting_object o;
    const indexedfaceset* first = &o.get_mesh();
    EXPECT_EQ(o.builds, 1);
    EXPECT_EQ(&o.get_mesh(), first);
    EXPECT_EQ(o.builds, 1);

    // The counter is copied with the primitive: count the builds after the copy.
    counting_object copy(o);
    copy.builds = 0;
    EXPECT_TRUE(copy.is_dirty());
    const indexedfaceset* copied = &copy.get_mesh();
    EXPECT_EQ(copy.builds, 1);
    EXPECT_NE(copied, first);
    EXPECT_EQ(o.builds, 1) << "the original's mesh stays";

    counting_object target;
    // The target builds its own mesh first, so the assignment has to mark an already clean
    // primitive dirty; otherwise the old mesh would go on being drawn.
    target.get_mesh();
    target = o;
    target.builds = 0;
    EXPECT_TRUE(target.is_dirty());
    target.get_mesh();
    EXPECT_EQ(target.builds, 1) << "the assigned primitive builds again";
}

TEST(BasicObject, CloneKeepsTheKind)
{
    const primitives::box b(2, 3, 4);
    // The cast makes the call go through the base class, where the box must still be copied as a
    // box with its size and not be cut down to a basic_object.
    std::unique_ptr<basic_object> c(static_cast<const basic_object&>(b).clone());
    // An ASSERT, because the static_cast below is undefined for an object of another type.
    ASSERT_NE(dynamic_cast<primitives::box*>(c.get()), nullptr);
    EXPECT_EQ(static_cast<primitives::box&>(*c).get_size(), V3(2, 3, 4));
}

TEST(BasicObject, AssignmentLeavesTheHierarchyOnBothSides)
{
    basic_object parent, target, c1, c2;
    target.set_parent(&parent);
    c1.set_parent(&target);
    c2.set_parent(&target);
    target.set_owner_id("owner");
    target.get_mesh();

    basic_object source;
    source.set_name("source");
    target = source;
    // Assignment undoes the links on both sides: target leaves its parent's list, and its own
    // children lose their parent, so no one-way link remains.
    EXPECT_EQ(target.get_parent(), nullptr);
    EXPECT_EQ(target.get_parentname(), "_null_");
    EXPECT_EQ(target.get_owner_id(), "_null_");
    EXPECT_TRUE(target.get_children().empty());
    EXPECT_TRUE(parent.get_children().empty());
    EXPECT_EQ(c1.get_parent(), nullptr);
    EXPECT_EQ(c2.get_parent(), nullptr);
    EXPECT_TRUE(target.is_dirty());

    const auto& itself = target;
    target = itself; // self-assignment changes nothing
    EXPECT_EQ(target.get_name(), "source");
}

TEST(BasicObject, ParentNameFollowsParent)
{
    basic_object p, c;
    c.set_parent(&p);
    EXPECT_EQ(c.get_parentname(), "*unknown*");
    // A rename after linking has to reach the child, so copying the name once in set_parent would
    // not be enough.
    p.set_name("new name");
    EXPECT_EQ(c.get_parentname(), "new name");
    EXPECT_EQ(p.get_children(), std::vector<basic_object*>{&c});

    basic_object q;
    q.set_name("q");
    // Moving to q also has to take c off the list of p, or p would keep a stale entry.
    c.set_parent(&q);
    EXPECT_TRUE(p.get_children().empty());
    EXPECT_EQ(c.get_parentname(), "q");
    c.set_parent(nullptr);
    EXPECT_EQ(c.get_parentname(), "_null_");
    EXPECT_EQ(c.get_parent(), nullptr);
    EXPECT_TRUE(q.get_children().empty());
}

TEST(BasicObject, ChildListKeepsOrderAndDuplicates)
{
    basic_object p, a, b;
    p.add_child(&a);
    p.add_child(&b);
    p.add_child(&a);
    EXPECT_EQ(a.get_parent(), nullptr) << "add_child does not set the parent";
    // Just the first matching entry goes: {a, b, a} becomes {b, a}. An object added twice has to
    // be removed twice.
    p.remove_child(&a);
    EXPECT_EQ(p.get_children(), (std::vector<basic_object*>{&b, &a}));
    basic_object absent;
    p.remove_child(&absent);
    EXPECT_EQ(p.get_children().size(), 2u);
}

TEST(BasicObject, DestroyedParentLeavesChildrenWithTheirParentName)
{
    basic_object c1, c2;
    {
        basic_object p;
        p.set_name("p");
        c1.set_parent(&p);
        c2.set_parent(&p);
    }
    EXPECT_EQ(c1.get_parent(), nullptr);
    EXPECT_EQ(c2.get_parent(), nullptr);
    // The child keeps the last name of its destroyed parent, so get_parentname can return a name
    // while get_parent is null. Use get_parent to learn whether there is a parent.
    EXPECT_EQ(c1.get_parentname(), "p");
    c1.set_parent(nullptr); // no dangling parent to detach from
    EXPECT_EQ(c1.get_parentname(), "_null_");
}

TEST(BasicObject, DestroyedChildLeavesItsParent)
{
    basic_object p, keep;
    {
        // At the end of this scope c is destroyed while p lives on: its destructor has to take out
        // its own entry and leave the one for keep.
        basic_object c;
        c.set_parent(&p);
        keep.set_parent(&p);
    }
    EXPECT_EQ(p.get_children(), std::vector<basic_object*>{&keep});
}

// Every destruction order of a small hierarchy, also with child entries added
// by add_child alone and duplicates: nothing dangles (run under ASan).
TEST(BasicObject, HierarchyCanBeDestroyedInAnyOrder)
{
    enum
    {
        root,
        mid,
        leaf,
        other,
        count
    };
    // std::next_permutation visits every order only when it starts from the ascending sequence,
    // here 0, 1, 2, 3.
    std::array<int, count> order;
    std::iota(order.begin(), order.end(), 0);
    int runs = 0;
    do {
        // Variant 0 is the plain tree. Variant 1 adds child entries that have no matching parent
        // link or are duplicates. Variant 2 builds on variant 1 and hangs other below leaf, which
        // makes a chain of four.
        for (int variant = 0; variant < 3; ++variant) {
            std::array<std::unique_ptr<basic_object>, count> o;
            for (auto& p : o)
                p = std::make_unique<basic_object>();
            o[mid]->set_parent(o[root].get());
            o[leaf]->set_parent(o[mid].get());
            o[other]->set_parent(o[root].get());
            if (variant >= 1) {
                o[root]->add_child(o[leaf].get()); // listed, but not its parent
                o[mid]->add_child(o[leaf].get());  // listed twice
            }
            if (variant == 2) {
                // At this point mid lists leaf twice, and the call takes out one of the two
                // entries.
                o[mid]->remove_child(o[leaf].get()); // parent pointer stays, entry gone
                o[other]->set_parent(o[leaf].get());
            }
            // After each destruction the links of the survivors are followed, so a pointer to a
            // destroyed object is read at once, where a memory checker can report it.
            for (int i : order) {
                o[i].reset();
                for (const auto& alive : o) {
                    if (!alive)
                        continue;
                    // Touch every pointer that is left.
                    if (alive->get_parent()) {
                        EXPECT_FALSE(alive->get_parent()->get_name().empty());
                    }
                    for (basic_object* c : alive->get_children())
                        EXPECT_FALSE(c->get_name().empty());
                    primitives::calc_transformation_matrix(*alive);
                }
            }
            ++runs;
        }
    } while (std::next_permutation(order.begin(), order.end()));
    // 4! = 24 orders with 3 variants each make 72 runs; the count shows that the loops were not
    // cut short.
    EXPECT_EQ(runs, 24 * 3);
}

TEST(BasicObjectDeath, ParentCycleIsRefused)
{
    basic_object a, b;
    b.set_parent(&a);
    // EXPECT_DEATH runs the statement in a child process, so a and b keep their links here and the
    // second check starts from the same state. With a cycle, a walk up the parents, as a transform
    // needs, would never end.
    EXPECT_DEATH(a.set_parent(&b), "cycle");
    EXPECT_DEATH(a.set_parent(&a), "cycle");
}

TEST(Transformation, ParentTransformComposes)
{
    basic_object parent, child;
    parent.set_position(V3(10, 0, 0));
    child.set_position(vector3<int>(0, 5, 0));
    child.set_parent(&parent);
    // The child's own position is applied first, then the parent's: (0, 0, 0) becomes (0, 5, 0)
    // and then (10, 5, 0).
    expect_near(primitives::objectspace_to_worldspace(V3(0, 0, 0), child), V3(10, 5, 0));
    expect_near(primitives::worldspace_to_objectspace(V3(10, 5, 0), child), V3(0, 0, 0));
}

TEST(Transformation, RotationComesBeforeTranslation)
{
    basic_object o;
    // The offset tells the two orders apart: moving first would give (101, 0, 0), which then turns
    // to (0, 0, −101).
    o.set_position(V3(100, 0, 0));
    o.set_orientation(vector3<int>(0, 1, 0), 90);
    // (1, 0, 0) turned by 90 degrees about y is (0, 0, -1), then moved.
    expect_near(primitives::objectspace_to_worldspace(V3(1, 0, 0), o), V3(100, 0, -1));
    expect_near(primitives::worldspace_to_objectspace(V3(100, 0, -1), o), V3(1, 0, 0));
}

TEST(Transformation, ZeroAxisIsNoRotation)
{
    basic_object o;
    // A zero axis cannot be normalised, so the 45 degrees have no effect and the translation alone
    // remains: (1, 1, 1) + (1, 2, 3).
    o.set_orientation(V3(0, 0, 0), 45);
    o.set_position(V3(1, 2, 3));
    expect_near(primitives::objectspace_to_worldspace(V3(1, 1, 1), o), V3(2, 3, 4));
}

TEST(BoundingBox, ConstructorsAndDegeneracy)
{
    const primitives::boundingbox zero;
    EXPECT_TRUE(zero.is_degenerate());
    EXPECT_EQ(zero.get_center(), V3(0, 0, 0));
    EXPECT_TRUE(primitives::boundingbox(2, 0, 3).is_degenerate());
    EXPECT_FALSE(primitives::boundingbox(2, 1, 3).is_degenerate());
    // The sizes follow the centre in the order width, height, depth, so the depth is 6.
    primitives::boundingbox b(V3(1, 2, 3), 4, 5, 6);
    EXPECT_EQ(b.get_center(), V3(1, 2, 3));
    EXPECT_EQ(b.get_depth(), 6.0);
    b.set_size(7, 8, 9);
    b.set_center(V3(0, 0, 1));
    EXPECT_EQ(b.get_width(), 7.0);
    EXPECT_EQ(b.get_height(), 8.0);
    EXPECT_EQ(b.get_center(), V3(0, 0, 1));
}

} // namespace graphics_primitive_base_test
