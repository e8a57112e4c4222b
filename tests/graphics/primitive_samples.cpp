// The sample scene of every primitive kind.
#include "primitive_samples.h"

#include "graphics/primitives/all.h"

namespace zeltest {

using namespace primitives;
using primitives::line; // not the face set's line
using V3 = vector3<double>;

namespace {

template <class T> T& add(sample_scene& s, const char* name, basic_object* parent = nullptr)
{
    auto o = std::make_unique<T>();
    // Stays valid after the move below and when the vector grows, because only the pointer moves
    // and not the primitive on the heap.
    T& ref = *o;
    ref.set_name(name);
    ref.set_owner_id(std::string("owner of ") + name);
    // The number of primitives added so far makes each position distinct: z is 0 for the first,
    // 1e-7 for the second.
    ref.set_position(V3(1.5, -2, 1e-7 * s.owned.size()));
    // Needs all 17 digits to be read back as the same double, so shortened output shows up as a
    // difference.
    ref.set_orientation(V3(0, 0, 1), 33.333333333333336);
    ref.set_brush(graphics::brush(graphics::color(10, 20, 30, 40), 2));
    ref.set_pen(graphics::pen(graphics::color(50, 60, 70, 80), 3, 1));
    if (parent)
        ref.set_parent(parent);
    s.owned.push_back(std::move(o));
    return ref;
}

} // namespace

sample_scene::sample_scene()
{
    // Bound by reference, since plain auto would copy the primitive and later settings would miss
    // the scene. A parent must be added before its children, which take its address.
    auto& root = add<basic_object>(*this, "room part");
    root.set_material_ref_id("oak veneer 3");
    auto& b = add<box>(*this, "carcass", &root);
    b.set_size(V3(600, 19, 400.25));
    auto& cyl = add<cylinder>(*this, "leg", &b);
    cyl.set_height(870);
    cyl.set_radius(0.1);
    auto& co = add<cone>(*this, "cone", &b);
    co.set_height(3);
    co.set_radius(1e-3);
    auto& q = add<quad>(*this, "quad", &root);
    q[0] = V3(-5, 0, 5);
    auto& pg = add<polygon>(*this, "plinth outline");
    pg.add_point(V3(0, 0, 0));
    pg.add_point(V3(10, 0, 0));
    pg.add_point(V3(10, 0, 10));
    auto& l = add<line>(*this, "line", &pg);
    l[1] = V3(1, 2, 3);
    auto& pl = add<polyline>(*this, "polyline");
    pl.add_point(V3(0, 0, 0));
    pl.add_point(V3(1.25, 0, 0));
    auto& ep = add<extruded_polygon>(*this, "worktop");
    ep.add_point(V3(0, 0, 0));
    ep.add_point(V3(100, 0, 0));
    ep.add_point(V3(100, 0, 60));
    // The reference point is the origin, so the extrusion equals the target (0, 40, 0), while the
    // far cap is halved in z.
    ep.set_scaled_extrusion(V3(0, 0, 0), V3(0, 40, 0), V3(1, 1, 0.5));
    auto& m = add<mesh>(*this, "mesh", &ep);
    m.add_vertex(V3(0, 0, 0));
    m.add_vertex(V3(1, 0, 0));
    m.add_vertex(V3(0, 1, 0));
    m.add_triangle(0, 1, 2);
    auto& pe = add<path_extrusion>(*this, "profile");
    // A square profile, swept below along a path with a right-angled turn at (0, 0, 100).
    for (V3 v : {V3(0, 0, 0), V3(10, 0, 0), V3(10, 10, 0), V3(0, 10, 0)})
        pe.add_polygon_vertex(v);
    for (V3 v : {V3(0, 0, 0), V3(0, 0, 100), V3(50, 0, 100)})
        pe.add_path_vertex(v);
    auto& a = add<arrow>(*this, "arrow");
    a.set_length(500);
    a.set_head_size(20, 40);
    add<crosshair>(*this, "crosshair").set_size(7);
    auto& c = add<custom>(*this, "grip", &b);
    // The id contains a single backslash, escaped here, and a blank.
    c.set_mesh_id("geometry\\grip 1.obj");
    add<text>(*this, "label").set_text("Width 600 mm");
    auto& bb = add<billboard>(*this, "billboard");
    bb.set_width(3);
    bb.set_height(2);
    add<light>(*this, "ceiling light");
    // A second primitive of an existing name: its children keep finding the first.
    add<box>(*this, "carcass");
}

std::vector<basic_object*> sample_scene::objects() const
{
    // Built anew on each call. The pointers do not own anything and are valid only as long as the
    // scene keeps its primitives.
    std::vector<basic_object*> v;
    for (const auto& o : owned)
        v.push_back(o.get());
    return v;
}

} // namespace zeltest
