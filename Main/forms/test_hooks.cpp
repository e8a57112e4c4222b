// The unattended-run hooks: the quit timer with its screenshot, and the player
// of synthetic user input.
#include "Main/forms/test_hooks.h"

#include "Main/forms/TfMain.h"
#include "Main/forms/menu_walk.h"
#include "Main/shell/shell_gui.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/debug.h"
#include "modelbase/space/object_space.h"
#include "modelbase/ui/command_guard.h"
#include "platform/ui/qt/tab_control.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// Offers a key press to the application's shortcuts first, as a key press
// from the keyboard is (Qt's own test keyboard does the same).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

void trace_hook(const std::string& text)
{
    get_debug().log(DEBUG_TRACE, "Test hook: " + text);
}

struct script_step
{
    std::string verb;
    std::string argument;
};

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<script_step> parse_script(const std::string& text)
{
    std::vector<script_step> steps;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, ';')) {
        part = trimmed(part);
        if (part.empty()) {
            continue;
        }
        const std::size_t blank = part.find(' ');
        steps.push_back({part.substr(0, blank),
                         blank == std::string::npos ? std::string() : trimmed(part.substr(blank))});
    }
    return steps;
}

// The object at the end of a path of object names, each found among the
// descendants of the one before; the first among the top-level widgets.
QObject* find_named(const std::string& path)
{
    std::istringstream in(path);
    std::string name;
    QObject* found = nullptr;
    while (std::getline(in, name, '/')) {
        const QString wanted = QString::fromStdString(name);
        QObject* next = nullptr;
        if (found) {
            next = found->findChild<QObject*>(wanted);
        } else {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                next = top->objectName() == wanted ? top : top->findChild<QObject*>(wanted);
                if (next) {
                    break;
                }
            }
        }
        if (!next) {
            return nullptr;
        }
        found = next;
    }
    return found;
}

// Where typed keys go: the open dialog's focus, else the application's.
QWidget* key_target()
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        QWidget* focus = modal->focusWidget();
        return focus ? focus : modal;
    }
    if (QWidget* focus = QApplication::focusWidget()) {
        return focus;
    }
    return QApplication::activeWindow();
}

