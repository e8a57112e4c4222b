// TfrCatPellam: the catalogue frame of the Pellam bedside units, the bedside
// tables of the Pellam line. From it the user places a whole bedside unit
// (standing on its legs, filled with drawers) through the precise interior
// tool, a Pellam drawer and the glass plate on top of a unit, and picks the
// colours of the boards and of the drawer fronts; its grips frame places grips.
//
// The catalogue window builds the frame, but no subcollection offers it on
// a page: it is reached by its name (frCatPellam1). It has no relabelling:
// its captions stay those of the form, its colour lists are translated when
// they are filled.
#pragma once

#include "catalogue/frames/catalogue_frame.h"
#include "catalogue/part_base/module.h"

#include <utility>
#include <vector>

class TfrGripsAndStrips;

// The drawer fronts' colour groups of the Pellam frames (caption key, group
// name), in their list order: the bedside unit's and the commode's.
const std::vector<std::pair<const char*, const char*>>& pellam_drawer_front_groups();

namespace platform::ui {
class tab_control;
}

class TfrCatPellam : public catalogue_frame
{
public:
    explicit TfrCatPellam(const char* name, QWidget* parent = nullptr);
    ~TfrCatPellam() override;

    // Buttons released, the first colour group of each row shown.
    void init_gui() override;

    // The record every bedside unit takes a copy of: the Pellam policy, the
    // line's smallest width and depth and its highest unit (4100, 4000, 7070).
    const zel::module_info& module_info() const { return m_info; }

    QToolButton* sbPellam;
    QToolButton* sbDrawer;
    QToolButton* sbGlassPlateTop;
    TfrGripsAndStrips* frGripsAndStrips1;
    platform::ui::tab_control* pcCabParts;
    QWidget* tsColors;
    QWidget* tsDrawerColors;
    color_row board_colors;
    color_row drawer_colors;

private:
    void build_controls();
    void build_products();
    void build_color_rows();

    zel::module_info m_info;
};
