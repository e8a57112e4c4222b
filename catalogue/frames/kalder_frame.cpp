// The Kalder catalogue frame.
#include "catalogue/frames/kalder_frame.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/editing/match_doors_tool.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/frames/accessories_dialog.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/frames/placement_helpers.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/tab_control.h"

#include <QAction>
#include <QComboBox>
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

// Finds an interior policy by its id. The width and depth fillers test the result for null before
// they read from it, while the other callers hand it on as it comes, so a new caller that reads
// from it needs the same test.
const interior_info* kalder_policy(const char* id)
{
    return find_interior_info(id);
}

// Gives one plain factory function per part type, so that make<zel::Kalder_shelf> can stand as an
// entry in the product table. It suits parts that need nothing but the translations; a part that
// needs a setter call or a child object has its own lambda in build_products. The new object is
// returned as a raw pointer and belongs to the caller.
template <class Part>
zel::object* make()
{
    return new Part(&catalogue_translations);
}

} // namespace

// The order of the steps matters: the controls come first, since the product table is connected to
// the buttons, the colour rows are placed on the sheets, and the fill calls write into the boxes
// and lists made there.
TfrCatKalder::TfrCatKalder(const char* name, QWidget* parent) : catalogue_frame(name, parent)
{
    // Lives until the constructor returns, so every step below runs inside it.
    construction_scope scope(*this);
    resize(1011, 137);
    build_controls();
    build_products();
    build_color_rows();
    // The record: the 22 mm line, free width, a back panel.
    m_info.set_interior_info_override(kalder_policy("kalder_22"));
    m_info.set_option_flag(true);
    m_info.set_has_backpanel(true);
    m_info.set_has_steel_shelves(false);
    m_info.set_has_fixed_depth_394(false);
    m_info.set_width(0);
    // The keys stand in the order in which build_controls adds the pages: shelves, drawers
    // (tsVintra), garderobe, grips. Keep the two orders in step, and set the keys before
    // fill_accessory_list, which reads them.
    m_accessory_keys = {"UITAB_SHELVES", "UITAB_DRAWERS", "UITAB_GARDEROBE", "UITAB_GRIPS"};
    fill_module_widths();
    fill_part_depths();
    fill_accessory_list();
    frGripsAndStrips1->sbGripZubor->hide();
}

TfrCatKalder::~TfrCatKalder() = default;

