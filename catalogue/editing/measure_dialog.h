// measure_dialog: what the measuring dialogs (TfInteriorMeasure,
// TfMeasureWidthPos, TfMeasureObjectWall) share. Each numeric field is bound
// to an int value (whole millimetres shown, tenths held, negatives refused).
// A field's text reaches its value only when it is committed: leaving a
// field makes it the last field, entering any field commits the last one,
// Enter in a field or a choice from a list commits that field at once. A
// text that is no whole number, or a negative one, is told (the text in
// single quotes with "ERR_STRTOINT", or "ERR_NEGATIVEMEASURE") and keeps
// the value; a value beyond what the field offers is told with its range
// ("ERR_MEASURE_RANGE") and keeps the value too. OK commits the last field
// and closes with 1 unless a value was refused (the dialog stays open on
// it); Cancel closes with 2. With "quick_skip_forms" in the settings,
// Escape acts as OK in the dialogs that take keys. A placing tool that ends
// while its dialog is open lets the dialog go of its box first
// (release_box): the dialog closes as Cancel and touches the box no more.
#pragma once

#include "catalogue/editing/measure_core.h"

#include <QDialog>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace util {
class member_wrapper;
}

namespace zel {
class object_space;
class placebox;
} // namespace zel

namespace zel::ui {
class range_line;
}

class measure_dialog : public QDialog
{
public:
    explicit measure_dialog(QWidget* parent, const char* name);
    ~measure_dialog() override;

    // ---- Event handlers ----
    void editEnter(QWidget* sender);
    void editExit(QWidget* sender);
    void editKeyUp(QWidget* sender, int key);
    void cbxSelect(QWidget* sender);
    void sbOKClick();
    void sbCancelClick();
    void FormKeyPress(int key);

    QWidget* last_field() const { return m_last_field; }
    zel::placebox* get_placebox() const { return m_box; }

    // Every measuring dialog that holds the box forgets it and its design,
    // takes no more input and, when shown, closes as Cancel: the box is
    // about to go (its tool ended while the dialog was open).
    static void release_box(const zel::placebox* box);
    bool is_released() const { return m_released; }
    // The line that names the range of the field with the focus, or why its
    // text is refused (red); null in a dialog without one.
    QLabel* lblRange = nullptr;

protected:
    // Binds the field to the value, in the order the dialog's fields are bound.
    void bind(QWidget* field, int* value);
    // Commits the last field: read it, reconcile, move the box; false when a
    // typed value was refused (and told).
    virtual bool commit() = 0;
    // Cancel commits the last field first (the dialogs whose Cancel does).
    virtual bool commits_on_cancel() const { return true; }
    // Whether OK may close now (the dialog tells why not).
    virtual bool may_close() { return true; }
    // Escape acts as OK under "quick_skip_forms".
    virtual bool takes_keys() const { return true; }
    // Called once OK is accepted, before the dialog closes with `result`.
    virtual void confirmed() {}
    virtual int ok_result() { return 1; }

    // Reads the field through its binding and tells a text that is no whole
    // number or is negative; false then (the value kept).
    bool read_field(QWidget* field);
    // Tells that the field (its caption) takes only the range (tenths).
    void tell_out_of_range(const QLabel* caption, int low, int high) const;
    void tell(const std::string& message) const;
    // A refusal of the core told for the field.
    bool told(const zel::measure::refusal& r, const QLabel* caption);
    // The range line (lblRange) at (x, y), `width` wide and two text lines high.
    QLabel* add_range_line(int x, int y, int width);
    // The field takes low … high (tenths), named by its caption: the range
    // line shows it while the field has the focus, and the field is marked
    // the moment its text lies outside; the dialog's rules refuse such a
    // value when it is committed (and tell its range).
    void watch_range(QWidget* field, int low, int high, const QLabel* caption);
    // A caption's name: the hint of a distance's picture, else its text.
    static QString caption_name(const QLabel* caption);
    // The box in error when it meets what its master may not meet.
    void conflict_test(bool conflict_search);
    // One distance edit of the dialog, the side of the box it measures and its value.
    struct distance_edit
    {
        const QWidget* edit;
        zel::measure::field side;
        int value;
    };
    // The side and value of the edit that has the focus; field::none and 0
    // when the focus is on none of them.
    std::pair<zel::measure::field, int> focused_distance(std::initializer_list<distance_edit> edits) const;
    // The box's turn in whole degrees (0 without a box).
    int rounded_rotation() const;
    // The free rectangle around the box in the plan into m_bounds (none
    // without a box or a design).
    void fetch_bounds();
    // A box of negative depth turned by half a turn and one of negative
    // width moved to its other end, so that its size is positive.
    void normalise();
    // At the bottom right of the main window, 3 pixels inside.
    void place_window();
    void changed();
    std::string text(const char* key) const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Guards a commit against the one the field's focus runs again when a
    // message closes.
    bool m_committing = false;
    bool m_refused = false; // a typed value was refused since OK was pressed
    QWidget* m_last_field = nullptr;
    zel::placebox* m_box = nullptr;
    zel::object_space* m_space = nullptr;
    zel::xz_bounds m_bounds;
    std::vector<std::unique_ptr<util::member_wrapper>> m_bindings;
    zel::ui::range_line* m_range_line = nullptr;

private:
    const char* m_name;
    bool m_released = false;
};
