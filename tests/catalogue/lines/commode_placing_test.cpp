// Where a commode goes and what it follows: the placing visitor's snaps onto
// wall and Torva plateaus and into Kalder and Torva modules, the size
// adaptation on plateaus and in modules, placing into a module (the parts it
// covers, the module distances, the Torva profiles at its ends), and the
// messages of the plateau or module it is linked to, also after the design
// was saved and read again.
#include "commode_line_support.h"

#include "modelbase/objects/frames.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/settings.h"

#include <gtest/gtest.h>

namespace catalogue_lines_commode_placing_test {

using namespace commode_line_support;
using zel::dalent_commode_interior;
using zel::object;
using zel::pellam_commode_interior;

// The snapping tests place their points at fractions of this setting, such as attract / 10 from an
// end, so they stay within snapping range whatever the configured distance is.
constexpr int attract = settings::attract_distance;

// The helpers build their targets straight into the test's design through add and hand back plain
// pointers. The design keeps the objects, so a test deletes one only after taking it out with
// remove_object.
class CommodePlacing : public commode_test
{
public:
    // One visit of the commode's placing visitor to the target: the point
    // being adapted, the requested point and the box's current position.
    template <class C>
    vector3<int> visit(C& commode, object& target, const vector3<int>& point, const vector3<int>& requested,
                       const vector3<int>& current)
    {
        // The visitor comes from the commode and keeps its state between calls. All inputs are
        // therefore set again before the target is visited, which lets one commode be used for
        // several visits in a row.
        zel::adapt_interior_position_visitor* v = commode.get_adapt_position_visitor();
        v->set_reference_object(&commode);
        v->set_context_object(&commode);
        // The largest 32-bit int serves as the starting distance, so that any real candidate is
        // nearer. Without this reset, a second visit with the same commode would compete against
        // the best distance of the first.
        v->set_best_distance(2147483647.0);
        v->set_query_point(point);
        // The result starts as the query point itself. A visit that finds nothing to snap to thus
        // returns the point unchanged, and the tests for "no snap" compare against exactly that.
        v->set_result_point(point);
        v->set_object_position(current);
        v->set_requested_point(requested);
        // A target that does not accept the visitor itself is offered as a plain sized object
        // instead. If it is not a sized object either, the cast gives null and the result stays at
        // the query point.
        if (!target.accept(*v, false)) {
            if (auto* sized = dynamic_cast<zel::sized_object*>(&target)) {
                v->visit_sized_object(*sized);
            }
        }
        return v->get_result_point();
    }
    template <class C> vector3<int> visit(C& commode, object& target, const vector3<int>& point)
    {
        // The current position lies far from all targets used here, so the commode counts as
        // moved. Tests about a commode that keeps its place or its link pass their own current
        // position with the longer overload.
        return visit(commode, target, point, point, vector3<int>(-99999, 0, -99999));
    }

