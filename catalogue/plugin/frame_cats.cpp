// The catalogue window and its frames.
#include "catalogue/plugin/frame_cats.h"

#include "catalogue/frames/bed_frames.h"
#include "catalogue/frames/brantel_hanging_frame.h"
#include "catalogue/frames/brekko_frame.h"
#include "catalogue/frames/catalogue_frame.h"
#include "catalogue/frames/door_catalogue_frame.h"
#include "catalogue/frames/gandor_frame.h"
#include "catalogue/frames/halvo_deluxe_frame.h"
#include "catalogue/frames/interior_accessories_frame.h"
#include "catalogue/frames/kalder_frame.h"
#include "catalogue/frames/ostrel_doors_frame.h"
#include "catalogue/frames/paneling_frame.h"
#include "catalogue/frames/pellam_commode_frame.h"
#include "catalogue/frames/pellam_frame.h"
#include "catalogue/frames/velmo_frames.h"
#include "catalogue/frames/rundvik_frame.h"
#include "catalogue/frames/rundvik_turning_frame.h"
#include "catalogue/frames/torva_frames.h"
#include "catalogue/frames/sennet_frame.h"
#include "catalogue/frames/vardun19_frame.h"
#include "catalogue/frames/vintra_variable_frame.h"
#include "catalogue/frames/wall_frame.h"

#include "modelbase/ui/command_guard.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <algorithm>

// Makes the catalogue's frames on demand and owns them through one window. Constructing
// TfFrameCats only records a name and a maker per frame; the first window_frame::get calls
// make_frame, which builds the frame, registers it in m_frames and brings it level with pages
// already labelled or set up. create_catalogue_window also starts a watcher that waits for a main
// window on the screen and then has a fixed list of frames made in advance. m_frames holds guarded
// pointers, so a frame destroyed elsewhere turns null there.
TfFrameCats* fFrameCats = nullptr;

namespace {

// Gives every frame class a plain function of the same signature, so that window_frame can store
// it as its maker. The concrete type is needed only here; everything after it works with
// catalogue_frame.
template <class Frame>
catalogue_frame* new_frame(const char* name, QWidget* parent)
{
    return new Frame(name, parent);
}

} // namespace

// Called from window_frame::get, which sets its made flag beforehand, so each member gets here at
// most once. Calling it directly would add another frame that no member knows.
catalogue_frame* TfFrameCats::make_frame(const char* name, window_frame<catalogue_frame>::maker make)
{
    catalogue_frame* frame = make(name, this);
    // An explicitly hidden child does not appear along with its parent; it stays out of sight
    // until something shows it.
    frame->hide();
    // Registering is what makes the window the owner: the destructor and all_frames see only what
    // is in this list. A frame assigned to a member with operator= never passes here, so neither
    // of them reaches it.
    m_frames.emplace_back(frame);
    // A frame made before the pages were labelled or set up gets neither step here and depends on
    // the pass over the pages. One made later would miss that pass, so it catches up now.
    if (m_labelled) {
        frame->translate();
    }
    if (m_set_up) {
        frame->init_gui();
    }
    return frame;
}

