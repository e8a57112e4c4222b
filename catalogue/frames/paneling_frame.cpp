// The panelling frame: thickness menus, the end side's placing and the three
// colour rows.
#include "catalogue/frames/paneling_frame.h"
#include "catalogue/frames/product_pictures.h"

#include "catalogue/editing/roof_tool.h"
#include "catalogue/editing/tool_end_notice.h"

#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/extras/end_side.h"
#include "modelbase/p_interface.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "util/zel_exception.h"

#include <QAction>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace {

// Shared by every instance of the frame.
const board_info* paneling_board = nullptr;

// The text is looked up at each call and not kept, so running translate again shows whatever the
// repository holds by then.
QString paneling_text(const char* key)
{
    return QString::fromStdString(catalogue_translations.get_string(key));
}

// The precise placing tool with the end side's measuring mode.
constexpr int paneling_board_measure_mode = 3;

} // namespace

// The Rundvik board is looked up on first use and then kept in paneling_board. When the lookup
// finds nothing, null is returned and the next call tries again, so callers can receive null.
const board_info* TfrRundvikPaneling::current_board()
{
    if (!paneling_board) {
        paneling_board = find_board_info("board_rundvik");
    }
    return paneling_board;
}

// The pointer is kept as it is and not owned, so the board must outlive its use by the frames.
// Storing null makes the next current_board fall back to the Rundvik board.
void TfrRundvikPaneling::set_current_board(const board_info* board)
{
    paneling_board = board;
}

// The six buttons stand 60 apart from x = 4 (4, 64, 124, 184, 244, 304), which leaves the colour
// tabs free to start at 370. The menus are made here too, because board_item needs them in the
// body.
TfrRundvikPaneling::TfrRundvikPaneling(const char* name, QWidget* parent)
    : catalogue_frame(name, parent), sbEndSide(speed_button("sbEndSide", 4, 4)),
      sbInteriorRoof(speed_button("sbInteriorRoof", 64, 4)), sbFloorPanel(speed_button("sbFloorPanel", 124, 4)),
      sbFittingPanelSide(speed_button("sbFittingPanelSide", 184, 4)),
      sbFittingPanelTop(speed_button("sbFittingPanelTop", 244, 4)), sbBlende(speed_button("sbBlende", 304, 4)),
      pmEndSides(new QMenu(this)), pmFittingPanel(new QMenu(this))
{
    resize(1016, 137);
    sbEndSide->setText("ES");
    sbFloorPanel->setText("FL");
    sbFittingPanelSide->setText("FP|");
    sbFittingPanelTop->setText("FP-");
    sbInteriorRoof->setText("RF");
    sbBlende->setText("BL");
    for (QToolButton* b : {sbEndSide, sbFloorPanel, sbFittingPanelSide, sbFittingPanelTop, sbInteriorRoof, sbBlende}) {
        zel::frames::show_product_picture(*b);
    }
    pmEndSides->setObjectName("pmEndSides");
    pmFittingPanel->setObjectName("pmFittingPanel");
    // One menu serves the end side, the interior roof and the floor panel, and the other serves
    // both fitting panels, which is why 38 mm is offered for the first three only. An item just
    // names a board; which product is placed depends on the action that the clicked button left
    // pending.
    mi18mm = board_item(pmEndSides, "mi18mm", "18 mm", "board_interior18mm");
    mi19mm = board_item(pmEndSides, "mi19mm", "19 mm", "board_interiornew19mm");
    mi22mm = board_item(pmEndSides, "mi22mm", "22 mm", "board_rundvik");
    mi22mmHighGloss = board_item(pmEndSides, "mi22mmHighGloss", "22 mm High Gloss", "board_highgloss");
    mi22mmHighGloss->setVisible(false);
    mi38mm = board_item(pmEndSides, "mi38mm", "38 mm", "board_rundvik38mm");
    mi19mmOud = board_item(pmEndSides, "mi19mmOud", "19mm (Oud)", "board_interior19mm");
    miFP18mm = board_item(pmFittingPanel, "miFP18mm", "18 mm", "board_interior18mm");
    miFP19mm = board_item(pmFittingPanel, "miFP19mm", "19 mm", "board_interiornew19mm");
    miFP22mm = board_item(pmFittingPanel, "miFP22mm", "22 mm", "board_rundvik");
    miFP19mmOud = board_item(pmFittingPanel, "miFP19mmOud", "19mm (oud)", "board_interior19mm");
    // Both old 19 mm items stay out of the menus until init_gui has read the plug-in setting.
    mi19mmOud->setVisible(false);
    miFP19mmOud->setVisible(false);

    zel::ui::connect_guarded(sbEndSide, &QToolButton::clicked, this, [this] { sbEndSideClick(); });
    zel::ui::connect_guarded(sbInteriorRoof, &QToolButton::clicked, this, [this] { sbInteriorRoofClick(); });
    zel::ui::connect_guarded(sbFloorPanel, &QToolButton::clicked, this, [this] { sbFloorPanelClick(); });
    zel::ui::connect_guarded(sbFittingPanelSide, &QToolButton::clicked, this, [this] { sbFittingPanelSideClick(); });
    zel::ui::connect_guarded(sbFittingPanelTop, &QToolButton::clicked, this, [this] { sbFittingPanelTopClick(); });
    zel::ui::connect_guarded(sbBlende, &QToolButton::clicked, this, [this] { sbBlendeClick(); });

    pcPanelColors = new QTabWidget(this);
    pcPanelColors->setObjectName("pcPanelColors");
    pcPanelColors->setGeometry(370, 0, 640, 135);
    // The sheets are made without a parent because addTab below hands them to the tab widget,
    // which then owns them.
    tsColors22_38mm = new QWidget;
    tsColors22_38mm->setObjectName("tsColors22_38mm");
    tsColors18mm = new QWidget;
    tsColors18mm->setObjectName("tsColors18mm");
    tsColors19mm = new QWidget;
    tsColors19mm->setObjectName("tsColors19mm");
    pcPanelColors->addTab(tsColors22_38mm, "tsColors22_38mm");
    pcPanelColors->addTab(tsColors18mm, "tsColors18mm");
    pcPanelColors->addTab(tsColors19mm, "tsColors19mm");
    make_list_color_row(colors22_38, tsColors22_38mm, "lbColorGroups22_38", "pnlColors22_38");
    make_list_color_row(colors18, tsColors18mm, "lbColorGroups18", "pnlColors18");
    make_list_color_row(colors19, tsColors19mm, "lbColorGroups19", "pnlColors19");
    // The groups go in after the rows are built and before the lists are filled, since filling
    // turns the groups into list entries. A group added later needs another fill_color_group_list
    // to be seen.
    colors22_38.groups.emplace_back(new ui_cg_def("MELAMINE_STD", "UICG_MELAMINE_STD"));
    colors18.groups.emplace_back(new ui_cg_def("CLEAF_PG1", "UICG_CLEAF_01"));
    colors18.groups.emplace_back(new ui_cg_def("CLEAF_PG2", "UICG_CLEAF_02"));
    colors19.groups.emplace_back(new ui_cg_def("INTERIOR_NEW_19MM_ALL", "UICG_INTERIOR_DECOR"));
    fill_color_group_list(colors22_38);
    fill_color_group_list(colors18);
    fill_color_group_list(colors19);
    pcPanelColors->setCurrentIndex(0);
}

