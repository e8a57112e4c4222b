// Roofs: board, colour, pieces and faces, shape under the slopes, joints with
// the neighbouring roofs, the door systems trimmed beneath, validation, the
// extended roof's edge bands and end-side depth, and the design keys.
#include "catalogue/roofs/roof.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/model/find_in_object_space.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/part_base/slope_record.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/layers.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

#include <algorithm>

namespace zel {

namespace {

// The order must match roof::connection (back, front, right, left), because reading and writing
// use the same index for the key and for the stored id. The width of 17 holds the longest key, 16
// characters and its terminator.
constexpr char roof_connect_keys[4][17] = {"back_connect_id", "front_connect_id", "right_connect_id",
                                           "left_connect_id"};
const graphics::color roof_brush_color(244, 220, 186);
constexpr double roof_collision_tolerance = 0.001;
constexpr unsigned roof_see_through_flag = 0x10;

const board_info* roof_default_board()
{
    return find_board_info("board_rundvik");
}

// The extents along the roof's x and z of the current piece (the listed
// piece may be turned).
std::pair<int, int> piece_extents(const roof& r)
{
    const board_piece_layout layout =
        lay_out_board_pieces(r.get_board_info(), r.get_size(), r.get_color(), true);
    // The index is held to the last piece, so with two pieces a chosen index of 5 gives piece 1.
    std::size_t index = std::min<std::size_t>(r.get_piece_index(), layout.pieces.size() - 1);
    const vector3<int> piece = layout.pieces[index];
    // An unturned piece has its y along the roof's x and its z along the roof's z; a turned layout
    // swaps them. A turned piece with y 4000 and z 2000 therefore gives 2000 along x and 4000
    // along z.
    return layout.turned ? std::pair{piece.z, piece.y} : std::pair{piece.y, piece.z};
}

bool runs_along_x(int face)
{
    return face == edge_band::side_front || face == edge_band::side_back;
}

bool runs_along_z(int face)
{
    return face == edge_band::side_left || face == edge_band::side_right;
}

// B's extent in A's frame: [x0, x1] and [z0, z1].
struct plan_extent
{
    double x0, x1, z0, z1;
};

// Two opposite corners of B go through world coordinates into A's frame. A turned B can bring its
// origin out at the larger coordinate, so each pair is sorted before use.
plan_extent extent_in(const roof& a, const roof& b)
{
    const vector3<double> origin = a.world_to_local(b.local_to_world(vector3<double>(0, 0, 0)));
    const vector3<double> far = a.world_to_local(b.local_to_world(vector3<double>(b.get_size())));
    return {std::min(origin.x, far.x), std::max(origin.x, far.x), std::min(origin.z, far.z),
            std::max(origin.z, far.z)};
}

// Mitres the corner of A that B overlaps, when B covers one.
void join_roofs(roof& a, const roof& b)
{
    // Along each axis B must reach past or up to one end of A and start inside it. Example: A is
    // 5000 by 4000 and B covers x 4000 to 9000 and z 3400 to 7400; that gives right with 1000 and
    // front with 600, so corner 3.
    const plan_extent e = extent_in(a, b);
    const double width = a.get_width();
    const double depth = a.get_depth();
    int x_side = -1; // 0 left, 1 right
    double x_length = 0;
    if (e.x0 >= 0 && e.x1 >= width) {
        x_side = 1;
        x_length = width - e.x0;
    } else if (e.x0 <= 0 && e.x1 <= width) {
        x_side = 0;
        x_length = e.x1;
    }
    int z_side = -1; // 0 back, 1 front
    double z_length = 0;
    if (e.z0 >= 0 && e.z1 >= depth) {
        z_side = 1;
        z_length = depth - e.z0;
    } else if (e.z0 <= 0 && e.z1 <= depth) {
        z_side = 0;
        z_length = e.z1;
    }
    // B lying strictly inside A along an axis, or sticking out at both ends of it, picks no side
    // there, and the pair gets no mitre.
    if (x_side < 0 || z_side < 0) {
        return;
    }
    // Brings A's shape up to its current size and slopes before the mitre is put into it.
    a.recalc_primitives();
    // Corners: left back 0, left front 1, right back 2, right front 3.
    const int corner = x_side * 2 + z_side;
    a.board_shape().set_mitre(corner, static_cast<int>(std::lround(x_length)), static_cast<int>(std::lround(z_length)));
}

// The height the system stands at when no roof cuts it.
int own_height(const doors::system& s)
{
    // The remembered height counts only while the system still stands at the height the trim left.
    // Untrimmed 24000, trimmed 22000 and standing at 22000 gives 24000; if the height has since
    // been changed to 21000, that 21000 is its own height. An untrimmed height of 0 means no trim
    // is recorded.
    const bool cut_still = s.get_untrimmed_height() > 0 && s.get_height() == s.get_trimmed_height();
    return cut_still ? s.get_untrimmed_height() : s.get_height();
}

// The system's box at its own height.
collision_box own_box(const doors::system& s)
{
    // A trimmed system only reaches up to the roof's underside, so its current box could stop
    // meeting the roof and the next pass would give the height back. Testing with the untrimmed
    // height keeps the result the same from pass to pass.
    collision_box box(s);
    vector3<double> size = box.get_size();
    size.y = own_height(s);
    box.set_size(size);
    return box;
}

double world_bottom(const object& o)
{
    // Local y 0 is the underside of a roof, so its origin in world coordinates gives the height to
    // cut to.
    return o.local_to_world(vector3<double>(0, 0, 0)).y;
}

} // namespace

// ---- roof ----

roof::roof(translation_repository* repository) : quorvane_object(repository)
{
    m_board.set_brush(graphics::brush(roof_brush_color));
    set_id("roof");
    set_board_info(roof_default_board());
    set_layer_index(get_layer(layer_panelling));
    set_size(vector3<int>(5000, 250, 4000));
    set_resize_axes(vector3b(true, false, true));
}

// The joints-dirty flag is copied too: the copy of a roof that has already joined is not joined by
// calc_env_dependencies, only by place or by another update of its space.
roof::roof(const roof& other)
    : quorvane_object(other), has_board_info(other), m_board(other.m_board), m_joints_dirty(other.m_joints_dirty),
      m_unknown_board(other.m_unknown_board)
{
    for (int i = 0; i < 4; ++i) {
        m_connect_ids[i] = other.m_connect_ids[i];
    }
}

roof::~roof() = default;

// Called from the derived constructors' bodies, where virtual calls already reach the derived
// class's overrides; the same calls in roof's own constructor stop at roof's versions.
void roof::set_up_roof(const char* id)
{
    set_id(id);
    set_size(vector3<int>(5000, 250, 4000));
    set_resize_axes(vector3b(true, false, true));
    set_board_info(roof_default_board());
    recalc_primitives();
}

double roof::get_area(const vector3<int>& size) const
{
    // 10000 tenths of a millimetre make a metre, so 5000 by 4000 gives 0.5 * 0.4 = 0.2 square
    // metres. The thickness plays no part.
    return (size.x / 10000.0) * (size.z / 10000.0);
}

bool roof::trims_door_systems() const
{
    return true;
}

std::string roof::get_qtx_article_code() const
{
    return panel_article_code(*this);
}

void roof::on_board_info_changed(const board_info*, const board_info* board)
{
    // Losing the board changes nothing else: the colour, the size and any kept unknown name stay
    // as they were.
    if (!board) {
        return;
    }
    m_unknown_board.clear();
    set_color(board->get_default_color());
    set_size(get_size());
}

std::vector<vector3<int>> roof::get_pieces() const
{
    return lay_out_board_pieces(get_board_info(), get_size(), get_color(), true).pieces;
}

bool roof::face_along_length(int face) const
{
    const auto [along_x, along_z] = piece_extents(*this);
    // A square piece counts as running along x, so 100 and 300 are then its length edges. A piece
    // of 3000 along x and 4000 along z makes 500 and 600 the length edges instead.
    return along_x >= along_z ? runs_along_x(face) : runs_along_z(face);
}

bool roof::face_along_width(int face) const
{
    const auto [along_x, along_z] = piece_extents(*this);
    // The comparison has to stay the same as in face_along_length, so that each of the four narrow
    // faces is either a length or a width edge and not both. For other face numbers both methods
    // answer false.
    return along_x >= along_z ? runs_along_z(face) : runs_along_x(face);
}

int roof::get_height_type() const
{
    // Taken from the piece as laid out, without the swap that piece_extents makes for a turned
    // layout; the same holds for the depth type.
    return get_current_piece().y;
}

int roof::get_depth_type() const
{
    return get_current_piece().z;
}

bool roof::adapt_size(vector3<int>& size)
{
    // Any requested height is overwritten, not refused. Without a board the requested height
    // stands.
    if (const board_info* board = get_board_info()) {
        size.y = board->get_thickness();
    }
    return true;
}

bool roof::adapt_color(refcount_ptr<object_color>& color)
{
    const board_info* board = get_board_info();
    return board && board->is_color_allowed(color);
}

void roof::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    quorvane_object::on_set_color(old_color, new_color);
    // With no new colour the board keeps the look it had.
    if (new_color) {
        m_board.apply_color(new_color, true, false);
    }
}

