// The colour loaders' shared steps.
#include "modelbase/colors/color_loading.h"

#include "graphics/texture_manager.h"
#include "graphics/tga.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"

namespace zel {

// Joins registered colours and groups row by row, and turns TGA paths into texture ids. Both link
// functions look their two ends up in the global repositories, so colours and groups have to be
// registered before the rows that join them. They note their step in the caller's
// color_load_progress, whose counters failure_message puts into the error text: block 2, step 3,
// row 17 reads "(block 2/3/17)".
std::string color_load_progress::failure_message(const std::string& cause) const
{
    return "Unable to initialize collection color repository, (block " + std::to_string(block) + "/" +
           std::to_string(step) + "/" + std::to_string(rows) + ") exception: " + cause;
}

unsigned unsigned_value(int value)
{
    // A bare cast would wrap: -1 would become the largest unsigned value, and a group member with
    // that sequence number would sort last instead of first.
    return value < 0 ? 0u : static_cast<unsigned>(value);
}

bool link_group_color(const std::string& group_id, const std::string& color_id, unsigned sequence,
                      color_load_progress& at)
{
    refcount_ptr<color_group> group = find_color_group(group_id);
    refcount_ptr<object_color> color = find_color(color_id);
    // Set before the add, so that an exception thrown there is reported with step 3.
    at.step = 3;
    if (group && color) {
        return group->add_color(color, sequence);
    }
    at.step = 4;
    if (!group) {
        log_error("Color Group " + group_id + " does not exist");
    }
    if (!color) {
        log_error("Color " + color_id + " does not exist");
    }
    return false;
}

bool link_subgroup(const std::string& group_id, const std::string& subgroup_id, unsigned sequence,
                   color_load_progress& at)
{
    refcount_ptr<color_group> group = find_color_group(group_id);
    refcount_ptr<color_group> sub = find_color_group(subgroup_id);
    at.step = 3;
    if (group && sub) {
        // The sub-group is asked, not the group: if B already holds A, adding B to A would close
        // the circle. A group also contains itself, so linking it to itself ends here too.
        // add_subgroup refuses the same case, but the log line comes from here.
        if (sub->contains_group(group)) {
            log_error("Detected circular reference trying to add \\ncolor group " + subgroup_id +
                      " to color group " + group_id + ".");
            return false;
        }
        return group->add_subgroup(sub, sequence);
    }
    at.step = 4;
    if (!group) {
        log_error("Color Group " + group_id + " does not exist");
    }
    if (!sub) {
        log_error("Color Group " + subgroup_id + " does not exist");
    }
    return false;
}

unsigned texture_from_file(const std::string& path, graphics::texture_manager& manager,
                           std::map<std::string, unsigned>* cache)
{
    if (cache) {
        auto cached = cache->find(path);
        if (cached != cache->end()) {
            return cached->second;
        }
    }
    // An exception leaves the cache untouched, so a later call with the same path tries the file
    // again.
    const unsigned id = manager.create_texture_from_tga(path);
    if (cache) {
        cache->emplace(path, id);
    }
    return id;
}

} // namespace zel
