// TfrEditSizes: the rows of a size model (zel::edit_sizes) under a header of
// five columns: the item's name, its size in whole millimetres (an edit, or
// an editable pick list of the entry's standard sizes), a Fixed box and the
// entry's least and greatest size. A size is handed to the model when its
// field is left or Enter is pressed; the model spreads the difference over
// the free entries and applies it, and every row shows the result. Any key
// in a size field fixes the row. A text that is no whole number, a size
// outside the entry's limits or one the others cannot take up is told and the
// field shows again what it held when it got the focus. A size field that
// gets the focus marks its object in the views.
#pragma once

#include "util/refcount_ptr.h"

#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QHeaderView;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace zel {
class edit_sizes;
}

// The five column widths in pixels and the row height.
struct entry_layout
{
    int widths[5] = {67, 65, 65, 65, 65};
    int height = 18;
};

// One row: the item label, the Fixed box (never a tab stop), the two limit
// labels and a size control of the subclass.
class scrollbox_entry_abstract
{
public:
    scrollbox_entry_abstract(QWidget* parent, const QString& label, bool fixed, int min, int max, bool round_down);
    virtual ~scrollbox_entry_abstract();
    scrollbox_entry_abstract(const scrollbox_entry_abstract&) = delete;
    scrollbox_entry_abstract& operator=(const scrollbox_entry_abstract&) = delete;

    // Whether the size was changed since the last question.
    virtual bool is_modified() = 0;
    // Shows a size (tenths of a millimetre) in whole millimetres.
    virtual void set_value(int size) = 0;
    // The typed size in tenths; 0 for a text that is no whole number.
    virtual int get_value() const = 0;
    // Places the labels and the Fixed box in the columns of row index.
    virtual void set_position(int index, const entry_layout& layout);
    virtual QWidget* get_control() const = 0;
    // The size control's text.
    virtual QString text() const = 0;

    void remember_value() { m_remembered = get_value(); }
    void restore_value() { set_value(m_remembered); }
    QCheckBox* fixed_box() const { return m_fixed; }
    void set_fixed(bool fixed);
    bool is_fixed() const;
    void set_round_down(bool value) { m_round_down = value; }
    bool get_round_down() const { return m_round_down; }
    QLabel* item_label() const { return m_item; }
    QLabel* min_label() const { return m_min; }
    QLabel* max_label() const { return m_max; }
    // The text set_value shows for a size.
    QString shown(int size) const;
    bool shows(int size) const { return text() == shown(size); }

protected:

    QLabel* m_item;
    QCheckBox* m_fixed;
    QLabel* m_min;
    QLabel* m_max;
    bool m_round_down;
    int m_remembered = 0;
};

class scrollbox_entry_edit : public scrollbox_entry_abstract
{
public:
    scrollbox_entry_edit(QWidget* parent, const QString& label, int size, bool fixed, int min, int max,
                         bool round_down);
    bool is_modified() override;
    void set_value(int size) override;
    int get_value() const override;
    void set_position(int index, const entry_layout& layout) override;
    QWidget* get_control() const override;
    QString text() const override;

private:
    QLineEdit* m_edit;
};

class scrollbox_entry_combobox : public scrollbox_entry_abstract
{
public:
    scrollbox_entry_combobox(QWidget* parent, const QString& label, int size, bool fixed, int min, int max,
                             bool round_down);
    bool is_modified() override;
    void set_value(int size) override;
    int get_value() const override;
    void set_position(int index, const entry_layout& layout) override;
    QWidget* get_control() const override;
    QString text() const override;
    QComboBox* combo() const { return m_combo; }

private:
    QComboBox* m_combo;
};

class TfrEditSizes : public QWidget
{
public:
    explicit TfrEditSizes(QWidget* parent = nullptr);
    ~TfrEditSizes() override;

    // The header captions.
    void translate();
    // How sizes are shown: rounded down to whole millimetres (set before set_sizes).
    void set_round_down(bool value);
    // Attaches the model (not owned) and builds one row per entry.
    void set_sizes(zel::edit_sizes* model);
    // Shows every entry again.
    void update_rows();
    // Writes every row into the model and redistributes; a row that holds no
    // whole number keeps its entry's size. False when the sizes do not fit.
    bool store_rows();
    // Commits the size field that has the focus (the OK buttons take none).
    // False, told and restored, when its size was refused.
    bool commit_focused();
    // The header's tracking: no column below 20 pixels, the rows follow.
    void HeaderControl1SectionTrack();

    unsigned row_count() const { return static_cast<unsigned>(m_rows.size()); }
    scrollbox_entry_abstract& row(unsigned index) const { return *m_rows[index].get(); }
    QHeaderView* header() const { return HeaderControl1; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    entry_layout current_layout() const;
    // Each column as wide as its caption and, for the items, the widest name
    // of the rows (never narrower than it starts).
    void fit_columns();
    // The row whose size control (or Fixed box) is the sender, -1 for none.
    int row_of(const QObject* sender) const;
    void size_enter(QObject* sender);
    void size_exit(QObject* sender);
    void size_key_down(QObject* sender, int key);
    void size_click(QObject* sender);
    void fixed_click(QObject* sender);
    bool commit_row(int index);
    void tell_refused(int index, const QString& typed);

    std::vector<refcount_ptr<scrollbox_entry_abstract>> m_rows;
    zel::edit_sizes* m_sizes = nullptr;
    bool m_round_down = false;
    bool m_committing = false;
    QFrame* Panel1;
    QHeaderView* HeaderControl1;
    QScrollArea* ScrollBox1;
    QWidget* m_rows_area;
};
