// The module width model.
#include "catalogue/editing/module_size_models.h"

#include "catalogue/interiors/walled_interior.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/space/object_space.h"

#include <cmath>

namespace zel {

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
    if (last_free >= 0 && lost != 0) {
        widths[static_cast<std::size_t>(last_free)] += static_cast<int>(lost);
    }
    for (std::size_t i = 0; i < n; ++i) {
        modules[i]->set_width(widths[i]);
    }
    m_interior->relayout_modules();
    show_highlight(m_selected, highlight_offset, highlight_margin);
    if (m_interior->get_object_space()) {
        m_interior->get_object_space()->trigger_OnChanged(m_interior);
    }
}

} // namespace zel
