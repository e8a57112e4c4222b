// The Torva 22 and 38 mm frames.
#include "catalogue/frames/torva_frames.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/editing/match_doors_tool.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/frames/accessories_dialog.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/frames/pellam_commode_frame.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/lines/torva/torva_corner.h"
#include "catalogue/lines/torva/torva_fittings.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/ui/command_guard.h"
#include "platform/ui/qt/tab_control.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Factory for parts that need no settings: its address goes straight into the product table, and a
// call makes a new part and hands it back as a raw pointer that the caller must take over. Part
// needs a constructor taking the translation table and must derive from zel::object. A part that
// needs a setting gets a lambda in build_products instead.
template <class Part>
zel::object* torva_part()
{
    return new Part(&catalogue_translations);
}

// The height the Rundvik line's inlaying single drawer adds to a trouser rack's 4920.
constexpr int trouser_rack_extra = 4920;

} // namespace

// The order of the steps matters. The controls and tabs come first because build_products ends by
// connecting the buttons they make, and the thickness rows and colour rows are put on sheets that
// build_tabs creates. m_line may be null when line_id is not found, so the code that uses it later
// tests it first.
TfrCatTorva::TfrCatTorva(const char* name, QWidget* parent, const char* line_id, color_defs cabinet_defs,
                         bool inlaying_rack)
    : catalogue_frame(name, parent), m_line(find_interior_info(line_id)), m_inlaying_rack(inlaying_rack)
{
    construction_scope scope(*this);
    resize(1011, 137);
    build_controls();
    build_tabs();
    build_products();
    // The thickness rows: the commode line's tops, then the open commode; no row is chosen.
    fill_commode_thickness_rows(rgTopThickness, rgTopThicknessButtons, m_thickness_rows, m_thicknesses);
    // The Torva record: the frame's line, free width, a back panel, standard shelf distance.
    m_torva.set_interior_info_override(m_line);
    m_torva.set_option_flag(true);
    m_torva.set_has_backpanel(true);
    m_torva.set_has_steel_shelves(false);
    m_torva.set_has_fixed_depth_394(false);
    m_torva.set_raster_variant(0);
    // The commode record: the commode line's minimum depth and largest height, one module.
    const interior_info* commodes = find_interior_info("pellam_commode");
    m_commode.set_interior_info_override(commodes);
    m_commode.set_option_flag(true);
    m_commode.set_has_backpanel(false);
    m_commode.set_has_steel_shelves(false);
    m_commode.set_has_fixed_depth_394(false);
    // An unknown commode line gives a depth and height of 0 instead of a null dereference; the two
    // tests belong together with the override above, which then receives null as well.
    m_commode.set_depth(commodes ? commodes->get_min_depth(nullptr) : 0);
    m_commode.set_height(commodes ? commodes->get_max_height(nullptr) : 0);
    m_commode.set_takes_record_height(true);
    m_commode.set_has_fixed_module_count(true);
    build_color_rows(cabinet_defs);
    // The keys must be set before fill_accessory_list below reads them, and translate reads them
    // again. They are two, and the first two pages of the stack are tsShelves with the Torva parts
    // and tsDrawers with the commode parts, so a change of page order in build_tabs concerns this
    // list too.
    m_accessory_keys = {"TAB_INTERIOR_TORVA", "TAB_PELLAM_COMMODE"};
    fill_module_widths();
    fill_accessory_list();
}

TfrCatTorva::~TfrCatTorva() = default;

