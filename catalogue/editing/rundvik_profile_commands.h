// The commands of the Rundvik catalogue frame's profile buttons: each
// prepares the side-profile tool (change_door_profiles_tool) for the Rundvik
// systems that take the profile and its profile kind, and installs it as the
// main view's tool. The rv25 profiles go on bottom-rolling systems only.
// A command replaces the lines of any command before it (D-1070).
#pragma once

namespace zel::doors::rundvik {

// sbRV25L: rolling, kind 2.
void start_change_profiles_rv25l();
// sbRV25U: rolling, kind 1.
void start_change_profiles_rv25u();
// sbRV35, sbRV45, sbRV55: hanging and rolling, kinds 3, 4, 5.
void start_change_profiles_rv35();
void start_change_profiles_rv45();
void start_change_profiles_rv55();

} // namespace zel::doors::rundvik
