// The front view's wall measures: the side walls that run along the line of
// sight and that the camera sees give breakpoints (their corners and the inner
// edges of their slopes); a chain of horizontal measures between them runs
// above the room, and the outermost side walls get vertical measures of the
// room height, divided at the slope start.
#pragma once

#include "Common/render/measure_layout.h"
#include "Common/render/render_scene.h"

#include <vector>

class camera;

namespace glutil {

struct overlay_context;

// A visible side wall with its lateral position in the view.
struct front_side_wall
{
    const scene_object* wall = nullptr;
    int q = 0;
    scene_wall_dimensions dims;
};

struct front_breakpoints
{
    // Lateral positions (model units), one per whole millimetre, ascending.
    std::vector<int> breakpoints;
    // The visible side walls with the smallest and the largest lateral position.
    front_side_wall first;
    front_side_wall last;

    bool empty() const { return first.wall == nullptr; }
};

// Walls without dimensions are passed over.
front_breakpoints find_front_breakpoints(const std::vector<scene_object*>& walls, const camera& front_camera);

// Merges values of the same whole millimetre (the first of them stays) and
// sorts ascending.
std::vector<int> merge_breakpoints(const std::vector<int>& values);

// A horizontal measure from `from` to `to` (wall-local z) 1005 above the height.
measure_layout front_horizontal_measure(const scene_object& wall, int from, int to, int height,
                                        const overlay_context& context, const label_extent_fn& extent);
// A vertical measure from `from` to `to` (wall-local y) 1000 in front of the
// wall (local z -1000), labelled on the left (upward font) or the right
// (downward font).
measure_layout front_vertical_measure(const scene_object& wall, int from, int to, bool label_left,
                                      const overlay_context& context, const label_extent_fn& extent);

// Every measure of the front view, in drawing order.
std::vector<measure_layout> front_measures(const front_breakpoints& found, const overlay_context& context,
                                           const label_extent_fn& extent);

// Every measure the front view draws on the context's space (none without a
// visible side wall), its labels measured in the context's fonts.
std::vector<measure_layout> drawn_front_measures(const overlay_context& context);

void draw_front_measures(const overlay_context& context);

} // namespace glutil