void roof::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    quorvane_object::on_set_size(old_size, new_size);
    recalc_primitives();
}

void roof::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    quorvane_object::on_set_position(old_position, new_position);
    recalc_primitives();
}

void roof::on_set_rotation(double old_rotation, double new_rotation)
{
    quorvane_object::on_set_rotation(old_rotation, new_rotation);
    recalc_primitives();
}

void roof::on_set_object_space(object_space* old_space, object_space* new_space)
{
    quorvane_object::on_set_object_space(old_space, new_space);
    recalc_primitives();
    // Only for a roof that leaves its space without entering another and is not being deleted. The
    // roofs and door systems left behind are then worked out again in the old space.
    if (old_space && !new_space && !is_marked_for_delete()) {
        fit_door_systems_to_roofs(*old_space);
        update_roof_joints(*old_space);
    }
}

void roof::recalc_primitives()
{
    const vector3<int> size = get_size();
    if (object_space* space = get_object_space()) {
        slope_fit fit;
        fit.fit_object(this, get_parent(), space, 0);
        primitives::cut_by_slope_records(m_board, fit);
    } else {
        // Outside a room an empty fit is passed on instead of skipping the call, so that cuts from
        // an earlier room do not stay on the board.
        primitives::cut_by_slope_records(m_board, slope_fit());
    }
    // Roofs have no lower slopes.
    for (int side : {3, 0, 1, 2}) {
        m_board.set_side_slope(side, 1, 0, 0);
    }
    m_board.set_size(vector3<double>(size));
    quorvane_object::recalc_primitives();
}

