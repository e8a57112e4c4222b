// zel::doors::closing_post: the upright profile at the left or right end of a
// door frame, in the track lane of the outer door at that end, against which
// that door closes. It follows the frame's side and slope; each line's kind
// gives its width, depth, height rule and lane gap and its cross-section.
// Interior parts behind the doors treat a post beside their front space as
// blocking. The sliding-door hardware owns this class and its operation names.
// Defined in catalogue/doors/hardware/closing_posts.cpp with the Tarvel and Quellin kinds.
//
// Lengths are tenths of a millimetre. The cross-section lies in the post's
// x-z plane, drawn for a left post; a right post mirrors it.
#pragma once

#include "catalogue/base/quorvane_object.h"
#include "graphics/primitives/path_extrusion.h"
#include "graphics/primitives/polygon.h"

#include <vector>

namespace zel::doors {

class floor_rail;
class frame;

class closing_post : public quorvane_object
{
public:
    // A left post on the fronts layer, its extrusion named "closing_post".
    explicit closing_post(translation_repository* repository);

    // ---- Overrides of quorvane_object's operations, in slot order ----

    // A red pen of width 2 on the extrusion; the normal pen again.
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    // A colour of "PROFILE_COLORS"; the kinds name their own group.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void do_publish(unsigned flags) override;
    // Only in a frame: the path along the frame's outline at the post's side
    // (straight up an unsloped side, else up to the slope and along it).
    // A post read from a design takes its side from the frame's ids first.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    // Width and depth the post's own; the height stays.
    bool adapt_size(vector3<int>& size) override;
    // In a frame: the side by the position's x against half the frame's
    // width, the frame told (it replaces that side's post and fits its door
    // group between the posts), the side set; then the sized object's placing.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Over a frame with doors: the left end (x 0, the first door's lane)
    // when x is in the frame's left half, else the right end (the last
    // door's lane); y 0; z the lane's far end less the post's depth and lane
    // gap. Refused over anything else, without doors or a floor rail, or
    // where the frame's line takes no post of this kind.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // Over a frame: the post's width and depth, its height from the frame's
    // side height at its side.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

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
    // A change between left and right mirrors the cross-section (x to -x,
    // order reversed) and puts it at x = post width for a right post.
    void set_side(int side);

    const primitives::path_extrusion& get_extrusion() const { return m_extrusion; }
    const primitives::polygon& get_outline() const { return m_outline; }

protected:
    closing_post(const closing_post&) = default;
    // The kind's cross-section, drawn for a left post, with capped ends.
    void set_cross_section(const std::vector<std::pair<int, int>>& points);

private:
    int m_side = 0;
    primitives::polygon m_outline;
    primitives::path_extrusion m_extrusion;
};

// The corners of a frame's outline in its x-y plane: up the left side, along
// the top with its slopes, down the right side.
std::vector<vector3<int>> build_frame_outline(const frame& f);

namespace tarvel {

// 450 wide, 380 deep, 45 mm lower than the frame at its side, centred in its
// lane; a colour of "PROF_ALU".
class tarvel_closing_post : public closing_post
{
public:
    explicit tarvel_closing_post(translation_repository* repository);

    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    int get_post_width() const override;
    int get_post_depth() const override;
    int get_post_height(int side_height) const override;
    int get_lane_gap(const floor_rail* rail) const override;
};

} // namespace tarvel

namespace quellin {

// 250 wide, 340 deep, 20 mm lower than the frame at its side, 5 mm short of
// its lane's end; a colour of "ALLOWED_PROFILE_COLORS_QUELLIN_OTHER".
class quellin_closing_post : public closing_post
{
public:
    explicit quellin_closing_post(translation_repository* repository);

    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    int get_post_width() const override;
    int get_post_depth() const override;
    int get_post_height(int side_height) const override;
    int get_lane_gap(const floor_rail* rail) const override;
};

} // namespace quellin

} // namespace zel::doors
