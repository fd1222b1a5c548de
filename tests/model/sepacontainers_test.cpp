// Selective painter containers: the geometry follow-up of masks and composite pictures,
// their storage in raw buffer files, the operations on the selected mask and the reopening
// at another picture size.
#include "model/sepaimagecontainer.h"
#include "model/sepamaskcontainer.h"

#include "modeltestsupport.h"
#include "sepatestsupport.h"
#include "tests/shared/stdoutcapture.h"
#include "tests/shared/buildpaths.h"

#include "engine/paint/RZ_spmorphology.h"
#include "kit/rawbufferfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

namespace {

using namespace sepatest;
using Mask = CSePa_MaskContainer;
using Images = CSePa_ImageContainer;
using Desc = Mask::SSePa_BufferDesc;

// Both containers are built on one fake host. The host counts load and save requests and hands
// back the file name set in answerLoad.
class SePaContainers : public testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }

    CFakeHost host;
    Mask masks{&host};
    Images images{&host};

    // Masks and pictures at w x h; standard masks 0 and 3 and composite picture 2 painted.
    void Paint(int w, int h)
    {
        // Paint recreates masks and pictures at w x h and paints standard masks 0 and 3 with
        // patterns 0 and 5. It also fills composite picture 2 and marks it occupied, so the
        // buffers have distinct content for the geometry checks.
        masks.tCreateMasks(Helper::CSize(w, h));
        images.tCreateImages(Helper::CSize(w, h));
        PaintPattern(*masks.AccessMaskBuffer(Standard(0)), 0);
        PaintPattern(*masks.AccessMaskBuffer(Standard(3)), 5);
        TSePa_ImageBuffer& picture = *images.AccessCompositeImageBuffer(2);
        // The value is cast to 16 bits, so it wraps. For example, with 300 x 200 x 3 = 180000
        // entries, i = 5042 gives 65547, which is stored as 11.
        for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h * 3; ++i)
            picture.GetData()[i] = static_cast<unsigned short>(i * 13 + 1);
        picture.GetParam()->bOccupied = true;
    }
};

// Where old pixel (x, y) of a W x H buffer lands after each task (independent of the code).
struct SGeometryCase
{
    // Each case holds the task to run on both containers, the expected new size, and an
    // independent formula for where an old pixel must land.
    const char* name;
    std::function<void(Mask&, Images&)> run;
    int newW, newH;
    std::function<QPoint(int x, int y, int W, int H)> to;  // old (x, y) -> new position
};

