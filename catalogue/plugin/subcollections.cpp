// The subcollections' categories, frames and layer switching.
#include "catalogue/plugin/subcollections.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/frames/brantel_hanging_frame.h"
#include "catalogue/frames/halvo_deluxe_frame.h"
#include "catalogue/frames/interior_accessories_frame.h"
#include "catalogue/frames/paneling_frame.h"
#include "catalogue/plugin/frame_cats.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/layers.h"
#include "modelbase/translation_repository.h"

#include <QCheckBox>

#include <utility>

namespace {

// A frame member of the catalogue window.
template <class Frame>
using frame_member = window_frame<Frame> TfFrameCats::*;

// The frame of the catalogue window's member, made now (or null without a window).
template <class Frame>
Frame* catalogue_window_frame(frame_member<Frame> member)
{
    return fFrameCats ? (fFrameCats->*member).get() : nullptr;
}

// The category's source of the member's frame: made when first needed.
template <class Frame>
parts_category::frame_source source_of(frame_member<Frame> member)
{
    return [member](bool make) -> QWidget* {
        if (!fFrameCats) {
            return nullptr;
        }
        return make ? (fFrameCats->*member).get() : (fFrameCats->*member).made();
    };
}

template <class Frame>
std::string name_of(frame_member<Frame> member)
{
    return fFrameCats ? (fFrameCats->*member).name() : "";
}

// Every category of a subcollection is of kind 1.
constexpr int subcollection_category_kind = 1;

// The program's layer registry and the host, or nulls.
std::pair<zel::p_interface*, zel::layers*> host_layer_registry()
{
    zel::p_interface* host = current_host();
    return {host, host ? host->get_layers() : nullptr};
}

} // namespace

catalogue_category::catalogue_category(zel::translation_repository* translations, std::string id,
                                       std::string caption_key, int kind, QWidget* frame, int layer_index)
    : parts_category(std::move(id), std::move(caption_key), kind, frame, layer_index), m_translations(translations)
{
}

catalogue_category::catalogue_category(zel::translation_repository* translations, std::string id,
                                       std::string caption_key, int kind, std::string frame_name,
                                       frame_source source, int layer_index)
    : parts_category(std::move(id), std::move(caption_key), kind, std::move(frame_name), std::move(source),
                     layer_index),
      m_translations(translations)
{
}

catalogue_category::~catalogue_category() = default;

std::string catalogue_category::get_display_name() const
{
    return m_translations ? m_translations->get_string(get_caption_key()) : get_caption_key();
}

catalogue_subcollection::catalogue_subcollection(std::string key, zel::translation_repository* translations,
                                                 int layer_entry)
    : subcollection(std::move(key), translations), m_translations(translations)
{
    set_layer_index(get_layer(layer_entry));
}

catalogue_subcollection::~catalogue_subcollection() = default;

void catalogue_subcollection::relabel()
{
    // A frame already translated into the language keeps its texts (the
    // first show asks again for the language the start set).
    const std::string language = catalogue_translations.get_language();
    if (fFrameCats) {
        fFrameCats->pages_labelled();
    }
    for (const std::function<catalogue_frame*()>& made : m_frames) {
        catalogue_frame* frame = made();
        if (!frame) {
            continue;
        }
        std::string& done = m_frame_languages[frame];
        if (done == language && !language.empty()) {
            continue;
        }
        frame->translate();
        done = language;
    }
}

void catalogue_subcollection::init_gui()
{
    if (fFrameCats) {
        fFrameCats->pages_set_up();
    }
    for (const std::function<catalogue_frame*()>& made : m_frames) {
        if (catalogue_frame* frame = made()) {
            frame->init_gui();
        }
    }
}

template <class Category, class Frame>
refcount_ptr<parts_category> catalogue_subcollection::add_category(const char* caption_key, const char* id,
                                                                   window_frame<Frame> TfFrameCats::*frame,
                                                                   int layer_index)
{
    refcount_ptr<parts_category> category(new Category(m_translations, id, caption_key, subcollection_category_kind,
                                                       name_of(frame), source_of(frame), layer_index));
    register_category(category);
    return category;
}

template <class Frame>
void catalogue_subcollection::add_frame(window_frame<Frame> TfFrameCats::*frame)
{
    m_frames.emplace_back([frame]() -> catalogue_frame* { return fFrameCats ? (fFrameCats->*frame).made() : nullptr; });
}

void catalogue_subcollection::set_frames(std::initializer_list<window_frame<catalogue_frame> TfFrameCats::*> frames)
{
    m_frames.clear();
    m_frame_languages.clear();
    for (window_frame<catalogue_frame> TfFrameCats::*frame : frames) {
        add_frame(frame);
    }
}

// ---- Interiors ----

