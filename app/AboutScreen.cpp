// The About dialog and the acknowledgements dialog.

#include "AboutScreen.h"

#include "VXButton.h"
#include "VelkorResources.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

#ifndef VELKOR_BUILD_ID
// Used only when the build does not define it; retranslate places this text after "ID: " in the
// build label.
#define VELKOR_BUILD_ID "0000000000000000"
#endif
#ifndef VELKOR_BUILD_TIME
// Likewise a fallback; it follows " @ " in the same label, and both macros must expand to string
// literals for QStringLiteral to accept them.
#define VELKOR_BUILD_TIME "01-01-1970  00:00:00.00"
#endif

namespace {

// A row of 270 dots and a blank line, placed between entries; because the acknowledgements label
// does not wrap, the row stays on one line and can make the text wider than its scroll area.
QString separator() { return QString(270, QLatin1Char('.')) + QStringLiteral("\n\n"); }

// Plain ASCII, so QLatin1String turns it into the same characters each time it is appended.
const char *const kMitDisclaimer =
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED "
    "TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT.\n"
    "IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER "
    "IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE "
    "OR OTHER DEALINGS IN THE SOFTWARE.\n";

// Shared by the two BSD-licensed entries below, each of which appends it once.
const char *const kBsdDisclaimer =
    "\"THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AND ANY EXPRESS OR IMPLIED "
    "WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A "
    "PARTICULAR PURPOSE ARE DISCLAIMED.\n"
    "IN NO EVENT SHALL THE COPYRIGHT OWNER OR CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, "
    "EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR "
    "SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION)\n"
    "HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING "
    "NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE "
    "POSSIBILITY OF SUCH DAMAGE.\"\n";

// Concatenates four entries in a fixed order, each closed by separator(), then a closing terms
// line; it runs once, to initialise licenseAckText.
QString buildAckText()
{
    // The leading newline leaves one empty line above the first entry.
    QString t = QStringLiteral("\n");
    t += QStringLiteral("\"QextSerialPort\"\n"
                        "Copyright (c) 2000-2003 Wayne Roth\n"
                        "Copyright (c) 2004-2007 Stefan Sander\n"
                        "Copyright (c) 2007 Michal Policht\n"
                        "Copyright (c) 2008 Brandon Fosdick\n"
                        "Copyright (c) 2009-2010 Liam Staskawicz\n"
                        "Copyright (c) 2011 Debao Zhang\n"
                        "Web: http://code.google.com/p/qextserialport/\n\n");
    t += QLatin1String(kMitDisclaimer) + separator();
    t += QStringLiteral("\"Qtftp\"\n"
                        "Copyright (C) 2013 Digia Plc and/or its subsidiary(-ies).\n"
                        "Contact: http://www.qt-project.org/legal\n\n"
                        "This file is part of the QtNetwork module of the Qt Toolkit.\n\n"
                        "$QT_END_LICENSE$\n")
        + separator();
    const QString qtExample = QStringLiteral("Copyright (C) 2012 Nokia Corporation and/or its subsidiary(-ies).\n"
                                             "Contact: Nokia Corporation (qt-info@nokia.com)\n\n"
                                             "$QT_BEGIN_LICENSE:BSD$\n\n");
    t += QStringLiteral("\"Delegate\"\n") + qtExample + QLatin1String(kBsdDisclaimer) + QStringLiteral("\n")
        + QStringLiteral("$QT_END_LICENSE$\n") + separator();
    t += QStringLiteral("\"Ftpwindow\"\n") + qtExample + QLatin1String(kBsdDisclaimer) + QStringLiteral(" \n")
        + QStringLiteral("$QT_END_LICENSE$\n") + separator();
    // The last line gets no separator after it.
    t += QStringLiteral("END OF TERMS AND CONDITIONS\n");
    return t;
}

// Fills the five fonts each dialog here keeps, weight 75 giving the bold pair; both constructors
// call it before creating any label.
void setFonts(QFont &f9, QFont &f9b, QFont &f8b, QFont &f7, QFont &f11)
{
    f9 = QFont(QStringLiteral("Arial"), 9);
    f9b = QFont(QStringLiteral("Arial"), 9, 75);
    f8b = QFont(QStringLiteral("Arial"), 8, 75);
    f7 = QFont(QStringLiteral("Arial"), 7);
    f11 = QFont(QStringLiteral("Arial"), 11);
}

} // namespace

// Built during static initialisation, before any dialog exists, and never passed through tr(), so
// the acknowledgements read the same in every language.
const QString licenseAckText = buildAckText();

