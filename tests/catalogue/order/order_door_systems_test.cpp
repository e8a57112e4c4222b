// The sliding-door systems in the order document on the started seed
// catalogue: the whole block of a two-door rolling Rundvik system (header,
// rail set, door and segment lines with a sanded glass, a Zoom colour,
// dampers, end caps and stops) under both segment pricing methods; the
// rules of the header, the surcharges and the sloped rail as tables; and
// the systems and doors the lines cannot price, which are told, logged and
// put on request while the rest of the document stays.
#include "../catalogue_fixture.h"
#include "../doors/test_door_style.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/order_settings.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/styles/arlen/arlen_parts.h"
#include "catalogue/doors/styles/caravo/caravo_grip.h"
#include "catalogue/doors/styles/caravo/caravo_style.h"
#include "catalogue/doors/styles/dornik/dornik_style.h"
#include "catalogue/doors/styles/lumo/lumo_styles.h"
#include "catalogue/doors/styles/lumoplus/lumoplus_styles.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/doors/styles/tarvel/tarvel_styles.h"
#include "catalogue/doors/styles/teskel/teskel_door.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/order/door_order_lines.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/part_base/deviation.h"
#include "modelbase/article/subcode.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/slope.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "order_document_support.h"
#include "support/text_patterns.h"

#include <functional>
#include <sstream>

namespace qrvtest {
namespace catalogue_order_door_systems_test {

using printer::article_entry;
using printer::article_entry_tree_builder;
using printer::dr_document_builder;
namespace doors = zel::doors;

// The lines of a door system of the test door style in the seed catalogue:
// a real system of the collection id, inner system, frame, ceiling and
// floor rail, and a door group of two doors, each with one real segment.
struct door_order : catalogue
{
    zel::object_space space{&catalogue_translations};
    test_door_style::factory style{"test_b"};
    doors::system* system = nullptr;
    doors::frame* frame = nullptr;
    doors::ceiling_rail* ceiling = nullptr;
    doors::floor_rail* floor = nullptr;
    doors::door_group* group = nullptr;
    std::vector<doors::segment*> segments;

    virtual std::vector<std::string> extra_sql() const { return {}; }
    // The style whose doors the group makes.
    virtual doors::door_factory& door_style() { return style; }
    void SetUp() override
    {
        write_settings("[billing]\ninstallation_cost_percentage=5\n");
        provide_data(extra_sql());
        start();
        host.space = &space;
        doors::register_placement_strategies();
        current_order_settings.segment_price_method = true;
    }
    void TearDown() override
    {
        host.space = nullptr;
        current_order_settings.segment_price_method = true;
        space.clear();
        doors::release_placement_strategies();
        catalogue::TearDown();
    }
    static refcount_ptr<zel::object_color> colour(const char* id)
    {
        refcount_ptr<zel::object_color> c = zel::find_color(id);
        EXPECT_TRUE(c) << id;
        return c;
    }
    // A system 20000 wide and `height` high of the line; 2 tracks.
    void add_system(const std::string& collection_id, int height = 24000)
    {
        system = new doors::system(&catalogue_translations);
        system->set_collection_id(collection_id);
        space.add_object(system);
        system->set_position(vector3<int>(5000, 0, 1000));
        system->set_size(vector3<int>(20000, height, 6000));
        auto* inner = new doors::inner_system(&catalogue_translations);
        system->set_inner_system(inner);
        frame = new doors::frame(&catalogue_translations);
        inner->set_frame(frame);
        ceiling = new doors::ceiling_rail(&catalogue_translations);
        frame->set_ceiling_rail(ceiling);
        ceiling->set_size(vector3<int>(20000, 460, doors::get_ceiling_rail_depth(2)));
        floor = new doors::floor_rail(&catalogue_translations);
        frame->set_floor_rail(floor);
        floor->set_size(vector3<int>(20000, 80, 854));
        floor->set_rail_type("rundvik_b_std");
        frame->set_track_count(2);
        const refcount_ptr<zel::object_color> alu = colour("COL_Z003_ALUMINIUM_NATUREL");
        ceiling->set_color(alu);
        floor->set_color(alu);
        group = new doors::door_group(&catalogue_translations);
        group->set_factory(&door_style());
        group->set_placement_strategy(doors::create_placement_strategy("door_strategy2"));
        frame->set_door_group(group);
        group->create_doors(nullptr, 2);
        ASSERT_EQ(group->get_door_count(), 2u);
        for (unsigned i = 0; i < group->get_door_count(); ++i) {
            doors::door* d = group->get_door(i);
            auto* filling = new doors::segmented_filling(&catalogue_translations);
            auto* s = new doors::segment(&catalogue_translations);
            filling->add_segment(s);
            d->set_filling(filling);
            s->set_size(vector3<int>(d->get_width(), d->get_height(), 80));
            if (doors::base_profile* left = d->get_side_profile(false)) {
                left->set_color(alu);
            }
            segments.push_back(s);
        }
    }
    std::string order_text() { return qrvtest::order_document_text(); }
    // The door systems' block of the document: from its title to the first
    // line after the last colour table.
    std::string systems_block()
    {
        const std::string text = order_text();
        const std::size_t from = text.find("title: Sliding-door systems");
        return from == std::string::npos ? text : text.substr(from);
    }
};

// ---- The whole block of a system ----

// Two doors of a rolling Rundvik system: a sanded glass segment and a Zoom
// panel, dampers on the right door, both ceiling-rail ends capped, two
// stops. The header names the opening, the line, the floor rail, the doors
// and overlaps; the lines are the rail set, each door with its segment
// (priced by its share), the glass segment's supplementary panel (the
// default white panel, priced by its share), the finish, surcharges and
// dampers, the Zoom charge, the end caps and the stops.
TEST_F(door_order, a_two_door_rundvik_system_is_priced_in_its_own_lettered_table)
{
    add_system("qrv_rundvik_rolling");
    ASSERT_FALSE(HasFatalFailure());
    segments[0]->set_color(colour("COL_G001_GELAKT_WIT"));
    segments[0]->set_sanded(0, true);
    segments[1]->set_color(colour("COL_ZOOM_U702_KASJMIR"));
    group->get_door(1)->set_damper(true, true);
    ceiling->set_cap(false, true);
    ceiling->set_cap(true, true);
    doors::system_options options = system->get_options();
    options.set_stoppers(2);
    system->set_options(options);
    zel::deviation measured(24000, 20000);
    measured.set_value(3, 20012);
    measured.set_value(5, 19995);
    measured.set_value(1, 24008);
    system->set_deviation(measured);

    const std::string golden = R"(title: Sliding-door systems
line:  
table noheader
  text2: Rundvik Sliding door A
 |Opening width|2000 mm (1999/2000/2001)|Opening height|2400 mm (2400/2400/2400)|
 |System type|Bottom-rolling|Floor rail|Standard floor rail|
 |Number of doors|2|Number of overlaps|1|
 |Overlap|30 mm|Profile type|test_style_profile|
line:  
table
 |1.A|   1 |CR-2|F001|Rail set Standard floor rail (2 tracks)|Z003|2000  x   46  x   96 |    34.00|    34.00|
 |2.A|   1 ||F021|Sliding door|Z003|1015  x 2340  x   35 |||
 |3.A||DS-RV-24-GL||Segment 1, height: 2340. Front side:sanded|G001| 995  x 2320 |    68.00|    68.00|
 |4.A|   1 |SEG-SUPP||Supplementary panel, height: 2340.|A003| 995  x 2320  x    4 |    46.00|    46.00|
 |5.A|   1 |SEG-SAND||Sanded|||    38.00|    38.00|
 ||||| |||||
 |6.A|   1 ||F021|Sliding door|Z003|1015  x 2340  x   35 |||
 |7.A||DS-RV-24-PN||Segment 1, height: 2340.|U702| 995  x 2318 |    42.00|    42.00|
 |8.A|   1 |QV-60130||Rail damper (right)|||    68.00|    68.00|
 ||||| |||||
 |9.A|   1 |QV-60330||Zoom colour surcharge|||     5.00|     5.00|
 |10.A|   2 |EC-STD||End cap with stopper, 2 tracks|||     5.00|    10.00|
 |11.A|   2 |EC-FR||End cap floor rail|||     4.00|     8.00|
 |12.A|   2 |QV-60420||Door stoppers|||     8.00|    16.00|
 |||||||||__________________|
 |||||Subtotal||||   335.00|
line:  
table noheader
  text2: Colours
 |G001|Lacquered glass white|Z003|Natural aluminium|
 |U702|Zoom cashmere grey|||
line:  
table noheader
 |||||Transport cost||||€    95.00|
table noheader
 |||||Installation cost||||€   150.00|
table noheader
 |||||||||__________________|
 |||||Total in Euro including VAT (21%)||||€   580.00|
VAR_DBL_TOTAL_PRICE=580
)";
    EXPECT_EQ(systems_block(), golden);

    // The other segment pricing: the door line carries the dearer side's code
    // and price of its dearest segment; the segment lines print no price.
    current_order_settings.segment_price_method = false;
    std::string old_method = golden;
    for (const auto& [was, is] : std::vector<std::pair<std::string, std::string>>{
             {" |2.A|   1 ||F021|Sliding door|Z003|1015  x 2340  x   35 |||",
              " |2.A|   1 |DS-RV-24-GL|F021|Sliding door|Z003|1015  x 2340  x   35 |    68.00|    68.00|"},
             {"Front side:sanded|G001| 995  x 2320 |    68.00|    68.00|", "Front side:sanded|G001| 995  x 2320 |||"},
             {" |3.A||DS-RV-24-GL||Segment 1", " |3.A||||Segment 1"},
             {"|SEG-SUPP||Supplementary panel, height: 2340.|", "|SEG-SUPP||Supplementary panel White|"},
             {" |6.A|   1 ||F021|Sliding door|Z003|1015  x 2340  x   35 |||",
              " |6.A|   1 |DS-RV-24-PN|F021|Sliding door|Z003|1015  x 2340  x   35 |    42.00|    42.00|"},
             {" |7.A||DS-RV-24-PN||Segment 1, height: 2340.|U702| 995  x 2318 |    42.00|    42.00|",
              " |7.A||||Segment 1, height: 2340.|U702| 995  x 2318 |||"}}) {
        const std::size_t at = old_method.find(was);
        ASSERT_NE(at, std::string::npos) << was;
        old_method.replace(at, was.size(), is);
    }
    EXPECT_EQ(systems_block(), old_method);
}

// A top-hung Vantor system under a ceiling rail sloped at its left end: one
// rail for each track, described by the rail itself, priced at the blend of
// its plain and developed lengths, with the lengths of its parts told below
// it; the doors carry the line's top-hung charge, and their white melamine
// segments no supplementary panel. Under the other segment pricing the door
// line carries its segment's code and price.
TEST_F(door_order, a_vantor_system_under_a_sloped_ceiling_rail_tells_its_parts)
{
    add_system("qrv_vantor_hanging");
    ASSERT_FALSE(HasFatalFailure());
    // 58 m of rail: one piece plain, two pieces developed with the slope and its 500 mm.
    ceiling->set_size(vector3<int>(58000, 460, doors::get_ceiling_rail_depth(2)));
    ceiling->set_slope(0, zel::slope(8000, 4000));
    // Plain: 1 piece at 34; developed: 2 at 34; ceil(34 / 3 + 68 x 2 / 3) = 57 for each track.
    const std::string golden = R"(title: Sliding-door systems
line:  
table noheader
  text2: Vantor Sliding door A
 |Opening width|2000 mm (0/0/0)|Opening height|2400 mm (0/0/0)|
 |System type|Top-hung|||
 |Number of doors|2|Number of overlaps|1|
 |Overlap|30 mm|Profile type|test_style_profile|
line:  
table
 |1.A|   2 |CR-2|F001|Ceiling rail|Z003|6417  x   46  x   96 |    57.00|   114.00|
 |||||< 800, ^ 400|||||
 |||||Ceiling rail: left slope - 917mm / top - 5000mm|||||
 |2.A|   2 |||Sliding door|Z003|1015  x 2326  x   35 |||
 |3.A||DS-VA-24-PN||Segment 1, height: 2326.|A003|1015  x 2326 |    44.00|    88.00|
 |4.A|   2 |QV-61020||Extra charge test_style_profile Top-hung|||    35.00|    70.00|
 ||||| |||||
 |5.A|   2 |EC-STD||End cap|||     5.00|    10.00|
 |6.A|   2 |EC-FR||End cap floor rail|||     4.00|     8.00|
 |||||||||__________________|
 |||||Subtotal||||   290.00|
line:  
table noheader
  text2: Colours
 |A003|White|Z003|Natural aluminium|
line:  
table noheader
 |||||Transport cost||||€    95.00|
table noheader
 |||||Installation cost||||€   150.00|
table noheader
 |||||||||__________________|
 |||||Total in Euro including VAT (21%)||||€   535.00|
VAR_DBL_TOTAL_PRICE=535
)";
    EXPECT_EQ(systems_block(), golden);

