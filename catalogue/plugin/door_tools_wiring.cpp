// The door-system seams, installed at the plug-in's start.
#include "catalogue/plugin/door_tools_wiring.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/loaded_catalogue.h"
#include "catalogue/dialogs/blende_height_form.h"
#include "catalogue/dialogs/ceiling_reducers_form.h"
#include "catalogue/dialogs/door_properties_form.h"
#include "catalogue/dialogs/edit_sizes_forms.h"
#include "catalogue/dialogs/edit_subgroups_form.h"
#include "catalogue/dialogs/light_rail_form.h"
#include "catalogue/dialogs/position_frames.h"
#include "catalogue/dialogs/reenter_system_height_form.h"
#include "catalogue/dialogs/system_measure_form.h"
#include "catalogue/dialogs/system_properties_form.h"
#include "catalogue/dialogs/wall_attachment_form.h"
#include "catalogue/doors/assembly/builder_operations.h"
#include "catalogue/doors/assembly/doors_mouse_tools.h"
#include "catalogue/doors/core/profile_color_visitor.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/editing/door_context_menu.h"
#include "catalogue/editing/door_part_tools.h"
#include "catalogue/editing/system_cm_dispatcher.h"
#include "catalogue/frames/door_catalogue_frame.h"
#include "catalogue/frames/doors_start_panel.h"
#include "catalogue/frames/step2_frame.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/modal_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace zel::doors {

