#include "app/CSplashWnd.h"

#include "app/COrvaneApp.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

QColor ToColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QFont NoticeFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(10);
    return f;
}

// The start picture: drawn by the program, so no file can be missing.
QPixmap MakePicture()
{
    QPixmap p(480, 240);
    p.fill(QColor(20, 60, 110));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(120, 190, 255), 3));
    for (int i = 0; i < 6; ++i)
        g.drawLine(40 + i * 70, 200, 80 + i * 70, 150);
    g.setPen(Qt::white);
    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(56);
    title.setBold(true);
    g.setFont(title);
    g.drawText(QRect(0, 40, 480, 80), Qt::AlignCenter, QStringLiteral("Orvane"));
    QFont sub(QStringLiteral("Sans Serif"));
    sub.setPixelSize(16);
    g.setFont(sub);
    g.drawText(QRect(0, 110, 480, 30), Qt::AlignCenter, QStringLiteral("Mechanical systems design"));
    return p;
}

} // namespace

CSplashWnd::CSplashWnd(int displayTimeMs, COLORREF background, COLORREF text)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_DisplayTime(displayTimeMs), m_Background(background), m_Text(text)
{
    setObjectName(QStringLiteral("Splash"));
}

QString CSplashWnd::NoticeText()
{
    return QStringLiteral("%1\n%2").arg(
        QStringLiteral("Copyright (c) 2020 Brelmark Software, Inc. All rights reserved. Patent pending."),
        QStringLiteral("This program is protected by copyright law and international treaties as described in "
                       "the About box."));
}

int CSplashWnd::MeasureNotice() const
{
    const QFontMetrics fm(NoticeFont());
    return fm.boundingRect(QRect(0, 0, m_Picture.width(), 10000), Qt::TextWordWrap | Qt::AlignLeft, NoticeText())
        .height();
}

bool CSplashWnd::Show()
{
    m_Picture = MakePicture();
    if (m_Picture.isNull())
        return false;
    m_NoticeHeight = MeasureNotice();
    setFixedSize(m_Picture.width(), m_Picture.height() + m_NoticeHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    repaint();
    m_TimerId = startTimer(m_DisplayTime);
    return true;
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.drawPixmap(0, 0, m_Picture);
    const QRect strip(0, height() - m_NoticeHeight, width(), m_NoticeHeight);
    g.fillRect(strip, ToColor(m_Background));
    g.setPen(ToColor(m_Text));
    g.setFont(NoticeFont());
    g.drawText(strip, Qt::TextWordWrap | Qt::AlignLeft, NoticeText());
}

void CSplashWnd::Close()
{
    if (m_TimerId) {
        killTimer(m_TimerId);
        m_TimerId = 0;
    }
    hide();
    if (COrvaneApp* app = COrvaneApp::Get())
        app->CloseSplash();
}

void CSplashWnd::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_TimerId)
        Close();
}

void CSplashWnd::keyPressEvent(QKeyEvent*) { Close(); }
void CSplashWnd::mousePressEvent(QMouseEvent*) { Close(); }
