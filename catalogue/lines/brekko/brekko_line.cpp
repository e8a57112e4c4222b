/*
 * Builds and maintains a wardrobe run in which broad modules of type 0 alternate with narrow cover
 * modules of type 1, with optional end modules of type 2 and 3 that take up spare width.
 * adapt_run_width snaps the drawn width to one such a run can fill; place then lays modules, links
 * neighbours, connects sides and fills the cover modules. insert_side and join_modules_at_side
 * split and merge broad modules and keep the alternation. Blendes, connector shelves and LED
 * strips derive position and size from the module or blende around them, so neighbours must be
 * linked before filling. Lengths are tenths of a millimetre.
 */
#include "catalogue/lines/brekko/brekko_line.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/object_text.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/feedback.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/part_base/refusal_beep.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/halvo_deluxe_door.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall_obstacle.h"
#include "modelbase/space/xz_bounds.h"
#include "modelbase/version_record.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

namespace zel {

// brekko_info.cpp spells the same text as a literal when it asks for the flag, so both have to
// change together.
const char* const FLAG_SIDE_STD_BLENDE_ON_SIDE = "FLAG_SIDE_STD_BLENDE_ON_SIDE";

namespace {

brekko_adapt_position_visitor brekko_adapt_position;
// One instance serves all Brekko modules. get_resize_visitor points it at the module that asks, so
// it belongs to the latest caller and cannot serve two modules at once.
walled_module_resize_visitor brekko_module_resize;

// The widths of a type 1 module without its sides: between two neighbours, and at the end of a
// run. They differ by 130, a figure that comes back in brekko_end_allowance and in the blende
// widths. narrow_module_width in brekko_info.cpp holds the same pair.
constexpr int blende_module_width = 1320;
constexpr int end_blende_module_width = 1190;
constexpr int double_side_width = 100;
constexpr char no_delete_flag[] = "FLAG_NO_DELETE";
constexpr char passive_coloring_flag[] = "FLAG_PASSIVE_COLORING";

int side_thickness_of(const interior_info* policy)
{
    // The fallback matches the 220 that brekko_info passes to its base.
    return policy ? policy->get_side_thickness() : 220;
}

int sign_of(int v)
{
    return v < 0 ? -1 : 1;
}

brekko_module* as_brekko(module* m)
{
    return dynamic_cast<brekko_module*>(m);
}

// The module type of a Brekko module, -1 for anything else.
int type_of(const module* m)
{
    const auto* b = dynamic_cast<const brekko_module*>(m);
    return b ? b->get_module_type() : -1;
}

bool is_corner(const module* m)
{
    return dynamic_cast<const corner_module*>(m) != nullptr;
}

// Adds a part to the module and lets it take its position and size by its
// own placing rules from the start values.
void add_placed(brekko_module& m, interior_object* part, const vector3<int>& position, const vector3<int>& size)
{
    // The order matters. The part joins the module first, then gets its position, then its size,
    // because the size rules of the horizontal blende and the connector shelf read the position
    // already set. If a rule refuses, the start value is used as it stands. The flag set last
    // keeps the part from being removed by clear_filling.
    m.add_object(part);
    vector3<int> p = position;
    part->adapt_placing_position(part, p, &m);
    part->set_position(p);
    vector3<int> s = size;
    part->adapt_placing_size(part, s, &m);
    part->set_size(s);
    part->set_flag(no_delete_flag);
}

std::string brekko_text(const object& o, const std::string& key)
{
    return carcass_text(o, key);
}

} // namespace

const interior_info* brekko_line_policy()
{
    return find_interior_info("qrvbrekko");
}

// The groups are tried from thin to thick and the first hit wins, so a colour in both the 18 mm
// and the 22 mm group gives 180. A group that cannot be found is skipped. 0 means that no
// thickness is known; brekko_blende::on_set_color then keeps the depth it has.
int get_brekko_board_thickness(const refcount_ptr<object_color>& color)
{
    if (!color) {
        return 0;
    }
    static const std::pair<const char*, int> groups[] = {
        {"BREKKO_18MM", 180}, {"BREKKO_19MM", 190}, {"BREKKO_22MM", 220}};
    for (const auto& [key, thickness] : groups) {
        if (refcount_ptr<color_group> group = find_color_group(key); group && group->contains_color(color)) {
            return thickness;
        }
    }
    return 0;
}

// Takes down all Brekko lighting below the object. Both delete_child of the interior, for an LED
// set, and delete_child of the double blende, for a strip, come here, so losing one of them clears
// the lights of the whole run. A null object is ignored.
void delete_brekko_led_lights(object* o)
{
    if (!o) {
        return;
    }
    for (brekko_blende_led_set* set : find_descendants<brekko_blende_led_set>(o)) {
        set->mark_for_delete(true);
    }
    for (brekko_blende_led_strip* strip : find_descendants<brekko_blende_led_strip>(o)) {
        strip->mark_for_delete(true);
    }
}

// The least and largest width that both ends together add to a run. For type 0 that is twice a
// module of 1810 to 3810 plus its outer side of 100: 2 * 1910 = 3820 and 2 * 3910 = 7820. For type
// 1 it is twice an end module of 1190 (1320 - 130) plus a side, so 2820 with t = 220. Any other
// type ends in a bare side and adds nothing.
std::pair<int, int> brekko_end_allowance(int end_type, int t)
{
    switch (end_type) {
    case 0:
        return {3820, 7820};
    case 1:
        return {2 * (blende_module_width + t - 130), 2 * (blende_module_width + t - 130)};
    default:
        return {0, 0};
    }
}

// A run of n broad modules measures n * k - 1320 plus its ends, where k is one module, its two
// sides and one narrow module. With w = 7860 and t = 220, k is 9620, so runs without ends are
// 8300, 17920 and so on. The sign of the width tells the direction of drawing and is kept
// throughout.
int snap_brekko_width(const brekko_width_rule& rule, int width, const std::function<bool(int)>& fits, bool& refused)
{
    refused = false;
    const int t = rule.side_thickness;
    const auto [cmin, cmax] = brekko_end_allowance(rule.end_type, t);
    const int w = rule.module_width;
    const int least = 2 * t + cmin + w;
    // The least run is one module with its two sides and the smallest ends. Raising the width to
    // it also makes sure that n below is at least 1.
    if (width != 0 && std::abs(width) < least) {
        width = sign_of(width) * least;
    }
    // No width yet (the ghost before the first move) lays no module: the
    // raster below would turn it into -1320.
    if (rule.free_width || width == 0) {
        return width;
    }
    const int sign = sign_of(width);
    const int k = w + 2 * t + blende_module_width;
    // Rounds down. For end type 1 with k = 9620 a width of 20000 gives n = 21320 / 9620 = 2, and
    // low and high are both 17920 + 2820 = 20740.
    const int n = (std::abs(width) + blende_module_width) / k;
    const int low = n * k - blende_module_width + cmin;
    const int high = n * k - blende_module_width + cmax;
    // Too narrow for n modules with their ends: grow if the room allows it, else go back one
    // module to its widest form. In the example 20000 becomes 20740, or 11120 where 20740 does not
    // fit. Without a fits function growing is taken as possible.
    if (std::abs(width) < low) {
        if (!fits || fits(sign * low)) {
            return sign * low;
        }
        if (n > 1) {
            return sign * ((n - 1) * k - blende_module_width + cmax);
        }
        // One module is the minimum, so there is nothing to fall back to. The width returned is
        // the one that did not fit; the caller has to look at refused.
        refused = true;
        return sign * low;
    }
    if (std::abs(width) > high) {
        return sign * high;
    }
    return width;
}

// ---- brekko_interior ----

brekko_interior::brekko_interior(translation_repository* repository) : Rundvik_interior(repository)
{
    set_id("brekko_interior");
    take_line_policy(*this, brekko_line_policy());
}

brekko_interior::~brekko_interior() = default;

object* brekko_interior::do_clone() const
{
    return new brekko_interior(*this);
}

std::string brekko_interior::class_id() const
{
    return qrv_brekko_interior;
}

// Reads through walled_interior directly, so nothing that Rundvik_interior would read is taken in.
// The value names must match those of do_write_to_xml.
void brekko_interior::do_read_from_xml(const xml::tag& element, const version& application,
                                       const version& collection)
{
    walled_interior::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, brekko_line_policy());
    m_size_variant = read_int_value(element, "size_variant", 0, 0, 1);
    // place reads this: 0 lays end modules with double blendes, 1 narrow modules with a single
    // blende, 2 leaves a bare side at both ends.
    m_end_type = read_int_value(element, "end_type", 0, 0, 2);
}

void brekko_interior::do_write_to_xml(xml::tag& element) const
{
    walled_interior::do_write_to_xml(element);
    add_value(element, "size_variant", m_size_variant);
    add_value(element, "end_type", m_end_type);
}

bool brekko_interior::accept_object(object* o)
{
    if (dynamic_cast<brekko_module*>(o) || dynamic_cast<module_side*>(o) || dynamic_cast<brekko_blende_led_set*>(o)) {
        return true;
    }
    return Rundvik_interior::accept_object(o);
}

bool brekko_interior::delete_child(object* child)
{
    // The type is tested before the deletion because the child may no longer exist afterwards. The
    // remaining sets and strips of the run are then marked as well.
    if (dynamic_cast<brekko_blende_led_set*>(child)) {
        const bool deleted = walled_interior::delete_child(child);
        delete_brekko_led_lights(this);
        return deleted;
    }
    return walled_interior::delete_child(child);
}

// The argument is not used; callers set the type afterwards. The new module belongs to the caller
// until insert_module puts it into the run, which is why place holds its patterns in unique_ptr.
module* brekko_interior::create_module(int)
{
    auto* m = new brekko_module(get_repository());
    fit_line_module(*this, *m);
    return m;
}

module_side* brekko_interior::create_module_side()
{
    return new brekko_module_side(get_repository());
}

module* brekko_interior::add_module()
{
    return append_module<brekko_module>(*this);
}

void brekko_interior::on_modules_changed()
{
    resolve_overlaps<brekko_resolve_overlap_visitor>(*this);
}

// A pointer to a shared static object, not to be deleted by the caller.
adapt_interior_position_visitor* brekko_interior::get_adapt_position_visitor()
{
    return &brekko_adapt_position;
}

// The height from the run's foot to the ceiling, whatever object is asked about: in a room of
// 25000 a run standing at 500 gets 24500. Outside an object space its own height stands in for the
// room's.
int brekko_interior::get_standard_height(const object*, bool) const
{
    const object_space* space = get_object_space();
    const int room_height = space ? space->get_height() : get_height();
    return room_height - get_position().y;
}

bool brekko_interior::adapt_run_width(sized_object* o, vector3<int>& size, const xz_bounds& bounds)
{
    const interior_info* policy = get_interior_info();
    const module_info& info = get_module_info();
    brekko_width_rule rule;
    rule.end_type = m_end_type;
    rule.side_thickness = side_thickness_of(policy);
    rule.free_width = info.get_option_flag();
    const auto* brekko = dynamic_cast<const brekko_info*>(policy);
    // With free widths this module width serves as the lower limit alone, because
    // snap_brekko_width returns before the raster. With fixed widths it is the chosen module width
    // and sets the raster.
    rule.module_width = rule.free_width ? (brekko ? brekko->get_blende_module_width() : 3860) : info.get_width();
    const bool bounded = o && o->get_object_space();
    bool refused = false;
    // A width fits when the bounds leave it unchanged. Without an object or a space there is
    // nothing to hit and any width fits. On refusal size.x has still been changed, to the smallest
    // run in the drawn direction.
    size.x = snap_brekko_width(
        rule, size.x,
        [&](int w) { return !bounded || bounds.enforce(vector3<int>(w, size.y, size.z)).x == w; }, refused);
    return !refused;
}

