// zel::doors::rail: the common base of a door system's ceiling and floor
// rails: the number of tracks (1 to 3), the end caps, and how a rail is
// ordered (collection code, piece length and piece count).
// zel::doors::floor_rail: the rail under bottom-rolling doors, whose variant
// comes from its line's floor-rail record. The sliding-door system assembly
// owns these classes and their operation names.
#pragma once

#include "catalogue/base/quorvane_sloped_object.h"
#include "modelbase/objects/visitor.h"

#include <string>

namespace zel::doors {

class floorrail_info;

class rail : public quorvane_sloped_object
{
public:
    explicit rail(translation_repository* repository) : quorvane_sloped_object(repository) {}

    // ---- Virtual operations after quorvane_sloped_object's, in slot order ----

    virtual std::string get_collection_code() const = 0;
    // How many pieces of rail are ordered: the ordered length over the
    // longest piece, rounded up.
    virtual int get_piece_count() const = 0;
    // Hook after the track count changed.
    virtual void on_track_count_changed() = 0;

    // ---- Non-virtual operations ----

    unsigned get_track_count() const;
    void set_track_count(unsigned count);
    bool has_cap(bool right) const;
    void set_cap(bool right, bool value);
};

class floor_rail : public rail
{
public:
    explicit floor_rail(translation_repository* repository) : rail(repository) {}
    // Visited as its own class by the conflict visitor.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<floor_rail>(*this, v) || (go_up && rail::accept(v, go_up));
    }

    // ---- Non-virtual operations ----

    std::string get_rail_type() const;
    void set_rail_type(const std::string& type);
    const floorrail_info* get_rail_info() const;
    // The spacing of the tracks.
    int get_rail_depth() const;
};

} // namespace zel::doors
