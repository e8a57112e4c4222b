// Roofs in a room of 4000 x 3000 mm, 2500 mm high: a new roof's board,
// colour and article code, the board pieces and which faces run along their
// length, the extended roof's bands, the mitres where roofs overlap, the door
// systems cut beneath a roof and given back when it goes, the error states,
// the end-side depth and the design keys.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "../room_walls.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace tests_catalogue_roofs_roof_test {

using catalogue_doubles::system_double;
using test_colours::grouped_colour;
using zel::edge_band;
using zel::extended_roof;
using zel::interior_roof;
using zel::roof;

class Roofs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zel::clear_color_repositories();
        // The long raw boards (30500) and the base width (12500).
        white = grouped_colour("COL_A003_WIT", {"BOARD_RUNDVIK_ALLOWED", "BOARD_RUNDVIK_3050"});
        grouped_colour("COL_DALENT", {});
        catalogue_rooms::add_room_walls(*space);
    }
    void TearDown() override
    {
        space.reset();
        zel::clear_color_repositories();
    }

    template <class Roof> Roof* add_roof(vector3<int> position, vector3<int> size)
    {
        auto* r = new Roof(nullptr);
        space->add_object(r);
        r->set_position(position);
        r->set_size(size);
        return r;
    }

    system_double* add_system(vector3<int> position, int height)
    {
        auto* s = new system_double;
        space->add_object(s);
        s->set_position(position);
        s->set_size({20000, height, 6000});
        return s;
    }

    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    refcount_ptr<zel::object_color> white;
};

TEST_F(Roofs, ANewRoofIsABoardOfTheRundvikBoardOrderedAsI008)
{
    interior_roof plain(nullptr);
    extended_roof extended(nullptr);
    const struct
    {
        roof* r;
        const char* class_id;
        const char* id;
    } cases[] = {{&plain, "qrv_interior_roof", "interior_roof"}, {&extended, "qrv_extended_roof", "extended_roof"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.class_id);
        EXPECT_EQ(c.r->class_id(), c.class_id);
        EXPECT_EQ(c.r->get_id().rfind(c.id, 0), 0u) << c.r->get_id();
        EXPECT_EQ(c.r->get_board_info(), find_board_info("board_rundvik"));
        EXPECT_EQ(c.r->get_size(), vector3<int>(5000, 220, 4000));
        ASSERT_TRUE(c.r->get_color());
        EXPECT_EQ(c.r->get_color()->get_id(), "COL_A003_WIT");
        EXPECT_EQ(c.r->get_qtx_article_code(), "I008");
        EXPECT_EQ(c.r->get_layer_index(), get_layer(layer_panelling));
        EXPECT_EQ(c.r->get_display_name(), "ODN_INTERIOR_ROOF");
        EXPECT_TRUE(c.r->joints_dirty());
        EXPECT_TRUE(c.r->is_toplevel_objecttype());
        // The board's code for roofs; none without a board.
        c.r->store_board_info(find_board_info("board_dalent18mm"));
        EXPECT_EQ(c.r->get_qtx_article_code(), "I164");
        c.r->store_board_info(nullptr);
        EXPECT_EQ(c.r->get_qtx_article_code(), "I008");
        refcount_ptr<zel::object_color> colour = white;
        EXPECT_FALSE(c.r->adapt_color(colour)) << "no colour without a board";
        c.r->set_size({1234, 567, 890});
        EXPECT_EQ(c.r->get_size(), vector3<int>(1234, 567, 890)) << "no thickness without a board";
        EXPECT_EQ(c.r->get_pieces(), std::vector<vector3<int>>{vector3<int>(1234, 567, 890)});
    }
    EXPECT_DOUBLE_EQ(plain.get_area({9000, 220, 6000}), 0.54);
}

TEST_F(Roofs, TheRoofIsCutIntoPiecesThatCoverItWithTheLongerSideFirst)
{
    const struct
    {
        vector3<int> size;
        std::vector<vector3<int>> pieces;
    } cases[] = {
        // The remainder of 5 gives the first piece 10 more.
        {{35005, 220, 6000}, {{220, 17510, 6000}, {220, 17500, 6000}}},
        // The longer side is listed first when the board takes it that way.
        {{6000, 220, 9000}, {{220, 9000, 6000}}},
        // Every piece of the row covers the whole depth.
        {{35005, 220, 6005}, {{220, 17510, 6010}, {220, 17500, 6010}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.size));
        interior_roof r(nullptr);
        r.set_size(c.size);
        EXPECT_EQ(r.get_pieces(), c.pieces);
        EXPECT_EQ(r.get_height_type(), c.pieces[0].y);
        EXPECT_EQ(r.get_depth_type(), c.pieces[0].z);
    }
}

