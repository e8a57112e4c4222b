// zel::doors::caravo::caravo_angled_grip: the grip of the Caravo line, a leg
// 85 wide over the door's depth with a flange slanted by 33.5 degrees, that
// stands flush against the inner face of the left or right side profile of a
// Caravo door, on its front or its back, from the top of the bottom profile
// up to the door's top zone. It shows only where the panel of its face is
// left out: one piece per hidden segment of that face (each between the
// dividers around it), one piece over the whole height in a door divided
// side by side. Defined in catalogue/doors/styles/caravo/caravo_grip.cpp.
//
// Lengths are tenths of a millimetre; in the grip's frame x runs along the
// door's width, y up and z from the door's back face towards its front.
#pragma once

#include "catalogue/doors/hardware/base_grip.h"

#include <memory>
#include <vector>

namespace zel::doors {

namespace caravo {

class caravo_angled_grip : public base_grip
{
public:
    // 280 x 1000 x 325, in the default profile colour, without pieces.
    explicit caravo_angled_grip(translation_repository* repository);
    // The copy has its own section and pieces.
    caravo_angled_grip(const caravo_angled_grip& other);
    caravo_angled_grip& operator=(const caravo_angled_grip&) = delete;

    // ---- Overrides, in slot order ----

    // A colour of "PROF_ALU".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // The section takes the colour at once, the pieces with the next rebuild.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // Every piece; the section never.
    void do_publish(unsigned flags) override;
    // The section mirrored for the grip's side and face, then the pieces
    // from the segments of its door's front filling.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_CARAVO_ANGLED_GRIP", ", " and the side text.
    std::string get_display_name() const override;
    // The pieces follow the new height.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Snapped to a Caravo door (the reference): against the side profile of
    // the pointer's half, on the back when the pointer is in the back half
    // of the depth, else the front, on the bottom profile. Answers the door's
    // is_angled_grip_allowed; false for any other reference.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // On a Caravo door the height reaches the door's top zone; always true.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::path_extrusion& get_section() const { return m_section; }
    unsigned get_piece_count() const { return static_cast<unsigned>(m_pieces.size()); }
    // The index must be below the count.
    const primitives::path_extrusion& get_piece(unsigned index) const { return *m_pieces[index]; }

private:
    primitives::path_extrusion m_section;
    std::vector<std::unique_ptr<primitives::path_extrusion>> m_pieces;
};

} // namespace caravo

} // namespace zel::doors