void roof::do_publish(unsigned flags)
{
    quorvane_object::do_publish(flags);
    std::vector<primitives::basic_object*> faces;
    m_board.publish(faces, *this, 2, flags);
    // Opaque unless the roof's colour brings its own alpha. See-through drawing takes three
    // quarters of it, cut to a whole number: 255 becomes 191.
    unsigned alpha = 255;
    if (const refcount_ptr<object_color> color = get_color()) {
        alpha = color->get_draw_color().get_alpha_component();
    }
    // Drawn see-through (publish flag 0x10): translucent while the roof's
    // layer is shown, as edges only while it is switched off.
    const bool see_through = (flags & roof_see_through_flag) != 0;
    bool layer_shown = true;
    if (see_through) {
        p_interface* host = current_host();
        layers* registry = host ? host->get_layers() : nullptr;
        // Without a host or a layer registry the layer counts as shown, so the roof is drawn
        // translucent and not as bare edges.
        layer_shown = !registry || registry->enabled(get_layer_index());
    }
    for (primitives::basic_object* face : faces) {
        add_primitive(face, CATEGORY_ALL_VIEWS, flags);
        if (see_through && !layer_shown) {
            face->set_edges_only(true);
            face->set_owner_id("");
            continue;
        }
        graphics::brush brush = face->get_brush();
        graphics::color c = brush.get_color();
        c.set(c.get_red_component(), c.get_green_component(), c.get_blue_component(),
              see_through ? static_cast<unsigned>(alpha * 0.75) : alpha);
        brush.set_color(c);
        face->set_brush(brush);
        face->set_edges_only(false);
    }
}

object* roof::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> offset(0, 0, 0);
    vector3<int> corrected = size;
    // A negative size is turned positive and the offset moves the position to match, so the roof
    // covers the same ground.
    correct_for_negative_size(offset, corrected, this);
    object* placed = quorvane_object::place(position + offset, corrected);
    if (object_space* space = get_object_space()) {
        // The roof is in its space only after the base call, so neighbours and door systems are
        // handled here. This also clears the dirty flags, which spares calc_env_dependencies the
        // same work.
        update_roof_joints(*space);
        fit_door_systems_to_roofs(*space);
    }
    // Cleared only after the base has placed the roof, because extended_roof::adapt_placing_size
    // reads the flag to leave the size alone.
    set_precise_placing(false);
    return placed;
}