    current_order_settings.segment_price_method = false;
    std::string old_method = golden;
    for (const auto& [was, is] : std::vector<std::pair<std::string, std::string>>{
             {" |2.A|   2 |||Sliding door|Z003|1015  x 2326  x   35 |||",
              " |2.A|   2 |DS-VA-24-PN||Sliding door|Z003|1015  x 2326  x   35 |    44.00|    88.00|"},
             {" |3.A||DS-VA-24-PN||Segment 1, height: 2326.|A003|1015  x 2326 |    44.00|    88.00|",
              " |3.A||||Segment 1, height: 2326.|A003|1015  x 2326 |||"}}) {
        const std::size_t at = old_method.find(was);
        ASSERT_NE(at, std::string::npos) << was;
        old_method.replace(at, was.size(), is);
    }
    EXPECT_EQ(systems_block(), old_method);
}

// ---- Rules as tables ----

TEST(door_order_rules, the_opening_text_prints_each_deviation_in_tenths_truncated)
{
    EXPECT_EQ(printer::opening_text(20000, -7, 0, 15), "2000 mm (0/0/1)") << "bottom, centre, top";
    EXPECT_EQ(printer::opening_text(24005, -19, 19, 20), "2401 mm (-1/1/2)") << "whole mm; towards zero";
}

TEST(door_order_rules, a_sloped_rail_costs_a_third_plain_and_two_thirds_developed_rounded_up)
{
    const util::price on_request = util::price::on_request();
    EXPECT_EQ(printer::blended_rail_price(util::decimal(60), util::decimal(80)), util::price(util::decimal(74)));
    EXPECT_EQ(printer::blended_rail_price(util::decimal(60), util::decimal(60)), util::price(util::decimal(60)));
    EXPECT_EQ(printer::blended_rail_price(on_request, util::decimal(80)), on_request);
    EXPECT_EQ(printer::blended_rail_price(util::decimal(60), on_request), on_request);
}

struct door_order_percentages : catalogue
{
    void SetUp() override
    {
        provide_data();
        start();
    }
};

TEST_F(door_order_percentages, a_percentage_line_rounds_up_and_names_the_absolute_percent)
{
    const struct
    {
        int percent;
        util::price amount;
        const char* description;
        const char* price;
    } cases[] = {
        {-10, *util::decimal::parse("255.50"), "Door height discount: 10%", "-25"},
        {15, *util::decimal::parse("100.01"), "Door height discount: 15%", "16"},
        {10, util::price::on_request(), "Door height discount: 10%", "on request"},
        {0, util::decimal(80), "Door height discount: 0%", "0"},
    };
    for (const auto& c : cases) {
        const refcount_ptr<article_entry> line =
            printer::make_percentage_entry("PRN_DISCOUNT_DOOR_HEIGHT", c.percent, c.amount);
        EXPECT_EQ(line->get_description(), c.description) << c.percent;
        EXPECT_EQ(line->get_price().to_string(), c.price) << c.percent;
        EXPECT_EQ(line->get_article_code(), "");
    }
}

// The height rules of a line by the opening's height: the discount up to
// 1400 mm, the surcharge of the lines that have one when both the opening
// and the door (500 lower here) are above the line's threshold.
TEST_F(door_order, the_height_rules_follow_the_line_and_the_opening)
{
    const struct
    {
        const char* line;
        int height;
        const char* expected; // "" when neither rule applies
    } cases[] = {
        {"qrv_rundvik_rolling", 14000, "Door height discount: 10%"},
        {"qrv_rundvik_rolling", 14001, ""},
        {"qrv_rundvik_rolling", 27910, ""},
        {"qrv_ostrel_rolling", 28300, ""},
        {"qrv_ostrel_rolling", 28400, "Door height surcharge: 15%"},
        {"qrv_dalentstd_rolling", 14000, "Door height discount: 10%"},
    };
    for (const auto& c : cases) {
        space.clear();
        segments.clear();
        add_system(c.line, c.height);
        ASSERT_FALSE(HasFatalFailure());
        const std::string text = order_text();
        const bool discount = text.find("Door height discount") != std::string::npos;
        const bool surcharge = text.find("Door height surcharge") != std::string::npos;
        if (*c.expected) {
            EXPECT_NE(text.find(c.expected), std::string::npos) << c.line << " " << c.height << "\n" << text;
            EXPECT_NE(discount, surcharge) << c.line << " " << c.height;
        } else {
            EXPECT_FALSE(discount || surcharge) << c.line << " " << c.height << "\n" << text;
        }
    }
}

// The Ostrel surcharge is 15 % of the door's segments, rounded up; the
// Dalent line reads its damper under the "_DALENT" key and gives 2 ends x 3
// tracks end stops.
TEST_F(door_order, the_line_descriptor_decides_surcharge_amounts_dalent_keys_and_end_stop_counts)
{
    add_system("qrv_ostrel_rolling", 28400);
    ASSERT_FALSE(HasFatalFailure());
    std::string text = order_text();
    EXPECT_NE(text.find("|Door height surcharge: 15%|||     8.00|    16.00|"), std::string::npos)
        << "15 % of DS-OS-28-PN at 52, rounded up, for each of the two doors\n" << text;

    space.clear();
    segments.clear();
    add_system("qrv_dalentstd_rolling");
    ASSERT_FALSE(HasFatalFailure());
    ceiling->set_track_count(3);
    frame->set_track_count(3);
    ceiling->set_cap(false, true);
    ceiling->set_cap(true, true);
    group->get_door(0)->set_damper(false, true);
    text = order_text();
    EXPECT_NE(text.find("|QV-D60580||Rail damper (left)|"), std::string::npos) << text;
    EXPECT_NE(text.find("|   6 |EC-STD||Door end stop Dalent|"), std::string::npos) << text;
    EXPECT_EQ(text.find("End cap with stopper"), std::string::npos) << "Dalent end caps are end stops";
}

TEST_F(door_order, zoom_colours_are_charged_once_per_colour_code_of_a_door)
{
    add_system("qrv_rundvik_rolling");
    ASSERT_FALSE(HasFatalFailure());
    const refcount_ptr<zel::object_color> z1 = colour("COL_ZOOM_U702_KASJMIR");
    segments[0]->set_color(z1);
    segments[0]->set_has_back_color(true);
    segments[0]->set_back_color(z1);
    auto* filling = dynamic_cast<doors::segmented_filling*>(group->get_door(0)->get_filling());
    auto* second = new doors::segment(&catalogue_translations);
    filling->add_segment(second);
    second->set_color(colour("COL_ZOOM_H1150_ST10"));
    const std::string text = order_text();
    EXPECT_NE(text.find("|   2 |QV-60330||Zoom colour surcharge|||     5.00|    10.00|"), std::string::npos)
        << "Z1, Z1 (back) and Z2: two lines merged into one of quantity 2\n" << text;
}

// A segment's decor profiles of one face are one line made from the first
// of them, counting the listed ones that are no sunken border.
TEST_F(door_order, the_decor_profiles_of_a_face_are_one_line_of_the_listed_plain_ones)
{
    add_system("qrv_rundvik_rolling");
    ASSERT_FALSE(HasFatalFailure());
    doors::segment& s = *segments[0];
    auto* first = new doors::decor_profile(&catalogue_translations);
    auto* sunken = new doors::sunken_border_profile(&catalogue_translations);
    auto* unlisted = new doors::decor_profile(&catalogue_translations);
    auto* last = new doors::decor_profile(&catalogue_translations);
    for (zel::object* p : std::initializer_list<zel::object*>{first, sunken, unlisted, last}) {
        s.add_profile(0, p);
    }
    unlisted->set_listed(false);
    refcount_ptr<article_entry_tree_builder> tree = printer::make_section_tree();
    article_entry parent;
    printer::add_decor_profile_lines(*group->get_door(0), parent, tree);
    ASSERT_EQ(parent.get_child_count(), 1);
    const refcount_ptr<article_entry> line = parent.get_child(0);
    EXPECT_EQ(line->get_quantity(), 2) << "four profiles: one sunken border, one not listed";
    EXPECT_EQ(line->get_description(), first->get_display_name() + " Front");
    ASSERT_EQ(line->get_ref_objects().size(), 1u);
    EXPECT_EQ(line->get_ref_objects()[0].object, first);

    article_entry none;
    printer::add_decor_profile_lines(*group->get_door(1), none, tree);
    EXPECT_EQ(none.get_child_count(), 0) << "a segment without decor profiles";
}

// A door with a double filling lists the decor profiles of each part's
// segments, less their sunken borders: the front part's as front lines, the
// back part's as back lines (a door of a double filling had none before).
TEST_F(door_order, the_decor_profiles_of_a_double_filling_are_listed_for_each_part)
{
    add_system("qrv_rundvik_rolling");
    ASSERT_FALSE(HasFatalFailure());
    doors::door& d = *group->get_door(0);
    auto* pair = new doors::double_filling(&catalogue_translations);
    doors::segment* faces[2];
    for (bool back : {false, true}) {
        auto* part = new doors::segmented_filling(&catalogue_translations);
        faces[back] = new doors::segment(&catalogue_translations);
        part->add_segment(faces[back]);
        faces[back]->set_size(vector3<int>(d.get_width(), d.get_height(), 80));
        pair->set_filling(back, part);
    }
    d.set_filling(pair);
    auto* front_strip = new doors::decor_profile(&catalogue_translations);
    faces[0]->add_profile(0, front_strip);
    faces[0]->add_profile(0, new doors::sunken_border_profile(&catalogue_translations));
    auto* unlisted = new doors::decor_profile(&catalogue_translations);
    faces[0]->add_profile(0, unlisted);
    unlisted->set_listed(false);
    for (int i = 0; i < 3; ++i) {
        faces[1]->add_profile(0, new doors::decor_profile(&catalogue_translations));
    }
    refcount_ptr<article_entry_tree_builder> tree = printer::make_section_tree();
    article_entry parent;
    printer::add_decor_profile_lines(d, parent, tree);
    std::vector<std::pair<std::string, int>> lines;
    for (int i = 0; i < parent.get_child_count(); ++i) {
        lines.emplace_back(parent.get_child(i)->get_description(), parent.get_child(i)->get_quantity());
    }
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, int>>{{front_strip->get_display_name() + " Front", 2},
                                                               {front_strip->get_display_name() + " Back", 3}}))
        << "the sunken border left out, listing not asked";
}

// A short-tube cover takes the tube rule's article only when that one costs
// more than its own; either price unknown keeps its own.
struct tube_cover_case
{
    const char* rule_price; // of the rule's code "CV-TUBE-S"; null: no price row
    const char* code;
    const char* price;
};

struct door_order_tube_cover : door_order, ::testing::WithParamInterface<tube_cover_case>
{
    std::vector<std::string> extra_sql() const override
    {
        std::vector<std::string> sql = {
            "INSERT INTO \"Subcodes\" (\"SubCodeID\", \"SubCodeType\") VALUES ('MC_TEST_SHORT_TUBE', 0);",
            "INSERT INTO \"SubcodesAtomic\" (\"SubCodeID\", \"Code\") VALUES ('MC_TEST_SHORT_TUBE', 'CV-OWN');",
            "INSERT INTO \"MasterCodes\" (\"MasterCodeID\", \"ObjectTypeID\") VALUES "
            "('MC_TEST_SHORT_TUBE', 'qrv_cover_short_tube');",
            "INSERT INTO \"Prices\" (\"ArticleID\", \"Price\") VALUES ('CV-OWN', 40);",
            "DELETE FROM \"Prices\" WHERE \"ArticleID\" = 'CV-TUBE-S';"};
        if (GetParam().rule_price) {
            sql.push_back(std::string("INSERT INTO \"Prices\" (\"ArticleID\", \"Price\") VALUES ('CV-TUBE-S', ") +
                          GetParam().rule_price + ");");
        }
        return sql;
    }
};

