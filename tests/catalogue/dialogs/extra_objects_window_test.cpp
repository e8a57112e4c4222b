// The extra orderable objects dialogs on the screen: the catalogue tree, Add
// and Cancel, Add and OK, Edit and Cancel or OK (a copy), Delete, the rows of
// an object with invalid properties, a bad amount, the undo step from the
// menu, and the production drawings dialog with a fake export.
#include "dialog_fixture.h"

#include "catalogue/dialogs/extra_objects_forms.h"
#include "catalogue/dialogs/production_drawings_form.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/dialogs/tools_dialogs.h"
#include "catalogue/extras/eo_board_object.h"
#include "catalogue/extras/eo_interior_object.h"
#include "catalogue/plugin/ext_mainmenu.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/eo/eoo_property.h"
#include "modelbase/objects/factories.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_dialogs_extra_objects_window_test {

using namespace dialogtest;

// A text property, valid when not empty, edited in a line edit.
class text_editor : public zel::eoo_property_editor
{
public:
    // The line edit is a child of the parent, yet this object deletes it as well. Qt takes a
    // deleted child off its parent's list, so the editor has to be destroyed before the parent
    // widget, otherwise the pointer is stale by then.
    explicit text_editor(QWidget* parent) : edit(new QLineEdit(parent)) { edit->setObjectName("text_editor"); }
    ~text_editor() override { delete edit; }
    QWidget* get_editor_panel() override { return edit; }
    // The edit is made six pixels higher than the height handed in, so a layout has to read the
    // widget's real height to place the next row.
    void set_panel_size(int width, int height) override { edit->resize(width, height + 6); }
    void set_visible(bool visible) override { edit->setVisible(visible); }
    QLineEdit* edit;
};

// Stands in for a catalogue property in the tests of the edit dialog. Its validity hangs on the
// text alone, so a test can switch it from invalid to valid with one key press.
class text_property : public zel::eoo_property
{
public:
    // The name given here is stored as the translation id, and get_name() reads it back from
    // there, so both are the same text.
    explicit text_property(const char* name) : eoo_property(nullptr) { set_translation_id(name); }
    std::string get_name() const override { return get_translation_id(); }
    std::string get_value_text() const override { return text; }
    bool is_valid() const override { return !text.empty(); }
    zel::eoo_property_editor* create_editor(QWidget* parent) override
    {
        // The lambda keeps a pointer to this property, and the connection lasts as long as the
        // line edit. The property therefore has to outlive its editor.
        auto* editor = new text_editor(parent);
        // textEdited is sent for what the user types and not for setText(), so the refresh in
        // update_editor() does not come back here as a new change.
        QObject::connect(editor->edit, &QLineEdit::textEdited, [this](const QString& t) {
            text = t.toStdString();
            changed();
        });
        return editor;
    }
    void update_editor(zel::eoo_property_editor* editor) override
    {
        // The cast is unchecked: the editor handed in has to be one that create_editor() of this
        // class made.
        auto* e = static_cast<text_editor*>(editor);
        // setText() moves the cursor to the end and drops the selection. Leaving an equal text
        // alone keeps the user's place in the field when a refresh follows their own typing.
        if (e->edit->text().toStdString() != text) {
            e->edit->setText(QString::fromStdString(text));
        }
    }
    // The copy takes the text along but no editor connection: an open line edit goes on writing to
    // the property that created it.
    eoo_property* clone() const override { return new text_property(*this); }
    std::string text;
};

// Two controlling properties and one standard one.
class checked_object : public zel::eo_object
{
public:
    // The members are built before this body runs, so the addresses registered here point to
    // finished properties. They are parts of the object and not separate allocations.
    checked_object() : eo_object(nullptr)
    {
        for (text_property* p : {&line, &board, &size}) {
            add_class_property(p);
        }
    }
    // The order counts: the dialog shows controlling rows up to the first invalid one, so an empty
    // line would hide the board, and an empty board hides the size.
    std::vector<zel::eoo_property*> get_controling_properties() const override
    {
        // The override is const but has to return pointers through which the properties can be
        // edited. Casting const away is well defined as long as the object itself was not declared
        // const, as in the test below.
        return {const_cast<text_property*>(&line), const_cast<text_property*>(&board)};
    }
    std::vector<zel::eoo_property*> get_standard_properties() const override
    {
        return {const_cast<text_property*>(&size)};
    }
    text_property line{"Line"};
    text_property board{"Board"};
    text_property size{"Size"};
};

