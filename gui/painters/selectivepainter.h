// The selective painter window: the modal tool window in which the user paints standard and
// composite masks over the post-processing source picture. It owns the masks, the composite
// pictures, the painter with its engine record and the panels, connects them, starts and
// ends each opening, routes the panels' update requests, follows the main picture's turns,
// flips, mirrors and crops, and keeps everything in the project's data folder.
//
//   selectivepainter.cpp           construction, opening, update routing, clearing, errors
//   selectivepainter_project.cpp   project storage and the geometry follow-ups
//
// Errors of the containers, the painter and the panels arrive as exceptions at the entry
// points and end in one untranslated "Critical Error" box shown through the host. GUI
// thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"
#include "gui/painters/sepawindow.h"
#include "model/project.h"
#include "model/sepahost.h"

#include <functional>
#include <exception>

class CShortcutHelper;
class CSePa_MaskContainer;
class CSePa_ImageContainer;
class CSePa_Painter;
class CSePa_CentralControls;
class CSePa_PaintControls;
class CSePa_MainControls;
class CSePa_MaskDisplayControls;
class CSePa_MaskControls;
class CSePa_PageControls;
class CSePa_ColorWheel;
class CSePa_Selector;
struct SSePa_Data;

namespace Helper {
class CRect;
}

// What the window needs of the main window: the pictures painted on and over, and its
// dialogs and message boxes (tests answer them without a modal loop).
class ISelectivePainterHost
{
public:
    virtual ~ISelectivePainterHost() = default;
    // The post-processing source picture (16-bit RGB) and the fused picture; empty when
    // there is none.
    virtual Helper::SImageMetric SourceImage() const = 0;
    virtual Helper::SImageMetric HDRImage() const = 0;
    // A critical message box with one OK button and no default button.
    virtual void ShowCriticalError(const QString& title, const QString& text) = 0;
    // The single-picture open dialog of a mask load; empty when cancelled.
    virtual QString AskMaskImageFile() { return QString(); }
    // The same dialog for the picture of a composite mask; empty when cancelled.
    virtual QString AskCompositeImageFile() { return QString(); }
    // The yes/no safety question before a destructive action; true to go ahead. By default
    // the widget kit's safety question, which the options may switch off.
    virtual bool AskSafetyQuestion(QWidget* parent, const QString& title, const QString& text, const QString& yes,
                                   const QString& no)
    {
        return SePa_SafetyQuestion(parent, title, text, yes, no);
    }
    // A warning with one button.
    virtual void ShowWarning(QWidget* parent, const QString& title, const QString& text)
    {
        SePa_Warning(parent, title, text);
    }
    // The main window's user textures and their commands; null without them.
    virtual CUserTextures* UserTextures() const { return nullptr; }
    virtual CUserTextureCommands* UserTextureCommands() const { return nullptr; }
    // Asks for a file name and writes the 16-bit grey mask as a picture.
    virtual void SaveMaskImage(int /*width*/, int /*height*/, const unsigned short* /*mask*/) {}
};

class CSelectivePainter : public GUI::CDialog, public IProject, public ISePa_Window, public ISePa_Host
{
    Q_OBJECT

public:
    static constexpr float fWINDOW_SCALE = 0.9f;

    // The screen the window is sized for (the primary screen's geometry; tests replace it).
    static QSize (*s_ScreenSize)();

    explicit CSelectivePainter(QWidget* parent = nullptr, ISelectivePainterHost* host = nullptr);
    ~CSelectivePainter() override;

    void SetHost(ISelectivePainterHost* host) { m_pHost = host; }

    // One modal opening: Init, the dialog, Exit. True when Init succeeded and the dialog was
    // not closed by the program.
    bool Show();
    // Prepares an opening: masks and composite pictures at the source picture's size, the
    // painter and the panels started. False (after the error box) when that fails.
    bool Init();
    // Ends an opening: the panels, the painter and both containers let go of their display
    // buffers; masks and pictures stay.
    void Exit();
    // Passes update flags to the panels (0x01 canvas picture, 0x02 radar, 0x04 brush,
    // 0x08 pick preview, 0x10 composite icons, 0x20 brush area only).
    void Update(unsigned int flags);
    // Registers the panels' keys under "SelectivePainter"; null does nothing.
    void CreateShortcuts(CShortcutHelper* shortcuts);
    // Empties all masks and pictures and resets the engine record and the panels' values.
    void Clear();
    // Shows the error box with the exception's text; with clear set, Clear() first.
    void ProcessException(const std::exception& e, bool clear) override;

