// The five bed lines: their step tables, frames, mattresses and Fenn's legs.
#include "catalogue/beds/bed_lines.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/bed_info.h"
#include "catalogue/policies/interior_policies.h"
#include "graphics/appearance.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"

namespace zel {

namespace bed_lines_detail {

// The frame-board thickness of every line.
constexpr int bed_board = 380;
// The rail height of Tovan, Kestrin, Fenn and Mirel; Ulmora's.
constexpr int bed_rail_height = 2500;
// On a bed 4300 high the Ulmora rails start at 4300 - 2900 = 1400 above the floor.
constexpr int ulmora_bed_rail_height = 2900;
// The post width of Tovan and Mirel.
constexpr int bed_post_width = 1500;

constexpr char fenn_leg_type_key[] = "leg_type";

// Outer widths: each is a round inner width plus two boards, as in 9760 = 9000 + 2 * 380.
// get_width_type takes the boards off again, so bed_board and the steps here and in the depths
// must change together.
const std::vector<int> bed_line_widths = {9760, 10760, 12760, 14760, 16760, 18760, 20760};
const std::vector<int> bed_line_depths = {19760, 20760, 21760, 22760};

// The table of a line, made on first use and kept until the plug-in unloads.
template <class Table> const step_info* bed_table_of()
{
    // There is one static per Table type, so the beds of a line share their table and must not
    // delete it.
    static const Table table;
    return &table;
}

// Pointers to the primitives of a member array, in order.
template <class To = primitives::box, class From, std::size_t N> std::vector<To*> bed_parts_of(std::array<From, N>& parts)
{
    // The pointers lead into the bed's own array and are collected afresh on each call, so a
    // cloned bed yields its own parts. They must not outlive the bed. A common base as To lets
    // Fenn return boxes or cylinders as one vector type.
    std::vector<To*> pointers;
    for (From& part : parts) {
        pointers.push_back(&part);
    }
    return pointers;
}

// The codes of the lines that give "H2" at 4190 and "H2,5" at 5150.
std::string bed_code_h2(int height)
{
    return height == 4190 ? "H2" : height == 5150 ? "H2,5" : std::string();
}

} // namespace bed_lines_detail

using namespace bed_lines_detail;

tovan_step_info::tovan_step_info()
{
    widths = bed_line_widths;
    heights = {4190, 5150};
    depths = bed_line_depths;
}

kestrin_step_info::kestrin_step_info()
{
    widths = bed_line_widths;
    heights = {4190, 5150};
    depths = bed_line_depths;
}

ulmora_step_info::ulmora_step_info()
{
    widths = bed_line_widths;
    heights = {4300, 5150};
    depths = bed_line_depths;
}

fenn_step_info::fenn_step_info()
{
    widths = bed_line_widths;
    heights = {4500};
    depths = bed_line_depths;
}

mirel_step_info::mirel_step_info()
{
    // Both widths lie below the 12000 at which a second mattress appears, so a Mirel bed of a
    // table width has one.
    widths = {9760, 10760};
    heights = {4190, 5150};
    depths = bed_line_depths;
}

// ---- The mattress mesh ----

void add_hexagon_fan(primitives::mesh& mesh, unsigned p1, unsigned p2, unsigned p3, unsigned p4, unsigned p5,
                     unsigned p6)
{
    // The six points follow the outline of a face in order; the four triangles that split it run
    // the opposite way round. Callers must keep that order, or the face would turn inward, against
    // the bottom, top and flat sides.
    mesh.add_triangle(p1, p6, p2);
    mesh.add_triangle(p6, p3, p2);
    mesh.add_triangle(p6, p5, p3);
    mesh.add_triangle(p5, p4, p3);
}

// The sizes along x, y and z are a, b and c, the bevels along the same axes d, e and f. The box
// has its low corner at the origin and consists of 32 vertices in six level rings, from bottom to
// top. A bevel must stay below half its size, or the rings cross. The triangles name vertices by
// fixed number, so the order of the rings must not change.
void build_bevelled_box_mesh(primitives::mesh& mesh, int a, int b, int c, int d, int e, int f)
{
    mesh.clear();
    // The flat part runs from x0 to x1, and hx0 and hx1 lie halfway into the bevels. With a = 8900
    // and d = 100 these are 100, 8800, 50 and 8850.
    const double x0 = d, x1 = a - d, hx0 = d / 2.0, hx1 = a - d / 2.0;
    const double z0 = f, z1 = c - f, hz0 = f / 2.0, hz1 = c - f / 2.0;
    const auto ring4 = [&](double y, double lx, double hx, double lz, double hz) {
        mesh.add_vertex({lx, y, lz});
        mesh.add_vertex({hx, y, lz});
        mesh.add_vertex({hx, y, hz});
        mesh.add_vertex({lx, y, hz});
    };
    // Two points per side, with the corners cut off between them: edge 8-9 lies on the side z = 0,
    // edge 9-10 crosses the corner to the side x = a.
    const auto ring8 = [&](double y) {
        const double ring[8][2] = {{x0, 0}, {x1, 0}, {double(a), z0}, {double(a), z1},
                                   {x1, double(c)}, {x0, double(c)}, {0, z1}, {0, z0}};
        for (const auto& p : ring) {
            mesh.add_vertex({p[0], y, p[1]});
        }
    };
    ring4(0, x0, x1, z0, z1);                 // 0-3
    ring4(e / 2.0, hx0, hx1, hz0, hz1);       // 4-7
    ring8(e);                                 // 8-15
    ring8(b - e);                             // 16-23
    ring4(b - e / 2.0, hx0, hx1, hz0, hz1);   // 24-27
    ring4(b, x0, x1, z0, z1);                 // 28-31
    // Bottom and top.
    mesh.add_triangle(0, 1, 2);
    mesh.add_triangle(0, 2, 3);
    mesh.add_triangle(31, 30, 29);
    mesh.add_triangle(31, 29, 28);
    // The four flat sides between the two side rings.
    for (const unsigned s : {8u, 10u, 12u, 14u}) {
        // Here s is the first point of a side in the lower ring and s + 8 the same point in the
        // upper one. For s = 8 the two triangles fill the face 8, 9, 17, 16.
        mesh.add_triangle(s + 1, s, s + 8);
        mesh.add_triangle(s + 1, s + 8, s + 9);
    }
    // The lower and upper bevels and the vertical corners.
    add_hexagon_fan(mesh, 0, 1, 5, 9, 8, 4);
    add_hexagon_fan(mesh, 1, 2, 6, 11, 10, 5);
    add_hexagon_fan(mesh, 2, 3, 7, 13, 12, 6);
    add_hexagon_fan(mesh, 3, 0, 4, 15, 14, 7);
    add_hexagon_fan(mesh, 16, 17, 25, 29, 28, 24);
    add_hexagon_fan(mesh, 18, 19, 26, 30, 29, 25);
    add_hexagon_fan(mesh, 20, 21, 27, 31, 30, 26);
    add_hexagon_fan(mesh, 22, 23, 24, 28, 31, 27);
    // The last four fans close the vertical corners, each from a halfway vertex of the lower
    // bevel, here 4, up to its partner in the upper one, here 24.
    add_hexagon_fan(mesh, 4, 8, 16, 24, 23, 15);
    add_hexagon_fan(mesh, 5, 10, 18, 25, 17, 9);
    add_hexagon_fan(mesh, 6, 12, 20, 26, 19, 11);
    add_hexagon_fan(mesh, 7, 14, 22, 27, 21, 13);
}

// The position is the low corner of the box, so a board of thickness R placed at w - R ends flush
// with the outer width.
void set_frame_box(primitives::box& box, const vector3<int>& size, const vector3<int>& position)
{
    box.set_size(vector3<double>(size));
    box.set_position(position);
}

// ---- bed_line ----

bed_line::bed_line(translation_repository* repository, const step_info* table) : stepped_bed(repository, table) {}

// Runs in the constructor body of each line, not in that of bed_line, because class_id is supplied
// by the line's own class and would not be reached from the base constructor.
void bed_line::start_line(const char* line_id)
{
    set_id(class_id());
    set_interior_info(find_interior_info(line_id));
    // A missing policy, or one that is not a bed_info, gives a null pointer here and a headboard
    // height of 0.
    const auto* line = dynamic_cast<const bed_info*>(get_interior_info());
    set_headboard_height(line ? line->get_min_headboard_height() : 0);
    if (const interior_info* policy = get_interior_info()) {
        // A missing default colour gives the fallback colour and its error state.
        set_color(policy->get_default_color());
    }
    set_step_flags(vector3<bool>(false, true, false));
    // The mattresses keep this fixed colour: the colour handlers below repaint the frame boxes
    // only.
    for (primitives::mesh& mattress : m_mattresses) {
        mattress.set_brush(graphics::brush(graphics::color(180, 180, 192)));
    }
}

void bed_line::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    stepped_bed::on_set_color(old_color, new_color);
    for (primitives::box* box : frame_boxes()) {
        apply_color_to_primitive(box, new_color, true);
    }
}

