// The Pellam commode frame.
#include "catalogue/frames/pellam_commode_frame.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/frames/product_pictures.h"
#include "catalogue/frames/pellam_frame.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/layers.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/tab_control.h"
#include "util/number_format.h"
#include "util/zel_exception.h"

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
constexpr QRect pellam_top_plate_box(8, 44, 97, 90);
// The designed place of the fronts box.
constexpr QRect pellam_fronts_box(256, 24, 120, 17);

// The name matters beyond display, because build_color_rows finds a panel again by it. A null
// parent is meant for tab sheets, which addTab adopts.
QWidget* pellam_frame_widget(const char* name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

QString pellam_frame_text(const std::string& key)
{
    return catalogue_frame::key_text(key);
}

// A colour of the tab palette as the widget's ground.
void paint_ground(QWidget* w, const graphics::color& colour)
{
    // The palette is copied, changed and set back, so the widget's other colours stay as they
    // were.
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, zel::ui::to_qcolor(colour));
    w->setPalette(palette);
    // A plain child widget does not paint its Window colour by itself; without this the new ground
    // would not show.
    w->setAutoFillBackground(true);
}

} // namespace

// The steps build on each other: build_products connects the buttons that build_controls made, and
// fill_module_heights comes after m_info has its starting values because it writes the chosen
// height into it. No thickness is chosen at that point, so the visibility of the commode buttons
// is left alone until init_gui.
TfrCatPellamCommode::TfrCatPellamCommode(const char* name, QWidget* parent) : catalogue_frame(name, parent)
{
    construction_scope scope(*this);
    resize(1011, 137);
    build_controls();
    build_products();
    // Before the colour rows, the top thicknesses; no row is chosen until init_gui.
    fill_top_thicknesses();
    build_color_rows();
    const pellam_commode_info* line = policy();
    // Without a line the override is null, and depth and height become 0.
    m_info.set_interior_info_override(line);
    m_info.set_option_flag(true);
    m_info.set_has_backpanel(false);
    m_info.set_has_steel_shelves(false);
    m_info.set_has_fixed_depth_394(false);
    m_info.set_depth(line ? line->get_min_depth(nullptr) : 0);
    // A starting value only: once the heights are filled below, the height of the selected row
    // takes its place.
    m_info.set_height(line ? line->get_max_height(nullptr) : 0);
    m_info.set_has_fixed_module_count(true);
    m_info.set_takes_record_height(true);
    fill_module_heights();
    zel::frames::show_product_pictures(
        *this, {"sbCommode", "sbGlassPlateTop", "sbGlassPanel", "sbWallPanelStd", "sbShelf", "sbGlassShelfTop",
                "sbVariableSizeSingleDrawer", "sbVariableSizeDoubleDrawer", "sbVariableSizeTripleDrawer",
                "sbDrawerVariableSectionDivider", "sbDrawerInlay", "sbTurnDoorRegular", "sbTurnDoorHighGloss"});
}

TfrCatPellamCommode::~TfrCatPellamCommode() = default;

// The result is null both when the catalogue has no such entry and when the entry is of another
// type, so callers check it before use.
const pellam_commode_info* TfrCatPellamCommode::policy() const
{
    return dynamic_cast<const pellam_commode_info*>(find_interior_info("pellam_commode"));
}

