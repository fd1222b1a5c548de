/*
 * Draws a crop record's caption text, sized from the target rectangle's smaller side, optionally
 * over a translucent grey box. DrawCropCaptionOverDevice builds a rectangle covering the whole
 * device and passes it to DrawCropCaption without the box.
 */
#include "model/cropcaption.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

#include "model/croprecord.h"

float CropCaptionPointSize(const SCropData& data, int rectWidth, int rectHeight)
{
    float divisor = 0.0f;
    switch (data.eTextSize) {
    case SCropData::eTXT_SMALL:
        divisor = 40.0f;
        break;
    case SCropData::eTXT_NORMAL:
        divisor = 30.0f;
        break;
    case SCropData::eTXT_LARGE:
        divisor = 20.0f;
        break;
    default:
        return 0.0f;
    }
    // For example, 600 by 400 with the normal size gives 400 / 30 = 13.3 points.
    return std::max(static_cast<float>(std::min(rectHeight, rectWidth)) / divisor, 0.01f);
}

void DrawCropCaption(QPainter& painter, const Helper::SRangedRect<int>& rect,
                     const SCropData& data, bool withBackground)
{
    const int rectWidth = rect.Right() - rect.Left();
    const int rectHeight = rect.Bottom() - rect.Top();
    if (rectWidth <= 0 || rectHeight <= 0)
        return;
    const float points = CropCaptionPointSize(data, rectWidth, rectHeight);
    if (points <= 0.0f)
        return;
    QPaintDevice* device = painter.device();
    if (!device)
        return;

    painter.save();
    const int margin = std::max(rectHeight / 20, 1);
    // The text box is rect moved down by one margin and shortened by two margins. Its width and
    // height are capped by the device's size, not by where rect lies on the device.
    const QRect box(rect.Left(), rect.Top() + margin, std::min(device->width(), rectWidth),
                    std::min(device->height(), rectHeight - 2 * margin));
    const int alignment = Qt::AlignHCenter | (data.bIsBottom ? Qt::AlignBottom : Qt::AlignTop);

    QFont font(data.strFontName);
    font.setPointSizeF(points);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);

    if (withBackground && !data.strText.isEmpty() && data.bHasBackground) {
        // The text is measured with the device's metrics, so the box fits the text at that
        // device's resolution. The box is then padded by 0.35, 0.25, 0.2 and 0.15 of the point
        // size on the left, right, top and bottom, and kept inside rect.
        const QFontMetrics metrics(font, device);
        QRect back = metrics.boundingRect(box, alignment, data.strText);
        back.setLeft(std::max(back.left() - Helper::MathRound(0.35f * points), rect.Left()));
        back.setRight(std::min(back.right() + Helper::MathRound(0.25f * points), rect.Right()));
        back.setTop(std::max(back.top() - Helper::MathRound(0.2f * points), rect.Top()));
        back.setBottom(std::min(back.bottom() + Helper::MathRound(0.15f * points), rect.Bottom()));
        // Source-over blends the half-transparent box with the picture. The text afterwards uses
        // source mode, so its pixels replace whatever lies beneath them.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(64, 64, 64, 128));
        painter.drawRect(back);
    }

    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::white);
    painter.drawText(box, alignment, data.strText);
    painter.restore();
}

void DrawCropCaptionOverDevice(QPainter& painter, const SCropData& data)
{
    QPaintDevice* device = painter.device();
    if (!device || device->width() < 1 || device->height() < 1)
        return;
    Helper::SRangedRect<int> rect;
    rect.SetRange(Helper::SRange<int>(0, device->width()), Helper::SRange<int>(0, device->height()));
    rect.Set(0, 0, device->width(), device->height());
    DrawCropCaption(painter, rect, data, false);
}
