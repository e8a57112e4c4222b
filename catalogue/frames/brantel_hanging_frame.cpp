// The Brantel frame's fronts switch.
#include "catalogue/frames/brantel_hanging_frame.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/layers.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"

#include <QCheckBox>

TfrCatBrantelHanging::TfrCatBrantelHanging(const char* name, QWidget* parent)
    : catalogue_frame(name, parent), cbShowFronts(new QCheckBox("cbShowFronts", this)),
      frGripsAndStrips1(new TfrGripsAndStrips("frGripsAndStrips1", this))
{
    frGripsAndStrips1->move(8, 36);
    // The category page takes the frame's size when it is built.
    resize(frGripsAndStrips1->x() + frGripsAndStrips1->width() + 8,
           frGripsAndStrips1->y() + frGripsAndStrips1->height() + 4);
    cbShowFronts->setObjectName("cbShowFronts");
    cbShowFronts->setChecked(true);
    cbShowFronts->move(8, 8);
    zel::ui::connect_guarded(cbShowFronts, &QCheckBox::clicked, this, [this] { cbShowFrontsClick(); });
}

TfrCatBrantelHanging::~TfrCatBrantelHanging() = default;

void TfrCatBrantelHanging::translate()
{
    cbShowFronts->setText(QString::fromStdString(catalogue_translations.get_string("UITAB_SHOW_FRONTS")));
    cbShowFronts->adjustSize();
    frGripsAndStrips1->translate();
}

void TfrCatBrantelHanging::cbShowFrontsClick()
{
    show_fronts_layer(current_host(), cbShowFronts->isChecked());
}
