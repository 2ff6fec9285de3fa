// The parameters' rows: the slider's keys, the value and range fields with their answers to bad
// input, the sweep on a clock of the test's own, Escape, what a screen reader hears, and rows
// that come and go with the formulas' names while the values stay.
#include "pages/roadswheels/parameterrow.h"
#include "platform/desktop.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

namespace {

// A number as the fields write it, in the locale's separator.
QString shown(double value) {
    // The separator comes from the running system, so the same tests hold where 2.5 is written
    // 2,5. Whole numbers are typed and expected as plain literals below, since no separator occurs
    // in them.
    return QString::fromStdString(parameterText(value, decimalSeparator()));
}

// Types `text` into the field as the user would, replacing what it held.
void type(QLineEdit* field, const QString& text) {
    // Selecting everything first lets the single Backspace empty the field whatever it held. That
    // keystroke is an edit of its own, and with an empty `text` it is the whole test: the "empty"
    // row of badValue relies on it.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    // One key event goes out per character, so a field that reads while the user types sees each
    // half-written text too: "1", "1e", "1e4" and so on before "1e400".
    QTest::keyClicks(field, text);
}

// Types `text` into the field and leaves it with Enter.
void enter(QLineEdit* field, const QString& text) {
    type(field, text);
    // The range and step fields take their text at this key, not while it is typed, so their tests
    // go through here. The value field has already read the text by then and uses Enter to show
    // the value it settled on.
    QTest::keyClick(field, Qt::Key_Return);
}

// A row of its own parameter, shown.
struct Fixture {
    // Declared before the row because the row is built on it and changes it in place. Members are
    // destroyed in reverse order, so the row goes first and never outlives its parameter.
    Parameter parameter{"n"};
    ParameterRow row{parameter};
    Fixture() {
        row.show();
        // Visibility, focus and geometry, which the tests below read, mean something only once the
        // window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&row));
    }
};

} // namespace

// QTest runs the private slots in the order they are declared, and a slot with a `_data` twin once
// per row of that data. Every run that uses a Fixture builds a new one, so it starts again from
// value 1, range -10 to 10 and step 0.
class TestParameterRow : public QObject {
    Q_OBJECT
private slots:
    void keysMoveTheValue_data();
    void keysMoveTheValue();
    void valueField();
    void badValue_data();
    void badValue();
    void rangeFields();
    void badRange_data();
    void badRange();
    void sweepsBackAndForth();
    void escapeStopsTheSweep();
    void screenReaderHearsNameAndValue();
    void focusGoesLeftToRight();
    void rowsComeAndGo();
};

// The moves start from 1 in a range 20 wide: an arrow goes a thousandth of the width, 0.02, and a
// page key a tenth, 2, hence 1.02 and 3.
void TestParameterRow::keysMoveTheValue_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("value");
    QTest::newRow("right") << int(Qt::Key_Right) << 1.02;
    QTest::newRow("left") << int(Qt::Key_Left) << 0.98;
    QTest::newRow("up") << int(Qt::Key_Up) << 1.02;
    QTest::newRow("down") << int(Qt::Key_Down) << 0.98;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 3.0;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << -1.0;
    QTest::newRow("home") << int(Qt::Key_Home) << -10.0;
    QTest::newRow("end") << int(Qt::Key_End) << 10.0;
}

void TestParameterRow::keysMoveTheValue() {
    QFETCH(int, key);
    QFETCH(double, value);
    Fixture f;
    QSignalSpy changed(&f.row, &ParameterRow::valueChanged);
    QTest::keyClick(f.row.slider, Qt::Key(key));
    QCOMPARE(f.parameter.value(), value);
    // The key changes the parameter, the field and the slider's position together, yet it must be
    // announced once: setting the slider to its new position may not come back as a second change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDouble(), value);
    QCOMPARE(f.row.valueField->text(), shown(value));
    QCOMPARE(f.row.slider->value(), f.parameter.positionOf(value));
}

