// The camera dialog.
#include "Main/views/Tf3DCam.h"
#include "modelbase/ui/mnemonic_caption.h"

#include "Main/views/TForm3D.h"
#include "Main/views/camera_settings.h"
#include "Main/views/view_camera.h"

#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/decimal_field.h"
#include "modelbase/ui/range_line.h"
#include "platform/ui/user_interaction.h"
#include "util/zel_exception.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

namespace {

// Lets the user read and change the 3D window's camera by typing values, turning it with arrows,
// or loading and saving a file. The dialog holds no camera of its own: the handlers write into the
// window's viewpoint, angles and projector, call apply_camera, and then show_camera fills the
// fields again from those values. The window's sliders are moved along under its synchronising
// flag, which marks the move as coming from code. Position fields show a tenth of the stored
// number, so typed positions are multiplied by ten.
QLineEdit* number_edit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// The two labels get their parent from the grid, so the layout must already belong to its group
// box for them to be owned.
void add_row(QGridLayout* grid, int row, const char* label, QLineEdit* edit, const QString& unit)
{
    grid->addWidget(new QLabel(QString::fromUtf8(label)), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(unit), row, 2);
}

QString number(double value, int decimals)
{
    return QString::fromStdString(views::format_decimal(value, decimals));
}

} // namespace

