// TfrDoors: the panel with which a sliding-door catalogue frame starts a new
// door system: the door type (cmbDoorType) of the frame's line, the number
// of rails (cbNumberRails) the line offers, and the measuring button
// (sbDoorMeasure) that hands the type, the rails and the room height to the
// system builder and starts the door measuring tool; the extra-door button
// (sbExtraDoor) places one loose door of the type; the end-side button
// (sbEndSide) places an end side in the frame's board, or opens the menu of
// its boards (pmEndSides, "18 mm"...) when it has several. A frame gives the
// panel its door types (caption key, door factory) and end-side boards.
// While no rails entry is chosen or no type is set (a type whose line is
// unknown offers no rails), the measuring and extra-door buttons are
// disabled. The match button (sbMatchDoors) installs the tool that matches
// an interior to a door frame (mouse_matchtodoors).
//
// The door measuring tool belongs to the door-system tools; they register
// how it is started (set_system_measuring_starter). The measuring functions
// of the door model are here: set_track_count and start_system_measuring.
#pragma once

#include <QFrame>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class board_info;

namespace zel {
class p_interface;
}

namespace zel::doors {
class door_factory;
class doors_info;

// The system builder's rails for a rails index 0, 1 or 2: one to three
// tracks and the matching placement strategy; another index changes nothing.
void set_track_count(int index);
// Installs the door measuring tool through the host; without a registered
// tool it throws (the caller's command guard tells it).
void start_system_measuring(p_interface& host);
// How the door measuring tool is installed; an empty function unregisters.
void set_system_measuring_starter(std::function<void(p_interface&)> starter);

// The rails entries of a line offering `least` to `most` rails: the counts
// 1, 2 and 3 within them, in order, and the entry of the preferred count
// (the first entry when it is not offered; -1 when none is).
struct offered_rails
{
    std::vector<int> counts;
    int chosen = -1;
};
offered_rails offered_rails_of(int least, int most, int preferred);
} // namespace zel::doors

class TfrDoors : public QFrame
{
public:
    using door_type = std::pair<std::string, zel::doors::door_factory*>;

    explicit TfrDoors(QWidget* parent = nullptr);
    ~TfrDoors() override;

    // Replaces the door types and refills the type combo (the first type chosen).
    void set_door_types(const std::vector<door_type>& types);
    // The end-side boards: only this one, or this one after those given.
    void set_end_side_board(const board_info* board);
    // Selects the rails entry when the line offers it (its change handler
    // does not run); the measuring button follows.
    void select_rails_entry(int index);
    void add_end_side_board(const board_info* board);
    // The captions of the labels and of both combos.
    void translate();

    // The published handlers.
    void cbNumberRailsChange();
    // Starts measuring a new system from a builder that has forgotten the
    // last measurement: rails, door type, the room's height, the door count
    // left to the door group; then the measuring tool.
    void sbDoorMeasureClick();
    void cmbDoorTypeChange();
    // One loose door of the chosen type.
    void sbExtraDoorClick();
    // Several boards: the board menu at the button; else a new end side (in
    // the one board) to the precise placing tool, in the boards' measuring mode.
    void sbEndSideClick();
    // A board item of pmEndSides: an end side in that board, placed as above.
    void EndSideClick(QAction* item);

    const std::vector<const board_info*>& get_end_side_boards() const { return m_end_side_boards; }

    zel::doors::door_factory* get_factory() const { return m_factory; }
    const zel::doors::doors_info* get_line_descriptor() const { return m_line_descriptor; }
    const std::vector<int>& get_rail_counts() const { return m_rail_counts; }

    QToolButton* sbDoorMeasure;
    QToolButton* sbExtraDoor;
    QToolButton* sbEndSide;
    QFrame* pnlMatch;
    QToolButton* sbMatchDoors;
    QMenu* pmEndSides;
    QLabel* LabelRails;
    QLabel* lSlidingDoor;
    QLabel* lblDoorType;
    QComboBox* cbNumberRails;
    QComboBox* cmbDoorType;

private:
    void set_factory(zel::doors::door_factory* factory);
    void fill_door_types();
    void fill_rails();
    // The measuring button follows whether a type and a rails entry are chosen.
    void update_measure_button();

    // An end side, in the board when there is one, to the precise placing tool.
    static void place_end_side(const board_info* board);

    std::vector<door_type> m_door_types;
    std::vector<const board_info*> m_end_side_boards;
    zel::doors::door_factory* m_factory = nullptr;
    std::vector<int> m_rail_counts;
    zel::doors::doors_info* m_line_descriptor = nullptr;
};
