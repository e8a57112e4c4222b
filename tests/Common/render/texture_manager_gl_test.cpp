// OpenGL textures of the graphics library: names, complete mipmap chains,
// updates and release.
#include "Common/render/gl_headers.h"
#include "Common/render/mipmap_chain.h"
#include "Common/render/texture_manager_gl.h"
#include "gl_test_context.h"
#include "support/log_capture.h"

#include "support/temp_dir.h"

#include "graphics/bitmap.h"
#include "graphics/textures.h"
#include "graphics/tga.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A bitmap of one colour keeps that colour when it is averaged down, so the mipmap levels made
// from it can be told by their sizes alone.
graphics::bitmap filled(unsigned short w, unsigned short h, const graphics::color& c)
{
    graphics::bitmap b(w, h);
    for (unsigned short y = 0; y < h; ++y) {
        for (unsigned short x = 0; x < w; ++x) {
            b.set_pixel(x, y, c);
        }
    }
    return b;
}

// Asks the driver, not the manager, which levels the texture has. It binds the id with plain
// glBindTexture and leaves it bound, so a caller that cares about the binding must set it again
// afterwards.
std::vector<std::pair<int, int>> level_sizes(unsigned id)
{
    glBindTexture(GL_TEXTURE_2D, id);
    std::vector<std::pair<int, int>> sizes;
    for (int level = 0; level < 16; ++level) {
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
        // A level that was never specified reports a size of 0, which ends the list. A 64 x 8
        // texture stops here at level 7, after seven entries; a texture without any image gives an
        // empty list.
        if (w == 0 || h == 0) {
            break;
        }
        sizes.emplace_back(w, h);
    }
    return sizes;
}

// Works on bitmaps alone and needs no OpenGL context.
TEST(MipmapChain, NonSquareBitmapHalvesToOneByOne)
{
    struct sizes
    {
        int w, h, levels;
    };
    // The longer side decides the count and odd sides round down: 64 x 8 takes 64, 32, 16, 8, 4,
    // 2, 1, which is 7 levels, and 5 x 3 goes to 2 x 1 and then 1 x 1, which is 3.
    for (const sizes& s : {sizes{64, 64, 7}, sizes{64, 8, 7}, sizes{8, 64, 7}, sizes{5, 3, 3}, sizes{1, 1, 1},
                           sizes{1, 16, 5}}) {
        EXPECT_EQ(glutil::mipmap_level_count(s.w, s.h), s.levels) << s.w << " x " << s.h;
    }
    graphics::bitmap row(4, 1);
    row.set_pixel(0, 0, graphics::color(0, 0, 0, 0));
    row.set_pixel(1, 0, graphics::color(100, 200, 50, 255));
    row.set_pixel(2, 0, graphics::color(10, 20, 30, 40));
    row.set_pixel(3, 0, graphics::color(30, 40, 50, 60));
    graphics::bitmap next;
    glutil::next_mipmap_level(row, next);
    ASSERT_EQ(next.width(), 2);
    ASSERT_EQ(next.height(), 1);
    // With a height of 1 there is no second row, so two neighbours are averaged. Alpha is averaged
    // like the colours and the result rounds down: (0 + 255) / 2 gives 127.
    EXPECT_EQ(next.get_pixel(0, 0), graphics::color(50, 100, 25, 127));
    EXPECT_EQ(next.get_pixel(1, 0), graphics::color(20, 30, 40, 50));

    // The same for a width of 1, where the two pixels lie above each other: (2 + 4) / 2 = 3 up to
    // (8 + 16) / 2 = 12. The output bitmap still holds the 2 x 1 result from before, so it must
    // also be given its new size.
    graphics::bitmap column(1, 2);
    column.set_pixel(0, 0, graphics::color(2, 4, 6, 8));
    column.set_pixel(0, 1, graphics::color(4, 8, 12, 16));
    glutil::next_mipmap_level(column, next);
    ASSERT_EQ(next.width(), 1);
    ASSERT_EQ(next.height(), 1);
    EXPECT_EQ(next.get_pixel(0, 0), graphics::color(3, 6, 9, 12));
}

