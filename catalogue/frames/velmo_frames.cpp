// The Velmo-In and Velmo-Up island frames.
#include "catalogue/frames/velmo_frames.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/frames/product_pictures.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/lines/velmo/velmo_line.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/p_interface.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/tab_control.h"
#include "util/number_format.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The designed place of the top plate's thickness box.
constexpr QRect velmo_top_plate_box(8, 44, 97, 90);
// The designed place of the fronts box.
constexpr QRect velmo_fronts_box(256, 24, 120, 17);

// The object name matters: build_color_rows() finds a panel again by it. A null parent is allowed
// for tab sheets, which are handed to the tab control afterwards.
QWidget* velmo_frame_widget(const char* name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

QString velmo_frame_text(const std::string& key)
{
    return catalogue_frame::key_text(key);
}

// Changing the palette alone is not enough, as a plain child widget does not fill its background
// by itself. The palette is copied and altered in one role, so the other colours stay as they
// were.
void paint_velmo_ground(QWidget* w, const graphics::color& colour)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, zel::ui::to_qcolor(colour));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// A Velmo drawer of the front height, onlaying.
zel::object* velmo_drawer_of(int front_height)
{
    // The smart pointer holds the drawer while it is being set up; after release() the caller owns
    // it.
    auto d = std::make_unique<zel::velmo_drawer>(&catalogue_translations);
    d->set_front_height(front_height);
    d->set_onlaying(true);
    return d.release();
}

} // namespace

TfrCatVelmoIn::TfrCatVelmoIn(const char* name, QWidget* parent) : TfrCatVelmoIn(name, parent, false) {}

// Both island frames are built here. While this constructor runs, a call to island_policy(),
// make_island() or color_rows() reaches this class's version even for a Velmo-Up frame, so the
// choice of controls, tabs and colour rows goes by m_up instead.
TfrCatVelmoIn::TfrCatVelmoIn(const char* name, QWidget* parent, bool up) : catalogue_frame(name, parent), m_up(up)
{
    construction_scope scope(*this);
    resize(1011, 137);
    // Has to come first: the steps after it use the thickness button group, the tab sheets and the
    // height combo made here.
    build_controls();
    build_products();
    if (!m_up) {
        fill_top_thicknesses();
    }
    build_color_rows();
    const velmo_info* line = policy();
    // Both frames start from the velmo_in line. sbIslandClick() may replace it with the line of
    // the island being placed.
    m_info.set_interior_info_override(line);
    // Depth starts at the line's minimum and height at its maximum; without a line both are 0.
    m_info.set_depth(line ? line->get_min_depth(nullptr) : 0);
    m_info.set_height(line ? line->get_max_height(nullptr) : 0);
    m_info.set_has_backpanel(false);
    m_info.set_has_steel_shelves(false);
    m_info.set_has_fixed_depth_394(false);
    m_info.set_option_flag(true);
    m_info.set_takes_record_height(true);
    m_info.set_has_fixed_module_count(true);
    // Must follow set_height() above, because it writes the height of the selected row into the
    // record. The other way round, the record would hold the maximum while the combo shows
    // something else.
    fill_module_heights();
    zel::frames::show_product_pictures(
        *this, {"sbVelmoSingle", "sbVelmoDouble", "sbGlassPlateTop", "sbTurnDoorRegular", "sbTurnDoorHighGloss",
                "sbShelf", "sbGlassShelfTop", "sbVariableSizeSingleDrawer", "sbVariableSizeDoubleDrawer",
                "sbVariableSizeTripleDrawer", "sbDrawerVariableSectionDivider", "sbDrawerInlay"});
}

TfrCatVelmoIn::~TfrCatVelmoIn() = default;

const velmo_info* TfrCatVelmoIn::policy() const
{
    // Gives null when the line is not found or is of another kind, so callers test the result
    // before using it.
    return dynamic_cast<const velmo_info*>(find_interior_info("velmo_in"));
}

const velmo_info* TfrCatVelmoIn::island_policy() const
{
    // For Velmo-In the two policies are one. Velmo-Up answers with its own line here, while the
    // list of heights keeps coming from policy().
    return policy();
}

zel::object* TfrCatVelmoIn::make_island() const
{
    // The caller owns the new island; sbIslandClick() puts it in a smart pointer at once.
    return new zel::velmo_in_interior(&catalogue_translations);
}