// This makes the controls at their designed places with provisional captions, which translate
// replaces. The product buttons get their makers later in build_products, while the two commode
// buttons are connected here because they have no row in that table.
void TfrCatPellamCommode::build_controls()
{
    lblModuleHeights = new QLabel("_Height (number of drawers)", this);
    lblModuleHeights->setObjectName("lblModuleHeights");
    lblModuleHeights->setGeometry(18, 7, 190, 13);
    cbModuleHeights = new QComboBox(this);
    cbModuleHeights->setObjectName("cbModuleHeights");
    cbModuleHeights->setGeometry(16, 21, 85, 21);
    // A user's choice only: filling the list chooses no row through this.
    zel::ui::connect_guarded(cbModuleHeights, &QComboBox::activated, this, [this] { cbModuleHeightsChange(); });

    rgTopThickness = new QGroupBox("rgTopThickness", this);
    rgTopThickness->setObjectName("rgTopThickness");
    rgTopThickness->setGeometry(pellam_top_plate_box);
    rgTopThickness->setLayout(new QVBoxLayout);
    rgTopThickness->layout()->setContentsMargins(4, 2, 2, 2);
    rgTopThickness->layout()->setSpacing(0);
    rgTopThicknessButtons = new QButtonGroup(rgTopThickness);
    rgTopThicknessButtons->setExclusive(true);
    // idClicked comes from a user's click and not from setChecked. Code that checks a row itself
    // must therefore call rgTopThicknessClick afterwards, as init_gui does.
    zel::ui::connect_guarded(rgTopThicknessButtons, &QButtonGroup::idClicked, this, [this] { rgTopThicknessClick(); });

    sbWallPanelStd = product_button("sbWallPanelStd", this, 109, 68, 50, 45, "HB");
    sbCommode = product_button("sbCommode", this, 167, 70, 48, 44, "C");
    // The closed and the open commode share one place, and apply_module_height shows one of them
    // according to the top thickness. The open one starts hidden so that they do not overlap
    // before a thickness is chosen.
    sbCommodeOpen = product_button("sbCommodeOpen", this, 167, 70, 48, 44, "CO");
    sbCommodeOpen->hide();
    sbGlassPlateTop = product_button("sbGlassPlateTop", this, 167, 56, 53, 13, "G");
    sbGlassPanel = product_button("sbGlassPanel", this, 223, 73, 42, 12, "GP");
    sbGlassPanel->hide();
    // Both buttons run the same handler. The pressed button is captured and passed on as the
    // sender of the placement.
    for (QToolButton* commode : {sbCommode, sbCommodeOpen}) {
        zel::ui::connect_guarded(commode, &QToolButton::clicked, this, [this, commode] { sbCommodeClick(commode); });
    }

    cbShowFronts = new QCheckBox("cbShowFronts", this);
    cbShowFronts->setObjectName("cbShowFronts");
    cbShowFronts->setGeometry(pellam_fronts_box);
    // clicked is not emitted when code sets the tick, so bringing the box in line with the layer
    // does not switch the layer again.
    zel::ui::connect_guarded(cbShowFronts, &QCheckBox::clicked, this, [this] { cbShowFrontsClick(); });

    pcCabParts = parts_tabs();
    pcCabParts->setGeometry(388, 0, 621, 135);
    // The four sheets have no parent yet; addTab gives them to the tab widget.
    tsOptions = pellam_frame_widget("tsOptions", nullptr);
    tsColors = pellam_frame_widget("tsColors", nullptr);
    tsDrawerColors = pellam_frame_widget("tsDrawerColors", nullptr);
    tsGlassplateColors = pellam_frame_widget("tsGlassplateColors", nullptr);
    pcCabParts->addTab(tsOptions, "_Options");
    pcCabParts->addTab(tsColors, "_Colors");
    pcCabParts->addTab(tsDrawerColors, "tsDrawerColors");
    pcCabParts->addTab(tsGlassplateColors, "tsGlassplateColors");
    pnlAccessories = pellam_frame_widget("pnlAccessories", tsOptions);
    auto* options = new QVBoxLayout(tsOptions);
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(pnlAccessories);
    paint_ground(pnlAccessories, UI::clTabLvl3Active);

    // No pointers to these buttons are kept. The product table and translate reach them by object
    // name, so a renamed button must be renamed in both places too.
    product_button("sbShelf", pnlAccessories, 4, 6, 53, 15, "S");
    product_button("sbGlassShelfTop", pnlAccessories, 60, 5, 53, 15, "GS");
    product_button("sbVariableSizeSingleDrawer", pnlAccessories, 126, 3, 49, 24, "1H");
    product_button("sbVariableSizeDoubleDrawer", pnlAccessories, 126, 27, 49, 24, "1½H");
    product_button("sbVariableSizeTripleDrawer", pnlAccessories, 126, 51, 49, 30, "2H");
    product_button("sbDrawerVariableSectionDivider", pnlAccessories, 177, 8, 47, 25, "D");
    product_button("sbDrawerInlay", pnlAccessories, 176, 33, 48, 16, "I");
    product_button("sbTurnDoorRegular", pnlAccessories, 234, 0, 37, 86, "T");
    // The high-gloss door's button: nothing in the frame shows it.
    product_button("sbTurnDoorHighGloss", pnlAccessories, 274, 0, 37, 86, "TG")->hide();
    auto* shape = new QFrame(pnlAccessories);
    shape->setObjectName("Shape1");
    shape->setFrameShape(QFrame::VLine);
    shape->setGeometry(325, 3, 1, 79);
    frGripsAndStrips1 = new TfrGripsAndStrips("frGripsAndStrips1", pnlAccessories);
    frGripsAndStrips1->move(336, 2);
}

