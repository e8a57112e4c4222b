// TfOptions: the options dialog: the country charge percentage of the
// catalogue (its standard) and that of the current design. A changed
// standard also becomes the design's percentage; OK stores both.
#pragma once

#include "modelbase/ui/member_wrapper.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QToolButton;
namespace zel {
class translation_repository;
}

class TfOptions : public QDialog
{
public:
    // Where the two percentages come from and go to.
    struct percentages
    {
        std::function<int()> get_standard;
        std::function<void(int)> set_standard; // the collection stores it
        std::function<int()> get_current;
        std::function<void(int)> set_current;
    };

    TfOptions(QWidget* owner, const zel::translation_repository& translations, percentages access);
    ~TfOptions() override;

    void translate_texts();
    void FormShow();
    // Takes both edits; a changed standard replaces the current percentage.
    void apply_edits();
    void sbOKClick();
    void sbCancelClick();

    int standard_percentage() const { return m_standard; }
    int current_percentage() const { return m_current; }

    QLabel* lblPercentage;
    QLabel* lblCurrentValueText;
    QLabel* lblCurrentValue;
    QLineEdit* eStdPercentage;
    QLineEdit* eCurrentPercentage;
    QToolButton* sbOK;
    QToolButton* sbCancel;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const zel::translation_repository& m_translations;
    percentages m_access;
    int m_standard = 0;
    int m_current = 0;
    std::vector<std::shared_ptr<util::member_wrapper>> m_wrappers;
};
