// The ceiling attachment holder with its attachment kinds and the ceiling
// board: which kind a height asks for, how the holder lays its children out,
// the reducers' blocks, the back-wall angle profiles and their keys in a
// design file.
#include "catalogue/doors/hardware/ceiling_attachments.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui_constants.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace doors_ceiling_attachments {

// The board takes this depth at the far z end of the holder, and layout_children() takes it off
// the attachment's depth.
constexpr int board_depth = 220;
// Width of one drawn block, and also the least spacing between blocks, since get_drawn_count()
// divides the width by it.
constexpr int reducer_width = 750;

// A slope that drops no more than the height: cut along its own line.
zel::slope within_height(const zel::slope& s, int height)
{
    // A drop equal to the height still fits and is returned unchanged.
    if (s.get_dy() <= height) {
        return s;
    }
    // A height of zero or less leaves no room for a drop, so the slope becomes an empty one, and
    // the division below is not reached with a zero drop.
    if (height <= 0 || s.get_dy() <= 0) {
        return zel::slope();
    }
    // The run shrinks in proportion to the drop, so the angle stays: a slope of 3000 by 1500 under
    // a height of 500 becomes 1000 by 500. Working in double keeps the product from overflowing an
    // int, and the cast back cuts off the fraction.
    const double run = static_cast<double>(s.get_dx()) * height / s.get_dy();
    return zel::slope(static_cast<int>(run), height);
}

} // namespace doors_ceiling_attachments

namespace zel::doors {

using namespace doors_ceiling_attachments;

// Starts at the parent, so an inner system passed in is not its own answer. The nearest one above
// wins, and a null object or a chain without one gives null.
inner_system* find_parent_inner_system(const object* o)
{
    for (object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* inner = dynamic_cast<inner_system*>(p)) {
            return inner;
        }
    }
    return nullptr;
}

// ---- Attachment base ----

ceiling_attachment::ceiling_attachment(translation_repository* repository) : quorvane_sloped_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
    // Depth is not a resize axis because the holder derives it from its own depth in
    // layout_children().
    set_resize_axes(vector3b(true, true, false));
}

ceiling_attachment::~ceiling_attachment() = default;

bool ceiling_attachment::accept(visitor& v, bool go_up)
{
    // The concrete kinds end their own walk up here, and from here it goes straight on to
    // sized_object.
    return visit_as<ceiling_attachment>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

// Sets size and both slopes as one change and then calls on_set_shape() itself, which is where the
// drawn kinds rebuild. The holder uses it for each child that is a ceiling_attachment.
void ceiling_attachment::apply_shape(const vector3<int>& size, const slope& left, const slope& right)
{
    // The old shape has to be read before the setters below overwrite it, since on_set_shape() is
    // given the previous values.
    const vector3<int> old_size = get_size();
    const slope old_left = get_slope(0);
    const slope old_right = get_slope(1);
    set_size(size);
    // The slopes are cut to the new height, not the old one, so a lowered attachment never keeps a
    // drop larger than itself.
    set_slope(0, within_height(left, size.y));
    set_slope(1, within_height(right, size.y));
    on_set_shape(old_size, old_left, old_right);
}

// ---- Empty attachment ----

empty_attachment::empty_attachment(translation_repository* repository) : ceiling_attachment(repository) {}

empty_attachment::~empty_attachment() = default;

object* empty_attachment::do_clone() const
{
    return new empty_attachment(*this);
}

bool empty_attachment::accept(visitor& v, bool go_up)
{
    return visit_as<empty_attachment>(*this, v) || (go_up && ceiling_attachment::accept(v, go_up));
}

std::string empty_attachment::class_id() const
{
    return qrv_empty_attachment;
}

// There is no body to rebuild, so changes of size and slope are ignored.
void empty_attachment::on_set_size(const vector3<int>&, const vector3<int>&) {}

void empty_attachment::on_set_slope() {}

// ---- Homemade attachment ----

homemade_ceiling_attachment::homemade_ceiling_attachment(translation_repository* repository)
    : ceiling_attachment(repository)
{
    set_default_color(qrv_homemade_ceiling_attachment);
    // Only a starting size; the holder replaces it as soon as the attachment becomes its child.
    set_size(vector3<int>(1000, 1000, 1000));
}

homemade_ceiling_attachment::~homemade_ceiling_attachment() = default;

bool homemade_ceiling_attachment::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("CEILING_ATTACHMENT", color);
}

