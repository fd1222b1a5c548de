/*
 * Builds the gradient picker as a grid of picture buttons registered with the picture-choice base
 * through AddChoice, plus a close button wired to confirmClicked. Each showing clears the previous
 * choice first. Both showing and closing call QDialog directly, so no step of the intermediate
 * dialog bases runs.
 */
#include "gui/windows/hdrgradientwindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/kit/GUI_widgetbase.h"
#include "runtime/themeicon.h"

namespace {

constexpr int kPerRow = 8;

}  // namespace

HDRGradientWindow::HDRGradientWindow(QWidget* parent) : HDRPictureChoiceDialog(parent)
{
    setWindowTitle(tr("Select a Gradient Preset"));
    auto* layout = new QVBoxLayout();
    m_pMainLayout->addLayout(layout);
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    const QString tooltip = GUI::KitTooltip(tr("Tooltip GradientButtonPreset auswählen"));
    for (int i = 0; i < kGradients; ++i) {
        auto* button = new QPushButton(this);
        button->setFixedSize(72, 72);
        button->setIconSize(QSize(64, 64));
        button->setIcon(NevkoThemeIcon(QString::asprintf("Gradient%02d", i + 1)));
        button->setToolTip(tooltip);
        AddChoice(button);
        // Button i goes to row i / 8 and column i % 8; index 9 lands in row 1, column 1, so the 56
        // buttons fill seven full rows.
        grid->addWidget(button, i / kPerRow, i % kPerRow);
    }
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(136, 34);
    m_pCloseButton->setToolTip(GUI::KitTooltip(tr("Fenster schließen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
    row->addWidget(m_pCloseButton);
    layout->addLayout(row);
}

void HDRGradientWindow::showEvent(QShowEvent* event)
{
    // Clears the choice of an earlier exec() before the picker appears again.
    ResetChoice();
    // No info text and no centring by the info-dialog base.
    QDialog::showEvent(event);
}

void HDRGradientWindow::done(int result)
{
    // Goes straight to QDialog::done, so no done of HDRPictureChoiceDialog or its bases runs.
    QDialog::done(result);
}
