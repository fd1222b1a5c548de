/*
 * Draws one exposure-list row and turns its clicks, check box and sliders into signals; it changes
 * the series itself only when reordering. SetExposure, MakeHidden and MakeSyntheticClickable
 * switch one widget between three looks: exposure row, hidden spare row and add row. The spacer's
 * visibility tells which look is current. The row finds its own index and the main window's
 * operations through its dock, and reads g_pExposureSeries for the active count and for
 * reordering. Selected state is cleared across every row before a new selection is recorded.
 */
#include "gui/docks/hdrexposuregroupbox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/docks/dockhost.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/kit/hdrexposurelabel.h"
#include "gui/kit/hdrslider.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

namespace {

// Width of the row, and of both sliders inside it.
constexpr int kRowWidth = 261;
constexpr int kButtonSize = 18;
// Height of the empty space under the add row's check box.
constexpr int kSpacerHeight = 80;
// Style-code group mask handed to every ReplaceStyleSheetCodes call in this file.
constexpr int kStyleGroups = 0xffff;

// Makes an 18 x 18 icon button for the up, down and delete actions; the caller still connects it
// and places it in a layout.
QPushButton* SmallButton(QWidget* parent, const char* icon, const QString& toolTip)
{
    auto* button = new QPushButton(parent);
    button->setIcon(NevkoThemeIcon(QLatin1String(icon)));
    button->setMaximumSize(kButtonSize, kButtonSize);
    button->setToolTip(toolTip);
    return button;
}

}  // namespace

