// The standard pictures of the tool bar and the quick-save slots: the
// style's built-in pictures where only the fallback icon theme is in effect,
// a desktop theme's own pictures where one is.
#include "platform/ui/qt/standard_icons.h"

#include "support/temp_dir.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

#include <fstream>
#include <memory>

#include <gtest/gtest.h>

namespace Main_standard_icons_test {

using platform::ui::builtin_standard_icon;
using platform::ui::standard_icon;

// The pictures the program shows; the style's own icon of each is its
// built-in picture while no desktop theme is in effect (as in these tests).
const QStyle::StandardPixmap shown_pictures[] = {
    QStyle::SP_FileIcon,  QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton,
    QStyle::SP_ArrowBack, QStyle::SP_ArrowForward,     QStyle::SP_ArrowUp,
    QStyle::SP_ArrowDown, QStyle::SP_TrashIcon,        QStyle::SP_BrowserReload,
};

TEST(standard_icons, TheBuiltInPicturesAreTheStylesOwnAtEverySizeAndMode)
{
    const QString theme = QIcon::themeName();
    ASSERT_TRUE(theme.isEmpty() || theme == QIcon::fallbackThemeName()) << theme.toStdString();
    QStyle* style = QApplication::style();
    for (QStyle::StandardPixmap which : shown_pictures) {
        const QIcon own = style->standardIcon(which);
        const QIcon builtin = builtin_standard_icon(which);
        ASSERT_FALSE(builtin.isNull()) << which;
        EXPECT_EQ(builtin.availableSizes(), own.availableSizes()) << which;
        // 20 is the tool bar's size, between the files' sizes: scaled alike;
        // 200 is larger than every file: the largest, unscaled.
        for (int size : {16, 20, 24, 32, 48, 200}) {
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                EXPECT_EQ(builtin.pixmap(size, size, mode).toImage(), own.pixmap(size, size, mode).toImage())
                    << which << " at " << size << " in mode " << mode;
                EXPECT_EQ(builtin.actualSize(QSize(size, size), mode), own.actualSize(QSize(size, size), mode))
                    << which << " at " << size << " in mode " << mode;
            }
            // Painted, as a tool button draws it.
            auto painted = [size](const QIcon& icon) {
                QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                icon.paint(&painter, QRect(0, 0, size, size), Qt::AlignCenter, QIcon::Disabled);
                return image;
            };
            EXPECT_EQ(painted(builtin), painted(own)) << which << " painted at " << size;
        }
        const QIcon shown = standard_icon(*style, which);
        EXPECT_EQ(shown.pixmap(20, 20).toImage(), own.pixmap(20, 20).toImage()) << which;
        EXPECT_EQ(standard_icon(*style, which).cacheKey(), shown.cacheKey()) << which;
    }
}

TEST(standard_icons, APictureTheProgramDoesNotKnowIsTheStyles)
{
    EXPECT_TRUE(builtin_standard_icon(QStyle::SP_MessageBoxWarning).isNull());
    std::unique_ptr<QStyle> style(QStyleFactory::create("Fusion"));
    ASSERT_NE(style, nullptr);
    const QIcon shown = standard_icon(*style, QStyle::SP_MessageBoxWarning);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixmap(32, 32).toImage(),
              style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage());
}

// A desktop theme of its own that has a waste bin picture: the bin shows it,
// as the style's lookup finds it.
TEST(standard_icons, ADesktopThemesOwnPictureIsShown)
{
    zeltest::temp_dir dir;
    const std::filesystem::path folder = dir / "icons" / "zel2-test-theme";
    std::filesystem::create_directories(folder / "16x16" / "places");
    std::ofstream(folder / "index.theme")
        << "[Icon Theme]\nName=zel2-test-theme\nDirectories=16x16/places\n\n"
           "[16x16/places]\nSize=16\nType=Fixed\n";
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save(QString::fromStdString((folder / "16x16" / "places" / "user-trash.png").string())));

    const QStringList paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({QString::fromStdString((dir / "icons").string())});
    QIcon::setThemeName("zel2-test-theme");
    std::unique_ptr<QStyle> style(QStyleFactory::create("Fusion"));
    ASSERT_NE(style, nullptr);
    const QImage bin = standard_icon(*style, QStyle::SP_TrashIcon).pixmap(16, 16).toImage();
    const QImage builtin = builtin_standard_icon(QStyle::SP_TrashIcon).pixmap(16, 16).toImage();
    QIcon::setThemeName(theme);
    QIcon::setThemeSearchPaths(paths);

    ASSERT_FALSE(bin.isNull());
    EXPECT_EQ(bin.pixelColor(8, 8), QColor(255, 0, 0));
    EXPECT_NE(bin, builtin);
}

} // namespace Main_standard_icons_test
