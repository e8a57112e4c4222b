// TfrOstrelDoors: the catalogue frame of the Ostrel sliding doors. Its start
// panel frDoors1 offers the line's two door types, rolling ("ostrel_b") and
// hanging ("ostrel_h"), found by name among the door factories when the
// frame is translated or set up; a type whose factory is not filed is left
// out (logged).
#pragma once

#include "catalogue/frames/catalogue_frame.h"

class TfrDoors;

class TfrOstrelDoors : public catalogue_frame
{
public:
    explicit TfrOstrelDoors(const char* name, QWidget* parent = nullptr);
    ~TfrOstrelDoors() override;

    void translate() override;
    void init_gui() override;

    TfrDoors* frDoors1;

private:
    // Gives the panel the door types whose factories are filed now.
    void take_door_types();
};
