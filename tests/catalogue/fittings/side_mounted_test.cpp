// The parts hung on a module side: which side and leg they take, the room
// they need, their geometry, the Servetto thickener, colours, order texts,
// checks and what the design file keeps of them.
#include "fittings_fixture.h"

#include "../model/model_stubs.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/walled_module.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "support/log_capture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace catalogue_fittings_side_mounted_test {

using fittings_test_support::fittings_test;
using zel::object;

// A corner module with the framework's own rules.
class corner : public model_stubs::walled_module_stub<zel::corner_module>
{
public:
    corner() : walled_module_stub(nullptr) { set_id("corner_module"); }
    object* do_clone() const override { return new corner(*this); }
    std::string class_id() const override { return "test_corner"; }
    // The qualified call runs the module class's own version directly, past any override in the
    // classes between. The line given with set_interior_info is thus what counts in the corner
    // tests.
    const interior_info* get_interior_info() const override { return zel::module::get_interior_info(); }
};

// In a module 600 mm deep: the Servetto rails are 500 mm long.
class SideMounted : public fittings_test
{
public:
    void SetUp() override
    {
        fittings_test::SetUp();
        // The base fixture's module is made deeper before any part is offered, since the rails
        // would not fit into a shallow one.
        resize_module(10000, module_depth);
    }
    static constexpr int module_depth = 6000;
    void resize_module(int width, int depth = module_depth)
    {
        // The internal width is set equal to the outer width, with nothing taken off for boards.
        // Expected positions on the right side can therefore be written simply as width less part.
        module->set_size({width, 20000, depth});
        module->set_internal_width(width);
    }
    // The placing position the part gives for a pointer in the module.
    template <class T> bool offer(T& part, vector3<int>& position, object* reference = nullptr)
    {
        return part.adapt_placing_position(&part, position, reference ? reference : module);
    }
    // The part added to the module at its placing position (rebuilt there).
    template <class T> T* hang(T* part, const vector3<int>& at)
    {
        T* placed = place_in(module, part, at);
        // A refused part comes back as null and must not be rebuilt. For a placed one the rebuild
        // is needed because the primitives depend on the side the placing has just chosen.
        if (placed) {
            placed->recalc_primitives();
        }
        return placed;
    }
};

// On the raster (every 320 from 0) the lower edge lies one board (190) below
// the level: a pointer at 11970 stays there.
constexpr int level_y = 12160 - 190;

TEST_F(SideMounted, ThePointerChoosesTheSideAndTheExactMiddleIsRight)
{
    // The module is 10000 wide, so 4999 and 5000 are the two pointers on either side of the
    // change. On the right a part 450 wide begins at 10000 - 450 = 9550, wherever in that half the
    // pointer was.
    const struct
    {
        int x;
        bool reversed;
        int placed_x;
    } cases[] = {{0, false, 0}, {4999, false, 0}, {5000, true, 10000 - 450}, {9999, true, 10000 - 450}};
    for (const auto& c : cases) {
        zel::wall_hooks hooks(&texts);
        // The pointer is 100 above the level and at depth 0, so both must be corrected: the height
        // snaps down to 11970, and the depth becomes 6000 - 3500 = 2500, which brings the hooks to
        // the front.
        vector3<int> position(c.x, level_y + 100, 0);
        ASSERT_TRUE(offer(hooks, position)) << c.x;
        EXPECT_EQ(hooks.is_reversed(), c.reversed) << c.x;
        EXPECT_EQ(position, vector3<int>(c.placed_x, level_y, module_depth - 3500)) << c.x << ": at the front";
    }
    // The Servetto pull-outs choose alike, and end at the right side.
    zel::tie_rack rack(&texts);
    vector3<int> position(5000, level_y, 0);
    ASSERT_TRUE(offer(rack, position));
    EXPECT_EQ(position.x, 10000 - 800);
    position = {4999, level_y, 0};
    ASSERT_TRUE(offer(rack, position));
    EXPECT_EQ(position.x, 0);
}

