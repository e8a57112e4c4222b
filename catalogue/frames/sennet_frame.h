// TfrCatSennet: the catalogue frame of the Sennet bookshelf on the "Bookshelf
// Sennet" page. From it the user places a whole Sennet bookshelf through the
// precise interior tool (each press hands one bookshelf over, with its own
// copy of the frame's creation record at the height chosen in the height
// list) and the single parts that go into its compartments: back panels and
// glass side panels (added at each click, the tool keeps offering them), glass
// doors (two clicks each, the tool then offers the next door) and glass top
// panels on the top plates. One colour row offers the Sennet decors and the
// lacquered and satin-matt glass.
#pragma once

#include "catalogue/frames/catalogue_frame.h"
#include "catalogue/part_base/module.h"

#include <vector>

class QComboBox;
class QLabel;

namespace platform::ui {
class tab_control;
}

class TfrCatSennet : public catalogue_frame
{
public:
    explicit TfrCatSennet(const char* name, QWidget* parent = nullptr);
    ~TfrCatSennet() override;

    // The colour-group captions in the catalogue's language (the label and
    // the sheet keep the captions of the form, the buttons only hints).
    void translate() override;
    // Buttons released, the first colour group shown.
    void init_gui() override;

    // A height chosen: any placing in progress ends (not while the frame is
    // built); the record's height is ten times the chosen whole millimetres.
    void cbModuleHeightsChange();

    const zel::module_info& module_info() const { return m_info; }

    QLabel* lblModuleHeights;
    QComboBox* cbModuleHeights;
    QToolButton* sbInteriorBackwallPrecise;
    QToolButton* sbGlassPlateTop;
    QToolButton* sbCabBackWall;
    QToolButton* sbGlassPanel;
    QToolButton* sbGlassDoor;
    platform::ui::tab_control* pcCabParts;
    QWidget* tsColors;
    color_row colors;

private:
    void build_controls();
    void build_products();

    zel::module_info m_info;
};
