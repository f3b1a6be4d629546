#pragma once

#include "Description.h"

#include <modbus/modbus.h>

#include <QSet>
#include <QString>
#include <QStringList>
#include <mutex>

// Register image and behaviour of one simulated unit.
class SimUnit
{
public:
    struct Options
    {
        int index = 1;             // 1-based unit number
        int sizeCode = -1;         // -1: the size row picked by index
        int pebbs = -1;            // -1: from the description
        bool frozen = false;       // live signals stay at their start values
        QString unitName;          // written into the unit-name parameter when its characters allow
        bool panelOnCom = false;   // reference and run/stop sources start on COM
    };

    SimUnit(const SimGeneralFile &general, const SimDescription &description, const Options &options);
    ~SimUnit();
    SimUnit(const SimUnit &) = delete;
    SimUnit &operator=(const SimUnit &) = delete;

    bool build(QString *error);

    // Live values at seconds since start; call with the lock held, before a reply.
    void refresh(double seconds);
    // After a write has been applied to the image (lock held).
    void afterWrite(int function, int address, int count);

    int number() const { return m_opt.index; }
    std::mutex &lock() { return m_lock; }
    modbus_mapping_t *mapping() const { return m_map; }
    const SimDescription &description() const { return m_desc; }

    uint16_t deviceCode() const { return m_deviceCode; }
    const SimSizeRow &size() const { return m_size; }
    int pebbCount() const { return m_pebbs; }
    QStringList warnings() const { return m_warnings; }

    // Register number (table numbering 1.., 10001.., 30001.., 40001..) access.
    bool setWord(int number, uint16_t value);
    bool word(int number, uint16_t *value) const;

private:
    void loadParameters();
    void loadTripLog();
    void loadStatusBlock();
    void loadControlPanel();
    void loadIdentification();
    int coilPattern() const;
    void updateMotor(double seconds);
    bool setDefault(int number, uint16_t value);
    double signalValue(const SimSignal &signal, double seconds, double phase) const;
    uint16_t statusWord() const;
    uint16_t signalWord(const SimSignal &signal, int index, double seconds, double phase) const;

    const SimGeneralFile &m_general;
    const SimDescription &m_desc;
    Options m_opt;
    modbus_mapping_t *m_map = nullptr;
    std::mutex m_lock;
    QStringList m_warnings;
    QSet<int> m_paramRegisters;   // registers that hold a parameter's default

    uint16_t m_deviceCode = 0;
    SimSizeRow m_size;
    int m_pebbs = 0;

    // Control panel
    int m_refRegister = 0, m_refMax = 0;
    int m_refSourceRegister = 0, m_runSourceRegister = 0;
    int m_fwdPattern = 1, m_revPattern = 2, m_stpPattern = 0;
    int m_runState = 2;          // 0 forward, 1 reverse, 2 stopped
    double m_speed = 0.0;        // percent of nominal, signed
    double m_lastMotorUpdate = 0.0;
};
