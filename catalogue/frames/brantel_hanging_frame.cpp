// The Brantel frame: the element depth, the product buttons and the top
// panel menu, the drawer-variant tool, the two colour rows and the fronts
// switch.
#include "catalogue/frames/brantel_hanging_frame.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/editing/object_change_tools.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/editing/tool_end_notice.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/frames/placement_helpers.h"
#include "catalogue/frames/product_pictures.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/objects/factories.h"
#include "modelbase/p_interface.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "util/zel_exception.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPalette>
#include <QTabWidget>
#include <QToolButton>

#include <memory>
#include <string>

namespace {

QString brantel_text(const char* key)
{
    return QString::fromStdString(catalogue_translations.get_string(key));
}

// The text of the key through the repository's lookup by index (the hints).
QString brantel_hint(const char* key)
{
    return QString::fromStdString(catalogue_translations[key]);
}

const brantel_info* brantel_policy()
{
    return dynamic_cast<const brantel_info*>(find_interior_info("brantel"));
}

// The depths a typed element depth may take (whole millimetres).
constexpr int least_depth_mm = 300;
constexpr int most_depth_mm = 500;

} // namespace

TfrCatBrantelHanging::TfrCatBrantelHanging(const char* name, QWidget* parent)
    : catalogue_frame(name, parent), lblElementDepths(new QLabel("_element depth", this)),
      cbElementDepths(new QComboBox(this)), cbShowFronts(new QCheckBox("cbShowFronts", this)),
      sbBrantelHangEmpty(speed_button("sbBrantelHangEmpty", 4, 52)),
      sbBrantelHangDrawer(speed_button("sbBrantelHangDrawer", 64, 52)),
      sbBrantelHangFlap(speed_button("sbBrantelHangFlap", 124, 52)), sbTopPanel(speed_button("sbTopPanel", 184, 52)),
      pmTopPanel(new QMenu(this)), sbBrantelShelf(speed_button("sbBrantelShelf", 244, 52))
{
    construction_scope scope(*this);
    resize(1011, 140);
    lblElementDepths->setObjectName("lblElementDepths");
    lblElementDepths->setGeometry(4, 6, 110, 18);
    cbElementDepths->setObjectName("cbElementDepths");
    cbElementDepths->setEditable(true);
    cbElementDepths->setGeometry(116, 4, 80, 22);
    cbShowFronts->setObjectName("cbShowFronts");
    cbShowFronts->setChecked(true);
    cbShowFronts->move(4, 28);
    zel::ui::connect_guarded(cbShowFronts, &QCheckBox::clicked, this, [this] { cbShowFrontsClick(); });
    zel::ui::connect_guarded(cbElementDepths, &QComboBox::editTextChanged, this, [this] { cbElementDepthsChange(); });

    const std::pair<QToolButton*, const char*> faces[] = {{sbBrantelHangEmpty, "[ ]"}, {sbBrantelHangDrawer, "[=]"},
                                                          {sbBrantelHangFlap, "[v]"},  {sbTopPanel, "TOP"},
                                                          {sbBrantelShelf, "_"}};
    for (const auto& [button, face] : faces) {
        button->setText(QString::fromUtf8(face));
    }
    zel::ui::connect_guarded(sbBrantelHangEmpty, &QToolButton::clicked, this, [this] { sbBrantelHangEmptyClick(); });
    zel::ui::connect_guarded(sbBrantelHangDrawer, &QToolButton::clicked, this, [this] { sbBrantelHangDrawerClick(); });
    zel::ui::connect_guarded(sbBrantelHangFlap, &QToolButton::clicked, this, [this] { sbBrantelHangFlapClick(); });
    zel::ui::connect_guarded(sbTopPanel, &QToolButton::clicked, this, [this] { sbTopPanelClick(); });
    zel::ui::connect_guarded(sbBrantelShelf, &QToolButton::clicked, this, [this] { sbBrantelShelfClick(); });

    pmTopPanel->setObjectName("pmTopPanel");
    miTP12mm = pmTopPanel->addAction("12 mm");
    miTP12mm->setObjectName("miTP12mm");
    miTP22mm = pmTopPanel->addAction("22 mm");
    miTP22mm->setObjectName("miTP22mm");
    miTP38mm = pmTopPanel->addAction("38 mm");
    miTP38mm->setObjectName("miTP38mm");
    for (const auto& [item, thickness] : {std::pair{miTP12mm, 120}, std::pair{miTP22mm, 220}, std::pair{miTP38mm, 380}}) {
        QAction* action = item;
        const int t = thickness;
        zel::ui::connect_guarded(action, &QAction::triggered, this, [this, action, t] { top_panel_click(action, t); });
    }

    pcCabParts = new QTabWidget(this);
    pcCabParts->setObjectName("pcCabParts");
    pcCabParts->setGeometry(310, 0, 696, 138);
    tsOptions = new QWidget;
    tsOptions->setObjectName("tsOptions");
    tsColors = new QWidget;
    tsColors->setObjectName("tsColors");
    tsDrawerColors = new QWidget;
    tsDrawerColors->setObjectName("tsDrawerColors");
    pcCabParts->addTab(tsOptions, "_Options");
    pcCabParts->addTab(tsColors, "_Colors");
    pcCabParts->addTab(tsDrawerColors, "_drawerColors");
    // The drawer colours' tab is hidden; nothing shows it.
    pcCabParts->setTabVisible(pcCabParts->indexOf(tsDrawerColors), false);
    pnlAccessories = new QWidget(tsOptions);
    pnlAccessories->setObjectName("pnlAccessories");
    pnlAccessories->setGeometry(0, 0, 690, 110);
    sbSwitchVariant = new QToolButton(pnlAccessories);
    sbDivider = new QToolButton(pnlAccessories);
    sbTurnDoorRegular = new QToolButton(pnlAccessories);
    const std::tuple<QToolButton*, const char*, const char*, int> accessories[] = {
        {sbSwitchVariant, "sbSwitchVariant", "1|2", 4},
        {sbDivider, "sbDivider", "|", 64},
        {sbTurnDoorRegular, "sbTurnDoorRegular", "D", 124}};
    for (const auto& [button, name, face, x] : accessories) {
        button->setObjectName(name);
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setGeometry(x, 4, 56, 56);
        button->setText(QString::fromUtf8(face));
    }
    zel::ui::connect_guarded(sbSwitchVariant, &QToolButton::clicked, this, [this] { sbSwitchVariantClick(); });
    zel::ui::connect_guarded(sbDivider, &QToolButton::clicked, this, [this] { sbDividerClick(); });
    zel::ui::connect_guarded(sbTurnDoorRegular, &QToolButton::clicked, this, [this] { sbTurnDoorRegularClick(); });
    // The Brantel turning door is offered once its class is filed.
    sbTurnDoorRegular->setVisible(zel::get_object_factory().count(zel::qrv_brantel_turning_door) != 0);
    frGripsAndStrips1 = new TfrGripsAndStrips("frGripsAndStrips1", pnlAccessories);
    frGripsAndStrips1->move(190, 0);
    mark_component_owner(frGripsAndStrips1);

    make_list_color_row(cabinet_colors, tsColors, "lbColorGroup", "pnlColors");
    make_list_color_row(drawer_colors, tsDrawerColors, "lbDrawerColorGroup", "pnlDrawerColors");
    cabinet_colors.groups.emplace_back(new ui_cg_def("RUNDVIK_INTERIOR_DECOR", "UICG_INTERIOR_DECOR"));
    cabinet_colors.groups.emplace_back(new ui_cg_def("MELAMINE_12MM", "UICG_INTERIOR_DECOR_12MM"));
    const std::pair<const char*, const char*> drawer_groups[] = {
        {"MELAMINE_UNI", "UICG_MELAMINE_UNI"},
        {"MELAMINE_DECOR", "UICG_MELAMINE_DECOR"},
        {"SPIEGEL_BLANK", "UICG_SPIEGEL_BLANK"},
        {"SPIEGEL_BRONS_GRIJS", "UICG_SPIEGEL_BRONS_GRIJS"},
        {"SPIEGEL_MIRALITE_BLANK", "UICG_SPIEGEL_MIRALITE_BLANK"},
        {"SPIEGEL_MIRALITE_BRONS_GRIJS", "UICG_SPIEGEL_MIRALITE_BRONS_GRIJS"},
        {"GELAKT_GLAS_01", "UICG_GELAKT_GLAS_01"},
        {"GELAKT_GLAS_EXTRA_GEEN_SATIMAT", "UICG_GELAKT_GLAS_EXTRA"},
        {"GELAKT_GLAS_SATIMAT", "UICG_SATIMAT"}};
    for (const auto& [group, key] : drawer_groups) {
        drawer_colors.groups.emplace_back(new ui_cg_def(group, key));
    }
    fill_color_group_list(cabinet_colors);
    fill_color_group_list(drawer_colors);
    pcCabParts->setCurrentIndex(0);
    zel::frames::show_product_pictures(*this, {"sbBrantelHangEmpty", "sbBrantelHangDrawer", "sbBrantelHangFlap",
                                               "sbTopPanel", "sbBrantelShelf", "sbSwitchVariant", "sbDivider",
                                               "sbTurnDoorRegular"});
}

