// The user texture commands with a fake host: slot and path checks, the three questions
// and their answers, cancelling, the export's dialog and picture, and the database
// wrappers. With NEVKO_SCREENSHOT_DIR set, the edge matching question is saved as
// texture_edge_question<language>.png.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <FreeImage.h>

#include <vector>

#include "engine/core/RZ_memory.h"
#include "gui/commands/usertexturecommands.h"
#include "model/usertexturefromimage.h"
#include "model/usertextures.h"
#include "runtime/hdrprogresswindow.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"

namespace {

// Stands in for the user texture host: every call is recorded in a list, and each answer comes
// from a field the test sets beforehand.
class FakeHost : public IUserTextureHost
{
public:
    // imageAnswer is empty by default, which the commands treat as a cancelled dialog (-8 in
    // slotAndPathChecks).
    QString AskImageFile() override
    {
        ++imageDialogs;
        return imageAnswer;
    }
    // Buttons are joined with '|' and the cancel text is appended last, so one string compare
    // checks the whole button row; only the last call's style sheet is kept.
    int AskChoice(const QString& text, const QString& informative, const QStringList& actions,
                  const QString& cancelText, const QString& styleSheet) override
    {
        questions << text;
        informatives << informative;
        buttons << actions.join('|') + "|" + cancelText;
        style = styleSheet;
        // Answers are consumed in order; once they run out every further question gets -1, which
        // the commands treat as cancelling.
        return answers.isEmpty() ? -1 : answers.takeFirst();
    }
    QString AskOpenFile(const QString& caption, const QString& folder, const QString& filter) override
    {
        // Recorded as caption|folder|filter.
        dialogs << caption + "|" + folder + "|" + filter;
        return fileAnswer;
    }
    QString AskSaveFile(const QString& caption, const QString& proposed, const QString& filter,
                        const QString& selectedFilter) override
    {
        // Recorded as caption|proposed|filter|selectedFilter; an empty selected filter leaves a
        // trailing '|'.
        dialogs << caption + "|" + proposed + "|" + filter + "|" + selectedFilter;
        return fileAnswer;
    }
    // Kind 3 returns results and kind 4 returns presets, anything else an empty string; both
    // fields start empty, so dialogs fall back to LastDialogFolder.
    QString OptionsFolder(int kind) const override { return kind == 3 ? results : kind == 4 ? presets : QString(); }
    QString LastDialogFolder() const override { return last; }
    void RememberDialogFolder(const QString& chosen) override { remembered << chosen; }
    // Writes nothing: it keeps the path, the first value and the pixel count, and returns
    // saveResult so a test can make saving fail.
    bool SaveImage(const QString& path, const uint16_t* picture, int width, int height) override
    {
        saved << path;
        savedFirst = picture[0];
        savedSize = width * height;
        return saveResult;
    }
    void ShowError(const QString& title, const QString& text) override { errors << title + "|" + text; }

    // last defaults to "/last", the folder the expected dialog strings start from.
    QString imageAnswer, fileAnswer, results, presets, last = "/last";
    QList<int> answers;
    int imageDialogs = 0;
    QStringList questions, informatives, buttons, dialogs, remembered, saved, errors;
    QString style;
    uint16_t savedFirst = 0;
    int savedSize = 0;
    bool saveResult = true;
};

// Writes a raw texture file of exactly kUserTextureFileBytes filled with one 16-bit value,
// creating its folders; the values used (0x3333, 0x5555, 0xFFFF) have equal bytes, so checks on
// the first two bytes do not depend on byte order.
void WriteTexture(const QString& path, uint16_t value)
{
    QDir().mkpath(QFileInfo(path).path());
    // Half as many 16-bit values as the file has bytes, so the write below covers the buffer
    // exactly.
    const std::vector<uint16_t> data(size_t(kUserTextureFileBytes / 2), value);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char*>(data.data()), kUserTextureFileBytes);
}

// Saves a w by h 24-bit bitmap as PNG and frees it; only the picture's size matters to the tests.
void WritePicture(const QString& path, int w, int h)
{
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
    FreeImage_Save(FIF_PNG, bitmap, path.toUtf8().constData(), 0);
    FreeImage_Unload(bitmap);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

}  // namespace

class UserTextureCommandsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;
    // All test functions share this temporary folder with a trailing slash, so files written by
    // one test are still there in the next.
    QString User() const { return m_Dir.path() + "/"; }
    STextureFolders Folders() const { return {User() + "Addons/textures/", User() + "textures/", User() + "system/"}; }

private slots:
    // Every test runs with a display choice source that returns 0, and it is removed after the
    // last test.
    void initTestCase() { HDRProgressThread::SetDisplayChoiceSource([] { return 0; }); }
    void cleanupTestCase() { HDRProgressThread::SetDisplayChoiceSource(nullptr); }
    // Runs after each test function: frees the loaded texture data and clears the needed flag of
    // every slot, so pointer checks start from nothing.
    void cleanup()
    {
        RZ_UI_FreeTexturesData();
        for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
            RZ_UI_SetTextureNeeded(slot, 0);
    }

    // Slots 799 and 864 are refused with -10 before any dialog or question, while 800 is accepted;
    // with an empty path the image dialog opens, and its empty answer gives -8.
    void slotAndPathChecks()
    {
        FakeHost host;
        CUserTextures textures(User(), Folders());
        CUserTextureCommands commands(&host, &textures);
        QCOMPARE(commands.SelectivePainterLoadAndCreateUserTexture("x.png", 864), -10);
        QCOMPARE(commands.SelectivePainterLoadAndCreateUserTexture("x.png", 799), -10);
        QCOMPARE(host.imageDialogs + host.questions.size(), 0);
        QCOMPARE(commands.SelectivePainterLoadAndCreateUserTexture(QString(), 800), -8);
        QCOMPARE(host.imageDialogs, 1);
        QCOMPARE(commands.SelectivePainterSaveUserTextureAsImage(QString(), 864), -10);
    }

    // Cancelling any question changes nothing: the old file stays, no slot is loaded.
    void cancelledQuestionsChangeNothing_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("asked");
        // Edge answer 0 (StencilCopy) goes on to the size question and then the brightness
        // question; answer 1 (Radial) skips the size question.
        QTest::newRow("edge matching") << QList<int>{-1} << 1;
        QTest::newRow("structure size") << QList<int>{0, -1} << 2;
        QTest::newRow("brightness after size") << QList<int>{0, 1, -1} << 3;
        QTest::newRow("brightness, radial") << QList<int>{1, -1} << 2;
    }
    void cancelledQuestionsChangeNothing()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, asked);
        FakeHost host;
        host.answers = answers;
        CUserTextures textures(User(), Folders());
        CUserTextureCommands commands(&host, &textures);
        // Command slot 806 uses texture file 6, as 810 uses file 10 and 805 file 5 below.
        WriteTexture(textures.FilePath(6), 0x3333);
        const QString picture = m_Dir.path() + "/p.png";
        WritePicture(picture, 64, 64);
        // Any cancelled question returns -11.
        QCOMPARE(commands.SelectivePainterLoadAndCreateUserTexture(picture, 806), -11);
        QCOMPARE(host.questions.size(), asked);
        // The old file still starts with 0x33 0x33.
        QCOMPARE(Read(textures.FilePath(6)).left(2), QByteArray("\x33\x33"));
        QVERIFY(RZ_UI_GetTexturePointer(806) == nullptr);
    }

    void questionsAndTheirAnswers()
    {
        FakeHost host;
        CUserTextures textures(User(), Folders());
        CUserTextureCommands commands(&host, &textures);
        // Edge answers 0 to 3 give stencil, radial, mirror and none; only stencil asks for a size,
        // where 0, 1 and 2 give 0.03, 0.06 and 0.1 (otherwise 0.1); a brightness answer of 0
        // matches and 1 does not. For example {0, 2, 1} gives stencil, 0.1, no matching.
        const struct {
            QList<int> answers;
            int mode;
            float size;
            bool brightness;
        } cases[] = {
            {{0, 2, 1}, EDGEMATCH_STENCIL, 0.1f, false},
            {{0, 0, 0}, EDGEMATCH_STENCIL, 0.03f, true},
            {{0, 1, 0}, EDGEMATCH_STENCIL, 0.06f, true},
            {{1, 0}, EDGEMATCH_RADIAL, 0.1f, true},
            {{2, 1}, EDGEMATCH_MIRROR, 0.1f, false},
            {{3, 1}, EDGEMATCH_NONE, 0.1f, false},
        };
        for (const auto& c : cases) {
            host.answers = c.answers;
            SUserTextureRecipe recipe;
            // The host's lists keep growing across all six cases, so first(), [1] and [2] below
            // come from the first case, which asked all three questions.
            QVERIFY(commands.AskRecipe(&recipe));
            QCOMPARE(recipe.edgeMatch, c.mode);
            QCOMPARE(recipe.structureSize, c.size);
            QCOMPARE(recipe.matchBrightness, c.brightness);
        }
        // The edge question as asked: its texts in order, the buttons with "Abbrechen" last,
        // the style sheet with its codes replaced.
        QCOMPARE(host.questions.first(), QString("Automatischer Kantenangleich"));
        QVERIFY(host.informatives.first().startsWith("Welches Verfahren zum automatischen Kantenangleich soll "
                                                     "angewandt werden?"));
        QCOMPARE(host.buttons.first(), QString("StencilCopy|Radial|Symmetrie|Kein Kantenangleich|Abbrechen"));
        QCOMPARE(host.questions[1], QString("Strukturgröße"));
        QCOMPARE(host.buttons[1], QString("sehr feine Strukturen|feine Strukturen|grobe Strukturen|Abbrechen"));
        QCOMPARE(host.buttons[2], QString("Helligkeit angleichen|nicht angleichen|Abbrechen"));
        // The style sheet reaches the host with its STYLE_ codes replaced.
        QVERIFY(host.style.contains("min-width:190px"));
        QVERIFY(!host.style.contains("STYLE_"));
    }

    void pictureBecomesATextureOrSaysWhyNot()
    {
        FakeHost host;
        CUserTextures textures(User(), Folders());
        CUserTextureCommands commands(&host, &textures);
        const QString picture = m_Dir.path() + "/q.png";
        // A 90 by 60 picture still produces a full-size texture file.
        WritePicture(picture, 90, 60);
        host.answers = {3, 1};  // no edge matching, no brightness matching
        QCOMPARE(commands.SelectivePainterLoadAndCreateUserTexture(picture, 810), 0);
        QCOMPARE(QFileInfo(textures.FilePath(10)).size(), kUserTextureFileBytes);
        QVERIFY(RZ_UI_GetTexturePointer(810) != nullptr);
        QVERIFY(host.errors.isEmpty());
        // Answers are set again, because the first call used both of them.
        host.answers = {3, 1};
        // A missing picture returns -1 and reports one error titled "Textur erzeugen".
        QCOMPARE(commands.SelectivePainterLoadAndCreateUserTexture(m_Dir.path() + "/none.png", 811), -1);
        QCOMPARE(host.errors.size(), 1);
        QVERIFY(host.errors.first().startsWith("Textur erzeugen|"));
    }

    void exportProposesTheNameAndWidensTheValues()
    {
        FakeHost host;
        CUserTextures textures(User(), Folders());
        CUserTextureCommands commands(&host, &textures);
        // Before any reload the slot holds nothing: 0 and nothing written.
        host.fileAnswer = "/out/t.jpg";
        QCOMPARE(commands.SelectivePainterSaveUserTextureAsImage(QString(), 805), 0);
        QVERIFY(host.saved.isEmpty());
        QCOMPARE(host.dialogs.first(), QString("Textur als Bilddatei speichern|/last/Texture_005|TIF 8-Bit (*.tif);;"
                                               "Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)|"
                                               "Jpeg 8-Bit (*.jpg)"));
        QCOMPARE(host.remembered, QStringList{"/out/t.jpg"});
        WriteTexture(textures.FilePath(5), 0xFFFF);
        // Reloads the textures from their files, so slot 5 now holds 0xFFFF.
        textures.SelectivePainterUpdateTextures();
        host.results = "/results";
        QCOMPARE(commands.SelectivePainterSaveUserTextureAsImage(QString(), 805), 0);
        // Once a results folder is set, the proposal starts there instead of at the last dialog
        // folder.
        QVERIFY(host.dialogs.last().contains("|/results/Texture_005|"));
        QCOMPARE(host.remembered.size(), 1);  // a results folder is not remembered
        QCOMPARE(host.saved, QStringList{"/out/t.jpg"});
        // The stored 0xFFFF reaches SaveImage as 65280, that is 0xFF00.
        QCOMPARE(host.savedFirst, uint16_t(65280));
        // The picture handed over always has 1024 by 1024 values.
        QCOMPARE(host.savedSize, 1024 * 1024);
        host.fileAnswer.clear();
        // A cancelled save dialog gives -8.
        QCOMPARE(commands.SelectivePainterSaveUserTextureAsImage(QString(), 805), -8);
        host.saveResult = false;
        // A given path skips the dialog; a failing save still returns 0 but reports one error.
        QCOMPARE(commands.SelectivePainterSaveUserTextureAsImage("/nowhere/t.png", 805), 0);
        QCOMPARE(host.errors.size(), 1);
    }

    void databaseWrappers()
    {
        FakeHost host;
        CUserTextures textures(User(), Folders());
        CUserTextureCommands commands(&host, &textures);
        // The save dialog proposes "My Texturdatabase" in the last folder, with no selected
        // filter; its empty answer gives -8.
        QCOMPARE(commands.SelectivePainterSaveTextureDatabase(QString()), -8);
        QCOMPARE(host.dialogs.last(), QString("Texturdatenbank speichern|/last/My Texturdatabase|Texture Database (*.tdb)|"));
        // The load dialog opens at the last folder itself.
        QCOMPARE(commands.SelectivePainterLoadTextureDatabase(QString()), -8);
        QCOMPARE(host.dialogs.last(), QString("Texturdatenbank einladen|/last|Texture Database (*.tdb)"));
        host.presets = "/presets";
        // With a presets folder set, the load dialog opens there.
        commands.TextureDatabaseLoadFileDialog();
        QVERIFY(host.dialogs.last().contains("|/presets|"));

        WriteTexture(textures.FilePath(1), 0x5555);
        const QString base = m_Dir.path() + "/mine";
        // A base without an extension gets ".tdb" appended, while "2.TDB" is kept as it is, so the
        // extension check ignores case.
        QCOMPARE(commands.SelectivePainterSaveTextureDatabase(base), 0);
        QVERIFY(QFile::exists(base + ".tdb"));
        QCOMPARE(commands.SelectivePainterSaveTextureDatabase(base + "2.TDB"), 0);
        QVERIFY(QFile::exists(base + "2.TDB"));
        QVERIFY(!QFile::exists(base + "2.TDB.tdb"));
        textures.SelectivePainterRemoveAllUserTextures();
        // Loading restores texture file 1 with its 0x5555 values after all user textures were
        // removed.
        QCOMPARE(commands.SelectivePainterLoadTextureDatabase(base), 0);
        QCOMPARE(Read(textures.FilePath(1)).left(2), QByteArray("\x55\x55"));
        QVERIFY(host.errors.isEmpty());
        // Truncating the database to 100 bytes makes loading fail with -1 and one error, and file
        // 1 is still there.
        QFile(base + ".tdb").resize(100);
        QCOMPARE(commands.SelectivePainterLoadTextureDatabase(base + ".tdb"), -1);
        QCOMPARE(host.errors.size(), 1);
        QVERIFY(QFile::exists(textures.FilePath(1)));
    }

    void edgeQuestionScreenshot()
    {
        const QString folder = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        // Without the variable the test is skipped, so runs that set nothing write no files.
        if (folder.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        QDir().mkpath(folder);
        const guitest::ScreenshotTranslator translator;
        // The box as the main window's dialogs build it.
        QMessageBox box;
        box.setIcon(QMessageBox::Question);
        box.setText(CUserTextureCommands::EdgeQuestionText());
        box.setInformativeText(CUserTextureCommands::EdgeQuestionInformative());
        for (const QString& action : CUserTextureCommands::EdgeQuestionButtons())
            box.addButton(action, QMessageBox::ActionRole);
        // The cancel button is translated in the CExposureSeries context and added last, with the
        // reject role.
        box.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
        box.setStyleSheet(CUserTextureCommands::QuestionStyleSheet());
        box.show();
        QCoreApplication::processEvents();
        // grab() renders the shown box to a pixmap; save() returning false fails the test, and the
        // file name carries the translator's suffix.
        QVERIFY(box.grab().save(QDir(folder).filePath("texture_edge_question" + translator.Suffix() + ".png")));
    }
};

NEVKO_REGISTER_QTEST(UserTextureCommandsTest)
#include "usertexturecommands_test.moc"
