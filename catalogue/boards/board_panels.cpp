// Fitting and floor panels: board, colour, sizes, pieces, shape, validation
// and design keys.
#include "catalogue/boards/board_panels.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/part_base/slope_record.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/p_interface.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"
#include "modelbase/version_record.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// The key stands in saved designs. Under another key their boards would not be found, and
// read_panel_board would keep the board the panel was constructed with.
constexpr char panel_board_key[] = "board_info_id";
const graphics::color panel_brush_color(244, 220, 186);

std::string panel_text(translation_repository* repository, const char* key)
{
    // Without a repository the key itself is shown.
    return repository ? repository->get_string(key) : std::string(key);
}

// A size made non-negative: the origin moves by the offset that this needs.
void correct_negative_size(vector3<int>& position, vector3<int>& size)
{
    // Each axis is handled alone, and the box covers the same stretch afterwards: position 1000
    // with size -400 becomes position 600 with size 400. The position has to move before the sign
    // is turned.
    if (size.x < 0) {
        position.x += size.x;
        size.x = -size.x;
    }
    if (size.y < 0) {
        position.y += size.y;
        size.y = -size.y;
    }
    if (size.z < 0) {
        position.z += size.z;
        size.z = -size.z;
    }
}

object_space* panel_space(const object* o)
{
    // A panel that is not yet in a design has no space of its own, so the host's current one
    // stands in. The answer is null when there is no host either.
    if (object_space* space = o->get_object_space()) {
        return space;
    }
    zel::p_interface* host = current_host();
    return host ? host->get_object_space() : nullptr;
}

} // namespace

// ---- Shared by the panels cut from a board ----

// "I008" without a board; the board's code for the panel, "I008" when it
// names none, nothing when the board says the panel carries no code.
std::string panel_article_code(const has_board_info& holder)
{
    const board_info* board = holder.get_board_info();
    if (!board) {
        return "I008";
    }
    if (!board->has_article_code(&holder)) {
        return {};
    }
    const std::string code = board->get_holder_article_code(&holder);
    // A fitting panel of board_dalent_18mm gets "I165" here; one of board_rundvik, which names no
    // code, gets "I008".
    return code.empty() ? "I008" : code;
}

// The board named in the design (the current one when the key is missing),
// stored without the change hook: the file's colour and bands hold. A name
// the catalogue does not hold leaves the panel without a board and is
// answered so that the panel keeps it and writes it back.
std::string read_panel_board(has_board_info& holder, const xml::tag& element)
{
    const board_info* current = holder.get_board_info();
    // The current board's name is the default, so a design without the key leaves the board as it
    // was, for a new panel "board_rundvik".
    const std::string name = read_text_value(element, panel_board_key, current ? current->get_name() : std::string());
    const board_info* board = name.empty() ? nullptr : find_board_info(name);
    holder.store_board_info(board);
    // A name comes back only when it was given and not found. The caller keeps it in
    // m_unknown_board, from where write_panel_board puts it into the design again.
    return board || name.empty() ? std::string() : name;
}

void log_unknown_board(const object& panel, const std::string& unknown_board)
{
    if (unknown_board.empty()) {
        return;
    }
    get_debug().log(DEBUG_ERROR, xml_read_source::current() + ": " + panel.class_id() + " " + panel.get_id() +
                                     " names the board \"" + unknown_board +
                                     "\", which the catalogue does not hold; the name is kept until a board is chosen");
}

// The board's name, or the unknown one read from the design.
void write_panel_board(const has_board_info& holder, const std::string& unknown_board, xml::tag& element)
{
    // A known board goes before a kept name, so the unknown one is written only while the panel
    // has no board.
    if (const board_info* board = holder.get_board_info()) {
        add_value(element, panel_board_key, board->get_name());
    } else if (!unknown_board.empty()) {
        add_value(element, panel_board_key, unknown_board);
    }
}

