// Tags, lock files and the removal of the files of ended runs.
#include "Main/documents/snapshot_files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace undo_files {

namespace {

// Names are built and recognised from these same parts. Tag "812-1" has the files
// "undo812-1_3.xml", "undo812-1.lock", "undo812-1.changed" and "undo812-1.designs". After a change
// here, files written under the old names are no longer found or removed.
constexpr const char* prefix = "undo";
constexpr const char* snapshot_suffix = ".xml";
constexpr const char* lock_suffix = ".lock";
constexpr const char* changed_suffix = ".changed";
constexpr const char* designs_suffix = ".designs";

bool ends_with(const std::string& text, const std::string& end)
{
    // The length is compared first: for a text shorter than the ending the subtraction would wrap
    // round.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool starts_with_prefix(const std::string& text)
{
    return text.rfind(prefix, 0) == 0;
}

// The tag of a lock file's (or a changed mark's) name; nothing for another name.
std::optional<std::string> parse_lock_name(const std::string& file_name, const char* suffix = lock_suffix)
{
    const std::size_t skip = std::strlen(prefix);
    // The length test refuses a name without a tag: "undo.lock" has 9 characters, just prefix and
    // suffix. "undo812-1.lock" has 14, which leaves the 5 of "812-1".
    if (!starts_with_prefix(file_name) || !ends_with(file_name, suffix) ||
        file_name.size() <= skip + std::strlen(suffix)) {
        return std::nullopt;
    }
    return file_name.substr(skip, file_name.size() - skip - std::strlen(suffix));
}

} // namespace

std::string snapshot_name(const std::string& tag, int number)
{
    return prefix + tag + "_" + std::to_string(number) + snapshot_suffix;
}

// The reverse of snapshot_name: "undo812-1_3.xml" gives the tag "812-1" and the number 3. It is
// strict because the names it accepts decide which files may be loaded or removed as snapshots.
std::optional<std::pair<std::string, int>> parse_snapshot_name(const std::string& file_name)
{
    if (!starts_with_prefix(file_name) || !ends_with(file_name, snapshot_suffix)) {
        return std::nullopt;
    }
    const std::string core = file_name.substr(std::strlen(prefix),
                                              file_name.size() - std::strlen(prefix) - std::strlen(snapshot_suffix));
    // The last underscore separates the number, so a tag may hold underscores itself. An empty tag
    // or an empty number is refused.
    const std::size_t underscore = core.rfind('_');
    if (underscore == std::string::npos || underscore == 0 || underscore + 1 == core.size()) {
        return std::nullopt;
    }
    int number = 0;
    const char* first = core.data() + underscore + 1;
    const char* last = core.data() + core.size();
    // from_chars stops at the first character that is no digit without calling it an error, so
    // "3a" is caught by comparing end with last. A number too large for int is an error, "-3"
    // falls below 1, and "03" is refused so that one number has one spelling.
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last || number < 1 || *first == '0') {
        return std::nullopt;
    }
    return std::make_pair(core.substr(0, underscore), number);
}

fs::path lock_path(const fs::path& folder, const std::string& tag)
{
    return folder / (prefix + tag + lock_suffix);
}

// Tells whether a run still holds the lock that store_lock took. The system drops a flock when its
// process ends, so a lock file left by a crash counts as ended. This program's own lock counts as
// alive too, because the file is opened anew here.
bool owner_alive(const fs::path& folder, const std::string& tag)
{
    const int fd = ::open(lock_path(folder, tag).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // A shared lock cannot be had while the owner holds the exclusive one, and LOCK_NB makes that
    // an immediate EWOULDBLOCK instead of a wait. If the lock is granted, the close gives it back.
    const bool taken = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return taken;
}

std::vector<int> snapshot_numbers(const fs::path& folder, const std::string& tag)
{
    // The set returns the numbers in ascending order, which recovery relies on when it reverses
    // them to try the latest first.
    std::set<int> numbers;
    std::error_code ec;
    // A folder that cannot be read ends the loop without an exception; the result is then empty or
    // holds what was found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto parsed = parse_snapshot_name(it->path().filename().string());
        if (parsed && parsed->first == tag) {
            numbers.insert(parsed->second);
        }
    }
    return {numbers.begin(), numbers.end()};
}

