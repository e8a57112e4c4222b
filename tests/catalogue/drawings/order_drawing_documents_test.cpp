// The order-drawing documents: which sections contribute, in which order,
// the construction block with its scale flags, the cleared selection, and
// the documents of a room with the real drawings.
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/drawings/order_drawing_generator.h"
#include "catalogue/drawings/order_drawing_services.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/probe/fake_host.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawing.h"
#include "modelbase/printer/drawings_section.h"
#include "modelbase/space/layers.h"
#include "modelbase/space/object_space.h"

#include <gtest/gtest.h>

#include <map>

namespace catalogue_drawings_order_drawing_documents_test {

using namespace zel::drawings;

drawing_ptr titled(const std::string& title)
{
    drawing_ptr d(new printer::drawing);
    d->set_title(title);
    d->set_fixed_scale(true);
    d->set_find_maxscale_orientation(false);
    return d;
}

std::vector<std::string> titles(const refcount_ptr<printer::document>& document)
{
    std::vector<std::string> result;
    for (int i = 0; i < document->part_count(); ++i) {
        const auto d = refcount_ptr<printer::drawing>::dynamic_cast_from(document->get_part(i));
        result.push_back(d ? d->get_title() : "?");
    }
    return result;
}

// Drawings named after their source; sections by name, missing when not in the map.
struct documents : ::testing::Test
{
    zel::object_space space{nullptr};
    printer::dr_document_builder builder;
    std::map<std::string, refcount_ptr<printer::drawings_section>> sections;
    int floor_plans = 0;

    order_drawing_sources sources()
    {
        order_drawing_sources s;
        s.floor_plan = [this](zel::object_space&, const printer::dr_document_builder&) {
            return titled("plan " + std::to_string(++floor_plans));
        };
        s.door_systems = [](const printer::dr_document_builder&, zel::object_space&) {
            return std::vector<drawing_ptr>{titled("door front"), titled("door top")};
        };
        s.interiors = [](zel::object_space&, const printer::dr_document_builder&, bool construction) {
            const std::string mode = construction ? "construction " : "";
            return std::vector<drawing_ptr>{titled(mode + "front"), titled(mode + "top")};
        };
        s.object_groups = [](zel::object_space&) { return std::vector<drawing_ptr>{titled("group")}; };
        s.find_section = [this](const std::string& name) {
            const auto found = sections.find(name);
            return found == sections.end() ? refcount_ptr<printer::drawings_section>() : found->second;
        };
        return s;
    }
    void set_sections(bool plan, bool doors, bool interiors, bool construction)
    {
        const std::pair<const char*, bool> states[] = {
            {"0_FLOORPLAN", plan}, {"1_DOORS", doors}, {"2_INTERIORS", interiors},
            {"3_INTERIORS_CONSTRUCTION", construction}};
        for (const auto& [name, on] : states) {
            sections[name] = refcount_ptr<printer::drawings_section>(new printer::drawings_section(name));
            sections[name]->set_active(on);
        }
    }
};

TEST_F(documents, order_drawings_hold_the_switched_on_sections_in_section_order)
{
    const struct
    {
        bool plan, doors, interiors, construction;
        std::vector<std::string> parts;
    } cases[] = {
        {true, true, true, false, {"plan 1", "door front", "door top", "front", "top", "group"}},
        {false, true, false, false, {"door front", "door top"}},
        {false, false, true, false, {"front", "top", "group"}},
        // Two floor plans: the first part and the first of the construction block.
        {true, false, false, true, {"plan 1", "plan 2", "construction front", "construction top"}},
        {false, false, false, false, {}},
    };
    for (const auto& c : cases) {
        floor_plans = 0;
        set_sections(c.plan, c.doors, c.interiors, c.construction);
        EXPECT_EQ(titles(create_order_drawings(builder, space, sources())), c.parts)
            << c.plan << c.doors << c.interiors << c.construction;
    }
}

TEST_F(documents, a_missing_section_is_skipped_like_a_switched_off_one)
{
    set_sections(true, true, true, true);
    sections.erase("1_DOORS");
    sections.erase("3_INTERIORS_CONSTRUCTION");
    EXPECT_EQ(titles(create_order_drawings(builder, space, sources())),
              (std::vector<std::string>{"plan 1", "front", "top", "group"}));
    order_drawing_sources without_lookup = sources();
    without_lookup.find_section = nullptr;
    EXPECT_EQ(create_order_drawings(builder, space, without_lookup)->part_count(), 0);
}

TEST_F(documents, construction_drawings_ignore_the_sections_and_free_the_views_scale)
{
    set_sections(false, false, false, false);
    const auto document = create_construction_drawings(builder, space, sources());
    ASSERT_EQ(titles(document), (std::vector<std::string>{"plan 1", "construction front", "construction top"}));
    const auto plan = refcount_ptr<printer::drawing>::dynamic_cast_from(document->get_part(0));
    EXPECT_TRUE(plan->get_fixed_scale()) << "the floor plan keeps its own flags";
    for (int i = 1; i < 3; ++i) {
        const auto view = refcount_ptr<printer::drawing>::dynamic_cast_from(document->get_part(i));
        EXPECT_FALSE(view->get_fixed_scale()) << i;
        EXPECT_TRUE(view->get_find_maxscale_orientation()) << i;
    }
    // In the interiors section the views keep their builders' flags.
    set_sections(false, false, true, false);
    const auto normal = create_order_drawings(builder, space, sources());
    const auto front = refcount_ptr<printer::drawing>::dynamic_cast_from(normal->get_part(0));
    EXPECT_TRUE(front->get_fixed_scale());
    EXPECT_FALSE(front->get_find_maxscale_orientation());
}

TEST_F(documents, every_object_is_deselected_even_when_nothing_is_drawn)
{
    auto* a = new zel::doors::system(nullptr);
    auto* b = new zel::doors::system(nullptr);
    space.add_object(a);
    space.add_object(b);
    a->set_marked(true);
    b->set_marked(true);
    set_sections(false, false, false, false);
    EXPECT_EQ(create_order_drawings(builder, space, sources())->part_count(), 0);
    EXPECT_FALSE(a->is_marked());
    EXPECT_FALSE(b->is_marked());
    b->set_marked(true);
    create_construction_drawings(builder, space, sources());
    EXPECT_FALSE(b->is_marked());
}

// The real drawings of a room with one lettered door system.
struct real_documents : documents
{
    qrvprobe::fake_host host;
    zel::layers registry;

