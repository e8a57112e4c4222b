// Building the bounding-volume hierarchy: binned surface-area splits over the
// box centres, boxes widened a little so that rounding never loses a hit.
#include "Main/views/rt_bvh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace views {

namespace {

// Builds a tree of nodes over a list of item boxes by reordering an array of item indices, so that
// every node covers one contiguous run of it. build pads the boxes, takes their centres and starts
// build_node, which appends a node, splits its run by comparing binned costs and recurses into
// both halves. The layout matters to traverse in the header: a node's first child must sit
// directly behind it, and a count of 0 marks an inner node.
constexpr std::uint32_t leaf_size = 4;
// Also bounds the fixed stack in traverse: each level adds at most one waiting node, so a depth of
// 60 needs about 61 of its 128 entries. Raising this value means checking that array.
constexpr int max_depth = 60;
constexpr int bin_count = 16;

double axis(const vector3<double>& v, int a)
{
    return a == 0 ? v.x : a == 1 ? v.y : v.z;
}

// Inverted on purpose: the first grow replaces both corners, so no special case is needed for the
// first box.
rt_box empty_box()
{
    const double big = std::numeric_limits<double>::max();
    return {vector3<double>(big, big, big), vector3<double>(-big, -big, -big)};
}

void grow(rt_box& b, const rt_box& o)
{
    b.lo = vector3<double>(std::min(b.lo.x, o.lo.x), std::min(b.lo.y, o.lo.y), std::min(b.lo.z, o.lo.z));
    b.hi = vector3<double>(std::max(b.hi.x, o.hi.x), std::max(b.hi.y, o.hi.y), std::max(b.hi.z, o.hi.z));
}

// Half the surface, which is enough because costs are only compared: a 1 × 2 × 3 box gives 2 + 6 +
// 3 = 11. The inverted empty box must give 0, since its negative extents would multiply to a
// positive area.
double area(const rt_box& b)
{
    if (b.lo.x > b.hi.x)
        return 0.0;
    const vector3<double> e = b.hi - b.lo;
    return e.x * e.y + e.y * e.z + e.z * e.x;
}

// The box widened by a small part of its size and position.
rt_box padded(const rt_box& b)
{
    const vector3<double> e = b.hi - b.lo;
    const double scale = std::max({std::fabs(b.lo.x), std::fabs(b.lo.y), std::fabs(b.lo.z), std::fabs(b.hi.x),
                                   std::fabs(b.hi.y), std::fabs(b.hi.z), e.x, e.y, e.z});
    // The constant term still gives thickness to a flat box at the origin. For a box from -1000 to
    // 1000 on each axis the scale is 2000 and the pad 2.001e-6.
    const double pad = scale * 1e-9 + 1e-9;
    const vector3<double> p(pad, pad, pad);
    return {b.lo - p, b.hi + p};
}

} // namespace

// A zero component gets the reciprocal 0 instead of infinity; enters never multiplies by it,
// because it tests such an axis by comparing the origin with the slab.
rt_box_ray::rt_box_ray(const vector3<double>& origin, const vector3<double>& direction)
    : o{origin.x, origin.y, origin.z}, d{direction.x, direction.y, direction.z}
{
    for (int a = 0; a < 3; ++a)
        inv[a] = d[a] != 0.0 ? 1.0 / d[a] : 0.0;
}

// Any earlier tree is discarded first, so an empty list leaves a hierarchy that traverse leaves at
// once. The indices start in input order and are then permuted by build_node.
void rt_bvh::build(const std::vector<rt_box>& boxes)
{
    m_nodes.clear();
    m_items.clear();
    if (boxes.empty())
        return;
    std::vector<rt_box> padded_boxes(boxes.size());
    std::vector<vector3<double>> centres(boxes.size());
    m_items.resize(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        padded_boxes[i] = padded(boxes[i]);
        centres[i] = (boxes[i].lo + boxes[i].hi) * 0.5;
        m_items[i] = static_cast<std::uint32_t>(i);
    }
    // Only an estimate (100 boxes reserve 51 nodes); leaves with fewer items than leaf_size can
    // make the vector grow further.
    m_nodes.reserve(2 * boxes.size() / leaf_size + 1);
    build_node(padded_boxes, centres, 0, static_cast<std::uint32_t>(boxes.size()), 0);
}

