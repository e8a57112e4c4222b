// TfrCatPellamCommode: the catalogue frame of the Pellam commodes, the
// bedroom chests of drawers of the Pellam line, on the Pellam page. From it
// the user places a whole commode, closed (a top plate of 12, 22 or 38 mm)
// or open, of a height chosen in drawer units, and the parts that go onto
// and into commodes: the glass plate on the top plate, a construction shelf,
// a glass shelf top, the drawers' inserts and grips. A check box switches
// the fronts layer of the room; three colour rows offer the commode boards,
// the drawer fronts and the glass plates.
//
// The commode buttons hand a new commode (its top thickness from the
// thickness row, a copy of the frame's creation record with the chosen
// height) to the precise interior tool, one commode a press. The drawer
// buttons make onlaying commode drawers of 1H, 1½H and 2H, the door button
// the commode's turning door; the open commode's glass plate and the
// headboard panel beside a bed have their buttons too.
#pragma once

#include "catalogue/frames/catalogue_frame.h"
#include "catalogue/part_base/module.h"

#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TfrGripsAndStrips;
class pellam_commode_info;

namespace platform::ui {
class tab_control;
}

// What the frames that offer Pellam commodes share: the top-thickness rows
// (the line's thicknesses, then 0 for the open commode, "GT_OPEN") and the
// commode press.
//
// Fills the group with one row a thickness, the chosen row kept; the
// thicknesses are set again (never more rows than the line has, plus one).
void fill_commode_thickness_rows(QGroupBox* group, QButtonGroup* buttons, std::vector<QRadioButton*>& rows,
                                 std::vector<int>& thicknesses);
// The thickness of the chosen row (0: the open commode); -1 without a chosen row.
int chosen_commode_thickness(const QButtonGroup* buttons, const std::vector<int>& thicknesses);
// One commode for the precise interior tool (no conflict search, not into the
// part under the mouse), the frame's other buttons released: of the thickness
// when one is chosen (the record then takes the commode's policy), one
// module, no back panel, a copy of the record, the record's height and depth.
void press_pellam_commode(zel::module_info& record, int thickness, const QWidget* frame, QObject* sender);
// An onlaying commode drawer of the line's 1H (1), 1½H (2) or 2H (3) front.
zel::object* new_pellam_commode_drawer(int which);
// The commode's turning door without aluminium frame; the high-gloss door is a plain turning door of variant 1.
zel::object* new_pellam_commode_door(bool high_gloss);

class TfrCatPellamCommode : public catalogue_frame
{
public:
    explicit TfrCatPellamCommode(const char* name, QWidget* parent = nullptr);
    ~TfrCatPellamCommode() override;

    // Captions, hints and lists in the catalogue's language; the chosen top
    // thickness and height stay chosen.
    void translate() override;
    // Buttons released, the first board colours shown, the options page in
    // front, the 12 mm top chosen.
    void init_gui() override;

    // A thickness row chosen: the heights listed again (the chosen row kept), then the height applied.
    void rgTopThicknessClick();
    // A height chosen: the record's height, then the commode buttons.
    void cbModuleHeightsChange();
    // Switches the interiors layer on and the fronts layer as the box is ticked.
    void cbShowFrontsClick();
    // Ticks the box as the fronts layer is.
    void show_fronts_from_layers();
    // A commode button: a commode of the chosen top thickness and height for the precise interior tool.
    void sbCommodeClick(QObject* sender);

    // The heights in whole millimetres with their drawer units ("896 (4.5)"),
    // the chosen row kept (else the line's default row); then apply_module_height.
    void fill_module_heights();
    // The record's height from the chosen row; the closed or open commode's buttons shown.
    void apply_module_height();

    // The top thickness of the chosen row (0: the open commode); -1 without a chosen row.
    int chosen_top_thickness() const;
    const zel::module_info& module_info() const { return m_info; }
    // The thicknesses the rows stand for, in their order.
    const std::vector<int>& top_thicknesses() const { return m_thicknesses; }

    QLabel* lblModuleHeights;
    QComboBox* cbModuleHeights;
    QGroupBox* rgTopThickness;
    QButtonGroup* rgTopThicknessButtons;
    QToolButton* sbWallPanelStd;
    QToolButton* sbCommode;
    QToolButton* sbCommodeOpen;
    QToolButton* sbGlassPlateTop;
    QToolButton* sbGlassPanel;
    QCheckBox* cbShowFronts;
    platform::ui::tab_control* pcCabParts;
    QWidget* tsOptions;
    QWidget* pnlAccessories;
    QWidget* tsColors;
    QWidget* tsDrawerColors;
    QWidget* tsGlassplateColors;
    TfrGripsAndStrips* frGripsAndStrips1;
    color_row board_colors;
    color_row drawer_colors;
    color_row glassplate_colors;

private:
    const pellam_commode_info* policy() const;
    void build_controls();
    void build_products();
    void build_color_rows();
    // The rows of the thickness group from the line's thicknesses and the open commode.
    void fill_top_thicknesses();
    // Whether the product of the button can be placed (its class is built).
    bool offered(const QToolButton* button) const;

    zel::module_info m_info;
    std::vector<int> m_thicknesses;
    std::vector<QRadioButton*> m_thickness_rows;
};
