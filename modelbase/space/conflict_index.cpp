// The grid of the conflict searches' candidates.
#include "modelbase/space/conflict_index.h"

#include "modelbase/objects/collision.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/objects/sized_object.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zel {

namespace {

// Boxes that meet by more than the search's tolerance (1e-6) meet here by
// far more than this, whatever the rounding of their corners.
constexpr double candidate_margin = 1.0;
// Cells per axis at most, and the cells an entry may cover before it is
// tested by every search instead.
constexpr int max_cells_per_axis = 512;
// An entry covering 16 by 16 cells still goes on the grid; one covering 257 cells goes to m_large.
constexpr long max_cells_per_entry = 256;

// Walks the tree with each parent before its children and fills the two vectors in parallel.
// Placeboxes are left out, but their children are still visited.
void collect(object& o, const object* root, std::vector<sized_object*>& objects, std::vector<const object*>& roots)
{
    auto* sized = dynamic_cast<sized_object*>(&o);
    if (sized && !dynamic_cast<placebox*>(sized)) {
        objects.push_back(sized);
        roots.push_back(root);
    }
    for (object* child : o.get_child_objects()) {
        collect(*child, root, objects, roots);
    }
}

// The objects whose frames the box is reckoned in: its reference and the frames that stands in.
void add_frames_of(const collision_box& box, std::vector<const object*>& frames)
{
    for (const object* f = box.get_object(); f; f = f->get_frame_parent()) {
        frames.push_back(f);
    }
}

// The world box around the object's collision boxes, and the frames they are reckoned in (none: not wanted).
world_box box_and_frames(const sized_object& o, std::vector<const object*>* frames)
{
    world_box b;
    // A placebox keeps an empty box and no frames, so it never meets anything.
    if (dynamic_cast<const placebox*>(&o)) {
        return b;
    }
    const collision_box bounding = o.get_bounding_collision_box();
    b.add(world_box_of(bounding));
    if (frames) {
        add_frames_of(bounding, *frames);
    }
    for (const collision_box& c : o.get_collision_boxes()) {
        b.add(world_box_of(c));
        if (frames) {
            add_frames_of(c, *frames);
        }
    }
    if (frames) {
        // Sorted and free of duplicates, so that refresh can compare two frame lists with a plain
        // !=.
        std::sort(frames->begin(), frames->end());
        frames->erase(std::unique(frames->begin(), frames->end()), frames->end());
    }
    return b;
}

// Compares exactly, without a tolerance. Two empty boxes are equal whatever their corners hold.
bool same_box(const world_box& a, const world_box& b)
{
    if (a.empty() || b.empty()) {
        return a.empty() == b.empty();
    }
    return std::equal(a.lo, a.lo + 3, b.lo) && std::equal(a.hi, a.hi + 3, b.hi);
}

} // namespace

void world_box::add(const world_box& b)
{
    if (b.empty()) {
        return;
    }
    // An empty box has no bounds to widen, so it takes over the other box whole.
    if (empty()) {
        *this = b;
        return;
    }
    for (int i = 0; i < 3; ++i) {
        lo[i] = std::min(lo[i], b.lo[i]);
        hi[i] = std::max(hi[i], b.hi[i]);
    }
}

void world_box::add_point(double x, double y, double z)
{
    const double p[3] = {x, y, z};
    if (empty()) {
        for (int i = 0; i < 3; ++i) {
            lo[i] = hi[i] = p[i];
        }
        return;
    }
    for (int i = 0; i < 3; ++i) {
        lo[i] = std::min(lo[i], p[i]);
        hi[i] = std::max(hi[i], p[i]);
    }
}

// Treats both boxes as grown by the margin on every side, hence twice the margin between them.
// With margin 1, a box ending at 10 meets one starting at 12 but not one starting at 12.5.
bool world_box::meets(const world_box& b, double margin) const
{
    if (empty() || b.empty()) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (lo[i] > b.hi[i] + 2.0 * margin || b.lo[i] > hi[i] + 2.0 * margin) {
            return false;
        }
    }
    return true;
}

// The result is parallel to the world axes, so for a rotated box it is larger than the box itself.
// It can suggest a meeting that isn't there, but doesn't miss one.
world_box world_box_of(const collision_box& box)
{
    world_box b;
    for (const vector3<double>& c : box.get_world_corners()) {
        b.add_point(c.x, c.y, c.z);
    }
    return b;
}

world_box world_box_of(const sized_object& o)
{
    return box_and_frames(o, nullptr);
}

