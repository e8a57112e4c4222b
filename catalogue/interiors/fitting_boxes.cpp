// The section box and the glass inset.
#include "catalogue/fittings/fittings.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/feedback.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/shelf_lookups.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/fittings/fitting_support.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <algorithm>

namespace zel {

namespace {

constexpr char section_box_variant_key[] = "variant";
constexpr char section_box_columns_key[] = "hor_sections";
constexpr char section_box_custom_depth_key[] = "custom_depth";
// The thickness of the boards. recalc_primitives takes it off once per board before it shares the
// rest of the width or height among the compartments.
constexpr int section_box_board = 120;
// Four outer boards, eight shelves, six dividers and the back: 4 + 2 * 4 + 6 + 1 = 19. The index
// constants further down must add up to the same count, since the boards are written by index.
constexpr int section_box_boards = 19;
// Four columns of shelves are enough because the counts that get_columns derives from the width
// stop at four. Boxes with more columns are vertical ones, which have a single row and so no
// shelves.
constexpr int section_box_shelf_columns = 4;
constexpr int section_box_dividers = 6;
constexpr int section_box_max_columns = 7;
constexpr int section_box_standard_height = 3600;
// A gap to the shelf above this tall takes a made-to-measure box.
constexpr int section_box_min_gap = 3440;
// With the clearance of 20 taken off, fitted gaps from 3440 to 3780 give boxes 3420 to 3760 high.
constexpr int section_box_max_gap = 3780;
constexpr int section_box_full_raster_gap = 3690;
constexpr int section_box_min_depth = 2020;
constexpr int section_box_min_width = 3240;
// A vertical box gets a column for every this much width when it is placed.
constexpr int section_box_column_width = 2500;
// The two flags carry what adapt_placing_position learns about the drawers over to
// adapt_placing_size. Both methods pick the box in the same way, the placed one or else this one,
// so the flags are read where they were set.
constexpr char flag_allow_variable_height[] = "FLAG_ALLOW_VARIABLE_HEIGHT";
constexpr char flag_full_drawer_raster[] = "FLAG_FULL_DRAWER_RASTER";

// Indices into the boards.
constexpr std::size_t board_bottom = 0;
constexpr std::size_t board_top = 1;
constexpr std::size_t board_left = 2;
constexpr std::size_t board_right = 3;
constexpr std::size_t board_first_shelf = 4;
constexpr std::size_t board_first_divider = board_first_shelf + 2 * section_box_shelf_columns;
constexpr std::size_t board_back = board_first_divider + section_box_dividers;

// The glass inset's width allowance, its reach into the support above and its tallest height.
constexpr int inset_width_allowance = 10;
constexpr int inset_reach = 50;
constexpr int inset_max_height = 12000;
constexpr int inset_first_probe = 60;

// The variant a section box's type id names.
int section_box_variant_of(const std::string& id)
{
    if (id == qrv_section_box_vertical) {
        return 2;
    }
    // An id that matches neither, the plain section box's included, gives variant 0. class_id maps
    // the variants back to the same ids, so the two must be changed together.
    return id == qrv_section_box_horizontal_2high ? 1 : 0;
}

// The top of the highest variable-size drawer of the walled interior
// holding the module, in the module's frame; false when it has none.
bool section_box_top_drawer_level(walled_module& m, int& level)
{
    // The search runs over the whole interior, so a drawer in a neighbouring module counts too. A
    // module whose parent is no walled interior has no level.
    auto* run = dynamic_cast<walled_interior*>(m.get_parent());
    if (!run) {
        return false;
    }
    bool found = false;
    for (variable_size_drawer* drawer : collect_variable_size_drawers_deep(run)) {
        // Drawers can sit at different depths in the object tree, so their heights can be compared
        // after the tops are carried into one frame. The found flag comes first in the test below
        // because level holds no result until a drawer was seen; without drawers it keeps the
        // caller's value.
        const int top = transform_coords(vector3<int>(0, drawer->get_height(), 0), drawer, &m).y;
        if (!found || top > level) {
            level = top;
            found = true;
        }
    }
    return found;
}

} // namespace

// ---- Section box ----

section_box::section_box(translation_repository* repository)
    : interior_object(repository), m_boards(section_box_boards)
{
    set_id("section_box");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, true, true));
    set_size({5000, section_box_standard_height, 4780});
    // The initializer list has already made the boards at this point, which recalc_primitives
    // relies on when it writes them by index.
    recalc_primitives();
}

