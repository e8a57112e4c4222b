// Quick-save views: the settings file, thumbnail sizes, and the slot frame's
// buttons against a fake main window and application shell.
#include "Main/views/TfrQuickSave.h"
#include "Main/views/main_view_host.h"
#include "Main/views/quick_save_data.h"
#include "modelbase/ui_constants.h"

#include "Common/render/render_modes.h"
#include "Common/render/opengl_renderer.h"
#include "gl_test_context.h"
#include "support/log_capture.h"
#include "overlay_room.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include <locale>

namespace Common_render_quick_save_test {

quick_save_data sample_data()
{
    quick_save_data d;
    d.zoom_factor = 1.2345678901234567;
    d.zoom_position = 37;
    d.projector.set_ortho_params(61234.5, 40000.25, 2.5, 98765.4321);
    d.view_mode = 1;
    d.view.set_position(vector3<double>(1.5, -2.25, 3e5));
    d.view.set_direction(vector3<double>(0.6, 0.0, -0.8));
    d.view.set_updir(vector3<double>(0.0, 1.0, 0.0));
    d.view.set_scene_rotation(33.3);
    return d;
}

void expect_same(const quick_save_data& a, const quick_save_data& b)
{
    EXPECT_EQ(a.zoom_factor, b.zoom_factor);
    EXPECT_EQ(a.zoom_position, b.zoom_position);
    EXPECT_EQ(a.projector.width(), b.projector.width());
    EXPECT_EQ(a.projector.height(), b.projector.height());
    EXPECT_EQ(a.projector.get_nearplane_distance(), b.projector.get_nearplane_distance());
    EXPECT_EQ(a.projector.get_farplane_distance(), b.projector.get_farplane_distance());
    EXPECT_EQ(a.view_mode, b.view_mode);
    EXPECT_EQ(a.view.get_position(), b.view.get_position());
    EXPECT_EQ(a.view.get_direction(), b.view.get_direction());
    EXPECT_EQ(a.view.get_updir(), b.view.get_updir());
    EXPECT_EQ(a.view.get_scene_rotation(), b.view.get_scene_rotation());
}

// Decimal commas in every C++ stream while it lives.
class comma_locale
{
public:
    comma_locale() : m_former(std::locale::global(std::locale(std::locale::classic(), new comma)))
    {
    }
    ~comma_locale() { std::locale::global(m_former); }

private:
    struct comma : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
    };
    std::locale m_former;
};

TEST(QuickSaveSettings, RoundTripKeepsEveryValueExactly)
{
    zeltest::temp_dir dir;
    const quick_save_data written = sample_data();
    write_quick_save_settings(written, dir / "001001_1settings.ini");
    quick_save_data read;
    read_quick_save_settings(read, dir / "001001_1settings.ini");
    expect_same(read, written);
}

TEST(QuickSaveSettings, NumbersAreWrittenWithAPointWhateverTheLocale)
{
    zeltest::temp_dir dir;
    {
        comma_locale commas;
        write_quick_save_settings(sample_data(), dir / "s.ini");
    }
    const std::string text = zeltest::read_file(dir / "s.ini");
    EXPECT_NE(text.find("factor=1.2345678901234567"), std::string::npos) << text;
    EXPECT_EQ(text.find(','), std::string::npos);
    quick_save_data read;
    {
        comma_locale commas;
        read_quick_save_settings(read, dir / "s.ini");
    }
    expect_same(read, sample_data());
    // A file from a program that wrote decimal commas reads the same.
    zeltest::write_file(dir / "c.ini", "[Zoom]\nfactor=1,5\n[Projector]\nwidth=1234,5\n");
    read_quick_save_settings(read, dir / "c.ini");
    EXPECT_EQ(read.zoom_factor, 1.5);
    EXPECT_EQ(read.projector.width(), 1234.5);
}

TEST(QuickSaveSettings, SectionsAndKeysInTheirOrder)
{
    zeltest::temp_dir dir;
    write_quick_save_settings(sample_data(), dir / "s.ini");
    const std::string text = zeltest::read_file(dir / "s.ini");
    const char* const order[] = {"[Zoom]",     "factor=",   "position=", "[Projector]", "nearplane=", "farplane=",
                                 "width=",     "height=",   "[View]",    "mode=",       "campos_x=",  "campos_y=",
                                 "campos_z=",  "camdir_x=", "camdir_y=", "camdir_z=",   "updir_x=",   "updir_y=",
                                 "updir_z=",   "scenerotation="};
    std::size_t at = 0;
    for (const char* item : order) {
        const std::size_t found = text.find(item, at);
        ASSERT_NE(found, std::string::npos) << item << " after position " << at << " in\n" << text;
        at = found;
    }
}

