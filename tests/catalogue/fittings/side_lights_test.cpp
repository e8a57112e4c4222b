// The LED strip under a shelf, the light set at a module's plinth and the
// side light profile: where they go, the Torva strip the registry makes, the
// design's one temperature, the side-lighting message, what the design file
// keeps and tells, order texts, and the light assistant counting again when
// a light goes.
#include "fittings_fixture.h"

#include "catalogue/assistants/light_accessories_assistant.h"
#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/walled_module.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/messaging_object.h"
#include "support/log_capture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_fittings_side_lights_test {

using fittings_test_support::fittings_test;
using zel::object;

// Stands for the Torva corner shelf: known to the strip by its class id.
class torva_shelf : public model_stubs::object_stub<zel::interior_object>
{
public:
    // The stub gets no translation repository, so a torva_shelf must not be asked for texts. Its
    // fixed id does no harm while a design holds one of them at a time.
    torva_shelf() : object_stub(nullptr) { set_id("torva_shelf"); }
    object* do_clone() const override { return new torva_shelf(*this); }
    std::string class_id() const override { return "qrv_torva_corner_shelf"; }
};

// Stands for the Torva line's corner strip.
class torva_strip : public zel::shelf_led_strip
{
public:
    explicit torva_strip(zel::translation_repository* r) : shelf_led_strip(r) {}
    object* do_clone() const override { return new torva_strip(*this); }
    // This is the key under which the object factory is asked for the strip. It must match the
    // name filed in the registry test further down, or the swap there finds nothing to make.
    std::string class_id() const override { return "qrv_torva_corner_shelf_led_strip"; }
    std::string get_strip_name() const override { return "Torva strip"; }
};

// Hears what the design's messenger sends on a channel.
class listener : public model_stubs::object_stub<zel::interior_object>
{
public:
    listener() : object_stub(nullptr) { set_id("listener"); }
    object* do_clone() const override { return new listener(*this); }
    // Channel and message id are joined into one string, so a single comparison of heard checks
    // both, and their order and number as well. A LIGHT_ADDED is kept as
    // "MSG_CHANNEL_SIDE_LIGHTING_UPDATE:LIGHT_ADDED".
    void on_message(const refcount_ptr<zel::object_message>& message, const std::string& channel) override
    {
        heard.push_back(channel + ":" + message->get_msg_id());
    }
    std::vector<std::string> heard;
};

// Fixture for tests that place lights in the module the base fixture builds. It switches shelf
// lights on for the line and files readable texts before a light is made.
class SideLights : public fittings_test
{
public:
    // The base SetUp runs first because the line and the text repository used here belong to it.
    void SetUp() override
    {
        fittings_test::SetUp();
        line.shelf_lights = true;
        for (const char* key :
             {"ODN_SHELF_LED_STRIP", "ODN_WIRING_DIRECTION", "GT_BACK", "GT_LEFT", "GT_RIGHT",
              "ODN_COLD_LIGHT", "ODN_WARM_LIGHT", "ODN_SIDE_LIGHT_SET_WITH_MOTION_SENSOR",
              "ODN_SIDE_LIGHT_SET_WITHOUT_MOTION_SENSOR", "ODN_LIGHT_PROFILE",
              "WARNING_ORDER_SHELF_LIGHT_COMPONENTS"}) {
            // Each text is its own key in brackets, so an expected display name shows which keys
            // were looked up and in what order. The same text goes into all the language slots, so
            // the result does not depend on the language in use.
            const std::string text = "[" + std::string(key) + "]";
            texts.add_dict_entry(new zel::dict_entry(key, text, text, text, text, text, text));
        }
    }
    // Offers a new strip to the reference and hands back what place_in gives: the placed strip, or
    // null when the placing is refused. The start position {0, 0, 0} is only a pointer position;
    // the strip works out its own place from the reference.
    zel::shelf_led_strip* drop_strip(object* reference)
    {
        return place_in(reference, new zel::shelf_led_strip(&texts), {0, 0, 0});
    }
    zel::plinth* plinth_of(int width)
    {
        // The plinth stands 4520 back to front and is 220 deep, so its front face lies at 4520 +
        // 220 = 4740. Light set tests below expect exactly that depth. Only the width varies,
        // since it decides which plinth a set chooses.
        return child(module, new zel::plinth(&texts), {0, 0, 4520}, {width, 670, 220});
    }
};

