// The catalogue's 3D models: grips, the Kalder shoe-rack side and the wall
// spot, drawn from Wavefront OBJ files in the plug-in's "models" folder. At
// start-up the host reads each file into a mesh of geomkit's global mesh map
// under the model's key; objects show a model by giving its key as the mesh
// id of a custom primitive. The map keeps the meshes (a key filed before
// keeps its first mesh); the plug-in keeps no model data of its own.
#pragma once

#include <filesystem>
#include <utility>
#include <vector>

namespace zel {
class p_interface;
}

inline constexpr const char MODEL_KALDER_SHOERACK_SIDE[] = "MODEL_KALDER_SHOERACK_SIDE";
inline constexpr const char MODEL_GRIP_HOLLIN_TAP[] = "MODEL_GRIP_HOLLIN_TAP";
inline constexpr const char MODEL_GRIP_HOLLIN_KNOB[] = "MODEL_GRIP_HOLLIN_KNOB";
inline constexpr const char MODEL_GRIP_FENDRO[] = "MODEL_GRIP_FENDRO";
inline constexpr const char MODEL_GRIP_HOLLIN_HANDLE[] = "MODEL_GRIP_HOLLIN_HANDLE";
inline constexpr const char MODEL_GRIP_HALVO_DELUXE[] = "MODEL_GRIP_HALVO_DELUXE";
inline constexpr const char MODEL_GRIP_3157[] = "MODEL_GRIP_3157";
inline constexpr const char MODEL_GRIP_3158[] = "MODEL_GRIP_3158";
inline constexpr const char MODEL_GRIP_3159[] = "MODEL_GRIP_3159";
inline constexpr const char MODEL_GRIP_MUNSEL_HANDLE_250[] = "MODEL_GRIP_MUNSEL_HANDLE_250";
inline constexpr const char MODEL_GRIP_MUNSEL_HANDLE_500[] = "MODEL_GRIP_MUNSEL_HANDLE_500";
inline constexpr const char MODEL_GRIP_MUNSEL_HANDLE_1150[] = "MODEL_GRIP_MUNSEL_HANDLE_1150";
inline constexpr const char MODEL_GRIP_D_WOOD[] = "MODEL_GRIP_D_WOOD";
inline constexpr const char MODEL_WALL_SPOT[] = "MODEL_WALL_SPOT";

// (key, file in the model folder) in the order of registration; one file
// serves two keys.
const std::vector<std::pair<const char*, const char*>>& catalogue_model_table();

// Hands every (model folder / file, key) of the table to the host's OBJ
// import, in table order. A file that is missing or cannot be read files
// nothing under its key and is logged as "Failed to load model <path>" (with
// the cause when the file is faulty); the next row follows.
void register_catalogue_models(zel::p_interface* host, const std::filesystem::path& model_folder);
