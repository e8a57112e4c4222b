// Composing code texts from atomic, selector and sequence subcodes.
#include "modelbase/article/subcode.h"

#include "modelbase/article/cycle_guard.h"

namespace zel::article {

subcode::subcode() = default;
subcode::~subcode() = default;

subcode_type_atomic::subcode_type_atomic() = default;
subcode_type_atomic::~subcode_type_atomic() = default;

std::string subcode_type_atomic::get_code_string(const evaluatable&) const
{
    return m_code;
}

conditional_subcode::conditional_subcode() = default;
conditional_subcode::~conditional_subcode() = default;

void conditional_subcode::unlink()
{
    m_subcode = refcount_ptr<subcode>();
    m_condition = refcount_ptr<booltree_node>();
}

subcode_type_selector::subcode_type_selector() = default;
subcode_type_selector::~subcode_type_selector() = default;

void subcode_type_selector::add_conditional_subcode(refcount_ptr<conditional_subcode> alternative)
{
    m_alternatives.push_back(std::move(alternative));
}

std::string subcode_type_selector::get_code_string(const evaluatable& object) const
{
    cycle_guard guard(m_evaluating, static_cast<const subcode*>(this), "selector subcode");
    for (const auto& alternative : m_alternatives) {
        if (alternative && alternative->get_condition() && alternative->get_condition()->evaluate(object)) {
            const auto& code = alternative->get_subcode();
            return code ? code->get_code_string(object) : std::string();
        }
    }
    return m_default ? m_default->get_code_string(object) : std::string();
}

void subcode_type_selector::unlink()
{
    m_default = refcount_ptr<subcode>();
    m_alternatives.clear();
}

subcode_type_sequence::subcode_type_sequence() = default;
subcode_type_sequence::~subcode_type_sequence() = default;

void subcode_type_sequence::add_subcode(refcount_ptr<subcode> element)
{
    m_elements.push_back(std::move(element));
}

std::string subcode_type_sequence::get_code_string(const evaluatable& object) const
{
    cycle_guard guard(m_evaluating, static_cast<const subcode*>(this), "sequence subcode");
    std::string code;
    for (const auto& element : m_elements) {
        if (element) {
            code += element->get_code_string(object);
        }
    }
    return code;
}

void subcode_type_sequence::unlink()
{
    m_elements.clear();
}

} // namespace zel::article