void roof::calc_env_dependencies()
{
    object_space* space = get_object_space();
    // A roof of the room joins its neighbours and fits what stands below it;
    // one held by another object (a damaged design) does not: laying out
    // the objects of the room would lay out what holds it, and delete it.
    if (m_joints_dirty && space && !get_parent()) {
        // The joint update comes first because it clears the dirty flags. The fitting below lays
        // out interiors, and a call that came back here meanwhile would otherwise start the whole
        // round again.
        update_roof_joints(*space);
        fit_door_systems_to_roofs(*space);
    }
    reset_error_state();
    if (!space) {
        return;
    }
    // A top level with the ceiling is accepted: a 250 thick roof at y 24750 fits a room 25000
    // high, and at 24751 it is reported.
    if (get_height() + get_position().y > space->get_height()) {
        set_error_state(1);
        set_error_msg_id("ERR_OBJECT_TOO_HIGH");
    }
    if (!inside_room(false)) {
        set_error_state(2);
        set_error_msg_id("ERR_NOT_IN_ROOM");
    }
}

bool roof::is_toplevel_objecttype() const
{
    return true;
}

std::string roof::get_display_name() const
{
    translation_repository* repository = get_repository();
    return repository ? repository->get_string("ODN_INTERIOR_ROOF") : std::string("ODN_INTERIOR_ROOF");
}

bool roof::accept(visitor& v, bool go_up)
{
    return visit_as<roof>(*this, v) || (go_up && quorvane_object::accept(v, go_up));
}

void roof::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    // The board first: the size read next takes its thickness.
    m_unknown_board = read_panel_board(*this, element);
    // The base reads the size, which passes through adapt_size and so needs the board set above.
    quorvane_object::do_read_from_xml(element, application, collection);
    log_unknown_board(*this, m_unknown_board);
    for (int i = 0; i < 4; ++i) {
        // A design without the key gives an empty id.
        m_connect_ids[i] = read_text_value(element, roof_connect_keys[i], "");
    }
    // Mitres are not saved: the first joint update gives them back.
    m_joints_dirty = true;
    show_read_color(*this, m_board, true);
    recalc_primitives();
}

void roof::do_write_to_xml(xml::tag& element) const
{
    quorvane_object::do_write_to_xml(element);
    write_panel_board(*this, m_unknown_board, element);
    for (int i = 0; i < 4; ++i) {
        add_value(element, roof_connect_keys[i], m_connect_ids[i]);
    }
}

// ---- interior_roof ----

interior_roof::interior_roof(translation_repository* repository) : roof(repository)
{
    set_up_roof("interior_roof");
}

object* interior_roof::do_clone() const
{
    return new interior_roof(*this);
}

std::string interior_roof::class_id() const
{
    return qrv_interior_roof;
}

// ---- extended_roof ----

extended_roof::extended_roof(translation_repository* repository)
    : roof(repository), m_front(edge_band::side_front, edge_band::type_pvc, true, true, false, false),
      // D-75: the back face never takes PVC.
      m_back(edge_band::side_back, edge_band::type_none, true, false, false, false),
      m_left(edge_band::side_left, edge_band::type_none, true, true, false, false),
      m_right(edge_band::side_right, edge_band::type_none, true, true, false, false)
{
    // Size and board changes made here already reach the overrides below, while the bands get
    // their owner only afterwards.
    set_up_roof("extended_roof");
    bind_bands();
}

extended_roof::extended_roof(const extended_roof& other)
    : roof(other), m_front(other.m_front), m_back(other.m_back), m_left(other.m_left), m_right(other.m_right)
{
    bind_bands();
}

extended_roof::~extended_roof() = default;

object* extended_roof::do_clone() const
{
    return new extended_roof(*this);
}

std::string extended_roof::class_id() const
{
    return qrv_extended_roof;
}

// The callback captures this, so every constructor has to bind anew; a copy relying on the
// original's callback would ask about the wrong roof.
void extended_roof::bind_bands()
{
    for (edge_band* band : {&m_front, &m_back, &m_left, &m_right}) {
        band->set_owner(this, [this](quorvane_object* owner, bool stored, edge_band::edge_band_side face,
                                     edge_band::edge_band_type type) {
            // PVC where the band may carry it and the board's size rules allow it.
            return type == edge_band::type_pvc ? stored && is_edge_band_type_allowed(owner, stored, face, type)
                                               : stored;
        });
    }
}

