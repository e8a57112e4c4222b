// TFormTreeView: the developer window that shows the design's objects as a
// tree; for the selected object its XML form, position, size, id, article
// code, class id and the text form of its primitives. It only reads the design.
// A node names its object by id and finds it again in the design when it is
// chosen, so a node left from a design that changed (undo, new, open, a room
// template) never reaches a deleted object.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace xml {
class tag;
}
namespace zel {
class object;
}

class TFormTreeView : public QWidget
{
public:
    // The objects of the design, in the order of its object map.
    using object_source = std::function<std::vector<zel::object*>()>;

    TFormTreeView(QWidget* owner, object_source objects);
    ~TFormTreeView() override;

    void FormCreate();
    void FormShow();
    void RefreshButtonClick();
    // Every object without a parent, with its subtree.
    void FillTreeView();
    QTreeWidgetItem* add_object_node(QTreeWidgetItem* parent, zel::object* object);
    void AddXMLTag(QTreeWidgetItem* parent, const xml::tag& tag);
    void TreeView1Change(QTreeWidgetItem* node);

    // The object of the current design that the node shows, or null when the
    // design holds no object of the node's id (any more).
    zel::object* object_of(const QTreeWidgetItem* node) const;
    // The design changed: a shown window lists its objects again.
    void design_changed();

    QTreeWidget* TreeView1;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QTreeWidget* XMLTreeView;
    QWidget* TabSheet2;
    QPlainTextEdit* Memo1;
    QGroupBox* GroupBox1;
    QLabel* lblPosition;
    QLabel* lblSize;
    QLabel* lblId;
    QLabel* lblObjArtCode;
    QLabel* lblObjClassid;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QPushButton* RefreshButton;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();

    object_source m_objects;
    bool m_rebuilding = false;
};
