// Sets the overlay objects of a scene walk aside: place boxes, crosshairs and
// arrows go to the renderer's deferred lists and are drawn on top.
#pragma once

#include "Common/render/render_scene.h"

#include <vector>

class render_visitor : public scene_object_visitor
{
public:
    render_visitor(std::vector<scene_object*>& placeboxes, std::vector<scene_object*>& objects)
        : m_placeboxes(&placeboxes), m_objects(&objects)
    {
    }
    ~render_visitor() override;

    void visit_placebox(scene_object& placebox) override;
    void visit_crosshair(scene_object& crosshair) override;
    void visit_arrow(scene_object& arrow) override;

private:
    std::vector<scene_object*>* m_placeboxes;
    std::vector<scene_object*>* m_objects;
};
