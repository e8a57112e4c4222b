// The sliding-door systems in the order document on the started seed
// catalogue: the whole block of a two-door rolling Rundvik system (header,
// rail set, door and segment lines with a sanded glass, a Zoom colour,
// dampers, end caps and stops) under both segment pricing methods; the
// rules of the header, the surcharges and the sloped rail as tables; and
// the systems and doors the lines cannot price, which are told, logged and
// put on request while the rest of the document stays.
#include "../catalogue_fixture.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/order_settings.h"
#include "catalogue/doors/base_profile.h"
#include "catalogue/doors/ceiling_rail.h"
#include "catalogue/doors/door.h"
#include "catalogue/doors/door_group.h"
#include "catalogue/doors/door_placement_strategy.h"
#include "catalogue/doors/filling.h"
#include "catalogue/doors/frame.h"
#include "catalogue/doors/rail.h"
#include "catalogue/doors/segment.h"
#include "catalogue/doors/system.h"
#include "catalogue/order/door_order_lines.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/part_base/deviation.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "../doors/test_door_style.h"
#include "order_document_support.h"

#include <functional>

namespace qrvtest {
namespace catalogue_order_door_systems_test {

using printer::article_entry;
using printer::article_entry_tree_builder;
using printer::dr_document_builder;
namespace doors = zel::doors;

refcount_ptr<article_entry_tree_builder> new_tree()
{
    refcount_ptr<article_entry_tree_builder> tree(new article_entry_tree_builder);
    refcount_ptr<article_entry> root(new article_entry);
    root->set_kind(article_entry::kind_group);
    tree->set_root(root);
    return tree;
}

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

    void SetUp() override
    {
        write_settings("[billing]\ninstallation_cost_percentage=5\n");
        provide_data();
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
        group->set_factory(&style);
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
    std::string order_text()
    {
        dr_document_builder builder;
        const refcount_ptr<printer::document> document = builder.create_document("ORDER");
        return document ? document_text(*document) : std::string("(none)");
    }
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
// (priced by its share), the finish, surcharges and dampers, the Zoom charge,
// the end caps and the stops.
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
 |3.A||DS-RV-24-GL||Segment 1, height: 234. Front side:sanded|G001| 995  x 2320 |    68.00|    68.00|
 |4.A|   1 |SEG-SAND||Sanded|||    38.00|    38.00|
 |5.A|||| |||||
 |6.A|   1 ||F021|Sliding door|Z003|1015  x 2340  x   35 |||
 |7.A||DS-RV-24-PN||Segment 1, height: 234.|U702| 995  x 2318 |    42.00|    42.00|
 |8.A|   1 |QV-60130||Rail damper (right)|||    68.00|    68.00|
 |9.A|||| |||||
 |10.A|   1 |QV-60330||Zoom colour surcharge|||     5.00|     5.00|
 |11.A|   2 |EC-STD||End cap with stopper, 2 tracks|||     5.00|    10.00|
 |12.A|   2 |EC-FR||End cap floor rail|||     4.00|     8.00|
 |13.A|   2 |QV-60420||Door stoppers|||     8.00|    16.00|
 |||||||||__________________|
 |||||Subtotal||||   289.00|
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
 |||||Total in Euro including VAT (21%)||||€   534.00|
VAR_DBL_TOTAL_PRICE=534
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
             {" |6.A|   1 ||F021|Sliding door|Z003|1015  x 2340  x   35 |||",
              " |6.A|   1 |DS-RV-24-PN|F021|Sliding door|Z003|1015  x 2340  x   35 |    42.00|    42.00|"},
             {" |7.A||DS-RV-24-PN||Segment 1, height: 234.|U702| 995  x 2318 |    42.00|    42.00|",
              " |7.A||||Segment 1, height: 234.|U702| 995  x 2318 |||"}}) {
        const std::size_t at = old_method.find(was);
        ASSERT_NE(at, std::string::npos) << was;
        old_method.replace(at, was.size(), is);
    }
    EXPECT_EQ(systems_block(), old_method);
}

} // namespace catalogue_order_door_systems_test
} // namespace qrvtest
