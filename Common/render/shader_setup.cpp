// The shader programs at start-up: the standard one built when the shader
// options are on, since it decides them; the others, and the standard one
// with the options off, when a frame first asks for them.
#include "Common/render/shader_setup.h"

#include "Common/render/gl_caps.h"
#include "Common/render/shader_programs.h"

namespace glutil {

void load_shader_programs(shader_settings& settings, const std::filesystem::path& folder)
{
    gl_caps caps;
    detect_gl_caps(caps);
    if (!caps.shaders) {
        return;
    }
    // With the options off nothing draws with it until a view asks for it.
    if (settings.shader_options) {
        const bool standard = load_program(folder, "lighting.vert", "lighting.frag", "std_shader");
        settings.shader_options = standard;
    } else {
        defer_program(folder, "lighting.vert", "lighting.frag", "std_shader");
    }

    struct program_files
    {
        const char* name;
        const char* vertex;
        const char* fragment;
    };
    const program_files others[] = {
        {"multipass_ambient", "multipass_ambient.vert", "multipass_ambient.frag"},
        {"multipass_pointlight", "multipass_pointlight.vert", "multipass_pointlight.frag"},
        {"multipass_merged", "lighting.vert", "multipass_merged.frag"},
        {"simple", "simple.vert", "simple.frag"},
        {"normals", "normal_visualisation.vert", "normal_visualisation.frag"},
        {"color_mode", "color_mode.vert", "color_mode.frag"},
    };
    for (const program_files& p : others) {
        defer_program(folder, p.vertex, p.fragment, p.name);
    }
    settings.shaders_only = settings.shaders_only && settings.shader_options;
}

} // namespace glutil
