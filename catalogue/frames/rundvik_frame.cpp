// The Vardun 22 mm frame: its product table, controls, menus, colour rows and captions.
#include "catalogue/frames/rundvik_frame.h"
#include "catalogue/frames/product_pictures.h"

#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/editing/match_doors_tool.h"
#include "catalogue/editing/object_change_tools.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/editing/roof_tool.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/frames/accessories_dialog.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/frames/profile_coloring.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/interior_19mm/drawers_19mm.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/lines/pravik/pravik_line.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/lines/rundvik/rundvik38_line.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/p_interface.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/TColorPanel.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/tab_control.h"
#include "util/zel_exception.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string_view>

namespace {

// Shared by every instance of a frame class, alive for the whole run.
const board_info* rundvik_chosen_board = nullptr;
// Starting value of the mode; a frame reaches it through the measure_mode pointer of its line.
// init_gui writes the line's activated_measure_mode over it, so a mode set during one visit does
// not outlast the next activation of the frame.
int rundvik_precise_measure_mode = 2;
const board_info* rundvik38_chosen_board = nullptr;
int rundvik38_precise_measure_mode = 2;

// The measuring mode of the board products.
constexpr int board_measure_mode = 3;
// The trouser drawer rack's front is this much higher than a single drawer's.
constexpr int pants_rack_extra_height = 4920;

// Same lookup as catalogue_frame::key_text, so a text fetched by either name is the same;
// translate() mixes the two.
QString indexed(const char* key)
{
    return catalogue_frame::key_text(key);
}

// For callers that cannot go on without the line: a missing id throws, and the returned reference
// needs no check. The constructor and standard_widths call find_interior_info themselves because
// they accept a missing line.
const interior_info& line_policy(const char* id)
{
    const interior_info* policy = find_interior_info(id);
    if (!policy) {
        ZEL_THROW_MSG(std::string("the catalogue has no line ") + id);
    }
    return *policy;
}

// The line's standard widths; none without the line.
std::vector<int> standard_widths(const char* id)
{
    const interior_info* policy = find_interior_info(id);
    return policy ? policy->get_standard_widths() : std::vector<int>();
}

// Throws for an unknown name. The handler of the board menu calls this before it writes the chosen
// board, so a failed lookup leaves the former choice standing.
const board_info& board(const char* name)
{
    const board_info* found = find_board_info(name);
    if (!found) {
        ZEL_THROW_MSG(std::string("the catalogue has no board ") + name);
    }
    return *found;
}

// The collection's roof tool with the roof of the variant (false: interior
// roof, true: extended roof) of the board, installed through the host.
void arm_roof_tool(bool extended, const board_info* board)
{
    // The host is checked before the tool is touched, so without a design the tool keeps its
    // former variant and board.
    zel::p_interface* host = current_frame_collection().get_frame_host();
    if (!host) {
        ZEL_THROW_MSG("no design is open");
    }
    mouse_add_interior_roof& tool = collection_roof_tool();
    // Variant and board go in before the tool becomes the mouse handler, so the first mouse event
    // already finds them.
    tool.set_placer_variant(extended);
    tool.set_roof_board(board);
    host->set_mouse_handler(&tool);
}

// Maker for parts that need no settings. Its instances fit a product row as plain functions; a
// call allocates a new part, which the caller takes over.
template <class Part>
zel::object* make()
{
    return new Part(&catalogue_translations);
}

// The forms a control belongs to: the 22 mm frame's, the 38 mm frame's or both.
constexpr unsigned form22 = 1;
// The forms are bits, so a row can name both: both_forms is 1 | 2 = 3, and a frame keeps a row
// when row.forms & form_of(line) is not zero.
constexpr unsigned form38 = 2;
constexpr unsigned both_forms = form22 | form38;

// Where a product button stands: T top area, S shelves, D drawers, W
// wardrobe, L lighting, O office, F module fillings; its face; hidden in the
// form; the forms that have it.
struct control_place
{
    // Key that ties the button to its product row, its action, its hint and its picture. The
    // tables are matched by spelling at run time, so a name changed here must be changed there
    // too.
    const char* name;
    char tab;
    const char* face;
    // Wins over product and action: show_offered_controls keeps such a button out of sight even
    // when its product could be placed.
    bool form_hidden;
    unsigned forms = both_forms;
};

// Row order is the order on the page. A name may stand twice when the forms differ: sbSteelShelf
// is in the top area for the 38 mm form and on the shelves page for the 22 mm form, and a frame
// takes one of them. Two rows of one name in the same form would leave button() returning the
// first.
const control_place control_places[] = {
    {"sbEndSide", 'T', "ES", false},
    {"sbInteriorPrecise", 'T', "INT", false},
    {"sbInteriorBackwallPrecise", 'T', "INT+", false},
    {"sbCabSide", 'T', "|", false},
    {"sbCabBackWall", 'T', "BW", false},
    {"sbPlinth", 'T', "PL", false},
    {"sbInteriorRoof", 'T', "RF", true},
    {"sbExtendedRoof", 'T', "RF+", false},
    {"sbInteriorFittingPanel", 'T', "FP|", false},
    {"sbFittingPanelTop", 'T', "FP-", false},
    {"sbFloorPanel", 'T', "FL", false},
    {"sbQuarterElement", 'T', "QE", false},
    {"sbInternalSideUnderShelf", 'T', "IS", false},
    {"sbInternalSideBetweenShelves", 'T', "IS=", false},
    {"sbTubeShelf", 'T', "TS", true},
    {"sbSteelShelf", 'T', "ST", true, form38},
    {"sbPullShelf", 'T', "PS", true, form38},
    {"sbShelf", 'S', "SH", false},
    {"sbConstructionShelf", 'S', "CS", false},
    {"sbSteelShelf", 'S', "ST", true, form22},
    {"sbGlassShelf", 'S', "GS", false},
    {"sbGlassShelfTop", 'S', "GT", false},
    {"sbQuarterShelf", 'S', "QS", false},
    {"sbShoeShelf", 'S', "SS", false, form22},
    {"sbPullShelfTopClosed", 'S', "P1", false},
    {"sbPullShelfTopOpenFront119", 'S', "P4", false},
    {"sbPullShelfTopOpenFront78", 'S', "P3", false},
    {"sbPullShelfTopOpenNoFront", 'S', "P2", false},
    {"sbPullShelfTopOpenNoFrontDHandle", 'S', "P5", false},
    {"sbDrawerBox", 'D', "DB", false},
    {"sbSep", 'D', "SEP", false},
    {"sbDrawerBoxBlende", 'D', "DBB", true},
    {"sbDrawerBoxAlu", 'D', "DBA", true},
    {"sbVariableSizeSingleDrawer", 'D', "H1", false},
    {"sbVariableSizeDoubleDrawer", 'D', "H2", false},
    {"sbVariableSizeTripleDrawer", 'D', "H3", false},
    {"sbPantsDrawerRack", 'D', "PR", false},
    {"sbVariableSizeDrawerBlende", 'D', "BL", false},
    {"sbDrawerInlay", 'D', "IN", false},
    {"sbDrawerVariableSectionDivider", 'D', "VD", false},
    {"sbDrawerFixedSectionDivider", 'D', "FD", false},
    {"sbDrawerSubModule", 'D', "SM", false},
    {"sbDrawerSubModuleWithBottomShelf", 'D', "SML", true},
    {"sbShoeDrawer", 'D', "SD", true},
    {"sbPantsRackExtensible", 'W', "TR", false},
    {"sbTieRackServetto", 'W', "TI", false},
    {"sbExtensibleTierack", 'W', "TX", false},
    {"sbWallHooks", 'W', "WH", false},
    {"sbShelfPantsRack", 'W', "SP", false},
    {"sbTurnablePin", 'W', "TP", false},
    {"sbHanger", 'W', "HG", false},
    {"sbExtensibleHanger", 'W', "EH", false},
    {"sbGlassInset", 'W', "GI", false},
    {"sbShoeRackNew", 'W', "SRN", false},
    {"sbSectionBox", 'W', "SB", false},
    {"sbSectionBoxHorizontal2", 'W', "SB2", false},
    {"sbSectionBoxVertical", 'W', "SBV", false},
    {"sbLift", 'W', "LI", false},
    {"sbRod", 'W', "ROD", false},
    {"sbRodLighted", 'W', "RDL", true},
    {"sbShoerackNormal", 'W', "SR", false},
    {"sbShoerackRails", 'W', "SRR", true},
    {"sbShoerackShelf", 'W', "SRS", true},
    {"sbFoldoutBed", 'W', "BED", false},
    {"sbSeperation2", 'W', "SEP", false},
    {"sbSwivelPantsRack", 'W', "A1", true},
    {"sbPantsRackServetto", 'W', "A2", true},
    {"sbCeilingHooks", 'W', "A3", true},
    {"sbTierackWithCupServetto", 'W', "A4", true},
    {"sbTierackFolding", 'W', "A5", true},
    {"sbPlankHouderServetto", 'W', "A6", true},
    {"sbDasRiemHouderDraaibaar", 'W', "A7", true},
    {"sbCombihouderDraaibaar", 'W', "A8", true},
    {"sbDassenhouderDraaibaar", 'W', "A9", true},
    {"sbSchoenenRekChroom", 'W', "A10", true},
    {"sbLightSet", 'L', "LS", false},
    {"sbShelfLight", 'L', "SL", false},
    {"sbShelfLedstrip", 'L', "LED", false},
    {"sbLightAccessories", 'L', "ACC", false},
    {"sbSteelShelf2", 'O', "ST", true, form22},
    {"sbSeparation", 'O', "SEP", false},
    {"sbFileDrawer", 'O', "FD", true},
    {"sbFileDrawerA4", 'O', "A4", true},
    {"sbFileDrawerShelf", 'O', "FDS", true},
    {"sbFillingShelves", 'F', "F1", false},
    {"sbFillingHighHang", 'F', "F2", false},
    {"sbFillingDoubleHang", 'F', "F3", false},
    {"sbFillingShelvesHang", 'F', "F4", false},
    {"sbFillingDrawersShelves", 'F', "F5", true},
};

// The accessory-code buttons and the code each opens the dialog on.
const std::pair<const char*, const char*> accessory_codes[] = {
    {"sbLightAccessories", "ACC_SHELF_LIGHT_SWITCH_1_CHANNEL"},
    {"sbSwivelPantsRack", "ACC_TROUSER_HOLDER_SPIN"},
    {"sbPantsRackServetto", "ACC_SERVETTO_TROUSER_HOLDER"},
    {"sbCeilingHooks", "ACC_CEILING_HOOKS"},
    {"sbTierackWithCupServetto", "ACC_SERVETTO_TIE_RACK_B_PULL"},
    {"sbTierackFolding", "ACC_TIE_RACK_COLL"},
    {"sbPlankHouderServetto", "ACC_SERVETTO_SHELF_HOLDER"},
    {"sbDasRiemHouderDraaibaar", "ACC_TIE_BELT_HOLDER_SPIN"},
    {"sbCombihouderDraaibaar", "ACC_COMBINATION_HOLDER_SPIN"},
    {"sbDassenhouderDraaibaar", "ACC_TIE_HOLDER_SPIN"},
    {"sbSchoenenRekChroom", "ACC_SHOERACK_CHROME"},
};

// The module filling buttons and the kind of filling each builds.
const std::pair<const char*, int> filling_buttons[] = {
    {"sbFillingShelves", 1},     {"sbFillingHighHang", 2},       {"sbFillingDoubleHang", 3},
    {"sbFillingShelvesHang", 4}, {"sbFillingDrawersShelves", 5},
};

// Buttons that open a menu of products.
const std::pair<const char*, const char*> menu_buttons[] = {
    {"sbRod", "pmRod"},
    {"sbShelfLight", "pmShelfLight"},
    {"sbFoldoutBed", "pmFoldoutBed"},
    {"sbQuarterElement", "pmQuarterElement"},
};

// Buttons that open the board menu, and the product row its item then places.
const std::pair<const char*, const char*> board_buttons[] = {
    {"sbEndSide", "pmEndSides/end_side"},
    {"sbInteriorFittingPanel", "pmEndSides/fitting_panel"},
    {"sbFloorPanel", "pmEndSides/floor_panel"},
    {"sbFittingPanelTop", "pmEndSides/top_fitting_panel"},
};

// The board items of pmEndSides: name, caption, board.
const char* const board_items[][3] = {
    {"mi18mm", "18 mm", "board_interior18mm"},
    {"mi19mm", "19 mm", "board_interiornew19mm"},
    {"mi22mm", "22 mm", "board_rundvik"},
    {"mi22mmHighGloss", "22 mm High Gloss", "board_highgloss"},
    {"mi38mm", "38 mm", "board_rundvik38mm"},
};

// The frame's product menus and their items (pmEndSides and pmSideVariants
// are built apart), with the forms that have them.
struct menu_entry
{
    // Must be the object name of a menu that build_menus has created, because the item is added to
    // the menu found by that name.
    const char* menu;
    const char* item;
    unsigned forms = both_forms;
};
// Items appear in this order within their menu. has_control reads the names as well, so the form
// filter in build_products drops the product row of an item that is missing here.
const menu_entry menu_items[] = {
    {"pmInteriorPrecise", "miInteriorPreciseNormal", form22},
    {"pmInteriorPrecise", "miInteriorPreciseDepth394", form22},
    {"pmInteriorPrecise", "miInteriorPreciseSteel", form22},
    {"pmFoldoutBed", "miFoldoutBedWhite"},
    {"pmFoldoutBed", "miFoldoutBedVanilla"},
    {"pmFoldoutBed", "miFoldoutBedBlack"},
    {"pmShelfLight", "miShelfLightFront"},
    {"pmShelfLight", "miShelfLightMiddle"},
    {"pmRod", "miAluRod"},
    {"pmRod", "miLacqueredRod"},
    {"pmQuarterElement", "miNoSides"},
    {"pmQuarterElement", "miWithSides", form22},
    {"pmQuarterElement", "miWithSides22mm", form38},
    {"pmDrawerboxVariants", "miFrontAluFrame", form22},
    {"pmDrawerboxVariants", "miFrontWood", form22},
};

// The three board variants of the 38 mm frame's interiors: item, class, line.
struct side_variant
{
    // Names the menu item and its product row alike; pmSideVariantsPopup writes the item's
    // caption.
    const char* item;
    // True builds Rundvik38_interior, false Rundvik_interior; the item with the 22 mm shelves is
    // the false one.
    bool rundvik38_class;
    const char* policy;
};
// The product makers capture references to these rows, so the array must keep static storage.
const side_variant side_variants[] = {
    {"mi22mmSides38mmShelves", true, "rundvik38"},
    {"mi38mmSides38mmShelves", true, "rundvik3838"},
    {"mi38mmSides22mmShelves", false, "rundvik2238"},
};

// The form of the frame of the line: the 38 mm frame's is the one with board variants.
unsigned form_of(const rundvik_frame_line& line)
{
    // A line of 19 mm parts without side variants counts as the 22 mm form too; its differences
    // come from m_line.parts and the other fields of the line.
    return line.side_variants ? form38 : form22;
}

// True when the form has a button or menu item of that name.
bool has_control(unsigned form, std::string_view name)
{
    // The string_view makes this a comparison of characters; two plain const char pointers would
    // be compared by address.
    const bool button = std::any_of(std::begin(control_places), std::end(control_places),
                                    [&](const control_place& p) { return (p.forms & form) && name == p.name; });
    const bool item = std::any_of(std::begin(menu_items), std::end(menu_items),
                                  [&](const menu_entry& e) { return (e.forms & form) && name == e.item; });
    // Rows made outside the two tables, such as the side variants and miBasicRod, are unknown
    // here. build_products therefore adds them after it has filtered by this function.
    return button || item;
}

// A new part with one setter called on it.
template <class Part, class Setter, class Value>
std::function<zel::object*()> made_with(Setter setter, Value value)
{
    // Setter and value are copied into the maker and used at each placing:
    // made_with<zel::shelf>(&zel::shelf::set_shelf_type, 1) gives a new shelf of type 1 per call.
    return [setter, value]() -> zel::object* {
        auto part = std::make_unique<Part>(&catalogue_translations);
        (part.get()->*setter)(value);
        // The unique_ptr frees the part if the setter throws; from here on the caller owns it.
        return part.release();
    };
}

// The part of the line's kind: the Rundvik, Pravik 19 mm or old Vardun 19 mm class.
template <class Base, class Rundvik, class Pravik, class Vardun>
std::unique_ptr<Base> line_part(vardun_parts parts)
{
    // The return after the switch serves the rundvik case and also acts as the fallback, so an
    // enumerator without a case of its own would build the Rundvik class.
    switch (parts) {
    case vardun_parts::pravik19:
        return std::make_unique<Pravik>(&catalogue_translations);
    case vardun_parts::vardun19:
        return std::make_unique<Vardun>(&catalogue_translations);
    case vardun_parts::rundvik:
        break;
    }
    return std::make_unique<Rundvik>(&catalogue_translations);
}

// A rod with its set of clothes hangers.
template <class Rod>
zel::object* make_rod()
{
    auto rod = std::make_unique<Rod>(&catalogue_translations);
    // The hanger goes in before the rod is handed over, so the placing tool receives the two as
    // one object.
    rod->add_object(new zel::clothes_hanger(&catalogue_translations));
    return rod.release();
}

// A fold-out bed in the named colour; without that colour it keeps its own.
zel::object* make_foldout_bed(const char* color_key)
{
    auto bed = std::make_unique<zel::foldout_bed>(&catalogue_translations);
    // Looked up at each placing. A missing colour is logged and not thrown, so the bed can still
    // be placed.
    if (const refcount_ptr<zel::object_color> color = zel::find_color(color_key)) {
        bed->set_color(color);
    } else {
        log_error(std::string("The catalogue has no colour ") + color_key + "; the fold-out bed keeps its own colour");
    }
    return bed.release();
}

// Without a parent the caller must give the widget to a container: build_controls makes its pages
// this way, and addTab or addWidget takes them over. The name matters, since build_color_rows
// finds pnlCabColors by it.
QWidget* named_widget(const char* name, QWidget* parent = nullptr)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

} // namespace

