// The second page's three actions through the real buttons: what they write into the memo and
// the fields, and what is left after each fault.
#include "testsupport.h"

#include <QLineEdit>
#include <QTest>

namespace {

// The texts of the four input fields as a user would type them. They are strings, not numbers, so
// that a row can hold text that does not read, and so that a test can compare the fields
// afterwards character by character.
struct Fields {
    QString H, S, A, C;
};

// S goes into the field for the arc length and A into the one for the range; the same order H, S,
// A, C holds in fields().
void setFields(TForm1& form, const Fields& f) {
    form.HEdt->setText(f.H);
    form.ArcEdt->setText(f.S);
    form.RangeEdt->setText(f.A);
    form.CEdt->setText(f.C);
}

// Gives the texts in the order of Fields, so that a row's input can be compared with what a run
// left behind.
QStringList fields(const TForm1& form) {
    return {form.HEdt->text(), form.ArcEdt->text(), form.RangeEdt->text(), form.CEdt->text()};
}

// Clicks the button and answers the boxes it shows; returns their texts.
QStringList click(QPushButton* button) {
    // Must exist before the click: the handler shows its box during mouseClick, and the catcher
    // answers it so that the call can return.
    BoxCatcher catcher;
    QTest::mouseClick(button, Qt::LeftButton);
    QStringList texts;
    // The texts come in the order the boxes were shown; an empty list means that the action raised
    // none.
    for (const ShownBox& box : catcher.boxes) {
        texts << box.text;
    }
    return texts;
}

// The three arithmetic faults the rows tell apart: a nonzero number divided by zero, an undefined
// result such as 0/0, and a result too large to hold.
const QString divisionByZero = "Floating point division by zero.";
const QString invalidOperation = "Invalid floating point operation.";
const QString overflow = "Floating point overflow.";

} // namespace

// Lets Qt Test carry Fields in a data column. The macro has to stand outside the unnamed
// namespace, at global scope.
Q_DECLARE_METATYPE(Fields)

class TestPage2 : public QObject {
    Q_OBJECT
private slots:
    // The default locale belongs to the whole process. Left at German by a row of trialValues, it
    // would make later tests read and write numbers with a comma.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void trialReplacesThenAppends();
    void trialValues_data();
    void trialValues();
    void trialFaults_data();
    void trialFaults();
    void newtonFromTheStartValues();
    void newtonIterationCounts_data();
    void newtonIterationCounts();
    void newtonThatDoesNotConverge();
    void newtonSolvedOnItsLastIteration();
    void newtonFaults_data();
    void newtonFaults();
    void closedFormFromTheStartValues();
    void closedFormFaults_data();
    void closedFormFaults();
};

void TestPage2::trialReplacesThenAppends() {
    auto form = makeForm();
    QVERIFY(click(form->Calcbtn).isEmpty());
    // With A/C = 1 the height is 20*(1.5431-1) = 10.86 and the arc 20*1.1752 = 23.50.
    const QStringList three{"When C= 20.00 and A= 20.00 then",
                            "        Height = C*(cosh(A/C)-1) = 10.86",
                            "        Arc Len = C*sinh(A/C) = 23.50"};
    QCOMPARE(memoLines(form->Memo1), three);
    // A finished trial clears the flag, and that is why the next one appends instead of replacing.
    QVERIFY(!form->ClearMemoFirst);
    click(form->Calcbtn);
    QCOMPARE(memoLines(form->Memo1), three + three);
}

void TestPage2::trialValues_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("C");
    QTest::addColumn<QStringList>("lines");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("near the solution") << english << "22.03"
                                       << "25"
                                       << QStringList{"When C= 25.00 and A= 22.03 then",
                                                      "        Height = C*(cosh(A/C)-1) = 10.35",
                                                      "        Arc Len = C*sinh(A/C) = 24.99"};
    // The cosh ignores the sign of A and the sinh follows it: the height stays 10.35 and the arc
    // becomes -24.99. Numbers are padded to six characters, so the minus takes the place of the
    // blank.
    QTest::newRow("negative A") << english << "-22.03"
                                << "25"
                                << QStringList{"When C= 25.00 and A=-22.03 then",
                                               "        Height = C*(cosh(A/C)-1) = 10.35",
                                               "        Arc Len = C*sinh(A/C) =-24.99"};
    // A/C is negative again, but now the factor C is too: the height turns negative, while in the
    // arc the two signs cancel.
    QTest::newRow("negative C") << english << "22.03"
                                << "-25"
                                << QStringList{"When C=-25.00 and A= 22.03 then",
                                               "        Height = C*(cosh(A/C)-1) =-10.35",
                                               "        Arc Len = C*sinh(A/C) = 24.99"};
    // The locale governs reading and writing alike. Blanks around a number are accepted, and so is
    // a decimal comma with no digit after it.
    QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << " 22,03 "
                           << "25,"
                           << QStringList{"When C= 25,00 and A= 22,03 then",
                                          "        Height = C*(cosh(A/C)-1) = 10,35",
                                          "        Arc Len = C*sinh(A/C) = 24,99"};
}