TEST_F(SideLights, AStripHangsUnderAShelf91MmBehindItsFrontEdge)
{
    // The arguments are the height, the shelf type and the width, all lengths in tenths of a
    // millimetre. Type 0 is what placing a strip turns into 1 below.
    zel::shelf* s = shelf_at(8000, 0, 8000);
    zel::shelf_led_strip* strip = drop_strip(s);
    ASSERT_NE(strip, nullptr);
    // Depth is counted from the back: 4740 is the front edge, 100 the strip's own depth and 910
    // the 91 mm set-back, which gives 3730. The height of -100 is relative to the shelf and hangs
    // the strip by its own height below it.
    EXPECT_EQ(strip->get_position(), vector3<int>(0, -100, 4740 - 100 - 910));
    EXPECT_EQ(strip->get_size(), vector3<int>(8000, 100, 100));
    EXPECT_EQ(s->get_shelf_type(), 1) << "a construction shelf now";
    EXPECT_EQ(strip->get_interior_info(), &line);
    EXPECT_EQ(strip->get_wire_side(), 0);
    EXPECT_EQ(strip->get_display_name(),
              "[ODN_SHELF_LED_STRIP] ([ODN_WARM_LIGHT]), [ODN_WIRING_DIRECTION]: [GT_BACK]");

    // Each row breaks one rule only. 4499 is a tenth of a millimetre under the limit on an
    // ordinary shelf, while the bottom shelf of type 2 is a generous 8000 wide, so its width
    // cannot be the reason for the refusal.
    const struct
    {
        const char* what;
        int width;
        int type;
    } refused[] = {{"narrower than 450 mm", 4499, 0}, {"a bottom shelf", 8000, 2}};
    for (const auto& c : refused) {
        EXPECT_EQ(drop_strip(shelf_at(12000, c.type, c.width)), nullptr) << c.what;
    }
    EXPECT_EQ(drop_strip(module), nullptr) << "only under a shelf";
    // The other side of the limit: 4500 is accepted, so the comparison must let the exact value
    // through.
    EXPECT_NE(drop_strip(shelf_at(14000, 0, 4500)), nullptr) << "450 mm is enough";
}

TEST_F(SideLights, AStripTakesTheTemperatureOfAnotherLight)
{
    // The older strip sorts after the new one in the design's object map.
    auto* made = new zel::shelf_led_strip(&texts);
    made->set_id("zzz_shelf_led_strip");
    zel::shelf_led_strip* first = place_in(shelf_at(4000, 0, 8000), made, {0, 0, 0});
    ASSERT_NE(first, nullptr);
    // Cold, and so different from the warm 2 a strip starts with. Were both values alike, the test
    // could not tell a temperature taken over from one left alone.
    first->set_light_temp(1);
    zel::shelf_led_strip* second = drop_strip(shelf_at(8000, 0, 8000));
    ASSERT_NE(second, nullptr);
    // Guards the premise of the test: should the ids ever sort the other way, the check after it
    // would pass without proving anything.
    ASSERT_GT(first->get_id(), second->get_id()) << "the map lists the new strip first";
    EXPECT_EQ(second->get_light_temp(), 1) << "the design's temperature, not its own";
    // Called on the second strip but read from the first, which shows that the change reaches the
    // other lights of the design.
    second->set_light_temp_of_all(2);
    EXPECT_EQ(first->get_light_temp(), 2);
}