// Fixture for the extra objects dialogs on the shared design `space`. The helpers work the real
// widgets with mouse and keys, so that a test runs through the same signals as a user, and the
// results are then read from both `space` and the lists on the screen.
struct extra_objects_window : dialog_test
{
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        start_catalogue();
        // The types made by plain_types() carry this id, so the factory entry has to be there
        // before Add is pressed on one of them. The factory is shared by the whole program, hence
        // the erase in TearDown().
        zel::get_eo_object_factory()[plain_class] = [] { return plain_object(); };
    }
    void TearDown() override
    {
        zel::get_eo_object_factory().erase(plain_class);
        dialog_test::TearDown();
    }

    // An object whose only property, the colour, does not apply: it can be confirmed.
    static constexpr const char* plain_class = "TEST_EO_PLAIN";
    // Returns a new heap object with no owner yet: the factory entry gives it to whoever asked for
    // an instance, and add_object() passes it on to the design.
    static zel::eo_object* plain_object()
    {
        auto* o = new zel::eo_object(&catalogue_translations);
        o->add_class_properties();
        o->get_color_property()->set_active(false);
        return o;
    }

    // Builds, fills and shows the dialog, in that order, and hands it to the test, which closes it
    // by letting go of the pointer.
    std::unique_ptr<TfExtraOrderableObjects> open(const refcount_ptr<zel::eoo_object_category>& root)
    {
        auto dialog = std::make_unique<TfExtraOrderableObjects>(nullptr, &catalogue_translations);
        dialog->initialise(&*space, root);
        // An EXPECT is used because the ASSERT macros return without a value and do not compile in
        // a function that returns one.
        EXPECT_TRUE(show_and_wait(*dialog));
        return dialog;
    }
    // Opens the dialog on the catalogue's own tree; the overload above takes a small made-up tree
    // where a test needs known rows.
    std::unique_ptr<TfExtraOrderableObjects> open() { return open(get_collection()->get_extra_object_root()); }

    // A category of two plain types, "kit" and "plugs".
    static refcount_ptr<zel::eoo_object_category> plain_types()
    {
        // The result is one category below the root with "kit" in type row 0 and "plugs" in row 1.
        // Both types make the same plain object, so an added object can be told apart by its base
        // id alone.
        refcount_ptr<zel::eoo_object_category> root(new zel::eoo_object_category("ROOT", "ROOT", nullptr));
        refcount_ptr<zel::eoo_object_category> loose(new zel::eoo_object_category("LOOSE", "LOOSE", nullptr));
        root->get_categories().push_back(loose);
        for (const char* id : {"kit", "plugs"}) {
            refcount_ptr<zel::eoo_object_type> type(new zel::eoo_object_type(id, id, nullptr));
            type->set_eo_object_id(plain_class);
            loose->get_object_types().push_back(type);
        }
        return root;
    }

    // Picks the type row of the list and presses Add; `in_edit` acts in the edit dialog.
    void add(QWidget* dialog, int type_row, std::function<void(QWidget*)> in_edit)
    {
        // The category has to be selected beforehand, since the row is counted in the type list as
        // it stands. A row beyond its end gives a null item.
        auto* types = child<QTreeWidget>(dialog, "lvEOObjectTypes");
        // Item views receive mouse events on their viewport, and visualItemRect() answers in
        // viewport coordinates, so the click has to go there and not to the tree itself.
        QTest::mouseClick(types->viewport(), Qt::LeftButton, {},
                          types->visualItemRect(types->topLevelItem(type_row)).center());
        // The action is armed before the click because the edit dialog is modal: the click does
        // not return until that dialog is closed. `in_edit` therefore has to end with OK or
        // Cancel, and may use the caller's local variables by reference.
        when_modal_shown(std::move(in_edit));
        QTest::mouseClick(child<QPushButton>(dialog, "btnAdd"), Qt::LeftButton);
    }
    void select_row(QWidget* dialog, int row)
    {
        // Rows stand in the order of the design's objects, so row 1 is get_eo_objects()[1]. A real
        // click is used so that the buttons that depend on the selection are updated too.
        auto* objects = child<QTreeWidget>(dialog, "lvEOObjects");
        QTest::mouseClick(objects->viewport(), Qt::LeftButton, {},
                          objects->visualItemRect(objects->topLevelItem(row)).center());
    }
    // Types the amount instead of calling setValue(), so that the spin box's own limits on input
    // take part in the test. The old number is selected and deleted first; otherwise the new
    // digits would be added to it. With an empty amount no further key is sent and the field stays
    // empty.
    static void set_amount(QWidget* edit, const char* amount)
    {
        auto* spin = child<QSpinBox>(edit, "seAmount");
        spin->setFocus();
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_Delete);
        QTest::keyClicks(spin, amount);
    }
    // Puts an object straight into the design, without the dialog, so it has to be called before
    // the dialog is opened for the row to be listed. The returned pointer lets a test check later
    // whether the very same object is still in the list.
    zel::eo_object* add_object(const char* name, int amount)
    {
        zel::eo_object* o = plain_object();
        o->set_base_id(name);
        o->set_amount(amount);
        space->add_eo_object(o);
        return o;
    }
};

// Also covers the other end: with an empty root there is no category and no type, and pressing Add
// must neither add an object nor mark the design as changed.
TEST_F(extra_objects_window, opens_at_the_first_category_with_its_types)
{
    auto dialog = open();
    auto* tree = child<QTreeWidget>(dialog.get(), "tvEOTypeCats");
    EXPECT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    EXPECT_GT(child<QTreeWidget>(dialog.get(), "lvEOObjectTypes")->topLevelItemCount(), 0);
    EXPECT_FALSE(child<QPushButton>(dialog.get(), "btnEdit")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(dialog.get(), "btnDelete")->isEnabled());
    EXPECT_LE(dialog->width(), 1366);
    EXPECT_LE(dialog->height(), 768);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Extra articles") << "translated, not the form's name";
    EXPECT_EQ(child<QPushButton>(dialog.get(), "btnAdd")->text().toStdString(), "Add");
    EXPECT_EQ(child<QTreeWidget>(dialog.get(), "lvEOObjects")->headerItem()->text(1).toStdString(), "Article type");
    keep_picture(*dialog, "extra_orderable_objects");

    refcount_ptr<zel::eoo_object_category> empty(new zel::eoo_object_category("EMPTY", "EMPTY", nullptr));
    auto nothing = open(empty);
    EXPECT_EQ(child<QTreeWidget>(nothing.get(), "tvEOTypeCats")->topLevelItemCount(), 0);
    EXPECT_EQ(child<QTreeWidget>(nothing.get(), "lvEOObjectTypes")->topLevelItemCount(), 0);
    QTest::mouseClick(child<QPushButton>(nothing.get(), "btnAdd"), Qt::LeftButton);
    EXPECT_TRUE(space->get_eo_objects().empty());
    EXPECT_FALSE(nothing->changed_design());
}

