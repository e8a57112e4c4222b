// zel::eo_interior_object: a loose interior part of one of the interior
// product lines (a standard shelf), ordered without being placed. Its
// interior-info property selects the line; a newly chosen line sets up the
// edge bands, and the line checks the part and gives its group code. The
// extra orderable and wall-mounted objects own these classes and their
// operation names. The lines offered are those of the ten interior lines
// whose policy the catalogue holds (list_eo_line_policies), in the lines' order.
#pragma once

#include "catalogue/extras/eo_quorvane_object.h"

#include <vector>

class interior_info;

namespace zel {

// Saved as the child "interior_info" holding the line's id word (none while
// no line is chosen); a word no line bears, the empty one too, reads as none
// and is logged.
class eoo_interior_info_property : public eoo_property
{
public:
    explicit eoo_interior_info_property(translation_repository* repository);
    eoo_interior_info_property(const eoo_interior_info_property& other);
    ~eoo_interior_info_property() override;

    // Stores the line and tells the owner.
    void set_interior_info(const interior_info* line);
    const interior_info* get_interior_info() const { return m_line; }
    // The lines offered, in the lines' order.
    const std::vector<const interior_info*>& get_choices() const { return m_choices; }

    eoo_property* clone() const override;
    // A choice of the lines by full name; a choice stores its line.
    eoo_property_editor* create_editor(QWidget* parent) override;
    void update_editor(eoo_property_editor* editor) override;
    bool update_from_editor(eoo_property_editor* editor) override;
    void do_write_to_xml(xml::tag& element) const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

private:
    const interior_info* m_line = nullptr;
    std::vector<const interior_info*> m_choices;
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
    // A newly chosen line sets up the edge bands; the same line again leaves them.
    void trigger_on_changed(eoo_property* property) override;
    std::vector<eoo_property*> get_controling_properties() const override;
    // Without a line the line property is invalid and no line is asked;
    // with one the line adjusts the part first.
    bool validate_properties() override;
    // The line's display name, a blank and the base's name.
    std::string get_display_name() const override;
    // The line's group code for this part ("I003" for a standard shelf);
    // empty without a line.
    std::string get_qtx_article_code() const override;

private:
    eoo_interior_info_property m_line;
    const interior_info* m_last_line = nullptr;
};

} // namespace zel
