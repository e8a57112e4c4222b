// Reading and writing TGA files, and every error the reader reports.
#include "graphics/bitmap.h"
#include "graphics/tga.h"

#include "support/sanitizers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <vector>

using graphics::bitmap;
using graphics::color;

namespace graphics_tga_test {

// A TGA file: header fields, then the id field and the pixel bytes.
std::string tga(unsigned width, unsigned height, unsigned bits, const std::string& pixels, unsigned type = 2,
                unsigned colormap = 0, const std::string& id = "")
{
    // Starts with 18 zero bytes, the fixed TGA header size, so the fields not set below, such as
    // the colour map range and the image origin, are zero.
    std::string h(18, '\0');
    // The id length is a single byte, so an id of up to 255 characters can be described.
    h[0] = static_cast<char>(id.size());
    h[1] = static_cast<char>(colormap);
    h[2] = static_cast<char>(type);
    // Sizes are stored low byte first: a width of 300 becomes 0x2C, 0x01. Two bytes hold at most
    // 65535, the value the absurd-size cases use.
    h[12] = static_cast<char>(width & 0xFF);
    h[13] = static_cast<char>(width >> 8);
    h[14] = static_cast<char>(height & 0xFF);
    h[15] = static_cast<char>(height >> 8);
    h[16] = static_cast<char>(bits);
    // The low four bits of this byte give the number of alpha bits. The origin bits above them
    // stay clear, which means a lower left origin.
    h[17] = 8;
    return h + id + pixels;
}

// Takes ints so that values above 127 can be written plainly and zero bytes are kept; a string
// literal would end at the first zero.
std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values) {
        s.push_back(static_cast<char>(v));
    }
    return s;
}

class Tga : public testing::Test
{
protected:
    // Returns a path string whose c_str() can go straight into a reader call, since the temporary
    // lives until the end of that statement. Using a name again within one test replaces the
    // content.
    std::string file(const std::string& name, const std::string& content)
    {
        const auto path = m_dir / name;
        zeltest::write_file(path, content);
        return path.string();
    }

    // GoogleTest builds a new fixture object for each test, so every test starts with its own
    // folder.
    zeltest::temp_dir m_dir{"tga"};
};

TEST_F(Tga, Reads24BitPixelsWithOpaqueAlpha)
{
    bitmap b;
    // Pixels are stored blue, green, red: the bytes 10, 20, 30 must come back as red 30, green 20,
    // blue 10. Alpha is absent from the file and is filled in as 255.
    graphics::read_tga(file("a.tga", tga(2, 1, 24, bytes({10, 20, 30, 40, 50, 60}))).c_str(), b);
    ASSERT_EQ(b.width(), 2);
    ASSERT_EQ(b.height(), 1);
    EXPECT_EQ(b.get_pixel(0, 0), color(30, 20, 10, 255));
    EXPECT_EQ(b.get_pixel(1, 0), color(60, 50, 40, 255));
}

TEST_F(Tga, Reads32BitPixelsAsRgba)
{
    bitmap b;
    graphics::read_tga(file("a.tga", tga(1, 1, 32, bytes({1, 2, 3, 4}))).c_str(), b);
    EXPECT_EQ(b.get_pixel(0, 0), color(3, 2, 1, 4));
}

TEST_F(Tga, SkipsTheIdentificationField)
{
    bitmap b;
    // Five id bytes move the pixels from offset 18 to 23. A reader that ignored the length would
    // take the letters "hell" as the pixel.
    graphics::read_tga(file("a.tga", tga(1, 1, 32, bytes({1, 2, 3, 4}), 2, 0, "hello")).c_str(), b);
    EXPECT_EQ(b.get_pixel(0, 0), color(3, 2, 1, 4));
}