// Lays a whole run for the drawn size and returns the interior, or null when no run is possible.
// The stages depend on each other: settle direction and depth, find the number of modules and the
// remainder, lay the modules, link neighbours, connect sides, fill the narrow modules, and lay out
// again. A caller has to expect that rotation and module width may have changed even when null
// comes back.
object* brekko_interior::place(const vector3<int>& position, const vector3<int>& size)
{
    const interior_info* policy = get_interior_info();
    const int t = side_thickness_of(policy);
    module_info info = get_module_info();
    const bool free_width = info.get_option_flag();
    set_caps(true);

    // Patterns, not parts of the run: the run receives clones and these are freed on every way
    // out. Pattern a is filled before it is copied, so its copies bring their shelves along.
    // Pattern b stays empty, since its filling depends on neighbours that do not exist yet.
    std::unique_ptr<brekko_module> a(as_brekko(create_module(0)));
    std::unique_ptr<brekko_module> b(as_brekko(create_module(0)));
    std::unique_ptr<module_side> side_template(create_module_side());
    if (!a || !b || !side_template) {
        return nullptr;
    }
    a->set_module_type(0);
    a->set_raster_variant(info.get_raster_variant());
    b->set_module_type(1);
    a->set_size_variant(m_size_variant);
    b->set_size_variant(m_size_variant);

    int w_total = size.x;
    int h_total = size.y;
    int d_total = size.z;
    // Drawn towards the back: the run turns by 180 degrees, which reverses its x axis too, so both
    // signs change. A width of 8000 with a depth of -6000 becomes -8000 and 6000, and then counts
    // as mirrored.
    if (d_total < 0) {
        set_rotation(get_rotation() + 180.0);
        w_total = -w_total;
        d_total = -d_total;
    }
    if (policy && policy->reduces_placing_depth()) {
        d_total -= policy->get_depth_reduction(this);
    }
    const bool mirrored = w_total < 0;
    w_total = std::abs(w_total);

    const auto [cmin, cmax] = brekko_end_allowance(m_end_type, t);
    // The width left for the two ends. Free widths use the smallest ends and let the modules take
    // the rest; for fixed widths the value is computed again below from what the modules leave
    // over.
    int f_rest = m_end_type == 0 ? 3820 : 0;
    module_division division;
    if (free_width) {
        // A run has one narrow module fewer than broad ones. Adding one narrow width to the total
        // makes it a plain multiple of module plus 2 * t + 1320, which is what gets divided.
        division = compute_module_division(this, w_total - cmin + blende_module_width, 2 * t + blende_module_width,
                                           -1, -1);
        info.set_width(division.width);
        set_module_info(info);
    }
    const int front = 0; // the Brekko policy keeps nothing free in front of the modules
    const int room_height = get_object_space() ? get_object_space()->get_height() : h_total;
    const int base = policy ? policy->get_height_allowance(this) : 0;
    const int h = h_total - base - 220;
    a->set_size(vector3<int>(info.get_width(), h, d_total - front));
    b->set_size(vector3<int>(blende_module_width, h, d_total - front));
    side_template->set_size(vector3<int>(policy ? policy->get_default_thickness(this, nullptr) : t, h,
                                         d_total - (policy ? policy->get_backpanel_space() : 0)));
    brekko_module::fill_standard_module(*a, info.has_backpanel(), room_height);

    const int pitch = a->get_width() + a->get_inner_origin(1).x;
    if (pitch == 0) {
        beep_refused_placing();
        return nullptr;
    }
    int count = division.count;
    int cut = 0;
    if (!free_width) {
        // For a total of 20740 with modules of 7860 and t = 220: k = 9620, count = 22060 / 9620 =
        // 2, and f_rest = 20740 - 17920 = 2820, which is exactly two single-blende ends.
        const int k = 2 * t + info.get_width() + blende_module_width;
        count = (w_total + blende_module_width) / k;
        f_rest = w_total - (count * k - blende_module_width);
    }
    const int lo = (policy ? policy->get_min_width(nullptr) : 1320) + a->get_inner_origin(1).x;
    const int hi = policy ? policy->get_max_width(this) : 12000;
    // A remainder that is positive but narrower than the smallest module with its side cannot
    // stand alone. Either one broad module is given up and its width joins the remainder, or, when
    // that would be too wide, the remainder is raised to the minimum and one broad module is cut
    // by the difference.
    if (f_rest > 0 && f_rest < lo) {
        if (f_rest + pitch < hi) {
            --count;
            f_rest += pitch;
        } else {
            cut = lo - f_rest;
            f_rest = lo;
        }
    }
    if (count < 1) {
        beep_refused_placing();
        return nullptr;
    }

    vector3<int> at = position;
    // The position must be the left end of the run, but a mirrored run was drawn from its right
    // end. The difference of the two world points drops the run's position and leaves its width as
    // a rotated vector.
    if (mirrored) {
        at = at - (local_to_world(vector3<int>(w_total, 0, 0)) - local_to_world(vector3<int>(0, 0, 0)));
    }
    set_position(at);
    {
        vector3<int> s(w_total, h_total + (policy ? policy->get_height_extra() : 0), d_total);
        set_size_as_laid(s);
    }

    // The run from left to right: each entry a module, or a side between modules.
    int x = 0;
    std::vector<walled_module*> chain;
    std::vector<module_side*> sides_between; // sides_between[i] lies left of chain[i]
    // Copies a pattern to the current x and moves x on by the module and one side, so calls have
    // to come in order from left to right.
    auto add_module_copy = [&](brekko_module& pattern, int width, int type) -> brekko_module* {
        auto* m = dynamic_cast<brekko_module*>(pattern.clone());
        m->set_module_type(type);
        m->set_width(width);
        m->set_position(vector3<int>(x, base, front));
        insert_module(m, x);
        x += width + t;
        return m;
    };
    auto new_side = [&]() { return dynamic_cast<module_side*>(side_template->clone()); };
    // Sides are noted with their two neighbours and connected later, when all modules exist. A
    // null neighbour marks the outer face of the run.
    std::vector<std::pair<module_side*, std::pair<walled_module*, walled_module*>>> links;
    auto link = [&](module_side* s, walled_module* left, walled_module* right) { links.push_back({s, {left, right}}); };

    std::vector<brekko_module*> blende_modules;
    walled_module* previous = nullptr;
    auto start_left_end = [&]() {
        if (m_end_type == 0) {
            // The left end takes the half after to_mm, and f_rest keeps what remains for the right
            // end, so the two add up whatever the rounding did. The outer side of 100 comes out of
            // that half: 1910 leaves a module of 1810.
            int half = f_rest / 2;
            half = to_mm(half);
            auto* outer = new brekko_double_blende_module_side(get_repository());
            outer->set_size(vector3<int>(double_side_width, h, side_template->get_depth()));
            brekko_module* end = add_module_copy(*b, half - double_side_width, 2);
            blende_modules.push_back(end);
            link(outer, nullptr, end);
            previous = end;
            f_rest -= half;
        } else if (m_end_type == 1) {
            brekko_module* end = add_module_copy(*b, end_blende_module_width, 1);
            blende_modules.push_back(end);
            link(new_side(), nullptr, end);
            previous = end;
        }
    };
    start_left_end();
    for (int i = 0; i < count; ++i) {
        // Spreads the rounding remainder of the division: the last division.excess modules are one
        // tenth of a millimetre narrower. The pattern itself is narrowed once, so later copies
        // inherit it. With 3 modules and an excess of 2, the copies for i = 1 and i = 2 are
        // narrower.
        if (free_width && i == count - division.excess) {
            a->set_width(a->get_width() - 1);
        }
        if (i > 0) {
            brekko_module* between = add_module_copy(*b, blende_module_width, 1);
            blende_modules.push_back(between);
            link(new_side(), previous, between);
            previous = between;
        }
        int width = a->get_width();
        // The cut falls on the module at the end where drawing stopped: the last one, or the first
        // in a mirrored run.
        if (cut > 0 && !free_width && ((mirrored && i == 0) || (!mirrored && i == count - 1))) {
            width -= cut;
        }
        brekko_module* q = add_module_copy(*a, width, 0);
        link(new_side(), previous, q);
        previous = q;
    }
    if (m_end_type == 0) {
        brekko_module* end = add_module_copy(*b, f_rest - double_side_width, 3);
        blende_modules.push_back(end);
        link(new_side(), previous, end);
        auto* outer = new brekko_double_blende_module_side(get_repository());
        outer->set_size(vector3<int>(double_side_width, h, side_template->get_depth()));
        link(outer, end, nullptr);
    } else if (m_end_type == 1) {
        brekko_module* end = add_module_copy(*b, end_blende_module_width, 1);
        blende_modules.push_back(end);
        link(new_side(), previous, end);
        link(new_side(), end, nullptr);
    } else {
        link(new_side(), previous, nullptr);
    }
    // Links the neighbours of the whole run before any side is connected. A side with one
    // neighbour has nothing to link and is handled in the next loop.
    for (auto& [s, pair] : links) {
        if (pair.first && pair.second) {
            pair.first->set_right_module(pair.second);
            pair.second->set_left_module(pair.first);
        }
    }
    for (auto& [s, pair] : links) {
        connect_side(s, pair.first, pair.second);
    }
    // Filled at this late point because the blendes measure themselves by whether a left and a
    // right neighbour exist. Filled earlier, a narrow module in the middle would get the wider
    // cover meant for an end.
    for (brekko_module* m : blende_modules) {
        brekko_module::fill_blende_module(*m, m->get_module_type());
    }

    relayout_modules();
    // The sides reach the run's full height less the allowance under it, so they stand higher than
    // the modules, which were laid with another 220 taken off.
    for (module_side* s : get_sides()) {
        vector3<int> side_size = s->get_size();
        side_size.y = get_height() - base;
        s->set_size(side_size);
    }
    on_modules_changed();
    // on_modules_changed resolves overlaps with other runs, so the layout is computed once more
    // after it.
    relayout_modules();
    if (free_width && policy && policy->matches_door_frames()) {
        for (doors::frame* door_frame : find_frames_in_front(this, settings::max_interior_door_match_distance)) {
            match_frame(door_frame);
        }
    }
    update_heights();
    reshape_sides();
    return this;
}

void brekko_interior::reshape_sides()
{
    // Each side takes its depth from the modules beside it again: the outer
    // side of a single-panel end reaches from the back to the modules' front.
    for (module_side* s : get_sides()) {
        s->set_size(s->get_size());
    }
}

// A new side never comes alone: it splits a type 0 module by a whole narrow module with a side on
// both flanks, 2 * 220 + 1320 = 1760 together. Both remaining parts must keep the least width.
// That is 3860 for type 0, so a module needs at least 9480: one of 9860 can be split, one of 7860
// cannot.
bool brekko_interior::get_new_side_position(int x, int& position) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return false;
    }
    const int t = side_thickness_of(policy);
    const module* m = get_module_at(x);
    const auto* b = dynamic_cast<const brekko_module*>(m);
    if (!b || b->get_module_type() != 0 ||
        m->get_width() < 2 * policy->get_min_width(m) + 2 * t + blende_module_width) {
        return false;
    }
    const int left = m->get_position().x;
    // The left edge of the first new side, chosen so that both parts come out equal: a module of
    // 9860 at 0 gives (9860 - 1760) / 2 = 4050.
    position = (left + left + m->get_width() - (2 * t + blende_module_width)) / 2;
    return true;
}

