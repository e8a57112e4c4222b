// The OpenGL information text: its layout from given values, and the live
// values of the test context.
#include "Common/render/gl_info.h"
#include "gl_test_context.h"
#include "support/scoped_env.h"
#include "support/scoped_home.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace Common_render_gl_info_test {

// Checks the OpenGL information report from two sides: its layout, formatted from values filled in
// by hand without any context, and the files written from the live driver. The file tests put the
// home, and where needed the cache folder, in temporary places, write or spoil a file there, and
// look at what the next call makes of it. The expected text is built from the same live strings
// the report uses, so the tests hold for whichever driver runs them.
std::string format(const glutil::gl_info_data& data)
{
    std::ostringstream out;
    glutil::format_gl_info(out, data);
    return out.str();
}

// A default gl_info_data has null strings and no display. The whole text is compared, so each
// blank line between the sections counts too.
TEST(GlInfo, WithoutContextOrDisplayEveryValueIsReportedMissing)
{
    const std::string expected = "Vendor:   Error retrieving value\n"
                                 "Renderer: Error retrieving value\n"
                                 "Version:  Error retrieving value\n"
                                 "\nSupported extensions:\n---------------------\n\n"
                                 "Error retrieving value\n\n"
                                 "\nAvailable pixel formats:\n------------------------\n\n"
                                 "Error: Unable to enumerate pixelformats\n\n";
    EXPECT_EQ(format(glutil::gl_info_data()), expected);
}

TEST(GlInfo, ExtensionsOnePerLineWithoutEmptyLinesForRunsOfSpaces)
{
    glutil::gl_info_data data;
    data.vendor = "V";
    data.renderer = "R";
    data.version = "2.1";
    // The double space and the trailing one are the point: splitting at every space would give an
    // empty line after GL_A and another after GL_C.
    data.extensions = "GL_A  GL_B GL_C ";
    const std::string text = format(data);
    EXPECT_NE(text.find("Vendor:   V\nRenderer: R\nVersion:  2.1\n"), std::string::npos);
    EXPECT_NE(text.find("---------------------\n\nGL_A\nGL_B\nGL_C\n\nAvailable pixel formats:"), std::string::npos);
}

TEST(GlInfo, FormatTableHasLegendHeaderRuleRowsAndCurrentFormat)
{
    glutil::gl_info_data data;
    data.extensions = "";
    data.have_display = true;
    glutil::pixel_format_info rgba;
    rgba.color_bits = 32;
    rgba.alpha_bits = 8;
    rgba.depth_bits = 24;
    // These two flags must land in columns 1 and 5 of the first row below; pf_slow of the second
    // format lands in column 7.
    rgba.flags = glutil::pf_window | glutil::pf_doublebuffer;
    // Alpha and depth bits are left at their defaults, which the second row shows as 0.
    glutil::pixel_format_info indexed;
    indexed.rgba = false;
    indexed.color_bits = 8;
    indexed.flags = glutil::pf_slow;
    data.formats = {rgba, indexed};
    // Counted from 1 like the "Nr." column, so 2 means the indexed format, the second in the list.
    data.current_format = 2;

    const std::string text = format(data);
    EXPECT_NE(text.find("Flags:\n 1 = GLX_WINDOW_BIT\n 2 = GLX_PIXMAP_BIT\n"), std::string::npos);
    EXPECT_NE(text.find(" 8 = GLX_NON_CONFORMANT_CONFIG\n\n"), std::string::npos);
    const std::string header = "Nr. |    Type | #ColorBits | #AlphaBits | #DepthBits |   1 |   2 |   3 |   4 |   5 |   6 "
                               "|   7 |   8 | \n";
    EXPECT_NE(text.find(header), std::string::npos);
    const std::string rule = "----+---------+------------+------------+------------+-----+-----+-----+-----+-----+-----"
                             "+-----+-----+-\n";
    EXPECT_NE(text.find(rule), std::string::npos);
    const std::string row1 = "  1 |    rgba |         32 |          8 |         24 |   x |     |     |     |   x |     "
                             "|     |     | \n";
    const std::string row2 = "  2 | indexed |          8 |          0 |          0 |     |     |     |     |     |     "
                             "|   x |     | \n";
    // Searching for the joined rows also proves their order and that nothing stands between them.
    EXPECT_NE(text.find(row1 + row2), std::string::npos);
    // The 24 characters are two line breaks and the 22 of "Current pixelformat: 2". Taking them
    // from the end proves that no line break follows.
    EXPECT_EQ(text.substr(text.size() - 24), "\n\nCurrent pixelformat: 2");
}

TEST(GlInfo, LiveContextReportsDriverStringsAndItsCurrentFormat)
{
    ZEL_REQUIRE_GL();
    const glutil::gl_info_data data = glutil::query_gl_info();
    // These stop the test on null, because building a std::string from a null pointer below would
    // be undefined.
    ASSERT_NE(data.vendor, nullptr);
    ASSERT_NE(data.version, nullptr);
    ASSERT_NE(data.extensions, nullptr);
    EXPECT_NE(std::string(data.extensions).find("GL_ARB_vertex_shader"), std::string::npos);
    EXPECT_TRUE(data.have_display);
    EXPECT_FALSE(data.formats.empty());
    // Formats are numbered from 1, so a smaller value would name no row of the table.
    EXPECT_GE(data.current_format, 1);
}

