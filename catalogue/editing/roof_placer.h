// zel::interior_roof_placer: puts one new roof on top of a walled interior
// with the mouse. While the mouse moves over the view it shows a placing box
// sized and positioned as the roof would lie on the interior under the
// cursor (an error box at the cursor over anything else, or while it has no
// board); a click commits: the roof goes into the object space with the
// box's turn, position and size, the interior below is lowered to the roof's
// underside where it reaches higher, the roof joints and the door systems
// beneath follow, and one undo point covers it all. An extended roof is
// first measured in the roof measuring dialog. The placer keeps the board
// the roof is made of and, when given one, a colour. The roof tool
// (catalogue/editing/roof_tool.h) and the low-interior assistant drive it.
#pragma once

#include "catalogue/editing/roof_tool.h"
#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <functional>
#include <memory>
#include <string>

namespace zel {

class object_space;
class placebox;
class roof;
class translation_repository;
class walled_interior;

class interior_roof_placer : public roof_placer
{
public:
    // The placing box is made and shown in the space; the roof (an extended
    // roof when extended) is held as its master; no board, no colour, no target.
    interior_roof_placer(translation_repository* repository, object_space* space, bool extended);
    // Destroys the roof still held and the placing box.
    ~interior_roof_placer() override;
    interior_roof_placer(const interior_roof_placer&) = delete;
    interior_roof_placer& operator=(const interior_roof_placer&) = delete;

    bool commit() override;
    std::string get_refusal() const override { return m_refusal; }
    // The interior under the cursor (the first object without parent that is
    // no placing box decides), or the error box 20000 x 250 x 6000 at the
    // cursor point.
    void track(int x, int y, camera* view_camera, projector* view_projector) override;
    // Keeps the board and gives it to the held roof (its colour and
    // thickness), then the held colour again.
    void set_board_info(const board_info* board) override;
    void set_color(const refcount_ptr<object_color>& color);

    // Fits the box on the interior: its plan, on its top, the board's
    // thickness high, the depth grown by 1300 for an extended roof and held
    // to the board's largest width, kept under the ceiling and the slopes.
    // Without a board the box shows the error state at the interior's top.
    void place_on_interior(walled_interior* interior);
    bool has_error() const;

    const board_info* get_board_info() const { return m_board; }
    bool is_extended() const { return m_extended; }
    placebox& get_placebox() const { return *m_box; }
    // The roof held until the commit; null after it.
    roof* get_roof() const { return m_roof.get(); }
    // The interior the box was last fitted on, looked up by its id; null
    // when there is none or it has gone.
    walled_interior* get_target() const;

private:
    std::string m_refusal;
    translation_repository* m_repository;
    object_space* m_space;
    std::unique_ptr<placebox> m_box;
    const board_info* m_board = nullptr;
    bool m_extended;
    std::string m_target_id;
    std::unique_ptr<roof> m_roof;
    refcount_ptr<object_color> m_color;
};

// The roof measuring dialog, shown modally on the placing box before an
// extended roof is committed: 1 OK, 2 Cancel, 3 OK while the box is in error.
using roof_measure_dialog = std::function<int(placebox& box)>;
// Installs the dialog (the program, tests) and answers the one before.
// Without one an extended roof is not committed (a log line says so).
roof_measure_dialog set_roof_measure_dialog(roof_measure_dialog dialog);
// Shows the installed dialog on the box and answers its result; 0 (and a
// log line naming what was not measured) when none is installed.
int show_roof_measure_dialog(placebox& box, const char* what);

} // namespace zel