// No frame is built here: each member only stores the window, its name and its maker. Handing out
// *this this early is fine as long as the members merely keep the address.
TfFrameCats::TfFrameCats()
    : QWidget(nullptr), frCatInterior19mm1(*this, "frCatInterior19mm1", new_frame<TfrCatInterior19mm>),
      frCatInteriorNewVardun19mm1(*this, "frCatInteriorNewVardun19mm1", new_frame<TfrCatInteriorNewVardun19mm>),
      frCatRundvik1(*this, "frCatRundvik1", new_frame<TfrCatRundvik>),
      frCatRundvik381(*this, "frCatRundvik381", new_frame<TfrCatRundvik38>),
      frCatInteriorAccessories1(*this, "frCatInteriorAccessories1", new_frame<TfrCatInteriorAccessories>),
      frOstrelDoors1(*this, "frOstrelDoors1", new_frame<TfrOstrelDoors>),
      frLumoplusDoors1(*this, "frLumoplusDoors1", new_frame<TfrLumoplusDoors>),
      frDornikDoors1(*this, "frDornikDoors1", new_frame<TfrDornikDoors>),
      frTarvelFramelessDoors1(*this, "frTarvelFramelessDoors1", new_frame<TfrTarvelFramelessDoors>),
      frArlenDoors1(*this, "frArlenDoors1", new_frame<TfrArlenDoors>),
      frSelviDoors1(*this, "frSelviDoors1", new_frame<TfrSelviDoors>),
      frLumoDoors1(*this, "frLumoDoors1", new_frame<TfrLumoDoors>),
      frTeskelDoors1(*this, "frTeskelDoors1", new_frame<TfrTeskelDoors>),
      frCaravoDoors1(*this, "frCaravoDoors1", new_frame<TfrCaravoDoors>),
      frQuellinDoors1(*this, "frQuellinDoors1", new_frame<TfrQuellinDoors>),
      frRundvikDoors1(*this, "frRundvikDoors1", new_frame<TfrRundvikDoors>),
      frRundvikPaneling1(*this, "frRundvikPaneling1", new_frame<TfrRundvikPaneling>),
      frCatDoorAccessories1(*this, "frCatDoorAccessories1", new_frame<TfrCatDoorAccessories>),
      frCatRundvikTurning1(*this, "frCatRundvikTurning1", new_frame<TfrCatRundvikTurning>),
      frCatInteriorHalvoDeluxe1(*this, "frCatInteriorHalvoDeluxe1", new_frame<TfrCatInteriorHalvoDeluxe>),
      frCatBrekko1(*this, "frCatBrekko1", new_frame<TfrCatBrekko>),
      frCatVelmoIn1(*this, "frCatVelmoIn1", new_frame<TfrCatVelmoIn>),
      frCatVelmoUp1(*this, "frCatVelmoUp1", new_frame<TfrCatVelmoUp>),
      frCatBrantelHanging1(*this, "frCatBrantelHanging1", new_frame<TfrCatBrantelHanging>),
      frCatPellamCommode1(*this, "frCatPellamCommode1", new_frame<TfrCatPellamCommode>),
      frCatSennet1(*this, "frCatSennet1", new_frame<TfrCatSennet>),
      frCatPellam1(*this, "frCatPellam1", new_frame<TfrCatPellam>),
      frCatVintraVariable1(*this, "frCatVintraVariable1", new_frame<TfrCatVintraVariable>),
      frCatGandor1(*this, "frCatGandor1", new_frame<TfrCatGandor>),
      frCatGandor2_custom(*this, "frCatGandor2_custom", new_frame<TfrCatGandor>),
      frCatWall1(*this, "frCatWall1", new_frame<TfrCatWall>),
      frCatTovan1(*this, "frCatTovan1", new_frame<TfrCatTovan>),
      frCatKestrin1(*this, "frCatKestrin1", new_frame<TfrCatKestrin>),
      frCatUlmora1(*this, "frCatUlmora1", new_frame<TfrCatUlmora>),
      frCatFenn1(*this, "frCatFenn1", new_frame<TfrCatFenn>), frCatMirel1(*this, "frCatMirel1", new_frame<TfrCatMirel>),
      frCatKalder1(*this, "frCatKalder1", new_frame<TfrCatKalder>),
      frCatTorva221(*this, "frCatTorva221", new_frame<TfrCatTorva22>),
      frCatTorva381(*this, "frCatTorva381", new_frame<TfrCatTorva38>)
{
    setObjectName("fFrameCats");
}

// Calling this ends the on-demand saving, since every frame still missing is built. The answer
// follows the order in which the frames were made, not the order of the list below, and leaves out
// frames destroyed since.
std::vector<catalogue_frame*> TfFrameCats::all_frames()
{
    for (window_frame<catalogue_frame>* member :
         {&frCatInterior19mm1, &frCatInteriorNewVardun19mm1, &frCatRundvik1, &frCatRundvik381,
          &frCatInteriorAccessories1, &frOstrelDoors1, &frLumoplusDoors1, &frDornikDoors1, &frTarvelFramelessDoors1,
          &frArlenDoors1, &frSelviDoors1, &frLumoDoors1, &frTeskelDoors1, &frCaravoDoors1, &frQuellinDoors1,
          &frRundvikDoors1, &frRundvikPaneling1, &frCatDoorAccessories1, &frCatRundvikTurning1, &frCatInteriorHalvoDeluxe1,
          &frCatBrekko1, &frCatVelmoIn1, &frCatVelmoUp1, &frCatPellamCommode1, &frCatPellam1, &frCatSennet1, &frCatGandor1,
          &frCatGandor2_custom, &frCatWall1, &frCatTovan1, &frCatKestrin1, &frCatUlmora1, &frCatFenn1, &frCatMirel1,
          &frCatKalder1, &frCatVintraVariable1, &frCatTorva221, &frCatTorva381}) {
        member->get();
    }
    // This member has its own frame type, so its address does not fit the list of
    // window_frame<catalogue_frame> pointers above. A new member of a specific type needs a line
    // of its own too.
    frCatBrantelHanging1.get();
    std::vector<catalogue_frame*> frames;
    for (const QPointer<catalogue_frame>& frame : m_frames) {
        if (frame) {
            frames.push_back(frame.data());
        }
    }
    return frames;
}

