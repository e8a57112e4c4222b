// The dialogs of a design's extra orderable objects (order lines not placed in
// the room). TfExtraOrderableObjects shows the catalogue's object types by
// category and the design's list, and adds, edits (a copy) and deletes
// objects; every step changes the design's list at once. TfEOObjectEdit edits
// one object: its amount (0 to 9999) and one row per property
// (eoo_property_line), showing the controlling properties up to the first
// invalid one and then the active standard properties; OK is possible while
// every shown property is valid and the amount is a whole number in range.
#pragma once

#include "modelbase/eo/eo_catalogue.h"
#include "util/refcount_ptr.h"

#include <QDialog>

#include <memory>
#include <vector>

class QHeaderView;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTreeWidget;
class QWidget;

namespace zel {
class eo_object;
class eoo_property;
class eoo_property_editor;
class object_space;
class translation_repository;
} // namespace zel

// One row of the edit dialog: the property's name and its editor.
class eoo_property_line
{
public:
    eoo_property_line(QWidget* parent, zel::eoo_property* property);
    virtual ~eoo_property_line();
    // The name black while the property is valid, red when not; the editor
    // filled from the property.
    virtual void update();

    void set_position(int left, int top);
    void set_widths(int label_width, int editor_width);
    int height() const;
    void set_visible(bool visible);
    bool is_visible() const { return m_visible; }
    zel::eoo_property* get_property() const { return m_property; }
    QLabel* get_label() const { return m_label; }
    // The editor's panel; null without an editor.
    QWidget* get_editor_panel() const;

private:
    void lay_out();
    void color_label();

    zel::eoo_property* m_property;
    std::unique_ptr<zel::eoo_property_editor> m_editor;
    int m_left = 0;
    int m_top = 0;
    int m_label_width = 0;
    int m_editor_width = 0;
    QLabel* m_label;
    bool m_visible = true;
};

class TfEOObjectEdit : public QDialog
{
public:
    explicit TfEOObjectEdit(QWidget* owner, const zel::translation_repository* repository);
    ~TfEOObjectEdit() override;

    // Shows the object (not owned; null: none) and edits it from then on.
    void set_object(zel::eo_object* object);
    zel::eo_object* get_object() const { return m_object; }
    const std::vector<std::unique_ptr<eoo_property_line>>& get_lines() const { return m_lines; }

    void seAmountChange();
    void sbOKClick();
    void sbCancelClick();

private:
    void update_lines();
    void lay_out_lines();
    void release_object();

    const zel::translation_repository* m_repository;
    zel::eo_object* m_object = nullptr;
    std::vector<std::unique_ptr<eoo_property_line>> m_lines;
    bool m_updating = false;

    QLabel* lblObject;
    QLabel* lblAmount;
    QSpinBox* seAmount;
    QHeaderView* hcProperties;
    QScrollArea* scrbProperties;
    QWidget* m_rows;
    QPushButton* sbCancel;
    QPushButton* sbOK;
};

class TfExtraOrderableObjects : public QDialog
{
public:
    explicit TfExtraOrderableObjects(QWidget* owner, const zel::translation_repository* repository);
    ~TfExtraOrderableObjects() override;

    // The categories below the root and the design's objects.
    void initialise(zel::object_space* space, const refcount_ptr<zel::eoo_object_category>& root);
    // Whether an object was added, edited or deleted while the dialog was open.
    bool changed_design() const { return m_changed; }

    void tvEOTypeCatsChange();
    void btnAddClick();
    void btnEditClick();
    void btnDeleteClick();
    void lvEOObjectsChange();
    void sbOKClick();

private:
    void add_categories(const refcount_ptr<zel::eoo_object_category>& category, void* parent_item);
    // The categories' tree at least as wide as its widest name at its depth, its
    // branches open or not, so that the view never cuts a name.
    void fit_categories();
    void fill_object_list();
    int selected_object() const;
    // Shows the edit dialog for the object; whether it was closed with OK.
    bool edit(zel::eo_object* object);

    const zel::translation_repository* m_repository;
    zel::object_space* m_space = nullptr;
    bool m_changed = false;
    std::vector<refcount_ptr<zel::eoo_object_category>> m_categories;
    std::vector<refcount_ptr<zel::eoo_object_type>> m_types;

    QTreeWidget* tvEOTypeCats;
    QTreeWidget* lvEOObjectTypes;
    QPushButton* btnAdd;
    QTreeWidget* lvEOObjects;
    QPushButton* btnEdit;
    QPushButton* btnDelete;
    QPushButton* sbOK;
};
