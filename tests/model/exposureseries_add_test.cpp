// Adding a series: the memory estimate and the reduced load it chooses (asking the user
// or, in batch mode, silently), the reference size that lets a near-size shot join, the
// series limit and the memory reserve.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>
#include <string>

#include "engine/RZ_calc.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/hdrstatistic.h"
#include "model/loadscaling.h"
#include "platform/platform.h"
#include "modeltestsupport.h"
#include "tests/shared/modalresponder.h"

namespace {

using nevko::platform::MemoryQuery;

constexpr std::uint64_t kMiB = 1024ull * 1024ull;

const char kDownscale[] = "Bilder verkleinern?";
const char kReduce[] = "Reduzieren (empfohlen)";
const char kLoadAnyway[] = "Trotzdem laden?";

// A w x h 24-bit PNG with a gradient that differs by seed.
QString WritePng(const QTemporaryDir& dir, const QString& name, unsigned w, unsigned h,
                 unsigned seed = 0)
{
    FIBITMAP* bitmap = FreeImage_Allocate(static_cast<int>(w), static_cast<int>(h), 24);
    for (unsigned y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, static_cast<int>(y));
        for (unsigned x = 0; x < w; ++x)
            for (unsigned c = 0; c < 3; ++c)
                line[x * 3 + c] = static_cast<BYTE>(40 + (x / 4 + y / 4 + 30 * c + 7 * seed) % 160);
    }
    const QString path = dir.filePath(name);
    EXPECT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.toUtf8().constData(), PNG_Z_BEST_SPEED));
    FreeImage_Unload(bitmap);
    return path;
}

uint32_t Crc32(const QByteArray& bytes)
{
    uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void AppendBigEndian(QByteArray* bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes->append(static_cast<char>((value >> shift) & 0xffu));
}

// A PNG whose header announces a w x h RGB picture while its pixel data cannot be
// decoded: its size reads without pixels, loading it fails (fast stand-in for a large
// first picture whose size alone matters). Its data is as long as the best compression of
// such a picture could be, so the file is not refused as too short for its header.
QString WriteHeaderOnlyPng(const QTemporaryDir& dir, const QString& name, uint32_t w, uint32_t h)
{
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    auto chunk = [&file](const char* type, const QByteArray& data) {
        const QByteArray body = QByteArray(type, 4) + data;
        AppendBigEndian(&file, static_cast<uint32_t>(data.size()));
        file += body;
        AppendBigEndian(&file, Crc32(body));
    };
    QByteArray header;
    AppendBigEndian(&header, w);
    AppendBigEndian(&header, h);
    header.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, no interlace
    chunk("IHDR", header);
    chunk("IDAT", QByteArray(static_cast<int>((std::uint64_t(w) * 3 + 1) * h / 1000), '\xff'));
    chunk("IEND", QByteArray());
    QFile out(dir.filePath(name));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
    return out.fileName();
}

QVector<SExposure> Records(const QStringList& paths)
{
    QVector<SExposure> records;
    for (const QString& path : paths) {
        SExposure record;
        record.m_strFilePath = path;
        records.append(record);
    }
    return records;
}

QStringList FileNames(const CExposureSeries& series)
{
    QStringList names;
    for (const CExposure* e : series.m_vecExposures)
        names << e->m_strFileName;
    return names;
}

using modaltest::ButtonWithText;
using ModalResponder = modaltest::ModalResponder<QMessageBox>;

// Counts (and closes by a button) every box that appears where none may.
class ModalWatch
{
public:
    ModalWatch()
    {
        m_Timer.setInterval(5);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->buttons().isEmpty())
                return;
            ++m_iSeen;
            box->buttons().last()->click();
        });
        m_Timer.start();
    }
    int Seen() const { return m_iSeen; }

private:
    int m_iSeen = 0;
    QTimer m_Timer;
};

