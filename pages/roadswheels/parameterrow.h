// The controls of the formulas' parameters: for each one a row with its name, a slider, its value
// and its range as number fields (in the locale's decimal separator), and a button that sweeps
// it back and forth; and the rows of all of them, which follow the names the formulas use.
//
// Bad input in a field is answered in a line under its row, which a screen reader hears, and
// leaves the parameter as it was. No message box opens: the rows answer while the user types.
#pragma once

#include "pages/roadswheels/parameters.h"

#include <QSlider>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

// Says `message` in `line`, hidden while it is empty, and to a screen reader as the line's name
// and the description of `field` (which may be null). A line that does not wrap shows what fits,
// and the whole message as its tool tip.
void sayUnder(QLabel* line, QWidget* field, const QString& message);

// A parameter's slider: the keys move the parameter as its model says, and a screen reader hears
// its name ("Parameter n") and its value in the locale's form ("4").
class ParameterSlider : public QSlider {
    Q_OBJECT
public:
    ParameterSlider(const Parameter& parameter, QWidget* parent);
    const Parameter& parameter() const { return parameter_; }
    // What a key or assistive technology asks for: the row makes it the value.
    std::function<void(double)> onMove;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const Parameter& parameter_;
};

class ParameterRow : public QWidget {
    Q_OBJECT
public:
    // The sweep's clock: the time since some fixed moment.
    using Clock = std::function<std::chrono::milliseconds()>;

    // A row for `parameter`, which must outlive it.
    explicit ParameterRow(Parameter& parameter, QWidget* parent = nullptr);
    ~ParameterRow() override;

    Parameter& parameter() { return parameter_; }
    const Parameter& parameter() const { return parameter_; }

    QLabel* nameLabel;
    ParameterSlider* slider;
    QLineEdit* valueField;
    QLineEdit* fromField;
    QLineEdit* toField;
    QLineEdit* stepField;
    QPushButton* sweepButton;
    // The line under the row that says what was wrong with the last input; hidden while empty.
    QLabel* messageLine;

    // The controls that take the focus, left to right.
    std::vector<QWidget*> focusOrder() const;

    bool sweeping() const { return sweepTimer_.isActive(); }
    // The sweep runs from the value where it stands, up first, Parameter::sweepSeconds each way,
    // one step at each of the display's frames, until stopped: by the button, by Escape in the
    // row, or by stopSweep().
    void startSweep();
    void stopSweep();

    // Test seam: the clock the sweep reads.
    void setClock(Clock clock);

    // Shows the parameter's value and range again, after the model was changed from outside.
    void showParameter();

signals:
    // The value changed: by a key, the slider (every step of a drag), the value field, the sweep,
    // or a new range that moved it.
    void valueChanged(double value);
    void rangeChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void connectControls();
    // Makes `value` the value (clamped and snapped), shows it and tells of the change.
    void moveTo(double value);
    void readValueField();
    void readRangeFields();
    void sweepFrame();
    // Says `message` in the line under the row and in the description of `field`; an empty
    // message clears the line.
    void say(const QString& message, QLineEdit* field);
    // After a change of the value: the field, the slider, and what a screen reader hears.
    void showValue();
    void placeSlider();
    // After the value was `before`: the sweep goes on from the new value, and a change is told.
    void changedFrom(double before);

    Parameter& parameter_;
    QTimer sweepTimer_;
    Clock clock_;
    double sweepStart_ = 0;
    std::chrono::milliseconds sweepStartTime_{0};
    // The field whose description holds the message, or null.
    QLineEdit* faultyField_ = nullptr;
    // Set while the row moves its own slider, so that the move is not taken for the user's.
    bool placingSlider_ = false;
};

// The rows of the formulas' parameters, one under the other, in the order the names appear.
class ParameterRows : public QWidget {
    Q_OBJECT
public:
    explicit ParameterRows(QWidget* parent = nullptr);
    ~ParameterRows() override;

    // Makes the rows those of `names` (see ParameterSet::follow): a row whose name stays keeps
    // its parameter, new names get new rows, and rows of names gone go. Returns whether the rows
    // changed; rowsChanged() then tells. Throws ParameterError, changing nothing, for more than
    // Expression::maxParameters names.
    bool follow(const std::vector<std::string>& names);

    ParameterSet& parameters() { return parameters_; }
    // The bindings for the formulas (see ParameterSet::table).
    ParameterTable table() { return parameters_.table(); }
    const std::vector<ParameterRow*>& rows() const { return rows_; }
    // The row of that name, or null.
    ParameterRow* row(std::string_view name) const;

    // The rows' controls that take the focus, row after row.
    std::vector<QWidget*> focusOrder() const;

    // Stops every sweep; returns whether one was running (an Escape of the page's own).
    bool stopSweeps();

signals:
    void valueChanged(const QString& name, double value);
    void rangeChanged(const QString& name);
    // The rows came or went: the focus order changed.
    void rowsChanged();

private:
    ParameterSet parameters_;
    std::vector<ParameterRow*> rows_;
};
