#include "gui/messages.h"

#include "core/faults.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpacerItem>
#include <QStyle>

#include <exception>

namespace {

// Ctrl+C on any control of a box copies its label's selection, or its whole text without one.
class CopyKey : public QObject {
public:
    explicit CopyKey(QMessageBox& box) : box_(box) {
        box.installEventFilter(this);
        for (QWidget* control : box.findChildren<QWidget*>()) {
            control->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            return QObject::eventFilter(watched, event);
        }
        const auto* const label = box_.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QString selected = label != nullptr ? label->selectedText() : QString();
        QGuiApplication::clipboard()->setText(selected.isEmpty() ? box_.text() : selected);
        return true;
    }

private:
    QMessageBox& box_;
};

} // namespace

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    const QString title = QString::fromLatin1(applicationTitle);
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // The text can be selected, and Ctrl+C copies the selection, or the whole text without one.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    CopyKey copy(box);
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
        message = QCoreApplication::translate("Messages", "Unexpected error");
    }
    resetFloatingPointState();
    // The typed formulas' messages are whole sentences with their own full stop.
    showMessage(parent, QMessageBox::Critical, message.endsWith('.') ? message : message + '.');
}
