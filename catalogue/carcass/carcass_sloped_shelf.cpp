// zel::sloped_shelf: the profile from its two slopes, the slope text, the
// widths for the order and its lowest point.
#include "catalogue/carcass/carcass_parts.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/version_record.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// A slope that runs this close to the whole width spans it.
constexpr double sloped_full_width_tolerance = 0.1;
// Distance from the front of the parent, or of the shelf itself when it has no sized parent, to
// the outline that recalc_primitives sets up.
constexpr double sloped_outline_offset = 250.0;
// Bit in the publish flags that turns the outline into edges only; do_publish tests it on each
// call.
constexpr unsigned sloped_edges_only_flag = 64;

// The thickness of the board measured vertically on a slope of ratio k.
double sloped_end_thickness(double t, double k)
{
    // A slope of ratio 1 runs at 45 degrees, so a board of 180 measures 180 / cos(45°), about
    // 254.6, from top to underside.
    return t / std::cos(std::atan(k));
}

} // namespace

sloped_shelf::sloped_shelf(translation_repository* repository) : shelf(repository)
{
    set_id("sloped_shelf");
    m_profile.set_brush(graphics::brush(graphics::color(244, 220, 186)));
    m_outline.set_brush(graphics::brush(graphics::color(255, 255, 255, 1)));
    m_outline.set_pen(graphics::pen(graphics::color(0, 0, 0), 1, 1));
    m_outline.set_edges_only(false);
    // The profile is built from the slopes, so it must be filled here once; later changes come
    // through set_slope and the other recalculations.
    recalc_primitives();
}

object* sloped_shelf::do_clone() const
{
    return new sloped_shelf(*this);
}

std::string sloped_shelf::class_id() const
{
    return qrv_sloped_shelf;
}

// Builds the cross-section as one closed outline in shelf coordinates: up the left end, along the
// top, down the right end and back along the underside. The y axis starts at the underside of the
// flat part, so sloped ends reach below zero. With width 6000, thickness 180 and only a left slope
// of depth 2000, height 2000 and ratio 1, the points are (0, -2074.6), (0, -1820), (2000, 180),
// (6000, 180), (6000, 0) and (2074.6, 0).
std::vector<vector3<double>> sloped_shelf::get_profile() const
{
    const vector3<int> size = get_size();
    const double w = size.x;
    const double t = size.y;
    const bool left = slope_record_has_slope(m_left);
    const bool right = slope_record_has_slope(m_right);
    double t_left = t;
    double t_right = t;
    if (left) {
        t_left = sloped_end_thickness(t, m_left.ratio);
        // A slope across the whole width leaves no flat part, so the opposite end takes the same
        // vertical thickness and the underside stays parallel to the top.
        if (w - sloped_full_width_tolerance <= m_left.depth) {
            t_right = t_left;
        }
    }
    if (right) {
        t_right = sloped_end_thickness(t, m_right.ratio);
        if (w - sloped_full_width_tolerance <= m_right.depth) {
            t_left = t_right;
        }
    }
    std::vector<vector3<double>> points;
    const auto add = [&points](double x, double y) { points.emplace_back(x, y, 0.0); };
    // Only a slope that ends inside the width has a bend, and with it one extra point on the top
    // and one on the underside.
    const bool left_inside = left && m_left.depth < w - sloped_full_width_tolerance;
    const bool right_inside = right && m_right.depth < w - sloped_full_width_tolerance;
    if (left) {
        add(0.0, t - m_left.height - t_left);
        add(0.0, t - m_left.height);
        if (left_inside) {
            add(m_left.depth, t);
        }
    } else {
        add(0.0, t - t_left);
        add(0.0, t);
    }
    if (right) {
        if (right_inside) {
            add(w - m_right.depth, t);
        }
        add(w, t - m_right.height);
        add(w, t - m_right.height - t_right);
        if (right_inside) {
            // The underside bends where it meets y = 0, which is further in than the bend of the
            // top. The limit of w - 1 keeps this point inside the board when a thick or flat slope
            // would carry it past the left end.
            add(w - std::min(w - 1.0, (m_right.height + t_right - t) / m_right.ratio), 0.0);
        }
    } else {
        add(w, t);
        add(w, t - t_right);
    }
    if (left_inside) {
        // Closes the underside on the left, mirroring the right bend; it has to come last to keep
        // the points in order around the outline.
        add(std::min(w - 1.0, (m_left.height + t_left - t) / m_left.ratio), 0.0);
    }
    return points;
}

