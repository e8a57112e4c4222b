// The program's own pictures (splash, about box) from the shipped images folder.
#pragma once

#include <QPixmap>

// The picture images/<name> of the shipped data, or an empty pixmap.
QPixmap shell_image(const char* name);
