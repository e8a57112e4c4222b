// The Pellam commode's drawer, base, open glass plate, turning door and headboard panel.
#include "catalogue/lines/pellam/pellam_line.h"

#include "catalogue/base/object_text.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/beds/stepped_bed.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/feedback.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/part_base/module.h"
#include "catalogue/part_base/slope_record.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/turning_door_info.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_object.h"
#include "modelbase/translation_repository.h"
#include "util/words.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace zel {

namespace pellam_commode_parts_detail {

// Short local name for pellam_text, so a missing repository gives back the key instead of an empty
// name.
std::string text(const object& o, const std::string& key)
{
    return pellam_text(o, key);
}

bool group_holds(const std::string& key, const refcount_ptr<object_color>& color)
{
    return pellam_group_holds(key, color);
}

bool glass(const refcount_ptr<object_color>& color)
{
    return is_pellam_glass_color(color);
}

// May return null, so callers fall back on fixed figures such as 4000 for the smallest width.
const interior_info* commode_policy()
{
    return pellam_commode_line::policy();
}

// The nearest walled module above the object.
walled_module* module_above(const object* o)
{
    // The search starts at the parent, so a module handed in is not its own answer. A null object
    // or an object outside any module gives null.
    for (object* up = o ? o->get_parent() : nullptr; up; up = up->get_parent()) {
        if (auto* m = dynamic_cast<walled_module*>(up)) {
            return m;
        }
    }
    return nullptr;
}

// Whether a top lies in the top 220 of the module (above height - 220, at most at the height).
bool in_top_section(int top, const sized_object& module)
{
    // For a module 6000 high, tops from 5781 to 6000 count. 5780 is just below the section, and
    // 6001 is already above the module.
    return top > module.get_height() - 220 && top <= module.get_height();
}

// Whole millimetres of a length, as a decimal integer. The figures of a pair
// stand apart by a blank, as the drawers' and doors' own texts write them
// (D-3626): "1818" could not be told from 181 and 8.
std::string mm(int value)
{
    // Lengths are held in tenths of a millimetre. The integer division drops the last digit, so
    // 110 and 115 both become "11".
    return std::to_string(value / 10);
}

// Colours the parts under the interior whose glass state differs from the
// new colour's, each passively.
template <class Part, class Paint>
void follow_glass(const std::vector<Part*>& parts, const object* self, const refcount_ptr<object_color>& color,
                  Paint paint)
{
    // The target state is read once, since it is the same for the whole list. Parts already on
    // that side keep their own colour, so a change to glass leaves a door of another glass colour
    // alone.
    const bool to_glass = glass(color);
    for (Part* part : parts) {
        if (part == self || glass(part->get_color()) == to_glass) {
            continue;
        }
        // The flag has to be up before the part is painted. The colour handlers of doors and
        // drawers test it, and without it a painted part would start another round through the
        // run. It comes off again at once, so later changes made by the user count as active ones.
        part->set_flag(FLAG_PASSIVE_COLORING);
        paint(*part);
        part->remove_flag(FLAG_PASSIVE_COLORING);
    }
}

} // namespace pellam_commode_parts_detail

using namespace pellam_commode_parts_detail;

// An object without a repository gets the key itself back, so names and messages still show
// something.
std::string pellam_text(const object& o, const std::string& key)
{
    const translation_repository* repository = o.get_repository();
    return repository ? repository->get_string(key) : key;
}

// False when the group does not exist or the colour is null, so callers need no checks of their
// own. A negated call therefore also holds true for a missing group.
bool pellam_group_holds(const std::string& key, const refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> group = find_color_group(key);
    return group && color && group->contains_color(color);
}

// A glass colour: "GLASS_ALL" exists and holds it.
bool is_pellam_glass_color(const refcount_ptr<object_color>& color)
{
    return pellam_group_holds("GLASS_ALL", color);
}

// Decides whether a turning door may carry grooves: the door asks it when accepting a grooves
// holder and again after a colour change.
bool is_hollin_or_high_gloss_color(const refcount_ptr<object_color>& color)
{
    return group_holds("HOLLIN_ALL", color) || group_holds("HIGH_GLOSS_ALL", color);
}

// A null object gives an empty list, so the result can be looped over or tested with empty()
// directly.
std::vector<pellam_commode_turning_door*> collect_pellam_commode_turning_doors(object* o)
{
    return o ? find_descendants<pellam_commode_turning_door>(o) : std::vector<pellam_commode_turning_door*>();
}

std::vector<pellam_commode_drawer*> collect_pellam_commode_drawers(object* o)
{
    return o ? find_descendants<pellam_commode_drawer>(o) : std::vector<pellam_commode_drawer*>();
}

// ---- pellam_commode_drawer ----

pellam_commode_drawer::pellam_commode_drawer(translation_repository* repository) : variable_size_drawer(repository)
{
    set_id("pellam_commode_drawer");
    // The drawer moves up and down. Its x position, width and depth follow the module through the
    // resize visitor further down.
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, true, true));
    // While the drawer is not onlaying, adapt_vertical_overlaps stops before it looks at linked
    // modules.
    set_onlaying(false);
}

object* pellam_commode_drawer::do_clone() const
{
    return new pellam_commode_drawer(*this);
}

std::string pellam_commode_drawer::class_id() const
{
    return qrv_pellam_commode_drawer;
}

