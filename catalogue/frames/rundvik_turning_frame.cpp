// The Halvo hinged-doors frame: door buttons, style buttons, grips and colours.
#include "catalogue/frames/rundvik_turning_frame.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/editing/country_style_tool.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/frames/placement_helpers.h"
#include "catalogue/frames/product_pictures.h"
#include "catalogue/turning_doors/back_mirror.h"
#include "catalogue/turning_doors/halvo_deluxe_door.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/tab_control.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Builds a catalogue page with door buttons on the left and tabs for options and colours on the
// right, and turns button presses into placements. Doors and the back mirror go through rows in
// m_door_products, style buttons start the country-style tool with a number, and the frame's own
// grip buttons borrow the object makers of the embedded grips frame. The constructor creates the
// controls first, because the later steps find several of them by object name. translate then sets
// captions and refills the colour lists, and init_gui puts the page back to its opening state.
QString text(const char* key)
{
    return catalogue_frame::key_text(key);
}

// The style buttons in style order.
constexpr const char* style_buttons[] = {"sbTeskelStyleNone", "sbStyle1Section", "sbStyle2Sections",
                                         "sbStyle3Sections", "sbStyle4Sections"};

// The frame's own grip buttons and the grips frame's button whose object each makes.
struct own_grip
{
    // The object name of this frame's button; own_grip_click compares the pressed button's name
    // with it.
    const char* button;
    // Must equal a name in TfrGripsAndStrips::buttons(); with any other name a press places
    // nothing.
    const char* grips_frame_button;
};
// The names in a pair differ only for the last two rows: sbSquareNarrow and SpeedButton1 both make
// the object of sbGripSquareNarrow. The constructor creates one button per row, so a new row also
// adds a button.
constexpr own_grip own_grips[] = {
    {"sbGripKnob", "sbGripKnob"},
    {"sbGripDHandleShort", "sbGripDHandleShort"},
    {"sbGripDHandleLong", "sbGripDHandleLong"},
    {"sbGripInlaying", "sbGripInlaying"},
    {"sbGripZubor", "sbGripZubor"},
    {"sbGripHollinKnob", "sbGripHollinKnob"},
    {"sbGripHollinDHandle", "sbGripHollinDHandle"},
    {"sbGripHollinTap", "sbGripHollinTap"},
    {"sbGrooves", "sbGrooves"},
    {"sbSquareNarrow", "sbGripSquareNarrow"},
    {"SpeedButton1", "sbGripSquareNarrow"},
};

// Searches the grips frame's table by exact name and returns the first match, or null when no
// entry has it; the caller has to test for null.
const TfrGripsAndStrips::button_def* grips_frame_def(const std::string& name)
{
    for (const TfrGripsAndStrips::button_def& def : TfrGripsAndStrips::buttons()) {
        if (name == def.name) {
            return &def;
        }
    }
    return nullptr;
}

// A turning door of the Halvo line with the button's settings.
std::function<zel::object*()> halvo_door(bool alu_frame, int variant)
{
    // Both settings are captured by value, because the maker runs long after the constructor has
    // returned. Each call builds a fresh door.
    return [alu_frame, variant] {
        // The unique_ptr frees the door should a setter throw; release() then passes ownership to
        // the caller as a raw pointer.
        auto door = std::make_unique<zel::turning_door>(&catalogue_translations);
        door->set_has_alu_frame(alu_frame);
        door->set_door_variant(variant);
        return static_cast<zel::object*>(door.release());
    };
}

} // namespace

