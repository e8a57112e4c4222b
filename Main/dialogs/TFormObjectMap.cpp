// The object map window.
#include "Main/dialogs/TFormObjectMap.h"

#include "modelbase/objects/object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/ui/command_guard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Lists the entries of an object space in a three-column table with a count below. The constructor
// only builds the widgets and stores the pointer. The rows are read in FormShow, which showEvent
// runs at each showing, so the list is a snapshot of that moment. The space is not owned and has
// to outlive every showing of the window.
TFormObjectMap::TFormObjectMap(QWidget* owner, const zel::object_space* space) : QDialog(owner), m_space(space)
{
    setObjectName("FormObjectMap");
    setWindowTitle(QStringLiteral("Object map"));
    resize(760, 520);
    auto* layout = new QVBoxLayout(this);
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({QStringLiteral("Key"), QStringLiteral("Class"), QStringLiteral("Object id")});
    // Each column as wide as its widest text among all the rows, not only those shown first.
    ListView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ListView1->header()->setResizeContentsPrecision(-1);
    ListView1->header()->setStretchLastSection(false);
    layout->addWidget(ListView1, 1);
    auto* bottom = new QHBoxLayout();
    Label1 = new QLabel(QStringLiteral("Objects:"), this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName("Button1");
    zel::ui::connect_guarded(Button1, &QPushButton::clicked, this, [this] { accept(); });
    bottom->addWidget(Label1);
    bottom->addWidget(Label2);
    bottom->addStretch();
    bottom->addWidget(Button1);
    layout->addLayout(bottom);
}

TFormObjectMap::~TFormObjectMap() = default;

void TFormObjectMap::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("FormObjectMap", [this] { FormShow(); });
}

void TFormObjectMap::FormShow()
{
    // Rows of an earlier showing are removed first, otherwise each new showing would add the whole
    // map again.
    ListView1->clear();
    std::size_t count = 0;
    if (m_space) {
        for (const auto& [key, object] : m_space->get_objects()) {
            // Passing the list as parent appends the row and hands its ownership to the list.
            auto* item = new QTreeWidgetItem(ListView1);
            item->setText(0, QString::fromStdString(key));
            // A key may be held with a null object. Its row shows the key alone and still counts,
            // so three keys with one null object give three rows and the number 3.
            if (object) {
                item->setText(1, QString::fromStdString(object->class_id()));
                item->setText(2, QString::fromStdString(object->get_id()));
            }
            ++count;
        }
    }
    Label2->setText(QString::number(count));
}
