// The Gandor frame.
#include "catalogue/frames/gandor_frame.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/core/door_color_visitors.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/editing/object_change_tools.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/editing/tool_end_notice.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/p_interface.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/tab_control.h"
#include "util/zel_exception.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The object name lets the widget be found by name. Tab sheets are made with a null parent, since
// addTab gives them one.
QWidget* gandor_frame_widget(const char* name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

// The tab palette's active colour as the widget's ground.
void paint_ground(QWidget* w)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, zel::ui::to_qcolor(UI::clTabLvl3Active));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// The policy is looked up by name at each call. The result goes into the creation record, from
// which the interior button later reads it.
const interior_info* gandor_policy(bool thick_sides)
{
    return find_interior_info(thick_sides ? "gandor_38" : "gandor_22");
}

} // namespace

TfrCatGandor::TfrCatGandor(const char* name, QWidget* parent) : catalogue_frame(name, parent)
{
    // The scope has to cover the whole constructor: adding tabs and stack pages raises
    // currentChanged, and page_shown ignores such calls while the frame is being constructed.
    construction_scope scope(*this);
    resize(1011, 137);
    // The order of the build steps matters. The controls come first because the products are
    // connected to buttons made here, the colour rows are laid out on the tab sheets, and the
    // accessory list needs both its widget and its keys.
    build_controls();
    build_products();
    // The record: zero sizes, free width; the back panel is set by the interior button.
    m_info.set_width(0);
    m_info.set_depth(0);
    m_info.set_height(0);
    m_info.set_has_backpanel(false);
    m_info.set_has_steel_shelves(false);
    m_info.set_has_fixed_depth_394(false);
    m_info.set_option_flag(true);
    // False matches the 22 mm button that build_controls ticked, so the record and the visible
    // choice agree from the start.
    m_info.set_interior_info_override(gandor_policy(false));
    build_color_rows();
    m_accessory_tab_keys = {"UITAB_INTERIOR_COMPONENTS", "UITAB_DOOR_OPTIONS", "UITAB_GRIPS"};
    fill_accessory_list();
}

TfrCatGandor::~TfrCatGandor() = default;

