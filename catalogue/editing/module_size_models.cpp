// The module width model.
#include "catalogue/editing/module_size_models.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/editing/side_corner_models.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/collision.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zel {

// Holds the editable rows behind the sizes of a walled interior: module widths, depths and
// heights, and the compartments between a module's internal sides. Each constructor reads the
// present sizes into entries with limits and standard values, and apply writes the entries back,
// refreshes the highlight and reports the change to the object space. Entries and modules are
// matched by index, so the order of the modules must not change in between. Widths and
// compartments are tied to a total, while a depth or height row changes by itself and is applied
// at once.
edit_walled_modules::edit_walled_modules(walled_interior* interior)
    : edit_sizes("ODN_WALLED_MODULE"), m_interior(interior)
{
    if (!interior) {
        return;
    }
    const interior_info* line = interior->get_interior_info();
    int total = 0;
    for (module* m : interior->get_modules()) {
        util::bounded_size e;
        // The module's own policy sets its least and largest width, with the interior's as
        // fallback; the standard widths come from the interior's line alone. With neither policy
        // the limits close on the present width.
        const interior_info* info = m->get_interior_info() ? m->get_interior_info() : line;
        e.value = m->get_width();
        if (info) {
            e.min = info->get_min_width(m);
            e.max = info->get_max_width(m);
        } else {
            e.min = e.max = e.value;
        }
        if (line) {
            e.standard_values = line->get_standard_widths();
        }
        add_entry(e, m);
        total += m->get_width();
    }
    set_total(total);
    // Without a line, or with one of fixed module widths, the values are not rounded.
    set_round_to_mm(line && !line->has_fixed_module_widths());
}

edit_walled_modules::~edit_walled_modules() = default;

void edit_walled_modules::highlight_entry(int index)
{
    show_highlight(index, highlight_offset, highlight_margin);
    if (m_interior && m_interior->get_object_space()) {
        m_interior->get_object_space()->trigger_OnChanged(m_interior);
    }
}

void edit_walled_modules::apply()
{
    if (!m_interior) {
        return;
    }
    const std::vector<module*> modules = m_interior->get_modules();
    // The smaller count is used, so a module added or removed since construction does not lead
    // past either list.
    const std::size_t n = std::min<std::size_t>(modules.size(), size());
    std::vector<int> widths(n);
    double sum = 0.0;
    long long written = 0;
    int last_free = -1;
    for (std::size_t i = 0; i < n; ++i) {
        const util::bounded_size& e = get_entry(static_cast<unsigned>(i));
        widths[i] = static_cast<int>(e.value);
        sum += e.value;
        written += widths[i];
        if (!e.fixed) {
            last_free = static_cast<int>(i);
        }
    }
    // Truncating each width loses up to a tenth per module; the last free
    // module takes what is lost so that the widths keep their sum.
    const long long lost = std::llround(sum) - written;
    // Widths of 3333.4, 3333.3 and 3333.3 are cut to 3333 each and written is 9999; the sum of
    // 10000 leaves 1, and the last free module gets 3334. If all entries are fixed, last_free
    // stays -1 and nothing is handed out.
    if (last_free >= 0 && lost != 0) {
        widths[static_cast<std::size_t>(last_free)] += static_cast<int>(lost);
    }
    for (std::size_t i = 0; i < n; ++i) {
        modules[i]->set_width(widths[i]);
    }
    // Laid out once after all widths are set, so no module is placed by a neighbour's old width.
    m_interior->relayout_modules();
    show_highlight(m_selected, highlight_offset, highlight_margin);
    if (m_interior->get_object_space()) {
        m_interior->get_object_space()->trigger_OnChanged(m_interior);
    }
}

} // namespace zel

