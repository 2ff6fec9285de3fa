// One session of the program for valgrind's memcheck: start, draw, roll, the three page-two
// actions and one that fails with the error box, then close.
#include "app/startup.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto window = openProgramWindow();
    TForm1* const form = window.get();
    form->setFramePause(std::chrono::milliseconds(0));

    QTimer answerBoxes;
    QObject::connect(&answerBoxes, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeWindow())) {
            box->button(QMessageBox::Ok)->click();
        }
    });
    answerBoxes.start(10);

    QTimer::singleShot(0, form, [form] {
        form->Roadbtn->click();
        form->Rollbtn->click();
        form->Calcbtn->click();
        form->Button1->click();
        form->ZembriksBtn->click();
        form->HEdt->setText("x");
        form->Calcbtn->click();
        form->close();
    });
    return QApplication::exec();
}
