// TfFrameCats: the catalogue window that creates and owns the catalogue frames
// of every subcollection; it is never shown itself. The subcollections take
// their frames from its members when they are constructed, and the program
// places each on a category tab. The plug-in creates the window with the
// collection and destroys it before it is unloaded, since the frames' code
// lives in the plug-in.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

class catalogue_frame;
class TfrCatBrantelHanging;

class TfFrameCats : public QWidget
{
    // Every frame the window made; declared first, since the frame members' initialisers fill it.
    std::vector<QPointer<catalogue_frame>> m_frames;

public:
    TfFrameCats();
    // Destroys every frame, also one the program has taken out of the window.
    ~TfFrameCats() override;

    // Interiors.
    catalogue_frame* frCatInterior19mm1; // a TfrCatInterior19mm
    catalogue_frame* frCatInteriorNewVardun19mm1; // a TfrCatInteriorNewVardun19mm
    catalogue_frame* frCatRundvik1; // a TfrCatRundvik
    catalogue_frame* frCatRundvik381; // a TfrCatRundvik38
    catalogue_frame* frCatInteriorAccessories1; // a TfrCatInteriorAccessories
    // Sliding doors.
    // The door lines' frames are door_catalogue_frames; no subcollection
    // shows the Lumo, Teskel, Caravo and Quellin frames.
    catalogue_frame* frOstrelDoors1; // a TfrOstrelDoors
    catalogue_frame* frLumoplusDoors1;
    catalogue_frame* frDornikDoors1;
    catalogue_frame* frTarvelFramelessDoors1;
    catalogue_frame* frArlenDoors1;
    catalogue_frame* frSelviDoors1;
    catalogue_frame* frLumoDoors1;
    catalogue_frame* frTeskelDoors1;
    catalogue_frame* frCaravoDoors1;
    catalogue_frame* frQuellinDoors1;
    catalogue_frame* frRundvikPaneling1; // a TfrRundvikPaneling
    catalogue_frame* frCatDoorAccessories1;
    // Turning doors.
    catalogue_frame* frCatRundvikTurning1; // a TfrCatRundvikTurning
    catalogue_frame* frCatInteriorHalvoDeluxe1;
    // Brekko, Velmo, Brantel, Pellam.
    catalogue_frame* frCatBrekko1;
    catalogue_frame* frCatVelmoIn1; // a TfrCatVelmoIn
    catalogue_frame* frCatVelmoUp1; // a TfrCatVelmoUp
    TfrCatBrantelHanging* frCatBrantelHanging1;
    catalogue_frame* frCatPellamCommode1; // a TfrCatPellamCommode
    // Wall objects: built, offered by no subcollection.
    catalogue_frame* frCatWall1; // a TfrCatWall

private:
    template <class Frame>
    Frame* make_frame(const char* name);
};

// The catalogue window, or null (before the collection exists, after it was
// freed, and in a program without a widget application).
extern TfFrameCats* fFrameCats;

// Creates the catalogue window when the program runs a widget application.
void create_catalogue_window();
// Destroys the catalogue window with its frames; nothing when there is none.
void release_catalogue_window();
