#include "app/CSplashWnd.h"

#include "AppTestSupport.h"

#include <QMouseEvent>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

TEST(CSplashWnd, IsThePictureWithTheNoticeStripBelowAndClosesOnAClick)
{
    EnsureQApplication();
    QPointer<CSplashWnd> splash = new CSplashWnd(2000, RGB(0, 0, 0), RGB(255, 255, 255));
    ASSERT_TRUE(splash->Show());
    EXPECT_GT(splash->GetNoticeHeight(), 10); // two lines or more
    EXPECT_EQ(splash->height(), 240 + splash->GetNoticeHeight());
    EXPECT_TRUE(splash->isVisible());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splash, &press);
    EXPECT_FALSE(splash->isVisible());
    delete splash.data();
}

} // namespace
