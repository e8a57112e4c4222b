// The door-system tool and the wall-attachment tool, and their start commands.
#include "catalogue/doors/assembly/doors_mouse_tools.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/doors/assembly/builder_operations.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/doors_util.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/assembly/snap_visitors.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/part_base/refusal_beep.h"
#include "catalogue/part_base/slope_record.h"
#include "graphics/projection.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/floor_middle.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"
#include "modelbase/space/wall_obstacle.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace zel::doors {

namespace {

// Turns mouse moves and clicks into work for the shared system builder and the installed builder
// operations. A move looks for something to snap to and adjusts the preview box; a click then acts
// on what the last move left behind, so the tools depend on moves arriving before clicks. The
// wizard, the dialog and the operations are plugged in from outside and may be absent, which is
// tested before use. A tool finishes through the host's neutral mode, and a completed change
// pushes an undo step.
p_interface* test_host = nullptr;
system_measure_wizard measure_wizard;
wall_attachment_dialog attachment_dialog;
// Not owned: whoever installs the operations keeps them alive until another pointer or null is
// installed.
builder_operations* installed_operations = nullptr;

p_interface* host()
{
    return test_host ? test_host : current_host();
}

object_space* host_space()
{
    p_interface* h = host();
    return h ? h->get_object_space() : nullptr;
}

// The plan point under the view point (x, y) in the host's view.
plan_point plan_point_at(int x, int y)
{
    // Both the camera and the projector are needed for the host's own view; if either is missing,
    // the one-argument unprojection is used instead.
    p_interface* h = host();
    camera* cam = h ? h->get_view_camera() : nullptr;
    projector* proj = h ? h->get_view_projector() : nullptr;
    const vector3<double> view_point(x, y, 0.0);
    return flatten(cam && proj ? unproject(view_point, *cam, *proj) : unproject_point(view_point));
}

vector3<int> rounded(const plan_point& p)
{
    return round_vector(expand(p));
}

// A new preview box of side d in the host's design; null without a design.
std::unique_ptr<placebox> make_preview()
{
    object_space* space = host_space();
    if (!space) {
        log_error("door-system tools: no design to draw in");
        return nullptr;
    }
    // The box starts as a cube with the system depth as its edge, so it already has a sensible
    // size before a start point is known.
    const int d = get_system_builder()->get_system_depth();
    auto box = std::make_unique<placebox>(&catalogue_translations);
    box->set_position(vector3<int>(0, 0, 0));
    box->set_size(vector3<int>(d, d, d));
    space->add_object(box.get());
    return box;
}

// The tool ends in the neutral mode; the view shows at once what the click
// made (the new system), not the tool's last preview.
void end_tool()
{
    if (p_interface* h = host()) {
        h->neutral_mode();
        h->refresh();
    }
}

// What the door-system tool wants next, on the status line ("" clears it).
void tell_next_click(const char* key)
{
    if (p_interface* h = host()) {
        h->set_status_text(0, key ? catalogue_translations.get_string(key) : std::string());
    }
}

// Ends the tool when the click's work is done, also when it fails.
struct tool_ender
{
    // Not copyable, because each copy would end the tool once more when destroyed.
    tool_ender() = default;
    tool_ender(const tool_ender&) = delete;
    tool_ender& operator=(const tool_ender&) = delete;
    ~tool_ender() { end_tool(); }
};

// An attachment whose system is gone (deleted by another path) is passed
// over; it is told once per attachment.
void tell_orphan(const wall_attachment& a)
{
    // The set outlives single runs of the tool. Mouse moves call this over and over, so without it
    // one orphan would fill the log.
    static std::set<std::string> told;
    if (told.insert(a.get_id()).second) {
        log_error("wall-attachment tool: the attachment \"" + a.get_id() + "\" belongs to no door system; it is passed over");
    }
}

// The text completes the logged sentence, as in "cannot build a system here". Callers must still
// test the result for null.
builder_operations* operations_or_log(const char* what)
{
    builder_operations* ops = get_builder_operations();
    if (!ops) {
        log_error(std::string("door-system tools: the system builder cannot ") + what + " here");
    }
    return ops;
}

} // namespace

builder_operations::~builder_operations() = default;

builder_operations* get_builder_operations()
{
    return installed_operations;
}

void set_builder_operations(builder_operations* operations)
{
    installed_operations = operations;
}

// Hands back the previous wizard, so a caller can put it back later; an empty one makes the second
// click stop with a log entry.
system_measure_wizard set_system_measure_wizard(system_measure_wizard wizard)
{
    return std::exchange(measure_wizard, std::move(wizard));
}

