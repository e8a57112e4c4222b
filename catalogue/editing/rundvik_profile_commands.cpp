// The Rundvik profile buttons' commands.
#include "catalogue/editing/rundvik_profile_commands.h"

#include "catalogue/editing/dornik_profile_commands.h"

namespace zel::doors::rundvik {

// Each command passes start_change_door_profiles a list of systems and a profile kind; kinds 1 and
// 2 go to rundvik_rolling alone, while 3 to 5 list rundvik_hanging ahead of it as well.
void start_change_profiles_rv25l()
{
    start_change_door_profiles({rundvik_rolling}, 2);
}

void start_change_profiles_rv25u()
{
    start_change_door_profiles({rundvik_rolling}, 1);
}

void start_change_profiles_rv35()
{
    start_change_door_profiles({rundvik_hanging, rundvik_rolling}, 3);
}

void start_change_profiles_rv45()
{
    start_change_door_profiles({rundvik_hanging, rundvik_rolling}, 4);
}

void start_change_profiles_rv55()
{
    start_change_door_profiles({rundvik_hanging, rundvik_rolling}, 5);
}

} // namespace zel::doors::rundvik
