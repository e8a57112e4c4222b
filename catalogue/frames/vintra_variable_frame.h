// TfrCatVintraVariable: the catalogue frame of the Vintra variable line, a
// low interior of variable-size drawers whose height is chosen as a number
// of drawer steps, in 22 or 38 mm board. The catalogue window builds it
// (frCatVintraVariable1); no category page shows it, so it is reached by
// name. From it the user places the interior (on legs), its drawers of one,
// two and three steps, the drawers' dividers and inlays, grips, and colours.
#pragma once

#include "catalogue/frames/catalogue_frame.h"
#include "catalogue/part_base/module.h"

#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TfrGripsAndStrips;
class interior_info;

namespace platform::ui {
class tab_control;
}

class TfrCatVintraVariable : public catalogue_frame
{
public:
    explicit TfrCatVintraVariable(const char* name, QWidget* parent = nullptr);
    ~TfrCatVintraVariable() override;

    void translate() override;
    // Buttons released, the first colour group shown, the options page in front.
    void init_gui() override;

    // The thickness chosen: the heights listed again (the position kept), the height applied.
    void rgShelfThicknessClick();
    void cbModuleHeightsChange();
    // A new interior of the chosen board, on legs, with the record's height, for the precise interior tool.
    void sbVintraVariableClick(QObject* sender);

    // "<mm> (<steps>)" for every standard height of the chosen board's
    // policy, the selected position kept (else the last); then apply_module_height.
    void fill_height_list();
    // The record's height: base offset (legs) + the selected height + the height extra.
    void apply_module_height();

    // The policy of the chosen thickness row (22 mm first).
    const interior_info* chosen_policy() const;
    const zel::module_info& module_info() const { return m_info; }

    QToolButton* sbVintraVariable;
    QLabel* lblModuleHeights;
    QComboBox* cbModuleHeights;
    QGroupBox* rgShelfThickness;
    QButtonGroup* rgShelfThicknessButtons;
    platform::ui::tab_control* pcCabParts;
    QWidget* tsOptions;
    QWidget* tsColors;
    QWidget* pnlAccessories;
    TfrGripsAndStrips* frGripsAndStrips1;
    color_row colors;

private:
    void build_controls();
    void build_products();
    void build_color_row();

    // vintravar22_info, then vintravar38_info.
    std::vector<const interior_info*> m_policies;
    zel::module_info m_info;
};
