// zel::doors::system: the placed sliding-door system, the catalogue object
// that stands for one run of sliding doors in front of a wall opening. It is
// the root every door part finds by walking up, and the object through which
// a part learns its product line (its collection id names the line
// descriptor). It owns one child, the inner system; its wall attachments,
// side panels and neighbouring systems live elsewhere in the object space and
// are known by id. zel::doors::inner_system divides the system's volume into
// the frame below and the ceiling-attachment holder above. The sliding-door
// system assembly owns these classes and their operation names.
#pragma once

#include "modelbase/objects/sloped_object.h"
#include "modelbase/objects/visitor.h"

#include <memory>
#include <string>

namespace xml {
class tag;
}

namespace zel {
class base_end_side;
class deviation;
} // namespace zel

namespace zel::doors {

class ceiling_attachment_holder;
class doors_info;
class frame;
class inner_system;
class wall_attachment;

// Counts and flags chosen for the whole system; a plain value.
class system_options
{
public:
    int get_end_stoppers() const { return end_stoppers_; }
    void set_end_stoppers(int count) { end_stoppers_ = count; }
    int get_stoppers() const { return stoppers_; }
    void set_stoppers(int count) { stoppers_ = count; }
    int get_dampers() const { return dampers_; }
    void set_dampers(int count) { dampers_ = count; }
    bool has_room_divider() const { return room_divider_; }
    void set_room_divider(bool value) { room_divider_ = value; }
    bool has_brush_seal_hor() const { return brush_seal_hor_; }
    void set_brush_seal_hor(bool value) { brush_seal_hor_ = value; }
    bool has_brush_seal_ver() const { return brush_seal_ver_; }
    void set_brush_seal_ver(bool value) { brush_seal_ver_ = value; }

    void read_from_xml(const xml::tag& element);
    void write_to_xml(xml::tag& element) const;

private:
    int end_stoppers_ = 0;
    int stoppers_ = 0;
    int dampers_ = 0;
    bool room_divider_ = false;
    bool brush_seal_hor_ = false;
    bool brush_seal_ver_ = false;
};

// Side arguments: false (0) the left end, true (1) the right end.
class system : public sloped_object
{
public:
    // Id "door_system", on the fronts layer; no ids, options zero.
    explicit system(translation_repository* repository);
    system(const system& other);
    // Unlinks the system from its wall attachments, neighbours and side panels.
    ~system() override;
    system& operator=(const system&) = delete;

    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    void on_child_id_changed(object* child, const std::string& old_id) override;
    // Homemade ceiling attachments and ceiling reducers go to the ceiling
    // holder; any other object is added as an ordinary child.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // Visited as its own class by the conflict visitor.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<system>(*this, v) || (go_up && sloped_object::accept(v, go_up));
    }
    std::string class_id() const override;
    vector3<double> get_default_camorientpos_local(int view_position) const override;
    vector3<double> get_default_campos_local(int view_position) const override;
    std::string get_display_name() const override;
    bool accept_object(object* o) override;
    int on_room_changing(const room_change_event& event) override;
    void on_room_changed(const room_change_event& event) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    void on_set_slope() override;
    void on_set_side_slope(int side) override;
    // Marks a system whose ends meet no wall, side panel or neighbour
    // system, or whose room height changed since it was placed (the error
    // bits below, each with its key; the rails get bit 1 and the key).
    void calc_env_dependencies() override;

    // ---- Virtual operations after sloped_object's, in slot order ----

    // Hands the system to its line descriptor's per-system adaptation.
    virtual void apply_doors_info();
    // Takes the room's slopes over both ends and lowers a system that stands
    // higher than the slopes allow.
    virtual void fit_under_slopes();
    // Joins the system with its neighbours at their corners and revalidates the three.
    virtual void link_neighbours();
    virtual void align_to_wall_attachments();
    // Moves and resizes the system to span exactly between its side panels.
    virtual void fit_between_sidepanels();

    // ---- Non-virtual operations ----

