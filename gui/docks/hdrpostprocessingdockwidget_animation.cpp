// The real-time slider animation: one slider of the selected chain entry sweeps once up
// to its maximum, down to its minimum and back to its start while the chain reruns on the
// preview picture as often as a budget of 3.5 ms per step allows; Escape stops the sweep
// at the value reached. Also the program's own host services the dock uses.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "model/hdrstatistic.h"
#include "model/postprocessing.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

constexpr int kSteps = 1500;
constexpr float kStep = 1.0f / 750.0f;
constexpr double kStepBudgetMs = 3.5;

// The triangle sweep: up to 1, down to 0, up again.
float sweepValue(float m)
{
    if (m <= 1.0f)
        return m;
    if (m <= 2.0f)
        return 2.0f - m;
    if (m <= 3.0f)
        return m - 2.0f;
    return m;
}

}  // namespace

void IPostProcessingDockHost::ProcessEvents()
{
    QApplication::processEvents();
}

bool IPostProcessingDockHost::PreviewMode() const
{
    return CHDROperatorDockDefaultHost(nullptr).PreviewMode();
}

void IPostProcessingDockHost::TogglePreviewMode()
{
    CHDROperatorDockDefaultHost(nullptr).TogglePreviewMode();
}

void IPostProcessingDockHost::CountStatistic(const QString& counter)
{
    ::CountStatistic(counter, 1);
}

double IPostProcessingDockHost::Now() const
{
    return RZ_UI_GetActualTime();
}

bool IPostProcessingDockHost::EditGeometry(HDRPositionPicker*, const QString&)
{
    GUI::KitLog(QStringLiteral("HDRPostProcessingDockWidget::geometryButtonPressed() -> geometry painter not available"));
    return false;
}

int IPostProcessingDockHost::ChooseGradientPreset()
{
    GUI::KitLog(QStringLiteral("HDRPostProcessingDockWidget::geometryButtonPressed() -> gradient presets not available"));
    return -1;
}

void HDRPostProcessingDockWidget::EndAnimation(float sampleRate, float exponent)
{
    RZ_UI_SetKernelSampleRate(sampleRate);
    RZ_UI_SetKernelExponent(exponent);
}

void HDRPostProcessingDockWidget::sliderButtonPressed()
{
    // The loop pumps events: a button pressed during a sweep is not a second sweep.
    if (m_bAnimating)
        return;
    QObject* button = sender();
    if (!m_pHost->PreviewMode()) {
        if (!m_pHost->Ask(this, tr("Titel Echtzeit-Wiedergabe"),
                          tr("Message Echtzeit-Wiedergabe nur im Preview Mode")))
            return;
        m_pHost->TogglePreviewMode();
    }
    m_pHost->CountStatistic(QStringLiteral("m_iAnimModeUsed"));
    const float sampleRate = RZ_UI_GetKernelSampleRate();
    const float exponent = RZ_UI_GetKernelExponent();
    RZ_UI_SetKernelSampleRate(0.45f);
    if (exponent < 3.5f)
        RZ_UI_SetKernelExponent(3.5f);
    m_pHost->MarkChanged();
    m_pHost->ProcessEvents();
    RZ_UI_SetAnimMode(1);
    RZ_UI_SetKeyPressedMode(0);

    const int row = m_pChainListWidget->currentRow();
    const SParameterSet* set =
        row >= 0 ? &ParameterSet(FindOperatorListItemIdxByRow(unsigned(row))) : nullptr;
    const int i = set ? set->sliderButtons.indexOf(qobject_cast<QPushButton*>(button)) : -1;
    if (i < 0) {
        RZ_UI_SetAnimMode(0);
        EndAnimation(sampleRate, exponent);
        return;
    }
    m_bAnimating = true;
    HDRSlider* slider = set->sliders[i];
    SOperator* entry = m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->Chain().size()
                           ? &m_pCurrentPostProcessing->Chain()[row]
                           : nullptr;
    const float start = slider->GetValueF();
    float m = start;
    double budget = 0.0;
    for (int step = 0; step < kSteps; ++step) {
        m_pHost->ProcessEvents();
        if (RZ_UI_GetKeyPressedMode() || !RZ_UI_GetAnimMode())
            step = kSteps - 1;
        const bool last = step == kSteps - 1;
        m += kStep;
        slider->SetValueF(sweepValue(m));
        if (last) {
            EndAnimation(sampleRate, exponent);
            RZ_UI_SetAnimMode(0);
            if (!RZ_UI_GetKeyPressedMode())
                slider->SetValueF(start);
            m_pHost->ProcessEvents();
        }
        if (budget < kStepBudgetMs || last) {
            const double t0 = m_pHost->Now();
            const float value = slider->GetValueF();
            // Sliders come first in an entry; an entry without this slider keeps its values.
            if (entry && i < entry->parameters.size() && entry->parameters[i].eType == eSLIDER)
                entry->parameters[i].pfValues[0] = value;
            if (m_pChainListWidget->item(row)->checkState() == Qt::Checked)
                UpdatePostProcessing(true, true);
            budget = m_pHost->Now() - t0;
            const int minimum = slider->GetSlider()->minimum();
            const int maximum = slider->GetSlider()->maximum();
            const int shown = int(float(minimum) + float(maximum - minimum) * value);
            m_pHost->SetDisplayText(slider->GetName() + QStringLiteral(" ") + QString::number(shown) +
                                    slider->GetUnitLabel()->text());
        } else {
            budget -= kStepBudgetMs;
        }
    }
    EndAnimation(sampleRate, exponent);
    m_bAnimating = false;
}
