// The catalogue frames' base: colour rows, page lists, the module-width combo
// and board menus.
#include "catalogue/frames/catalogue_frame.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/editing/tool_end_notice.h"
#include "catalogue/part_base/module.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/object.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/layers.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/TColorPanel.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "modelbase/version.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "platform/ui/qt/tab_control.h"
#include "util/zel_exception.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <set>

namespace {

QString catalogue_frame_text(const std::string& key)
{
    return catalogue_frame::key_text(key);
}

// Logs the text once a run.
void log_once(const std::string& what)
{
    // The set lives for the whole run and is shared by every frame, so a text asked for again at
    // each translation adds no second line; insert reports true just for a new entry.
    static std::set<std::string> logged;
    if (logged.insert(what).second) {
        log_trace(what);
    }
}

// The group and what its panel would show: its subgroups and their colours
// in order, each with whether it is expired.
std::string color_group_signature(const zel::color_group& group)
{
    // Colours are listed by id, an expired one marked with a minus: group G with subgroup S
    // holding c1 and the expired c2 gives "G|S:c1,c2-,". A change of order, membership or expiry
    // thus changes the signature, while a change of anything else does not.
    std::string signature = group.get_id();
    for (const refcount_ptr<zel::color_group>& sub : group.get_subgroups_sorted()) {
        signature += "|" + sub->get_id() + ":";
        for (const auto& [sequence, color] : sub->get_all_colors()) {
            signature += color->get_id() + (color->is_expired() ? "-," : ",");
        }
    }
    return signature;
}

} // namespace

// A null id means the control depends on no filed class and counts as available. Otherwise the
// factory is asked at each call, so the answer can change once a line files its class.
bool class_filed(const char* class_id)
{
    return !class_id || zel::get_object_factory().count(class_id) != 0;
}

// Takes off one leading underscore, the first character alone: "_Side" becomes "Side", "__Side"
// becomes "_Side", and an underscore further on stays.
QString catalogue_frame::form_caption(const char* caption)
{
    QString text = QString::fromUtf8(caption);
    if (text.startsWith('_')) {
        text.remove(0, 1);
    }
    return text;
}

QWidget* catalogue_frame::form_widget(const char* name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

void catalogue_frame::paint_level3(QWidget* w)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, zel::ui::to_qcolor(UI::clTabLvl3Active));
    w->setPalette(palette);
    // A plain child widget does not paint its palette's window colour by itself; without this the
    // colour set above would not show.
    w->setAutoFillBackground(true);
}

// The dictionary lookup decides just whether a line is logged; the text returned comes from
// get_string in both cases.
QString catalogue_frame::key_text(const std::string& key)
{
    if (!catalogue_translations.get_dict_entry(key)) {
        log_once("The catalogue has no text for \"" + key + "\"; the key is shown");
    }
    return QString::fromStdString(catalogue_translations.get_string(key));
}

catalogue_frame::catalogue_frame(const char* name, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    mark_component_owner(this);
}

catalogue_frame::~catalogue_frame() = default;

void catalogue_frame::translate() {}

void catalogue_frame::init_gui()
{
    release_all_speed_buttons(this);
}

// Sets values through the object's saved form, so a frame can configure a class it knows only by
// its id. The object writes itself out, the given keys are replaced or added, and it reads the
// whole element back; a key must therefore be spelled as the class reads it. The Brekko frame
// passes "size_variant" and "end_type" this way.
void catalogue_frame::set_saved_keys(zel::object& o, std::initializer_list<std::pair<const char*, saved_value>> keys)
{
    xml::tag element;
    o.write_to_xml(element);
    for (const auto& [key, value] : keys) {
        xml::tag* entry = element.get_subtag(key);
        // A key the object did not write itself gets a new entry, so that the reading below still
        // meets it.
        if (!entry) {
            entry = new xml::tag(key);
            element.add_subtag(entry);
        }
        // The visit hands set_value the type the variant holds, so the overload fitting that type
        // is chosen.
        std::visit([entry](auto v) { entry->set_value(v); }, value);
    }
    o.read_from_xml(element, zel::version(modelbase_version()), zel::version(QUORVANE_FILE_VERSION));
}

