// The Pellam bedside frame.
#include "catalogue/frames/pellam_frame.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/tab_control.h"

#include <QListWidget>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

QWidget* bedside_frame_widget(const char* name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

void bedside_ground(QWidget* w, const graphics::color& colour)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, zel::ui::to_qcolor(colour));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

} // namespace

const std::vector<std::pair<const char*, const char*>>& pellam_drawer_front_groups()
{
    static const std::vector<std::pair<const char*, const char*>> groups = {
        {"UICG_MELAMINE_UNI", "MELAMINE_UNI"},
        {"UICG_MELAMINE_DECOR", "MELAMINE_DECOR"},
        {"UICG_SPIEGEL_BLANK", "SPIEGEL_BLANK"},
        {"UICG_SPIEGEL_BRONS_GRIJS", "SPIEGEL_BRONS_GRIJS"},
        {"UICG_SPIEGEL_MIRALITE_BLANK", "SPIEGEL_MIRALITE_BLANK"},
        {"UICG_SPIEGEL_MIRALITE_BRONS_GRIJS", "SPIEGEL_MIRALITE_BRONS_GRIJS"},
        {"UICG_GELAKT_GLAS_01", "GELAKT_GLAS_01"},
        {"UICG_GELAKT_GLAS_EXTRA", "GELAKT_GLAS_EXTRA_GEEN_SATIMAT"},
        {"UICG_SATIMAT", "GELAKT_GLAS_SATIMAT"}};
    return groups;
}

TfrCatPellam::TfrCatPellam(const char* name, QWidget* parent) : catalogue_frame(name, parent)
{
    construction_scope scope(*this);
    resize(1011, 137);
    build_controls();
    build_products();
    build_color_rows();
    const interior_info* line = find_interior_info("pellam");
    m_info.set_interior_info_override(line);
    m_info.set_option_flag(true);
    m_info.set_width(line ? line->get_min_width(nullptr) : 0);
    m_info.set_has_backpanel(false);
    m_info.set_has_steel_shelves(false);
    m_info.set_has_fixed_depth_394(false);
    m_info.set_depth(line ? line->get_min_depth(nullptr) : 0);
    m_info.set_height(line ? line->get_max_height(nullptr) : 0);
    m_info.set_takes_record_height(true);
}

TfrCatPellam::~TfrCatPellam() = default;

void TfrCatPellam::build_controls()
{
    sbPellam = product_button("sbPellam", this, 23, 71, 50, 36, "P");
    sbDrawer = product_button("sbDrawer", this, 79, 81, 50, 22, "1H");
    sbGlassPlateTop = product_button("sbGlassPlateTop", this, 24, 57, 49, 12, "G");
    auto* shape = new QFrame(this);
    shape->setObjectName("Shape4");
    shape->setFrameShape(QFrame::VLine);
    shape->setGeometry(147, 29, 1, 79);
    frGripsAndStrips1 = new TfrGripsAndStrips("frGripsAndStrips1", this);
    frGripsAndStrips1->setGeometry(160, 32, 226, 84);
    pcCabParts = parts_tabs();
    pcCabParts->setGeometry(388, 0, 621, 113);
    tsColors = bedside_frame_widget("tsColors", nullptr);
    tsDrawerColors = bedside_frame_widget("tsDrawerColors", nullptr);
    pcCabParts->addTab(tsColors, "_Colors");
    pcCabParts->addTab(tsDrawerColors, "tsDrawerColors");
    pcCabParts->setCurrentWidget(tsColors);
}

void TfrCatPellam::build_products()
{
    using T = product_tool;
    // One unit a press, on its legs, with a copy of the frame's record.
    const auto unit = [this] {
        auto u = std::make_unique<zel::pellam_interior>(&catalogue_translations);
        u->set_base_type(1);
        m_info.set_has_backpanel(false);
        m_info.set_has_steel_shelves(false);
        m_info.set_has_fixed_depth_394(false);
        u->set_module_info(m_info);
        // The ghost shows the record's size from the first move.
        u->set_size(vector3<int>(m_info.get_width(), m_info.get_height(), m_info.get_depth()));
        return static_cast<zel::object*>(u.release());
    };
    const auto drawer = [] {
        auto d = std::make_unique<zel::pellam_drawer>(&catalogue_translations);
        d->set_front_height(1880);
        return static_cast<zel::object*>(d.release());
    };
    m_products = {
        {"sbPellam", T::precise, false, false, unit},
        {"sbDrawer", T::plain, true, true, drawer},
        {"sbGlassPlateTop", T::plain, true, true,
         [] { return static_cast<zel::object*>(new zel::pellam_glass_top_panel(&catalogue_translations)); }},
    };
    connect_product_buttons();
}

void TfrCatPellam::build_color_rows()
{
    const auto make_row = [this](color_row& row, QWidget* sheet, const char* list_panel, const char* list_name,
                                 const char* host_name) {
        QWidget* panel = bedside_frame_widget(list_panel, sheet);
        panel->setGeometry(0, 0, 161, 86);
        row.list = new QListWidget(panel);
        row.list->setObjectName(list_name);
        row.list->setGeometry(4, 4, 153, 78);
        row.host = bedside_frame_widget(host_name, sheet);
        row.host->setGeometry(162, 0, 455, 86);
        zel::ui::connect_guarded(row.list, &QListWidget::itemClicked, this, [this, &row] { lbColorGroupSelect(row); });
    };
    make_row(board_colors, tsColors, "pnlCabColors", "lbColorGroup", "pnlColors");
    make_row(drawer_colors, tsDrawerColors, "pnlCabDrawerColors", "lbDrawerColorGroup", "pnlDrawerColors");
    // Only the boards' sheet takes the tab colour; the drawer sheet keeps the form's.
    bedside_ground(findChild<QWidget*>("pnlCabColors"), UI::clTabLvl3Active);
    bedside_ground(board_colors.host, UI::clTabLvl3Active);
    board_colors.groups.emplace_back(new ui_cg_def("RUNDVIK_INTERIOR_DECOR", "UICG_INTERIOR_DECOR"));
    for (const auto& [caption, group] : pellam_drawer_front_groups()) {
        drawer_colors.groups.emplace_back(new ui_cg_def(group, caption));
    }
    fill_color_group_list(board_colors);
    fill_color_group_list(drawer_colors);
}

void TfrCatPellam::init_gui()
{
    release_all_speed_buttons(this);
    for (color_row* row : {&board_colors, &drawer_colors}) {
        if (row->list->count() > 0) {
            row->list->setCurrentRow(0);
            lbColorGroupSelect(*row);
        }
    }
}
