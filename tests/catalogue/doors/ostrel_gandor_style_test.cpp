// The Ostrel and Gandor door styles: their factories and the doors they
// build, the parts each door takes, the sections of their side profiles (and
// that every section is wound outward), the insets and colour rules, the
// Gandor flag that switches a door's profiles, and Ostrel and Gandor doors
// written to a design and read back.
#include "../doubles/doubles.h"
#include "../rule_leaf_cases.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/styles/gandor/gandor_door.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/styles/ostrel/ostrel_styles.h"
#include "catalogue/doors/styles/rundvik/rundvik_profiles.h"
#include "catalogue/doors/styles/vantor/vantor_profiles.h"
#include "catalogue/model/find_descendants.h"
#include "graphics/indexedfaceset.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace catalogue_doors_ostrel_gandor_style_test {

using namespace zel::doors;

// Shared ground for every test below. SetUp fills process-wide registries (object factory, door
// descriptors, default colours) and TearDown undoes it, so a new registration needs its
// counterpart in TearDown or it leaks into the next test.
struct ostrel_gandor_styles : ::testing::Test
{
    void SetUp() override
    {
        test_door_style::register_test_door_style();
        // Segments come from a double, so a door built by a factory can carry a filling segment
        // without the real segment class.
        zel::get_object_factory()[zel::qrv_segment] = [] { return new catalogue_doubles::segment_double; };
        // Freeing first drops descriptors that an earlier test in the same process may have built,
        // so the build starts from none.
        free_door_descriptors();
        build_door_descriptors();
        // Group membership is what the tests really choose here, because the rules ask for a group
        // by name. White and oak differ so that an Ostrel front can be told from a Gandor front.
        white = colours.add("TEST_WHITE", {"ALLOWED_COLORS_OSTREL", "DOOR_COLORS"});
        oak = colours.add("TEST_OAK", {"DOOR_COLORS"});
        back = colours.add("TEST_BACK", {"ALLOWED_COLORS_OSTREL", "DOOR_COLORS"});
        // The profile colour with no restriction: it is in every profile group used here and in
        // the group for tall doors, so it serves as the default and as the colour that passes.
        alu = colours.add("TEST_ALU", {"ALLOWED_PROFILE_COLORS_OSTREL", "ALLOWED_PROFILE_COLORS_QUELLIN",
                                       "ALLOWED_PROFILE_COLORS_GANDOR", "ALLOWED_PROFILE_COLORS_RUNDVIK",
                                       "PROFILES_MAX_DOOR_HEIGHT_3200", "STD_BUMPER_COLORS"});
        // Deliberately missing from the tall-door group and from the Quellin and Gandor profile
        // groups; the height rule and the bottom profile's refusal are tested with exactly this
        // gap.
        black = colours.add("TEST_BLACK", {"ALLOWED_PROFILE_COLORS_OSTREL", "ALLOWED_PROFILE_COLORS_RUNDVIK"});
        // The two glasses carry only a material group and the board carries none, so the inset
        // tests see the effect of the material alone. They also serve as colours that no door line
        // allows.
        glass4 = colours.add("TEST_GLASS4", {"MATERIAL_4+5MM"});
        glass6 = colours.add("TEST_GLASS6", {"MATERIAL_6MM"});
        board = colours.add("TEST_BOARD", {});
        // Each default points to a different colour where two could be mixed up: DEFAULT_DOORS is
        // white and DEFAULT_GANDOR_DOORS is oak, so a factory that reads the wrong key fails the
        // front colour check.
        zel::add_default_color("DEFAULT_DOORS", white);
        zel::add_default_color("DEFAULT_GANDOR_DOORS", oak);
        zel::add_default_color("DEFAULT_DOORS_BACKSIDE", back);
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
        zel::add_default_color("qrv_bumper", alu);
    }
    void TearDown() override
    {
        // The keys must match those set in SetUp one for one; a key added there and not here would
        // leave a default colour behind.
        for (const char* key : {"DEFAULT_DOORS", "DEFAULT_GANDOR_DOORS", "DEFAULT_DOORS_BACKSIDE",
                                "DEFAULT_PROFILE_COLOR", "qrv_bumper"}) {
            zel::remove_default_color(key);
        }
        // The factory is a single shared instance and one test switches its kind, so the kind is
        // put back even when that test stops early at a failed assertion.
        gandor_h::d_factory::instance().set_profile_kind(0);
        free_door_descriptors();
        zel::get_object_factory().erase(zel::qrv_segment);
        test_door_style::unregister_test_door_style();
    }

    // Declared before the references below, so it is destroyed after they have been released.
    rule_leaf_cases::registered_colours colours;
    refcount_ptr<zel::object_color> white, oak, back, alu, black, glass4, glass6, board;
};

// A grip of the door grips' family (not a zel::doors::grip).
class family_grip : public base_grip
{
public:
    family_grip() : base_grip(nullptr) {}
    zel::object* do_clone() const override { return new family_grip(*this); }
    std::string class_id() const override { return "test_family_grip"; }
    bool is_on_front() const override { return true; }
};

// ---- Section geometry ----

using point = std::pair<double, double>;

// Projects the section to (x, z) and drops y. The point order is kept, because the callers compare
// points by index and read the winding from it.
std::vector<point> points_of(const primitives::path_extrusion& e)
{
    std::vector<point> p;
    for (unsigned i = 0; i < e.polygon_size(); ++i) {
        p.emplace_back(e.get_polygon_vertex(i).x, e.get_polygon_vertex(i).z);
    }
    return p;
}

// Twice the signed area of the section in (x, z).
double twice_area(const std::vector<point>& p)
{
    // Shoelace sum; the sign gives the winding. The square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 +
    // 1 + 0 = 2, and the same points in reverse order give -2.
    double sum = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const point& a = p[i];
        // The remainder joins the last point to the first, so the outline is closed without a
        // repeated end point.
        const point& b = p[(i + 1) % p.size()];
        sum += a.first * b.second - b.first * a.second;
    }
    return sum;
}

