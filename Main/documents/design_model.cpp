// The design model: its set-up, the events of the object space and the undo
// history, room templates, new and closed designs.
#include "Main/documents/design_model.h"

#include "Common/collection/col_interface.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Main/app/cls_global.h"
#include "Main/app/host_window.h"
#include "Main/app/interface_impl.h"
#include "Main/collection/collection.h"
#include "Main/collection/collection_manager.h"
#include "Main/documents/data_texts.h"
#include "Main/documents/snapshot_files.h"
#include "Main/documents/undo_object.h"
#include "Main/printing/room_layer.h"
#include "graphics/texture_manager.h"
#include "modelbase/article/repositories.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/debug.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/space/wall.h"

#include <algorithm>

namespace fs = std::filesystem;

// Only the application object is bound here. The object space, assistant manager and undo history
// stay null until setup_document_model, which is why the methods below test them before use.
design_model::design_model(cls_global& global) : m_global(global) {}

// The space and the assistant manager hold plain pointers to each other, so both links are cut
// before either is freed. The undo history goes first because its callbacks work on this model.
// After close_document all three are null and nothing is left to do.
design_model::~design_model()
{
    if (m_space) {
        m_space->set_assistant_manager(nullptr);
    }
    if (m_assistants) {
        m_assistants->set_linked_object_space(nullptr);
    }
    m_undo.reset();
    m_space.reset();
    m_assistants.reset();
}

std::string design_model::translate(const std::string& key) const
{
    return m_global.translations.get_string(key);
}

// Null when no replacement is set and no collection is active, so callers have to test the result.
col_interface* design_model::collection_interface() const
{
    if (m_interface) {
        return m_interface;
    }
    return m_global.active_collection ? m_global.active_collection->get_collection_interface() : nullptr;
}

zel::host_window* design_model::window() const
{
    if (!m_global.manager) {
        return nullptr;
    }
    // The cast gives null for a host of another class, which callers see just like a window that
    // does not exist yet.
    auto* host = dynamic_cast<zel::interface_impl*>(&m_global.manager->get_host());
    return host ? host->get_window() : nullptr;
}

void design_model::setup_document_model()
{
    // A second call does nothing while a space exists; after close_document has freed it, a call
    // builds everything anew.
    if (m_space) {
        return;
    }
    register_room_layer(m_global.layers, &m_global.translations);
    m_global.document_file.clear();
    m_global.order.reset();

    m_space = std::make_unique<zel::object_space>(&m_global.translations);
    m_space->on_view_refresh = [this](zel::object*) {
        // The window is looked up at each event and not kept, since it may register with the host
        // after this set-up or be gone later.
        if (zel::host_window* w = window(); w && m_global.refresh_enabled) {
            w->refresh();
        }
    };
    m_space->on_snapshot = [this](zel::object*) { push_snapshot_checked(); };
    m_space->on_revert = [this](zel::object*) { reload_current(); };

    m_assistants = std::make_unique<zel::assistant_manager>(&m_global.translations);
    m_assistants->set_linked_object_space(m_space.get());
    m_assistants->set_use_assistants(m_global.use_assistants);
    m_space->set_assistant_manager(m_assistants.get());

    try {
        // The history reaches the design through these two callbacks, one writing it to a snapshot
        // file and the other reading it back.
        m_undo = std::make_unique<undo_object>(
            m_global.undo_folder, [this](const fs::path& file) { return save_snapshot_file(file); },
            [this](const fs::path& file) { load_snapshot(file); });
        m_undo->on_change = [this] { on_undo_changed(); };
    } catch (const std::exception& e) {
        // The program goes on without a history: m_undo stays null, undo and redo do nothing, and
        // push_snapshot_checked reports a failure.
        get_debug().log(DEBUG_ERROR, std::string("No undo history: ") + e.what());
    }
    // What saves of ended runs left goes first: their lists of designs name
    // the folders. Then, without a run to recover, what ended runs left.
    remove_stale_save_leftovers();
    if (!m_global.non_orderly_exit) {
        remove_orphaned_snapshots();
    }

    zel::register_room_object_classes(&m_global.translations);
    if (m_global.manager) {
        if (auto* host = dynamic_cast<zel::interface_impl*>(&m_global.manager->get_host())) {
            host->set_design(this);
        }
    }
}

// The pointers are copied out of the map, so adding or removing objects does not disturb a walk
// over the list. A pointer to an object deleted meanwhile would dangle.
std::vector<zel::object*> design_model::design_objects()
{
    std::vector<zel::object*> objects;
    if (m_space) {
        for (auto it = m_space->get_objectmap_begin(); it != m_space->get_objectmap_end(); ++it) {
            objects.push_back(it->second);
        }
    }
    return objects;
}

// ---- Room templates ----

bool design_model::has_design_content()
{
    if (!m_space) {
        return false;
    }
    // One physical object at the top level is enough. Without one, a remark or an entry of
    // get_eo_objects still counts as content.
    for (zel::object* o : m_space->get_toplevel_objects()) {
        if (o->is_physical_object()) {
            return true;
        }
    }
    return m_space->number_of_remarks() > 0 || !m_space->get_eo_objects().empty();
}

