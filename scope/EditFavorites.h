#pragma once

// The favourites dialog with its four named sets of oscilloscope signals, the
// small dialog that picks a signal to add, and the row type both share.

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QVector>

class FavDelegate;
class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTreeView;
class VXButton;

// One favourite: name, empty, unit, minimum, maximum, auto-scale mark ("A"
// or empty). Readers need six entries and ignore more.
using FavouriteRow = QStringList;

class AddFavParam : public QDialog
{
    Q_OBJECT
public:
    explicit AddFavParam(QWidget *parent = nullptr);

    QComboBox *paramCombo = nullptr;
    VXButton *okBtn = nullptr;
    VXButton *cancelBtn = nullptr;

public slots:
    void onLangTranslation(int language);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_paramLabel = nullptr;
};

class EditFavorites : public QDialog
{
    Q_OBJECT
public:
    explicit EditFavorites(QWidget *parent = nullptr);
    ~EditFavorites() override;

    static constexpr int SetCount = 4;

    QList<QStandardItemModel *> setModels;
    QStringList setNames;
    QComboBox *setCombo = nullptr;
    QLineEdit *setNameEdit = nullptr;
    QComboBox *modeCombo = nullptr;
    QComboBox *unitCombo = nullptr;
    QTreeView *favTreeView = nullptr;
    VXButton *addBtn = nullptr;
    VXButton *removeBtn = nullptr;
    VXButton *saveBtn = nullptr;
    VXButton *applyBtn = nullptr;
    VXButton *renameBtn = nullptr;
    AddFavParam *addFavParam = nullptr;
    FavDelegate *favDelegate = nullptr;
    QVector<QVector<QStringList>> languageTexts;
    QList<QList<QStringList>> storedRows;
    QStringList storedSetNames;
    int storedSetIndex = 0;
    int storedUnitIndex = -1;

    // The rows of set setIndex as FavouriteRows (entry 1 always empty).
    QList<FavouriteRow> setRows(int setIndex) const;
    // Replaces the language table of the dialog and of its delegate.
    void setLanguageTexts(const QVector<QVector<QStringList>> &texts);
    // Enables or disables the buttons that need a unit (Add, Save, Apply).
    void setUnitButtonsEnabled(bool enabled);

signals:
    void vxUISigFavOkClicked();
    void vxUISigFavCancelClicked();
    void vxUISigModeComboChanged(int index);
    void vxUISigGetAddFavParamList();
    void vxUISigAddFavOkClicked();
    void bringAppToForeGround();

public slots:
    void vxUISetComboChanged(int index);
    void vxUISlotReNameClicked();
    void vxUISlotTreeClicked(const QModelIndex &index);
    void vxUISlotFavAddClicked();
    void vxUISlotFavRemoveClicked();
    void vxUISlotAddFavOkClicked();
    void vxUISlotAddFavCancelClicked();
    void vxUIStoreData();
    void vxUISlotSaveBtnReleased();
    void vxUISlotApplyBtnReleased();
    void vxUISlotCancelBtnReleased();
    void vxUIAppendRow(const QStringList &row);
    void vxUISlotConstructTree(const QList<QStringList> &rows, int setIndex);
    void onLangTranslation(int language);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void appendRowTo(QStandardItemModel *model, const QStringList &row);
    void setHeaders(QStandardItemModel *model);
    void retranslateTexts();
    void retranslateNames(int language);

    bool m_stored = false;
    bool m_restoring = false;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_setLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_modeLabel = nullptr;
    QLabel *m_unitLabel = nullptr;
    QLabel *m_paramsLabel = nullptr;
};
