// Usage statistics window.

#include "gui/windows/hdrstatisticwindow.h"

#include "gui/kit/GUI_widgetbase.h"
#include "model/hdrstatistic.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRStatisticWindow::HDRStatisticWindow(QWidget* parent)
    : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Statistic Window Title"));

    auto* contentLayout = new QVBoxLayout();
    contentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(contentLayout);

    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    // The fixed 600 x 600 keeps the report area the same size whatever the window or text.
    m_pTextBrowser->setFixedSize(600, 600);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // Links in the report open in the desktop's browser instead of replacing the report inside the
    // window.
    m_pTextBrowser->setOpenExternalLinks(true);
    contentLayout->addWidget(m_pTextBrowser);

    auto* buttonLayout = new QHBoxLayout();
    contentLayout->addLayout(buttonLayout);

    m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
    m_pExitButton->setFixedSize(106, 34);
    m_pExitButton->setToolTip(GUI::KitTooltip(tr("tooltip StatistikWindow verlassen")));
    buttonLayout->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);

    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

HDRStatisticWindow::~HDRStatisticWindow() = default;

void HDRStatisticWindow::exitClicked()
{
    close();
}

void HDRStatisticWindow::done(int result)
{
    // QDialog::done is called directly, so HDRInfoDialog's done override is skipped.
    QDialog::done(result);
}

void HDRStatisticWindow::showEvent(QShowEvent* event)
{
    // The text is set before the base show handling, so the window appears with the fresh report
    // already in place.
    m_pTextBrowser->setHtml(m_pStatistic ? m_pStatistic->CreateText() : QString());
    // The plain QDialog handler, not HDRInfoDialog's, so the info dialog's own positioning is left
    // out.
    QDialog::showEvent(event);
}
