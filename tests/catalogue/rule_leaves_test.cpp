// The leaves of the article-code rules, made by property name through the
// leaf factory as the rule loader makes them, on the objects each one reads
// and on objects it does not read.
//
// Most classes the leaves read are still interfaces: the parts here implement
// only what the leaves ask, and each names the catalogue class that replaces
// it in these tables once that class is built.
#include "catalogue/boards/board_info.h"
#include "catalogue/beds/stepped_bed.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/extras/eo_board_object.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/lines/velmo/velmo_line.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/rules/rule_leaves.h"
#include "catalogue/rules/rule_parameters.h"
#include "model/model_stubs.h"
#include "modelbase/article/booltree_factory.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/object_color_leaf.h"
#include "modelbase/space/object_space.h"
#include "panel_stand_ins.h"
#include "rule_leaf_cases.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace catalogue_rule_leaves_test {

using model_stubs::interior_object_stub;
using rule_leaf_cases::check;
using rule_leaf_cases::make_leaf;
using rule_leaf_cases::plain_part;
using rule_leaf_cases::stranger;
using zel::article::property_operator;

// Operator codes, handed to the leaf as plain numbers. The value read from the part stands on the
// left and the stored text on the right: a shoe rack of type 4, stored value 3 and greater gives 4
// > 3, so true. The codes have to agree with the ones the leaves understand, or each row would ask
// a different question from the one its label tells.
constexpr int equal = 0;
constexpr int greater = 1;
constexpr int smaller_or_equal = 5;
constexpr int unequal = 10;

// Builds a band in which only the type varies. The side is always side_front, also when a shelf
// hands the band out for its back, so the expectations below rest on the type and not on the side
// stored in the band. The cast lets through -1, which the cases use for a part without a chosen
// band.
zel::edge_band band(int type)
{
    return zel::edge_band(zel::edge_band::side_front, static_cast<zel::edge_band::edge_band_type>(type), true,
                          true, true, true);
}

// A shelf with any back band, also types the real shelf's band does not take
// (none chosen, profile), so that the rule's every answer can be asked.
class test_shelf : public interior_object_stub<zel::shelf>
{
public:
    // Both numbers are kept as given, without a range check, so a case can combine any shelf type
    // with any band type.
    test_shelf(int type, int back_band) : interior_object_stub(nullptr), m_type(type), m_back(back_band) {}
    int get_shelf_type() const override { return m_type; }
    void set_shelf_type(int type) override { m_type = type; }
    // Only the back carries the band from the constructor; another side code gets a default-built
    // band that has nothing to do with m_back. The shelf rows of PT_EDGE_BAND_TYPE therefore
    // depend on the leaf asking for the back of a shelf.
    zel::edge_band get_edge_band(int code) const override
    {
        return code == zel::edge_band::side_back ? band(m_back) : zel::edge_band();
    }

private:
    int m_type;
    int m_back;
};

// A pull-out shelf with any back band (see test_shelf).
class test_pull_shelf : public interior_object_stub<zel::pull_shelf>
{
public:
    explicit test_pull_shelf(int back_band) : interior_object_stub(nullptr), m_back(back_band) {}
    // The same arrangement as in test_shelf: the back answers with the chosen type, other sides
    // with a default-built band.
    zel::edge_band get_edge_band(int code) const override
    {
        return code == zel::edge_band::side_back ? band(m_back) : zel::edge_band();
    }

private:
    int m_back;
};

// A module side with the band of its front; its neighbours are walled
// modules that it finds by id in its object space (side_run).
class test_module_side : public model_stubs::module_side_stub<interior_object_stub<zel::module_side>>
{
public:
    explicit test_module_side(int front_band) : module_side_stub(nullptr), m_front(front_band) {}
    // Here it is the front that answers, unlike the shelves. A leaf that asked a module side for
    // its back would not receive m_front.
    zel::edge_band get_edge_band(int code) const override
    {
        return code == zel::edge_band::side_front ? band(m_front) : zel::edge_band();
    }
    // Reports that nothing was changed, and changes nothing: the front band of a side stays what
    // its constructor was given. The overrides after it are equally inert, since the rules in
    // these tests ask a side only for its band and its neighbours.
    bool set_edge_band_type(int, int) override { return false; }
    void update_height() override {}
    bool has_slope_record(int) const override { return false; }
    bool is_cut_full_width() const override { return false; }

private:
    int m_front;
};

using test_walled_module = model_stubs::walled_module_stub<zel::walled_module>;

// Module sides in one object space, each with walled modules on the sides
// asked for.
struct side_run
{
    // The sides and modules are made with new and handed to this space, and nothing in side_run
    // deletes them. As neighbours are found through the space, a side_run has to outlive the
    // checks on the sides it returned.
    zel::object_space space{nullptr};

    // The side joins the space before its neighbours are set, and each neighbour joins inside
    // add_module before it is passed on. The order matters because the side looks its modules up
    // in the space by id. A side that is not asked for gets a null module, which is what makes a
    // side free-standing or the end of a row. The default band type -1 serves cases that do not
    // look at the band.
    const test_module_side& side(bool left, bool right, int front_band = -1)
    {
        auto* s = new test_module_side(front_band);
        space.add_object(s);
        s->set_left_module(left ? add_module() : nullptr);
        s->set_right_module(right ? add_module() : nullptr);
        return *s;
    }

private:
    // Returns the module only after it is in the space, so that the side that receives it can find
    // it again.
    zel::walled_module* add_module()
    {
        auto* m = new test_walled_module(nullptr);
        space.add_object(m);
        return m;
    }
};

// Replaced by the corner shelves and corner sides of the carcass parts.
class test_corner : public interior_object_stub<zel::corner_interior_object>
{
public:
    test_corner() : interior_object_stub(nullptr) {}
    // The two depths differ so that a leaf reading the wrong one is noticed. The right-hand case
    // asks for at most 4000: 3500 passes, while the left depth of 5000 would not.
    int get_left_depth() const override { return 5000; }
    int get_right_depth() const override { return 3500; }
};

// Registers the rule leaves around each test and takes them back afterwards. The factory reached
// through get_booltree_factory is shared by the whole test program, so leaves left behind would be
// seen by tests that expect the factory without them, such as the one of suite rule_parameters.
struct rule_leaves : ::testing::Test
{
    void SetUp() override { register_rule_parameters(); }
    void TearDown() override { unregister_rule_parameters(); }
};

