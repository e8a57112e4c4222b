// Catalogue objects in design files: what a catalogue object carries (size,
// colour, edge bands, the fields of its article codes, its parts) comes back
// through the program's own design reader, and a design that names a type
// the catalogue does not know loads without it.
#include "catalogue/base/edge_band.h"
#include "catalogue/base/quorvane_object.h"
#include "documents_support.h"
#include "modelbase/article/repositories.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

namespace Main_catalogue_design_test {

using doctest::design_fixture;
using zel::edge_band;

// A cabinet of the catalogue, sold in widths of whole 1500 steps: a board
// part with two edge bands and an order-system code of its own.
class cabinet : public zel::quorvane_object
{
public:
    explicit cabinet(zel::translation_repository* repository = nullptr)
        : quorvane_object(repository),
          front(edge_band::side_front, edge_band::type_pvc, true, true, false, false),
          top(edge_band::side_top, edge_band::type_none_chosen, true, true, true, true)
    {
        set_id("cabinet");
    }
    object* do_clone() const override { return new cabinet(*this); }
    std::string class_id() const override { return "test_cabinet"; }
    int get_width_type() const override { return (get_width() + 1499) / 1500 * 1500; }
    std::string get_qtx_article_code() const override { return qtx_code; }

    void do_write_to_xml(xml::tag& element) const override
    {
        quorvane_object::do_write_to_xml(element);
        zel::add_value(element, "qtx_code", qtx_code);
        front.write_to_xml(element);
        top.write_to_xml(element);
    }
    void do_read_from_xml(const xml::tag& element, const zel::version& application,
                          const zel::version& collection) override
    {
        quorvane_object::do_read_from_xml(element, application, collection);
        qtx_code = zel::read_text_value(element, "qtx_code", "");
        front.read_from_xml(element);
        top.read_from_xml(element);
    }

    edge_band front, top;
    std::string qtx_code;
};

// A class of a catalogue that a later installation no longer has.
class retired_part : public cabinet
{
public:
    using cabinet::cabinet;
    object* do_clone() const override { return new retired_part(*this); }
    std::string class_id() const override { return "test_retired_part"; }
};

// The article rule of cabinets: "CAB-" and "W60" from a width type of 6000 up, else "W45".
struct wide_cabinet_leaf : zel::article::booltree_leaf
{
    bool evaluate(const zel::evaluatable& o) const override
    {
        const auto* c = dynamic_cast<const zel::quorvane_object*>(&o);
        return c && compare(c->get_width_type());
    }
};

refcount_ptr<zel::article::subcode> atomic(const std::string& code)
{
    refcount_ptr<zel::article::subcode_type_atomic> a(new zel::article::subcode_type_atomic);
    a->set_code_string(code);
    return refcount_ptr<zel::article::subcode>::dynamic_cast_from(a);
}

void file_cabinet_rule()
{
    using namespace zel::article;
    refcount_ptr<booltree_leaf> wide(new wide_cabinet_leaf);
    wide->set_operator(PO_GREATER_EQUAL);
    wide->set_compare_value("6000");
    refcount_ptr<conditional_subcode> w60(new conditional_subcode);
    w60->set_subcode(atomic("W60"));
    w60->set_condition(refcount_ptr<booltree_node>::dynamic_cast_from(wide));
    refcount_ptr<subcode_type_selector> width(new subcode_type_selector);
    width->add_conditional_subcode(w60);
    width->set_default_subcode(atomic("W45"));
    refcount_ptr<subcode_type_sequence> code(new subcode_type_sequence);
    code->add_subcode(atomic("CAB-"));
    code->add_subcode(refcount_ptr<subcode>::dynamic_cast_from(width));
    get_master_code_repos()["test_cabinet"] = refcount_ptr<subcode>::dynamic_cast_from(code);
}

// Files the test classes, the cabinet rule and the colour for one test (again
// after a new program start: the plug-in does so when it is loaded) and takes
// them out after.
struct catalogue_classes
{
    catalogue_classes() { file(); }
    void file()
    {
        zel::get_object_factory()["test_cabinet"] = [] { return new cabinet; };
        zel::get_object_factory()["test_retired_part"] = [] { return new retired_part; };
        file_cabinet_rule();
        zel::get_color_repos().insert(refcount_ptr<zel::object_color>(
            new zel::object_color("OAK", nullptr, 150, 110, 60, 255, 0.2, 8.0f, 19, "C-OAK")));
    }
    ~catalogue_classes()
    {
        zel::get_object_factory().erase("test_cabinet");
        zel::get_object_factory().erase("test_retired_part");
        zel::article::clear_subcode_repositories();
        zel::clear_color_repositories();
    }
};

std::vector<cabinet*> cabinets_of(zel::object_space& space)
{
    std::vector<cabinet*> found;
    for (zel::object* o : space.get_toplevel_objects()) {
        if (auto* c = dynamic_cast<cabinet*>(o)) {
            found.push_back(c);
        }
    }
    return found;
}

TEST_F(design_fixture, CatalogueObjectsKeepTheirStateThroughADesignFile)
{
    catalogue_classes classes;
    start();
    build_design(1);
    auto* c = new cabinet(&global->translations);
    c->set_position({1000, 0, 500});
    c->set_size({5800, 20000, 6000});
    ASSERT_TRUE(c->set_color(zel::find_color("OAK")));
    ASSERT_TRUE(c->front.set_type(edge_band::type_none));
    ASSERT_TRUE(c->top.set_type(edge_band::type_profile));
    c->qtx_code = "Q-CAB-6";
    auto* door = new cabinet(&global->translations);
    door->set_size({2900, 19000, 190});
    door->qtx_code = "Q-DOOR";
    ASSERT_TRUE(c->add_child_object(door));
    model->get_object_space()->add_object(c);
    const std::string saved_id = c->get_id();
    ASSERT_EQ(c->get_article_code(), "CAB-W60");

    ASSERT_TRUE(model->save_document(file("cabinet.zelqv").string()));

    // A second program start reads it.
    model.reset();
    global.reset();
    doctest::fake_collection second_collection;
    auto second = make();
    design_model second_model(*second);
    second->design = &second_model;
    second_model.set_collection_interface(&second_collection);
    second->init();
    second->setup_document();
    second->post_init();
    classes.file();
    ASSERT_TRUE(cabinets_of(*second_model.get_object_space()).empty());
    ASSERT_TRUE(second_model.load_document(file("cabinet.zelqv").string(), false));

    const std::vector<cabinet*> loaded = cabinets_of(*second_model.get_object_space());
    ASSERT_EQ(loaded.size(), 1u);
    const cabinet& back = *loaded.front();
    EXPECT_EQ(back.get_id(), saved_id);
    EXPECT_EQ(back.get_position(), vector3<int>(1000, 0, 500));
    EXPECT_EQ(back.get_size(), vector3<int>(5800, 20000, 6000));
    ASSERT_TRUE(back.get_color());
    EXPECT_EQ(back.get_color()->get_id(), "OAK");
    EXPECT_EQ(back.front.get_type(), edge_band::type_none);
    EXPECT_EQ(back.top.get_type(), edge_band::type_profile);
    EXPECT_EQ(back.get_qtx_article_code(), "Q-CAB-6");
    EXPECT_EQ(back.get_width_type(), 6000);
    EXPECT_EQ(back.get_article_code(), "CAB-W60");
    ASSERT_EQ(back.get_child_objects().size(), 1u);
    const auto* part = dynamic_cast<const cabinet*>(back.get_child_objects().front());
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->get_size(), vector3<int>(2900, 19000, 190));
    EXPECT_EQ(part->get_qtx_article_code(), "Q-DOOR");
    EXPECT_EQ(part->get_article_code(), "CAB-W45");
    // Bands that were never chosen stay unchosen.
    EXPECT_EQ(part->top.get_type(), edge_band::type_none_chosen);
}