TEST_F(extra_objects_window, add_and_cancel_leaves_the_list_and_add_and_ok_appends)
{
    // One object is there from the start, so that the test can tell "nothing added" (still 1) from
    // "appended" (2, with the new one at index 1).
    add_object("EOO_TYPE_WALL_PLUGS", 2);
    auto dialog = open(plain_types());
    add(dialog.get(), 0, [](QWidget* edit) { QTest::mouseClick(child<QPushButton>(edit, "sbCancel"), Qt::LeftButton); });
    EXPECT_EQ(space->get_eo_objects().size(), 1u);
    EXPECT_FALSE(dialog->changed_design());

    // Type row 1 is "plugs" and the amount typed is 3, so the second object must have base id
    // "plugs" and amount 3, and column 0 of its row must read "3".
    add(dialog.get(), 1, [](QWidget* edit) {
        set_amount(edit, "3");
        QTest::mouseClick(child<QPushButton>(edit, "sbOK"), Qt::LeftButton);
    });
    // Checked with ASSERT because the next lines read index 1, which must not happen on a shorter
    // list.
    ASSERT_EQ(space->get_eo_objects().size(), 2u);
    EXPECT_EQ(space->get_eo_objects()[1]->get_amount(), 3);
    EXPECT_EQ(space->get_eo_objects()[1]->get_base_id(), "plugs");
    auto* objects = child<QTreeWidget>(dialog.get(), "lvEOObjects");
    ASSERT_EQ(objects->topLevelItemCount(), 2);
    EXPECT_EQ(objects->topLevelItem(1)->text(0), "3");
    EXPECT_TRUE(dialog->changed_design());
}

