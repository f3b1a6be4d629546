#pragma once

// The control-panel register map of one connected unit, read from the
// "[CONTROL PANEL]" section of its description file, with the panel state
// that the control-status poller and the user-interface thread share.

#include <QString>
#include <QStringList>

#include <atomic>

class ControlModule
{
public:
    // Positions in ControlPanelEntries when the section lists its keys in
    // the usual order.
    enum Entry {
        RefSourceAddress = 0,
        RunSourceAddress = 1,
        PanelType = 2,
        ForwardCoil = 3,
        ForwardPattern = 4,
        ReverseCoil = 5,
        ReversePattern = 6,
        StopCoil = 7,
        StopPattern = 8,
        RefValueAddress = 9,
        RefFullScale = 10
    };
    // Run states.
    enum { RunForward = 0, RunReverse = 1, RunStopped = 2, RunUndetermined = 3 };
    // Source modes: "Remote", "Keyboard", "COM", "Option".
    enum { SourceRemote = 0, SourceKeyboard = 1, SourceCom = 2, SourceOption = 3 };

    explicit ControlModule(const QString &csvPath);
    ~ControlModule();
    ControlModule(const ControlModule &) = delete;
    ControlModule &operator=(const ControlModule &) = delete;

    QString csvFileName() const { return csvFile; }
    // Entry i; empty for i outside 0..10 or beyond the list.
    QString field(int i) const;
    QStringList entries() const { return ControlPanelEntries; }

    // Write requests of the commands. The command getters cannot fail; the
    // source getters refuse a mode outside 0..3 (false, value 0).
    void getRunForward(int &coil, int &coilCount, quint8 &pattern) const;
    void getRunReverse(int &coil, int &coilCount, quint8 &pattern) const;
    void getStop(int &coil, int &coilCount, quint8 &pattern) const;
    bool getRefSource(int mode, int &reg, int &registerCount, int &value) const;
    bool getRunStopSource(int mode, int &reg, int &registerCount, quint16 values[2]) const;
    void getRefValue(int &reg, int &registerCount, int &fullScale) const;

    // Removes every "," and, in a field holding a blank, the surrounding
    // white space.
    static void cleanFields(QStringList &fields);
    static bool isSourceMode(int mode) { return mode >= SourceRemote && mode <= SourceOption; }
    // Register value of a reference in percent of fullScale, as the drives
    // expect it: the whole percent with a small addition for one and two
    // digits, the fraction by its number of digits.
    static quint16 referenceWord(double percent, int fullScale);

    // Panel state, shared by the user-interface thread and the pollers.
    std::atomic<double> refValue{0.0};   // percent of full scale; -1 when the probe could not read it
    std::atomic<int> refSource{0};
    std::atomic<int> runSource{0};
    std::atomic<int> runState{RunUndetermined};
    std::atomic<bool> panelUsed{false};

private:
    void readControlPanelSection(const QString &path);
    int number(int i) const;
    void commandOf(int coilEntry, int &coil, int &coilCount, quint8 &pattern) const;

    QStringList ControlPanelEntries;
    QString csvFile;
};
