// TfrCatInteriorAccessories: the smallest catalogue frame, one button that
// opens the accessories dialog on the interior accessories.
#pragma once

#include "catalogue/frames/catalogue_frame.h"

class TfrCatInteriorAccessories : public catalogue_frame
{
public:
    explicit TfrCatInteriorAccessories(const char* name, QWidget* parent = nullptr);
    ~TfrCatInteriorAccessories() override;

    void translate() override;
    void sbAccessoriesClick();

    QToolButton* sbAccessories;
};
