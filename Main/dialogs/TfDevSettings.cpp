// The developer settings window.
#include "Main/dialogs/TfDevSettings.h"

#include "modelbase/ui/command_guard.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Builds two tabs of check boxes and passes each click straight to a callback in m_access, so the
// window holds no pending changes and OK merely closes it. Opening the window runs showEvent and
// then FormShow, which brings the assistants box in line with the current setting. The other boxes
// have no callback to read from and show what the constructor or the last click left in them. Any
// callback may be left empty, in which case its box has no effect.
TfDevSettings::TfDevSettings(QWidget* owner, switches access) : QDialog(owner), m_access(std::move(access))
{
    setObjectName("fDevSettings");
    setWindowTitle(QStringLiteral("fDevSettings"));
    auto* layout = new QVBoxLayout(this);
    pcDevSettings = new QTabWidget(this);
    pcDevSettings->setObjectName("pcDevSettings");
    tsBeta = new QWidget;
    tsBeta->setObjectName("tsBeta");
    auto* beta = new QVBoxLayout(tsBeta);
    cbAssistants = new QCheckBox(QStringLiteral("Assistent Objecten"), tsBeta);
    cbAssistants->setObjectName("cbAssistants");
    cbDragWallCorners = new QCheckBox(QStringLiteral("Hoeken van muren verslepen"), tsBeta);
    cbDragWallCorners->setObjectName("cbDragWallCorners");
    beta->addWidget(cbAssistants);
    beta->addWidget(cbDragWallCorners);
    beta->addStretch();
    pcDevSettings->addTab(tsBeta, QStringLiteral("Beta"));
    tsDebug = new QWidget;
    tsDebug->setObjectName("tsDebug");
    auto* debug = new QVBoxLayout(tsDebug);
    cbColorBasedSelection = new QCheckBox(QStringLiteral("Show Selection Colors"), tsDebug);
    cbColorBasedSelection->setObjectName("cbColorBasedSelection");
    cbShowLeftPanel = new QCheckBox(QStringLiteral("Show left panel"), tsDebug);
    cbShowLeftPanel->setObjectName("cbShowLeftPanel");
    // Set by hand because there is a callback to switch the left panel but none to ask for its
    // state.
    cbShowLeftPanel->setChecked(true);
    debug->addWidget(cbColorBasedSelection);
    debug->addWidget(cbShowLeftPanel);
    debug->addStretch();
    pcDevSettings->addTab(tsDebug, QStringLiteral("Debug"));
    layout->addWidget(pcDevSettings);
    auto* bottom = new QHBoxLayout();
    bottom->addStretch();
    sbOK = new QToolButton(this);
    sbOK->setObjectName("sbOK");
    sbOK->setText(QStringLiteral("OK"));
    bottom->addWidget(sbOK);
    layout->addLayout(bottom);

    // The boxes use clicked, which Qt sends for user actions but not for setChecked, so FormShow
    // can set a box without calling the setter back.
    zel::ui::connect_guarded(cbAssistants, &QCheckBox::clicked, this, [this] { cbAssistantsClick(); });
    zel::ui::connect_guarded(cbDragWallCorners, &QCheckBox::clicked, this, [this] { cbDragWallCornersClick(); });
    zel::ui::connect_guarded(cbColorBasedSelection, &QCheckBox::clicked, this,
                             [this] { cbColorBasedSelectionClick(); });
    zel::ui::connect_guarded(cbShowLeftPanel, &QCheckBox::clicked, this, [this] { cbShowLeftPanelClick(); });
    zel::ui::connect_guarded(sbOK, &QToolButton::clicked, this, [this] { sbOKClick(); });
}

TfDevSettings::~TfDevSettings() = default;

void TfDevSettings::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("fDevSettings", [this] { FormShow(); });
}

void TfDevSettings::FormShow()
{
    // The test comes first because calling an empty std::function throws std::bad_function_call;
    // the click handlers below test theirs for the same reason.
    if (m_access.use_assistants) {
        cbAssistants->setChecked(m_access.use_assistants());
    }
}

void TfDevSettings::cbAssistantsClick()
{
    if (m_access.set_use_assistants) {
        m_access.set_use_assistants(cbAssistants->isChecked());
    }
}

void TfDevSettings::cbDragWallCornersClick()
{
    if (m_access.set_drag_wall_corners) {
        m_access.set_drag_wall_corners(cbDragWallCorners->isChecked());
    }
}

void TfDevSettings::cbColorBasedSelectionClick()
{
    if (m_access.set_color_based_selection) {
        m_access.set_color_based_selection(cbColorBasedSelection->isChecked());
    }
}

void TfDevSettings::cbShowLeftPanelClick()
{
    if (m_access.show_left_panel) {
        m_access.show_left_panel(cbShowLeftPanel->isChecked());
    }
}

void TfDevSettings::sbOKClick()
{
    done(QDialog::Accepted);
    close();
}
