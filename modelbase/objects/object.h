// zel::object: the root of every object placed in a design. Objects form
// trees (a parent owns its children), have a position in the parent's frame
// (int tenths of a millimetre) and a rotation about the vertical axis
// (degrees), named flags, an error state, a colour, a messenger, an id and an
// object number, and publish geomkit primitives for the views. Reading and
// writing XML is in object_xml.cpp and object_reader.h; the view filter of
// published primitives is view_filter.h.
#pragma once

#include "graphics/appearance.h"
#include "graphics/camera.h"
#include "graphics/primitives/basic_object.h"
#include "graphics/vector3.h"
#include "modelbase/colors/color_extension.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/evaluatable.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/space_hooks.h"
#include "util/refcount_ptr.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class drag_handler;

namespace xml {
class tag;
}

namespace zel {

class messaging_object;
class object_space;
class placebox;
class room_change_event;
class translation_repository;
class version;
class visitor;

// Named flag: the user cannot delete an object that carries it.
inline constexpr const char FLAG_NO_DELETE[] = "FLAG_NO_DELETE";
// Named flag: a part that another part placed by itself (not the user), and
// may take away again with the part that placed it.
inline constexpr const char FLAG_PLACED_AUTOMATICALLY[] = "FLAG_PLACED_AUTOMATICALLY";

// Error-state bit of the colour pass: the default colour was missing or
// refused and the fallback colour stands in. Only a later colour change
// clears it; reset_error_state keeps it.
inline constexpr int ERROR_STATE_DEFAULT_COLOR = 0x40000000;
inline constexpr const char ERR_DEFAULT_COLOR_MISSING[] = "ERR_DEFAULT_COLOR_MISSING";

class object : public evaluatable
{
public:
    using child_list = std::vector<object*>;

    struct published_primitive
    {
        primitives::basic_object* primitive;
        unsigned category;
        unsigned flags;
    };

    explicit object(translation_repository* repository);
    // A deep copy: the same values and flags, copies of the children, fresh
    // ids and object numbers for the copy and its children; no parent, no
    // object space, no registrations, nothing published. The children are
    // attached without on_set_parent.
    object(const object& other);
    object& operator=(const object&) = delete;

    // ---- Virtual operations, in slot order ----