    std::string get_collection_id() const { return m_collection_id; }
    void set_collection_id(const std::string& id) { m_collection_id = id; }
    inner_system* get_inner_system() const;
    // Deletes the current inner system, takes the new one as child (without
    // the add hook) and gives it the system's shape.
    void set_inner_system(inner_system* inner);
    wall_attachment* get_wall_attachment(bool side) const;
    // Stores the id; the attachment gets the system's height at that end.
    void set_wall_attachment(bool side, wall_attachment* attachment);
    system* get_neighbour(bool side) const;
    void set_neighbour(bool side, system* neighbour);
    bool has_neighbour_id(bool side) const
    {
        return !(side ? m_right_neighbour_id : m_left_neighbour_id).empty();
    }
    base_end_side* get_sidepanel(bool side) const;
    // Stores the id, then lays the door group out again.
    void set_sidepanel(bool side, base_end_side* panel);
    const deviation& get_deviation() const;
    void set_deviation(const deviation& values);
    const system_options& get_options() const { return m_options; }
    // A changed room-divider flag renews a homemade ceiling attachment.
    void set_options(const system_options& options);
    int get_placed_roomheight() const { return m_placed_roomheight; }
    void set_placed_roomheight(int height) { m_placed_roomheight = height; }
    // While a roof cuts the system: the height it had before (its own) and
    // the height the cut left it; both 0 while no roof cuts it. A system whose
    // height differs from the cut one was changed since and keeps that height
    // as its own.
    int get_untrimmed_height() const { return m_untrimmed_height; }
    int get_trimmed_height() const { return m_trimmed_height; }
    void set_roof_trim(int untrimmed_height, int trimmed_height)
    {
        m_untrimmed_height = untrimmed_height;
        m_trimmed_height = trimmed_height;
    }
    bool has_system_wide_locks() const { return m_system_wide_locks; }
    // Stores the flag; the line adds or removes the lock parts and may refuse.
    void set_system_wide_locks(bool value);
    // Gives the inner system the system's shape; the wall attachments follow.
    void update_inner_system();
    void update_wall_attachments();

private:
    // The slopes that the room's sloped walls give the two ends; the fitted height.
    int take_room_slopes();

    std::string m_collection_id;
    std::string m_inner_system_id;
    std::string m_left_wall_attachment_id;
    std::string m_right_wall_attachment_id;
    std::string m_left_neighbour_id;
    std::string m_right_neighbour_id;
    std::string m_left_sidepanel_id;
    std::string m_right_sidepanel_id;
    std::unique_ptr<deviation> m_deviation;
    int m_placed_roomheight = 0;
    int m_untrimmed_height = 0;
    int m_trimmed_height = 0;
    system_options m_options;
    bool m_system_wide_locks = false;
};

// Joins system a and the system b on its right at their corner: a ends and
// b starts where their front edges (inside corner) or back edges meet.
void join_systems(system* a, system* b);

// The descriptor of the system being built, set by the system builder for
// the span of one build; null outside a build.
extern doors_info* building_doors_info;

// The bits of the system's validation.
inline constexpr int error_wall_not_connected = 1;
inline constexpr int error_endside_not_connected = 2;
inline constexpr int error_system_not_connected = 4;
inline constexpr int error_ceiling_height_changed = 8;

// The flag a read system carries until its next validation adjusts its parts.
extern const char* const flag_doorsystem_do_adjust_objects;

class inner_system : public sloped_object
{
public:
    // Id "inner_system", on the fronts layer; no parts.
    explicit inner_system(translation_repository* repository);
    inner_system(const inner_system& other);
    ~inner_system() override;
    inner_system& operator=(const inner_system&) = delete;

    object* do_clone() const override;
    // Its system's name.
    std::string get_display_name() const override;
    void on_child_id_changed(object* child, const std::string& old_id) override;
    // It has no primitives of its own.
    void do_publish(unsigned) override {}
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // An id that names no part of it: its one part of that class, logged.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<inner_system>(*this, v) || (go_up && sloped_object::accept(v, go_up));
    }
    std::string class_id() const override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    void on_set_shape(const vector3<int>& size, const slope& left, const slope& right) override;
    void on_set_slope() override;
    void on_set_side_slope(int side) override;

    // ---- Non-virtual operations (the inner system adds no virtual operation) ----

    frame* get_frame() const;
    // Takes the frame as child in place of the current one and gives it the
    // inner system's shape; a null frame is refused.
    void set_frame(frame* f);
    ceiling_attachment_holder* get_ceiling_attachment() const;
    void set_ceiling_attachment(ceiling_attachment_holder* holder);
    // Fits the holder above the frame.
    void update_ceiling_attachment();
    // Fits the holder, then the frame below it.
    void fit_parts();

private:
    std::string m_frame_id;
    std::string m_ceiling_attachment_id;
};

} // namespace zel::doors
