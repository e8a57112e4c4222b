// The article-rule viewer.
#include "Main/dialogs/TfBooltree.h"

#include "modelbase/article/booltree.h"
#include "modelbase/article/repositories.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Object -> id for every entry of the repository; where two ids share an
// object, the one met last in id order stays.
template <class T> void invert_map(const zel::article::repository<T>& source, std::map<const void*, std::string>& out)
{
    // Keying by bare address makes the later lookups compare object identity, not content: two
    // equal rules stored as separate objects keep separate ids. The map does not keep the objects
    // alive.
    for (const auto& [id, object] : source) {
        out[object.get()] = id;
    }
}

// Builds a flat table that fills its tab page. The layout installs itself on the page, so the page
// must not have a layout yet, and the page owns the view through Qt's parent link.
QTreeWidget* report_view(QWidget* page, const char* name, const QStringList& columns)
{
    auto* view = new QTreeWidget(page);
    view->setObjectName(name);
    view->setRootIsDecorated(false);
    view->setHeaderLabels(columns);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    return view;
}

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

const char* yes_or_dash(bool on)
{
    return on ? "yes" : "-";
}

} // namespace

// Codes outside the listed ones, such as 3 or 7, give an empty string, which the leaf table shows
// as a blank Operator cell.
std::string property_operator_name(int op)
{
    switch (op) {
    case 0: return "equal";
    case 1: return "greater";
    case 2: return "greater-equal";
    case 4: return "smaller";
    case 5: return "smaller-equal";
    case 6: return "member";
    case 10: return "unequal";
    default: return {};
    }
}

TfBooltree::TfBooltree(QWidget* owner) : QDialog(owner)
{
    setObjectName("fBooltree");
    setWindowTitle(QStringLiteral("fBooltree"));
    resize(772, 700);
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // The three pages are made without a parent; addTab below hands each to the tab widget, which
    // then owns it.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    LeafNodesView = report_view(TabSheet1, "LeafNodesView",
                                {"Id", "Property", "Operator", "Negate", "Cmp. value"});
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    CombineNodesView = report_view(TabSheet2, "CombineNodesView",
                                   {"Id", "Operator", "Node1", "Negate1", "Node2", "Negate2"});
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    MastercodeView = report_view(TabSheet3, "MastercodeView", {"Article codes"});
    // report_view switches the expander marks off for flat tables. This view holds a real tree, so
    // they come back on, and the header goes because there is one column.
    MastercodeView->setRootIsDecorated(true);
    MastercodeView->setHeaderHidden(true);
    MastercodeView->setIndentation(19);
    PageControl1->addTab(TabSheet1, QStringLiteral("Leaf nodes"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Combine nodes"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Article codes"));
    PageControl1->setCurrentWidget(TabSheet3);
    layout->addWidget(PageControl1);
    // Must stay last: it fills the three views, which have to exist by now.
    FormCreate();
}

TfBooltree::~TfBooltree() = default;

// Both name maps are rebuilt before any view is filled, because the fill methods turn object
// pointers into ids through them. A second call is possible, as the maps and the views are all
// emptied first.
void TfBooltree::FormCreate()
{
    m_node_names.clear();
    m_subcode_names.clear();
    invert_map(zel::article::get_booltree_nodes_repos(), m_node_names);
    invert_map(zel::article::get_all_subcodes_repos(), m_subcode_names);
    fill_leaf_nodes();
    fill_combine_nodes();
    fill_article_codes();
}

std::string TfBooltree::node_name(const refcount_ptr<zel::article::booltree_node>& node)
{
    // operator[] adds an empty name for an address it does not know, so the method cannot be const
    // and an unlisted node reads as empty instead of failing.
    return m_node_names[node.get()];
}

std::string TfBooltree::subcode_name(const refcount_ptr<zel::article::subcode>& code)
{
    return m_subcode_names[code.get()];
}