AboutScreen::AboutScreen(QWidget *parent)
    : QDialog(parent)
{
    // Runs before the first ":/" path is loaded, which is the logo pixmap a few lines below.
    velkorInitResources();
    setFonts(m_font9, m_font9Bold, m_font8Bold, m_font7, m_font11);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("aboutPanel"));

    m_title = new QLabel(m_frame);
    m_title->setStyleSheet(QStringLiteral("border-color:none;border-width:0px;color:#636363;font:18pt"));
    m_logo = new QLabel(m_frame);
    m_logo->setPixmap(QPixmap(QStringLiteral(":/Vx_logo_60.png")));
    m_logo->setStyleSheet(QStringLiteral("border-width:0px; border-color:none"));
    // Title on the left, a 300-pixel spacer of fixed height, then the logo; both widgets hug the
    // top of the row.
    auto *top = new QHBoxLayout;
    top->addWidget(m_title, 1, Qt::AlignTop);
    top->addSpacerItem(new QSpacerItem(300, 0, QSizePolicy::Preferred, QSizePolicy::Fixed));
    top->addWidget(m_logo, 2, Qt::AlignTop);

    // A style template whose %1 is the point size: 14 for the version label and 10 for the build
    // label.
    const QString grey = QStringLiteral("border-color:none;border-width:0px;color:#636363;font:%1pt");
    m_product = new QLabel(m_frame);
    m_product->setStyleSheet(QStringLiteral("border-color:none;border-width:0px;color:#065daa;font:20pt"));
    m_version = new QLabel(m_frame);
    m_version->setObjectName(QStringLiteral("versionLabel"));
    m_version->setStyleSheet(grey.arg(14));
    m_build = new QLabel(m_frame);
    m_build->setObjectName(QStringLiteral("buildLabel"));
    m_build->setStyleSheet(grey.arg(10));
    // All three name labels share the 9-point font; their stylesheets also carry a point size.
    for (QLabel *l : {m_product, m_version, m_build})
        l->setFont(m_font9);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(m_product);
    nameRow->addStretch(1);
    nameRow->addWidget(m_version);
    auto *nameBlock = new QVBoxLayout;
    nameBlock->addLayout(nameRow);
    nameBlock->addWidget(m_build);

    // Rights row: year, holder, "All rights reserved.", the sign.
    const QString plain = QStringLiteral("border-color:none;border-width:0px;color:#636363");
    m_rightsSign = new QLabel(QStringLiteral("\u00A9"), m_frame);
    // The year is fixed text; retranslate touches neither it nor the sign.
    m_year = new QLabel(QStringLiteral("2018"), m_frame);
    m_holder = new QLabel(m_frame);
    m_rights = new QLabel(m_frame);
    auto *rightsRow = new QHBoxLayout;
    // Widgets join the row in list order, so it reads sign, year, holder, then the rights text;
    // the stretch after them keeps the group at the left.
    for (QLabel *l : {m_rightsSign, m_year, m_holder, m_rights}) {
        l->setStyleSheet(plain);
        l->setFont(m_font9);
        rightsRow->addWidget(l);
    }
    rightsRow->addStretch(1);

    m_ackLine = new QLabel(m_frame);
    m_ackLine->setObjectName(QStringLiteral("acknowledgementsLine"));
    m_ackLine->setStyleSheet(plain);
    m_ackLine->setFont(m_font9);
    // Plain text, so whatever a translation puts here is shown literally and not read as rich
    // text.
    m_ackLine->setTextFormat(Qt::PlainText);

    // The constructor text is replaced by tr("OK") in retranslate.
    m_okButton = new VXButton(QStringLiteral("OK"), m_frame);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    // Being the default button is what lets keyPressEvent turn Return or Enter into a click.
    m_okButton->setDefault(true);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_okButton);

    auto *column = new QVBoxLayout(m_frame);
    column->setContentsMargins(20, 20, 20, 20);
    column->addLayout(top);
    column->addLayout(nameBlock);
    // A fixed 50-pixel gap between the version block and the rights row.
    column->addSpacing(50);
    column->addLayout(rightsRow);
    column->addWidget(m_ackLine, 0, Qt::AlignLeft);
    column->addLayout(buttonRow);
    // The panel is fixed at 470 by 250; the outer layout has zero margins and the dialog is then
    // fixed to the same size, so the dialog is exactly the panel.
    m_frame->setFixedSize(470, 250);
    m_frame->setStyleSheet(QStringLiteral("background-color:#efefef;border-style: solid;border-width:1px;border-color:gray"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_frame);
    setFixedSize(m_frame->size());

    // Drops only the title-bar help button and keeps every other flag.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/Vx_logo_60.png")));
    setModal(true);
    // Must come after every label and the button exist, as retranslate writes to each of them
    // without a null check.
    retranslate();
    // OK only closes the dialog.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::close);
    // Only a press on the acknowledgements line is acted on; that label is ours.
    m_ackLine->installEventFilter(this);
}