subcollection_interiors::subcollection_interiors(std::string key, zel::translation_repository* translations)
    : catalogue_subcollection(std::move(key), translations, layer_interiors)
{
    const frame_member<catalogue_frame> interior_19 = &TfFrameCats::frCatInterior19mm1;
    const frame_member<catalogue_frame> new_vardun = &TfFrameCats::frCatInteriorNewVardun19mm1;
    const frame_member<catalogue_frame> rundvik = &TfFrameCats::frCatRundvik1;
    const frame_member<catalogue_frame> rundvik_38 = &TfFrameCats::frCatRundvik381;
    const frame_member<catalogue_frame> brekko = &TfFrameCats::frCatBrekko1;
    const frame_member<catalogue_frame> accessory_frame = &TfFrameCats::frCatInteriorAccessories1;
    const int interiors = get_layer(layer_interiors);
    new_vardun_19 =
        add_category<category_interiors>("TAB_INTERIOR_NEW_VARDUN_19", "new_vardun_19_cat", new_vardun, interiors);
    vardun_22 = add_category<category_interiors>("TAB_INTERIOR_VARDUN_22", "vardun_22_cat", rundvik, interiors);
    vardun_38 = add_category<category_interiors>("TAB_INTERIOR_VARDUN_38", "vardun_38_cat", rundvik_38, interiors);
    accessories = add_category<category_interiors>("UITAB_ACCESSORIES", "accessories_cat", accessory_frame, interiors);
    vardun_19 = add_category<category_interiors>("TAB_INTERIOR_VARDUN_19", "vardun_19_cat", interior_19, interiors);
    set_int_property(1);
    set_frames({interior_19, new_vardun, rundvik, rundvik_38, brekko, accessory_frame});
}

subcollection_interiors::~subcollection_interiors() = default;

int subcollection_interiors::get_default_category_index()
{
    return 1;
}

// ---- Sliding doors ----

subcollection_doors::subcollection_doors(std::string key, zel::translation_repository* translations)
    : catalogue_subcollection(std::move(key), translations, layer_fronts)
{
    const frame_member<catalogue_frame> ostrel_frame = &TfFrameCats::frOstrelDoors1;
    const frame_member<catalogue_frame> lumoplus_frame = &TfFrameCats::frLumoplusDoors1;
    const frame_member<catalogue_frame> dornik_frame = &TfFrameCats::frDornikDoors1;
    const frame_member<catalogue_frame> tarvel_frame = &TfFrameCats::frTarvelFramelessDoors1;
    const frame_member<catalogue_frame> arlen_frame = &TfFrameCats::frArlenDoors1;
    const frame_member<catalogue_frame> selvi_frame = &TfFrameCats::frSelviDoors1;
    const frame_member<catalogue_frame> paneling_frame = &TfFrameCats::frRundvikPaneling1;
    const frame_member<catalogue_frame> accessory_frame = &TfFrameCats::frCatDoorAccessories1;
    const int fronts = get_layer(layer_fronts);
    lumoplus = add_category<category_doors>("SUBCOL_8_LUMOPLUS", "lumoplus_cat", lumoplus_frame, fronts);
    ostrel = add_category<category_doors>("SUBCOL_2_OSTREL", "ostrel_cat", ostrel_frame, fronts);
    tarvel_frameless =
        add_category<category_doors>("SUBCOL_7_TARVEL_FRAMELESS", "tarvel_frameless_cat", tarvel_frame, fronts);
    arlen = add_category<category_doors>("SUBCOL_8_ARLEN", "arlen_cat", arlen_frame, fronts);
    selvi = add_category<category_doors>("SUBCOL_9_SELVI", "selvi_cat", selvi_frame, fronts);
    paneling = add_category<category_doors>("GT_PANELING", "paneling_cat", paneling_frame, get_layer(layer_panelling));
    accessories = add_category<category_doors>("UITAB_ACCESSORIES", "accessories_cat", accessory_frame, fronts);
    set_frames({ostrel_frame, lumoplus_frame, dornik_frame, tarvel_frame, arlen_frame, selvi_frame, paneling_frame,
                accessory_frame});
}

subcollection_doors::~subcollection_doors() = default;

int subcollection_doors::get_default_category_index()
{
    return 1;
}

// ---- Turning doors ----

subcollection_turningdoors::subcollection_turningdoors(std::string key, zel::translation_repository* translations)
    : catalogue_subcollection(std::move(key), translations, layer_fronts)
{
    const frame_member<catalogue_frame> turning_frame = &TfFrameCats::frCatRundvikTurning1;
    const frame_member<catalogue_frame> deluxe_frame = &TfFrameCats::frCatInteriorHalvoDeluxe1;
    const int fronts = get_layer(layer_fronts);
    halvo = add_category<category_turningdoors>("TAB_TURNING_DOORS", "halvo_cat", turning_frame, fronts);
    halvo_deluxe = add_category<category_turningdoors>("TAB_INTERIOR_HALVO_DELUXE", "interior_halvo_deluxe_cat",
                                                       deluxe_frame, fronts);
    set_frames({turning_frame, deluxe_frame});
}