// Pairs are caption key first, colour group second, and their order is the order of the list. The
// vector is built at the first call and lives for the rest of the run.
const std::vector<std::pair<const char*, const char*>>& rundvik_backwall_groups()
{
    static const std::vector<std::pair<const char*, const char*>> groups = {
        {"UICG_MELAMINE_UNI", "MELAMINE_UNI_8MM"},
        {"UICG_MELAMINE_DECOR", "MELAMINE_DECOR_WITH_END_OF_LIFE"},
        {"UICG_GELAKT_GLAS_01", "GELAKT_GLAS_01"},
        {"UICG_GELAKT_GLAS_EXTRA", "GELAKT_GLAS_EXTRA_GEEN_SATIMAT"},
        {"UICG_SATIMAT", "GELAKT_GLAS_SATIMAT"},
        {"UICG_SPIEGEL_BLANK", "SPIEGEL_BLANK"},
        {"UICG_SPIEGEL_BRONS_GRIJS", "SPIEGEL_BRONS_GRIJS"},
        {"UICG_SPIEGEL_MIRALITE_BLANK", "SPIEGEL_MIRALITE_BLANK"},
        {"UICG_SPIEGEL_MIRALITE_BRONS_GRIJS", "SPIEGEL_MIRALITE_BRONS_GRIJS"},
    };
    return groups;
}

namespace {

// The initialisers are matched by position, so they must follow the field order of
// rundvik_frame_line. The last two are addresses of the variables above: frames of this line share
// one chosen board and one measuring mode, and a change made in one frame is seen by the next.
const rundvik_frame_line& vardun22_line()
{
    static const rundvik_frame_line line{
        "rundvik",
        false,
        "PRN_ORDER_LIGHTING",
        {{"UICG_INTERIOR_DECOR", "RUNDVIK_INTERIOR_DECOR_WITH_END_OF_LIFE"},
         {"UICG_INTERIOR_DECOR_12MM", "MELAMINE_12MM"},
         {"UICG_OFFICE_COLORS", "OFFICE_KLEUREN"},
         {"ODN_ROD_LACQUERED", "LACQUERED_ROD_COLORS_STD"},
         {"ODN_CLOTHES_LIFT", "LIFT_COLORS"},
         {"ODN_LIGHT_PROFILE", "ALLOWED_SIDELIGHT_PROFILES"}},
        {{"UICG_MELAMINE_UNI", "MELAMINE_UNI_WITH_END_OF_LIFE"},
         {"UICG_MELAMINE_DECOR", "MELAMINE_DECOR_WITH_END_OF_LIFE"},
         {"UICG_SPIEGEL_BLANK", "SPIEGEL_BLANK"},
         {"UICG_SPIEGEL_BRONS_GRIJS", "SPIEGEL_BRONS_GRIJS"},
         {"UICG_SPIEGEL_MIRALITE_BLANK", "SPIEGEL_MIRALITE_BLANK"},
         {"UICG_SPIEGEL_MIRALITE_BRONS_GRIJS", "SPIEGEL_MIRALITE_BRONS_GRIJS"},
         {"UICG_GELAKT_GLAS_01", "GELAKT_GLAS_01"},
         {"UICG_GELAKT_GLAS_EXTRA", "GELAKT_GLAS_EXTRA_GEEN_SATIMAT"},
         {"UICG_SATIMAT", "GELAKT_GLAS_SATIMAT"},
         {"UICG_CLEAF_01", "CLEAF_PG1"},
         {"UICG_CLEAF_02", "CLEAF_PG2"},
         {"ODN_DRAWER_PAN", "INTERIOR_19MM_DRAWERPAN_COLORS"}},
        rundvik_backwall_groups(),
        &rundvik_chosen_board,
        &rundvik_precise_measure_mode,
    };
    return line;
}

// The true is side_variants, which makes form_of answer the 38 mm form and so selects buttons,
// menus and products. The back wall list differs from rundvik_backwall_groups in one entry: its
// decor group is MELAMINE_DECOR, where the shared list has MELAMINE_DECOR_WITH_END_OF_LIFE.
const rundvik_frame_line& vardun38_line()
{
    static const rundvik_frame_line line{
        "rundvik38",
        true,
        "UITAB_VERLICHTING",
        {{"UICG_INTERIOR_DECOR", "RUNDVIK38_INTERIOR_DECOR"},
         {"ODN_ROD_LACQUERED", "LACQUERED_ROD_COLORS_STD"},
         {"ODN_CLOTHES_LIFT", "LIFT_COLORS"},
         {"ODN_LIGHT_PROFILE", "ALLOWED_SIDELIGHT_PROFILES"}},
        {{"UICG_MELAMINE_UNI", "MELAMINE_UNI"},
         {"UICG_MELAMINE_DECOR", "MELAMINE_DECOR"},
         {"UICG_SPIEGEL_BLANK", "SPIEGEL_BLANK"},
         {"UICG_SPIEGEL_BRONS_GRIJS", "SPIEGEL_BRONS_GRIJS"},
         {"UICG_SPIEGEL_MIRALITE_BLANK", "SPIEGEL_MIRALITE_BLANK"},
         {"UICG_SPIEGEL_MIRALITE_BRONS_GRIJS", "SPIEGEL_MIRALITE_BRONS_GRIJS"},
         {"UICG_GELAKT_GLAS_01", "GELAKT_GLAS_01"},
         {"UICG_GELAKT_GLAS_EXTRA", "GELAKT_GLAS_EXTRA_GEEN_SATIMAT"},
         {"UICG_SATIMAT", "GELAKT_GLAS_SATIMAT"},
         {"ODN_DRAWER_PAN", "INTERIOR_19MM_DRAWERPAN_COLORS"}},
        {{"UICG_MELAMINE_UNI", "MELAMINE_UNI_8MM"},
         {"UICG_MELAMINE_DECOR", "MELAMINE_DECOR"},
         {"UICG_GELAKT_GLAS_01", "GELAKT_GLAS_01"},
         {"UICG_GELAKT_GLAS_EXTRA", "GELAKT_GLAS_EXTRA_GEEN_SATIMAT"},
         {"UICG_SATIMAT", "GELAKT_GLAS_SATIMAT"},
         {"UICG_SPIEGEL_BLANK", "SPIEGEL_BLANK"},
         {"UICG_SPIEGEL_BRONS_GRIJS", "SPIEGEL_BRONS_GRIJS"},
         {"UICG_SPIEGEL_MIRALITE_BLANK", "SPIEGEL_MIRALITE_BLANK"},
         {"UICG_SPIEGEL_MIRALITE_BRONS_GRIJS", "SPIEGEL_MIRALITE_BRONS_GRIJS"}},
        &rundvik38_chosen_board,
        &rundvik38_precise_measure_mode,
    };
    return line;
}

} // namespace

