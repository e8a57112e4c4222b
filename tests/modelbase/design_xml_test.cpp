// The whole design in XML: a design with walls, doors, slopes, obstacles,
// nested objects, guides, remarks, lights, cameras, colour extensions and
// extra orderable objects is written, read into a fresh space and written
// again to the same text; bad input loads what it can and logs the rest.
#include "space_fixtures.h"

#include "modelbase/colors/color_repository.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/geometry_obstacle.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall_object.h"
#include "modelbase/space/wall_obstacle.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/exml.h"
#include "modelbase/xml/tag.h"

#include <fstream>
#include <sstream>

namespace modelbase_design_xml_test {

using zeltest::make_color;
using zeltest::test_board;
using zeltest::test_part;
using zeltest::test_shelf;

// Notes whether the space was reading when the object's on_xml_read ran.
class read_probe : public test_part
{
public:
    // A fixed id makes the written text the same on every run.
    read_probe() { set_id("read_probe"); }
    object* do_clone() const override { return new read_probe(*this); }
    std::string class_id() const override { return "read_probe"; }
    // The flag turns true only if the object already belongs to a space when this is called and
    // that space is still reading. An object joined to its space afterwards would leave it false.
    void on_xml_read(const zel::version& a, const zel::version& c) override
    {
        test_part::on_xml_read(a, c);
        space_reading = get_object_space() && get_object_space()->is_reading_from_xml();
    }
    bool space_reading = false;
};

class DesignXml : public zeltest::space_test
{
protected:
    void SetUp() override
    {
        // Has to come first, since the base fixture sets up what the rest builds on. The factory
        // keys below must match the class ids written in the file, or the reader cannot make the
        // objects.
        space_test::SetUp();
        zel::get_object_factory()["read_probe"] = [] { return new read_probe(); };
        // Registered so that a place box found in a file could be made. That it is left out on
        // reading is then a decision of the reader and not the result of a missing factory entry.
        zel::get_object_factory()["placebox"] = [] { return new zel::placebox(nullptr); };
        zel::get_eo_object_factory()[zel::EO_SIMPLE_CLASS_ID] = [] { return new zel::eo_object(nullptr); };
        zel::get_eo_object_factory()[zel::EO_SIZED_CLASS_ID] = [] {
            return new zel::eo_sized_object(nullptr);
        };
        oak = make_color("OAK", 120, 90, 60);
        // The repository hands back these very objects for the ids in a file, which is why the
        // tests can compare colours by address after reading.
        white = make_color("WHITE", 250, 250, 250);
        zel::get_color_repos().insert(oak);
        zel::get_color_repos().insert(white);
    }

    static std::string text_of(const zel::object_space& s)
    {
        // Two designs are compared through this text, so a difference in any written value shows
        // without listing the fields.
        xml::tag element;
        s.write_to_xml(element);
        std::ostringstream out;
        element.write_to_stream(out);
        return out.str();
    }

    std::unique_ptr<zel::object_space> read_text(const std::string& text)
    {
        xml::tag element;
        // Whitespace between elements is layout from the writer and must not arrive as content.
        element.parse(text, xml::ignore_whitespace_between_elements);
        auto fresh = std::make_unique<zel::object_space>(nullptr);
        fresh->read_from_xml(element, app, collection);
        return fresh;
    }

