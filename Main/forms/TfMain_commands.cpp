// The main-window commands of this step: exit, about, adjust room and the
// shell windows of the help and debug menus (the file commands are in
// TfMain_file.cpp).
#include "Main/forms/TfMain.h"

#include "Common/render/gl_info.h"
#include "Common/render/glrenderpanel.h"
#include "Common/render/opengl_renderer.h"
#include "Main/views/TFormGLInfo.h"

#include "Main/app/cls_global.h"
#include "Main/app/design_services.h"
#include "Main/dialogs/TAboutBox.h"
#include "Main/dialogs/TFormTreeView.h"
#include "Main/dialogs/TfAssistant.h"
#include "Main/dialogs/TfHtmlInfo.h"
#include "Main/shell/shell_gui.h"
#include "modelbase/debug.h"
#include "platform/ini/ini_file.h"

#include <QLineEdit>

void TfMain::aExitExecute()
{
    // QWidget::close() sends a close event first, so a handler that refuses it keeps the window
    // open.
    close();
}

void TfMain::aAboutExecute()
{
    // Built on first use and kept, with this window as parent. The texts are translated again
    // before each showing, so a kept dialog follows a change of language.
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

void TfMain::miShowWebFormClick()
{
    // Without settings or with an empty address the command ends here, before a window is created.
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
        // The callback looks up m_global.design each time it is called, so the kept tree window
        // holds no list or design pointer from here; without a design it gets an empty list.
        m_tree_view = new TFormTreeView(this, [this] {
            return m_global.design ? m_global.design->design_objects() : std::vector<zel::object*>();
        });
    }
    m_tree_view->show();
    m_tree_view->raise();
}

void TfMain::aLineVisibilityExecute()
{
    // The flag is the inverse of the check mark: a checked action means ghosts are shown.
    m_global.hide_ghosts = !aLineVisibility->isChecked();
    refresh_view();
}

void TfMain::Toggleboundingboxes1Click()
{
    render_panel->set_bounding_boxes(!render_panel->get_bounding_boxes());
    // The check mark is read back from the panel, so menu and view agree whatever state the action
    // was in.
    Toggleboundingboxes1->setChecked(render_panel->get_bounding_boxes());
    render_panel->update();
}

void TfMain::miColorBasedSelectionClick()
{
    // The check mark is the input here. The developer settings window sets it first and then calls
    // this method, so both ways end in the same global flag and renderer state.
    m_global.color_based_selection = miColorBasedSelection->isChecked();
    get_renderer().set_color_based_selection(m_global.color_based_selection);
    refresh_view();
}

void TfMain::miOpenGLInfoClick()
{
    // The dialog reads the context of the main view.
    if (render_panel->has_context()) {
        render_panel->makeCurrent();
    }
    TFormGLInfo dialog(this, glutil::query_gl_info(), m_global.disable_hwa, &m_global.translations);
    // The changed setting is taken over on OK; closing the dialog any other way leaves it as it
    // was.
    if (dialog.exec() == QDialog::Accepted) {
        set_disable_hwa(dialog.disable_hwa());
    }
}

void TfMain::show_assistant_dialog(zel::assistant* assistant)
{
    if (!m_assistant_dialog) {
        m_assistant_dialog = new TfAssistant(this);
    }
    m_assistant_dialog->set_assistant(assistant);
    m_assistant_dialog->exec();
    // The assistant may go with the design; the window keeps no pointer to it.
    m_assistant_dialog->set_assistant(nullptr);
}
