// TFormEditDistance: the dialog that sets the clear distance between a main
// object and a target wall or object. It shows the current distance in whole
// millimetres; a typed distance, applied with Enter or OK, moves the main
// object along the measured direction while the dialog is open (the target
// never moves). Cancel puts the main object back where it stood when it was
// handed over. The opener keeps or reverts the move by the modal result.
// The distance takes 0 up to where the object would meet a wall of its
// room (or the floor or the ceiling) on the far side: the line under the
// field names that range, a text outside is marked as typed, and Enter or
// OK refuses it with the reason (the object stays, the dialog stays open).
#pragma once

#include "graphics/vector3.h"
#include "modelbase/space/object_distance.h"
#include "util/refcount_ptr.h"

#include <QDialog>
#include <QPointer>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace util {
class member_wrapper;
}

namespace zel::ui {
class range_line;
}

namespace zel {
class sized_object;
class translation_repository;
class wall;
} // namespace zel

class TFormEditDistance : public QDialog
{
public:
    // Modal results.
    static constexpr int result_ok = 1;
    static constexpr int result_cancel = 2;

    // The owner's window becomes the dialog's transient parent; it does not
    // own the dialog. Texts come from the repository (keys when null).
    TFormEditDistance(QWidget* owner, zel::translation_repository* repository);
    ~TFormEditDistance() override;

    // The object to move (not owned); where it stands now is where Cancel returns it.
    void set_main_object(zel::sized_object* o);
    // The wall or object to measure from (not owned); each replaces the other.
    void set_target_wall(zel::wall* w);
    void set_target_object(zel::sized_object* o);

    // Shows the dialog modally: result_ok or result_cancel.
    int ShowModal();

    // Cancel: the main object returns to its starting position.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::string text(const char* key) const;
    // Reads a typed distance, reports bad text, moves the main object;
    // false when the distance lies outside the range (nothing moves).
    bool apply();
    // Measures the current distance and shows it.
    void measure();
    void refresh_views();
    void sbOKClick();

    zel::translation_repository* m_repository;
    QPointer<QWidget> m_owner;
    zel::sized_object* m_main = nullptr;
    const zel::wall* m_target_wall = nullptr;
    const zel::sized_object* m_target_object = nullptr;
    vector3<int> m_start_position;
    std::optional<zel::object_distance> m_measured;
    // The distance shown, tenths of a millimetre rounded to whole millimetres.
    int m_distance = 0;

    QLabel* lblDistance;
    QLabel* lblRange;
    zel::ui::range_line* m_range_line = nullptr;
    QLineEdit* eDistance;
    QPushButton* sbOK;
    QPushButton* sbCancel;
    std::vector<refcount_ptr<util::member_wrapper>> m_bindings;
};

refcount_ptr<TFormEditDistance> create_edit_distance_form(QWidget* owner,
                                                          zel::translation_repository* repository);