// Answers the board behind the slot and fills an empty slot with board_rundvik. The lookup happens
// at first use, not when the variable is initialised. One that finds nothing leaves the slot null,
// so the next call tries again and this caller receives null.
const board_info* TfrCatRundvik::shared_board(const board_info** slot)
{
    if (!*slot) {
        *slot = find_board_info("board_rundvik");
    }
    return *slot;
}

// Reads the 22 mm line's slot, whatever line a frame was built with; code inside a frame goes
// through current_board() instead.
const board_info* TfrCatRundvik::chosen_board()
{
    return shared_board(&rundvik_chosen_board);
}

int TfrCatRundvik::precise_measure_mode()
{
    return rundvik_precise_measure_mode;
}

// Board of this frame's own line. The product makers call it when a part is made, so the choice
// just made in pmEndSides counts.
const board_info* TfrCatRundvik::current_board() const
{
    return shared_board(m_line.chosen_board);
}

// Looked up anew at each call, and throws when the line is absent. The constructor asks
// find_interior_info instead, so a frame can be built without its line; the error then comes when
// a part that needs the policy is placed.
const interior_info& TfrCatRundvik::policy() const
{
    return line_policy(m_line.policy_id);
}

// A line may take its widths from another line; null in widths_policy_id means its own. This
// affects the width box, not the policy that sizes the parts.
const char* TfrCatRundvik::widths_policy() const
{
    return m_line.widths_policy_id ? m_line.widths_policy_id : m_line.policy_id;
}

std::vector<std::string> TfrCatRundvik::accessory_tab_keys() const
{
    // The order follows the pages build_controls stacks in pcAccessories: entry 0 goes with
    // tsShelves, 2 (UITAB_MISC) with tsWardrobe, 3 (UITAB_GRIPS) with tsOtherAccessories and 4,
    // when present, with tsLighting. tsOffice and tsPullShelves are stacked after these and have
    // no entry.
    std::vector<std::string> keys = {"UITAB_SHELVES", "UITAB_DRAWERS", "UITAB_MISC", "UITAB_GRIPS"};
    // The key may be null. Lighting stands last, so leaving it out shifts none of the entries
    // before it.
    if (m_line.lighting_key) {
        keys.emplace_back(m_line.lighting_key);
    }
    return keys;
}

TfrCatRundvik::TfrCatRundvik(const char* name, QWidget* parent) : TfrCatRundvik(name, parent, vardun22_line()) {}

TfrCatRundvik::TfrCatRundvik(const char* name, QWidget* parent, const rundvik_frame_line& line)
    : catalogue_frame(name, parent), m_line(line), m_onlaying(line.onlaying)
{
    construction_scope scope(*this);
    resize(1016, 137);
    m_info.set_has_backpanel(false);
    m_info.set_has_steel_shelves(false);
    m_info.set_has_fixed_depth_394(false);
    m_info.set_option_flag(true);
    // A missing line gives null here, which is passed on and not thrown.
    m_info.set_interior_info_override(find_interior_info(m_line.policy_id));
    // Products come first: build_menus asks whether miBasicRod exists, and build_controls gives a
    // button no action when a product of its name exists. Menus come before controls because the
    // buttons look up the menus they open. show_offered_controls needs the results of these three.
    build_products();
    build_menus();
    build_controls();
    show_offered_controls();
    build_color_rows();
    // Switches the pair from 330 to 362 mm. Checking the radio emits toggled, which is connected
    // to rbStdDistanceClick, the writer of raster variant 0.
    rbStdDistance->setChecked(true);
    fill_widths();
    fill_page_list(lbAccessories, pcAccessories, accessory_tab_keys());
}

TfrCatRundvik::~TfrCatRundvik() = default;

// ---- Products ----

zel::object* TfrCatRundvik::make_interior(bool backpanel, bool steel, bool fixed_depth)
{
    // The three flags are written at every call because m_info outlives the interior: otherwise a
    // plain interior made after a steel one would inherit the steel shelves. The menu rows pass
    // false, false, true for depth 394 and false, true, true for steel.
    m_info.set_has_backpanel(backpanel);
    m_info.set_has_steel_shelves(steel);
    m_info.set_has_fixed_depth_394(fixed_depth);
    std::unique_ptr<zel::interior> interior =
        line_part<zel::interior, zel::Rundvik_interior, zel::interior_new_19mm, zel::interior_19mm>(
            m_line.parts);
    // Besides the flags the record carries the policy override and the raster variant last set by
    // the shelf distance radios.
    interior->set_module_info(m_info);
    return interior.release();
}

void TfrCatRundvik::hand_over_measure_mode() const
{
    // The mode is read through the pointer at the press, so the value handed over is the current
    // shared one. Without a precise tool nothing happens here.
    if (object_placing_tool* tool = current_frame_collection().get_precise_interior_tool()) {
        tool->set_measure_mode(*m_line.measure_mode);
    }
}

zel::object* TfrCatRundvik::make_variable_drawer(int front_height)
{
    // The height comes in ready and depends on the mounting, so the caller must have worked it out
    // for the same mounting as set_onlaying gets below. drawer_height in build_products therefore
    // repeats the condition that vardun19 counts as onlaying.
    std::unique_ptr<zel::variable_size_drawer> drawer =
        line_part<zel::variable_size_drawer, zel::variable_size_drawer,
                  zel::interior_new_19mm_variable_size_drawer, zel::interior_19mm_variable_size_drawer>(
            m_line.parts);
    drawer->set_front_height(front_height);
    drawer->set_onlaying(m_onlaying || m_line.parts == vardun_parts::vardun19);
    return drawer.release();
}