TEST_P(door_order_tube_cover, a_tube_cover_takes_the_dearer_of_its_own_and_the_tube_rule_s_article)
{
    add_system("qrv_rundvik_rolling");
    ASSERT_FALSE(HasFatalFailure());
    doors::door& d = *group->get_door(0);
    doors::base_profile* left = d.get_side_profile(false);
    ASSERT_NE(left, nullptr);
    auto* cover = new doors::cover_short_tube(&catalogue_translations);
    ASSERT_TRUE(left->add_child_object(cover));
    refcount_ptr<article_entry_tree_builder> tree = printer::make_section_tree();
    article_entry parent;
    printer::add_cover_lines(d, parent, tree);
    ASSERT_EQ(parent.get_child_count(), 1);
    const refcount_ptr<article_entry> line = parent.get_child(0);
    EXPECT_EQ(line->get_article_code(), GetParam().code);
    EXPECT_EQ(line->get_price().to_string(), GetParam().price);
    const std::string place = left->get_side() == 1 ? "front left" : "front right";
    EXPECT_EQ(line->get_description(),
              cover->get_display_name() + " " + place + " " + catalogue_translations["ODN_TUBE_BLOCK"] + " (" +
                  (cover->get_block_color() ? cover->get_block_color()->get_color_code() : std::string()) + ") " + place)
        << "the place after the cover's name and again after the tube block";
}

INSTANTIATE_TEST_SUITE_P(prices, door_order_tube_cover,
                         ::testing::Values(tube_cover_case{"55", "CV-TUBE-S", "55"},
                                           tube_cover_case{"30", "CV-OWN", "40"},
                                           tube_cover_case{nullptr, "CV-OWN", "40"}));

// Doors of the real Dornik style. A Dornik door higher than the line's
// tallest segment (12535) is divided for its height, so these systems are
// 1200 mm high: each door starts with one segment.
struct door_order_dornik : door_order
{
    doors::door_factory& door_style() override { return doors::dornik_b::d_factory::instance(); }
};

// The Dornik line lists a door as a line without price followed by one
// priced line per segment, the last first; a segment with its own back
// colour shows "front+back", one whose back colour is its front colour the
// front alone. The door's three segments come from two Dornik dividers.
TEST_F(door_order_dornik, a_dornik_door_lists_its_segments_last_first_with_front_and_back_colours)
{
    add_system("qrv_dornik_rolling", 12000);
    ASSERT_FALSE(HasFatalFailure());
    doors::door* d = group->get_door(0);
    ASSERT_EQ(d->class_id(), "qrv_dornik_b_door");
    auto* filling = dynamic_cast<doors::segmented_filling*>(d->get_filling());
    ASSERT_NE(filling, nullptr);
    ASSERT_EQ(filling->get_segment_count(), 1u) << "lower than the line's tallest segment";
    for (int y : {3500, 7000}) {
        auto* divider = new doors::div_profile_dornik(&catalogue_translations);
        divider->set_position(vector3<int>(0, y, 0));
        ASSERT_TRUE(d->add_object(divider));
    }
    ASSERT_EQ(filling->get_segment_count(), 3u);
    const struct
    {
        const char* front;
        const char* back; // null: none of its own
        const char* shown;
    } colours[] = {{"COL_A003_WIT", nullptr, "A003"},
                   {"COL_A003_WIT", "COL_A001_ZWART", "A003+A001"},
                   {"COL_A001_ZWART", "COL_A001_ZWART", "A001"}};
    for (int i = 0; i < 3; ++i) {
        doors::segment* seg = filling->get_segment(static_cast<unsigned>(i));
        ASSERT_TRUE(seg->set_color(colour(colours[i].front))) << "a Dornik panel colour";
        if (colours[i].back) {
            seg->set_has_back_color(true);
            seg->set_back_color(colour(colours[i].back));
        }
    }
    const std::string text = order_text();
    const std::size_t door = text.find("|Sliding door|");
    ASSERT_NE(door, std::string::npos) << text;
    const std::string door_row = text.substr(door, text.find('\n', door) - door);
    EXPECT_EQ(door_row.substr(door_row.size() - 2), "||") << "the door line has no price: " << door_row;
    std::size_t at = door;
    for (int i = 2; i >= 0; --i) {
        const std::size_t next = text.find(std::string("|") + colours[i].shown + "|", at);
        EXPECT_NE(next, std::string::npos) << "segment " << i << " after the one before it\n" << text;
        at = next == std::string::npos ? at : next + 1;
    }
}

// A Caravo door's segments carry the shares of the door its dividers give
// them: each segment line costs its share of the segment's price (the seed's
// DS-CV-24-PN, 47.00).
struct door_order_caravo : door_order
{
};

TEST_F(door_order_caravo, a_caravo_segment_costs_its_share_of_the_door)
{
    add_system("qrv_caravo_rolling");
    ASSERT_FALSE(HasFatalFailure());
    const struct
    {
        double share;
        const char* price;
    } cases[] = {{0.4, "18.8"}, {1.0, "47"}, {0.0, "0"}, {0.25, "11.75"}};
    for (const auto& c : cases) {
        doors::segment& s = *segments[0];
        s.set_flag(doors::FLAG_USE_PRECALCULATED_PRICEFACTORS);
        s.set_price_factor(c.share);
        EXPECT_EQ(printer::get_proportional_segment_price(s, {}).to_string(), c.price) << c.share;
        refcount_ptr<article_entry_tree_builder> tree = printer::make_section_tree();
        article_entry parent;
        EXPECT_EQ(printer::add_filling_segment_lines(group->get_door(0)->get_filling(), parent, tree, {}).to_string(),
                  c.price)
            << c.share;
        ASSERT_EQ(parent.get_child_count(), 1);
        EXPECT_EQ(parent.get_child(0)->get_article_code(), "DS-CV-24-PN");
    }
}

// A rolling system next to other systems: an angle piece for each
// neighbour and a corner connector towards the left one, the floor rail's
// variant in the rail set's text; a system standing alone gets none.
TEST_F(door_order, the_rail_set_takes_angle_pieces_and_a_corner_connector_by_its_neighbours)
{
    const struct
    {
        bool left;
        bool right;
        int angles; // 0: no angle line
        bool connector;
    } cases[] = {{false, false, 0, false}, {false, true, 1, false}, {true, false, 1, true}, {true, true, 2, true}};
    for (const auto& c : cases) {
        space.clear();
        segments.clear();
        add_system("qrv_rundvik_rolling");
        ASSERT_FALSE(HasFatalFailure());
        auto* other = new doors::system(&catalogue_translations);
        space.add_object(other);
        system->set_neighbour(false, c.left ? other : nullptr);
        system->set_neighbour(true, c.right ? other : nullptr);
        refcount_ptr<article_entry_tree_builder> tree = printer::make_section_tree();
        printer::add_rail_set_lines(*system, tree);
        const refcount_ptr<article_entry> group = tree->get_root();
        ASSERT_EQ(group->get_child_count(), 1) << c.left << c.right;
        const refcount_ptr<article_entry> rail = group->get_child(0);
        std::vector<std::string> children;
        for (int i = 0; i < rail->get_child_count(); ++i) {
            children.push_back(rail->get_child(i)->get_article_code() + " x" +
                               std::to_string(rail->get_child(i)->get_quantity()));
        }
        std::vector<std::string> expected;
        if (c.angles > 0) {
            expected.push_back("QV-60270 x" + std::to_string(c.angles));
        }
        if (c.connector) {
            expected.push_back("QV-60280 x1");
        }
        EXPECT_EQ(children, expected) << c.left << c.right;
        const bool variant = rail->get_description().find(", " + catalogue_translations["ODN_FLOOR_RAIL_NORMAL"]) !=
                             std::string::npos;
        EXPECT_EQ(variant, c.left || c.right) << rail->get_description();
    }
}

// ---- What the lines cannot price ----

// A door in error state 2 prints its price on request, and so do the totals.
TEST_F(door_order, a_door_in_error_state_2_is_on_request_and_so_are_the_totals)
{
    add_system("qrv_rundvik_rolling");
    ASSERT_FALSE(HasFatalFailure());
    group->get_door(1)->set_error(2, "ERR_DOOR_TOO_WIDE");
    const std::string text = order_text();
    const std::size_t second = text.find("|4.A|   1 ||F021|Sliding door|");
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_EQ(text.substr(second, text.find('\n', second) - second).rfind("|on request|on request|"),
              text.find('\n', second) - second - 23)
        << "the second door's line\n" << text;
    EXPECT_NE(text.find("on request"), std::string::npos);
    EXPECT_EQ(text.find("VAR_DBL_TOTAL_PRICE"), std::string::npos) << "no known total\n" << text;
}

// Systems and doors missing a part the lines need: an emphasised line on
// request, the part named in the log, the other systems' lines kept.
TEST_F(door_order, a_system_or_door_missing_a_part_is_told_on_request_and_the_rest_kept)
{
    const struct
    {
        const char* name;
        std::function<void(door_order&)> break_it;
        const char* logged;
        bool priced = false; // the gap costs nothing: the total stays known
    } cases[] = {
        {"unknown product line", [](door_order& t) { t.system->set_collection_id("qrv_nonesuch"); },
         "no product line (collection id \"qrv_nonesuch\")"},
        {"no frame", [](door_order& t) { t.system->set_inner_system(new doors::inner_system(&catalogue_translations)); },
         "has no frame"},
        {"no ceiling rail", [](door_order& t) { t.frame->set_ceiling_rail(nullptr); }, "has no ceiling rail"},
        {"no floor rail", [](door_order& t) { t.frame->set_floor_rail(nullptr); }, "has no floor rail"},
        {"no door group", [](door_order& t) { t.frame->set_door_group(nullptr); }, "has no door group"},
        {"a door without filling", [](door_order& t) { t.group->get_door(0)->set_filling(nullptr); },
         "has no segmented filling"},
        {"a door without side profiles",
         [](door_order& t) {
             doors::door* d = t.group->get_door(0);
             d->delete_child(d->get_side_profile(false));
             d->delete_child(d->get_side_profile(true));
         },
         "has no left side profile", true},
        {"a door on a track the rail lacks", [](door_order& t) { t.group->get_door(1)->set_track_index(2); },
         "runs on track 2 of a frame of 2 tracks"},
        {"a segment share above 1",
         [](door_order& t) {
             t.segments[1]->set_flag(doors::FLAG_USE_PRECALCULATED_PRICEFACTORS);
             t.segments[1]->set_price_factor(1.5);
         },
         "has the share 1.500000 of its door, outside 0 to 1"},
    };
    for (const auto& c : cases) {
        space.clear();
        segments.clear();
        add_system("qrv_rundvik_rolling");
        ASSERT_FALSE(HasFatalFailure());
        doors::system_options options = system->get_options();
        options.set_stoppers(2);
        system->set_options(options);
        c.break_it(*this);
        std::string text;
        ASSERT_NO_THROW(text = order_text()) << c.name;
        EXPECT_NE(text.find("title: Sliding-door systems"), std::string::npos) << c.name;
        EXPECT_EQ(text.find("on request") == std::string::npos, c.priced) << c.name << "\n" << text;
        EXPECT_EQ(text.find("VAR_DBL_TOTAL_PRICE") != std::string::npos, c.priced) << c.name << "\n" << text;
        if (!c.priced) {
            EXPECT_NE(text.find("\n!|"), std::string::npos) << c.name << ": an emphasised line tells it\n" << text;
        }
        EXPECT_TRUE(log.contains(c.logged)) << c.name << "\n" << log.text();
        EXPECT_NE(text.find("Door stoppers"), std::string::npos) << c.name << ": the system's other lines stay";
    }
}

TEST_F(door_order, building_the_document_adds_and_removes_no_object)
{
    add_system("qrv_rundvik_rolling");
    ASSERT_FALSE(HasFatalFailure());
    segments[0]->set_color(colour("COL_G001_GELAKT_WIT"));
    segments[0]->set_sanded(0, true);
    std::vector<std::string> before;
    for (auto it = space.get_objectmap_begin(); it != space.get_objectmap_end(); ++it) {
        before.push_back(it->first);
    }
    order_text();
    order_text();
    std::vector<std::string> after;
    for (auto it = space.get_objectmap_begin(); it != space.get_objectmap_end(); ++it) {
        after.push_back(it->first);
    }
    EXPECT_EQ(after, before);
}

