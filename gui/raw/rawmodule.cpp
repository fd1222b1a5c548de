/*
 * Builds the RAW adjustment window's panels, wires their signals to the window's Update hub, runs
 * a modal opening in Show, and implements the application-wide input lock. The constructor
 * publishes the window through g_pRawModule before any panel exists, and creates the value
 * container and the group data before the value panel, whose constructor reads both. Show prepares
 * every panel with InitParts, runs the dialog, then joins the preview thread and lifts the lock
 * before the host develops the series. DisableControls and EnableControls pair up around picks and
 * calculations, and eventFilter drops input while the lock holds.
 */
#include "gui/raw/rawmodule.h"

#include "gui/commands/placeholdercalls.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/raw/rawmodulecontrols.h"
#include "gui/raw/rawmodulecustom.h"
#include "gui/raw/rawmoduleexposures.h"
#include "gui/raw/rawmoduleimage.h"
#include "gui/raw/rawmodulelabel.h"
#include "gui/raw/rawmoduleselector.h"
#include "gui/raw/rawmoduletop.h"
#include "model/exposureseries.h"
#include "model/rawadjustdesc.h"
#include "model/rawadjustgroups.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cstdio>

// Set by the constructor and cleared by the destructor only while it still points at that
// instance.
CRawModule* g_pRawModule = nullptr;

namespace {

// 0.9 of a screen side, computed in single precision and truncated.
int Scaled(int side)
{
    // Example: a 1920-pixel side gives 1728.
    return static_cast<int>(static_cast<float>(side) * CRawModule::fWINDOW_SCALE);
}

}  // namespace

CRawModule::CRawModule(QWidget* parent) : GUI::CDialog(parent)
{
    // The panels' constructors reach the window (record, tables, group lists) through it.
    g_pRawModule = this;
    // The size is taken from the screen once, here; later screen changes do not resize the window.
    const QSize screen = rawmodule::ScreenSize();
    m_iWidth = Scaled(screen.width());
    m_iHeight = Scaled(screen.height());
    m_bDisabled = false;
    m_pInputTarget = nullptr;

    setWindowTitle(tr("Raw Adjust Window"));
    // A fixed-size dialog with a title and a close button; CustomizeWindowHint keeps the title bar
    // to the buttons named here.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_iWidth, m_iHeight);
    setWindowOpacity(1.0);

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout();
    layout->addLayout(row, 0);
    auto* left = new QVBoxLayout();
    auto* middle = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    row->addLayout(left, 0);
    row->addLayout(middle, 0);
    row->addLayout(right, 0);

    // The left column holds only the exposure strip.
    m_pExposureSeries = new CRawModuleExposureSeries(this);
    left->addWidget(m_pExposureSeries, 0);
    connect(m_pExposureSeries, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);

    // The profile row reports on the spot: a selected profile is in the record before the
    // row goes on.
    m_pProfileControls = new CRawModuleProfileControls(this);
    middle->addWidget(m_pProfileControls, 0);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet,
            Qt::DirectConnection);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigUpdate, this, &CRawModule::OnUpdate,
            Qt::DirectConnection);

    m_pImage = new CRawModuleImage(this);
    middle->addWidget(m_pImage, 0);
    connect(m_pImage, &CRawModuleLabel::SigUpdate, this, &CRawModule::OnUpdate);

    // Not placed in any layout; it must exist before the value panel below, whose constructor
    // copies its default record.
    m_pValueContainer = new CRawModuleValueContainer(this);

    m_pOptions = new CRawModuleOptions(this);
    right->addWidget(m_pOptions, 0);
    // Reset zoom goes straight to the preview without passing through the window's Update.
    connect(m_pOptions, &CRawModuleOptions::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
    connect(m_pOptions, &CRawModuleOptions::SigUpdate, this, &CRawModule::OnUpdate);

    m_pTopControls = new CRawModuleTopControls(this);
    right->addWidget(m_pTopControls, 0);
    connect(m_pTopControls, &CRawModuleTopControls::SigUpdate, this, &CRawModule::OnUpdate);

    // Created before the selector and the value panel, which lay out their groups and items from
    // it.
    m_pGroupData = new CRawModuleGroupData(this);

    m_pSelector = new CRawModuleSelector(this);
    right->addWidget(m_pSelector, 0);

    m_pControls = new CRawModuleControls(this);
    right->addWidget(m_pControls, 0);
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    // Picks are a round trip: the value panel asks the preview to start or end a colour or rotate
    // pick, and the preview reports the picked colour, the angle and the pick state back to the
    // value panel, which forwards them to its custom controls.
    connect(m_pControls, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
    connect(m_pControls, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
    connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);
    connect(m_pImage, &CRawModuleImage::SigMouseColor, m_pTopControls, &CRawModuleTopControls::OnSetMouseColor);
    // A group chosen in the selector switches the value panel between the single-group view and
    // the all-groups view.
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);

    // The button row calls back into the window: finish accepts the dialog, close rejects it.
    m_pLowerControls = new CRawModuleLowerControls(this, [this] { OnFinish(); }, [this] { OnClose(); });
    right->addWidget(m_pLowerControls, 0);

    // What the panels read of each other.
    m_pImage->SetPanels(m_pControls, m_pOptions, m_pTopControls);
    m_pOptions->SetView(m_pImage);
    // The value panel reads the preview's mode and grid state through these lambdas, which hold
    // the preview pointer itself rather than the window.
    CRawModuleImage* image = m_pImage;
    m_pControls->SetPreviewState([image] { return image->m_eMode; }, [image] { return image->m_bGridDrawn; });
    // The value panel has already built its default record from the value container, so the
    // profile row receives the finished defaults.
    m_pProfileControls->SetDefaultRecord(m_pControls->DefaultData());
    connect(m_pProfileControls, &CRawModuleProfileControls::SigResetToDefaults, this,
            &CRawModule::OnResetToDefaults);
}

