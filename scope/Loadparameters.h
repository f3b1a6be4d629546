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

public slots:
    bool vxOscslotRetreiverecdata(QString path, SaveData *dialog);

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