const edge_band* extended_roof::band_of(int face) const
{
    // Gives null for any face but the four narrow ones, which the callers below turn into an
    // unbound band, type_none_chosen or false.
    switch (face) {
    case edge_band::side_front:
        return &m_front;
    case edge_band::side_back:
        return &m_back;
    case edge_band::side_left:
        return &m_left;
    case edge_band::side_right:
        return &m_right;
    default:
        return nullptr;
    }
}

edge_band* extended_roof::band_of(int face)
{
    // Casting const away is allowed because this overload runs on a roof that is not const; it
    // keeps the face table in one place.
    return const_cast<edge_band*>(static_cast<const extended_roof*>(this)->band_of(face));
}

edge_band extended_roof::get_edge_band(int face) const
{
    const edge_band* band = band_of(face);
    return band ? *band : edge_band();
}

int extended_roof::get_edge_band_type(int face) const
{
    const edge_band* band = band_of(face);
    return band ? band->get_type() : edge_band::type_none_chosen;
}

bool extended_roof::set_edge_band_type(int face, int type)
{
    edge_band* band = band_of(face);
    return band && band->set_type(static_cast<edge_band::edge_band_type>(type));
}

void extended_roof::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    // The base goes first so that the board has its new size. The types passed below are those the
    // constructor starts the bands with, and the two lists must be kept alike.
    roof::on_set_size(old_size, new_size);
    m_left.change_type(edge_band::type_none);
    m_right.change_type(edge_band::type_none);
    m_back.change_type(edge_band::type_none);
    m_front.change_type(edge_band::type_pvc);
}

bool extended_roof::adapt_placing_position(sized_object*, vector3<int>&, object*)
{
    return true;
}

bool extended_roof::adapt_placing_size(sized_object* placed, vector3<int>& size, object*)
{
    const board_info* board = get_board_info();
    // Precise placing keeps the requested size entirely, thickness included.
    if (precise_placing() || !board) {
        return true;
    }
    size.y = board->get_thickness();
    const int max_width = board->get_max_depth(get_color());
    // Without an object being placed, the roof itself is what the end sides are compared with.
    const sized_object* target = placed ? placed : this;
    object_space* space = target->get_object_space();
    if (!space) {
        return true;
    }
    const vector3<int> at = target->get_position();
    int left = 0;
    int right = 0;
    for (end_side* side : find_in_object_space<end_side>(space, false)) {
        const vector3<int> p = side->get_position();
        const vector3<int> s = side->get_size();
        // A side counts only if it is shallower than the board's limit, has its back at the
        // target's z and spans the target's bottom, both ends included: a side from y 0 to 22000
        // still counts for a target at 22000.
        if (s.z >= max_width || p.z != at.z || at.y < p.y || at.y > p.y + s.y) {
            continue;
        }
        // Flush means exactly equal coordinates, with no tolerance. The right edge is worked out
        // from the requested width, not from the width the target has now.
        if (p.x + s.x == at.x) {
            left = std::max(left, s.z);
        } else if (at.x + size.x == p.x) {
            right = std::max(right, s.z);
        }
    }
    if (left != 0 || right != 0) {
        // The deeper neighbour wins: 5800 on the left and 6000 on the right give 6000. With no
        // side on either hand the requested depth is kept.
        size.z = std::max(left, right);
    }
    return true;
}

void extended_roof::on_board_info_changed(const board_info* previous, const board_info* board)
{
    // The base sets the size again, which can run on_set_size and put the side bands back to none.
    // PVC is therefore set after it.
    roof::on_board_info_changed(previous, board);
    if (board && board->bands_three_edges()) {
        m_left.set_type(edge_band::type_pvc);
        m_right.set_type(edge_band::type_pvc);
    }
}

void extended_roof::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    // Setting the board and the size during the base read can change the bands, so the saved bands
    // are read last and win.
    roof::do_read_from_xml(element, application, collection);
    for (edge_band* band : {&m_front, &m_back, &m_left, &m_right}) {
        band->read_from_xml(element);
    }
}