TEST_F(SePaContainers, GeometryTasksMoveOccupiedBuffersAndRebuildTheOthers)
{
    // The width and height differ, so a rotation is visible in the resolution and the
    // original-size swap.
    const int W = 300, H = 200;
    const SGeometryCase cases[] = {
        {"rotate right", [](Mask& m, Images& i) { m.tRotateRight(Desc()); i.tRotateRight(Desc()); }, H, W,
         [](int x, int y, int, int h) { return QPoint(h - 1 - y, x); }},
        {"rotate left", [](Mask& m, Images& i) { m.tRotateLeft(Desc()); i.tRotateLeft(Desc()); }, H, W,
         [](int x, int y, int w, int) { return QPoint(y, w - 1 - x); }},
        {"mirror", [](Mask& m, Images& i) { m.tMirror(Desc()); i.tMirror(Desc()); }, W, H,
         [](int x, int y, int w, int) { return QPoint(w - 1 - x, y); }},
        {"flip", [](Mask& m, Images& i) { m.tFlip(Desc()); i.tFlip(Desc()); }, W, H,
         [](int x, int y, int, int h) { return QPoint(x, h - 1 - y); }},
        {"crop", [](Mask& m, Images& i) { m.tCrop(Desc(), Helper::CRect(QPoint(10, 20), QPoint(110, 70)));
                                          // The corners (10, 20) and (110, 70) give a 100 x 50
                                          // result, so the second corner lies outside the crop.
                                          // The log therefore shows the last kept row and column,
                                          // 69 and 109.
                                          i.tCrop(Desc(), Helper::CRect(QPoint(10, 20), QPoint(110, 70))); },
         100, 50, [](int x, int y, int, int) { return QPoint(x - 10, y - 20); }},
    };
    for (const SGeometryCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Paint runs inside the loop, so each case starts from freshly painted buffers. The case's
        // end destroys them again at 672.
        Paint(W, H);
        // An original size of 640 x 480 is stored on composite mask 1. This shows that the
        // rotations swap it while the other tasks keep it.
        masks.GetParam(Composite(1))->iCOM_OriginalWidth = 640;
        masks.GetParam(Composite(1))->iCOM_OriginalHeight = 480;
        const std::vector<unsigned short> before = Pixels(*masks.AccessMaskBuffer(Standard(3)));
        const std::vector<unsigned short> pictureBefore = Pixels(*images.AccessCompositeImageBuffer(2));
        testshared::StdoutCapture out;
        c.run(masks, images);
        const std::string log = out.text().toStdString();

        ASSERT_EQ(masks.GetResolution(), Helper::CSize(c.newW, c.newH));
        ASSERT_EQ(images.GetResolution(), Helper::CSize(c.newW, c.newH));
        const TSePa_MaskBuffer& mask = *masks.AccessMaskBuffer(Standard(3));
        const TSePa_ImageBuffer& picture = *images.AccessCompositeImageBuffer(2);
        ASSERT_EQ(mask.GetSize(), Helper::CSize(c.newW, c.newH));
        int checked = 0;
        // Each old pixel is moved by the formula. Positions outside the new buffer are skipped,
        // which only happens for the crop.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
            {
                const QPoint n = c.to(x, y, W, H);
                if (n.x() < 0 || n.y() < 0 || n.x() >= c.newW || n.y() >= c.newH)
                    continue;
                const std::size_t o = static_cast<std::size_t>(y) * W + x;
                const std::size_t t = static_cast<std::size_t>(n.y()) * c.newW + n.x();
                ASSERT_EQ(mask.GetData()[t], before[o]) << x << "," << y;
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(picture.GetData()[t * 3 + ch], pictureBefore[o * 3 + ch]) << x << "," << y;
                ++checked;
            }
        // The number of pixels checked must equal the new area. This proves the mapping fills
        // every pixel: 60000 for the turns, mirror and flip, and 5000 for the crop.
        EXPECT_EQ(checked, c.newW * c.newH);
        EXPECT_TRUE(mask.GetParam()->bOccupied);

        // Unoccupied masks and pictures come out zero-filled (black) at the new size.
        const TSePa_MaskBuffer& empty = *masks.AccessMaskBuffer(Standard(1));
        ASSERT_EQ(empty.GetSize(), Helper::CSize(c.newW, c.newH));
        const TSePa_ImageBuffer& checkerboard = *images.AccessCompositeImageBuffer(0);
        ASSERT_EQ(checkerboard.GetSize(), Helper::CSize(c.newW, c.newH));
        // Standard mask 1 and picture 0 were never occupied. They are rebuilt at the new size with
        // zeros, and only the middle channel of the picture is sampled.
        for (std::size_t i = 0; i < static_cast<std::size_t>(c.newW) * c.newH; ++i)
        {
            ASSERT_EQ(empty.GetData()[i], 0u);
            ASSERT_EQ(checkerboard.GetData()[i * 3 + 1], 0u);
        }
        // Only the two rotations swap the width and the height.
        const bool turn = c.newW == H && c.newH == W;
        EXPECT_EQ(masks.GetParam(Composite(1))->iCOM_OriginalWidth, turn ? 480 : 640);
        EXPECT_EQ(masks.GetParam(Composite(1))->iCOM_OriginalHeight, turn ? 640 : 480);
        if (std::string(c.name) == "crop")
        {
            // The crop log writes its corners as row/column.
            EXPECT_NE(log.find("TL = 20/10   BR = 69/109"), std::string::npos) << log;
        }
        masks.DestroyMasks();
        images.DestroyImages();
    }
}

