// A board of a line's interior drawn as one box in its colour: the Vintra
// variable interior's plates and base board, the Sennet bookshelf's plates
// and base. The box follows the board's size and colour; what the colour
// does besides (spreading over the line's interior) and the board's name
// stay the line's. Defined in line_board.cpp.
#pragma once

#include "catalogue/part_base/interior_object.h"
#include "graphics/primitives/box.h"

namespace zel {

class line_board : public interior_object
{
public:
    // 5000 x 250 x 3800 until its interior sizes it.
    explicit line_board(translation_repository* repository);

    // The interior object's; the box takes the colour, then spread_color.
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    // The box takes the colour read (the line spreads nothing).
    void on_xml_read(const version& application, const version& collection) override;
    void do_publish(unsigned flags) override;
    // The box fills the board.
    void recalc_primitives() override;

    const primitives::box& get_body() const { return m_body; }

protected:
    // What the line does with a board's new colour.
    virtual void spread_color(const refcount_ptr<object_color>& color) = 0;
    // The board's order text key.
    virtual const char* display_key() const = 0;

private:
    primitives::box m_body;
};

} // namespace zel
