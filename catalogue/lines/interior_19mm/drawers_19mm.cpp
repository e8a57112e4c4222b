/*
 * Builds the variable-size drawers of the 19 mm interiors, with a pan colour of their own that is
 * shown and chosen through a small swatch on the front. A common base keeps that colour, the
 * guider depths and the order text, and two drawer types add their height and placing rules. In
 * the newer type an inlaying drawer at the bottom of a stack stands 250 higher on a construction
 * shelf and is 250 lower in height. One flag records that state, and position, height and shelf
 * have to change along with it. Placing sets the state first, and the environment check corrects
 * it when the drawers below change.
 */
#include "catalogue/lines/interior_19mm/drawers_19mm.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/lines/pravik/pravik_line.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/rundvik_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "util/number_format.h"

namespace zel {

namespace {

constexpr char pan_color_key[] = "drawer_color_id";
constexpr char default_pan_color[] = "COL_STD_WHITE";
// Set exactly while the drawer's y includes the raise. The height rule, the order text and the
// stack check all read it, so it must change together with the position.
constexpr char positioned_above_shelf[] = "FLAG_POSITIONED_ABOVE_SHELF";
constexpr char placing_flag[] = "FLAG_PLACING";
// The raise of the bottom drawer of a set onto its construction shelf.
constexpr int shelf_raise = 250;

// 1, 1.5 or 2 as the order text writes it.
std::string unit_text(int halves)
{
    // Multiplying before halving keeps the half: 3 halves give 1.5.
    return util::format_one_place(util::decimal::from_micros(halves * util::decimal::one / 2));
}

// The construction shelf under a bottom drawer: the highest construction
// shelf of the module below the drawer whose width holds the drawer's middle
// and whose top lies within the stack distance and the raise below it (the
// shelf's own placing snaps it onto the part raster).
shelf* construction_shelf_under(const sized_object& drawer, const object* module)
{
    const vector3<int> p = drawer.get_position();
    const int middle = p.x + drawer.get_width() / 2;
    shelf* found = nullptr;
    for (object* child : module->get_child_objects()) {
        auto* s = dynamic_cast<shelf*>(child);
        if (!s || s->is_marked_for_delete() || !s->is_construction_shelf()) {
            continue;
        }
        const vector3<int> at = s->get_position();
        const int top = at.y + s->get_height();
        // The shelf's top may lie 0 to 530 below the drawer. For a drawer at y 1250 a top at 1000
        // fits, while one at 700 is 550 away and is passed over.
        if (top > p.y || p.y - top > 280 + shelf_raise || middle < at.x || middle > at.x + s->get_width()) {
            continue;
        }
        if (!found || at.y > found->get_position().y) {
            found = s;
        }
    }
    return found;
}

} // namespace

// ---- line_19mm_drawer ----

line_19mm_drawer::line_19mm_drawer(translation_repository* repository) : variable_size_drawer(repository)
{
    m_swatch.set_name("drawer_pan_swatch");
}

// Both ends of the two bands are refused: 4010 and 4040 fail, while 4009 and 4041 pass.
bool line_19mm_drawer::refused_module_depth(int depth)
{
    return (depth >= 4010 && depth <= 4040) || (depth >= 5010 && depth <= 5040);
}

void line_19mm_drawer::recalc_primitives()
{
    variable_size_drawer::recalc_primitives();
    m_swatch.set_size(vector3<double>(500, 500, 10));
    // The swatch starts at the drawer's full depth and so lies in front of the front face. Its
    // place and size do not follow the width or height.
    m_swatch.set_position(vector3<double>(150, 150, get_depth()));
}

void line_19mm_drawer::do_publish(unsigned flags)
{
    variable_size_drawer::do_publish(flags);
    add_primitive(&m_swatch, CATEGORY_ALL_VIEWS, flags);
}

void line_19mm_drawer::do_read_from_xml(const xml::tag& element, const version& application,
                                        const version& collection)
{
    variable_size_drawer::do_read_from_xml(element, application, collection);
    // Fetched before the id is overwritten, since the colour is looked up through that id.
    const refcount_ptr<object_color> before = get_drawer_pan_color();
    m_pan_color_id = read_text_value(element, pan_color_key, default_pan_color);
    refcount_ptr<object_color> after = get_drawer_pan_color();
    // A missing entry takes the default silently, but an id that no colour has is reported first
    // and then replaced, so that the next save does not write it out again.
    if (!after) {
        report_bad_value(element, pan_color_key,
                         "no colour \"" + m_pan_color_id + "\"; the pan is " + default_pan_color);
        m_pan_color_id = default_pan_color;
        after = get_drawer_pan_color();
    }
    apply_drawer_pan_color(before, after);
}

void line_19mm_drawer::do_write_to_xml(xml::tag& element) const
{
    variable_size_drawer::do_write_to_xml(element);
    add_value(element, pan_color_key, m_pan_color_id);
}

// The drawer stores only the id and looks the colour up on each call. The result is null for an
// empty id or one that is not found, so callers have to test it.
refcount_ptr<object_color> line_19mm_drawer::get_drawer_pan_color() const
{
    return m_pan_color_id.empty() ? refcount_ptr<object_color>() : find_color(m_pan_color_id);
}

// A null colour only clears the id. The swatch is not repainted and goes on showing its last
// colour.
void line_19mm_drawer::set_drawer_pan_color(const refcount_ptr<object_color>& color)
{
    if (!color) {
        m_pan_color_id.clear();
        return;
    }
    const refcount_ptr<object_color> before = get_drawer_pan_color();
    m_pan_color_id = color->get_id();
    apply_drawer_pan_color(before, color);
}

void line_19mm_drawer::apply_drawer_pan_color(const refcount_ptr<object_color>&,
                                              const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_swatch, new_color, false);
}

