// The class registry: which keys the three factories get (every identifier of
// the type table that has a class, none that never gets one), what their
// creators make, alternative identifiers and a key filed twice, and taking
// the filing back before the plug-in is unloaded.
#include "catalogue/base/door_type_ids.h"
#include "catalogue/base/eo_type_ids.h"
#include "catalogue/base/quorvane_object.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue_fixture.h"
#include "fixture_groups.h"
#include "modelbase/assistants/assistant.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/translation_repository.h"

#include <fstream>
#include <map>
#include <memory>
#include <set>

namespace qrvtest::catalogue_class_registry_test {

using id_set = std::set<std::string>;

// The groups of the registry fixture.
std::map<std::string, std::vector<std::string>> registry_fixture()
{
    // Every test gets its own copy of the map and looks groups up with operator[], so a group name
    // that is not in the file yields an empty list instead of an error.
    return read_fixture_groups(fs::path(ZEL_TEST_FIXTURES_DIR) / "catalogue" / "registry.txt");
}

// Repeated identifiers collapse here, which is why the first test can compare the size of the list
// with the size of the set to find an identifier listed twice.
id_set as_set(const std::vector<std::string>& ids)
{
    return id_set(ids.begin(), ids.end());
}

// Works for each of the three factory types, since it needs only pairs of key and creator to walk
// over. The result is a sorted copy, so comparisons do not depend on the factory's own order and a
// snapshot stays as it was when the factory changes later.
template <class Factory>
id_set keys_of(const Factory& factory)
{
    id_set keys;
    for (const auto& [key, creator] : factory) {
        keys.insert(key);
    }
    return keys;
}

// The first set is taken by value, so the caller's set is untouched. Erasing an identifier that is
// not there does nothing, so the second set may hold identifiers the first one lacks.
id_set minus(id_set from, const id_set& taken)
{
    for (const std::string& id : taken) {
        from.erase(id);
    }
    return from;
}

// The object type identifiers of the table (standard strings): all but the design assistants'.
id_set object_type_ids()
{
    id_set ids(std::begin(zel::door_part_ids), std::end(zel::door_part_ids));
    // Skipping three entries relies on the order of the table: the assistants' identifiers must
    // stay in front. The same 3 stands in assistant_ids(), and both have to change together, or an
    // identifier lands in both sets or in neither.
    ids.insert(std::begin(zel::catalogue_object_ids) + 3, std::end(zel::catalogue_object_ids));
    return ids;
}

// The design assistants' identifiers, the first three of the catalogue group.
id_set assistant_ids()
{
    return id_set(std::begin(zel::catalogue_object_ids), std::begin(zel::catalogue_object_ids) + 3);
}

// Fresh factories filled by the three registrations; the filing is taken back after.
struct registered_factories
{
    zel::object_factory objects;
    zel::eo_object_factory eo_objects;
    zel::assistant_factory assistants;