TEST_F(Tga, RowsKeepTheFileOrderWhateverTheOriginBits)
{
    // The red values 1 and 2 mark the first and second row of the file, so the row order can be
    // read off directly.
    std::string content = tga(1, 2, 32, bytes({0, 0, 1, 255, 0, 0, 2, 255}));
    content[17] = 0x28; // origin upper left: not consulted
    bitmap b;
    graphics::read_tga(file("a.tga", content).c_str(), b);
    EXPECT_EQ(b.get_pixel(0, 0).get_red_component(), 1u);
    EXPECT_EQ(b.get_pixel(0, 1).get_red_component(), 2u);
}

TEST_F(Tga, ExtraBytesAfterTheImageAreIgnored)
{
    bitmap b;
    graphics::read_tga(file("a.tga", tga(1, 1, 32, bytes({1, 2, 3, 4, 9, 9, 9}))).c_str(), b);
    EXPECT_EQ(b.get_pixel(0, 0), color(3, 2, 1, 4));
}

// message is compared in full with what(), whereas detail_part has to occur somewhere in the
// longer detail().
struct error_case
{
    const char* name;
    std::string content;
    const char* message;
    const char* detail_part;
};

TEST_F(Tga, ErrorsNameTheProblemAndLeaveTheBitmapUnchanged)
{
    // Just the 18 header bytes, valid in themselves; the short id case changes byte 0 to announce
    // five id bytes and supplies three.
    const std::string header = tga(1, 1, 32, "");
    // Each entry breaks one thing, so the expected message belongs to one check. The truncated
    // cases are a single byte off: 2 pixels of 3 bytes need 6 and find 5. The absurd size needs
    // 65535 * 65535 * 4 = 17179344900 bytes, more than 32 bits can hold, so the size has to be
    // computed in a wider type.
    const error_case cases[] = {
        {"10-byte file", std::string(10, '\0'), "Error reading TGA header", "10 bytes"},
        {"empty file", "", "Error reading TGA header", "holds 0 bytes"},
        {"short id field", header.substr(0, 18).replace(0, 1, 1, '\x05') + "abc", "Error reading id field",
         "5 bytes, 3 bytes"},
        {"colour-mapped", tga(1, 1, 32, bytes({1, 2, 3, 4}), 2, 1),
         "Condition \"tga_hdr.colormaptype == 0\" invalid", "colour map type 1"},
        {"run-length encoded", tga(1, 1, 32, bytes({1, 2, 3, 4}), 10),
         "Condition \"tga_hdr.datatypecode == 2\" invalid", "image type 10"},
        {"grey scale", tga(1, 1, 32, bytes({1, 2, 3, 4}), 3), "Condition \"tga_hdr.datatypecode == 2\" invalid",
         "image type 3"},
        {"16 bits", tga(1, 1, 16, bytes({1, 2})),
         "Condition \"tga_hdr.bitsperpixel == 32 || tga_hdr.bitsperpixel == 24\" invalid", "16 bits"},
        {"truncated 32-bit data", tga(2, 1, 32, bytes({1, 2, 3, 4, 5})), "Error reading image data",
         "(8 bytes); the file holds 5 bytes"},
        {"truncated 24-bit data", tga(2, 1, 24, bytes({1, 2, 3, 4, 5})), "Error reading image data",
         "(6 bytes); the file holds 5 bytes"},
        {"absurd size", tga(65535, 65535, 32, bytes({1, 2, 3, 4})), "Error reading image data",
         "65535 x 65535 pixels of 32 bits (17179344900 bytes)"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const std::string path = file("bad.tga", t.content);
        // A known 1 x 1 image goes in, so that a reader that resized or filled the bitmap before
        // finding the error would be noticed.
        bitmap b(1, 1);
        b.set_pixel(0, 0, color(7, 7, 7, 7));
        try {
            graphics::read_tga(path.c_str(), b);
            ADD_FAILURE() << "no exception";
        } catch (const graphics::tga_exception& e) {
            EXPECT_STREQ(e.what(), t.message);
            EXPECT_EQ(e.file_name(), path);
            EXPECT_NE(e.detail().find(t.detail_part), std::string::npos) << e.detail();
        }
        ASSERT_EQ(b.width(), 1);
        EXPECT_EQ(b.get_pixel(0, 0), color(7, 7, 7, 7));
        // The check without the pixels finds the same fault, in the same words.
        try {
            // check_tga has to stay in step with read_tga: a new check or a changed wording in one
            // must be made in the other as well.
            graphics::check_tga(path.c_str());
            ADD_FAILURE() << "the check found nothing";
        } catch (const graphics::tga_exception& e) {
            EXPECT_STREQ(e.what(), t.message);
            EXPECT_EQ(e.file_name(), path);
            EXPECT_NE(e.detail().find(t.detail_part), std::string::npos) << e.detail();
        }
    }
    // Files with exactly the bytes they need, 8 for two 32-bit pixels and 3 after a two-byte id,
    // so a size check that is off by one would refuse them.
    for (const std::string& good : {tga(2, 1, 32, bytes({1, 2, 3, 4, 5, 6, 7, 8})),
                                    tga(1, 1, 24, bytes({1, 2, 3}), 2, 0, "id")}) {
        EXPECT_NO_THROW(graphics::check_tga(file("good.tga", good).c_str()));
    }
}

TEST_F(Tga, MissingFilesAndFoldersCannotBeOpened)
{
    // The second path is the folder itself. On Linux a folder can be opened for reading and fails
    // only at the first read, so it needs a test of its own to be reported as an open error.
    for (const std::string& path : {(m_dir / "missing.tga").string(), m_dir.path().string()}) {
        SCOPED_TRACE(path);
        bitmap b;
        try {
            graphics::read_tga(path.c_str(), b);
            ADD_FAILURE() << "no exception";
        } catch (const graphics::tga_exception& e) {
            EXPECT_STREQ(e.what(), "Unable to open TGA file");
            EXPECT_EQ(e.file_name(), path);
        }
        try {
            graphics::check_tga(path.c_str());
            ADD_FAILURE() << "the check found nothing";
        } catch (const graphics::tga_exception& e) {
            EXPECT_STREQ(e.what(), "Unable to open TGA file");
            EXPECT_EQ(e.file_name(), path);
        }
    }
    bitmap b;
    // A null path is reported as the same exception type, not passed on to the file functions.
    EXPECT_THROW(graphics::read_tga(nullptr, b), graphics::tga_exception);
    EXPECT_THROW(graphics::check_tga(nullptr), graphics::tga_exception);
}

TEST_F(Tga, ExceptionsOfTheStandardFamilyKeepTheFixedText)
{
    const char* text = "Error reading TGA header";
    const graphics::tga_exception e(text);
    const std::exception& base = e;
    // Both sides are char pointers, so this compares addresses, not characters. The exception
    // keeps the pointer it was given, also when copied; a message must therefore outlive the
    // exception, as a string literal does.
    EXPECT_EQ(base.what(), text);
    EXPECT_TRUE(e.file_name().empty());
    const graphics::tga_exception copy = e;
    EXPECT_EQ(copy.what(), text);
}

TEST_F(Tga, AbsurdSizeIsRefusedBeforeAllocating)
{
    const std::string path = file("huge.tga", tga(65535, 65535, 32, bytes({1, 2, 3, 4})));
    // In this style the child process starts the test program again and runs this test from its
    // beginning, so it sees environment variables set here before the EXPECT_EXIT.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With 1 GB at most a 17 GB allocation fails with bad_alloc, not tga_exception.
    // AddressSanitizer reserves its shadow memory beyond any address-space limit:
    // its own allocation limit (read by the re-started test program) takes its place.
#if ZEL_TEST_ADDRESS_SANITIZER
    const char* former = std::getenv("ASAN_OPTIONS");
    // Copied into a string because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::string kept = former ? former : "";
    // Options are separated by colons, so the new limit is added after the existing ones, which
    // stay in force for the child.
    setenv("ASAN_OPTIONS", (kept + (kept.empty() ? "" : ":") + "max_allocation_size=1073741824").c_str(), 1);
#endif
    // Runs in the child process, so neither the memory limit nor the exit calls touch the main
    // test run.
    const auto read_with_little_memory = [&path] {
#if !ZEL_TEST_ADDRESS_SANITIZER
        rlimit limit{1ul << 30, 1ul << 30};
        setrlimit(RLIMIT_AS, &limit);
#endif
        bitmap b;
        try {
            graphics::read_tga(path.c_str(), b);
        } catch (const graphics::tga_exception&) {
            // Exit code 3 stands for the expected exception and 0 for a read that succeeded. A
            // bad_alloc is not caught here, so it yields neither code and fails the test.
            std::exit(3);
        }
        std::exit(0);
    };
    EXPECT_EXIT(read_with_little_memory(), testing::ExitedWithCode(3), "");
#if ZEL_TEST_ADDRESS_SANITIZER
    // A variable that was unset is removed again, not left behind as an empty one.
    if (former) {
        setenv("ASAN_OPTIONS", kept.c_str(), 1);
    } else {
        unsetenv("ASAN_OPTIONS");
    }
#endif
}

TEST_F(Tga, WriteThenReadGivesTheSamePixels)
{
    bitmap image(3, 2);
    for (unsigned short y = 0; y < 2; ++y) {
        for (unsigned short x = 0; x < 3; ++x) {
            // Gives each of the six pixels its own value: red 0, 80 or 160, green 0 or 90, alpha
            // from 200 to 203. A swapped row, column or channel cannot go unnoticed.
            image.set_pixel(x, y, color(x * 80, y * 90, 7, 200 + x + y));
        }
    }
    const std::string path = (m_dir / "out.tga").string();
    ASSERT_TRUE(graphics::write_tga(path.c_str(), image));
    bitmap back;
    graphics::read_tga(path.c_str(), back);
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    EXPECT_EQ(std::vector<unsigned char>(back.begin(), back.end()),
              std::vector<unsigned char>(image.begin(), image.end()));
}

TEST_F(Tga, WrittenFileHasTheHeaderAndBlueGreenRedAlphaOrder)
{
    bitmap image(2, 1);
    image.set_pixel(0, 0, color(1, 2, 3, 4));
    image.set_pixel(1, 0, color(5, 6, 7, 8));
    const std::string path = (m_dir / "out.tga").string();
    ASSERT_TRUE(graphics::write_tga(path.c_str(), image));
    // The first 18 values are the header: type 2, width 2, height 1, 32 bits, 8 alpha bits. The
    // pixel 1, 2, 3, 4 then appears as 3, 2, 1, 4.
    EXPECT_EQ(zeltest::read_file(path), bytes({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 32, 8, //
                                               3, 2, 1, 4, 7, 6, 5, 8}));
}

TEST_F(Tga, EmptyBitmapRoundTrips)
{
    const std::string path = (m_dir / "empty.tga").string();
    ASSERT_TRUE(graphics::write_tga(path.c_str(), bitmap()));
    // Starts as 2 x 2, so the zero sizes below prove that the read replaced the old image.
    bitmap back(2, 2);
    graphics::read_tga(path.c_str(), back);
    EXPECT_EQ(back.width(), 0);
    EXPECT_EQ(back.height(), 0);
}

TEST_F(Tga, WriteReportsAFileThatCannotBeCreated)
{
    // The parent folders do not exist. The writer reports this by its return value, unlike the
    // reader, which throws.
    EXPECT_FALSE(graphics::write_tga((m_dir / "no" / "such" / "folder.tga").string().c_str(), bitmap(1, 1)));
}

} // namespace graphics_tga_test
