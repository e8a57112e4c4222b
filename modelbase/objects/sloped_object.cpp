// zel::sloped_object and its helpers: heights under the slopes, corners,
// the reduced outline (shrink, shrink_polygon), the body and side slopes.
#include "modelbase/objects/sloped_object.h"

#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/polygon.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace zel {

namespace {

// Largest run, drop or side slope length, by magnitude, that read_slope and read_side_slope
// accept.
constexpr int slope_limit = 100000000;

// Folds any value but 0 into 1, so the result can index the two-element arrays even for a negative
// or large side.
int side_index(int side)
{
    return side == 0 ? 0 : 1;
}

struct point2
{
    double x, y;
};

// The cut line of a top slope moved inward by a margin: y = a + k·x.
struct cut_line
{
    // While this is false there is no cut: clip_below returns its input unchanged and slope_of_cut
    // answers an unsloped slope, so a and k are not used.
    bool present = false;
    double a = 0.0;
    double k = 0.0;
    double at(double x) const { return a + k * x; }
};

// The uncut line runs through (0, height − dy) and (dx, height). The cut is only present when
// is_sloped holds, so dx is above 0 for the divisions here and k is never 0 where slope_of_cut
// divides by it.
cut_line left_cut(const sloped_object& o, double margin)
{
    const slope& s = o.get_slope(0);
    cut_line c;
    if (!s.is_sloped()) {
        return c;
    }
    const double dx = s.get_dx(), dy = s.get_dy(), len = std::hypot(dx, dy);
    c.present = true;
    c.k = dy / dx;
    // A margin measured square to the line lowers it vertically by margin · len / dx. With height
    // 2000, dx 300, dy 400 and margin 30, len is 500, the line drops by 50 and a becomes 1550.
    c.a = o.get_height() - dy - margin * len / dx;
    return c;
}

cut_line right_cut(const sloped_object& o, double margin)
{
    const slope& s = o.get_slope(1);
    cut_line c;
    if (!s.is_sloped()) {
        return c;
    }
    const double dx = s.get_dx(), dy = s.get_dy(), len = std::hypot(dx, dy);
    const double w = o.get_width(), h = o.get_height();
    c.present = true;
    c.k = -dy / dx;
    // The line falls from (w − dx, h) to (w, h − dy); a is its height carried back to x = 0, which
    // lies above h when w exceeds dx and the margin is 0.
    c.a = h + (dy / dx) * (w - dx) - margin * len / dx;
    return c;
}

// Keeps the part of the clockwise polygon below the line (Sutherland–Hodgman).
std::vector<point2> clip_below(const std::vector<point2>& in, const cut_line& c)
{
    if (!c.present || in.empty()) {
        return in;
    }
    std::vector<point2> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const point2& p = in[i];
        const point2& q = in[(i + 1) % in.size()];
        const double fp = p.y - c.at(p.x), fq = q.y - c.at(q.x);
        if (fp <= 0.0) {
            out.push_back(p);
        }
        // The strict signs matter: a corner exactly on the line is already kept by the test above,
        // and counting it as a crossing too would put it in twice. For fp = −10 and fq = 30, t is
        // 0.25, a quarter of the way from p to q.
        if ((fp < 0.0 && fq > 0.0) || (fp > 0.0 && fq < 0.0)) {
            const double t = fp / (fp - fq);
            out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
        }
    }
    return out;
}