// The dialog is a child of the 3D window, which deletes it; the reference m_window therefore stays
// valid for the dialog's whole life.
Tf3DCam::Tf3DCam(TForm3D& window)
    : QWidget(&window,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_window(window)
{
    setObjectName("f3DCam");
    setWindowTitle(QStringLiteral("Camera"));
    setFont(QFont(QStringLiteral("Tahoma")));
    resize(233, 311);
    auto* layout = new QVBoxLayout(this);

    auto* grpCamPos = new QGroupBox(zel::ui::mnemonic_caption("_Camera Position"), this);
    grpCamPos->setObjectName("grpCamPos");
    auto* pos = new QGridLayout(grpCamPos);
    eCamPosX = number_edit(grpCamPos, "eCamPosX");
    eCamPosY = number_edit(grpCamPos, "eCamPosY");
    eCamPosZ = number_edit(grpCamPos, "eCamPosZ");
    add_row(pos, 0, "X (Links/Rechts)", eCamPosX, QStringLiteral("mm"));
    add_row(pos, 1, "Y (Hoogte)", eCamPosY, QStringLiteral("mm"));
    add_row(pos, 2, "Z (Voor/achter)", eCamPosZ, QStringLiteral("mm"));
    layout->addWidget(grpCamPos);

    auto* GroupBox1 = new QGroupBox(zel::ui::mnemonic_caption("_Camera Orientation"), this);
    GroupBox1->setObjectName("GroupBox1");
    auto* orientation = new QGridLayout(GroupBox1);
    eHorAngle = number_edit(GroupBox1, "eHorAngle");
    eVerAngle = number_edit(GroupBox1, "eVerAngle");
    eFOV = number_edit(GroupBox1, "eFOV");
    const QString degrees = QString::fromUtf8("\u00B0");
    add_row(orientation, 0, "Hoek (horizontaal)", eHorAngle, degrees);
    add_row(orientation, 1, "Hoek (vertikaal)", eVerAngle, degrees);
    add_row(orientation, 2, "FOV (Beeldhoek)", eFOV, degrees);
    layout->addWidget(GroupBox1);

    lblRange = new QLabel(this);
    lblRange->setObjectName("lblRange");
    layout->addWidget(lblRange);
    // The range line writes to lblRange, so the label has to exist first.
    m_range_line = new zel::ui::range_line(lblRange, window.translations());
    // These two fields carry limits that are checked when the text is read. The position fields
    // and the horizontal angle have none and are only parsed.
    m_vertical = std::make_unique<zel::ui::decimal_field>(eVerAngle, -views::vertical_limit_dialog,
                                                          views::vertical_limit_dialog, "UIMSF_RANGE_DEGREES",
                                                          "ERR_DEGREES_OUTSIDE");
    m_fov = std::make_unique<zel::ui::decimal_field>(eFOV, views::narrowest_fov_dialog, views::widest_fov_dialog,
                                                     "UIMSF_RANGE_DEGREES", "ERR_DEGREES_OUTSIDE");
    m_range_line->watch(*m_vertical, QString::fromUtf8("Hoek (vertikaal)"));
    m_range_line->watch(*m_fov, QString::fromUtf8("FOV (Beeldhoek)"));

    // The step size's accelerator takes the focus to its first step.
    auto* step_label = new QLabel(zel::ui::mnemonic_caption("_Stap grootte"), this);
    step_label->setObjectName("lblStepSize");
    layout->addWidget(step_label);
    auto* steps = new QHBoxLayout();
    // Each entry holds a reference to the member pointer, not its value, so the loop below can
    // create the button and store it in the member in one go. The pointers aren't read before
    // that.
    const struct
    {
        QRadioButton*& button;
        const char* name;
        const char* text;
        double step;
    } step_buttons[] = {{rb0_1, "rb0_1", "0.1\u00B0", 0.1},
                        {rb0_5, "rb0_5", "0.5\u00B0", 0.5},
                        {rb1_0, "rb1_0", "1.0\u00B0", 1.0},
                        {rb5_0, "rb5_0", "5.0\u00B0", 5.0},
                        {rb10_0, "rb10_0", "10.0\u00B0", 10.0}};
    for (const auto& b : step_buttons) {
        b.button = new QRadioButton(QString::fromUtf8(b.text), this);
        b.button->setObjectName(b.name);
        // Copied so that the handler can capture it by value; the table is gone when the
        // constructor returns, long before a click arrives.
        const double value = b.step;
        zel::ui::connect_guarded(b.button, &QRadioButton::toggled, this, [this, value](bool on) {
            // A change of step makes two buttons toggle, one off and one on; only the one going on
            // may set the step.
            if (on) {
                m_step = value;
            }
        });
        steps->addWidget(b.button);
    }
    // A buddy must exist already, so this waits until the loop has created the buttons.
    step_label->setBuddy(rb0_1);
    // Checked after the handlers are connected, so the toggle also sets m_step to 1.0 and the
    // button and the step agree from the start.
    rb1_0->setChecked(true);
    layout->addLayout(steps);

    auto* turn = new QGridLayout();
    // The four turn buttons differ only in name and arrow; the grid below puts them in a cross
    // around an empty middle cell.
    auto arrow = [this](const char* name, Qt::ArrowType type) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setArrowType(type);
        b->setAutoRaise(true);
        b->setFixedSize(31, 31);
        return b;
    };
    sbTurnCamUp = arrow("sbTurnCamUp", Qt::UpArrow);
    sbTurnCamDown = arrow("sbTurnCamDown", Qt::DownArrow);
    sbTurnCamLeft = arrow("sbTurnCamLeft", Qt::LeftArrow);
    sbTurnCamRight = arrow("sbTurnCamRight", Qt::RightArrow);
    turn->addWidget(sbTurnCamUp, 0, 1);
    turn->addWidget(sbTurnCamLeft, 1, 0);
    turn->addWidget(sbTurnCamRight, 1, 2);
    turn->addWidget(sbTurnCamDown, 2, 1);
    layout->addLayout(turn);

    auto* files = new QHBoxLayout();
    sbOpen = new QToolButton(this);
    sbOpen->setObjectName("sbOpen");
    sbOpen->setText(QStringLiteral("Open"));
    sbSave = new QToolButton(this);
    sbSave->setObjectName("sbSave");
    sbSave->setText(QStringLiteral("Save"));
    files->addWidget(sbOpen);
    files->addWidget(sbSave);
    layout->addLayout(files);

    // editingFinished comes on Enter and when the focus leaves the field, so a value is applied
    // without a separate button. Setting the text from code doesn't emit it, which lets the
    // handlers refill the fields without calling themselves.
    zel::ui::connect_guarded(eCamPosX, &QLineEdit::editingFinished, this, [this] { eCamPosXExit(); });
    zel::ui::connect_guarded(eCamPosY, &QLineEdit::editingFinished, this, [this] { eCamPosYExit(); });
    zel::ui::connect_guarded(eCamPosZ, &QLineEdit::editingFinished, this, [this] { eCamPosZExit(); });
    zel::ui::connect_guarded(eHorAngle, &QLineEdit::editingFinished, this, [this] { eHorAngleExit(); });
    zel::ui::connect_guarded(eVerAngle, &QLineEdit::editingFinished, this, [this] { eVerAngleExit(); });
    zel::ui::connect_guarded(eFOV, &QLineEdit::editingFinished, this, [this] { eFOVExit(); });
    zel::ui::connect_guarded(sbTurnCamUp, &QToolButton::clicked, this, [this] { sbTurnCamUpClick(); });
    zel::ui::connect_guarded(sbTurnCamDown, &QToolButton::clicked, this, [this] { sbTurnCamDownClick(); });
    zel::ui::connect_guarded(sbTurnCamLeft, &QToolButton::clicked, this, [this] { sbTurnCamLeftClick(); });
    zel::ui::connect_guarded(sbTurnCamRight, &QToolButton::clicked, this, [this] { sbTurnCamRightClick(); });
    zel::ui::connect_guarded(sbOpen, &QToolButton::clicked, this, [this] { sbOpenClick(); });
    zel::ui::connect_guarded(sbSave, &QToolButton::clicked, this, [this] { sbSaveClick(); });
}