// Walks the table and rule_parameters() side by side, so a new property needs a row here at the
// same position as its registration. For each name it checks the position, the dynamic class of
// the leaf and its two answers for an object that the leaf cannot read.
TEST_F(rule_leaves, every_property_name_makes_its_class_with_its_answer_for_other_objects)
{
    // Each name in the order of registration, the class of its leaf, and what
    // the leaf answers for an object it does not read, plain and negated,
    // with the stored value "1" and the operator equal.
    enum answer
    {
        false_result,   // false, negated or not
        negate_flag,    // the negate flag
        other_compared, // a value other than 1 compared: false, negated true
        one_compared,   // 1 compared: true, negated false
    };
    // The type is held by reference, which is sound because type_info objects live until the
    // program ends.
    struct name_case
    {
        const char* name;
        const std::type_info& type;
        answer kind;
    };
    using namespace zel::article;
    // The last column tells how a leaf treats an object that is not its own. Most numeric and text
    // leaves of the parts give up with false_result, whatever the negate flag says, so a negated
    // rule does not become true merely because it met another kind of object. The other kinds do
    // let the negate flag through.
    const std::vector<name_case> names = {
        {"PT_INTERIOR_COLLECTION", typeid(eval_interior_collection), false_result},
        {"PT_BOARD_COLLECTION", typeid(eval_board_collection), false_result},
        {"PT_SHELF_TYPE", typeid(eval_shelf_type), false_result},
        {"PT_CORNER_LEFT_DEPTH", typeid(eval_corner_left_depth), false_result},
        {"PT_CORNER_RIGHT_DEPTH", typeid(eval_corner_right_depth), false_result},
        {"PT_MODULE_SIDE_TYPE", typeid(eval_module_side_type), false_result},
        {"PT_EDGE_BAND_TYPE", typeid(eval_edge_band), false_result},
        {"PT_WIRE_HOLDER_TYPE", typeid(eval_wire_holder_type), false_result},
        {"PT_SHOE_RACK_TYPE", typeid(eval_shoe_rack_type), false_result},
        {"PT_PULLSHELF_VARIANT", typeid(eval_pullshelf_variant), false_result},
        {"PT_NUM_SHELF_LIGHTS", typeid(eval_num_shelf_lights), false_result},
        {"PT_DRAWERBLOCK_POSITION", typeid(eval_drawerblock_position), false_result},
        {"PT_DRAWERSUBMODULE_HEIGHTNUMBER", typeid(eval_drawer_sub_module_height_number), negate_flag},
        {"PT_WIDTH_SECTIONS", typeid(eval_width_sections), false_result},
        {"PT_DEPTH_SECTIONS", typeid(eval_depth_sections), false_result},
        {"PT_ROOM_DIVIDER", typeid(eval_room_divider), false_result},
        {"PT_SOLID_ATT_BOARD_SIDE", typeid(eval_solid_attachment_board_side), false_result},
        {"PT_DOOR_COLLECTION", typeid(eval_door_collection), other_compared},
        {"PT_DOORS_HANGING", typeid(eval_doors_hanging), other_compared},
        {"PT_NUMBER_OF_TRACKS", typeid(eval_number_of_tracks), other_compared},
        {"PT_NR_OF_LIGHTRAIL_LIGHTS", typeid(eval_lightrail_number_of_lights), other_compared},
        {"PT_INTERIOR_SECONDARY_COLOR", typeid(eval_interior_secondary_color), negate_flag},
        {"PT_DEPTH_TYPE", typeid(eval_depth_type), false_result},
        {"PT_HEIGHT_TYPE", typeid(eval_height_type), false_result},
        {"PT_WIDTH_TYPE", typeid(eval_width_type), false_result},
        {"PT_ADDITIONAL_SEGMENT", typeid(eval_additional_segment), other_compared},
        {"PT_DOOR_WIDTH", typeid(eval_door_width), other_compared},
        {"PT_DOOR_HEIGHT", typeid(eval_door_height), other_compared},
        {"PT_DOOR_PROFILE", typeid(eval_door_profile), other_compared},
        {"PT_DOOR_PROFILE_COLOR", typeid(eval_door_profile_color), false_result},
        {"PT_SEGMENT_BACK_COLOR", typeid(eval_segment_back_color), false_result},
        {"PT_NUMBER_OF_SEGMENTS", typeid(eval_door_number_of_segments), one_compared},
        {"PT_NUMBER_OF_DECOSTRIPS", typeid(eval_door_number_of_decostrips), other_compared},
        {"PT_TUBE_COLOR", typeid(eval_tube_color), false_result},
        {"PT_GRIP_ATTACH_SURF_COL", typeid(eval_grip_attach_surface_color), false_result},
        {"PT_LO_DOOR_LOCK_TYPE", typeid(eval_lumo_ostrel_door_lock_variant), negate_flag},
        {"PT_WIDTH_TYPE_ALTERNATE", typeid(eval_alternate_object_width_type), negate_flag},
        {"PT_VINTRA_UC_TYPE", typeid(eval_vintra_undercarriage_type), false_result},
        {"PT_VINTRA_FILLING_TYPE", typeid(eval_vintra_variable_filling), false_result},
        {"PT_NUMBER_OF_MODULES", typeid(eval_number_of_modules), negate_flag},
        {"PT_KALDER_STANDER_TYPE", typeid(eval_kalder_stander_type), other_compared},
        {"PT_KALDER_HEIGHT_ADJ_TYPE", typeid(eval_kalder_stander_height_adjust_type), other_compared},
        {"PT_SENNET_NUM_GLASS_SIDES", typeid(eval_sennet_num_glass_sides), false_result},
        {"PT_TURNING_DOOR_FRAME", typeid(eval_turning_door_frame), false_result},
        {"PT_TURNING_DOOR_VARIANT", typeid(eval_turning_door_variant), false_result},
        {"PT_EVAL_SIDE_LIGHT_SETS", typeid(eval_side_light_sets), negate_flag},
        {"PT_SIDE_LIGHT_SET_MOTION_SENSOR", typeid(eval_side_light_set_motion_sensor), negate_flag},
        {"PT_WALL_PANEL_TYPE", typeid(eval_wall_panel_type), false_result},
        {"PT_WALL_PATTERN_ROTATED", typeid(eval_pattern_rotated), false_result},
        {"PT_WALL_SHELF_SHAPE", typeid(eval_shelf_side), false_result},
        {"PT_WALL_AUDIOSET_VARIANT", typeid(eval_wall_audioset_variant), false_result},
        {"PT_PELLAM_TYPE", typeid(eval_pellam_type), false_result},
        {"PT_HAS_GRIP_OF_TYPE", typeid(eval_has_grip_type), negate_flag},
        {"PT_TOP_THICKNESS", typeid(eval_top_thickness), negate_flag},
        {"PT_VELMOUP_NUM_GLASSPLATES", typeid(eval_velmoup_num_glassplates), negate_flag},
        {"PT_TORVA_ELEMENT_TYPE", typeid(eval_torva_panel_type), other_compared},
        {"PT_BED_HAS_HEADBOARD", typeid(eval_bed_has_headboard), negate_flag},
        {"PT_BREKKO_HORIZONTAL_BLENDE_TYPE", typeid(eval_brekko_horizontal_blende_type), negate_flag},
        {"PT_BRANTEL_ELEMENT_VARIANT", typeid(eval_brantel_element_variant), negate_flag},
        {"PT_OBJECT_COLOR", typeid(eval_quorvane_object_color), false_result},
    };
    // Stops the test at once when the sizes differ, because the loop below indexes
    // rule_parameters() with the positions of this table.
    ASSERT_EQ(names.size(), rule_parameters().size());
    // An evaluatable that none of the leaves reads, so the answers in the loop come from the
    // fallback of each leaf.
    const stranger object;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const name_case& c = names[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rule_parameters()[i].first, c.name) << "registration order";
        refcount_ptr<booltree_leaf> leaf = make_leaf(c.name, "1", equal, false);
        ASSERT_TRUE(leaf);
        // Given a reference to a polymorphic object, typeid yields the class that was really made,
        // not booltree_leaf. This is how the row's class is compared with what the factory built
        // for the name.
        const booltree_leaf& made = *leaf;
        EXPECT_EQ(typeid(made), c.type);
        // Only one_compared is true without negation: the fallback value 1 equals the stored "1".
        // In the table that is PT_NUMBER_OF_SEGMENTS alone; the other door leaves compare a
        // fallback that differs from 1.
        EXPECT_EQ(leaf->evaluate(object), c.kind == one_compared);
        // With negation, negate_flag and other_compared both turn true, false_result stays false,
        // and one_compared becomes false because 1 == 1 is inverted. The first two kinds give the
        // same pair of answers here; the table keeps them apart to record whether a comparison
        // took place.
        EXPECT_EQ(make_leaf(c.name, "1", equal, true)->evaluate(object),
                  c.kind == negate_flag || c.kind == other_compared);
    }
    // An unknown name yields an empty result instead of a leaf. The next two lines pin down the
    // lookup: a registered name with something appended is not matched by its beginning, and a
    // name in lower case is not matched either.
    EXPECT_FALSE(get_booltree_factory().create("PT_NO_SUCH_PROPERTY"));
    EXPECT_FALSE(get_booltree_factory().create("PT_EVAL_SIDE_LIGHT_SETS_X"));
    EXPECT_FALSE(get_booltree_factory().create("pt_shelf_type")) << "names compare exactly";
}