TEST_F(Roofs, TheFacesAlongTheRoofsLongerSideAreItsLengthEdges)
{
    // A narrow roof: PVC on the long faces (from 3000), none on the short
    // ones (less than 1200 wide), whichever way the piece is listed.
    const struct
    {
        vector3<int> size;
        std::vector<int> length_faces;
        std::vector<int> width_faces;
    } cases[] = {
        {{1000, 220, 9000}, {500, 600}, {100, 300}},
        {{9000, 220, 1000}, {100, 300}, {500, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.size));
        extended_roof r(nullptr);
        r.set_size(c.size);
        for (int face : c.length_faces) {
            EXPECT_TRUE(r.face_along_length(face)) << face;
            EXPECT_FALSE(r.face_along_width(face)) << face;
        }
        for (int face : c.width_faces) {
            EXPECT_TRUE(r.face_along_width(face)) << face;
            EXPECT_FALSE(r.face_along_length(face)) << face;
        }
        const int front_or_left = c.length_faces[0] == 100 ? 100 : 500;
        const int short_face = front_or_left == 100 ? 500 : 100;
        EXPECT_TRUE(r.get_edge_band(front_or_left).is_type_allowed(edge_band::type_pvc));
        EXPECT_FALSE(r.get_edge_band(short_face).is_type_allowed(edge_band::type_pvc));
        EXPECT_FALSE(r.face_along_length(200)) << "the top is no edge";
    }
}

TEST_F(Roofs, TheExtendedRoofsBandsFollowTheBoard)
{
    extended_roof r(nullptr);
    EXPECT_EQ(r.get_edge_band_type(100), edge_band::type_pvc);
    for (int face : {300, 500, 600}) {
        EXPECT_EQ(r.get_edge_band_type(face), edge_band::type_none) << face;
    }
    EXPECT_EQ(r.get_edge_band_type(200), -1);
    EXPECT_FALSE(r.set_edge_band_type(200, edge_band::type_pvc));
    EXPECT_FALSE(r.set_edge_band_type(300, edge_band::type_pvc)) << "the back face never takes PVC";
    const edge_band unbound = r.get_edge_band(700);
    EXPECT_EQ(unbound.get_type(), edge_band::type_none_chosen) << "an unbound band for other faces";
    EXPECT_FALSE(unbound.is_type_allowed(edge_band::type_none));

    // A board that bands the side edges.
    r.set_board_info(find_board_info("board_dalent18mm"));
    EXPECT_EQ(r.get_edge_band_type(500), edge_band::type_pvc);
    EXPECT_EQ(r.get_edge_band_type(600), edge_band::type_pvc);
    EXPECT_EQ(r.get_size().y, find_board_info("board_dalent18mm")->get_thickness());

    // A copy's bands ask the copy's measures.
    r.set_board_info(find_board_info("board_rundvik"));
    r.set_size({9000, 220, 1000});
    std::unique_ptr<extended_roof> copy(static_cast<extended_roof*>(r.clone()));
    copy->set_size({1000, 220, 9000});
    EXPECT_FALSE(copy->get_edge_band(100).is_type_allowed(edge_band::type_pvc));
    EXPECT_TRUE(r.get_edge_band(100).is_type_allowed(edge_band::type_pvc));
}

TEST_F(Roofs, ARoofDrawnSeeThroughIsTranslucent)
{
    roof* r = add_roof<interior_roof>({1000, 20000, 1000}, {9000, 220, 5000});
    const struct
    {
        unsigned flags;
        unsigned alpha;
    } cases[] = {{2, 255}, {2 | 0x10, 191}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        r->set_publish_flags(c.flags);
        const std::vector<primitives::basic_object*> faces = r->get_primitives();
        ASSERT_FALSE(faces.empty());
        for (const primitives::basic_object* face : faces) {
            EXPECT_EQ(face->get_brush().get_color().get_alpha_component(), c.alpha);
            EXPECT_FALSE(face->edges_only());
        }
    }
}

