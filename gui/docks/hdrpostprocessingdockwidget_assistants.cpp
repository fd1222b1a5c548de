// What the whole-image assistant panels (film type, colour toning, grain, structure,
// colour space) share: their part of the run snapshot, taken on the GUI thread so that no
// run (the batch thread's included) reads a widget, and the recompute with the preset
// previews stopped around it.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "gui/kit/hdrslider.h"

#include <QApplication>
#include <QPushButton>
#include <QThread>

void HDRPostProcessingDockWidget::FillAssistantPanelSettings(SPostProcessingPanels& panels) const
{
    Q_ASSERT(!qApp || QThread::currentThread() == qApp->thread());
    if (m_pFilmTypComboBox) {
        panels.iFilmType = FilmTypeRow();
        panels.fFilmIntensity = m_pFilmTypIntensitySlider->GetValueF();
        panels.fFilmGraining = m_pFilmTypGrainingSlider->GetValueF();
        panels.filmTypeRow = m_FilmTypeTable.Row(panels.iFilmType);
    }
    if (m_pColorTonesResetButton) {
        panels.iColorTonesMode = GetColorTonesMode();
        panels.fColorTonesIntensity = GetColorTonesIntensity();
        panels.fColorTonesSaturation = GetColorTonesSaturation();
        float c1[3], c2[3];
        ColorTonesColorsOfAngle(GetColorTonesAngle(), c1, c2);
        const float s = panels.fColorTonesSaturation;
        SaturateColorTones(c1[0], c1[1], c1[2], s, &panels.fColorTone1[0], &panels.fColorTone1[1],
                           &panels.fColorTone1[2]);
        SaturateColorTones(c2[0], c2[1], c2[2], s, &panels.fColorTone2[0], &panels.fColorTone2[1],
                           &panels.fColorTone2[2]);
    }
    if (m_pGrainAnalogButton) {
        panels.bAnalogGrain = m_pGrainAnalogButton->isChecked();
        // The last of shapes 2..6 (ranges 2..4) that is on, else the first.
        panels.iAnalogGrainForm = 0;
        for (int i = 1; i < 6; ++i)
            if (m_pGrainAnalogFormButtons[i]->isChecked())
                panels.iAnalogGrainForm = i;
        panels.iAnalogGrainMask = 0;
        for (int i = 1; i < 4; ++i)
            if (m_pGrainAnalogMaskButtons[i]->isChecked())
                panels.iAnalogGrainMask = i;
        panels.fAnalogGrainIso = m_pGrainAnalogISOSlider->GetValueF();
        panels.fAnalogGrainSize = m_pGrainAnalogSizeSlider->GetValueF();
        panels.fAnalogGrainRandom = m_pGrainAnalogRandomValue;
        panels.bFractalGrain = m_pGrainFraktalButton->isChecked();
        panels.fFractalGrainIso = m_pGrainFraktalISOSlider->GetValueF();
        panels.fFractalGrainIterations = m_pGrainFraktalIterationSlider->GetValueF();
        panels.fFractalGrainRandom = m_pGrainFraktalRandomValue;
    }
    if (m_pStructureDisplayButton)
        panels.bStructureDisplay = m_pStructureDisplayButton->isChecked();
    if (m_pSCAActiveButton)
        panels.bColorSpaceView = m_pSCAActiveButton->isChecked();
}

void HDRPostProcessingDockWidget::RecomputeWithPreviews()
{
    m_pHost->StopAllPreviews();
    UpdatePostProcessing(true, true);
    m_pHost->CreateAllPreviews(true);
}
