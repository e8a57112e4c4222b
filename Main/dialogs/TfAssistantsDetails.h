// TfAssistantsDetails: every design assistant that is active (or suppressed)
// at one show point, each in its own panel with its information, its action
// buttons and, where allowed, the box that suppresses it. The main window shows
// it before the bill preview when assistants have something to say.
#pragma once

#include <QDialog>

#include <map>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
namespace zel {
class assistant;
class assistant_manager;
} // namespace zel

class TfAssistantsDetails : public QDialog
{
public:
    explicit TfAssistantsDetails(QWidget* owner);
    ~TfAssistantsDetails() override;

    // The manager asked for the assistants (not owned; null: none).
    void set_manager(zel::assistant_manager* manager);
    // Mode 0 lists the active assistants of the show point, 1 the suppressed ones.
    void show_assistants(int mode, const std::string& show_point);
    void rebuild();
    // An action button's click: the action runs, then the list is asked for
    // again once the click is over (the button goes with the old panels).
    void action_click(QPushButton* sender);
    // A suppress box's click: the assistant takes the box's state, then the
    // panels are built again (without asking for the list).
    void suppress_click(QCheckBox* sender);
    void cbShowSuppressedAssistantsClick();
    void sbOKClick();

    int get_mode() const { return m_mode; }
    const std::vector<zel::assistant*>& assistants() const { return m_assistants; }
    // The panels of the assistants, in order.
    std::vector<QGroupBox*> panels() const;

    QWidget* Panel1;
    QToolButton* sbOK;
    QScrollArea* cpgAssistants;
    QCheckBox* cbShowSuppressedAssistants;

private:
    int m_mode = 0;
    std::string m_show_point;
    zel::assistant_manager* m_manager = nullptr;
    std::vector<zel::assistant*> m_assistants;
    QWidget* m_list;
    QVBoxLayout* m_list_layout;
    std::map<QPushButton*, std::pair<zel::assistant*, std::string>> m_handlers;
    std::map<QCheckBox*, zel::assistant*> m_suppress_boxes;
};
