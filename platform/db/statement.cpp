// Prepared statements: binding by name, stepping through rows, reading fields
// by name with the conversions the program's readers expect.
#include "platform/db/statement.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/stored_rows.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <sqlite3.h>
#include <utility>

namespace platform::db {

namespace {

// Folds only the ASCII letters, independent of the locale; bytes of other UTF-8 characters must
// match exactly.
bool same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// A column's name by its place ("" outside the columns), and the place of the
// column of a name (field names compare without regard to case; -1: none).
std::string column_name_in(const std::vector<std::string>& columns, int column)
{
    return (column >= 0 && column < static_cast<int>(columns.size())) ? columns[static_cast<std::size_t>(column)]
                                                                       : std::string();
}

// When several columns share a name, the first one wins; the others can be reached only by their
// place.
int column_in(const std::vector<std::string>& columns, std::string_view field)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (same_name(columns[i], field)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Lets callers write ":Name" or "Name" alike; m_parameters holds the names without the colon.
std::string_view without_colon(std::string_view name)
{
    if (!name.empty() && name.front() == ':') {
        name.remove_prefix(1);
    }
    return name;
}

// Removes blanks and tabs only; a line break stays and makes parse_number refuse the text.
std::string_view trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// A whole text as one number (blanks around it and a leading '+' allowed).
template <typename Number>
std::optional<Number> parse_number(const std::string& text)
{
    std::string_view digits = trim(text);
    // std::from_chars accepts neither blanks nor a leading '+', so both are taken off first.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    Number value{};
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: "12.5" read as a whole number stops at the '.', so it is
    // refused rather than cut to 12.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    // For floating point, from_chars also accepts "inf" and "nan"; these are not taken as numbers
    // here.
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

// Cuts long SQL to its first 120 bytes to keep error messages readable.
std::string quoted_sql(const std::string& sql)
{
    constexpr std::size_t shown = 120;
    return "\"" + (sql.size() > shown ? sql.substr(0, shown) + "..." : sql) + "\"";
}

} // namespace

// Prepares the text and copies the parameter and column names, so that later lookups need no
// SQLite call. Each failure throws, so a constructed statement always holds exactly one prepared
// SQL statement.
statement::statement(std::shared_ptr<detail::connection> connection, std::string_view sql)
    : m_connection(std::move(connection)), m_sql(sql)
{
    const char* tail = nullptr;
    int result = sqlite3_prepare_v2(m_connection->handle, m_sql.c_str(), static_cast<int>(m_sql.size()),
                                    &m_statement, &tail);
    // On an error SQLite leaves the statement pointer null, so there is nothing to finalize before
    // throwing.
    if (result != SQLITE_OK) {
        fail(m_connection->last_error());
    }
    // Text that is empty or holds only comments is no error to SQLite; it just yields no
    // statement.
    if (!m_statement) {
        fail("no statement in the text");
    }
    // The destructor does not run when a constructor throws, so the prepared statement must be
    // released here first.
    auto fail_prepared = [this](const std::string& what) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        fail(what);
    };
    if (tail && *tail) {
        // Only blanks, comments and semicolons may follow the statement.
        sqlite3_stmt* second = nullptr;
        sqlite3_prepare_v2(m_connection->handle, tail, -1, &second, nullptr);
        if (second) {
            sqlite3_finalize(second);
            fail_prepared("more than one statement; use a script");
        }
    }
    // SQLite numbers parameters from 1. A name used twice in the SQL is one parameter, so a single
    // bind fills both places.
    int count = sqlite3_bind_parameter_count(m_statement);
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(m_statement, i);
        // A plain "?" has no name, and names starting with '@' or '$' are refused too, since
        // binding goes by ":Name" only.
        if (!name || name[0] != ':') {
            fail_prepared("parameters must be named (:Name)");
        }
        m_parameters.emplace_back(name + 1);
    }
    // One flag per parameter, at its SQLite number minus 1. The flags tell next() which values
    // were never given.
    m_bound.assign(m_parameters.size(), false);
    int columns = sqlite3_column_count(m_statement);
    for (int i = 0; i < columns; ++i) {
        const char* name = sqlite3_column_name(m_statement, i);
        m_columns.emplace_back(name ? name : "");
    }
}

// Runs before m_connection is released, so the connection is still there when the statement is
// finalized.
statement::~statement()
{
    if (m_statement) {
        sqlite3_finalize(m_statement);
    }
}

// Takes the handle and leaves null behind, so only one of the two objects finalizes it. The
// running state moves along: a statement moved in the middle of its rows goes on from the same
// row.
statement::statement(statement&& other) noexcept
    : m_connection(std::move(other.m_connection)), m_statement(std::exchange(other.m_statement, nullptr)),
      m_sql(std::move(other.m_sql)), m_parameters(std::move(other.m_parameters)), m_bound(std::move(other.m_bound)),
      m_columns(std::move(other.m_columns)), m_active(other.m_active), m_on_row(other.m_on_row),
      m_done(other.m_done)
{
}

statement& statement::operator=(statement&& other) noexcept
{
    if (this != &other) {
        // The old statement is finalized before m_connection is replaced, since that may drop the
        // last hold on the old connection.
        if (m_statement) {
            sqlite3_finalize(m_statement);
        }
        m_connection = std::move(other.m_connection);
        m_statement = std::exchange(other.m_statement, nullptr);
        m_sql = std::move(other.m_sql);
        m_parameters = std::move(other.m_parameters);
        m_bound = std::move(other.m_bound);
        m_columns = std::move(other.m_columns);
        m_active = other.m_active;
        m_on_row = other.m_on_row;
        m_done = other.m_done;
    }
    return *this;
}

// Every error of this class passes through here and so names the database file and the SQL. It
// never returns, which is why callers have no return after it.
void statement::fail(const std::string& what) const
{
    ZEL_THROW_DB(m_connection->file, what + " in " + quoted_sql(m_sql));
}

// Gives the SQLite number, counted from 1: the first entry of m_parameters is 1. Case does not
// matter.
int statement::parameter_index(std::string_view parameter) const
{
    std::string_view name = without_colon(parameter);
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        if (same_name(m_parameters[i], name)) {
            return static_cast<int>(i) + 1;
        }
    }
    fail("no parameter :" + std::string(name));
}

