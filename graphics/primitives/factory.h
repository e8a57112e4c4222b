// Registry that creates objects from their class names.
#pragma once

#include <map>

template <class Base, class Key> class factory
{
public:
    using creator = Base* (*)();

    // Replaces an earlier function of the same name.
    void register_class(const Key& name, creator create_fn) { m_creators[name] = create_fn; }
    // A new object owned by the caller, or null for an unknown name.
    Base* create(const Key& name) const
    {
        const auto it = m_creators.find(name);
        return it == m_creators.end() ? nullptr : it->second();
    }

private:
    std::map<Key, creator> m_creators;
};