void TestParameterRow::valueField() {
    Fixture f;
    QSignalSpy changed(&f.row, &ParameterRow::valueChanged);
    // From 1, "2" makes the value 2, the separator leaves it at 2, and the last digit makes it
    // 2.5. A text that reads as the value already held sends no signal, which is why three
    // keystrokes give two.
    type(f.row.valueField, shown(2.5));
    QCOMPARE(f.parameter.value(), 2.5);
    // A continuous range has 1000 slider positions, so 2.5 lies at (2.5 + 10) / 20 * 1000 = 625.
    QCOMPARE(f.row.slider->value(), 625);
    QVERIFY(f.row.messageLine->isHidden());
    // Every keystroke that leaves a number counts: "2", then "2.", then "2.5".
    QCOMPARE(changed.count(), 2);

    // With a step, a value between the grid's points goes to the nearest and the field shows it
    // once the user leaves it.
    enter(f.row.stepField, shown(0.5));
    // Counted from -10 in steps of 0.5, the neighbours of 3.3 are 3.0 and 3.5, and 3.5 is the
    // nearer.
    enter(f.row.valueField, shown(3.3));
    QCOMPARE(f.parameter.value(), 3.5);
    QCOMPARE(f.row.valueField->text(), shown(3.5));
}

void TestParameterRow::badValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("outside") << "15"
                             << "n = 15 lies outside its range from -10 to 10, continuous; it "
                                "stays 1.";
    QTest::newRow("not a number") << "abc"
                                  << "The value of n \"abc\" is not a number; n stays 1.";
    QTest::newRow("empty") << ""
                           << "The value of n is empty; n stays 1.";
    // The largest double is about 1.8e308, so this text is a well-formed number that no double can
    // hold, and it gets a message other than the one for "abc".
    QTest::newRow("too large") << "1e400"
                               << "n cannot take a number that large; it stays 1.";
}

void TestParameterRow::badValue() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    Fixture f;
    QSignalSpy changed(&f.row, &ParameterRow::valueChanged);
    // No Enter here: the message has to appear while the user is still in the field. The
    // half-typed texts must not move the value either; "15" passes through "1", which is the value
    // already held.
    type(f.row.valueField, text);
    QCOMPARE(f.parameter.value(), 1.0);
    QVERIFY(f.row.messageLine->isVisible());
    QCOMPARE(f.row.messageLine->text(), message);
    QCOMPARE(f.row.messageLine->accessibleName(), message);
    // The message is also the field's description, so a screen reader can give it while the focus
    // stays in the field.
    QCOMPARE(f.row.valueField->accessibleDescription(), message);
    // Leaving the field shows the value again; the line still says why.
    QTest::keyClick(f.row.valueField, Qt::Key_Return);
    QCOMPARE(f.row.valueField->text(), "1");
    QCOMPARE(f.row.messageLine->text(), message);
    // A good value clears the line.
    type(f.row.valueField, "4");
    QCOMPARE(f.parameter.value(), 4.0);
    QVERIFY(f.row.messageLine->isHidden());
    QCOMPARE(f.row.valueField->accessibleDescription(), QString());
    // The one signal belongs to the 4. Neither the bad text nor putting "1" back on Enter counts
    // as a change.
    QCOMPARE(changed.count(), 1);
}

void TestParameterRow::rangeFields() {
    Fixture f;
    QSignalSpy changed(&f.row, &ParameterRow::valueChanged);
    QSignalSpy ranged(&f.row, &ParameterRow::rangeChanged);
    // The value 1 falls below the new From and is moved up to 3, which sends the one valueChanged
    // of this setup. The later To and step leave 3 where it is, so they add to rangeChanged alone.
    enter(f.row.fromField, "3");
    QCOMPARE(f.parameter.from(), 3.0);
    QCOMPARE(f.parameter.value(), 3.0);
    QCOMPARE(f.row.valueField->text(), "3");
    enter(f.row.toField, "12");
    enter(f.row.stepField, "1");
    QCOMPARE(f.parameter.to(), 12.0);
    QCOMPARE(f.parameter.step(), 1.0);
    QCOMPARE(ranged.count(), 3);
    QCOMPARE(changed.count(), 1);
    // From 3 to 12 in steps of 1 there are 9 steps, so the slider runs from 0 to 9 and position p
    // stands for 3 + p. Position 5 is therefore the value 8.
    QCOMPARE(f.row.slider->maximum(), 9);
    QTest::keyClick(f.row.slider, Qt::Key_Right);
    QCOMPARE(f.parameter.value(), 4.0);
    QCOMPARE(f.row.slider->value(), 1);
    // The slider moved by the mouse or the wheel: every position is a value.
    f.row.slider->setValue(5);
    QCOMPARE(f.parameter.value(), 8.0);
    QCOMPARE(f.row.valueField->text(), "8");
}

