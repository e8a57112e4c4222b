// Test assistants: the abstract operations of an assistant answered with
// nothing, on the program's base or the catalogue's.
#pragma once

#include "modelbase/assistants/assistant.h"

#include <string>
#include <vector>

namespace qrvtest {

template <class Base>
struct idle_assistant : Base
{
    using Base::Base;
    zel::assistant_action get_action(const std::string&) override { return {}; }
    void evaluate() override {}
    std::vector<std::string> get_info_ids() override { return {}; }
    std::string get_text(const std::string&) override { return {}; }
};

} // namespace qrvtest