// A damaged design read from its file (tests/fixtures/designs/
// damaged_door_systems.xml), three Rundvik systems of two rv55 doors: system
// A names a product line that does not exist; in system B the second door
// runs on track 2 of a frame of 2 tracks and the first door's divider lies
// above the door, so that its lower segment is more than the whole door and
// its upper one less than nothing; system C has one door for its 1500 mm.
// Reading it and building the document logs each fault by its object, puts
// its line on request and keeps every other line of the systems.
TEST_F(door_order, a_damaged_design_from_its_file_is_told_on_request_and_the_rest_kept)
{
    const fs::path file = fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "damaged_door_systems.xml";
    xml::tag root;
    root.parse(zeltest::read_file(file), xml::ignore_whitespace_between_elements);
    const xml::tag* info = root.get_subtag("version_info");
    const xml::tag* design = root.get_subtag("object_space");
    ASSERT_TRUE(info && design) << file;
    zel::version application;
    zel::version collection;
    application.read_from_xml(*info->get_subtag("application"));
    collection.read_from_xml(*info->get_subtag("collection"));
    {
        zel::xml_read_source reading(file.string());
        space.read_from_xml(*design, application, collection);
    }
    for (const std::string& told : {
             file.string() + ": qrv_system a_door_system_5, key collection_id: \"qrv_nonesuch\" names no sliding-door "
                             "line",
             file.string() + ": qrv_segment b_object_13, key price_factor: the share 1.5 is outside 0 to 1",
             file.string() + ": door group c_object_10 holds 1 door in subgroup 0 of 1500 mm, which takes 2 to 3 doors",
         }) {
        EXPECT_TRUE(log.contains(told)) << told << "\n" << log.text();
    }
    std::string text;
    ASSERT_NO_THROW(text = order_text());
    for (const char* told : {"The door system a_door_system_5 has no product line (collection id \"qrv_nonesuch\")",
                             "The segment b_object_13 has the share 1.500000 of its door, outside 0 to 1",
                             "The door b_object_17 runs on track 2 of a frame of 2 tracks"}) {
        EXPECT_TRUE(log.contains(told)) << told << "\n" << log.text();
    }
    // Each system's lines, from its header to its colour table.
    auto block = [&](const std::string& title) {
        const std::size_t from = text.find("text2: " + title);
        return from == std::string::npos ? std::string() : text.substr(from, text.find("text2: Colours", from) - from);
    };
    const std::string a = block("qrv_nonesuch Sliding door A");
    EXPECT_NE(a.find("|   1 |||Sliding-door system|||on request|on request|\n!|||||Incomplete system: price on request|"),
              std::string::npos)
        << text;
    EXPECT_NE(a.find("|Sliding door|Z003| 779  x 2455  x   41 |||"), std::string::npos) << "its doors stay\n" << a;
    const std::string b = block("Rundvik Sliding door B");
    EXPECT_NE(b.find("|Segment 1, height: 2450.|A003| 688  x 2391 |on request|on request|\n"
                     "!|||||The panel's share of the door is not valid: price on request|"),
              std::string::npos)
        << text;
    EXPECT_NE(b.find("|Sliding door|Z003| 779  x 2450  x   35 |on request|on request|\n"
                     "!|||||The door runs on a track the rail does not have: price on request|"),
              std::string::npos)
        << text;
    for (const char* kept : {"|CR-2|F001|Rail set Standard floor rail (2 tracks)|",
                             "|Segment 1, height: 2450.|A003| 688  x 2391 |    49.00|    49.00|",
                             "|   2 |EC-FR||End cap floor rail|||     4.00|     8.00|"}) {
        EXPECT_NE(b.find(kept), std::string::npos) << kept << "\n" << b;
    }
    // The one door of system C, no wider than the line's doors go (its
    // white melamine takes no supplementary panel, which would hold it to
    // 1250 mm), stays one door; its line says that one panel cannot cover it.
    const std::string c = block("Rundvik Sliding door C");
    EXPECT_NE(c.find("|Number of doors|1|"), std::string::npos) << c;
    EXPECT_NE(c.find("|   1 ||F021|Sliding door|Z003|1500  x 2450  x   35 |||\n"
                     "!|||||The door is too wide for one panel and cannot be divided.|"),
              std::string::npos)
        << c;
    EXPECT_EQ(c.find("SEG-SUPP"), std::string::npos) << c;
    EXPECT_EQ(text.find("VAR_DBL_TOTAL_PRICE"), std::string::npos) << "no known total";

    // The share stays as read, so that saving the design loses nothing.
    auto* read = dynamic_cast<doors::segment*>(space.find_object("b_object_13"));
    ASSERT_NE(read, nullptr);
    xml::tag written;
    read->write_to_xml(written);
    ASSERT_NE(written.get_subtag("price_factor"), nullptr);
    EXPECT_EQ(written.get_subtag("price_factor")->get_value(), "1.5");
}

// The finish rules keep a line whose price the catalogue lacks on request;
// only a price of 0 drops it.
struct door_order_unpriced_finish : door_order
{
    std::vector<std::string> extra_sql() const override
    {
        return {"DELETE FROM \"Prices\" WHERE \"ArticleID\" = 'SEG-SAND';",
                "UPDATE \"Prices\" SET \"Price\" = 0 WHERE \"ArticleID\" = 'SEG-BAROK';"};
    }
};

TEST_F(door_order_unpriced_finish, a_finish_without_price_stays_on_request_and_a_free_one_is_dropped)
{
    add_system("qrv_rundvik_rolling");
    ASSERT_FALSE(HasFatalFailure());
    segments[0]->set_color(colour("COL_G001_GELAKT_WIT"));
    segments[0]->set_sanded(0, true);
    segments[1]->set_color(colour("COL_G001_GELAKT_WIT"));
    segments[1]->set_baroque(1, true);
    const std::string text = order_text();
    EXPECT_NE(text.find("|   1 |SEG-SAND||Sanded|||on request|on request|"), std::string::npos) << text;
    EXPECT_EQ(text.find("SEG-BAROK"), std::string::npos) << "free: no line\n" << text;
    EXPECT_EQ(text.find("VAR_DBL_TOTAL_PRICE"), std::string::npos);
}

// The colour groups of the one-side warnings are looked up for each
// document: a catalogue that has no vinyl group at first and gets one later
// (a reload) warns from then on.
TEST_F(door_order, the_one_side_warnings_look_their_colour_groups_up_per_document)
{
    add_system("qrv_rundvik_rolling");
    ASSERT_FALSE(HasFatalFailure());
    const refcount_ptr<zel::object_color> panel = colour("COL_ZOOM_U702_KASJMIR");
    segments[0]->set_color(panel);
    zel::get_color_group_repos().erase("VINYL");
    EXPECT_EQ(order_text().find("Note: vinyl is one-sided"), std::string::npos);
    refcount_ptr<zel::color_group> vinyl(new zel::color_group("VINYL"));
    vinyl->add_color(panel, 10);
    zel::get_color_group_repos()["VINYL"] = vinyl;
    const std::string text = order_text();
    EXPECT_NE(text.find("!|||||Note: vinyl is one-sided"), std::string::npos) << text;
}


// ---- Lines of one door ----

// Each child line of the entry as "code|description|quantity|price".
std::vector<std::string> rows_of(const article_entry& entry)
{
    std::vector<std::string> rows;
    for (int i = 0; i < entry.get_child_count(); ++i) {
        const refcount_ptr<article_entry> child = entry.get_child(i);
        rows.push_back(child->get_article_code() + "|" + child->get_description() + "|" +
                       std::to_string(child->get_quantity()) + "|" + child->get_price().to_string());
    }
    return rows;
}

bool has_row(const std::vector<std::string>& rows, const std::string& row)
{
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// The door's entry and the lines after it in the system group.
struct door_lines
{
    refcount_ptr<article_entry> door;
    std::vector<std::string> children;
    std::vector<std::string> group;
};

door_lines list_door(doors::door* d, doors::system* system)
{
    dr_document_builder builder;
    refcount_ptr<article_entry_tree_builder> tree = printer::make_section_tree();
    printer::add_door_lines(builder, d, system, tree);
    door_lines lines;
    const refcount_ptr<article_entry> root = tree->get_root();
    if (root->get_child_count() == 0) {
        return lines;
    }
    lines.door = root->get_child(0);
    lines.children = rows_of(*lines.door);
    for (int i = 1; i < root->get_child_count(); ++i) {
        const refcount_ptr<article_entry> child = root->get_child(i);
        lines.group.push_back(child->get_article_code() + "|" + child->get_description() + "|" +
                              std::to_string(child->get_quantity()) + "|" + child->get_price().to_string());
    }
    return lines;
}

// An object of the class id, placed as a part of a door (a grip of a line).
class typed_part : public model_stubs::object_stub<zel::sized_object>
{
public:
    explicit typed_part(std::string id) : object_stub(&catalogue_translations), m_id(std::move(id)) {}
    zel::object* do_clone() const override { return new typed_part(*this); }
    std::string class_id() const override { return m_id; }

private:
    std::string m_id;
};

// The standard listing's surcharges and hardware, each set up on the first
// door of a Rundvik system and found as its line (under the door or after it).
TEST_F(door_order, each_surcharge_and_part_of_a_door_has_its_line)
{
    const struct
    {
        const char* what;
        std::function<void(door_order&, doors::door&)> set_up;
        const char* row;
        bool in_group; // after the door line, not under it
    } cases[] = {
        {"duo glass: 10 % of the segment's 68",
         [](door_order& t, doors::door&) {
             t.segments[0]->set_color(colour("COL_G001_GELAKT_WIT"));
             t.segments[0]->set_has_back_color(true);
             t.segments[0]->set_back_color(colour("COL_G002_GELAKT_ZWART"));
         },
         "|Duo glass surcharge: 10%|1|7", false},
        {"profile add-on: a powder-coated profile",
         [](door_order&, doors::door& d) { d.get_side_profile(false)->set_color(colour("COL_Z030_POEDER_WIT")); },
         "SEG-PCOL|Profile colour surcharge|1|27", false},
        {"sloped door",
         [](door_order&, doors::door& d) { d.set_slope(0, zel::slope(2000, 1000)); },
         "QV-60290|Sloped door surcharge|1|85", false},
        {"3D edge: a profile colour of the Teskel 3D group",
         [](door_order&, doors::door& d) {
             const refcount_ptr<zel::color_group> edge = zel::find_color_group("TESKEL_3D");
             ASSERT_TRUE(edge && !edge->get_all_colors().empty());
             d.get_side_profile(true)->set_color(edge->get_all_colors().begin()->second);
         },
         "QV-60120|3D edge colour surcharge|1|5", true},
        {"lock cover on the front right of the door",
         [](door_order&, doors::door& d) {
             doors::base_profile* right = d.get_side_profile(true);
             ASSERT_TRUE(right->add_child_object(new doors::cover_lock(&catalogue_translations)));
         },
         "QV-60380|Cover with lock front right|1|20", false},
        {"swivel lock",
         [](door_order&, doors::door& d) {
             ASSERT_TRUE(d.add_child_object(new doors::lumo_ostrel_swivel_lock(&catalogue_translations)));
         },
         "", false},
    };
    for (const auto& c : cases) {
        space.clear();
        segments.clear();
        add_system("qrv_rundvik_rolling");
        ASSERT_FALSE(HasFatalFailure());
        doors::door& d = *group->get_door(0);
        c.set_up(*this, d);
        ASSERT_FALSE(HasFatalFailure()) << c.what;
        const door_lines lines = list_door(&d, system);
        ASSERT_TRUE(lines.door) << c.what;
        const std::vector<std::string>& rows = c.in_group ? lines.group : lines.children;
        if (*c.row) {
            bool found = false;
            for (const std::string& row : rows) {
                found = found || row.find(c.row) != std::string::npos;
            }
            EXPECT_TRUE(found) << c.what << ": " << c.row << "\n" << ::testing::PrintToString(rows);
        }
        if (std::string(c.what) == "swivel lock") {
            bool found = false;
            for (const std::string& row : rows) {
                found = found || row.find(doors::lumo_ostrel_swivel_lock(&catalogue_translations).get_display_name()) !=
                                     std::string::npos;
            }
            EXPECT_TRUE(found) << ::testing::PrintToString(rows);
        }
    }
}

// The grips of a door are listed kind by kind in the table's order (the
// Rundvik T grip before the Selvi round grip, whatever order they were
// placed in); a part of an unknown kind gets no grip line.
TEST_F(door_order, the_grips_of_a_door_are_listed_by_kind_in_the_table_order)
{
    add_system("qrv_rundvik_rolling");
    ASSERT_FALSE(HasFatalFailure());
    doors::door& d = *group->get_door(0);
    for (const char* id : {"qrv_selvi_grip_round", "qrv_rundvik_tgrip", "qrv_selvi_grip_round", "qrv_unknown_grip"}) {
        d.add_child_object(new typed_part(id));
    }
    refcount_ptr<article_entry_tree_builder> tree = printer::make_section_tree();
    article_entry parent;
    dr_document_builder builder;
    printer::add_grip_lines(builder, d, parent, tree);
    std::vector<std::string> kinds;
    for (int i = 0; i < parent.get_child_count(); ++i) {
        ASSERT_EQ(parent.get_child(i)->get_ref_objects().size(), 1u);
        kinds.push_back(parent.get_child(i)->get_ref_objects()[0].object->class_id());
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"qrv_rundvik_tgrip", "qrv_selvi_grip_round", "qrv_selvi_grip_round"}));
}

