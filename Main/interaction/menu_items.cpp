/*
 * Connects each item's triggered signal to its own callback at construction, passing on the object
 * or remark it carries, with the item's text handed to the guard.
 */
#include "Main/interaction/menu_items.h"

#include "modelbase/ui/command_guard.h"

TMenuItemEx::TMenuItemEx(QObject* owner, zel::object* object) : QAction(owner), m_object(object)
{
    // Connected first, so it runs before every handler connected later.
    connect(this, &QAction::triggered, this, [this] {
        // Tested when the item is chosen, so the callback can be set after construction; an empty
        // one is skipped.
        if (OnObjectClick) {
            zel::ui::run_guarded(text().toStdString(), [this] { OnObjectClick(this, m_object); });
        }
    });
}

TMenuItemEx::~TMenuItemEx() = default;

TMenuItemEx_Remark::TMenuItemEx_Remark(QObject* owner, zel::object_space* space, unsigned index)
    : QAction(owner), m_space(space), m_index(index)
{
    connect(this, &QAction::triggered, this, [this] {
        if (OnRemarkClick) {
            zel::ui::run_guarded(text().toStdString(), [this] { OnRemarkClick(this, m_space, m_index); });
        }
    });
}

TMenuItemEx_Remark::~TMenuItemEx_Remark() = default;