// Fills m_products, whose rows are found by control name. The makers run at placing, not here, so
// they see the board, mounting and policy of that moment; many capture this and must not outlive
// the frame. The rows are first filtered by form, then the rows special to the line are added or
// swapped in.
void TfrCatRundvik::build_products()
{
    using T = product_tool;
    // follows_mounting false pins the shelf to inlaying: pullshelf(3, false) passes false &&
    // m_onlaying, which is false under either radio, while pullshelf(1, true) passes the radio's
    // value.
    auto pullshelf = [this](int variant, bool follows_mounting) {
        return [this, variant, follows_mounting]() -> zel::object* {
            auto shelf = std::make_unique<zel::variable_size_pullshelf>(&catalogue_translations);
            shelf->set_onlaying(follows_mounting && m_onlaying);
            shelf->set_variant(variant);
            return shelf.release();
        };
    };
    // Wraps a maker that needs a board. current_board() is called inside the returned function, so
    // the maker gets the board chosen last. It can be null when the default board is not found.
    auto board_product = [this](auto make_part) {
        return [this, make_part]() -> zel::object* { return make_part(current_board()); };
    };
    // The policy getter is passed as a member pointer and called with the mounting at placing
    // time. The single, double and triple drawer use the min, max and step height in that order,
    // with extra 0.
    auto drawer_height = [this](int (interior_info::*height)(bool) const, int extra) {
        return [this, height, extra]() -> zel::object* {
            // The old 19 mm drawers are onlaying whatever the radios say.
            return make_variable_drawer(
                (policy().*height)(m_onlaying || m_line.parts == vardun_parts::vardun19) + extra);
        };
    };
    auto end_side = board_product([](const board_info* b) -> zel::object* {
        auto side = std::make_unique<zel::end_side>(&catalogue_translations);
        side->set_board_info(b);
        return side.release();
    });
    // Takes a function that names the board, so one row can use the chosen board and another a
    // fixed one. The panel comes back as zel::object, which is why the rows cast it before setting
    // the variant.
    auto fitting_panel = [](auto board_of) {
        return [board_of]() -> zel::object* {
            auto panel = std::make_unique<zel::fitting_panel>(&catalogue_translations);
            panel->set_board_info(board_of());
            return panel.release();
        };
    };

    m_products = {
        // Boards, placed after a choice in pmEndSides.
        {"pmEndSides/end_side", T::precise, false, true, end_side, false, board_measure_mode},
        {"pmEndSides/fitting_panel", T::precise, false, true,
         [this, fitting_panel] {
             zel::object* panel = fitting_panel([this] { return current_board(); })();
             // The static_cast holds because the helper above makes nothing but
             // zel::fitting_panel. This row takes variant 1, the top panel variant 2.
             static_cast<zel::fitting_panel*>(panel)->set_variant(1);
             return panel;
         },
         false, board_measure_mode},
        {"pmEndSides/floor_panel", T::precise, false, false,
         board_product([](const board_info* b) -> zel::object* {
             auto panel = std::make_unique<zel::floor_panel>(&catalogue_translations);
             panel->set_board_info(b);
             return panel.release();
         }),
         false, board_measure_mode},
        {"sbFittingPanelTop", T::precise, false, true,
         [fitting_panel] {
             // This row uses board_rundvik whatever was chosen in the menu. The board is looked up
             // at placing, and a missing one throws then.
             zel::object* panel = fitting_panel([] { return &board("board_rundvik"); })();
             static_cast<zel::fitting_panel*>(panel)->set_variant(2);
             return panel;
         },
         false, board_measure_mode},
        // The rounded corner element of the frame's line, without or with sides, turned by a quarter.
        {"miNoSides", T::precise, false, false, [this] { return make_quarter_element(0); }, true, -1, false, 1},
        {"miWithSides", T::precise, false, false, [this] { return make_quarter_element(1); }, true, -1, false, 1},
        {"miWithSides22mm", T::precise, false, false, [this] { return make_quarter_element(1); }, true, -1, false,
         1},
        {"sbCabSide", T::plain, false, true, make<zel::module_side>},
        {"sbCabBackWall", T::plain, true, true, make<zel::backpanel>},
        {"sbPlinth", T::plain, true, true, make<zel::plinth>},
        {"sbTubeShelf", T::plain, true, true, made_with<zel::pull_shelf>(&zel::pull_shelf::set_pull_shelf_type, 1)},
        {"sbInternalSideUnderShelf", T::start, true, false, made_with<zel::module_internal_side>(&zel::module_internal_side::set_between_shelf, false)},
        {"sbInternalSideBetweenShelves", T::start, true, false, made_with<zel::module_internal_side>(&zel::module_internal_side::set_between_shelf, true)},
        // Shelves.
        {"sbShelf", T::plain, true, true, made_with<zel::shelf>(&zel::shelf::set_shelf_type, 0)},
        {"sbConstructionShelf", T::plain, true, true, made_with<zel::shelf>(&zel::shelf::set_shelf_type, 1)},
        {"sbSteelShelf", T::plain, true, true, make<zel::steel_shelf>},
        {"sbSteelShelf2", T::plain, true, true, make<zel::steel_shelf>},
        {"sbGlassShelf", T::plain, true, true, make<zel::glass_shelf>},
        {"sbGlassShelfTop", T::start, true, true, make<zel::glass_shelf_top>},
        {"sbQuarterShelf", T::start, true, true, make<zel::quarter_rounded_shelf>},
        {"sbShoeShelf", T::start, true, true, make<zel::shoe_shelf>},
        {"sbPullShelfTopClosed", T::start, true, true, pullshelf(1, true)},
        {"sbPullShelfTopOpenFront119", T::start, true, true, pullshelf(4, true)},
        {"sbPullShelfTopOpenFront78", T::start, true, true, pullshelf(3, false)},
        {"sbPullShelfTopOpenNoFront", T::start, true, true, pullshelf(2, false)},
        {"sbPullShelfTopOpenNoFrontDHandle", T::start, true, true, pullshelf(5, false)},
        // Drawers.
        {"sbDrawerBox", T::width, false, false,
         made_with<zel::drawer_box_variable>(&zel::drawer_box_variable::set_front_type, 1)},
        {"sbSep", T::width, true, true, make<zel::separation>},
        {"sbSeperation2", T::width, true, true, make<zel::separation>},
        {"sbSeparation", T::width, true, true, make<zel::separation>},
        {"sbDrawerBoxBlende", T::plain, true, true, make<zel::drawer_box_blende>},
        {"sbDrawerBoxAlu", T::plain, true, true, made_with<zel::drawer_box>(&zel::drawer_box::set_front_type, 0)},
        {"miFrontAluFrame", T::plain, true, true, made_with<zel::drawer_box>(&zel::drawer_box::set_front_type, 0)},
        {"miFrontWood", T::plain, true, true, made_with<zel::drawer_box>(&zel::drawer_box::set_front_type, 1)},
        {"sbVariableSizeSingleDrawer", T::plain, true, true, drawer_height(&interior_info::get_drawer_min_height, 0)},
        {"sbVariableSizeDoubleDrawer", T::plain, true, true, drawer_height(&interior_info::get_drawer_max_height, 0)},
        {"sbVariableSizeTripleDrawer", T::plain, true, true, drawer_height(&interior_info::get_drawer_step_height, 0)},
        {"sbPantsDrawerRack", T::plain, true, true,
         [this] {
             auto rack = std::make_unique<zel::pants_drawer_rack>(&catalogue_translations);
             // If the policy's height for a single drawer were 15000, the rack's front would be
             // 15000 + 4920 = 19920.
             rack->set_front_height(policy().get_drawer_min_height(m_onlaying) + pants_rack_extra_height);
             rack->set_onlaying(m_onlaying);
             return static_cast<zel::object*>(rack.release());
         }},
        {"sbVariableSizeDrawerBlende", T::plain, true, false, make<zel::variable_size_drawer_blende>},
        {"sbDrawerInlay", T::start, true, true, make<zel::vardrawer_inlay>},
        {"sbDrawerVariableSectionDivider", T::start, true, true, make<zel::drawer_variable_section_divider>},
        {"sbDrawerFixedSectionDivider", T::start, true, true, make<zel::drawer_fixed_section_divider>},
        {"sbDrawerSubModule", T::start, false, false, make<zel::drawer_sub_module_v2>},
        {"sbDrawerSubModuleWithBottomShelf", T::start, false, false,
         [] {
             auto sub = std::make_unique<zel::drawer_sub_module>(&catalogue_translations);
             sub->set_flag(zel::FLAG_DRAWER_SUB_MODULE_FOR_LOCK);
             return static_cast<zel::object*>(sub.release());
         }},
        // Wardrobe.
        {"sbPantsRackExtensible", T::start, false, true, make<zel::pants_rack_2>},
        {"sbTieRackServetto", T::start, false, true, make<zel::tie_rack>},
        {"sbExtensibleTierack", T::start, false, true, make<zel::tie_rack_2>},
        {"sbWallHooks", T::start, false, true, make<zel::wall_hooks>},
        {"sbShelfPantsRack", T::start, false, true, make<zel::shelf_pants_rack>, true, -1, true},
        {"sbTurnablePin", T::start, false, true, make<zel::turnable_pin>, true, -1, true},
        {"sbHanger", T::start, true, true, make<zel::clothes_hanger>},
        {"sbExtensibleHanger", T::start, true, true, make<zel::extendable_clothes_hanger>, true, -1, true},
        {"sbGlassInset", T::start, true, true, make<zel::glass_inset>},
        {"sbShoeRackNew", T::start, true, true, make<zel::shoe_rack_new>},
        {"sbSectionBox", T::start, true, true, made_with<zel::section_box>(&zel::section_box::set_variant, 0)},
        {"sbSectionBoxHorizontal2", T::start, true, true, made_with<zel::section_box>(&zel::section_box::set_variant, 1)},
        {"sbSectionBoxVertical", T::start, true, true, made_with<zel::section_box>(&zel::section_box::set_variant, 2)},
        {"sbLift", T::plain, true, true, make<zel::lift>},
        {"miAluRod", T::plain, true, false, make_rod<zel::rod>},
        {"miLacqueredRod", T::plain, true, false, make_rod<zel::rod_lacquered>},
        {"sbRodLighted", T::plain, true, false, make<zel::rod_led_lighted>},
        {"sbShoerackNormal", T::plain, true, false, make<zel::shoe_rack>},
        {"sbShoerackRails", T::plain, true, false, made_with<zel::shoe_rack>(&zel::shoe_rack::set_type, 1)},
        {"sbShoerackShelf", T::plain, true, true, make<zel::shoe_rack_shelf>},
        {"miFoldoutBedWhite", T::start, false, true, [] { return make_foldout_bed("COL_STD_WHITE"); }},
        {"miFoldoutBedVanilla", T::start, false, true, [] { return make_foldout_bed("COL_STD_VANILLA"); }},
        {"miFoldoutBedBlack", T::start, false, true, [] { return make_foldout_bed("COL_STD_BLACK"); }},
        {"miShelfLightFront", T::plain, true, true, made_with<zel::shelf_light>(&zel::shelf_light::set_depth_position, 0)},
        {"miShelfLightMiddle", T::plain, true, true, made_with<zel::shelf_light>(&zel::shelf_light::set_depth_position, 1)},
        // Lighting and office.
        {"sbLightSet", T::start, true, true, make<zel::side_light_set>},
        {"sbShelfLedstrip", T::start, true, true, make<zel::shelf_led_strip>},
        {"sbFileDrawer", T::plain, true, false, make<zel::file_drawer>},
        {"sbFileDrawerA4", T::plain, true, false, make<zel::a4_file_drawer>},
        {"sbFileDrawerShelf", T::plain, true, false, make<zel::file_drawer_shelf>},
        // The 38 mm frame's pull shelf: the line's single-drawer front for the mounting chosen.
        {"sbPullShelf", T::plain, true, true,
         [this] {
             auto shelf = std::make_unique<zel::variable_size_pullshelf>(&catalogue_translations);
             // sbPullShelfTopClosed has variant 1 as well; what sets this shelf apart is the front
             // height taken from the policy below.
             shelf->set_variant(1);
             shelf->set_onlaying(m_onlaying);
             shelf->set_front_height(policy().get_drawer_min_height(m_onlaying));
             return static_cast<zel::object*>(shelf.release());
         }},
    };
    // Only the rows of the frame's own controls (the board rows are the board menu's).
    const unsigned form = form_of(m_line);
    // Names without a control in this form go: miWithSides22mm leaves the 22 mm frame, sbShoeShelf
    // the 38 mm frame. The pmEndSides/ names belong to no control, so has_control would not find
    // them and they are kept by their prefix.
    std::erase_if(m_products, [form](const product_control& row) {
        return std::string_view(row.name).starts_with("pmEndSides/") ? false : !has_control(form, row.name);
    });
    if (m_line.side_variants) {
        // The 38 mm line places its glass inset in two steps.
        std::find_if(m_products.begin(), m_products.end(), [](const product_control& row) {
            // The result is used without a test against end(): sbGlassInset stands in
            // control_places for both forms, so its row has survived the filter. Keep that true
            // when changing either table.
            return std::string_view(row.name) == "sbGlassInset";
        })->single_click = false;
        // The interior buttons open the board-variants menu, whose items place the interior.
        for (const side_variant& variant : side_variants) {
            // The captured reference is to a static row and stays valid after the loop. The mode
            // is handed over before the interior is made, so the tool has it when the placing
            // starts.
            m_products.push_back({variant.item, T::precise, false, false, [this, &variant] {
                                      hand_over_measure_mode();
                                      return make_side_variant(variant.rundvik38_class, variant.policy);
                                  }});
        }
        // No rows are made for the two interior buttons on this path. Their absence is what leads
        // build_controls to give them the side-variants menu.
        return;
    }
    // Interiors (the two buttons hand over the frame's measuring mode first).
    const std::vector<product_control> interiors = {
        {"sbInteriorPrecise", T::precise, false, false,
         [this] {
             hand_over_measure_mode();
             return make_interior(false, false, false);
         }},
        {"sbInteriorBackwallPrecise", T::precise, false, false,
         [this] {
             hand_over_measure_mode();
             return make_interior(true, false, false);
         }},
        {"miInteriorPreciseNormal", T::precise, false, false, [this] { return make_interior(false, false, false); }},
        {"miInteriorPreciseDepth394", T::precise, false, false, [this] { return make_interior(false, false, true); }},
        {"miInteriorPreciseSteel", T::precise, false, false, [this] { return make_interior(false, true, true); }},
    };
    m_products.insert(m_products.begin(), interiors.begin(), interiors.end());
    // The 19 mm adjustments come last because they replace rows already in the table.
    if (m_line.parts != vardun_parts::rundvik) {
        build_19mm_products();
    }
}

void TfrCatRundvik::build_19mm_products()
{
    using T = product_tool;
    // The top fitting panel is a board product of the chosen board.
    m_products.erase(
        std::remove_if(m_products.begin(), m_products.end(),
                       [](const product_control& c) { return std::string(c.name) == "sbFittingPanelTop"; }),
        m_products.end());
    // With sbFittingPanelTop erased, build_controls finds no product for that button and goes on
    // to board_buttons, which opens pmEndSides and places this row with the board picked there.
    set_product({"pmEndSides/top_fitting_panel", T::precise, false, true,
                 [this] {
                     auto panel = std::make_unique<zel::fitting_panel>(&catalogue_translations);
                     panel->set_board_info(current_board());
                     panel->set_variant(2);
                     return static_cast<zel::object*>(panel.release());
                 },
                 false, board_measure_mode});
    if (m_line.parts == vardun_parts::vardun19) {
        // The old line's glass inset waits for a second click.
        set_product({"sbGlassInset", T::start, true, false, make<zel::glass_inset>});
        // The rows below belong to the Pravik line; the old 19 mm line keeps the standard
        // separations and sub-module and gets no basic rod.
        return;
    }
    // The Pravik line's own separation, drawer sub-module and basic rod.
    for (const char* separation : {"sbSep", "sbSeperation2", "sbSeparation"}) {
        // Class and tool both change: the standard separations use T::width and are hidden while
        // the collection has no width tool, whereas T::start does not tie them to it.
        set_product({separation, T::start, true, true, make<zel::interior_new_19mm_separation>});
    }
    set_product({"sbDrawerSubModule", T::start, false, false, make<zel::drawer_sub_module_v2_19mm>});
    // No row of this name exists yet, so it is appended. Its presence is what makes build_menus
    // put the item at the head of the rod menu.
    set_product({"miBasicRod", T::plain, true, false, make_rod<zel::rod_basic>});
}

zel::object* TfrCatRundvik::make_quarter_element(int variant)
{
    auto element = std::make_unique<zel::quarter_element>(&catalogue_translations);
    // policy() throws without the line, and the unique_ptr then frees the element. The rows pass
    // variant 0 for the element without sides and 1 for the one with sides.
    element->set_interior_info(&policy());
    element->set_variant(variant);
    return element.release();
}

