// TFormEditModuleDepths and TFormEditModuleHeights: the depths (with where
// each module sits in the interior's depth) or the heights of the modules of
// one walled interior, one row per module in the structured scroll box. A
// size is handed to the model when Enter is pressed, a list size is picked
// or the box is left, never on each key: the model applies it at once, to
// every module the row's size fits (depths; heights of a linked row), so the
// views follow. A text that is no whole number or a size outside the row's
// limits is told and the box shows the model's size again. The dialogs keep
// or revert nothing themselves: the command that opens them does.
#pragma once

#include "catalogue/dialogs/structured_scrollbox.h"

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace zel {
class edit_sizes;
class object;
class walled_interior;
} // namespace zel

// One row of the depth or height dialog: the item label, the size box (an
// editable list of the standard sizes), the depth rows' position box and the
// two limit labels.
class scbe_module_size : public base_scrollbox_entry
{
public:
    // with_position: a depth row, whose position box chooses the alignment.
    scbe_module_size(QWidget* parent, const QString& label, int size, int min, int max, bool with_position);
    ~scbe_module_size() override;

    void fill_sizes(const std::vector<int>& sizes);
    void set_position(int row, const sb_entry_size& layout) override;
    // The item column: the row's name with the 5 pixels it stands in; a
    // depth row's position column: its box's longest choice.
    int needed_width(int column) const override;
    // The box shows the entry's size in millimetres with the decimals it has.
    void update() override;
    // Hands the box's text to the model; false, told, when it was refused.
    bool size_change();
    // Whether the box shows something other than its entry's size.
    bool is_edited() const;

    void set_linked(bool linked) { m_linked = linked; }
    bool is_linked() const { return m_linked; }
    QComboBox* size_box() const { return m_size; }
    QComboBox* position_box() const { return m_position; }
    QLabel* item_label() const { return m_item; }

    std::function<void(zel::edit_sizes&)> on_changed;

private:
    class watcher;
    void position_change();
    void box_enter();
    void box_exit();
    void tell_refused(const QString& typed);

    QLabel* m_item;
    QComboBox* m_size;
    QComboBox* m_position = nullptr;
    QLabel* m_min;
    QLabel* m_max;
    bool m_linked = false;
    bool m_committing = false;
    watcher* m_watcher;
};

class scbe_module_depth : public scbe_module_size
{
public:
    scbe_module_depth(QWidget* parent, const QString& label, int size, int min, int max)
        : scbe_module_size(parent, label, size, min, max, true)
    {
    }
};

class scbe_module_height : public scbe_module_size
{
public:
    scbe_module_height(QWidget* parent, const QString& label, int size, int min, int max)
        : scbe_module_size(parent, label, size, min, max, false)
    {
    }
};

class TFormEditModuleSizes : public QDialog
{
public:
    // depths: the depth dialog (position column), else the height dialog.
    TFormEditModuleSizes(QWidget* owner, const refcount_ptr<zel::edit_sizes>& model, bool depths);
    ~TFormEditModuleSizes() override;

    // Heights: whether a size typed in one row goes to every module.
    void set_linked(bool linked);
    void sbOKClick();
    void sbCancelClick();
    void entry_changed(zel::edit_sizes& model);

    TfrStructuredScrollbox* frame() const { return frStructuredScrollbox1; }
    unsigned row_count() const { return static_cast<unsigned>(m_rows.size()); }
    scbe_module_size& row(unsigned index) const { return *m_rows[index]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TfrStructuredScrollbox* frStructuredScrollbox1;
    std::vector<scbe_module_size*> m_rows;
    // Why OK is off: shown while the new sizes meet another object.
    QLabel* lblConflict;
    QPushButton* sbOK;
    QPushButton* sbCancel;
};

class TFormEditModuleDepths : public TFormEditModuleSizes
{
public:
    TFormEditModuleDepths(QWidget* owner, const refcount_ptr<zel::edit_sizes>& model)
        : TFormEditModuleSizes(owner, model, true)
    {
    }
};

class TFormEditModuleHeights : public TFormEditModuleSizes
{
public:
    TFormEditModuleHeights(QWidget* owner, const refcount_ptr<zel::edit_sizes>& model)
        : TFormEditModuleSizes(owner, model, false)
    {
    }
};

namespace zel {

// The depths or heights of the interior's modules: OK asks for an undo step
// for the interior, Cancel returns to the last undo step (the model emptied
// first). True after OK.
bool show_edit_module_depths_dialog(QWidget* parent, walled_interior& interior);
bool show_edit_module_heights_dialog(QWidget* parent, walled_interior& interior);

// The interior menu's "UIGEN_CHANGE_DEPTH" and "UIGEN_EDIT_HEIGHTS".
void cm_edit_module_depths(QObject* sender, object* o);
void cm_edit_module_heights(QObject* sender, object* o);

} // namespace zel