// Splits the module at x into a broad module, a narrow one and a second broad one, with x as the
// left edge of the first new side. A module of 9860 at 0 split at 4050 becomes 4050, a side of
// 220, 1320, a side of 220, and 4050. Returns false without a policy, a side or a Brekko module at
// x.
bool brekko_interior::insert_side(int x, module_side* side)
{
    const interior_info* policy = get_interior_info();
    if (!policy || !side) {
        return false;
    }
    brekko_module* m = as_brekko(get_module_at(x));
    if (!m) {
        return false;
    }
    const int t = side_thickness_of(policy);
    module_side* old_right_side = m->get_right_side();
    // The new side takes the depth of the side already standing to the right, and the second one,
    // cloned from it later, takes the same.
    if (dynamic_cast<brekko_module_side*>(old_right_side)) {
        vector3<int> s = side->get_size();
        s.z = old_right_side->get_depth();
        side->set_size(s);
    }
    module* old_right = m->get_right_module();
    const int old_width = m->get_width();
    // Cloned before the module is narrowed, so the right part starts with the same filling. The
    // old width is kept because the right part's width is worked out from it below.
    auto* m2 = dynamic_cast<brekko_module*>(m->clone());
    if (!m2) {
        return false;
    }
    m->set_width(x - m->get_position().x);

    auto* blende = as_brekko(create_module(0));
    blende->set_module_type(1);
    blende->set_size_variant(m_size_variant);
    blende->set_size(vector3<int>(blende_module_width, m->get_height(), m->get_depth()));
    blende->set_position(vector3<int>(x + t, m->get_position().y, m->get_position().z));
    insert_module(blende, x + t);

    m2->set_position(vector3<int>(x + 2 * t + blende_module_width, m->get_position().y, m->get_position().z));
    vector3<int> size2 = m2->get_size();
    size2.y += policy->get_height_allowance(this) - policy->get_height_allowance(nullptr);
    m2->set_size(size2);
    insert_module(m2, m2->get_position().x);
    m2->set_width(old_width - m->get_width() - (2 * t + blende_module_width));

    // The second side is cloned while the first is not yet connected, so the copy brings no link
    // to these modules along.
    auto* second = dynamic_cast<module_side*>(side->clone());
    m->set_right_module(blende);
    blende->set_left_module(m);
    blende->set_right_module(m2);
    m2->set_left_module(blende);
    // The clone must not keep a side of its own on the right. The old right side still exists and
    // is handed over below, in both directions.
    m2->set_right_side(nullptr);
    m2->set_right_module(old_right);
    connect_side(side, m, blende);
    connect_side(second, blende, m2);
    if (old_right_side) {
        old_right_side->set_left_module(m2);
        m2->set_right_side(old_right_side);
    }
    if (old_right) {
        old_right->set_left_module(m2);
    }
    relayout_modules();
    // Needs the links made above: with both neighbours present the blende gets its middle position
    // and width.
    brekko_module::fill_blende_module(*blende, 1);

    int h = get_height();
    if (!policy->module_heights_include_allowance()) {
        h -= policy->get_height_allowance(this);
    }
    for (walled_module* w : {static_cast<walled_module*>(m), static_cast<walled_module*>(m2)}) {
        // A height set by hand is left as it is. Other modules follow the interior, less the
        // allowance where the policy does not count that as part of the module height.
        if (!w->is_manual_height() && w->get_height() != h) {
            vector3<int> s = w->get_size();
            s.y = h;
            w->set_size(s);
        }
    }
    for (module_side* s : {side, second}) {
        s->update_height();
    }
    reshape_sides();
    return true;
}

// Removing a side has two meanings. Between a broad and a narrow module it removes the narrow one
// with both its sides and merges the broad modules around it. At the end of the run it removes the
// module there together with the side. Two narrow modules, or two broad ones, directly beside the
// side are refused, and so is a corner.
bool brekko_interior::join_modules_at_side(module_side* side)
{
    const std::vector<module_side*>& sides = get_sides();
    if (std::find(sides.begin(), sides.end(), side) == sides.end()) {
        return false;
    }
    walled_module* l_any = side->get_left_module();
    walled_module* r_any = side->get_right_module();
    brekko_module* l = as_brekko(l_any);
    brekko_module* r = as_brekko(r_any);
    if (l && r) {
        const bool l_blende = l->get_module_type() != 0;
        const bool r_blende = r->get_module_type() != 0;
        if (l_blende && r_blende) {
            return false;
        }
        // Left of the side is a cover module, so the partner is the module beyond it. An end
        // module of type 2 has nothing beyond it, far is null and the answer is false.
        if (l_blende) {
            auto* far = dynamic_cast<walled_module*>(l->get_left_module());
            return far && !is_corner(far) && merge_modules(far, r);
        }
        if (r_blende) {
            auto* far = dynamic_cast<walled_module*>(r->get_right_module());
            return far && !is_corner(far) && merge_modules(l, far);
        }
        return false;
    }
    if (is_corner(l_any) || is_corner(r_any)) {
        return false;
    }
    // The side is the run's right end: the last module goes, and the run stays where it is because
    // its origin lies on the left.
    if (l && l->get_parent() == this) {
        if (module_side* outer = l->get_left_side()) {
            outer->set_right_module(nullptr);
        }
        if (brekko_module* n = as_brekko(l->get_left_module())) {
            n->set_right_module(nullptr);
            // A narrow module that becomes the new end shrinks from 1320 to 1190.
            if (n->get_module_type() == 1) {
                n->set_width(end_blende_module_width);
            }
        }
        remove_module(l);
    }
    // The side is the run's left end. The first module goes, and since the run's origin lies on
    // the left it must move right by what disappears, or the remaining modules would jump in the
    // room.
    if (r && r->get_parent() == this) {
        int shift = 0;
        brekko_module* n = as_brekko(r->get_right_module());
        if (n && n->get_module_type() == 1) {
            shift = n->get_width() - end_blende_module_width;
            n->set_width(end_blende_module_width);
        }
        // The removed module, its side and the loss of the narrow neighbour, whose shift was
        // measured before it was resized: 7860 + 220 + 130 = 8210.
        const int dx = r->get_width() + side->get_width() + shift;
        set_flag("PASSIVE_POSITION");
        const vector3<int> p = get_position();
        const vector3<int> along =
            local_to_world(vector3<int>(dx, 0, 0)) - local_to_world(vector3<int>(0, 0, 0));
        set_position(vector3<int>(p.x + along.x, p.y, p.z + along.z));
        remove_flag("PASSIVE_POSITION");
        if (module_side* outer = r->get_right_side()) {
            outer->set_left_module(nullptr);
        }
        if (n) {
            n->set_left_module(nullptr);
        }
        remove_module(r);
    }
    remove_side(side);
    relayout_modules();
    return true;
}

// Merges two broad modules with exactly one module between them. The left one survives with its
// filling and takes over the right one's outer side and neighbour; the right one and its filling
// are lost. All tests come before the first change, so false leaves the run as it was.
bool brekko_interior::merge_modules(walled_module* left, walled_module* right)
{
    const interior_info* policy = get_interior_info();
    if (!left || !right || !policy) {
        return false;
    }
    auto* between = dynamic_cast<walled_module*>(left->get_right_module());
    if (!between || between != right->get_left_module()) {
        return false;
    }
    module_side* first_side = left->get_right_side();
    module_side* second_side = right->get_left_side();
    if (!first_side || !second_side) {
        return false;
    }
    // From the left edge of the left module to the right edge of the right one: 4050 + 1760 + 4050
    // gives 9860 again.
    const int width = right->get_position().x + right->get_width() - left->get_position().x;
    if (policy->get_standard_widths().empty() || width > policy->get_max_width(this)) {
        return false;
    }
    // Read now, because the right module is gone by the time they are needed.
    module_side* far_side = right->get_right_side();
    module* far_module = right->get_right_module();
    left->set_width(width);
    remove_side(first_side);
    remove_side(second_side);
    remove_module(between);
    // Cuts the right module off from its outer side first, so that removing the module does not go
    // through that side, which the left module takes over.
    right->set_right_side(nullptr);
    remove_module(right);
    left->set_right_side(far_side);
    left->set_right_module(far_module);
    if (far_module) {
        far_module->set_left_module(left);
    }
    if (far_side) {
        far_side->set_left_module(left);
    }
    relayout_modules();
    return true;
}

// The largest space that any back panel needs, 150 with the Brekko policy, plus 150 for lights,
// which makes 300. A corner counts with its own space, or with the width of its extended side
// where it has one facing this way. The larger value wins; corner and module space are not added.
int brekko_interior::get_max_backpanel_space(bool with_corners) const
{
    const interior_info* policy = get_interior_info();
    int r = 0;
    if (policy) {
        for (const module* m : get_modules()) {
            if (m->has_back_panel()) {
                r = std::max(r, policy->get_backpanel_space());
            }
        }
    }
    // The cast is needed because find_descendants is called with a non-const object here; the
    // search results are read and nothing is changed through them.
    auto* self = const_cast<brekko_interior*>(this);
    bool lit = !find_descendants<shelf_light>(self).empty();
    for (const shelf_led_strip* strip : find_descendants<shelf_led_strip>(self)) {
        lit = lit || strip->get_wire_side() == 0;
    }
    if (lit) {
        r += 150;
    }
    if (with_corners && !get_sides().empty()) {
        if (const corner_module* c = get_left_corner()) {
            r = std::max(r, c->get_corner_type() == 1 && c->has_extended_corner_side() ? c->get_corner_side_width()
                                                                                         : c->get_backpanel_space());
        }
        if (const corner_module* c = get_right_corner()) {
            r = std::max(r, c->get_corner_type() == 0 && c->has_extended_corner_side() ? c->get_corner_side_width()
                                                                                         : c->get_backpanel_space());
        }
    }
    return r;
}

// ---- brekko_module ----

brekko_module::brekko_module(translation_repository* repository) : Rundvik_module(repository)
{
    set_id("brekko_Module");
    set_size({4620, 23490, 4740});
    take_line_policy(*this, brekko_line_policy());
}

brekko_module::~brekko_module() = default;