// The object edited is the middle one of three, so a copy appended at the end or put in the wrong
// place would be noticed.
TEST_F(extra_objects_window, edit_works_on_a_copy)
{
    add_object("EOO_TYPE_WALL_PLUGS", 2);
    zel::eo_object* second = add_object("EOO_TYPE_MOUNTING_KIT", 4);
    add_object("EOO_TYPE_PLINTH", 1);
    auto dialog = open();
    select_row(dialog.get(), 1);
    when_modal_shown([](QWidget* edit) {
        set_amount(edit, "9");
        QTest::mouseClick(child<QPushButton>(edit, "sbCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnEdit"), Qt::LeftButton);
    EXPECT_EQ(space->get_eo_objects()[1], second) << "Cancel keeps the listed object";
    EXPECT_EQ(second->get_amount(), 4);

    when_modal_shown([](QWidget* edit) {
        set_amount(edit, "5");
        QTest::mouseClick(child<QPushButton>(edit, "sbOK"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnEdit"), Qt::LeftButton);
    ASSERT_EQ(space->get_eo_objects().size(), 3u);
    // Only the address of `second` is compared here. After OK the object may no longer exist, so
    // it must not be read through this pointer any more. The addresses differ because the copy was
    // made while the original was still listed.
    EXPECT_NE(space->get_eo_objects()[1], second) << "the edited copy takes the place";
    EXPECT_EQ(space->get_eo_objects()[1]->get_amount(), 5);
    EXPECT_EQ(space->get_eo_objects()[1]->get_base_id(), "EOO_TYPE_MOUNTING_KIT");
    EXPECT_EQ(child<QTreeWidget>(dialog.get(), "lvEOObjects")->topLevelItem(1)->text(0), "5");
}

// The middle one of three rows is deleted, and the remaining pointers are compared, so removing a
// neighbour or changing the order would fail. The pointer to the middle object is not kept, since
// it is of no use after the delete.
TEST_F(extra_objects_window, delete_removes_exactly_the_selected_row)
{
    zel::eo_object* first = add_object("EOO_TYPE_WALL_PLUGS", 2);
    add_object("EOO_TYPE_MOUNTING_KIT", 4);
    zel::eo_object* third = add_object("EOO_TYPE_PLINTH", 1);
    auto dialog = open();
    auto* remove = child<QPushButton>(dialog.get(), "btnDelete");
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(space->get_eo_objects().size(), 3u) << "nothing selected";
    select_row(dialog.get(), 1);
    EXPECT_TRUE(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(space->get_eo_objects(), (std::vector<zel::eo_object*>{first, third}));
    EXPECT_FALSE(remove->isEnabled()) << "no row selected after the delete";
}

// Starts with the line filled and the board and size empty. The board is then the first invalid
// controlling property: rows 0 and 1 show, row 1 in red, row 2 stays hidden and OK is off. Filling
// the board brings the size row, and filling the size turns OK on.
TEST_F(extra_objects_window, rows_show_up_to_the_first_invalid_controlling_property)
{
    // Declared before the dialog, so it is destroyed after it: the dialog and its editors refer to
    // the properties inside this object.
    checked_object object;
    object.line.text = "Rundvik";
    TfEOObjectEdit edit(nullptr, &catalogue_translations);
    edit.set_object(&object);
    ASSERT_TRUE(show_and_wait(edit));
    const auto& lines = edit.get_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0]->is_visible());
    EXPECT_TRUE(lines[1]->is_visible()) << "the invalid one is shown";
    EXPECT_FALSE(lines[2]->is_visible()) << "no standard property yet";
    EXPECT_EQ(lines[1]->get_label()->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(lines[0]->get_label()->palette().color(QPalette::WindowText), QColor(Qt::black));
    auto* ok = child<QPushButton>(&edit, "sbOK");
    EXPECT_FALSE(ok->isEnabled());

    // Hidden editors are found as well, hence three although two rows show. The tests below rely
    // on the editors coming in row order; the check of object.board.text after typing confirms
    // that index 1 is the board's.
    QList<QLineEdit*> editors = edit.findChildren<QLineEdit*>("text_editor");
    ASSERT_EQ(editors.size(), 3);
    QLineEdit* board_editor = editors[1];
    board_editor->setFocus();
    // Each key sends textEdited, which stores the text and calls changed(), so the board counts as
    // valid from the first letter on and the dialog reacts without the field being left.
    QTest::keyClicks(board_editor, "Oak 19");
    EXPECT_EQ(object.board.text, "Oak 19");
    EXPECT_TRUE(lines[2]->is_visible()) << "the standard row comes at once";
    EXPECT_EQ(lines[1]->get_label()->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(ok->isEnabled()) << "the size is still empty";
    // The distance from the lower edge of the board's editor to the upper edge of the size's. It
    // is measured with the real height, which includes the six pixels that set_panel_size() adds.
    const int gap = editors[2]->y() - (editors[1]->y() + editors[1]->height());
    EXPECT_EQ(gap, 2) << "laid out without gaps";
    editors[2]->setFocus();
    QTest::keyClicks(editors[2], "600");
    EXPECT_TRUE(ok->isEnabled());
    keep_picture(edit, "eo_object_edit");
    // Detaches the object while both it and the dialog still exist, so that the closing dialog
    // holds no editor on it.
    edit.set_object(nullptr);
}

// The type of the seed catalogue with the id, found below the root.
const zel::eoo_object_type* find_seed_type(const zel::eoo_object_category& category, const std::string& id)
{
    // The category's own types are looked at before its subcategories, and the search goes down
    // one branch completely before the next, so with a repeated id the first in that order is
    // returned. The pointer belongs to the category tree; null means that the id is nowhere below.
    for (const auto& type : category.get_object_types()) {
        if (type->get_id() == id) {
            return type.get();
        }
    }
    for (const auto& child_category : category.get_categories()) {
        if (const zel::eoo_object_type* found = find_seed_type(*child_category, id)) {
            return found;
        }
    }
    return nullptr;
}

// The texts a user reads in the window: none is a raw key or a placeholder.
void expect_translated_texts(QWidget& window)
{
    // findChildren() ignores visibility, so the texts of hidden rows are tested too, and every
    // entry of a combo box, not just the current one.
    std::vector<QString> texts{window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        texts.push_back(label->text());
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        texts.push_back(button->text());
    }
    for (const QHeaderView* header : window.findChildren<QHeaderView*>()) {
        for (int i = 0; i < header->count(); ++i) {
            texts.push_back(header->model()->headerData(i, header->orientation()).toString());
        }
    }
    for (const QComboBox* combo : window.findChildren<QComboBox*>()) {
        for (int i = 0; i < combo->count(); ++i) {
            texts.push_back(combo->itemText(i));
        }
    }
    // Three patterns count as untranslated: a leading underscore, a whole text in capitals with an
    // underscore in it such as "EOO_TYPE_PLINTH", and a small f followed by a capital. "PVC"
    // passes because it has no underscore, "22 mm" because it starts with a digit, and an empty
    // text matches none of them.
    const QRegularExpression key("^_|^[A-Z][A-Z0-9]*_[A-Z0-9_]+$|^f[A-Z]");
    for (const QString& text : texts) {
        EXPECT_FALSE(key.match(text).hasMatch()) << text.toStdString();
    }
}

// The edit dialog on a loose board of the seed catalogue: every property has
// its editor; the board is chosen from its list, then the standard rows come
// with the board's colour and sizes, OK may be used, and a height beyond the
// board is cut to it and the user told.
TEST_F(extra_objects_window, a_loose_board_is_edited_in_its_property_editors)
{
    const zel::eoo_object_type* type = find_seed_type(*get_collection()->get_extra_object_root(), "EOO_TYPE_LOOSE_BOARD");
    ASSERT_NE(type, nullptr);
    // The test owns the instance, as it is never added to the design. It is declared before the
    // dialog, so it outlives it.
    std::unique_ptr<zel::eo_object> created(type->create_instance());
    auto* board = dynamic_cast<zel::eo_board_object*>(created.get());
    ASSERT_NE(board, nullptr) << "the loose board is the catalogue's eo_board_object";
    TfEOObjectEdit edit(nullptr, &catalogue_translations);
    edit.set_object(board);
    ASSERT_TRUE(show_and_wait(edit));
    EXPECT_LE(edit.width(), 1366);
    EXPECT_LE(edit.height(), 768);
    const auto& lines = edit.get_lines();
    // Reads the labels anew at each call, so the same lambda gives the rows before and after the
    // board is chosen.
    auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& line : lines) {
            if (line->is_visible()) {
                names.push_back(line->get_label()->text().toStdString());
            }
        }
        return names;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{"Board"});
    auto* ok = child<QPushButton>(&edit, "sbOK");
    EXPECT_FALSE(ok->isEnabled()) << "no board chosen";
    // Every property row has an editor.
    EXPECT_EQ(edit.findChildren<QWidget*>("eoo_editor").size(), static_cast<qsizetype>(lines.size()));

    ASSERT_NE(lines[0]->get_editor_panel(), nullptr) << "the board has its editor";
    auto* boards = lines[0]->get_editor_panel()->findChild<QComboBox*>("cbxValue");
    ASSERT_NE(boards, nullptr);
    ASSERT_EQ(boards->count(), 3);
    EXPECT_EQ(boards->itemText(1).toStdString(), "22 mm");
    EXPECT_EQ(boards->currentIndex(), -1);
    boards->setFocus();
    // Nothing is chosen at first (index -1), so the first Down goes to entry 0 and the second to
    // entry 1, the "22 mm" board.
    QTest::keyClick(boards, Qt::Key_Down);
    QTest::keyClick(boards, Qt::Key_Down);
    // Where the keys do not lead to entry 1, the choice is made by hand. setCurrentIndex() does
    // not send activated(), the signal for a user's pick, so it is sent explicitly.
    if (boards->currentIndex() != 1) {
        boards->setCurrentIndex(1);
        emit boards->activated(1);
    }
    EXPECT_EQ(board->get_board_info_property()->get_board(), find_board_info("board_rundvik"));
    const std::vector<std::string> rows = shown();
    ASSERT_GE(rows.size(), 5u) << "the board's colour and sizes come";
    EXPECT_EQ(rows[0], "Board");
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Colour"), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Height"), rows.end());
    EXPECT_TRUE(ok->isEnabled()) << "the board gave a colour and sizes it allows";
    // The design counts in tenths of a millimetre while the fields show millimetres: 220 here is
    // the "22 mm" of the list, and a field reading 3050 stands for 30500.
    EXPECT_EQ(board->get_width(), 220) << "the board's thickness";

    // A height beyond the board's length is cut to it, and told.
    QList<QLineEdit*> numbers;
    // Keeps the visible rows whose editor has a number field; the board's and other choice rows
    // have a combo box and drop out. What remains is in row order, so index 1 is the height.
    for (const auto& line : lines) {
        if (QWidget* panel = line->get_editor_panel(); panel && line->is_visible()) {
            if (auto* number = panel->findChild<QLineEdit*>("eValue")) {
                numbers.push_back(number);
            }
        }
    }
    ASSERT_EQ(numbers.size(), 3) << "width, height and depth";
    QLineEdit* height_edit = numbers[1];
    // The answer is prepared before the typing because the message comes up while Return is
    // handled. 9000 typed would be 90000 in the design, above the 30500 the board allows, so the
    // height becomes 30500 and the field is rewritten to "3050".
    ui.answer_message(platform::ui::answer::ok, "Height: 9000");
    QTest::mouseClick(height_edit, Qt::LeftButton);
    height_edit->selectAll();
    QTest::keyClicks(height_edit, "9000");
    QTest::keyClick(height_edit, Qt::Key_Return);
    EXPECT_EQ(board->get_height(), 30500) << "the board's longest length";
    EXPECT_EQ(height_edit->text().toStdString(), "3050");
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_NE(ui.calls()[0].text.find("3050"), std::string::npos) << ui.calls()[0].text;

    // 2000 mm is within the board's length: it is stored as 20000, and the number of messages must
    // stay at the one from before.
    QTest::mouseClick(height_edit, Qt::LeftButton);
    height_edit->selectAll();
    QTest::keyClicks(height_edit, "2000");
    QTest::keyClick(height_edit, Qt::Key_Return);
    EXPECT_EQ(board->get_height(), 20000);
    EXPECT_EQ(ui.calls().size(), 1u) << "a size taken as typed is not told";
    expect_translated_texts(edit);
    keep_picture(edit, "eo_loose_board_edit");
    edit.set_object(nullptr);
}

// An end-side board: its four banded edges are rows with a choice of the
// types the board allows, the front one on PVC; a choice sets the band.
TEST_F(extra_objects_window, an_end_side_board_chooses_its_edge_bands)
{
    const zel::eoo_object_type* type = find_seed_type(*get_collection()->get_extra_object_root(), "EOO_TYPE_END_SIDE");
    ASSERT_NE(type, nullptr);
    std::unique_ptr<zel::eo_object> created(type->create_instance());
    auto* side = dynamic_cast<zel::eo_board_object*>(created.get());
    ASSERT_NE(side, nullptr);
    // The board is set before the dialog gets the object, so the edge band rows, which depend on
    // it, are already visible when the dialog opens.
    side->get_board_info_property()->set_board(find_board_info("board_rundvik"));
    TfEOObjectEdit edit(nullptr, &catalogue_translations);
    edit.set_object(side);
    ASSERT_TRUE(show_and_wait(edit));
    QComboBox* front = nullptr;
    int bands = 0;
    for (const auto& line : edit.get_lines()) {
        // Rows are picked by a label that begins with "Edge band". The front band is then found by
        // comparing the property itself, so the test does not depend on how the four labels
        // differ.
        if (!line->is_visible() || line->get_label()->text().indexOf("Edge band") != 0) {
            continue;
        }
        ++bands;
        ASSERT_NE(line->get_editor_panel(), nullptr);
        auto* combo = line->get_editor_panel()->findChild<QComboBox*>("cbxValue");
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), 2) << line->get_label()->text().toStdString();
        EXPECT_EQ(combo->itemText(0).toStdString(), "none");
        EXPECT_EQ(combo->itemText(1).toStdString(), "PVC");
        if (line->get_property() == side->get_edge_band_property(zel::edge_band::side_front)) {
            front = combo;
        }
    }
    EXPECT_EQ(bands, 4);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->currentIndex(), 1) << "the front starts on PVC";
    // As with a user's pick, both steps are needed: the index changes the display, and activated()
    // is the signal that setCurrentIndex() leaves out. Entry 0 is "none", so the band's type must
    // become type_none.
    front->setCurrentIndex(0);
    emit front->activated(0);
    EXPECT_EQ(side->get_edge_band_property(zel::edge_band::side_front)->get_edge_band().get_type(),
              zel::edge_band::type_none);
    EXPECT_TRUE(child<QPushButton>(&edit, "sbOK")->isEnabled());
    expect_translated_texts(edit);
    edit.set_object(nullptr);
}

