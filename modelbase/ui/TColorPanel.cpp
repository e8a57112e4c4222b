// The colour swatch panel.
#include "modelbase/ui/TColorPanel.h"

#include "modelbase/colors/color_group.h"
#include "modelbase/ui/color_pictures.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include <map>

namespace {

// Shows a colour group as swatches on a frame that covers its parent. set_color_group frees the
// old swatches, adds one per unexpired colour and calls arrange to place them; a resize of the
// parent arrives through the event filter and leads by way of resizeEvent to arrange again. Each
// button carries its position in m_items as a property, and button_click finds the colour by it,
// so items may be appended or cleared together but not reordered.
const char* const swatch_index = "swatch_index";

QColor swatch_background(const zel::object_color& color, const QColor& unchanged)
{
    // A colour with a picture file does not use its draw colour: when the picture is not found or
    // is empty, the caller's unchanged background stays.
    if (!color.get_img_filename().empty()) {
        // The picture's transparent colour: its bottom-left pixel.
        const zel::color_picture* picture = zel::find_bitmap(color.get_id());
        if (picture && !picture->is_empty()) {
            return picture->image().pixelColor(0, picture->image().height() - 1);
        }
        return unchanged;
    }
    return zel::ui::to_qcolor(color.get_draw_color());
}

} // namespace

TColorPanel::TColorPanel(QWidget* owner) : QFrame(owner)
{
    setObjectName("TColorPanel");
    setFrameShape(QFrame::NoFrame);
    if (owner) {
        setGeometry(owner->rect());
        owner->installEventFilter(this);
    }
}

TColorPanel::~TColorPanel()
{
    if (parentWidget()) {
        parentWidget()->removeEventFilter(this);
    }
}

bool TColorPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    // The resize is only observed here; the event still goes on to the parent itself.
    return QFrame::eventFilter(watched, event);
}

void TColorPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    arrange();
}

QWidget* TColorPanel::swatch_of(const color_btn_info& info)
{
    return info.button ? info.button->parentWidget() : nullptr;
}

void TColorPanel::clear()
{
    for (color_btn_info& info : m_items) {
        // Deleting the swatch frame also deletes its children, the button and the code label, so
        // the button pointers are dead until m_items is cleared below.
        delete swatch_of(info);
    }
    m_items.clear();
    for (QFrame* line : m_separators) {
        delete line;
    }
    m_separators.clear();
}

void TColorPanel::set_color_group(const refcount_ptr<zel::color_group>& group)
{
    clear();
    if (group) {
        const std::vector<refcount_ptr<zel::color_group>> subgroups = group->get_subgroups_sorted();
        for (std::size_t i = 0; i < subgroups.size(); ++i) {
            const refcount_ptr<zel::color_group>& sub = subgroups[i];
            // Three subgroups get two lines, and line i - 1 stands before subgroup i. A line is
            // made even if the subgroup turns out to have no swatches, which keeps this numbering
            // intact.
            if (i > 0) {
                auto* line = new QFrame(this);
                line->setFrameShape(QFrame::NoFrame);
                line->setAutoFillBackground(true);
                QPalette p = line->palette();
                p.setColor(QPalette::Window, SeparatorColor);
                line->setPalette(p);
                line->hide();
                m_separators.push_back(line);
            }
            // A multimap keeps colours that share both priority and code; equal keys stay in the
            // order they were added.
            std::multimap<std::string, refcount_ptr<zel::object_color>> ordered;
            for (const auto& [sequence, color] : sub->get_all_colors()) {
                ordered.emplace(zel::ui::color_order_key(sub->get_color_priority(color->get_id()),
                                                         color->get_color_code()),
                                color);
            }
            for (const auto& [key, color] : ordered) {
                if (!color->is_expired()) {
                    // The index counts all subgroups, also those without swatches, as the layout
                    // uses it to pick the separator.
                    add_button({color, sub, nullptr, static_cast<int>(i), true});
                }
            }
        }
    }
    update_hints();
    arrange();
    update();
}

