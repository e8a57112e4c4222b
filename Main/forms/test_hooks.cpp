// The unattended-run hooks: the quit timer with its screenshot, and the player
// of synthetic user input.
#include "Main/forms/test_hooks.h"
#include "Main/forms/test_pictures.h"

#include "Common/render/front_measures.h"
#include "Common/render/glrenderpanel.h"
#include "Main/dialogs/order_dialogs_support.h"
#include "Main/forms/TfMain.h"
#include "Main/forms/item_texts.h"
#include "Main/forms/menu_walk.h"
#include "Main/forms/paint_watch.h"
#include "Main/forms/settle_watch.h"
#include "Main/interaction/hit_testing.h"
#include "Main/orders/order.h"
#include "Main/orders/orders_database.h"
#include "Main/scene/render_design_scene.h"
#include "Main/shell/shell_gui.h"
#include "Main/views/TForm3D.h"
#include "graphics/projection.h"
#include "modelbase/assistants/assistant.h"
#include "modelbase/assistants/assistant_icon.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/debug.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/guide.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/xml/tag.h"
#include "platform/ui/qt/tab_control.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <ctime>
#include <sys/resource.h>
#include <memory>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QApplication>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QImage>

#include <cmath>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <optional>
#include <utility>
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
            // An item a plug-in put into a menu belongs to the plug-in, not to the menu.
            for (QWidget* top : next ? QWidgetList() : QApplication::topLevelWidgets()) {
                for (const QMenu* menu : top->findChildren<QMenu*>()) {
                    for (QAction* action : menu->actions()) {
                        if (!next && action->objectName() == wanted) {
                            next = action;
                        }
                    }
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

// The category page of a catalogue frame not made yet (its "frame" property
// names it), or null.
QWidget* sheet_of_frame(const std::string& frame)
{
    const QString wanted = QString::fromStdString(frame);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (w->property("frame").toString() == wanted) {
                return w;
            }
        }
    }
    return nullptr;
}

QMenu* open_menu()
{
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return popup && popup->isVisible() ? popup : nullptr;
}

// Where typed keys go: the open menu, else the open dialog's focus, else the
// application's, else the main window's focus widget (a window without a
// window manager may not be active).
// Whether the window is one of the dialog's own (a preview beside it): the
// dialog is among its parents (isAncestorOf looks within one window only).
bool own_window_of(const QWidget* dialog, const QWidget* window)
{
    if (!dialog || !window || window == dialog) {
        return false;
    }
    for (const QWidget* w = window->parentWidget(); w; w = w->parentWidget()) {
        if (w == dialog) {
            return true;
        }
    }
    return false;
}

QWidget* key_target(QWidget& main_window)
{
    // An open menu takes the keys, as it does a user's (a combo box's list
    // lets its box take them).
    if (QMenu* menu = open_menu()) {
        return menu;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A window of the dialog's own (a preview beside it) that is active takes
        // the keys, as the window system gives them to the active window.
        if (QWidget* active = QApplication::activeWindow(); own_window_of(modal, active)) {
            QWidget* focus = active->focusWidget();
            return focus ? focus : active;
        }
        QWidget* focus = modal->focusWidget();
        return focus ? focus : modal;
    }
    if (QWidget* focus = QApplication::focusWidget()) {
        return focus;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    QWidget* focus = main_window.focusWidget();
    return focus ? focus : &main_window;
}

void post_key(QWidget* target, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

// The open dialog that keeps a click from the widget's window, as the window
// system keeps a user's click from a window that a modal dialog blocks: the
// active modal window, unless the widget lies in it, in a window of its own
// (a preview beside it) or in a popup (a menu or a list opened over it).
QWidget* dialog_blocking(const QWidget* target)
{
    QWidget* modal = QApplication::activeModalWidget();
    const QWidget* window = target ? target->window() : nullptr;
    if (!modal || !window || window == modal || own_window_of(modal, window) ||
        window->windowType() == Qt::Popup) {
        return nullptr;
    }
    return modal;
}

// False, with an error line naming both windows, when a modal dialog blocks
// the widget's window: a script's click there is one that no user can make.
bool may_click(const QWidget* target)
{
    const QWidget* modal = dialog_blocking(target);
    if (!modal) {
        return true;
    }
    std::string dialog = modal->objectName().isEmpty() ? std::string(modal->metaObject()->className())
                                                        : modal->objectName().toStdString();
    if (const auto* box = qobject_cast<const QMessageBox*>(modal)) {
        dialog += " \"" + box->text().toStdString() + "\"";
    }
    get_debug().log(DEBUG_ERROR, "Test hook: no click into " + target->window()->objectName().toStdString() +
                                     ": the dialog " + dialog + " is open over it");
    return false;
}

void post_click(QWidget* target)
{
    if (!may_click(target)) {
        return;
    }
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


// A click at the point of the widget, refused (may_click) where a modal
// dialog blocks its window unless `under_dialog` asks for it: a test of the
// program's own guard against such events.
void post_click_at(QWidget* target, const QPoint& local, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                   Qt::MouseButton button = Qt::LeftButton, bool under_dialog = false)
{
    if (!under_dialog && !may_click(target)) {
        return;
    }
    const QPointF at(local);
    const QPointF global(target->mapToGlobal(local));
    QCoreApplication::postEvent(
        target, new QMouseEvent(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, modifiers));
    QCoreApplication::postEvent(target,
                                new QMouseEvent(QEvent::MouseButtonPress, at, global, button, button, modifiers));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, global, button,
                                                        Qt::NoButton, modifiers));
}

// " size w,h,d" of a sized object; empty for others.
std::string design_size_text(const zel::object* o)
{
    const auto* sized = dynamic_cast<const zel::sized_object*>(o);
    if (!sized) {
        return {};
    }
    const vector3<int> s = sized->get_size();
    return " size " + std::to_string(s.x) + "," + std::to_string(s.y) + "," + std::to_string(s.z);
}

// One log line per top-level object of the design: its type, colour, article
// code, rotation, plan position, for a sized object its size, and its error
// state and message key when it has one.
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
                   " at " + std::to_string(o->get_position().x) + "," + std::to_string(o->get_position().z) +
                   design_size_text(o) +
                   (o->get_error_state() ? " error " + std::to_string(o->get_error_state()) + " " + o->get_error_msg_id()
                                         : std::string()));
    }
}

// Every extra orderable object of the design with its article code, for the log.
void log_extras(TfMain& window)
{
    zel::object_space* space = window.object_space();
    if (!space || space->get_eo_objects().empty()) {
        trace_hook("extra: none");
        return;
    }
    for (const zel::eo_object* o : space->get_eo_objects()) {
        trace_hook("extra: " + o->get_display_name() + " article " + o->get_article_code());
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

// A file named in a step, in the folder of ZEL2_TEST_ARTIFACTS (the working folder without it).
std::filesystem::path artifact_file(const std::string& name)
{
    const char* folder = std::getenv("ZEL2_TEST_ARTIFACTS");
    const std::filesystem::path path = folder && *folder ? std::filesystem::path(folder) : std::filesystem::path(".");
    std::filesystem::create_directories(path);
    return path / std::filesystem::path(name).filename();
}

void add_text(std::ofstream& out, const QObject& owner, const char* what, const QString& text)
{
    if (!text.trimmed().isEmpty()) {
        QString line = text;
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        out << owner.objectName().toStdString() << ' ' << what << '\t' << line.toStdString() << '\n';
    }
}

void add_action_text(std::ofstream& out, QAction* action, std::set<QAction*>& seen)
{
    if (!seen.insert(action).second || action->isSeparator() || !action->isVisible()) {
        return;
    }
    add_text(out, *action, "text", action->text());
    if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&'))) {
        add_text(out, *action, "tool tip", action->toolTip());
    }
    if (QMenu* menu = action->menu()) {
        for (QAction* item : menu->actions()) {
            add_action_text(out, item, seen);
        }
    }
}

// The texts of a window and of its widgets that are no windows of their own
// (menus count), a choice with each of its items.
void write_window_texts(std::ofstream& out, QWidget& root, std::set<QAction*>& seen)
{
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    for (QWidget* w : widgets) {
        bool own = true;
        for (const QWidget* at = w; at && at != &root; at = at->parentWidget()) {
            if (at->isWindow() && !qobject_cast<const QMenu*>(at)) {
                own = false;
            }
        }
        if (!own) {
            continue;
        }
        if (w->isWindow()) {
            add_text(out, *w, "title", w->windowTitle());
        }
        add_text(out, *w, "tool tip", w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            add_text(out, *w, "text", label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add_text(out, *w, "text", button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            add_text(out, *w, "title", group->title());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->isTabVisible(i)) {
                    add_text(out, *w, "tab", tabs->tabText(i));
                }
            }
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            add_text(out, *w, "title", menu->title());
        } else if (auto* choice = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < choice->count(); ++i) {
                add_text(out, *w, "item", choice->itemText(i));
            }
        } else if (auto* list = qobject_cast<QTreeWidget*>(w)) {
            // A report list: its column captions, then each row's texts joined by " | ".
            for (int c = 0; list->headerItem() && c < list->columnCount(); ++c) {
                add_text(out, *w, "column", list->headerItem()->text(c));
            }
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                QStringList cells;
                for (int c = 0; c < list->columnCount(); ++c) {
                    cells << list->topLevelItem(i)->text(c);
                }
                add_text(out, *w, "row", cells.join(QStringLiteral(" | ")));
            }
        } else if (auto* line = qobject_cast<QLineEdit*>(w); line && line->echoMode() == QLineEdit::Normal) {
            add_text(out, *w, "value", line->text());
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            add_text(out, *w, "value", memo->toPlainText());
        }
        for (QAction* action : w->actions()) {
            add_action_text(out, action, seen);
        }
    }
}

