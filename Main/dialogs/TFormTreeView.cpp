// The object tree window.
#include "Main/dialogs/TFormTreeView.h"

#include "Main/dialogs/named.h"
#include "Main/dialogs/tmemo_streambuf.h"
#include "graphics/primitives/basic_object.h"
#include "modelbase/objects/object.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/xml/tag.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <typeinfo>

namespace {

// The class name the run-time type information gives, demangled.
std::string dynamic_class_name(const zel::object& object)
{
    // object is a reference to a polymorphic type, so typeid gives the class of the actual object,
    // not zel::object.
    const char* mangled = typeid(object).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, so the pointer is released with std::free. The
    // returned string is copied before that happens.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    // If demangling fails, the raw name is shown rather than nothing.
    return status == 0 && readable ? readable.get() : mangled;
}

QString triple(const vector3<int>& v)
{
    return QString("(%1, %2, %3)").arg(v.x).arg(v.y).arg(v.z);
}

} // namespace

// The window has the object tree on the left and the details of the selected object on the right.
// Nodes hold object ids, not pointers, and m_objects is called for the current objects each time
// the tree is filled or a node is looked up.
TFormTreeView::TFormTreeView(QWidget* owner, object_source objects)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), TreeView1(named(new QTreeWidget(this), "TreeView1")),
      PageControl1(named(new QTabWidget(this), "PageControl1")), TabSheet1(named(new QWidget, "TabSheet1")),
      XMLTreeView(named(new QTreeWidget(TabSheet1), "XMLTreeView")), TabSheet2(named(new QWidget, "TabSheet2")),
      Memo1(named(new QPlainTextEdit(TabSheet2), "Memo1")), GroupBox1(named(new QGroupBox("Properties", this), "GroupBox1")),
      lblPosition(named(new QLabel("Position", GroupBox1), "lblPosition")),
      lblSize(named(new QLabel("Size", GroupBox1), "lblSize")), lblId(named(new QLabel("Id", GroupBox1), "lblId")),
      lblObjArtCode(named(new QLabel("Article code", GroupBox1), "lblObjArtCode")),
      lblObjClassid(named(new QLabel("Class id", GroupBox1), "lblObjClassid")),
      Label1(named(new QLabel(GroupBox1), "Label1")), Label2(named(new QLabel(GroupBox1), "Label2")),
      Label3(named(new QLabel(GroupBox1), "Label3")), Label4(named(new QLabel(GroupBox1), "Label4")),
      Label5(named(new QLabel(GroupBox1), "Label5")), RefreshButton(named(new QPushButton("Refresh", this), "RefreshButton")),
      Button2(named(new QPushButton("Close", this), "Button2")), m_objects(std::move(objects))
{
    setObjectName("FormTreeView");
    setWindowTitle("Object tree");
    resize(862, 614);
    for (QTreeWidget* tree : {TreeView1, XMLTreeView}) {
        tree->setHeaderHidden(true);
        tree->setIndentation(19);
        // A long class and display name reads whole: the column takes the
        // widest text of all rows, and the tree scrolls sideways to it.
        tree->header()->setStretchLastSection(false);
        tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tree->header()->setResizeContentsPrecision(-1);
    }
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(TabSheet1))->addWidget(XMLTreeView);
    (new QVBoxLayout(TabSheet2))->addWidget(Memo1);
    // The two sheets were created without a parent, and addTab makes the tab widget their owner.
    PageControl1->addTab(TabSheet1, "XML");
    PageControl1->addTab(TabSheet2, "Primitives");

    auto* properties = new QGridLayout(GroupBox1);
    int row = 0;
    for (auto [caption, value] : {std::pair{lblPosition, Label1}, std::pair{lblSize, Label2}, std::pair{lblId, Label3},
                                  std::pair{lblObjArtCode, Label4}, std::pair{lblObjClassid, Label5}}) {
        properties->addWidget(caption, row, 0);
        // row is raised only here, after the caption has used it, so both widgets of a pair share
        // one grid row.
        properties->addWidget(value, row++, 1);
    }
    auto* right = new QVBoxLayout;
    right->addWidget(GroupBox1);
    right->addWidget(PageControl1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RefreshButton);
    buttons->addWidget(Button2);
    buttons->addStretch();
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(TreeView1, 2);
    layout->addLayout(right, 3);

    zel::ui::connect_guarded(TreeView1, &QTreeWidget::currentItemChanged, this,
                             [this](QTreeWidgetItem* current) { TreeView1Change(current); });
    zel::ui::connect_guarded(RefreshButton, &QPushButton::clicked, this, [this] { RefreshButtonClick(); });
    zel::ui::connect_guarded(Button2, &QPushButton::clicked, this, [this] { close(); });
    FormCreate();
}

TFormTreeView::~TFormTreeView() = default;

void TFormTreeView::FormCreate()
{
    m_rebuilding = false;
    // Fills without clearing first, which is right only because the tree is still empty during
    // construction.
    FillTreeView();
}

void TFormTreeView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TFormTreeView::rebuild()
{
    // Clearing the tree can change the current item and so call TreeView1Change. The flag keeps
    // that handler from filling the details for nodes that are being removed. It is lowered again
    // before the tree is refilled.
    m_rebuilding = true;
    TreeView1->clear();
    m_rebuilding = false;
    FillTreeView();
}

void TFormTreeView::FormShow()
{
    rebuild();
}