void design_model::apply_room_plan(const room_template_plan& plan)
{
    if (!m_space) {
        return;
    }
    m_space->clear();
    // The qualified name runs the room_object version of clear itself, without virtual dispatch,
    // in addition to the call above.
    m_space->zel::room_object::clear();
    if (m_assistants) {
        m_assistants->clear();
    }
    for (const room_wall_plan& planned : plan.walls) {
        auto* w = new zel::wall(planned.x1, planned.y1, planned.x2, planned.y2, plan.height, &m_global.translations);
        // Neighbours are linked by id and not by pointer, so wall 1 can name wall 2 as its next
        // before wall 2 has been added.
        w->set_id(planned.wall_id);
        w->set_next_wall_id(planned.next_wall_id);
        w->set_prev_wall_id(planned.prev_wall_id);
        m_space->add_object(w);
    }
    m_space->set_height(plan.height);
    m_space->plan_camera.set_position(plan.plan_camera_position);
    m_space->plan_camera.set_zoom_factor(1.0);
    m_space->front_camera.set_position(plan.front_camera_position);
    m_space->front_camera.set_direction(plan.front_camera_direction);
    m_space->front_camera.set_zoom_factor(1.0);
}

void design_model::set_room_readjusted()
{
    if (m_space) {
        m_space->set_readjusted(true);
    }
}

void design_model::use_assistants(bool on)
{
    // The setting is kept even without an assistant manager; setup_document_model hands it to the
    // one it creates.
    m_global.use_assistants = on;
    if (m_assistants) {
        m_assistants->set_use_assistants(on);
    }
}

void design_model::eval_assistant_states()
{
    if (m_assistants) {
        m_assistants->eval_assistant_states();
    }
}

// ---- New and closed designs ----

void design_model::new_document()
{
    m_left_out_types.clear();
    m_global.order.reset();
    m_global.document_file.clear();
    m_global.restored_from_undo = false;
    // This has to follow the reset of restored_from_undo, because has_unsaved_changes answers true
    // as long as that flag is set.
    update_changed_mark();
    m_global.read_dealer_data();
    if (col_interface* collection = collection_interface()) {
        m_global.charge_percentage = collection->get_charge_percentage();
        if (auto* newloadsave = find_extension<ext_collection_newloadsave>(collection, zel::extension_names::newloadsave)) {
            newloadsave->on_new_document();
        }
        // Read after on_new_document, so a price region the plug-in sets there is the one taken
        // over.
        m_global.price_region = collection->get_price_region_id();
    }
    if (zel::host_window* w = window()) {
        w->document_changed();
    }
    m_global.read_dealer_data();
}

void design_model::close_document()
{
    // Refresh events raised while the design is taken apart no longer redraw the window.
    m_global.refresh_enabled = false;
    zel::article::clear_booltree_node_repositories();
    zel::article::clear_subcode_repositories();
    clear_quick_saves();
    // The orderly end: the run's snapshots go, and with them what the next start would recover.
    if (m_undo) {
        m_undo->clear(false);
        // Written after the clear: a change event raised by it would run on_undo_changed, which
        // could set the mark again.
        undo_files::mark_changed(m_undo->folder(), m_undo->tag(), false);
        std::error_code ec;
        // The error code overload keeps a failed removal from throwing in the middle of the
        // shutdown.
        fs::remove(undo_files::designs_path(m_undo->folder(), m_undo->tag()), ec);
        m_changed_mark = -1;
    }
    m_undo.reset();
    m_design_files.clear();
    if (m_assistants) {
        m_assistants->set_linked_object_space(nullptr);
    }
    if (m_space) {
        m_space->set_assistant_manager(nullptr);
    }
    if (m_global.manager) {
        if (auto* host = dynamic_cast<zel::interface_impl*>(&m_global.manager->get_host())) {
            // The host lets go of the model before the space and the assistants are freed below.
            host->set_design(nullptr);
        }
    }
    m_space.reset();
    m_assistants.reset();
    // The widgets are released while the collections still exist; free_all below frees those.
    if (zel::host_window* w = window()) {
        w->release_collection_widgets();
    }
    if (m_global.manager) {
        // The run ends: the textures go with the OpenGL context, so the
        // plug-in's release of its own textures is not handed on.
        graphics::set_global_texture_manager(nullptr);
        m_global.manager->free_all();
    }
    m_global.active_collection = refcount_ptr<collection>();
}

// ---- Undo ----

