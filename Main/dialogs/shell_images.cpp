// Loading the shipped pictures.
#include "Main/dialogs/shell_images.h"

#include "util/paths.h"

QPixmap shell_image(const char* name)
{
    const auto path = util::shipped_data_dir() / "app" / "images" / name;
    QPixmap picture;
    picture.load(QString::fromStdString(path.string()));
    return picture;
}
