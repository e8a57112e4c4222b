// The extra orderable objects dialogs.
#include "catalogue/dialogs/extra_objects_forms.h"

#include "catalogue/extras/eo_type_colors.h"

#include "modelbase/eo/eo_object.h"
#include "modelbase/eo/eoo_property.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/eoo_editors.h"
#include "modelbase/ui/header_titles.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/user_interaction.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QModelIndex>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace extra_objects_forms {

// Two dialogs edit a design's extra order lines. The list dialog keeps the shown categories in
// m_categories and the current category's types in m_types; tree rows hold only an index into
// these vectors, so rows and vector are emptied and filled together. Add and edit run the object
// dialog on a new instance or a clone, and the object space receives it only after OK. The object
// dialog makes one line per property; a change reported by the object leads to update_lines, which
// validates, decides which lines show, refreshes them and stacks them.
constexpr int type_role = Qt::UserRole;
// Limits the spin box and also what it shows of a stored amount: an object holding 12000 appears
// as 9999.
constexpr int max_amount = 9999;

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Hands back the same pointer with its own type, so a control can be created, named and stored in
// its member in one expression.
template <class Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

// Without a repository the key itself becomes the text, so both dialogs can be built with a null
// repository.
std::string translated(const zel::translation_repository* repository, const char* key)
{
    return repository ? repository->get_string(key) : std::string(key);
}

} // namespace extra_objects_forms


// ---- eoo_property_line ----

eoo_property_line::eoo_property_line(QWidget* parent, zel::eoo_property* property)
    : m_property(property), m_label(new QLabel(parent))
{
    m_label->setObjectName("lblProperty");
    if (m_property) {
        // The line owns the editor its property creates. A null editor is allowed: the row then
        // consists of the label alone, which is why the other methods test m_editor or the panel
        // first.
        m_editor.reset(m_property->create_editor(parent));
        m_label->setText(extra_objects_forms::q(m_property->get_name()));
        if (QWidget* panel = m_editor ? m_editor->get_editor_panel() : nullptr) {
            // Label and panel must share one parent, because lay_out places both in the same
            // coordinates.
            panel->setParent(parent);
        }
        color_label();
    }
}

eoo_property_line::~eoo_property_line()
{
    // The label's Qt parent is the rows widget, which outlives the line when the dialog changes to
    // another object. Without this delete the old names would stay in the scroll area.
    delete m_label;
    m_editor.reset();
}

void eoo_property_line::color_label()
{
    // Works on a copy of the label's palette and replaces just the text colour, so the rest of its
    // look is kept.
    QPalette look = m_label->palette();
    look.setColor(QPalette::WindowText, m_property && m_property->is_valid() ? Qt::black : Qt::red);
    m_label->setPalette(look);
}

void eoo_property_line::update()
{
    if (!m_property) {
        return;
    }
    // The name is coloured for a property without editor too; only the filling of the editor
    // depends on there being one.
    color_label();
    if (m_editor) {
        m_property->update_editor(m_editor.get());
    }
}

QWidget* eoo_property_line::get_editor_panel() const
{
    return m_editor ? m_editor->get_editor_panel() : nullptr;
}

void eoo_property_line::set_position(int left, int top)
{
    // The position is kept as well as applied, since a later change of widths has to lay the row
    // out again from it.
    m_left = left;
    m_top = top;
    lay_out();
}

void eoo_property_line::set_widths(int label_width, int editor_width)
{
    // Takes effect at once, as in set_position, so height() can be read straight after either
    // call.
    m_label_width = label_width;
    m_editor_width = editor_width;
    lay_out();
}

void eoo_property_line::lay_out()
{
    // The order matters: the panel gets its size first, and only then is its height known for
    // centring the label beside it. With top 10, a panel 24 high and a label 16 high, the label
    // ends at 10 + (24 - 16) / 2 = 14. Without a panel the label stays at the top set here.
    const int label_height = m_label->sizeHint().height();
    m_label->setGeometry(m_left, m_top, m_label_width, label_height);
    QWidget* panel = m_editor ? m_editor->get_editor_panel() : nullptr;
    if (!panel) {
        return;
    }
    panel->move(m_left + m_label_width, m_top);
    m_editor->set_panel_size(m_editor_width, label_height);
    m_label->move(m_left, m_top + (panel->height() - label_height) / 2);
}

