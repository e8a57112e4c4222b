// Marks a rule object as being evaluated; meeting it again before it is done
// means the rules refer back to themselves, which raises an error instead of
// recursing forever.
#pragma once

#include "modelbase/article/repositories.h"
#include "util/zel_exception.h"

namespace zel::article {

class cycle_guard
{
public:
    cycle_guard(bool& evaluating, const void* rule, const char* kind) : m_evaluating(evaluating)
    {
        if (evaluating) {
            ZEL_THROW_MSG(std::string("Article rule cycle: ") + kind + " \"" + rule_id_of(rule) +
                          "\" refers back to itself");
        }
        evaluating = true;
    }
    ~cycle_guard() { m_evaluating = false; }
    cycle_guard(const cycle_guard&) = delete;
    cycle_guard& operator=(const cycle_guard&) = delete;

private:
    bool& m_evaluating;
};

} // namespace zel::article
