// zel::wall_obstacle: a piece of wall set into the room (an extra wall),
// standing on the floor against a wall or free. It may carry a doorway: an
// opening from begin to end along its width (x) and from the floor up to a
// height below its own. A full-height opening is made by the doorway dialog
// as two obstacles; the obstacle itself keeps openings lower than itself.
#pragma once

#include "graphics/primitives/extruded_polygon.h"
#include "modelbase/space/obstacle.h"

namespace zel {

inline constexpr const char WALL_OBSTACLE_CLASS_ID[] = "std_wall_obstacle";

class wall_obstacle : public obstacle
{
public:
    explicit wall_obstacle(translation_repository* repository);
    wall_obstacle(const wall_obstacle& other);
    ~wall_obstacle() override;

    // The opening is kept within the obstacle's width and height: begin and
    // end are clamped to 0 … width (end not before begin), the height to
    // 0 … the obstacle's height.
    void set_doorway(int begin, int end, int height);
    void clear_doorway();
    // An opening of some width and some height.
    bool has_doorway() const;
    int get_doorway_begin() const { return m_doorway_begin; }
    int get_doorway_end() const { return m_doorway_end; }
    int get_doorway_height() const { return m_doorway_height; }

    object* do_clone() const override;
    std::string class_id() const override;
    bool accept(visitor& v, bool go_up) override;
    void do_publish(unsigned flags) override;
    void do_write_to_xml(xml::tag& element) const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

private:
    int m_doorway_begin = 0;
    int m_doorway_end = 0;
    int m_doorway_height = 0;
    primitives::extruded_polygon m_body;
};

} // namespace zel