// Creates the widgets and connects those with a handler of their own. Many product buttons are
// kept in no field: the object name given here is what ties them to their row in build_products,
// so a rename has to be made in both places.
void TfrCatKalder::build_controls()
{
    lblShelfThickness = new QLabel(form_caption("_Shelf Thickness"), this);
    lblShelfThickness->setObjectName("lblShelfThickness");
    lblShelfThickness->setGeometry(4, 4, 106, 13);
    rb19mm = new QRadioButton("19 mm", this);
    rb19mm->setObjectName("rb19mm");
    // Shares its place with rb22mm, which works because this one is hidden.
    rb19mm->setGeometry(8, 20, 84, 17);
    rb19mm->hide();
    rb22mm = new QRadioButton("22 mm", this);
    rb22mm->setObjectName("rb22mm");
    rb22mm->setGeometry(8, 20, 84, 17);
    // Checking a button from code emits no clicked signal, so ShelfThicknessSelect does not run
    // for this. The constructor sets the matching policy "kalder_22" itself; change the two
    // together.
    rb22mm->setChecked(true);
    rb38mm = new QRadioButton("38 mm", this);
    rb38mm->setObjectName("rb38mm");
    rb38mm->setGeometry(8, 38, 84, 17);
    // The three buttons have the same parent, so Qt unchecks the others when one is checked. That
    // is what lets ShelfThicknessSelect look for the checked one.
    for (QRadioButton* rb : {rb19mm, rb22mm, rb38mm}) {
        zel::ui::connect_guarded(rb, &QRadioButton::clicked, this, [this] { ShelfThicknessSelect(); });
    }

    lblInterior = new QLabel(form_caption("_Interior"), this);
    lblInterior->setObjectName("lblInterior");
    lblInterior->setGeometry(112, 4, 100, 13);
    sbFloorCeiling = product_button("sbFloorCeiling", this, 108, 20, 48, 56, "FC");
    sbFloorWall = product_button("sbFloorWall", this, 158, 20, 48, 56, "FW");
    sbCabSide = product_button("sbCabSide", this, 212, 20, 24, 56, "|");
    sbBackConnector = product_button("sbBackConnector", this, 240, 20, 40, 26, "BC");
    sbTopShelf = product_button("sbTopShelf", this, 240, 50, 40, 26, "TS");
    Panel1 = form_widget("Panel1", this);
    Panel1->setGeometry(286, 20, 52, 56);
    sbMatchDoors = product_button("sbMatchDoors", Panel1, 0, 0, 48, 56, "MD");
    zel::ui::connect_guarded(sbMatchDoors, &QToolButton::clicked, this, [this] { sbMatchDoorsClick(); });

    // The controls the form hides.
    lblModuleWidths = new QLabel(form_caption("_module width"), this);
    lblModuleWidths->setObjectName("lblModuleWidths");
    lblModuleWidths->setGeometry(8, 80, 80, 13);
    lblModuleWidths->hide();
    cbModuleWidths = new QComboBox(this);
    cbModuleWidths->setObjectName("cbModuleWidths");
    cbModuleWidths->setGeometry(8, 94, 80, 21);
    cbModuleWidths->hide();
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // filling a box does not run its change handler.
    zel::ui::connect_guarded(cbModuleWidths, &QComboBox::activated, this, [this] { cbModuleWidthsChange(); });
    lblPartDepth = new QLabel(form_caption("_part depth"), this);
    lblPartDepth->setObjectName("lblPartDepth");
    lblPartDepth->setGeometry(96, 80, 80, 13);
    lblPartDepth->hide();
    cmbPartDepth = new QComboBox(this);
    cmbPartDepth->setObjectName("cmbPartDepth");
    cmbPartDepth->setGeometry(96, 94, 80, 21);
    cmbPartDepth->hide();
    zel::ui::connect_guarded(cmbPartDepth, &QComboBox::activated, this, [this] { cmbPartDepthChange(); });
    // Hidden, yet it still has its row in the product table, as do the coloured glass shelf, the
    // wire basket and the pants rack.
    sbEndSide = product_button("sbEndSide", this, 184, 80, 24, 40, "ES");
    sbEndSide->hide();
    lblOtherAccessories = new QLabel(form_caption("_Other accessories"), this);
    lblOtherAccessories->setObjectName("lblOtherAccessories");
    lblOtherAccessories->setGeometry(212, 80, 100, 13);
    lblOtherAccessories->hide();
    sbOtherAccessories = product_button("sbOtherAccessories", this, 212, 94, 40, 30, "OA");
    sbOtherAccessories->hide();
    zel::ui::connect_guarded(sbOtherAccessories, &QToolButton::clicked, this, [this] { sbOtherAccessoriesClick(); });

    pcCabParts = parts_tabs();
    pcCabParts->setGeometry(346, 0, 663, 135);
    tsAccessories = form_widget("tsAccessories", nullptr);
    tsCabColor = form_widget("tsCabColor", nullptr);
    tsExtraColors = form_widget("tsExtraColors", nullptr);
    tsProfileColors = form_widget("tsProfileColors", nullptr);
    pcCabParts->addTab(tsAccessories, form_caption("_Accessories"));
    pcCabParts->addTab(tsCabColor, form_caption("_Colors"));
    pcCabParts->addTab(tsExtraColors, form_caption("_ExtraColors"));
    // The form left this sheet with its own name for a caption: it shows the profile colours' title.
    pcCabParts->addTab(tsProfileColors, key_text("UITAB_PROFILE_COLORS"));

    // The accessory list beside its pages.
    auto* accessories = new QHBoxLayout(tsAccessories);
    accessories->setContentsMargins(0, 0, 0, 0);
    pnlCabAccessor = form_widget("pnlCabAccessor", tsAccessories);
    pnlCabAccessor->setFixedWidth(130);
    paint_level3(pnlCabAccessor);
    lbAccessories = new QListWidget(pnlCabAccessor);
    lbAccessories->setObjectName("lbAccessories");
    // The list leaves an edge of 2 on both sides of the panel: 2 + 126 + 2 = 130, the fixed width
    // above.
    lbAccessories->setGeometry(2, 2, 126, 82);
    zel::ui::connect_guarded(lbAccessories, &QListWidget::itemClicked, this, [this] { lbAccessoriesSelect(); });
    pcAccessories = new QStackedWidget(tsAccessories);
    pcAccessories->setObjectName("pcAccessories");
    accessories->addWidget(pnlCabAccessor);
    // The stretch of 1 gives the pages all the width that the fixed accessory panel leaves.
    accessories->addWidget(pcAccessories, 1);
    tsShelves = form_widget("tsShelves", nullptr);
    tsVintra = form_widget("tsVintra", nullptr);
    tsGarderobe = form_widget("tsGarderobe", nullptr);
    tsGrips = form_widget("tsGrips", nullptr);
    // The sheets were made without a parent because the stack takes ownership of them here. The
    // order of adding sets their page index, from 0 for the shelves to 3 for the grips.
    for (QWidget* sheet : {tsShelves, tsVintra, tsGarderobe, tsGrips}) {
        pcAccessories->addWidget(sheet);
    }

    product_button("sbCabShelf", tsShelves, 4, 6, 53, 20, "SH");
    product_button("sbBottomPlate", tsShelves, 60, 6, 53, 20, "BP");
    product_button("sbGlassShelf", tsShelves, 116, 6, 53, 20, "GS");
    product_button("sbGlassShelfTop", tsShelves, 172, 6, 53, 20, "GT");
    product_button("sbGlassShelfColored", tsShelves, 228, 6, 53, 20, "GC")->hide();
    product_button("sbVariableDrawerBlock", tsVintra, 4, 4, 50, 60, "DB");
    product_button("sbDrawerBox", tsVintra, 58, 4, 50, 60, "DX");
    product_button("sbHanger", tsGarderobe, 4, 4, 40, 40, "H");
    // This button starts no product by itself. It opens the menu below, and the two menu items are
    // the entries that have rows in the product table.
    sbShoerackKalder = product_button("sbShoerackKalder", tsGarderobe, 48, 4, 50, 40, "SR");
    sbShoerackKalder->setCheckable(false);
    zel::ui::connect_guarded(sbShoerackKalder, &QToolButton::clicked, this, [this] { sbShoerackKalderClick(); });
    product_button("sbCabRod", tsGarderobe, 102, 4, 60, 24, "ROD");
    product_button("sbWireBasket", tsGarderobe, 166, 4, 50, 30, "WB")->hide();
    product_button("sbPantsRack", tsGarderobe, 220, 4, 50, 30, "PR")->hide();
    frGripsAndStrips1 = new TfrGripsAndStrips("frGripsAndStrips1", tsGrips);
    frGripsAndStrips1->move(2, 2);

    pmShoerackPlaceSide = new QMenu(this);
    pmShoerackPlaceSide->setObjectName("pmShoerackPlaceSide");
    miShoerackFront = pmShoerackPlaceSide->addAction(form_caption("_Front"));
    // The product table refers to the menu items by these object names, just as it does to the
    // buttons.
    miShoerackFront->setObjectName("miShoerackFront");
    miShoerackFrontAndBack = pmShoerackPlaceSide->addAction(form_caption("_Front and back"));
    miShoerackFrontAndBack->setObjectName("miShoerackFrontAndBack");
    // The signal comes before the menu is shown, so the handler can still set the texts for this
    // opening.
    zel::ui::connect_guarded(pmShoerackPlaceSide, &QMenu::aboutToShow, this, [this] { pmShoerackPlaceSidePopup(); });

    for (QWidget* panel : {pnlCabAccessor, static_cast<QWidget*>(pcAccessories)}) {
        paint_level3(panel);
    }
}