// The edit dialog on a loose shelf of the seed catalogue: the line is the
// controlling property with a choice editor listing the lines whose policy
// the catalogue holds; without a line OK stays off.
TEST_F(extra_objects_window, a_loose_shelf_offers_the_lines_the_catalogue_holds)
{
    const zel::eoo_object_type* type = find_seed_type(*get_collection()->get_extra_object_root(), "EOO_TYPE_STD_SHELF");
    ASSERT_NE(type, nullptr);
    std::unique_ptr<zel::eo_object> created(type->create_instance());
    auto* shelf = dynamic_cast<zel::eo_interior_object*>(created.get());
    ASSERT_NE(shelf, nullptr) << "the loose shelf is the catalogue's eo_interior_object";
    TfEOObjectEdit edit(nullptr, &catalogue_translations);
    edit.set_object(shelf);
    ASSERT_TRUE(show_and_wait(edit));
    const auto& lines = edit.get_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0]->get_property(), shelf->get_interior_info_property());
    EXPECT_EQ(lines[0]->get_label()->text().toStdString(), "Interior line");
    ASSERT_NE(lines[0]->get_editor_panel(), nullptr) << "the line has its editor";
    auto* choice = lines[0]->get_editor_panel()->findChild<QComboBox*>("cbxValue");
    ASSERT_NE(choice, nullptr);
    // The expected list is asked from the catalogue and not written out here, so a new line in the
    // seed data does not break the test. The number, the order and the shown names must all agree
    // with it.
    const std::vector<const interior_info*> held = list_eo_line_policies();
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(static_cast<std::size_t>(choice->count()), held.size());
    EXPECT_EQ(shelf->get_interior_info_property()->get_choices(), held);
    for (int i = 0; i < choice->count(); ++i) {
        EXPECT_EQ(choice->itemText(i).toStdString(), held[static_cast<std::size_t>(i)]->get_full_name());
    }
    EXPECT_FALSE(child<QPushButton>(&edit, "sbOK")->isEnabled()) << "no line chosen";
    expect_translated_texts(edit);
    edit.set_object(nullptr);
}

