// The amount dialog and the commands that open it.
#include "catalogue/menus/amount_dialog.h"

#include "catalogue/fittings/fittings.h"
#include "catalogue/menus/interior_commands.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// The caption and label are kept as keys, not as finished texts, so translate() can look them up
// again at any time. The widgets and the outer layout have the dialog as parent, and Qt deletes
// them with it.
TfSimpleAmount::TfSimpleAmount(QWidget* owner, const zel::translation_repository* texts,
                               std::string caption_key, std::string label_key, int minimum, int maximum,
                               int value)
    : QDialog(owner), m_texts(texts), m_caption_key(std::move(caption_key)), m_label_key(std::move(label_key))
{
    setObjectName("fSimpleAmount");
    zel::ui::use_main_background(*this);
    lblDescription = new QLabel(this);
    lblDescription->setObjectName("lblDescription");
    seAmount = new QSpinBox(this);
    seAmount->setObjectName("seAmount");
    // The limits go in before the value because a spin box starts with 0 to 99 and clamps what it
    // is given: a value of 500 set first would become 99, even with a maximum of 1000.
    seAmount->setMinimum(minimum);
    seAmount->setMaximum(maximum);
    seAmount->setValue(value);
    sbOK = new QPushButton(this);
    sbOK->setObjectName("sbOK");
    sbCancel = new QPushButton(this);
    sbCancel->setObjectName("sbCancel");
    auto* row = new QHBoxLayout;
    row->addWidget(lblDescription);
    row->addWidget(seAmount, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sbOK);
    buttons->addWidget(sbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
    // Runs last because it writes to the label and both buttons, which must exist by then.
    translate();
}

TfSimpleAmount::~TfSimpleAmount() = default;

void TfSimpleAmount::translate()
{
    const auto text = [this](const std::string& key) {
        return QString::fromStdString(m_texts ? m_texts->get_string(key) : key);
    };
    setWindowTitle(text(m_caption_key));
    lblDescription->setText(text(m_label_key));
    sbOK->setText(text("UIGEN_OK"));
    sbCancel->setText(text("UIGEN_CANCEL"));
}

int TfSimpleAmount::get_amount() const
{
    return seAmount->value();
}

void TfSimpleAmount::sbOKClick()
{
    done(result_ok);
}

void TfSimpleAmount::sbCancelClick()
{
    done(result_cancel);
}

// Escape and the window's close button arrive here. The base class would end with 0; this override
// gives them the same result as the Cancel button.
void TfSimpleAmount::reject()
{
    done(result_cancel);
}

namespace zel::menus {

namespace {

amount_dialog_runner& amount_runner_slot()
{
    // Empty until a runner is set, which run_amount_dialog() takes as the default way of showing
    // the dialog.
    static amount_dialog_runner runner;
    return runner;
}

// Shows the dialog; OK applies the amount and takes an undo step on the
// object, any other result reverts the design.
void ask_amount(object& o, const char* caption_key, int minimum, int maximum, int value,
                const std::function<void(int)>& apply)
{
    // For example, a holder whose get_max_grooves() is 0 gives the limits 1 and 1 and stops here.
    if (minimum >= maximum) {
        // Crossed limits or a single value leave nothing to choose (a grooves
        // holder too narrow for a groove): no dialog, no change.
        command_beep();
        return;
    }
    object_space* space = o.get_object_space();
    // The dialog lives on the stack, so its spin box can still be read after it has closed.
    TfSimpleAmount dialog(QApplication::activeWindow(), o.get_repository(), caption_key, "UIGEN_AMOUNT",
                          minimum, maximum, value);
    const int result = run_amount_dialog(dialog);
    if (result == TfSimpleAmount::result_ok) {
        // The change comes before the undo request. An object outside a space still gets the
        // amount, only without an undo step.
        apply(dialog.get_amount());
        if (space) {
            space->request_undo(&o);
        }
    } else if (space) {
        space->request_revert(&o);
    }
}

} // namespace

amount_dialog_runner set_amount_dialog_runner(amount_dialog_runner runner)
{
    // Handing back the previous runner lets the caller restore it later.
    return std::exchange(amount_runner_slot(), std::move(runner));
}

int run_amount_dialog(TfSimpleAmount& dialog)
{
    return amount_runner_slot() ? amount_runner_slot()(dialog) : ui::exec_over(dialog, QApplication::activeWindow());
}

void cm_clothes_hanger_amount(QObject*, object* o)
{
    // The cast also gives null for a null object, so that case beeps too.
    auto* hangers = dynamic_cast<clothes_hanger*>(o);
    if (!hangers) {
        command_beep();
        return;
    }
    ask_amount(*hangers, "ODN_CLOTHES_HANGER", 1, 1000, hangers->get_amount(),
               [hangers](int amount) { hangers->set_amount(amount); });
}

void cm_grooves_holder_amount(QObject*, object* o)
{
    auto* holder = dynamic_cast<grooves_holder*>(o);
    if (!holder) {
        command_beep();
        return;
    }
    // The dialog works one above the groove count: with 3 grooves of at most 5 it shows 4 in the
    // range 1 to 6, and entering 6 stores 5.
    ask_amount(*holder, "ODN_GROOVES_HOLDER", 1, holder->get_max_grooves() + 1, holder->count_grooves() + 1,
               [holder](int value) { holder->set_groove_count(value - 1); });
}

} // namespace zel::menus
