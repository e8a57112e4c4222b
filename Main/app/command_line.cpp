// Parsing of the command line, every test applied to each argument in turn.
#include "Main/app/command_line.h"

#include "modelbase/debug.h"

namespace opt = command_line_options;

command_line parse_command_line(const std::vector<std::string>& arguments)
{
    command_line result;
    debug& log = get_debug();
    const std::size_t count = arguments.size();
    for (std::size_t k = 1; k < count; ++k) {
        const std::string& argument = arguments[k];
        bool option = false;
        if (argument.size() >= 2 && argument.compare(0, 2, opt::collection_prefix) == 0 && argument != opt::col) {
            result.startup_collection_id = argument.substr(2);
            option = true;
        }
        if (argument == opt::open || argument == opt::print) {
            result.command_line_action = argument;
            option = true;
            if (k + 1 < count) {
                result.command_line_file = arguments[++k];
                log.log(DEBUG_TRACE,
                        "action = " + result.command_line_action + " / file = " + result.command_line_file);
            } else {
                log.log(DEBUG_ERROR, "No filename specified to open");
            }
        }
        if (argument == opt::col) {
            option = true;
            if (k + 2 < count) {
                result.collection_parameters.emplace_back(arguments[k + 1], arguments[k + 2]);
                log.log(DEBUG_TRACE, "collection cmdline param found: " + arguments[k + 1] +
                                         " / value = " + arguments[k + 2]);
                k += 2;
            } else {
                log.log(DEBUG_ERROR, "collection cmdline param incomplete: -col needs a name and a value");
                result.refused.push_back(
                    k + 1 < count ? "the command-line parameter " + arguments[k + 1] + " (-col) has no value"
                                  : std::string("-col at the end of the command line has no name and value"));
            }
        }
        if (argument == opt::hwa) {
            result.hwa = true;
            option = true;
        }
        if (argument == opt::print_title || argument == opt::print_doc_id) {
            option = true;
            if (k + 1 < count) {
                result.print_options.emplace_back(argument, arguments[++k]);
            }
        }
        if (argument == opt::override_recovery) {
            result.override_recovery = true;
            option = true;
        }
        if (!option && k == 1 && count == 2) {
            result.command_line_action = opt::open;
            result.command_line_file = argument;
        }
    }
    return result;
}