CRawModule::~CRawModule()
{
    // The thread is joined and the lock lifted before the preview and strip are deleted, so no
    // calculation reports into deleted labels and neither the application-wide filter nor the
    // override cursor outlives the window.
    JoinCalculations();
    EnableControls();
    // The preview and the strip own the labels the thread reported to: they go first.
    delete m_pImage;
    m_pImage = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    // The check keeps the registration of a later instance intact.
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
}

void CRawModule::SetHost(IRawModuleHost* host)
{
    m_pHost = host;
    // The profile row asks its questions through the same host.
    m_pProfileControls->SetHost(host);
}

IRawModuleProfileHost& CRawModule::Dialogs() const
{
    // Without a host, questions go to the default boxes from RawModuleDefaultDialogs.
    return m_pHost ? *m_pHost : RawModuleDefaultDialogs();
}

void CRawModule::JoinCalculations()
{
    // A finished thumbnail may ask for the next one; the loop ends once none is left.
    while (CRawModuleLabel::g_pCalcThread)
        CRawModuleLabel::WaitForCalcThread();
}

void CRawModule::CreateShortcuts(CShortcutHelper* helper)
{
    // The main window's tests follow its calls through the call log.
    RecordPlaceholderCall(QStringLiteral("CRawModule::CreateShortcuts"));
    // The call is logged even without a helper.
    if (!helper)
        return;
    helper->SetCategory(QStringLiteral("RawModule"));
    m_pImage->CreateShortcuts(helper);
}

// ---- Opening ----------------------------------------------------------------------------

void CRawModule::Show()
{
    const CExposureSeries* series = g_pExposureSeries;
    // Without exposures no panel is initialised and the working record stays as it was.
    if (!series || series->GetCount() <= 0)
        return;
    InitParts();
    // Blocks until the dialog closes; the result is compared against eACCEPTED.
    const int result = GUI::CDialog::Show();
    // The engine runs one driver at a time: the preview thread ends before the series is
    // developed, and nothing of the lock outlives the window.
    JoinCalculations();
    EnableControls();
    if (result == eACCEPTED) {
        if (m_pHost)
            m_pHost->UpdateRAWAdjust(m_Data.Engine());
        else
            std::printf("CRawModule::Show() -> No host: the record is not applied.\n");
    }
    // Flushes the no-host line before the panels leave the opening.
    std::fflush(stdout);
    // The preview and the strip leave the opening only after the host has developed the series.
    m_pImage->Exit();
    m_pExposureSeries->Exit();
}

void CRawModule::InitParts()
{
    m_pOptions->Init();
    m_pControls->Init();
    m_pSelector->Init();
    m_pImage->Init();
    m_pExposureSeries->Init();
    m_pTopControls->Init();
    m_pProfileControls->Init();
}

