// Shader programs: the shipped sources build under the test driver, a missing
// or broken source is reported and registers nothing, and only "std_shader"
// decides the shader settings.
#include "Common/render/gl_caps.h"
#include "Common/render/shader_programs.h"
#include "Common/render/shader_setup.h"
#include "gl_test_context.h"
#include "support/log_capture.h"
#include "support/scoped_home.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Common_render_shader_programs_test {

namespace fs = std::filesystem;

const char* const program_names[] = {"std_shader", "multipass_ambient", "multipass_pointlight",
                                     "simple",     "normals",           "color_mode"};

class ShaderPrograms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        glutil::clear_programs(true);
        fs::copy(glutil::default_shader_dir(), m_folder.path(), fs::copy_options::recursive);
    }
    void TearDown() override { glutil::clear_programs(true); }

    const fs::path& folder() const { return m_folder.path(); }

    zeltest::scoped_home m_home;
    zeltest::temp_dir m_folder{"zel2shaders"};
};

TEST_F(ShaderPrograms, ShippedSourcesBuildAllSixPrograms)
{
    glutil::shader_settings settings{true, true};
    glutil::load_shader_programs(settings, folder());
    EXPECT_TRUE(settings.shader_options);
    EXPECT_TRUE(settings.shaders_only);
    for (const char* name : program_names) {
        EXPECT_NE(glutil::find_program(name), 0u) << name;
    }
    for (const char* name : program_names) {
        for (const char* other : program_names) {
            if (name != other) {
                EXPECT_NE(glutil::find_program(name), glutil::find_program(other));
            }
        }
    }
}

// The start builds the standard program, which decides the settings; the
// others wait for the first frame that asks for them, and a broken one is
// told then, once, and stays unregistered.
TEST_F(ShaderPrograms, TheOtherProgramsAreBuiltWhenFirstAskedForAndABrokenOneIsToldOnce)
{
    zeltest::write_file(folder() / "simple.frag", "#version 120\nvoid main() { gl_FragColor = no_such_value; }\n");
    zeltest::log_capture log;
    glutil::shader_settings settings{true, true};
    glutil::load_shader_programs(settings, folder());
    EXPECT_TRUE(settings.shader_options);
    EXPECT_EQ(log.count("simple"), 0) << "nothing told before the program is asked for: " << log.text();
    EXPECT_FALSE(fs::exists(m_home.logs() / "shaderlog_simple.txt"));

    // Removed after the start: a program built then would not see it.
    fs::remove(folder() / "color_mode.frag");
    EXPECT_EQ(glutil::find_program("color_mode"), 0u) << "its source is gone by the first frame";
    EXPECT_TRUE(log.contains(1, "color_mode.frag")) << log.text();

    EXPECT_EQ(glutil::find_program("simple"), 0u);
    EXPECT_EQ(log.count("simple"), 1) << log.text();
    EXPECT_TRUE(fs::exists(m_home.logs() / "shaderlog_simple.txt"));
    EXPECT_EQ(glutil::find_program("simple"), 0u);
    EXPECT_EQ(log.count("simple"), 1) << "told once: " << log.text();

    const unsigned merged = glutil::find_program("multipass_merged");
    EXPECT_NE(merged, 0u);
    EXPECT_EQ(glutil::find_program("multipass_merged"), merged) << "built once";
}

TEST_F(ShaderPrograms, MissingOrEmptySourceIsReportedAndNotRegistered)
{
    zeltest::log_capture log;
    fs::remove(folder() / "simple.vert");
    EXPECT_FALSE(glutil::load_program(folder(), "simple.vert", "simple.frag", "simple"));
    EXPECT_EQ(glutil::find_program("simple"), 0u);
    EXPECT_TRUE(log.contains(1, "simple.vert"));

    zeltest::write_file(folder() / "color_mode.frag", "");
    EXPECT_FALSE(glutil::load_program(folder(), "color_mode.vert", "color_mode.frag", "color_mode"));
    EXPECT_EQ(glutil::find_program("color_mode"), 0u);
}

