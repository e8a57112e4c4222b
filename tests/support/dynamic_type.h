// The dynamic type of the object that a pointer or smart pointer points at,
// for type checks: the object is named first, so that the check does not ask
// typeid of a call (a smart pointer's operator*, a getter), which it would
// evaluate inside an unevaluated-looking operand. A null pointer answers the
// type of nullptr, so that the check fails naming it instead of crashing.
#pragma once

#include <cstddef>
#include <typeindex>
#include <typeinfo>

namespace zeltest {

template <typename Pointer>
std::type_index dynamic_type(const Pointer& pointer)
{
    if (!pointer) {
        return std::type_index(typeid(std::nullptr_t));
    }
    const auto& object = *pointer;
    return std::type_index(typeid(object));
}

} // namespace zeltest
