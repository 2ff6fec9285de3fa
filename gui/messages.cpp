#include "gui/messages.h"

#include "core/faults.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStyle>

#include <exception>

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    const QString title = QString::fromLatin1(applicationTitle);
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // The text can be selected, and Ctrl+C copies the selection, or the whole text without one.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* const copy = new QAction(&box);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(copy, &QAction::triggered, &box, [&box] {
        const auto* const label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QString selected = label != nullptr ? label->selectedText() : QString();
        QGuiApplication::clipboard()->setText(selected.isEmpty() ? box.text() : selected);
    });
    box.addAction(copy);
    // A window manager cuts a title that is wider than the box: a spacer under the buttons holds
    // the box open far enough for the title in a title bar's font, its buttons and margins.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
        const int titleRoom = metrics.horizontalAdvance(title) * 2 +
                              4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

void runGuarded(QWidget* parent, const std::function<void()>& action) {
    QString message;
    try {
        action();
        return;
    } catch (const BumpwalkError& error) {
        message = QString::fromStdString(error.message());
    } catch (const std::exception& error) {
        message = QString::fromStdString(error.what());
    } catch (...) {
        message = QStringLiteral("Unexpected error");
    }
    resetFloatingPointState();
    // The typed formulas' messages are whole sentences with their own full stop.
    showMessage(parent, QMessageBox::Critical, message.endsWith('.') ? message : message + '.');
}