// Answers whether the drawer may take the colour and leaves the colour itself unchanged. The
// module must be the direct parent; without it, its policy or the policy's drawer colour group,
// the answer is no.
bool pellam_commode_drawer::adapt_color(refcount_ptr<object_color>& color)
{
    const auto* module = dynamic_cast<const walled_module*>(get_parent());
    const interior_info* policy = module ? module->get_interior_info() : nullptr;
    if (!policy) {
        return false;
    }
    const refcount_ptr<color_group> group = find_color_group(policy->get_drawer_color_group());
    if (!group) {
        return false;
    }
    bool allowed = color && group->contains_color(color);
    // The doors' own change reaches the drawers (passively): only a change
    // that starts at a drawer is refused.
    if (allowed && glass(color) && !get_flag(FLAG_PASSIVE_COLORING)) {
        walled_interior* run = find_walled_interior(this);
        // One turning door anywhere in the run is enough to refuse glass here, whatever colour
        // that door has. The way to glass fronts in such a run is to colour a door, which then
        // takes the drawers along passively.
        if (run && !collect_pellam_commode_turning_doors(run).empty()) {
            allowed = false;
            const translation_repository* repository = get_repository();
            // Tells the user why the colour was refused. Without a repository the key stands in
            // for the sentence.
            feedback.set_message(2,
                                 repository ? (*repository)["FEEDBACK_ERROR_PELLAM_GLASS_COMBINATION"]
                                            : std::string("FEEDBACK_ERROR_PELLAM_GLASS_COMBINATION"),
                                 "");
        }
    }
    return allowed;
}

// Carries a switch between glass and other fronts from this drawer to the run's turning doors. A
// change within the same kind, such as one wood to another, stays with the drawer, and so does a
// passive change, since the part that caused it is already going through the run.
void pellam_commode_drawer::on_set_color(const refcount_ptr<object_color>& old_color,
                                         const refcount_ptr<object_color>& new_color)
{
    variable_size_drawer::on_set_color(old_color, new_color);
    if (!get_flag(FLAG_PASSIVE_COLORING) && glass(old_color) != glass(new_color)) {
        if (walled_interior* run = find_walled_interior(this)) {
            follow_glass(collect_pellam_commode_turning_doors(run), this, new_color,
                         [&new_color](turning_door& door) { door.set_color(new_color, {0, 0, 0}, nullptr); });
        }
    }
    // 12 mm for glass, 25 mm otherwise. It stands outside the condition above because passive
    // changes alter the thickness too.
    m_front_thickness = glass(new_color) ? 120 : 250;
}

std::string pellam_commode_drawer::get_display_name() const
{
    std::string name = variable_size_drawer::get_display_name();
    // Unlike in_top_section this has no upper limit, so a drawer reaching above the module is also
    // named as lying in the top section.
    if (const walled_module* m = module_above(this); m && get_position().y + get_height() > m->get_height() - 220) {
        name += ", " + text(*this, "ODN_FOR_TOP_SECTION");
    }
    return name;
}

// Appends the drawer's error to the base text, except when its grip carries the same message id.
// That keeps one sentence from appearing twice.
std::string pellam_commode_drawer::get_extra_text() const
{
    std::string extra = variable_size_drawer::get_extra_text();
    if (get_error_state() != 0) {
        const interior_grip* grip = get_grip();
        if (!grip || grip->get_error_msg_id() != get_error_msg_id()) {
            extra += " / " + text(*this, get_error_msg_id());
        }
    }
    return extra;
}

void pellam_commode_drawer::calc_env_dependencies()
{
    variable_size_drawer::calc_env_dependencies();
    // Overlap 2 is the one at the top. It is dropped when the front would reach into the module's
    // top 220. With a module 6000 high the limit is 5780, so a drawer top at 5700 with an overlap
    // of 90 ends at 5790 and loses it. An overlap that is already 0 is not set again.
    if (const auto* m = dynamic_cast<const walled_module*>(get_parent());
        m && get_position().y + get_height() + get_front_overlap(2) > m->get_height() - 220 &&
        get_front_overlap(2) != 0) {
        set_front_overlap(2, 0);
    }
}

vector3<int> pellam_commode_drawer::get_catalog_size() const
{
    vector3<int> size = variable_size_drawer::get_catalog_size();
    // The depth given to the catalogue is the module's, not the drawer's own snapped depth. The
    // cast is needed because the search takes a non-const object, and nothing is changed through
    // it.
    if (const walled_module* m = find_walled_module(const_cast<pellam_commode_drawer*>(this))) {
        size.z = m->get_depth();
    }
    return size;
}

int pellam_commode_drawer::get_width_type() const
{
    const interior_info* policy = commode_policy();
    // A drawer is narrower than its module by the two sides, so its own width can lie below the
    // smallest module width. A drawer of 3560 is thus classed as 4000.
    return std::max(get_width(), policy ? policy->get_min_width(nullptr) : 4000);
}

int pellam_commode_drawer::get_min_width() const
{
    const interior_info* policy = commode_policy();
    // The smallest module width less both sides. The fallback follows the same sum: 4000 - 2 * 220
    // = 3560.
    return policy ? policy->get_min_width(nullptr) - 2 * policy->get_side_thickness() : 3560;
}

int pellam_commode_drawer::get_depth_reserve(const object* module) const
{
    const auto* m = dynamic_cast<const walled_module*>(module);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    // Space behind the drawer: the back panel's share plus 30. Without a policy this is 150 + 30 =
    // 180.
    return (policy ? policy->get_backpanel_space() : 150) + 30;
}

