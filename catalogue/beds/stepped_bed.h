// zel::stepped_bed: the common base of the five bed lines, a stepped object
// with a headboard height, the bed's texts (its name with the mattress size
// and the height code, its order text with the headboard height), its XML
// and the answers the bed measuring dialog asks for. Every bed carries its
// line's bed_info (catalogue/policies/bed_info.h). The beds subsystem owns
// these classes and their operation names. Defined in stepped_bed.cpp.
//
// Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/beds/stepped_object.h"

#include <string>

namespace zel {

class stepped_bed : public stepped_object
{
public:
    // The headboard height starts at 0 (none set: the bed's own height).
    explicit stepped_bed(translation_repository* repository, const step_info* table = nullptr);

    // ---- Overrides, in slot order ----

    // The interior part, then "headboard_height" (0 when the tag is missing).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // The interior part, then "headboard_height" as stored, 0 included.
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;
    // The line's name, "ODN_BED", the mattress size "<w> x <d>" in
    // centimetres and, when there is one, the height code in parentheses.
    std::string get_display_name() const override;
    // With a headboard: "PRN_HEADBOARD_HEIGHT: <mm>"; else empty.
    std::string get_extra_text() const override;
    // Nothing goes into a bed.
    bool accept_object(object* o) override;
    std::string get_qtx_group_code() const override;
    // Dragging a bed's size never turns it.
    bool rotates_by_drag_direction() const override;

    // ---- Virtual operations after stepped_object's, in slot order ----

    // "H2", "H2,5" at some heights of a line; empty here.
    virtual std::string get_height_code() const;
    // 1: the bed has no headboard whose height could be edited (Fenn); 0 here.
    virtual int is_without_headboard() const;

    // ---- Non-virtual operations ----

    // The stored headboard height, or the bed's height when none was set.
    // (Virtual so that the beds of tests can answer their own.)
    virtual int get_headboard_height() const;
    int get_stored_headboard_height() const { return m_headboard_height; }
    // Keeps the height, held between the smallest and the largest headboard
    // height of the bed's line when its line is a bed line, and rebuilds the
    // bed's geometry.
    void set_headboard_height(int height);
    // Whether the headboard rises above the bed.
    bool has_headboard() const { return get_height() < get_headboard_height(); }

protected:
    // The key's translation in the bed's repository (the key without one).
    std::string text(const std::string& key) const;

private:
    int m_headboard_height = 0;
};

} // namespace zel