void TfBooltree::fill_leaf_nodes()
{
    LeafNodesView->clear();
    for (const auto& [id, node] : zel::article::get_booltree_nodes_repos()) {
        // The node repository can hold other kinds of node than leaves; the cast picks the leaves
        // and yields null for the rest, a null entry included.
        const auto* leaf = dynamic_cast<const zel::article::booltree_leaf*>(node.get());
        if (!leaf) {
            continue;
        }
        new QTreeWidgetItem(LeafNodesView, {text(id), text(leaf->get_property()),
                                            text(property_operator_name(leaf->get_operator())),
                                            yes_or_dash(leaf->negate()), text(leaf->get_compare_value())});
    }
}

void TfBooltree::fill_combine_nodes()
{
    CombineNodesView->clear();
    for (const auto& [id, node] : zel::article::get_booltree_combine_nodes_repos()) {
        // A null entry has to be skipped before the row is built, since every cell but the id
        // reads through the pointer.
        if (!node) {
            continue;
        }
        // Operator 0 reads as AND and any other value as OR. The two operands are shown by their
        // id, so a cell stays blank when the operand is not listed in m_node_names.
        new QTreeWidgetItem(CombineNodesView,
                            {text(id), node->get_logical_operator() != 0 ? "OR" : "AND",
                             text(node_name(node->get_node1())), yes_or_dash(node->negate_node1()),
                             text(node_name(node->get_node2())), yes_or_dash(node->negate_node2())});
    }
}

void TfBooltree::fill_article_codes()
{
    MastercodeView->clear();
    for (const auto& [name, code] : zel::article::get_master_code_repos()) {
        // One root per master code, labelled with its repository name; the subcode structure hangs
        // below it.
        auto* root = new QTreeWidgetItem(MastercodeView, {text(name)});
        add_subcode_nodes(code, root);
    }
}

// Adds one item for the code under parent and recurses into whatever the code contains. A sequence
// of two atomic codes becomes a "Sequence:" item with two "Atomic:" children. Recursion ends at
// atomic and unrecognised codes, so the rules must not contain themselves.
void TfBooltree::add_subcode_nodes(const refcount_ptr<zel::article::subcode>& code, QTreeWidgetItem* parent)
{
    using namespace zel::article;
    if (dynamic_cast<const subcode_type_atomic*>(code.get())) {
        new QTreeWidgetItem(parent, {text("Atomic: " + subcode_name(code))});
    } else if (const auto* selector = dynamic_cast<const subcode_type_selector*>(code.get())) {
        auto* s = new QTreeWidgetItem(parent, {text("Selector: " + subcode_name(code))});
        for (const refcount_ptr<conditional_subcode>& alternative : selector->get_conditional_subcodes()) {
            auto* c = new QTreeWidgetItem(s, {QStringLiteral("Conditional subcode")});
            // A null alternative keeps its bare "Conditional subcode" item, so the number of items
            // still matches the number of alternatives.
            if (!alternative) {
                continue;
            }
            new QTreeWidgetItem(c, {text("Condition: " + node_name(alternative->get_condition()))});
            add_subcode_nodes(alternative->get_subcode(), c);
        }
        // The "Default:" item is added even when the selector has no default; the null code then
        // shows as unknown beneath it.
        auto* d = new QTreeWidgetItem(s, {QStringLiteral("Default:")});
        add_subcode_nodes(selector->get_default_subcode(), d);
    } else if (const auto* sequence = dynamic_cast<const subcode_type_sequence*>(code.get())) {
        auto* q = new QTreeWidgetItem(parent, {text("Sequence: " + subcode_name(code))});
        for (const refcount_ptr<subcode>& element : sequence->get_subcodes()) {
            add_subcode_nodes(element, q);
        }
    } else {
        // Reached for a null code too, because dynamic_cast of a null pointer gives null in each
        // test above.
        new QTreeWidgetItem(parent, {QStringLiteral("?? unknown ??")});
    }
}
