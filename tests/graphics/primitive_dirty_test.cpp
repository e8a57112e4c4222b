// Which operation marks which primitive dirty: after a get_mesh, each
// operation of the table either leaves the cached mesh valid or forces a
// rebuild. Operations that change what the builder puts into the mesh always
// force one, so no stale mesh is ever drawn.
#include "graphics/indexedfaceset.h"
#include "graphics/primitives/all.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace graphics_primitive_dirty_test {

using namespace primitives;
using primitives::line; // not the face set's line
using V3 = vector3<double>;

// One row of the table. It holds functions rather than a finished primitive, so the test loop
// builds a new object for each row and no row inherits the flags left by another.
struct dirty_case
{
    // Plain pointer without a copy of the text. The rows pass string literals, which live as long
    // as the program; a temporary string would leave this dangling before the test runs.
    const char* name;
    // Builds the primitive when the test runs and also does the row's preparation. Preparation
    // therefore lies before get_mesh, and the dirty marks it causes are not counted against the
    // operation.
    std::function<std::unique_ptr<basic_object>()> make;
    // Takes the base type so that rows of all kinds fit into one array. Which overload a row calls
    // matters: plain operator[] hands out a writable element and is expected to mark the primitive
    // dirty on access alone, while the rows that go through std::as_const expect no mark.
    std::function<void(basic_object&)> act;
    // One expectation for two flags: the test compares both is_dirty and shadows_dirty with it. An
    // operation that should set just one of them cannot be described by a row.
    bool marks_dirty;
};

// A case on a default primitive of kind T, optionally prepared before the mesh is built.
template <class T>
dirty_case on(const char* name, std::function<void(T&)> act, bool marks_dirty,
              std::function<void(T&)> prepare = nullptr)
{
    // T has to be named by the row, since it cannot be deduced from a lambda passed as
    // std::function. Both lambdas capture by value because act and prepare are parameters that end
    // with this call, while the row is used much later. The static_cast has no check at run time;
    // it holds because the make function of the same row creates exactly a T.
    return {name,
            [prepare] {
                // A default-constructed T, so the "equal" rows depend on the defaults of the kind:
                // set_smoothing_threshold_angle(80) counts as no change only while 80 is the
                // default. Without a prepare argument the std::function is empty, and calling it
                // would throw std::bad_function_call, hence the test before the call.
                auto o = std::make_unique<T>();
                if (prepare)
                    prepare(*o);
                // Ownership leaves as a pointer to the base, so the object is later deleted
                // through basic_object, which requires a virtual destructor there.
                return std::unique_ptr<basic_object>(std::move(o));
            },
            [act](basic_object& o) { act(static_cast<T&>(o)); }, marks_dirty};
}

// Preparation shared by polygon and extruded_polygon, which both convert to outline_object. It
// gives the rows that index or transform points something to work on: o[0] on an empty polygon
// would throw instead of testing the flag.
void triangle_outline(outline_object& o)
{
    o.add_point(V3(0, 0, 0));
    o.add_point(V3(10, 0, 0));
    o.add_point(V3(0, 10, 0));
}

// Preparation for the mesh rows: vertices 0 to 2 and one triangle. The add_quad row adds a fourth
// vertex, which gets index 3, and uses the corners 0, 1, 3, 2, which run around the unit square.
// Adding that vertex marks the mesh itself, so the row calls set_dirty(false) in between;
// otherwise is_dirty would be true whatever add_quad did.
void one_triangle(mesh& m)
{
    m.add_vertex(V3(0, 0, 0));
    m.add_vertex(V3(1, 0, 0));
    m.add_vertex(V3(0, 1, 0));
    // The indices are the positions in the order of the add_vertex calls above, so reordering
    // those calls changes the triangle.
    m.add_triangle(0, 1, 2);
}

// Has to differ from the brush of a default primitive. If the two were equal, "set_brush
// different" would expect a mark for a change that does not take place.
const graphics::brush red(graphics::color(255, 0, 0));