TEST(QuickSaveSettings, MissingKeysTakeTheirDefaults)
{
    zeltest::temp_dir dir;
    zeltest::write_file(dir / "v.ini", "[View]\nmode=1\n");
    quick_save_data d = sample_data();
    read_quick_save_settings(d, dir / "v.ini");
    EXPECT_EQ(d.zoom_factor, 1.0);
    EXPECT_EQ(d.zoom_position, 50);
    EXPECT_EQ(d.projector.width(), 800.0);
    EXPECT_EQ(d.projector.height(), 600.0);
    EXPECT_EQ(d.projector.get_nearplane_distance(), 1.0);
    EXPECT_EQ(d.projector.get_farplane_distance(), 50.0);
    EXPECT_EQ(d.view_mode, 1);
    EXPECT_EQ(d.view.get_position(), vector3<double>(30000.0, 15000.0, 20000.0));
    EXPECT_EQ(d.view.get_direction(), vector3<double>(0.0, 0.0, -1.0));
    EXPECT_EQ(d.view.get_updir(), vector3<double>(0.0, 1.0, 0.0));
    EXPECT_EQ(d.view.get_scene_rotation(), 0.0);

    quick_save_data none = sample_data();
    read_quick_save_settings(none, dir / "missing.ini");
    EXPECT_EQ(none.projector.width(), 800.0);
    EXPECT_EQ(none.view_mode, 0);
}

TEST(QuickSaveSettings, ValuesThatMakeNoViewTakeTheDefaultsAndAreLogged)
{
    zeltest::temp_dir dir;
    zeltest::write_file(dir / "bad.ini", "[Zoom]\nfactor=0\n[Projector]\nwidth=-5\nheight=0\nnearplane=10\n"
                                         "farplane=10\n[View]\ncamdir_x=0\ncamdir_y=0\ncamdir_z=0\n"
                                         "updir_x=0\nupdir_y=0\nupdir_z=-3\n");
    zeltest::log_capture log;
    quick_save_data d;
    read_quick_save_settings(d, dir / "bad.ini");
    EXPECT_EQ(d.zoom_factor, 1.0);
    EXPECT_EQ(d.projector.width(), 800.0);
    EXPECT_EQ(d.projector.height(), 600.0);
    EXPECT_GT(d.projector.get_farplane_distance(), d.projector.get_nearplane_distance());
    EXPECT_EQ(d.view.get_direction(), vector3<double>(0.0, 0.0, -1.0));
    EXPECT_EQ(d.view.get_updir(), vector3<double>(0.0, 1.0, 0.0)) << "up along the line of sight is no up";
    EXPECT_TRUE(log.contains(1, "bad.ini")) << log.text();
    EXPECT_TRUE(log.contains(1, "[View] camdir")) << log.text();
}

