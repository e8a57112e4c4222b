// Opening SQLite files with checks of the file header, and running statements
// and scripts.
#include "platform/db/database.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"

#include <cstring>
#include <fstream>
#include <sqlite3.h>

namespace fs = std::filesystem;

namespace platform::db {

namespace detail {

connection::~connection()
{
    if (handle) {
        sqlite3_close_v2(handle);
    }
}

std::string connection::last_error() const
{
    return handle ? sqlite3_errmsg(handle) : "no connection";
}

} // namespace detail

namespace {

std::uint32_t big_endian(const unsigned char* p, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = (value << 8) | p[i];
    }
    return value;
}

// Checks what SQLite would only notice later, or not at all: a file that is
// empty, foreign or shorter than its header says.
void check_file(const fs::path& file, open_mode mode)
{
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        if (mode == open_mode::create) {
            return;
        }
        ZEL_THROW_DB(file, "the file does not exist");
    }
    if (!fs::is_regular_file(status)) {
        ZEL_THROW_DB(file, "not a regular file");
    }
    std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        ZEL_THROW_DB(file, "cannot read the file size: " + ec.message());
    }
    if (size == 0) {
        if (mode == open_mode::create) {
            return;
        }
        ZEL_THROW_DB(file, "the file is empty, not an SQLite database");
    }
    unsigned char header[100] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in && !in.eof()) {
        ZEL_THROW_DB(file, "the file cannot be read");
    }
    if (size < sizeof header || std::memcmp(header, "SQLite format 3", 16) != 0) {
        ZEL_THROW_DB(file, "not an SQLite database");
    }
    std::uint32_t page_size = big_endian(header + 16, 2);
    if (page_size == 1) {
        page_size = 65536;
    }
    if (page_size < 512 || page_size > 65536 || (page_size & (page_size - 1)) != 0) {
        ZEL_THROW_DB(file, "damaged SQLite header (page size " + std::to_string(page_size) + ")");
    }
    std::uint32_t pages = big_endian(header + 28, 4);
    bool pages_valid = pages != 0 && std::memcmp(header + 24, header + 92, 4) == 0;
    std::uintmax_t expected = pages_valid ? std::uintmax_t{pages} * page_size : size;
    if (size < expected || size % page_size != 0) {
        ZEL_THROW_DB(file, "the file is truncated (" + std::to_string(size) + " bytes, expected " +
                               std::to_string(pages_valid ? expected : (size / page_size + 1) * page_size) + ")");
    }
}

// The file as an SQLite URI of a database that does not change while it is
// open: characters with a meaning in a URI are escaped.
std::string unchanging_uri(const fs::path& file)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7f) {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

bool has_wal_file(const fs::path& file)
{
    std::error_code ec;
    return fs::file_size(fs::path(file.string() + "-wal"), ec) > 0 && !ec;
}

std::size_t line_of(std::string_view script, const char* at)
{
    std::size_t line = 1;
    for (const char* p = script.data(); p < at; ++p) {
        line += (*p == '\n') ? 1 : 0;
    }
    return line;
}

// SQLite keeps memory statistics by default, counting every allocation and
// release under one mutex of the whole process; nothing here reads them
// (sqlite3_memory_used, sqlite3_status), and a thread that lost its core
// while holding that mutex held up every other thread's queries. They are
// switched off before SQLite initialises itself at the first open (where
// SQLite was initialised already, the switch is refused and nothing changes).
void configure_sqlite_once()
{
    static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)configured;
}

} // namespace

database::database(const fs::path& file, open_mode mode)
{
    configure_sqlite_once();
    check_file(file, mode);
    auto conn = std::make_shared<detail::connection>();
    conn->file = file;
    int flags = mode == open_mode::read_only || mode == open_mode::unchanging ? SQLITE_OPEN_READONLY
                : mode == open_mode::read_write                                  ? SQLITE_OPEN_READWRITE
                                                  : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // Opened as immutable, SQLite would not see the pages still in a WAL file.
    const bool immutable = mode == open_mode::unchanging && !has_wal_file(file);
    const std::string name = immutable ? unchanging_uri(file) : file.string();
    if (immutable) {
        flags |= SQLITE_OPEN_URI;
    }
    int result = sqlite3_open_v2(name.c_str(), &conn->handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        ZEL_THROW_DB(file, "cannot open: " + (conn->handle ? conn->last_error() : std::string(sqlite3_errstr(result))));
    }
    sqlite3_extended_result_codes(conn->handle, 1);
    sqlite3_busy_timeout(conn->handle, 5000);
    m_connection = std::move(conn);
    // Reading the schema makes SQLite look at the file now, not at the first query.
    prepare("SELECT COUNT(*) FROM sqlite_master").next();
    if (mode == open_mode::read_write || mode == open_mode::create) {
        execute("PRAGMA foreign_keys = ON");
    }
}

database::~database() = default;
database::database(database&&) noexcept = default;
database& database::operator=(database&&) noexcept = default;

const fs::path& database::file() const
{
    return m_connection->file;
}

statement database::prepare(std::string_view sql) const
{
    return statement(m_connection, sql);
}

void database::execute(std::string_view sql)
{
    prepare(sql).execute();
}

void database::execute_script(std::string_view script, const std::string& source)
{
    const char* rest = script.data();
    const char* end = script.data() + script.size();
    while (rest < end) {
        const char* start = rest;
        while (start < end && (*start == ' ' || *start == '\t' || *start == '\r' || *start == '\n')) {
            ++start;
        }
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        int result = sqlite3_prepare_v2(m_connection->handle, rest, static_cast<int>(end - rest), &raw, &tail);
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(raw, sqlite3_finalize);
        auto fail = [&](const std::string& what) {
            ZEL_THROW_DB(file(), source + " line " + std::to_string(line_of(script, start)) + ": " + what);
        };
        if (result != SQLITE_OK) {
            fail(m_connection->last_error());
        }
        if (raw) {
            if (sqlite3_bind_parameter_count(raw) != 0) {
                fail("a script statement may not have parameters");
            }
            while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
            }
            if (result != SQLITE_DONE) {
                fail(m_connection->last_error());
            }
        }
        if (!tail || tail <= rest) {
            break;
        }
        rest = tail;
    }
}

std::int64_t database::last_insert_id() const
{
    return sqlite3_last_insert_rowid(m_connection->handle);
}

int database::changes() const
{
    return sqlite3_changes(m_connection->handle);
}

bool database::in_transaction() const
{
    return sqlite3_get_autocommit(m_connection->handle) == 0;
}

} // namespace platform::db
