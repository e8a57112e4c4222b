// What the colour loaders of the program (general colours) and of the
// catalogue share: the counters that a failed load names, the linking of
// colours and sub-groups into groups with the log lines for missing references
// and circles, and texture files read once through the texture manager.
#pragma once

#include <map>
#include <string>

namespace graphics {
class texture_manager;
}

namespace zel {

// Where a colour load stands: the block, the step within the current row and
// the rows begun in the block.
struct color_load_progress
{
    int block = 0;
    int step = 0;
    int rows = 0;

    void start_block(int b)
    {
        block = b;
        step = 0;
        rows = 0;
    }
    // "Unable to initialize collection color repository, (block B/S/R) exception: <cause>".
    std::string failure_message(const std::string& cause) const;
};

// A whole number read from a colour table for an unsigned value (colour
// components, thickness, sequence numbers): a negative one counts as 0.
unsigned unsigned_value(int value);

// Adds the colour to the group, both found by id (step 3). A missing one is
// logged as "Color Group <id> does not exist" and "Color <id> does not exist",
// the group first (step 4), and the row is skipped. True when added.
bool link_group_color(const std::string& group_id, const std::string& color_id, unsigned sequence,
                      color_load_progress& at);

// Nests the sub-group in the group, both found by id (step 3), unless the
// sub-group already contains the group: that circle is logged as "Detected
// circular reference trying to add \ncolor group <sub> to color group <group>."
// (a backslash and an n, not a line break). A missing group is logged as
// "Color Group <id> does not exist", the group before the sub-group (step 4).
// True when nested.
bool link_subgroup(const std::string& group_id, const std::string& subgroup_id, unsigned sequence,
                   color_load_progress& at);

// The texture of a TGA file: the cached id, or the file handed to the
// manager once (texture_manager::create_texture_from_tga), then cached under
// its path (a null cache keeps nothing). graphics::tga_exception passes when
// the file cannot be read.
unsigned texture_from_file(const std::string& path, graphics::texture_manager& manager,
                           std::map<std::string, unsigned>* cache);

} // namespace zel
