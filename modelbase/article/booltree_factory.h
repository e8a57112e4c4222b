// The leaf factory: creates article-rule leaves by property name. The
// catalogue registers its leaf classes when it is loaded and removes them
// when it is unloaded.
#pragma once

#include "modelbase/article/booltree.h"

#include <map>
#include <string>

namespace zel::article {

using booltree_leaf_creator = booltree_leaf* (*)();

class booltree_factory
{
public:
    // Replaces any creator registered under the key before; a null creator unregisters it.
    void register_leaf(const std::string& key, booltree_leaf_creator creator);
    void unregister_leaf(const std::string& key);
    bool is_registered(const std::string& key) const;
    // The creator registered under the key, or null.
    booltree_leaf_creator find_creator(const std::string& key) const;
    // A new leaf (the caller owns it), or null when nothing is registered under the key.
    booltree_leaf* create(const std::string& key) const;

private:
    std::map<std::string, booltree_leaf_creator> m_creators;
};

booltree_factory& get_booltree_factory();

} // namespace zel::article
