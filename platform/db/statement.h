// A prepared statement: named parameters bound by name (with or without the
// leading ':', any letter case), rows walked with next(), fields read by name
// without regard to letter case. NULL reads as empty text, 0 or false.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace platform::db {

namespace detail {
struct connection;
struct field_conversions;
} // namespace detail

class statement;

// The current row of a statement; valid until the statement moves on.
class row
{
public:
    explicit row(const statement& owner) : m_owner(&owner) {}

    bool has_field(std::string_view field) const;
    bool is_null(std::string_view field) const;
    std::string get_text(std::string_view field) const;
    // Whole numbers; a real value is rounded, a text must hold a whole number.
    int get_int(std::string_view field) const;
    std::int64_t get_int64(std::string_view field) const;
    double get_double(std::string_view field) const;
    // Any non-zero number is true; texts "true"/"false" are accepted too.
    bool get_bool(std::string_view field) const;

    // By position, for unnamed result columns (counted from 0).
    std::string get_text(int column) const;
    std::int64_t get_int64(int column) const;
    double get_double(int column) const;
    bool is_null(int column) const;

private:
    const statement* m_owner;
};

class statement
{
public:
    statement(std::shared_ptr<detail::connection> connection, std::string_view sql);
    ~statement();
    statement(statement&&) noexcept;
    statement& operator=(statement&&) noexcept;

    const std::string& sql() const { return m_sql; }

    // Binding rewinds a statement that has been stepped; bindings stay until
    // changed. Throws for a name the statement does not have.
    statement& bind_text(std::string_view parameter, std::string_view value);
    statement& bind_int(std::string_view parameter, std::int64_t value);
    statement& bind_double(std::string_view parameter, double value);
    statement& bind_bool(std::string_view parameter, bool value); // 1 or 0
    statement& bind_null(std::string_view parameter);

    // Moves to the next row; false once the rows are exhausted (and stays
    // false until reset()). Throws when a parameter was never bound.
    bool next();
    // Runs the statement to its end and rewinds it; answers the rows changed.
    int execute();
    // Rewinds to before the first row, keeping the bindings.
    void reset();

    // The current row; throws when there is none.
    row current() const;

    int column_count() const;
    std::string column_name(int column) const;
    // Index of the first result column called `field` (any letter case), or -1.
    int find_column(std::string_view field) const;

private:
    friend class row;
    friend class stored_rows;
    friend struct detail::field_conversions;

    int parameter_index(std::string_view parameter) const;
    void prepare_binding();
    void check_bind(int result, std::string_view parameter);
    int column_of(std::string_view field) const;
    void require_row() const;
    void require_column(int column) const;
    [[noreturn]] void fail(const std::string& what) const;

    std::shared_ptr<detail::connection> m_connection;
    sqlite3_stmt* m_statement = nullptr;
    std::string m_sql;
    std::vector<std::string> m_parameters; // names without ':'
    std::vector<bool> m_bound;
    std::vector<std::string> m_columns;
    bool m_active = false; // stepped since the last reset
    bool m_on_row = false;
    bool m_done = false;
};

} // namespace platform::db