TEST_F(SePaContainers, MirrorAndFlipTwiceRestoreAndOnePictureCanTurnAlone)
{
    // Odd sizes (31 x 17) leave a middle column and row that map onto themselves. This checks that
    // mirroring or flipping twice restores the buffers.
    Paint(31, 17);
    TSePa_ImageBuffer& first = *images.AccessCompositeImageBuffer(0);
    for (int i = 0; i < 31 * 17 * 3; ++i)
        first.GetData()[i] = static_cast<unsigned short>(i * 7);
    // Picture 0 is made occupied here, so the later single-picture steps have a second occupied
    // picture whose content must survive.
    first.GetParam()->bOccupied = true;
    const std::vector<unsigned short> m0 = Pixels(*masks.AccessMaskBuffer(Standard(0)));
    const std::vector<unsigned short> m3 = Pixels(*masks.AccessMaskBuffer(Standard(3)));
    const std::vector<unsigned short> p2 = Pixels(*images.AccessCompositeImageBuffer(2));
    const std::vector<unsigned short> p0 = Pixels(*images.AccessCompositeImageBuffer(0));
    for (int i = 0; i < 2; ++i)
    {
        masks.tMirror(Desc());
        images.tMirror(Desc());
    }
    for (int i = 0; i < 2; ++i)
    {
        masks.tFlip(Desc());
        images.tFlip(Desc());
    }
    EXPECT_EQ(Pixels(*masks.AccessMaskBuffer(Standard(0))), m0);
    EXPECT_EQ(Pixels(*masks.AccessMaskBuffer(Standard(3))), m3);
    EXPECT_EQ(Pixels(*images.AccessCompositeImageBuffer(2)), p2);

    // One picture alone: the others keep their content.
    const std::vector<unsigned short> pictureBefore = Pixels(*images.AccessCompositeImageBuffer(2));
    // Desc with an index limits the task to that one picture. Mirroring picture 1 leaves pictures
    // 2 and 0 unchanged, and mirroring picture 2 changes it.
    images.tMirror(Desc(1));
    EXPECT_EQ(Pixels(*images.AccessCompositeImageBuffer(2)), pictureBefore);
    EXPECT_EQ(Pixels(*images.AccessCompositeImageBuffer(0)), p0);
    images.tMirror(Desc(2));
    EXPECT_NE(Pixels(*images.AccessCompositeImageBuffer(2)), pictureBefore);
}

TEST_F(SePaContainers, NothingWithoutBuffersAndBadSizesThrowBeforeAnyChange)
{
    // Before any buffers exist, the geometry tasks do nothing and do not throw, and the resolution
    // stays 0 x 0.
    masks.tRotateRight(Desc());
    masks.tCrop(Desc(), Helper::CRect(QPoint(0, 0), QPoint(5, 5)));
    images.tFlip(Desc());
    EXPECT_FALSE(masks.IsCreated());
    EXPECT_EQ(masks.GetResolution(), Helper::CSize(0, 0));

    Paint(40, 30);
    const std::vector<unsigned short> before = Pixels(*masks.AccessMaskBuffer(Standard(0)));
    // Zero-width and zero-height crop rectangles are rejected with an exception before any buffer
    // or the resolution changes.
    EXPECT_THROW(masks.tCrop(Desc(), Helper::CRect(QPoint(10, 10), QPoint(10, 20))), Helper::CExceptionInvalidParameter);
    EXPECT_THROW(images.tCrop(Desc(), Helper::CRect(QPoint(10, 10), QPoint(20, 10))), Helper::CExceptionInvalidParameter);
    EXPECT_EQ(masks.GetResolution(), Helper::CSize(40, 30));
    EXPECT_EQ(Pixels(*masks.AccessMaskBuffer(Standard(0))), before);
    // Creating with a zero side, or with a width of 16384, throws before the existing masks are
    // dropped, so mask 0's pixels are still the painted ones.
    EXPECT_THROW(masks.tCreateMasks(Helper::CSize(0, 30)), Helper::CExceptionInvalidParameter);
    EXPECT_THROW(images.tCreateImages(Helper::CSize(16384, 30)), Helper::CExceptionInvalidParameter);
    EXPECT_EQ(Pixels(*masks.AccessMaskBuffer(Standard(0))), before);

    // A fresh picture slot shows the checkerboard; an invalid slot answers the empty fallback.
    EXPECT_NE(images.AccessCompositeImageBuffer(1)->GetData()[0], images.AccessCompositeImageBuffer(1)->GetData()[3 * 20]);
    // Slot 4 is past the picture slots, so its buffer has no data.
    EXPECT_EQ(images.AccessCompositeImageBuffer(4)->GetData(), nullptr);
    // A default mask description gets a 0 x 0 fallback buffer that is not usable.
    EXPECT_EQ(masks.AccessMaskBuffer(CSePa_MaskDescription())->GetSize(), Helper::CSize(0, 0));
    EXPECT_FALSE(masks.AccessMaskBuffer(CSePa_MaskDescription())->IsUsable());
}

TEST(SePaBufferIO, AnEmptyBatchThrows)
{
    Helper::CImageBufferIO<TSePa_MaskBuffer> io;
    // Setting up an IO batch with no buffers registered is an IO failure, and the count stays 0.
    EXPECT_THROW(io.tSetUpIOBuffer(), Helper::CExceptionIOFailure);
    EXPECT_EQ(io.GetIOCount(), 0);
}


