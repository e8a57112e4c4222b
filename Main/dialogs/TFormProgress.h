// TFormProgress: a small dialog with a message and a progress bar, shown while
// a long operation runs. The caller shows it and frees it when done.
#pragma once

#include "Common/render/progress_indicator.h"

#include <QDialog>

#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

class TFormProgress : public QDialog, public progress_indicator
{
public:
    TFormProgress(QWidget* owner, const std::string& message, const std::string& caption);
    ~TFormProgress() override;

    // The bar's range; its position becomes the minimum.
    void set_range(int minimum, int maximum) override;
    void set_step(int step) override;
    // Advances the bar by its step.
    void step() override;
    // Shows the text and lets the dialog repaint.
    void set_message(const std::string& text);
    // Adds a Cancel button ("btnCancel") with the caption; a click on it (or
    // Escape) asks for the operation to stop.
    void enable_cancel(const std::string& caption);
    bool cancel_requested() const { return m_cancel_requested; }

    QLabel* Label1;
    QProgressBar* ProgressBar1;

protected:
    // Escape and the window's close ask for a cancel when there is a Cancel button; the dialog stays.
    void reject() override;

private:
    int m_step = 10;
    QPushButton* m_cancel = nullptr;
    bool m_cancel_requested = false;
};
