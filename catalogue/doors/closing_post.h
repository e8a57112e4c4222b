// zel::doors::closing_post: the upright profile at the left or right end of a
// door frame, in the track lane of the outer door at that end, against which
// that door closes. It follows the frame's side and slope; each line's kind
// gives its width, depth, height rule and lane gap. Interior parts behind the
// doors treat a post beside their front space as blocking. The sliding-door
// hardware owns this class and its operation names.
#pragma once

#include "catalogue/base/quorvane_object.h"

namespace zel::doors {

class floor_rail;

class closing_post : public quorvane_object
{
public:
    explicit closing_post(translation_repository* repository) : quorvane_object(repository) {}

    // ---- Virtual operations after quorvane_object's, in slot order ----

    // The post's width along the frame.
    virtual int get_post_width() const = 0;
    virtual int get_post_depth() const = 0;
    // The post's height for the frame's side height on the post's side.
    virtual int get_post_height(int side_height) const = 0;
    // Room left between the post and the far end of its track lane.
    virtual int get_lane_gap(const floor_rail* rail) const = 0;

    // ---- Non-virtual operations ----

    // 0 left post, 1 right post.
    int get_side() const;
    void set_side(int side);
};

} // namespace zel::doors
