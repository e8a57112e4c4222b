// GLSL programs of the lit and shaded render modes: built from a vertex and a
// fragment source file of the shader folder, checked, and registered by name.
#pragma once

#include <filesystem>
#include <string>

namespace glutil {

// The shipped shader folder: "app/Shaders" of the shipped data.
std::filesystem::path default_shader_dir();

// Compiles and links `name` from two files of `folder`. False, and nothing
// registered, when a file is missing or empty, or when compiling or linking
// fails; the driver's messages then go to "shaderlog_<name>.txt" in the
// diagnostics folder and a line to the rendering log. A name already
// registered keeps its program (true is returned). Needs a current context.
bool load_program(const std::filesystem::path& folder, const std::string& vertex_file,
                  const std::string& fragment_file, const std::string& name);

// Starts building `name` from the two files of `folder` on a worker thread,
// in a context of its own in the program's share group (made from the global
// share context), so that load_program, asked for the same name and files,
// takes it built: what failed is told then, as when built there. Nothing is
// started without the application object and its share group, or when the
// platform cannot use OpenGL on a second thread; load_program then builds it
// itself, as it does when the worker could make no context. Called on the
// application's thread.
void build_program_ahead(const std::filesystem::path& folder, const std::string& vertex_file,
                         const std::string& fragment_file, const std::string& name);

// Waits for every program still being built ahead and forgets it (before the
// application object ends; its share group deletes the programs).
void drop_programs_built_ahead();

// Writes the program's info log (and, when given, its shaders' logs) to
// "shaderlog_<name>.txt"; an empty log writes no file.
void write_program_log(unsigned program, const std::string& name, unsigned vertex_shader = 0,
                       unsigned fragment_shader = 0);

// Puts building `name` off until find_program first asks for it; the rules
// of load_program hold then (a missing file or a failed build is told then,
// once). A name already registered keeps its program.
void defer_program(const std::filesystem::path& folder, const std::string& vertex_file,
                   const std::string& fragment_file, const std::string& name);

// The registered program's id, 0 when the name is not registered. A program
// put off is built at the first call that finds a current context (0 without one).
unsigned find_program(const std::string& name);

// Where a program of the render modes takes its inputs (-1: it has no such
// input): looked up from the driver once per program, not at every draw.
struct program_inputs
{
    int tex = -1; // uniforms
    int normal_map = -1;
    int use_tex = -1;
    int use_normal_map = -1;
    int light_count = -1; // lights 0 .. count - 1 are on, the others dark
    int tangent = -1; // attributes
    int bitangent = -1;
};
const program_inputs& inputs_of(unsigned program);

// Forgets every registered program, every one put off and every one built
// ahead (waited for; the share group that held them is gone);
// with delete_programs the programs are deleted first (a context must be current).
void clear_programs(bool delete_programs);

} // namespace glutil