TEST_F(SideMounted, TheRoomASidePartNeeds)
{
    // The inset counts against the depth a part may use. Hooks 3500 deep need 3500 + 100 = 3600,
    // so 3600 is accepted and 3599 refused.
    line.front_inset = 100;
    const struct
    {
        const char* what;
        std::function<zel::wall_mounted_object*()> make;
        // Only one measure is tight in each row: the trouser holder is tried at the edge of its
        // width in a deep module, the others at the edge of their depth in a wide one.
        int width;
        int depth;
        bool fits;
    } cases[] = {
        {"trouser holder beside 230 free", [this] { return new zel::pants_rack_2(&texts); }, 4999, 6000, false},
        {"trouser holder beside 230 free", [this] { return new zel::pants_rack_2(&texts); }, 5000, 6000, true},
        {"hooks as deep as the module less the inset", [this] { return new zel::wall_hooks(&texts); }, 10000,
         3600, true},
        {"hooks in a module 1 too shallow", [this] { return new zel::wall_hooks(&texts); }, 10000, 3599, false},
        {"tie rack in a module 1 too shallow", [this] { return new zel::tie_rack_2(&texts); }, 10000, 5499,
         false},
    };
    for (const auto& c : cases) {
        resize_module(c.width, c.depth);
        // The part is only offered and no module takes it over, so the test owns and deletes it.
        const std::unique_ptr<zel::wall_mounted_object> part(c.make());
        vector3<int> position(0, level_y, 0);
        EXPECT_EQ(offer(*part, position), c.fits) << c.what << " " << c.width << " x " << c.depth;
    }
    // Outside a walled module, or where no raster level lies under the top, refused.
    resize_module(10000);
    zel::wall_hooks hooks(&texts);
    vector3<int> position(0, level_y, 0);
    auto* shelf = shelf_at(4000);
    EXPECT_FALSE(offer(hooks, position, shelf));
    // With a step of 0 there is no level to snap to, and the placing must refuse rather than
    // divide the height by it. The size asked for after that is still given, as it does not depend
    // on the raster.
    line.raster_step = 0;
    EXPECT_FALSE(offer(hooks, position));
    vector3<int> size;
    EXPECT_TRUE(hooks.adapt_placing_size(&hooks, size, module));
    EXPECT_EQ(size, vector3<int>(450, 480, 3500)) << "always its fixed size";
    EXPECT_FALSE(hooks.adapt_placing_size(&hooks, size, shelf));
}

TEST_F(SideMounted, ACornerModuleTakesThePartOnTheLegItsRotationFaces)
{
    auto* c = new corner;
    c->set_interior_info(&line);
    c->set_size({10000, 20000, 10000});
    // The two legs get different depths, so that the expected positions show which one was used:
    // 5000 on the left, 4000 on the right.
    c->set_left_depth(5000);
    c->set_right_depth(4000);
    space->add_object(c);
    // On the left leg the part is turned, so its depth of 3500 is taken from the x value: 5000 -
    // 3500 = 1500. On the right it stands unturned at 10000 - 450 = 9550, with 4000 - 3500 = 500
    // in depth. The comparison with 90 degrees has a small tolerance: 90.0004 still counts, 89.99
    // does not.
    const struct
    {
        double rotation;
        bool reversed;
        vector3<int> position;
    } cases[] = {
        {90.0, false, {5000 - 3500, level_y, 10000}},
        {90.0004, false, {5000 - 3500, level_y, 10000}},
        {89.99, true, {10000 - 450, level_y, 4000 - 3500}},
        {0.0, true, {10000 - 450, level_y, 4000 - 3500}},
    };
    for (const auto& k : cases) {
        zel::wall_hooks hooks(&texts);
        hooks.set_rotation(k.rotation);
        // The pointer is the same for all rows and close to the corner, so the rotation alone
        // decides the leg.
        vector3<int> position(100, level_y, 100);
        ASSERT_TRUE(offer(hooks, position, c)) << k.rotation;
        EXPECT_EQ(hooks.is_reversed(), k.reversed) << k.rotation;
        EXPECT_EQ(position, k.position) << k.rotation;
    }
    // A leg less deep than the part is refused.
    c->set_right_depth(3499);
    zel::wall_hooks hooks(&texts);
    vector3<int> position(100, level_y, 100);
    EXPECT_FALSE(offer(hooks, position, c));
}