// ---- Storage --------------------------------------------------------------------------

void SaveAll(const Mask& masks, const Images& images, const QString& folder)
{
    // SaveAll writes the version 2.0 header and then lets each container add its keys to the same
    // INI file and its .dat files to the folder.
    QSettings s(folder + "/SelectivePainter.ini", QSettings::IniFormat);
    s.setValue("VersionMajor", 2);
    s.setValue("VersionMinor", 0);
    masks.tSave(s, folder);
    images.tSave(s, folder);
}

void LoadAll(Mask& masks, Images& images, const QString& folder)
{
    QSettings s(folder + "/SelectivePainter.ini", QSettings::IniFormat);
    // LoadAll reads the stored version pair back and passes it to both loaders. The masks are read
    // before the pictures.
    QPair<int, int> version(s.value("VersionMajor").toInt(), s.value("VersionMinor").toInt());
    masks.tLoad(s, folder, version);
    images.tLoad(s, folder, version);
}

TEST_F(SePaContainers, OccupiedBuffersAreWrittenOneFileEachAndLoadBackByteIdentical)
{
    QTemporaryDir dir;
    Paint(23, 11);
    masks.GetBufferParam(Standard(3))->fIntensityRel = 0.25f;
    masks.GetParam(Composite(2))->strCOM_ImagePath = "/pictures/sky.jpg";
    SaveAll(masks, images, dir.path());
    // Only occupied buffers get a file, one each: picture 2 and masks 0 and 3. The composite
    // mask's image path travels in the INI file instead.
    QStringList files = QDir(dir.path()).entryList(QStringList() << "*.dat", QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList({"CompositeImage02.dat", "StandardMask00.dat", "StandardMask03.dat"}));

    // A second host is used for loading, so the loaded state can only come from the folder.
    CFakeHost otherHost;
    Mask loadedMasks(&otherHost);
    Images loadedImages(&otherHost);
    LoadAll(loadedMasks, loadedImages, dir.path());
    ASSERT_EQ(loadedMasks.GetResolution(), Helper::CSize(23, 11));
    for (unsigned int slot : {0u, 3u})
    {
        EXPECT_EQ(Pixels(*loadedMasks.AccessMaskBuffer(Standard(slot))), Pixels(*masks.AccessMaskBuffer(Standard(slot))));
        EXPECT_TRUE(loadedMasks.GetBufferParam(Standard(slot))->bOccupied);
    }
    EXPECT_FALSE(loadedMasks.GetBufferParam(Standard(1))->bOccupied);
    EXPECT_FLOAT_EQ(loadedMasks.GetBufferParam(Standard(3))->fIntensityRel, 0.25f);
    EXPECT_EQ(loadedMasks.GetParam(Composite(2))->strCOM_ImagePath, QStringLiteral("/pictures/sky.jpg"));
    EXPECT_EQ(Pixels(*loadedImages.AccessCompositeImageBuffer(2)), Pixels(*images.AccessCompositeImageBuffer(2)));
    // Picture 1 was never occupied, and after loading it matches the original's fresh content.
    EXPECT_EQ(Pixels(*loadedImages.AccessCompositeImageBuffer(1)), Pixels(*images.AccessCompositeImageBuffer(1)));
}

// The committed fixture, written by this code: masks 0 and 3 and picture 2 of a 23 x 11
// picture painted with the patterns above (mask 3 at intensity 0.25, picture 2 with i * 13 + 1).
TEST_F(SePaContainers, TheCommittedFixtureLoads)
{
    const QString folder = buildpaths::InSource("/tests/data/selectivepainter");
    // This reads the committed folder that DISABLED_WriteFixture produced.
    LoadAll(masks, images, folder);
    ASSERT_EQ(masks.GetResolution(), Helper::CSize(23, 11));
    ASSERT_EQ(images.GetResolution(), Helper::CSize(23, 11));
    const TSePa_MaskBuffer& m0 = *masks.AccessMaskBuffer(Standard(0));
    const TSePa_MaskBuffer& m3 = *masks.AccessMaskBuffer(Standard(3));
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 23; ++x)
        {
            ASSERT_EQ(m0.GetData()[y * 23 + x], Pattern(x, y, 0));
            ASSERT_EQ(m3.GetData()[y * 23 + x], Pattern(x, y, 5));
        }
    EXPECT_TRUE(m3.GetParam()->bActive);
    EXPECT_FLOAT_EQ(m3.GetParam()->fIntensityRel, 0.25f);
    EXPECT_FALSE(masks.GetBufferParam(Standard(1))->bOccupied);
    EXPECT_EQ(masks.GetParam(Composite(2))->strCOM_ImagePath, QStringLiteral("/pictures/sky.jpg"));
    const TSePa_ImageBuffer& p2 = *images.AccessCompositeImageBuffer(2);
    EXPECT_TRUE(p2.GetParam()->bOccupied);
    // The values reach 23 * 11 * 3 - 1 = 758, so i * 13 + 1 peaks at 9855 and never wraps.
    for (std::size_t i = 0; i < 23u * 11u * 3u; ++i)
        ASSERT_EQ(p2.GetData()[i], static_cast<unsigned short>(i * 13 + 1));
}

