// The selective painter's mask panel in use, hosted by a stand-in window: the enable table
// over inactive, active empty and painted masks, what each type shows, removing a mask, the
// composite page (loading a picture, a failed load, flips, auto-aspect, defaults), the
// texture page without a texture, the page background, and the texture selector with its
// overlay buttons and texture database controls.
#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "engine/core/RZ_system.h"
#include "engine/core/RZ_memory.h"
#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_slider.h"
#include "gui/painters/sepamaskcontrols.h"
#include "gui/painters/sepatexturedb.h"
#include "gui/painters/sepathumbnail.h"
#include "gui/commands/usertexturecommands.h"
#include "model/usertextures.h"
#include "runtime/hdrprogresswindow.h"
#include "tests/gui/sepapanelstestsupport.h"
#include "test_registry.h"

#include <vector>

using sepagui::CTestWindow;
using Desc = CSePa_MaskDescription;

namespace {

// A uniform grey picture, so the panel starts over known content.
QImage PagesGrey(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(90, 100, 110));
    return image;
}

// Left half red, right half blue: a mirror changes it, a second mirror restores it.
QString PagesWriteHalves(const QString& path, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // Filled blue first, then the left w / 2 columns are painted red; with an odd width the middle
    // column stays blue.
    image.fill(Qt::blue);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    image.save(path);
    return path;
}

std::vector<unsigned short> PagesPixels(const TSePa_ImageBuffer* image)
{
    // Copies all GetCount() samples, so a later comparison sees the buffer as it was at this
    // moment.
    return std::vector<unsigned short>(image->GetData(), image->GetData() + image->GetCount());
}

// Gives fileAnswer to every open and save dialog, reports each image save as done and collects
// errors as "title|text", so a test can check that none were shown.
class PagesTextureHost : public IUserTextureHost
{
public:
    QString AskImageFile() override { return QString(); }
    int AskChoice(const QString&, const QString&, const QStringList&, const QString&, const QString&) override
    {
        return -1;
    }
    QString AskOpenFile(const QString&, const QString&, const QString&) override { return fileAnswer; }
    QString AskSaveFile(const QString&, const QString&, const QString&, const QString&) override { return fileAnswer; }
    bool SaveImage(const QString&, const uint16_t*, int, int) override { return true; }
    void ShowError(const QString& title, const QString& text) override { errors << title + "|" + text; }
    QString fileAnswer;
    QStringList errors;
};

// A panel over a 32 x 24 picture with the composite type shown and its first mask on.
struct SPagesCompositePanel
{
    CTestWindow window;
    // Declared after window, so window is built first and destroyed last, outliving the controls
    // that hold its address.
    CSePa_MaskControls controls{&window};
    SPagesCompositePanel()
    {
        window.Open(PagesGrey(32, 24));
        QObject::connect(&controls, &CSePa_MaskControls::SigSelected, &window.masks, &CSePa_MaskContainer::OnSelectMask);
        controls.show();
        controls.OnTypeSelected(1);
        window.masks.GetSelectedMaskBufferParam()->bActive = true;
        // The type and the active flag were changed behind the panel's back; Update makes it show
        // them.
        controls.Update(0x10);
    }
    TSePa_ImageBuffer* Image(unsigned int slot) { return window.images.AccessCompositeImageBuffer(slot); }
    SSePa_MaskParam* Param() { return window.masks.GetSelectedMaskParam(); }
};

}  // namespace

class SePaMaskPagesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;

