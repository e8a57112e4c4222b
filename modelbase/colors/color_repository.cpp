// The global colour repositories, defaults, texture table and fallback colour.
#include "modelbase/colors/color_repository.h"

namespace zel {

namespace {

// Keeps the global colour tables as function-local statics, each built on first use, so that
// initialisers elsewhere can fill them in any order. Colour and group lookups hand out counted
// pointers, which keep a found object alive after its entry is erased. Texture parameters differ:
// find_texture_params answers with a pointer into the table itself.
std::map<std::string, refcount_ptr<object_color>>& default_colors()
{
    static std::map<std::string, refcount_ptr<object_color>> colors;
    return colors;
}

std::map<std::string, texture_specs>& texture_table()
{
    static std::map<std::string, texture_specs> table;
    return table;
}

template <class Map> typename Map::mapped_type find_in(const Map& map, const std::string& key)
{
    // Searched with find because operator[] would add an entry for an unknown key. A missing key
    // gives a default-constructed value, which for the pointer maps is an empty pointer.
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type() : it->second;
}

} // namespace

bool color_map::insert(const refcount_ptr<object_color>& color)
{
    // The pointer is tested first because the key is read through it. emplace leaves an existing
    // entry alone and reports that in second, hence false for a repeated id.
    return color && m_colors.emplace(color->get_id(), color).second;
}

bool color_map::erase(const std::string& id)
{
    return m_colors.erase(id) > 0;
}

refcount_ptr<object_color> color_map::find(const std::string& id) const
{
    return find_in(m_colors, id);
}

color_map& get_color_repos()
{
    static color_map repository;
    return repository;
}

refcount_ptr<object_color> find_color(const std::string& id)
{
    return get_color_repos().find(id);
}

color_group_map& get_color_group_repos()
{
    static color_group_map groups;
    return groups;
}

color_group_map& get_ui_color_group_repos()
{
    static color_group_map groups;
    return groups;
}

refcount_ptr<color_group> find_color_group(const std::string& name)
{
    return find_in(get_color_group_repos(), name);
}

refcount_ptr<color_group> find_ui_color_group(const std::string& name)
{
    return find_in(get_ui_color_group_repos(), name);
}

bool add_default_color(const std::string& key, const refcount_ptr<object_color>& color)
{
    // The key need not be the colour's id, so one colour can serve several keys.
    return color && default_colors().emplace(key, color).second;
}

refcount_ptr<object_color> get_default_color(const std::string& key)
{
    return find_in(default_colors(), key);
}

bool remove_default_color(const std::string& key)
{
    return default_colors().erase(key) > 0;
}

const std::map<std::string, refcount_ptr<object_color>>& get_default_colors()
{
    return default_colors();
}

bool add_texture_params(const std::string& texture_id, const texture_specs& specs)
{
    return texture_table().emplace(texture_id, specs).second;
}

const texture_specs* find_texture_params(const std::string& texture_id)
{
    auto it = texture_table().find(texture_id);
    // The address stays valid while more entries are added, since std::map does not move its
    // elements, but not beyond clear_color_repositories.
    return it == texture_table().end() ? nullptr : &it->second;
}

refcount_ptr<object_color> get_fallback_color()
{
    // All callers share this one object, so a flag set through one pointer shows for every holder.
    // It has no translation repository, and its display name is therefore the plain id.
    static refcount_ptr<object_color> fallback(
        new object_color("FALLBACK_COLOR", nullptr, 160, 160, 160, 255, 0.0, 1.0f, 0, ""));
    return fallback;
}

graphics::pen get_normal_pen(const graphics::brush& brush)
{
    // A fill of 160, 160, 160 with alpha 100 gets an edge of 80, 80, 80 with alpha still 100, so a
    // see-through part has an equally see-through edge.
    const graphics::color& c = brush.get_color();
    graphics::color half(c.get_red_component() / 2, c.get_green_component() / 2, c.get_blue_component() / 2,
                         c.get_alpha_component());
    return graphics::pen(half, 1, 0);
}

void clear_color_repositories()
{
    // Drops only the references held by the tables: colours and groups still held elsewhere live
    // on, and the fallback colour is not affected.
    get_color_repos().clear();
    get_color_group_repos().clear();
    get_ui_color_group_repos().clear();
    default_colors().clear();
    texture_table().clear();
}

} // namespace zel
