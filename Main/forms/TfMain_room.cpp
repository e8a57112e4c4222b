// The room-height edit over the main view: it shows the design's ceiling
// height and applies a new one to the room, its walls and the plan camera.
#include "Main/forms/TfMain.h"

#include "Main/app/cls_global.h"
#include "Main/app/design_services.h"
#include "modelbase/debug.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_changes.h"
#include "modelbase/ui/range_message.h"
#include "platform/ui/user_interaction.h"
#include "util/number_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <algorithm>
#include <string>

namespace {

// Room heights the edit accepts, tenths of a millimetre (1500 mm to 8000 mm, as the room-height question).
constexpr int least_room_height = 15000;
constexpr int greatest_room_height = 80000;

} // namespace

// Heights are kept in tenths of a millimetre and shown in whole millimetres: 26000 appears as
// 2600. Without a design the last height in m_global stands in.
void TfMain::show_room_height()
{
    const zel::object_space* space = object_space();
    const int height = space ? space->get_height() : m_global.room_height;
    eRoomHeight->setText(QString::number(height / 10));
}

void TfMain::eRoomHeightExit()
{
    zel::object_space* space = object_space();
    if (!space) {
        return;
    }
    const std::string text = eRoomHeight->text().toStdString();
    int typed = 0;
    // The factor 10 turns the typed millimetres into tenths. Text that cannot be read changes
    // nothing in the room, and the edit gets the valid height back before the message appears.
    if (!util::parse_scaled_whole(text, 10.0, typed)) {
        get_debug().log(DEBUG_ERROR, "Room height not changed: \"" + text + "\" is not a whole number");
        show_room_height();
        platform::ui::tell(
            platform::ui::current_user_interaction(), m_global.translations.get_string("UIERR_TITLE"),
            "\"" + text + "\"" + m_global.translations.get_string("ERR_STRTOINT"), platform::ui::icon::error);
        return;
    }
    // A value out of range is moved to the nearest limit and still applied: 1200 typed becomes
    // 12000, then 15000, and the edit shows 1500. Adding 5 before dividing rounds to the nearest
    // millimetre, so 26006 shows as 2601.
    const int height = std::clamp(typed, least_room_height, greatest_room_height);
    eRoomHeight->setText(QString::number((height + 5) / 10));
    if (height != typed) {
        const auto mm = [](int tenths) { return std::to_string(tenths / 10); };
        util::tell_out_of_range(&m_global.translations, m_global.translations.get_string("UIERR_TITLE"),
                                lblRoomHeight->text().toStdString(), QString::fromStdString(text).trimmed().toStdString(),
                                mm(least_room_height), mm(greatest_room_height), mm(height));
    }
    m_global.room_height = height;
    const bool changed = zel::change_room_height(*space, height);
    vector3<double> plan = space->plan_camera.get_position();
    // Keeps the plan camera 20000 tenths, two metres, above the ceiling: a height of 26000 puts it
    // at 46000. The other coordinates stay.
    plan.y = height + 20000.0;
    space->plan_camera.set_position(plan);
    // Leaving the edit without a real change adds no undo step. The snapshot comes after the
    // change, so it holds the new height.
    if (changed && m_global.design) {
        m_global.design->push_snapshot();
        update_undo_actions();
    }
    refresh_view();
}