void TestParameterRow::badRange_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString stays = "; its range stays from -10 to 10, continuous.";
    QTest::newRow("From above To")
        << "From"
        << "12"
        << "From must be below To, and n cannot run from 12 to 10" + stays;
    QTest::newRow("step larger than the range")
        << "Step"
        << "30"
        << "The step 30 of n is larger than its range from -10 to 10" + stays;
    QTest::newRow("negative step")
        << "Step"
        << "-1"
        << "The step of n cannot be negative (a step of 0 moves it continuously)" + stays;
    QTest::newRow("To not a number")
        << "To"
        << "x"
        << "To of n \"x\" is not a number; the range of n stays from -10 to 10, "
           "continuous.";
}

void TestParameterRow::badRange() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Fixture f;
    QSignalSpy ranged(&f.row, &ParameterRow::rangeChanged);
    // The row names its fields by their label and the parameter, such as "From_n", so the data can
    // pick one by text.
    auto* edit = f.row.findChild<QLineEdit*>(field + "_n");
    QVERIFY(edit);
    enter(edit, text);
    QCOMPARE(f.row.messageLine->text(), message);
    QCOMPARE(edit->accessibleDescription(), message);
    // Typing "12" into From passes through "1", and "30" into Step through "3", which would both
    // be good input. No signal and an untouched range show that these fields wait for Enter.
    QCOMPARE(ranged.count(), 0);
    QCOMPARE(f.parameter.from(), -10.0);
    QCOMPARE(f.parameter.to(), 10.0);
    QCOMPARE(f.parameter.step(), 0.0);
    QCOMPARE(f.parameter.value(), 1.0);
}

void TestParameterRow::sweepsBackAndForth() {
    Fixture f;
    // The row keeps the clock's function, and being declared first it outlives this local pointer.
    // The function's own copy of the pointer keeps the time alive for as long as the row may ask
    // for it.
    auto now = std::make_shared<std::chrono::milliseconds>(0);
    // Set before the click, because the sweep counts its time from the moment it starts, here 0.
    f.row.setClock([now] { return *now; });
    QSignalSpy changed(&f.row, &ParameterRow::valueChanged);
    QTest::mouseClick(f.row.sweepButton, Qt::LeftButton);
    QVERIFY(f.row.sweeping());
    QVERIFY(f.row.sweepButton->isChecked());
    QCOMPARE(f.row.sweepButton->accessibleName(), "Stop the sweep of n");
    // Up first, from where it stands, 4 s from one end to the other.
    *now = std::chrono::milliseconds(1000);
    // The sweep crosses 20 units in 4 s, 5 a second: 1 + 5 = 6 after 1 s, the top after 1.8 s, and
    // From 4 s later at 5.8 s. The macro runs the event loop until the row has read the new time,
    // and the value then holds still because the clock does.
    QTRY_COMPARE(f.parameter.value(), 6.0);
    *now = std::chrono::milliseconds(1800);
    QTRY_COMPARE(f.parameter.value(), 10.0);
    *now = std::chrono::milliseconds(5800);
    QTRY_COMPARE(f.parameter.value(), -10.0);
    QCOMPARE(f.row.valueField->text(), "-10");
    QVERIFY(changed.count() >= 3);
    QTest::mouseClick(f.row.sweepButton, Qt::LeftButton);
    QVERIFY(!f.row.sweeping());
    QCOMPARE(f.row.sweepButton->accessibleName(), "Sweep n back and forth between From and To");
    *now = std::chrono::milliseconds(7000);
    // A sweep still running would stand at -10 + 1.2 * 5 = -4 by now. The wait gives a leftover
    // timer the chance to show itself.
    QTest::qWait(50);
    QCOMPARE(f.parameter.value(), -10.0);
}

void TestParameterRow::escapeStopsTheSweep() {
    Fixture f;
    f.row.startSweep();
    QVERIFY(f.row.sweeping());
    QTest::keyClick(f.row.slider, Qt::Key_Escape);
    QVERIFY(!f.row.sweeping());
    f.row.startSweep();
    // Escape has to work from the text field as well as from the slider, so the second sweep is
    // stopped from there.
    QTest::keyClick(f.row.valueField, Qt::Key_Escape);
    QVERIFY(!f.row.sweeping());
    QVERIFY(!f.row.sweepButton->isChecked());
}

