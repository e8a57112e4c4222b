// A section of the order drawings (floor plan, doors, ...) that the user can
// switch on or off; its display name is the translation of its key.
#pragma once

#include <string>

namespace printer {

class drawings_section
{
public:
    explicit drawings_section(std::string translation_key);
    ~drawings_section();

    const std::string& get_translation_key() const { return m_key; }
    void set_display_name(std::string name) { m_display_name = std::move(name); }
    // The key until a display name is set.
    const std::string& get_display_name() const { return m_display_name; }
    void set_active(bool active) { m_active = active; }
    bool is_active() const { return m_active; }

private:
    std::string m_key;
    std::string m_display_name;
    bool m_active = true;
};

} // namespace printer