// Even-odd rule: a ray runs from the point towards greater x, and each edge it crosses toggles the
// answer. For the unit square and (0.5, 0.5) only the edge at x = 1 lies ahead, so one toggle
// gives true.
bool inside(const std::vector<point>& p, double x, double z)
{
    bool in = false;
    // j trails i by one and starts at the last point, which covers the closing edge. The edge test
    // needs one end above z and the other not, so a horizontal edge is skipped before the division
    // by its zero height. An empty outline never enters the loop and is outside.
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].second > z) != (p[j].second > z) &&
            x < (p[j].first - p[i].first) * (z - p[i].second) / (p[j].second - p[i].second) + p[i].first) {
            in = !in;
        }
    }
    return in;
}

// Sweeps the section 1000 up (ring 0 is the section as given, the second
// path point the sweep's end, the third its direction on) and checks every face of the mesh: a side face
// has the section outside just in front of it and inside just behind it, a
// cap faces away from the sweep.
void expect_faces_outward(const primitives::path_extrusion& section, const std::string& what)
{
    // The section arrives const and may have a path of its own, so its points are copied into a
    // new extrusion that gets the straight test path.
    primitives::path_extrusion swept;
    for (unsigned i = 0; i < section.polygon_size(); ++i) {
        swept.add_polygon_vertex(section.get_polygon_vertex(i));
    }
    swept.add_path_vertex(vector3<double>(0, 0, 0));
    swept.add_path_vertex(vector3<double>(0, 1000, 0));
    swept.add_path_vertex(vector3<double>(0, 1001, 0));
    const std::vector<point> outline = points_of(section);
    const indexedfaceset& mesh = swept.get_mesh();
    // Without this check an empty mesh would pass, since the loop would find nothing wrong. A
    // failure leaves only this helper, and the caller goes on with its next section.
    ASSERT_GT(mesh.num_faces(), 0u) << what;
    int wrong = 0;
    for (std::uint32_t f = 0; f < mesh.num_faces(); ++f) {
        const face& t = mesh.get_face(f);
        const vector3<double> a = mesh.get_vertex(t.m_vertex[0]);
        const vector3<double> b = mesh.get_vertex(t.m_vertex[1]);
        const vector3<double> c = mesh.get_vertex(t.m_vertex[2]);
        // The order of the three vertices decides the direction of the normal, so a triangle wound
        // the wrong way shows up here as a normal pointing inward.
        vector3<double> n = cross(b - a, c - a);
        // A triangle without area has no usable normal and is passed over instead of being counted
        // as wrong.
        if (n.normalize() < 1e-9) {
            continue;
        }
        const vector3<double> centre = (a + b + c) * (1.0 / 3.0);
        bool outward = false;
        // The sweep runs straight along y, so a cap has a normal of about 1 or -1 in y and a side
        // face about 0; 0.5 separates the two.
        if (std::abs(n.y) > 0.5) {
            // Both comparisons must agree: the cap at y = 0 has to look down (n.y below 0) and the
            // cap at y = 1000 has to look up. A lower cap with n.y = 1 gives true == false and
            // counts as wrong.
            outward = (centre.y < 500.0) == (n.y < 0.0);
        } else {
            // The centre of a side face lies on the outline itself, where the inside test is
            // ambiguous, so it is probed 0.1 to either side. The step has to stay smaller than the
            // thinnest wall or gap of a section.
            const vector3<double> ahead = centre + n * 0.1;
            const vector3<double> behind = centre - n * 0.1;
            outward = !inside(outline, ahead.x, ahead.z) && inside(outline, behind.x, behind.z);
        }
        // Counted to the end instead of stopping at the first, so the failure message tells one
        // stray face from a section that is turned as a whole.
        wrong += outward ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0) << what << ": faces turned inward";
}

// ---- Factories ----