// Builds a new interior from m_info as it stands at the moment of the call, so the shelf thickness
// chosen last decides the policy. The table passes 1 for floor to ceiling and 2 for floor to wall.
// The unique_ptr frees the object if a setter throws; after release the caller owns it.
zel::object* TfrCatKalder::make_interior(int preferred_connect) const
{
    auto interior = std::make_unique<zel::Kalder_interior>(&catalogue_translations, m_info.get_interior_info_override());
    interior->set_module_info(m_info);
    interior->set_preferred_connect(preferred_connect);
    return interior.release();
}

// Fills the table that joins a control's name to its tool and to the factory of its object. The
// factories are stored here and called later, so what they read through this is the state at the
// time of the call.
void TfrCatKalder::build_products()
{
    using T = product_tool;
    // A cabinet side takes the general "kalder" policy, whatever thickness is chosen with the
    // radio buttons.
    const auto side = [] {
        auto s = std::make_unique<zel::Kalder_module_side>(&catalogue_translations);
        s->set_interior_info(kalder_policy("kalder"));
        return static_cast<zel::object*>(s.release());
    };
    const auto drawer_box = [] {
        auto box = std::make_unique<zel::drawer_box_variable>(&catalogue_translations);
        box->set_front_type(1);
        return static_cast<zel::object*>(box.release());
    };
    // A rod arrives with its set of clothes hangers.
    const auto rod = [] {
        auto r = std::make_unique<zel::Kalder_rod>(&catalogue_translations);
        r->add_object(new zel::clothes_hanger(&catalogue_translations));
        return static_cast<zel::object*>(r.release());
    };
    // Works in two steps: shoe_rack(1) runs while the table is being built and returns the factory
    // that later makes the rack. That factory holds place_side by value, because the parameter is
    // gone by the time an item is chosen. 1 stands for the front, 3 for front and back.
    const auto shoe_rack = [](int place_side) {
        return [place_side] {
            return static_cast<zel::object*>(new zel::Kalder_shoerack_variable(&catalogue_translations, place_side));
        };
    };
    m_products = {
        {"sbFloorCeiling", T::precise, false, false, [this] { return make_interior(1); }},
        {"sbFloorWall", T::precise, false, false, [this] { return make_interior(2); }},
        {"sbCabSide", T::plain, false, true, side},
        {"sbBackConnector", T::start, true, true, make<zel::Kalder_backwall_connector>},
        {"sbTopShelf", T::start, false, false, make<zel::Kalder_top_shelf>},
        {"sbCabShelf", T::plain, true, true, make<zel::Kalder_shelf>},
        {"sbBottomPlate", T::start, true, true, make<zel::Kalder_bottom_plate>},
        {"sbGlassShelf", T::start, true, true, make<zel::Kalder_glass_shelf>},
        {"sbGlassShelfTop", T::start, true, true, make<zel::glass_shelf_top>},
        // The drawer block goes into its module without a conflict search.
        {"sbVariableDrawerBlock", T::start, true, true, make<zel::Kalder_variable_size_drawerblock>, true, -1,
         false, -1, true, nullptr, false},
        {"sbDrawerBox", T::width, false, false, drawer_box},
        {"sbHanger", T::start, true, true, make<zel::clothes_hanger>},
        {"sbCabRod", T::start, true, false, rod},
        {"miShoerackFront", T::start, true, true, shoe_rack(1)},
        {"miShoerackFrontAndBack", T::start, true, true, shoe_rack(3)},
        // The hidden controls' rows. The end side: the precise tool in
        // measuring mode 3, no speed button released.
        {"sbEndSide", T::precise, false, true, make<zel::end_side>, false, 3},
        {"sbGlassShelfColored", T::start, true, true, make<zel::Kalder_glass_shelf_colored_dblside>},
        {"sbWireBasket", T::start, true, true, make<zel::Kalder_wire_basket>},
        {"sbPantsRack", T::start, true, true, make<zel::Kalder_pants_rack>},
    };
    // Has to follow the filling of m_products and the creation of the buttons.
    connect_product_buttons();
}