// Makes the controls to the left of the tabs. The object names given to product buttons return as
// the first field of the rows in build_products, so a button and its row must be renamed together.
// sbMatchDoors has no row there; its click is connected here.
void TfrCatTorva::build_controls()
{
    lblInterior = new QLabel(form_caption("_Interior"), this);
    lblInterior->setObjectName("lblInterior");
    lblInterior->setGeometry(8, 4, 150, 13);
    sbInteriorBackwallPrecise = product_button("sbInteriorBackwallPrecise", this, 6, 20, 56, 70, "TV");
    sbCabSide = product_button("sbCabSide", this, 66, 20, 24, 70, "|");
    sbPlateau = product_button("sbPlateau", this, 94, 20, 64, 33, "PL");
    sbCornerPlateau = product_button("sbCornerPlateau", this, 94, 57, 64, 33, "CP");
    pnlMatch = form_widget("pnlMatch", this);
    pnlMatch->setGeometry(166, 20, 52, 70);
    sbMatchDoors = product_button("sbMatchDoors", pnlMatch, 0, 0, 48, 70, "MD");
    // The button starts a command and is no placing choice, so it must not stay pressed after the
    // click.
    sbMatchDoors->setCheckable(false);
    zel::ui::connect_guarded(sbMatchDoors, &QToolButton::clicked, this, [this] { sbMatchDoorsClick(); });
    cbShowFronts = new QCheckBox("cbShowFronts", this);
    cbShowFronts->setObjectName("cbShowFronts");
    cbShowFronts->setGeometry(226, 24, 150, 17);
    // Qt emits clicked for a click and not for setChecked, so setting the tick from code does not
    // run the handler and switch the layer again.
    zel::ui::connect_guarded(cbShowFronts, &QCheckBox::clicked, this, [this] { cbShowFrontsClick(); });
    // The width box and its label: nothing shows them.
    lblModuleWidths = new QLabel(form_caption("_module width"), this);
    lblModuleWidths->setObjectName("lblModuleWidths");
    lblModuleWidths->setGeometry(226, 50, 100, 13);
    lblModuleWidths->hide();
    cbModuleWidths = new QComboBox(this);
    cbModuleWidths->setObjectName("cbModuleWidths");
    cbModuleWidths->setGeometry(226, 64, 100, 21);
    cbModuleWidths->hide();
    // Qt emits activated when the user picks an entry, even the current one, but not when code
    // fills the box or moves its index. Filling the widths therefore does not count as a choice.
    zel::ui::connect_guarded(cbModuleWidths, &QComboBox::activated, this, [this] { cbModuleWidthsChange(); });

    // The two actions get no click handler here. Their object names are keys of the product table,
    // where each has its own row and places a light at its own depth position.
    pmShelfLight = new QMenu(this);
    pmShelfLight->setObjectName("pmShelfLight");
    miShelfLightFront = pmShelfLight->addAction(form_caption("_Front"));
    miShelfLightFront->setObjectName("miShelfLightFront");
    miShelfLightMiddle = pmShelfLight->addAction(form_caption("_Middle"));
    miShelfLightMiddle->setObjectName("miShelfLightMiddle");
}

