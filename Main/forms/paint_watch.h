// What the program draws in an unattended run, for the script player's step
// times and its closing line: the pictures of the OpenGL views
// (glutil::view_paints) and the compositions of the top-level windows.
// A window that holds an OpenGL view is composed whole through OpenGL each
// time any of its widgets is repainted (a label's new text, a button's hover),
// so a composition costs as much as the window is large: the watch counts the
// update requests that the windows receive, each one a composition of the
// window's dirty widgets with its OpenGL views.
#pragma once

#include <QObject>

#include <map>
#include <string>

class QEvent;

class paint_watch : public QObject
{
public:
    // Watches the application's events from now on.
    explicit paint_watch(QObject* parent);
    ~paint_watch() override;

    // Counts from now on, as a new watch would.
    void restart();

    // The views' pictures and the windows' compositions since the watch began.
    long view_paints() const;
    long compositions() const;
    // "render_panel 12, Form3D/panel 3; compositions: TfMain 40, Form3D 5":
    // the views and windows by name, in name order ("none" when nothing was drawn).
    std::string summary() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<std::string, long> m_paints_at_start;
    std::map<std::string, long> m_compositions;
};