object* section_box::do_clone() const
{
    return new section_box(*this);
}

std::string section_box::class_id() const
{
    switch (m_variant) {
    case 1:
        return qrv_section_box_horizontal_2high;
    case 2:
        return qrv_section_box_vertical;
    default:
        return qrv_section_box;
    }
}

int section_box::get_clearance() const
{
    return 20;
}

// The mark makes adapt_placing_size keep this depth where the module offers more. place drops the
// mark when the box is placed with a different depth.
void section_box::set_custom_depth(int depth)
{
    m_custom_depth = true;
    set_depth(depth);
}

int section_box::get_rows() const
{
    return m_variant == 0 ? 3 : m_variant == 1 ? 2 : 1;
}

// A vertical box returns its stored count; the others derive theirs from the width, whatever is
// stored. Widths of 5959, 5960, 8880 and 11800 give 1, 2, 3 and 4 columns.
int section_box::get_columns() const
{
    if (m_variant == 2) {
        return m_hor_sections;
    }
    const int w = get_size().x;
    if (w > 11799) {
        return 4;
    }
    if (w > 8879) {
        return 3;
    }
    return w < 5960 ? 1 : 2;
}

// For a box that is not vertical, the lower and upper limits are both the derived count, which
// leaves no choice.
int section_box::get_min_columns() const
{
    if (m_variant != 2) {
        return get_columns();
    }
    return get_size().x < 5960 ? 1 : 2;
}

// Together with get_min_columns this lets a vertical box have 1 to 3 columns below a width of
// 5960, 2 to 4 up to 8879, and 2 to 7 above that.
int section_box::get_max_columns() const
{
    if (m_variant != 2) {
        return get_columns();
    }
    const int w = get_size().x;
    return w > 8879 ? section_box_max_columns : w < 5960 ? 3 : 4;
}

// The returned count is the one really taken and can differ from the one asked for: 6 columns
// asked of a vertical box 6000 wide become 4. Other variants ignore the argument and store the
// derived count.
int section_box::set_columns(int count)
{
    if (m_variant == 2) {
        m_hor_sections = std::min(std::max(count, get_min_columns()), get_max_columns());
    } else {
        m_hor_sections = get_columns();
    }
    recalc_primitives();
    return m_hor_sections;
}