// SQLite refuses to bind while a statement is running or has run without a reset, so it is rewound
// first. Values bound earlier survive the reset, so a caller can change one parameter and run
// again.
void statement::prepare_binding()
{
    if (m_active) {
        reset();
    }
}

void statement::check_bind(int result, std::string_view parameter)
{
    if (result != SQLITE_OK) {
        fail("cannot bind :" + std::string(without_colon(parameter)) + ": " + m_connection->last_error());
    }
}

statement& statement::bind_text(std::string_view parameter, std::string_view value)
{
    // The name is looked up before the rewind, so an unknown parameter throws without disturbing
    // rows still being read.
    int index = parameter_index(parameter);
    prepare_binding();
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer need not live until the
    // statement runs.
    check_bind(sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
               parameter);
    m_bound[static_cast<std::size_t>(index) - 1] = true;
    return *this;
}

statement& statement::bind_int(std::string_view parameter, std::int64_t value)
{
    int index = parameter_index(parameter);
    prepare_binding();
    check_bind(sqlite3_bind_int64(m_statement, index, value), parameter);
    m_bound[static_cast<std::size_t>(index) - 1] = true;
    return *this;
}

statement& statement::bind_double(std::string_view parameter, double value)
{
    int index = parameter_index(parameter);
    prepare_binding();
    check_bind(sqlite3_bind_double(m_statement, index, value), parameter);
    m_bound[static_cast<std::size_t>(index) - 1] = true;
    return *this;
}

// Stored as the integer 1 or 0, which row::get_bool reads back as true or false.
statement& statement::bind_bool(std::string_view parameter, bool value)
{
    return bind_int(parameter, value ? 1 : 0);
}

// An explicit NULL counts as a value; a parameter that was never bound is refused by next()
// instead.
statement& statement::bind_null(std::string_view parameter)
{
    int index = parameter_index(parameter);
    prepare_binding();
    check_bind(sqlite3_bind_null(m_statement, index), parameter);
    m_bound[static_cast<std::size_t>(index) - 1] = true;
    return *this;
}