wall_attachment_dialog set_wall_attachment_dialog(wall_attachment_dialog dialog)
{
    return std::exchange(attachment_dialog, std::move(dialog));
}

void set_doors_tools_host(p_interface* h)
{
    test_host = h;
}

// ---- Door-system tool ----

doors_mouse_handler::doors_mouse_handler() = default;

doors_mouse_handler::~doors_mouse_handler() = default;

void doors_mouse_handler::activate()
{
    m_preview = make_preview();
    tell_next_click("HINT_DOORSYSTEM_START");
}

// Clears the started flag and the handler as well as the box, so the next activation waits for a
// first click again and does not continue from an old start.
void doors_mouse_handler::deactivate()
{
    m_preview.reset();
    m_handler = nullptr;
    m_started = false;
    tell_next_click(nullptr);
}

void doors_mouse_handler::mouse_move(QObject*, shift_state, int x, int y)
{
    object_space* space = host_space();
    if (!space || !m_preview) {
        return;
    }
    system_builder2* builder = get_system_builder();
    const plan_point m = plan_point_at(x, y);
    const double d = builder->get_system_depth();
    // Until the first click, every move chooses the start afresh. Both sides are reset first, so
    // an end found by an earlier move does not linger in the builder.
    if (!m_started) {
        builder->set_side(0, wall_space_end());
        builder->set_side(1, wall_space_end());
        m_handler = find_start_handler(*space, m, builder);
        const snap_reference ref = m_handler->get_reference();
        builder->set_end_point(0, ref.origin);
        // The box is shifted by half the depth across the snapped direction, so that the snap
        // point lies on its centre line. With depth 600 and angle 0 the offset is (0, -300).
        m_preview->set_position(rounded(ref.origin + rotate(plan_point(0.0, -d / 2.0), ref.angle)));
        m_preview->set_rotation(ref.angle);
        return;
    }
    if (!m_handler) {
        return;
    }
    // The handler is now fixed, and only the direction and length follow the mouse. Its reference
    // origin, not the snapped start, is the base for measuring both.
    const snap_reference ref = m_handler->get_reference();
    const plan_point v = m - ref.origin;
    const double a = m_handler->snap_angle(geometry::global_angle(v));
    const plan_point u = rotate(plan_point(1.0, 0.0), a);
    // The start is asked for again on every move because it may depend on the snapped angle.
    const plan_point start = m_handler->snap(a);
    // Projects the mouse onto the snapped direction. With v = (300, 40) and a snapped angle of 0,
    // u is (1, 0), the dot product is 300, and the end lies 300 along u from the start; the
    // sideways 40 is dropped.
    const plan_point raw_end = start + u * dot(u, v);
    object_space* preview_space = m_preview->get_object_space();
    // The end is cut at the walls before the search, so snapping looks around the reachable end
    // and not around a point behind a wall.
    const plan_point end = clip_at_walls(preview_space ? *preview_space : *space,
                                         geometry::line_segment(start, raw_end));
    builder->set_end_point(0, start);
    // What the previous move found at the end must not stay when nothing
    // with an end record is found now.
    builder->set_side(1, wall_space_end());
    // One search object visits the room objects and then the guides, so both compete within the
    // same radius. The plain clipped end is used only when neither gives a hit.
    directed_snap_visitor search(end, u, snap_radius, builder);
    visit_room_objects(*space, search);
    visit_guides(*space, search);
    if (!search.has_found()) {
        builder->set_end_point(1, end);
    }
    // The error state set here is read again by the second click, which refuses to build while it
    // is set. Without operations the box is left as it was.
    if (builder_operations* ops = get_builder_operations()) {
        ops->update_preview(*space, *m_preview);
        if (ops->preview_has_error(*space, *m_preview)) {
            m_preview->set_error_state(1);
        } else {
            m_preview->reset_error_state();
        }
    }
}

void doors_mouse_handler::mouse_down(QObject*, mouse_button button, shift_state, int, int)
{
    if (button == mb_right) {
        end_tool();
        return;
    }
    // The first click only sets the flag; the start itself was stored by the preceding move and
    // stays tied to that handler.
    if (!m_started) {
        m_started = true;
        tell_next_click("HINT_DOORSYSTEM_END");
        return;
    }
    // From here on every return ends the tool, including a cancelled wizard or a failed build.
    tool_ender ender;
    system_builder2* builder = get_system_builder();
    builder->order_ends();
    plan_point middle;
    // The middle is valid only when the call succeeds; otherwise the system keeps the facing it
    // has.
    if (object_space* space = host_space(); space && floor_middle(*space, middle)) {
        builder->face_toward(middle);
    }
    if (!m_preview) {
        return;
    }
    if (!measure_wizard) {
        log_error("door-system tool: no measuring wizard to confirm the system");
        return;
    }
    // The wizard also receives the preview, so the error state is read after it returns, and an OK
    // on a faulty preview still builds nothing.
    const int result = measure_wizard(*builder, *m_preview);
    if (result != 1 || m_preview->get_error_state() != 0) {
        return;
    }
    object_space* space = host_space();
    builder_operations* ops = operations_or_log("build a system");
    if (!space || !ops) {
        return;
    }
    // An undo step is pushed only after a successful build, so a failed one adds no step.
    if (ops->build_system(*space, true)) {
        if (p_interface* h = host()) {
            h->push_undo();
        }
    }
}

