// The favourites dialog: four sets of favourite signals with their names,
// the snapshot taken by Save and Apply and restored by every close, and the
// re-translation of favourite names; plus the add-signal dialog.

#include "EditFavorites.h"

#include "FreeText.h"
#include "SpinBoxDelegate.h"
#include "VXButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// One label per set, in combo order; the source texts go through tr when the combo is filled and
// again on each retranslation.
const char *const kSetLabels[EditFavorites::SetCount] = {
    QT_TRANSLATE_NOOP("EditFavorites", "Set A"), QT_TRANSLATE_NOOP("EditFavorites", "Set B"),
    QT_TRANSLATE_NOOP("EditFavorites", "Set C"), QT_TRANSLATE_NOOP("EditFavorites", "Set D")};

const char kLabelStyle[] = "color:#636363;background-color:transparent;border-radius:0px;border-width:0px";
const char kFieldStyle[] =
    "color:#636363;background-color:white;border-radius:0px;border-width:1px;border-color:#b9baba;";

QFont arial9(bool bold = false)
{
    QFont f(QStringLiteral("Arial"), 9);
    // Weight 75 is Qt's bold weight.
    if (bold)
        f.setWeight(75);
    return f;
}

QLabel *fieldLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setStyleSheet(QLatin1String(kLabelStyle));
    l->setFont(arial9());
    return l;
}

// A label and its field on one row, left-aligned, stretch 1 : fieldStretch.
QHBoxLayout *fieldRow(QLabel *label, QWidget *field, int fieldStretch = 4)
{
    auto *row = new QHBoxLayout;
    row->addWidget(label, 1, Qt::AlignLeft);
    row->addWidget(field, fieldStretch, Qt::AlignLeft);
    return row;
}

QComboBox *styledCombo(QWidget *parent, int width)
{
    auto *c = new QComboBox(parent);
    c->setFixedWidth(width);
    c->setStyleSheet(QLatin1String(kFieldStyle));
    c->setFont(arial9());
    return c;
}

bool isReturn(const QKeyEvent *event)
{
    // Both the main Return key and the keypad Enter count.
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

// ------------------------------------------------------------ AddFavParam

AddFavParam::AddFavParam(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Favorites"));
    setWindowIcon(QIcon(QStringLiteral(":/Vx_logo_60.png")));
    setModal(true);

    auto *panel = new QWidget(this);
    panel->setFixedSize(250, 150);
    panel->setStyleSheet(QStringLiteral(
        "background-color:#efefef;border-style: solid;border-width:1px;border-color:darkgray"));
    auto *inner = new QVBoxLayout(panel);
    inner->setContentsMargins(20, 20, 20, 20);

    m_paramLabel = fieldLabel(panel);
    paramCombo = styledCombo(panel, 100);
    inner->addLayout(fieldRow(m_paramLabel, paramCombo));

    auto *buttons = new QHBoxLayout;
    buttons->addSpacing(20);
    okBtn = new VXButton(QStringLiteral("OK"), panel);
    okBtn->setDefault(true);
    cancelBtn = new VXButton(QStringLiteral("Cancel"), panel);
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    inner->addLayout(buttons);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel, 0, Qt::AlignCenter);
    // The dialog is fixed to the panel's 250 by 150 pixels and the outer layout has no margins, so
    // the panel fills it.
    setFixedSize(panel->size());
    // Sets the initial texts; the argument is ignored.
    onLangTranslation(0);
}

void AddFavParam::onLangTranslation(int)
{
    m_paramLabel->setText(tr("Parameter"));
    okBtn->setText(tr("OK"));
    cancelBtn->setText(tr("Cancel"));
}

void AddFavParam::keyPressEvent(QKeyEvent *event)
{
    // Every other key is swallowed: Escape does not close the dialog.
    if (isReturn(event) && okBtn->isDefault())
        okBtn->click();
}

// ---------------------------------------------------------- EditFavorites