// clang-format off
const dirty_case cases[] = {
    // Base: identity, transform and display flags leave the mesh valid.
    on<basic_object>("set_name", [](auto& o) { o.set_name("n"); }, false),
    on<basic_object>("set_owner_id", [](auto& o) { o.set_owner_id("x"); }, false),
    on<basic_object>("set_position", [](auto& o) { o.set_position(V3(1, 2, 3)); }, false),
    on<basic_object>("set_orientation", [](auto& o) { o.set_orientation(V3(1, 0, 0), 5); }, false),
    on<basic_object>("set_visible", [](auto& o) { o.set_visible(false); }, false),
    on<basic_object>("set_edges_only", [](auto& o) { o.set_edges_only(true); }, false),
    on<basic_object>("set_ghost", [](auto& o) { o.set_ghost(true); }, false),
    on<basic_object>("set_marked", [](auto& o) { o.set_marked(true); }, false),
    on<basic_object>("set_hide_when_ghosted", [](auto& o) { o.set_hide_when_ghosted(true); }, false),
    on<basic_object>("set_ignore_for_shadows", [](auto& o) { o.set_ignore_for_shadows(true); }, false),
    on<basic_object>("set_parent", [](auto& o) { static basic_object p; o.set_parent(&p); o.set_parent(nullptr); }, false),
    // Base: appearance compared with the current value.
    on<basic_object>("set_brush equal", [](auto& o) { o.set_brush(o.get_brush()); }, false),
    on<basic_object>("set_brush different", [](auto& o) { o.set_brush(red); }, true),
    on<basic_object>("set_pen equal", [](auto& o) { o.set_pen(graphics::pen()); }, false),
    on<basic_object>("set_pen different", [](auto& o) { o.set_pen(graphics::pen(graphics::color(1, 1, 1))); }, true),
    on<basic_object>("enable_texturing equal", [](auto& o) { o.enable_texturing(false); }, false),
    on<basic_object>("enable_texturing different", [](auto& o) { o.enable_texturing(true); }, true),
    on<basic_object>("set_texture_id equal", [](auto& o) { o.set_texture_id(0); }, false),
    on<basic_object>("set_texture_id different", [](auto& o) { o.set_texture_id(3); }, true),
    on<basic_object>("set_norm_map_id equal", [](auto& o) { o.set_norm_map_id(0); }, false),
    on<basic_object>("set_norm_map_id different", [](auto& o) { o.set_norm_map_id(3); }, true),
    // Base: always, even with the current value.
    on<basic_object>("set_texture_rotated", [](auto& o) { o.set_texture_rotated(false); }, true),
    on<basic_object>("set_texture_mode", [](auto& o) { o.set_texture_mode(graphics::texture_mode(0)); }, true),
    on<basic_object>("set_texgen_mode", [](auto& o) { o.set_texgen_mode(graphics::texgen_box); }, true),
    on<basic_object>("set_texture_scale", [](auto& o) { o.set_texture_scale(1, 1); }, true),
    // Base: values the builder bakes into the mesh (normals, edges, flags) mark it when they change.
    on<basic_object>("set_smoothing_threshold_angle equal", [](auto& o) { o.set_smoothing_threshold_angle(80); }, false),
    on<basic_object>("set_smoothing_threshold_angle different", [](auto& o) { o.set_smoothing_threshold_angle(30); }, true),
    on<basic_object>("set_visible_edge_threshold_angle different", [](auto& o) { o.set_visible_edge_threshold_angle(30); }, true),
    on<basic_object>("set_backface_culling equal", [](auto& o) { o.set_backface_culling(true); }, false),
    on<basic_object>("set_backface_culling different", [](auto& o) { o.set_backface_culling(false); }, true),
    on<basic_object>("set_black_in_bw_mode different", [](auto& o) { o.set_black_in_bw_mode(true); }, true),
    on<basic_object>("set_show_texture_in_bw_mode different", [](auto& o) { o.set_show_texture_in_bw_mode(true); }, true),
    on<basic_object>("set_material_ref_id equal", [](auto& o) { o.set_material_ref_id(""); }, false),
    on<basic_object>("set_material_ref_id different", [](auto& o) { o.set_material_ref_id("m"); }, true),
    // Solids.
    on<box>("box set_width", [](auto& o) { o.set_width(2); }, true),
    on<box>("box set_height", [](auto& o) { o.set_height(2); }, true),
    on<box>("box set_depth", [](auto& o) { o.set_depth(2); }, true),
    on<box>("box set_size", [](auto& o) { o.set_size(V3(600, 19, 400)); }, true),
    on<cylinder>("cylinder set_height", [](auto& o) { o.set_height(2); }, true),
    on<cylinder>("cylinder set_radius", [](auto& o) { o.set_radius(2); }, true),
    on<cylinder>("cylinder set_number_of_divisions", [](auto& o) { o.set_number_of_divisions(8); }, true),
    on<cone>("cone set_height", [](auto& o) { o.set_height(2); }, true),
    on<cone>("cone set_radius", [](auto& o) { o.set_radius(2); }, true),
    on<quad>("quad operator[]", [](auto& o) { (void)o[0]; }, true),
    on<quad>("quad const operator[]", [](auto& o) { (void)std::as_const(o)[0]; }, false),
    on<quad>("quad set_texcoord", [](auto& o) { o.set_texcoord(0, texcoord{0.5f, 0.5f}); }, true),
    // Point lists.
    on<polygon>("polygon add_point", [](auto& o) { o.add_point(V3(1, 1, 1)); }, true),
    on<polygon>("polygon remove_point absent", [](auto& o) { o.remove_point(V3(7, 7, 7)); }, true),
    on<polygon>("polygon reverse_points", [](auto& o) { o.reverse_points(); }, true),
    on<polygon>("polygon clear", [](auto& o) { o.clear(); }, true),
    on<polygon>("polygon operator[]", [](auto& o) { (void)o[0]; }, true, triangle_outline),
    on<polygon>("polygon const operator[]", [](auto& o) { (void)std::as_const(o)[0]; }, false, triangle_outline),
    on<line>("line operator[]", [](auto& o) { o[1] = V3(1, 0, 0); }, true),
    on<line>("line const operator[]", [](auto& o) { (void)std::as_const(o)[1]; }, false),
    on<polyline>("polyline add_point", [](auto& o) { o.add_point(V3(1, 0, 0)); }, true),
    on<polyline>("polyline clear", [](auto& o) { o.clear(); }, true, [](auto& o) { o.add_point(V3()); o.add_point(V3(1, 0, 0)); }),
    on<polyline>("polyline operator[]", [](auto& o) { (void)o[0]; }, true, [](auto& o) { o.add_point(V3()); }),
    on<extruded_polygon>("extruded add_point", [](auto& o) { o.add_point(V3(1, 1, 1)); }, true),
    on<extruded_polygon>("extruded scale_points", [](auto& o) { o.scale_points(V3(2, 2, 2)); }, true, triangle_outline),
    on<extruded_polygon>("extruded offset_points", [](auto& o) { o.offset_points(V3(2, 2, 2)); }, true, triangle_outline),
    on<extruded_polygon>("extruded copy_points", [](auto& o) { o.copy_points(extruded_polygon()); }, true, triangle_outline),
    on<extruded_polygon>("extruded set_extrusion", [](auto& o) { o.set_extrusion(V3(0, 0, 5)); }, true, triangle_outline),
    on<extruded_polygon>("extruded set_extrusion_scaling", [](auto& o) { o.set_extrusion_scaling(V3(2, 2, 2)); }, true, triangle_outline),
    on<extruded_polygon>("extruded set_scaled_extrusion", [](auto& o) { o.set_scaled_extrusion(V3(), V3(0, 0, 5), V3(1, 1, 1)); }, true, triangle_outline),
    on<path_extrusion>("path add_polygon_vertex", [](auto& o) { o.add_polygon_vertex(V3()); }, true),
    on<path_extrusion>("path add_path_vertex", [](auto& o) { o.add_path_vertex(V3()); }, true),
    on<path_extrusion>("path clear_polygon", [](auto& o) { o.clear_polygon(); }, true),
    on<path_extrusion>("path clear_path", [](auto& o) { o.clear_path(); }, true),
    on<path_extrusion>("path reverse_polygon_vertices", [](auto& o) { o.reverse_polygon_vertices(); }, true),
    on<path_extrusion>("path scale_polygon_vertices", [](auto& o) { o.scale_polygon_vertices(V3(1, 2, 1)); }, true),
    on<path_extrusion>("path set_closed", [](auto& o) { o.set_closed(true); }, true),
    on<path_extrusion>("path set_capped", [](auto& o) { o.set_capped(true); }, true),
    on<path_extrusion>("path set_polygon_closed", [](auto& o) { o.set_polygon_closed(true); }, true),
    on<path_extrusion>("path get_path_vertex", [](auto& o) { (void)o.get_path_vertex(0); }, false, [](auto& o) { o.add_path_vertex(V3()); }),
    // Mesh, markers and the kinds without a mesh.
    on<mesh>("mesh add_vertex", [](auto& o) { o.add_vertex(V3()); }, true),
    on<mesh>("mesh add_triangle", [](auto& o) { o.add_triangle(0, 1, 2); }, true, one_triangle),
    on<mesh>("mesh add_quad", [](auto& o) { o.add_vertex(V3(1, 1, 0)); o.set_dirty(false); o.add_quad(0, 1, 3, 2); }, true, one_triangle),
    on<mesh>("mesh clear", [](auto& o) { o.clear(); }, true, one_triangle),
    on<mesh>("mesh vertices_begin", [](auto& o) { o.vertices_begin()->x = 5; }, true, one_triangle),
    on<mesh>("mesh triangles_begin", [](auto& o) { (void)o.triangles_begin(); }, true, one_triangle),
    on<mesh>("mesh const iteration", [](auto& o) { (void)std::as_const(o).vertices_begin(); }, false, one_triangle),
    on<arrow>("arrow set_length", [](auto& o) { o.set_length(5); }, true),
    on<arrow>("arrow set_head_size", [](auto& o) { o.set_head_size(20, 40); }, true),
    on<crosshair>("crosshair set_size", [](auto& o) { o.set_size(5); }, true),
    on<text>("text set_text", [](auto& o) { o.set_text("abc"); }, true),
    on<billboard>("billboard set_width", [](auto& o) { o.set_width(3); }, false),
    on<billboard>("billboard set_height", [](auto& o) { o.set_height(2); }, false),
    // Custom.
    on<custom>("custom set_mesh_id", [](auto& o) { o.set_mesh_id("no such mesh"); }, true),
    on<custom>("custom set_style", [](auto& o) { o.set_style("none", red, graphics::pen()); }, true),
    on<custom>("custom set_style texture", [](auto& o) { o.set_style("none", red, graphics::pen(), {}); }, true),
    on<custom>("custom add_primitive", [](auto& o) { o.add_primitive(box(), "s"); }, true),
    on<custom>("custom clear", [](auto& o) { o.clear(); }, true),
};
// clang-format on