namespace {

// The snapshot and lock files of the folder by tag.
std::map<std::string, std::vector<fs::path>> files_by_tag(const fs::path& folder)
{
    std::map<std::string, std::vector<fs::path>> by_tag;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The suffixes differ, so a name fits one kind at most. A file that fits none is left out
        // of the map, and since removal works from this map, it is not touched.
        if (const auto snapshot = parse_snapshot_name(name)) {
            by_tag[snapshot->first].push_back(it->path());
        } else if (const auto lock = parse_lock_name(name)) {
            by_tag[*lock].push_back(it->path());
        } else if (const auto mark = parse_lock_name(name, changed_suffix)) {
            by_tag[*mark].push_back(it->path());
        } else if (const auto designs = parse_lock_name(name, designs_suffix)) {
            by_tag[*designs].push_back(it->path());
        }
    }
    return by_tag;
}

void remove_files(const std::vector<fs::path>& files, std::vector<fs::path>& removed)
{
    std::error_code ec;
    for (const fs::path& file : files) {
        // remove is true just for a file that was really deleted, so the list holds no missing or
        // failed ones. A failure does not stop the rest.
        if (fs::remove(file, ec)) {
            removed.push_back(file);
        }
    }
}

} // namespace

std::vector<fs::path> remove_orphans(const fs::path& folder, bool keep_unsaved_work)
{
    std::vector<fs::path> removed;
    for (const auto& [tag, files] : files_by_tag(folder)) {
        if (owner_alive(folder, tag)) {
            continue;
        }
        if (keep_unsaved_work) {
            // A run is kept when it has both a snapshot and the changed mark. A mark without a
            // snapshot has no design to bring back, and snapshots without a mark hold no unsaved
            // work; both go.
            const bool snapshots = std::any_of(files.begin(), files.end(), [](const fs::path& file) {
                return parse_snapshot_name(file.filename().string()).has_value();
            });
            std::error_code ec;
            if (snapshots && fs::exists(changed_mark_path(folder, tag), ec)) {
                continue;
            }
        }
        remove_files(files, removed);
    }
    return removed;
}

// Unlike remove_orphans this ignores the changed mark, so the caller must already hold the run's
// design elsewhere. A run that is still alive keeps its files and the result is empty.
std::vector<fs::path> remove_orphan(const fs::path& folder, const std::string& tag)
{
    std::vector<fs::path> removed;
    const auto by_tag = files_by_tag(folder);
    if (const auto found = by_tag.find(tag); found != by_tag.end() && !owner_alive(folder, tag)) {
        remove_files(found->second, removed);
    }
    return removed;
}

fs::path changed_mark_path(const fs::path& folder, const std::string& tag)
{
    return folder / (prefix + tag + changed_suffix);
}

// The existence of the file is the mark; it has no content. Repeating a call does no harm:
// removing a missing mark is no error, and opening an existing one succeeds.
bool mark_changed(const fs::path& folder, const std::string& tag, bool changed)
{
    const fs::path mark = changed_mark_path(folder, tag);
    std::error_code ec;
    if (!changed) {
        fs::remove(mark, ec);
        return !ec;
    }
    const int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

fs::path designs_path(const fs::path& folder, const std::string& tag)
{
    return folder / (prefix + tag + designs_suffix);
}

namespace {

std::vector<fs::path> read_designs(const fs::path& list)
{
    std::vector<fs::path> files;
    // A run without a list gives no designs: the stream fails to open and the loop does not start.
    std::ifstream in(list, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            files.emplace_back(line);
        }
    }
    return files;
}

} // namespace

