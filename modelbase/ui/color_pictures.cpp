// The store of colour pictures by colour id.
#include "modelbase/ui/color_pictures.h"

#include "modelbase/colors/object_color.h"

#include <functional>
#include <map>
#include <memory>

namespace zel {

namespace {

// Keeps two process-wide maps keyed by colour id: the pictures made so far and the makers still
// waiting to draw one. Both lookups go through picture_of while a maker waits, so the drawing
// happens on the first ask. Nothing here locks the maps.
std::map<std::string, std::unique_ptr<color_picture>>& pictures()
{
    static std::map<std::string, std::unique_ptr<color_picture>> store;
    return store;
}

std::map<std::string, std::function<void(color_picture&)>>& makers()
{
    static std::map<std::string, std::function<void(color_picture&)>> store;
    return store;
}

color_picture& picture_of(const std::string& color_id)
{
    std::unique_ptr<color_picture>& picture = pictures()[color_id];
    if (!picture) {
        picture = std::make_unique<color_picture>();
    }
    // The maker leaves the list before it draws: it runs once, whatever it asks.
    if (auto maker = makers().find(color_id); maker != makers().end()) {
        // Moved out first because erasing the entry destroys the function stored in it. If the
        // maker throws, it is already gone, and the next ask returns the picture as it was left.
        const std::function<void(color_picture&)> draw = std::move(maker->second);
        makers().erase(maker);
        draw(*picture);
    }
    return *picture;
}

} // namespace

color_picture& get_bitmap(const object_color& color)
{
    return picture_of(color.get_id());
}

const color_picture* find_bitmap(const std::string& color_id)
{
    // A waiting maker counts as a picture, so this lookup may draw.
    if (makers().count(color_id)) {
        return &picture_of(color_id);
    }
    auto found = pictures().find(color_id);
    return found == pictures().end() ? nullptr : found->second.get();
}

void defer_bitmap(const std::string& color_id, std::function<void(color_picture&)> maker)
{
    if (maker) {
        // A maker given after the picture was made draws onto that same picture at the next ask.
        makers()[color_id] = std::move(maker);
    }
}

void forget_bitmap(const std::string& color_id)
{
    makers().erase(color_id);
    // References and pointers handed out earlier for this id end here.
    pictures().erase(color_id);
}

void clear_color_pictures()
{
    makers().clear();
    pictures().clear();
}

} // namespace zel