const char* TfrCatVelmoIn::island_key() const
{
    return "ODN_VELMO_IN_ISLAND";
}

void TfrCatVelmoIn::build_controls()
{
    lblModuleHeights = new QLabel("_Height (number of drawers)", this);
    lblModuleHeights->setObjectName("lblModuleHeights");
    lblModuleHeights->setGeometry(18, 7, 190, 13);
    cbModuleHeights = new QComboBox(this);
    cbModuleHeights->setObjectName("cbModuleHeights");
    cbModuleHeights->setGeometry(16, 21, 85, 21);
    // The activated signal comes from a choice by the user and not from setCurrentIndex(), which
    // is why fill_module_heights() applies the height itself.
    zel::ui::connect_guarded(cbModuleHeights, &QComboBox::activated, this, [this] { cbModuleHeightsChange(); });

    // Velmo-Up has no choice of top thickness, so code that touches the box or its button group
    // tests the pointer first.
    if (!m_up) {
        rgTopThickness = new QGroupBox("rgTopThickness", this);
        rgTopThickness->setObjectName("rgTopThickness");
        rgTopThickness->setGeometry(velmo_top_plate_box);
        rgTopThickness->setLayout(new QVBoxLayout);
        rgTopThickness->layout()->setContentsMargins(4, 2, 2, 2);
        rgTopThickness->layout()->setSpacing(0);
        rgTopThicknessButtons = new QButtonGroup(rgTopThickness);
        rgTopThicknessButtons->setExclusive(true);
        // Sent for clicks and not for setChecked(), so restoring a row in fill_top_thicknesses()
        // does not run the handler.
        zel::ui::connect_guarded(rgTopThicknessButtons, &QButtonGroup::idClicked, this,
                                 [this] { rgTopThicknessClick(); });
    }

    sbGlassPlateTop = product_button("sbGlassPlateTop", this, 113, 50, 130, 14, "G");
    sbVelmoSingle = product_button("sbVelmoSingle", this, 113, 66, 60, 66, "1");
    sbVelmoDouble = product_button("sbVelmoDouble", this, 177, 66, 66, 66, "2");
    // The number passed is the module count of the island, 1 here and 2 for the double button; it
    // goes into both the record and the width.
    zel::ui::connect_guarded(sbVelmoSingle, &QToolButton::clicked, this, [this] { sbIslandClick(sbVelmoSingle, 1); });
    zel::ui::connect_guarded(sbVelmoDouble, &QToolButton::clicked, this, [this] { sbIslandClick(sbVelmoDouble, 2); });

    cbShowFronts = new QCheckBox("cbShowFronts", this);
    cbShowFronts->setObjectName("cbShowFronts");
    cbShowFronts->setGeometry(velmo_fronts_box);
    zel::ui::connect_guarded(cbShowFronts, &QCheckBox::clicked, this, [this] { cbShowFrontsClick(); });

    pcCabParts = parts_tabs();
    pcCabParts->setGeometry(388, 0, 621, 135);
    tsOptions = velmo_frame_widget("tsOptions", nullptr);
    tsColors = velmo_frame_widget("tsColors", nullptr);
    tsDrawerColors = velmo_frame_widget("tsDrawerColors", nullptr);
    // The captions given here are placeholders until translate() sets the real ones.
    pcCabParts->addTab(tsOptions, m_up ? "tsOptions" : "_Options");
    pcCabParts->addTab(tsColors, "_Colors");
    pcCabParts->addTab(tsDrawerColors, "tsDrawerColors");
    if (!m_up) {
        tsGlassplateColors = velmo_frame_widget("tsGlassplateColors", nullptr);
        pcCabParts->addTab(tsGlassplateColors, "tsGlassplateColors");
    }
    pnlAccessories = velmo_frame_widget("pnlAccessories", tsOptions);
    auto* options = new QVBoxLayout(tsOptions);
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(pnlAccessories);
    paint_velmo_ground(pnlAccessories, UI::clTabLvl3Active);

    product_button("sbShelf", pnlAccessories, 4, 6, 53, 15, "S");
    product_button("sbGlassShelfTop", pnlAccessories, 60, 5, 53, 15, "GS");
    product_button("sbVariableSizeSingleDrawer", pnlAccessories, 126, 3, 49, 24, "1H");
    product_button("sbVariableSizeDoubleDrawer", pnlAccessories, 126, 27, 49, 24, "1½H");
    product_button("sbVariableSizeTripleDrawer", pnlAccessories, 126, 51, 49, 30, "2H");
    product_button("sbDrawerVariableSectionDivider", pnlAccessories, 177, 8, 47, 25, "D");
    product_button("sbDrawerInlay", pnlAccessories, 176, 33, 48, 16, "I");
    product_button("sbTurnDoorRegular", pnlAccessories, 234, 0, 37, 86, "T");
    // Made but hidden at once. Its product entry and its hint are still set up under the same name
    // as for a visible button.
    product_button("sbTurnDoorHighGloss", pnlAccessories, 274, 0, 37, 86, "TG")->hide();
    auto* shape = new QFrame(pnlAccessories);
    shape->setObjectName("Shape1");
    shape->setFrameShape(QFrame::VLine);
    shape->setGeometry(325, 3, 1, 79);
    frGripsAndStrips1 = new TfrGripsAndStrips("frGripsAndStrips1", pnlAccessories);
    frGripsAndStrips1->move(336, 2);
}

