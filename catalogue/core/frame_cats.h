// TfFrameCats: the catalogue window that holds the catalogue frames of every
// subcollection. The plug-in creates it with the collection and destroys it
// before it is unloaded, since its code lives in the plug-in.
#pragma once

#include <QWidget>

class TfFrameCats : public QWidget
{
public:
    TfFrameCats();
    ~TfFrameCats() override;
};

// The catalogue window, or null (before the collection exists, after it was
// freed, and in a program without a widget application).
extern TfFrameCats* fFrameCats;

// Creates the catalogue window when the program runs a widget application.
void create_catalogue_window();
// Destroys the catalogue window with its frames; nothing when there is none.
void release_catalogue_window();
