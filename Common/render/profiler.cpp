// The profiler's entries, its log table and the scoped timing unit.
#include "Common/render/profiler.h"

#include "Common/render/diagnostics.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <memory>
#include <ostream>

namespace {

// Timings flow from a profile_unit into the one shared profiler: the constructor notes the time
// and registers the call site on first use, and the destructor adds the elapsed seconds to that
// entry. The profiler is created by the first get_profiler call and held by a static pointer,
// whose destruction at program end writes the table.
std::unique_ptr<profiler>& instance()
{
    static std::unique_ptr<profiler> p;
    return p;
}

// The five columns: id, name, time, calls, average time.
constexpr int widths[5] = {3, 25, 15, 10, 15};

} // namespace

profiler::~profiler()
{
    write_log_file();
}

int profiler::register_entry(const char* name)
{
    m_entries.push_back(profile_struct{name, 0.0, 0});
    return static_cast<int>(m_entries.size()) - 1;
}

void profiler::add(int id, double seconds)
{
    // The id must come from register_entry; at() throws for any other value instead of writing
    // outside the table.
    profile_struct& e = m_entries.at(static_cast<std::size_t>(id));
    e.time += seconds;
    e.calls += 1;
}

void profiler::write_log(std::ostream& os) const
{
    const char* titles[5] = {"id", "name", "time", "calls", "avg. time"};
    for (int i = 0; i < 5; ++i) {
        os << (i ? " | " : "") << std::setw(widths[i]) << titles[i];
    }
    os << '\n' << std::setfill('-');
    for (int i = 0; i < 5; ++i) {
        // setw holds for one output only, so it is set anew per column; the fill turns a single
        // '-' into a full column. The widths add up to 68 and the four separators to 12, giving
        // lines of 80 characters.
        os << (i ? "-+-" : "") << std::setw(widths[i]) << '-';
    }
    os << '\n' << std::setfill(' ');
    for (std::size_t id = 0; id < m_entries.size(); ++id) {
        const profile_struct& e = m_entries[id];
        os << std::setw(widths[0]) << id << " | " << std::setw(widths[1]) << (e.name ? e.name : "") << " | "
           << std::setw(widths[2]) << e.time << " | " << std::setw(widths[3]) << e.calls << " | "
           << std::setw(widths[4]) << e.time / e.calls << '\n';
    }
}

void profiler::write_log_file() const
{
    const std::string name = profile_log_name();
    if (name.empty()) {
        return;
    }
    std::ofstream out(glutil::diagnostics_dir() / name, std::ios::trunc);
    if (out) {
        write_log(out);
    }
}

profiler& get_profiler()
{
    std::unique_ptr<profiler>& p = instance();
    if (!p) {
        p = std::make_unique<profiler>();
    }
    return *p;
}

std::string profile_log_name()
{
    std::error_code ec;
    // On Linux this link names the running program: /usr/bin/demo gives "profile_demo.log".
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : "profile_" + exe.filename().string() + ".log";
}

profile_unit::profile_unit(const char* name, int& id) : m_start(std::chrono::steady_clock::now()), m_id(&id)
{
    // The id is written through the call site's reference, and m_id points at the same variable,
    // so the destructor finds the registered value.
    if (id == -1) {
        id = get_profiler().register_entry(name);
    }
}

profile_unit::~profile_unit()
{
    const auto now = std::chrono::steady_clock::now();
    get_profiler().add(*m_id, std::chrono::duration<double>(now - m_start).count());
}