bool design_model::push_snapshot_checked()
{
    // A stored order's design read for a moment is never a step of the open design's history.
    if (m_stored_order_read) {
        return true;
    }
    if (m_undo && m_undo->push_snapshot()) {
        // A success re-arms the message, so the next failure is told again.
        m_snapshot_failure_told = false;
        // The new step replaces every step from its number on; the first
        // step of a history holds the design it started with.
        const int step = m_undo->current_index();
        // A new design goes from step 0 to step 1 with its first snapshot; moving the unchanged
        // step along keeps it from counting as changed.
        if (step == 1 && m_unchanged_step == 0) {
            m_unchanged_step = 1;
        } else if (m_unchanged_step >= step) {
            // Saved at step 5, undone to 3 and then changed, the design gets a new step 4. The
            // saved state is gone, and -1 matches no step, so undo cannot make the design
            // unchanged. Had it been saved at step 2, undoing to 2 still would.
            m_unchanged_step = -1;
        }
        // With a new step 4, files noted at steps 4 and 5 are dropped, while one noted at step 2
        // stays.
        std::erase_if(m_design_files, [step](const design_file_at_step& file) { return file.step >= step; });
        update_changed_mark();
        return true;
    }
    if (!m_snapshot_failure_told) {
        m_snapshot_failure_told = true;
        const std::string where = m_undo ? m_undo->folder().string() : m_global.undo_folder.string();
        tell_user("UIERR_TITLE", translate("UIERR_UNDO_SNAPSHOT") + "\n" + where);
    }
    return false;
}

void design_model::note_design_file(const std::string& path)
{
    m_design_files.push_back({path, m_undo ? m_undo->current_index() : 0});
    note_design_of_run(path);
}

void design_model::note_design_of_run(const std::string& path)
{
    std::error_code ec;
    // The list is read by a later run, which may start in another working directory, so a relative
    // path would be of no use there.
    const fs::path file = fs::absolute(path, ec);
    if (m_undo && !ec && !undo_files::note_design(m_undo->folder(), m_undo->tag(), file)) {
        get_debug().log(DEBUG_ERROR, "The run's list of designs in " + m_undo->folder().string() +
                                         " does not name " + file.string());
    }
}

bool design_model::has_unsaved_changes() const
{
    // Without a history (a closed design) nothing tells of a change.
    return m_global.restored_from_undo || (m_undo && m_undo->current_index() != m_unchanged_step);
}

// This does not clear restored_from_undo, so a recovered design still counts as changed until that
// flag is reset.
void design_model::mark_unchanged()
{
    m_unchanged_step = m_undo ? m_undo->current_index() : 0;
    update_changed_mark();
}

bool design_model::can_undo()
{
    return m_undo && m_undo->can_undo();
}

bool design_model::can_redo()
{
    return m_undo && m_undo->can_redo();
}

void design_model::undo()
{
    if (m_undo) {
        m_undo->undo();
    }
}

void design_model::redo()
{
    if (m_undo) {
        m_undo->redo();
    }
}

void design_model::reload_current()
{
    if (m_undo) {
        m_undo->reload_current();
    }
}

void design_model::update_changed_mark()
{
    if (!m_undo) {
        return;
    }
    const int changed = has_unsaved_changes() ? 1 : 0;
    // The file is written only when the state differs from the last one written. The initial -1
    // equals neither 0 nor 1, so the first call always writes.
    if (changed == m_changed_mark) {
        return;
    }
    if (undo_files::mark_changed(m_undo->folder(), m_undo->tag(), changed != 0)) {
        // Remembered only after a successful write, so a failed one is tried again at the next
        // call.
        m_changed_mark = changed;
    } else {
        get_debug().log(DEBUG_ERROR, "The run's changed mark not written: " +
                                         undo_files::changed_mark_path(m_undo->folder(), m_undo->tag()).string());
    }
}

void design_model::on_undo_changed()
{
    update_changed_mark();
    design_dependents_changed();
    if (zel::host_window* w = window()) {
        w->update_undo_actions();
    }
}

// The assistants are evaluated last, after the plug-in and the environment calculation have had
// their turn, and only while their use is switched on.
void design_model::design_dependents_changed()
{
    if (col_interface* collection = collection_interface()) {
        collection->on_design_changed();
    }
    if (m_space) {
        m_space->calc_env_dependencies();
    }
    if (m_global.use_assistants && m_assistants) {
        m_assistants->eval_assistant_states();
    }
}

void design_model::tell_failure(const std::string& text_key, const std::string& reason)
{
    tell_user("UIERR_TITLE", translate(text_key) + (reason.empty() ? "" : "\n" + reason));
}

// The caption is a key translated here, but the text is shown as given, so callers translate it
// beforehand.
void design_model::tell_user(const std::string& caption_key, const std::string& text)
{
    platform::ui::tell(platform::ui::current_user_interaction(), translate(caption_key), text,
                       platform::ui::icon::error);
}

void design_model::handle_global_message(const std::string& message)
{
    // Any other message is ignored, and so is this one while there is no main window.
    if (message == "ZEL2_EDIT_ORDER") {
        if (zel::host_window* w = window()) {
            w->edit_order();
        }
    }
}

std::string design_model::get_data_text(const std::string& key) const
{
    // The leading :: selects the free function; without it the name would find this member, which
    // takes only the key.
    return ::get_data_text(m_global, key);
}
