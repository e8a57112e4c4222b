// The door-system measuring wizard and its frames on the screen, in the room
// of 4000 x 3000 x 2500 mm: the deviations held to the room height, the
// position frame's distances and marks, the wall attachment's fitting rule,
// the blende division with its bounds, and the wizard's pages over step
// doubles, the lines' own steps, a one-page line, a joined start and an
// unusable opening.
#include "../frames/catalogue_texts.h"
#include "../frames/frame_fakes.h"
#include "../frames/window_helpers.h"
#include "../room_walls.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/dialogs/deviations_frame.h"
#include "catalogue/dialogs/position_frames.h"
#include "catalogue/dialogs/system_measure_form.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/doors/assembly/system_measure_step.h"
#include "catalogue/frames/step2_frame.h"
#include "catalogue/part_base/deviation.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/member_wrapper.h"
#include "support/display.h"

#include "graphics/primitives/line.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "platform/ui/scripted_user_interaction_gtest.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_doors_measure_wizard_window_test {

using namespace frametest;
using zel::doors::system_builder2;
using zel::doors::system_measure_step;

// Types the text into the edit and leaves it with Tab.
void type_and_leave(QLineEdit* edit, const char* text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

int marks_in(const zel::object_space& space)
{
    int n = 0;
    for (const auto& entry : space.get_objects()) {
        n += dynamic_cast<zel::arrow*>(entry.second) || dynamic_cast<zel::crosshair*>(entry.second);
    }
    return n;
}

struct wizard_window : ::testing::Test
{
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        catalogue_rooms::add_room_walls(*space);
        host.space = space.get();
        collection.host = &host;
    }
    void TearDown() override { space.reset(); }

    // A frame in a window of its own, shown and active.
    template <class Frame>
    std::unique_ptr<QWidget> window_with(Frame*& frame)
    {
        auto window = std::make_unique<QWidget>();
        frame = new Frame(window.get());
        window->resize(frame->size() + QSize(20, 40));
        // A second field to take the focus away.
        auto* other = new QLineEdit(window.get());
        other->setObjectName("other");
        other->setGeometry(0, frame->height() + 4, 60, 22);
        EXPECT_TRUE(show_and_wait(*window));
        return window;
    }

    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    frame_host host;
    fake_frame_collection collection;
    scoped_frame_collection installed{collection};
};

// ---- Deviations ----

TEST_F(wizard_window, DeviationsShowHeightsHeldToTheRoomAndKeepATypedValueOutsideTheirRangesMarked)
{
    TfrDeviations* frame = nullptr;
    auto window = window_with(frame);
    system_builder2 builder;
    frame->set_calculator(&builder);
    std::vector<zel::deviation> told;
    frame->on_change = [&](TfrDeviations&, zel::deviation d) { told.push_back(d); };

    // Shown: a height above the room (2500 mm) shows and holds the room height;
    // the finals follow the largest height and width, not the centre values.
    zel::deviation measured;
    const int values[6] = {24000, 26000, 23000, 20000, 19000, 21000};
    for (int i = 0; i < 6; ++i) {
        measured.set_value(i, values[i]);
    }
    frame->show(measured);
    EXPECT_EQ(frame->eDevHeightC->text().toStdString(), "2500");
    EXPECT_EQ(frame->eFinalHeight->text().toStdString(), "2500");
    EXPECT_EQ(frame->eFinalWidth->text().toStdString(), "2100");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.back().get_value(1), 25000);

    // Typed: 2600 mm at the left, above the room (heights 1000 to 2500 mm,
    // widths within 100 mm of an opening of 2000 mm), stays in the field,
    // marked, and leaves the held room height.
    frame->set_ranges(25000, 20000);
    type_and_leave(frame->eDevHeightL, "2600");
    EXPECT_EQ(frame->eDevHeightL->text().toStdString(), "2600");
    EXPECT_TRUE(util::member_wrapper::of(frame->eDevHeightL)->is_marked());
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told.back().get_value(0), 24000) << "the height it had";

    // A text that is no number keeps the value and changes nothing, marked too.
    type_and_leave(frame->eDevWidthT, "12a");
    EXPECT_EQ(frame->eDevWidthT->text().toStdString(), "12a");
    EXPECT_TRUE(util::member_wrapper::of(frame->eDevWidthT)->is_marked());
    EXPECT_EQ(told.back().get_value(3), 20000);
    EXPECT_EQ(frame->get_deviation().get_value(3), 20000);

    // A width far from the opening's length cannot describe the opening:
    // marked as it is typed, before the field is left, and kept out.
    QTest::mouseClick(frame->eDevWidthC, Qt::LeftButton);
    frame->eDevWidthC->selectAll();
    QTest::keyClicks(frame->eDevWidthC, "100");
    EXPECT_TRUE(util::member_wrapper::of(frame->eDevWidthC)->is_marked());
    QTest::keyClick(frame->eDevWidthC, Qt::Key_Tab);
    EXPECT_EQ(frame->get_deviation().get_value(4), 19000);
    // A value within the range is taken, and unmarked.
    type_and_leave(frame->eDevWidthC, "1950");
    EXPECT_FALSE(util::member_wrapper::of(frame->eDevWidthC)->is_marked());
    EXPECT_EQ(frame->get_deviation().get_value(4), 19500);
    EXPECT_EQ(told.back().get_value(4), 19500);
}