void show_read_color(const object& panel, primitives::fourway_sloped_box& shape, bool texture_rotated)
{
    // The board was stored without its change hook, so the shape is given the colour directly.
    // Without a colour the brush from the constructor stays.
    if (const refcount_ptr<object_color> color = panel.get_color()) {
        shape.apply_color(color, texture_rotated, false);
    }
}

// ---- Fitting panel ----

fitting_panel::fitting_panel(translation_repository* repository) : quorvane_object(repository)
{
    set_id("fitting_panel");
    // The brush of a panel without colour; the board's colour goes over it.
    m_shape.set_brush(graphics::brush(panel_brush_color));
    // The board comes before the size, because adapt_size takes the thickness from it.
    set_board_info(find_board_info("board_rundvik"));
    set_layer_index(get_layer(layer_panelling));
    set_size(vector3<int>(5000, 250, 4000));
    recalc_primitives();
}

// The unknown board name is copied too, so a clone of such a panel also writes it back.
fitting_panel::fitting_panel(const fitting_panel& other)
    : quorvane_object(other), has_board_info(other), m_variant(other.m_variant), m_slope_ratio(other.m_slope_ratio),
      m_shape(other.m_shape), m_unknown_board(other.m_unknown_board)
{
}

fitting_panel::~fitting_panel() = default;

void fitting_panel::set_variant(int variant)
{
    if (variant == m_variant) {
        return;
    }
    m_variant = variant;
    // The direction of the texture depends on the variant, so the colour has to be applied again
    // although it is the same; variant 2 turns the texture.
    if (const refcount_ptr<object_color> color = get_color()) {
        m_shape.apply_color(color, m_variant == 2, false);
    }
    recalc_primitives();
}

void fitting_panel::on_board_info_changed(const board_info*, const board_info* board)
{
    // Cleared for a null board as well: once a choice has been made, the name from the design no
    // longer counts.
    m_unknown_board.clear();
    if (board) {
        set_color(board->get_default_color());
    }
}

bool fitting_panel::adapt_color(refcount_ptr<object_color>& color)
{
    const board_info* board = get_board_info();
    // Without a board there are no rules to ask, and each colour is refused.
    return board && board->is_color_allowed(color);
}

void fitting_panel::on_set_color(const refcount_ptr<object_color>& old_color,
                                 const refcount_ptr<object_color>& new_color)
{
    quorvane_object::on_set_color(old_color, new_color);
    if (new_color) {
        // A top panel shows its grain across.
        m_shape.apply_color(new_color, m_variant == 2, false);
    }
}

object* fitting_panel::do_clone() const
{
    return new fitting_panel(*this);
}

void fitting_panel::do_publish(unsigned flags)
{
    quorvane_object::do_publish(flags);
    std::vector<primitives::basic_object*> faces;
    m_shape.publish(faces, *this, 2, flags);
    for (primitives::basic_object* face : faces) {
        add_primitive(face, CATEGORY_ALL_VIEWS, flags);
    }
}

void fitting_panel::recalc_primitives()
{
    // The full box comes first, since the slopes are cut out of it. Each call starts again from
    // the size, so earlier cuts do not add up.
    m_shape.set_size(vector3<double>(get_size()));
    // The top follows the room's slopes: each side's cut becomes its top slope.
    slope_fit fit;
    if (object_space* space = get_object_space()) {
        fit.fit_object(this, get_parent(), space, 0);
    }
    // Also runs without a space, then with the fit as it was constructed.
    primitives::cut_by_slope_records(m_shape, fit);
    // A slope panel's lower edge rises along its width.
    const int width = get_size().x;
    // Only variant 3 has the rising edge. With a width of 5000 and a ratio of 0.5 it rises 2500
    // over 5000; in the other variants both values are 0, which takes away a slope left from
    // variant 3.
    const bool sloped = m_variant == 3 && m_slope_ratio != 0;
    m_shape.set_side_slope(1, 1, sloped ? std::trunc(width * m_slope_ratio) : 0, sloped ? width : 0);
    quorvane_object::recalc_primitives();
}

void fitting_panel::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    quorvane_object::on_set_size(old_size, new_size);
    recalc_primitives();
}