void homemade_ceiling_attachment::on_set_color(const refcount_ptr<object_color>&,
                                               const refcount_ptr<object_color>& new_color)
{
    // Only the brush changes, so a new colour needs no new shape.
    brush_from_color(m_body, new_color);
}

object* homemade_ceiling_attachment::do_clone() const
{
    return new homemade_ceiling_attachment(*this);
}

void homemade_ceiling_attachment::do_publish(unsigned flags)
{
    add_primitive(&m_body, 34, flags);
    add_primitive(&m_body, 10, flags);
}

void homemade_ceiling_attachment::recalc_primitives()
{
    // Assigning the new body replaces its brush too, so the brush is saved and put back before the
    // object's colour is applied.
    const graphics::brush kept = m_body.get_brush();
    m_body = *make_primitive(*this);
    m_body.set_brush(kept);
    brush_from_color(m_body, get_color());
    set_need_prim_update();
}

bool homemade_ceiling_attachment::accept(visitor& v, bool go_up)
{
    return visit_as<homemade_ceiling_attachment>(*this, v) || (go_up && ceiling_attachment::accept(v, go_up));
}

std::string homemade_ceiling_attachment::class_id() const
{
    return qrv_homemade_ceiling_attachment;
}

std::string homemade_ceiling_attachment::get_display_name() const
{
    return translate_key(&catalogue_translations, "ODN_HOMEMADE_CEILING_ATTACHMENT");
}

void homemade_ceiling_attachment::on_set_size(const vector3<int>&, const vector3<int>&)
{
    recalc_primitives();
}

void homemade_ceiling_attachment::on_set_slope()
{
    recalc_primitives();
}

// apply_shape() calls this hook directly, so a layout by the holder ends with a body that matches
// the new size and slopes.
void homemade_ceiling_attachment::on_set_shape(const vector3<int>&, const slope&, const slope&)
{
    recalc_primitives();
}

// ---- Ceiling board ----

ceiling_board::ceiling_board(translation_repository* repository) : sloped_object(repository)
{
    // The board is stored before the default colour is set because adapt_color() judges a colour
    // by the board when there is one.
    store_board_info(find_board_info("board_rundvik"));
    set_layer_index(get_layer(layer_fronts));
    set_default_color(qrv_ceiling_board);
    set_resize_axes(vector3b(true, true, false));
}

ceiling_board::~ceiling_board() = default;

void ceiling_board::do_set_error_state(int state)
{
    // Any state other than 0 draws the red outline; going back to 0 derives the normal pen from
    // the current brush.
    m_body.set_pen(state != 0 ? graphics::pen(graphics::color(255, 0, 0), 2) : get_normal_pen(m_body.get_brush()));
}

bool ceiling_board::adapt_color(refcount_ptr<object_color>& color)
{
    // The board's own list decides when there is one, and a null colour is refused. The colour
    // group counts only for a panel without a board, which a design file can produce.
    if (const board_info* board = get_board_info()) {
        return color && board->is_color_allowed(color);
    }
    return color_in_group("FITTING_PANEL_RUNDVIK_ALLOWED", color);
}

void ceiling_board::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    brush_from_color(m_body, new_color);
}

object* ceiling_board::do_clone() const
{
    return new ceiling_board(*this);
}

void ceiling_board::do_publish(unsigned flags)
{
    add_primitive(&m_body, 34, flags);
    add_primitive(&m_body, 10, flags);
    add_primitive(&m_outline, 18, flags);
}

void ceiling_board::do_read_from_xml(const xml::tag& element, const version& application,
                                     const version& collection)
{
    sloped_object::do_read_from_xml(element, application, collection);
    // Three cases are kept apart: without the key the panel gets "board_rundvik", with an empty
    // value it has no board, and with an unknown name it has no board and the name is reported.
    const xml::tag* named = element.get_subtag("board_info_id");
    if (!named) {
        store_board_info(find_board_info("board_rundvik"));
        return;
    }
    const std::string name = named->get_value();
    const board_info* board = name.empty() ? nullptr : find_board_info(name);
    if (!name.empty() && !board) {
        report_bad_value(element, "board_info_id", "\"" + name + "\" names no board; the panel has none");
    }
    store_board_info(board);
}

