#pragma once

// One PEBB of a unit inside the PEBB view: a frame with the PEBB's build and
// type texts and a table of its signals (SC, Value, Unit, Min, Max).

#include <QFont>
#include <QModelIndex>
#include <QWidget>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;

class TreeView : public QWidget
{
    Q_OBJECT
public:
    explicit TreeView(int pebbNo, QWidget *parent = nullptr);

    QFont font9;
    QFont font8Bold;
    QVBoxLayout *mainLayout = nullptr;
    QString titleText;
    QGroupBox *frame = nullptr;
    QLabel *buildLabel = nullptr;
    QLabel *typeLabel = nullptr;
    QLabel *buildValueLabel = nullptr;
    QLabel *typeValueLabel = nullptr;
    QHBoxLayout *typeLayout = nullptr;
    QTableView *pebbTable = nullptr;
    QStandardItemModel *pebbModel = nullptr;
    QString pebbNoText;
    int pebbNo = 0;

signals:
    void vxUISigPEBBViewClicked(QModelIndex index, int pebbNo);

public slots:
    void vxUISlotPEBBViewClicked(const QModelIndex &index);
    void onLangTranslation(int language);

private:
    void setTexts();
};
