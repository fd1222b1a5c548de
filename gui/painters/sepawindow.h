// What the selective painter's panels and canvas need of their window: the painter, the
// masks, the composite pictures, the mask display settings, which central page is shown,
// and the questions, file choices and messages of the mask panel. The painter window
// implements it; tests host the panels with a small stand-in that answers without a modal
// loop.
#pragma once

#include "kit/helpertypes.h"

#include <QColor>
#include <QString>

#include <exception>

class CSePa_ImageContainer;
class CSePa_MaskContainer;
class CSePa_Painter;
class CUserTextureCommands;
class CUserTextures;
class QWidget;

// The widget kit's safety question (suppressible in the options) and warning box, as the
// painter asks them when no one answers in its place.
bool SePa_SafetyQuestion(QWidget* parent, const QString& title, const QString& text, const QString& yes,
                         const QString& no);
void SePa_Warning(QWidget* parent, const QString& title, const QString& text);

class ISePa_Window
{
public:
    virtual ~ISePa_Window() = default;

    virtual CSePa_Painter* Painter() const = 0;
    virtual CSePa_MaskContainer* MaskContainer() const = 0;
    // The composite pictures; null while the window has none.
    virtual CSePa_ImageContainer* ImageContainer() const { return nullptr; }
    // The picture painted on; empty when there is none.
    virtual Helper::SImageMetric GetSourceImage() const = 0;
    // The overlay opacity and colour of the selected mask (mask display controls).
    virtual float GetMaskOpacity() const { return 0.5f; }
    virtual QColor GetMaskColor() const { return QColor(224, 224, 32); }
    // Whether the central area shows the canvas (not the texture selector or colour wheel).
    virtual bool IsImageActive() const { return true; }
    // The screen size the window is laid out for (0.9 of it is the window size).
    virtual QSize ScreenSize() const { return QSize(1920, 1080); }

    // The single-picture open dialog of a composite picture; empty when cancelled.
    virtual QString AskCompositeImageFile() { return QString(); }
    // The yes/no safety question before a destructive action (the options may switch it
    // off, then the answer is yes); true to go ahead.
    virtual bool AskSafetyQuestion(QWidget* parent, const QString& title, const QString& text, const QString& yes,
                                   const QString& no);
    // A warning with one button.
    virtual void ShowWarning(QWidget* parent, const QString& title, const QString& text);
    // Shows a caught failure in the "Critical Error" box; with clear set the masks are
    // emptied first.
    virtual void ProcessException(const std::exception& e, bool clear);
    // The user textures and their commands (file dialogs, database); null without them.
    virtual CUserTextures* UserTextures() const { return nullptr; }
    virtual CUserTextureCommands* UserTextureCommands() const { return nullptr; }
};