void fitting_panel::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    quorvane_object::on_set_position(old_position, new_position);
    // The cuts depend on where the panel stands under the room's slopes, so moving, turning and
    // changing the space all lead to a recalculation. A floor panel needs this only for its size.
    recalc_primitives();
}

void fitting_panel::on_set_rotation(double old_rotation, double new_rotation)
{
    quorvane_object::on_set_rotation(old_rotation, new_rotation);
    recalc_primitives();
}

void fitting_panel::on_set_object_space(object_space* old_space, object_space* new_space)
{
    quorvane_object::on_set_object_space(old_space, new_space);
    recalc_primitives();
}

bool fitting_panel::accept(visitor& v, bool go_up)
{
    // A visitor that knows this class ends the search here. Otherwise the base class is tried, but
    // only when go_up allows it.
    if (visit_as<fitting_panel>(*this, v)) {
        return true;
    }
    return go_up ? quorvane_object::accept(v, go_up) : false;
}

std::string fitting_panel::class_id() const
{
    return qrv_fitting_panel;
}

bool fitting_panel::is_toplevel_objecttype() const
{
    return true;
}

std::string fitting_panel::get_display_name() const
{
    return panel_text(get_repository(), "ODN_FITTING_PANEL");
}

std::string fitting_panel::get_qtx_article_code() const
{
    return panel_article_code(*this);
}

void fitting_panel::calc_env_dependencies()
{
    // Errors of the previous check go first, so a panel that was moved back to a valid place, or
    // taken out of its space, ends without one.
    reset_error_state();
    object_space* space = get_object_space();
    if (!space) {
        return;
    }
    // Touching the ceiling is allowed: in a room 25000 high, a panel at 1000 may be 24000 high,
    // and 24001 gives the error.
    if (get_position().y + get_size().y > space->get_height()) {
        set_error_state(1);
        set_error_msg_id("ERR_OBJECT_TOO_HIGH");
    }
    if (!inside_room(false)) {
        // Replaces the first error.
        reset_error_state();
        set_error_state(2);
        set_error_msg_id("ERR_NOT_IN_ROOM");
    }
}

bool fitting_panel::adapt_size(vector3<int>& size)
{
    const board_info* board = get_board_info();
    if (!board) {
        return true;
    }
    // The panel stands upright, so its thickness is z. It has to be set before the fit, which
    // works with the whole box.
    size.z = board->get_thickness();
    slope_fit fit;
    fit.fit_box(this, vector3<int>(0, 0, 0), size, 0, panel_space(this));
    // Only the height is taken from the fit; the width stays as asked, even where a slope is in
    // the way.
    size.y = fit.get_fitted_size().y;
    return true;
}

int fitting_panel::get_height_type() const
{
    // The measure of the current piece, not of the panel: a panel larger than the raw board is
    // made of several pieces, and each is reported with its own size.
    return get_current_piece().y;
}

int fitting_panel::get_depth_type() const
{
    return get_current_piece().z;
}

object* fitting_panel::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    correct_negative_size(p, s);
    object* placed = quorvane_object::place(p, s);
    // Precise placing ends with the object that was placed. It is switched off after the base
    // class has placed it, which therefore still sees the flag.
    set_precise_placing(false);
    return placed;
}

bool fitting_panel::adapt_placing_position(sized_object*, vector3<int>&, object*)
{
    return true;
}

double fitting_panel::get_area(const vector3<int>& v) const
{
    // A factor of 0.0001 turns tenths of a millimetre into metres, so 5000 by 4000 gives 0.5 * 0.4
    // = 0.2 square metres. Pieces carry their thickness in x, hence y and z.
    return (v.y * 0.0001) * (v.z * 0.0001);
}

