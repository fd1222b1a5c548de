// Options dialog: the export, calculation, file-format and automatics pages.
#include "gui/windows/hdroptionswindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/hdrslider.h"
#include "platform/externalapps.h"
#include "runtime/stylesheetcodes.h"

namespace {

// Horizontal gap that expands with the row.
QSpacerItem* ExpandingGap(int width)
{
    // Preferred width as given, height 1, growing only horizontally; the layout that receives the
    // item owns it.
    return new QSpacerItem(width, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

}  // namespace

QWidget* HDROptionsWindow::CreateExportPage()
{
    QWidget* page = CreatePage("properties_program");
    QGroupBox* box = AddGroupBox(page, tr("Externe Programme"));

    // The fixed size constraint makes the group box follow the size hint of its contents. The
    // 100-pixel spacing on the right keeps the column off the box's edge.
    QHBoxLayout* outer = LeftCentredRow();
    outer->setSizeConstraint(QLayout::SetFixedSize);
    box->setLayout(outer);
    QVBoxLayout* column = new QVBoxLayout();
    outer->addLayout(column);
    outer->addSpacing(100);

    // 1. Export format and the original-path switch.
    QHBoxLayout* formatRow = LeftCentredRow();
    column->addLayout(formatRow);
    m_pExportFormatLabel = FixedLabel(tr("Exportformat:"), 208, box);
    formatRow->addWidget(m_pExportFormatLabel);
    // Item data holds each format's file extension. The item order is also the index order used by
    // ExportExampleText(), which appends ".tif", ".jpg" or ".tiff" for indexes 0 to 2.
    m_pExportFormatComboBox = new GUI::CComboBox(box, false);
    m_pExportFormatComboBox->setFixedWidth(155);
    m_pExportFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QStringLiteral(".tif"));
    m_pExportFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QStringLiteral(".jpg"));
    m_pExportFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QStringLiteral(".tiff"));
    // 16-bit TIFF is the default. The connection follows, so this initial choice does not report a
    // change.
    m_pExportFormatComboBox->setCurrentIndex(2);
    m_pExportFormatComboBox->setToolTip(Tooltip(tr("tooltip Exportformat")));
    formatRow->addWidget(m_pExportFormatComboBox);
    connect(m_pExportFormatComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::anythingChanged);
    formatRow->addSpacerItem(ExpandingGap(1));
    m_pUseOriginalPathCheckBox = new QCheckBox(tr("Exportdateien im Originalpfad speichern"), box);
    m_pUseOriginalPathCheckBox->setToolTip(Tooltip(tr("Tooltip im Originalpfad speichern")));
    formatRow->addWidget(m_pUseOriginalPathCheckBox);
    // clicked, unlike toggled, is emitted only for user clicks. anythingChanged() then shows or
    // hides the prefix and suffix row to follow the box.
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this,
            &HDROptionsWindow::anythingChanged);

    column->addSpacing(10);

    // 3. File-name prefix and suffix with the example name.
    QHBoxLayout* nameRow = LeftCentredRow();
    column->addLayout(nameRow);
    m_pExportPrefixLabel = FixedLabel(tr("Datei-Prefix:"), 90, box);
    nameRow->addWidget(m_pExportPrefixLabel);
    m_pExportPrefixLineEdit = CreateLineEdit(box);
    m_pExportPrefixLineEdit->setFixedSize(110, 24);
    m_pExportPrefixLineEdit->setToolTip(Tooltip(tr("Prefix eingeben")));
    // The default prefix is set before the connection, so building the page does not run
    // anythingChanged().
    m_pExportPrefixLineEdit->setText(tr("Export"));
    nameRow->addWidget(m_pExportPrefixLineEdit);
    connect(m_pExportPrefixLineEdit, &QLineEdit::textChanged, this,
            &HDROptionsWindow::anythingChanged);
    nameRow->addSpacing(20);
    m_pExportSuffixLabel = FixedLabel(tr("Datei-Suffix:"), 90, box);
    nameRow->addWidget(m_pExportSuffixLabel);
    m_pExportSuffixLineEdit = CreateLineEdit(box);
    m_pExportSuffixLineEdit->setFixedSize(110, 24);
    m_pExportSuffixLineEdit->setToolTip(Tooltip(tr("Suffix eingeben")));
    nameRow->addWidget(m_pExportSuffixLineEdit);
    connect(m_pExportSuffixLineEdit, &QLineEdit::textChanged, this,
            &HDROptionsWindow::anythingChanged);
    nameRow->addSpacing(20);
    // Text is filled in by anythingChanged() with the example file name; the tooltip explains the
    // suffix.
    m_pExportSuffixNoteLabel = FixedLabel(QString(), 210, box);
    m_pExportSuffixNoteLabel->setToolTip(Tooltip(tr("Suffix Extend on FileExist")));
    nameRow->addWidget(m_pExportSuffixNoteLabel);

    column->addSpacing(10);

    // 5. The four external editors.
    m_ExternalCaption[0] = tr("Bildbearbeiter");
    m_ExternalCaption[1] = tr("Bildbearbeiter CS6");
    m_ExternalCaption[2] = tr("Bildbearbeiter LR4");
    m_ExternalCaption[3] = tr("Bildbearbeiter ELE11");
    // Each row holds a check box, the application id field and a "..." chooser button. The three
    // are matched by array index, which IndexOfSender() uses in the slots.
    for (int i = 0; i < kExternalCount; ++i)
    {
        QHBoxLayout* row = new QHBoxLayout();
        row->setSpacing(10);
        row->setContentsMargins(0, 0, 0, 0);
        column->addLayout(row);
        // Zero spacing lets the editor rows sit directly below each other; it is set again on
        // every pass without any further effect.
        column->setSpacing(0);

        m_pExternalCheckBox[i] = new QCheckBox(m_ExternalCaption[i], box);
        m_pExternalCheckBox[i]->setFixedWidth(204);
        row->addWidget(m_pExternalCheckBox[i]);
        connect(m_pExternalCheckBox[i], &QCheckBox::clicked, this,
                &HDROptionsWindow::selectExternalCheckboxClicked);

        m_pExternalLineEdit[i] = CreateLineEdit(box);
        m_pExternalLineEdit[i]->setFixedSize(400, 24);
        row->addWidget(m_pExternalLineEdit[i]);
        // A typed id and an id set by SetExternalFromChosenPath() both reach anythingChanged()
        // through this connection.
        connect(m_pExternalLineEdit[i], &QLineEdit::textChanged, this,
                &HDROptionsWindow::anythingChanged);
        // The readable name of the stored program, on the editor's check box.
        QCheckBox* editorBox = m_pExternalCheckBox[i];
        // With the check box as context object, the lambda is disconnected when that box is
        // destroyed. An id without a display name clears the tooltip.
        connect(m_pExternalLineEdit[i], &QLineEdit::textChanged, editorBox,
                [editorBox](const QString& id) {
                    const QString name = nevko::platform::externalAppDisplayName(id);
                    editorBox->setToolTip(name.isEmpty() ? QString() : Tooltip(name));
                });

        m_pExternalButton[i] = new QPushButton(QStringLiteral("..."), box);
        m_pExternalButton[i]->setFixedSize(64, 24);
        m_pExternalButton[i]->setToolTip(Tooltip(tr("Programm auswählen")));
        row->addWidget(m_pExternalButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
        connect(m_pExternalButton[i], &QPushButton::clicked, this,
                &HDROptionsWindow::selectExternalClicked);
    }
    // The first editor's field gets its own tooltip; the other fields have none.
    m_pExternalLineEdit[0]->setToolTip(Tooltip(tr("EXTERNAL_EDITOR")));

    return page;
}

