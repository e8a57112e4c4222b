// The catalogue window and its frames.
#include "catalogue/plugin/frame_cats.h"

#include "catalogue/frames/brantel_hanging_frame.h"
#include "catalogue/frames/brekko_frame.h"
#include "catalogue/frames/catalogue_frame.h"
#include "catalogue/frames/door_catalogue_frame.h"
#include "catalogue/frames/halvo_deluxe_frame.h"
#include "catalogue/frames/interior_accessories_frame.h"
#include "catalogue/frames/ostrel_doors_frame.h"
#include "catalogue/frames/paneling_frame.h"
#include "catalogue/frames/pellam_commode_frame.h"
#include "catalogue/frames/velmo_frames.h"
#include "catalogue/frames/rundvik_frame.h"
#include "catalogue/frames/rundvik_turning_frame.h"
#include "catalogue/frames/vardun19_frame.h"
#include "catalogue/frames/wall_frame.h"

#include <QApplication>

TfFrameCats* fFrameCats = nullptr;

template <class Frame>
Frame* TfFrameCats::make_frame(const char* name)
{
    auto* frame = new Frame(name, this);
    frame->hide();
    m_frames.emplace_back(frame);
    return frame;
}

TfFrameCats::TfFrameCats()
    : QWidget(nullptr), frCatInterior19mm1(make_frame<TfrCatInterior19mm>("frCatInterior19mm1")),
      frCatInteriorNewVardun19mm1(make_frame<TfrCatInteriorNewVardun19mm>("frCatInteriorNewVardun19mm1")),
      frCatRundvik1(make_frame<TfrCatRundvik>("frCatRundvik1")),
      frCatRundvik381(make_frame<TfrCatRundvik38>("frCatRundvik381")),
      frCatInteriorAccessories1(make_frame<TfrCatInteriorAccessories>("frCatInteriorAccessories1")),
      frOstrelDoors1(make_frame<TfrOstrelDoors>("frOstrelDoors1")),
      frLumoplusDoors1(make_frame<TfrLumoplusDoors>("frLumoplusDoors1")),
      frDornikDoors1(make_frame<TfrDornikDoors>("frDornikDoors1")),
      frTarvelFramelessDoors1(make_frame<TfrTarvelFramelessDoors>("frTarvelFramelessDoors1")),
      frArlenDoors1(make_frame<TfrArlenDoors>("frArlenDoors1")),
      frSelviDoors1(make_frame<TfrSelviDoors>("frSelviDoors1")),
      frLumoDoors1(make_frame<TfrLumoDoors>("frLumoDoors1")),
      frTeskelDoors1(make_frame<TfrTeskelDoors>("frTeskelDoors1")),
      frCaravoDoors1(make_frame<TfrCaravoDoors>("frCaravoDoors1")),
      frQuellinDoors1(make_frame<TfrQuellinDoors>("frQuellinDoors1")),
      frRundvikPaneling1(make_frame<TfrRundvikPaneling>("frRundvikPaneling1")),
      frCatDoorAccessories1(make_frame<TfrCatDoorAccessories>("frCatDoorAccessories1")),
      frCatRundvikTurning1(make_frame<TfrCatRundvikTurning>("frCatRundvikTurning1")),
      frCatInteriorHalvoDeluxe1(make_frame<TfrCatInteriorHalvoDeluxe>("frCatInteriorHalvoDeluxe1")),
      frCatBrekko1(make_frame<TfrCatBrekko>("frCatBrekko1")),
      frCatVelmoIn1(make_frame<TfrCatVelmoIn>("frCatVelmoIn1")),
      frCatVelmoUp1(make_frame<TfrCatVelmoUp>("frCatVelmoUp1")),
      frCatBrantelHanging1(make_frame<TfrCatBrantelHanging>("frCatBrantelHanging1")),
      frCatPellamCommode1(make_frame<TfrCatPellamCommode>("frCatPellamCommode1")),
      frCatWall1(make_frame<TfrCatWall>("frCatWall1"))
{
    setObjectName("fFrameCats");
}

TfFrameCats::~TfFrameCats()
{
    for (QPointer<catalogue_frame>& frame : m_frames) {
        delete frame.data();
    }
}

void create_catalogue_window()
{
    if (!fFrameCats && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        fFrameCats = new TfFrameCats();
    }
}

void release_catalogue_window()
{
    delete fFrameCats;
    fFrameCats = nullptr;
}