// The order matters here: buttons exist before they are looked up by name, colour rows are made
// before their groups are added, and the groups are added before the lists are filled.
TfrCatRundvikTurning::TfrCatRundvikTurning(const char* name, QWidget* parent)
    : catalogue_frame(name, parent)
{
    // Lives until the constructor returns, so it spans all the building below.
    construction_scope scope(*this);
    resize(1011, 137);

    lTurningDoor = new QLabel("_Turning doors", this);
    lTurningDoor->setObjectName("lTurningDoor");
    lTurningDoor->setGeometry(4, 2, 300, 16);
    // The buttons stand 60 pixels apart, from x = 4 to x = 244, left of the tabs that begin at
    // 304. The two hidden ones keep their places, so the visible doors are those at 4, 64 and 124.
    sbSingleDoor = speed_button("sbSingleDoor", 4, 22);
    sbHalvoPvc = speed_button("sbHalvoPvc", 64, 22);
    sbHalvoDeluxe = speed_button("sbHalvoDeluxe", 124, 22);
    sbDoubleDoor = speed_button("sbDoubleDoor", 184, 22);
    sbHalvoHighGloss = speed_button("sbHalvoHighGloss", 244, 22);
    sbSingleDoor->setText("ALU");
    sbHalvoPvc->setText("PVC");
    sbHalvoDeluxe->setText("HD");
    sbDoubleDoor->setText("2x");
    sbHalvoHighGloss->setText("HG");
    // The form hides the double and the high-gloss door.
    sbDoubleDoor->hide();
    // Hiding concerns the button only: both hidden doors still have a row in m_door_products and a
    // connected handler.
    sbHalvoHighGloss->hide();

    // The parts' pages.
    pcCabParts = parts_tabs();
    pcCabParts->setGeometry(304, 0, 702, 135);
    // A page starts without a parent and gets its place through addTab. Qt paints a child widget's
    // palette background only with autoFillBackground on, so the tab colour set here needs that
    // flag.
    const auto page = [](const char* page_name) {
        auto* w = new QWidget;
        w->setObjectName(page_name);
        w->setAutoFillBackground(true);
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, zel::ui::to_qcolor(UI::clTabLvl3Active));
        w->setPalette(palette);
        return w;
    };
    tsOptions = page("tsOptions");
    tsColors = page("tsColors");
    tsColors18mm = page("tsColors18mm");
    tsColors19mm = page("tsColors19mm");
    tsColorsHalvoDeluxe = page("tsColorsHalvoDeluxe");
    pcCabParts->addTab(tsOptions, "_Options");
    pcCabParts->addTab(tsColors, "_Colors");
    pcCabParts->addTab(tsColors18mm, "_Colors (18mm)");
    pcCabParts->addTab(tsColors19mm, "_Colors (19mm)");
    pcCabParts->addTab(tsColorsHalvoDeluxe, "_Colors (Halvo Deluxe)");

    pnlAccessories = new QWidget(tsOptions);
    pnlAccessories->setObjectName("pnlAccessories");
    pnlAccessories->setGeometry(0, 0, 700, 110);
    frGripsAndStrips1 = new TfrGripsAndStrips("frGripsAndStrips1", pnlAccessories);
    frGripsAndStrips1->move(2, 2);
    // Left edge shared by the style row (y = 2), the mirror (y = 32) and the grip row (y = 62).
    // Buttons are 26 wide and step by 28, which leaves a gap of 2; the fifth style button is at
    // 272 + 112 = 384.
    const int style_x = 272;
    sbTeskelStyleNone = small_button(pnlAccessories, "sbTeskelStyleNone", style_x, 2, "[ ]");
    sbStyle1Section = small_button(pnlAccessories, "sbStyle1Section", style_x + 28, 2, "[1]");
    sbStyle2Sections = small_button(pnlAccessories, "sbStyle2Sections", style_x + 56, 2, "[2]");
    sbStyle3Sections = small_button(pnlAccessories, "sbStyle3Sections", style_x + 84, 2, "[3]");
    sbStyle4Sections = small_button(pnlAccessories, "sbStyle4Sections", style_x + 112, 2, "[4]");
    for (QToolButton* b : {sbTeskelStyleNone, sbStyle1Section, sbStyle2Sections, sbStyle3Sections, sbStyle4Sections}) {
        // The button is captured by value, as the loop variable is gone by the time of a click.
        zel::ui::connect_guarded(b, &QToolButton::clicked, this, [this, b] { style_click(b); });
    }
    sbTurndoorBackMirror = small_button(pnlAccessories, "sbTurndoorBackMirror", style_x, 32, "BM");

    // The frame's own grip row, which the form hides.
    int x = style_x;
    // Eleven rows run from x = 272 to x = 552, so the last button ends at 578, inside the 700 wide
    // panel.
    for (const own_grip& g : own_grips) {
        QToolButton* b = small_button(pnlAccessories, g.button, x, 62, "G");
        x += 28;
        b->hide();
        zel::ui::connect_guarded(b, &QToolButton::clicked, this, [this, b] { own_grip_click(b); });
    }
    // Searches all descendants by object name and gives null for an unknown one, so these lookups
    // work only after the loop above has made the buttons.
    const auto own = [this](const char* button_name) { return findChild<QToolButton*>(button_name); };
    sbGripKnob = own("sbGripKnob");
    sbGripDHandleShort = own("sbGripDHandleShort");
    sbGripDHandleLong = own("sbGripDHandleLong");
    sbGripInlaying = own("sbGripInlaying");
    sbGripZubor = own("sbGripZubor");
    sbGripHollinKnob = own("sbGripHollinKnob");
    sbGripHollinDHandle = own("sbGripHollinDHandle");
    sbGripHollinTap = own("sbGripHollinTap");
    sbGrooves = own("sbGrooves");
    sbSquareNarrow = own("sbSquareNarrow");
    SpeedButton1 = own("SpeedButton1");

    // The doors and the mirror: placed on a module, also on a switched-off layer.
    m_door_products = {
        {"sbSingleDoor", product_tool::start, true, false, halvo_door(true, 0)},
        {"sbDoubleDoor", product_tool::start, true, false, halvo_door(true, 0)},
        {"sbHalvoPvc", product_tool::start, true, false, halvo_door(false, 0)},
        {"sbHalvoHighGloss", product_tool::start, true, false, halvo_door(false, 1)},
        {"sbHalvoDeluxe", product_tool::start, true, true,
         [] {
             auto door = std::make_unique<zel::turning_door_halvo_deluxe>(&catalogue_translations);
             door->set_has_alu_frame(true);
             door->set_door_variant(2);
             return static_cast<zel::object*>(door.release());
         }},
        {"sbTurndoorBackMirror", product_tool::start, true, true,
         [] { return static_cast<zel::object*>(new zel::turning_door_back_mirror(&catalogue_translations)); }},
    };
    // The handlers keep a pointer to their row, so m_door_products must not be refilled, grown or
    // reordered after this loop. A row is read at the moment of the press, so a later change to
    // its settings still takes effect.
    for (product_control& row : m_door_products) {
        row.visible_layers_only = false;
        QToolButton* b = findChild<QToolButton*>(row.name);
        const product_control* control = &row;
        zel::ui::connect_guarded(b, &QToolButton::clicked, this,
                                 [this, control, b] { place_product(*control, b); });
    }

    // The colour tabs.
    make_list_color_row(colors, tsColors, "lbColorGroup", "pnlColors");
    make_list_color_row(colors_18mm, tsColors18mm, "lbColorGroup18mm", "pnlColors18mm");
    make_list_color_row(colors_19mm, tsColors19mm, "lbColorGroup19mm", "pnlColors19mm");
    make_list_color_row(colors_halvo_deluxe, tsColorsHalvoDeluxe, "lbColorGroupHalvoDeluxe", "pnlColorsHalvoDeluxe");
    const std::pair<const char*, const char*> front_groups[] = {
        {"UICG_MELAMINE_UNI", "MELAMINE_UNI_WITH_END_OF_LIFE"},
        {"UICG_MELAMINE_UNI_ACCENT", "MELAMINE_ACCENT_8MM"},
        {"UICG_MELAMINE_DECOR", "MELAMINE_DECOR_WITH_END_OF_LIFE"},
        {"UICG_SPIEGEL_BLANK", "SPIEGEL_BLANK"},
        {"UICG_SPIEGEL_BRONS_GRIJS", "SPIEGEL_BRONS_GRIJS"},
        {"UICG_SPIEGEL_MIRALITE_BLANK", "SPIEGEL_MIRALITE_BLANK"},
        {"UICG_SPIEGEL_MIRALITE_BRONS_GRIJS", "SPIEGEL_MIRALITE_BRONS_GRIJS"},
        {"UICG_GELAKT_GLAS_01", "GELAKT_GLAS_01"},
        {"UICG_GELAKT_GLAS_EXTRA", "GELAKT_GLAS_EXTRA_GEEN_SATIMAT"},
        {"UICG_SATIMAT", "GELAKT_GLAS_SATIMAT"}};
    // The pairs hold the caption key first, while ui_cg_def takes the colour group first:
    // {"UICG_SATIMAT", "GELAKT_GLAS_SATIMAT"} becomes ui_cg_def("GELAKT_GLAS_SATIMAT",
    // "UICG_SATIMAT"). Both are plain strings, so the compiler does not notice a swap.
    for (const auto& [key, group] : front_groups) {
        colors.groups.emplace_back(new ui_cg_def(group, key));
    }
    fill_color_group_list(colors);
    colors_18mm.groups.emplace_back(new ui_cg_def("CLEAF_PG1", "UICG_CLEAF_01"));
    colors_18mm.groups.emplace_back(new ui_cg_def("CLEAF_PG2", "UICG_CLEAF_02"));
    fill_color_group_list(colors_18mm);
    colors_19mm.groups.emplace_back(new ui_cg_def("INTERIOR_NEW_19MM_ALL", "UICG_INTERIOR_DECOR"));
    fill_color_group_list(colors_19mm);
    colors_halvo_deluxe.groups.emplace_back(new ui_cg_def("GLAS_BLANK_GEHARD_R040", "COL_R040_BLANK"));
    colors_halvo_deluxe.groups.emplace_back(new ui_cg_def("GLAS_PARSOL", "UICG_GLAS_PARSOL"));
    fill_color_group_list(colors_halvo_deluxe);
    pcCabParts->setCurrentWidget(tsOptions);
    // Runs last, when the buttons it names exist. sbDoubleDoor and the frame's own grip buttons
    // are not in the list.
    zel::frames::show_product_pictures(*this, {"sbHalvoPvc", "sbSingleDoor", "sbHalvoHighGloss", "sbHalvoDeluxe",
                                               "sbTeskelStyleNone", "sbStyle1Section", "sbStyle2Sections",
                                               "sbStyle3Sections", "sbStyle4Sections", "sbTurndoorBackMirror"});
}

