// Qt's own texts in the program's language.
#include "Main/forms/qt_translations.h"

#include "modelbase/debug.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <memory>
#include <utility>

namespace zel::ui {

// Keeps at most one Qt translator installed, chosen by the program's language name. The name is
// turned into a code by exact match, and the installed translator and its code live on between
// calls, so asking for the same language again loads nothing.
std::string qt_language_code(const std::string& language)
{
    static const std::array<std::pair<const char*, const char*>, 6> codes = {
        {{"Dutch", "nl"}, {"English", "en"}, {"German", "de"}, {"French", "fr"}, {"Italian", "it"}, {"Spanish", "es"}}};
    for (const auto& [name, code] : codes) {
        if (language == name) {
            return code;
        }
    }
    return {};
}

bool follow_language_in_qt(const std::string& language)
{
    if (!QCoreApplication::instance()) {
        return false;
    }
    static std::unique_ptr<QTranslator> installed;
    static std::string installed_code;
    const std::string code = qt_language_code(language);
    if (installed && code == installed_code) {
        return true;
    }
    // The old translator is taken out of the application before it is destroyed, and also when the
    // new language turns out to have no texts.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
        installed_code.clear();
    }
    // Qt's built-in texts are English, so English needs no file and succeeds; an unknown language
    // also ends up with them but returns false.
    if (code.empty() || code == "en") {
        return code == "en";
    }
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_") + QString::fromStdString(code), folder)) {
        get_debug().log(DEBUG_TRACE, "Qt's texts stay English: no qtbase_" + code + ".qm in " + folder.toStdString());
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    // Qt does not take ownership of the translator, so it must be kept alive here.
    installed = std::move(translator);
    installed_code = code;
    return true;
}

} // namespace zel::ui
