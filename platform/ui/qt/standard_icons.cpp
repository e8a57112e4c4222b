// The style's standard pictures, without the icon theme's search where only
// the fallback theme is in effect.
#include "platform/ui/qt/standard_icons.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QSize>
#include <QString>
#include <QVariant>

#include <array>
#include <initializer_list>

namespace platform::ui {

namespace {

// The pictures the program shows, each by its files among the style's own
// images and the sizes they come in.
struct builtin_picture
{
    QStyle::StandardPixmap which;
    const char* name;
    std::initializer_list<int> sizes;
};

const std::array<builtin_picture, 9>& builtin_pictures()
{
    static const std::array<builtin_picture, 9> pictures = {{
        {QStyle::SP_FileIcon, "file", {16, 32, 128}},
        {QStyle::SP_DialogOpenButton, "standardbutton-open", {16, 32, 128}},
        {QStyle::SP_DialogSaveButton, "standardbutton-save", {16, 32, 128}},
        {QStyle::SP_ArrowBack, "left", {16, 32, 128}},
        {QStyle::SP_ArrowForward, "right", {16, 32, 128}},
        {QStyle::SP_ArrowUp, "up", {16, 32, 128}},
        {QStyle::SP_ArrowDown, "down", {16, 32, 128}},
        {QStyle::SP_TrashIcon, "trash", {16, 32, 128}},
        {QStyle::SP_BrowserReload, "refresh", {24, 32}},
    }};
    return pictures;
}

QString builtin_file(const char* name, int size)
{
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
        .arg(QLatin1String(name))
        .arg(size);
}

// Only the fallback theme (or none) is searched: the style's search finds
// nothing the built-in pictures would not give.
bool only_the_fallback_theme()
{
    if (!QGuiApplication::desktopSettingsAware()) {
        return true;
    }
    const QString theme = QIcon::themeName();
    return theme.isEmpty() || theme == QIcon::fallbackThemeName();
}

} // namespace

QIcon builtin_standard_icon(QStyle::StandardPixmap which)
{
    if (QGuiApplication::isRightToLeft()) {
        return {};
    }
    for (const builtin_picture& picture : builtin_pictures()) {
        if (picture.which != which) {
            continue;
        }
        QIcon icon;
        for (int size : picture.sizes) {
            const QString file = builtin_file(picture.name, size);
            // Another Qt may keep its pictures elsewhere: then the style's lookup.
            if (!QFile::exists(file)) {
                return {};
            }
            icon.addFile(file, QSize(size, size));
        }
        return icon;
    }
    return {};
}

QIcon standard_icon(QStyle& style, QStyle::StandardPixmap which)
{
    const QByteArray key = "zel2_standard_icon_" + QByteArray::number(static_cast<int>(which));
    const QVariant kept = style.property(key.constData());
    if (kept.canConvert<QIcon>()) {
        return kept.value<QIcon>();
    }
    QIcon made = only_the_fallback_theme() ? builtin_standard_icon(which) : QIcon();
    if (made.isNull()) {
        made = style.standardIcon(which);
    }
    style.setProperty(key.constData(), QVariant::fromValue(made));
    return made;
}

} // namespace platform::ui
