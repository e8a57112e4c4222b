// Tf3DCam: the camera dialog, a small tool window beside the 3D window that
// shows its camera as numbers (position in millimetres, angles and field of
// view in degrees), takes typed values, turns the camera in fixed steps and
// saves the camera to or loads it from a camera settings file.
#pragma once

#include <QWidget>

#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TForm3D;

namespace zel::ui {
class decimal_field;
class range_line;
} // namespace zel::ui

class Tf3DCam : public QWidget
{
public:
    // Works on the window's camera; the window outlives the dialog.
    explicit Tf3DCam(TForm3D& window);
    ~Tf3DCam() override;

    // Fills the edits from the window.
    void show_camera();
    // Does nothing for a file without the marker.
    void load_camera_file(const std::string& path);
    // Throws zel_msg_exception naming the file when it cannot be written.
    void save_camera_file(const std::string& path);
    double step() const { return m_step; }

    void eCamPosXExit();
    void eCamPosYExit();
    void eCamPosZExit();
    void eHorAngleExit();
    void eVerAngleExit();
    void eFOVExit();
    void sbTurnCamUpClick();
    void sbTurnCamDownClick();
    void sbTurnCamLeftClick();
    void sbTurnCamRightClick();
    void sbOpenClick();
    void sbSaveClick();

    QLineEdit* eCamPosX;
    QLineEdit* eCamPosY;
    QLineEdit* eCamPosZ;
    QLineEdit* eHorAngle;
    QLineEdit* eVerAngle;
    QLineEdit* eFOV;
    QRadioButton* rb0_1;
    QRadioButton* rb0_5;
    QRadioButton* rb1_0;
    QRadioButton* rb5_0;
    QRadioButton* rb10_0;
    QToolButton* sbTurnCamUp;
    QToolButton* sbTurnCamDown;
    QToolButton* sbTurnCamLeft;
    QToolButton* sbTurnCamRight;
    QToolButton* sbOpen;
    QToolButton* sbSave;
    // Under the fields: the range of the vertical angle and the field of
    // view while one has the focus, and why a text typed there is refused
    // (a value outside is not put into the range: the camera keeps its own
    // and the field its text, marked, until it is mended).
    QLabel* lblRange;

private:
    // Moves the window's height bar to its viewpoint height without its handler.
    void sync_height_bar();
    void sync_fov_bar(double fov);
    void remember_folder(const std::string& file);

    TForm3D& m_window;
    double m_step = 1.0;
    std::unique_ptr<zel::ui::decimal_field> m_vertical;
    std::unique_ptr<zel::ui::decimal_field> m_fov;
    zel::ui::range_line* m_range_line = nullptr;
};
