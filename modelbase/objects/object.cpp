// zel::object: construction, copying, the tree, placement, flags, error
// state and colour.
#include "modelbase/objects/object.h"

#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/object_numbers.h"
#include "modelbase/objects/space_hooks.h"
#include "util/zel_assert.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_set>

namespace zel {

namespace {

// The number makes the id unique beside the base: base "shelf" with object number 17 gives
// "shelf_17".
std::string make_id(const std::string& base, std::int64_t number)
{
    return base + "_" + std::to_string(number);
}

// Raised once by every object destructor on this thread, nested children included, so the
// difference between two readings is the number of objects a deletion really took.
thread_local std::uint64_t destroyed_objects = 0;

// The object itself is not put in, only what lies below it. A caller that wants it in the set adds
// it first, as delete_collected does with `going`.
void collect_subtree(const object& o, std::unordered_set<const object*>& into)
{
    for (const object* child : o.get_child_objects()) {
        into.insert(child);
        collect_subtree(*child, into);
    }
}

} // namespace

std::uint64_t objects_destroyed_by_this_thread()
{
    return destroyed_objects;
}

int delete_collected(object& root, const std::vector<object*>& doomed,
                     const std::function<void(object& parent, object& o)>& erase)
{
    // Every listed object is alive now: its number tells it apart from a
    // later object that takes its address.
    std::vector<std::pair<object*, std::int64_t>> listed;
    listed.reserve(doomed.size());
    std::unordered_set<const object*> live;
    collect_subtree(root, live);
    // Null entries and objects not below root drop out here, root itself among them. An object
    // listed twice is entered twice; its second turn fails the live check below.
    for (object* o : doomed) {
        if (o && live.count(o)) {
            listed.emplace_back(o, o->get_object_number());
        }
    }
    int handed = 0;
    for (const auto& [o, number] : listed) {
        // The order of the two tests matters: only a pointer found in `live` may be dereferenced
        // for its number. A different number means that a new object now occupies the address of a
        // listed one.
        if (!live.count(o) || o->get_object_number() != number) {
            continue;
        }
        object* parent = o->get_parent();
        if (!parent) {
            continue;
        }
        // Taken before the erase, because the subtree can no longer be walked once its objects are
        // freed.
        std::unordered_set<const object*> going{o};
        collect_subtree(*o, going);
        const std::uint64_t before = destroyed_objects;
        if (erase) {
            erase(*parent, *o);
        } else {
            parent->delete_child(o);
        }
        ++handed;
        // For a part with two children `going` holds 3. A count raised by 3 is taken as exactly
        // those three, and the set is updated by address alone, without touching freed memory and
        // without walking the whole tree again.
        if (destroyed_objects - before == going.size()) {
            for (const object* gone : going) {
                live.erase(gone);
            }
        } else {
            // Fewer went (a refused deletion) or more (what went took others
            // with it): what is still below the root is looked up again.
            live.clear();
            collect_subtree(root, live);
        }
    }
    return handed;
}

object::object(translation_repository* repository)
    : m_repository(repository), m_base_id("object"), m_number(next_object_number())
{
    m_id = make_id(m_base_id, m_number);
    // During construction the virtual get_frame_parent resolves to this class's version, which
    // answers the parent, still null here. A derived class that names another frame must call
    // sync_orientation again itself.
    sync_orientation();
}

// Members left out of the list start with their defaults: parent, space, deletion mark, published
// primitives and messengers belong to the original alone. The rare block is duplicated, since each
// object owns its own.
object::object(const object& other)
    : evaluatable(other), m_repository(other.m_repository), m_base_id(other.m_base_id),
      m_number(next_object_number()), m_position(other.m_position), m_rotation(other.m_rotation),
      m_placement_step(other.m_placement_step), m_move_axes(other.m_move_axes),
      m_move_flag(other.m_move_flag), m_flags(other.m_flags), m_error_state(other.m_error_state),
      m_color(other.m_color), m_colored_manual(other.m_colored_manual),
      m_rare(other.m_rare ? std::make_unique<rare_values>(*other.m_rare) : nullptr),
      m_orientation(other.m_orientation), m_publish_flags(other.m_publish_flags),
      m_layer_index(other.m_layer_index), m_listed(other.m_listed)
{
    // The id is built from the base, not copied. An original with the exact id "A" has "A" as its
    // base too, so a copy numbered 40 is called "A_40".
    m_id = make_id(m_base_id, m_number);
    sync_orientation();
    for (const object* child : other.m_children) {
        object* copy = child->clone();
        copy->m_parent = this;
        m_children.push_back(copy);
        // The child was cloned without a parent, so its orientation primitive is linked to this
        // object's only now, after m_parent is set.
        copy->sync_orientation();
    }
}

object::~object()
{
    // Counted before the children go, and each child counts itself in its own destructor. The flag
    // on the next line must also be set before them: detach_child reads it to skip env_changed,
    // and goes_with_an_ancestor looks for it.
    ++destroyed_objects;
    m_being_destroyed = true;
    if (m_space && !m_children.empty()) {
        // A child's destructor may search the space: a search index that
        // holds this object (of which only the object part is left) is stale.
        detail::object_being_destroyed(*m_space, *this);
    }
    // Ends because unregister_object(listener) takes the messenger off this object's own list as
    // well. The last entry is read afresh on each turn, so no iterator outlives a change of the
    // list.
    while (!m_messengers.empty()) {
        m_messengers.back()->unregister_object(this);
    }
    m_messenger.reset();
    // Each child's destructor calls detach_child on this object, which shortens m_children; that
    // is what ends the loop. Children go last to first.
    while (!m_children.empty()) {
        delete m_children.back();
    }
    if (m_parent) {
        m_parent->detach_child(this);
    }
    if (m_space) {
        detail::object_leaves_space(*m_space, *this);
    }
}

bool object::goes_with_an_ancestor() const
{
    for (const object* p = m_parent; p; p = p->m_parent) {
        if (p->m_being_destroyed) {
            return true;
        }
    }
    return false;
}

object* object::clone() const
{
    object* copy = do_clone();
    // Catches a concrete class that inherits do_clone from its base: the copy would be of the base
    // class and lack the derived part.
    ZEL_ASSERT(copy != nullptr && typeid(*copy) == typeid(*this));
    return copy;
}

void object::set_id(const std::string& base_id)
{
    m_base_id = base_id;
    assign_id(make_id(m_base_id, m_number));
}

void object::set_exact_id(const std::string& id)
{
    m_base_id = id;
    assign_id(id);
}

void object::assign_id(std::string id)
{
    // An unchanged id causes no call to the space, the primitives or the parent.
    if (id == m_id) {
        return;
    }
    std::string old_id = std::move(m_id);
    m_id = std::move(id);
    if (m_space) {
        // The space may answer an id other than the one asked for, even the old one. The steps
        // below therefore compare m_id with old_id again instead of relying on the requested id.
        m_id = detail::object_id_changed(*m_space, *this, old_id);
    }
    retag_primitives(old_id);
    if (m_parent && m_id != old_id) {
        m_parent->on_child_id_changed(this, old_id);
    }
}

void object::on_child_id_changed(object*, const std::string&) {}

void object::retag_primitives(const std::string& old_id)
{
    // Picking finds objects by the owner ids of their primitives.
    if (old_id == m_id) {
        return;
    }
    for (const published_primitive& p : m_published) {
        // Primitives published under an owner id of their own keep it; only those that carried
        // this object's id follow the change.
        if (p.primitive->get_owner_id() == old_id) {
            p.primitive->set_owner_id(m_id);
        }
    }
}

// ---- Tree ----

object* object::get_child_object(const std::string& id) const
{
    for (object* child : m_children) {
        if (child->m_id == id) {
            return child;
        }
    }
    return nullptr;
}

bool object::add_object(object* child)
{
    if (!child) {
        return false;
    }
    bool handled = false;
    bool result = do_add_object(child, handled);
    // An accepted child still passes the checks of add_child_object, so the answer can be false
    // although do_add_object agreed. A handled child is not attached here again.
    if (!handled && result) {
        return add_child_object(child);
    }
    return result;
}

bool object::add_child_object(object* child)
{
    if (!child || child == this) {
        return false;
    }
    // Keeps the tree free of cycles: with A holding B and B holding C, adding A to C finds A among
    // C's ancestors and is refused.
    for (const object* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == child) {
            return false;
        }
    }
    object* old_parent = child->m_parent;
    // Already a child: its place in the list stays and no hook runs.
    if (old_parent == this) {
        return true;
    }
    if (old_parent) {
        old_parent->detach_child(child);
    } else if (child->m_space) {
        detail::object_gets_parent(*child->m_space, *child);
    }
    // The parent is linked before the space is joined, so the space meets the child in its final
    // place in the tree. on_set_parent comes last and sees both settled.
    attach_child(child);
    child->set_object_space(m_space);
    child->on_set_parent(old_parent, this);
    return true;
}