EditFavorites::EditFavorites(QWidget *parent) : QDialog(parent)
{
    // Drops the title-bar context help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/Vx_logo_60.png")));
    setModal(true);

    // One seven-column model per set, created without a parent and deleted in the destructor.
    for (int i = 0; i < SetCount; ++i) {
        auto *model = new QStandardItemModel(0, 7);
        setHeaders(model);
        setModels.append(model);
    }
    // These stored names start untranslated and are kept apart from the combo's labels, which tr
    // translates.
    setNames = QStringList{QStringLiteral("Set A"), QStringLiteral("Set B"), QStringLiteral("Set C"),
                           QStringLiteral("Set D")};

    auto *panel = new QWidget(this);
    panel->setFixedSize(360, 510);
    panel->setStyleSheet(QStringLiteral("background-color:#efefef;border-style: solid;border-width:2px;"
                                        "border-radius:7px;border-color:#b6dbfc"));
    auto *inner = new QVBoxLayout(panel);
    inner->setContentsMargins(20, 20, 20, 20);

    m_titleLabel = new QLabel(panel);
    m_titleLabel->setStyleSheet(QStringLiteral("background-color:transparent;color:#367bb9;border-width:0px"));
    m_titleLabel->setFont(arial9(true));
    inner->addWidget(m_titleLabel);

    m_setLabel = fieldLabel(panel);
    setCombo = styledCombo(panel, 100);
    for (const char *label : kSetLabels)
        setCombo->addItem(tr(label));
    inner->addLayout(fieldRow(m_setLabel, setCombo));

    m_nameLabel = fieldLabel(panel);
    // Starts with set 0's name, matching the combo's first item and the model shown below.
    setNameEdit = new QLineEdit(setNames.at(0), panel);
    setNameEdit->setFixedWidth(115);
    setNameEdit->setStyleSheet(QLatin1String(kFieldStyle));
    // Set names go into the ";"-separated settings file.
    setNameEdit->setValidator(new FreeTextValidator(setNameEdit));
    renameBtn = new VXButton(QStringLiteral("Small Rename"), panel);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(m_nameLabel, 1, Qt::AlignLeft);
    nameRow->addSpacing(6);
    nameRow->addWidget(setNameEdit, 6, Qt::AlignLeft);
    nameRow->addWidget(renameBtn, 4, Qt::AlignLeft);
    inner->addLayout(nameRow);

    m_modeLabel = fieldLabel(panel);
    modeCombo = styledCombo(panel, 100);
    modeCombo->addItems({QStringLiteral("RS232"), QStringLiteral("RS485"), QStringLiteral("TCP/IP")});
    inner->addLayout(fieldRow(m_modeLabel, modeCombo));

    m_unitLabel = fieldLabel(panel);
    unitCombo = styledCombo(panel, 180);
    inner->addLayout(fieldRow(m_unitLabel, unitCombo));

    m_paramsLabel = fieldLabel(panel);
    m_paramsLabel->setFixedHeight(30);
    m_paramsLabel->setFont(arial9(true));
    inner->addWidget(m_paramsLabel);

    favTreeView = new QTreeView(panel);
    favTreeView->setStyleSheet(QStringLiteral("background-color:white;border-radius:0px;border-width:0px;"
                                              "border-width:1px;border-color:#b9baba;"));
    // Created without a parent, so the destructor deletes it.
    favDelegate = new FavDelegate;
    favTreeView->setItemDelegate(favDelegate);
    favTreeView->setModel(setModels.at(0));
    // Columns are 0 auto-scale mark, 1 unused, 2 name, 3 current value, 4 unit, 5 minimum and 6
    // maximum; 1 and 3 are hidden.
    const int widths[7] = {35, 30, 90, 50, 50, 50, 50};
    for (int c = 0; c < 7; ++c)
        favTreeView->setColumnWidth(c, widths[c]);
    favTreeView->setColumnHidden(1, true);
    favTreeView->setColumnHidden(3, true);
    inner->addWidget(favTreeView);

    auto *buttons = new QHBoxLayout;
    addBtn = new VXButton(QStringLiteral("Small Add"), panel);
    removeBtn = new VXButton(QStringLiteral("Small Remove"), panel);
    saveBtn = new VXButton(QStringLiteral("Small OK"), panel);
    saveBtn->setDefault(true);
    applyBtn = new VXButton(QStringLiteral("Small Apply"), panel);
    for (VXButton *b : {addBtn, removeBtn, saveBtn, applyBtn})
        buttons->addWidget(b);
    inner->addLayout(buttons);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel, 0, Qt::AlignCenter);
    setFixedSize(panel->size());

    // Must exist before retranslateTexts, which also retranslates this dialog.
    addFavParam = new AddFavParam(this);
    retranslateTexts();

    connect(setCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &EditFavorites::vxUISetComboChanged);
    connect(renameBtn, &QPushButton::clicked, this, &EditFavorites::vxUISlotReNameClicked);
    connect(saveBtn, &QPushButton::clicked, this, &EditFavorites::vxUISlotSaveBtnReleased);
    connect(applyBtn, &QPushButton::clicked, this, &EditFavorites::vxUISlotApplyBtnReleased);
    connect(addBtn, &QPushButton::clicked, this, &EditFavorites::vxUISlotFavAddClicked);
    connect(removeBtn, &QPushButton::clicked, this, &EditFavorites::vxUISlotFavRemoveClicked);
    connect(modeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EditFavorites::vxUISigModeComboChanged);
    connect(favTreeView, &QTreeView::clicked, this, &EditFavorites::vxUISlotTreeClicked);
    connect(addFavParam->okBtn, &QPushButton::clicked, this, &EditFavorites::vxUISlotAddFavOkClicked);
    connect(addFavParam->cancelBtn, &QPushButton::clicked, this, &EditFavorites::vxUISlotAddFavCancelClicked);
}