void sloped_shelf::recalc_primitives()
{
    shelf::recalc_primitives();
    const vector3<int> size = get_size();
    // Both shapes are refilled on every recalculation, so the old points must go first or they
    // would pile up.
    m_profile.clear();
    m_outline.clear();
    for (const vector3<double>& p : get_profile()) {
        m_profile.add_point(p);
        m_outline.add_point(p);
    }
    m_profile.set_extrusion(vector3<double>(0.0, 0.0, size.z));
    m_outline.set_extrusion(vector3<double>(0.0, 0.0, 20.0));
    // The outline is drawn before the front of the parent, not of the shelf, so the parent's depth
    // is converted into this shelf's coordinates.
    double front = size.z;
    if (const auto* parent = dynamic_cast<const sized_object*>(get_parent())) {
        front = transform_coords(vector3<double>(0.0, 0.0, parent->get_size().z), parent, this).z;
    }
    m_outline.set_position(vector3<double>(0.0, 0.0, front + sloped_outline_offset));
    set_need_prim_update();
}

// Does not call the shelf's own publishing: the sloped profile is drawn here in place of the
// straight board.
void sloped_shelf::do_publish(unsigned flags)
{
    add_primitive(&m_profile, CATEGORY_ALL_VIEWS, flags);
    m_outline.set_edges_only((flags & sloped_edges_only_flag) != 0);
    add_primitive(&m_outline, CATEGORY_LINES | CATEGORY_FRONT, flags);
}

void sloped_shelf::on_set_color(const refcount_ptr<object_color>& old_color,
                                const refcount_ptr<object_color>& new_color)
{
    // Calls interior_object directly, past shelf, and then colours the parts one by one. The
    // outline is left out and keeps its black pen.
    interior_object::on_set_color(old_color, new_color);
    body().apply_color(new_color, false, false);
    apply_color_to_primitive(&front_swatch(), new_color, false);
    apply_color_to_primitive(&back_swatch(), new_color, false);
    apply_color_to_primitive(&m_profile, new_color, false);
}

void sloped_shelf::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    interior_object::on_set_position(old_position, new_position);
}

void sloped_shelf::on_xml_read(const version& application, const version& collection)
{
    shelf::on_xml_read(application, collection);
    if (collection <= version("1.21.8.0")) {
        set_flag(FLAG_SLOPED_SHELF_PRE_1_21_8_0);
    }
    if (!dynamic_cast<carcass_module*>(get_parent())) {
        // Only logged: the shelf stays in the tree and reading goes on.
        get_debug().log(DEBUG_ERROR, xml_read_source::current() + ": the sloped shelf " + get_id() +
                                         " stands in no walled module; it follows no slope");
    }
}

// Side 0 is the left slope, any other value the right one. The drawn profile holds points computed
// from the slopes, so it is rebuilt at once.
void sloped_shelf::set_slope(int side, const slope_record& record)
{
    (side == 0 ? m_left : m_right) = record;
    recalc_primitives();
}

std::string sloped_shelf::get_slope_text() const
{
    std::string text;
    const auto part = [this](const slope_record& r, const char* key) {
        // The angle is counted from the vertical wall: ratio 1 gives 45 + 90 = 135 degrees. Height
        // and depth are tenths of a millimetre and are shown in millimetres, so 2000 reads 200.
        const double angle = std::atan(r.ratio) * 180.0 / M_PI + 90.0;
        return carcass_text(*this, key) + ": " + carcass_number(angle, "###.#") + " " +
               carcass_text(*this, "GT_DEGREES") + " (" + carcass_text(*this, "GT_HEIGHT_ABBR") + ": " +
               carcass_number(r.height * 0.1, "####") + ", " + carcass_text(*this, "GT_WIDTH_ABBR") + ": " +
               carcass_number(r.depth * 0.1, "####") + ")";
    };
    if (slope_record_has_slope(m_left)) {
        text = part(m_left, "GT_LEFTSLOPE");
    }
    if (slope_record_has_slope(m_right)) {
        if (!text.empty()) {
            text += " / ";
        }
        text += part(m_right, "GT_RIGHTSLOPE");
    }
    return text;
}

std::string sloped_shelf::get_display_name() const
{
    return carcass_mm(get_size().y) + "mm " + carcass_text(*this, "ODN_SLOPED_SHELF") + ", " + get_slope_text();
}