// Discards the previous contents and builds entries, frame lists and grid anew. Entries hold plain
// pointers, so the objects must outlive their use by refresh and candidates. An entry's index is
// its place in the tree walk. Null roots are skipped.
void conflict_index::build(const std::vector<object*>& roots)
{
    std::vector<sized_object*> objects;
    std::vector<const object*> object_roots;
    for (object* root : roots) {
        if (root) {
            collect(*root, root, objects, object_roots);
        }
    }
    m_entries.clear();
    m_entries.reserve(objects.size());
    m_entry_of.clear();
    m_framed.clear();
    world_box all;
    std::vector<double> sizes;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        entry e{objects[i], object_roots[i], {}, {}};
        e.box = box_and_frames(*objects[i], &e.frames);
        all.add(e.box);
        if (!e.box.empty()) {
            // The grid lies in x and z only, so height plays no part in the cell size.
            sizes.push_back(std::max(e.box.hi[0] - e.box.lo[0], e.box.hi[2] - e.box.lo[2]));
        }
        m_entries.push_back(std::move(e));
        const auto index = static_cast<std::uint32_t>(i);
        m_entry_of.emplace(objects[i], index);
        for (const object* f : m_entries.back().frames) {
            m_framed[f].push_back(index);
        }
    }
    m_cells.clear();
    m_large.clear();
    m_seen.assign(m_entries.size(), 0);
    m_stamp = 0;
    // Zero columns mean that there is no grid. This remains so when no object has a box, and both
    // refresh and candidates check for it.
    m_columns = m_rows = 0;
    if (all.empty()) {
        return;
    }
    const double width = all.hi[0] - all.lo[0];
    const double depth = all.hi[2] - all.lo[2];
    // About one cell per object, but no smaller than a typical object.
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<long>(sizes.size() / 2), sizes.end());
    // The median, so a few very large objects don't inflate the cells: sizes 2, 3 and 100 give 3.
    const double typical = sizes.empty() ? 0.0 : sizes[sizes.size() / 2];
    const double per_object = std::sqrt(std::max(width * depth, 1.0) / static_cast<double>(m_entries.size()));
    // For example, 50 entries over 10000 by 5000 with a median size of 600 give 1000 per object
    // and a cell of 1000, hence 11 columns and 6 rows. The lower bound of 1 keeps the divisions
    // below valid when all boxes are flat.
    m_cell = std::max({typical, per_object, std::max(width, depth) / max_cells_per_axis, 1.0});
    m_origin[0] = all.lo[0];
    m_origin[1] = all.lo[2];
    // The cap matters when the cell is exactly width / 512: the quotient plus one would be 513.
    // cells_of then clamps the far edge into the last column.
    m_columns = std::min(max_cells_per_axis, static_cast<int>(width / m_cell) + 1);
    m_rows = std::min(max_cells_per_axis, static_cast<int>(depth / m_cell) + 1);
    m_cells.resize(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows));
    // Placing needs the origin, cell size and counts set above, because cells_of reads them.
    for (std::uint32_t i = 0; i < m_entries.size(); ++i) {
        place(i);
    }
}

void conflict_index::place(std::uint32_t i)
{
    const world_box& b = m_entries[i].box;
    if (b.empty()) {
        return;
    }
    int x0, z0, x1, z1;
    cells_of(b, x0, z0, x1, z1);
    // lift repeats this test to find out which list holds the entry, so the two must stay the
    // same.
    if (static_cast<long>(x1 - x0 + 1) * (z1 - z0 + 1) > max_cells_per_entry) {
        m_large.push_back(i);
        return;
    }
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            m_cells[static_cast<std::size_t>(z) * m_columns + x].push_back(i);
        }
    }
}

// Undoes place by working out the same cells again from the stored box. It must therefore run
// before the box is changed and on the grid the entry was placed on.
void conflict_index::lift(std::uint32_t i)
{
    const world_box& b = m_entries[i].box;
    if (b.empty()) {
        return;
    }
    // A cell's entries are in no order (a search sorts what it found).
    const auto take_out = [i](std::vector<std::uint32_t>& list) {
        if (const auto at = std::find(list.begin(), list.end(), i); at != list.end()) {
            *at = list.back();
            list.pop_back();
        }
    };
    int x0, z0, x1, z1;
    cells_of(b, x0, z0, x1, z1);
    if (static_cast<long>(x1 - x0 + 1) * (z1 - z0 + 1) > max_cells_per_entry) {
        take_out(m_large);
        return;
    }
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            take_out(m_cells[static_cast<std::size_t>(z) * m_columns + x]);
        }
    }
}

