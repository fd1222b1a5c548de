/*
 * Histogram dock: a row of five curve check boxes above a fixed-size picture label. Each toggle
 * asks for a new histogram through updateHistogram, a click on the picture asks for showHistogram,
 * and closing the dock emits closeClicked.
 */
#include "gui/docks/hdrhistogramdockwidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPixmap>

#include "gui/kit/GUI_widgetbase.h"

void _QLabel::mousePressEvent(QMouseEvent* event)
{
    // The base handling runs first, then the click is reported.
    QLabel::mousePressEvent(event);
    emit clicked();
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    // A fixed-size constraint keeps the content at its layout's size.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto* row = new QHBoxLayout();
    m_pContentLayout->addLayout(row);
    struct SBox {
        QCheckBox** member;
        const char* text;
        bool checked;
        const char* tooltip;
        const char* style;
    };
    // The texts are only marked for translation here and are translated by tr() in the loop; each
    // entry's member pointer receives the box it makes.
    const SBox boxes[] = {
        {&m_pLuminanceBox, QT_TR_NOOP("Luminanz"), true, QT_TR_NOOP("tooltip Histogramm Luminanz"), nullptr},
        {&m_pRedBox, QT_TR_NOOP("R"), true, QT_TR_NOOP("tooltip Histogramm Rotanteil"), "QCheckBox { color: red; }"},
        {&m_pGreenBox, QT_TR_NOOP("G"), true, QT_TR_NOOP("tooltip Histogramm Grünanteil"),
         "QCheckBox { color: green; }"},
        {&m_pBlueBox, QT_TR_NOOP("B"), true, QT_TR_NOOP("tooltip Histogramm Blauanteil"),
         "QCheckBox { color: blue; }"},
        {&m_pCumulativeBox, QT_TR_NOOP("kumulativ"), false, QT_TR_NOOP("tooltip Histogramm kumulativ"), nullptr},
    };
    for (const SBox& b : boxes) {
        auto* box = new QCheckBox(tr(b.text), this);
        box->setChecked(b.checked);
        box->setToolTip(GUI::KitTooltip(tr(b.tooltip)));
        if (b.style)
            box->setStyleSheet(QString::fromLatin1(b.style));
        row->addWidget(box);
        // Every box shares one slot, so any toggle asks for a full redraw.
        connect(box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
        *b.member = box;
    }

    m_pHistogramLabel = new _QLabel(this);
    m_pContentLayout->addWidget(m_pHistogramLabel);
    m_pHistogramLabel->setFixedSize(270, 160);
    connect(m_pHistogramLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);

    m_pContentWidget->adjustSize();
    // The content is sized first so that its height is known; 25 is added on top of it.
    setFixedHeight(m_pContentWidget->height() + 25);
}

void HDRHistogramDockWidget::GetInfoText(QString& text)
{
    Q_UNUSED(text);
}

void HDRHistogramDockWidget::SetPixmap(const QPixmap& pixmap)
{
    m_pHistogramLabel->setPixmap(pixmap);
}

void HDRHistogramDockWidget::checkBoxToggled()
{
    emit updateHistogram();
}

void HDRHistogramDockWidget::labelClicked()
{
    emit showHistogram();
}

void HDRHistogramDockWidget::closeEvent(QCloseEvent* event)
{
    // closeClicked is emitted before the dock's own closing runs.
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
