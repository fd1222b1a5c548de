// Caption drawing: size and margin by the rectangle, placement, background box, and the
// cases that draw nothing.
#include "model/cropcaption.h"

#include "model/croprecord.h"
#include "modeltestsupport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Rows that hold a non-black pixel: first and last, -1 when none.
void InkRows(const QImage& image, int* first, int* last)
{
    *first = *last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) & 0xffffff) {
                if (*first < 0)
                    *first = y;
                *last = y;
                break;
            }
}

QImage Draw(const SCropData& d, int w, int h, bool overDevice = true)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    if (overDevice)
        DrawCropCaptionOverDevice(p, d);
    return image;
}

class CropCaption : public ::testing::Test
{
protected:
    void SetUp() override { modeltest::EnsureApplication(); }
};

TEST_F(CropCaption, SizeAndMargin)
{
    SCropData d;
    d.strText = QStringLiteral("Nevko");
    EXPECT_NEAR(CropCaptionPointSize(d, 600, 400), 13.333f, 0.001f);
    d.eTextSize = SCropData::eTXT_SMALL;
    EXPECT_EQ(CropCaptionPointSize(d, 600, 400), 10.f);
    d.eTextSize = SCropData::eTXT_LARGE;
    EXPECT_EQ(CropCaptionPointSize(d, 600, 400), 20.f);
    d.eTextSize = static_cast<SCropData::ETextSize>(3);
    EXPECT_EQ(CropCaptionPointSize(d, 600, 400), 0.f);
    d.eTextSize = SCropData::eTXT_NORMAL;
    EXPECT_EQ(CropCaptionPointSize(d, 0, 5), 0.01f);

    // Bottom: the letters end inside the 20-pixel margin above the bottom.
    int first = 0, last = 0;
    InkRows(Draw(d, 600, 400), &first, &last);
    ASSERT_GE(first, 0);
    EXPECT_LT(last, 400 - 20);
    EXPECT_GT(first, 300);
    // Top: they start at or below the margin.
    d.bIsBottom = false;
    InkRows(Draw(d, 600, 400), &first, &last);
    ASSERT_GE(first, 0);
    EXPECT_GE(first, 20);
    EXPECT_LT(last, 100);
}

TEST_F(CropCaption, NothingDrawn)
{
    SCropData d;
    d.strText = QStringLiteral("Nevko");
    d.eTextSize = static_cast<SCropData::ETextSize>(5);
    int first = 0, last = 0;
    InkRows(Draw(d, 600, 400), &first, &last);
    EXPECT_EQ(first, -1);

    // An empty rectangle, and an empty caption never shows its box.
    d.eTextSize = SCropData::eTXT_NORMAL;
    d.bHasBackground = true;
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        Helper::SRangedRect<int> rect;
        rect.SetRange(Helper::SRange<int>(0, 100), Helper::SRange<int>(0, 100));
        rect.Set(50, 10, 50, 90);
        DrawCropCaption(p, rect, d, true);
        d.strText.clear();
        rect.Set(0, 0, 100, 100);
        DrawCropCaption(p, rect, d, true);
    }
    InkRows(image, &first, &last);
    EXPECT_EQ(first, -1);

    // A device without pixels.
    QImage none;
    QPainter p(&none);
    DrawCropCaptionOverDevice(p, d);
}

TEST_F(CropCaption, BackgroundBoxOnlyWhenAllowed)
{
    SCropData d;
    d.strText = QStringLiteral("Nevko");
    d.bHasBackground = true;
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::black);
    Helper::SRangedRect<int> rect;
    rect.SetRange(Helper::SRange<int>(0, 600), Helper::SRange<int>(0, 400));
    rect.Set(0, 0, 600, 400);
    {
        QPainter p(&image);
        DrawCropCaption(p, rect, d, true);
    }
    // Grey box pixels beside the letters: (64, 64, 64) at half opacity over black.
    int grey = 0;
    for (int y = 300; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            if (qRed(image.pixel(x, y)) == 32)
                ++grey;
    EXPECT_GT(grey, 100);
    // Over the device the box is never drawn.
    const QImage plain = Draw(d, 600, 400);
    int plainGrey = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            if (qRed(plain.pixel(x, y)) == 32)
                ++plainGrey;
    EXPECT_EQ(plainGrey, 0);
}

} // namespace
