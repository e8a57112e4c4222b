// Extra orderable objects: properties and their owner, copies, validation,
// names, XML through the factory, and the catalogue of types.
#include "object_fixtures.h"

#include "modelbase/eo/eo_catalogue.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/space/object_space.h"

#include <memory>

namespace modelbase_eo_objects_test {

using zeltest::make_color;

// Each test starts with creators registered for the plain and the sized class id, so reading a
// space from XML and creating an instance from a catalogue type can both turn a stored class id
// into an object.
class EoObjects : public zeltest::object_model_test
{
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base fixture's preparation has to
        // be run by hand, and it comes before the entries below.
        object_model_test::SetUp();
        // Assigning through the subscript overwrites an existing entry, so running this again for
        // the next test does no harm. The creator returns a bare new object that the receiver has
        // to own.
        zel::get_eo_object_factory()[zel::EO_SIMPLE_CLASS_ID] = [] { return new zel::eo_object(nullptr); };
        zel::get_eo_object_factory()[zel::EO_SIZED_CLASS_ID] = [] {
            return new zel::eo_sized_object(nullptr);
        };
    }
};

TEST_F(EoObjects, PropertiesTellTheirOwnerAndCopiesStandAlone)
{
    zel::eo_sized_object board(nullptr);
    std::vector<std::string> changes;
    // The callback gets the owning object as well as the property. Comparing the owner's address
    // with board shows which object reported the change, which an id alone could not.
    board.set_on_changed([&](zel::eo_object* o, zel::eoo_property* p) {
        changes.push_back((o == &board ? "board " : "other ") + p->get_id());
    });
    ASSERT_EQ(board.get_properties().size(), 4u);
    EXPECT_EQ(board.find_property(zel::EOO_DEPTH), board.get_depth_property());
    EXPECT_EQ(board.find_property("EOO_NONE"), nullptr);
    board.get_width_property()->set_value(190);
    // A change is reported only when the value differs: 0 to 190 adds one entry, 190 to 190 adds
    // none, and the colour adds the second.
    board.get_width_property()->set_value(190); // no change
    board.get_color_property()->set_color(make_color("WHITE"));
    EXPECT_EQ(changes, (std::vector<std::string>{"board EOO_WIDTH", "board EOO_COLOR"}));

    std::unique_ptr<zel::eo_object> copy(board.clone());
    auto* sized = dynamic_cast<zel::eo_sized_object*>(copy.get());
    ASSERT_NE(sized, nullptr);
    EXPECT_NE(copy->get_id(), board.get_id());
    EXPECT_EQ(sized->get_width(), 190);
    ASSERT_EQ(copy->get_properties().size(), 4u);
    // The copy's lookup must lead to its own property, whose owner is the copy. A pointer carried
    // over from board would let edits of one object reach the other.
    EXPECT_EQ(copy->find_property(zel::EOO_WIDTH), sized->get_width_property());
    EXPECT_EQ(sized->get_width_property()->get_owner(), copy.get());
    sized->get_width_property()->set_value(250); // the copy has no callback
    EXPECT_EQ(board.get_width(), 190);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(EoObjects, ValidationNamesAndStandardProperties)
{
    auto white = make_color("WHITE");
    auto group = refcount_ptr<zel::color_group>(new zel::color_group("G"));
    zel::eo_sized_object board(nullptr);
    board.set_base_id("EOO_TYPE_END_SIDE");
    EXPECT_EQ(board.get_display_name(), "EOO_TYPE_END_SIDE");
    board.set_display_key("EOO_END_SIDE_NAME");
    // The base id serves as the display name only until a display key is set; from then on the key
    // wins.
    EXPECT_EQ(board.get_display_name(), "EOO_END_SIDE_NAME");
    EXPECT_FALSE(board.validate_properties()); // no colour yet
    board.get_color_property()->set_color(white);
    EXPECT_TRUE(board.validate_properties());
    // The group has no colours in it, so the white that passed a moment ago now fails.
    board.get_color_property()->set_master_group(group);
    EXPECT_FALSE(board.validate_properties()); // not in the master group
    // An inactive property is left out of validation, so the board passes although white is still
    // outside the group. It still counts among the four standard properties below.
    board.get_color_property()->set_active(false);
    EXPECT_TRUE(board.validate_properties());
    EXPECT_EQ(board.get_standard_properties().size(), 4u);
    EXPECT_EQ(board.get_width_property()->get_value_text(), "0");
}

TEST_F(EoObjects, XmlThroughTheSpace)
{
    auto white = make_color("WHITE");
    // The colour read back is compared by pointer further down, so white must be in the repository
    // before the XML is read.
    zel::get_color_repos().insert(white);
    zel::object_space space(nullptr);
    auto* board = new zel::eo_sized_object(nullptr);
    board->set_base_id("EOO_TYPE_STD_SHELF");
    board->set_amount(3);
    board->get_depth_property()->set_value(5400);
    board->get_height_property()->set_active(false);
    board->get_color_property()->set_color(white);
    space.add_eo_object(board);
    // A plain object beside the sized one shows that the class of each entry survives: the second
    // one must not come back as a sized object.
    space.add_eo_object(new zel::eo_object(nullptr));
    xml::tag element;
    space.write_to_xml(element);
    zel::object_space copy(nullptr);
    copy.read_from_xml(element, zel::version("1.0.0.0"), zel::version("1.0.0.0"));
    ASSERT_EQ(copy.get_eo_objects().size(), 2u);
    auto* read = dynamic_cast<zel::eo_sized_object*>(copy.get_eo_objects()[0]);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->get_id(), board->get_id());
    EXPECT_EQ(read->get_base_id(), "EOO_TYPE_STD_SHELF");
    EXPECT_EQ(read->get_amount(), 3);
    EXPECT_EQ(read->get_depth(), 5400);
    EXPECT_FALSE(read->get_height_property()->is_active());
    EXPECT_EQ(read->get_color_property()->get_color().get(), white.get());
    EXPECT_EQ(dynamic_cast<zel::eo_sized_object*>(copy.get_eo_objects()[1]), nullptr);

    // The list operations: replace and delete keep the order.
    auto* replacement = new zel::eo_object(nullptr);
    EXPECT_TRUE(copy.replace_eo_object(1, replacement));
    EXPECT_EQ(copy.get_eo_objects()[1], replacement);
    // Deleting index 0 moves the replacement from index 1 to 0. With one entry left, index 4 is
    // out of range and is answered with false.
    EXPECT_TRUE(copy.delete_eo_object(0));
    EXPECT_EQ(copy.get_eo_objects(), std::vector<zel::eo_object*>{replacement});
    EXPECT_FALSE(copy.delete_eo_object(4));
}

