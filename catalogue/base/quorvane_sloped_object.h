// zel::quorvane_sloped_object: the base of the catalogue objects whose sides
// follow a sloped ceiling (ceiling attachments, rails). Like quorvane_object
// it adds no data: it joins the model's sloped object with the QTX
// article-code interface and names objects "quorvane_sloped_object" until a
// subclass names them. It has neither of quorvane_object's own hooks. The
// copy (do_clone) is left to every concrete class.
#pragma once

#include "catalogue/base/has_qtx_article_code.h"
#include "modelbase/objects/sloped_object.h"

namespace zel {

class quorvane_sloped_object : public sloped_object, public has_qtx_article_code
{
public:
    // Catalogue objects are made with the plug-in's translation repository.
    explicit quorvane_sloped_object(translation_repository* repository);
    quorvane_sloped_object(const quorvane_sloped_object& other);
    ~quorvane_sloped_object() override;

    // Visits the object as a quorvane_sloped_object when the visitor handles
    // that class; otherwise, with go_up, answers what the sized object's
    // accept answers (a visitor of sloped_object alone does not see catalogue
    // sloped objects), and without it false.
    bool accept(visitor& v, bool go_up) override;
};

} // namespace zel