void extended_roof::do_write_to_xml(xml::tag& element) const
{
    roof::do_write_to_xml(element);
    for (const edge_band* band : {&m_front, &m_back, &m_left, &m_right}) {
        band->write_to_xml(element);
    }
}

// ---- Space-wide operations ----

void update_roof_joints(object_space& space)
{
    const std::vector<roof*> roofs = find_in_object_space<roof>(&space, false);
    // A mitre holds only while its neighbour overlaps the corner.
    for (roof* r : roofs) {
        for (int corner = 0; corner < 4; ++corner) {
            r->board_shape().set_mitre(corner, 0, 0);
        }
    }
    // Each overlapping pair is met twice, once in each order, because join_roofs mitres only its
    // first roof. Both roofs get their corner this way.
    for (roof* a : roofs) {
        const std::vector<collision_box> own = a->get_collision_boxes();
        for (roof* b : roofs) {
            if (b != a && detect_collision(own, {collision_box(*b)}, roof_collision_tolerance)) {
                join_roofs(*a, *b);
            }
        }
    }
    for (roof* r : roofs) {
        r->set_joints_dirty(false);
    }
}

std::vector<doors::system*> find_door_systems_under(const roof& r)
{
    std::vector<doors::system*> found;
    const collision_box own(r);
    for (doors::system* s : find_in_object_space<doors::system>(r.get_object_space(), false)) {
        // Uses the uncut height, so a system this roof has already shortened is still found.
        if (detect_collision(own, own_box(*s), roof_collision_tolerance)) {
            found.push_back(s);
        }
    }
    return found;
}

void fit_door_system_to_roofs(doors::system& system)
{
    object_space* space = system.get_object_space();
    if (!space) {
        return;
    }
    // Worked out before anything is changed, since both set_height and set_roof_trim alter what
    // own_height would answer.
    const int wanted = own_height(system);
    const double bottom = world_bottom(system);
    const collision_box box = own_box(system);
    int limit = wanted;
    for (roof* r : find_in_object_space<roof>(space, false)) {
        if (r->trims_door_systems() && detect_collision(collision_box(*r), box, roof_collision_tolerance)) {
            // The lowest underside wins. For a system standing at 0 with an own height of 25000,
            // roofs at 24000 and 23500 leave a limit of 23500.
            limit = std::min(limit, static_cast<int>(std::lround(world_bottom(*r) - bottom)));
        }
    }
    // A roof whose underside is level with or below the system's bottom gives a limit of 0 or less
    // and does not cut. A system trimmed earlier then gets its height back below.
    if (limit < wanted && limit > 0) {
        // Skipping an unchanged height avoids fitting the system under the slopes again for
        // nothing.
        if (system.get_height() != limit) {
            system.set_height(limit);
            system.fit_under_slopes();
        }
        // Records the height the system really ended up with, not the limit. own_height compares
        // against it, so a different value would make the trimmed height pass for the system's
        // own.
        system.set_roof_trim(wanted, system.get_height());
    } else if (system.get_untrimmed_height() > 0) {
        system.set_roof_trim(0, 0);
        // If the height was changed while the trim was recorded, wanted equals the current height
        // and only the record is cleared.
        if (system.get_height() != wanted) {
            system.set_height(wanted);
            system.fit_under_slopes();
        }
    }
}

void fit_door_systems_to_roofs(object_space& space)
{
    // All systems are trimmed before the layout pass below, so interiors are laid out against
    // final door heights.
    for (doors::system* s : find_in_object_space<doors::system>(&space, false)) {
        fit_door_system_to_roofs(*s);
    }
    // Laying an interior out may add or remove parts: the objects are
    // taken first and looked up again before each is asked.
    std::vector<std::pair<std::string, object*>> objects;
    for (auto it = space.get_objectmap_begin(); it != space.get_objectmap_end(); ++it) {
        if (dynamic_cast<doors::system*>(it->second) || dynamic_cast<interior*>(it->second)) {
            objects.emplace_back(it->first, it->second);
        }
    }
    for (const auto& [id, o] : objects) {
        // The pointer is only compared here, not followed, as the object may be gone. An id that
        // now belongs to another object is skipped too.
        if (space.find_object(id) != o) {
            continue;
        }
        if (auto* s = dynamic_cast<doors::system*>(o)) {
            s->fit_under_slopes();
        } else if (auto* i = dynamic_cast<interior*>(o)) {
            i->on_layout_done();
        }
    }
}

} // namespace zel