void section_box::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const int b = section_box_board;
    // The column count is a divisor below, so a stored count under one is lifted to one.
    const int c = std::max(get_columns(), 1);
    const int n = get_rows();
    // The clear width of a compartment: the width less one board more than there are columns,
    // shared evenly. A box 6000 wide with 2 columns has (6000 - 3 * 120) / 2 = 2820, and its first
    // divider stands at 120 + 2820 = 2940.
    const int g = (size.x - (c + 1) * b) / c;
    // The clear height between shelves, found the same way. At 3600 high with 3 rows it is (3600 -
    // 4 * 120) / 3 = 1040, which puts the shelves at 1160 and 2320.
    const int o = (size.y - (n + 1) * b) / n;
    const auto set = [this](std::size_t i, const vector3<int>& at, const vector3<int>& extent) {
        m_boards[i].set_position(at);
        m_boards[i].set_size(vector3<double>(extent));
    };
    set(board_bottom, {0, 0, 0}, {size.x, b, size.z});
    set(board_top, {0, size.y - b, 0}, {size.x, b, size.z});
    set(board_left, {0, b, 0}, {b, size.y - 2 * b, size.z});
    set(board_right, {size.x - b, b, 0}, {b, size.y - 2 * b, size.z});
    set(board_back, {b, b, 0}, {size.x - 2 * b, size.y - 2 * b, b});
    // Dividers are laid out for the largest column count, even where they land outside the box:
    // with the 2940 step above, the third would stand at 8820 in a box 6000 wide. do_publish
    // leaves out those beyond the column count.
    for (int k = 1; k <= section_box_dividers; ++k) {
        set(board_first_divider + static_cast<std::size_t>(k - 1), {k * (b + g), b, b},
            {b, size.y - 2 * b, size.z - b});
    }
    // Both shelves of a column get a place whatever the row count is. With 2 rows the second one
    // coincides with the top board (2 * (120 + 1620) = 3480 at 3600 high), and do_publish does not
    // show it.
    for (int j = 0; j < section_box_shelf_columns; ++j) {
        const int x = b + j * (b + g);
        const std::size_t first = board_first_shelf + static_cast<std::size_t>(2 * j);
        set(first, {x, b + o, b}, {g, b, size.z - b});
        set(first + 1, {x, 2 * (b + o), b}, {g, b, size.z - b});
    }
}

void section_box::on_set_color(const refcount_ptr<object_color>& old_color,
                               const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    // Boards that are not shown at present are coloured as well, so they match when a wider box or
    // a higher column count brings them into view.
    for (primitives::box& board : m_boards) {
        apply_color_to_primitive(&board, new_color, false);
    }
}

void section_box::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    const auto show = [this, flags](std::size_t i) { add_primitive(&m_boards[i], CATEGORY_ALL_VIEWS, flags); };
    for (std::size_t i : {board_bottom, board_top, board_left, board_right}) {
        show(i);
    }
    const int c = get_columns();
    const int n = get_rows();
    // The first column needs no divider because the left board closes it; a later one brings the
    // divider on its left. Two rows need one shelf per column, three rows need two.
    for (int column = 0; column < section_box_shelf_columns && column < c; ++column) {
        if (column > 0) {
            show(board_first_divider + static_cast<std::size_t>(column - 1));
        }
        const std::size_t first = board_first_shelf + static_cast<std::size_t>(2 * column);
        if (n > 1) {
            show(first);
        }
        if (n > 2) {
            show(first + 1);
        }
    }
    // Columns past the fourth have no shelves, so just their dividers are left to show. Seven
    // columns add the fourth, fifth and sixth divider here, six columns the fourth and fifth.
    for (int k = section_box_shelf_columns; k <= section_box_dividers; ++k) {
        if (c > k) {
            show(board_first_divider + static_cast<std::size_t>(k - 1));
        }
    }
    show(board_back);
}

void section_box::do_read_from_xml(const xml::tag& element, const version& application,
                                   const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // A box read without its variant takes the one its type id names (D-773).
    const int named = section_box_variant_of(element.get_name());
    if (!element.get_subtag(section_box_variant_key)) {
        report_bad_value(element, section_box_variant_key,
                         "missing; the variant " + std::to_string(named) + " of its type id is taken");
    }
    m_variant = read_int_value(element, section_box_variant_key, named, 0, 2);
    // The variant must be read before this line, because the fallback from get_columns depends on
    // it: the stored count for a vertical box, the count by width for the others.
    m_hor_sections = read_int_value(element, section_box_columns_key, get_columns(), 1, section_box_max_columns);
    m_custom_depth = read_bool_value(element, section_box_custom_depth_key, false);
}

void section_box::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, section_box_variant_key, m_variant);
    add_value(element, section_box_columns_key, m_hor_sections);
    add_value(element, section_box_custom_depth_key, m_custom_depth);
}

