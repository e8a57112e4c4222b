// TfSimpleAmount: asks for one whole number between a minimum and a maximum
// (the amount of clothes hangers, the number of grooves of a holder); the
// command gives it a caption key, a label key and the limits, and reads the
// number after OK. The dialog takes no undo step.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QSpinBox;

namespace zel {
class object;
class translation_repository;
} // namespace zel

class TfSimpleAmount : public QDialog
{
public:
    static constexpr int result_ok = 1;
    static constexpr int result_cancel = 2;

    // Texts from the repository (keys when null). The spin box keeps its
    // value within the limits by its own rules, also when they cross.
    TfSimpleAmount(QWidget* owner, const zel::translation_repository* texts, std::string caption_key,
                   std::string label_key, int minimum, int maximum, int value);
    ~TfSimpleAmount() override;

    void translate();
    int get_amount() const;

    void sbOKClick();
    void sbCancelClick();
    void reject() override;

    QLabel* lblDescription;
    QSpinBox* seAmount;
    QPushButton* sbOK;
    QPushButton* sbCancel;

private:
    const zel::translation_repository* m_texts;
    std::string m_caption_key;
    std::string m_label_key;
};

namespace zel::menus {

// How the commands show the dialog (modally by default); tests put a script
// in its place. Answers the one it replaces; empty brings the default back.
using amount_dialog_runner = std::function<int(TfSimpleAmount&)>;
amount_dialog_runner set_amount_dialog_runner(amount_dialog_runner runner);
// Shows the dialog through the runner in place and answers its result.
int run_amount_dialog(TfSimpleAmount& dialog);

// "UIGEN_AMOUNT" of a clothes hanger set: 1 to 1000, the set's amount; OK
// stores the entered amount and takes an undo step, Cancel reverts.
void cm_clothes_hanger_amount(QObject* sender, object* o);
// "UIGEN_AMOUNT" of a grooves holder: the grooves + 1, from 1 (no groove)
// to the most grooves + 1; OK stores the entered value - 1 grooves. A holder
// too narrow for a groove leaves nothing to choose: a beep, no dialog, no
// undo step (so do limits that cross, for either command).
void cm_grooves_holder_amount(QObject* sender, object* o);

} // namespace zel::menus
