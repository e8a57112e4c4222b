// The commands of the Dornik catalogue frame's two profile buttons
// (sbDornik, sbDornikReduced): each prepares the side-profile tool
// (change_door_profiles_tool) for the Dornik rolling systems and a profile
// kind, and installs it as the main view's tool; a click on a Dornik system
// then gives its doors that side profile. A command replaces the lines of
// any command before it (D-1070). Also the helper both lines' profile
// commands share.
#pragma once

#include "catalogue/doors/descriptors/door_descriptors.h"

#include <initializer_list>

namespace zel::doors {

// The side-profile tool for the lines and the kind, installed in the
// catalogue's host; an error when the catalogue has no host.
void start_change_door_profiles(std::initializer_list<door_line_index> lines, int profile_kind);

namespace dornik {

// Kind 1: the Dornik profile.
void start_change_to_dornik_profile();
// Kind 2: the reduced Dornik profile.
void start_change_to_dornik_reduced_profile();

} // namespace dornik

} // namespace zel::doors
