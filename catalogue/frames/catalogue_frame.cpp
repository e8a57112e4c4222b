// The catalogue frames' base.
#include "catalogue/frames/catalogue_frame.h"

catalogue_frame::catalogue_frame(const char* name, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
}

catalogue_frame::~catalogue_frame() = default;

void catalogue_frame::translate() {}

void catalogue_frame::init_gui() {}
