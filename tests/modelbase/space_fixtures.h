// Object-space test support: the fixture of the object-model tests with the
// room classes filed, a design space, the room template of four walls
// (0, 0)-(40000, 30000) built as the program applies a template, and a
// top-level test object that answers room changes as told.
#pragma once

#include "object_fixtures.h"

#include "modelbase/geometry_helpers.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_change_event.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/space/wall.h"

#include <memory>
#include <string>
#include <vector>

namespace zeltest {

// A template wall as the room table holds it.
struct template_wall
{
    int x1, y1, x2, y2;
    const char* id;
    const char* previous;
    const char* next;
};

inline const std::vector<template_wall>& rectangle_template()
{
    static const std::vector<template_wall> walls = {
        {0, 0, 40000, 0, "W1", "W4", "W2"},
        {40000, 0, 40000, 30000, "W2", "W1", "W3"},
        {40000, 30000, 0, 30000, "W3", "W2", "W4"},
        {0, 30000, 0, 0, "W4", "W3", "W1"},
    };
    return walls;
}

// The program's steps of applying a template: clear, the walls through
// to_mm with their ids and neighbours, the height, the two cameras.
inline void apply_template(zel::object_space& space, const std::vector<template_wall>& walls, int height)
{
    space.clear();
    space.zel::room_object::clear();
    int min_x = walls.front().x1, max_x = min_x, min_y = walls.front().y1, max_y = min_y;
    for (const template_wall& t : walls) {
        auto* w =
            new zel::wall(to_mm(t.x1), to_mm(t.y1), to_mm(t.x2), to_mm(t.y2), height, space.get_repository());
        w->set_id(t.id);
        w->set_next_wall_id(t.next);
        w->set_prev_wall_id(t.previous);
        space.add_object(w);
        min_x = std::min({min_x, t.x1, t.x2});
        max_x = std::max({max_x, t.x1, t.x2});
        min_y = std::min({min_y, t.y1, t.y2});
        max_y = std::max({max_y, t.y1, t.y2});
    }
    space.set_height(height);
    const int cx = (min_x + max_x) / 2;
    const int cy = (min_y + max_y) / 2;
    space.plan_camera.set_position(vector3<double>(cx, height + 20000, cy - 1000));
    space.front_camera.set_position(vector3<double>(cx, height / 2, cy - 1000));
    space.front_camera.set_direction(vector3<double>(0.0, 0.0, -1.0));
    space.plan_camera.set_zoom_factor(1.0);
    space.front_camera.set_zoom_factor(1.0);
}

// A top-level object that answers room changes with a given code and counts the calls.
class room_watcher : public test_part
{
public:
    explicit room_watcher(int answer = 0) : m_answer(answer) { set_id("room_watcher"); }
    object* do_clone() const override { return new room_watcher(*this); }
    std::string class_id() const override { return "room_watcher"; }
    bool is_toplevel_objecttype() const override { return true; }
    int on_room_changing(const zel::room_change_event& e) override
    {
        ++changing;
        last_entries = e.get_entries().size();
        return m_answer;
    }
    void on_room_changed(const zel::room_change_event&) override { ++changed; }

    int changing = 0;
    int changed = 0;
    std::size_t last_entries = 0;

private:
    int m_answer;
};

class space_test : public object_model_test
{
protected:
    void SetUp() override
    {
        object_model_test::SetUp();
        zel::register_room_object_classes(nullptr);
        space = std::make_unique<zel::object_space>(nullptr);
    }
    void TearDown() override
    {
        space.reset();
        object_model_test::TearDown();
    }

    zel::wall* wall(const std::string& id) const { return space->get_wall(id); }

    std::unique_ptr<zel::object_space> space;
};

} // namespace zeltest
