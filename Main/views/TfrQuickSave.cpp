// The quick-save slot frame.
#include "Main/views/TfrQuickSave.h"

#include "Main/views/main_view_host.h"

#include "Common/render/canvas_painter.h"
#include "Common/render/paint_orthographic_view.h"
#include "Common/render/progress_indicator.h"

#include "modelbase/ui/command_guard.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/standard_icons.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// Keeps one view and its thumbnail in memory, while the shell does the file work under the same
// slot number. Copy-from-main and swap share a path: remember the held view and picture, take over
// the main view, paint it, ask the shell to save, and put both back if it refuses. The view
// settings are written only after the design was saved. The slot number starts at 0, so it has to
// be set before a button is used.
quick_save_shell::~quick_save_shell() = default;

namespace {

constexpr int thumbnail_width = 161;
constexpr int thumbnail_height = 119;

// The thumbnail's progress: painted in a moment, shown nowhere.
class silent_progress : public progress_indicator
{
public:
    void set_range(int, int) override {}
    void set_step(int) override {}
    void step() override {}
};

QColor to_qcolor(const graphics::color& c)
{
    return QColor(c.get_red_component(), c.get_green_component(), c.get_blue_component());
}

QToolButton* speed_button(QWidget* parent, QStyle::StandardPixmap icon, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(platform::ui::standard_icon(*parent->style(), icon));
    return button;
}

} // namespace

TfrQuickSave::TfrQuickSave(QWidget* parent, main_view_host& host, quick_save_shell& shell)
    : QFrame(parent), m_host(&host), m_shell(&shell),
      m_thumbnail(thumbnail_width, thumbnail_height, QImage::Format_RGB32)
{
    // With margins of 1 the width 163 leaves 161 for the picture; in height 152 - 2 - 119 leaves
    // 31 for the buttons.
    setFixedSize(163, 152);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    imgSmall = new QLabel(this);
    imgSmall->setObjectName("imgSmall");
    imgSmall->setFixedSize(thumbnail_width, thumbnail_height);
    layout->addWidget(imgSmall);
    auto* buttons = new QWidget(this);
    buttons->setObjectName("pnlButtons");
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    sbCopyFromMain = speed_button(buttons, QStyle::SP_ArrowDown, "sbCopyFromMain");
    sbSwap = speed_button(buttons, QStyle::SP_BrowserReload, "sbSwap");
    sbCopyToMain = speed_button(buttons, QStyle::SP_ArrowUp, "sbCopyToMain");
    row->addWidget(sbCopyFromMain);
    row->addWidget(sbSwap);
    row->addWidget(sbCopyToMain);
    layout->addWidget(buttons);
    zel::ui::connect_guarded(sbCopyFromMain, &QToolButton::clicked, this, [this] { sbCopyFromMainClick(); });
    zel::ui::connect_guarded(sbSwap, &QToolButton::clicked, this, [this] { sbSwapClick(); });
    zel::ui::connect_guarded(sbCopyToMain, &QToolButton::clicked, this, [this] { sbCopyToMainClick(); });
    // A new QImage has uninitialised pixels, so it is filled before it is first shown.
    m_thumbnail.fill(palette().color(QPalette::Window));
    show_thumbnail();
    set_filled(false);
}

TfrQuickSave::~TfrQuickSave() = default;

// Copy-from-main is left alone, since it is the way to fill an empty slot.
void TfrQuickSave::set_filled(bool filled)
{
    m_empty = !filled;
    sbSwap->setEnabled(filled);
    sbCopyToMain->setEnabled(filled);
}

void TfrQuickSave::store_main_view(quick_save_data& data) const
{
    ::store_main_view(data, *m_host);
}

void TfrQuickSave::restore_main_view(const quick_save_data& data)
{
    ::restore_main_view(data, *m_host);
}

// Combines the stored view with the host's current design, so it has to run while the design being
// saved is still the current one; the swap handler therefore calls it before the shell exchanges
// the designs.
void TfrQuickSave::render_thumbnail()
{
    std::vector<primitives::basic_object*> primitives;
    m_host->get_design_primitives(quick_save_view_flags(m_data.view_mode), primitives);
    const int w_all = m_thumbnail.width();
    const int h_all = m_thumbnail.height();
    const auto [w, h] = thumbnail_picture_size(m_data.projector.width(), m_data.projector.height(), w_all, h_all);
    const graphics::color& background = zel::clDrawBackground;
    canvas_drawing_painter_base painter;
    painter.set_clear_color(background.get_red_component() / 255.0f, background.get_green_component() / 255.0f,
                            background.get_blue_component() / 255.0f);
    silent_progress progress;
    // The same colour as the painter's clear colour, so the strips beside a picture of another
    // shape blend in. A picture of 161 x 99 starts at 0, 10 and leaves 10 rows above and below.
    m_thumbnail.fill(to_qcolor(background));
    {
        // The inner scope ends the painter before the image is read for the label.
        QPainter canvas(&m_thumbnail);
        paint_orthographic_view(painter, primitives, m_data.view, m_data.projector, canvas,
                                QRect((w_all - w) / 2, (h_all - h) / 2, w, h), w_all, h_all, 10, &progress, true);
    }
    show_thumbnail();
}

// The held view stays in m_data; the two buttons that would apply it are disabled, and
// copy-from-main overwrites it.
void TfrQuickSave::clear()
{
    set_filled(false);
    m_thumbnail.fill(palette().color(QPalette::Window));
    show_thumbnail();
    m_shell->clear_quick_save(m_slot);
}

// Changes the picture only; the buttons follow set_filled.
void TfrQuickSave::set_thumbnail(const QImage& image)
{
    m_thumbnail = image.convertToFormat(QImage::Format_RGB32);
    show_thumbnail();
}

void TfrQuickSave::show_thumbnail()
{
    imgSmall->setPixmap(QPixmap::fromImage(m_thumbnail));
}

// The filled state needs no restoring, because neither handler touches it before the save has
// succeeded.
void TfrQuickSave::take_back(const quick_save_data& data, const QImage& thumbnail)
{
    m_data = data;
    m_thumbnail = thumbnail;
    show_thumbnail();
}

void TfrQuickSave::sbCopyFromMainClick()
{
    // Both copies have to be taken before the next steps overwrite the members. The QImage copy
    // shares its pixels until render_thumbnail fills the member, which then detaches.
    const quick_save_data former = m_data;
    const QImage former_thumbnail = m_thumbnail;
    store_main_view(m_data);
    render_thumbnail();
    if (!m_shell->save_quick_save(m_slot, m_thumbnail)) {
        take_back(former, former_thumbnail);
        return;
    }
    m_shell->write_quick_save_view(m_slot, m_data);
    set_filled(true);
    m_host->refresh_view();
}

void TfrQuickSave::sbCopyToMainClick()
{
    // The design is loaded first, so a refusal leaves the main view's camera and zoom untouched.
    if (!m_shell->load_quick_save(m_slot)) {
        return;
    }
    restore_main_view(m_data);
    m_host->refresh_view();
}

void TfrQuickSave::sbSwapClick()
{
    const quick_save_data former = m_data;
    const QImage former_thumbnail = m_thumbnail;
    store_main_view(m_data);
    render_thumbnail();
    if (!m_shell->swap_quick_save(m_slot, m_thumbnail)) {
        take_back(former, former_thumbnail);
        return;
    }
    m_shell->write_quick_save_view(m_slot, m_data);
    // By now m_data holds the main window's own view, so the slot's earlier view has to come from
    // the copy.
    restore_main_view(former);
    m_host->refresh_view();
}