void bed_line::on_xml_read(const version& application, const version& collection)
{
    stepped_bed::on_xml_read(application, collection);
    // The boxes are painted again after the base class has read the element, with the colour the
    // bed then holds.
    for (primitives::box* box : frame_boxes()) {
        apply_color_to_primitive(box, get_color(), true);
    }
}

void bed_line::do_publish(unsigned flags)
{
    stepped_bed::do_publish(flags);
    for (primitives::basic_object* leg : legs_to_publish()) {
        add_primitive(leg, CATEGORY_ALL_VIEWS, flags);
    }
    for (primitives::box* box : frame_boxes()) {
        add_primitive(box, CATEGORY_ALL_VIEWS, flags);
    }
    add_primitive(&m_mattresses[0], CATEGORY_ALL_VIEWS, flags);
    // This limit must match the one in build_mattresses, which leaves the second mesh empty below
    // 12000. Of the table widths, 10760 has one mattress and 12760 has two.
    if (get_width() >= 12000) {
        add_primitive(&m_mattresses[1], CATEGORY_ALL_VIEWS, flags);
    }
}

void bed_line::recalc_primitives()
{
    stepped_bed::recalc_primitives();
    build_frame();
    build_mattresses();
    set_need_prim_update();
}

// The mattresses lie inside the boards with a gap of 50 on every side. They start 1200 below the
// bed height and are 2000 thick, so they rise 800 above it.
void bed_line::build_mattresses()
{
    const int inner_width = get_width() - (2 * bed_board + 100);
    const int inner_depth = get_depth() - (2 * bed_board + 100);
    const int y = get_height() - 1200;
    if (get_width() < 12000) {
        build_bevelled_box_mesh(m_mattresses[0], inner_width, 2000, inner_depth, 100, 100, 100);
        m_mattresses[0].set_position(vector3<int>(bed_board + 50, y, bed_board + 50));
        // Empties the mesh left from a wider size of the same bed.
        m_mattresses[1].clear();
        return;
    }
    // For width 12760 the inner width is 11900 and each half 5950. The second mattress starts at
    // 5950 + 430 = 6380 and ends at 12330, again 50 short of the right board.
    const int half = inner_width / 2;
    for (primitives::mesh& mattress : m_mattresses) {
        build_bevelled_box_mesh(mattress, half, 2000, inner_depth, 100, 100, 100);
    }
    m_mattresses[0].set_position(vector3<int>(bed_board + 50, y, bed_board + 50));
    m_mattresses[1].set_position(vector3<int>(half + bed_board + 50, y, bed_board + 50));
}

