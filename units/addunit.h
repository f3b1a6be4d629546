#pragma once
// "Add Units": the interface, link settings and description-file choice of
// one unit to be connected by hand; Connect sends the add-unit request.

#include "VxDialog.h"

#include <QFont>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class VXButton;

class addunit : public VxDialog
{
    Q_OBJECT
public:
    explicit addunit(QWidget *parent = nullptr);

    void vxUISetVisible(bool show);
    void vxUISetConnectEnabled(bool enabled);
    void vxUISetCancelEnabled(bool enabled);
    // The only entry of the IP list; an address is kept in plain decimal.
    void vxUISetIpAddress(const QString &address);
    QString vxUIIpAddress() const;
    // Refills the port list, keeping the port chosen last when it is listed.
    void vxUISetPortList(const QStringList &ports, bool clear);

    QString interfaceName() const { return m_interface; }
    int fileMode() const { return m_fileMode; }

    // Most addresses the IP list keeps.
    static constexpr int ipHistorySize = 5;

signals:
    void vxUISigAddUnitClicked(int serialUnitId, QString port, int baudRate, QString frameFormat, int tcpUnitId,
                               QString ipAddress, QString interface, int dataFileMode, QString dataFilePath);
    void vxUISigAddPorts();
    void addunitclosed();

public slots:
    void onLangTranslation(int language);
    void onAddBtnClicked();
    void onCancelBtnClicked();
    void vxUISlotRS232Clicked();
    void vxUISlotRS485Clicked();
    void vxUISlotTcpIpClicked();
    void onBrowseBtnClicked();
    void vxUISlotAutomaticBtnClicked();
    void vxUISlotManualBtnClicked();
    void vxUISlotPortComboChange(QString port);

private:
    void vxUISelectInterface(const QString &interface);
    // The IP list's text in plain decimal, added to the history; empty when
    // the text is no address.
    QString vxUIValidateIpAddress();
    QLabel *fieldLabel(QWidget *parent, const QString &objectName, int width);
    void retranslate();

    QString m_rememberedPort;
    QString m_interface = QStringLiteral("RS232");
    int m_fileMode = 1;

    QFont m_font9;
    QFont m_font8Bold;
    QFont m_font11;
    QFont m_font9Bold;
    QFrame *m_frame = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_tabs[3] = {};
    QWidget *m_serialPanel = nullptr;
    QWidget *m_tcpIpPanel = nullptr;
    QLabel *m_unitLabel = nullptr;
    QLabel *m_baudLabel = nullptr;
    QLabel *m_portLabel = nullptr;
    QLabel *m_parityLabel = nullptr;
    QLabel *m_ipLabel = nullptr;
    QLabel *m_dataFileHeading = nullptr;
    QLineEdit *m_unitIdEdit = nullptr;
    QComboBox *m_baudCombo = nullptr;
    QComboBox *m_portCombo = nullptr;
    QComboBox *m_parityCombo = nullptr;
    QComboBox *m_ipCombo = nullptr;
    QRadioButton *m_automaticRadio = nullptr;
    QRadioButton *m_manualRadio = nullptr;
    QLineEdit *m_pathEdit = nullptr;
    VXButton *m_browseButton = nullptr;
    VXButton *m_connectButton = nullptr;
    VXButton *m_cancelButton = nullptr;
};