// Uses TEST rather than the fixture, because it has to see the factory before the rule leaves are
// registered and then drives registering and taking back by itself. PT_OBJECT_COLOR is the
// interesting name: it already has a leaf in the factory, which must survive the round trip.
TEST(rule_parameters, the_object_colour_leaf_replaces_the_one_before_and_is_put_back)
{
    using namespace zel::article;
    booltree_factory& factory = get_booltree_factory();
    // Kept for the whole test: it is what later lookups are compared with, and what the last line
    // puts back.
    const booltree_leaf_creator own = factory.find_creator("PT_OBJECT_COLOR");
    ASSERT_TRUE(own) << "modelbase's leaf";
    refcount_ptr<booltree_leaf> before(factory.create("PT_OBJECT_COLOR"));
    ASSERT_TRUE(before);
    const booltree_leaf& before_leaf = *before;
    EXPECT_EQ(typeid(before_leaf), typeid(object_color_leaf));

    // Registered twice on purpose. On the second call the factory already holds the replacing
    // leaf, and if that one were remembered as the leaf from before, taking back would restore the
    // replacement instead of the creator in own.
    register_rule_parameters();
    register_rule_parameters();
    refcount_ptr<booltree_leaf> replaced(factory.create("PT_OBJECT_COLOR"));
    ASSERT_TRUE(replaced);
    const booltree_leaf& replaced_leaf = *replaced;
    EXPECT_EQ(typeid(replaced_leaf), typeid(eval_quorvane_object_color));
    // A single call undoes both registrations. Calls are not counted, so registering and taking
    // back need not be balanced.
    unregister_rule_parameters();
    EXPECT_EQ(factory.find_creator("PT_OBJECT_COLOR"), own) << "registering twice keeps the leaf from before";
    // The remaining names had no leaf before, so after taking back they must be gone altogether.
    // PT_OBJECT_COLOR is left out because its earlier leaf is back in place.
    for (const auto& [name, creator] : rule_parameters()) {
        if (name != "PT_OBJECT_COLOR") {
            EXPECT_FALSE(factory.is_registered(name)) << name;
        }
    }
    // Taking back when nothing is registered must leave the restored leaf alone, so a second
    // clean-up does no harm.
    unregister_rule_parameters();
    EXPECT_EQ(factory.find_creator("PT_OBJECT_COLOR"), own) << "taking back twice changes nothing";

    // Whatever was registered before, and nothing when nothing was.
    factory.unregister_leaf("PT_OBJECT_COLOR");
    register_rule_parameters();
    unregister_rule_parameters();
    EXPECT_FALSE(factory.is_registered("PT_OBJECT_COLOR"));
    // Puts the leaf back by hand, since the factory outlives this test and others rely on finding
    // it there.
    factory.register_leaf("PT_OBJECT_COLOR", own);
}

