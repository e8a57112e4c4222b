// The Qt editors of extra-orderable-object properties.
#include "modelbase/ui/eoo_editors.h"

#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "platform/ui/user_interaction.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QWidget>

#include <climits>
#include <cmath>
#include <utility>

namespace zel::ui {

namespace {

// A panel holding one control that fills it.
QWidget* eoo_editor_panel(QWidget* parent, QWidget* control)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName("eoo_editor");
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // The control arrives without a parent; from here on the panel owns it, and deleting the panel
    // deletes the control as well.
    control->setParent(panel);
    layout->addWidget(control);
    return panel;
}

class qt_eoo_combo_editor : public eoo_combo_property_editor
{
public:
    qt_eoo_combo_editor(QWidget* parent, std::function<void()> changed)
        : m_combo(new QComboBox), m_panel(eoo_editor_panel(parent, m_combo))
    {
        m_combo->setObjectName("cbxValue");
        m_combo->view()->setObjectName("cbxValueList");
        // Qt sends activated only for a choice made by the user, also when the same entry is
        // picked again, so filling the list or setting the index from code never runs the
        // callback.
        connect_guarded(m_combo, qOverload<int>(&QComboBox::activated), m_combo,
                        [changed = std::move(changed)] { changed(); });
    }
    // If the parent widget has already deleted the panel, the QPointer is null and the delete does
    // nothing.
    ~qt_eoo_combo_editor() override { delete m_panel; }

    QWidget* get_editor_panel() override { return m_panel; }
    void set_panel_size(int width, int height) override
    {
        // The height asked for is only a lower limit: the panel never gets lower than the combo
        // box needs.
        m_panel->resize(width, std::max(height, m_combo->sizeHint().height()));
    }
    void set_visible(bool visible) override { m_panel->setVisible(visible); }
    // Replaces the whole list and loses the earlier choice: Qt selects entry 0 once the first item
    // is added, and an empty list has index -1. Call set_index afterwards.
    void set_items(const std::vector<std::string>& items) override
    {
        const QSignalBlocker quiet(m_combo);
        m_combo->clear();
        for (const std::string& item : items) {
            m_combo->addItem(QString::fromStdString(item));
        }
    }
    void set_index(int index) override
    {
        const QSignalBlocker quiet(m_combo);
        m_combo->setCurrentIndex(index);
    }
    int get_index() const override { return m_combo->currentIndex(); }

private:
    // Must stay declared before m_panel, whose initializer already uses it.
    QComboBox* m_combo;
    // The dialog's rows may have gone first.
    QPointer<QWidget> m_panel;
};

// Edits a whole number kept in the property's own unit but shown divided by the scale: with scale
// 10 a value of 1230 appears as 123. m_value, m_low and m_high are all in the unscaled unit. A
// scale of zero or less counts as 1, which keeps the divisions valid.
class qt_eoo_int_editor : public eoo_int_property_editor
{
public:
    qt_eoo_int_editor(QWidget* parent, const eoo_property* property, int low, int high, int scale,
                      std::function<void()> changed)
        : m_edit(new QLineEdit), m_panel(eoo_editor_panel(parent, m_edit)), m_property(property), m_low(low),
          m_high(high), m_scale(scale > 0 ? scale : 1), m_changed(std::move(changed))
    {
        m_edit->setObjectName("eValue");
        // Digits only: a sign or a letter cannot be typed.
        m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,9}"), m_edit));
        connect_guarded(m_edit, &QLineEdit::editingFinished, m_edit, [this] { confirm(); });
    }
    ~qt_eoo_int_editor() override { delete m_panel; }

    QWidget* get_editor_panel() override { return m_panel; }
    void set_panel_size(int width, int height) override
    {
        m_panel->resize(width, std::max(height, m_edit->sizeHint().height()));
    }
    void set_visible(bool visible) override { m_panel->setVisible(visible); }
    // Also the way back for the callback: when the object took a different value, setting it here
    // lets confirm notice. The text is rounded to the nearest shown unit, so 1236 at scale 10
    // reads 124, while get_value still gives 1236.
    void set_value(int value) override
    {
        m_value = value;
        m_edit->setText(QString::number(std::lround(static_cast<double>(value) / m_scale)));
    }
    int get_value() const override { return m_value; }

private:
    // The typed value, refused outside the range; what the object took of it is told.
    void confirm()
    {
        const long long typed = m_edit->text().toLongLong() * m_scale;
        // editingFinished comes on Enter and again when the focus leaves; the second time an
        // accepted value compares equal and nothing is repeated.
        if (typed == m_value) {
            return;
        }
        // Compared as long long, before the cast to int, so a number too large for int is refused
        // instead of wrapping round.
        if (typed < m_low || typed > m_high) {
            tell(std::to_string(typed / m_scale) + " " + text("ERR_VALUE_OUTSIDE") + " " +
                 std::to_string(m_low / m_scale) + " - " + std::to_string(m_high / m_scale) + ".");
            // Puts the last accepted number back in place of the refused text.
            set_value(m_value);
            return;
        }
        // Stored before the callback runs, so that get_value already answers with the new number.
        m_value = static_cast<int>(typed);
        m_changed();
        // The callback may have set another value. Typing 500 at scale 10 gives 5000; if the
        // callback sets 4500, the user is told that 500 was limited to 450.
        if (m_value != typed) {
            tell(std::to_string(typed / m_scale) + ". " + text("ERR_VALUE_LIMITED") + " " +
                 std::to_string(std::lround(static_cast<double>(m_value) / m_scale)) + ".");
        }
    }
    std::string text(const char* key) const
    {
        const translation_repository* texts = m_property ? m_property->get_repository() : nullptr;
        return texts ? texts->get_string(key) : std::string(key);
    }
    void tell(const std::string& what) const
    {
        const std::string name = m_property ? m_property->get_name() : std::string();
        platform::ui::tell(platform::ui::current_user_interaction(), name, name + ": " + what,
                           platform::ui::icon::warning);
    }

    QLineEdit* m_edit;
    QPointer<QWidget> m_panel;
    // Not owned and may be null; it supplies only the name and the texts of the messages.
    const eoo_property* m_property;
    int m_low;
    int m_high;
    int m_scale;
    int m_value = 0;
    std::function<void()> m_changed;
};

class qt_eoo_editor_factory : public eoo_editor_factory
{
public:
    // The factory keeps no record of the editors it makes; deleting an editor also removes its
    // panel.
    eoo_combo_property_editor* make_combo_editor(QWidget* parent, std::function<void()> changed) override
    {
        return new qt_eoo_combo_editor(parent, std::move(changed));
    }
    eoo_int_property_editor* make_int_editor(QWidget* parent, const eoo_property* property, int low, int high,
                                             int scale, std::function<void()> changed) override
    {
        return new qt_eoo_int_editor(parent, property, low, high, scale, std::move(changed));
    }
};

} // namespace

eoo_editor_factory& qt_eoo_editors()
{
    // Built on the first call and kept until the program ends, so the pointer handed to
    // set_eoo_editor_factory stays valid.
    static qt_eoo_editor_factory factory;
    return factory;
}

void install_eoo_editors()
{
    // A factory that someone else installed earlier is kept too.
    if (!get_eoo_editor_factory()) {
        set_eoo_editor_factory(&qt_eoo_editors());
    }
}

} // namespace zel::ui
