// The command line's file action: open the design, or print it unattended
// (every failure is written to a ".log" file beside the design and ends the
// run with a failure status), and hand "-col" parameters to the plug-in (a
// collection that refuses them, or has no use for them, ends the run with a
// failure status).
#include "Main/documents/design_model.h"

#include "Common/collection/col_interface.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Main/app/cls_global.h"
#include "Main/app/command_line.h"
#include "Main/printing/document_printer.h"
#include "modelbase/debug.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

// The command line as one text; arguments holding blanks are quoted.
std::string whole_command_line(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) {
            line += ' ';
        }
        const bool quote = argument.empty() || argument.find_first_of(" \t\"") != std::string::npos;
        if (!quote) {
            line += argument;
            continue;
        }
        line += '"';
        for (char c : argument) {
            if (c == '"') {
                line += '\\';
            }
            line += c;
        }
        line += '"';
    }
    return line;
}

} // namespace

void design_model::write_print_error_log(const std::string& message) const
{
    const std::string first = "Error processing file " + m_global.command_line_file + ": " + message;
    const std::string second = "Commandline : " + whole_command_line(m_global.arguments);
    get_debug().log(DEBUG_ERROR, first);
    // A batch run's caller reads its standard error.
    std::cerr << "ZEL2: " << first << std::endl;
    std::filesystem::path log_file(m_global.command_line_file);
    log_file.replace_extension(".log");
    std::ofstream out(log_file, std::ios::out | std::ios::app);
    if (!out) {
        get_debug().log(DEBUG_ERROR, "Print error log not written: " + log_file.string());
        return;
    }
    debug logger;
    logger.set_stream(&out);
    logger.log(DEBUG_ERROR, first);
    logger.log(DEBUG_ERROR, second);
}

void design_model::process_command_line_action()
{
    if (!m_global.command_line_refusals.empty()) {
        // Nothing of the command line is done: a batch run's caller reads why on
        // its standard error, and the run ends as a failure.
        for (const std::string& refusal : m_global.command_line_refusals) {
            get_debug().log(DEBUG_ERROR, "Command line refused: " + refusal + ": " +
                                             whole_command_line(m_global.arguments));
            std::cerr << "ZEL2: command line refused: " << refusal << "; nothing was done" << std::endl;
        }
        m_global.exit_status = 1;
        m_global.quit_requested = true;
        return;
    }
    const bool print = m_global.command_line_action == command_line_options::print;
    const bool has_file = !m_global.command_line_file.empty();
    const bool loaded =
        has_file && load_document(m_global.command_line_file, false, print ? report::logged : report::user);
    bool quit = false;
    if (print) {
        m_global.refresh_enabled = false;
        std::string failure;
        if (!loaded) {
            failure = last_load_error().empty() ? "the file does not exist or cannot be read" : last_load_error();
        } else if (!collection_interface()) {
            failure = "no collection is active, nothing printed";
        } else {
            try {
                print_from_command_line();
            } catch (const std::exception& e) {
                failure = e.what();
            } catch (...) {
                failure = "unknown error";
            }
        }
        if (!failure.empty()) {
            write_print_error_log(failure);
            m_global.exit_status = 1;
        }
        quit = true;
    }
    if (!m_global.collection_parameters.empty()) {
        // The collection tells the user what went wrong; the run ends as a failure.
        auto* handler =
            find_extension<ext_collection_cmdline>(collection_interface(), zel::extension_names::cmdline);
        if (has_file && !loaded) {
            get_debug().log(DEBUG_ERROR, "The design " + m_global.command_line_file +
                                             " was not opened: the collection's command-line parameters not used");
            m_global.exit_status = 1;
        } else if (!handler) {
            get_debug().log(DEBUG_ERROR, "The collection takes no command-line parameters: -col parameters not used");
            m_global.exit_status = 1;
        } else if (!handler->handle_arguments(m_global.collection_parameters)) {
            get_debug().log(DEBUG_ERROR, "The collection's command-line parameters failed: " +
                                             whole_command_line(m_global.arguments));
            m_global.exit_status = 1;
        }
        quit = true;
    }
    if (quit) {
        m_global.quit_requested = true;
        close_document();
    }
}

void design_model::print_from_command_line()
{
    if (!collection_interface()) {
        return;
    }
    std::string title = "ZEL2 Document";
    std::vector<std::string> keys;
    for (const auto& [option, value] : m_global.print_options) {
        if (option == "-printtitle") {
            title = value;
        } else if (option == "-printdocid") {
            keys.push_back(value);
        }
    }
    const bool printed = keys.empty() ? print_standard_documents(0, false, title, true, true, false)
                                      : print_documents_by_key(0, false, title, keys);
    if (!printed) {
        throw std::runtime_error("the collection gave no document to print");
    }
    if (m_printer && m_printer->failed_drawings() > 0) {
        throw std::runtime_error(std::to_string(m_printer->failed_drawings()) +
                                 " drawing(s) printed without their geometry: " + m_printer->drawing_failure());
    }
}