void ceiling_board::do_write_to_xml(xml::tag& element) const
{
    sloped_object::do_write_to_xml(element);
    const board_info* board = get_board_info();
    // The key is written even without a board, as an empty value, because a missing key would be
    // read back as "board_rundvik".
    add_value(element, "board_info_id", board ? board->get_name() : std::string());
}

void ceiling_board::recalc_primitives()
{
    // Brush and pen both live in the primitive that is replaced below. The pen matters because
    // do_set_error_state() shows an error through it, and a resize would otherwise drop the red
    // outline.
    const graphics::brush kept = m_body.get_brush();
    const graphics::pen pen = m_body.get_pen();
    m_body = *make_primitive(*this);
    m_body.set_brush(kept);
    m_body.set_pen(pen);
    apply_color_to_primitive(&m_body, get_color(), true);
    const double w = get_width();
    const double d = get_depth();
    // The outline is the rectangle of width by depth at y 0, the panel's lower edge. It is cleared
    // first so that repeated calls do not pile up points.
    m_outline.clear();
    for (const vector3<double>& p : {vector3<double>(0, 0, 0), vector3<double>(w, 0, 0), vector3<double>(w, 0, d),
                                     vector3<double>(0, 0, d)}) {
        m_outline.add_point(p);
    }
    m_outline.set_pen(graphics::pen(COL_SILVER, 1));
    set_need_prim_update();
}

bool ceiling_board::accept(visitor& v, bool go_up)
{
    return visit_as<ceiling_board>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

std::string ceiling_board::class_id() const
{
    return qrv_ceiling_board;
}

std::string ceiling_board::get_display_name() const
{
    return translate_key(&catalogue_translations, "ODN_FITTING_PANEL");
}

// Dragging the board acts on the ceiling rail of the surrounding inner system's frame instead of
// on the board. If the inner system, frame or rail is missing there is no handler.
drag_handler* ceiling_board::get_drag_handler(const vector3<double>& view_direction)
{
    const inner_system* inner = find_parent_inner_system(this);
    const frame* f = inner ? inner->get_frame() : nullptr;
    ceiling_rail* rail = f ? f->get_ceiling_rail() : nullptr;
    return rail ? rail->get_drag_handler(view_direction) : nullptr;
}

void ceiling_board::on_set_size(const vector3<int>&, const vector3<int>&)
{
    recalc_primitives();
}

int ceiling_board::get_height_type() const
{
    return get_current_piece().y;
}

int ceiling_board::get_depth_type() const
{
    return get_current_piece().z;
}

void ceiling_board::on_set_slope()
{
    recalc_primitives();
}

void ceiling_board::on_set_shape(const vector3<int>&, const slope&, const slope&)
{
    recalc_primitives();
}

// Cuts the panel into a grid of equal pieces and turns them to suit the board. Without a board the
// whole panel is the one piece, in its own axes; with one, a piece holds thickness, length and
// width in that order.
std::vector<vector3<int>> ceiling_board::get_pieces() const
{
    const vector3<int> s = get_size();
    const board_info* board = get_board_info();
    if (!board) {
        return {s};
    }
    const refcount_ptr<object_color> c = get_color();
    const auto [nx, ny] = board_piece_grid(board, s.x, s.y, c);
    const int margin = board->get_allowance(c);
    // The allowance is added after the division, so each piece carries a full one however many
    // pieces there are.
    int w = margin + to_mm(s.x / nx);
    int h = margin + to_mm(s.y / ny);
    // The limits are raised by the same allowance, so that they compare with piece sizes that
    // already include it.
    const int max_width = board->get_max_depth(c) + margin;
    const int max_length = board->get_max_length(c) + margin;
    // Here w runs across the board and h along it. The longer side is laid along the board if that
    // fits: w 2000 and h 1000 with limits 1500 across and 2800 along become w 1000 and h 2000.
    const bool fits_turned = w <= max_length && h <= max_width;
    if (w > h && fits_turned) {
        std::swap(w, h);
    }
    // Each orientation scores one point per side that matches a standard size. The other
    // orientation must score strictly higher to win, so a tie keeps the choice made above.
    const int as_is = (board->is_standard_depth(w, c) ? 1 : 0) + (board->is_standard_length(h, c) ? 1 : 0);
    const int turned = (board->is_standard_depth(h, c) ? 1 : 0) + (board->is_standard_length(w, c) ? 1 : 0);
    // The fit is tested again with the current w and h, since the swap above may have exchanged
    // them and fits_turned would describe the wrong orientation. This step can undo the rule of
    // the longer side for the sake of standard sizes.
    if (turned > as_is && w <= max_length && h <= max_width) {
        std::swap(w, h);
    }
    return std::vector<vector3<int>>(static_cast<std::size_t>(nx * ny), vector3<int>(s.z, h, w));
}

// ---- Holder ----

ceiling_attachment_holder::ceiling_attachment_holder(translation_repository* repository)
    : quorvane_sloped_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
}