// Covers m_items[begin, end) and returns the index of its own node. The recursion can reallocate
// m_nodes, so the node is reached through its index and never through a kept reference.
std::uint32_t rt_bvh::build_node(std::vector<rt_box>& boxes, std::vector<vector3<double>>& centres,
                                 std::uint32_t begin, std::uint32_t end, int depth)
{
    const std::uint32_t index = static_cast<std::uint32_t>(m_nodes.size());
    m_nodes.emplace_back();
    rt_box bounds = empty_box();
    rt_box centre_bounds = empty_box();
    for (std::uint32_t i = begin; i < end; ++i) {
        grow(bounds, boxes[m_items[i]]);
        const vector3<double>& c = centres[m_items[i]];
        grow(centre_bounds, {c, c});
    }
    m_nodes[index].box = bounds;
    const std::uint32_t count = end - begin;

    auto make_leaf = [&] {
        m_nodes[index].first = begin;
        m_nodes[index].count = count;
        return index;
    };
    // At the depth limit a leaf takes whatever is left, so it can hold more than leaf_size items.
    if (count <= leaf_size || depth >= max_depth)
        return make_leaf();

    const vector3<double> extent = centre_bounds.hi - centre_bounds.lo;
    const int a = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
    const double lo = axis(centre_bounds.lo, a);
    const double width = axis(extent, a);
    // The widest axis has no width, so all centres coincide and no plane separates them. The
    // negated test also catches NaN.
    if (!(width > 0.0))
        return make_leaf();

    // With lo 0 and width 8, a centre at 3 falls in bin 6; one at 8 computes 16 and is clamped to
    // 15.
    auto bin_of = [&](std::uint32_t item) {
        const int b = static_cast<int>((axis(centres[item], a) - lo) / width * bin_count);
        return std::clamp(b, 0, bin_count - 1);
    };
    rt_box bin_box[bin_count];
    std::uint32_t bin_n[bin_count] = {};
    for (rt_box& b : bin_box)
        b = empty_box();
    for (std::uint32_t i = begin; i < end; ++i) {
        const int b = bin_of(m_items[i]);
        grow(bin_box[b], boxes[m_items[i]]);
        ++bin_n[b];
    }
    // Entry b describes bins b to 15 together, gathered from the right so that the sweep below can
    // price each split in one pass. Entry 0 is never set or read.
    double right_area[bin_count];
    std::uint32_t right_n[bin_count];
    rt_box acc = empty_box();
    std::uint32_t n = 0;
    for (int b = bin_count - 1; b > 0; --b) {
        grow(acc, bin_box[b]);
        n += bin_n[b];
        right_area[b] = area(acc);
        right_n[b] = n;
    }
    double best_cost = std::numeric_limits<double>::max();
    int best_split = -1;
    acc = empty_box();
    n = 0;
    for (int b = 1; b < bin_count; ++b) {
        grow(acc, bin_box[b - 1]);
        n += bin_n[b - 1];
        if (n == 0 || right_n[b] == 0)
            continue;
        // Each side costs its area times its item count, as a measure of how often a ray enters it
        // and how many tests follow. Sides of area 2 with 3 items and 5 with 4 items cost 26.
        const double cost = area(acc) * n + right_area[b] * right_n[b];
        if (cost < best_cost) {
            best_cost = cost;
            best_split = b;
        }
    }
    std::uint32_t mid;
    // Reached when no cost compares below the largest double, for instance when areas overflow.
    // Halving by centre order still gives two non-empty sides.
    if (best_split < 0) {
        mid = begin + count / 2;
        std::nth_element(m_items.begin() + begin, m_items.begin() + mid, m_items.begin() + end,
                         [&](std::uint32_t x, std::uint32_t y) { return axis(centres[x], a) < axis(centres[y], a); });
    } else {
        // Uses the same bin_of as the counting, so both sides receive exactly the items that were
        // priced and neither is empty.
        const auto it = std::partition(m_items.begin() + begin, m_items.begin() + end,
                                       [&](std::uint32_t item) { return bin_of(item) < best_split; });
        mid = static_cast<std::uint32_t>(it - m_items.begin());
    }

    // This half must be built first: its node is then appended at index + 1, where traverse
    // expects it. Only the second child's index needs storing.
    build_node(boxes, centres, begin, mid, depth + 1);
    const std::uint32_t second = build_node(boxes, centres, mid, end, depth + 1);
    m_nodes[index].first = second;
    m_nodes[index].count = 0;
    return index;
}

} // namespace views
