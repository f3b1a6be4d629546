#pragma once

// The recording loader of the oscilloscope page: loads a saved recording,
// tells the engineer what is wrong with a file, hands the file's units and
// PEBBs to the page, and answers the page's header queries.

#include "LoadparametersCore.h"

#include <QWidget>

class SaveData;

class Loadparameters : public QWidget
{
    Q_OBJECT
public:
    explicit Loadparameters(QWidget *parent = nullptr);
    ~Loadparameters() override;

    // Set by the page before a load: read the file as a PEBB recording.
    bool isPebbFile = false;
    // Unit whose PEBBs the loaded file holds; -1 when none.
    int pebbUnitIndex = -1;

    void vxOscClearData();
    void ClearTables();

    // Header queries; each answers empty (or 0) when there is nothing.
    QString UnitVersion(int unit) const;
    int LoadedUnitCount() const;
    QString UnitHeaderField1(int n) const;
    QString UnitHeaderField2(int n) const;
    QString CurrentUnitName() const;

    QString comment() const { return core.comment(); }
    QString fileDate() const { return m_fileDate; }
    QString loadDate() const { return m_loadDate; }
    QString startTime() const { return core.startTime(); }
    QString stopTime() const { return core.stopTime(); }
    QString filePath() const { return m_filePath; }
    SaveData *saveDialog() const { return m_saveDialog; }

    // The loaded tables and their typed queries.
    const LoadparametersCore &data() const { return core; }
    // Test seam: where description files are found.
    void setResolver(LoadparametersCore::Resolver resolver) { core.setResolver(std::move(resolver)); }
    void setLanguage(int index) { core.setLanguage(index); }

    // Playback queries of the loaded recording. Each answers false, 0, 0.0,
    // an empty text or nothing appended for a unit, signal or sample that
    // does not exist.
    bool IsDigitalSignal(int unit, int signal) const;
    bool HasFlagColumns(int unit, int signal) const;
    bool IsFlag6Set(int unit, int signal) const;
    bool IsFlag6SetChecked(int unit, int signal) const;
    // Lane names of a digital signal: "D" + bit for each set bit of its 16-bit
    // mask from bit 0 up; the number appended.
    int DigitalChannelNames(int unit, int signal, QStringList *names) const;
    // Bits of the lanes DigitalChannelNames names, in the same order.
    static QVector<int> ChannelBits(const QString &maskText);
    QString RecordSignalText(int unit, int signal) const;
    QString PEBBSignalText(int description, int signal) const;
    double SampleValue(int index, int unit) const;
    QString SampleValueText(int unit, int signal, int index) const;
    // Sample nearest to x seconds from the start (the earlier of two equally
    // near, the first of equal keys); its elapsed seconds through elapsed.
    int NearestSampleIndex(int unit, double x, double *elapsed) const;
    double ValueAt(int unit, int signal, double x) const;
    double PEBBValueAt(int pebb, int signal, double x) const;
    // Level ("H", "L") of bit channel at the sample nearest to x; a trip
    // signal's message; "L" when the signal has no value there.
    QString DigitalValueText(int unit, int signal, double x, int channel) const;
    void CurveData(int unit, int signal, QVector<double> *keys, QVector<double> *elapsed,
                   QVector<double> *values) const;
    void PEBBCurveData(int pebb, int signal, QVector<double> *keys, QVector<double> *elapsed,
                       QVector<double> *values) const;
    // The lanes of a digital or trip signal, one per channel name: the first
    // and last samples and those on both sides of a level change, so the
    // step-centre drawing is that of every sample. Bit b of high[i] is the
    // level of the lane of bit b at point i.
    struct Lanes
    {
        QVector<int> bits;
        QVector<double> keys, elapsed;
        QVector<quint32> high;
    };
    Lanes DigitalLanes(int unit, int signal) const;

    // Loaded-recording details into the save dialog, and the comment rewrite:
    // the file up to its first "[COMMENT]" line kept byte for byte, then the
    // comment in UTF-8. False, with the reason told and the file as it was,
    // when it cannot be written.
    void FillFileDetails();
    bool vxOscSaveComment(const QString &comment);

public slots:
    bool vxOscslotRetreiverecdata(QString path, SaveData *dialog);
    void onLangTranslation(int languageIndex);

signals:
    void vxOscsigLoadparameterfilled();
    void vxOscSigSendDataToOsciView(QList<QString> unitnames, QList<QList<QStringList>> treelist);
    void vxOscSigSendPEBBDataToOsciView(QList<QString> labels, QStringList displayTexts,
                                        QList<QList<QStringList>> rows);
    void langTranslationDoneOnFile();

private:
    bool report(const LoadparametersCore::Failure &failure);

    LoadparametersCore core;
    SaveData *m_saveDialog = nullptr;
    QString m_filePath, m_fileDate, m_loadDate;
};
