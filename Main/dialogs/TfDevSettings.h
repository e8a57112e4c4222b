// TfDevSettings: the developer settings, shown without blocking: switches for
// the design assistants, dragging wall corners, colour-coded selection and the
// catalogue's left panel. Every box takes effect at once.
#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QTabWidget;
class QToolButton;

class TfDevSettings : public QDialog
{
public:
    // What the boxes read and switch.
    struct switches
    {
        std::function<bool()> use_assistants;
        std::function<void(bool)> set_use_assistants;
        std::function<void(bool)> set_drag_wall_corners;
        std::function<void(bool)> set_color_based_selection;
        std::function<void(bool)> show_left_panel;
    };

    TfDevSettings(QWidget* owner, switches access);
    ~TfDevSettings() override;

    void FormShow();
    void cbAssistantsClick();
    void cbDragWallCornersClick();
    void cbColorBasedSelectionClick();
    void cbShowLeftPanelClick();
    void sbOKClick();

    QTabWidget* pcDevSettings;
    QWidget* tsBeta;
    QWidget* tsDebug;
    QCheckBox* cbAssistants;
    QCheckBox* cbDragWallCorners;
    QCheckBox* cbColorBasedSelection;
    QCheckBox* cbShowLeftPanel;
    QToolButton* sbOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    switches m_access;
};
