// In-place editing on the parameter page: the editor placed on a value
// cell by the parameter's kind, the commits that hand a value to the unit
// controller, the two-step commit of tree clicks and the direct commit.
#include "Parameters.h"

#include "EditorWidgets.h"
#include "TreeModel.h"
#include "ValueFetch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleFactory>
#include <QTreeView>

#include <cmath>

namespace {

// Places an editor on a value cell on double click and turns what is typed or chosen into a commit
// for the unit controller. The item's kind picks the editor: a validated line edit for a number or
// a name, a combo box, a combo paired with a line edit, or three line edits. Opening records the
// model, a persistent index and the unit info in the edit fields. Every commit path reads these,
// emits sendDataToControl through emitCommit, and then closeEditor clears them. Tree clicks commit
// in two steps through commitArmed, while commitOpenEditor commits at once before other actions
// run.
bool isIntegerType(const QString &type)
{
    return type == QLatin1String("H") || type == QLatin1String("T") || type == QLatin1String("U_Int")
           || type == QLatin1String("S_Int");
}

} // namespace

void Parameters::vxUISlotTmDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid() || !pageTreeModel || index.model() != pageTreeModel)
        return;
    // Any open editor is closed without a commit before a new one is considered, so only one cell
    // is ever being edited.
    treeView->closePersistentEditor(index);
    // A double click elsewhere drops the open editor's value.
    if (openEditor != Editor::None)
        closeEditor();
    const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    // Only cells whose flags are exactly selectable, editable and enabled get an editor; any extra
    // or missing flag disarms the commit and stops.
    if (pageTreeModel->flags(index) != editable) {
        commitArmed = false;
        return;
    }

    QStringList limits;
    pageTreeModel->GetMinMax(index, limits);
    // Limits are shown only when the model gives both; otherwise the labels keep their earlier
    // text.
    if (limits.size() >= 2) {
        minLabel->setText(QStringLiteral("Min ") + limits.at(0));
        maxLabel->setText(QStringLiteral("Max ") + limits.at(1));
    }

    const int kind = pageTreeModel->ItemKind(index);
    auto field = [&](int n) { return pageTreeModel->CsvFieldOf(index, n).toString(); };
    const QString cell = pageTreeModel->data(index, Qt::EditRole).toString();
    QWidget *editor = nullptr;
    Editor which = Editor::None;
    switch (kind) {
    case ItemKindValue:
        // The model keeps a "String" value as characters whatever its type word.
        if (field(18) == QLatin1String("String")) {
            editor = textEditor(index, cell);
            which = Editor::Text;
        } else {
            editor = numberEditor(index, limits, cell);
            which = Editor::Number;
        }
        break;
    case ItemKindChoice: {
        auto *combo = new QComboBox;
        // The style is created once and kept in comboStyle for later combos; if creation fails,
        // the combo keeps the default style.
        if (!comboStyle)
            comboStyle.reset(QStyleFactory::create(QStringLiteral("Windows")));
        if (comboStyle)
            combo->setStyle(comboStyle.get());
        combo->setMaxVisibleItems(5);
        choiceTexts.clear();
        pageTreeModel->ItemChoiceTexts(index, choiceTexts);
        combo->addItems(choiceTexts);
        // A cell text missing from the choices gives indexOf -1, which qMax turns into the first
        // entry.
        combo->setCurrentIndex(qMax(0, choiceTexts.indexOf(cell)));
        connect(combo, &QComboBox::textActivated, this, QOverload<const QString &>::of(&Parameters::updateTreeValue));
        comboBox = combo;
        editor = combo;
        which = Editor::Choice;
        break;
    }
    case ItemKindNumberChoiceUp:
    case ItemKindNumberChoiceDown: {
        choiceTexts.clear();
        pageTreeModel->ItemChoiceTexts(index, choiceTexts);
        // The current value is put first when it is not one of the choices, so the combo still
        // lists it.
        if (!choiceTexts.contains(cell))
            choiceTexts.prepend(cell);
        auto *special = new specialwidgets(choiceTexts);
        // Field 20, the same field the number editor uses as its decimal count, goes with the
        // limits; an empty field gives 0.
        special->setLineEditRange(limits, field(20).isEmpty() ? 0 : field(20).toInt());
        connect(special->edit(), &QLineEdit::returnPressed, this,
                QOverload<>::of(&Parameters::updateTreeValue));
        connect(special->combo(), &QComboBox::textActivated, this,
                QOverload<const QString &>::of(&Parameters::updateTreeValue));
        specialEditor = special;
        editor = special;
        which = Editor::ChoiceNumber;
        break;
    }
    case ItemKindTime:
    case ItemKindTimeTenths:
    case ItemKindDate: {
        // compositeValue is a member, so the text the three-field editor is built on outlives this
        // call.
        compositeValue = cell;
        QStringList range;
        pageTreeModel->GetMinMax(index, range);
        auto *triple = new LineEditsWidget(compositeValue, kind, range);
        for (int n = 0; n < 3; ++n)
            connect(triple->field(n), &QLineEdit::returnPressed, this, &Parameters::update3LETreeValue);
        tripleEditor = triple;
        editor = triple;
        which = Editor::Composite;
        break;
    }
    // Other kinds get no editor, and the edit state stays as it was.
    default:
        return;
    }

    // These fields pin the commit to the model, cell and unit of this moment, so it still goes
    // there if the page shows another unit meanwhile. The persistent index follows row moves.
    editModel = pageTreeModel;
    editedIndex = index;
    editUnitInfo = pageUnitInfo;
    openEditor = which;
    editorWidget = editor;
    treeView->setIndexWidget(index, editor);
    editor->setFocus();
    // After a double click, the next tree click only arms the commit and the one after that
    // commits.
    commitArmed = false;
}

