// The reporter of meshes that could not be built.
#include "graphics/mesh_failure.h"

#include <mutex>

namespace graphics {

namespace {

// Holds one reporter for the whole program behind a mutex; setting and reporting both reach it
// through slot().
struct reporter_slot
{
    std::mutex lock;
    mesh_failure_reporter reporter;
};

reporter_slot& slot()
{
    // Constructed on first use, so it also works during static initialisation.
    static reporter_slot s;
    return s;
}

} // namespace

void set_mesh_failure_reporter(mesh_failure_reporter reporter)
{
    reporter_slot& s = slot();
    const std::lock_guard<std::mutex> held(s.lock);
    s.reporter = std::move(reporter);
}

void report_mesh_failure(const std::string& what)
{
    // Copied under the lock but called after its release, so a reporter may itself report or
    // install another without deadlock.
    mesh_failure_reporter reporter;
    {
        reporter_slot& s = slot();
        const std::lock_guard<std::mutex> held(s.lock);
        reporter = s.reporter;
    }
    if (reporter) {
        reporter(what);
    }
}

} // namespace graphics