// Writes the fixture above into the source tree (run by hand after a format change).
TEST_F(SePaContainers, DISABLED_WriteFixture)
{
    const QString folder = buildpaths::InSource("/tests/data/selectivepainter");
    QDir().mkpath(folder);
    Paint(23, 11);
    masks.GetBufferParam(Standard(3))->fIntensityRel = 0.25f;
    masks.GetParam(Composite(2))->strCOM_ImagePath = "/pictures/sky.jpg";
    SaveAll(masks, images, folder);
}

TEST_F(SePaContainers, StoredSizesAreCheckedAndAShortFileLeavesItsMaskEmpty)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("SelectivePainter.ini");
    QPair<int, int> version(2, 0);
    {
        QSettings s(ini, QSettings::IniFormat);
        // A stored resolution of 0 x 0 comes first.
        s.setValue("MaskResolution", QSize(0, 0));
    }
    {
        Paint(8, 8);
        QSettings s(ini, QSettings::IniFormat);
        // Loading a 0 x 0 resolution does not throw. It leaves no masks at all, replacing the 8 x
        // 8 ones that were painted.
        EXPECT_NO_THROW(masks.tLoad(s, dir.path(), version));
        EXPECT_FALSE(masks.IsCreated());
        EXPECT_FALSE(masks.AccessMaskBuffer(Standard(0))->IsUsable());
    }
    {
        Paint(8, 8);
        QSettings s(ini, QSettings::IniFormat);
        // Sides of 70000 are out of range for both containers. Both loads must throw while the 8 x
        // 8 state stays intact.
        s.setValue("MaskResolution", QSize(70000, 10));
        s.setValue("CompositeImageResolution", QSize(10, 70000));
        EXPECT_THROW(masks.tLoad(s, dir.path(), version), Helper::CExceptionInvalidParameter);
        EXPECT_THROW(images.tLoad(s, dir.path(), version), Helper::CExceptionInvalidParameter);
        // Refused before anything changed.
        EXPECT_EQ(masks.GetResolution(), Helper::CSize(8, 8));
        EXPECT_TRUE(masks.GetBufferParam(Standard(0))->bOccupied);
        EXPECT_EQ(images.GetResolution(), Helper::CSize(8, 8));
    }

    Paint(23, 11);
    SaveAll(masks, images, dir.path());
    QFile cut(dir.filePath("StandardMask03.dat"));
    // Halving mask 3's file leaves too few bytes for a 23 x 11 buffer.
    ASSERT_TRUE(cut.resize(cut.size() / 2));
    Mask loaded(&host);
    Images loadedImages(&host);
    QSettings s(ini, QSettings::IniFormat);
    // The load reports an IO failure. Mask 0, read earlier, is complete, while mask 3 stays
    // unoccupied and zero-filled instead of half-filled.
    EXPECT_THROW(loaded.tLoad(s, dir.path(), version), Helper::CExceptionIOFailure);
    EXPECT_TRUE(loaded.GetBufferParam(Standard(0))->bOccupied);
    EXPECT_EQ(Pixels(*loaded.AccessMaskBuffer(Standard(0))), Pixels(*masks.AccessMaskBuffer(Standard(0))));
    EXPECT_FALSE(loaded.GetBufferParam(Standard(3))->bOccupied);
    for (unsigned short v : Pixels(*loaded.AccessMaskBuffer(Standard(3))))
        ASSERT_EQ(v, 0u);
}

// ---- Operations on the selected mask --------------------------------------------------

