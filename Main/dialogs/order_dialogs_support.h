// What the order dialogs share: the report list, captions, buttons, and
// dates between the records' OLE Automation form and Qt's.
#pragma once

#include "Main/dialogs/order_dialogs.h"

#include <QDateTime>
#include <QString>
#include <QTreeWidget>

class QBoxLayout;
class QGridLayout;
class QHBoxLayout;

class report_list : public QTreeWidget
{
public:
    // `columns` are the translation keys of the column captions.
    report_list(QWidget* owner, const char* name, std::vector<const char*> columns);
    // The captions in the services' language; a column widens to a caption
    // longer than its designed width (the last one stretches to the room left).
    void set_captions(const order_services& services);
    // A row of texts whose data is `id`.
    QTreeWidgetItem* add_row(int id, const std::vector<std::string>& texts);
    static int id_of(const QTreeWidgetItem* item);
    // The column of the row sorts by the value instead of its text (a date, say).
    static void set_sort_value(QTreeWidgetItem* item, int column, double value);
    // Each column but the last as wide as its designed width, its caption or
    // its widest text, whichever is most; the last one stretches to the room
    // left or, where its widest text needs more, takes that and the list
    // scrolls sideways.
    void fit_columns();
    // A header click: a new column sorts descending, the same one turns around.
    void column_clicked(int column);
    void sort_now();
    int sort_column() const { return m_column; }
    bool descending() const { return m_descending; }

private:
    std::vector<const char*> m_columns;
    // The columns' widths before the first captions, each column at least as
    // wide as this or as its caption in the language shown.
    std::vector<int> m_designed;
    int m_column = 0;
    bool m_descending = false;
};

namespace order_ui {

QPushButton* button(QWidget* owner, const char* name);
QLineEdit* edit(QWidget* owner, const char* name);
// A label beside its control in the next row of the grid; answers the label.
QLabel* add_row(QGridLayout* grid, QWidget* owner, const char* label_name, QWidget* control);
QDateTime to_qdatetime(double ole_date);
double to_ole_date(const QDateTime& when);
QString qs(const std::string& text);
// A customer's name in the lists: the non-empty ones of surname, centerfix and prename, joined by ", ".
std::string list_name(const std::string& surname, const std::string& centerfix, const std::string& prename);
std::string ss(const QString& text);
void warn(const order_services& services, const char* key, const char* caption_key = "UIGEN_ERROR");
// Asks the key's question (Yes, No, Cancel; a warning); true for Yes.
bool confirm(const order_services& services, const char* key);
// The row of a dialog's closing buttons at its bottom right: OK (its caption
// "UIGEN_OK") and the second button ("UIGEN_CANCEL").
void closing_buttons(QDialog& dialog, QBoxLayout* layout, const order_services& services, QPushButton*& ok,
                     const char* ok_name, QPushButton*& cancel, const char* cancel_name);
// The dialog on the screen: its size within the free area (1366 x 768 at least).
void fit(QDialog& dialog);
// After a mail of the order went out: the mail date its design file now
// holds goes into the order and, when the open design carries the same
// order, into the design's order too, so that saving the design keeps it.
void take_stamped_mail_date(const order_services& services, admin::order& o);

} // namespace order_ui
