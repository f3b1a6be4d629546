#pragma once

// What the level and conditional trigger dialogs share: the interface and
// unit lists, the watched-signal groups with their field enabling and
// checks, the capture settings, the confirmation into one settings value,
// the comment lines built from that value, and the restore after a close
// whose values failed their check.

#include "TriggerValue.h"
#include "VxDialog.h"

#include <QHash>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;
class VXButton;

class TriggerDialog : public VxDialog
{
    Q_OBJECT
public:
    // One watched signal: its list, edge list, High and Low fields (each
    // with the small label after it) and the labels its comment lines use.
    struct Group
    {
        QGroupBox *box = nullptr;
        QComboBox *signal = nullptr;
        QComboBox *type = nullptr;
        QLineEdit *high = nullptr;
        QLineEdit *low = nullptr;
        QLabel *highTail = nullptr;
        QLabel *lowTail = nullptr;
        QLabel *signalLabel = nullptr;
        QLabel *typeLabel = nullptr;
        QLabel *valueLabel = nullptr;
        QLabel *highLabel = nullptr;
        QLabel *lowLabel = nullptr;
    };

    QComboBox *modeCombo = nullptr;
    QComboBox *unitCombo = nullptr;
    QComboBox *beforeMinCombo = nullptr;
    QComboBox *beforeSecCombo = nullptr;
    QComboBox *afterMinCombo = nullptr;
    QComboBox *afterSecCombo = nullptr;
    QComboBox *durationHourCombo = nullptr;
    QComboBox *durationMinCombo = nullptr;
    QComboBox *durationSecCombo = nullptr;
    QLineEdit *fileSizeEdit = nullptr;
    QRadioButton *singleRadio = nullptr;
    QRadioButton *multipleRadio = nullptr;
    QRadioButton *fileSizeRadio = nullptr;
    QRadioButton *durationRadio = nullptr;
    QWidget *multiplePanel = nullptr;
    QGroupBox *captureTimeGroup = nullptr;
    QGroupBox *captureGroup = nullptr;
    QGroupBox *unitSelectionGroup = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *modeLabel = nullptr;
    QLabel *unitLabel = nullptr;
    QLabel *beforeLabel = nullptr;
    QLabel *afterLabel = nullptr;
    QLabel *megabyteLabel = nullptr;
    VXButton *confirmButton = nullptr;
    VXButton *closeButton = nullptr;
    // Comment lines of the confirmed value; empty until the first confirmation.
    QStringList triggerComments;

    // Filled by the page with the lists: the record of each offered unit and
    // what stands behind each offered signal position.
    QList<QStringList> offeredUnits;
    QVector<TriggerSignalEntry> offeredSignals;

    const QVector<Group> &groups() const { return m_groups; }
    // Kind of a signal list position: 0 analog (also -1, an empty list),
    // 1 digital, -1 beyond the offered signals.
    int signalKindAt(int position) const;
    // Applies the field enabling of every group to its current position.
    void refreshFieldStates();

    bool hasConfirmed() const { return m_hasConfirmed; }
    // The last confirmed settings; meaningful when hasConfirmed().
    const TriggerValue &confirmed() const { return m_confirmed; }

signals:
    void vxUISigModeChanged(int mode);
    void vxUISigUnitChanged(int unit);
    void vxUISigChangeTriggerstatus(int status);

public slots:
    void vxUISlotMultipleRBClicked();
    void vxUISlotSingleRBClicked();
    void vxUISlotConfirmBtnClicked();
    void onLangTranslation(int language);
    // Rebuilds the comment lines of the confirmed value in the current language.
    void updateComments();
    void vxUISlotfileSizeLblClicked();
    void vxUISlotmaxDurationLblClicked();

protected:
    // kind 1 level, 2 conditional; the dialog's fixed sizes for one and for
    // repeated captures.
    TriggerDialog(int kind, QSize singleSize, QSize multipleSize, QWidget *parent);

    // Builders of the shared widgets; each keeps its source text for the
    // retranslation.
    QLabel *textLabel(const char *text, int width = 0);
    QComboBox *numberList(int count, int width = 0);
    QGroupBox *groupBox(const char *title);
    Group makeGroup(QGroupBox *box, int valueLabelWidth, QSize tailSize);
    // Rows of a group: signal, edge, then "Value" beside High and Low.
    void layoutGroup(const Group &g, QVBoxLayout *rows, int labelWidth);
    void addGroup(const Group &g) { m_groups.append(g); }
    void buildModeAndUnit();
    void buildCaptureTime(int listWidth);
    void buildCaptureGroup(const char *title, int durationListWidth);
    QLayout *buttonRow();
    // Connections of the shared widgets, the size and the parent's place.
    void finishSetup();
    void keep(QObject *widget, const char *text);
    void applyText(QObject *widget, const char *text);
    QString tx(const char *text) const;

    // Comment lines of a group (signal, edge, value lines) and of the
    // capture settings.
    QStringList groupLines(const Group &g, const TriggerGroupValue &v, const QString &valueJoin) const;
    QStringList captureLines(const TriggerValue &v) const;
    virtual QStringList commentLines(const TriggerValue &v) const = 0;
    // The dialog's own settings besides the shared ones.
    virtual void readOwn(TriggerValue &) const {}

    void closeEvent(QCloseEvent *event) override;

    QFont labelFont;
    QFont titleFont;
    QFont groupFont;

    void applyFieldState(const Group &g, int position);

private:
    QString checkValues() const;
    TriggerGroupValue readGroup(const Group &g) const;
    TriggerValue readValue() const;
    // Runs the checks and, when they pass, confirms; false after a message.
    bool confirmRoutine();
    void takeSnapshot();
    void restoreSnapshot();

    const int m_kind;
    const QSize m_singleSize;
    const QSize m_multipleSize;
    QVector<Group> m_groups;
    QList<QPair<QObject *, const char *>> m_texts;
    bool m_hasConfirmed = false;
    TriggerValue m_confirmed;
    QHash<QObject *, QVariant> m_snapshot;
};
