// The second page's three actions: the trial calculation, Newton's method and the closed form.
#include "app/U_Bumpwalk.h"

#include "core/catenary.h"
#include "core/closedform.h"
#include "core/newton.h"
#include "core/numbertext.h"
#include "platform/desktop.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

void TForm1::CalcbtnClick() {
    readField(HEdt);
    readField(ArcEdt);
    const Real C = readField(CEdt);
    const Real A = readField(RangeEdt);
    if (ClearMemoFirst) {
        Memo1->clear();
    }
    const std::string separator = decimalSeparator();
    addLine(Memo1, formatText("When C=%6.2f and A=%6.2f then", {C, A}, separator));
    addLine(Memo1, formatText("        Height = C*(cosh(A/C)-1) =%6.2f", {CatenaryHeight(A, C)},
                              separator));
    addLine(Memo1, formatText("        Arc Len = C*sinh(A/C) =%6.2f", {CatenaryArcLength(A, C)},
                              separator));
    ClearMemoFirst = false;
}

void TForm1::NewtonsBtnClick() {
    Memo1->clear();
    ClearMemoFirst = true;
    const Real H = readField(HEdt);
    const Real S = readField(ArcEdt);
    readField(RangeEdt);
    Real C = readField(CEdt);
    if (C < 0) {
        C = -C;
    }
    if (C == 0) {
        C = 1;
    }
    Real A = readField(RangeEdt);
    if (A < 0) {
        A = -A;
    }
    if (A == 0) {
        A = 1;
    }
    const std::string separator = decimalSeparator();
    const NewtonResult result = solveNewton(
        H, S, A, C, separator, [this](const std::string& line) { addLine(Memo1, line); });
    if (!result.solved) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(applicationTitle),
                        QStringLiteral("No solution found"), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    CEdt->setText(QString::fromStdString(formatFixed(result.C, 2, 6, separator)));
    RangeEdt->setText(QString::fromStdString(formatFixed(result.A, 2, 6, separator)));
}

void TForm1::ZembriksBtnClick() {
    const Real H = readField(HEdt);
    const Real S = readField(ArcEdt);
    const ClosedFormResult result = solveClosedForm(H, S);
    Memo1->clear();
    ClearMemoFirst = true;
    const std::string separator = decimalSeparator();
    addLine(Memo1, formatText("For H=%6.2f and S=%6.2f, C=%6.3f and  A=%6.3f",
                              {H, S, result.C, result.A}, separator));
    addLine(Memo1, "");
    for (const char* line : DerivationLines) {
        addLine(Memo1, line);
    }
}