subcollection_turningdoors::~subcollection_turningdoors() = default;

int subcollection_turningdoors::get_default_category_index()
{
    return 0;
}

void subcollection_turningdoors::on_show()
{
    auto [host, layers] = host_layer_registry();
    if (!layers) {
        return;
    }
    layers->enable(get_layer(layer_interiors));
    layers->enable(get_layer(layer_fronts));
    // The Halvo Deluxe frame's fronts box shows the fronts layer as it now
    // is; a frame not made yet reads it when its page first shows it.
    if (auto* deluxe = dynamic_cast<TfrCatInteriorHalvoDeluxe*>(
            fFrameCats ? fFrameCats->frCatInteriorHalvoDeluxe1.made() : nullptr)) {
        deluxe->show_fronts_from_layers();
    }
    host->refresh();
}

// ---- Brekko ----

subcollection_brekko::subcollection_brekko(std::string key, zel::translation_repository* translations)
    : catalogue_subcollection(std::move(key), translations, layer_interiors)
{
    const frame_member<catalogue_frame> brekko_frame = &TfFrameCats::frCatBrekko1;
    brekko = add_category<category_brekko>("TAB_INTERIOR_BREKKO", "brekko_std_cat", brekko_frame,
                                           get_layer(layer_interiors));
    set_frames({brekko_frame});
}

subcollection_brekko::~subcollection_brekko() = default;

// ---- Velmo ----

subcollection_velmo::subcollection_velmo(std::string key, zel::translation_repository* translations)
    : catalogue_subcollection(std::move(key), translations, layer_interiors)
{
    const frame_member<catalogue_frame> in_frame = &TfFrameCats::frCatVelmoIn1;
    const frame_member<catalogue_frame> up_frame = &TfFrameCats::frCatVelmoUp1;
    const int interiors = get_layer(layer_interiors);
    velmo_in = add_category<category_velmo>("TAB_VELMO_IN", "velmo_in_cat", in_frame, interiors);
    velmo_up = add_category<category_velmo>("TAB_VELMO_UP", "velmo_up_cat", up_frame, interiors);
    set_int_property(0);
    set_frames({in_frame, up_frame});
}

subcollection_velmo::~subcollection_velmo() = default;

// ---- Brantel ----

subcollection_brantel::subcollection_brantel(std::string key, zel::translation_repository* translations)
    : catalogue_subcollection(std::move(key), translations, layer_interiors)
{
    hanging = add_category<category_brantel>("TAB_BRANTEL_HANG", "brantel_hanging_cat",
                                             &TfFrameCats::frCatBrantelHanging1, -1);
    add_frame(&TfFrameCats::frCatBrantelHanging1);
}

subcollection_brantel::~subcollection_brantel() = default;

bool subcollection_brantel::handles_layers(refcount_ptr<parts_category>)
{
    return true;
}

void subcollection_brantel::manage_layer_activation(refcount_ptr<parts_category> category)
{
    auto [host, layers] = host_layer_registry();
    if (!layers) {
        return;
    }
    layers->enable(get_layer(layer_interiors));
    // The hanging cabinets' page is being shown: its frame is made now if it was not yet.
    TfrCatBrantelHanging* brantel_frame =
        category.get() == hanging.get() ? catalogue_window_frame(&TfFrameCats::frCatBrantelHanging1) : nullptr;
    const bool show_fronts =
        category.get() != hanging.get() || !brantel_frame || brantel_frame->cbShowFronts->isChecked();
    if (show_fronts) {
        layers->enable(get_layer(layer_fronts));
    } else {
        layers->disable(get_layer(layer_fronts));
    }
    host->refresh();
}

// ---- Various ----

subcollection_various::subcollection_various(std::string key, zel::translation_repository* translations)
    : catalogue_subcollection(std::move(key), translations, layer_interiors)
{
    const frame_member<catalogue_frame> commode_frame = &TfFrameCats::frCatPellamCommode1;
    const frame_member<catalogue_frame> sennet_frame = &TfFrameCats::frCatSennet1;
    pellam_commode = add_category<category_various>("TAB_PELLAM_COMMODE", "pellam_commode_cat", commode_frame,
                                                    get_layer(layer_interiors));
    // D-4100: the Sennet bookshelf, which no other subcollection offers.
    sennet = add_category<category_various>("TAB_BOOKSHELF_SENNET", "sennet_cat", sennet_frame,
                                            get_layer(layer_interiors));
    set_int_property(0);
    set_frames({commode_frame, sennet_frame});
}

subcollection_various::~subcollection_various() = default;