HDRExposureGroupBox::HDRExposureGroupBox(QWidget* parent) : QGroupBox(parent)
{
    // The title check box reports only user clicks here, not programmatic setChecked calls.
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    setFixedWidth(kRowWidth);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mainLayout->setContentsMargins(4, 5, 4, 5);
    mainLayout->setSpacing(5);

    // First line: thumbnail, weight map, colour field, up and down buttons.
    auto* pictures = new QHBoxLayout();
    pictures->setContentsMargins(0, 1, 0, 1);
    pictures->setSpacing(2);
    m_pThumbnailLabel = new HDRExposureLabel(this);
    m_pThumbnailLabel->setToolTip(tr("tooltip Belichtungsreihenbild Nevko"));
    m_pWeightmapLabel = new HDRExposureLabel(this);
    m_pWeightmapLabel->setToolTip(tr("tooltip Gewichtungsbild Nevko"));
    m_pColorLabel = new HDRExposureLabelWeightColor(this);
    m_pColorLabel->setToolTip(tr("tooltip Gewichtungsfarbe Nevko"));
    // All three picture labels share labelClicked, which tells them apart by sender().
    for (HDRExposureLabel* label : {m_pThumbnailLabel, m_pWeightmapLabel,
                                    static_cast<HDRExposureLabel*>(m_pColorLabel)}) {
        connect(label, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
        pictures->addWidget(label);
    }
    auto* upDown = new QVBoxLayout();
    m_pUpButton = SmallButton(this, "PresetUp", tr("Tooltip Bild nach oben"));
    connect(m_pUpButton, &QPushButton::clicked, this, &HDRExposureGroupBox::upButtonClicked);
    m_pDownButton = SmallButton(this, "PresetDown", tr("Tooltip Bild nach unten"));
    connect(m_pDownButton, &QPushButton::clicked, this, &HDRExposureGroupBox::downButtonClicked);
    upDown->addWidget(m_pUpButton, 0, Qt::AlignTop);
    upDown->addWidget(m_pDownButton, 0, Qt::AlignBottom);
    pictures->addLayout(upDown);
    mainLayout->addLayout(pictures);

    // Second line: master label, synthetic (add) check box, delete button.
    auto* second = new QHBoxLayout();
    second->setContentsMargins(0, 0, 0, 0);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pMasterLabel->setVisible(false);
    m_pSyntheticCheckBox = new QCheckBox(this);
    m_pSyntheticCheckBox->setToolTip(tr("tooltip Synthetisch checkbox"));
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    m_pDeleteButton = SmallButton(this, "ExposureDelete", tr("Bild entfernen"));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    second->addWidget(m_pMasterLabel);
    second->addWidget(m_pSyntheticCheckBox);
    second->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    mainLayout->addLayout(second);

    // Global weight: reported when the handle is released.
    m_pWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"),
                                    QStringLiteral("%"), 0, 100, 5, 1, false,
                                    QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pWeightSlider->setToolTip(tr("tooltip Global weight nevko slider"));
    // Marks 50 as the slider's centre value.
    m_pWeightSlider->SetCenterValueInt(50);
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this,
            &HDRExposureGroupBox::sliderWeightValueChanged);
    mainLayout->addWidget(m_pWeightSlider);

    m_pSynExposureSlider = new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"),
                                         QStringLiteral("%"), -100, 100, 10, 1, false,
                                         QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"));
    m_pSynExposureSlider->setToolTip(tr("tooltip EV Nevko slider"));
    m_pSynExposureSlider->SetCenterValueInt(0);
    connect(m_pSynExposureSlider, &HDRSlider::valueUpdated, this,
            &HDRExposureGroupBox::sliderSynExposureValueChanged);
    mainLayout->addWidget(m_pSynExposureSlider);

    m_pSpacer = new QWidget(this);
    m_pSpacer->setFixedHeight(kSpacerHeight);
    mainLayout->addWidget(m_pSpacer);
    m_pWeightSlider->setFixedWidth(kRowWidth);
    m_pSynExposureSlider->setFixedWidth(kRowWidth);

    m_pMasterLabel->setVisible(false);
    m_pSyntheticCheckBox->setVisible(false);
    m_pDeleteButton->setVisible(false);
    m_pSynExposureSlider->setVisible(false);
    // The constructor ends in the hidden-row look: not checkable, unchecked and disabled until
    // SetExposure or MakeSyntheticClickable runs.
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

void HDRExposureGroupBox::SetExposure(CExposure* exposure, bool picturesOnly)
{
    // Pictures are rendered at the labels' current sizes; this runs before the picturesOnly
    // return, so a thumbnails-only refresh still renews them.
    if (exposure) {
        m_pThumbnailLabel->setPixmap(
            exposure->CreatePixmap(m_pThumbnailLabel->width(), m_pThumbnailLabel->height()));
        m_pWeightmapLabel->setPixmap(exposure->CreatePixmapFromWeightmap(
            m_pWeightmapLabel->width(), m_pWeightmapLabel->height()));
    }
    if (picturesOnly)
        return;
    // A full refresh without an exposure turns the row into a spare row.
    if (!exposure) {
        MakeHidden();
        return;
    }

    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    for (QWidget* w : {static_cast<QWidget*>(m_pThumbnailLabel), static_cast<QWidget*>(m_pWeightmapLabel),
                       static_cast<QWidget*>(m_pColorLabel), static_cast<QWidget*>(m_pUpButton),
                       static_cast<QWidget*>(m_pDownButton)})
        w->setVisible(true);
    setVisible(true);
    // Checkable must come before setChecked, because a QGroupBox that is not checkable ignores
    // setChecked.
    setCheckable(true);
    setChecked(exposure->m_bActive);
    setEnabled(true);
    setTitle((exposure->m_bMaster ? QStringLiteral("* ") : QString()) + exposure->m_strFileName);
    m_pSyntheticCheckBox->setChecked(exposure->m_bSynthetic);

    // The enabling follows the check state just taken from m_bActive, so an inactive exposure
    // shows greyed pictures and sliders.
    const bool on = isChecked();
    m_pDeleteButton->setEnabled(on);
    m_pThumbnailLabel->setEnabled(on);
    m_pWeightmapLabel->setEnabled(on);
    m_pColorLabel->setEnabled(on);
    m_pWeightSlider->SetEnabled(on);
    m_pSynExposureSlider->SetEnabled(on);
    m_pWeightSlider->SetValueF(exposure->m_fGlobalWeight);
    m_pSynExposureSlider->SetValueF(exposure->m_fExposureValue);

    // Only a selected row shows the master label (on the master) or the delete button (on any
    // other exposure), and the exposure-value slider.
    m_pMasterLabel->setVisible(m_bSelected && exposure->m_bMaster);
    m_pSyntheticCheckBox->setVisible(false);
    m_pDeleteButton->setVisible(m_bSelected && !exposure->m_bMaster);
    m_pSynExposureSlider->setVisible(m_bSelected);
    m_pWeightSlider->setVisible(true);
    m_pSpacer->setVisible(false);
    // m_pExposure is set last, so the signals report this exposure only after the row shows it.
    m_pExposure = exposure;
}

void HDRExposureGroupBox::MakeHidden()
{
    setVisible(false);
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
    setTitle(QString());
    m_pSyntheticCheckBox->setChecked(false);
    m_pDeleteButton->setEnabled(true);
    m_pThumbnailLabel->clear();
    m_pWeightmapLabel->clear();
    m_pMasterLabel->setVisible(false);
    m_pSyntheticCheckBox->setVisible(true);
    m_pDeleteButton->setVisible(false);
    m_pSynExposureSlider->setVisible(true);
    m_pWeightSlider->setVisible(true);
    m_pSpacer->setVisible(false);
    // A row without an exposure emits no slider changes and ignores picture-label clicks.
    m_pExposure = nullptr;
}

void HDRExposureGroupBox::MakeSyntheticClickable()
{
    // A row that is not yet the add row starts from the hidden look (which also unchecks
    // the check box of a row that was the add row before a refresh).
    if (!m_pSpacer->isVisibleTo(this))
        MakeHidden();
    // The add row stays checked and enabled so that its check box can be clicked, while every
    // exposure control is disabled and hidden.
    setVisible(true);
    setCheckable(false);
    setChecked(true);
    setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(m_pThumbnailLabel), static_cast<QWidget*>(m_pWeightmapLabel),
                       static_cast<QWidget*>(m_pColorLabel), static_cast<QWidget*>(m_pDeleteButton)})
        w->setEnabled(false);
    m_pWeightSlider->SetEnabled(false);
    m_pSynExposureSlider->SetEnabled(false);

    m_pMasterLabel->setVisible(false);
    m_pSyntheticCheckBox->setText(tr("Bildebene hinzufügen"));
    m_pSyntheticCheckBox->setVisible(true);
    for (QWidget* w : {static_cast<QWidget*>(m_pDeleteButton), static_cast<QWidget*>(m_pThumbnailLabel),
                       static_cast<QWidget*>(m_pWeightmapLabel), static_cast<QWidget*>(m_pColorLabel),
                       static_cast<QWidget*>(m_pWeightSlider), static_cast<QWidget*>(m_pSynExposureSlider),
                       static_cast<QWidget*>(m_pUpButton), static_cast<QWidget*>(m_pDownButton)})
        w->setVisible(false);
    m_pSpacer->setVisible(true);
}