int sloped_shelf::get_slope_length() const
{
    // With slopes at both ends only the left one is measured.
    const slope_record* r = slope_record_has_slope(m_left)    ? &m_left
                            : slope_record_has_slope(m_right) ? &m_right
                                                               : nullptr;
    if (!r) {
        return 0;
    }
    const double d = r->depth;
    const double h = r->height;
    // The second term is the extra board needed for vertical cuts at the ends. Depth 3000, height
    // 4000 and thickness 180 give 5000 + 240 = 5240 before to_mm.
    const double length = std::sqrt(d * d + h * h) + get_size().y * h / d;
    return to_mm(static_cast<int>(std::lround(length)));
}

int sloped_shelf::get_flat_width() const
{
    const bool left = slope_record_has_slope(m_left);
    const bool right = slope_record_has_slope(m_right);
    if (!left && !right) {
        return get_size().x;
    }
    // Both runs come off the width when both ends are sloped (D-660).
    return to_mm(get_size().x - (left ? m_left.depth : 0) - (right ? m_right.depth : 0));
}

int sloped_shelf::get_lowest_point() const
{
    // Starting from 0 means a profile that never dips below the flat underside answers 0 here.
    double lowest = 0.0;
    for (const vector3<double>& p : get_profile()) {
        lowest = std::min(lowest, p.y);
    }
    // Rounds down so that the result never lies above the real point: -2074.6 becomes -2075, and a
    // shelf at 10000 with its profile at height 0 answers 7925.
    return static_cast<int>(std::floor(lowest + m_profile.get_position().y)) + get_position().y;
}

// Returns a width, not a type: m_width_type chooses between the slope length (1), the flat part
// (2) and the full width (anything else). get_catalog_size puts it in place of x.
int sloped_shelf::get_width_type() const
{
    switch (m_width_type) {
    case 1:
        return get_slope_length();
    case 2:
        return get_flat_width();
    default:
        return get_size().x;
    }
}

vector3<int> sloped_shelf::get_catalog_size() const
{
    vector3<int> size = get_size();
    size.x = get_width_type();
    return size;
}

bool sloped_shelf::accept_object(object*)
{
    return false;
}

void sloped_shelf::calc_env_dependencies() {}

bool sloped_shelf::adapt_size(vector3<int>& size)
{
    return shelf::adapt_size(size);
}

void sloped_shelf::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_object::on_set_size(old_size, new_size);
    delete_when_too_narrow(new_size.x);
}

object* sloped_shelf::place(const vector3<int>& position, const vector3<int>& size)
{
    return shelf::place(position, size);
}

bool sloped_shelf::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    position.x = 0;
    const interior_info* policy = m->get_interior_info();
    const int t = policy ? policy->get_default_thickness(placed, m) : get_size().y;
    // The depth is looked up at the top of the board, position.y plus its thickness, where a slope
    // may leave a different depth than at its underside.
    position.z = static_cast<int>(m->get_depth_under_slope(position.y + t).second);
    return true;
}

bool sloped_shelf::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    // The x range is read from the part's current position, not from an argument, so the position
    // must be set before the size is adapted.
    const vector3<int> at = placed ? placed->get_position() : get_position();
    const auto [left, right] = m->get_internal_x_range(at);
    size.x = m->get_internal_width();
    size.z = m->get_depth_for_range(left, right);
    if (const interior_info* policy = m->get_interior_info()) {
        size.y = policy->get_default_thickness(placed, m);
    }
    // A corner module refuses the shelf, but size has already been overwritten by then; callers
    // must not take it as unchanged.
    if ((m && m->is_corner_module())) {
        return false;
    }
    return fit_depth(placed, size, reference);
}

std::string sloped_shelf::get_qtx_group_code() const
{
    return shelf::get_qtx_group_code();
}

bool sloped_shelf::readapt_in_parent()
{
    return readapt_with(false);
}

bool sloped_shelf::fit_depth(sized_object* placed, vector3<int>& size, object* parent)
{
    return fit_depth_for(placed, size, parent, false);
}

// This and the answers below are fixed for a sloped shelf, wherever it stands: it counts as a
// construction shelf and never as a bottom, plain or sliding top shelf.
bool sloped_shelf::is_construction_shelf() const
{
    return true;
}

bool sloped_shelf::is_bottom_shelf() const
{
    return false;
}

bool sloped_shelf::is_plain_shelf() const
{
    return false;
}

bool sloped_shelf::is_sliding_top() const
{
    return false;
}

int sloped_shelf::get_blende_below_width(int) const
{
    return 0;
}

int sloped_shelf::get_blende_above_width(int) const
{
    return 0;
}

bool sloped_shelf::has_drawer_above() const
{
    return false;
}

bool sloped_shelf::has_side_below() const
{
    return false;
}

} // namespace zel
