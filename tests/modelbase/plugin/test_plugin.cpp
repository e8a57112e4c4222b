// A small plug-in for the tests: it throws the system's exceptions and makes
// modelbase objects that the loading program then uses and frees.
#include "modelbase/article/booltree_factory.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/printer/lines.h"
#include "modelbase/xml/tag.h"
#include "util/zel_exception.h"

namespace {

class plugin_leaf : public zel::article::booltree_leaf
{
public:
    bool evaluate(const zel::evaluatable&) const override { return compare_string("from plug-in", false); }
};

zel::article::booltree_leaf* create_plugin_leaf()
{
    return new plugin_leaf;
}

// An object of the plug-in that saves itself as XML.
class plugin_object : public zel::evaluatable
{
public:
    void write_to_xml(xml::tag& parent) const
    {
        auto* element = new xml::tag("plugin_object");
        auto* width = new xml::tag("width");
        width->set_value(4500);
        element->add_subtag(width);
        auto* name = new xml::tag("name");
        name->set_value("Schrank \xE2\x82\xAC");
        element->add_subtag(name);
        parent.add_subtag(element);
    }
};

// A catalogue-like part: filed in the object factory, created and visited by the program.
class plugin_part : public zel::sized_object
{
public:
    plugin_part() : sized_object(nullptr) { set_id("plugin_part"); }
    object* do_clone() const override { return new plugin_part(*this); }
    std::string class_id() const override { return "qrv_plugin_part"; }
    bool accept(zel::visitor& v, bool go_up) override
    {
        return zel::visit_as<plugin_part>(*this, v) || (go_up && sized_object::accept(v, go_up));
    }
};

} // namespace

extern "C" {

void plugin_register_objects()
{
    zel::get_object_factory()["qrv_plugin_part"] = [] { return static_cast<zel::object*>(new plugin_part); };
}

void plugin_unregister_objects()
{
    zel::get_object_factory().erase("qrv_plugin_part");
}

void plugin_throw_msg()
{
    ZEL_THROW_MSG("Could not find subcollection 'fronts' in collection.");
}

void plugin_parse(const char* text)
{
    xml::tag t;
    t.parse(text, 1);
}

zel::evaluatable* plugin_create_object()
{
    return new plugin_object;
}

void plugin_write_object(const zel::evaluatable* object, xml::tag* parent)
{
    dynamic_cast<const plugin_object&>(*object).write_to_xml(*parent);
}

printer::part* plugin_create_line(const char* text)
{
    return new printer::regular_line(text);
}

void plugin_register_leaf()
{
    zel::article::get_booltree_factory().register_leaf("PT_PLUGIN", create_plugin_leaf);
}

void plugin_unregister_leaf()
{
    zel::article::get_booltree_factory().unregister_leaf("PT_PLUGIN");
}
}