TEST_F(ostrel_gandor_styles, each_factory_names_its_style_and_line_and_builds_its_door)
{
    // One row for each style. A null id means that the style has no such part, and front is the
    // colour expected from the style's own default.
    const struct
    {
        door_factory& factory;
        const char* name;
        door_line_index line;
        const char* door_id;
        const char* type_key;
        const char* line_key;
        const char* profile_id;
        const char* bottom_id;
        const char* divider_id;
        refcount_ptr<zel::object_color> front;
        bool backwall;
    } rows[] = {
        {ostrel_b::d_factory::instance(), "ostrel_b", ostrel_rolling, "qrv_ostrel_b_door", "OSTREL_B", "OSTREL",
         "qrv_ostrel_profile", "qrv_ostrel_bottom_profile", "qrv_div_profile_std_14mm", white, false},
        {ostrel_h::d_factory::instance(), "ostrel_h", ostrel_hanging, "qrv_ostrel_h_door", "OSTREL_H", "OSTREL",
         "qrv_ostrel_profile", "qrv_ostrel_bottom_profile", "qrv_div_profile_std_14mm", white, true},
        {gandor_h::d_factory::instance(), "gandor_h", gandor_hanging, "qrv_gandor_h_door", "GANDOR_H", "Gandor",
         "qrv_gandor_profile", nullptr, nullptr, oak, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.factory.get_name(), r.name);
        const doors_info* line = get_doors_info_entry(r.line);
        ASSERT_NE(line, nullptr);
        // The link is checked in both directions: the factory names the line's collection, and the
        // line names this factory as its default. A rename on one side alone fails.
        EXPECT_EQ(r.factory.get_info_name(), line->get_collection_id());
        EXPECT_EQ(line->get_default_factory_name(), r.factory.get_name());
        // The rail depth depends on the profile kind, so the expected value is asked for with the
        // kind the factory holds at this moment.
        EXPECT_EQ(r.factory.get_info_value(2), line->get_rail_depth(2, r.factory.get_profile_kind()));
        EXPECT_EQ(r.factory.get_default_backside_colors(), "DEFAULT_DOORS_BACKSIDE");
        EXPECT_EQ(r.factory.create_top_profile(), nullptr);
        std::unique_ptr<div_profile> divider(r.factory.create_div_profile());
        // An absent divider becomes an empty string on both sides, so one comparison covers the
        // styles with a divider and the one without.
        EXPECT_EQ(divider ? divider->class_id() : std::string(), r.divider_id ? r.divider_id : "");
        std::unique_ptr<zel::sized_object> wall(r.factory.create_backwall_attachment(&catalogue_translations));
        // The cast of a null pointer gives null, so a style that makes no back wall attachment and
        // one that makes another type both read as false.
        EXPECT_EQ(dynamic_cast<std_backwall_attachment*>(wall.get()) != nullptr, r.backwall);

        std::unique_ptr<door> d(r.factory.build_door());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->class_id(), r.door_id);
        EXPECT_EQ(d->get_type_key(), r.type_key);
        EXPECT_EQ(d->get_line_key(), r.line_key);
        const base_profile* left = d->get_side_profile(false);
        const base_profile* right = d->get_side_profile(true);
        ASSERT_TRUE(left && right);
        EXPECT_EQ(left->class_id(), r.profile_id);
        EXPECT_EQ(right->class_id(), r.profile_id);
        // Side 1 is the left profile and 2 the right one; get_side_profile takes true for the
        // right.
        EXPECT_EQ(left->get_side(), 1);
        EXPECT_EQ(right->get_side(), 2);
        EXPECT_EQ(left->get_color(), alu);
        const base_bottom_profile* bottom = d->get_bottom_profile();
        EXPECT_EQ(bottom ? bottom->class_id() : std::string(), r.bottom_id ? r.bottom_id : "");
        EXPECT_EQ(d->get_top_profile(), nullptr);
        auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->get_segment_count(), 1u);
        EXPECT_EQ(f->get_segment(0)->get_color(), r.front);
        EXPECT_EQ(f->get_segment(0)->get_back_color(), back);
        // Cloning and creating by id are separate routes to a door: the first has to keep the
        // class of the built door, the second only needs the id to be known to the object
        // registry.
        std::unique_ptr<zel::object> copy(d->clone());
        EXPECT_EQ(copy->class_id(), r.door_id);
        std::unique_ptr<zel::object> filed(zel::create_object(r.door_id));
        EXPECT_NE(dynamic_cast<door*>(filed.get()), nullptr) << "filed in the class registry";
    }
}

// ---- What each door takes ----

TEST_F(ostrel_gandor_styles, each_door_takes_its_own_parts_and_the_dividers_of_its_rule)
{
    using maker = std::function<zel::object*()>;
    // Each row makes a fresh part and states which door accepts it. A new part class belongs here
    // with both answers, also when both are false.
    const struct
    {
        const char* part;
        maker make;
        bool ostrel;
        bool gandor;
    } rows[] = {
        {"14 mm divider", [] { return new div_profile_std_14mm(nullptr); }, true, false},
        {"standard divider", [] { return new div_profile_std(nullptr); }, false, false},
        {"Gandor divider", [] { return new div_profile_gandor(nullptr); }, false, false},
        {"double filling", [] { return new double_filling(nullptr); }, false, false},
        {"segmented filling", [] { return new segmented_filling(nullptr); }, true, true},
        {"Lumo and Ostrel swivel lock", [] { return new lumo_ostrel_swivel_lock(nullptr); }, true, false},
        {"grip of the door's rule", [] { return new fixed_grip(nullptr); }, true, true},
        {"grip of the grips' family (D-1012)", [] { return new family_grip; }, false, false},
        {"Ostrel profile", [] { return new ostrel::ostrel_profile(nullptr); }, true, false},
        {"Ostrel bottom profile", [] { return new ostrel::ostrel_bottom_profile(nullptr); }, true, false},
        {"Vantor profile", [] { return new vantor::vantor_profile(nullptr); }, false, false},
        {"Gandor profile", [] { return new gandor::gandor_profile(nullptr); }, false, true},
        {"Gandor profile without visible profile", [] { return new gandor::gandor_profile_none(nullptr); }, false,
         true},
    };
    std::unique_ptr<door> ostrel_door(ostrel_b::d_factory::instance().build_door());
    std::unique_ptr<door> gandor_door(gandor_h::d_factory::instance().build_door());
    // Null has to be refused before the part's type is looked at.
    EXPECT_FALSE(ostrel_door->accept_object(nullptr));
    EXPECT_FALSE(gandor_door->accept_object(nullptr));
    for (const auto& r : rows) {
        SCOPED_TRACE(r.part);
        // accept_object only answers the question and takes nothing over, so the part still
        // belongs to the row and is freed at its end.
        std::unique_ptr<zel::object> part(r.make());
        EXPECT_EQ(ostrel_door->accept_object(part.get()), r.ostrel) << "Ostrel";
        EXPECT_EQ(gandor_door->accept_object(part.get()), r.gandor) << "Gandor";
    }
}