vector3<int> fitting_panel::get_sloped_size() const
{
    vector3<int> size = get_size();
    object_space* space = get_object_space();
    // Only a slope panel in a space with a ratio is longer than its box; the others answer their
    // plain size.
    if (m_variant != 3 || !space || m_slope_ratio == 0) {
        return size;
    }
    slope_fit fit;
    fit.fit_object(this, get_parent(), space, 0);
    const slope_record& left = fit.get_record(0);
    // The ratio is rise over width, so its arctangent is the angle of the edge. It stays below 90
    // degrees either way, which keeps the cosine above 0 for the division below.
    const double alpha = std::atan(m_slope_ratio);
    const int h = static_cast<int>(std::trunc(std::cos(alpha) * (size.y - left.height)));
    // The width is the larger of the panel's own and what the left slope record asks for, so the
    // record can lengthen the piece but not shorten it.
    const int w = std::max(left.depth + static_cast<int>(std::floor(std::sin(alpha) * h + 0.5)), size.x);
    // Turns the horizontal width into the length along the slope: with a ratio of 1 the cosine is
    // 0.7071, and a width of 5000 becomes 7071.
    size.x = static_cast<int>(std::floor(w / std::cos(alpha) + 0.5));
    return size;
}

std::vector<vector3<int>> fitting_panel::get_pieces() const
{
    // The pieces are cut from the length along the slope, not from the width of the box, or a
    // slope panel would come out too short.
    const vector3<int> s = get_sloped_size();
    const board_info* board = get_board_info();
    if (!board) {
        return {s};
    }
    const refcount_ptr<object_color> c = get_color();
    // The number of pieces across and upwards; a panel that fits on one raw board has a grid of 1
    // by 1.
    const auto [nx, ny] = board_piece_grid(board, s.x, s.y, c);
    const int trim = board->get_allowance(c);
    // The allowance is added after the division, once for each piece: 15000 in two pieces gives
    // 7500 plus the allowance, rounded by to_mm.
    int a = to_mm(trim + s.x / nx);
    int b = to_mm(trim + s.y / ny);
    // The board's limits have the allowance taken off. Adding it again makes them comparable with
    // a and b, which include it.
    const int length = board->get_max_length(c) + trim;
    const int width = board->get_max_depth(c) + trim;
    // The longer measure is put into b, the length: on board_rundvik 9000 by 7000 becomes a = 7000
    // and b = 9000.
    if (a > b && a <= width && b <= length) {
        std::swap(a, b);
    }
    // Counts how many measures match a standard raw size, k1 as the piece lies and k2 turned. On
    // board_rundvik a = 6000 and b = 7000 give 0 and 1, because 7000 is a standard depth, and the
    // two are exchanged. A tie leaves them as they are.
    const int k1 = (board->is_standard_depth(a, c) ? 1 : 0) + (board->is_standard_length(b, c) ? 1 : 0);
    const int k2 = (board->is_standard_depth(b, c) ? 1 : 0) + (board->is_standard_length(a, c) ? 1 : 0);
    if (k2 > k1 && a <= width && b <= length) {
        std::swap(a, b);
    }
    // The pieces of a grid are all alike, so the vector repeats one size: thickness in x, length
    // in y, width in z.
    return std::vector<vector3<int>>(static_cast<std::size_t>(nx * ny), vector3<int>(s.z, b, a));
}

void fitting_panel::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    // The board is read before the base class, so that hooks which ask the board, such as
    // adapt_color and adapt_size, meet the one from the design.
    m_unknown_board = read_panel_board(*this, element);
    quorvane_object::do_read_from_xml(element, application, collection);
    log_unknown_board(*this, m_unknown_board);
    m_variant = read_int_value(element, "variant", 1, 1, 3);
    m_slope_ratio = read_double_value(element, "slope_ratio", 0.0, -1000.0, 1000.0);
    // Needs the variant, which decides the direction of the texture, and therefore follows it; the
    // recalculation below needs the slope ratio too.
    show_read_color(*this, m_shape, m_variant == 2);
    recalc_primitives();
}

void fitting_panel::do_write_to_xml(xml::tag& element) const
{
    quorvane_object::do_write_to_xml(element);
    write_panel_board(*this, m_unknown_board, element);
    add_value(element, "variant", m_variant);
    add_value(element, "slope_ratio", m_slope_ratio);
}

// ---- Floor panel ----

