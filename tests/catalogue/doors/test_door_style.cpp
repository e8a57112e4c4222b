/*
 * Gives the door model tests a working door style and puts it in the shared object factory. A door
 * offers an added child to a visitor that binds it through the door's setters, and passes what the
 * visitor does not take to the base door. The factory reads its public switches at the time of the
 * call, so a test sets them before it asks for parts. Registered entries stay in the object
 * factory until they are taken out again.
 */
#include "test_door_style.h"

#include "catalogue/doors/doors_classes.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/xml/tag.h"

#include <sstream>

namespace test_door_style {

namespace test_door_style_parts {

// The keys assigned in register_test_door_style, repeated by hand: a class filed there but left
// out here would stay in the factory after the style is taken out.
const char* const test_class_ids[] = {
    "test_style_door", "test_style_profile", "test_style_bottom_profile", "test_style_top_profile",
    "test_segment",    "test_div_profile",   "test_linked_div_profile", "test_ceiling_rail",
    "test_floor_rail"};

factory_filing<zel::object>& door_model_filing()
{
    // A function static outlives the call that fills it, so take_back later reaches the same
    // filing.
    static factory_filing<zel::object> filing;
    return filing;
}

// Binds a part the door is given.
class add_visitor : public zel::visitor,
                    public zel::base_visitor<zel::doors::base_profile>,
                    public zel::base_visitor<zel::doors::base_bottom_profile>,
                    public zel::base_visitor<zel::doors::base_top_profile>,
                    public zel::base_visitor<zel::doors::filling>
{
public:
    explicit add_visitor(zel::doors::door& d) : m_door(d) {}
    void visit(zel::doors::base_profile& p) override { m_door.set_side_profile(&p); }
    void visit(zel::doors::base_bottom_profile& p) override { m_door.set_bottom_profile(&p); }
    void visit(zel::doors::base_top_profile& p) override { m_door.set_top_profile(&p); }
    void visit(zel::doors::filling& f) override { m_door.set_filling(&f); }

private:
    zel::doors::door& m_door;
};

// A divider that places itself in a door, where it puts nothing.
class self_placing_divider : public catalogue_doubles::div_profile_double
{
public:
    zel::object* do_clone() const override { return new self_placing_divider(*this); }
    bool places_itself() const override { return true; }
};

zel::doors::segmented_filling* one_segment_filling()
{
    auto* f = new zel::doors::segmented_filling(nullptr);
    f->add_segment(new catalogue_doubles::segment_double);
    return f;
}

} // namespace test_door_style_parts

using namespace test_door_style_parts;

refcount_ptr<zel::color_group> door::get_allowed_color_group(const zel::object*) const
{
    // Looked up afresh on each call, so a group filed after the door was made is found as well.
    return zel::find_color_group("ALLOWED_COLORS_TEST");
}

refcount_ptr<zel::color_group> door::get_allowed_color_group_b(const zel::object*) const
{
    return zel::find_color_group("ALLOWED_COLORS_TEST");
}

// A child the visitor takes is reported as handled and the base door does not see it; a null child
// skips the visitor and goes to the base.
bool door::do_add_object(zel::object* child, bool& handled)
{
    add_visitor binder(*this);
    if (child && child->accept(binder, true)) {
        handled = true;
        return true;
    }
    return zel::doors::door::do_add_object(child, handled);
}

// The flags are read by position: left, right and middle damper, damper guider, left and right
// stopper. The array parameter is really a pointer, so the caller must supply six values; the
// compiler need not notice a shorter array.
void door::set_values(bool fixed_width, const bool flags[6])
{
    m_fixed_width = fixed_width;
    m_left_damper = flags[0];
    m_right_damper = flags[1];
    m_middle_damper = flags[2];
    m_needs_damper_guider = flags[3];
    m_stopper_left = flags[4];
    m_stopper_right = flags[5];
}

const zel::doors::base_profile_info* side_profile::get_profile_info() const
{
    // One constant object serves the profiles of this class, so the pointer outlives the profile
    // asked and is not the caller's to delete.
    static const profile_info info;
    return &info;
}

zel::doors::filling* factory::create_filling()
{
    if (!double_filling) {
        return one_segment_filling();
    }
    auto* pair = new zel::doors::double_filling(nullptr);
    // The two sides are made by separate calls, so they share no segment.
    pair->set_filling(false, one_segment_filling());
    pair->set_filling(true, one_segment_filling());
    return pair;
}

zel::doors::div_profile* factory::create_div_profile()
{
    // Counted before the checks, so refused requests count too: with divider_limit 2 the third
    // request raises the counter to 3 and returns null.
    ++divider_requests;
    if (!makes_dividers || divider_requests > divider_limit) {
        return nullptr;
    }
    catalogue_doubles::div_profile_double* divider =
        dividers_place_themselves ? new self_placing_divider : new catalogue_doubles::div_profile_double;
    divider->set_size(vector3<int>(1000, 200, 40));
    return divider;
}

std::string xml_text_of(const zel::object& o)
{
    xml::tag element;
    o.write_to_xml(element);
    std::ostringstream out;
    element.write_to_stream(out);
    return out.str();
}

std::vector<zel::doors::decor_profile*> add_front_strips(zel::doors::segment& s, int count)
{
    std::vector<zel::doors::decor_profile*> strips;
    for (int i = 0; i < count; ++i) {
        auto* p = new zel::doors::decor_profile(nullptr);
        // Heights 1000, 1001, 1002 and so on keep the strips apart and in the order given until
        // redistribute_profiles spreads them; z at the segment's depth puts them on its front.
        p->set_position(vector3<int>(0, 1000 + i, s.get_depth()));
        bool handled = false;
        s.do_add_object(p, handled);
        strips.push_back(p);
    }
    s.redistribute_profiles();
    return strips;
}

void register_test_door_style()
{
    zel::object_factory& objects = zel::get_object_factory();
    objects["test_style_door"] = [] { return new door; };
    objects["test_style_profile"] = [] { return new side_profile; };
    objects["test_style_bottom_profile"] = [] { return new bottom_profile; };
    objects["test_style_top_profile"] = [] { return new top_profile; };
    objects["test_segment"] = [] { return new catalogue_doubles::segment_double; };
    objects["test_div_profile"] = [] { return new catalogue_doubles::div_profile_double; };
    objects["test_linked_div_profile"] = [] { return new catalogue_doubles::linked_div_profile_double; };
    objects["test_ceiling_rail"] = [] { return new catalogue_doubles::ceiling_rail_double; };
    objects["test_floor_rail"] = [] { return new catalogue_doubles::floor_rail_double; };
    factory_registrar<zel::object> registrar(objects, nullptr, door_model_filing());
    register_doors_classes(registrar);
}

void unregister_test_door_style()
{
    for (const char* id : test_class_ids) {
        zel::get_object_factory().erase(id);
    }
    door_model_filing().take_back();
}

} // namespace test_door_style
