// The door-system start panel and the door model's measuring functions.
#include "catalogue/frames/doors_start_panel.h"

#include "catalogue/boards/board_info.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/editing/match_doors_tool.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/frames/door_part_commands.h"
#include "catalogue/frames/placement_helpers.h"
#include "modelbase/debug.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "util/zel_exception.h"

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace zel::doors {

namespace {

// Keeps the starter in a function-local static, which is built at the first call, so a tool may
// register itself even while other statics are still being initialised. Both the setter and
// start_system_measuring go through this one reference.
std::function<void(p_interface&)>& measuring_starter()
{
    static std::function<void(p_interface&)> starter;
    return starter;
}

} // namespace

// Maps a zero-based index to the builder's one-based track count. Index 1, for example, sets
// parameter 0 to 2 and installs the strategy created from "door_strategy2". The range check comes
// first, so an index such as 3 or -1 leaves the builder's tracks and strategy as they were.
void set_track_count(int index)
{
    if (index < 0 || index > 2) {
        return;
    }
    system_builder2* builder = get_system_builder();
    builder->set_parameter(0, index + 1);
    builder->set_placement_strategy(create_placement_strategy("door_strategy" + std::to_string(index + 1)));
}

void start_system_measuring(p_interface& host)
{
    // Calling an empty std::function would raise std::bad_function_call; this check turns that
    // case into a message that can be told to the user.
    if (!measuring_starter()) {
        ZEL_THROW_MSG("the door measuring tool is not available");
    }
    measuring_starter()(host);
}

// Replaces whatever starter was registered before, so one tool at a time answers the measuring
// button.
void set_system_measuring_starter(std::function<void(p_interface&)> starter)
{
    measuring_starter() = std::move(starter);
}

// Tests each count from 1 to 3 against the limits; "most > count - 1" is the same as count <=
// most. With least 2, most 3 and preferred 3 the counts are {2, 3} and chosen is 1. With least 4
// no count passes and chosen keeps its -1.
offered_rails offered_rails_of(int least, int most, int preferred)
{
    offered_rails offered;
    for (int count = 1; count <= 3; ++count) {
        if (least <= count && most > count - 1) {
            offered.counts.push_back(count);
        }
    }
    if (!offered.counts.empty()) {
        const auto at = std::find(offered.counts.begin(), offered.counts.end(), preferred);
        // The result is a position in counts, not a number of rails: preferred 2 in {2, 3} gives
        // 0. A preferred count outside the list also gives 0, the first entry.
        offered.chosen = at == offered.counts.end() ? 0 : static_cast<int>(at - offered.counts.begin());
    }
    return offered;
}

} // namespace zel::doors

namespace {

QString panel_text(const std::string& key)
{
    return QString::fromStdString(catalogue_translations.get_string(key));
}

// The measuring button's picture: two sliding doors in their opening, a
// measuring arrow over them.
QIcon measure_glyph()
{
    QPixmap picture(48, 48);
    // A new QPixmap has undefined contents, so it must be filled before the painter draws on it;
    // the transparent fill lets the button's own background show around the drawing.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 70), 2));
    p.drawRect(6, 14, 36, 30);
    p.setBrush(QColor(170, 200, 225));
    p.drawRect(9, 17, 17, 24);
    p.setBrush(QColor(200, 220, 240));
    // The second leaf starts at x 22 while the first reaches x 26 (9 + 17), so it is drawn later
    // to lie over the first, as sliding leaves overlap.
    p.drawRect(22, 17, 17, 24);
    p.setPen(QPen(QColor(200, 40, 40), 2));
    p.drawLine(6, 6, 42, 6);
    p.drawLine(6, 2, 6, 10);
    p.drawLine(42, 2, 42, 10);
    return QIcon(picture);
}

// A loose door with a plus beside it.
QIcon extra_door_glyph()
{
    QPixmap picture(40, 40);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 70), 2));
    p.setBrush(QColor(190, 210, 235));
    p.drawRect(6, 4, 18, 32);
    p.setPen(QPen(QColor(40, 140, 60), 3));
    p.drawLine(26, 20, 38, 20);
    p.drawLine(32, 14, 32, 26);
    return QIcon(picture);
}

// An end side seen from above: a board against a wall.
QIcon end_side_glyph()
{
    QPixmap picture(40, 40);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(2, 2, 36, 6);
    p.setPen(QPen(QColor(70, 70, 70), 2));
    p.setBrush(QColor(205, 170, 120));
    // The board's top edge at y 8 meets the lower edge of the wall (2 + 6), so the two touch in
    // the picture.
    p.drawRect(8, 8, 7, 28);
    return QIcon(picture);
}

