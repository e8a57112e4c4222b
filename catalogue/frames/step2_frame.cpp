// The second measuring step's frame and the plain sub-frames.
#include "catalogue/frames/step2_frame.h"

#include "catalogue/data/col_repos.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/member_wrapper.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace zel::doors {

namespace {

QString text(const char* key)
{
    return QString::fromStdString(catalogue_translations.get_string(key));
}

// Two lines: the first word, then the rest.
QString wrapped(QString label)
{
    // indexOf gives -1 without a space and 0 for a leading one, and both leave the label on one
    // line. Otherwise only the first space becomes the break: "Floor rail normal" turns into
    // "Floor" above "rail normal".
    const auto space = label.indexOf(' ');
    if (space > 0) {
        label[space] = '\n';
    }
    return label;
}

// A line leaves a rail it doesn't have null or empty. Such an entry matches no name, not even an
// empty one, so set_floor_rail can test each rail of the member without checking first.
bool names(const char* rail, const std::string& name)
{
    return rail && *rail && name == rail;
}

// ---- The plain sub-frames ----

// Two edits in whole millimetres, each bound to its height; a text that is
// no whole number shows the value again; a blende is held within the total
// height.
class plain_blende_part : public blende_height_part
{
public:
    explicit plain_blende_part(QWidget* parent)
        : m_box(new QGroupBox(parent)), m_blende_label(new QLabel(m_box)), m_frame_label(new QLabel(m_box)),
          m_blende_edit(new QLineEdit(m_box)), m_frame_edit(new QLineEdit(m_box)),
          m_blende_binding(m_blende_edit, &m_blende), m_frame_binding(m_frame_edit, &m_frame)
    {
        m_box->setObjectName("gbBlendeHeight");
        m_blende_edit->setObjectName("leBlendeHeight");
        m_frame_edit->setObjectName("leFrameHeight");
        m_blende_label->setGeometry(12, 24, 190, 18);
        m_blende_edit->setGeometry(12, 44, 90, 22);
        m_frame_label->setGeometry(12, 80, 190, 18);
        m_frame_edit->setGeometry(12, 100, 90, 22);
        // One handler serves both edits; the flag tells commit which of the two heights was typed,
        // since the other one must then follow.
        QObject::connect(m_blende_edit, &QLineEdit::editingFinished, m_box, [this] { commit(true); });
        QObject::connect(m_frame_edit, &QLineEdit::editingFinished, m_box, [this] { commit(false); });
        show_values();
    }
    QWidget* widget() override { return m_box; }
    // The frame height is never passed in: show_values derives it as total less blende, so 2600
    // and 200 give 2400. It has to run before on_change, which hands out m_frame.
    void set_heights(int total, int blende, bool notify) override
    {
        m_total = total;
        m_blende = blende;
        show_values();
        if (notify && on_change) {
            on_change(m_blende, m_frame);
        }
    }
    int get_blende_height() const override { return m_blende; }
    int get_frame_height() const override { return m_frame; }
    void translate() override
    {
        m_box->setTitle(text("UIGEN_BLENDE_HEIGHT"));
        m_blende_label->setText(text("UIGEN_BLENDE_HEIGHT"));
        m_frame_label->setText(text("UIBH_FRAMEHEIGHT"));
    }

private:
    void commit(bool blende_edit)
    {
        // Qt can emit editingFinished when the focus merely leaves the edit, or a second time
        // after Enter. show_values clears the modified flag, so such a signal ends here and
        // on_change isn't called again.
        if (!(blende_edit ? m_blende_edit : m_frame_edit)->isModified()) {
            return;
        }
        util::member_wrapper& binding = blende_edit ? m_blende_binding : m_frame_binding;
        binding.read();
        std::string message;
        const bool ok = binding.error(message) == util::member_wrapper::ok;
        if (ok) {
            // A typed frame height is turned back into a blende first, then held from 0 to the
            // total. With a total of 2600, a frame of 2400 gives blende 200, while 3000 gives
            // -400, held at 0, and the frame shows 2600 again. The inner max keeps the upper limit
            // from falling below 0, which std::clamp does not allow.
            m_blende = std::clamp(blende_edit ? m_blende : m_total - m_frame, 0, std::max(m_total, 0));
        }
        // Runs after a failed read too, so the rejected text is replaced by the stored value; only
        // a good read goes on to on_change.
        show_values();
        if (ok && on_change) {
            on_change(m_blende, m_frame);
        }
    }
    void show_values()
    {
        // Keeps the invariant that blende and frame add up to the total. Any frame height just
        // read from the edit is overwritten here, so commit must have turned it into m_blende
        // before.
        m_frame = m_total - m_blende;
        m_blende_binding.update_control();
        m_frame_binding.update_control();
        m_blende_edit->setModified(false);
        m_frame_edit->setModified(false);
    }

