/*
 * Keeps the unit it last displayed as a string list, together with whether details are shown and
 * which DetailsKind layout applies; displayedUnit, isUnitShown and detailsKind read that state
 * straight from members without touching any widget. The stored list travels with the disconnect
 * and remove signals, and the disconnect signal also carries the link button's current text. The
 * add-unit page sits behind m_addUnit and is driven through the setAddUnit methods and
 * addUnitPage. Captions and values are kept as label pairs, one pair per detail, plus two
 * placeholder labels.
 */
#pragma once
// The unit-details panel of the "Connect" tab: the selected unit's link and
// drive details with Connect/Disconnect and Remove; owns the add-unit page.

#include "AutoScanInfo.h"

#include <QDialog>
#include <QFont>
#include <QStringList>

class QLabel;
class QWidget;
class VXButton;
class addunit;

class Connect : public QDialog
{
    Q_OBJECT
public:
    explicit Connect(QWidget *parent = nullptr);
    ~Connect() override;

    // 0 RS232, 1 RS485, 2 TCP/IP, 3 unit opened from a file.
    enum DetailsKind { RS232Details, RS485Details, TcpIpDetails, FileDetails };

    void hideUnitDetails();
    void setUnitDetailsVisible(bool visible);
    void setConnectButtonText(const QString &text);
    void setConnectButtonDisabled(bool disabled);
    void setAddUnitVisible(bool visible);
    void setAddUnitConnectEnabled(bool enabled);
    void setAddUnitCancelEnabled(bool enabled);
    void setAddUnitIpAddress(const QString &address);
    QString addUnitIpAddress() const;
    void setAddUnitPortList(const QStringList &ports, bool clear);

    addunit *addUnitPage() const { return m_addUnit; }
    QStringList displayedUnit() const { return m_unitInfo; }
    bool isUnitShown() const { return m_unitShown; }
    // Holds a DetailsKind value widened to int; it is RS232Details until something changes it.
    int detailsKind() const { return m_detailsKind; }

signals:
    // Carries serial settings (unit id, port, baud rate, frame format), TCP/IP settings (unit id,
    // address, interface) and data-file settings (mode, path) in one call.
    void vxUISigAddUnitClicked(int serialUnitId, QString port, int baudRate, QString frameFormat, int tcpUnitId,
                               QString ipAddress, QString interface, int dataFileMode, QString dataFilePath);
    void vxUISigAddPorts();
    // One record per interface, RS232, RS485 and Ethernet, with the types from AutoScanInfo.h.
    void vxUISigStartScanClicked(rs232InfoForAutoScan rs232, rs485InfoForAutoScan rs485,
                                 ethernetInfoForAutoScan ethernet);
    void vxUISigUnitDisconnectClicked(QString buttonText, QStringList unitInfo);
    void vxUISigUnitRemoveClicked(QStringList unitInfo, bool quiet);
    void langTranslation(int language);

public slots:
    void vxUISlotDisplayUnitDetails(QStringList unitInfo);
    void onAddunitsClosed();
    void onDataFileSelectClicked();
    void onRemoveBtnClicked();
    void onLangTranslation(int language);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *caption(QWidget *parent, int width);
    QLabel *valueBox(QWidget *parent, const char *objectName, int width);
    void setTitleFromKind();
    void setLinkButtonText(const QString &state);

    addunit *m_addUnit = nullptr;
    QStringList m_unitInfo;
    bool m_unitShown = false;
    bool m_linkShowsConnect = false;   // the link button offers to connect
    int m_detailsKind = RS232Details;

    QFont m_font11;
    QFont m_font9;
    QFont m_font7;
    QWidget *m_details = nullptr;
    QLabel *m_title = nullptr;
    QWidget *m_serialBlock = nullptr;
    QWidget *m_tcpIpBlock = nullptr;
    QLabel *m_unitCaption = nullptr;
    QLabel *m_portCaption = nullptr;
    QLabel *m_baudCaption = nullptr;
    QLabel *m_parityCaption = nullptr;
    QLabel *m_ipCaption = nullptr;
    QLabel *m_sizeCaption = nullptr;
    QLabel *m_swCaption = nullptr;
    QLabel *m_csvCaption = nullptr;
    QLabel *m_unitValue = nullptr;
    QLabel *m_portValue = nullptr;
    QLabel *m_baudValue = nullptr;
    QLabel *m_parityValue = nullptr;
    QLabel *m_ipValue = nullptr;
    QLabel *m_sizeValue = nullptr;
    QLabel *m_swValue = nullptr;
    QLabel *m_csvValue = nullptr;
    QLabel *m_placeholder1 = nullptr;
    QLabel *m_placeholder2 = nullptr;
    VXButton *m_linkButton = nullptr;
    VXButton *m_removeButton = nullptr;
};
