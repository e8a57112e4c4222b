// TfrCatBrantelHanging: the catalogue frame of the Brantel wall-hung
// cabinets. From it the user hangs the three kinds of element (open, with
// drawers, with a flap) on a wall at the element depth chosen or typed in
// cbElementDepths, puts shelves, dividers and turning doors into the
// elements' modules, lays a top panel of 12, 22 or 38 mm over a row of
// elements (pmTopPanel), switches the drawer variant of a placed drawer
// element, takes grips and groove strips from the embedded grips frame, and
// colours the carcasses (the drawer-box colour row is built but its tab
// stays hidden). Its check box cbShowFronts (ticked at first) shows or hides
// the fronts layer; the Brantel subcollection follows it whenever the
// frame's category is shown.
#pragma once

#include "catalogue/frames/catalogue_frame.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;
class TfrGripsAndStrips;

class TfrCatBrantelHanging : public catalogue_frame
{
public:
    explicit TfrCatBrantelHanging(const char* name, QWidget* parent = nullptr);
    ~TfrCatBrantelHanging() override;

    void translate() override;
    // The standard depths with the line's default chosen, the buttons
    // released, the first carcass colour group shown.
    void init_gui() override;

    // The line's standard depths in whole millimetres, the default one chosen
    // (element_depth follows).
    void fill_element_depths();
    // element_depth := the box's millimetres times 10 when the text is a
    // whole number of millimetres within the line's depths (300 to 500 mm);
    // otherwise the text turns red and element_depth stays.
    void cbElementDepthsChange();
    // Switches the interiors layer on and the fronts layer after the check
    // box, then refreshes the views; nothing without a host.
    void cbShowFrontsClick();

    void sbBrantelHangEmptyClick();
    void sbBrantelHangDrawerClick();
    void sbBrantelHangFlapClick();
    void sbBrantelShelfClick();
    void sbDividerClick();
    void sbTurnDoorRegularClick();
    void sbTopPanelClick();
    // A top panel of the thickness (tenths of a millimetre), placed in two clicks.
    void top_panel_click(QAction* item, int thickness);
    void sbSwitchVariantClick();

    // The depth new elements get (0 until the frame is first set up).
    int get_element_depth() const { return element_depth; }

    QLabel* lblElementDepths;
    QComboBox* cbElementDepths;
    QCheckBox* cbShowFronts;
    QToolButton* sbBrantelHangEmpty;
    QToolButton* sbBrantelHangDrawer;
    QToolButton* sbBrantelHangFlap;
    QToolButton* sbTopPanel;
    QMenu* pmTopPanel;
    QAction* miTP12mm;
    QAction* miTP22mm;
    QAction* miTP38mm;
    QToolButton* sbBrantelShelf;
    QTabWidget* pcCabParts;
    QWidget* tsOptions;
    QWidget* tsColors;
    QWidget* tsDrawerColors;
    QWidget* pnlAccessories;
    QToolButton* sbSwitchVariant;
    QToolButton* sbDivider;
    QToolButton* sbTurnDoorRegular;
    // The grips and groove strips for the cabinets' fronts.
    TfrGripsAndStrips* frGripsAndStrips1;
    color_row cabinet_colors;
    color_row drawer_colors;

private:
    // The element (taken over) with the frame's depth to the hanging-element tool.
    void hang_element(zel::object* element, QToolButton* sender);

    int element_depth = 0;
};