// Frames already made are left as they are, because get builds only on its first call; running
// this twice does no harm. A frame is built early only if it is named here.
void TfFrameCats::make_unshown_frames()
{
    for (window_frame<catalogue_frame>* member :
         {&frLumoDoors1, &frTeskelDoors1, &frCaravoDoors1, &frQuellinDoors1, &frRundvikDoors1, &frCatPellam1,
          &frCatTovan1, &frCatKestrin1, &frCatUlmora1, &frCatFenn1, &frCatMirel1, &frCatGandor1, &frCatGandor2_custom,
          &frCatKalder1, &frCatVintraVariable1, &frCatTorva221, &frCatTorva381}) {
        member->get();
    }
    // Nor does one show the Dornik doors, whose buttons are reached by name too.
    frDornikDoors1.get();
}

// Counts the frames still alive. After 5 were made and 1 was destroyed elsewhere this gives 4,
// although is_made stays true for all 5 members.
std::size_t TfFrameCats::made_frames() const
{
    std::size_t made = 0;
    for (const QPointer<catalogue_frame>& frame : m_frames) {
        made += frame ? 1 : 0;
    }
    return made;
}

TfFrameCats::~TfFrameCats()
{
    // Frames may have been moved to the program's tabs, where destroying this window as their
    // parent would not reach them, so each is deleted by hand. One that went with its tab, or with
    // a frame deleted earlier in this loop, has become null, and deleting null does nothing.
    for (QPointer<catalogue_frame>& frame : m_frames) {
        delete frame.data();
    }
}

namespace {

// Whether the window is that of a main window of the program.
bool is_programs_main_window(const QWindow* window)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    // The class is compared by name through the meta-object, which also matches classes derived
    // from QMainWindow. A widget without a native window has a null handle and so never equals the
    // window asked about.
    return std::any_of(widgets.begin(), widgets.end(), [window](const QWidget* w) {
        return w->windowHandle() == window && w->inherits("QMainWindow");
    });
}

bool programs_main_window_exposed()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    // windowHandle is null until the native window exists, so it is tested before isExposed is
    // called on it.
    return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* w) {
        return w->inherits("QMainWindow") && w->windowHandle() && w->windowHandle()->isExposed();
    });
}

// Makes the catalogue window's unshown frames at the first idle moment after
// a main window was first on the screen: its exposure is handled (the
// window's first picture drawn and shown) before the single shot runs. It
// watches the application's events until then; with a main window on the
// screen already, the frames come at the next idle moment.
class unshown_frames_after_first_picture : public QObject
{
public:
    // Being a child of the catalogue window, the watcher is destroyed with it, and Qt then drops
    // its event filter. Nobody else has to keep or delete it.
    explicit unshown_frames_after_first_picture(TfFrameCats* window) : QObject(window)
    {
        if (programs_main_window_exposed()) {
            make_soon();
        } else {
            // The filter sits on the application because the main window may not exist yet. It
            // sees the events of all the application's objects until it is removed.
            QCoreApplication::instance()->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cheap test of the event type comes first, since this runs for every event of the
        // program.
        if (event->type() == QEvent::Expose && !m_asked) {
            const auto* window = qobject_cast<const QWindow*>(watched);
            // Qt also sends an expose event when a window is no longer visible, hence isExposed.
            // Dialogs and splash windows fail the main-window test and leave the filter in place.
            if (window && window->isExposed() && is_programs_main_window(window)) {
                // Qt allows a filter to be removed while it is running. From here on the program's
                // events no longer pass through this object.
                QCoreApplication::instance()->removeEventFilter(this);
                make_soon();
            }
        }
        // False lets the event go on to its receiver; true would swallow it, and the window would
        // not be painted.
        return false;
    }

private:
    void make_soon()
    {
        // Together with the removed filter this keeps a second expose event from asking for the
        // frames again.
        m_asked = true;
        // The zero delay puts the work behind the event being handled now. The lambda captures
        // nothing and looks up the global when it runs, so a window released in the meantime means
        // there is nothing to do.
        zel::ui::single_shot_guarded(0, parent(), "catalogue frames", [] {
            if (fFrameCats) {
                fFrameCats->make_unshown_frames();
            }
        });
    }

    bool m_asked = false;
};

} // namespace

// A repeated call changes nothing while the window exists. Without a widget application fFrameCats
// stays null, so code that uses it has to test it.
void create_catalogue_window()
{
    if (!fFrameCats && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // The global is set before the watcher is made, because the deferred step finds the window
        // through it.
        fFrameCats = new TfFrameCats();
        // The frames no category page shows (the beds, the Gandor, Kalder and
        // Torva frames and the Lumo, Teskel, Caravo and Quellin doors) are there
        // for what reaches them by name: they are made once the start's first picture is up.
        new unshown_frames_after_first_picture(fFrameCats);
    }
}

// Deleting the window runs its destructor over the frames. The null afterwards makes a second call
// harmless and allows create_catalogue_window to build a new window.
void release_catalogue_window()
{
    delete fFrameCats;
    fFrameCats = nullptr;
}