// Each row ties a button, by its object name, to the way its tool starts and to a maker. The maker
// builds a new product at each call and gives up ownership of it, so no product is shared between
// two placements.
void TfrCatPellamCommode::build_products()
{
    using T = product_tool;
    const auto shelf = [] {
        auto s = std::make_unique<zel::shelf>(&catalogue_translations);
        s->set_shelf_type(1);
        return static_cast<zel::object*>(s.release());
    };
    // The glass plate lies on a top plate, the open glass plate inside an
    // open commode's top; the inserts go into drawers and the glass shelf top
    // onto a shelf; the headboard panel stands at the head of a bed.
    const auto drawer = [](int which) { return [which] { return new_pellam_commode_drawer(which); }; };
    // As with the drawers above, the inner lambda copies the argument. The maker is stored in the
    // table and runs long after this call, when a reference to the parameter would be dangling.
    const auto door = [](bool high_gloss) { return [high_gloss] { return new_pellam_commode_door(high_gloss); }; };
    m_products = {
        {"sbGlassPlateTop", T::start, true, true,
         [] { return static_cast<zel::object*>(new zel::pellam_commode_glass_plate(&catalogue_translations)); }},
        {"sbGlassPanel", T::start, true, true,
         [] { return static_cast<zel::object*>(new zel::pellam_commode_glass_top_panel(&catalogue_translations)); }},
        {"sbWallPanelStd", T::plain, false, false,
         [] { return static_cast<zel::object*>(new zel::pellam_commode_headboard_panel(&catalogue_translations)); },
         false},
        {"sbShelf", T::plain, true, true, shelf},
        {"sbGlassShelfTop", T::start, true, true,
         [] { return static_cast<zel::object*>(new zel::glass_shelf_top(&catalogue_translations)); }},
        {"sbVariableSizeSingleDrawer", T::plain, true, true, drawer(1)},
        {"sbVariableSizeDoubleDrawer", T::plain, true, true, drawer(2)},
        {"sbVariableSizeTripleDrawer", T::plain, true, true, drawer(3)},
        {"sbDrawerVariableSectionDivider", T::start, true, true,
         [] { return static_cast<zel::object*>(new zel::drawer_variable_section_divider(&catalogue_translations)); }},
        {"sbDrawerInlay", T::start, true, true,
         [] { return static_cast<zel::object*>(new zel::vardrawer_inlay(&catalogue_translations)); }},
        {"sbTurnDoorRegular", T::start, true, false, door(false), true, -1, false, -1, false},
        {"sbTurnDoorHighGloss", T::start, true, false, door(true), true, -1, false, -1, false},
    };
    // Connecting comes last, when both the buttons and their table rows exist.
    connect_product_buttons();
}

// A button counts as offered when it has a table row and that row has a maker. The commode buttons
// have no row and would answer false, so apply_module_height asks this for the glass products
// only.
bool TfrCatPellamCommode::offered(const QToolButton* button) const
{
    const product_control* row = product(button->objectName().toStdString());
    return row && row->make;
}