// ---- Tarvel and Arlen doors ----

// A door of a line's door class that binds its parts as the test style's
// door does; other children stay plain children.
template <class Base> class line_door : public model_stubs::door_stub_of<Base>
{
public:
    line_door() : model_stubs::door_stub_of<Base>(&catalogue_translations) {}
    zel::object* do_clone() const override { return new line_door(*this); }
    std::string class_id() const override { return "test_line_door"; }
    bool do_add_object(zel::object* child, bool& handled) override
    {
        if (auto* p = dynamic_cast<doors::base_profile*>(child)) {
            this->set_side_profile(p);
        } else if (auto* b = dynamic_cast<doors::base_bottom_profile*>(child)) {
            this->set_bottom_profile(b);
        } else if (auto* t = dynamic_cast<doors::base_top_profile*>(child)) {
            this->set_top_profile(t);
        } else if (auto* f = dynamic_cast<doors::filling*>(child)) {
            this->set_filling(f);
        } else {
            return Base::do_add_object(child, handled);
        }
        handled = true;
        return true;
    }
};

// A framed single-sided Tarvel profile with the test style's sizes.
class tarvel_side : public model_stubs::base_profile_stub_of<doors::tarvel::tarvel_std_s_profile>
{
public:
    tarvel_side() : base_profile_stub_of(&catalogue_translations) {}
    zel::object* do_clone() const override { return new tarvel_side(*this); }
    std::string class_id() const override { return "test_tarvel_profile"; }
    bool adapt_color(refcount_ptr<zel::object_color>& color) override { return static_cast<bool>(color); }
    int get_profile_width() const override { return 350; }
    int get_filling_insertion(const refcount_ptr<zel::object_color>&) const override { return 100; }
    int get_overlap() const override { return 300; }
    const doors::base_profile_info* get_profile_info() const override
    {
        static const test_door_style::profile_info info;
        return &info;
    }
};

template <class Door> class line_style : public test_door_style::factory
{
public:
    doors::door* create_door() override { return new line_door<Door>; }
    doors::base_profile* create_side_profile() override
    {
        return tarvel_profiles ? new tarvel_side : test_door_style::factory::create_side_profile();
    }
    bool tarvel_profiles = true;
};

// A mid filling of a line: a segmented filling of the line's class id.
class mid_filling : public doors::segmented_filling
{
public:
    explicit mid_filling(const char* id) : segmented_filling(&catalogue_translations), m_id(id) {}
    zel::object* do_clone() const override { return new mid_filling(*this); }
    std::string class_id() const override { return m_id; }

private:
    std::string m_id;
};

struct door_order_tarvel : door_order
{
    line_style<doors::tarvel::door> tarvel_style;
    line_style<doors::arlen::door> arlen_style;
    bool arlen = false;
    doors::door_factory& door_style() override
    {
        arlen_style.tarvel_profiles = false;
        return arlen ? static_cast<doors::door_factory&>(arlen_style) : tarvel_style;
    }
    // A second segment above the first of the door's segmented filling, with
    // a Tarvel divider whose centre lies at `centre` in the door.
    doors::div_profile_tarvel* divide(doors::segmented_filling& filling, int centre)
    {
        auto* upper = new doors::segment(&catalogue_translations);
        filling.add_segment(upper);
        upper->set_size(filling.get_segment(0)->get_size());
        auto* divider = new doors::div_profile_tarvel(&catalogue_translations);
        filling.add_div_profile(divider);
        divider->set_size(vector3<int>(filling.get_width(), 200, 80));
        const int filling_y = zel::transform_coords(vector3<int>(), &filling, doors::find_parent_door(&filling)).y;
        divider->set_position(vector3<int>(0, centre - filling_y - 100, 0));
        return divider;
    }
    // The Tarvel door's own mid filling (its door lays it out), its first panel listed.
    static doors::segmented_filling* tarvel_mid(doors::door& d)
    {
        doors::segmented_filling* m = doors::get_tarvel_mid_filling(dynamic_cast<doors::tarvel::door*>(&d));
        if (m && m->get_segment_count() > 0) {
            m->get_segment(0)->set_listed(true);
        }
        return m;
    }
    static doors::segmented_filling* mid(doors::door& d, const char* id, bool listed)
    {
        auto* m = new mid_filling(id);
        m->set_size(vector3<int>(d.get_width() - 1620, d.get_height() - 1620, 80));
        auto* s = new doors::segment(&catalogue_translations);
        m->add_segment(s);
        s->set_size(m->get_size());
        s->set_listed(listed);
        d.add_child_object(m);
        return m;
    }
};

// A top-hung Tarvel door: its cover variants as an info line, its segments
// without price at the heights between its dividers (the last first, the
// first segment taking the rest), its mid panel, its divider by the
// single-sided rule, and the line's top-hung charge; building the lines
// makes no mid filling.
TEST_F(door_order_tarvel, a_tarvel_door_tells_its_cover_variants_and_lists_segments_mid_panel_and_dividers)
{
    add_system("qrv_tarvel_hanging");
    ASSERT_FALSE(HasFatalFailure());
    doors::door& d = *group->get_door(0);
    ASSERT_NE(dynamic_cast<doors::tarvel::door*>(&d), nullptr);
    auto* left = dynamic_cast<doors::tarvel::tarvel_profile*>(d.get_side_profile(false));
    ASSERT_NE(left, nullptr);
    left->set_profile_variant(doors::tarvel::profile_variant_male, false);
    auto& filling = dynamic_cast<doors::segmented_filling&>(*d.get_filling());
    divide(filling, 12000);
    segments[0]->set_color(colour("COL_G001_GELAKT_WIT"));
    filling.get_segment(1)->set_color(colour("COL_G002_GELAKT_ZWART"));
    tarvel_mid(d)->get_segment(0)->set_color(colour("COL_G003_GELAKT_CREME"));
    const std::size_t fillings = zel::find_descendants<doors::segmented_filling>(&d).size();

    const door_lines lines = list_door(&d, system);
    ASSERT_TRUE(lines.door);
    ASSERT_GE(lines.door->get_info_line_count(), 1);
    EXPECT_EQ(lines.door->get_info_line(lines.door->get_info_line_count() - 1),
              std::make_pair(std::string("left: Male / right: Normal"), false));
    // The door's own segments, the last first: 2340 - 1200 above the divider, the rest below.
    const int height = d.get_height();
    const std::vector<std::pair<std::string, int>> expected_segments = {
        {"G002", to_mm(height - 12000)}, {"G001", height - to_mm(height - 12000)}, {"G003", -1}};
    std::vector<std::pair<std::string, std::string>> seen;
    for (int i = 0; i < lines.door->get_child_count(); ++i) {
        const refcount_ptr<article_entry> child = lines.door->get_child(i);
        if (child->get_ref_objects().size() == 1 &&
            dynamic_cast<doors::segment*>(child->get_ref_objects()[0].object) && child->get_article_code().empty()) {
            seen.emplace_back(child->get_color(), child->get_size_text());
            EXPECT_TRUE(child->get_flags() & article_entry::flag_no_price) << child->get_description();
        }
    }
    ASSERT_EQ(seen.size(), 3u) << ::testing::PrintToString(lines.children);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(seen[i].first, expected_segments[i].first);
        EXPECT_NE(seen[i].second.find("x " + std::to_string(expected_segments[i].second / 10)), std::string::npos)
            << seen[i].second << " for " << expected_segments[i].second;
    }
    EXPECT_EQ(seen[2].first, "G003") << "the mid panel after the door's segments";
    bool divider = false;
    for (const std::string& row : lines.children) {
        divider = divider || (row.rfind("DIV-TRV-S|", 0) == 0 && row.find(" (Single-sided)|1|12") != std::string::npos);
    }
    EXPECT_TRUE(divider) << ::testing::PrintToString(lines.children);
    EXPECT_EQ(zel::find_descendants<doors::segmented_filling>(&d).size(), fillings) << "no mid filling made";
}

// The Tarvel dividers of a double filling: as many in front as at the back
// makes the door double-sided (the front's dividers, the double-sided rule);
// otherwise every divider of the door by the single-sided rule.
TEST_F(door_order_tarvel, a_door_with_as_many_dividers_front_and_back_is_double_sided)
{
    const struct
    {
        int front;
        int back;
        std::vector<std::string> codes;
    } cases[] = {{1, 1, {"DIV-TRV-D"}}, {1, 0, {"DIV-TRV-S"}}, {0, 0, {}}};
    for (const auto& c : cases) {
        space.clear();
        segments.clear();
        add_system("qrv_tarvel_rolling");
        ASSERT_FALSE(HasFatalFailure());
        doors::door& d = *group->get_door(0);
        auto* pair = new doors::double_filling(&catalogue_translations);
        auto* front = new doors::segmented_filling(&catalogue_translations);
        auto* back = new doors::segmented_filling(&catalogue_translations);
        for (doors::segmented_filling* f : {front, back}) {
            auto* s = new doors::segment(&catalogue_translations);
            f->add_segment(s);
            s->set_size(vector3<int>(d.get_width(), d.get_height(), 80));
        }
        pair->set_filling(false, front);
        pair->set_filling(true, back);
        d.set_filling(pair);
        for (int i = 0; i < c.front; ++i) {
            divide(*front, 12000);
        }
        for (int i = 0; i < c.back; ++i) {
            divide(*back, 12000);
        }
        refcount_ptr<article_entry_tree_builder> tree = printer::make_section_tree();
        article_entry parent;
        printer::add_tarvel_divider_lines(d, parent, tree);
        std::vector<std::string> codes;
        for (int i = 0; i < parent.get_child_count(); ++i) {
            codes.push_back(parent.get_child(i)->get_article_code());
            EXPECT_NE(parent.get_child(i)->get_description().find(c.codes[0] == "DIV-TRV-D" ? " (Double-sided)"
                                                                                            : " (Single-sided)"),
                      std::string::npos);
        }
        EXPECT_EQ(codes, c.codes) << c.front << "/" << c.back;
    }
}

// A Tarvel door whose right profile is no Tarvel profile names no variant
// for it; an Arlen door lists the listed segments of its own mid filling,
// and none when no segment of it is listed.
TEST_F(door_order_tarvel, the_variant_text_of_another_profile_is_empty_and_arlen_mid_panels_are_listed)
{
    tarvel_style.tarvel_profiles = false;
    add_system("qrv_tarvel_hanging");
    ASSERT_FALSE(HasFatalFailure());
    door_lines lines = list_door(group->get_door(0), system);
    ASSERT_TRUE(lines.door);
    ASSERT_GE(lines.door->get_info_line_count(), 1);
    EXPECT_EQ(lines.door->get_info_line(lines.door->get_info_line_count() - 1).first, "left:  / right: ");

    space.clear();
    segments.clear();
    arlen = true;
    add_system("qrv_arlen_rolling");
    ASSERT_FALSE(HasFatalFailure());
    for (bool listed : {true, false}) {
        doors::door& d = *group->get_door(listed ? 0 : 1);
        auto* arlen_door = dynamic_cast<doors::arlen::door*>(&d);
        ASSERT_NE(arlen_door, nullptr);
        // The door's own mid filling, made at its layout.
        doors::segmented_filling* own_mid = doors::find_arlen_mid_filling(arlen_door);
        ASSERT_NE(own_mid, nullptr);
        ASSERT_EQ(own_mid->get_segment_count(), 1u);
        own_mid->get_segment(0)->set_listed(listed);
        own_mid->get_segment(0)->set_color(colour("COL_G003_GELAKT_CREME"));
        ASSERT_EQ(own_mid->get_segment(0)->get_color(), colour("COL_G003_GELAKT_CREME"));
        lines = list_door(&d, system);
        ASSERT_TRUE(lines.door);
        int mid_lines = 0;
        for (int i = 0; i < lines.door->get_child_count(); ++i) {
            mid_lines += lines.door->get_child(i)->get_color() == "G003" ? 1 : 0;
        }
        EXPECT_EQ(mid_lines, listed ? 1 : 0) << ::testing::PrintToString(lines.children);
    }
}

