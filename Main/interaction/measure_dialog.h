// measure_dialog: what the measuring dialogs share. Their values are int
// fields in tenths of a millimetre, each bound to an edit; leaving an edit
// makes it the last edit, and entering another edit, Enter or OK applies the
// last edit: the field is read (a text that is no whole number, or a negative
// one, is reported in a message box with an empty caption), the dialog
// clamps, couples and writes its values and redraws its preview. The dialog
// stands at the bottom right of the screen and can switch the main view
// between the top and the front view. Results: 1 keep, 2 cancel.
#pragma once

#include "util/refcount_ptr.h"

#include <QDialog>

#include <initializer_list>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class room_view;

namespace util {
class member_wrapper;
}

namespace zel {
class object;
class translation_repository;
} // namespace zel

namespace zel::ui {
class range_line;
}

class measure_dialog : public QDialog
{
public:
    measure_dialog(room_view& view, zel::translation_repository* texts, QWidget* parent = nullptr);
    ~measure_dialog() override;

    // The event handlers of the scheme.
    void editExit(QWidget* sender);
    void editEnter(QWidget* sender);
    void editKeyUp(QWidget* sender, int key);
    void sbOKClick();
    void sbCancelClick();
    void sbChangeViewClick();

    QWidget* last_edit() const { return m_last_edit; }
    QPushButton* sbOK = nullptr;
    QPushButton* sbCancel = nullptr;
    QPushButton* sbChangeView = nullptr;
    // Above the view row: the range of the focused edit, or why its text
    // lies outside (red, the edit marked as it is typed).
    QLabel* lblRange = nullptr;

protected:
    // Binds the edit to the field for the dialog's lifetime and watches its focus and keys.
    void bind(QLineEdit* edit, int* field, double scale = 10.0, bool allow_negative = false);
    // Binds the edits to their fields, in order.
    void bind_all(std::initializer_list<std::pair<QLineEdit*, int*>> bindings);
    // A named edit on the parent.
    static QLineEdit* make_edit(QWidget* parent, const char* name);
    // The dialog's column: the heading, the groups, the view row (the hint
    // and the view switch) and the OK and Cancel row.
    void lay_out(QLabel* heading, std::initializer_list<QWidget*> groups, QLabel* change_view_hint);
    // The texts of OK and Cancel.
    void set_button_texts();
    // Applies the last edit: read and report, then apply_values, the
    // controls, the preview and the main view.
    void apply();
    // The dialog's clamps, couplings and writing to its object; `edited` is
    // the field just read (null without a bound last edit).
    virtual void apply_values(int* edited) = 0;
    virtual void update_preview() {}
    // After the view switch: 0 front view, 1 top view.
    virtual void view_switched(int) {}
    // The object whose default front camera the view switch uses.
    virtual zel::object* edited_object() const = 0;
    virtual QLineEdit* first_edit() const = 0;
    // The greatest value the field takes (every field's least is 0) as the
    // dialog holds it when `edited` was just read; below 0 for a field
    // without a range. apply_values holds the fields by it.
    virtual int limit_of(const int* field, const int* edited) const;
    // The values the field takes now and whether one outside is refused
    // (the field keeps its value, OK stays open) or held to the range and
    // told; false for a field without a range. By default 0 to limit_of, held.
    virtual bool range_of(const int* field, int& low, int& high, bool& refuses) const;
    // Each bound field with a limit gets its range (0 to the limit as it
    // stands now) on the range line; after showing and each apply.
    void set_ranges();
    // The modal result of OK; 0 keeps the dialog open.
    virtual int finish_result() { return 1; }
    // The name of an edit for messages: its buddy label's text, else its hint.
    std::string field_label(QWidget* edit) const;
    std::string text(const std::string& key) const;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    room_view& m_view;
    zel::translation_repository* m_texts;

private:
    std::vector<refcount_ptr<util::member_wrapper>> m_bindings;
    QWidget* m_last_edit = nullptr;
    zel::ui::range_line* m_range_line = nullptr;
    bool m_applying = false; // guards apply against the edit's entry a message's close runs
    bool m_refused = false;  // the last apply refused the typed text
    // The field and text last refused and told (told once until changed).
    QWidget* m_told_field = nullptr;
    QString m_told_text;
};
