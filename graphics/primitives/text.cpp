// Text primitive.
#include "graphics/primitives/text.h"

#include "graphics/primitives/primitive_visitor.h"
#include "graphics/primitives/text_format.h"

namespace primitives {

// A string held as a primitive with an empty mesh builder, kept out of shadows and stored as one
// "text" line after the base keys.
text::text()
{
    set_ignore_for_shadows(true);
}

text* text::clone() const
{
    return new text(*this);
}

boundingbox text::get_boundingbox() const
{
    return boundingbox();
}

void text::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string text::class_id() const
{
    return "text";
}

void text::set_text(const std::string& s)
{
    m_text = s;
    set_dirty(true);
}

void text::do_write(std::ostream& os) const
{
    basic_object::do_write(os);
    // Line breaks turn into blanks, so a text of two lines reads back as one.
    record::write_string_line(os, "text", m_text);
}

void text::do_read(std::istream& is)
{
    basic_object::do_read(is);
    expect_word("text", is);
    // Takes the rest of the line, not one word, so blanks inside the text survive.
    m_text = record::read_string_value(is);
}

void text::update_mesh(indexedfaceset&) const {}

} // namespace primitives
