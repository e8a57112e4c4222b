// The walled module under sloped ceilings: the slope angles that allow the
// sloped door variant, the variant itself, the sloped shelf's placing and its
// error keys at the exact limits, the shelves kept or dropped, the usable
// depth at a level and the door flag.
#include "interior_support.h"

#include "catalogue/interiors/walled_module.h"
#include "modelbase/objects/factories.h"

#include <cmath>

namespace catalogue_interiors_walled_module_slopes_test {

using catalogue_doubles::turning_door_double;
using catalogue_doubles::walled_module_double;
using zel::object;
using zel::slope_record;

// A module whose slope fitting hands it the records the test gives.
class sloped_module : public walled_module_double
{
public:
    object* do_clone() const override { return new sloped_module(*this); }
    // Copies the two fits the test filled in over what the module holds, so a test decides the
    // slopes without building a sloped room. A change to own or column reaches the module only
    // through this copy, at the next fit.
    void fit_under_slopes() override
    {
        own_slope_fit() = own;
        column_slope_fit() = column;
    }
    zel::slope_fit own;
    zel::slope_fit column;
};

// A sloped shelf whose measured lengths are plain fields, so the error limits can be hit to the
// unit without real geometry. Its class id is also the key under which the tests register it in
// the object factory.
class sloped_shelf_part : public model_stubs::interior_object_stub<zel::sloped_shelf>
{
public:
    sloped_shelf_part() : interior_object_stub(nullptr) { set_id("sloped_shelf"); }
    object* do_clone() const override { return new sloped_shelf_part(*this); }
    std::string class_id() const override { return "qrv_sloped_shelf"; }
    void set_slope(int side, const slope_record& record) override { slopes[side] = record; }
    int get_slope_length() const override { return sloped_length; }
    int get_flat_width() const override { return depth_at_slope; }
    int get_lowest_point() const override { return get_position().y; }
    slope_record slopes[2];
    int sloped_length = 4500;
    int depth_at_slope = 0;
};

// A slope of the angle (90 plus the angle of its ratio) reaching depth into the box.
slope_record slope_of(double angle, int depth = 2000)
{
    slope_record r;
    // The ratio is height gained per depth: 120 degrees gives tan(30) = 0.577, so a depth of 2000
    // gets a height of 1154.
    r.ratio = std::tan((angle - 90.0) * M_PI / 180.0);
    r.depth = depth;
    r.height = std::max(1, static_cast<int>(r.ratio * depth));
    return r;
}

class WalledModuleSlopes : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        m = add(new sloped_module);
        m->set_interior_info(&line);
        m->set_size({6000, 23000, 5800});
        m->column.set_fitted_height(20000);
        refit();
    }
    void refit() { m->fit_under_slopes(); }
    // The column's slope on the left (0) or right (1) side.
    void slope(int side, const slope_record& r)
    {
        m->column.set_record(side, r);
        refit();
    }
    template <class T> T* child(T* part)
    {
        EXPECT_TRUE(m->add_child_object(part));
        return part;
    }

    sloped_module* m = nullptr;
};

TEST_F(WalledModuleSlopes, SlopeAnglesWithinTheLineLimits)
{
    // The rows lie just inside and just outside two limits: 99.96 and 135.04 pass, 99.94 and
    // 135.06 fail. One bad side is enough to refuse the pair, as 120 with 99.94 shows, and a side
    // without slope does not count against it.
    const struct
    {
        double left, right; // 0: no slope
        bool allowed;
    } cases[] = {{0, 0, true},     {135.04, 0, true}, {135.06, 0, false},  {0, 135.06, false},
                 {99.96, 0, true}, {99.94, 0, false}, {120, 135.04, true}, {120, 99.94, false}};
    for (const auto& c : cases) {
        slope(0, c.left > 0 ? slope_of(c.left) : slope_record());
        slope(1, c.right > 0 ? slope_of(c.right) : slope_record());
        EXPECT_EQ(m->slope_angles_allowed(), c.allowed) << c.left << " " << c.right;
        EXPECT_EQ(m->has_slope(), c.left > 0 || c.right > 0);
        if (c.left > 0) {
            EXPECT_NEAR(m->get_slope_angle(0), c.left, 1e-9);
        } else {
            EXPECT_EQ(m->get_slope_angle(0), 90.0);
        }

        // The variant that follows the slope is refused while the angles are not allowed.
        m->set_slope_variant(0);
        // Starting from 0 makes a refusal visible: the call leaves the value alone, so without the
        // reset the 1 of an earlier row would still be there.
        m->set_slope_variant(1);
        EXPECT_EQ(m->get_slope_variant(), c.allowed ? 1 : 0) << c.left << " " << c.right;
    }
}