zel::object* TfrCatRundvik::make_side_variant(bool rundvik38_class, const char* policy_id)
{
    // Looked up before m_info is changed, so an unknown line throws with the record untouched.
    const interior_info& variant_policy = line_policy(policy_id);
    // The back panel flag is not written here: open_side_variants has set it from the button that
    // opened the menu.
    m_info.set_has_steel_shelves(false);
    m_info.set_has_fixed_depth_394(false);
    // The record's policy sizes the interior, so it is the variant's own.
    m_info.set_interior_info_override(&variant_policy);
    std::unique_ptr<zel::interior> interior;
    if (rundvik38_class) {
        interior = std::make_unique<zel::Rundvik38_interior>(&catalogue_translations);
    } else {
        interior = std::make_unique<zel::Rundvik_interior>(&catalogue_translations);
    }
    // Interior and record both get the variant's policy. In m_info it replaces the one the
    // constructor put there and stays until another variant is placed.
    interior->set_interior_info(&variant_policy);
    interior->set_module_info(m_info);
    return interior.release();
}

void TfrCatRundvik::open_side_variants(QToolButton* button, bool backpanel)
{
    // Must be stored before the menu opens, since the item chosen there builds the interior from
    // m_info and does not know which button was pressed.
    m_info.set_has_backpanel(backpanel);
    popup_at(pmSideVariants, button);
}

void TfrCatRundvik::pmSideVariantsPopup()
{
    const QString side = indexed("ODN_MODULE_SIDE");
    const QString shelf = indexed("ODN_SHELF");
    const std::pair<const char*, const char*> sizes[] = {
        {"mi22mmSides38mmShelves", ": 22mm, %1: 38mm"},
        {"mi38mmSides38mmShelves", ": 38mm, %1: 38mm"},
        {"mi38mmSides22mmShelves", ": 38mm, %1: 22mm"},
    };
    for (const auto& [item, format] : sizes) {
        // arg() puts the shelf text in place of %1: with the words Side and Shelf the first item
        // reads "Side: 22mm, Shelf: 38mm". menu_item is used unchecked because this handler is
        // connected when pmSideVariants exists, and build_menus gives that menu the three items.
        menu_item(item)->setText(side + QString::fromLatin1(format).arg(shelf));
    }
}

QToolButton* TfrCatRundvik::button(const std::string& name) const
{
    // Searches the buttons made from control_places, hidden ones too; sbMatchDoors is not among
    // them. A name the form lacks gives null, so check the result unless the name stands in the
    // table for both forms.
    const auto found = std::find_if(m_buttons.begin(), m_buttons.end(),
                                    [&name](const QToolButton* b) { return b->objectName().toStdString() == name; });
    return found == m_buttons.end() ? nullptr : *found;
}

QAction* TfrCatRundvik::menu_item(const std::string& name) const
{
    // Covers the menus made by add_menu and compares object names, since the texts change with the
    // language. Null means that this frame has no such item, which translate() allows for.
    for (QMenu* menu : m_menus) {
        for (QAction* item : menu->actions()) {
            if (item->objectName().toStdString() == name) {
                return item;
            }
        }
    }
    return nullptr;
}

QWidget* TfrCatRundvik::page(char tab) const
{
    // The top area T has no page and falls to null like an unknown letter; add_product_button
    // deals with T before it asks here.
    switch (tab) {
    case 'S': return tsShelves;
    case 'D': return tsDrawers;
    case 'W': return tsWardrobe;
    case 'L': return tsLighting;
    case 'O': return tsOffice;
    case 'F': return tsModuleFilling;
    default: return nullptr;
    }
}

// ---- Controls ----

void TfrCatRundvik::build_menus()
{
    // The 22 mm frame's interior and drawer-box menus, the 38 mm frame's board variants.
    const bool form38_menus = m_line.side_variants;
    // A menu of the other form stays null, which the code that connects the popup handlers checks
    // for.
    pmInteriorPrecise = form38_menus ? nullptr : add_menu("pmInteriorPrecise");
    pmSideVariants = form38_menus ? add_menu("pmSideVariants") : nullptr;
    pmEndSides = add_menu("pmEndSides");
    pmFoldoutBed = add_menu("pmFoldoutBed");
    pmShelfLight = add_menu("pmShelfLight");
    pmRod = add_menu("pmRod");
    pmQuarterElement = add_menu("pmQuarterElement");
    pmDrawerboxVariants = form38_menus ? nullptr : add_menu("pmDrawerboxVariants");
    std::vector<std::pair<const char*, const char*>> items;
    for (const menu_entry& entry : menu_items) {
        if (!(entry.forms & form_of(m_line))) {
            continue;
        }
        // The basic rod heads the rod menu of the frames that offer it.
        if (std::string(entry.item) == "miAluRod" && product("miBasicRod")) {
            items.emplace_back("pmRod", "miBasicRod");
        }
        items.emplace_back(entry.menu, entry.item);
    }
    if (m_line.side_variants) {
        for (const side_variant& variant : side_variants) {
            items.emplace_back("pmSideVariants", variant.item);
        }
    }
    for (const auto& [menu_name, item_name] : items) {
        // The menu is sought among the frame's direct children, so it must already exist and have
        // the frame itself as parent.
        add_product_item(findChild<QMenu*>(menu_name, Qt::FindDirectChildrenOnly), item_name);
    }
    for (const auto& item_row : board_items) {
        QAction* item = pmEndSides->addAction(QString::fromUtf8(item_row[1]));
        item->setObjectName(item_row[0]);
        // The board behind the 19 mm item depends on the line; the other items take theirs from
        // the table.
        const char* board_name = std::string(item_row[0]) == "mi19mm" ? m_line.board_19mm : item_row[2];
        // The board is stored before the pending action runs, because that action reads
        // current_board(). For an unknown board board() throws, so the choice stays as it was and
        // nothing is placed.
        zel::ui::connect_guarded(item, &QAction::triggered, this, [this, item, board_name] {
            *m_line.chosen_board = &board(board_name);
            run_pending_board_action(item);
        });
    }
    leave_out({"mi22mmHighGloss"});
    for (QMenu* menu : {pmDrawerboxVariants, pmInteriorPrecise}) {
        if (menu) {
            // One handler serves both menus; it writes the two drawer-box captions and leaves the
            // interior items alone. In the 38 mm form both pointers are null and those items do
            // not exist, so it is not connected there.
            zel::ui::connect_guarded(menu, &QMenu::aboutToShow, this, [this] { pmDrawerboxVariantsPopup(); });
        }
    }
    if (pmSideVariants) {
        zel::ui::connect_guarded(pmSideVariants, &QMenu::aboutToShow, this, [this] { pmSideVariantsPopup(); });
    }
}

QMenu* TfrCatRundvik::add_menu(const char* name, QWidget* parent)
{
    auto* menu = new QMenu(parent ? parent : this);
    menu->setObjectName(name);
    // Registration is what lets menu_item() and show_offered_controls reach the menu's items.
    m_menus.push_back(menu);
    return menu;
}

QAction* TfrCatRundvik::add_product_item(QMenu* menu, const char* name)
{
    // The name stands in as text until translate() or a popup handler sets the caption.
    QAction* item = menu->addAction(QString::fromLatin1(name));
    item->setObjectName(name);
    const std::string key = name;
    zel::ui::connect_guarded(item, &QAction::triggered, this, [this, key, item] {
        // Looked up at the click, so a row swapped by set_product after the menu was built is the
        // one placed.
        const product_control* row = product(key);
        if (!row) {
            ZEL_THROW_MSG("the catalogue offers no product for " + key);
        }
        place_product(*row, item);
    });
    return item;
}

void TfrCatRundvik::set_product(product_control row)
{
    // A row of the same name is replaced where it stands, which keeps the name unique; otherwise
    // the lookup by name would have two rows to choose from.
    const auto found = std::find_if(m_products.begin(), m_products.end(),
                                    [&row](const product_control& c) { return std::string(row.name) == c.name; });
    if (found != m_products.end()) {
        *found = std::move(row);
    } else {
        m_products.push_back(std::move(row));
    }
}

void TfrCatRundvik::set_button_action(const char* name, std::function<void(QToolButton*)> action,
                                      std::function<bool()> offered)
{
    // An action takes precedence over a product row of the same name, in press() as in
    // show_offered_controls. An empty offered function means no further condition. A second call
    // for a name replaces both functions.
    m_button_actions[name] = {std::move(action), std::move(offered)};
}

void TfrCatRundvik::leave_out(std::initializer_list<const char*> names)
{
    // Names add up over several calls and hide buttons as well as menu items; the effect shows at
    // the next run of show_offered_controls.
    m_left_out.insert(names.begin(), names.end());
}

QToolButton* TfrCatRundvik::add_product_button(const char* name, char tab, const char* face)
{
    QToolButton* b = nullptr;
    if (tab == 'T') {
        // The position 0, 0 is provisional: show_offered_controls moves the button into its cell
        // if it is shown.
        b = speed_button(name, 0, 0);
    } else {
        // The page becomes the parent, so build_controls must have made the pages before it adds
        // the first button.
        b = new QToolButton(page(tab));
        b->setObjectName(name);
        b->setCheckable(true);
        b->setAutoRaise(true);
    }
    b->setText(QString::fromLatin1(face));
    zel::frames::show_product_picture(*b);
    b->resize(38, 36);
    m_buttons.push_back(b);
    // Runs parallel to m_buttons: show_offered_controls reads both with one index, so the two must
    // grow together. The flag starts false and build_controls sets it afterwards from the table.
    m_button_places.emplace_back(tab, false);
    const std::string key = name;
    zel::ui::connect_guarded(b, &QToolButton::clicked, this, [this, key, b] { press(key, b); });
    return b;
}

void TfrCatRundvik::press(const std::string& name, QToolButton* b)
{
    // Actions come first, and a button that has one needs no product row. A button with neither
    // would throw below, but show_offered_controls keeps it hidden.
    if (const auto action = m_button_actions.find(name); action != m_button_actions.end()) {
        action->second.run(b);
        return;
    }
    const product_control* row = product(name);
    if (!row) {
        ZEL_THROW_MSG("the catalogue offers no product for " + name);
    }
    place_product(*row, b);
}

