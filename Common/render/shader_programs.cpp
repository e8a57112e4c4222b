// Building, checking and registering the GLSL programs.
#include "Common/render/shader_programs.h"

#include "Common/render/diagnostics.h"
#include "Common/render/gl_context.h"
#include "Common/render/gl_caps.h"
#include "Common/render/gl_headers.h"

#include "modelbase/debug.h"

#include "util/paths.h"

#include <exception>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace glutil {

namespace {

std::map<std::string, unsigned>& registry()
{
    static std::map<std::string, unsigned> programs;
    return programs;
}

// Programs put off until first asked for: the folder and the two files.
struct deferred_files
{
    std::filesystem::path folder;
    std::string vertex;
    std::string fragment;
};

std::map<std::string, deferred_files>& deferred()
{
    static std::map<std::string, deferred_files> programs;
    return programs;
}

// The whole file, or empty when it cannot be read.
std::string read_source(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) {
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string shader_log(GLuint shader)
{
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    if (length <= 1) {
        return {};
    }
    std::vector<char> text(static_cast<std::size_t>(length));
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    return std::string(text.data());
}

std::string program_log(GLuint program)
{
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    if (length <= 1) {
        return {};
    }
    std::vector<char> text(static_cast<std::size_t>(length));
    glGetProgramInfoLog(program, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint compile(GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

bool compiled(GLuint shader)
{
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok == GL_TRUE;
}

} // namespace

std::filesystem::path default_shader_dir()
{
    return util::shipped_data_dir() / "app" / "Shaders";
}

void write_program_log(unsigned program, const std::string& name, unsigned vertex_shader,
                       unsigned fragment_shader)
{
    std::string text;
    if (vertex_shader) {
        if (std::string log = shader_log(vertex_shader); !log.empty()) {
            text += "vertex shader:\n" + log + "\n";
        }
    }
    if (fragment_shader) {
        if (std::string log = shader_log(fragment_shader); !log.empty()) {
            text += "fragment shader:\n" + log + "\n";
        }
    }
    if (program) {
        if (std::string log = program_log(program); !log.empty()) {
            text += "program:\n" + log + "\n";
        }
    }
    if (text.empty()) {
        return;
    }
    std::ofstream out(diagnostics_dir() / ("shaderlog_" + name + ".txt"), std::ios::trunc);
    if (out) {
        out << text;
    }
}

namespace {

// Program id to its inputs; an id is forgotten when its program is.
std::unordered_map<unsigned, program_inputs>& input_cache()
{
    static std::unordered_map<unsigned, program_inputs> cache;
    return cache;
}

} // namespace

namespace {

// What building one program gave: its id (0 when it failed) and, when it
// failed, the line the rendering log gets.
struct built_program
{
    GLuint program = 0;
    std::string failure;
    bool tried = true; // false: a worker could not build it (no context there)
};

// Reads, compiles and links `name` in the current context; the driver's
// messages go to its log file. Nothing is registered or logged here, so that
// a worker thread can build it.
built_program build_program(const std::filesystem::path& folder, const std::string& vertex_file,
                            const std::string& fragment_file, const std::string& name)
{
    const std::string vertex_source = read_source(folder / vertex_file);
    const std::string fragment_source = read_source(folder / fragment_file);
    if (vertex_source.empty() || fragment_source.empty()) {
        return {0, "Shader program " + name + ": missing or empty source " +
                       (folder / (vertex_source.empty() ? vertex_file : fragment_file)).string()};
    }

    const GLuint vertex = compile(GL_VERTEX_SHADER, vertex_source);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragment_source);
    const GLuint program = glCreateProgram();
    const bool sources_compiled = compiled(vertex) && compiled(fragment);
    bool ok = false;
    if (sources_compiled) {
        glAttachShader(program, fragment);
        glAttachShader(program, vertex);
        // Fixed places for the tangent frame, clear of the conventional attributes.
        glBindAttribLocation(program, 14, "tangent");
        glBindAttribLocation(program, 15, "bitangent");
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        ok = linked == GL_TRUE;
    }
    write_program_log(sources_compiled ? program : 0, name, vertex, fragment);
    // The program keeps what it needs of attached shaders.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (!ok) {
        glDeleteProgram(program);
        return {0, "Shader program " + name + " failed to compile or link; see shaderlog_" + name + ".txt"};
    }
    return {program, {}};
}

// A program being built on a worker thread, with the files it is built from.
struct program_ahead
{
    std::filesystem::path folder;
    std::string vertex;
    std::string fragment;
    std::unique_ptr<worker_surface> surface; // the worker's; made and ended on this thread
    std::future<built_program> result;
};

std::map<std::string, program_ahead>& built_ahead()
{
    static std::map<std::string, program_ahead> programs;
    return programs;
}

// Waits for the program built ahead under `name`; empty when none was
// started, and when it was built from other files (that one is deleted).
std::optional<built_program> take_built_ahead(const std::filesystem::path& folder, const std::string& vertex_file,
                                              const std::string& fragment_file, const std::string& name)
{
    const auto it = built_ahead().find(name);
    if (it == built_ahead().end()) {
        return std::nullopt;
    }
    program_ahead ahead = std::move(it->second);
    built_ahead().erase(it);
    built_program built = ahead.result.get();
    if (!built.tried) {
        return std::nullopt;
    }
    if (ahead.folder == folder && ahead.vertex == vertex_file && ahead.fragment == fragment_file) {
        return built;
    }
    if (built.program) {
        glDeleteProgram(built.program);
    }
    return std::nullopt;
}

} // namespace

bool load_program(const std::filesystem::path& folder, const std::string& vertex_file,
                  const std::string& fragment_file, const std::string& name)
{
    if (registry().count(name)) {
        return true;
    }
    std::optional<built_program> built = take_built_ahead(folder, vertex_file, fragment_file, name);
    if (built) {
        get_debug().log(DEBUG_TRACE, "Shader program " + name + " built on a worker thread");
    } else {
        built = build_program(folder, vertex_file, fragment_file, name);
    }
    if (!built->program) {
        get_debug().log(DEBUG_ERROR, built->failure);
        return false;
    }
    registry().emplace(name, built->program);
    input_cache().erase(built->program);
    return true;
}

void build_program_ahead(const std::filesystem::path& folder, const std::string& vertex_file,
                         const std::string& fragment_file, const std::string& name)
{
    if (registry().count(name) || built_ahead().count(name)) {
        return;
    }
    std::unique_ptr<worker_surface> made = worker_surface::make();
    if (!made) {
        return;
    }
    program_ahead ahead{folder, vertex_file, fragment_file, std::move(made), {}};
    worker_surface* surface = ahead.surface.get();
    ahead.result = std::async(std::launch::async, [=] {
        built_program not_built{0, {}, false};
        if (!surface->make_current()) {
            return not_built;
        }
        if (!init_glew() || !current_gl_caps().shaders) {
            surface->done_current();
            return not_built;
        }
        built_program built = not_built;
        try {
            built = build_program(folder, vertex_file, fragment_file, name);
        } catch (const std::exception&) {
            // Built at once when asked for, where a failure is told.
        }
        // Complete before another context of the group uses it.
        glFinish();
        surface->done_current();
        return built;
    });
    built_ahead().emplace(name, std::move(ahead));
}

void drop_programs_built_ahead()
{
    for (auto& [name, ahead] : built_ahead()) {
        ahead.result.wait();
    }
    built_ahead().clear();
}

void defer_program(const std::filesystem::path& folder, const std::string& vertex_file,
                   const std::string& fragment_file, const std::string& name)
{
    if (!registry().count(name)) {
        deferred()[name] = deferred_files{folder, vertex_file, fragment_file};
    }
}

unsigned find_program(const std::string& name)
{
    if (const auto it = registry().find(name); it != registry().end()) {
        return it->second;
    }
    const auto put_off = deferred().find(name);
    if (put_off == deferred().end() || !current_context()) {
        return 0;
    }
    // Built once: a program that fails is told once and stays unregistered.
    const deferred_files files = put_off->second;
    deferred().erase(put_off);
    if (!load_program(files.folder, files.vertex, files.fragment, name)) {
        return 0;
    }
    const auto built = registry().find(name);
    return built == registry().end() ? 0u : built->second;
}


const program_inputs& inputs_of(unsigned program)
{
    auto [it, added] = input_cache().try_emplace(program);
    if (added && program != 0) {
        program_inputs& in = it->second;
        in.tex = glGetUniformLocation(program, "tex");
        in.normal_map = glGetUniformLocation(program, "normal_map");
        in.use_tex = glGetUniformLocation(program, "use_tex");
        in.use_normal_map = glGetUniformLocation(program, "use_normal_map");
        in.light_count = glGetUniformLocation(program, "light_count");
        in.tangent = glGetAttribLocation(program, "tangent");
        in.bitangent = glGetAttribLocation(program, "bitangent");
    }
    return it->second;
}

void clear_programs(bool delete_programs)
{
    for (auto& [name, ahead] : built_ahead()) {
        const built_program built = ahead.result.get();
        if (delete_programs && built.program) {
            glDeleteProgram(built.program);
        }
    }
    built_ahead().clear();
    if (delete_programs) {
        for (const auto& entry : registry()) {
            glDeleteProgram(entry.second);
        }
    }
    registry().clear();
    deferred().clear();
    input_cache().clear();
}

} // namespace glutil
