// A statement's rows read whole into plain data, to be walked later, on
// another thread too, as the statement's own rows are walked: fields read by
// name without regard to letter case, with the same conversions and the same
// failures (naming the database and the statement) at the moment a field is
// read. A failure met while the rows were read ends the read; it is thrown by
// next() once the rows read before it have been walked, where the statement
// itself would have thrown it. Nothing here touches SQLite after read().
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db {

class statement;
class stored_rows;

namespace detail {
struct field_conversions;

// One field as SQLite gave it: its type and its value read every way.
struct stored_cell
{
    int type = 0; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
    std::int64_t whole = 0;
    double real = 0.0;
    std::string text;

    int kind() const { return type; }
    std::int64_t as_whole() const { return whole; }
    double as_real() const { return real; }
    const std::string& as_text() const { return text; }
};
} // namespace detail

// The current row of stored rows; valid until they move on or go.
class stored_row
{
public:
    stored_row(const stored_rows& owner, std::size_t row) : m_owner(&owner), m_row(row) {}

    bool has_field(std::string_view field) const;
    bool is_null(std::string_view field) const;
    std::string get_text(std::string_view field) const;
    int get_int(std::string_view field) const;
    std::int64_t get_int64(std::string_view field) const;
    double get_double(std::string_view field) const;
    bool get_bool(std::string_view field) const;

private:
    friend struct detail::field_conversions;
    const detail::stored_cell& cell(int column) const;

    const stored_rows* m_owner;
    std::size_t m_row;
};

class stored_rows
{
public:
    // No rows.
    stored_rows() = default;

    // The statement's rows from its next one to its last. A failure while
    // stepping ends the read and is kept (failed() answers true); the
    // statement is left as its failure left it.
    static stored_rows read(statement& rows);

    // Moves to the next row; false after the last one, or the kept failure
    // thrown there (every time it is reached).
    bool next();
    // The current row; throws when there is none.
    stored_row current() const;

    bool failed() const { return static_cast<bool>(m_failure); }
    std::size_t size() const { return m_count; }
    int column_count() const { return static_cast<int>(m_columns.size()); }
    std::string column_name(int column) const;
    // Index of the first column called `field` (any letter case), or -1.
    int find_column(std::string_view field) const;

private:
    friend class stored_row;
    friend struct detail::field_conversions;

    int column_of(std::string_view field) const;
    void require_row() const;
    [[noreturn]] void fail(const std::string& what) const;

    std::filesystem::path m_file;
    std::string m_sql;
    std::vector<std::string> m_columns;
    std::vector<detail::stored_cell> m_cells; // row after row
    std::size_t m_count = 0;
    std::size_t m_next = 0; // the row next() moves to
    bool m_on_row = false;
    std::exception_ptr m_failure;
};

} // namespace platform::db
