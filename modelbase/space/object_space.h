// zel::object_space: the design. It is the room (zel::room_object) and holds
// everything placed in it: the top-level objects (it owns the physical ones;
// place boxes, arrows, crosshairs and other helper objects that answer false
// to is_physical_object stay their adder's and are only listed), the object
// map (every object of the design but the walls, children included, by id;
// ids are unique in the space), the walls (in the room's wall map), guides,
// remarks, symbols, the measured objects, lights, the plan and front
// cameras, colour extensions, the texture-parameter map, the extra orderable
// objects, its messenger and the three events through which it asks the
// program to redraw, to take an undo snapshot and to return to the last one.
#pragma once

#include "modelbase/colors/color_extension.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/objects/space_hooks.h"
#include "modelbase/space/guide.h"
#include "modelbase/space/light.h"
#include "modelbase/space/remark.h"
#include "modelbase/space/room_object.h"
#include "modelbase/space/view.h"
#include "util/node_pool.h"
#include "util/refcount_ptr.h"

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace xml {
class tag;
}

namespace primitives {
class basic_object;
}

namespace zel {

class assistant_manager;
class collision_box;
struct env_pass_state;
class eo_object;
class messaging_object;
class object;
class sized_object;
class version;
class wall_obstacle;

class object_space : public room_object
{
public:
    using object_map = zel::object_map;
    using event = std::function<void(object*)>;
    using texture_params_map = std::map<std::string, object_color::texture_params>;
    using color_extension_map = std::map<std::string, color_extension>;

    explicit object_space(translation_repository* repository);
    // Not copied nor moved: the object map's kept places point into its own map.
    object_space(const object_space&) = delete;
    object_space& operator=(const object_space&) = delete;
    // Deletes the objects, walls and extra orderable objects it owns; helper
    // objects still listed leave the space and stay their owners'.
    ~object_space() override;

    // ---- Events ----

    // Bound by the program: redraw the views, take an undo snapshot, reload
    // the last snapshot (every object pointer taken before then is stale).
    // Each request calls its event once; without a bound event nothing happens.
    event on_view_refresh;
    event on_snapshot;
    event on_revert;
    void trigger_OnChanged(object* o = nullptr);
    void request_undo(object* o = nullptr);
    void request_revert(object* o = nullptr);

    // ---- Objects ----

    // Adds a top-level object (it leaves a parent or another space first).
    // The space owns it when it is a physical object; walls go to the wall
    // map. False for null.
    bool add_object(object* o);
    // Takes a top-level object out of the space without deleting it; the
    // caller owns it. Null when it is not a top-level object of the space.
    object* remove_object(object* o);
    // Any object of the design but the walls (get_wall finds those); null when absent.
    object* find_object(const std::string& id) const;
    const object_map& get_objects() const { return m_objects; }
    object_map::const_iterator get_objectmap_begin() const { return m_objects.begin(); }
    object_map::const_iterator get_objectmap_end() const { return m_objects.end(); }
    // The top-level objects, walls excluded, in the order they were added.
    std::vector<object*> get_toplevel_objects() const;
    // The wall obstacles of the design (doors, windows, openings), wherever
    // they stand in the trees, in the order of their ids: found without a
    // walk over every object.
    std::vector<const wall_obstacle*> get_wall_obstacles() const;
    // Deletes every object marked for delete (through its parent's
    // delete_child when it has one); helper objects are not deleted.
    void delete_marked_objects();
    // The environment pass: objects' own checks of their surroundings
    // (calc_env_dependencies), walls first, then the object map, then
    // delete_marked_objects. The first pass, and one after the room or a
    // wall changed, checks every object; a later pass checks the objects
    // changed since the last one (moved, turned, resized, added, coloured,
    // flagged, given other children or asked to publish again), those above
    // them in their trees, and every object that stood or searched where a
    // changed object stands or stood. A check that depends on an object its
    // conflict searches do not find names it with env_depends_on.
    void calc_env_dependencies();
    // The next pass checks every object (for a change the space cannot see).
    void request_whole_env_pass();
    // Off: every pass checks every object (comparisons in tests); on by default.
    void set_incremental_env_pass(bool on);
    // While an object's check runs: the check also depends on the other
    // object, so that a change of the other re-checks the checked object.
    void env_depends_on(const object& other) const;
    // While a pass runs: a number of its own for each of its two rounds (the
    // checks of the pass, then the second checks of those that saw a change
    // made after them), never 0; 0 between passes. A check that another
    // object's check already made in the same round tells so by it.
    std::uint64_t env_pass_round() const;
    // How many objects the last pass checked, and how often passes built
    // their conflict index and refreshed it after a move (tests and benchmarks).
    std::size_t last_env_pass_checked() const;
    std::size_t conflict_index_builds() const;
    std::size_t conflict_index_refreshes() const;
    // The conflict search over the space's trees (walls first, then the
    // top-level objects), leaving out the excluded root's tree: the sized
    // objects whose collision boxes meet the box, in the trees' order (see
    // find_conflicting_objects). Inside the environment pass it tests only
    // the objects its index finds near the box.
    std::vector<sized_object*> find_conflicts(const collision_box& box, bool detailed,
                                              const object* excluded_root = nullptr) const;
    // Every object's before_listing (walls first); order builders call it first.
    void before_listing();
    // The selected object (deselect of the previous one, select of the new one); null deselects.
    void select(object* o);
    object* get_selected() const { return m_selected; }
    // Takes the object's primitives out of the views: the object leaves the
    // space (it is not deleted; whoever added it keeps it).
    void del_object_primitives(object* o);
    // Every primitive of the design that the view mask selects: the walls'
    // with their children's, the floor, the owned top-level objects' with
    // their children's (helper objects are left out). The room's own
    // get_primitives answers the floor alone.
    std::vector<primitives::basic_object*> get_primitives(unsigned mask);