void TestPage2::trialValues() {
    QFETCH(QLocale, locale);
    QFETCH(QString, A);
    QFETCH(QString, C);
    QFETCH(QStringList, lines);
    // Set before the form is made, so that everything in the row happens under one locale.
    QLocale::setDefault(locale);
    auto form = makeForm();
    form->RangeEdt->setText(A);
    form->CEdt->setText(C);
    QCOMPARE(click(form->Calcbtn), QStringList{});
    QCOMPARE(memoLines(form->Memo1), lines);
}

// The lines are the whole memo after the fault, and the last column is the flag that decides
// whether the next trial replaces it.
void TestPage2::trialFaults_data() {
    QTest::addColumn<Fields>("input");
    QTest::addColumn<bool>("afterATrial");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("clearMemoFirst");
    const QStringList earlier{"When C= 20.00 and A= 20.00 then",
                              "        Height = C*(cosh(A/C)-1) = 10.86",
                              "        Arc Len = C*sinh(A/C) = 23.50"};
    // The heading is written before 20/0 is computed, so it stays in the memo. The flag is cleared
    // only by a finished trial; here it is still true, and the next trial will replace the lone
    // heading.
    QTest::newRow("C = 0") << Fields{"10.355", "25", "20", "0"} << false << divisionByZero
                           << QStringList{"When C=  0.00 and A= 20.00 then"} << true;
    // The trial before has cleared the flag, so the heading is added below the earlier lines.
    QTest::newRow("C = 0 after a trial")
        << Fields{"10.355", "25", "20", "0"} << true << divisionByZero
        << earlier + QStringList{"When C=  0.00 and A= 20.00 then"} << false;
    // Here the quotient is 0/0, which is undefined and so gives a different message from 20/0.
    QTest::newRow("A = C = 0") << Fields{"10.355", "25", "0", "0"} << false << invalidOperation
                               << QStringList{"When C=  0.00 and A=  0.00 then"} << true;
    // A/C is a million, far beyond what cosh can return. The number in the heading is wider than
    // six characters and is written in full, not cut.
    QTest::newRow("huge A/C") << Fields{"10.355", "25", "1e6", "1"} << false << overflow
                              << QStringList{"When C=  1.00 and A=1000000.00 then"} << true;
    QTest::newRow("huge negative A/C")
        << Fields{"10.355", "25", "-1e6", "1"} << false << overflow
        << QStringList{"When C=  1.00 and A=-1000000.00 then"} << true;
    // With all four fields bad, the message shows which is read first: H. The memo keeps its
    // earlier lines, since reading comes before any writing.
    QTest::newRow("H not a number")
        << Fields{"x", "y", "z", "w"} << true << "'x' is not a valid floating point value."
        << earlier << false;
    // H and S must read although the trial's lines use only A and C. An empty field counts as not
    // a number.
    QTest::newRow("S not a number")
        << Fields{"10", "", "z", "w"} << true << "'' is not a valid floating point value."
        << earlier << false;
    QTest::newRow("C read before A")
        << Fields{"10", "25", "z", "w"} << true << "'w' is not a valid floating point value."
        << earlier << false;
    // The NUL is added as a QChar because a string literal would end there. The message must show
    // the text behind it too, not stop at the NUL.
    const QString withNul = QString("+308") + QChar(0) + "1";
    QTest::newRow("NUL in a field")
        << Fields{"10", withNul, "20", "20"} << true
        << "'" + withNul + "' is not a valid floating point value." << earlier << false;
    // A blank inside a number is a fault, unlike the blanks around it in the comma row of
    // trialValues.
    QTest::newRow("A not a number")
        << Fields{"10", "25", "2 0", "20"} << true << "'2 0' is not a valid floating point value."
        << earlier << false;
}