int eoo_property_line::height() const
{
    // The taller of label and panel, so that the next row clears both. The panel's height may
    // depend on the size lay_out gave it, so ask after the widths are set.
    const int label_height = m_label->sizeHint().height();
    QWidget* panel = m_editor ? m_editor->get_editor_panel() : nullptr;
    return panel ? std::max(label_height, panel->height()) : label_height;
}

void eoo_property_line::set_visible(bool visible)
{
    // The wish is stored separately because QWidget::isVisible is false as long as the dialog
    // itself is not on screen, while the lines are already chosen and laid out before that.
    m_visible = visible;
    if (m_editor) {
        m_editor->set_visible(visible);
    }
    m_label->setVisible(visible);
}

// ---- TfEOObjectEdit ----

TfEOObjectEdit::TfEOObjectEdit(QWidget* owner, const zel::translation_repository* repository)
    : QDialog(owner), m_repository(repository)
{
    setObjectName("fEOObjectEdit");
    setWindowTitle(extra_objects_forms::q(extra_objects_forms::translated(m_repository, "UIEO_EDIT_TITLE")));
    resize(654, 577);
    // The properties make their editors with the Qt controls.
    zel::ui::install_eoo_editors();
    zel::ui::use_main_background(*this);
    lblObject = extra_objects_forms::named(new QLabel("---", this), "lblObject");
    lblAmount = extra_objects_forms::named(
        new QLabel(extra_objects_forms::q(extra_objects_forms::translated(m_repository, "UIEO_AMOUNT")), this),
        "lblAmount");
    seAmount = extra_objects_forms::named(new QSpinBox(this), "seAmount");
    seAmount->setRange(0, extra_objects_forms::max_amount);
    lblAmount->setBuddy(seAmount);
    hcProperties = extra_objects_forms::named(new QHeaderView(Qt::Horizontal, this), "hcProperties");
    // A header view has sections only through a model. This one has two columns and no rows, as
    // the rows are real widgets in the scroll area below.
    auto* sections = new QStandardItemModel(0, 2, hcProperties);
    sections->setHorizontalHeaderLabels(
        {extra_objects_forms::q(extra_objects_forms::translated(m_repository, "UIEO_PROPERTY_NAME")),
         extra_objects_forms::q(extra_objects_forms::translated(m_repository, "UIEO_PROPERTY_VALUE"))});
    hcProperties->setModel(sections);
    hcProperties->setMinimumSectionSize(50);
    hcProperties->resizeSection(0, 250);
    hcProperties->resizeSection(1, 300);
    // The last section must not stretch: lay_out_lines takes the section sizes as the widths of
    // names and editors, so they have to be the ones set here or dragged by the user.
    hcProperties->setStretchLastSection(false);
    hcProperties->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The header stands in the layout without a view around it, so its height is fixed here to the
    // one it asks for.
    hcProperties->setFixedHeight(hcProperties->sizeHint().height());
    scrbProperties = extra_objects_forms::named(new QScrollArea(this), "scrbProperties");
    // Created without a parent; the scroll area takes ownership in setWidget.
    m_rows = new QWidget;
    m_rows->setObjectName("properties");
    QPalette rows_look = m_rows->palette();
    rows_look.setColor(QPalette::Window, zel::ui::to_qcolor(UI::clTabLvl3Active));
    m_rows->setPalette(rows_look);
    m_rows->setAutoFillBackground(true);
    scrbProperties->setWidget(m_rows);
    // lay_out_lines gives the rows widget its size. A resizable content widget would be resized by
    // the scroll area instead.
    scrbProperties->setWidgetResizable(false);
    sbOK = extra_objects_forms::named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "", this), "sbOK");
    sbCancel = extra_objects_forms::named(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "", this), "sbCancel");
    for (QPushButton* button : {sbOK, sbCancel}) {
        button->setFlat(true);
        // A speed button takes no focus: a click leaves the amount as typed, to be checked.
        button->setFocusPolicy(Qt::NoFocus);
        // Keeps the dialog from making one of these its default button, so Enter in the amount or
        // in an editor does not close it.
        button->setAutoDefault(false);
    }
    sbOK->setToolTip(extra_objects_forms::q(extra_objects_forms::translated(m_repository, "UIGEN_OK")));
    sbCancel->setToolTip(extra_objects_forms::q(extra_objects_forms::translated(m_repository, "UIGEN_CANCEL")));

    auto* amount = new QHBoxLayout;
    amount->addWidget(lblAmount);
    amount->addWidget(seAmount);
    amount->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sbOK);
    buttons->addWidget(sbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblObject);
    layout->addLayout(amount);
    layout->addWidget(hcProperties);
    layout->addWidget(scrbProperties, 1);
    layout->addLayout(buttons);

    zel::ui::connect_guarded(seAmount, &QSpinBox::valueChanged, this, [this] { seAmountChange(); });
    // Dragging a header section moves and resizes the name and editor of the visible rows along
    // with it.
    zel::ui::connect_guarded(hcProperties, &QHeaderView::sectionResized, this, [this] { lay_out_lines(); });
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
}

