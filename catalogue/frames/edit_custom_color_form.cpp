// The custom colour dialog: layout, loading and storing the extension, OK and Cancel.
#include "catalogue/frames/edit_custom_color_form.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/editing/placing_tools.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/p_interface.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "util/number_text.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Gives null when the frames have no host, and the dialog then works without storing anything;
// each use of m_space is checked for this.
zel::object_space* host_object_space()
{
    zel::p_interface* host = current_frame_collection().get_frame_host();
    return host ? host->get_object_space() : nullptr;
}

// The pointer test also makes two null colours equal. Otherwise both must be set and have equal
// ids, so separate objects for one colour still match.
bool same_color(const refcount_ptr<zel::object_color>& a, const refcount_ptr<zel::object_color>& b)
{
    if (a.get() == b.get()) {
        return true;
    }
    return a && b && a->get_id() == b->get_id();
}

// Setting a line edit's text moves its cursor to the end, so an unchanged text is left alone while
// the user works in the field.
void set_text_if_changed(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text) {
        edit->setText(text);
    }
}

} // namespace

// Takes the design and the translations from the running catalogue and leaves everything else to
// the other constructor, which accepts both from its caller.
TfEditCustomColor::TfEditCustomColor(QWidget* owner, refcount_ptr<zel::object_color> color)
    : TfEditCustomColor(owner, std::move(color), host_object_space(), &catalogue_translations)
{
}