EditFavorites::~EditFavorites()
{
    // The view is detached before the models it shows are deleted, and the delegate goes after, so
    // the view never points at a deleted model.
    favTreeView->setModel(nullptr);
    qDeleteAll(setModels);
    delete favDelegate;
    qDebug() << "ENETERED IN EDIT FAVOURITES";
}

void EditFavorites::setHeaders(QStandardItemModel *model)
{
    // Column 1 gets no header; the others go through tr each time setHeaders runs.
    const char *const headers[7] = {QT_TR_NOOP("Auto\nScale"), "", QT_TR_NOOP("Param\nName"), QT_TR_NOOP("Curr\nVal"),
                                    QT_TR_NOOP(" Unit"), QT_TR_NOOP("Min"), QT_TR_NOOP("Max")};
    for (int c = 0; c < 7; ++c)
        model->setHeaderData(c, Qt::Horizontal, c == 1 ? QString() : tr(headers[c]), Qt::EditRole);
}

void EditFavorites::retranslateTexts()
{
    setWindowTitle(tr("Favorites"));
    m_titleLabel->setText(tr("Favorites"));
    m_setLabel->setText(tr("Select Set"));
    m_nameLabel->setText(tr("Set Name"));
    m_modeLabel->setText(tr("Mode"));
    m_unitLabel->setText(tr("Unit"));
    m_paramsLabel->setText(tr("Parameters"));
    addBtn->setText(tr("Add"));
    removeBtn->setText(tr("Remove"));
    saveBtn->setText(tr("Save"));
    applyBtn->setText(tr("Apply"));
    renameBtn->setText(tr("Rename"));
    addFavParam->onLangTranslation(0);
    // Item texts are replaced in place by index, so the selected set stays selected.
    for (int i = 0; i < SetCount; ++i)
        setCombo->setItemText(i, tr(kSetLabels[i]));
    for (QStandardItemModel *m : qAsConst(setModels))
        setHeaders(m);
}

QList<FavouriteRow> EditFavorites::setRows(int setIndex) const
{
    QList<FavouriteRow> rows;
    if (setIndex < 0 || setIndex >= setModels.size())
        return rows;
    const QStandardItemModel *m = setModels.at(setIndex);
    const auto text = [m](int r, int c) { return m->index(r, c).data(Qt::DisplayRole).toString(); };
    for (int r = 0; r < m->rowCount(); ++r)
        rows.append({text(r, 2), QString(), text(r, 4), text(r, 5), text(r, 6), text(r, 0)});
    return rows;
}

void EditFavorites::setLanguageTexts(const QVector<QVector<QStringList>> &texts)
{
    // The dialog and its delegate each keep a copy of the table; retranslateNames reads the
    // dialog's copy.
    languageTexts = texts;
    favDelegate->languageTexts = texts;
}