// Fits a drawer to its resized module. Width and x position come from the compartment it stands
// in, while the depth is snapped anew; a drawer that no longer fits is marked for deletion instead
// of being squeezed in.
void pellam_commode_module_resize_visitor::visit(pellam_commode_drawer& d)
{
    vector3<int> pos = d.get_position();
    vector3<int> size = d.get_size();
    // The middle point selects the compartment. An edge could lie exactly on a divider and so
    // belong to either side.
    const vector3<int> middle = pos + vector3<int>(size.x / 2, size.y / 2, 0);
    std::pair<int, int> span(0, get_new_size().x);
    if (const auto* m = dynamic_cast<const walled_module*>(d.get_parent())) {
        // The direct parent's range comes first, then that of the module known to the visitor.
        // With neither, the drawer spans the whole new width from 0.
        span = m->get_internal_x_range_by_class(middle, {});
    } else if (const walled_module* resized = get_walled_module()) {
        span = resized->get_internal_x_range(middle);
    }
    pos.x = span.first;
    size.x = span.second - span.first;
    const int depth = get_new_size().z;
    size.z = depth - 30;
    // Size and position are written back at the end, so a drawer given up here keeps its old
    // values until it is removed.
    if (!d.snap_depth(size.z) || !fits_in_height(&d)) {
        d.mark_for_delete(true);
        return;
    }
    // Lines the drawer up at the front whatever depth was snapped: its far end lies one front
    // thickness beyond the module's depth. With depth 5800, drawer depth 5500 and front 250, z is
    // 550 and the end is at 6050.
    pos.z = depth - size.z + d.get_front_thickness();
    d.set_size(size);
    d.set_position(pos);
}

object* pellam_commode_drawer::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    // A drawer dragged out backwards arrives with a negative size. It is put right on copies
    // before the base class places it.
    correct_for_negative_size(p, s, this);
    return variable_size_drawer::place(p, s);
}

// Snaps the height to the raster of the module's policy. On false the caller's top is untouched;
// this happens outside a commode module, without a policy or when the raster offers no position.
bool pellam_commode_drawer::snap_rundvik_height(carcass_module* module, vector3<int>& top)
{
    if (!module || !dynamic_cast<pellam_commode_module*>(module)) {
        return false;
    }
    const interior_info* policy = module->get_interior_info();
    if (!policy) {
        return false;
    }
    // The line's drawer raster counts the drawer's top edge 620 higher
    // (D-3910: the top, not the bottom, so that the lowest drawer starts
    // 140 above the module's floor whatever its height).
    const int raised = top.y + 620;
    int snapped = raised;
    if (!policy->snap_part_position_for(raised, snapped, 0, module->get_height(), module, this, 0)) {
        return false;
    }
    // Takes the 620 off again, so the caller gets the height in its own terms. A top of 1380 is
    // looked up as 2000, and if the raster answers 1920, it becomes 1300.
    top.y = snapped - 620;
    return true;
}

// Writes the overlaps as left and right, a dash, then bottom and top. With the default k of 90,
// overlaps of 70 at both sides, 0 at the bottom and 50 at the top give "(7 7 - 9 14)".
std::string pellam_commode_drawer::get_overlap_text() const
{
    const interior_info* info = get_interior_info();
    const int k = info ? info->get_drawer_bottom_gap() : 90;
    int top = get_front_overlap(2) + k;
    // In the top section the policy's top gap replaces the drawer's own top overlap. The test of
    // info at the end guards the call in the next line.
    if (const auto* m = dynamic_cast<const walled_module*>(get_parent());
        m && in_top_section(get_position().y + get_height(), *m) && info) {
        top = info->get_drawer_top_gap(true) + k;
    }
    return "(" + mm(get_front_overlap(0)) + " " + mm(get_front_overlap(1)) + " - " + mm(get_front_overlap(3) + k) +
           " " + mm(top) + ")";
}

void pellam_commode_drawer::add_default_grip()
{
    // A drawer with a hidden front gets no grip, and one that already has a grip keeps it, so
    // repeated calls do not pile up grips.
    if (hides_front() || !find_descendants<interior_grip>(this).empty()) {
        return;
    }
    auto grip = std::make_unique<grip_zubor>(get_repository());
    interior_grip* added = grip.get();
    // The unique_ptr keeps ownership until the drawer has accepted the grip. On a refusal the grip
    // is destroyed on return; after acceptance it must be released, or it would be deleted twice.
    if (!add_object(added)) {
        return;
    }
    grip.release();
    added->set_handle_orientation(0);
    vector3<int> position = added->get_position();
    adapt_grip_position(added, position, added->get_size(), nullptr);
    added->place(position, added->get_size());
}

// Lets the base class settle the overlaps inside the module first, then removes those that would
// run over the top section of a linked module. It clears overlaps and does not enlarge any.
void pellam_commode_drawer::adapt_vertical_overlaps()
{
    auto* module = dynamic_cast<walled_module*>(get_parent());
    if (!module) {
        return;
    }
    variable_size_drawer::adapt_vertical_overlaps();
    if (!is_onlaying()) {
        return;
    }
    // The top section of a linked module covers an edge as a board would.
    const int bottom = get_position().y;
    const int top = bottom + get_height();
    for (walled_module* linked : module->collect_linked_modules()) {
        // Brings the drawer's heights into the linked module's own measure. With this module at
        // 3000 and a linked one at 0, the shift is 3000. A drawer bottom at 0 is then compared as
        // 3000, which lies in the top section of a linked module 3000 high, so the bottom overlap
        // goes.
        const int shift = module->get_position().y - linked->get_position().y;
        if (in_top_section(top + shift, *linked) && get_front_overlap(2) != 0) {
            set_front_overlap(2, 0);
        }
        if (in_top_section(bottom + shift, *linked) && get_front_overlap(3) != 0) {
            set_front_overlap(3, 0);
        }
    }
}