TEST_F(rule_leaves, sizes_boards_and_grips)
{
    plain_part part;
    // Width, height and depth, in this order. The three numbers differ, so a leaf that reads the
    // wrong dimension fails its row.
    part.set_size({6000, 190, 4000});
    zel::eo_board_object loose(nullptr);
    // A loose board gets its measures through its properties and not through set_size, because the
    // rows below ask whether the size leaves read those properties for this kind of object.
    loose.get_width_property()->set_value(220);
    loose.get_height_property()->set_value(20000);
    loose.get_depth_property()->set_value(5000);
    loose.get_board_info_property()->set_board(find_board_info("board_rundvik38mm"));
    catalogue_panel_stand_ins::end_side_stand_in panel({220, 24000, 7000});
    panel.set_board_info(find_board_info("board_dalent18mm"));
    // Never given a board, so the board and line leaves have nothing to read. The rows expect
    // false from them, and for the line leaf this holds under negation as well.
    const catalogue_panel_stand_ins::end_side_stand_in no_board;

    // A row holds a label, the object, the property name, the stored value, the operator, the
    // negate flag and the expected answer. For example, the height 190 with the stored 200 and
    // smaller_or_equal is true, the depth 4000 equal to 4000 but negated is false, and the loose
    // height 20000 is not greater than 20000, since greater is strict.
    check({
        {"a part's width", &part, "PT_WIDTH_TYPE", "6000", equal, false, true},
        {"a part's height", &part, "PT_HEIGHT_TYPE", "200", smaller_or_equal, false, true},
        {"a part's depth, negated", &part, "PT_DEPTH_TYPE", "4000", equal, true, false},
        {"a loose board's depth property", &loose, "PT_DEPTH_TYPE", "5000", equal, false, true},
        {"a loose board's height property", &loose, "PT_HEIGHT_TYPE", "20000", greater, false, false},
        {"a loose board's board", &loose, "PT_BOARD_COLLECTION", "board_rundvik38mm", equal, false, true},
        {"a panel's board", &panel, "PT_BOARD_COLLECTION", "board_dalent18mm", equal, false, true},
        {"another board", &panel, "PT_BOARD_COLLECTION", "board_rundvik", unequal, false, true},
        {"a panel without board", &no_board, "PT_BOARD_COLLECTION", "", equal, false, false},
        {"a loose board's line", &loose, "PT_INTERIOR_COLLECTION", "rundvik38", equal, false, true},
        {"a panel's line", &panel, "PT_INTERIOR_COLLECTION",
         find_board_info("board_dalent18mm")->get_line_id().c_str(), equal, false, true},
        {"a panel without board has no line", &no_board, "PT_INTERIOR_COLLECTION", "", equal, true, false},
    });
}

TEST_F(rule_leaves, a_grip_holder_compares_its_grips_type)
{
    // Replaced by the variable-size drawer and turning door with a grip.
    class holder : public plain_part, public zel::grip_holder
    {
    public:
        // Required by the interface only; the leaf under test asks for the grip and does not move
        // it.
        bool adapt_grip_position(zel::interior_grip*, vector3<int>&, const vector3<int>&,
                                 zel::sized_object*) override
        {
            return false;
        }
        zel::interior_grip* get_grip() const override { return grip; }
        // Not owned. It points at the grip on the stack of the test, which is declared before the
        // holder and so is destroyed after it.
        zel::interior_grip* grip = nullptr;
    };
    model_stubs::grip_stub grip(nullptr);
    holder with_grip;
    with_grip.grip = &grip;
    const holder without_grip;
    // A holder without a grip answers with the negate flag: false plain, true negated. A rule that
    // says "not this grip" thus also holds for a part that has no grip at all.
    check({
        {"the grip's type", &with_grip, "PT_HAS_GRIP_OF_TYPE", "model_stub", equal, false, true},
        {"another type", &with_grip, "PT_HAS_GRIP_OF_TYPE", "qrv_grip_other", equal, false, false},
        {"no grip", &without_grip, "PT_HAS_GRIP_OF_TYPE", "model_stub", equal, false, false},
        {"no grip, negated", &without_grip, "PT_HAS_GRIP_OF_TYPE", "model_stub", equal, true, true},
    });
}

TEST_F(rule_leaves, carcass_parts)
{
    // The arguments are shelf type and back band. The values differ within each shelf, so that a
    // leaf which mixes up type and band cannot pass.
    const test_shelf bottom_shelf(2, 1);
    const test_shelf plain_shelf(0, -1);
    const test_pull_shelf pull(3);
    side_run run;
    // The four combinations of neighbours. The letter expected below names the end of the row that
    // the side closes, so it is opposite to the neighbour: a module on the left gives R, one on
    // the right gives L, both give M and none gives I.
    const test_module_side& both = run.side(true, true, 1);
    const test_module_side& left = run.side(true, false);
    const test_module_side& right = run.side(false, true);
    const test_module_side& alone = run.side(false, false, 0);
    // An end side on which no band is chosen; its row expects -1. The loose board on the next line
    // has no band chosen either, yet its row expects 1, so the two kinds of object must not be
    // treated alike.
    const catalogue_panel_stand_ins::end_side_stand_in end({220, 24000, 7000});
    zel::eo_board_object loose(nullptr);
    const test_corner corner;

    // The rows for PT_EDGE_BAND_TYPE send one leaf to five kinds of object: shelf, pull shelf,
    // module side, end side and loose board. A change to how the leaf recognises one kind has to
    // keep the other rows true.
    check({
        {"shelf type 2", &bottom_shelf, "PT_SHELF_TYPE", "2", equal, false, true},
        {"shelf type 0 is not 2", &plain_shelf, "PT_SHELF_TYPE", "2", equal, false, false},
        {"the shelf's visible band", &bottom_shelf, "PT_EDGE_BAND_TYPE", "1", equal, false, true},
        {"a shelf without band", &plain_shelf, "PT_EDGE_BAND_TYPE", "-1", equal, false, true},
        {"the pull shelf's visible band", &pull, "PT_EDGE_BAND_TYPE", "3", equal, false, true},
        {"the side's front band", &both, "PT_EDGE_BAND_TYPE", "1", equal, false, true},
        {"a side without band on the front", &alone, "PT_EDGE_BAND_TYPE", "0", equal, false, true},
        {"an end side without a chosen band", &end, "PT_EDGE_BAND_TYPE", "-1", equal, false, true},
        {"a loose board", &loose, "PT_EDGE_BAND_TYPE", "1", equal, false, true},
        {"modules on both sides", &both, "PT_MODULE_SIDE_TYPE", "M", equal, false, true},
        {"a module on the left", &left, "PT_MODULE_SIDE_TYPE", "R", equal, false, true},
        {"a module on the right", &right, "PT_MODULE_SIDE_TYPE", "L", equal, false, true},
        {"a free-standing side", &alone, "PT_MODULE_SIDE_TYPE", "I", equal, false, true},
        {"a free-standing side is no M", &alone, "PT_MODULE_SIDE_TYPE", "M", equal, false, false},
        {"left depth", &corner, "PT_CORNER_LEFT_DEPTH", "5000", equal, false, true},
        {"right depth", &corner, "PT_CORNER_RIGHT_DEPTH", "4000", smaller_or_equal, false, true},
    });
}