TfEOObjectEdit::~TfEOObjectEdit()
{
    // Must happen before Qt destroys the child widgets, since each line deletes its own label. The
    // object is not owned and may live on, so it must not keep a callback into this dialog.
    release_object();
}

void TfEOObjectEdit::release_object()
{
    // The lines go first, while the object and the properties they point to are still there. The
    // empty callback then ends the object's link to this dialog.
    m_lines.clear();
    if (m_object) {
        m_object->set_on_changed({});
        m_object = nullptr;
    }
}

void TfEOObjectEdit::set_object(zel::eo_object* object)
{
    // Setting the same object again changes nothing; its lines and the callback are already in
    // place.
    if (object == m_object) {
        return;
    }
    release_object();
    // With null the dialog is left without lines and without an object, and a change of the amount
    // then has no effect.
    if (!object) {
        lblObject->setText("---");
        return;
    }
    m_object = object;
    // Which property changed is ignored on purpose of the design: one value can decide whether
    // others are valid or active, so the whole set of lines is worked out again. Changes reported
    // while update_lines itself runs are dropped.
    m_object->set_on_changed([this](zel::eo_object*, zel::eoo_property*) {
        if (!m_updating) {
            zel::ui::run_guarded("fEOObjectEdit", [this] { update_lines(); });
        }
    });
    m_object->validate_properties();
    lblObject->setText(extra_objects_forms::q(m_object->get_display_name()));
    {
        // Showing the amount must not write it. Unblocked, the box would report its new value to
        // seAmountChange, and an amount of 12000 would become 9999 merely by opening the dialog.
        const QSignalBlocker quiet(seAmount);
        seAmount->setValue(std::clamp(m_object->get_amount(), 0, extra_objects_forms::max_amount));
    }
    // Every property gets a line, shown or not, with the controlling ones first. This order is
    // also the order on screen; later updates only hide and show lines and never create them.
    for (const auto& list : {m_object->get_controling_properties(), m_object->get_standard_properties()}) {
        for (zel::eoo_property* property : list) {
            m_lines.push_back(std::make_unique<eoo_property_line>(m_rows, property));
        }
    }
    lay_out_lines();
    update_lines();
}

