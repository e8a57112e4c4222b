// The OpenGL information dialog: driver texts, one line per extension, the
// configuration table with the one in use ticked, and the hardware switch
// that OK alone writes back.
#include "gl_test_context.h"

#include "Main/views/TFormGLInfo.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace Main_views_gl_info_dialog_test {

// Feeds TFormGLInfo hand-made driver data, so the expected texts don't depend on the driver of the
// machine that runs them. sample() describes two pixel formats that differ in flags and colour
// kind. One test reads the widgets filled from it; the other runs the dialog modally and looks at
// what exec() and disable_hwa() give back.
glutil::gl_info_data sample()
{
    glutil::gl_info_data d;
    d.vendor = "Vendor A";
    d.renderer = "Renderer B";
    d.version = "4.5 (Compatibility Profile)";
    // Two spaces after the first name and one at the end: a split at every space would give five
    // entries, two of them empty, where the test expects three.
    d.extensions = "GL_ARB_one  GL_ARB_two GL_EXT_three ";
    d.have_display = true;
    glutil::pixel_format_info hardware;
    hardware.color_bits = 32;
    hardware.depth_bits = 24;
    hardware.stencil_bits = 8;
    hardware.accum_bits = 64;
    hardware.flags = glutil::pf_window | glutil::pf_doublebuffer;
    glutil::pixel_format_info software = hardware;
    software.flags = glutil::pf_window | glutil::pf_slow;
    software.rgba = false;
    d.formats = {hardware, software};
    // Counts from 1, so 2 is the software format, and the tick is expected on row index 1.
    d.current_format = 2;
    return d;
}

TEST(GLInfoDialog, ShowsTheDriverAndItsConfigurations)
{
    ZEL_REQUIRE_GL();
    TFormGLInfo dialog(nullptr, sample(), false, nullptr);
    EXPECT_EQ(dialog.Label4->text(), "Vendor A");
    EXPECT_EQ(dialog.Label6->text(), "4.5 (Compatibility Profile)");
    ASSERT_EQ(dialog.ListBox1->count(), 3);
    EXPECT_EQ(dialog.ListBox1->item(1)->text(), "GL_ARB_two");
    ASSERT_EQ(dialog.ListView1->topLevelItemCount(), 2);
    const QTreeWidgetItem* hw = dialog.ListView1->topLevelItem(0);
    const QTreeWidgetItem* sw = dialog.ListView1->topLevelItem(1);
    // The fifth text turns to "no" for the format with pf_slow, the sixth for the one without
    // pf_doublebuffer. Accumulation bits (64) stand before stencil bits (8).
    const QStringList hw_columns{"1", "rgba", "32", "24", "yes", "yes", "64", "8"};
    for (int c = 0; c < hw_columns.size(); ++c) {
        EXPECT_EQ(hw->text(c), hw_columns[c]) << c;
    }
    EXPECT_EQ(sw->text(1), "indexed");
    EXPECT_EQ(sw->text(4), "no") << "a software configuration";
    EXPECT_EQ(sw->text(5), "no");
    EXPECT_EQ(hw->checkState(0), Qt::Unchecked);
    EXPECT_EQ(sw->checkState(0), Qt::Checked) << "the one in use";
    EXPECT_EQ(dialog.cbHardwareAcceleration->text(), "UIGLINF_HARDWARE_ACCELERATION");

    // Without a display the list stays empty.
    glutil::gl_info_data none = sample();
    // The two formats stay in the data, so the empty list comes from this flag.
    none.have_display = false;
    TFormGLInfo empty(nullptr, none, false, nullptr);
    EXPECT_EQ(empty.ListView1->topLevelItemCount(), 0);
    EXPECT_TRUE(split_extensions(nullptr).empty());
}

TEST(GLInfoDialog, OnlyOkWritesTheHardwareSwitch)
{
    ZEL_REQUIRE_GL();
    // With OK the setting becomes the opposite of the tick; otherwise it keeps its old value. In
    // the second row the user ticks the box but closes the window, so true stays true.
    const struct
    {
        bool disable_hwa;
        bool tick; // the state the user leaves the box in
        bool ok;   // OK, or the window's close button
        bool expected;
    } cases[] = {
        {true, true, true, false},
        {true, true, false, true},
        {false, false, true, true},
        {false, true, true, false},
    };
    for (const auto& c : cases) {
        bool setting = c.disable_hwa;
        TFormGLInfo dialog(nullptr, sample(), setting, nullptr);
        EXPECT_EQ(dialog.cbHardwareAcceleration->isChecked(), !c.disable_hwa);
        // exec() blocks, so the user's actions are queued before it and run from its event loop.
        // Placed after exec(), they would not run while the dialog waits for them.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.cbHardwareAcceleration->setChecked(c.tick);
            if (c.ok) {
                dialog.Button1->click();
            } else {
                dialog.close();
            }
        });
        if (dialog.exec() == QDialog::Accepted) {
            setting = dialog.disable_hwa();
        }
        EXPECT_EQ(setting, c.expected) << c.disable_hwa << c.tick << c.ok;
    }
}

} // namespace Main_views_gl_info_dialog_test
