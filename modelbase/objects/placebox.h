// zel::placebox: the box that stands in the design for an object while it
// is placed, dragged or measured (its master). Its position is kept in the
// frame of its reference (the object that would become the parent) or in
// the world; position and size requests run through the master's placing
// protocol (a refusal sets error state 1) and are then kept inside the box
// that the parent-box visitor finds. It shows an outline in its border
// colour (red in error) and copies of the master's primitives. It is never
// saved and never counts in conflict searches. The master, the reference and
// the visitor are not owned: callers reset them before those objects go.
#pragma once

#include "graphics/color.h"
#include "graphics/primitives/box.h"
#include "modelbase/objects/sloped_object.h"

#include <memory>
#include <vector>

namespace zel {

class parent_box_visitor;

class placebox : public sloped_object
{
public:
    explicit placebox(translation_repository* repository);
    // A copy with the same master, reference and visitor.
    placebox(const placebox& other);
    ~placebox() override;

    void set_master(sized_object* master);
    sized_object* get_master() const { return m_master; }
    // The position stays numerically the same and is then read in the new frame.
    void set_reference(object* reference);
    object* get_reference() const { return m_reference; }
    void set_parent_box_visitor(parent_box_visitor* v) { m_parent_box_visitor = v; }
    parent_box_visitor* get_parent_box_visitor() const { return m_parent_box_visitor; }
    void set_border_color(const graphics::color& c);
    const graphics::color& get_border_color() const { return m_border_color; }

    object* do_clone() const override;
    std::string class_id() const override;
    bool accept(visitor& v, bool go_up) override;
    const object* get_frame_parent() const override;
    bool is_physical_object() const override;
    bool allow_save_to_xml() const override;
    bool adapt_position(vector3<int>& position, int step) override;
    bool adapt_size(vector3<int>& size) override;
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    void do_publish(unsigned flags) override;

private:
    void keep_inside_parent_box(vector3<int>& position);

    sized_object* m_master = nullptr;
    object* m_reference = nullptr;
    parent_box_visitor* m_parent_box_visitor = nullptr;
    graphics::color m_border_color{0, 0, 255};
    primitives::box m_outline;
    std::vector<std::unique_ptr<primitives::basic_object>> m_master_copies;
};

} // namespace zel
