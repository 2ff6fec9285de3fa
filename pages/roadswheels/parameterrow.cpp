/*
 * Puts one row of controls on screen for a formula parameter and keeps controls and parameter in
 * step. Slider drags, arrow keys and screen reader requests meet in the slider's onMove, which
 * leads to moveTo; typed text comes in through readValueField and readRangeFields, and the sweep
 * timer through sweepFrame. These set the parameter first, then write the controls from it, then
 * emit the signals, so a listener finds both already up to date. ParameterRows matches its rows to
 * a list of names, keeps the rows of names that stay, and joins the rows into one Tab order.
 */
#include "pages/roadswheels/parameterrow.h"

#include "gui/layout.h"
#include "gui/numberfield.h"
#include "platform/desktop.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// The height of the row's controls, in the window's pixels.
constexpr int rowHeight = 21;

// A triangle stands for starting and a square for stopping; startSweep and stopSweep change the
// accessible name along with the sign, since the sign alone says nothing to a screen reader.
const QString sweepCaption = QStringLiteral("\u25B6");
const QString stopCaption = QStringLiteral("\u25A0");

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// The fields, the slider's spoken value and the message of readValueField get their numbers here,
// so that they agree digit for digit.
QString numberOf(double value) {
    return fromStd(parameterText(value, decimalSeparator()));
}

// The slider to a screen reader: its name, its value as the row shows it, and a value that can
// be set.
class SliderInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderInterface(ParameterSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            // The value interface is the second base class, so its address differs from that of
            // the object; a plain `this` turned into void* would be read as the wrong type.
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    // QSlider knows just a whole-numbered position, so the value is taken from the parameter.
    // Other texts, such as the name set in buildControls, come from the base class.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return numberOf(parameter().value());
        }
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return parameter().value(); }
    // Takes the same way as a drag, so the row rounds the value, shows it and emits its signals.
    // The call does nothing until the row has set onMove.
    void setCurrentValue(const QVariant& value) override {
        auto* s = static_cast<ParameterSlider*>(widget());
        if (s->onMove && value.canConvert<double>()) {
            s->onMove(value.toDouble());
        }
    }
    QVariant maximumValue() const override { return parameter().top(); }
    QVariant minimumValue() const override { return parameter().from(); }
    // A continuous parameter has no step to report, so a thousandth of its range stands in: from 0
    // to 5 gives 0.005.
    QVariant minimumStepSize() const override {
        return parameter().continuous() ? (parameter().to() - parameter().from()) / 1000
                                        : parameter().step();
    }

private:
    // The cast holds because interfaceFor makes this interface for a ParameterSlider and for no
    // other widget.
    const Parameter& parameter() const {
        return static_cast<const ParameterSlider*>(widget())->parameter();
    }
};

// Qt asks this factory about objects of other classes too; the null answer lets it go on to its
// other factories. Qt owns the interface returned.
QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (auto* slider = qobject_cast<ParameterSlider*>(object)) {
        return new SliderInterface(slider);
    }
    return nullptr;
}

// setText emits textChanged but not textEdited, so a number written here does not come back
// through readValueField.
void writeNumber(QLineEdit* field, double value) {
    field->setText(numberOf(value));
}

// Used both when the row is built and when a sweep stops, so that the button gets the same name
// back. A free function has no tr() of the class, hence the context spelled out.
QString sweepName(const Parameter& parameter) {
    return QCoreApplication::translate("ParameterRow",
                                       "Sweep %1 back and forth between From and To")
        .arg(fromStd(parameter.name()));
}

// Tab goes through `order` from first to last.
void chainFocus(const std::vector<QWidget*>& order) {
    // Written as k + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // list. Six controls make five links; a single one makes none.
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        QWidget::setTabOrder(order[k], order[k + 1]);
    }
}

QLineEdit* numberField(QWidget* parent, const QString& accessibleName) {
    auto* field = new QLineEdit(parent);
    field->setFont(windowFont(13));
    field->setAccessibleName(accessibleName);
    return field;
}