TEST(QuickSaveThumbnail, PictureKeepsTheViewsProportions)
{
    const struct
    {
        double view_w, view_h;
        int w, h;
        std::pair<int, int> size;
    } cases[] = {
        {800, 600, 161, 119, {158, 119}},
        {600, 800, 161, 119, {89, 119}},
        {161, 119, 161, 119, {161, 119}},
        {1600, 600, 161, 119, {161, 60}},
        {800, 0, 161, 119, {161, 119}},
        {0, 600, 161, 119, {161, 119}},
        {-800, 600, 161, 119, {161, 119}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(thumbnail_picture_size(c.view_w, c.view_h, c.w, c.h), c.size) << c.view_w << " x " << c.view_h;
    }
}

TEST(QuickSaveThumbnail, SelectionFlagsOfTheViewMode)
{
    EXPECT_EQ(quick_save_view_flags(0), 38u);
    EXPECT_EQ(quick_save_view_flags(1), 22u);
    EXPECT_EQ(quick_save_view_flags(2), 6u);
    EXPECT_EQ(quick_save_view_flags(-1), 6u);
}

// The main window's view of the fixture room, recording what is set.
class fake_main_window : public main_view_host
{
public:
    explicit fake_main_window(zeltest::overlay_room& room) : m_room(&room)
    {
        projector = room.plan_projector;
        projector.set_ortho_params(80000.0, 60000.0, 1.0, 100000.0);
        current = room.space.top_camera;
    }
    int get_zoom_position() const override { return zoom_position; }
    void set_zoom_position(int p) override
    {
        calls.push_back("zoom position");
        zoom_position = p;
    }
    double get_zoom_factor() const override { return zoom_factor; }
    void set_zoom_factor(double f) override
    {
        calls.push_back("zoom factor");
        zoom_factor = f;
    }
    camera get_current_camera() const override { return current; }
    void set_current_camera(const camera& c) override
    {
        calls.push_back("camera");
        current = c;
    }
    orthographic_projector get_main_projector() const override { return projector; }
    int get_view() const override { return view; }
    void set_view(int v) override
    {
        calls.push_back("view");
        view = v;
    }
    void refresh_view() override { calls.push_back("refresh"); }
    void get_design_primitives(unsigned flags, std::vector<primitives::basic_object*>& out) override
    {
        asked_flags = flags;
        zeltest::collect_primitives(m_room->space, flags, out);
    }

    int zoom_position = 62;
    double zoom_factor = 1.5;
    camera current;
    orthographic_projector projector;
    int view = 1;
    unsigned asked_flags = 0;
    std::vector<std::string> calls;

private:
    zeltest::overlay_room* m_room;
};

class fake_shell : public quick_save_shell
{
public:
    bool save_quick_save(int slot, const QImage& thumbnail) override
    {
        calls.push_back("save " + std::to_string(slot));
        if (!fail) {
            saved_thumbnail = thumbnail;
        }
        return !fail;
    }
    bool load_quick_save(int slot) override
    {
        calls.push_back("load " + std::to_string(slot));
        return !fail;
    }
    bool swap_quick_save(int slot, const QImage& thumbnail) override
    {
        calls.push_back("swap " + std::to_string(slot));
        if (!fail) {
            saved_thumbnail = thumbnail;
        }
        return !fail;
    }
    void clear_quick_save(int slot) override { calls.push_back("clear " + std::to_string(slot)); }
    bool write_quick_save_view(int slot, const quick_save_data& data) override
    {
        calls.push_back("write view " + std::to_string(slot));
        written = data;
        return true;
    }
    std::vector<std::string> calls;
    QImage saved_thumbnail;
    quick_save_data written;
    bool fail = false; // the slot's files cannot be written or read
};

class QuickSaveFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        frame = std::make_unique<TfrQuickSave>(nullptr, host, shell);
        frame->set_slot_number(3);
    }
    void TearDown() override
    {
        frame.reset();
        get_renderer().set_render_mode(nullptr);
    }

    zeltest::overlay_room room;
    fake_main_window host{room};
    fake_shell shell;
    std::unique_ptr<TfrQuickSave> frame;
};

TEST_F(QuickSaveFrame, AFreshSlotOffersOnlyCopyFromMain)
{
    EXPECT_TRUE(frame->is_empty());
    EXPECT_TRUE(frame->sbCopyFromMain->isEnabled());
    EXPECT_FALSE(frame->sbSwap->isEnabled());
    EXPECT_FALSE(frame->sbCopyToMain->isEnabled());
    EXPECT_EQ(frame->get_slot_number(), 3);
}

TEST_F(QuickSaveFrame, CopyFromMainStoresTheViewAndPaintsItsThumbnail)
{
    get_renderer().set_render_mode(&get_lighting_mode());
    frame->sbCopyFromMain->click();
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"save 3", "write view 3"}));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"refresh"}));
    EXPECT_FALSE(frame->is_empty());
    EXPECT_TRUE(frame->sbSwap->isEnabled());
    EXPECT_TRUE(frame->sbCopyToMain->isEnabled());
    EXPECT_EQ(get_renderer().get_render_mode(), &get_lighting_mode()) << "the mode comes back";

    const quick_save_data& d = frame->get_data();
    EXPECT_EQ(d.zoom_position, 62);
    EXPECT_EQ(d.zoom_factor, 1.5);
    EXPECT_EQ(d.view_mode, 1);
    EXPECT_EQ(d.view, room.space.top_camera);
    EXPECT_EQ(d.projector.width(), 80000.0);
    EXPECT_EQ(shell.written.zoom_position, 62);
    EXPECT_EQ(host.asked_flags, 22u);

    // An 80000 x 60000 view in 161 x 119 pixels: 158 x 119, centred, on the drawing background.
    const QImage& thumbnail = frame->get_thumbnail();
    thumbnail.save(QString::fromStdString((zeltest::render_artifact_dir() / "quicksave_thumbnail.png").string()));
    ASSERT_EQ(thumbnail.size(), QSize(161, 119));
    const graphics::color& draw = zel::clDrawBackground;
    const QColor background(int(draw.get_red_component()), int(draw.get_green_component()),
                            int(draw.get_blue_component()));
    EXPECT_EQ(thumbnail.pixelColor(0, 60), background);
    EXPECT_EQ(thumbnail.pixelColor(160, 60), background);
    EXPECT_EQ(thumbnail.pixelColor(80, 60), QColor(196, 178, 150)) << "the floor in the middle";
    EXPECT_EQ(shell.saved_thumbnail.pixelColor(80, 60), QColor(196, 178, 150));
}