// An interior's shelves with a sliding door's outline over them.
QIcon match_glyph()
{
    QPixmap picture(40, 20);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.drawRect(4, 2, 14, 16);
    p.drawLine(4, 8, 18, 8);
    p.drawLine(4, 13, 18, 13);
    p.setPen(QPen(QColor(40, 100, 200), 2));
    p.drawRect(22, 2, 14, 16);
    return QIcon(picture);
}

// The measuring mode of the precise placing tool for boards.
constexpr int end_side_measure_mode = 3;

} // namespace

// The member initialisers run in the order in which the header declares the members, not in the
// order written here. pnlMatch must therefore stay declared before sbMatchDoors, which takes it as
// its parent. The widgets belong to their Qt parents and are deleted with them.
TfrDoors::TfrDoors(QWidget* parent)
    : QFrame(parent), sbDoorMeasure(new QToolButton(this)), sbExtraDoor(new QToolButton(this)),
      sbEndSide(new QToolButton(this)), pnlMatch(new QFrame(this)), sbMatchDoors(new QToolButton(pnlMatch)),
      pmEndSides(new QMenu(this)), LabelRails(new QLabel(this)), lSlidingDoor(new QLabel(this)),
      lblDoorType(new QLabel(this)), cbNumberRails(new QComboBox(this)), cmbDoorType(new QComboBox(this))
{
    setObjectName("frDoors1");
    resize(270, 121);
    sbDoorMeasure->setObjectName("sbDoorMeasure");
    sbDoorMeasure->setAutoRaise(true);
    sbDoorMeasure->setGeometry(8, 4, 56, 56);
    sbDoorMeasure->setIcon(measure_glyph());
    sbDoorMeasure->setIconSize(QSize(48, 48));
    lSlidingDoor->setObjectName("lSlidingDoor");
    lSlidingDoor->setWordWrap(true);
    lSlidingDoor->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lSlidingDoor->setGeometry(0, 62, 72, 56);
    lblDoorType->setObjectName("lblDoorType");
    lblDoorType->setWordWrap(true);
    lblDoorType->setGeometry(76, 4, 140, 18);
    cmbDoorType->setObjectName("cmbDoorType");
    cmbDoorType->setGeometry(76, 24, 140, 24);
    cmbDoorType->addItems({"_Rollend", "_Hangend"});
    LabelRails->setObjectName("LabelRails");
    LabelRails->setWordWrap(true);
    LabelRails->setGeometry(76, 52, 140, 18);
    cbNumberRails->setObjectName("cbNumberRails");
    cbNumberRails->setGeometry(76, 72, 140, 24);
    cbNumberRails->addItems({"1", "2", "3"});
    sbExtraDoor->setObjectName("sbExtraDoor");
    sbExtraDoor->setAutoRaise(true);
    sbExtraDoor->setGeometry(222, 4, 44, 44);
    sbExtraDoor->setIcon(extra_door_glyph());
    sbExtraDoor->setIconSize(QSize(40, 40));
    sbEndSide->setObjectName("sbEndSide");
    sbEndSide->setAutoRaise(true);
    sbEndSide->setGeometry(222, 52, 44, 44);
    sbEndSide->setIcon(end_side_glyph());
    sbEndSide->setIconSize(QSize(40, 40));
    pmEndSides->setObjectName("pmEndSides");
    pnlMatch->setObjectName("pnlMatch");
    pnlMatch->setGeometry(222, 98, 44, 22);
    sbMatchDoors->setObjectName("sbMatchDoors");
    sbMatchDoors->setAutoRaise(true);
    // These coordinates are relative to pnlMatch, the button's parent, so the button fills that
    // small frame and moves with it.
    sbMatchDoors->setGeometry(0, 0, 44, 22);
    sbMatchDoors->setIcon(match_glyph());
    sbMatchDoors->setIconSize(QSize(40, 20));
    // The tool that matches interiors to a door system is not built.
    zel::ui::connect_guarded(sbDoorMeasure, &QToolButton::clicked, this, [this] { sbDoorMeasureClick(); });
    // QComboBox emits activated when the user picks an entry, not when setCurrentIndex is called.
    // The fill methods can therefore rebuild and preselect both combos without running these
    // handlers, and must do by themselves whatever a handler would have done.
    zel::ui::connect_guarded(cmbDoorType, &QComboBox::activated, this, [this] { cmbDoorTypeChange(); });
    zel::ui::connect_guarded(cbNumberRails, &QComboBox::activated, this, [this] { cbNumberRailsChange(); });
    zel::ui::connect_guarded(sbExtraDoor, &QToolButton::clicked, this, [this] { sbExtraDoorClick(); });
    zel::ui::connect_guarded(sbEndSide, &QToolButton::clicked, this, [this] { sbEndSideClick(); });
    zel::ui::connect_guarded(sbMatchDoors, &QToolButton::clicked, this, [] { zel::doors::start_match_to_doors(); });
    // Nothing is offered until a frame gives the door types.
    cmbDoorType->clear();
    cbNumberRails->clear();
    // With no factory and no rail counts yet, this disables the measuring and the extra-door
    // button.
    update_measure_button();
}

