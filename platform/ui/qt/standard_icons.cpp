// The style's standard pictures, without the icon theme's search where only
// the fallback theme is in effect.
#include "platform/ui/qt/standard_icons.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPaintDevice>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStyleOption>
#include <QVariant>

#include <array>
#include <initializer_list>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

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

// A picture in square files of known sizes, each file read the first time a
// size asks for it: the window shows one size of each picture, and reading
// every size of every picture while the window was built took a share of the
// start. Answers as an icon of those files added for the normal mode does:
// the smallest file at least as large as asked for, else the largest, scaled
// down smoothly to fit; the other modes are the style's pictures made from it.
class builtin_icon_engine final : public QIconEngine
{
public:
    explicit builtin_icon_engine(std::vector<std::pair<int, QString>> files) : m_files(std::move(files)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = best_file(size).first;
        QSize actual(side, side);
        if (actual.width() > size.width() || actual.height() > size.height()) {
            actual.scale(size, Qt::KeepAspectRatio);
        }
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const std::pair<int, QString>& file = best_file(size);
        const QSize actual = actualSize(size, mode, state);
        const auto key = std::make_tuple(file.first, actual.width(), actual.height(), static_cast<int>(mode),
                                         QGuiApplication::palette().cacheKey());
        const auto kept = m_made.find(key);
        if (kept != m_made.end()) {
            return kept->second;
        }
        QPixmap& read = m_read[file.first];
        if (read.isNull()) {
            read = QPixmap(file.second);
        }
        QPixmap made = read;
        if (!made.isNull() && made.size() != actual) {
            made = made.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        if (!made.isNull() && mode != QIcon::Normal) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, made, &option);
            if (!generated.isNull()) {
                made = generated;
            }
        }
        m_made.emplace(key, made);
        return made;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const auto& file : m_files) {
                sizes.push_back(QSize(file.first, file.first));
            }
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new builtin_icon_engine(m_files); }

private:
    // The files stand by size, ascending: the first at least as large as
    // asked for, else the largest.
    const std::pair<int, QString>& best_file(const QSize& size) const
    {
        const long long asked = static_cast<long long>(size.width()) * size.height();
        for (const auto& file : m_files) {
            if (static_cast<long long>(file.first) * file.first >= asked) {
                return file;
            }
        }
        return m_files.back();
    }

    std::vector<std::pair<int, QString>> m_files; // by size, ascending
    std::map<int, QPixmap> m_read;
    std::map<std::tuple<int, int, int, int, qint64>, QPixmap> m_made;
};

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
        std::vector<std::pair<int, QString>> files;
        for (int size : picture.sizes) {
            const QString file = builtin_file(picture.name, size);
            // Another Qt may keep its pictures elsewhere: then the style's lookup.
            if (!QFile::exists(file)) {
                return {};
            }
            files.emplace_back(size, file);
        }
        return QIcon(new builtin_icon_engine(std::move(files)));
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
