// TListEdit: a two-column grid control, a name on the left and an editable
// value on the right of every row (the light-rail dialog lists its lamps and
// their positions in it). One row at a time is edited in place: an edit box
// moves onto the selected row's value. Its text reaches the row only through
// commit, which runs when the edit is left, another row is selected, Enter,
// Up or Down is pressed, or the grid is clicked; the owner may refuse the text
// (on_validate) and hears of every commit (on_changed).
#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;

struct TListEditItem
{
    std::string name;
    std::string value;
};

class TListEdit : public QWidget
{
public:
    using select_event = std::function<void(TListEdit* sender, int index)>;
    using change_event = std::function<void(TListEdit* sender, int index)>;
    using validate_event = std::function<bool(const std::string& text)>;

    explicit TListEdit(QWidget* owner);
    ~TListEdit() override;

    // Appends a copy; the control's height becomes rows × row height.
    void add_item(const TListEditItem& item);
    // Deselects (committing the edited row), then removes every item; the
    // height stays until the next add_item.
    void clear();
    // The edited row, -1 for none.
    int get_selected() const { return m_selected; }
    // A valid index commits the edited row and opens the edit on that row's
    // value, all of it selected, with the input focus; any other index commits
    // and closes the edit. Reports the new index (-1 when closed) to on_select.
    void select(int index);
    // A copy of the row; index must be a row's.
    TListEditItem get_item(int index) const;
    int get_count() const { return static_cast<int>(m_items.size()); }
    // Stores the edit's text in the selected row unless on_validate refuses
    // it, then tells on_changed (refused or not); nothing without a selection.
    void commit();

    int get_row_height() const { return m_row_height; }
    int get_divider() const { return m_divider; }
    // The in-place edit (hidden while no row is selected).
    QLineEdit* get_edit() const;

    select_event on_select;
    change_event on_changed;
    validate_event on_validate;

    // As high as its rows.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class grid;
    class field;

    void place_edit();

    std::vector<TListEditItem> m_items;
    int m_row_height = 18;
    int m_divider = 0;
    int m_selected = -1;
    bool m_committing = false;
    grid* m_grid = nullptr;
    field* m_edit = nullptr;
};