// Makes the colour and accessory sheets and fills the first pages with their buttons. Sheets are
// made without a parent and get one when they are added to the tabs or to the stack. Buttons are
// placed by fixed coordinates within their sheet.
void TfrCatTorva::build_tabs()
{
    pcCabParts = parts_tabs();
    // The tabs start right of the controls, whose widest end is at 226 + 150 = 376, and end at 388
    // + 621 = 1009, just inside the frame's width of 1011.
    pcCabParts->setGeometry(388, 0, 621, 135);
    tsAccessories = form_widget("tsAccessories", nullptr);
    tsColors = form_widget("tsColors", nullptr);
    tsDrawerboxColors = form_widget("tsDrawerboxColors", nullptr);
    tsBackwallColors = form_widget("tsBackwallColors", nullptr);
    tsProfileColors = form_widget("tsProfileColors", nullptr);
    pcCabParts->addTab(tsAccessories, form_caption("_Accessories"));
    pcCabParts->addTab(tsColors, form_caption("_Colors"));
    pcCabParts->addTab(tsDrawerboxColors, form_caption("_DrawerboxColors"));
    pcCabParts->addTab(tsBackwallColors, form_caption("_BackwallColors"));
    pcCabParts->addTab(tsProfileColors, form_caption("_ProfileColors"));

    // The accessory list beside its pages.
    auto* accessories = new QHBoxLayout(tsAccessories);
    accessories->setContentsMargins(0, 0, 0, 0);
    accessories->setSpacing(0);
    pnlCabAccessor = form_widget("pnlCabAccessor", tsAccessories);
    pnlCabAccessor->setFixedWidth(150);
    lbAccessories = new QListWidget(pnlCabAccessor);
    lbAccessories->setObjectName("lbAccessories");
    lbAccessories->setGeometry(2, 2, 146, 82);
    // itemClicked comes from a mouse click and not from setCurrentRow, which is why translate has
    // to call lbAccessoriesSelect itself after it restores the row.
    zel::ui::connect_guarded(lbAccessories, &QListWidget::itemClicked, this, [this] { lbAccessoriesSelect(); });
    pcAccessories = new QStackedWidget(tsAccessories);
    pcAccessories->setObjectName("pcAccessories");
    accessories->addWidget(pnlCabAccessor);
    // The stretch of 1 gives the stack the width that the fixed 150 of the list panel leaves.
    accessories->addWidget(pcAccessories, 1);
    tsShelves = form_widget("tsShelves", nullptr);
    tsDrawers = form_widget("tsDrawers", nullptr);
    tsWardrobe = form_widget("tsWardrobe", nullptr);
    tsOtherAccessories = form_widget("tsOtherAccessories", nullptr);
    tsOffice = form_widget("tsOffice", nullptr);
    tsLighting = form_widget("tsLighting", nullptr);
    tsPullShelves = form_widget("tsPullShelves", nullptr);
    // The order of this list fixes the page indexes of the stack: tsShelves is 0, tsDrawers 1,
    // tsWardrobe 2. New pages belong at the end unless the accessory keys are changed with them.
    for (QWidget* sheet : {tsShelves, tsDrawers, tsWardrobe, tsOtherAccessories, tsOffice, tsLighting, tsPullShelves}) {
        pcAccessories->addWidget(sheet);
    }
    // A braced list in a range-for needs one element type, so the stack is cast to QWidget* to
    // match the panel.
    for (QWidget* panel : {pnlCabAccessor, static_cast<QWidget*>(pcAccessories)}) {
        paint_level3(panel);
    }

    // The Torva parts.
    product_button("sbShelf", tsShelves, 4, 4, 50, 16, "SH");
    product_button("sbRod", tsShelves, 4, 24, 50, 16, "ROD");
    product_button("sbPantsDrawerRack", tsShelves, 4, 44, 50, 30, "PR");
    product_button("sbSectionBox", tsShelves, 58, 4, 36, 36, "SB");
    product_button("sbSectionBoxHorizontal2", tsShelves, 96, 4, 36, 36, "SB2");
    product_button("sbSectionBoxVertical", tsShelves, 134, 4, 36, 36, "SBV");
    sbShelfLight = product_button("sbShelfLight", tsShelves, 58, 44, 36, 30, "SL");
    // A click here just opens the menu; the product starts from the menu item, so the button
    // itself must not stay down.
    sbShelfLight->setCheckable(false);
    zel::ui::connect_guarded(sbShelfLight, &QToolButton::clicked, this, [this] { sbShelfLightClick(); });
    auto* lights = product_button("sbLightAccessories", tsShelves, 96, 44, 36, 30, "ACC");
    lights->setCheckable(false);
    zel::ui::connect_guarded(lights, &QToolButton::clicked, this, [this] { sbLightAccessoriesClick(); });
    product_button("sbShelfLedstrip", tsShelves, 134, 44, 36, 30, "LED");
    auto* shape = new QFrame(tsShelves);
    shape->setObjectName("Shape4");
    shape->setFrameShape(QFrame::VLine);
    shape->setGeometry(176, 3, 1, 79);
    frGripsAndStrips1 = new TfrGripsAndStrips("frGripsAndStrips1", tsShelves);
    frGripsAndStrips1->move(182, 2);

    // The commode parts.
    rgTopThickness = new QGroupBox("rgTopThickness", tsDrawers);
    rgTopThickness->setObjectName("rgTopThickness");
    rgTopThickness->setGeometry(2, 0, 92, 86);
    rgTopThickness->setLayout(new QVBoxLayout);
    rgTopThickness->layout()->setContentsMargins(4, 2, 2, 2);
    rgTopThickness->layout()->setSpacing(0);
    // Exclusive, so choosing one thickness clears the previous one. The group starts without
    // buttons; fill_commode_thickness_rows, called after the tabs are built, receives it together
    // with the box and the thickness list.
    rgTopThicknessButtons = new QButtonGroup(rgTopThickness);
    rgTopThicknessButtons->setExclusive(true);
    zel::ui::connect_guarded(rgTopThicknessButtons, &QButtonGroup::idClicked, this, [this] { rgTopThicknessClick(); });
    // The closed and the open commode share one place on the sheet, so just one of them may be
    // visible. The closed one shows at first, and rgTopThicknessClick swaps them when a thickness
    // is chosen.
    sbCommode = product_button("sbCommode", tsDrawers, 98, 40, 48, 44, "C");
    sbCommodeOpen = product_button("sbCommodeOpen", tsDrawers, 98, 40, 48, 44, "CO");
    sbCommodeOpen->hide();
    for (QToolButton* commode : {sbCommode, sbCommodeOpen}) {
        // The button is captured by value because the loop variable is gone when the click
        // arrives. The commode buttons have no row in the product table; their click goes through
        // sbCommodeClick, which needs to know which one was pressed.
        zel::ui::connect_guarded(commode, &QToolButton::clicked, this, [this, commode] { sbCommodeClick(commode); });
    }
    // The two glass buttons share a place in the same way and are swapped together with the
    // commode buttons.
    sbGlassPlateTop = product_button("sbGlassPlateTop", tsDrawers, 98, 22, 48, 14, "G");
    sbGlassPanel = product_button("sbGlassPanel", tsDrawers, 98, 22, 48, 14, "GP");
    sbGlassPanel->hide();
    product_button("sbPellamCommodeShelf", tsDrawers, 98, 4, 48, 14, "S");
    product_button("sbGlassShelfTop", tsDrawers, 150, 4, 48, 14, "GS");
    product_button("sbVariableSizeSingleDrawer", tsDrawers, 150, 22, 48, 18, "1H");
    product_button("sbVariableSizeDoubleDrawer", tsDrawers, 150, 42, 48, 20, "1½H");
    product_button("sbVariableSizeTripleDrawer", tsDrawers, 150, 64, 48, 22, "2H");
    product_button("sbDrawerVariableSectionDivider", tsDrawers, 202, 8, 44, 25, "D");
    product_button("sbDrawerInlay", tsDrawers, 202, 38, 44, 16, "I");
    product_button("sbTurnDoorRegular", tsDrawers, 250, 0, 37, 86, "T");
    // The high-gloss door's button: nothing in the frame shows it.
    product_button("sbTurnDoorHighGloss", tsDrawers, 290, 0, 37, 86, "TG")->hide();
    auto* divider = new QFrame(tsDrawers);
    divider->setObjectName("Shape1");
    divider->setFrameShape(QFrame::VLine);
    divider->setGeometry(294, 3, 1, 79);

    // The wardrobe page: a hanger; the lighted rod's button and the divider stay hidden.
    product_button("sbHanger", tsWardrobe, 4, 4, 40, 40, "H");
    product_button("sbRodLighted", tsWardrobe, 48, 4, 60, 24, "RL")->hide();
    auto* separator = new QFrame(tsWardrobe);
    separator->setObjectName("shSeparator1");
    separator->setFrameShape(QFrame::VLine);
    separator->setGeometry(112, 3, 1, 79);
    separator->hide();
}

