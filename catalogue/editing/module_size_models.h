// zel::edit_walled_modules: the widths of the modules of one walled
// interior, one entry per module in the interior's order, kept at their sum:
// a changed width is taken up by the other widths that are not fixed, within
// the line's least and greatest module width. A line without fixed module
// widths works in whole millimetres. apply writes the widths and lets the
// interior lay its modules out again; no undo step is taken here.
#pragma once

#include <string>

#include "catalogue/part_base/edit_sizes.h"

namespace zel {

class corner_module;
class module_internal_side;
class walled_interior;
class walled_module;

class edit_walled_modules : public edit_sizes
{
public:
    explicit edit_walled_modules(walled_interior* interior);
    ~edit_walled_modules() override;

    void highlight_entry(int index) override;
    // The entries' widths, whole tenths; what the truncation leaves over goes
    // to the last free module, so the row keeps its sum.
    void apply() override;

private:
    walled_interior* m_interior;
};

// zel::edit_module_rows: the rows of one walled interior's modules whose
// sizes are taken one by one, without redistribution: a size within its
// entry's limits is taken and applied (true), any other is refused (false)
// and nothing changes; the other entries keep their sizes.
class edit_module_rows : public edit_sizes
{
public:
    explicit edit_module_rows(walled_interior* interior);
    ~edit_module_rows() override;

    void highlight_entry(int index) override;
    bool set_entry_size(unsigned index, int size) override;
    bool set_entry_alignment(unsigned index, int alignment) override;
    // The display name of what the row meets after the last apply (empty
    // without a conflict).
    const std::string& get_blocker_name() const { return m_blocker_name; }

protected:
    walled_interior* m_interior;
    std::string m_blocker_name;
};

// zel::edit_module_depths: the depths of the modules of one walled
// interior (without the line's front inset and, unless the line's depth
// excludes it, the back-panel space) and where each sits in the interior's
// depth: alignment 0 at the interior's depth offset, 1 flush with its far
// side. apply makes the interior as deep as its deepest module, lets corner
// modules at either end follow and marks a collision with other objects as
// a conflict.
class edit_module_depths : public edit_module_rows
{
public:
    explicit edit_module_depths(walled_interior* interior);
    ~edit_module_depths() override;

    void apply() override;
};

// zel::edit_module_heights: the heights of the modules of one walled
// interior above the line's floor clearance: a module whose line counts the
// clearance into its height is shown and edited without it, so applying the
// entries again changes nothing. apply makes the interior as high as its
// highest module, marks each module whose height changed as manual and lets
// the sides follow their modules.
class edit_module_heights : public edit_module_rows
{
public:
    explicit edit_module_heights(walled_interior* interior);
    ~edit_module_heights() override;

    void apply() override;

private:
    corner_module* left_corner = nullptr;
    corner_module* right_corner = nullptr;
};

// zel::edit_internal_side_position: the compartments of one walled module
// between its internal sides, left to right, one entry per compartment (the
// last one has no side of its own and is what remains), kept at their sum in
// whole millimetres: moving one side moves the compartments beside it. A
// compartment is held to the line's module widths (widened to its own width
// where it already lies outside them). A side is used only while it is
// still one of the module's children, so one that went meanwhile (a move can
// delete parts that no longer fit) is passed over.
class edit_internal_side_position : public edit_sizes
{
public:
    explicit edit_internal_side_position(walled_module* module);
    ~edit_internal_side_position() override;

    void highlight_entry(int index) override;
    void apply() override;

private:
    // The side when it is still a child of the module (compared, never
    // dereferenced), else null.
    module_internal_side* find_side(const module_internal_side* side) const;
    // The entries' objects: the sides there still are, null for one gone.
    void refresh_objects();
    void highlight_compartment(int index, const vector3<int>& offset, const vector3<int>& margin);

    walled_module* m_module;
    // The sides in x order, one per entry but the last.
    std::vector<module_internal_side*> m_sides;
};

} // namespace zel