QLabel* HDROptionsWindow::CreatePictureLabel(const QString& tooltip, QWidget* parent)
{
    // Unscaled and centred, a pixmap smaller than the label, such as the reduced kernel picture of
    // qualityChanged(), sits in the middle on the dark background.
    QLabel* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setScaledContents(false);
    // The single %1 fills all three colour channels, giving rgb(46,46,46). The #STYLE_BORDERCOLOR
    // token is passed on to ReplaceStyleSheetCodes() along with the rest of the style.
    const QString style = QStringLiteral("border-style: inset; border-width: 2px; "
                                         "border-color: #STYLE_BORDERCOLOR; "
                                         "background: rgb(%1,%1,%1);")
                              .arg(46);
    label->setStyleSheet(ReplaceStyleSheetCodes(style, 2147483647));
    label->setToolTip(Tooltip(tooltip));
    return label;
}

QWidget* HDROptionsWindow::CreateCalculationPage()
{
    QWidget* page = CreatePage("properties_calc");
    const QString greyRamp = QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf");

    // 1. "Qualität": quality and kernel sliders, kernel picture, sample rate.
    m_pQualityGroupBox = AddGroupBox(page, tr("Qualität"));
    {
        QHBoxLayout* outer = LeftCentredRow();
        outer->setSizeConstraint(QLayout::SetFixedSize);
        m_pQualityGroupBox->setLayout(outer);
        QVBoxLayout* column = new QVBoxLayout();
        outer->addLayout(column);
        // A fixed 131-pixel gap follows the column on its right, inside the fixed-size row.
        outer->addSpacing(131);

        column->addWidget(new QLabel(tr("Warnung CalcOptions"), m_pQualityGroupBox), 0,
                          Qt::AlignLeft);
        QLabel* gap = new QLabel(QStringLiteral(" "), m_pQualityGroupBox);
        gap->setFixedSize(10, 6);
        column->addWidget(gap);

        QHBoxLayout* row = new QHBoxLayout();
        column->addLayout(row);

        QVBoxLayout* sliders = new QVBoxLayout();
        row->addLayout(sliders);
        // Range 1 to 200 percent with the centre mark at 100; moving it redraws the kernel picture
        // through qualityChanged().
        m_pQualitySlider = CreateSlider(m_pQualityGroupBox, tr("Berechnungsqualität"),
                                        tr("minimal"), tr("maximal"), QStringLiteral("%"), 1, 200, 5,
                                        greyRamp);
        m_pQualitySlider->SetCenterValueInt(100);
        m_pQualitySlider->setFixedWidth(320);
        m_pQualitySlider->setToolTip(Tooltip(tr("m_pQualitySlider")));
        sliders->addWidget(m_pQualitySlider);
        connect(m_pQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        // Both sliders feed the same picture: quality sets its size and the superquadric value
        // sets its exponent.
        m_pSuperquadricSlider = CreateSlider(m_pQualityGroupBox, tr("Superquadrik"), tr("klein"),
                                             tr("groß"), QStringLiteral("%"), 1, 100, 5, greyRamp);
        m_pSuperquadricSlider->SetCenterValueInt(50);
        m_pSuperquadricSlider->setFixedWidth(320);
        m_pSuperquadricSlider->setToolTip(Tooltip(tr("m_pSuperquadricSlider")));
        sliders->addWidget(m_pSuperquadricSlider);
        connect(m_pSuperquadricSlider, &HDRSlider::valueUpdated, this,
                &HDROptionsWindow::qualityChanged);

        row->addSpacing(10);
        m_pQualityLabel = CreatePictureLabel(tr("m_pQualityLabel"), m_pQualityGroupBox);
        // qualityChanged() reads this fixed 101x101 size as the largest size of the kernel
        // picture.
        m_pQualityLabel->setFixedSize(101, 101);
        row->addWidget(m_pQualityLabel);
        row->addSpacing(10);

        QVBoxLayout* rates = new QVBoxLayout();
        rates->setSpacing(13);
        row->addLayout(rates);
        QLabel* rateLabel = new QLabel(tr("Abtastrate"), m_pQualityGroupBox);
        rateLabel->setFixedSize(160, 18);
        rateLabel->setAlignment(Qt::AlignTop);
        rates->addWidget(rateLabel);
        const QString rateTexts[kSampleRateCount] = {tr("niedrig"), tr("normal"), tr("hoch"),
                                                     tr("ultra"),   tr("extrem"), tr("ultimativ")};
        // Every rate button is checkable but not grouped; sampleRateClicked() alone keeps one of
        // them checked. All of them share the same tooltip.
        for (int i = 0; i < kSampleRateCount; ++i)
        {
            m_pSampleRateButton[i] = new QPushButton(rateTexts[i], m_pQualityGroupBox);
            m_pSampleRateButton[i]->setCheckable(true);
            m_pSampleRateButton[i]->setFixedSize(181, 18);
            m_pSampleRateButton[i]->setToolTip(Tooltip(tr("Tooltip Abtastrate low")));
            rates->addWidget(m_pSampleRateButton[i], 0, Qt::AlignLeft);
            connect(m_pSampleRateButton[i], &QPushButton::clicked, this,
                    &HDROptionsWindow::sampleRateClicked);
        }
        // The two highest rates stay available to stored settings but are not offered.
        for (int i = 4; i < kSampleRateCount; ++i)
        {
            m_pSampleRateButton[i]->setFlat(true);
            m_pSampleRateButton[i]->hide();
        }
    }

    // 2. "Stacking Optionen": smoothing mode; exposure curve (hidden).
    m_pStackingGroupBox = AddGroupBox(page, tr("Stacking Optionen"));
    {
        QVBoxLayout* column = new QVBoxLayout(m_pStackingGroupBox);
        column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

        QHBoxLayout* blurRow = LeftCentredRow();
        column->addLayout(blurRow);
        m_pBlurModeLabel = FixedLabel(tr("Glättungsmodus"), 160, m_pStackingGroupBox);
        blurRow->addWidget(m_pBlurModeLabel);
        m_pBlurModeComboBox = new GUI::CComboBox(m_pStackingGroupBox, false);
        m_pBlurModeComboBox->setFixedWidth(150);
        // Item data is the mode number 0 to 3, in the same order as the items.
        m_pBlurModeComboBox->addItem(tr("Linear"), 0);
        m_pBlurModeComboBox->addItem(tr("Bilinear"), 1);
        m_pBlurModeComboBox->addItem(tr("Trilinear"), 2);
        m_pBlurModeComboBox->addItem(tr("Quadlinear"), 3);
        m_pBlurModeComboBox->setToolTip(Tooltip(tr("m_pBlurModeComboBox")));
        blurRow->addWidget(m_pBlurModeComboBox);
        connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::anythingChanged);

        QHBoxLayout* curveRow = new QHBoxLayout();
        column->addLayout(curveRow);
        // Range -100 to 100 with centre 0; optimizeChanged() turns the value into the curve
        // exponent of the 101x51 picture. Both widgets are hidden but still built and connected.
        m_pOptimizeSlider = CreateSlider(m_pStackingGroupBox, tr("Belichtungskurve"), tr("dunkel"),
                                         tr("hell"), QStringLiteral("%"), -100, 100, 5,
                                         QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"));
        m_pOptimizeSlider->SetCenterValueInt(0);
        m_pOptimizeSlider->setFixedWidth(320);
        m_pOptimizeSlider->setToolTip(Tooltip(tr("m_pOptimizeSlider")));
        curveRow->addWidget(m_pOptimizeSlider);
        connect(m_pOptimizeSlider, &HDRSlider::valueUpdated, this,
                &HDROptionsWindow::optimizeChanged);
        m_pOptimizeLabel = CreatePictureLabel(tr("m_pOptimizeLabel"), m_pStackingGroupBox);
        m_pOptimizeLabel->setFixedSize(101, 51);
        curveRow->addWidget(m_pOptimizeLabel);
        m_pOptimizeSlider->hide();
        m_pOptimizeLabel->hide();
    }

    // 3. "Tonemapping Optionen" (hidden).
    m_pTonemappingGroupBox = AddGroupBox(page, tr("Tonemapping Optionen"));
    {
        QVBoxLayout* column = new QVBoxLayout(m_pTonemappingGroupBox);
        column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Range 0 to 20 with centre 0; TM3dChanged() passes value minus minimum, so the engine
        // receives 0 to 20. The whole group is hidden.
        m_pTM3dRSlider = CreateSlider(m_pTonemappingGroupBox, tr("Iterationen"), tr("keine"),
                                      tr("maximal"), QStringLiteral(" "), 0, 20, 1,
                                      QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"));
        m_pTM3dRSlider->SetCenterValueInt(0);
        m_pTM3dRSlider->setFixedWidth(320);
        m_pTM3dRSlider->setToolTip(Tooltip(tr("Tooltip Options m_pTM3dRSlider")));
        column->addWidget(m_pTM3dRSlider);
        connect(m_pTM3dRSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::TM3dChanged);
        m_pTonemappingGroupBox->hide();
    }

    // 4. "Luminanzkonvertierung": automatic weights, presets, RGB weights, pictures.
    m_pLuminanceGroupBox = AddGroupBox(page, tr("Luminanzkonvertierung"));
    {
        QVBoxLayout* column = new QVBoxLayout(m_pLuminanceGroupBox);

        QHBoxLayout* autoRow = LeftCentredRow();
        column->addLayout(autoRow);
        m_pLuminanceAutoCheckBox =
            new QCheckBox(tr("SCA (Smart Colorspace Adaption) verwenden"), m_pLuminanceGroupBox);
        m_pLuminanceAutoCheckBox->setToolTip(
            Tooltip(tr("Tooltip SCA (Smart Colorspace Adaption) verwenden")));
        autoRow->addWidget(m_pLuminanceAutoCheckBox);
        connect(m_pLuminanceAutoCheckBox, &QCheckBox::clicked, this,
                &HDROptionsWindow::luminanceAutoCheckBoxClicked);
        m_pLuminancePerPixelCheckBox =
            new QCheckBox(tr("Supersampling (erhöhte Berechnungszeit)"), m_pLuminanceGroupBox);
        m_pLuminancePerPixelCheckBox->setToolTip(Tooltip(tr("Tooltip Supersampling")));
        autoRow->addWidget(m_pLuminancePerPixelCheckBox);
        connect(m_pLuminancePerPixelCheckBox, &QCheckBox::clicked, this,
                &HDROptionsWindow::luminanceAutoPerPixelCheckBoxClicked);
        // Both automatic-mode boxes are hidden, although their slots and
        // SetLuminanceElementsEnabled() still handle them.
        m_pLuminanceAutoCheckBox->hide();
        m_pLuminancePerPixelCheckBox->hide();

        QHBoxLayout* presetRow = LeftCentredRow();
        column->addLayout(presetRow);
        m_pLuminancePresetsLabel = FixedLabel(tr("Voreinstellungen"), 160, m_pLuminanceGroupBox);
        presetRow->addWidget(m_pLuminancePresetsLabel);
        m_pLuminancePresetsComboBox = new GUI::CComboBox(m_pLuminanceGroupBox, false);
        m_pLuminancePresetsComboBox->setFixedWidth(150);
        // Item data: the engine's conversion type (SDTV 3 and HDTV 2, not in index order).
        m_pLuminancePresetsComboBox->addItem(tr("Benutzer"), -1);
        m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
        m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
        m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
        m_pLuminancePresetsComboBox->setToolTip(Tooltip(tr("m_pLuminancePresetsComboBox")));
        presetRow->addWidget(m_pLuminancePresetsComboBox);
        // The connection is made after the items are added. Adding the first item sets the current
        // index, and the preset slot must not run then, because it reads the weight sliders that
        // are only created below.
        connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::luminancePresetSelected);

        QHBoxLayout* weightRow = LeftCentredRow();
        column->addLayout(weightRow);
        QVBoxLayout* sliders = new QVBoxLayout();
        weightRow->addLayout(sliders);
        // Each entry points at the member that receives its slider, so one loop creates all three
        // and stores each in its own field.
        struct SWeight
        {
            HDRSlider** slider;
            QString name;
            const char* gradient;
            QString tooltip;
        };
        const SWeight weights[3] = {
            {&m_pLuminanceRSlider, tr("Rot"), "stop:0 #080000, stop:1 #f80000",
             tr("m_pLuminanceRSlider")},
            {&m_pLuminanceGSlider, tr("Grün"), "stop:0 #000800, stop:1 #00f800",
             tr("m_pLuminanceGSlider")},
            {&m_pLuminanceBSlider, tr("Blau"), "stop:0 #000008, stop:1 #0000f8",
             tr("m_pLuminanceBSlider")},
        };
        for (const SWeight& weight : weights)
        {
            // Range 0 to 100 percent with centre 50. luminanceSliderUpdated() tells the three
            // sliders apart by comparing the sender with the stored member pointers.
            HDRSlider* slider = CreateSlider(m_pLuminanceGroupBox, weight.name, QString(),
                                             QString(), QStringLiteral("%"), 0, 100, 5,
                                             QLatin1String(weight.gradient));
            slider->SetCenterValueInt(50);
            slider->setFixedWidth(320);
            slider->setToolTip(Tooltip(weight.tooltip));
            sliders->addWidget(slider);
            connect(slider, &HDRSlider::valueUpdated, this,
                    &HDROptionsWindow::luminanceSliderUpdated);
            *weight.slider = slider;
        }
        weightRow->addSpacing(10);
        m_pLuminanceColorLabel =
            CreatePictureLabel(tr("m_pLuminanceColorLabel"), m_pLuminanceGroupBox);
        m_pLuminanceColorLabel->setFixedSize(101, 101);
        weightRow->addWidget(m_pLuminanceColorLabel);
        weightRow->addSpacing(10);
        m_pLuminanceArrowLabel = new QLabel(m_pLuminanceGroupBox);
        m_pLuminanceArrowLabel->setFixedSize(34, 101);
        m_pLuminanceArrowLabel->setAlignment(Qt::AlignCenter);
        m_pLuminanceArrowLabel->setScaledContents(false);
        // A right-pointing arrow between the colour and the grey picture, taken from the theme at
        // 32x16 pixels.
        m_pLuminanceArrowLabel->setPixmap(
            NevkoThemeIcon(QStringLiteral("PfeilRechts")).pixmap(32, 16));
        weightRow->addWidget(m_pLuminanceArrowLabel);
        weightRow->addSpacing(10);
        m_pLuminanceGrayLabel = CreatePictureLabel(tr("m_pLuminanceGrayLabel"), m_pLuminanceGroupBox);
        // The grey label copies the colour label's size, because luminanceUpdated() draws both
        // pictures with the colour label's width and height.
        m_pLuminanceGrayLabel->setFixedSize(m_pLuminanceColorLabel->size());
        weightRow->addWidget(m_pLuminanceGrayLabel);
    }

    return page;
}

QWidget* HDROptionsWindow::CreateFileFormatPage()
{
    QWidget* page = CreatePage("properties_fileformat");

    // 1. "Jpeg": quality, optimised, progressive.
    {
        QGroupBox* box = AddGroupBox(page, tr("Jpeg"));
        QVBoxLayout* column = new QVBoxLayout(box);
        column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QHBoxLayout* row = new QHBoxLayout();
        column->addLayout(row);
        // Range 10 to 100 percent with centre 95; like every control on this page, it only reports
        // through anythingChanged().
        m_pFFjpgQualitySlider = CreateSlider(box, tr("Qualität"), tr("kleine Datei"), tr("hoch"),
                                             QStringLiteral("%"), 10, 100, 1,
                                             QStringLiteral("stop:0 #bf3f3f, stop:1 #3fbf3f"));
        m_pFFjpgQualitySlider->SetCenterValueInt(95);
        m_pFFjpgQualitySlider->setFixedWidth(250);
        m_pFFjpgQualitySlider->setToolTip(Tooltip(tr("Tooltip jpg qualität")));
        row->addWidget(m_pFFjpgQualitySlider);
        connect(m_pFFjpgQualitySlider, &HDRSlider::valueUpdated, this,
                &HDROptionsWindow::anythingChanged);
        row->addSpacerItem(ExpandingGap(10));
        m_pFFjpgOptimizeCheckBox = new QCheckBox(tr("Optimiertes Jpeg"), box);
        m_pFFjpgOptimizeCheckBox->setToolTip(Tooltip(tr("Tooltip Jpeg optimize")));
        // Set before the connection, so the initial state reports no change. toggled also fires
        // for setChecked() from code, unlike clicked.
        m_pFFjpgOptimizeCheckBox->setChecked(false);
        row->addWidget(m_pFFjpgOptimizeCheckBox);
        connect(m_pFFjpgOptimizeCheckBox, &QCheckBox::toggled, this,
                &HDROptionsWindow::anythingChanged);
        row->addSpacerItem(ExpandingGap(10));
        m_pFFjpgProgressiveCheckBox = new QCheckBox(tr("Progressive Jpeg speichern"), box);
        m_pFFjpgProgressiveCheckBox->setToolTip(Tooltip(tr("Tooltip Jpeg progressive")));
        m_pFFjpgProgressiveCheckBox->setChecked(false);
        row->addWidget(m_pFFjpgProgressiveCheckBox);
        connect(m_pFFjpgProgressiveCheckBox, &QCheckBox::toggled, this,
                &HDROptionsWindow::anythingChanged);
        row->addSpacerItem(ExpandingGap(10));
    }

    // 2. "Tiff": compression.
    {
        QGroupBox* box = AddGroupBox(page, tr("Tiff"));
        QVBoxLayout* column = new QVBoxLayout(box);
        column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QHBoxLayout* row = new QHBoxLayout();
        column->addLayout(row);
        m_pFFtifCompressionLabel = FixedLabel(tr("Kompression"), 120, box);
        row->addWidget(m_pFFtifCompressionLabel);
        m_pFFtifCompressionComboBox = new GUI::CComboBox(box, false);
        m_pFFtifCompressionComboBox->setFixedWidth(200);
        // No item data; the item index itself gives the compression choice, in this order.
        m_pFFtifCompressionComboBox->addItem(tr("nicht komprimiert"));
        m_pFFtifCompressionComboBox->addItem(tr("Packbits"));
        m_pFFtifCompressionComboBox->addItem(tr("Deflate"));
        m_pFFtifCompressionComboBox->addItem(tr("LZW"));
        m_pFFtifCompressionComboBox->setToolTip(
            Tooltip(tr("Tooltip Fileformat Tif Compression Type")));
        row->addWidget(m_pFFtifCompressionComboBox);
        connect(m_pFFtifCompressionComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::anythingChanged);
    }

    // 3. "Png": compression and interlacing.
    {
        QGroupBox* box = AddGroupBox(page, tr("Png"));
        QVBoxLayout* column = new QVBoxLayout(box);
        column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QHBoxLayout* row = new QHBoxLayout();
        column->addLayout(row);
        m_pFFpngCompressionLabel = FixedLabel(tr("Kompression"), 120, box);
        row->addWidget(m_pFFpngCompressionLabel);
        m_pFFpngCompressionComboBox = new GUI::CComboBox(box, false);
        m_pFFpngCompressionComboBox->setFixedWidth(200);
        // As with TIFF, the item index gives the compression level, from none to maximal.
        m_pFFpngCompressionComboBox->addItem(tr("nicht komprimiert"));
        m_pFFpngCompressionComboBox->addItem(tr("png compress schnell"));
        m_pFFpngCompressionComboBox->addItem(tr("png compress normal"));
        m_pFFpngCompressionComboBox->addItem(tr("png compress maximal"));
        m_pFFpngCompressionComboBox->setToolTip(
            Tooltip(tr("Tooltip Fileformat Png Compression Type")));
        row->addWidget(m_pFFpngCompressionComboBox);
        connect(m_pFFpngCompressionComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::anythingChanged);
        row->addSpacerItem(ExpandingGap(10));
        m_pFFpngInterlaceCheckBox = new QCheckBox(tr("Interlaced"), box);
        m_pFFpngInterlaceCheckBox->setToolTip(Tooltip(tr("Tooltip png interlace")));
        m_pFFpngInterlaceCheckBox->setChecked(false);
        row->addWidget(m_pFFpngInterlaceCheckBox);
        connect(m_pFFpngInterlaceCheckBox, &QCheckBox::toggled, this,
                &HDROptionsWindow::anythingChanged);
        row->addSpacerItem(ExpandingGap(10));
    }

    return page;
}

QWidget* HDROptionsWindow::CreateAutomaticsPage()
{
    QWidget* page = CreatePage("properties_automatics");

    // Group box with a left-centred vertical layout; stacked groups use spacing 20.
    auto addGroup = [&](const QString& title, bool stacked) -> QVBoxLayout* {
        QGroupBox* box = AddGroupBox(page, title);
        QVBoxLayout* column = new QVBoxLayout(box);
        column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (stacked)
            column->setSpacing(20);
        return column;
    };
    // Check boxes report through toggled, which also fires for values set from code. For that
    // reason anythingChanged() gives its safety warning only while the dialog is visible.
    auto checkBox = [&](QVBoxLayout* column, const QString& text, const QString& tooltip) {
        QCheckBox* box = new QCheckBox(text, column->parentWidget());
        box->setToolTip(Tooltip(tooltip));
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        return box;
    };
    // Wraps one widget in its own horizontal row, so the row can take more widgets, as in the
    // first-image group.
    auto inRow = [](QVBoxLayout* column, QWidget* widget) {
        QHBoxLayout* row = new QHBoxLayout();
        column->addLayout(row);
        row->addWidget(widget);
        return row;
    };

    // 1. "Primäre Anzeige".
    {
        QVBoxLayout* column = addGroup(tr("Primäre Anzeige"), false);
        m_pAutoFirstImageLabel = FixedLabel(tr("Erste Bildanzeige:"), 150, column->parentWidget());
        QHBoxLayout* row = inRow(column, m_pAutoFirstImageLabel);
        m_pAutoFirstImageComboBox = new GUI::CComboBox(column->parentWidget(), false);
        m_pAutoFirstImageComboBox->setFixedWidth(300);
        m_pAutoFirstImageComboBox->addItem(tr("Focus-Stack-Bild"));
        m_pAutoFirstImageComboBox->addItem(tr("Post-Processing"));
        m_pAutoFirstImageComboBox->setToolTip(Tooltip(tr("Tooltip AutoFirstImage ComboBox")));
        row->addWidget(m_pAutoFirstImageComboBox);
        connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::anythingChanged);
    }

    // 2. and 3.: titles and texts are prepared just before each box is built.
    {
        const QString title = tr("Focus-Stacking Algorithmen");
        const QString text = tr("Focus-Stacking Algorithmen zurücksetzen");
        const QString tooltip = tr("tooltip Focus-Stacking Algorithmen");
        QVBoxLayout* column = addGroup(title, false);
        m_pResetHDRAlgorithmCheckBox = checkBox(column, text, tooltip);
        inRow(column, m_pResetHDRAlgorithmCheckBox);
    }
    {
        const QString title = tr("Post-Processing Automatik Groupbox");
        const QString text = tr("Körnungs-Engine auf Standardwerte zurücksetzen");
        const QString tooltip = tr("tooltip Körnungs-Engine zurücksetzen");
        QVBoxLayout* column = addGroup(title, false);
        m_pResetGrainEngineCheckBox = checkBox(column, text, tooltip);
        inRow(column, m_pResetGrainEngineCheckBox);
    }

    // 4. "Sicherheitsabfragen".
    {
        QVBoxLayout* column = addGroup(tr("Sicherheitsabfragen"), true);
        // Unchecking this box while the dialog is shown brings up the warning in
        // anythingChanged().
        m_pAutoSafeBoxCheckBox = checkBox(column, tr("Sicherheitsabfragen immer anzeigen"),
                                          tr("Tooltip Sicherheitsabfragen CheckBox"));
        column->addWidget(m_pAutoSafeBoxCheckBox);
        m_pAutoInfoBoxCheckBox = checkBox(column, tr("Informationsdialoge immer anzeigen"),
                                          tr("Tooltip Informationsdialoge CheckBox"));
        column->addWidget(m_pAutoInfoBoxCheckBox);
    }

    // 5. "automatische Undo-Punkte".
    {
        QVBoxLayout* column = addGroup(tr("automatische Undo-Punkte"), true);
        m_pAutoUndoRAWCheckBox =
            checkBox(column, tr("automatischen Undo-Punkt vor der RAW-Entwicklung"),
                     tr("Tooltip AutoUndoRAW CheckBox"));
        column->addWidget(m_pAutoUndoRAWCheckBox);
        m_pAutoUndoHDRpaintCheckBox =
            checkBox(column, tr("automatischen Undo-Punkt vor dem HDR-Painter"),
                     tr("Tooltip AutoUndoHDRpaint CheckBox"));
        column->addWidget(m_pAutoUndoHDRpaintCheckBox);
        m_pAutoUndoStencilCheckBox =
            checkBox(column, tr("automatischen Undo-Punkt vor der Sensorfehlerkorrektur"),
                     tr("Tooltip AutoUndoStencil CheckBox"));
        column->addWidget(m_pAutoUndoStencilCheckBox);
        m_pAutoUndoSelectivePaintCheckBox =
            checkBox(column, tr("automatischen Undo-Punkt vor dem selektiven Zeichnen"),
                     tr("Tooltip AutoUndoSelectivePaint CheckBox"));
        column->addWidget(m_pAutoUndoSelectivePaintCheckBox);
    }

    // 6. "Bildvorbereitung".
    {
        QVBoxLayout* column = addGroup(tr("Bildvorbereitung"), false);
        m_pAutoRawDevOnImportCheckBox = checkBox(column, tr("Bildvorbereitung bei Import anzeigen"),
                                                 tr("Tooltip BildvorbereitungImport CheckBox"));
        inRow(column, m_pAutoRawDevOnImportCheckBox);
    }

    // 7. "Bildspeicherung".
    {
        QVBoxLayout* column = addGroup(tr("Bildspeicherung"), true);
        m_pAutoSaveImagePreviewModeCheckBox =
            checkBox(column, tr("Beim Speichern PreviewMode Frage stellen"),
                     tr("Tooltip AutoSaveImagePreviewModeCheckBox CheckBox"));
        column->addWidget(m_pAutoSaveImagePreviewModeCheckBox);
        m_pAutoSaveImageCropWindowCheckBox =
            checkBox(column, tr("Beim Speichern CropWindow anzeigen"),
                     tr("Tooltip AutoSaveImageCropWindowCheckBox CheckBox"));
        column->addWidget(m_pAutoSaveImageCropWindowCheckBox);
    }

    // 8. "Point of Interest".
    {
        QVBoxLayout* column = addGroup(tr("Point of Interest"), false);
        m_pAutoPOIFullsizeCheckBox =
            checkBox(column, tr("bei Aktivierung automatisch volle Auflösung aktivieren"),
                     tr("Tooltip AutoPOIFullsize CheckBox"));
        inRow(column, m_pAutoPOIFullsizeCheckBox);
    }

    // 9. "Bilddatenbrowser / Stapelverarbeitung": shown auto-load, recursive, extension.
    {
        QVBoxLayout* column = addGroup(tr("Bilddatenbrowser / Stapelverarbeitung"), true);
        // The three check boxes are created in one order and added in another; the screen shows
        // auto-load, recursive, then extension, following the addWidget calls.
        m_pBatchRecsursiveCheckBox = checkBox(
            column,
            tr("im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren"),
            tr("Tooltip BatchRecursive CheckBox"));
        m_pBatchAutoLoadCheckBox = checkBox(
            column,
            tr("den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten"),
            tr("Tooltip BatchAutoLoad CheckBox"));
        m_pBatchAutoAddExtensionCheckBox =
            checkBox(column, tr("automatisch die Datenextension hinzufügen"),
                     tr("Tooltip AutoAddExtension CheckBox"));
        column->addWidget(m_pBatchAutoLoadCheckBox);
        column->addWidget(m_pBatchRecsursiveCheckBox);
        column->addWidget(m_pBatchAutoAddExtensionCheckBox);
    }

    return page;
}