// The policy has no yes or no answer here: it is asked which colour it would allow, and the colour
// passes if the same id comes back. Without a policy everything passes, even null, which is why
// the callers test for null themselves.
bool line_19mm_drawer::is_drawer_pan_color_allowed(const refcount_ptr<object_color>& color) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return true;
    }
    const refcount_ptr<object_color> allowed = policy->get_allowed_color(color, this, 1);
    return allowed && color && allowed->get_id() == color->get_id();
}

// The swatch stands for the pan: a colour dropped on it changes the pan colour, and a drop
// elsewhere follows the base rule. A refused pan colour answers false and changes nothing.
bool line_19mm_drawer::set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                                 primitives::basic_object* primitive)
{
    if (primitive != &m_swatch) {
        return variable_size_drawer::set_color(color);
    }
    if (!color || !is_drawer_pan_color_allowed(color)) {
        return false;
    }
    set_drawer_pan_color(color);
    (void)point;
    return true;
}

int line_19mm_drawer::allow_color(const refcount_ptr<object_color>& color, const vector3<double>&,
                                  const primitives::basic_object* primitive) const
{
    if (primitive != &m_swatch) {
        return variable_size_drawer::allow_color(color);
    }
    // 1 accepts the colour and 2 refuses it, by the same test that set_color makes for the swatch.
    return color && is_drawer_pan_color_allowed(color) ? 1 : 2;
}

std::string line_19mm_drawer::get_extra_text() const
{
    std::string text = variable_size_drawer::get_extra_text();
    if (const refcount_ptr<object_color> pan = get_drawer_pan_color()) {
        text += " / " + translate("ODN_DRAWER_PAN") + ": " + pan->get_display_name();
    }
    return text;
}

