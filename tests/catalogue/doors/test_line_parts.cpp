/*
 * Assembles complete doors and door systems for tests of door parts, and sets up the shared
 * registries those tests need. make_system starts from a system double without doors and fills it
 * from make_door, which hands over bare parts and gives them their sizes. The fixture files
 * classes and default colours before a test and clears them after it. The object factory, the
 * colour repositories and the count of living bottom profiles are state that the tests share.
 */
#include "test_line_parts.h"

#include "../grouped_colour.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/visitor.h"
#include "test_door_style.h"

namespace test_line {

namespace test_line_parts {

const char* const class_ids[] = {"test_line_profile", "test_line_bottom_profile", "test_line_filling",
                                 "test_line_door"};

// Binds a part the door is given, as a line's add visitor does.
class add_visitor : public zel::visitor,
                    public zel::base_visitor<zel::doors::base_profile>,
                    public zel::base_visitor<zel::doors::base_bottom_profile>,
                    public zel::base_visitor<zel::doors::filling>
{
public:
    explicit add_visitor(zel::doors::door& d) : m_door(d) {}
    void visit(zel::doors::base_profile& p) override { m_door.set_side_profile(&p); }
    void visit(zel::doors::base_bottom_profile& p) override
    {
        if (m_door.get_parent()) {
            zel::doors::apply_bottom_profile(&m_door, &p);
        } else {
            m_door.set_bottom_profile(&p);
        }
    }
    void visit(zel::doors::filling& f) override { m_door.set_filling(&f); }

private:
    zel::doors::door& m_door;
};

} // namespace test_line_parts

side_profile::side_profile(translation_repository* repository, int width, int depth)
    : base_profile(repository, 0), m_width(width), m_depth(depth)
{
    // For the default 160 by 340 the section runs (0, 0), (160, 0), (160, 20), (20, 20), (20,
    // 340), (0, 340). Path and size are 1 high at first; make_door sets the real height
    // afterwards.
    const double w = width;
    const double d = depth;
    for (const auto& p : {vector3<double>(0, 0, 0), vector3<double>(w, 0, 0), vector3<double>(w, 0, 20),
                          vector3<double>(20, 0, 20), vector3<double>(20, 0, d), vector3<double>(0, 0, d)}) {
        m_extrusion.add_polygon_vertex(p);
    }
    m_extrusion.add_path_vertex(vector3<double>(0, 0, 0));
    m_extrusion.add_path_vertex(vector3<double>(0, 1, 0));
    set_size(vector3<int>(width, 1, depth));
}

int bottom_profile::alive = 0;

bottom_profile::bottom_profile(translation_repository* repository) : base_bottom_profile(repository)
{
    ++alive;
}

// Written out because an implicit copy would not be counted while its destructor would still
// subtract: a profile and its clone, both deleted, would leave -1 instead of 0.
bottom_profile::bottom_profile(const bottom_profile& other) : base_bottom_profile(other)
{
    ++alive;
}

bottom_profile::~bottom_profile()
{
    --alive;
}

bool door::do_add_object(zel::object* child, bool& handled)
{
    test_line_parts::add_visitor binder(*this);
    if (child && child->accept(binder, true)) {
        handled = true;
        return true;
    }
    return door_double::do_add_object(child, handled);
}

bool door::adapt_size(vector3<int>& size)
{
    // The base may change the depth, so the one asked is kept and put back; width, height and the
    // answer remain the base's.
    const int depth = size.z;
    const bool fits = door_double::adapt_size(size);
    size.z = depth;
    return fits;
}

door* make_door(int width, int profile_width, const std::vector<int>& segments)
{
    auto* d = new door;
    d->set_size(vector3<int>(width, 24000, 350));
    for (int x : {0, width}) {
        auto* profile = new side_profile(nullptr, profile_width);
        // Both profiles are built alike and set_side_profile is told no side, so the position set
        // beforehand is what tells them apart: x 0 and, for a width of 8000, x 7999.
        profile->set_position(vector3<int>(x == 0 ? 0 : width - 1, 0, 0));
        d->set_side_profile(profile);
        profile->set_height(24000);
    }
    auto* bottom = new bottom_profile;
    d->set_bottom_profile(bottom);
    // With 8000 and 160 this gives 7680, running from x 160 to 7840; the filling below uses the
    // same span.
    bottom->set_size(vector3<int>(width - 2 * profile_width, 500, 270));
    bottom->set_position(vector3<int>(profile_width, 0, 40));
    auto* f = new filling;
    d->set_filling(f);
    f->set_position(vector3<int>(profile_width, 0, 150));
    f->set_size(vector3<int>(width - 2 * profile_width, 24000, 40));
    refcount_ptr<zel::object_color> panel = zel::find_color("COL_TEST_PANEL");
    if (!panel) {
        panel = test_colours::grouped_colour("COL_TEST_PANEL");
    }
    // Heights of 10000 and 14000 put the segments at y 0 and 10000. Their sum is not compared with
    // the filling's 24000, so the caller chooses heights that fit.
    int y = 0;
    for (int height : segments) {
        auto* s = new catalogue_doubles::segment_double;
        f->add_segment(s);
        s->set_color(panel);
        s->set_position(vector3<int>(0, y, 0));
        s->set_size(vector3<int>(width - 2 * profile_width, height, 40));
        y += height;
    }
    return d;
}

line_system make_system(int door_count, int door_width, int profile_width)
{
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({});
    line_system made;
    // The result owns the system double from here on; group and doors are plain pointers, to be
    // used only while the system lives.
    made.system.reset(parts.system);
    made.group = parts.group;
    for (int i = 0; i < door_count; ++i) {
        door* d = make_door(door_width, profile_width);
        d->set_position(vector3<int>(door_width * i, 0, 0));
        parts.group->take_door(d);
        made.doors.push_back(d);
    }
    return made;
}

void register_part_colours()
{
    const struct
    {
        const char* key;
        const char* group;
    } parts[] = {{"qrv_bumper", "STD_BUMPER_COLORS"},
                 {"qrv_brush_seal_hor", ""},
                 {"qrv_brush_seal_ver", ""},
                 {"qrv_fixed_grip", "PROFILE_COLORS"}};
    for (const auto& part : parts) {
        const std::string id = std::string("COL_") + part.key;
        // The first character of the group name decides: an empty name becomes an empty list, not
        // a list holding one empty name.
        const refcount_ptr<zel::object_color> colour = test_colours::grouped_colour(
            id, *part.group ? std::vector<std::string>{part.group} : std::vector<std::string>{});
        zel::add_default_color(part.key, colour);
    }
}

void register_test_line()
{
    test_door_style::register_test_door_style();
    zel::object_factory& objects = zel::get_object_factory();
    objects["test_line_profile"] = [] { return new side_profile; };
    objects["test_line_bottom_profile"] = [] { return new bottom_profile; };
    objects["test_line_filling"] = [] { return new filling; };
    objects["test_line_door"] = [] { return new door; };
}

void line_test::SetUp()
{
    // Released before the test as well as after it, since a test outside this fixture may have
    // left colour lookups behind.
    zel::doors::release_swivel_lock_colors();
    register_test_line();
    register_part_colours();
}

void line_test::TearDown()
{
    // The kept profile and colour lookups are let go first, while the classes and colour
    // repositories they came from are still in place.
    zel::doors::release_offered_bottom_profile();
    zel::doors::release_swivel_lock_colors();
    unregister_test_line();
    zel::clear_color_repositories();
}

void unregister_test_line()
{
    for (const char* id : test_line_parts::class_ids) {
        zel::get_object_factory().erase(id);
    }
    test_door_style::unregister_test_door_style();
}

} // namespace test_line
