/*
 * Builds the tone-mapping style picker: a bold question above a three-column grid of five cells,
 * each a name label over a picture button. Each button is registered with the picture-choice base
 * through AddChoice in loop order, so button i stands for choice i. Every showing clears the
 * previous choice before the info dialog's own show handling runs.
 */
#include "gui/windows/hdrtmstylewindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/kit/GUI_widgetbase.h"
#include "runtime/themeicon.h"

namespace {

constexpr int kPerRow = 3;

}  // namespace

HDRTMStyleWindow::HDRTMStyleWindow(QWidget* parent) : HDRPictureChoiceDialog(parent)
{
    setWindowTitle(tr("Select a TMStyle Preset"));
    auto* layout = new QVBoxLayout();
    m_pMainLayout->addLayout(layout);
    auto* question = new QLabel(tr("Welchen HDR-Stil bevorzugen Sie?"), this);
    question->setStyleSheet(QStringLiteral("QLabel { font: bold 16px; }"));
    layout->addWidget(question);
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    // The keys of the style names, written out so that they are found as texts.
    const QString names[kStyles] = {tr("TMStyle 1 Name"), tr("TMStyle 2 Name"), tr("TMStyle 3 Name"),
                                    tr("TMStyle 4 Name"), tr("TMStyle 5 Name")};
    const QString tooltip = GUI::KitTooltip(tr("Tooltip TMStyleButtonPreset auswählen"));
    for (int i = 0; i < kStyles; ++i) {
        auto* cell = new QVBoxLayout();
        auto* name = new QLabel(names[i], this);
        name->setStyleSheet(QStringLiteral("QLabel { font: bold 14px; }"));
        cell->addWidget(name);
        auto* button = new QPushButton(this);
        button->setFixedSize(370, 250);
        button->setIconSize(QSize(360, 240));
        // The theme's pictures are small: the largest one, scaled up to the button.
        const QPixmap picture = NevkoThemeIcon(QString::asprintf("TMStyle%02d", i + 1)).pixmap(64, 64);
        button->setIcon(QIcon(picture.scaled(button->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        button->setToolTip(tooltip);
        // Registration order is the choice index, so reordering the loop changes which style each
        // button reports.
        AddChoice(button);
        cell->addWidget(button);
        // Row i / 3 and column i % 3 put styles 0..2 in the first row and styles 3 and 4 in
        // columns 0 and 1 of the second.
        grid->addLayout(cell, i / kPerRow, i % kPerRow);
    }
}

void HDRTMStyleWindow::showEvent(QShowEvent* event)
{
    // Without this reset, an earlier opening's choice would still be reported after the picker is
    // closed without choosing.
    ResetChoice();
    HDRInfoDialog::showEvent(event);
}