TEST_F(SideLights, OnATorvaCornerShelfTheRegistryMakesTheTorvaStrip)
{
    auto* corner = child(module, new torva_shelf, {0, 8000, 0}, {9000, 190, 9000});
    // This strip is only asked for its placing and is not added to the shelf, so it can live on
    // the stack. Position and size are passed by reference and overwritten with the answer.
    zel::shelf_led_strip dropped(&texts);
    vector3<int> position;
    vector3<int> size = dropped.get_size();
    ASSERT_TRUE(dropped.adapt_placing_position(&dropped, position, corner));
    ASSERT_TRUE(dropped.adapt_placing_size(&dropped, size, corner));
    // The strip takes a square of 4000 by 4000 at the far corner of the 9000 by 9000 shelf: 9000 -
    // 4000 = 5000 in width and in depth, and its height of 100 below the shelf.
    EXPECT_EQ(position, vector3<int>(5000, -100, 5000));
    EXPECT_EQ(size, vector3<int>(4000, 100, 4000));

    // Without the Torva class filed nothing is placed.
    auto* unfiled = new zel::shelf_led_strip(&texts);
    corner->add_child_object(unfiled);
    EXPECT_EQ(unfiled->place(position, size), unfiled);
    EXPECT_EQ(children<torva_strip>(*corner).size(), 0u);
    corner->delete_child(unfiled);

    // The maker captures the fixture for its texts, so the entry is usable only while this test
    // runs. The key is noted in filed along with it.
    zel::get_object_factory()["qrv_torva_corner_shelf_led_strip"] = [this] {
        return new torva_strip(&texts);
    };
    filed.push_back("qrv_torva_corner_shelf_led_strip");
    auto* strip = new zel::shelf_led_strip(&texts);
    corner->add_child_object(strip);
    // place may return another object than the one it was called on, so a caller has to go on with
    // the returned pointer. The old strip is only marked for deletion, not destroyed at once,
    // which is why it can still be asked below.
    object* placed = strip->place(position, size);
    auto* made = dynamic_cast<torva_strip*>(placed);
    ASSERT_NE(made, nullptr) << "the Torva strip takes its place";
    EXPECT_EQ(made->get_parent(), corner);
    EXPECT_EQ(made->get_position(), position);
    EXPECT_EQ(made->get_size(), vector3<int>(4000, 100, 4000));
    EXPECT_TRUE(strip->is_marked_for_delete());
    // rfind with a start of 0 can match only at the beginning, so this is a test for a prefix. The
    // temperature and wiring text after it are left open.
    EXPECT_EQ(made->get_display_name().rfind("Torva strip (", 0), 0u) << made->get_display_name();
}

TEST_F(SideLights, TheTorvaCornerStripRunsAlongTheLeftLegRoundTheCornerAndAlongTheWidth)
{
    texts.add_dict_entry(new zel::dict_entry("ODN_CORNER_SHELF_LED_STRIP", "[corner]", "[corner]", "[corner]",
                                             "[corner]", "[corner]", "[corner]"));
    zel::torva_corner_shelf_led_strip strip(&texts);
    EXPECT_EQ(strip.class_id(), "qrv_torva_corner_shelf_led_strip");
    // Only the width of 8000 and the left leg of 4000 shape the path; the geometry is then rebuilt
    // explicitly, as the strip stands in no module.
    strip.set_size({8000, 100, 4000});
    strip.recalc_primitives();
    // The path runs back along the left leg, rounds the corner with a radius of 100 and follows
    // the width. The bend starts at 4000 - 100 = 3900. Its middle point is at 100 - 70.7 = 29.3
    // and 3900 + 70.7 = 3970.7, cut to whole numbers as 29 and 3970. The last vertex lies one unit
    // past the width.
    const std::vector<vector3<double>> path{{0, 0, 0},        {0, 0, -3900},    {29, 0, -3970},
                                            {100, 0, -4000},  {8000, 0, -4000}, {8001, 0, -4000}};
    // The body and its light follow the same path, so both are held against the one list. The
    // extrusions sit at depth 4000, which puts the path's -4000 on the strip's rear edge.
    for (const primitives::path_extrusion* e : {&strip.get_corner_strip(), &strip.get_beam()}) {
        SCOPED_TRACE(e->get_name());
        ASSERT_EQ(e->path_size(), path.size());
        for (unsigned i = 0; i < path.size(); ++i) {
            EXPECT_EQ(e->get_path_vertex(i), path[i]) << i;
        }
        EXPECT_EQ(e->get_position(), vector3<double>(0, 0, 4000));
    }
    EXPECT_EQ(strip.get_beam().get_polygon_vertex(1), vector3<double>(40, -400, 0)) << "the cone, corners reversed";

    // The straight body is not drawn; the corner strip and its light are.
    strip.set_need_prim_update();
    std::vector<std::string> drawn;
    for (const auto& e : strip.get_published_primitives()) {
        drawn.push_back(e.primitive->get_name());
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"corner_strip", "bottom_light"}));
    EXPECT_EQ(strip.get_display_name().rfind("[corner] (", 0), 0u) << strip.get_display_name();

    // Copied with its own drawing.
    const std::unique_ptr<object> copy(strip.clone());
    auto* copied = dynamic_cast<zel::torva_corner_shelf_led_strip*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->get_corner_strip().path_size(), path.size());
}

