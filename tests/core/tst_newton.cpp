// Newton's method on its own: from the start values to the solution, the iterations it takes, and
// what it reports of each iteration.
#include "core/faults.h"
#include "core/newton.h"
#include "core/numbertext.h"

#include <QTest>

// Runs solveNewton for the A and C that give a bump the height H and half arc length S, checking
// both the result it returns and the steps it hands to a callback on the way.
class TestNewton : public QObject {
    Q_OBJECT
private slots:
    void runs_data();
    void runs();
    void reportsEveryIteration();
    void faultStopsAfterWhatWasReported();
};

// The iteration counts are exact, so a change in the order of the arithmetic or in the stopping
// test can show here even when the solution stays good. The expected A and C differ from row to
// row in the last decimals because the iteration stops within a tolerance, at a point that depends
// on the guesses.
void TestNewton::runs_data() {
    // The targets and guesses as typed, read as the fields read them.
    QTest::addColumn<QString>("H");
    QTest::addColumn<QString>("S");
    QTest::addColumn<QString>("A0");
    QTest::addColumn<QString>("C0");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("C");
    QTest::newRow("start values") << "10.355"
                                  << "25.0"
                                  << "20.0"
                                  << "20.0" << true << 8 << "22.033"
                                  << "24.994";
    QTest::newRow("close guesses") << "10.355"
                                   << "25.0"
                                   << "22.0"
                                   << "25.0" << true << 3 << "22.033"
                                   << "24.991";
    QTest::newRow("small guesses") << "10.355"
                                   << "25.0"
                                   << "5.0"
                                   << "5.0" << true << 13 << "22.033"
                                   << "24.991";
    QTest::newRow("tiny guesses") << "10.355"
                                  << "25.0"
                                  << "0.5"
                                  << "0.5" << true << 22 << "22.032"
                                  << "24.989";
    QTest::newRow("ones") << "10.355"
                          << "25.0"
                          << "1.0"
                          << "1.0" << true << 20 << "22.034"
                          << "24.996";
    // Guesses already right to three decimals still take one iteration, and it moves them: 22.033
    // becomes 22.034.
    QTest::newRow("the answer") << "10.355"
                                << "25.0"
                                << "22.033"
                                << "24.994" << true << 1 << "22.034"
                                << "24.998";
    QTest::newRow("large guesses") << "10.355"
                                   << "25.0"
                                   << "100.0"
                                   << "100.0" << false << 1001 << "24.998"
                                   << "1169.541";
    // The same 1001 iterations as the failed row above, but solved: the count alone does not tell
    // success from giving up.
    QTest::newRow("met on the last iteration") << "42.158"
                                               << "42.785"
                                               << "140.65"
                                               << "25.57" << true << 1001 << "3.138"
                                               << "0.641";
}

void TestNewton::runs() {
    QFETCH(QString, H);
    QFETCH(QString, S);
    QFETCH(QString, A0);
    QFETCH(QString, C0);
    QFETCH(bool, solved);
    QFETCH(int, iterations);
    QFETCH(QString, A);
    QFETCH(QString, C);
    // The point is passed explicitly, so the rows read the same under any locale.
    const auto read = [](const QString& text) { return readNumber(text.toStdString(), "."); };
    const NewtonResult result = solveNewton(read(H), read(S), read(A0), read(C0));
    QCOMPARE(result.solved, solved);
    QCOMPARE(result.iterations, iterations);
    if (!A.isEmpty()) {
        QCOMPARE(QString::fromStdString(formatFixed(result.A, 3, 0, ".")), A);
        QCOMPARE(QString::fromStdString(formatFixed(result.C, 3, 0, ".")), C);
    }
    // Only a solved run promises small errors; both must be strictly below the tolerance.
    if (solved) {
        QVERIFY(std::fabs(result.f1) < newtonTolerance);
        QVERIFY(std::fabs(result.f2) < newtonTolerance);
    }
}

void TestNewton::reportsEveryIteration() {
    std::vector<NewtonStep> steps;
    const NewtonResult result =
        solveNewton(readNumber("10.355", "."), 25, 20, 20,
                    [&steps](const NewtonStep& step) { steps.push_back(step); });
    // One report for each counted iteration, numbered from 1 without gaps.
    QCOMPARE(int(steps.size()), result.iterations);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        QCOMPARE(steps[k].k, int(k) + 1);
    }
    // A step carries A and C as they stand after its update, but f1 from before it. So the last
    // step matches the result, while the first one's f1 belongs to the guesses: 20 cosh(20/20) -
    // 20 = 10.862, less 10.355, is 0.507.
    QCOMPARE(steps.back().A, result.A);
    QCOMPARE(steps.back().C, result.C);
    // The first step's height error is that of the guesses themselves.
    QCOMPARE(QString::fromStdString(formatFixed(steps.front().f1, 3, 0, ".")), "0.507");
}

// Each step must reach the callback before the next iteration begins. If the reports were gathered
// and delivered at the end, the exception would lose them and the count would stay 0.
void TestNewton::faultStopsAfterWhatWasReported() {
    // Toward an arc length of 1e10 the first iteration takes A so far that the second one's
    // cosh overflows: the first was reported, and nothing after it.
    int reported = 0;
    QVERIFY_THROWS_EXCEPTION(
        OverflowError,
        solveNewton(10.355L, 1e10L, 20, 20, [&reported](const NewtonStep&) { ++reported; }));
    QCOMPARE(reported, 1);
}

QTEST_GUILESS_MAIN(TestNewton)
#include "tst_newton.moc"
