// TfAssistant: the window of one design assistant, shown modally when the
// assistant manager asks for it: the assistant's title, its information lines,
// one button per action and, where the assistant allows it, the box that
// suppresses it. Every action click shows the assistant's new state; an
// assistant that its action took out of the design (its work done) leaves the
// window empty.
#pragma once

#include <QDialog>

#include <map>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace zel {
class assistant;
class assistant_manager;
}

class TfAssistant : public QDialog
{
public:
    explicit TfAssistant(QWidget* owner);
    ~TfAssistant() override;

    // Shows this assistant (not owned; null: none) from now on.
    void set_assistant(zel::assistant* assistant);
    zel::assistant* get_assistant() const { return m_assistant; }
    void rebuild();
    void action_click(QPushButton* sender);
    void sbOKClick();
    void cbSuppressAssistantClick();

    QLabel* lblAssistantTitle;
    QPlainTextEdit* memAssistantInfo;
    QWidget* fpnlButtons;
    QCheckBox* cbSuppressAssistant;
    QToolButton* sbOK;

private:
    zel::assistant* m_assistant = nullptr;
    // The manager that held the assistant when it was set: an action may take
    // the assistant out of it (and delete it).
    zel::assistant_manager* m_manager = nullptr;
    QHBoxLayout* m_buttons;
    // The action id behind each button.
    std::map<QPushButton*, std::string> m_handlers;
};
