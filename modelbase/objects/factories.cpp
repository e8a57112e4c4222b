// The global factories.
#include "modelbase/objects/factories.h"

namespace zel {

object_factory& get_object_factory()
{
    // Built on the first call, so creators can be filed even during static initialization of other
    // files.
    static object_factory factory;
    return factory;
}

eo_object_factory& get_eo_object_factory()
{
    static eo_object_factory factory;
    return factory;
}

assistant_factory& get_assistant_factory()
{
    static assistant_factory factory;
    return factory;
}

object* create_object(const std::string& key)
{
    const object_factory& factory = get_object_factory();
    auto it = factory.find(key);
    // Calling an empty std::function would throw, so an empty creator counts as an unknown key.
    if (it == factory.end() || !it->second) {
        return nullptr;
    }
    return it->second();
}

} // namespace zel