bool object::remove_child_object(object* child)
{
    if (!child || child->m_parent != this) {
        return false;
    }
    detach_child(child);
    // detach_child clears m_parent but leaves the orientation primitive linked to the old
    // parent's. This cuts that link, while the child still has its space to report the change to.
    child->sync_orientation();
    child->set_object_space(nullptr);
    child->on_set_parent(this, nullptr);
    return true;
}

bool object::delete_child(object* child)
{
    if (!child || child->m_parent != this) {
        return false;
    }
    // No detach is needed first: the child's destructor takes it out of m_children.
    delete child;
    return true;
}

void object::clear_child_objects()
{
    while (!m_children.empty()) {
        delete m_children.back();
    }
}

// Checks nothing: the caller has ruled out null, cycles and an old parent that still lists the
// child.
void object::attach_child(object* child)
{
    child->m_parent = this;
    m_children.push_back(child);
    if (m_space) {
        detail::object_children_changed(*m_space);
    }
    child->sync_orientation();
}

void object::detach_child(object* child)
{
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
    child->m_parent = nullptr;
    if (m_space) {
        detail::object_children_changed(*m_space);
    }
    // A part taken away changes what held it: the next environment pass
    // checks it and what lies above it (a part added is a move of its own).
    if (!m_being_destroyed) {
        env_changed();
    }
}

