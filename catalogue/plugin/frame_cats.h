// TfFrameCats: the catalogue window that creates and owns the catalogue frames
// of every subcollection; it is never shown itself. Each frame is made the
// first time it is asked for (its category page first shown, or code reaching
// it through the window's member): the start of the program builds only the
// frames its first picture shows (the frames no page shows follow a second
// later). The subcollections take their frames'
// members when they are constructed, and the program places each frame on its
// category tab once the tab is first shown. A frame made after the catalogue's
// pages were labelled and set up is translated and put into its opening state
// at once. The plug-in creates the window with the collection and destroys it
// before it is unloaded, since the frames' code lives in the plug-in.
#pragma once

#include "catalogue/frames/catalogue_frame.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class TfrCatBrantelHanging;
class TfFrameCats;

// One frame of the catalogue window, made the first time it is asked for.
template <class Frame>
class window_frame
{
public:
    using maker = catalogue_frame* (*)(const char* name, QWidget* parent);
    window_frame(TfFrameCats& window, const char* name, maker make) : m_window(&window), m_name(name), m_make(make) {}
    window_frame(const window_frame&) = delete;
    window_frame& operator=(const window_frame&) = delete;

    // The frame, made now if it was not yet; null once a made frame is gone.
    Frame* get() const;
    // The frame when it is made, else null (nothing is made).
    Frame* made() const { return static_cast<Frame*>(m_frame.data()); }
    bool is_made() const { return m_made; }
    const char* name() const { return m_name; }

    operator Frame*() const { return get(); }
    Frame* operator->() const { return get(); }
    // Puts another frame in this one's place (tests), as if it were made.
    window_frame& operator=(Frame* frame)
    {
        m_frame = frame;
        m_made = true;
        return *this;
    }

private:
    TfFrameCats* m_window;
    const char* m_name;
    maker m_make;
    mutable QPointer<catalogue_frame> m_frame;
    mutable bool m_made = false;
};

class TfFrameCats : public QWidget
{
    // Every frame the window made; declared first, since the frame members' initialisers fill it.
    std::vector<QPointer<catalogue_frame>> m_frames;

public:
    TfFrameCats();
    // Destroys every frame, also one the program has taken out of the window.
    ~TfFrameCats() override;

    // Interiors.
    window_frame<catalogue_frame> frCatInterior19mm1; // a TfrCatInterior19mm
    window_frame<catalogue_frame> frCatInteriorNewVardun19mm1; // a TfrCatInteriorNewVardun19mm
    window_frame<catalogue_frame> frCatRundvik1; // a TfrCatRundvik
    window_frame<catalogue_frame> frCatRundvik381; // a TfrCatRundvik38
    window_frame<catalogue_frame> frCatInteriorAccessories1; // a TfrCatInteriorAccessories
    // Sliding doors.
    // The door lines' frames are door_catalogue_frames; no subcollection
    // shows the Lumo, Teskel, Caravo and Quellin frames.
    window_frame<catalogue_frame> frOstrelDoors1; // a TfrOstrelDoors
    window_frame<catalogue_frame> frLumoplusDoors1;
    window_frame<catalogue_frame> frDornikDoors1;
    window_frame<catalogue_frame> frTarvelFramelessDoors1;
    window_frame<catalogue_frame> frArlenDoors1;
    window_frame<catalogue_frame> frSelviDoors1;
    window_frame<catalogue_frame> frLumoDoors1;
    window_frame<catalogue_frame> frTeskelDoors1;
    window_frame<catalogue_frame> frCaravoDoors1;
    window_frame<catalogue_frame> frQuellinDoors1;
    // The Rundvik sliding-door options, offered by no subcollection either.
    window_frame<catalogue_frame> frRundvikDoors1;
    window_frame<catalogue_frame> frRundvikPaneling1; // a TfrRundvikPaneling
    window_frame<catalogue_frame> frCatDoorAccessories1;
    // Turning doors.
    window_frame<catalogue_frame> frCatRundvikTurning1; // a TfrCatRundvikTurning
    window_frame<catalogue_frame> frCatInteriorHalvoDeluxe1;
    // Brekko, Velmo, Brantel, Pellam.
    window_frame<catalogue_frame> frCatBrekko1;
    window_frame<catalogue_frame> frCatVelmoIn1; // a TfrCatVelmoIn
    window_frame<catalogue_frame> frCatVelmoUp1; // a TfrCatVelmoUp
    window_frame<TfrCatBrantelHanging> frCatBrantelHanging1;
    window_frame<catalogue_frame> frCatPellamCommode1; // a TfrCatPellamCommode
    window_frame<catalogue_frame> frCatSennet1; // a TfrCatSennet
    // The Pellam bedside units: built, offered by no subcollection.
    window_frame<catalogue_frame> frCatPellam1; // a TfrCatPellam
    // The Vintra variable line (no page shows it; reached by name).
    window_frame<catalogue_frame> frCatVintraVariable1; // a TfrCatVintraVariable
    // Gandor: two frames alike, offered by no subcollection.
    window_frame<catalogue_frame> frCatGandor1; // a TfrCatGandor
    window_frame<catalogue_frame> frCatGandor2_custom; // a TfrCatGandor
    // Wall objects: built, offered by no subcollection.
    window_frame<catalogue_frame> frCatWall1; // a TfrCatWall
    // Beds: built, offered by no subcollection.
    window_frame<catalogue_frame> frCatTovan1; // a TfrCatTovan
    window_frame<catalogue_frame> frCatKestrin1; // a TfrCatKestrin
    window_frame<catalogue_frame> frCatUlmora1; // a TfrCatUlmora
    window_frame<catalogue_frame> frCatFenn1; // a TfrCatFenn
    window_frame<catalogue_frame> frCatMirel1; // a TfrCatMirel
    // The Kalder interior system: built, offered by no subcollection.
    window_frame<catalogue_frame> frCatKalder1; // a TfrCatKalder
    // The Torva wall-panel frames: built, offered by no subcollection.
    window_frame<catalogue_frame> frCatTorva221; // a TfrCatTorva22
    window_frame<catalogue_frame> frCatTorva381; // a TfrCatTorva38

    // Makes every frame not made yet; answers every frame of the window.
    std::vector<catalogue_frame*> all_frames();
    // How many frames are made.
    std::size_t made_frames() const;
    // Makes the frames no category page shows (they are reached by name).
    void make_unshown_frames();

    // The catalogue's pages were labelled (translated) / set up (put into
    // their opening state): a frame made from now on is so at once.
    void pages_labelled() { m_labelled = true; }
    void pages_set_up() { m_set_up = true; }

    // Makes a frame of the window (window_frame::get).
    catalogue_frame* make_frame(const char* name, window_frame<catalogue_frame>::maker make);

private:
    bool m_labelled = false;
    bool m_set_up = false;
};

template <class Frame>
Frame* window_frame<Frame>::get() const
{
    if (!m_made) {
        m_made = true;
        m_frame = m_window->make_frame(m_name, m_make);
    }
    return static_cast<Frame*>(m_frame.data());
}

// The catalogue window, or null (before the collection exists, after it was
// freed, and in a program without a widget application).
extern TfFrameCats* fFrameCats;

// Creates the catalogue window when the program runs a widget application.
void create_catalogue_window();
// Destroys the catalogue window with its frames; nothing when there is none.
void release_catalogue_window();