namespace {

// Forwards to the one builder.
class builder_forwarder final : public builder_operations
{
public:
    // The two parallel checks, get_attachment_point and create_wall_attachment go to static
    // functions of system_builder2 and work without a builder object. The other three methods ask
    // get_system_builder() at each call, so this class keeps no builder pointer that could go
    // stale.
    bool wall_runs_parallel(const plan_point& point, const plan_point& direction, const wall& w, double distance,
                            double tolerance, wall_snap_params& out) override
    {
        return system_builder2::wall_runs_parallel(point, direction, w, distance, tolerance, out);
    }
    bool obstacle_side_runs_parallel(const plan_point& point, const plan_point& direction, const wall_obstacle& o,
                                     double distance, double tolerance, wall_snap_params& out) override
    {
        return system_builder2::obstacle_side_runs_parallel(point, direction, o, distance, tolerance, out);
    }
    bool get_attachment_point(const plan_point& line_point, const plan_point& line_direction,
                              wall_snap_params& record, plan_point& end_point) override
    {
        return system_builder2::get_attachment_point(line_point, line_direction, record, end_point);
    }
    // Precondition: get_system_builder() answers a builder, for its pointer is used at once, here
    // and in preview_has_error and build_system.
    void update_preview(object_space& space, sloped_object& preview) override
    {
        get_system_builder()->update_preview(space, preview);
    }
    bool preview_has_error(object_space& space, sloped_object& preview) override
    {
        return get_system_builder()->preview_has_error(space, preview);
    }
    system* build_system(object_space& space, bool analyse) override
    {
        return get_system_builder()->build_system(space, analyse);
    }
    // The interface takes the space by reference and the builder by pointer, so the builder gets a
    // non-null space from here.
    wall_attachment* create_wall_attachment(const wall_snap_params& record, const plan_point& end_point,
                                            const plan_point& direction, int depth, int track_count,
                                            object_space& space) override
    {
        return system_builder2::create_wall_attachment(record, end_point, direction, depth, track_count, &space);
    }
};

// Installed by its address in wire_door_tools and recognised by the same address in
// unwire_door_tools, so it must stay one object that lives until the unwiring. It has no state of
// its own.
builder_forwarder forwarder;

// The wizard on the builder and the tool's preview, over the active window.
int run_measure_wizard(system_builder2& builder, placebox& preview)
{
    // Read once, so that the wizard's parent and the window it runs over are the same, even if the
    // active window changes in between. It is null when no window of the program is active.
    QWidget* owner = QApplication::activeWindow();
    TfSystemMeasure wizard(owner, &builder);
    // Must come before the wizard runs. The preview belongs to the calling tool and is only lent:
    // the wizard is a local object and is gone when this function returns.
    wizard.bind_preview(&preview);
    // The seam wants a number: 1 for an accepted wizard, 0 for a cancelled or closed one.
    return ui::exec_over(wizard, owner) == QDialog::Accepted ? 1 : 0;
}

// Fits start_door_measuring to the starter's signature; the host handed in is not needed.
void start_measuring_tool(p_interface&)
{
    start_door_measuring();
}

// The width of the blende-height sub-frame's place in a step frame.
constexpr int step2_blende_width = 218;

// The step frame's blende-height sub-frame.
class blende_height_frame final : public blende_height_part
{
public:
    // Narrows the frame once, here, from the outside in: the frame, then its group box, then the
    // labels. A frame 260 wide becomes 218, while one 200 wide keeps its 200, as the width is only
    // ever reduced.
    explicit blende_height_frame(QWidget* parent) : m_frame(new TfrBlendeHeight(parent))
    {
        // The step frame's place for it is narrower than the frame's own width.
        const int width = std::min(m_frame->width(), step2_blende_width);
        m_frame->setFixedSize(width, m_frame->height());
        // The group box does not follow the frame by itself, so it gets the same width; the
        // heights stay as they are.
        m_frame->gbBlendeHeight->resize(width, m_frame->gbBlendeHeight->height());
        for (QLabel* label : {m_frame->lblBlendeHeight, m_frame->lblFrameHeight, m_frame->lblRange}) {
            // Leaves 6 pixels free at the right edge. With a width of 218, a label at x = 10 may
            // be at most 218 - 10 - 6 = 202 wide; one of 150 keeps its 150.
            label->resize(std::min(label->width(), width - label->x() - 6), label->height());
        }
        // The part's own on_change is looked up when the frame reports a change, so a handler set
        // after construction, or replaced later, is the one called. The lambda holds this object's
        // address, so the part must live as long as its frame can still report changes.
        m_frame->on_change = [this](TfrBlendeHeight&, int blende, int frame_height) {
            if (on_change) {
                on_change(blende, frame_height);
            }
        };
    }
    QWidget* widget() override { return m_frame; }
    void set_heights(int total, int blende, bool notify) override { m_frame->set_heights(total, blende, notify); }
    int get_blende_height() const override { return m_frame->get_blende_height(); }
    int get_frame_height() const override { return m_frame->get_frame_height(); }
    void translate() override { m_frame->translate(); }

private:
    // Made under the parent given to the constructor and not deleted by this class; destroying the
    // part does not remove the widget.
    TfrBlendeHeight* m_frame;
};

// A step frame's wall-attachment sub-frame; its group box stays hidden, as
// in every step frame, so that clicks reach the profile buttons below.
class wall_attachment_frame final : public wall_attachment_part
{
public:
    explicit wall_attachment_frame(QWidget* parent) : m_frame(new TfrWallAttachment(parent))
    {
        m_frame->grpWallAttachment->hide();
        // As with the blende height, the handler is looked up at each change. The part's handler
        // takes a reference, so a change reported without an end is dropped here.
        m_frame->on_change = [this](TfrWallAttachment&, wall_snap_params* end) {
            if (on_change && end) {
                on_change(*end);
            }
        };
    }
    QWidget* widget() override { return m_frame; }
    void set_active(bool active) override
    {
        // Kept beside the frame's own state because is_active answers from this copy. Switch the
        // frame through this method only, or the two drift apart.
        m_active = active;
        m_frame->set_active(active);
    }
    bool is_active() const override { return m_active; }
    void set_wall_space_point(const wall_snap_params& point) override { m_frame->set_wall_end(point); }
    wall_snap_params get_wall_space_point() const override { return m_frame->wall_end(); }
    void translate(const std::string& caption) override
    {
        m_frame->translate();
        // Set after the frame has translated itself, so that the caption the step frame asked for
        // is the one that stays.
        m_frame->grpWallAttachment->setTitle(QString::fromStdString(catalogue_translations.get_string(caption)));
    }

private:
    TfrWallAttachment* m_frame;
    bool m_active = false;
};

// The step frames' plain makers, kept while the real sub-frames are installed.
std::optional<step2_sub_frames> plain_sub_frames;

} // namespace