// The loose plinth (interior parts: the plain and the interior decors) and
// the loose door panel (door parts: the door panels' colours) offer the
// colours of the groups named as their types, chosen with the keys in the
// edit dialog; a new one starts white; the colour chosen is the object's.
TEST_F(extra_objects_window, the_loose_plinth_and_door_panel_offer_their_colours)
{
    // The row is the type's place within its category's list, so a new type put in front of one of
    // these shifts the number; the base id check below would then fail.
    const struct
    {
        const char* category;
        int type_row;
        const char* type;
        const char* group;
    } cases[] = {{"Interior parts", 1, "EOO_TYPE_PLINTH", "RUNDVIK_INTERIOR_DECOR"},
                 {"Door parts", 0, "EOO_TYPE_DOOR_PANEL", "DOOR_PANELS_ALL"}};
    auto dialog = open();
    auto* categories = child<QTreeWidget>(dialog.get(), "tvEOTypeCats");
    for (const auto& c : cases) {
        // The search is recursive because a category may lie below another one. The item is
        // scrolled into view before the click, since a click outside the visible part of the
        // viewport would not reach it.
        const QList<QTreeWidgetItem*> found = categories->findItems(c.category, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << c.category;
        categories->scrollToItem(found.front());
        QTest::mouseClick(categories->viewport(), Qt::LeftButton, {},
                          categories->visualItemRect(found.front()).center());
        // Declared inside the loop so that each case starts afresh. The lambda fills them by
        // reference, and they can be read after add() because the edit dialog is closed by then.
        int offered = 0;
        std::string first, chosen;
        add(dialog.get(), c.type_row, [&](QWidget* edit) {
            auto* combo = edit->findChild<QComboBox*>("cbxValue");
            ASSERT_NE(combo, nullptr) << c.type;
            offered = combo->count();
            first = combo->currentText().toStdString();
            // One Down moves from the colour the object starts with to the next, so `chosen`
            // differs from the preset and shows that the pick, not the default, reached the
            // object.
            if (combo->count() > 1) {
                combo->setFocus();
                QTest::keyClick(combo, Qt::Key_Down);
                chosen = combo->currentText().toStdString();
            }
            QTest::mouseClick(child<QPushButton>(edit, "sbOK"), Qt::LeftButton);
        });
        // Both cases use the same dialog and design, and Add appends, so the object just made is
        // the last one. Null stands for an empty list, because back() must not be called on it.
        const zel::eo_object* added = space->get_eo_objects().empty() ? nullptr : space->get_eo_objects().back();
        ASSERT_NE(added, nullptr) << c.type;
        EXPECT_EQ(added->get_base_id(), c.type);
        // The group has the same id as the object's type. It must contain the named group of the
        // case, and the editor must list as many colours as the whole group has, not just that
        // part.
        const refcount_ptr<zel::color_group> group = zel::find_color_group(c.type);
        ASSERT_TRUE(group) << c.type;
        EXPECT_TRUE(group->contains_group(zel::find_color_group(c.group))) << c.type << " offers " << c.group;
        EXPECT_EQ(static_cast<std::size_t>(offered), group->get_all_colors().size()) << c.type;
        EXPECT_GT(offered, 1) << c.type;
        EXPECT_EQ(first, zel::find_color("COL_A003_WIT")->get_display_name()) << c.type << ": a new one starts white";
        const zel::eoo_color_property* colour = added->get_color_property();
        ASSERT_TRUE(colour->get_color()) << c.type;
        EXPECT_EQ(colour->get_color()->get_display_name(), chosen) << c.type;
        EXPECT_TRUE(group->contains_color(colour->get_color())) << c.type;
    }
}

// The fixture already has a gtest base, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class extra_objects_bad_amount : public extra_objects_window, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(extra_objects_bad_amount, is_refused_with_a_message_and_changes_nothing)
{
    zel::eo_object* listed = add_object("EOO_TYPE_WALL_PLUGS", 2);
    auto dialog = open();
    select_row(dialog.get(), 0);
    // Starts as false and is read between OK and Cancel, so it becomes true only if the refused OK
    // left the dialog open. Cancel then closes it, which lets the click on Edit return.
    bool open_after_ok = false;
    ui.answer_message(platform::ui::answer::ok, "Enter an amount from 0 to 9999.");
    when_modal_shown([&](QWidget* edit) {
        set_amount(edit, GetParam());
        QTest::mouseClick(child<QPushButton>(edit, "sbOK"), Qt::LeftButton);
        open_after_ok = edit->isVisible();
        QTest::mouseClick(child<QPushButton>(edit, "sbCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnEdit"), Qt::LeftButton);
    EXPECT_TRUE(open_after_ok);
    // No pending answer means that the prepared message was really shown. The checks after it make
    // sure that the same object is still listed with its amount of 2.
    EXPECT_EQ(ui.pending_answers(), 0u);
    ASSERT_EQ(space->get_eo_objects().size(), 1u);
    EXPECT_EQ(space->get_eo_objects()[0], listed);
    EXPECT_EQ(listed->get_amount(), 2);
    EXPECT_FALSE(dialog->changed_design());
}

// The spin box takes no sign, letters or more than four digits: what is left
// of such input is empty.
INSTANTIATE_TEST_SUITE_P(texts, extra_objects_bad_amount, ::testing::Values("", "-", "abc"));

TEST_F(extra_objects_window, the_amount_stays_within_0_and_9999)
{
    add_object("EOO_TYPE_WALL_PLUGS", 2);
    auto dialog = open();
    select_row(dialog.get(), 0);
    // -1 cannot be an amount: if the edit dialog never came up, the comparison with the stored
    // amount, still 2, would fail.
    int shown = -1;
    when_modal_shown([&](QWidget* edit) {
        set_amount(edit, "123456");
        shown = child<QSpinBox>(edit, "seAmount")->value();
        QTest::mouseClick(child<QPushButton>(edit, "sbOK"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnEdit"), Qt::LeftButton);
    // The test does not fix which digits of "123456" are kept. It asks that the field shows at
    // most 9999 and that OK stores exactly the number shown.
    EXPECT_LE(shown, 9999);
    EXPECT_EQ(space->get_eo_objects()[0]->get_amount(), shown);
}

// ---- From the menu: the undo step ----

QAction* menu_item(const char* name)
{
    // Looks the action up by object name, which stays the same in any language, unlike its text.
    // Null if the menu has no such item, so the caller has to check before triggering it.
    for (QAction* a : get_collection()->get_mainmenu().get_menu_items(5)) {
        if (a->objectName() == name) {
            return a;
        }
    }
    return nullptr;
}

TEST_F(extra_objects_window, the_menu_takes_one_undo_step_per_ok_and_one_for_changes_kept_otherwise)
{
    QAction* item = menu_item("mi_extra_orderable_objects");
    ASSERT_TRUE(item);
    // Armed before trigger(), which runs the modal dialog and returns after it is closed. OK
    // counts as a step even though nothing was changed in the dialog.
    when_modal_shown([](QWidget* d) { QTest::mouseClick(child<QPushButton>(d, "sbOK"), Qt::LeftButton); });
    item->trigger();
    EXPECT_EQ(undo_steps, 1) << "OK";

    when_modal_shown([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    item->trigger();
    EXPECT_EQ(undo_steps, 1) << "closed without a change";

    // The object is put in directly and not through the dialog, so it takes no undo step of its
    // own. The count goes from 1 to 2 through the delete alone, although the dialog is left with
    // Escape.
    add_object("EOO_TYPE_WALL_PLUGS", 2);
    when_modal_shown([this](QWidget* d) {
        select_row(d, 0);
        QTest::mouseClick(child<QPushButton>(d, "btnDelete"), Qt::LeftButton);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    item->trigger();
    EXPECT_TRUE(space->get_eo_objects().empty());
    EXPECT_EQ(undo_steps, 2) << "a delete kept after closing is one undo step";
}

// ---- The production drawings ----

struct production_drawings_window : dialog_test
{
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        start_catalogue();
        // Replaces the program-wide export with one that records what it was asked for and writes
        // two lines per wanted variant. It holds a pointer to this fixture, so TearDown() has to
        // remove it before the fixture is gone.
        get_production_drawing_export() = [this](bool production, bool glass, const std::string& location,
                                                  std::vector<std::string>& progress) {
            ++runs;
            asked.push_back({production, glass});
            locations.push_back(location);
            // Production comes before the glass order, whichever box was ticked first. With
            // neither wanted the run still counts, but no line is written. The run number in the
            // text shows which run a line comes from.
            for (auto [wanted, name] : {std::pair{production, "production"}, std::pair{glass, "glass order"}}) {
                if (wanted) {
                    progress.push_back(std::string("generating ") + name + " variant " + std::to_string(runs));
                    progress.push_back(std::string("saved ") + name + " door 1");
                }
            }
            return true;
        };
    }
    void TearDown() override
    {
        get_production_drawing_export() = {};
        dialog_test::TearDown();
    }
    QStringList lines(QWidget* dialog)
    {
        QString text = child<QPlainTextEdit>(dialog, "memProgress")->toPlainText();
        // Splitting an empty text gives a list with one empty string, so the empty case is
        // answered separately; the tests can then ask isEmpty().
        return text.isEmpty() ? QStringList() : text.split('\n');
    }

    int runs = 0;
    std::vector<std::pair<bool, bool>> asked;
    std::vector<std::string> locations;
};

// Save is pressed four times: with production alone, with both variants, with the sloped doors
// off, and with both variants unticked. After each one the progress field must hold that run's
// lines and none from earlier runs.
TEST_F(production_drawings_window, save_shows_the_progress_of_the_last_run_only)
{
    TfProductionDrawings dialog(nullptr, &catalogue_translations);
    ASSERT_TRUE(show_and_wait(dialog));
    EXPECT_EQ(dialog.windowTitle(), "Measurements");
    EXPECT_TRUE(child<QCheckBox>(&dialog, "cbSlopedDoors")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(&dialog, "cbProductionVariant")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(&dialog, "cbGlassOrderVariant")->isChecked());
    auto* save = child<QPushButton>(&dialog, "btnSaveDrawings");
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(lines(&dialog), (QStringList{"generating production variant 1", "saved production door 1"}));

    click_choice(child<QCheckBox>(&dialog, "cbGlassOrderVariant"));
    QTest::mouseClick(save, Qt::LeftButton);
    // All lines are from run 2, or carry no number; a "variant 1" left over from the first Save
    // would make the lists differ.
    EXPECT_EQ(lines(&dialog), (QStringList{"generating production variant 2", "saved production door 1",
                                           "generating glass order variant 2", "saved glass order door 1"}));
    EXPECT_TRUE(dialog.isVisible());
    keep_picture(dialog, "production_drawings");

    // Without sloped doors the variants are greyed out, keep their ticks, and Save makes nothing.
    click_choice(child<QCheckBox>(&dialog, "cbSlopedDoors"));
    EXPECT_FALSE(child<QCheckBox>(&dialog, "cbProductionVariant")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(&dialog, "cbGlassOrderVariant")->isEnabled());
    // The tick stays while the box is greyed out, so it alone does not tell what will be exported:
    // the Save below passes false for both variants.
    EXPECT_TRUE(child<QCheckBox>(&dialog, "cbGlassOrderVariant")->isChecked());
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(lines(&dialog).isEmpty()) << "the sloped-doors box switches both variants off";
    click_choice(child<QCheckBox>(&dialog, "cbSlopedDoors"));
    EXPECT_TRUE(child<QCheckBox>(&dialog, "cbProductionVariant")->isEnabled());

    // Both variants are still ticked from before, so these two clicks untick them, and the last
    // Save asks for neither.
    click_choice(child<QCheckBox>(&dialog, "cbGlassOrderVariant"));
    click_choice(child<QCheckBox>(&dialog, "cbProductionVariant"));
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(lines(&dialog).isEmpty());
    // One entry per Save, as production and glass order. The last two show that the export is
    // called even when no variant is wanted, once because of the sloped-doors box and once because
    // of the variants' own boxes.
    EXPECT_EQ(asked, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}, {false, false}, {false, false}}));
    EXPECT_EQ(locations, (std::vector<std::string>{"", "", "", ""}));
    QTest::mouseClick(child<QPushButton>(&dialog, "sbCancel1"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(production_drawings_window, without_the_export_the_user_is_told)
{
    // SetUp() has installed the fake export, so it is taken out again here. TearDown() sets the
    // same empty function once more, which changes nothing.
    get_production_drawing_export() = {};
    TfProductionDrawings dialog(nullptr, &catalogue_translations);
    ASSERT_TRUE(show_and_wait(dialog));
    ui.answer_message(platform::ui::answer::ok, "This function is not available in this version yet.");
    QTest::mouseClick(child<QPushButton>(&dialog, "btnSaveDrawings"), Qt::LeftButton);
    EXPECT_TRUE(lines(&dialog).isEmpty());
    // The prepared answer has been used up, so the message was shown and Save did not simply end
    // without a word.
    EXPECT_EQ(ui.pending_answers(), 0u);
}

} // namespace tests_catalogue_dialogs_extra_objects_window_test
