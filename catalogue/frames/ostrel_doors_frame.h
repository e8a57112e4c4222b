// TfrOstrelDoors: the catalogue frame of the Ostrel sliding doors, rolling
// ("ostrel_b") and hanging ("ostrel_h"); its table is ostrel_frame_data.
#pragma once

#include "catalogue/frames/door_catalogue_frame.h"

class TfrOstrelDoors : public door_catalogue_frame
{
public:
    explicit TfrOstrelDoors(const char* name, QWidget* parent = nullptr);
    ~TfrOstrelDoors() override;
};
