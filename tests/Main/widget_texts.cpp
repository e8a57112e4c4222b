// Texts of a widget tree against the translation table.
#include "widget_texts.h"
#include "support/text_patterns.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

#include <array>
#include <cctype>
#include <fstream>

namespace Main_widget_texts {

// Gathers the texts a widget tree shows and judges them against a tab-separated translation table.
// shown_texts walks the root and its descendants, and add stores each text under a `where` that
// ends in the kind of text. language_faults reads that ending back to recognise separators and
// labels, so the wording must agree on both sides. Table cells and looked-up texts both go through
// plain, which keeps mnemonic marks out of the comparison. The order of the names below is the
// order of the file's columns after the key, and the index into m_texts.
constexpr std::array<const char*, 6> languages = {"Dutch",  "English", "German",
                                                  "French", "Italian", "Spanish"};

// Drops single ampersands and halves doubled ones: "&Save && close" becomes "Save & close". Apply
// it once only, as a second pass would also drop the ampersand that the first one kept.
std::string plain(std::string text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&') {
            out += '&';
            ++i;
        } else if (text[i] != '&') {
            out += text[i];
        }
    }
    return out;
}

void add(std::vector<zeltest::shown_text>& out, const QObject& owner, const char* what, const QString& text)
{
    // Trimming serves only this test; the text is stored with its outer spaces, and the table
    // lookup sees them.
    if (!text.trimmed().isEmpty()) {
        out.push_back({owner.objectName().toStdString() + " " + what, text.toStdString()});
    }
}

// Whether the text marks a mnemonic: an ampersand before a character other
// than another ampersand.
bool has_mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&') && !text[i + 1].isSpace()) {
                return true;
            }
            // Steps over the second character of the pair. In "&&A" the second ampersand would
            // otherwise be taken for a mark on the A.
            ++i;
        }
    }
    return false;
}

void add_action(std::vector<zeltest::shown_text>& out, QAction* action, std::set<QAction*>& seen)
{
    if (action->isSeparator() && action->isVisible() && seen.insert(action).second) {
        // A separator's caption would be drawn beside its line.
        add(out, *action, "separator caption", action->text());
        return;
    }
    // The action is entered in the set before its submenu is walked, so an action reached by
    // several ways is reported once and the recursion ends even if menus lead back to each other.
    if (!seen.insert(action).second || action->isSeparator() || !action->isVisible()) {
        return;
    }
    add(out, *action, "text", action->text());
    // Qt falls back to the action's text when no tool tip is set, so a tool tip equal to the text
    // without ampersands is not listed again. The copy is needed because remove edits the string
    // in place.
    if (action->toolTip() != QString(action->text()).remove('&')) {
        add(out, *action, "tool tip", action->toolTip());
    }
    if (QMenu* menu = action->menu()) {
        for (QAction* item : menu->actions()) {
            add_action(out, item, seen);
        }
    }
}

// Whether the widget belongs to another window than the root (a dialog the
// root owns); the root's menus count as the root's.
bool in_other_window(const QWidget& w, const QWidget& root)
{
    // The root itself is not tested, so it may be a window. A widget deep inside a dialog is still
    // caught, because each parent on the way up is looked at.
    for (const QWidget* at = &w; at && at != &root; at = at->parentWidget()) {
        if (at->isWindow() && !qobject_cast<const QMenu*>(at)) {
            return true;
        }
    }
    return false;
}

} // namespace Main_widget_texts

namespace zeltest {

// A file that cannot be opened raises no error here: the loop does not run and size() stays 0.
translation_table::translation_table(const std::filesystem::path& file) : m_texts(Main_widget_texts::languages.size())
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
            cells.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        // The last cell has no tab after it, so the loop leaves it over.
        cells.push_back(line.substr(start));
        // A row needs seven cells, the key and six texts; shorter rows are skipped and cells
        // beyond the seventh ignored.
        if (cells.size() < 1 + Main_widget_texts::languages.size() || cells[0] == "TranslationID") {
            continue;
        }
        m_keys.insert(cells[0]);
        for (std::size_t c = 0; c < Main_widget_texts::languages.size(); ++c) {
            m_texts[c].insert(Main_widget_texts::plain(cells[c + 1]));
        }
    }
}