// Replaced by the wire part holder, shoe rack, shelf light and side light
// profile of the interior fittings.
class test_wire_holder : public interior_object_stub<zel::wire_part_holder>
{
public:
    test_wire_holder() : interior_object_stub(nullptr) {}
    // The leaf compares this text as it is, so the row stores the same spelling.
    std::string get_holder_kind() const override { return "HCT_DRAWER_SHOERACK"; }
};

class test_shoe_rack : public interior_object_stub<zel::shoe_rack>
{
public:
    test_shoe_rack() : interior_object_stub(nullptr) {}
    int get_type() const override { return 4; }
};

class test_shelf_light : public interior_object_stub<zel::shelf_light>
{
public:
    test_shelf_light() : interior_object_stub(nullptr) {}
    int get_light_count() const override { return 3; }
};

class test_side_light_profile : public interior_object_stub<zel::side_light_profile>
{
public:
    test_side_light_profile() : interior_object_stub(nullptr) {}
    // Two leaves read this one class: the count goes to PT_EVAL_SIDE_LIGHT_SETS and the sensor, as
    // 1, to PT_SIDE_LIGHT_SET_MOTION_SENSOR.
    int get_side_light_set_count() const override { return 2; }
    bool has_motion_sensor() const override { return true; }
};

// Replaced by the rounded corner shelf of the Vintra line.
class test_rounded_shelf : public interior_object_stub<zel::quarter_rounded_shelf>
{
public:
    explicit test_rounded_shelf(bool lights) : interior_object_stub(nullptr), m_lights(lights) {}
    // This shelf can only say whether it has lights, not how many. The count that
    // PT_NUM_SHELF_LIGHTS compares is derived from this yes or no.
    bool has_shelf_lights() const override { return m_lights; }

private:
    bool m_lights;
};

TEST_F(rule_leaves, fittings)
{
    const test_wire_holder holder;
    // The catalogue class itself, with nothing overridden, so its row checks the kind a holder has
    // when it is just built.
    const zel::wire_part_holder new_holder(nullptr);
    const test_shoe_rack rack;
    const test_shelf_light light;
    const test_side_light_profile profile;
    const test_rounded_shelf lit(true);
    const test_rounded_shelf unlit(false);
    // For the rounded shelf the leaf turns yes into 1 and no into 0. With lights, 1 > 0 is true
    // and 1 == 0 is false, which negation makes true; without lights, 0 == 0 is true.
    check({
        {"the holder's type text", &holder, "PT_WIRE_HOLDER_TYPE", "HCT_DRAWER_SHOERACK", equal, false, true},
        {"a new holder has two wire baskets", &new_holder, "PT_WIRE_HOLDER_TYPE", "HCT_DOUBLE_DRAWER", equal,
         false, true},
        {"the rack's type", &rack, "PT_SHOE_RACK_TYPE", "3", greater, false, true},
        {"the light's count", &light, "PT_NUM_SHELF_LIGHTS", "3", equal, false, true},
        {"a rounded shelf with lights counts one", &lit, "PT_NUM_SHELF_LIGHTS", "0", greater, false, true},
        // A rule asking for none is not true of a shelf that carries lights.
        {"a rounded shelf with lights is no shelf without", &lit, "PT_NUM_SHELF_LIGHTS", "0", equal, false,
         false},
        {"negated, it is", &lit, "PT_NUM_SHELF_LIGHTS", "0", equal, true, true},
        {"a rounded shelf without lights", &unlit, "PT_NUM_SHELF_LIGHTS", "0", equal, false, true},
        {"the profile's light sets", &profile, "PT_EVAL_SIDE_LIGHT_SETS", "2", equal, false, true},
        {"the profile's sensor", &profile, "PT_SIDE_LIGHT_SET_MOTION_SENSOR", "1", equal, false, true},
        {"the profile's sensor, negated", &profile, "PT_SIDE_LIGHT_SET_MOTION_SENSOR", "1", equal, true, false},
    });
}

// The pull shelf of the drawers in its variant; the second-generation
// sub-module and the section divider are replaced.
class test_pullshelf : public interior_object_stub<zel::variable_size_pullshelf>
{
public:
    // Sets the variant through the class's own setter in the constructor body, when the base is
    // complete, so the leaf reads it in the way it would read a configured shelf.
    explicit test_pullshelf(int variant) : interior_object_stub(nullptr) { set_variant(variant); }
};

class test_sub_module : public interior_object_stub<zel::drawer_sub_module_v2>
{
public:
    // Only the height varies. The number that the rule compares is not given here: it comes from
    // get_height_number of the catalogue class, which works it out from this size.
    explicit test_sub_module(int height) : interior_object_stub(nullptr) { set_size({6000, height, 5000}); }
};

class test_divider : public interior_object_stub<zel::drawer_variable_section_divider>
{
public:
    test_divider() : interior_object_stub(nullptr) {}
    // Different counts for width and depth, so that exchanging the two leaves would fail both
    // rows.
    int get_width_sections() const override { return 3; }
    int get_depth_sections() const override { return 2; }
};

// A variable-size drawer in the upper (1) or lower (0) place of a drawer block.
class block_drawer : public zel::variable_size_drawer
{
public:
    explicit block_drawer(int position) : variable_size_drawer(nullptr), m_position(position) {}
    int get_drawerblock_position() const override { return m_position; }

private:
    int m_position;
};

