// The room layer: the first layer of the program's registry, on which the
// room's objects lie and which the exports read.
#pragma once

namespace zel {
class layers;
class translation_repository;
} // namespace zel

// Registers "UI_ROOM_LAYER" (enabled, flag false) and keeps its index for room_layer().
void register_room_layer(zel::layers& layers, zel::translation_repository* repository);
// The index of the room layer; -1 before it is registered.
int room_layer();
