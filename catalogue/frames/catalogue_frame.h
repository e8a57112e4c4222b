// catalogue_frame: the base of the catalogue frames, one per product line,
// each full of the line's product buttons. The catalogue window creates and
// owns them; a subcollection shows each on one of its category tabs, sets its
// texts when the language changes (translate) and puts it into its opening
// state when the program sets up the catalogue's pages (init_gui). The frame
// of a product line that is not built yet is a plain catalogue_frame.
#pragma once

#include <QFrame>

class catalogue_frame : public QFrame
{
public:
    // `name` is the frame's component name in the catalogue window.
    explicit catalogue_frame(const char* name, QWidget* parent = nullptr);
    ~catalogue_frame() override;

    // Sets every caption and hint from the catalogue translations; may run any number of times.
    virtual void translate();
    // Puts the frame into its opening state; may run any number of times.
    virtual void init_gui();
};
