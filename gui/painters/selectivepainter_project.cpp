// The selective painter window's project storage and its geometry follow-ups.
//
// Saving writes into the data folder it is given through CSePa_Storage, which replaces only
// the painter's own files once everything is written; a failure shows the error box and
// reaches the project save as a failure. Loading starts from a cleared painter; a missing
// folder or settings file or an unknown major version loads nothing and says nothing.
//
// A geometry follow-up turns, flips or mirrors the masks and then the composite pictures.
// When the pictures cannot follow, the masks are turned back (these steps are lossless), so
// the masks match the picture the main window restores.
#include "gui/painters/selectivepainter.h"

#include "gui/painters/sepacontrols.h"
#include "kit/helperexceptions.h"
#include "model/sepabuffer.h"
#include "model/sepaimagecontainer.h"
#include "model/sepamaskcontainer.h"
#include "model/sepapainter.h"
#include "model/sepastorage.h"

QString CSelectivePainter::SettingsFilepath(const QString& folder) { return CSePa_Storage::SettingsFilepath(folder); }

void CSelectivePainter::SaveProject(QSettings& /*settings*/, const QString& dataPath) const
{
    m_bProjectFailed = false;
    m_sProjectFailure.clear();
    try
    {
        CSePa_Storage::tSave(dataPath, *m_pMaskContainer, *m_pImageContainer, m_pPaintControls->ParamSet());
    }
    catch (const std::exception& e)
    {
        m_bProjectFailed = true;
        m_sProjectFailure = QString::fromUtf8(e.what());
        const_cast<CSelectivePainter*>(this)->ProcessException(e, false);
    }
}

void CSelectivePainter::LoadProject(QSettings& /*settings*/, const QString& dataPath)
{
    m_bProjectFailed = false;
    m_sProjectFailure.clear();
    Clear();
    try
    {
        // Loaded paint records get their brush ranges at once, so a project saved again
        // before the window opens keeps them (uninitialised records are not written).
        if (CSePa_Storage::tLoad(dataPath, *m_pMaskContainer, *m_pImageContainer, m_pPaintControls->ParamSet(),
                                 m_pPainter))
            m_pPaintControls->ParamSet().Init(GetSourceImage());
    }
    catch (const std::exception& e)
    {
        // The error box is the report; the rest of the project loads on.
        ProcessException(e, true);
    }
}

// ---- Geometry follow-ups ------------------------------------------------------------------

std::function<void(const char* step)>& CSelectivePainter::GeometryStepHook()
{
    static std::function<void(const char*)> hook;
    return hook;
}

namespace {

void RunStep(const char* step)
{
    if (CSelectivePainter::GeometryStepHook())
        CSelectivePainter::GeometryStepHook()(step);
}

}  // namespace

bool CSelectivePainter::FollowGeometry(EGeometry task)
{
    const SSePa_BufferDesc all;
    auto apply = [&all](auto& container, EGeometry t) {
        switch (t)
        {
        case EGeometry::RotateRight: container.tRotateRight(all); break;
        case EGeometry::RotateLeft: container.tRotateLeft(all); break;
        case EGeometry::Flip: container.tFlip(all); break;
        case EGeometry::Mirror: container.tMirror(all); break;
        }
    };
    bool masksDone = false;
    try
    {
        RunStep("masks");
        apply(*m_pMaskContainer, task);
        masksDone = true;
        RunStep("images");
        apply(*m_pImageContainer, task);
        m_pPainter->PrepareData(false);
        return true;
    }
    catch (const std::exception& e)
    {
        bool clear = false;
        if (masksDone)
        {
            const EGeometry inverse = task == EGeometry::RotateRight  ? EGeometry::RotateLeft
                                      : task == EGeometry::RotateLeft ? EGeometry::RotateRight
                                                                      : task;
            try
            {
                apply(*m_pMaskContainer, inverse);
            }
            catch (const std::exception&)
            {
                clear = true;  // neither way: no masks rather than masks at the wrong place
            }
        }
        ProcessException(e, clear);
        m_pPainter->PrepareData(false);
    }
    return false;
}

bool CSelectivePainter::RotateRight() { return FollowGeometry(EGeometry::RotateRight); }

bool CSelectivePainter::RotateLeft() { return FollowGeometry(EGeometry::RotateLeft); }

bool CSelectivePainter::Flip() { return FollowGeometry(EGeometry::Flip); }

bool CSelectivePainter::Mirror() { return FollowGeometry(EGeometry::Mirror); }

bool CSelectivePainter::Crop(const Helper::CRect& rect)
{
    bool masksDone = false;
    try
    {
        RunStep("masks");
        m_pMaskContainer->tCrop(SSePa_BufferDesc(), rect);
        masksDone = true;
        RunStep("images");
        m_pImageContainer->tCrop(SSePa_BufferDesc(), rect);
        m_pPainter->PrepareData(false);
        return true;
    }
    catch (const std::exception& e)
    {
        // A crop cannot be turned back: masks already cropped go with the pictures.
        ProcessException(e, masksDone);
        m_pPainter->PrepareData(false);
    }
    return false;
}

bool CSelectivePainter::Crop(int left, int top, int right, int bottom)
{
    return Crop(Helper::CRect(QPoint(left, top), QPoint(right, bottom)));
}