    zel::wall_plateau* wall_plateau_at(const vector3<int>& at, double rotation = 0.0)
    {
        // The rotation is set before the plateau joins the design and the position afterwards.
        // Tests that need the plateau's final place in the design read it back from the plateau.
        auto* p = new zel::wall_plateau(nullptr);
        p->set_rotation(rotation);
        add(p);
        p->set_position(at);
        return p;
    }
    // A Kalder interior 20000 wide holding one module at x 250.
    kalder_interior* kalder_at(const vector3<int>& at, kalder_module*& m)
    {
        auto* i = add(new kalder_interior(&neighbours));
        i->set_position(at);
        i->set_size({20000, 20000, 5600});
        m = new kalder_module(&neighbours);
        // The module's own position and the offset given to insert_module must agree. With x 250
        // and a width of 8000 the module covers x 250 to 8250 of the interior, leaving free room
        // to its right for points that hit the interior but no module.
        m->set_position({250, 0, 0});
        i->insert_module(m, 250);
        return i;
    }
    // A Torva wall system 17000 wide with modules at x 250 and 8500, 8000 wide each.
    torva_interior* torva_at(const vector3<int>& at, torva_module*& first, torva_module*& second)
    {
        auto* i = add(new torva_interior(&neighbours));
        i->set_position(at);
        i->set_size({17000, 20000, 5000});
        first = new torva_module(&neighbours, 8000, 5000);
        second = new torva_module(&neighbours, 8000, 5000);
        // The Torva modules are added as children first and inserted afterwards, each with the
        // same x as its position. They cover x 250 to 8250 and 8500 to 16500, so a gap of 250 lies
        // between them.
        i->add_child_object(first);
        i->add_child_object(second);
        first->set_position({250, 0, 0});
        second->set_position({8500, 0, 0});
        i->insert_module(first, 250);
        i->insert_module(second, 8500);
        return i;
    }
};

// ---- The placing visitor ----

TEST_F(CommodePlacing, OnAWallPlateauTheCommodeStandsOnItsTopAtItsBackAndLinksToIt)
{
    // The plateau stands on the floor at y 0, so its height is also the y of its top. The
    // requested x 23000 is kept, while z 12000 is pulled back to the plateau's own z of 10000.
    zel::wall_plateau* w = wall_plateau_at({20000, 0, 10000});
    pellam_commode_interior k(nullptr);
    const vector3<int> result = visit(k, *w, {23000, 0, 12000});
    EXPECT_EQ(result, vector3<int>(23000, w->get_height(), 10000));
    EXPECT_EQ(k.get_plateau_id(), w->get_id());
    EXPECT_EQ(k.get_base_type(), 3);

    // 300 beyond its right end, within its depth: the plain snapping, no link.
    pellam_commode_interior other(nullptr);
    // Only x is outside here; z 12000 is the same as in the visit above. That makes the overhang
    // of 300 the sole reason for the missing link and for base type 1 instead of 3.
    const vector3<int> beyond{20000 + w->get_width() + 300, 0, 12000};
    const vector3<int> generic = visit(other, *w, beyond);
    EXPECT_NE(generic.y, w->get_height());
    EXPECT_EQ(other.get_plateau_id(), "");
    EXPECT_EQ(other.get_base_type(), 1);
}

TEST_F(CommodePlacing, OnATorvaPlateauTheCommodeSnapsToItsEndsAndToTheEndsOfOtherCommodesOnIt)
{
    auto* t = add(new torva_plateau(12000, 5000));
    t->set_position({0, 300, 0});
    // The top is the plateau's own y of 300 plus its height of 580, which gives 880. The same 880
    // appears below as the y of a commode already standing there.
    const int top = 300 + 580;
    {
        pellam_commode_interior k(nullptr);
        // The point is attract / 10 short of the right end, so x goes to 12000. It is the queried
        // point that lands on the end, and z goes from 1000 to the back at 0.
        EXPECT_EQ(visit(k, *t, {12000 - attract / 10, 0, 1000}), vector3<int>(12000, top, 0));
        EXPECT_EQ(k.get_plateau_id(), t->get_id());
        EXPECT_EQ(k.get_base_type(), 3);
        EXPECT_EQ(visit(k, *t, {attract / 10, 0, 1000}), vector3<int>(0, top, 0));
        EXPECT_EQ(visit(k, *t, {5000, 0, 1000}), vector3<int>(5000, top, 0)) << "far from every end";
    }
    // Another commode on the plateau whose right end is nearer to the requested x than the plateau's end.
    auto* d = placed<pellam_commode_interior>({12000 - attract / 10 - 20 - 6000, top, 0}, {6000, 7000, 5000});
    ASSERT_NE(d, nullptr);
    d->set_plateau_id(t->get_id());
    {
        pellam_commode_interior k(nullptr);
        EXPECT_EQ(visit(k, *t, {12000 - attract / 10, 0, 1000}), vector3<int>(12000 - attract / 10 - 20, top, 0));
    }
    // A commode that keeps its place keeps the link to the plateau it stands on.
    pellam_commode_interior kept(nullptr);
    // The id names no object of the design. It only has to differ from the plateau's id, so that
    // keeping the link and taking a new one can be told apart.
    kept.set_plateau_id("another_plateau");
    // Requested and current position agree in x and z, and the difference in y, 0 against 880,
    // does not count as a move. In the second visit the current x is 4000 instead of 5000, which
    // does count, and the link is replaced.
    visit(kept, *t, {5000, 0, 1000}, {5000, 0, 1000}, {5000, 880, 1000});
    EXPECT_EQ(kept.get_plateau_id(), "another_plateau");
    visit(kept, *t, {5000, 0, 1000}, {5000, 0, 1000}, {4000, 880, 1000});
    EXPECT_EQ(kept.get_plateau_id(), t->get_id()) << "moved: it takes the plateau under it";
}

TEST_F(CommodePlacing, InAKalderInteriorTheCommodeSnapsToTheModuleItIsOverAndLinksToIt)
{
    kalder_module* m = nullptr;
    kalder_interior* i = kalder_at({0, 0, 20000}, m);
    pellam_commode_interior k(nullptr);
    // The module starts at x 250, so interior x 4000 is 3750 inside it. The commode still goes to
    // the module's left end and back, both 0 in module coordinates, and only the height of 3000 is
    // kept.
    const vector3<int> over = i->local_to_world(vector3<int>(4000, 3000, 1000));
    EXPECT_EQ(visit(k, *i, over), m->local_to_world(vector3<int>(0, 3000, 0)));
    EXPECT_EQ(k.get_module_id(), m->get_id());
    // Within a side thickness beside the module it still snaps; beyond not.
    pellam_commode_interior beside(nullptr);
    // The limit is inclusive: 250 to the right of the module's end still snaps, 251 no longer
    // does. Both points are inside the 20000 wide interior, so it is the distance to the module
    // that decides.
    const vector3<int> near = m->local_to_world(vector3<int>(8000 + 250, 3000, 1000));
    EXPECT_EQ(visit(beside, *i, near), m->local_to_world(vector3<int>(0, 3000, 0)));
    pellam_commode_interior away(nullptr);
    const vector3<int> far = m->local_to_world(vector3<int>(8000 + 251, 3000, 1000));
    EXPECT_EQ(visit(away, *i, far), far);
    EXPECT_EQ(away.get_module_id(), "");
}

TEST_F(CommodePlacing, InATorvaSystemTheCommodeSnapsToModuleEndsAt490AndALinkedOneKeepsItsModule)
{
    torva_module* first = nullptr;
    torva_module* second = nullptr;
    torva_interior* i = torva_at({0, 0, 30000}, first, second);
    // Points are given by their x in the system, with fixed y 2000 and z 1000. In the snapping
    // cases y stays and z becomes 490, whether or not an end is near.
    const auto in_system = [&](int x) { return i->local_to_world(vector3<int>(x, 2000, 1000)); };
    {
        pellam_commode_interior k(nullptr);
        // x 290 is 40 to the right of the first module's start at 250, so it is drawn back to that
        // start.
        EXPECT_EQ(visit(k, *i, in_system(290)), i->local_to_world(vector3<int>(250, 2000, 490)));
        EXPECT_EQ(k.get_module_id(), first->get_id());
    }
    {
        pellam_commode_interior k(nullptr);
        // x 8480 lies in the gap between the modules: 230 from the first one's end at 8250 but 20
        // from the second one's start at 8500. The nearer end wins and also decides which module
        // is linked.
        EXPECT_EQ(visit(k, *i, in_system(8480)), i->local_to_world(vector3<int>(8500, 2000, 490)));
        EXPECT_EQ(k.get_module_id(), second->get_id());
    }
    {
        pellam_commode_interior k(nullptr);
        // x 4000 is 3750 from the module's start and 4250 from its end, so x stays as requested
        // and only the depth is set.
        EXPECT_EQ(visit(k, *i, in_system(4000)), i->local_to_world(vector3<int>(4000, 2000, 490)))
            << "in the middle of a module no end is near";
    }
    {
        // Outside the footprint a commode without module link is left alone.
        pellam_commode_interior k(nullptr);
        const vector3<int> outside = i->local_to_world(vector3<int>(-100, 2000, 1000));
        EXPECT_EQ(visit(k, *i, outside), outside);
        EXPECT_EQ(k.get_module_id(), "");
    }
    {
        // A commode hanging in a module and moved along it keeps its module.
        pellam_commode_interior k(nullptr);
        k.set_module_id("its_module");
        // The x changes from 600 to 290, so this commode has moved, and still the link stays. On a
        // plateau the same kind of move would replace the link.
        visit(k, *i, in_system(290), in_system(290), in_system(600));
        EXPECT_EQ(k.get_module_id(), "its_module");
    }
}

TEST_F(CommodePlacing, AnotherCommodeIsASnappingTargetOnlyWhileItHangsInNoModule)
{
    auto* d = placed<pellam_commode_interior>({0, 0, 0}, {6000, 7000, 5000});
    ASSERT_NE(d, nullptr);
    pellam_commode_interior k(nullptr);
    // The point is attract / 5 inside the right end of d, which lies at x 6000. The same point is
    // used before and after d gets its module link, so that link is the only thing that changes.
    const vector3<int> near_end{6000 - attract / 5, 0, 2000};
    EXPECT_NE(visit(k, *d, near_end), near_end) << "snaps to its edge";
    d->set_module_id("a_module");
    EXPECT_EQ(visit(k, *d, near_end), near_end);
    // The other line's commode is a plain object to the Pellam visitor.
    auto* dalent = placed<dalent_commode_interior>({20000, 0, 0}, {6000, 7000, 5000});
    dalent->set_module_id("a_module");
    const vector3<int> near_dalent{26000 - attract / 5, 0, 2000};
    EXPECT_NE(visit(k, *dalent, near_dalent), near_dalent);
}

TEST_F(CommodePlacing, WhileItsSizeAdaptationMovesItNoVisitChangesAnything)
{
    zel::wall_plateau* w = wall_plateau_at({20000, 0, 10000});
    pellam_commode_interior k(nullptr);
    // The plateau and the point are those of the first plateau test, where they lead to a snap and
    // a link. Here the flag alone must suppress both.
    k.set_flag(zel::FLAG_SET_POS_DURING_SIZE_ADAPTION);
    EXPECT_EQ(visit(k, *w, {23000, 0, 12000}), vector3<int>(23000, 0, 12000));
    EXPECT_EQ(k.get_plateau_id(), "");
    vector3<int> p{5, 5, 5};
    // The step reports success although it leaves the point as it was, so a caller cannot read the
    // return value as "something snapped".
    EXPECT_TRUE(k.adapt_placing_position(&k, p, nullptr));
    EXPECT_EQ(p, vector3<int>(5, 5, 5));
}

TEST_F(CommodePlacing, EachPlacingStepStartsUnlinked)
{
    zel::wall_plateau* w = wall_plateau_at({20000, 0, 10000});
    auto* k = add(new pellam_commode_interior(nullptr));
    k->set_size({5000, 7000, 4000});
    // A stale module link and a base type of 2 are put in place first. The step has to clear the
    // one and replace the other, not merely add a plateau link beside them.
    k->set_module_id("old");
    k->set_base_type(2);
    vector3<int> p{23000, 0, 12000};
    // The plateau is not handed in; the step finds it through the design that k belongs to, and
    // writes the adapted position back into p.
    EXPECT_TRUE(k->adapt_placing_position(k, p, nullptr));
    EXPECT_EQ(k->get_module_id(), "");
    EXPECT_EQ(k->get_plateau_id(), w->get_id());
    EXPECT_EQ(p.y, w->get_height());
    // This point is 19000 left of the plateau. The link made by the previous step must therefore
    // be dropped, and the base type falls back from 3 to 1.
    vector3<int> q{1000, 0, 1000};
    EXPECT_TRUE(k->adapt_placing_position(k, q, nullptr));
    EXPECT_EQ(k->get_plateau_id(), "");
    EXPECT_EQ(k->get_base_type(), 1);
}

// ---- The size adaptation ----

TEST_F(CommodePlacing, TheSizeKeepsTheMinimumWidthAndThePlateausEnd)
{
    zel::wall_plateau* w = wall_plateau_at({20000, 0, 10000});
    auto* k = add(new pellam_commode_interior(nullptr));
    // The commode starts 2000 right of the plateau's left end, so the room left for it is the
    // plateau's width less 2000. A requested width of 30000 is sure to exceed that.
    k->set_position({20000 + 2000, w->get_height(), 10000});
    k->set_plateau_id(w->get_id());
    k->set_placement_step(1);
    vector3<int> size{30000, 7000, 4100};
    k->adapt_placing_size(k, size, nullptr);
    EXPECT_EQ(size.x, w->get_width() - 2000) << "cut at the plateau's right end";
    vector3<int> narrow{1000, 7000, 4100};
    // Without the plateau link the plateau's end no longer limits the width, so this call shows
    // the lower limit alone: 1000 is raised to at least 4000.
    k->set_plateau_id("");
    k->adapt_placing_size(k, narrow, nullptr);
    EXPECT_GE(narrow.x, 4000) << "the line's smallest width";
    pellam_commode_interior outside(nullptr);
    vector3<int> s{5000, 7000, 4100};
    EXPECT_FALSE(outside.adapt_placing_size(&outside, s, nullptr)) << "not in a design";
}

TEST_F(CommodePlacing, InAModuleTheCommodeTakesItsInnerWidthAndItsDepthLess250)
{
    kalder_module* m = nullptr;
    kalder_at({0, 0, 20000}, m);
    for (const bool pellam_line : {true, false}) {
        SCOPED_TRACE(pellam_line ? "pellam" : "dalent");
        // Position, size and the adaptation are reached through the common base type, but
        // set_module_id is called on each line's own type, hence the casts further down.
        zel::walled_interior* k = pellam_line ? static_cast<zel::walled_interior*>(add(new pellam_commode_interior(nullptr)))
                                              : add(new dalent_commode_interior(nullptr));
        // The commode starts 700 inside the module on purpose. Taking the full 8000 from there
        // would overrun the right end by 700, so the adaptation has to move the commode as well as
        // change the size.
        k->set_position(m->local_to_world(vector3<int>(700, 0, 0)));
        if (auto* p = dynamic_cast<pellam_commode_interior*>(k)) {
            p->set_module_id(m->get_id());
        } else {
            dynamic_cast<dalent_commode_interior*>(k)->set_module_id(m->get_id());
        }
        k->set_size({5000, 7000, 4100});
        vector3<int> size{5000, 7000, 4100};
        // This call has two results: the new size in the argument and a new position on the
        // commode itself. The depth comes out as 5600 - 250 = 5350.
        k->adapt_placing_size(k, size, nullptr);
        EXPECT_EQ(size.x, 8000);
        EXPECT_EQ(size.z, 5600 - 250);
        EXPECT_EQ(m->world_to_local(k->get_position()).x, 0) << "moved to the module's left end";
    }
}

TEST_F(CommodePlacing, APellamCommodeWiderThanTheLinesWidestIsCutAndRefused)
{
    auto* k = add(new pellam_commode_interior(nullptr));
    k->set_position({1000, 0, 1000});
    k->set_placement_step(1);
    vector3<int> size{11000, 7000, 4100};
    // The size is cut to 10000 even though the call returns false, so the argument holds a usable
    // width after a refusal. A caller has to look at both.
    EXPECT_FALSE(k->adapt_placing_size(k, size, nullptr));
    EXPECT_EQ(size.x, 10000);
    vector3<int> fitting{9000, 7000, 4100};
    k->adapt_placing_size(k, fitting, nullptr);
    EXPECT_EQ(fitting.x, 9000);
}

// ---- Placing ----

TEST_F(CommodePlacing, OnAPlateauTheCommodeStandsOnItsTopInTheDesign)
{
    auto* t = add(new torva_plateau(12000, 5000));
    t->set_position({0, 300, 0});
    auto* k = add(new pellam_commode_interior(nullptr));
    // No visitor runs in this test, so the link and base type 3 are set by hand. They must be in
    // place before place is called, because place reads them to find the height and the plateau to
    // listen to.
    k->set_plateau_id(t->get_id());
    k->set_base_type(3);
    // The requested y is 0, below the plateau's top at 880; place corrects it from the linked
    // plateau.
    ASSERT_TRUE(k->place({1000, 0, 0}, {6000, 7000, 5000}));
    EXPECT_EQ(k->get_position().y, 300 + 580) << "on the plateau's top, wherever the plateau stands";
    // This registration is what the tests on following rely on: a change of the plateau's size or
    // position reaches the commode over this channel.
    EXPECT_TRUE(t->get_messenger()->is_registered(k, zel::MSG_CHANNEL_SIZE_AND_POSITION));
    EXPECT_EQ(module_of(*k)->get_position().y, 0) << "no plinth on a plateau";
}

TEST_F(CommodePlacing, PlacedInAModuleAPellamCommodeRemovesOnlyTheModulesPartsItCovers)
{
    kalder_module* m = nullptr;
    kalder_at({0, 0, 20000}, m);
    auto* inside = new interior_test_support::part;
    m->add_child_object(inside);
    // The commode will cover x 100 to 7100 and y 0 to 4000 of the module. This part spans x 1000
    // to 7000 and y 2000 to 2220 and lies fully within that; the one above starts at y 9000 and is
    // clear of it.
    inside->set_position({1000, 2000, 0});
    inside->set_size({6000, 220, 5000});
    auto* above = new interior_test_support::part;
    m->add_child_object(above);
    above->set_position({1000, 9000, 0});
    above->set_size({6000, 220, 5000});
    // The ids are copied before placing, since a covered part may no longer exist afterwards and
    // its pointer must not be used then.
    const std::string inside_id = inside->get_id();
    const std::string above_id = above->get_id();
    // Something else of the design waiting to be deleted stays until the design deletes it.
    auto* elsewhere = add(new interior_test_support::part);
    // Placing has to remove covered parts without clearing away everything in the design that is
    // marked for deletion. This part is marked but unrelated, and must still be found afterwards.
    elsewhere->mark_for_delete(true);
    const std::string elsewhere_id = elsewhere->get_id();

    auto* k = add(new pellam_commode_interior(nullptr));
    k->set_module_id(m->get_id());
    ASSERT_TRUE(k->place(m->local_to_world(vector3<int>(100, 0, 0)), {7000, 4000, 5350}));
    EXPECT_EQ(m->get_child_object(inside_id), nullptr) << "within the commode's width, height and depth";
    EXPECT_NE(m->get_child_object(above_id), nullptr) << "above the commode";
    EXPECT_EQ(space->find_object(elsewhere_id), elsewhere);
    EXPECT_NE(space->find_object(k->get_id()), nullptr);
    // The distances are measured inside the module. At a width of 7000 they are 100 on the left
    // and 8000 - 100 - 7000 = 900 on the right.
    EXPECT_EQ(k->get_module_dist_left(), 100);
    EXPECT_EQ(k->get_module_dist_right(), 8000 - 100 - k->get_width());
    EXPECT_TRUE(m->get_messenger()->is_registered(k, zel::MSG_CHANNEL_SIZE_AND_POSITION));

    // The Dalent commode leaves the module's parts alone.
    auto* kept = new interior_test_support::part;
    m->add_child_object(kept);
    kept->set_position({1000, 2000, 0});
    kept->set_size({6000, 220, 5000});
    const std::string kept_id = kept->get_id();
    auto* d = add(new dalent_commode_interior(nullptr));
    d->set_module_id(m->get_id());
    ASSERT_TRUE(d->place(m->local_to_world(vector3<int>(100, 0, 0)), {7000, 4000, 5350}));
    EXPECT_NE(m->get_child_object(kept_id), nullptr);
}

TEST_F(CommodePlacing, TheTorvaProfilesAtTheCommodesEndsAreFoundWithin10And0point1Degree)
{
    auto* i = add(new torva_interior(&neighbours));
    // With the system at the origin and not turned, its coordinates equal those of the design, so
    // the x values of the profiles can be compared directly with the commode's.
    i->set_position({0, 0, 0});
    i->set_size({30000, 20000, 5000});
    // The commode's origin lies at x 5000 and its far end at x 11000 of the system.
    auto* left = new side_profile(5000 - 10 - 250, 250);
    auto* left_too_far = new side_profile(5000 - 11 - 250 - 1000, 250);
    // This profile runs from 10900 to 11150 and so contains the commode's far end at 11000.
    auto* right = new side_profile(11000 - 100, 250);
    // The profile that is too far away is added first, so a search that simply took the first one
    // on the left would fail here.
    i->add_child_object(left_too_far);
    i->add_child_object(left);
    i->add_child_object(right);
    auto* k = add(new pellam_commode_interior(nullptr));
    ASSERT_TRUE(k->place({5000, 0, 0}, {6000, 7000, 4000}));
    ASSERT_EQ(k->get_width(), 6000);
    EXPECT_EQ(k->get_left_bound_prof_id(), left->get_id());
    EXPECT_EQ(k->get_right_bound_prof_id(), right->get_id());

    left->set_position({5000 - 11 - 250, 0, 0});
    // The bounding profiles are looked up during placing, so the commode is placed again after
    // each change to the system. The id found earlier must be cleared when nothing fits any more,
    // not left standing.
    ASSERT_TRUE(k->place(k->get_position(), k->get_size()));
    EXPECT_EQ(k->get_left_bound_prof_id(), "") << "its right end 11 left of the commode";
    i->set_rotation(0.1);
    ASSERT_TRUE(k->place(k->get_position(), k->get_size()));

    EXPECT_EQ(k->get_right_bound_prof_id(), right->get_id()) << "turned by 0.1 degree";
    i->set_rotation(0.2);
    ASSERT_TRUE(k->place(k->get_position(), k->get_size()));
    EXPECT_EQ(k->get_right_bound_prof_id(), "") << "turned by 0.2 degree";
}

// ---- Following ----

TEST_F(CommodePlacing, ACommodeFollowsItsPlateauAlsoWhenBothAreTurned)
{
    for (const double rotation : {0.0, 90.0, 180.0, 270.0}) {
        SCOPED_TRACE(rotation);
        zel::wall_plateau* w = wall_plateau_at({20000, 0, 20000}, rotation);
        auto* k = add(new pellam_commode_interior(nullptr));
        k->set_rotation(rotation);
        k->set_plateau_id(w->get_id());
        k->set_base_type(3);
        // The start is 500 along the plateau in its own turned frame, so the commode lies at a
        // different design position for each angle.
        ASSERT_TRUE(k->place(w->local_to_world(vector3<int>(500, 0, 0)), {4500, 7000, 5000}));
        const vector3<int> before = k->get_position();
        // The shift is given in design coordinates. The commode must move by the same vector at
        // all four angles, without the rotation being applied to it.
        w->set_position(w->get_position() + vector3<int>(1000, 0, -300));
        EXPECT_EQ(k->get_position(), before + vector3<int>(1000, 0, -300));
        // Both objects are taken out before the next angle, because the next plateau is put at the
        // same spot. remove_object hands the object back, and the test then deletes it.
        delete space->remove_object(k);
        delete space->remove_object(w);
    }
}

TEST_F(CommodePlacing, APlateauGrownByAWidthWidensItsCommodeWithinTheLinesLimits)
{
    zel::wall_plateau* w = wall_plateau_at({20000, 0, 20000});
    auto* k = add(new pellam_commode_interior(nullptr));
    k->set_plateau_id(w->get_id());
    k->set_base_type(3);
    ASSERT_TRUE(k->place({20000, 0, 20000}, {5000, 7000, 5000}));
    // Nothing is called on the commode; the plateau's change alone widens it by the same 2000,
    // from 5000 to 7000. The module inside is rebuilt to match, at 7000 - 440 = 6560.
    w->set_width(w->get_width() + 2000);
    EXPECT_EQ(k->get_original_width(), 7000);
    EXPECT_EQ(module_of(*k)->get_width(), 7000 - 440);
    // Another 10000 would make 17000, so the growth stops at the line's limit of 10000 instead of
    // being refused as a whole.
    w->set_width(w->get_width() + 10000);
    EXPECT_EQ(k->get_original_width(), 10000) << "not beyond the widest commode";
}

TEST_F(CommodePlacing, ACommodeInAModuleKeepsItsDistanceToTheModulesLeftEndWhenItMoves)
{
    kalder_module* m = nullptr;
    kalder_at({0, 0, 20000}, m);
    auto* k = add(new pellam_commode_interior(nullptr));
    k->set_module_id(m->get_id());
    ASSERT_TRUE(k->place(m->local_to_world(vector3<int>(300, 0, 0)), {7000, 4000, 5350}));
    // Only the module moves. Its local coordinates move with it, so an unchanged local x of 300
    // means that the commode moved by the same 1200 in the design.
    m->set_position(m->get_position() + vector3<int>(1200, 0, 0));
    EXPECT_EQ(m->world_to_local(k->get_position()).x, 300);
    EXPECT_EQ(m->world_to_local(k->get_position()).z, 0);
}

TEST_F(CommodePlacing, AModuleThatCanNoLongerHoldItsCommodeTakesItAway)
{
    kalder_module* m = nullptr;
    kalder_at({0, 0, 20000}, m);
    auto* k = add(new pellam_commode_interior(nullptr));
    k->set_module_id(m->get_id());
    ASSERT_TRUE(k->place(m->local_to_world(vector3<int>(0, 0, 0)), {6000, 4000, 5350}));
    ASSERT_EQ(k->get_original_width(), 6000);
    m->set_width(m->get_width() + 1000);
    EXPECT_EQ(k->get_original_width(), 7000);
    EXPECT_FALSE(k->is_marked_for_delete());
    // The module shrinks from 9000 to 5000, and the commode loses the same 4000: 7000 - 4000 =
    // 3000. That is under the smallest width of 4000, although the module itself would still be
    // wide enough for a commode of that size.
    m->set_width(m->get_width() - 4000);
    // The commode is only marked, not deleted at once, which is why k can still be read here.
    EXPECT_TRUE(k->is_marked_for_delete()) << "3000 is below the line's smallest commode";
}

TEST_F(CommodePlacing, ALinkAlsoHoldsAfterTheDesignWasSavedAndReadAgain)
{
    zel::wall_plateau* w = wall_plateau_at({20000, 0, 20000});
    auto* k = add(new pellam_commode_interior(nullptr));
    k->set_plateau_id(w->get_id());
    k->set_base_type(3);
    ASSERT_TRUE(k->place({20500, 0, 20000}, {4500, 7000, 5000}));
    const std::string k_id = k->get_id();
    const std::string w_id = w->get_id();
    // The design read back is a separate one with its own objects, found by the ids kept from the
    // first. Its objects live as long as this pointer holds the design.
    std::unique_ptr<zel::object_space> again = read_text(text_of(*space));
    auto* read_k = dynamic_cast<pellam_commode_interior*>(again->find_object(k_id));
    auto* read_w = dynamic_cast<zel::wall_plateau*>(again->find_object(w_id));
    ASSERT_NE(read_k, nullptr);
    ASSERT_NE(read_w, nullptr);
    const vector3<int> before = read_k->get_position();
    // The commode is not placed again after reading, so it must already be listening to the
    // plateau once the design has been read.
    read_w->set_position(read_w->get_position() + vector3<int>(700, 0, 0));
    EXPECT_EQ(read_k->get_position(), before + vector3<int>(700, 0, 0));
}

TEST_F(CommodePlacing, PlacedTwiceTheCommodeListensOnce)
{
    zel::wall_plateau* w = wall_plateau_at({20000, 0, 20000});
    auto* k = add(new pellam_commode_interior(nullptr));
    k->set_plateau_id(w->get_id());
    k->set_base_type(3);
    ASSERT_TRUE(k->place({20500, 0, 20000}, {4500, 7000, 5000}));
    // The second placing uses the commode's own position and size, so it must change nothing:
    // parts are rebuilt, not added to, and the width stays at 4500.
    ASSERT_TRUE(k->place(k->get_position(), k->get_size()));
    EXPECT_EQ(k->get_module_count(), 1) << "placed again, the commode is built again";
    EXPECT_EQ(k->get_sides().size(), 2u);
    EXPECT_EQ(k->get_width(), 4500);
    EXPECT_EQ(zel::find_pellam_commode_top_plates(k).size(), 1u);
    const vector3<int> before = k->get_position();
    w->set_position(w->get_position() + vector3<int>(500, 0, 0));
    // If the commode were registered twice and applied the shift on each message, it would end up
    // 1000 further on instead of 500.
    EXPECT_EQ(k->get_position(), before + vector3<int>(500, 0, 0));
}

TEST_F(CommodePlacing, AnIdWhoseObjectIsGoneIsKeptAndIgnored)
{
    zel::wall_plateau* w = wall_plateau_at({20000, 0, 20000});
    auto* k = add(new pellam_commode_interior(nullptr));
    k->set_plateau_id(w->get_id());
    k->set_base_type(3);
    ASSERT_TRUE(k->place({20500, 0, 20000}, {4500, 7000, 5000}));
    // The id is copied because the plateau is deleted on the next line, while the commode is still
    // linked to it.
    const std::string id = w->get_id();
    delete space->remove_object(w);
    EXPECT_EQ(k->get_plateau_id(), id);
    // The link now names nothing in the design. Placing must still succeed, and the size
    // adaptation must cope with the failed lookup too.
    EXPECT_TRUE(k->place(k->get_position(), k->get_size()));
    vector3<int> size = k->get_size();
    k->adapt_placing_size(k, size, nullptr);
    // has_plateau_link tells whether a link is stored, not whether the plateau exists. Code that
    // needs the plateau itself has to look it up and allow for not finding it.
    EXPECT_TRUE(k->has_plateau_link());
}

} // namespace catalogue_lines_commode_placing_test