// The width between the side boards: 9760 gives 9000, 20760 gives 20000.
int bed_line::get_width_type() const
{
    return get_width() - 2 * bed_board;
}

int bed_line::get_depth_type() const
{
    return get_depth() - 2 * bed_board;
}

// ---- Tovan ----

tovan_bed::tovan_bed(translation_repository* repository) : bed_line(repository, bed_table_of<tovan_step_info>())
{
    start_line("tovan");
}

// A copy does not run start_line again; do_clone relies on this constructor to carry over the
// state of the original.
tovan_bed::tovan_bed(const tovan_bed& other) = default;

object* tovan_bed::do_clone() const
{
    return new tovan_bed(*this);
}

bool tovan_bed::accept(visitor& v, bool go_up)
{
    return accept_as<tovan_bed, stepped_bed>(*this, v, go_up);
}

std::string tovan_bed::class_id() const
{
    return qrv_tovan_bed;
}

std::string tovan_bed::get_height_code() const
{
    return bed_code_h2(get_height());
}

std::vector<primitives::box*> tovan_bed::frame_boxes()
{
    return bed_parts_of(m_boxes);
}

void tovan_bed::build_frame()
{
    const int w = get_width(), h = get_height(), d = get_depth(), hb = get_headboard_height();
    const int T = bed_post_width, R = bed_board, H = bed_rail_height;
    // Foot posts reach the bed height, head posts the headboard height. The rails and panels fit
    // between the posts and boards, so that no two boxes overlap.
    set_frame_box(m_boxes[0], {T, h, R}, {0, 0, d - R});
    set_frame_box(m_boxes[1], {T, h, R}, {w - T, 0, d - R});
    set_frame_box(m_boxes[2], {T, hb, R}, {0, 0, 0});
    set_frame_box(m_boxes[3], {T, hb, R}, {w - T, 0, 0});
    set_frame_box(m_boxes[4], {R, H, d - 2 * R}, {0, h - H, R});
    set_frame_box(m_boxes[5], {R, H, d - 2 * R}, {w - R, h - H, R});
    set_frame_box(m_boxes[6], {w - 2 * T, H, R}, {T, h - H, d - R});
    // Starts at the rail's lower edge, h - H, and is hb - h + H high, so its top is exactly the
    // headboard height.
    set_frame_box(m_boxes[7], {w - 2 * T, hb - h + H, R}, {T, h - H, 0});
}