// ---- Wall-attachment tool ----

wall_attachment_mouse_handler::wall_attachment_mouse_handler() = default;

wall_attachment_mouse_handler::~wall_attachment_mouse_handler() = default;

void wall_attachment_mouse_handler::activate()
{
    m_target = nullptr;
    m_preview = make_preview();
}

void wall_attachment_mouse_handler::deactivate()
{
    m_preview.reset();
    m_target = nullptr;
}

void wall_attachment_mouse_handler::mouse_move(QObject*, shift_state, int x, int y)
{
    const plan_point m = plan_point_at(x, y);
    // Searches the design the preview box stands in, which is also where the box is moved.
    object_space* space = m_preview ? m_preview->get_object_space() : nullptr;
    if (!space) {
        return;
    }
    m_target = nullptr;
    // The limit shrinks with each hit, and the comparison is strict: of distances 40, 25 and 25
    // within the radius, the first 25 wins.
    double best = snap_radius;
    for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
        auto* a = dynamic_cast<wall_attachment*>(it->second);
        // Attachments inside another object and side-box attachments cannot be picked.
        if (!a || a->get_parent() || dynamic_cast<side_box_wall_attachment*>(a)) {
            continue;
        }
        const double delta = distance2d(m, *a);
        // An orphan does not lower the limit, so a valid attachment farther away can still become
        // the target.
        if (delta < best && !a->get_system()) {
            tell_orphan(*a);
        } else if (delta < best) {
            best = delta;
            m_target = a;
        }
    }
    if (m_target) {
        m_preview->set_position(m_target->get_position());
        m_preview->set_rotation(m_target->get_rotation());
    } else {
        m_preview->set_position(rounded(m));
        m_preview->set_rotation(0.0);
    }
}