// Sets up the three colour rows in a fixed order: first the widgets, then the groups, and last the
// visible lists, which are filled from the groups.
void TfrCatKalder::build_color_rows()
{
    make_list_color_row(cabinet_colors, tsCabColor, "lbColorGroup", "pnlColors");
    make_list_color_row(drawerbox_colors, tsExtraColors, "lbDrawerboxColorGroup", "pnlDrawerboxColors");
    make_list_color_row(profile_colors, tsProfileColors, "lbProfileColorGroup", "pnlProfileColors");
    for (QWidget* sheet : {tsCabColor, tsExtraColors, tsProfileColors}) {
        paint_level3(sheet);
    }
    const auto add = [](color_row& row, std::initializer_list<std::pair<const char*, const char*>> groups) {
        for (const auto& [caption, group] : groups) {
            // The tables above and below name the caption first, but ui_cg_def takes the group
            // first. {"ODN_22_MM", "RUNDVIK_INTERIOR_DECOR"} thus becomes
            // ui_cg_def("RUNDVIK_INTERIOR_DECOR", "ODN_22_MM"); two swapped strings would still
            // compile.
            row.groups.emplace_back(new ui_cg_def(group, caption));
        }
    };
    add(cabinet_colors, {{"ODN_22_MM", "RUNDVIK_INTERIOR_DECOR"}, {"ODN_38_MM", "RUNDVIK38_INTERIOR_DECOR"}});
    add(drawerbox_colors, {{"UICG_MELAMINE_UNI", "MELAMINE_UNI"},
                           {"UICG_MELAMINE_DECOR", "MELAMINE_DECOR"},
                           {"UICG_INTERIOR_DECOR_12MM", "MELAMINE_12MM"},
                           {"UICG_GELAKT_GLAS_01", "GELAKT_GLAS_01"},
                           {"UICG_GELAKT_GLAS_EXTRA", "GELAKT_GLAS_EXTRA_GEEN_SATIMAT"},
                           {"UICG_SATIMAT", "GELAKT_GLAS_SATIMAT"},
                           {"ODN_DRAWER_PAN", "INTERIOR_19MM_DRAWERPAN_COLORS"}});
    add(profile_colors, {{"UICG_ALL_COLORS", "KALDER_PROFILE_COLORS"}});
    for (color_row* row : {&cabinet_colors, &drawerbox_colors, &profile_colors}) {
        fill_color_group_list(*row);
    }
    // Opens the frame on the colours, although the accessories are the first tab.
    pcCabParts->setCurrentWidget(tsCabColor);
}