TEST_F(rule_leaves, drawer_parts)
{
    const test_pullshelf closed(1);
    const test_pullshelf handle(5);
    // Variant 0 has no text to compare. Equal and unequal are therefore both false, and only the
    // negate flag makes the answer true. If the leaf compared some text for it, either equal or
    // unequal would have to hold.
    const test_pullshelf none(0);
    // Heights that fall into three different steps: 1100 gives number 0, 1550 gives 1 and 2460
    // gives 2. The rows test the step and not the height itself.
    const test_sub_module low(1100);
    const test_sub_module middle(1550);
    const test_sub_module high(2460);
    const test_divider divider;
    const block_drawer upper(1);
    const block_drawer lower(0);
    check({
        {"variant 1", &closed, "PT_PULLSHELF_VARIANT", "PV_TOP_CLOSED", equal, false, true},
        {"variant 5", &handle, "PT_PULLSHELF_VARIANT", "PV_TOP_OPEN_NO_FRONT_WITH_DHANDLE", equal, false, true},
        {"variant 0, equal", &none, "PT_PULLSHELF_VARIANT", "PV_TOP_CLOSED", equal, false, false},
        {"variant 0, unequal", &none, "PT_PULLSHELF_VARIANT", "PV_TOP_CLOSED", unequal, false, false},
        {"variant 0, negated", &none, "PT_PULLSHELF_VARIANT", "PV_TOP_CLOSED", unequal, true, true},
        {"1100 high is 0", &low, "PT_DRAWERSUBMODULE_HEIGHTNUMBER", "0", equal, false, true},
        {"1550 high is 1", &middle, "PT_DRAWERSUBMODULE_HEIGHTNUMBER", "1", equal, false, true},
        {"2460 high is 2", &high, "PT_DRAWERSUBMODULE_HEIGHTNUMBER", "2", equal, false, true},
        {"2460 high is no 1", &high, "PT_DRAWERSUBMODULE_HEIGHTNUMBER", "1", equal, false, false},
        {"width sections", &divider, "PT_WIDTH_SECTIONS", "3", equal, false, true},
        {"depth sections", &divider, "PT_DEPTH_SECTIONS", "2", equal, false, true},
        {"block position 1", &upper, "PT_DRAWERBLOCK_POSITION", "1", equal, false, true},
        {"block position 0", &lower, "PT_DRAWERBLOCK_POSITION", "1", equal, false, false},
        {"block position 0, negated", &lower, "PT_DRAWERBLOCK_POSITION", "1", equal, true, true},
    });
}

// Replaced by the interiors and modules of the interior framework.
class test_interior : public model_stubs::interior_stub<zel::interior>
{
public:
    test_interior() : interior_stub(nullptr) {}
    // Collects the direct children that are modules, in child order. Parts placed inside a module
    // are not visited, and children of another class are skipped by the failed cast. The result is
    // built anew on each call and the pointers in it are not owned.
    std::vector<zel::module*> get_modules() const override
    {
        std::vector<zel::module*> modules;
        for (zel::object* child : get_child_objects()) {
            if (auto* m = dynamic_cast<zel::module*>(child)) {
                modules.push_back(m);
            }
        }
        return modules;
    }
};

using test_module = model_stubs::module_stub<zel::module>;

// Asks for the count from different places in the tree: the interior, one of its modules and a
// part inside that module. All must arrive at the same interior and so at the same 3.
TEST_F(rule_leaves, the_modules_of_the_interior_are_counted)
{
    test_interior run;
    auto* first = new test_module(nullptr);
    auto* part_of_first = new plain_part;
    run.add_child_object(first);
    run.add_child_object(new test_module(nullptr));
    run.add_child_object(new test_module(nullptr));
    // Puts a part two levels below the interior, so its row only holds if the leaf climbs past the
    // module to the interior.
    first->add_child_object(part_of_first);
    plain_part outside;
    // A module whose parent is a plain part. With no interior above it, the leaf has nothing to
    // count and answers with the negate flag.
    auto* nested = new test_module(nullptr);
    outside.add_child_object(nested);
    const test_interior empty;

    // The last row is worth noting: the outside part does hold one module, yet "1", equal and
    // negated is expected to be true. Were its own child counted, 1 == 1 negated would be false.
    // An interior without modules, by contrast, is really compared, as 0 == 0.
    check({
        {"the interior itself", &run, "PT_NUMBER_OF_MODULES", "3", equal, false, true},
        {"a module of the interior", first, "PT_NUMBER_OF_MODULES", "2", greater, false, true},
        {"a part in a module", part_of_first, "PT_NUMBER_OF_MODULES", "3", equal, false, true},
        {"an interior without modules", &empty, "PT_NUMBER_OF_MODULES", "0", equal, false, true},
        {"a module outside an interior", nested, "PT_NUMBER_OF_MODULES", "0", greater, false, false},
        {"a module outside an interior, negated", nested, "PT_NUMBER_OF_MODULES", "0", greater, true, true},
        {"a part outside an interior, negated", &outside, "PT_NUMBER_OF_MODULES", "1", equal, true, true},
    });
}

// Replaced by the classes of the product lines that bear these names.
class test_kalder_side : public interior_object_stub<zel::Kalder_module_side>
{
public:
    // The connection and the adjuster are independent codes, each read by a leaf of its own.
    test_kalder_side(int connect, int adjuster) : interior_object_stub(nullptr), m_connect(connect), m_adjuster(adjuster)
    {
    }
    int get_connect_type() const override { return m_connect; }
    int get_height_adjust_type() const override { return m_adjuster; }

private:
    int m_connect;
    int m_adjuster;
};

class test_vintra_interior : public interior_object_stub<zel::Vintra_interior>
{
public:
    explicit test_vintra_interior(int type) : interior_object_stub(nullptr), m_type(type) {}
    // A plain number. Turning it into a text such as ST_WHEELS is the work of the leaf, and the
    // result depends on which Vintra class gave the number.
    int get_undercarriage_type() const override { return m_type; }

private:
    int m_type;
};

class test_vintra_variable : public interior_object_stub<zel::Vintra_variable>
{
public:
    test_vintra_variable(int type, int filling) : interior_object_stub(nullptr), m_type(type), m_filling(filling)
    {
    }
    int get_undercarriage_type() const override { return m_type; }
    int get_filling_type() const override { return m_filling; }

private:
    int m_type;
    int m_filling;
};

class test_sennet_back : public interior_object_stub<zel::backpanel_sennet>
{
public:
    test_sennet_back() : interior_object_stub(nullptr) {}
    int count_glass_panels() const override { return 2; }
};

class test_velmo_in : public interior_object_stub<zel::velmo_in_interior>
{
public:
    // Sets the thickness by the setter of the velmo class. The commode below does the same, and
    // one leaf, PT_TOP_THICKNESS, has to read both although they are different classes.
    test_velmo_in() : interior_object_stub(nullptr) { set_top_thickness(380); }
};

// The real commode with a top of 19 mm.
class test_pellam_commode : public zel::pellam_commode_interior
{
public:
    test_pellam_commode() : pellam_commode_interior(nullptr) { set_top_thickness(190); }
};

class test_brekko_blende : public interior_object_stub<zel::brekko_horizontal_blende>
{
public:
    explicit test_brekko_blende(bool bottom) : interior_object_stub(nullptr), m_bottom(bottom) {}
    // The leaf turns this flag into one of two texts, ending in BOTTOM for true and TOP for false.
    bool is_bottom_blende() const override { return m_bottom; }

private:
    bool m_bottom;
};