// ---- Position ----

TEST_F(wizard_window, PositionFollowsTypedDistancesAndKeepsThePointOnBadTextOrADistanceBeyondTheRoom)
{
    TfrPosition* frame = nullptr;
    auto window = window_with(frame);
    const int marks_before = marks_in(*space);
    frame->attach_to_space();
    EXPECT_EQ(marks_in(*space), marks_before + 2) << "the arrow and the cross go into the design";
    frame->set_point(10004, 5006);
    EXPECT_EQ(frame->get_x(), 10000);
    EXPECT_EQ(frame->get_z(), 5010);
    EXPECT_EQ(frame->eUp->text().toStdString(), "501");
    EXPECT_EQ(frame->eDown->text().toStdString(), "2499");
    EXPECT_EQ(frame->eLeft->text().toStdString(), "1000");
    EXPECT_EQ(frame->eRight->text().toStdString(), "3000");

    std::vector<std::vector<int>> told;
    frame->on_change = [&](TfrPosition&, int index, int z, int x) { told.push_back({index, z, x}); };
    // Back distance 100 mm more: the point moves 1000 towards larger z.
    type_and_leave(frame->eUp, "601");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], (std::vector<int>{0, 6010, 10000}));
    EXPECT_EQ(frame->eDown->text().toStdString(), "2399");
    // Right distance: the point moves left.
    type_and_leave(frame->eRight, "2500");
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], (std::vector<int>{3, 6010, 15000}));

    // No number: the field shows the distance again, the point stays, nothing is told.
    type_and_leave(frame->eLeft, "abc");
    EXPECT_EQ(frame->eLeft->text().toStdString(), "1500");
    EXPECT_EQ(frame->get_x(), 15000);
    EXPECT_EQ(told.size(), 2u);

    // Beyond the room (601 + 2399 = 3000 mm from the back wall to the front
    // wall through the point): the text stays, marked, the point stays,
    // nothing is told.
    type_and_leave(frame->eUp, "3100");
    EXPECT_EQ(frame->eUp->text().toStdString(), "3100");
    EXPECT_TRUE(util::member_wrapper::of(frame->eUp)->is_marked());
    EXPECT_EQ(frame->get_z(), 6010);
    EXPECT_EQ(told.size(), 2u);
    type_and_leave(frame->eUp, "3000");
    EXPECT_FALSE(util::member_wrapper::of(frame->eUp)->is_marked()) << "at the front wall";
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[2], (std::vector<int>{0, 30000, 15000}));

    window.reset();
    EXPECT_EQ(marks_in(*space), marks_before) << "the frame takes its marks out";
}

// ---- Wall attachment ----

TEST_F(wizard_window, PlinthDeeperThan23mmReplacesTheAluminiumAttachmentHoweverItIsReached)
{
    struct plinth_case
    {
        const char* name;
        int depth_before_tick;
        const char* typed_after_tick; // null: nothing typed
        int expected_variant;
    };
    const plinth_case cases[] = {
        {"tick at 24 mm", 24, nullptr, 1},
        {"tick at 23 mm", 23, nullptr, 0},
        {"tick at 10 mm, then type 50", 10, "50", 1},
        {"tick at 10 mm, then type 23", 10, "23", 0},
    };
    for (const plinth_case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrWallAttachment* frame = nullptr;
        auto window = window_with(frame);
        zel::doors::wall_snap_params end;
        end.m_attachment = 2;
        end.m_straight_variant = 0;
        end.m_baseboard_depth = c.depth_before_tick;
        frame->set_wall_end(end);
        frame->refresh();
        EXPECT_TRUE(frame->cbAttachment->isChecked());
        EXPECT_FALSE(frame->ePlinthDepth->isEnabled());
        int told = 0;
        frame->on_change = [&](TfrWallAttachment&, zel::doors::wall_snap_params*) { ++told; };
        QTest::mouseClick(frame->cbPlinth, Qt::LeftButton, {}, QPoint(6, frame->cbPlinth->height() / 2));
        EXPECT_TRUE(frame->wall_end().m_baseboard);
        EXPECT_TRUE(frame->ePlinthDepth->isEnabled());
        if (c.typed_after_tick) {
            type_and_leave(frame->ePlinthDepth, c.typed_after_tick);
        }
        EXPECT_EQ(frame->wall_end().m_straight_variant, c.expected_variant);
        EXPECT_EQ(told, c.typed_after_tick ? 2 : 1);
    }
}

