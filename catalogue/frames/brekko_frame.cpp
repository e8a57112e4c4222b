// The Brekko frame: the door-width menu, the side variants, the line's own products.
#include "catalogue/frames/brekko_frame.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/frames/placement_helpers.h"
#include "catalogue/part_base/interior.h"
#include "modelbase/objects/factories.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "util/zel_exception.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

namespace {

// Shared by every instance, alive for the whole run: the end sides' board
// (set by each board item before its use) and the Halvo Deluxe flag.
const board_info* brekko_chosen_board = nullptr;
int brekko_measure_mode = 2;
int brekko_halvo_deluxe_flag = 0;

// The measuring dialog's plain form, set for each interior (a board product
// cancelled before leaves the tool in the board form).
constexpr int brekko_interior_measure_mode = 2;

const rundvik_frame_line& brekko_line()
{
    static const rundvik_frame_line line{
        "rundvik",
        false,
        "PRN_ORDER_LIGHTING",
        {{"UICG_INTERIOR_DECOR", "RUNDVIK_INTERIOR_DECOR_WITH_END_OF_LIFE"},
         {"UICG_CLEAF_01", "CLEAF_PG1"},
         {"UICG_CLEAF_02", "CLEAF_PG2"},
         {"UICG_INTERIOR_DECOR_12MM", "MELAMINE_12MM"},
         {"UICG_OFFICE_COLORS", "OFFICE_KLEUREN"},
         {"ODN_ROD_LACQUERED", "LACQUERED_ROD_COLORS_STD"},
         {"ODN_CLOTHES_LIFT", "LIFT_COLORS"}},
        {{"UICG_MELAMINE_UNI", "MELAMINE_UNI_WITH_END_OF_LIFE"},
         {"UICG_MELAMINE_DECOR", "MELAMINE_DECOR_WITH_END_OF_LIFE"},
         {"UICG_CLEAF_01", "CLEAF_PG1"},
         {"UICG_CLEAF_02", "CLEAF_PG2"},
         {"ODN_DRAWER_PAN", "INTERIOR_19MM_DRAWERPAN_COLORS"}},
        rundvik_backwall_groups(),
        &brekko_chosen_board,
        &brekko_measure_mode,
        false,
    };
    return line;
}

// The door-width items: name, caption after "UITAB_DOORWIDTH" (none: made to
// measure), option flag, module width (0: unchanged), Halvo Deluxe flag.
struct brekko_door_width_row
{
    const char* item;
    const char* caption;
    bool option_flag;
    int width;
    int halvo_deluxe;
};
const brekko_door_width_row brekko_door_widths[] = {
    {"miHalvoDeluxe400", " 2 x 400mm", false, 7860, 1},
    {"miHalvoDeluxe500", " 2 x 500mm", false, 9860, 1},
    {"miHalvoDeluxe600", " 2 x 600mm", false, 11860, 1},
    {"miHalvoDeluxeCustom", nullptr, true, 11860, 1},
    {"miOtherTrurningDoors", nullptr, true, 0, 0},
};

// A new object of a class filed by its line; throws without it.
std::unique_ptr<zel::object> filed_object(const std::string& class_id)
{
    std::unique_ptr<zel::object> made(zel::create_object(class_id));
    if (!made) {
        ZEL_THROW_MSG("the catalogue has no class " + class_id);
    }
    return made;
}

} // namespace