void conflict_index::note_frames(std::uint32_t i)
{
    // A frame the entry did not stand in before (a reference set anew) gets
    // the entry among its framed ones; one it left keeps it: a refresh too many.
    for (const object* f : m_entries[i].frames) {
        std::vector<std::uint32_t>& framed = m_framed[f];
        if (std::find(framed.begin(), framed.end(), i) == framed.end()) {
            framed.push_back(i);
        }
    }
}

// Brings up to date the entries standing in the changed object's frame, and those of the object
// itself and its ancestors. Returns false when a box changed but there is no grid, and the caller
// then has to build again. Objects added since the last build get no entry here.
bool conflict_index::refresh(const object& changed)
{
    std::vector<std::uint32_t> stale;
    if (const auto framed = m_framed.find(&changed); framed != m_framed.end()) {
        // A copy, because note_frames may append to the lists in m_framed while the loop below
        // runs.
        stale = framed->second;
    }
    for (const object* o = &changed; o; o = o->get_parent()) {
        if (const auto e = m_entry_of.find(o); e != m_entry_of.end()) {
            stale.push_back(e->second);
        }
    }
    // An entry can be found both by its frame and as an ancestor; it needs refreshing only once.
    std::sort(stale.begin(), stale.end());
    stale.erase(std::unique(stale.begin(), stale.end()), stale.end());
    for (const std::uint32_t i : stale) {
        entry& e = m_entries[i];
        std::vector<const object*> frames;
        const world_box now = box_and_frames(*e.found, &frames);
        const bool new_frames = frames != e.frames;
        e.frames = std::move(frames);
        if (new_frames) {
            note_frames(i);
        }
        // An unchanged box covers the same cells, so the grid can stay as it is. The frames are
        // already updated by then, as they can change without the box moving.
        if (same_box(now, e.box)) {
            continue;
        }
        if (m_columns == 0) {
            return false; // no grid to put it on: built again
        }
        // The order matters: lift needs the old box to find the cells to clear, place the new one.
        lift(i);
        e.box = now;
        place(i);
    }
    return true;
}

// Gives the inclusive cell range of the box widened by the margin. With origin 0 and cell 100, x
// from 95 to 140 gives columns 0 to 1. Parts beyond the grid are clamped to its edge cells, for
// entries and searches alike, so an object moved outside since the build is still found there.
// Clamping before the cast keeps the value within int.
void conflict_index::cells_of(const world_box& b, int& x0, int& z0, int& x1, int& z1) const
{
    const auto cell = [this](double v, double origin, int count) {
        const double c = std::floor((v - origin) / m_cell);
        return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(count - 1)));
    };
    x0 = cell(b.lo[0] - candidate_margin, m_origin[0], m_columns);
    x1 = cell(b.hi[0] + candidate_margin, m_origin[0], m_columns);
    z0 = cell(b.lo[2] - candidate_margin, m_origin[1], m_rows);
    z1 = cell(b.hi[2] + candidate_margin, m_origin[1], m_rows);
}

// Collects the entries whose boxes come near the given one, leaving out those under the excluded
// root. These are only candidates; the exact test is left to the caller. Although const, it writes
// the search marks, so two searches must not run on one index at the same time.
void conflict_index::candidates(const world_box& box, const object* excluded_root,
                                std::vector<sized_object*>& out) const
{
    out.clear();
    if (box.empty() || m_entries.empty() || m_columns == 0) {
        return;
    }
    // A new stamp makes all marks of earlier searches out of date without clearing them. When the
    // counter wraps to 0, old marks could match again, so they are reset and counting restarts at
    // 1.
    if (++m_stamp == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_stamp = 1;
    }
    std::vector<std::uint32_t> found;
    const auto offer = [&](std::uint32_t i) {
        // An entry lies in each cell it covers, so a search over several cells can come across it
        // repeatedly.
        if (m_seen[i] == m_stamp) {
            return;
        }
        m_seen[i] = m_stamp;
        const entry& e = m_entries[i];
        // Sharing a cell isn't enough: the boxes may be apart within it, or at different heights.
        if (e.root != excluded_root && e.box.meets(box, candidate_margin)) {
            found.push_back(i);
        }
    };
    int x0, z0, x1, z1;
    cells_of(box, x0, z0, x1, z1);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            for (const std::uint32_t i : m_cells[static_cast<std::size_t>(z) * m_columns + x]) {
                offer(i);
            }
        }
    }
    for (const std::uint32_t i : m_large) {
        offer(i);
    }
    // Index order is the order of the tree walk, so the result doesn't depend on how refreshes
    // have shuffled the cells.
    std::sort(found.begin(), found.end());
    out.reserve(found.size());
    for (const std::uint32_t i : found) {
        out.push_back(m_entries[i].found);
    }
}

} // namespace zel
