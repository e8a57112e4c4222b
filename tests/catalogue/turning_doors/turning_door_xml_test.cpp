// The turning door in designs and undo snapshots: a door with every key
// read and written back to the same text, the default of each key a design
// leaves out, values a design holds that the door refuses (each told in one
// log line naming the file), the older panel flag, the grip a door read
// without one gets, the copy and the visitor.
#include "../interiors/interior_support.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/version.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "support/text_patterns.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace tests_catalogue_turning_doors_turning_door_xml_test {

const zel::version app("1.4.1.0");
const zel::version collection("1.21.10.0");

std::string golden_text()
{
    std::ifstream file(std::string(ZEL_TEST_FIXTURES_DIR) + "/catalogue/turning_door.xml");
    EXPECT_TRUE(file);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The door's own element (its keys, no children), without the object
// number and with the number in its id replaced by N.
std::string door_text(const zel::turning_door& door)
{
    xml::tag element("qrv_turning_door");
    door.do_write_to_xml(element);
    std::ostringstream out;
    element.write_to_stream(out);
    return zel_test::replace_matches(
        zel_test::replace_matches(out.str(), "  <mb_number>[0-9]+</mb_number>\n", ""), "_[0-9]+</", "_N</");
}

class TurningDoorXml : public interior_test_support::interior_test
{
public:
    // Reads the element's keys into a new door.
    std::unique_ptr<zel::turning_door> read(const std::string& text, const char* file = "door.zelqv")
    {
        xml::tag element;
        element.parse(text, xml::ignore_whitespace_between_elements);
        auto door = std::make_unique<zel::turning_door>(nullptr);
        zel::xml_read_source source(file);
        door->do_read_from_xml(element, app, collection);
        return door;
    }
    // The golden text with one key's element removed or replaced.
    static std::string with(const std::string& key, const std::string& element)
    {
        std::string text = golden_text();
        return zel_test::replace_matches(text, "  <" + key + ">[^<]*</" + key + ">\n", element);
    }
};

TEST_F(TurningDoorXml, ADoorWithEveryKeyReadsAndWritesTheSameText)
{
    const std::string golden = golden_text();
    const std::unique_ptr<zel::turning_door> door = read(golden);
    EXPECT_EQ(door_text(*door), golden);
    EXPECT_EQ(door->get_door_variant(), 1);
    EXPECT_EQ(door->get_door_style(), 2);
    EXPECT_EQ(door->get_hinge_side(), 1);
    EXPECT_FALSE(door->has_alu_frame());
    EXPECT_TRUE(door->has_165_degree_hinges());
    EXPECT_TRUE(door->has_link());
    EXPECT_TRUE(door->has_lock());
    EXPECT_TRUE(door->has_bugle_grip() && door->has_internal_grip() && door->has_d_grip_160() && door->has_d_grip_320());
    EXPECT_TRUE(door->has_tip_on());
    EXPECT_EQ(door->get_profile_color(), alu);
    EXPECT_EQ(door->get_reference_position(), vector3<int>(-110, 100, 5800));
    EXPECT_EQ(door->get_reference_size(), vector3<int>(4880, 20000, 220));
    EXPECT_TRUE(door->has_extra_extend(3));
    EXPECT_FALSE(door->has_extra_extend(2));
    EXPECT_EQ(door->get_back_color(), oak);
    EXPECT_EQ(door->get_interior_info(), &line);
    EXPECT_FALSE(door->is_double_door()) << "the placing flag is not saved";
}

// The default of each key a design leaves out.
TEST_F(TurningDoorXml, EachMissingKeyTakesItsDefault)
{
    zel::add_default_color("DEFAULT_TURNING_DOOR_PROFILE", white);
    const struct
    {
        const char* key;
        std::function<bool(const zel::turning_door&)> is_default;
    } cases[] = {
        {"door_variant", [](const zel::turning_door& d) { return d.get_door_variant() == 0; }},
        {"door_style", [](const zel::turning_door& d) { return d.get_door_style() == 0; }},
        {"hinge_side", [](const zel::turning_door& d) { return d.get_hinge_side() == 0; }},
        {"has_alu_frame", [](const zel::turning_door& d) { return d.has_alu_frame(); }},
        {"deg_165_hinges", [](const zel::turning_door& d) { return !d.has_165_degree_hinges(); }},
        {"link", [](const zel::turning_door& d) { return !d.has_link(); }},
        {"lock", [](const zel::turning_door& d) { return !d.has_lock(); }},
        {"bugle_grip", [](const zel::turning_door& d) { return !d.has_bugle_grip(); }},
        {"internal_grip", [](const zel::turning_door& d) { return !d.has_internal_grip(); }},
        {"d_grip_160", [](const zel::turning_door& d) { return !d.has_d_grip_160(); }},
        {"d_grip_320", [](const zel::turning_door& d) { return !d.has_d_grip_320(); }},
        {"tip_on", [](const zel::turning_door& d) { return !d.has_tip_on(); }},
        {"profile_color", [](const zel::turning_door& d) { return d.get_profile_color_id() == "WHITE"; }},
        {"reference_pos", [](const zel::turning_door& d) { return d.get_reference_position() == vector3<int>(); }},
        {"reference_size",
         [](const zel::turning_door& d) { return d.get_reference_size() == vector3<int>(2000, 2000, 2000); }},
        {"extra_extend_bottom", [](const zel::turning_door& d) { return !d.has_extra_extend(3); }},
        {"extra_extend_top", [](const zel::turning_door& d) { return !d.has_extra_extend(2); }},
        {"back_color", [](const zel::turning_door& d) { return !d.get_back_color(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::unique_ptr<zel::turning_door> door = read(with(c.key, ""));
        EXPECT_TRUE(c.is_default(*door));
    }
    // The 155-degree flag: the door's own answer is the stored flag here.
    EXPECT_FALSE(read(with("deg_155_hinges", ""))->uses_155_degree_hinges());
    // A new door has no reference area; one read without it has 200 mm.
    EXPECT_EQ(zel::turning_door(nullptr).get_reference_size(), vector3<int>(0, 0, 0));
}

TEST_F(TurningDoorXml, AnEmptyProfileColourTakesTheDefaultAndSavesItsId)
{
    zel::add_default_color("DEFAULT_TURNING_DOOR_PROFILE", white);
    const std::unique_ptr<zel::turning_door> door = read(with("profile_color", "  <profile_color/>\n"));
    EXPECT_EQ(door->get_profile_color(), white);
    EXPECT_NE(door_text(*door).find("<profile_color>WHITE</profile_color>"), std::string::npos);
}

// Values the door does not know: one log line each naming the file, the
// key and the value, the default taken, the rest of the door as saved.
TEST_F(TurningDoorXml, UnknownValuesAreToldAndTakeTheirDefault)
{
    const struct
    {
        const char* key;
        const char* value;
        std::function<bool(const zel::turning_door&)> is_default;
    } cases[] = {
        {"door_style", "9", [](const zel::turning_door& d) { return d.get_door_style() == 0; }},
        {"hinge_side", "4", [](const zel::turning_door& d) { return d.get_hinge_side() == 0; }},
        {"door_variant", "7", [](const zel::turning_door& d) { return d.get_door_variant() == 0; }},
        {"back_color", "NO_SUCH_COLOUR", [](const zel::turning_door& d) { return !d.get_back_color(); }},
        {"profile_color", "NO_SUCH_COLOUR", [](const zel::turning_door& d) { return d.get_profile_color_id().empty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        zeltest::log_capture log;
        const std::string element = std::string("  <") + c.key + ">" + c.value + "</" + c.key + ">\n";
        const std::unique_ptr<zel::turning_door> door = read(with(c.key, element), "kitchen.zelqv");
        EXPECT_TRUE(c.is_default(*door));
        EXPECT_EQ(log.count("kitchen.zelqv"), 1) << log.text();
        EXPECT_EQ(log.count(c.value), 1) << log.text();
        // Everything else as saved.
        EXPECT_TRUE(door->has_lock());
        EXPECT_EQ(door->get_reference_size(), vector3<int>(4880, 20000, 220));
    }
    // A back colour no colour bears is not written back.
    zeltest::log_capture quiet;
    const std::unique_ptr<zel::turning_door> door =
        read(with("back_color", "  <back_color>NO_SUCH_COLOUR</back_color>\n"));
    EXPECT_EQ(door_text(*door).find("<back_color>"), std::string::npos);
}

// What the whole design's read gives a door: the grip that a door saved
// without one gets, and the older flag of the sunken panels.
TEST_F(TurningDoorXml, AReadDoorGetsAGripAndTheOlderPanelFlagTurnsIntoTheNewOne)
{
    zel::turning_door original(nullptr);
    original.set_flag(zel::FLAG_PAT_SUNKEN_BORDERS);
    xml::tag element;
    original.write_to_xml(element);
    std::ostringstream out;
    element.write_to_stream(out);
    xml::tag parsed;
    parsed.parse(out.str(), xml::ignore_whitespace_between_elements);
    zel::turning_door door(nullptr);
    door.read_from_xml(parsed, app, collection);
    ASSERT_NE(door.get_grip(), nullptr);
    EXPECT_NE(dynamic_cast<zel::grip_knob*>(door.get_grip()), nullptr) << "a plain door gets a knob";
    EXPECT_TRUE(door.get_flag(zel::FLAG_PAT_BORDERED));
    EXPECT_FALSE(door.get_flag(zel::FLAG_PAT_SUNKEN_BORDERS));
}

TEST_F(TurningDoorXml, AClonesFieldsAreTheDoorsAndItsBackColourIsShared)
{
    const std::unique_ptr<zel::turning_door> door = read(golden_text());
    std::unique_ptr<zel::object> copy(door->clone());
    auto* twin = dynamic_cast<zel::turning_door*>(copy.get());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(door_text(*twin).substr(door_text(*twin).find("<mb_position>")),
              door_text(*door).substr(door_text(*door).find("<mb_position>")));
    EXPECT_EQ(twin->get_back_color().get(), door->get_back_color().get());
    EXPECT_EQ(twin->get_style_sections(), door->get_style_sections());
    EXPECT_EQ(twin->get_hinge_positions(), door->get_hinge_positions());
    twin->set_back_color(white);
    EXPECT_EQ(door->get_back_color(), oak) << "the original keeps its back colour";
}

class door_visitor : public zel::visitor, public zel::base_visitor<zel::turning_door>
{
public:
    void visit(zel::turning_door&) override { ++visits; }
    int visits = 0;
};

class part_visitor : public zel::visitor, public zel::base_visitor<zel::interior_object>
{
public:
    void visit(zel::interior_object&) override { ++visits; }
    int visits = 0;
};

TEST_F(TurningDoorXml, TheVisitorSeesADoorOrWithTheFlagItsPart)
{
    zel::turning_door door(nullptr);
    door_visitor doors;
    EXPECT_TRUE(door.accept(doors, false));
    EXPECT_EQ(doors.visits, 1);
    part_visitor parts;
    EXPECT_FALSE(door.accept(parts, false));
    EXPECT_TRUE(door.accept(parts, true));
    EXPECT_EQ(parts.visits, 1);
    EXPECT_EQ(door.get_drag_handler(vector3<double>()), nullptr) << "a door is not dragged";
    EXPECT_EQ(door.class_id(), "qrv_turning_door");
    EXPECT_EQ(door.get_qtx_group_code(), "F034");
}

} // namespace tests_catalogue_turning_doors_turning_door_xml_test