void object::mark_for_delete(bool marked)
{
    if (marked != m_marked_for_delete) {
        m_marked_for_delete = marked;
        env_changed();
    }
}

void object::set_object_space(object_space* space)
{
    join_space(space);
}

// The answer lets the caller one level up tell the parent of a rename. set_object_space, where the
// walk starts, drops it, so the parent of the topmost object is not told.
std::optional<std::string> object::join_space(object_space* space)
{
    std::optional<std::string> renamed_from;
    if (m_space != space) {
        object_space* old_space = m_space;
        if (old_space) {
            // The old space is left while m_space still names it; the new one is stored before it
            // is entered.
            detail::object_leaves_space(*old_space, *this);
        }
        m_space = space;
        if (space) {
            // The space answers the id the object carried before it gave the
            // object a fresh one, or nothing when it keeps its own.
            if (const std::optional<std::string> old_id = detail::object_enters_space(*space, *this);
                old_id && *old_id != m_id) {
                retag_primitives(*old_id);
                renamed_from = old_id;
            }
        }
        on_set_object_space(old_space, space);
    }
    // Runs even when this object's space did not change, so a descendant with a different space is
    // brought into line. The loop holds iterators into m_children: hooks called from it must not
    // add or remove children of this object.
    for (object* child : m_children) {
        // A child's id changes only when the space gives it a fresh one.
        if (const std::optional<std::string> old_id = child->join_space(space)) {
            on_child_id_changed(child, *old_id);
        }
    }
    return renamed_from;
}

// ---- Placement ----

bool object::set_position(const vector3<int>& position)
{
    vector3<int> adapted = position;
    if (!adapt_position(adapted, m_placement_step)) {
        return false;
    }
    // Compared after adaptation: a request that adapt_position turns into the current position
    // succeeds without hooks or message.
    if (adapted == m_position) {
        return true;
    }
    before_set_position(adapted);
    const vector3<int> old_position = m_position;
    m_position = adapted;
    sync_orientation();
    on_set_position(old_position, m_position);
    if (has_message_listeners()) {
        send_to_listeners(
            new vector3i_change_message(this, MSG_ID_POSITION_CHANGED, old_position, m_position),
            MSG_CHANNEL_SIZE_AND_POSITION);
    }
    return true;
}

void object::set_rotation(double degrees)
{
    // Degrees are stored as given, without reduction to one turn: going from 0 to 360 counts as a
    // change and calls the hook.
    if (degrees == m_rotation) {
        return;
    }
    const double old_rotation = m_rotation;
    m_rotation = degrees;
    sync_orientation();
    on_set_rotation(old_rotation, m_rotation);
}