// Fills the table that ties a button or menu item to the factory of its product. The factories
// hold the new object in a unique_ptr while they set it up, so an exception frees it, and release
// it to the caller at the end. Settings known now are captured by value; state that can change
// later is read through this.
void TfrCatTorva::build_products()
{
    using T = product_tool;
    const interior_info* line = m_line;
    // Captures this because m_torva must be read when the product is made: a width chosen in
    // cbModuleWidthsChange, which works on the same record, is then in the record handed to the
    // interior. A copy taken here would keep the record as it was during construction.
    const auto run = [this] {
        auto interior = std::make_unique<zel::torva_interior>(&catalogue_translations);
        if (m_line) {
            interior->set_interior_info(m_line);
        }
        // Set again for each product, so the interior gets its back panel whatever the record held
        // before.
        m_torva.set_has_backpanel(true);
        interior->set_module_info(m_torva);
        return static_cast<zel::object*>(interior.release());
    };
    // Needs just the line pointer, so it captures that and not the frame. Without a line the
    // plateau keeps the interior info it was made with.
    const auto plateau = [line] {
        auto p = std::make_unique<zel::torva_plateau>(&catalogue_translations);
        if (line) {
            p->set_interior_info(line);
        }
        return static_cast<zel::object*>(p.release());
    };
    // The outer call runs once, while the table is built, and fixes the type; the inner lambda
    // runs for each new product. Type 0 makes a torva_shelf, other types a plain shelf: sbShelf
    // uses 0 and sbPellamCommodeShelf uses 1. Both are held as the base type, so one
    // set_shelf_type call serves them.
    const auto shelf = [](int type) {
        return [type] {
            auto s = type == 0 ? std::unique_ptr<zel::shelf>(new zel::torva_shelf(&catalogue_translations))
                               : std::make_unique<zel::shelf>(&catalogue_translations);
            s->set_shelf_type(type);
            return static_cast<zel::object*>(s.release());
        };
    };
    // A rod arrives with its clothes hanger, its child placed with it.
    const auto rod = [] {
        auto r = std::make_unique<zel::torva_rod>(&catalogue_translations);
        r->add_object(new zel::clothes_hanger(&catalogue_translations));
        return static_cast<zel::object*>(r.release());
    };
    // The inlaying flag is copied, as it is settled by the constructor: true for the 38 mm frame,
    // false for the 22 mm frame.
    const auto rack = [inlaying = m_inlaying_rack] {
        auto r = std::make_unique<zel::torva_pants_drawer_rack>(&catalogue_translations);
        if (inlaying) {
            if (const interior_info* rundvik = find_interior_info("rundvik")) {
                // With a Rundvik minimum drawer height of, say, 1000 the front becomes 1000 + 4920
                // = 5920. When the flag is off or the Rundvik line is not found, the rack keeps
                // the front height it was made with.
                r->set_front_height(rundvik->get_drawer_min_height(false) + trouser_rack_extra);
            }
        }
        // Stands outside the test because both frames need it.
        r->set_onlaying(false);
        return static_cast<zel::object*>(r.release());
    };
    const auto section_box = [](int variant) {
        return [variant] {
            auto box = std::make_unique<zel::torva_section_box>(&catalogue_translations);
            box->set_variant(variant);
            return static_cast<zel::object*>(box.release());
        };
    };
    // Position 0 belongs to the Front item of the shelf-light menu and 1 to the Middle item.
    const auto light = [](int position) {
        return [position] {
            auto l = std::make_unique<zel::shelf_light>(&catalogue_translations);
            l->set_depth_position(position);
            return static_cast<zel::object*>(l.release());
        };
    };
    // The numbers 1, 2 and 3 go to the single, double and triple drawer buttons in the table
    // below.
    const auto drawer = [](int which) { return [which] { return new_pellam_commode_drawer(which); }; };
    const auto door = [](bool high_gloss) { return [high_gloss] { return new_pellam_commode_door(high_gloss); }; };
    // The fields are given by position, and a row may stop early and leave the rest at their
    // defaults; a row that needs a late field must spell out those before it. Buttons that open a
    // menu or a dialog, the door matching and the two commodes are absent because they have their
    // own click handlers.
    m_products = {
        {"sbInteriorBackwallPrecise", T::precise, false, false, run},
        {"sbCabSide", T::plain, false, true, torva_part<zel::torva_side_profile>},
        // Two clicks, no conflict search, no other button released.
        {"sbPlateau", T::precise, false, false, plateau, false, -1, false, -1, true, nullptr, false},
        {"sbCornerPlateau", T::start, false, true, torva_part<zel::torva_corner_plateau>, true, -1, false, -1, true,
         nullptr, false},
        {"sbShelf", T::plain, true, true, shelf(0)},
        {"sbRod", T::plain, true, false, rod},
        {"sbPantsDrawerRack", T::plain, true, true, rack},
        {"sbSectionBox", T::start, true, true, section_box(0)},
        {"sbSectionBoxHorizontal2", T::start, true, true, section_box(1)},
        {"sbSectionBoxVertical", T::start, true, true, section_box(2)},
        // A menu item is no speed button: every button of the frame is released.
        {"miShelfLightFront", T::plain, true, true, light(0)},
        {"miShelfLightMiddle", T::plain, true, true, light(1)},
        {"sbShelfLedstrip", T::start, true, true, torva_part<zel::shelf_led_strip>},
        {"sbGlassPlateTop", T::start, true, true, torva_part<zel::pellam_commode_glass_plate>},
        // The open commode's glass plate.
        {"sbGlassPanel", T::start, true, true, torva_part<zel::pellam_commode_glass_top_panel>},
        {"sbPellamCommodeShelf", T::plain, true, true, shelf(1)},
        {"sbGlassShelfTop", T::start, true, true, torva_part<zel::glass_shelf_top>},
        {"sbVariableSizeSingleDrawer", T::plain, true, true, drawer(1)},
        {"sbVariableSizeDoubleDrawer", T::plain, true, true, drawer(2)},
        {"sbVariableSizeTripleDrawer", T::plain, true, true, drawer(3)},
        {"sbDrawerVariableSectionDivider", T::start, true, true, torva_part<zel::drawer_variable_section_divider>},
        {"sbDrawerInlay", T::start, true, true, torva_part<zel::vardrawer_inlay>},
        {"sbTurnDoorRegular", T::start, true, false, door(false), true, -1, false, -1, false},
        {"sbTurnDoorHighGloss", T::start, true, false, door(true), true, -1, false, -1, false},
        {"sbHanger", T::start, true, true, torva_part<zel::clothes_hanger>},
        {"sbRodLighted", T::plain, true, false, torva_part<zel::rod_led_lighted>},
    };
    // Must follow the assignment of the table and the making of the buttons, since it joins the
    // two.
    connect_product_buttons();
}

