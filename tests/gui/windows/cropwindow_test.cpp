// The crop window and its control rows (offscreen): the aspect list on large and small
// pictures, the A:B fields and their limits, helper and flip buttons, window and handle
// sizes, Return and Enter swallowed, the series window's apply button and returned caption,
// Show's record update on cancel and accept, the view rendered from the picture source,
// and the project keys of instance 0 (committed fixture).
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include "gui/windows/cropcontrols.h"
#include "gui/windows/cropselection.h"
#include "gui/windows/cropwindow.h"
#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "model/croprecord.h"
#include "tests/shared/buildpaths.h"
#include "test_registry.h"

namespace {

// A 1920 x 1080 screen; with it the result window below is expected to open at 1536 x 864, four
// fifths of each side, with handle size 4.
QRect Screen1920() { return QRect(0, 0, 1920, 1080); }

// A flat grey 16-bit picture of the given size.
struct SPicture
{
    // Width and height are what the source reports through its out-pointers; pixels holds three
    // 16-bit values per pixel.
    int width = 0;
    int height = 0;
    std::vector<unsigned short> pixels;
    // Every channel starts at 0x8000, so the picture is one flat grey; the count is taken in
    // size_t so w * h * 3 is not formed in int.
    SPicture(int w, int h) : width(w), height(h), pixels(size_t(w) * h * 3, 0x8000) {}
    // The returned function captures this, so the SPicture must outlive every call the window
    // makes through it; the buffer stays owned by the SPicture and only its address is handed out.
    CCropWindow::PictureSource Source()
    {
        return [this](int* w, int* h) {
            *w = width;
            *h = height;
            return pixels.data();
        };
    }
};

// The screen geometry is a static read when the window is built, so it is set before construction;
// it stays set for later cases.
std::unique_ptr<CCropWindow> MakeWindow(CCropWindow::EMode mode)
{
    CCropWindow::s_ScreenGeometry = &Screen1920;
    return std::make_unique<CCropWindow>(nullptr, mode);
}

// Returns the index of the first entry whose data is the given ratio, or -1 if none carries it;
// entries without valid data, such as separators, are skipped by the isValid check.
int EntryOf(const GUI::CComboBox* list, CAspectRatio::ERatios ratio)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemData(i).isValid() && list->itemData(i).value<CAspectRatio::ERatios>() == ratio)
            return i;
    return -1;
}

// Counts the rows that QComboBox::insertSeparator marks with the accessible description
// "separator".
int Separators(const QComboBox* list)
{
    int n = 0;
    for (int i = 0; i < list->count(); ++i)
        n += list->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator") ? 1 : 0;
    return n;
}

// The modal run of Show: a function set per case.
std::function<int(CCropWindow&)> s_Run;
// Show's modal hook takes a plain function pointer, so this forwards to s_Run, which each case
// sets to its own function.
int RunHook(CCropWindow& window) { return s_Run(window); }

}  // namespace