TEST_F(SideMounted, HooksHangFrom300To3200WithTheirBendOfRadius195)
{
    // One pointer for each side of the module. The expected x values below are mirrored within the
    // part's width of 450, while the heights and depths stay the same.
    for (const int x : {0, 9000}) {
        auto* hooks = hang(new zel::wall_hooks(&texts), {x, level_y, 0});
        ASSERT_NE(hooks, nullptr);
        EXPECT_EQ(zel::wall_hooks::get_hook_radius(), 195);
        // Five hooks at even steps: (3200 - 300) / 4 = 725. The 300 before the first is also left
        // behind the last, as 3500 - 300 = 3200.
        const double expected_z[] = {300, 1025, 1750, 2475, 3200};
        const bool reversed = hooks->is_reversed();
        for (std::size_t i = 0; i < 5; ++i) {
            const auto& hook = hooks->get_hooks()[i];
            // Reversed, the hook lies as far from the right edge as otherwise from the left: 450 -
            // 30 = 420.
            EXPECT_EQ(hook.get_position(), vector3<double>(reversed ? 420 : 30, 400, expected_z[i])) << i;
            // The lowest point of the bend lies 25 + 2 x 195 above the rail's bottom... below the hook's top.
            const vector3<double> bottom = hook.get_path_vertex(4);
            // Path points count from the hook's own position. The straight piece is 480 - 195 - 25
            // = 260 long and the bend goes one radius deeper, which gives -455. Sideways the
            // lowest point is one radius out, with the sign turned on the right side.
            EXPECT_NEAR(bottom.y, -(480 - 195 - 25) - 195, 1e-9);
            EXPECT_NEAR(bottom.x, (reversed ? -1 : 1) * 195.0, 1e-9) << "bent towards the module";
        }
        EXPECT_EQ(hooks->get_rail().get_position(), vector3<double>(reversed ? 390 : 0, 400, 0));
    }
}

TEST_F(SideMounted, PullOutTieRackPegsAndTrouserHolderBars)
{
    auto* ties = hang(new zel::tie_rack_2(&texts), {0, level_y, 0});
    ASSERT_NE(ties, nullptr);
    // The pegs divide 5300 into 18 steps of about 294.4 behind a start of 40. The first stands one
    // step in, at about 334.4, and the last at step 17, at about 5045.6, so neither sits on an
    // end.
    EXPECT_NEAR(ties->get_pegs().front().get_position().z, 40 + 5300.0 / 18, 1e-9);
    EXPECT_NEAR(ties->get_pegs().back().get_position().z, 40 + 17 * 5300.0 / 18, 1e-9);
    EXPECT_NEAR(ties->get_pegs().front().get_position().x, 1150 - 750, 1e-9);

    // Each tuple gives the pointer, the side expected and the places of the two bars that carry
    // trousers, counted from 0. Both tuples need exactly the same types, as the list is deduced
    // from them.
    for (const auto& [x, reversed, pair] :
         {std::tuple{0, false, std::pair{3, 7}}, std::tuple{9000, true, std::pair{2, 6}}}) {
        resize_module(10000);
        auto* holder = hang(new zel::pants_rack_2(&texts), {x, level_y, 0});
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->is_reversed(), reversed);
        const auto& bars = holder->get_bars();
        // The bars are 4470 / 9 = 496.67 apart and run from left to right on both sides. Only
        // their start moves, from 200 to 100 when reversed.
        EXPECT_NEAR(bars[1].get_position().x - bars[0].get_position().x, 4470.0 / 9, 1e-9);
        EXPECT_NEAR(bars[0].get_position().x, reversed ? 100 : 200, 1e-9);
        EXPECT_EQ(bars[0].get_position().y, 6300 - 550);
        // The trousers hang on the fourth and eighth bar (third and seventh reversed).
        EXPECT_EQ(holder->get_trousers()[0].get_position().x, static_cast<int>(bars[pair.first].get_position().x))
            << reversed;
        EXPECT_EQ(holder->get_trousers()[1].get_position().x,
                  static_cast<int>(bars[pair.second].get_position().x))
            << reversed;
        // Removed so that the holder for the other side is placed in an empty spot and judged by
        // itself.
        module->delete_child(holder);
    }
}

