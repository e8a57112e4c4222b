// The main-window commands of this step: exit, about, adjust room and the
// shell windows of the help and debug menus (the file commands are in
// TfMain_file.cpp).
#include "Main/forms/TfMain.h"

#include "Main/app/cls_global.h"
#include "Main/app/design_services.h"
#include "Main/dialogs/TAboutBox.h"
#include "Main/dialogs/TFormTreeView.h"
#include "Main/dialogs/TfHtmlInfo.h"
#include "Main/shell/shell_gui.h"
#include "modelbase/debug.h"
#include "platform/ini/ini_file.h"

#include <QLineEdit>

void TfMain::aExitExecute()
{
    close();
}

void TfMain::aAboutExecute()
{
    if (!m_about) {
        m_about = new TAboutBox(this, m_global);
    }
    m_about->translate();
    m_about->exec();
}

void TfMain::aAdjustRoomExecute()
{
    select_view(0);
    m_shell->adjust_room();
}

void TfMain::miPrintscreenClick()
{
    get_debug().log(DEBUG_ERROR, "Printing the screen is not available yet");
}

void TfMain::miShowWebFormClick()
{
    const std::string address =
        m_global.settings ? m_global.settings->read_string("Preferences", "MakerHomePage", "") : std::string();
    if (address.empty()) {
        return;
    }
    if (!m_html_info) {
        m_html_info = new TfHtmlInfo(this);
    }
    m_html_info->show_page(address);
}

void TfMain::miTreeViewClick()
{
    if (!m_tree_view) {
        m_tree_view = new TFormTreeView(this, [this] {
            return m_global.design ? m_global.design->design_objects() : std::vector<zel::object*>();
        });
    }
    m_tree_view->show();
    m_tree_view->raise();
}