void TestPage2::trialFaults() {
    QFETCH(Fields, input);
    QFETCH(bool, afterATrial);
    QFETCH(QString, message);
    QFETCH(QStringList, lines);
    QFETCH(bool, clearMemoFirst);
    auto form = makeForm();
    if (afterATrial) {
        click(form->Calcbtn);
    }
    setFields(*form, input);
    // Exactly one box is expected; a second message would fail the comparison as well.
    QCOMPARE(click(form->Calcbtn), QStringList{message});
    QCOMPARE(memoLines(form->Memo1), lines);
    QCOMPARE(form->ClearMemoFirst, clearMemoFirst);
    // The outer parentheses keep the commas of the braced list from being taken as separate
    // arguments of the macro.
    QCOMPARE(fields(*form), (QStringList{input.H, input.S, input.A, input.C}));
}

void TestPage2::newtonFromTheStartValues() {
    auto form = makeForm();
    // Fills the memo and clears the flag first, so the line count below proves that the solver
    // starts with an empty memo even then.
    click(form->Calcbtn);
    QCOMPARE(click(form->Button1), QStringList{});
    const QStringList lines = memoLines(form->Memo1);
    // Three opening lines, two for each of the 8 iterations and three closing ones: 22.
    QCOMPARE(lines.size(), 3 + 8 * 2 + 3);
    QCOMPARE(lines[0], QString("Initial Guesses: A=f 20.00  C= 20.00"));
    // The errors are computed minus wanted values: 10.862-10.355 = 0.51 for the height and
    // 23.504-25 = -1.50 for the arc.
    QCOMPARE(lines[1], QString("Initial Error: Height error=f  0.51  Arc Len Error= -1.50"));
    QCOMPARE(lines[2], QString(42, '-'));
    QVERIFY(lines[3].startsWith("# 1 Height error(f1)= 0.507  f1'="));
    QVERIFY(lines[3].endsWith(' '));
    QVERIFY(lines[4].startsWith("         nexta="));
    // The closing lines start at index 19, after 3 opening lines and 16 for the iterations.
    QCOMPARE(lines.mid(19),
             (QStringList{QString(42, '-'), "Solved in 8 iterations: A=22.033, C=24.994",
                          "Final: Height error=f  0.00  Arc Len Error=  0.00"}));
    // The solution goes back into the fields with two decimals, padded to six characters: 24.994
    // becomes 24.99 with a blank before it.
    QCOMPARE(form->CEdt->text(), QString(" 24.99"));
    QCOMPARE(form->RangeEdt->text(), QString(" 22.03"));
    QVERIFY(form->ClearMemoFirst);
    // The fields' leading blanks read back: a trial from them replaces the log.
    click(form->Calcbtn);
    QCOMPARE(memoLines(form->Memo1).first(), QString("When C= 24.99 and A= 22.03 then"));
}

void TestPage2::newtonIterationCounts_data() {
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("C");
    QTest::addColumn<int>("iterations");
    // The solution for the start values of H and S is near A = 22.033 and C = 24.994, so the count
    // grows with the distance of the guesses from there.
    QTest::newRow("22 and 25") << "22"
                               << "25" << 3;
    QTest::newRow("5 and 5") << "5"
                             << "5" << 13;
    QTest::newRow("0.5 and 0.5") << "0.5"
                                 << "0.5" << 22;
    QTest::newRow("1 and 1") << "1"
                             << "1" << 20;
    // The same count as for 1 and 1, because a guess of 0 is replaced by 1. Left at 0, the
    // quotient A/C could not be computed.
    QTest::newRow("zero guesses run as 1") << "0"
                                           << "0" << 20;
    // The signs are dropped, so this runs like 22 and 25 and needs the same 3 iterations.
    QTest::newRow("negative guesses run as positive") << "-22"
                                                      << "-25" << 3;
    // Even a solution given as the guess takes one iteration, which is counted and logged.
    QTest::newRow("already solved") << "22.033"
                                    << "24.994" << 1;
}

void TestPage2::newtonIterationCounts() {
    QFETCH(QString, A);
    QFETCH(QString, C);
    QFETCH(int, iterations);
    auto form = makeForm();
    form->RangeEdt->setText(A);
    form->CEdt->setText(C);
    QCOMPARE(click(form->Button1), QStringList{});
    const QStringList lines = memoLines(form->Memo1);
    // Holds for runs short enough to be logged completely: 3 iterations give 3+6+3 = 12 lines.
    QCOMPARE(lines.size(), 3 + 2 * iterations + 3);
    QVERIFY2(
        lines[lines.size() - 2].startsWith(QString("Solved in %1 iterations: ").arg(iterations)),
        qPrintable(lines[lines.size() - 2]));
}