// Builds the widgets in dependent order: pages before the buttons that stand on them, buttons
// before set_onlaying, which enables or disables four of them. What a press does is settled here;
// whether a button is seen is left to show_offered_controls.
void TfrCatRundvik::build_controls()
{
    // Top area.
    lblModuleWidths = new QLabel("_module width", this);
    lblModuleWidths->setObjectName("lblModuleWidths");
    lblModuleWidths->hide();
    cbModuleWidths = new QComboBox(this);
    cbModuleWidths->setObjectName("cbModuleWidths");
    cbModuleWidths->hide();
    lblInterior = new QLabel("_Interior", this);
    lblInterior->setObjectName("lblInterior");
    lblInterior->setGeometry(4, 2, 120, 14);
    lblShelfDist = new QLabel("_Shelf Distance", this);
    lblShelfDist->setObjectName("lblShelfDist");
    lblShelfDist->setGeometry(4, 98, 286, 16);
    rbStdDistance = new QRadioButton("362 mm", this);
    rbStdDistance->setObjectName("rbStdDistance");
    rbStdDistance->setGeometry(4, 114, 84, 20);
    rbOfficeDistance = new QRadioButton("330 mm", this);
    rbOfficeDistance->setObjectName("rbOfficeDistance");
    rbOfficeDistance->setGeometry(90, 114, 84, 20);
    // Set before the handlers are connected, so no raster variant is written at this point.
    rbOfficeDistance->setChecked(true);
    if (m_line.side_variants) {
        // The 38 mm frame's form hides the shelf distance.
        for (QWidget* w : std::initializer_list<QWidget*>{lblShelfDist, rbStdDistance, rbOfficeDistance}) {
            w->hide();
        }
    }
    // toggled fires for the radio switched off as well as for the one switched on; the test lets
    // the latter alone write the raster variant.
    zel::ui::connect_guarded(rbStdDistance, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            rbStdDistanceClick();
        }
    });
    zel::ui::connect_guarded(rbOfficeDistance, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            rbOfficeDistanceClick();
        }
    });
    // activated comes from a choice by the user and not from filling the box in code, so
    // fill_widths does not set off this handler.
    zel::ui::connect_guarded(cbModuleWidths, &QComboBox::activated, this, [this] { cbModuleWidthsChange(); });
    sbMatchDoors = speed_button("sbMatchDoors", 0, 0);
    sbMatchDoors->setText("MD");
    zel::frames::show_product_picture(*sbMatchDoors);
    // Not checkable, since a press starts its action at once and leaves no state on the button. It
    // is also outside m_buttons, so show_offered_controls places it separately.
    sbMatchDoors->setCheckable(false);
    zel::ui::connect_guarded(sbMatchDoors, &QToolButton::clicked, this, [this] { sbMatchDoorsClick(); });

    // The parts' pages.
    pcCabParts = parts_tabs();
    pcCabParts->setGeometry(296, 0, 718, 135);
    tsModuleFilling = named_widget("tsModuleFilling");
    tsAccessories = named_widget("tsAccessories");
    tsColors = named_widget("tsColors");
    tsDrawerboxColors = named_widget("tsDrawerboxColors");
    tsBackwallColors = named_widget("tsBackwallColors");
    tsProfileColors = named_widget("tsProfileColors");
    pcCabParts->addTab(tsModuleFilling, "_Indelingen");
    pcCabParts->addTab(tsAccessories, "_Accessories");
    pcCabParts->addTab(tsColors, "_Colors");
    pcCabParts->addTab(tsDrawerboxColors, "_Drawerbox colors");
    pcCabParts->addTab(tsBackwallColors, "_Backwall colors");
    pcCabParts->addTab(tsProfileColors, "_Profile colors");
    // The page is built and its colour row filled like the others, with the tab out of sight. A
    // hidden tab keeps its index, so indexOf still finds it.
    pcCabParts->setTabVisible(pcCabParts->indexOf(tsProfileColors), false);
    auto* accessories = new QHBoxLayout(tsAccessories);
    accessories->setContentsMargins(2, 2, 2, 2);
    lbAccessories = new QListWidget(tsAccessories);
    lbAccessories->setObjectName("lbAccessories");
    lbAccessories->setFixedWidth(110);
    pcAccessories = new QStackedWidget(tsAccessories);
    pcAccessories->setObjectName("pcAccessories");
    accessories->addWidget(lbAccessories);
    accessories->addWidget(pcAccessories, 1);
    tsShelves = named_widget("tsShelves");
    tsDrawers = named_widget("tsDrawers");
    tsWardrobe = named_widget("tsWardrobe");
    tsOtherAccessories = named_widget("tsOtherAccessories");
    tsLighting = named_widget("tsLighting");
    tsOffice = named_widget("tsOffice");
    // This order numbers the pages of the stack; change it together with accessory_tab_keys.
    for (QWidget* p : {tsShelves, tsDrawers, tsWardrobe, tsOtherAccessories, tsLighting, tsOffice}) {
        pcAccessories->addWidget(p);
    }
    // The 22 mm frame's empty pull-shelf page (its tab hidden); the 38 mm frame has none.
    tsPullShelves = m_line.side_variants ? nullptr : named_widget("tsPullShelves");
    if (tsPullShelves) {
        pcAccessories->addWidget(tsPullShelves);
    }
    zel::ui::connect_guarded(lbAccessories, &QListWidget::itemClicked, this, [this] { lbAccessoriesClick(); });
    frGripsAndStrips1 = new TfrGripsAndStrips("frGripsAndStrips1", tsOtherAccessories);
    frGripsAndStrips1->move(2, 2);

    // The mounting radios stand at the end of their pages' button rows.
    rbShelfInlaying = new QRadioButton("_inlaying", tsShelves);
    rbShelfInlaying->setObjectName("rbShelfInlaying");
    rbShelfOnlaying = new QRadioButton("_onlaying", tsShelves);
    rbShelfOnlaying->setObjectName("rbShelfOnlaying");
    rbInlaying = new QRadioButton("_inlaying", tsDrawers);
    rbInlaying->setObjectName("rbInlaying");
    rbOnlaying = new QRadioButton("_onlaying", tsDrawers);
    rbOnlaying->setObjectName("rbOnlaying");
    // Two pairs on two pages show one setting. Qt keeps radios exclusive within one parent, so a
    // click on one page does not reach the other; set_onlaying brings them into line.
    for (QRadioButton* rb : {rbShelfInlaying, rbShelfOnlaying, rbInlaying, rbOnlaying}) {
        const bool onlaying_button = rb == rbShelfOnlaying || rb == rbOnlaying;
        // clicked and not toggled: set_onlaying checks the radios in code, which emits toggled but
        // not clicked, so the handler does not set itself off again.
        zel::ui::connect_guarded(rb, &QRadioButton::clicked, this,
                                 [this, onlaying_button] { set_onlaying(onlaying_button); });
    }

    // The product buttons, row by row on their page; the top area in two rows under the label.
    for (const control_place& place : control_places) {
        if (!(place.forms & form_of(m_line))) {
            continue;
        }
        QToolButton* b = add_product_button(place.name, place.tab, place.face);
        m_button_places.back().second = place.form_hidden;
        // Finds the button's row in one of the pair tables, or the table's end; the chain below
        // tests for the end before it uses the result.
        const auto opens = [&](const auto& table) {
            return std::find_if(std::begin(table), std::end(table),
                                [&](const auto& entry) { return std::string(entry.first) == place.name; });
        };
        // A product row settles the matter, since press() places it. So sbFittingPanelTop, though
        // listed in board_buttons, opens the board menu just in frames whose products lack a row
        // of its name, as build_19mm_products arranges.
        if (product(place.name)) {
            continue;
        }
        if (m_line.side_variants &&
            (std::string(place.name) == "sbInteriorPrecise" || std::string(place.name) == "sbInteriorBackwallPrecise")) {
            const bool backpanel = std::string(place.name) == "sbInteriorBackwallPrecise";
            b->setCheckable(false);
            // Both buttons open the same menu; the flag captured here is how the interior learns
            // which of them was pressed.
            set_button_action(place.name, [this, backpanel](QToolButton* pressed) { open_side_variants(pressed, backpanel); });
        } else if (const auto* menu_entry = opens(menu_buttons); menu_entry != std::end(menu_buttons)) {
            QMenu* menu = findChild<QMenu*>(menu_entry->second, Qt::FindDirectChildrenOnly);
            set_button_action(
                place.name, [menu](QToolButton* pressed) { popup_at(menu, pressed); },
                [menu] {
                    // A menu button is shown when at least one of its items is visible, so
                    // show_offered_controls must settle the items before it looks at the buttons.
                    const QList<QAction*> items = menu->actions();
                    return std::any_of(items.begin(), items.end(), [](QAction* a) { return a->isVisible(); });
                });
        } else if (std::string_view(place.name) == "sbInteriorRoof") {
            // The roof tool places the roof itself, with the board chosen last.
            set_button_action(place.name, [this](QToolButton*) { arm_roof_tool(false, current_board()); });
        } else if (std::string_view(place.name) == "sbExtendedRoof") {
            set_button_action(place.name, [this](QToolButton* pressed) {
                // The work is stored first and run by the board item after that has set the board.
                // arm_roof_tool thus gets the new choice and not the one in force when the button
                // was pressed.
                set_pending_board_action([this](QObject*) { arm_roof_tool(true, current_board()); });
                popup_at(pmEndSides, pressed);
            });
        } else if (const auto* board_entry = opens(board_buttons); board_entry != std::end(board_buttons)) {
            const std::string placed = board_entry->second;
            set_button_action(
                place.name,
                [this, placed](QToolButton* pressed) {
                    // product(placed) is dereferenced unchecked; the offered function below hides
                    // the button when the row is missing. The menu item is passed on as the sender
                    // of the placing.
                    set_pending_board_action([this, placed](QObject* item) { place_product(*product(placed), item); });
                    popup_at(pmEndSides, pressed);
                },
                [this, placed] {
                    const product_control* row = product(placed);
                    return row && row->make;
                });
        } else if (const auto* code = opens(accessory_codes); code != std::end(accessory_codes)) {
            // A press opens the dialog on the code from the table and starts no placing tool here,
            // so there is no running tool to keep the button pressed for.
            b->setCheckable(false);
            const std::string accessory = code->second;
            set_button_action(place.name, [accessory](QToolButton*) { show_accessories_dialog(accessory); });
        } else if (const auto* filling = opens(filling_buttons); filling != std::end(filling_buttons)) {
            const int kind = filling->second;
            set_button_action(place.name, [kind](QToolButton*) { zel::interiors::start_module_filling(kind); });
        }
        // Any other button (the shoe drawer, whose handler does nothing) stays hidden.
    }
    // The right button on the 22 mm frame's interior button opens the interior menu.
    if (!m_line.side_variants) {
        // Used unchecked because sbInteriorPrecise stands in control_places for both forms.
        QToolButton* interior = button("sbInteriorPrecise");
        // Without this policy Qt does not emit customContextMenuRequested.
        interior->setContextMenuPolicy(Qt::CustomContextMenu);
        zel::ui::connect_guarded(interior, &QToolButton::customContextMenuRequested, this,
                                 [this, interior] { popup_at(pmInteriorPrecise, interior); });
    }
    // A form without the mounting pairs or the shelf distance hides them.
    const std::pair<bool, std::vector<QWidget*>> hidden[] = {
        {!m_line.shelf_mounting, {rbShelfInlaying, rbShelfOnlaying}},
        {!m_line.drawer_mounting, {rbInlaying, rbOnlaying}},
        {!m_line.shelf_distance, {lblShelfDist, rbStdDistance, rbOfficeDistance}},
    };
    // The widgets are hidden and not left out, because set_onlaying, translate() and
    // show_offered_controls use them without a check.
    for (const auto& [hide, widgets] : hidden) {
        for (QWidget* w : widgets) {
            if (hide) {
                w->hide();
            }
        }
    }
    // Comes after the buttons are made, since it needs the four pull shelf buttons; it brings
    // radios and buttons in step with the line's starting value.
    set_onlaying(m_onlaying);
}

