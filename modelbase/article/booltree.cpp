// Leaf comparisons and the evaluation of combine nodes.
#include "modelbase/article/booltree.h"

#include "modelbase/article/cycle_guard.h"

#include <algorithm>
#include <charconv>
#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace zel::article {

namespace {

std::string_view trimmed(std::string_view text)
{
    auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string lower_ascii(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

// A stored value read as a number.
std::optional<double> as_number(std::string_view text)
{
    text = trimmed(text);
    std::string word = lower_ascii(text);
    if (word == "true" || word == "yes") {
        return 1.0;
    }
    if (word == "false" || word == "no") {
        return 0.0;
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string_view> list_items(std::string_view list)
{
    std::vector<std::string_view> items;
    for (std::size_t start = 0;;) {
        std::size_t end = list.find(';', start);
        items.push_back(trimmed(list.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) {
            return items;
        }
        start = end + 1;
    }
}

bool holds(property_operator op, std::partial_ordering order)
{
    switch (op) {
    case PO_EQUAL: return order == 0;
    case PO_GREATER: return order > 0;
    case PO_GREATER_EQUAL: return order >= 0;
    case PO_SMALLER: return order < 0;
    case PO_SMALLER_EQUAL: return order <= 0;
    case PO_UNEQUAL: return order != 0;
    default: return false;
    }
}

} // namespace

booltree_node::booltree_node() = default;
booltree_node::~booltree_node() = default;

booltree_leaf::booltree_leaf() = default;
booltree_leaf::~booltree_leaf() = default;

bool booltree_leaf::compare(int value) const
{
    return compare_number(value, false);
}

bool booltree_leaf::compare(double value) const
{
    return compare_number(value, false);
}

bool booltree_leaf::compare(bool value) const
{
    return compare_number(value ? 1.0 : 0.0, true);
}

bool booltree_leaf::compare_number(double value, bool as_flag) const
{
    // As a flag, any stored number other than 0 is true (so -1, the database's yes, is too).
    auto stored_number = [as_flag](std::string_view text) -> std::optional<double> {
        std::optional<double> number = as_number(text);
        if (number && as_flag) {
            return *number != 0 ? 1.0 : 0.0;
        }
        return number;
    };
    bool test = false;
    if (m_operator == PO_MEMBER) {
        for (std::string_view item : list_items(m_compare_value)) {
            std::optional<double> number = stored_number(item);
            test = test || (number && *number == value);
        }
    } else if (std::optional<double> stored = stored_number(m_compare_value)) {
        test = holds(m_operator, value <=> *stored);
    } else {
        test = m_operator == PO_UNEQUAL;
    }
    return test != m_negate;
}

bool booltree_leaf::compare_string(const std::string& value, bool ignore_case) const
{
    std::string left = ignore_case ? lower_ascii(value) : value;
    bool test = false;
    if (m_operator == PO_MEMBER) {
        for (std::string_view item : list_items(m_compare_value)) {
            test = test || left == (ignore_case ? lower_ascii(item) : std::string(item));
        }
    } else {
        std::string right = ignore_case ? lower_ascii(m_compare_value) : m_compare_value;
        test = holds(m_operator, left.compare(right) <=> 0);
    }
    return test != m_negate;
}

booltree_combine::booltree_combine() = default;
booltree_combine::~booltree_combine() = default;

bool booltree_combine::evaluate(const evaluatable& object) const
{
    cycle_guard guard(m_evaluating, static_cast<const booltree_node*>(this), "condition node");
    auto operand = [&](const refcount_ptr<booltree_node>& node, bool negate) {
        return (node && node->evaluate(object)) != negate;
    };
    bool first = operand(m_node1, m_negate1);
    if (m_operator == LO_AND) {
        return first && operand(m_node2, m_negate2);
    }
    return first || operand(m_node2, m_negate2);
}

void booltree_combine::unlink()
{
    m_node1 = refcount_ptr<booltree_node>();
    m_node2 = refcount_ptr<booltree_node>();
}

} // namespace zel::article
