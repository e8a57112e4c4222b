// Triangulation of concave polygons (star and comb shapes) of 10 to 10 000
// points, against GLU's tessellator on the same outlines as the reference;
// and its growth from 1 000 to 10 000 points of each shape, fitted by the
// benchmark's own complexity fit (it answers the best of its curves: n log n
// is the goal) beside the tessellator's.
#include "graphics/triangulate.h"
#include "tests/graphics/polygon_shapes.h"

#include <GL/glu.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

// Kind 0 is the star and any other value the comb; shape_name must keep the same mapping for the
// labels to be right.
shapes::contour make_shape(int kind, unsigned n)
{
    return kind == 0 ? shapes::star(n) : shapes::comb(n);
}

const char* shape_name(int kind)
{
    return kind == 0 ? "star" : "comb";
}

void BM_Triangulate(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const shapes::contour c = make_shape(kind, static_cast<unsigned>(state.range(1)));
    std::vector<unsigned> result;
    for (auto _ : state) {
        // Leaves the indices of one run only, for the count after the loop; clear() keeps the
        // memory, so later runs need not allocate it again.
        result.clear();
        triangulate(c, result);
        benchmark::DoNotOptimize(result.data());
    }
    state.SetLabel(shape_name(kind));
    state.counters["points"] = static_cast<double>(c.size());
    // Three indices make one triangle. A simple polygon of 1000 points gives 998.
    state.counters["triangles"] = static_cast<double>(result.size() / 3);
    // The fit uses the real size of the contour and not the requested n.
    state.SetComplexityN(static_cast<std::int64_t>(c.size()));
}

// GLU tessellation into plain triangles; vertex data are the contour indices.
class glu_tessellator
{
public:
    glu_tessellator() : m_tess(gluNewTess())
    {
        if (!m_tess)
            throw std::runtime_error("gluNewTess failed");
        // GLU takes callbacks of every signature through one generic function pointer type, hence
        // the casts.
        gluTessCallback(m_tess, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(&on_begin));
        // The _DATA form also passes on the pointer given to gluTessBeginPolygon; this is how the
        // static on_vertex reaches the output vector.
        gluTessCallback(m_tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&on_vertex));
        gluTessCallback(m_tess, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(&on_end));
        // An edge-flag callback makes GLU emit separate triangles only.
        gluTessCallback(m_tess, GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(&on_edge_flag));
        gluTessCallback(m_tess, GLU_TESS_ERROR, reinterpret_cast<_GLUfuncptr>(&on_error));
        // With the odd rule the direction in which the outline runs does not matter.
        gluTessProperty(m_tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
        // The outlines lie in the plane z = 0; giving the normal spares GLU from working it out
        // from the points.
        gluTessNormal(m_tess, 0.0, 0.0, 1.0);
    }
    ~glu_tessellator() { gluDeleteTess(m_tess); }
    // A copy would share the handle and delete it a second time.
    glu_tessellator(const glu_tessellator&) = delete;
    glu_tessellator& operator=(const glu_tessellator&) = delete;

    // Appends to out, so the caller clears it first. GLU keeps pointers to the coordinates until
    // gluTessEndPolygon, so coords must not be resized or changed in between.
    void run(std::vector<std::array<GLdouble, 3>>& coords, std::vector<unsigned>& out)
    {
        gluTessBeginPolygon(m_tess, &out);
        gluTessBeginContour(m_tess);
        // The index itself travels in the pointer argument and is never dereferenced; on_vertex
        // turns it back into a number.
        for (std::size_t i = 0; i < coords.size(); ++i)
            gluTessVertex(m_tess, coords[i].data(), reinterpret_cast<void*>(i));
        gluTessEndContour(m_tess);
        gluTessEndPolygon(m_tess);
    }

private:
    // Needs no look at the primitive type, since with an edge-flag callback only separate
    // triangles arrive.
    static void on_begin(GLenum) {}
    static void on_end() {}
    // Empty on purpose: registering it is what matters.
    static void on_edge_flag(GLboolean) {}
    static void on_error(GLenum e) { throw std::runtime_error(reinterpret_cast<const char*>(gluErrorString(e))); }
    static void on_vertex(void* vertex, void* data)
    {
        // Each three indices in a row form one triangle, the same layout as the result of
        // triangulate.
        static_cast<std::vector<unsigned>*>(data)->push_back(
            static_cast<unsigned>(reinterpret_cast<std::size_t>(vertex)));
    }

    GLUtesselator* m_tess;
};

void BM_GluTessellate(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const shapes::contour c = make_shape(kind, static_cast<unsigned>(state.range(1)));
    std::vector<std::array<GLdouble, 3>> coords;
    // The conversion to three coordinates is done once, outside the timed loop, and so is the
    // creation of the tessellator.
    for (const auto& p : c)
        coords.push_back({p.x, p.y, 0.0});
    glu_tessellator tess;
    std::vector<unsigned> result;
    for (auto _ : state) {
        result.clear();
        tess.run(coords, result);
        benchmark::DoNotOptimize(result.data());
    }
    state.SetLabel(shape_name(kind));
    state.counters["points"] = static_cast<double>(c.size());
    state.counters["triangles"] = static_cast<double>(result.size() / 3);
    state.SetComplexityN(static_cast<std::int64_t>(c.size()));
}

// The sizes of one shape for the growth fit.
void growth(benchmark::internal::Benchmark* b, int kind)
{
    for (int n : {1000, 1500, 2000, 3000, 4000, 6000, 8000, 10000})
        b->Args({kind, n});
    // Without an argument the library picks the best fitting curve itself.
    b->Complexity();
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int kind : {0, 1})
        for (int n : {10, 100, 1000, 10000})
            b->Args({kind, n});
}

} // namespace

BENCHMARK(BM_Triangulate)->Apply(sizes);
BENCHMARK(BM_GluTessellate)->Apply(sizes);
// The fit is made over all runs of one registration, so each shape is registered under its own
// name; together, star and comb would end up in one curve. Apply passes only the benchmark, so the
// lambda supplies the kind.
BENCHMARK(BM_Triangulate)->Name("BM_TriangulateGrowthStar")->Apply([](benchmark::internal::Benchmark* b) { growth(b, 0); });
BENCHMARK(BM_Triangulate)->Name("BM_TriangulateGrowthComb")->Apply([](benchmark::internal::Benchmark* b) { growth(b, 1); });
BENCHMARK(BM_GluTessellate)->Name("BM_GluTessellateGrowthStar")->Apply([](benchmark::internal::Benchmark* b) { growth(b, 0); });
BENCHMARK(BM_GluTessellate)->Name("BM_GluTessellateGrowthComb")->Apply([](benchmark::internal::Benchmark* b) { growth(b, 1); });