TEST_F(SideLights, ALightSetStandsAtThePlinthAndTellsTheSideLighting)
{
    // The messenger gets the plain address of this local, so it has to be taken off the channel
    // again before the test ends; the design outlives it. It listens before the first light is
    // placed, so an unexpected message would show in heard.
    listener ear;
    space->get_messenger()->register_object(&ear, "MSG_CHANNEL_SIDE_LIGHTING_UPDATE");
    auto* cold = new zel::shelf_light(&texts);
    ASSERT_NE(place_in(shelf_at(8000, 0, 8000), cold, {0, 0, 0}), nullptr);
    // Cold, against the warm 2 checked for a new set below, so the 1 found after placing must have
    // come from this light.
    cold->set_light_temp(1);

    // Its temperature is read before the set is offered. Once place_in has refused it the pointer
    // is not used again; a new set is made when the plinths stand.
    auto* set = new zel::side_light_set(&texts);
    EXPECT_EQ(set->get_light_temp(), 2) << "a new set is warm";
    EXPECT_EQ(place_in(module, set, {0, 0, 0}), nullptr) << "no plinth";
    // The narrower plinth is added first, so taking simply the first one would give 6000 and not
    // the expected 9000.
    plinth_of(6000);
    plinth_of(9000);
    set = place_in(module, new zel::side_light_set(&texts), {0, 0, 0});
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->get_position(), vector3<int>(0, 0, 4740)) << "at the front face of the plinth";
    EXPECT_EQ(set->get_size(), vector3<int>(9000, 670, 10))
        << "the widest plinth, the standard plinth height";
    EXPECT_EQ(set->get_light_temp(), 1) << "the shelf light's temperature";
    // Exactly one message is expected: neither the shelf light nor the set refused for want of a
    // plinth may have sent anything on this channel.
    EXPECT_EQ(ear.heard, std::vector<std::string>{"MSG_CHANNEL_SIDE_LIGHTING_UPDATE:LIGHT_ADDED"});
    EXPECT_EQ(set->get_display_name(), "[ODN_SIDE_LIGHT_SET_WITH_MOTION_SENSOR] ([ODN_COLD_LIGHT])");
    EXPECT_EQ(set->get_qtx_group_code(), "V002");
    set->set_motion_sensor_of_all(false);
    EXPECT_EQ(set->get_display_name(), "[ODN_SIDE_LIGHT_SET_WITHOUT_MOTION_SENSOR] ([ODN_COLD_LIGHT])");

    // The plinths gone, the set goes at its next check.
    for (zel::plinth* p : children<zel::plinth>(*module)) {
        module->delete_child(p);
    }
    // The id is copied first because the check may remove the set from the design. After that the
    // pointer must not be touched, and only a lookup by id can tell whether it has gone.
    const std::string id = set->get_id();
    set->calc_env_dependencies();
    EXPECT_EQ(space->find_object(id), nullptr);
    space->get_messenger()->unregister_object(&ear, "MSG_CHANNEL_SIDE_LIGHTING_UPDATE");
}