void TfrCatVelmoIn::build_products()
{
    using T = product_tool;
    // Copied into a local so that the glass plate's maker can capture the plain value.
    const bool up = m_up;
    // The height is looked up when a drawer is made, not while the table is built. By then the
    // frame is complete and island_policy() answers for its real class, so a Velmo-Up frame gets
    // the heights of its own line. Read here in the constructor, they would be those of Velmo-In.
    const auto front = [this](int which) {
        const velmo_info* line = island_policy();
        if (!line) {
            // Without a line the drawer is still made, with a front height of 0.
            return 0;
        }
        // The onlaying front heights 1H, 1½H and 2H.
        return which == 1 ? line->get_drawer_min_height(true)
                          : which == 2 ? line->get_drawer_max_height(true) : line->get_drawer_step_height(true);
    };
    // Returns a maker for the given variant. With 0 the door keeps the variant it is constructed
    // with; door(1), used for the high gloss button, sets variant 1 explicitly.
    const auto door = [](int variant) {
        return [variant] {
            auto d = std::make_unique<zel::turning_door>(&catalogue_translations);
            d->set_has_alu_frame(false);
            if (variant != 0) {
                d->set_door_variant(variant);
            }
            return static_cast<zel::object*>(d.release());
        };
    };
    // The names must equal the object names given in build_controls(). The last column is a
    // function and not a finished part, so a new object can be made for each placing.
    m_products = {
        {"sbGlassPlateTop", T::start, true, true,
         [up] {
             // The casts give both branches one type; two pointers to different plate classes
             // would not compile in one conditional expression.
             return up ? static_cast<zel::object*>(new zel::velmo_up_glass_plate(&catalogue_translations))
                       : static_cast<zel::object*>(new zel::velmo_in_glass_plate(&catalogue_translations));
         }},
        {"sbShelf", T::plain, true, true,
         [] {
             auto s = std::make_unique<zel::shelf>(&catalogue_translations);
             s->set_shelf_type(0);
             return static_cast<zel::object*>(s.release());
         }},
        {"sbGlassShelfTop", T::start, true, true,
         [] { return static_cast<zel::object*>(new zel::glass_shelf_top(&catalogue_translations)); }},
        {"sbVariableSizeSingleDrawer", T::plain, true, true, [front] { return velmo_drawer_of(front(1)); }},
        {"sbVariableSizeDoubleDrawer", T::plain, true, true, [front] { return velmo_drawer_of(front(2)); }},
        {"sbVariableSizeTripleDrawer", T::plain, true, true, [front] { return velmo_drawer_of(front(3)); }},
        {"sbDrawerVariableSectionDivider", T::start, true, true,
         [] { return static_cast<zel::object*>(new zel::drawer_variable_section_divider(&catalogue_translations)); }},
        {"sbDrawerInlay", T::start, true, true,
         [] { return static_cast<zel::object*>(new zel::vardrawer_inlay(&catalogue_translations)); }},
        {"sbTurnDoorRegular", T::start, true, false, door(0), true, -1, false, -1, false},
        {"sbTurnDoorHighGloss", T::start, true, false, door(1), true, -1, false, -1, false},
    };
    connect_product_buttons();
}

