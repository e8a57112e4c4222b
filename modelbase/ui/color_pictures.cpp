// The store of colour pictures by colour id.
#include "modelbase/ui/color_pictures.h"

#include "modelbase/colors/object_color.h"

#include <map>
#include <memory>

namespace zel {

namespace {

std::map<std::string, std::unique_ptr<color_picture>>& pictures()
{
    static std::map<std::string, std::unique_ptr<color_picture>> store;
    return store;
}

} // namespace

color_picture& get_bitmap(const object_color& color)
{
    std::unique_ptr<color_picture>& picture = pictures()[color.get_id()];
    if (!picture) {
        picture = std::make_unique<color_picture>();
    }
    return *picture;
}

const color_picture* find_bitmap(const std::string& color_id)
{
    auto found = pictures().find(color_id);
    return found == pictures().end() ? nullptr : found->second.get();
}

void forget_bitmap(const std::string& color_id)
{
    pictures().erase(color_id);
}

void clear_color_pictures()
{
    pictures().clear();
}

} // namespace zel
