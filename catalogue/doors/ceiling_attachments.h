// The ceiling attachments as far as the door system and its rails use them:
// the holder above a door frame that carries the part closing the gap up to
// the ceiling, the homemade attachment, the ceiling reducers and the base of
// the reducers under a parallel slope. The sliding-door hardware owns these
// classes and their operation names; the virtual operations are declared
// here as pure virtual operations until that step builds them.
#pragma once

#include "catalogue/base/quorvane_sloped_object.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors {

// Sits above the frame in the inner system and holds one attachment.
class ceiling_attachment_holder : public quorvane_sloped_object
{
public:
    explicit ceiling_attachment_holder(translation_repository* repository)
        : quorvane_sloped_object(repository)
    {
    }

    // The attachment it holds, or null.
    virtual object* get_child_attachment() const = 0;
    // Takes the attachment as its child in place of the current one, which it deletes.
    virtual void set_child_attachment(object* attachment) = 0;
    // A new homemade attachment in the colour of the current one; the caller owns it.
    virtual object* make_homemade_attachment() const = 0;
    // The least height the holder needs above the frame.
    virtual int get_min_height() const = 0;
};

// A ceiling panel the customer fits himself; only its height is ordered.
class homemade_ceiling_attachment : public quorvane_sloped_object
{
public:
    explicit homemade_ceiling_attachment(translation_repository* repository)
        : quorvane_sloped_object(repository)
    {
    }
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<homemade_ceiling_attachment>(*this, v) ||
               (go_up && quorvane_sloped_object::accept(v, go_up));
    }
};

// Panels that close a large gap between the frame and the ceiling.
class ceiling_reducers : public quorvane_sloped_object
{
public:
    explicit ceiling_reducers(translation_repository* repository) : quorvane_sloped_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<ceiling_reducers>(*this, v) || (go_up && quorvane_sloped_object::accept(v, go_up));
    }
};

// The common base of the two versions of the reducers under a parallel slope.
class parallel_slope_reducers_base : public quorvane_sloped_object
{
public:
    explicit parallel_slope_reducers_base(translation_repository* repository)
        : quorvane_sloped_object(repository)
    {
    }
};

} // namespace zel::doors