std::vector<catalogue_frame::color_row*> TfrCatVelmoIn::color_rows()
{
    // Velmo-Up gets no glass plate row: its list and host widgets are never made. Loops over the
    // rows go through this method so that they do not touch the empty one.
    if (m_up) {
        return {&board_colors, &drawer_colors};
    }
    return {&board_colors, &drawer_colors, &glassplate_colors};
}

void TfrCatVelmoIn::build_color_rows()
{
    // Builds one colour sheet: the list of groups on the left, 161 wide, and the host for the
    // colours beside it from x 162.
    const auto make_row = [this](color_row& row, QWidget* sheet, const char* list_panel, const char* list_name,
                                 const char* host_name) {
        QWidget* panel = velmo_frame_widget(list_panel, sheet);
        panel->setGeometry(0, 0, 161, 86);
        row.list = new QListWidget(panel);
        row.list->setObjectName(list_name);
        row.list->setGeometry(4, 4, 153, 78);
        row.host = velmo_frame_widget(host_name, sheet);
        row.host->setGeometry(162, 0, 455, 86);
        // The handler keeps a reference to the row, so a row passed in has to live as long as the
        // frame. The members do; a local color_row would leave the reference dangling.
        zel::ui::connect_guarded(row.list, &QListWidget::itemClicked, this, [this, &row] { lbColorGroupSelect(row); });
    };
    make_row(board_colors, tsColors, "pnlCabColors", "lbColorGroup", "pnlColors");
    make_row(drawer_colors, tsDrawerColors, "pnlCabDrawerColors", "lbDrawerColorGroup", "pnlDrawerColors");
    if (!m_up) {
        make_row(glassplate_colors, tsGlassplateColors, "pnlCabGlassplateColors", "lbGlassplateColorGroup",
                 "pnlGlassplateColors");
    }
    // The panel was a local of make_row, so it is fetched again by name. This name and the one
    // passed above must stay equal, as the pointer is used at once.
    paint_velmo_ground(findChild<QWidget*>("pnlCabColors"), UI::clTabLvl3Active);
    paint_velmo_ground(board_colors.host, UI::clTabLvl3Active);

    using groups_t = std::vector<std::pair<const char*, const char*>>;
    // The pairs are written caption first, while ui_cg_def takes the group first, hence the
    // swapped arguments.
    const auto add = [](color_row& row, const groups_t& groups) {
        for (const auto& [caption, group] : groups) {
            row.groups.emplace_back(new ui_cg_def(group, caption));
        }
    };
    // In Velmo-Up the glass plate's colours are a group within the cabinet colours; in Velmo-In
    // they have a row and a tab of their own.
    if (m_up) {
        add(board_colors, {{"UICG_INTERIOR_DECOR", "RUNDVIK_INTERIOR_DECOR"},
                           {"ODN_GLASS_TOP_PANEL", "VELMO_UP_GLASS_PLATE"}});
    } else {
        add(board_colors, {{"UICG_INTERIOR_DECOR", "RUNDVIK_INTERIOR_DECOR"},
                           {"UICG_12MM_MELAMINE_COLORS", "MELAMINE_12MM"}});
        add(glassplate_colors, {{"UICG_GELAKT_GLAS_01", "GELAKT_GLAS_01"},
                                {"UICG_GELAKT_GLAS_EXTRA", "GELAKT_GLAS_EXTRA_GEEN_SATIMAT"}});
    }
    add(drawer_colors, {{"UICG_MELAMINE_UNI", "MELAMINE_UNI"}, {"UICG_MELAMINE_DECOR", "MELAMINE_DECOR"}});
    // Comes after the last add(), so that the lists are filled from complete groups.
    for (color_row* row : color_rows()) {
        fill_color_group_list(*row);
    }
}

