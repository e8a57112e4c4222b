// What the order drawings take of the design: the primitives of an object
// and its descendants under the drawings' masks (error outlines included),
// the remarks pinned to an object in a view, and the roofs over an object.
#include "catalogue/drawings/drawing_overlays.h"
#include "catalogue/drawings/drawing_queries.h"
#include "catalogue/roofs/roof.h"
#include "graphics/primitives/box.h"
#include "group_pieces.h"
#include "modelbase/objects/view_filter.h"

#include <gtest/gtest.h>

#include <array>

namespace catalogue_drawings_queries_test {

using namespace zel::drawings;

// An object publishing one box per category.
class published : public model_stubs::object_stub<zel::sized_object>
{
public:
    // The boxes are created once and the vector is not resized afterwards. Their addresses
    // therefore stay valid, which the tests rely on when they look for a box by its pointer.
    explicit published(std::vector<unsigned> categories)
        : object_stub(nullptr), m_categories(std::move(categories))
    {
        m_boxes.resize(m_categories.size());
    }
    // Box i is offered under category i together with the requested flags; the choice of what is
    // shown is left to add_primitive.
    void do_publish(unsigned flags) override
    {
        for (std::size_t i = 0; i < m_categories.size(); ++i) {
            add_primitive(&m_boxes[i], m_categories[i], flags);
        }
    }
    const primitives::basic_object* box(std::size_t i) const { return &m_boxes[i]; }

private:
    // Both vectors have the same length and share their index.
    std::vector<unsigned> m_categories;
    std::vector<primitives::box> m_boxes;
};

class roof_piece : public model_stubs::object_stub<zel::extended_roof>
{
public:
    roof_piece() : object_stub(nullptr) {}
};

// A category is shown when all its bits are in the mask; sharing one bit is not enough. Mask 102
// is 64 + 32 + 4 + 2, so 34 (32 + 2) is shown, but 18 (16 + 2) is hidden because 16 is missing.
// Mask 18 lacks the 4 and so hides the error outline.
TEST(drawing_primitives, the_drawing_masks_show_bodies_error_outlines_and_their_own_view)
{
    // Body, error outline, 3D only, plan only, profile cap, profile body in front, profile body in 3D.
    const std::vector<unsigned> categories = {2, 4, 8, 16, 18, 34, 10};
    const struct
    {
        unsigned mask;
        // Entry i is the expected result for categories[i], so a new category needs a new entry in
        // each row and a larger array.
        std::array<bool, 7> shown;
    } cases[] = {{102, {true, true, false, false, false, true, false}},
                 {22, {true, true, false, true, true, false, false}},
                 {18, {true, false, false, true, true, false, false}}};
    for (const auto& c : cases) {
        published o(categories);
        const std::vector<primitives::basic_object*> got = get_all_primitives(&o, c.mask);
        for (std::size_t i = 0; i < categories.size(); ++i) {
            const bool found = std::find(got.begin(), got.end(), o.box(i)) != got.end();
            EXPECT_EQ(found, c.shown[i]) << "category " << categories[i] << " under mask " << c.mask;
        }
    }
    EXPECT_TRUE(get_all_primitives(nullptr, 102).empty());
}

// The grandchild has to come before the second child; a walk level by level would return the same
// four boxes with those two swapped. The comparison is by address and order.
TEST(drawing_primitives, come_from_the_object_and_then_its_children_in_pre_order)
{
    auto* parent = new published({2});
    auto* child = new published({2});
    auto* grandchild = new published({2});
    auto* second = new published({2});
    zel::object_space space(nullptr);
    space.add_object(parent);
    ASSERT_TRUE(parent->add_child_object(child));
    ASSERT_TRUE(child->add_child_object(grandchild));
    ASSERT_TRUE(parent->add_child_object(second));
    const std::vector<primitives::basic_object*> got = get_all_primitives(parent, 102);
    EXPECT_EQ(got, (std::vector<primitives::basic_object*>{
                       const_cast<primitives::basic_object*>(parent->box(0)),
                       const_cast<primitives::basic_object*>(child->box(0)),
                       const_cast<primitives::basic_object*>(grandchild->box(0)),
                       const_cast<primitives::basic_object*>(second->box(0))}));
}

// A remark must pass both tests: its linked id is the panel's and its camera direction fits the
// view. Each of the other three fails one of them: wrong direction, another object, or no link.
TEST(remark_primitives, are_the_remarks_linked_to_the_object_and_made_in_the_view)
{
    zel::object_space space(nullptr);
    auto* panel = drawing_pieces::place<drawing_pieces::wall_panel>(space, vector3<int>(0, 0, 0),
                                                                    vector3<int>(6000, 20000, 200));
    auto* other = drawing_pieces::place<drawing_pieces::wall_panel>(space, vector3<int>(7000, 0, 0),
                                                                    vector3<int>(6000, 20000, 200));
    // A null object gives an empty linked id, which stands for a remark that belongs to nothing.
    const auto remark = [&](const char* text, const zel::object* linked, vector3<double> direction) {
        zel::remark r;
        r.set_text(text);
        r.set_linked_object_id(linked ? linked->get_id() : std::string());
        r.set_cam_dir(direction);
        space.add_remark(r);
    };
    remark("front of the panel", panel, {0, 0, -1});
    remark("top of the panel", panel, {0, -1, 0});
    remark("front of the other", other, {0, 0, -1});
    remark("of nothing", nullptr, {0, 0, -1});
    order_drawing d;
    std::vector<primitives::basic_object*> list;
    // The camera is left as constructed; the remark made with direction (0, 0, -1) counts as made
    // in its view.
    camera front;
    add_remark_primitives(d, list, panel, front);
    ASSERT_EQ(d.get_remarks().size(), 1u);
    EXPECT_EQ(d.get_remarks()[0]->get_text(), "front of the panel");
    // The list points at the shape inside the drawing's own remark, so the drawing has to outlive
    // the list.
    EXPECT_EQ(list, (std::vector<primitives::basic_object*>{&d.get_remarks()[0]->get_shape()}));
}

// Only a real overlap counts, not a shared edge. The panel covers x 0 to 6000 and z 0 to 200, the
// roof is 2000 by 1000. At x -2000 the roof ends exactly at 0 and is left out, at 5999 it overlaps
// by one unit and is found. The last two cases do the same for z.
TEST(roofs_over, are_the_extended_roofs_whose_footprint_overlaps_the_object)
{
    const struct
    {
        int x, z;
        bool over;
    } cases[] = {{-1000, 0, true}, {-2000, 0, false}, {6000, 0, false},
                 {5999, 0, true},  {0, 200, false},   {0, -1000, false}};
    for (const auto& c : cases) {
        // A new space for each case keeps the roofs of earlier cases out of the count.
        zel::object_space space(nullptr);
        auto* panel = drawing_pieces::place<drawing_pieces::wall_panel>(space, vector3<int>(0, 0, 0),
                                                                        vector3<int>(6000, 20000, 200));
        auto* roof = new roof_piece();
        space.add_object(roof);
        roof->set_size(vector3<int>(2000, 200, 1000));
        // The roof's y of 20000 is the panel's height, so it rests on the panel's top edge.
        roof->set_position(vector3<int>(c.x, 20000, c.z));
        EXPECT_EQ(collect_roofs_over(panel).size(), c.over ? 1u : 0u) << c.x << ", " << c.z;
    }
    EXPECT_TRUE(collect_roofs_over(nullptr).empty());
}

} // namespace catalogue_drawings_queries_test
