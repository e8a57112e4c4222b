// The size-editing model's entries, its distribution of the total and its
// highlight box.
#include "catalogue/part_base/edit_sizes.h"

#include "modelbase/objects/sized_object.h"
#include "util/bounded_sizes.h"
#include "util/zel_assert.h"

#include <algorithm>
#include <cmath>

namespace editing_edit_sizes {

// Balances a row of sizes against a total. Size edits write trial values into the entries and call
// redistribute, which works on a copy and, on success, takes the values over and calls the derived
// class's apply; on failure the edit puts the old values back. Separately, one box member is lent
// by address to the selected object's primitive list and has to be withdrawn before the model goes
// away.
const graphics::brush highlight_brush(graphics::color(0, 0, 0, 0));
const graphics::pen highlight_pen(graphics::color(0, 0, 255), 3);
const graphics::pen conflict_pen(graphics::color(255, 0, 0), 3);

} // namespace editing_edit_sizes

namespace zel {

const vector3<int> edit_sizes::highlight_offset(0, 0, 0);
const vector3<int> edit_sizes::highlight_margin(0, 0, 0);

edit_sizes::edit_sizes(const std::string& item_name) : m_item_name(item_name)
{
    m_highlight.set_brush(editing_edit_sizes::highlight_brush);
    m_highlight.set_pen(editing_edit_sizes::highlight_pen);
}

// The listed objects must still exist here, because each non-null one is dereferenced to drop the
// pointer to m_highlight.
edit_sizes::~edit_sizes()
{
    clear_highlights();
}

// Both vectors share one index and must grow together. A null object is allowed; the highlight
// code skips it.
void edit_sizes::add_entry(const util::bounded_size& entry, object* o)
{
    m_data.push_back(entry);
    m_objects.push_back(o);
}

util::bounded_size& edit_sizes::get_entry(unsigned index)
{
    ZEL_ASSERT(index < m_data.size());
    return m_data[index];
}

object* edit_sizes::get_object(unsigned index) const
{
    return index < m_objects.size() ? m_objects[index] : nullptr;
}

void edit_sizes::set_entry_fixed(unsigned index, bool fixed)
{
    get_entry(index).fixed = fixed;
}

bool edit_sizes::redistribute()
{
    std::vector<util::bounded_size> copy = m_data;
    for (util::bounded_size& e : copy) {
        if (e.fixed) {
            // Pins a fixed entry by closing its limits on its value: 5000 within 3000 to 8000
            // becomes 5000 to 5000, while 9000 is pinned at 8000. The inner max keeps clamp's
            // bounds in order.
            e.min = std::clamp(e.value, e.min, std::max(e.min, e.max));
            e.max = std::clamp(e.value, e.min, std::max(e.min, e.max));
        }
    }
    if (check_size_bounds(copy, m_total, m_round_to_mm) != 0.0) {
        return false;
    }
    // Only the values are taken over; the pinned limits stay in the copy, so an entry released
    // later has its full range again.
    for (std::size_t i = 0; i < copy.size(); ++i) {
        m_data[i].value = copy[i].value;
    }
    apply();
    return true;
}

std::pair<double, double> edit_sizes::get_entry_range(unsigned index) const
{
    const util::bounded_size& own = m_data.at(index);
    double lowest_rest = 0;
    double highest_rest = 0;
    for (unsigned i = 0; i < m_data.size(); ++i) {
        if (i == index) {
            continue;
        }
        const util::bounded_size& e = m_data[i];
        lowest_rest += e.fixed ? e.value : e.min;
        highest_rest += e.fixed ? e.value : e.max;
    }
    // With a total of 30000, own limits 5000 to 20000, a fixed 8000 and a free 4000 to 10000, the
    // others hold 12000 to 18000, so the result is 12000 to 18000.
    const double low = std::max(own.min, m_total - highest_rest);
    const double high = std::min(own.max, m_total - lowest_rest);
    return {low, std::max(low, high)};
}

bool edit_sizes::set_entry_size(unsigned index, int size)
{
    util::bounded_size& entry = get_entry(index);
    const double old = entry.value;
    entry.value = size;
    if (redistribute()) {
        apply();
        return true;
    }
    // A failed redistribute leaves m_data untouched, so this one value is all there is to undo.
    get_entry(index).value = old;
    return false;
}

bool edit_sizes::set_entry_alignment(unsigned index, int alignment)
{
    get_entry(index).alignment = alignment;
    return true;
}

bool edit_sizes::distribute_equally()
{
    const std::vector<util::bounded_size> copy = m_data;
    double sum = 0;
    int free = 0;
    for (const util::bounded_size& e : m_data) {
        if (!e.fixed) {
            sum += e.value;
            ++free;
        }
    }
    if (free > 0) {
        double a = sum / free;
        if (m_round_to_mm) {
            // Rounds down to a multiple of 10: 10000 over three entries gives 3330 each, and the
            // missing 10 is left to redistribute.
            a = std::floor(a * 0.1) * 10;
        }
        for (util::bounded_size& e : m_data) {
            if (!e.fixed) {
                e.value = a;
            }
        }
    }
    if (redistribute()) {
        return true;
    }
    m_data = copy;
    return false;
}

void edit_sizes::clear()
{
    // Must run before m_objects is emptied, since it finds the objects through that list.
    clear_highlights();
    m_objects.clear();
    m_data.clear();
}

void edit_sizes::clear_highlights()
{
    for (object* o : m_objects) {
        if (o) {
            // Empties the object's whole list, not just this model's box.
            o->extra_primitives.clear();
        }
    }
}

void edit_sizes::show_highlight(int index, const vector3<int>& offset, const vector3<int>& margin)
{
    m_selected = index;
    clear_highlights();
    if (index < 0 || index >= static_cast<int>(m_objects.size())) {
        return;
    }
    auto* sized = dynamic_cast<sized_object*>(m_objects[static_cast<std::size_t>(index)]);
    if (!sized) {
        return;
    }
    sized->extra_primitives.clear();
    m_highlight.set_parent(nullptr);
    m_highlight.set_pen(m_conflict ? editing_edit_sizes::conflict_pen : editing_edit_sizes::highlight_pen);
    m_highlight.set_position(vector3<double>(offset));
    m_highlight.set_size(vector3<double>(sized->get_size() + margin));
    sized->extra_primitives.push_back(&m_highlight);
}

} // namespace zel