// Runs at construction and again on each translation, so it rebuilds the rows from scratch and
// restores the choice by row number.
void TfrCatVelmoIn::fill_top_thicknesses()
{
    if (!rgTopThicknessButtons) {
        return;
    }
    // Read before the rows go; once they are deleted the group reports -1.
    const int kept = rgTopThicknessButtons->checkedId();
    for (QRadioButton* row : m_thickness_rows) {
        rgTopThicknessButtons->removeButton(row);
        delete row;
    }
    m_thickness_rows.clear();
    const velmo_info* line = policy();
    // Thicknesses are in tenths of a millimetre, so a value of 380 is captioned 38 mm. Without a
    // line the list is empty and no rows appear.
    m_thicknesses = line ? line->get_top_thicknesses() : std::vector<int>();
    for (std::size_t i = 0; i < m_thicknesses.size(); ++i) {
        auto* row = new QRadioButton(QString::number(m_thicknesses[i] / 10) + " mm", rgTopThickness);
        row->setObjectName(QString("rgTopThickness_%1").arg(i));
        rgTopThickness->layout()->addWidget(row);
        // The button's id is its index in m_thicknesses; chosen_top_thickness() relies on that to
        // turn the checked id back into a thickness.
        rgTopThicknessButtons->addButton(row, static_cast<int>(i));
        m_thickness_rows.push_back(row);
    }
    // On the first fill nothing was checked, kept is -1 and no row is ticked; init_gui() then
    // picks the line's default.
    if (kept >= 0 && kept < static_cast<int>(m_thickness_rows.size())) {
        m_thickness_rows[static_cast<std::size_t>(kept)]->setChecked(true);
    }
}

int TfrCatVelmoIn::chosen_top_thickness() const
{
    // The answer is -1 without a button group, as in Velmo-Up, and also when no row is checked.
    // sbIslandClick() treats a value of 0 or more as a real choice.
    if (!rgTopThicknessButtons) {
        return -1;
    }
    const int row = rgTopThicknessButtons->checkedId();
    return row >= 0 && row < static_cast<int>(m_thicknesses.size()) ? m_thicknesses[static_cast<std::size_t>(row)]
                                                                      : -1;
}

void TfrCatVelmoIn::fill_module_heights()
{
    // Taken before clear(), which resets the index to -1.
    int keep = cbModuleHeights->currentIndex();
    cbModuleHeights->clear();
    const velmo_info* line = policy();
    if (!line) {
        return;
    }
    const std::vector<int> heights = line->get_standard_heights();
    // apply_module_height() adds the same allowance and extra to the standard height. The two sums
    // must be changed together, or the caption and the height placed would differ.
    const int offset = line->get_height_allowance(nullptr) + line->get_height_extra();
    for (std::size_t i = 0; i < heights.size(); ++i) {
        // Rasters: half a raster a row, from four.
        const std::string rasters = util::format_picture(
            util::decimal::from_micros(static_cast<std::int64_t>(i + 8) * 500000), "#.#");
        // With a sum of 7400 on row 1 the entry shows 740 and (1 + 8) × 0.5 = 4.5 rasters; row 0
        // stands for 4.
        cbModuleHeights->addItem(QString::number((offset + heights[i]) / 10) + " (" + QString::fromStdString(rasters) +
                                 ")");
    }
    // The first fill, or a list that became shorter, leaves no usable row, and the default index
    // is taken. Otherwise the user's row survives the refill.
    if (keep < 0 || keep >= cbModuleHeights->count()) {
        const velmo_info* own = island_policy();
        keep = own ? own->get_default_height_index() : 0;
    }
    cbModuleHeights->setCurrentIndex(keep);
    // Called directly because selecting a row from code does not send the activated signal.
    apply_module_height();
}

void TfrCatVelmoIn::apply_module_height()
{
    const velmo_info* line = policy();
    const int row = cbModuleHeights->currentIndex();
    if (!line || row < 0) {
        return;
    }
    const std::vector<int> heights = line->get_standard_heights();
    // A row beyond the standard heights leaves the record's height as it was. Within them, a
    // standard height of 7000 with an allowance of 180 and an extra of 220 gives 7400.
    if (row < static_cast<int>(heights.size())) {
        m_info.set_height(line->get_height_allowance(nullptr) + heights[static_cast<std::size_t>(row)] +
                          line->get_height_extra());
    }
}

void TfrCatVelmoIn::cbModuleHeightsChange()
{
    apply_module_height();
}