// Works in three steps: the rows are made on their sheets, each gets its colour groups, and the
// lists are filled last, when the groups are known. The cabinet groups come from the derived
// frame; the other three rows are the same for both thicknesses.
void TfrCatTorva::build_color_rows(const color_defs& cabinet_defs)
{
    make_list_color_row(cabinet_colors, tsColors, "lbColorGroup", "pnlColors");
    make_list_color_row(drawerbox_colors, tsDrawerboxColors, "lbDrawerboxColorGroup", "pnlDrawerboxColors");
    make_list_color_row(backwall_colors, tsBackwallColors, "lbBackwallColorGroup", "pnlBackwallColors");
    make_list_color_row(profile_colors, tsProfileColors, "lbProfileColorGroup", "pnlProfileColors");
    for (QWidget* sheet : {tsColors, tsDrawerboxColors, tsBackwallColors}) {
        paint_level3(sheet);
    }
    // A pair is written with the caption key first and the group second, whereas ui_cg_def takes
    // the group first. Keep this order in mind when adding a pair.
    const auto add = [](color_row& row, const color_defs& groups) {
        for (const auto& [caption, group] : groups) {
            row.groups.emplace_back(new ui_cg_def(group, caption));
        }
    };
    add(cabinet_colors, cabinet_defs);
    add(drawerbox_colors, {{"UICG_MELAMINE_UNI", "MELAMINE_UNI"},
                           {"UICG_MELAMINE_DECOR", "MELAMINE_DECOR"},
                           {"UICG_SPIEGEL_BLANK", "SPIEGEL_BLANK"},
                           {"UICG_SPIEGEL_BRONS_GRIJS", "SPIEGEL_BRONS_GRIJS"},
                           {"UICG_SPIEGEL_MIRALITE_BLANK", "SPIEGEL_MIRALITE_BLANK"},
                           {"UICG_SPIEGEL_MIRALITE_BRONS_GRIJS", "SPIEGEL_MIRALITE_BRONS_GRIJS"},
                           {"UICG_GELAKT_GLAS_01", "GELAKT_GLAS_01"},
                           {"UICG_GELAKT_GLAS_EXTRA", "GELAKT_GLAS_EXTRA_GEEN_SATIMAT"},
                           {"UICG_SATIMAT", "GELAKT_GLAS_SATIMAT"}});
    add(backwall_colors, {{"UICG_MELAMINE_UNI", "MELAMINE_UNI_8MM"},
                          {"UICG_MELAMINE_DECOR", "MELAMINE_DECOR_WITH_END_OF_LIFE"}});
    add(profile_colors, {{"UICG_ALL_COLORS", "TORVA_LACQUERED_COLORS"}});
    for (color_row* row : {&cabinet_colors, &drawerbox_colors, &backwall_colors, &profile_colors}) {
        fill_color_group_list(*row);
    }
}