// Fills each seam that unwire_door_tools empties, so a seam added here needs its counterpart
// there. The dialogs look up the active window when they are opened, not at this point, when there
// may be none yet.
void wire_door_tools()
{
    set_builder_operations(&forwarder);
    set_system_measure_wizard(run_measure_wizard);
    set_wall_attachment_dialog(run_wall_attachment_dialog);
    set_system_measuring_starter(start_measuring_tool);
    // The wizard's second steps show the frames' step frame.
    install_step2_frames();
    // A reference to the installed makers: the assignments below take effect at once, and makers
    // not assigned here stay as they are.
    step2_sub_frames& makers = step2_sub_frame_makers();
    if (!plain_sub_frames) {
        // Must be saved before the two assignments below. It is saved only once: a second wiring
        // without an unwiring would otherwise keep the real makers as the plain ones, and
        // unwire_door_tools would put those back.
        plain_sub_frames = makers;
    }
    makers.blende = [](QWidget* parent) -> std::unique_ptr<blende_height_part> {
        return std::make_unique<blende_height_frame>(parent);
    };
    makers.wall = [](QWidget* parent) -> std::unique_ptr<wall_attachment_part> {
        return std::make_unique<wall_attachment_frame>(parent);
    };
    // The door menus' dialogs (each answers its modal result; the menu command records the undo step or goes
    // back) and help documents.
    door_menu_dialogs menu_dialogs = get_door_menu_dialogs();
    // The set is a copy of the installed one, so entries not assigned here keep their value.
    // Nothing changes for the menus until set_door_menu_dialogs gets the finished set.
    menu_dialogs.system_properties = [](system& s) { return run_system_properties_dialog(QApplication::activeWindow(), s); };
    menu_dialogs.door_sizes = [](edit_doors& model) { return run_edit_doors_dialog(QApplication::activeWindow(), model); };
    menu_dialogs.subgroups = [](system& s) { return run_edit_subgroups_dialog(QApplication::activeWindow(), s); };
    menu_dialogs.segment_sizes = [](segmented_filling& f, bool side_by_side) {
        return run_edit_segments_dialog(QApplication::activeWindow(), f, side_by_side);
    };
    menu_dialogs.door_properties = [](door& d) { return run_door_properties_dialog(QApplication::activeWindow(), d); };
    menu_dialogs.blende_height = [](system& s) { return run_blende_height_dialog(QApplication::activeWindow(), s); };
    menu_dialogs.reenter_system_height = [](system& s) {
        return run_reenter_system_height_dialog(QApplication::activeWindow(), s);
    };
    menu_dialogs.light_rail = [](light_rail& rail) { return run_light_rail_dialog(QApplication::activeWindow(), rail); };
    menu_dialogs.reducer_count = [](ceiling_reducers& reducers) {
        return run_ceiling_reducers_dialog(QApplication::activeWindow(), reducers);
    };
    // The catalogue is looked up at each use instead of being captured, so the command does not
    // hold on to a collection that has been freed. With no catalogue loaded, nothing happens.
    menu_dialogs.open_document = [](const std::string& path, const std::string& anchor) {
        if (const loaded_catalogue* collection = get_loaded_catalogue()) {
            collection->open_plugin_document(path, anchor);
        }
    };
    set_door_menu_dialogs(std::move(menu_dialogs));
    // The door frames' soft-close tool opens the same door-properties dialog on the door clicked.
    mouse_toggle_damper::set_door_properties_dialog(
        [](door& d) { return run_door_properties_dialog(QApplication::activeWindow(), d); });
    // The door frames' profile colour lists colour through the profile colour visitor.
    set_profile_color_visitor_maker(
        [](const refcount_ptr<object_color>& color) { return new profile_color_visitor(color); });
}

// Can follow a wiring that never took place: the setters then only get empty values, and the two
// conditions skip what was not installed.
void unwire_door_tools()
{
    // Replaces the whole set by an empty one, including entries that wire_door_tools had taken
    // over unchanged.
    set_door_menu_dialogs({});
    mouse_toggle_damper::set_door_properties_dialog(nullptr);
    release_door_context_menus();
    if (plain_sub_frames) {
        // The plain makers go back as a whole. The reset after it lets a later wire_door_tools
        // save them afresh.
        step2_sub_frame_makers() = *plain_sub_frames;
        plain_sub_frames.reset();
    }
    release_step2_frames();
    set_profile_color_visitor_maker(nullptr);
    set_system_measuring_starter(nullptr);
    set_wall_attachment_dialog(nullptr);
    set_system_measure_wizard(nullptr);
    // Only this file's forwarder is taken out; operations that someone else has installed since
    // then stay.
    if (get_builder_operations() == &forwarder) {
        set_builder_operations(nullptr);
    }
}

} // namespace zel::doors