void TfrCatVelmoIn::rgTopThicknessClick()
{
    // The thickness is not stored here; sbIslandClick() reads it from the button group when an
    // island is placed. The refill keeps the selected height row and writes its height to the
    // record again.
    fill_module_heights();
}

void TfrCatVelmoIn::cbShowFrontsClick()
{
    show_fronts_layer(current_frame_collection().get_frame_host(), cbShowFronts->isChecked());
}

void TfrCatVelmoIn::sbIslandClick(QObject* sender, int modules)
{
    // Holds the island until it is handed to the placement, so the early return below deletes it.
    std::unique_ptr<zel::object> made(make_island());
    auto* island = dynamic_cast<zel::velmo_interior*>(made.get());
    if (!island) {
        return;
    }
    // Only a Velmo-In island takes a thickness. It is set before the island is asked for its line.
    // With no row checked, the island keeps its own thickness and the record its present line.
    if (auto* in = dynamic_cast<zel::velmo_in_interior*>(island)) {
        const int thickness = chosen_top_thickness();
        if (thickness >= 0) {
            in->set_top_thickness(thickness);
            m_info.set_interior_info_override(island->get_interior_info());
        }
    } else {
        m_info.set_interior_info_override(island->get_interior_info());
    }
    // The record is a member that lasts from one press to the next, so these flags are set again
    // each time, although the constructor set them too.
    m_info.set_has_backpanel(false);
    m_info.set_has_steel_shelves(false);
    m_info.set_has_fixed_depth_394(false);
    m_info.set_module_count(modules);
    // The island starts with modules of the line's first standard width
    // (the placing's first width), at the chosen height and depth.
    const velmo_info* line = island_policy();
    // Falls back to the line's minimum width when it lists no standard widths, and to 0 when there
    // is no line.
    const int module_width = !line ? 0
                             : line->get_standard_widths().empty() ? line->get_min_width(nullptr)
                                                                   : line->get_standard_widths().front();
    m_info.set_width(module_width);
    // The record goes in before the size is read, so the size below starts from an island that
    // already has its modules. Width, height and depth are then overwritten.
    island->set_module_info(m_info);
    vector3<int> size = island->get_size();
    size.y = m_info.get_height();
    size.z = m_info.get_depth();
    if (line) {
        // Adds 220 once more than there are modules: two modules of 6000 ask for 2 × 6000 + 3 ×
        // 220 = 12660, one asks for 6440. fit_width() then has the last word for this line and
        // count.
        size.x = zel::velmo_interior::fit_width(*line, modules * module_width + (modules + 1) * 220, modules);
    }
    island->set_size(size);
    // Ownership passes on with release(), so this stays the last step and the island must not be
    // touched afterwards.
    start_interior_placement(made.release(), false, false, this, sender, true, false, false);
}