Tf3DCam::~Tf3DCam() = default;

// Fills the six fields from the window's values, replacing what was typed. A stored x of 2505 is
// shown as 250.5.
void Tf3DCam::show_camera()
{
    eCamPosX->setText(number(m_window.viewpoint.x * 0.1, 1));
    eCamPosY->setText(number(m_window.viewpoint.y * 0.1, 1));
    eCamPosZ->setText(number(m_window.viewpoint.z * 0.1, 1));
    // The angle is reduced for display only; the window keeps its own value.
    eHorAngle->setText(number(views::reduced_angle(m_window.horizontal_angle), 2));
    eVerAngle->setText(number(m_window.vertical_angle, 2));
    eFOV->setText(number(m_window.projector.get_hfov(), 1));
}

// setValue emits its change signal before it returns, so the flag has to be up around the call and
// down again right after it.
void Tf3DCam::sync_height_bar()
{
    m_window.synchronising = true;
    m_window.tbHeight->setValue(m_window.height_to_position(m_window.viewpoint.y));
    m_window.synchronising = false;
}

void Tf3DCam::sync_fov_bar(double fov)
{
    m_window.synchronising = true;
    // The bar gets a position derived from the angle, while the tool tip shows the angle itself
    // with one decimal.
    m_window.tbFieldOfView->setValue(views::position_of_fov(fov));
    m_window.tbFieldOfView->setToolTip(number(fov, 1) + ' ' +
                                       QString::fromStdString(m_window.tr("GT_DEGREES")));
    m_window.synchronising = false;
}

void Tf3DCam::eCamPosXExit()
{
    // Text that doesn't parse leaves the coordinate alone, and show_camera then puts the old value
    // back in the field.
    if (const auto v = views::parse_decimal(eCamPosX->text().toStdString())) {
        // Converts the field's millimetres to stored units: 250.5 typed becomes 2505.
        m_window.viewpoint.x = *v * 10.0;
    }
    m_window.apply_camera();
    show_camera();
}

void Tf3DCam::eCamPosYExit()
{
    if (const auto v = views::parse_decimal(eCamPosY->text().toStdString())) {
        m_window.viewpoint.y = *v * 10.0;
        // Only the height has a slider in the window, so of the three coordinates this one alone
        // has to move it.
        sync_height_bar();
    }
    m_window.apply_camera();
    show_camera();
}

void Tf3DCam::eCamPosZExit()
{
    if (const auto v = views::parse_decimal(eCamPosZ->text().toStdString())) {
        m_window.viewpoint.z = *v * 10.0;
    }
    m_window.apply_camera();
    show_camera();
}

void Tf3DCam::eHorAngleExit()
{
    if (const auto v = views::parse_decimal(eHorAngle->text().toStdString())) {
        // Stored as typed, without a range check.
        m_window.horizontal_angle = *v;
    }
    m_window.apply_camera();
    show_camera();
}

void Tf3DCam::eVerAngleExit()
{
    double a = 0;
    // check_text returns a code and puts the number in a; a is used only when the code is ok.
    const int code = m_vertical->check_text(a);
    if (code == zel::ui::decimal_field::out_of_range) {
        // Refused, not put into the range: the camera stays, the line says why.
        m_range_line->show_for(*m_vertical);
        // Leaves before show_camera, so the refused text stays in the field and can be corrected.
        return;
    }
    // With any other code the angle stays as it was, and show_camera below writes it back over the
    // text.
    if (code == zel::ui::decimal_field::ok) {
        m_window.synchronising = true;
        // The slider takes whole degrees and the cast cuts towards zero: 12.7 moves it to 12 and
        // -12.7 to -12.
        m_window.tbVerticalAngle->setValue(static_cast<int>(a));
        m_window.synchronising = false;
        // Set from the typed number after the slider has moved, so the camera keeps the decimals
        // the slider can't hold.
        m_window.vertical_angle = a;
    }
    m_window.apply_camera();
    show_camera();
}

// Follows the same path as the vertical angle: a value out of range is explained and left in the
// field, and unreadable text is replaced by the current angle.
void Tf3DCam::eFOVExit()
{
    double f = 0;
    const int code = m_fov->check_text(f);
    if (code == zel::ui::decimal_field::out_of_range) {
        m_range_line->show_for(*m_fov);
        return;
    }
    if (code == zel::ui::decimal_field::ok) {
        sync_fov_bar(f);
        // The projector gets the exact angle, not the one the bar's position stands for.
        m_window.projector.set_hfov(f);
    }
    m_window.apply_camera();
    show_camera();
}