TEST_F(SideMounted, ServettoBarsAndTheThickener)
{
    auto* ties = hang(new zel::tie_rack(&texts), {0, level_y, 0});
    ASSERT_NE(ties, nullptr);
    // Eight bars at 700 apart from 50 on; the last is at 50 + 7 x 700 = 4950, just inside the rail
    // of 5000.
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(ties->get_bars()[i].get_position().z, 50 + 700.0 * i) << i;
        EXPECT_EQ(ties->get_bars()[i].get_position().x, 210) << "beside the mount";
    }
    auto* trousers = hang(new zel::pants_rack(&texts), {9000, level_y, 0});
    ASSERT_NE(trousers, nullptr);
    // Steps of 485, this time in height: the trouser bars lie one above the other, where the tie
    // bars lie one behind the other.
    const double ys[] = {50, 535, 1020, 1505};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(trousers->get_bars()[i].get_position().y, ys[i]) << i;
        // Mirrored within the width of 760: 210 for the mount and 50 for the bar itself are taken
        // off, which leaves 500.
        EXPECT_EQ(trousers->get_bars()[i].get_position().x, 760 - 210 - 50) << "on the right side";
    }

    // With the thickener the part is 110 wider, its plate 110 off the side,
    // and the thickener is drawn.
    const auto drawn = [](zel::interior_object& part, const primitives::basic_object* p) {
        part.set_need_prim_update();
        const auto& drawn_now = part.get_published_primitives();
        return std::any_of(drawn_now.begin(), drawn_now.end(), [p](const auto& e) { return e.primitive == p; });
    };
    // Shows first that the helper does find a primitive that is drawn. Without that, the false
    // expected for the thickener could simply mean that nothing is ever found.
    ASSERT_TRUE(drawn(*ties, &ties->get_plate()));
    EXPECT_FALSE(drawn(*ties, &ties->get_thickener()));
    ties->set_has_thickener(true);
    EXPECT_EQ(ties->get_size(), vector3<int>(800 + 110, 850, 5000));
    // On the left the part keeps its place against the side and grows into the module, so what
    // moves is inside it: the plate from 0 to 110 and the bars from 210 to 320.
    EXPECT_EQ(ties->get_position().x, 0);
    EXPECT_EQ(ties->get_plate().get_position().x, 110);
    EXPECT_EQ(ties->get_bars()[0].get_position().x, 320);
    EXPECT_TRUE(drawn(*ties, &ties->get_thickener()));
    vector3<int> size;
    // The size offered for placing includes the thickener as well, so a part that is moved does
    // not fall back to 800.
    ASSERT_TRUE(ties->adapt_placing_size(ties, size, module));
    EXPECT_EQ(size.x, 910);
    // On the right side it grows to the left, keeping its height.
    trousers->set_has_thickener(true);
    // The right edge has to stay on the module side, so the start goes back from 9240 to 10000 -
    // 760 - 110 = 9130. Height and depth are as before.
    EXPECT_EQ(trousers->get_position(), vector3<int>(10000 - 760 - 110, level_y, module_depth - 5000));
    // The part is now 870 wide with the thickener against the right side. Its 110 and the plate's
    // own 60 come off, which puts the plate at 700.
    EXPECT_EQ(trousers->get_plate().get_position().x, 870 - 110 - 60);
    ties->set_has_thickener(false);
    EXPECT_EQ(ties->get_size().x, 800);
    EXPECT_FALSE(drawn(*ties, &ties->get_thickener()));
}

