// TfrCatWall: the catalogue frame of the wall-mounted objects. Each product
// button hands a new object straight to one of the collection's precise
// placing tools (the plateau to the precise interior tool, every other wall
// object to the wall tool), so that the user clicks it onto a wall panel or
// wall and then fixes its exact position; no product is placed repeatedly and
// only the spot is placed with one click. The speaker pair goes to the
// multi-object tool in the variant chosen from pmAudioSet. Two colour rows
// (cabinet and drawer colours) arm the colouring tool; the grips frame sits
// on the options tab.
//
// The catalogue window builds the frame; the various subcollection offers it
// on the Pellam page. The form hides the speaker button.
#pragma once

#include "catalogue/frames/catalogue_frame.h"

class QAction;
class QTabWidget;
class TfrGripsAndStrips;
class object_placing_tool;

class TfrCatWall : public catalogue_frame
{
public:
    explicit TfrCatWall(const char* name, QWidget* parent = nullptr);
    ~TfrCatWall() override;

    void translate() override;
    void init_gui() override;

    void sbWallPanelStdClick();
    void sbWallPanelStdSidesClick();
    void sbWallAddonPanelClick();
    // Every shelf button: its Tag 1 or 3 switches on the left side, 2 or 3 the right.
    void sbWallShelfClick(QToolButton* sender);
    void sbWallDrawerClick();
    void sbWallPlateauClick();
    void sbWallSpotClick();
    void sbDrawerSpeakerSetClick();
    // The speaker pair of the variant (1 docking station, 2 Bluetooth) to the multi-object tool.
    void audio_set_click(QAction* item, int variant);

    QToolButton* sbWallPanelStd;
    QToolButton* sbWallPanelStdSides;
    QToolButton* sbWallAddonPanel;
    QToolButton* sbWallShelf;
    QToolButton* sbWallShelfWithSideLeft;
    QToolButton* sbWallShelfWithSideRight;
    QToolButton* sbWallShelfWithSideBoth;
    QToolButton* sbWallDrawer;
    QToolButton* sbWallPlateau;
    QToolButton* sbWallSpot;
    QToolButton* sbDrawerSpeakerSet;
    QMenu* pmAudioSet;
    QAction* iPhone1;
    QAction* Bluetooth1;
    QTabWidget* pcCabParts;
    QWidget* tsOptions;
    QWidget* tsColors;
    QWidget* tsDrawerColors;
    TfrGripsAndStrips* frGripsAndStrips1;
    color_row cabinet_colors;
    color_row drawer_colors;

private:
    // Hands the object (taken over) to the tool, repeat off, and installs
    // the tool; throws naming the tool when the collection offers none.
    void hand_to(object_placing_tool* tool, const char* tool_name, zel::object* o, bool single_click);
};
