// TfRoomHeight: the small borderless question for the room height of a new
// room. The edit shows millimetres and the dialog holds tenths of a
// millimetre; OK and Enter close it only for a height of 1.5 m to 8 m (a beep
// and a message with the range otherwise), and leaving the edit limits the
// value to that range, telling so.
#pragma once

#include "util/refcount_ptr.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QLabel;

namespace zel::ui {
class range_line;
}
class QLineEdit;
class QPushButton;
class QWidget;

namespace util {
class member_wrapper;
}
namespace zel {
class translation_repository;
}

class TfRoomHeight : public QDialog
{
public:
    // Heights the dialog accepts, tenths of a millimetre.
    static constexpr int least_height = 15000;
    static constexpr int greatest_height = 80000;

    explicit TfRoomHeight(QWidget* owner);
    ~TfRoomHeight() override;

    void translate_texts(const zel::translation_repository& texts);
    // Stores the height clamped into the accepted range and shows it.
    void set_room_height(int height);
    int get_room_height() const { return m_height; }
    // Reads the edit into the height.
    void update_members();

    void sbOKClick();
    void eKeyUp(int key);
    void eExit();

    // The sound of a refused height (QApplication::beep unless replaced).
    std::function<void()> beep;

    QWidget* Panel1;
    QWidget* pnlOK;
    QPushButton* sbOK;
    QLineEdit* eRoomHeight;
    QLabel* lblRoomHeight;
    // Below the edit: the heights the question takes, or why the typed text
    // lies outside them (red, the edit marked as it is typed).
    QLabel* lblRange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The edit has the focus with its text selected, so that typing replaces it.
    void showEvent(QShowEvent* event) override;

private:
    // Tells the typed height, the range and, when given, the height it was limited to.
    void tell_out_of_range(std::optional<int> limited_to);

    int m_height = 0;
    std::string m_typed; // the edit's text at the last reading
    const zel::translation_repository* m_texts = nullptr;
    refcount_ptr<util::member_wrapper> m_binding;
    zel::ui::range_line* m_range_line = nullptr;
};