    // Each registration fills the factory it is handed, so these tests compare against local,
    // initially empty maps and not against the program's own factories.
    registered_factories()
    {
        register_all_classes(objects);
        register_eo_classes(eo_objects);
        register_assistant_classes(assistants);
    }
    // The body of a destructor runs before the members are destroyed, so the three factories still
    // exist while their entries are taken back. Having this in a destructor also covers a test
    // that leaves early on a failed ASSERT.
    ~registered_factories() { unregister_all_classes(); }
};

TEST(class_registry, fixture_splits_the_type_table_into_filed_never_filed_and_not_yet_built)
{
    auto fixture = registry_fixture();
    const id_set never = as_set(fixture["never filed"]);
    const id_set pending = as_set(fixture["no class yet: objects"]);
    const id_set objects = object_type_ids();
    // The size is taken from the set, so 76 counts different identifiers; the next check then
    // makes sure that the list itself has no more lines than that.
    EXPECT_EQ(never.size(), 76u);
    EXPECT_EQ(fixture["never filed"].size(), never.size()) << "an identifier listed twice";
    EXPECT_EQ(fixture["no class yet: objects"].size(), pending.size()) << "an identifier listed twice";
    for (const std::string& id : pending) {
        EXPECT_FALSE(never.count(id)) << id << " is both never filed and waiting for its class";
        EXPECT_TRUE(objects.count(id)) << id << " is not an object type identifier of the table";
    }
    // Identifiers still waiting for their class are counted in the 459, because only the never
    // filed ones are subtracted. Moving a class from waiting to built therefore leaves this number
    // alone.
    EXPECT_EQ(minus(objects, never).size(), 459u) << "the object factory's keys once every class exists";
    for (const std::string& id : as_set(fixture["no class yet: assistants"])) {
        EXPECT_TRUE(assistant_ids().count(id)) << id;
    }
}

TEST(class_registry, factories_hold_every_built_class_and_no_other_key)
{
    auto fixture = registry_fixture();
    registered_factories factories;

    // The comparison of whole sets fails both ways: for a class that is not filed and for a key
    // nobody expected. Once a class is built and filed, its identifier has to leave the fixture's
    // "no class yet" group, or this test fails.
    const id_set expected_objects =
        minus(minus(object_type_ids(), as_set(fixture["never filed"])), as_set(fixture["no class yet: objects"]));
    EXPECT_EQ(keys_of(factories.objects), expected_objects);

    const id_set eo_keys{zel::EO_SIMPLE_CLASS_ID, zel::EO_SIZED_CLASS_ID, zel::qrv_eo_interior_object,
                         zel::qrv_eo_board_object};
    EXPECT_EQ(keys_of(factories.eo_objects), minus(eo_keys, as_set(fixture["no class yet: extra orderable objects"])));
    EXPECT_EQ(keys_of(factories.assistants), minus(assistant_ids(), as_set(fixture["no class yet: assistants"])));
}

TEST(class_registry, identifiers_without_a_class_find_no_creator)
{
    auto fixture = registry_fixture();
    registered_factories factories;
    // These three are named in the code, so they stay checked whatever the fixture's group lists.
    for (const char* id : {zel::qrv_kalder_rail_holder, zel::qrv_tarvel_b_floor_rail, zel::qrv_placebox}) {
        EXPECT_FALSE(factories.objects.count(id)) << id;
    }
    for (const std::string& id : fixture["never filed"]) {
        EXPECT_FALSE(factories.objects.count(id)) << id;
    }
    for (const char* id : {zel::qrv_eoo_color_property, zel::qrv_eoo_int_property}) {
        EXPECT_FALSE(factories.eo_objects.count(id)) << id;
    }
}

// Product appears in no parameter, so callers must name it, while Factory is deduced. The map
// leads from an alternative key to the identifier the made object should report.
template <class Product, class Factory>
void expect_creators_make_their_class(const Factory& factory, const std::map<std::string, std::string>& primary_of)
{
    for (const auto& [key, creator] : factory) {
        // The creators return plain pointers that the caller has to delete; the unique_ptr takes
        // them over at once. Both objects are alive together, so different addresses prove that
        // two objects were made.
        std::unique_ptr<Product> first(creator());
        std::unique_ptr<Product> second(creator());
        // A failed ASSERT leaves only this helper; the calling test goes on with the next factory.
        ASSERT_TRUE(first && second) << key;
        EXPECT_NE(first.get(), second.get()) << key;
        auto primary = primary_of.find(key);
        // A key without an entry in the map must be the identifier of the class itself; for an
        // alternative key the object reports the primary one instead.
        EXPECT_EQ(first->class_id(), primary == primary_of.end() ? key : primary->second) << key;
        EXPECT_EQ(first->get_repository(), &catalogue_translations) << key;
    }
}

TEST(class_registry, every_creator_makes_a_new_object_of_its_class_with_the_catalogue_translations)
{
    auto fixture = registry_fixture();
    std::map<std::string, std::string> primary_of;
    for (const std::string& line : fixture["alternative identifiers"]) {
        // A line holds the alternative identifier, one blank and the primary one: "old new" gives
        // primary_of["old"] = "new".
        const std::size_t blank = line.find(' ');
        primary_of[line.substr(0, blank)] = line.substr(blank + 1);
    }
    // The map keeps one entry per alternative identifier, so a repeated one would make the count
    // fall below six.
    ASSERT_EQ(primary_of.size(), 6u);
    registered_factories factories;
    expect_creators_make_their_class<zel::object>(factories.objects, primary_of);
    expect_creators_make_their_class<zel::eo_object>(factories.eo_objects, primary_of);
    expect_creators_make_their_class<zel::assistant>(factories.assistants, primary_of);
}

// A catalogue class with an older identifier besides its own.
class renamed_part : public zel::quorvane_object
{
public:
    explicit renamed_part(zel::translation_repository* repository) : quorvane_object(repository) {}
    object* do_clone() const override { return new renamed_part(*this); }
    std::string class_id() const override { return "test_renamed_part"; }
};

// Being derived from renamed_part, an object of this class would also pass a dynamic_cast to
// renamed_part. That is why the test below checks class_id() as well as the cast.
class other_part : public renamed_part
{
public:
    using renamed_part::renamed_part;
    // Without its own override a copy would be made by the base class and come out as a plain
    // renamed_part.
    object* do_clone() const override { return new other_part(*this); }
    std::string class_id() const override { return "test_other_part"; }
};

TEST(class_registry, alternative_keys_make_the_class_of_the_primary_and_a_key_filed_twice_stays_one_entry)
{
    zel::object_factory factory;
    zel::translation_repository own;
    factory_filing<zel::object> filing;
    // The registrar is a temporary that ends with this statement. What was filed stays recorded in
    // the filing object, which is used further down to undo it.
    factory_registrar<zel::object>(factory, &own, filing)
        .add<renamed_part>("test_renamed_part")
        .add<renamed_part>("test_old_part")
        .add<other_part>("test_other_part")
        .add<other_part>("test_other_part");

    EXPECT_EQ(keys_of(factory), (id_set{"test_old_part", "test_other_part", "test_renamed_part"}));
    for (const char* key : {"test_renamed_part", "test_old_part"}) {
        std::unique_ptr<zel::object> made(factory.at(key)());
        EXPECT_NE(dynamic_cast<renamed_part*>(made.get()), nullptr) << key;
        EXPECT_EQ(made->class_id(), "test_renamed_part") << key;
        EXPECT_EQ(made->get_repository(), &own) << key;
    }
    std::unique_ptr<zel::object> other(factory.at("test_other_part")());
    EXPECT_NE(dynamic_cast<other_part*>(other.get()), nullptr);
    // The key filed twice must be gone after one take-back too; a leftover creator from its first
    // filing would keep the factory from being empty.
    filing.take_back();
    EXPECT_TRUE(factory.empty());
}

TEST(class_registry, taking_back_restores_the_programs_creators_and_leaves_its_other_keys)
{
    zel::translation_repository programs;
    zel::eo_object_factory factory;
    // This key is one the catalogue files as well, so registering replaces the creator; the second
    // key belongs to the program alone. The two repositories tell afterwards whose creator made an
    // object.
    factory[zel::EO_SIMPLE_CLASS_ID] = [&programs] { return new zel::eo_object(&programs); };
    factory["program_only"] = [&programs] { return new zel::eo_object(&programs); };

    register_eo_classes(factory);
    std::unique_ptr<zel::eo_object> during(factory.at(zel::EO_SIMPLE_CLASS_ID)());
    EXPECT_EQ(during->get_repository(), &catalogue_translations);

    unregister_all_classes();
    EXPECT_EQ(keys_of(factory), (id_set{zel::EO_SIMPLE_CLASS_ID, "program_only"}));
    std::unique_ptr<zel::eo_object> after(factory.at(zel::EO_SIMPLE_CLASS_ID)());
    EXPECT_EQ(after->get_repository(), &programs);
    unregister_all_classes();
    EXPECT_EQ(factory.size(), 2u) << "a second take-back changes nothing";
}

TEST_F(catalogue, the_collection_files_its_classes_and_free_takes_them_back)
{
    // The program's factories are shared and may already hold keys, so the test compares with
    // these copies after the release and does not expect empty factories.
    const id_set objects_before = keys_of(zel::get_object_factory());
    const id_set eo_before = keys_of(zel::get_eo_object_factory());
    const id_set assistants_before = keys_of(zel::get_assistant_factory());
    provide_data();
    start();
    EXPECT_TRUE(zel::get_eo_object_factory().count(zel::EO_SIZED_CLASS_ID));
    // Goes through the program's general creation function, which shows that the filed creator is
    // reached from outside the catalogue and not just present as a key.
    std::unique_ptr<zel::eo_object> sized(zel::create_eo_object(zel::EO_SIZED_CLASS_ID));
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->get_repository(), &catalogue_translations);

    free_collection();
    EXPECT_EQ(keys_of(zel::get_object_factory()), objects_before);
    EXPECT_EQ(keys_of(zel::get_eo_object_factory()), eo_before);
    EXPECT_EQ(keys_of(zel::get_assistant_factory()), assistants_before);
}

} // namespace qrvtest::catalogue_class_registry_test