// ---- pellam_plinth_board ----

pellam_plinth_board::pellam_plinth_board(translation_repository* repository, const std::string& id)
    : interior_object(repository)
{
    set_id(id);
    // The board cannot be moved by hand: adapt_position gives it a fixed place. Width and depth
    // may change, while the height is left to adapt_size.
    set_move_axes(vector3b(false, false, false));
    set_resize_axes(vector3b(true, false, true));
    set_size(vector3<int>(5000, 250, 3600));
}

// Whatever position is asked for, the board stands 100 in from the side and 100 along z. The
// margins belong together with the 200 taken off in adapt_size.
bool pellam_plinth_board::adapt_position(vector3<int>& position, int)
{
    position = vector3<int>(100, 0, 100);
    return true;
}

bool pellam_plinth_board::adapt_size(vector3<int>& size)
{
    // This height remains when the board is not directly under its unit; width and depth are then
    // left as requested.
    size.y = 380;
    if (const walled_interior* unit = parent_unit()) {
        // Leaves 100 free at both ends: a unit 8000 wide gets a board of 7800 starting at x 100.
        size.x = unit->get_width() - 200;
        size.z = unit->get_depth() - 200;
        const interior_info* policy = unit->get_interior_info();
        size.y = policy ? policy->get_default_thickness(nullptr, nullptr) : 220;
    }
    return true;
}

void pellam_plinth_board::on_set_color(const refcount_ptr<object_color>& old_color,
                                       const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_base_box, new_color, true);
    // Colouring the board colours the whole unit. The flag marks a unit that is already being
    // coloured; without this test the board, when its turn came, would start the colouring again.
    if (walled_interior* unit = enclosing_unit(); unit && !unit->get_flag("FLAG_COLORING_ALL")) {
        color_unit(*unit, new_color);
    }
}

void pellam_plinth_board::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_base_box, CATEGORY_ALL_VIEWS, flags);
}

void pellam_plinth_board::recalc_primitives()
{
    interior_object::recalc_primitives();
    // The drawn box takes its measures from the board, so a change of size shows after this has
    // run.
    m_base_box.set_size(vector3<double>(get_width(), get_height(), get_depth()));
    set_need_prim_update();
}

std::string pellam_plinth_board::get_display_name() const
{
    return get_interior_info_name() + " " + text(*this, "ODN_BASE");
}

int pellam_plinth_board::get_width_type() const
{
    // The width type is that of the unit's first module, since the board itself is 200 narrower
    // than its unit. Without a unit or a first module, its own width is used.
    if (const walled_interior* unit = enclosing_unit()) {
        if (const auto* first = dynamic_cast<const sized_object*>(unit->get_module(0))) {
            return first->get_width_type();
        }
    }
    return get_width();
}

// ---- pellam_commode_base ----

pellam_commode_base::pellam_commode_base(translation_repository* repository)
    : pellam_plinth_board(repository, "pellam_commode_base")
{
}

object* pellam_commode_base::do_clone() const
{
    return new pellam_commode_base(*this);
}

std::string pellam_commode_base::class_id() const
{
    return qrv_pellam_commode_base;
}

// Looks at the direct parent and no further. A base placed elsewhere gets null, and adapt_size
// then falls back on its fixed height.
const walled_interior* pellam_commode_base::parent_unit() const
{
    return dynamic_cast<const pellam_commode_interior*>(get_parent());
}

// Searches for the commode instead of testing the direct parent. Colouring and the width type use
// this one.
walled_interior* pellam_commode_base::enclosing_unit() const
{
    return find_pellam_commode_interior(this);
}

void pellam_commode_base::color_unit(walled_interior& unit, const refcount_ptr<object_color>& color)
{
    // The static cast relies on the unit coming from enclosing_unit, which in this class yields a
    // commode interior. Passing another kind of walled interior would be undefined behaviour.
    static_cast<pellam_commode_interior&>(unit).color_all(color);
}

// ---- pellam_commode_glass_top_panel ----

pellam_commode_glass_top_panel::pellam_commode_glass_top_panel(translation_repository* repository)
    : interior_object(repository)
{
    set_id("pellam_commode_glass_top_panel");
    // The plate shifts in height, and its width and depth can change. The thickness of 100 stays
    // as set here, since the placing size takes over the current height.
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    set_size(vector3<int>(3800, 100, 3800));
    m_panel_box.set_name("pellam_commode_glass_top_panel");
    // The default is set after checking that the colour exists; otherwise the plate keeps what the
    // base class gave it.
    if (get_default_color("DEFAULT_TRANSPARENT_GLASS")) {
        set_default_color("DEFAULT_TRANSPARENT_GLASS");
    }
}

object* pellam_commode_glass_top_panel::do_clone() const
{
    return new pellam_commode_glass_top_panel(*this);
}

std::string pellam_commode_glass_top_panel::class_id() const
{
    return qrv_pellam_commode_glass_top_panel;
}

bool pellam_commode_glass_top_panel::adapt_color(refcount_ptr<object_color>& color)
{
    // The colour must be in both groups. If either group is missing, the plate refuses the colour.
    return group_holds("ALLOWED_PELLAM_COMMODE_OPEN_GLASS_PLATE", color) && group_holds("GLASS_ALL", color);
}

void pellam_commode_glass_top_panel::on_set_color(const refcount_ptr<object_color>& old_color,
                                                  const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_panel_box, new_color, true);
}