TEST_F(design_fixture, ADesignNamingAnUnknownTypeLoadsTheRest)
{
    catalogue_classes classes;
    start();
    build_design(1);
    auto* kept = new cabinet(&global->translations);
    kept->qtx_code = "KEPT";
    model->get_object_space()->add_object(kept);
    model->get_object_space()->add_object(new retired_part(&global->translations));
    ASSERT_TRUE(model->save_document(file("old.zelqv").string()));
    const int objects = object_count();
    const int walls = wall_count();

    zel::get_object_factory().erase("test_retired_part");
    model->new_document();
    const std::size_t lines_before = debug_log().size();
    ui.answer_message(platform::ui::answer::ok, "were left out of the design:\ntest_retired_part");
    ASSERT_TRUE(model->load_document(file("old.zelqv").string(), false));

    EXPECT_EQ(wall_count(), walls);
    EXPECT_EQ(object_count(), objects - 1);
    const std::vector<cabinet*> loaded = cabinets_of(*model->get_object_space());
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.front()->qtx_code, "KEPT");
    EXPECT_EQ(messages().size(), 1u);

    const std::vector<std::string> lines = debug_log();
    int naming = 0;
    for (std::size_t i = lines_before; i < lines.size(); ++i) {
        naming += lines[i].find("test_retired_part") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(naming, 2) << "the skipped element and the left-out summary";

    // Saving over the file would drop the part for good: the user decides.
    const std::string before = zeltest::read_file(file("old.zelqv"));
    ui.answer_message(platform::ui::answer::no, "will not hold the objects that were left out when it was opened:\n"
                                                "test_retired_part");
    EXPECT_FALSE(model->save_as(file("old.zelqv").string()));
    EXPECT_EQ(zeltest::read_file(file("old.zelqv")), before);
    ui.answer_message(platform::ui::answer::yes, "Save the design all the same?");
    EXPECT_TRUE(model->save_as(file("old.zelqv").string()));
    EXPECT_EQ(zeltest::read_file(file("old.zelqv")).find("test_retired_part"), std::string::npos);
    const std::size_t asked = messages().size();
    EXPECT_TRUE(model->save_as(file("old.zelqv").string())) << "once saved, the loss is not asked about again";
    EXPECT_EQ(messages().size(), asked);
}

TEST_F(design_fixture, SavingObjectsThatCannotBeReadBackAsksFirst)
{
    catalogue_classes classes;
    start();
    build_design(1);
    model->get_object_space()->add_object(new retired_part(&global->translations));
    zel::get_object_factory().erase("test_retired_part");
    ui.answer_message(platform::ui::answer::no, "cannot be read back and will be missing when the design is "
                                                "opened again:\ntest_retired_part");
    EXPECT_FALSE(model->save_as(file("retired.zelqv").string()));
    EXPECT_FALSE(std::filesystem::exists(file("retired.zelqv")));

    // An undo snapshot of such a design reads back without the part and says so.
    zel::get_object_factory()["test_retired_part"] = [] { return new retired_part; };
    ASSERT_TRUE(model->save_as(file("retired.zelqv").string()));
    zel::get_object_factory().erase("test_retired_part");
    ui.answer_message(platform::ui::answer::ok, "test_retired_part");
    model->load_snapshot(file("retired.zelqv"));
    EXPECT_TRUE(cabinets_of(*model->get_object_space()).empty());
}

} // namespace Main_catalogue_design_test
