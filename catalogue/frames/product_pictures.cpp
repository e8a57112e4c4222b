// The pictures of the interior frames' product buttons, read from the image folder.
#include "catalogue/frames/product_pictures.h"

#include "catalogue/data/collection_holder.h"
#include "catalogue/data/loaded_catalogue.h"
#include "modelbase/debug.h"

#include <QIcon>
#include <QWidget>
#include <QPixmap>
#include <QToolButton>

namespace zel::frames {

namespace {

constexpr int picture_size = 32;

} // namespace

// The name may hold a folder of its own: sbShelf gives buttons/sbShelf.png and wide/sbShelf gives
// buttons/wide/sbShelf.png, since the slash passes straight into the path.
std::filesystem::path product_picture_file(const std::filesystem::path& image_folder, const std::string& button)
{
    return image_folder / "buttons" / (button + ".png");
}

void show_product_picture(QToolButton& button)
{
    // The object name serves as the file name, so it must be set before this call.
    show_product_picture(button, button.objectName().toStdString());
}

void show_product_picture(QToolButton& button, const std::string& picture_name)
{
    const loaded_catalogue* collection = get_loaded_catalogue();
    if (!collection) {
        return;
    }
    const std::filesystem::path file = product_picture_file(collection->get_locations().image_folder(), picture_name);
    const QPixmap picture(QString::fromStdString(file.string()));
    // QPixmap reports a missing or undecodable file as a null picture. Returning before setIcon
    // leaves the button's text face as it was.
    if (picture.isNull()) {
        get_debug().log(DEBUG_ERROR, "The picture of the product button " + button.objectName().toStdString() +
                                         " cannot be read: " + file.string());
        return;
    }
    button.setIcon(QIcon(picture));
    button.setIconSize(QSize(picture_size, picture_size));
    // The text stays set on the button but is no longer drawn.
    button.setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void show_product_pictures(const QWidget& frame, std::initializer_list<const char*> buttons)
{
    for (const char* name : buttons) {
        if (auto* button = frame.findChild<QToolButton*>(name)) {
            show_product_picture(*button);
        }
    }
}

} // namespace zel::frames
