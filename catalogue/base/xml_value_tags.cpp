/*
 * Neither function keeps state: one hands its arguments straight to add_value, the other tests for
 * a null element before reading it.
 */
#include "catalogue/base/xml_value_tags.h"

#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

namespace zel {

xml::tag* add_value_subtag(xml::tag& parent, const char* name, const std::string& value)
{
    return add_value(parent, name, value);
}

std::string get_tag_text_or_default(const xml::tag* tag, const std::string& fallback)
{
    return tag ? tag->get_value_as_stdstring() : fallback;
}

} // namespace zel
