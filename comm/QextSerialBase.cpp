/*
 * Keeps what every serial port shares, its name, its line-setting codes and its last error, and
 * answers the getters from that stored state. readLine() and atEnd() build on bytesAvailable(),
 * readData() and size(), which the derived class supplies.
 */
#include "QextSerialBase.h"

QextSerialBase::QextSerialBase()
    : m_portName(QStringLiteral("COM1"))
{
    QextSerialBase::construct();
}

QextSerialBase::QextSerialBase(const QString &name)
    : m_portName(name)
{
    QextSerialBase::construct();
}

QextSerialBase::~QextSerialBase() = default;

void QextSerialBase::construct()
{
    m_settings = SerialPortSettings();
    setOpenMode(QIODevice::NotOpen);
}

void QextSerialBase::setPortName(const QString &name) { m_portName = name; }

QString QextSerialBase::portName() const { return m_portName; }

int QextSerialBase::baudRate() const { return m_settings.baudRate; }

int QextSerialBase::dataBits() const { return m_settings.dataBits; }

int QextSerialBase::parity() const { return m_settings.parity; }

int QextSerialBase::stopBits() const { return m_settings.stopBits; }

int QextSerialBase::flowControl() const { return m_settings.flowControl; }

int QextSerialBase::lastError() const { return m_lastError; }

bool QextSerialBase::isSequential() const { return true; }

bool QextSerialBase::atEnd() const { return size() == 0; }

qint64 QextSerialBase::readLine(char *data, qint64 maxSize)
{
    const qint64 available = bytesAvailable();
    if (maxSize < 2)
        return -1;
    qint64 stored = 0;
    // The pre-decrement keeps room for the terminating zero. With maxSize 4 and "abcdef" waiting,
    // a, b and c are read, maxSize reaches 0, data[3] gets the zero and 3 is returned.
    while (stored < available && --maxSize > 0) {
        if (readData(data + stored, 1) != 1)
            break;
        if (data[stored++] == '\n')
            break;
    }
    data[stored] = '\0';
    return stored;
}
