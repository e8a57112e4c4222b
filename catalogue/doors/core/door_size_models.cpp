// The door and segment size models: their entries from the design, their
// highlight and the write-back of their sizes.
#include "catalogue/doors/core/door_size_models.h"

#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "modelbase/space/object_space.h"

#include <algorithm>

namespace doors_door_size_models {

// Doors are marked by a box of exactly their own place and size, so both door vectors are zero.
const vector3<int> door_offset(0, 0, 0);
const vector3<int> door_margin(0, 0, 0);
// The offset starts the box 50 in front of the segment and the margin makes it 100 deeper, which
// leaves 50 behind it as well: a segment 20 deep gets a box 120 deep.
const vector3<int> segment_offset(0, 0, -50);
const vector3<int> segment_margin(0, 0, 100);

void redraw(zel::object* o)
{
    // A null object, or one that stands in no object space, is passed over without a redraw.
    if (zel::object_space* space = o ? o->get_object_space() : nullptr) {
        space->trigger_OnChanged(o);
    }
}

util::bounded_size entry(double min, double max, double value)
{
    util::bounded_size e;
    e.min = min;
    e.max = max;
    e.value = value;
    return e;
}

} // namespace doors_door_size_models

namespace zel::doors {

namespace models = doors_door_size_models;

// ---- Door widths ----

edit_doors::edit_doors(door_group* group, unsigned subgroup)
    : edit_sizes("OBJ_DOOR"), m_group(group), m_subgroup(subgroup)
{
    // Without a group, or with a subgroup past the last one, the model stays without entries;
    // apply makes the same test again before it writes.
    if (!m_group || subgroup >= m_group->get_subgroup_count()) {
        return;
    }
    // The total is the group's own answer, not the sum of the entries as in the two segment
    // models.
    set_total(m_group->get_required_door_width(subgroup));
    for (door* d : m_group->get_subgroup_doors(subgroup)) {
        util::bounded_size e = models::entry(d->get_min_width(), d->get_max_width(), d->get_width());
        e.standard_values = {d->get_min_width(), d->get_max_width()};
        add_entry(e, d);
    }
}

edit_doors::~edit_doors() = default;

void edit_doors::highlight_entry(int index)
{
    show_highlight(index, models::door_offset, models::door_margin);
    models::redraw(m_group);
}

void edit_doors::apply()
{
    if (!m_group || m_subgroup >= m_group->get_subgroup_count()) {
        return;
    }
    // The sizes go back by position alone, without their doors, so the entries must keep the order
    // in which the constructor added them.
    const std::vector<util::bounded_size> sizes = m_data;
    m_group->apply_sizes(m_subgroup, sizes);
    // The guiders are rebuilt after the widths are written, starting from the group's parent; a
    // group without a parent takes the widths only.
    if (object* parent = m_group->get_parent()) {
        guider_builder(m_group->get_repository()).update_guiders(parent);
    }
    // The box still has the size from before the write, so it is shown again for the selected
    // entry.
    highlight_entry(m_selected);
}

// ---- Stacked segments ----

edit_segments::edit_segments(segmented_filling* f) : edit_sizes("OBJ_SEGMENT"), m_filling(f)
{
    if (!m_filling) {
        return;
    }
    int total = 0;
    // Counts down because segment 0 is the bottom one: with three segments, entry 0 is segment 2
    // and entry 2 is segment 0. The test precedes the decrement, so the unsigned index is safe for
    // a count of 0.
    for (unsigned i = m_filling->get_segment_count(); i-- > 0;) {
        segment* s = m_filling->get_segment(i);
        if (!s) {
            continue;
        }
        // The upper limit is the whole filling height, with nothing taken off for the other
        // segments.
        add_entry(models::entry(s->get_min_height(), m_filling->get_height(), s->get_height()), s);
        total = static_cast<int>(total + s->get_height());
    }
    if (m_filling->is_sloped() && !m_data.empty()) {
        const int rise = std::max(m_filling->get_slope(1).get_dy(), m_filling->get_slope(0).get_dy());
        // The front entry is the top segment. Rises of 300 and 450 lift a minimum of 200 to 450,
        // while a minimum of 500 stays.
        m_data.front().min = std::max(m_data.front().min, static_cast<double>(rise));
    }
    set_total(total);
}

edit_segments::~edit_segments() = default;

void edit_segments::highlight_entry(int index)
{
    show_highlight(index, models::segment_offset, models::segment_margin);
    models::redraw(m_filling);
}

void edit_segments::apply()
{
    if (!m_filling) {
        return;
    }
    const std::vector<util::bounded_size> sizes = m_data;
    // The heights are handed over top first, the reverse of the filling's own segment numbering.
    m_filling->apply_segment_sizes(sizes);
    highlight_entry(m_selected);
}

// ---- Side-by-side segments ----

edit_segments_horizontal::edit_segments_horizontal(segmented_filling* f)
    : edit_sizes("OBJ_SEGMENT"), m_filling(f)
{
    if (!m_filling) {
        return;
    }
    int total = 0;
    // Counts up, unlike the stacked model, so the front entry is the left segment that the slope
    // limit below applies to.
    for (unsigned i = 0; i < m_filling->get_segment_count(); ++i) {
        segment* s = m_filling->get_segment(i);
        if (!s) {
            continue;
        }
        add_entry(models::entry(s->get_min_width(), m_filling->get_width(), s->get_width()), s);
        total = static_cast<int>(total + s->get_width());
    }
    if (m_filling->is_sloped() && !m_data.empty()) {
        // A left run of 250 lifts a minimum of 100 to 250; a larger minimum stays.
        m_data.front().min = std::max(m_data.front().min, static_cast<double>(m_filling->get_slope(0).get_dx()));
    }
    set_total(total);
}

edit_segments_horizontal::~edit_segments_horizontal() = default;

void edit_segments_horizontal::highlight_entry(int index)
{
    show_highlight(index, models::segment_offset, models::segment_margin);
    models::redraw(m_filling);
}

void edit_segments_horizontal::apply()
{
    if (!m_filling) {
        return;
    }
    const std::vector<util::bounded_size> sizes = m_data;
    m_filling->apply_segment_widths(sizes);
    highlight_entry(m_selected);
}

} // namespace zel::doors
