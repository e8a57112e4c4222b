// The program's command line: start-up collection, the design file to open or
// print, print options, parameters for the plug-in and two switches.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace command_line_options {
inline constexpr const char* open = "-open";
inline constexpr const char* print = "-print";
inline constexpr const char* col = "-col";
inline constexpr const char* hwa = "-hwa";
inline constexpr const char* print_title = "-printtitle";
inline constexpr const char* print_doc_id = "-printdocid";
inline constexpr const char* override_recovery = "-overriderecovery";
inline constexpr const char* collection_prefix = "-c";
} // namespace command_line_options

struct command_line
{
    std::string startup_collection_id;
    std::string command_line_action; // "-open", "-print" or empty
    std::string command_line_file;
    std::vector<std::pair<std::string, std::string>> print_options;
    std::vector<std::pair<std::string, std::string>> collection_parameters;
    bool override_recovery = false;
    bool hwa = false; // "-hwa": hardware acceleration off, shader options off
    // Arguments a run cannot act on ("-col" without its name and value), each
    // as a text for the user: the run does nothing else and ends as a failure.
    std::vector<std::string> refused;
};

// `arguments` holds the program path first. Logs what it finds on the debug
// log (channel 4; missing values on channel 1).
command_line parse_command_line(const std::vector<std::string>& arguments);
