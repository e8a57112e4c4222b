// The room-height edit over the main view: it shows the design's ceiling
// height and applies a new one to the room, its walls and the plan camera.
#include "Main/forms/TfMain.h"

#include "Main/app/cls_global.h"
#include "Main/app/design_services.h"
#include "modelbase/debug.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_changes.h"
#include "platform/ui/user_interaction.h"

#include <QLineEdit>

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

// Room heights the edit accepts, tenths of a millimetre (1500 mm to 8000 mm, as the room-height question).
constexpr int least_room_height = 15000;
constexpr int greatest_room_height = 80000;

// A whole number of millimetres, blanks around it allowed.
std::optional<long long> whole_millimetres(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    long long value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto [at, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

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
    const std::optional<long long> millimetres = whole_millimetres(text);
    if (!millimetres) {
        get_debug().log(DEBUG_ERROR, "Room height not changed: \"" + text + "\" is not a whole number");
        show_room_height();
        platform::ui::tell(
            platform::ui::current_user_interaction(), m_global.translations.get_string("UIERR_TITLE"),
            "\"" + text + "\"" + m_global.translations.get_string("ERR_STRTOINT"), platform::ui::icon::error);
        return;
    }
    const int height =
        static_cast<int>(std::clamp<long long>(*millimetres * 10, least_room_height, greatest_room_height));
    eRoomHeight->setText(QString::number((height + 5) / 10));
    m_global.room_height = height;
    const bool changed = zel::change_room_height(*space, height);
    vector3<double> plan = space->plan_camera.get_position();
    plan.y = height + 20000.0;
    space->plan_camera.set_position(plan);
    if (changed && m_global.design) {
        m_global.design->push_snapshot();
        update_undo_actions();
    }
    refresh_view();
}