void post_key(QWidget* target, int key, const QString& text)
{
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

void post_click(QWidget* target)
{
    const QPointF local(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(local);
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// One key as the keyboard gives it: a shortcut when one takes it, else a
// press and release to the target.
void send_key(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    if (qt_sendShortcutOverrideEvent(target, 0, key, modifiers, text, false, 1)) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

QMenu* open_menu()
{
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return popup && popup->isVisible() ? popup : nullptr;
}

void post_click_at(QWidget* target, const QPoint& local)
{
    const QPointF at(local);
    const QPointF global(target->mapToGlobal(local));
    QCoreApplication::postEvent(
        target, new QMouseEvent(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

// One log line per top-level object of the design: its type, colour and article code.
void log_design(TfMain& window)
{
    zel::object_space* space = window.object_space();
    if (!space) {
        trace_hook("design: none");
        return;
    }
    for (const auto& [id, o] : space->get_objects()) {
        if (o->get_parent() || !o->allow_save_to_xml()) {
            continue;
        }
        const refcount_ptr<zel::object_color> colour = o->get_color();
        trace_hook("design: " + o->class_id() + " colour " + (colour ? colour->get_id() : std::string("none")) +
                   " article " + o->get_article_code() + " rotation " + std::to_string(o->get_rotation()) +
                   " at " + std::to_string(o->get_position().x) + "," + std::to_string(o->get_position().z));
    }
}

// The shown view and the checked mouse-tool actions, for the log.
std::string view_and_tool(TfMain& window)
{
    std::string text = window.is_top_view() ? "top view, tool" : "front view, tool";
    for (QAction* tool : {window.aNeutralMode, window.aMeasure, window.aRegionZoom, window.aPositionCamera,
                          window.aSetFrontView}) {
        if (tool->isChecked()) {
            text += " " + tool->objectName().toStdString();
        }
    }
    return text;
}

void log_dialog()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        trace_hook("no dialog");
        return;
    }
    std::string text;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        text = box->text().toStdString();
    }
    trace_hook("dialog " + std::string(modal->metaObject()->className()) + " '" +
               modal->windowTitle().toStdString() + "': " + text);
}

// Plays the steps one after the other from the event loop.
class script_player : public QObject
{
public:
    script_player(TfMain& window, std::vector<script_step> steps)
        : QObject(&window), m_window(window), m_steps(std::move(steps))
    {
    }

    void start() { schedule(500); }

private:
    void schedule(int delay)
    {
        zel::ui::single_shot_guarded(delay, this, "test script", [this] { play(); });
    }

    void play()
    {
        if (m_next >= m_steps.size()) {
            trace_hook("script done");
            return;
        }
        const script_step step = m_steps[m_next++];
        if (step.verb == "wait") {
            schedule(std::atoi(step.argument.c_str()));
            return;
        }
        const bool needs_menu = step.verb == "item" || step.verb == "itemkey";
        // The keyboard reaches the menu bar's letters in the active window only.
        const bool needs_active = step.verb == "menukey" && QApplication::activeWindow() != &m_window;
        if (needs_active) {
            m_window.activateWindow();
        }
        if ((step.verb == "await" && !awaited(step.argument)) || (needs_menu && !open_menu()) || needs_active) {
            // Polls until the modal window is of the class named ("none": no modal
            // window), until a menu is open for an item step, or until the main
            // window is active for a menu's letter.
            if (m_waited < 20000) {
                m_waited += 100;
                --m_next;
                // A menu's letter lost while the program was busy is pressed again, as a user would.
                if (needs_menu && m_waited % 4000 == 0 && m_menu_retries < 4 && m_next >= 1 &&
                    m_steps[m_next - 1].verb == "menukey") {
                    ++m_menu_retries;
                    --m_next;
                    trace_hook("menu letter again for " + step.argument);
                }
            } else {
                trace_hook((needs_menu     ? "no open menu for "
                            : needs_active ? "the main window is not active for "
                                           : "await timed out: ") +
                           step.argument);
                m_waited = 0;
            }
            schedule(100);
            return;
        }
        m_waited = 0;
        if (needs_menu) {
            m_menu_retries = 0;
        }
        // The next step is due even while this one opens a dialog and waits in it.
        schedule(100);
        trace_hook(step.verb + (step.argument.empty() ? "" : " " + step.argument));
        if (step.verb == "click") {
            if (auto* widget = qobject_cast<QWidget*>(find_named(step.argument))) {
                post_click(widget);
            } else {
                trace_hook("no widget " + step.argument);
            }
        } else if (step.verb == "trigger") {
            if (auto* action = qobject_cast<QAction*>(find_named(step.argument))) {
                QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
            } else {
                trace_hook("no action " + step.argument);
            }
        } else if (step.verb == "type") {
            QWidget* target = key_target();
            for (const QChar c : QString::fromStdString(step.argument)) {
                // Qt's key codes of printable characters are their upper-case code points.
                post_key(target, c.toUpper().unicode(), QString(c));
            }
        } else if (step.verb == "key") {
            const std::string& k = step.argument;
            const int key = k == "Return"   ? Qt::Key_Return
                            : k == "Escape" ? Qt::Key_Escape
                            : k == "Tab"    ? Qt::Key_Tab
                            : k == "Y"      ? Qt::Key_Y
                            : k == "N"      ? Qt::Key_N
                                            : 0;
            post_key(key_target(), key, key == Qt::Key_Return ? QString("\r") : QString());
        } else if (step.verb == "menu" || step.verb == "menukey") {
            auto* menu = qobject_cast<QMenu*>(find_named(step.argument));
            if (!menu) {
                trace_hook("no menu " + step.argument);
            } else if (step.verb == "menu") {
                QMenuBar* bar = m_window.menuBar();
                post_click_at(bar, bar->actionGeometry(menu->menuAction()).center());
            } else {
                const QKeySequence mnemonic = QKeySequence::mnemonic(menu->title());
                if (mnemonic.isEmpty()) {
                    trace_hook("no mnemonic in " + menu->title().toStdString());
                } else {
                    send_key(&m_window, mnemonic[0].key(), mnemonic[0].keyboardModifiers());
                }
            }
        } else if (step.verb == "item" || step.verb == "itemkey") {
            auto* action = qobject_cast<QAction*>(find_named(step.argument));
            QMenu* menu = open_menu();
            if (!action || !menu || !menu->actions().contains(action) || !action->isEnabled()) {
                trace_hook("no item " + step.argument + " in the open menu");
            } else if (step.verb == "item") {
                post_click_at(menu, menu->actionGeometry(action).center());
            } else {
                // Down through the menu to the item, then Return.
                for (qsizetype i = 0; i <= menu->actions().size() && menu->activeAction() != action; ++i) {
                    send_key(menu, Qt::Key_Down, Qt::NoModifier);
                }
                if (menu->activeAction() == action) {
                    send_key(menu, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                } else {
                    trace_hook("the keys do not reach " + step.argument);
                }
            }
        } else if (step.verb == "moveto" || step.verb == "clickat") {
            // "<path> <x> <y>": a point of the widget in its own pixels.
            std::istringstream in(step.argument);
            std::string path;
            int x = 0;
            int y = 0;
            in >> path >> x >> y;
            auto* widget = qobject_cast<QWidget*>(find_named(path));
            if (!widget || !in) {
                trace_hook("no widget or point in " + step.argument);
            } else if (step.verb == "moveto") {
                const QPointF at(x, y);
                QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseMove, at, widget->mapToGlobal(at),
                                                                    Qt::NoButton, Qt::NoButton, Qt::NoModifier));
            } else {
                post_click_at(widget, QPoint(x, y));
            }
        } else if (step.verb == "showtab") {
            // Clicks the tab of every tab control around the widget, the outermost first.
            QWidget* widget = qobject_cast<QWidget*>(find_named(step.argument));
            std::vector<std::pair<QTabBar*, int>> tabs;
            for (QWidget* w = widget; w && w->parentWidget(); w = w->parentWidget()) {
                if (auto* control = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget())) {
                    const int index = control->indexOf(w);
                    if (index >= 0) {
                        tabs.emplace_back(control->tabBar(), index);
                    }
                }
            }
            if (!widget || tabs.empty()) {
                trace_hook("no tab around " + step.argument);
            }
            for (auto it = tabs.rbegin(); it != tabs.rend(); ++it) {
                post_click_at(it->first, it->first->tabRect(it->second).center());
            }
        } else if (step.verb == "shot") {
            // "<path> <file>": a picture of the widget.
            std::istringstream in(step.argument);
            std::string path;
            std::string file;
            in >> path >> file;
            auto* widget = qobject_cast<QWidget*>(find_named(path));
            const bool saved = widget && widget->grab().save(QString::fromStdString(file), "PNG");
            trace_hook(std::string(saved ? "picture saved: " : "picture not saved: ") + file);
        } else if (step.verb == "design") {
            log_design(m_window);
        } else if (step.verb == "state") {
            trace_hook("state: " + view_and_tool(m_window));
        } else if (step.verb == "dialog") {
            log_dialog();
        } else if (step.verb == "close") {
            m_window.close();
        } else if (step.verb == "await") {
        } else {
            trace_hook("unknown step " + step.verb);
        }
    }

    static bool awaited(const std::string& class_name)
    {
        QWidget* modal = QApplication::activeModalWidget();
        return class_name == "none" ? modal == nullptr
                                    : modal && modal->inherits(class_name.c_str()) && modal->isVisible();
    }

    TfMain& m_window;
    std::vector<script_step> m_steps;
    std::size_t m_next = 0;
    int m_waited = 0; // milliseconds the current await step has polled
    int m_menu_retries = 0; // times the current menu letter was pressed again
};

// One log line per catalogue page: its caption, then its category tabs' captions.
void log_catalogue_pages(TfMain& window)
{
    for (const subcollection_tabsheet& record : window.shell().tab_pages) {
        const int index = window.pcMainTabs->indexOf(record.page);
        std::string line = "Test hook: page " + window.pcMainTabs->tabText(index).toStdString() + ":";
        for (int c = 0; record.category_tabs && c < record.category_tabs->count(); ++c) {
            line += (c == 0 ? " " : " | ") + record.category_tabs->tabText(c).toStdString();
            if (c == record.category_tabs->currentIndex()) {
                line += " (shown)";
            }
        }
        get_debug().log(DEBUG_TRACE, line);
    }
}

void install_quit_timer(TfMain& window)
{
    const char* quit_after = std::getenv("ZEL2_QUIT_AFTER_MS");
    if (!quit_after || !*quit_after) {
        return;
    }
    char* end = nullptr;
    const long ms = std::strtol(quit_after, &end, 10);
    if (*end != '\0' || ms < 0) {
        get_debug().log(DEBUG_ERROR, std::string("ZEL2_QUIT_AFTER_MS is not a number of milliseconds: ") + quit_after);
        return;
    }
    zel::ui::single_shot_guarded(static_cast<int>(ms), &window, "quit timer", [&window] {
        if (const char* page = std::getenv("ZEL2_SCREENSHOT_PAGE"); page && *page) {
            window.pcMainTabs->setCurrentIndex(std::atoi(page));
            QCoreApplication::processEvents();
        }
        if (const char* shot = std::getenv("ZEL2_SCREENSHOT"); shot && *shot) {
            const bool saved = window.grab().save(QString::fromLocal8Bit(shot), "PNG");
            get_debug().log(saved ? DEBUG_TRACE : DEBUG_ERROR,
                            std::string(saved ? "Screenshot saved: " : "Screenshot not saved: ") + shot);
        }
        log_catalogue_pages(window);
        trace_hook("closing the main window");
        window.close();
    });
}

} // namespace

void install_test_hooks(TfMain& window)
{
    if (const char* walk = std::getenv("ZEL2_MENU_WALK"); walk && *walk) {
        (new menu_walk(window, walk))->start();
    }
    install_quit_timer(window);
    if (const char* script = std::getenv("ZEL2_TEST_SCRIPT"); script && *script) {
        (new script_player(window, parse_script(script)))->start();
    }
}