// Works out from scratch what is visible and where it stands, so it can run again when the answers
// of class_filed or the tools have changed. Menu items come first, then the buttons, then the
// widgets laid out after them.
void TfrCatRundvik::show_offered_controls()
{
    for (QMenu* menu : m_menus) {
        for (QAction* item : menu->actions()) {
            const std::string name = item->objectName().toStdString();
            if (m_left_out.count(name)) {
                item->setVisible(false);
            } else if (const product_control* row = product(name)) {
                // An item with neither a product row nor a left-out name, such as the 22 mm board
                // item, keeps its visibility.
                item->setVisible(row->make != nullptr && class_filed(row->filed_class));
            }
        }
    }
    // The columns count visible buttons, not rows of the table, so a hidden button leaves no gap.
    int top_column = 0;
    std::map<char, int> columns;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        QToolButton* b = m_buttons[i];
        const auto [tab, form_hidden] = m_button_places[i];
        const std::string name = b->objectName().toStdString();
        // An empty shown list means that the line sets no restriction; otherwise the button must
        // be named in it.
        const bool in_form = m_line.shown.empty() || std::any_of(m_line.shown.begin(), m_line.shown.end(),
                                                                 [&name](const char* n) { return name == n; });
        bool offered = !form_hidden && in_form && !m_left_out.count(name);
        if (!offered) {
        } else if (const auto action = m_button_actions.find(name); action != m_button_actions.end()) {
            // An action without an offered function counts as available.
            offered = !action->second.offered || action->second.offered();
        } else if (const product_control* row = product(name)) {
            // Such parts need the width-and-position tool. While the collection offers none, a
            // button like sbDrawerBox, whose row has T::width, stays hidden.
            const bool width_tool = row->tool == product_tool::width || row->hangs_under_shelf;
            offered = row->make && class_filed(row->filed_class) &&
                      (!width_tool || current_frame_collection().get_interior_measure_width_tool());
        } else {
            offered = false;
        }
        b->setVisible(offered);
        if (!offered) {
            continue;
        }
        if (tab == 'T') {
            // Seven cells of 40 by 38 make a row, starting at 4, 18 below the label. The tenth
            // button has top_column 9: 9 % 7 = 2 and 9 / 7 = 1, so it stands at x = 84, y = 56.
            b->move(4 + (top_column % 7) * 40, 18 + (top_column / 7) * 38);
            ++top_column;
        } else {
            int& column = columns[tab];
            // Fourteen cells make a row, counted separately for each page. Column 15 gives x = 2 +
            // 1 * 40 = 42 and y = 2 + 1 * 38 = 40.
            b->move(2 + (column % 14) * 40, 2 + (column / 14) * 38);
            ++column;
        }
    }
    // The match button ends the top area's last row.
    sbMatchDoors->setGeometry(4 + (top_column % 7) * 40, 18 + (top_column / 7) * 38, 38, 36);
    // The radio pairs after the buttons of their pages.
    auto place_pair = [](QRadioButton* in, QRadioButton* on, int column) {
        // The pair takes one cell, one radio above the other: two heights of 18 fill the 36 of a
        // button. At column 3 the radios stand at x = 122, with y = 2 and y = 20.
        const int x = 2 + (column % 14) * 40;
        const int y = 2 + (column / 14) * 38;
        in->setGeometry(x, y, 90, 18);
        on->setGeometry(x, y + 18, 90, 18);
        fit_to_text(in, std::numeric_limits<int>::max());
        fit_to_text(on, std::numeric_limits<int>::max());
    };
    // A page without visible buttons has no entry in the map yet; operator[] adds one with 0, and
    // the pair starts at the left edge.
    place_pair(rbShelfInlaying, rbShelfOnlaying, columns['S']);
    place_pair(rbInlaying, rbOnlaying, columns['D']);
    // The fillings' page only when one of its buttons is offered.
    const bool fillings = std::any_of(control_places, std::end(control_places), [this](const control_place& p) {
        // isVisibleTo asks whether the button would show if its page did. isVisible would answer
        // false while another tab is in front, and the fillings' tab would disappear.
        return p.tab == 'F' && button(p.name)->isVisibleTo(tsModuleFilling);
    });
    pcCabParts->setTabVisible(pcCabParts->indexOf(tsModuleFilling), fillings);
}

void TfrCatRundvik::build_color_rows()
{
    // The click handler captures row by reference, so it must be one of the frame's own members
    // and not a local record.
    const auto make_row = [this](color_row& row, QWidget* sheet, const char* list_panel, const char* list_name,
                                 const char* host_name) {
        auto* layout = new QHBoxLayout(sheet);
        layout->setContentsMargins(2, 2, 2, 2);
        QWidget* panel = named_widget(list_panel, sheet);
        auto* panel_layout = new QHBoxLayout(panel);
        panel_layout->setContentsMargins(0, 0, 0, 0);
        row.list = new QListWidget(panel);
        row.list->setObjectName(list_name);
        row.list->setFixedWidth(170);
        panel_layout->addWidget(row.list);
        row.host = named_widget(host_name, sheet);
        layout->addWidget(panel);
        // The list keeps its fixed width of 170; the stretch of 1 gives the host the remaining
        // space.
        layout->addWidget(row.host, 1);
        zel::ui::connect_guarded(row.list, &QListWidget::itemClicked, this, [this, &row] { lbColorGroupSelect(row); });
    };
    make_row(cabinet_colors, tsColors, "pnlCabColors", "lbColorGroup", "pnlColors");
    make_row(drawerbox_colors, tsDrawerboxColors, "pnlCabDrawerboxColors", "lbDrawerboxColorGroup",
             "pnlDrawerboxColors");
    make_row(backwall_colors, tsBackwallColors, "pnlCabBackwallColors", "lbBackwallColorGroup", "pnlBackwallColors");
    make_row(profile_colors, tsProfileColors, "pnlCabProfileColors", "lbProfileColorGroup", "pnlProfileColors");
    // A colour picked in this row starts the colouring at once; the other three rows get no such
    // function here.
    profile_colors.on_color = [this](const refcount_ptr<zel::object_color>&) { sbProfileColorClick(); };

    using groups_t = std::vector<std::pair<const char*, const char*>>;
    const auto add = [](color_row& row, const groups_t& groups) {
        for (const auto& [caption, group] : groups) {
            // The tables hold the caption first while ui_cg_def takes the colour group first,
            // hence the swap.
            row.groups.emplace_back(new ui_cg_def(group, caption));
        }
    };
    add(cabinet_colors, m_line.cabinet_groups);
    add(drawerbox_colors, m_line.drawerbox_groups);
    add(backwall_colors, m_line.backwall_groups);
    add(profile_colors, m_line.profile_groups);
    for (color_row* row : {&cabinet_colors, &drawerbox_colors, &backwall_colors, &profile_colors}) {
        fill_color_group_list(*row);
    }
    // make_row keeps the list panel in a local variable, so the cabinet one is fetched by its
    // object name.
    for (QWidget* w : std::initializer_list<QWidget*>{findChild<QWidget*>("pnlCabColors"), cabinet_colors.host,
                                                      drawerbox_colors.host, backwall_colors.host,
                                                      profile_colors.host}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, zel::ui::to_qcolor(UI::clTabLvl3Active));
        w->setPalette(palette);
        // Without automatic filling Qt would not paint the palette's window colour on these plain
        // child widgets.
        w->setAutoFillBackground(true);
    }
}

// ---- Handlers ----

void TfrCatRundvik::cbModuleWidthsChange()
{
    // A line that does not write widths gets a throwaway record, so the choice in the box leaves
    // m_info alone. The conditional names one of the two objects itself and makes no copy.
    zel::module_info unused;
    catalogue_frame::cbModuleWidthsChange(cbModuleWidths, m_line.widths_write_record ? m_info : unused);
}

void TfrCatRundvik::fill_widths()
{
    zel::module_info unused;
    // Constructor, init_gui and translate() all come here. The line is looked up again each time,
    // and a missing one gives an empty list of widths.
    fill_module_widths(cbModuleWidths, standard_widths(widths_policy()), m_line.widths_write_record ? m_info : unused);
}

void TfrCatRundvik::rbStdDistanceClick()
{
    // 0 is the variant of the 362 mm radio, -1 below that of the 330 mm radio.
    m_info.set_raster_variant(0);
}

void TfrCatRundvik::rbOfficeDistanceClick()
{
    m_info.set_raster_variant(-1);
}

void TfrCatRundvik::set_onlaying(bool onlaying)
{
    // Drawers and pull shelves read the member when they are made, so the change applies to the
    // next part and not to one already handed to a tool.
    m_onlaying = onlaying;
    // Both radios of a pair are set because Qt ignores the unchecking of the checked one in an
    // exclusive pair. On a change to onlaying this call has no effect and the next one moves the
    // mark.
    rbShelfInlaying->setChecked(!onlaying);
    rbShelfOnlaying->setChecked(onlaying);
    rbInlaying->setChecked(!onlaying);
    rbOnlaying->setChecked(onlaying);
    for (const char* name : {"sbPullShelfTopOpenNoFront", "sbPullShelfTopOpenFront78",
                             "sbPullShelfTopOpenNoFrontDHandle", "sbPullShelfTopOpenFront119"}) {
        // These four are disabled while the mounting is onlaying; sbPullShelfTopClosed stays
        // enabled. The names stand in control_places for both forms, so button() finds them.
        button(name)->setEnabled(!onlaying);
    }
}

void TfrCatRundvik::lbAccessoriesClick()
{
    lbAccessoriesSelect(lbAccessories, pcAccessories);
}

void TfrCatRundvik::pmDrawerboxVariantsPopup()
{
    // Used unchecked: the menus connected to this handler exist in the 22 mm form, which has both
    // items.
    menu_item("miFrontAluFrame")->setText(catalogue_frame::key_text("ODN_DRAWERBOX_ALUFRAME"));
    menu_item("miFrontWood")->setText(catalogue_frame::key_text("ODN_DRAWERBOX_WOOD"));
}

void TfrCatRundvik::sbMatchDoorsClick()
{
    zel::doors::start_match_to_doors();
}

void TfrCatRundvik::sbProfileColorClick()
{
    // The row may have no panel or no colour selected; either ends the press without an error.
    if (!profile_colors.panel || !profile_colors.panel->SelectedColor) {
        return;
    }
    start_profile_coloring(profile_colors.panel->SelectedColor);
}

void TfrCatRundvik::init_gui()
{
    // What the plug-in files is known now: the controls follow it.
    show_offered_controls();
    release_all_speed_buttons(this);
    fill_widths();
    pcCabParts->setCurrentWidget(tsAccessories);
    // The lists show their first entry and what belongs to it, so that list and swatches agree.
    cabinet_colors.list->setCurrentRow(0);
    // Setting the current row in code does not emit itemClicked, so the handler's work is called
    // by hand, here and for the accessories list.
    lbColorGroupSelect(cabinet_colors);
    lbAccessories->setCurrentRow(0);
    lbAccessoriesSelect(lbAccessories, pcAccessories);
    *m_line.measure_mode = m_line.activated_measure_mode;
}

