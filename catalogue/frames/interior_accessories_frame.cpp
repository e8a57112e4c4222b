// The interior accessories frame.
#include "catalogue/frames/interior_accessories_frame.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/frames/accessories_dialog.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"

#include <QToolButton>

TfrCatInteriorAccessories::TfrCatInteriorAccessories(const char* name, QWidget* parent)
    : catalogue_frame(name, parent), sbAccessories(speed_button("sbAccessories", 4, 4))
{
    sbAccessories->setCheckable(false);
    sbAccessories->setText("ACC");
    zel::ui::connect_guarded(sbAccessories, &QToolButton::clicked, this, [this] { sbAccessoriesClick(); });
}

TfrCatInteriorAccessories::~TfrCatInteriorAccessories() = default;

void TfrCatInteriorAccessories::translate()
{
    sbAccessories->setToolTip(QString::fromStdString(catalogue_translations["UITAB_ACCESSORIES"]));
}

void TfrCatInteriorAccessories::sbAccessoriesClick()
{
    show_accessories_category("ACC_CAT_INTERIORS");
}