void TestPage2::newtonThatDoesNotConverge() {
    auto form = makeForm();
    form->RangeEdt->setText("100");
    form->CEdt->setText("100");
    // The catcher is used directly, not through click(), because the box's title, icon, format and
    // buttons are checked too.
    BoxCatcher catcher;
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    QCOMPARE(catcher.boxes[0].text, QString("No solution found"));
    QCOMPARE(catcher.boxes[0].format, Qt::PlainText);
    QCOMPARE(catcher.boxes[0].title, QString("Bumpwalk"));
    QCOMPARE(catcher.boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(catcher.boxes[0].buttons, 1);
    const QStringList lines = memoLines(form->Memo1);
    // The log stops after 99 iterations although the run goes on: 3+198 = 201 lines, with no
    // closing lines because nothing was solved.
    QCOMPARE(lines.size(), 3 + 99 * 2);
    QVERIFY(lines.last().startsWith("         nexta="));
    // Without a solution the fields keep the guesses exactly as typed.
    QCOMPARE(fields(*form), (QStringList{"10.355", "25.0", "100", "100"}));
}

void TestPage2::newtonSolvedOnItsLastIteration() {
    // These targets lie so close together that the run needs all 1001 iterations; the last one
    // meets the tolerance, so the run is solved.
    auto form = makeForm();
    setFields(*form, {"42.158", "42.785", "140.65", "25.57"});
    QCOMPARE(click(form->Button1), QStringList{});
    const QStringList lines = memoLines(form->Memo1);
    // Only the first 99 iterations are logged here as well, but now the three closing lines
    // follow: 204 in all.
    QCOMPARE(lines.size(), 3 + 99 * 2 + 3);
    QVERIFY2(lines[lines.size() - 2].startsWith("Solved in 1001 iterations: "),
             qPrintable(lines[lines.size() - 2]));
    // The solution was written back, so the field no longer holds the guess.
    QVERIFY(form->CEdt->text() != "25.57");
}

void TestPage2::newtonFaults_data() {
    QTest::addColumn<Fields>("input");
    QTest::addColumn<QString>("message");
    // Counts what remains in the memo and so tells how far the run came: 0 when a field does not
    // read, 1 when the initial error cannot be computed, 3 when the first iteration fails.
    QTest::addColumn<int>("linesLeft");
    QTest::newRow("H not a number")
        << Fields{"h", "25", "20", "20"} << "'h' is not a valid floating point value." << 0;
    QTest::newRow("S not a number")
        << Fields{"10", "s", "20", "20"} << "'s' is not a valid floating point value." << 0;
    // The solver reads A before C, the other way round from the trial.
    QTest::newRow("A tested before C")
        << Fields{"10", "25", "a", "c"} << "'a' is not a valid floating point value." << 0;
    QTest::newRow("C not a number")
        << Fields{"10", "25", "20", "c"} << "'c' is not a valid floating point value." << 0;
    // So thin a bump has no slope: the height is 0 for C and C + 0.01 alike.
    QTest::newRow("zero slope") << Fields{"10.355", "25", "1e-300", "20"} << divisionByZero << 3;
    // With H = 0 the height error is 0 as well, so the step is 0/0 instead of a nonzero error
    // divided by 0.
    QTest::newRow("zero slope and zero error")
        << Fields{"0", "25", "1e-300", "20"} << invalidOperation << 3;
    // The guesses are written first; the initial error already needs the cosh of a million, so
    // only one line is left.
    QTest::newRow("overflow") << Fields{"10.355", "25", "1e6", "1"} << overflow << 1;
}

void TestPage2::newtonFaults() {
    QFETCH(Fields, input);
    QFETCH(QString, message);
    QFETCH(int, linesLeft);
    auto form = makeForm();
    click(form->Calcbtn);
    setFields(*form, input);
    QCOMPARE(click(form->Button1), QStringList{message});
    const QString text = form->Memo1->toPlainText();
    // An empty memo has no line breaks, just like a memo with one line, so it is told apart before
    // adding 1.
    QCOMPARE(text.isEmpty() ? 0 : int(text.count('\n')) + 1, linesLeft);
    // The trial before had cleared the flag, so the solver sets it again even when it fails, and
    // the next trial starts afresh.
    QVERIFY(form->ClearMemoFirst);
    QCOMPARE(fields(*form), (QStringList{input.H, input.S, input.A, input.C}));
}

void TestPage2::closedFormFromTheStartValues() {
    auto form = makeForm();
    click(form->Calcbtn);
    QCOMPARE(click(form->ZembriksBtn), QStringList{});
    const QStringList lines = memoLines(form->Memo1);
    QCOMPARE(lines.size(), 25);
    // The trial's two formulas solve to C = (S²-H²)/(2H) = 517.774/20.71 = 25.001. The solver's
    // 24.994 differs a little because it stops at its tolerance. H is shown with two decimals, so
    // 10.355 reads 10.36.
    QCOMPARE(lines[0], QString("For H= 10.36 and S= 25.00, C=25.001 and  A=22.035"));
    QCOMPARE(lines[1], QString());
    QCOMPARE(lines[2], QString("Derivation (thanks to Zembrik)"));
    QCOMPARE(lines[3], QString(47, '-'));
    QCOMPARE(
        lines[24],
        QString("Also e^(a/c)=u {Eq 1}by definition which implies that a/c=ln(u) so a=c*ln(u)."));
    // Unlike the solver, this action writes its result only into the memo; the fields stay as they
    // were.
    QCOMPARE(fields(*form), (QStringList{"10.355", "25.0", "20.0", "20.0"}));
    QVERIFY(form->ClearMemoFirst);
    click(form->Calcbtn);
    // The 25 lines are replaced, not added to, because the flag was set.
    QCOMPARE(memoLines(form->Memo1).size(), 3);
}

// The rows follow from C = (S²-H²)/(2H), u = (S+H)/(S-H) and A = C*ln(u): each makes a divisor
// zero, a logarithm impossible or a value too large, or does not read.
void TestPage2::closedFormFaults_data() {
    QTest::addColumn<QString>("H");
    QTest::addColumn<QString>("S");
    QTest::addColumn<QString>("message");
    QTest::newRow("S = H") << "10"
                           << "10" << divisionByZero;
    QTest::newRow("S = H = 0") << "0"
                               << "0" << invalidOperation;
    // Here u is 1 and harmless; the fault is in C, where 625 is divided by 0.
    QTest::newRow("H = 0") << "0"
                           << "25" << divisionByZero;
    // u = 10/-10 = -1, and a negative number has no real logarithm. The next row is the same case
    // with u = 15/-5 = -3.
    QTest::newRow("S = 0") << "10"
                           << "0" << invalidOperation;
    QTest::newRow("0 < S < H") << "10"
                               << "5" << invalidOperation;
    // u = 0/-10 = 0. The logarithm of zero is a pole, which is reported as a division by zero and
    // not as an invalid operation.
    QTest::newRow("S = -H") << "5"
                            << "-5" << divisionByZero;
    // Both numbers still read, though they lie far beyond the largest double, about 1.8e308; the
    // fault comes from computing with them.
    QTest::newRow("overflow") << "1e4932"
                              << "1.1e4932" << overflow;
    QTest::newRow("H not a number") << "ten"
                                    << "25"
                                    << "'ten' is not a valid floating point value.";
    // Under the C locale that cleanup restores, a comma does not belong to a number.
    QTest::newRow("S not a number") << "10"
                                    << "25,0"
                                    << "'25,0' is not a valid floating point value.";
}

void TestPage2::closedFormFaults() {
    QFETCH(QString, H);
    QFETCH(QString, S);
    QFETCH(QString, message);
    auto form = makeForm();
    click(form->Calcbtn);
    const QString before = form->Memo1->toPlainText();
    form->HEdt->setText(H);
    form->ArcEdt->setText(S);
    QCOMPARE(click(form->ZembriksBtn), QStringList{message});
    // A fault leaves the memo untouched, unlike in the other two actions: the solver clears it
    // first and the trial may leave its heading.
    QCOMPARE(form->Memo1->toPlainText(), before);
    // Still false from the trial before, so a further trial would append to the lines that were
    // kept.
    QVERIFY(!form->ClearMemoFirst);
    QCOMPARE(fields(*form), (QStringList{H, S, "20.0", "20.0"}));
}

QTEST_MAIN(TestPage2)
#include "tst_page2.moc"
