// zel::eo_quorvane_object: the catalogue's base of sized extra orderable
// objects (loose boards, loose interior parts). It adds six edge-band
// properties, one per face, which the board or line policy of the concrete
// class activates and configures; the article rules read its three sizes as
// its width, height and depth types. zel::eoo_edge_band_property holds one
// edge band. The extra orderable and wall-mounted objects own these classes
// and their operation names.
#pragma once

#include "catalogue/base/edge_band.h"
#include "catalogue/policies/line_policy_part.h"
#include "modelbase/eo/eo_object.h"

#include <string>
#include <vector>

namespace zel {

// One edge band (face code 100, no type chosen, no type allowed, no owner
// rule), saved as the child "edge_band_100" of the property's element.
class eoo_edge_band_property : public eoo_property
{
public:
    explicit eoo_edge_band_property(translation_repository* repository);
    eoo_edge_band_property(const eoo_edge_band_property& other);
    ~eoo_edge_band_property() override;

    // Sets the allowed flag of a type 0 to 3; others change nothing.
    void set_type_allowed(int type, bool allowed);
    // Takes an allowed type 0 to 3 and answers whether the type changed.
    bool set_type(int type);
    edge_band get_edge_band() const { return m_band; }

    eoo_property* clone() const override;
    // A choice of the allowed types (none, PVC, aluminium, profile, in that
    // order), the band's type chosen; a choice sets the type.
    eoo_property_editor* create_editor(QWidget* parent) override;
    void update_editor(eoo_property_editor* editor) override;
    bool update_from_editor(eoo_property_editor* editor) override;
    void do_write_to_xml(xml::tag& element) const override;
    // The saved type is taken as it stands, allowed or not.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;

private:
    // The allowed types in the editor's order.
    std::vector<edge_band::edge_band_type> offered_types() const;

    edge_band m_band;
};

class eo_quorvane_object : public eo_sized_object, public line_eo_board
{
public:
    // The six edge-band properties, inactive, in the order front, back, left,
    // right, bottom, top.
    explicit eo_quorvane_object(translation_repository* repository);
    eo_quorvane_object(const eo_quorvane_object& other);
    ~eo_quorvane_object() override;

    // ---- Virtual operations after eo_sized_object's, in slot order ----

    // The QTX article code; empty here.
    virtual std::string get_qtx_article_code() const;
    // The values of the width, height and depth properties.
    virtual int get_width_type() const;
    virtual int get_height_type() const;
    virtual int get_depth_type() const;

    // ---- Overrides ----

    eo_object* do_clone() const override;
    void add_class_properties() override;
    // The edge bands by face, for the line policies (line_eo_board).
    bool has_edge_band(int face) const override;
    void set_edge_band_active(int face, bool active) override;
    void set_edge_band_type_allowed(int face, int type, bool allowed) override;
    bool edge_band_type_allowed(int face) const override;
    void set_edge_band_type(int face, int type) override;
    void set_edge_band_valid(int face, bool valid) override;

    // ---- Non-virtual operations ----

    // The property of face 100, 200, 300, 400, 500 or 600; null for any other.
    eoo_edge_band_property* get_edge_band_property(int face);
    const eoo_edge_band_property* get_edge_band_property(int face) const;

private:
    eoo_edge_band_property m_front;
    eoo_edge_band_property m_back;
    eoo_edge_band_property m_left;
    eoo_edge_band_property m_right;
    eoo_edge_band_property m_bottom;
    eoo_edge_band_property m_top;
};

} // namespace zel
