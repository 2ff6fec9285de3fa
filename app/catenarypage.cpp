// The second page's three actions: the trial calculation, Newton's method and the closed form.
#include "app/U_Bumpwalk.h"

#include "app/texts.h"

#include "core/catenary.h"
#include "core/closedform.h"
#include "core/faults.h"
#include "core/newton.h"
#include "gui/messages.h"
#include "gui/numberfield.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const char* const rule = "------------------------------------------";

// Iterations from this one on are not logged.
constexpr int newtonLoggedIterations = 100;

} // namespace

// Computes height and arc length from A and C alone: the targets are read, but their values play
// no part in the trial. The start guesses A = 20 and C = 20 give a height of 20·(cosh 1 − 1) =
// 10.86 and an arc length of 20·sinh 1 = 23.50.
void TForm1::CalcbtnClick() {
    readField(HEdt);
    readField(ArcEdt);
    const Real C = readField(CEdt);
    const Real A = readField(RangeEdt);
    // Successive trials pile up in the log for comparison; only the first one after start-up,
    // Newton's method or the closed form clears it.
    if (ClearMemoFirst) {
        Memo1->clear();
        showResult({});
    }
    // Each line goes into the log as soon as it is computed: a fault in the next leaves it there.
    QStringList lines;
    const auto log = [&](const QString& line) {
        addLine(Memo1, line);
        lines << line;
    };
    log(lineText(CatenaryPage::tr("When C=%6.2f and A=%6.2f then"), {C, A}));
    log(lineText(CatenaryPage::tr("        Height = C*(cosh(A/C)-1) =%6.2f"),
                 {CatenaryHeight(A, C)}));
    log(lineText(CatenaryPage::tr("        Arc Len = C*sinh(A/C) =%6.2f"),
                 {CatenaryArcLength(A, C)}));
    // Reached only when both values were computed, so a first trial that fails midway leaves the
    // flag set and the next trial clears its partial log.
    ClearMemoFirst = false;
    showResult(lines.join(' ').simplified());
}

// The log is emptied before the fields are read, so an error in reading leaves it empty. The
// guesses are then made positive, refined step by step, and written back to their fields only on
// success.
void TForm1::NewtonsBtnClick() {
    Memo1->clear();
    showResult({});
    ClearMemoFirst = true;
    const Real H = readField(HEdt);
    const Real S = readField(ArcEdt);
    readField(RangeEdt);
    Real C = readField(CEdt);
    if (C < 0) {
        C = -C;
    }
    // Both formulas divide by C, so a zero guess starts from 1.
    if (C == 0) {
        C = 1;
    }
    Real A = readField(RangeEdt);
    if (A < 0) {
        A = -A;
    }
    // At A = 0 both derivatives of the height formula vanish, which would leave Newton's step
    // undefined.
    if (A == 0) {
        A = 1;
    }
    addLine(Memo1, lineText(CatenaryPage::tr("Initial Guesses: A=f%6.2f  C=%6.2f"), {A, C}));
    addLine(Memo1,
            lineText(CatenaryPage::tr("Initial Error: Height error=f%6.2f  Arc Len Error=%6.2f"),
                     {checked(CatenaryHeight(A, C) - H), checked(CatenaryArcLength(A, C) - S)}));
    addLine(Memo1, rule);
    const NewtonResult result = solveNewton(H, S, A, C, [this](const NewtonStep& step) {
        if (step.k < newtonLoggedIterations) {
            addLine(Memo1,
                    lineText(CatenaryPage::tr("#%2d Height error(f1)=%6.3f  f1'=%6.3f  Arclen "
                                              "error(f2)=%6.3f f2'=%6.3f "),
                             {step.k, step.f1, step.df1, step.f2, step.df2}));
            addLine(Memo1, lineText(CatenaryPage::tr("         nexta=%6.3f, nextc=%6.3f"),
                                    {step.A, step.C}));
        }
    });
    // The logged steps stay and both guess fields keep what the user typed.
    if (!result.solved) {
        const QString noSolution = CatenaryPage::tr("No solution found");
        showResult(noSolution);
        showMessage(this, QMessageBox::NoIcon, noSolution);
        return;
    }
    addLine(Memo1, rule);
    const QString solved = lineText(CatenaryPage::tr("Solved in %d iterations: A=%6.3f, C=%6.3f"),
                                    {result.iterations, result.A, result.C});
    const QString final =
        lineText(CatenaryPage::tr("Final: Height error=f%6.2f  Arc Len Error=%6.2f"),
                 {result.f1, result.f2});
    addLine(Memo1, solved);
    addLine(Memo1, final);
    showResult(solved + ". " + final.simplified());
    writeField(CEdt, result.C, 2, 6);
    writeField(RangeEdt, result.A, 2, 6);
}

// Solves before clearing the log, so an error thrown on the way leaves the earlier results
// standing.
void TForm1::ZembriksBtnClick() {
    const Real H = readField(HEdt);
    const Real S = readField(ArcEdt);
    const ClosedFormResult result = solveClosedForm(H, S);
    Memo1->clear();
    ClearMemoFirst = true;
    const QString found =
        lineText(CatenaryPage::tr("For H=%6.2f and S=%6.2f, C=%6.3f and  A=%6.3f"),
                 {H, S, result.C, result.A});
    addLine(Memo1, found);
    addLine(Memo1, "");
    for (const char* line : DerivationLines) {
        addLine(Memo1, *line == '\0' ? QString() : CatenaryPage::tr(line));
    }
    showResult(found.simplified());
}
