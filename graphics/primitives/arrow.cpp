// Arrow primitive.
#include "graphics/primitives/arrow.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/primitive_visitor.h"
#include "graphics/primitives/text_format.h"

namespace primitives {

arrow::arrow()
{
    // Copies don't run this constructor; they get the flag from the source through
    // basic_object::copy_values.
    set_ignore_for_shadows(true);
}

arrow* arrow::clone() const
{
    // The copy has the sizes and base values but no parent or children, and the caller has to
    // delete it.
    return new arrow(*this);
}

void arrow::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string arrow::class_id() const
{
    return "arrow";
}

void arrow::set_length(double l)
{
    m_length = l;
    // Marked even when the length is unchanged, so the next get_mesh always rebuilds.
    set_dirty(true);
}

void arrow::set_head_size(double head_base, double head_length)
{
    m_head_base = head_base;
    m_head_length = head_length;
    set_dirty(true);
}

void arrow::do_write(std::ostream& os) const
{
    // The base keys go first, and do_read expects the same order, so a new key must be added at
    // the same place in both.
    basic_object::do_write(os);
    record::write_number_line(os, "length", m_length);
    record::write_number_line(os, "head_base", m_head_base);
    record::write_number_line(os, "head_length", m_head_length);
}

void arrow::do_read(std::istream& is)
{
    basic_object::do_read(is);
    expect_word("length", is);
    m_length = record::read_number(is);
    expect_word("head_base", is);
    m_head_base = record::read_number(is);
    expect_word("head_length", is);
    m_head_length = record::read_number(is);
}

void arrow::update_mesh(indexedfaceset& m) const
{
    m.create_mesh(*this);
}

} // namespace primitives
