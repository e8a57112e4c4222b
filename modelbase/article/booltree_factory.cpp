// The leaf factory: creators by property name.
#include "modelbase/article/booltree_factory.h"

#include "modelbase/objects/object_color_leaf.h"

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

booltree_leaf_creator booltree_factory::find_creator(const std::string& key) const
{
    auto it = m_creators.find(key);
    return it == m_creators.end() ? nullptr : it->second;
}

booltree_leaf* booltree_factory::create(const std::string& key) const
{
    auto it = m_creators.find(key);
    return it == m_creators.end() ? nullptr : it->second();
}

booltree_factory& get_booltree_factory()
{
    // modelbase's own leaf for the object colour; the catalogue may replace it.
    static booltree_factory factory = [] {
        booltree_factory f;
        f.register_leaf(PT_OBJECT_COLOR, &create_object_color_leaf);
        return f;
    }();
    return factory;
}

} // namespace zel::article