void EditFavorites::setUnitButtonsEnabled(bool enabled)
{
    // The Remove button is left as it is.
    for (VXButton *b : {addBtn, saveBtn, applyBtn})
        b->setEnabled(enabled);
}

// ------------------------------------------------------------------ slots

void EditFavorites::vxUISetComboChanged(int index)
{
    // An index of -1 arrives when the combo is cleared; it is ignored, as is any index beyond the
    // models.
    if (index < 0 || index >= setModels.size())
        return;
    setNameEdit->setText(setNames.value(index));
    favTreeView->setModel(setModels.at(index));
}

void EditFavorites::vxUISlotReNameClicked()
{
    const int i = setCombo->currentIndex();
    // Only the stored name changes; the combo label stays "Set A" and so on.
    if (i >= 0 && i < setNames.size())
        setNames[i] = setNameEdit->text();
}

void EditFavorites::vxUISlotTreeClicked(const QModelIndex &index)
{
    qDebug() << "vxUISlotTreeClicked" << index.column();
    // Only the auto-scale column toggles.
    if (index.column() != 0)
        return;
    QStandardItemModel *m = setModels.value(setCombo->currentIndex());
    const QModelIndex current = favTreeView->currentIndex();
    // The view's current index is used, and only when it belongs to the set now selected.
    if (!m || current.model() != m)
        return;
    const QModelIndex mark = m->index(current.row(), 0);
    // Toggles the mark: empty becomes "A", and any other text becomes empty.
    m->setData(mark, mark.data().toString().isEmpty() ? QStringLiteral("A") : QString(), Qt::EditRole);
}

void EditFavorites::vxUISlotFavAddClicked()
{
    // Emitted before exec so that receivers act before the modal dialog opens; exec blocks until
    // it closes.
    emit vxUISigGetAddFavParamList();
    addFavParam->exec();
}

void EditFavorites::vxUISlotFavRemoveClicked()
{
    QStandardItemModel *m = setModels.value(setCombo->currentIndex());
    // The view has no selection model while it has no model, hence the guard.
    const QModelIndex current = favTreeView->selectionModel() ? favTreeView->selectionModel()->currentIndex()
                                                              : QModelIndex();
    if (m && m->rowCount() > 0 && current.isValid() && current.model() == m)
        m->removeRow(current.row());
}

void EditFavorites::vxUISlotAddFavOkClicked()
{
    // Emitted while the add dialog is still open, so receivers can read paramCombo before it
    // closes.
    emit vxUISigAddFavOkClicked();
    addFavParam->close();
}

void EditFavorites::vxUISlotAddFavCancelClicked() { addFavParam->close(); }

void EditFavorites::vxUIStoreData()
{
    // The snapshot holds the unit and set indexes, the set names and every set's rows as setRows
    // gives them.
    storedRows.clear();
    storedUnitIndex = unitCombo->currentIndex();
    storedSetIndex = setCombo->currentIndex();
    storedSetNames = setNames;
    for (int i = 0; i < setModels.size(); ++i)
        storedRows.append(setRows(i));
    // From now on, closing the dialog restores this snapshot.
    m_stored = true;
}

void EditFavorites::vxUISlotSaveBtnReleased() { vxUIStoreData(); }

void EditFavorites::vxUISlotApplyBtnReleased()
{
    vxUIStoreData();
    // Apply stores the snapshot as Save does and also emits the confirmation signal.
    emit vxUISigFavOkClicked();
}

