// The Halvo Deluxe frame: the door-width items, the single door, the fronts box.
#include "catalogue/frames/halvo_deluxe_frame.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/frames/placement_helpers.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/policies/turning_door_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/factories.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/layers.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "util/zel_exception.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

namespace {

// The designed place of the fronts box.
constexpr QRect halvo_deluxe_fronts_box(150, 114, 140, 20);

// Shared by every instance, alive for the whole run.
const board_info* halvo_deluxe_chosen_board = nullptr;
// The frame line below holds this variable's address, so a mode written through the line is seen
// by each instance of the frame. It starts in the same form, 2, that the interior items ask for.
int halvo_deluxe_measure_mode = 2;

// The measuring dialog's plain form, set for each interior: a board product
// cancelled before leaves the tool in the board form (mode 3).
constexpr int halvo_deluxe_interior_measure_mode = 2;

// Built on the first call and kept for the rest of the run, so the reference handed to the base
// class never dangles. Since it is built inside the function, rundvik_backwall_groups() runs when
// the first frame is made and not during static initialisation. The line points at the two shared
// variables above and does not copy them.
const rundvik_frame_line& halvo_deluxe_line()
{
    static const rundvik_frame_line line{
        "rundvik",
        false,
        "PRN_ORDER_LIGHTING",
        {{"UICG_INTERIOR_DECOR", "RUNDVIK_INTERIOR_DECOR_WITH_END_OF_LIFE"},
         {"UICG_INTERIOR_DECOR_12MM", "MELAMINE_12MM"},
         {"UICG_HALVO_DELUXE", "HALVO_DELUXE"},
         {"UICG_OFFICE_COLORS", "OFFICE_KLEUREN"},
         {"ODN_ROD_LACQUERED", "LACQUERED_ROD_COLORS_STD"},
         {"ODN_CLOTHES_LIFT", "LIFT_COLORS"}},
        {{"UICG_MELAMINE_UNI", "MELAMINE_UNI_WITH_END_OF_LIFE"},
         {"UICG_MELAMINE_DECOR", "MELAMINE_DECOR_WITH_END_OF_LIFE"},
         {"UICG_SPIEGEL_BLANK", "SPIEGEL_BLANK"},
         {"UICG_SPIEGEL_BRONS_GRIJS", "SPIEGEL_BRONS_GRIJS"},
         {"UICG_SPIEGEL_MIRALITE_BLANK", "SPIEGEL_MIRALITE_BLANK"},
         {"UICG_SPIEGEL_MIRALITE_BRONS_GRIJS", "SPIEGEL_MIRALITE_BRONS_GRIJS"},
         {"UICG_GELAKT_GLAS_01", "GELAKT_GLAS_01"},
         {"UICG_GELAKT_GLAS_EXTRA", "GELAKT_GLAS_EXTRA_GEEN_SATIMAT"},
         {"UICG_SATIMAT", "GELAKT_GLAS_SATIMAT"},
         {"ODN_DRAWER_PAN", "INTERIOR_19MM_DRAWERPAN_COLORS"}},
        rundvik_backwall_groups(),
        &halvo_deluxe_chosen_board,
        &halvo_deluxe_measure_mode,
        false,
    };
    return line;
}

// The door-width items: name, caption after "UITAB_DOORWIDTH", module width.
// The fixed widths carry one or two doors of 400, 500 or 600 mm.
struct door_width_row
{
    // Object name of the menu item. The constructor adds the item under it and translate() finds
    // it again by it, so it must be unique in the frame.
    const char* item;
    // Appended directly to the translated word, hence the leading space.
    const char* caption;
    // In tenths of a millimetre: 3820 is 382 mm, 18 mm less than its one 400 mm door, and 7860 is
    // 786 mm, 14 mm less than two of them.
    int width;
};
// Both the constructor and translate() walk this table, so a new row gets its menu item, its
// product and its caption without further code.
const door_width_row door_widths[] = {
    {"miHalvoDeluxe1_400", " 1 x 400mm", 3820}, {"miHalvoDeluxe1_500", " 1 x 500mm", 4820},
    {"miHalvoDeluxe1_600", " 1 x 600mm", 5820}, {"miHalvoDeluxe2_400", " 2 x 400mm", 7860},
    {"miHalvoDeluxe2_500", " 2 x 500mm", 9860}, {"miHalvoDeluxe2_600", " 2 x 600mm", 11860},
};

} // namespace

