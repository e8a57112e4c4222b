// Qt's own texts (the standard buttons of message boxes and dialogs, the file
// dialogs) in the program's language: Qt's translation of that language is
// installed in the application, English takes Qt's own texts.
#pragma once

#include <string>

namespace zel::ui {

// The two-letter code of one of the program's language names ("German" "de"), "" for another name.
std::string qt_language_code(const std::string& language);

// Installs Qt's translation of the language (from Qt's translations folder)
// in place of the one installed before; English, or a language whose file
// is missing (logged), leaves Qt's English texts. True when Qt's texts follow
// the language. Nothing without an application object.
bool follow_language_in_qt(const std::string& language);

} // namespace zel::ui