TEST_F(ostrel_gandor_styles, the_add_visitor_binds_the_style_parts_and_leaves_locks_and_grips_as_children)
{
    std::unique_ptr<door> d(ostrel_h::d_factory::instance().build_door());
    // The width decides the halves for the profiles added below: with 10000 the middle is at 5000.
    d->set_size(vector3<int>(10000, 24000, 410));

    auto* lock = new lumo_ostrel_swivel_lock(nullptr);
    // Set to the opposite of the expected answer, here and before the divider, so the check proves
    // that the call wrote the flag and did not merely leave it alone.
    bool handled = true;
    EXPECT_TRUE(d->do_add_object(lock, handled));
    EXPECT_FALSE(handled) << "the object model adds it as a plain child";
    // The door answered that it did not take the lock, so the test still owns it. The divider
    // below must not be deleted, because there the door reports it as handled.
    delete lock;

    auto* divider = new div_profile_std_14mm(nullptr);
    handled = false;
    EXPECT_TRUE(d->do_add_object(divider, handled));
    EXPECT_TRUE(handled) << "the door took it (a copy of its own; the offered one is gone)";

    // A profile without side goes to the half it stands in.
    auto* near_right = new ostrel::ostrel_profile(nullptr);
    // The position has to be set before the profile is added, since the door reads the side from
    // it at that point. 6000 lies beyond the middle at 5000 and goes right; 2000 further down goes
    // left.
    near_right->set_position(vector3<int>(6000, 0, 0));
    ASSERT_TRUE(d->add_object(near_right));
    EXPECT_EQ(d->get_side_profile(true), near_right);
    auto* near_left = new ostrel::ostrel_profile(nullptr);
    near_left->set_position(vector3<int>(2000, 0, 0));
    ASSERT_TRUE(d->add_object(near_left));
    EXPECT_EQ(d->get_side_profile(false), near_left);

    // Without a parent the door takes the bottom profile itself.
    auto* bottom = new ostrel::ostrel_bottom_profile(nullptr);
    // The pointer itself is compared afterwards: the door keeps this very object and not a copy,
    // unlike the divider above.
    ASSERT_TRUE(d->add_object(bottom));
    EXPECT_EQ(d->get_bottom_profile(), bottom);
}

TEST_F(ostrel_gandor_styles, the_filling_stands_at_the_left_profiles_filling_depth_whenever_the_door_moves)
{
    // The expected depths come from the left profile of each style: 130 for Ostrel and 22 for
    // Gandor.
    const struct
    {
        door_factory& factory;
        int depth;
    } rows[] = {{ostrel_b::d_factory::instance(), 130}, {gandor_h::d_factory::instance(), 22}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.factory.get_name());
        std::unique_ptr<door> d(r.factory.build_door());
        filling* f = d->get_filling();
        ASSERT_NE(f, nullptr);
        // The depth 50 is wrong for both styles on purpose, so a door that leaves its filling
        // alone is noticed.
        f->set_position(vector3<int>(220, 430, 50));
        d->set_position(vector3<int>(100, 0, 300));
        // Only z is corrected. The x and y of the filling stay as set, and the door's own depth of
        // 300 is not added, because the filling's place is relative to the door.
        EXPECT_EQ(f->get_position(), vector3<int>(220, 430, r.depth));
    }
}

// ---- Sections ----

TEST_F(ostrel_gandor_styles, the_ostrel_section_has_its_42_points_arcs_and_mirror)
{
    // The profile belongs to no door, so the section checked is the one its constructor builds.
    ostrel::ostrel_profile profile(nullptr);
    const std::vector<point> left = points_of(profile.get_extrusion());
    ASSERT_EQ(left.size(), 42u);
    EXPECT_EQ(left.front(), point(0, 320));
    EXPECT_EQ(left.back(), point(0, 20));
    // The arc in the z = 0 face, reversed: k = 0, 5, 10 at 37, 32, 27.
    const struct
    {
        // Each arc is sampled at its ends and, for the first, at its top. (100,35), (175,110) and
        // (250,35) all lie 75 from (175,35). The opposite arc between indexes 14 and 4 has its
        // ends at z = 305, which is 340 - 35.
        std::size_t index;
        point expected;
    } arc[] = {{37, {100, 35}}, {32, {175, 110}}, {27, {250, 35}}, {14, {250, 305}}, {4, {100, 305}}};
    for (const auto& a : arc) {
        // Arc points are computed, so they get a tolerance, while the straight corners above are
        // compared exactly.
        EXPECT_NEAR(left[a.index].first, a.expected.first, 1e-9) << a.index;
        EXPECT_NEAR(left[a.index].second, a.expected.second, 1e-9) << a.index;
    }

    // Changing the side rebuilds the section at once; no call to recalc_primitives is needed in
    // between.
    profile.set_side(2);
    const std::vector<point> right = points_of(profile.get_extrusion());
    ASSERT_EQ(right.size(), left.size());
    for (std::size_t i = 0; i < right.size(); ++i) {
        // A mirror in x alone would reverse the winding, so the points also run backwards. For i =
        // 4 the left point is number 37, (100,35), and the right one has to be (-100,35).
        EXPECT_EQ(right[i], point(-left[left.size() - 1 - i].first, left[left.size() - 1 - i].second)) << i;
    }
    profile.set_side(1);
    EXPECT_EQ(points_of(profile.get_extrusion()), left) << "mirrored back";
}

// A door group of three Gandor doors; the profiles are rebuilt where they stand.
struct gandor_group
{
    // Deleting the system is left to the destructor; the door pointers below are only a shortcut
    // to doors that the group has taken over.
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({});
    std::vector<door*> doors;

    gandor_group()
    {
        for (int i = 0; i < 3; ++i) {
            door* d = gandor_h::d_factory::instance().build_door();
            // The door joins the group before it gets its size, so it already knows its neighbours
            // when it lays out its profiles.
            parts.group->take_door(d);
            d->set_size(vector3<int>(9000, 24000, 445));
            doors.push_back(d);
        }
    }
    ~gandor_group() { delete parts.system; }
    // A copy would hold the same system pointer and delete it a second time.
    gandor_group(const gandor_group&) = delete;
    gandor_group& operator=(const gandor_group&) = delete;

    // Sets the track first and then rebuilds, because the section is chosen from the track and the
    // door's place in the group. The result refers to the door's own profile: a second call for
    // the same door and side changes it, so callers copy the points they want to keep.
    base_profile& rebuilt(unsigned door_index, bool right, unsigned track)
    {
        doors[door_index]->set_track_index(track);
        base_profile* p = doors[door_index]->get_side_profile(right);
        p->recalc_primitives();
        return *p;
    }
};