TEST_F(wizard_window, WallAttachmentOffDisablesThePlinthAndMarksTheWallEnd)
{
    TfrWallAttachment* frame = nullptr;
    auto window = window_with(frame);
    zel::doors::wall_snap_params end;
    end.m_attachment = 2;
    end.m_wall = space->get_wall("W1");
    end.m_position = 12000;
    frame->set_wall_end(end);
    frame->refresh();
    QTest::mouseClick(frame->cbAttachment, Qt::LeftButton, {}, QPoint(6, frame->cbAttachment->height() / 2));
    EXPECT_EQ(frame->wall_end().m_attachment, 0);
    EXPECT_FALSE(frame->cbPlinth->isEnabled());
    // Entering the frame marks the end on the wall; leaving it hides the mark.
    window->findChild<QLineEdit*>("other")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(frame->get_crosshair()->get_state(), 0);
    frame->cbAttachment->setFocus();
    QApplication::processEvents();
    EXPECT_NE(frame->get_crosshair()->get_state(), 0);
    EXPECT_EQ(frame->get_crosshair()->get_position(), vector3<int>(12000, 0, 0));
    window->findChild<QLineEdit*>("other")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(frame->get_crosshair()->get_state(), 0);
}

// ---- Blende height ----

// A door height beyond the total, below 1000 mm, a blende leaving a door
// below 1000 mm or no number is refused: it stays in its field, marked,
// and changes nothing.
TEST_F(wizard_window, BlendeDividesTheTotalAndTypedHeightsOutsideItAreRefused)
{
    struct blende_case
    {
        const char* name;
        bool frame_field;
        const char* typed;
        int blende, frame_height;
        bool refused;
    };
    const blende_case cases[] = {
        {"door height 2300 mm", true, "2300", 2000, 23000, false},
        {"blende 50 mm", false, "50", 500, 24500, false},
        {"door height at the total", true, "2500", 0, 25000, false},
        {"door height above the total", true, "2600", 1000, 24000, true},
        {"door height below 1000 mm", true, "800", 1000, 24000, true},
        {"blende leaving a door below 1000 mm", false, "2000", 1000, 24000, true},
        {"no number", true, "x", 1000, 24000, true},
    };
    for (const blende_case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrBlendeHeight* frame = nullptr;
        auto window = window_with(frame);
        frame->set_heights(25000, 1000, false);
        EXPECT_EQ(frame->leBlendeHeight->text().toStdString(), "100");
        EXPECT_EQ(frame->leFrameHeight->text().toStdString(), "2400");
        std::vector<std::pair<int, int>> told;
        frame->on_change = [&](TfrBlendeHeight&, int b, int f) { told.emplace_back(b, f); };
        QLineEdit* typed_into = c.frame_field ? frame->leFrameHeight : frame->leBlendeHeight;
        QTest::mouseClick(typed_into, Qt::LeftButton);
        // Only what the typed value tells: the field left by the click tells its own.
        told.clear();
        typed_into->selectAll();
        QTest::keyClicks(typed_into, c.typed);
        QTest::keyClick(typed_into, Qt::Key_Tab);
        EXPECT_EQ(frame->get_blende_height(), c.blende);
        EXPECT_EQ(frame->get_frame_height(), c.frame_height);
        EXPECT_EQ(util::member_wrapper::of(typed_into)->is_marked(), c.refused);
        if (c.refused) {
            EXPECT_TRUE(told.empty());
            EXPECT_EQ(typed_into->text().toStdString(), c.typed);
        } else {
            ASSERT_FALSE(told.empty());
            EXPECT_EQ(told.back(), std::make_pair(c.blende, c.frame_height));
            EXPECT_EQ(frame->leFrameHeight->text().toInt() * 10, c.frame_height);
        }
    }
}

TEST_F(wizard_window, EnterInABlendeFieldCommitsItAndMovesToTheOther)
{
    TfrBlendeHeight* frame = nullptr;
    auto window = window_with(frame);
    frame->set_heights(25000, 1000, false);
    QTest::mouseClick(frame->leBlendeHeight, Qt::LeftButton);
    frame->leBlendeHeight->selectAll();
    QTest::keyClicks(frame->leBlendeHeight, "200");
    QTest::keyClick(frame->leBlendeHeight, Qt::Key_Return);
    EXPECT_TRUE(frame->leFrameHeight->hasFocus());
    EXPECT_EQ(frame->get_frame_height(), 23000);
    EXPECT_TRUE(frame->imgFrameHeight->isVisible());
    EXPECT_FALSE(frame->imgBlendeHeight->isVisible());
}

// ---- The wizard ----

