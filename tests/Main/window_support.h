// Helpers of the window tests: a data folder laid out like an installation
// (the shipped data linked in) whose collections folder holds the catalogue
// plug-in with a user interface, and pixel colours of a widget.
#pragma once

#include "shell_support.h"

#include <QColor>

#include <filesystem>
#include <string>
#include <vector>

class QWidget;

namespace windowtest {

namespace fs = std::filesystem;

inline const std::string gui_plugin = ZEL_GUI_TEST_COLLECTION;
inline const std::string zel2_program = ZEL2_PROGRAM;
// Prefix of a shell command that runs it on an X server of its own: a
// scripted run types keys, and another program's window must not take the focus.
inline const std::string own_display = ZEL_TEST_FIXTURES_DIR "/../support/own_display.sh";

// <dir>/data: app/ with links to the shipped data and collections/demo with
// the plug-in and its definition (id 009002); translations/ linked too.
fs::path make_data_folder(const fs::path& dir);

// The error lines ("[1] ...") of a debug log that hold none of the deserved
// texts, each on a line of its own after a newline: empty when the run
// logged no error its design does not deserve.
std::string undeserved_error_lines(const std::vector<std::string>& log,
                                   const std::vector<std::string>& deserved = {});

// The colour of a widget's pixel as it paints itself.
QColor pixel_of(QWidget& widget, int x, int y);

} // namespace windowtest