TEST_F(ostrel_gandor_styles, a_gandor_profile_shows_its_grip_rib_on_track_1_and_at_the_groups_outer_edges)
{
    gandor_group g;
    // 24 points is the section with the rib and 10 the plain one. On track 0 only the left edge of
    // door 0 and the right edge of door 2 are outer edges; door 1 has none. On track 1 every
    // profile has the rib, and track 2 behaves like track 0 for an inner edge.
    const struct
    {
        unsigned door;
        bool right;
        unsigned track;
        unsigned points;
    } rows[] = {
        {1, false, 0, 10}, {1, true, 0, 10}, {0, false, 0, 24}, {0, true, 0, 10}, {2, true, 0, 24},
        {2, false, 0, 10}, {1, false, 1, 24}, {1, true, 1, 24}, {0, true, 1, 24}, {2, false, 2, 10},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "door " << r.door << (r.right ? " right" : " left") << " track "
                                        << r.track);
        EXPECT_EQ(g.rebuilt(r.door, r.right, r.track).get_extrusion().polygon_size(), r.points);
    }
    gandor::gandor_profile loose(nullptr);
    // The rebuild is what drops the rib here. The constructor alone leaves the full section, as
    // the last check shows on a profile that was never rebuilt.
    loose.recalc_primitives();
    EXPECT_EQ(loose.get_extrusion().polygon_size(), 10u) << "no door: the plain section";
    EXPECT_EQ(gandor::gandor_profile(nullptr).get_extrusion().polygon_size(), 24u) << "a new profile: the full one";
}

TEST_F(ostrel_gandor_styles, a_right_gandor_profile_is_the_left_one_mirrored_across_and_a_flipped_one_in_depth)
{
    gandor_group g;
    // Door 0 on track 1 has the rib on both sides, so left and right have the same number of
    // points and can be compared one by one. The points are copied, so they stay valid as the
    // reference for the flipped profiles below.
    const std::vector<point> left = points_of(g.rebuilt(0, false, 1).get_extrusion());
    const std::vector<point> right = points_of(g.rebuilt(0, true, 1).get_extrusion());
    ASSERT_EQ(left.size(), 24u);
    ASSERT_EQ(right.size(), left.size());
    for (std::size_t i = 0; i < right.size(); ++i) {
        EXPECT_EQ(right[i], point(-left[left.size() - 1 - i].first, left[left.size() - 1 - i].second)) << i;
    }

    const struct
    {
        std::function<base_profile*()> make;
        // The depth about which the section is mirrored: a point at z goes to depth - z. Both
        // classes start from the same outline but mirror within different depths, 270 and 445.
        double depth;
    } rows[] = {{[] { return new gandor::gandor_profile(nullptr); }, 270},
                {[] { return new gandor::gandor_profile_none(nullptr); }, 445}};
    for (const auto& r : rows) {
        door* d = g.doors[1];
        base_profile* p = r.make();
        // The side comes before adding, so the door puts the profile on the left in place of the
        // one it had; the second row replaces the first row's profile in the same way.
        p->set_side(1);
        d->add_object(p);
        d->set_track_index(1);
        p->flip();
        const std::vector<point> flipped = points_of(p->get_extrusion());
        SCOPED_TRACE(p->class_id());
        ASSERT_EQ(flipped.size(), 24u);
        // This corner is number 21 of the left section, since 24 - 1 - 2 = 21, and there it stands
        // at z = 0. After the flip it stands at the full depth.
        EXPECT_EQ(flipped[2], point(300, r.depth)) << "(300, 0) mirrored in depth";
        for (std::size_t i = 0; i < flipped.size(); ++i) {
            EXPECT_EQ(flipped[i], point(left[left.size() - 1 - i].first, r.depth - left[left.size() - 1 - i].second))
                << i;
        }
        // A rebuild starts the section anew and has to apply the flip again exactly once; leaving
        // it out or applying it twice would both show here.
        p->recalc_primitives();
        EXPECT_EQ(points_of(p->get_extrusion()), flipped) << "the rebuild keeps the flip";
    }
}

TEST_F(ostrel_gandor_styles, every_section_is_wound_outward_whatever_its_side_flip_and_place)
{
    gandor_group g;
    // Holds copies of points and section, because the profiles they come from are flipped, rebuilt
    // or replaced while the list is still being filled.
    struct shape
    {
        std::string what;
        std::vector<point> points;
        primitives::path_extrusion section;
    };
    std::vector<shape> shapes;
    auto keep = [&shapes](const std::string& what, const base_profile& p) {
        shapes.push_back({what, points_of(p.get_extrusion()), p.get_extrusion()});
    };
    for (bool right : {false, true}) {
        const std::string side = right ? " right" : " left";
        keep("Gandor full" + side, g.rebuilt(0, right, 1));
        keep("Gandor plain" + side, g.rebuilt(1, right, 0));
        // The reference is the door's own profile, so the flip is made in place. Doors 0, 1 and 2
        // are used for different shapes so that a flip does not carry over into another entry.
        base_profile& flipped = g.rebuilt(2, right, 1);
        flipped.flip();
        keep("Gandor flipped" + side, flipped);
        ostrel::ostrel_profile ostrel(nullptr);
        ostrel.set_side(right ? 2 : 1);
        keep("Ostrel" + side, ostrel);
        ostrel.flip();
        keep("Ostrel flipped" + side, ostrel);
    }
    // Setting the flag replaces both profiles of door 1, so it has to follow the loop above, which
    // still needs the plain section of that door.
    g.doors[1]->set_flag(gandor::FLAG_OPTION_NO_PROFILE);
    for (bool right : {false, true}) {
        base_profile* none = g.doors[1]->get_side_profile(right);
        ASSERT_NE(dynamic_cast<gandor::gandor_profile_none*>(none), nullptr);
        none->recalc_primitives();
        keep(std::string("Gandor without visible profile") + (right ? " right" : " left"), *none);
    }
    for (const shape& s : shapes) {
        // One sign holds for all shapes: every mirror, across or in depth, reverses the area's
        // sign, and the reversed point order brings it back. A right flipped section goes through
        // this twice.
        EXPECT_LT(twice_area(s.points), 0.0) << s.what << ": wound as a left section";
        expect_faces_outward(s.section, s.what);
    }
}

