// Importing a Wavefront OBJ model as a named mesh of the graphics library's
// global mesh map (the geometry folder's meshes, the plug-in's models).
#pragma once

#include <filesystem>
#include <string>

// Reads the file into a mesh of that name and files it in the global mesh map;
// a name the map holds already keeps its mesh. False when the file cannot be
// opened; an unreadable model throws the reader's exception naming the file.
bool import_obj_mesh(const std::filesystem::path& file, const std::string& mesh_name);
