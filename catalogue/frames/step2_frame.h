// zel::doors::step2_frame: the frame of the measuring wizard's second step
// (measure_step2.h), one class for the 21 lines, laid out by its line's row
// of the member table: the profile choice, the floor-rail choice of a
// rolling system and the blende-height sub-frame; the wall-attachment
// sub-frames keep the builder's end records without showing them. The frame
// is the step's page (step2_page): it reports each choice through the page's
// closures and writes nothing itself. install_step2_frames() makes it the
// frame of every step (the plug-in's start calls it).
//
// The blende-height and wall-attachment sub-frames belong to the measuring
// wizard's frames; the frame reaches them through blende_height_part and
// wall_attachment_part, made by step2_sub_frame_makers(): the plug-in's start
// registers the wizard's frames there; without it plain parts stand in.
#pragma once

#include "catalogue/doors/assembly/measure_step2.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace zel::doors {

// The blende-height sub-frame of a step's frame: the total height divided
// into blende and frame height (frame height = total - blende).
class blende_height_part
{
public:
    virtual ~blende_height_part() = default;
    virtual QWidget* widget() = 0;
    // Stores total and blende and shows them; with notify, on_change follows.
    virtual void set_heights(int total, int blende, bool notify) = 0;
    virtual int get_blende_height() const = 0;
    virtual int get_frame_height() const = 0;
    virtual void translate() = 0;
    // (blende, frame height), after every change the user makes.
    std::function<void(int, int)> on_change;
};

// A wall-attachment sub-frame of a step's frame: one end's wall record.
class wall_attachment_part
{
public:
    virtual ~wall_attachment_part() = default;
    virtual QWidget* widget() = 0;
    virtual void set_active(bool active) = 0;
    virtual bool is_active() const = 0;
    virtual void set_wall_space_point(const wall_snap_params& point) = 0;
    virtual wall_snap_params get_wall_space_point() const = 0;
    // Its own texts, then the caption of its group box.
    virtual void translate(const std::string& caption) = 0;
    // The end record after every change the user makes.
    std::function<void(const wall_snap_params&)> on_change;
};

// Makes the sub-frames of every step frame made afterwards.
struct step2_sub_frames
{
    std::function<std::unique_ptr<blende_height_part>(QWidget* parent)> blende;
    std::function<std::unique_ptr<wall_attachment_part>(QWidget* parent)> wall;
};
step2_sub_frames& step2_sub_frame_makers();

class step2_frame : public QWidget, public step2_page
{
public:
    // The line's name labels the profile buttons that have no text of their own.
    step2_frame(const step2_member& member, std::string line_name, QWidget* parent = nullptr);
    ~step2_frame() override;

    const step2_member& member() const { return m_member; }
    QWidget* widget() override { return this; }
    void translate() override;
    void set_builder(system_builder2* builder) override { m_builder = builder; }
    system_builder2* get_builder() const { return m_builder; }
    std::string get_floor_rail() const override;
    void set_floor_rail(const std::string& name) override;
    const std::string& get_floor_rail_name() const { return m_floor_rail_name; }
    int get_profile_kind() const;
    void set_profile_kind(int kind) override;
    void update_wall_attachments();
    void set_choices_locked(bool locked) override;
    void set_blende_heights(int total, int blende, bool notify) override;

    // ---- Handlers (the clicks of the pairs and of the box) ----
    void SelectStdFloorrail();
    void SelectCarpetFloorrail();
    void SelectInlaidFloorrail();
    // The profile choice of that index in the row.
    void select_profile(int index);
    void cbDoubleSidedClick();

    blende_height_part& blende() { return *m_blende; }
    wall_attachment_part& wall_attachment(int end) { return *m_walls[end == 0 ? 0 : 1]; }

private:
    struct rail_pair
    {
        QToolButton* speed = nullptr;
        QRadioButton* radio = nullptr;
    };
    void build_floor_rails();
    void build_profiles();
    rail_pair make_rail_pair(const char* speed, const char* radio, int x, bool shown);
    void select_rail(rail_pair& pair);
    void report_profile_kind();
    void report_floor_rail();

    const step2_member& m_member;
    std::string m_line_name;
    std::string m_floor_rail_name;
    system_builder2* m_builder = nullptr;
    QGroupBox* m_gb_profile = nullptr;
    QGroupBox* m_gb_desired_width = nullptr;
    QGroupBox* m_gb_floor_rail = nullptr;
    QLineEdit* m_max_door_width = nullptr;
    QCheckBox* m_double_sided = nullptr;
    QFrame* m_shape = nullptr;
    rail_pair m_std;
    rail_pair m_carpet;
    rail_pair m_inlaid;
    std::vector<QToolButton*> m_profile_speed;
    std::vector<QRadioButton*> m_profile_radio;
    std::unique_ptr<blende_height_part> m_blende;
    std::unique_ptr<wall_attachment_part> m_walls[2];
};

// Makes step2_frame the frame of every step made afterwards
// (set_step2_page_maker); release_step2_frames() takes the maker away.
void install_step2_frames();
void release_step2_frames();

} // namespace zel::doors