bool note_design(const fs::path& folder, const std::string& tag, const fs::path& file)
{
    const std::string line = file.string();
    // The list holds one path a line, so a path with a line break would be read back as two.
    if (line.empty() || line.find('\n') != std::string::npos) {
        return false;
    }
    const fs::path list = designs_path(folder, tag);
    for (const fs::path& known : read_designs(list)) {
        // Paths are compared as written, without asking the disk: two spellings of one file are
        // both noted.
        if (known == file) {
            return true;
        }
    }
    std::ofstream out(list, std::ios::binary | std::ios::app);
    out << line << '\n';
    // Flushed before the test, so that a write that fails, on a full disk for example, shows in
    // the result.
    out.flush();
    return static_cast<bool>(out);
}

// The lists are removed along with the other files of their runs, so this has to be asked before
// remove_orphans. A design that several runs used appears several times.
std::vector<fs::path> designs_of_ended_runs(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& [tag, tag_files] : files_by_tag(folder)) {
        if (owner_alive(folder, tag)) {
            continue;
        }
        for (const fs::path& file : read_designs(designs_path(folder, tag))) {
            files.push_back(file);
        }
    }
    return files;
}

// Picks the highest number within each ended run, then the latest write time between runs. Numbers
// of different runs cannot be compared: one run's 10 may be older than another's 2.
std::optional<fs::path> last_snapshot_of_unfinished_run(const fs::path& folder, bool changed_only)
{
    std::optional<fs::path> newest;
    fs::file_time_type newest_time;
    for (const auto& [tag, files] : files_by_tag(folder)) {
        int highest = 0;
        for (const fs::path& file : files) {
            if (const auto parsed = parse_snapshot_name(file.filename().string())) {
                highest = std::max(highest, parsed->second);
            }
        }
        // Snapshot numbers start at 1, so 0 means that the tag has none, just a lock, mark or
        // list.
        if (highest == 0 || owner_alive(folder, tag)) {
            continue;
        }
        std::error_code exists_error;
        if (changed_only && !fs::exists(changed_mark_path(folder, tag), exists_error)) {
            continue;
        }
        const fs::path last = folder / snapshot_name(tag, highest);
        std::error_code ec;
        const fs::file_time_type written = fs::last_write_time(last, ec);
        // A snapshot whose time cannot be read is passed over. newest_time counts once newest is
        // set, and of two equal times the first found stays.
        if (!ec && (!newest || written > newest_time)) {
            newest = last;
            newest_time = written;
        }
    }
    return newest;
}

store_lock::store_lock(const fs::path& folder, int first_number) : m_folder(folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string pid = std::to_string(::getpid());
    for (int n = first_number; n < first_number + 10000; ++n) {
        const std::string tag = pid + "-" + std::to_string(n);
        std::error_code listed;
        // Process ids are used again by the system. A tag under which an ended run left snapshots
        // or a list is skipped, or the files of the two runs would mix.
        if (!snapshot_numbers(folder, tag).empty() || fs::exists(designs_path(folder, tag), listed)) {
            continue;
        }
        // O_EXCL makes creating the file and claiming the tag one step: of two programs one gets
        // it, the other sees EEXIST and tries the next number. O_CLOEXEC keeps the descriptor from
        // programs started later, which could hold the lock on after this one ends.
        const int fd = ::open(lock_path(folder, tag).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            throw std::runtime_error("Unable to create the undo lock in " + folder.string() + ": " +
                                     std::strerror(errno));
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // Kept because close and unlink may change errno. They are called by hand here since
            // the destructor does not run when a constructor throws.
            const int error = errno;
            ::close(fd);
            ::unlink(lock_path(folder, tag).c_str());
            throw std::runtime_error("Unable to lock " + lock_path(folder, tag).string() + ": " +
                                     std::strerror(error));
        }
        m_tag = tag;
        // The descriptor stays open for the life of the object: closing it would release the lock
        // and make this run look ended.
        m_fd = fd;
        return;
    }
    throw std::runtime_error("No free undo file name in " + folder.string());
}

// The name goes before the lock is released, so no other program finds the lock file of an orderly
// end unlocked. Snapshots, mark and list are not removed here.
store_lock::~store_lock()
{
    ::unlink(lock_path(m_folder, m_tag).c_str());
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
}

} // namespace undo_files