TfrCatBrekko::TfrCatBrekko(const char* name, QWidget* parent) : TfrCatRundvik(name, parent, brekko_line())
{
    construction_scope scope(*this);
    record().set_option_flag(true);

    // The side variants: a button beside each radio chooses it.
    lblInteriorside = new QLabel("_Side", this);
    lblInteriorside->setObjectName("lblInteriorside");
    rbBrekkoSideDoublePanel = new QRadioButton(this);
    rbBrekkoSideDoublePanel->setObjectName("rbBrekkoSideDoublePanel");
    rbBrekkoSideSinglePanel = new QRadioButton(this);
    rbBrekkoSideSinglePanel->setObjectName("rbBrekkoSideSinglePanel");
    rbBrekkoSideNoPanel = new QRadioButton(this);
    rbBrekkoSideNoPanel->setObjectName("rbBrekkoSideNoPanel");
    // A group of their own: a radio without group answers to every radio under its parent.
    auto* side_group = new QButtonGroup(this);
    for (QRadioButton* radio : {rbBrekkoSideDoublePanel, rbBrekkoSideSinglePanel, rbBrekkoSideNoPanel}) {
        side_group->addButton(radio);
    }
    rbBrekkoSideDoublePanel->setChecked(true);
    const std::pair<const char*, QRadioButton*> sides[] = {
        {"sbBrekkoSideDoublePanel", rbBrekkoSideDoublePanel},
        {"sbBrekkoSideSinglePanel", rbBrekkoSideSinglePanel},
        {"sbBrekkoSideNoPanel", rbBrekkoSideNoPanel},
    };
    const char* const faces[] = {"||", "|", "-"};
    for (std::size_t i = 0; i < std::size(sides); ++i) {
        QToolButton* b = add_product_button(sides[i].first, 'T', faces[i]);
        b->setCheckable(false);
        QRadioButton* radio = sides[i].second;
        set_button_action(sides[i].first, [radio](QToolButton*) { radio->setChecked(true); });
    }

    // The interior: the button opens the door widths; each item sets the
    // record and the Halvo Deluxe flag, then places the interior. The line
    // files the class when the plug-in starts, after the frame is built: the
    // controls ask the factory each time the frame is put into its opening state.
    pmBrekkoVariants = add_menu("pmBrekkoVariants");
    miHalvoDeluxe = add_menu("miHalvoDeluxe", pmBrekkoVariants);
    miHalvoDeluxe->menuAction()->setObjectName("miHalvoDeluxe");
    pmBrekkoVariants->addMenu(miHalvoDeluxe);
    for (const brekko_door_width_row& item : brekko_door_widths) {
        add_product_item(item.halvo_deluxe ? miHalvoDeluxe : pmBrekkoVariants, item.item);
        const std::function<zel::object*()> make = [this, item] {
                zel::module_info& record = this->record();
                record.set_option_flag(item.option_flag);
                if (item.width) {
                    record.set_width(item.width);
                }
                brekko_halvo_deluxe_flag = item.halvo_deluxe;
                record.set_has_backpanel(true);
                record.set_has_steel_shelves(false);
                record.set_has_fixed_depth_394(false);
                std::unique_ptr<zel::object> made = filed_object(zel::qrv_brekko_interior);
                auto* interior = dynamic_cast<zel::interior*>(made.get());
                if (!interior) {
                    ZEL_THROW_MSG(std::string("the class ") + zel::qrv_brekko_interior + " is no interior");
                }
                set_saved_keys(*made, {{"size_variant", brekko_halvo_deluxe_flag}, {"end_type", end_type()}});
                interior->set_module_info(record);
                return made.release();
            };
        product_control row{item.item, product_tool::precise, false, false, make, false, brekko_interior_measure_mode};
        row.filed_class = zel::qrv_brekko_interior;
        set_product(row);
    }
    set_button_action(
        "sbInteriorBackwallPrecise",
        [this](QToolButton* pressed) {
            release_other_speed_buttons(this, pressed);
            miHalvoDeluxe->menuAction()->setEnabled(!rbBrekkoSideNoPanel->isChecked());
            popup_at(pmBrekkoVariants, pressed);
        },
        [] { return class_filed(zel::qrv_brekko_interior); });

    // The line's own products.
    set_product({"sbGlassInset", product_tool::start, true, false,
                 [] { return static_cast<zel::object*>(new zel::glass_inset(&catalogue_translations)); }});
    add_product_button("sbLedStrip", 'L', "BLS");
    product_control led_set{"sbLedStrip", product_tool::start, false, true,
                            [] { return filed_object(zel::qrv_brekko_blende_led_set).release(); }};
    led_set.filed_class = zel::qrv_brekko_blende_led_set;
    set_product(led_set);

    // What this frame's form does not offer.
    leave_out({"sbInteriorPrecise", "sbCabSide", "sbCabBackWall", "sbPlinth", "sbTubeShelf", "sbExtendedRoof",
               "sbInteriorFittingPanel", "sbFittingPanelTop", "sbFloorPanel", "sbQuarterElement",
               "sbInternalSideUnderShelf", "sbInternalSideBetweenShelves", "sbShoeShelf", "sbDrawerBox", "sbLightSet",
               "sbLightAccessories", "sbFillingShelves", "sbFillingHighHang", "sbFillingDoubleHang",
               "sbFillingShelvesHang", "sbFillingDrawersShelves", "mi18mm", "miInteriorPreciseNormal",
               "miInteriorPreciseDepth394", "miInteriorPreciseSteel", "miNoSides", "miWithSides", "miFrontAluFrame",
               "miFrontWood"});
    show_offered_controls();
    sbMatchDoors->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{lblShelfDist, rbStdDistance, rbOfficeDistance, rbShelfInlaying,
                                                      rbShelfOnlaying, rbInlaying, rbOnlaying}) {
        w->hide();
    }
    // The fronts are onlaying wherever a product reads the mounting; the open
    // pull shelves, always inlaying, stay offered.
    set_onlaying(true);
    for (const char* open : {"sbPullShelfTopOpenNoFront", "sbPullShelfTopOpenFront78",
                             "sbPullShelfTopOpenNoFrontDHandle", "sbPullShelfTopOpenFront119"}) {
        button(open)->setEnabled(true);
    }
    place_side_radios();
}

