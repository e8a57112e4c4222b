#include "Main/forms/view_picker.h"

view_picker::~view_picker() = default;