TfrRundvikPaneling::~TfrRundvikPaneling() = default;

// The handler keeps board_name as a bare pointer, so it must be a string that lives as long as the
// item, such as the literals the constructor passes. The board is looked up at the click, so an
// unknown name shows up only then.
QAction* TfrRundvikPaneling::board_item(QMenu* menu, const char* name, const char* caption, const char* board_name)
{
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(name);
    zel::ui::connect_guarded(item, &QAction::triggered, this,
                             [this, item, board_name] { board_item_click(item, board_name); });
    return item;
}

// Tabs are found through their sheets, so their order may change freely. The thickness in brackets
// is added to one shared word; the captions of the thickness menus are not translated here.
void TfrRundvikPaneling::translate()
{
    sbEndSide->setToolTip(paneling_text("ODN_END_SIDE"));
    sbFloorPanel->setToolTip(paneling_text("ODN_FLOOR_PANEL"));
    sbFittingPanelSide->setToolTip(paneling_text("UITAB_FITTING_PANEL_SIDE"));
    sbFittingPanelTop->setToolTip(paneling_text("UITAB_FITTING_PANEL_TOP"));
    sbInteriorRoof->setToolTip(paneling_text("ODN_INTERIOR_ROOF"));
    sbBlende->setToolTip(paneling_text("ODN_HANGING_RAIL_BLENDE"));
    const QString colours = paneling_text("UITAB_COLORS");
    pcPanelColors->setTabText(pcPanelColors->indexOf(tsColors22_38mm), colours + " (22/38mm)");
    pcPanelColors->setTabText(pcPanelColors->indexOf(tsColors19mm), colours + " (19mm)");
    pcPanelColors->setTabText(pcPanelColors->indexOf(tsColors18mm), colours + " (18mm)");
    fill_color_group_list(colors22_38);
    fill_color_group_list(colors18);
    fill_color_group_list(colors19);
}

// The setting is read at each call, so a change to it reaches the menus the next time the frame is
// initialised. Both menus follow the same setting.
void TfrRundvikPaneling::init_gui()
{
    release_all_speed_buttons(this);
    mi19mmOud->setVisible(qrv_settings.old_19mm_vardun);
    miFP19mmOud->setVisible(qrv_settings.old_19mm_vardun);
}