// The room as the log shows it: view mode, undo and redo, every wall's
// length with its doors and windows, the window's title.
std::string room_state(TfMain& window)
{
    std::ostringstream out;
    out << "mode " << window.get_view_mode() << ", undo " << (window.aUndo->isEnabled() ? "on" : "off") << ", redo "
        << (window.aRedo->isEnabled() ? "on" : "off") << ", walls";
    if (const zel::object_space* space = window.object_space()) {
        for (const auto& [id, w] : space->get_walls()) {
            out << ' ' << id << '=' << w->get_width();
            const std::size_t in_wall = w->get_child_objects().size();
            if (in_wall > 0) {
                out << '+' << in_wall;
            }
        }
    }
    out << ", title " << window.windowTitle().toStdString();
    const QWidget* focus = QApplication::focusWidget();
    out << ", focus " << (focus ? focus->objectName().toStdString() : std::string("none"));
    return out.str();
}

// The widgets inside the window (windows of their own left out) that have a
// native window; "none" when there is none.
std::string native_children(QWidget& window)
{
    std::string names;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isWindow() && w->internalWinId() != 0 && w->window() == &window) {
            names += (names.empty() ? "" : " ") + (w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                                                              : w->objectName().toStdString());
        }
    }
    return names.empty() ? "none" : names;
}

// Where the middle of the wall's body shows in the main view now; false without that wall.
bool wall_point(TfMain& window, const std::string& id, QPoint& at)
{
    zel::object_space* space = window.object_space();
    const zel::wall* w = space ? space->get_wall(id) : nullptr;
    if (!w) {
        return false;
    }
    const vector3<double> middle(w->get_width() / 2.0, w->get_height() / 2.0, -w->get_thickness() / 2.0);
    const vector3<double> s =
        project(w->local_to_world(middle), *window.current_camera(), *window.current_view_state);
    at = QPoint(static_cast<int>(s.x), static_cast<int>(s.y));
    return true;
}

// "<type>#<n> <fx> <fy> <fz>": the point of the main view over the local
// point (fx, fy, fz) times the size of the n-th object of that class in the
// design (nested ones too, and the walls: "std_wall#<n>"), the objects
// counted by their world origin, left to right, then bottom to top, then
// back to front; false without it.
bool part_point(TfMain& window, const std::string& argument, QPoint& at)
{
    std::istringstream in(argument);
    std::string which;
    double fx = 0.0;
    double fy = 0.0;
    double fz = 0.0;
    in >> which >> fx >> fy >> fz;
    const std::size_t hash = which.find('#');
    if (!in || hash == std::string::npos) {
        return false;
    }
    const std::string type = which.substr(0, hash);
    const std::size_t index = static_cast<std::size_t>(std::atoi(which.c_str() + hash + 1));
    const zel::object_space* space = window.object_space();
    if (!space) {
        return false;
    }
    // A wall's size is its length, its height and its thickness into it (its
    // local z runs into the wall from its inner face).
    std::vector<std::pair<std::array<long, 3>, std::pair<const zel::object*, vector3<double>>>> found;
    const auto add = [&](const zel::object* o, const vector3<double>& size) {
        const vector3<double> base = o->local_to_world(vector3<double>(0, 0, 0));
        found.push_back({{std::lround(base.x), std::lround(base.y), std::lround(base.z)}, {o, size}});
    };
    for (const auto& [id, o] : space->get_objects()) {
        const auto* sized = dynamic_cast<const zel::sized_object*>(o);
        if (sized && o->class_id() == type) {
            const vector3<int> size = sized->get_size();
            add(o, vector3<double>(size.x, size.y, size.z));
        }
    }
    for (const auto& [id, w] : space->get_walls()) {
        if (w && w->class_id() == type) {
            add(w, vector3<double>(w->get_width(), w->get_height(), -w->get_thickness()));
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (index >= found.size()) {
        return false;
    }
    const zel::object* o = found[index].second.first;
    const vector3<double> size = found[index].second.second;
    const vector3<double> local(fx * size.x, fy * size.y, fz * size.z);
    const vector3<double> screen = project(o->local_to_world(local), *window.current_camera(), *window.current_view_state);
    at = QPoint(static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)));
    return true;
}

// A step's argument with each point of a part in brackets
// ("[<type>#<n> <fx> <fy> <fz>]", part_point) put as the pixel "<x> <y>" of
// the main view where that point shows now; a point without its part stays
// as it is, and `missing` names it. Other brackets stay.
std::string with_part_points(TfMain& window, const std::string& argument, std::string& missing)
{
    std::string out;
    std::size_t from = 0;
    while (from < argument.size()) {
        const std::size_t open = argument.find('[', from);
        const std::size_t close = open == std::string::npos ? std::string::npos : argument.find(']', open);
        if (close == std::string::npos) {
            out += argument.substr(from);
            break;
        }
        out += argument.substr(from, open - from);
        const std::string point = argument.substr(open + 1, close - open - 1);
        const std::size_t hash = point.find('#');
        const std::size_t digits =
            hash == std::string::npos ? 0 : point.find_first_not_of("0123456789", hash + 1);
        const bool names_a_part =
            hash != std::string::npos && hash > 0 &&
            point.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") ==
                hash &&
            digits != std::string::npos && digits > hash + 1 && point[digits] == ' ';
        QPoint at;
        if (!names_a_part) {
            out += argument.substr(open, close - open + 1);
        } else if (part_point(window, point, at)) {
            out += std::to_string(at.x()) + " " + std::to_string(at.y());
        } else {
            out += argument.substr(open, close - open + 1);
            missing += (missing.empty() ? "" : ", ") + point;
        }
        from = close + 1;
    }
    return out;
}

// The assistant of an icon the main view shows, or null.
const zel::assistant* icon_owner(const glutil::icon_place& place)
{
    const auto* icon = dynamic_cast<const scene::design_assistant_icon*>(place.icon);
    return icon ? icon->icon().get_owner() : nullptr;
}

// The row of assistant icons the main view shows: "<class> at <x> <y> <w>x<h>"
// each, " | " between, "none" for an empty row.
std::string icon_row_text(const glrenderpanel& panel)
{
    std::string text;
    for (const glutil::icon_place& place : panel.assistant_icon_places()) {
        const zel::assistant* owner = icon_owner(place);
        text += (text.empty() ? "" : " | ") + (owner ? owner->class_id() : std::string("?")) + " at " +
                std::to_string(place.x) + " " + std::to_string(place.y) + " " + std::to_string(place.width) + "x" +
                std::to_string(place.height);
    }
    return text.empty() ? "none" : text;
}

// The centre of the first icon shown whose assistant has the class or id.
bool icon_point(const glrenderpanel& panel, const std::string& name, QPoint& at)
{
    for (const glutil::icon_place& place : panel.assistant_icon_places()) {
        const zel::assistant* owner = icon_owner(place);
        if (owner && (owner->class_id() == name || owner->get_id() == name)) {
            at = QPoint(place.x + place.width / 2, place.y + place.height / 2);
            return true;
        }
    }
    return false;
}

// Plays the steps one after the other from the event loop.
class script_player : public QObject
{
public:
    script_player(TfMain& window, std::vector<script_step> steps)
        : QObject(&window), m_window(window), m_steps(std::move(steps)), m_settle(this), m_paints(this), m_step_paints(this)
    {
        if (const char* times = std::getenv("ZEL2_TEST_SCRIPT_TIMES"); times && *times) {
            std::error_code ignored;
            std::filesystem::create_directories(times, ignored);
            m_times.open(std::filesystem::path(times) / (std::to_string(QCoreApplication::applicationPid()) + ".tsv"));
            m_times << "# the player made at " << QDateTime::currentMSecsSinceEpoch() << " ms" << std::endl;
        }
        m_clock.start();
    }

    void start() { schedule(); }

private:
    // The next step is played once the program has settled (settle_watch).
    void schedule()
    {
        m_settle.when_settled("test script", [this] { play(); });
    }

    // Milliseconds spent waiting for what the current step needs (await, an
    // open menu, an active window); starts with the first call for a step.
    qint64 waited()
    {
        if (!m_waiting.isValid()) {
            m_waiting.start();
        }
        return m_waiting.elapsed();
    }

    // Whether the step has waited in vain for the window to become active (and
    // its focus given): then it plays on, and that is logged.
    bool activation_timed_out(const QWidget* window, const script_step& step)
    {
        if (waited() < activation_wait_ms) {
            return false;
        }
        trace_hook("await timed out: the window " + window->objectName().toStdString() + " (" +
                   window->metaObject()->className() + ") is not active for " + step.verb + " " + step.argument);
        return true;
    }

    // ZEL2_TEST_SCRIPT_TIMES: a line per step played, the milliseconds since
    // the player was made, the wait for the program to settle before it, the
    // pictures the views drew and the windows' compositions since the line
    // before (what the step before set off), the step; first the wall-clock
    // time of the start.
    void time_step(const script_step& step)
    {
        if (m_times.is_open()) {
            const long paints = m_paints.view_paints();
            const long compositions = m_paints.compositions();
            m_times << m_clock.elapsed() << '\t' << m_settle.last_wait_ms() << '\t' << paints - m_paints_timed
                    << '\t' << compositions - m_compositions_timed << '\t' << step.verb << ' ' << step.argument
                    << std::endl;
            m_paints_timed = paints;
            m_compositions_timed = compositions;
        }
    }

    // Once the box's list is open, the click on its item. The list ignores a
    // release too close to the press that opened it within the double-click
    // interval: the mouse comes to the item across its row, as a hand does.
    static void choose_in_list(const QPointer<QComboBox>& box, int index)
    {
        QAbstractItemView* list = box ? box->view() : nullptr;
        if (!list || !list->isVisible()) {
            trace_hook("the list did not open");
            return;
        }
        QWidget* viewport = list->viewport();
        const QRect row = list->visualRect(list->model()->index(index, 0));
        const QPointF aside(row.center() + QPoint(std::min(20, row.width() / 2 - 1), 0));
        QCoreApplication::postEvent(viewport, new QMouseEvent(QEvent::MouseMove, aside, viewport->mapToGlobal(aside),
                                                              Qt::NoButton, Qt::NoButton, Qt::NoModifier));
        post_click_at(viewport, row.center());
    }