TEST_F(EoObjects, CatalogueTypesCreateInstances)
{
    refcount_ptr<zel::eoo_object_category> root(
        new zel::eoo_object_category("EOO_CAT_ROOT", "EOO_CAT_ROOT", nullptr));
    refcount_ptr<zel::eoo_object_category> boards(
        new zel::eoo_object_category("CAT_BOARDS", "UI_BOARDS", nullptr));
    refcount_ptr<zel::eoo_object_type> end_side(
        new zel::eoo_object_type("EOO_TYPE_END_SIDE", "UI_END_SIDE", nullptr));
    end_side->set_eo_object_id(zel::EO_SIZED_CLASS_ID);
    refcount_ptr<zel::eoo_object_type> unknown(new zel::eoo_object_type("EOO_TYPE_X", "UI_X", nullptr));
    // No creator is registered under this id, so creating an instance yields null instead of an
    // object.
    unknown->set_eo_object_id("qrv_eo_missing");
    boards->get_object_types().push_back(end_side);
    boards->get_object_types().push_back(unknown);
    root->get_categories().push_back(boards);
    EXPECT_EQ(root->get_categories()[0]->get_display_name(), "UI_BOARDS");

    // The caller owns the new instance. It takes its class from the type's object id, its base id
    // from the type's first argument and its display name from the second.
    std::unique_ptr<zel::eo_object> o(end_side->create_instance());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->class_id(), zel::EO_SIZED_CLASS_ID);
    EXPECT_EQ(o->get_base_id(), "EOO_TYPE_END_SIDE");
    EXPECT_EQ(o->get_display_name(), "UI_END_SIDE");
    EXPECT_EQ(unknown->create_instance(), nullptr);
}

} // namespace modelbase_eo_objects_test