std::string section_box::get_display_name() const
{
    std::string text = carcass_text(*this, "ODN_SECTION_BOX") + " - " +
                       carcass_text(*this, m_variant == 2 ? "GT_VERTICAL" : "GT_HORIZONTAL") + " (" +
                       std::to_string(get_columns()) + " x " + std::to_string(get_rows()) + " " +
                       carcass_text(*this, "ODN_SECTIONS") + ")";
    // A box fitted to a gap of 3620 comes out at 3600 and keeps the plain name; a gap of 3700
    // gives 3680 and adds the made-to-measure text.
    if (get_size().y != section_box_standard_height) {
        text += " (" + carcass_text(*this, "ODN_MADE_TO_MEASURE") + ")";
    }
    return text;
}

void section_box::calc_env_dependencies()
{
    // The old state is cleared first, so a conflict that has gone away since the last check does
    // not stay reported.
    reset_error_state();
    if (has_hinge_conflict(vector3<int>(0, 0, 0), get_size(), this, false)) {
        set_error_state(2);
        set_error_msg_id(ERR_HINGE_CONFLICT);
    }
}

// Agrees to the size as it stands. The limits on a box's size are applied in adapt_placing_size.
bool section_box::adapt_size(vector3<int>&)
{
    return true;
}

void section_box::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_object::on_set_size(old_size, new_size);
    // Passing the current count back in looks idle but clamps it to the new width: a vertical box
    // with 7 columns that shrinks to 8000 drops to 4. For the other variants it stores the newly
    // derived count.
    set_columns(get_columns());
}

object* section_box::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> at = position;
    if (auto* m = dynamic_cast<walled_module*>(get_parent())) {
        // Under a slope the depth shrinks with height, so the box is set by the depth at its top
        // edge, not at its bottom.
        at.z = static_cast<int>(m->get_depth_under_slope(position.y + size.y).second);
        // This compares with the depth from before the placing, so it has to come ahead of the
        // base call that receives the new size.
        if (size.z != get_size().z) {
            m_custom_depth = false;
        }
    }
    object* placed = interior_object::place(at, size);
    // The column limits follow from the box's own width, so this has to run after the base call. A
    // vertical box 5000 wide starts with 5000 / 2500 = 2 columns; set_columns clamps the quotient
    // where it falls outside the limits.
    set_columns(m_variant == 2 ? size.x / section_box_column_width : get_columns());
    return placed;
}

// Stands the box on the shelf below and records on it how its height may be chosen. It has to run
// before adapt_placing_size, which reads the flags and the box's position.
bool section_box::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<walled_module*>(reference);
    if (!m) {
        return false;
    }
    const shelf* below = m->find_shelf_at(position);
    const shelf* above = m->find_shelf_at_position(position);
    if (!below) {
        return false;
    }
    position.y = below->get_position().y + below->get_size().y;
    sized_object* box = placed ? placed : this;
    // Both flags are worked out anew for this spot; left over from an earlier one, they would let
    // the wrong height rule apply.
    box->remove_flag(flag_allow_variable_height);
    box->remove_flag(flag_full_drawer_raster);
    int level = 0;
    if (section_box_top_drawer_level(*m, level)) {
        // The thickness of the lower shelf is added to the drawer top, so a shelf lying directly
        // on the highest drawer still counts as within the drawer zone.
        level += below->get_size().y;
        if (below->get_position().y < level) {
            box->set_flag(flag_allow_variable_height);
        }
        if (above && above->get_position().y < level) {
            box->set_flag(flag_full_drawer_raster);
        }
    }
    // Corner modules are refused here, after the height and the flags are set but before the side
    // and depth positions are.
    if (dynamic_cast<corner_module*>(m)) {
        return false;
    }
    position.x = m->get_internal_x_range(position).first;
    position.z = static_cast<int>(m->get_depth_under_slope(position.y).second);
    return true;
}

