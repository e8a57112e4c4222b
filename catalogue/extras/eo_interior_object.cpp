// Loose interior parts and their line property.
#include "catalogue/extras/eo_interior_object.h"

#include "catalogue/base/eo_type_ids.h"
#include "catalogue/policies/interior_info.h"

namespace zel {

eoo_interior_info_property::eoo_interior_info_property(translation_repository* repository)
    : eoo_property(repository)
{
}

eoo_interior_info_property::eoo_interior_info_property(const eoo_interior_info_property& other) = default;

eoo_interior_info_property::~eoo_interior_info_property() = default;

void eoo_interior_info_property::set_interior_info(const interior_info* line)
{
    m_line = line;
    changed();
}

eoo_property* eoo_interior_info_property::clone() const
{
    return new eoo_interior_info_property(*this);
}

eo_interior_object::eo_interior_object(translation_repository* repository)
    : eo_quorvane_object(repository), m_line(repository)
{
    m_line.set_id("EOO_INTERIOR_INFO");
    m_line.set_translation_id("GT_INTERIOR");
    add_class_property(&m_line);
}

eo_interior_object::eo_interior_object(const eo_interior_object& other) = default;

eo_interior_object::~eo_interior_object() = default;

eo_object* eo_interior_object::do_clone() const
{
    return new eo_interior_object(*this);
}

void eo_interior_object::add_class_properties()
{
    eo_quorvane_object::add_class_properties();
    add_class_property(&m_line);
}

std::string eo_interior_object::class_id() const
{
    return qrv_eo_interior_object;
}

std::string eo_interior_object::get_qtx_article_code() const
{
    const interior_info* line = m_line.get_interior_info();
    return line ? line->get_eo_group_code(this) : std::string();
}

} // namespace zel