TEST_F(QuickSaveFrame, CopyToMainSetsTheViewModeBeforeTheZoom)
{
    quick_save_data d = sample_data();
    d.view_mode = 0;
    frame->set_data(d);
    frame->set_filled(true);
    frame->sbCopyToMain->click();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"view", "zoom position", "zoom factor", "camera", "refresh"}));
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"load 3"}));
    EXPECT_EQ(host.view, 0);
    EXPECT_EQ(host.zoom_position, 37);
    EXPECT_EQ(host.current.get_scene_rotation(), 33.3);
    EXPECT_EQ(host.projector.width(), 80000.0) << "the projector is not written back";
}

TEST_F(QuickSaveFrame, SwapExchangesTheViews)
{
    const quick_save_data former = sample_data();
    frame->set_data(former);
    frame->set_filled(true);
    const camera main_camera = host.current;
    frame->sbSwap->click();
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"swap 3", "write view 3"}));
    EXPECT_EQ(frame->get_data().view, main_camera);
    EXPECT_EQ(frame->get_data().zoom_position, 62);
    EXPECT_EQ(host.zoom_position, former.zoom_position);
    EXPECT_EQ(host.view, former.view_mode);
    EXPECT_EQ(host.calls.back(), "refresh");
    EXPECT_FALSE(frame->is_empty());
}

// When the slot's files cannot be written or read, the frame keeps the view,
// thumbnail and settings of the design its files still hold, and the main
// view stays as it is.
TEST_F(QuickSaveFrame, AFailedSlotOperationKeepsWhatTheFrameShowed)
{
    frame->sbCopyFromMain->click();
    const quick_save_data stored = frame->get_data();
    const QImage thumbnail = frame->get_thumbnail();
    host.current.set_scene_rotation(77.0); // the main view moves on
    host.zoom_position = 11;
    shell.fail = true;
    shell.calls.clear();
    host.calls.clear();

    const struct
    {
        const char* button;
        std::string call;
    } operations[] = {{"swap", "swap 3"}, {"copy from main", "save 3"}, {"copy to main", "load 3"}};
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.button);
        QToolButton* button = std::string(operation.button) == "swap"             ? frame->sbSwap
                              : std::string(operation.button) == "copy from main" ? frame->sbCopyFromMain
                                                                                  : frame->sbCopyToMain;
        button->click();
        EXPECT_EQ(shell.calls, std::vector<std::string>{operation.call}) << "no view settings written";
        EXPECT_EQ(host.calls, std::vector<std::string>{}) << "the main view untouched";
        EXPECT_EQ(frame->get_data().view, stored.view);
        EXPECT_EQ(frame->get_data().zoom_position, stored.zoom_position);
        EXPECT_EQ(frame->get_thumbnail(), thumbnail);
        EXPECT_FALSE(frame->is_empty());
        EXPECT_EQ(host.current.get_scene_rotation(), 77.0);
        shell.calls.clear();
    }
}

TEST_F(QuickSaveFrame, ClearEmptiesTheSlotAndItsFiles)
{
    frame->sbCopyFromMain->click();
    shell.calls.clear();
    frame->clear();
    EXPECT_TRUE(frame->is_empty());
    EXPECT_FALSE(frame->sbSwap->isEnabled());
    EXPECT_FALSE(frame->sbCopyToMain->isEnabled());
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"clear 3"}));
    EXPECT_NE(frame->get_thumbnail().pixelColor(80, 60), QColor(196, 178, 150));
}

} // namespace Common_render_quick_save_test