// Works out the width between the module's sides, then the height, then the depth, which depends
// on the height under a slope. The size is filled in even for some refusals, so the result must be
// checked before it is used.
bool section_box::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<walled_module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return false;
    }
    const sized_object* box = placed ? placed : this;
    const vector3<int> at = box->get_position();
    const auto [x0, x1] = m->get_internal_x_range(at);
    size.x = x1 - x0;
    size.z = get_size().z;
    const int standard = policy->get_standard_part_height(this, std_height_section_box);
    const bool variable = box->get_flag(flag_allow_variable_height) || policy->fits_part_to_gap();
    const shelf* above = m->find_shelf_at_position(at);
    int gap = 0;
    if (!variable) {
        size.y = standard;
    } else if (above) {
        gap = above->get_position().y - at.y;
        if (section_box_min_gap <= gap && gap <= section_box_max_gap) {
            // Leaves the clearance of 20 free under the shelf above: a gap of 3500 gives a box
            // 3480 high.
            size.y = gap - get_clearance();
        } else if (box->get_flag(flag_full_drawer_raster)) {
            // Reached for gaps outside the fitted range, so it adds something when the thickness
            // is over 250: with 260, a gap of exactly 3690 - 260 = 3430 gives a box 3410 high.
            const int t = policy->get_default_thickness(this, m);
            size.y = gap == section_box_full_raster_gap - t ? gap - get_clearance() : standard;
        } else {
            size.y = standard;
        }
    } else if (size.y <= 0) {
        size.y = standard;
    }
    const auto [front, back] = m->get_depth_under_slope(at.y + size.y);
    size.z = static_cast<int>(front - back) - get_clearance();
    // A depth set by hand can make the box shallower than the module allows, not deeper.
    if (m_custom_depth && get_size().z < size.z) {
        size.z = get_size().z;
    }
    if (dynamic_cast<corner_module*>(m)) {
        return false;
    }
    // A box never reaches into the shelf above it (D-777).
    if (above && size.y > above->get_position().y - at.y - get_clearance()) {
        // This mostly concerns the standard height, which is chosen without regard to the gap: a
        // height of 3600 under a gap of 3500 exceeds the 3480 available.
        return false;
    }
    return size.z > section_box_min_depth - 1 && size.x > section_box_min_width - 1;
}

std::string section_box::get_qtx_group_code() const
{
    return "I011";
}

// ---- Glass inset ----

glass_inset::glass_inset(translation_repository* repository) : interior_object(repository)
{
    set_id("glass_inset");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, true, true));
    set_size({5000, 3600, 40});
    recalc_primitives();
}

object* glass_inset::do_clone() const
{
    return new glass_inset(*this);
}

std::string glass_inset::class_id() const
{
    return qrv_glass_inset;
}

// Despite its name it looks both ways: kind 1 finds the nearest part below the position, kind 2
// the nearest above, and another kind gives null. Shelves and drawer sub-modules are searched
// separately and the closer one is taken.
object* glass_inset::find_part_below(object* module, const vector3<int>& position, int kind) const
{
    if (kind == 1) {
        shelf* s = find_child_below<shelf>(module, position);
        drawer_sub_module_v2* sub = find_child_below<drawer_sub_module_v2>(module, position);
        if (s && sub) {
            // Below the position the part with the higher top is the nearer one. On equal tops the
            // shelf wins.
            const int shelf_top = s->get_position().y + s->get_height();
            return sub->get_position().y + sub->get_height() > shelf_top ? static_cast<object*>(sub) : s;
        }
        return s ? static_cast<object*>(s) : sub;
    }
    if (kind == 2) {
        shelf* s = find_child_above<shelf>(module, position);
        drawer_sub_module_v2* sub = find_child_above<drawer_sub_module_v2>(module, position);
        if (s && sub) {
            // Above the position the lower underside is the nearer one, again with the shelf
            // winning a tie.
            return sub->get_position().y < s->get_position().y ? static_cast<object*>(sub) : s;
        }
        return s ? static_cast<object*>(s) : sub;
    }
    return nullptr;
}