    void play()
    {
        // A step that runs the events itself between its own ones (movetimes)
        // is not interrupted: the next step waits for its end.
        if (m_in_step_loop) {
            schedule();
            return;
        }
        // What the step before does once the program has settled after it.
        if (m_follow_up) {
            const std::function<void()> follow_up = std::exchange(m_follow_up, {});
            schedule();
            follow_up();
            return;
        }
        // A fixed wait of the older scripts is the wait for the settled program.
        while (m_next < m_steps.size() && m_steps[m_next].verb == "wait") {
            ++m_next;
        }
        if (m_next >= m_steps.size()) {
            time_step({"done", ""});
            trace_hook("views drawn: " + m_paints.summary());
            trace_hook("script done");
            return;
        }
        script_step step = m_steps[m_next++];
        const bool needs_menu = step.verb == "item" || step.verb == "itemkey" || step.verb == "popup";
        // The keyboard reaches the menu bar's letters in the active window only.
        // A click into the main window too: its press gives the focus only in the active window.
        const bool in_main_window = step.verb == "click" && !QApplication::activeModalWidget() &&
                                    qobject_cast<QWidget*>(find_named(step.argument)) &&
                                    qobject_cast<QWidget*>(find_named(step.argument))->window() == &m_window;
        const bool needs_active =
            (step.verb == "menukey" || in_main_window) && QApplication::activeWindow() != &m_window;
        if (needs_active) {
            m_window.activateWindow();
        }
        // Keys for an open dialog reach it once it is the active window (a
        // window closed before may have left no window active).
        QWidget* modal = QApplication::activeModalWidget();
        // A busy machine can take seconds to activate a dialog and focus its first edit.
        // A window of the dialog's own that is active (a preview beside it) keeps the keys.
        QWidget* active = QApplication::activeWindow();
        const bool own_window_active = own_window_of(modal, active);
        const bool needs_dialog_active = (step.verb == "type" || step.verb == "key") && modal &&
                                         !own_window_active &&
                                         (active != modal->window() || !modal->focusWidget());
        if (needs_dialog_active && !activation_timed_out(modal, step)) {
            modal->activateWindow();
            schedule();
            --m_next;
            return;
        }
        // A click into a window of the open dialog's own (a preview beside it)
        // makes that window the active one first, as the window system does.
        // A popup (a box's list) never becomes the active window: it takes the click as it is.
        QWidget* clicked = (step.verb == "click" || step.verb == "clickat")
                               ? qobject_cast<QWidget*>(find_named(step.argument.substr(0, step.argument.find(' '))))
                               : nullptr;
        QWidget* clicked_window = clicked ? clicked->window() : nullptr;
        if (own_window_of(modal, clicked_window) && clicked_window->windowType() != Qt::Popup &&
            QApplication::activeWindow() != clicked_window && !activation_timed_out(clicked_window, step)) {
            clicked_window->raise();
            clicked_window->activateWindow();
            schedule();
            --m_next;
            return;
        }
        // What the screen shows waits for the start's splash to go: it stays
        // over the main window for its first seconds.
        const bool needs_no_splash = (step.verb == "screen" || step.verb == "screenof") && splash_shown();
        // The splash just gone leaves its pixels on the screen until the
        // windows beneath have drawn the place again: the picture waits one
        // settled round more (on a slow build the main view's drawing of the
        // exposed place comes after the splash has gone).
        if (needs_no_splash) {
            m_splash_waited = true;
        } else if (m_splash_waited && (step.verb == "screen" || step.verb == "screenof")) {
            m_splash_waited = false;
            trace_hook("the splash has gone: the windows beneath draw again before " + step.verb);
            --m_next;
            schedule();
            return;
        }
        if ((step.verb == "await" && !awaited(step.argument)) || (needs_menu && !open_menu()) || needs_active ||
            needs_no_splash) {
            // Polls, each time the program has settled, until the modal window
            // is of the class named ("none": no modal window; "layout": the
            // main window's first layout has run; "orders": the orders
            // database's opening waits no more), until a menu is open for an
            // item step, until the main window is active for a menu's letter,
            // or until the splash has gone for a picture of the screen.
            const qint64 so_far = waited();
            if (so_far < await_ms) {
                --m_next;
                // The step that opens the menu: waits between are no steps of
                // their own, and a menu closed between is the one to open again.
                std::size_t opener = m_next;
                while (opener > 0 && (m_steps[opener - 1].verb == "wait" || m_steps[opener - 1].verb == "closemenu")) {
                    --opener;
                }
                const std::string opened_by = opener > 0 ? m_steps[opener - 1].verb : std::string();
                // A menu's letter lost while the program was busy is pressed again, as a user would.
                const bool letter_again = opened_by == "menukey" && so_far >= menu_letter_again_ms;
                // A right-click whose menu is not open once the program has settled
                // after it (its handling is over: a menu opens in the press's own
                // handler) is made again, as a user would: the menu closed
                // before its item was chosen, or the press came while the view was busy.
                const bool click_again = opened_by == "rclickin" || opened_by == "rclickat";
                if (needs_menu && m_menu_retries < 4 && (letter_again || click_again)) {
                    ++m_menu_retries;
                    // The opener is played again, then this step (not what stood between).
                    m_menu_step_again = m_next;
                    m_next = opener - 1;
                    m_waiting.invalidate();
                    trace_hook((letter_again ? "menu letter again for " : "right-click again for ") + step.argument);
                }
            } else {
                QWidget* open = QApplication::activeModalWidget();
                trace_hook((needs_menu        ? "no open menu for "
                            : needs_active    ? "the main window is not active for "
                            : needs_no_splash ? "await timed out: the splash still shows for " + step.verb + " "
                                              : "await timed out: ") +
                           step.argument +
                           (open ? " (open: " + std::string(open->metaObject()->className()) + " " +
                                       open->objectName().toStdString() + ")"
                                 : std::string()));
                m_waiting.invalidate();
            }
            schedule();
            return;
        }
        m_waiting.invalidate();
        if (needs_menu) {
            m_menu_retries = 0;
        }
        if (m_menu_step_again) {
            m_next = *std::exchange(m_menu_step_again, std::nullopt);
        }
        time_step(step);
        // The next step is due even while this one opens a dialog and waits in it.
        schedule();
        if (step.argument.find('[') != std::string::npos) {
            std::string missing;
            step.argument = with_part_points(m_window, step.argument, missing);
            if (!missing.empty()) {
                trace_hook("no part or point in " + missing);
            }
        }
        trace_hook(step.verb + (step.argument.empty() ? "" : " " + step.argument));
        if (step.verb == "click") {
            if (auto* widget = qobject_cast<QWidget*>(find_named(step.argument))) {
                // A press from the window system gives the focus first; a posted one does not.
                if (widget->focusPolicy() & Qt::ClickFocus) {
                    widget->setFocus(Qt::MouseFocusReason);
                }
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
            QWidget* target = key_target(m_window);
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
                            : k == "Down"   ? Qt::Key_Down
                            : k == "SelectAll" ? Qt::Key_A
                                            : 0;
            QWidget* target = key_target(m_window);
            trace_hook("key to window " + target->window()->objectName().toStdString());
            post_key(target, key, key == Qt::Key_Return ? QString("\r") : QString(),
                     k == "SelectAll" ? Qt::ControlModifier : Qt::NoModifier);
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
            QMenu* menu = open_menu();
            // The open menu's own item first: two frames may name their items alike.
            QAction* action = nullptr;
            const QString wanted = QString::fromStdString(step.argument);
            for (QAction* a : menu ? menu->actions() : QList<QAction*>()) {
                if (a->objectName() == wanted || (a->menu() && a->menu()->objectName() == wanted)) {
                    action = a;
                    break;
                }
            }
            if (!action) {
                QObject* named = find_named(step.argument);
                action = qobject_cast<QAction*>(named);
                if (auto* submenu = qobject_cast<QMenu*>(named)) {
                    action = submenu->menuAction();
                }
            }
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
        } else if (step.verb == "moveto" || step.verb == "clickat" || step.verb == "altclickat" ||
                   step.verb == "rclickat" || step.verb == "clickunder") {
            // "<path> <x> <y>": a point of the widget in its own pixels;
            // altclickat holds the Alt key (the delete modifier), rclickat
            // clicks the right button. A click into a window that an open
            // dialog blocks is refused; clickunder posts it all the same, an
            // event no user can make, for tests of the program's guard.
            const auto [widget, point] = widget_point(step.argument);
            if (!widget) {
                trace_hook("no widget or point in " + step.argument);
            } else if (step.verb == "moveto") {
                const QPointF at(point);
                QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseMove, at, widget->mapToGlobal(at),
                                                                    Qt::NoButton, Qt::NoButton, Qt::NoModifier));
            } else {
                post_click_at(widget, point, step.verb == "altclickat" ? Qt::AltModifier : Qt::NoModifier,
                              step.verb == "rclickat" ? Qt::RightButton : Qt::LeftButton, step.verb == "clickunder");
            }
        } else if (step.verb == "movein" || step.verb == "clickin" || step.verb == "rclickin") {
            // "<type>#<n> <fx> <fy> <fz>": the mouse moves over that point of
            // the n-th object of the class (part_point) in the main view; a
            // click there comes after a move a few pixels aside and one onto it.
            QPoint at;
            QWidget* view = m_window.render_panel;
            if (!part_point(m_window, step.argument, at)) {
                trace_hook("no part or point in " + step.argument);
            } else {
                trace_hook(step.verb + " " + step.argument + ": at " + std::to_string(at.x()) + " " +
                           std::to_string(at.y()));
                for (const QPointF p : {QPointF(at.x() - 3, at.y() - 3), QPointF(at)}) {
                    QCoreApplication::postEvent(view, new QMouseEvent(QEvent::MouseMove, p, view->mapToGlobal(p),
                                                                      Qt::NoButton, Qt::NoButton, Qt::NoModifier));
                }
                if (step.verb != "movein") {
                    post_click_at(view, at, Qt::NoModifier,
                                  step.verb == "rclickin" ? Qt::RightButton : Qt::LeftButton);
                }
            }
        } else if (step.verb == "movetimes") {
            // "<n> <dx> <dy> <type>#<i> <fx> <fy> <fz>": n moves of the mouse
            // in the main view, in turn onto that point of the part and dx, dy
            // pixels from it, each handed to the view at once and the repaint
            // it asks for done before the next; the time they took is logged,
            // and the share of the view's handling of the moves (the tool's
            // hover with its pick).
            std::istringstream in(step.argument);
            int moves = 0;
            int dx = 0;
            int dy = 0;
            in >> moves >> dx >> dy;
            std::string part;
            std::getline(in >> std::ws, part);
            QPoint at;
            QWidget* view = m_window.render_panel;
            if (moves <= 0 || !part_point(m_window, part, at)) {
                trace_hook("no part or point in " + step.argument);
            } else {
                QElapsedTimer timer;
                timer.start();
                qint64 handled = 0;
                m_in_step_loop = true;
                const std::unique_ptr<bool, void (*)(bool*)> loop_ended(&m_in_step_loop,
                                                                        [](bool* in_loop) { *in_loop = false; });
                for (int i = 0; i < moves; ++i) {
                    const QPointF p = i % 2 == 0 ? QPointF(at) : QPointF(at.x() + dx, at.y() + dy);
                    QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                                     Qt::NoModifier);
                    const qint64 before = timer.nsecsElapsed();
                    QCoreApplication::sendEvent(view, &move);
                    handled += timer.nsecsElapsed() - before;
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                }
                trace_hook("movetimes: " + std::to_string(moves) + " moves in " +
                           std::to_string(timer.nsecsElapsed() / 1000) + " us, handled in " +
                           std::to_string(handled / 1000) + " us");
            }
        } else if (step.verb == "repainttimes") {
            // "<n> <name>": n repaints of the named widget, each asked for
            // with update() and done by the events that follow; the time they
            // took and the program's CPU time (all its threads: the software
            // rasteriser's too) are logged.
            std::istringstream in(step.argument);
            int repaints = 0;
            std::string name;
            in >> repaints >> name;
            auto* widget = qobject_cast<QWidget*>(find_named(name));
            if (repaints <= 0 || !widget) {
                trace_hook("no widget or count in " + step.argument);
            } else {
                const auto cpu_us = [] {
                    rusage used{};
                    getrusage(RUSAGE_SELF, &used);
                    return (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000000LL + used.ru_utime.tv_usec +
                           used.ru_stime.tv_usec;
                };
                m_in_step_loop = true;
                const std::unique_ptr<bool, void (*)(bool*)> loop_ended(&m_in_step_loop,
                                                                        [](bool* in_loop) { *in_loop = false; });
                const long long cpu_before = cpu_us();
                QElapsedTimer timer;
                timer.start();
                for (int i = 0; i < repaints; ++i) {
                    widget->update();
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                }
                const qint64 elapsed = timer.nsecsElapsed();
                trace_hook("repainttimes: " + std::to_string(repaints) + " repaints of " + name + " in " +
                           std::to_string(elapsed / 1000) + " us, " + std::to_string(cpu_us() - cpu_before) +
                           " us of CPU");
            }
        } else if (step.verb == "icons") {
            trace_hook("icons: " + (m_window.render_panel ? icon_row_text(*m_window.render_panel) : "none"));
        } else if (step.verb == "clickicon") {
            // "<class or id>": the icon of that assistant in the main view's
            // row, clicked as a user does: the mouse brought onto it first.
            QPoint at;
            QWidget* view = m_window.render_panel;
            if (!view || !icon_point(*m_window.render_panel, step.argument, at)) {
                trace_hook("no icon of " + step.argument);
            } else {
                trace_hook("clickicon " + step.argument + ": at " + std::to_string(at.x()) + " " +
                           std::to_string(at.y()));
                for (const QPointF p : {QPointF(at.x() + 30, at.y() + 30), QPointF(at)}) {
                    QCoreApplication::postEvent(view, new QMouseEvent(QEvent::MouseMove, p, view->mapToGlobal(p),
                                                                      Qt::NoButton, Qt::NoButton, Qt::NoModifier));
                }
                post_click_at(view, at);
            }
        } else if (step.verb == "paints") {
            // What the views drew and the windows composed since the step
            // before of this kind (or the start).
            trace_hook("paints: " + m_step_paints.summary());
            m_step_paints.restart();
        } else if (step.verb == "count") {
            // "<type>": how many objects of that class the design holds, nested
            // ones too; "*": every class with its count ("<class>=<n>", by class).
            std::map<std::string, std::size_t> counts;
            if (const zel::object_space* space = m_window.object_space()) {
                for (const auto& [id, o] : space->get_objects()) {
                    if (!dynamic_cast<const zel::placebox*>(o)) {
                        ++counts[o->class_id()];
                    }
                }
            }
            if (step.argument == "*") {
                std::string text;
                for (const auto& [type, n] : counts) {
                    text += " " + type + "=" + std::to_string(n);
                }
                trace_hook("count *:" + text);
            } else {
                trace_hook("count " + step.argument + ": " + std::to_string(counts[step.argument]));
            }
        } else if (step.verb == "keep") {
            // Remembers the design's objects for "restore".
            m_kept = object_ids(m_window);
        } else if (step.verb == "restore") {
            // Undo steps (four at most) until the design's objects are those "keep" remembered.
            int undone = 0;
            while (object_ids(m_window) != m_kept && undone < 4 && m_window.aUndo->isEnabled()) {
                m_window.aUndo->trigger();
                ++undone;
            }
            trace_hook("restore: " + std::to_string(undone) + " undone" +
                       (object_ids(m_window) == m_kept ? "" : ", the design differs"));
        } else if (step.verb == "note") {
            // "<text>": only logged, to mark a place in the log.
        } else if (step.verb == "closemenu") {
            // Escape to the open menu, as a user closes it; nothing when none is open.
            if (QMenu* shown = open_menu()) {
                trace_hook("closemenu: " + shown->objectName().toStdString());
                send_key(shown, Qt::Key_Escape, Qt::NoModifier);
            } else {
                trace_hook("closemenu: none open");
            }
        } else if (step.verb == "clearstatus") {
            // Empties the status bar's first panel, so that the next step's message shows alone.
            m_window.status_panels[0]->set_panel_text(QString());
        } else if (step.verb == "shownbuttons") {
            // "<path> [direct]": the tool buttons under that widget (its own
            // children only with "direct") that are shown now, by object name.
            const std::size_t blank = step.argument.find(' ');
            const bool direct = blank != std::string::npos && step.argument.substr(blank + 1) == "direct";
            std::string names;
            if (auto* under = qobject_cast<QWidget*>(find_named(step.argument.substr(0, blank)))) {
                for (QAbstractButton* b : under->findChildren<QAbstractButton*>(
                         QString(), direct ? Qt::FindDirectChildrenOnly : Qt::FindChildrenRecursively)) {
                    if (b->isVisible() && !b->objectName().isEmpty() && b->inherits("QToolButton")) {
                        names += " " + b->objectName().toStdString();
                    }
                }
            }
            trace_hook("shown buttons " + step.argument.substr(0, blank) + ":" + names);
        } else if (step.verb == "productbuttons") {
            // "<path>": each product button (a tool button named "sb...")
            // shown under that widget, one line each: whether it shows a
            // picture (an icon drawn without its text) and its tool tip.
            if (auto* under = qobject_cast<QWidget*>(find_named(step.argument))) {
                for (QToolButton* b : under->findChildren<QToolButton*>()) {
                    if (b->isVisible() && b->objectName().startsWith("sb")) {
                        const bool picture = !b->icon().isNull() && b->toolButtonStyle() == Qt::ToolButtonIconOnly;
                        trace_hook("product button " + b->objectName().toStdString() + ": picture " +
                                   (picture ? "yes" : "no") + ", tip " + b->toolTip().toStdString());
                    }
                }
            }
            trace_hook("product buttons of " + step.argument + " listed");
        } else if (step.verb == "popup") {
            // The open menu's entries: object name, "=", text; a submenu's after ">".
            QMenu* shown = open_menu();
            std::string entries;
            for (QAction* action : shown ? shown->actions() : QList<QAction*>()) {
                const QObject* named = action->menu() ? static_cast<QObject*>(action->menu()) : action;
                entries += std::string(entries.empty() ? "" : " | ") + (action->menu() ? ">" : "") +
                           named->objectName().toStdString() + "=" + action->text().toStdString();
            }
            trace_hook(shown ? "popup: " + entries : std::string("no open menu"));
        } else if (step.verb == "enabled") {
            // "<path>": whether the widget takes clicks now, and its tool tip.
            auto* widget = qobject_cast<QWidget*>(find_named(step.argument));
            trace_hook(!widget ? "no widget " + step.argument
                               : "enabled " + step.argument + ": " + (widget->isEnabled() ? "yes" : "no") +
                                     " | " + widget->toolTip().toStdString());
        } else if (step.verb == "clickonprogress") {
            // "<bar> <percent> <name>": once the progress bar shows at least
            // that value, below its end, a click on the widget is posted.
            std::istringstream in(step.argument);
            std::string bar_name;
            int percent = 0;
            std::string target;
            in >> bar_name >> percent >> target;
            auto* bar = qobject_cast<QProgressBar*>(find_named(bar_name));
            if (!bar || target.empty()) {
                trace_hook("no progress bar or widget in " + step.argument);
            } else {
                auto armed = std::make_shared<bool>(true);
                QPointer<QProgressBar> watched(bar);
                zel::ui::connect_guarded(bar, &QProgressBar::valueChanged, this,
                                         [armed, watched, bar_name, percent, target](int value) {
                                             if (!*armed || !watched || value < percent ||
                                                 value >= watched->maximum()) {
                                                 return;
                                             }
                                             *armed = false;
                                             auto* widget = qobject_cast<QWidget*>(find_named(target));
                                             trace_hook("progress " + bar_name + " at " + std::to_string(value) +
                                                        ": click " + (widget ? target : "none"));
                                             if (widget) {
                                                 post_click(widget);
                                             }
                                         });
            }
        } else if (step.verb == "checked") {
            // "<path>": whether the check box or button is checked.
            auto* button = qobject_cast<QAbstractButton*>(find_named(step.argument));
            trace_hook(!button                 ? "no button " + step.argument
                       : button->isChecked() ? "checked " + step.argument + ": yes"
                                             : "checked " + step.argument + ": no");
        } else if (step.verb == "status") {
            // The status bar's two panels.
            trace_hook("status: " + m_window.status_panels[0]->text().toStdString() + " | " +
                       m_window.status_panels[1]->text().toStdString());
        } else if (step.verb == "statuspanels") {
            // Each panel of the status bar: its place in the bar's window, its width, the
            // text as it is drawn and its tool tip.
            for (std::size_t i = 0; i < m_window.status_panels.size(); ++i) {
                const main_view::status_panel* panel = m_window.status_panels[i];
                const QPoint at = panel->mapTo(&m_window, QPoint(0, 0));
                trace_hook("statuspanel " + std::to_string(i) + ": x " + std::to_string(at.x()) + " width " +
                           std::to_string(panel->width()) + " window " + std::to_string(m_window.width()) +
                           " shown \"" + panel->shown_text().toStdString() + "\" tip \"" +
                           panel->toolTip().toStdString() + "\"");
            }
        } else if (step.verb == "showtab") {
            // Clicks the tab of every tab control around the widget, the outermost first.
            QWidget* widget = qobject_cast<QWidget*>(find_named(step.argument));
            // A catalogue frame not made yet: the tabs around the category
            // page that will hold it are clicked (which makes it), then the
            // step runs again for the tabs inside it.
            QWidget* sheet = widget ? nullptr : sheet_of_frame(step.argument.substr(0, step.argument.find('/')));
            if (sheet && m_sheet_tries < 50) {
                ++m_sheet_tries;
                widget = sheet;
                --m_next;
            } else {
                m_sheet_tries = 0;
            }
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
        } else if (step.verb == "picture") {
            // "<path> <file>": a picture of the widget.
            std::istringstream in(step.argument);
            std::string path;
            std::string file;
            in >> path >> file;
            // "modal": the modal window shown (a message box has no name).
            auto* widget = path == "modal" ? QApplication::activeModalWidget() : qobject_cast<QWidget*>(find_named(path));
            const bool saved =
                widget && save_test_picture(widget->grab().toImage(), QString::fromStdString(file));
            trace_hook(std::string(saved ? "picture saved: " : "picture not saved: ") + file);
        } else if (step.verb == "pixel") {
            // "<path> <x> <y>": the colour of a pixel of the widget as drawn now.
            const auto [widget, point] = widget_point(step.argument);
            if (!widget) {
                trace_hook("no widget or point in " + step.argument);
            } else {
                const QColor c = widget->grab().toImage().pixelColor(point);
                trace_hook("pixel " + step.argument + ": " + std::to_string(c.red()) + "," +
                           std::to_string(c.green()) + "," + std::to_string(c.blue()));
            }
        } else if (step.verb == "pixelin") {
            // "<type>#<n> <fx> <fy> <fz>": the colour the main view shows at
            // that point of the part (part_point), as drawn now.
            QPoint at;
            if (!part_point(m_window, step.argument, at)) {
                trace_hook("no part or point in " + step.argument);
            } else {
                const QColor c = m_window.render_panel->grab().toImage().pixelColor(at);
                trace_hook("pixel in " + step.argument + ": " + std::to_string(c.red()) + "," +
                           std::to_string(c.green()) + "," + std::to_string(c.blue()));
            }
        } else if (step.verb == "feedback") {
            // The feedback panel: shown or not, where it stands in the main
            // view and its size, whether its text shows whole (no scroll bar,
            // the text no taller and no wider than its box) and the text.
            QWidget* panel = m_window.pnlFeedback;
            QTextEdit* lines = m_window.reFeedback;
            const QWidget* view = m_window.render_panel;
            if (!panel || !lines || !view) {
                trace_hook("no feedback panel");
            } else {
                const QRect r = panel->geometry();
                const QSizeF text = lines->document()->size();
                const bool whole = !lines->verticalScrollBar()->isVisible() &&
                                   !lines->horizontalScrollBar()->isVisible() &&
                                   text.height() <= lines->viewport()->height() &&
                                   text.width() <= lines->viewport()->width();
                const bool inside = QRect(QPoint(0, 0), view->size()).contains(r);
                trace_hook("feedback: " + std::string(panel->isVisible() ? "shown" : "hidden") + " at " +
                           std::to_string(r.left()) + "," + std::to_string(r.top()) + " size " +
                           std::to_string(r.width()) + "x" + std::to_string(r.height()) +
                           (inside ? " inside" : " outside") + " the view " + std::to_string(view->width()) +
                           "x" + std::to_string(view->height()) + (whole ? ", text whole" : ", text cut") + ": " +
                           lines->toPlainText().toStdString());
            }
        } else if (step.verb == "filled") {
            // The category pages that hold their frame or panel (a frame
            // made when its page is first shown is not there before).
            std::string filled;
            for (const subcollection_tabsheet& record : m_window.shell().tab_pages) {
                for (const auto& [category, sheet] : record.categories) {
                    if (sheet && sheet->findChild<QWidget*>("psCategory")) {
                        filled += (filled.empty() ? "" : " ") + sheet->objectName().toStdString();
                    }
                }
            }
            trace_hook("filled pages: " + filled);
        } else if (step.verb == "design") {
            log_design(m_window);
        } else if (step.verb == "extras") {
            log_extras(m_window);
        } else if (step.verb == "tab") {
            const std::size_t blank = step.argument.rfind(' ');
            auto* tabs = qobject_cast<QTabWidget*>(find_named(step.argument.substr(0, blank)));
            const int index = blank == std::string::npos ? -1 : std::atoi(step.argument.c_str() + blank + 1);
            if (!tabs || index < 0 || index >= tabs->count()) {
                trace_hook("no tab " + step.argument);
            } else {
                post_click_at(tabs->tabBar(), tabs->tabBar()->tabRect(index).center());
            }
        } else if (step.verb == "clickwall") {
            QPoint at;
            if (!wall_point(m_window, step.argument, at)) {
                trace_hook("no wall " + step.argument);
            } else {
                QWidget* view = m_window.render_panel;
                const QPointF near(at.x() - 20, at.y() - 20);
                QCoreApplication::postEvent(view, new QMouseEvent(QEvent::MouseMove, near, view->mapToGlobal(near),
                                                                  Qt::NoButton, Qt::NoButton, Qt::NoModifier));
                post_click_at(view, at);
            }
        } else if (step.verb == "camera3d") {
            // The open 3D window's viewpoint (tenths of a millimetre) and horizontal angle (degrees).
            TForm3D* form = open_form3d();
            char text[160];
            if (form) {
                std::snprintf(text, sizeof text, "camera3d: at %.0f,%.0f,%.0f heading %.1f elevation %.1f view %.1f",
                              form->viewpoint.x, form->viewpoint.y, form->viewpoint.z, form->horizontal_angle,
                              form->vertical_angle, form->projector.get_hfov());
            }
            trace_hook(form ? std::string(text) : std::string("no widget Form3D"));
        } else if (step.verb == "raytraceshow") {
            // "<ms>": the least time between two showings of the open 3D
            // window's running ray trace (0: after every row).
            TForm3D* form = open_form3d();
            char* end = nullptr;
            const long ms = std::strtol(step.argument.c_str(), &end, 10);
            if (!form || end == step.argument.c_str() || *end != '\0' || ms < 0 || ms > 10000) {
                trace_hook(form ? "no interval in " + step.argument : std::string("no widget Form3D"));
            } else {
                form->set_raytrace_show_interval(static_cast<int>(ms));
                trace_hook("raytraceshow: every " + std::to_string(ms) + " ms");
            }
        } else if (step.verb == "clipped") {
            QWidget* root = step.argument == "modal" ? QApplication::activeModalWidget()
                                                     : qobject_cast<QWidget*>(find_named(step.argument));
            trace_hook(root ? "clipped " + step.argument + ":" + clipped_widgets(*root) : "no widget " + step.argument);
        } else if (step.verb == "sideways") {
            QWidget* root = step.argument == "modal" ? QApplication::activeModalWidget()
                                                     : qobject_cast<QWidget*>(find_named(step.argument));
            trace_hook(root ? "sideways " + step.argument + ":" + sideways_views(*root) : "no widget " + step.argument);
        } else if (step.verb == "wallsinview") {
            // Every wall's four corners of its outline in the main view, as it
            // shows them now: the walls with a corner outside the view are named.
            std::string outside;
            int walls = 0;
            const QWidget* view = m_window.render_panel;
            if (const zel::object_space* space = m_window.object_space()) {
                for (const auto& [id, w] : space->get_walls()) {
                    ++walls;
                    for (const double x : {0.0, static_cast<double>(w->get_width())}) {
                        for (const double z : {0.0, -static_cast<double>(w->get_thickness())}) {
                            const vector3<double> s = project(w->local_to_world(vector3<double>(x, 0.0, z)),
                                                              *m_window.current_camera(), *m_window.current_view_state);
                            if (s.x < 0 || s.y < 0 || s.x >= view->width() || s.y >= view->height()) {
                                outside += " " + id + "@" + std::to_string(static_cast<int>(s.x)) + "," +
                                           std::to_string(static_cast<int>(s.y));
                            }
                        }
                    }
                }
            }
            trace_hook("walls in view: " + std::to_string(walls) + " walls, view " + std::to_string(view->width()) +
                       "x" + std::to_string(view->height()) + ", outside:" + (outside.empty() ? " none" : outside));
        } else if (step.verb == "dragwall") {
            // "<wall id> <dx> <dy>": presses on the wall's middle and moves
            // the mouse by dx, dy pixels in ten steps before it lets go.
            std::istringstream in(step.argument);
            std::string id;
            int dx = 0;
            int dy = 0;
            in >> id >> dx >> dy;
            QPoint at;
            if (!in || !wall_point(m_window, id, at)) {
                trace_hook("no wall or distance in " + step.argument);
            } else {
                post_drag(m_window.render_panel, at, dx, dy);
            }
        } else if (step.verb == "dragat") {
            // "<path> <x> <y> <dx> <dy>": presses at that point of the widget
            // and moves the mouse by dx, dy pixels in ten steps before it lets go.
            const auto [widget, point] = widget_point(step.argument);
            std::istringstream in(step.argument);
            std::string path;
            int x = 0;
            int y = 0;
            int dx = 0;
            int dy = 0;
            in >> path >> x >> y >> dx >> dy;
            if (!widget || !in) {
                trace_hook("no widget, point or distance in " + step.argument);
            } else {
                post_drag(widget, point, dx, dy);
            }
        } else if (step.verb == "wheel") {
            // "<path> <x> <y> <delta>": the mouse wheel turned at that point of
            // the widget (120 a notch; positive: away from the user).
            const auto [widget, point] = widget_point(step.argument);
            std::istringstream in(step.argument);
            std::string path;
            int x = 0;
            int y = 0;
            int delta = 0;
            in >> path >> x >> y >> delta;
            if (!widget || !in) {
                trace_hook("no widget, point or delta in " + step.argument);
            } else {
                QCoreApplication::postEvent(widget, new QWheelEvent(QPointF(point), QPointF(widget->mapToGlobal(point)),
                                                                    QPoint(), QPoint(0, delta), Qt::NoButton,
                                                                    Qt::NoModifier, Qt::NoScrollPhase, false));
            }
        } else if (step.verb == "parts") {
            // "<type>": every object of that type in the design, nested ones
            // too, with its height above the floor, its size and its colour.
            bool any = false;
            if (const zel::object_space* space = m_window.object_space()) {
                for (const auto& [id, o] : space->get_objects()) {
                    if (o->class_id() != step.argument) {
                        continue;
                    }
                    const vector3<double> base = o->local_to_world(vector3<double>(0, 0, 0));
                    const refcount_ptr<zel::object_color> colour = o->get_color();
                    trace_hook("part: " + o->class_id() + " at height " + std::to_string(std::lround(base.y)) +
                               design_size_text(o) + " colour " + (colour ? colour->get_id() : std::string("none")));
                    any = true;
                }
            }
            if (!any) {
                trace_hook("part: no " + step.argument);
            }
        } else if (step.verb == "owners") {
            // "<type>": every object of that type in the design with the
            // objects it stands in, the nearest first (class and id).
            bool any = false;
            if (const zel::object_space* space = m_window.object_space()) {
                for (const auto& [id, o] : space->get_objects()) {
                    if (o->class_id() != step.argument) {
                        continue;
                    }
                    std::string text = "owners: " + o->class_id() + " " + id + " in";
                    for (const zel::object* up = o->get_parent(); up; up = up->get_parent()) {
                        text += " " + up->class_id() + " " + up->get_id();
                    }
                    trace_hook(text);
                    any = true;
                }
            }
            if (!any) {
                trace_hook("owners: no " + step.argument);
            }
        } else if (step.verb == "nested") {
            // "<type>": every object of that type that stands in another one,
            // with its parent's type, colour, article code, world position,
            // size and its error state and message key when it has one.
            bool any = false;
            if (const zel::object_space* space = m_window.object_space()) {
                for (const auto& [id, o] : space->get_objects()) {
                    if (o->class_id() != step.argument || !o->get_parent()) {
                        continue;
                    }
                    const vector3<double> base = o->local_to_world(vector3<double>(0, 0, 0));
                    const refcount_ptr<zel::object_color> colour = o->get_color();
                    trace_hook("nested: " + o->class_id() + " in " + o->get_parent()->class_id() + " colour " +
                               (colour ? colour->get_id() : std::string("none")) + " article " +
                               o->get_article_code() + " at " + std::to_string(std::lround(base.x)) + "," +
                               std::to_string(std::lround(base.y)) + "," + std::to_string(std::lround(base.z)) +
                               design_size_text(o) +
                               (o->get_error_state() ? " error " + std::to_string(o->get_error_state()) + " " +
                                                           o->get_error_msg_id()
                                                     : std::string()));
                    any = true;
                }
            }
            if (!any) {
                trace_hook("nested: no " + step.argument);
            }
        } else if (step.verb == "keys") {
            // "<type> <key>,<key>...": every object of that type in the design
            // with its display name, its world position and the values its
            // design entry holds under those keys ("-" for a key it lacks).
            std::istringstream in(step.argument);
            std::string type;
            std::string keys;
            in >> type >> keys;
            bool any = false;
            if (const zel::object_space* space = m_window.object_space()) {
                for (const auto& [id, o] : space->get_objects()) {
                    if (o->class_id() != type) {
                        continue;
                    }
                    xml::tag element;
                    o->write_to_xml(element);
                    const vector3<double> base = o->local_to_world(vector3<double>(0, 0, 0));
                    std::string text = "keys: " + type + " at " + std::to_string(std::lround(base.x)) + "," +
                                       std::to_string(std::lround(base.y)) + "," + std::to_string(std::lround(base.z)) +
                                       " \"" + o->get_display_name() + "\"";
                    std::istringstream names(keys);
                    for (std::string key; std::getline(names, key, ',');) {
                        const xml::tag* value = element.get_subtag(key);
                        text += " " + key + "=" + (value ? value->get_value() : std::string("-"));
                    }
                    trace_hook(text);
                    any = true;
                }
            }
            if (!any) {
                trace_hook("keys: no " + type);
            }
        } else if (step.verb == "under") {
            // "<x> <y>": the objects under that point of the main view, front
            // first, and the one a drag there would take ("none").
            std::istringstream in(step.argument);
            int x = 0;
            int y = 0;
            in >> x >> y;
            std::string text = "under " + step.argument + ":";
            for (const zel::object* o : interaction::objects_at_point(m_window.tool_view(), x, y)) {
                text += " " + o->class_id();
            }
            const zel::object* draggable = interaction::first_draggable_at(m_window.tool_view(), x, y);
            trace_hook(text + "; drags " + (draggable ? draggable->class_id() : std::string("none")));
        } else if (step.verb == "frontmeasures") {
            // Every label of the front view's measures and the box its text
            // takes in the main view ("<label> <x>,<y> <w>x<h>"), as the view
            // draws them now; none in the plan, none where the view draws
            // none (the room page's floor plan stage switches them off).
            glrenderpanel* panel = m_window.render_panel;
            std::string text = "front measures";
            if (panel) {
                text += " (" + std::to_string(panel->width()) + "x" + std::to_string(panel->height()) +
                        ", ruler " + std::to_string(panel->view().get_ruler_size()) + ")";
            }
            text += ":";
            if (panel && !m_window.is_top_view() && panel->get_object_space() &&
                panel->view().draws_front_measures(*panel->get_object_space())) {
                const glutil::main_view& view = panel->view();
                const glutil::overlay_context context{panel->get_object_space(), view.get_camera(),
                                                      view.get_projector(), view.get_fonts(),
                                                      view.get_ruler_size()};
                const glutil::label_extent_fn extent = glutil::font_extents(context);
                for (const glutil::measure_layout& m : glutil::drawn_front_measures(context)) {
                    const auto [tw, th] = extent(m.orientation, m.label);
                    const double x = m.width < 0.0 ? m.x + m.width : m.x;
                    const double y = m.height < 0.0 ? m.y + m.height : m.y;
                    const double left = x + (std::abs(m.width) - tw) * 0.5;
                    const double top = y + (std::abs(m.height) - th) * 0.5;
                    text += " " + m.label + " " + std::to_string(std::lround(left)) + "," +
                            std::to_string(std::lround(top)) + " " + std::to_string(tw) + "x" +
                            std::to_string(th) + ";";
                }
            }
            trace_hook(text);
        } else if (step.verb == "edits") {
            // Every wall-length edit's wall and text, as the view shows them.
            std::string text;
            for (const QPointer<QLineEdit>& edit : m_window.wall_width_edits()) {
                if (edit) {
                    text += " " + edit->objectName().toStdString() + "=" + edit->text().toStdString();
                }
            }
            trace_hook("edits:" + text);
        } else if (step.verb == "shot") {
            QWidget* shown = QApplication::activeModalWidget();
            const std::filesystem::path file = artifact_file(step.argument + ".png");
            const bool saved =
                save_test_picture((shown ? shown : &m_window)->grab().toImage(), QString::fromStdString(file.string()));
            trace_hook(std::string(saved ? "picture saved: " : "picture not saved: ") + file.string());
        } else if (step.verb == "screen") {
            // What the X server shows of the main window (a grab of the window
            // itself would paint it anew and hide what was left unflushed).
            const QRect area(m_window.mapToGlobal(QPoint(0, 0)), m_window.size());
            QScreen* screen = m_window.screen();
            const std::filesystem::path file = artifact_file(step.argument + ".png");
            const bool saved =
                screen && save_test_picture(screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage(),
                                            QString::fromStdString(file.string()));
            trace_hook(std::string(saved ? "picture saved: " : "picture not saved: ") + file.string());
        } else if (step.verb == "fits") {
            // "<path>": the named widget's window, its frame included, against the screen's free area.
            auto* widget = qobject_cast<QWidget*>(find_named(step.argument));
            QWidget* shown = widget ? widget->window() : nullptr;
            const QScreen* screen = shown ? shown->screen() : nullptr;
            if (!screen) {
                trace_hook("no window " + step.argument);
            } else {
                const QRect frame = shown->frameGeometry();
                const QRect free = screen->availableGeometry();
                trace_hook("fits " + step.argument + ": " + std::to_string(frame.left()) + "," +
                           std::to_string(frame.top()) + " " + std::to_string(frame.width()) + "x" +
                           std::to_string(frame.height()) + (free.contains(frame) ? " fits " : " does not fit ") +
                           std::to_string(free.width()) + "x" + std::to_string(free.height()));
            }
        } else if (step.verb == "active") {
            // The active window and the window system's focus window.
            QWidget* active = QApplication::activeWindow();
            QWindow* focus = QGuiApplication::focusWindow();
            trace_hook("active: " + (active ? active->objectName().toStdString() : std::string("none")) +
                       ", focus " + (focus ? focus->objectName().toStdString() : std::string("none")));
        } else if (step.verb == "screenof") {
            // "<path> <name>": what the X server shows of the named widget's
            // window, its frame included (a window that draws nothing shows so).
            std::istringstream in(step.argument);
            std::string path;
            std::string name;
            in >> path >> name;
            auto* widget = qobject_cast<QWidget*>(find_named(path));
            QWidget* shown = widget ? widget->window() : nullptr;
            QScreen* screen = shown ? shown->screen() : nullptr;
            const QRect area = shown ? shown->frameGeometry() : QRect();
            const std::filesystem::path file = artifact_file(name + ".png");
            const bool saved =
                screen && shown->isVisible() &&
                save_test_picture(screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage(),
                                  QString::fromStdString(file.string()));
            trace_hook(std::string(saved ? "picture saved: " : "picture not saved: ") + file.string());
        } else if (step.verb == "native") {
            trace_hook("native windows in the main window: " + native_children(m_window));
        } else if (step.verb == "texts") {
            // "<file> <name>": the texts of that window (a tool window beside a dialog, say).
            const std::size_t blank = step.argument.find(' ');
            std::ofstream out(artifact_file(step.argument.substr(0, blank)));
            std::set<QAction*> seen;
            if (blank != std::string::npos) {
                auto* named = qobject_cast<QWidget*>(find_named(step.argument.substr(blank + 1)));
                if (named) {
                    write_window_texts(out, *named, seen);
                } else {
                    trace_hook("no window " + step.argument.substr(blank + 1));
                }
            } else {
                write_window_texts(out, m_window, seen);
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    write_window_texts(out, *modal, seen);
                }
            }
            trace_hook(out ? "texts written" : "texts not written");
        } else if (step.verb == "room") {
            trace_hook("room: " + room_state(m_window));
        } else if (step.verb == "cursor") {
            trace_hook("cursor: " + m_window.get_cursor_name());
        } else if (step.verb == "state") {
            trace_hook("state: " + view_and_tool(m_window));
        } else if (step.verb == "geometry") {
            if (auto* widget = qobject_cast<QWidget*>(find_named(step.argument))) {
                // A dialog's widget counts from its own window: the dialogs
                // stand over the main window without being its children.
                const QWidget* frame = m_window.isAncestorOf(widget) ? &m_window : widget->window();
                const QRect r(widget->mapTo(frame, QPoint(0, 0)), widget->size());
                trace_hook("geometry " + step.argument + ": " + (widget->isVisible() ? "shown" : "hidden") +
                           " left " + std::to_string(r.left()) + " right " + std::to_string(r.right()) + " top " +
                           std::to_string(r.top()) + " bottom " + std::to_string(r.bottom()));
            } else {
                trace_hook("no widget " + step.argument);
            }
        } else if (step.verb == "screenshot") {
            const bool saved =
                save_test_picture(m_window.grab().toImage(), QString::fromStdString(step.argument));
            get_debug().log(saved ? DEBUG_TRACE : DEBUG_ERROR,
                            std::string(saved ? "Screenshot saved: " : "Screenshot not saved: ") + step.argument);
        } else if (step.verb == "dialog") {
            log_dialog();
        } else if (step.verb == "value") {
            // "<path>": the text of an edit (of a spin box or combo box too).
            QWidget* widget = qobject_cast<QWidget*>(find_named(step.argument));
            QLineEdit* edit = widget ? qobject_cast<QLineEdit*>(widget) : nullptr;
            if (!edit && widget) {
                edit = widget->findChild<QLineEdit*>();
            }
            trace_hook(edit ? "value " + step.argument + ": " + edit->text().toStdString()
                            : "no edit " + step.argument);
        } else if (step.verb == "guides") {
            std::string text = "guides:";
            if (const zel::object_space* space = m_window.object_space()) {
                for (const zel::guide& g : space->get_all_guides()) {
                    text += " " + std::to_string(g.get_axis()) + "@" + std::to_string(g.get_value());
                }
            }
            trace_hook(text);
        } else if (step.verb == "openings") {
            // The doors and windows of every wall: type, position in the wall and size.
            if (const zel::object_space* space = m_window.object_space()) {
                for (const auto& [id, w] : space->get_walls()) {
                    for (const zel::object* child : w->get_child_objects()) {
                        const vector3<int> p = child->get_position();
                        trace_hook("opening in " + id + ": type " + std::to_string(child->get_object_type()) + " at " +
                                   std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) +
                                   design_size_text(child));
                    }
                }
            }
        } else if (step.verb == "hoverwall") {
            // The pointer moved onto the middle of the wall's body, nothing pressed.
            QPoint at;
            if (!wall_point(m_window, step.argument, at)) {
                trace_hook("no wall " + step.argument);
            } else {
                QWidget* view = m_window.render_panel;
                for (const QPointF p : {QPointF(at.x() - 20, at.y() - 20), QPointF(at)}) {
                    QCoreApplication::postEvent(view, new QMouseEvent(QEvent::MouseMove, p, view->mapToGlobal(p),
                                                                      Qt::NoButton, Qt::NoButton, Qt::NoModifier));
                }
            }
        } else if (step.verb == "ghost") {
            // The placing ghosts in the design: size, the object they stand in, error state.
            bool any = false;
            if (const zel::object_space* space = m_window.object_space()) {
                for (const auto& [id, o] : space->get_objects()) {
                    if (const auto* box = dynamic_cast<const zel::placebox*>(o); box && box->get_master()) {
                        const zel::object* reference = box->get_reference();
                        trace_hook("ghost:" + design_size_text(box) + " in " +
                                   (reference ? reference->get_id() : std::string("none")) + " error " +
                                   std::to_string(box->get_error_state()));
                        any = true;
                    }
                }
            }
            if (!any) {
                trace_hook("ghost: none");
            }
        } else if (step.verb == "wallpixel") {
            QPoint at;
            trace_hook(wall_point(m_window, step.argument, at)
                           ? "wall pixel " + step.argument + ": " + std::to_string(at.x()) + " " + std::to_string(at.y())
                           : "no wall " + step.argument);
        } else if (step.verb == "window") {
            // The open dialog's (or the main window's) frame against the
            // screen's free area; "window <name>": the window of that widget.
            QWidget* shown = QApplication::activeModalWidget();
            shown = shown ? shown : &m_window;
            if (!step.argument.empty()) {
                auto* named = qobject_cast<QWidget*>(find_named(step.argument));
                shown = named ? named->window() : nullptr;
            }
            if (!shown) {
                trace_hook("no window " + step.argument);
            } else {
                QRect frame = shown->frameGeometry();
                // Without a window manager there is no frame: the room one would take
                // counts, growing from the window's position (its frame's) down and right;
                // a maximised window's frame is one a window manager fits to the free area.
                if (frame == shown->geometry() && !shown->isMaximized()) {
                    frame = QRect(shown->pos(), shown->size().grownBy(zel::ui::window_frame_allowance()));
                }
                const QScreen* screen = shown->screen();
                const QRect free = screen ? screen->availableGeometry() : QRect();
                trace_hook("window " + shown->objectName().toStdString() + ": " + std::to_string(frame.left()) +
                           "," + std::to_string(frame.top()) + " " + std::to_string(frame.width()) + "x" +
                           std::to_string(frame.height()) + (free.contains(frame) ? " fits " : " does not fit ") +
                           std::to_string(free.width()) + "x" + std::to_string(free.height()));
            }
        } else if (step.verb == "unmaximise") {
            // The main window back from maximised, as by its title bar's button.
            m_window.showNormal();
        } else if (step.verb == "choose") {
            // "<combo box path> <item text>": a click opens the box's list and a
            // click on the item in the list chooses it, as with the mouse.
            // A list's item is clicked where the list shows it; "#<n>" names a
            // list's n-th item (from 0) in any language.
            const std::size_t blank = step.argument.find(' ');
            QObject* chosen = find_named(step.argument.substr(0, blank));
            auto* combo = qobject_cast<QComboBox*>(chosen);
            const QString text = blank != std::string::npos ? QString::fromStdString(step.argument.substr(blank + 1)) : QString();
            const int index = combo && blank != std::string::npos ? combo->findText(text) : -1;
            auto* list = qobject_cast<QListWidget*>(chosen);
            QList<QListWidgetItem*> rows = list ? list->findItems(text, Qt::MatchExactly) : QList<QListWidgetItem*>();
            if (list && rows.isEmpty() && text.startsWith('#') && list->item(text.mid(1).toInt())) {
                rows.append(list->item(text.mid(1).toInt()));
            }
            if (!rows.isEmpty()) {
                list->scrollToItem(rows.front());
                post_click_at(list->viewport(), list->visualItemRect(rows.front()).center());
            } else if (index < 0) {
                trace_hook("no item " + step.argument);
            } else {
                post_click(combo);
                m_follow_up = [box = QPointer<QComboBox>(combo), index] { choose_in_list(box, index); };
            }
        } else if (step.verb == "checkitem") {
            // "<list path> <n>": a click on the check box of the list's n-th item (from 0).
            const std::size_t blank = step.argument.find(' ');
            auto* list = qobject_cast<QListWidget*>(find_named(step.argument.substr(0, blank)));
            QListWidgetItem* item =
                list && blank != std::string::npos ? list->item(std::atoi(step.argument.c_str() + blank + 1)) : nullptr;
            if (!item) {
                trace_hook("no item " + step.argument);
            } else {
                list->scrollToItem(item);
                QStyleOptionViewItem option;
                option.initFrom(list->viewport());
                option.rect = list->visualItemRect(item);
                option.features |= QStyleOptionViewItem::HasCheckIndicator;
                const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
                post_click_at(list->viewport(), box.center());
            }
        } else if (step.verb == "close") {
            trace_hook("closing the main window");
            m_window.close();
        } else if (step.verb == "await") {
        } else {
            trace_hook("unknown step " + step.verb);
        }
    }

    // Over the point, a press there, ten moves by (dx, dy) with the left
    // button held, and the release.
    static void post_drag(QWidget* view, const QPoint& at, int dx, int dy)
    {
        const auto post = [view](QEvent::Type type, const QPointF& p, Qt::MouseButton button, Qt::MouseButtons held) {
            QCoreApplication::postEvent(view,
                                        new QMouseEvent(type, p, view->mapToGlobal(p), button, held, Qt::NoModifier));
        };
        const QPointF start(at);
        post(QEvent::MouseMove, start - QPointF(2, 2), Qt::NoButton, Qt::NoButton);
        post(QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
        post(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 10; ++i) {
            post(QEvent::MouseMove, start + QPointF(dx * i / 10.0, dy * i / 10.0), Qt::NoButton, Qt::LeftButton);
        }
        post(QEvent::MouseButtonRelease, start + QPointF(dx, dy), Qt::LeftButton, Qt::NoButton);
    }

    // "<path> <x> <y>": the named widget and a point in its own pixels; no
    // widget when the name or the point is missing.
    static std::pair<QWidget*, QPoint> widget_point(const std::string& argument)
    {
        std::istringstream in(argument);
        std::string path;
        int x = 0;
        int y = 0;
        in >> path >> x >> y;
        auto* widget = qobject_cast<QWidget*>(find_named(path));
        return {in ? widget : nullptr, QPoint(x, y)};
    }

    // The open 3D window, or null.
    static TForm3D* open_form3d()
    {
        TForm3D* form = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            form = form ? form : dynamic_cast<TForm3D*>(top);
        }
        return form;
    }

    // Whether the start's splash window is shown. Once found, the splash is
    // asked itself: a picture step waiting for it to go asks at every settled
    // round, and looking through the top-level widgets walks every widget.
    bool splash_shown()
    {
        if (!m_splash) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QLatin1String("fSplash")) {
                    m_splash = top;
                }
            }
        }
        return m_splash && m_splash->isVisible();
    }

    bool awaited(const std::string& class_name) const
    {
        if (class_name == "layout") {
            return m_window.laid_out();
        }
        if (class_name == "orders") {
            return !admin::orders_database::opening_pending();
        }
        if (class_name.rfind("shown ", 0) == 0) {
            const auto* widget = qobject_cast<QWidget*>(find_named(class_name.substr(6)));
            return widget && widget->isVisible();
        }
        QWidget* modal = QApplication::activeModalWidget();
        return class_name == "none" ? modal == nullptr
                                    : modal && modal->isVisible() &&
                                          (modal->inherits(class_name.c_str()) ||
                                           modal->objectName().toStdString() == class_name);
    }

    static std::set<std::string> object_ids(TfMain& window)
    {
        std::set<std::string> ids;
        if (const zel::object_space* space = window.object_space()) {
            for (const auto& [id, o] : space->get_objects()) {
                if (!dynamic_cast<const zel::placebox*>(o)) {
                    ids.insert(id);
                }
            }
        }
        return ids;
    }

    TfMain& m_window;
    std::set<std::string> m_kept; // the objects "keep" remembered
    std::vector<script_step> m_steps;
    std::size_t m_next = 0;
    // How long a step waits for what it needs: an await for its window, a key
    // step for its dialog to be active; a menu's letter is pressed again
    // after a while without its menu.
    static constexpr qint64 await_ms = 20000;
    static constexpr qint64 activation_wait_ms = 10000;
    static constexpr qint64 menu_letter_again_ms = 4000;
    QElapsedTimer m_waiting; // since the current step began to wait; invalid when it does not
    bool m_in_step_loop = false; // a step runs the events between its own ones
    int m_menu_retries = 0; // times the current menu's letter or right-click was made again
    std::optional<std::size_t> m_menu_step_again; // the menu step that follows the opener played again
    bool m_splash_waited = false; // a picture of the screen waited for the splash to go
    int m_sheet_tries = 0; // times the tabs around a frame's page were clicked before the frame was made
    std::function<void()> m_follow_up; // the rest of the step before, played once the program has settled
    settle_watch m_settle;
    QPointer<QWidget> m_splash;
    QElapsedTimer m_clock; // since the player was made
    std::ofstream m_times; // ZEL2_TEST_SCRIPT_TIMES
    paint_watch m_paints;
    paint_watch m_step_paints; // since the last "paints" step
    long m_paints_timed = 0;       // the counts at the last line of m_times
    long m_compositions_timed = 0;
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

