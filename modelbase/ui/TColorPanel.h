// TColorPanel: a panel that shows the colours of one colour group as a grid of
// small swatch buttons, divided into the group's subgroups by thin separator
// lines, and reports the swatch the user clicks. It fills its parent.
#pragma once

#include "modelbase/ui/color_panel_layout.h"
#include "util/refcount_ptr.h"

#include <QColor>
#include <QFrame>

#include <functional>
#include <vector>

class QToolButton;

namespace zel {
class color_group;
class object_color;
} // namespace zel

class TColorPanel : public QFrame
{
public:
    struct color_btn_info
    {
        refcount_ptr<zel::object_color> color;
        refcount_ptr<zel::color_group> group;
        QToolButton* button = nullptr;
        int group_index = 0;
        bool enabled = true;
    };

    explicit TColorPanel(QWidget* owner);
    ~TColorPanel() override;

    // Rebuilds every swatch for the group (none for a null group).
    void set_color_group(const refcount_ptr<zel::color_group>& group);
    // Frees every swatch and separator.
    void clear();
    // Each swatch's hint is its colour's display name.
    void update_hints();
    void add_button(color_btn_info info);
    void arrange();
    // A swatch's click: the colour of the swatch whose index the sender carries
    // becomes the selected colour, then OnColorClick is called.
    void button_click(QObject* sender);

    const std::vector<color_btn_info>& items() const { return m_items; }
    const std::vector<QFrame*>& separators() const { return m_separators; }
    // The swatch's own panel (the button's parent).
    static QWidget* swatch_of(const color_btn_info& info);

    int ButtonWidth = 50;
    int ButtonHeight = 24;
    int ButtonSpacingX = 0;
    int ButtonSpacingY = 0;
    std::function<void(QObject* sender)> OnColorClick;
    refcount_ptr<zel::object_color> SelectedColor;
    QColor SeparatorColor{128, 128, 128};
    bool ShowColorCodes = false;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<color_btn_info> m_items;
    std::vector<QFrame*> m_separators;
};