namespace {

// The key's text with %1, %2 … replaced by the values.
std::string brekko_text_with(const object& o, const std::string& key, const std::vector<int>& values)
{
    std::string text = object_text(o, key);
    // Counts down so that %1 is replaced last and cannot eat the start of %10. The search goes on
    // behind each inserted value, so its digits are not looked at again.
    for (std::size_t i = values.size(); i-- > 0;) {
        const std::string mark = "%" + std::to_string(i + 1);
        const std::string value = std::to_string(values[i]);
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

// Tenths of a millimetre as whole millimetres, halves away from zero.
int whole_mm(int tenths)
{
    // 1235 becomes 124 and -1235 becomes -124. Negative values are turned round first because
    // integer division cuts towards zero.
    return tenths >= 0 ? (tenths + 5) / 10 : -((-tenths + 5) / 10);
}

} // namespace

// Explains why a lift was not accepted; other products get the Rundvik reason. Width, depth and
// height are tested in that order and the first failure is reported. When all three are in order,
// the spot was the problem, and the text names the heights that would do.
std::string brekko_module::refusal_reason(const object& product) const
{
    const interior_info* policy = get_interior_info();
    if (!dynamic_cast<const lift*>(&product) || !policy) {
        return Rundvik_module::refusal_reason(product);
    }
    const int width = get_width();
    if (width < lift_min_width || width > lift_max_width) {
        return brekko_text_with(*this, "ERR_LIFT_MODULE_WIDTH",
                                {whole_mm(lift_min_width), whole_mm(lift_max_width), whole_mm(width)});
    }
    if (get_depth() < lift_min_module_depth) {
        return brekko_text_with(*this, "ERR_LIFT_MODULE_DEPTH", {whole_mm(lift_min_module_depth), whole_mm(get_depth())});
    }
    // The rail hangs at most one board under the module's top, and so high
    // that the lift's lower end stays above the floor; the click lies 590 mm
    // under the rail's raster level (one board above the rail).
    const int t = policy->get_default_thickness(nullptr, nullptr);
    const int floor = local_to_world(vector3<int>(0, 0, 0)).y;
    // The lift height is counted from the room's floor, but the rail's height from the module's
    // foot. A module standing 70 above the floor can therefore take the rail 70 lower, though not
    // below its own foot.
    const int rail_low = std::max(lift_height - floor, 0);
    const int rail_high = get_height() - t;
    if (rail_low > rail_high) {
        return brekko_text_with(*this, "ERR_LIFT_MODULE_TOO_LOW", {whole_mm(lift_height), whole_mm(get_height())});
    }
    const int click_offset = lift_height - 3000 - t;
    return brekko_text_with(*this, "ERR_LIFT_RAIL_RANGE",
                            {whole_mm(lift_height), whole_mm(rail_low), whole_mm(rail_high),
                             whole_mm(std::max(rail_low - click_offset, 0)), whole_mm(rail_high - click_offset)});
}

object* brekko_module::do_clone() const
{
    return new brekko_module(*this);
}

std::string brekko_module::class_id() const
{
    return qrv_brekko_module;
}

void brekko_module::do_read_from_xml(const xml::tag& element, const version& application,
                                     const version& collection)
{
    walled_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, brekko_line_policy());
    m_module_type = read_int_value(element, "module_type", 0, 0, 3);
    m_size_variant = read_int_value(element, "size_variant", 0, 0, 1);
}

void brekko_module::on_xml_read(const version& application, const version& collection)
{
    Rundvik_module::on_xml_read(application, collection);
    // Blendes get this flag from their constructors. Setting it again after reading makes sure
    // that blendes from such a collection carry it too, so clear_filling and similar checks leave
    // them alone.
    if (collection <= version("1.22.4")) {
        for (brekko_blende* blende : find_descendants<brekko_blende>(this)) {
            blende->set_flag(no_delete_flag);
        }
    }
}

void brekko_module::do_write_to_xml(xml::tag& element) const
{
    walled_module::do_write_to_xml(element);
    add_value(element, "module_type", m_module_type);
    add_value(element, "size_variant", m_size_variant);
}

// The module type decides what may stand inside: type 0 takes furniture and horizontal blendes,
// type 1 a vertical blende, types 2 and 3 a double one, and the last three also connector shelves.
// For type 0 the cover parts are turned away before the Rundvik rule is asked, so its answer
// cannot let them in.
bool brekko_module::accept_object(object* o)
{
    switch (get_module_type()) {
    case 0:
        if (dynamic_cast<brekko_horizontal_blende*>(o)) {
            return true;
        }
        if (dynamic_cast<brekko_vertical_blende*>(o) || dynamic_cast<brekko_vertical_double_blende*>(o) ||
            dynamic_cast<brekko_connector_shelf*>(o)) {
            return false;
        }
        if (auto* drawer = dynamic_cast<variable_size_drawer*>(o); drawer && !drawer->is_onlaying()) {
            // Said while the part is placed: an inset front has no place here.
            note_refusal(catalogue_text_with("ERR_BREKKO_ONLAYING_FRONTS_ONLY", {drawer->get_display_name()}));
            return false;
        }
        return Rundvik_module::accept_object(o);
    case 1:
        return dynamic_cast<brekko_vertical_blende*>(o) || dynamic_cast<brekko_connector_shelf*>(o);
    case 2:
    case 3:
        return dynamic_cast<brekko_vertical_double_blende*>(o) || dynamic_cast<brekko_connector_shelf*>(o);
    default:
        return false;
    }
}

// The thickness of the side on the given hand, 0 left and 1 right. An end module with a double
// blende has the thin side of 100 on its outer hand and a normal one towards the run.
vector3<int> brekko_module::get_inner_origin(int side) const
{
    const int type = get_module_type();
    if ((type == 2 && side == 0) || (type == 3 && side == 1)) {
        return {double_side_width, 0, 0};
    }
    return {side_thickness_of(get_interior_info()), 0, 0};
}

// The shared visitor must be pointed at this module at every call, or it would go on resizing the
// module that asked before.
module_resize_visitor* brekko_module::get_resize_visitor()
{
    brekko_module_resize.set_module(this);
    return &brekko_module_resize;
}

// The height up to which a module can be furnished. Inside a Brekko interior the interior's height
// replaces the argument. Size variant 1 takes it from the door heights; otherwise it is the
// smaller of the module's height and what is left under the top 1520, snapped to the raster, less
// the front setback. For an interior of 25000 and a module at 70 the limit before snapping is
// 23410.
int brekko_module::get_max_height(int room_height) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return 0;
    }
    int a = room_height;
    if (const auto* run = dynamic_cast<const brekko_interior*>(get_parent())) {
        a = run->get_height();
    }
    if (m_size_variant == 1) {
        if (const auto* brekko = dynamic_cast<const brekko_info*>(policy)) {
            return brekko->get_max_module_height(a);
        }
    }
    int r = std::min(a - get_position().y - 1520, get_height());
    int snapped = r;
    if (policy->snap_part_position(r, snapped, 0, get_height(), this, 0)) {
        r = snapped;
    }
    return r - policy->get_front_setback(this, this);
}

// Adds one board on top of the furnished height. Without an interior or a policy that height is
// unknown, and the module's own height less 1500 stands in.
int brekko_module::get_total_height() const
{
    const interior_info* policy = get_interior_info();
    if (const auto* run = dynamic_cast<const brekko_interior*>(get_parent()); run && policy) {
        return get_max_height(run->get_height()) + policy->get_default_thickness(nullptr, this);
    }
    return get_height() - 1500;
}

// Gives a shelf type 2 or 4 where it meets a horizontal blende. Either type is first taken back to
// 1, so a shelf moved away from the blende becomes an ordinary one again; other types stay unless
// a blende is touched.
void brekko_module::on_height_changed(shelf& moved)
{
    int type = moved.get_shelf_type();
    if (type == 2 || type == 4) {
        type = 1;
    }
    const int bottom = moved.get_position().y;
    const int top = bottom + moved.get_height();
    for (const brekko_horizontal_blende* b : find_descendants<brekko_horizontal_blende>(this)) {
        const int b_bottom = b->get_position().y;
        const int b_top = b_bottom + b->get_height();
        // Touching counts as meeting. A shelf from 1400 to 1620 against a blende from -70 to 1430
        // sticks out above it and becomes type 2. One that sticks out below becomes type 4, and if
        // both hold, type 2 wins because it is tested last.
        if (b_bottom <= top && b_top >= bottom) {
            if (bottom < b_bottom) {
                type = 4;
            }
            if (top > b_top) {
                type = 2;
            }
        }
    }
    // Sets the type when it has really changed, so an unchanged shelf is not touched.
    if (type != moved.get_shelf_type()) {
        moved.set_shelf_type(type);
    }
}

// Empties the module but keeps its structure: back panels, plinths, blendes, connector shelves and
// anything flagged against deletion. A shelf goes when it lies wholly between the base height and
// the furnished limit, so the lowest and top boards stay.
void brekko_module::clear_filling()
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return;
    }
    const auto* run = dynamic_cast<const brekko_interior*>(get_parent());
    const int limit = get_max_height(run ? run->get_height() : get_height());
    std::vector<std::string> ids;
    for (object* child : get_child_objects()) {
        if (dynamic_cast<backpanel_base*>(child) || dynamic_cast<plinth*>(child) ||
            dynamic_cast<brekko_blende*>(child) || dynamic_cast<brekko_connector_shelf*>(child) ||
            child->get_flag(no_delete_flag)) {
            continue;
        }
        if (auto* s = dynamic_cast<shelf*>(child)) {
            const int bottom = s->get_position().y;
            const int top = bottom + s->get_height();
            if (!(top < limit && bottom > policy->get_base_height())) {
                continue;
            }
        }
        ids.push_back(child->get_id());
    }
    // Ids are collected first and each child is looked up again, because a deletion changes the
    // child list and may take other children with it. A pointer kept from the first loop could
    // already be dead.
    for (const std::string& id : ids) {
        for (object* child : get_child_objects()) {
            if (child->get_id() == id) {
                delete_child(child);
                break;
            }
        }
    }
}

std::vector<front_height_range> brekko_module::get_fronts_over_side(int side) const
{
    // The Rundvik ranges depend on the hand asked for; the blendes are added for either hand,
    // because they reach over the sides on both flanks.
    std::vector<front_height_range> ranges = Rundvik_module::get_fronts_over_side(side);
    for (object* child : get_child_objects()) {
        if (dynamic_cast<brekko_vertical_blende*>(child) || dynamic_cast<brekko_vertical_double_blende*>(child)) {
            const auto* blende = dynamic_cast<const sized_object*>(child);
            ranges.push_back({blende->get_position().y, blende->get_position().y + blende->get_height(), child});
        }
    }
    return ranges;
}

// The horizontal blendes are the module's own, the vertical ones belong to its neighbours. A
// vertical blende between two broad modules is thus found by both, and a caller that joins several
// lists will meet it twice.
std::vector<object*> brekko_module::collect_extra_objects()
{
    std::vector<object*> found;
    for (brekko_horizontal_blende* b : find_descendants<brekko_horizontal_blende>(this)) {
        found.push_back(b);
    }
    for (module* n : {get_left_module(), get_right_module()}) {
        if (!n) {
            continue;
        }
        for (brekko_vertical_blende* b : find_descendants<brekko_vertical_blende>(n)) {
            found.push_back(b);
        }
        for (brekko_vertical_double_blende* b : find_descendants<brekko_vertical_double_blende>(n)) {
            found.push_back(b);
        }
    }
    return found;
}

// Tells whether the module holds enough boards. A cover module needs its three connector shelves.
// A broad one needs two shelves with a back panel and three without; shelves of type 0 do not
// count, steel shelves do.
bool brekko_module::count_shelves() const
{
    if (get_module_type() != 0) {
        return find_descendants<brekko_connector_shelf>(const_cast<brekko_module*>(this)).size() > 2;
    }
    int count = 0;
    for (const object* child : get_child_objects()) {
        const auto* s = dynamic_cast<const shelf*>(child);
        if ((s && s->get_shelf_type() != 0) || dynamic_cast<const steel_shelf*>(child)) {
            ++count;
        }
    }
    if (count < 2) {
        return false;
    }
    return has_back_panel() || count > 2;
}

// Replaces the content of a broad module with the standard filling. Width, height and depth must
// be set before, because shelves and panel are measured by them.
void brekko_module::fill_standard_module(brekko_module& m, bool with_back_panel, int room_height)
{
    // The qualified call goes past the module's own delete_child, so parts flagged against
    // deletion go as well. The loop relies on each call shortening the list by its last child.
    while (!m.get_child_objects().empty()) {
        m.object::delete_child(m.get_child_objects().back());
    }
    const interior_info* policy = m.get_interior_info();
    if (!policy) {
        return;
    }
    const int back = m.get_backpanel_space();
    std::unique_ptr<shelf> pattern(m.create_shelf());
    pattern->set_shelf_type(0);
    pattern->set_interior_info(policy);
    pattern->set_shelf_type(1);
    pattern->set_size(vector3<int>(m.get_internal_width(), 0,
                                   m.get_part_depth(vector3<int>(m.get_width() / 2, 0, m.get_depth() / 2))));
    int d = 1500;
    int snapped = d;
    if (policy->snap_part_position(d, snapped, 0, m.get_height(), &m, 0)) {
        d = snapped;
    }
    const int top = m.get_max_height(room_height);
    auto copy_at = [&](int y, bool adapt, int type) {
        auto* s = dynamic_cast<shelf*>(pattern->clone());
        m.add_object(s);
        vector3<int> p(0, y, back);
        if (adapt) {
            s->adapt_placing_position(s, p, &m);
        }
        s->set_position(p);
        s->set_shelf_type(type);
    };
    copy_at(d, true, 2);
    copy_at(top, true, 1);
    // Shelves stand twelve raster steps apart, 3840 with a step of 320; max guards against
    // dividing by 0. The number of gaps is rounded, and one less than that many shelves fill them:
    // a span of 19200 has 5 gaps and gets 4 shelves. A span of one gap or less gets none.
    const int step = 12 * std::max(1, policy->get_raster_step());
    const int n = static_cast<int>(std::floor(static_cast<double>(top - d) / step + 0.5)) - 1;
    for (int i = 1; i <= n; ++i) {
        // get_max_height has already taken the front setback off the top shelf, so it is taken off
        // these shelves as well.
        copy_at(i * step + d - policy->get_front_setback(&m, &m), false, 1);
    }
    // The start height chooses the blende: 0 lies in the lower half and makes the bottom one, the
    // module height makes the top one. The rest comes from the blende's own rules.
    for (const int y : {0, m.get_height()}) {
        auto* blende = new brekko_horizontal_blende(m.get_repository());
        add_placed(m, blende, vector3<int>(0, y, 0), vector3<int>(0, 0, 0));
    }
    if (with_back_panel) {
        auto* panel = new backpanel(m.get_repository());
        panel->set_interior_info(policy);
        panel->set_flag(no_delete_flag);
        const int offset = policy->get_backpanel_position_offset();
        const int thickness = policy->get_backpanel_thickness();
        // The extra width is shared between both hands: with an offset of 100 the panel starts at
        // -50 and is 100 wider than the module. It lies behind the module, from -80 to 0 in depth
        // with the Brekko thickness.
        panel->set_position(vector3<int>(-offset / 2, 0, -thickness));
        panel->set_size(vector3<int>(m.get_width() + offset, m.get_height(), thickness));
        m.add_object(panel);
    }
}