void TfrCatTorva::lbAccessoriesSelect()
{
    // The qualified name reaches the base class's helper, which has the same name but takes the
    // list and the stack.
    catalogue_frame::lbAccessoriesSelect(lbAccessories, pcAccessories);
}

void TfrCatTorva::fill_accessory_list()
{
    fill_page_list(lbAccessories, pcAccessories, m_accessory_keys);
}

// The widths offered are those of the Rundvik line, not of the frame's own line. If that line is
// not found, an empty list is passed.
void TfrCatTorva::fill_module_widths()
{
    const interior_info* rundvik = find_interior_info("rundvik");
    catalogue_frame::fill_module_widths(cbModuleWidths, rundvik ? rundvik->get_standard_widths() : std::vector<int>(),
                                        m_torva);
}

void TfrCatTorva::cbModuleWidthsChange()
{
    catalogue_frame::cbModuleWidthsChange(cbModuleWidths, m_torva);
}

// Gives the thickness of the chosen row. rgTopThicknessClick reads a negative result as no choice
// and 0 as the open commode.
int TfrCatTorva::chosen_top_thickness() const
{
    return chosen_commode_thickness(rgTopThicknessButtons, m_thicknesses);
}

void TfrCatTorva::rgTopThicknessClick()
{
    const int thickness = chosen_top_thickness();
    if (thickness < 0) {
        return;
    }
    // A thickness of 0 shows sbCommodeOpen and sbGlassPanel and hides sbCommode and
    // sbGlassPlateTop; a positive one does the reverse. Both buttons of a pair are set each time,
    // so the shared place never shows two or none.
    const bool closed = thickness != 0;
    sbCommode->setVisible(closed);
    sbCommodeOpen->setVisible(!closed);
    sbGlassPlateTop->setVisible(closed);
    sbGlassPanel->setVisible(!closed);
}

