// TfrRundvikPaneling: the catalogue frame of the loose boards that finish a
// Rundvik installation (end sides, interior roof, floor panel, fitting panels,
// the blende under a hanging rail). A board product's button does not place
// at once: it opens the thickness menu, and the chosen thickness places the
// product in that board. The chosen board is shared by every instance of the
// frame. Three colour rows (22/38 mm, 18 mm, 19 mm) colour placed boards.
//
// The interior roof button arms the roof tool with the chosen board: a click
// on an interior lays the roof on it. The blende is not offered yet: its
// button stays hidden until its placing exists.
#pragma once

#include "catalogue/frames/catalogue_frame.h"

#include <functional>

class QAction;
class tool_end_notice;
class QTabWidget;

namespace zel {
class object;
}

class TfrRundvikPaneling : public catalogue_frame
{
public:
    explicit TfrRundvikPaneling(const char* name, QWidget* parent = nullptr);
    ~TfrRundvikPaneling() override;

    void translate() override;
    // Releases the buttons; the old 19 mm items follow the plug-in setting.
    void init_gui() override;

    // The board that the next board product is made of (starts as the Rundvik board).
    static const board_info* current_board();
    static void set_current_board(const board_info* board);

    void sbEndSideClick();
    void sbInteriorRoofClick();
    void sbFloorPanelClick();
    void sbFittingPanelSideClick();
    void sbFittingPanelTopClick();
    void sbBlendeClick();
    // A thickness item: stores its board and runs the pending product action.
    void board_item_click(QAction* item, const char* board_name);

    QToolButton* sbEndSide;
    QToolButton* sbInteriorRoof;
    QToolButton* sbFloorPanel;
    QToolButton* sbFittingPanelSide;
    QToolButton* sbFittingPanelTop;
    QToolButton* sbBlende;
    QMenu* pmEndSides;
    QMenu* pmFittingPanel;
    QAction* mi18mm;
    QAction* mi19mm;
    QAction* mi22mm;
    QAction* mi22mmHighGloss;
    QAction* mi38mm;
    QAction* mi19mmOud;
    QAction* miFP18mm;
    QAction* miFP19mm;
    QAction* miFP22mm;
    QAction* miFP19mmOud;
    QTabWidget* pcPanelColors;
    QWidget* tsColors22_38mm;
    QWidget* tsColors18mm;
    QWidget* tsColors19mm;
    color_row colors22_38;
    color_row colors18;
    color_row colors19;

private:
    // The product button's click: the button keeps its state, the thickness
    // menu pops up, and the thickness chosen runs start (which installs the
    // product's tool and answers it) with the button held down while that
    // tool runs.
    void offer_board_product(QToolButton* button, QMenu* menu, std::function<tool_end_notice*()> start);
    // The precise placing tool's end notice (null for a tool without one).
    static tool_end_notice* precise_tool_notice();
    // The end side in the current board, to the precise placing tool.
    void place_end_side();
    // A fitting panel of the variant (1 side, 2 top) in the current board.
    void place_fitting_panel(int variant);
    // Hands the product (taken over) to the precise placing tool, repeat off,
    // in the boards' measuring mode, and installs the tool.
    void place_precisely(zel::object* board_product, bool single_click);
    QAction* board_item(QMenu* menu, const char* name, const char* caption, const char* board_name);
};