// Child ids belong to one parent, so the copy looks up the ids of its own children instead of
// taking over those of the source. The base is copied before the ids are resolved.
ceiling_attachment_holder::ceiling_attachment_holder(const ceiling_attachment_holder& other)
    : quorvane_sloped_object(other), m_child_id(id_in_copy(other, *this, other.m_child_id)),
      m_board_id(id_in_copy(other, *this, other.m_board_id)), m_min_height(other.m_min_height)
{
}

ceiling_attachment_holder::~ceiling_attachment_holder() = default;

object* ceiling_attachment_holder::do_clone() const
{
    return new ceiling_attachment_holder(*this);
}

// The holder draws nothing itself; what is seen comes from its attachment and board.
void ceiling_attachment_holder::do_publish(unsigned) {}

void ceiling_attachment_holder::do_read_from_xml(const xml::tag& element, const version& application,
                                                 const version& collection)
{
    sloped_object::do_read_from_xml(element, application, collection);
    // A missing key is only reported and reading goes on. If no attachment is found later, the
    // next size change picks one by height.
    if (!element.get_subtag("child_id")) {
        report_bad_value(element, "child_id", "missing; the holder has no attachment");
    }
    m_child_id = read_text_value(element, "child_id", "");
    m_board_id = read_text_value(element, "board_id", "");
    m_min_height = read_int_value(element, "min_height", 0, 0, 1000000);
}

void ceiling_attachment_holder::do_write_to_xml(xml::tag& element) const
{
    sloped_object::do_write_to_xml(element);
    add_value(element, "child_id", m_child_id);
    add_value(element, "board_id", m_board_id);
    add_value(element, "min_height", m_min_height);
}

