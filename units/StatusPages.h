#pragma once
// The read-only "Status" and "Fault Logger" pages: a title above a tree view
// on the selected unit's parameter model, installed in the controller's tabs.

#include "TreeModel.h"

#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>

class TabWidget;

// Shows top-level rows 2 (its first child only) and 6 of a unit's model.
class Status : public QWidget
{
    Q_OBJECT
public:
    Status(TabWidget *owner, QWidget *parent = nullptr);
    ~Status() override;

    void SetTitle(const QString &text);
    void SetTreeModel(TreeModel *model);
    QTreeView *view() const { return treeView; }
    QLabel *title() const { return titleLabel; }

public slots:
    void vxUIGetTreeModel(QStringList unitInfo, TreeModel *model);
    void vxUIsetUsermode(bool usermode);

private:
    // The title and view live in the controller's container, which may go
    // first at exit.
    QPointer<QLabel> titleLabel;
    QFont fonts;
    QPointer<QVBoxLayout> pageLayout;
    QPointer<QTreeView> treeView;
    TabWidget *owner = nullptr;
};

// Shows the trip log, top-level row 7, and keeps each unit's expanded nodes
// in its model.
class FaultLogger : public QWidget
{
    Q_OBJECT
public:
    FaultLogger(TabWidget *owner, QWidget *parent = nullptr);
    ~FaultLogger() override;

    void SetTitle(const QString &text);
    void SetTreeModel(TreeModel *model);
    void RestoreExpandedState();
    QTreeView *view() const { return treeView; }
    QLabel *title() const { return titleLabel; }
    TreeModel *shownModel() const { return model; }

public slots:
    void vxUIGetTreeModel(QStringList unitInfo, TreeModel *model);
    void vxUIsetUsermode(bool usermode);
    void UpdateExpandedTreeState(const QModelIndex &index);
    void UpdateCollapsedTreeState(const QModelIndex &index);

private:
    QPointer<QTreeView> treeView;
    QFont fonts;
    QPointer<QLabel> titleLabel;
    TabWidget *owner = nullptr;
    // Guarded: the unit and its model may go while the page still shows it.
    QPointer<TreeModel> model;
    QPointer<QVBoxLayout> pageLayout;
};
