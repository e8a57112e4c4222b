// Reading a built context menu back as plain values: the names of its
// top-level items, a submenu or entry by its name, and the entries of a
// group as "name: caption" with " [x]" for a ticked and " (off)" for a
// greyed entry.
#pragma once

#include <QAction>
#include <QMenu>

#include <string>
#include <vector>

namespace menu_tree {

inline std::string name_of(const QAction* a)
{
    return (a->menu() ? a->menu()->objectName() : a->objectName()).toStdString();
}

inline std::vector<std::string> top_names(const QMenu& menu)
{
    std::vector<std::string> names;
    for (const QAction* a : menu.actions()) {
        names.push_back(name_of(a));
    }
    return names;
}

inline QMenu* submenu(const QMenu& menu, const std::string& name)
{
    for (const QAction* a : menu.actions()) {
        if (a->menu() && a->menu()->objectName().toStdString() == name) {
            return a->menu();
        }
    }
    return nullptr;
}

inline QAction* entry(const QMenu* menu, const std::string& name)
{
    for (QAction* a : menu->actions()) {
        if (!a->menu() && a->objectName().toStdString() == name) {
            return a;
        }
    }
    return nullptr;
}

// The entries of a group; an entry whose caption is its key shows the key alone.
inline std::vector<std::string> captions(const QMenu& menu)
{
    std::vector<std::string> lines;
    for (const QAction* a : menu.actions()) {
        std::string line = name_of(a);
        const std::string caption = (a->menu() ? a->menu()->title() : a->text()).toStdString();
        if (caption != line) {
            line += ": " + caption;
        }
        if (a->isChecked()) {
            line += " [x]";
        }
        if (!a->isEnabled()) {
            line += " (off)";
        }
        lines.push_back(line);
    }
    return lines;
}

// Empties the menu and frees its submenus, as the program does before a fill.
inline void clear(QMenu& menu)
{
    menu.clear();
    for (QMenu* sub : menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        delete sub;
    }
}

} // namespace menu_tree