void TfEOObjectEdit::update_lines()
{
    if (!m_object) {
        return;
    }
    // Validating the properties and filling the editors can make the object report changes. The
    // flag stops the callback from entering this method again in the middle of its work.
    m_updating = true;
    m_object->validate_properties();
    lblObject->setText(extra_objects_forms::q(m_object->get_display_name()));
    std::vector<const zel::eoo_property*> shown;
    bool all_controlling_valid = true;
    for (zel::eoo_property* property : m_object->get_controling_properties()) {
        // Added before the test, so the first invalid controlling property is itself shown and can
        // be put right. With A valid, B invalid and C after it, A and B are shown, while C and the
        // standard properties stay hidden.
        shown.push_back(property);
        if (!property->is_valid()) {
            all_controlling_valid = false;
            break;
        }
    }
    // Standard properties wait for the controlling ones. An object with no controlling properties
    // passes at once and shows its active standard ones.
    if (all_controlling_valid) {
        for (zel::eoo_property* property : m_object->get_standard_properties()) {
            if (property->is_active()) {
                shown.push_back(property);
            }
        }
    }
    // Judged over all lines, hidden ones included: an active property that is invalid blocks OK,
    // an inactive one does not. With no lines OK is possible.
    bool can_confirm = true;
    for (const auto& line : m_lines) {
        const bool visible = std::find(shown.begin(), shown.end(), line->get_property()) != shown.end();
        // Only a real change is passed on. A new line counts as visible, so the first round has
        // just the unwanted ones to hide.
        if (visible != line->is_visible()) {
            line->set_visible(visible);
        }
        line->update();
        const zel::eoo_property* property = line->get_property();
        can_confirm = can_confirm && (!property || property->is_valid() || !property->is_active());
    }
    sbOK->setEnabled(can_confirm);
    // Comes after the lines are hidden, shown and filled, because hidden lines take no space and
    // the rows below them move up.
    lay_out_lines();
    m_updating = false;
}

void TfEOObjectEdit::lay_out_lines()
{
    // Rows start 1 pixel down and are 2 pixels apart. Two visible rows of heights 20 and 24 lie at
    // 1 and 1 + 20 + 2 = 23, and the next top is 49, which becomes the height of the rows widget.
    int top = 1;
    int width = 0;
    for (const auto& line : m_lines) {
        if (!line->is_visible()) {
            continue;
        }
        // The widths go first because height() below can depend on the panel's new size.
        line->set_widths(hcProperties->sectionSize(0), hcProperties->sectionSize(1));
        line->set_position(2, top);
        top += line->height() + 2;
        width = std::max(width, 2 + hcProperties->sectionSize(0) + hcProperties->sectionSize(1));
    }
    // Never narrower than the viewport, so the background fills it. Sections of 250 and 300 need 2
    // + 550 = 552 pixels: a wider viewport wins, a narrower one makes the area scroll sideways.
    m_rows->resize(std::max(width, scrbProperties->viewport()->width()), std::max(top, 1));
}

void TfEOObjectEdit::seAmountChange()
{
    if (m_object) {
        m_object->set_amount(seAmount->value());
    }
}

void TfEOObjectEdit::sbOKClick()
{
    // Typed text can be incomplete, such as an empty box, without valueChanged having been sent.
    // The dialog then stays open with the text selected, ready to be typed over.
    if (!seAmount->hasAcceptableInput()) {
        platform::ui::tell(platform::ui::current_user_interaction(), lblObject->text().toStdString(),
                           extra_objects_forms::translated(m_repository, "UIEO_AMOUNT_INVALID"), platform::ui::icon::warning);
        seAmount->setFocus();
        seAmount->selectAll();
        return;
    }
    // Written once more because the box may show a value the object never received: an amount of
    // 12000 shown as 9999 is stored as 9999 only here.
    seAmountChange();
    accept();
}

void TfEOObjectEdit::sbCancelClick()
{
    // The edits already made to the object are not taken back here. The list dialog discards the
    // new instance or clone when it does not get OK.
    reject();
}

// ---- TfExtraOrderableObjects ----