// Puts together the order name for both drawer types. The caller's function turns the policy into
// a front height counted in halves, so 3 is written as H1.5. The policy comes from the parent and
// not from the drawer; without one only the orientation text can appear.
std::string line_19mm_drawer::line_order_text(const std::function<int(const interior_info&)>& halves) const
{
    std::string name;
    const auto* parent = dynamic_cast<const interior_object*>(get_parent());
    if (const interior_info* policy = parent ? parent->get_interior_info() : nullptr) {
        const bool onlaying = is_onlaying();
        name = translate("ODN_VARIABLE_SIZE_DRAWER_19MM") + ", " +
               translate(onlaying ? "GT_ONLAYING" : "GT_INLAYING") + " H" + unit_text(halves(*policy));
        if (get_flag(positioned_above_shelf)) {
            name += ", " + translate("ODN_BOTTOM_DRAWER_OF_SET");
        }
        if (onlaying) {
            name += " " + get_overlap_text();
        }
    }
    const std::string orientation = get_material_orientation_text();
    if (!orientation.empty()) {
        name += ", " + orientation;
    }
    return name;
}

bool line_19mm_drawer::accept_object(object* o)
{
    return dynamic_cast<interior_grip*>(o) != nullptr;
}

// A new policy chooses the pan colour afresh from the drawer's own colour, so a pan colour picked
// earlier is not kept. If the policy offers none, the id is cleared.
void line_19mm_drawer::on_interior_info_changed()
{
    variable_size_drawer::on_interior_info_changed();
    if (const interior_info* policy = get_interior_info()) {
        set_drawer_pan_color(policy->get_allowed_color(get_color(), this, 1));
    }
}

// Takes the longest guider that fits, which needs the list in falling order: 4700 becomes 4000.
// Below 2700 the answer is false and the depth stays unchanged.
bool line_19mm_drawer::snap_depth(int& depth) const
{
    for (const int guider : {5000, 4000, 2700}) {
        if (depth >= guider) {
            depth = guider;
            return true;
        }
    }
    return false;
}

bool line_19mm_drawer::accepts_module_depth(int module_depth) const
{
    return !refused_module_depth(module_depth);
}

int line_19mm_drawer::get_onlay_depth() const
{
    return 190;
}

bool line_19mm_drawer::accepts_grip(const interior_grip* grip) const
{
    // The long door handles go onto doors, as on every drawer.
    return grip && !dynamic_cast<const grip_munsel_handle_500*>(grip) && !grip->is_door_only();
}

int line_19mm_drawer::get_depth_reserve(const object*) const
{
    return 50;
}

// ---- interior_19mm_variable_size_drawer ----

interior_19mm_variable_size_drawer::interior_19mm_variable_size_drawer(translation_repository* repository)
    : line_19mm_drawer(repository)
{
}

object* interior_19mm_variable_size_drawer::do_clone() const
{
    return new interior_19mm_variable_size_drawer(*this);
}

std::string interior_19mm_variable_size_drawer::class_id() const
{
    return qrv_interior_19mm_variable_size_drawer;
}

std::string interior_19mm_variable_size_drawer::get_display_name() const
{
    return line_order_text([this](const interior_info& policy) {
        // A front of the policy's maximum height counts as two units, any other as one. Onlaying
        // fronts thus give 3 or 2 halves (1.5 or 1), inlaying ones 4 or 2 (2 or 1).
        const bool onlaying = is_onlaying();
        const int unit = get_height() == policy.get_drawer_max_height(onlaying) ? 2 : 1;
        // Onlaying (unit + 1) / 2, inlaying the unit itself.
        return onlaying ? unit + 1 : 2 * unit;
    });
}

bool interior_19mm_variable_size_drawer::adapt_placing_size(sized_object* placed, vector3<int>& size,
                                                            object* reference)
{
    // The base rule runs first, so the size may be altered even where the module is then refused
    // for its type or depth.
    const bool answer = variable_size_drawer::adapt_placing_size(placed, size, reference);
    const auto* module = dynamic_cast<const interior_19mm_module*>(reference);
    if (!module || refused_module_depth(module->get_depth())) {
        return false;
    }
    return answer;
}

// ---- interior_new_19mm_variable_size_drawer ----

interior_new_19mm_variable_size_drawer::interior_new_19mm_variable_size_drawer(translation_repository* repository)
    : line_19mm_drawer(repository)
{
}

