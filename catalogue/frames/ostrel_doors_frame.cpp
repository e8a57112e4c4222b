// The Ostrel doors' catalogue frame.
#include "catalogue/frames/ostrel_doors_frame.h"

TfrOstrelDoors::TfrOstrelDoors(const char* name, QWidget* parent)
    : door_catalogue_frame(name, ostrel_frame_data(), parent)
{
}

TfrOstrelDoors::~TfrOstrelDoors() = default;