// ---- Finishes of a filling ----

// The finish lines of a filling with the flags of each.
struct finish_rows
{
    std::vector<std::string> rows;
    std::vector<int> flags;
};

finish_rows finishes_of(doors::segmented_filling& filling)
{
    refcount_ptr<article_entry_tree_builder> tree = printer::make_section_tree();
    article_entry parent;
    printer::add_segment_finish_lines(tree, parent, &filling);
    finish_rows out{rows_of(parent), {}};
    for (int i = 0; i < parent.get_child_count(); ++i) {
        out.flags.push_back(parent.get_child(i)->get_flags());
    }
    return out;
}

// The door's segmented filling, given `count` segments in all.
doors::segmented_filling& filling_of(doors::door& d, unsigned count)
{
    auto& filling = dynamic_cast<doors::segmented_filling&>(*d.get_filling());
    while (filling.get_segment_count() < count) {
        auto* s = new doors::segment(&catalogue_translations);
        filling.add_segment(s);
        s->set_size(filling.get_segment(0)->get_size());
    }
    return filling;
}

// A segment in a colour that takes a supplementary panel (lacquered glass)
// gets the panel in the default panel colour: with the segment price method
// its share of the rule's price, named by the segment's height; without it
// the first panel of the filling carries the price and the others print
// none. A white melamine segment needs no panel.
TEST_F(door_order, a_supplementary_panel_costs_its_share_or_is_priced_once_per_filling)
{
    add_system("qrv_rundvik_rolling");
    ASSERT_FALSE(HasFatalFailure());
    doors::segmented_filling& filling = filling_of(*group->get_door(0), 3);
    doors::segment& first = *filling.get_segment(0);
    first.set_flag(doors::FLAG_USE_PRECALCULATED_PRICEFACTORS);
    first.set_price_factor(0.4);
    first.set_color(colour("COL_G001_GELAKT_WIT"));
    filling.get_segment(1)->set_color(colour("COL_A003_WIT"));
    const std::string height = std::to_string(to_mm(filling.get_segment(2)->get_nominal_size()) / 10);
    doors::segment& third = *filling.get_segment(2);
    third.set_color(colour("COL_G001_GELAKT_WIT"));
    third.set_flag(doors::FLAG_USE_PRECALCULATED_PRICEFACTORS);
    third.set_price_factor(0.25);
    const finish_rows shared = finishes_of(filling);
    EXPECT_EQ(shared.rows, (std::vector<std::string>{
                               "SEG-SUPP|Supplementary panel, height: " +
                                   std::to_string(to_mm(first.get_nominal_size()) / 10) + ".|1|18.4",
                               "SEG-SUPP|Supplementary panel, height: " + height + ".|1|11.5"}))
        << "the white segment needs none";

    current_order_settings.segment_price_method = false;
    filling.get_segment(1)->set_color(colour("COL_G001_GELAKT_WIT"));
    const finish_rows once = finishes_of(filling);
    EXPECT_EQ(once.rows, (std::vector<std::string>{"SEG-SUPP|Supplementary panel White|1|46",
                                                   "SEG-SUPP|Supplementary panel White|1|0",
                                                   "SEG-SUPP|Supplementary panel White|1|0"}));
    ASSERT_EQ(once.flags.size(), 3u);
    EXPECT_FALSE(once.flags[0] & article_entry::flag_no_price);
    EXPECT_TRUE(once.flags[1] & article_entry::flag_no_price);
    EXPECT_TRUE(once.flags[2] & article_entry::flag_no_price);
}

// A filling whose listed segments use a combination colour (the glass's
// sanded-striped counterpart) gets one grooved-glass line: quantity 1 for
// front faces only, 2 when a back face has one too; an unlisted segment
// counts for nothing.
TEST_F(door_order, combination_colours_give_one_grooved_glass_line_per_filling)
{
    const struct
    {
        const char* front[2];
        const char* back[2]; // null: no back colour of its own
        bool second_listed;
        int quantity; // 0: no line
    } cases[] = {
        {{"COL_G201_SATIMAT_WIT", "COL_G201_SATIMAT_WIT"}, {nullptr, nullptr}, true, 1},
        {{"COL_G201_SATIMAT_WIT", "COL_G001_GELAKT_WIT"}, {nullptr, "COL_G202_SATIMAT_ZWART"}, true, 2},
        {{"COL_G001_GELAKT_WIT", "COL_G201_SATIMAT_WIT"}, {nullptr, nullptr}, false, 0},
        {{"COL_G001_GELAKT_WIT", "COL_G002_GELAKT_ZWART"}, {nullptr, nullptr}, true, 0},
    };
    for (const auto& c : cases) {
        space.clear();
        segments.clear();
        add_system("qrv_rundvik_rolling");
        ASSERT_FALSE(HasFatalFailure());
        doors::segmented_filling& filling = filling_of(*group->get_door(0), 2);
        for (unsigned i = 0; i < 2; ++i) {
            doors::segment& s = *filling.get_segment(i);
            s.set_color(colour(c.front[i]));
            if (c.back[i]) {
                s.set_has_back_color(true);
                s.set_back_color(colour(c.back[i]));
            }
        }
        filling.get_segment(1)->set_listed(c.second_listed);
        std::vector<std::string> grooved;
        for (const std::string& row : finishes_of(filling).rows) {
            if (row.find("|Grooved glass|") != std::string::npos) {
                grooved.push_back(row);
            }
        }
        const std::vector<std::string> expected =
            c.quantity ? std::vector<std::string>{"SEG-GROOVE|Grooved glass|" + std::to_string(c.quantity) + "|44"}
                       : std::vector<std::string>{};
        EXPECT_EQ(grooved, expected) << c.front[0] << " " << c.front[1];
    }
}

// A Dornik segment that takes a supplementary panel (a lacquered glass
// front with a light grey panel chosen behind it) gets the panel under its
// own line, in the article colour of its back face.
TEST_F(door_order_dornik, a_dornik_segment_carries_its_supplementary_panel)
{
    add_system("qrv_dornik_rolling", 12000);
    ASSERT_FALSE(HasFatalFailure());
    segments[0]->set_color(colour("COL_G001_GELAKT_WIT"));
    segments[0]->set_has_back_color(true);
    segments[0]->set_back_color(colour("COL_A013_LICHTGRIJS"));
    dr_document_builder builder;
    refcount_ptr<article_entry_tree_builder> tree = printer::make_section_tree();
    printer::add_door_lines(builder, group->get_door(0), system, tree);
    const refcount_ptr<article_entry> root = tree->get_root();
    ASSERT_EQ(root->get_child_count(), 2) << "the door line and its segment's line";
    const refcount_ptr<article_entry> segment_line = root->get_child(1);
    segments[0]->set_current_side(1);
    const refcount_ptr<zel::object_color> back = segments[0]->get_article_color();
    segments[0]->set_current_side(0);
    ASSERT_TRUE(back);
    EXPECT_EQ(rows_of(*segment_line),
              std::vector<std::string>{"SEG-SUPP|Supplementary panel " + back->get_display_name() + "|1|46"});
    EXPECT_EQ(segment_line->get_child(0)->get_color(), back->get_color_code());
    EXPECT_EQ(segments[0]->get_current_side(), 0) << "the face is put back";
}