void pellam_commode_glass_top_panel::do_publish(unsigned flags)
{
    add_primitive(&m_panel_box, CATEGORY_ALL_VIEWS, flags);
}

void pellam_commode_glass_top_panel::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_panel_box.set_size(vector3<double>(get_width(), get_height(), get_depth()));
    set_need_prim_update();
}

std::string pellam_commode_glass_top_panel::get_display_name() const
{
    return get_interior_info_name() + " " + text(*this, "ODN_GLASS_PLATE");
}

bool pellam_commode_glass_top_panel::adapt_placing_position(sized_object*, vector3<int>& position,
                                                            object* reference)
{
    const auto* module = dynamic_cast<const pellam_commode_module*>(reference);
    if (!module) {
        return false;
    }
    // The plate's upper face is level with the module's top: in a module 6000 high, a plate of 100
    // lies at 5900. It starts 1150 along z, and the placing size takes off the same 1150.
    position = vector3<int>(0, module->get_height() - get_height(), 1150);
    return true;
}

bool pellam_commode_glass_top_panel::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* module = dynamic_cast<const pellam_commode_module*>(reference);
    if (!module) {
        // Without a commode module the plate still gets a usable size, but the false tells the
        // caller that it cannot be placed here.
        size = vector3<int>(4100, get_height(), 4000);
        return false;
    }
    // Starting at z 1150, this depth ends exactly at the module's depth. Both figures of 1150 must
    // change together, or the plate would stick out or fall short.
    size = vector3<int>(module->get_width(), get_height(), module->get_depth() - 1150);
    return true;
}

// ---- pellam_commode_turning_door ----

pellam_commode_turning_door::pellam_commode_turning_door(translation_repository* repository)
    : turning_door(repository)
{
    set_id("pellam_commode_turning_door");
    // The policy has to be set first, as the default colour is read from it. Without a policy or a
    // default colour the door keeps the base class's colour.
    set_interior_info(commode_policy());
    if (const interior_info* policy = get_interior_info()) {
        if (refcount_ptr<object_color> color = policy->get_default_color()) {
            set_color(color, vector3<double>(0, 0, 0), nullptr);
        }
    }
}

object* pellam_commode_turning_door::do_clone() const
{
    return new pellam_commode_turning_door(*this);
}

std::string pellam_commode_turning_door::class_id() const
{
    return qrv_pellam_commode_turning_door;
}

// Writes how far the door reaches beyond its opening, as left and right, then bottom and top. R
// and RS are the opening's place and size, P and S the door's. Without a policy the text is empty.
std::string pellam_commode_turning_door::get_overlap_text() const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return {};
    }
    const vector3<int> R = get_reference_position();
    const vector3<int> RS = get_reference_size();
    const vector3<int> P = get_position();
    const vector3<int> S = get_size();
    const int t = 220;
    const turning_door_info* options = get_turning_door_info();
    const int gd = options ? options->get_grip_distance() : 220;
    const int c = options ? options->get_vertical_overlap() : 70;
    // Half the board thickness is added to the distance between the two edges. With the opening at
    // 220 and the door at 150, this is 70 + 110 = 180, written as "18".
    int left = R.x - P.x + t / 2;
    int right = (P.x + S.x) - (R.x + RS.x) + t / 2;
    // A door turned by 90 degrees runs along z towards smaller values, so its left edge is the
    // larger z. With the opening at 4000 and the door at 4070, left is again 70 + 110 = 180.
    if (get_rotation() == 90.0) {
        left = P.z - R.z + t / 2;
        right = (R.z - RS.x) - (P.z - S.x) + t / 2;
    }
    int bottom = R.y - P.y + gd / 2;
    int top = (P.y + S.y) - (R.y + RS.y) + gd / 2;
    const auto* module = dynamic_cast<const walled_module*>(get_parent());
    // Under a full slope or in the module's top section, the top figure comes from the door
    // options and not from the geometry. With the fallbacks it is 70 + 220 / 2 = 180.
    if (is_fully_sloped() || (module && in_top_section(R.y + RS.y, *module))) {
        top = c + gd / 2;
    }
    // An opening that begins below the base height takes the policy's fixed offset as its bottom
    // figure.
    if (R.y < policy->get_base_height()) {
        bottom = policy->get_turning_door_offset();
    }
    return "(" + mm(left) + " " + mm(right) + " - " + mm(bottom) + " " + mm(top) + ")";
}

std::string pellam_commode_turning_door::get_display_name() const
{
    return display_name_with_side(text(*this, get_hinge_side() == 0 ? "UIGEN_LEFT" : "UIGEN_RIGHT"));
}

// Joins the door's name, the side and the overlaps, then adds the material's orientation and the
// top section where they apply. The side arrives already translated.
std::string pellam_commode_turning_door::display_name_with_side(const std::string& side) const
{
    std::string name = util::words_joined({text(*this, "ODN_TURNING_DOOR"), side, get_overlap_text()});
    if (const std::string orientation = get_material_orientation_text(); !orientation.empty()) {
        name += ", " + orientation;
    }
    if (const walled_module* m = module_above(this); m && get_position().y + get_height() > m->get_height() - 220) {
        name += ", " + text(*this, "ODN_TURN_DOOR_COMM_TOP");
    }
    return name;
}

bool pellam_commode_turning_door::accept_object(object* o)
{
    // This lets grooves in for the matching colours. For other colours the base class still
    // decides, so the door does not refuse them by itself.
    if (dynamic_cast<grooves_holder*>(o) && is_hollin_or_high_gloss_color(get_color())) {
        return true;
    }
    return turning_door::accept_object(o);
}

