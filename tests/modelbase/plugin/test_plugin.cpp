// A small plug-in for the tests: it throws the system's exceptions and makes
// modelbase objects that the loading program then uses and frees.
#include "modelbase/article/booltree_factory.h"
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

} // namespace

extern "C" {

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