void HDRExposureGroupBox::SetWeightColor(EWeightColor::EWeightColor colour)
{
    // Indexed by the enum value: red 0, green 1, blue 2.
    static const char* const kBackgrounds[3] = {"rgb(255, 0, 0)", "rgb(0, 255, 0)", "rgb(0, 0, 255)"};
    QString background = QStringLiteral("#STYLE_BACKGROUND");
    // Any value outside 0..2 (eNone is -1) keeps the style background. For example, eGreen (1)
    // gives "rgb(0, 255, 0)".
    if (colour >= EWeightColor::eRed && colour <= EWeightColor::eBlue)
        background = QLatin1String(kBackgrounds[colour]);
    // The first arg fills %1 with the 1-pixel border width; the second fills %2 with the chosen
    // background.
    const QString sheet = QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; "
                                         "border-width: %1px; border-color: #STYLE_BORDERCOLOR; background: %2; }")
                              .arg(1)
                              .arg(background);
    m_pColorLabel->setStyleSheet(ReplaceStyleSheetCodes(sheet, kStyleGroups));
    // Without a colour the field's content is also cleared.
    if (colour < EWeightColor::eRed || colour > EWeightColor::eBlue)
        m_pColorLabel->clear();
    m_eWeightColor = colour;
}

void HDRExposureGroupBox::SetLabelHighlights(bool thumbnail, bool weightMap)
{
    m_pThumbnailLabel->SetChecked(thumbnail);
    m_pWeightmapLabel->SetChecked(weightMap);
}

void HDRExposureGroupBox::SetUpDownButtonEnabled(bool up, bool down)
{
    m_pUpButton->setEnabled(up);
    m_pDownButton->setEnabled(down);
}