TfrCatRundvikTurning::~TfrCatRundvikTurning() = default;

// The button is checkable, so it stays down after a click until something releases it, as
// style_click does for the others and init_gui for the whole frame. The parent owns it.
QToolButton* TfrCatRundvikTurning::small_button(QWidget* parent, const char* button_name, int x, int y,
                                                const char* face)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(button_name);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setGeometry(x, y, 26, 26);
    b->setText(QString::fromUtf8(face));
    return b;
}

// The position in style_buttons is the style number: sbTeskelStyleNone gives 0, sbStyle3Sections
// gives 3, and a name outside the table gives -1. Reordering the table would therefore change
// which style a button starts.
int TfrCatRundvikTurning::style_of(const std::string& button_name)
{
    const auto* end = std::end(style_buttons);
    // The std::string on the left makes this a comparison of characters, not of pointers.
    const auto* found = std::find_if(std::begin(style_buttons), end,
                                     [&](const char* n) { return button_name == n; });
    return found == end ? -1 : static_cast<int>(found - std::begin(style_buttons));
}

// Can run again after a change of language, since it overwrites captions and refills lists without
// creating controls.
void TfrCatRundvikTurning::translate()
{
    lTurningDoor->setText(text("TAB_TURNING_DOORS"));
    const QString halvo = text("ODN_TURNING_DOOR_HALVO");
    sbHalvoPvc->setToolTip(halvo + " - " + text("ODN_TURNING_DOOR_PVC"));
    sbSingleDoor->setToolTip(halvo + " - " + text("ODN_TURNING_DOOR_ALU_FRAME"));
    sbHalvoHighGloss->setToolTip(halvo + " - " + text("ODN_TURNING_DOOR_TYPE_FOIL"));
    sbDoubleDoor->setToolTip(text("UITAB_TURNING_DOOR_DOUBLE"));
    sbHalvoDeluxe->setToolTip(text("ODN_TURNING_DOOR_HALVO_DELUXE"));
    frGripsAndStrips1->translate();
    // The constructor here does not show this button of the grips frame; it is made visible with
    // each translation, after the inner frame has translated itself.
    frGripsAndStrips1->sbGripDHandle1104->setVisible(true);
    const QString colors_caption = text("UITAB_COLORS");
    pcCabParts->setTabText(pcCabParts->indexOf(tsOptions), text("UITAB_OPTIONS"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsColors), colors_caption);
    // The thickness is appended in code, so the three plain colour tabs share one translated word,
    // and only the suffix tells them apart.
    pcCabParts->setTabText(pcCabParts->indexOf(tsColors18mm), colors_caption + " (18mm)");
    pcCabParts->setTabText(pcCabParts->indexOf(tsColors19mm), colors_caption + " (19mm)");
    pcCabParts->setTabText(pcCabParts->indexOf(tsColorsHalvoDeluxe), colors_caption + " (Halvo Deluxe)");
    const std::pair<QToolButton*, const char*> hints[] = {
        {sbGripKnob, "ODN_KNOB_GRIP"},
        {sbGripDHandleShort, "ODN_D_GRIP_LOW"},
        {sbGripDHandleLong, "ODN_D_GRIP_HIGH"},
        {sbGripInlaying, "ODN_INTERNAL_GRIP"},
        {sbGripHollinKnob, "ODN_GRIP_HOLLIN_KNOB"},
        {sbGripHollinDHandle, "ODN_GRIP_HOLLIN_DHANDLE"},
        {sbGripHollinTap, "ODN_GRIP_HOLLIN_TAP"},
        {sbGripZubor, "ODN_PUSH_TO_OPEN"},
        {sbGrooves, "ODN_GROOVES_HOLDER"},
        {sbTurndoorBackMirror, "ODN_TURNING_DOOR_BACK_MIRROR"},
        {sbTeskelStyleNone, "UITAB_PANEL_STYLE_NONE"},
        {sbStyle1Section, "UITAB_PANEL_STYLE_1"},
        {sbStyle2Sections, "UITAB_PANEL_STYLE_2"},
        {sbStyle3Sections, "UITAB_PANEL_STYLE_3"},
        {sbStyle4Sections, "UITAB_PANEL_STYLE_4"}};
    // No pointer is tested here. The grip buttons come from lookups by name, so renaming one in
    // own_grips without its lookup in the constructor would lead to a null dereference.
    for (const auto& [button, key] : hints) {
        button->setToolTip(text(key));
    }
    // The group captions are language texts looked up by key, so all four lists are filled again,
    // not only the visible one.
    for (color_row* row : {&colors, &colors_18mm, &colors_19mm, &colors_halvo_deluxe}) {
        fill_color_group_list(*row);
    }
}

