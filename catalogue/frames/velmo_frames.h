// TfrCatVelmoIn and TfrCatVelmoUp: the catalogue frames of the free-standing
// Velmo islands on the Velmo page. From them the user places a Velmo-In
// island (with a top plate of 12, 22 or 38 mm) or a Velmo-Up island (with a
// raised block and glass plates), of one or two modules and of a height
// chosen in rasters, and the parts that go into the islands' modules: Velmo
// drawers of three front heights, a shelf, a glass shelf top, the drawers'
// inserts, a turning door and the grips of the embedded grips frame; the
// Velmo-In frame also the glass panel that lies on the top plate, the
// Velmo-Up frame a glass plate. A check box switches the fronts layer of the
// room; colour rows offer the carcass, the drawer boxes and (Velmo-In) the
// glass.
//
// The island buttons hand a new island (a copy of the frame's creation
// record with the chosen height and module count) to the precise interior
// tool, one island a press.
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
class velmo_info;

namespace platform::ui {
class tab_control;
}

class TfrCatVelmoIn : public catalogue_frame
{
public:
    explicit TfrCatVelmoIn(const char* name, QWidget* parent = nullptr);
    ~TfrCatVelmoIn() override;

    // Captions, hints and lists in the catalogue's language; the chosen top
    // thickness and height stay chosen, each colour list shows its first group.
    void translate() override;
    // Buttons released, the first carcass colours shown, the options page in
    // front, the 22 mm top chosen.
    void init_gui() override;

    // A thickness row chosen: the heights listed again (the chosen row kept).
    void rgTopThicknessClick();
    // A height chosen: the record's height.
    void cbModuleHeightsChange();
    // Switches the interiors layer on and the fronts layer as the box is ticked.
    void cbShowFrontsClick();
    // An island button: an island of the module count for the precise interior tool.
    void sbIslandClick(QObject* sender, int modules);

    // The heights in whole millimetres with their rasters ("905 (4.5)"), the
    // chosen row kept (else the line's default row); then apply_module_height.
    void fill_module_heights();
    // The record's height from the chosen row.
    void apply_module_height();

    // The top thickness of the chosen row; -1 without a chosen row (or on Velmo-Up).
    int chosen_top_thickness() const;
    const zel::module_info& module_info() const { return m_info; }
    const std::vector<int>& top_thicknesses() const { return m_thicknesses; }

    QLabel* lblModuleHeights;
    QComboBox* cbModuleHeights;
    QGroupBox* rgTopThickness = nullptr;
    QButtonGroup* rgTopThicknessButtons = nullptr;
    QToolButton* sbVelmoSingle;
    QToolButton* sbVelmoDouble;
    QToolButton* sbGlassPlateTop;
    QCheckBox* cbShowFronts;
    platform::ui::tab_control* pcCabParts;
    QWidget* tsOptions;
    QWidget* pnlAccessories;
    QWidget* tsColors;
    QWidget* tsDrawerColors;
    QWidget* tsGlassplateColors = nullptr;
    TfrGripsAndStrips* frGripsAndStrips1;
    color_row board_colors;
    color_row drawer_colors;
    color_row glassplate_colors;

protected:
    // up: the Velmo-Up frame (no thickness row, no glass colours).
    TfrCatVelmoIn(const char* name, QWidget* parent, bool up);

    // The Velmo-In line's policy (both frames build their lists from it).
    const velmo_info* policy() const;
    // The line of the islands the frame places.
    virtual const velmo_info* island_policy() const;
    // A new island of the frame's kind.
    virtual zel::object* make_island() const;
    // The island buttons' hint key.
    virtual const char* island_key() const;

    bool m_up;

private:
    void build_controls();
    void build_products();
    void build_color_rows();
    void fill_top_thicknesses();
    std::vector<color_row*> color_rows();

    zel::module_info m_info;
    std::vector<int> m_thicknesses;
    std::vector<QRadioButton*> m_thickness_rows;
};

class TfrCatVelmoUp : public TfrCatVelmoIn
{
public:
    explicit TfrCatVelmoUp(const char* name, QWidget* parent = nullptr);

    // Buttons released and the first carcass colours shown.
    void init_gui() override;

protected:
    const velmo_info* island_policy() const override;
    zel::object* make_island() const override;
    const char* island_key() const override;
};