bool statement::next()
{
    // Stays false after the last row until reset(). Without this check another sqlite3_step would
    // start the query again from its first row.
    if (m_done) {
        return false;
    }
    // Checked only before the first step. SQLite would silently treat an unbound parameter as
    // NULL, so a forgotten bind is reported by name.
    if (!m_active) {
        for (std::size_t i = 0; i < m_bound.size(); ++i) {
            if (!m_bound[i]) {
                fail("parameter :" + m_parameters[i] + " has no value");
            }
        }
    }
    m_active = true;
    int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW) {
        m_on_row = true;
        return true;
    }
    m_on_row = false;
    m_done = true;
    if (result != SQLITE_DONE) {
        // The message is fetched before the reset, which is itself a call on the connection. The
        // flags then go back to the start, so the statement can be bound and run again after the
        // failure.
        std::string error = m_connection->last_error();
        sqlite3_reset(m_statement);
        m_active = false;
        m_done = false;
        fail(error);
    }
    return false;
}

// Runs from the beginning even if rows were being read, and discards any rows of its own. The
// count belongs to the connection, so it is fetched right after the last step. The final reset
// ends the run, so the statement holds no lock while it waits for its next use.
int statement::execute()
{
    reset();
    while (next()) {
    }
    int changed = sqlite3_changes(m_connection->handle);
    reset();
    return changed;
}

// Rewinds but keeps the bound values and their flags in m_bound. The result of sqlite3_reset only
// repeats the error of the last step, which next() has already reported.
void statement::reset()
{
    sqlite3_reset(m_statement);
    m_active = false;
    m_on_row = false;
    m_done = false;
}

// The row is a view of this statement, not a copy: after next() it reads the new row, and it must
// not outlive the statement.
row statement::current() const
{
    require_row();
    return row(*this);
}

void statement::require_row() const
{
    if (!m_on_row) {
        fail("no current row");
    }
}

// SQLite's result for a column outside the range is undefined, so the place is checked before each
// read by number.
void statement::require_column(int column) const
{
    require_row();
    if (column < 0 || column >= column_count()) {
        fail("no column " + std::to_string(column));
    }
}

int statement::column_count() const
{
    return static_cast<int>(m_columns.size());
}

std::string statement::column_name(int column) const
{
    return column_name_in(m_columns, column);
}

int statement::find_column(std::string_view field) const
{
    return column_in(m_columns, field);
}

// Unlike find_column, this throws both without a current row and for an unknown field, so its
// result can be used directly.
int statement::column_of(std::string_view field) const
{
    require_row();
    int column = find_column(field);
    if (column < 0) {
        fail("no field " + std::string(field));
    }
    return column;
}

// Field reading ------------------------------------------------------------

namespace {

// Gives the statement's current row the same four questions that a stored cell answers, so that
// field_conversions serves both.
struct field_reader
{
    sqlite3_stmt* stmt;
    int column;

    int kind() const { return sqlite3_column_type(stmt, column); }
    std::int64_t as_whole() const { return sqlite3_column_int64(stmt, column); }
    double as_real() const { return sqlite3_column_double(stmt, column); }

    std::string as_text() const
    {
        // The text is asked for before its length, because the call may convert the value and the
        // length must be that of the converted text. Using the length keeps any zero bytes inside
        // the text.
        const unsigned char* data = sqlite3_column_text(stmt, column);
        int bytes = sqlite3_column_bytes(stmt, column);
        return data ? std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(bytes)) : std::string();
    }
};

} // namespace

namespace detail {

// The conversions of one field, the same for a statement's current row and
// for stored rows: a Field answers kind(), as_whole(), as_real() and
// as_text() as SQLite does; its Owner names the column and fails.
struct field_conversions
{
    template <class Field>
    static std::string text(const Field& f)
    {
        // NULL and an empty text both give ""; only is_null tells them apart.
        return f.kind() == SQLITE_NULL ? std::string() : std::string(f.as_text());
    }

