// The two meshes that grip models are drawn with, filed in geomkit's mesh map
// under "AN_GRIP_INTERNAL" (a recessed grip) and "AN_GRIP_HANDLE" (a bar
// handle); models refer to them by name through the custom primitive.
#pragma once

inline constexpr const char* grip_mesh_internal = "AN_GRIP_INTERNAL";
inline constexpr const char* grip_mesh_handle = "AN_GRIP_HANDLE";

// Files both meshes in the global mesh map, each with the style "main" (brush
// 192, 192, 192; pen black, width 0); an entry already filed under a name
// stays. Lengths in tenths of a millimetre; z = 0 is the side the grip is
// mounted with.
void register_grip_meshes();
// Takes out of the map the meshes register_grip_meshes filed (not an entry
// that was there before it); the plug-in does so before it is unloaded.
void unregister_grip_meshes();