    // The object and the remark under the mouse (kept by the mouse tools).
    object* hover_object = nullptr;
    int hover_remark = -1;
    // The plan camera (looking straight down) and the front camera.
    view plan_camera;
    view front_camera;
    // The 3D window's camera as the user left it, saved with the design:
    // the viewpoint (tenths of a millimetre), the horizontal and vertical
    // angles and the field of view (degrees). None until the window was
    // closed on the design.
    struct window_camera
    {
        vector3<double> viewpoint;
        double horizontal_angle = 0.0;
        double vertical_angle = 0.0;
        double field_of_view = 75.0;

        friend bool operator==(const window_camera&, const window_camera&) = default;
    };
    std::optional<window_camera> window3d_camera;

    // Removes every object, guide, remark, symbol, extra orderable object
    // and colour extension, and the 3D window's camera; the walls, the
    // lights and the plan and front cameras stay (room_object::clear removes
    // the walls).
    void clear();
    // Removes the furniture: every top-level object that is not a wall or an
    // obstacle, the remarks and the extra orderable objects; the room stays.
    void clear_furniture();
    // The room and everything in it: clear, then room_object::clear.
    void clear_room();

    // ---- Guides ----

    // An axis other than 1, 2, 3 is ignored; a guide present already is not added twice.
    void add_guide(int axis, int value);
    void add_guide(const guide& g) { add_guide(g.get_axis(), g.get_value()); }
    void remove_guide(int axis, int value);
    std::vector<guide> get_guides(int axis) const;
    const std::vector<guide>& get_all_guides() const { return m_guides; }
    // False when no guide is selected.
    bool get_selected_guide(guide& g) const;
    void set_selected_guide(const guide& g);
    void deselect_guide();
    bool is_selected(const guide& g) const;

    // ---- Remarks ----

    // Stores a copy and answers its index; its shape gets an owner id of its own.
    int add_remark(const remark& r);
    // A copy of remark i; an empty remark for an index out of range.
    remark get_remark(int index) const;
    // Replaces remark i (its shape keeps the remark's owner id); false out of range.
    bool set_remark(int index, const remark& r);
    // False out of range; hover_remark follows the removal.
    bool del_remark(int index);
    int number_of_remarks() const { return static_cast<int>(m_remarks.size()); }
    std::vector<remark>::const_iterator get_remarks_begin() const { return m_remarks.begin(); }
    std::vector<remark>::const_iterator get_remarks_end() const { return m_remarks.end(); }
    // The remark whose shape carries the owner id; -1 when none does.
    int get_remark_idx_by_prim_owner_id(const std::string& owner_id) const;
    // Clears the links of remarks to objects that are no longer in the design (logged).
    void validate_remarks();

    // ---- Symbols (primitives drawn on top, not owned) ----

    void add_symbol(primitives::basic_object* primitive);
    void remove_symbol(primitives::basic_object* primitive);
    const std::vector<primitives::basic_object*>& get_symbols() const { return m_symbols; }
    std::vector<primitives::basic_object*>::const_iterator get_symbols_begin() const
    {
        return m_symbols.begin();
    }
    std::vector<primitives::basic_object*>::const_iterator get_symbols_end() const { return m_symbols.end(); }

    // ---- Measured objects (the rulers measure them) ----

    // The measured object (a sized object, else none) and its reference;
    // the parent box is the reference's own box (a sized reference) or none.
    void set_measured_objects(object* measured, object* reference);
    // The same with the parent box given in the reference's frame.
    void set_measured_objects(object* measured, object* reference, const vector3<double>& box_position,
                              const vector3<double>& box_size);
    void get_measured_objects(sized_object*& measured, object*& reference) const;
    void get_parent_box(vector3<double>& position, vector3<double>& size) const;

