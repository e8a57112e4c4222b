// A panel of the main window's status bar.
#pragma once

#include <QLabel>

namespace main_view {

// One text of the status bar. A text wider than the panel is shown cut
// with an ellipsis, and whole as the panel's tool tip; the panels share the
// bar by their texts' widths and never lie over each other.
class status_panel : public QLabel
{
public:
    explicit status_panel(QWidget* parent = nullptr);

    // Sets the text; a text that stays sets nothing (the bar is then not laid out again).
    void set_panel_text(const QString& text);

    // The text as it is drawn at the panel's width.
    QString shown_text() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void update_tool_tip();
};

} // namespace main_view