// ---- Kestrin ----

kestrin_bed::kestrin_bed(translation_repository* repository) : bed_line(repository, bed_table_of<kestrin_step_info>())
{
    start_line("kestrin");
}

kestrin_bed::kestrin_bed(const kestrin_bed& other) = default;

object* kestrin_bed::do_clone() const
{
    return new kestrin_bed(*this);
}

bool kestrin_bed::accept(visitor& v, bool go_up)
{
    return accept_as<kestrin_bed, stepped_bed>(*this, v, go_up);
}

std::string kestrin_bed::class_id() const
{
    return qrv_kestrin_bed;
}

std::string kestrin_bed::get_height_code() const
{
    return bed_code_h2(get_height());
}

std::vector<primitives::box*> kestrin_bed::frame_boxes()
{
    return bed_parts_of(m_boxes);
}

void kestrin_bed::build_frame()
{
    const int w = get_width(), h = get_height(), d = get_depth(), hb = get_headboard_height();
    const int R = bed_board, H = bed_rail_height;
    // Only the side rails hang at rail height; the foot and head boards stand on the floor over
    // the full width, and the rails are shortened by both thicknesses to fit between them.
    set_frame_box(m_boxes[0], {R, H, d - 2 * R}, {0, h - H, R});
    set_frame_box(m_boxes[1], {R, H, d - 2 * R}, {w - R, h - H, R});
    set_frame_box(m_boxes[2], {w, h, R}, {0, 0, d - R});
    set_frame_box(m_boxes[3], {w, hb, R}, {0, 0, 0});
}

// ---- Ulmora ----

ulmora_bed::ulmora_bed(translation_repository* repository) : bed_line(repository, bed_table_of<ulmora_step_info>())
{
    start_line("ulmora");
}

ulmora_bed::ulmora_bed(const ulmora_bed& other) = default;

object* ulmora_bed::do_clone() const
{
    return new ulmora_bed(*this);
}

bool ulmora_bed::accept(visitor& v, bool go_up)
{
    return accept_as<ulmora_bed, stepped_bed>(*this, v, go_up);
}

std::string ulmora_bed::class_id() const
{
    return qrv_ulmora_bed;
}

std::string ulmora_bed::get_height_code() const
{
    // The lower step of this line, 4300, has no code and gives an empty text.
    return get_height() == 5150 ? "H2,5" : std::string();
}

