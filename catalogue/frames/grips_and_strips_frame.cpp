// The grip buttons, their pictures and the grip colour menu.
#include "catalogue/frames/grips_and_strips_frame.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/editing/menu_item_ex.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/frames/placement_helpers.h"
#include "catalogue/frames/product_pictures.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"

#include <QMenu>
#include <QToolButton>

#include <algorithm>

namespace {

// Gives every grip class a plain function of one signature, so the table can store them side by
// side. The object comes back as a bare pointer that the caller must pass on.
template <class T> zel::object* make(zel::translation_repository* repository)
{
    return new T(repository);
}

// The narrow square grip that a turning door mounts lying.
zel::object* make_horizontal_square_narrow(zel::translation_repository* repository)
{
    // The class is the same as for the upright narrow grip; only the flag differs. That is why
    // both buttons share a hint key and the grip_square_narrow row.
    auto* grip = new zel::grip_square_narrow(repository);
    grip->set_flag(zel::flag_place_horizontal);
    return grip;
}

// These constants fit the frame's size of 260 by 84: ten buttons of 26 make 260 across, and the 28
// table entries fill three rows of 28, which make 84. A 31st entry would need a taller frame.
constexpr int button_size = 26;
constexpr int button_row_height = 28;
constexpr int buttons_per_row = 10;
constexpr int picture_size = 22;

} // namespace

// The table drives the frame: the constructor makes one button per entry, and translate and
// button_click find the entry again by the button's position. Its order is therefore also the
// order on screen.
const std::vector<TfrGripsAndStrips::button_def>& TfrGripsAndStrips::buttons()
{
    using namespace zel;
    // Built once on the first call and shared by all frames of this class, so references to its
    // entries stay valid after the function returns.
    static const std::vector<button_def> table{
        {"sbGripKnob", "ODN_KNOB_GRIP", make<grip_knob>, false, true, &grip_rows::grip_knob},
        {"sbGripDHandleLong", "ODN_D_GRIP_HIGH", make<grip_d_320>, true, true, &grip_rows::grip_d_320},
        {"sbGripInlaying", "ODN_INTERNAL_GRIP", make<grip_internal>, true, true, &grip_rows::grip_internal},
        {"sbGripDHandleShort", "ODN_D_GRIP_LOW", make<grip_d_160>, true, true, &grip_rows::grip_d_160},
        {"sbGripHollinDHandle", "ODN_GRIP_HOLLIN_DHANDLE", make<grip_hollin_dhandle>, false, true,
         &grip_rows::grip_hollin_dhandle},
        {"sbGripHollinTap", "ODN_GRIP_HOLLIN_TAP", make<grip_hollin_tap>, false, true,
         &grip_rows::grip_hollin_tap},
        {"sbGripHollinKnob", "ODN_GRIP_HOLLIN_KNOB", make<grip_hollin_knob>, false, true,
         &grip_rows::grip_hollin_knob},
        {"sbGripZubor", "ODN_PUSH_TO_OPEN", make<grip_zubor>, false, true, &grip_rows::grip_zubor},
        {"sbGrooves", "ODN_GROOVES_HOLDER", make<grooves_holder>, false, false, nullptr},
        {"sbGripSquareNarrow", "ODN_GRIP_SQUARE_NARROW", make<grip_square_narrow>, true, true,
         &grip_rows::grip_square_narrow},
        {"sbGripSquareWide", "ODN_GRIP_SQUARE_WIDE", make<grip_square_wide>, true, true,
         &grip_rows::grip_square_wide},
        {"sbGripKrellin", "ODN_GRIP_KRELLIN", make<grip_krellin>, true, true, &grip_rows::grip_krellin},
        {"sbGripDHandle1104", "ODN_D_GRIP_LONG", make<grip_d_1104>, false, true, &grip_rows::grip_d_1104},
        // The hint is composed (translate).
        {"sbGripSquareNarrowHorizontal", "ODN_GRIP_SQUARE_NARROW", make_horizontal_square_narrow, true, true,
         &grip_rows::grip_square_narrow},
        {"sbGripLeather", "ODN_GRIP_LEATHER", make<grip_leather>, true, true, &grip_rows::grip_leather},
        {"sbGripPull", "ODN_GRIP_PULL", make<grip_pull>, true, true, &grip_rows::grip_pull},
        {"sbGripSoft", "ODN_GRIP_SOFT", make<grip_soft>, true, true, &grip_rows::grip_soft},
        {"sbGripFendro", "ODN_GRIP_FENDRO", make<grip_fendro>, false, true, &grip_rows::grip_fendro},
        {"sbGripAsmira", "ODN_GRIP_ASMIRA", make<grip_asmira>, true, true, &grip_rows::grip_asmira},
        {"sbGripDumarel", "ODN_GRIP_DUMAREL", make<grip_dumarel>, true, true, &grip_rows::grip_dumarel},
        {"sbGripCustom", "ODN_GRIP_CUSTOM", make<grip_custom>, false, true, &grip_rows::grip_custom},
        {"sbGripMunsel250", "ODN_GRIP_MUNSEL_HANDLE_SHORT", make<grip_munsel_handle_250>, true, true,
         &grip_rows::grip_munsel_handle_250},
        {"sbGripMunsel500", "ODN_GRIP_MUNSEL_HANDLE_MEDIUM", make<grip_munsel_handle_500>, true, true,
         &grip_rows::grip_munsel_handle_500},
        {"sbGripMunsel1150", "ODN_GRIP_MUNSEL_HANDLE_LONG", make<grip_munsel_handle_1150>, true, true,
         &grip_rows::grip_munsel_handle_1150},
        {"sbKrellinHandle240", "ODN_GRIP_KRELLIN_HANDLE_SHORT", make<grip_krellin_handle_240>, true, true,
         &grip_rows::grip_krellin_handle_240},
        {"sbKrellinHandle1040", "ODN_GRIP_KRELLIN_HANDLE_LONG", make<grip_krellin_handle_1040>, true, true,
         &grip_rows::grip_krellin_handle_1040},
        {"sbGripDWood", "ODN_GRIP_D_WOOD", make<grip_d_wood>, true, true, &grip_rows::grip_d_wood},
        {"sbGripKnobWood", "ODN_GRIP_KNOB_WOOD", make<grip_knob_wood>, true, true,
         &grip_rows::grip_knob_wood},
    };
    return table;
}