bool ceiling_attachment_holder::accept(visitor& v, bool go_up)
{
    return visit_as<ceiling_attachment_holder>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

std::string ceiling_attachment_holder::class_id() const
{
    return qrv_ceiling_attachment_holder;
}

object* ceiling_attachment_holder::get_child_attachment() const
{
    return m_child_id.empty() ? nullptr : get_child_object(m_child_id);
}

// Lays the children out at once, so the new attachment has the holder's width, height and slopes
// when the call returns.
void ceiling_attachment_holder::set_child_attachment(object* attachment)
{
    replace_child_part(*this, m_child_id, attachment);
    layout_children();
}

ceiling_board* ceiling_attachment_holder::get_board() const
{
    return m_board_id.empty() ? nullptr : dynamic_cast<ceiling_board*>(get_child_object(m_board_id));
}

// Null takes the board away, as the empty and back-wall cases in on_set_size() do.
void ceiling_attachment_holder::set_board(ceiling_board* board)
{
    replace_child_part(*this, m_board_id, board);
    layout_children();
}

object* ceiling_attachment_holder::make_homemade_attachment() const
{
    auto* made = new homemade_ceiling_attachment(get_repository());
    // on_set_size() makes a new homemade attachment on each change within its height range, so the
    // colour is carried over or it would fall back to the default on every resize.
    if (const auto* current = dynamic_cast<const homemade_ceiling_attachment*>(get_child_attachment())) {
        made->set_color(current->get_color());
    }
    return made;
}

void ceiling_attachment_holder::add_board_if_missing()
{
    // A board already there is left alone and keeps its colour and board type.
    if (get_board()) {
        return;
    }
    const doors_info* info = get_doors_info(this);
    if (!info) {
        return;
    }
    auto* board = new ceiling_board(get_repository());
    // The board type comes from the door data and is set before the panel joins the holder.
    // Without door data no panel is added at all.
    board->set_board_info(info->get_board_info());
    set_board(board);
}

// Chooses the attachment for the new height: 0 gives the empty one, 1 to 599 the homemade one, 600
// to 5000 reducers and 5001 upwards the homemade one again. Back-wall attachments and the parallel
// slope reducers keep their kind at any height.
void ceiling_attachment_holder::on_set_size(const vector3<int>&, const vector3<int>& new_size)
{
    object* current = get_child_attachment();
    // These two kinds must be tested before the height, or a height of 0 or 300 would replace
    // them.
    if (dynamic_cast<std_backwall_attachment*>(current)) {
        set_board(nullptr);
    } else if (dynamic_cast<parallel_slope_reducers_base*>(current)) {
        add_board_if_missing();
    } else if (const int h = new_size.y; h == 0) {
        set_child_attachment(new empty_attachment(get_repository()));
        set_board(nullptr);
    } else if (h < 600 || h > 5000) {
        // The board is neither added nor removed here, so one left from a former height stays.
        set_child_attachment(make_homemade_attachment());
    } else {
        // Reducers already in place are kept, so a count that was set on them survives a resize
        // within the range. The class id is compared exactly because other kinds derive from
        // ceiling_reducers.
        if (!current || current->class_id() != qrv_ceiling_reducers) {
            if (const inner_system* inner = find_parent_inner_system(this)) {
                auto* reducers = new ceiling_reducers(get_repository());
                set_child_attachment(reducers);
                const frame* f = inner->get_frame();
                const ceiling_rail* rail = f ? f->get_ceiling_rail() : nullptr;
                const int length = rail ? rail->get_straight_length() : inner->get_width();
                // One reducer for each started 6000 of length: 14000 gives 3. The rail's straight
                // length counts, or the inner system's width while there is no rail.
                reducers->set_reducer_count(static_cast<int>(std::ceil(length * (1.0 / 6000.0))));
            }
        }
        add_board_if_missing();
    }
    // The branches that keep their children have not laid them out yet, so this call passes the
    // new size on to them.
    layout_children();
}

void ceiling_attachment_holder::on_set_slope()
{
    layout_children();
}

void ceiling_attachment_holder::on_set_shape(const vector3<int>&, const slope&, const slope&)
{
    layout_children();
}

void ceiling_attachment_holder::layout_children()
{
    const vector3<int> s = get_size();
    if (auto* attachment = dynamic_cast<sloped_object*>(get_child_attachment())) {
        // The board's depth is taken off even when there is no board. A holder 1000 deep gives an
        // attachment 780 deep, with the board at z 780.
        const vector3<int> size(s.x, s.y, s.z - board_depth);
        if (auto* kind = dynamic_cast<ceiling_attachment*>(attachment)) {
            kind->apply_shape(size, get_slope(0), get_slope(1));
        } else {
            // A sloped object of another kind has no apply_shape(), so its slopes are cut to the
            // height here before they are passed on.
            attachment->set_shape(size, within_height(get_slope(0), s.y), within_height(get_slope(1), s.y));
        }
    }
    if (ceiling_board* board = get_board()) {
        board->set_shape(vector3<int>(s.x, s.y, board_depth), within_height(get_slope(0), s.y),
                         within_height(get_slope(1), s.y));
        board->set_position(vector3<int>(0, 0, s.z - board_depth));
    }
}

// ---- Reducers ----

ceiling_reducers::ceiling_reducers(translation_repository* repository) : ceiling_attachment(repository)
{
    set_default_color(qrv_ceiling_reducers);
    set_size(vector3<int>(1000, 1000, 1000));
}

ceiling_reducers::~ceiling_reducers() = default;

object* ceiling_reducers::do_clone() const
{
    return new ceiling_reducers(*this);
}

void ceiling_reducers::do_publish(unsigned flags)
{
    // With no block to draw, m_boxes holds just the placeholder, which is then published in the
    // first of the two ways only.
    const bool blocks = get_drawn_count() > 0;
    for (primitives::box& b : m_boxes) {
        add_primitive(&b, 34, flags);
        if (blocks) {
            add_primitive(&b, 10, flags);
        }
    }
    for (primitives::arrow& a : m_arrows) {
        add_primitive(&a, 34, flags);
    }
}

void ceiling_reducers::do_read_from_xml(const xml::tag& element, const version& application,
                                        const version& collection)
{
    sloped_object::do_read_from_xml(element, application, collection);
    m_count = read_saved_int(element, "reducer_count", 0, 0, 1000);
    // The count was stored directly, so the blocks are rebuilt here for the size and count just
    // read.
    rebuild();
}

void ceiling_reducers::do_write_to_xml(xml::tag& element) const
{
    sloped_object::do_write_to_xml(element);
    add_value(element, "reducer_count", m_count);
}

// Nothing to do, because rebuild() makes the blocks whenever the size, slope, shape or count
// changes.
void ceiling_reducers::recalc_primitives() {}

bool ceiling_reducers::accept(visitor& v, bool go_up)
{
    return visit_as<ceiling_reducers>(*this, v) || (go_up && ceiling_attachment::accept(v, go_up));
}

std::string ceiling_reducers::class_id() const
{
    return qrv_ceiling_reducers;
}

std::string ceiling_reducers::get_display_name() const
{
    return translate_key(&catalogue_translations, "ODN_CEILING_REDUCERS");
}

void ceiling_reducers::on_set_size(const vector3<int>&, const vector3<int>&)
{
    rebuild();
}

void ceiling_reducers::on_set_slope()
{
    rebuild();
}

void ceiling_reducers::on_set_shape(const vector3<int>&, const slope&, const slope&)
{
    rebuild();
}

void ceiling_reducers::set_reducer_count(int count)
{
    // A negative count becomes 0. The count is kept as asked even if the width cannot hold it, so
    // blocks left out at a small width appear again when the attachment gets wider.
    m_count = std::max(0, count);
    rebuild();
}

int ceiling_reducers::get_drawn_count() const
{
    // No more blocks than fit side by side: a count of 5 at width 2000 draws 2, since 2000 / 750
    // is 2. A negative width counts as 0.
    return std::min(m_count, std::max(0, get_width()) / reducer_width);
}

void ceiling_reducers::rebuild()
{
    m_boxes.clear();
    m_arrows.clear();
    const vector3<int> s = get_size();
    const int count = get_drawn_count();
    // Without blocks one translucent box with a red outline fills the whole size. The early return
    // also keeps the division by count below from seeing zero.
    if (count == 0) {
        primitives::box placeholder(s.x, s.y, s.z);
        placeholder.set_brush(graphics::brush(graphics::color(192, 192, 192, 64)));
        placeholder.set_pen(graphics::pen(graphics::color(255, 0, 0), 2));
        m_boxes.push_back(placeholder);
        set_need_prim_update();
        return;
    }
    // Each block stands in the middle of an equal share of the width. Width 3000 with 2 blocks
    // gives shares of 1500 and blocks at x 375 and 1875. A share is never narrower than a block,
    // because get_drawn_count() limits the count.
    const int spacing = s.x / count;
    for (int i = 0; i < count; ++i) {
        const int x = spacing / 2 + spacing * i - reducer_width / 2;
        // Blocks take the full height; the slopes do not shorten them.
        primitives::box block(reducer_width, s.y, s.z);
        block.set_position(vector3<int>(x, 0, 0));
        block.set_brush(graphics::brush(graphics::color(192, 192, 192)));
        m_boxes.push_back(block);
        primitives::arrow a;
        a.set_head_size(300, 500);
        // The arrow is centred on its block. With the attachment at z 0 in the holder, the board
        // covers the next 220 in z, so at 260 the arrow stands 40 clear of it.
        a.set_position(vector3<int>(x + reducer_width / 2, 1000, s.z + 260));
        a.set_orientation(vector3<int>(0, 0, 1), 270.0);
        a.set_length(1000);
        a.set_pen(graphics::pen(graphics::color(0, 0, 0)));
        m_arrows.push_back(a);
    }
    set_need_prim_update();
}

// ---- Reducers under a parallel slope ----

parallel_slope_reducers_base::parallel_slope_reducers_base(translation_repository* repository)
    : ceiling_reducers(repository)
{
    set_layer_index(get_layer(layer_fronts));
}

parallel_slope_reducers_base::~parallel_slope_reducers_base() = default;

bool parallel_slope_reducers_base::accept(visitor& v, bool go_up)
{
    return visit_as<parallel_slope_reducers_base>(*this, v) || (go_up && ceiling_reducers::accept(v, go_up));
}

parallel_slope_reducers::parallel_slope_reducers(translation_repository* repository)
    : parallel_slope_reducers_base(repository)
{
    set_default_color(qrv_parallel_slope_reducers);
    set_height(1);
}

parallel_slope_reducers::~parallel_slope_reducers() = default;

bool parallel_slope_reducers::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("CEILING_ATTACHMENT", color);
}

