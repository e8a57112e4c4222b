// The turning door's panel styles, its sunken-panel front, the rebuild of
// its boards, frame and symbols, and what it publishes to the views.
#include "catalogue/turning_doors/turning_door.h"

#include "catalogue/grips/grip_models.h"
#include "catalogue/policies/turning_door_info.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/objects/view_filter.h"

#include <algorithm>

namespace zel {

namespace {

// The world height (1050 mm) at which the grip side's symbols sit.
constexpr int turning_door_grip_height = 10500;

// (inset, set back) of the six rings of a sunken panel, outside in.
constexpr int sunken_ring_steps[6][2] = {{0, 0}, {100, 100}, {235, 100}, {250, 85}, {363, 60}, {410, 0}};

// Appends vertices and triangles to a mesh it does not own, so the mesh must outlive it. Corners
// are passed round as vertex indices, and triangles run counterclockwise seen from outside the
// door; a new face has to keep that turn.
struct sunken_mesh_writer
{
    graphics::custom_mesh& mesh;
    double depth;

    unsigned add(double x, double y, double z)
    {
        mesh.m_vertices.emplace_back(x, y, z);
        return static_cast<unsigned>(mesh.m_vertices.size() - 1);
    }
    void face(unsigned a, unsigned b, unsigned c) { mesh.m_faces.emplace_back(a, b, c, 0u); }
    // For corner k of four: (a_k, a_k+1, b_k) and (a_k+1, b_k+1, b_k).
    void ring_strip(const unsigned (&a)[4], const unsigned (&b)[4])
    {
        // The modulo closes the ring: for k = 3 the neighbour is corner 0. Both rings must list
        // their corners in the same order, or the strip twists.
        for (int k = 0; k < 4; ++k) {
            const int n = (k + 1) % 4;
            face(a[k], a[n], b[k]);
            face(a[n], b[n], b[k]);
        }
    }
    // A panel between the lower corners (l, r) and the upper corners (ul,
    // ur), all on the front face; corners go lower left, lower right, upper
    // right, upper left.
    void sunken_panel(unsigned l, unsigned r, unsigned ur, unsigned ul, double left, double right, double top,
                      double bottom)
    {
        // These references are good only until the first add, which may move the vertex storage.
        // The four bounds are therefore copied into plain numbers before any ring is written.
        const vector3<double>& lower = mesh.m_vertices[l];
        const vector3<double>& upper_right = mesh.m_vertices[ur];
        const double x0 = lower.x + left;
        const double x1 = upper_right.x - right;
        const double y0 = lower.y + bottom;
        const double y1 = upper_right.y - top;
        unsigned outer[4] = {l, r, ur, ul};
        // The first step has inset 0 and no set back, so its strip is the flat border between the
        // section's corners and the panel. The next steps go down into the front, and the last
        // returns to set back 0. With depth 190 the rings lie at z 190, 90, 90, 105, 130 and 190.
        for (const auto& step : sunken_ring_steps) {
            const double inset = step[0];
            const double z = depth - step[1];
            unsigned ring[4];
            ring[0] = add(x0 + inset, y0 + inset, z);
            ring[1] = add(x1 - inset, y0 + inset, z);
            ring[2] = add(x1 - inset, y1 - inset, z);
            ring[3] = add(x0 + inset, y1 - inset, z);
            ring_strip(outer, ring);
            std::copy(std::begin(ring), std::end(ring), std::begin(outer));
        }
        // The innermost ring is closed by two triangles, a flat field level with the front. All
        // rings together take 410 from each side, so a panel 1350 wide keeps a field of 530.
        face(outer[0], outer[1], outer[2]);
        face(outer[0], outer[2], outer[3]);
    }
};

} // namespace

// Style 5 counts as two sections; for other styles the number is itself the count.
int style_section_count(int style)
{
    return style == 5 ? 2 : style;
}

// ---- Styles ----

vector3<int> turning_door::get_style_min_size(int style) const
{
    // The sizes leave each panel at least 1350 after borders and crossbars of 700. Width: 700 +
    // 1350 + 700 = 2750. Height for style 2: 3 * 700 + 2 * 1350 = 4800; each further panel adds
    // 2050. Other styles have no minimum.
    switch (style) {
    case 1:
        return {2750, 2750, 0};
    case 2:
        return {2750, 4800, 0};
    case 3:
        return {2750, 6850, 0};
    case 4:
        return {2750, 8900, 0};
    default:
        return {0, 0, 0};
    }
}

// Without a policy no style is allowed, not even 0, whereas adapt_color lets everything pass in
// that case. A sloped door can have style 0 at most, whatever the policy says.
bool turning_door::allows_style(int style) const
{
    const turning_door_info* policy = get_turning_door_info();
    if (!policy) {
        return false;
    }
    if (style != 0 && is_sloped()) {
        return false;
    }
    return policy->allows_style(this, style);
}

// Does not ask allows_style; that is up to the caller. The sections come first because they settle
// the bordered flag and the lines from which recalc_primitives builds the front. The style may be
// 0 afterwards if the door is too small.
void turning_door::set_door_style(int style)
{
    m_door_style = style;
    recalc_style_sections();
    recalc_primitives();
}

void turning_door::recalc_style_sections()
{
    m_style_sections.clear();
    const vector3<int> minimum = get_style_min_size(m_door_style);
    // A door below the minimum in either direction loses its style for good, not just for this
    // rebuild: style 2 on a width of 2700 is stored as 0 and does not return when the door grows.
    if (get_width() < minimum.x || get_height() < minimum.y) {
        m_door_style = 0;
    }
    const int h = get_height();
    switch (m_door_style) {
    case 1:
        set_flag(FLAG_PAT_BORDERED);
        break;
    case 2: {
        // Three bars of 700 are taken off and the rest is shared by two panels. The line lies in
        // the middle of the crossbar: 700 + b + 350. For h = 6000, b is 1950 and the line is at
        // 3000.
        const int b = (h - 2100) / 2;
        m_style_sections = {b + 1050};
        set_flag(FLAG_PAT_BORDERED);
        break;
    }
    case 3: {
        // Four bars and three panels: h = 7300 gives b = 1500 and lines at 2550 and 4750. A
        // remainder of the division is left to the top panel, since the lines are counted from
        // below.
        const int b = (h - 2800) / 3;
        m_style_sections = {b + 1050, 2 * b + 1750};
        set_flag(FLAG_PAT_BORDERED);
        break;
    }
    case 4: {
        // Five bars and four panels; each line is b + 700 above the one before.
        const int b = (h - 3500) / 4;
        m_style_sections = {b + 1050, 2 * b + 1750, 3 * b + 2450};
        set_flag(FLAG_PAT_BORDERED);
        break;
    }
    default:
        remove_flag(FLAG_PAT_BORDERED);
        break;
    }
}

// Builds the whole door body as one closed mesh, not just its front. The lines must rise from
// bottom to top and lie within the height, because each section starts where the last one ended;
// an empty list gives a single panel.
primitives::custom make_sunken_borders_mesh(const turning_door& door, const std::vector<int>& lines)
{
    const double w = door.get_width();
    const double h = door.get_height();
    const double d = door.get_depth();
    primitives::custom mesh;
    mesh.set_smoothing_threshold_angle(40.0);
    mesh.set_visible_edge_threshold_angle(40.0);
    mesh.add_primitive(primitives::custom(), "default");
    if (const refcount_ptr<object_color> color = door.get_color()) {
        const object_color::texture_params& t = color->get_texture_params();
        const graphics::brush brush(color->get_draw_color());
        const bool textured = t.texture_id != 0 || t.normal_map_id != 0;
        const graphics::texture_info texture(t.texture_id, t.normal_map_id, graphics::texgen_box,
                                             static_cast<graphics::texture_mode>(t.texture_mode), 1.0 / t.scale_u,
                                             1.0 / t.scale_v, textured);
        mesh.set_style("default", brush, graphics::pen(graphics::color(0, 0, 0)), texture);
        mesh.set_brush(brush);
        if (textured) {
            mesh.enable_texturing(true);
            mesh.set_texture_rotated(false);
            mesh.set_texture_id(t.texture_id);
            mesh.set_norm_map_id(t.normal_map_id);
            mesh.set_texgen_mode(graphics::texgen_box);
            mesh.set_texture_scale(1.0 / t.scale_u, 1.0 / t.scale_v);
            mesh.set_texture_mode(static_cast<graphics::texture_mode>(t.texture_mode));
        } else {
            mesh.enable_texturing(false);
            mesh.set_texture_id(0);
            mesh.set_norm_map_id(0);
        }
    } else {
        // A door without a colour is drawn in magenta, edges included.
        const graphics::color magenta(255, 0, 255);
        mesh.set_style("default", graphics::brush(magenta), graphics::pen(magenta));
        mesh.set_brush(graphics::brush(magenta));
    }

    graphics::custom_mesh& own = mesh.edit_own_mesh();
    own.m_vertices.clear();
    own.m_faces.clear();
    sunken_mesh_writer out{own, d};
    // Bottom: back corners A, B; front corners L, R.
    const unsigned A = out.add(0, 0, 0);
    const unsigned B = out.add(w, 0, 0);
    unsigned L = out.add(0, 0, d);
    unsigned R = out.add(w, 0, d);
    out.face(A, B, R);
    out.face(A, R, L);
    // The bottom border is a full 700. Above a line only half a crossbar is left, so the margin
    // becomes 350 after the first section.
    double bottom_margin = 700;
    // E and F end one section and start the next, so neighbours share their vertices and no gap
    // opens at the line. For a 6000 high door with its line at 3000, the lower panel runs from 700
    // to 2650 and the upper one from 3350 to 5300.
    for (const int y : lines) {
        const unsigned E = out.add(0, y, d);
        const unsigned F = out.add(w, y, d);
        out.sunken_panel(L, R, F, E, 700, 700, 350, bottom_margin);
        // Each side wall is a fan from the back bottom corner, one triangle per section, so that
        // its front edge is split at the same points as the front.
        out.face(A, L, E);
        out.face(B, F, R);
        L = E;
        R = F;
        bottom_margin = 350;
    }
    const unsigned G = out.add(w, h, d);
    const unsigned H = out.add(0, h, d);
    const unsigned I = out.add(w, h, 0);
    const unsigned J = out.add(0, h, 0);
    // The top section, or the only one when there are no lines; L and R are by now the corners of
    // the last line. Its upper margin is the full 700.
    out.sunken_panel(L, R, G, H, 700, 700, 700, bottom_margin);
    // The sides up to the top, the top and the back.
    out.face(A, L, H);
    out.face(A, H, J);
    out.face(B, G, R);
    out.face(B, I, G);
    out.face(H, G, I);
    out.face(H, I, J);
    out.face(A, J, I);
    out.face(A, I, B);
    mesh.set_name("sunken_borders_prim");
    return mesh;
}

void turning_door::recalc_style_geometry()
{
    // The assignment below replaces the whole primitive, so its parent and owner id are saved
    // first and put back afterwards. Without that the new mesh would not carry the door's links.
    primitives::basic_object* parent = m_pattern_front.get_parent();
    const std::string owner = m_pattern_front.get_owner_id();
    m_pattern_front = make_sunken_borders_mesh(*this, m_style_sections);
    m_pattern_front.set_parent(parent);
    m_pattern_front.set_owner_id(owner);
}

// ---- The rebuild ----

void turning_door::grip_side_point(int& x, int& y, int& y_unclamped) const
{
    const int w = get_width();
    const int h = get_height();
    // The grip is opposite the hinges, 400 in from the edge: hinge side 1 gives the left edge,
    // otherwise the right.
    x = m_hinge_side == 1 ? 400 : w - 400;
    y_unclamped = world_to_local(vector3<int>(0, turning_door_grip_height, 0)).y;
    // Keeps the point 400 away from bottom and top. The upper limit is applied last and wins on a
    // door lower than 800: h = 700 gives 300. The unclamped height is handed out as well, so that
    // the caller can tell which limit took hold.
    y = std::max(y_unclamped, 400);
    y = std::min(y, h - 400);
}

void turning_door::recalc_hinge_and_link_symbols()
{
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    // Both strokes start 245 in from the hinge edge and run back to it, 300 up and 300 down, so
    // each hinge shows as a V open towards its edge.
    const double x_h = m_hinge_side == 0 ? 245 : w - 245;
    const double dx = m_hinge_side == 0 ? -245 : 245;
    const std::vector<int> positions = get_hinge_positions();
    // The smallest of the three counts, so that neither the positions nor the symbols are read
    // past their end.
    const int count = std::min<int>({get_number_of_hinges(), 6, static_cast<int>(positions.size())});
    for (int i = 0; i < count; ++i) {
        const double p = positions[static_cast<std::size_t>(i)];
        for (int k = 0; k < 2; ++k) {
            primitives::line& l = m_hinge_symbols[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
            l.set_position(vector3<double>(x_h, p, d + 20));
            l[0] = vector3<double>(0, 0, 0);
            l[1] = vector3<double>(dx, k == 0 ? 300 : -300, 0);
        }
    }
    // A vertical line over the full height, on the side away from the hinges and 1 in front of the
    // door.
    if (m_link) {
        m_link_symbol.set_position(vector3<double>(m_hinge_side == 0 ? w - 400 : 400, 0, d + 1));
        m_link_symbol[0] = vector3<double>(0, 0, 0);
        m_link_symbol[1] = vector3<double>(0, h, 0);
    }
}

// Rebuilds the parts from size, hinge side, colours and slopes, and publishes nothing itself.
// Whatever changes one of these inputs has to call it afterwards. The section lines must already
// be up to date, as they are only read here.
void turning_door::recalc_primitives()
{
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    if (get_flag(FLAG_PAT_BORDERED)) {
        recalc_style_geometry();
    }
    int x_g = 0, y_g = 0, y_1050 = 0;
    grip_side_point(x_g, y_g, y_1050);
    m_back_color_marker.set_position(m_hinge_side == 0 ? vector3<int>(515, 515, 220)
                                                       : vector3<int>(w - 2015, 515, 220));
    if (m_lock) {
        int y = y_g;
        // Comparing the two heights tells where the door stands. y_1050 above y_g means the door
        // ends too low for the grip height, equal means the height fits, and below means the door
        // starts too high; in that last case a bugle grip leaves the lock at y_g.
        if (m_bugle_grip) {
            if (y_1050 > y_g) {
                y = y_g - 1560;
            } else if (y_1050 == y_g) {
                y = std::min(y_g - 780, h - 1960);
            }
        } else {
            // The lock goes above the point if the door starts too high, otherwise below it: with
            // y_g = 5000 unclamped it sits at 4200.
            y = y_1050 < y ? y + 400 : y - 800;
        }
        // An actual grip overrides the estimate. The lock goes 440 above the top of a grip_d_1104
        // and 650 below the position of others, provided 100 remain at the bottom: a grip at 5000
        // gives 4350, but one at 700 would give 50 and the earlier value stands.
        if (const interior_grip* grip = get_grip()) {
            if (dynamic_cast<const grip_d_1104*>(grip)) {
                y = grip->get_height() + grip->get_position().y + 440;
            } else if (grip->get_position().y - 650 >= 100) {
                y = grip->get_position().y - 650;
            }
        }
        m_lock_symbol.set_position(vector3<int>(x_g, y, d));
    }
    int board_w = w;
    int board_h = h;
    int inset = 0;
    // The frame takes 15 on each of the four sides, so the boards shrink by 30 and move in by 15.
    if (m_has_alu_frame) {
        board_w -= 30;
        board_h -= 30;
        inset = 15;
    }
    int front_depth = d;
    int back_depth = d;
    // The back colour gets a board of its own, 80 deep, taken from the door's depth so that the
    // total stays. For d = 190 the front is 110 deep from z = 80 and the back fills 0 to 80.
    if (m_back_color) {
        front_depth = d - 80;
        back_depth = 80;
    }
    m_front_board.set_position(vector3<int>(inset, inset, d - front_depth));
    m_back_board.set_position(vector3<int>(inset, inset, d - front_depth - back_depth));
    int front_h = board_h;
    const slope_record& left = m_slope_fit.get_record(0);
    const slope_record& right = m_slope_fit.get_record(1);
    // A slope on either side is enough for the front to take the height of the fitted size.
    if (slope_record_has_slope(left) || slope_record_has_slope(right)) {
        front_h = m_slope_fit.get_fitted_size().y;
    }
    m_front_board.set_side_slope(0, 0, left.height, left.depth);
    m_front_board.set_side_slope(1, 0, right.height, right.depth);
    m_front_board.set_size(vector3<double>(board_w, front_h, front_depth));
    m_back_board.set_size(vector3<double>(board_w, board_h, back_depth));
    // The path has to be emptied first, or each rebuild would add four more corners. It names
    // three sides, and closing it supplies the bottom one.
    m_alu_profile.clear_path();
    m_alu_profile.add_path_vertex(vector3<double>(0, 0, 0));
    m_alu_profile.add_path_vertex(vector3<double>(0, h, 0));
    m_alu_profile.add_path_vertex(vector3<double>(w, h, 0));
    m_alu_profile.add_path_vertex(vector3<double>(w, 0, 0));
    m_alu_profile.set_closed(true);
    recalc_hinge_and_link_symbols();
    // The error box reaches the door's own width further forward than its front face.
    set_error_box_geometry(vector3<int>(0, 0, 0), vector3<int>(w, h, d + w));
    set_need_prim_update();
}

// ---- Publishing ----

void turning_door::publish_front(unsigned flags)
{
    // The sunken mesh already contains the whole body, so it takes the place of the front board
    // and the two are never published together.
    if (get_flag(FLAG_PAT_BORDERED)) {
        add_primitive(&m_pattern_front, CATEGORY_ALL_VIEWS, flags);
        return;
    }
    std::vector<primitives::basic_object*> faces;
    m_front_board.publish(faces, *this, CATEGORY_ALL_VIEWS, flags);
    for (primitives::basic_object* face : faces) {
        add_primitive(face, CATEGORY_ALL_VIEWS, flags);
    }
}

void turning_door::publish_door_primitives(unsigned flags)
{
    // Board and marker appear only with a back colour; otherwise the front board has the full
    // depth.
    if (m_back_color) {
        std::vector<primitives::basic_object*> faces;
        m_back_board.publish(faces, *this, CATEGORY_ALL_VIEWS, flags);
        for (primitives::basic_object* face : faces) {
            add_primitive(face, CATEGORY_ALL_VIEWS, flags);
        }
        add_primitive(&m_back_color_marker, CATEGORY_FRONT | CATEGORY_ALL_VIEWS, flags);
    }
    if (m_has_alu_frame) {
        add_primitive(&m_alu_profile, CATEGORY_ALL_VIEWS, flags);
    }
    // Symbols beyond the hinge count keep old geometry from earlier rebuilds, so they must not be
    // published.
    const int count = std::min(get_number_of_hinges(), 6);
    for (int i = 0; i < count; ++i) {
        for (primitives::line& l : m_hinge_symbols[static_cast<std::size_t>(i)]) {
            add_primitive(&l, CATEGORY_FRONT | CATEGORY_LINES, flags);
        }
    }
    if (m_link) {
        add_primitive(&m_link_symbol, CATEGORY_FRONT | CATEGORY_LINES, flags);
    }
    if (m_lock) {
        add_primitive(&m_lock_symbol, CATEGORY_FRONT | CATEGORY_LINES, flags);
    }
    // The box is added just while an error state is set, so a change of state shows at the next
    // publishing.
    if (get_error_state() != 0) {
        add_primitive(const_cast<primitives::box*>(&get_error_box()), CATEGORY_LINES, flags);
    }
}

void turning_door::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    publish_front(flags);
    publish_door_primitives(flags);
}

} // namespace zel