// The QDialog gets no parent; the owner is just remembered for ShowModal, so it does not delete
// this dialog. Handlers are connected before the fields are filled, which is why the filling below
// is bracketed by m_showing.
TfEditCustomColor::TfEditCustomColor(QWidget* owner, refcount_ptr<zel::object_color> color,
                                     zel::object_space* space, const zel::translation_repository* repository)
    : QDialog(nullptr), m_color(std::move(color)), m_space(space), m_repository(repository), m_owner(owner)
{
    setObjectName("fEditCustomColor");
    resize(343, 254);
    lCustomColor = new QLabel(this);
    lCustomColor->setObjectName("lCustomColor");
    QFont bold = lCustomColor->font();
    bold.setBold(true);
    lCustomColor->setFont(bold);
    lSummary = new QLabel(this);
    lSummary->setObjectName("lSummary");
    cbSummary = new QComboBox(this);
    cbSummary->setObjectName("cbSummary");
    cbSummary->setEditable(true);
    // Typed text must not become a list entry by itself, because cbSummaryChange takes a listed
    // text as the name of a stored extension.
    cbSummary->setInsertPolicy(QComboBox::NoInsert);
    lSummary->setBuddy(cbSummary);
    lDescription = new QLabel(this);
    lDescription->setObjectName("lDescription");
    mmDescription = new QPlainTextEdit(this);
    mmDescription->setObjectName("mmDescription");
    lDescription->setBuddy(mmDescription);
    rbRal = new QRadioButton(this);
    rbRal->setObjectName("rbRal");
    rbOther = new QRadioButton(this);
    rbOther->setObjectName("rbOther");
    // The two choices are kept exclusive by the dialog, so that a textile can show neither.
    rbRal->setAutoExclusive(false);
    rbOther->setAutoExclusive(false);
    rbRal->setChecked(true);
    lPrice = new QLabel(this);
    lPrice->setObjectName("lPrice");
    lePrice = new QLineEdit(this);
    lePrice->setObjectName("lePrice");
    lPrice->setBuddy(lePrice);
    lSamples = new QLabel(this);
    lSamples->setObjectName("lSamples");
    leSamples = new QLineEdit(this);
    leSamples->setObjectName("leSamples");
    lSamples->setBuddy(leSamples);
    for (QLineEdit* edit : {lePrice, leSamples}) {
        edit->setAlignment(Qt::AlignRight);
    }
    sbOK1 = new QPushButton(this);
    sbOK1->setObjectName("sbOK1");
    sbCancel1 = new QPushButton(this);
    sbCancel1->setObjectName("sbCancel1");
    for (QPushButton* button : {sbOK1, sbCancel1}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a price or
        // samples field would then press one of them instead of just finishing the edit.
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    auto* fields = new QGridLayout;
    fields->addWidget(lSummary, 0, 0);
    fields->addWidget(cbSummary, 0, 1, 1, 3);
    fields->addWidget(lDescription, 1, 0, Qt::AlignTop);
    fields->addWidget(mmDescription, 1, 1, 1, 3);
    fields->addWidget(rbRal, 2, 1);
    fields->addWidget(rbOther, 2, 2);
    fields->addWidget(lPrice, 3, 0);
    fields->addWidget(lePrice, 3, 1);
    fields->addWidget(lSamples, 3, 2);
    fields->addWidget(leSamples, 3, 3);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sbOK1);
    buttons->addWidget(sbCancel1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lCustomColor);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    // Each control's handler runs guarded under the control's name: a failure
    // is logged and told, and the dialog stays open.
    zel::ui::connect_guarded(cbSummary, &QComboBox::editTextChanged, this, [this] {
        if (!m_showing) {
            cbSummaryChange();
        }
    });
    zel::ui::connect_guarded(mmDescription, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing) {
            mmDescriptionChange();
        }
    });
    zel::ui::connect_guarded(lePrice, &QLineEdit::editingFinished, this, [this] { lePriceExit(); });
    zel::ui::connect_guarded(leSamples, &QLineEdit::editingFinished, this, [this] { leSamplesExit(); });
    zel::ui::connect_guarded(rbRal, &QRadioButton::clicked, this, [this] {
        // Without auto-exclusion a click on a checked radio button unchecks it, so the handler
        // checks it again and clears the other one. This must precede store, which reads the
        // buttons.
        rbRal->setChecked(true);
        rbOther->setChecked(false);
        store();
        show_extension();
    });
    zel::ui::connect_guarded(rbOther, &QRadioButton::clicked, this, [this] {
        rbOther->setChecked(true);
        rbRal->setChecked(false);
        rbOtherEnter();
    });
    // The filter lets the second choice react when it gains focus or a key is pressed on it, not
    // just when it is clicked.
    rbOther->installEventFilter(this);
    zel::ui::connect_guarded(sbOK1, &QPushButton::clicked, this, [this] { sbOK1Click(); });
    zel::ui::connect_guarded(sbCancel1, &QPushButton::clicked, this, [this] { sbCancel1Click(); });

    if (m_space) {
        // Taken before any edit can reach the design; sbCancel1Click restores from it.
        m_opened_with = m_space->get_color_extensions();
    }
    // Initialisation for the colour.
    m_extension = zel::color_extension();
    if (m_color) {
        m_extension.set_object_color(m_color);
    }
    const QString name = QString::fromStdString(m_color ? m_color->get_display_name() : std::string());
    lCustomColor->setText(name);
    setWindowTitle(name);
    // OK stays disabled until cbSummaryChange sees a summary that is not empty.
    sbOK1->setEnabled(false);
    zel::ui::use_main_background(*this);
    lSummary->setText(QString::fromStdString(text("UIECC_SUMMARY")));
    lDescription->setText(QString::fromStdString(text("UIECC_DESCRIPTION")));
    rbRal->setText(QString::fromStdString(text("UIECC_RAL")));
    rbOther->setText(QString::fromStdString(text("UIECC_OTHER")));
    lPrice->setText(QString::fromStdString(text("UIECC_PRICE")));
    lSamples->setText(QString::fromStdString(text("UIECC_SAMPLES")));
    sbOK1->setText(QString::fromStdString(text("UIGEN_OK")));
    sbCancel1->setText(QString::fromStdString(text("UIGEN_CANCEL")));
    const refcount_ptr<zel::color_group> textiles = zel::find_color_group("ALL_TEXTILE");
    if (textiles && m_color && textiles->contains_color(m_color)) {
        // For a textile neither radio button applies: both are disabled and unchecked, and
        // m_textile keeps show_extension from checking one again. The samples field is disabled
        // too and painted in the background colour.
        m_textile = true;
        leSamples->setEnabled(false);
        QPalette samples = leSamples->palette();
        samples.setColor(QPalette::Base, zel::ui::to_qcolor(UI::clMainBackground));
        samples.setColor(QPalette::Text, Qt::black);
        leSamples->setPalette(samples);
        rbRal->setEnabled(false);
        rbOther->setEnabled(false);
        rbRal->setChecked(false);
        rbOther->setChecked(false);
    }
    m_showing = true;
    if (m_space) {
        for (const auto& [id, extension] : m_space->get_color_extensions()) {
            // Just the extensions of this colour are listed, so a name used for another colour is
            // not offered and is not loaded when typed.
            if (same_color(extension.get_object_color(), m_color)) {
                cbSummary->addItem(QString::fromStdString(id));
            }
        }
    }
    // Adding the first item to an empty combo selects it, so the selection and the text are
    // cleared again before m_showing is lifted; the dialog opens with an empty summary.
    cbSummary->setCurrentIndex(-1);
    cbSummary->setEditText(QString());
    m_showing = false;
    if (!m_extension.get_id().empty()) {
        m_showing = true;
        cbSummary->setEditText(QString::fromStdString(m_extension.get_id()));
        m_showing = false;
        cbSummaryChange();
    }
    show_extension();
}