    // NULL reads as 0, and text is accepted when all of it is a whole number, so " +42 " gives 42.
    // A blob, an empty text or "12.5" ends in owner.fail below the switch.
    template <class Field, class Owner>
    static std::int64_t whole(const Field& f, const Owner& owner, int column)
    {
        switch (f.kind()) {
        case SQLITE_NULL:
            return 0;
        case SQLITE_INTEGER:
            return f.as_whole();
        case SQLITE_FLOAT: {
            double value = f.as_real();
            // The limit lies just under the largest 64-bit value, about 9.22e18; beyond that range
            // std::llround has no defined result.
            if (!std::isfinite(value) || std::fabs(value) > 9.2e18) {
                break;
            }
            // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5
            // gives -3.
            return std::llround(value);
        }
        case SQLITE_TEXT:
            if (std::optional<std::int64_t> value = parse_number<std::int64_t>(f.as_text())) {
                return *value;
            }
            break;
        default:
            break;
        }
        owner.fail("field " + owner.column_name(column) + " holds '" + std::string(f.as_text()) +
                   "', not a whole number");
    }

    // Refuses a value that does not fit instead of cutting it: 3000000000 throws where int has 32
    // bits.
    template <class Owner>
    static int narrow(std::int64_t value, const Owner& owner, std::string_view field)
    {
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            owner.fail("field " + std::string(field) + " holds " + std::to_string(value) + ", out of range");
        }
        return static_cast<int>(value);
    }

    // NULL reads as 0.0. Text must be a finite number as a whole, with '.' as the decimal sign
    // whatever the locale: "1.5" is read, "1,5" fails.
    template <class Field, class Owner>
    static double real(const Field& f, const Owner& owner, int column)
    {
        switch (f.kind()) {
        case SQLITE_NULL:
            return 0.0;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return f.as_real();
        case SQLITE_TEXT:
            if (std::optional<double> value = parse_number<double>(f.as_text())) {
                return *value;
            }
            break;
        default:
            break;
        }
        owner.fail("field " + owner.column_name(column) + " holds '" + std::string(f.as_text()) + "', not a number");
    }

    // The words are tried first, without regard to case or blanks around them, so " Yes " is true.
    // Everything else goes through real(): NULL and "0" are false, "2" is true, and "maybe" throws
    // as not a number.
    template <class Field, class Owner>
    static bool truth(const Field& f, const Owner& owner, int column)
    {
        if (f.kind() == SQLITE_TEXT) {
            std::string text(f.as_text());
            std::string_view word = trim(text);
            if (same_name(word, "true") || same_name(word, "yes")) {
                return true;
            }
            if (same_name(word, "false") || same_name(word, "no")) {
                return false;
            }
        }
        return real(f, owner, column) != 0.0;
    }
};

} // namespace detail

using detail::field_conversions;

// Needs no current row, unlike the getters, so optional columns can be tested before the first
// next().
bool row::has_field(std::string_view field) const
{
    return m_owner->find_column(field) >= 0;
}

bool row::is_null(std::string_view field) const
{
    return is_null(m_owner->column_of(field));
}

bool row::is_null(int column) const
{
    m_owner->require_column(column);
    return sqlite3_column_type(m_owner->m_statement, column) == SQLITE_NULL;
}

std::string row::get_text(std::string_view field) const
{
    return get_text(m_owner->column_of(field));
}

std::string row::get_text(int column) const
{
    m_owner->require_column(column);
    return field_conversions::text(field_reader{m_owner->m_statement, column});
}

// Reads 64 bits first, so that narrow() sees the full value and can name the field in its error.
int row::get_int(std::string_view field) const
{
    return field_conversions::narrow(get_int64(field), *m_owner, field);
}

std::int64_t row::get_int64(std::string_view field) const
{
    return get_int64(m_owner->column_of(field));
}

std::int64_t row::get_int64(int column) const
{
    m_owner->require_column(column);
    return field_conversions::whole(field_reader{m_owner->m_statement, column}, *m_owner, column);
}

double row::get_double(std::string_view field) const
{
    return get_double(m_owner->column_of(field));
}

double row::get_double(int column) const
{
    m_owner->require_column(column);
    return field_conversions::real(field_reader{m_owner->m_statement, column}, *m_owner, column);
}

// column_of has checked both the row and the name, so the column needs no further check.
bool row::get_bool(std::string_view field) const
{
    int column = m_owner->column_of(field);
    return field_conversions::truth(field_reader{m_owner->m_statement, column}, *m_owner, column);
}