const object* object::get_frame_parent() const
{
    return m_parent;
}

void object::sync_orientation()
{
    m_orientation.set_position(m_position);
    m_orientation.set_orientation(vector3<double>(0.0, 1.0, 0.0), m_rotation);
    const object* frame = get_frame_parent();
    primitives::basic_object* parent =
        frame ? const_cast<object*>(frame)->get_orientation_primitive() : nullptr;
    // The link is renewed only when the frame really differs; position and rotation are written
    // every time.
    if (m_orientation.get_parent() != parent) {
        m_orientation.set_parent(parent);
    }
    if (m_space) {
        detail::object_changed(*m_space, *this, true);
    }
}

// ---- Flags ----

void object::set_flag(const std::string& name)
{
    if (m_flags.insert(name).second) {
        env_changed();
        on_set_flag(name, false);
    }
}

void object::remove_flag(const std::string& name)
{
    if (m_flags.erase(name) != 0) {
        env_changed();
        on_set_flag(name, true);
    }
}

// ---- Error state ----

void object::set_error_state(int state)
{
    // Zero leaves at most the colour bit: 0x40000005 becomes 0x40000000. Other values accumulate:
    // 4 on top of 1 gives 5.
    if (state == 0) {
        m_error_state &= ERROR_STATE_DEFAULT_COLOR;
    } else {
        m_error_state |= state;
    }
    do_set_error_state(m_error_state);
}

void object::reset_error_state()
{
    m_error_state &= ERROR_STATE_DEFAULT_COLOR;
    clear_error_msg_ids();
    do_reset_error_state();
    // do_reset_error_state has just announced a clear state, so a colour bit that survived must be
    // announced again after it.
    if (m_error_state != 0) {
        do_set_error_state(m_error_state);
    }
}

void object::reset_error_state(int bits)
{
    m_error_state &= ~bits;
    // With state 5, clearing 4 leaves 1 and the messages stay; clearing 1 next leaves 0 and the
    // message ids go too.
    if (m_error_state == 0) {
        clear_error_msg_ids();
        do_reset_error_state();
    } else {
        do_set_error_state(m_error_state);
    }
}

namespace {

// The holder whose error the object shows, or null: the nearest of its
// holders, each that of the one before it, that has an error of its own (a
// shelf without one shows its module's, a module without one its run's).
const object* shown_error_holder(const object& o)
{
    if (o.get_error_state() != 0) {
        return nullptr;
    }
    // A holder chain is a few parents long; the bound keeps a chain that
    // comes back to itself from running on.
    constexpr int longest_chain = 16;
    // Starts at the direct holder and checks at most 16 of them. Null also results when no holder
    // has an error.
    const object* holder = o.get_shown_error_holder();
    for (int i = 0; holder && i < longest_chain; ++i) {
        if (holder->get_error_state() != 0) {
            return holder;
        }
        holder = holder->get_shown_error_holder();
    }
    return nullptr;
}

} // namespace

int object::get_shown_error_state() const
{
    const object* holder = shown_error_holder(*this);
    return holder ? holder->get_error_state() : get_error_state();
}

std::string object::get_shown_error_msg() const
{
    // Tested first because a message id can be set while the state is 0; such a message is not
    // shown.
    if (get_shown_error_state() == 0) {
        return std::string();
    }
    const object* holder = shown_error_holder(*this);
    return holder ? holder->get_error_msg() : get_error_msg();
}

// For writers only, since it creates the block. Readers test m_rare, so that a mere query
// allocates nothing.
object::rare_values& object::rare()
{
    if (!m_rare) {
        m_rare = std::make_unique<rare_values>();
    }
    return *m_rare;
}

void object::clear_error_msg_ids()
{
    // The block is emptied, not released, because the colour extension lives in it too.
    if (m_rare) {
        m_rare->error_msg_id.clear();
        m_rare->error_msg_ids.clear();
    }
}

void object::set_error_msg_id(const std::string& id)
{
    // An empty id is stored only when a block exists, where it must overwrite the old id. The hook
    // runs in either case.
    if (m_rare || !id.empty()) {
        rare().error_msg_id = id;
    }
    do_set_error_msg_id(id);
}

