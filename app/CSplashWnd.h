// The start picture shown while the program starts: the picture with a strip
// below it that carries the legal notice in small letters. It closes when its
// time is up or on any key or mouse button.
#pragma once

#include "platform/Types.h"

#include <QPixmap>
#include <QWidget>

class CSplashWnd : public QWidget {
    Q_OBJECT

public:
    CSplashWnd(int displayTimeMs, COLORREF background, COLORREF text);

    // Shows the splash centred on the screen; false when the picture is missing.
    bool Show();
    int GetNoticeHeight() const { return m_NoticeHeight; }
    static QString NoticeText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void Close();
    int MeasureNotice() const;

    QPixmap m_Picture;
    int m_DisplayTime;
    COLORREF m_Background;
    COLORREF m_Text;
    int m_NoticeHeight = 0;
    int m_TimerId = 0;
};