class test_brantel_element : public interior_object_stub<zel::brantel_element_base>
{
public:
    test_brantel_element() : interior_object_stub(nullptr) {}
    int get_variant() const override { return 2; }
};

class test_bed : public interior_object_stub<zel::stepped_bed>
{
public:
    test_bed(int height, int headboard) : interior_object_stub(nullptr), m_headboard(headboard)
    {
        // The height is part of the fixture because the headboard is judged against it; the
        // headboard height alone does not decide the answer.
        set_size({16000, height, 20000});
    }
    int get_headboard_height() const override { return m_headboard; }

private:
    int m_headboard;
};

TEST_F(rule_leaves, parts_of_single_product_lines)
{
    const test_kalder_side floor_ceiling(1, 1);
    // Codes for which the leaves have no text. They are still compared and do not fall back to
    // false: the adjuster 7 is unequal to HA_STANDARD, so that row is true.
    const test_kalder_side odd(3, 7);
    const test_vintra_interior wheels(1);
    // The same type 4 is given to both Vintra classes, with different results. The interior falls
    // back to the number as text, so "4" equals "4". The variable element below has no text for 4
    // and answers with the negate flag.
    const test_vintra_interior fourth(4);
    const test_vintra_variable hanging(2, 1);
    // Type 4 and filling 2 both lie outside the texts of their leaves, so one object serves the
    // rows for either property.
    const test_vintra_variable odd_variable(4, 2);
    test_sennet_back sennet;
    const test_velmo_in velmo_in;
    const test_pellam_commode commode;
    interior_object_stub<zel::velmo_up_interior> velmo_up(nullptr);
    velmo_up.add_child_object(new interior_object_stub<zel::velmo_up_glass_plate>(nullptr));
    // A child of another class between the two plates. The leaf must count plates and not
    // children: 2 of the 3.
    velmo_up.add_child_object(new plain_part);
    velmo_up.add_child_object(new interior_object_stub<zel::velmo_up_glass_plate>(nullptr));
    interior_object_stub<zel::torva_panel> start_panel(nullptr);
    // The flag alone separates the two panels: with it the leaf says START_ELEMENT, without it
    // ADDON_ELEMENT.
    start_panel.set_flag("FLAG_TORVA_START_PANEL");
    const interior_object_stub<zel::torva_panel> addon_panel(nullptr);
    const test_brekko_blende bottom(true);
    const test_brekko_blende top(false);
    const test_brantel_element element;
    // Arguments are the bed height and the headboard height. A headboard no higher than the bed,
    // 4500 against 4500, counts as none; 9000 against 4500 counts as one.
    const test_bed without_headboard(4500, 4500);
    const test_bed with_headboard(4500, 9000);
    const plain_part other;

    // The Brantel rows go through all four combinations of match and negation: 2 == 2 is true and
    // negated false, 2 == 3 is false and negated true. This shows that negation is applied to a
    // comparison that did take place, and not only when the object cannot be read.
    check({
        {"floor to ceiling", &floor_ceiling, "PT_KALDER_STANDER_TYPE", "CT_FLOOR_CEILING", equal, false, true},
        {"luxury adjuster", &floor_ceiling, "PT_KALDER_HEIGHT_ADJ_TYPE", "HA_LUXURY", equal, false, true},
        {"a connection without text", &odd, "PT_KALDER_STANDER_TYPE", "", equal, false, true},
        {"an adjuster without text", &odd, "PT_KALDER_HEIGHT_ADJ_TYPE", "HA_STANDARD", unequal, false, true},
        {"no Kalder side", &other, "PT_KALDER_STANDER_TYPE", "", equal, false, true},
        {"Vintra wheels", &wheels, "PT_VINTRA_UC_TYPE", "ST_WHEELS", equal, false, true},
        {"a Vintra interior's type 4", &fourth, "PT_VINTRA_UC_TYPE", "4", equal, false, true},
        {"a hanging element", &hanging, "PT_VINTRA_UC_TYPE", "ST_HANGING", equal, false, true},
        {"an element's type 4", &odd_variable, "PT_VINTRA_UC_TYPE", "4", equal, false, false},
        {"an element's type 4, negated", &odd_variable, "PT_VINTRA_UC_TYPE", "4", equal, true, true},
        {"one low one high", &hanging, "PT_VINTRA_FILLING_TYPE", "SFT_1_LOW_1_HIGH_DRW", equal, false, true},
        {"a filling without text, negated", &odd_variable, "PT_VINTRA_FILLING_TYPE", "", equal, true, true},
        {"a Vintra interior has no filling", &wheels, "PT_VINTRA_FILLING_TYPE", "", unequal, false, false},
        {"a start panel", &start_panel, "PT_TORVA_ELEMENT_TYPE", "START_ELEMENT", equal, false, true},
        {"an add-on panel", &addon_panel, "PT_TORVA_ELEMENT_TYPE", "ADDON_ELEMENT", equal, false, true},
        {"two glass sides", &sennet, "PT_SENNET_NUM_GLASS_SIDES", "2", equal, false, true},
        {"a Velmo top", &velmo_in, "PT_TOP_THICKNESS", "380", equal, false, true},
        {"a commode top", &commode, "PT_TOP_THICKNESS", "220", smaller_or_equal, false, true},
        {"two glass plates among three children", &velmo_up, "PT_VELMOUP_NUM_GLASSPLATES", "2", equal, false,
         true},
        {"a bottom blende", &bottom, "PT_BREKKO_HORIZONTAL_BLENDE_TYPE", "BREKKO_HORIZONTAL_BLENDE_BOTTOM",
         equal, false, true},
        {"a top blende", &top, "PT_BREKKO_HORIZONTAL_BLENDE_TYPE", "BREKKO_HORIZONTAL_BLENDE_TOP", equal, false,
         true},
        {"variant 2", &element, "PT_BRANTEL_ELEMENT_VARIANT", "2", equal, false, true},
        {"variant 2 is no 3", &element, "PT_BRANTEL_ELEMENT_VARIANT", "3", equal, false, false},
        // A negated rule acts negated.
        {"variant 2, negated", &element, "PT_BRANTEL_ELEMENT_VARIANT", "2", equal, true, false},
        {"variant 2 is no 3, negated", &element, "PT_BRANTEL_ELEMENT_VARIANT", "3", equal, true, true},
        {"a bed without headboard", &without_headboard, "PT_BED_HAS_HEADBOARD", "1", equal, false, false},
        {"a bed with a headboard", &with_headboard, "PT_BED_HAS_HEADBOARD", "1", equal, false, true},
    });
}

