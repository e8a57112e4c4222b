// The menu walk of unattended test runs: it opens every menu of the main
// window with synthetic mouse events, clicks every item (the language items
// after the others, Exit last), takes a picture of each window an item opens,
// checks that it fits the smallest screen the program supports, and closes it
// with the Escape key (with its close button when Escape leaves it open).
// Every step goes to the debug log ("Menu walk: ..."); a step that cannot be
// done is logged as an error. Each step comes once the program has settled
// after the one before (settle_watch.h), from a timer, so the walk goes on
// inside the message loops of modal windows.
#pragma once

#include "Main/forms/settle_watch.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class TfMain;

class menu_walk : public QObject
{
public:
    // The smallest screen every window must fit.
    static constexpr QSize smallest_screen{1366, 768};

    // Pictures go to `picture_folder` (created when missing).
    menu_walk(TfMain& window, std::filesystem::path picture_folder);
    ~menu_walk() override;

    // Begins the walk once the message loop runs.
    void start();

private:
    // One item: the menu actions from the menu bar down to it.
    struct item
    {
        std::vector<QAction*> path;
        QString name;
    };

    void collect(QMenu* menu, std::vector<QAction*> path, const QString& name, std::vector<item>& out,
                 std::vector<item>& languages);
    // The step once the program has settled.
    void then(std::function<void()> step);
    // Milliseconds the current step has waited for its menu or window; starts with the first call.
    qint64 waited();
    void next_item();
    void open_level(int level);
    void click_leaf(QMenu* popup, QAction* leaf);
    void look_for_windows();
    void close_window(QWidget* shown, int attempt);
    void finish();

    // Synthetic input.
    static void click_at(QWidget* target, const QPoint& local);
    static void press_key(QWidget* target, int key);

    QSet<QWidget*> visible_windows() const;
    void picture(const QString& what);
    void fail(const QString& what);
    void trace(const QString& what);

    TfMain& m_window;
    std::filesystem::path m_folder;
    std::vector<item> m_items;
    std::size_t m_next = 0;
    const item* m_current = nullptr;
    QSet<QWidget*> m_before;
    QPointer<QWidget> m_shown;
    bool m_triggered = false;
    int m_pictures = 0;
    int m_windows = 0;
    int m_failures = 0;
    bool m_finished = false;
    QElapsedTimer m_waiting;
    settle_watch m_settle;
};
