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
    explicit system(translation_repository* repository) : sloped_object(repository) {}
    // Visited as its own class by the conflict visitor.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<system>(*this, v) || (go_up && sloped_object::accept(v, go_up));
    }

    // ---- Virtual operations after sloped_object's, in slot order ----

    // Hands the system to its line descriptor's per-system adaptation.
    virtual void apply_doors_info() = 0;
    virtual void fit_under_slopes() = 0;
    // Joins the system with its neighbours at their corners and revalidates the three.
    virtual void link_neighbours() = 0;
    virtual void align_to_wall_attachments() = 0;
    virtual void fit_between_sidepanels() = 0;

    // ---- Non-virtual operations ----

    std::string get_collection_id() const;
    void set_collection_id(const std::string& id);
    inner_system* get_inner_system() const;
    void set_inner_system(inner_system* inner);
    wall_attachment* get_wall_attachment(bool side) const;
    void set_wall_attachment(bool side, wall_attachment* attachment);
    system* get_neighbour(bool side) const;
    void set_neighbour(bool side, system* neighbour);
    bool has_neighbour_id(bool side) const;
    base_end_side* get_sidepanel(bool side) const;
    void set_sidepanel(bool side, base_end_side* panel);
    const deviation& get_deviation() const;
    void set_deviation(const deviation& values);
    const system_options& get_options() const;
    void set_options(const system_options& options);
    int get_placed_roomheight() const;
    void set_placed_roomheight(int height);
    bool has_system_wide_locks() const;
    void set_system_wide_locks(bool value);
    void update_inner_system();
    void update_wall_attachments();
};

class inner_system : public sloped_object
{
public:
    explicit inner_system(translation_repository* repository) : sloped_object(repository) {}

    // ---- Non-virtual operations (the inner system adds no virtual operation) ----

    frame* get_frame() const;
    void set_frame(frame* f);
    ceiling_attachment_holder* get_ceiling_attachment() const;
    void set_ceiling_attachment(ceiling_attachment_holder* holder);
    // Fits the holder above the frame.
    void update_ceiling_attachment();
    void fit_parts();
};

} // namespace zel::doors