TfEditCustomColor::~TfEditCustomColor() = default;

// Without a repository the key itself is shown as the caption.
std::string TfEditCustomColor::text(const char* key) const
{
    return m_repository ? m_repository->get_string(key) : std::string(key);
}

bool TfEditCustomColor::is_summary_item(const QString& summary) const
{
    return cbSummary->findText(summary, Qt::MatchExactly) >= 0;
}

// Copies all the fields into m_extension and from there into the design, so edits reach the design
// before OK is pressed. Text that cannot be parsed counts as 0. Handlers call show_extension
// afterwards, which turns such input into "0.00" or "0" on screen.
void TfEditCustomColor::store()
{
    m_extension.set_id(cbSummary->currentText().toStdString());
    m_extension.set_description(mmDescription->toPlainText().toStdString());
    double price = 0.0;
    m_extension.set_price(util::parse_decimal(lePrice->text().toStdString(), price) ? price : 0.0);
    int samples = 0;
    m_extension.set_samples(util::parse_scaled_whole(leSamples->text().toStdString(), 1.0, samples) ? samples : 0);
    m_extension.set_ral(rbRal->isChecked());
    // An extension without a summary names nothing and is not kept.
    if (m_space && !m_extension.get_id().empty()) {
        m_space->add_color_extension(m_extension);
    }
}

// Writes m_extension back to the controls under m_showing, so the change signals of the summary
// and the description do not call their handlers again. Without that flag store and show would
// call each other while the fields are half updated.
void TfEditCustomColor::show_extension()
{
    m_showing = true;
    const QString summary = QString::fromStdString(m_extension.get_id());
    if (cbSummary->currentText() != summary) {
        cbSummary->setEditText(summary);
    }
    const QString description = QString::fromStdString(m_extension.get_description());
    // This runs after each keystroke in the description, and setPlainText would reset the cursor
    // and the undo history, so equal text is not written.
    if (mmDescription->toPlainText() != description) {
        mmDescription->setPlainText(description);
    }
    // Two decimals are shown: a price of 7.5 appears as "7.50".
    set_text_if_changed(lePrice, QString::number(m_extension.get_price(), 'f', 2));
    set_text_if_changed(leSamples, QString::number(m_extension.get_samples()));
    if (!m_textile) {
        rbRal->setChecked(m_extension.is_ral());
        rbOther->setChecked(!m_extension.is_ral());
    }
    m_showing = false;
}