void TfrCatBrekko::init_gui()
{
    TfrCatRundvik::init_gui();
    place_side_radios();
}

void TfrCatBrekko::place_side_radios()
{
    // Each radio under its button, the label under the buttons.
    const std::pair<const char*, QRadioButton*> sides[] = {
        {"sbBrekkoSideDoublePanel", rbBrekkoSideDoublePanel},
        {"sbBrekkoSideSinglePanel", rbBrekkoSideSinglePanel},
        {"sbBrekkoSideNoPanel", rbBrekkoSideNoPanel},
    };
    for (const auto& [name, radio] : sides) {
        const QToolButton* b = button(name);
        radio->setGeometry(b->x() + 12, b->y() + 38, 20, 18);
    }
    lblInteriorside->setGeometry(4, 98, 120, 16);
}

TfrCatBrekko::~TfrCatBrekko() = default;

int TfrCatBrekko::halvo_deluxe_flag() const
{
    return brekko_halvo_deluxe_flag;
}

int TfrCatBrekko::end_type() const
{
    if (rbBrekkoSideSinglePanel->isChecked()) {
        return 1;
    }
    return rbBrekkoSideNoPanel->isChecked() ? 2 : 0;
}

void TfrCatBrekko::translate()
{
    TfrCatRundvik::translate();
    const QString door_width = catalogue_frame::key_text("UITAB_DOORWIDTH");
    for (const brekko_door_width_row& item : brekko_door_widths) {
        if (item.caption) {
            menu_item(item.item)->setText(door_width + QString::fromLatin1(item.caption));
        }
    }
    menu_item("miHalvoDeluxeCustom")->setText(door_width + " " + catalogue_frame::key_text("ODN_MADE_TO_MEASURE"));
    menu_item("miOtherTrurningDoors")->setText(catalogue_frame::key_text("UITAB_OTHER_TURNING_DOORS"));
    miHalvoDeluxe->setTitle(catalogue_frame::key_text("ODN_TURNING_DOOR_HALVO_DELUXE"));
    lblInteriorside->setText(catalogue_frame::key_text("UIGEN_SIDE"));
    const std::pair<const char*, const char*> hints[] = {
        {"sbBrekkoSideDoublePanel", "UITAB_WITH_DOUBLE_BLENDE"},
        {"sbBrekkoSideSinglePanel", "UITAB_WITH_SINGLE_BLENDE"},
        {"sbBrekkoSideNoPanel", "UITAB_NO_BLENDE"},
        {"sbLedStrip", "ODN_BREKKO_SIDE_LED_SET"},
    };
    for (const auto& [control, key] : hints) {
        button(control)->setToolTip(catalogue_frame::key_text(key));
    }
}
