// The sliding-door hardware as far as the article rules, the door model and
// the descriptors read it: the light rail on its ceiling-rail attachment
// base, the profile covers with a short or a long tube on their cover base,
// the swivel lock of the Lumo and Ostrel lines, the blende of a hanging
// rail, the guider profile under a sloped door with the builder of the
// guiders, the bumper, the two slope reducers and the back-wall attachment.
// Only the operations that other parts of the catalogue call are declared
// here, the virtual ones as pure virtual operations; the sliding-door
// hardware owns these classes and their operation names, and the step that
// builds them implements them here (with their other operations and bases).
#pragma once

#include "catalogue/base/quorvane_object.h"
#include "catalogue/base/quorvane_sloped_object.h"
#include "catalogue/doors/ceiling_attachments.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors {

// A part carried in front of or behind a ceiling rail.
class ceiling_rail_attachment : public quorvane_sloped_object
{
public:
    explicit ceiling_rail_attachment(translation_repository* repository) : quorvane_sloped_object(repository)
    {
    }
};

// A rail with up to six built-in lights that lights the doors from above.
class light_rail : public ceiling_rail_attachment
{
public:
    explicit light_rail(translation_repository* repository) : ceiling_rail_attachment(repository) {}

    // The number of its lights.
    virtual int get_light_count() const = 0;

    // With automatic placement on: the lights again along each door of the door group.
    void place_lights_automatically();
};

// The blende that covers the front of a hanging system's ceiling rail.
class hanging_rail_blende : public ceiling_rail_attachment
{
public:
    explicit hanging_rail_blende(translation_repository* repository) : ceiling_rail_attachment(repository) {}
};

// A cover that closes the channel of a door's side profile.
class cover : public quorvane_object
{
public:
    explicit cover(translation_repository* repository) : quorvane_object(repository) {}
    // Visited as its own class by the conflict visitor.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<cover>(*this, v) || (go_up && quorvane_object::accept(v, go_up));
    }
};

class cover_short_tube : public cover
{
public:
    explicit cover_short_tube(translation_repository* repository) : cover(repository) {}

    // The colour of its tube; unset when its colour id names no colour.
    virtual refcount_ptr<object_color> get_tube_color() const = 0;
};

class cover_long_tube : public cover
{
public:
    explicit cover_long_tube(translation_repository* repository) : cover(repository) {}

    // The colour of its tube; unset when its colour id names no colour.
    virtual refcount_ptr<object_color> get_tube_color() const = 0;
};

// The lock bar across the back of a Lumo or Ostrel door's filling, with a
// cylinder at either end or both.
class lumo_ostrel_swivel_lock : public quorvane_object
{
public:
    explicit lumo_ostrel_swivel_lock(translation_repository* repository) : quorvane_object(repository) {}

    // Whether it has a cylinder at its left end (toward the door before it).
    virtual bool get_left() const = 0;
    // Whether it has a cylinder at its right end.
    virtual bool get_right() const = 0;
    virtual void set_left(bool value) = 0;
    virtual void set_right(bool value) = 0;
};

// The horizontal profile that guides a sloped door below the ceiling rail.
class guider_profile : public quorvane_object
{
public:
    explicit guider_profile(translation_repository* repository) : quorvane_object(repository) {}
};

// Decides for every door of a frame whether it needs a guider profile, and
// creates, places and deletes them.
class guider_builder
{
public:
    explicit guider_builder(translation_repository* repository) : m_repository(repository) {}

    // The guiders of the doors of the object's door group (a frame or a door group).
    void update_guiders(object* o);

private:
    translation_repository* m_repository;
};

// The end piece a side profile carries where its door system joins a neighbouring one.
class bumper : public sized_object
{
public:
    explicit bumper(translation_repository* repository) : sized_object(repository) {}
};

// The ceiling attachments that the descriptors tell apart by class: the two
// versions of the reducers under a parallel slope and the back-wall
// attachment of the top-hung lines.
class parallel_slope_reducers : public parallel_slope_reducers_base
{
public:
    explicit parallel_slope_reducers(translation_repository* repository)
        : parallel_slope_reducers_base(repository)
    {
    }
};

class parallel_slope_reducers_v2 : public parallel_slope_reducers_base
{
public:
    explicit parallel_slope_reducers_v2(translation_repository* repository)
        : parallel_slope_reducers_base(repository)
    {
    }
};

class std_backwall_attachment : public quorvane_sloped_object
{
public:
    explicit std_backwall_attachment(translation_repository* repository) : quorvane_sloped_object(repository)
    {
    }
};

} // namespace zel::doors