// Replaces the content of a cover module: a single blende for kind 1, a double one otherwise, and
// three connector shelves. Neighbours and parent must be linked before, since the blende reads
// both. The blende comes before the shelves because a shelf beside a double blende takes its
// outline from it.
void brekko_module::fill_blende_module(brekko_module& m, int kind)
{
    while (!m.get_child_objects().empty()) {
        m.object::delete_child(m.get_child_objects().back());
    }
    interior_object* blende = nullptr;
    if (kind == 1) {
        blende = new brekko_vertical_blende(m.get_repository());
    } else {
        blende = new brekko_vertical_double_blende(m.get_repository());
    }
    add_placed(m, blende, vector3<int>(0, 0, 0), vector3<int>(0, 0, 0));
    for (const int y : {1500, m.get_height() / 2, m.get_height() - 1500}) {
        auto* s = new brekko_connector_shelf(m.get_repository());
        add_placed(m, s, vector3<int>(0, y, 0), vector3<int>(m.get_width(), 0, m.get_depth()));
    }
}

// ---- brekko_corner_module ----

brekko_corner_module::brekko_corner_module(translation_repository* repository) : Rundvik_corner_module(repository)
{
    set_id("brekko_Corner_Module");
    set_interior_info(brekko_line_policy());
    set_height(27800);
    set_std_width(12000);
    take_line_policy(*this, get_interior_info());
}

brekko_corner_module::~brekko_corner_module() = default;

object* brekko_corner_module::do_clone() const
{
    return new brekko_corner_module(*this);
}

std::string brekko_corner_module::class_id() const
{
    return qrv_brekko_corner_module;
}

void brekko_corner_module::do_read_from_xml(const xml::tag& element, const version& application,
                                            const version& collection)
{
    corner_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, brekko_line_policy());
}

// ---- brekko_module_side ----

object* brekko_module_side::do_clone() const
{
    return new brekko_module_side(*this);
}

std::string brekko_module_side::class_id() const
{
    return qrv_brekko_module_side;
}

// The connector shelves of a cover module follow the colour of the side beside it. The flag tells
// a shelf that it is being coloured from outside; without it each shelf would pass the colour on
// to all its siblings again.
void brekko_module_side::on_set_color(const refcount_ptr<object_color>& old_color,
                                      const refcount_ptr<object_color>& new_color)
{
    module_side::on_set_color(old_color, new_color);
    for (walled_module* m : {get_left_module(), get_right_module()}) {
        brekko_module* b = as_brekko(m);
        if (!b || b->get_module_type() == 0) {
            continue;
        }
        for (brekko_connector_shelf* s : find_descendants<brekko_connector_shelf>(b)) {
            s->set_flag(passive_coloring_flag);
            s->set_color(new_color);
            s->remove_flag(passive_coloring_flag);
        }
    }
}

// Adds a note when a Halvo deluxe door hangs on this side. The door's corner is converted to this
// side's coordinates: from the left module a door of hinge side 0 counts when its origin lies left
// of this side's right face, from the right module one of hinge side 1 when its far corner lies
// beyond the left face.
std::string brekko_module_side::get_display_name() const
{
    std::string text = module_side::get_display_name();
    bool hinged = false;
    if (walled_module* left = get_left_module()) {
        for (turning_door_halvo_deluxe* door : find_descendants<turning_door_halvo_deluxe>(left)) {
            if (door->get_hinge_side() == 0 &&
                transform_coords(vector3<int>(0, 0, 0), door, this).x < get_width()) {
                hinged = true;
            }
        }
    }
    if (!hinged) {
        if (walled_module* right = get_right_module()) {
            for (turning_door_halvo_deluxe* door : find_descendants<turning_door_halvo_deluxe>(right)) {
                if (door->get_hinge_side() == 1 && transform_coords(door->get_size(), door, this).x > 0) {
                    hinged = true;
                }
            }
        }
    }
    if (hinged) {
        text += " - " + brekko_text(*this, "ODN_FOR_HALVO_DELUXE");
    }
    return text;
}

// A side that closes the run next to a single-blende module answers 150 less. This reads the flag
// that get_back_z maintains, so it follows the neighbours as they were at that call.
int brekko_module_side::get_depth_type() const
{
    const int type = module_side::get_depth_type();
    if (get_flag(FLAG_SIDE_STD_BLENDE_ON_SIDE) && get_interior_info()) {
        return type - 150;
    }
    return type;
}

// When another object is placed against this side, its width becomes 2 * 220 + 1320 = 1760, the
// whole group that insert_side puts in. The side's own size keeps the base rule's width.
bool brekko_module_side::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const bool answer = module_side::adapt_placing_size(placed, size, reference);
    if (placed && placed != this) {
        size.x = 2 * side_thickness_of(brekko_line_policy()) + blende_module_width;
    }
    return answer;
}

// Besides answering, this const method keeps the side's state up to date. A side whose one Brekko
// neighbour is of type 1 starts at the very back, is flagged and carries no back panel on either
// hand. In all other cases the flag is removed and the base rule answers. Any neighbour that is
// not a Brekko module counts as none. The policy's depth limits and get_depth_type rely on this
// flag.
int brekko_module_side::get_back_z() const
{
    auto* self = const_cast<brekko_module_side*>(this);
    const brekko_module* l = as_brekko(get_left_module());
    const brekko_module* r = as_brekko(get_right_module());
    if ((!l && r && r->get_module_type() == 1) || (!r && l && l->get_module_type() == 1)) {
        self->set_flag(FLAG_SIDE_STD_BLENDE_ON_SIDE);
        self->set_backpanel_right(false);
        self->set_backpanel_left(false);
        return 0;
    }
    self->remove_flag(FLAG_SIDE_STD_BLENDE_ON_SIDE);
    return module_side::get_back_z();
}

// ---- brekko_double_blende_module_side ----

brekko_double_blende_module_side::brekko_double_blende_module_side(translation_repository* repository)
    : module_side(repository)
{
    set_size(get_size());
}

object* brekko_double_blende_module_side::do_clone() const
{
    return new brekko_double_blende_module_side(*this);
}

std::string brekko_double_blende_module_side::class_id() const
{
    return qrv_brekko_double_blende_module_side;
}

// Colours the one panel and leaves out module_side's own handling, because none of module_side's
// primitives are drawn for this side.
void brekko_double_blende_module_side::on_set_color(const refcount_ptr<object_color>&,
                                                    const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_panel, new_color, true);
}

void brekko_double_blende_module_side::on_xml_read(const version& application, const version& collection)
{
    module_side::on_xml_read(application, collection);
    show_read_color(*this, m_panel, true);
}

// Goes to interior_object, past module_side, so that this thin panel is published in place of the
// usual side. recalc_primitives does the same.
void brekko_double_blende_module_side::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_panel, CATEGORY_ALL_VIEWS, flags);
}

void brekko_double_blende_module_side::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_panel.set_size(vector3<double>(get_width(), get_height(), get_depth()));
    m_panel.set_position(vector3<double>(0, 0, 0));
    set_need_prim_update();
}

// The base rule runs first and its depth is then shortened by 500: 5750 becomes 5250. The width is
// fixed at 100 after it, so whatever the base chose is overruled.
bool brekko_double_blende_module_side::adapt_side_size(sized_object* sized, vector3<int>& size, object* target)
{
    module_side::adapt_side_size(sized, size, target);
    size.x = double_side_width;
    size.z -= 500;
    return true;
}

// Tells whether the outer face of an end side stands against something: a wall, an end side or a
// wall obstacle. Two points at the foot of that face, back and front, must both touch, and both
// must touch the same object. Outside an object space the answer is false.
bool brekko_double_blende_module_side::is_connected() const
{
    const object_space* space = get_object_space();
    const bool left = get_left_module() != nullptr;
    const bool right = get_right_module() != nullptr;
    if (!space) {
        return false;
    }
    // Beside no module the outer face is unknown: the rule's points would be
    // the world origin, a corner of most rooms, and a detached side would
    // count as connected.
    if (!left && !right) {
        return false;
    }
    const int w = get_width();
    const int d = get_depth();
    vector3<int> p1(0, 0, 0);
    vector3<int> p2(0, 0, 0);
    if (left || right) {
        // The outer face is the one away from the module: x = 0 with a module on the right, x = w
        // with one on the left.
        p1 = local_to_world(right ? vector3<int>(0, 0, 0) : vector3<int>(w, 0, 0));
        p2 = local_to_world(right ? vector3<int>(0, 0, d) : vector3<int>(w, 0, d));
    }
    // Within 1 (a tenth of a millimetre) after the transforms.
    auto round_on = [](double v, double edge) { return std::abs(v - edge) <= 1.0; };
    if (space->point_is_on_wall(p1.x, p1.z) && space->point_is_on_wall(p2.x, p2.z)) {
        return true;
    }
    for (const auto& [key, o] : space->get_objects()) {
        const auto* other = dynamic_cast<const sized_object*>(o);
        if (!other || o == this) {
            continue;
        }
        const bool end_side = dynamic_cast<const base_end_side*>(o) != nullptr;
        const bool obstacle = dynamic_cast<const wall_obstacle*>(o) != nullptr;
        if (!end_side && !obstacle) {
            continue;
        }
        bool all = true;
        for (const vector3<int>& p : {p1, p2}) {
            const vector3<int> q = other->world_to_local(p);
            // An end side is met on its left or right face, within its depth. A wall obstacle is
            // met on its back or front face, within its width. The point is converted to the other
            // object's coordinates, so its rotation needs no extra care.
            if (end_side) {
                all = all && (round_on(q.x, 0) || round_on(q.x, other->get_width())) && q.z >= -1 &&
                      q.z <= other->get_depth() + 1;
            } else {
                all = all && (round_on(q.z, 0) || round_on(q.z, other->get_depth())) && q.x >= -1 &&
                      q.x <= other->get_width() + 1;
            }
        }
        if (all) {
            return true;
        }
    }
    return false;
}

// ---- brekko_blende ----

brekko_blende::brekko_blende(translation_repository* repository) : interior_object(repository)
{
    set_move_axes(vector3b(false, false, false));
}

std::string brekko_blende::class_id() const
{
    return qrv_brekko_blende;
}

// Null for a blende that is not directly inside a Brekko module; callers test for it.
brekko_module* brekko_blende::module_of() const
{
    return dynamic_cast<brekko_module*>(get_parent());
}

// The colour decides the board and so the blende's depth: a colour of the 18 mm group sets 180,
// and get_size_text then says 18mm. The depth is set before the colour reaches the primitive. A
// null colour goes no further than the base class.
void brekko_blende::on_set_color(const refcount_ptr<object_color>& old_color,
                                 const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    if (!new_color) {
        return;
    }
    // A colour in none of the board groups keeps the blende's depth.
    if (const int thickness = get_brekko_board_thickness(new_color); thickness > 0) {
        set_depth(thickness);
    } else {
        log_trace("Brekko blende \"" + get_id() + "\": the colour is in no Brekko board group; it keeps its "
                    "depth of " + std::to_string(get_depth()));
    }
    apply_color_to_primitive(&m_front, new_color, false);
}