// The colour has no effect on the drawing, since rebuild() gives the blocks a fixed grey.
void parallel_slope_reducers::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&) {}

object* parallel_slope_reducers::do_clone() const
{
    return new parallel_slope_reducers(*this);
}

void parallel_slope_reducers::recalc_primitives() {}

bool parallel_slope_reducers::accept(visitor& v, bool go_up)
{
    return visit_as<parallel_slope_reducers>(*this, v) || (go_up && parallel_slope_reducers_base::accept(v, go_up));
}

std::string parallel_slope_reducers::class_id() const
{
    return qrv_parallel_slope_reducers;
}

std::string parallel_slope_reducers::get_display_name() const
{
    return translate_key(&catalogue_translations, "ODN_PARALLEL_SLOPE_REDUCERS_PLASTIC");
}

double parallel_slope_reducers::get_height_reduction(const doors_info* info, double angle, int, int) const
{
    // The angle is in degrees. At 45 degrees the reduction equals the door data's value, at 0 it
    // is nothing, and without door data it is 0 as well.
    return info ? std::tan(degrees_to_radians(angle)) * info->get_spare_value_a() : 0.0;
}

std::string parallel_slope_reducers::get_qtx_article_code() const
{
    const doors_info* info = get_doors_info(this);
    return info ? info->get_collection_code(this) : std::string();
}

