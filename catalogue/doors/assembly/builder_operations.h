// What the door-system tools and the end search of the snapping ask of the
// system builder beyond its record: the room analyses, the preview, the
// build and the wall attachments. The plug-in installs the implementation
// that forwards to the one builder (set_builder_operations); tests install
// doubles. Without one the tools build nothing and say so in the log.
#pragma once

#include "catalogue/doors/assembly/system_builder2.h"
#include "graphics/geometry.h"

namespace zel {
class object_space;
class sloped_object;
class wall;
class wall_obstacle;
} // namespace zel

namespace zel::doors {

class system;
class wall_attachment;

class builder_operations
{
public:
    virtual ~builder_operations();

    // Whether the wall (or a side of the obstacle) runs parallel to a
    // system through the point in the direction, at the distance behind
    // it within the tolerance; fills the record's wall, side, position and
    // parallel-end flag.
    virtual bool wall_runs_parallel(const geometry::vector<double, 2>& point,
                                    const geometry::vector<double, 2>& direction, const wall& w, double distance,
                                    double tolerance, wall_snap_params& out) = 0;
    virtual bool obstacle_side_runs_parallel(const geometry::vector<double, 2>& point,
                                             const geometry::vector<double, 2>& direction, const wall_obstacle& o,
                                             double distance, double tolerance, wall_snap_params& out) = 0;
    // Puts the end of a system on the centre line (a point and a direction)
    // onto the record's wall or obstacle side; false when the line misses it.
    virtual bool get_attachment_point(const geometry::vector<double, 2>& line_point,
                                      const geometry::vector<double, 2>& line_direction, wall_snap_params& record,
                                      geometry::vector<double, 2>& end_point) = 0;
    // Shapes the preview in the space from the builder's ends and sets its error state.
    virtual void update_preview(object_space& space, sloped_object& preview) = 0;
    virtual bool preview_has_error(object_space& space, sloped_object& preview) = 0;
    // The new system, added to the space (null when nothing was built).
    virtual system* build_system(object_space& space, bool analyse) = 0;
    // A new attachment for the wall end, added to the space (null when none was made).
    virtual wall_attachment* create_wall_attachment(const wall_snap_params& record,
                                                    const geometry::vector<double, 2>& end_point,
                                                    const geometry::vector<double, 2>& direction, int depth,
                                                    int track_count, object_space& space) = 0;
};

// The installed operations, or null.
builder_operations* get_builder_operations();
// Not owned; null takes them away.
void set_builder_operations(builder_operations* operations);

} // namespace zel::doors