// Stored rows ----------------------------------------------------------------

stored_rows stored_rows::read(statement& rows)
{
    stored_rows stored;
    // File, SQL and column names are copied so that lookups and error messages work as they do on
    // the statement, but without it.
    stored.m_file = rows.m_connection->file;
    stored.m_sql = rows.m_sql;
    stored.m_columns = rows.m_columns;
    const int columns = rows.column_count();
    try {
        // Starts where the statement stands, without a reset: rows already stepped over are not
        // stored.
        while (rows.next()) {
            for (int column = 0; column < columns; ++column) {
                // The type first: reading the value as text may change it.
                detail::stored_cell cell;
                // All four forms of the value are taken now, since the getters choose among them
                // later, when SQLite can no longer be asked.
                cell.type = sqlite3_column_type(rows.m_statement, column);
                cell.whole = sqlite3_column_int64(rows.m_statement, column);
                cell.real = sqlite3_column_double(rows.m_statement, column);
                cell.text = field_reader{rows.m_statement, column}.as_text();
                stored.m_cells.push_back(std::move(cell));
            }
            ++stored.m_count;
        }
    } catch (...) {
        // The failure is kept, not thrown, so the rows read before it remain usable. next() raises
        // it at the point where the statement itself would have failed.
        stored.m_failure = std::current_exception();
    }
    return stored;
}

// Hands out the stored rows first and only then raises a kept failure. With two rows and a failure
// on the third, two calls return true and the third throws; further calls throw again.
bool stored_rows::next()
{
    if (m_next < m_count) {
        m_on_row = true;
        ++m_next;
        return true;
    }
    m_on_row = false;
    if (m_failure) {
        std::rethrow_exception(m_failure);
    }
    return false;
}

stored_row stored_rows::current() const
{
    require_row();
    // m_next already points past the current row: after the first next() it is 1 and the row is 0.
    return stored_row(*this, m_next - 1);
}

std::string stored_rows::column_name(int column) const
{
    return column_name_in(m_columns, column);
}

int stored_rows::find_column(std::string_view field) const
{
    return column_in(m_columns, field);
}

// Also checks that a row is current, so the getters throw before the first next() and after the
// last row.
int stored_rows::column_of(std::string_view field) const
{
    require_row();
    int column = find_column(field);
    if (column < 0) {
        fail("no field " + std::string(field));
    }
    return column;
}

void stored_rows::require_row() const
{
    if (!m_on_row) {
        fail("no current row");
    }
}

void stored_rows::fail(const std::string& what) const
{
    ZEL_THROW_DB(m_file, what + " in " + quoted_sql(m_sql));
}

// Cells lie row after row in one vector: with 3 columns, column 1 of row 2 is at 2 * 3 + 1 = 7.
// The column is not checked here, so it must come from column_of.
const detail::stored_cell& stored_row::cell(int column) const
{
    return m_owner->m_cells[m_row * m_owner->m_columns.size() + static_cast<std::size_t>(column)];
}

bool stored_row::has_field(std::string_view field) const
{
    return m_owner->find_column(field) >= 0;
}

// Looks at the stored type, since the text of a NULL cell is as empty as that of an empty string.
bool stored_row::is_null(std::string_view field) const
{
    return cell(m_owner->column_of(field)).type == SQLITE_NULL;
}

std::string stored_row::get_text(std::string_view field) const
{
    return field_conversions::text(cell(m_owner->column_of(field)));
}

// Uses the same conversions and checks as row::get_int, so a caller gets the same value or error
// from stored rows as from the statement.
int stored_row::get_int(std::string_view field) const
{
    return field_conversions::narrow(get_int64(field), *m_owner, field);
}

std::int64_t stored_row::get_int64(std::string_view field) const
{
    const int column = m_owner->column_of(field);
    return field_conversions::whole(cell(column), *m_owner, column);
}

double stored_row::get_double(std::string_view field) const
{
    const int column = m_owner->column_of(field);
    return field_conversions::real(cell(column), *m_owner, column);
}

bool stored_row::get_bool(std::string_view field) const
{
    const int column = m_owner->column_of(field);
    return field_conversions::truth(cell(column), *m_owner, column);
}

} // namespace platform::db