void TFormTreeView::RefreshButtonClick()
{
    rebuild();
}

namespace {

// Searches depth first, testing an object before its children, so with duplicate ids the first one
// in tree order is found. The object passed in must not be null.
zel::object* find_in_subtree(zel::object* object, const std::string& id)
{
    if (object->get_id() == id) {
        return object;
    }
    for (zel::object* child : object->get_child_objects()) {
        if (zel::object* found = find_in_subtree(child, id)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

zel::object* TFormTreeView::object_of(const QTreeWidgetItem* node) const
{
    // The tree reports a null node when nothing is current, and an empty object source can't be
    // called, so both give no object.
    if (!node || !m_objects || !node->data(0, Qt::UserRole).isValid()) {
        return nullptr;
    }
    // Looking the object up by its id again means that a node left over from a deleted object
    // leads to null instead of a dangling pointer.
    const std::string id = node->data(0, Qt::UserRole).toString().toStdString();
    for (zel::object* object : m_objects()) {
        // Only objects without a parent start a search, as the others are reached through their
        // parents. Without this test, children would be searched repeatedly.
        if (object && !object->get_parent()) {
            if (zel::object* found = find_in_subtree(object, id)) {
                return found;
            }
        }
    }
    return nullptr;
}

void TFormTreeView::design_changed()
{
    if (isVisible()) {
        rebuild();
    } else {
        // A hidden window is only emptied, which saves the work of filling it. showEvent rebuilds
        // the tree when the window appears again.
        m_rebuilding = true;
        TreeView1->clear();
        m_rebuilding = false;
    }
}

// Appends to whatever the tree holds, so callers clear it first. An empty source leaves the tree
// as it is.
void TFormTreeView::FillTreeView()
{
    if (!m_objects) {
        return;
    }
    for (zel::object* object : m_objects()) {
        // An object with a parent is skipped here because add_object_node adds it below that
        // parent. Otherwise it would appear a second time at the top level.
        if (object && !object->get_parent()) {
            add_object_node(nullptr, object);
        }
    }
}

QTreeWidgetItem* TFormTreeView::add_object_node(QTreeWidgetItem* parent, zel::object* object)
{
    auto* node = new QTreeWidgetItem;
    node->setText(0, QString::fromStdString(dynamic_class_name(*object) + " - " + object->get_display_name()));
    // The id stored here is what object_of reads back to find the object when the node is
    // selected.
    node->setData(0, Qt::UserRole, QString::fromStdString(object->get_id()));
    if (parent) {
        parent->addChild(node);
    } else {
        TreeView1->addTopLevelItem(node);
    }
    for (zel::object* child : object->get_child_objects()) {
        // Recursion follows the child lists to any depth, so they must not contain a cycle.
        add_object_node(node, child);
    }
    return node;
}

// Mirrors the tag and its subtags as nodes, one "name: value" text each. A null parent puts the
// node at the top level, which is how TreeView1Change passes the root.
void TFormTreeView::AddXMLTag(QTreeWidgetItem* parent, const xml::tag& tag)
{
    auto* node = new QTreeWidgetItem;
    node->setText(0, QString::fromStdString(tag.get_name() + ": " + tag.get_value()));
    if (parent) {
        parent->addChild(node);
    } else {
        XMLTreeView->addTopLevelItem(node);
    }
    for (const xml::tag* sub : tag.get_subtags()) {
        AddXMLTag(node, *sub);
    }
}

void TFormTreeView::TreeView1Change(QTreeWidgetItem* node)
{
    // The XML tree and the memo are emptied on each change, even during a rebuild, so they never
    // mix the output of two objects.
    XMLTreeView->clear();
    Memo1->clear();
    if (!m_rebuilding) {
        // A node whose object is gone shows nothing of the object it had.
        for (QLabel* value : {Label1, Label2, Label3, Label4, Label5}) {
            value->clear();
        }
    }
    zel::object* object = object_of(node);
    if (object && !m_rebuilding) {
        xml::tag element;
        // The object writes itself into a temporary tag, so the XML tab shows its state at the
        // moment of selection. The nodes hold copies of the text and don't need the tag
        // afterwards.
        object->write_to_xml(element);
        AddXMLTag(nullptr, element);
        Label1->setText(triple(object->get_position()));
        Label2->setText({});
        Label3->setText(QString::fromStdString(object->get_id()));
        Label4->setText(QString::fromStdString(object->get_article_code()));
        Label5->setText(QString::fromStdString(object->class_id()));
        // Only objects derived from sized_object have a size. For the others the cast gives null
        // and the size stays blank, as set above.
        if (auto* sized = dynamic_cast<zel::sized_object*>(object)) {
            Label2->setText(triple(sized->get_size()));
        }
        // The buffer is declared before the stream that uses it, so it is destroyed after the
        // stream. Each primitive then writes its text through it to the memo.
        tmemo_streambuf buffer(Memo1);
        std::ostream out(&buffer);
        for (primitives::basic_object* primitive : object->get_primitives()) {
            primitive->write(out);
        }
    }
    // The XML tree is empty when no object was found, so the count is checked before item 0 is
    // used. Only the root is opened, which shows the first level of subtags.
    if (!m_rebuilding && XMLTreeView->topLevelItemCount() > 0) {
        XMLTreeView->topLevelItem(0)->setExpanded(true);
    }
}