void wall_attachment_mouse_handler::mouse_down(QObject*, mouse_button button, shift_state, int, int)
{
    if (button == mb_right) {
        end_tool();
        return;
    }
    if (!m_target) {
        return;
    }
    // Kept in a local because the member is cleared before the attachment is deleted.
    wall_attachment* target = m_target;
    system* s = target->get_system();
    if (!s) {
        log_error("wall-attachment tool: the attachment \"" + target->get_id() + "\" belongs to no door system");
        beep_refused_placing();
        return;
    }
    object_space* space = target->get_object_space();
    builder_operations* ops = operations_or_log("replace a wall attachment");
    if (!space || !ops) {
        return;
    }
    // The dialog edits this record, not the attachment. A wall is enough on its own, while an
    // obstacle also needs the side the attachment stands on.
    wall_snap_params wsp;
    object* carrier = target->get_wall();
    if (auto* w = dynamic_cast<wall*>(carrier)) {
        wsp.m_wall = w;
    } else if (auto* o = dynamic_cast<wall_obstacle*>(carrier)) {
        wsp.m_obstacle = o;
        wsp.m_side = target->get_wall_side();
    } else {
        log_error("wall-attachment tool: the attachment \"" + target->get_id() + "\" stands at no wall");
        beep_refused_placing();
        return;
    }
    // Any missing link from the system to its ceiling rail gives 0 tracks.
    const inner_system* inner = s->get_inner_system();
    const frame* f = inner ? inner->get_frame() : nullptr;
    const ceiling_rail* rail = f ? f->get_ceiling_rail() : nullptr;
    const int tracks = rail ? static_cast<int>(rail->get_track_count()) : 0;
    const int width = s->get_width();
    const int depth = s->get_depth();
    // The centre line runs at half the depth from local x = 0 to x = width, in plan coordinates.
    const plan_point centre_start = flatten(s->local_to_world(vector3<double>(0.0, 0.0, depth / 2.0)));
    const plan_point centre_end = flatten(s->local_to_world(vector3<double>(width, 0.0, depth / 2.0)));
    const plan_point dir = rotate(plan_point(1.0, 0.0), target->get_rotation());
    plan_point p;
    // The width test comes first because the direction is divided by the width.
    if (width <= 0 || !ops->get_attachment_point(centre_start, (centre_end - centre_start) / double(width), wsp, p)) {
        log_error("wall-attachment tool: the system's centre line misses the wall of \"" + target->get_id() + "\"");
        beep_refused_placing();
        return;
    }
    // Rounds to the nearest whole degree, so 89.6 becomes 90 and counts as aligned, while 45 does
    // not. The flag also needs exactly two tracks.
    const int whole_degrees = static_cast<int>(std::floor(s->get_rotation() + 0.5));
    wsp.m_aligned_two_tracks = tracks == 2 && whole_degrees % 90 == 0 && whole_degrees >= -180 && whole_degrees <= 180;
    if (!attachment_dialog) {
        log_error("wall-attachment tool: no wall-attachment dialog to edit the attachment");
        return;
    }
    // A cancelled dialog returns before the ender exists, so the tool stays active and another
    // attachment can be picked.
    if (attachment_dialog(wsp) != 1) {
        return;
    }
    tool_ender ender;
    // Cleared first, so the tool holds no pointer to the deleted object when the ender runs at
    // scope exit.
    m_target = nullptr;
    // Zero means no attachment is wanted: the old one is removed and the system keeps its size.
    if (wsp.m_attachment != 0) {
        const bool right = s->get_wall_attachment(true) == target;
        const int h = right ? 1 : 0;
        wall_attachment* a = ops->create_wall_attachment(wsp, p, dir, depth, tracks, *space);
        if (a) {
            if (right) {
                // Measures the system's right end in the new attachment's own x. If it lies at 100
                // and the attachment is 60 wide, the system grows by 40; a negative result shrinks
                // it.
                const double x1 = a->world_to_local(s->local_to_world(vector3<double>(width, 0.0, 0.0))).x;
                const double grow = x1 - a->get_width();
                s->set_width(static_cast<int>(width + grow));
            } else {
                const double x0 = a->world_to_local(vector3<double>(s->get_position())).x;
                const double grow = x0 - a->get_width();
                // At the left end the origin must move as well, or the right end would shift. With
                // width 2000 and growth 40, the origin moves 40 to the left and the width becomes
                // 2040, so the right end stays put.
                s->set_position(round_vector(s->local_to_world(vector3<double>(-grow, 0.0, 0.0))));
                s->set_width(static_cast<int>(width + grow));
            }
            slope_fit fit;
            // Fitted after the resize, so the slope is found for the system's new extent; only the
            // record of the changed end is used.
            fit.fit_object(s, nullptr, space, 0);
            const slope_record& record = fit.get_record(h);
            slope room_slope;
            room_slope.set_slope(record.depth, record.height);
            if (!(room_slope == s->get_slope(h))) {
                s->set_slope(h, room_slope);
            }
            s->set_side_slope(h, side_slope());
            // The link runs both ways, so the system and the new attachment are joined and the old
            // one is detached before it is deleted.
            s->set_wall_attachment(right, a);
            a->set_system(s);
            target->set_system(nullptr);
        }
    }
    // Taken out of the design before deletion, since the next move walks the object map and would
    // otherwise meet a dangling pointer.
    space->remove_object(target);
    delete target;
    if (p_interface* hst = host()) {
        hst->push_undo();
    }
}

// ---- The tools and their commands ----

namespace {

struct tools
{
    std::unique_ptr<doors_mouse_handler> doors;
    std::unique_ptr<wall_attachment_mouse_handler> attachments;
};

tools& the_tools()
{
    static tools t;
    return t;
}

} // namespace

// Made on first use, and made anew if asked for after a release. The reference is valid only until
// then.
doors_mouse_handler& get_doors_mouse_handler()
{
    tools& t = the_tools();
    if (!t.doors) {
        t.doors = std::make_unique<doors_mouse_handler>();
    }
    return *t.doors;
}

wall_attachment_mouse_handler& get_wall_attachment_mouse_handler()
{
    tools& t = the_tools();
    if (!t.attachments) {
        t.attachments = std::make_unique<wall_attachment_mouse_handler>();
    }
    return *t.attachments;
}

// The door-system tool keeps a plain pointer to a snap handler, so the tools go before the
// handlers.
void release_doors_mouse_tools()
{
    tools& t = the_tools();
    t.attachments.reset();
    t.doors.reset();
    release_snap_handlers();
}

// Does nothing without a host, and then the tool is not created either.
void start_door_measuring()
{
    if (p_interface* h = host()) {
        h->set_mouse_handler(&get_doors_mouse_handler());
    }
}

void start_place_wall_attachment()
{
    if (p_interface* h = host()) {
        h->set_mouse_handler(&get_wall_attachment_mouse_handler());
    }
}

} // namespace zel::doors
