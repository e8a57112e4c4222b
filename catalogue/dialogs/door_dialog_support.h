// What the door-system dialogs share: their texts from the catalogue's
// translations, the flat OK and Cancel buttons with pictures, a typed whole
// number of millimetres read or refused with the one range message, and the
// end of an edit (an undo step for the object after OK, a return to the last
// undo step after Cancel).
#pragma once

#include <QString>

#include <optional>
#include <string>

class QDialog;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace zel {
class object;
}

namespace zel::doors::dialogs {

QString text(const char* key);
// OK and Cancel, flat, without captions, named as the form names them.
QHBoxLayout* ok_cancel_row(QDialog& form, QPushButton*& ok, const char* ok_name, QPushButton*& cancel,
                           const char* cancel_name);
// The edit's text as whole millimetres in tenths, when it is a whole number
// within least..greatest (tenths); otherwise the user is told, naming the
// field, and nothing is answered.
std::optional<int> read_tenths(const QLineEdit& edit, const std::string& field, int least, int greatest);
// Tells that the edit's text was not taken, naming the field and the range
// (tenths, shown in millimetres).
void tell_refused(const QLineEdit& edit, const std::string& field, int least, int greatest);
// An undo step for the object after OK; otherwise back to the last undo step
// (the object pointer is stale then). Nothing for an object outside a space.
void finish_edit(object& o, bool ok);

} // namespace zel::doors::dialogs
