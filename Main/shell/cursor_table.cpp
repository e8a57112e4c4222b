// Loading the cursor pictures.
#include "Main/shell/cursor_table.h"

#include "util/paths.h"

#include <QImage>
#include <QPixmap>

cursor_table::cursor_table() = default;

cursor_table::~cursor_table() = default;

QPoint cursor_hot_spot(const QImage& picture)
{
    // The text must be exactly two whole numbers inside the picture, with spaces around them
    // allowed. For a 32 by 32 picture "12, 4" gives (12, 4), while "32,0" lies one pixel outside
    // and gives the centre.
    const QStringList parts = picture.text("HotSpot").split(',');
    bool x_ok = false;
    bool y_ok = false;
    if (parts.size() == 2) {
        const int x = parts[0].trimmed().toInt(&x_ok);
        const int y = parts[1].trimmed().toInt(&y_ok);
        if (x_ok && y_ok && x >= 0 && y >= 0 && x < picture.width() && y < picture.height()) {
            return {x, y};
        }
    }
    return {-1, -1};
}

void cursor_table::load_cursors(const std::filesystem::path& folder)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return;
    }
    // Numbering goes on from what is already registered: after a folder with three pictures, the
    // next folder starts at 4.
    int number = static_cast<int>(m_cursors.size()) + 1;
    for (const std::filesystem::path& file : util::sorted_entries(folder)) {
        const std::string name = file.filename().string();
        if (name.size() <= 4 || util::to_lower_ascii(name.substr(name.size() - 4)) != ".png" ||
            !std::filesystem::is_regular_file(file, ec)) {
            continue;
        }
        // emplace ignores a name already present, but the file still takes a number and a slot
        // below. That keeps number n at index n - 1 in both vectors.
        m_names.emplace(util::to_upper_ascii(name.substr(0, name.size() - 4)), number);
        m_files.push_back(file);
        m_cursors.emplace_back();
        ++number;
    }
}

int cursor_table::cursor_number_by_name(const std::string& name) const
{
    auto found = m_names.find(util::to_upper_ascii(name));
    return found == m_names.end() ? 0 : found->second;
}

QCursor cursor_table::cursor(int number) const
{
    if (number < 1 || number > static_cast<int>(m_cursors.size())) {
        return QCursor(Qt::ArrowCursor);
    }
    // A reference into the table, so the cursor made below stays there for later calls.
    std::optional<QCursor>& made = m_cursors[static_cast<std::size_t>(number - 1)];
    if (!made) {
        const QImage picture(QString::fromStdString(m_files[static_cast<std::size_t>(number - 1)].string()));
        if (picture.isNull()) {
            // The arrow is stored as well, so an unreadable file is tried only once.
            made.emplace(Qt::ArrowCursor);
        } else {
            const QPoint hot = cursor_hot_spot(picture);
            made.emplace(QPixmap::fromImage(picture), hot.x(), hot.y());
        }
    }
    return *made;
}
