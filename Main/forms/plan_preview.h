// plan_preview: the main view's place holder until the OpenGL view takes it:
// the drawing background with the floor plan of the room template applied
// last, fitted to the view.
#pragma once

#include "Main/app/room_templates.h"

#include <QWidget>

#include <optional>

class plan_preview : public QWidget
{
public:
    explicit plan_preview(QWidget* parent);
    ~plan_preview() override;

    void set_plan(const room_template_plan& plan);
    const std::optional<room_template_plan>& plan() const { return m_plan; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<room_template_plan> m_plan;
};
