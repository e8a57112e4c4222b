// The catalogue's dialogs on the screen: the seed catalogue started with a
// design on the fake host, the user's answers scripted, and helpers to find
// controls and act inside modal dialogs.
#pragma once

#include "../catalogue_fixture.h"
#include "../frames/window_helpers.h"
#include "support/display.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/space/object_space.h"
#include "platform/ui/scripted_user_interaction_gtest.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace dialogtest {

using namespace frametest;

// Runs act with the modal dialog once one is shown (polling, at most 5 s);
// it asks for the input focus first, but acts also where the display gives
// none. A dialog still open after act is a failure, and is closed.
inline void when_modal_shown(std::function<void(QWidget*)> act, int waited_ms = 0)
{
    QTimer::singleShot(10, [act, waited_ms] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && QTest::qWaitForWindowExposed(modal)) {
            modal->activateWindow();
            (void)QTest::qWaitForWindowActive(modal, 500); // acts also without the focus
            QPointer<QWidget> shown(modal);
            act(modal);
            // A dialog the test left open would block the test for good.
            if (shown && shown->isVisible()) {
                ADD_FAILURE() << "the modal dialog " << shown->objectName().toStdString() << " stayed open";
                if (auto* dialog = qobject_cast<QDialog*>(shown.data())) {
                    dialog->reject();
                }
            }
        } else if (waited_ms < 5000) {
            when_modal_shown(act, waited_ms + 10);
        } else {
            ADD_FAILURE() << "no modal dialog was shown";
        }
    });
}

// Clicks a check box or radio button on its indicator.
inline void click_choice(QWidget* choice)
{
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
}

template <class T> T* child(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(name);
    EXPECT_TRUE(found) << "no control " << name;
    return found;
}

struct dialog_test : qrvtest::catalogue
{
    void start_catalogue(const std::vector<std::string>& extra_sql = {})
    {
        provide_data(extra_sql);
        write_settings("");
        start();
        space.emplace(&catalogue_translations);
        space->on_snapshot = [this](zel::object*) { ++undo_steps; };
        host.space = &*space;
    }
    void TearDown() override
    {
        host.space = nullptr;
        space.reset();
        qrvtest::catalogue::TearDown();
    }
    std::string settings_text() const
    {
        std::ifstream in(where.settings_file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    std::optional<zel::object_space> space;
    int undo_steps = 0;
};

} // namespace dialogtest
