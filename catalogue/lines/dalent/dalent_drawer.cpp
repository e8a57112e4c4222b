// The Dalent variable-size drawer.
#include "catalogue/lines/dalent/dalent_drawer.h"

#include "catalogue/grips/grip_models.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/rundvik_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"
#include "util/number_format.h"

#include <memory>

namespace zel {

namespace dalent_drawer_detail {

// Reading and writing share this key; if it changed, drawers in files already saved would lose
// their stored colour and read as the missing-tag colour.
constexpr char drawer_color_key[] = "drawer_color_id";
constexpr char missing_drawer_color[] = "COL_STD_WHITE";
// The swatch is drawn in the front views.
constexpr unsigned swatch_category = CATEGORY_LINES | CATEGORY_FRONT;
// Must stay ascending: snap_depth keeps the last entry that fits, so in another order it could
// settle on a smaller depth than the module allows.
constexpr int guider_depths[] = {3500, 4500, 5500};
// The smallest module depth the drawer stands in.
constexpr int min_module_depth = 3650;
// How far the top edge may lie above the module's height.
constexpr int top_edge_reach = 180;

} // namespace dalent_drawer_detail

using namespace dalent_drawer_detail;

dalent_variable_size_drawer::dalent_variable_size_drawer(translation_repository* repository)
    : variable_size_drawer(repository)
{
    m_swatch.set_name("drawer colour swatch");
}

dalent_variable_size_drawer::dalent_variable_size_drawer(const dalent_variable_size_drawer& other) = default;

object* dalent_variable_size_drawer::do_clone() const
{
    return new dalent_variable_size_drawer(*this);
}

bool dalent_variable_size_drawer::accept(visitor& v, bool go_up)
{
    return accept_as<dalent_variable_size_drawer, variable_size_drawer>(*this, v, go_up);
}

std::string dalent_variable_size_drawer::class_id() const
{
    return "qrv_dalent_variable_size_drawer";
}

std::string dalent_variable_size_drawer::get_qtx_group_code() const
{
    return "I159";
}

// ---- Geometry ----

void dalent_variable_size_drawer::recalc_primitives()
{
    variable_size_drawer::recalc_primitives();
    m_swatch.set_size(vector3<double>(500, 500, 10));
    // The z of the swatch is the drawer's depth, so it stands just before the front plane: with a
    // depth of 4500 it covers 4500 to 4510. Being taken from get_depth() here, it follows a change
    // of guider depth at the next recalculation.
    m_swatch.set_position(vector3<int>(150, 150, get_depth()));
    set_need_prim_update();
}

void dalent_variable_size_drawer::do_publish(unsigned flags)
{
    variable_size_drawer::do_publish(flags);
    add_primitive(&m_swatch, swatch_category, flags);
}

// ---- Drawer colour ----

refcount_ptr<object_color> dalent_variable_size_drawer::get_drawer_color() const
{
    return m_drawer_color_id.empty() ? refcount_ptr<object_color>() : find_color(m_drawer_color_id);
}

// Null drops the id but leaves the swatch in its last paint. Whether the line allows the colour is
// not checked here; callers that need that check, as set_color does, make it themselves.
void dalent_variable_size_drawer::set_drawer_color(const refcount_ptr<object_color>& color)
{
    // Fetched before the id changes, since the old colour can be found only through the old id.
    const refcount_ptr<object_color> old_color = get_drawer_color();
    if (!color) {
        m_drawer_color_id.clear();
        return;
    }
    m_drawer_color_id = color->get_id();
    apply_drawer_color(old_color, color);
}

// Paints the swatch and nothing else; the caller has to store the id. The old colour is unused
// here but stays available to overrides.
void dalent_variable_size_drawer::apply_drawer_color(const refcount_ptr<object_color>&,
                                                     const refcount_ptr<object_color>& new_color)
{
    if (!new_color) {
        return;
    }
    apply_color_to_primitive(&m_swatch, new_color, true);
    set_need_prim_update();
}

// The policy answers with the colour to use for the one asked about, and a colour is allowed when
// it comes back as itself: if A yields B, A is refused. Object addresses are compared, not ids, so
// two objects with one id would count as different colours.
bool dalent_variable_size_drawer::is_drawer_color_allowed(const refcount_ptr<object_color>& color) const
{
    const interior_info* info = get_interior_info();
    if (!info) {
        return true;
    }
    return info->get_allowed_color(color, this, 1).get() == color.get();
}

// The new line derives the drawer colour from the colour of the whole drawer, so an earlier choice
// on the swatch is replaced. Without a line the stored colour stays.
void dalent_variable_size_drawer::on_interior_info_changed()
{
    variable_size_drawer::on_interior_info_changed();
    if (const interior_info* info = get_interior_info()) {
        set_drawer_color(info->get_allowed_color(get_color(), this, 1));
    }
}

bool dalent_variable_size_drawer::set_color(const refcount_ptr<object_color>& color, const vector3<double>&,
                                            primitives::basic_object* primitive)
{
    // The clicked part is recognised by its address. Anything but this drawer's own swatch, null
    // included, goes to the generic colouring.
    if (primitive != &m_swatch) {
        return variable_size_drawer::set_color(color);
    }
    // A refused colour returns before id and paint are touched, so the two stay in step.
    if (!color || !is_drawer_color_allowed(color)) {
        return false;
    }
    const refcount_ptr<object_color> old_color = get_drawer_color();
    m_drawer_color_id = color->get_id();
    apply_drawer_color(old_color, color);
    return true;
}

int dalent_variable_size_drawer::allow_color(const refcount_ptr<object_color>& color, const vector3<double>&,
                                             const primitives::basic_object* primitive) const
{
    if (primitive != &m_swatch) {
        return variable_size_drawer::allow_color(color);
    }
    // For the swatch, 1 means that set_color would take the colour and 2 that it would refuse it;
    // both methods must keep the same condition.
    return color && is_drawer_color_allowed(color) ? 1 : 2;
}

void dalent_variable_size_drawer::do_read_from_xml(const xml::tag& element, const version& application,
                                                   const version& collection)
{
    variable_size_drawer::do_read_from_xml(element, application, collection);
    const refcount_ptr<object_color> old_color = get_drawer_color();
    const xml::tag* tag = element.get_subtag(drawer_color_key);
    // The id is stored directly instead of through set_drawer_color, so it survives even when the
    // look-up gives no colour, and is then written back unchanged. A tag that is present but empty
    // leaves the id empty; white stands in for a missing tag only.
    m_drawer_color_id = tag ? tag->get_value() : std::string(missing_drawer_color);
    apply_drawer_color(old_color, get_drawer_color());
}

void dalent_variable_size_drawer::do_write_to_xml(xml::tag& element) const
{
    variable_size_drawer::do_write_to_xml(element);
    add_value(element, drawer_color_key, m_drawer_color_id);
}

// ---- Texts ----

std::string dalent_variable_size_drawer::get_display_name() const
{
    std::string name;
    // The line comes from the parent, not from the drawer itself, so a drawer outside an interior
    // object gets no size text.
    const auto* parent = dynamic_cast<const interior_object*>(get_parent());
    const interior_info* line = parent ? parent->get_interior_info() : nullptr;
    if (line) {
        const bool onlaying = is_onlaying();
        name = translate("ODN_VARIABLE_SIZE_DRAWER");
        const int h = get_height() == line->get_drawer_max_height(onlaying) ? 2 : 1;
        // Onlaying fronts count (h + 1) / 2: 1 or 1.5; inlaying ones 1 or 2.
        const util::decimal number =
            onlaying ? util::decimal::from_micros((h + 1) * util::decimal::one / 2) : util::decimal(h);
        name += ", " + translate(onlaying ? "GT_ONLAYING" : "GT_INLAYING");
        name += " H" + util::format_one_place(number);
        // Lengths are in tenths of a millimetre; a depth of 4500 is printed as 450.
        name += ", " + translate("GT_DEPTH") + ": " + std::to_string(get_depth() / 10);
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

// ---- What the drawer takes ----

bool dalent_variable_size_drawer::accept_object(object* o)
{
    return dynamic_cast<interior_grip*>(o) != nullptr;
}

bool dalent_variable_size_drawer::accepts_grip(const interior_grip* grip) const
{
    // A null grip fails all five casts and is refused. Classes derived from these grips pass too.
    return dynamic_cast<const grip_3187_inlaying*>(grip) || dynamic_cast<const grip_3188_arch*>(grip) ||
           dynamic_cast<const grip_zubor*>(grip) || dynamic_cast<const grip_none*>(grip) ||
           dynamic_cast<const grip_custom*>(grip);
}

void dalent_variable_size_drawer::add_default_grip()
{
    if (hides_front() || get_grip()) {
        return;
    }
    auto grip = std::make_unique<grip_3187_inlaying>(get_repository());
    interior_grip* added = grip.get();
    // The unique_ptr owns the grip until the drawer has taken it. A refused grip is deleted on
    // return; after success release() must follow, or the grip would be deleted while still a
    // child.
    if (!add_object(added)) {
        return;
    }
    grip.release();
    added->set_handle_orientation(0);
    vector3<int> position(0, 0, 0);
    adapt_grip_position(added, position, added->get_size(), nullptr);
    added->place(position, added->get_size());
}

// ---- Sizes ----

bool dalent_variable_size_drawer::snap_depth(int& depth) const
{
    bool found = false;
    // The comparison needs the original value, because depth is overwritten inside the loop. For
    // 5000 the loop sets 3500, then 4500, and skips 5500; for 3400 nothing matches, depth stays
    // 3400 and the result is false.
    const int given = depth;
    for (const int guider : guider_depths) {
        if (guider <= given) {
            depth = guider;
            found = true;
        }
    }
    return found;
}

bool dalent_variable_size_drawer::accepts_module_depth(int module_depth) const
{
    // The limit matches the smallest guider plus the depth reserve: 3650 - 150 = 3500.
    return module_depth >= min_module_depth;
}

bool dalent_variable_size_drawer::snap_rundvik_height(carcass_module* module, vector3<int>& top)
{
    if (!module) {
        return false;
    }
    const interior_info* line = module->get_interior_info();
    if (const auto* rundvik = dynamic_cast<const rundvik_info*>(line)) {
        // The Rundvik raster returns a position without a success flag, so this branch cannot
        // refuse.
        top.y = rundvik->snap_drawer_position(2, is_onlaying(), top, 0, module->get_height(), 0);
        return true;
    }
    // Snapping writes to a separate variable, so top.y stays as given when the raster refuses.
    // Without a line both casts below fail and the result is false.
    int out = top.y;
    const int upper = module->get_height() + top_edge_reach;
    if (const auto* island = dynamic_cast<const dalent_island_info*>(line)) {
        if (island->snap_drawer_position(top.y, out, 0, upper)) {
            top.y = out;
            return true;
        }
        return false;
    }
    if (const auto* commode = dynamic_cast<const dalent_commode_info*>(line)) {
        if (commode->snap_drawer_position(top.y, out, 0, upper)) {
            top.y = out;
            return true;
        }
    }
    return false;
}

bool dalent_variable_size_drawer::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const int height = get_height();
    size.y = height;
    size.x = 8000;
    auto* module = dynamic_cast<walled_module*>(reference);
    if (!module) {
        // The sub-modules give their drawer size.
        return variable_size_drawer::adapt_placing_size(placed, size, reference);
    }
    const interior_info* info = module->get_interior_info();
    vector3<int> p = placed ? placed->get_position() : get_position();
    // The free width is probed at the middle of the drawer being placed; for another object its
    // position is used as it stands.
    if (placed == this || !placed) {
        p.x += get_width() / 2;
    }
    vector3<int> upper = p;
    upper.y += height - 1;
    vector3<int> lower = p;
    lower.y += 1;
    if (is_onlaying() && info) {
        const int half = info->get_default_thickness(nullptr, nullptr) / 2;
        // An onlaying front may overlap the boards above and below by half their thickness, so the
        // probes move inwards. With height 2000 and thickness 180 they lie at 1909 and 91 instead
        // of 1999 and 1.
        upper.y -= half;
        lower.y += half;
    }
    p.y += height / 2;
    const auto width_at = [&](const vector3<int>& at) { return free_width_at(module, at); };
    size.x = width_at(p);
    size.z = module->get_depth() - get_depth_reserve(module);
    const int y = placed ? placed->get_position().y : get_position().y;
    if (get_min_width() > size.x || y + size.y < 0) {
        return false;
    }
    const int overlap = is_onlaying() && info ? info->get_drawer_bottom_gap() : 0;
    // For an onlaying drawer the bottom gap is allowed above the module: with y 3200, height 1900
    // and gap 100 the sum is 5000, which still fits a module of 5000.
    if (module->get_height() < y + size.y - overlap) {
        return false;
    }
    // The span must be equal near the top, in the middle and near the bottom; a difference means
    // that something narrows the opening within the drawer's height.
    if (width_at(upper) != size.x || width_at(lower) != size.x) {
        return false;
    }
    // size.z holds the module's depth less the reserve: a module of 4800 gives 4650, snapped to
    // 4500. Size is filled in before the checks, so it is changed even when the result is false.
    return snap_depth(size.z);
}

} // namespace zel