// Fills in the default board at the first request only; after that the shared pointer stands until
// something writes another board through the frame line. If the board is not found the result is
// null, and the next call looks again.
const board_info* TfrCatInteriorHalvoDeluxe::chosen_board()
{
    if (!halvo_deluxe_chosen_board) {
        halvo_deluxe_chosen_board = find_board_info("board_rundvik");
    }
    return halvo_deluxe_chosen_board;
}

// Worked out from the catalogue at each call and not kept. Throws when there is no interior named
// rundvik or when it is of another class, since the cast gives null in both cases.
int TfrCatInteriorHalvoDeluxe::made_to_measure_module_width()
{
    const auto* rundvik = dynamic_cast<const rundvik_info*>(find_interior_info("rundvik"));
    if (!rundvik) {
        ZEL_THROW_MSG("the catalogue has no Rundvik line");
    }
    const turning_door_info& door = rundvik->get_halvo_deluxe_door_info();
    // Half the side is a whole-number division made before the doubling. With a widest door of
    // 6000, an overlap of 50 and sides of 220, for example, the result is 12000 - 2 * (50 + 110) =
    // 11680 tenths of a millimetre.
    return 2 * door.get_max_width() - 2 * (door.get_side_overlap() + rundvik->get_side_thickness() / 2);
}

// The base class first builds the whole Rundvik form from the shared line. The body then adds the
// door-width menu and the single door, names what is left out, and adds the fronts box.
TfrCatInteriorHalvoDeluxe::TfrCatInteriorHalvoDeluxe(const char* name, QWidget* parent)
    : TfrCatRundvik(name, parent, halvo_deluxe_line())
{
    construction_scope scope(*this);
    zel::module_info& info = record();
    info.set_option_flag(false);
    info.set_whole_module_widths(true);

    // The interior: the button opens the door widths, each item sets the record and places.
    pmDoorVariants = add_menu("pmDoorVariants");
    // Shared last step of all the door-width items. An item writes its width fields to the record
    // first; this sets the fields that are the same for each of them and then gives the record to
    // the new interior, so the order matters. The interior is held by a unique_ptr until the
    // return, so a setter that throws does not leak it.
    const auto place_interior = [this] {
        zel::module_info& record = this->record();
        record.set_has_backpanel(true);
        record.set_has_steel_shelves(false);
        record.set_has_fixed_depth_394(false);
        auto interior = std::make_unique<zel::Rundvik_interior>(&catalogue_translations);
        interior->set_module_info(record);
        interior->set_flag(zel::FLAG_PLACE_FOR_HALVO_DELUXE);
        return static_cast<zel::object*>(interior.release());
    };
    for (const door_width_row& item : door_widths) {
        add_product_item(pmDoorVariants, item.item);
        const int width = item.width;
        set_product({item.item, product_tool::precise, false, false,
                     [this, width, place_interior] {
                         // The record outlives the click and is shared by all items, so each item
                         // writes every field that another one may have changed.
                         zel::module_info& record = this->record();
                         record.set_option_flag(false);
                         record.set_whole_module_widths(true);
                         record.set_width(width);
                         // Takes away the limit that an earlier made-to-measure choice may have
                         // left in the record.
                         record.set_max_module_width(-1);
                         return place_interior();
                     },
                     false, halvo_deluxe_interior_measure_mode});
    }
    add_product_item(pmDoorVariants, "miHalvoDeluxeCustom");
    set_product({"miHalvoDeluxeCustom", product_tool::precise, false, false,
                 [this, place_interior] {
                     // The opposite settings of the fixed widths: option flag on, whole modules
                     // off, and a largest module width. The width itself is not written here, so
                     // the record keeps the one it has.
                     zel::module_info& record = this->record();
                     record.set_option_flag(true);
                     record.set_whole_module_widths(false);
                     record.set_max_module_width(made_to_measure_module_width());
                     return place_interior();
                 },
                 false, halvo_deluxe_interior_measure_mode});
    // The button places nothing itself; it only opens the menu, and the item chosen there starts
    // the placing.
    set_button_action("sbInteriorBackwallPrecise", [this](QToolButton* pressed) {
        release_other_speed_buttons(this, pressed);
        popup_at(pmDoorVariants, pressed);
    });

    // The single door, also found on a switched-off layer; its class is the
    // turning-door line's, so the button stays hidden until the line files it
    // (asked each time the frame is put into its opening state).
    add_product_button("sbHalvoDeluxe", 'T', "HD");
    product_control door{"sbHalvoDeluxe", product_tool::start, true, true, [] {
                             // The object is made by its class name, so its type is checked before
                             // it is handed on. A null result or another class throws, and the
                             // unique_ptr then deletes what was made.
                             std::unique_ptr<zel::object> made(zel::create_object(zel::qrv_turning_door_halvo_deluxe));
                             if (!dynamic_cast<zel::turning_door*>(made.get())) {
                                 ZEL_THROW_MSG(std::string("the class ") + zel::qrv_turning_door_halvo_deluxe +
                                               " is no turning door");
                             }
                             set_saved_keys(*made, {{"has_alu_frame", true}, {"door_variant", 2}});
                             return made.release();
                         }};
    door.filed_class = zel::qrv_turning_door_halvo_deluxe;
    door.visible_layers_only = false;
    set_product(door);

    // What this frame's form does not offer.
    leave_out({"sbInteriorPrecise", "sbQuarterElement", "sbTubeShelf", "sbQuarterShelf", "sbShoeShelf",
               "sbPantsDrawerRack", "sbGlassInset", "sbShelfLedstrip", "sbFillingShelves", "sbFillingHighHang",
               "sbFillingDoubleHang", "sbFillingShelvesHang", "sbFillingDrawersShelves", "mi18mm",
               "miInteriorPreciseNormal", "miInteriorPreciseDepth394", "miInteriorPreciseSteel", "miNoSides",
               "miWithSides", "miFrontAluFrame", "miFrontWood"});
    show_offered_controls();
    // Offered from the first activation on.
    menu_item("miHalvoDeluxeCustom")->setVisible(false);
    rbShelfOnlaying->hide();

    // This text only stands until translate() sets the one of the language.
    cbShowFronts = new QCheckBox("_Show fronts", this);
    cbShowFronts->setObjectName("cbShowFronts");
    cbShowFronts->setGeometry(halvo_deluxe_fronts_box);
    // Qt sends clicked for the user's click but not for setChecked, so ticking the box in
    // show_fronts_from_layers() does not come back here and switch layers.
    zel::ui::connect_guarded(cbShowFronts, &QCheckBox::clicked, this, [this] { cbShowFrontsClick(); });
}