TfExtraOrderableObjects::TfExtraOrderableObjects(QWidget* owner, const zel::translation_repository* repository)
    : QDialog(owner), m_repository(repository)
{
    setObjectName("fExtraOrderableObjects");
    const auto text = [this](const char* key) {
        return extra_objects_forms::q(extra_objects_forms::translated(m_repository, key));
    };
    setWindowTitle(text("UIEO_TITLE"));
    resize(984, 607);
    zel::ui::use_main_background(*this);
    tvEOTypeCats = extra_objects_forms::named(new QTreeWidget, "tvEOTypeCats");
    tvEOTypeCats->setHeaderHidden(true);
    lvEOObjectTypes = extra_objects_forms::named(new QTreeWidget, "lvEOObjectTypes");
    lvEOObjectTypes->setRootIsDecorated(false);
    lvEOObjectTypes->setHeaderLabels({text("UIEO_OBJECT_TYPE")});
    btnAdd = extra_objects_forms::named(new QPushButton(text("UIEO_ADD")), "btnAdd");
    lvEOObjects = extra_objects_forms::named(new QTreeWidget, "lvEOObjects");
    lvEOObjects->setRootIsDecorated(false);
    lvEOObjects->setHeaderLabels(
        {text("UIEO_AMOUNT"), text("UIEO_OBJECT_TYPE"), text("GT_COLOR"), text("UIEO_DETAILS")});
    lvEOObjects->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvEOObjects->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zel::ui::widen_to_titles(*lvEOObjects->header(), {60, 300, 300});
    btnEdit = extra_objects_forms::named(new QPushButton(text("UIEO_EDIT")), "btnEdit");
    btnDelete = extra_objects_forms::named(new QPushButton(text("UIEO_DELETE")), "btnDelete");
    sbOK = extra_objects_forms::named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), ""), "sbOK");
    sbOK->setFlat(true);
    sbOK->setToolTip(extra_objects_forms::q(extra_objects_forms::translated(m_repository, "UIGEN_OK")));
    for (QPushButton* button : {btnAdd, btnEdit, btnDelete, sbOK}) {
        // As in the edit dialog, Enter in one of the lists must not press a button.
        button->setAutoDefault(false);
    }
    // Both need a selected row, and none is selected yet; lvEOObjectsChange switches them from now
    // on.
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);

    auto* types = new QWidget;
    auto* types_layout = new QVBoxLayout(types);
    types_layout->setContentsMargins(0, 0, 0, 0);
    types_layout->addWidget(lvEOObjectTypes);
    types_layout->addWidget(btnAdd, 0, Qt::AlignLeft);
    auto* top = new QSplitter(Qt::Horizontal);
    top->addWidget(tvEOTypeCats);
    top->addWidget(types);
    // The starting sizes add up to the dialog's own: 185 + 799 = 984 across here, and 297 + 310 =
    // 607 down for the outer splitter.
    top->setSizes({185, 799});
    auto* objects = new QWidget;
    auto* objects_layout = new QVBoxLayout(objects);
    objects_layout->setContentsMargins(0, 0, 0, 0);
    objects_layout->addWidget(lvEOObjects);
    auto* object_buttons = new QHBoxLayout;
    object_buttons->addWidget(btnEdit);
    object_buttons->addWidget(btnDelete);
    object_buttons->addStretch();
    object_buttons->addWidget(sbOK);
    objects_layout->addLayout(object_buttons);
    auto* panels = new QSplitter(Qt::Vertical);
    panels->addWidget(top);
    panels->addWidget(objects);
    panels->setSizes({297, 310});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panels);

    zel::ui::connect_guarded(tvEOTypeCats, &QTreeWidget::currentItemChanged, this, [this] { tvEOTypeCatsChange(); });
    zel::ui::connect_guarded(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    zel::ui::connect_guarded(btnEdit, &QPushButton::clicked, this, [this] { btnEditClick(); });
    // A double click takes the same path as the button and acts on the selected row, not on the
    // item the signal carries.
    zel::ui::connect_guarded(lvEOObjects, &QTreeWidget::itemDoubleClicked, this, [this] { btnEditClick(); });
    zel::ui::connect_guarded(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    zel::ui::connect_guarded(lvEOObjects, &QTreeWidget::itemSelectionChanged, this, [this] { lvEOObjectsChange(); });
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
}

TfExtraOrderableObjects::~TfExtraOrderableObjects() = default;

void TfExtraOrderableObjects::add_categories(const refcount_ptr<zel::eoo_object_category>& category,
                                             void* parent_item)
{
    // Only the children get rows, so the root itself never appears in the tree. A null parent_item
    // means the top level; otherwise it must be a QTreeWidgetItem, as the cast relies on it.
    for (const auto& child : category->get_categories()) {
        auto* item = parent_item ? new QTreeWidgetItem(static_cast<QTreeWidgetItem*>(parent_item))
                                 : new QTreeWidgetItem(tvEOTypeCats);
        item->setText(0, extra_objects_forms::q(child->get_display_name()));
        // The index is taken before the push, so it is the place the child is about to get. The
        // numbering runs depth first: the first category is 0, its only child 1, the next category
        // beside it 2.
        item->setData(0, extra_objects_forms::type_role, static_cast<qulonglong>(m_categories.size()));
        m_categories.push_back(child);
        add_categories(child, item);
    }
}

void TfExtraOrderableObjects::fit_categories()
{
    const QAbstractItemModel* model = tvEOTypeCats->model();
    int widest = 0;
    // Each category with its depth: a top-level one is indented once for its branch's sign.
    std::vector<std::pair<QModelIndex, int>> left{{QModelIndex(), 0}};
    while (!left.empty()) {
        // A copy, not a reference: the entry is popped on the next line, and the vector can move
        // its storage when children are added.
        const auto [parent, depth] = left.back();
        left.pop_back();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            // With an indentation of 20, a top-level name 80 wide needs 20 + 80 = 100, and a
            // child's name 90 wide needs 40 + 90 = 130. Walking the model instead of the view's
            // rows also counts closed branches. The order of the walk does not matter for a
            // maximum.
            widest = std::max(widest, tvEOTypeCats->indentation() * (depth + 1) +
                                          tvEOTypeCats->sizeHintForIndex(index).width());
            left.emplace_back(index, depth + 1);
        }
    }
    const int frame = 2 * tvEOTypeCats->frameWidth();
    const int scroll_bar = tvEOTypeCats->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tvEOTypeCats);
    // Room for the vertical scroll bar is always included, so its appearing when branches are
    // opened does not cover a name.
    tvEOTypeCats->setMinimumWidth(widest + frame + scroll_bar);
}