    // A design with something of every kind.
    void build_design()
    {
        // The room comes first: the walls W1 to W3 used below are made by the template.
        zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
        space->set_wall_thickness(1200);
        space->set_floor_color(oak);
        wall("W1")->set_color(white);
        wall("W3")->get_main_primitive()->set_brush(graphics::brush(graphics::color(10, 200, 30)));
        // Only W2 is given a slope. The neighbouring walls work out their side slopes from it,
        // which the round trip checks on W1 and W3.
        wall("W2")->set_slope(16000, 9000);

        auto* door = new zel::wall_object(nullptr, zel::WALL_OBJECT_DOOR);
        door->set_size({8500, 22500, 1200});
        wall("W1")->add_object(door);
        // Placed after being added, so the position is taken relative to the wall.
        door->set_position({3000, 0, 0});
        auto* window = new zel::wall_object(nullptr, zel::WALL_OBJECT_WINDOW);
        window->set_size({12000, 10000, 1200});
        wall("W1")->add_object(window);
        window->set_position({20000, 10000, 0});

        auto* box = new zel::box_obstacle(nullptr);
        box->set_position({2000, 0, 25000});
        box->set_size({3000, 25000, 3000});
        box->set_custom_color(graphics::color(1, 2, 3), nullptr);
        space->add_object(box);
        auto* extra_wall = new zel::wall_obstacle(nullptr);
        extra_wall->set_position({20000, 0, 15000});
        extra_wall->set_rotation(270.0);
        // The negative depth has to survive as it is, without being turned into a positive size at
        // another position.
        extra_wall->set_size({9000, 25000, -1000});
        extra_wall->set_doorway(2000, 6000, 20000);
        space->add_object(extra_wall);
        auto* lamp = new zel::geometry_obstacle(nullptr);
        lamp->set_geometry_id("lamp5.obj");
        lamp->set_backface_culling(false);
        lamp->set_style("main_color", graphics::brush(graphics::color(22, 22, 22)),
                        graphics::pen(graphics::color(0, 0, 0)));
        // The second style follows main_color although accents sorts before it, so the list read
        // back shows that the order of setting is kept.
        lamp->set_style("accents", graphics::brush(graphics::color(245, 210, 10)),
                        graphics::pen(graphics::color(0, 0, 0)));
        space->add_object(lamp);

        auto* cabinet = new test_part();
        // A field of the test class itself, which shows that a class's own data goes through the
        // file along with the common part.
        cabinet->payload = 7;
        cabinet->set_position({30000, 0, 1000});
        cabinet->set_size({6000, 22000, 5800});
        cabinet->set_color(oak);
        auto* shelf = new test_shelf();
        shelf->set_size({5600, 190, 5400});
        cabinet->add_child_object(shelf);
        auto* board = new test_board();
        // The third level of nesting, cabinet, shelf and board, so reading has to recurse and not
        // merely handle direct children.
        board->set_shape({5000, 2000, 190}, zel::slope(500, 300), zel::slope(0, 0));
        shelf->add_child_object(board);
        space->add_object(cabinet);
        space->add_object(new read_probe());

        zel::color_extension ext(white, "RAL 9010 matt", "pure white", 12.5, 2, true, 240, 240, 230, 255);
        // The space keeps the list of extensions and the cabinet's entry in the file names one of
        // them, so the extension must be known to the space as well as set on the object.
        space->add_color_extension(ext);
        cabinet->set_color_extension(ext);

        // Added out of order, 1, 3, 2, so that a change of order on the way through the file would
        // show.
        space->add_guide(1, 5000);
        space->add_guide(3, 12000);
        space->add_guide(2, 9000);

        zel::remark r;
        r.set_text("mind the pipe\nbehind the panel");
        r.set_label("R1");
        r.set_position({30000.5, 12000, 999});
        r.set_cam_dir({0, 0, -1});
        r.set_show_price(true);
        r.set_count(3);
        r.set_price(19.95);
        // The link is an id and not a pointer, so it can name an object that a file does not
        // contain.
        r.set_linked_object_id(cabinet->get_id());
        r.set_layer_index(1);
        r.build_shape();
        space->add_remark(r);
        // Everything but the text is left at its default, to cover a remark whose optional values
        // were never set.
        zel::remark plain;
        plain.set_text("plain");
        space->add_remark(plain);

        space->set_lighting_set_by_hand(true);
        refcount_ptr<zel::light> warm(new zel::light());
        warm->set_position({10000, 24000, 10000});
        warm->set_diffuse({0.9f, 0.8f, 0.6f});
        warm->set_quadratic_attenuation(0.35f);
        warm->set_on(false);
        space->add_light(warm);
        space->set_global_ambient({0.25f, 0.2f, 0.2f});
        // This quotient has no short decimal form, so it comes back equal only if enough digits
        // are written.
        space->plan_camera.set_zoom_factor(1.0 / 1.06);
        space->front_camera.set_scene_rotation(12.5);

        auto* loose = new zel::eo_sized_object(nullptr);
        loose->set_base_id("EOO_TYPE_END_SIDE");
        loose->set_amount(2);
        loose->get_width_property()->set_value(190);
        loose->get_height_property()->set_value(24000);
        loose->get_color_property()->set_color(oak);
        space->add_eo_object(loose);
        auto* simple = new zel::eo_object(nullptr);
        simple->set_base_id("EOO_TYPE_HOOK");
        space->add_eo_object(simple);
    }

