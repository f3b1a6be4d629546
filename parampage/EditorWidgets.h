#pragma once

#include <QDoubleValidator>
#include <QFont>
#include <QIntValidator>
#include <QStringList>
#include <QWidget>

#include <memory>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QStyle;

// In-place editor of a parameter that offers named choices and also takes
// a number: the choices in a combo box, the number in a line edit. The page
// connects to the two children directly.
class specialwidgets : public QWidget
{
    Q_OBJECT
public:
    explicit specialwidgets(QStringList &choices, QWidget *parent = nullptr);
    ~specialwidgets() override;

    QComboBox *combo() const { return comboBox; }
    QLineEdit *edit() const { return lineEdit; }

public slots:
    // Puts the typed text in front of list (the caller's list changes) and
    // makes the combo's items exactly list.
    void updateCombo(QStringList &list);
    // Limits the typed number to range[0]..range[1]; decimals > 0 makes it a
    // decimal number with a decimal comma.
    void setLineEditRange(QStringList range, int decimals = 0);

private:
    QFont lineEditFont;
    QHBoxLayout *layout = nullptr;
    QComboBox *comboBox = nullptr;
    QLineEdit *lineEdit = nullptr;
    QStringList choices;
    QDoubleValidator decimalValidator;
    QIntValidator integerValidator;
    QDoubleValidator openValidator;
    std::unique_ptr<QStyle> comboStyle;
};

// In-place editor of a time ("h:mm:ss", kind 4), a time with tenths of
// seconds (kind 6) or a date ("yyyy-mm-dd", kind 7) in three fields.
class LineEditsWidget : public QWidget
{
    Q_OBJECT
public:
    LineEditsWidget(QString &value, int kind, QStringList range, QWidget *parent = nullptr);
    ~LineEditsWidget() override;

    QLineEdit *field(int n) const;   // 0..2

public slots:
    // The three fields joined, or an empty text when they form no valid value.
    void updateEditData(QString &out);

private:
    QLineEdit *lineEdit1 = nullptr;
    QLineEdit *lineEdit2 = nullptr;
    QLineEdit *lineEdit3 = nullptr;
    QHBoxLayout *layout = nullptr;
    QString editValue;
    QIntValidator firstValidator;
    QIntValidator secondValidator;
    QIntValidator thirdValidator;
    QDoubleValidator secondsValidator;
    int editKind = 4;
    unsigned int firstFieldMin = 0;
    unsigned int firstFieldMax = 9;
};