TfrCatInteriorHalvoDeluxe::~TfrCatInteriorHalvoDeluxe() = default;

// The base class runs first, because its opening state is what the two steps after it change or
// read.
void TfrCatInteriorHalvoDeluxe::init_gui()
{
    TfrCatRundvik::init_gui();
    menu_item("miHalvoDeluxeCustom")->setVisible(true);
    // The box shows the fronts layer as the views have it.
    show_fronts_from_layers();
}

void TfrCatInteriorHalvoDeluxe::translate()
{
    TfrCatRundvik::translate();
    const QString door_width = catalogue_frame::key_text("UITAB_DOORWIDTH");
    for (const door_width_row& item : door_widths) {
        menu_item(item.item)->setText(door_width + QString::fromLatin1(item.caption));
    }
    menu_item("miHalvoDeluxeCustom")->setText(door_width + " " + catalogue_frame::key_text("ODN_MADE_TO_MEASURE"));
    button("sbHalvoDeluxe")->setToolTip(catalogue_frame::key_text("ODN_TURNING_DOOR_HALVO_DELUXE"));
    cbShowFronts->setText(catalogue_frame::key_text("UITAB_SHOW_FRONTS"));
    // Back to the designed place before fitting, so that repeated language changes start from the
    // same rectangle and not from the last fitted one. The fit is given a limit 4 pixels before
    // pcCabParts.
    cbShowFronts->setGeometry(halvo_deluxe_fronts_box);
    fit_to_text(cbShowFronts, pcCabParts->x() - 4);
}

// When clicked arrives the box already has its new state, so isChecked() is what the user wants.
void TfrCatInteriorHalvoDeluxe::cbShowFrontsClick()
{
    show_fronts_layer(current_frame_collection().get_frame_host(), cbShowFronts->isChecked());
}

// Without a host or its layers the box keeps the tick it has.
void TfrCatInteriorHalvoDeluxe::show_fronts_from_layers()
{
    zel::p_interface* host = current_frame_collection().get_frame_host();
    zel::layers* layers = host ? host->get_layers() : nullptr;
    if (layers) {
        cbShowFronts->setChecked(layers->enabled(get_layer(layer_fronts)));
    }
}
