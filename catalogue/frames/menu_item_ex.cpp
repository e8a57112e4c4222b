// Menu items with a data event that runs first.
#include "catalogue/frames/menu_item_ex.h"

namespace quorvane {

TMenuItemEx::TMenuItemEx(QObject* owner, zel::object* object) : QAction(owner), m_object(object)
{
    // Connected first, so it runs before every handler connected later.
    connect(this, &QAction::triggered, this, [this] {
        if (OnDataClick) {
            OnDataClick(this, m_object);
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
