#pragma once

// The min/max cell editors of the oscilloscope legends, the PEBB trees and
// the favourites tree: one commit rule that keeps a row's minimum strictly
// below its maximum, three delegates that differ in where they open editors.

#include <QItemDelegate>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QVector>

class MinMaxDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // The cell of the latest announced commit: receivers take it instead of
    // their view's current index, which a click elsewhere may already have moved.
    QModelIndex lastCommitted() const { return m_lastCommitted; }

    // Plain decimal number with "." and an optional exponent, whatever the
    // locale; false for any other text and for a value that is not finite.
    static bool readNumber(const QString &text, double *value);
    // A bound as the comparison reads it: 0 when it is no finite number.
    static double boundValue(const QString &text);

    QString minVal;
    QString maxVal;

signals:
    void vxUISigMinMaxChange(QString text);

public slots:
    void setMinVal(const QString &text) { minVal = text; }
    void setMaxVal(const QString &text) { maxVal = text; }

protected:
    enum class Editor { None, Label, Value };
    MinMaxDelegate(int minColumn, int maxColumn, QObject *parent);
    virtual Editor editorFor(const QModelIndex &index) const = 0;
    // False when an accepted value with a decimal point may not be written.
    virtual bool allowsDecimalPoint(const QModelIndex &) const { return true; }

private:
    void writeAsNumber(QAbstractItemModel *model, const QModelIndex &index) const;

    int m_minColumn;
    int m_maxColumn;
    mutable QPersistentModelIndex m_lastCommitted;
};

// Legend trees of the oscilloscope page: value editors on the Min and Max
// cells of signal rows, read-only labels on the other text cells.
class SpinBoxDelegate : public MinMaxDelegate
{
    Q_OBJECT
public:
    explicit SpinBoxDelegate(QObject *parent = nullptr);

protected:
    Editor editorFor(const QModelIndex &index) const override;
};

// PEBB trees: value editors on the Min and Max cells of every row.
class delegatePEBB : public MinMaxDelegate
{
    Q_OBJECT
public:
    explicit delegatePEBB(QObject *parent = nullptr);

protected:
    Editor editorFor(const QModelIndex &index) const override;
};

// Favourites tree: value editors on Min and Max of every row; rows of a fixed
// group of signals take whole numbers only.
class FavDelegate : public MinMaxDelegate
{
    Q_OBJECT
public:
    explicit FavDelegate(QObject *parent = nullptr);

    // Per recordable signal of the unit connected last: (language field,
    // text) pairs, one per language.
    QVector<QVector<QStringList>> languageTexts;

    // Whether the row named name belongs to the whole-number group.
    bool isWholeNumberRow(const QString &name) const;

protected:
    Editor editorFor(const QModelIndex &index) const override;
    bool allowsDecimalPoint(const QModelIndex &index) const override;
};