QWidget *Parameters::numberEditor(const QModelIndex &index, const QStringList &limits, const QString &cell)
{
    auto field = [&](int n) { return pageTreeModel->CsvFieldOf(index, n).toString(); };
    auto *edit = new QLineEdit;
    bool scaled = false;
    const int scale = field(12).toInt(&scaled, 10);
    // The integer editor is used for the four integer type words when field 12 is empty or a
    // number of at most 1. Example: type "U_Int" with field 12 "10" gets the decimal validator,
    // and with "1" or an empty field the integer one.
    const bool integer = isIntegerType(field(19)) && (field(12).isEmpty() || (scaled && scale <= 1));
    if (integer) {
        // Limits are parsed in base 10; a non-number gives 0, and with fewer than two limits the
        // range is 0 to 0.
        const int bottom = limits.size() >= 2 ? limits.at(0).toInt(nullptr, 10) : 0;
        const int top = limits.size() >= 2 ? limits.at(1).toInt(nullptr, 10) : 0;
        integerValidator.setRange(bottom, top);
        edit->setValidator(&integerValidator);
        edit->setMaxLength(6);
    } else {
        // Limits may carry either decimal sign and are read with a point. Example: "2,5" becomes
        // 2.5.
        auto read = [](QString t) { return t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
        const double bottom = limits.size() >= 2 ? read(limits.at(0)) : 0.0;
        const double top = limits.size() >= 2 ? read(limits.at(1)) : 0.0;
        // Field 20 sets the decimals allowed; an empty field allows none.
        decimalValidator.setRange(bottom, top, field(20).isEmpty() ? 0 : field(20).toInt());
        // The German locale makes the validator take ',' as the decimal sign, the same sign as the
        // model's value text.
        decimalValidator.setLocale(QLocale(QLocale::German));
        decimalValidator.setNotation(QDoubleValidator::StandardNotation);
        edit->setValidator(&decimalValidator);
    }
    edit->setText(cell);
    connect(edit, &QLineEdit::returnPressed, this, &Parameters::updateLineEditTreeValue);
    lineEdit = edit;
    return edit;
}

// A name of characters: only the parameter's own characters, each of which
// the model can store as its index, and no ";".
QWidget *Parameters::textEditor(const QModelIndex &index, const QString &cell)
{
    bool ok = false;
    // Field 24 is the maximum length; a non-number gives 0, which together with the pattern below
    // blocks all input.
    uint n = pageTreeModel->CsvFieldOf(index, 24).toString().toUInt(&ok, 10);
    if (!ok)
        n = 0;
    auto *edit = new QLineEdit;
    edit->setMaxLength(int(n));
    QStringList characters;
    pageTreeModel->ItemChoiceTexts(index, characters);
    QString allowed;
    for (const QString &c : qAsConst(characters)) {
        // Only one-character entries count, and each is escaped so that characters such as ']' or
        // '-' stay literal inside the class.
        if (c.size() == 1 && c != QLatin1String(";"))
            allowed += QRegularExpression::escape(c);
    }
    // Example: the characters A and B with a length of 8 give "[AB]{1,8}".
    const QString pattern = allowed.isEmpty() || n == 0
        ? QStringLiteral("[^\\s\\S]")   // nothing can be typed
        : QStringLiteral("[%1]{1,%2}").arg(allowed).arg(n);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    QString shown = cell;
    // Trailing spaces are dropped before the text is shown.
    while (shown.endsWith(QLatin1Char(' ')))
        shown.chop(1);
    edit->setText(shown);
    connect(edit, &QLineEdit::returnPressed, this, &Parameters::updateLineEditTreeValue1);
    lineEdit = edit;
    return edit;
}

// The number a line edit holds as the value text the model takes (decimal
// comma, no group separators), or a null text when it is no acceptable
// number: its validator must accept it, it must be finite and within the
// parameter's dependent limits. A point alone is taken as the decimal sign.
QString Parameters::checkedNumber(const QLineEdit *edit) const
{
    if (!edit || !editModel)
        return QString();
    QString text = edit->text().trimmed();
    // Example: "12.5" becomes "12,5", while "1.234,5" keeps its point and is left to the
    // validator.
    if (text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char(',')))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    const QValidator *validator = edit->validator();
    QString probe = text;
    // validate gets a copy because it may change both the text and the position.
    int pos = 0;
    if (!validator || validator->validate(probe, pos) != QValidator::Acceptable)
        return QString();
    bool ok = false;
    double value = 0.0;
    // The text is parsed with the validator's own locale, so under the German locale "12,5" is
    // read as 12.5.
    if (auto *d = qobject_cast<const QDoubleValidator *>(validator))
        value = d->locale().toDouble(text, &ok);
    else if (auto *i = qobject_cast<const QIntValidator *>(validator))
        value = double(i->locale().toLongLong(text, &ok));
    if (!ok || !std::isfinite(value))
        return QString();
    // numberText's result gets a comma back. CheckDependentValue then tests it against limits that
    // depend on other values, and a refusal yields a null text.
    const QString number = Value_Fetch::numberText(value).replace(QLatin1Char('.'), QLatin1Char(','));
    QVariant check(number);
    if (!editModel->CheckDependentValue(editedIndex, check))
        return QString();
    return number;
}