// A step that records what the wizard asks of it; its frame is a plain widget.
class recording_step : public system_measure_step
{
public:
    recording_step(std::string name, std::vector<std::string>& log, bool valid)
        : m_name(std::move(name)), m_log(log), m_valid(valid)
    {
    }
    ~recording_step() override { delete m_frame; }
    void load_from_system() override { m_log.push_back(m_name + " load"); }
    void reset_to_defaults() override { m_log.push_back(m_name + " reset"); }
    bool validate() override { return m_valid; }
    QWidget* get_frame() override
    {
        if (!m_frame) {
            m_frame = new QWidget;
            m_frame->setObjectName(QString::fromStdString(m_name));
        }
        return m_frame;
    }
    QWidget* peek_frame() override { return m_frame; }
    void free_frame() override
    {
        m_log.push_back(m_name + " free");
        delete m_frame;
        m_frame = nullptr;
    }
    void set_valid(bool valid)
    {
        m_valid = valid;
        notify_validity();
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    bool m_valid;
    QWidget* m_frame = nullptr;
};

// A line descriptor listing the steps given.
class stepped_line : public zel::doors::doors_info
{
public:
    explicit stepped_line(std::vector<system_measure_step*> steps) : doors_info("qrv_wizard_test", "wizard test")
    {
        m_measure_steps = std::move(steps);
    }
};

// A style whose info name finds a line descriptor.
class line_factory : public zel::doors::door_factory
{
public:
    explicit line_factory(std::string info) : m_info(std::move(info)) {}
    std::string get_name() const override { return "wizard_test"; }
    std::string get_info_name() const override { return m_info; }
    zel::doors::base_profile* create_side_profile() override { return nullptr; }
    int get_info_value(int) const override { return 600; }
    zel::doors::door* create_door() override { return nullptr; }
    zel::doors::base_bottom_profile* create_bottom_profile() override { return nullptr; }
    zel::doors::filling* create_filling() override { return nullptr; }

private:
    std::string m_info;
};

struct measure_wizard : wizard_window
{
    void SetUp() override
    {
        wizard_window::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The lines' own descriptors, the Gandor top-hung entry (which lists
        // no step) standing in for a line of the two step doubles.
        auto table = zel::doors::door_descriptor_table();
        table[zel::doors::gandor_hanging] = [this] {
            return std::unique_ptr<zel::doors::doors_info>(new stepped_line({&first, &second}));
        };
        zel::doors::free_door_descriptors();
        zel::doors::build_door_descriptors(table);
        // The lines' steps show the frames' step frame, as in the started plug-in.
        zel::doors::install_step2_frames();
        preview = new zel::placebox(nullptr);
        space->add_object(preview);
        preview->set_position(vector3<int>(10000, 0, 5000));
        preview->set_size(vector3<int>(20000, 25000, 600));
        builder.set_end_point(0, geometry::vector<double, 2>(10000, 5300));
        builder.set_end_point(1, geometry::vector<double, 2>(30000, 5300));
        builder.set_uniform_height(23000);
    }
    void TearDown() override
    {
        delete preview;
        zel::doors::free_door_descriptors();
        zel::doors::release_step2_frames();
        wizard_window::TearDown();
    }
    void use_line(const std::string& collection_id)
    {
        factory = std::make_unique<line_factory>(collection_id);
        builder.set_factory(factory.get());
    }
    std::unique_ptr<TfSystemMeasure> open()
    {
        auto wizard = std::make_unique<TfSystemMeasure>(nullptr, &builder);
        wizard->bind_preview(preview);
        EXPECT_TRUE(show_and_wait(*wizard));
        return wizard;
    }

    std::vector<std::string> log;
    recording_step first{"first", log, true};
    recording_step second{"second", log, false};
    system_builder2 builder;
    std::unique_ptr<line_factory> factory;
    zel::placebox* preview = nullptr;
};

TEST_F(measure_wizard, PagesFollowTheStepsAndTheirValidity)
{
    use_line("qrv_wizard_test");
    auto wizard = open();
    ASSERT_EQ(wizard->page_count(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"first reset", "second reset"})) << "each step starts from its defaults";
    EXPECT_EQ(wizard->active_page(), 0);
    EXPECT_FALSE(wizard->sbPrev->isEnabled());
    EXPECT_FALSE(wizard->sbOK->isEnabled());
    EXPECT_TRUE(wizard->sbNext->isEnabled());
    EXPECT_EQ(first.peek_frame()->parentWidget(), wizard->pcSteps->widget(1));

    log.clear();
    QTest::mouseClick(wizard->sbNext, Qt::LeftButton);
    EXPECT_EQ(wizard->active_page(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first load"}));
    EXPECT_TRUE(wizard->sbNext->isEnabled()) << "the first step is valid";
    EXPECT_TRUE(wizard->sbPrev->isEnabled());

    log.clear();
    QTest::mouseClick(wizard->sbNext, Qt::LeftButton);
    EXPECT_EQ(wizard->active_page(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"second load"}));
    EXPECT_FALSE(wizard->sbOK->isEnabled()) << "the last step is not valid yet";
    second.set_valid(true);
    EXPECT_TRUE(wizard->sbOK->isEnabled());
    EXPECT_FALSE(wizard->sbNext->isEnabled());
    keep_picture(*wizard, "measure_wizard_last_step");

    // Next on the last page enters the last step again.
    log.clear();
    wizard->sbNextClick();
    EXPECT_EQ(wizard->active_page(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"second load"}));