AboutScreen::~AboutScreen() = default;

// The language number is ignored; tr() looks up whichever translator is installed at the time of
// the call.
void AboutScreen::onLangTranslation(int) { retranslate(); }

void AboutScreen::retranslate()
{
    m_okButton->setText(tr("OK"));
    m_title->setText(tr("About"));
    m_product->setText(tr("Velkor"));
    // Built from three tr() pieces, each needing its own translation entry; untranslated it reads
    // "(Version 3.11)".
    m_version->setText(tr("(Version ") + tr("3.11") + tr(")"));
    // Only the connectors "ID: " and " @ " are translated; the two macro texts are inserted
    // unchanged between them.
    m_build->setText(tr("ID: ") + QStringLiteral(VELKOR_BUILD_ID) + tr(" @ ") + QStringLiteral(VELKOR_BUILD_TIME));
    m_holder->setText(tr("Velkor developers."));
    m_rights->setText(tr("All rights reserved."));
    m_ackLine->setText(tr("License Acknowledgements."));
    setWindowTitle(tr("About Velkor"));
}

// Each press on the acknowledgements line creates a new top-level VXLicenseAck, so two presses
// give two dialogs; each frees itself on close through WA_DeleteOnClose. The base filter's answer
// is returned unchanged, so this filter itself consumes nothing.
bool AboutScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ackLine && event->type() == QEvent::MouseButtonPress) {
        auto *ack = new VXLicenseAck(nullptr);
        ack->show();
    }
    return QDialog::eventFilter(watched, event);
}

void AboutScreen::keyPressEvent(QKeyEvent *event)
{
    // Return or Enter clicks OK only while it is the default button, which the constructor sets.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_okButton->isDefault())
        m_okButton->click();
    // Every key is accepted here and none is forwarded to QDialog::keyPressEvent.
    event->accept();
}

void AboutScreen::changeEvent(QEvent *event)
{
    // The base class handles the event first; then any change event that arrives while this dialog
    // is the active window, not only activation, emits the signal, so it may fire several times.
    QDialog::changeEvent(event);
    if (isActiveWindow())
        emit bringAppToForeGround();
}

VXLicenseAck::VXLicenseAck(QWidget *parent)
    : QDialog(parent)
{
    velkorInitResources();
    // eventFilter keeps no pointer to the dialog it creates, so closing is what deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFonts(m_font9, m_font9Bold, m_font8Bold, m_font7, m_font11);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("ackPanel"));

    // Set once through tr(); this dialog has no retranslate, so it keeps the language that was
    // active when it was built.
    m_title = new QLabel(tr("Acknowledgements"), m_frame);
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_title->setStyleSheet(QStringLiteral("background-color:transparent;color:#636363;font-weight:530;border-width:0px;"));
    m_title->setFont(m_font11);

    m_text = new QLabel(m_frame);
    m_text->setObjectName(QStringLiteral("ackText"));
    // Plain text without wrapping keeps every line as written; lines wider than the view bring up
    // the horizontal scroll bar.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(false);
    m_text->setText(licenseAckText);
    m_text->setStyleSheet(QStringLiteral("color:#636363;border-width:0px;border-radius:0px"));
    m_text->setFont(m_font9);
    auto *scroll = new QScrollArea(m_frame);
    // QStyleFactory::create can return null, leaving the inherited style; parenting the style to
    // the scroll area deletes it with that area, as setStyle does not take ownership.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("fusion"))) {
        fusion->setParent(scroll);
        scroll->setStyle(fusion);
    }
    scroll->setWidget(m_text);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_okButton = new VXButton(QStringLiteral("OK"), m_frame);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setText(tr("OK"));
    m_okButton->setEnabled(true);

    auto *column = new QVBoxLayout(m_frame);
    column->addWidget(m_title, 0, Qt::AlignCenter);
    // A fixed 65-pixel gap under the title; the scroll area takes the remaining height through its
    // stretch of 1.
    column->addSpacing(65);
    column->addWidget(scroll, 1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_okButton);
    column->addLayout(buttonRow);
    // Fixed at 750 by 470; with zero outer margins the dialog is then fixed to the same size.
    m_frame->setFixedSize(750, 470);
    m_frame->setStyleSheet(QStringLiteral("border-style:solid;  border-width:1px;border-color: gray"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_frame, 2, Qt::AlignCenter);
    setFont(m_font9);
    setFixedSize(m_frame->size());

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/Vx_logo_60.png")));
    setWindowTitle(tr("Open Source License Acknowledgements"));
    // Modal with no parent, so while shown it blocks input to the application's other windows.
    setModal(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::close);
}
