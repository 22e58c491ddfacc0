// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayHintWindow.h"
#include "platform/IconTitleFont.h"

#include "gui/SuiteIcons.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>

namespace vantor {

namespace {

QLabel *newLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    // The object name is the key by which text() finds the label.
    label->setObjectName(QLatin1String(name));
    // Names, addresses and the title are shown literally; with the automatic format, text that
    // looks like markup would be rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QSize textSize(const QLabel *label)
{
    // The hint follows the label's current text and font, so both must be set before the layout is
    // computed.
    return label->sizeHint();
}

} // namespace

TrayHintWindow::TrayHintWindow(const Content &content, QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_content(content)
{
    setObjectName(QStringLiteral("TrayPopupForm"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground, false);
    // Background and text colours are fixed as a pair, so the text stays readable under a dark
    // desktop theme.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    // This comes before the labels are made: the title's font below is derived from font().
    setFont(iconTitleFont());

    m_title = newLabel(this, "Label1");
    QFont titleFont = font();
    // The larger size belongs to the switch to Calibri. Where that font is not installed, or is
    // the current one already, the title keeps the size of the window font.
    if (titleFont.family() != QLatin1String("Calibri") &&
        QFontDatabase::families().contains(QStringLiteral("Calibri"))) {
        titleFont.setFamily(QStringLiteral("Calibri"));
        titleFont.setPointSizeF(titleFont.pointSizeF() + 2);
    }
    titleFont.setBold(false);
    m_title->setFont(titleFont);
    QPalette titleColour = m_title->palette();
    titleColour.setColor(QPalette::WindowText, QColor(56, 73, 136));
    m_title->setPalette(titleColour);
    m_picture = newLabel(this, "Image1");
    m_picture->setPixmap(SuiteIcons::pixmap(SuiteIcons::TrayNormal, 32));
    // The picture has a fixed place and takes no part in hintLabelLayout(); refresh() does not
    // move it.
    m_picture->setGeometry(16, 28, 32, 32);
    m_computer = newLabel(this, "Label3");
    m_caption = newLabel(this, "Label4");
    m_address = newLabel(this, "Label5");
    m_uptimeCaption = newLabel(this, "Label6");
    m_uptimeCaption->setText(QCoreApplication::translate("TrayHint", "Uptime:"));
    m_uptime = newLabel(this, "Label2");
    // These are the texts for an empty address. setAddressText() relies on them: given an empty
    // text first, it returns early and leaves the caption as set here.
    m_caption->setText(addressCaption(QString()));
    m_address->setText(shownAddressText(QString()));

    m_waitAndHideHintTimer = new QTimer(this);
    m_waitAndHideHintTimer->setObjectName(QStringLiteral("WaitAndHideHintTimer"));
    // The timer is only set up here. It is started from outside through lifetimeTimer(), so the
    // lifetime need not begin with construction.
    m_waitAndHideHintTimer->setInterval(kRefreshInterval);
    connect(m_waitAndHideHintTimer, &QTimer::timeout, this, &TrayHintWindow::onWaitAndHideHintTimer);
    // This must stay last, as refresh() uses all the text labels.
    refresh();
}

QString TrayHintWindow::text(const char *label) const
{
    // An unknown name gives an empty string, the same as a label without text.
    const auto *l = findChild<QLabel *>(QLatin1String(label));
    return l ? l->text() : QString();
}

void TrayHintWindow::setTitle(const QString &title)
{
    m_title->setText(title);
    // The title can be the widest label, so a new one may change the window's size and place.
    refresh();
}

void TrayHintWindow::setAddressText(const QString &text)
{
    const QString shown = shownAddressText(text);
    // The comparison uses the text as shown, so an unchanged address costs no new layout. The
    // caption below is chosen from the raw text.
    if (m_address->text() == shown)
        return;
    m_address->setText(shown);
    m_caption->setText(addressCaption(text));
    refresh();
}

void TrayHintWindow::refresh()
{
    // Without an uptime source the label reads "00 Seconds". The texts are set before the layout
    // because the layout measures them.
    m_uptime->setText(QString::fromStdString(uptimeText(m_content.uptimeMs ? m_content.uptimeMs() : 0)));
    m_computer->setText(QCoreApplication::translate("TrayHint", "Computer Name: ") + m_content.computerName);
    m_layout = hintLabelLayout(textSize(m_title), textSize(m_computer), textSize(m_caption), textSize(m_address),
                               textSize(m_uptimeCaption), textSize(m_uptime));
    m_title->setGeometry(m_layout.title);
    m_computer->setGeometry(m_layout.computer);
    m_caption->setGeometry(m_layout.caption);
    m_address->setGeometry(m_layout.address);
    m_uptimeCaption->setGeometry(m_layout.uptimeCaption);
    m_uptime->setGeometry(m_layout.uptime);
    resize(m_layout.window);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(m_layout.window)), 5, 5);
    // The mask cuts the corners off the otherwise opaque window. It depends on the size, so it is
    // rebuilt with each layout; its radius of 5 matches the outline in paintEvent().
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    // The place depends on the new size, so this follows the layout. The mouse position is the
    // stored one: the window does not follow the cursor.
    move(hintPosition(m_content.mouse, m_layout.window, m_content.area));
    update();
}

void TrayHintWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(QColor(128, 128, 128));
    // A one pixel pen is centred on its path. Moving the path in by half a pixel puts the line on
    // whole pixels and keeps the outer edges from being cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

void TrayHintWindow::onWaitAndHideHintTimer()
{
    refresh();
    ++m_ticks;
    // At one tick per 1000 ms, the fifteenth ends the lifetime after 15 seconds. Timer and count
    // are reset before the signal, so a receiver finds the window ready for another run, and no
    // member is used after the signal.
    if (m_ticks >= kLifetimeTicks) {
        m_waitAndHideHintTimer->stop();
        m_ticks = 0;
        emit lifetimeOver();
    }
}

} // namespace vantor
