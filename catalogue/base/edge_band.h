// zel::edge_band: the edge band of one face of a board part (which face, which
// band types it allows, which is chosen), with an optional rule of the owning
// part that decides at run time whether a type is allowed. Owners keep one
// band per face, save it in their own element and show it in the edge-band
// dialog. The same unit holds the four items of the edge-band choice lists.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace xml {
class tag;
}

namespace zel {

class quorvane_object;

class edge_band
{
public:
    // The faces of a board part.
    enum edge_band_side : std::int32_t
    {
        side_front = 100,
        side_top = 200,
        side_back = 300,
        side_bottom = 400,
        side_left = 500,
        side_right = 600,
    };

    // The band types; -1 while none was chosen.
    enum edge_band_type : std::int32_t
    {
        type_none_chosen = -1,
        type_none = 0,
        type_pvc = 1,
        type_alu = 2,
        type_profile = 3,
    };

    // The owner's rule: (owner, the stored flag of the type asked about, face,
    // type) -> allowed. It is copied with the band, so a copy must not outlive
    // the owner and what the rule is bound to.
    using type_allowed_callback = std::function<bool(quorvane_object*, bool, edge_band_side, edge_band_type)>;

    // Front face, no type allowed, none chosen, no owner.
    edge_band();
    // The flags allow no band, PVC, aluminium and profile in this order. The
    // type is stored as given, unchecked; a face outside the table has an
    // empty face name.
    edge_band(edge_band_side side, edge_band_type type, bool allow_none, bool allow_pvc, bool allow_alu,
              bool allow_profile);

    // Binds the owner and its rule (which may be empty).
    void set_owner(quorvane_object* owner, type_allowed_callback callback);

    // Types 0 to 3: the owner's rule when both rule and owner are bound, else
    // the stored flag. Any other type: false.
    bool is_type_allowed(edge_band_type t) const;
    // Stores the flag of a type 0 to 3; other types are ignored.
    void set_type_allowed(edge_band_type t, bool allowed);
    // Takes a type 0 to 3 whose stored flag is set (the rule is not asked);
    // answers whether the type changed.
    bool set_type(edge_band_type t);
    // The stored flag of the current type; false when none is chosen.
    bool current_type_allowed() const;
    // Moves to t only when t differs, the current type is not allowed and t
    // is (both asked through is_type_allowed, so with the rule).
    void change_type(edge_band_type t);

    edge_band_type get_type() const { return m_type; }
    edge_band_side get_side() const { return m_side; }
    // The translation key of the face ("UIGEN_FRONT" ...); empty for other faces.
    const std::string& get_face_name() const { return m_face_name; }

    // Adds a child "edge_band_<face code>" to the owner's element, holding the
    // type as an integer (-1 included).
    void write_to_xml(xml::tag& element) const;
    // Takes the type from the owner's child "edge_band_<face code>"; without
    // the child the type stays. A value that is not an integer from -1 to 3
    // keeps the type and is logged with the file and the key.
    void read_from_xml(const xml::tag& element);

    // The name of the child element of a face: "edge_band_" and the face code.
    static std::string element_name(edge_band_side side);
    // The translation key of a face code; empty for codes outside the table.
    static std::string face_name(edge_band_side side);

private:
    std::array<bool, 4> m_allowed{};
    edge_band_side m_side = side_front;
    std::string m_face_name;
    edge_band_type m_type = type_none_chosen;
    quorvane_object* m_owner = nullptr;
    type_allowed_callback m_type_allowed;
};

// The four bands of a side board (front 100, back 300, top 200, bottom 400):
// the band of an edge code, null for another code; a type set only where the
// band allows it, answering whether it changed.
struct side_board_bands
{
    edge_band* front;
    edge_band* back;
    edge_band* top;
    edge_band* bottom;

    edge_band* of(int code) const
    {
        switch (code) {
        case edge_band::side_front:
            return front;
        case edge_band::side_back:
            return back;
        case edge_band::side_top:
            return top;
        case edge_band::side_bottom:
            return bottom;
        default:
            return nullptr;
        }
    }
    bool set_type(int code, int type) const
    {
        edge_band* b = of(code);
        const auto t = static_cast<edge_band::edge_band_type>(type);
        return b && b->is_type_allowed(t) && b->set_type(t);
    }
};

// The translation key under which the edge-band dialog and menus offer a
// band type ("UICM_EDGE_BANDING_NONE" ...); empty for -1 and other values.
std::string edge_band_type_key(edge_band::edge_band_type t);

// An item of an edge-band choice list: the item carries it so that a chosen
// item yields its type.
class ui_eb_object
{
public:
    constexpr explicit ui_eb_object(int type) : m_type(type) {}
    int get_type() const { return m_type; }

private:
    int m_type;
};

// The four shared items, for the types 0 to 3; they live from the load of the
// plug-in to its unload.
struct ui_eb_objects
{
    static ui_eb_object* get_none();
    static ui_eb_object* get_pvc();
    static ui_eb_object* get_alu();
    static ui_eb_object* get_profile();
};

} // namespace zel