    const zel::version app{"1.4.1.0"};
    const zel::version collection{"1.21.10.0"};
    refcount_ptr<zel::object_color> oak;
    refcount_ptr<zel::object_color> white;
};

TEST_F(DesignXml, WholeDesignReadsBackToTheSameText)
{
    build_design();
    const std::string written = text_of(*space);
    std::unique_ptr<zel::object_space> copy = read_text(written);
    // Equal text alone would not reveal something that both writes leave out, so the values are
    // also checked one by one below.
    EXPECT_EQ(text_of(*copy), written);
    EXPECT_EQ(log(), "");

    // Room and walls.
    EXPECT_EQ(copy->get_walls().size(), 4u);
    EXPECT_TRUE(copy->is_closed());
    EXPECT_EQ(copy->get_wall_thickness(), 1200.0);
    EXPECT_EQ(copy->get_floor_look().color.get(), oak.get());
    zel::wall* w1 = copy->get_wall("W1");
    ASSERT_NE(w1, nullptr);
    EXPECT_EQ(w1->get_color().get(), white.get());
    EXPECT_EQ(w1->get_child_objects().size(), 2u);
    EXPECT_EQ(copy->get_wall("W3")->get_main_primitive()->get_brush().get_color(),
              graphics::color(10, 200, 30));
    EXPECT_EQ(copy->get_wall("W2")->get_slope_depth(), 9000);
    EXPECT_EQ(copy->get_wall("W1")->get_leftslope(), (zel::wall::slope_values{25000, 0}));
    // W3 takes its left slope from W2's 16000 and 9000, while W1 keeps the full height of 25000
    // with no depth. These are worked out again in the copy.
    EXPECT_EQ(copy->get_wall("W3")->get_leftslope(), (zel::wall::slope_values{16000, 9000}));
    auto* window = dynamic_cast<zel::wall_object*>(w1->get_child_objects()[1]);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->get_object_type(), zel::WALL_OBJECT_WINDOW);
    // The window was placed at z 0 and stands at -1200, the thickness of its wall: the wall adapts
    // the position, and reading must not shift it a second time.
    EXPECT_EQ(window->get_position(), vector3<int>(20000, 10000, -1200));
    EXPECT_EQ(copy->find_object(window->get_id()), window);

    // Objects, nested ones included.
    std::vector<zel::object*> top = copy->get_toplevel_objects();
    // In the order of adding: box, extra wall, lamp, cabinet, probe. The indexes used below rely
    // on it.
    ASSERT_EQ(top.size(), 5u);
    auto* extra_wall = dynamic_cast<zel::wall_obstacle*>(top[1]);
    ASSERT_NE(extra_wall, nullptr);
    EXPECT_TRUE(extra_wall->has_doorway());
    EXPECT_EQ(extra_wall->get_doorway_end(), 6000);
    auto* lamp = dynamic_cast<zel::geometry_obstacle*>(top[2]);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->get_style_list(), (std::vector<std::string>{"main_color", "accents"}));
    auto* cabinet = dynamic_cast<test_part*>(top[3]);
    ASSERT_NE(cabinet, nullptr);
    EXPECT_EQ(cabinet->payload, 7);
    ASSERT_EQ(cabinet->get_child_objects().size(), 1u);
    EXPECT_EQ(cabinet->get_child_objects()[0]->get_child_objects().size(), 1u);
    // The cabinet's entry holds the extension's name, and the values behind it must match those
    // the new space has under that name.
    EXPECT_EQ(cabinet->get_color_extension(), *copy->find_color_extension("RAL 9010 matt"));
    EXPECT_EQ(cabinet->get_color_extension().get_price(), 12.5);
    auto* probe = dynamic_cast<read_probe*>(top[4]);
    ASSERT_NE(probe, nullptr);
    // Objects are told of the reading while the space still reports it, so they can hold back work
    // that needs the whole design. The flag is off again once the reading is over.
    EXPECT_TRUE(probe->space_reading);
    EXPECT_FALSE(copy->is_reading_from_xml());
    EXPECT_EQ(copy->get_objects().size(), space->get_objects().size());

    // Guides, remarks, lights, cameras, extra orderable objects.
    EXPECT_EQ(copy->get_all_guides(), space->get_all_guides());
    ASSERT_EQ(copy->number_of_remarks(), 2);
    EXPECT_EQ(copy->get_remark(0), space->get_remark(0));
    // The test did not call build_shape() on the second remark, yet in the copy its shape carries
    // an owner id that leads back to index 1.
    EXPECT_EQ(copy->get_remark_idx_by_prim_owner_id(copy->get_remark(1).get_shape().get_owner_id()), 1);
    ASSERT_EQ(copy->number_of_lights(), space->number_of_lights());
    // Compared with the original's count because a space may have lights of its own besides the
    // one added by the test.
    for (int i = 0; i < copy->number_of_lights(); ++i) {
        EXPECT_EQ(*copy->get_light(i), *space->get_light(i));
    }
    EXPECT_TRUE(copy->is_lighting_set_by_hand());
    EXPECT_EQ(copy->plan_camera.get_zoom_factor(), 1.0 / 1.06);
    EXPECT_EQ(copy->front_camera.get_scene_rotation(), 12.5);
    ASSERT_EQ(copy->get_eo_objects().size(), 2u);
    auto* loose = dynamic_cast<zel::eo_sized_object*>(copy->get_eo_objects()[0]);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->get_amount(), 2);
    EXPECT_EQ(loose->get_height(), 24000);
    EXPECT_EQ(loose->get_color_property()->get_color().get(), oak.get());
}

