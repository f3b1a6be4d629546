// The shared commit rule of the min/max cell editors and the three delegates.

#include "SpinBoxDelegate.h"

#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace {

// Signal positions of the whole-number group in a unit's language table.
constexpr int kWholeNumberRows[] = {15, 16, 24, 25, 26, 27, 28, 29};

} // namespace

// Each subclass passes the columns of its own min and max cells: 5 and 6, or 3 and 4.
MinMaxDelegate::MinMaxDelegate(int minColumn, int maxColumn, QObject *parent)
    : QItemDelegate(parent), m_minColumn(minColumn), m_maxColumn(maxColumn)
{
}

// Fails on text that is not a number, and on infinity and NaN; *value is only written on success.
bool MinMaxDelegate::readNumber(const QString &text, double *value)
{
    bool ok = false;
    // QString::toDouble reads the C form: "." only, no group separators.
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

// Unreadable text counts as 0; for example, "" or "abc" gives 0.
double MinMaxDelegate::boundValue(const QString &text)
{
    double v = 0.0;
    return readNumber(text, &v) ? v : 0.0;
}

// Editor::None gives no editor, so that cell cannot be edited.
QWidget *MinMaxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    switch (editorFor(index)) {
    case Editor::Value: {
        auto *edit = new QLineEdit(parent);
        auto *validator = new QDoubleValidator(edit);
        // The comparison reads "." only; a comma typed under another locale
        // would read 0.
        QLocale c = QLocale::c();
        // Group separators are refused as well, so "1,000" cannot be typed.
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        validator->setLocale(c);
        edit->setValidator(validator);
        return edit;
    }
    case Editor::Label:
        return new QLabel(parent);
    case Editor::None:
        break;
    }
    return nullptr;
}

void MinMaxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(text);
        // setEditorData is const, but it keeps the text shown when editing began. That text is
        // written back if the commit is refused.
        auto *self = const_cast<MinMaxDelegate *>(this);
        if (index.column() == m_minColumn)
            self->minVal = text;
        else if (index.column() == m_maxColumn)
            self->maxVal = text;
    } else if (auto *label = qobject_cast<QLabel *>(editor)) {
        label->setText(text);
    }
}

// Writes the cell's current text back as a double; for example, "2.5" gives 2.5 and "" gives 0.
void MinMaxDelegate::writeAsNumber(QAbstractItemModel *model, const QModelIndex &index) const
{
    model->setData(index, boundValue(index.data(Qt::DisplayRole).toString()), Qt::EditRole);
}

void MinMaxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *label = qobject_cast<QLabel *>(editor)) {
        model->setData(index, label->text(), Qt::EditRole);
        return;
    }
    auto *edit = qobject_cast<QLineEdit *>(editor);
    const bool isMin = index.column() == m_minColumn;
    if (!edit || (!isMin && index.column() != m_maxColumn))
        return;

    const QString text = edit->text();
    // A cleared field keeps the cell's previous value, written back as a number, and sends no
    // change signal.
    if (text.isEmpty()) {
        writeAsNumber(model, index);
        return;
    }

    const QModelIndex other = model->index(index.row(), isMin ? m_maxColumn : m_minColumn, index.parent());
    const double o = boundValue(other.data(Qt::DisplayRole).toString());
    double v = 0.0;
    // Text that is no finite number ("-", "1e", "1e999") is refused like a
    // value that breaks the order.
    const bool accepted = readNumber(text, &v) && (isMin ? v < o : o < v);
    if (!accepted)
        model->setData(index, isMin ? minVal : maxVal, Qt::EditRole);
    else if (text.contains(QLatin1Char('.')) && !allowsDecimalPoint(index))
        writeAsNumber(model, index);
    else
        model->setData(index, text, Qt::EditRole);

    m_lastCommitted = index;
    // Sends the text the cell holds after the write, which is the restored value when the entry
    // was refused.
    emit const_cast<MinMaxDelegate *>(this)->vxUISigMinMaxChange(index.data(Qt::DisplayRole).toString());
}

void MinMaxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                          const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

// ------------------------------------------------------------ the three

SpinBoxDelegate::SpinBoxDelegate(QObject *parent) : MinMaxDelegate(5, 6, parent) {}

// Only columns 0 to 6 get an editor. In signal rows (those with a parent), columns 5 and 6 get a
// number field and column 1 gets none. Every other cell gets a read-only label, including columns
// 5 and 6 of a top-level row.
MinMaxDelegate::Editor SpinBoxDelegate::editorFor(const QModelIndex &index) const
{
    const int c = index.column();
    const bool signalRow = index.parent().isValid();
    if (c > 6 || c < 0 || (c == 1 && signalRow))
        return Editor::None;
    if ((c == 5 || c == 6) && signalRow)
        return Editor::Value;
    return Editor::Label;
}

delegatePEBB::delegatePEBB(QObject *parent) : MinMaxDelegate(3, 4, parent) {}

MinMaxDelegate::Editor delegatePEBB::editorFor(const QModelIndex &index) const
{
    return index.column() == 3 || index.column() == 4 ? Editor::Value : Editor::None;
}

FavDelegate::FavDelegate(QObject *parent) : MinMaxDelegate(5, 6, parent) {}

MinMaxDelegate::Editor FavDelegate::editorFor(const QModelIndex &index) const
{
    return index.column() == 5 || index.column() == 6 ? Editor::Value : Editor::None;
}

// A row is whole-number when, at any listed position, the second text of a pair contains the
// signal name.
bool FavDelegate::isWholeNumberRow(const QString &name) const
{
    for (int k : kWholeNumberRows) {
        // Tables shorter than the group (20 signals in the bundled files)
        // simply have fewer members.
        if (k >= languageTexts.size())
            break;
        for (const QStringList &pair : languageTexts.at(k)) {
            if (pair.size() > 1 && pair.at(1).contains(name))
                return true;
        }
    }
    return false;
}

bool FavDelegate::allowsDecimalPoint(const QModelIndex &index) const
{
    // The signal name is read from column 2 of the edited row.
    return !isWholeNumberRow(index.sibling(index.row(), 2).data(Qt::DisplayRole).toString());
}