    // Back to page 0: the first step is entered on the way, page 0 calls none.
    log.clear();
    QTest::mouseClick(wizard->sbPrev, Qt::LeftButton);
    QTest::mouseClick(wizard->sbPrev, Qt::LeftButton);
    EXPECT_EQ(wizard->active_page(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"first load"}));
    EXPECT_FALSE(wizard->sbPrev->isEnabled());
    EXPECT_TRUE(wizard->sbNext->isEnabled());

    // Closing frees every step's frame and its page.
    log.clear();
    QTest::mouseClick(wizard->sbCancel, Qt::LeftButton);
    EXPECT_EQ(wizard->result(), QDialog::Rejected);
    EXPECT_EQ(log, (std::vector<std::string>{"first free", "second free"}));
    EXPECT_EQ(wizard->page_count(), 1);
    EXPECT_EQ(first.peek_frame(), nullptr);
}

TEST_F(measure_wizard, EveryLineGetsItsStepsAfterThePageOfMeasurements)
{
    for (unsigned index = 0; index < zel::doors::gandor_hanging; ++index) {
        const zel::doors::doors_info* info = zel::doors::get_doors_info_entry(index);
        ASSERT_NE(info, nullptr);
        SCOPED_TRACE(info->get_collection_id());
        use_line(info->get_collection_id());
        ASSERT_EQ(builder.get_doors_info(), info);
        auto wizard = open();
        EXPECT_EQ(wizard->page_count(), 1 + static_cast<int>(info->get_measure_steps().size()));
        EXPECT_EQ(info->get_measure_steps().size(), 1u);
        EXPECT_TRUE(wizard->sbNext->isEnabled());
        QTest::mouseClick(wizard->sbNext, Qt::LeftButton);
        EXPECT_EQ(wizard->active_page(), 1);
        // The one step is the last page: its validity decides OK.
        EXPECT_EQ(wizard->sbOK->isEnabled(), info->get_measure_steps()[0]->validate());
        QTest::mouseClick(wizard->sbCancel, Qt::LeftButton);
    }
}

TEST_F(measure_wizard, ALineWithoutStepsIsConfirmedOnItsOnlyPage)
{
    // The Gandor top-hung line lists no step; a builder without a line neither.
    zel::doors::free_door_descriptors();
    zel::doors::build_door_descriptors();
    const zel::doors::doors_info* gandor = zel::doors::get_doors_info_entry(zel::doors::gandor_hanging);
    ASSERT_NE(gandor, nullptr);
    ASSERT_TRUE(gandor->get_measure_steps().empty());
    for (const std::string& line : {gandor->get_collection_id(), std::string()}) {
        SCOPED_TRACE(line);
        if (!line.empty()) {
            use_line(line);
            ASSERT_EQ(builder.get_doors_info(), gandor);
        }
        auto wizard = open();
        EXPECT_EQ(wizard->page_count(), 1);
        EXPECT_TRUE(wizard->sbOK->isEnabled());
        EXPECT_FALSE(wizard->sbNext->isEnabled());
        keep_picture(*wizard, "measure_wizard_page0");
        QTest::mouseClick(wizard->sbOK, Qt::LeftButton);
        EXPECT_EQ(wizard->result(), QDialog::Accepted);
        builder.set_factory(nullptr);
    }
}

TEST_F(measure_wizard, EscapeConfirmsOnlyInTheQuickSkipMode)
{
    const bool kept = qrv_settings.quick_skip_forms;
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick);
        qrv_settings.quick_skip_forms = quick;
        auto wizard = open();
        QTest::keyClick(wizard.get(), Qt::Key_Escape);
        EXPECT_EQ(wizard->isVisible(), !quick);
        if (quick) {
            EXPECT_EQ(wizard->result(), QDialog::Accepted);
        }
    }
    qrv_settings.quick_skip_forms = kept;
}

TEST_F(measure_wizard, OkOnAnUnusableOpeningSaysSoAndKeepsTheWizardOpen)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    ui.answer_message(platform::ui::answer::ok, catalogue_translations.get_string("UISMF_SPACE_UNUSABLE"));
    auto wizard = open();
    preview->set_error_state(1);
    QTest::mouseClick(wizard->sbOK, Qt::LeftButton);
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(ui.calls().size(), 1u);
    preview->reset_error_state();
    QTest::mouseClick(wizard->sbOK, Qt::LeftButton);
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
}

