// Captions that the forms give as literal texts with a leading underscore
// marking their mnemonic ("_extra orderable objects"): Qt shows a mnemonic
// after an ampersand, so the underscore becomes one and is not drawn.
#pragma once

#include <QString>

#include <string>

namespace zel::ui {

// "_Add light" -> "&Add light": a leading underscore before a character marks
// that character; every ampersand of the text is doubled (shown as it is).
// Any other text is only doubled.
QString mnemonic_caption(const std::string& caption);

// The caption without its mnemonic marks ("&qtx export" -> "qtx export",
// "A && B" -> "A & B"), for a title that shows no accelerator.
QString without_mnemonic(const QString& caption);

} // namespace zel::ui