TEST(PrimitiveDirty, TableOfOperations)
{
    // The order in the body matters: build the mesh, check the flag, reset the shadow flag, and
    // only then run the operation. Whatever is dirty afterwards was caused by the operation.
    for (const dirty_case& c : cases) {
        // Adds the row's name to each failure message of this iteration; the line number alone
        // would be the same for all rows.
        SCOPED_TRACE(c.name);
        const auto o = c.make();
        // Called for its effect, not its result: it builds the mesh and leaves the primitive no
        // longer dirty.
        o->get_mesh();
        // If the flag were still set here, each row that expects true would pass even with an
        // operation that does nothing. ASSERT ends the whole test at this point, so the rows after
        // a failing one are not run.
        ASSERT_FALSE(o->is_dirty());
        // The shadow flag is separate from the mesh flag, so it is reset by hand and the test does
        // not depend on get_mesh clearing it.
        o->set_shadows_dirty(false);
        c.act(*o);
        // Compared for equality, so both errors are found: a missing mark, which would leave a
        // stale mesh, and a needless one, which would cost a rebuild. For example, set_brush with
        // the current brush must give false and with red must give true. EXPECT lets the remaining
        // rows run after a mismatch.
        EXPECT_EQ(o->is_dirty(), c.marks_dirty);
        // Shadows follow the mesh in both directions: set_position must leave them valid, and box
        // set_width must invalidate them.
        EXPECT_EQ(o->shadows_dirty(), c.marks_dirty);
    }
}