TfrDoors::~TfrDoors() = default;

// The list is stored before the combo is refilled because fill_door_types reads it. An empty list
// clears the type, the line and the rails.
void TfrDoors::set_door_types(const std::vector<door_type>& types)
{
    m_door_types = types;
    fill_door_types();
}

// The boards and the menu are emptied together because each menu item carries its board's position
// in the vector. Passing null leaves both empty, and the button then places an end side without
// setting a board.
void TfrDoors::set_end_side_board(const board_info* board)
{
    m_end_side_boards.clear();
    pmEndSides->clear();
    add_end_side_board(board);
}

// The pointer is stored without taking ownership, so the board must outlive its entry here. A null
// board is logged and skipped, and the boards already added stay usable.
void TfrDoors::add_end_side_board(const board_info* board)
{
    if (!board) {
        get_debug().log(DEBUG_ERROR, "door panel: an end-side board is not in the catalogue");
        return;
    }
    // Taken before push_back, so the tag equals the index the board is about to get: 0 for the
    // first, 1 for the second. EndSideClick uses it to find the board again.
    const int tag = static_cast<int>(m_end_side_boards.size());
    m_end_side_boards.push_back(board);
    // A thickness of 180 is captioned "18 mm".
    QAction* item = pmEndSides->addAction(QString::number(board->get_thickness() / 10) + " mm");
    item->setObjectName(QString::fromStdString("mi" + board->get_name()));
    item->setData(tag);
    zel::ui::connect_guarded(item, &QAction::triggered, this, [this, item] { EndSideClick(item); });
}

// The combo entries are translated by being rebuilt, so the choice is not kept: fill_door_types
// goes back to the first door type, and the rails to that line's default.
void TfrDoors::translate()
{
    sbEndSide->setToolTip(panel_text("ODN_END_SIDE"));
    sbMatchDoors->setToolTip(panel_text("UITAB_MATCHDOORS"));
    LabelRails->setText(panel_text("UITAB_RAILS"));
    lblDoorType->setText(panel_text("PRN_SYSTEM_TYPE"));
    lSlidingDoor->setText(panel_text("UITAB_DOORS"));
    sbDoorMeasure->setToolTip(panel_text("UITAB_DOORS"));
    fill_rails();
    fill_door_types();
}

// Keeps the factory and its line descriptor in step, then rebuilds the rails that depend on them.
// When the line is unknown the factory is still kept: measuring is disabled for want of rails,
// while the extra-door button, which needs just a factory, stays enabled.
void TfrDoors::set_factory(zel::doors::door_factory* factory)
{
    m_factory = factory;
    m_line_descriptor = factory ? zel::doors::find_doors_info(factory->get_info_name()) : nullptr;
    if (factory && !m_line_descriptor) {
        get_debug().log(DEBUG_ERROR, "door type " + factory->get_name() + ": no line " + factory->get_info_name() +
                                         "; measuring is not offered");
    }
    fill_rails();
}

void TfrDoors::fill_door_types()
{
    cmbDoorType->clear();
    // Without types the old factory must be dropped before fill_rails runs, or the buttons would
    // stay enabled for a type no longer listed.
    if (m_door_types.empty()) {
        m_factory = nullptr;
        m_line_descriptor = nullptr;
        fill_rails();
        return;
    }
    for (const door_type& type : m_door_types) {
        cmbDoorType->addItem(panel_text(type.first));
    }
    cmbDoorType->setCurrentIndex(0);
    // Called directly because setCurrentIndex does not run the combo's change handler.
    set_factory(m_door_types.front().second);
}

// Rebuilds the combo and m_rail_counts together, since entry i of the combo stands for
// m_rail_counts[i]. For a line with 2 to 3 rails, entry 0 means two rails, so the combo index must
// not be used as a rail count.
void TfrDoors::fill_rails()
{
    cbNumberRails->clear();
    m_rail_counts.clear();
    if (m_line_descriptor) {
        const zel::doors::offered_rails offered =
            zel::doors::offered_rails_of(m_line_descriptor->get_min_track_count(),
                                         m_line_descriptor->get_max_track_count(),
                                         m_line_descriptor->get_default_track_count());
        const char* keys[] = {"UITAB_SINGLE_RAILS", "UITAB_DOUBLE_RAILS", "UITAB_TRIPLE_RAILS"};
        for (int count : offered.counts) {
            // The counts lie between 1 and 3, so count - 1 stays within the three keys.
            cbNumberRails->addItem(panel_text(keys[count - 1]));
        }
        m_rail_counts = offered.counts;
        if (offered.chosen >= 0) {
            cbNumberRails->setCurrentIndex(offered.chosen);
        }
    }
    update_measure_button();
}