class AddSeries : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        m_iBatchMode = RZ_UI_GetIsBatchMode();
        m_iKernelOutput = RZ_UI_GetShowExecuteKernelOutput();
        RZ_UI_SetIsBatchMode(0);
        RZ_UI_SetShowExecuteKernelOutput(0);
        // Plenty of memory unless a test says otherwise.
        nevko::platform::setMemoryOverride(MemoryQuery::Physical, 65536 * kMiB);
        m_pSeries = new CExposureSeries(false);
        // The post-import steps are another concern: switched off here.
        m_pSeries->m_LoadOptions.alignmentGroup = false;
        m_pSeries->m_LoadOptions.optimizeGroup = false;
    }

    void TearDown() override
    {
        delete m_pSeries;
        nevko::platform::clearMemoryOverride(MemoryQuery::Physical);
        RZ_UI_SetIsBatchMode(m_iBatchMode);
        RZ_UI_SetShowExecuteKernelOutput(m_iKernelOutput);
    }

    // 100 records, the first four real 1000 x 800 files "r1.png" .. "r4.png", the rest
    // with empty paths, on a machine whose usable memory is 1024 MB. The estimate then
    // needs 2010 MB: 50 of the 100 records would have to go (a = 49.06), so the
    // downscale factor is 0.5094^0.7 = 0.6236 (sides at 62 %) and the reduce share 0.5.
    QVector<SExposure> ShortOfMemoryRecords()
    {
        nevko::platform::setMemoryOverride(MemoryQuery::Physical, 2048 * kMiB);
        QStringList paths;
        for (int i = 1; i <= 4; ++i) {
            const QString name = QStringLiteral("r%1.png").arg(i);
            paths << (QFile::exists(m_Dir.filePath(name)) ? m_Dir.filePath(name)
                                                          : WritePng(m_Dir, name, 1000, 800, i));
        }
        for (int i = 4; i < 100; ++i)
            paths << QString();
        return Records(paths);
    }

    QTemporaryDir m_Dir;
    CExposureSeries* m_pSeries = nullptr;
    int m_iBatchMode = 0;
    int m_iKernelOutput = 0;
};

const QStringList kAllFour = {"r1.png", "r2.png", "r3.png", "r4.png"};

