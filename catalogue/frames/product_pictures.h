// The pictures of the catalogue frames' product buttons: drawn by
// data/plugin/img/make_images.py into the collection's image folder
// (img/buttons/<button's object name>.png, or <frame>/<button>.png for a
// frame whose button shows another product than the buttons of that name
// in other frames) and shown on the buttons.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

class QToolButton;
class QWidget;

namespace zel::frames {

// The picture file of the product button of that object name in the image folder.
std::filesystem::path product_picture_file(const std::filesystem::path& image_folder, const std::string& button);

// Shows the picture of the button's product on the button (its face text is
// kept for the button's accessible name); a button whose picture cannot be
// read keeps its face, and the missing file is logged. Without a loaded
// catalogue (no image folder) nothing changes.
void show_product_picture(QToolButton& button);
// The same with the picture of that name (a path under the picture folder, without ".png").
void show_product_picture(QToolButton& button, const std::string& picture);
// The same for each named product button of the frame (a name it does not hold is passed over).
void show_product_pictures(const QWidget& frame, std::initializer_list<const char*> buttons);

} // namespace zel::frames