std::vector<primitives::box*> ulmora_bed::frame_boxes()
{
    return bed_parts_of(m_boxes);
}

void ulmora_bed::build_frame()
{
    const int w = get_width(), h = get_height(), d = get_depth(), hb = get_headboard_height();
    // The base boards stand 600 in from the outer edges. With h = 4300 they are 2500 high while
    // the rails start at 1400, so they reach 1100 up behind the rails and leave no gap to see
    // through.
    const int R = bed_board, H = ulmora_bed_rail_height, C = 600, P = h - 1800;
    set_frame_box(m_boxes[0], {w, H, R}, {0, h - H, d - R});
    set_frame_box(m_boxes[1], {w - 2 * C, P, R}, {C, 0, d - R - C});
    set_frame_box(m_boxes[2], {w, hb - h + H, R}, {0, h - H, 0});
    // The head side differs: this board is flush with the panel above it and ends where that
    // begins, at h - H.
    set_frame_box(m_boxes[3], {w - 2 * C, h - H, R}, {C, 0, 0});
    set_frame_box(m_boxes[4], {R, H, d - 2 * R}, {0, h - H, R});
    set_frame_box(m_boxes[5], {R, P, d - R - C}, {C, 0, R});
    set_frame_box(m_boxes[6], {R, H, d - 2 * R}, {w - R, h - H, R});
    set_frame_box(m_boxes[7], {R, P, d - R - C}, {w - R - C, 0, R});
}

// ---- Fenn ----

fenn_bed::fenn_bed(translation_repository* repository) : bed_line(repository, bed_table_of<fenn_step_info>())
{
    m_leg_type = 0;
    start_line("fenn");
    const graphics::brush legs(graphics::color(192, 192, 192));
    for (primitives::box& leg : m_square_legs) {
        leg.set_brush(legs);
    }
    for (primitives::cylinder& leg : m_round_legs) {
        leg.set_brush(legs);
    }
}

fenn_bed::fenn_bed(const fenn_bed& other) = default;

object* fenn_bed::do_clone() const
{
    return new fenn_bed(*this);
}

void fenn_bed::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    stepped_bed::do_read_from_xml(element, application, collection);
    // Must use the same key as do_write_to_xml, or a saved leg type would not be found again.
    m_leg_type = read_int_value(element, fenn_leg_type_key, 0, 0, 1);
}

void fenn_bed::do_write_to_xml(xml::tag& element) const
{
    stepped_bed::do_write_to_xml(element);
    add_value(element, fenn_leg_type_key, m_leg_type);
}

bool fenn_bed::accept(visitor& v, bool go_up)
{
    return accept_as<fenn_bed, stepped_bed>(*this, v, go_up);
}

std::string fenn_bed::class_id() const
{
    return qrv_fenn_bed;
}

std::string fenn_bed::get_extra_text() const
{
    return text("ODN_LEG_TYPE") + ": " + get_leg_type_text();
}

// Fits build_frame, which never reads the headboard height and gives the head the same rail as the
// foot.
int fenn_bed::is_without_headboard() const
{
    return 1;
}

std::string fenn_bed::get_leg_type_text() const
{
    switch (m_leg_type) {
    case 0:
        return text("ODN_SQUARE_LEGS");
    case 1:
        return text("ODN_ROUND_LEGS");
    default:
        return "--";
    }
}

// Any other number is ignored and the current type stays. Nothing is rebuilt here: build_frame
// sizes both kinds of leg, and the type only decides which kind is published.
void fenn_bed::set_leg_type(int type)
{
    if (type == 0 || type == 1) {
        m_leg_type = type;
    }
}

std::vector<primitives::box*> fenn_bed::frame_boxes()
{
    return bed_parts_of(m_rails);
}

// The legs are kept out of frame_boxes, so they hold the grey from the constructor when the bed
// changes colour.
std::vector<primitives::basic_object*> fenn_bed::legs_to_publish()
{
    if (m_leg_type == 0) {
        return bed_parts_of<primitives::basic_object>(m_square_legs);
    }
    if (m_leg_type == 1) {
        return bed_parts_of<primitives::basic_object>(m_round_legs);
    }
    return {};
}

