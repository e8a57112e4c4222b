// TForm1: the developer's test dialog: it asks for a file when shown and
// shows its name as the caption. Created with the other forms; nothing shows it.
#pragma once

#include <QDialog>

#include <string>

class QPushButton;

class TForm1 : public QDialog
{
public:
    explicit TForm1(QWidget* owner);
    ~TForm1() override;

    void FormShow();
    void Button1Click();

    QPushButton* Button1;
    std::string file_name;

protected:
    void showEvent(QShowEvent* event) override;
};
