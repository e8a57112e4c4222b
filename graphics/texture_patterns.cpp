// The hatch-pattern repository.
#include "graphics/texture_patterns.h"

#include "graphics/bitmap.h"
#include "graphics/texture_manager.h"
#include "graphics/textures.h"

#include "util/zel_assert.h"

#include <algorithm>

namespace graphics {

// Needs an installed texture manager. Each call appends one id, and the position in m_ids is the
// style number, so the first call supplies diagonal_hatch.
void pattern_repos::init()
{
    texture_manager* manager = get_global_texture_manager();
    ZEL_ASSERT(manager != nullptr);
    bitmap tile;
    make_hatched_texture(color(0, 0, 0), color(255, 255, 255), 0.5f, 0.1f, 0.5f, 64, tile);
    m_ids.push_back(manager->create_texture(tile));
}

bool pattern_repos::is_pattern(unsigned id) const
{
    return std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end();
}

unsigned pattern_repos::get_texture_id(style s) const
{
    ZEL_ASSERT(s < m_ids.size());
    // The style serves directly as an index; without an earlier init there is no entry to return.
    return m_ids[s];
}

pattern_repos& get_pattern_repos()
{
    static pattern_repos repos;
    return repos;
}

} // namespace graphics