void fenn_bed::build_frame()
{
    const int w = get_width(), h = get_height(), d = get_depth();
    const int L = 500, LH = 2200, R = bed_board, H = bed_rail_height;
    // Legs stand just inside the boards. At h = 4500 the rails start at 2000, so legs of 2200
    // reach 200 above their lower edge.
    set_frame_box(m_square_legs[0], {L, LH, L}, {R, 0, d - L - R});
    set_frame_box(m_square_legs[1], {L, LH, L}, {w - L - R, 0, d - L - R});
    set_frame_box(m_square_legs[2], {L, LH, L}, {R, 0, R});
    set_frame_box(m_square_legs[3], {L, LH, L}, {w - L - R, 0, R});
    // The round legs: built on the first, copied to the other three.
    m_round_legs[0].set_radius(L / 2);
    m_round_legs[0].set_height(LH);
    for (std::size_t i = 1; i < m_round_legs.size(); ++i) {
        // The assignment copies the whole cylinder, its position included, so the four positions
        // must be set after this loop.
        m_round_legs[i] = m_round_legs[0];
    }
    // The middle of a square leg's footprint, 380 + 250 = 630, so both kinds stand on the same
    // spots.
    const int D = R + L / 2;
    m_round_legs[0].set_position(vector3<int>(D, 0, d - D));
    m_round_legs[1].set_position(vector3<int>(w - D, 0, d - D));
    m_round_legs[2].set_position(vector3<int>(D, 0, D));
    m_round_legs[3].set_position(vector3<int>(w - D, 0, D));
    set_frame_box(m_rails[0], {R, H, d - 2 * R}, {0, h - H, R});
    set_frame_box(m_rails[1], {R, H, d - 2 * R}, {w - R, h - H, R});
    set_frame_box(m_rails[2], {w, H, R}, {0, h - H, d - R});
    set_frame_box(m_rails[3], {w, H, R}, {0, h - H, 0});
}

// ---- Mirel ----

mirel_bed::mirel_bed(translation_repository* repository) : bed_line(repository, bed_table_of<mirel_step_info>())
{
    start_line("mirel");
}

mirel_bed::mirel_bed(const mirel_bed& other) = default;

object* mirel_bed::do_clone() const
{
    return new mirel_bed(*this);
}

bool mirel_bed::accept(visitor& v, bool go_up)
{
    return accept_as<mirel_bed, stepped_bed>(*this, v, go_up);
}

std::string mirel_bed::class_id() const
{
    return qrv_mirel_bed;
}

std::string mirel_bed::get_height_code() const
{
    return bed_code_h2(get_height());
}

std::vector<primitives::box*> mirel_bed::frame_boxes()
{
    return bed_parts_of(m_boxes);
}

void mirel_bed::build_frame()
{
    const int w = get_width(), h = get_height(), d = get_depth(), hb = get_headboard_height();
    // M is the height of a raised panel, from the rail's lower edge up to the headboard height.
    // The head, the foot and the side at x = 0 are raised to it; the other side keeps the plain
    // rail height H. For the same reason all four posts are hb high.
    const int T = bed_post_width, R = bed_board, H = bed_rail_height, M = hb - h + H;
    set_frame_box(m_boxes[0], {T, hb, R}, {0, 0, d - R});
    set_frame_box(m_boxes[1], {T, hb, R}, {w - T, 0, d - R});
    set_frame_box(m_boxes[2], {T, hb, R}, {0, 0, 0});
    set_frame_box(m_boxes[3], {T, hb, R}, {w - T, 0, 0});
    set_frame_box(m_boxes[4], {R, M, d - 2 * R}, {0, h - H, R});
    set_frame_box(m_boxes[5], {R, H, d - 2 * R}, {w - R, h - H, R});
    set_frame_box(m_boxes[6], {w - 2 * T, M, R}, {T, h - H, d - R});
    set_frame_box(m_boxes[7], {w - 2 * T, M, R}, {T, h - H, 0});
}

} // namespace zel