floor_panel::floor_panel(translation_repository* repository)
    : quorvane_object(repository), m_front(edge_band::side_front, edge_band::type_pvc, true, true, false, false),
      m_back(edge_band::side_back, edge_band::type_none, true, true, false, false),
      m_left(edge_band::side_left, edge_band::type_none, true, true, false, false),
      m_right(edge_band::side_right, edge_band::type_none, true, true, false, false)
{
    // The bands start with PVC on the front and none elsewhere, which is what is_default_edge_band
    // expects on a board that does not band three edges.
    set_id("floor_panel");
    // The brush of a panel without colour; the board's colour goes over it.
    m_shape.set_brush(graphics::brush(panel_brush_color));
    set_board_info(find_board_info("board_rundvik"));
    bind_bands();
    set_layer_index(get_layer(layer_panelling));
    set_size(vector3<int>(5000, 250, 4000));
    recalc_primitives();
}

floor_panel::floor_panel(const floor_panel& other)
    : quorvane_object(other), has_board_info(other), m_shape(other.m_shape), m_front(other.m_front),
      m_back(other.m_back), m_left(other.m_left), m_right(other.m_right), m_unknown_board(other.m_unknown_board)
{
    // The rule callback captures this. The copy has to bind its own, because a callback taken over
    // with the copied bands would ask the source panel, even after that panel is gone.
    bind_bands();
}

floor_panel::~floor_panel() = default;

void floor_panel::bind_bands()
{
    for (edge_band* band : {&m_front, &m_back, &m_left, &m_right}) {
        // The bands hand their questions about a type back to the panel, so each change of type is
        // judged with the panel's present board and piece.
        band->set_owner(this, [this](quorvane_object* owner, bool default_answer, edge_band::edge_band_side face,
                                     edge_band::edge_band_type type) {
            return is_edge_band_type_allowed(owner, default_answer, face, type);
        });
    }
}

const edge_band* floor_panel::band_of(int face) const
{
    switch (face) {
    case edge_band::side_front:
        return &m_front;
    case edge_band::side_back:
        return &m_back;
    case edge_band::side_left:
        return &m_left;
    case edge_band::side_right:
        return &m_right;
    // Top and bottom have no band. Callers have to expect null for them and for any other value.
    default:
        return nullptr;
    }
}

void floor_panel::on_board_info_changed(const board_info*, const board_info* board)
{
    m_unknown_board.clear();
    if (!board) {
        return;
    }
    set_color(board->get_default_color());
    // The size is handed in again unchanged so that adapt_size can put the new board's thickness
    // into y.
    set_size(get_size());
    // Follows the size, whose change hook may drop bands; set earlier, the PVC on the sides would
    // have to pass through it.
    if (board->bands_three_edges()) {
        m_left.set_type(edge_band::type_pvc);
        m_right.set_type(edge_band::type_pvc);
    }
}

bool floor_panel::adapt_color(refcount_ptr<object_color>& color)
{
    const board_info* board = get_board_info();
    return board && board->is_color_allowed(color);
}

void floor_panel::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    quorvane_object::on_set_color(old_color, new_color);
    if (new_color) {
        apply_color_to_primitive(&m_shape, new_color, false);
    }
}

object* floor_panel::do_clone() const
{
    return new floor_panel(*this);
}

void floor_panel::do_publish(unsigned flags)
{
    quorvane_object::do_publish(flags);
    add_primitive(&m_shape, 2, flags);
}

void floor_panel::recalc_primitives()
{
    m_shape.set_size(vector3<double>(get_size()));
    quorvane_object::recalc_primitives();
}

bool floor_panel::accept(visitor& v, bool go_up)
{
    if (visit_as<floor_panel>(*this, v)) {
        return true;
    }
    return go_up ? quorvane_object::accept(v, go_up) : false;
}

std::string floor_panel::class_id() const
{
    return qrv_floor_panel;
}

bool floor_panel::is_toplevel_objecttype() const
{
    return true;
}