TEST(GlTextureManager, IdsAreOpenGLNamesNeverZeroAndNeverShared)
{
    ZEL_REQUIRE_GL();
    glutil::gl_texture_manager manager;
    GLuint foreign = 0;
    // Takes a name directly from OpenGL while the manager is in use. The manager's ids can only be
    // sure to differ from it if they come from the same pool of names.
    glGenTextures(1, &foreign);
    const unsigned first = manager.create_texture(filled(2, 2, graphics::color(1, 2, 3)));
    // An empty bitmap still gets an id of its own, which the manager lists like any other.
    const unsigned second = manager.create_texture(graphics::bitmap());
    manager.release_texture(first);
    const unsigned third = manager.create_texture(filled(1, 1, graphics::color(1, 2, 3)));
    for (unsigned id : {first, second, third}) {
        EXPECT_NE(id, 0u);
        EXPECT_NE(id, foreign);
    }
    // The first and third ids are not compared: the first was released before the third was made,
    // so OpenGL may hand out its name again.
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    // The list holds the living ids in the order of their creation, without the released one.
    EXPECT_EQ(manager.get_texture_ids(), (std::vector<unsigned>{second, third}));
    glDeleteTextures(1, &foreign);
}

TEST(GlTextureManager, SquareAndNonSquareBitmapsGetCompleteChains)
{
    ZEL_REQUIRE_GL();
    glutil::gl_texture_manager manager;
    const unsigned square = manager.create_texture(filled(64, 64, graphics::color(255, 0, 0)));
    EXPECT_EQ(level_sizes(square), (std::vector<std::pair<int, int>>{{64, 64}, {32, 32}, {16, 16}, {8, 8}, {4, 4},
                                                                      {2, 2}, {1, 1}}));
    const unsigned wide = manager.create_texture(filled(64, 8, graphics::color(255, 0, 0)));
    // The short side reaches 1 after three halvings and stays there while the long one goes on: 8
    // x 1, 4 x 1, 2 x 1, 1 x 1.
    EXPECT_EQ(level_sizes(wide), (std::vector<std::pair<int, int>>{{64, 8}, {32, 4}, {16, 2}, {8, 1}, {4, 1},
                                                                    {2, 1}, {1, 1}}));
    // OpenGL keeps an error until it is asked for, so this one check covers the creations and the
    // size queries above.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A complete texture modulates a white quad to its own colour; an incomplete
// one leaves texturing off and the quad stays white.
TEST(GlTextureManager, NonSquareTextureDrawsMinifiedWithMipmaps)
{
    ZEL_REQUIRE_GL();
    glutil::gl_texture_manager manager;
    const unsigned id = manager.create_texture(filled(64, 8, graphics::color(255, 0, 0)));

    GLuint fbo = 0, rb = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    // The target is much smaller than the texture on purpose. 64 texels across 8 pixels is a
    // reduction by 8, which selects level 3 (8 x 1), so the drawing depends on the smaller levels
    // and not just on level 0.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 8, 8);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glViewport(0, 0, 8, 8);
    // Blue tells a third outcome apart: red means the texture was applied, white that texturing
    // was off, and blue that the quad was not drawn at all.
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // With both matrices at identity the corners at -1 and 1 are the edges of the viewport, so the
    // quad covers all 8 x 8 pixels.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    manager.bind_texture(id);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor3ub(255, 255, 255);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(-1, -1);
    glTexCoord2f(1, 0);
    glVertex2f(1, -1);
    glTexCoord2f(1, 1);
    glVertex2f(1, 1);
    glTexCoord2f(0, 1);
    glVertex2f(-1, 1);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    unsigned char px[4] = {};
    glReadPixels(4, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    EXPECT_EQ(px[2], 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &rb);
    glDeleteFramebuffers(1, &fbo);
}

TEST(GlTextureManager, LevelUpdatesOnlyForOwnIds)
{
    ZEL_REQUIRE_GL();
    glutil::gl_texture_manager manager;
    const unsigned id = manager.create_texture(filled(4, 4, graphics::color(0, 0, 0)));
    // Level 1 of a 4 x 4 texture is 2 x 2, so the replacement has the size the chain needs. Read
    // back as RGBA it is 2 * 2 * 4 = 16 bytes, the size of the buffer below.
    manager.set_mipmap_level(id, filled(2, 2, graphics::color(9, 8, 7)), 1);
    unsigned char px[16] = {};
    glBindTexture(GL_TEXTURE_2D, id);
    glGetTexImage(GL_TEXTURE_2D, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[0], 9);
    EXPECT_EQ(px[1], 8);
    EXPECT_EQ(px[2], 7);

    GLuint foreign = 0;
    glGenTextures(1, &foreign);
    // The manager did not issue this id, so the call must leave the texture alone.
    manager.set_mipmap_level(foreign, filled(2, 2, graphics::color(1, 1, 1)), 0);
    glBindTexture(GL_TEXTURE_2D, foreign);
    // Starts at -1 so that a query that writes nothing cannot pass for a width of 0.
    GLint w = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    EXPECT_EQ(w, 0) << "a foreign texture was specified";
    glDeleteTextures(1, &foreign);
}

TEST(GlTextureManager, ReleaseLogsForgetsAndDeletesEvenUnknownIds)
{
    ZEL_REQUIRE_GL();
    zeltest::log_capture log;
    glutil::gl_texture_manager manager;
    const unsigned id = manager.create_texture(filled(2, 2, graphics::color(1, 2, 3)));
    // OpenGL counts a name as a texture only once it has been bound, so this also shows that
    // creation did more than reserve a name.
    ASSERT_TRUE(glIsTexture(id));
    manager.release_texture(id);
    EXPECT_TRUE(log.contains(1, "Removing texture-id " + std::to_string(id)));
    EXPECT_FALSE(glIsTexture(id));
    EXPECT_TRUE(manager.get_texture_ids().empty());

    GLuint foreign = 0;
    glGenTextures(1, &foreign);
    // Without this bind glIsTexture would be false even before the release, and the last check
    // would prove nothing.
    glBindTexture(GL_TEXTURE_2D, foreign);
    manager.release_texture(foreign);
    EXPECT_TRUE(log.contains(1, "Removing texture-id " + std::to_string(foreign)));
    EXPECT_FALSE(glIsTexture(foreign));
}

TEST(GlTextureManager, WrapAndFilterModesFollowTheTables)
{
    ZEL_REQUIRE_GL();
    glutil::gl_texture_manager manager;
    const unsigned id = manager.create_texture(filled(2, 2, graphics::color(1, 2, 3)));
    manager.bind_texture(id);
    // Neither setter takes an id, so the texture is bound first. The two arguments differ in each
    // call, so a mix-up of the directions or filters would show: 0 and 1 give GL_CLAMP and
    // GL_REPEAT for wrapping, and 1 and 0 give GL_NEAREST for minifying and GL_LINEAR for
    // magnifying.
    manager.set_wrap_mode(0, 1);
    manager.set_filter(1, 0);
    GLint s = 0, t = 0, min = 0, mag = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &s);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &t);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
    EXPECT_EQ(s, GL_CLAMP);
    EXPECT_EQ(t, GL_REPEAT);
    EXPECT_EQ(min, GL_NEAREST);
    EXPECT_EQ(mag, GL_LINEAR);
}


