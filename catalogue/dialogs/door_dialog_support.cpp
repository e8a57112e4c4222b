// The door-system dialogs' shared helpers.
#include "catalogue/dialogs/door_dialog_support.h"

#include "catalogue/data/col_repos.h"
#include "modelbase/objects/object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/range_message.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace zel::doors::dialogs {

// Serves the door dialogs with free functions that keep no state between calls. read_tenths turns
// a field's text into tenths of a millimetre and hands every refusal to tell_refused, and
// finish_edit passes the outcome of a dialog to the object's space. The captions come from
// catalogue_translations by key.
QString text(const char* key)
{
    return QString::fromStdString(catalogue_translations.get_string(key));
}

QHBoxLayout* ok_cancel_row(QDialog& form, QPushButton*& ok, const char* ok_name, QPushButton*& cancel,
                           const char* cancel_name)
{
    ok = new QPushButton(form.style()->standardIcon(QStyle::SP_DialogOkButton), "", &form);
    ok->setObjectName(ok_name);
    cancel = new QPushButton(form.style()->standardIcon(QStyle::SP_DialogCancelButton), "", &form);
    cancel->setObjectName(cancel_name);
    for (QPushButton* button : {ok, cancel}) {
        button->setFlat(true);
        // A push button in a QDialog is auto-default unless told otherwise, and Enter in a field
        // would then press it.
        button->setAutoDefault(false);
        button->setMinimumSize(48, 32);
    }
    // The row has no parent yet; the caller's addLayout gives it one.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

std::optional<int> read_tenths(const QLineEdit& edit, const std::string& field, int least, int greatest)
{
    bool number = false;
    const int mm = edit.text().trimmed().toInt(&number);
    // The product is compared as long long, because 300000000 mm would give 3000000000 tenths,
    // more than an int holds. With limits 5000 and 21000 the text 2100 is taken as 21000, and 2101
    // is refused.
    if (number && mm * 10LL >= least && mm * 10LL <= greatest) {
        return mm * 10;
    }
    tell_refused(edit, field, least, greatest);
    return std::nullopt;
}

void tell_refused(const QLineEdit& edit, const std::string& field, int least, int greatest)
{
    const QWidget* form = edit.window();
    util::tell_out_of_range(&catalogue_translations, form ? form->windowTitle().toStdString() : std::string(),
                            field + " (mm)", edit.text().toStdString(), std::to_string(least / 10),
                            std::to_string(greatest / 10));
}

void finish_edit(object& o, bool ok)
{
    object_space* space = o.get_object_space();
    if (!space) {
        return;
    }
    if (ok) {
        space->request_undo(&o);
    } else {
        space->request_revert(&o);
    }
}

} // namespace zel::doors::dialogs