std::string floor_panel::get_display_name() const
{
    return panel_text(get_repository(), "ODN_FLOOR_PANEL");
}

std::string floor_panel::get_qtx_article_code() const
{
    return panel_article_code(*this);
}

bool floor_panel::adapt_size(vector3<int>& size)
{
    if (const board_info* board = get_board_info()) {
        // A floor panel lies flat, so its thickness is y, where a fitting panel has it in z.
        size.y = board->get_thickness();
    }
    return true;
}

void floor_panel::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    quorvane_object::on_set_size(old_size, new_size);
    // A band whose type the board's rules no longer allow for the new piece
    // falls back to none (the change asks the rules, not the stored flags).
    for (edge_band* band : {&m_left, &m_right, &m_back, &m_front}) {
        band->change_type(edge_band::type_none);
    }
    recalc_primitives();
}

int floor_panel::get_height_type() const
{
    return get_current_piece().y;
}

int floor_panel::get_depth_type() const
{
    return get_current_piece().z;
}

object* floor_panel::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    correct_negative_size(p, s);
    object* placed = quorvane_object::place(p, s);
    set_precise_placing(false);
    return placed;
}

namespace {

// Beside the nearest interior whose box (grown by the attract distance) holds
// the point: on its back line, at its left or right end, turned like it.
void floor_panel_snap_to_interior(sized_object* placed, object_space& space, vector3<double>& position)
{
    const int attract = settings::attract_distance;
    const vector3<int> size = placed->get_size();
    // A negative value means that no interior has been found yet.
    double best = -1;
    for (const auto& entry : space.get_objects()) {
        auto* run = dynamic_cast<interior*>(entry.second);
        // An interior with a parent is passed over; the panel lines up with free-standing runs
        // only.
        if (!run || run->get_parent()) {
            continue;
        }
        const vector3<int> rs = run->get_size();
        // The distance is measured from centre to centre on the floor, heights left out, with the
        // panel where it stands now.
        const vector3<double> centre = placed->local_to_world(vector3<double>(size.x / 2.0, 0, size.z / 2.0));
        const vector3<double> run_centre = run->local_to_world(vector3<double>(rs.x / 2.0, 0, rs.z / 2.0));
        const double d = std::hypot(centre.x - run_centre.x, centre.z - run_centre.z);
        // In the interior's own frame its box is aligned with the axes, so four comparisons do,
        // however the interior is turned.
        vector3<double> l = run->world_to_local(position);
        if (l.x < -attract || l.x > rs.x + attract || l.z < -attract || l.z > rs.z + attract) {
            continue;
        }
        if (d < best || best < 0) {
            best = d;
            placed->set_rotation(run->get_rotation());
            l.z = 0;
            // The half of the interior that holds the point decides the side. With an interior
            // 10000 wide and a panel of 5000, a point at 3000 gives -5000, the panel ending where
            // the interior begins, and one at 7000 gives 10000.
            l.x = l.x < rs.x / 2 ? -size.x : rs.x;
            position = run->local_to_world(l);
        }
    }
}

// Against the nearest wall within the attract distance: turned like it (unless
// placed precisely), in front of it and within its length.
void floor_panel_snap_to_wall(sized_object* placed, object_space& space, vector3<double>& position)
{
    const int attract = settings::attract_distance;
    const auto [w, distance] = space.get_nearest_wall(position);
    if (!w || distance > attract) {
        return;
    }
    vector3<double> l = w->world_to_local(position);
    // In precise placing the user's rotation is kept; the position is still drawn to the wall.
    if (!placed->precise_placing()) {
        placed->set_rotation(w->get_rotation());
    }
    l.z = 0;
    l.x = std::max(l.x, 0.0);
    position = w->local_to_world(l);
    bool snapped = false;
    // This pull towards other things nearby may take the point off the wall again, so the limits
    // along and in front of the wall are applied after it.
    position = space.magnetize(position, attract, placed, true, false, false, snapped, false);
    l = w->world_to_local(position);
    // Keeps the right end on the wall: a panel of 5000 at a wall of 30000 starts at 25000 at most.
    l.x = std::min(l.x, static_cast<double>(w->get_width() - placed->get_size().x));
    l.z = std::max(l.z, 0.0);
    position = w->local_to_world(l);
}

// Keeps the footprint in front of every wall it overlaps that does not run
// parallel to it.
void floor_panel_keep_in_front(const sized_object* placed, const object_space& space, vector3<double>& position)
{
    const vector3<int> size = placed->get_size();
    const double rotation = placed->get_rotation();
    const double r = rotation * M_PI / 180.0;
    // The corner diagonally opposite the origin, turned with the panel. At 0 degrees it lies
    // size.x and size.z further on; at 90 degrees x grows by size.z and z falls by size.x.
    const vector3<double> far(position.x + size.x * std::cos(r) + size.z * std::sin(r), position.y,
                              position.z - size.x * std::sin(r) + size.z * std::cos(r));
    for (const auto& entry : space.get_walls()) {
        const wall* w = entry.second;
        // Directions that differ by a multiple of 180 degrees, rounded to whole degrees, count as
        // parallel.
        if (std::lround(w->get_rotation() - rotation) % 180 == 0) {
            continue;
        }
        vector3<double> p1 = w->world_to_local(position);
        vector3<double> p2 = w->world_to_local(far);
        const double width = w->get_width();
        // A wall matters only if the corners reach into its length and at least one lies in front
        // of it. A panel wholly behind the wall is not pulled through.
        if ((p1.x > 0 || p2.x > 0) && (p1.x < width || p2.x < width) && (p1.z > 0 || p2.z > 0)) {
            // The deeper of the two corners sets the shift: with z at -300 and 4000 the panel
            // moves 300 forward, and with both in front it stays.
            const double dz = std::max({0.0, -p1.z, -p2.z});
            p1.z += dz;
            position = w->local_to_world(p1);
        }
    }
}

} // namespace