// Stores the policy of the checked button in m_info, where make_interior picks it up. After a
// click on rb38mm, for example, the next interior is made with "kalder_38". If no button is
// checked, the policy stays as it was.
void TfrCatKalder::ShelfThicknessSelect()
{
    // Tested in this order, each checked one sets the policy: the checked radio decides.
    const std::pair<QRadioButton*, const char*> radios[] = {
        {rb19mm, "kalder_19"}, {rb22mm, "kalder_22"}, {rb38mm, "kalder_38"}};
    for (const auto& [radio, policy] : radios) {
        if (radio->isChecked()) {
            m_info.set_interior_info_override(kalder_policy(policy));
        }
    }
}

// Passes this frame's list and pages to the shared handler. The class name in the call is needed,
// because the method here hides the one of the same name in the base.
void TfrCatKalder::lbAccessoriesSelect()
{
    catalogue_frame::lbAccessoriesSelect(lbAccessories, pcAccessories);
}

void TfrCatKalder::fill_accessory_list()
{
    fill_page_list(lbAccessories, pcAccessories, m_accessory_keys);
}

// Without a "kalder" policy the shared filler gets an empty list of widths instead of reading
// through a null pointer.
void TfrCatKalder::fill_module_widths()
{
    const interior_info* line = kalder_policy("kalder");
    catalogue_frame::fill_module_widths(cbModuleWidths, line ? line->get_standard_widths() : std::vector<int>(),
                                        m_info);
}

void TfrCatKalder::cbModuleWidthsChange()
{
    catalogue_frame::cbModuleWidthsChange(cbModuleWidths, m_info);
}