std::string object::get_error_msg_id() const
{
    if ((!m_rare || m_rare->error_msg_id.empty()) && (m_error_state & ERROR_STATE_DEFAULT_COLOR) != 0) {
        return ERR_DEFAULT_COLOR_MISSING;
    }
    return m_rare ? m_rare->error_msg_id : std::string();
}

void object::add_error_msg_id_to_list(const std::string& id)
{
    rare().error_msg_ids.push_back(id);
}

std::string object::get_error_msg_id(int index) const
{
    // Also covers an object without the block: its count is 0, so every index is refused before
    // m_rare is dereferenced.
    if (index < 0 || index >= get_number_of_error_ids_in_list()) {
        return {};
    }
    return m_rare->error_msg_ids[static_cast<std::size_t>(index)];
}

int object::get_number_of_error_ids_in_list() const
{
    return m_rare ? static_cast<int>(m_rare->error_msg_ids.size()) : 0;
}

void object::set_color_extension(const color_extension& extension)
{
    if (m_rare || !(extension == color_extension())) {
        rare().extension = extension;
    }
}

const color_extension& object::get_color_extension() const
{
    static const color_extension none;
    return m_rare ? m_rare->extension : none;
}

// ---- Colour ----

bool object::set_color(const refcount_ptr<object_color>& color)
{
    if (!color) {
        take_fallback_color("no colour given");
        return false;
    }
    refcount_ptr<object_color> adapted = color;
    // A refusal leaves the present colour and error state alone. An adaptation that empties the
    // colour, tested next, counts as a missing colour and brings the fallback.
    if (!adapt_color(adapted)) {
        return false;
    }
    if (!adapted) {
        take_fallback_color("colour " + color->get_id() + " replaced by none");
        return false;
    }
    apply_color(adapted);
    return true;
}

bool object::set_default_color(const std::string& key)
{
    refcount_ptr<object_color> color = get_default_color(key);
    if (!color) {
        take_fallback_color("default colour " + key + " missing");
        return false;
    }
    refcount_ptr<object_color> adapted = color;
    // Unlike in set_color, a refusal here leads to the fallback as well.
    if (!adapt_color(adapted) || !adapted) {
        take_fallback_color("default colour " + key + " (" + color->get_id() + ") refused");
        return false;
    }
    apply_color(adapted);
    return true;
}

void object::apply_color(const refcount_ptr<object_color>& color)
{
    // Holds a reference so that the old colour outlives the assignment and can be handed to the
    // hook and the message.
    const refcount_ptr<object_color> old_color = m_color;
    m_color = color;
    // The fallback colour does not clear the bit, even when it arrives through set_color: the bit
    // says that it stands in for another.
    if ((m_error_state & ERROR_STATE_DEFAULT_COLOR) != 0 && color.get() != get_fallback_color().get()) {
        reset_error_state(ERROR_STATE_DEFAULT_COLOR);
    }
    set_need_prim_update();
    on_set_color(old_color, m_color);
    // Colours are compared by object, not by id. on_set_color runs even when the same colour is
    // set again; the message goes out only for a different one.
    if (old_color.get() != m_color.get() && has_message_listeners()) {
        send_to_listeners(new color_change_message(this, MSG_ID_COLOR_CHANGED, old_color, m_color),
                          MSG_CHANNEL_OBJECT_PROPERTIES);
    }
}

void object::take_fallback_color(const std::string& why)
{
    get_debug().log(DEBUG_ERROR, m_id + ": " + why + ", fallback colour taken");
    // Applied before the state is set, so do_set_error_state already finds the fallback colour in
    // place.
    apply_color(get_fallback_color());
    set_error_state(ERROR_STATE_DEFAULT_COLOR);
}

// ---- Messages ----

messaging_object* object::get_messenger()
{
    if (!m_messenger) {
        m_messenger = std::make_unique<messaging_object>();
    }
    return m_messenger.get();
}

// Reads m_messenger directly: get_messenger would create one just to find it empty.
bool object::has_message_listeners() const
{
    return m_messenger && m_messenger->has_listeners();
}

void object::send_to_listeners(object_message* message, const char* channel)
{
    // Takes over the raw message, so it lives through the delivery and is released afterwards
    // unless a listener keeps a reference.
    refcount_ptr<object_message> held(message);
    get_messenger()->send_message(held, channel);
}

} // namespace zel