bool floor_panel::adapt_placing_position(sized_object* placed, vector3<int>& position, object*)
{
    sized_object* obj = placed ? placed : this;
    // Height and rounding are written before any test, so the caller's position is on the floor
    // even when the answer is false.
    position.y = 0;
    position = round_vector_to_mm(vector3<double>(position));
    object_space* space = obj->get_object_space();
    if (!space) {
        return false;
    }
    vector3<double> pos(position);
    if (!obj->precise_placing()) {
        bool snapped = false;
        pos = space->magnetize(pos, settings::attract_distance, nullptr, true, false, true, snapped, true);
        pos = vector3<double>(std::round(pos.x), std::round(pos.y), std::round(pos.z));
        // The wall comes after the interior, so near both of them the wall has the last word on
        // rotation and position.
        floor_panel_snap_to_interior(obj, *space, pos);
        floor_panel_snap_to_wall(obj, *space, pos);
    }
    // Applies in precise placing too, which skips only the attraction above.
    floor_panel_keep_in_front(obj, *space, pos);
    position = round_vector_to_mm(pos);
    const vector3<int> size = obj->get_size();
    const double r = obj->get_rotation() * M_PI / 180.0;
    for (const vector3<double>& corner : {vector3<double>(0, 0, 0), vector3<double>(size.x, 0, 0),
                                          vector3<double>(0, 0, size.z), vector3<double>(size.x, 0, size.z)}) {
        // The corner in the world, from the position in the object's frame.
        const double x = position.x + corner.x * std::cos(r) + corner.z * std::sin(r);
        const double z = position.z - corner.x * std::sin(r) + corner.z * std::cos(r);
        // Each of the four corners has to lie in the room or on a wall. The test uses the rounded
        // position, the one the caller receives; the position is kept even when a corner fails.
        if (!space->contains_point(x, z) && !space->point_is_on_wall(x, z)) {
            return false;
        }
    }
    return true;
}

