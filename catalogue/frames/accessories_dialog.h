// TfAccessories: the modal dialog in which the user sets the amounts of the
// loose accessories of the order: one page per category, one sub-page per
// sub-category (none when a category has only one), one row per accessory
// with a spin box for its amount. Obsolete accessories show only while their
// amount is not 0, greyed. OK stores the amounts and, when one changed, tells
// the design on the accessories channel; Cancel changes nothing.
#pragma once

#include "util/refcount_ptr.h"

#include <QDialog>

#include <map>
#include <string>
#include <vector>

class QSpinBox;
class QTabWidget;
class QToolButton;

namespace zel {
class accessory;
class accessory_category;
class object_space;
} // namespace zel

// The channel and message with which the dialog tells the design that amounts changed.
inline constexpr const char* accessories_changed_message = "MSG_ACCESSORIES_CHANGED";

class TfAccessories : public QDialog
{
public:
    // The categories belong to the collection; the space receives the message (may be null).
    TfAccessories(QWidget* owner, std::vector<refcount_ptr<zel::accessory_category>> categories,
                  zel::object_space* space);
    ~TfAccessories() override;

    // The accessory to show and focus; empty: none.
    void set_focus_code(const std::string& code) { m_focus_code = code; }

    // Builds the pages on the first show and brings the focus accessory forward.
    void FormShow();
    void sbOKClick();
    void sbCancelClick();

    QTabWidget* pcAccessories;
    QToolButton* sbOK;
    QToolButton* sbCancel;
    // The spin box of each accessory shown.
    const std::map<zel::accessory*, QSpinBox*>& spin_edits() const { return m_spin_edits; }
    // The spin box of the focus accessory; null when none was found.
    QSpinBox* get_focus_edit() const { return m_focus_edit; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build_pages();

    std::vector<refcount_ptr<zel::accessory_category>> m_categories;
    zel::object_space* m_space;
    std::string m_focus_code;
    bool m_filled = false;
    std::map<zel::accessory*, QSpinBox*> m_spin_edits;
    int m_focus_page = -1;
    QTabWidget* m_focus_sub_pages = nullptr;
    int m_focus_sub_page = -1;
    QSpinBox* m_focus_edit = nullptr;
};

// Shows the dialog on the accessory (empty: no focus); after OK the design
// takes one undo step. Answers whether OK was pressed.
bool show_accessories_dialog(const std::string& code);
// The dialog on the first accessory of the category that is not obsolete.
bool show_accessories_category(const std::string& category_code);