TfrGripsAndStrips::TfrGripsAndStrips(const char* name, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    mark_component_owner(this);
    resize(260, 84);
    const std::vector<button_def>& table = buttons();
    for (std::size_t i = 0; i < table.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(table[i].name);
        b->setCheckable(true);
        b->setAutoRaise(true);
        // Example: entry 13, the horizontal narrow grip, gets column 3 and row 1, so it sits at x
        // 78 and y 28.
        const int column = static_cast<int>(i) % buttons_per_row;
        const int row = static_cast<int>(i) / buttons_per_row;
        b->setGeometry(column * button_size, row * button_row_height, button_size, button_size);
        // The grip on a front, drawn to the grip model's measures.
        zel::frames::show_product_picture(*b);
        b->setIconSize(QSize(picture_size, picture_size));
        // The lambda may keep the bare pointer, since the button is a child of this frame and the
        // connection ends with either of them.
        zel::ui::connect_guarded(b, &QToolButton::clicked, this, [this, b] { button_click(b); });
        // Pushed in table order, exactly one per entry. Skipping or sorting buttons here would
        // pair clicks and hints with the wrong entries.
        m_buttons.push_back(b);
    }
    // The named fields are shortcuts to buttons already made in the loop. A name that is not in
    // the table gives null, and some fields are used below and in translate without a test, so
    // renaming an entry means renaming it here too.
    sbGripKnob = button("sbGripKnob");
    sbGripDHandleLong = button("sbGripDHandleLong");
    sbGripInlaying = button("sbGripInlaying");
    sbGripDHandleShort = button("sbGripDHandleShort");
    sbGripHollinDHandle = button("sbGripHollinDHandle");
    sbGripHollinTap = button("sbGripHollinTap");
    sbGripHollinKnob = button("sbGripHollinKnob");
    sbGripZubor = button("sbGripZubor");
    sbGrooves = button("sbGrooves");
    sbGripSquareNarrow = button("sbGripSquareNarrow");
    sbGripSquareWide = button("sbGripSquareWide");
    sbGripKrellin = button("sbGripKrellin");
    sbGripDHandle1104 = button("sbGripDHandle1104");
    sbGripSquareNarrowHorizontal = button("sbGripSquareNarrowHorizontal");
    sbGripLeather = button("sbGripLeather");
    sbGripPull = button("sbGripPull");
    sbGripSoft = button("sbGripSoft");
    sbGripFendro = button("sbGripFendro");
    sbGripAsmira = button("sbGripAsmira");
    sbGripDumarel = button("sbGripDumarel");
    sbGripCustom = button("sbGripCustom");
    sbGripMunsel250 = button("sbGripMunsel250");
    sbGripMunsel500 = button("sbGripMunsel500");
    sbGripMunsel1150 = button("sbGripMunsel1150");
    sbKrellinHandle240 = button("sbKrellinHandle240");
    sbKrellinHandle1040 = button("sbKrellinHandle1040");
    sbGripDWood = button("sbGripDWood");
    sbGripKnobWood = button("sbGripKnobWood");
    // Shown by the embedding frames that offer it.
    sbGripSoft->hide();
    // One menu serves all grips and is refilled at each click. As a child of the frame it is
    // deleted with it.
    pmGripColors = new QMenu(this);
    pmGripColors->setObjectName("pmGripColors");
}

TfrGripsAndStrips::~TfrGripsAndStrips() = default;

// Searches by exact object name, case included, and returns null when no button has it.
QToolButton* TfrGripsAndStrips::button(const std::string& name) const
{
    for (QToolButton* b : m_buttons) {
        if (b->objectName().toStdString() == name) {
            return b;
        }
    }
    return nullptr;
}