// The Tarvel profile's variant: the facing profile of the neighbouring door
// on the same track takes the partner variant; without a neighbour only the
// normal variant is possible; a design keeps the variant and the flags.
TEST_F(door_order_tarvel, a_tarvel_profile_pairs_its_variant_with_the_facing_profile_on_its_track)
{
    add_system("qrv_tarvel_hanging");
    ASSERT_FALSE(HasFatalFailure());
    doors::door& first = *group->get_door(0);
    doors::door& second = *group->get_door(1);
    auto* right = dynamic_cast<doors::tarvel::tarvel_profile*>(first.get_side_profile(true));
    auto* facing = dynamic_cast<doors::tarvel::tarvel_profile*>(second.get_side_profile(false));
    ASSERT_TRUE(right && facing);
    ASSERT_EQ(right->get_side() == 1, false) << "the right profile";

    second.set_track_index(first.get_track_index() + 1);
    EXPECT_EQ(right->find_neighbour_profile(), nullptr) << "another track";
    EXPECT_TRUE(right->is_profile_variant_possible(doors::tarvel::profile_variant_normal));
    EXPECT_FALSE(right->is_profile_variant_possible(doors::tarvel::profile_variant_male));
    EXPECT_FALSE(right->is_profile_variant_possible(doors::tarvel::profile_variant_female));

    second.set_track_index(first.get_track_index());
    ASSERT_EQ(right->find_neighbour_profile(), facing);
    const struct
    {
        int variant;
        int partner;
        const char* text;
    } cases[] = {{doors::tarvel::profile_variant_male, doors::tarvel::profile_variant_female, "Male"},
                 {doors::tarvel::profile_variant_female, doors::tarvel::profile_variant_male, "Female"},
                 {doors::tarvel::profile_variant_normal, doors::tarvel::profile_variant_normal, "Normal"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(right->is_profile_variant_possible(c.variant)) << c.variant;
        right->set_profile_variant(c.variant, true);
        EXPECT_EQ(facing->get_profile_variant(), c.partner) << c.variant;
        EXPECT_EQ(right->get_cover_variant_text(), c.text);
        EXPECT_TRUE(right->is_profile_variant_consistent()) << c.variant;
        EXPECT_TRUE(facing->is_profile_variant_consistent()) << c.variant;
    }
    facing->set_profile_variant(doors::tarvel::profile_variant_male, false);
    EXPECT_EQ(right->get_profile_variant(), doors::tarvel::profile_variant_normal) << "no propagation asked";
    EXPECT_FALSE(right->is_profile_variant_consistent());
    EXPECT_FALSE(right->is_profile_variant_possible(2)) << "2 is no variant";

    right->set_profile_variant(doors::tarvel::profile_variant_female, false);
    right->set_manual_profile_setting(true);
    xml::tag element;
    right->write_to_xml(element);
    tarvel_side read;
    read.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    EXPECT_EQ(read.get_profile_variant(), doors::tarvel::profile_variant_female);
    EXPECT_TRUE(read.is_manual_profile_setting());
    EXPECT_FALSE(read.has_connecting_closing_post());
}

// ---- Light rails and ceiling attachments ----

// A light rail under the ceiling rail: an angle piece for each sloped end,
// the cable's side in its text, "connected through the mitre" when the cable
// leaves at an angled end, and its infrared switch.
TEST_F(door_order, a_light_rail_tells_its_cable_and_carries_its_angle_pieces_and_switch)
{
    const struct
    {
        bool left_sloped;
        int cable; // 0 left, 1 right
        bool infrared;
        const char* ending;
        std::vector<std::string> children;
    } cases[] = {
        {true, 0, false, ", Cable left, connected through the mitre", {"QV-60200|Light rail angle piece|1|24"}},
        {true, 1, false, ", Cable right", {"QV-60200|Light rail angle piece|1|24"}},
        {false, 1, true, ", Cable right", {"QV-60520|Rail infrared switch|1|20"}},
    };
    for (const auto& c : cases) {
        space.clear();
        segments.clear();
        add_system("qrv_rundvik_rolling");
        ASSERT_FALSE(HasFatalFailure());
        auto* light = new doors::light_rail(&catalogue_translations);
        ceiling->set_attachment(false, light);
        ASSERT_EQ(ceiling->get_attachment(false), light);
        if (c.left_sloped) {
            light->set_side_slope(0, zel::side_slope(0, 300));
        }
        light->set_cable_pos(c.cable);
        light->set_infrared_switch(c.infrared);
        refcount_ptr<article_entry_tree_builder> tree = printer::make_section_tree();
        printer::add_rail_set_lines(*system, tree);
        const refcount_ptr<article_entry> root = tree->get_root();
        refcount_ptr<article_entry> line;
        for (int i = 0; i < root->get_child_count(); ++i) {
            const refcount_ptr<article_entry> child = root->get_child(i);
            if (child->get_ref_objects().size() == 1 && child->get_ref_objects()[0].object == light) {
                line = child;
            }
        }
        ASSERT_TRUE(line) << c.ending;
        const std::string description = line->get_description();
        ASSERT_GE(description.size(), std::string(c.ending).size());
        EXPECT_EQ(description.substr(description.size() - std::string(c.ending).size()), c.ending) << description;
        EXPECT_EQ(rows_of(*line), c.children) << c.ending;
    }
}

// The ceiling attachment above a system: reducers are one line of their
// count (none with no reducer), and a ceiling board is listed with its board
// lines whatever the attachment.
TEST_F(door_order, ceiling_reducers_are_one_line_of_their_count_and_a_ceiling_board_is_listed)
{
    for (int count : {0, 2}) {
        space.clear();
        segments.clear();
        add_system("qrv_rundvik_rolling");
        ASSERT_FALSE(HasFatalFailure());
        auto* holder = new doors::ceiling_attachment_holder(&catalogue_translations);
        system->get_inner_system()->set_ceiling_attachment(holder);
        auto* reducers = new doors::ceiling_reducers(&catalogue_translations);
        holder->set_child_attachment(reducers);
        reducers->set_reducer_count(count);
        auto* board = new doors::ceiling_board(&catalogue_translations);
        holder->set_board(board);
        ASSERT_EQ(holder->get_board(), board);
        dr_document_builder builder;
        refcount_ptr<article_entry_tree_builder> tree = printer::make_section_tree();
        printer::add_ceiling_reducer_lines(builder, holder, tree);
        const refcount_ptr<article_entry> root = tree->get_root();
        std::vector<std::string> rows = rows_of(*root);
        const std::string reducer_row = "QV-60350|" + reducers->get_display_name() + "|2|5";
        EXPECT_EQ(has_row(rows, reducer_row), count == 2) << count << ": " << ::testing::PrintToString(rows);
        bool board_listed = false;
        for (int i = 0; i < root->get_child_count(); ++i) {
            for (const auto& ref : root->get_child(i)->get_ref_objects()) {
                board_listed = board_listed || ref.object == board;
            }
        }
        EXPECT_TRUE(board_listed) << count << ": " << ::testing::PrintToString(rows);
    }
}

// A top-hung Tarvel system hung from a backwall attachment: each door line
// priced whole by the door segments' rule on its dearest segment (glass, up
// to 2400 mm high); the first door tells its cover variants (male on the
// left), lists its two segments without price at their heights (the
// divider's centre at 1200 mm), its mid panel, its divider by the
// single-sided rule and the top-hung charge; the end caps take the backwall
// attachment's rule.
TEST_F(door_order_tarvel, a_top_hung_tarvel_system_is_listed_in_its_own_table)
{
    add_system("qrv_tarvel_hanging");
    ASSERT_FALSE(HasFatalFailure());
    auto* holder = new doors::ceiling_attachment_holder(&catalogue_translations);
    system->get_inner_system()->set_ceiling_attachment(holder);
    holder->set_child_attachment(new doors::tarvel_backwall_attachment(&catalogue_translations));
    ceiling->set_cap(false, true);
    ceiling->set_cap(true, true);
    doors::door& d = *group->get_door(0);
    dynamic_cast<doors::tarvel::tarvel_profile&>(*d.get_side_profile(false))
        .set_profile_variant(doors::tarvel::profile_variant_male, false);
    auto& filling = dynamic_cast<doors::segmented_filling&>(*d.get_filling());
    divide(filling, 12000);
    for (unsigned i = 0; i < group->get_door_count(); ++i) {
        auto& f = dynamic_cast<doors::segmented_filling&>(*group->get_door(i)->get_filling());
        for (unsigned k = 0; k < f.get_segment_count(); ++k) {
            f.get_segment(k)->set_color(colour(k == 0 ? "COL_G001_GELAKT_WIT" : "COL_G002_GELAKT_ZWART"));
        }
    }
    tarvel_mid(d)->get_segment(0)->set_color(colour("COL_G003_GELAKT_CREME"));
    EXPECT_EQ(systems_block(), R"(title: Sliding-door systems
line:  
table noheader
  text2: Tarvel Sliding door A
 |Opening width|2000 mm (0/0/0)|Opening height|2400 mm (0/0/0)|
 |System type|Top-hung|||
 |Number of doors|2|Number of overlaps|1|
 |Overlap|30 mm|Profile type|Tarvel framed profile Single-sided|
line:  
table
 |1.A|   2 |CR-2|F001|Ceiling rail|Z003|2000  x   46  x   96 |    34.00|    68.00|
 |2.A|   1 |||Back-wall attachment|Z003|2000  x   67  x   52 |on request|on request|
 |3.A|   1 |DS-TV-24-GL|F025|Sliding door|Z003|1015  x 2310  x   34 |   162.00|   162.00|
 |||||Left: Male / right: Normal|||||
 |4.A||||Segment 1, height: 1110.|G002| 995  x 1110 |||
 |5.A||||Segment 2, height: 1200.|G001| 995  x 1200 |||
 |6.A|   1 |QV-61000||Extra charge Tarvel framed profile Single-sided Top-hung|||   120.00|   120.00|
 |7.A||||Mid panel, height: 2310.|G003| 853  x 2310 |||
 |8.A|   1 |DIV-TRV-S||Divider profile (Single-sided)|| 945  x   20  x    8 |    12.00|    12.00|
 ||||| |||||
 |9.A|   1 |DS-TV-24-GL|F025|Sliding door|Z003|1015  x 2310  x   34 |   162.00|   162.00|
 |||||Left: Normal / right: Normal|||||
 |10.A||||Segment 1, height: 2310.|G001| 995  x 2310 |||
 |11.A|   1 |QV-61000||Extra charge Tarvel framed profile Single-sided Top-hung|||   120.00|   120.00|
 ||||| |||||
 |12.A|   2 |EC-BWA||End cap Tarvel|||     6.00|    12.00|
 |13.A|   2 |EC-FR||End cap floor rail|||     4.00|     8.00|
 |||||||||__________________|
 |||||Subtotal||||   664.00|
line:  
table noheader
  text2: Colours
 |G001|Lacquered glass white|G003|Lacquered glass cream|
 |G002|Lacquered glass black|Z003|Natural aluminium|
line:  
table noheader
 |||||Transport cost||||€    95.00|
table noheader
 |||||Installation cost||||€   150.00|
table noheader
 |||||||||__________________|
 |||||Subtotal ||||€   909.00|
 |||||||||__________________|
 |||||Total in Euro including VAT (21%)||||on request|
 |||||Note: one or more articles are priced on request; the total is not complete yet.|||||
)");
}

// A damaged design: a Tarvel filling of two segments without the divider
// between them. Both segments are listed (the upper one down to the door's
// bottom), the gap is logged, nothing asserts.
TEST_F(door_order_tarvel, a_tarvel_filling_missing_a_divider_is_listed_and_told)
{
    add_system("qrv_tarvel_rolling");
    ASSERT_FALSE(HasFatalFailure());
    doors::door& d = *group->get_door(0);
    auto& filling = dynamic_cast<doors::segmented_filling&>(*d.get_filling());
    auto* upper = new doors::segment(&catalogue_translations);
    filling.add_segment(upper);
    upper->set_size(segments[0]->get_size());
    ASSERT_EQ(filling.get_segment_count(), 2u);
    ASSERT_EQ(filling.get_div_profile_count(), 0u);
    zeltest::log_capture log;
    refcount_ptr<article_entry_tree_builder> tree = printer::make_section_tree();
    article_entry parent;
    printer::add_tarvel_segment_lines(&filling, parent, tree);
    EXPECT_EQ(parent.get_child_count(), 2);
    EXPECT_NE(log.text().find("lacks the divider below its segment 1"), std::string::npos) << log.text();
}

// The Tarvel divider rules keep a divider whose price the catalogue lacks on
// request; only a price of 0 drops its line.
struct door_order_unpriced_divider : door_order_tarvel
{
    std::vector<std::string> extra_sql() const override
    {
        return {"DELETE FROM \"Prices\" WHERE \"ArticleID\" = 'DIV-TRV-S';",
                "UPDATE \"Prices\" SET \"Price\" = 0 WHERE \"ArticleID\" = 'DIV-TRV-D';"};
    }
};

TEST_F(door_order_unpriced_divider, a_divider_without_price_stays_on_request_and_a_free_one_is_dropped)
{
    add_system("qrv_tarvel_hanging");
    ASSERT_FALSE(HasFatalFailure());
    divide(dynamic_cast<doors::segmented_filling&>(*group->get_door(0)->get_filling()), 12000);
    const std::string text = order_text();
    EXPECT_NE(text.find("|   1 |DIV-TRV-S||Divider profile (Single-sided)|| 995  x   20  x    8 |on request|on request|"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("VAR_DBL_TOTAL_PRICE"), std::string::npos) << "no known total\n" << text;

    // As many dividers front and back: the double-sided rule, whose article is free.
    doors::door& d = *group->get_door(1);
    auto* pair = new doors::double_filling(&catalogue_translations);
    for (bool back : {false, true}) {
        auto* f = new doors::segmented_filling(&catalogue_translations);
        auto* s = new doors::segment(&catalogue_translations);
        f->add_segment(s);
        s->set_size(vector3<int>(d.get_width(), d.get_height(), 80));
        pair->set_filling(back, f);
    }
    d.set_filling(pair);
    for (bool back : {false, true}) {
        divide(dynamic_cast<doors::segmented_filling&>(*pair->get_filling(back)), 12000);
    }
    refcount_ptr<article_entry_tree_builder> tree = printer::make_section_tree();
    article_entry parent;
    printer::add_tarvel_divider_lines(d, parent, tree);
    EXPECT_EQ(parent.get_child_count(), 0) << "free: no line";
    EXPECT_EQ(order_text().find("DIV-TRV-D"), std::string::npos);
}

} // namespace catalogue_order_door_systems_test
} // namespace qrvtest

namespace qrvtest::catalogue_order_door_systems_test {

// Doors of the real Tarvel frameless style with single-sided profiles.
struct door_order_tarvel_style : door_order
{
    doors::door_factory& door_style() override
    {
        doors::tarvel_b_frameless::d_factory::instance().set_profile_kind(3);
        return doors::tarvel_b_frameless::d_factory::instance();
    }
    void TearDown() override
    {
        doors::tarvel_b_frameless::d_factory::instance().set_profile_kind(0);
        door_order::TearDown();
    }
};

// Building the order document reads the Tarvel doors' mid fillings and
// makes none: a design whose door lost its mid filling is the same design
// after the document was built, and so is one whose mid panel is listed.
TEST_F(door_order_tarvel_style, building_the_order_document_adds_no_object_to_the_design)
{
    add_system("qrv_tarvel_frameless_rolling");
    ASSERT_FALSE(HasFatalFailure());
    auto* first = dynamic_cast<doors::tarvel::door*>(group->get_door(0));
    auto* second = dynamic_cast<doors::tarvel::door*>(group->get_door(1));
    ASSERT_TRUE(first && second);
    doors::delete_tarvel_mid_fillings(first);
    ASSERT_EQ(doors::find_tarvel_mid_filling(first), nullptr);
    doors::segmented_filling* mid = doors::find_tarvel_mid_filling(second);
    ASSERT_NE(mid, nullptr);
    mid->get_segment(0)->set_listed(true);
    xml::tag before;
    space.write_to_xml(before);
    std::ostringstream text_before;
    before.write_to_stream(text_before);

    const std::string document = systems_block();
    EXPECT_NE(document.find("Mid panel"), std::string::npos) << document;
    xml::tag after;
    space.write_to_xml(after);
    std::ostringstream text_after;
    after.write_to_stream(text_after);
    EXPECT_EQ(text_after.str(), text_before.str());
    EXPECT_EQ(doors::find_tarvel_mid_filling(first), nullptr) << "no mid filling made for the order";
}

// A frameless Tarvel door lists its Tarvel divider once, by the Tarvel rule,
// its segments by the line's code and its listed mid panels by theirs.
TEST_F(door_order_tarvel_style, a_frameless_tarvel_door_lists_its_divider_once_and_prices_its_panels)
{
    add_system("qrv_tarvel_frameless_rolling");
    ASSERT_FALSE(HasFatalFailure());
    doors::door& d = *group->get_door(1);
    auto* divider = new doors::div_profile_tarvel(&catalogue_translations);
    divider->set_width(15000);
    divider->set_position(vector3<int>(0, 12000, 0));
    ASSERT_TRUE(d.add_object(divider));
    doors::segmented_filling* mid = doors::find_tarvel_mid_filling(&d);
    ASSERT_NE(mid, nullptr);
    ASSERT_EQ(mid->get_segment_count(), 2u) << "the mid filling follows the division";
    mid->get_segment(1)->set_listed(true);
    const door_lines lines = list_door(&d, system);
    int dividers = 0;
    int mid_panels = 0;
    int segments = 0;
    for (const std::string& row : lines.children) {
        dividers += row.find("Divider profile") != std::string::npos ? 1 : 0;
        mid_panels += row.rfind("MP-TV|", 0) == 0 ? 1 : 0;
        if (row.find("|----|") != std::string::npos) {
            EXPECT_EQ(row, "|----|1|0") << "a mid panel that is not listed is not ordered";
        }
        segments += row.rfind("DS-TF-24-PN|", 0) == 0 ? 1 : 0;
        EXPECT_EQ(row.find("on request"), std::string::npos) << row;
    }
    EXPECT_EQ(dividers, 1) << ::testing::PrintToString(lines.children);
    EXPECT_EQ(mid_panels, 1) << ::testing::PrintToString(lines.children);
    EXPECT_EQ(segments, 2) << ::testing::PrintToString(lines.children);
}

} // namespace qrvtest::catalogue_order_door_systems_test