// Without a host or its layers the box keeps its state. Qt's setChecked emits toggled but not
// clicked, so a handler on the box's click does not run from here.
void catalogue_frame::tick_as_fronts_layer(QCheckBox* box)
{
    zel::p_interface* host = current_frame_collection().get_frame_host();
    if (zel::layers* layers = host ? host->get_layers() : nullptr) {
        box->setChecked(layers->enabled(get_layer(layer_fronts)));
    }
}

// Widens a control whose text needs more room and leaves a wide enough one untouched; it does not
// shrink anything. The limit right is an x in the parent's coordinates. A control at x 100, 60
// wide, that needs 90 with right at 170 would end at 190, so it moves left to 80.
void catalogue_frame::fit_to_text(QWidget* control, int right)
{
    // A group box needs its title's place as the style puts it, with as much
    // room after the title as before it; a button the room of its hint.
    int needed = control->sizeHint().width();
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // The title's left offset, at least 4 pixels, is counted on both sides: an offset of 9 and
        // a text of 80 need 98.
        needed = 2 * std::max(title.left(), 4) + box->fontMetrics().horizontalAdvance(box->title());
    }
    QRect place = control->geometry();
    if (needed <= place.width()) {
        return;
    }
    place.setWidth(needed);
    // QRect::right() is left + width - 1, hence the 1 added to get the edge.
    if (place.right() + 1 > right) {
        // A control wider than the whole room starts at 0 and runs past right instead of leaving
        // the parent on the left.
        place.moveLeft(std::max(0, right - needed));
    }
    control->setGeometry(place);
}

// Moves a row of widgets right by one common shift, so their spacing stays. The numbers given are
// their designed left positions, not the present ones, so repeated calls do not add up. With the
// control ending at 120, a gap of 6 and lefts of 110 and 150, the shift is 16 and they land at 126
// and 166.
void catalogue_frame::keep_right_of(const QWidget* control, int gap,
                                    std::initializer_list<std::pair<QWidget*, int>> beside)
{
    int leftmost = std::numeric_limits<int>::max();
    for (const auto& [widget, left] : beside) {
        // The position of a null widget counts here too, though there is nothing to move for it
        // below.
        leftmost = std::min(leftmost, left);
    }
    // If the control ends early enough the shift is 0, which puts the widgets back to their
    // designed places.
    const int shift = std::max(0, control->geometry().right() + 1 + gap - leftmost);
    for (const auto& [widget, left] : beside) {
        if (widget) {
            widget->move(left + shift, widget->y());
        }
    }
}

void catalogue_frame::show_fronts_layer(zel::p_interface* host, bool shown)
{
    zel::layers* layers = host ? host->get_layers() : nullptr;
    if (!layers) {
        return;
    }
    // The interiors layer goes on whichever way the fronts go, so hiding the fronts leaves the
    // modules' contents in view.
    layers->enable(get_layer(layer_interiors));
    if (shown) {
        layers->enable(get_layer(layer_fronts));
    } else {
        layers->disable(get_layer(layer_fronts));
    }
    host->refresh();
}

// ---- Colour rows ----

void catalogue_frame::fill_color_group_list(color_row& row)
{
    // The list's row numbers must match the indexes of row.groups, since lbColorGroupSelect finds
    // the group by row; the items are therefore added in that order and not sorted.
    row.list->clear();
    for (const refcount_ptr<ui_cg_def>& group : row.groups) {
        auto* item = new QListWidgetItem(catalogue_frame_text(group->get_caption_key()), row.list);
        item->setData(Qt::UserRole, QString::fromStdString(group->get_color_group()));
    }
    row.list->setCurrentRow(0);
    // Setting the row may already have shown the group through the list's signal; this call also
    // serves a list without that connection, and a repeat just refreshes the hints. With no groups
    // the row stays -1 and nothing is shown.
    lbColorGroupSelect(row);
}