void glass_inset::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_pane.set_size(vector3<double>(get_size()));
}

void glass_inset::on_set_color(const refcount_ptr<object_color>& old_color,
                               const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_pane, new_color, false);
}

void glass_inset::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_pane, CATEGORY_ALL_VIEWS, flags);
}

std::string glass_inset::get_display_name() const
{
    return carcass_text(*this, "ODN_GLASS_INSET");
}

bool glass_inset::adapt_size(vector3<int>&)
{
    return true;
}

vector3<int> glass_inset::get_catalog_size() const
{
    return {get_width_type(), get_height_type(), get_size().z};
}

int glass_inset::get_width_type() const
{
    // Undoes the allowance taken off in adapt_placing_size: an internal width of 5000 gives a pane
    // of 4990 and a width type of 5000.
    return get_size().x + inset_width_allowance;
}

int glass_inset::get_height_type() const
{
    // Takes off the reach into the part above, so the height type is the clear opening.
    return get_size().y - inset_reach;
}

object* glass_inset::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = interior_object::place(position, size);
    // The glass shelf tops in the same parent adapt themselves again once the inset is in place,
    // so this follows the base call.
    for (glass_shelf_top* top : find_descendants<glass_shelf_top>(get_parent())) {
        top->readapt_in_parent();
    }
    return placed;
}

// Shared by both placing checks. The first reason that applies is noted for the user and ends the
// check.
bool glass_inset::inset_module_takes(const walled_module& m) const
{
    if (dynamic_cast<const corner_module*>(&m)) {
        note_refusal(catalogue_text_with("ERR_PLACE_NOT_IN_CORNER", {get_display_name()}));
        return false;
    }
    if (!m.has_back_panel()) {
        note_refusal(catalogue_text_with("ERR_PLACE_NEEDS_BACKPANEL", {get_display_name()}));
        return false;
    }
    return true;
}

bool glass_inset::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<walled_module*>(reference);
    if (!m) {
        return false;
    }
    // Half the allowance, 5, goes to the left of the pane and the other half stays free on the
    // right.
    position.x = inset_width_allowance / 2;
    position.z = 0;
    const auto* support = dynamic_cast<const sized_object*>(find_part_below(m, position, 1));
    if (!support) {
        return false;
    }
    position.y = support->get_position().y + support->get_size().y;
    // Asked last, so the position is already filled in when the module refuses the inset.
    return inset_module_takes(*m);
}

bool glass_inset::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<walled_module*>(reference);
    if (!m) {
        return false;
    }
    const sized_object* inset = placed ? placed : this;
    size.x = m->get_internal_width() - inset_width_allowance;
    size.z = 40;
    vector3<int> probe = inset->get_position();
    // The search for the part above starts from a point above the inset's foot: 60 up at placement
    // step 0, later the inset's own height.
    probe.y += inset->get_placement_step() == 0 ? inset_first_probe : inset->get_size().y;
    bool fits = true;
    if (const auto* above = dynamic_cast<const sized_object*>(find_part_below(m, probe, 2))) {
        // An inset standing at 1000 under a part at 4600 becomes 4600 - 1000 + 50 = 3650 high.
        // With nothing above, the height passed in stays.
        size.y = above->get_position().y - inset->get_position().y + inset_reach;
    }
    if (size.y > inset_max_height) {
        // The message has to be built before the height is cut, or it would give the limit twice
        // instead of the height that was asked for.
        note_refusal(catalogue_text_with("ERR_PLACE_TOO_HIGH",
                                         {get_display_name(), whole_mm_text(inset_max_height), whole_mm_text(size.y)}));
        size.y = inset_max_height;
        fits = false;
    }
    // The module check stands first so that its own refusal is noted even when the height has
    // already failed.
    return inset_module_takes(*m) && fits;
}

std::string glass_inset::get_qtx_group_code() const
{
    return fitting_group_code(*this, "I021", true);
}

} // namespace zel