TEST_F(SideMounted, AThickenerSwitchedWhereThePlacingRefusesLeavesThePartInPlace)
{
    // The module made shallower than the rail after the rack was placed: the
    // placing refuses, so the rack keeps its place and only grows.
    auto* ties = hang(new zel::tie_rack(&texts), {9000, level_y, 0});
    ASSERT_NE(ties, nullptr);
    const vector3<int> before = ties->get_position();
    // One less than the rail's 5000, and set only after the rack has been placed, since a new rack
    // would not be accepted at this depth.
    module->set_depth(4999);
    ties->set_has_thickener(true);
    EXPECT_EQ(ties->get_position(), before);
    EXPECT_EQ(ties->get_size().x, 910);
    // Off any module, as well.
    zel::tie_rack loose(&texts);
    loose.set_position({1000, 2000, 3000});
    loose.set_has_thickener(true);
    EXPECT_EQ(loose.get_position(), vector3<int>(1000, 2000, 3000));
}

TEST_F(SideMounted, ColoursTextsAndGroupCodes)
{
    // The two parts get their colours in different ways: the tie rack has a default colour only,
    // the trouser rack a group it may choose from.
    zel::add_default_color("qrv_tie_rack", colors["Z3"]);
    refcount_ptr<zel::color_group> group(new zel::color_group("qrv_pants_rack"));
    group->add_color(colors["MOKKA"], 10);
    zel::get_color_group_repos()["qrv_pants_rack"] = group;
    for (const char* key : {"ACC_PANEL_HOOKS", "ACC_TIE_RACK_PULL", "ACC_TROUSER_HOLDER_PULL",
                            "ACC_SERVETTO_TIE_RACK_PULL", "ODN_PANTS_RACK"}) {
        texts.add_dict_entry(new zel::dict_entry(key, "[" + std::string(key) + "]", "[" + std::string(key) + "]",
                                                 "", "", "", ""));
    }
    zel::tie_rack ties(&texts);
    // adapt_color takes the pointer by reference and may replace it. Here it goes in as MOKKA and
    // comes out as Z3, so a caller must use the colour it gets back.
    refcount_ptr<zel::object_color> offered = colors["MOKKA"];
    EXPECT_TRUE(ties.adapt_color(offered));
    EXPECT_EQ(offered, colors["Z3"]) << "any colour becomes its default";

    auto* trousers = hang(new zel::pants_rack(&texts), {0, level_y, 0});
    ASSERT_NE(trousers, nullptr);
    trousers->set_has_thickener(true);
    // A copy of the brush from before the colour change, kept to compare with afterwards. The
    // thickener is switched on first so that it belongs to the part while the colour is set.
    const graphics::brush thickener_brush = trousers->get_thickener().get_brush();
    EXPECT_FALSE(trousers->set_color(colors["Z3"])) << "outside the group";
    ASSERT_TRUE(trousers->set_color(colors["MOKKA"]));
    EXPECT_EQ(trousers->get_bars()[0].get_brush().get_color(), colors["MOKKA"]->get_draw_color());
    EXPECT_EQ(trousers->get_plate().get_brush().get_color(), colors["MOKKA"]->get_draw_color());
    EXPECT_EQ(trousers->get_thickener().get_brush().get_color(), thickener_brush.get_color())
        << "the thickener stays translucent white";
    // The repository is shared, so the group filed above is taken out again. That also sets up the
    // next check, where the missing group must lead to a refusal.
    zel::get_color_group_repos().erase("qrv_pants_rack");
    offered = colors["MOKKA"];
    EXPECT_FALSE(trousers->adapt_color(offered)) << "without the group no colour";

    const struct
    {
        std::function<zel::interior_object*()> make;
        std::string text;
        std::string code;
    } cases[] = {
        {[this] { return new zel::wall_hooks(&texts); }, "[ACC_PANEL_HOOKS]", "I005"},
        {[this] { return new zel::tie_rack_2(&texts); }, "[ACC_TIE_RACK_PULL]", "I005"},
        {[this] { return new zel::pants_rack_2(&texts); }, "[ACC_TROUSER_HOLDER_PULL]", "I005"},
        {[this] { return new zel::tie_rack(&texts); }, "[ACC_SERVETTO_TIE_RACK_PULL]", "I005"},
    };
    // Switched off to show that the group code of these parts does not follow this setting. Each
    // part is given the line by hand, because it stands in no module that could supply it.
    line.lists_article_codes = false;
    for (const auto& c : cases) {
        const std::unique_ptr<zel::interior_object> part(c.make());
        part->set_interior_info(&line);
        EXPECT_EQ(part->get_display_name(), c.text);
        EXPECT_EQ(part->get_qtx_group_code(), c.code) << c.text << ": whatever the line says";
    }
    // This one puts the line's name before its text, unlike the four parts in the table, whose
    // names are the bare text.
    EXPECT_EQ(trousers->get_display_name(), "Test line [ODN_PANTS_RACK]");
}