object* interior_new_19mm_variable_size_drawer::do_clone() const
{
    return new interior_new_19mm_variable_size_drawer(*this);
}

std::string interior_new_19mm_variable_size_drawer::class_id() const
{
    return qrv_interior_new_19mm_variable_size_drawer;
}

std::string interior_new_19mm_variable_size_drawer::get_qtx_group_code() const
{
    return "I910";
}

// Turns an inlaying height into the one that fits the raised state, and can be applied repeatedly.
// With a standard height of 2000, a raised drawer becomes 1750; on the next call 1750 is first
// taken back to 2000 and then lowered again. Without the first step each call would take off
// another 250. Once the flag is gone, 1750 returns to 2000.
int interior_new_19mm_variable_size_drawer::get_standard_front_height(int height) const
{
    const interior_info* policy = get_interior_info();
    if (is_onlaying() || !policy) {
        return height;
    }
    for (const int standard : {policy->get_drawer_min_height(false), policy->get_drawer_max_height(false)}) {
        if (height + shelf_raise == standard) {
            height = standard;
            break;
        }
    }
    return get_flag(positioned_above_shelf) ? height - shelf_raise : height;
}

bool interior_new_19mm_variable_size_drawer::adapt_size(vector3<int>& size)
{
    variable_size_drawer::adapt_size(size);
    // Runs after the base rule, since it works on the height that rule has settled. Setting the
    // unchanged size again is how place and the environment check bring the height into line with
    // the flag.
    size.y = get_standard_front_height(size.y);
    return true;
}

int interior_new_19mm_variable_size_drawer::get_min_height() const
{
    return is_onlaying() ? 955 : 820;
}

// The blende types limit only an inlaying front; an onlaying one is held by the sides alone.
std::vector<std::string> interior_new_19mm_variable_size_drawer::get_width_limiting_types() const
{
    if (is_onlaying()) {
        return {"qrv_distancing_side", "qrv_module_internal_side"};
    }
    return {"qrv_distancing_side", "qrv_module_internal_side", "qrv_variable_size_drawer_blende",
            "qrv_double_vardrawer_set_blende"};
}

// Snaps a top edge to the Rundvik raster, which is counted from the drawer's minimum height. For
// an onlaying drawer a top of 3000 looks up 3000 - 955 = 2045; if the raster gives 2000, the top
// becomes 2955. On false the top is unchanged.
bool interior_new_19mm_variable_size_drawer::snap_rundvik_height(carcass_module* module, vector3<int>& top)
{
    const auto* rundvik = module ? dynamic_cast<const rundvik_info*>(module->get_interior_info()) : nullptr;
    if (!rundvik) {
        return false;
    }
    const measure_obj& raster = is_onlaying() ? rundvik->get_drawer_raster_e() : rundvik->get_drawer_raster_d();
    const int offset = get_min_height();
    int snapped = 0;
    // Where the raster offers no value the drawer is refused.
    if (!raster.snap_between(top.y - offset, snapped, 0, 11510)) {
        return false;
    }
    top.y = offset + snapped;
    return true;
}

std::string interior_new_19mm_variable_size_drawer::get_display_name() const
{
    return line_order_text([this](const interior_info& policy) {
        const int double_height = policy.get_drawer_max_height(is_onlaying());
        // A raised bottom drawer has lost 250 of its height, so both the full double height and
        // that height less the raise count as 1.5 units.
        return get_height() == double_height || get_height() == double_height - shelf_raise ? 3 : 2;
    });
}

// A drawer is the bottom one when nothing lies below it or the gap exceeds 280: above a drawer
// ending at 2000, a point at 2280 still belongs to the stack and 2281 does not. The point must be
// given without the raise, which would otherwise widen the gap.
bool interior_new_19mm_variable_size_drawer::is_bottom_of_stack(const vector3<int>& point, object* container) const
{
    const variable_size_drawer* below = find_drawer_below(point, container);
    return !below || point.y - 280 > below->get_position().y + below->get_height();
}