// A picture of distinct pixels, so that a level read back shows its order.
graphics::bitmap gradient(unsigned short w, unsigned short h)
{
    graphics::bitmap b(w, h);
    for (unsigned short y = 0; y < h; ++y) {
        for (unsigned short x = 0; x < w; ++x) {
            // The factors fit a byte up to 9 columns and 6 rows (30 * 8 = 240, 50 * 5 = 250). In a
            // wider picture red wraps round: column 9 would give 270, stored as 14.
            b.set_pixel(x, y, graphics::color(static_cast<unsigned char>(30 * x), static_cast<unsigned char>(50 * y),
                                              static_cast<unsigned char>(7 * x + 3 * y), 255));
        }
    }
    return b;
}

// Returns a whole level as RGBA bytes without row padding, or an empty vector if the level does
// not exist. The texture stays bound and the pack alignment stays 1 afterwards.
std::vector<unsigned char> level_pixels(unsigned id, int level)
{
    glBindTexture(GL_TEXTURE_2D, id);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
    std::vector<unsigned char> pixels(std::size_t(4) * w * h);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (!pixels.empty()) {
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    return pixels;
}

// A texture of a file: the file is checked when the id is issued and read
// when the texture is first readied (a bind readies it), which then holds
// what a texture made at once of the file's pixels holds, every level.
TEST(GlTextureManager, ATextureOfAFileIsReadAtItsFirstUseAndHoldsWhatOneMadeAtOnceHolds)
{
    ZEL_REQUIRE_GL();
    zeltest::temp_dir dir("texture_file");
    const std::string file = (dir.path() / "wood.tga").string();
    ASSERT_TRUE(graphics::write_tga(file.c_str(), gradient(8, 4)));
    glutil::gl_texture_manager manager;
    const unsigned later = manager.create_texture_from_tga(file);
    ASSERT_NE(later, 0u);
    EXPECT_EQ(manager.unread(), 1u);
    EXPECT_EQ(manager.get_texture_ids(), std::vector<unsigned>{later});
    // level_sizes binds through OpenGL and not through the manager, so looking at the texture here
    // does not cause the file to be read.
    EXPECT_TRUE(level_sizes(later).empty()) << "nothing is read before the texture is used";

    // The comparison texture is made from the pixels read back from the file and not from the
    // gradient itself, so both textures start from the same decoded data.
    graphics::bitmap read;
    graphics::read_tga(file.c_str(), read);
    const unsigned at_once = manager.create_texture(read);
    GLuint former = 0;
    glGenTextures(1, &former);
    // Another texture is bound first, so the check below shows that bind_texture ends with its own
    // texture bound, even though it had to read the file on the way.
    glBindTexture(GL_TEXTURE_2D, former);
    manager.bind_texture(later);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<unsigned>(bound), later);
    EXPECT_EQ(manager.unread(), 0u);
    // Asserted before the pixels are compared, as two missing levels would both read back empty
    // and count as equal. 8 x 4 gives 8 x 4, 4 x 2, 2 x 1 and 1 x 1, four levels.
    ASSERT_EQ(level_sizes(later), level_sizes(at_once));
    EXPECT_EQ(level_sizes(later).size(), 4u);
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(level_pixels(later, level), level_pixels(at_once, level)) << "level " << level;
    }
    GLint min = 0;
    // The loop above left the comparison texture bound, so the later one must be bound again
    // before its filter is read.
    glBindTexture(GL_TEXTURE_2D, later);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
    EXPECT_EQ(min, GL_LINEAR_MIPMAP_LINEAR);

    // Readying keeps the binding of the active unit.
    const unsigned second = manager.create_texture_from_tga(file);
    glBindTexture(GL_TEXTURE_2D, former);
    // Unlike bind_texture, ready loads the file without leaving its texture bound. The binding is
    // checked before level_pixels is called, because that binds the texture itself.
    manager.ready(second);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<unsigned>(bound), former);
    EXPECT_EQ(level_pixels(second, 0), level_pixels(at_once, 0));
    glDeleteTextures(1, &former);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A file that cannot be read is told when its texture is asked for, as the
