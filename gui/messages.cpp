#include "gui/messages.h"

#include "core/faults.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSpacerItem>
#include <QStyle>

#include <exception>

namespace {

// Ctrl+C on any control of a box copies its label's selection, or its whole text without one.
class CopyKey : public QObject {
public:
    explicit CopyKey(QMessageBox& box) : QObject(&box), box_(box) {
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

// Holds back what the user does to a window while boxes are open over it, as a modal box would,
// yet leaves its event loop, and with it a roll's frames and the window's close, running. A box
// that the toolkit makes modal would also block the close: the window's close button would be
// refused until the box was answered.
class BoxModality : public QObject {
public:
    static BoxModality& instance() {
        static BoxModality modality;
        return modality;
    }

    void opened(QMessageBox* box) {
        if (boxes_.isEmpty()) {
            qApp->installEventFilter(this);
        }
        boxes_.append(box);
        QObject::connect(box, &QDialog::finished, this, [this, box] { closed(box); });
        QObject::connect(box, &QObject::destroyed, this, [this, box] { closed(box); });
    }

    QList<QMessageBox*> boxesOver(const QWidget* window) const {
        QList<QMessageBox*> over;
        for (QMessageBox* box : boxes_) {
            if (box->parentWidget() == window) {
                over.append(box);
            }
        }
        return over;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isUserInput(event->type()) || !watched->isWidgetType()) {
            return QObject::eventFilter(watched, event);
        }
        const QList<QMessageBox*> over = boxesOver(static_cast<QWidget*>(watched)->window());
        if (over.isEmpty()) {
            return QObject::eventFilter(watched, event);
        }
        if (event->type() == QEvent::MouseButtonPress) {
            over.last()->raise();
            over.last()->activateWindow();
        }
        return true;
    }

private:
    static bool isUserInput(QEvent::Type type) {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::HoverLeave:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }

    void closed(QMessageBox* box) {
        if (boxes_.removeOne(box) && boxes_.isEmpty()) {
            qApp->removeEventFilter(this);
        }
    }

    QList<QMessageBox*> boxes_;
};

} // namespace

QString programTitle() {
    return QCoreApplication::translate("Messages", "Bumpwalk", "the program's name");
}

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    const QString title = programTitle();
    QWidget* const window = parent != nullptr ? parent->window() : nullptr;
    auto* const box = new QMessageBox(icon, title, text, QMessageBox::Ok, window);
    box->setTextFormat(Qt::PlainText);
    // The text can be selected, and Ctrl+C copies the selection, or the whole text without one.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    new CopyKey(*box);
    // A window manager cuts a title that is wider than the box: a spacer under the buttons holds
    // the box open far enough for the title in a title bar's font, its buttons and margins.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
        const int titleRoom = metrics.horizontalAdvance(title) * 2 +
                              4 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    // Once answered the box goes, and the window it held back takes the keys again.
    QObject::connect(box, &QDialog::finished, box, [box, window = QPointer<QWidget>(window)] {
        box->deleteLater();
        if (window != nullptr && window->isVisible()) {
            window->activateWindow();
        }
    });
    BoxModality::instance().opened(box);
    box->show();
}

void closeMessages(QWidget* window) {
    for (QMessageBox* box : BoxModality::instance().boxesOver(window)) {
        box->close();
    }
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
