// context_help_handler: one help file (an HTML page per language) opened in
// the desktop's browser: its table of contents, or the topic of an object
// class, an element of the page whose id (or anchor name) is the class id.
#pragma once

#include <functional>
#include <set>
#include <string>

class context_help_handler
{
public:
    // Opens a URL in the browser; true when it was handed over.
    using url_opener = std::function<bool(const std::string& url)>;

    context_help_handler();
    ~context_help_handler();

    void set_file_name(const std::string& file_name);
    const std::string& get_file_name() const { return m_file_name; }
    // Whether the help file exists.
    bool has_file() const;

    // Opens the help file at its start; false when it does not exist.
    bool show_toc();
    // Whether the help file holds a topic for the class id.
    bool has_topic(const std::string& type_id) const;
    // Opens the help file at the class's topic, or at its start without one.
    bool show_help(const std::string& type_id);
    // Forgets the file and its topics.
    void release();

    // Replaces how URLs are opened (tests); an empty opener restores the desktop's.
    static void set_url_opener(url_opener opener);

private:
    const std::set<std::string>& topics() const;

    std::string m_file_name;
    mutable std::set<std::string> m_topics;
    mutable bool m_topics_read = false;
};
