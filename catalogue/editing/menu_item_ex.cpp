// Menu items with a data event that runs first.
#include "catalogue/editing/menu_item_ex.h"

#include "modelbase/ui/command_guard.h"

namespace quorvane {

TMenuItemEx::TMenuItemEx(QObject* owner, zel::object* object) : QAction(owner), m_object(object)
{
    // Connected first, so it runs before every handler connected later. A
    // failing data event is logged and told under the item's text; the
    // ordinary handlers still run.
    connect(this, &QAction::triggered, this, [this] {
        if (OnDataClick) {
            zel::ui::run_guarded(text().toStdString(), [this] { OnDataClick(this, m_object); });
        }
    });
}

TMenuItemEx::~TMenuItemEx() = default;

void TMenuItemEx::Click()
{
    trigger();
}

TMenuItemEx_AnsiString::TMenuItemEx_AnsiString(QObject* owner, zel::object* object) : TMenuItemEx(owner, object)
{
}

TMenuItemEx_AnsiString::~TMenuItemEx_AnsiString() = default;

} // namespace quorvane
