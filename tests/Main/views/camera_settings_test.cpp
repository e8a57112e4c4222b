// Camera settings files and the camera dialog's number texts: a saved camera
// loads back exactly whatever the locale, a file without the marker is
// ignored, other contents of the file survive a save, and unusable values
// fall back to defaults or limits.
#include "support/temp_dir.h"

#include "Main/views/camera_settings.h"

#include "util/zel_exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale>

namespace Main_views_camera_settings_test {

using views::camera_settings;

// A C++ locale that writes "1.234,5": a write through iostreams would show it.
struct comma_numpunct : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3, not the digit: digits are grouped in threes.
    std::string do_grouping() const override { return "\3"; }
};

// Sets the global C++ locale for one scope and puts the old one back at its end, also when an
// ASSERT leaves the test early.
class scoped_global_locale
{
public:
    // std::locale::global returns the locale it replaces, so one call both sets the new one and
    // gives the one to restore.
    explicit scoped_global_locale(const std::locale& l) : m_previous(std::locale::global(l)) {}
    ~scoped_global_locale() { std::locale::global(m_previous); }

private:
    std::locale m_previous;
};

TEST(CameraSettingsFile, RoundTripIsExactUnderACommaLocale)
{
    zeltest::temp_dir dir;
    const auto file = dir / "view.zelcam";
    camera_settings s;
    // 12345.678 has no exact binary form, so equality after loading needs enough digits in the
    // file to give back the same double.
    s.viewpoint = {12345.678, 17000.25, -2000.125};
    s.horizontal = -405.3; // kept as it is, not reduced
    s.vertical = -12.75;
    s.fov = 97.123456789;
    {
        // The locale owns the facet made with new and deletes it with its last copy. Save and load
        // both run inside this block, so neither may follow the global locale.
        const scoped_global_locale comma(std::locale(std::locale::classic(), new comma_numpunct));
        views::save_camera_file(file, s);
        const auto back = views::load_camera_file(file);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->viewpoint, s.viewpoint);
        EXPECT_EQ(back->horizontal, s.horizontal);
        EXPECT_EQ(back->vertical, s.vertical);
        EXPECT_EQ(back->fov, s.fov);
    }
    const std::string text = zeltest::read_file(file);
    EXPECT_NE(text.find("[General]"), std::string::npos);
    EXPECT_NE(text.find("is_cam_settings_file=1"), std::string::npos);
    // Written through the comma locale, this number would read 12.345,678.
    EXPECT_NE(text.find("campos_x=12345.678"), std::string::npos) << text;
    EXPECT_NE(text.find("angle_hor=-405.3"), std::string::npos) << text;
    EXPECT_NE(text.find("FOV=97.123456789"), std::string::npos) << text;
    // Keys in the order of the file layout.
    EXPECT_LT(text.find("campos_x"), text.find("campos_y"));
    EXPECT_LT(text.find("campos_z"), text.find("[CameraOrientation]"));
    EXPECT_LT(text.find("angle_ver"), text.find("FOV"));
}

TEST(CameraSettingsFile, ASaveKeepsTheFilesOtherContents)
{
    zeltest::temp_dir dir;
    const auto file = dir / "view.zelcam";
    // This file has no marker, so the load further down succeeds only because the save adds one.
    // Notes and lens are entries the camera does not use, one in a section of its own and one
    // beside the camera's keys.
    zeltest::write_file(file, "[Notes]\nowner=Anna\n[CameraPosition]\ncampos_x=1\nlens=wide\n");
    views::save_camera_file(file, camera_settings{{5, 6, 7}, 10, 20, 30});
    const std::string text = zeltest::read_file(file);
    EXPECT_NE(text.find("owner=Anna"), std::string::npos);
    EXPECT_NE(text.find("lens=wide"), std::string::npos);
    // The line end belongs to the search: without it, a new value that starts with 1 would match
    // as well.
    EXPECT_EQ(text.find("campos_x=1\n"), std::string::npos) << "the old value is replaced";
    const auto back = views::load_camera_file(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->viewpoint, vector3<double>(5, 6, 7));
}

TEST(CameraSettingsFile, FilesWithoutTheMarkerAreIgnored)
{
    zeltest::temp_dir dir;
    // A camera key alone is not enough, and neither 0 nor yes counts as the marker; the files
    // accepted in the other tests have 1.
    const char* const texts[] = {
        "",
        "[CameraPosition]\ncampos_x=100\n",
        "[General]\nis_cam_settings_file=0\n[CameraPosition]\ncampos_x=100\n",
        "[General]\nis_cam_settings_file=yes\n",
        "\x01\x02\xff garbage without lines",
    };
    for (const char* text : texts) {
        const auto file = dir / "other.ini";
        zeltest::write_file(file, text);
        EXPECT_FALSE(views::load_camera_file(file)) << text;
    }
    // A missing file gives an empty result, not an exception.
    EXPECT_FALSE(views::load_camera_file(dir / "missing.zelcam"));
}