    // Members are initialised in the order they are declared, not in that of the constructor's
    // list. The box must come before the labels and edits that take it as parent, and the edits
    // and heights before the bindings that are given their addresses.
    QGroupBox* m_box;
    QLabel* m_blende_label;
    QLabel* m_frame_label;
    QLineEdit* m_blende_edit;
    QLineEdit* m_frame_edit;
    int m_total = 0;
    int m_blende = 0;
    int m_frame = 0;
    util::member_wrapper m_blende_binding;
    util::member_wrapper m_frame_binding;
};

// Keeps the end record; its group box stays hidden, as in every step frame.
class plain_wall_part : public wall_attachment_part
{
public:
    // The outer widget is what the frame places, names and shows or hides; the group box inside is
    // hidden separately and stays so when the outer one is shown. Nothing here takes input, so
    // this part never calls on_change itself.
    explicit plain_wall_part(QWidget* parent) : m_frame(new QWidget(parent)), m_box(new QGroupBox(m_frame))
    {
        m_box->setObjectName("grpWallAttachment");
        m_box->setGeometry(0, 0, 146, 122);
        m_box->hide();
    }
    QWidget* widget() override { return m_frame; }
    // Only stores the flag: the stored point is kept while the end is inactive, and nothing on
    // screen changes.
    void set_active(bool active) override { m_active = active; }
    bool is_active() const override { return m_active; }
    void set_wall_space_point(const wall_snap_params& point) override { m_point = point; }
    wall_snap_params get_wall_space_point() const override { return m_point; }
    void translate(const std::string& caption) override { m_box->setTitle(text(caption.c_str())); }

private:
    QWidget* m_frame;
    QGroupBox* m_box;
    bool m_active = false;
    wall_snap_params m_point;
};

} // namespace

// Returns the one table by reference, so a caller can put in other makers. The frame's constructor
// reads it, so a replacement reaches frames built afterwards and not those already standing.
step2_sub_frames& step2_sub_frame_makers()
{
    static step2_sub_frames makers{
        [](QWidget* parent) -> std::unique_ptr<blende_height_part> {
            return std::make_unique<plain_blende_part>(parent);
        },
        [](QWidget* parent) -> std::unique_ptr<wall_attachment_part> {
            return std::make_unique<plain_wall_part>(parent);
        }};
    return makers;
}

// ---- The frame ----

