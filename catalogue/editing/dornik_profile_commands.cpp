// The Dornik profile buttons' commands and the side-profile tool's start.
#include "catalogue/editing/dornik_profile_commands.h"

#include "catalogue/editing/door_part_tools.h"
#include "catalogue/editing/placing_tools.h"
#include "modelbase/p_interface.h"
#include "util/zel_exception.h"

namespace zel::doors {

void start_change_door_profiles(std::initializer_list<door_line_index> lines, int profile_kind)
{
    zel::p_interface* host = current_frame_collection().get_frame_host();
    if (!host) {
        ZEL_THROW_MSG("the catalogue has no host to install the side-profile tool in");
    }
    mouse_change_door_profiles& tool = change_door_profiles_tool();
    // An earlier command's lines would let this kind onto their systems.
    tool.clear_doors_infos();
    for (const door_line_index line : lines) {
        tool.add_doors_info(get_doors_info_entry(line));
    }
    tool.set_profile_kind(profile_kind);
    host->set_mouse_handler(&tool);
}

namespace dornik {

void start_change_to_dornik_profile()
{
    start_change_door_profiles({dornik_rolling}, 1);
}

void start_change_to_dornik_reduced_profile()
{
    start_change_door_profiles({dornik_rolling}, 2);
}

} // namespace dornik

} // namespace zel::doors
