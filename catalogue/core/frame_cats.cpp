// The catalogue window's life.
#include "catalogue/core/frame_cats.h"

#include <QApplication>

// Keeps one catalogue window behind a global pointer; creation does nothing while it is set, and
// release resets it.
TfFrameCats* fFrameCats = nullptr;

TfFrameCats::TfFrameCats() : QWidget(nullptr)
{
    setObjectName("fFrameCats");
}

TfFrameCats::~TfFrameCats() = default;

void create_catalogue_window()
{
    // The cast gives null without a widget application, and a QWidget cannot be constructed
    // without one.
    if (!fFrameCats && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        fFrameCats = new TfFrameCats();
    }
}

void release_catalogue_window()
{
    delete fFrameCats;
    fFrameCats = nullptr;
}
