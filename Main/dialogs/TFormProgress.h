// TFormProgress: a small dialog with a message and a progress bar, shown while
// a long operation runs. The caller shows it and frees it when done.
#pragma once

#include "Common/render/progress_indicator.h"

#include <QDialog>

#include <string>

class QLabel;
class QProgressBar;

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

    QLabel* Label1;
    QProgressBar* ProgressBar1;

private:
    int m_step = 10;
};
