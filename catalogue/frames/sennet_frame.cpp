// The Sennet bookshelf frame: the bookshelf for the precise interior tool, its
// parts for the plain add tool and the placing tool, the height list and the
// colour row.
#include "catalogue/frames/sennet_frame.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/frames/product_pictures.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/p_interface.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/tab_control.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

template <class Part>
zel::object* make_part()
{
    return new Part(&catalogue_translations);
}

} // namespace

TfrCatSennet::TfrCatSennet(const char* name, QWidget* parent) : catalogue_frame(name, parent)
{
    construction_scope scope(*this);
    resize(1011, 137);
    build_controls();
    build_products();

    // The creation record of the bookshelves placed from the frame.
    const interior_info* line = zel::sennet_line_policy();
    m_info.set_interior_info_override(line);
    m_info.set_option_flag(false);
    m_info.set_has_backpanel(false);
    m_info.set_has_steel_shelves(false);
    m_info.set_has_fixed_depth_394(false);
    // D-4102: a bookshelf is placed at the height chosen in the list.
    m_info.set_takes_record_height(true);
    if (line) {
        const std::vector<int> widths = line->get_standard_widths();
        if (!widths.empty()) {
            m_info.set_width(widths.front());
        }
        m_info.set_depth(line->get_min_depth(nullptr));
        m_info.set_height(line->get_max_height(nullptr));
    }

    // The height list: the line's standard heights in whole millimetres; the
    // row of the record's height is chosen, else the tallest, whose height
    // the record then takes.
    const std::vector<int> heights = line ? line->get_standard_heights() : std::vector<int>();
    for (int h : heights) {
        cbModuleHeights->addItem(QString::number(h / 10));
    }
    if (!heights.empty()) {
        const auto at = std::find(heights.begin(), heights.end(), m_info.get_height());
        cbModuleHeights->setCurrentIndex(at != heights.end() ? static_cast<int>(at - heights.begin())
                                                             : static_cast<int>(heights.size()) - 1);
        cbModuleHeightsChange();
    }

    // The colour row: the Sennet decors, then the glass.
    for (const auto& [caption, group] : {std::pair<const char*, const char*>{"UICG_INTERIOR_DECOR", "INTERIOR_SENNET_DECOR"},
                                         {"UICG_GELAKT_GLAS_01", "GELAKT_GLAS_01"},
                                         {"UICG_GELAKT_GLAS_EXTRA", "GELAKT_GLAS_EXTRA_GEEN_SATIMAT"},
                                         {"UICG_SATIMAT", "GELAKT_GLAS_SATIMAT"}}) {
        colors.groups.emplace_back(new ui_cg_def(group, caption));
    }
    fill_color_group_list(colors);
}

TfrCatSennet::~TfrCatSennet() = default;

void TfrCatSennet::build_controls()
{
    lblModuleHeights = new QLabel("_module height", this);
    lblModuleHeights->setObjectName("lblModuleHeights");
    lblModuleHeights->setGeometry(10, 7, 110, 13);
    cbModuleHeights = new QComboBox(this);
    cbModuleHeights->setObjectName("cbModuleHeights");
    cbModuleHeights->setGeometry(8, 21, 90, 21);
    // A user's choice only: filling the list chooses no row through this.
    zel::ui::connect_guarded(cbModuleHeights, &QComboBox::activated, this, [this] { cbModuleHeightsChange(); });

    // The buttons in a row, each showing its product's picture (the other
    // frames' buttons of these names show theirs).
    sbInteriorBackwallPrecise = product_button("sbInteriorBackwallPrecise", this, 112, 40, 44, 44, "INT");
    sbGlassPlateTop = product_button("sbGlassPlateTop", this, 160, 40, 44, 44, "GT");
    sbCabBackWall = product_button("sbCabBackWall", this, 208, 40, 44, 44, "BW");
    sbGlassPanel = product_button("sbGlassPanel", this, 256, 40, 44, 44, "GP");
    sbGlassDoor = product_button("sbGlassDoor", this, 304, 40, 44, 44, "GD");
    for (QToolButton* b : {sbInteriorBackwallPrecise, sbGlassPlateTop, sbCabBackWall, sbGlassPanel, sbGlassDoor}) {
        zel::frames::show_product_picture(*b, "sennet/" + b->objectName().toStdString());
    }

    pcCabParts = parts_tabs();
    pcCabParts->setGeometry(388, 0, 621, 135);
    tsColors = new QWidget;
    tsColors->setObjectName("tsColors");
    pcCabParts->addTab(tsColors, "_Colors");
    make_list_color_row(colors, tsColors, "lbColorGroup", "pnlColors");
    colors.list->setObjectName("lbColorGroup");
    // The list's panel and the swatch area in the active tab colour, as every frame's.
    for (QWidget* w : {static_cast<QWidget*>(tsColors), colors.host}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, zel::ui::to_qcolor(UI::clTabLvl3Active));
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
}

void TfrCatSennet::build_products()
{
    using T = product_tool;
    m_products = {
        // One bookshelf a press, with its own copy of the record; two clicks.
        {"sbInteriorBackwallPrecise", T::precise, false, false,
         [this] {
             auto bookshelf = std::make_unique<zel::interior_sennet>(&catalogue_translations);
             bookshelf->set_module_info(m_info);
             return static_cast<zel::object*>(bookshelf.release());
         }},
        // Added at each click; the tool keeps offering the next one.
        {"sbCabBackWall", T::plain, true, true, make_part<zel::backpanel_sennet>},
        {"sbGlassPanel", T::plain, true, true, make_part<zel::glass_panel_sennet>},
        // Two clicks a door, then the next door.
        {"sbGlassDoor", T::start, true, false, make_part<zel::glass_door_sennet>},
        {"sbGlassPlateTop", T::start, true, true, make_part<zel::glass_top_panel_sennet>},
    };
    connect_product_buttons();
}

void TfrCatSennet::cbModuleHeightsChange()
{
    if (!is_constructing()) {
        // A tool armed with the former height stops.
        if (zel::p_interface* host = current_frame_collection().get_frame_host()) {
            host->neutral_mode();
        }
    }
    bool whole = false;
    const int millimetres = cbModuleHeights->currentText().toInt(&whole);
    if (whole) {
        m_info.set_height(millimetres * 10);
    }
}

void TfrCatSennet::translate()
{
    // The hints name the products: the bookshelf, and each part as of the bookshelf.
    const QString bookshelf = key_text("TAB_BOOKSHELF_SENNET");
    sbInteriorBackwallPrecise->setToolTip(bookshelf);
    const std::pair<QToolButton*, const char*> hints[] = {
        {sbGlassPlateTop, "ODN_GLASS_TOP_PANEL"},
        {sbCabBackWall, "ODN_BACKPANEL"},
        {sbGlassPanel, "ODN_GLASSPANEL"},
        {sbGlassDoor, "ODN_DOOR_SENNET"},
    };
    for (const auto& [b, key] : hints) {
        b->setToolTip(bookshelf + " - " + key_text(key));
    }
    // D-4101: the label and the sheet in the catalogue's language too.
    lblModuleHeights->setText(key_text("GT_HEIGHT"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsColors), key_text("UITAB_COLORS"));
    const int row = colors.list->currentRow();
    fill_color_group_list(colors);
    if (row > 0 && row < colors.list->count()) {
        colors.list->setCurrentRow(row);
    }
}

void TfrCatSennet::init_gui()
{
    release_all_speed_buttons(this);
    colors.list->setCurrentRow(0);
    lbColorGroupSelect(colors);
}
