// The leaf factory: creators by property name.
#include "modelbase/article/booltree_factory.h"

namespace zel::article {

void booltree_factory::register_leaf(const std::string& key, booltree_leaf_creator creator)
{
    if (creator) {
        m_creators[key] = creator;
    } else {
        m_creators.erase(key);
    }
}

void booltree_factory::unregister_leaf(const std::string& key)
{
    m_creators.erase(key);
}

bool booltree_factory::is_registered(const std::string& key) const
{
    return m_creators.contains(key);
}

booltree_leaf* booltree_factory::create(const std::string& key) const
{
    auto it = m_creators.find(key);
    return it == m_creators.end() ? nullptr : it->second();
}

booltree_factory& get_booltree_factory()
{
    static booltree_factory factory;
    return factory;
}

} // namespace zel::article
