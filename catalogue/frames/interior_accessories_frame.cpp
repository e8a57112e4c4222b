// The accessories frames.
#include "catalogue/frames/interior_accessories_frame.h"
#include "catalogue/frames/product_pictures.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/frames/accessories_dialog.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"

#include <QToolButton>

// Passes the interior category to the protected constructor, which does all the building.
TfrCatInteriorAccessories::TfrCatInteriorAccessories(const char* name, QWidget* parent)
    : TfrCatInteriorAccessories(name, "ACC_CAT_INTERIORS", parent)
{
}

// The category is the only thing the derived frames choose; it is stored here and used at each
// click.
TfrCatInteriorAccessories::TfrCatInteriorAccessories(const char* name, std::string category, QWidget* parent)
    : catalogue_frame(name, parent), sbAccessories(speed_button("sbAccessories", 4, 4)),
      m_category(std::move(category))
{
    // The frame's page is as large as the frame: the button shows whole.
    resize(1011, 137);
    // A plain push: the button opens a dialog and must not stay down as a tool button would.
    sbAccessories->setCheckable(false);
    sbAccessories->setText("ACC");
    zel::frames::show_product_picture(*sbAccessories);
    zel::ui::connect_guarded(sbAccessories, &QToolButton::clicked, this, [this] { sbAccessoriesClick(); });
}

TfrCatInteriorAccessories::~TfrCatInteriorAccessories() = default;

void TfrCatInteriorAccessories::translate()
{
    sbAccessories->setToolTip(QString::fromStdString(catalogue_translations["UITAB_ACCESSORIES"]));
}

// The door frame inherits this handler, so m_category alone decides which accessories open.
void TfrCatInteriorAccessories::sbAccessoriesClick()
{
    show_accessories_category(m_category);
}

TfrCatDoorAccessories::TfrCatDoorAccessories(const char* name, QWidget* parent)
    : TfrCatInteriorAccessories(name, "ACC_CAT_DOORS", parent)
{
    // Replaces the place at (4, 4) that the base constructor gave the button.
    sbAccessories->setGeometry(16, 27, 46, 29);
}
