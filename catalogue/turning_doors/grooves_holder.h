// zel::grooves_holder and zel::groove_object: grip grooves milled into a
// front instead of a grip. The holder covers the whole front it is placed on
// and owns the grooves, which stand at equal distances over the front's width,
// each the full height of the front.
#pragma once

#include "catalogue/part_base/interior_object.h"
#include "graphics/primitives/box.h"

#include <vector>

namespace zel {

class groove_object;

class grooves_holder : public interior_object
{
public:
    // 5000 x 2560 x 4000, no grooves.
    explicit grooves_holder(translation_repository* repository);
    grooves_holder(const grooves_holder& other);

    void on_set_parent(object* old_parent, object* new_parent) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    void recalc_primitives() override;
    std::string get_display_name() const override;
    // Only grooves.
    bool accept_object(object* o) override;
    // The holder is not dragged.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // Surplus grooves go, the others are laid out again.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // On its first place the holder takes its default number of grooves.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Any sized front: the holder sits at its origin and takes its size.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    int count_grooves() const;
    // max(0, (width - 800) / 840).
    int get_max_grooves() const;
    // width / 900 - 1; on a turning door in a cabinet, the door's reference
    // width less the line's side thickness stands for the width.
    int get_default_groove_count() const;
    // Clamps to 0 .. get_max_grooves, adds or deletes grooves and lays them out.
    void set_groove_count(int count);
    // Spreads the grooves evenly over the width, each centred on its division.
    void layout_grooves();

private:
    std::vector<groove_object*> grooves() const;
};

class groove_object : public interior_object
{
public:
    // 40 x 2000 x 15.
    explicit groove_object(translation_repository* repository);
    groove_object(const groove_object& other);

    void on_set_parent(object* old_parent, object* new_parent) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    void do_publish(unsigned flags) override;
    // A 1 mm box on the holder's front face.
    void recalc_primitives() override;
    std::string get_display_name() const override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::box& get_box() const { return m_box; }

private:
    primitives::box m_box;
};

// The grooves holders below the object (none for a null object): each child
// in the order of the child list, a holder appended, then what lies below
// the child put before all found so far. A holder found deeper down comes
// first; holders side by side keep their order.
std::vector<grooves_holder*> find_grooves_holders(const object* o);

} // namespace zel
