// TfrCatKalder: the catalogue frame of the Kalder interior system, the
// free-standing uprights between floor and ceiling or floor and wall. From
// it the user places a Kalder run in one of the board thicknesses (the
// thickness radios choose the line policy of the frame's record, which every
// new run copies), single uprights, back-wall connectors, top shelves, the
// shelves, bottom plates and glass shelves, the drawer block and drawer box,
// clothes hangers, rods (each with its hangers) and the shoe rack (front, or
// front and back, from a menu); arms the tool that matches interiors to
// doors; picks grips from the embedded grips frame (without its Zubor grip)
// and colours from three colour lists (carcass, the further groups, profiles).
//
// The products are one table of product controls (product()); the frame
// keeps its form's captions and translates only its lists, the hidden
// wish-size entries and the shoe-rack menu. Controls that the form hides
// (the 19 mm radio, module width and part depth boxes, the end side, the
// coloured glass shelf, wire basket, pants rack and other accessories)
// exist with their handlers, and nothing shows them.
#pragma once

#include "catalogue/frames/catalogue_frame.h"
#include "catalogue/part_base/module.h"

#include <string>
#include <vector>

class QAction;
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

class TfrCatKalder : public catalogue_frame
{
public:
    explicit TfrCatKalder(const char* name, QWidget* parent = nullptr);
    ~TfrCatKalder() override;

    // The lists, the wish-size entries and the grips frame in the catalogue's
    // language; the chosen entries stay chosen. The form's captions stay.
    void translate() override;

    // The checked thickness radio (19, then 22, then 38 mm) sets the record's line policy.
    void ShelfThicknessSelect();
    // Shows the page of the selected accessory entry; an index outside the pages does nothing.
    void lbAccessoriesSelect();
    // The four page keys, translated, the shelves page chosen.
    void fill_accessory_list();
    // The hidden width box: the line's standard widths in millimetres, then the wish size, chosen.
    void fill_module_widths();
    void cbModuleWidthsChange();
    // The hidden part-depth box: the line's standard depths (none), then the
    // wish size, chosen; the Kalder shelves take their module's depth again.
    void fill_part_depths();
    void cmbPartDepthChange();
    // Nothing: the part depth is read by each new Kalder shelf.
    void part_depth_changed() {}
    // The two item captions in the catalogue's language.
    void pmShoerackPlaceSidePopup();
    // Opens the shoe-rack menu at the button's top-left corner.
    void sbShoerackKalderClick();
    // Installs the match-to-doors tool; no speed button is released.
    void sbMatchDoorsClick();
    // The accessories dialog; its OK asks the design for an undo step.
    void sbOtherAccessoriesClick();

    // A Kalder run of the record's line policy with a copy of the record and the connection.
    zel::object* make_interior(int preferred_connect) const;

    const zel::module_info& module_info() const { return m_info; }
    // The keys of the accessory pages, in page order.
    const std::vector<std::string>& accessory_keys() const { return m_accessory_keys; }

    QLabel* lblShelfThickness;
    QRadioButton* rb19mm;
    QRadioButton* rb22mm;
    QRadioButton* rb38mm;
    QLabel* lblInterior;
    QToolButton* sbFloorCeiling;
    QToolButton* sbFloorWall;
    QToolButton* sbCabSide;
    QToolButton* sbBackConnector;
    QToolButton* sbTopShelf;
    QWidget* Panel1;
    QToolButton* sbMatchDoors;
    QLabel* lblModuleWidths;
    QComboBox* cbModuleWidths;
    QLabel* lblPartDepth;
    QComboBox* cmbPartDepth;
    QToolButton* sbEndSide;
    QLabel* lblOtherAccessories;
    QToolButton* sbOtherAccessories;
    platform::ui::tab_control* pcCabParts;
    QWidget* tsAccessories;
    QWidget* tsCabColor;
    QWidget* tsExtraColors;
    QWidget* tsProfileColors;
    QWidget* pnlCabAccessor;
    QListWidget* lbAccessories;
    QStackedWidget* pcAccessories;
    QWidget* tsShelves;
    QWidget* tsVintra;
    QWidget* tsGarderobe;
    QWidget* tsGrips;
    QToolButton* sbShoerackKalder;
    TfrGripsAndStrips* frGripsAndStrips1;
    QMenu* pmShoerackPlaceSide;
    QAction* miShoerackFront;
    QAction* miShoerackFrontAndBack;
    color_row cabinet_colors;
    color_row drawerbox_colors;
    color_row profile_colors;

private:
    void build_controls();
    void build_products();
    void build_color_rows();

    zel::module_info m_info;
    std::vector<std::string> m_accessory_keys;
};