class SePaMaskOperations : public SePaContainers
{
protected:
    // Each operation test starts with 16 x 12 masks, standard mask 2 selected, and pattern 3
    // painted into it.
    void SetUp() override
    {
        masks.tCreateMasks(Helper::CSize(16, 12));
        masks.tInit();
        masks.OnSelectMask(Standard(2));
        PaintPattern(*masks.AccessSelectedMaskBuffer(), 3);
    }
    std::vector<unsigned short> Selected() { return Pixels(*masks.AccessSelectedMaskBuffer()); }
    // Fill overwrites all 16 * 12 pixels of the selected mask with one value.
    void Fill(unsigned short v)
    {
        TSePa_MaskBuffer& m = *masks.AccessSelectedMaskBuffer();
        std::fill(m.GetData(), m.GetData() + 16 * 12, v);
    }
};

TEST_F(SePaMaskOperations, UndoRestoresOnceAndOnlyForItsMask)
{
    const std::vector<unsigned short> painted = Selected();
    masks.CopySelectedMaskToUndo();
    Fill(9);
    EXPECT_TRUE(masks.IsUndoAvailable());
    // The first restore brings back the copied pixels.
    EXPECT_TRUE(masks.CopyUndoToSelectedMask());
    EXPECT_EQ(Selected(), painted);
    Fill(9);
    // A second restore fails and leaves the current pixels (9), so an undo copy is used only once.
    EXPECT_FALSE(masks.CopyUndoToSelectedMask());
    EXPECT_EQ(Selected()[0], 9u);

    masks.CopySelectedMaskToUndo();
    // The undo copy belongs to mask 2. With another mask selected it is unavailable, and it
    // becomes available again on returning to mask 2.
    masks.OnSelectMask(Standard(1));
    EXPECT_FALSE(masks.IsUndoAvailable());
    EXPECT_FALSE(masks.CopyUndoToSelectedMask());
    masks.OnSelectMask(Standard(2));
    EXPECT_TRUE(masks.IsUndoAvailable());
}

TEST_F(SePaMaskOperations, PasteModesInvertClearAndMorphology)
{
    // Clipboard 1000 everywhere, then the destination 400 / 3000 alternating.
    Fill(1000);
    masks.CopySelectedMaskToClipboard();
    const struct {
        Mask::ECopyMode mode;
        unsigned short low, high;  // results for 400 and 3000
    } modes[] = {{Mask::ECopyMode::Replace, 1000, 1000}, {Mask::ECopyMode::Maximum, 1000, 3000},
                 {Mask::ECopyMode::Minimum, 400, 1000}, {Mask::ECopyMode::Difference, 600, 2000}};
    for (const auto& m : modes)
    {
        masks.OnSelectMask(Standard(4));
        TSePa_MaskBuffer& dst = *masks.AccessSelectedMaskBuffer();
        for (int i = 0; i < 16 * 12; ++i)
            dst.GetData()[i] = (i % 2) ? 3000 : 400;
        // Both flags are cleared first, so the checks at 932 show that a paste sets them.
        dst.GetParam()->bOccupied = false;
        dst.GetParam()->bActive = false;
        ASSERT_TRUE(masks.CopyClipboardToSelectedMask(m.mode));
        EXPECT_EQ(dst.GetData()[0], m.low) << static_cast<int>(m.mode);
        EXPECT_EQ(dst.GetData()[1], m.high) << static_cast<int>(m.mode);
        EXPECT_TRUE(dst.GetParam()->bOccupied);
        EXPECT_TRUE(dst.GetParam()->bActive);
    }
    masks.OnSelectMask(Standard(2));
    Fill(1234);
    masks.CopySelectedMaskToClipboard();
    masks.GetSelectedMaskBufferParam()->bActive = false;
    // Pasting a mask onto itself in difference mode gives all zeros, yet the mask is still marked
    // occupied and active.
    ASSERT_TRUE(masks.CopyClipboardToSelectedMask(Mask::ECopyMode::Difference));
    for (unsigned short v : Selected())
        ASSERT_EQ(v, 0u);
    EXPECT_TRUE(masks.GetSelectedMaskBufferParam()->bOccupied);
    EXPECT_TRUE(masks.GetSelectedMaskBufferParam()->bActive);

    PaintPattern(*masks.AccessSelectedMaskBuffer(), 3);
    const std::vector<unsigned short> painted = Selected();
    ASSERT_TRUE(masks.InvertSelectedMask());
    // Inversion maps each value v to 65535 - v, so inverting twice restores the painted pixels.
    EXPECT_EQ(Selected()[5], static_cast<unsigned short>(65535 - painted[5]));
    ASSERT_TRUE(masks.InvertSelectedMask());
    EXPECT_EQ(Selected(), painted);
    EXPECT_TRUE(masks.GetSelectedMaskBufferParam()->bOccupied);
    ASSERT_TRUE(masks.ClearSelectedMask());
    // Clearing zeroes the mask and marks it unoccupied.
    EXPECT_FALSE(masks.GetSelectedMaskBufferParam()->bOccupied);
    EXPECT_EQ(Selected(), std::vector<unsigned short>(16 * 12, 0));

    // Strong erosion and dilation are 5 passes, light ones 1.
    const struct {
        Mask::EMaskOperations op;
        bool strong;
        int passes;
        int (*engine)(int, int, int, unsigned short*);
    } ops[] = {{Mask::EMaskOperations::Erode, true, 5, RZ_MT_CalcSPGrey16Erode},
               {Mask::EMaskOperations::Erode, false, 1, RZ_MT_CalcSPGrey16Erode},
               {Mask::EMaskOperations::Dilate, true, 5, RZ_MT_CalcSPGrey16Dilate},
               {Mask::EMaskOperations::Dilate, false, 1, RZ_MT_CalcSPGrey16Dilate}};
    for (const auto& o : ops)
    {
        PaintPattern(*masks.AccessSelectedMaskBuffer(), 3);
        std::vector<unsigned short> expected = Selected();
        std::vector<unsigned short> other = Selected();
        o.engine(o.passes, 16, 12, expected.data());
        // A second copy is run with a different pass count (4 for strong, 2 for light). The
        // assertion that the two differ proves the comparison below can tell the expected pass
        // count from its neighbours.
        o.engine(o.passes == 5 ? 4 : 2, 16, 12, other.data());
        ASSERT_NE(expected, other);
        ASSERT_TRUE(masks.PerformOnSelectedMask(o.op, o.strong));
        EXPECT_EQ(Selected(), expected) << static_cast<int>(o.op) << " " << o.strong;
    }
    // An operation value outside the enumeration returns false.
    EXPECT_FALSE(masks.PerformOnSelectedMask(static_cast<Mask::EMaskOperations>(7), true));
}