int translation_table::column_of(const std::string& language)
{
    for (std::size_t c = 0; c < Main_widget_texts::languages.size(); ++c) {
        if (language == Main_widget_texts::languages[c]) {
            return static_cast<int>(c);
        }
    }
    return -1;
}

// A column of -1, as column_of gives for an unknown name, matches nothing. There is no upper
// check, so the column must be below the number of languages.
bool translation_table::is_text_of(const std::string& text, int column) const
{
    return column >= 0 && m_texts[static_cast<std::size_t>(column)].count(Main_widget_texts::plain(text)) > 0;
}

std::vector<shown_text> shown_texts(QWidget& root)
{
    std::vector<shown_text> out;
    std::set<QAction*> seen;
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    // findChildren returns descendants only, so the root has to be added.
    widgets.prepend(&root);
    for (QWidget* w : widgets) {
        if (Main_widget_texts::in_other_window(*w, root)) {
            continue; // walked on its own
        }
        if (w->isWindow()) {
            Main_widget_texts::add(out, *w, "title", w->windowTitle());
        }
        Main_widget_texts::add(out, *w, "tool tip", w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A label draws its accelerator mark only for the field it leads to.
            const bool unled = label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text()) &&
                               Main_widget_texts::has_mnemonic(label->text()) && !label->buddy();
            Main_widget_texts::add(out, *w, unled ? "text without its buddy" : "text", label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            Main_widget_texts::add(out, *w, "text", button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            Main_widget_texts::add(out, *w, "title", group->title());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->isTabVisible(i)) {
                    Main_widget_texts::add(out, *w, "tab", tabs->tabText(i));
                    Main_widget_texts::add(out, *w, "tab tool tip", tabs->tabToolTip(i));
                }
            }
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            Main_widget_texts::add(out, *w, "title", menu->title());
        }
        for (QAction* action : w->actions()) {
            Main_widget_texts::add_action(out, action, seen);
        }
    }
    return out;
}

std::vector<std::string> language_faults(const std::vector<shown_text>& texts, const translation_table& table,
                                         const std::string& language)
{
    static const std::string key_like("[A-Z][A-Z0-9]*(_[A-Z0-9]+)+");
    const int own = translation_table::column_of(language);
    std::vector<std::string> faults;
    const auto ends_with = [](const std::string& text, const std::string& end) {
        // The size test must come first: with a shorter text the unsigned subtraction would wrap
        // round and compare would throw.
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    for (const shown_text& t : texts) {
        if (ends_with(t.where, " separator caption")) {
            faults.push_back(t.where + ": a separator drawn with its caption \"" + t.text + "\"");
            continue;
        }
        if (ends_with(t.where, " text without its buddy")) {
            faults.push_back(t.where + ": \"" + t.text + "\" draws its accelerator mark (no field to lead to)");
            continue;
        }
        // The cast matters for UTF-8 text, whose bytes may be negative as char, which isalpha does
        // not accept.
        if (t.text.size() >= 2 && t.text[0] == '_' && std::isalpha(static_cast<unsigned char>(t.text[1]))) {
            faults.push_back(t.where + ": \"" + t.text + "\" draws the underscore that marks its mnemonic");
            continue;
        }
        // The pattern requires an underscore part, so "OK" does not fit it while "ROOM_2" does.
        // Keys of another shape are found through the table.
        if (table.is_key(t.text) || zel_test::matches_whole(t.text, key_like)) {
            faults.push_back(t.where + ": the raw key \"" + t.text + "\"");
            continue;
        }
        // This comes before the search of the other columns, so a word spelt alike in two
        // languages is accepted when one of them is the current one.
        if (table.is_text_of(t.text, own)) {
            continue;
        }
        for (int c = 0; c < static_cast<int>(Main_widget_texts::languages.size()); ++c) {
            if (c != own && table.is_text_of(t.text, c)) {
                faults.push_back(t.where + ": \"" + t.text + "\" is " +
                                 Main_widget_texts::languages[static_cast<std::size_t>(c)] + " in " + language);
                // One fault per text is enough: with English current, a text found under both
                // French and Spanish is reported as French, the earlier column. A text found in no
                // column passes without a fault.
                break;
            }
        }
    }
    return faults;
}

} // namespace zeltest