    // Deletes the children and leaves the parent, the object space and every messenger.
    ~object() override;
    virtual void on_set_object_space(object_space* old_space, object_space* new_space);
    virtual void on_set_parent(object* old_parent, object* new_parent);
    // A child's id changed (it was renamed, or took a fresh id on entering
    // the object space because its id was taken there): parents that name
    // their children by id take the new one. Nothing here.
    virtual void on_child_id_changed(object* child, const std::string& old_id);
    // Called with the whole new state after it changed (0 after a reset).
    virtual void do_set_error_state(int state);
    virtual void do_reset_error_state();
    virtual void do_set_error_msg_id(const std::string& id);
    // May change the position; false refuses it. step: the placing step.
    virtual bool adapt_position(vector3<int>& position, int step);
    virtual void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position);
    virtual void before_set_position(const vector3<int>& new_position);
    virtual void on_set_rotation(double old_rotation, double new_rotation);
    // May replace the colour; false refuses it.
    virtual bool adapt_color(refcount_ptr<object_color>& color);
    virtual void on_set_color(const refcount_ptr<object_color>& old_color,
                              const refcount_ptr<object_color>& new_color);
    // removed: false when the flag was set, true when it was removed.
    virtual void on_set_flag(const std::string& name, bool removed);
    virtual void on_set_bool_property(const std::string& name, bool value);
    // What add_object offers: result true with handled false adds the child
    // the ordinary way; handled true means this operation dealt with it.
    virtual bool do_add_object(object* child, bool& handled);
    virtual void update_style();
    // A new copy of the object's own class made with its copy constructor.
    virtual object* do_clone() const = 0;
    // Publishes a primitive under a view category (view_filter.h) with the
    // publish flags. A primitive without parent gets the orientation
    // primitive as parent, one without owner id the object's id. The same
    // primitive under the same category is listed once.
    virtual void add_primitive(primitives::basic_object* primitive, unsigned category, unsigned flags);
    // Publishes the object's primitives; the base empties the list.
    virtual void do_publish(unsigned flags);
    virtual void do_read_from_xml(const xml::tag& element, const version& application,
                                  const version& collection);
    // After the whole design is read, children before parents. The base
    // rebuilds the primitives (recalc_primitives).
    virtual void on_xml_read(const version& application, const version& collection);
    // Writes the base keys (reserved names beginning with "mb_").
    virtual void do_write_to_xml(xml::tag& element) const;
    // Rebuilds the geometry; the base asks for a new publish.
    virtual void recalc_primitives();
    virtual bool accept(visitor& v, bool go_up);
    // The type identifier, the object factory's key of the class.
    virtual std::string class_id() const = 0;
    // Sets the id base; the id becomes "<base>_<object number>".
    virtual void set_id(const std::string& base_id);
    virtual bool is_toplevel_objecttype() const;
    virtual bool is_physical_object() const;
    virtual void on_message(const refcount_ptr<object_message>& message, const std::string& channel);
    // Through adapt_color, then on_set_color(old, new), then a
    // color_change_message on the object's messenger (OBJECT_PROPERTIES) when
    // the colour changed. An empty colour counts as a missing one: the
    // fallback colour is taken with ERROR_STATE_DEFAULT_COLOR. False when
    // the colour was refused or missing.
    virtual bool set_color(const refcount_ptr<object_color>& color);
    // Colours the part under a point (object coordinates); the base colours the object.
    virtual bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                           primitives::basic_object* primitive);
    virtual refcount_ptr<object_color> get_color() const;
    virtual bool allow_primitive_texturing(const primitives::basic_object* primitive) const;
    // Puts the texture on the primitive when allow_primitive_texturing allows
    // it: ids, mode, rotation, scale / repeat size, and the name as material reference.
    virtual void set_texture_for_primitive(const object_color::texture_params& params,
                                           primitives::basic_object* primitive, const std::string& name,
                                           graphics::texture_mode mode, bool rotate, double scale);
    // The texture a primitive takes from the object; false when none.
    virtual bool resolve_texture_for_prim(const primitives::basic_object* primitive,
                                          object_color::texture_params& params) const;
    // 0 plain, 1 allowed, 2 not allowed, 3 restricted.
    virtual int allow_color(const refcount_ptr<object_color>& color) const;
    virtual int allow_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                            const primitives::basic_object* primitive) const;
    virtual bool has_complex_campos() const;
    // Default camera of a view position: the point looked at and the eye, in
    // world or in object coordinates. The base looks at the origin from 2 m
    // in front (+z).
    virtual vector3<double> get_default_camorientpos(int view_position) const;
    virtual vector3<double> get_default_camorientpos_local(int view_position) const;
    virtual vector3<double> get_default_campos(int view_position) const;
    virtual vector3<double> get_default_campos_local(int view_position) const;
    virtual camera get_default_camera(int view_position) const;
    // The same for objects with a complex camera position; the base answers as above.
    virtual vector3<double> get_default_camorientpos_cpl(int view_position) const;
    virtual vector3<double> get_default_camorientpos_local_cpl(int view_position) const;
    virtual vector3<double> get_default_campos_cpl(int view_position) const;
    virtual vector3<double> get_default_campos_local_cpl(int view_position) const;
    virtual camera get_default_camera_cpl(int view_position) const;
    // The master article code of the class (by class_id) composed for this
    // object; empty without one.
    virtual std::string get_article_code() const;
    virtual bool has_article_code() const;
    virtual void select();
    virtual void deselect();
    // Marks the object and its published primitives.
    virtual void set_marked(bool marked);
    virtual bool is_marked() const;
    virtual bool has_marked_childs() const;
    virtual bool mark_for_attention_on_orderlist() const;
    // The base answers the display name.
    virtual std::string get_status_msg() const;
    // Translations of the error message id and of the listed ids.
    virtual std::string get_error_msg() const;
    virtual std::string get_error_msg(int index) const;
    // The base answers the translation of class_id.
    virtual std::string get_display_name() const;
    // The name the placing tools give the object while the box stands for it
    // (its reference and size): what it would be called once placed there.
    // The base answers the display name.
    virtual std::string get_display_name_as_placed(const placebox& box) const;
    virtual std::string get_extra_text() const;
    virtual int get_object_type() const;
    // The base answers the parent.
    virtual object* get_menu_parent(const std::string& menu_kind);
    // The object against which this object's collisions are judged; the base answers the parent.
    virtual object* get_collision_parent();
    // The collision parent for an object placed in this one; the base answers this object.
    virtual object* get_collision_parent(object* placed);
    virtual bool supports_placebox_collision_parent() const;
    // Whether this object takes the object as a child; the base takes nothing.
    virtual bool accept_object(object* o);
    // Asked of an object being placed about a candidate parent; the base asks
    // the candidate's accept_object.
    virtual bool is_valid_placement_reference(object* reference);
    // Removes the child and deletes it now; false when it is not a child.
    virtual bool delete_child(object* child);
    virtual drag_handler* get_drag_handler(const vector3<double>& view_direction);
    // The base allows deleting unless the object carries FLAG_NO_DELETE.
    virtual bool allow_delete(const vector3<double>& view_direction) const;
    virtual object* get_delete_object(const vector3<double>& view_direction);
    virtual bool allow_save_to_xml() const;
    // The object's pass over its surroundings (validation); the base does nothing.
    virtual void calc_env_dependencies();
    virtual bool is_listed() const;
    virtual void before_listing();
    virtual void after_listing();
    // 0 ignore, 1 tell me later, 2 refuse.
    virtual int on_room_changing(const room_change_event& event);
    virtual void on_room_changed(const room_change_event& event);
    // The holder whose error the views show on the object while it has none
    // of its own (a module's boards show the module's); the base answers
    // null.
    virtual const object* get_shown_error_holder() const;

    // ---- Identity ----

    const std::string& get_id() const { return m_id; }
    const std::string& get_base_id() const { return m_base_id; }
    // Unique in the process; older objects have lower numbers.
    std::int64_t get_object_number() const { return m_number; }
    translation_repository* get_repository() const { return m_repository; }
    // The copy made by do_clone (with children, fresh ids); the caller owns it.
    object* clone() const;

    // ---- Tree ----

    object* get_parent() const { return m_parent; }
    const child_list& get_child_objects() const { return m_children; }
    child_list::const_iterator child_objects_begin() const { return m_children.begin(); }
    child_list::const_iterator child_objects_end() const { return m_children.end(); }
    // The direct child with that id, or null.
    object* get_child_object(const std::string& id) const;
    // Offers the child to do_add_object; see there. The child leaves its old
    // parent when it is added; on false the caller keeps it.
    bool add_object(object* child);
    // Plain ownership without do_add_object: the child leaves its old parent,
    // joins this object's object space and gets on_set_parent. False for
    // null, for this object and for an ancestor of it. No message is sent:
    // classes that announce their children send a child_object_message.
    bool add_child_object(object* child);
    // Takes the child out without deleting it; it leaves the object space.
    bool remove_child_object(object* child);
    // Deletes every child.
    void clear_child_objects();
    void mark_for_delete(bool marked);
    bool is_marked_for_delete() const { return m_marked_for_delete; }
    // True while the object's own destruction deletes its children: what a
    // child's destructor finds of it is only its object part.
    bool is_being_destroyed() const { return m_being_destroyed; }
    // Whether an ancestor is being destroyed (the object goes with it).
    bool goes_with_an_ancestor() const;

    object_space* get_object_space() const { return m_space; }
    // Tells the object space that the object changed where no operation of
    // this class's bases saw it (a field of the class's own that its own
    // check or a neighbour's check reads): the next environment pass
    // re-checks the object and what stands near it.
    void env_changed();

    // Extra primitives that the views draw with the object in its own frame
    // (highlights and markers of tools and assistants). Not owned: whoever
    // adds a primitive takes it out again before the primitive goes.
    std::vector<primitives::basic_object*> extra_primitives;

    // Sets the space of this object and its descendants (on_set_object_space for each that changes).
    void set_object_space(object_space* space);
    // True from the start of a read of the object until its on_xml_read pass ended.
    bool is_reading_from_xml() const { return m_reading; }

    // ---- Placement ----

    const vector3<int>& get_position() const { return m_position; }
    // adapt_position, then (when the position changed) before_set_position,
    // the new position, on_set_position(old, new) and a
    // vector3i_change_message (SIZE_AND_POSITION, POSITION_CHANGED). False when refused.
    bool set_position(const vector3<int>& position);
    double get_rotation() const { return m_rotation; }
    // The axis of the rotation: (0, 1, 0).
    vector3<double> get_upvector() const { return vector3<double>(0.0, 1.0, 0.0); }
    // Stores the rotation, then on_set_rotation(old, new).
    void set_rotation(double degrees);
    // The frame in which the position is given: the parent, or what a class names instead.
    virtual const object* get_frame_parent() const;
    // World and object coordinates: local (x, z) turned by the rotation θ
    // gives (x cos θ + z sin θ, −x sin θ + z cos θ), then the position, then
    // the frame parent's transform. Integer results are rounded.
    vector3<double> local_to_world(const vector3<double>& p) const;
    vector3<int> local_to_world(const vector3<int>& p) const;
    vector3<double> world_to_local(const vector3<double>& p) const;
    vector3<int> world_to_local(const vector3<int>& p) const;
    // Carries position and rotation for the renderer; its parent is the frame parent's.
    primitives::basic_object* get_orientation_primitive() { return &m_orientation; }
    const primitives::basic_object* get_orientation_primitive() const { return &m_orientation; }
    void set_placement_step(int step) { m_placement_step = step; }
    int get_placement_step() const { return m_placement_step; }
    // Axes along which the object may be moved, and the flag kept beside them.
    void set_move_axes(const vector3b& axes) { m_move_axes = axes; }
    const vector3b& get_move_axes() const { return m_move_axes; }
    void set_move_flag(bool flag) { m_move_flag = flag; }
    bool get_move_flag() const { return m_move_flag; }

    // ---- Flags ----

    // set_flag/remove_flag call on_set_flag(name, removed) when the flag changed.
    void set_flag(const std::string& name);
    void remove_flag(const std::string& name);
    bool get_flag(const std::string& name) const { return m_flags.count(name) != 0; }
    const std::set<std::string>& get_flags() const { return m_flags; }

    // ---- Error state ----

    // A non-zero state adds its bits; 0 resets as reset_error_state does.
    // Then do_set_error_state(whole state).
    void set_error_state(int state);
    int get_error_state() const { return m_error_state; }
    // Clears every bit but ERROR_STATE_DEFAULT_COLOR, the message id and the
    // message list; then do_reset_error_state (and do_set_error_state when
    // the colour bit stays).
    void reset_error_state();
    // A pass that owns some bits clears only those: the other bits and the
    // messages stay unless no bit remains. Then do_set_error_state, or
    // do_reset_error_state when the state became 0.
    void reset_error_state(int bits);
    void set_error_msg_id(const std::string& id);
    // The message id; ERR_DEFAULT_COLOR_MISSING when none is set and the colour bit is.
    std::string get_error_msg_id() const;
    void add_error_msg_id_to_list(const std::string& id);
    // The listed message id at the index; empty out of range.
    std::string get_error_msg_id(int index) const;
    // The state the views draw the object in and the message they tell: its
    // own, or that of its get_shown_error_holder while it has none of its
    // own. Only shown: the object's own verdict stays that of its checks.
    // The message is empty without a shown error.
    int get_shown_error_state() const;
    std::string get_shown_error_msg() const;
    int get_number_of_error_ids_in_list() const;

    // ---- Colour ----

    // The registered default colour of the key, through adapt_color. Missing
    // or refused: the fallback colour (get_fallback_color) with
    // ERROR_STATE_DEFAULT_COLOR and a debug-log line; answers false.
    bool set_default_color(const std::string& key);
    void set_colored_manual(bool manual) { m_colored_manual = manual; }
    bool get_colored_manual() const { return m_colored_manual; }
    // The custom-colour details the object was coloured with (a copy; an
    // empty id: none). The object space refreshes the copies of the objects
    // that carry an id from its own extensions (evaluate_color_extensions).
    void set_color_extension(const color_extension& extension);
    const color_extension& get_color_extension() const;

    // ---- Publishing ----

    // The published primitives whose category passes the view mask
    // (view_filter.h); publishes first when an update is pending. Empty for
    // an object that is not listed.
    std::vector<primitives::basic_object*> get_primitives(unsigned mask = 0xFFFF);
    const std::vector<published_primitive>& get_published_primitives();
    // Publishes again before the next get_primitives (and tells the object
    // space, whose next environment pass re-checks the object).
    void set_need_prim_update();
    bool needs_prim_update() const { return m_need_prim_update; }
    // The flags handed to do_publish when get_primitives publishes.
    void set_publish_flags(unsigned flags);
    unsigned get_publish_flags() const { return m_publish_flags; }
    void set_layer_index(int index) { m_layer_index = index; }
    int get_layer_index() const { return m_layer_index; }
    void set_listed(bool listed) { m_listed = listed; }

    // ---- Messages ----

    // The object's own messenger.
    messaging_object* get_messenger();

    // ---- XML ----

    // Names the element by class_id, writes the keys (do_write_to_xml) and
    // the children that allow it under "mb_children".
    void write_to_xml(xml::tag& element) const;
    // Reads the element into this object with its children (created through
    // the object factory), then runs on_xml_read over the subtree.
    void read_from_xml(const xml::tag& element, const version& application, const version& collection);