// Offers the policy's standard depths and, as the last entry, the wish size, which is chosen at
// the start. The handler and translate both find the wish size by its last place, so nothing may
// be added after it.
void TfrCatKalder::fill_part_depths()
{
    cmbPartDepth->clear();
    if (const interior_info* line = kalder_policy("kalder")) {
        for (int depth : line->get_standard_depths()) {
            // Shown divided by ten and multiplied by ten again on selection: 5800 is listed as 580
            // and read back as 5800. A depth that is no multiple of ten would lose its last digit.
            cmbPartDepth->addItem(QString::number(depth / 10));
        }
    }
    cmbPartDepth->addItem(key_text("UITAB_CABINET_WISHSIZE"));
    cmbPartDepth->setCurrentIndex(cmbPartDepth->count() - 1);
    cmbPartDepth->hide();
    // Set directly, because setCurrentIndex does not run cmbPartDepthChange. The value belongs to
    // the shelf class and not to this frame, so creating another Kalder frame resets it for all
    // users of it.
    zel::Kalder_shelf::part_depth = zel::Kalder_shelf::standard_part_depth;
    part_depth_changed();
}

void TfrCatKalder::cmbPartDepthChange()
{
    // Compares the position and not the text, so the test holds in every language. With three
    // standard depths there are four entries: 0 to 2 give their own depth, 3 gives the standard
    // part depth.
    if (cmbPartDepth->currentIndex() < cmbPartDepth->count() - 1) {
        zel::Kalder_shelf::part_depth = cmbPartDepth->currentText().toInt() * 10;
    } else {
        zel::Kalder_shelf::part_depth = zel::Kalder_shelf::standard_part_depth;
    }
    part_depth_changed();
}

// Fetches both texts anew at each opening, so they follow the language although translate does not
// touch this menu.
void TfrCatKalder::pmShoerackPlaceSidePopup()
{
    miShoerackFront->setText(key_text("GT_FRONT"));
    // A menu item shows a doubled ampersand as one "&".
    miShoerackFrontAndBack->setText(key_text("GT_FRONT") + " && " + key_text("GT_BACK"));
}

void TfrCatKalder::sbShoerackKalderClick()
{
    popup_at(pmShoerackPlaceSide, sbShoerackKalder);
}

void TfrCatKalder::sbMatchDoorsClick()
{
    zel::doors::start_match_to_doors();
}

void TfrCatKalder::sbOtherAccessoriesClick()
{
    show_accessories_dialog("");
}

// Refills the lists in the new language and puts the selections back, which is why the current
// rows are read before the lists are filled again.
void TfrCatKalder::translate()
{
    frGripsAndStrips1->translate();
    const int page = lbAccessories->currentRow();
    fill_accessory_list();
    // The row is -1 when nothing was selected; then no page is chosen here.
    if (page >= 0 && page < lbAccessories->count()) {
        lbAccessories->setCurrentRow(page);
        // Called by hand, since setCurrentRow does not emit the itemClicked signal that normally
        // leads to it.
        lbAccessoriesSelect();
    }
    for (color_row* row : {&cabinet_colors, &drawerbox_colors, &profile_colors}) {
        const int group = row->list->currentRow();
        fill_color_group_list(*row);
        // A row after the first is put back and its handler run. For the first row, or none, the
        // state that fill_color_group_list leaves is kept.
        if (group > 0 && group < row->list->count()) {
            row->list->setCurrentRow(group);
            lbColorGroupSelect(*row);
        }
    }
    // The hidden boxes keep what they have chosen; their wish-size entries follow the language.
    pcCabParts->setTabText(pcCabParts->indexOf(tsProfileColors), key_text("UITAB_PROFILE_COLORS"));
    for (QComboBox* box : {cbModuleWidths, cmbPartDepth}) {
        // Replaces the text of the last entry alone, so the chosen index and the entries before it
        // stay as they are. In a box of four entries that is index 3.
        box->setItemText(box->count() - 1, key_text("UITAB_CABINET_WISHSIZE"));
    }
}
