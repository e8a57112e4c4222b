// Types a design cannot recreate: what a written design holds without a
// creator (top-level objects, children at any depth, extra orderable objects),
// and what a read skipped, collected by the innermost report only.
#include "space_fixtures.h"

#include "modelbase/eo/eo_object.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/unknown_types.h"
#include "modelbase/xml/tag.h"

namespace modelbase_unknown_types_test {

using zeltest::test_part;
using zeltest::test_shelf;

// A part of a class that the factory does not know.
class unfiled_part : public test_part
{
public:
    object* do_clone() const override { return new unfiled_part(*this); }
    std::string class_id() const override { return "unfiled_part"; }
};

class UnknownTypes : public zeltest::space_test
{
protected:
    void SetUp() override
    {
        space_test::SetUp();
        zel::get_eo_object_factory()[zel::EO_SIMPLE_CLASS_ID] = [] { return new zel::eo_object(nullptr); };
        zel::get_eo_object_factory().erase(zel::EO_SIZED_CLASS_ID);
    }
    void TearDown() override
    {
        zel::get_eo_object_factory().erase(zel::EO_SIMPLE_CLASS_ID);
        space_test::TearDown();
    }

    // A cabinet with an unfiled part holding a shelf and another unfiled
    // part, an unfiled part of its own, a simple and two sized extra objects.
    std::unique_ptr<xml::tag> written_design()
    {
        auto* cabinet = new test_part();
        auto* inner = new unfiled_part();
        inner->add_child_object(new test_shelf());
        inner->add_child_object(new unfiled_part());
        cabinet->add_child_object(inner);
        space->add_object(cabinet);
        space->add_object(new unfiled_part());
        space->add_eo_object(new zel::eo_object(nullptr));
        space->add_eo_object(new zel::eo_sized_object(nullptr));
        space->add_eo_object(new zel::eo_sized_object(nullptr));
        auto element = std::make_unique<xml::tag>();
        space->write_to_xml(*element);
        return element;
    }
};

TEST_F(UnknownTypes, AWrittenDesignNamesEveryElementNoCreatorCouldRead)
{
    const std::unique_ptr<xml::tag> element = written_design();
    const zel::type_counts expected{{"unfiled_part", 3}, {zel::EO_SIZED_CLASS_ID, 2}};
    EXPECT_EQ(zel::unreadable_types(*element), expected);
    EXPECT_EQ(zel::describe_types(expected), "EOO_TYPE_SIZED (2), unfiled_part (3)");
}

TEST_F(UnknownTypes, AReadReportsWhatItSkipped)
{
    const std::unique_ptr<xml::tag> element = written_design();
    zel::unknown_type_report outer;
    {
        zel::unknown_type_report report;
        zel::object_space copy(nullptr);
        copy.read_from_xml(*element, zel::version(), zel::version());
        // The unfiled part below the cabinet goes with the shelf and the part inside it.
        EXPECT_EQ(report.types(), (zel::type_counts{{"unfiled_part", 2}, {zel::EO_SIZED_CLASS_ID, 2}}));
        EXPECT_EQ(copy.get_toplevel_objects().size(), 1u);
        EXPECT_EQ(copy.get_eo_objects().size(), 1u);
    }
    EXPECT_TRUE(outer.empty()) << "only the innermost report collects";

    zel::object_space again(nullptr);
    again.read_from_xml(*element, zel::version(), zel::version());
    EXPECT_EQ(outer.types().at("unfiled_part"), 2) << "the outer report collects once the inner one is gone";
}

TEST_F(UnknownTypes, WithEveryCreatorFiledNothingIsUnreadable)
{
    zel::get_object_factory()["unfiled_part"] = [] { return new unfiled_part(); };
    zel::get_eo_object_factory()[zel::EO_SIZED_CLASS_ID] = [] { return new zel::eo_sized_object(nullptr); };
    const std::unique_ptr<xml::tag> element = written_design();
    EXPECT_TRUE(zel::unreadable_types(*element).empty());
    zel::unknown_type_report report;
    zel::object_space copy(nullptr);
    copy.read_from_xml(*element, zel::version(), zel::version());
    EXPECT_TRUE(report.empty());
    zel::get_object_factory().erase("unfiled_part");
}

} // namespace modelbase_unknown_types_test