    void SetUp() override
    {
        host.layer_registry = &registry;
        init_layers(&host);
    }
    void TearDown() override
    {
        builder.order_objects.clear();
        builder.lettered_objects.clear();
        release_layers();
    }
};

TEST_F(real_documents, the_room_gets_its_floor_plans_and_door_views)
{
    auto* s = new zel::doors::system(nullptr);
    space.add_object(s);
    s->set_size(vector3<int>(15000, 25000, 6000));
    builder.order_objects = {s};
    builder.lettered_objects = {s};
    set_sections(true, true, true, true);
    const order_drawing_sources real = make_order_drawing_sources(sources().find_section);
    const std::vector<std::string> parts = titles(create_order_drawings(builder, space, real));
    ASSERT_GE(parts.size(), 2u);
    EXPECT_EQ(parts.front(), "GT_TOPVIEW");
    EXPECT_EQ(std::count(parts.begin(), parts.end(), "GT_TOPVIEW"), 2) << "the second opens the construction block";
    EXPECT_EQ(parts.back(), "GT_TOPVIEW") << "no interior: the construction block is its floor plan";
    EXPECT_EQ(titles(create_construction_drawings(builder, space, real)), (std::vector<std::string>{"GT_TOPVIEW"}));
}

TEST(order_drawing_services, the_builder_gets_both_drawing_documents)
{
    const printer::drawing_services services = add_order_drawing_services();
    EXPECT_TRUE(services.build_order_drawing_document);
    EXPECT_TRUE(services.build_construction_drawing_document);
    EXPECT_TRUE(services.build_drawing_groups);
}

} // namespace catalogue_drawings_order_drawing_documents_test