TEST_F(Roofs, OverlappingRoofsMitreTheCornerTheNeighbourCoversUntilItMovesAway)
{
    roof* a = add_roof<interior_roof>({2000, 20000, 2000}, {10000, 220, 4000});
    // Over A's right front corner by 300 along x and 200 along z.
    roof* b = add_roof<interior_roof>({11700, 20000, 5800}, {5000, 220, 4000});
    // Wholly inside A's middle.
    add_roof<interior_roof>({5000, 20000, 3000}, {2000, 220, 2000});
    zel::update_roof_joints(*space);
    const auto& right_front = a->get_board_shape().corner_mitre(3);
    EXPECT_EQ(right_front.leg_along_side(), 300);
    EXPECT_EQ(right_front.leg_along_previous(), 200);
    for (int corner : {0, 1, 2}) {
        EXPECT_EQ(a->get_board_shape().corner_mitre(corner).leg_along_side(), 0) << corner;
    }
    EXPECT_FALSE(a->joints_dirty());
    EXPECT_FALSE(b->joints_dirty());

    b->set_position({25000, 20000, 20000});
    zel::update_roof_joints(*space);
    EXPECT_EQ(a->get_board_shape().corner_mitre(3).leg_along_side(), 0) << "the corner is whole again";
    EXPECT_EQ(a->get_board_shape().corner_mitre(3).leg_along_previous(), 0);
}

