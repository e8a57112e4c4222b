// TfBooltree: a read-only viewer of the loaded article-code rules: the leaf
// conditions, the combined conditions, and the tree of subcodes under every
// master code.
#pragma once

#include "modelbase/article/subcode.h"

#include <QDialog>

#include <map>
#include <string>

class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace zel::article {
class booltree_node;
}

class TfBooltree : public QDialog
{
public:
    explicit TfBooltree(QWidget* owner);
    ~TfBooltree() override;

    void FormCreate();
    void fill_leaf_nodes();
    void fill_combine_nodes();
    void fill_article_codes();
    void add_subcode_nodes(const refcount_ptr<zel::article::subcode>& code, QTreeWidgetItem* parent);
    // The id under which the object stands in its repository; empty when it stands in none.
    std::string node_name(const refcount_ptr<zel::article::booltree_node>& node);
    std::string subcode_name(const refcount_ptr<zel::article::subcode>& code);

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QTreeWidget* LeafNodesView;
    QTreeWidget* CombineNodesView;
    QTreeWidget* MastercodeView;

private:
    std::map<const void*, std::string> m_node_names;
    std::map<const void*, std::string> m_subcode_names;
};

// The name of a leaf's operator ("equal", "greater" ...; empty for an unknown value).
std::string property_operator_name(int op);
