// The catalogue's sized extra orderable objects and their edge-band properties.
#include "catalogue/extras/eo_quorvane_object.h"

#include "modelbase/translation_repository.h"

namespace zel {

namespace {

// Gives a sized loose part six edge-band properties and reaches them by face number. Each property
// wraps an edge_band that decides which types it accepts; the combo lists just those types, and a
// selection is turned back into a type through the same list. Boards and product lines can adjust
// the bands through the face-number methods, which do nothing for a face that has no band. The
// bands start inactive and must be switched on before they count as active.
struct edge_band_property_row
{
    const char* id;
    const char* translation_id;
};

// In the order of the members.
constexpr edge_band_property_row eo_edge_band_rows[] = {
    {"EOO_EDGEBAND_FRONT", "ODN_EDGE_BANDING_FRONT"},   {"EOO_EDGEBAND_BACK", "ODN_EDGE_BANDING_BACK"},
    {"EOO_EDGEBAND_LEFT", "ODN_EDGE_BANDING_LEFT"},     {"EOO_EDGEBAND_RIGHT", "ODN_EDGE_BANDING_RIGHT"},
    {"EOO_EDGEBAND_BOTTOM", "ODN_EDGE_BANDING_BOTTOM"}, {"EOO_EDGEBAND_TOP", "ODN_EDGE_BANDING_TOP"},
};

} // namespace

// The band starts as side_front in all six properties; which face a property serves is settled by
// get_edge_band_property.
eoo_edge_band_property::eoo_edge_band_property(translation_repository* repository)
    : eoo_property(repository),
      m_band(edge_band::side_front, edge_band::type_none_chosen, false, false, false, false)
{
}

eoo_edge_band_property::eoo_edge_band_property(const eoo_edge_band_property& other) = default;

eoo_edge_band_property::~eoo_edge_band_property() = default;

void eoo_edge_band_property::set_type_allowed(int type, bool allowed)
{
    m_band.set_type_allowed(static_cast<edge_band::edge_band_type>(type), allowed);
}

// Returns the band's answer and does not signal; update_from_editor calls changed() itself.
bool eoo_edge_band_property::set_type(int type)
{
    return m_band.set_type(static_cast<edge_band::edge_band_type>(type));
}

eoo_property* eoo_edge_band_property::clone() const
{
    return new eoo_edge_band_property(*this);
}

// The order here fixes the combo positions. If PVC is not allowed, the list is none, aluminium,
// profile, and index 1 means aluminium.
std::vector<edge_band::edge_band_type> eoo_edge_band_property::offered_types() const
{
    std::vector<edge_band::edge_band_type> types;
    for (const auto type : {edge_band::type_none, edge_band::type_pvc, edge_band::type_alu, edge_band::type_profile}) {
        if (m_band.is_type_allowed(type)) {
            types.push_back(type);
        }
    }
    return types;
}

eoo_property_editor* eoo_edge_band_property::create_editor(QWidget* parent)
{
    eoo_combo_property_editor* editor = make_combo_editor(parent);
    update_editor(editor);
    return editor;
}

void eoo_edge_band_property::update_editor(eoo_property_editor* editor)
{
    std::vector<std::string> items;
    // Stays -1 while the current type is not offered, as with the initial type_none_chosen, which
    // is never in the list.
    int index = -1;
    for (const edge_band::edge_band_type type : offered_types()) {
        if (type == m_band.get_type()) {
            index = static_cast<int>(items.size());
        }
        const std::string key = edge_band_type_key(type);
        // Without a repository the untranslated key is shown.
        items.push_back(get_repository() ? get_repository()->get_string(key) : key);
    }
    fill_combo_editor(editor, items, index);
}

bool eoo_edge_band_property::update_from_editor(eoo_property_editor* editor)
{
    auto* combo = dynamic_cast<eoo_combo_property_editor*>(editor);
    if (!combo) {
        return false;
    }
    // The list is built anew, so the index fits only if the allowed types are the same as when the
    // combo was filled. After changing them, call update_editor before reading a choice.
    const std::vector<edge_band::edge_band_type> types = offered_types();
    const int index = combo->get_index();
    // The range check comes first, so an index of -1 reaches neither the list nor the band, and
    // the type stays as it was.
    const bool taken = index >= 0 && index < static_cast<int>(types.size()) &&
                       set_type(types[static_cast<std::size_t>(index)]);
    // A refused type sends no signal.
    if (taken) {
        changed();
    }
    return taken;
}

void eoo_edge_band_property::do_write_to_xml(xml::tag& element) const
{
    eoo_property::do_write_to_xml(element);
    // The band writes into the property's own element, beside what the base has written.
    m_band.write_to_xml(element);
}

void eoo_edge_band_property::do_read_from_xml(const xml::tag& element, const version& application,
                                              const version& collection)
{
    eoo_property::do_read_from_xml(element, application, collection);
    m_band.read_from_xml(element);
}

eo_quorvane_object::eo_quorvane_object(translation_repository* repository)
    : eo_sized_object(repository), m_front(repository), m_back(repository), m_left(repository),
      m_right(repository), m_bottom(repository), m_top(repository)
{
    // Must keep the order of eo_edge_band_rows, as the index pairs the two: 2 gives m_left the
    // EOO_EDGEBAND_LEFT row. A wrong order would save a band under another face's id.
    eoo_edge_band_property* properties[] = {&m_front, &m_back, &m_left, &m_right, &m_bottom, &m_top};
    for (std::size_t i = 0; i < std::size(properties); ++i) {
        properties[i]->set_active(false);
        properties[i]->set_translation_id(eo_edge_band_rows[i].translation_id);
        properties[i]->set_id(eo_edge_band_rows[i].id);
        add_class_property(properties[i]);
    }
}

eo_quorvane_object::eo_quorvane_object(const eo_quorvane_object& other) = default;

eo_quorvane_object::~eo_quorvane_object() = default;

std::string eo_quorvane_object::get_qtx_article_code() const
{
    return {};
}

// The measure itself serves as the type, with no rounding to standard sizes; height and depth work
// the same way.
int eo_quorvane_object::get_width_type() const
{
    return get_width();
}

int eo_quorvane_object::get_height_type() const
{
    return get_height();
}

int eo_quorvane_object::get_depth_type() const
{
    return get_depth();
}

eo_object* eo_quorvane_object::do_clone() const
{
    return new eo_quorvane_object(*this);
}

void eo_quorvane_object::add_class_properties()
{
    eo_sized_object::add_class_properties();
    for (eoo_edge_band_property* p : {&m_front, &m_back, &m_left, &m_right, &m_bottom, &m_top}) {
        add_class_property(p);
    }
}

// The one place that maps a face number to its band. Null for any other number is what the setters
// below test for.
eoo_edge_band_property* eo_quorvane_object::get_edge_band_property(int face)
{
    switch (face) {
    case edge_band::side_front:
        return &m_front;
    case edge_band::side_top:
        return &m_top;
    case edge_band::side_back:
        return &m_back;
    case edge_band::side_bottom:
        return &m_bottom;
    case edge_band::side_left:
        return &m_left;
    case edge_band::side_right:
        return &m_right;
    default:
        return nullptr;
    }
}

const eoo_edge_band_property* eo_quorvane_object::get_edge_band_property(int face) const
{
    // Casting away const is harmless here, because the non-const lookup changes nothing.
    return const_cast<eo_quorvane_object*>(this)->get_edge_band_property(face);
}

// Tells whether the face can carry a band, not whether that band is active.
bool eo_quorvane_object::has_edge_band(int face) const
{
    return get_edge_band_property(face) != nullptr;
}

void eo_quorvane_object::set_edge_band_active(int face, bool active)
{
    if (eoo_edge_band_property* band = get_edge_band_property(face)) {
        band->set_active(active);
    }
}

void eo_quorvane_object::set_edge_band_type_allowed(int face, int type, bool allowed)
{
    if (eoo_edge_band_property* band = get_edge_band_property(face)) {
        band->set_type_allowed(type, allowed);
    }
}

// False for an unknown face. It can also turn false after set_edge_band_type_allowed withdraws the
// type now set.
bool eo_quorvane_object::edge_band_type_allowed(int face) const
{
    const eoo_edge_band_property* band = get_edge_band_property(face);
    return band && band->get_edge_band().current_type_allowed();
}

void eo_quorvane_object::set_edge_band_type(int face, int type)
{
    if (eoo_edge_band_property* band = get_edge_band_property(face)) {
        // The band's answer is dropped, so a caller that must know whether the type was accepted
        // has to read it back.
        band->set_type(type);
    }
}

void eo_quorvane_object::set_edge_band_valid(int face, bool valid)
{
    if (eoo_edge_band_property* band = get_edge_band_property(face)) {
        band->set_valid(valid);
    }
}

} // namespace zel