void TfrCatGandor::build_controls()
{
    lblInterior = new QLabel("_Interior", this);
    lblInterior->setObjectName("lblInterior");
    lblInterior->setGeometry(8, 4, 100, 14);
    sbInteriorBackwallPrecise = product_button("sbInteriorBackwallPrecise", this, 8, 20, 56, 56, "GI");
    zel::ui::connect_guarded(sbInteriorBackwallPrecise, &QToolButton::clicked, this,
                             [this] { sbInteriorBackwallPreciseClick(sbInteriorBackwallPrecise); });

    lblOuterSides = new QLabel("_Outer Sides", this);
    lblOuterSides->setObjectName("lblOuterSides");
    lblOuterSides->setGeometry(112, 4, 100, 14);
    rb22mm = new QRadioButton("22 mm", this);
    rb22mm->setObjectName("rb22mm");
    rb22mm->setGeometry(112, 22, 80, 18);
    // setChecked does not emit clicked, so SideThicknessSelect does not run for this default; the
    // constructor sets the matching policy itself.
    rb22mm->setChecked(true);
    rb38mm = new QRadioButton("38 mm", this);
    rb38mm->setObjectName("rb38mm");
    rb38mm->setGeometry(112, 42, 80, 18);
    auto* sides = new QButtonGroup(this);
    sides->setExclusive(true);
    sides->addButton(rb22mm);
    sides->addButton(rb38mm);
    // Both buttons share one handler, which reads the state of the 38 mm button. A click on the
    // button already chosen only sets the same policy again.
    for (QRadioButton* rb : {rb22mm, rb38mm}) {
        zel::ui::connect_guarded(rb, &QRadioButton::clicked, this, [this] { SideThicknessSelect(); });
    }

    cbShowFronts = new QCheckBox("cbShowFronts", this);
    cbShowFronts->setObjectName("cbShowFronts");
    cbShowFronts->setGeometry(112, 70, 150, 18);
    cbShowFronts->setChecked(true);
    // Also a change made by the frame's pages raises the click (see page_shown).
    zel::ui::connect_guarded(cbShowFronts, &QCheckBox::clicked, this, [this] { cbShowFrontsClick(); });

    pcCabParts = parts_tabs();
    pcCabParts->setGeometry(270, 0, 739, 135);
    tsAccessories = gandor_frame_widget("tsAccessories", nullptr);
    tsDoorColors = gandor_frame_widget("tsDoorColors", nullptr);
    tsColors = gandor_frame_widget("tsColors", nullptr);
    tsDrawerColors = gandor_frame_widget("tsDrawerColors", nullptr);
    pcCabParts->addTab(tsAccessories, "_Accessories");
    pcCabParts->addTab(tsDoorColors, "_DoorColors");
    pcCabParts->addTab(tsColors, "_Colors");
    pcCabParts->addTab(tsDrawerColors, "_BackwallColors");

    QWidget* accessor = gandor_frame_widget("pnlCabAccessor", tsAccessories);
    auto* outer = new QVBoxLayout(tsAccessories);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(accessor);
    paint_ground(accessor);
    auto* row = new QHBoxLayout(accessor);
    row->setContentsMargins(2, 2, 2, 2);
    lbAccessories = new QListWidget(accessor);
    lbAccessories->setObjectName("lbAccessories");
    lbAccessories->setFixedWidth(150);
    pcAccessories = new QStackedWidget(accessor);
    pcAccessories->setObjectName("pcAccessories");
    row->addWidget(lbAccessories);
    row->addWidget(pcAccessories, 1);
    tsDrawers = gandor_frame_widget("tsDrawers", pcAccessories);
    tsDoorOptions = gandor_frame_widget("tsDoorOptions", pcAccessories);
    tsGrips = gandor_frame_widget("tsGrips", pcAccessories);
    // The stack takes five pages, while the accessory list has three keys. The last two pages are
    // reachable only by object name, as no field points at them.
    for (QWidget* page : {tsDrawers, tsDoorOptions, tsGrips, gandor_frame_widget("tsWardrobe", pcAccessories),
                          gandor_frame_widget("tsOtherAccessories", pcAccessories)}) {
        pcAccessories->addWidget(page);
    }
    zel::ui::connect_guarded(lbAccessories, &QListWidget::itemClicked, this, [this] { lbAccessoriesSelect(); });

    product_button("sbDrawerBox", tsDrawers, 4, 4, 48, 40, "DB");
    product_button("sbVarDrawerSet", tsDrawers, 56, 4, 48, 40, "DS");
    product_button("sbRod", tsDrawers, 108, 4, 48, 20, "R");
    product_button("sbHanger", tsDrawers, 108, 26, 48, 20, "H");
    product_button("sbShelf", tsDrawers, 160, 4, 56, 16, "S");
    // This button has its own handler and no entry in the product table, because it installs a
    // ready tool instead of making an object to place.
    sbShelfLight = product_button("sbShelfLight", tsDrawers, 160, 24, 56, 20, "L");
    zel::ui::connect_guarded(sbShelfLight, &QToolButton::clicked, this, [this] { sbShelfLightClick(sbShelfLight); });
    product_button("sbStdDustBrush", tsDoorOptions, 4, 4, 20, 80, "B");
    frGripsAndStrips1 = new TfrGripsAndStrips("frGripsAndStrips1", tsGrips);
    frGripsAndStrips1->move(2, 2);

    // The page in front ticks or unticks the fronts box.
    zel::ui::connect_guarded(pcCabParts, &QTabWidget::currentChanged, this,
                             [this](int index) { page_shown(pcCabParts->widget(index)); });
    // The stack reports separately from the tabs: choosing another accessory page leaves the tab
    // index unchanged, so the tab signal alone would miss it.
    zel::ui::connect_guarded(pcAccessories, &QStackedWidget::currentChanged, this,
                             [this](int index) { page_shown(pcAccessories->widget(index)); });
}

