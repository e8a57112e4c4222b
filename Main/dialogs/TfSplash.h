// TfSplash: the splash window shown while the program starts. Once shown it
// stays for at least three ticks of its one-second timer; after finish() it
// hides at the first tick past the second. finish() does not wait: the start
// goes on while the splash stays on top.
#pragma once

#include <QWidget>

class QLabel;
class QTimer;

class TfSplash : public QWidget
{
public:
    explicit TfSplash(QWidget* owner);
    ~TfSplash() override;

    // Shows the window and starts its timer.
    void FormShow();
    void tmrFormShowTimer();
    // Start-up is done: a splash never shown hides at once, a shown one at its next tick past the second.
    void finish();

    int tick_count() const { return m_ticks; }
    bool is_finished() const { return m_finished; }

    QLabel* imgSplash;
    QLabel* Label1;
    QLabel* lblVersion;
    QTimer* tmrFormShow;

private:
    int m_ticks = 0;
    bool m_finished = true;
};
