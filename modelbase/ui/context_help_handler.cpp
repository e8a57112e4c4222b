// Help files opened in the browser; topics found as element ids of the page.
#include "modelbase/ui/context_help_handler.h"

#include "modelbase/debug.h"

#include <QDesktopServices>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace {

// Opens a local help page through an installed opener or, without one, the desktop. A request for
// a topic first checks that the file exists, then looks the id up in a set read from the page
// once, and falls back to the start of the page when it is not found. The opener is static and so
// shared by every handler, while the file name and topics belong to one handler.
context_help_handler::url_opener& installed_opener()
{
    static context_help_handler::url_opener opener;
    return opener;
}

bool open_url(const QUrl& url)
{
    const std::string text = url.toString().toStdString();
    if (installed_opener()) {
        return installed_opener()(text);
    }
    if (!QDesktopServices::openUrl(url)) {
        get_debug().log(DEBUG_ERROR, "Unable to open help page " + text);
        return false;
    }
    return true;
}

} // namespace

context_help_handler::context_help_handler() = default;

context_help_handler::~context_help_handler() = default;

void context_help_handler::set_url_opener(url_opener opener)
{
    installed_opener() = std::move(opener);
}

void context_help_handler::set_file_name(const std::string& file_name)
{
    m_file_name = file_name;
    m_topics.clear();
    // Makes the next topic lookup read the new file.
    m_topics_read = false;
}

bool context_help_handler::has_file() const
{
    // With an error code the check answers false on a file system error instead of throwing.
    std::error_code ec;
    return !m_file_name.empty() && std::filesystem::is_regular_file(m_file_name, ec);
}

const std::set<std::string>& context_help_handler::topics() const
{
    if (!m_topics_read) {
        // Set before reading, so a file that cannot be opened gives an empty set and is not tried
        // again until a file name is set.
        m_topics_read = true;
        std::ifstream in(m_file_name, std::ios::binary);
        const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // For id="U12" the captured group is U12. Ignoring case helps with ID= or Name=, but the
        // captured value keeps its case and has to match the class id exactly.
        static const std::regex anchor(R"re(\b(?:id|name)\s*=\s*["']([^"']+)["'])re", std::regex::icase);
        for (auto it = std::sregex_iterator(page.begin(), page.end(), anchor); it != std::sregex_iterator(); ++it) {
            m_topics.insert((*it)[1].str());
        }
    }
    return m_topics;
}

bool context_help_handler::show_toc()
{
    if (!has_file()) {
        return false;
    }
    return open_url(QUrl::fromLocalFile(QString::fromStdString(m_file_name)));
}

bool context_help_handler::has_topic(const std::string& type_id) const
{
    return has_file() && topics().count(type_id) > 0;
}

bool context_help_handler::show_help(const std::string& type_id)
{
    if (!has_topic(type_id)) {
        return show_toc();
    }
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(m_file_name));
    // Set apart from the path, because a # inside a local file path would be encoded as part of
    // the file name.
    url.setFragment(QString::fromStdString(type_id));
    return open_url(url);
}

void context_help_handler::release()
{
    set_file_name({});
}