void TColorPanel::add_button(color_btn_info info)
{
    const int n = static_cast<int>(m_items.size());
    auto* swatch = new QFrame(this);
    swatch->setFrameShape(QFrame::NoFrame);
    // A provisional place, ten to a row, until arrange runs: swatch 23 goes to x = 3 * 42 + 4 =
    // 130 and y = 2 * 19 + 4 = 42.
    swatch->setGeometry(n % 10 * 42 + 4, n / 10 * 19 + 4, ButtonWidth, ButtonHeight);
    swatch->setAutoFillBackground(true);
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, swatch_background(*info.color, p.color(QPalette::Window)));
    swatch->setPalette(p);

    auto* button = new QToolButton(swatch);
    button->setAutoRaise(true);
    button->setGeometry(0, 0, ButtonWidth, ButtonHeight);
    // n is the slot that the push_back at the end fills; nothing may be added to m_items in
    // between.
    button->setProperty(swatch_index, n);
    button->setObjectName(QString::fromStdString("swatch_" + info.color->get_id()));
    const zel::color_picture& picture = zel::get_bitmap(*info.color);
    if (!picture.is_empty()) {
        button->setIcon(QPixmap::fromImage(picture.image()));
        button->setIconSize(QSize(ButtonWidth, ButtonHeight));
    }
    button->setToolTip(QString::fromStdString(info.color->get_display_name(true)));
    zel::ui::connect_guarded(button, &QToolButton::clicked, this, [this, button] { button_click(button); });

    if (ShowColorCodes) {
        auto* code = new QLabel(QString::fromStdString(info.color->get_color_code()), swatch);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(9);
        code->setFont(font);
        code->setAutoFillBackground(true);
        QPalette white = code->palette();
        white.setColor(QPalette::Window, Qt::white);
        code->setPalette(white);
        const int label_height = code->fontMetrics().height();
        code->setGeometry(2, ButtonHeight - label_height - 2, ButtonWidth - 4, label_height);
        // The label lies over the button, so it lets the mouse through; otherwise clicks on the
        // code would not reach the button.
        code->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Qt keeps a child hidden when it is created after its parent became visible, so it has to be
    // shown explicitly.
    swatch->show();
    info.button = button;
    m_items.push_back(std::move(info));
}

void TColorPanel::update_hints()
{
    for (color_btn_info& info : m_items) {
        info.button->setToolTip(QString::fromStdString(info.color->get_display_name(true)));
    }
}

void TColorPanel::arrange()
{
    // A zero measure stands for the default, and the result is written back to the public fields:
    // ButtonSpacingX starts at 0 and is 5 after the first call. Swatches added later then use the
    // same sizes.
    const zel::ui::swatch_metrics m = zel::ui::effective_metrics(
        {ButtonWidth, ButtonHeight, ButtonSpacingX, ButtonSpacingY});
    ButtonWidth = m.button_width;
    ButtonHeight = m.button_height;
    ButtonSpacingX = m.spacing_x;
    ButtonSpacingY = m.spacing_y;
    std::vector<int> groups;
    groups.reserve(m_items.size());
    for (const color_btn_info& info : m_items) {
        groups.push_back(info.group_index);
    }
    const zel::ui::swatch_layout layout =
        zel::ui::arrange_swatches(groups, static_cast<int>(m_separators.size()), width(), height(), m);
    // The layout returns one rectangle per group entry and one optional line per separator, in the
    // same order, so both loops can share the index with the members.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const zel::ui::layout_rect& r = layout.swatches[i];
        swatch_of(m_items[i])->setGeometry(r.left, r.top, r.width, r.height);
    }
    for (std::size_t i = 0; i < m_separators.size(); ++i) {
        // A line before a subgroup without swatches is never placed: it stays hidden.
        if (const auto& r = layout.separators[i]) {
            m_separators[i]->setGeometry(r->left, r->top, r->width, r->height);
            m_separators[i]->show();
        } else {
            m_separators[i]->hide();
        }
    }
}

void TColorPanel::button_click(QObject* sender)
{
    auto* button = qobject_cast<QToolButton*>(sender);
    if (!button) {
        return;
    }
    bool ok = false;
    const int index = button->property(swatch_index).toInt(&ok);
    // The button is compared as well as the index, so a sender that is not the one stored in that
    // slot selects nothing.
    if (!ok || index < 0 || index >= static_cast<int>(m_items.size()) || m_items[index].button != button) {
        return;
    }
    // Set before the callback so that the handler can already read the new colour.
    SelectedColor = m_items[static_cast<std::size_t>(index)].color;
    if (OnColorClick) {
        OnColorClick(sender);
    }
}