// The reduced outline, clockwise from the bottom left corner to the bottom right one.
std::vector<point2> reduced_outline(const sloped_object& o, int left, int bottom, int right, int top,
                                    int left_at_slope, int right_at_slope)
{
    const double x0 = left, x1 = o.get_width() - right, y0 = bottom, y1 = o.get_height() - top;
    // Margins that use up the whole width or height leave no outline, and the callers then get no
    // points.
    if (x1 <= x0 || y1 <= y0) {
        return {};
    }
    std::vector<point2> poly = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    poly = clip_below(poly, left_cut(o, left_at_slope));
    poly = clip_below(poly, right_cut(o, right_at_slope));
    // Fewer than three points enclose no area, as when the cuts remove everything.
    if (poly.size() < 3) {
        return {};
    }
    // Start at the bottom left corner; the bottom right corner comes last.
    auto start = std::min_element(poly.begin(), poly.end(), [](const point2& a, const point2& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    // A cut can remove the corner (x0, y0); its replacement on the bottom edge is then appended
    // last. The rotation brings it to the front without changing the clockwise order.
    std::rotate(poly.begin(), start, poly.end());
    return poly;
}

// Turns a cut line back into a run and a drop, measured within the rectangle x0..x1, y0..y1 of a
// reduced outline.
slope slope_of_cut(const cut_line& c, bool left_side, double x0, double x1, double y0, double y1)
{
    if (!c.present) {
        return slope();
    }
    const double edge_x = left_side ? x0 : x1;
    // The edge height is held at y0 or above, so the drop is at most the rectangle's height. A cut
    // that meets the edge at or above y1 does not touch the rectangle on that side, and a
    // rectangle without height ends there too.
    const double y_edge = std::max(c.at(edge_x), y0);
    if (y_edge >= y1) {
        return slope();
    }
    const double x_top = (y1 - c.a) / c.k;
    // The run ends where the cut reaches the top, or at the opposite edge when it would reach the
    // top beyond it.
    const double run = left_side ? std::min(x_top, x1) - x0 : x1 - std::max(x_top, x0);
    return slope(static_cast<int>(std::lround(run)), static_cast<int>(std::lround(y1 - y_edge)));
}

std::string text_of(const slope& s)
{
    return std::to_string(s.get_dx()) + " " + std::to_string(s.get_dy());
}

void write_side_slope(xml::tag& element, const char* key, const side_slope& s)
{
    std::ostringstream text;
    // A new stream takes the global locale, which could write a decimal comma or group digits; the
    // classic one matches what read_side_slope expects.
    text.imbue(std::locale::classic());
    text << s.get_side() << ' ' << s.get_length();
    add_value(element, key, text.str());
}

// A missing element quietly means no slope, since do_write_to_xml leaves out default slopes; an
// unreadable one is reported first and then gives the same result.
slope read_slope(const xml::tag& element, const char* key)
{
    const xml::tag* child = element.get_subtag(key);
    if (!child) {
        return slope();
    }
    std::istringstream text(child->get_value());
    text.imbue(std::locale::classic());
    int dx = 0, dy = 0;
    std::string rest;
    // Reading into rest has to fail: "300 400" is taken, while "300 400 5" or "300" alone is
    // refused. Numbers too large for an int already fail in the extraction.
    if (!(text >> dx >> dy) || (text >> rest) || dx < 0 || dy < 0 || dx > slope_limit || dy > slope_limit) {
        report_bad_value(element, key, "value \"" + child->get_value() + "\" is not a slope; no slope taken");
        return slope();
    }
    return slope(dx, dy);
}

side_slope read_side_slope(const xml::tag& element, const char* key)
{
    const xml::tag* child = element.get_subtag(key);
    if (!child) {
        return side_slope();
    }
    std::istringstream text(child->get_value());
    text.imbue(std::locale::classic());
    int side = 0;
    double length = 0.0;
    std::string rest;
    // A negative length is accepted here, unlike a negative run or drop in read_slope. The side is
    // checked because the side_slope constructor would silently turn a value such as 2 into 0.
    if (!(text >> side >> length) || (text >> rest) || (side != 0 && side != 1) || !std::isfinite(length) ||
        std::fabs(length) > slope_limit) {
        report_bad_value(element, key,
                         "value \"" + child->get_value() + "\" is not a side slope; none taken");
        return side_slope();
    }
    return side_slope(side, length);
}

} // namespace

sloped_object::sloped_object(translation_repository* repository) : sized_object(repository) {}

sloped_object::sloped_object(const sloped_object& other)
    : sized_object(other), m_slopes(other.m_slopes), m_side_slopes(other.m_side_slopes)
{
}

bool sloped_object::slopes_allowed() const
{
    return true;
}

void sloped_object::on_set_shape(const vector3<int>&, const slope&, const slope&) {}
void sloped_object::on_set_slope() {}
void sloped_object::on_set_side_slope(int) {}

const slope& sloped_object::get_slope(int side) const
{
    return m_slopes[static_cast<std::size_t>(side_index(side))];
}

// The slope is stored before on_set_slope runs, so an override reads the new value. A refused
// slope causes neither an update nor the call.
void sloped_object::set_slope(int side, const slope& s)
{
    if (!slopes_allowed()) {
        return;
    }
    m_slopes[static_cast<std::size_t>(side_index(side))] = s;
    set_need_prim_update();
    on_set_slope();
}

bool sloped_object::is_sloped() const
{
    return m_slopes[0].is_sloped() || m_slopes[1].is_sloped();
}

const side_slope& sloped_object::get_side_slope(int side) const
{
    return m_side_slopes[static_cast<std::size_t>(side_index(side))];
}

// slopes_allowed does not govern side slopes. The hook receives the folded index, 0 or 1, whatever
// the caller passed.
void sloped_object::set_side_slope(int side, const side_slope& s)
{
    const int index = side_index(side);
    m_side_slopes[static_cast<std::size_t>(index)] = s;
    set_need_prim_update();
    on_set_side_slope(index);
}

// on_set_shape runs even when the slopes are refused; it is then given the slopes the object
// already had. The size passed on is read back after set_size, not taken from the argument.
void sloped_object::set_shape(const vector3<int>& size, const slope& left, const slope& right)
{
    set_size(size);
    if (slopes_allowed()) {
        m_slopes[0] = left;
        m_slopes[1] = right;
    }
    set_need_prim_update();
    on_set_shape(get_size(), m_slopes[0], m_slopes[1]);
}

// Where the two slopes overlap, the lower height wins. With height 2000 and a left slope of 300 by
// 400, x = 150 gives 2000 − 400 · 150 / 300 = 1800. x is not clamped, so a negative x follows the
// left cut further down.
int sloped_object::get_height_at_xpos(int x) const
{
    double h = get_height();
    const slope& l = m_slopes[0];
    const slope& r = m_slopes[1];
    if (l.is_sloped() && x < l.get_dx()) {
        h = std::min(h, get_height() - l.get_dy() * double(l.get_dx() - x) / l.get_dx());
    }
    const int w = get_width();
    if (r.is_sloped() && x > w - r.get_dx()) {
        h = std::min(h, get_height() - r.get_dy() * double(x - (w - r.get_dx())) / r.get_dx());
    }
    return static_cast<int>(std::lround(h));
}

int sloped_object::get_side_height(int side) const
{
    return get_height_at_xpos(side_index(side) == 0 ? 0 : get_width());
}

vector3<double> sloped_object::get_corner_position(int corner) const
{
    const double d = get_depth();
    // Corner values other than 1, 2 and 3 are treated as 0, the left back corner.
    const bool front = corner == 1 || corner == 3;
    const bool right = corner == 2 || corner == 3;
    const double z = front ? d : 0.0;
    const double x = right ? get_width() - m_side_slopes[1].inset_at(z, d) : m_side_slopes[0].inset_at(z, d);
    return local_to_world(vector3<double>(x, 0.0, z));
}

bool sloped_object::accept(visitor& v, bool go_up)
{
    // The base class gets its turn only when go_up is set and the visit as a sloped_object
    // answered false.
    return visit_as<sloped_object>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

void sloped_object::do_write_to_xml(xml::tag& element) const
{
    sized_object::do_write_to_xml(element);
    // The comparison is with the default, not is_sloped, so a slope with a run but no drop is
    // still written.
    if (m_slopes[0] != slope()) {
        add_value(element, "mb_slope_left", text_of(m_slopes[0]));
    }
    if (m_slopes[1] != slope()) {
        add_value(element, "mb_slope_right", text_of(m_slopes[1]));
    }
    if (m_side_slopes[0] != side_slope()) {
        write_side_slope(element, "mb_side_slope_left", m_side_slopes[0]);
    }
    if (m_side_slopes[1] != side_slope()) {
        write_side_slope(element, "mb_side_slope_right", m_side_slopes[1]);
    }
}

void sloped_object::do_read_from_xml(const xml::tag& element, const version& application,
                                     const version& collection)
{
    sized_object::do_read_from_xml(element, application, collection);
    // The members are assigned directly: slopes_allowed is not asked and no set hooks run.
    // Elements that are absent reset their slope to the default.
    m_slopes[0] = read_slope(element, "mb_slope_left");
    m_slopes[1] = read_slope(element, "mb_slope_right");
    m_side_slopes[0] = read_side_slope(element, "mb_side_slope_left");
    m_side_slopes[1] = read_side_slope(element, "mb_side_slope_right");
}

// Example: outer is 1000 by 2000 with a left slope of 300 by 400; left is 30, top 50, bottom 0 and
// left_at_slope 30. The moved cut is at 1590 at x = 30 and reaches the reduced top, 1950, at x =
// 300, so inner's left slope is 270 by 360, at the same angle.
void shrink(const sloped_object& outer, sloped_object& inner, int left, int bottom, int right, int top,
            int left_at_slope, int right_at_slope)
{
    const double x0 = left, x1 = outer.get_width() - right, y0 = bottom, y1 = outer.get_height() - top;
    slope l = slope_of_cut(left_cut(outer, left_at_slope), true, x0, x1, y0, y1);
    slope r = slope_of_cut(right_cut(outer, right_at_slope), false, x0, x1, y0, y1);
    // Margins larger than outer give a size of 0, not a negative one.
    const int width = std::max(0, outer.get_width() - left - right);
    const int height = std::max(0, outer.get_height() - bottom - top);
    inner.set_shape(vector3<int>(width, height, inner.get_depth()), l, r);
}

void shrink_polygon(const sloped_object& o, primitives::polygon& outline, int left, int bottom, int right,
                    int top, int left_at_slope, int right_at_slope)
{
    outline.clear();
    for (const point2& p : reduced_outline(o, left, bottom, right, top, left_at_slope, right_at_slope)) {
        outline.add_point(vector3<double>(p.x, p.y, 0.0));
    }
}

std::unique_ptr<primitives::extruded_polygon> make_primitive(const sloped_object& o)
{
    auto body = std::make_unique<primitives::extruded_polygon>();
    const double w = o.get_width(), d = o.get_depth();
    const auto [near_left, near_right] = get_offsets_at_depth(o, 0.0);
    const auto [far_left, far_right] = get_offsets_at_depth(o, d);
    const double near_width = w - near_left - near_right;
    // The outline is computed over the full width and then squeezed between the set-backs of the
    // back face: x = 0 lands on near_left and x = w on w − near_right.
    const double scale = (w > 0.0) ? near_width / w : 1.0;
    for (const point2& p : reduced_outline(o, 0, 0, 0, 0, 0, 0)) {
        body->add_point(vector3<double>(near_left + p.x * scale, p.y, 0.0));
    }
    const double far_width = w - far_left - far_right;
    const double sx = near_width != 0.0 ? far_width / near_width : 1.0;
    body->set_extrusion_scaling(vector3<double>(sx, 1.0, 1.0));
    // Scaling by sx also moves the left edge, from near_left to near_left · sx; the x offset makes
    // up the difference so that the far face starts at far_left. With width 1000, near_left 0,
    // far_left 100 and no right set-back, sx is 0.9 and the offset 100.
    body->set_extrusion(vector3<double>(far_left - near_left * sx, 0.0, d));
    return body;
}

void fit(const sloped_object& rail, sloped_object& part, int side, int left, int right)
{
    const double face = side_index(side) == 0 ? 0.0 : rail.get_depth();
    const auto [inset_left, inset_right] = get_offsets_at_depth(rail, face);
    // With a rail 1000 wide, set-backs of 100 and 50 at the chosen face, and left and right both
    // 20, the part starts at x = 80 and is 890 wide.
    const double x = inset_left - left;
    const double width = rail.get_width() - inset_left - inset_right + left + right;
    vector3<int> position = part.get_position();
    position.x = static_cast<int>(std::lround(x));
    part.set_position(position);
    vector3<int> size = part.get_size();
    size.x = std::max(0, static_cast<int>(std::lround(width)));
    part.set_size(size);
    for (int end = 0; end < 2; ++end) {
        const side_slope& s = rail.get_side_slope(end);
        // Scaling the length by the depths keeps the angle: a length of 60 over a rail depth of
        // 600 becomes 20 on a part 200 deep. A rail without depth gives straight ends.
        const double scaled =
            rail.get_depth() > 0 ? s.get_length() * part.get_depth() / rail.get_depth() : 0.0;
        part.set_side_slope(end, side_slope(s.get_side(), scaled));
    }
}

void copy_side_slope(const sloped_object& from, sloped_object& to, int side)
{
    to.set_side_slope(side, from.get_side_slope(side));
}

// Both values are measured inward from their own end, so the width left at z is the object's width
// minus their sum.
std::pair<double, double> get_offsets_at_depth(const sloped_object& o, double z)
{
    const double d = o.get_depth();
    return {o.get_side_slope(0).inset_at(z, d), o.get_side_slope(1).inset_at(z, d)};
}

} // namespace zel