// Uses the commode record and not m_torva, so widths chosen for the Torva interior do not reach
// the commodes. The sender is the button that was pressed, closed or open.
void TfrCatTorva::sbCommodeClick(QObject* sender)
{
    press_pellam_commode(m_commode, chosen_top_thickness(), this, sender);
}

void TfrCatTorva::cbShowFrontsClick()
{
    // Qt changes the tick before it emits clicked, so isChecked already gives the state the user
    // wants.
    show_fronts_layer(current_frame_collection().get_frame_host(), cbShowFronts->isChecked());
}

void TfrCatTorva::sbShelfLightClick()
{
    popup_at(pmShelfLight, sbShelfLight);
}

void TfrCatTorva::sbMatchDoorsClick()
{
    zel::doors::start_match_to_doors();
}

void TfrCatTorva::sbLightAccessoriesClick()
{
    show_accessories_dialog("ACC_SHELF_LIGHT_SWITCH_1_CHANNEL");
}

// Sets the texts in the current language. The lists are refilled to do so, therefore the chosen
// rows are read before the refill and set again after it. It can run repeatedly.
void TfrCatTorva::translate()
{
    frGripsAndStrips1->translate();
    const int page = lbAccessories->currentRow();
    fill_accessory_list();
    // currentRow is -1 when nothing was chosen, and the refilled list could be shorter; in both
    // cases no row is restored.
    if (page >= 0 && page < lbAccessories->count()) {
        lbAccessories->setCurrentRow(page);
        // Setting the row does not raise itemClicked, so the matching page has to be selected by
        // this call.
        lbAccessoriesSelect();
    }
    for (color_row* row : {&cabinet_colors, &drawerbox_colors, &backwall_colors, &profile_colors}) {
        const int group = row->list->currentRow();
        fill_color_group_list(*row);
        // Row 0 and no choice (-1) stay as the refill leaves them. If row 2 of three groups was
        // chosen, it is set again and lbColorGroupSelect is called to bring its colours back.
        if (group > 0 && group < row->list->count()) {
            row->list->setCurrentRow(group);
            lbColorGroupSelect(*row);
        }
    }
    // The open commode's row in the language; the chosen row stays chosen.
    fill_commode_thickness_rows(rgTopThickness, rgTopThicknessButtons, m_thickness_rows, m_thicknesses);
    // Relabels the last entry alone, so the entry for a wished size must stay at the end of the
    // box. With an empty box the index is -1, which Qt ignores.
    cbModuleWidths->setItemText(cbModuleWidths->count() - 1, key_text("UITAB_CABINET_WISHSIZE"));
    // The form's own names of the box, the thickness group and the colour sheets are no texts for a user.
    cbShowFronts->setText(key_text("UITAB_SHOW_FRONTS"));
    rgTopThickness->setTitle(key_text("ODN_TOP_PLATE"));
    const std::pair<QWidget*, const char*> tabs[] = {{tsAccessories, "UITAB_ACCESSORIES"},
                                                     {tsColors, "UITAB_COLORS"},
                                                     {tsDrawerboxColors, "UITAB_DRAWERBOX_COLORS"},
                                                     {tsBackwallColors, "UITAB_BACKWALL_COLORS"},
                                                     {tsProfileColors, "UITAB_PROFILE_COLORS"}};
    for (const auto& [sheet, key] : tabs) {
        // The tab is found by its sheet and not by a fixed number, so the tabs can be reordered in
        // build_tabs without mixing up their captions.
        pcCabParts->setTabText(pcCabParts->indexOf(sheet), key_text(key));
    }
    miShelfLightFront->setText(key_text("GT_FRONT"));
    miShelfLightMiddle->setText(key_text("GT_MIDDLE"));
}