TEST(CameraSettingsFile, MissingOrBadValuesTakeDefaultsAndLimits)
{
    zeltest::temp_dir dir;
    const struct
    {
        // Goes behind a valid marker section, so every row is accepted as a camera file and only
        // its values are in question.
        const char* body;
        // In the order viewpoint, horizontal, vertical, field of view. What cannot be read takes
        // the default, so an empty FOV gives 75, while a number out of range takes the nearest
        // limit, so FOV=0 gives 10 and a vertical -400 gives -89. The horizontal angle has no
        // limit: 725 stays.
        camera_settings expected;
    } cases[] = {
        {"", {{0, 0, 0}, 0, 0, 75}},
        // A comma file of another locale reads as the numbers it shows.
        {"[CameraPosition]\ncampos_x=1500,5\n[CameraOrientation]\nangle_hor=12,25\nFOV=60,5\n",
         {{1500.5, 0, 0}, 12.25, 0, 60.5}},
        {"[CameraPosition]\ncampos_y=abc\n[CameraOrientation]\nangle_ver=nan\nFOV=\n", {{0, 0, 0}, 0, 0, 75}},
        // Limits that keep the projection regular.
        {"[CameraOrientation]\nangle_ver=90\nFOV=180\n", {{0, 0, 0}, 0, 89, 170}},
        {"[CameraOrientation]\nangle_ver=-400\nFOV=0\n", {{0, 0, 0}, 0, -89, 10}},
        {"[CameraOrientation]\nangle_hor=725\n", {{0, 0, 0}, 725, 0, 75}},
    };
    for (const auto& c : cases) {
        const auto file = dir / "cam.zelcam";
        zeltest::write_file(file, std::string("[General]\nis_cam_settings_file=1\n") + c.body);
        const auto s = views::load_camera_file(file);
        ASSERT_TRUE(s) << c.body;
        EXPECT_EQ(s->viewpoint, c.expected.viewpoint) << c.body;
        EXPECT_EQ(s->horizontal, c.expected.horizontal) << c.body;
        EXPECT_EQ(s->vertical, c.expected.vertical) << c.body;
        EXPECT_EQ(s->fov, c.expected.fov) << c.body;
    }
}

TEST(CameraSettingsFile, AnUnwritableFileIsAnErrorNamingIt)
{
    zeltest::temp_dir dir;
    // Saving does not create folders, so a missing one makes the write fail.
    const auto file = dir / "no_such_folder" / "cam.zelcam";
    try {
        views::save_camera_file(file, camera_settings{});
        // Reached only if the save returns without throwing.
        FAIL() << "no error";
    } catch (const zel_exception& e) {
        EXPECT_NE(std::string(e.what()).find("cam.zelcam"), std::string::npos) << e.what();
    }
}

TEST(CameraDialogNumbers, FormatWithAtMostTheDecimalsAndNoTrailingZeros)
{
    const struct
    {
        // -0.04 with one decimal rounds to minus zero and must lose its sign as well as its
        // decimals. 1234567.8 must come out without grouping or an exponent.
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1500, 1, "1500"},   {1200.0, 1, "1200"}, {12.346, 2, "12.35"},
        {315, 2, "315"},     {0.04, 1, "0"},      {-0.04, 1, "0"},
        {-12.5, 1, "-12.5"}, {75.26, 1, "75.3"},  {1234567.8, 1, "1234567.8"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(views::format_decimal(c.value, c.decimals), c.text) << c.value;
    }
    // The largest numbers fit; a number that is none shows 0.
    EXPECT_EQ(views::format_decimal(1e300, 1).size(), 301u);
    EXPECT_EQ(views::format_decimal(std::nan(""), 1), "0");
    const scoped_global_locale comma(std::locale(std::locale::classic(), new comma_numpunct));
    // Through the comma locale this would be 1.500,3.
    EXPECT_EQ(views::format_decimal(1500.26, 1), "1500.3");
}

TEST(CameraDialogNumbers, ParseTakesPointOrCommaAndRefusesTheRest)
{
    const struct
    {
        const char* text;
        // Empty means refused. One point or one comma is allowed, so "1,2,3" is not read as
        // grouped digits, and "1e999" is refused because it is too large for a double.
        std::optional<double> value;
    } cases[] = {
        {"1500", 1500.0},
        {" 12.5 ", 12.5},
        {"12,5", 12.5},
        {"-45", -45.0},
        {"+7", 7.0},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1.5,2", std::nullopt},
        {"12mm", std::nullopt},
        {"inf", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cases) {
        // Two optionals are equal only if both are empty or both hold the same number, so a
        // refusal reported as 0 would fail here.
        EXPECT_EQ(views::parse_decimal(c.text), c.value) << '"' << c.text << '"';
    }
}

} // namespace Main_views_camera_settings_test
