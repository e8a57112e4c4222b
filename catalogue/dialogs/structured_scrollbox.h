// TfrStructuredScrollbox: rows of controls stacked under a header. Each row
// (a base_scrollbox_entry) makes its own controls on the frame's scroll box,
// places them in the header's columns and shows one entry of a size model;
// the frame numbers and keeps the rows, translates the header captions and
// lays the rows out again whenever a column changes. The embedding dialog
// declares the header sections, then calls add_header per column, translate,
// and add_entry per row.
#pragma once

#include "catalogue/part_base/edit_sizes.h"
#include "util/refcount_ptr.h"

#include <QWidget>

#include <string>
#include <vector>

class QFrame;
class QHeaderView;
class QScrollArea;

// The column widths in pixels, in section order, and the row height.
struct sb_entry_size
{
    std::vector<int> widths;
    int height = 18;
};

class base_scrollbox_entry
{
public:
    base_scrollbox_entry() = default;
    virtual ~base_scrollbox_entry();
    base_scrollbox_entry(const base_scrollbox_entry&) = delete;
    base_scrollbox_entry& operator=(const base_scrollbox_entry&) = delete;

    // Places the row's controls at top = row * height.
    virtual void set_position(int row, const sb_entry_size& layout);
    // Shows the row's model entry again.
    virtual void update();
    // The width the column needs for this row's text to show whole (0: none of its own).
    virtual int needed_width(int column) const;

    void set_sizes(const refcount_ptr<zel::edit_sizes>& sizes);
    int get_index() const { return m_index; }
    void set_index(int index) { m_index = index; }

protected:
    int m_index = 0;
    refcount_ptr<zel::edit_sizes> m_sizes;
};

class TfrStructuredScrollbox : public QWidget
{
public:
    explicit TfrStructuredScrollbox(QWidget* parent = nullptr);
    ~TfrStructuredScrollbox() override;

    void add_header(const std::string& key) { m_headers.push_back(key); }
    // Section i's caption: the translation of key i; sections without a key keep theirs.
    void translate();
    // The row's index becomes the number of rows before it; then a relayout.
    void add_entry(const refcount_ptr<base_scrollbox_entry>& entry);
    // No section below 20 pixels; every row placed in the columns.
    void relayout();
    // Each section at least as wide as its caption and as each row needs it
    // (never narrowed); answers the sections' whole width.
    int fit_columns();
    void update_entries();
    void hcScrollHeaderSectionTrack() { relayout(); }
    void hcScrollHeaderSectionResize() { relayout(); }

    QHeaderView* header() const { return hcScrollHeader; }
    // The parent of the rows' controls.
    QWidget* rows_parent() const { return m_rows; }
    unsigned entry_count() const { return static_cast<unsigned>(m_entries.size()); }
    int get_row_height() const { return m_row_height; }

private:
    std::vector<refcount_ptr<base_scrollbox_entry>> m_entries;
    std::vector<std::string> m_headers;
    const int m_row_height = 18;
    bool m_laying_out = false;
    QFrame* pnlMain;
    QScrollArea* scrbMain;
    QHeaderView* hcScrollHeader;
    QWidget* m_rows;
};