TEST_F(SideLights, ALightSetIsRefusedBesideAnOnlayingFrontOfItsOwnOrANeighboursModule)
{
    // Without a plinth a set is refused anyway. With one in the module, the fronts of the table
    // below are the only reason left for a refusal.
    plinth_of(9000);
    auto* left = new fittings_test_support::fitting_module(&texts);
    auto* right = new fittings_test_support::fitting_module(&texts);
    for (fittings_test_support::fitting_module* m : {left, right}) {
        m->set_interior_info(&line);
        m->set_size({10000, 20000, 4740});
        space->add_object(m);
    }
    // Only the module under test is told of its neighbours, as the set starts its search from
    // there.
    module->set_left_module(left);
    module->set_right_module(right);
    // These makers build a fresh front on each call, because a case hands its front to a module
    // and has it deleted at the end.
    const auto turning_door = []() -> object* {
        auto* door = new catalogue_doubles::turning_door_double;
        door->set_size({10000, 15000, 190});
        return door;
    };
    const auto onlaying_drawer = []() -> object* { return catalogue_doubles::new_variable_drawer(true); };
    const auto inlaying_drawer = []() -> object* { return catalogue_doubles::new_variable_drawer(false); };
    // Marked as onlaying and yet accepted below, in the own module and beside it: the flag that
    // makes a single drawer a reason for refusal does not do so for a double set.
    const auto onlaying_double_set = [this]() -> object* {
        auto* set = new zel::double_vardrawer_set(&texts);
        set->set_onlaying(true);
        return set;
    };
    const struct
    {
        const char* what;
        // The module that gets the front. The light set itself is always offered to the middle
        // module, so a front in left or right tests the look at the neighbours.
        zel::walled_module* holder;
        std::function<object*()> front;
        bool refused;
    } cases[] = {
        {"a turning door of its own module", module, turning_door, true},
        {"a turning door of the left neighbour", left, turning_door, true},
        {"a turning door of the right neighbour", right, turning_door, true},
        {"an onlaying drawer of the right neighbour", right, onlaying_drawer, true},
        {"an inlaying drawer of its own module", module, inlaying_drawer, false},
        {"an onlaying double drawer set of its own module", module, onlaying_double_set, false},
        {"an onlaying double drawer set of the left neighbour", left, onlaying_double_set, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        object* front = c.front();
        ASSERT_TRUE(c.holder->add_child_object(front));
        zel::side_light_set set(&texts);
        // The position is worked out even when the answer is no, so the check of 4740 holds for
        // refused cases as well.
        vector3<int> position;
        EXPECT_EQ(set.adapt_placing_position(&set, position, module), !c.refused);
        EXPECT_EQ(position, vector3<int>(0, 0, 4740)) << "still at the plinth's front face";
        // Takes the front away again, so that one case cannot cause the refusal expected in the
        // next.
        c.holder->delete_child(front);
    }
}

TEST_F(SideLights, ACornerModulesLightSetTakesItsNarrowestPlinthAnotherModuleItsWidest)
{
    catalogue_doubles::corner_module_double corner(&texts);
    corner.set_interior_info(&line);
    corner.set_size({10000, 20000, 4740});
    std::vector<zel::plinth*> plinths;
    // The casts give both entries the same pointer type, without which the list's element type
    // could not be deduced. The corner module comes first, so its plinths fill places 0 to 3 of
    // the vector and the other module's places 4 to 7.
    for (zel::walled_module* m : {static_cast<zel::walled_module*>(&corner), static_cast<zel::walled_module*>(module)}) {
        // The narrowest width occurs twice to settle ties: of 6000, 4000, 9000, 4000 the corner
        // module must take place 1, not 3. The widest, 9000, is third, so for the straight module
        // it is 4 + 2 = 6.
        for (const int width : {6000, 4000, 9000, 4000}) {
            auto* p = new zel::plinth(&texts);
            p->set_size({width, 670, 220});
            ASSERT_TRUE(m->add_child_object(p));
            plinths.push_back(p);
        }
    }
    EXPECT_EQ(zel::side_light_set::find_plinth(&corner), plinths[1]) << "the first of the narrowest";
    EXPECT_EQ(zel::side_light_set::find_plinth(module), plinths[6]) << "the widest";
    EXPECT_EQ(zel::side_light_set::find_plinth(nullptr), nullptr);
}

TEST_F(SideLights, AProfileInAnErrorStateIsOutlinedRed)
{
    // The default colour is filed before the profile is made. The assertion after it stops the
    // test if the profile starts with an error, as its outline would then prove nothing.
    zel::add_default_color("DEFAULT_PROFILE", white);
    zel::side_light_profile profile(&texts);
    ASSERT_EQ(profile.get_error_state(), 0) << profile.get_error_msg_id();
    // Reads the pen anew on each call, so the same check serves before, during and after the
    // error. Red means pure 255, 0, 0 together with a width of 2.
    const auto red_outline = [&profile] {
        const graphics::pen pen = profile.get_body().get_pen();
        const graphics::color c = pen.get_color();
        return c.get_red_component() == 255 && c.get_green_component() == 0 && c.get_blue_component() == 0 &&
               pen.get_width() == 2;
    };
    EXPECT_FALSE(red_outline());
    profile.set_error_msg_id("ERR_OBJECT_BLOCKED");
    // No rebuild of the geometry is asked for here, so setting and resetting the state must change
    // the pen by themselves.
    profile.set_error_state(1);
    EXPECT_TRUE(red_outline());
    profile.reset_error_state();
    EXPECT_FALSE(red_outline()) << "its plain outline again";
}

TEST_F(SideLights, AProfileShowsItsSidesAndSharesItsColour)
{
    zel::side_light_profile profile(&texts);
    EXPECT_EQ(profile.get_size(), vector3<int>(215, 212, 212));
    EXPECT_FALSE(profile.allow_delete({0, 0, 1}));
    EXPECT_EQ(profile.get_drag_handler({0, 0, 1}), nullptr);
    // The ends text starts with a blank and follows a name that already ends in one, so two blanks
    // stand before the dash. The beams column expects one light beam for each side shown.
    const struct
    {
        bool left;
        bool right;
        const char* ends;
        std::size_t beams;
    } cases[] = {{true, false, " - [GT_LEFT]", 1},
                 {false, true, " - [GT_RIGHT]", 1},
                 {true, true, " - [GT_LEFT]/[GT_RIGHT]", 2}};
    for (const auto& c : cases) {
        profile.set_show_left(c.left);
        profile.set_show_right(c.right);
        EXPECT_EQ(profile.get_display_name(),
                  std::string("[ODN_LIGHT_PROFILE] ([ODN_WARM_LIGHT]) ") + c.ends);
        profile.set_need_prim_update();
        std::size_t beams = 0;
        for (const auto& e : profile.get_published_primitives()) {
            // The comparison adds 1 for a beam and 0 for any other primitive; the body is
            // published too and must not be counted.
            beams += e.primitive->get_name() == "left_light" || e.primitive->get_name() == "right_light";
        }
        EXPECT_EQ(beams, c.beams) << c.ends;
    }
    // An unknown temperature leaves the brackets empty but does not disturb the rest of the name.
    // Both ends still show, because the last case switched both sides on.
    profile.set_light_temp(5);
    EXPECT_EQ(profile.get_display_name(), "[ODN_LIGHT_PROFILE] ()  - [GT_LEFT]/[GT_RIGHT]")
        << "no text for 5";
}

TEST_F(SideLights, TheDesignFileKeepsTheLightsAndTellsEachBadValue)
{
    zel::shelf_led_strip* strip = drop_strip(shelf_at(8000, 0, 8000));
    ASSERT_NE(strip, nullptr);
    strip->set_light_temp(1);
    plinth_of(9000);
    zel::side_light_set* set = place_in(module, new zel::side_light_set(&texts), {0, 0, 0});
    ASSERT_NE(set, nullptr);
    // When placed, the set took the strip's 1. Setting it alone to 2 makes the two values in the
    // file differ, so a mix-up between the objects would be noticed after reading.
    set->set_light_temp(2);
    set->set_motion_sensor(false);
    const std::string saved = text_of(*space);
    std::unique_ptr<zel::object_space> back = read_text(saved);
    auto* strip_back = dynamic_cast<zel::shelf_led_strip*>(back->find_object(strip->get_id()));
    auto* set_back = dynamic_cast<zel::side_light_set*>(back->find_object(set->get_id()));
    ASSERT_NE(strip_back, nullptr);
    ASSERT_NE(set_back, nullptr);
    EXPECT_EQ(strip_back->get_light_temp(), 1);
    EXPECT_EQ(set_back->get_light_temp(), 2);
    EXPECT_FALSE(set_back->has_motion_sensor());

    // Each case changes the first key of that object's element.
    const struct
    {
        // The first three columns say what to change and where, the next three what both lights
        // must hold afterwards, whichever of them was changed. For instance a strip temperature of
        // 5 is read as 2 while the set keeps its own 2.
        const char* element;
        const char* from;
        const char* to;
        int strip_temp;
        int set_temp;
        int wire_side;
        // How often the log must name the changed object: once for a value out of range, not at
        // all for a key that is absent.
        int told;
    } cases[] = {
        {"<qrv_shelf_led_strip>", "<light_temp>1</light_temp>", "<light_temp>5</light_temp>", 2, 2, 0, 1},
        {"<qrv_side_light_set>", "<light_temp>2</light_temp>", "<light_temp>5</light_temp>", 1, 1, 0, 1},
        {"<qrv_shelf_led_strip>", "<wire_side>0</wire_side>", "<wire_side>9</wire_side>", 1, 2, 0, 1},
        {"<qrv_shelf_led_strip>", "<light_temp>1</light_temp>", "", 2, 2, 0, 0},
        {"<qrv_side_light_set>", "<light_temp>2</light_temp>", "", 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        // Starts from the untouched text each time, so the changes do not add up.
        std::string text = saved;
        const std::size_t element = text.find(c.element);
        ASSERT_NE(element, std::string::npos) << c.element;
        // The search starts at the element, because both lights write a light_temp key and a
        // search from the top could hit the wrong one. The assertions matter: replace would throw
        // if given npos.
        const std::size_t at = text.find(c.from, element);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        // Made anew for each case and only just before reading, so the count covers this one
        // reading.
        const zeltest::log_capture log;
        back = read_text(text);
        // Assigning back has destroyed the design read before, and the earlier pointers with it,
        // so both objects are looked up again by the ids the file keeps.
        strip_back = dynamic_cast<zel::shelf_led_strip*>(back->find_object(strip->get_id()));
        set_back = dynamic_cast<zel::side_light_set*>(back->find_object(set->get_id()));
        ASSERT_NE(strip_back, nullptr) << c.to;
        ASSERT_NE(set_back, nullptr) << c.to;
        EXPECT_EQ(strip_back->get_light_temp(), c.strip_temp) << c.element << c.to;
        EXPECT_EQ(set_back->get_light_temp(), c.set_temp)
            << c.element << c.to << ": read without it a set is cold";
        EXPECT_EQ(strip_back->get_wire_side(), c.wire_side) << c.to;
        const std::string& named =
            std::string(c.element) == "<qrv_shelf_led_strip>" ? strip->get_id() : set->get_id();
        EXPECT_EQ(log.count(named), c.told) << c.to << "\n" << log.text();
    }
}

TEST_F(SideLights, TheLightAssistantCountsAgainWhenALightGoes)
{
    // The manager is linked to the design in both directions before the first light is placed, so
    // that the assistant hears of the lights from the start.
    zel::assistant_manager manager(nullptr);
    manager.set_linked_object_space(space.get());
    manager.set_use_assistants(true);
    space->set_assistant_manager(&manager);
    zel::shelf* s = shelf_at(8000, 0, 8000);
    zel::shelf_led_strip* strip = drop_strip(s);
    auto* light = place_in(shelf_at(12000, 0, 8000), new zel::shelf_light(&texts), {0, 0, 0});
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(light, nullptr);
    zel::light_accessories_assistant* assistant = zel::find_light_accessories_assistant(space.get(), false);
    ASSERT_NE(assistant, nullptr);
    // The two lights have no common type in the list by themselves, hence the explicit vector of
    // object pointers.
    for (object* gone : std::vector<object*>{strip, light}) {
        // The flag is lowered first; otherwise it could still be up from placing the lights and
        // the check would pass without the deletion having done anything.
        assistant->set_needs_eval(false);
        gone->get_parent()->delete_child(gone);
        EXPECT_TRUE(assistant->needs_eval()) << "a light went";
    }
    // A light deleted with its shelf is counted out too.
    zel::shelf* lit = shelf_at(16000, 0, 8000);
    ASSERT_NE(place_in(lit, new zel::shelf_light(&texts), {0, 0, 0}), nullptr);
    assistant->set_needs_eval(false);
    module->delete_child(lit);
    EXPECT_TRUE(assistant->needs_eval()) << "the shelf took its light with it";
    assistant->evaluate();
    // Evaluation only marks the assistant for removal, so the pointer can still be read here.
    EXPECT_TRUE(assistant->is_marked_for_removal()) << "no light needs the accessories any more";
    // Deleting the shelves with the module tells nobody while they are torn down.
    space->set_assistant_manager(nullptr);
    manager.clear();
}

} // namespace catalogue_fittings_side_lights_test