TEST_F(ostrel_gandor_styles, a_gandor_profile_without_visible_profile_publishes_its_body_and_outline_for_picking)
{
    zel::object_space space(nullptr);
    door* d = gandor_h::d_factory::instance().build_door();
    space.add_object(d);
    // Size and flag are set once the door is in the space, so the published list is read for a
    // door that already stands there.
    d->set_size(vector3<int>(9000, 24000, 445));
    d->set_flag(gandor::FLAG_OPTION_NO_PROFILE);
    std::vector<unsigned> hidden;
    for (const auto& p : d->get_side_profile(false)->get_published_primitives()) {
        hidden.push_back(p.category);
    }
    // The order counts as well as the values. The hidden list has two entries where the visible
    // one further down has three.
    EXPECT_EQ(hidden, (std::vector<unsigned>{65570, 65554}));
    d->remove_flag(gandor::FLAG_OPTION_NO_PROFILE);
    std::vector<unsigned> visible;
    // The profile is fetched again, since removing the flag exchanged the object; a pointer kept
    // from before would point to a deleted profile.
    for (const auto& p : d->get_side_profile(false)->get_published_primitives()) {
        visible.push_back(p.category);
    }
    EXPECT_EQ(visible, (std::vector<unsigned>{34, 10, 18})) << "a Gandor profile is drawn as every side profile";
}

// ---- Insets and colours ----

TEST_F(ostrel_gandor_styles, the_insets_follow_the_filling_material)
{
    std::unique_ptr<door> ostrel_door(ostrel_b::d_factory::instance().build_door());
    std::unique_ptr<door> gandor_door(gandor_h::d_factory::instance().build_door());
    // These refer to parts owned by the doors above and hold as long as nobody replaces the
    // profile or changes a flag that does.
    const base_profile& ostrel_side = *ostrel_door->get_side_profile(false);
    const base_bottom_profile& ostrel_bottom = *ostrel_door->get_bottom_profile();
    gandor::gandor_profile gandor_side(nullptr);
    gandor::gandor_profile_none gandor_none(nullptr);
    const struct
    {
        const char* material;
        refcount_ptr<zel::object_color> colour;
        // The first three are Ostrel values and the last two Gandor values. For 4+5 mm the Ostrel
        // insets are 5 smaller than for 6 mm, for example 230 against 235; a colour without a
        // material group counts like 6 mm.
        int filling, segment, top_segment, gandor_filling, gandor_none_filling;
    } rows[] = {
        {"4+5 mm", glass4, 230, 10, 15, 30, 0},
        {"6 mm", glass6, 235, 15, 20, 30, 0},
        {"another material", board, 235, 15, 20, 30, 0},
        {"no colour", {}, 220, 15, 20, 30, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.material);
        EXPECT_EQ(ostrel_side.get_filling_insertion(r.colour), r.filling);
        EXPECT_EQ(ostrel_bottom.get_first_segment_offset(r.colour), r.segment);
        EXPECT_EQ(ostrel_door->get_material_allowance(r.colour), r.top_segment);
        // The Gandor insets ignore the material: 30 with a visible profile and 0 without one in
        // every row.
        EXPECT_EQ(gandor_side.get_filling_insertion(r.colour), r.gandor_filling);
        EXPECT_EQ(gandor_none.get_filling_insertion(r.colour), r.gandor_none_filling);
        EXPECT_EQ(gandor_door->get_material_allowance(r.colour), 0);
    }
    EXPECT_EQ(ostrel_door->get_filling_top_offset(), 140);
    EXPECT_EQ(gandor_door->get_filling_top_offset(), 0);
    EXPECT_EQ(ostrel_bottom.get_filling_insertion(), 415);
    EXPECT_EQ(ostrel_side.get_bottom_profile_inset(), 345);
    EXPECT_EQ(ostrel_side.get_overlap(), 350);
    EXPECT_EQ(ostrel_side.get_corner_offsets(), (std::array<int, 4>{415, 0, 415, 0}));
    EXPECT_EQ(gandor_side.get_div_profile_inset(), 110);
    EXPECT_TRUE(gandor_side.has_div_profile_inset());
    EXPECT_FALSE(gandor_none.has_div_profile_inset());
    EXPECT_EQ(gandor_none.get_profile_width(), 0);
}

