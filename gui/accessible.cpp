/*
 * Tells the toolkit's accessibility layer how three widget classes appear, through a factory that
 * picks a picture, link or table interface by class name. The table interface makes cell and
 * header interfaces on demand, registers each with the toolkit and keeps its id, so that the same
 * part is handed out again. Parts hold a weak pointer to the widget and read text, place and
 * marking from it when asked, while the table interface works from row and column counts that it
 * renews on a model change. Cells reach their headers by asking the toolkit for that table
 * interface.
 */
#include "gui/accessible.h"

#include "gui/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QMetaObject>
#include <QPointer>

#include <mutex>

namespace {

// A picture: a graphic, named and described by its widget.
class PictureInterface : public QAccessibleWidget {
public:
    explicit PictureInterface(QWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}
};

// The credit line: a link named by its text, pressed as if clicked.
class LinkInterface : public QAccessibleWidget {
public:
    explicit LinkInterface(StaticText* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        // A name set on the widget wins; the shown text is used only while none is set. The cast
        // holds because the constructor takes a StaticText.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const StaticText*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    // The click runs from the event loop, as the mouse's would: an error box it shows does not
    // hold up the assistive technology's request.
    void doAction(const QString& name) override {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // Weak, because the widget may be deleted between the request and the queued click.
        QPointer<StaticText> link = static_cast<StaticText*>(widget());
        QMetaObject::invokeMethod(
            link,
            [link] {
                if (link) {
                    link->click();
                }
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

class TableInterface;

// What the parts of the table share: the table they belong to, read-only and without children.
class TablePart : public QAccessibleInterface {
public:
    explicit TablePart(NumbersTable* table) : table_(table) {}

    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(table_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // Turns null when the table widget is deleted, so it is tested, mostly through isValid(),
    // before the table is used.
    QPointer<NumbersTable> table_;
};

// A row's or a column's header, named by the table's header text for it.
class HeaderInterface : public TablePart {
public:
    HeaderInterface(NumbersTable* table, Qt::Orientation orientation, int section)
        : TablePart(table), orientation_(orientation), section_(section) {}

    bool isValid() const override {
        // Checked against the widget's present size, not the size the header was made for: the
        // header of column 4 is valid with 5 columns and stops being so with 4.
        return table_ && section_ < (orientation_ == Qt::Horizontal ? table_->columnCount()
                                                                    : table_->rowCount());
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) {
            return {};
        }
        return table_->model()->headerData(section_, orientation_).toString();
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QHeaderView* header =
            orientation_ == Qt::Horizontal ? table_->horizontalHeader() : table_->verticalHeader();
        // The empty rectangle also makes state() report the header as invisible.
        if (header->isHidden()) {
            return {};
        }
        // The scrolling is already taken off, so only the viewport's place on the screen is added
        // below. A column 80 from the start, scrolled by 30, is at 50; with the viewport at (200,
        // 300) its rectangle starts at (250, 300).
        const int position = header->sectionViewportPosition(section_);
        const int size = header->sectionSize(section_);
        const QRect local = orientation_ == Qt::Horizontal
                                ? QRect(position, 0, size, header->height())
                                : QRect(0, position, header->width(), size);
        return local.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = rect().isEmpty();
        return state;
    }

private:
    Qt::Orientation orientation_;
    int section_;
};

// A cell: its text, selected while its row is the marked one, and no action of any kind.
class CellInterface : public TablePart, public QAccessibleTableCellInterface {
public:
    CellInterface(NumbersTable* table, int row, int column)
        : TablePart(table), row_(row), column_(column) {}

    bool isValid() const override {
        return table_ && row_ < table_->rowCount() && column_ < table_->columnCount();
    }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        const QAbstractItemModel* model = table_->model();
        switch (t) {
        case QAccessible::Name:
            return model->index(row_, column_).data().toString();
        case QAccessible::Description:
            // Column first, then row: a cell under the header Angle in the row headed 3 is
            // described as "Angle, 3".
            return model->headerData(column_, Qt::Horizontal).toString() + ", " +
                   model->headerData(row_, Qt::Vertical).toString();
        default:
            return {};
        }
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect local = table_->visualRect(table_->model()->index(row_, column_));
        return local.translated(table_->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.selected = isSelected();
        state.invisible = !isValid() || !table_->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The caller casts the void pointer back to the interface type, so it must point at that
        // base part of the object, which can lie at another address than the object itself.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return table_ && row_ == table_->markedRow(); }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int row_;
    int column_;
};

// The table: its cells are its children, row after row; the headers are reached through them
// and through the row and column descriptions. Selecting is not for the reader to do: the
// marked row follows the page.
class TableInterface : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableInterface(NumbersTable* table)
        : QAccessibleWidget(table, QAccessible::Table), rows_(table->rowCount()),
          columns_(table->columnCount()) {}
    // The parts have no object of their own whose deletion would release them, so the table has
    // the toolkit delete them.
    ~TableInterface() override { forgetParts(); }
    // A copy would hold the same ids and delete the same parts a second time.
    TableInterface(const TableInterface&) = delete;
    TableInterface& operator=(const TableInterface&) = delete;

    NumbersTable* numbers() const { return static_cast<NumbersTable*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return rows_ * columns_; }
    QAccessibleInterface* child(int index) const override {
        // Without columns childCount() is 0, so every index is turned away here before the
        // division by columns_.
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // With 3 columns, index 7 is row 2, column 1, and indexOfChild() gives 2 * 3 + 1 = 7 back.
        return cellAt(index / columns_, index % columns_);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        // Headers have no cell interface, and a cell of another table has another parent; neither
        // counts as a child.
        if (cell == nullptr || child->parent() != this) {
            return -1;
        }
        return cell->rowIndex() * columns_ + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The toolkit gives screen coordinates, indexAt() takes those of the viewport. The cell
        // found still goes through cellAt(), which gives null beyond the counts held here.
        const QModelIndex index =
            numbers()->indexAt(numbers()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
            return nullptr;
        }
        return part(Part::Cell, row, column);
    }
    int selectedCellCount() const override { return selectedRowCount() * columns_; }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const int row : selectedRows()) {
            for (int column = 0; column < columns_; ++column) {
                cells << cellAt(row, column);
            }
        }
        return cells;
    }
    QString columnDescription(int column) const override {
        return numbers()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QString rowDescription(int row) const override {
        return numbers()->model()->headerData(row, Qt::Vertical).toString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return columns_; }
    int rowCount() const override { return rows_; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        const int marked = numbers()->markedRow();
        // A mark beyond the held row count is left out as well, so selectedCells() gets no null
        // from cellAt() when the widget has grown and modelChange() has not run yet.
        return marked >= 0 && marked < rows_ ? QList<int>{marked} : QList<int>{};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Only a change of the table's size makes new parts: a cell's text is read when asked.
    void modelChange(QAccessibleTableModelChangeEvent*) override {
        // Comparing the number of children would not do: 10 rows of 4 and 5 rows of 8 both have
        // 40, but index 4 moves from row 1, column 0 to row 0, column 4.
        if (numbers()->rowCount() != rows_ || numbers()->columnCount() != columns_) {
            // Deletes every part, so a pointer got from child() or header() before this must not
            // be used after it.
            forgetParts();
            rows_ = numbers()->rowCount();
            columns_ = numbers()->columnCount();
        }
    }

    QAccessibleInterface* header(Qt::Orientation orientation, int section) const {
        return part(orientation == Qt::Horizontal ? Part::ColumnHeader : Part::RowHeader, section,
                    0);
    }

private:
    enum class Part { Cell, ColumnHeader, RowHeader };

    // The parts are made when first asked for and registered with the toolkit, which gives
    // each the identity that assistive technology refers to it by.
    QAccessibleInterface* part(Part kind, int a, int b) const {
        // The kind lies from bit 48 up, a in bits 16 to 47 and b below them, so keys stay distinct
        // while b is under 65536. Cell (2, 3) gives 2 * 65536 + 3 = 131075; the header of column 2
        // has kind 1 and b 0, which gives 2^48 + 131072.
        const quint64 key = (quint64(kind) << 48) | (quint64(quint32(a)) << 16) | quint32(b);
        auto found = parts_.constFind(key);
        if (found != parts_.constEnd()) {
            return QAccessible::accessibleInterface(*found);
        }
        QAccessibleInterface* made = nullptr;
        switch (kind) {
        case Part::Cell:
            made = new CellInterface(numbers(), a, b);
            break;
        case Part::ColumnHeader:
            made = new HeaderInterface(numbers(), Qt::Horizontal, a);
            break;
        case Part::RowHeader:
            made = new HeaderInterface(numbers(), Qt::Vertical, a);
            break;
        }
        // Registering hands the part over to the toolkit; from here on it is deleted by its id, in
        // forgetParts().
        parts_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    void forgetParts() {
        for (const QAccessible::Id id : std::as_const(parts_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
        parts_.clear();
    }

    int rows_;
    int columns_;
    // Mutable because the toolkit's lookups are const and parts are made during them.
    mutable QHash<quint64, QAccessible::Id> parts_;
};

// The toolkit keeps one interface per widget, so this finds the one that holds the parts, or has
// it made. The cast depends on interfaceFor() making a TableInterface for a NumbersTable.
TableInterface* tableOf(const NumbersTable* table) {
    return static_cast<TableInterface*>(
        QAccessible::queryAccessibleInterface(const_cast<NumbersTable*>(table)));
}

QList<QAccessibleInterface*> CellInterface::columnHeaderCells() const {
    if (!isValid()) {
        return {};
    }
    return {tableOf(table_)->header(Qt::Horizontal, column_)};
}

QList<QAccessibleInterface*> CellInterface::rowHeaderCells() const {
    if (!isValid()) {
        return {};
    }
    return {tableOf(table_)->header(Qt::Vertical, row_)};
}

// The toolkit asks with the name of the object's class and then with those of its base classes;
// null lets it go on looking. An interface made here belongs to the toolkit.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String("ImageView")) {
        return new PictureInterface(static_cast<QWidget*>(object));
    }
    // The role follows the class, so any StaticText is presented as a link. Only the string ties
    // this branch to the class: renaming the class means changing it here too.
    if (className == QLatin1String("StaticText")) {
        return new LinkInterface(static_cast<StaticText*>(object));
    }
    if (className == QLatin1String("NumbersTable")) {
        return new TableInterface(static_cast<NumbersTable*>(object));
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    // Shared by all calls: one that arrives from another thread during the first waits until the
    // factory is installed.
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(interfaceFor); });
}
