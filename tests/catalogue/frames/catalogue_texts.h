// The catalogue's translations as its database holds them (the program's
// shared keys and the catalogue's own, read from the shipped tables), the
// catalogue's languages, and the texts of a window that look like text keys.
#pragma once

#include "catalogue/data/col_repos.h"
#include "modelbase/translation_repository.h"
#include "platform/db/translation_table.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

namespace frametest {

inline const char* const catalogue_languages[] = {"Dutch", "English", "German", "French", "Spanish"};

// Fills `out` (cleared first); answers the keys that stand in both tables.
inline std::vector<std::string> read_catalogue_translations(zel::translation_repository& out)
{
    out.clear();
    std::vector<std::string> twice;
    for (const char* file : {"keys.tsv", "quorvane.tsv"}) {
        const platform::db::translation_table table = platform::db::read_translation_table(
            std::filesystem::path(ZEL_SOURCE_DATA_DIR) / "translations" / file);
        for (const auto& row : table.rows) {
            auto* entry = new zel::dict_entry();
            entry->set_key(row[0]);
            for (std::size_t c = 1; c < row.size(); ++c) {
                entry->set_text(zel::language_index(table.columns[c]), row[c]);
            }
            if (!out.add_dict_entry(entry)) {
                twice.push_back(row[0]);
            }
        }
    }
    return twice;
}

// The catalogue's translations of the shipped tables in English for the
// scope, none after it (the repository as the tests find it).
struct scoped_english_translations
{
    scoped_english_translations()
    {
        twice = read_catalogue_translations(catalogue_translations);
        catalogue_translations.set_language("English");
    }
    ~scoped_english_translations() { catalogue_translations.clear(); }
    scoped_english_translations(const scoped_english_translations&) = delete;
    scoped_english_translations& operator=(const scoped_english_translations&) = delete;
    // The keys that stood in both tables.
    std::vector<std::string> twice;
};

// A text that looks like a text key ("UIECC_SUMMARY").
inline bool looks_like_key(const QString& text)
{
    static const QRegularExpression key("^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+");
    return key.match(text).hasMatch();
}

// The title, labels, buttons and group boxes of the window that look like text keys.
inline std::vector<std::string> key_like_texts(QWidget& window)
{
    std::vector<std::string> found;
    auto check = [&](const QString& text) {
        if (looks_like_key(text)) {
            found.push_back(text.toStdString());
        }
    };
    check(window.windowTitle());
    for (QLabel* label : window.findChildren<QLabel*>()) {
        check(label->text());
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        check(button->text());
    }
    for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
        check(box->title());
    }
    return found;
}

} // namespace frametest
