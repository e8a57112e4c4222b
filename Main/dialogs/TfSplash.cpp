// The splash window and its timer.
#include "Main/dialogs/TfSplash.h"

#include "Main/dialogs/shell_images.h"
#include "modelbase/ui/command_guard.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

// Shows a fixed 500 by 400 picture window above the others and lets a one-second timer decide when
// it goes. FormShow resets the tick count and the finished flag and starts the timer; finish()
// just sets the flag while that timer runs. The tick handler does the hiding, so the event loop
// must run for the splash to go away.
TfSplash::TfSplash(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      imgSplash(new QLabel(this)), Label1(new QLabel(this)), lblVersion(new QLabel(this)), tmrFormShow(new QTimer(this))
{
    setObjectName("fSplash");
    imgSplash->setObjectName("imgSplash");
    Label1->setObjectName("Label1");
    lblVersion->setObjectName("lblVersion");
    tmrFormShow->setObjectName("tmrFormShow");
    setFixedSize(500, 400);
    setCursor(Qt::WaitCursor);
    imgSplash->move(0, 0);
    imgSplash->setPixmap(shell_image("splash.png"));
    imgSplash->adjustSize();
    for (QLabel* label : {Label1, lblVersion}) {
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setStyleSheet("color: #f4f6f9;");
    }
    Label1->setText("Fitted furniture, designed to the millimetre.");
    Label1->setGeometry(150, 370, 340, 20);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->setText("ZEL - II Designer, ver. ");
    lblVersion->setGeometry(20, 336, 460, 22);
    QFont font = lblVersion->font();
    font.setBold(true);
    lblVersion->setFont(font);
    tmrFormShow->setInterval(1000);
    zel::ui::connect_guarded(tmrFormShow, &QTimer::timeout, this, [this] { tmrFormShowTimer(); });
}

TfSplash::~TfSplash() = default;

void TfSplash::FormShow()
{
    setWindowTitle("ZEL2");
    QApplication::setApplicationDisplayName("ZEL2");
    m_ticks = 0;
    m_finished = false;
    // Without a primary screen the window stays where it is; otherwise its own centre, (249, 199),
    // is laid on that of the usable screen area.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
    tmrFormShow->start();
}

void TfSplash::tmrFormShowTimer()
{
    ++m_ticks;
    // Both conditions are needed: finish() in the first second hides at tick 3, finish() between
    // ticks 5 and 6 hides at tick 6.
    if (m_ticks > 2 && m_finished) {
        tmrFormShow->stop();
        hide();
    }
}

void TfSplash::finish()
{
    // With the timer stopped no tick would come to act on the flag, so the window is hidden here.
    if (!tmrFormShow->isActive()) {
        hide();
        return;
    }
    m_finished = true;
}
