// Child elements with values and the text of an XML file.
#include "Main/documents/xml_elements.h"

#include "modelbase/xml/tag.h"
#include "modelbase/xml/tag_text.h"


// Builds child elements on the heap and hands them to their parent tag, whose tree xml_file_text
// then turns into a file's text. The wide overload only converts to UTF-8 and passes on to the
// narrow one.
xml::tag* add_text_element(xml::tag& parent, const std::string& name, const std::string& text)
{
    auto* child = new xml::tag(name);
    child->set_value(text);
    parent.add_subtag(child);
    return child;
}

xml::tag* add_text_element(xml::tag& parent, const std::string& name, const std::wstring& text)
{
    std::string utf8;
    for (wchar_t wc : text) {
        auto c = static_cast<char32_t>(wc);
        // The unsigned cast makes a negative wchar_t a huge number, so this test catches it as
        // well; such values and surrogates are replaced by U+FFFD.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            // The lead byte takes the high bits and each following byte six more: U+00E9 gives C3
            // A9.
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // U+20AC gives E2 82 AC.
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (c >> 18));
            utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return add_text_element(parent, name, utf8);
}

xml::tag* add_integer_subtag(xml::tag& parent, const std::string& name, int value)
{
    auto* child = new xml::tag(name);
    child->set_value(value);
    parent.add_subtag(child);
    return child;
}

std::string xml_file_text(const xml::tag& root)
{
    std::string text = xml::iso_8859_1_declaration;
    xml::append_tree_text(text, root);
    return text;
}