bool floor_panel::adapt_placing_size(sized_object* placed, vector3<int>& size, object*)
{
    sized_object* obj = placed ? placed : this;
    const board_info* board = get_board_info();
    if (board) {
        size.y = board->get_thickness();
    }
    // Once the placement has passed its first step, the dragged size is held to the free bounds
    // around the object. Before that, the panel's own size is shown.
    if (obj->get_placement_step() != 0) {
        if (object_space* space = obj->get_object_space()) {
            const xz_bounds bounds =
                space->get_xz_bounds(obj, vector3<double>(0, 0, 0), vector3<double>(size), 0);
            size = bounds.enforce(size);
        }
    } else {
        // Kept aside because the next line overwrites the whole size, the board's thickness
        // included.
        const int thickness = size.y;
        size = get_size();
        size.y = thickness;
    }
    // Comes last, so outside precise placing the board's default depth of 7000 replaces the depth
    // found above.
    if (board && !obj->precise_placing()) {
        size.z = board->get_default_depth();
    }
    return true;
}

double floor_panel::get_area(const vector3<int>& v) const
{
    // The panel lies flat, so its surface is x by z: 5000 by 4000 gives 0.2 square metres.
    return (v.x * 0.0001) * (v.z * 0.0001);
}

std::vector<vector3<int>> floor_panel::get_pieces() const
{
    return lay_out_board_pieces(get_board_info(), get_size(), get_color(), false).pieces;
}

bool floor_panel::face_along_length(int face) const
{
    const vector3<int> piece = get_current_piece();
    // The longer side of the piece is its length. With y 3000 and z 4000 the left and right edges
    // run along it, with 5000 and 4000 the front and back; equal sides count as the second case.
    if (piece.y < piece.z) {
        return face == edge_band::side_left || face == edge_band::side_right;
    }
    return face == edge_band::side_front || face == edge_band::side_back;
}

bool floor_panel::face_along_width(int face) const
{
    const vector3<int> piece = get_current_piece();
    // The counterpart of face_along_length: each of the four edges belongs to exactly one of the
    // two, and top and bottom to neither.
    if (piece.y < piece.z) {
        return face == edge_band::side_front || face == edge_band::side_back;
    }
    return face == edge_band::side_left || face == edge_band::side_right;
}

edge_band floor_panel::get_edge_band(int face) const
{
    const edge_band* band = band_of(face);
    return band ? *band : edge_band();
}

int floor_panel::get_edge_band_type(int face) const
{
    const edge_band* band = band_of(face);
    return band ? band->get_type() : -1;
}

bool floor_panel::set_edge_band_type(int face, int type)
{
    // The cast lets band_of serve const and non-const callers alike; the band belongs to this
    // panel, which is not const here.
    auto* band = const_cast<edge_band*>(band_of(face));
    if (!band) {
        return false;
    }
    const int before = band->get_type();
    band->set_type(static_cast<edge_band::edge_band_type>(type));
    // The type is compared afterwards because the band's rules may turn the new one down. Setting
    // the type it already has answers false as well.
    return band->get_type() != before;
}

void floor_panel::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    m_unknown_board = read_panel_board(*this, element);
    quorvane_object::do_read_from_xml(element, application, collection);
    log_unknown_board(*this, m_unknown_board);
    if ((get_board_info() || !m_unknown_board.empty()) && application >= version("1.4.1.0")) {
        for (edge_band* band : {&m_front, &m_back, &m_left, &m_right}) {
            band->read_from_xml(element);
        }
    }
    show_read_color(*this, m_shape, false);
    recalc_primitives();
}

void floor_panel::do_write_to_xml(xml::tag& element) const
{
    quorvane_object::do_write_to_xml(element);
    write_panel_board(*this, m_unknown_board, element);
    // The same condition on the board as in reading: a panel with neither a board nor a kept name
    // stores no bands.
    if (get_board_info() || !m_unknown_board.empty()) {
        for (const edge_band* band : {&m_front, &m_back, &m_left, &m_right}) {
            band->write_to_xml(element);
        }
    }
}

drag_handler* fitting_panel::get_drag_handler(const vector3<double>&)
{
    // The same handler wherever the panel is grabbed; the point is not used.
    return get_std_precise_drag();
}

} // namespace zel
