// The Rundvik profile buttons' commands.
#include "catalogue/editing/rundvik_profile_commands.h"

#include "catalogue/doors/door_descriptors.h"
#include "catalogue/editing/door_part_tools.h"
#include "catalogue/frames/placing_tools.h"
#include "modelbase/p_interface.h"
#include "util/zel_exception.h"

#include <initializer_list>

namespace doors_rundvik_profile_commands {

using namespace zel::doors;

void start(std::initializer_list<door_line_index> lines, int profile_kind)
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

} // namespace doors_rundvik_profile_commands

namespace zel::doors::rundvik {

using doors_rundvik_profile_commands::start;

void start_change_profiles_rv25l()
{
    start({rundvik_rolling}, 2);
}

void start_change_profiles_rv25u()
{
    start({rundvik_rolling}, 1);
}

void start_change_profiles_rv35()
{
    start({rundvik_hanging, rundvik_rolling}, 3);
}

void start_change_profiles_rv45()
{
    start({rundvik_hanging, rundvik_rolling}, 4);
}

void start_change_profiles_rv55()
{
    start({rundvik_hanging, rundvik_rolling}, 5);
}

} // namespace zel::doors::rundvik
