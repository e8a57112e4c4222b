// zel::interior: the container of one run of cabinet modules, the object a
// catalogue frame creates and the user places. It owns its modules as
// children and keeps them in a list sorted by x, holds the creation record
// (module_info) and the measured wall deviations of the niche, inserts and
// removes modules, keeps module heights within its own height and names
// itself in order texts. Every line derives its interior through
// zel::walled_interior. The interior framework owns this class and its
// operation names.
#pragma once

#include "catalogue/part_base/deviation.h"
#include "catalogue/part_base/module.h"

#include <vector>

namespace zel {

class adapt_interior_position_visitor;
class interior_frame_match;
class wall;

class interior : public interior_object
{
public:
    explicit interior(translation_repository* repository) : interior_object(repository) {}
    // The copy keeps the creation record and rebuilds its module list from
    // the copied children; its deviations start at 0.
    interior(const interior& other);

    // A line part of the kind interior (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::interior || interior_object::is_line_part(kind);
    }

    // ---- Overrides of the model's operations ----

    // After the part's keys the six wall deviations, then the three flags of
    // the creation record ("has_backpanel", "has_steel_shelves",
    // "has_fixed_depth_394").
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // The module list from the children, sorted by x; the record takes the
    // line's first standard width (kept without a line or without standard
    // widths); the run is laid out.
    void on_xml_read(const version& application, const version& collection) override;
    // A module is removed from the run; other children are refused.
    bool delete_child(object* child) override;
    // Modules reaching above the new height are cut to it.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Visits as an interior when the visitor handles that class.
    bool accept(visitor& v, bool go_up) override;
    // An interior stands on its own in the design.
    bool is_toplevel_objecttype() const override { return true; }
    // While the interior is placed with the mouse: its position rule
    // (adapt_interior_position) on the object being moved.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The user deletes the parts of a run, not the run as such.
    bool allow_delete(const vector3<double>&) const override { return false; }
    // View kind 1 looks from 600 in front of the run, any other from 600 behind its depth.
    vector3<double> get_default_campos_local(int view_position) const override;
    // The middle of the run's back plane (width / 2, height / 2, 0), halves
    // in whole units, for every view kind: the default camera looks straight
    // through the run's depth from either side (D-4060).
    vector3<double> get_default_camorientpos_local(int view_position) const override;
    // The translated "ODN_CABINET", a blank and the line's name.
    std::string get_display_name() const override;

    // ---- Virtual operations after interior_object's, in slot order ----

    // Called after placing has created the modules.
    virtual void on_modules_changed() = 0;
    virtual adapt_interior_position_visitor* get_adapt_position_visitor() = 0;
    virtual bool adapt_interior_position(vector3<int>& position, sized_object* positioned) = 0;
    virtual bool adapt_interior_size(sized_object* positioned, vector3<int>& size) = 0;
    virtual bool allows_modules() const = 0;
    virtual module* create_module(int index) = 0;
    virtual void delete_all_modules() = 0;
    virtual void relayout_modules() = 0;
    virtual std::vector<module*> get_modules() const = 0;
    // The interiors joined to this one by corner modules.
    virtual std::vector<interior*> collect_connected_interiors() = 0;
    virtual bool is_placeable_type(int type) const = 0;
    virtual int get_placement_mode() const = 0;
    virtual interior_frame_match* get_frame_match() = 0;
    // True for commode interiors standing on a plateau: the size rule keeps
    // the height position.
    virtual bool has_plateau_link() const = 0;
    virtual void on_layout_done() = 0;
    // The height order drawings draw the interior with; -1: the room height.
    virtual int get_drawing_height() const = 0;
    // The back-panel space behind the interior's depth that belongs to it: a
    // walled interior's depth offset; 0 here.
    virtual int get_depth_offset() const { return 0; }

    // ---- Non-virtual operations ----

    const module_info& get_module_info() const;
    // The module information's answers, for the line policies (line_policy_part).
    bool has_steel_shelves() const override { return get_module_info().has_steel_shelves(); }
    bool has_fixed_depth_394() const override { return get_module_info().has_fixed_depth_394(); }
    void set_module_info(const module_info& info);
    int get_module_count() const;
    // Null for an index outside 0 .. count - 1.
    module* get_module(int index) const;
    void insert_module(module* m, int x);
    void remove_module(module* m);
    bool has_no_back_panels() const;
    // The measured wall deviations of the niche; set copies all six values.
    const deviation& get_deviation() const { return m_deviation; }
    void set_deviation(const deviation& values) { m_deviation = values; }
    // The wall the interior last snapped to while it was placed; null until then.
    const wall* get_snap_wall() const { return m_snap_wall; }
    void set_snap_wall(const wall* w) { m_snap_wall = w; }

protected:
    // The module list as it stands, for the derived runs.
    std::vector<module*>& module_list() { return m_modules; }
    // Sorts the module list by x (stable: equal x keep their order).
    void sort_modules();

private:
    deviation m_deviation;
    module_info m_module_info;
    const wall* m_snap_wall = nullptr;
    std::vector<module*> m_modules;
};

} // namespace zel