void HDRExposureGroupBox::showEvent(QShowEvent* event)
{
    // Styling is done once, on the first show; m_bStyled keeps later shows from redoing it.
    if (!m_bStyled) {
        m_pColorLabel->setStyleSheet(ReplaceStyleSheetCodes(
            QStringLiteral("border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                           "border-color: black; background: #STYLE_BACKGROUND;")
                .arg(1),
            kStyleGroups));
        m_pMasterLabel->setStyleSheet(
            ReplaceStyleSheetCodes(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;"), kStyleGroups));
        m_pSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
        // Resizes the row after the new style sheets so that it fits them.
        adjustSize();
        m_bStyled = true;
    }
    QGroupBox::showEvent(event);
}

void HDRExposureGroupBox::activateClicked(bool on)
{
    // Refuses to switch off the only active image of the series.
    if (!on && g_pExposureSeries && g_pExposureSeries->GetNumActive() == 1) {
        // The last active image stays on.
        const QSignalBlocker blocker(this);
        setChecked(true);
        return;
    }
    // The delete button and both sliders follow the new state at once; the pictures are updated
    // only at the next full refresh.
    emit activateExposure(m_pExposure, on);
    m_pDeleteButton->setEnabled(on);
    m_pWeightSlider->SetEnabled(on);
    m_pSynExposureSlider->SetEnabled(on);
}

void HDRExposureGroupBox::setMasterClicked() {}

void HDRExposureGroupBox::ClearAllSelected()
{
    // A row without a dock has no other rows to clear.
    if (!m_pDock)
        return;
    // The main window clears the states when there is a host; otherwise the dock clears them
    // itself for the global series.
    if (IDockHost* host = m_pDock->Host())
        host->ClearAllSelectedExposureDockStates();
    else
        m_pDock->ClearAllSelectedStates(g_pExposureSeries);
}

void HDRExposureGroupBox::syntheticClicked()
{
    // Only the add row (no exposure) clears the selection; an exposure row reports its own
    // exposure unchanged.
    if (!m_pExposure)
        ClearAllSelected();
    emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::deleteClicked()
{
    // The selection is cleared before the delete is reported.
    ClearAllSelected();
    emit deleteExposure(m_pExposure);
}

void HDRExposureGroupBox::labelClicked()
{
    if (!m_pExposure)
        return;
    // A picture label emits clicked() before it toggles its own highlight: the row's
    // selected state follows the highlight the label is about to get.
    const QObject* label = sender();
    if (label == m_pThumbnailLabel) {
        ClearAllSelected();
        m_bSelected = !m_pThumbnailLabel->IsChecked();
        emit displayExposureColour(m_pExposure);
    } else if (label == m_pWeightmapLabel) {
        ClearAllSelected();
        m_bSelected = !m_pWeightmapLabel->IsChecked();
        emit displayExposureWeightmap(m_pExposure);
    } else if (label == m_pColorLabel) {
        ClearAllSelected();
        emit selectWeightColor();
    }
}

void HDRExposureGroupBox::Move(int step)
{
    // A row outside a dock, or with no series, cannot be moved.
    if (!m_pDock || !g_pExposureSeries)
        return;
    const int index = m_pDock->GetGroupboxIndexByPointer(this);
    const int other = index + step;
    // For example, with 3 images, row 2 down gives other = 3, so nothing happens; row 0 up gives
    // -1, so nothing happens either.
    if (index < 0 || other < 0 || other >= g_pExposureSeries->GetCount())
        return;
    // The exchange happens first, so the forced fusion and the weight-painting refresh see the new
    // order.
    g_pExposureSeries->ExchangeExposures(index, other);
    IDockHost* host = m_pDock->Host();
    if (!host) {
        // Nobody fuses: at least the list shows the new order.
        m_pDock->UpdateDisplay(g_pExposureSeries, false);
        return;
    }
    host->UpdateHDRForced(true);
    // While weight maps are being painted, the colour assignment is renewed after the reorder.
    if (host->IsWeightMapEditingActive())
        host->weightColorSelected(false);
}

void HDRExposureGroupBox::upButtonClicked()
{
    Move(-1);
}

void HDRExposureGroupBox::downButtonClicked()
{
    Move(1);
}

void HDRExposureGroupBox::sliderWeightValueChanged()
{
    // Spare and add rows have no exposure and report nothing.
    if (m_pExposure)
        emit globalWeightChanged(m_pExposure, m_pWeightSlider->GetValueF());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    // The sender check means a direct call with no sending slider emits nothing.
    if (m_pExposure && sender() == m_pSynExposureSlider)
        emit synExposureValueChanged(m_pExposure, m_pSynExposureSlider->GetValueF());
}
