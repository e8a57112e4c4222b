// TfrDoors: the panel with which a sliding-door catalogue frame starts a new
// door system: the door type (cmbDoorType) of the frame's line, the number
// of rails (cbNumberRails) the line offers, and the measuring button
// (sbDoorMeasure) that hands the type, the rails and the room height to the
// system builder and starts the door measuring tool. A frame gives the panel
// its door types (caption key, door factory). While no rails entry is chosen
// or no type is set (a type whose line is unknown offers no rails), the
// measuring button is disabled.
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

class QComboBox;
class QLabel;
class QToolButton;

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
} // namespace zel::doors

class TfrDoors : public QFrame
{
public:
    using door_type = std::pair<std::string, zel::doors::door_factory*>;

    explicit TfrDoors(QWidget* parent = nullptr);
    ~TfrDoors() override;

    // Replaces the door types and refills the type combo (the first type chosen).
    void set_door_types(const std::vector<door_type>& types);
    // The captions of the labels and of both combos.
    void translate();

    // The published handlers.
    void cbNumberRailsChange();
    // Starts measuring a new system from a builder that has forgotten the
    // last measurement: rails, door type, the room's height, the door count
    // left to the door group; then the measuring tool.
    void sbDoorMeasureClick();
    void cmbDoorTypeChange();

    zel::doors::door_factory* get_factory() const { return m_factory; }
    const zel::doors::doors_info* get_line_descriptor() const { return m_line_descriptor; }
    const std::vector<int>& get_rail_counts() const { return m_rail_counts; }

    QToolButton* sbDoorMeasure;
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

    std::vector<door_type> m_door_types;
    zel::doors::door_factory* m_factory = nullptr;
    std::vector<int> m_rail_counts;
    zel::doors::doors_info* m_line_descriptor = nullptr;
};