// Applies the base rule, then settles two states that depend on the new position: the overlap with
// a plinth for onlaying drawers and the raise onto a shelf for inlaying ones. Both are settled
// whatever the base rule answered.
bool interior_new_19mm_variable_size_drawer::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                                    object* reference)
{
    const bool answer = variable_size_drawer::adapt_placing_position(placed, position, reference);
    auto* module = dynamic_cast<walled_module*>(reference);
    const interior_info* policy = module ? module->get_interior_info() : nullptr;
    if (module && placed != this && is_onlaying()) {
        // The drawer's rule lowered the front by the overlap with the flag;
        // the position follows the flag as decided here.
        const bool lowered = get_flag(FLAG_OVERLAP_PLINTH);
        remove_flag(FLAG_OVERLAP_PLINTH);
        if (policy && position.y < policy->get_base_height() && policy->uses_drawer_raster()) {
            for (object* child : module->get_child_objects()) {
                const auto* base = dynamic_cast<const plinth*>(child);
                // The left end of the plinth counts and the right end does not, so a drawer
                // starting where one plinth ends belongs to the next.
                if (base && base->get_position().x <= position.x &&
                    position.x < base->get_position().x + base->get_width()) {
                    set_flag(FLAG_OVERLAP_PLINTH);
                    break;
                }
            }
        }
        const bool moved_by_rule = answer && placed && placed->get_height() > 0;
        // The overlap is 0 unless the base rule really moved the position; otherwise the
        // correction below would shift a position that was never lowered.
        const int overlap = moved_by_rule && policy ? policy->get_drawer_height_offset() : 0;
        // Only a changed flag needs a correction. With an overlap of 40, a y lowered to 960 goes
        // back to 1000 when the flag is dropped, and 1000 becomes 960 when it is newly set.
        if (lowered && !get_flag(FLAG_OVERLAP_PLINTH)) {
            position.y += overlap;
        } else if (!lowered && get_flag(FLAG_OVERLAP_PLINTH)) {
            position.y -= overlap;
        }
    }
    // The test uses the position before the raise. Raise and flag go together, as the flag makes
    // the height rule take off the same 250: a drawer of 2000 at y 220 becomes 1750 at y 470, and
    // its top stays at 2220.
    if (!is_onlaying() && is_bottom_of_stack(position, reference)) {
        position.y += shelf_raise;
        set_flag(positioned_above_shelf);
    } else {
        remove_flag(positioned_above_shelf);
    }
    return answer;
}

bool interior_new_19mm_variable_size_drawer::adapt_placing_size(sized_object* placed, vector3<int>& size,
                                                                object* reference)
{
    const auto* module = dynamic_cast<const interior_new_19mm_module*>(reference);
    if (module && refused_module_depth(module->get_depth())) {
        return false;
    }
    // Besides its own module type, the drawer can be sized in the two kinds of drawer sub-module,
    // for which the refused depths are not checked here.
    if (!module && !dynamic_cast<const drawer_sub_module*>(reference) &&
        !dynamic_cast<const drawer_sub_module_v2*>(reference)) {
        return false;
    }
    return variable_size_drawer::adapt_placing_size(placed, size, reference);
}

variable_size_drawer::module_size_rule
interior_new_19mm_variable_size_drawer::get_module_size_rule(const carcass_module& module) const
{
    const interior_info* info = module.get_interior_info();
    // The bottom drawer of a set is placed with its front 250 lower.
    const int height = get_height() - (get_flag(positioned_above_shelf) ? shelf_raise : 0);
    return {height, get_height() / 2, true, 1, info ? info->get_drawer_extra(this) : 0};
}