void TfExtraOrderableObjects::initialise(zel::object_space* space, const refcount_ptr<zel::eoo_object_category>& root)
{
    tvEOTypeCats->clear();
    lvEOObjectTypes->clear();
    m_categories.clear();
    m_types.clear();
    // A null root is allowed and leaves the tree and the type list empty.
    if (root) {
        add_categories(root, nullptr);
    }
    fit_categories();
    if (tvEOTypeCats->topLevelItemCount() > 0) {
        // Making the first category current runs tvEOTypeCatsChange through the signal and so
        // fills the type list. That handler looks the category up in m_categories, which must
        // therefore be complete by now.
        tvEOTypeCats->setCurrentItem(tvEOTypeCats->topLevelItem(0));
    }
    m_space = space;
    fill_object_list();
}

void TfExtraOrderableObjects::tvEOTypeCatsChange()
{
    // Rows and m_types are emptied together, also when no category is current; otherwise a row's
    // index could pick a type of the category shown before.
    lvEOObjectTypes->clear();
    m_types.clear();
    QTreeWidgetItem* item = tvEOTypeCats->currentItem();
    if (!item) {
        return;
    }
    const auto index = item->data(0, extra_objects_forms::type_role).toULongLong();
    if (index >= m_categories.size()) {
        return;
    }
    for (const auto& type : m_categories[index]->get_object_types()) {
        auto* row = new QTreeWidgetItem(lvEOObjectTypes);
        row->setText(0, extra_objects_forms::q(type->get_display_name()));
        row->setData(0, extra_objects_forms::type_role, static_cast<qulonglong>(m_types.size()));
        m_types.push_back(type);
    }
}

void TfExtraOrderableObjects::fill_object_list()
{
    // Rows are added in the order of the space's objects, and the row number serves as the
    // object's index when editing and deleting. Sorting this list would break that link.
    lvEOObjects->clear();
    if (!m_space) {
        return;
    }
    for (const zel::eo_object* object : m_space->get_eo_objects()) {
        auto* row = new QTreeWidgetItem(lvEOObjects);
        row->setText(0, QString::number(object->get_amount()));
        row->setText(1, extra_objects_forms::q(object->get_display_name()));
        // An object without a colour property leaves the colour column empty.
        if (const zel::eoo_color_property* color = object->get_color_property()) {
            row->setText(2, extra_objects_forms::q(color->get_value_text()));
        }
    }
    // Refilling drops the selection, so the edit and delete buttons are brought in line with it
    // here.
    lvEOObjectsChange();
}