// An index outside the combo leaves the present choice alone. The builder is not told here;
// sbDoorMeasureClick passes the rails on when measuring starts.
void TfrDoors::select_rails_entry(int index)
{
    if (index >= 0 && index < cbNumberRails->count()) {
        cbNumberRails->setCurrentIndex(index);
    }
    update_measure_button();
}

// An empty combo reports index -1, which fails the range test. Code that changes the factory or
// the rails must end here, as fill_rails does, for the buttons to match the state.
void TfrDoors::update_measure_button()
{
    const int rails = cbNumberRails->currentIndex();
    sbDoorMeasure->setEnabled(m_factory && rails >= 0 && rails < static_cast<int>(m_rail_counts.size()));
    sbExtraDoor->setEnabled(m_factory != nullptr);
}

void TfrDoors::cbNumberRailsChange()
{
    const int rails = cbNumberRails->currentIndex();
    if (rails < 0 || rails >= static_cast<int>(m_rail_counts.size())) {
        update_measure_button();
        return;
    }
    // Turns the count into the index set_track_count expects: an entry for 3 rails passes 2, and
    // the builder receives 3 again.
    zel::doors::set_track_count(m_rail_counts[static_cast<std::size_t>(rails)] - 1);
}

// Checks the choice and the open design before touching the shared builder, so a refused click
// leaves it unchanged. The exceptions reach the guard around the button's connection.
void TfrDoors::sbDoorMeasureClick()
{
    const int rails = cbNumberRails->currentIndex();
    if (!m_factory || rails < 0 || rails >= static_cast<int>(m_rail_counts.size())) {
        update_measure_button();
        ZEL_THROW_MSG("no door type or number of rails is chosen");
    }
    zel::p_interface* host = current_host();
    zel::object_space* space = host ? host->get_object_space() : nullptr;
    if (!space) {
        ZEL_THROW_MSG("no design is open");
    }
    zel::doors::system_builder2* builder = zel::doors::get_system_builder();
    // The reset comes before the settings below, so that they are made on a builder already
    // cleared of the last measurement.
    builder->reset_measurement();
    // Set again here because a preselected rails entry has not run cbNumberRailsChange, so the
    // builder may still hold another system's track count.
    zel::doors::set_track_count(m_rail_counts[static_cast<std::size_t>(rails)] - 1);
    builder->set_factory(m_factory);
    builder->set_uniform_height(space->get_height());
    builder->set_parameter(1, -1);
    zel::doors::start_system_measuring(*host);
}

// The combo is filled in the order of m_door_types, so its index selects the factory directly;
// set_factory then replaces the rails as well.
void TfrDoors::cmbDoorTypeChange()
{
    const int index = cmbDoorType->currentIndex();
    if (index >= 0 && index < static_cast<int>(m_door_types.size())) {
        set_factory(m_door_types[static_cast<std::size_t>(index)].second);
    }
}

void TfrDoors::sbExtraDoorClick()
{
    if (!m_factory) {
        update_measure_button();
        ZEL_THROW_MSG("no door type is chosen");
    }
    // The builder is shared, so the chosen type is put into it before the tool starts; it may
    // still hold the type of an earlier system.
    zel::doors::get_system_builder()->set_factory(m_factory);
    zel::doors::start_add_extra_door();
}

void TfrDoors::sbEndSideClick()
{
    if (m_end_side_boards.size() >= 2) {
        // popup returns at once without waiting for a choice; the chosen board arrives later
        // through EndSideClick.
        pmEndSides->popup(sbEndSide->mapToGlobal(QPoint(0, 0)));
        return;
    }
    place_end_side(m_end_side_boards.empty() ? nullptr : m_end_side_boards.front());
}

// A null item gives tag -1, and a tag outside the list is treated the same way: an end side is
// placed without setting a board.
void TfrDoors::EndSideClick(QAction* item)
{
    const int tag = item ? item->data().toInt() : -1;
    place_end_side(tag >= 0 && tag < static_cast<int>(m_end_side_boards.size())
                       ? m_end_side_boards[static_cast<std::size_t>(tag)]
                       : nullptr);
}

// The unique_ptr owns the new side while its board is being set, so an exception there does not
// leak it; release then hands it over to the placing tool.
void TfrDoors::place_end_side(const board_info* board)
{
    auto side = std::make_unique<zel::end_side>(&catalogue_translations);
    if (board) {
        side->set_board_info(board);
    }
    start_precise_placement(side.release(), true, end_side_measure_mode);
}