// Brings the frame to a neutral state: no speed button pressed, so no product appears chosen, and
// the fronts box in step with the layer, which can have been switched elsewhere.
void TfrCatTorva::init_gui()
{
    release_all_speed_buttons(this);
    // The box shows the fronts layer as the views have it.
    tick_as_fronts_layer(cbShowFronts);
}

// The 22 mm frame offers three cabinet colour groups, the glass plate among them, and passes false
// for the rack, whose front height is then left as the rack sets it.
TfrCatTorva22::TfrCatTorva22(const char* name, QWidget* parent)
    : TfrCatTorva(name, parent, "torva_22",
                  {{"UICG_INTERIOR_DECOR", "RUNDVIK_INTERIOR_DECOR_WITH_END_OF_LIFE"},
                   {"UICG_INTERIOR_DECOR_12MM", "MELAMINE_12MM"},
                   {"ODN_GLASS_PLATE", "VELMO_UP_GLASS_PLATE"}},
                  false)
{
}

// The 38 mm frame has its own decor group and no glass plate group. It passes true, so its trouser
// rack gets a front height derived from the Rundvik drawer.
TfrCatTorva38::TfrCatTorva38(const char* name, QWidget* parent)
    : TfrCatTorva(name, parent, "torva_38",
                  {{"UICG_INTERIOR_DECOR", "RUNDVIK38_INTERIOR_DECOR"}, {"UICG_INTERIOR_DECOR_12MM", "MELAMINE_12MM"}},
                  true)
{
}
