// Shader programs: the shipped sources build under the test driver, a missing
// or broken source is reported and registers nothing, and only "std_shader"
// decides the shader settings.
#include "Common/render/framebuffer.h"
#include "Common/render/gl_caps.h"
#include "Common/render/gl_headers.h"
#include "Common/render/shader_programs.h"
#include "Common/render/shader_setup.h"
#include "gl_test_context.h"
#include "support/log_capture.h"
#include "support/scoped_home.h"

#include "support/temp_dir.h"

#include "graphics/bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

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

// With the shader options off nothing draws with the standard program at the
// start: it is built when first asked for, once; a broken one is told then,
// once, and not at the start.
TEST_F(ShaderPrograms, WithTheOptionsOffTheStandardProgramIsBuiltWhenFirstAskedForOnce)
{
    zeltest::log_capture log;
    glutil::shader_settings settings{false, false};
    glutil::load_shader_programs(settings, folder());
    EXPECT_FALSE(settings.shader_options);
    const unsigned standard = glutil::find_program("std_shader");
    EXPECT_NE(standard, 0u);
    EXPECT_EQ(glutil::find_program("std_shader"), standard) << "built once";

    glutil::clear_programs(true);
    zeltest::write_file(folder() / "lighting.frag", "#version 120\nvoid main() { gl_FragColor = no_such_value; }\n");
    settings = {false, false};
    glutil::load_shader_programs(settings, folder());
    EXPECT_EQ(log.count("std_shader"), 0) << "nothing told at the start: " << log.text();
    EXPECT_FALSE(fs::exists(m_home.logs() / "shaderlog_std_shader.txt"));
    EXPECT_EQ(glutil::find_program("std_shader"), 0u);
    EXPECT_EQ(log.count("Shader program std_shader failed to compile or link"), 1) << log.text();
    EXPECT_EQ(glutil::find_program("std_shader"), 0u);
    EXPECT_EQ(log.count("Shader program std_shader failed to compile or link"), 1) << "told once: " << log.text();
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

// A quad lit by one light through the program, as RGBA pixels.
std::vector<unsigned char> lit_quad(unsigned program)
{
    glutil::framebuffer target(32, 32);
    target.bind();
    // The test context's state as earlier tests left it does not count: the
    // whole target, no transformation, no test or blend.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(0, 0, 32, 32);
    for (GLenum off : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_ALPHA_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST}) {
        glDisable(off);
    }
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program);
    const glutil::program_inputs& in = glutil::inputs_of(program);
    glUniform1i(in.light_count, 1);
    glUniform1i(in.use_tex, 0);
    glUniform1i(in.use_normal_map, 0);
    const GLfloat position[] = {0.3f, 0.4f, 1.f, 0.f};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glBegin(GL_QUADS);
    glNormal3f(0.f, 0.f, 1.f);
    glColor4f(0.8f, 0.5f, 0.2f, 1.f);
    glVertex3f(-0.8f, -0.8f, 0.f);
    glVertex3f(0.8f, -0.8f, 0.f);
    glVertex3f(0.8f, 0.8f, 0.f);
    glVertex3f(-0.8f, 0.8f, 0.f);
    glEnd();
    glUseProgram(0);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    graphics::bitmap image;
    target.read(image);
    target.release();
    return {image.begin(), image.end()};
}

// The standard program built on a worker thread while the program starts is
// the one the start takes: it draws what one built at once draws.
TEST_F(ShaderPrograms, AProgramBuiltAheadIsTakenAndDrawsAsOneBuiltAtOnce)
{
    ASSERT_TRUE(glutil::load_program(folder(), "lighting.vert", "lighting.frag", "std_shader"));
    const std::vector<unsigned char> at_once = lit_quad(glutil::find_program("std_shader"));
    glutil::clear_programs(true);

    zeltest::log_capture log;
    glutil::build_program_ahead(folder(), "lighting.vert", "lighting.frag", "std_shader");
    glutil::shader_settings settings{true, true};
    glutil::load_shader_programs(settings, folder());
    EXPECT_TRUE(settings.shader_options);
    EXPECT_TRUE(log.contains("Shader program std_shader built on a worker thread")) << log.text();
    const unsigned ahead = glutil::find_program("std_shader");
    ASSERT_NE(ahead, 0u);
    const std::vector<unsigned char> drawn = lit_quad(ahead);
    // The quad is lit, and its corner is not.
    EXPECT_GT(drawn[(16 * 32 + 16) * 4], 40) << "the quad's middle is not lit";
    EXPECT_EQ(drawn[0], 0);
    EXPECT_TRUE(drawn == at_once) << "the program built ahead draws other pixels";
}

// A failure on the worker is told when the start asks for the program, as
// when it is built then; a program built ahead from other files is not taken.
TEST_F(ShaderPrograms, AProgramBuiltAheadIsToldWhenAskedForAndOnlyForTheSameFiles)
{
    zeltest::temp_dir broken("zel2brokenshaders");
    fs::copy(glutil::default_shader_dir(), broken.path(), fs::copy_options::recursive);
    zeltest::write_file(broken.path() / "lighting.frag", "#version 120\nvoid main() { gl_FragColor = wrong_name; }\n");

    zeltest::log_capture log;
    glutil::build_program_ahead(broken.path(), "lighting.vert", "lighting.frag", "std_shader");
    glutil::shader_settings settings{true, true};
    glutil::load_shader_programs(settings, broken.path());
    EXPECT_FALSE(settings.shader_options);
    EXPECT_FALSE(settings.shaders_only);
    EXPECT_EQ(glutil::find_program("std_shader"), 0u);
    EXPECT_EQ(log.count("Shader program std_shader failed to compile or link"), 1) << log.text();
    EXPECT_NE(zeltest::read_file(m_home.logs() / "shaderlog_std_shader.txt").find("wrong_name"), std::string::npos);

    // Built ahead from the broken folder, asked for from the sound one: the
    // sound one is built and taken.
    glutil::clear_programs(true);
    glutil::build_program_ahead(broken.path(), "lighting.vert", "lighting.frag", "std_shader");
    EXPECT_TRUE(glutil::load_program(folder(), "lighting.vert", "lighting.frag", "std_shader"));
    EXPECT_NE(glutil::find_program("std_shader"), 0u);

    // And the other way round: the broken one is told.
    glutil::clear_programs(true);
    glutil::build_program_ahead(folder(), "lighting.vert", "lighting.frag", "std_shader");
    EXPECT_FALSE(glutil::load_program(broken.path(), "lighting.vert", "lighting.frag", "std_shader"));
    EXPECT_EQ(glutil::find_program("std_shader"), 0u);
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
