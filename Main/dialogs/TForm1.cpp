// The test dialog.
#include "Main/dialogs/TForm1.h"

#include "modelbase/ui/command_guard.h"
#include "platform/ui/user_interaction.h"

#include <QPushButton>

// Asks for a file each time the dialog is shown and puts the result in the caption, while the
// button closes the dialog as accepted.
TForm1::TForm1(QWidget* owner) : QDialog(owner), Button1(new QPushButton("Button1", this))
{
    setObjectName("Form1");
    Button1->setObjectName("Button1");
    setWindowTitle("Form1");
    setWindowState(Qt::WindowMaximized);
    Button1->move(8, 8);
    zel::ui::connect_guarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm1::FormShow()
{
    std::optional<std::string> chosen =
        platform::ui::current_user_interaction().choose_file_to_open(platform::ui::file_dialog{});
    // Without a chosen file the name becomes empty, so a name from an earlier showing is replaced
    // and the caption is cleared.
    file_name = chosen.value_or(std::string());
    setWindowTitle(QString::fromStdString(file_name));
}

void TForm1::Button1Click()
{
    done(QDialog::Accepted);
}
