// Drawing sections named by their translation key.
#include "modelbase/printer/drawings_section.h"

namespace printer {

drawings_section::drawings_section(std::string translation_key)
    : m_key(std::move(translation_key)), m_display_name(m_key)
{
}

drawings_section::~drawings_section() = default;

} // namespace printer
