// The global colour repositories that the catalogue's and the program's
// loaders fill and every part reads: colours by id, colour groups and user
// interface colour groups by id, default colours by key, texture parameters
// by texture id. An id inserted a second time keeps its first entry.
#pragma once

#include "graphics/appearance.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <map>
#include <string>

namespace zel {

// The colour repository: colours by id.
class color_map
{
public:
    using map_type = std::map<std::string, refcount_ptr<object_color>>;

    // False (the first colour stays) when the id is present already; false for an empty colour.
    bool insert(const refcount_ptr<object_color>& color);
    // Takes the colour of that id out (false when there is none).
    bool erase(const std::string& id);
    refcount_ptr<object_color> find(const std::string& id) const;
    std::size_t size() const { return m_colors.size(); }
    map_type::const_iterator begin() const { return m_colors.begin(); }
    map_type::const_iterator end() const { return m_colors.end(); }
    void clear() { m_colors.clear(); }

private:
    map_type m_colors;
};

using color_group_map = std::map<std::string, refcount_ptr<color_group>>;

// A name and texture parameters, kept by texture id.
struct texture_specs
{
    std::string name;
    object_color::texture_params params;
};

color_map& get_color_repos();
// Empty when the id is unknown.
refcount_ptr<object_color> find_color(const std::string& id);

// Callers insert directly (an id already present keeps its group).
color_group_map& get_color_group_repos();
color_group_map& get_ui_color_group_repos();
// Empty when no group has that name.
refcount_ptr<color_group> find_color_group(const std::string& name);
refcount_ptr<color_group> find_ui_color_group(const std::string& name);

// Registers the colour that get_default_color answers for the key; a key
// registered before keeps its colour (answers false), as does an empty colour.
bool add_default_color(const std::string& key, const refcount_ptr<object_color>& color);
// Empty when no colour is registered for the key.
refcount_ptr<object_color> get_default_color(const std::string& key);
// Takes the key's colour out (false when none is registered).
bool remove_default_color(const std::string& key);
// Every default colour by key.
const std::map<std::string, refcount_ptr<object_color>>& get_default_colors();

// Global texture table: a texture id registered before keeps its entry.
bool add_texture_params(const std::string& texture_id, const texture_specs& specs);
// Null when the texture id is unknown.
const texture_specs* find_texture_params(const std::string& texture_id);

// The colour a part takes when its default colour is missing or refused: a
// neutral grey under the id "FALLBACK_COLOR", kept in no repository.
refcount_ptr<object_color> get_fallback_color();

// The edge pen that goes with a fill: width 1, solid, the brush colour at half
// brightness with the brush's alpha.
graphics::pen get_normal_pen(const graphics::brush& brush);

// Empties every repository above (tests, and the plug-in when it is unloaded).
void clear_color_repositories();

} // namespace zel