// A centre width of 100 mm in an opening of 2000 mm, or a height that is no
// number, is told at OK with its range and its reason, and the wizard
// stays open on the field; a width within 100 mm of the opening is taken.
TEST_F(measure_wizard, OkTellsAMeasureThatCannotDescribeTheOpeningAndStaysOpenOnIt)
{
    use_line("qrv_wizard_test");
    second.set_valid(true);
    // The texts of the shipped tables, in English.
    const scoped_english_translations english;
    EXPECT_EQ(english.twice, std::vector<std::string>{});
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    ui.answer_message(platform::ui::answer::ok,
                      "Width in the centre: 100 mm lies outside 1900 to 2100 mm. The three widths measure one "
                      "opening: each lies within 100 mm of the 2000 mm between its ends.");
    auto wizard = open();
    // The range of the field with the focus is shown below the fields.
    QTest::mouseClick(wizard->frDeviations1->eDevWidthC, Qt::LeftButton);
    EXPECT_EQ(wizard->lblRange->text().toStdString(), "Width in the centre: 1900 to 2100 mm");
    type_and_leave(wizard->frDeviations1->eDevWidthC, "100");
    QTest::mouseClick(wizard->sbNext, Qt::LeftButton);
    QTest::mouseClick(wizard->sbNext, Qt::LeftButton);
    QTest::mouseClick(wizard->sbOK, Qt::LeftButton);
    EXPECT_TRUE(wizard->isVisible());
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(wizard->active_page(), 0) << "back on the field's page";
    EXPECT_TRUE(wizard->frDeviations1->eDevWidthC->hasFocus());
    EXPECT_EQ(builder.get_deviation().get_value(4), 20000) << "the opening's width kept";

    type_and_leave(wizard->frDeviations1->eDevWidthC, "2080");
    EXPECT_EQ(builder.get_deviation().get_value(4), 20800);
    QTest::mouseClick(wizard->sbNext, Qt::LeftButton);
    QTest::mouseClick(wizard->sbNext, Qt::LeftButton);
    QTest::mouseClick(wizard->sbOK, Qt::LeftButton);
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
}

TEST_F(measure_wizard, OpeningTakesTheMeasuredSpaceAndTheJoinedStartsSettings)
{
    zel::doors::system neighbour(nullptr);
    zel::doors::system_options options;
    options.set_room_divider(true);
    options.set_brush_seal_hor(true);
    neighbour.set_options(options);
    zel::doors::wall_space_end joined;
    joined.kind = 1;
    joined.door_system = &neighbour;
    builder.set_side(0, joined);
    builder.set_floor_rail_type("kept");
    builder.set_flag(3, true);
    auto wizard = open();
    // The neighbour has no inner system, frame or floor rail: no floor rail is taken.
    EXPECT_EQ(builder.get_floor_rail_type(), "kept");
    EXPECT_TRUE(builder.get_flag(0));
    EXPECT_TRUE(builder.get_flag(2));
    EXPECT_FALSE(builder.get_flag(3));
    EXPECT_FALSE(wizard->frPosition1->eUp->isEnabled()) << "a joined start is not moved";
    EXPECT_TRUE(wizard->frPosition2->eUp->isEnabled());
    EXPECT_FALSE(wizard->sbFlip->isEnabled());
    // Three heights of the highest measured one, three widths of the measured length.
    const zel::deviation d = builder.get_deviation();
    EXPECT_EQ(d, zel::deviation(23000, 20000));
    EXPECT_EQ(wizard->frDeviations1->eDevWidthC->text().toStdString(), "2000");
    // The corners of the front side: the start's distances to the room.
    EXPECT_EQ(wizard->frPosition1->get_x(), 10000);
    EXPECT_EQ(wizard->frPosition1->get_z(), 5600);
    EXPECT_EQ(wizard->frPosition2->get_x(), 30000);
    // The back side shows the back corners and changes nothing in the builder.
    QTest::mouseClick(wizard->rbBack, Qt::LeftButton);
    EXPECT_EQ(wizard->get_edit_side(), 1);
    EXPECT_EQ(wizard->frPosition1->get_z(), 5000);
    EXPECT_EQ(builder.get_deviation(), d);
    ASSERT_NE(wizard->get_measure_line(), nullptr);
    EXPECT_EQ((*wizard->get_measure_line())[0], vector3<double>(10000, 25000, 5000));
    EXPECT_EQ((*wizard->get_measure_line())[1], vector3<double>(30000, 25000, 5000));
}

