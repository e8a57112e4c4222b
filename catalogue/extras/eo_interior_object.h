// zel::eo_interior_object: a loose interior part of one of the interior
// product lines (a standard shelf), ordered without being placed. Its
// interior-info property selects the line. The extra orderable and
// wall-mounted objects own these classes and their operation names; the step
// that builds the lines' policies completes them (saving the line by its id
// word, the policy's edge bands, checks and codes).
#pragma once

#include "catalogue/extras/eo_quorvane_object.h"

class interior_info;

namespace zel {

class eoo_interior_info_property : public eoo_property
{
public:
    explicit eoo_interior_info_property(translation_repository* repository);
    eoo_interior_info_property(const eoo_interior_info_property& other);
    ~eoo_interior_info_property() override;

    // Stores the line and tells the owner.
    void set_interior_info(const interior_info* line);
    const interior_info* get_interior_info() const { return m_line; }

    eoo_property* clone() const override;

private:
    const interior_info* m_line = nullptr;
};

class eo_interior_object : public eo_quorvane_object
{
public:
    explicit eo_interior_object(translation_repository* repository);
    eo_interior_object(const eo_interior_object& other);
    ~eo_interior_object() override;

    eoo_interior_info_property* get_interior_info_property() { return &m_line; }
    const eoo_interior_info_property* get_interior_info_property() const { return &m_line; }

    eo_object* do_clone() const override;
    void add_class_properties() override;
    std::string class_id() const override;
    // The line's group code for this part ("I003" for a standard shelf);
    // empty without a line.
    std::string get_qtx_article_code() const override;

private:
    eoo_interior_info_property m_line;
};

} // namespace zel
