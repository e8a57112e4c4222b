// zel::doors::rail: the common base of a door system's ceiling and floor
// rails: the number of tracks (1 to 3), the end caps, and how a rail is
// ordered (collection code, piece length and piece count).
// zel::doors::floor_rail: the rail under bottom-rolling doors, whose variant
// comes from its line's floor-rail record. The sliding-door system assembly
// owns these classes and their operation names.
#pragma once

#include "catalogue/base/quorvane_sloped_object.h"
#include "graphics/primitives/extruded_polygon.h"
#include "modelbase/objects/visitor.h"

#include <array>
#include <string>

namespace zel::doors {

class floorrail_info;

class rail : public quorvane_sloped_object
{
public:
    // Two tracks, both caps on, on the fronts layer.
    explicit rail(translation_repository* repository);
    rail(const rail& other) = default;

    // ---- Virtual operations after quorvane_sloped_object's, in slot order ----

    // The code the line's descriptor gives the rail; empty without a line.
    virtual std::string get_collection_code() const;
    // How many pieces of rail are ordered: the ordered length over the
    // longest piece of the rail's colour, rounded up; 1 without a line.
    virtual int get_piece_count() const;
    // Hook after the track count changed; nothing here.
    virtual void on_track_count_changed();

    // The length of one ordered piece: the ordered length, or that length
    // over the piece count when it is longer than the longest piece.
    int get_width_type() const override;
    std::string get_qtx_article_code() const override { return get_collection_code(); }
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

    // ---- Non-virtual operations ----

    unsigned get_track_count() const { return m_track_count; }
    // 1 to 3 (asserted); then on_track_count_changed.
    void set_track_count(unsigned count);
    bool has_cap(bool right) const { return right ? m_cap_right : m_cap_left; }
    // Only the flag; nothing is redrawn.
    void set_cap(bool right, bool value) { (right ? m_cap_right : m_cap_left) = value; }

protected:
    // The length that is ordered: the catalogue size's width.
    int get_ordered_length() const { return get_catalog_size().x; }

private:
    unsigned m_track_count = 2;
    bool m_cap_left = true;
    bool m_cap_right = true;
};

class floor_rail : public rail
{
public:
    explicit floor_rail(translation_repository* repository);
    floor_rail(const floor_rail& other) = default;

    int allow_color(const refcount_ptr<object_color>& color) const override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // The rail is read before it stands in its system, so its record was
    // found by name in the first line that has one; once the design is read,
    // the record of its own line's name is taken when that is another one
    // (two lines may name their rails alike).
    void on_xml_read(const version& application, const version& collection) override;
    void recalc_primitives() override;
    // Visited as its own class by the conflict visitor.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<floor_rail>(*this, v) || (go_up && rail::accept(v, go_up));
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // With a record: its depth and height; the width as asked.
    bool adapt_size(vector3<int>& size) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    void on_set_side_slope(int side) override;
    void on_track_count_changed() override;

    // ---- Virtual operations after the rail's, in slot order (both false here) ----

    virtual bool is_lighted() const { return false; }
    virtual bool is_wide() const { return false; }

    // ---- Non-virtual operations ----

    std::string get_rail_type() const { return m_rail_type; }
    // The variant of that name: its z position, track offset, spacing,
    // colour and size; then the system keeps its inner system in step.
    void set_rail_type(const std::string& type);
    const floorrail_info* get_rail_info() const { return m_rail_info; }
    // The spacing of the tracks.
    int get_rail_depth() const { return m_rail_depth; }
    int get_first_track_offset() const { return m_first_track_offset; }
    // The ridge of a track (0 to 2) and the base plate; rebuilt with the size.
    const primitives::extruded_polygon& get_track_shape(unsigned index) const { return m_tracks.at(index); }
    const primitives::extruded_polygon& get_base_plate() const { return m_base_plate; }

private:
    // set_rail_type; `tell`: a name no searched line holds is told.
    void apply_rail_type(const std::string& type, bool tell);
    void apply_brush(const refcount_ptr<object_color>& color);

    std::string m_rail_type;
    const floorrail_info* m_rail_info = nullptr;
    int m_first_track_offset = 200;
    int m_rail_depth = 470;
    std::array<primitives::extruded_polygon, 3> m_tracks;
    primitives::extruded_polygon m_base_plate;
};

} // namespace zel::doors