void Parameters::emitCommit(const QString &value, const QString &text)
{
    if (!editModel || !editedIndex.isValid())
        return;
    // A unit without a link only stores the value.
    const bool linked = !editUnitInfo.value(3).isEmpty();
    // Numbers and choices travel as value and names as text. Sending directly needs both entry 3
    // of the unit info to be non-empty and the box to be checked.
    emit sendDataToControl(QModelIndex(editedIndex), value, text, editModel.data(),
                           linked && sendDirectlyBox->isChecked(), editUnitInfo);
}

void Parameters::closeEditor()
{
    if (QWidget *editor = editorWidget.data()) {
        // The editor and its children are disconnected first, so a later returnPressed or
        // textActivated cannot start a commit once the state is cleared.
        disconnect(editor, nullptr, this, nullptr);
        const QList<QObject *> children = editor->findChildren<QObject *>();
        for (QObject *child : children)
            disconnect(child, nullptr, this, nullptr);
        editor->hide();
        // Commits run inside the editor's own signals: the view lets it go
        // (and deletes it) once they have returned. A view that dropped the
        // cell meanwhile has let it go already.
        QPointer<QWidget> widget(editor);
        QPointer<QTreeView> view(treeView);
        const QPersistentModelIndex cell = editedIndex;
        QMetaObject::invokeMethod(
            treeView,
            [widget, view, cell] {
                if (widget && view && cell.isValid() && view->indexWidget(cell) == widget)
                    view->setIndexWidget(cell, nullptr);
            },
            Qt::QueuedConnection);
    }
    // All edit state is cleared whether a widget existed or not; with openEditor at None, every
    // commit path does nothing.
    openEditor = Editor::None;
    editorWidget = nullptr;
    lineEdit = nullptr;
    comboBox = nullptr;
    specialEditor = nullptr;
    tripleEditor = nullptr;
    editModel = nullptr;
    editedIndex = QPersistentModelIndex();
    editUnitInfo.clear();
}

