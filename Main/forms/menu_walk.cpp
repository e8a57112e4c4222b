// The menu walk of unattended test runs.
#include "Main/forms/menu_walk.h"

#include "Main/forms/TfMain.h"
#include "Main/forms/test_hooks.h"
#include "Main/forms/test_pictures.h"
#include "modelbase/debug.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <system_error>

namespace {

// Each step comes once the program has settled after the one before
// (settle_watch). How long a menu may take to open and an item to answer, ms.
constexpr qint64 menu_wait_ms = 5000;
// Both limits are compared only when a settled step comes round, so the real wait can run past
// them.
constexpr qint64 trigger_wait_ms = 5000;

// The number is padded to two digits, so the files sort in the order they were taken up to 99, and
// two items with the same name still get different files. 7 and "File > Open" give
// "07_File___Open.png": the space, the bracket and the space each become an underscore.
QString file_name_of(int number, QString name)
{
    for (QChar& c : name) {
        if (!c.isLetterOrNumber()) {
            c = QLatin1Char('_');
        }
    }
    return QStringLiteral("%1_%2.png").arg(number, 2, 10, QLatin1Char('0')).arg(name);
}

// Every ampersand goes, also a doubled one that Qt shows as a character, so the result serves for
// names in the log and file names only.
QString menu_text(const QAction* action)
{
    QString text = action->text();
    text.remove(QLatin1Char('&'));
    return text;
}

} // namespace

// The window is the QObject parent, so it deletes the walk with its other children and m_window
// does not outlive its use.
menu_walk::menu_walk(TfMain& window, std::filesystem::path picture_folder)
    : QObject(&window), m_window(window), m_folder(std::move(picture_folder)), m_settle(this)
{
    // The error_code overload does not throw, so a folder that cannot be made does not stop the
    // run here.
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
}

menu_walk::~menu_walk() = default;

// The stages of the walk call each other through here instead of directly, so each one returns to
// the event loop and lets the posted clicks and keys be handled.
void menu_walk::then(std::function<void()> step)
{
    m_settle.when_settled("menu walk", std::move(step));
}

// The first call after invalidate() starts the clock and returns about 0. Each stage must
// invalidate it when it ends, or the next one would inherit the time already spent.
qint64 menu_walk::waited()
{
    if (!m_waiting.isValid()) {
        m_waiting.start();
    }
    return m_waiting.elapsed();
}

void menu_walk::start()
{
    then([this] {
        // A question of the start (the room height) is answered with Escape first.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            trace(QStringLiteral("a dialog at the start: ") + modal->objectName() + QStringLiteral(", Escape"));
            press_key(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
            // One dialog may follow another, so the check is queued again. The menus are read only
            // when no modal dialog is active.
            start();
            return;
        }
        // The larger value counts in each direction: a hint of 1200x800 and a set minimum of
        // 1300x700 give 1300x800, which fails on its height.
        const QSize least = m_window.minimumSizeHint().expandedTo(m_window.minimumSize());
        trace(QStringLiteral("main window, at least %1x%2").arg(least.width()).arg(least.height()));
        if (least.width() > smallest_screen.width() || least.height() > smallest_screen.height()) {
            fail(QStringLiteral("the main window needs %1x%2, more than %3x%4")
                     .arg(least.width())
                     .arg(least.height())
                     .arg(smallest_screen.width())
                     .arg(smallest_screen.height()));
        }
        picture(QStringLiteral("main window"));
        std::vector<item> languages;
        for (QAction* top : m_window.menuBar()->actions()) {
            if (top->menu() && top->isVisible()) {
                collect(top->menu(), {top}, menu_text(top), m_items, languages);
            }
        }
        // The language items come after the others, Exit last.
        std::vector<item> exit;
        // Exit has to leave its place in the menu order, because clicking it may end the program
        // with items still to do.
        std::erase_if(m_items, [&](const item& i) {
            if (i.path.back() == m_window.aExit) {
                exit.push_back(i);
                return true;
            }
            return false;
        });
        // With items A, Exit, B and languages L1, L2, of which L2 is checked, the list becomes A,
        // B, L1, L2, L2, Exit.
        m_items.insert(m_items.end(), languages.begin(), languages.end());
        // Back to the language the walk began in.
        for (const item& i : languages) {
            // The check mark is read before any item has been clicked, so it still shows the
            // language of the start.
            if (i.path.back()->isChecked()) {
                m_items.push_back(i);
            }
        }
        m_items.insert(m_items.end(), exit.begin(), exit.end());
        trace(QStringLiteral("%1 items").arg(m_items.size()));
        next_item();
    });
}

