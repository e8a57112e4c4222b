// TfrCatRundvikTurning: the catalogue frame of the Halvo hinged doors that
// close the modules of a Rundvik run. Its door buttons make a turning door
// (aluminium-frame or PVC front; a double door and a high-gloss door that
// the form hides) or a Halvo Deluxe door and start placing it on a module,
// placed repeatedly (a click per door; the Halvo Deluxe door and the back
// mirror with one click) and found also on a switched-off layer. The style
// buttons arm the country-style tool with panel style 0 to 4, which restyles
// the door clicked; they create nothing. The options tab embeds the grips
// frame (with its 1104 D-handle shown) beside the back-mirror button, and a
// row of the frame's own grip buttons that the form hides; four colour tabs
// (all fronts, 18 mm, 19 mm and Halvo Deluxe glass) arm the colouring tool.
//
// The turning-doors subcollection shows it on its Halvo tab. UI thread.
#pragma once

#include "catalogue/frames/catalogue_frame.h"

#include <vector>

class QLabel;
class TfrGripsAndStrips;

namespace platform::ui {
class tab_control;
} // namespace platform::ui

class TfrCatRundvikTurning : public catalogue_frame
{
public:
    explicit TfrCatRundvikTurning(const char* name, QWidget* parent = nullptr);
    ~TfrCatRundvikTurning() override;

    void translate() override;
    // Every speed button released, the first group of the fronts' colours
    // selected, the options tab shown.
    void init_gui() override;

    // The door and back-mirror buttons as product rows: the button's name,
    // the placing (start_object_placement, repeat on), one-click placing
    // and what it makes.
    const std::vector<product_control>& door_products() const { return m_door_products; }
    // The style a style button arms the country-style tool with (0 to 4),
    // by the button's name; -1 for another name.
    static int style_of(const std::string& button_name);
    // A style button's click: the tool armed with its style and installed.
    void style_click(QToolButton* sender);
    // The click of one of the frame's own grip buttons: the button's grip (or
    // grooves holder) placed repeatedly with one click.
    void own_grip_click(QToolButton* sender);
    // The grips frame's grooves button.
    void frGripsAndStrips1sbGroovesClick();

    QLabel* lTurningDoor;
    QToolButton* sbSingleDoor;
    QToolButton* sbHalvoPvc;
    QToolButton* sbHalvoDeluxe;
    QToolButton* sbDoubleDoor;
    QToolButton* sbHalvoHighGloss;
    platform::ui::tab_control* pcCabParts;
    QWidget* tsOptions;
    QWidget* tsColors;
    QWidget* tsColors18mm;
    QWidget* tsColors19mm;
    QWidget* tsColorsHalvoDeluxe;
    QWidget* pnlAccessories;
    TfrGripsAndStrips* frGripsAndStrips1;
    QToolButton* sbTeskelStyleNone;
    QToolButton* sbStyle1Section;
    QToolButton* sbStyle2Sections;
    QToolButton* sbStyle3Sections;
    QToolButton* sbStyle4Sections;
    QToolButton* sbTurndoorBackMirror;
    // The frame's own grip row, hidden by the form.
    QToolButton* sbGripKnob;
    QToolButton* sbGripDHandleShort;
    QToolButton* sbGripDHandleLong;
    QToolButton* sbGripInlaying;
    QToolButton* sbGripZubor;
    QToolButton* sbGripHollinKnob;
    QToolButton* sbGripHollinDHandle;
    QToolButton* sbGripHollinTap;
    QToolButton* sbGrooves;
    QToolButton* sbSquareNarrow;
    QToolButton* SpeedButton1;
    color_row colors;
    color_row colors_18mm;
    color_row colors_19mm;
    color_row colors_halvo_deluxe;

private:
    QToolButton* small_button(QWidget* parent, const char* name, int x, int y, const char* face);
    std::vector<product_control> m_door_products;
};
