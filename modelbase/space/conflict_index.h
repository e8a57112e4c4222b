// The boxes of an object space's sized objects, sorted into a grid over the
// floor, so that a conflict search tests only the objects near the searched
// box instead of every object of the design. Each entry holds the world box
// around all of an object's collision boxes (bounding and detailed) and the
// object's place in the walk of the space's trees, so that what a search
// finds comes in the order the walk would find it. The index is a picture
// of one moment: the object space builds it again when its trees changed
// (objects added, removed, given another parent or id), and refreshes the
// boxes that a move, turn or resize may have moved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zel {

class collision_box;
class object;
class sized_object;

// An axis-aligned box in world coordinates.
struct world_box
{
    double lo[3] = {0.0, 0.0, 0.0};
    double hi[3] = {-1.0, -1.0, -1.0};

    bool empty() const { return lo[0] > hi[0]; }
    void add(const world_box& b);
    void add_point(double x, double y, double z);
    // Whether the boxes overlap, each widened by margin on every side.
    bool meets(const world_box& b, double margin = 0.0) const;
};

// The world box around the collision box's corners.
world_box world_box_of(const collision_box& box);
// The world box around all the object's collision boxes, the bounding one
// and the detailed ones; empty for a placebox.
world_box world_box_of(const sized_object& o);

class conflict_index
{
public:
    // The candidates: the sized objects of the trees under the roots (in
    // their order; place boxes never, their children yes).
    void build(const std::vector<object*>& roots);
    // The indexed objects whose boxes meet the box (widened by a little
    // more than the search's tolerance), in the walk's order, leaving out
    // those of the excluded root's tree.
    void candidates(const world_box& box, const object* excluded_root, std::vector<sized_object*>& out) const;
    std::size_t size() const { return m_entries.size(); }
    // Follows a move, turn or resize of `changed`, which may lie outside the
    // indexed trees: the boxes are taken again of every entry that it may
    // have moved: its own, those of the objects above it in its tree (their
    // boxes may span it), and those of the objects whose boxes are reckoned
    // in its frame (their frames stand in it: the objects below it, and any
    // whose boxes it is the reference of). The same as a build over the same
    // trees; false when the index cannot follow (nothing of it was on the
    // grid), and the caller builds it again.
    bool refresh(const object& changed);

private:
    struct entry
    {
        sized_object* found;
        const object* root;
        world_box box;
        // The objects whose frames the boxes are reckoned in (at the last build or refresh).
        std::vector<const object*> frames;
    };

    void cells_of(const world_box& b, int& x0, int& z0, int& x1, int& z1) const;
    // Puts the entry into the cells its box covers (or among the large ones), or takes it out.
    void place(std::uint32_t i);
    void lift(std::uint32_t i);
    void note_frames(std::uint32_t i);

    std::vector<entry> m_entries; // in the walk's order
    // The grid over x and z: the entries of each cell, and those too large
    // for the grid, which every search tests.
    double m_origin[2] = {0.0, 0.0};
    double m_cell = 1.0;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::vector<std::uint32_t>> m_cells;
    std::vector<std::uint32_t> m_large;
    mutable std::vector<std::uint32_t> m_seen; // a search's stamp per entry
    mutable std::uint32_t m_stamp = 0;
    // Each indexed object's entry, and for each object the entries whose boxes are reckoned in its frame.
    std::unordered_map<const object*, std::uint32_t> m_entry_of;
    std::unordered_map<const object*, std::vector<std::uint32_t>> m_framed;
};

} // namespace zel
