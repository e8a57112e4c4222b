// Three small frames of the door-system measuring wizard and dialogs:
// - TfrPosition: the plan position of one corner of a measured opening as
//   its four distances to the room's walls (back, front, left, right), with
//   an arrow and a cross marking the point and the distance being edited.
// - TfrWallAttachment: how one end of a door system is fixed to the wall (a
//   wall attachment or none) and the plinth along the wall with its depth.
// - TfrBlendeHeight: the height of a door system divided into the blende
//   above the doors and the door frame's height.
// Each reports a change to its owner through on_change and never writes to
// the model itself. Lengths are tenths of a millimetre; the fields show
// whole millimetres. A text that is no whole number restores the value the
// field showed and changes nothing.
#pragma once

#include "catalogue/doors/assembly/system_builder2.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace util {
class member_wrapper;
}

namespace zel {
class arrow;
class crosshair;
class object_space;
} // namespace zel

// The marks and distances of one position frame.
struct distance_marker
{
    int x = 0;
    int z = 0;
    // 0 back (towards smaller z), 1 front, 2 left (smaller x), 3 right.
    int distances[4] = {0, 0, 0, 0};
    int highlighted = 0;
    // Null until attached.
    zel::object_space* space = nullptr;
    // Owned; in the space while attached, hidden until an edit is entered.
    zel::arrow* arrow = nullptr;
    zel::crosshair* crosshair = nullptr;
};

namespace zel::ui {
class range_line;
}

class TfrPosition : public QWidget
{
public:
    explicit TfrPosition(QWidget* parent = nullptr);
    ~TfrPosition() override;

    // Rounded to whole millimetres (to_mm); the distances follow.
    void set_point(int x, int z);
    int get_x() const { return m_marker.x; }
    int get_z() const { return m_marker.z; }
    int get_distance(int index) const { return m_marker.distances[index]; }
    const distance_marker& get_marker() const { return m_marker; }
    void set_active(bool active);
    // Once: the marks go into the host's object space.
    void attach_to_space();
    // The fields from the distances.
    void refresh();
    // (frame, edited index, new z, new x).
    std::function<void(TfrPosition&, int, int, int)> on_change;
    // The four distances' ranges told on the line under the frame's title
    // (each from 0 to the room's extent through the point along its axis:
    // a distance beyond it would put the corner outside the room).
    void watch_ranges(zel::ui::range_line& line, const QString& title);

    // ---- Event handlers ----
    void eEditEnter(QLineEdit* edit);
    void eEditExit(QLineEdit* edit);

    // ---- Controls ----
    QGroupBox* GroupBox1;
    QLineEdit* eUp;
    QLineEdit* eDown;
    QLineEdit* eLeft;
    QLineEdit* eRight;
    QLabel* imgDistBack1;
    QLabel* imgDistFront1;
    QLabel* imgDistLeft1;
    QLabel* imgDistRight1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int index_of(const QLineEdit* edit) const;
    void compute_distances();
    void update_arrow();
    void changed_view() const;

    distance_marker m_marker;
    // The fields' ranges only (the frame reads the texts itself).
    int m_shown[4] = {0, 0, 0, 0};
    std::vector<std::unique_ptr<util::member_wrapper>> m_ranges;
};

class TfrWallAttachment : public QWidget
{
public:
    explicit TfrWallAttachment(QWidget* parent = nullptr);
    ~TfrWallAttachment() override;

    void set_wall_end(const zel::doors::wall_snap_params& end);
    void get_wall_end(zel::doors::wall_snap_params& end) const;
    const zel::doors::wall_snap_params& wall_end() const { return m_end; }
    void set_active(bool active);
    void refresh();
    void update_enabled();
    void translate();
    // (frame, the record).
    std::function<void(TfrWallAttachment&, zel::doors::wall_snap_params*)> on_change;

    // ---- Event handlers ----
    void cbAttachmentClick();
    void cbPlinthClick();
    void ePlinthDepthExit();
    void FrameEnter();
    void FrameExit();

    zel::crosshair* get_crosshair() const { return m_crosshair; }

    // ---- Controls ----
    QGroupBox* grpWallAttachment;
    QCheckBox* cbAttachment;
    QCheckBox* cbPlinth;
    QLineEdit* ePlinthDepth;
    QLabel* lblPlinthDepth;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A wall attachment beside a plinth deeper than 23 mm is the straight one.
    void keep_attachment_fitting();
    void changed();
    void on_focus_changed(QWidget* old_focus, QWidget* new_focus);

    zel::doors::wall_snap_params m_end;
    zel::crosshair* m_crosshair = nullptr;
    zel::object_space* m_space = nullptr;
    bool m_busy = false;
};

namespace zel::ui {
class range_line;
}

class TfrBlendeHeight : public QWidget
{
public:
    // The least door frame height a typed value may leave.
    static constexpr int min_frame_height = 10000;

    explicit TfrBlendeHeight(QWidget* parent = nullptr);
    ~TfrBlendeHeight() override;

    void set_heights(int total, int blende, bool notify);
    int get_frame_height() const { return m_frame_height; }
    int get_blende_height() const { return m_blende_height; }
    int get_total_height() const { return m_total_height; }
    void translate();
    // (frame, blende height, frame height).
    std::function<void(TfrBlendeHeight&, int, int)> on_change;

    // ---- Event handlers ----
    void leBlendeHeightExit();
    void leFrameHeightExit();
    void leBlendeHeightEnter();
    void leFrameHeightEnter();
    // Enter moves the focus to the other field (which commits this one).
    void leBlendeHeightKeyPress(int key);
    void leFrameHeightKeyPress(int key);

    // ---- Controls ----
    QGroupBox* gbBlendeHeight;
    QLabel* imgBlendeHeight;
    QLabel* imgFrameHeight;
    QLabel* lblBlendeHeight;
    QLabel* lblFrameHeight;
    QLineEdit* leBlendeHeight;
    QLineEdit* leFrameHeight;
    // The range of the field with the focus, or why its text is refused.
    QLabel* lblRange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The frame height held between the least frame height and the total
    // (a blende never below 0), the blende following.
    void hold_frame_height();
    void committed();
    // The fields' ranges for the total height: a blende from 0, a door
    // frame from the least frame height, both up to what the total leaves.
    void set_ranges();
    // Whether the field's text was taken (a refused one stays, marked).
    bool taken(const QLineEdit* field) const;

    std::vector<std::unique_ptr<util::member_wrapper>> m_bindings;
    zel::ui::range_line* m_range_line = nullptr;
    int m_blende_height = 0;
    int m_frame_height = 0;
    int m_total_height = 0;
};