void brekko_blende::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_front, CATEGORY_ALL_VIEWS, flags);
}

void brekko_blende::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_front.set_size(vector3<double>(get_width(), get_height(), get_depth()));
    m_front.set_position(vector3<double>(0, 0, 0));
    set_need_prim_update();
}

std::string brekko_blende::get_size_text() const
{
    return std::to_string(get_depth() / 10) + "mm";
}

// The first shelf speaks for all of them, because brekko_connector_shelf::on_set_color keeps the
// shelves of a module in one colour. Empty for a broad module or one without such shelves.
refcount_ptr<object_color> brekko_blende::get_connector_shelf_color() const
{
    brekko_module* m = module_of();
    if (!m || m->get_module_type() == 0) {
        return {};
    }
    const std::vector<brekko_connector_shelf*> shelves = find_descendants<brekko_connector_shelf>(m);
    return shelves.empty() ? refcount_ptr<object_color>() : shelves.front()->get_color();
}

std::string brekko_blende::get_connector_shelf_text() const
{
    const refcount_ptr<object_color> color = get_connector_shelf_color();
    if (!color) {
        return {};
    }
    return brekko_text(*this, "ODN_CONNECTOR_SHELF") + ": " + color->get_color_code();
}

std::string brekko_blende::get_made_to_measure_text() const
{
    if (const object_space* space = get_object_space()) {
        const vector3<int> top = local_to_world(get_size());
        // Anything that ends within 1 mm of the ceiling or above it counts as oversized. In a room
        // of 25000 a top at 24990 is still made to measure and one at 24991 is not.
        if (top.y > space->get_height() - 10) {
            return brekko_text(*this, "ODN_OVERSIZED");
        }
    }
    return brekko_text(*this, "ODN_MADE_TO_MEASURE");
}

// The furnished height plus one board, given in whole millimetres: 23100 + 220 reads 2332. Empty
// without a module or a policy.
std::string get_brekko_wardrobe_height_text(const walled_module* m)
{
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return {};
    }
    const int v = m->get_max_height(m->get_height()) + policy->get_default_thickness(nullptr, m);
    return carcass_text(*m, "ODN_WARDROBE_HEIGHT") + ": " + std::to_string(v / 10);
}

namespace {

// The interior height for a blende in module p: that of p's Brekko interior, else the fallback.
int interior_height_of(const brekko_module& p, int fallback)
{
    const auto* run = dynamic_cast<const brekko_interior*>(p.get_parent());
    return run ? run->get_height() : fallback;
}

// The side key of a vertical blende: GT_MIDDLE, GT_LEFT without a left
// neighbour, then GT_RIGHT without a right one.
std::string vertical_side_key(const brekko_module& m)
{
    std::string key = "GT_MIDDLE";
    if (!m.get_left_module()) {
        key = "GT_LEFT";
    }
    if (!m.get_right_module()) {
        key = "GT_RIGHT";
    }
    return key;
}

std::string vertical_tail(const brekko_blende& b, const brekko_module& m, const std::string& made_to_measure)
{
    std::string text = ", " + made_to_measure;
    if (const std::string shelves = b.get_connector_shelf_text(); !shelves.empty()) {
        text += "; " + shelves;
    }
    return text + "; " + get_brekko_wardrobe_height_text(&m);
}

} // namespace

// The blende and the connector shelves both ask here, so grabbing either one gives the same
// handler. Null for end modules of type 2 and 3, for broad modules and next to a corner.
drag_handler* brekko_blende_module_drag_for(const object* part)
{
    const auto* m = part ? dynamic_cast<const brekko_module*>(part->get_parent()) : nullptr;
    if (!m || m->get_module_type() != 1 || is_corner(m->get_left_module()) || is_corner(m->get_right_module())) {
        return nullptr;
    }
    return get_brekko_blende_module_drag();
}

// ---- brekko_vertical_blende ----

drag_handler* brekko_vertical_blende::get_drag_handler(const vector3<double>&)
{
    return brekko_blende_module_drag_for(this);
}

brekko_vertical_blende::brekko_vertical_blende(translation_repository* repository) : brekko_blende(repository)
{
    set_flag(no_delete_flag);
}

object* brekko_vertical_blende::do_clone() const
{
    return new brekko_vertical_blende(*this);
}

std::string brekko_vertical_blende::class_id() const
{
    return qrv_brekko_vertical_blende;
}

std::string brekko_vertical_blende::get_qtx_group_code() const
{
    return "I020";
}

// An empty text means that the blende takes the product. The casts are needed because
// accept_object is not const.
std::string brekko_blende::refusal_reason(const object& product) const
{
    if (const_cast<brekko_blende*>(this)->accept_object(const_cast<object*>(&product))) {
        return {};
    }
    return object_text(*this, "ERR_BREKKO_BLENDE_TAKES_NO_PARTS");
}

std::string brekko_vertical_blende::get_display_name() const
{
    std::string text = get_size_text() + " " + brekko_text(*this, "ODN_VERTICAL_BLENDE");
    if (const brekko_module* m = module_of()) {
        text += " (" + brekko_text(*this, vertical_side_key(*m)) + ")";
        text += vertical_tail(*this, *m, get_made_to_measure_text());
    }
    return text;
}

// The blende starts 90 over the left side, or 220 where the run ends there, so that the whole end
// side is hidden. It begins at the run's foot, not the module's, and lies in front of the module.
bool brekko_vertical_blende::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* p = dynamic_cast<const brekko_module*>(reference);
    if (!p) {
        return false;
    }
    position = vector3<int>(p->get_left_module() ? -90 : -220, -p->get_position().y, p->get_depth());
    return true;
}

// The width comes to 1500 in both places: 1320 + 180 in the middle, reaching from -90 to 1410, and
// 1190 + 180 + 130 at an end. On a shared side the 90 here and the 130 of the horizontal blende
// next door make up the full 220.
bool brekko_vertical_blende::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* p = dynamic_cast<const brekko_module*>(reference);
    if (!p) {
        return false;
    }
    const int missing = (p->get_left_module() ? 0 : 1) + (p->get_right_module() ? 0 : 1);
    size = vector3<int>(p->get_internal_width() + 180 + 130 * missing, interior_height_of(*p, size.y), 220);
    return true;
}

// ---- brekko_vertical_double_blende ----

brekko_vertical_double_blende::brekko_vertical_double_blende(translation_repository* repository)
    : brekko_blende(repository)
{
    set_flag(no_delete_flag);
}

object* brekko_vertical_double_blende::do_clone() const
{
    return new brekko_vertical_double_blende(*this);
}

std::string brekko_vertical_double_blende::class_id() const
{
    return qrv_brekko_vertical_double_blende;
}

std::string brekko_vertical_double_blende::get_qtx_group_code() const
{
    return "I020";
}

// Applies the colour that was read to the panel; the double blende adds the same for its second
// panel.
void brekko_blende::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    show_read_color(*this, m_front, false);
}

void brekko_vertical_double_blende::on_set_color(const refcount_ptr<object_color>& old_color,
                                                 const refcount_ptr<object_color>& new_color)
{
    brekko_blende::on_set_color(old_color, new_color);
    if (new_color) {
        apply_color_to_primitive(&m_back, new_color, false);
    }
}

void brekko_vertical_double_blende::do_publish(unsigned flags)
{
    brekko_blende::do_publish(flags);
    add_primitive(&m_back, CATEGORY_ALL_VIEWS, flags);
}

// How far the rear panel lies behind the front one. An LED strip needs a gap of 220 between them,
// so a depth of 220 gives 220 without a strip and 440 with one. The connector shelves cut their
// outline by the same value.
int brekko_vertical_double_blende::get_back_offset() const
{
    return get_depth() + (m_has_led_strip ? 220 : 0);
}

// Draws two overlapping panels, the front one on the side of the wardrobe, the rear one towards
// the end. They overlap by 1500 - 980 = 520. For w = 2000 and type 2 the front one spans 500 to
// 2000 and the rear one 0 to 1020; type 3 is the mirror image. The single-blende version in
// brekko_blende is left out, since it would draw the front at full width.
void brekko_vertical_double_blende::recalc_primitives()
{
    interior_object::recalc_primitives();
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    const int s = get_back_offset();
    const auto* m = dynamic_cast<const brekko_module*>(get_parent());
    const int k = m ? m->get_module_type() : 1;
    m_front.set_size(vector3<double>(1500, h, d));
    m_back.set_size(vector3<double>(w - 980, h, d));
    if (k == 3) {
        m_front.set_position(vector3<double>(0, 0, 0));
        m_back.set_position(vector3<double>(980, 0, -s));
    } else {
        m_front.set_position(vector3<double>(w - 1500, 0, 0));
        m_back.set_position(vector3<double>(0, 0, -s));
    }
    set_need_prim_update();
}

// The rear panel moves with this flag, and the connector shelves of the module must follow, or
// they would cut into it. Setting a shelf's own size runs its size rules again before it is
// redrawn.
void brekko_vertical_double_blende::set_has_led_strip(bool value)
{
    m_has_led_strip = value;
    recalc_primitives();
    if (object* parent = get_parent()) {
        for (brekko_connector_shelf* s : find_descendants<brekko_connector_shelf>(parent)) {
            s->set_size(s->get_size());
            s->recalc_primitives();
        }
    }
}

std::string brekko_vertical_double_blende::get_display_name() const
{
    std::string text = get_size_text() + " " + brekko_text(*this, "ODN_VERTICAL_DOUBLE_BLENDE");
    if (const brekko_module* m = module_of()) {
        if (m->get_module_type() == 2) {
            text += " (" + brekko_text(*this, "GT_LEFT") + ")";
        } else if (m->get_module_type() == 3) {
            text += " (" + brekko_text(*this, "GT_RIGHT") + ")";
        }
        text += vertical_tail(*this, *m, get_made_to_measure_text());
    }
    return text;
}

bool brekko_vertical_double_blende::accept_object(object* o)
{
    return dynamic_cast<brekko_blende_led_strip*>(o) != nullptr;
}

// The flag is raised after the strip has really been added, so a refused strip leaves no gap
// behind.
bool brekko_vertical_double_blende::do_add_object(object* child, bool& handled)
{
    const bool added = brekko_blende::do_add_object(child, handled);
    if (added && dynamic_cast<brekko_blende_led_strip*>(child)) {
        set_has_led_strip(true);
    }
    return added;
}

// Deleting a strip by hand takes the lights of the whole run with it. The rear panel is moved back
// first, and the strip itself is deleted last. replace_led_lights goes round this method on
// purpose, to avoid that cascade.
bool brekko_vertical_double_blende::delete_child(object* child)
{
    if (dynamic_cast<brekko_blende_led_strip*>(child)) {
        set_has_led_strip(false);
        for (object* o = get_parent(); o; o = o->get_parent()) {
            if (auto* run = dynamic_cast<brekko_interior*>(o)) {
                delete_brekko_led_lights(run);
                break;
            }
        }
    }
    return brekko_blende::delete_child(child);
}

void brekko_vertical_double_blende::on_xml_read(const version& application, const version& collection)
{
    brekko_blende::on_xml_read(application, collection);
    show_read_color(*this, m_back, false);
    // The flag is not stored; it is worked out from the strips that were read, which also redraws
    // the panels and shelves.
    set_has_led_strip(!find_descendants<brekko_blende_led_strip>(this).empty());
}

