/*
 * Builds a preset tile as a vertical stack: a fixed-size picture label, a reset button and, on
 * request, a save button. Both buttons start disabled and are not connected here;
 * UpdateLabelPixmap fills the label later.
 */
#include "gui/hdrpresetgroupbox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/postprocessing.h"

namespace {

// The tile preview's size.
constexpr int kPreviewWidth = 160;
constexpr int kPreviewHeight = 120;

}  // namespace

HDRPresetGroupBox::HDRPresetGroupBox(CPostProcessing* preset, bool withSaveButton, QWidget* parent)
    : QGroupBox(parent), m_pPreset(preset)
{
    auto* layout = new QVBoxLayout(this);
    m_pPictureLabel = new QLabel(this);
    // The fixed 160 by 120 size keeps the tile from growing or shrinking with whatever pixmap is
    // set later.
    m_pPictureLabel->setFixedSize(kPreviewWidth, kPreviewHeight);
    m_pPictureLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pPictureLabel);
    m_pResetButton = new QPushButton(tr("Zurücksetzen"), this);
    m_pResetButton->setEnabled(false);
    layout->addWidget(m_pResetButton);
    if (withSaveButton) {
        m_pSaveButton = new QPushButton(tr("Einstellungen speichern"), this);
        m_pSaveButton->setEnabled(false);
        layout->addWidget(m_pSaveButton);
    }
}

void HDRPresetGroupBox::UpdateLabelPixmap()
{
    const QPixmap pixmap = CPostProcessing::CreatePixmap(false, true);
    // A null pixmap leaves the label's previous picture in place.
    if (!pixmap.isNull())
        m_pPictureLabel->setPixmap(pixmap);
}