namespace zel {

namespace {

const interior_info* policy_of(const module* m, const interior_info* fallback)
{
    const interior_info* info = m ? m->get_interior_info() : nullptr;
    return info ? info : fallback;
}

// The interior's size along one axis, taken unchanged.
void set_interior_extent(walled_interior& interior, int axis, int value)
{
    // The former mode is kept and put back afterwards, so the caller's setting survives. Axis 1 is
    // the height; any other value sets the depth.
    const bool precise = interior.precise_placing();
    interior.set_precise_placing(true);
    vector3<int> size = interior.get_size();
    (axis == 1 ? size.y : size.z) = value;
    interior.set_size(size);
    interior.set_precise_placing(precise);
}

void notify(walled_interior* interior)
{
    if (interior && interior->get_object_space()) {
        interior->get_object_space()->trigger_OnChanged(interior);
    }
}

// Whether o is the interior or lies in it.
bool belongs_to(const object* o, const object* interior)
{
    // The walk starts at o itself and ends after the topmost parent; a null o gives false.
    for (; o; o = o->get_parent()) {
        if (o == interior) {
            return true;
        }
    }
    return false;
}

// A module's height above the floor clearance its line counts into it.
int clearance_in_height(const interior_info* info, const walled_interior* interior)
{
    // The height rows subtract this when reading and add it when writing, so both directions must
    // use the same policy.
    return info && info->module_heights_include_allowance() ? info->get_height_allowance(interior) : 0;
}

} // namespace

// ---- the rows of module sizes without redistribution ----

edit_module_rows::edit_module_rows(walled_interior* interior) : edit_sizes("ODN_WALLED_MODULE"), m_interior(interior) {}

edit_module_rows::~edit_module_rows() = default;

void edit_module_rows::highlight_entry(int index)
{
    show_highlight(index, highlight_offset, highlight_margin);
    notify(m_interior);
}

bool edit_module_rows::set_entry_size(unsigned index, int size)
{
    util::bounded_size& e = get_entry(index);
    // A size outside the limits changes nothing. The limits themselves are allowed: with 3000 to
    // 6000, 6000 is taken and 6001 refused. The other rows keep their values.
    if (size < e.min || size > e.max) {
        return false;
    }
    e.value = size;
    apply();
    return true;
}

bool edit_module_rows::set_entry_alignment(unsigned index, int alignment)
{
    // Alignment 0 puts the module at the interior's depth offset; any other value puts it against
    // the far end of the depth.
    get_entry(index).alignment = alignment;
    apply();
    return true;
}

// ---- depths ----

edit_module_depths::edit_module_depths(walled_interior* interior) : edit_module_rows(interior)
{
    if (!interior) {
        return;
    }
    const interior_info* line = interior->get_interior_info();
    for (module* m : interior->get_modules()) {
        const interior_info* info = policy_of(m, line);
        util::bounded_size e;
        const int inset = info ? info->get_front_inset() : 0;
        // The row shows the depth without the front inset and, unless the line already leaves it
        // out, without the back panel space: 6200 with an inset of 200 and a space of 100 shows
        // 5900. apply adds the same amounts back.
        e.value = m->get_depth() - inset;
        if (!info || !info->depth_excludes_backpanel()) {
            e.value -= m->get_backpanel_space();
        }
        if (info) {
            const std::vector<int> depths = info->get_standard_depths();
            e.min = info->get_min_depth(m);
            // The last standard depth serves as the largest, which relies on an ascending list.
            // Without standard depths the present value stays within the limits.
            e.max = depths.empty() ? std::max<int>(e.min, static_cast<int>(e.value)) : depths.back() - inset;
            for (int d : depths) {
                e.standard_values.push_back(d - inset);
            }
        } else {
            e.min = e.max = static_cast<int>(e.value);
        }
        // The alignment is read from the position, so a module standing exactly at the depth
        // offset counts as 0.
        e.alignment = m->get_position().z == interior->get_depth_offset() ? 0 : 1;
        add_entry(e, m);
    }
}

edit_module_depths::~edit_module_depths() = default;

void edit_module_depths::apply()
{
    if (!m_interior) {
        return;
    }
    const std::vector<module*> modules = m_interior->get_modules();
    const std::size_t n = std::min<std::size_t>(modules.size(), size());
    const interior_info* line = m_interior->get_interior_info();
    std::vector<int> depths(n);
    int deepest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const interior_info* info = policy_of(modules[i], line);
        int d = static_cast<int>(get_entry(static_cast<unsigned>(i)).value + (info ? info->get_front_inset() : 0));
        if (!info || !info->depth_excludes_backpanel()) {
            d += modules[i]->get_backpanel_space();
        }
        depths[i] = d;
        deepest = std::max(deepest, d);
    }
    const int offset = m_interior->get_depth_offset();
    // The interior is resized before the loop because modules with alignment 1 are placed from its
    // depth. With an offset of 100 and depths of 5900 and 3500 it gets 6000; the shallow module
    // then stands at 6000 - 3500 = 2500, or at 100 with alignment 0.
    set_interior_extent(*m_interior, 2, offset + deepest);
    corner_module* left = nullptr;
    corner_module* right = nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        module* m = modules[i];
        m->set_depth(depths[i]);
        vector3<int> p = m->get_position();
        p.z = get_entry(static_cast<unsigned>(i)).alignment == 0 ? offset : m_interior->get_depth() - m->get_depth();
        m->set_position(p);
        if (i == 0) {
            left = dynamic_cast<corner_module*>(m->get_left_module());
        }
        if (i + 1 == n) {
            right = dynamic_cast<corner_module*>(m->get_right_module());
        }
    }
    m_interior->relayout_modules();
    // A corner module at the end of the row takes over the depth of the module next to it, read
    // after the layout so that it is the final one.
    if (left && n > 0) {
        left->set_right_depth(modules.front()->get_depth());
    }
    if (right && n > 0) {
        right->set_left_depth(modules[n - 1]->get_depth());
    }
    // The new depths stay in place even when something is in the way; the first blocker found is
    // just recorded, with its name.
    m_conflict = 0;
    if (const object_space* space = m_interior->get_object_space()) {
        m_blocker_name.clear();
        const std::vector<collision_box> own = m_interior->get_collision_boxes();
        for (const collision_box& b : get_toplevel_collision_boxes(*space)) {
            // An interior linked into one of the row's modules moves with it.
            if (belongs_to(b.get_object(), m_interior) || belongs_to(linked_module_of(b.get_object()), m_interior)) {
                continue;
            }
            if (detect_collision(own, {b}, 0.001)) {
                m_conflict = 1;
                // A collision box without an object still counts as a conflict, but leaves the
                // name empty.
                m_blocker_name = b.get_object() ? b.get_object()->get_display_name() : std::string();
                break;
            }
        }
    }
    show_highlight(m_selected, highlight_offset, highlight_margin);
    notify(m_interior);
}