TEST_F(AddSeries, EachAnswerToTheMemoryQuestionShapesTheLoad)
{
    struct Case {
        const char* button;
        QStringList names;
        unsigned width, height;
    };
    const Case cases[] = {
        {kDownscale, kAllFour, 620, 496},
        {kReduce, {"r1.png", "r3.png"}, 1000, 800},
        {kLoadAnyway, kAllFour, 1000, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        delete m_pSeries;
        m_pSeries = new CExposureSeries(false);
        m_pSeries->m_LoadOptions.alignmentGroup = false;
        m_pSeries->m_LoadOptions.optimizeGroup = false;
        QVector<SExposure> records = ShortOfMemoryRecords();

        int asked = 0;
        bool stillOpenAfterClose = false;
        QStringList buttonTexts;
        QPoint position;
        ModalResponder responder([&](QMessageBox* box) {
            ++asked;
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            EXPECT_EQ(box->text(), QStringLiteral("Warnung"));
            EXPECT_EQ(box->informativeText(),
                      QStringLiteral("Nicht genug physikalischer Speicher vorhanden"));
            EXPECT_EQ(box->parentWidget(), nullptr);
            for (QAbstractButton* b : box->buttons()) {
                buttonTexts << b->text();
                EXPECT_EQ(box->buttonRole(b), QMessageBox::ActionRole);
            }
            position = box->pos();
            // Neither closing nor Escape ends the question.
            box->close();
            stillOpenAfterClose = box->isVisible();
            QPushButton* button = ButtonWithText(box, QString::fromUtf8(c.button));
            ASSERT_NE(button, nullptr);
            button->click();
        });
        {
            modeltest::ProgressCapture progress;
            m_pSeries->AddSeries(records);
        }
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(stillOpenAfterClose);
        EXPECT_EQ(buttonTexts, QStringList({kDownscale, kReduce, kLoadAnyway}));
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(position, QPoint(g.left() + (g.right() - g.left() + 1) / 2 - 180,
                                   g.top() + (g.bottom() - g.top() + 1) / 2 - 381));
        EXPECT_EQ(FileNames(*m_pSeries), c.names);
        EXPECT_EQ(m_pSeries->m_uiWidth, c.width);
        EXPECT_EQ(m_pSeries->m_uiHeight, c.height);
    }
}

TEST_F(AddSeries, BatchModeDownscalesWithoutAsking)
{
    QVector<SExposure> records = ShortOfMemoryRecords();
    RZ_UI_SetIsBatchMode(1);
    ModalWatch watch;
    {
        modeltest::ProgressCapture progress;
        m_pSeries->AddSeries(records);
    }
    EXPECT_EQ(watch.Seen(), 0);
    EXPECT_EQ(FileNames(*m_pSeries), kAllFour);
    EXPECT_EQ(m_pSeries->m_uiWidth, 620u);
    EXPECT_EQ(m_pSeries->m_uiHeight, 496u);
}

TEST_F(AddSeries, QuestionFromAWorkerThreadIsAskedOnTheGuiThread)
{
    QVector<SExposure> records = ShortOfMemoryRecords();
    QThread* boxThread = nullptr;
    ModalResponder responder([&](QMessageBox* box) {
        boxThread = box->thread();
        ButtonWithText(box, QString::fromUtf8(kReduce))->click();
    });
    modeltest::ProgressCapture progress;
    QThread* worker = QThread::create([&] { m_pSeries->AddSeries(records); });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    EXPECT_EQ(boxThread, QCoreApplication::instance()->thread());
    EXPECT_EQ(FileNames(*m_pSeries), QStringList({"r1.png", "r3.png"}));
}

// Ten 6000 x 4000 pictures at 100 % against 2048 MB usable: 3767 MB needed, 5 pictures
// (4.563) too many. The largest picture of the series counts for every record: the first
// file has a header and no loadable pixels, and the other nine records are empty.
TEST_F(AddSeries, EstimateOfTenLargePicturesAsksNothingInBatchMode)
{
    nevko::platform::setMemoryOverride(MemoryQuery::Physical, 4096 * kMiB);
    QStringList paths = {WriteHeaderOnlyPng(m_Dir, "big.png", 6000, 4000)};
    for (int i = 1; i < 10; ++i)
        paths << QString();
    QVector<SExposure> records = Records(paths);
    RZ_UI_SetIsBatchMode(1);
    ModalWatch watch;
    testing::internal::CaptureStdout();
    {
        modeltest::ProgressCapture progress;
        m_pSeries->AddSeries(records);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Total: 4096 - Avail: 2048\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Available (MB): 2048 - Needed (MB): 3767\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Skip Images: 5 - 4.56"), std::string::npos) << out;
    EXPECT_NE(out.find(" of 10\n"), std::string::npos) << out;
    EXPECT_EQ(watch.Seen(), 0);
    EXPECT_EQ(m_pSeries->GetCount(), 0);
}

// The second picture against a first of 600 x 400 (the 6000 x 4000 case at a tenth):
// near sizes of the same aspect are scaled to exactly the reference size, others only
// by the load scaling (and then refused for their size).
TEST_F(AddSeries, ReferenceSizeDecidesWhetherASecondShotJoins)
{
    struct Case {
        const char* name;
        double scalePercent;
        unsigned firstW, firstH, secondW, secondH;
        int count;
        unsigned seriesW, seriesH;
    };
    const Case cases[] = {
        {"5990 x 4000 after 6000 x 4000", 100.0, 600, 400, 599, 400, 2, 600, 400},
        {"a little taller", 100.0, 600, 400, 600, 404, 2, 600, 400},
        {"portrait after landscape", 100.0, 600, 400, 400, 600, 1, 600, 400},
        {"half the size", 100.0, 600, 400, 290, 190, 1, 600, 400},
        // The comparison counts the load scaling that the reference went through.
        {"near size at 25 %", 25.0, 1200, 800, 1198, 800, 2, 600, 400},
    };
    int fileIndex = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delete m_pSeries;
        m_pSeries = new CExposureSeries(false);
        m_pSeries->m_LoadOptions.alignmentGroup = false;
        m_pSeries->m_LoadOptions.optimizeGroup = false;
        m_pSeries->m_LoadOptions.scalePercent = c.scalePercent;
        ++fileIndex;
        QVector<SExposure> records = Records(
            {WritePng(m_Dir, QStringLiteral("a%1.png").arg(fileIndex), c.firstW, c.firstH, 1),
             WritePng(m_Dir, QStringLiteral("b%1.png").arg(fileIndex), c.secondW, c.secondH, 2)});
        ModalWatch watch;
        {
            modeltest::ProgressCapture progress;
            m_pSeries->AddSeries(records);
        }
        EXPECT_EQ(watch.Seen(), 0);
        EXPECT_EQ(m_pSeries->GetCount(), c.count);
        EXPECT_EQ(m_pSeries->m_uiWidth, c.seriesW);
        EXPECT_EQ(m_pSeries->m_uiHeight, c.seriesH);
        for (const CExposure* e : m_pSeries->m_vecExposures) {
            EXPECT_EQ(e->m_uiWidth, c.seriesW);
            EXPECT_EQ(e->m_uiHeight, c.seriesH);
        }
    }
}

TEST_F(AddSeries, FirstFileUnreadableTakesTheReferenceFromTheNextPicture)
{
    QFile broken(m_Dir.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    QVector<SExposure> records = Records({broken.fileName(), WritePng(m_Dir, "b.png", 600, 400, 1),
                                          WritePng(m_Dir, "c.png", 599, 400, 2), QString()});
    ModalWatch watch;
    testing::internal::CaptureStdout();
    {
        modeltest::ProgressCapture progress;
        m_pSeries->AddSeries(records);
        EXPECT_TRUE(progress.Has(2, "c.png: Bild wird vorbereitet", 0));
    }
    const std::string out = testing::internal::GetCapturedStdout();
    // The unreadable first file gives no size: the estimate takes the other pictures'.
    EXPECT_NE(out.find("Skip Images: 0 - 0 of 4\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Available (MB)"), std::string::npos) << out;
    EXPECT_EQ(watch.Seen(), 0);
    EXPECT_EQ(FileNames(*m_pSeries), QStringList({"b.png", "c.png"}));
    EXPECT_EQ(m_pSeries->m_uiWidth, 600u);
    // The master is chosen among the added pictures.
    ASSERT_NE(m_pSeries->m_pMaster, nullptr);
    EXPECT_TRUE(m_pSeries->m_pMaster->m_bMaster);
}

TEST_F(AddSeries, FilterPluginModeNeitherEstimatesNorScales)
{
    nevko::platform::setMemoryOverride(MemoryQuery::Physical, 1024 * kMiB);
    m_pSeries->m_LoadOptions.filterPluginMode = true;
    m_pSeries->m_LoadOptions.scalePercent = 25.0;
    QStringList paths = {WritePng(m_Dir, "f1.png", 600, 400, 1), WritePng(m_Dir, "f2.png", 600, 400, 2)};
    for (int i = 2; i < 200; ++i)
        paths << QString();
    QVector<SExposure> records = Records(paths);
    ModalWatch watch;
    testing::internal::CaptureStdout();
    {
        modeltest::ProgressCapture progress;
        m_pSeries->AddSeries(records);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("Skip Images"), std::string::npos) << out;
    EXPECT_EQ(watch.Seen(), 0);
    EXPECT_EQ(m_pSeries->GetCount(), 2);
    EXPECT_EQ(m_pSeries->m_uiWidth, 600u);
}

// A series two short of the limit: the second picture fills it, the limit message and
// the "not all" message follow and the five pictures left are released unused.
TEST_F(AddSeries, FullSeriesStopsAndReportsTheRest)
{
    // Inactive stand-ins of the series' size fill it up to two short of the limit.
    for (int i = 0; i < CExposureSeries::kMaxExposures - 2; ++i) {
        CExposure* e = new CExposure();
        e->m_uiWidth = e->m_uiPreviewWidth = 600;
        e->m_uiHeight = e->m_uiPreviewHeight = 400;
        e->m_bMetadataRead = true;
        e->m_bActive = false;
        m_pSeries->AddExposure(e);
    }
    const QString path = WritePng(m_Dir, "s.png", 600, 400, 3);
    QStringList paths;
    for (int i = 0; i < 7; ++i)
        paths << path;
    QVector<SExposure> records = Records(paths);
    {
        modeltest::ProgressCapture progress;
        m_pSeries->AddSeries(records);
        EXPECT_TRUE(progress.Has(2, "Die maximale Anzahl ladbarer Bilddateien ist erreicht.", 1));
        EXPECT_TRUE(progress.Has(2, "Es konnten nicht alle Bilder geladen werden.", 2));
        EXPECT_EQ(progress.Count("s.png: Bild wird vorbereitet"), 2);
    }
    EXPECT_EQ(m_pSeries->GetCount(), CExposureSeries::kMaxExposures);
    // Records after the stop were not handed a picture.
    for (int i = 2; i < records.size(); ++i)
        EXPECT_EQ(records[i].m_pBitmap, nullptr) << i;
}

TEST_F(AddSeries, MemoryReserveIsReleasedOnceWhateverIsAdded)
{
    const QString good = WritePng(m_Dir, "g.png", 600, 400, 1);
    const QStringList lists[] = {{good, good}, {m_Dir.filePath("missing.png")}};
    for (const QStringList& list : lists) {
        SCOPED_TRACE(list.join(", ").toStdString());
        // Another holder keeps the reserve across the call.
        ASSERT_TRUE(m_pSeries->CreateDummyBuffer());
        QVector<SExposure> records = Records(list);
        {
            modeltest::ProgressCapture progress;
            m_pSeries->AddSeries(records);
        }
        EXPECT_EQ(m_pSeries->m_iDummyCount, 1);
        EXPECT_NE(m_pSeries->m_pDummyBuffer, nullptr);
        m_pSeries->ClearDummyBuffer();
        EXPECT_EQ(m_pSeries->m_pDummyBuffer, nullptr);
    }
    EXPECT_EQ(m_pSeries->GetCount(), 2);
}

// The window's usage statistics keep the largest picture a series was loaded with; without
// a store nothing is counted.
TEST_F(AddSeries, LargestPictureGoesToTheStatisticsStore)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    HDRStatistic store(folder.path() + QStringLiteral("/"));
    const QString large = WritePng(m_Dir, "large.png", 600, 400, 1);
    const QString small = WritePng(m_Dir, "small.png", 300, 200, 2);

    QVector<SExposure> unseen = Records({small});
    {
        modeltest::ProgressCapture progress;
        m_pSeries->AddSeries(unseen);
    }
    ASSERT_EQ(m_pSeries->GetCount(), 1);

    SetStatisticStore(&store);
    for (const QString& path : {large, small}) {
        delete m_pSeries;
        m_pSeries = new CExposureSeries(false);
        m_pSeries->m_LoadOptions.alignmentGroup = false;
        m_pSeries->m_LoadOptions.optimizeGroup = false;
        QVector<SExposure> records = Records({path});
        modeltest::ProgressCapture progress;
        m_pSeries->AddSeries(records);
    }
    SetStatisticStore(nullptr);
    EXPECT_EQ(store.CounterValue(QStringLiteral("m_iLargestImageLoaded")), 600 * 400);
}

}  // namespace