TEST_F(measure_wizard, EditingTheStartAlongAJoinedSystemPutsItOnTheFixedCorner)
{
    zel::doors::system neighbour(nullptr);
    zel::doors::wall_space_end joined;
    joined.kind = 1;
    joined.door_system = &neighbour;
    builder.set_side(1, joined);
    auto wizard = open();
    // Front side: the fixed corner is the end's front corner (30000, 5600);
    // the back distance is measured across the joined system's direction.
    type_and_leave(wizard->frPosition1->eUp, "100");
    const auto start = builder.get_end_point(0);
    EXPECT_NEAR(start[0], 30000, 1e-6);
    EXPECT_NEAR(start[1], 5600, 1e-6);
    EXPECT_EQ(builder.get_side(0).kind, 6);
    EXPECT_EQ(builder.get_side(1).kind, 1) << "the joined end stays joined";
}

TEST_F(measure_wizard, AMovedCornerGivesNewWidthsUnlessOneMeasuredWidthStillFits)
{
    struct width_case
    {
        const char* name;
        const char* centre_width_typed;
        int expected_top, expected_centre, expected_bottom;
    };
    // The end moved 100 mm to the left: a length of 1900 mm.
    const width_case cases[] = {
        {"no width fits: all three take the length", "2000", 19000, 19000, 19000},
        {"the centre width fits: all three stay", "1900", 20000, 19000, 20000},
    };
    // A line whose system is 60 mm deep: the centre line lies 30 mm behind the front.
    use_line("qrv_wizard_test");
    for (const width_case& c : cases) {
        SCOPED_TRACE(c.name);
        builder.set_end_point(0, geometry::vector<double, 2>(10000, 5300));
        builder.set_end_point(1, geometry::vector<double, 2>(30000, 5300));
        auto wizard = open();
        type_and_leave(wizard->frDeviations1->eDevWidthC, c.centre_width_typed);
        type_and_leave(wizard->frPosition2->eRight, "1100");
        EXPECT_NEAR(builder.get_end_point(1)[0], 29000, 1e-6);
        EXPECT_NEAR(builder.get_end_point(1)[1], 5300, 1e-6);
        EXPECT_EQ(builder.get_parameter(9), c.expected_top);
        EXPECT_EQ(builder.get_parameter(8), c.expected_centre);
        EXPECT_EQ(builder.get_parameter(7), c.expected_bottom);
        QTest::mouseClick(wizard->sbCancel, Qt::LeftButton);
    }
}

TEST_F(measure_wizard, AnEndTypedOntoAWallStandsOnItsFaceAndThePreviewFollows)
{
    use_line("qrv_wizard_test");
    auto wizard = open();
    // The end's corner typed onto the right wall W2 (x = 40000): the end
    // becomes a wall end on its face, on the centre line 30 mm behind the front.
    type_and_leave(wizard->frPosition2->eRight, "0");
    const zel::doors::wall_space_end end = builder.get_side(1);
    EXPECT_EQ(end.kind, 0);
    EXPECT_EQ(end.wall.m_wall, space->get_wall("W2"));
    EXPECT_NEAR(end.wall.m_position, 5300, 1e-6);
    EXPECT_NEAR(builder.get_end_point(1)[0], 40000, 1e-6);
    EXPECT_NEAR(builder.get_end_point(1)[1], 5300, 1e-6);
    EXPECT_EQ(builder.get_side(0).kind, 6) << "the start stays free";
    EXPECT_EQ(preview->get_size().x, 30000) << "the builder reshaped the preview from end to end";
    EXPECT_EQ(builder.get_max_height(), 25000) << "the heights are the room's at the new place";
    // Moved off the wall again, the end is free.
    type_and_leave(wizard->frPosition2->eRight, "500");
    EXPECT_EQ(builder.get_side(1).kind, 6);
    EXPECT_NEAR(builder.get_end_point(1)[0], 35000, 1e-6);
    EXPECT_EQ(preview->get_size().x, 25000);
    QTest::mouseClick(wizard->sbCancel, Qt::LeftButton);
}

// Both ends on the side walls; the same distance to the back wall typed for
// both corners gives a system parallel to the back wall at that distance:
// the corner typed first stays where it was typed while the other is typed.
TEST_F(measure_wizard, TheSameBackDistanceTypedForBothCornersGivesASystemParallelToTheBackWall)
{
    use_line("qrv_wizard_test");
    auto wizard = open();
    type_and_leave(wizard->frPosition1->eLeft, "0");
    type_and_leave(wizard->frPosition2->eRight, "0");
    ASSERT_EQ(builder.get_side(0).kind, 0);
    ASSERT_EQ(builder.get_side(1).kind, 0);
    type_and_leave(wizard->frPosition1->eUp, "650");
    EXPECT_EQ(wizard->frPosition1->eUp->text().toStdString(), "650") << "the typed corner stays at its distance";
    type_and_leave(wizard->frPosition2->eUp, "650");
    EXPECT_EQ(wizard->frPosition1->eUp->text().toStdString(), "650");
    EXPECT_EQ(wizard->frPosition2->eUp->text().toStdString(), "650");
    // The front corners 650 mm from the back wall; the centre line 30 mm behind them.
    EXPECT_NEAR(builder.get_end_point(0)[0], 0, 1e-6);
    EXPECT_NEAR(builder.get_end_point(0)[1], 6200, 1e-6);
    EXPECT_NEAR(builder.get_end_point(1)[0], 40000, 1e-6);
    EXPECT_NEAR(builder.get_end_point(1)[1], 6200, 1e-6);
    EXPECT_EQ(builder.get_side(0).kind, 0);
    EXPECT_EQ(builder.get_side(1).kind, 0);
    EXPECT_EQ(preview->get_rotation(), 0.0) << "not slanted";
    EXPECT_EQ(preview->get_size().x, 40000);
    QTest::mouseClick(wizard->sbCancel, Qt::LeftButton);
}