// reading at once told it: no id is issued and nothing waits to be read.
TEST(GlTextureManager, AFileThatCannotBeReadIsToldWhenItsTextureIsAskedFor)
{
    ZEL_REQUIRE_GL();
    zeltest::temp_dir dir("texture_file");
    struct bad_file
    {
        const char* name;
        std::string content; // none: the file is missing
        const char* message;
    };
    // An 18-byte TGA header: byte 2 is the image type (2 is uncompressed true colour), bytes 12
    // and 14 are the low bytes of width and height, and byte 16 is the bits per pixel. 4 x 4
    // pixels of 32 bits call for 64 bytes of data; the short file gets 3.
    std::string truncated(18, '\0');
    truncated[2] = 2;
    truncated[12] = 4;
    truncated[14] = 4;
    truncated[16] = 32;
    // Carries the full 64 bytes, so that the image type, changed to run-length encoding in the
    // next line, is what gets it refused and not its length.
    std::string run_length = truncated + std::string(64, '\x10');
    run_length[2] = 10;
    const bad_file cases[] = {
        {"missing.tga", "", "Unable to open TGA file"},
        {"short.tga", truncated + "abc", "Error reading image data"},
        {"rle.tga", run_length, "Condition \"tga_hdr.datatypecode == 2\" invalid"},
    };
    glutil::gl_texture_manager manager;
    for (const bad_file& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = (dir.path() / c.name).string();
        if (!c.content.empty()) {
            // The temporary stream closes at the end of the statement, so the content is on disk
            // before the manager opens the file.
            std::ofstream(file, std::ios::binary) << c.content;
        }
        try {
            manager.create_texture_from_tga(file);
            // Reached only if the call above returned, since a refused file leaves the block by
            // the exception.
            ADD_FAILURE() << "no exception";
        } catch (const graphics::tga_exception& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.file_name(), file);
        }
    }
    EXPECT_TRUE(manager.get_texture_ids().empty());
    EXPECT_EQ(manager.unread(), 0u);
}