protected:
    // Publishes now (the base list is emptied first).
    void publish(unsigned flags);
    // Whether anything listens on the object's messenger.
    bool has_message_listeners() const;
    // Sends the message (taken over) on the object's messenger.
    void send_to_listeners(object_message* message, const char* channel);
    // Puts position, rotation and frame parent into the orientation primitive
    // (after a class changed what get_frame_parent answers).
    void sync_orientation();
    // Takes the id as it stands, without the object number (base id and id
    // alike); classes whose ids are given from outside (walls) use it.
    void set_exact_id(const std::string& id);

private:
    friend class messaging_object;
    friend class object_reader;
    friend detail::space_place detail::place_in_space(object& o);
    friend std::uint8_t detail::place_flags(const object& o);

    // set_object_space; answers the id the object carried before its new
    // space gave it a fresh one (none when it keeps its id).
    std::optional<std::string> join_space(object_space* space);
    void attach_child(object* child);
    void detach_child(object* child);
    void apply_color(const refcount_ptr<object_color>& color);
    void take_fallback_color(const std::string& why);
    // Every change of the id goes through here, so that the object space can
    // keep its map and its ids unique (it may answer another id).
    void assign_id(std::string id);
    // The published primitives that carried the old id as owner id carry the new one.
    void retag_primitives(const std::string& old_id);
    void clear_error_msg_ids();

    translation_repository* m_repository;
    std::string m_base_id;
    std::string m_id;
    std::int64_t m_number;

    object* m_parent = nullptr;
    child_list m_children;
    object_space* m_space = nullptr;
    bool m_marked_for_delete = false;
    bool m_being_destroyed = false;
    bool m_reading = false;
    // The space's record of this object (see detail::space_place); a copy starts without one.
    std::uint8_t m_space_flags = 0;
    std::uint32_t m_space_obstacle_index = 0;
    detail::object_map_entry m_space_entry{};

    vector3<int> m_position;
    double m_rotation = 0.0;
    int m_placement_step = 0;
    vector3b m_move_axes{true, true, true};
    bool m_move_flag = true;

    std::set<std::string> m_flags;

    int m_error_state = 0;

    refcount_ptr<object_color> m_color;
    bool m_colored_manual = false;
    // What few objects carry (an error's message ids, a colour extension),
    // in a block of its own made when first set: an object without them
    // stays small enough for the allocator's small blocks.
    struct rare_values
    {
        std::string error_msg_id;
        std::vector<std::string> error_msg_ids;
        color_extension extension;
    };
    rare_values& rare();
    std::unique_ptr<rare_values> m_rare;

    primitives::basic_object m_orientation;
    std::vector<published_primitive> m_published;
    unsigned m_publish_flags = 0;
    bool m_need_prim_update = true;
    int m_layer_index = -1;
    bool m_listed = true;
    bool m_marked = false;

    std::unique_ptr<messaging_object> m_messenger;
    // The messengers this object is registered with (kept by messaging_object).
    std::vector<messaging_object*> m_messengers;
};

// How many objects this thread has destroyed so far: a loop that deletes
// objects learns from it whether a deletion took more than the object and
// what hangs on it.
std::uint64_t objects_destroyed_by_this_thread();

// Deletes objects collected from below `root` (a search of its descendants),
// each while it still hangs below root when its turn comes, by `erase`
// (default: its parent's delete_child). A collection of descendants may hold a
// part together with parts below it (parts nested in one another in a damaged
// design), and deleting a part frees what hangs on it; a deletion may take
// other parts away too. An object gone before its turn is passed over without
// being touched; one listed twice is deleted once. Answers how many objects
// were handed to `erase`.
int delete_collected(object& root, const std::vector<object*>& doomed,
                     const std::function<void(object& parent, object& o)>& erase = {});

template <class T>
int delete_collected(object& root, const std::vector<T*>& doomed,
                     const std::function<void(object& parent, object& o)>& erase = {})
{
    return delete_collected(root, std::vector<object*>(doomed.begin(), doomed.end()), erase);
}

} // namespace zel