void CRawModule::showEvent(QShowEvent* event)
{
    // The automatic profile is chosen on every showing, before focus moves to the window.
    m_pProfileControls->OnSetAutoProfile();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CRawModule::accept()
{
    m_pProfileControls->SaveProfileQuestion();
    GUI::CDialog::accept();
}

void CRawModule::reject()
{
    // While a pick or a calculation holds the lock, Escape and the close button leave the window
    // open.
    if (m_bDisabled)
        return;
    m_pProfileControls->SaveProfileQuestion();
    GUI::CDialog::reject();
}

// ---- Updates ----------------------------------------------------------------------------

void CRawModule::UpdateControls()
{
    m_pProfileControls->UpdateControls();
    // The button row receives both the working record and the value panel's default record.
    m_pLowerControls->UpdateControls(m_Data, m_pControls->DefaultData());
}

void CRawModule::Update(unsigned int uiUpdateFlags)
{
    // Order: button states, options, value panel (which writes the record into its controls when
    // bit 2 is set), large preview, strip, and the selector last, which reads the value panel.
    // Example: flags 5 (bits 0 and 2) refresh the value controls and develop the large preview
    // again but keep the thumbnails.
    UpdateControls();
    m_pOptions->Update();
    m_pControls->Update((uiUpdateFlags & 4) != 0);
    m_pImage->Update((uiUpdateFlags & 1) != 0,
                     static_cast<unsigned int>(m_pExposureSeries->GetSelectedExposureSourceIdx()), m_Data);
    m_pExposureSeries->Update((uiUpdateFlags & 2) != 0, m_Data);
    m_pSelector->Update(m_pControls);
}

void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages)
{
    // The whole working record is replaced, and its values then become the reset values of the
    // sliders and spin boxes.
    m_Data = m_pProfileControls->GetCurrentProfileData();
    m_pControls->SetResetValues();
    m_pControls->SetOpenModifiedGroups(bOpenModifiedGroups);
    // 7 refreshes the controls and both previews; 4 only pushes the record into the value controls
    // and leaves the previews as they are.
    Update(bUpdateImages ? 7 : 4);
}

void CRawModule::OnResetToDefaults()
{
    // A no leaves the record, the reset values and the groups untouched.
    if (!Dialogs().Question(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    m_Data.CopySettings(m_pControls->DefaultData());
    m_pControls->SetResetValues();
    // Modified groups open after the reset, and flags 7 develop the preview and the thumbnails
    // again.
    m_pControls->SetOpenModifiedGroups(true);
    Update(7);
}

// ---- Input lock -------------------------------------------------------------------------

bool CRawModule::DisableControls(QObject* target)
{
    if (m_bDisabled)
        return false;
    m_pInputTarget = target;
    qApp->installEventFilter(this);
    // The cursor is pushed only once; the flag pairs each push with exactly one restore in
    // EnableControls.
    if (!m_bCursorPushed) {
        QApplication::setOverrideCursor(Qt::ForbiddenCursor);
        m_bCursorPushed = true;
    }
    // The string-based connect accepts any target that has an OnAbort() slot without knowing its
    // type; without that slot SigAbort reaches no one.
    if (target && target->metaObject()->indexOfSlot("OnAbort()") >= 0)
        connect(this, SIGNAL(SigAbort()), target, SLOT(OnAbort()));
    m_bDisabled = true;
    return true;
}

void CRawModule::EnableControls()
{
    // Drops every receiver of SigAbort, not only the target.
    if (m_pInputTarget)
        disconnect(this, &CRawModule::SigAbort, nullptr, nullptr);
    m_pInputTarget = nullptr;
    // The check covers a call made after the application object is gone.
    if (qApp)
        qApp->removeEventFilter(this);
    if (m_bCursorPushed) {
        QApplication::restoreOverrideCursor();
        m_bCursorPushed = false;
    }
    m_bDisabled = false;
}

bool CRawModule::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees every object's events because it is installed on the application; returning
    // true drops the event. Example: with the preview as target, a press on the preview passes,
    // while a press on a slider or on one of the preview's child widgets is dropped; with a null
    // target every mouse event is dropped. Paint and other events not listed here pass.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (m_pInputTarget && watched == m_pInputTarget)
            return GUI::CDialog::eventFilter(watched, event);
        return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    default:
        return GUI::CDialog::eventFilter(watched, event);
    }
}