// ---- heights ----

edit_module_heights::edit_module_heights(walled_interior* interior) : edit_module_rows(interior)
{
    if (!interior) {
        return;
    }
    const interior_info* line = interior->get_interior_info();
    const std::vector<module*> modules = interior->get_modules();
    for (module* m : modules) {
        util::bounded_size e;
        e.value = m->get_height() - clearance_in_height(policy_of(m, line), interior);
        if (line) {
            const std::vector<int> heights = line->get_standard_heights();
            // Unlike the depth rows, the limits come from the interior's line for all modules, not
            // from a module's own policy.
            e.min = line->get_min_height(interior);
            e.max = heights.empty() ? std::max<int>(e.min, static_cast<int>(e.value)) : heights.back();
            e.standard_values = heights;
        } else {
            e.min = e.max = static_cast<int>(e.value);
        }
        add_entry(e, m);
    }
    // The corners lie outside the list of modules, so they are remembered here for apply. front
    // and back need a list that is not empty.
    if (!modules.empty()) {
        left_corner = dynamic_cast<corner_module*>(modules.front()->get_left_module());
        right_corner = dynamic_cast<corner_module*>(modules.back()->get_right_module());
    }
}

edit_module_heights::~edit_module_heights() = default;

void edit_module_heights::apply()
{
    if (!m_interior) {
        return;
    }
    const std::vector<module*> modules = m_interior->get_modules();
    const std::size_t n = std::min<std::size_t>(modules.size(), size());
    const interior_info* line = m_interior->get_interior_info();
    int highest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        highest = std::max(highest, static_cast<int>(get_entry(static_cast<unsigned>(i)).value));
    }
    const int clearance = line ? line->get_height_allowance(m_interior) : 0;
    // The highest row sets the interior's height: an allowance of 1000 and rows of 18000 and 20000
    // give 21000. In the loop below a module gets the allowance added only if its policy counts it
    // into module heights.
    set_interior_extent(*m_interior, 1, clearance + highest);
    // The corners keep the height they have: adding their own y again on
    // every apply would raise them by it each time.
    for (corner_module* c : {left_corner, right_corner}) {
        if (c) {
            c->set_height(c->get_height());
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        module* m = modules[i];
        const int h = static_cast<int>(get_entry(static_cast<unsigned>(i)).value);
        const int below = clearance_in_height(policy_of(m, line), m_interior);
        auto* walled = dynamic_cast<walled_module*>(m);
        // Has to be found before set_height, since afterwards the heights would match. A walled
        // module whose height changes becomes manual, and one that was manual stays so.
        const bool manual = (walled && walled->is_manual_height()) || m->get_height() != below + h;
        if (walled) {
            walled->set_manual_height(false);
        }
        m->set_height(below + h);
        // The height is read back, so the row shows what the module really took if that differs
        // from what was asked.
        get_entry(static_cast<unsigned>(i)).value = m->get_height() - below;
        if (walled) {
            walled->set_manual_height(manual);
        }
    }
    // The sides follow after the loop, when the modules beside them all have their new heights.
    for (module_side* side : m_interior->get_sides()) {
        side->update_height();
    }
    show_highlight(m_selected, highlight_offset, highlight_margin);
    notify(m_interior);
}

} // namespace zel