QLabel* caption(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, parent);
    l->setFont(windowFont(13));
    l->setBuddy(buddy);
    return l;
}

// The field's number, or the sentence that says why it is none.
std::optional<double> numberIn(const QLineEdit* field, const QString& what, QString& message) {
    // `message` is written on failure alone. It has no full stop, because the callers append what
    // stays as it was.
    if (field->text().trimmed().isEmpty()) {
        message = QCoreApplication::translate("ParameterRow", "%1 is empty").arg(what);
        return std::nullopt;
    }
    try {
        return double(readField(field));
    } catch (const ConversionError&) {
        // Both texts go in with one call of arg, so a percent sign followed by a digit inside one
        // of them is not taken for a place to fill in.
        message = QCoreApplication::translate("ParameterRow", "%1 \"%2\" is not a number")
                      .arg(what, field->text());
        return std::nullopt;
    }
}

// Tells a screen reader `description` as the control's.
void describe(QWidget* control, const QString& description) {
    // An unchanged description is not announced again, as when a field is left a second time with
    // the same fault in it.
    if (control->accessibleDescription() == description) {
        return;
    }
    control->setAccessibleDescription(description);
    QAccessibleEvent described(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

} // namespace

// Shows `message` in the line and ties it to `field`, which may be null when no control is
// concerned. The line's accessible name holds the whole message even where the text is shortened,
// so that name, not the text, is compared to see whether anything is new.
void sayUnder(QLabel* line, QWidget* field, const QString& message) {
    if (field != nullptr) {
        describe(field, message);
    }
    if (message == line->accessibleName()) {
        return;
    }
    line->setText(line->wordWrap()
                      ? message
                      : line->fontMetrics().elidedText(message, Qt::ElideRight, line->width()));
    // The tool tip is there just when the line had to be shortened, to give the whole message.
    line->setToolTip(line->text() == message ? QString() : message);
    line->setAccessibleName(message);
    line->setVisible(!message.isEmpty());
    QAccessibleEvent named(line, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

ParameterSlider::ParameterSlider(const Parameter& parameter, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), parameter_(parameter) {
    // The factory serves the whole process, so it is installed once, with the first slider,
    // however many rows follow.
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(interfaceFor); });
    // Focus comes by Tab and by click, whatever the style would choose, so that the keys handled
    // below reach the slider.
    setFocusPolicy(Qt::StrongFocus);
}

// The keys move by the parameter's own steps instead of QSlider's positions. Any other key, or one
// pressed with a modifier, goes to QSlider; if that changes the position, the row hears of it
// through valueChanged.
void ParameterSlider::keyPressEvent(QKeyEvent* event) {
    static constexpr std::pair<int, ParameterMove> moves[] = {
        {Qt::Key_Left, ParameterMove::StepDown},     {Qt::Key_Down, ParameterMove::StepDown},
        {Qt::Key_Right, ParameterMove::StepUp},      {Qt::Key_Up, ParameterMove::StepUp},
        {Qt::Key_PageDown, ParameterMove::PageDown}, {Qt::Key_PageUp, ParameterMove::PageUp},
        {Qt::Key_Home, ParameterMove::Home},         {Qt::Key_End, ParameterMove::End},
    };
    const auto* found = std::find_if(std::begin(moves), std::end(moves),
                                     [event](const auto& m) { return m.first == event->key(); });
    if (found == std::end(moves) || event->modifiers() != Qt::NoModifier) {
        QSlider::keyPressEvent(event);
        return;
    }
    if (onMove) {
        onMove(parameter_.moved(found->second));
    }
    // Accepted so that the key does not travel on to the parent widget, for instance to scroll an
    // area the row lies in.
    event->accept();
}

ParameterRow::ParameterRow(Parameter& parameter, QWidget* parent)
    : QWidget(parent), parameter_(parameter) {
    setObjectName(QString::fromStdString("Parameter_" + parameter.name()));
    buildControls();
    connectControls();
    // The lambda shares ownership of the timer, which therefore lives as long as the clock or any
    // copy of it. An elapsed timer does not follow changes of the system time where a monotonic
    // clock exists, so a sweep does not jump with them.
    const auto started = std::make_shared<QElapsedTimer>();
    started->start();
    clock_ = [started] { return std::chrono::milliseconds(started->elapsed()); };
    showParameter();
}

ParameterRow::~ParameterRow() {
    // Nothing the controls still say while they go reaches the parameter, which may be gone.
    sweepTimer_.stop();
    // The child widgets are destroyed by the base class after this body has run. A field that
    // loses the focus on the way could still emit editingFinished and so call showValue.
    for (QObject* child : children()) {
        child->disconnect(this);
    }
}

void ParameterRow::buildControls() {
    const QString name = fromStd(parameter_.name());
    slider = new ParameterSlider(parameter_, this);
    slider->setObjectName("Slider_" + name);
    // The accessible names carry the parameter's name because the captions From, To and Step are
    // the same in all rows.
    slider->setAccessibleName(tr("Parameter %1").arg(name));
    nameLabel = caption(this, name, slider);
    nameLabel->setObjectName("Name_" + name);
    // Names are formula names, never markup or mnemonics.
    nameLabel->setTextFormat(Qt::PlainText);
    valueField = numberField(this, tr("Value of %1").arg(name));
    valueField->setObjectName("Value_" + name);
    fromField = numberField(this, tr("From, the lowest value of %1").arg(name));
    fromField->setObjectName("From_" + name);
    toField = numberField(this, tr("To, the highest value of %1").arg(name));
    toField->setObjectName("To_" + name);
    stepField = numberField(this, tr("Step of %1, 0 for continuous").arg(name));
    stepField->setObjectName("Step_" + name);
    sweepButton = new QPushButton(sweepCaption, this);
    sweepButton->setObjectName("Sweep_" + name);
    sweepButton->setCheckable(true);
    sweepButton->setAccessibleName(sweepName(parameter_));
    messageLine = new QLabel(this);
    messageLine->setObjectName("Message_" + name);
    messageLine->setFont(windowFont(13));
    messageLine->setTextFormat(Qt::PlainText);
    // With word wrap on, sayUnder shows the message in full rather than shortening it to the
    // width.
    messageLine->setWordWrap(true);
    // It has to start hidden: sayUnder returns early for an empty first message and would not hide
    // it.
    messageLine->hide();

    auto* controls = new QHBoxLayout;
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(nameLabel);
    // The stretch gives the slider the width that the fields of fixed size leave over.
    controls->addWidget(slider, 1);
    controls->addWidget(valueField);
    controls->addWidget(caption(this, tr("From"), fromField));
    controls->addWidget(fromField);
    controls->addWidget(caption(this, tr("To"), toField));
    controls->addWidget(toField);
    controls->addWidget(caption(this, tr("Step"), stepField));
    controls->addWidget(stepField);
    controls->addWidget(sweepButton);
    // As high as the page's other fields: under the formulas, the rows scroll rather than shrink.
    // The value takes the twelve digits it is written with.
    valueField->setFixedSize(96, rowHeight);
    for (QLineEdit* field : {fromField, toField, stepField}) {
        field->setFixedSize(64, rowHeight);
    }
    slider->setFixedHeight(rowHeight);
    sweepButton->setFixedHeight(rowHeight);
    nameLabel->setMinimumWidth(24);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    rows->addLayout(controls);
    rows->addWidget(messageLine);

    chainFocus(focusOrder());
}

void ParameterRow::connectControls() {
    slider->onMove = [this](double value) { moveTo(value); };
    // While the code itself places the slider, the position must not be read back: a typed value
    // lying between two positions could be replaced by the value of one of them.
    connect(slider, &QSlider::valueChanged, this, [this](int position) {
        if (!placingSlider_) {
            slider->onMove(parameter_.valueAt(position));
        }
    });
    connect(valueField, &QLineEdit::textEdited, this, &ParameterRow::readValueField);
    // A text the row could not take gives way to the value once the user leaves the field.
    connect(valueField, &QLineEdit::editingFinished, this, &ParameterRow::showValue);
    // The range is read when a field is left or Enter is pressed, not at each key: on the way to
    // 10, a To of 1 would otherwise be applied first.
    for (QLineEdit* field : {fromField, toField, stepField}) {
        connect(field, &QLineEdit::editingFinished, this, &ParameterRow::readRangeFields);
    }
    // The click has already toggled the checkable button, so the timer's state decides, and both
    // branches set the check mark afresh. setChecked emits no clicked signal, so they do not call
    // this again.
    connect(sweepButton, &QPushButton::clicked, this, [this] {
        if (sweeping()) {
            stopSweep();
        } else {
            startSweep();
        }
    });
    connect(&sweepTimer_, &QTimer::timeout, this, &ParameterRow::sweepFrame);
}

std::vector<QWidget*> ParameterRow::focusOrder() const {
    return {slider, valueField, fromField, toField, stepField, sweepButton};
}

// The start time is read anew because another clock may count from another origin. A sweep under
// way therefore begins again at sweepStart_, not at the value it had reached. The clock must be
// callable, as it is called at once.
void ParameterRow::setClock(Clock clock) {
    clock_ = std::move(clock);
    sweepStartTime_ = clock_();
}

// The range goes in before the value, since the slider clamps its position to the range it has.
// Narrowing the range can move the position by itself, hence the guard round setRange.
void ParameterRow::showParameter() {
    writeNumber(fromField, parameter_.from());
    writeNumber(toField, parameter_.to());
    writeNumber(stepField, parameter_.step());
    placingSlider_ = true;
    slider->setRange(0, parameter_.positions());
    placingSlider_ = false;
    showValue();
}

void ParameterRow::showValue() {
    writeNumber(valueField, parameter_.value());
    placeSlider();
}

void ParameterRow::placeSlider() {
    placingSlider_ = true;
    slider->setValue(parameter_.positionOf(parameter_.value()));
    placingSlider_ = false;
    // Sent even if the position is the same as before: a small change of the value may not move
    // the slider, and QSlider then announces nothing.
    QAccessibleValueChangeEvent event(slider, parameter_.value());
    QAccessible::updateAccessibility(&event);
}

// Callers read `before` ahead of setting the parameter. A running sweep is started afresh even if
// the value is the same, because the range may have changed, and the time already elapsed belongs
// to the old one.
void ParameterRow::changedFrom(double before) {
    if (sweeping()) {
        // The sweep goes on from where the user put the value.
        sweepStart_ = parameter_.value();
        sweepStartTime_ = clock_();
    }
    if (parameter_.value() != before) {
        emit valueChanged(parameter_.value());
    }
}

// Infinity and NaN, which a screen reader's request could carry, are dropped. A ParameterError
// from setValue is not caught here, unlike in readValueField, so nearest has to give a value that
// setValue accepts.
void ParameterRow::moveTo(double value) {
    if (!std::isfinite(value)) {
        return;
    }
    const double before = parameter_.value();
    parameter_.setValue(parameter_.nearest(value), decimalSeparator());
    say({}, nullptr);
    showValue();
    changedFrom(before);
}

// Runs at each edit of the text. An empty field of a parameter b that is written as 2 gives "The
// value of b is empty; b stays 2." Unlike moveTo, it hands the typed number to setValue without
// rounding it to the nearest step.
void ParameterRow::readValueField() {
    const QString name = fromStd(parameter_.name());
    const QString stays = tr("; %1 stays %2.").arg(name, numberOf(parameter_.value()));
    QString message;
    const std::optional<double> value =
        numberIn(valueField, tr("The value of %1").arg(name), message);
    if (!value) {
        say(message + stays, valueField);
        return;
    }
    const double before = parameter_.value();
    try {
        parameter_.setValue(*value, decimalSeparator());
    } catch (const ParameterError& e) {
        say(fromStd(e.message()), valueField);
        return;
    }
    say({}, nullptr);
    // The field keeps what is being typed; the slider follows.
    placeSlider();
    changedFrom(before);
}

// All three fields are read together, whichever was left. After a fault they keep their texts, so
// the user can mend a refused range by changing any one of them.
void ParameterRow::readRangeFields() {
    const QString name = fromStd(parameter_.name());
    const QString stays = tr("; the range of %1 stays %2.")
                              .arg(name, fromStd(parameter_.rangeText(decimalSeparator())));
    QString message;
    std::optional<double> numbers[3];
    QLineEdit* const fields[3] = {fromField, toField, stepField};
    const QString what[3] = {tr("From of %1").arg(name), tr("To of %1").arg(name),
                             tr("The step of %1").arg(name)};
    // The first field without a number, in the order From, To, Step, gets the message; the later
    // ones are not looked at.
    for (int k = 0; k < 3; ++k) {
        numbers[k] = numberIn(fields[k], what[k], message);
        if (!numbers[k]) {
            say(message + stays, fields[k]);
            return;
        }
    }
    // Kept before setRange, which may change the value along with the range; showParameter then
    // overwrites the fields too.
    const double before[4] = {parameter_.from(), parameter_.to(), parameter_.step(),
                              parameter_.value()};
    try {
        parameter_.setRange(*numbers[0], *numbers[1], *numbers[2], decimalSeparator());
    } catch (const ParameterError& e) {
        // The numbers are readable but do not go together, so the message is tied to the field
        // just left, the sender of editingFinished. Called directly, the slot has no sender, and
        // the message appears in the line alone.
        say(fromStd(e.message()), qobject_cast<QLineEdit*>(sender()));
        return;
    }
    say({}, nullptr);
    showParameter();
    // Leaving a field without editing it also ends up here, and then nothing is emitted. When both
    // have changed, rangeChanged comes before valueChanged.
    if (parameter_.from() != before[0] || parameter_.to() != before[1] ||
        parameter_.step() != before[2]) {
        emit rangeChanged();
    }
    changedFrom(before[3]);
}

// Remembers which field carries the fault as its description, so that the description goes when
// another field is at fault or a change succeeds. Callers clear the message with an empty text and
// a null field.
void ParameterRow::say(const QString& message, QLineEdit* field) {
    if (faultyField_ != nullptr && faultyField_ != field) {
        describe(faultyField_, {});
    }
    faultyField_ = message.isEmpty() ? nullptr : field;
    sayUnder(messageLine, field, message);
}

void ParameterRow::startSweep() {
    sweepStart_ = parameter_.value();
    sweepStartTime_ = clock_();
    const QScreen* display = screen();
    const double rate =
        display != nullptr && display->refreshRate() > 0 ? display->refreshRate() : 60;
    // The interval sets how often the sweep is drawn, not how fast it runs. 60 Hz gives 1000 / 60
    // = 16.7, rounded to 17 ms; 144 Hz gives 7 ms. The lower bound matters above 2000 Hz, where
    // rounding gives 0 and the timer would fire without pause.
    sweepTimer_.start(std::max(1, int(std::lround(1000 / rate))));
    sweepButton->setChecked(true);
    sweepButton->setText(stopCaption);
    sweepButton->setAccessibleName(tr("Stop the sweep of %1").arg(fromStd(parameter_.name())));
}

// Leaves the value where the sweep brought it. Without a sweep it changes nothing visible, which
// lets stopSweeps call it on all rows.
void ParameterRow::stopSweep() {
    sweepTimer_.stop();
    sweepButton->setChecked(false);
    sweepButton->setText(sweepCaption);
    sweepButton->setAccessibleName(sweepName(parameter_));
}

// The value follows from the start value and the time since then, not from the last frame, so a
// late or lost frame does not slow the sweep.
void ParameterRow::sweepFrame() {
    const double seconds = std::chrono::duration<double>(clock_() - sweepStartTime_).count();
    const double value = parameter_.swept(sweepStart_, seconds);
    // A parameter with a coarse step can keep one value over several frames; these emit nothing.
    if (value == parameter_.value()) {
        return;
    }
    // Does not go through moveTo: changedFrom would reset the start at each frame, and with it the
    // elapsed time from which swept works out how far, and which way, the sweep has come.
    parameter_.setValue(value, decimalSeparator());
    showValue();
    emit valueChanged(parameter_.value());
}

// Key presses that the focused control ignores arrive here. Escape is used up just while a sweep
// runs; otherwise it goes on, for example to a dialog that closes on it.
void ParameterRow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && sweeping()) {
        stopSweep();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

ParameterRows::ParameterRows(QWidget* parent) : QWidget(parent) {
    setObjectName("ParameterRows");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
}

// The rows go before their parameters do.
ParameterRows::~ParameterRows() {
    for (ParameterRow* r : rows_) {
        delete r;
    }
}

bool ParameterRows::follow(const std::vector<std::string>& names) {
    // The names are copied before parameters_ changes, because afterwards a row may refer to a
    // parameter that no longer exists and cannot be asked for its name.
    std::vector<std::pair<std::string, ParameterRow*>> before;
    for (ParameterRow* r : rows_) {
        before.emplace_back(r->parameter().name(), r);
    }
    // On false the rows stay as they are and no signal goes out.
    if (!parameters_.follow(names)) {
        return false;
    }
    // The rows of names gone go at once: their parameters went with the names.
    std::vector<ParameterRow*> kept;
    for (const auto& [name, r] : before) {
        if (parameters_.find(name) != nullptr) {
            kept.push_back(r);
        } else {
            delete r;
        }
    }
    rows_.clear();
    auto* column = static_cast<QVBoxLayout*>(layout());
    for (std::size_t k = 0; k < parameters_.size(); ++k) {
        Parameter& p = parameters_[k];
        // Rows are matched by the address of their parameter, so parameters_ must leave a
        // parameter that stays where it is in memory; a row whose parameter had moved would not be
        // found again.
        const auto found = std::find_if(kept.begin(), kept.end(),
                                        [&p](ParameterRow* r) { return &r->parameter() == &p; });
        ParameterRow* r = found != kept.end() ? *found : nullptr;
        if (r == nullptr) {
            r = new ParameterRow(p, this);
            const QString name = fromStd(p.name());
            // The lambdas hold a copy of the name and so do not depend on the parameter when they
            // emit.
            connect(r, &ParameterRow::valueChanged, this,
                    [this, name](double value) { emit valueChanged(name, value); });
            connect(r, &ParameterRow::rangeChanged, this,
                    [this, name] { emit rangeChanged(name); });
        }
        // Takes a kept row out of its old place; for a new row there is nothing to take out.
        // Places 0 to k - 1 are already filled in order, so inserting at k gives the rows the
        // order of the parameters.
        column->removeWidget(r);
        column->insertWidget(int(k), r);
        // A child widget added to a parent already on screen stays hidden until it is shown.
        r->show();
        rows_.push_back(r);
    }
    chainFocus(focusOrder());
    // Emitted last, so that a listener asking for row or focusOrder gets the new rows.
    emit rowsChanged();
    return true;
}

// Null if no row has this name. The pointer holds until a later follow drops the name.
ParameterRow* ParameterRows::row(std::string_view name) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [name](ParameterRow* r) {
        return r->parameter().name() == name;
    });
    return found != rows_.end() ? *found : nullptr;
}

std::vector<QWidget*> ParameterRows::focusOrder() const {
    std::vector<QWidget*> order;
    for (const ParameterRow* r : rows_) {
        const std::vector<QWidget*> controls = r->focusOrder();
        order.insert(order.end(), controls.begin(), controls.end());
    }
    return order;
}

// Reports whether any sweep was running, so a row is asked before it is stopped. The loop goes on
// after the first one found, to stop the others too.
bool ParameterRows::stopSweeps() {
    bool stopped = false;
    for (ParameterRow* r : rows_) {
        stopped = stopped || r->sweeping();
        r->stopSweep();
    }
    return stopped;
}
