// zel::quorvane_object: the base of the catalogue objects that stand on a
// sized object (interior objects, panels, roofs, end sides, door hardware).
// It adds no data: it joins the model's sized object with the QTX
// article-code interface, names objects "quorvane_object" until a subclass
// names them, lets visitors reach any catalogue object as a quorvane_object,
// and adds the hooks of the placing tool and the order document. The copy
// (do_clone) is left to every concrete class.
#pragma once

#include "catalogue/base/has_qtx_article_code.h"
#include "modelbase/objects/sized_object.h"

namespace zel {

class quorvane_object : public sized_object, public has_qtx_article_code
{
public:
    // Catalogue objects are made with the plug-in's translation repository.
    explicit quorvane_object(translation_repository* repository);
    quorvane_object(const quorvane_object& other);
    ~quorvane_object() override;

    // Visits the object as a quorvane_object when the visitor handles that
    // class; otherwise, with go_up, answers what the sized object's accept
    // answers, and without it false.
    bool accept(visitor& v, bool go_up) override;
    // A catalogue object's size is never below zero: a file's such size is refused.
    bool keeps_negative_read_size() const override;

    // The width, height and depth types (under which article rules and the QTX
    // export classify the object) are the sized object's: the real measures.
    // Classes sold in standard sizes answer the standard size instead.

    // ---- Virtual operations after zel::sized_object's, in slot order ----

    // Asked of the object under the cursor while the placing tool moves a new
    // object over it: true turns the new object to face the viewer
    // (rotation_towards_viewer). False here.
    virtual bool turns_placed_objects_to_viewer() const;
    // Called just before an order is listed, so that the object decides which
    // of its child parts appear in the order (their listed flags). Nothing here.
    virtual void update_listed_parts();
};

} // namespace zel
