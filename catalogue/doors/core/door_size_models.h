// The size-editing models of a door system's dialogs: the widths of the
// doors of one subgroup of a door group (edit_doors), the heights of the
// stacked segments of a filling (edit_segments) and the widths of its
// side-by-side segments (edit_segments_horizontal). Each fills its entries
// and total from the design, marks the selected entry's door or segment, and
// writes every entry back in apply. The models hold plain pointers: the
// group or filling and the objects of the entries must outlive them. The
// sliding-door model core owns these classes and their operation names.
#pragma once

#include "catalogue/part_base/edit_sizes.h"

namespace zel::doors {

class door_group;
class segmented_filling;

class edit_doors : public edit_sizes
{
public:
    // One entry per door of the subgroup, left to right, offering the door's
    // minimum and maximum width; the total is the width the subgroup needs.
    edit_doors(door_group* group, unsigned subgroup);
    ~edit_doors() override;
    // The box has the door's size.
    void highlight_entry(int index) override;
    // The doors take the widths and are placed; the guiders are built again.
    void apply() override;

private:
    door_group* m_group;
    unsigned m_subgroup;
};

class edit_segments : public edit_sizes
{
public:
    // One entry per segment, the top one first; on a sloped filling the top
    // segment is at least as high as the higher of the slopes' rises.
    explicit edit_segments(segmented_filling* f);
    ~edit_segments() override;
    // The box 100 deeper than the segment, from 50 in front of it.
    void highlight_entry(int index) override;
    void apply() override;

private:
    segmented_filling* m_filling;
};

class edit_segments_horizontal : public edit_sizes
{
public:
    // One entry per segment, the left one first; on a sloped filling the left
    // segment is at least as wide as the left slope's run.
    explicit edit_segments_horizontal(segmented_filling* f);
    ~edit_segments_horizontal() override;
    void highlight_entry(int index) override;
    void apply() override;

private:
    segmented_filling* m_filling;
};

} // namespace zel::doors
