// An object's or a whole design's text, keys taken out of it or given other values, and
// the object a text holds read as a design read names its file
// ("design.zelqv"), for the tests of the door system and its rails.
#pragma once

#include "modelbase/objects/object.h"
#include "modelbase/objects/object_reader.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/text_patterns.h"

#include <memory>
#include <sstream>
#include <string>

namespace design_text {

inline std::string text_of(const zel::object& o)
{
    xml::tag element;
    o.write_to_xml(element);
    std::ostringstream out;
    element.write_to_stream(out);
    return out.str();
}

// A whole design's text.
inline std::string text_of(const zel::object_space& space)
{
    xml::tag element;
    space.write_to_xml(element);
    std::ostringstream out;
    element.write_to_stream(out);
    return out.str();
}

// The first element of the key with another value.
inline std::string with_value(const std::string& text, const std::string& key, const std::string& value)
{
    return zel_test::replace_first_match(text, "<" + key + ">[^<]*</" + key + ">",
                                         "<" + key + ">" + value + "</" + key + ">");
}

// The first element of the key taken out.
inline std::string without(const std::string& text, const std::string& key)
{
    return zel_test::replace_first_match(text, "<" + key + ">[^<]*</" + key + ">", "");
}

inline std::unique_ptr<zel::object> read_design_object(const std::string& text)
{
    xml::tag element;
    element.parse(text, xml::ignore_whitespace_between_elements);
    zel::xml_read_source source("design.zelqv");
    zel::object_reader reader(zel::version("1.4.1.0"), zel::version("1.21.13.0"), "design.zelqv");
    std::unique_ptr<zel::object> o = reader.read_object(element);
    reader.finish();
    return o;
}

} // namespace design_text