void TfrCatVelmoIn::translate()
{
    // A name without a matching button is skipped silently, so a misspelt name shows up only as a
    // missing hint.
    const auto hint = [this](const char* control, const QString& value) {
        if (auto* b = findChild<QToolButton*>(control)) {
            b->setToolTip(value);
        }
    };
    frGripsAndStrips1->translate();
    lblModuleHeights->setText(velmo_frame_text("GT_HEIGHT") + " (" + velmo_frame_text("GT_RASTERS") + "): ");
    if (rgTopThickness) {
        rgTopThickness->setTitle(velmo_frame_text("ODN_TOP_PLATE"));
        fill_top_thicknesses();
        // A title longer than the box's place widens it; the islands' buttons
        // beside it make way (from the designed places: a language switched
        // to a shorter title gives them back).
        rgTopThickness->setGeometry(velmo_top_plate_box);
        fit_to_text(rgTopThickness, width());
        keep_right_of(rgTopThickness, 8, {{sbGlassPlateTop, 113}, {sbVelmoSingle, 113}, {sbVelmoDouble, 177}});
    }
    // The two islands by their modules: one, or two back to back.
    hint("sbVelmoSingle", velmo_frame_text(island_key()) + " - " + velmo_frame_text("UITAB_ISLAND_ONE_MODULE"));
    hint("sbVelmoDouble", velmo_frame_text(island_key()) + " - " + velmo_frame_text("UITAB_ISLAND_TWO_MODULES"));
    hint("sbGlassPlateTop", velmo_frame_text("ODN_GLASS_TOP_PANEL"));
    cbShowFronts->setText(velmo_frame_text("UITAB_SHOW_FRONTS"));
    // Goes back to the designed place before fitting, so a longer text of an earlier language
    // leaves no extra width. The limit passed is 4 left of the tabs, 388 - 4 = 384.
    cbShowFronts->setGeometry(velmo_fronts_box);
    fit_to_text(cbShowFronts, pcCabParts->x() - 4);
    hint("sbTurnDoorRegular",
         velmo_frame_text("ODN_TURNING_DOOR_HALVO") + " - " + velmo_frame_text("ODN_TURNING_DOOR_PVC"));
    hint("sbTurnDoorHighGloss",
         velmo_frame_text("ODN_TURNING_DOOR_HALVO") + " - " + velmo_frame_text("ODN_TURNING_DOOR_TYPE_FOIL"));
    hint("sbShelf", velmo_frame_text("ODN_SHELF"));
    hint("sbGlassShelfTop", velmo_frame_text("ODN_GLASS_SHELF_TOP"));
    const QString drawer = velmo_frame_text("ODN_VARIABLE_SIZE_DRAWER");
    hint("sbVariableSizeSingleDrawer", drawer + " 1H");
    hint("sbVariableSizeDoubleDrawer", drawer + QString::fromUtf8(" 1½H"));
    hint("sbVariableSizeTripleDrawer", drawer + " 2H");
    hint("sbDrawerVariableSectionDivider", velmo_frame_text("ODN_DRAWER_VARIABLE_SECTION_DIVIDER"));
    hint("sbDrawerInlay", velmo_frame_text("ODN_VARIABLE_SIZE_DRAWER_INLAY"));
    std::vector<std::pair<QWidget*, const char*>> tabs = {
        {tsOptions, "UITAB_OPTIONS"}, {tsColors, "UITAB_COLORS"}, {tsDrawerColors, "UITAB_DRAWERBOX_COLORS"}};
    if (tsGlassplateColors) {
        tabs.emplace_back(tsGlassplateColors, "UITAB_GLASS_COLORS");
    }
    // Tabs are found by their sheet and not by number, so their order can change without touching
    // this loop.
    for (const auto& [sheet, key] : tabs) {
        pcCabParts->setTabText(pcCabParts->indexOf(sheet), velmo_frame_text(key));
    }
    for (color_row* row : color_rows()) {
        fill_color_group_list(*row);
    }
}

void TfrCatVelmoIn::init_gui()
{
    release_all_speed_buttons(this);
    board_colors.list->setCurrentRow(0);
    // Selecting a row from code does not send itemClicked, so the group's colours have to be shown
    // by a direct call.
    lbColorGroupSelect(board_colors);
    pcCabParts->setCurrentWidget(tsOptions);
    const velmo_info* line = policy();
    // Ticks the line's default thickness whatever was chosen before; an index outside the rows
    // changes nothing.
    const int row = line ? line->get_default_top_thickness_index() : 0;
    if (row >= 0 && row < static_cast<int>(m_thickness_rows.size())) {
        m_thickness_rows[static_cast<std::size_t>(row)]->setChecked(true);
    }
}

// ---- Velmo-Up ----

TfrCatVelmoUp::TfrCatVelmoUp(const char* name, QWidget* parent) : TfrCatVelmoIn(name, parent, true) {}

// Supplies the drawer heights and the module width of the island, which therefore differ from
// Velmo-In even though the height list is shared.
const velmo_info* TfrCatVelmoUp::island_policy() const
{
    return dynamic_cast<const velmo_info*>(find_interior_info("velmo_up"));
}

zel::object* TfrCatVelmoUp::make_island() const
{
    // This is not a velmo_in_interior, so sbIslandClick() takes its other branch and sets no
    // thickness.
    return new zel::velmo_up_interior(&catalogue_translations);
}

const char* TfrCatVelmoUp::island_key() const
{
    return "ODN_VELMO_UP_ISLAND";
}

void TfrCatVelmoUp::init_gui()
{
    // Unlike the base version, this one leaves the current tab as it is and has no thickness row
    // to tick.
    release_all_speed_buttons(this);
    board_colors.list->setCurrentRow(0);
    lbColorGroupSelect(board_colors);
}