TEST_F(WalledModuleSlopes, TheSlopedDoorVariant)
{
    slope(0, slope_of(120));
    m->set_slope_variant(0);
    EXPECT_FALSE(m->is_sloped_door_variant_active()) << "variant 0 follows the doors' flag";
    m->set_flag("FLAG_SLOPED_TURNDOOR_VARIANT");
    EXPECT_TRUE(m->is_sloped_door_variant_active());
    // The flag is still set here, so this shows that 2 switches the variant off against it, where
    // 0 would follow it.
    m->set_slope_variant(2);
    EXPECT_FALSE(m->is_sloped_door_variant_active());
    m->set_slope_variant(1);
    EXPECT_TRUE(m->is_sloped_door_variant_active());
    m->set_internal_width(6010);
    EXPECT_FALSE(m->is_sloped_door_variant_active()) << "wider than the line's sloped modules";
}

TEST_F(WalledModuleSlopes, SlopedShelfErrorKeysAtTheLimits)
{
    // A straight part of 11 to 1199 and a sloped length of 1 to 1199 are too short, while a
    // straight part of 10 or a sloped length of 0 passes as absent. The section error appears at a
    // module depth of 4499, together with a sloped length or a flat width of 4499; a flat width of
    // 10 passes. The last row breaks several limits at once and expects the section key to win.
    const struct
    {
        int straight, sloped_length, depth_at_slope, module_depth;
        const char* key;
    } cases[] = {
        {10, 4500, 0, 5800, ""},
        {11, 4500, 0, 5800, "ERR_STRAIGHT_LENGTH_TOO_SMALL"},
        {1199, 4500, 0, 5800, "ERR_STRAIGHT_LENGTH_TOO_SMALL"},
        {1200, 4500, 0, 5800, ""},
        {2000, 0, 0, 5800, ""},
        {2000, 1, 0, 5800, "ERR_SLOPED_LENGTH_TOO_SMALL"},
        {2000, 1199, 0, 5800, "ERR_SLOPED_LENGTH_TOO_SMALL"},
        {2000, 1200, 0, 5800, ""},
        {2000, 4499, 0, 4499, "ERR_SHELF_SECTIONS_NOT_DEEP_ENOUGH_FOR_WIDTH"},
        {2000, 4500, 4499, 4499, "ERR_SHELF_SECTIONS_NOT_DEEP_ENOUGH_FOR_WIDTH"},
        {2000, 4500, 10, 4499, ""},
        {2000, 4500, 4499, 4500, ""},
        {11, 1199, 4499, 4499, "ERR_SHELF_SECTIONS_NOT_DEEP_ENOUGH_FOR_WIDTH"},
    };
    m->set_slope_variant(1);
    for (const auto& c : cases) {
        m->set_size({6000, 23000, c.module_depth});
        // The slope takes what the straight part leaves of the width: a straight part of 1199
        // means a slope reaching 6000 - 1199 = 4801 into the box.
        slope(0, slope_of(120, 6000 - c.straight));
        // The first row adds the shelf and later rows reuse it, so a passing row after a failing
        // one also proves that the old error and its key are cleared.
        auto* shelf = m->get_child_objects().empty()
                          ? child(new sloped_shelf_part)
                          : dynamic_cast<sloped_shelf_part*>(m->get_child_objects().front());
        ASSERT_NE(shelf, nullptr);
        shelf->sloped_length = c.sloped_length;
        shelf->depth_at_slope = c.depth_at_slope;
        m->update_sloped_shelf();
        const std::string key = c.key;
        EXPECT_EQ(shelf->get_error_state(), key.empty() ? 0 : 1) << c.straight << " " << c.sloped_length;
        EXPECT_EQ(shelf->get_error_msg_id(), key)
            << c.straight << " " << c.sloped_length << " " << c.depth_at_slope;
        EXPECT_EQ(m->get_error_state(), 0) << "the module is not in error";
        EXPECT_FALSE(shelf->is_marked_for_delete());
    }
}

TEST_F(WalledModuleSlopes, TheSlopedShelfStandsUnderTheFittedHeight)
{
    zel::get_object_factory()["qrv_sloped_shelf"] = [] { return new sloped_shelf_part; };
    m->set_slope_variant(1);
    slope(0, slope_of(120, 2500));
    m->update_sloped_shelf();
    // The entry would outlive this test, so it is removed before the first assertion that could
    // leave the test early.
    zel::get_object_factory().erase("qrv_sloped_shelf");
    ASSERT_EQ(m->get_child_objects().size(), 1u) << "made for the slope";
    auto* shelf = dynamic_cast<sloped_shelf_part*>(m->get_child_objects().front());
    ASSERT_NE(shelf, nullptr);
    // The shelf's top, not its bottom, lies at the fitted height: the position is one board below
    // 20000, while the level reported further down is 20000 itself.
    EXPECT_EQ(shelf->get_position(), vector3<int>(0, 20000 - line.thickness, 0));
    EXPECT_EQ(shelf->get_size(), vector3<int>(6000, line.thickness, 5800));
    EXPECT_EQ(shelf->slopes[0].depth, 2500);
    EXPECT_EQ(m->get_sloped_shelf_level(), 20000);

    // A second one goes.
    auto* second = child(new sloped_shelf_part);
    m->update_sloped_shelf();
    EXPECT_FALSE(shelf->is_marked_for_delete());
    EXPECT_TRUE(second->is_marked_for_delete());

    // Too high under the room: none stays.
    second->mark_for_delete(false);
    m->column.set_fitted_height(space->get_height() + 1);
    refit();
    m->update_sloped_shelf();
    EXPECT_TRUE(shelf->is_marked_for_delete());
    EXPECT_EQ(m->get_sloped_shelf_level(), 0);
}