// The three sheets share one layout: the group list takes the left 161, and the swatches start at
// 162 and are 455 wide. They end at 617, inside the 621 of the tab control.
void TfrCatPellamCommode::build_color_rows()
{
    const auto make_row = [this](color_row& row, QWidget* sheet, const char* list_panel, const char* list_name,
                                 const char* host_name) {
        QWidget* panel = pellam_frame_widget(list_panel, sheet);
        panel->setGeometry(0, 0, 161, 86);
        row.list = new QListWidget(panel);
        row.list->setObjectName(list_name);
        row.list->setGeometry(4, 4, 153, 78);
        row.host = pellam_frame_widget(host_name, sheet);
        row.host->setGeometry(162, 0, 455, 86);
        // The handler keeps a reference to the row, so make_row may only be given rows that live
        // as long as the frame, such as its own members. A local row would leave the reference
        // dangling.
        zel::ui::connect_guarded(row.list, &QListWidget::itemClicked, this, [this, &row] { lbColorGroupSelect(row); });
    };
    make_row(board_colors, tsColors, "pnlCabColors", "lbColorGroup", "pnlColors");
    make_row(drawer_colors, tsDrawerColors, "pnlCabDrawerColors", "lbDrawerColorGroup", "pnlDrawerColors");
    make_row(glassplate_colors, tsGlassplateColors, "pnlCabGlassplateColors", "lbGlassplateColorGroup",
             "pnlGlassplateColors");
    // make_row keeps no pointer to the list's panel, so it is found again by the name given above.
    paint_ground(findChild<QWidget*>("pnlCabColors"), UI::clTabLvl3Active);
    paint_ground(board_colors.host, UI::clTabLvl3Active);

    using groups_t = std::vector<std::pair<const char*, const char*>>;
    // The order turns round here: the pairs hold the caption first and the group second, while
    // ui_cg_def takes the group first. A pair written the other way round would still compile.
    const auto add = [](color_row& row, const groups_t& groups) {
        for (const auto& [caption, group] : groups) {
            row.groups.emplace_back(new ui_cg_def(group, caption));
        }
    };
    add(board_colors, {{"UICG_INTERIOR_DECOR", "RUNDVIK_INTERIOR_DECOR"},
                       {"ODN_GLASS_PLATE", "VELMO_UP_GLASS_PLATE"},
                       {"UICG_INTERIOR_DECOR_12MM", "MELAMINE_12MM"}});
    // The drawers take the whole list of front groups. The glass plates below take positions 2 to
    // 7, six groups counted from zero, so the list needs at least eight entries, and inserting or
    // reordering groups changes which ones the glass plates get.
    const groups_t fronts(pellam_drawer_front_groups().begin(), pellam_drawer_front_groups().end());
    add(drawer_colors, fronts);
    // The glass plates: the mirrors and lacquered glass of the fronts, without the satin matt.
    add(glassplate_colors, groups_t(fronts.begin() + 2, fronts.begin() + 8));
    for (color_row* row : {&board_colors, &drawer_colors, &glassplate_colors}) {
        fill_color_group_list(*row);
    }
}

// The caller owns the drawer. 1 takes the line's minimum height and 2 its maximum, and any other
// number takes the step height; each getter serves here as one fixed front height. Without a line
// the drawer keeps the height it was created with, but is still made onlaying.
zel::object* new_pellam_commode_drawer(int which)
{
    auto d = std::make_unique<zel::pellam_commode_drawer>(&catalogue_translations);
    if (const interior_info* line = zel::pellam_commode_line::policy()) {
        // The onlaying front heights 1H, 1½H and 2H.
        d->set_front_height(which == 1   ? line->get_drawer_min_height(true)
                            : which == 2 ? line->get_drawer_max_height(true)
                                         : line->get_drawer_step_height(true));
    }
    d->set_onlaying(true);
    return d.release();
}

// The caller owns the door. The regular door is the commode's own class, while the high-gloss one
// is the general turning door switched to variant 1. Both are made without an aluminium frame.
zel::object* new_pellam_commode_door(bool high_gloss)
{
    std::unique_ptr<zel::turning_door> d;
    if (high_gloss) {
        d = std::make_unique<zel::turning_door>(&catalogue_translations);
    } else {
        d = std::make_unique<zel::pellam_commode_turning_door>(&catalogue_translations);
    }
    d->set_has_alu_frame(false);
    if (high_gloss) {
        d->set_door_variant(1);
    }
    return d.release();
}