namespace qrvtest::catalogue_order_door_systems_test {

// A system of one of the plug-in's own styles, its doors as the style
// builds them (profiles, filling, segments in the line's colours).
struct door_order_styles : door_order
{
    doors::door_factory* chosen = nullptr;
    doors::door_factory& door_style() override { return *chosen; }
    void add_style_system(const std::string& collection_id, doors::door_factory& factory)
    {
        chosen = &factory;
        system = new doors::system(&catalogue_translations);
        system->set_collection_id(collection_id);
        space.add_object(system);
        system->set_position(vector3<int>(5000, 0, 1000));
        system->set_size(vector3<int>(20000, 24000, 6000));
        auto* inner = new doors::inner_system(&catalogue_translations);
        system->set_inner_system(inner);
        frame = new doors::frame(&catalogue_translations);
        inner->set_frame(frame);
        ceiling = new doors::ceiling_rail(&catalogue_translations);
        frame->set_ceiling_rail(ceiling);
        ceiling->set_size(vector3<int>(20000, 460, doors::get_ceiling_rail_depth(2)));
        floor = new doors::floor_rail(&catalogue_translations);
        frame->set_floor_rail(floor);
        floor->set_size(vector3<int>(20000, 80, 854));
        floor->set_rail_type("rundvik_b_std");
        frame->set_track_count(2);
        const refcount_ptr<zel::object_color> alu = colour("COL_Z003_ALUMINIUM_NATUREL");
        ceiling->set_color(alu);
        floor->set_color(alu);
        group = new doors::door_group(&catalogue_translations);
        group->set_factory(&factory);
        group->set_placement_strategy(doors::create_placement_strategy("door_strategy2"));
        frame->set_door_group(group);
        group->create_doors(nullptr, 2);
        ASSERT_GE(group->get_door_count(), 2u) << "as many as the line's widths need";
    }
};

// Each style's system is priced on the seed: its segments by the line's own
// code, nothing on request, no raw key; a Teskel door with a country
// pattern carries the pattern in its name.
TEST_F(door_order_styles, a_system_of_each_lumo_lumoplus_and_teskel_style_is_priced_with_the_lines_segment_codes)
{
    const struct
    {
        const char* collection;
        doors::door_factory* factory;
        const char* segment_code;
    } rows[] = {
        {"qrv_lumo_rolling", &doors::lumo_b::d_factory::instance(), "|DS-LU-"},
        {"qrv_lumoplus_rolling", &doors::lumoplus_b::d_factory::instance(), "|DS-LP-"},
        {"qrv_lumoplus_hanging", &doors::lumoplus_h::d_factory::instance(), "|DS-LP-"},
        {"qrv_teskel_rolling", &doors::teskel_b::d_factory::instance(), "|DS-TK-"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.collection);
        add_style_system(r.collection, *r.factory);
        ASSERT_FALSE(HasFatalFailure());
        if (auto* teskel = dynamic_cast<doors::teskel_b::door*>(group->get_door(0))) {
            teskel->set_front_style(3);
        }
        const std::string text = systems_block();
        EXPECT_NE(text.find(r.segment_code), std::string::npos) << text;
        EXPECT_EQ(text.find("on request"), std::string::npos) << text;
        EXPECT_EQ(text.find("ODN_"), std::string::npos) << text;
        if (std::string(r.collection) == "qrv_teskel_rolling") {
            EXPECT_NE(text.find("(Country C)"), std::string::npos) << text;
        }
        space.clear();
    }
}

// A Caravo system on the seed, its doors' single fields filled on their back
// faces: each door is priced by the panels its fields show (none on
// request); the door divided by a grip divider lists its front panel, its
// back panel, the divider, and the door with an angled grip the grip.
TEST_F(door_order_styles, a_caravo_system_is_priced_by_the_panels_its_fields_show)
{
    doors::caravo_b::d_factory& factory = doors::caravo_b::d_factory::instance();
    factory.set_profile_kind(1);
    add_style_system("qrv_caravo_rolling", factory);
    factory.set_profile_kind(0);
    ASSERT_FALSE(HasFatalFailure());
    auto* divided = dynamic_cast<doors::caravo::caravo_door*>(group->get_door(0));
    auto* gripped = dynamic_cast<doors::caravo::caravo_door*>(group->get_door(1));
    ASSERT_TRUE(divided && gripped);
    ASSERT_TRUE(divided->add_object(new doors::caravo::caravo_straight_v_div_profile_grip_main(&catalogue_translations)));
    ASSERT_TRUE(gripped->add_object(new doors::caravo::caravo_angled_grip(&catalogue_translations)));
    const std::string text = systems_block();
    EXPECT_EQ(text.find("on request"), std::string::npos) << text;
    EXPECT_NE(text.find("|DS-CV-24-"), std::string::npos) << "the divided door's left front panel: " << text;
    EXPECT_NE(text.find("|DV-CV-VG|"), std::string::npos) << text;
    EXPECT_NE(text.find("|DG-CV-ANG|"), std::string::npos) << text;
    EXPECT_NE(text.find("Segment 2 - " + catalogue_translations["ODN_FILLING_POSITION_BACK"]), std::string::npos)
        << "the divided door's right field shows its back panel: " << text;
    EXPECT_EQ(text.find("ODN_"), std::string::npos) << text;
}

// The rows of each door's block in a systems block: the cells of every row
// from a "Sliding door" row up to the next door or the block's end.
std::vector<std::vector<std::vector<std::string>>> door_blocks(const std::string& text)
{
    std::vector<std::vector<std::vector<std::string>>> doors;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(" |", 0) != 0) {
            continue;
        }
        std::vector<std::string> cells;
        std::istringstream row(line.substr(2));
        for (std::string cell; std::getline(row, cell, '|');) {
            cells.push_back(cell);
        }
        if (cells.size() > 4 && cells[4] == "Sliding door") {
            doors.emplace_back();
        } else if (cells.size() > 4 && cells[4] == "Subtotal") {
            break;
        }
        if (!doors.empty()) {
            doors.back().push_back(cells);
        }
    }
    return doors;
}

// Each field of a Caravo door shows one panel, on its front or its back: the
// door lists the panel each field shows, in the order of the fields, at its
// share of the line's panel price (the seed's DS-CV-24-PN, 47.00), whichever
// face shows it; a field that shows both panels adds the back one under
// "Extra filling at the back", at its share of the second filling's price
// (SEG-2ND, 31.00). An undivided door filled on its back face costs the
// whole panel and has no extra filling.
TEST_F(door_order_styles, a_caravo_field_is_listed_by_the_panel_it_shows_and_an_extra_filling_only_when_it_shows_both)
{
    doors::caravo_b::d_factory& factory = doors::caravo_b::d_factory::instance();
    factory.set_profile_kind(1);
    add_style_system("qrv_caravo_rolling", factory);
    factory.set_profile_kind(0);
    ASSERT_FALSE(HasFatalFailure());
    auto* divided = dynamic_cast<doors::caravo::caravo_door*>(group->get_door(0));
    ASSERT_TRUE(divided);
    ASSERT_TRUE(divided->add_object(new doors::caravo::caravo_straight_v_div_profile_grip_main(&catalogue_translations)));
    const std::string front = catalogue_translations["ODN_FILLING_POSITION_FRONT"];
    const std::string back = catalogue_translations["ODN_FILLING_POSITION_BACK"];
    const std::string extra = catalogue_translations["ODN_EXTRA_FILLING_BACK"];
    const auto segment_rows = [](const std::vector<std::vector<std::string>>& block) {
        std::vector<std::vector<std::string>> found;
        for (const std::vector<std::string>& cells : block) {
            if (cells.size() == 9 && cells[4].rfind("Segment ", 0) == 0) {
                found.push_back(cells);
            }
        }
        return found;
    };
    const auto hundredths = [](const std::string& amount) {
        const std::string digits = zel_test::replace_matches(amount, "[ .]", "");
        return digits.empty() ? -1 : std::stoll(digits);
    };
    const auto has_row = [](const std::vector<std::vector<std::string>>& block, const std::string& description) {
        return std::any_of(block.begin(), block.end(),
                           [&](const auto& cells) { return cells.size() > 4 && cells[4] == description; });
    };

    std::string text = systems_block();
    std::vector<std::vector<std::vector<std::string>>> blocks = door_blocks(text);
    ASSERT_GE(blocks.size(), 2u) << text;
    // The divided door: its left field's front panel, then its right field's back panel.
    std::vector<std::vector<std::string>> rows = segment_rows(blocks[0]);
    ASSERT_EQ(rows.size(), 2u) << text;
    EXPECT_EQ(rows[0][4].rfind("Segment 1 - " + front, 0), 0u) << text;
    EXPECT_EQ(rows[1][4].rfind("Segment 2 - " + back, 0), 0u) << text;
    long long shares = 0;
    for (const std::vector<std::string>& cells : rows) {
        EXPECT_EQ(cells[2], "DS-CV-24-PN") << text;
        EXPECT_EQ(cells[7], cells[8]) << text;
        EXPECT_GT(hundredths(cells[8]), 0) << text;
        shares += hundredths(cells[8]);
    }
    EXPECT_NEAR(shares, 4700, 1) << "the two fields' shares make the panel's price: " << text;
    // The undivided door shows its back panel alone: the whole panel.
    for (std::size_t d = 1; d < blocks.size(); ++d) {
        rows = segment_rows(blocks[d]);
        ASSERT_EQ(rows.size(), 1u) << text;
        EXPECT_EQ(rows[0][4].rfind("Segment 1 - " + back, 0), 0u) << text;
        EXPECT_EQ(rows[0][2], "DS-CV-24-PN") << text;
        EXPECT_EQ(rows[0][8], "    47.00") << text;
    }
    for (const auto& block : blocks) {
        EXPECT_FALSE(has_row(block, extra)) << "no field shows both panels: " << text;
    }

    // The left field's back panel shown too, as the extra-filling tool does.
    doors::segmented_filling* back_face = doors::get_back_segmented_filling(divided);
    ASSERT_TRUE(back_face);
    doors::segment* hidden = nullptr;
    for (unsigned i = 0; i < back_face->get_segment_count(); ++i) {
        if (back_face->get_segment(i)->is_hidden()) {
            hidden = back_face->get_segment(i);
        }
    }
    ASSERT_TRUE(hidden) << "the left field's back panel, hidden behind its front panel";
    hidden->set_hidden(false);
    divided->update_segment_flags();
    text = systems_block();
    blocks = door_blocks(text);
    ASSERT_GE(blocks.size(), 2u) << text;
    EXPECT_TRUE(has_row(blocks[0], extra)) << text;
    rows = segment_rows(blocks[0]);
    ASSERT_EQ(rows.size(), 3u) << "both fields' panels and the extra filling: " << text;
    EXPECT_EQ(rows[0][2], "DS-CV-24-PN") << text;
    EXPECT_EQ(rows[1][2], "DS-CV-24-PN") << text;
    EXPECT_EQ(rows[2][4].rfind("Segment 1 - " + back, 0), 0u) << "the left field's back panel: " << text;
    EXPECT_EQ(rows[2][2], "SEG-2ND") << text;
    // Its share is the left field's: the front panel's share of 47.00 is that share of 31.00.
    EXPECT_NEAR(hundredths(rows[2][8]), hundredths(rows[0][8]) * 31.0 / 47.0, 1) << text;
    for (std::size_t d = 1; d < blocks.size(); ++d) {
        EXPECT_FALSE(has_row(blocks[d], extra)) << text;
    }
}

} // namespace qrvtest::catalogue_order_door_systems_test
