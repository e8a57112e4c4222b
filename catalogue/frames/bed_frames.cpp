// The bed frames of the five bed lines.
#include "catalogue/frames/bed_frames.h"

#include "catalogue/beds/bed_lines.h"
#include "catalogue/data/col_repos.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/tab_control.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace bed_frames_detail {

QWidget* bed_frame_widget(const char* name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

// A colour of the tab palette as the widget's ground.
void bed_frame_ground(QWidget* w, const graphics::color& colour)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, zel::ui::to_qcolor(colour));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

} // namespace bed_frames_detail

bed_catalogue_frame::bed_catalogue_frame(const char* name, QWidget* parent, const char* button_name,
                                         int button_width, const char* glyph, const char* line_name,
                                         std::function<zel::stepped_bed*()> make_bed)
    : catalogue_frame(name, parent), m_line_name(line_name)
{
    using namespace bed_frames_detail;
    construction_scope scope(*this);
    resize(1011, 137);
    bed_button = speed_button(button_name, 4, 4);
    bed_button->setFixedSize(button_width, 53);
    bed_button->setText(QString::fromUtf8(glyph));
    zel::ui::connect_guarded(bed_button, &QToolButton::clicked, this, [this] { bed_click(bed_button); });

    pcCabParts = parts_tabs();
    pcCabParts->setGeometry(388, 0, 621, 135);
    tsOptions = bed_frame_widget("tsOptions", nullptr);
    tsColors = bed_frame_widget("tsColors", nullptr);
    pcCabParts->addTab(tsOptions, "tsOptions");
    pcCabParts->addTab(tsColors, "_Colors");
    pnlAccessories = bed_frame_widget("pnlAccessories", tsOptions);
    auto* options = new QVBoxLayout(tsOptions);
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(pnlAccessories);
    bed_frame_ground(pnlAccessories, UI::clTabLvl3Active);
    // The form hides the options sheet.
    pcCabParts->setTabVisible(pcCabParts->indexOf(tsOptions), false);

    QWidget* list_panel = bed_frame_widget("pnlCabColors", tsColors);
    list_panel->setGeometry(0, 0, 161, 86);
    board_colors.list = new QListWidget(list_panel);
    board_colors.list->setObjectName("lbColorGroup");
    board_colors.list->setGeometry(4, 4, 153, 78);
    board_colors.host = bed_frame_widget("pnlColors", tsColors);
    board_colors.host->setGeometry(162, 0, 455, 86);
    bed_frame_ground(list_panel, UI::clTabLvl3Active);
    bed_frame_ground(board_colors.host, UI::clTabLvl3Active);
    zel::ui::connect_guarded(board_colors.list, &QListWidget::itemClicked, this, [this] { lbColorGroupClick(); });
    board_colors.groups.emplace_back(new ui_cg_def("RUNDVIK38_INTERIOR_DECOR", "UICG_INTERIOR_DECOR"));
    fill_color_group_list(board_colors);
    pcCabParts->setCurrentWidget(tsColors);

    m_product = product_control{button_name, product_tool::start, false, false,
                                [make_bed] { return static_cast<zel::object*>(make_bed()); }};
}

void bed_catalogue_frame::translate()
{
    bed_button->setToolTip(QString::fromUtf8(m_line_name) + " " + key_text("ODN_BED"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsOptions), key_text("UITAB_OPTIONS"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsColors), key_text("UITAB_COLORS"));
    fill_color_group_list(board_colors);
}

void bed_catalogue_frame::init_gui()
{
    release_all_speed_buttons(this);
}

void bed_catalogue_frame::bed_click(QObject* sender)
{
    place_bed(m_product.make, sender);
}

void bed_catalogue_frame::place_bed(const std::function<zel::object*()>& make, QObject* sender)
{
    product_control control = m_product;
    control.make = make;
    place_product(control, sender);
}

TfrCatTovan::TfrCatTovan(const char* name, QWidget* parent)
    : bed_catalogue_frame(name, parent, "sbBedTovan", 66, "TV", "Tovan",
                          [] { return new zel::tovan_bed(&catalogue_translations); }),
      sbBedTovan(bed_button)
{
}

TfrCatKestrin::TfrCatKestrin(const char* name, QWidget* parent)
    : bed_catalogue_frame(name, parent, "sbBedKestrin", 66, "KS", "Kestrin",
                          [] { return new zel::kestrin_bed(&catalogue_translations); }),
      sbBedKestrin(bed_button)
{
}

TfrCatUlmora::TfrCatUlmora(const char* name, QWidget* parent)
    : bed_catalogue_frame(name, parent, "sbBedUlmora", 66, "UL", "Ulmora",
                          [] { return new zel::ulmora_bed(&catalogue_translations); }),
      sbBedUlmora(bed_button)
{
}

TfrCatMirel::TfrCatMirel(const char* name, QWidget* parent)
    : bed_catalogue_frame(name, parent, "sbBedMirel", 42, "MR", "Mirel",
                          [] { return new zel::mirel_bed(&catalogue_translations); }),
      sbBedMirel(bed_button)
{
}

TfrCatFenn::TfrCatFenn(const char* name, QWidget* parent)
    : bed_catalogue_frame(name, parent, "sbBedFenn", 66, "FN", "Fenn",
                          [] { return new zel::fenn_bed(&catalogue_translations); }),
      sbBedFenn(bed_button), pmLegType(new QMenu(this))
{
    pmLegType->setObjectName("pmLegType");
    miSquareLegs = pmLegType->addAction("Square legs");
    miSquareLegs->setObjectName("miSquareLegs");
    miRoundLegs = pmLegType->addAction("Round legs");
    miRoundLegs->setObjectName("miRoundLegs");
    zel::ui::connect_guarded(miSquareLegs, &QAction::triggered, this, [this] { miSquareLegsClick(miSquareLegs); });
    zel::ui::connect_guarded(miRoundLegs, &QAction::triggered, this, [this] { miRoundLegsClick(miRoundLegs); });
}

void TfrCatFenn::translate()
{
    bed_catalogue_frame::translate();
    miSquareLegs->setText(key_text("ODN_SQUARE_LEGS"));
    miRoundLegs->setText(key_text("ODN_ROUND_LEGS"));
}

void TfrCatFenn::bed_click(QObject*)
{
    // The button stays up until a leg type is chosen.
    sbBedFenn->setChecked(false);
    popup_at(pmLegType, sbBedFenn);
}

void TfrCatFenn::miSquareLegsClick(QObject* sender)
{
    leg_type_click(sender, 0);
}

void TfrCatFenn::miRoundLegsClick(QObject* sender)
{
    leg_type_click(sender, 1);
}

void TfrCatFenn::leg_type_click(QObject* sender, int leg_type)
{
    place_bed(
        [leg_type] {
            auto bed = std::make_unique<zel::fenn_bed>(&catalogue_translations);
            bed->set_leg_type(leg_type);
            return static_cast<zel::object*>(bed.release());
        },
        sender);
}