step2_frame::step2_frame(const step2_member& member, std::string line_name, QWidget* parent)
    : QWidget(parent), m_member(member), m_line_name(std::move(line_name))
{
    setObjectName(member.frame_name);
    setFixedSize(640, 289);
    // The layout is fixed: the profile box ends at 8 + 133 = 141, where the width box starts, and
    // that one ends at 141 + 46 = 187, where the floor rail box starts. Hiding the width box
    // therefore leaves its space empty.
    m_gb_profile = new QGroupBox(this);
    m_gb_profile->setObjectName("gbProfile");
    m_gb_profile->setGeometry(8, 8, 401, 133);
    m_gb_desired_width = new QGroupBox(this);
    m_gb_desired_width->setObjectName("gbDesiredWidth");
    m_gb_desired_width->setGeometry(8, 141, 401, 46);
    m_max_door_width = new QLineEdit(m_gb_desired_width);
    m_max_door_width->setObjectName("eMaxDoorWidth");
    m_max_door_width->setGeometry(12, 18, 90, 22);
    m_gb_desired_width->setVisible(member.shows_desired_width);
    m_gb_floor_rail = new QGroupBox(this);
    m_gb_floor_rail->setObjectName("gbFloorRailType");
    m_gb_floor_rail->setGeometry(8, 187, 401, 66);

    step2_sub_frames& makers = step2_sub_frame_makers();
    // Index 0 is the left end and 1 the right end, here as in translate, in
    // update_wall_attachments and in the end number passed to on_wall_attachment_changed.
    m_walls[0] = makers.wall(m_gb_profile);
    m_walls[1] = makers.wall(m_gb_profile);
    m_walls[0]->widget()->setObjectName("frWallAttachment1");
    m_walls[1]->widget()->setObjectName("frWallAttachment2");
    m_walls[0]->widget()->setGeometry(94, 7, 146, 122);
    m_walls[1]->widget()->setGeometry(247, 7, 146, 122);
    for (int end = 0; end < 2; ++end) {
        QWidget* wall = m_walls[end]->widget();
        wall->setVisible(!(end == 0 ? member.left_wall_hidden : member.right_wall_hidden));
        // Their group boxes stay hidden: clicks reach the profile buttons below.
        wall->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_blende = makers.blende(this);
    m_blende->widget()->setObjectName("frBlendeHeight1");
    m_blende->widget()->setGeometry(410, 4, 218, 254);
    // The sub-frames' changes go out as the page's.
    m_blende->on_change = [this](int blende, int frame_height) {
        // The page's callback is looked up when the change happens, so it may be set after
        // construction or left empty.
        if (on_blende_changed) {
            on_blende_changed(blende, frame_height);
        }
    };
    for (int end = 0; end < 2; ++end) {
        // The end is captured by value, as the loop variable is gone by the time a change comes
        // in.
        m_walls[end]->on_change = [this, end](const wall_snap_params& point) {
            if (on_wall_attachment_changed) {
                on_wall_attachment_changed(end, point);
            }
        };
    }

    build_profiles();
    build_floor_rails();
}

step2_frame::~step2_frame() = default;

// With notify set, the heights come back to the page's owner through on_blende_changed, by way of
// the sub-frame's on_change.
void step2_frame::set_blende_heights(int total, int blende, bool notify)
{
    m_blende->set_heights(total, blende, notify);
}

void step2_frame::build_profiles()
{
    // Counts shown profiles only, so a hidden one leaves no gap: if profiles 0 and 2 are shown and
    // 1 is not, their radio buttons stand at x 4 and 154.
    int column = 0;
    for (std::size_t i = 0; i < m_member.profiles.size(); ++i) {
        const step2_profile& p = m_member.profiles[i];
        auto* speed = new QToolButton(m_gb_profile);
        speed->setObjectName(p.speed_button);
        speed->setCheckable(true);
        speed->setAutoRaise(true);
        auto* radio = new QRadioButton(m_gb_profile);
        radio->setObjectName(p.radio_button);
        const int x = 4 + 150 * column;
        radio->setGeometry(x, 31, 13, 13);
        speed->setGeometry(x + 20, 18, 120, 41);
        speed->setVisible(p.shown);
        radio->setVisible(p.shown);
        if (p.shown) {
            ++column;
        }
        // A profile that is not bound gets its buttons but ignores clicks; set_profile_kind can
        // still select it. The handlers hang on clicked, which setChecked does not emit, so
        // select_profile does not call itself.
        if (p.bound) {
            const int index = static_cast<int>(i);
            connect(speed, &QToolButton::clicked, this, [this, index] { select_profile(index); });
            connect(radio, &QRadioButton::clicked, this, [this, index] { select_profile(index); });
        }
        // Hidden and unbound profiles are stored as well: position i must mean the same profile in
        // both button lists and in m_member.profiles.
        m_profile_speed.push_back(speed);
        m_profile_radio.push_back(radio);
    }
    // A double kind of 0 means no box at all, so each reader tests the pointer first. The box
    // starts hidden, and set_profile_kind sets it from the kind.
    if (m_member.double_kind) {
        m_double_sided = new QCheckBox(m_gb_profile);
        m_double_sided->setObjectName("cbDoubleSided");
        m_double_sided->setText("_Double Sided");
        m_double_sided->setGeometry(8, 110, 150, 18);
        m_double_sided->hide();
        connect(m_double_sided, &QCheckBox::clicked, this, [this] { cbDoubleSidedClick(); });
    }
    if (m_member.has_shape) {
        m_shape = new QFrame(m_gb_profile);
        m_shape->setObjectName("Shape1");
        m_shape->hide();
    }
}

// A pair takes 124 pixels from x, and the callers place pairs 128 apart (16, 144, 272), which
// leaves 4 between them. The radio buttons share the group box as parent, so Qt keeps one checked
// at a time; the tool buttons have no such rule and select_rail sets them.
step2_frame::rail_pair step2_frame::make_rail_pair(const char* speed, const char* radio, int x, bool shown)
{
    rail_pair pair;
    pair.speed = new QToolButton(m_gb_floor_rail);
    pair.speed->setObjectName(speed);
    pair.speed->setCheckable(true);
    pair.speed->setAutoRaise(true);
    pair.speed->setGeometry(x + 24, 14, 100, 41);
    pair.radio = new QRadioButton(m_gb_floor_rail);
    pair.radio->setObjectName(radio);
    pair.radio->setGeometry(x, 37, 13, 13);
    pair.speed->setVisible(shown);
    pair.radio->setVisible(shown);
    return pair;
}

void step2_frame::build_floor_rails()
{
    // Without rolling doors no rail buttons exist, and the code that walks the pairs has to skip
    // the empty ones.
    if (!m_member.rolling) {
        return;
    }
    m_std = make_rail_pair("sbStdFloorrail", "rbStdFloorrail", 16, true);
    connect(m_std.speed, &QToolButton::clicked, this, [this] { SelectStdFloorrail(); });
    connect(m_std.radio, &QRadioButton::clicked, this, [this] { SelectStdFloorrail(); });
    // Having the rail creates the pair, and the shown flag only decides whether it can be seen. A
    // hidden pair can still be chosen by name through set_floor_rail.
    if (m_member.inlaid_rail) {
        m_inlaid = make_rail_pair("sbInlaidFloorrail", "rbInlaidFloorrail", 144, m_member.inlaid_shown);
        connect(m_inlaid.speed, &QToolButton::clicked, this, [this] { SelectInlaidFloorrail(); });
        connect(m_inlaid.radio, &QRadioButton::clicked, this, [this] { SelectInlaidFloorrail(); });
    }
    if (m_member.carpet_rail) {
        m_carpet = make_rail_pair("sbCarpetFloorrail", "rbCarpetFloorrail", 272, m_member.carpet_shown);
        connect(m_carpet.speed, &QToolButton::clicked, this, [this] { SelectCarpetFloorrail(); });
        connect(m_carpet.radio, &QRadioButton::clicked, this, [this] { SelectCarpetFloorrail(); });
    }
}

void step2_frame::translate()
{
    m_gb_profile->setTitle(text("UI_GRIP"));
    m_gb_desired_width->setTitle(text("UI_DESIRED_MAXWIDTH"));
    m_gb_floor_rail->setTitle(text("ODN_FLOOR_RAIL"));
    m_walls[0]->translate("UIGEN_LEFT");
    m_walls[1]->translate("UIGEN_RIGHT");
    m_blende->translate();
    const QString name = QString::fromStdString(m_line_name);
    for (std::size_t i = 0; i < m_member.profiles.size(); ++i) {
        // A profile without a hint key shows the line's name as its caption. The end-of-life note
        // goes to the speed button's hint only, not to its caption or the radio button.
        const step2_profile& p = m_member.profiles[i];
        const QString hint = p.hint_key ? text(p.hint_key) : QString();
        m_profile_radio[i]->setToolTip(hint);
        m_profile_speed[i]->setToolTip(p.end_of_life ? hint + " (" + text("GT_ENDOFLIFE") + ")" : hint);
        m_profile_speed[i]->setText(wrapped(p.hint_key ? hint : name));
    }
    const struct
    {
        rail_pair& pair;
        const char* key;
    } rails[] = {{m_std, "ODN_FLOOR_RAIL_NORMAL"}, {m_carpet, "ODN_FLOOR_RAIL_CARPET"}, {m_inlaid, "ODN_FLOOR_RAIL_INLAID"}};
    for (const auto& r : rails) {
        if (!r.pair.speed) {
            continue;
        }
        const QString label = text(r.key);
        r.pair.speed->setText(wrapped(label));
        const QString hint = m_member.rail_hints ? label : QString();
        r.pair.speed->setToolTip(hint);
        r.pair.radio->setToolTip(hint);
    }
}

// The rail is worked out afresh from the buttons, the double-sided box and the builder, not read
// from m_floor_rail_name. The tests run from the strongest rule to the weakest, so their order
// matters.
std::string step2_frame::get_floor_rail() const
{
    const bool double_sided = m_double_sided && m_double_sided->isChecked();
    if (!m_member.rolling) {
        // The && binds before the ?:, so a double-sided door whose line has no double rail falls
        // back to the plain fixed one. The choices below use the same pattern.
        return double_sided && m_member.fixed_double_rail ? m_member.fixed_double_rail : m_member.fixed_rail;
    }
    // A fixed rail on a rolling line overrides whatever rail button is checked.
    if (m_member.fixed_rail) {
        return m_member.fixed_rail;
    }
    const bool inlaid = m_inlaid.radio && m_inlaid.radio->isChecked();
    // For a line with a single-track rail, the builder's parameter 0 decides instead of the
    // standard and carpet buttons: 1 gives the single-track rail, another value or no builder the
    // standard one. An inlaid choice skips this and is handled below.
    if (m_member.single_track_rail && !inlaid) {
        return m_builder && m_builder->get_parameter(0) == 1 ? m_member.single_track_rail : m_member.std_rail;
    }
    if (m_std.radio->isChecked()) {
        return double_sided && m_member.std_double_rail ? m_member.std_double_rail : m_member.std_rail;
    }
    if (m_carpet.radio && m_carpet.radio->isChecked()) {
        return m_member.carpet_rail;
    }
    if (inlaid) {
        return double_sided && m_member.inlaid_double_rail ? m_member.inlaid_double_rail : m_member.inlaid_rail;
    }
    // Reached when no rail radio button is checked, as before the first selection.
    return m_member.std_rail;
}

// The name is kept even if it matches nothing, in which case the selection stays as it was. A
// double rail's name selects the same button as its single one; whether get_floor_rail then gives
// the double rail depends on the double-sided box. A match also reports through
// on_floor_rail_changed.
void step2_frame::set_floor_rail(const std::string& name)
{
    m_floor_rail_name = name;
    if (!m_member.rolling) {
        return;
    }
    if (names(m_member.std_rail, name) || names(m_member.std_double_rail, name) ||
        names(m_member.single_track_rail, name)) {
        SelectStdFloorrail();
    } else if (names(m_member.carpet_rail, name)) {
        SelectCarpetFloorrail();
    } else if (m_member.inlaid_by_name &&
               (names(m_member.inlaid_rail, name) || names(m_member.inlaid_double_rail, name))) {
        SelectInlaidFloorrail();
    }
}

// A checked double-sided box outweighs the kind of the selected profile, but counts only once some
// profile is selected; with none, the result is none_kind.
int step2_frame::get_profile_kind() const
{
    for (std::size_t i = 0; i < m_profile_radio.size(); ++i) {
        if (m_profile_radio[i]->isChecked()) {
            const bool double_sided = m_double_sided && m_double_sided->isChecked();
            return double_sided ? m_member.double_kind : m_member.profiles[i].kind;
        }
    }
    return m_member.none_kind;
}

// The first profile of that kind wins. A kind that no profile has, which may be the double kind,
// takes the fallback choice, and a fallback outside the list leaves the profile buttons alone.
// Listeners can be called twice: from select_profile with the box as it was, then again once the
// box has changed.
void step2_frame::set_profile_kind(int kind)
{
    int index = m_member.fallback_choice;
    for (std::size_t i = 0; i < m_member.profiles.size(); ++i) {
        if (m_member.profiles[i].kind == kind) {
            index = static_cast<int>(i);
            break;
        }
    }
    select_profile(index);
    // A box that changes state runs its click handler, as a user's click does.
    if (m_double_sided && m_double_sided->isChecked() != (kind == m_member.double_kind)) {
        // setChecked does not emit clicked, so the handler has to be called by hand for the
        // reports and the wall ends to follow.
        m_double_sided->setChecked(kind == m_member.double_kind);
        cbDoubleSidedClick();
    }
}

// Reads the kind from the buttons, so it must run after they are set. A single kind of 0 means the
// line does not use this, and the wall parts are left alone.
void step2_frame::update_wall_attachments()
{
    if (!m_member.single_kind) {
        return;
    }
    if (get_profile_kind() != m_member.single_kind) {
        m_walls[0]->set_active(false);
        m_walls[1]->set_active(false);
        return;
    }
    if (!m_builder) {
        return;
    }
    for (int end = 0; end < 2; ++end) {
        const wall_space_end side = m_builder->get_side(end);
        m_walls[end]->set_active(side.kind == 0);
        // The wall point is taken only from a side of kind 0; for another kind the part goes
        // inactive and keeps its last point.
        if (side.kind == 0) {
            m_walls[end]->set_wall_space_point(side.wall);
        }
    }
}

// Locking stops the user's clicks but keeps the selection, and set_profile_kind and set_floor_rail
// still work, since setChecked acts on disabled buttons too. The rail buttons follow only where
// the member asks for it.
void step2_frame::set_choices_locked(bool locked)
{
    for (std::size_t i = 0; i < m_profile_radio.size(); ++i) {
        m_profile_speed[i]->setEnabled(!locked);
        m_profile_radio[i]->setEnabled(!locked);
    }
    if (!m_member.lock_rails) {
        return;
    }
    for (rail_pair* pair : {&m_std, &m_carpet, &m_inlaid}) {
        if (pair->speed) {
            pair->speed->setEnabled(!locked);
            pair->radio->setEnabled(!locked);
        }
    }
}

// A rail the line lacks has no buttons, so the call ends without a report.
void step2_frame::select_rail(rail_pair& pair)
{
    if (!pair.radio) {
        return;
    }
    // The radio button comes first because get_floor_rail, called by the report at the end, reads
    // the radio buttons and not the tool buttons.
    pair.radio->setChecked(true);
    for (rail_pair* other : {&m_std, &m_carpet, &m_inlaid}) {
        if (other->speed) {
            // Clicking a checkable tool button that is already pressed releases it. Setting every
            // button afresh presses it again and keeps the tool buttons in step with the radio
            // buttons.
            other->speed->setChecked(other == &pair);
        }
    }
    report_floor_rail();
}

void step2_frame::SelectStdFloorrail()
{
    select_rail(m_std);
}

void step2_frame::SelectCarpetFloorrail()
{
    select_rail(m_carpet);
}

void step2_frame::SelectInlaidFloorrail()
{
    select_rail(m_inlaid);
}

void step2_frame::select_profile(int index)
{
    // Lets set_profile_kind pass on a fallback such as -1: nothing is selected and nothing
    // reported.
    if (index < 0 || index >= static_cast<int>(m_profile_radio.size())) {
        return;
    }
    m_profile_radio[index]->setChecked(true);
    for (std::size_t i = 0; i < m_profile_speed.size(); ++i) {
        m_profile_speed[i]->setChecked(static_cast<int>(i) == index);
    }
    // The reports read the radio buttons set above. The profile kind goes out before the rail, and
    // the wall ends are brought up to date last.
    report_profile_kind();
    if (m_member.rail_follows_profile) {
        report_floor_rail();
    }
    update_wall_attachments();
}

// Expects the box to be in its new state already: Qt has toggled it before clicked arrives, and
// set_profile_kind sets it before calling. The steps match the end of select_profile.
void step2_frame::cbDoubleSidedClick()
{
    report_profile_kind();
    if (m_member.rail_follows_profile) {
        report_floor_rail();
    }
    update_wall_attachments();
}

void step2_frame::report_profile_kind()
{
    if (on_profile_kind_changed) {
        on_profile_kind_changed(*this, get_profile_kind());
    }
}

void step2_frame::report_floor_rail()
{
    // Sends the rail worked out from the present choices, which can differ from the name last
    // given to set_floor_rail.
    if (on_floor_rail_changed) {
        on_floor_rail_changed(*this, get_floor_rail());
    }
}

// ---- The steps' frame ----

void install_step2_frames()
{
    // The page is made without a parent, so whoever asks for it must give it one or delete it.
    set_step2_page_maker([](const step2_member& member, const std::string& line_name) -> step2_page* {
        return new step2_frame(member, line_name);
    });
}

void release_step2_frames()
{
    // Undoes install_step2_frames by clearing the maker it set.
    set_step2_page_maker(nullptr);
}

} // namespace zel::doors
