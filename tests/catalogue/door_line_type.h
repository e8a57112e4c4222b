// A door type of a named line that makes no parts: what the start panel and
// the door frames need of a door factory (its name and its line's descriptor).
#pragma once

#include "catalogue/doors/core/door_factory.h"

#include <string>

namespace qrvtest {

class line_type : public zel::doors::door_factory
{
public:
    line_type(std::string name, std::string line) : m_name(std::move(name)), m_line(std::move(line)) {}
    std::string get_name() const override { return m_name; }
    std::string get_info_name() const override { return m_line; }
    zel::doors::base_profile* create_side_profile() override { return nullptr; }
    int get_info_value(int track_count) const override { return 430 * track_count; }
    zel::doors::door* create_door() override { return nullptr; }
    zel::doors::base_bottom_profile* create_bottom_profile() override { return nullptr; }
    zel::doors::filling* create_filling() override { return nullptr; }

private:
    std::string m_name;
    std::string m_line;
};

} // namespace qrvtest
