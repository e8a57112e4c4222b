// The progress dialog.
#include "Main/dialogs/TFormProgress.h"

#include "Main/dialogs/dialog_look.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// Shows a message over a bar that the running operation moves with set_range, set_step and step.
// Cancelling is optional: after enable_cancel, a click or Escape only sets a flag, which the
// operation has to poll through cancel_requested.
TFormProgress::TFormProgress(QWidget* owner, const std::string& message, const std::string& caption)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Label1(new QLabel(this)),
      ProgressBar1(new QProgressBar(this))
{
    setObjectName("FormProgress");
    Label1->setObjectName("Label1");
    ProgressBar1->setObjectName("ProgressBar1");
    setWindowTitle(QString::fromStdString(caption));
    Label1->setText(QString::fromStdString(message));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    setFixedSize(259, 85);
    apply_dialog_background(*this);
}

TFormProgress::~TFormProgress() = default;

void TFormProgress::set_range(int minimum, int maximum)
{
    ProgressBar1->setRange(minimum, maximum);
    ProgressBar1->setValue(minimum);
}

void TFormProgress::set_step(int step)
{
    m_step = step;
}

void TFormProgress::step()
{
    // QProgressBar ignores a value outside its range, so the sum is capped: at 95 of 100 a step of
    // 10 gives 100, where 105 would leave the bar at 95.
    ProgressBar1->setValue(std::min(ProgressBar1->value() + m_step, ProgressBar1->maximum()));
}

void TFormProgress::set_message(const std::string& text)
{
    Label1->setText(QString::fromStdString(text));
    // User input is held back, not discarded, and waits for event processing without this flag.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormProgress::enable_cancel(const std::string& caption)
{
    // A second call keeps the first button and its caption.
    if (m_cancel) {
        return;
    }
    m_cancel = new QPushButton(QString::fromStdString(caption), this);
    m_cancel->setObjectName("btnCancel");
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_cancel);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    // The size is fixed, so the button row needs the extra height set explicitly.
    setFixedSize(259, 120);
    QObject::connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_cancel_requested = true;
        m_cancel->setEnabled(false);
    });
}

void TFormProgress::reject()
{
    if (m_cancel) {
        // Going through click() gives Escape the same effect as the button. Once disabled, the
        // button has already made its request and nothing more happens.
        if (m_cancel->isEnabled()) {
            m_cancel->click();
        }
        return;
    }
    QDialog::reject();
}
