// A plug-in loaded with dlopen: exceptions and modelbase objects cross by type.
#include "modelbase/article/booltree_factory.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/object_reader.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/printer/lines.h"
#include "modelbase/version.h"
#include "modelbase/xml/tag.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <sstream>

namespace modelbase_plugin_boundary_test {

// Loads the plug-in anew for each test and unloads it afterwards. Whatever a test obtains from the
// plug-in, such as objects, leaves or factory entries, has code inside the loaded library, so it
// must be destroyed or unregistered before the test body ends and TearDown closes the handle.
class PluginBoundary : public testing::Test
{
protected:
    void SetUp() override
    {
        // RTLD_NOW resolves every function when loading, so an unresolved one fails here and not
        // in the middle of a test. RTLD_LOCAL keeps the plug-in's symbols out of the global
        // lookup; the tests reach them through the handle.
        handle = dlopen(MODELBASE_TEST_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when the handle is still null.
        if (handle) {
            dlclose(handle);
        }
    }

    // F is the plain function type, such as void(const char*). Nothing checks it against the
    // plug-in's function, so it must be kept in step by hand. Lookup by bare name works because
    // the plug-in declares its entry points extern "C".
    template <class F> F* entry(const char* name)
    {
        void* symbol = dlsym(handle, name);
        EXPECT_NE(symbol, nullptr) << name;
        return reinterpret_cast<F*>(symbol);
    }

    void* handle = nullptr;
};

TEST_F(PluginBoundary, ExceptionsAreCaughtByType)
{
    auto* throw_msg = entry<void()>("plugin_throw_msg");
    try {
        throw_msg();
        // Reached only if the call returns normally; without it a missing exception would pass
        // unnoticed.
        FAIL() << "nothing thrown";
    } catch (const zel_msg_exception& e) {
        EXPECT_STREQ(e.what(), "Could not find subcollection 'fronts' in collection.");
        EXPECT_EQ(e.function(), "plugin_throw_msg");
    }

    auto* parse = entry<void(const char*)>("plugin_parse");
    try {
        parse("<a>\n<b></a>");
        FAIL() << "nothing thrown";
    } catch (const EXML& e) {
        EXPECT_EQ(e.line(), 2);
    }
}

TEST_F(PluginBoundary, ObjectsMadeInThePluginAreUsedAndFreedHere)
{
    auto* create = entry<zel::evaluatable*()>("plugin_create_object");
    auto* write = entry<void(const zel::evaluatable*, xml::tag*)>("plugin_write_object");
    // Allocated by the plug-in and deleted here through the base class, which needs a heap shared
    // by both sides.
    std::unique_ptr<zel::evaluatable> object(create());
    xml::tag root("design");
    write(object.get(), &root);

    // The tree is written as text and parsed back, so the number and the multi-byte character in
    // the name are checked after a full round trip.
    std::ostringstream out;
    root.write_to_stream(out);
    xml::tag back;
    back.parse(out.str(), 1);
    const xml::tag* saved = back.get_subtag("plugin_object");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->get_subtag("width")->get_value_as_int(), 4500);
    EXPECT_EQ(saved->get_subtag("name")->get_value(), "Schrank \xE2\x82\xAC");

    auto* create_line = entry<printer::part*(const char*)>("plugin_create_line");
    std::unique_ptr<printer::part> part(create_line("from the plug-in"));
    // The cast succeeds only if both sides agree on the runtime type of regular_line.
    auto* line = dynamic_cast<printer::regular_line*>(part.get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->get_text(), "from the plug-in");
}

TEST_F(PluginBoundary, LeavesRegisteredByThePluginAreCreatedHere)
{
    entry<void()>("plugin_register_leaf")();
    {
        // The inner scope releases the leaf before its creator is unregistered and the library is
        // closed.
        refcount_ptr<zel::article::booltree_leaf> leaf(
            zel::article::get_booltree_factory().create("PT_PLUGIN"));
        ASSERT_TRUE(leaf);
        leaf->set_operator(zel::article::PO_EQUAL);
        leaf->set_compare_value("from plug-in");
        // An empty evaluatable is enough: the plug-in's leaf ignores its argument and compares its
        // own fixed text with the value set above.
        EXPECT_TRUE(leaf->evaluate(zel::evaluatable()));
        auto* node = static_cast<zel::article::booltree_node*>(leaf.get());
        EXPECT_NE(dynamic_cast<zel::article::booltree_leaf*>(node), nullptr);
    }
    entry<void()>("plugin_unregister_leaf")();
    EXPECT_FALSE(zel::article::get_booltree_factory().is_registered("PT_PLUGIN"));
}

struct sized_visitor : zel::visitor, zel::base_visitor<zel::sized_object>
{
    void visit(zel::sized_object& o) override { widths.push_back(o.get_width()); }
    std::vector<int> widths;
};

TEST_F(PluginBoundary, ObjectsOfThePluginAreCreatedVisitedAndReadHere)
{
    entry<void()>("plugin_register_objects")();
    {
        std::unique_ptr<zel::object> part(zel::create_object("qrv_plugin_part"));
        ASSERT_TRUE(part);
        auto* sized = dynamic_cast<zel::sized_object*>(part.get());
        ASSERT_NE(sized, nullptr);
        sized->set_size({4500, 100, 200});
        sized_visitor v;
        // The visitor has no visit for the plug-in's class, so accept finds its match one level
        // up, in sized_object. With go_up false it would stop before that.
        EXPECT_TRUE(part->accept(v, true)); // passes from the plug-in's class to the library's
        EXPECT_EQ(v.widths, std::vector<int>{4500});

        xml::tag element;
        part->write_to_xml(element);
        zel::object_reader reader(zel::version("1.0"), zel::version("1.0"), "plugin.zel");
        // The reader has to create the object from its class id, so the plug-in's factory entry
        // must still be registered here.
        std::unique_ptr<zel::object> back = reader.read_object(element);
        reader.finish();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->class_id(), "qrv_plugin_part");
        EXPECT_EQ(dynamic_cast<zel::sized_object&>(*back).get_width(), 4500);
    }
    // The registered creator is a lambda inside the plug-in, so the entry has to go before the
    // library is unloaded.
    entry<void()>("plugin_unregister_objects")();
    EXPECT_EQ(zel::create_object("qrv_plugin_part"), nullptr);
}

TEST(ModelbaseVersion, IsCompiledIn)
{
    EXPECT_STREQ(modelbase_version(), ZEL_PROJECT_VERSION_FOR_TEST);
}

} // namespace modelbase_plugin_boundary_test