// Brings the rest of the door in line with the new colour: first grooves and grips that no longer
// suit it, then the other fronts of the run, then the door's thickness. The grips come last
// because their place is worked out from the finished door.
void pellam_commode_turning_door::on_set_color(const refcount_ptr<object_color>& old_color,
                                               const refcount_ptr<object_color>& new_color)
{
    turning_door::on_set_color(old_color, new_color);
    if (!is_hollin_or_high_gloss_color(get_color())) {
        // The holders are marked and removed later, so the list being walked stays valid.
        for (grooves_holder* holder : find_descendants<grooves_holder>(this)) {
            holder->mark_for_delete(true);
        }
    }
    const refcount_ptr<color_group> internal_allowed = find_color_group("MELAMINE_GRIP_INTERNAL_ALLOWED");
    // A null colour counts as not allowed, so an internal grip goes. If the group itself is
    // missing, the grip stays.
    if (internal_allowed && !(new_color && internal_allowed->contains_color(new_color))) {
        if (interior_grip* grip = get_grip(); dynamic_cast<grip_internal*>(grip)) {
            // The old grip must be gone before the call below, because rebuild_grips does nothing
            // while the door still has a grip.
            delete_child(grip);
            rebuild_grips();
        }
    }
    if (group_holds("GLASS_ALL", new_color)) {
        // Glass takes no grip but grip_zubor, which is also what rebuild_grips puts in. If the
        // step above has already replaced the grip, nothing is left to do here.
        if (interior_grip* grip = get_grip(); grip && !dynamic_cast<grip_zubor*>(grip)) {
            delete_child(grip);
            rebuild_grips();
        }
    }
    if (!get_flag(FLAG_PASSIVE_COLORING) && glass(old_color) != glass(new_color)) {
        if (walled_interior* run = find_walled_interior(this)) {
            // The doors come first, then the drawers, both passively. The passive flag also gets
            // glass past the drawers' rule that refuses it in a run with doors.
            follow_glass(collect_pellam_commode_turning_doors(run), this, new_color,
                         [&new_color](turning_door& door) { door.set_color(new_color, {0, 0, 0}, nullptr); });
            follow_glass(collect_variable_size_drawers_deep(run), this, new_color,
                         [&new_color](variable_size_drawer& drawer) { drawer.set_color(new_color); });
        }
    }
    vector3<int> reference = get_reference_size();
    // 12 mm for glass, 22 mm otherwise. Passive changes pass through here as well, so a door
    // coloured by a neighbour gets the right thickness too.
    reference.z = glass(new_color) ? 120 : 220;
    set_reference_size(reference);
    // The grips are placed again against the new thickness. The answer of place_grip is not used:
    // unsuitable grips have been dealt with above, and the position and size it leaves are taken
    // over.
    for (interior_grip* grip : find_descendants<interior_grip>(this)) {
        vector3<int> position = grip->get_position();
        vector3<int> size = grip->get_size();
        place_grip(grip, position, size);
        grip->set_position(position);
        grip->set_size(size);
    }
}

// The base class runs first, so position and size may have been adapted even when the answer is
// no. Two rules then narrow its answer: an internal grip needs a melamine colour, and a glass door
// takes nothing but grip_zubor. Without a melamine group the first rule does not apply.
bool pellam_commode_turning_door::place_grip(interior_grip* grip, vector3<int>& position, vector3<int>& size)
{
    const bool placed = turning_door::place_grip(grip, position, size);
    const refcount_ptr<color_group> melamine = find_color_group("MELAMINE_ALL");
    if (dynamic_cast<grip_internal*>(grip) && melamine && !(get_color() && melamine->contains_color(get_color()))) {
        return false;
    }
    if (group_holds("GLASS_ALL", get_color()) && !dynamic_cast<grip_zubor*>(grip)) {
        return false;
    }
    return placed;
}

void pellam_commode_turning_door::rebuild_grips()
{
    // Fills an empty door and replaces nothing. A caller that wants another grip has to delete the
    // old one first.
    if (!find_descendants<interior_grip>(this).empty()) {
        return;
    }
    auto* grip = new grip_zubor(get_repository());
    // Doors use orientation 1, where the drawers' default grip has 0.
    grip->set_handle_orientation(1);
    add_child_object(grip);
    place_new_grip(grip, get_door_variant() == 1);
    vector3<int> position = grip->get_position();
    vector3<int> size = grip->get_size();
    // Refines the place found by place_new_grip with the door's own rules before the grip is
    // finally placed.
    place_grip(grip, position, size);
    grip->place(position, size);
}

void pellam_commode_turning_door::check_neighbour_door(const object* o, bool& free_left, bool& free_right,
                                                       bool& free_top, bool& free_bottom)
{
    // The base class gives the first answer. What follows can turn a side from free to taken but
    // not the other way round, and outside a commode module the first answer stands.
    turning_door::check_neighbour_door(o, free_left, free_right, free_top, free_bottom);
    auto* module = dynamic_cast<pellam_commode_module*>(get_parent());
    if (!module) {
        return;
    }
    const vector3<int> R = get_reference_position();
    const vector3<int> RS = get_reference_size();
    for (walled_module* m : module->collect_linked_modules()) {
        if (in_top_section(R.y + RS.y, *m)) {
            free_top = false;
        }
        if (in_top_section(R.y, *m)) {
            free_bottom = false;
        }
        if (dynamic_cast<pellam_commode_module*>(m) && pellam_commode_module::has_glass_turning_door(m)) {
            free_left = free_right = false;
        }
    }
    // A glass door in the door's own module takes both sides, just as one in a linked commode
    // module does above.
    if (pellam_commode_module::has_glass_turning_door(module)) {
        free_left = free_right = false;
    }
}