// Goes down the menus depth first. Each action gets its own copy of the path, so neighbours do not
// see each other's steps. An action with a submenu is not an item itself, and disabled actions are
// kept so that next_item() can log them. Only direct entries of miLanguage go to `languages`.
void menu_walk::collect(QMenu* menu, std::vector<QAction*> path, const QString& name, std::vector<item>& out,
                        std::vector<item>& languages)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) {
            continue;
        }
        std::vector<QAction*> here = path;
        here.push_back(action);
        const QString text = name + QStringLiteral(" > ") + menu_text(action);
        if (action->menu()) {
            collect(action->menu(), here, text, out, languages);
        } else if (menu == m_window.miLanguage) {
            languages.push_back({here, text});
        } else {
            out.push_back({here, text});
        }
    }
}

// Takes one item and leaves the rest to the steps it queues, each of which leads back here. m_next
// moves on first, so it also counts items that are disabled or fail.
void menu_walk::next_item()
{
    if (m_next >= m_items.size()) {
        finish();
        return;
    }
    // The pointer stays good through all later steps because m_items does not change once start()
    // has filled it.
    m_current = &m_items[m_next++];
    QAction* leaf = m_current->path.back();
    if (leaf == m_window.aExit) {
        // The totals are logged before Exit is clicked, since the walk may not run again
        // afterwards. The click still follows, and a later finish() does nothing.
        finish();
    }
    // A disabled menu anywhere on the path makes the item unreachable, even if the item itself is
    // enabled.
    bool enabled = leaf->isEnabled();
    for (QAction* step : m_current->path) {
        enabled = enabled && step->isEnabled();
    }
    if (!enabled) {
        trace(m_current->name + QStringLiteral(": disabled, not clicked"));
        then([this] { next_item(); });
        return;
    }
    trace(m_current->name);
    // Taken before the first click, so that a window missing from this set can be put down to the
    // item.
    m_before = visible_windows();
    m_triggered = false;
    // Qt runs slots in the order they were connected, so this one comes after the item's earlier
    // handlers. While such a handler sits in a modal loop, m_triggered stays false.
    connect(
        leaf, &QAction::triggered, this, [this] { m_triggered = true; }, Qt::SingleShotConnection);
    open_level(0);
}

// `level` is an index into the path. For File > Export > Picture, level 0 clicks File in the menu
// bar, level 1 clicks Export in File's popup, and level 2 is the last step (2 + 1 is not below 3),
// so Picture goes to click_leaf().
void menu_walk::open_level(int level)
{
    const std::vector<QAction*>& path = m_current->path;
    if (level == 0) {
        QMenuBar* bar = m_window.menuBar();
        m_waiting.invalidate();
        click_at(bar, bar->actionGeometry(path[0]).center());
        then([this] { open_level(1); });
        return;
    }
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // With no menu open `popup` is null, which differs from the menu that collect() went through,
    // so isVisible() is not reached.
    if (popup != path[static_cast<std::size_t>(level) - 1]->menu() || !popup->isVisible()) {
        if (waited() < menu_wait_ms) {
            // Only looks again and does not click again: a second click on an entry whose menu is
            // open would close it.
            then([this, level] { open_level(level); });
            return;
        }
        fail(m_current->name + QStringLiteral(": its menu did not open"));
        // Closing one popup makes the one below it active, so the loop ends with none left to
        // catch the next item's clicks.
        while (QWidget* open = QApplication::activePopupWidget()) {
            open->close();
        }
        then([this] { next_item(); });
        return;
    }
    m_waiting.invalidate();
    QAction* action = path[static_cast<std::size_t>(level)];
    if (static_cast<std::size_t>(level) + 1 < path.size()) {
        click_at(popup, popup->actionGeometry(action).center());
        then([this, level] { open_level(level + 1); });
        return;
    }
    click_leaf(popup, action);
}

void menu_walk::click_leaf(QMenu* popup, QAction* leaf)
{
    m_waiting.invalidate();
    // The item's handler may open a modal window: the walk goes on inside its loop.
    then([this] { look_for_windows(); });
    click_at(popup, popup->actionGeometry(leaf).center());
}