parallel_slope_reducers_v2::parallel_slope_reducers_v2(translation_repository* repository)
    : parallel_slope_reducers_base(repository)
{
    set_default_color(qrv_parallel_slope_reducers_v2);
    set_height(1);
}

parallel_slope_reducers_v2::~parallel_slope_reducers_v2() = default;

bool parallel_slope_reducers_v2::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("CEILING_ATTACHMENT", color);
}

void parallel_slope_reducers_v2::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&)
{
}

object* parallel_slope_reducers_v2::do_clone() const
{
    return new parallel_slope_reducers_v2(*this);
}

void parallel_slope_reducers_v2::recalc_primitives() {}

bool parallel_slope_reducers_v2::accept(visitor& v, bool go_up)
{
    return visit_as<parallel_slope_reducers_v2>(*this, v) ||
           (go_up && parallel_slope_reducers_base::accept(v, go_up));
}

std::string parallel_slope_reducers_v2::class_id() const
{
    return qrv_parallel_slope_reducers_v2;
}

std::string parallel_slope_reducers_v2::get_display_name() const
{
    return translate_key(&catalogue_translations, "ODN_PARALLEL_SLOPE_REDUCERS_METAL");
}

double parallel_slope_reducers_v2::get_height_reduction(const doors_info*, double angle, int, int offset) const
{
    const double a = degrees_to_radians(angle);
    // This kind needs no door data. At angle 0 the offset drops out and the result is 886; at 45
    // degrees with offset 100 it is 400 + 687.3 + 500, about 1587. The value grows without limit
    // towards 90 degrees.
    return 400.0 + 486.0 / std::cos(a) + (offset + 400.0) * std::tan(a);
}

std::string parallel_slope_reducers_v2::get_qtx_article_code() const
{
    const doors_info* info = get_doors_info(this);
    return info ? info->get_collection_code(this) : std::string();
}

// ---- Back-wall attachments ----

std_backwall_attachment::std_backwall_attachment(translation_repository* repository)
    : ceiling_attachment(repository)
{
    set_default_color(qrv_std_backwall_attachment);
    set_size(vector3<int>(1000, 600, 400));
    set_position(vector3<int>(0, -580, -50));
    // During construction the call to get_fixed_shape() inside reaches this class's version, so a
    // derived kind has to build its section again in its own constructor.
    build_section();
}

std_backwall_attachment::~std_backwall_attachment() = default;

std_backwall_attachment::fixed_shape std_backwall_attachment::get_fixed_shape() const
{
    // Height, depth, y and z in that order. The constructor repeats the same numbers, so both
    // places must change together. The top lies at -580 + 600 = 20, as far above y 0 as the
    // profile is thick.
    return {600, 400, -580, -50};
}