// A file damaged after its texture was asked for is logged at the first use;
// the texture is one white texel (the material's colour shows through), and
// a texture released before its use is never read.
TEST(GlTextureManager, AFileDamagedBeforeItsFirstUseIsLoggedThenAndLeavesOneWhiteTexel)
{
    ZEL_REQUIRE_GL();
    zeltest::log_capture log;
    zeltest::temp_dir dir("texture_file");
    const std::string file = (dir.path() / "oak.tga").string();
    ASSERT_TRUE(graphics::write_tga(file.c_str(), gradient(4, 4)));
    glutil::gl_texture_manager manager;
    const unsigned id = manager.create_texture_from_tga(file);
    const unsigned released = manager.create_texture_from_tga(file);
    ASSERT_NE(id, 0u);
    // Must come after both ids were issued, because issuing checks the file. The 7 bytes left are
    // shorter than a TGA header.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "damaged";
    manager.release_texture(released);
    // The release took its texture off the waiting list, so of the two only the one still in use
    // is left.
    EXPECT_EQ(manager.unread(), 1u);
    manager.bind_texture(id);
    EXPECT_TRUE(log.contains(1, "Failed to load texture " + file));
    EXPECT_EQ(manager.unread(), 0u);
    // A single 1 x 1 level is already a complete chain, so the texture can still be drawn with a
    // mipmapping filter.
    EXPECT_EQ(level_sizes(id), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(level_pixels(id, 0), (std::vector<unsigned char>{255, 255, 255, 255}));
    // Neither call may read the file again: one id is released, and the other counts as read
    // although its file failed. The log therefore still holds one message.
    manager.ready(released);
    manager.ready(id);
    EXPECT_EQ(log.count("Failed to load texture"), 1) << "each file is read once";
}

} // namespace

namespace {

// The graphics library's own textures go through the installed OpenGL manager.
TEST(GlTextureManager, InstalledManagerServesTheGraphicsLibrary)
{
    ZEL_REQUIRE_GL();
    glutil::gl_texture_manager manager;
    // The global pointer refers to a manager that lives only in this test. The former one is put
    // back before the first assertion, which could leave the function early and keep a pointer to
    // a destroyed object.
    graphics::texture_manager* former = graphics::get_global_texture_manager();
    graphics::set_global_texture_manager(&manager);
    const unsigned label = graphics::make_string_texture("12");
    graphics::set_global_texture_manager(former);
    ASSERT_NE(label, 0u);
    EXPECT_TRUE(glIsTexture(label));
    EXPECT_EQ(manager.get_texture_ids(), std::vector<unsigned>{label});
    // Seven levels mean that the longer side of the label's texture is between 64 and 127 texels.
    EXPECT_EQ(level_sizes(label).size(), 7u);
}

} // namespace
