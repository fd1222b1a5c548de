// The status readout under the central picture: the series, the pointed position in the
// original file's pixels and the pointed colour.
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/core/RZ_settings.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/views/hdrimagepreview.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/options.h"

// Lays out the status row under the picture: a 4-pixel spacer, the series info and the EXIF text
// on the left, then the position caption, the position, the three channel values and the colour
// swatch on the right. It must run before updateStatusBar or clearStatusBar, which use these label
// pointers without checking them.
void HDRImagePreview::BuildStatusRow(QVBoxLayout* layout)
{
    QWidget* row = new QWidget(this);
    QHBoxLayout* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout* left = new QHBoxLayout();
    left->setContentsMargins(0, 0, 0, 0);
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHBoxLayout* right = new QHBoxLayout();
    right->setContentsMargins(0, 0, 0, 0);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rowLayout->addLayout(left);
    rowLayout->addLayout(right);

    // Each label is parented to the row, vertically centred and appended to the given side, so the
    // order of the calls below is the order on screen.
    const auto label = [row](QHBoxLayout* side, Qt::Alignment align) {
        QLabel* l = new QLabel(row);
        l->setAlignment(align | Qt::AlignVCenter);
        side->addWidget(l);
        return l;
    };
    QLabel* spacer = label(left, Qt::AlignLeft);
    spacer->setFixedWidth(4);
    m_pStatusInfoLabel = label(left, Qt::AlignLeft);
    m_pStatusInfoLabel->setMinimumWidth(20);
    m_pStatusExifLabel = label(left, Qt::AlignLeft);
    m_pStatusExifLabel->setMinimumWidth(20);
    m_pStatusPositionCaption = label(right, Qt::AlignRight);
    m_pStatusPositionCaption->setMinimumWidth(20);
    m_pStatusPositionLabel = label(right, Qt::AlignRight);
    m_pStatusPositionLabel->setMinimumWidth(70);
    // The red, green and blue values and the colour swatch share one fixed 25 x 20 cell size, so
    // the row does not jump as the numbers change width.
    for (QLabel** swatch : {&m_pStatusRedLabel, &m_pStatusGreenLabel, &m_pStatusBlueLabel, &m_pStatusColorSwatch}) {
        *swatch = label(right, Qt::AlignRight);
        (*swatch)->setFixedSize(25, 20);
    }
    layout->addWidget(row);
}

// pos is a pixel of the picture as shown (the preview picture in preview mode) and rgb its colour;
// without an exposure series nothing is updated.
void HDRImagePreview::updateStatusBar(QPoint pos, QRgb rgb)
{
    const CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return;
    const unsigned W = series->m_uiWidth, H = series->m_uiHeight;
    // The size in megapixels with two decimals, e.g. 6000 x 4000 gives " (24.00 " plus the
    // translated abbreviation.
    const QString size = QString::asprintf(" (%.2f ", double(float(W * H) / 1000000.0f)) +
                         tr("Abkürzung Megapixel") + QStringLiteral(")");
    const CExposure* master = series->m_pMaster;
    const int iso = master ? master->m_iISO : -1;
    const QString model = master ? master->m_strCameraModel : QString();
    const QString dimensions = QStringLiteral("%1x%2 ").arg(W).arg(H) + tr("Pixel") + size;
    // With neither an ISO nor a camera model, only the dimensions are shown and the EXIF label is
    // emptied.
    if (iso < 0 && model.isEmpty()) {
        m_pStatusInfoLabel->setText(dimensions);
        m_pStatusExifLabel->setText(QString());
    } else {
        QString path = master ? master->m_strFilePath : QString();
        // A path longer than 50 characters keeps its first and last 24 characters around " ... ",
        // e.g. 80 characters become 53.
        if (path.size() > 50)
            path = path.left(24) + QStringLiteral(" ... ") + path.right(24);
        const int n = int(series->m_vecExposures.size());
        // The number of further exposures in the series, e.g. three exposures append " (+2)".
        if (n > 1)
            path += QStringLiteral(" (+%1)").arg(n - 1);
        m_pStatusInfoLabel->setText(path + QStringLiteral(" - ") + dimensions);
        QString exif;
        if (iso >= 0)
            exif += QStringLiteral(" - ") + tr("ISO") + QStringLiteral(" %1").arg(iso);
        if (!model.isEmpty())
            exif += QStringLiteral(" - ") + model;
        m_pStatusExifLabel->setText(exif);
    }
    m_pStatusPositionCaption->setText(tr("Position"));

    const bool preview = COptions::getInstance()->m_bPreviewMode;
    // Relative position of the pixel's centre within the shown picture, so preview and full size
    // give the same fraction. With pos.x = 99 and a preview width of 1000, rx = 0.0995; with W =
    // 4000 and a factor of 1 the label shows 398.
    const float rx = (float(pos.x()) + 0.5f) / float(preview ? series->m_uiPreviewWidth : W);
    const float ry = (float(pos.y()) + 0.5f) / float(preview ? series->m_uiPreviewHeight : H);
    const float f = float(RZ_UI_GetImageSizeMode());
    m_pStatusPositionLabel->setText(
        QStringLiteral("(%1,%2) -").arg(int(f * float(W) * rx)).arg(int(f * float(H) * ry)));

    m_pStatusRedLabel->setText(QString::number(qRed(rgb)));
    m_pStatusRedLabel->setStyleSheet(QStringLiteral("QLabel { color: #ff3f3f; }"));
    m_pStatusGreenLabel->setText(QString::number(qGreen(rgb)));
    m_pStatusGreenLabel->setStyleSheet(QStringLiteral("QLabel { color: #3fff3f; }"));
    m_pStatusBlueLabel->setText(QString::number(qBlue(rgb)));
    m_pStatusBlueLabel->setStyleSheet(QStringLiteral("QLabel { color: #4f4fff; }"));
    m_pStatusColorSwatch->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(rgb))
            .arg(qGreen(rgb))
            .arg(qBlue(rgb)));

    // The same relative position is passed to the post-processing dock, when it exists.
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->UpdateRadarLabel(rx, ry);
}

// Empties the texts of the seven text labels; the swatch carries no text, so its style sheet is
// cleared instead, removing its background colour.
void HDRImagePreview::clearStatusBar()
{
    for (QLabel* label : {m_pStatusInfoLabel, m_pStatusExifLabel, m_pStatusPositionCaption, m_pStatusPositionLabel,
                          m_pStatusRedLabel, m_pStatusGreenLabel, m_pStatusBlueLabel})
        label->setText(QString());
    m_pStatusColorSwatch->setStyleSheet(QString());
}
