// The hatch-pattern textures, indexed by style.
#pragma once

#include <vector>

namespace graphics {

class pattern_repos
{
public:
    enum style : unsigned
    {
        diagonal_hatch = 0, // black diagonal bands on white, the pattern of init
    };

    // Makes one more hatch texture with the installed texture manager.
    void init();
    bool is_pattern(unsigned id) const;
    // Requires a pattern of that style to have been made.
    unsigned get_texture_id(style s) const;

private:
    std::vector<unsigned> m_ids;
};

// The process's pattern repository, made empty on first use.
pattern_repos& get_pattern_repos();

} // namespace graphics
