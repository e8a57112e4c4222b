// A drawing part: a titled view of scene primitives with a size at scale
// 1:1, margins, placement flags and overlays on top.
#pragma once

#include "graphics/camera.h"
#include "graphics/vector3.h"
#include "modelbase/printer/overlays.h"
#include "modelbase/printer/part.h"
#include "util/refcount_ptr.h"

#include <string>
#include <vector>

namespace primitives {
class basic_object;
}

namespace printer {

// Free space around a drawing on the page, in page units (0.1 mm).
struct boundaries
{
    boundaries() = default;
    boundaries(double left, double right, double top, double bottom)
        : left(left), right(right), top(top), bottom(bottom)
    {
    }
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

// Defaults: no title, the default camera, size 0, no primitives, no margins, starts no new page, fitted
// (not fixed) scale, starts a new scale group, source y axis up, the other
// placement flags off.
class drawing : public part
{
public:
    drawing();
    drawing(const drawing&) = default;
    drawing& operator=(const drawing&) = default;
    ~drawing() override;

    void accept(part_writer& writer) const override;

    void set_title(std::string title) { m_title = std::move(title); }
    const std::string& get_title() const { return m_title; }
    // Where the view is seen from.
    void set_camera(const camera& c) { m_camera = c; }
    const camera& get_camera() const { return m_camera; }
    // Width, height and depth of the drawing at scale 1:1, in drawing units (0.1 mm).
    void set_size(const vector3<double>& size) { m_size = size; }
    const vector3<double>& get_size() const { return m_size; }
    void set_margins(const boundaries& margins) { m_margins = margins; }
    const boundaries& get_margins() const { return m_margins; }

    // The scene primitives to draw; they are not owned and must outlive the drawing.
    void set_primitives(std::vector<primitives::basic_object*> primitives) { m_primitives = std::move(primitives); }
    const std::vector<primitives::basic_object*>& get_primitives() const { return m_primitives; }

    // Overlays are painted in the order added.
    void add_overlay(refcount_ptr<overlays::basic> overlay);
    const std::vector<refcount_ptr<overlays::basic>>& get_overlays() const { return m_overlays; }

    void set_starts_new_page(bool b) { m_starts_new_page = b; }
    bool get_starts_new_page() const { return m_starts_new_page; }
    void set_fixed_scale(bool b) { m_fixed_scale = b; }
    bool get_fixed_scale() const { return m_fixed_scale; }
    void set_starts_new_scale(bool b) { m_starts_new_scale = b; }
    bool get_starts_new_scale() const { return m_starts_new_scale; }
    void set_keep_same_orientation(bool b) { m_keep_same_orientation = b; }
    bool get_keep_same_orientation() const { return m_keep_same_orientation; }
    void set_only_reduce_scale_on_new_page(bool b) { m_only_reduce_scale_on_new_page = b; }
    bool get_only_reduce_scale_on_new_page() const { return m_only_reduce_scale_on_new_page; }
    void set_find_maxscale_orientation(bool b) { m_find_maxscale_orientation = b; }
    bool get_find_maxscale_orientation() const { return m_find_maxscale_orientation; }
    void set_src_y_up(bool b) { m_src_y_up = b; }
    bool get_src_y_up() const { return m_src_y_up; }

private:
    std::string m_title;
    camera m_camera;
    vector3<double> m_size;
    boundaries m_margins;
    std::vector<primitives::basic_object*> m_primitives;
    std::vector<refcount_ptr<overlays::basic>> m_overlays;
    bool m_starts_new_page = false;
    bool m_fixed_scale = false;
    bool m_starts_new_scale = true;
    bool m_keep_same_orientation = false;
    bool m_only_reduce_scale_on_new_page = false;
    bool m_find_maxscale_orientation = false;
    bool m_src_y_up = true;
};

} // namespace printer