TEST_F(DesignXml, ReadingReplacesTheDesignAndKeepsHelpers)
{
    build_design();
    const std::string written = text_of(*space);
    zel::placebox ghost(nullptr);
    space->add_object(&ghost);
    EXPECT_EQ(text_of(*space), written); // place boxes are never written
    xml::tag element;
    element.parse(written, xml::ignore_whitespace_between_elements);
    // The space still holds the design it wrote. Equal text afterwards shows that the old content
    // was replaced and not added to.
    space->read_from_xml(element, app, collection);
    EXPECT_EQ(text_of(*space), written);
    EXPECT_EQ(ghost.get_object_space(), space.get());
    // The place box is a local variable and the space outlives it, so it has to be taken out
    // before the test ends.
    space->remove_object(&ghost);
}

TEST_F(DesignXml, CameraDirectionsSurviveRepeatedRoundTrips)
{
    // A direction that normalising once more would move by the last digit (found by fuzzing).
    for (const vector3<double>& d :
         {vector3<double>(1, 0, -1), vector3<double>(0.7071067811865475, 0, -0.7071067811865475),
          vector3<double>(3, -7, 11)}) {
        // The values cover a direction that is not of unit length, one that already is up to
        // rounding, and one with no equal components.
        space->front_camera.set_direction(d);
        space->plan_camera.set_updir(d);
        const std::string first = text_of(*space);
        const std::string second = text_of(*read_text(first));
        EXPECT_EQ(text_of(*read_text(second)), second);
        // The first reading must already change nothing. The check before it covers the trip after
        // that, so a slow drift would show as well.
        EXPECT_EQ(second, first);
    }
}

TEST_F(DesignXml, AFileWithoutCamerasAndLightsKeepsTheCurrentOnes)
{
    zel::object_space target(nullptr);
    // Neither value is a default: zoom starts at 1 and height at 25000. The zoom of 3 must
    // therefore have been kept, and the height of 24000 must have been read.
    target.plan_camera.set_zoom_factor(3.0);
    const int lights = target.number_of_lights();
    xml::tag element;
    element.parse("<object_space><mb_room><mb_height>24000</mb_height></mb_room></object_space>",
                  xml::ignore_whitespace_between_elements);
    target.read_from_xml(element, app, collection);
    EXPECT_EQ(target.plan_camera.get_zoom_factor(), 3.0);
    EXPECT_EQ(target.number_of_lights(), lights);
    EXPECT_EQ(target.get_height(), 24000);
}

// Replaces the first occurrence of what in text.
std::string edited(std::string text, const std::string& what, const std::string& by)
{
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    // The text not being found already fails the test above; this guard keeps replace() from
    // throwing on an invalid position, and the text goes back unchanged.
    if (at != std::string::npos) {
        text.replace(at, what.size(), by);
    }
    return text;
}