TEST_F(SePaMaskOperations, LoadAndSaveGoThroughTheWindowsFileChoices)
{
    const std::vector<unsigned short> painted = Selected();
    {
        testshared::StdoutCapture out;
        // With the host's initial answer, loading returns false without a log line naming the
        // method, and the host is asked once.
        EXPECT_FALSE(masks.LoadToSelectedMask());
        EXPECT_EQ(out.text().toStdString().find("LoadToSelectedMask"), std::string::npos);
    }
    EXPECT_EQ(host.loadAsked, 1);

    QTemporaryDir dir;
    host.answerLoad = dir.filePath("broken.png");
    {
        QFile f(host.answerLoad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file starts with the PNG signature but holds no decodable picture, so the load fails
        // after reporting progress and leaves the mask unchanged.
        f.write("\x89PNG\r\n\x1a\n this is no picture");
    }
    {
        modeltest::ProgressCapture progress;
        EXPECT_FALSE(masks.LoadToSelectedMask());
        EXPECT_GT(progress.Count(), 0u);
    }
    EXPECT_EQ(Selected(), painted);

    // A real picture: white on the left half, black on the right.
    QImage half(32, 24, QImage::Format_RGB32);
    half.fill(Qt::black);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 16; ++x)
            half.setPixel(x, y, qRgb(255, 255, 255));
    host.answerLoad = dir.filePath("half.png");
    ASSERT_TRUE(half.save(host.answerLoad));
    masks.GetSelectedMaskBufferParam()->bActive = false;
    EXPECT_TRUE(masks.LoadToSelectedMask());
    // The 32 x 24 picture is brought to the 16 x 12 mask. Index 98 is row 6, column 2 (white
    // half), and index 109 is row 6, column 13 (black half).
    EXPECT_GT(Selected()[12 * 16 / 2 + 2], 60000);
    EXPECT_LT(Selected()[12 * 16 / 2 + 13], 5000);
    // A successful load sets the mask active again.
    EXPECT_TRUE(masks.GetSelectedMaskBufferParam()->bActive);

    // Saving hands the selected mask's pixels to the host.
    masks.SaveSelectedMask();
    EXPECT_EQ(host.saved, 1);
    EXPECT_EQ(host.savedMask, Selected());
}