// Ties the plain product buttons to a table of button name, placement kind, flags and maker. The
// names must equal those given to product_button in build_controls. The interior and shelf-light
// buttons are left out because they have handlers of their own.
void TfrCatGandor::build_products()
{
    using T = product_tool;
    // Wraps a maker that returns a unique_ptr into one that returns a bare pointer. Each call
    // builds a fresh object and gives up ownership, so whoever calls make must hand the object on
    // or delete it.
    const auto make = [](auto maker) {
        return [maker]() -> zel::object* { return maker().release(); };
    };
    m_products = {
        {"sbDrawerBox", T::width, false, false, make([] {
             auto box = std::make_unique<zel::drawer_box_variable>(&catalogue_translations);
             box->set_front_type(1);
             return box;
         })},
        {"sbVarDrawerSet", T::plain, true, true,
         make([] { return std::make_unique<zel::gandor_var_drawer>(&catalogue_translations); })},
        {"sbRod", T::plain, true, false, make([] { return std::make_unique<zel::rod>(&catalogue_translations); })},
        {"sbHanger", T::start, true, true,
         make([] { return std::make_unique<zel::clothes_hanger>(&catalogue_translations); })},
        {"sbShelf", T::plain, true, true, make([] {
             auto shelf = std::make_unique<zel::gandor_shelf>(&catalogue_translations);
             shelf->set_shelf_type(0);
             return shelf;
         })},
        {"sbStdDustBrush", T::plain, true, true,
         make([] { return std::make_unique<zel::doors::std_dust_brush>(&catalogue_translations); })},
    };
    connect_product_buttons([this](const product_control& control, QToolButton* b) {
        // The brush is the one product that needs a setting on the tool itself, so it repeats the
        // placement steps here; the others take the common path.
        if (std::string(control.name) != "sbStdDustBrush") {
            place_product(control, b);
            return;
        }
        // The brush is picked by its own shape, not its box, from before the tool is installed.
        frame_collection& collection = current_frame_collection();
        object_placing_tool* tool = collection.get_std_add_tool();
        zel::p_interface* host = collection.get_frame_host();
        // Checked before any button is released and before the maker runs, so a refusal leaves the
        // buttons as they were and no object without an owner.
        if (!tool || !host) {
            ZEL_THROW_MSG("the catalogue offers no placing tool for sbStdDustBrush");
        }
        release_other_speed_buttons(this, b);
        tool->set_object_to_add(control.make(), control.repeat, control.single_click);
        // Set before the mouse handler is installed, so that the first mouse move already picks by
        // shape.
        tool->set_bbox_picking(false);
        // The end notice is optional: with a tool that does not offer it, the placement still
        // starts, but the button is not held down for its duration.
        if (auto* notice = dynamic_cast<tool_end_notice*>(tool); notice && b) {
            hold_speed_button_while_tool_runs(b, this, notice);
        }
        // Installing the handler comes last, because from here on mouse input reaches the tool,
        // which must already have its object and its picking mode.
        host->set_mouse_handler(tool->get_mouse_handler());
    });
}

