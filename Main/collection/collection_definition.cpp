// Reading a collection definition file: the ini keys, the redirect file, the
// resolution of relative paths and the check that they stay inside the
// installation's collections folder.
#include "Main/collection/collection_definition.h"

#include "platform/ini/ini_file.h"
#include "util/paths.h"
#include "util/zel_exception.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace zel {

namespace {

// Section and key names of definition and redirect files.
const char* const collection_section = "collection";
const char* const key_collection_id = "collection_id";
const char* const key_collection_name = "collection_name";
const char* const key_collection_data_dir = "collection_data_dir";
const char* const key_collection_version = "collection_version";
const char* const key_main_dll = "main_dll";
const char* const key_splash_image = "splash_image";
const char* const key_icon = "icon";
const char* const key_help_file = "help_file";
const char* const paths_section = "paths";
const char* const key_main_redirect_path = "main_redirect_path";

std::string with_slashes(std::string text)
{
    // Outside Windows a backslash is an ordinary character of a file name, so "img\a.png" would
    // count as one component without this.
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

// A value of the file below the base folder; an empty value stays empty.
// Leading separators do not make it absolute: the value is always relative.
std::string resolve(const fs::path& base, const std::string& value)
{
    // Joining an empty value would yield the base folder itself, and a missing key would look like
    // a path that was set.
    if (value.empty()) {
        return {};
    }
    std::string relative = with_slashes(value);
    // "\img\a.png" arrives here as "/img/a.png" and becomes "img/a.png". A value of separators
    // only finds no other character, and the whole text is erased.
    relative.erase(0, relative.find_first_not_of('/'));
    return util::resolve_or_join(base, relative).string();
}

[[noreturn]] void refuse(const fs::path& file, const std::string& what, const std::string& path,
                         const fs::path& collections_folder)
{
    // __LINE__ is the line of this throw for every refusal, so only the text tells which path was
    // refused.
    throw zel_msg_exception("zel::collection_definition::read_from_file", "Main/collection/collection_definition",
                            __LINE__,
                            "Collection definition '" + file.string() + "': " + what + " '" + path +
                                "' lies outside the collections folder '" + collections_folder.string() + "'");
}

} // namespace

// Compares whole path components instead of text, so "/z/col2/a" is not inside "/z/col" although
// the strings share a beginning. A path that cannot be resolved counts as outside.
bool lies_inside(const fs::path& path, const fs::path& folder)
{
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist, so a missing picture is still
    // judged by where it would lie.
    fs::path inner = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) {
        return false;
    }
    fs::path outer = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec) {
        return false;
    }
    auto o = outer.begin();
    auto i = inner.begin();
    // With folder "/z/col", the path "/z/col/a/x.dll" matches "/", "z" and "col" and is inside;
    // "/z/col/../b" has become "/z/b" and fails at "b" against "col".
    for (; o != outer.end(); ++o, ++i) {
        if (o->empty()) {
            continue; // a trailing separator of the folder
        }
        if (i == inner.end() || *i != *o) {
            return false;
        }
    }
    return true;
}

collection_definition::collection_definition() = default;

// Collects the paths in locals, checks them, and only then writes to the members, so a refused
// file leaves the definition as it was. The redirect file changes only the base folder; the values
// themselves still come from `file`.
bool collection_definition::read_from_file(const fs::path& file, const fs::path& collections_folder)
{
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return false;
    }
    platform::ini_file definition(file);
    fs::path base = file.parent_path();

    fs::path redirect_file = file;
    // Appends to the full name, so "a.zcd" gives "a.zcd.redir"; replacing the extension would give
    // "a.redir".
    redirect_file += ".redir";
    if (fs::is_regular_file(redirect_file, ec)) {
        platform::ini_file redirect(redirect_file);
        std::string redirected = with_slashes(redirect.read_string(paths_section, key_main_redirect_path, ""));
        if (!redirected.empty()) {
            // A relative redirect starts at the definition's folder: for "/z/col/a.zcd",
            // "..\shared" gives "/z/col/../shared", which is refused if the collections folder is
            // "/z/col".
            base = fs::path(redirected).is_absolute() ? fs::path(redirected) : file.parent_path() / redirected;
            // Checked separately from the four paths below, so a redirect that leads outside is
            // refused even when all of those are empty.
            if (!lies_inside(base, collections_folder)) {
                refuse(redirect_file, "redirect folder", base.string(), collections_folder);
            }
        }
    }

    std::string main_dll = resolve(base, definition.read_string(collection_section, key_main_dll, ""));
    std::string splash_image = resolve(base, definition.read_string(collection_section, key_splash_image, ""));
    std::string icon = resolve(base, definition.read_string(collection_section, key_icon, ""));
    std::string help_file = resolve(base, definition.read_string(collection_section, key_help_file, ""));
    const std::pair<const char*, const std::string*> resolved[] = {
        {"plug-in path", &main_dll}, {"splash image", &splash_image}, {"icon", &icon}, {"help file", &help_file}};
    for (const auto& [what, path] : resolved) {
        // An empty path means the key is missing or blank, which is allowed and has no place to
        // check.
        if (!path->empty() && !lies_inside(*path, collections_folder)) {
            refuse(file, what, *path, collections_folder);
        }
    }

    // From here on the members change; the path checks that can refuse the file are behind.
    m_main_dll = main_dll;
    m_splash_image = splash_image;
    m_icon = icon;
    m_help_file = help_file;
    m_collection_id = definition.read_string(collection_section, key_collection_id, "");
    m_collection_name = definition.read_string(collection_section, key_collection_name, "");
    m_collection_data_dir = definition.read_string(collection_section, key_collection_data_dir, "");
    // Built from members assigned just above, so it has to stay after the name, the plug-in path
    // and the id; earlier it would record the values of a previous read.
    m_version = version(definition.read_string(collection_section, key_collection_version, ""), m_collection_name,
                        m_main_dll, m_collection_id);
    return true;
}

} // namespace zel