// Draws the angle's cross-section in the y-z plane: an upright leg 20 thick at z 0 and a leg 20
// thick along the top reaching out to the full depth. For the standard kind the top leg spans y
// 580 to 600.
void std_backwall_attachment::build_section()
{
    const fixed_shape f = get_fixed_shape();
    const double h = f.height;
    const double d = f.depth;
    // A derived constructor runs this a second time, so the base kind's points must go first.
    m_body.clear();
    for (const vector3<double>& p : {vector3<double>(0, 0, 0), vector3<double>(0, 0, 20),
                                     vector3<double>(0, h - 20, 20), vector3<double>(0, h - 20, d),
                                     vector3<double>(0, h, d), vector3<double>(0, h, 0), vector3<double>(0, 10, 0)}) {
        m_body.add_point(p);
    }
    recalc_primitives();
}

bool std_backwall_attachment::adapt_position(vector3<int>& position, int)
{
    // Only x can be chosen. Height and depth position are forced back to the fixed values, and the
    // position is never refused.
    const fixed_shape f = get_fixed_shape();
    position.y = f.y;
    position.z = f.z;
    return true;
}

bool std_backwall_attachment::adapt_color(refcount_ptr<object_color>& color)
{
    // Whatever colour is offered is replaced by the default one, and the change is refused only
    // when no default exists. The key is the standard kind's, so derived kinds share its colour.
    const refcount_ptr<object_color> own = get_default_color(qrv_std_backwall_attachment);
    if (!own) {
        return false;
    }
    color = own;
    return true;
}

void std_backwall_attachment::on_set_color(const refcount_ptr<object_color>&,
                                           const refcount_ptr<object_color>& new_color)
{
    brush_from_color(m_body, new_color);
}

object* std_backwall_attachment::do_clone() const
{
    return new std_backwall_attachment(*this);
}

void std_backwall_attachment::do_publish(unsigned flags)
{
    add_primitive(&m_body, 34, flags);
    add_primitive(&m_body, 10, flags);
}

void std_backwall_attachment::recalc_primitives()
{
    // The section does not depend on the width, so a new width only changes how far it is swept
    // along x.
    m_body.set_extrusion(vector3<double>(get_width(), 0.0, 0.0));
    set_need_prim_update();
}

bool std_backwall_attachment::accept(visitor& v, bool go_up)
{
    return visit_as<std_backwall_attachment>(*this, v) || (go_up && ceiling_attachment::accept(v, go_up));
}

std::string std_backwall_attachment::class_id() const
{
    return qrv_std_backwall_attachment;
}

std::string std_backwall_attachment::get_display_name() const
{
    return translate_key(&catalogue_translations, "ODN_STD_BACKWALL_ATTACHMENT");
}

bool std_backwall_attachment::adapt_size(vector3<int>& size)
{
    // As with the position, only the width is free; height and depth are forced to the fixed
    // shape.
    const fixed_shape f = get_fixed_shape();
    size.y = f.height;
    size.z = f.depth;
    return true;
}

tarvel_backwall_attachment::tarvel_backwall_attachment(translation_repository* repository)
    : std_backwall_attachment(repository)
{
    set_size(vector3<int>(1000, 666, 518));
    set_position(vector3<int>(0, -646, -130));
    // Replaces the section that the base constructor built from the standard kind's measures.
    build_section();
}

tarvel_backwall_attachment::~tarvel_backwall_attachment() = default;

std_backwall_attachment::fixed_shape tarvel_backwall_attachment::get_fixed_shape() const
{
    // The top again ends at y 20, from -646 + 666, so a change of height needs a matching change
    // of y to keep it there.
    return {666, 518, -646, -130};
}

object* tarvel_backwall_attachment::do_clone() const
{
    return new tarvel_backwall_attachment(*this);
}

bool tarvel_backwall_attachment::accept(visitor& v, bool go_up)
{
    return visit_as<tarvel_backwall_attachment>(*this, v) || (go_up && std_backwall_attachment::accept(v, go_up));
}

std::string tarvel_backwall_attachment::class_id() const
{
    return qrv_tarvel_backwall_attachment;
}

} // namespace zel::doors