// Gathers the drawers of the door's own commode first, then those of the neighbours 0 and 1. A
// door outside a commode gets an empty list.
std::vector<variable_size_drawer*> pellam_commode_turning_door::get_drawers_behind()
{
    std::vector<variable_size_drawer*> found;
    pellam_commode_interior* commode = find_pellam_commode_interior(this);
    if (!commode) {
        return found;
    }
    for (object* c : {static_cast<object*>(commode), static_cast<object*>(commode->find_neighbour_commode(0)),
                      static_cast<object*>(commode->find_neighbour_commode(1))}) {
        const std::vector<variable_size_drawer*> more = collect_variable_size_drawers_deep(c);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

// Covers the same three commodes as get_drawers_behind. This door is not filtered out, so a caller
// has to expect it in the list.
std::vector<turning_door*> pellam_commode_turning_door::get_doors_beside()
{
    std::vector<turning_door*> found;
    pellam_commode_interior* commode = find_pellam_commode_interior(this);
    if (!commode) {
        return found;
    }
    for (object* c : {static_cast<object*>(commode), static_cast<object*>(commode->find_neighbour_commode(0)),
                      static_cast<object*>(commode->find_neighbour_commode(1))}) {
        // At the end of a row a neighbour is null and adds nothing.
        const std::vector<turning_door*> more = c ? find_turning_doors(c) : std::vector<turning_door*>();
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

object* pellam_commode_turning_door::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = turning_door::place(position, size);
    // Every drawer of the commode agrees with the door on glass or non-glass
    // fronts (D-3627): the drawers of the other kind take its colour.
    if (pellam_commode_interior* commode = find_pellam_commode_interior(this);
        commode && find_color_group("GLASS_ALL")) {
        // Held in a local because the painting function below refers to it by reference. Placing
        // reaches the drawers of this commode, whereas a colour change goes through the whole run.
        const refcount_ptr<object_color> colour = get_color();
        follow_glass(collect_pellam_commode_drawers(commode), this, colour,
                     [&colour](pellam_commode_drawer& drawer) { drawer.set_color(colour); });
    }
    return placed;
}

// ---- pellam_commode_headboard_panel ----

pellam_commode_headboard_panel::pellam_commode_headboard_panel(translation_repository* repository)
    : interior_object(repository)
{
    set_id("pellam_commode_headboard_panel");
    // As with the door, the policy must be known before its default colour can be read.
    set_interior_info(commode_policy());
    if (const interior_info* policy = get_interior_info()) {
        if (refcount_ptr<object_color> color = policy->get_default_color()) {
            set_color(color);
        }
    }
    set_layer_index(get_layer(1));
}

object* pellam_commode_headboard_panel::do_clone() const
{
    return new pellam_commode_headboard_panel(*this);
}

std::string pellam_commode_headboard_panel::class_id() const
{
    return qrv_pellam_commode_headboard_panel;
}

void pellam_commode_headboard_panel::on_set_color(const refcount_ptr<object_color>& old_color,
                                                  const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    // Paints with the colour the panel holds after the base class has run, not with the argument.
    apply_color_to_primitive(&m_box, get_color(), true);
    recalc_primitives();
}

void pellam_commode_headboard_panel::do_publish(unsigned flags)
{
    object::do_publish(flags);
    add_primitive(&m_box, CATEGORY_ALL_VIEWS, flags);
}

void pellam_commode_headboard_panel::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_box.set_size(vector3<double>(get_width(), get_height(), get_depth()));
    set_need_prim_update();
}

std::string pellam_commode_headboard_panel::get_display_name() const
{
    return get_interior_info_name() + " " + text(*this, "ODN_BACKPANEL");
}

void pellam_commode_headboard_panel::calc_env_dependencies()
{
    // Each check starts afresh: a panel moved back into the room loses the error (D-3628).
    if (get_error_state() & 2) {
        reset_error_state(2);
    }
    // The room is checked once the panel is in an object space. Before that there is no room to
    // leave, so no error is set.
    if (get_object_space() && !inside_room(false)) {
        set_error_state(2);
        set_error_msg_id("ERR_NOT_IN_ROOM");
    }
}

// Finds the bed a panel at this point belongs to. There is no greatest distance, so a single bed
// is found however far away it stands. Null means no space or no bed in it.
stepped_bed* pellam_commode_headboard_panel::find_bed(object_space* space, const vector3<int>& point) const
{
    if (!space) {
        return nullptr;
    }
    // Of several beds, the one whose head edge lies nearest the point: the
    // distance beside the bed's middle and in front of its head, in its axes.
    stepped_bed* best = nullptr;
    double best_distance = 0;
    for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
        auto* bed = dynamic_cast<stepped_bed*>(it->second);
        if (!bed) {
            continue;
        }
        const vector3<int> local = bed->world_to_local(point);
        // Zero anywhere within the bed's width, and beyond it the distance to the nearer side. For
        // a bed 16000 wide, x 5000 gives 0, while x 17000 gives 9000 - 8000 = 1000.
        const double aside = std::max(0.0, std::abs(local.x - bed->get_width() / 2.0) - bed->get_width() / 2.0);
        const double ahead = std::abs(static_cast<double>(local.z));
        const double distance = aside + ahead;
        // The first bed is taken whatever its distance, which makes the start value of 0 harmless.
        // On a tie the bed met first stays.
        if (!best || distance < best_distance) {
            best = bed;
            best_distance = distance;
        }
    }
    return best;
}

// Moves the panel to a head corner of the nearest bed and turns it with the bed. It fails without
// a space, without a bed or when the panel would stand outside the room; the position may have
// been changed even then.
bool pellam_commode_headboard_panel::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                            object*)
{
    sized_object* o = placed ? placed : this;
    position = round_vector_to_mm(vector3<double>(position.x, position.y, position.z));
    position.y = std::max(position.y, 0);
    object_space* space = o->get_object_space();
    if (!space) {
        return false;
    }
    if (!precise_placing()) {
        // Puts the point on a raster of 10 mm before the magnet acts. The division cuts towards
        // zero, so 1234 becomes 1200 and -1234 becomes -1200.
        position = vector3<int>(position.x / 100 * 100, position.y / 100 * 100, position.z / 100 * 100);
        bool snapped = false;
        const vector3<double> p = space->magnetize(vector3<double>(position.x, position.y, position.z),
                                                   settings::attract_distance, nullptr, true, true, true, snapped,
                                                   true);
        position = vector3<int>(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)),
                                static_cast<int>(std::floor(p.z)));
    }
    bool result = false;
    if (stepped_bed* bed = find_bed(space, position)) {
        vector3<int> local = bed->world_to_local(position);
        local.z = 0;
        // Chooses the corner on the side where the point lies. With a bed 16000 wide, x 9000 goes
        // to 16000, and x 8000, exactly the middle, goes to 0. Together with z and y at 0 this is
        // a lower corner at the head edge.
        local.x = bed->get_width() / 2 < local.x ? bed->get_width() : 0;
        local.y = 0;
        // The rotation has to be set before the room test below, which works out the panel's depth
        // direction from it.
        o->set_rotation(bed->get_rotation());
        position = bed->local_to_world(local);
        result = true;
    } else {
        note_refusal(catalogue_text_with("ERR_HEADBOARD_PANEL_NEEDS_BED", {get_display_name()}));
    }
    const room_object* room = space;
    const double a = o->get_rotation() * M_PI / 180.0;
    const double depth = get_depth();
    // The point one panel depth away in the panel's own z direction. At rotation 0 it is moved
    // along z, at 90 degrees along x.
    const double far_x = position.x + std::sin(a) * depth;
    const double far_z = position.z + std::cos(a) * depth;
    const auto in_room = [room](double x, double z) {
        return room && (room->contains_point(x, z) || room->point_is_on_wall(x, z));
    };
    // Both ends of the depth must be in the room, and a point exactly on a wall still counts. The
    // test can take back a success but cannot turn a missing bed into one.
    if (!in_room(position.x, position.z) || !in_room(far_x, far_z)) {
        result = false;
    }
    return result;
}