TEST_F(SideMounted, PullOutsNeedTheRoomInFrontAndTheHolderAWideEnoughParent)
{
    // Holder and tie rack hang on opposite sides at the same height, so a box in front can be made
    // to block one or both. The hooks go lower on the left, out of the holder's way.
    auto* holder = hang(new zel::pants_rack_2(&texts), {0, level_y, 0});
    ASSERT_NE(holder, nullptr);
    auto* ties = hang(new zel::tie_rack(&texts), {9000, level_y, 0});
    ASSERT_NE(ties, nullptr);
    auto* hooks = hang(new zel::wall_hooks(&texts), {0, 3000 - 190, 0});
    ASSERT_NE(hooks, nullptr);
    // The check is run once with nothing in front, so that the errors found later can only come
    // from the box.
    space->calc_env_dependencies();
    for (zel::interior_object* part : std::vector<zel::interior_object*>{holder, ties, hooks}) {
        EXPECT_EQ(part->get_error_state(), 0) << part->class_id();
    }
    // A box 300 mm before the holder's front, beside the rack.
    auto* in_front = new interior_test_support::part;
    // The box covers 0 to 4000 in width, in front of the holder alone, since the tie rack starts
    // at 9200. Its distance of 3000 lies within the 4000 the holder needs.
    in_front->set_position({0, level_y, module_depth + 3000});
    in_front->set_size({4000, 1000, 500});
    space->add_object(in_front);
    space->calc_env_dependencies();
    EXPECT_EQ(holder->get_error_state(), 1);
    EXPECT_EQ(holder->get_error_msg_id(), "ERR_OBJECT_BLOCKED");
    EXPECT_EQ(ties->get_error_state(), 0);
    // 450 mm before both: beyond the holder's 400 mm, within the rack's own depth.
    in_front->set_position({0, level_y, module_depth + 4500});
    in_front->set_size({10000, 1000, 500});
    space->calc_env_dependencies();
    EXPECT_EQ(holder->get_error_state(), 0);
    EXPECT_EQ(ties->get_error_state(), 1);
    EXPECT_EQ(ties->get_error_msg_id(), "ERR_OBJECT_BLOCKED");
    EXPECT_EQ(hooks->get_error_state(), 0) << "hooks have no check";
    // The module is made narrower than the holder. This gives another state and message, 4 instead
    // of 1, so a part that lacks width can be told from one that is blocked in front.
    module->set_size({4000, 20000, module_depth});
    holder->calc_env_dependencies();
    EXPECT_EQ(holder->get_error_state(), 4);
    EXPECT_EQ(holder->get_error_msg_id(), "ERR_OTHER_OBJECT_BLOCKING");
    module->set_size({10000, 20000, module_depth});
    holder->calc_env_dependencies();
    EXPECT_EQ(holder->get_error_state(), 0) << "cleared when the module is wide again";
}

