// The seven subcollections of the catalogue, one tab page of the program each.
// Each sits on its catalogue layer, takes its catalogue frames from the
// catalogue window and registers one category per frame it shows (the order of
// registration is the order of the category tabs); it names the category the
// program opens first, relabels its frames when the language changes and puts
// them into their opening state when the program sets up its pages. The
// turning-doors and Brantel subcollections switch the layers themselves.
#pragma once

#include "Common/collection/subcollection.h"
#include "catalogue/frames/catalogue_frame.h"
#include "catalogue/plugin/frame_cats.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// A category tab of a subcollection: its caption is the translation of its
// caption key.
class catalogue_category : public parts_category
{
public:
    catalogue_category(zel::translation_repository* translations, std::string id, std::string caption_key, int kind,
                       QWidget* frame, int layer_index);
    // The frame made when its page is first shown.
    catalogue_category(zel::translation_repository* translations, std::string id, std::string caption_key, int kind,
                       std::string frame_name, frame_source source, int layer_index);
    ~catalogue_category() override;

    std::string get_display_name() const override;

private:
    zel::translation_repository* m_translations;
};

// One category class per subcollection.
class category_interiors : public catalogue_category
{
    using catalogue_category::catalogue_category;
};
class category_doors : public catalogue_category
{
    using catalogue_category::catalogue_category;
};
class category_turningdoors : public catalogue_category
{
    using catalogue_category::catalogue_category;
};
class category_brekko : public catalogue_category
{
    using catalogue_category::catalogue_category;
};
class category_velmo : public catalogue_category
{
    using catalogue_category::catalogue_category;
};
class category_brantel : public catalogue_category
{
    using catalogue_category::catalogue_category;
};
class category_various : public catalogue_category
{
    using catalogue_category::catalogue_category;
};

// What the seven have in common: the frames they relabel and initialise, in
// their order (a frame without a category among them); a frame that is gone,
// or not made yet, is passed over (the window translates and initialises a
// frame it makes after the pages were).
class catalogue_subcollection : public subcollection
{
public:
    catalogue_subcollection(std::string key, zel::translation_repository* translations, int layer_entry);
    ~catalogue_subcollection() override;

    // translate of every frame, in order.
    void relabel() override;
    // init_gui of every frame, in order.
    void init_gui() override;

protected:
    // Creates the category of the window's frame, registers it and answers it.
    template <class Category, class Frame>
    refcount_ptr<parts_category> add_category(const char* caption_key, const char* id,
                                              window_frame<Frame> TfFrameCats::*frame, int layer_index);
    void set_frames(std::initializer_list<window_frame<catalogue_frame> TfFrameCats::*> frames);
    template <class Frame>
    void add_frame(window_frame<Frame> TfFrameCats::*frame);

    zel::translation_repository* m_translations;

private:
    // Each answers its frame when it is made, else null.
    std::vector<std::function<catalogue_frame*()>> m_frames;
    // The language each frame was last translated into by relabel.
    std::map<const catalogue_frame*, std::string> m_frame_languages;
};

// The interiors; the Vardun 22 mm category comes first.
class subcollection_interiors : public catalogue_subcollection
{
public:
    subcollection_interiors(std::string key, zel::translation_repository* translations);
    ~subcollection_interiors() override;
    int get_default_category_index() override;

private:
    refcount_ptr<parts_category> new_vardun_19, vardun_22, vardun_38, accessories, vardun_19;
};

// The sliding doors; the Ostrel category comes first.
class subcollection_doors : public catalogue_subcollection
{
public:
    subcollection_doors(std::string key, zel::translation_repository* translations);
    ~subcollection_doors() override;
    int get_default_category_index() override;

private:
    refcount_ptr<parts_category> lumoplus, ostrel, tarvel_frameless, arlen, selvi, paneling, accessories;
};

// The hinged doors; showing the page shows the interiors and the fronts.
class subcollection_turningdoors : public catalogue_subcollection
{
public:
    subcollection_turningdoors(std::string key, zel::translation_repository* translations);
    ~subcollection_turningdoors() override;
    int get_default_category_index() override;
    // Enables the interiors layer, then the fronts layer, and refreshes the views.
    void on_show() override;

private:
    refcount_ptr<parts_category> halvo, halvo_deluxe;
};

// The Brekko line.
class subcollection_brekko : public catalogue_subcollection
{
public:
    subcollection_brekko(std::string key, zel::translation_repository* translations);
    ~subcollection_brekko() override;

private:
    refcount_ptr<parts_category> brekko;
};

// The Velmo islands.
class subcollection_velmo : public catalogue_subcollection
{
public:
    subcollection_velmo(std::string key, zel::translation_repository* translations);
    ~subcollection_velmo() override;

private:
    refcount_ptr<parts_category> velmo_in, velmo_up;
};

// The Brantel cabinets: their category switches the layers itself.
class subcollection_brantel : public catalogue_subcollection
{
public:
    subcollection_brantel(std::string key, zel::translation_repository* translations);
    ~subcollection_brantel() override;
    // True for every category.
    bool handles_layers(refcount_ptr<parts_category> category) override;
    // Enables the interiors layer; the fronts layer follows the frame's
    // cbShowFronts for the hanging-cabinets category (shown when the frame is
    // gone) and is enabled for any other; then refreshes the views.
    void manage_layer_activation(refcount_ptr<parts_category> category) override;

private:
    refcount_ptr<parts_category> hanging;
};

// The Pellam commodes and various objects.
class subcollection_various : public catalogue_subcollection
{
public:
    subcollection_various(std::string key, zel::translation_repository* translations);
    ~subcollection_various() override;

private:
    refcount_ptr<parts_category> pellam_commode, sennet, wall;
};