TEST_F(DesignXml, DanglingReferencesLoadAndAreLogged)
{
    build_design();
    std::string text = text_of(*space);
    // W1 loses its successor. All four walls still load, but the chain no longer comes round, so
    // the room counts as open.
    text = edited(text, "<mb_next_wall>W2</mb_next_wall>", "<mb_next_wall>W9</mb_next_wall>");
    // The search text stops after the id, without the closing tag, so just the start of the entry
    // is replaced. The id is taken from the remark because the cabinet's id is not fixed by the
    // test.
    text = edited(text, "<mb_linked_object>" + space->get_remark(0).get_linked_object_id(),
                  "<mb_linked_object>gone_42");
    text = edited(text, "<mb_color_extension>RAL 9010 matt</mb_color_extension>",
                  "<mb_color_extension>RAL 1234</mb_color_extension>");
    std::unique_ptr<zel::object_space> copy = read_text(text);
    EXPECT_EQ(copy->get_walls().size(), 4u);
    EXPECT_EQ(copy->get_wall("W1")->next(), nullptr);
    EXPECT_FALSE(copy->is_closed());
    EXPECT_EQ(copy->number_of_remarks(), 2);
    EXPECT_NE(log().find("names the wall W9"), std::string::npos);
    EXPECT_NE(log().find("linked to gone_42"), std::string::npos);
    EXPECT_NE(log().find("RAL 1234"), std::string::npos);
    // Afterwards the remark must no longer name the object that does not exist.
    copy->validate_remarks();
    EXPECT_EQ(copy->get_remark(0).get_linked_object_id(), "");
}

TEST_F(DesignXml, AMissingWallUnknownElementsAndClassesAreSkipped)
{
    build_design();
    std::string text = text_of(*space);
    // Drop the wall W3 with everything in it.
    const std::size_t id = text.find("<mb_id>W3</mb_id>");
    ASSERT_NE(id, std::string::npos);
    // Searching backwards from the id finds the start of the wall that holds it. The first closing
    // tag after that is W3's own, since no wall is nested in another here.
    const std::size_t begin = text.rfind("<std_wall>", id);
    const std::size_t end = text.find("</std_wall>", begin) + std::string("</std_wall>").size();
    text.erase(begin, end - begin);
    text = edited(text, "<mb_guides>", "<mb_furniture><x>1</x></mb_furniture><mb_guides>");
    // Two entries that must not load: a class the factory does not know, and a place box, which it
    // does know. The count of five objects below is that of the unedited design.
    text = edited(
        text, "<mb_objects>",
        "<mb_objects><qrv_unknown><mb_id>u</mb_id></qrv_unknown><placebox><mb_id>p</mb_id></placebox>");
    text = edited(text, "<mb_eo_objects>", "<mb_eo_objects><EOO_TYPE_NONE/>");
    std::unique_ptr<zel::object_space> copy = read_text(text);
    EXPECT_EQ(copy->get_walls().size(), 3u);
    EXPECT_EQ(copy->get_toplevel_objects().size(), 5u);
    EXPECT_EQ(copy->get_eo_objects().size(), 2u);
    // Three walls do not enclose anything, so no point counts as inside the room.
    EXPECT_FALSE(copy->contains_point(20000, 15000));
    for (const char* logged : {"Unknown object type: qrv_unknown", "mb_furniture", "not part of a design",
                               "EOO_TYPE_NONE", "do not close the room"}) {
        EXPECT_NE(log().find(logged), std::string::npos) << logged;
    }
}

// The 3D window's camera goes with the design: written once it is set and
// read back the same, absent from a design that never had one (whose text
// therefore stays as files of before hold it), its angles kept within the
// camera dialog's limits when a file holds others, and gone with a cleared
// design.
TEST_F(DesignXml, TheWindowCameraIsSavedOnceSetAndReadWithinItsLimits)
{
    build_design();
    const std::string without = text_of(*space);
    EXPECT_EQ(without.find("mb_3d_camera"), std::string::npos);
    EXPECT_FALSE(read_text(without)->window3d_camera);

    // The fractions in the viewpoint and the field of view show that the values are not cut to
    // whole numbers.
    space->window3d_camera = zel::object_space::window_camera{{22500.5, 58138, 46349}, 250.0, -60.0, 68.5};
    const std::string with = text_of(*space);
    std::unique_ptr<zel::object_space> copy = read_text(with);
    ASSERT_TRUE(copy->window3d_camera);
    EXPECT_EQ(*copy->window3d_camera, *space->window3d_camera);
    EXPECT_EQ(text_of(*copy), with);

    // Both edits put a value outside its limits, the angle at -95 and the field of view at 200.
    // Each is replaced by its default, 0 and 75, and not moved to the nearest limit, while the
    // rest of the camera is kept.
    const std::string wild = edited(edited(with, "<mb_vertical_angle>-60</mb_vertical_angle>",
                                           "<mb_vertical_angle>-95</mb_vertical_angle>"),
                                    "<mb_field_of_view>68.5</mb_field_of_view>", "<mb_field_of_view>200</mb_field_of_view>");
    std::unique_ptr<zel::object_space> limited = read_text(wild);
    ASSERT_TRUE(limited->window3d_camera);
    EXPECT_EQ(limited->window3d_camera->vertical_angle, 0.0) << "out of range: the default";
    EXPECT_EQ(limited->window3d_camera->field_of_view, 75.0);
    EXPECT_EQ(limited->window3d_camera->viewpoint, space->window3d_camera->viewpoint);

    copy->clear();
    EXPECT_FALSE(copy->window3d_camera) << "a cleared design has no 3D view yet";
}

