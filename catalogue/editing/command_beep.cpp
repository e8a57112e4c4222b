/*
 * Plays a replaceable sound: one shared slot holds the substitute, read at each beep, and an empty
 * slot means Qt's own beep, given an application object.
 */
#include "catalogue/editing/command_beep.h"

#include <QApplication>

#include <utility>

namespace zel::menus {

namespace {

std::function<void()>& beep_slot()
{
    static std::function<void()> beep;
    return beep;
}

} // namespace

void command_beep()
{
    if (beep_slot()) {
        beep_slot()();
    } else if (qApp) {
        QApplication::beep();
    }
}

std::function<void()> set_command_beep(std::function<void()> beep)
{
    return std::exchange(beep_slot(), std::move(beep));
}

} // namespace zel::menus
