// TfrCatBrantelHanging: the catalogue frame of the Brantel wall-hung cabinets.
// Its check box cbShowFronts (ticked at first) shows or hides the fronts
// layer, so that the cabinets can be looked at and edited with or without
// their flaps and doors; the Brantel subcollection follows it whenever the
// frame's category is shown. The cabinets' product buttons come with the
// Brantel line.
#pragma once

#include "catalogue/frames/catalogue_frame.h"

class QCheckBox;
class TfrGripsAndStrips;

class TfrCatBrantelHanging : public catalogue_frame
{
public:
    explicit TfrCatBrantelHanging(const char* name, QWidget* parent = nullptr);
    ~TfrCatBrantelHanging() override;

    void translate() override;

    // Switches the interiors layer on and the fronts layer after the check
    // box, then refreshes the views; nothing without a host.
    void cbShowFrontsClick();

    QCheckBox* cbShowFronts;
    // The grips and groove strips for the cabinets' fronts.
    TfrGripsAndStrips* frGripsAndStrips1;
};