// Loads the stored extension when the text is exactly a listed summary, otherwise starts a new one
// under that name. With "Oak" listed, typing "Oa" shows empty values and the next letter brings
// the stored ones. The new extension is not put into the design here; that waits for the next
// store.
void TfEditCustomColor::cbSummaryChange()
{
    const QString summary = cbSummary->currentText();
    sbOK1->setEnabled(!summary.isEmpty());
    const zel::color_extension* known =
        m_space && is_summary_item(summary) ? m_space->find_color_extension(summary.toStdString()) : nullptr;
    if (known) {
        m_extension = *known;
        m_showing = true;
        // Selecting the item sets the edit text as well, hence the flag around it; the index is
        // valid because is_summary_item has just found the text.
        cbSummary->setCurrentIndex(cbSummary->findText(summary, Qt::MatchExactly));
        m_showing = false;
    } else {
        m_extension = zel::color_extension(m_color, "", "", 0.0, 0, true, 0, 0, 0, 255);
        m_extension.set_id(summary.toStdString());
    }
    show_extension();
}

void TfEditCustomColor::mmDescriptionChange()
{
    store();
    show_extension();
}

void TfEditCustomColor::lePriceExit()
{
    store();
    show_extension();
}

void TfEditCustomColor::leSamplesExit()
{
    store();
    show_extension();
}

// This choice needs at least one sample: 0 becomes 1, while 3 stays 3.
void TfEditCustomColor::rbOtherEnter()
{
    store();
    if (m_extension.get_samples() == 0) {
        m_extension.set_samples(1);
        if (m_space && !m_extension.get_id().empty()) {
            // store has already passed on the extension with 0 samples, so the corrected one has
            // to be added again.
            m_space->add_color_extension(m_extension);
        }
    }
    show_extension();
}

// The filter observes the event and passes it on, so the radio button still handles focus and keys
// itself. The handler runs guarded because an exception must not leave a Qt event handler.
bool TfEditCustomColor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == rbOther && (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress)) {
        zel::ui::run_guarded(rbOther->objectName().toStdString(), [this] { rbOtherEnter(); });
    }
    return QDialog::eventFilter(watched, event);
}

void TfEditCustomColor::sbOK1Click()
{
    // Stores once more, so that text still being edited counts even if its field has not yet
    // reported editingFinished. The extensions are evaluated after this and before the undo
    // request.
    store();
    show_extension();
    if (m_space) {
        m_space->evaluate_color_extensions();
        m_space->request_undo(nullptr);
    }
    done(result_ok);
}

void TfEditCustomColor::sbCancel1Click()
{
    if (m_space) {
        // Only the extensions go back; the rest of the design keeps its changes.
        std::vector<std::string> added;
        // The new ids are gathered first and removed in a second loop, so the collection is not
        // changed while it is being walked.
        for (const auto& [id, extension] : m_space->get_color_extensions()) {
            if (!m_opened_with.contains(id)) {
                added.push_back(id);
            }
        }
        for (const std::string& id : added) {
            m_space->remove_color_extension(id);
        }
        // Adding the remembered extensions again brings back the old values of those edited under
        // an existing name; removing the new ones alone would leave such edits in place.
        for (const auto& [id, extension] : m_opened_with) {
            m_space->add_color_extension(extension);
        }
    }
    done(result_cancel);
}

// sbCancel1Click closes through done, not reject, so this does not call itself. If restoring
// fails, done is not reached and the dialog stays open.
void TfEditCustomColor::reject()
{
    // Escape and the window's close button: Cancel.
    zel::ui::run_guarded(sbCancel1->objectName().toStdString(), [this] { sbCancel1Click(); });
}

// Returns the code given to done, result_ok or result_cancel, through exec_over, which also
// receives the remembered owner.
int TfEditCustomColor::ShowModal()
{
    return zel::ui::exec_over(*this, m_owner);
}
