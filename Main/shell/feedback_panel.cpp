// The feedback panel through which the plug-in shows hints beside the pointer.
#include "Main/shell/shell_gui.h"

#include "Main/app/cls_global.h"
#include "Main/app/feedback_placement.h"
#include "modelbase/debug.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

// The widest the panel grows before its text wraps, in pixels.
constexpr int feedback_readable_width = 480;
// What the panel keeps free of the main view's edges.
constexpr int feedback_view_margin = 10;

} // namespace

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

void shell_gui::fit_feedback_panel()
{
    QWidget* panel = m_widgets.pnlFeedback;
    QTextEdit* lines = m_widgets.reFeedback;
    QLabel* image = m_widgets.imgFeedback;
    if (!panel || !lines) {
        return;
    }
    if (!m_feedback_built.isValid()) {
        m_feedback_built = panel->size();
    }
    // Around the text: the panel's frame and margins, the picture beside it,
    // the text box's own frame.
    int around_w = 0;
    int around_h = 0;
    if (const auto* frame = qobject_cast<QFrame*>(panel)) {
        around_w += 2 * frame->frameWidth();
        around_h += 2 * frame->frameWidth();
    }
    int spacing = 0;
    if (const QLayout* layout = panel->layout()) {
        const QMargins m = layout->contentsMargins();
        around_w += m.left() + m.right();
        around_h += m.top() + m.bottom();
        spacing = std::max(0, layout->spacing());
    }
    int picture_h = 0;
    if (image && !image->isHidden()) {
        const QSize picture = image->sizeHint();
        around_w += picture.width() + spacing;
        picture_h = picture.height();
    }
    around_w += 2 * lines->frameWidth();
    around_h += 2 * lines->frameWidth();

    const QWidget* view = m_widgets.main_view;
    const int view_w = view ? view->width() - 2 * feedback_view_margin : feedback_readable_width;
    const int view_h = view ? view->height() - 2 * feedback_view_margin : m_feedback_built.height();
    const int widest = std::max(m_feedback_built.width(), std::min(feedback_readable_width, view_w));
    const int tallest = std::max(m_feedback_built.height(), view_h);

    // The text's own width on one line, then wrapped at the width chosen.
    QTextDocument* doc = lines->document();
    doc->setTextWidth(-1);
    const int one_line = static_cast<int>(std::ceil(doc->idealWidth() + 2 * doc->documentMargin())) + 2;
    const int width = std::clamp(one_line + around_w, m_feedback_built.width(), widest);
    doc->setTextWidth(width - around_w);
    const int text_h = static_cast<int>(std::ceil(doc->size().height())) + 2;
    const int height = std::clamp(std::max(text_h, picture_h) + around_h, m_feedback_built.height(), tallest);
    if (panel->size() != QSize(width, height)) {
        panel->resize(width, height);
    }
}

void shell_gui::show_feedback(int kind, bool show, const std::string& text, const std::string& picture)
{
    QWidget* panel = m_widgets.pnlFeedback;
    QTextEdit* lines = m_widgets.reFeedback;
    QLabel* image = m_widgets.imgFeedback;
    if (!panel || !lines || !image) {
        return;
    }
    // The panel stands over the OpenGL view: a paint of it draws the view
    // under it again and composes the window. It is painted only when what
    // it shows changes (its place follows the pointer by itself), and with
    // the view's own redraw of the same move, not in a paint of its own.
    bool changed = false;
    if (show && m_global.feedback_enabled) {
        changed = panel->isHidden() || kind != m_global.feedback_kind || text != m_global.feedback_text ||
                  picture != m_global.feedback_detail;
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
        fit_feedback_panel();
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
    if (changed) {
        panel->update();
    }
}