TEST_F(SideMounted, TheDesignKeepsTheSideAndTheThickener)
{
    // The hooks hang on the right and the rack on the left, so only the hooks are written as
    // reversed and only the rack with a thickener. The text searches further down rely on each
    // being the one match.
    auto* hooks = hang(new zel::wall_hooks(&texts), {9000, level_y, 0});
    auto* ties = hang(new zel::tie_rack(&texts), {0, level_y, 0});
    ASSERT_NE(hooks, nullptr);
    ASSERT_NE(ties, nullptr);
    ties->set_has_thickener(true);
    ASSERT_TRUE(hooks->is_reversed());
    const std::string saved = text_of(*space);
    std::unique_ptr<zel::object_space> back = read_text(saved);
    // The flag is taken off the module read back before its text is compared, so the comparison
    // does not turn on it.
    back->find_object(module->get_id())->remove_flag("FLAG_RECALC_SHELF_DEPTHS");
    auto* hooks_back = dynamic_cast<zel::wall_hooks*>(back->find_object(hooks->get_id()));
    auto* ties_back = dynamic_cast<zel::tie_rack*>(back->find_object(ties->get_id()));
    ASSERT_NE(hooks_back, nullptr);
    ASSERT_NE(ties_back, nullptr);
    EXPECT_TRUE(hooks_back->is_reversed());
    EXPECT_TRUE(ties_back->has_thickener());
    // 800 + 110 once: reading the size and then the thickener must not add the 110 a second time.
    EXPECT_EQ(ties_back->get_size().x, 910);
    EXPECT_EQ(text_of(*back), saved) << "written again, the same text";

    // Without the keys (an older design) both are off; a malformed value too.
    std::string older = saved;
    for (const std::string& key : {std::string("<reversed>1</reversed>"),
                                   std::string("<has_thickener>1</has_thickener>")}) {
        // The whole element is cut out, tags included, which leaves a file in which the key does
        // not occur. The assertion keeps erase from being called with npos, which would throw.
        const std::size_t at = older.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        older.erase(at, key.size());
    }
    // Placed just before the closing tag, so it is read as part of the rack. The proper key was
    // erased above, so this is the only value the reader finds.
    older.insert(older.find("</qrv_tie_rack>"), "<has_thickener>yes</has_thickener>");
    // Set up after the text has been changed and before it is read, so it catches the messages of
    // this reading alone.
    const zeltest::log_capture log;
    back = read_text(older);
    EXPECT_EQ(log.count(ties->get_id()), 1) << "the malformed value told once\n" << log.text();
    EXPECT_EQ(log.count(hooks->get_id()), 0) << "a missing key is no fault";
    // Looked up again by id, because the design that hooks_back and ties_back pointed into was
    // destroyed when back was assigned.
    EXPECT_FALSE(dynamic_cast<zel::wall_hooks*>(back->find_object(hooks->get_id()))->is_reversed());
    EXPECT_FALSE(dynamic_cast<zel::tie_rack*>(back->find_object(ties->get_id()))->has_thickener());
}

TEST_F(SideMounted, ACopyIsOfItsOwnClassWithItsSideAndThickener)
{
    // Both parts are brought into a state other than their default, on the right side and with a
    // thickener. A copy built afresh instead of from the original would show neither.
    auto* hooks = hang(new zel::wall_hooks(&texts), {9000, level_y, 0});
    auto* ties = hang(new zel::tie_rack(&texts), {0, level_y, 0});
    ASSERT_NE(hooks, nullptr);
    ASSERT_NE(ties, nullptr);
    ties->set_has_thickener(true);
    const std::unique_ptr<object> hooks_copy(hooks->clone());
    const std::unique_ptr<object> ties_copy(ties->clone());
    // The cast is asserted first, which makes the static_cast after it valid.
    ASSERT_TRUE(dynamic_cast<zel::wall_hooks*>(hooks_copy.get()));
    EXPECT_TRUE(static_cast<zel::wall_hooks*>(hooks_copy.get())->is_reversed());
    ASSERT_TRUE(dynamic_cast<zel::tie_rack*>(ties_copy.get()));
    EXPECT_TRUE(static_cast<zel::tie_rack*>(ties_copy.get())->has_thickener());
    // The other three parts are checked by class id only. A class that did not make its own copy
    // would hand back an object of its base, whose class id differs.
    for (const auto& make : std::vector<std::function<object*()>>{
             [this] { return new zel::tie_rack_2(&texts); }, [this] { return new zel::pants_rack_2(&texts); },
             [this] { return new zel::pants_rack(&texts); }}) {
        const std::unique_ptr<object> o(make());
        const std::unique_ptr<object> copy(o->clone());
        EXPECT_EQ(copy->class_id(), o->class_id());
    }
}

} // namespace catalogue_fittings_side_mounted_test