// A getter that throws must not end the evaluation of a rule. The leaf catches the exception, logs
// it and gives the same answer as for an object it does not read, so which answer that is depends
// on the leaf.
TEST_F(rule_leaves, a_part_that_fails_to_answer_gives_false_and_is_logged)
{
    class failing_shelf : public test_shelf
    {
    public:
        // The base is given type 0 and the rule asks for 0. If the stored type were read after
        // all, the plain row would be true, so the expected false can only come from the failure.
        failing_shelf() : test_shelf(0, 0) {}
        int get_shelf_type() const override { throw std::runtime_error("no type"); }
    };
    class failing_sub_module : public test_sub_module
    {
    public:
        // A height of 1550 would be number 1, and "1" equal and negated would then be false. The
        // row expects true, which is the negate flag given back after the failure.
        failing_sub_module() : test_sub_module(1550) {}
        double get_height_number() const override { throw std::runtime_error("no height"); }
    };
    const failing_shelf shelf;
    const failing_sub_module sub_module;
    // Has to exist before check runs, since it is during the evaluation that the messages are
    // written.
    const zeltest::log_capture log;
    check({
        {"a shelf", &shelf, "PT_SHELF_TYPE", "0", equal, false, false},
        {"a shelf, negated", &shelf, "PT_SHELF_TYPE", "0", equal, true, false},
        {"a sub-module answers the negate flag", &sub_module, "PT_DRAWERSUBMODULE_HEIGHTNUMBER", "1", equal, true,
         true},
    });
    // The message names the property, so that the failing rule can be found, and ends with the
    // text of the exception.
    EXPECT_TRUE(log.contains(1, "Article rule leaf PT_SHELF_TYPE could not read its object: no type"));
    EXPECT_TRUE(log.contains(1, "Article rule leaf PT_DRAWERSUBMODULE_HEIGHTNUMBER could not read its object"));
}

} // namespace catalogue_rule_leaves_test

namespace catalogue_rule_leaves_test {

TEST_F(rule_leaves, colours_of_loose_objects_parts_and_interior_parts)
{
    // Declared first, so it is destroyed last: the colour and its group stay registered as long as
    // the objects below use them.
    rule_leaf_cases::registered_colours colours;
    const refcount_ptr<zel::object_color> colour = colours.add("COL_LEAF_TEST", {"GROUP_LEAF_TEST"});
    // The operator that asks whether the colour belongs to the group named by the stored value,
    // instead of comparing the colour's own id.
    constexpr int member = 6;
    zel::eo_board_object loose(nullptr);
    // The colour is set by three routes in this test: as a property of a loose object, directly on
    // a part, and as the second colour of an interior part. The first two are both read by
    // PT_OBJECT_COLOR, the third only by PT_INTERIOR_SECONDARY_COLOR.
    loose.get_color_property()->set_color(colour);
    zel::eo_board_object loose_without(nullptr);
    plain_part part;
    part.set_color(colour);
    interior_object_stub<zel::interior_object> with_second(nullptr);
    with_second.set_secondary_color(colour);
    const interior_object_stub<zel::interior_object> without_second(nullptr);
    const stranger other;
    // Negation must be applied exactly once. The loose object has COL_LEAF_TEST, so unequal is
    // false and negated true; a second inversion would make it false again. Without a colour,
    // equal and unequal both fail and only the negate flag gives true. An operator such as greater
    // has no meaning for a colour and fails even though the id matches.
    check({
        {"a loose object's colour property", &loose, "PT_OBJECT_COLOR", "COL_LEAF_TEST", equal, false, true},
        {"negated once", &loose, "PT_OBJECT_COLOR", "COL_LEAF_TEST", equal, true, false},
        {"unequal, negated once", &loose, "PT_OBJECT_COLOR", "COL_LEAF_TEST", unequal, true, true},
        {"its colour in the group", &loose, "PT_OBJECT_COLOR", "GROUP_LEAF_TEST", member, false, true},
        {"a group that is not there", &loose, "PT_OBJECT_COLOR", "GROUP_NONE", member, true, true},
        {"no colour: equal fails", &loose_without, "PT_OBJECT_COLOR", "", equal, false, false},
        {"no colour: unequal fails", &loose_without, "PT_OBJECT_COLOR", "X", unequal, false, false},
        {"no colour, negated", &loose_without, "PT_OBJECT_COLOR", "X", unequal, true, true},
        {"a part's colour", &part, "PT_OBJECT_COLOR", "COL_LEAF_TEST", equal, false, true},
        {"a part's colour in the group", &part, "PT_OBJECT_COLOR", "GROUP_LEAF_TEST", member, false, true},
        {"another operator fails", &part, "PT_OBJECT_COLOR", "COL_LEAF_TEST", greater, false, false},
        {"no model object", &other, "PT_OBJECT_COLOR", "", equal, false, false},
        {"a second colour", &with_second, "PT_INTERIOR_SECONDARY_COLOR", "COL_LEAF_TEST", equal, false, true},
        {"a second colour in the group", &with_second, "PT_INTERIOR_SECONDARY_COLOR", "GROUP_LEAF_TEST", member,
         false, true},
        {"no second colour is the empty id", &without_second, "PT_INTERIOR_SECONDARY_COLOR", "", equal, false,
         true},
        {"no second colour is in no group", &without_second, "PT_INTERIOR_SECONDARY_COLOR", "GROUP_LEAF_TEST",
         member, true, true},
    });
}

// Tries each operator with and without negation on a part and on an object that is no part, which
// makes 2 x 5 x 2 = 20 evaluations. The negated half matters most: this leaf ignores the negate
// flag, so a negated rule on it does not become true.
TEST_F(rule_leaves, the_solid_attachment_side_never_holds)
{
    plain_part part;
    const stranger other;
    const std::vector<const zel::evaluatable*> objects = {&part, &other};
    for (const zel::evaluatable* object : objects) {
        // The 6 is the group operator, written as a number because the name member exists only
        // inside the colour test.
        for (int op : {equal, greater, smaller_or_equal, 6, unequal}) {
            for (bool negate : {false, true}) {
                // A new leaf for each combination, since operator and negation are fixed when the
                // leaf is made. The message prints both, so a failure shows which combination it
                // was.
                EXPECT_FALSE(make_leaf("PT_SOLID_ATT_BOARD_SIDE", "", op, negate)->evaluate(*object))
                    << op << " " << negate;
            }
        }
    }
}

} // namespace catalogue_rule_leaves_test