void TfrCatRundvikTurning::init_gui()
{
    release_all_speed_buttons(this);
    {
        // The first group is selected without being shown again.
        QSignalBlocker quiet(colors.list);
        // The blocker silences this one list and ends with the inner braces, so later clicks in it
        // signal as usual. The other three colour lists keep their current row.
        colors.list->setCurrentRow(0);
    }
    pcCabParts->setCurrentWidget(tsOptions);
}

// A null sender and a button without a style both end up as -1 and return before any other button
// is released or a tool is started.
void TfrCatRundvikTurning::style_click(QToolButton* sender)
{
    const int style = sender ? style_of(sender->objectName().toStdString()) : -1;
    if (style < 0) {
        return;
    }
    // Only the other buttons are released, so the pressed one stays down as the tool starts.
    release_other_speed_buttons(this, sender);
    zel::interiors::start_country_style(style);
}

void TfrCatRundvikTurning::own_grip_click(QToolButton* sender)
{
    if (!sender) {
        return;
    }
    const std::string name = sender->objectName().toStdString();
    for (const own_grip& g : own_grips) {
        if (name == g.button) {
            const TfrGripsAndStrips::button_def* def = grips_frame_def(g.grips_frame_button);
            if (def) {
                // The object is made at the press, a new one each time. Whether it may go on a
                // switched-off layer follows the grips frame's definition, unlike the doors, whose
                // rows all set visible_layers_only to false.
                start_object_placement(def->make(&catalogue_translations), true, true, this, sender,
                                       def->visible_layers_only, true, true);
            }
            return;
        }
    }
}

// Passes the click on to the embedded frame, so the grooves logic stays in one place.
void TfrCatRundvikTurning::frGripsAndStrips1sbGroovesClick()
{
    frGripsAndStrips1->sbGroovesClick();
}