// The strips follow the blende's width and height. If a strip's rule refuses, for instance because
// the blende is in no module yet, its old value stays.
void brekko_vertical_double_blende::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    brekko_blende::on_set_size(old_size, new_size);
    for (brekko_blende_led_strip* strip : find_descendants<brekko_blende_led_strip>(this)) {
        vector3<int> p = strip->get_position();
        if (strip->adapt_placing_position(strip, p, this)) {
            strip->set_position(p);
        }
        vector3<int> size = strip->get_size();
        if (strip->adapt_placing_size(strip, size, this)) {
            strip->set_size(size);
        }
    }
}

// Reports an end side that stands free in the room. The old error is cleared first, so moving the
// run against a wall removes it. The new bit is added to the state with or, which keeps other
// bits. Types other than 2 and 3 have no such side.
void brekko_vertical_double_blende::calc_env_dependencies()
{
    interior_object::calc_env_dependencies();
    reset_error_state();
    const brekko_module* m = module_of();
    if (!m) {
        return;
    }
    module_side* side = m->get_module_type() == 2 ? m->get_left_side()
                        : m->get_module_type() == 3 ? m->get_right_side()
                                                    : nullptr;
    const auto* outer = dynamic_cast<const brekko_double_blende_module_side*>(side);
    if (outer && !outer->is_connected()) {
        set_error_state(get_error_state() | 32);
        set_error_msg_id("ERR_DOUBLE_BLENDE_NOT_CONNECTED");
    }
}

// At the outer end the blende hides the thin side of 100, towards the wardrobe 90 of a normal
// side. For type 2 the outer end is on the left, hence -100; for type 3 it is on the right, and
// the left edge is at -90.
bool brekko_vertical_double_blende::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* p = dynamic_cast<const brekko_module*>(reference);
    if (!p) {
        return false;
    }
    if (p->get_module_type() == 2) {
        position.x = -100;
    } else if (p->get_module_type() == 3) {
        position.x = -90;
    }
    position.y = -p->get_position().y;
    position.z = p->get_depth();
    return true;
}

bool brekko_vertical_double_blende::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* p = dynamic_cast<const brekko_module*>(reference);
    if (!p) {
        return false;
    }
    // 190 is the 100 and the 90 that the blende reaches over its two sides: a module of 1810 gets
    // a blende of 2000.
    size = vector3<int>(p->get_internal_width() + 190, interior_height_of(*p, size.y), 220);
    return true;
}

// ---- brekko_horizontal_blende ----

brekko_horizontal_blende::brekko_horizontal_blende(translation_repository* repository) : brekko_blende(repository)
{
    set_flag(no_delete_flag);
}

object* brekko_horizontal_blende::do_clone() const
{
    return new brekko_horizontal_blende(*this);
}

std::string brekko_horizontal_blende::class_id() const
{
    return qrv_brekko_horizontal_blende;
}

std::string brekko_horizontal_blende::get_qtx_group_code() const
{
    return "I020";
}

bool brekko_horizontal_blende::is_bottom_blende() const
{
    return get_position().y <= 1500;
}

// Takes off the 130 by which the blende reaches over the side on either hand. Between two
// neighbours that leaves the internal width; an end without a neighbour leaves 90 more.
int brekko_horizontal_blende::get_width_type() const
{
    return get_width() - 260;
}

std::string brekko_horizontal_blende::get_display_name() const
{
    std::string text = get_size_text() + " " + brekko_text(*this, "ODN_HORIZONTAL_BLENDE");
    if (const brekko_module* m = module_of()) {
        const bool left = m->get_left_module() != nullptr;
        const bool right = m->get_right_module() != nullptr;
        if (!left || !right) {
            // The side to be covered in full is the one without a neighbour: with a left neighbour
            // alone, it is the right one.
            const char* cover = left ? "GT_RIGHT" : right ? "GT_LEFT" : "GT_BOTH_SIDES";
            text += ", " + brekko_text(*this, "ODN_FULL_COVER") + ": " + brekko_text(*this, cover);
        }
        text += ", " + get_made_to_measure_text();
    }
    return text;
}

// The start height decides between bottom and top. The bottom blende goes down to the run's foot;
// the top one starts above the furnished height by half a board plus 20, 130 with a board of 220.
// Outside a Brekko interior the top one keeps its start height.
bool brekko_horizontal_blende::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* p = dynamic_cast<const brekko_module*>(reference);
    if (!p) {
        return false;
    }
    const int y_p = p->get_position().y;
    position.x = p->get_left_module() ? -130 : -220;
    position.z = p->get_depth();
    if (position.y < p->get_height() / 2) {
        position.y = -y_p;
    } else if (const auto* run = dynamic_cast<const brekko_interior*>(p->get_parent())) {
        const interior_info* policy = p->get_interior_info();
        const int t = policy ? policy->get_default_thickness(nullptr, nullptr) : 220;
        position.y = p->get_max_height(run->get_height()) + t / 2 + 20;
    }
    return true;
}

// Reads the blende's own position, so the position must be set before the size. Between neighbours
// a module of 7860 gets 8120, from -130 to 7990; without a left neighbour it is 8210, from -220 to
// the same end. The top blende fills up to the run's top: 25000 - 70 - 23230 = 1700.
bool brekko_horizontal_blende::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* p = dynamic_cast<const brekko_module*>(reference);
    if (!p) {
        return false;
    }
    const int missing = (p->get_left_module() ? 0 : 1) + (p->get_right_module() ? 0 : 1);
    size.x = p->get_internal_width() + 260 + 90 * missing;
    size.z = 220;
    if (get_position().y < p->get_height() / 2) {
        size.y = 1500;
    } else if (const auto* run = dynamic_cast<const brekko_interior*>(p->get_parent())) {
        size.y = run->get_height() - p->get_position().y - get_position().y;
    }
    return true;
}

// ---- brekko_connector_shelf ----

std::vector<std::pair<int, int>> brekko_connector_shelf_outline(int k, int w, int d, int s)
{
    switch (k) {
    case 2:
        return {{0, 0}, {0, d - s}, {w - 690, d - s}, {w - 600, d - s + 90}, {w - 600, d}, {w, d}, {w, 0}};
    case 3:
        return {{0, 0}, {0, d}, {600, d}, {600, d - s + 90}, {690, d - s}, {w, d - s}, {w, 0}};
    default:
        return {{0, 0}, {0, d}, {w, d}, {w, 0}};
    }
}

brekko_connector_shelf::brekko_connector_shelf(translation_repository* repository) : interior_object(repository)
{
    for (primitives::path_extrusion* e : {&m_board, &m_bracket}) {
        e->set_closed(false);
        e->set_capped(true);
    }
    // D-4842: the angle bracket is grey whatever colour the shelf takes.
    const graphics::brush bracket_grey(graphics::color(192, 192, 192));
    m_bracket.set_brush(bracket_grey);
    m_bracket.set_pen(get_normal_pen(bracket_grey));
    set_flag(no_delete_flag);
}

object* brekko_connector_shelf::do_clone() const
{
    return new brekko_connector_shelf(*this);
}

std::string brekko_connector_shelf::class_id() const
{
    return qrv_brekko_connector_shelf;
}

drag_handler* brekko_connector_shelf::get_drag_handler(const vector3<double>&)
{
    return brekko_blende_module_drag_for(this);
}

std::string brekko_connector_shelf::get_display_name() const
{
    return brekko_text(*this, "ODN_CONNECTOR_SHELF");
}

// A colour given to one shelf goes to all shelves of the module. The flag on the siblings stops
// them from passing it on in turn, which would go back and forth without end. The bracket is left
// out.
void brekko_connector_shelf::on_set_color(const refcount_ptr<object_color>& old_color,
                                          const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_board, new_color, true);
    object* parent = get_parent();
    if (get_flag(passive_coloring_flag) || !parent) {
        return;
    }
    for (brekko_connector_shelf* other : find_descendants<brekko_connector_shelf>(parent)) {
        if (other == this) {
            continue;
        }
        other->set_flag(passive_coloring_flag);
        other->set_color(new_color);
        other->remove_flag(passive_coloring_flag);
    }
}

void brekko_connector_shelf::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    show_read_color(*this, m_board, true);
}

void brekko_connector_shelf::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_board, CATEGORY_ALL_VIEWS, flags);
    const int k = type_of(dynamic_cast<const module*>(get_parent()));
    if (k == 2 || k == 3) {
        add_primitive(&m_bracket, CATEGORY_ALL_VIEWS, flags);
    }
}

void brekko_connector_shelf::recalc_primitives()
{
    interior_object::recalc_primitives();
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    auto* m = dynamic_cast<brekko_module*>(get_parent());
    const int k = m ? m->get_module_type() : 1;
    int s = 0;
    if (m && (k == 2 || k == 3)) {
        const std::vector<brekko_vertical_double_blende*> blendes = find_descendants<brekko_vertical_double_blende>(m);
        // Must match the blende's rear panel, so it is read from the blende and not worked out
        // again. Without a double blende nothing is cut away.
        s = blendes.empty() ? 0 : blendes.front()->get_back_offset();
    }
    // This runs again at every change of size, and without clearing, the new points would be added
    // to the old ones.
    m_board.clear_polygon();
    m_board.clear_path();
    m_bracket.clear_polygon();
    m_bracket.clear_path();
    for (const auto& [x, z] : brekko_connector_shelf_outline(k, w, d, s)) {
        m_board.add_polygon_vertex(vector3<double>(x, 0, z));
    }
    m_board.add_path_vertex({0, 0, 0});
    m_board.add_path_vertex({0, static_cast<double>(h), 0});
    m_board.add_path_vertex({0, static_cast<double>(h + 1), 0});
    if (k == 2 || k == 3) {
        // Above 4000 the bracket hangs under the shelf, below that it stands on it. Its height
        // values change sign with that, and its start moves from the shelf's top to its underside.
        const bool high = get_position().y > 4000;
        const int sign = high ? -1 : 1;
        std::vector<std::pair<int, int>> l;
        if (k == 2) {
            l = {{0, 0}, {700, 0}, {700, 15 * sign}, {15, 15 * sign}, {15, 500 * sign}, {0, 500 * sign}};
        } else {
            l = {{0, 0}, {700, 0}, {700, 500 * sign}, {685, 500 * sign}, {685, 15 * sign}, {0, 15 * sign}};
        }
        for (const auto& [x, y] : l) {
            m_bracket.add_polygon_vertex(vector3<double>(x, y, 0));
        }
        m_bracket.add_path_vertex({0, 0, 0});
        m_bracket.add_path_vertex({0, 0, static_cast<double>(d - s)});
        m_bracket.add_path_vertex({0, 0, static_cast<double>(d - s + 1)});
        // The bracket is 700 wide and reaches 100 beyond the module at the outer end, over the
        // thin side: from -100 to 600 for k = 2, from w - 600 to w + 100 for k = 3.
        m_bracket.set_position(vector3<double>(k == 2 ? -100 : w - 600, high ? 0 : h, -100));
    }
    set_need_prim_update();
}

bool brekko_connector_shelf::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* p = dynamic_cast<const brekko_module*>(reference);
    if (!p) {
        return false;
    }
    position.x = 0;
    int y = position.y;
    // A height that cannot be snapped is kept as it was; the placing goes on all the same.
    if (p->snap_part_height(y, 0)) {
        position.y = y;
    }
    position.z = 450;
    return true;
}

// The depth is what remains in front of the shelf's own position, so the position must be set
// first: at 450 in a module of 4740 the shelf is 4290 deep.
bool brekko_connector_shelf::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* p = dynamic_cast<const brekko_module*>(reference);
    if (!p) {
        return false;
    }
    const interior_info* policy = p->get_interior_info();
    size.x = p->get_internal_width();
    size.y = policy ? policy->get_default_thickness(this, p) : 220;
    size.z = p->get_depth() - get_position().z;
    return true;
}

// ---- brekko_blende_led_set ----