void TestParameterRow::screenReaderHearsNameAndValue() {
    Fixture f;
    enter(f.row.valueField, "4");
    // Qt owns the interface it returns, so the test does not delete it.
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(f.row.slider);
    QVERIFY(slider);
    QCOMPARE(slider->role(), QAccessible::Slider);
    // What is read out is the parameter's value, not the slider's own position, which for 4 would
    // be 700.
    QCOMPARE(slider->text(QAccessible::Name) + ", " + slider->text(QAccessible::Value),
             "Parameter n, 4");
    f.row.slider->setFocus();
    QTest::keyClick(f.row.slider, Qt::Key_PageDown);
    QCOMPARE(slider->text(QAccessible::Value), shown(2));
    QAccessibleValueInterface* value = slider->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toDouble(), 2.0);
    QCOMPARE(value->minimumValue().toDouble(), -10.0);
    QCOMPARE(value->maximumValue().toDouble(), 10.0);
    value->setCurrentValue(-2.5);
    QCOMPARE(f.parameter.value(), -2.5);
    QCOMPARE(f.row.valueField->text(), shown(-2.5));
    // A value set through accessibility is brought to the nearest end of the range, unlike a typed
    // one, which is refused with a message.
    value->setCurrentValue(50.0);
    QCOMPARE(f.parameter.value(), 10.0);
    for (QWidget* control : f.row.focusOrder()) {
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
}

void TestParameterRow::focusGoesLeftToRight() {
    Fixture f;
    const std::vector<QWidget*> order = f.row.focusOrder();
    QCOMPARE(order.size(), std::size_t(6));
    order.front()->setFocus();
    for (std::size_t k = 1; k < order.size(); ++k) {
        // Tab goes to whichever widget has the focus, so the loop follows the real tab chain and
        // would catch a control missing from focusOrder().
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[k]);
        QVERIFY(order[k]->geometry().left() > order[k - 1]->geometry().left());
    }
}

void TestParameterRow::rowsComeAndGo() {
    ParameterRows rows;
    rows.show();
    QSignalSpy changed(&rows, &ParameterRows::rowsChanged);
    QSignalSpy values(&rows, &ParameterRows::valueChanged);
    QVERIFY(rows.follow({"r", "n"}));
    QCOMPARE(rows.rows().size(), std::size_t(2));
    QCOMPARE(rows.focusOrder().size(), std::size_t(12));
    ParameterRow* n = rows.row("n");
    QVERIFY(n);
    enter(n->valueField, "4");
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toString(), "n");
    // The same names, in the same order, change nothing.
    QVERIFY(!rows.follow({"r", "n", "r"}));
    QCOMPARE(changed.count(), 1);

    QVERIFY(rows.follow({"n", "a"}));
    QCOMPARE(changed.count(), 2);
    // The same row object must survive the change of names; its value and its field's text stay
    // because it is moved, not built again.
    QCOMPARE(rows.row("n"), n);
    QCOMPARE(rows.row("r"), nullptr);
    QCOMPARE(rows.rows().front(), n);
    QCOMPARE(n->parameter().value(), 4.0);
    QCOMPARE(n->valueField->text(), "4");
    QCOMPARE(rows.row("a")->parameter().value(), 1.0);
    QVERIFY(n->geometry().top() < rows.row("a")->geometry().top());
    const ParameterTable table = rows.table();
    QCOMPARE(table.size(), std::size_t(2));
    // The table points at the values themselves and lists them in the rows' order, so its first
    // entry is n.
    QCOMPARE(*table[0].value, 4.0);

    // A sweeping row whose name goes stops with it.
    rows.row("a")->startSweep();
    QVERIFY(rows.follow({"n"}));
    QCOMPARE(rows.rows().size(), std::size_t(1));
    // Timers get time to fire after the sweeping row has gone; none may still reach it.
    QTest::qWait(40);
    n->startSweep();
    QVERIFY(rows.stopSweeps());
    // The result says whether a sweep was running, so a second call in a row gives false.
    QVERIFY(!rows.stopSweeps());

    std::vector<std::string> many;
    for (int k = 0; k < 27; ++k) {
        many.push_back("p" + std::to_string(k));
    }
    // One name over the limit of 26 refuses the whole list, and the rows from before stay as they
    // were.
    QVERIFY_THROWS_EXCEPTION(ParameterError, rows.follow(many));
    QCOMPARE(rows.rows().size(), std::size_t(1));
    QCOMPARE(rows.row("n"), n);
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestParameterRow)
#include "tst_parameterrow.moc"