void EditFavorites::vxUISlotCancelBtnReleased()
{
    // Nothing stored yet: the live sets are all there is, so they stay.
    if (!m_stored || m_restoring)
        return;
    // The close() below leads back here through closeEvent, and this flag makes that second call
    // return at once.
    m_restoring = true;
    setNames.clear();
    for (int i = 0; i < storedRows.size() && i < setModels.size(); ++i) {
        // The model is emptied first so that the stored rows replace the current ones rather than
        // follow them.
        setModels.at(i)->removeRows(0, setModels.at(i)->rowCount());
        setNames.append(storedSetNames.value(i));
        // Selecting set i both shows its model and makes vxUIAppendRow add to it, since appends
        // always go to the current set.
        setCombo->setCurrentIndex(i);
        setNameEdit->setText(storedSetNames.value(i));
        // A stored row {name, "", unit, min, max, "A"} is rebuilt with "A" in column 0, the name
        // in column 2, the empty entry in column 3, and the unit, min and max in columns 4 to 6.
        for (const QStringList &row : storedRows.at(i))
            vxUIAppendRow(row);
        qDebug() << "SETCOMBOBOX" << setCombo->count() << i << setCombo->itemText(i);
    }
    setNameEdit->setText(setNames.value(storedSetIndex));
    setCombo->setCurrentIndex(storedSetIndex);
    unitCombo->setCurrentIndex(storedUnitIndex);
    // A stored index of -1, or one beyond the models, falls back to set 0's model.
    favTreeView->setModel(setModels.value(storedSetIndex, setModels.at(0)));
    close();
    m_restoring = false;
    // Emitted only after the flag is cleared and the dialog is closed.
    emit vxUISigFavCancelClicked();
}

void EditFavorites::appendRowTo(QStandardItemModel *model, const QStringList &row)
{
    // Rows with fewer than six entries are dropped without notice; extra entries are ignored.
    if (!model || row.size() < 6)
        return;
    const QString texts[7] = {row.at(5), QString(), row.at(0), row.at(1), row.at(2), row.at(3), row.at(4)};
    QList<QStandardItem *> items;
    for (const QString &t : texts)
        items.append(new QStandardItem(t));
    model->appendRow(items);
}

void EditFavorites::vxUIAppendRow(const QStringList &row)
{
    // With no current set, value() gives a null model and appendRowTo returns.
    appendRowTo(setModels.value(setCombo->currentIndex()), row);
    qDebug() << "adding row in vxUISlotConstructTree";
}

void EditFavorites::vxUISlotConstructTree(const QList<QStringList> &rows, int setIndex)
{
    qDebug() << "enter vxUISlotConstructTree" << rows;
    // An out-of-range setIndex gives a null model, so every row is dropped.
    for (const QStringList &row : rows)
        appendRowTo(setModels.value(setIndex), row);
}

// ------------------------------------------------------ language and keys

void EditFavorites::retranslateNames(int language)
{
    // Each entry of languageTexts is one signal, held as a list per language whose entry 1 is the
    // text. For example, if a signal's list 0 holds the cell's name and language is 2, the cell
    // takes that signal's list 2, entry 1.
    for (QStandardItemModel *m : qAsConst(setModels)) {
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex cell = m->index(r, 2);
            const QString name = cell.data().toString();
            if (name.isEmpty())
                continue;
            // The first signal with a language whose text is the name; its
            // text in the new language, when it has one, replaces the name.
            for (const QVector<QStringList> &signal : qAsConst(languageTexts)) {
                const bool match = std::any_of(signal.begin(), signal.end(), [&](const QStringList &pair) {
                    return pair.size() > 1 && pair.at(1) == name;
                });
                if (!match)
                    continue;
                if (language >= 0 && language < signal.size() && signal.at(language).size() > 1
                    && !signal.at(language).at(1).isEmpty())
                    m->setData(cell, signal.at(language).at(1), Qt::DisplayRole);
                // The first matching signal ends the search even when it has no text for this
                // language, and the name then stays as it is.
                break;
            }
        }
    }
}

void EditFavorites::onLangTranslation(int language)
{
    retranslateTexts();
    // Names are retranslated only once a language table has been set.
    if (!languageTexts.isEmpty())
        retranslateNames(language);
}

void EditFavorites::keyPressEvent(QKeyEvent *event)
{
    // Every other key is swallowed: Escape neither closes nor cancels.
    if (isReturn(event) && saveBtn->isDefault())
        saveBtn->click();
}

void EditFavorites::changeEvent(QEvent *event)
{
    // Emitted on every change event while the dialog is the active window, not only on activation.
    if (isActiveWindow())
        emit bringAppToForeGround();
    QDialog::changeEvent(event);
}

void EditFavorites::closeEvent(QCloseEvent *event)
{
    // Every close, from the title bar or from close(), restores the last snapshot, and the close
    // is always accepted.
    vxUISlotCancelBtnReleased();
    event->accept();
}