TEST_F(ostrel_gandor_styles, an_ostrel_profile_allows_a_colour_by_its_group_and_the_frames_height)
{
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({});
    // Owns the system from here on, and with it the frame, the group and the door taken below,
    // also when an assertion fails.
    const std::unique_ptr<zel::doors::system> owned(parts.system);
    door* d = ostrel_b::d_factory::instance().build_door();
    parts.group->take_door(d);
    const base_profile& profile = *d->get_side_profile(false);
    ostrel::ostrel_profile loose(nullptr);
    const struct
    {
        const char* what;
        const base_profile& profile;
        int frame_height;
        refcount_ptr<zel::object_color> colour;
        // 0 means no colour was given, 1 allowed, 2 not in the line's profile group, 3 in the
        // group but not made for this frame height.
        int code;
    } rows[] = {
        {"no colour", profile, 28000, {}, 0},
        {"not a line colour", profile, 20000, glass4, 2},
        {"a line colour not made for 3200", profile, 28000, black, 3},
        {"the same below its limit", profile, 27900, black, 1},
        {"a line colour made for 3200", profile, 28000, alu, 1},
        {"no frame", loose, 28000, black, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Set again in every row, because the frame keeps the height of the row before.
        parts.frame->set_height(r.frame_height);
        EXPECT_EQ(r.profile.allow_color(r.colour), r.code);
    }
    // The bottom profile and the door keep to their own groups.
    ostrel::ostrel_bottom_profile bottom(nullptr);
    refcount_ptr<zel::object_color> asked = black;
    EXPECT_FALSE(bottom.adapt_color(asked)) << "not in the Quellin profile colours";
    EXPECT_EQ(d->get_allowed_color_group(nullptr), zel::find_color_group("ALLOWED_COLORS_OSTREL"));
}

TEST_F(ostrel_gandor_styles, an_ostrel_profile_gives_its_bumper_its_colour_and_asks_for_a_new_layout)
{
    std::unique_ptr<door> d(ostrel_b::d_factory::instance().build_door());
    base_profile* right = d->get_side_profile(true);
    bumper* b = right->create_bumper(1);
    ASSERT_NE(dynamic_cast<rundvik::rundvik_bumper*>(b), nullptr);
    // Hands the bumper to the profile, which owns it from then on; the test must not delete it.
    right->set_bumper(b);
    // Building the door may have left the flag set, so it is cleared to make sure that the corner
    // bumper is what sets it again.
    d->remove_flag(FLAG_RECALC_SIZE_AND_POSITION);
    right->set_corner_bumper(true);
    EXPECT_TRUE(d->get_flag(FLAG_RECALC_SIZE_AND_POSITION));
    right->set_color(black);
    // Asked for through the profile again. The colour is set after the bumper is in place, so this
    // proves that a later change is passed on.
    EXPECT_EQ(right->get_bumper()->get_color(), black) << "the bumper follows the profile";

    gandor::gandor_profile gandor_side(nullptr);
    EXPECT_EQ(gandor_side.create_bumper(1), nullptr) << "Gandor profiles take no bumper";
}

TEST_F(ostrel_gandor_styles, a_new_ostrel_profile_colour_applies_the_chains_frame_height_again)
{
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({});
    const std::unique_ptr<zel::doors::system> owned(parts.system);
    door* d = ostrel_b::d_factory::instance().build_door();
    parts.group->take_door(d);
    parts.frame->set_height(28000);
    // -1 marks that no height was applied. It is set after the frame got its height, so only the
    // colour change can have written the 28000 checked below.
    parts.system->chain_height = -1;
    d->get_side_profile(true)->set_color(black);
    EXPECT_EQ(parts.system->chain_height, 28000) << "so that the colour's height limit takes effect";

    parts.system->chain_height = -1;
    std::unique_ptr<door> gandor_door(gandor_h::d_factory::instance().build_door());
    parts.group->take_door(gandor_door.release());
    // The Gandor door came second, so it is number 1 in the group. It stands in the same system as
    // the Ostrel door, which makes the untouched -1 meaningful.
    parts.group->get_door(1)->get_side_profile(false)->set_color(alu);
    EXPECT_EQ(parts.system->chain_height, -1) << "the Gandor profiles have no such rule";
}

// ---- The Gandor flag ----

TEST_F(ostrel_gandor_styles, the_no_profile_flag_switches_this_doors_profiles_and_no_other_door)
{
    gandor_h::d_factory& factory = gandor_h::d_factory::instance();
    std::unique_ptr<door> d(factory.build_door());
    // Kept only to compare addresses; once the flag below replaces the profiles, this pointer is
    // dangling and must not be used.
    const base_profile* before_left = d->get_side_profile(false);
    d->set_flag("FLAG_SOMETHING_ELSE");
    EXPECT_EQ(d->get_side_profile(false), before_left) << "another flag changes nothing";

    d->set_flag(gandor::FLAG_OPTION_NO_PROFILE);
    for (bool right : {false, true}) {
        const base_profile* p = d->get_side_profile(right);
        ASSERT_NE(dynamic_cast<const gandor::gandor_profile_none*>(p), nullptr) << right;
        EXPECT_EQ(p->get_side(), right ? 2 : 1);
    }
    // Replacing has to remove the old pair from the door as well; had the old ones stayed as
    // children, four would be found.
    EXPECT_EQ(zel::find_descendants<base_profile>(d.get()).size(), 2u) << "the old profiles are gone";
    // F8: the kind belongs to the door, not to the style.
    EXPECT_EQ(factory.get_profile_kind(), 0);
    // Built while the first door still has its flag set, so a kind that leaked from the door into
    // the shared factory would show in this one.
    std::unique_ptr<door> later(factory.build_door());
    EXPECT_EQ(later->get_side_profile(false)->class_id(), "qrv_gandor_profile");

    d->remove_flag(gandor::FLAG_OPTION_NO_PROFILE);
    for (bool right : {false, true}) {
        EXPECT_EQ(d->get_side_profile(right)->class_id(), "qrv_gandor_profile") << right;
    }
    EXPECT_EQ(zel::find_descendants<base_profile>(d.get()).size(), 2u);

    // Here the kind is set on the factory itself and so applies to doors built from now on, in
    // contrast to the flag above. TearDown sets it back to 0.
    factory.set_profile_kind(gandor_h::profile_kind_none);
    std::unique_ptr<door> measured(factory.build_door());
    EXPECT_EQ(measured->get_side_profile(true)->class_id(), "qrv_gandor_profile_none") << "the wizard's kind";
}

// ---- Designs ----

// The door's design text read back into a new object of its class.
std::unique_ptr<door> read_back(const std::string& text, const char* door_id)
{
    xml::tag element;
    element.parse(text, xml::ignore_whitespace_between_elements);
    std::unique_ptr<zel::object> read(zel::create_object(door_id));
    // An id the registry does not know gives null here, and the callers assert on it.
    if (!read) {
        return nullptr;
    }
    read->read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    return std::unique_ptr<door>(dynamic_cast<door*>(read.release()));
}

TEST_F(ostrel_gandor_styles, an_ostrel_door_with_a_bumper_and_a_flipped_profile_comes_back_from_its_design)
{
    std::unique_ptr<door> d(ostrel_h::d_factory::instance().build_door());
    d->set_size(vector3<int>(9000, 24000, 410));
    base_profile* right = d->get_side_profile(true);
    right->set_bumper(right->create_bumper(1));
    right->set_color(black);
    d->get_side_profile(false)->flip();
    // Written only after all changes, so size, bumper, colour and flip are part of the text that
    // is compared later.
    const std::string text = test_door_style::xml_text_of(*d);

    // Capture starts right before the reading, so just the messages of this step are caught. Every
    // line counts as a failure, since a complete design should be read in silence.
    zeltest::log_capture log;
    // This local hides the fixture's colour of the same name.
    std::unique_ptr<door> back = read_back(text, zel::qrv_ostrel_h_door);
    for (const std::string& line : log.lines()) {
        ADD_FAILURE() << line;
    }
    ASSERT_NE(back, nullptr);
    // Writing the read door again has to give the same text, which covers every saved value at
    // once; the checks after it name the parts most easily lost.
    EXPECT_EQ(test_door_style::xml_text_of(*back), text);
    const base_profile* right_back = back->get_side_profile(true);
    const base_profile* left_back = back->get_side_profile(false);
    ASSERT_TRUE(left_back && right_back);
    EXPECT_EQ(right_back->class_id(), "qrv_ostrel_profile");
    ASSERT_NE(dynamic_cast<rundvik::rundvik_bumper*>(right_back->get_bumper()), nullptr);
    EXPECT_EQ(right_back->get_bumper()->get_color(), black);
    EXPECT_TRUE(left_back->is_flipped());
    // The flip has to come back in the geometry too, not just as a stored mark.
    EXPECT_EQ(points_of(left_back->get_extrusion()), points_of(d->get_side_profile(false)->get_extrusion()));
    EXPECT_EQ(back->get_bottom_profile()->class_id(), "qrv_ostrel_bottom_profile");
}

TEST_F(ostrel_gandor_styles, reading_a_gandor_door_keeps_the_profiles_its_flag_was_saved_with)
{
    std::unique_ptr<door> d(gandor_h::d_factory::instance().build_door());
    d->set_flag(gandor::FLAG_OPTION_NO_PROFILE);
    const std::string text = test_door_style::xml_text_of(*d);
    // Copied as a string, so it can tell the saved profile from a new one of the same class that
    // switching the flag would create.
    const std::string left_id = d->get_side_profile(false)->get_id();

    zeltest::log_capture log;
    std::unique_ptr<door> back = read_back(text, zel::qrv_gandor_h_door);
    for (const std::string& line : log.lines()) {
        ADD_FAILURE() << line;
    }
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->get_flag(gandor::FLAG_OPTION_NO_PROFILE));
    const base_profile* left = back->get_side_profile(false);
    ASSERT_NE(dynamic_cast<const gandor::gandor_profile_none*>(left), nullptr);
    EXPECT_EQ(left->get_id(), left_id) << "the saved id names the read profile";
    // The flag and the profiles are both in the design. If reading the flag switched profiles on
    // top of the ones read, more than two would be found.
    EXPECT_EQ(zel::find_descendants<base_profile>(back.get()).size(), 2u);
    EXPECT_EQ(test_door_style::xml_text_of(*back), text);
}