void Parameters::updateLineEditTreeValue()
{
    // Each commit slot acts only for its own editor kind, so a signal from another kind of editor
    // does nothing.
    if (openEditor != Editor::Number)
        return;
    const QString number = checkedNumber(lineEdit);
    // A number that is not acceptable is dropped silently, and the editor still closes.
    if (!number.isEmpty())
        emitCommit(number, QString());
    closeEditor();
}

void Parameters::updateLineEditTreeValue1()
{
    if (openEditor != Editor::Text || !lineEdit)
        return;
    QString text = lineEdit->text();
    int pos = 0;
    // The name goes as text with an empty value; a rejected name is not sent.
    if (lineEdit->validator()->validate(text, pos) == QValidator::Acceptable)
        emitCommit(QLatin1String(""), text);
    closeEditor();
}

void Parameters::updateTreeValue(const QString &text)
{
    if (openEditor != Editor::Choice && openEditor != Editor::ChoiceNumber)
        return;
    // An empty choice is not sent.
    if (!text.isEmpty())
        emitCommit(text, QString());
    closeEditor();
}

void Parameters::updateTreeValue()
{
    if (openEditor != Editor::ChoiceNumber || !specialEditor)
        return;
    const QString number = checkedNumber(specialEditor->edit());
    if (!number.isEmpty()) {
        specialEditor->updateCombo(choiceTexts);
        emitCommit(number, QString());
    }
    closeEditor();
}

void Parameters::update3LETreeValue()
{
    if (openEditor != Editor::Composite || !tripleEditor)
        return;
    QString text;
    tripleEditor->updateEditData(text);
    // updateEditData writes the combined text of the three fields; an empty result is not sent.
    if (!text.isEmpty())
        emitCommit(text, QString());
    qDebug() << "update3LETreeValue" << text;
    closeEditor();
}

void Parameters::setEditCellKnown(bool known)
{
    // A cell that is no longer known closes the editor without a commit.
    if (!known)
        closeEditor();
}

void Parameters::vxUISlotDestroyPrevWid()
{
    // Clicks arriving while the page changes the view itself do not count as steps.
    if (viewUpdating)
        return;
    if (!commitArmed) {
        commitArmed = true;
        return;
    }
    commitOpenEditor();
    commitArmed = false;
}

void Parameters::commitOpenEditor()
{
    // The view may have dropped the editor with its cell.
    if (openEditor != Editor::None && !editorWidget) {
        closeEditor();
        return;
    }
    switch (openEditor) {
    case Editor::None:
        return;
    case Editor::Number:
        updateLineEditTreeValue();
        break;
    case Editor::Text:
        updateLineEditTreeValue1();
        break;
    case Editor::Composite:
        update3LETreeValue();
        break;
    case Editor::Choice:
        // A combo that is gone gives an empty text, which is not sent but still closes the editor.
        updateTreeValue(comboBox ? comboBox->currentText() : QString());
        break;
    case Editor::ChoiceNumber:
        // Only a typed number is sent; an empty line edit just closes.
        updateTreeValue();
        break;
    }
}