private slots:
    void initTestCase()
    {
        RZ_UI_Init(nullptr, QThread::idealThreadCount());
        HDRProgressThread::SetDisplayChoiceSource([] { return 0; });
    }
    void cleanupTestCase() { HDRProgressThread::SetDisplayChoiceSource(nullptr); }

    // Which mask buttons work over an inactive, an active empty and a painted mask.
    void enableTable_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("painted");
        QTest::newRow("inactive, painted") << false << true;
        QTest::newRow("active, empty") << true << false;
        QTest::newRow("active, painted") << true << true;
    }
    void enableTable()
    {
        QFETCH(bool, active);
        QFETCH(bool, painted);
        CTestWindow window;
        window.Open(PagesGrey(32, 24));
        CSePa_MaskControls controls(&window);
        connect(&controls, &CSePa_MaskControls::SigSelected, &window.masks, &CSePa_MaskContainer::OnSelectMask);
        controls.show();
        SSePa_MaskBufferParam* record = window.masks.GetSelectedMaskBufferParam();
        // The flags are set directly on the record, without painting, so the panel only sees them
        // at the next Update.
        record->bOccupied = painted;
        record->bActive = active;
        // Filling undo and clipboard from the selected mask makes their buttons depend on the
        // mask's flags rather than on empty stores.
        window.masks.CopySelectedMaskToUndo();
        window.masks.CopySelectedMaskToClipboard();
        controls.Update(0);
        // Copy, clear, save and the six operation buttons need both flags; intensity, remove, undo
        // and invert need only the active one.
        const bool filled = active && painted;
        QVERIFY(controls.ActivateButton()->isEnabled());
        QCOMPARE(controls.ActivateButton()->isChecked(), active);
        QCOMPARE(controls.IntensitySlider()->IsEnabled(), active);
        QCOMPARE(controls.RemoveButton()->isEnabled(), active);
        QCOMPARE(controls.UndoButton()->isEnabled(), active);
        QCOMPARE(controls.InvertButton()->isEnabled(), active);
        for (GUI::CPushButton* b : {controls.CopyButton(), controls.ClearButton(), controls.SaveButton()})
            QCOMPARE(b->isEnabled(), filled);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(controls.OperationButton(i)->isEnabled(), filled);
        QVERIFY(controls.LoadButton()->isEnabled());
        // Paste follows the clipboard alone, whatever the mask's state.
        QCOMPARE(controls.PasteButton()->isEnabled(), window.masks.IsClipboardAvailable());
        // Page 0 shows for an inactive mask and page 1 for an active one of the default type.
        QCOMPARE(controls.TypeStack()->currentIndex(), active ? 1 : 0);
    }

    // Standard hides only the layer effect; composite shows both; 3D hides both.
    void typeShowsItsControls()
    {
        CTestWindow window;
        window.Open(PagesGrey(32, 24));
        CSePa_MaskControls controls(&window);
        connect(&controls, &CSePa_MaskControls::SigSelected, &window.masks, &CSePa_MaskContainer::OnSelectMask);
        controls.show();
        // Each row gives a type and whether the intensity slider and the layer effect selector
        // should show; the last row returns to type 0 to check that switching back hides the layer
        // selector again.
        const struct
        {
            int type;
            bool intensity, layer;
        } rows[] = {{0, true, false}, {1, true, true}, {3, false, false}, {0, true, false}};
        for (const auto& row : rows)
        {
            controls.OnTypeSelected(row.type);
            controls.Update(0x10);
            // isHidden reads the widget's own hidden flag, so the check does not depend on whether
            // its parents are visible.
            QCOMPARE(!controls.IntensitySlider()->isHidden(), row.intensity);
            QCOMPARE(!controls.LayerFXSelector()->isHidden(), row.layer);
        }
    }

    // "Ja" leaves an empty inactive mask with its defaults, no undo and a checkerboard
    // picture; "Nein" changes nothing.
    void removeEmptiesTheMask()
    {
        SPagesCompositePanel panel;
        panel.window.fileAnswer = PagesWriteHalves(m_Dir.filePath("halves.png"), 600, 400);
        panel.controls.COM_OnImageClicked();
        // Moving the zoom slider takes the parameters away from their defaults, so the later
        // default check proves that the removal reset them.
        panel.controls.CompositeSlider(CSePa_MaskControls::COM_ZOOM)->SetValueFloat(0.9f, false);
        SSePa_MaskBufferParam* record = panel.window.masks.GetSelectedMaskBufferParam();
        // Painted, with intensity 0.3 and an undo copy, the mask carries state that a removal has
        // to clear.
        record->bOccupied = true;
        record->fIntensityRel = 0.3f;
        panel.window.masks.CopySelectedMaskToUndo();
        const std::vector<unsigned short> loaded = PagesPixels(panel.Image(0));

        // Answering "Nein" must leave the mask active and its picture unchanged, with only the
        // question asked.
        panel.window.questionAnswer = false;
        panel.controls.RemoveButton()->click();
        QCOMPARE(panel.window.questions, QStringList{"Maske Löschen"});
        QVERIFY(record->bActive);
        QVERIFY(PagesPixels(panel.Image(0)) == loaded);

        panel.window.questionAnswer = true;
        QSignalSpy updates(&panel.controls, &CSePa_MaskControls::SigUpdate);
        panel.controls.RemoveButton()->click();
        QCOMPARE(updates.count(), 1);
        // A confirmed removal sends one update, with 1.
        QCOMPARE(updates.at(0).at(0).toUInt(), 1u);
        QVERIFY(!record->bActive && !record->bOccupied);
        QCOMPARE(record->fIntensityRel, SSePa_MaskBufferParam::sDefaultIntensityRel());
        QVERIFY(panel.Param()->strCOM_ImagePath.isEmpty());
        QVERIFY(!panel.Param()->AreParamModified(SSePa_MaskParam(SSePa_ParamBase::PB_TYPE_COMPOSITE, 0u)));
        QVERIFY(!panel.window.masks.IsUndoAvailable());
        // The emptied slot holds a checkerboard of the picture's 32 x 24 size, built here the same
        // way to compare sample for sample.
        Helper::CRGB48Buffer checkerboard;
        checkerboard.tCreate(Helper::CSize(32, 24));
        QVERIFY(checkerboard.SetCheckerboard());
        QVERIFY(PagesPixels(panel.Image(0)) == std::vector<unsigned short>(checkerboard.GetData(),
                                                                      checkerboard.GetData() + checkerboard.GetCount()));
        // Active again, the mask shows the fresh page: only the thumbnail works.
        record->bActive = true;
        panel.controls.Update(0x10);
        QVERIFY(panel.controls.CompositeThumbnail()->isEnabled());
        QVERIFY(!panel.controls.CompositeSlider(CSePa_MaskControls::COM_ZOOM)->IsEnabled());
        QVERIFY(!panel.controls.FlipXButton()->isEnabled());
    }

    // A cancelled dialog emits nothing; a 600 x 400 file is recorded at its size and
    // stretched to the picture; a damaged file keeps the old path and picture and warns.
    void compositePictureLoad()
    {
        SPagesCompositePanel panel;
        QSignalSpy updates(&panel.controls, &CSePa_MaskControls::SigUpdate);
        // fileAnswer is still empty, so the dialog counts as cancelled: one dialog, no update and
        // no path.
        panel.controls.COM_OnImageClicked();
        QCOMPARE(panel.window.fileDialogs, 1);
        QCOMPARE(updates.count(), 0);
        QVERIFY(panel.Param()->strCOM_ImagePath.isEmpty());

        const QString good = PagesWriteHalves(m_Dir.filePath("good.png"), 600, 400);
        panel.window.fileAnswer = good;
        panel.controls.COM_OnImageClicked();
        QCOMPARE(updates.count(), 1);
        QCOMPARE(updates.at(0).at(0).toUInt(), 0x11u);
        QCOMPARE(panel.Param()->strCOM_ImagePath, good);
        // The file's 600 x 400 size is recorded while the buffer keeps the 32 x 24 size of the
        // opened picture.
        QCOMPARE(panel.Param()->iCOM_OriginalWidth, 600);
        QCOMPARE(panel.Param()->iCOM_OriginalHeight, 400);
        TSePa_ImageBuffer* image = panel.Image(0);
        QVERIFY(image->GetParam()->bOccupied);
        QCOMPARE(image->Width(), 32);
        QCOMPARE(image->Height(), 24);
        // Stretched: red fills the left half of the 32 pixels, blue the right half.
        const unsigned short* row = image->GetData() + 12 * 32 * 3;
        // Pixel 2 lies in the red half, its first sample near 65535 and its third near 0; pixel 29
        // lies in the blue half, the other way round.
        QVERIFY(row[3 * 2] > 60000 && row[3 * 2 + 2] < 5000);
        QVERIFY(row[3 * 29] < 5000 && row[3 * 29 + 2] > 60000);
        panel.controls.Update(0x11);
        QCOMPARE(panel.controls.CompositeThumbnail()->ShownKind(), int(CSePa_Thumbnail::KIND_IMAGE));
        QVERIFY(panel.controls.CompositeSlider(CSePa_MaskControls::COM_ZOOM)->IsEnabled());

        const std::vector<unsigned short> before = PagesPixels(image);
        panel.window.fileAnswer = QStringLiteral(NEVKO_TESTDATA_DIR "/bad-input/png_chunk_length_1gb_alloc.png");
        // The damaged file comes from the test data folder; without it the rest of the test is
        // skipped.
        if (!QFile::exists(panel.window.fileAnswer))
            QSKIP("The damaged test pictures are not available");
        // The failed load must send no update, keep the previous path, original size and pixels,
        // and raise exactly one warning naming the file.
        panel.controls.COM_OnImageClicked();
        QCOMPARE(updates.count(), 1);
        QCOMPARE(panel.Param()->strCOM_ImagePath, good);
        QCOMPARE(panel.Param()->iCOM_OriginalWidth, 600);
        QVERIFY(PagesPixels(image) == before);
        QCOMPARE(panel.window.warnings.size(), 1);
        QVERIFY(panel.window.warnings.first().contains("png_chunk_length_1gb_alloc.png"));
    }

    // Flip X twice restores the picture and touches only the selected slot.
    void flipsTouchOnlyTheSelectedPicture()
    {
        SPagesCompositePanel panel;
        panel.window.fileAnswer = PagesWriteHalves(m_Dir.filePath("flip.png"), 64, 48);
        panel.controls.COM_OnImageClicked();
        // Sub-type 1 selects the second composite slot; its mask is activated and the same picture
        // loaded into it, then sub-type 0 returns to the first.
        panel.controls.SubTypeSelector()->setCurrentIndex(1);
        panel.window.masks.GetSelectedMaskBufferParam()->bActive = true;
        panel.controls.COM_OnImageClicked();
        panel.controls.SubTypeSelector()->setCurrentIndex(0);
        const std::vector<unsigned short> first = PagesPixels(panel.Image(0));
        const std::vector<unsigned short> second = PagesPixels(panel.Image(1));
        panel.controls.Update(0x11);
        QVERIFY(panel.controls.FlipXButton()->isEnabled());
        QSignalSpy updates(&panel.controls, &CSePa_MaskControls::SigUpdate);
        panel.controls.FlipXButton()->click();
        QCOMPARE(updates.count(), 1);
        // A flip sends one update with 0x11, like a new picture.
        QCOMPARE(updates.last().at(0).toUInt(), 0x11u);
        QVERIFY(PagesPixels(panel.Image(0)) != first);
        // Sample 2 is the third channel of the top-left pixel, blue after the mirror.
        QVERIFY(panel.Image(0)->GetData()[2] > 60000);  // blue now on the left
        // Slot 1 is compared to prove the flip reached only the selected slot.
        QVERIFY(PagesPixels(panel.Image(1)) == second);
        panel.controls.FlipXButton()->click();
        QVERIFY(PagesPixels(panel.Image(0)) == first);
        // A vertical flip of left/right halves changes nothing visible but runs too.
        panel.controls.FlipYButton()->click();
        QVERIFY(PagesPixels(panel.Image(0)) == first);
        // No exception may have been recorded by the window during the three flips.
        QVERIFY(panel.window.exceptions.isEmpty());
    }

    // Auto-aspect disables the aspect slider; the defaults button works only away from
    // the defaults, and asks first.
    void autoAspectAndDefaults()
    {
        SPagesCompositePanel panel;
        panel.window.fileAnswer = PagesWriteHalves(m_Dir.filePath("aspect.png"), 40, 30);
        panel.controls.COM_OnImageClicked();
        panel.controls.Update(0x11);
        GUI::CSlider* aspect = panel.controls.CompositeSlider(CSePa_MaskControls::COM_ASPECT);
        QVERIFY(aspect->IsEnabled());
        // Straight after the load every setting is at its default, so the defaults button is off.
        QVERIFY(!panel.controls.DefaultsButton(0)->isEnabled());
        panel.controls.AutoAspectButton()->click();
        QVERIFY(panel.Param()->bCOM_AutoAspect);
        // The slider's state follows the auto-aspect flag only after Update.
        panel.controls.Update(0);
        QVERIFY(!aspect->IsEnabled());
        panel.controls.AutoAspectButton()->click();
        panel.controls.Update(0);
        QVERIFY(aspect->IsEnabled());

        // The luminance slider writes straight into fCOM_LuminanceRel, moving it off its default.
        panel.controls.CompositeSlider(CSePa_MaskControls::COM_LUMINANCE)->SetValueFloat(0.8f, false);
        QCOMPARE(panel.Param()->fCOM_LuminanceRel, 0.8f);
        panel.controls.Update(0);
        QVERIFY(panel.controls.DefaultsButton(0)->isEnabled());
        // With "Nein" the value stays at 0.8; with "Ja" it returns to its default 0.5 while the
        // loaded picture's path is kept.
        panel.window.questionAnswer = false;
        panel.controls.DefaultsButton(0)->click();
        QCOMPARE(panel.Param()->fCOM_LuminanceRel, 0.8f);
        panel.window.questionAnswer = true;
        panel.controls.DefaultsButton(0)->click();
        QCOMPARE(panel.Param()->fCOM_LuminanceRel, 0.5f);
        QVERIFY(!panel.Param()->strCOM_ImagePath.isEmpty());
        panel.controls.Update(0);
        QVERIFY(!panel.controls.DefaultsButton(0)->isEnabled());
        QCOMPARE(panel.window.questions, (QStringList{"Einstellungen zurücksetzen", "Einstellungen zurücksetzen"}));
    }

    // Without a texture the fifteen sliders and the defaults button stay off; choosing one
    // reports a new picture and new icons (0x11). The slider table keeps its defaults.
    void texturePageWithoutTexture()
    {
        CTestWindow window;
        window.Open(PagesGrey(32, 24));
        CSePa_MaskControls controls(&window);
        controls.show();
        // Type 2 is the texture type; no texture is chosen yet.
        controls.OnTypeSelected(2, true);
        controls.Update(0x10);
        for (int i = 0; i < CSePa_MaskControls::NUM_TXT_SLIDERS; ++i)
            QVERIFY(!controls.TextureSlider(i)->IsEnabled());
        QVERIFY(!controls.DefaultsButton(1)->isEnabled());
        QCOMPARE(controls.TextureThumbnail()->IconParam().iTextureIdx, -1);
        QSignalSpy updates(&controls, &CSePa_MaskControls::SigUpdate);
        // 805 is cell 5 of the texture grid; choosing it sends one update with 0x11.
        controls.TXT_OnSelect(805);
        QCOMPARE(updates.count(), 1);
        QCOMPARE(updates.at(0).at(0).toUInt(), 0x11u);
        QSignalSpy textures(&controls, &CSePa_MaskControls::SigSelectTexture);
        controls.TXT_OnTextureClicked();
        QCOMPARE(textures.count(), 0);  // no texture mask is selectable
    }

    // The texture sliders reset to their relative defaults, in page order.
    void textureSliderDefaults()
    {
        CTestWindow window;
        CSePa_MaskControls controls(&window);
        // Reset values in page order: most sliders rest at 50, positions 0 and 11 at 0 and
        // position 12 at 20.
        const int expected[CSePa_MaskControls::NUM_TXT_SLIDERS] = {0, 50, 50, 50, 50, 50, 50, 50,
                                                                   50, 50, 50, 0, 20, 50, 50};
        for (int i = 0; i < CSePa_MaskControls::NUM_TXT_SLIDERS; ++i)
            QCOMPARE(controls.TextureSlider(i)->GetSlider()->GetResetValue(), expected[i]);
        QCOMPARE(controls.CompositeSlider(CSePa_MaskControls::COM_ASPECT)->GetSlider()->GetResetValue(), 50);
    }

    // The open button appears only after the pointer rested 500 ms; leaving hides it unless
    // the extra buttons are open.
    void delayedOverlayButton()
    {
        CSePa_TextureThumbnail thumbnail(false);
        thumbnail.SetFixedSize(Helper::CSize(110, 110));
        thumbnail.show();
        QVERIFY(QTest::qWaitForWindowExposed(&thumbnail));
        CSePa_ThumbnailButton* open = thumbnail.Button(CSePa_TextureThumbnail::BUTTON_OPEN);
        thumbnail.UpdateControls();
        // The move starts the wait: the button is waiting but still hidden.
        QTest::mouseMove(&thumbnail, QPoint(50, 50));
        QVERIFY(open->IsWaiting());
        QVERIFY(!open->IsVisible());
        // QTRY_VERIFY_WITH_TIMEOUT polls for up to 2000 ms, well above the 500 ms delay.
        QTRY_VERIFY_WITH_TIMEOUT(open->IsVisible(), 2000);
        QEvent leave(QEvent::Leave);
        // The leave event is sent directly, so the pointer need not really leave the widget.
        QApplication::sendEvent(&thumbnail, &leave);
        QVERIFY(!open->IsVisible());
        // With the extra buttons open, leaving no longer hides them; closing them hides the save
        // button again.
        thumbnail.OnOpenPresssed();
        QApplication::sendEvent(&thumbnail, &leave);
        QVERIFY(thumbnail.Button(CSePa_TextureThumbnail::BUTTON_SAVE)->IsVisible());
        thumbnail.OnClosePresssed();
        QVERIFY(!thumbnail.Button(CSePa_TextureThumbnail::BUTTON_SAVE)->IsVisible());
    }

    // The page continues the box gradient, a little darker; the page gets the style.
    void pageBackground()
    {
        using N = CSePa_TypeControlStack::CNestedTypeControl;
        // Positions 0 and 50 of 100 between white and black: the first colour is white, the second
        // about mid grey 128, each darkened by 115; the red value may differ by 1 through
        // rounding.
        const QPair<QColor, QColor> c = N::sGradient(0, 50, 100, 0xFFFFFF, 0x000000);
        QCOMPARE(c.first, QColor(255, 255, 255).darker(115));
        QVERIFY(std::abs(c.second.red() - QColor(128, 128, 128).darker(115).red()) <= 1);
        // Equal end colours give the same colour at any position, so both ends match.
        const QPair<QColor, QColor> d = N::sGradient(25, 50, 100, 0x204060, 0x204060);
        QCOMPARE(d.first, QColor(0x20, 0x40, 0x60).darker(115));
        QCOMPARE(d.second, d.first);

        SPagesCompositePanel panel;
        QWidget* page = panel.controls.TypeStack()->currentWidget();
        // With the first mask active and the composite type chosen, the stack shows page 2.
        QCOMPARE(panel.controls.TypeStack()->currentIndex(), 2);
        // The page's own style sheet carries the gradient, aimed at the object named TypeControl.
        QVERIFY(page->styleSheet().contains("#TypeControl { background: qlineargradient("));
    }

    // Overlay buttons: sizes from the icon, margins, and a press on one that does not pick
    // the texture; the delete button of an empty slot neither shows nor reacts.
    void overlayButtons()
    {
        QCOMPARE(CSePa_TextureThumbnail::sButtonSize(QSize(30, 30)), 10);
        QCOMPARE(CSePa_TextureThumbnail::sButtonSize(QSize(200, 150)), 24);
        QCOMPARE(CSePa_TextureThumbnail::sButtonSize(QSize(45, 45)), 14);
        CSePa_TextureThumbnail thumbnail(false);
        CSePa_ThumbnailButton* open = thumbnail.Button(CSePa_TextureThumbnail::BUTTON_OPEN);
        open->SetSize(20);
        // A 20 button has no inner margin; a 24 button has 2 on each side, leaving a 20 x 20 icon
        // at (2, 2).
        QCOMPARE(open->InnerMargin(), 0);
        open->SetSize(24);
        QCOMPARE(open->InnerMargin(), 2);
        QCOMPARE(open->IconRect(), QRect(2, 2, 20, 20));

        thumbnail.SetFixedSize(Helper::CSize(110, 110));  // icon 100: buttons 2 * (33 / 2) = 32 -> 24
        thumbnail.show();
        QVERIFY(QTest::qWaitForWindowExposed(&thumbnail));
        thumbnail.SetControls();
        CSePa_ThumbnailButton* load = thumbnail.Button(CSePa_TextureThumbnail::BUTTON_LOAD);
        // Load sits 10 pixels from the top-left; delete sits at 110 - 10 - 24 = 76 on both axes,
        // the same distance from the bottom-right.
        QCOMPARE(load->OuterRect(), QRect(10, 10, 24, 24));
        QCOMPARE(thumbnail.Button(CSePa_TextureThumbnail::BUTTON_DELETE)->OuterRect(), QRect(76, 76, 24, 24));
        thumbnail.OnOpenPresssed();
        thumbnail.UpdateControls();
        QVERIFY(load->IsVisible());
        // The thumbnail holds no texture, so delete stays disabled though the extra buttons are
        // open.
        QVERIFY(!thumbnail.Button(CSePa_TextureThumbnail::BUTTON_DELETE)->IsEnabled());
        QSignalSpy loads(&thumbnail, &CSePa_TextureThumbnail::SigLoad);
        QSignalSpy deletes(&thumbnail, &CSePa_TextureThumbnail::SigDelete);
        // The thumbnail is a QPushButton; released counts clicks that reach the thumbnail itself
        // rather than an overlay button.
        QSignalSpy released(&thumbnail, &QPushButton::released);
        QTest::mouseMove(&thumbnail, QPoint(20, 20));
        // Setting the hover position directly makes load the button under the pointer, whatever
        // mouseMove delivered.
        load->HandleMousePosition(QPoint(20, 20));
        QTest::mousePress(&thumbnail, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(load->State(), int(CSePa_ThumbnailButton::STATE_PRESSED));
        QTest::mouseRelease(&thumbnail, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(loads.count(), 1);
        // A press and release on load emits SigLoad and no released from the thumbnail.
        QCOMPARE(released.count(), 0);
        // Released away from the pressed button: nothing.
        load->HandleMousePosition(QPoint(20, 20));
        QTest::mousePress(&thumbnail, Qt::LeftButton, {}, QPoint(20, 20));
        // Pressed on load at (20, 20) but released at (60, 60): SigLoad is not sent again.
        QTest::mouseRelease(&thumbnail, Qt::LeftButton, {}, QPoint(60, 60));
        QCOMPARE(loads.count(), 1);
        // The disabled delete button is passed over: the click selects the texture.
        QTest::mouseClick(&thumbnail, Qt::LeftButton, {}, QPoint(85, 85));
        QCOMPARE(deletes.count(), 0);
        QCOMPARE(released.count(), 1);
    }

    // A 4600 x 1000 picture in a 240 x 180 thumbnail keeps its aspect: 230 x 50; 12 x 300
    // becomes a 20 x 300 button with a 10 x 290 icon.
    void thumbnailSizes()
    {
        CSePa_Thumbnail thumbnail(true);
        thumbnail.SetFixedSize(Helper::CSize(12, 300));
        // The 12 pixel width is raised to 20; the icon is 10 smaller on each axis, 20 - 10 by 300
        // - 10.
        QCOMPARE(thumbnail.size(), QSize(20, 300));
        QCOMPARE(thumbnail.iconSize(), QSize(10, 290));
        thumbnail.SetFixedSize(Helper::CSize(240, 180));
        std::vector<unsigned short> wide(4600 * 1000 * 3, 30000);
        thumbnail.SetImage(CSePa_Thumbnail::SIconParam(false, false, -1,
                                                       Helper::SImageMetric(wide.data(), Helper::CSize(4600, 1000))));
        // The icon box is 240 - 10 = 230 wide; 230 * 1000 / 4600 = 50 keeps the 4.6 : 1 aspect.
        QCOMPARE(thumbnail.IconImage().size(), QSize(230, 50));
        thumbnail.SetTexture(CSePa_Thumbnail::SIconParam());
        // An empty icon parameter shows the checkerboard instead.
        QCOMPARE(thumbnail.ShownKind(), int(CSePa_Thumbnail::KIND_CHECKERBOARD));
    }

    // Closing re-sends the slot the selector was opened with; opened with -1 it only
    // closes; a cell sends its own slot.
    void selectorSelectAndClose()
    {
        CTestWindow window;
        CSePa_Selector selector(&window);
        QSignalSpy selected(&selector, &CSePa_Selector::SigTextureSelect);
        QSignalSpy closed(&selector, &CSePa_Selector::SigClose);
        selector.Init(805);
        // Slot 805 marks cell 5, so slots count from 800.
        QVERIFY(selector.Thumbnail(5)->IconParam().bSelected);
        QVERIFY(!selector.Thumbnail(4)->IconParam().bSelected);
        // The close button re-sends 805 before SigClose.
        selector.GeneralControls()->CloseButton()->click();
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), 805);
        QCOMPARE(closed.count(), 1);
        selector.Init(-1);
        selector.OnClose();
        QCOMPARE(selected.count(), 1);
        QCOMPARE(closed.count(), 2);
        // Cell 63 is sent as 863, and the selector closes as well.
        selector.OnTextureSelect(63);
        QCOMPARE(selected.last().at(0).toInt(), 863);
        // Cell 64 is past the grid: no selection is sent, but the selector still closes, taking
        // closed from 3 to 4.
        selector.OnTextureSelect(64);
        QCOMPARE(selected.count(), 2);
        QCOMPARE(closed.count(), 4);
        QVERIFY(selector.IsCornerTexture(56) && selector.IsCornerTexture(7) && !selector.IsCornerTexture(8));
    }

    // The database row fills, saves and reloads the user textures through the texture
    // functions in a temporary user folder.
    void databaseControls()
    {
        QTemporaryDir user;
        const QString folder = user.path() + "/";
        // The texture folders lie inside the temporary directory, so nothing outside it is
        // touched.
        CUserTextures textures(folder, {folder + "Addons/textures/", folder + "textures/", folder + "system/"});
        PagesTextureHost host;
        CUserTextureCommands commands(&host, &textures);
        CTestWindow window;
        window.userTextures = &textures;
        window.userTextureCommands = &commands;
        CSePa_Selector selector(&window);
        CSePa_TextureDatabaseControls* db = selector.DatabaseControls();
        // -1 marks no cell; with no files written yet there are no user textures.
        selector.Init(-1);
        QVERIFY(!selector.HasUserTextures());
        // Unfolding the row disables the main button and shows set buttons 0 and 2; load works,
        // while save and reset wait for a user texture.
        db->MainButton()->click();
        QVERIFY(!db->MainButton()->isEnabled());
        QVERIFY(db->IsSetButtonShown(0) && db->IsSetButtonShown(2));
        QVERIFY(db->LoadButton()->isEnabled());
        QVERIFY(!db->SaveButton()->isEnabled() && !db->ResetButton()->isEnabled());

        // A user texture in slot 806.
        QDir().mkpath(QFileInfo(textures.FilePath(6)).path());
        QFile file(textures.FilePath(6));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(int(kUserTextureFileBytes), '\x44'));
        file.close();
        // InitGrid reads the folder again, so the new file shows as a user texture with its own
        // style sheet and enables save and reset.
        selector.InitGrid();
        QVERIFY(selector.HasUserTextures());
        QVERIFY(selector.Thumbnail(6)->IconParam().bUserTexture);
        QVERIFY(!selector.Thumbnail(6)->styleSheet().isEmpty());
        QVERIFY(db->SaveButton()->isEnabled() && db->ResetButton()->isEnabled());

        // The save dialog answers with this path, so the set is written inside the temporary
        // folder.
        host.fileAnswer = user.path() + "/set.tdb";
        db->SaveButton()->click();
        QVERIFY(QFile::exists(host.fileAnswer));

        // With "Nein" the reset keeps the texture; with "Ja" it deletes the file and disables
        // save.
        window.questionAnswer = false;
        db->ResetButton()->click();
        QVERIFY(selector.HasUserTextures());
        window.questionAnswer = true;
        db->ResetButton()->click();
        QVERIFY(!selector.HasUserTextures());
        QVERIFY(!QFile::exists(textures.FilePath(6)));
        QVERIFY(!db->SaveButton()->isEnabled());

        // fileAnswer still names the saved set, so loading brings slot 806 back.
        db->LoadButton()->click();
        QVERIFY(selector.HasUserTextures());
        QVERIFY(textures.SelectivePainterIsUserTexture(806));
        // One question per reset click and one for the load; no error is reported through save,
        // reset and load.
        QCOMPARE(window.questions, (QStringList{"Texturdatenbank zurücksetzen", "Texturdatenbank zurücksetzen",
                                                "Texturdatenbank laden"}));
        QVERIFY(host.errors.isEmpty());
        // The row folds away when shown again.
        selector.show();
        db->OnShowSetControls();
        selector.hide();
        selector.show();
        QVERIFY(db->MainButton()->isEnabled());
        QVERIFY(!db->IsSetButtonShown(0));
        // Releases the texture data the selector loaded.
        RZ_UI_FreeTexturesData();
    }
};

NEVKO_REGISTER_QTEST(SePaMaskPagesTest)
#include "sepamaskpages_test.moc"
