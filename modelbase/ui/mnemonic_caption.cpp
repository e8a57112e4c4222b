// Literal captions with a leading underscore shown with Qt's mnemonic.
#include "modelbase/ui/mnemonic_caption.h"

namespace zel::ui {

// Turns underscore captions into Qt mnemonic texts and strips the marks again.
QString mnemonic_caption(const std::string& caption)
{
    QString text = QString::fromStdString(caption);
    // Doubled first, or the new mark would be doubled too.
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (text.size() >= 2 && text[0] == QLatin1Char('_') && !text[1].isSpace()) {
        text[0] = QLatin1Char('&');
    }
    return text;
}

QString without_mnemonic(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after an ampersand is copied unseen; a last lone ampersand stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        text += caption[i];
    }
    return text;
}

} // namespace zel::ui