// ---- Reopening at another size ----------------------------------------------------------

TEST_F(SePaContainers, MasksPaintedAtOneSizeAreScaledWhenReopenedAtAnother)
{
    // These odd sizes do not halve evenly to 760 x 570.
    const int W = 1521, H = 1141;  // the focus-ring pictures
    masks.tCreateMasks(Helper::CSize(W, H));
    images.tCreateImages(Helper::CSize(W, H));
    TSePa_MaskBuffer& m = *masks.AccessMaskBuffer(Standard(2));
    // A disc of radius 200 around (1000, 400), value 50000.
    double sum = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            const bool in = (x - 1000) * (x - 1000) + (y - 400) * (y - 400) < 200 * 200;
            m.GetData()[static_cast<std::size_t>(y) * W + x] = in ? 50000 : 0;
            sum += in ? 50000 : 0;
        }
    m.GetParam()->bOccupied = true;
    m.GetParam()->bActive = true;
    m.GetParam()->fIntensityRel = 0.5f;
    masks.GetParam(Composite(0))->iCOM_OriginalWidth = 333;
    // Composite mask 0 is also occupied, so two masks are rescaled. Picture 1 is filled with a
    // constant of 30000.
    masks.AccessMaskBuffer(Composite(0))->GetParam()->bOccupied = true;
    images.AccessCompositeImageBuffer(1)->GetParam()->bOccupied = true;
    std::fill(images.AccessCompositeImageBuffer(1)->GetData(),
              images.AccessCompositeImageBuffer(1)->GetData() + static_cast<std::size_t>(W) * H * 3, 30000);

    testshared::StdoutCapture out;
    // Creating at a new size rescales occupied buffers instead of clearing them, and logs the
    // count and both sizes.
    masks.tCreateMasks(Helper::CSize(760, 570));
    images.tCreateImages(Helper::CSize(760, 570));
    const std::string log = out.text().toStdString();
    EXPECT_NE(log.find("Rescaled 2 occupied mask(s) from 1521/1141 to 760/570"), std::string::npos) << log;
    EXPECT_NE(log.find("Rescaled 1 occupied picture(s) from 1521/1141 to 760/570"), std::string::npos);

    const TSePa_MaskBuffer& s = *masks.AccessMaskBuffer(Standard(2));
    ASSERT_EQ(s.GetSize(), Helper::CSize(760, 570));
    double scaledSum = 0, cx = 0, cy = 0;
    for (int y = 0; y < 570; ++y)
        for (int x = 0; x < 760; ++x)
        {
            const double v = s.GetData()[static_cast<std::size_t>(y) * 760 + x];
            scaledSum += v;
            cx += v * x;
            cy += v * y;
        }
    const double oldMean = sum / (double(W) * H);
    const double newMean = scaledSum / (760.0 * 570.0);
    // The mean value must survive within 1 %. The centroid must move by the size ratio: 1000 * 760
    // / 1521 ≈ 499.7 and 400 * 570 / 1141 ≈ 199.8, each within 2 pixels.
    EXPECT_NEAR(newMean / oldMean, 1.0, 0.01);
    EXPECT_NEAR(cx / scaledSum, 1000.0 * 760 / W, 2.0);
    EXPECT_NEAR(cy / scaledSum, 400.0 * 570 / H, 2.0);
    EXPECT_TRUE(s.GetParam()->bOccupied);
    EXPECT_TRUE(s.GetParam()->bActive);
    EXPECT_FLOAT_EQ(s.GetParam()->fIntensityRel, 0.5f);
    // Buffer flags, intensity and the stored original width are carried over unchanged, and a
    // constant picture stays constant.
    EXPECT_EQ(masks.GetParam(Composite(0))->iCOM_OriginalWidth, 333);
    EXPECT_EQ(images.AccessCompositeImageBuffer(1)->GetData()[1000], 30000);
    EXPECT_TRUE(images.AccessCompositeImageBuffer(1)->GetParam()->bOccupied);

    // The same size again keeps the bytes and logs no rescale.
    const std::vector<unsigned short> kept = Pixels(s);
    testshared::StdoutCapture again;
    // Creating at the size already in place keeps the bytes and logs no rescale.
    masks.tCreateMasks(Helper::CSize(760, 570));
    EXPECT_EQ(again.text().toStdString().find("Rescaled"), std::string::npos);
    EXPECT_EQ(Pixels(*masks.AccessMaskBuffer(Standard(2))), kept);
}

}  // namespace