TfrCatBrantelHanging::~TfrCatBrantelHanging() = default;

void TfrCatBrantelHanging::translate()
{
    lblElementDepths->setText(brantel_hint("GT_DEPTH"));
    cbShowFronts->setText(brantel_hint("UITAB_SHOW_FRONTS"));
    cbShowFronts->adjustSize();
    const QString element = brantel_hint("ODN_BRANTEL_HANGING_ELEMENT");
    sbBrantelHangEmpty->setToolTip(element);
    sbBrantelHangDrawer->setToolTip(element + " - " + brantel_hint("ODN_SINGLE_DRAWER"));
    sbBrantelHangFlap->setToolTip(element + " - " + brantel_hint("ODN_FLAP"));
    sbTopPanel->setToolTip(element + " - " + brantel_hint("ODN_TOP_PANEL"));
    sbSwitchVariant->setToolTip(brantel_hint("GT_SWITCH_CONTENTS") + " (" + sbBrantelHangDrawer->toolTip() + ")");
    sbBrantelShelf->setToolTip(brantel_hint("ODN_SHELF"));
    sbDivider->setToolTip(brantel_hint("ODN_SEPARATION"));
    sbTurnDoorRegular->setToolTip(brantel_hint("ODN_TURNING_DOOR"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsColors), brantel_text("UITAB_COLORS"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsDrawerColors), brantel_text("UITAB_DRAWERBOX_COLORS"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsOptions), brantel_text("UITAB_OPTIONS"));
    fill_color_group_list(cabinet_colors);
    fill_color_group_list(drawer_colors);
    frGripsAndStrips1->translate();
}