TEST_F(DesignXml, BadValuesTakeTheirDefaults)
{
    // Each value is broken in its own way: no number, negative, a direction without length, too
    // few components, not a number, out of range. One bad value must not cost its neighbours or
    // the elements after it.
    const char* text =
        "<object_space>"
        "<mb_room><mb_height>tall</mb_height><mb_wall_thickness>-5</mb_wall_thickness></mb_room>"
        "<mb_cameras><mb_plan_camera><mb_direction>0 0 0</mb_direction><mb_zoom>0</mb_zoom>"
        "</mb_plan_camera></mb_cameras>"
        "<mb_lights><mb_light><mb_ambient>1 2</mb_ambient><mb_quadratic>nan</mb_quadratic></mb_light>"
        "</mb_lights>"
        "<mb_guides><mb_guide>7 100 0</mb_guide><mb_guide>x</mb_guide><mb_guide>2 300 0</mb_guide>"
        "</mb_guides>"
        "<mb_remarks><mb_remark><mb_count>99999999</mb_count><mb_layer>-9</mb_layer>"
        "<mb_position>1 2</mb_position></mb_remark></mb_remarks>"
        "<mb_walls><std_wall><mb_id>A</mb_id><mb_width>-4</mb_width><mb_next_wall>A</mb_next_wall>"
        "</std_wall></mb_walls>"
        "</object_space>";
    std::unique_ptr<zel::object_space> copy = read_text(text);
    EXPECT_EQ(copy->get_height(), 25000);
    EXPECT_EQ(copy->get_wall_thickness(), 1000.0);
    EXPECT_EQ(copy->plan_camera.get_direction(), vector3<double>(0, -1, 0));
    EXPECT_EQ(copy->plan_camera.get_zoom_factor(), 1.0);
    ASSERT_EQ(copy->number_of_lights(), 1);
    // Two numbers where three are needed: the whole colour falls back to that of a new light, and
    // the two given are not used.
    EXPECT_EQ(copy->get_light(0)->get_ambient(), zel::light().get_ambient());
    EXPECT_EQ(copy->get_light(0)->get_quadratic_attenuation(), 0.0f);
    // The guides with 7 and with x are dropped altogether, because no default makes sense for
    // them; the valid one after them still loads.
    ASSERT_EQ(copy->get_all_guides().size(), 1u);
    EXPECT_EQ(copy->get_all_guides()[0], zel::guide(2, 300));
    ASSERT_EQ(copy->number_of_remarks(), 1);
    // The excessive count becomes 0 and the layer of -9 becomes -1, while the remark itself stays.
    EXPECT_EQ(copy->get_remark(0).get_count(), 0);
    EXPECT_EQ(copy->get_remark(0).get_layer_index(), -1);
    // A wall that names itself as the next one and has a negative width still loads, with its
    // width set to 0.
    ASSERT_NE(copy->get_wall("A"), nullptr);
    EXPECT_EQ(copy->get_wall("A")->get_width(), 0);
    EXPECT_NE(log().find("key mb_height"), std::string::npos);
}

std::string fixture_text(const std::string& name)
{
    std::ifstream in(std::string(ZEL_TEST_FIXTURES_DIR) + "/modelbase/" + name);
    std::ostringstream text;
    // A file that cannot be opened yields no characters and no error here, so such a failure shows
    // up later in the test that uses the text.
    text << in.rdbuf();
    return text.str();
}