// Cases share the static record CCropWindow::s_Cropata, so init and cleanup reset it around each
// one.
class CropWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { CCropWindow::s_Cropata.Reset(); }
    // Clearing s_ModalRun keeps a later Show from calling a hook left over from an earlier case.
    void cleanup()
    {
        CCropWindow::s_ModalRun = nullptr;
        CCropWindow::s_Cropata.Reset();
    }

    void sizeTitleAndRows()
    {
        auto w = MakeWindow(CCropWindow::eMODE_RESULT);
        QCOMPARE(w->size(), QSize(1536, 864));
        QCOMPARE(w->HandleSize(), 4);
        // The border is twice the handle size: 8 at size 4.
        QCOMPARE(w->Label()->BorderSize(), 8);
        // The result window offers no minimize button; a series window hides the caption row and
        // alone has an apply button.
        QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
        auto s = MakeWindow(CCropWindow::eMODE_SERIES);
        QVERIFY(s->SubtitleControls()->isHidden());
        QVERIFY(s->BottomControls()->ApplyButton() != nullptr);
        QVERIFY(w->BottomControls()->ApplyButton() == nullptr);
    }

    void aspectListOnLargeAndSmallPictures()
    {
        SPicture large(600, 400);
        auto w = MakeWindow(CCropWindow::eMODE_RESULT);
        w->SetPictureSource(large.Source());
        w->show();
        GUI::CComboBox* list = w->TopControls()->AspectList();
        // 72 ratio entries plus 8 separator rows, all present because 600 x 400 is large enough.
        QCOMPARE(list->count(), 72 + 8);
        QCOMPARE(Separators(list), 8);
        QVERIFY(list->isEnabled());
        // The picture's own ratio is chosen; its sides are the picture's proportion.
        QCOMPARE(list->currentIndex(), 1);
        QCOMPARE(CCropWindow::s_Cropata.aspectRatio.Get(), CAspectRatio::eRATIO_FREE_AB_FIXED);
        // The picture's own proportion, 600 / 400 = 1.5.
        QCOMPARE(CCropWindow::s_Cropata.fAspectRatio, 1.5f);
        QCOMPARE(list->itemText(EntryOf(list, CAspectRatio::eRATIO_MONITOR_09)),
                 QStringLiteral("ItemDesc_Aspect_Monitor 9:16 (hoch)"));
        w->hide();

        // Below twice the minimum selection (2 x 52 at handle size 4): only the free entry.
        SPicture small(103, 400);
        auto v = MakeWindow(CCropWindow::eMODE_RESULT);
        v->SetPictureSource(small.Source());
        v->show();
        list = v->TopControls()->AspectList();
        // 103 is below 2 x 52 = 104, so the list shrinks to the free entry and is disabled
        // together with its reset button.
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->itemData(0).value<CAspectRatio::ERatios>(), CAspectRatio::eRATIO_FREE);
        QVERIFY(!list->isEnabled());
        QVERIFY(!v->TopControls()->AspectResetButton()->isEnabled());
        v->hide();
    }

    void valueFieldsFollowTheRatio()
    {
        SPicture large(600, 400);
        auto w = MakeWindow(CCropWindow::eMODE_RESULT);
        w->SetPictureSource(large.Source());
        w->show();
        CCropTopControls* top = w->TopControls();
        GUI::CComboBox* list = top->AspectList();
        list->setCurrentIndex(EntryOf(list, CAspectRatio::eRATIO_MONITOR_08));
        // Choosing 16:9 writes its sides into the A and B fields, enables them and sets the
        // record's ratio to 16 / 9.
        QCOMPARE(top->FieldA()->value(), 16.0);
        QCOMPARE(top->FieldB()->value(), 9.0);
        QVERIFY(top->FieldA()->isEnabled());
        QCOMPARE(CCropWindow::s_Cropata.fAspectRatio, 16.0f / 9.0f);
        // Both free entries disable the fields and show the placeholder "----" instead of a
        // number.
        for (CAspectRatio::ERatios free : {CAspectRatio::eRATIO_FREE, CAspectRatio::eRATIO_FREE_AB_FIXED}) {
            list->setCurrentIndex(EntryOf(list, free));
            QVERIFY(!top->FieldA()->isEnabled());
            QVERIFY(!top->FieldB()->isEnabled());
            QCOMPARE(top->FieldA()->text(), QStringLiteral("----"));
            QCOMPARE(top->FieldB()->text(), QStringLiteral("----"));
        }
        w->hide();
    }

    void typedSidesAreLimitedByTheFrame()
    {
        // Handle size 3: a 600 x 400 frame with a minimum of 40 admits ratios 0.1 .. 15.
        CCropWindow::s_ScreenGeometry = [] { return QRect(0, 0, 1440, 900); };
        // Built directly, not through MakeWindow, so the 1440-pixel screen set above is kept and
        // the handle size is 3.
        auto w = std::make_unique<CCropWindow>(nullptr, CCropWindow::eMODE_RESULT);
        CCropTopControls* top = w->TopControls();
        CCropSelection* sel = w->Label()->Selection();
        // No picture is shown, so the selection is marked large enough before the list is built;
        // the small-picture case shows that otherwise only the free entry would be listed.
        sel->SetLargeEnough(true);
        top->SetUpAspectRatios();
        // The label is reset first because a selection ignores a second frame until Reset.
        auto setFrame = [&] {
            Helper::SRangedRect<int> f;
            f.SetRange(Helper::SRange<int>(0, 1000), Helper::SRange<int>(0, 1000));
            f.Set(0, 0, 600, 400);
            w->Label()->Reset();
            sel->SetFrame(f);
        };
        // From a fixed ratio (16:9) the typed sides switch the list to the free A:B entry.
        top->AspectList()->setCurrentIndex(EntryOf(top->AspectList(), CAspectRatio::eRATIO_MONITOR_08));
        setFrame();
        // Limits from the minimum 40: 40 / 400 = 0.1 and 600 / 40 = 15.
        QCOMPARE(sel->SmallestRatio(), 0.1f);
        QCOMPARE(sel->LargestRatio(), 15.0f);
        // B = 2 gives 16 / 2 = 8, inside 0.1 .. 15, so A keeps 16.
        top->FieldB()->setValue(2.0);
        QCOMPARE(CCropWindow::s_Cropata.aspectRatio.GetValue(0), 16.0f);
        setFrame();
        // A = 50 with B = 2 would be 25, above 15, so B is raised to 50 / 15 = 3.33 at two
        // decimals; the ratio becomes 50 / 3.33 and the list moves to the free A:B entry.
        top->FieldA()->setValue(50.0);
        QCOMPARE(CCropWindow::s_Cropata.aspectRatio.GetValue(1), 3.33f);
        QCOMPARE(CCropWindow::s_Cropata.aspectRatio.GetValue(0), 50.0f);
        QCOMPARE(CCropWindow::s_Cropata.fAspectRatio, 50.0f / 3.33f);
        QCOMPARE(top->AspectList()->currentIndex(), EntryOf(top->AspectList(), CAspectRatio::eRATIO_FREE_AB));
        QCOMPARE(top->FieldB()->value(), 3.33);
    }

    void helperAndFlipButtons()
    {
        auto w = MakeWindow(CCropWindow::eMODE_RESULT);
        CCropTopControls* top = w->TopControls();
        // With no helper chosen, both flip buttons start disabled.
        w->Update(1);
        QVERIFY(!top->FlipXButton()->isEnabled());
        // Only the spiral helper enables the flips; switching to lines disables them again.
        top->HelperButton(3)->click();
        QCOMPARE(CCropWindow::s_Cropata.eHelper, SCropData::eHELPER_SPIRAL);
        QVERIFY(top->FlipXButton()->isEnabled() && top->FlipYButton()->isEnabled());
        top->FlipXButton()->click();
        QVERIFY(CCropWindow::s_Cropata.bFlipHelperX);
        top->HelperButton(2)->click();
        QCOMPARE(CCropWindow::s_Cropata.eHelper, SCropData::eHELPER_LINES);
        QCOMPARE(CCropWindow::s_Cropata.fHelperRatio, 1.0f / 3.0f);
        QVERIFY(!top->FlipXButton()->isEnabled());
        top->HelperButton(1)->click();
        QCOMPARE(CCropWindow::s_Cropata.eHelper, SCropData::eHELPER_LINES);
        QCOMPARE(CCropWindow::s_Cropata.fHelperRatio, 0.381966f);
        top->HelperButton(0)->click();
        QCOMPARE(CCropWindow::s_Cropata.fHelperRatio, -1.0f);
        // The caption row writes into the record at once.
        CCropSubtitleControls* sub = w->SubtitleControls();
        sub->SizeButton(2)->click();
        sub->PositionButton(1)->click();
        sub->BackgroundButton()->click();
        // Typing goes through the line edit, and each keystroke reaches the record at once.
        QTest::keyClicks(sub->CaptionField(), QStringLiteral("Nevko"));
        QCOMPARE(CCropWindow::s_Cropata.eTextSize, SCropData::eTXT_LARGE);
        QVERIFY(!CCropWindow::s_Cropata.bIsBottom);
        QVERIFY(CCropWindow::s_Cropata.bHasBackground);
        QCOMPARE(CCropWindow::s_Cropata.strText, QStringLiteral("Nevko"));
        QCOMPARE(sub->CaptionField()->maxLength(), 1000);
        // Clearing the row keeps the stored caption.
        sub->Reset();
        QCOMPARE(CCropWindow::s_Cropata.strText, QStringLiteral("Nevko"));
    }

    void returnAndEnterSwallowed()
    {
        auto w = MakeWindow(CCropWindow::eMODE_RESULT);
        QObject target;
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_A)}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            // Called through a QObject pointer, where eventFilter is public; virtual dispatch
            // reaches the window's filter, which returns true (consumed) for Return and Enter and
            // false for A.
            QCOMPARE(static_cast<QObject*>(w.get())->eventFilter(&target, &press), key != Qt::Key_A);
        }
    }

    void showKeepsTheSelectionAndAnswersByOutcome()
    {
        SPicture picture(600, 400);
        auto w = MakeWindow(CCropWindow::eMODE_RESULT);
        w->SetPictureSource(picture.Source());
        // Show runs s_ModalRun instead of a real modal loop, so each case scripts the dialog and
        // returns its outcome.
        CCropWindow::s_ModalRun = &RunHook;
        CCropWindow::s_Cropata.strText = QStringLiteral("Caption");
        // Cancel after drawing a selection: the record keeps it for the next opening.
        s_Run = [](CCropWindow& win) {
            win.show();
            win.TopControls()->AspectList()->setCurrentIndex(
                EntryOf(win.TopControls()->AspectList(), CAspectRatio::eRATIO_FREE));
            Helper::SRangedRectRel rel;
            rel.Set(0.25f, 0.125f, 0.75f, 0.875f);
            win.Label()->Selection()->SetRel(rel);
            win.hide();
            return int(GUI::CDialog::eREJECTED);
        };
        // On cancel the returned copy reports no crop while the shared record keeps the drawn
        // rectangle for the next opening.
        SCropResult r = w->Show();
        QVERIFY(r.bRejected);
        QVERIFY(!r.sCropData.bIsCropUsed);
        QVERIFY(CCropWindow::s_Cropata.bIsCropUsed);
        // The relative rectangle passes through the pixel frame, so it comes back only to within
        // 0.01.
        QVERIFY(qAbs(CCropWindow::s_Cropata.rRectCropRel.Left() - 0.25f) < 0.01f);
        QVERIFY(qAbs(CCropWindow::s_Cropata.rRectCropRel.Bottom() - 0.875f) < 0.01f);
        // The next opening shows it again; accepting without touching returns the record.
        s_Run = [](CCropWindow& win) {
            win.show();
            const bool has = win.Label()->HasSelection();
            win.hide();
            // Accepting depends on the label showing the kept selection again at opening.
            return has ? int(GUI::CDialog::eACCEPTED) : int(GUI::CDialog::eREJECTED);
        };
        r = w->Show();
        QVERIFY(!r.bRejected);
        QVERIFY(r.sCropData.bIsCropUsed);
        QCOMPARE(r.sCropData.strText, QStringLiteral("Caption"));
        QVERIFY(qAbs(r.sCropData.rRectCropRel.Left() - 0.25f) < 0.01f);
    }

    void seriesWindowWaitsForASelection()
    {
        SPicture picture(600, 400);
        auto w = MakeWindow(CCropWindow::eMODE_SERIES);
        w->SetPictureSource(picture.Source());
        CCropWindow::s_Cropata.strText = QStringLiteral("Caption");
        CCropWindow::s_Cropata.bHasBackground = true;
        w->show();
        QPushButton* apply = w->BottomControls()->ApplyButton();
        QCOMPARE(apply->text(), QStringLiteral("Übernehmen"));
        w->TopControls()->AspectList()->setCurrentIndex(0);
        // At index 0 the selection is the whole frame, which does not count as a selection, so
        // apply stays disabled.
        QVERIFY(!apply->isEnabled());
        w->Label()->OnMoveSelection(0);  // a frame-sized selection does not move
        Helper::SRangedRectRel rel;
        rel.Set(0.1f, 0.1f, 0.6f, 0.6f);
        w->Label()->Selection()->SetRel(rel);
        // Update refreshes the apply button after the selection changes.
        w->Update(1);
        QVERIFY(apply->isEnabled());
        w->hide();
        // The extracted series record drops caption and background but keeps the aspect ratio.
        const SCropData out = w->ExtractData(CCropWindow::s_Cropata);
        QVERIFY(out.strText.isEmpty());
        QVERIFY(!out.bHasBackground);
        QCOMPARE(out.fAspectRatio, CCropWindow::s_Cropata.fAspectRatio);
    }

    void viewRenderedFromThePicture()
    {
        SPicture picture(300, 200);
        auto w = MakeWindow(CCropWindow::eMODE_RESULT);
        w->SetPictureSource(picture.Source());
        w->show();
        CCropLabel* label = w->Label();
        const QPixmap view = label->pixmap();
        QVERIFY(!view.isNull());
        // The view fills the label inside a border of 8 on each side: 2 x 8 = 16.
        QCOMPARE(view.size(), label->size() - QSize(16, 16));
        // The frame is the fitted picture inside the label's border: 3:2 across the height.
        const QRect frame = label->Selection()->Frame();
        QVERIFY(frame.height() > 100);
        // Frame drops its last column and row, so one is added back to each side before comparing
        // with 300 / 200 = 1.5.
        QVERIFY(qAbs(double(frame.width() + 1) / (frame.height() + 1) - 1.5) < 0.02);
        w->hide();
        // Hiding the window releases the rendered view.
        QVERIFY(label->pixmap().isNull());
    }

    void onlyInstanceZeroStoresTheRecord()
    {
        const int saved = CCropWindow::s_InstanceCount;
        // Counting from 0 gives the two windows numbers 0 and 1; afterwards the count is set as
        // though both had been numbered after the saved ones.
        CCropWindow::s_InstanceCount = 0;
        auto first = MakeWindow(CCropWindow::eMODE_RESULT);
        auto second = MakeWindow(CCropWindow::eMODE_SERIES);
        CCropWindow::s_InstanceCount = saved + 2;
        QCOMPARE(first->InstanceNumber(), 0u);
        QCOMPARE(second->InstanceNumber(), 1u);
        QTemporaryDir dir;
        CCropWindow::s_Cropata.strText = QStringLiteral("Nevko");
        {
            QSettings s(dir.filePath(QStringLiteral("a.ini")), QSettings::IniFormat);
            second->SaveProject(s, dir.path());
            s.sync();
            // Only instance 0 writes the record, so the second window leaves the file empty.
            QVERIFY(s.allKeys().isEmpty());
            first->SaveProject(s, dir.path());
            s.sync();
            // Keys are stored under CCropWindow/SCropData/ followed by the field name.
            QCOMPARE(s.value(QStringLiteral("CCropWindow/SCropData/strText")).toString(), QStringLiteral("Nevko"));
        }
        // The committed fixture restores its rectangle; the second window reads nothing.
        QSettings fixture(buildpaths::InSource("/tests/data/crop/croprecord.ini"), QSettings::IniFormat);
        CCropWindow::s_Cropata.Reset();
        // The second window reads nothing, so the freshly reset record stays unused.
        second->LoadProject(fixture, dir.path());
        QVERIFY(!CCropWindow::s_Cropata.bIsCropUsed);
        first->LoadProject(fixture, dir.path());
        QVERIFY(CCropWindow::s_Cropata.bIsCropUsed);
        QCOMPARE(CCropWindow::s_Cropata.rRectCropRel.Left(), 0.25f);
        QCOMPARE(CCropWindow::s_Cropata.rRectCropRel.Top(), 0.125f);
        QCOMPARE(CCropWindow::s_Cropata.rRectCropRel.Right(), 0.75f);
        QCOMPARE(CCropWindow::s_Cropata.rRectCropRel.Bottom(), 0.875f);
        QCOMPARE(CCropWindow::s_Cropata.aspectRatio.Get(), CAspectRatio::eRATIO_PORTRAIT_02);
    }

    void resetForgetsRecordAndAspectList()
    {
        SPicture large(600, 400);
        auto w = MakeWindow(CCropWindow::eMODE_RESULT);
        w->SetPictureSource(large.Source());
        w->show();
        w->hide();
        SPicture small(60, 60);
        w->SetPictureSource(small.Source());
        CCropWindow::s_Cropata.strText = QStringLiteral("Nevko");
        CCropWindow::s_Cropata.bIsCropUsed = true;
        // Without a reset of the list the 80 entries stay.
        w->show();
        QCOMPARE(w->TopControls()->AspectList()->count(), 80);
        w->hide();
        // A reset of record and list makes the next show rebuild the list, now only the free
        // entry, since 60 is below 104.
        w->Reset(true, true);
        QVERIFY(CCropWindow::s_Cropata.strText.isEmpty());
        QVERIFY(!CCropWindow::s_Cropata.bIsCropUsed);
        w->show();
        QCOMPARE(w->TopControls()->AspectList()->count(), 1);
        w->hide();
    }
};

NEVKO_REGISTER_QTEST(CropWindowTest)
#include "cropwindow_test.moc"