// Rebuilds the radio buttons so that the row number, the button id and the index in thicknesses
// stay the same number. For example, 180 and 250 from the line give "18 mm" as row 0, "25 mm" as
// row 1 and the open commode as row 2. The old rows are deleted at once, so this must not run from
// a row's own click signal.
void fill_commode_thickness_rows(QGroupBox* group, QButtonGroup* buttons, std::vector<QRadioButton*>& rows,
                                 std::vector<int>& thicknesses)
{
    // Read before the rows go, because removing the checked button loses the choice.
    const int kept = buttons->checkedId();
    for (QRadioButton* row : rows) {
        buttons->removeButton(row);
        delete row;
    }
    rows.clear();
    const auto* line = dynamic_cast<const pellam_commode_info*>(find_interior_info("pellam_commode"));
    thicknesses = line ? line->get_top_thicknesses() : std::vector<int>();
    // The 0 stands for the open commode and is added even without a line, so the list has at least
    // this row and it is the last one.
    thicknesses.push_back(0);
    for (std::size_t i = 0; i < thicknesses.size(); ++i) {
        const int t = thicknesses[i];
        auto* row = new QRadioButton(t != 0 ? QString::number(t / 10) + " mm" : pellam_frame_text("GT_OPEN"), group);
        row->setObjectName(QString("%1_%2").arg(group->objectName()).arg(i));
        group->layout()->addWidget(row);
        // The id is given explicitly because the group's automatic ids are negative and could not
        // serve as an index.
        buttons->addButton(row, static_cast<int>(i));
        rows.push_back(row);
    }
    // The choice stays across a relabelling, the open commode too.
    if (kept >= 0 && kept < static_cast<int>(rows.size())) {
        // The choice is kept by position, not by thickness. If the new list is shorter than that
        // position, no row is checked. setChecked does not set off the click handler.
        rows[static_cast<std::size_t>(kept)]->setChecked(true);
    }
}

// There are three kinds of answer: -1 when no row is checked, 0 for the open commode, and a
// positive value for a closed top. Testing for "not 0" alone would take the missing choice for a
// closed commode.
int chosen_commode_thickness(const QButtonGroup* buttons, const std::vector<int>& thicknesses)
{
    const int row = buttons->checkedId();
    return row >= 0 && row < static_cast<int>(thicknesses.size()) ? thicknesses[static_cast<std::size_t>(row)] : -1;
}

// The record is the caller's own and is changed in place, so what is set here is still there at
// the next press. With a thickness of -1 the commode keeps its own top and the record keeps the
// interior info it had.
void press_pellam_commode(zel::module_info& record, int thickness, const QWidget* frame, QObject* sender)
{
    auto commode = std::make_unique<zel::pellam_commode_interior>(&catalogue_translations);
    if (thickness >= 0) {
        commode->set_top_thickness(thickness);
        // The info is taken after the thickness is set, so that it belongs to the commode as it
        // will be placed.
        record.set_interior_info_override(commode->get_interior_info());
    }
    record.set_has_backpanel(false);
    record.set_has_steel_shelves(false);
    record.set_has_fixed_depth_394(false);
    record.set_module_count(1);
    // The commode's own module width: the record leaves the width to the commode.
    record.set_width(commode->get_module_info().get_width());
    // Handed over once the record is complete. The width had to be read before this, because the
    // call replaces the commode's own module info.
    commode->set_module_info(record);
    // The commode starts at the record's height, so that its ghost shows it.
    vector3<int> size = commode->get_size();
    // Only height and depth come from the record; x stays as the commode has it after taking the
    // module info.
    size.y = record.get_height();
    size.z = record.get_depth();
    commode->set_size(size);
    // One commode a press, placed on its own (no conflict search, not into the part under the mouse).
    start_interior_placement(commode.release(), false, false, frame, sender, true, false, false);
}

void TfrCatPellamCommode::fill_top_thicknesses()
{
    fill_commode_thickness_rows(rgTopThickness, rgTopThicknessButtons, m_thickness_rows, m_thicknesses);
}

int TfrCatPellamCommode::chosen_top_thickness() const
{
    return chosen_commode_thickness(rgTopThicknessButtons, m_thicknesses);
}

