// Documents: parts, variables and the copy of their settings.
#include "modelbase/printer/document.h"

#include "util/zel_assert.h"

namespace printer {

// Keeps an ordered list of parts beside a set of settings, and can copy the settings alone from
// another document.
document::document() = default;
document::~document() = default;

void document::add_part(refcount_ptr<part> p)
{
    if (p) {
        m_parts.push_back(std::move(p));
    }
}

refcount_ptr<part> document::get_part(int index) const
{
    // The vector access below does no check of its own, so index must lie from 0 to part_count() -
    // 1.
    ZEL_ASSERT(index >= 0 && index < part_count());
    return m_parts[index];
}

bool document::get_double_var(const std::string& name, double& value) const
{
    auto it = m_double_vars.find(name);
    if (it == m_double_vars.end()) {
        // An unknown name leaves value untouched, so a caller can preset its own fallback.
        return false;
    }
    value = it->second;
    return true;
}

void document::copy_vars(const document& other)
{
    if (&other == this) {
        return;
    }
    m_starts_new_page = other.m_starts_new_page;
    m_name = other.m_name;
    m_use_custom_header = other.m_use_custom_header;
    // Both documents then share the same header objects; the headers are not cloned.
    m_header_full = other.m_header_full;
    m_header_small = other.m_header_small;
    m_reset_to_full_header = other.m_reset_to_full_header;
    m_extra_footer = other.m_extra_footer;
    m_double_vars = other.m_double_vars;
}

} // namespace printer
