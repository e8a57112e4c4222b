// The cursor table: the program's own cursor pictures (cursors/*.png, each
// with its hot spot in the picture's "HotSpot" text "x,y"), registered under
// numbers from 1 and looked up by name, the file name without its extension
// in upper case. Number 0 is the default arrow. A picture is read when its
// cursor is first asked for.
#pragma once

#include <QCursor>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

class cursor_table
{
public:
    cursor_table();
    ~cursor_table();

    // Registers every picture of the folder in name order; a name already
    // present keeps its first number. A missing folder leaves the table empty.
    void load_cursors(const std::filesystem::path& folder);
    // The number of the name (letter case ignored), or 0 (the default cursor).
    int cursor_number_by_name(const std::string& name) const;
    // The cursor of a number; the default arrow for 0 or a number without a picture.
    QCursor cursor(int number) const;
    std::size_t size() const { return m_names.size(); }

private:
    std::map<std::string, int> m_names;
    // Number n at n - 1: its picture, and its cursor once asked for.
    std::vector<std::filesystem::path> m_files;
    mutable std::vector<std::optional<QCursor>> m_cursors;
};

// The hot spot a cursor picture names in its "HotSpot" text, or (-1, -1) (the centre).
QPoint cursor_hot_spot(const QImage& picture);