void close_when_no_dialog(TfMain& window, int ms, int layout_waits = 0);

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
    close_when_no_dialog(window, static_cast<int>(ms));
}

// The quit timer's end: a question still open (the room height at the start)
// is cancelled first, a shown window closes only after its first layout (a
// quit already due when the message loop starts waits for it, up to 20 s),
// and the window closes once the question has gone.
void close_when_no_dialog(TfMain& window, int ms, int layout_waits)
{
    zel::ui::single_shot_guarded(ms, &window, "quit timer", [&window, layout_waits] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            trace_hook("cancelling the dialog " + dialog->objectName().toStdString());
            dialog->reject();
            close_when_no_dialog(window, 200, layout_waits);
            return;
        }
        constexpr int layout_wait_ms = 50;
        if (window.isVisible() && !window.laid_out() && !window.is_terminating() &&
            layout_waits * layout_wait_ms < 20000) {
            if (layout_waits == 0) {
                trace_hook("quit waits for the first layout");
            }
            close_when_no_dialog(window, layout_wait_ms, layout_waits + 1);
            return;
        }
        if (const char* page = std::getenv("ZEL2_SCREENSHOT_PAGE"); page && *page) {
            window.pcMainTabs->setCurrentIndex(std::atoi(page));
            QCoreApplication::processEvents();
        }
        if (const char* shot = std::getenv("ZEL2_SCREENSHOT"); shot && *shot) {
            const bool saved =
                save_test_picture(window.grab().toImage(), QString::fromLocal8Bit(shot));
            get_debug().log(saved ? DEBUG_TRACE : DEBUG_ERROR,
                            std::string(saved ? "Screenshot saved: " : "Screenshot not saved: ") + shot);
        }
        log_catalogue_pages(window);
        trace_hook("closing the main window");
        window.close();
    });
}

} // namespace

