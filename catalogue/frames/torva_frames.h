// TfrCatTorva22 and TfrCatTorva38: the twin catalogue frames of the Torva
// wall-panel system in its 22 and 38 mm versions, which also offer the
// Pellam commodes and their parts. The catalogue window builds one of each
// (frCatTorva221, frCatTorva381); no category page shows them, so they are
// reached by name.
//
// From a frame the user places a Torva run with its back panel (measured
// precisely), loose side profiles, plateaus (two clicks, no conflict search,
// no other button released) and corner plateaus; on the Torva page shelves,
// rods that arrive with a clothes hanger, section boxes of three kinds,
// trouser racks, shelf lights (front or middle, from a menu), shelf LED
// strips and the light accessories (the accessories dialog); on the commode
// page Pellam commodes (a 12, 22 or 38 mm top or open, from the thickness
// rows; one commode a press), their glass top or the open commode's glass
// plate, the construction shelf, the glass shelf top, drawers of three front
// heights, the drawers' dividers and inlays and the turning door; on the
// wardrobe page clothes hangers. Grips come from the embedded grips frame,
// colours from four lists (cabinet, drawer box, back wall, profile); a box
// switches the fronts layer, a button arms the match-to-doors tool.
//
// The two frames differ in the line policy of their Torva record and of the
// plateaus, in the cabinet colours (no glass plate in 38 mm) and in the
// trouser rack, which the 38 mm frame gives an inlaying front of the Rundvik
// line's single-drawer height plus 4920.
#pragma once

#include "catalogue/frames/catalogue_frame.h"
#include "catalogue/part_base/module.h"

#include <string>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QRadioButton;
class QStackedWidget;
class TfrGripsAndStrips;
class interior_info;

namespace platform::ui {
class tab_control;
}

class TfrCatTorva : public catalogue_frame
{
public:
    ~TfrCatTorva() override;

    // The accessory list, the colour lists, the thickness rows, the wish-size
    // entry and the captions in the catalogue's language; what is chosen stays chosen.
    void translate() override;
    // Buttons released; the fronts box ticked as the fronts layer is.
    void init_gui() override;

    // Shows the page of the selected accessory entry; an index outside the pages does nothing.
    void lbAccessoriesSelect();
    // The two page keys, translated, the Torva page chosen.
    void fill_accessory_list();
    // The hidden width box: the Rundvik line's standard widths in millimetres, then the wish size, chosen.
    void fill_module_widths();
    void cbModuleWidthsChange();
    // A thickness row chosen: the closed or the open commode's buttons shown; no row, nothing.
    void rgTopThicknessClick();
    // A commode button: one commode of the chosen top (or its own without a row) for the precise tool.
    void sbCommodeClick(QObject* sender);
    // Switches the interiors layer on and the fronts layer as the box is ticked.
    void cbShowFrontsClick();
    // Opens the shelf-light menu at the button's top-left corner; places nothing itself.
    void sbShelfLightClick();
    // Installs the match-to-doors tool; no speed button is released.
    void sbMatchDoorsClick();
    // The accessories dialog on the shelf lights' switch.
    void sbLightAccessoriesClick();

    // The line of the Torva record and of the plateaus.
    const interior_info* line_policy() const { return m_line; }
    const zel::module_info& torva_record() const { return m_torva; }
    const zel::module_info& commode_record() const { return m_commode; }
    // The thicknesses the rows stand for, in their order (0: the open commode).
    const std::vector<int>& top_thicknesses() const { return m_thicknesses; }
    // The thickness of the chosen row; -1 without one.
    int chosen_top_thickness() const;
    const std::vector<std::string>& accessory_keys() const { return m_accessory_keys; }

    QLabel* lblInterior;
    QToolButton* sbInteriorBackwallPrecise;
    QToolButton* sbCabSide;
    QToolButton* sbPlateau;
    QToolButton* sbCornerPlateau;
    QLabel* lblModuleWidths;
    QComboBox* cbModuleWidths;
    QWidget* pnlMatch;
    QToolButton* sbMatchDoors;
    QCheckBox* cbShowFronts;
    platform::ui::tab_control* pcCabParts;
    QWidget* tsAccessories;
    QWidget* tsColors;
    QWidget* tsDrawerboxColors;
    QWidget* tsBackwallColors;
    QWidget* tsProfileColors;
    QWidget* pnlCabAccessor;
    QListWidget* lbAccessories;
    QStackedWidget* pcAccessories;
    QWidget* tsShelves;
    QWidget* tsDrawers;
    QWidget* tsWardrobe;
    QWidget* tsOtherAccessories;
    QWidget* tsOffice;
    QWidget* tsLighting;
    QWidget* tsPullShelves;
    QToolButton* sbShelfLight;
    QGroupBox* rgTopThickness;
    QButtonGroup* rgTopThicknessButtons;
    QToolButton* sbCommode;
    QToolButton* sbCommodeOpen;
    QToolButton* sbGlassPlateTop;
    QToolButton* sbGlassPanel;
    TfrGripsAndStrips* frGripsAndStrips1;
    QMenu* pmShelfLight;
    QAction* miShelfLightFront;
    QAction* miShelfLightMiddle;
    color_row cabinet_colors;
    color_row drawerbox_colors;
    color_row backwall_colors;
    color_row profile_colors;

protected:
    // One frame of the line: its policy id word ("torva_22", "torva_38") and
    // its cabinet colour groups (caption key, colour group).
    using color_defs = std::vector<std::pair<const char*, const char*>>;
    TfrCatTorva(const char* name, QWidget* parent, const char* line_id, color_defs cabinet_defs,
                bool inlaying_rack);

private:
    void build_controls();
    void build_tabs();
    void build_products();
    void build_color_rows(const color_defs& cabinet_defs);

    const interior_info* m_line = nullptr;
    // The 38 mm frame's trouser rack: inlaying, of the Rundvik single-drawer height plus 4920.
    bool m_inlaying_rack = false;
    zel::module_info m_torva;
    zel::module_info m_commode;
    std::vector<int> m_thicknesses;
    std::vector<QRadioButton*> m_thickness_rows;
    std::vector<std::string> m_accessory_keys;
};

class TfrCatTorva22 : public TfrCatTorva
{
public:
    explicit TfrCatTorva22(const char* name, QWidget* parent = nullptr);
};

class TfrCatTorva38 : public TfrCatTorva
{
public:
    explicit TfrCatTorva38(const char* name, QWidget* parent = nullptr);
};