// Visits every kind's own operation and records which one was called.
class recording_visitor : public primitive_visitor
{
public:
    // Empty until a visit function runs. Each call overwrites it, so after several visits only the
    // final one is known.
    std::string last;
    // Receives the kinds without an overload of their own in this class. In the table below these
    // are "empty" and "crosshair".
    void visit(basic_object&) override { last = "basic_object"; }
    void visit(box&) override { last = "box"; }
    void visit(cylinder&) override { last = "cylinder"; }
    void visit(cone&) override { last = "cone"; }
    void visit(quad&) override { last = "quad"; }
    void visit(polygon&) override { last = "polygon"; }
    void visit(line&) override { last = "line"; }
    void visit(polyline&) override { last = "polyline"; }
    void visit(extruded_polygon&) override { last = "extruded_polygon"; }
    void visit(mesh&) override { last = "mesh"; }
    void visit(path_extrusion&) override { last = "path_extrusion"; }
    void visit(arrow&) override { last = "arrow"; }
    void visit(custom&) override { last = "custom"; }
    void visit(light&) override { last = "light"; }
    void visit(text&) override { last = "text"; }
    void visit(billboard&) override { last = "billboard"; }
};

// A visit that changes nothing leaves the mesh as built: drawing every frame
// must not rebuild every mesh.
TEST(PrimitiveDirty, AcceptVisitsTheKindAndKeepsTheMesh)
{
    // Pairs the name given to the factory with the text the visitor must record. The two differ
    // for "empty" and "crosshair", which both arrive at visit(basic_object&). A new kind needs a
    // row here to be covered.
    const struct
    {
        const char* class_name;
        const char* visit;
    } kinds[] = {
        {"empty", "basic_object"},
        {"box", "box"},
        {"cylinder", "cylinder"},
        {"cone", "cone"},
        {"quad", "quad"},
        {"polygon", "polygon"},
        {"line", "line"},
        {"polyline", "polyline"},
        {"extruded_polygon", "extruded_polygon"},
        {"mesh", "mesh"},
        {"path_extrusion", "path_extrusion"},
        {"arrow", "arrow"},
        {"crosshair", "basic_object"},
        {"custom", "custom"},
        {"text", "text"},
        {"billboard", "billboard"},
        {"light", "light"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.class_name);
        // The unique_ptr owns the created primitive for one iteration, so it is released even when
        // an assertion leaves the test early.
        std::unique_ptr<basic_object> o(get_primitive_factory().create(k.class_name));
        // The factory answers an unknown class name with null, so a misspelled row stops here
        // instead of crashing on the next call.
        ASSERT_NE(o, nullptr);
        // A new primitive has no mesh yet. Building it first is what makes the is_dirty check
        // after the visit meaningful.
        o->get_mesh();
        o->set_shadows_dirty(false);
        // Created anew for each kind, so an accept that calls nothing leaves an empty string and
        // cannot pass with the name from the previous row.
        recording_visitor v;
        // The visit functions take non-const references and could change the primitive. The checks
        // below require accept not to mark it dirty merely because of that possibility.
        o->accept(v);
        // std::string against const char*, so the characters are compared and not the pointers.
        EXPECT_EQ(v.last, k.visit);
        EXPECT_FALSE(o->is_dirty());
        EXPECT_FALSE(o->shadows_dirty());
    }
}

} // namespace graphics_primitive_dirty_test
