// A stand-in for the selective painter window in the panel tests: it owns the masks, the
// composite pictures and the painter, hands them to the panels through the window
// interface and answers the model's questions (pictures, paint records, mask colour).
#pragma once

#include "gui/painters/sepacontrols.h"
#include "gui/painters/sepawindow.h"
#include "model/sepahost.h"
#include "model/sepaimagecontainer.h"
#include "model/sepamaskcontainer.h"
#include "model/sepapainter.h"

#include <QImage>
#include <QStringList>

#include <memory>
#include <vector>

namespace sepagui {

class CTestWindow : public ISePa_Window, public ISePa_Host
{
public:
    CSePa_MaskContainer masks{this};
    CSePa_ImageContainer images{this};
    CSePa_Painter painter{this, &masks, &images};
    CSePa_PaintControls* paint = nullptr;      // set by the test that builds them
    CSePa_MaskDisplayControls* display = nullptr;
    CSePa_CentralControls* central = nullptr;
    std::vector<unsigned short> source;       // 16-bit RGB picture painted on
    Helper::CSize size;

    // The picture painted on (also the merged picture), masks and painter started.
    void Open(const QImage& picture)
    {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGBX64);
        size = Helper::CSize(rgb.width(), rgb.height());
        source.assign(static_cast<std::size_t>(rgb.width()) * rgb.height() * 3, 0);
        for (int y = 0; y < rgb.height(); ++y)
        {
            const auto* line = reinterpret_cast<const unsigned short*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x)
                for (int c = 0; c < 3; ++c)
                    source[(static_cast<std::size_t>(y) * rgb.width() + x) * 3 + c] = line[x * 4 + c];
        }
        masks.tCreateMasks(size);
        images.tCreateImages(size);
        masks.tInit();
        images.tInit();
        painter.tInit();
    }

    // ISePa_Window
    CSePa_Painter* Painter() const override { return const_cast<CSePa_Painter*>(&painter); }
    CSePa_MaskContainer* MaskContainer() const override { return const_cast<CSePa_MaskContainer*>(&masks); }
    CSePa_ImageContainer* ImageContainer() const override { return const_cast<CSePa_ImageContainer*>(&images); }
    // Questions, file choices and messages are answered here, without a modal loop.
    QString AskCompositeImageFile() override
    {
        ++fileDialogs;
        return fileAnswer;
    }
    bool AskSafetyQuestion(QWidget*, const QString& title, const QString&, const QString&, const QString&) override
    {
        questions << title;
        return questionAnswer;
    }
    void ShowWarning(QWidget*, const QString& title, const QString& text) override { warnings << title + "|" + text; }
    void ProcessException(const std::exception& e, bool) override { exceptions << QString::fromLatin1(e.what()); }
    CUserTextures* UserTextures() const override { return userTextures; }
    CUserTextureCommands* UserTextureCommands() const override { return userTextureCommands; }
    QString fileAnswer;
    int fileDialogs = 0;
    bool questionAnswer = true;
    QStringList questions, warnings, exceptions;
    CUserTextures* userTextures = nullptr;
    CUserTextureCommands* userTextureCommands = nullptr;
    float GetMaskOpacity() const override { return display ? display->GetMaskOpacity() : 0.5f; }
    QColor GetMaskColor() const override { return display ? display->GetMaskColor() : QColor(224, 224, 32); }
    bool IsImageActive() const override { return !central || central->IsImageActive(); }

    // ISePa_Host
    Helper::SImageMetric GetSourceImage() const override
    {
        if (source.empty())
            return Helper::SImageMetric();
        return Helper::SImageMetric(const_cast<unsigned short*>(source.data()), size);
    }
    Helper::SImageMetric GetHDRImage() const override { return GetSourceImage(); }
    CSePa_PaintParam::SParam GetPaintParam(const CSePa_MaskDescription& mask) const override
    {
        return paint ? paint->GetPaintParam(mask)->GetParam() : CSePa_PaintParam::SParam();
    }
    QString AskMaskImageFile() override { return QString(); }
    void SaveMaskImage(int, int, const unsigned short*) override {}
};

}  // namespace sepagui
