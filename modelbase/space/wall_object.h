// zel::wall_object: a door, window or other opening in a wall, a child of
// its wall. Its position is in the wall's frame (x along the wall from its
// start, y up from the floor); in a wall it stands in the wall body
// (z = -wall thickness, its depth the wall thickness). It is drawn as its
// body in every view and, in the plan, as its footprint over the wall's top,
// which hides the body there.
#pragma once

#include "graphics/primitives/box.h"
#include "modelbase/objects/sized_object.h"

#include <memory>

namespace zel {

inline constexpr const char WALL_OBJECT_CLASS_ID[] = "std_wall_obj";
inline constexpr int WALL_OBJECT_DOOR = 4;
inline constexpr int WALL_OBJECT_WINDOW = 5;

// The size a new wall object of the type starts with (a door 850 x 2250 mm,
// a window 1000 x 1200 mm, other types the door's), its depth the room's
// default wall thickness.
vector3<int> default_wall_object_size(int type);

class wall_object : public sized_object
{
public:
    explicit wall_object(translation_repository* repository, int type = WALL_OBJECT_DOOR);
    wall_object(const wall_object& other);
    ~wall_object() override;

    // 4 door, 5 window; other values are kept as given.
    void set_object_type(int type);
    int get_object_type() const override;

    object* do_clone() const override;
    std::string class_id() const override;
    bool accept(visitor& v, bool go_up) override;
    // "GT_DOOR" or "GT_WINDOW" translated.
    std::string get_display_name() const override;
    // In a wall: z becomes minus the wall thickness and y is not below the floor.
    bool adapt_position(vector3<int>& position, int step) override;
    // In a wall: the depth becomes the wall thickness.
    bool adapt_size(vector3<int>& size) override;
    // The plan footprint lies over the top of the wall the object enters.
    void on_set_parent(object* old_parent, object* new_parent) override;
    void do_publish(unsigned flags) override;
    void do_write_to_xml(xml::tag& element) const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

private:
    int m_type;
    // The body and the plan's footprint, made when the object is first
    // published: an object read and not yet drawn holds neither.
    struct drawn_parts
    {
        primitives::box body;
        primitives::box plan_footprint;
    };
    std::unique_ptr<drawn_parts> m_drawn;
};

} // namespace zel
