// The settle watch of the unattended runs: the next step comes once what the
// step before set off has run (a chain of posted events, a guarded single
// shot due soon, a submenu that opens a moment after its click), also inside
// the loop of a dialog that a step opened; work due later does not hold it.
#include "Main/forms/settle_watch.h"

#include "modelbase/ui/command_guard.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Main_settle_watch_test {

// Posts itself an event that, delivered, posts the next one, `left` times.
class relay : public QObject
{
public:
    explicit relay(int left) : m_left(left) {}
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User) {
            return QObject::event(e);
        }
        ++delivered;
        if (--m_left > 0) {
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return true;
    }
    int delivered = 0;

private:
    int m_left;
};

// Runs the event loop until the watch has called back (or 10 s have passed).
bool wait_settled(settle_watch& watch, std::vector<std::string>& seen, const std::string& mark)
{
    QEventLoop loop;
    bool called = false;
    watch.when_settled("settle test", [&] {
        called = true;
        seen.push_back(mark);
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!called) {
        loop.exec();
    }
    return called;
}

TEST(SettleWatch, TheNextStepComesAfterTheChainOfEventsTheStepSetOff)
{
    settle_watch watch(nullptr);
    relay chain(200);
    QCoreApplication::postEvent(&chain, new QEvent(QEvent::User));
    std::vector<std::string> seen;
    ASSERT_TRUE(wait_settled(watch, seen, "settled"));
    EXPECT_EQ(chain.delivered, 200) << "every event of the chain came before the next step";
}

TEST(SettleWatch, AGuardedSingleShotDueSoonIsWaitedForOneDueLaterIsNot)
{
    settle_watch watch(nullptr);
    QObject context;
    std::vector<std::string> seen;
    zel::ui::single_shot_guarded(300, &context, "soon", [&] { seen.push_back("soon"); });
    zel::ui::single_shot_guarded(zel::ui::single_shot_due_soon_ms + 4000, &context, "later",
                                 [&] { seen.push_back("later"); });
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(wait_settled(watch, seen, "settled"));
    EXPECT_EQ(seen, (std::vector<std::string>{"soon", "settled"}));
    EXPECT_LT(clock.elapsed(), zel::ui::single_shot_due_soon_ms + 4000) << "the later one held nothing";
}

TEST(SettleWatch, TheNextStepComesInsideTheLoopOfADialogTheStepOpened)
{
    settle_watch watch(nullptr);
    std::vector<std::string> seen;
    QPointer<QDialog> open;
    // The step: a handler that opens a modal dialog and waits in its loop.
    QTimer::singleShot(0, [&] {
        QDialog dialog;
        open = &dialog;
        seen.push_back("dialog open");
        dialog.exec();
        seen.push_back("dialog closed");
    });
    QEventLoop outer;
    watch.when_settled("settle test", [&] {
        // Played while the dialog waits: the step closes it, as a script's key does.
        seen.push_back(open && open->isVisible() ? "played over the dialog" : "played without the dialog");
        if (open) {
            open->reject();
        }
        QTimer::singleShot(0, &outer, &QEventLoop::quit);
    });
    QTimer::singleShot(10000, &outer, &QEventLoop::quit);
    outer.exec();
    EXPECT_EQ(seen, (std::vector<std::string>{"dialog open", "played over the dialog", "dialog closed"}));
}

TEST(SettleWatch, ASubmenuDueAfterTheClickOnItsItemIsOpenBeforeTheNextStep)
{
    settle_watch watch(nullptr);
    QMenu menu;
    QMenu* sub = menu.addMenu("More");
    sub->addAction("Item");
    menu.popup(QPoint(100, 100));
    std::vector<std::string> seen;
    ASSERT_TRUE(wait_settled(watch, seen, "menu shown"));
    ASSERT_TRUE(menu.isVisible());
    // A press on the submenu's item opens it only after the menu's delay.
    const QPointF at(menu.actionGeometry(sub->menuAction()).center());
    QCoreApplication::postEvent(&menu, new QMouseEvent(QEvent::MouseMove, at, menu.mapToGlobal(at), Qt::NoButton,
                                                       Qt::NoButton, Qt::NoModifier));
    QCoreApplication::postEvent(&menu, new QMouseEvent(QEvent::MouseButtonPress, at, menu.mapToGlobal(at),
                                                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    ASSERT_TRUE(wait_settled(watch, seen, "clicked"));
    EXPECT_TRUE(sub->isVisible()) << "the next step finds the submenu open";
    menu.close();
}

// The watch notes the menus shown as their show and hide events pass; a menu
// open before the watch was made, and one shown after another was closed,
// hold it too while the delay of a submenu under the mouse runs.
TEST(SettleWatch, ASubmenuDueIsWaitedForInAMenuOpenBeforeTheWatchAndInOneReopened)
{
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "the menu closed and opened again" : "the menu open before the watch");
        QMenu menu;
        QMenu* sub = menu.addMenu("More");
        sub->addAction("Item");
        std::unique_ptr<settle_watch> watch;
        std::vector<std::string> seen;
        if (reopened) {
            watch = std::make_unique<settle_watch>(nullptr);
            menu.popup(QPoint(100, 100));
            ASSERT_TRUE(wait_settled(*watch, seen, "menu shown"));
            menu.close();
            ASSERT_TRUE(wait_settled(*watch, seen, "menu closed"));
        }
        menu.popup(QPoint(120, 120));
        QElapsedTimer shown;
        shown.start();
        while (!menu.isVisible() && shown.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        ASSERT_TRUE(menu.isVisible());
        if (!watch) {
            watch = std::make_unique<settle_watch>(nullptr);
        }
        ASSERT_TRUE(wait_settled(*watch, seen, "menu open"));
        const QPointF at(menu.actionGeometry(sub->menuAction()).center());
        // The mouse resting on the submenu's item opens it after the menu's delay.
        QCoreApplication::postEvent(&menu, new QMouseEvent(QEvent::MouseMove, at, menu.mapToGlobal(at),
                                                           Qt::NoButton, Qt::NoButton, Qt::NoModifier));
        ASSERT_TRUE(wait_settled(*watch, seen, "hovered"));
        EXPECT_TRUE(sub->isVisible()) << "the next step finds the submenu open";
        menu.close();
    }
}

} // namespace Main_settle_watch_test