// ZEL2_TEST_CLOCK: the fixed local time ("2026-03-14T10:30:00") of the order
// dates and printed pages.
void install_test_clock()
{
    const char* clock = std::getenv("ZEL2_TEST_CLOCK");
    if (!clock || !*clock) {
        return;
    }
    const QDateTime when = QDateTime::fromString(QString::fromLocal8Bit(clock), Qt::ISODate);
    if (!when.isValid()) {
        get_debug().log(DEBUG_ERROR, std::string("ZEL2_TEST_CLOCK is no date and time: ") + clock);
        return;
    }
    const double fixed = order_ui::to_ole_date(when);
    admin::set_order_clock([fixed] { return fixed; });
}

// ZEL2_FIRST_FRAME_STAMP: at the first picture an OpenGL view of the window
// shows (its first buffer swap), the steady clock's time in nanoseconds goes
// to the named file (the start-up benchmark ends the run with the quit timer).
void install_first_frame_stamp(TfMain& window)
{
    const char* stamp = std::getenv("ZEL2_FIRST_FRAME_STAMP");
    if (!stamp || !*stamp) {
        return;
    }
    const std::string file = stamp;
    const char* picture_file = std::getenv("ZEL2_FIRST_FRAME_PICTURE");
    const std::string picture = picture_file ? picture_file : "";
    auto done = std::make_shared<bool>(false);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        auto* view = dynamic_cast<glpanel*>(child);
        if (!view) {
            continue;
        }
        view->after_each_frame(&window, [file, picture, done, view] {
            if (*done) {
                return;
            }
            *done = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::ofstream(file) << static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec << "\n";
            trace_hook("first frame shown: " + view->objectName().toStdString());
            if (!picture.empty()) {
                // ZEL2_FIRST_FRAME_PICTURE: the view's picture as that first
                // frame left it in its framebuffer, read without drawing anew.
                view->makeCurrent();
                const int width = view->width() * view->devicePixelRatio();
                const int height = view->height() * view->devicePixelRatio();
                QImage image(width, height, QImage::Format_RGBX8888);
                QOpenGLFunctions* gl = view->context()->functions();
                gl->glBindFramebuffer(GL_FRAMEBUFFER, view->defaultFramebufferObject());
                gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
                gl->glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
                view->doneCurrent();
                const bool saved =
                    save_test_picture(image.mirrored(false, true), QString::fromStdString(picture));
                trace_hook(std::string(saved ? "first frame saved: " : "first frame not saved: ") + picture);
            }
        });
    }
}

void install_test_hooks(TfMain& window)
{
    install_first_frame_stamp(window);
    if (const char* walk = std::getenv("ZEL2_MENU_WALK"); walk && *walk) {
        (new menu_walk(window, walk))->start();
    }
    install_quit_timer(window);
    if (const char* script = std::getenv("ZEL2_TEST_SCRIPT"); script && *script) {
        (new script_player(window, parse_script(script)))->start();
    }
}