// A wall belongs to the room alone: one held by another object (read from a
// damaged file) was both a child and a room wall, and clearing the design
// deleted it twice. The file is refused naming itself, the wall and its
// holder; the design read so far clears, and the next file reads.
TEST_F(DesignXml, AWallHeldByAnotherObjectIsRefusedNamingTheFileAndTheObjects)
{
    struct case_
    {
        const char* file;
        const char* wall;
        const char* holder;
    };
    for (const case_& c : {case_{"wall_in_wall.xml", "inner", "A"}, case_{"wall_in_obstacle.xml", "deep", "box"}}) {
        SCOPED_TRACE(c.file);
        xml::tag element;
        element.parse(fixture_text(c.file), xml::ignore_whitespace_between_elements);
        // This path is not opened. It is merely the name the error message is expected to repeat;
        // the content was read from the fixture above.
        const std::string path = std::string("/designs/") + c.file;
        try {
            // Nothing uses this object by name: it works by existing while the file is read, so it
            // must be made before read_from_xml() and stay in scope until that returns or throws.
            zel::xml_read_source source(path);
            space->read_from_xml(element, app, collection);
            // Reached only when no exception came. It records a failure without leaving the test,
            // so the clearing below is still tried.
            ADD_FAILURE() << "read without complaint";
        } catch (const EXML& e) {
            const std::string message = e.message();
            for (const std::string& named : {path, std::string("wall ") + c.wall, std::string(c.holder)}) {
                EXPECT_NE(message.find(named), std::string::npos) << message << " | " << named;
            }
        }
        // The refused reading stopped half way and left part of a design in the space. Clearing
        // has to cope with that state, and the same space must then take a complete design.
        space->clear_room();
        EXPECT_TRUE(space->get_walls().empty());
        EXPECT_TRUE(space->get_objects().empty());
        build_design();
        const std::string design = text_of(*space);
        xml::tag again;
        again.parse(design, xml::ignore_whitespace_between_elements);
        space->read_from_xml(again, app, collection);
        EXPECT_EQ(text_of(*space), design);
    }
}

// Clearing deletes each wall once, whatever it holds: here a wall that
// another wall took as a child while both stood in the design.
TEST_F(DesignXml, ClearingTheRoomDeletesAWallHeldByAnotherOnce)
{
    build_design();
    auto* inner = new zel::wall(0, 0, 5000, 0, 25000, nullptr);
    inner->set_id("inner");
    // Added to the space first and to W1 afterwards, so the wall is now reachable both as a wall
    // of the room and as a child.
    space->add_object(inner);
    ASSERT_TRUE(wall("W1")->add_child_object(inner));
    space->clear();
    // The qualified name runs the room's own clear() and not a version of a derived class, so both
    // ways of clearing are run on the same space.
    space->zel::room_object::clear();
    EXPECT_TRUE(space->get_walls().empty());
    EXPECT_TRUE(space->get_toplevel_objects().empty());
}

// The file cannot hold control characters: ids that differ only in them
// would become one id in the file. Read, they are told apart at once (one is
// renamed), and the design writes and reads back to the same text.
TEST_F(DesignXml, IdsThatTheFileWouldMakeOneAreToldApartOnReading)
{
    // The character references stand for control characters, so on reading the ids differ, A with
    // one and A without. The two obstacles repeat the case for objects outside the walls.
    const char* text = "<object_space><mb_walls>"
                       "<std_wall><mb_id>A&#1;</mb_id><mb_width>100</mb_width><mb_next_wall>A</mb_next_wall>"
                       "</std_wall><std_wall><mb_id>A</mb_id><mb_width>100</mb_width></std_wall></mb_walls>"
                       "<mb_objects><std_box_obstacle><mb_id>x&#2;</mb_id></std_box_obstacle>"
                       "<std_box_obstacle><mb_id>x</mb_id></std_box_obstacle></mb_objects></object_space>";
    std::unique_ptr<zel::object_space> copy = read_text(text);
    EXPECT_EQ(copy->get_walls().size(), 2u);
    EXPECT_EQ(copy->get_objects().size(), 2u);
    ASSERT_NE(copy->get_wall("A"), nullptr);
    // Only the first wall names a next one, so this shows that the first kept the id A once the
    // control character was gone and that the second was the one renamed.
    EXPECT_EQ(copy->get_wall("A")->get_next_wall_id(), "A");
    const std::string first = text_of(*copy);
    EXPECT_EQ(first.find('\x01'), std::string::npos);
    // A second trip must not rename anything again, since the ids are already distinct in the
    // text.
    EXPECT_EQ(text_of(*read_text(first)), first);
}

} // namespace modelbase_design_xml_test
