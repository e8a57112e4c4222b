// zel::object_color: construction and display name.
#include "modelbase/colors/object_color.h"

#include "modelbase/translation_repository.h"

namespace zel {

// Builds a colour from its values and composes its shown name from the translated id and the
// colour code. The translation repository is a plain pointer that the colour does not own, so it
// has to outlive the last get_display_name call.
object_color::object_color(std::string id, translation_repository* repository, unsigned red, unsigned green,
                           unsigned blue, unsigned alpha, double reflection, float shininess,
                           unsigned thickness, std::string color_code)
    : m_id(std::move(id)), m_repository(repository),
      m_draw_color(red, green, blue, alpha, reflection, shininess), m_thickness(thickness),
      m_color_code(std::move(color_code))
{
}

object_color::~object_color() = default;

std::string object_color::get_display_name(bool long_form) const
{
    // Without a repository the id stands in for the translation: id "OAK" with code "12" gives
    // "OAK (12)" in the long form and "OAK" otherwise.
    std::string name = m_repository ? m_repository->get_string(m_id) : m_id;
    if (long_form && !m_color_code.empty()) {
        name += " (" + m_color_code + ")";
    }
    return name;
}

} // namespace zel