void TfrRundvikPaneling::offer_board_product(QToolButton* button, QMenu* menu,
                                             std::function<tool_end_notice*()> start)
{
    // The click only opens the thickness menu: the button shows what it
    // showed before (down while its tool runs); a chosen thickness starts the
    // tool and holds the button down until the tool ends (D-4843).
    button->setChecked(!button->isChecked());
    // The action must be in place before the menu opens, because the chosen item runs it. It holds
    // its own copy of start, since it runs after this method has returned. start is evaluated
    // before the hold begins, so the tool is already installed when the button is tied to it.
    set_pending_board_action([this, button, start](QObject*) {
        hold_speed_button_while_tool_runs(button, this, start());
    });
    popup_at(menu, button);
}

void TfrRundvikPaneling::sbEndSideClick()
{
    offer_board_product(sbEndSide, pmEndSides, [this] {
        place_end_side();
        return precise_tool_notice();
    });
}

// Without an open design this throws before the roof tool is touched. The tool is shared and keeps
// its settings, so the variant and the board are set at each arming, before it becomes the mouse
// handler. The board is read when the thickness is chosen, not when the button is clicked.
void TfrRundvikPaneling::sbInteriorRoofClick()
{
    offer_board_product(sbInteriorRoof, pmEndSides, []() -> tool_end_notice* {
        zel::p_interface* host = current_frame_collection().get_frame_host();
        if (!host) {
            ZEL_THROW_MSG("no design is open");
        }
        // D-126: the interior roof button arms the plain roof.
        mouse_add_interior_roof& tool = collection_roof_tool();
        tool.set_placer_variant(false);
        tool.set_roof_board(current_board());
        host->set_mouse_handler(&tool);
        return &tool;
    });
}

// Unlike the end side and the fitting panels, the floor panel is placed with single_click false.
// The unique_ptr holds the panel until the hand-over, so an exception while the board is set does
// not leak it.
void TfrRundvikPaneling::sbFloorPanelClick()
{
    offer_board_product(sbFloorPanel, pmEndSides, [this] {
        auto panel = std::make_unique<zel::floor_panel>(&catalogue_translations);
        panel->set_board_info(current_board());
        place_precisely(panel.release(), false);
        return precise_tool_notice();
    });
}

void TfrRundvikPaneling::sbFittingPanelSideClick()
{
    offer_board_product(sbFittingPanelSide, pmFittingPanel, [this] {
        place_fitting_panel(1);
        return precise_tool_notice();
    });
}

void TfrRundvikPaneling::sbFittingPanelTopClick()
{
    offer_board_product(sbFittingPanelTop, pmFittingPanel, [this] {
        place_fitting_panel(2);
        return precise_tool_notice();
    });
}

// Ask for this after the product has been handed over, as the callers do. The cast also gives null
// when there is no precise tool at all.
tool_end_notice* TfrRundvikPaneling::precise_tool_notice()
{
    return dynamic_cast<tool_end_notice*>(current_frame_collection().get_precise_interior_tool());
}

// The blende skips the thickness menu and the pending action, so the chosen board has no influence
// on it.
void TfrRundvikPaneling::sbBlendeClick()
{
    // Placed at once, one blende under the ceiling rail clicked (D-4800). The
    // Panelling tab shows only the panelling layer: the rails, on the fronts
    // layer, are found all the same (D-4805), and the blende goes on the
    // panelling layer, so that it is seen and picked where it was placed
    // (D-4940).
    auto blende = std::make_unique<zel::doors::hanging_rail_blende>(&catalogue_translations);
    blende->set_layer_index(get_layer(layer_panelling));
    start_one_click_placement(blende.release(), false, true, false);
}

// The order matters: the pending action reads current_board, so the board is stored first. For
// example, "38 mm" after the floor panel button stores board_rundvik38mm and then builds the panel
// from it. An unknown name throws before anything changes, so the former board stays and no
// product is made.
void TfrRundvikPaneling::board_item_click(QAction* item, const char* board_name)
{
    const board_info* board = find_board_info(board_name);
    if (!board) {
        ZEL_THROW_MSG(std::string("the catalogue has no board ") + board_name);
    }
    set_current_board(board);
    run_pending_board_action(item);
}

void TfrRundvikPaneling::place_end_side()
{
    auto side = std::make_unique<zel::end_side>(&catalogue_translations);
    side->set_board_info(current_board());
    place_precisely(side.release(), true);
}

// The variant is passed on unchecked; the two buttons give 1 and 2.
void TfrRundvikPaneling::place_fitting_panel(int variant)
{
    auto panel = std::make_unique<zel::fitting_panel>(&catalogue_translations);
    panel->set_board_info(current_board());
    panel->set_variant(variant);
    place_precisely(panel.release(), true);
}

// The callers release their unique_ptr into this call, so they must not use the product
// afterwards. End side, floor panel and fitting panels all share the one measuring mode.
void TfrRundvikPaneling::place_precisely(zel::object* board_product, bool single_click)
{
    start_precise_placement(board_product, single_click, paneling_board_measure_mode);
}