// Each row shows the full height and its drawer units. With an offset of 300 and a standard height
// of 4000, the label starts with 430. The units for row 0 are (0 + 2) * 500000 micros, which is
// one unit, and row 1 gives one and a half. Without a line the list stays empty and nothing is
// applied.
void TfrCatPellamCommode::fill_module_heights()
{
    // Read before clear, which resets the index to -1.
    int keep = cbModuleHeights->currentIndex();
    cbModuleHeights->clear();
    const pellam_commode_info* line = policy();
    if (!line) {
        return;
    }
    const std::vector<int> heights = line->get_standard_heights();
    // This is the same sum that apply_module_height writes into m_info, so the label and the
    // placed height agree. Change both together.
    const int offset = line->get_default_height_allowance(1) + line->get_height_extra();
    for (std::size_t i = 0; i < heights.size(); ++i) {
        // Drawer units: a half unit a row, from one unit.
        const std::string units = util::format_picture(
            util::decimal::from_micros(static_cast<std::int64_t>(i + 2) * 500000), "#.#");
        cbModuleHeights->addItem(QString::number((offset + heights[i]) / 10) + " (" + QString::fromStdString(units) +
                                 ")");
    }
    // On the first fill the index is -1, so the line's default row is taken; the same happens when
    // the kept row no longer exists.
    if (keep < 0 || keep >= cbModuleHeights->count()) {
        keep = line->get_default_height_index();
    }
    // Setting the index does not emit activated, so the height has to be applied by the call that
    // follows.
    cbModuleHeights->setCurrentIndex(keep);
    apply_module_height();
}

// This does two separate things: it writes the selected row's height into m_info, and it shows the
// buttons that fit the top thickness. The second part also works without a line or a selected row.
void TfrCatPellamCommode::apply_module_height()
{
    const pellam_commode_info* line = policy();
    const int row = cbModuleHeights->currentIndex();
    if (line && row >= 0) {
        const std::vector<int> heights = line->get_standard_heights();
        if (row < static_cast<int>(heights.size())) {
            m_info.set_height(line->get_default_height_allowance(1) + heights[static_cast<std::size_t>(row)] +
                              line->get_height_extra());
        }
    }
    // With no thickness chosen the buttons stay as they are. A 0 shows the open commode and the
    // glass panel; a thickness such as 250 shows the closed commode and the glass plate instead.
    const int thickness = chosen_top_thickness();
    if (thickness < 0) {
        return;
    }
    const bool closed = thickness != 0;
    sbCommode->setVisible(closed);
    sbCommodeOpen->setVisible(!closed);
    // The glass products also have to be offered, so a button without a maker stays hidden
    // whatever the thickness.
    sbGlassPlateTop->setVisible(closed && offered(sbGlassPlateTop));
    sbGlassPanel->setVisible(!closed && offered(sbGlassPanel));
}

void TfrCatPellamCommode::cbModuleHeightsChange()
{
    const pellam_commode_info* line = policy();
    const int row = cbModuleHeights->currentIndex();
    if (line && row >= 0) {
        const std::vector<int> heights = line->get_standard_heights();
        if (row < static_cast<int>(heights.size())) {
            m_info.set_height(line->get_height_allowance(nullptr) + heights[static_cast<std::size_t>(row)] +
                              line->get_height_extra());
        }
    }
    apply_module_height();
}

void TfrCatPellamCommode::rgTopThicknessClick()
{
    fill_module_heights();
    // Needed although filling the heights applies them as well: without a line the filling returns
    // early, and the buttons would not follow the chosen thickness.
    apply_module_height();
}

void TfrCatPellamCommode::cbShowFrontsClick()
{
    // clicked arrives after the tick has changed, so isChecked is already the state the user
    // wants.
    show_fronts_layer(current_frame_collection().get_frame_host(), cbShowFronts->isChecked());
}

void TfrCatPellamCommode::show_fronts_from_layers()
{
    tick_as_fronts_layer(cbShowFronts);
}

// m_info goes in by reference and the press writes into it, so the chosen top stays in the frame's
// record.
void TfrCatPellamCommode::sbCommodeClick(QObject* sender)
{
    press_pellam_commode(m_info, chosen_top_thickness(), this, sender);
}