namespace {

// Removes the run's LED strips one by one from their blendes, without the
// cascade that deletes every LED set of the run with a strip, and marks the
// run's other LED sets for deletion: the set being placed replaces them.
void replace_led_lights(brekko_interior& run, const brekko_blende_led_set* kept)
{
    // The gap is closed by hand because the qualified delete_child goes past the blende's own,
    // which would otherwise have lowered the flag. Left raised, the rear panel would stay set back
    // without a strip.
    delete_collected(run, find_descendants<brekko_blende_led_strip>(&run), [](object& parent, object& strip) {
        if (auto* blende = dynamic_cast<brekko_vertical_double_blende*>(&parent)) {
            blende->set_has_led_strip(false);
            blende->object::delete_child(&strip);
        } else {
            parent.delete_child(&strip);
        }
    });
    for (brekko_blende_led_set* set : find_descendants<brekko_blende_led_set>(&run)) {
        if (set != kept) {
            set->mark_for_delete(true);
        }
    }
}

// 1 is the cold light and 2 the warm one, which is also the value used for a file without it. Any
// other value adds no text.
std::string light_text(const object& o, int temperature)
{
    if (temperature == 1) {
        return " (" + brekko_text(o, "ODN_COLD_LIGHT_4000K") + ")";
    }
    if (temperature == 2) {
        return " (" + brekko_text(o, "ODN_WARM_LIGHT_3200K") + ")";
    }
    return {};
}

} // namespace

brekko_blende_led_set::brekko_blende_led_set(translation_repository* repository) : interior_object(repository)
{
    set_id("brekko_blende_led_set");
    set_resize_axes(vector3b(true, false, false));
    set_move_axes(vector3b(false, true, false));
    set_size({1000, 1000, 212});
    if (refcount_ptr<object_color> color = get_default_color("DEFAULT_PROFILE")) {
        set_color(color);
    }
}

object* brekko_blende_led_set::do_clone() const
{
    return new brekko_blende_led_set(*this);
}

std::string brekko_blende_led_set::class_id() const
{
    return qrv_brekko_blende_led_set;
}

std::string brekko_blende_led_set::get_qtx_group_code() const
{
    return "V002";
}

void brekko_blende_led_set::do_read_from_xml(const xml::tag& element, const version& application,
                                             const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    m_light_temp = read_int_value(element, "light_temp", 2, 1, 2);
}

void brekko_blende_led_set::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, "light_temp", m_light_temp);
}

std::string brekko_blende_led_set::get_display_name() const
{
    return brekko_text(*this, "ODN_BREKKO_SIDE_LED_SET") + light_text(*this, m_light_temp);
}

// The LED set needs a double blende at both ends with at least one module between them, hence
// three modules, type 2 first and type 3 last. Null or another object gives false.
bool brekko_blende_led_set::has_end_blende_modules(const object* interior)
{
    const auto* run = dynamic_cast<const brekko_interior*>(interior);
    if (!run || run->get_module_count() < 3) {
        return false;
    }
    return type_of(run->get_module(0)) == 2 && type_of(run->get_module(run->get_module_count() - 1)) == 3;
}

bool brekko_blende_led_set::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    if (!has_end_blende_modules(reference)) {
        // A run without a double blende at each end has nothing for the strips (D-1343).
        if (dynamic_cast<const brekko_interior*>(reference)) {
            note_refusal(catalogue_text_with("ERR_BREKKO_LED_SET_NEEDS_DOUBLE_BLENDES", {get_display_name()}));
        }
        return false;
    }
    position = vector3<int>(0, 0, 0);
    return true;
}

bool brekko_blende_led_set::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    if (!has_end_blende_modules(reference)) {
        return false;
    }
    const auto* run = dynamic_cast<const brekko_interior*>(reference);
    size = vector3<int>(run->get_width(), run->get_height(), 1);
    return true;
}

// The set is placed first so that it has its parent, then older lights are removed, and then both
// end blendes get a strip. Removing later would take the new strips away again. Outside a Brekko
// interior no strips are made.
object* brekko_blende_led_set::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = interior_object::place(position, size);
    auto* run = dynamic_cast<brekko_interior*>(get_parent());
    if (!run) {
        return placed;
    }
    replace_led_lights(*run, this);
    for (module* m : {run->get_module(0), run->get_module(run->get_module_count() - 1)}) {
        auto* b = as_brekko(m);
        const std::vector<brekko_vertical_double_blende*> blendes =
            b ? find_descendants<brekko_vertical_double_blende>(b) : std::vector<brekko_vertical_double_blende*>{};
        if (blendes.empty()) {
            continue;
        }
        brekko_vertical_double_blende* blende = blendes.front();
        auto* strip = new brekko_blende_led_strip(get_repository());
        // Adding comes before placing: it moves the rear panel back through do_add_object, and the
        // strip's rules need a blende that is already in its module. The strip is not listed by
        // itself, since the set stands for it.
        blende->add_object(strip);
        strip->set_listed(false);
        vector3<int> p(0, 0, 0);
        strip->adapt_placing_position(strip, p, blende);
        vector3<int> s(0, 0, 0);
        strip->adapt_placing_size(strip, s, blende);
        strip->place(p, s);
        strip->set_light_temp(m_light_temp);
    }
    return placed;
}

// ---- brekko_blende_led_strip ----

brekko_blende_led_strip::brekko_blende_led_strip(translation_repository* repository) : interior_object(repository)
{
    set_id("brekko_blende_led_strip");
    set_resize_axes(vector3b(true, false, false));
    set_move_axes(vector3b(false, true, false));
    for (const auto& [x, z] : std::vector<std::pair<int, int>>{{0, 0}, {0, 187}, {23, 210}, {192, 210}, {215, 187},
                                                               {215, 0}}) {
        m_profile.add_polygon_vertex(vector3<double>(x, 0, z));
    }
    m_profile.set_capped(true);
    const graphics::color light(255, 255, 192, 64);
    // The two light cones are mirror images, of which do_publish shows one at most.
    for (const auto& [x, z] : std::vector<std::pair<int, int>>{{0, 0}, {0, -40}, {-486, -121}, {-497, 51}}) {
        m_left_light.add_polygon_vertex(vector3<double>(x, 0, z));
    }
    for (const auto& [x, z] : std::vector<std::pair<int, int>>{{486, -121}, {0, -40}, {0, 0}, {497, 51}}) {
        m_right_light.add_polygon_vertex(vector3<double>(x, 0, z));
    }
    for (primitives::path_extrusion* cone : {&m_left_light, &m_right_light}) {
        cone->set_brush(graphics::brush(light));
        cone->set_pen(graphics::pen(light));
        cone->set_capped(true);
    }
    m_left_light.set_name("left_light");
    m_right_light.set_name("right_light");
    m_marker.set_edges_only(false);
    m_marker.set_brush(graphics::brush(graphics::color(255, 255, 255, 1)));
    m_marker.set_pen(graphics::pen(graphics::color(0, 0, 0), 1, 1));
    set_size({215, 1000, 212});
    if (refcount_ptr<object_color> color = get_default_color("DEFAULT_PROFILE")) {
        set_color(color);
    }
}

object* brekko_blende_led_strip::do_clone() const
{
    return new brekko_blende_led_strip(*this);
}

std::string brekko_blende_led_strip::class_id() const
{
    return qrv_brekko_blende_led_strip;
}

std::string brekko_blende_led_strip::get_display_name() const
{
    return brekko_text(*this, "ODN_LED_STRIP");
}

// Whatever colour is offered, it is replaced by the default interior colour, and the answer is
// true.
bool brekko_blende_led_strip::adapt_color(refcount_ptr<object_color>& color)
{
    color = get_default_color("DEFAULT_RUNDVIK_INTERIOR");
    return true;
}

void brekko_blende_led_strip::on_set_color(const refcount_ptr<object_color>& old_color,
                                           const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_profile, new_color, true);
}

void brekko_blende_led_strip::do_read_from_xml(const xml::tag& element, const version& application,
                                               const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    m_light_temp = read_int_value(element, "light_temp", 2, 1, 2);
}

void brekko_blende_led_strip::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, "light_temp", m_light_temp);
}

// Changes the lights of the whole space, not just this strip. Without a space nothing happens.
void brekko_blende_led_strip::set_design_light_temp(int temperature)
{
    if (object_space* space = get_object_space()) {
        set_light_temp_of_all_lights(space, temperature);
    }
}

bool brekko_blende_led_strip::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* blende = dynamic_cast<const brekko_vertical_double_blende*>(reference);
    const auto* m = blende ? dynamic_cast<const brekko_module*>(blende->get_parent()) : nullptr;
    if (!m) {
        return false;
    }
    // The strip hides behind the front panel, 100 in from its inner edge. For a blende of 2000 and
    // a strip of 215 that is 600 to 815 with type 2, where the panel starts at 500, and 1185 to
    // 1400 with type 3, where it ends at 1500. With a depth of 212 it fits the gap of 220.
    position.x = m->get_module_type() == 2 ? blende->get_width() - 1400 : 1400 - get_width();
    position.y = 0;
    position.z = -get_depth();
    return true;
}

// Width and depth are the strip's own; the blende gives the height alone.
bool brekko_blende_led_strip::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* blende = dynamic_cast<const brekko_vertical_double_blende*>(reference);
    if (!blende) {
        return false;
    }
    size = vector3<int>(get_width(), blende->get_height(), get_depth());
    return true;
}

void brekko_blende_led_strip::recalc_primitives()
{
    interior_object::recalc_primitives();
    const int w = get_width();
    const int h = get_height();
    m_profile.clear_path();
    m_profile.add_path_vertex({0, 0, 0});
    m_profile.add_path_vertex({0, static_cast<double>(h), 0});
    m_profile.add_path_vertex({0, static_cast<double>(h + 1), 0});
    for (primitives::path_extrusion* cone : {&m_left_light, &m_right_light}) {
        // The light starts 50 above the strip's foot and is 100 shorter, so 50 stay dark at both
        // ends.
        cone->set_position(vector3<double>(w / 2, 50, 120));
        cone->clear_path();
        cone->add_path_vertex({0, 0, 0});
        cone->add_path_vertex({0, static_cast<double>(h - 100), 0});
        cone->add_path_vertex({0, static_cast<double>(h - 99), 0});
    }
    double z = get_depth();
    if (const auto* parent = dynamic_cast<const sized_object*>(get_parent())) {
        // Brings the marker in front of the blende that hides the strip. The blende's front is
        // converted to the strip's coordinates: a blende 220 deep with the strip at -212 gives
        // 432, and the marker lies at 452. Without a parent the strip's own depth is used.
        z = transform_coords(vector3<double>(0, 0, parent->get_depth()), parent, this).z;
    }
    m_marker.set_size(vector3<double>(w, h, 20));
    m_marker.set_position(vector3<double>(0, 0, z + 20));
    set_need_prim_update();
}

void brekko_blende_led_strip::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_profile, CATEGORY_ALL_VIEWS, flags);
    m_marker.set_edges_only((flags & 64) != 0);
    add_primitive(&m_marker, 36, flags);
    brekko_module* m = nullptr;
    // The strip sits in a blende and that in a module, so the search climbs until it meets the
    // module. The light points to the outer end: left for type 2, right for type 3, and none
    // outside such a module.
    for (object* o = get_parent(); o && !m; o = o->get_parent()) {
        m = dynamic_cast<brekko_module*>(o);
    }
    const int k = m ? m->get_module_type() : -1;
    if (k == 2) {
        add_primitive(&m_left_light, CATEGORY_ALL_VIEWS, flags);
    } else if (k == 3) {
        add_primitive(&m_right_light, CATEGORY_ALL_VIEWS, flags);
    }
}

// ---- Visitors ----

void brekko_adapt_position_visitor::visit(brekko_interior& v)
{
    adapt(&v, false, false);
}

brekko_resolve_overlap_visitor::~brekko_resolve_overlap_visitor() = default;

void brekko_resolve_overlap_visitor::visit(brekko_interior& other)
{
    // Naming the Brekko types here makes the shared corner rule work with Brekko runs and a Brekko
    // corner module.
    join_line_corner<brekko_interior, brekko_corner_module>(m_subject, &other);
}

} // namespace zel