void TfrCatBrantelHanging::init_gui()
{
    // The classes are filed after the catalogue window is built.
    sbTurnDoorRegular->setVisible(zel::get_object_factory().count(zel::qrv_brantel_turning_door) != 0);
    fill_element_depths();
    release_all_speed_buttons(this);
    // The list and its swatches show the same group.
    if (cabinet_colors.list && cabinet_colors.list->count() > 0) {
        cabinet_colors.list->setCurrentRow(0);
        lbColorGroupSelect(cabinet_colors);
    }
}

void TfrCatBrantelHanging::fill_element_depths()
{
    const bool was = constructing;
    constructing = true;
    cbElementDepths->clear();
    const brantel_info* line = brantel_policy();
    if (line) {
        for (int depth : line->get_standard_depths()) {
            cbElementDepths->addItem(QString::number(depth / 10));
        }
    }
    constructing = was;
    if (cbElementDepths->count() > 0) {
        const int i = line ? line->get_default_depth_index() : 0;
        cbElementDepths->setCurrentIndex(i >= 0 && i < cbElementDepths->count() ? i : 0);
    }
    cbElementDepthsChange();
}

void TfrCatBrantelHanging::cbElementDepthsChange()
{
    if (constructing) {
        return;
    }
    bool whole = false;
    const int mm = cbElementDepths->currentText().trimmed().toInt(&whole);
    QPalette colours = cbElementDepths->palette();
    if (whole && mm >= least_depth_mm && mm <= most_depth_mm) {
        element_depth = mm * 10;
        colours.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    } else {
        colours.setColor(QPalette::Text, Qt::red);
    }
    cbElementDepths->setPalette(colours);
    if (QLineEdit* edit = cbElementDepths->lineEdit()) {
        edit->setPalette(colours);
    }
}

