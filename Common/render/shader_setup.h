// The program's start-up step that builds its six shader programs and adjusts
// the two shader settings to what succeeded.
#pragma once

#include <filesystem>

namespace glutil {

struct shader_settings
{
    bool shader_options = false; // "ShaderOptions": shader programs are used
    bool shaders_only = false;   // "ShadersOnly": the main view draws with the shader colour mode
};

// Detects the driver's capabilities; without shader support nothing is built
// and the settings keep their values. Otherwise builds "std_shader",
// "multipass_ambient", "multipass_pointlight", "simple", "normals" and
// "color_mode" from `folder`; only the result of "std_shader" decides:
// shader_options stays on only when it was on and "std_shader" was built, and
// shaders_only stays on only when it was on and shader_options still is.
// Needs a current context.
void load_shader_programs(shader_settings& settings, const std::filesystem::path& folder);

} // namespace glutil