int TfExtraOrderableObjects::selected_object() const
{
    const QList<QTreeWidgetItem*> selected = lvEOObjects->selectedItems();
    // -1 stands for no selection; the callers test for it before they use the number as an index.
    if (selected.isEmpty()) {
        return -1;
    }
    return lvEOObjects->indexOfTopLevelItem(selected.front());
}

bool TfExtraOrderableObjects::edit(zel::eo_object* object)
{
    // A type whose class chooses no colours offers those of its catalogue group.
    zel::offer_type_colors(*object);
    TfEOObjectEdit dialog(this, m_repository);
    // The dialog only borrows the object. It is let go again after closing, before the caller
    // hands it to the design or destroys it.
    dialog.set_object(object);
    const bool ok = zel::ui::exec_over(dialog, this) == QDialog::Accepted;
    dialog.set_object(nullptr);
    return ok;
}

void TfExtraOrderableObjects::btnAddClick()
{
    QTreeWidgetItem* item = lvEOObjectTypes->currentItem();
    if (!item || !m_space) {
        return;
    }
    const auto index = item->data(0, extra_objects_forms::type_role).toULongLong();
    if (index >= m_types.size()) {
        return;
    }
    // Owned here until OK: after Cancel the new object is destroyed at the end of this method and
    // the design has not seen it.
    std::unique_ptr<zel::eo_object> object(m_types[index]->create_instance());
    // A type may give no instance. The user is told which type it was, and the list stays as it
    // is.
    if (!object) {
        platform::ui::tell(platform::ui::current_user_interaction(), windowTitle().toStdString(),
                           extra_objects_forms::translated(m_repository, "UIEO_TYPE_UNAVAILABLE") + " " +
                               m_types[index]->get_display_name(),
                           platform::ui::icon::warning);
        return;
    }
    if (edit(object.get())) {
        // Ownership passes to the space, hence the release.
        m_space->add_eo_object(object.release());
        m_changed = true;
    }
    fill_object_list();
}

void TfExtraOrderableObjects::btnEditClick()
{
    const int index = selected_object();
    // The button is disabled without a selection, but a double click arrives here directly, so the
    // index is checked again.
    if (!m_space || index < 0 || index >= static_cast<int>(m_space->get_eo_objects().size())) {
        return;
    }
    // The user edits a clone, so Cancel leaves the design's object untouched although the edit
    // dialog writes every change straight into its object.
    std::unique_ptr<zel::eo_object> copy(m_space->get_eo_objects()[static_cast<std::size_t>(index)]->clone());
    if (edit(copy.get())) {
        // The clone takes the old object's index, so the order of the list is unchanged.
        m_space->replace_eo_object(index, copy.release());
        m_changed = true;
    }
    fill_object_list();
    // The refill cleared the selection. The same row is selected again, which also enables the two
    // buttons once more.
    lvEOObjects->topLevelItem(index)->setSelected(true);
}

void TfExtraOrderableObjects::btnDeleteClick()
{
    const int index = selected_object();
    if (!m_space || index < 0 || index >= static_cast<int>(m_space->get_eo_objects().size())) {
        return;
    }
    // Takes effect without a question. The list is then rebuilt, so the rows after the deleted one
    // move to their new indexes and nothing is selected.
    m_space->delete_eo_object(index);
    m_changed = true;
    fill_object_list();
}

void TfExtraOrderableObjects::lvEOObjectsChange()
{
    const bool selected = selected_object() >= 0;
    btnEdit->setEnabled(selected);
    btnDelete->setEnabled(selected);
}

void TfExtraOrderableObjects::sbOKClick()
{
    // Only closes: additions, edits and deletions are in the design already, and changed_design()
    // tells the caller of them.
    accept();
}