void TfrCatGandor::build_color_rows()
{
    // Gives a sheet one panel that fills it and builds the colour row inside. The ground is
    // painted twice because the row's host is a separate widget that is ready only after
    // make_list_color_row.
    const auto make_row = [this](color_row& row, QWidget* sheet, const char* list_panel, const char* list_name,
                                 const char* host_name) {
        QWidget* panel = gandor_frame_widget(list_panel, sheet);
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(panel);
        paint_ground(panel);
        make_list_color_row(row, panel, list_name, host_name);
        paint_ground(row.host);
    };
    make_row(interior_colors, tsColors, "pnlCabColors", "lbColorGroup", "pnlColors");
    make_row(door_colors, tsDoorColors, "pnlCabDrawerboxColors", "lbDoorColorGroup", "pnlDoorColors");
    make_row(backwall_colors, tsDrawerColors, "pnlCabBackwallColors", "lbBackwallColorGroup", "pnlBackwallColors");

    using groups_t = std::vector<std::pair<const char*, const char*>>;
    // The pairs below are written caption first and group second, while ui_cg_def takes the group
    // first; the swap happens here.
    const auto add = [](color_row& row, const groups_t& groups) {
        for (const auto& [caption, group] : groups) {
            row.groups.emplace_back(new ui_cg_def(group, caption));
        }
    };
    add(interior_colors, {{"UICG_INTERIOR_DECOR", "GANDOR_INTERIOR_DECOR"}});
    // A caption key does not identify a group by itself: UICG_MELAMINE_UNI stands for
    // MELAMINE_UNI_8MM on the doors but for MELAMINE_UNI on the back wall. Keep the two lists
    // apart when changing one.
    add(door_colors, {{"UICG_MELAMINE_UNI", "MELAMINE_UNI_8MM"},
                      {"UICG_MELAMINE_DECOR", "MELAMINE_DECOR"},
                      {"UICG_SPIEGEL_BLANK", "SPIEGEL_BLANK"},
                      {"UICG_SPIEGEL_BRONS_GRIJS", "SPIEGEL_BRONS_GRIJS"},
                      {"UICG_SPIEGEL_MIRALITE_BLANK", "SPIEGEL_MIRALITE_BLANK"},
                      {"UICG_SPIEGEL_MIRALITE_BRONS_GRIJS", "SPIEGEL_MIRALITE_BRONS_GRIJS"},
                      {"UICG_GELAKT_GLAS_01", "GELAKT_GLAS_01"},
                      {"UICG_GELAKT_GLAS_EXTRA", "GELAKT_GLAS_EXTRA_GEEN_SATIMAT"},
                      {"UICG_SATIMAT", "GELAKT_GLAS_SATIMAT"},
                      {"UICG_RAL", "RAL_CUSTOM"}});
    add(backwall_colors, {{"UICG_MELAMINE_UNI", "MELAMINE_UNI"},
                          {"UICG_MELAMINE_DECOR", "MELAMINE_DECOR"},
                          {"UICG_GELAKT_GLAS_01", "GELAKT_GLAS_01"},
                          {"UICG_GELAKT_GLAS_EXTRA", "GELAKT_GLAS_EXTRA_GEEN_SATIMAT"},
                          {"UICG_SATIMAT", "GELAKT_GLAS_SATIMAT"},
                          {"ODN_DRAWER_PAN", "INTERIOR_19MM_DRAWERPAN_COLORS"}});
    // The doors take the colour through the door colouring visitor.
    door_colors.on_color = [](const refcount_ptr<zel::object_color>& color) {
        // The lambda captures nothing: collection, tool and host are looked up at each choice of a
        // colour, so it follows whichever collection is current then.
        frame_collection& collection = current_frame_collection();
        object_coloring_tool* tool = collection.get_color_tool();
        zel::p_interface* host = collection.get_frame_host();
        if (!tool || !host) {
            ZEL_THROW_MSG("the catalogue offers no colouring tool");
        }
        // Each choice gets a new visitor carrying the picked colour, set before the handler is
        // installed so that the first click already colours with it.
        tool->set_visitor(new door_color_visitor(color));
        host->set_mouse_handler(tool->get_mouse_handler());
    };
    // The lists are filled only after all groups have been added; a group appended later would
    // need another fill.
    for (color_row* row : {&interior_colors, &door_colors, &backwall_colors}) {
        fill_color_group_list(*row);
    }
}

// Clears the list first, so it can be run again without doubling entries. The entry shows the
// translated text, while the key travels along as user data and does not depend on the language.
void TfrCatGandor::fill_accessory_list()
{
    lbAccessories->clear();
    for (const std::string& key : m_accessory_tab_keys) {
        auto* item = new QListWidgetItem(key_text(key), lbAccessories);
        item->setData(Qt::UserRole, QString::fromStdString(key));
    }
    lbAccessories->setCurrentRow(0);
    // setCurrentRow does not raise itemClicked, so the page of the first entry has to be shown by
    // this direct call.
    lbAccessoriesSelect();
}

void TfrCatGandor::lbAccessoriesSelect()
{
    // The base class does the work on the list and stack passed in. The qualified name is needed
    // because this method hides the base one of the same name.
    catalogue_frame::lbAccessoriesSelect(lbAccessories, pcAccessories);
}

void TfrCatGandor::init_gui()
{
    release_all_speed_buttons(this);
}

