// TfrEditSizes: the rows of a size model (zel::edit_sizes), one per entry:
// the item's name, its size in whole millimetres (typed), whether it is
// fixed, and its least and greatest size. commit writes the typed sizes and
// the fixed boxes into the model, the typed ones held while the others take
// up the difference, and lets the model apply them; a text that is no number
// or lies outside the entry's limits, or sizes the others cannot absorb, are
// told and the rows show the model again. Selecting a row marks its object.
#pragma once

#include <QWidget>

class QTableWidget;

namespace zel {
class edit_sizes;
}

class TfrEditSizes : public QWidget
{
public:
    explicit TfrEditSizes(QWidget* parent = nullptr);
    ~TfrEditSizes() override;

    void translate();
    void bind_model(zel::edit_sizes* model);
    // False (told, rows refreshed) when the rows could not be taken.
    bool commit();
    void refresh();

    QTableWidget* grid() const { return m_grid; }

private:
    zel::edit_sizes* m_model = nullptr;
    QTableWidget* m_grid;
};
