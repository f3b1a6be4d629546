#pragma once

#include "VxDialog.h"

#include <QFont>

class QLabel;
class QProgressBar;
class QFrame;
class QPixmap;
class VXButton;

// The modal wait dialog of a whole-set parameter transfer. The unit
// controller sets its texts, feeds its bar, wires cancelClicked() to the job
// and closes it when the job ends; the dialog itself only knows how it closes.
class ProgressBar : public VxDialog
{
    Q_OBJECT
public:
    explicit ProgressBar(QWidget *parent = nullptr);
    ~ProgressBar() override;

    void setMessageText(const QString &text);
    void setPixmap(const QPixmap &picture);
    void setRange(int minimum, int maximum);
    void setValue(int value);

signals:
    // The engineer asked to stop (Cancel, Return, Enter, the title bar's
    // close button), or the dialog was closed from outside without CloseAction().
    void cancelClicked();

public slots:
    void CloseAction();
    void onLangTranslation(int language);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void retranslate();

    QFont m_messageFont;
    QFont m_titleFont;
    QLabel *m_imageLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    QLabel *m_noteLabel = nullptr;
    QProgressBar *m_bar = nullptr;
    bool m_closeAllowed = false;
    QFrame *m_frame = nullptr;
    VXButton *m_cancelButton = nullptr;
};
