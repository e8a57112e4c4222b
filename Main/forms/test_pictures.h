// The pictures that unattended runs keep (the script's screen, shot and
// picture steps, ZEL2_SCREENSHOT, the menu walk's pictures): PNG files of the
// picture's own pixels, written fast. Each row is filtered against the row
// above it ("up") and packed at zlib's fastest level, without trying the
// other filters on each row as a general PNG writer does: the same pixels in
// a file of about the same size, in a third of the time.
#pragma once

class QImage;
class QString;

// Writes the picture to the file: 8-bit RGB, or RGBA (not premultiplied) for
// a picture with an alpha channel. False when the picture is empty or the
// file cannot be written.
bool save_test_picture(const QImage& picture, const QString& file);
