// Acyclic visitors over the object classes: a concrete visitor derives from
// zel::visitor and from one zel::base_visitor<T> mix-in per class it handles.
// An object's accept(visitor, go_up) visits when the visitor has the mix-in of
// the object's own class; otherwise, with go_up set, it asks its base class.
#pragma once

namespace zel {

class visitor
{
public:
    visitor();
    visitor(const visitor&) = default;
    visitor& operator=(const visitor&) = default;
    virtual ~visitor();
};

template <class T> class base_visitor
{
public:
    virtual ~base_visitor() = default;
    virtual void visit(T& object) = 0;
};

// The first step of every accept: visits self as a Self when v has the
// base_visitor<Self> mix-in and answers whether it did.
template <class Self> bool visit_as(Self& self, visitor& v)
{
    if (auto* handler = dynamic_cast<base_visitor<Self>*>(&v)) {
        handler->visit(self);
        return true;
    }
    return false;
}

} // namespace zel