// Three outcomes: a new window is handed on for checking, an item that ran without one gets its
// picture, and if neither has happened the look is repeated until the time is up. It also runs
// after each closed window, so a handler that opens several in turn has them all visited.
void menu_walk::look_for_windows()
{
    // A modal window keeps the item's handler (and the walk's notice that it
    // ran) from returning until the window closes.
    QWidget* shown = QApplication::activeModalWidget();
    if (!shown || m_before.contains(shown)) {
        shown = nullptr;
        // The set has no fixed order. If several windows are new, one is taken now and the others
        // are found in later rounds.
        for (QWidget* w : visible_windows()) {
            if (!m_before.contains(w)) {
                shown = w;
                break;
            }
        }
    }
    if (!m_triggered && !shown) {
        if (waited() < trigger_wait_ms) {
            then([this] { look_for_windows(); });
            return;
        }
        fail(m_current->name + QStringLiteral(": the click did not reach the item"));
        while (QWidget* open = QApplication::activePopupWidget()) {
            open->close();
        }
        then([this] { next_item(); });
        return;
    }
    m_waiting.invalidate();
    if (!shown) {
        // No window once the program has settled: the picture shows what the
        // item did to the main window.
        picture(m_current->name);
        then([this] { next_item(); });
        return;
    }
    // Held as a QPointer because the window may be deleted before the next settled step looks at
    // it.
    m_shown = shown;
    ++m_windows;
    then([this] {
        QWidget* w = m_shown;
        if (!w) {
            fail(m_current->name + QStringLiteral(": its window closed by itself"));
            next_item();
            return;
        }
        // The frame's title bar and borders count here, while the minimum below is that of the
        // contents alone.
        const QSize size = w->frameGeometry().size();
        // Without a layout the invalid QSize() of -1x-1 takes part, which leaves minimumSize() as
        // it is.
        const QSize least = w->minimumSize().expandedTo(w->layout() ? w->minimumSizeHint() : QSize());
        trace(m_current->name + QStringLiteral(": window \"%1\" (%2), %3x%4, at least %5x%6")
                                    .arg(w->windowTitle(), w->objectName())
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(least.width())
                                    .arg(least.height()));
        if (size.width() > smallest_screen.width() || size.height() > smallest_screen.height() ||
            least.width() > smallest_screen.width() || least.height() > smallest_screen.height()) {
            fail(m_current->name + QStringLiteral(": its window does not fit %1x%2")
                                       .arg(smallest_screen.width())
                                       .arg(smallest_screen.height()));
        }
        picture(m_current->name);
        close_window(w, 0);
    });
}

// Each attempt is stronger than the one before: 0 sends Escape or clicks No, 1 calls close(), 2
// reports a failure and hides the window. The result is judged at the start of the next round,
// after the program has settled.
void menu_walk::close_window(QWidget* shown, int attempt)
{
    // The queued step carries a QPointer, so a window deleted in between arrives as null and
    // counts as closed, like a hidden one.
    QPointer<QWidget> w(shown);
    if (!w || !w->isVisible()) {
        m_before.remove(shown);
        // The window may have opened another one as it closed.
        then([this] { look_for_windows(); });
        return;
    }
    if (attempt == 0) {
        // Leaving the program: a question about unsaved changes is answered No.
        auto* question = qobject_cast<QMessageBox*>(w.data());
        // Null for a window that is no message box and for a box without a No button; both get
        // Escape.
        QAbstractButton* no = question ? question->button(QMessageBox::No) : nullptr;
        if (m_current->path.back() == m_window.aExit && no) {
            click_at(no, no->rect().center());
        } else {
            press_key(w, Qt::Key_Escape);
        }
    } else if (attempt == 1) {
        trace(m_current->name +
              QStringLiteral(": Escape left the window open, closed with its close button"));
        w->close();
    } else {
        fail(m_current->name + QStringLiteral(": its window could not be closed"));
        // A hidden window passes the check at the top in the next round, so the walk can go on.
        w->hide();
    }
    then([this, w, attempt] { close_window(w, attempt + 1); });
}

void menu_walk::finish()
{
    if (m_finished) {
        return;
    }
    m_finished = true;
    trace(
        QStringLiteral("done: %1 items, %2 windows, %3 failures").arg(m_next).arg(m_windows).arg(m_failures));
}

// The events are posted, so this returns before the target has seen them. Qt takes ownership,
// which is why they are made with new. `local` is in the target's coordinates.
void menu_walk::click_at(QWidget* target, const QPoint& local)
{
    const QPointF at(local);
    // Events only: the display's pointer stays where it is (other programs may share the display).
    const QPointF global(target->mapToGlobal(local));
    QCoreApplication::postEvent(
        target, new QMouseEvent(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    // At the release the left button is the one that changed but is no longer held, hence NoButton
    // in the second place.
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// A key that the focused widget does not use is passed on by Qt to its parents, so Escape reaches
// the dialog around it.
void menu_walk::press_key(QWidget* target, int key)
{
    QWidget* receiver = target->focusWidget() ? target->focusWidget() : target;
    QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

// Popups and tooltips are left out so that an open menu is not taken for the window of an item.
QSet<QWidget*> menu_walk::visible_windows() const
{
    QSet<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType kind = w->windowType();
        if (w->isVisible() && kind != Qt::Popup && kind != Qt::ToolTip && kind != Qt::Desktop) {
            windows.insert(w);
        }
    }
    return windows;
}

void menu_walk::picture(const QString& what)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QString file =
        QString::fromStdString((m_folder / file_name_of(++m_pictures, what).toStdString()).string());
    // Window 0 stands for the whole screen, so the picture shows a dialog together with what lies
    // around it.
    if (!save_test_picture(screen->grabWindow(0).toImage(), file)) {
        fail(QStringLiteral("picture not saved: ") + file);
    }
}

// Counts and logs only; the caller decides how the walk goes on.
void menu_walk::fail(const QString& what)
{
    ++m_failures;
    get_debug().log(DEBUG_ERROR, "Menu walk: " + what.toStdString());
}

void menu_walk::trace(const QString& what)
{
    get_debug().log(DEBUG_TRACE, "Menu walk: " + what.toStdString());
}