void TfrCatRundvik::translate()
{
    // A control this form lacks is passed over, so the tables below can serve both forms; caption
    // does the same for menu items.
    const auto hint = [this](const char* control, const QString& value) {
        if (QToolButton* b = button(control)) {
            b->setToolTip(value);
        }
    };
    const auto caption = [this](const char* item, const QString& value) {
        if (QAction* action = menu_item(item)) {
            action->setText(value);
        }
    };
    lblModuleWidths->setText(catalogue_frame::key_text("UITAB_MODULE_WIDTHS"));
    lblInterior->setText(catalogue_frame::key_text("UITAB_CABINET"));
    lblShelfDist->setText(catalogue_frame::key_text("UIGEN_SHELF_DIST"));
    caption("miInteriorPreciseNormal", catalogue_frame::key_text("UITAB_CABINET_PRECISE"));
    caption("miInteriorPreciseDepth394", catalogue_frame::key_text("UITAB_CABINET_PRECISE_DEPTH394"));
    caption("miInteriorPreciseSteel", catalogue_frame::key_text("UITAB_CABINET_PRECISE_STEEL"));
    hint("sbQuarterElement", indexed("ODN_QUARTER_ROUNDED_ELEMENT"));
    caption("miNoSides", indexed("ODN_WITHOUT_SIDES"));
    caption("miWithSides", indexed("ODN_WITH_SIDES"));
    // Same text as miWithSides: the two items belong to different forms and do not meet in one
    // menu.
    caption("miWithSides22mm", indexed("ODN_WITH_SIDES"));
    caption("miFoldoutBedWhite", indexed("COL_STD_WHITE"));
    caption("miFoldoutBedVanilla", indexed("COL_STD_VANILLA"));
    caption("miFoldoutBedBlack", indexed("COL_STD_BLACK"));
    caption("miShelfLightMiddle", indexed("GT_CENTER").toLower());
    caption("miShelfLightFront", indexed("GT_FRONT").toLower());
    caption("miBasicRod", indexed("ODN_ROD_BASIC"));
    caption("miAluRod", indexed("ODN_ROD_ALU"));
    caption("miLacqueredRod", indexed("ODN_ROD_LACQUERED"));
    frGripsAndStrips1->translate();
    sbMatchDoors->setToolTip(catalogue_frame::key_text("UITAB_MATCHDOORS"));

    // Control name first, text key second. Several controls may share a key, as the three
    // separation buttons do.
    const std::pair<const char*, const char*> plain_hints[] = {
        {"sbFillingShelves", "UITAB_FILLING_SHELVES"},
        {"sbFillingHighHang", "UITAB_FILLING_HIGH_HANG"},
        {"sbFillingDoubleHang", "UITAB_FILLING_DOUBLE_HANG"},
        {"sbFillingShelvesHang", "UITAB_FILLING_SHELVES_HANG"},
        {"sbFillingDrawersShelves", "UITAB_FILLING_DRAWERS_SHELVES"},
        {"sbHanger", "ODN_CLOTHES_HANGER"},
        {"sbTurnablePin", "ACC_TURNABLE_PIN"},
        {"sbSeperation2", "ODN_SEPARATION"},
        {"sbEndSide", "ODN_END_SIDE"},
        {"sbInteriorRoof", "ODN_INTERIOR_ROOF"},
        {"sbExtendedRoof", "ODN_INTERIOR_ROOF"},
        {"sbFittingPanelTop", "UITAB_FITTING_PANEL_TOP"},
        {"sbInteriorBackwallPrecise", "UITAB_CABINET_BACKWALL_PRECISE"},
        {"sbInteriorPrecise", "UITAB_CABINET_PRECISE"},
        {"sbCabSide", "ODN_MODULE_SIDE"},
        {"sbCabBackWall", "ODN_BACKPANEL"},
        {"sbPlinth", "ODN_PLINTH"},
        {"sbShelf", "ODN_SHELF"},
        {"sbConstructionShelf", "ODN_CONSTRUCTION_SHELF"},
        {"sbPullShelfTopClosed", "ODN_PULLSHELF_CLOSED"},
        {"sbPullShelfTopOpenFront119", "ODN_PULLSHELF_OPEN_FRONT_119"},
        {"sbPullShelfTopOpenFront78", "ODN_PULLSHELF_OPEN_FRONT_78"},
        {"sbPullShelfTopOpenNoFront", "ODN_PULLSHELF_OPEN_NO_FRONT"},
        {"sbPullShelfTopOpenNoFrontDHandle", "ODN_PULLSHELF_OPEN_NO_FRONT_WITH_DHANDLE"},
        {"sbTubeShelf", "ODN_PULL_SHELF_TUBE"},
        {"sbPullShelf", "ODN_PULL_SHELF"},
        {"sbInteriorFittingPanel", "ODN_FITTING_PANEL"},
        {"sbInternalSideUnderShelf", "ODN_MODULE_SIDE_UNDER_SHELF"},
        {"sbInternalSideBetweenShelves", "ODN_MODULE_SIDE"},
        {"sbDrawerBox", "ODN_DRAWERBOX"},
        {"sbSep", "ODN_SEPARATION"},
        {"sbDrawerBoxBlende", "ODN_DRAWERBOX_BLENDE"},
        {"sbVariableSizeDrawerBlende", "ODN_VARIABLE_SIZE_DRAWER_BLENDE"},
        {"sbPantsDrawerRack", "ODN_PANTS_RACK"},
        {"sbShoeDrawer", "ODN_SHOE_DRAWER"},
        {"sbWallHooks", "ACC_PANEL_HOOKS"},
        {"sbCeilingHooks", "ACC_CEILING_HOOKS"},
        {"sbTierackFolding", "ACC_TIE_RACK_COLL"},
        {"sbExtensibleTierack", "ACC_TIE_RACK_PULL"},
        {"sbPantsRackServetto", "ACC_SERVETTO_TROUSER_HOLDER"},
        {"sbSwivelPantsRack", "ACC_TROUSER_HOLDER_SPIN"},
        {"sbTierackWithCupServetto", "ACC_SERVETTO_TIE_RACK_B_PULL"},
        {"sbPantsRackExtensible", "ACC_TROUSER_HOLDER_PULL"},
        {"sbTieRackServetto", "ACC_SERVETTO_TIE_RACK_PULL"},
        {"sbDasRiemHouderDraaibaar", "ACC_TIE_BELT_HOLDER_SPIN"},
        {"sbPlankHouderServetto", "ACC_SERVETTO_SHELF_HOLDER"},
        {"sbDassenhouderDraaibaar", "ACC_TIE_HOLDER_SPIN"},
        {"sbCombihouderDraaibaar", "ACC_COMBINATION_HOLDER_SPIN"},
        {"sbSchoenenRekChroom", "ACC_SHOERACK_CHROME"},
        {"sbLift", "ODN_CLOTHES_LIFT"},
        {"sbFoldoutBed", "ODN_FOLDOUT_BED"},
        {"sbRodLighted", "ODN_ROD_LED_LIGHTED"},
        {"sbSeparation", "ODN_SEPARATION"},
        {"sbShoerackNormal", "ODN_SHOE_RACK"},
        {"sbShoerackRails", "ODN_SHOE_RACK_EXTENDIBLE"},
        {"sbExtensibleHanger", "ODN_EXTENDABLE_CLOTHES_HANGER"},
        {"sbShoerackShelf", "ODN_SHOE_RACK_SHELF"},
        {"sbShoeRackNew", "ODN_SHOE_RACK_NEW"},
        {"sbRod", "ODN_ROD"},
        {"sbFileDrawerA4", "ODN_A4_FILE_DRAWER"},
        {"sbFileDrawer", "ODN_FILE_DRAWER"},
    };
    for (const auto& [control, key] : plain_hints) {
        hint(control, catalogue_frame::key_text(key));
    }
    // These pairs go through indexed(), the same lookup as above, so moving a pair from one table
    // to the other changes nothing.
    const std::pair<const char*, const char*> indexed_hints[] = {
        {"sbFloorPanel", "ODN_FLOOR_PANEL"},
        {"sbQuarterShelf", "ODN_ROUNDED_CORNER_SHELF"},
        {"sbGlassShelfTop", "ODN_GLASS_SHELF_TOP"},
        {"sbShoeShelf", "ODN_SHOE_SHELF"},
        {"sbDrawerSubModule", "ODN_DRAWER_SUB_MODULE"},
        {"sbDrawerSubModuleWithBottomShelf", "UITAB_DRAWER_SUB_MODULE_FOR_TURNDOOR_WITH_LOCK"},
        {"sbDrawerVariableSectionDivider", "ODN_DRAWER_VARIABLE_SECTION_DIVIDER"},
        {"sbDrawerFixedSectionDivider", "ODN_DRAWER_SECTION_DIVIDER"},
        {"sbDrawerInlay", "ODN_VARIABLE_SIZE_DRAWER_INLAY"},
        {"sbShelfPantsRack", "ODN_PANTS_RACK_CHROME"},
        {"sbGlassInset", "ODN_GLASS_INSET"},
        {"sbLightSet", "ODN_SIDE_LIGHT_SET"},
        {"sbShelfLight", "ODN_SHELF_LIGHT"},
        {"sbShelfLedstrip", "ODN_SHELF_LED_STRIP"},
    };
    for (const auto& [control, key] : indexed_hints) {
        hint(control, indexed(key));
    }
    // The limits are written into the hint and not read from the part. With the words Steel shelf,
    // width and depth it reads "Steel shelf (Max. 1180 mm width, 394 mm depth)".
    const QString steel = catalogue_frame::key_text("ODN_STEEL_SHELF") + " (Max. 1180 mm " + catalogue_frame::key_text("GT_WIDTH") + ", 394 mm " +
                          catalogue_frame::key_text("GT_DEPTH") + ")";
    hint("sbSteelShelf", steel);
    hint("sbSteelShelf2", steel);
    hint("sbGlassShelf", catalogue_frame::key_text("ODN_GLASS_SHELF") + " (Max. 900 mm " + catalogue_frame::key_text("GT_WIDTH") + ")");
    // Tabs are addressed through their page, so the texts stay right if the order of the tabs
    // changes.
    pcCabParts->setTabText(pcCabParts->indexOf(tsAccessories), indexed("UITAB_COMPONENTS"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsColors), indexed("UITAB_COLORS"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsDrawerboxColors), indexed("UITAB_DRAWERBOX_COLORS"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsBackwallColors), indexed("UITAB_BACKWALL_COLORS"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsProfileColors), indexed("UITAB_PROFILE_COLORS"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsModuleFilling), indexed("UITAB_MODULE_FILLINGS"));
    rbShelfInlaying->setText(indexed("GT_INLAYING"));
    rbInlaying->setText(indexed("GT_INLAYING"));
    rbShelfOnlaying->setText(indexed("GT_ONLAYING"));
    rbOnlaying->setText(indexed("GT_ONLAYING"));
    // The mounting radios end their pages' button rows, nothing beside them:
    // a longer text widens them.
    for (QRadioButton* rb : {rbShelfInlaying, rbShelfOnlaying, rbInlaying, rbOnlaying}) {
        // Back to the base width first, so that the width left by a longer text does not carry
        // over to a shorter one.
        rb->resize(90, rb->height());
        fit_to_text(rb, std::numeric_limits<int>::max());
    }
    hint("sbDrawerBoxAlu", catalogue_frame::key_text("ODN_DRAWERBOX") + " (" + catalogue_frame::key_text("ODN_DRAWERBOX_ALUFRAME") + ")");
    const QString drawer = catalogue_frame::key_text("ODN_VARIABLE_SIZE_DRAWER");
    hint("sbVariableSizeSingleDrawer", drawer + " H1");
    hint("sbVariableSizeDoubleDrawer", drawer + " H2");
    hint("sbVariableSizeTripleDrawer", drawer + " H3");
    const QString box = indexed("ODN_SECTION_BOX");
    // The two horizontal boxes differ in their rows of sections (three and two).
    const auto rows = [&](int n) {
        // The translated text carries %1 for the number; a text without it stays unchanged.
        return indexed("ODN_SECTION_ROWS").replace(QStringLiteral("%1"), QString::number(n));
    };
    hint("sbSectionBoxHorizontal2", box + " - " + indexed("GT_HORIZONTAL") + ", " + rows(2));
    hint("sbSectionBox", box + " - " + indexed("GT_HORIZONTAL") + ", " + rows(3));
    hint("sbSectionBoxVertical", box + " - " + indexed("GT_VERTICAL"));
    if (m_line.lighting_key) {
        hint("sbLightAccessories", indexed("UITAB_ACCESSORIES") + " (" + indexed(m_line.lighting_key) + ")");
    }
    if (m_line.side_variants) {
        // The 38 mm frame names its drawers by height and its shelves without their limits.
        hint("sbVariableSizeSingleDrawer", catalogue_frame::key_text("ODN_VARIABLE_SIZE_DRAWER_LOW"));
        hint("sbVariableSizeDoubleDrawer", catalogue_frame::key_text("ODN_VARIABLE_SIZE_DRAWER_HIGH"));
        hint("sbSteelShelf", catalogue_frame::key_text("ODN_STEEL_SHELF"));
        hint("sbGlassShelf", catalogue_frame::key_text("ODN_GLASS_SHELF"));
    }
    // The row may have no panel yet; then there are no hints to bring up to date.
    if (cabinet_colors.panel) {
        cabinet_colors.panel->update_hints();
    }
    fill_widths();
    // The lists hold finished texts, so they are filled again to show the new language.
    fill_page_list(lbAccessories, pcAccessories, accessory_tab_keys());
    for (color_row* row : {&cabinet_colors, &drawerbox_colors, &backwall_colors, &profile_colors}) {
        fill_color_group_list(*row);
    }
}

// ---- TfrCatRundvik38 ----

TfrCatRundvik38::TfrCatRundvik38(const char* name, QWidget* parent) : TfrCatRundvik(name, parent, vardun38_line()) {}

TfrCatRundvik38::~TfrCatRundvik38() = default;

const board_info* TfrCatRundvik38::chosen_board()
{
    // An empty slot is filled with board_rundvik here too, so the 38 mm frame starts with the 22
    // mm board until an item of the board menu is chosen.
    return shared_board(&rundvik38_chosen_board);
}

int TfrCatRundvik38::precise_measure_mode()
{
    // Separate from the 22 mm frame's mode: a change made there is not seen here.
    return rundvik38_precise_measure_mode;
}
