#pragma once
// "Settings" of the automatic scan: serial ports per group with baud rate,
// frame format and unit ids, and one TCP/IP range; Start Scan sends the request.

#include "AutoScanInfo.h"
#include "VxDialog.h"

#include <QFont>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTreeView;
class VXButton;

class AutoScanSettings : public VxDialog
{
    Q_OBJECT
public:
    explicit AutoScanSettings(QWidget *parent = nullptr);

    // Indexes outside the lists are ignored, so a list keeps a valid entry.
    void setRs232BaudIndex(int index);
    int rs232BaudIndex() const;
    void setRs232ParityIndex(int index);
    int rs232ParityIndex() const;
    void setRs232Units(const QString &units);
    QString rs232Units() const;
    void setRs485BaudIndex(int index);
    int rs485BaudIndex() const;
    void setRs485ParityIndex(int index);
    int rs485ParityIndex() const;
    void setRs485Units(const QString &units);
    QString rs485Units() const;
    void setStartIp(const QString &address);
    // A valid address in plain decimal, any other text as it stands.
    QString startIp() const;
    void setEndIp(const QString &address);
    QString endIp() const;
    QStandardItemModel *rs232PortModel() const { return m_groups[0].ports; }
    QStandardItemModel *rs485PortModel() const { return m_groups[1].ports; }

    // Refreshes both checklists from the system's ports: new ports are added
    // unticked at the end, gone ones removed, the others keep their ticks.
    void vxUIAppendPorts();
    void rs232CheckPorts(const QString &port);
    void rs485CheckPorts(const QString &port);
    int fillPortModel();

    QStringList availablePorts() const { return m_availablePorts; }

signals:
    void vxUISigStartScanClicked(rs232InfoForAutoScan rs232, rs485InfoForAutoScan rs485,
                                 ethernetInfoForAutoScan ethernet);

public slots:
    void onStartScanClicked();
    void onLangTranslation(int language);

private:
    struct SerialGroup {
        QStandardItemModel *ports = nullptr;
        QTreeView *view = nullptr;
        QComboBox *baud = nullptr;
        QComboBox *parity = nullptr;
        QLineEdit *units = nullptr;
        QLabel *portsLabel = nullptr;
        QLabel *baudLabel = nullptr;
        QLabel *parityLabel = nullptr;
        QLabel *unitsLabel = nullptr;
        QStringList selected;
    };

    QWidget *buildSerialGroup(QWidget *parent, int group);
    // An unticked row with the port's name at the end of both checklists.
    void appendPortRow(const QString &name);
    static void setIndexInRange(QComboBox *list, int index);
    static QStringList tickedPorts(const QStandardItemModel *model);
    static void tickPort(QStandardItemModel *model, const QString &port);
    // The ids of a Units text in decimal, each once; an empty text in
    // *message when the text is valid.
    static QStringList expandUnits(const QString &text, const QString &outOfRange, QString *message);
    void refuse(const QString &message);
    void retranslate();

    QStringList m_availablePorts;
    SerialGroup m_groups[2];
    QFont m_font9;
    QFont m_font9Bold;
    QFont m_font11;
    QLabel *m_title = nullptr;
    QLabel *m_startIpLabel = nullptr;
    QLabel *m_endIpLabel = nullptr;
    QLineEdit *m_startIp = nullptr;
    QLineEdit *m_endIp = nullptr;
    VXButton *m_startButton = nullptr;
    VXButton *m_cancelButton = nullptr;
};