void TfrCatBrantelHanging::cbShowFrontsClick()
{
    show_fronts_layer(current_frame_collection().get_frame_host(), cbShowFronts->isChecked());
}

void TfrCatBrantelHanging::hang_element(zel::object* element, QToolButton* sender)
{
    std::unique_ptr<zel::object> product(element);
    release_other_speed_buttons(this, sender);
    if (auto* sized = dynamic_cast<zel::sized_object*>(product.get())) {
        sized->set_depth(element_depth);
    }
    frame_collection& collection = current_frame_collection();
    object_placing_tool* tool = collection.get_hanging_element_tool();
    zel::p_interface* host = collection.get_frame_host();
    if (!tool || !host) {
        ZEL_THROW_MSG("the catalogue offers no hanging-element placing tool");
    }
    tool->set_object_to_add(product.release(), true, false);
    // The button stays down while the tool hangs this element, and comes up when it ends.
    if (auto* notice = dynamic_cast<tool_end_notice*>(tool); notice && sender) {
        hold_speed_button_while_tool_runs(sender, this, notice);
    }
    host->set_mouse_handler(tool->get_mouse_handler());
}

void TfrCatBrantelHanging::sbBrantelHangEmptyClick()
{
    hang_element(new zel::brantel_hanging_element_open(&catalogue_translations), sbBrantelHangEmpty);
}

void TfrCatBrantelHanging::sbBrantelHangDrawerClick()
{
    hang_element(new zel::brantel_hanging_element_drawer(&catalogue_translations), sbBrantelHangDrawer);
}

void TfrCatBrantelHanging::sbBrantelHangFlapClick()
{
    hang_element(new zel::brantel_hanging_element_flap(&catalogue_translations), sbBrantelHangFlap);
}

void TfrCatBrantelHanging::sbBrantelShelfClick()
{
    start_object_placement(new zel::brantel_shelf(&catalogue_translations), true, true, this, sbBrantelShelf, true,
                           true, true);
}

void TfrCatBrantelHanging::sbDividerClick()
{
    start_object_placement(new zel::brantel_divider(&catalogue_translations), true, true, this, sbDivider, true, true,
                           true);
}

void TfrCatBrantelHanging::sbTurnDoorRegularClick()
{
    std::unique_ptr<zel::object> door(zel::create_object(zel::qrv_brantel_turning_door));
    if (!door) {
        ZEL_THROW_MSG(std::string("the catalogue has no class ") + zel::qrv_brantel_turning_door);
    }
    start_object_placement(door.release(), true, true, this, sbTurnDoorRegular, true, true, true);
}

void TfrCatBrantelHanging::sbTopPanelClick()
{
    popup_at(pmTopPanel, sbTopPanel);
}

void TfrCatBrantelHanging::top_panel_click(QAction* item, int thickness)
{
    auto top = std::make_unique<zel::brantel_top>(&catalogue_translations);
    top->set_height(thickness);
    start_object_placement(top.release(), false, false, this, item, true, false, false);
}

void TfrCatBrantelHanging::sbSwitchVariantClick()
{
    release_other_speed_buttons(this, sbSwitchVariant);
    zel::p_interface* host = current_frame_collection().get_frame_host();
    if (!host) {
        ZEL_THROW_MSG("the catalogue has no host for the drawer-variant tool");
    }
    host->set_mouse_handler(&zel::interiors::brantel_drawer_variant_tool());
}