TEST_F(ostrel_gandor_styles, a_door_whose_profile_the_design_cannot_make_takes_a_new_one_and_keeps_the_rest)
{
    const struct
    {
        door_factory& factory;
        const char* door_id;
        // When set, the door is saved with the flag, so the profile put in for the lost one must
        // be of the class without a visible profile and not the style's usual one.
        bool no_profile;
        const char* taken;
    } rows[] = {{ostrel_b::d_factory::instance(), zel::qrv_ostrel_b_door, false, "qrv_ostrel_profile"},
                {gandor_h::d_factory::instance(), zel::qrv_gandor_h_door, true, "qrv_gandor_profile_none"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.door_id);
        std::unique_ptr<door> d(r.factory.build_door());
        d->set_size(vector3<int>(9000, 24000, 410));
        if (r.no_profile) {
            d->set_flag(gandor::FLAG_OPTION_NO_PROFILE);
        }
        const base_profile* left = d->get_side_profile(false);
        const std::string left_id = left->get_id();
        std::string text = test_door_style::xml_text_of(*d);
        // The left profile's element under a type this program does not know.
        const std::string open = "<" + left->class_id() + ">";
        // The id is unique to the left profile, while both profiles share a class name. The search
        // therefore finds the id first and goes back from it to the opening tag of that element.
        const std::size_t id_at = text.find("<mb_id>" + left_id + "</mb_id>");
        ASSERT_NE(id_at, std::string::npos) << text;
        const std::size_t at = text.rfind(open, id_at);
        ASSERT_NE(at, std::string::npos) << text;
        const std::size_t end = text.find("</" + left->class_id() + ">", at);
        // The closing tag is replaced before the opening one, because the new name has another
        // length and would shift the later position. The 3 stands for the characters around the
        // name: qrv_ostrel_profile has 18, its closing tag 21.
        text.replace(end, left->class_id().size() + 3, "</qrv_unknown_profile>");
        text.replace(at, open.size(), "<qrv_unknown_profile>");

        zeltest::log_capture log;
        std::unique_ptr<door> back = read_back(text, r.door_id);
        ASSERT_NE(back, nullptr);
        int naming = 0;
        for (const std::string& line : log.lines()) {
            naming += line.find(left_id) != std::string::npos ? 1 : 0;
        }
        // Other messages are allowed, but the lost profile has to be named once: none would hide
        // the loss, and two would report it twice.
        EXPECT_EQ(naming, 1) << "one line names the profile the design gave";
        const base_profile* taken = back->get_side_profile(false);
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken->class_id(), r.taken);
        EXPECT_EQ(taken->get_side(), 1);
        // The right profile is of the same class as the lost one, so its unchanged id shows that
        // it was read and not replaced along with the left.
        EXPECT_EQ(back->get_side_profile(true)->get_id(), d->get_side_profile(true)->get_id());
        EXPECT_EQ(back->get_filling()->get_id(), d->get_filling()->get_id()) << "the rest is kept";
        EXPECT_EQ(back->get_segments().size(), 1u);
    }
}

} // namespace catalogue_doors_ostrel_gandor_style_test