// Concerns only onlaying drawers standing lower than 250 in a walled module. The front is
// recalculated only when the overlap really changes; without a policy the overlap is 0.
void interior_new_19mm_variable_size_drawer::adapt_vertical_overlaps()
{
    variable_size_drawer::adapt_vertical_overlaps();
    auto* module = dynamic_cast<walled_module*>(get_parent());
    if (!is_onlaying() || !module || get_position().y > 249) {
        return;
    }
    const interior_info* policy = module->get_interior_info();
    const int overlap = policy ? policy->get_drawer_top_gap(false) : 0;
    if (get_front_overlap(3) != overlap) {
        set_front_overlap(3, overlap);
        recalc_primitives();
    }
}

object* interior_new_19mm_variable_size_drawer::place(const vector3<int>& position, const vector3<int>& size)
{
    // While this flag is set, the drawer's environment check returns early, so it cannot add or
    // remove a shelf while the placing is still under way.
    set_flag(placing_flag);
    object* result = variable_size_drawer::place(position, size);
    // The size is set again unchanged, so that the height follows the flag that the placing rule
    // has just decided.
    set_size(get_size());
    remove_flag(placing_flag);
    return result;
}

void interior_new_19mm_variable_size_drawer::check_for_module()
{
    calc_env_dependencies();
    const object_space* space = get_object_space();
    // Marked only after the check, because calc_env_dependencies clears the mark itself. Without
    // an object space the round is 0, which means no mark.
    m_checked_by_module = space ? space->env_pass_round() : 0;
}

// Runs the base check and then compares the raised state with the drawers now below. When the two
// differ, it switches flag, position, height and construction shelf together.
void interior_new_19mm_variable_size_drawer::calc_env_dependencies()
{
    // Checked by the module earlier in this round: nothing is left to do.
    // A mark of another round (a pass that did not come to the drawer's own
    // check) is stale and leaves the check to run.
    const object_space* space = get_object_space();
    const std::uint64_t round = space ? space->env_pass_round() : 0;
    const bool done = m_checked_by_module != 0 && m_checked_by_module == round;
    // The mark serves once: a further call in the same round runs the check again.
    m_checked_by_module = 0;
    if (done) {
        return;
    }
    if (get_flag(placing_flag)) {
        return;
    }
    variable_size_drawer::calc_env_dependencies();
    // The base check may have marked the drawer for deletion, in which case no shelf should be
    // made for it.
    if (is_onlaying() || is_marked_for_delete()) {
        return;
    }
    auto* module = dynamic_cast<walled_module*>(get_parent());
    if (!module) {
        return;
    }
    const bool raised = get_flag(positioned_above_shelf);
    vector3<int> point = get_position();
    if (raised) {
        // The stack test needs the height the drawer would have without the raise. A raised drawer
        // at y 2450 is tested at 2200.
        point.y -= shelf_raise;
    }
    const bool bottom = is_bottom_of_stack(point, module);
    if (bottom == raised) {
        return;
    }
    vector3<int> p = get_position();
    if (bottom) {
        set_flag(positioned_above_shelf);
        shelf* s = module->create_shelf();
        module->add_object(s);
        // The shelf is placed from the drawer's unraised position, the spot the drawer is about to
        // leave. Position and size are both worked out on copies before either is set on the
        // shelf.
        vector3<int> at = p;
        s->adapt_placing_position(s, at, module);
        vector3<int> shelf_size = s->get_size();
        s->adapt_placing_size(s, shelf_size, module);
        s->set_position(at);
        s->set_size(shelf_size);
        s->set_shelf_type(1);
        p.y += shelf_raise;
    } else {
        // The construction shelf this drawer stood on goes with the state.
        if (shelf* s = construction_shelf_under(*this, module)) {
            s->set_flag("FLAG_PASSIVE_DELETE");
            module->delete_child(s);
        }
        remove_flag(positioned_above_shelf);
        p.y -= shelf_raise;
    }
    set_position(p);
    // Must follow the flag change, as the height rule reads it. A drawer of 2000 at y 3000 that
    // becomes the bottom one ends as 1750 at y 3250, with its top still at 5000.
    set_size(get_size());
}

} // namespace zel