TEST_F(ShaderPrograms, CompileAndLinkErrorsAreLoggedAndRegisterNothing)
{
    zeltest::log_capture log;
    zeltest::write_file(folder() / "lighting.frag", "#version 120\nvoid main() { gl_FragColor = undefined_name; }\n");
    EXPECT_FALSE(glutil::load_program(folder(), "lighting.vert", "lighting.frag", "std_shader"));
    EXPECT_EQ(glutil::find_program("std_shader"), 0u);
    EXPECT_TRUE(log.contains(1, "std_shader"));
    const std::string text = zeltest::read_file(m_home.logs() / "shaderlog_std_shader.txt");
    EXPECT_NE(text.find("fragment shader"), std::string::npos) << text;
    EXPECT_NE(text.find("undefined_name"), std::string::npos) << text;

    // Both shaders compile, but the program does not link: no main in the vertex stage.
    zeltest::write_file(folder() / "simple.vert", "#version 120\nvoid other() {}\n");
    EXPECT_FALSE(glutil::load_program(folder(), "simple.vert", "simple.frag", "simple"));
    EXPECT_EQ(glutil::find_program("simple"), 0u);
    EXPECT_TRUE(fs::exists(m_home.logs() / "shaderlog_simple.txt"));
}

TEST_F(ShaderPrograms, LoadingANameTwiceKeepsTheFirstProgram)
{
    ASSERT_TRUE(glutil::load_program(folder(), "simple.vert", "simple.frag", "simple"));
    const unsigned first = glutil::find_program("simple");
    EXPECT_TRUE(glutil::load_program(folder(), "color_mode.vert", "color_mode.frag", "simple"));
    EXPECT_EQ(glutil::find_program("simple"), first);
}

TEST_F(ShaderPrograms, OnlyTheStandardProgramDecidesTheSettings)
{
    struct shader_case
    {
        const char* missing_file; // removed from the folder, or null
        bool broken;              // the file is replaced by a broken source instead
        glutil::shader_settings before;
        glutil::shader_settings after;
    };
    const shader_case cases[] = {
        {nullptr, false, {true, true}, {true, true}},
        {"lighting.frag", false, {true, true}, {false, false}},
        {"lighting.vert", true, {true, true}, {false, false}},
        {"multipass_ambient.vert", false, {true, true}, {true, true}},
        {"color_mode.frag", true, {true, true}, {true, true}},
        {nullptr, false, {false, true}, {false, false}},
        {nullptr, false, {true, false}, {true, false}},
    };
    for (const shader_case& c : cases) {
        glutil::clear_programs(true);
        zeltest::temp_dir dir("zel2shadercase");
        fs::copy(glutil::default_shader_dir(), dir.path(), fs::copy_options::recursive);
        if (c.missing_file && c.broken) {
            zeltest::write_file(dir.path() / c.missing_file, "#version 120\nvoid main() { broken }\n");
        } else if (c.missing_file) {
            fs::remove(dir.path() / c.missing_file);
        }
        glutil::shader_settings settings = c.before;
        glutil::load_shader_programs(settings, dir.path());
        const std::string label = std::string(c.missing_file ? c.missing_file : "all present") +
                                  (c.broken ? " broken" : "") + " from " + std::to_string(c.before.shader_options) +
                                  std::to_string(c.before.shaders_only);
        EXPECT_EQ(settings.shader_options, c.after.shader_options) << label;
        EXPECT_EQ(settings.shaders_only, c.after.shaders_only) << label;
    }
}

TEST(GlCaps, ShadersNeedBothShaderExtensions)
{
    glutil::gl_extension_flags flags;
    flags.vertex_shader = true;
    flags.multitexture = true;
    glutil::gl_caps caps = glutil::caps_from_flags(flags);
    EXPECT_FALSE(caps.shaders);
    EXPECT_TRUE(caps.multitexture);
    EXPECT_FALSE(caps.framebuffer_object);
    flags.fragment_shader = true;
    flags.framebuffer_object = true;
    caps = glutil::caps_from_flags(flags);
    EXPECT_TRUE(caps.shaders);
    EXPECT_TRUE(caps.framebuffer_object);
}

TEST(GlCaps, TestDriverOffersEverythingTheRendererUses)
{
    ZEL_REQUIRE_GL();
    glutil::gl_caps caps;
    glutil::detect_gl_caps(caps);
    EXPECT_TRUE(caps.shaders);
    EXPECT_TRUE(caps.multitexture);
    EXPECT_TRUE(caps.framebuffer_object);
    EXPECT_TRUE(glutil::get_gl_caps().shaders);
}

} // namespace Common_render_shader_programs_test
