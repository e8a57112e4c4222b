// The render visitor.
#include "Common/render/render_visitor.h"

render_visitor::~render_visitor() = default;

void render_visitor::visit_placebox(scene_object& placebox)
{
    m_placeboxes->push_back(&placebox);
}

void render_visitor::visit_crosshair(scene_object& crosshair)
{
    m_objects->push_back(&crosshair);
}

void render_visitor::visit_arrow(scene_object& arrow)
{
    m_objects->push_back(&arrow);
}
