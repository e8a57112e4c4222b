// TfEditLightRail: how the lights of a light rail are placed, by a number
// per door or by hand in a list of up to six positions (typed in whole
// millimetres, added, deleted and spaced evenly), with the switch wiring and
// the cable side, and an arrow in the 3-D view from the rail's start to the
// light being edited. Every change is made on the rail at once; Cancel puts back
// every setting the dialog changed, from a copy taken when it opened.
#pragma once

#include "catalogue/doors/hardware/door_hardware.h"

#include <QDialog>

#include <memory>
#include <string>

namespace primitives {
class arrow;
}
namespace zel {
class object_space;
}
namespace zel::ui {
class range_line;
}
namespace util {
class member_wrapper;
}

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class TListEdit;

class TfEditLightRail : public QDialog
{
public:
    TfEditLightRail(QWidget* owner, zel::doors::light_rail* rail);
    ~TfEditLightRail() override;

    void set_manual(bool manual);
    void fill_list();
    void distribute_lights();
    void TrackBar1Change();
    void rbAutoClick();
    void rbManualClick();
    void BtnAddClick();
    void BtnDeleteClick();
    void cbWithSwitchClick();
    void cable_click(int end);
    void BtnOkClick();
    void BtnCancelClick();

    TListEdit* list() const { return m_list; }
    // Under the list: the positions a light takes on the rail, and why a
    // position typed is refused as it is typed.
    QLabel* range_label() const { return lblRange; }
    // The marker in the 3-D view from the rail's start to the light edited.
    const primitives::arrow& arrow() const { return *m_arrow; }
    // Cancel, Escape and the window's close button alike put the rail back.
    void reject() override;

private:
    bool validate(const std::string& text) const;
    void on_list_edit_changed(int index);
    void on_select(int index);
    void end_editing();
    void changed();

    zel::doors::light_rail* m_rail;
    zel::doors::light_rail::memento m_memento;
    TListEdit* m_list = nullptr;
    std::unique_ptr<primitives::arrow> m_arrow;
    zel::object_space* m_space = nullptr;
    std::string m_lamp_caption;
    // The in-place edit's binding: its range is the rail's length.
    int m_typed_position = 0;
    std::unique_ptr<util::member_wrapper> m_position_binding;
    QLabel* lblRange = nullptr;
    zel::ui::range_line* m_range_line = nullptr;
    QGroupBox* GroupBox1;
    QRadioButton* rbAuto;
    QLabel* Label1;
    QSlider* TrackBar1;
    QRadioButton* rbManual;
    QPushButton* BtnAdd;
    QPushButton* BtnDelete;
    QPushButton* BtnEvenly;
    QGroupBox* GroupBox2;
    QCheckBox* cbWithSwitch;
    QRadioButton* rbCableLeft;
    QRadioButton* rbCableRight;
    QScrollArea* ScrollBox1;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;
};

namespace zel::doors {

// Opens the dialog on the light rail; OK asks for an undo step for it,
// Cancel leaves the rail as it was. True after OK.
bool show_light_rail_dialog(QWidget* parent, light_rail& rail);
// The dialog alone: 1 after OK, 2 after Cancel (the rail put back); the caller records the undo step.
int run_light_rail_dialog(QWidget* parent, light_rail& rail);

} // namespace zel::doors