void TfrCatPellamCommode::translate()
{
    // A name that is not found is passed over silently, so a misspelt one shows only as a missing
    // tooltip.
    const auto hint = [this](const char* control, const QString& value) {
        if (auto* b = findChild<QToolButton*>(control)) {
            b->setToolTip(value);
        }
    };
    frGripsAndStrips1->translate();
    lblModuleHeights->setText(pellam_frame_text("GT_HEIGHT") + " (" + pellam_frame_text("GT_RASTERS") + "): ");
    rgTopThickness->setTitle(pellam_frame_text("ODN_TOP_PLATE"));
    // The rows are rebuilt because the open commode's label is translated text; the checked row
    // survives this.
    fill_top_thicknesses();
    // A title longer than the box's place widens it; the buttons beside it make
    // way (from the designed places: a shorter title gives them back).
    rgTopThickness->setGeometry(pellam_top_plate_box);
    fit_to_text(rgTopThickness, width());
    // The numbers repeat the x positions from build_controls and must change with them. At its
    // designed size the box ends at 8 + 97 = 105, which leaves exactly the gap of 4 before the
    // wall panel at 109.
    keep_right_of(rgTopThickness, 4,
                  {{sbWallPanelStd, 109}, {sbCommode, 167}, {sbCommodeOpen, 167}, {sbGlassPlateTop, 167},
                   {sbGlassPanel, 223}});
    hint("sbWallPanelStd", pellam_frame_text("ODN_BACKPANEL") + " (" + pellam_frame_text("UITAB_ONLY_ICM_BED") + ")");
    hint("sbCommode", pellam_frame_text("ODN_COMMODE"));
    hint("sbGlassPlateTop", pellam_frame_text("ODN_GLASS_TOP_PANEL"));
    cbShowFronts->setText(pellam_frame_text("UITAB_SHOW_FRONTS"));
    // Back to the designed place first, so that a shorter text after a longer one does not keep
    // the wider box. The limit keeps the text 4 short of the tabs.
    cbShowFronts->setGeometry(pellam_fronts_box);
    fit_to_text(cbShowFronts, pcCabParts->x() - 4);
    hint("sbTurnDoorRegular", pellam_frame_text("ODN_TURNING_DOOR_HALVO") + " - " +
                                  pellam_frame_text("ODN_TURNING_DOOR_PVC"));
    hint("sbTurnDoorHighGloss", pellam_frame_text("ODN_TURNING_DOOR_HALVO") + " - " +
                                    pellam_frame_text("ODN_TURNING_DOOR_TYPE_FOIL"));
    hint("sbShelf", pellam_frame_text("ODN_CONSTRUCTION_SHELF"));
    hint("sbGlassShelfTop", pellam_frame_text("ODN_GLASS_SHELF_TOP"));
    const QString drawer = pellam_frame_text("ODN_VARIABLE_SIZE_DRAWER");
    hint("sbVariableSizeSingleDrawer", drawer + " 1H");
    hint("sbVariableSizeDoubleDrawer", drawer + QString::fromUtf8(" 1½H"));
    hint("sbVariableSizeTripleDrawer", drawer + " 2H");
    hint("sbDrawerVariableSectionDivider", pellam_frame_text("ODN_DRAWER_VARIABLE_SECTION_DIVIDER"));
    hint("sbDrawerInlay", pellam_frame_text("ODN_VARIABLE_SIZE_DRAWER_INLAY"));
    const std::pair<QWidget*, const char*> tabs[] = {{tsOptions, "UITAB_OPTIONS"},
                                                     {tsColors, "UITAB_COLORS"},
                                                     {tsDrawerColors, "UITAB_DRAWERBOX_COLORS"},
                                                     {tsGlassplateColors, "UITAB_GLASS_COLORS"}};
    for (const auto& [sheet, key] : tabs) {
        pcCabParts->setTabText(pcCabParts->indexOf(sheet), pellam_frame_text(key));
    }
    for (color_row* row : {&board_colors, &drawer_colors, &glassplate_colors}) {
        fill_color_group_list(*row);
    }
}

// Brings the frame to its starting state. Checking rows from code sends no click signals, so the
// handlers are called by hand after each selection.
void TfrCatPellamCommode::init_gui()
{
    release_all_speed_buttons(this);
    // The list and its swatches agree: the first group is shown with its colours.
    board_colors.list->setCurrentRow(0);
    // Selecting a row in code does not emit itemClicked, so without this call the swatches would
    // not follow the list.
    lbColorGroupSelect(board_colors);
    pcCabParts->setCurrentWidget(tsOptions);
    const pellam_commode_info* line = policy();
    // Without a line the index is 0, which is then the open commode, the only row there is.
    const int row = line ? line->get_default_top_thickness_index() : 0;
    if (row >= 0 && row < static_cast<int>(m_thickness_rows.size())) {
        m_thickness_rows[static_cast<std::size_t>(row)]->setChecked(true);
    }
    // This gives the commode and glass buttons their first proper visibility, since a thickness is
    // now chosen.
    rgTopThicknessClick();
    // The box shows the fronts layer as the views have it.
    show_fronts_from_layers();
}