void catalogue_frame::lbColorGroupSelect(color_row& row)
{
    const int index = row.list->currentRow();
    // The row is -1 while the list is empty or being cleared; the panel then stays as it is.
    if (index < 0 || index >= static_cast<int>(row.groups.size())) {
        return;
    }
    show_color_group(row, *row.groups[static_cast<std::size_t>(index)]);
}

void catalogue_frame::show_color_group(color_row& row, const ui_cg_def& group)
{
    const refcount_ptr<zel::color_group> colours = zel::find_ui_color_group(group.get_color_group());
    // Filling the list selects its first entry, and the list's selection
    // shows its group: a panel that shows the group's colours already stays.
    const std::string signature = colours ? color_group_signature(*colours) : std::string();
    if (row.panel && colours && signature == row.shown_signature) {
        row.panel->update_hints();
        return;
    }
    // Deleting the panel also takes it out of the host's layout; the pointer is nulled at once
    // because color_click and the next call test it.
    delete row.panel;
    row.panel = nullptr;
    row.shown_signature.clear();
    if (!colours) {
        log_once("The catalogue has no UI colour group \"" + group.get_color_group() + "\"; its list shows no colours");
        return;
    }
    auto* panel = new TColorPanel(row.host);
    panel->setObjectName(row.host->objectName() + "Panel");
    panel->set_color_group(colours);
    panel->update_hints();
    // The row is captured by reference, so it must stay at the same address for as long as the
    // panel exists; the frames keep their rows as members.
    panel->OnColorClick = [this, &row](QObject*) { color_click(row); };
    // The layout is made for the host's first panel and reused by later ones, as a widget can have
    // just one.
    if (!row.host->layout()) {
        auto* layout = new QVBoxLayout(row.host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    row.host->layout()->addWidget(panel);
    panel->show();
    row.panel = panel;
    row.shown_signature = signature;
}

// Builds the list and the colour area side by side but fills neither: fill_color_group_list needs
// row.list and so must come afterwards. The row is captured by reference and has to outlive these
// connections.
void catalogue_frame::make_list_color_row(color_row& row, QWidget* page, const char* list_name, const char* host_name)
{
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    row.list = new QListWidget(page);
    row.list->setObjectName(list_name);
    row.list->setFixedWidth(150);
    row.host = new QWidget(page);
    row.host->setObjectName(host_name);
    layout->addWidget(row.list);
    layout->addWidget(row.host, 1);
    // A click on the row already current changes no row, so this signal is what shows its group
    // again; the one below covers the keyboard and changes made by code. A click on another row
    // raises both, and the second finds the same signature.
    zel::ui::connect_guarded(row.list, &QListWidget::itemClicked, this, [this, &row] { lbColorGroupSelect(row); });
    zel::ui::connect_guarded(row.list, &QListWidget::currentRowChanged, this,
                             [this, &row] { lbColorGroupSelect(row); });
}

void catalogue_frame::color_click(color_row& row)
{
    if (!row.panel || !row.panel->SelectedColor) {
        return;
    }
    // A row with its own handler takes the colour itself; the shared colouring tool is then not
    // touched.
    if (row.on_color) {
        row.on_color(row.panel->SelectedColor);
        return;
    }
    frame_collection& collection = current_frame_collection();
    object_coloring_tool* tool = collection.get_color_tool();
    zel::p_interface* host = collection.get_frame_host();
    if (!tool || !host) {
        ZEL_THROW_MSG("the catalogue offers no colouring tool");
    }
    // The tool gets its colour before it gets the mouse, so the first click in a view already
    // paints with it.
    tool->set_color(row.panel->SelectedColor);
    host->set_mouse_handler(tool->get_mouse_handler());
}

// ---- Product pages ----

void catalogue_frame::fill_page_list(QListWidget* list, QStackedWidget* pages, const std::vector<std::string>& keys)
{
    // Entry n of the keys stands for page n of the stack, so both must have the same order; an
    // entry beyond the last page leaves the shown page as it is.
    list->clear();
    for (const std::string& key : keys) {
        list->addItem(catalogue_frame_text(key));
    }
    list->setCurrentRow(0);
    lbAccessoriesSelect(list, pages);
}

void catalogue_frame::lbAccessoriesSelect(QListWidget* list, QStackedWidget* pages)
{
    const int index = list->currentRow();
    if (index >= 0 && index < pages->count()) {
        pages->setCurrentIndex(index);
    }
}

// ---- Module widths ----

void catalogue_frame::fill_module_widths(QComboBox* combo, const std::vector<int>& widths, zel::module_info& info)
{
    combo->clear();
    for (int width : widths) {
        // Widths are in tenths of a millimetre and shown in whole millimetres: 7860 appears as
        // 786.
        combo->addItem(QString::number(width / 10));
    }
    combo->addItem(catalogue_frame_text("UITAB_CABINET_WISHSIZE"));
    // The free size is the last entry and the one chosen at first, which is why the option flag is
    // set here; the width in info stays as it was.
    combo->setCurrentIndex(combo->count() - 1);
    info.set_option_flag(true);
}

void catalogue_frame::cbModuleWidthsChange(QComboBox* combo, zel::module_info& info)
{
    if (zel::p_interface* host = current_frame_collection().get_frame_host()) {
        host->neutral_mode();
    }
    // Every entry before the last is a standard width, read back from its text: "786" gives 7860.
    // A width that is no multiple of 10 would lose its last digit on this way. The last entry sets
    // just the flag and keeps the width chosen before.
    if (combo->currentIndex() < combo->count() - 1) {
        info.set_width(combo->currentText().toInt() * 10);
        info.set_option_flag(false);
    } else {
        info.set_option_flag(true);
    }
}

// ---- Board menus and buttons ----

void catalogue_frame::set_pending_board_action(std::function<void(QObject* sender)> action)
{
    // A new action replaces the one before. Running it does not clear it, so it serves each later
    // board choice until it is replaced; while none is set, running does nothing.
    m_pending_board_action = std::move(action);
}

void catalogue_frame::run_pending_board_action(QObject* sender)
{
    if (m_pending_board_action) {
        m_pending_board_action(sender);
    }
}

void catalogue_frame::popup_at(QMenu* menu, QToolButton* button)
{
    // The menu's corner lies on the button's own, so it covers the button. Qt's popup returns at
    // once, without waiting for the choice.
    menu->popup(button->mapToGlobal(QPoint(0, 0)));
}

// ---- Product controls ----

const product_control* catalogue_frame::product(const std::string& name) const
{
    const auto found = std::find_if(m_products.begin(), m_products.end(),
                                    [&name](const product_control& c) { return name == c.name; });
    return found == m_products.end() ? nullptr : &*found;
}

void catalogue_frame::connect_product_buttons(product_press press)
{
    if (!press) {
        press = [this](const product_control& row, QToolButton* button) { place_product(row, button); };
    }
    for (const product_control& row : m_products) {
        // The name is copied and the row looked up at each press, so a row changed after
        // connecting takes effect and no pointer into m_products is kept.
        const auto pressed = [this, name = std::string(row.name), press](QToolButton* button) {
            if (const product_control* control = product(name)) {
                press(*control, button);
            }
        };
        // A row's name may belong to a button or to a menu item; the button is tried first, and a
        // name that fits neither is passed over. A row without a maker hides its control and
        // connects nothing.
        if (auto* b = findChild<QToolButton*>(row.name)) {
            if (!row.make) {
                b->hide();
                continue;
            }
            zel::ui::connect_guarded(b, &QToolButton::clicked, this, [pressed, b] { pressed(b); });
        } else if (auto* item = findChild<QAction*>(row.name)) {
            if (!row.make) {
                item->setVisible(false);
                continue;
            }
            // A menu item has no tool button to hold down, so the press gets null.
            zel::ui::connect_guarded(item, &QAction::triggered, this, [pressed] { pressed(nullptr); });
        }
    }
}

// Goes one of three ways: the general placement for start, the interior placement for a precise
// row that releases the other buttons, and otherwise a tool set up here by hand. The class is
// checked at the press, since it may be filed long after the control was connected.
void catalogue_frame::place_product(const product_control& control, QObject* sender)
{
    if (!control.make || !class_filed(control.filed_class)) {
        ZEL_THROW_MSG(std::string("the catalogue cannot place the product of ") + control.name + " yet");
    }
    if (control.tool == product_tool::start) {
        start_object_placement(control.make(), control.repeat, control.single_click, this, sender,
                               control.visible_layers_only, control.conflict_search, true);
        return;
    }
    frame_collection& collection = current_frame_collection();
    if (control.tool == product_tool::precise && control.release) {
        // An interior (pattern B): the precise tool with every option on.
        start_interior_placement(control.make(), control.repeat, control.single_click, this, sender, true, true,
                                 true);
        // A negative mode means the row has no wish and the tool keeps its own. The modes are set
        // after the start, on the tool then in use.
        if (control.measure_mode >= 0) {
            collection.get_precise_interior_tool()->set_measure_mode(control.measure_mode);
        }
        if (control.turn_mode >= 0) {
            collection.get_precise_interior_tool()->set_turn_mode(control.turn_mode);
        }
        return;
    }
    object_placing_tool* tool = control.tool == product_tool::plain   ? collection.get_std_add_tool()
                                : control.tool == product_tool::width ? collection.get_interior_measure_width_tool()
                                                                      : collection.get_precise_interior_tool();
    zel::p_interface* host = collection.get_frame_host();
    // Checked before control.make() runs, so that a failure leaves no new object without an owner
    // and no button released.
    if (!tool || !host) {
        ZEL_THROW_MSG(std::string("the catalogue offers no placing tool for ") + control.name);
    }
    if (control.release) {
        release_other_speed_buttons(this, qobject_cast<QToolButton*>(sender));
    }
    tool->set_object_to_add(control.make(), control.repeat, control.single_click);
    // The row can switch the conflict search off but does not switch it on here.
    if (!control.conflict_search) {
        tool->set_conflict_search_flag(false);
    }
    if (control.measure_mode >= 0) {
        tool->set_measure_mode(control.measure_mode);
    }
    if (control.turn_mode >= 0) {
        tool->set_turn_mode(control.turn_mode);
    }
    // The button stays down while the tool runs this placing, and comes up when it ends.
    auto* button = qobject_cast<QToolButton*>(sender);
    // Needs a row that releases buttons, a real button as sender and a tool that can tell its end;
    // without one of them the button is not held.
    if (auto* notice = dynamic_cast<tool_end_notice*>(tool); control.release && button && notice) {
        hold_speed_button_while_tool_runs(button, this, notice);
    }
    // Handed over last, when the object and the modes are set.
    host->set_mouse_handler(tool->get_mouse_handler());
}

QToolButton* catalogue_frame::speed_button(const char* name, int x, int y)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    // Checkable, so that the button can stay down while its tool runs; the frame owns it as its
    // parent.
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setGeometry(x, y, 56, 56);
    return button;
}

QToolButton* catalogue_frame::product_button(const char* name, QWidget* parent, int x, int y, int w, int h,
                                             const char* face)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setGeometry(x, y, w, h);
    b->setText(QString::fromUtf8(face));
    return b;
}

platform::ui::tab_control* catalogue_frame::parts_tabs()
{
    auto* tabs = new platform::ui::tab_control(this);
    tabs->setObjectName("pcCabParts");
    tabs->set_tab_color(zel::ui::to_qcolor(UI::clTabLvl3Active));
    tabs->set_inactive_tab_color(zel::ui::to_qcolor(UI::clTabLvl3Inactive));
    QPalette palette = tabs->palette();
    // The area behind the tabs takes the inactive colour, so the active tab stands out; the fill
    // below makes it visible.
    palette.setColor(QPalette::Window, zel::ui::to_qcolor(UI::clTabLvl3Inactive));
    tabs->setPalette(palette);
    tabs->setAutoFillBackground(true);
    return tabs;
}