TEST_F(WalledModuleSlopes, TheTopShelfStaysBelowTheSlopedShelf)
{
    const int room = 25000;
    EXPECT_EQ(m->get_max_height(room), 23000 - 190) << "no sloped shelf";
    zel::get_object_factory()["qrv_sloped_shelf"] = [] { return new sloped_shelf_part; };
    m->set_slope_variant(1);
    slope(0, slope_of(120, 2500));
    m->update_sloped_shelf();
    zel::get_object_factory().erase("qrv_sloped_shelf");
    ASSERT_EQ(m->get_sloped_shelf_level(), 20000);
    // 20000 - 320 on the raster of 320 below it (19520), plus a board less the shelf offset, less a board.
    EXPECT_EQ(m->get_max_height(room), 19520 + 190 - 90 - 190);
}

TEST_F(WalledModuleSlopes, WithoutSlopeOnlyAnOldDesignsShelfStays)
{
    m->set_slope_variant(1);
    auto* old_shelf = child(new sloped_shelf_part);
    old_shelf->set_flag("FLAG_SLOPED_SHELF_PRE_1_21_8_0");
    auto* other = child(new sloped_shelf_part);
    m->update_sloped_shelf();
    EXPECT_FALSE(old_shelf->is_marked_for_delete());
    EXPECT_TRUE(other->is_marked_for_delete());

    // Under a slope the old shelf becomes a current one.
    slope(0, slope_of(120));
    m->update_sloped_shelf();
    EXPECT_FALSE(old_shelf->get_flag("FLAG_SLOPED_SHELF_PRE_1_21_8_0"));

    old_shelf->mark_for_delete(false);
    // The flag went in the update before, so nothing protects the shelf once a default record
    // clears the slope.
    slope(0, slope_record());
    m->update_sloped_shelf();
    EXPECT_TRUE(old_shelf->is_marked_for_delete()) << "a current shelf without slope goes";
}

TEST_F(WalledModuleSlopes, UsableDepthAtALevel)
{
    slope_record front;
    front.height = 3000;
    front.depth = 1500;
    front.ratio = 2.0;
    slope_record back;
    back.height = 2000;
    back.depth = 4000;
    back.ratio = 0.5;
    m->own.set_record(4, front);
    refit();
    // The front slope starts 3000 below the module's top, at 20000, and takes 1 of depth for 2 of
    // height: at 22000 that is 2000 / 2 = 1000, leaving 4800. Level 24000 lies above the module
    // and reads the full depth.
    const struct
    {
        int level;
        double usable, rear;
    } cases[] = {{19000, 5800, 0}, {20000, 5800, 0}, {22000, 4800, 0}, {23000, 4300, 0}, {24000, 5800, 0}};
    for (const auto& c : cases) {
        const auto [usable, rear] = m->get_depth_under_slope(c.level);
        EXPECT_DOUBLE_EQ(usable, c.usable) << c.level;
        EXPECT_DOUBLE_EQ(rear, c.rear) << c.level;
    }
    EXPECT_EQ(m->get_max_min_depth_shelf_level(), 23000) << "(23000 - 3000) + 2 x (5800 - 2020), capped";

    m->own.set_record(5, back);
    refit();
    // The rear slope starts at 23000 - 2000 = 21000 with ratio 0.5, so 1000 above its start it
    // takes 1000 / 0.5 = 2000 from the back.
    EXPECT_DOUBLE_EQ(m->get_depth_under_slope(22000).second, 2000.0);
    EXPECT_EQ(m->get_max_min_depth_shelf_level(), 21000 + 1890) << "the rear slope first";
}

TEST_F(WalledModuleSlopes, DoorsAboveTheModuleSwitchTheSlopedVariantOn)
{
    auto* door = child(new turning_door_double);
    door->reference_position = {0, 0, 5800};
    // A door top at 23000 is level with the module and does not count; the 23010 tried next rises
    // above it and does.
    door->reference_size = {6000, 23000, 190};
    m->update_slope_flag();
    EXPECT_FALSE(m->get_flag("FLAG_SLOPED_TURNDOOR_VARIANT"));
    door->reference_size = {6000, 23010, 190};
    m->update_slope_flag();
    EXPECT_TRUE(m->get_flag("FLAG_SLOPED_TURNDOOR_VARIANT"));
    door->mark_for_delete(true);
    // The door is already marked here, so the flag would go if the update looked at the doors.
    // Switching the line's slopes on again lets the same state clear it.
    line.slopes = false;
    m->update_slope_flag();
    EXPECT_TRUE(m->get_flag("FLAG_SLOPED_TURNDOOR_VARIANT")) << "a line without slopes leaves the flag";
    line.slopes = true;
    m->update_slope_flag();
    EXPECT_FALSE(m->get_flag("FLAG_SLOPED_TURNDOOR_VARIANT")) << "a door marked for deletion does not count";
}

} // namespace catalogue_interiors_walled_module_slopes_test
