// The catalogue's command-line options.
#include "catalogue/plugin/ext_cmdline.h"

#include "catalogue/data/col_repos.h"
#include "modelbase/debug.h"
#include "modelbase/translation_repository.h"
#include "platform/ui/user_interaction.h"
#include "util/paths.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string cmdline_option_drawings = "-proddrw";
const std::string cmdline_option_folder = "-drwsaveloc";
const std::string cmdline_value_sloped_door = "sloped_door";
const std::string cmdline_value_sloped_glass = "sloped_glass";

// Whether `inner` is `outer` or lies below it (both canonical).
bool folder_lies_within(const fs::path& inner, const fs::path& outer)
{
    // Compares whole path steps, not characters. For the outer folder /home/ann, /home/ann/out
    // uses up both outer steps and lies within; /home/anna differs at "ann" and does not, though
    // its text starts the same.
    auto [outer_end, inner_at] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return outer_end == outer.end();
}

fs::path canonical_folder_or_empty(const fs::path& path)
{
    std::error_code ec;
    // Made absolute first, so a relative path counts from the working directory. weakly_canonical
    // also resolves links and accepts a path whose last steps do not exist.
    fs::path canonical = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? fs::path() : canonical;
}

// Whether a file can be created in the folder: the superuser is not bound by
// permissions, so the folder is tried.
bool folder_takes_a_file(const fs::path& folder)
{
    std::string probe = (folder / ".zel2_write_probe_XXXXXX").string();
    // mkstemp writes the real name over the six X's, so it needs a writable buffer, and `probe`
    // then names the file to remove. It creates a new file and never opens an existing one.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    std::error_code ec;
    // A failed removal does not change the answer: the folder did take a file.
    fs::remove(probe, ec);
    return true;
}

// Logs the failure and tells the user; answers false.
bool refuse_command_line(const std::string& key, const std::string& detail = {})
{
    // The detail follows the translated text after a space. The constant false lets a caller
    // refuse and return in one statement.
    std::string text = catalogue_translations.get_string(key);
    if (!detail.empty()) {
        text += " " + detail;
    }
    get_debug().log(DEBUG_ERROR, "Command line: " + text);
    platform::ui::tell(platform::ui::current_user_interaction(), catalogue_translations.get_string("GT_ERROR"), text,
                       platform::ui::icon::error);
    return false;
}

const char* folder_problem_key(drawing_folder_problem problem)
{
    switch (problem) {
    case drawing_folder_problem::parent_step:
        return "CMDERR_FOLDER_PARENT_STEP";
    case drawing_folder_problem::missing:
        return "CMDERR_FOLDER_MISSING";
    case drawing_folder_problem::not_a_folder:
        return "CMDERR_NOT_A_FOLDER";
    case drawing_folder_problem::not_allowed:
        return "CMDERR_FOLDER_NOT_ALLOWED";
    case drawing_folder_problem::not_writable:
        return "CMDERR_FOLDER_NOT_WRITABLE";
    case drawing_folder_problem::none:
        break;
    }
    return "";
}

} // namespace

drawing_folder_problem check_drawing_folder(const fs::path& folder)
{
    // Looks at the path as typed, since resolving would remove the step: /home/ann/../ann/out is
    // refused although it ends inside the home folder. A name such as "a..b" is no such step and
    // passes.
    if (std::any_of(folder.begin(), folder.end(), [](const fs::path& step) { return step == ".."; })) {
        return drawing_folder_problem::parent_step;
    }
    std::error_code ec;
    // An empty path, or one whose state cannot be read, also counts as missing.
    if (!fs::exists(folder, ec)) {
        return drawing_folder_problem::missing;
    }
    if (!fs::is_directory(folder, ec)) {
        return drawing_folder_problem::not_a_folder;
    }
    // Links are followed before the places are compared, so a link inside the home folder that
    // points to /etc is judged as /etc.
    const fs::path resolved = canonical_folder_or_empty(folder);
    std::vector<fs::path> places{canonical_folder_or_empty(util::writable_root())};
    // Only an absolute HOME counts; a relative or empty one would be resolved against the working
    // directory and allow that instead.
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        places.push_back(canonical_folder_or_empty(home));
    }
    const bool allowed = !resolved.empty() && std::any_of(places.begin(), places.end(), [&](const fs::path& place) {
        // The test for an empty place is needed: an empty path has no steps, so folder_lies_within
        // would find every folder inside it.
        return !place.empty() && folder_lies_within(resolved, place);
    });
    if (!allowed) {
        return drawing_folder_problem::not_allowed;
    }
    return folder_takes_a_file(resolved) ? drawing_folder_problem::none : drawing_folder_problem::not_writable;
}

ext_qrv_cmdline::ext_qrv_cmdline() = default;

ext_qrv_cmdline::~ext_qrv_cmdline() = default;

bool ext_qrv_cmdline::handle_arguments(std::vector<std::pair<std::string, std::string>> arguments)
{
    std::string folder;
    bool folder_given = false;
    bool sloped_door = false;
    bool sloped_glass = false;
    // Only collects, so the folder may come before or after the drawings, and nothing is generated
    // if a later pair is refused. Naming the same kind twice still generates it once.
    for (const auto& [name, value] : arguments) {
        if (name == cmdline_option_folder) {
            folder = value;
            folder_given = true;
        } else if (name == cmdline_option_drawings) {
            if (value == cmdline_value_sloped_door) {
                sloped_door = true;
            } else if (value == cmdline_value_sloped_glass) {
                sloped_glass = true;
            } else {
                return refuse_command_line("CMDERR_UNKNOWN_DRAWING", "\"" + value + "\"");
            }
        } else {
            // A mistyped name would otherwise do nothing and end as a success.
            return refuse_command_line("CMDERR_UNKNOWN_PARAMETER", "\"" + name + "\"");
        }
    }
    if (folder_given) {
        // A folder is checked even when no drawing is asked for.
        if (drawing_folder_problem problem = check_drawing_folder(folder); problem != drawing_folder_problem::none) {
            return refuse_command_line(folder_problem_key(problem), folder);
        }
    } else if (sloped_door || sloped_glass) {
        return refuse_command_line("CMDERR_NO_DRAWING_FOLDER");
    }
    get_debug().log(DEBUG_TRACE, "generating production drawings.");
    // A folder alone, or no arguments, is a success with nothing to do.
    if (!sloped_door && !sloped_glass) {
        return true;
    }
    if (!m_generator) {
        return refuse_command_line("CMDERR_DRAWINGS_NOT_AVAILABLE");
    }
    // One call covers both kinds. A failure is not told again here, as the generator has already
    // done so.
    return m_generator(sloped_door, sloped_glass, fs::path(folder));
}