// The shared size rule for placing and later resizing. Height and depth are fixed, so the user
// really chooses the width, whose sign tells the side on which the panel extends. Outside a space
// the size is accepted as it is.
bool pellam_commode_headboard_panel::fit_size(sized_object* placed, vector3<int>& size)
{
    sized_object* o = placed ? placed : this;
    object_space* space = o->get_object_space();
    if (!space) {
        return true;
    }
    if (!precise_placing()) {
        size.x = size.x / 100 * 100;
        size.y = size.y / 100 * 100;
        bool snapped = false;
        const vector3<double> s = space->magnetize(vector3<double>(size.x, size.y, size.z),
                                                   settings::attract_distance, o, true, true, true, snapped, true);
        size = vector3<int>(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)),
                            static_cast<int>(std::floor(s.z)));
    }
    size.z = 380;
    stepped_bed* bed = find_bed(space, o->get_position());
    if (!bed) {
        // Without a bed the panel gets its largest measures, and the false marks the size as not
        // valid.
        size = vector3<int>(10000, 10000, 380);
        return false;
    }
    const vector3<int> local = bed->world_to_local(o->get_position());
    const interior_info* policy = get_interior_info();
    const int m = policy ? policy->get_min_width(nullptr) : 4000;
    // Too small a width is raised to the minimum and pointed away from the bed: -4000 from the
    // corner at x 0, 4000 from the other one. A width already large enough keeps the direction in
    // which it was drawn.
    if (std::abs(size.x) < m) {
        size.x = local.x < bed->get_width() / 2 ? -m : m;
    }
    size.y = bed->get_headboard_height();
    // Limits the width to 10000 in either direction, so -12000 becomes -10000. Taking the sign
    // apart keeps the panel on its side.
    size.x = (size.x < 0 ? -1 : 1) * std::min(std::abs(size.x), 10000);
    slope_fit fit;
    fit.set_flags(false, false);
    fit.fit_box(o, vector3<int>(0, 0, 0), size, 0, space);
    // The panel must stand at the full height of the bed's headboard. If a slope leaves less, the
    // size is refused instead of the panel being lowered.
    return fit.get_fitted_height() >= size.y;
}

bool pellam_commode_headboard_panel::adapt_placing_size(sized_object* placed, vector3<int>& size, object*)
{
    return fit_size(placed, size);
}

bool pellam_commode_headboard_panel::adapt_size(vector3<int>& size)
{
    return fit_size(this, size);
}

object* pellam_commode_headboard_panel::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    // fit_size gives a negative width for a panel running off to the left, so start and width are
    // put right before the base class sees them.
    correct_for_negative_size(p, s, this);
    object* placed = interior_object::place(p, s);
    // Set after placing: from now on the raster and the magnet are skipped in both adapting
    // methods, so a placed panel is not shifted by them again.
    set_precise_placing(true);
    return placed;
}

} // namespace zel
