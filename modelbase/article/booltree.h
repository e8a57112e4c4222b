// Condition trees of the article-code rules: leaves test one property of an
// object against a stored value; combine nodes join two conditions.
#pragma once

#include "modelbase/evaluatable.h"
#include "util/refcount_ptr.h"

#include <string>

namespace zel::article {

enum property_operator : int
{
    PO_EQUAL = 0,
    PO_GREATER = 1,
    PO_GREATER_EQUAL = 2,
    PO_SMALLER = 4,
    PO_SMALLER_EQUAL = 5,
    PO_MEMBER = 6,
    PO_UNEQUAL = 10,
};

// 0 is AND; any other value is OR.
enum logical_operator : int
{
    LO_AND = 0,
    LO_OR = 1,
};

class booltree_node
{
public:
    booltree_node();
    booltree_node(const booltree_node&) = delete;
    booltree_node& operator=(const booltree_node&) = delete;
    virtual ~booltree_node();
    virtual bool evaluate(const evaluatable& object) const = 0;
};

// Base of the property leaves. The comparisons apply the operator to the
// object's value (left) and the stored value (right), then the negation:
// - numbers (int, double, bool) compare numerically with the stored value read
//   as a number ("true"/"yes" count as 1, "false"/"no" as 0); a stored value
//   that is no number equals nothing, so only "unequal" holds; compared with a
//   flag, every stored number other than 0 is true;
// - texts compare byte-wise (ASCII case ignored when asked);
// - "member": the stored value is a ';'-separated list (blanks around items
//   ignored) and the test holds when the value equals an item;
// - an operator code not listed tests false.
class booltree_leaf : public booltree_node
{
public:
    booltree_leaf();
    ~booltree_leaf() override;

    void set_compare_value(std::string value) { m_compare_value = std::move(value); }
    void set_property(std::string property) { m_property = std::move(property); }
    void set_operator(property_operator op) { m_operator = op; }
    void set_negate(bool negate) { m_negate = negate; }

    const std::string& get_property() const { return m_property; }
    property_operator get_operator() const { return m_operator; }
    const std::string& get_compare_value() const { return m_compare_value; }
    bool negate() const { return m_negate; }

    bool compare(int value) const;
    bool compare(double value) const;
    bool compare(bool value) const;
    bool compare_string(const std::string& value, bool ignore_case) const;

private:
    bool compare_number(double value, bool as_flag) const;

    std::string m_property;
    std::string m_compare_value;
    property_operator m_operator = PO_EQUAL;
    bool m_negate = false;
};

// Two operands, each possibly negated, joined by AND or OR. A missing operand is false.
class booltree_combine : public booltree_node
{
public:
    booltree_combine();
    ~booltree_combine() override;

    void set_node1(refcount_ptr<booltree_node> node) { m_node1 = std::move(node); }
    void set_node2(refcount_ptr<booltree_node> node) { m_node2 = std::move(node); }
    void set_negate_node1(bool negate) { m_negate1 = negate; }
    void set_negate_node2(bool negate) { m_negate2 = negate; }
    void set_logical_operator(logical_operator op) { m_operator = op; }

    const refcount_ptr<booltree_node>& get_node1() const { return m_node1; }
    const refcount_ptr<booltree_node>& get_node2() const { return m_node2; }
    bool negate_node1() const { return m_negate1; }
    bool negate_node2() const { return m_negate2; }
    int get_logical_operator() const { return m_operator; }

    // Raises zel_msg_exception when the tree leads back to this node.
    bool evaluate(const evaluatable& object) const override;

    // Drops both operands (breaks reference cycles when the rules are cleared).
    void unlink();

private:
    refcount_ptr<booltree_node> m_node1;
    refcount_ptr<booltree_node> m_node2;
    bool m_negate1 = false;
    bool m_negate2 = false;
    logical_operator m_operator = LO_AND;
    mutable bool m_evaluating = false;
};

} // namespace zel::article