    // ---- Lights ----

    int number_of_lights() const { return static_cast<int>(m_lights.size()); }
    // Empty for an index out of range.
    refcount_ptr<light> get_light(int index) const;
    // Answers the new light's index (-1 for an empty pointer).
    int add_light(const refcount_ptr<light>& l);
    bool delete_light(int index);
    // A new light (not added) in the middle of the room, 1000 below the ceiling.
    refcount_ptr<light> create_default_light() const;
    const light::rgb& get_global_ambient() const { return m_global_ambient; }
    void set_global_ambient(const light::rgb& ambient) { m_global_ambient = ambient; }
    // One default light and the default ambient colour. While the lighting
    // was not set by hand, the room's changes keep it so.
    void set_default_lighting();
    bool is_lighting_set_by_hand() const { return m_lighting_by_hand; }
    void set_lighting_set_by_hand(bool by_hand) { m_lighting_by_hand = by_hand; }

    // ---- Colours and textures ----

    // Texture id to parameters; an id inserted again keeps its first entry.
    texture_params_map& get_texture_params_map() { return m_texture_params; }
    const texture_params_map& get_texture_params_map() const { return m_texture_params; }
    // An extension of the same id replaces the earlier one; an empty id is ignored.
    void add_color_extension(const color_extension& extension);
    const color_extension* find_color_extension(const std::string& id) const;
    // False when no extension has that id.
    bool remove_color_extension(const std::string& id);
    const color_extension_map& get_color_extensions() const { return m_color_extensions; }
    // Gives every object that carries an extension id the space's extension
    // of that id (an id the space does not know is logged and kept).
    void evaluate_color_extensions();

    // ---- Extra orderable objects (owned, in the user's order) ----

    std::vector<eo_object*>& get_eo_objects() { return m_eo_objects; }
    const std::vector<eo_object*>& get_eo_objects() const { return m_eo_objects; }
    void add_eo_object(eo_object* o);
    // Deletes the object at the index; false out of range.
    bool delete_eo_object(int index);
    // The new object takes the place of the one at the index, which is deleted.
    bool replace_eo_object(int index, eo_object* o);

    // ---- Assistants and messages ----

    // Not owned.
    void set_assistant_manager(assistant_manager* manager) { m_assistant_manager = manager; }
    assistant_manager* get_assistant_manager() const { return m_assistant_manager; }
    // Its listeners on MSG_CHANNEL_ADD_REMOVE_OBJECT hear of every object
    // (at any depth) that comes into the design or leaves it: a
    // child_object_message naming the object as sender and child, with
    // MSG_ID_OBJECT_ADD once the object is listed, MSG_ID_OBJECT_REMOVE as it
    // leaves (an object being destroyed is no longer of its own class then);
    // nothing while the design is cleared wholesale.
    messaging_object* get_messenger() { return m_messenger.get(); }

    // ---- Snapping ----

    // The point attracted within distance: by the walls (snap_walls: to a
    // wall corner, else onto a wall's inner face; with snap_y also to the
    // floor and the ceiling), by the top-level sized objects (snap_objects:
    // each coordinate to the nearest face of an object's magnetize box;
    // with snap_y the heights too) and by the guides (snap_guides). The
    // ignored object, the objects of the exclusion list and their parts
    // attract nothing. snapped tells whether anything attracted the point.
    vector3<double> magnetize(const vector3<double>& point, double distance, const object* ignore,
                              bool snap_walls, bool snap_objects, bool snap_y, bool& snapped,
                              bool snap_guides, const std::vector<const object*>& exclusions = {}) const;

    // ---- XML ----

    // Names the element "object_space" and writes the design into it (the
    // objects and walls that allow it).
    void write_to_xml(xml::tag& element) const;
    // Replaces the design by the element's: unknown elements and classes,
    // bad values and dangling references are logged and skipped. Cameras and
    // lights missing from the element keep their current values. A wall held
    // by another object throws EXML naming the source, the wall and its
    // holder (the space then holds what was read before; clear it).
    void read_from_xml(const xml::tag& element, const version& application, const version& collection);
    bool is_reading_from_xml() const { return m_reading; }
    // Whether the space is deleting its objects wholesale (clearing, or being
    // destroyed): a dying object then leaves its neighbours alone.
    bool is_clearing() const { return m_clearing; }

private:
    friend std::optional<std::string> detail::object_enters_space(object_space& space, object& o);
    friend void detail::object_leaves_space(object_space& space, object& o);
    friend void detail::object_being_destroyed(object_space& space, object& o);
    friend std::string detail::object_id_changed(object_space& space, object& o, const std::string& old_id);
    friend void detail::object_changed(object_space& space, object& o, bool geometry);
    friend void detail::object_gets_parent(object_space& space, object& o);
    friend void detail::object_children_changed(object_space& space);