TEST_F(Roofs, DoorSystemsBeneathARoofEndAtItsUndersideAndGetTheirHeightBackWhenItGoes)
{
    const struct
    {
        const char* name;
        vector3<int> position;
        int height;
        int cut;
    } cases[] = {
        {"higher than the underside", {1000, 0, 1000}, 24000, 22000},
        {"below the underside", {1000, 0, 1000}, 21000, 21000},
        {"on a plinth", {1000, 500, 1000}, 24000, 21500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        space = std::make_unique<zel::object_space>(nullptr);
        catalogue_rooms::add_room_walls(*space);
        system_double* s = add_system(c.position, c.height);
        roof* r = add_roof<interior_roof>({0, 22000, 0}, {30000, 220, 9000});
        zel::fit_door_systems_to_roofs(*space);
        EXPECT_EQ(s->get_height(), c.cut);
        EXPECT_EQ(s->get_position().y + s->get_height(), std::min(22000, c.position.y + c.height));
        // A second pass keeps the cut.
        zel::fit_door_systems_to_roofs(*space);
        EXPECT_EQ(s->get_height(), c.cut);

        // Moved away, the roof no longer cuts: the system's own check gives the height back.
        r->set_position({0, 22000, 20000});
        s->calc_env_dependencies();
        EXPECT_EQ(s->get_height(), c.height);
        // Back over it and then deleted.
        r->place({0, 22000, 0}, {30000, 220, 9000});
        EXPECT_EQ(s->get_height(), c.cut) << "placing a roof cuts the systems beneath";
        delete space->remove_object(r);
        EXPECT_EQ(s->get_height(), c.height);
        EXPECT_EQ(s->get_untrimmed_height(), 0);
    }
}

TEST_F(Roofs, AHeightTypedOnACutSystemIsItsOwn)
{
    system_double* s = add_system({1000, 0, 1000}, 24000);
    roof* r = add_roof<interior_roof>({0, 22000, 0}, {30000, 220, 9000});
    zel::fit_door_systems_to_roofs(*space);
    ASSERT_EQ(s->get_height(), 22000);
    s->set_height(20000);
    delete space->remove_object(r);
    EXPECT_EQ(s->get_height(), 20000);
}

TEST_F(Roofs, ARoofAboveTheCeilingOrOutsideTheRoomIsFlagged)
{
    const struct
    {
        const char* name;
        vector3<int> position;
        int state;
        const char* key;
    } cases[] = {
        {"at the ceiling", {1000, 25000 - 220, 1000}, 0, ""},
        {"1 above the ceiling", {1000, 25000 - 219, 1000}, 1, "ERR_OBJECT_TOO_HIGH"},
        {"outside the room", {45000, 10000, 1000}, 2, "ERR_NOT_IN_ROOM"},
        {"both", {45000, 25000, 1000}, 3, "ERR_NOT_IN_ROOM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roof* r = add_roof<interior_roof>(c.position, {5000, 220, 4000});
        r->calc_env_dependencies();
        EXPECT_EQ(r->get_error_state(), c.state);
        if (c.state) {
            EXPECT_EQ(r->get_error_msg_id(), c.key);
        }
        delete space->remove_object(r);
    }
}

TEST_F(Roofs, AnExtendedRoofTakesTheDepthOfTheFlushEndSidesBesideIt)
{
    auto end_side_at = [this](int x, int depth) {
        auto* e = new zel::end_side(nullptr);
        space->add_object(e);
        e->set_position({x, 0, 1000});
        e->set_size({220, 24000, depth});
        return e;
    };
    end_side_at(10000 - 220, 5800);
    end_side_at(20000, 6000);
    // Deeper than the board is wide: not counted.
    end_side_at(20000, 13000);
    auto* r = add_roof<extended_roof>({10000, 23000, 1000}, {10000, 220, 5000});
    vector3<int> size(10000, 250, 5000);
    EXPECT_TRUE(r->adapt_placing_size(r, size, nullptr));
    EXPECT_EQ(size, vector3<int>(10000, 220, 6000));

    r->set_precise_placing(true);
    size = {10000, 250, 5000};
    EXPECT_TRUE(r->adapt_placing_size(r, size, nullptr));
    EXPECT_EQ(size, vector3<int>(10000, 250, 5000)) << "a precise roof keeps what it is given";
}

TEST_F(Roofs, TheDesignKeysKeepTheConnectionsBandsAndBoard)
{
    extended_roof r(nullptr);
    r.set_board_info(find_board_info("board_dalent18mm"));
    r.set_size({9000, 0, 6000});
    const char* ids[] = {"back roof", "front roof", "right roof", "left roof"};
    for (int i = 0; i < 4; ++i) {
        r.set_connect_id(static_cast<roof::connection>(i), ids[i]);
    }
    ASSERT_TRUE(r.set_edge_band_type(500, edge_band::type_none));
    xml::tag element("object");
    r.do_write_to_xml(element);
    ASSERT_NE(element.get_subtag("back_connect_id"), nullptr);
    EXPECT_EQ(element.get_subtag("back_connect_id")->get_value(), "back roof");
    EXPECT_EQ(element.get_subtag("left_connect_id")->get_value(), "left roof");
    EXPECT_EQ(element.get_subtag("edge_band_500")->get_value(), "0");

    extended_roof read(nullptr);
    read.set_joints_dirty(false);
    read.do_read_from_xml(element, zel::version("2.0.0.0"), zel::version("1.0.0.0"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(read.get_connect_id(static_cast<roof::connection>(i)), ids[i]) << i;
    }
    EXPECT_EQ(read.get_board_info(), find_board_info("board_dalent18mm"));
    EXPECT_EQ(read.get_size(), vector3<int>(9000, 180, 6000));
    EXPECT_EQ(read.get_edge_band_type(500), edge_band::type_none) << "as saved, not as the board gives it";
    EXPECT_EQ(read.get_edge_band_type(600), edge_band::type_pvc);
    EXPECT_TRUE(read.joints_dirty()) << "mitres come back from the first joint update";
}

TEST_F(Roofs, ADesignNamingAnUnknownBoardLoadsTheRestAndKeepsTheName)
{
    auto& factory = zel::get_object_factory();
    factory[zel::qrv_interior_roof] = [] { return new interior_roof(nullptr); };
    add_roof<interior_roof>({1000, 20000, 1000}, {9000, 220, 5000});
    roof* lost = add_roof<interior_roof>({12000, 20000, 1000}, {8000, 220, 5000});
    const std::string lost_id = lost->get_id();
    xml::tag design;
    space->write_to_xml(design);
    std::ostringstream out;
    design.write_to_stream(out);
    std::string text = out.str();
    // The second roof's board renamed in the file.
    const std::size_t at = text.find("board_rundvik", text.find(lost_id));
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 13, "board_plywood");

    zeltest::log_capture log;
    xml::tag element;
    element.parse(text, xml::ignore_whitespace_between_elements);
    zel::object_space read(nullptr);
    {
        zel::xml_read_source source("attic.zelqv");
        read.read_from_xml(element, zel::version("2.0.0.0"), zel::version("1.0.0.0"));
    }
    factory.erase(zel::qrv_interior_roof);
    auto* kept = dynamic_cast<roof*>(read.find_object(lost_id));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->get_board_info(), nullptr);
    EXPECT_EQ(kept->get_unknown_board(), "board_plywood");
    EXPECT_EQ(kept->get_size(), vector3<int>(8000, 220, 5000));
    EXPECT_EQ(kept->get_qtx_article_code(), "I008");
    EXPECT_EQ(log.count("attic.zelqv: qrv_interior_roof " + lost_id + " names the board \"board_plywood\""), 1)
        << log.text();
    int roofs = 0;
    for (const auto& [id, o] : read.get_objects()) {
        roofs += dynamic_cast<roof*>(o) ? 1 : 0;
    }
    EXPECT_EQ(roofs, 2) << "the other roof is read as well";
    xml::tag written("object");
    kept->do_write_to_xml(written);
    EXPECT_EQ(written.get_subtag("board_info_id")->get_value(), "board_plywood") << "written back";
}

} // namespace tests_catalogue_roofs_roof_test