// The information file is written again only when it does not begin with
// this driver's vendor, renderer and version.
TEST(GlInfo, TheFileIsCurrentWhenItDescribesThisDriver)
{
    ZEL_REQUIRE_GL();
    zeltest::scoped_home home;
    // A missing file simply counts as not current.
    EXPECT_FALSE(glutil::gl_info_file_is_current("glinfo.txt")) << "no file yet";
    glutil::write_gl_info_file("glinfo.txt");
    EXPECT_TRUE(glutil::gl_info_file_is_current("glinfo.txt"));
    const glutil::gl_info_data live = glutil::query_gl_info();
    std::filesystem::create_directories(home.logs());
    {
        // The inner block closes the stream, so the text is on disk before the file is checked.
        // Only the renderer line differs from the live driver, which shows that a matching vendor
        // and version are not enough.
        std::ofstream other(home.logs() / "glinfo.txt", std::ios::trunc);
        other << "Vendor:   " << live.vendor << "\nRenderer: another renderer\nVersion:  " << live.version << "\n";
    }
    EXPECT_FALSE(glutil::gl_info_file_is_current("glinfo.txt")) << "another renderer";
    {
        std::ofstream cut(home.logs() / "glinfo.txt", std::ios::trunc);
        // What is there matches, but two of the three lines are missing; agreeing as far as the
        // file goes must not be enough.
        cut << "Vendor:   " << live.vendor << "\n";
    }
    EXPECT_FALSE(glutil::gl_info_file_is_current("glinfo.txt")) << "a file cut short";
}

// A file that cannot be opened reads as empty text, so a missing report shows up as a failed
// comparison instead of an exception.
std::string gl_info_test_read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void gl_info_test_write(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the next call already sees the
    // full text.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A home of its own lists the configurations once a machine: the first
// writes the report and the machine's copy under the cache folder; a later
// home takes the copy while its display line and driver lines are this
// display's and driver's, and lists them again (and keeps the new copy)
// when either differs.
TEST(GlInfo, AHomeOfItsOwnTakesTheMachinesCopyWhileItDescribesThisDisplayAndDriver)
{
    ZEL_REQUIRE_GL();
    zeltest::temp_dir cache{"zel2cache"};
    // Points the kept copy into the temporary folder, away from the machine's own cache. Declared
    // after the folder, it is undone before the folder goes.
    zeltest::scoped_env cache_env("XDG_CACHE_HOME", cache.path().string());
    const std::filesystem::path kept = cache.path() / "ZEL2" / "glinfo.txt";
    EXPECT_EQ(glutil::kept_gl_info_file(), kept);
    std::ostringstream listed;
    // The reference for a fresh listing; the files written later must repeat it byte for byte.
    glutil::write_gl_info(listed);
    const glutil::gl_info_data live = glutil::query_gl_strings();
    ASSERT_NE(live.renderer, nullptr);
    const std::string driver_lines = std::string("Vendor:   ") + live.vendor + "\nRenderer: " + live.renderer +
                                     "\nVersion:  " + live.version + "\n";
    // Stands only at the head of the kept copy. It ties the copy to one display, as the driver
    // lines tie it to one driver.
    const std::string display_line = "Display:  " + glutil::query_display_key() + "\n";
    EXPECT_NE(display_line.find(" configurations, current "), std::string::npos) << display_line;
    {
        zeltest::scoped_home first;
        glutil::write_gl_info_file_once_a_machine("glinfo.txt");
        // No copy exists yet, so this call lists the configurations and writes both files: the
        // home's report without the display line, the kept copy with it in front.
        EXPECT_EQ(gl_info_test_read(first.logs() / "glinfo.txt"), listed.str());
        EXPECT_EQ(gl_info_test_read(kept), display_line + listed.str());
    }
    // A copy that describes this display and driver is taken as it is: its
    // marked table comes into the new home.
    const std::string marked = driver_lines + "a table listed before\n";
    gl_info_test_write(kept, display_line + marked);
    {
        zeltest::scoped_home later;
        glutil::write_gl_info_file_once_a_machine("glinfo.txt");
        // The display line is taken off on the way: the home receives the driver lines and the
        // table only.
        EXPECT_EQ(gl_info_test_read(later.logs() / "glinfo.txt"), marked);
    }
    struct stale_copy
    {
        const char* what;
        std::string text;
    };
    // Each entry spoils one thing: the display line, the renderer, the presence of the display
    // line, or the length, where even the first line is incomplete.
    const stale_copy stale[] = {
        {"another display", "Display:  another server, 12 configurations, current 3\n" + marked},
        {"another renderer", display_line + std::string("Vendor:   ") + live.vendor +
                                 "\nRenderer: another renderer\nVersion:  " + live.version + "\na table\n"},
        {"no display line", marked},
        {"a copy cut short", display_line.substr(0, display_line.size() / 2)},
    };
    for (const stale_copy& c : stale) {
        // Overwrites the copy the turn before had renewed, so the entries do not depend on their
        // order.
        gl_info_test_write(kept, c.text);
        // A new home each turn, so a report from the turn before cannot be mistaken for this
        // one's.
        zeltest::scoped_home home;
        glutil::write_gl_info_file_once_a_machine("glinfo.txt");
        EXPECT_EQ(gl_info_test_read(home.logs() / "glinfo.txt"), listed.str()) << c.what;
        // The stale copy must also be replaced, or each later home would have to list the
        // configurations again.
        EXPECT_EQ(gl_info_test_read(kept), display_line + listed.str()) << c.what;
    }
}

} // namespace Common_render_gl_info_test
