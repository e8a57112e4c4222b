// The opaque meshes of a scene walk drawn from a few large vertex buffers
// instead of one draw per mesh: the walk records each mesh with its model
// matrix (object to world) and draw flags, and the batches copy the meshes in
// world coordinates into chunks of a few tens of thousands of corners, each
// drawn with one call per run of equal state (texture, culling, pen). A chunk
// holds the meshes of whole top-level objects in walk order and is kept while
// the walk meets the same meshes at the same places again: after a change
// only the chunks that hold what changed are built again. Edge visibility is
// worked out again when the view changes. Meshes a batch cannot draw exactly
// as their render mode would (other texture modes) are drawn one by one, in
// their place in the walk's order.
#pragma once

#include "graphics/matrix.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class camera;
class indexedfaceset;
class projector;

namespace glutil {

// What the batches draw of each mesh: the colour mode's filled faces (polygon
// offset), visible edges and line segments; or the lit faces of a shader
// program (lighting mode with shaders), no edges.
enum class batch_style
{
    colour,
    lit,
};

// One mesh the walk drew: its face set, the revision it had, its model
// matrix, its draw flags and the top-level object it belongs to.
struct batch_entry
{
    const indexedfaceset* mesh = nullptr;
    std::uint64_t revision = 0;
    matrix<double, 4> model;
    int flags = 0;
    const void* root = nullptr;
    bool immediate = false; // drawn one by one (not batchable)

    bool same_as(const batch_entry& other) const;
};

class scene_batches
{
public:
    explicit scene_batches(batch_style style);
    ~scene_batches();
    scene_batches(const scene_batches&) = delete;
    scene_batches& operator=(const scene_batches&) = delete;

    batch_style style() const { return m_style; }

    // Whether a batch draws the face set exactly as the style's mode does.
    static bool batchable(const indexedfaceset& mesh, batch_style style);

    // The colour style's drawing state in the current context, under the
    // renderer's view state, drawn once wholly beyond the clip volume (one
    // fill and one edge of a chunk of its own, its buffers freed after): a
    // software rasteriser makes its machine code for a state at its first
    // draw; no pixel changes. Plain OpenGL calls, so that a worker may make
    // them in a context it holds; the matrices are left as identities.
    static void prepare_colour_draw();

    // A new walk: the recorded meshes are forgotten (the chunks stay).
    void begin();
    void add(const batch_entry& entry) { m_entries.push_back(entry); }
    std::size_t recorded() const { return m_entries.size(); }

    // Draws what was recorded, in order, under the camera's view (the current
    // model-view matrix is the camera's): chunks are reused, built or
    // refreshed, and every immediate entry is handed to `draw_one`. `program`
    // is the lit style's shader program.
    void draw(const camera& cam, const projector& proj, unsigned program,
              const std::function<void(const batch_entry&)>& draw_one);

    // Chunks unused in the last `max_age` draws are deleted.
    void end_frame(std::uint64_t max_age = 8);

    // Deletes every buffer (a context of the share group current), or
    // forgets them (the share group is gone).
    void clear();
    void forget_all();

    // For tests and benchmarks: the chunks kept, and how many were built.
    std::size_t chunks() const { return m_chunks.size(); }
    std::uint64_t chunk_builds() const { return m_builds; }

    struct chunk;

private:
    chunk* find_reusable(std::size_t at) const;
    std::unique_ptr<chunk> build(std::size_t first, std::size_t count);
    void refresh_edges(chunk& c, const camera& cam, const projector& proj, const matrix<double, 4>& view);
    void draw_chunk(const chunk& c, unsigned program) const;

    batch_style m_style;
    std::vector<batch_entry> m_entries;
    std::vector<std::unique_ptr<chunk>> m_chunks;
    // Chunks by the face set of their first entry.
    std::unordered_multimap<const indexedfaceset*, chunk*> m_by_first;
    std::uint64_t m_frame = 1;
    std::uint64_t m_builds = 0;
};

} // namespace glutil