    std::optional<std::string> object_entering(object& o);
    void object_changed(object& o, bool geometry);
    env_pass_state& env() const;
    std::uint64_t room_fingerprint() const;
    void object_leaving(object& o);
    // A search index that holds the object is stale from now on.
    void object_destroying(object& o);
    // Tells the listeners on the add/remove channel of the object.
    void announce(object& o, const char* msg_id);
    void object_parented(object& o);
    // The trees changed (an object added, removed, re-parented, renamed, a
    // child list changed): a search index of the trees is built again.
    void trees_changed();
    std::string object_renamed(object& o, const std::string& old_id);
    std::string unique_id(const object& o, const std::string& wanted) const;
    bool id_taken(const std::string& id, const object* o) const;
    bool is_still_here(const std::string& id, const object* o) const;
    void delete_owned(std::vector<object*> victims);
    void assign_remark_owner(remark& r);

    std::vector<object*> get_bounding_objects() const override;
    void on_floor_changed() override;

    void read_objects(const xml::tag& element, const version& application, const version& collection);
    void check_references() const;

    object_map m_objects;
    // The entries last put in the object map, the latest first: a design's
    // objects of each kind enter mostly in the order of their ids, the kinds
    // taking turns (an obstacle, a cabinet, its part), so that the next one's
    // place is found beside the last one of its kind without a search; every
    // other change of the map forgets them. (An object leaving is found by
    // the entry it keeps, detail::space_place.)
    static constexpr std::size_t recent_entries = 4;
    std::array<object_map::iterator, recent_entries> m_recent_entries;
    void note_recent_entry(object_map::iterator at);
    object_map::iterator place_object_entry(const std::string& id, object& o, bool& taken);
    void enter_object_entry(object& o);
    void erase_object_entry(object_map::iterator it);
    void forget_object_entries();
    // The wall obstacles among the objects, in no order (each knows its
    // index, detail::space_place: one that goes takes the last one's place).
    std::vector<object*> m_wall_obstacles;
    void add_wall_obstacle(object& o);
    void remove_wall_obstacle(object& o);
    // While the space is destroyed: the entries of the object map and of the
    // walls' map went at once (their keys name objects about to go); the
    // objects leaving touch none.
    bool m_entries_gone = false;
    // Top-level objects the space owns (walls included) and helper objects it only lists.
    std::vector<object*> m_owned;
    std::vector<object*> m_helpers;
    // Whether the space owns each object of both lists and whether it still
    // stands in its list (an object about to be deleted with many others
    // leaves the list beforehand, all of them in one pass) lie in the object
    // (detail::space_place). While delete_owned runs, the doomed objects that
    // another one's deletion took away first (deleted, or moved elsewhere).
    std::unordered_set<const object*> m_gone_early;
    int m_deleting_owned = 0;
    void unlist(object& o);
    // Whether o is one of the top-level objects the space owns, and whether
    // it is listed at all (owned or a helper).
    bool owns(const object* o) const;
    bool lists(const object* o) const;
    object* m_selected = nullptr;
    bool m_reading = false;
    bool m_clearing = false;
    bool m_destroying = false;

    std::vector<guide> m_guides;
    // The guides of m_guides as (axis, value), for the test of a guide present
    // (its entries in blocks of its own, util::node_pool_allocator).
    std::set<std::pair<int, int>, std::less<std::pair<int, int>>,
             util::node_pool_allocator<std::pair<int, int>>>
        m_guide_set;
    bool m_guide_selected = false;
    guide m_selected_guide;
    std::vector<remark> m_remarks;
    long m_next_remark_owner = 0;
    std::vector<primitives::basic_object*> m_symbols;

    sized_object* m_measured = nullptr;
    object* m_measured_reference = nullptr;
    vector3<double> m_parent_box_position;
    vector3<double> m_parent_box_size;

    std::vector<refcount_ptr<light>> m_lights;
    light::rgb m_global_ambient{0.3f, 0.3f, 0.3f};
    bool m_lighting_by_hand = false;

    texture_params_map m_texture_params;
    color_extension_map m_color_extensions;
    std::vector<eo_object*> m_eo_objects;
    assistant_manager* m_assistant_manager = nullptr;
    std::unique_ptr<messaging_object> m_messenger;
    mutable std::unique_ptr<env_pass_state> m_env;
};

// The texture parameters filed under a name: the space's map first (when a
// space is given), then the global texture table. False (params untouched)
// when neither knows the name.
bool find_texture_params_by_name(const object_space* space, const std::string& name,
                                 object_color::texture_params& params);

} // namespace zel