TEST_F(measure_wizard, FlipSwapsTheEndsAndTheSideHeights)
{
    auto wizard = open();
    zel::deviation d = builder.get_deviation();
    d.set_value(0, 22000);
    d.set_value(2, 21000);
    wizard->frDeviations1->show(d);
    EXPECT_EQ(builder.get_deviation().get_value(0), 22000) << "the frame tells the builder";
    QTest::mouseClick(wizard->sbFlip, Qt::LeftButton);
    EXPECT_EQ(builder.get_end_point(0)[0], 30000);
    EXPECT_EQ(builder.get_deviation().get_value(0), 21000);
    EXPECT_EQ(wizard->frDeviations1->eDevHeightL->text().toStdString(), "2100");
}

TEST_F(measure_wizard, BindingNoPreviewIsRefused)
{
    auto wizard = std::make_unique<TfSystemMeasure>(nullptr, &builder);
    EXPECT_THROW(wizard->bind_preview(nullptr), std::invalid_argument);
    wizard->bind_preview(preview);
    const auto symbols = space->get_symbols().size();
    zel::placebox other(nullptr);
    wizard->bind_preview(&other);
    EXPECT_EQ(wizard->get_preview(), preview) << "a second preview is ignored";
    EXPECT_EQ(space->get_symbols().size(), symbols);
    wizard.reset();
    EXPECT_EQ(space->get_symbols().size(), symbols - 1) << "the measure line leaves the design";
}

// ---- What the user reads ----

// The catalogue's texts in one language for the length of a test.
class catalogue_texts
{
public:
    explicit catalogue_texts(const char* language) : m_language(catalogue_translations.get_language())
    {
        EXPECT_EQ(read_catalogue_translations(catalogue_translations), std::vector<std::string>{});
        EXPECT_TRUE(catalogue_translations.set_language(language));
    }
    ~catalogue_texts()
    {
        catalogue_translations.clear();
        catalogue_translations.set_language(m_language);
    }

private:
    std::string m_language;
};

struct wizard_texts : measure_wizard, ::testing::WithParamInterface<const char*>
{
};

TEST_P(wizard_texts, TheWizardAndItsFramesShowTranslationsAndFitTheScreen)
{
    catalogue_texts texts(GetParam());
    use_line("qrv_wizard_test");
    auto wizard = open();
    EXPECT_LE(wizard->frameGeometry().width(), 1366);
    EXPECT_LE(wizard->frameGeometry().height(), 768 - 40);
    EXPECT_EQ(key_like_texts(*wizard), std::vector<std::string>{});
    keep_picture(*wizard, std::string("measure_wizard_page0_") + GetParam());

    // The frames of the door-system dialogs and steps.
    QWidget window;
    auto* attachment = new TfrWallAttachment(&window);
    attachment->translate();
    auto* blende = new TfrBlendeHeight(&window);
    blende->move(0, attachment->height() + 4);
    blende->translate();
    window.resize(260, attachment->height() + blende->height() + 8);
    ASSERT_TRUE(show_and_wait(window));
    EXPECT_EQ(key_like_texts(window), std::vector<std::string>{});
    keep_picture(window, std::string("measure_frames_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(languages, wizard_texts, ::testing::ValuesIn(catalogue_languages));

// The step pages of the Vantor and Rundvik lines as the wizard shows them.
TEST_F(measure_wizard, TheVantorAndRundvikStepPagesAreKept)
{
    catalogue_texts texts("English");
    for (const char* line : {"qrv_vantor_rolling", "qrv_rundvik_rolling"}) {
        SCOPED_TRACE(line);
        use_line(line);
        ASSERT_NE(builder.get_doors_info(), nullptr);
        auto wizard = open();
        QTest::mouseClick(wizard->sbNext, Qt::LeftButton);
        ASSERT_EQ(wizard->active_page(), 1);
        EXPECT_EQ(key_like_texts(*wizard), std::vector<std::string>{});
        keep_picture(*wizard, std::string("measure_wizard_step_") + line);
        QTest::mouseClick(wizard->sbCancel, Qt::LeftButton);
    }
}

} // namespace tests_catalogue_doors_measure_wizard_window_test