// The four turn handlers share one pattern: the views function works out the new angle from the
// current one and m_step, the window applies it, and the fields are refilled.
void Tf3DCam::sbTurnCamUpClick()
{
    m_window.vertical_angle = views::turn_up(m_window.vertical_angle, m_step);
    m_window.apply_camera();
    show_camera();
}

void Tf3DCam::sbTurnCamDownClick()
{
    m_window.vertical_angle = views::turn_down(m_window.vertical_angle, m_step);
    m_window.apply_camera();
    show_camera();
}

void Tf3DCam::sbTurnCamLeftClick()
{
    // Left and right change the horizontal angle only, so the vertical one and the position stay
    // as they are.
    m_window.horizontal_angle = views::turn_left(m_window.horizontal_angle, m_step);
    m_window.apply_camera();
    show_camera();
}

void Tf3DCam::sbTurnCamRightClick()
{
    m_window.horizontal_angle = views::turn_right(m_window.horizontal_angle, m_step);
    m_window.apply_camera();
    show_camera();
}

void Tf3DCam::load_camera_file(const std::string& path)
{
    // No result means nothing was loaded; the camera, the sliders and the fields then keep their
    // state.
    const std::optional<views::camera_settings> s = views::load_camera_file(path);
    if (!s) {
        return;
    }
    // The whole camera is set before apply_camera, so the window never applies a mix of old and
    // new values.
    m_window.viewpoint = s->viewpoint;
    m_window.horizontal_angle = s->horizontal;
    m_window.vertical_angle = s->vertical;
    m_window.projector.set_hfov(s->fov);
    m_window.apply_camera();
    // The sliders follow after the camera has been applied; they only reflect it here, with the
    // flag raised for each move.
    sync_height_bar();
    m_window.synchronising = true;
    // Whole degrees again, so a loaded 7.9 puts the slider at 7 while vertical_angle stays 7.9.
    m_window.tbVerticalAngle->setValue(static_cast<int>(s->vertical));
    m_window.synchronising = false;
    sync_fov_bar(s->fov);
    show_camera();
}

// Takes the values from the window, not from the fields, so text still being typed isn't saved. It
// catches nothing; sbSaveClick reports a zel_exception.
void Tf3DCam::save_camera_file(const std::string& path)
{
    views::camera_settings s;
    s.viewpoint = m_window.viewpoint;
    s.horizontal = m_window.horizontal_angle;
    s.vertical = m_window.vertical_angle;
    s.fov = m_window.projector.get_hfov();
    views::save_camera_file(path, s);
}

void Tf3DCam::remember_folder(const std::string& file)
{
    // Held by reference so that the new folder lands in the window's settings and not in a copy.
    window3d_settings& settings = m_window.settings();
    // Keeps the folder part only: "views/front.cam" gives "views". Both file dialogs start there
    // the next time.
    settings.camera_folder = std::filesystem::path(file).parent_path().string();
    // The callback is optional and gets the full file name, not just the folder.
    if (settings.remember_camera_file) {
        settings.remember_camera_file(file);
    }
}

void Tf3DCam::sbOpenClick()
{
    platform::ui::file_dialog dialog;
    dialog.filter = views::camera_file_filter;
    dialog.default_extension = views::camera_file_extension;
    dialog.initial_folder = m_window.settings().camera_folder;
    const std::optional<std::string> file =
        platform::ui::current_user_interaction().choose_file_to_open(dialog);
    // A cancelled dialog leaves the camera and the remembered folder unchanged.
    if (!file) {
        return;
    }
    load_camera_file(*file);
    // load_camera_file returns nothing, so the folder is remembered even when the file gave no
    // camera.
    remember_folder(*file);
}

void Tf3DCam::sbSaveClick()
{
    platform::ui::file_dialog dialog;
    dialog.filter = views::camera_file_filter;
    dialog.default_extension = views::camera_file_extension;
    dialog.initial_folder = m_window.settings().camera_folder;
    platform::ui::user_interaction& ui = platform::ui::current_user_interaction();
    const std::optional<std::string> file = ui.choose_file_to_save(dialog);
    if (!file) {
        return;
    }
    try {
        save_camera_file(*file);
        // Reached only when the save didn't throw, so a failed save leaves the remembered folder
        // and file as they were.
        remember_folder(*file);
    } catch (const zel_exception& e) {
        platform::ui::tell(ui, "Error", e.what(), platform::ui::icon::error);
    }
}
