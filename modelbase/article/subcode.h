// Code fragments of the article-code rules: fixed texts, sequences of
// fragments, and selectors that choose a fragment by condition.
#pragma once

#include "modelbase/article/booltree.h"

#include <string>
#include <vector>

namespace zel::article {

class subcode
{
public:
    subcode();
    subcode(const subcode&) = delete;
    subcode& operator=(const subcode&) = delete;
    virtual ~subcode();
    virtual std::string get_code_string(const evaluatable& object) const = 0;
};

class subcode_type_atomic : public subcode
{
public:
    subcode_type_atomic();
    ~subcode_type_atomic() override;

    void set_code_string(std::string code) { m_code = std::move(code); }
    const std::string& get_code() const { return m_code; }
    std::string get_code_string(const evaluatable& object) const override;

private:
    std::string m_code;
};

// A subcode guarded by a condition. A missing condition never holds.
class conditional_subcode
{
public:
    conditional_subcode();
    ~conditional_subcode();
    conditional_subcode(const conditional_subcode&) = delete;
    conditional_subcode& operator=(const conditional_subcode&) = delete;

    void set_subcode(refcount_ptr<subcode> code) { m_subcode = std::move(code); }
    void set_condition(refcount_ptr<booltree_node> condition) { m_condition = std::move(condition); }
    const refcount_ptr<subcode>& get_subcode() const { return m_subcode; }
    const refcount_ptr<booltree_node>& get_condition() const { return m_condition; }

    void unlink();

private:
    refcount_ptr<subcode> m_subcode;
    refcount_ptr<booltree_node> m_condition;
};

// The code of the first alternative whose condition holds; else that of the
// default; else the empty text.
class subcode_type_selector : public subcode
{
public:
    subcode_type_selector();
    ~subcode_type_selector() override;

    void set_default_subcode(refcount_ptr<subcode> code) { m_default = std::move(code); }
    const refcount_ptr<subcode>& get_default_subcode() const { return m_default; }
    // Appends an alternative at the end.
    void add_conditional_subcode(refcount_ptr<conditional_subcode> alternative);
    const std::vector<refcount_ptr<conditional_subcode>>& get_conditional_subcodes() const { return m_alternatives; }

    // Raises zel_msg_exception when the rules lead back to this selector.
    std::string get_code_string(const evaluatable& object) const override;
    void unlink();

private:
    refcount_ptr<subcode> m_default;
    std::vector<refcount_ptr<conditional_subcode>> m_alternatives;
    mutable bool m_evaluating = false;
};

// The codes of its elements joined in order, without separator.
class subcode_type_sequence : public subcode
{
public:
    subcode_type_sequence();
    ~subcode_type_sequence() override;

    // Appends an element at the end.
    void add_subcode(refcount_ptr<subcode> element);
    const std::vector<refcount_ptr<subcode>>& get_subcodes() const { return m_elements; }

    // Raises zel_msg_exception when the rules lead back to this sequence.
    std::string get_code_string(const evaluatable& object) const override;
    void unlink();

private:
    std::vector<refcount_ptr<subcode>> m_elements;
    mutable bool m_evaluating = false;
};

} // namespace zel::article