    // IProject: the painter's folder "SelectivePainter" inside the data folder.
    void SaveProject(QSettings& settings, const QString& dataPath) const override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;
    bool ProjectFailed() const override { return m_bProjectFailed; }
    QString ProjectFailureText() const override { return m_sProjectFailure; }
    bool ProjectFailurePosted() const override { return m_bProjectFailed; }

    // Geometry follow-ups of the main picture: masks and composite pictures turn, flip,
    // mirror or crop together and the engine record is refreshed. False when they could
    // not follow (the error box was shown); the masks are then as they were before, except
    // after a crop that failed half-way, which leaves the painter cleared.
    bool RotateRight();
    bool RotateLeft();
    bool Flip();
    bool Mirror();
    // rect: right and bottom one past the last kept column and row.
    bool Crop(const Helper::CRect& rect);
    bool Crop(int left, int top, int right, int bottom);

    // The engine record post-processing reads.
    const SSePa_Data& GetData() const;
    // "<folder>/SelectivePainter.ini".
    static QString SettingsFilepath(const QString& folder);

    // A hook run before each container's step of a geometry follow-up ("masks", "images");
    // tests throw from it to stand for a refused allocation. Empty by default.
    static std::function<void(const char* step)>& GeometryStepHook();

    // ISePa_Window / ISePa_Host
    CSePa_Painter* Painter() const override { return m_pPainter; }
    CSePa_MaskContainer* MaskContainer() const override { return m_pMaskContainer; }
    CSePa_ImageContainer* ImageContainer() const override { return m_pImageContainer; }
    Helper::SImageMetric GetSourceImage() const override;
    Helper::SImageMetric GetHDRImage() const override;
    CSePa_PaintParam::SParam GetPaintParam(const CSePa_MaskDescription& mask) const override;
    float GetMaskOpacity() const override;
    QColor GetMaskColor() const override;
    bool IsImageActive() const override;
    QSize ScreenSize() const override { return s_ScreenSize(); }
    QString AskMaskImageFile() override;
    void SaveMaskImage(int width, int height, const unsigned short* mask) override;
    QString AskCompositeImageFile() override;
    bool AskSafetyQuestion(QWidget* parent, const QString& title, const QString& text, const QString& yes,
                           const QString& no) override;
    void ShowWarning(QWidget* parent, const QString& title, const QString& text) override;
    CUserTextures* UserTextures() const override;
    CUserTextureCommands* UserTextureCommands() const override;

    CSePa_CentralControls* CentralControls() const { return m_pCentralControls; }
    CSePa_PaintControls* PaintControls() const { return m_pPaintControls; }
    CSePa_MainControls* MainControls() const { return m_pMainControls; }
    CSePa_MaskDisplayControls* MaskDisplayControls() const { return m_pMaskDisplayControls; }
    CSePa_MaskControls* MaskControls() const { return m_pMaskControls; }
    CSePa_PageControls* PageControls() const { return m_pPageControls; }
    CSePa_Selector* Selector() const { return m_pSelector; }

public slots:
    void OnUpdate(quint32 flags);
    void OnClose();
    // Closes as rejected only while the canvas is shown (Escape does nothing over the
    // texture selector or the colour wheel).
    void reject() override;

signals:
    void SigResetSelector();

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class EGeometry
    {
        RotateRight,
        RotateLeft,
        Flip,
        Mirror,
    };
    bool FollowGeometry(EGeometry task);

    ISelectivePainterHost* m_pHost = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    CSePa_MaskContainer* m_pMaskContainer = nullptr;
    CSePa_ImageContainer* m_pImageContainer = nullptr;
    CSePa_Painter* m_pPainter = nullptr;
    CSePa_CentralControls* m_pCentralControls = nullptr;
    CSePa_PaintControls* m_pPaintControls = nullptr;
    CSePa_MainControls* m_pMainControls = nullptr;
    CSePa_MaskDisplayControls* m_pMaskDisplayControls = nullptr;
    CSePa_MaskControls* m_pMaskControls = nullptr;
    CSePa_PageControls* m_pPageControls = nullptr;
    CSePa_ColorWheel* m_pColorWheel = nullptr;
    CSePa_Selector* m_pSelector = nullptr;
    mutable bool m_bProjectFailed = false;
    mutable QString m_sProjectFailure;
};
