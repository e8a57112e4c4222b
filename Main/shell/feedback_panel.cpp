// The feedback panel through which the plug-in shows hints beside the pointer.
#include "Main/shell/shell_gui.h"

#include "Main/app/cls_global.h"
#include "Main/app/feedback_placement.h"
#include "modelbase/debug.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QTextEdit>

void shell_gui::set_feedback_enabled(bool on)
{
    m_global.feedback_enabled = on;
    if (!on && m_widgets.pnlFeedback) {
        m_widgets.pnlFeedback->hide();
    }
}

void shell_gui::set_feedback_color(int kind)
{
    QColor color;
    switch (kind) {
    case 0: color = zel::ui::to_qcolor(UI::clMainBackground); break;
    case 1: color = Qt::yellow; break;
    case 2: color = Qt::red; break;
    default: return;
    }
    if (m_widgets.pnlFeedback) {
        QPalette palette = m_widgets.pnlFeedback->palette();
        palette.setColor(QPalette::Window, color);
        m_widgets.pnlFeedback->setPalette(palette);
        m_widgets.pnlFeedback->setAutoFillBackground(true);
    }
}

void shell_gui::place_feedback_panel()
{
    QWidget* panel = m_widgets.pnlFeedback;
    if (!panel || !m_widgets.main_view) {
        return;
    }
    const QPoint mouse = last_mouse_position ? last_mouse_position() : QPoint();
    const feedback_place place =
        ::place_feedback_panel(m_global.feedback_position, m_widgets.main_view->width(), panel->width(),
                               panel->height(), mouse.x(), mouse.y(), {panel->x(), panel->y()});
    panel->move(place.left, place.top);
}

void shell_gui::show_feedback(int kind, bool show, const std::string& text, const std::string& picture)
{
    QWidget* panel = m_widgets.pnlFeedback;
    QTextEdit* lines = m_widgets.reFeedback;
    QLabel* image = m_widgets.imgFeedback;
    if (!panel || !lines || !image) {
        return;
    }
    if (show && m_global.feedback_enabled) {
        if (kind != m_global.feedback_kind) {
            m_global.feedback_kind = kind;
            set_feedback_color(kind);
        }
        if (text != m_global.feedback_text) {
            panel->update();
            lines->clear();
            lines->setPlainText(QString::fromStdString(text));
        }
        if (picture != m_global.feedback_detail) {
            const QString file = QString::fromStdString(picture);
            if (!picture.empty() && QFileInfo(file).isFile()) {
                panel->update();
                QPixmap loaded;
                if (loaded.load(file)) {
                    image->setPixmap(loaded);
                    image->show();
                } else {
                    get_debug().log(DEBUG_ERROR, "Failed to load image: " + picture);
                }
            } else {
                panel->update();
                image->clear();
                image->hide();
            }
        }
        place_feedback_panel();
        panel->show();
        panel->raise();
    } else {
        lines->clear();
        panel->hide();
        image->hide();
    }
    m_global.feedback_text = text;
    m_global.feedback_detail = picture;
    panel->repaint();
}
