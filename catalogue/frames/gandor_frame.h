// TfrCatGandor: the catalogue frame of the Gandor line, a wardrobe interior
// behind its own top-hung sliding doors. From it the user places a Gandor
// interior with its back wall (22 or 38 mm outer sides), Gandor drawer sets,
// variable drawer boxes, Gandor shelves and their shelf lights, rods, clothes
// hangers and dust brushes, picks grips, and chooses the colours of the
// interior, the doors and the back wall.
//
// The catalogue window holds two frames of this kind ("frCatGandor1" and
// "frCatGandor2_custom"), built alike and run by the same code; no category
// page offers either, so both are reached by name. The frame keeps the
// captions it was built with (no relabelling); only its lists show texts of
// the catalogue's language.
//
// The interiors' creation record: zero sizes, free width, no steel shelves,
// no fixed 394 depth, the 22 or 38 mm policy of the outer-sides choice; the
// interior button sets the back panel before each interior copies the
// record. A check box switches the fronts layer; the pages that show door
// colours or door options tick it, the pages of the interior, its back wall
// and its drawers untick it.
#pragma once

#include "catalogue/frames/catalogue_frame.h"
#include "catalogue/part_base/module.h"

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QStackedWidget;
class TfrGripsAndStrips;

namespace platform::ui {
class tab_control;
}

class TfrCatGandor : public catalogue_frame
{
public:
    explicit TfrCatGandor(const char* name, QWidget* parent = nullptr);
    ~TfrCatGandor() override;

    // Releases the frame's buttons (the frame keeps its captions).
    void init_gui() override;

    // The interior button: a new Gandor interior with a copy of the record
    // (back panel on) and the chosen policy for the precise interior tool.
    void sbInteriorBackwallPreciseClick(QObject* sender);
    // The shelf-light button: the catalogue's Gandor shelf-light tool installed.
    void sbShelfLightClick(QObject* sender);
    // The outer-sides choice: the record's policy, 22 or 38 mm.
    void SideThicknessSelect();
    // Switches the interiors layer on and the fronts layer as the box is ticked.
    void cbShowFrontsClick();
    // Shows the page of the accessory list's selected entry; an entry without page does nothing.
    void lbAccessoriesSelect();
    // The page now in front ticks or unticks the fronts box (which then
    // switches the layer, once).
    void page_shown(QWidget* page);

    const zel::module_info& module_info() const { return m_info; }
    // Whether new interiors snap their sizes to the line's standard sizes.
    bool snap_placing_size() const { return m_snap_placing_size; }
    // The keys the accessory list shows, in order.
    const std::vector<std::string>& accessory_tab_keys() const { return m_accessory_tab_keys; }

    QLabel* lblInterior;
    QToolButton* sbInteriorBackwallPrecise;
    QLabel* lblOuterSides;
    QRadioButton* rb22mm;
    QRadioButton* rb38mm;
    QCheckBox* cbShowFronts;
    platform::ui::tab_control* pcCabParts;
    QWidget* tsAccessories;
    QWidget* tsDoorColors;
    QWidget* tsColors;
    QWidget* tsDrawerColors;
    QListWidget* lbAccessories;
    QStackedWidget* pcAccessories;
    QWidget* tsDrawers;
    QWidget* tsDoorOptions;
    QWidget* tsGrips;
    QToolButton* sbShelfLight;
    TfrGripsAndStrips* frGripsAndStrips1;
    color_row interior_colors;
    color_row door_colors;
    color_row backwall_colors;

private:
    void build_controls();
    void build_products();
    void build_color_rows();
    // The accessory list from the keys, its first entry selected and its page shown.
    void fill_accessory_list();

    zel::module_info m_info;
    bool m_snap_placing_size = false;
    std::vector<std::string> m_accessory_tab_keys;
};