namespace zel {

// ---- compartments ----

edit_internal_side_position::edit_internal_side_position(walled_module* module)
    : edit_sizes("UIFS_PART"), m_module(module)
{
    if (!module) {
        return;
    }
    // The map sorts the sides by x, whatever the order of the children, so the compartments run
    // from left to right.
    std::map<int, module_internal_side*> by_x;
    for (object* child : module->get_child_objects()) {
        if (auto* side = dynamic_cast<module_internal_side*>(child)) {
            by_x.emplace(side->get_position().x, side); // the first one found at an x stays
        }
    }
    // The line's module widths bound a compartment, as the side's own
    // position rule keeps the outer compartments to the least one; a
    // compartment already narrower or wider keeps its width as its limit, so
    // that opening the dialog moves nothing.
    const interior_info* info = module->get_interior_info();
    // One entry is reused for all compartments: the standard widths stay in it, while value, min
    // and max are set anew each time.
    util::bounded_size e;
    if (info) {
        e.standard_values = info->get_standard_widths();
    }
    auto add_compartment = [&](int width, object* side) {
        e.value = width;
        e.min = info ? std::min(info->get_min_width(module), width) : width;
        e.max = info ? std::max(info->get_max_width(module), width) : width;
        add_entry(e, side);
    };
    // p is the left edge of the next compartment. With an internal width of 10000 and sides 190
    // thick at 3000 and 6190, the compartments are 3000, 3000 and 10000 - 6380 = 3620. The total
    // of 9620 leaves the sides out.
    int p = 0;
    int total = 0;
    for (const auto& [x, side] : by_x) {
        add_compartment(x - p, side);
        m_sides.push_back(side);
        total += x - p;
        p = x + side->get_width();
    }
    // The last compartment has no side to its right, so there is one entry more than there are
    // sides; a module without sides gets a single entry of its full internal width.
    add_compartment(module->get_internal_width() - p, nullptr);
    total += module->get_internal_width() - p;
    set_total(total);
    set_round_to_mm(true);
}

// The module may be gone by now (a revert after Cancel): nothing of it is touched.
edit_internal_side_position::~edit_internal_side_position() = default;

module_internal_side* edit_internal_side_position::find_side(const module_internal_side* side) const
{
    if (!m_module || !side) {
        return nullptr;
    }
    for (object* child : m_module->get_child_objects()) {
        // Only the address is compared, so side may point to a part that has been deleted; the
        // result comes from the present children.
        if (child == side) {
            return dynamic_cast<module_internal_side*>(child);
        }
    }
    return nullptr;
}

void edit_internal_side_position::refresh_objects()
{
    for (std::size_t i = 0; i < m_sides.size(); ++i) {
        // A side that is gone becomes null but keeps its slot, so the indexes still match the
        // entries.
        m_sides[i] = find_side(m_sides[i]);
        if (i < m_objects.size()) {
            m_objects[i] = m_sides[i];
        }
    }
}

void edit_internal_side_position::highlight_entry(int index)
{
    highlight_compartment(index, highlight_offset, highlight_margin);
    if (m_module && m_module->get_object_space()) {
        m_module->get_object_space()->trigger_OnChanged(m_module);
    }
}

void edit_internal_side_position::highlight_compartment(int index, const vector3<int>& offset,
                                                        const vector3<int>& margin)
{
    m_selected = index;
    if (!m_module) {
        return;
    }
    // Cleared before the index is tested, so an index of -1 takes the highlight away.
    m_module->extra_primitives.clear();
    if (index < 0 || static_cast<unsigned>(index) >= size()) {
        return;
    }
    refresh_objects();
    const auto i = static_cast<std::size_t>(index);
    int x = 0;
    for (std::size_t j = 0; j < i; ++j) {
        // Adds up the compartments and sides to the left: behind a compartment of 3000 and a side
        // of 190 the highlight starts at 3190. A side that is gone adds nothing.
        x += static_cast<int>(m_data[j].value) + (j < m_sides.size() && m_sides[j] ? m_sides[j]->get_width() : 0);
    }
    const module_internal_side* left = i > 0 && i - 1 < m_sides.size() ? m_sides[i - 1] : nullptr;
    const module_internal_side* right = i < m_sides.size() ? m_sides[i] : nullptr;
    // The lower of the two neighbouring sides limits the highlight; at an outer end the module's
    // height stands in for the side.
    const int height = std::min(left ? left->get_height() : m_module->get_height(),
                                right ? right->get_height() : m_module->get_height());
    m_highlight.set_position(vector3<double>(x + offset.x, offset.y, offset.z));
    m_highlight.set_size(vector3<double>(m_data[i].value + margin.x, height + margin.y,
                                         m_module->get_depth() + margin.z));
    // The module gets a pointer to the member, not a copy, so later changes to m_highlight show
    // through it.
    m_module->extra_primitives.push_back(&m_highlight);
}

void edit_internal_side_position::apply()
{
    if (!m_module) {
        return;
    }
    refresh_objects();
    int x = 0;
    for (std::size_t i = 0; i < m_sides.size() && i < m_data.size(); ++i) {
        // x is now the right edge of compartment i and so the new place of side i. Entries of 4000
        // and 2000 with sides 190 thick put the sides at 4000 and 6190. The last entry is not
        // written: that compartment is what remains.
        x += static_cast<int>(m_data[i].value);
        // A move can delete parts that no longer fit: the sides are looked
        // for again before each one is used.
        module_internal_side* side = find_side(m_sides[i]);
        if (!side) {
            continue;
        }
        vector3<int> p = side->get_position();
        p.x = x;
        m_module->move_internal_side(side, p);
        // The move may have removed this very side, so its width is read after another search and
        // counts as 0 if it is gone.
        refresh_objects();
        x += m_sides[i] ? m_sides[i]->get_width() : 0;
    }
    highlight_compartment(m_selected, highlight_offset, highlight_margin);
    if (m_module->get_object_space()) {
        m_module->get_object_space()->trigger_OnChanged(m_module);
    }
}

} // namespace zel