void TfrCatGandor::SideThicknessSelect()
{
    // Only the record changes here. The new policy reaches an interior when the interior button
    // next copies the record.
    m_info.set_interior_info_override(gandor_policy(rb38mm->isChecked()));
}

void TfrCatGandor::cbShowFrontsClick()
{
    show_fronts_layer(current_frame_collection().get_frame_host(), cbShowFronts->isChecked());
}

// Both the tab control and the accessory stack report here. The page is first resolved to the one
// really visible, then sorted into three cases: fronts on, fronts off, or no opinion.
void TfrCatGandor::page_shown(QWidget* page)
{
    // The page is null when the container reports index -1, which has no widget.
    if (is_constructing() || !page) {
        return;
    }
    // The accessories sheet shows the page of its list.
    if (page == tsAccessories) {
        // Example: with the door options left in front in the stack, returning to the accessories
        // tab resolves to tsDoorOptions and ticks the box, although the stack itself did not
        // change.
        page = pcAccessories->currentWidget();
    }
    bool shown = false;
    if (page == tsDoorColors || page == tsDoorOptions) {
        shown = true;
    } else if (page == tsColors || page == tsDrawerColors || page == tsDrawers) {
        shown = false;
    } else {
        // Other pages, such as the grips, keep whatever the user or the previous page chose.
        return;
    }
    // A change of the box's state is its click; the same state changes nothing.
    if (cbShowFronts->isChecked() != shown) {
        // setChecked does not emit clicked, so the handler is called by hand; without it the box
        // would change while the layer stayed as it was. The test above keeps the layer from being
        // switched again for the same state.
        cbShowFronts->setChecked(shown);
        cbShowFrontsClick();
    }
}

void TfrCatGandor::sbInteriorBackwallPreciseClick(QObject* sender)
{
    frame_collection& collection = current_frame_collection();
    object_placing_tool* tool = collection.get_precise_interior_tool();
    zel::p_interface* host = collection.get_frame_host();
    // Tested before the buttons, the record or a new interior are touched, so the exception leaves
    // the frame's state unchanged.
    if (!tool || !host) {
        ZEL_THROW_MSG("the catalogue offers no placing tool for sbInteriorBackwallPrecise");
    }
    release_other_speed_buttons(this, qobject_cast<QToolButton*>(sender));
    // The unique_ptr owns the interior while it is being set up, so an exception in one of the
    // setters deletes it. Ownership is given up only in the call that hands it to the tool.
    auto interior = std::make_unique<zel::gandor_interior>(&catalogue_translations);
    // These flags must be set before set_module_info passes the record on. They stay in the record
    // afterwards, so the back panel remains on once the button has been used.
    m_info.set_has_backpanel(true);
    m_info.set_has_steel_shelves(false);
    m_info.set_has_fixed_depth_394(false);
    interior->set_module_info(m_info);
    // The policy comes from the record's override, so it is gandor_22 until the user picks 38 mm.
    // The interior receives it here in addition to the record.
    interior->set_interior_info(m_info.get_interior_info_override());
    interior->set_uses_standard_sizes(m_snap_placing_size);
    // The two false values stand where the brush passes its repeat and single-click flags: the
    // interior uses neither.
    tool->set_object_to_add(interior.release(), false, false);
    auto* button = qobject_cast<QToolButton*>(sender);
    // If the sender is no tool button, the cast gives null and the placement starts without a
    // button to hold.
    if (auto* notice = dynamic_cast<tool_end_notice*>(tool); notice && button) {
        hold_speed_button_while_tool_runs(button, this, notice);
    }
    host->set_mouse_handler(tool->get_mouse_handler());
}

void TfrCatGandor::sbShelfLightClick(QObject* sender)
{
    zel::p_interface* host = current_frame_collection().get_frame_host();
    if (!host) {
        ZEL_THROW_MSG("the catalogue offers no placing tool for sbShelfLight");
    }
    release_other_speed_buttons(this, qobject_cast<QToolButton*>(sender));
    // The host gets the address of the tool behind the returned reference, so that tool has to
    // outlive this call. No object is made here, which is why only the host is checked.
    host->set_mouse_handler(&zel::interiors::gandor_shelf_light_tool());
}