void TfrGripsAndStrips::translate()
{
    const std::vector<button_def>& table = buttons();
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Index i is valid for both lists because the constructor made one button for each table
        // entry.
        m_buttons[i]->setToolTip(
            QString::fromStdString(catalogue_translations.get_string(table[i].hint_key)));
    }
    // Has to follow the loop, which has just given this button the plain hint of the upright grip.
    // The word for horizontal is added in brackets so that the two hints differ.
    sbGripSquareNarrowHorizontal->setToolTip(
        QString::fromStdString(catalogue_translations.get_string("ODN_GRIP_SQUARE_NARROW") + " (" +
                               catalogue_translations.get_string("GT_HORIZONTAL") + ")"));
}

// Finds the table entry of the button, makes its object, starts the placement and then, where the
// entry asks for it, offers the colours. The menu comes second, so a grip can be placed in its
// initial colour without choosing one.
void TfrGripsAndStrips::button_click(QToolButton* clicked)
{
    const auto found = std::find(m_buttons.begin(), m_buttons.end(), clicked);
    // A pointer that is not one of this frame's buttons, null included, is ignored before it can
    // be turned into an index.
    if (found == m_buttons.end()) {
        return;
    }
    const button_def& def = buttons()[static_cast<std::size_t>(found - m_buttons.begin())];
    // The items point at the grip of the click that filled them, which the
    // placing tool deletes when it takes the new object.
    pmGripColors->clear();
    // The object is handed to the placement on the next line, but the pointer is used once more
    // for the colour menu, so the placement must keep the object alive after it has started.
    zel::object* o = def.make(&catalogue_translations);
    start_object_placement(o, true, true, this, clicked, def.visible_layers_only, true, true);
    if (def.color_menu) {
        // The cast gives null for an object that is not an interior grip, and show_grip_color_menu
        // then returns without a menu.
        show_grip_color_menu(dynamic_cast<zel::interior_grip*>(o), clicked);
    }
}

void TfrGripsAndStrips::sbGroovesClick()
{
    // Takes the same path as a click on the button, but called from code it does not toggle the
    // button's checked state, which Qt does for a real click.
    button_click(sbGrooves);
}

void TfrGripsAndStrips::show_grip_color_menu(zel::interior_grip* grip, QToolButton* anchor)
{
    if (!grip) {
        return;
    }
    const std::vector<refcount_ptr<zel::object_color>> colors = grip->get_allowed_colors();
    // Cleared before the count is tested, so a grip without a choice leaves an empty menu and no
    // items of an earlier grip.
    pmGripColors->clear();
    // With no colour or just one there is nothing to choose, so no menu opens.
    if (colors.size() < 2) {
        return;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // Each item keeps the bare pointer to the grip and does not own it. The items must
        // therefore be gone before the grip is deleted, which is why button_click clears the menu
        // before starting a new placement.
        auto* item = new quorvane::TMenuItemEx(pmGripColors, grip);
        item->setText(QString::fromStdString(colors[i]->get_display_name(false)));
        // The item stores the position in the list of allowed colours, not the colour itself;
        // apply_grip_color reads the list again and looks the position up.
        item->setData(static_cast<int>(i));
        item->OnDataClick = [this](QObject* sender, zel::object* object) {
            apply_grip_color(sender, object);
        };
        pmGripColors->addAction(item);
    }
    if (anchor) {
        // popup returns at once instead of waiting for a choice, so the placement goes on while
        // the menu is open. Without an anchor the menu is filled but not shown.
        pmGripColors->popup(anchor->mapToGlobal(QPoint(0, 0)));
    }
}

void TfrGripsAndStrips::apply_grip_color(QObject* sender, zel::object* object)
{
    auto* grip = dynamic_cast<zel::interior_grip*>(object);
    auto* item = dynamic_cast<quorvane::TMenuItemEx*>(sender);
    // Both casts must succeed: the item supplies the index and the object is the grip to colour. A
    // call with anything else does nothing.
    if (!grip || !item) {
        return;
    }
    const std::vector<refcount_ptr<zel::object_color>> colors = grip->get_allowed_colors();
    bool ok = false;
    const int index = item->data().toInt(&ok);
    // The list is fetched anew and may differ from the one the menu was built from, so the index
    // is checked against its present length. With three colours, 0 to 2 are accepted.
    if (!ok || index < 0 || index >= static_cast<int>(colors.size())) {
        return;
    }
    const refcount_ptr<zel::object_color>& color = colors[static_cast<std::size_t>(index)];
    grip->set_color(color);
    object_placing_tool* tool = current_frame_collection().get_interior_tool();
    // The tool's current object can be another one than the grip the menu points at, so both get
    // the colour: the menu's grip and the one now being placed. With no tool, or a current object
    // that is no grip, only the first is coloured.
    if (auto* copy = dynamic_cast<zel::interior_grip*>(tool ? tool->get_current_object() : nullptr)) {
        copy->set_color(color);
    }
}
