// The preset combination window over a dock of small presets: the combined chain (A's
// entries, then B's), its header (name "A + B", category "user", empty tag, a stamp of its
// own), what a selector change rewrites, what each way of closing leaves in the user folder,
// storing under a name, and the presets that are not offered.
#include <QDir>
#include <QSettings>
#include <QtTest>

#include <memory>

#include "gui/kit/GUI_combobox.h"
#include "gui/windows/hdrpresetcombinewindow.h"
#include "test_registry.h"
#include "tests/gui/presetsdocktestsupport.h"

using namespace presetstest;

namespace {

QStringList Kernels(const QString& path)
{
    CPostProcessing chain;
    chain.SetSettingsPath(path);
    chain.FromSettings();
    QStringList kernels;
    for (const SOperator& entry : chain.Chain())
        kernels << entry.sKernelName;
    return kernels;
}

QStringList UserFiles(const Folders& folders)
{
    return QDir(folders.User()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Three user presets "Weich" (Kontrast, Schärfe), "Hart" (Sättigung) and "Tief" (Vignette)
// with tags and stamps, and a fourth that names a kernel the catalogue lacks.
struct SCombine {
    Folders folders;
    MissingKernelHost catalogue;
    std::unique_ptr<Dock> dock;
    std::unique_ptr<HDRPresetCombineWindow> window;
    explicit SCombine(bool withPresets = true)
    {
        CPostProcessing::SetHost(&catalogue);
        if (withPresets) {
            WritePreset(folders.User() + "nevkopp_vu_000001.ini", 101, "Weich", "user", "weich",
                        {"Kontrast", "Schärfe"});
            WritePreset(folders.User() + "nevkopp_vu_000002.ini", 102, "Kaputt", "user", "",
                        {"Kontrast", "Fehlt"});
            WritePreset(folders.User() + "nevkopp_vu_000003.ini", 103, "Hart", "user", "hart", {"Sättigung"});
            WritePreset(folders.User() + "nevkopp_vu_000004.ini", 104, "Tief", "user", "", {"Vignette"});
        }
        dock = std::make_unique<Dock>(folders);
        window = std::make_unique<HDRPresetCombineWindow>(nullptr, dock->dock);
    }
    ~SCombine()
    {
        window.reset();
        dock.reset();
        CPostProcessing::SetHost(nullptr);
    }
    // Shows the window with the dock's tile `selected` selected.
    void Show(int selected)
    {
        (*dock)->LabelClicked(dock->tile(selected));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
};

}  // namespace

class HDRPresetCombineWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // The selected preset as A and the first loadable one as B; with A = B the chain holds
    // the entries twice and the header is the combination's own.
    void sameAsAAndBGivesTheEntriesTwice()
    {
        SCombine c;
        c.Show(0);
        QCOMPARE(c.window->SelectorA()->currentText(), QString("user Weich"));
        QCOMPARE(c.window->SelectorB()->currentText(), QString("user Weich"));
        const QString result = c.window->ResultPath();
        QVERIFY(QFile::exists(result));
        QVERIFY(!result.startsWith(c.folders.User()));
        QCOMPARE(Kernels(result), QStringList({"Kontrast", "Schärfe", "Kontrast", "Schärfe"}));
        QSettings file(result, QSettings::IniFormat);
        QCOMPARE(file.value("DisplayName").toString(), QString("Weich + Weich"));
        QCOMPARE(file.value("Category").toString(), QString("user"));
        QCOMPARE(file.value("SearchTag").toString(), QString());
        const uint stamp = file.value("TimeStamp").toUInt();
        QVERIFY(stamp != 0);
        for (int i = 0; i < c.dock->dock->PresetCount(); ++i)
            QVERIFY(c.dock->tile(i)->PostProcessing()->GetTimeStamp() != stamp);
        QVERIFY(c.window->ResultTile()->title().endsWith(QStringLiteral(" Weich + Weich")));
        QVERIFY(!c.window->ResultTile()->PictureLabel()->pixmap().isNull());
        c.window->close();
    }

    // Either selector rewrites A, B and the result, and recomputes all three tiles.
    void selectorChangeRecombines()
    {
        SCombine c;
        c.Show(3);  // "Tief"
        QCOMPARE(c.window->SelectorA()->currentText(), QString("user Tief"));
        c.dock->host.previews.clear();
        c.window->SelectorB()->setCurrentIndex(1);  // "Hart": the failed preset is not offered
        QCOMPARE(c.window->SelectorB()->currentText(), QString("user Hart"));
        QCOMPARE(Kernels(c.window->TempPathA()), QStringList({"Vignette"}));
        QCOMPARE(Kernels(c.window->TempPathB()), QStringList({"Sättigung"}));
        QCOMPARE(Kernels(c.window->ResultPath()), QStringList({"Vignette", "Sättigung"}));
        QCOMPARE(QSettings(c.window->ResultPath(), QSettings::IniFormat).value("DisplayName").toString(),
                 QString("Tief + Hart"));
        QCOMPARE(c.dock->host.previews.mid(c.dock->host.previews.size() - 3),
                 QList<HDRPresetGroupBox*>({c.window->TileA(), c.window->TileB(), c.window->ResultTile()}));
        c.window->SelectorA()->setCurrentIndex(0);
        QCOMPARE(Kernels(c.window->ResultPath()), QStringList({"Kontrast", "Schärfe", "Sättigung"}));
        c.window->close();
    }

    // "Abbrechen", the close box and a new project leave the user folder as it was and no
    // temporary file behind.
    void closingWithoutConfirmLeavesNothing_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Abbrechen") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("new project") << 2;
    }
    void closingWithoutConfirmLeavesNothing()
    {
        QFETCH(int, way);
        SCombine c;
        const QStringList before = UserFiles(c.folders);
        c.Show(0);
        const QStringList temporary = {c.window->TempPathA(), c.window->TempPathB(), c.window->ResultPath()};
        for (const QString& path : temporary)
            QVERIFY(QFile::exists(path));
        if (way == 0)
            c.window->CancelButton()->click();
        else if (way == 1)
            c.window->close();
        else
            c.window->CloseControlled();
        QVERIFY(!c.window->isVisible());
        QVERIFY(!c.window->Confirmed());
        for (const QString& path : temporary)
            QVERIFY(!QFile::exists(path));
        QCOMPARE(UserFiles(c.folders), before);
        QCOMPARE(c.dock->dock->PresetCount(), 4);
    }

    // "Kombinieren": a cancelled name question keeps the window open and writes nothing; an
    // accepted one leaves exactly one new user preset with the entered name, selected in
    // the dock.
    void confirmStoresOneUserPreset()
    {
        SCombine c;
        const QStringList before = UserFiles(c.folders);
        c.Show(0);
        c.window->SelectorB()->setCurrentIndex(2);  // "Tief"
        c.dock->host.textAccepted = false;
        c.window->ConfirmButton()->click();
        QVERIFY(c.window->isVisible());
        QCOMPARE(UserFiles(c.folders), before);

        c.dock->host.textAccepted = true;
        c.dock->host.text = QStringLiteral("Mein Mix");
        c.window->ConfirmButton()->click();
        QVERIFY(!c.window->isVisible());
        QVERIFY(c.window->Confirmed());
        QStringList added = UserFiles(c.folders);
        for (const QString& name : before)
            added.removeOne(name);
        QCOMPARE(added, QStringList({"nevkopp_vu_000005.ini"}));
        const QString path = c.folders.User() + added.first();
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.value("DisplayName").toString(), QString("Mein Mix"));
        QCOMPARE(file.value("Category").toString(), QString("user"));
        QVERIFY(file.value("TimeStamp").toUInt() != 0);
        QCOMPARE(Kernels(path), QStringList({"Kontrast", "Schärfe", "Vignette"}));
        QCOMPARE(c.dock->dock->PresetCount(), 5);
        HDRPresetGroupBox* tile = c.dock->tile(4);
        QCOMPARE(tile->PostProcessing()->GetSettingsPath(), path);
        QCOMPARE(c.dock->Checked(), QList<int>({4}));
    }

    // With no preset that loaded completely there is nothing to offer: empty selectors,
    // empty tiles, "Kombinieren" disabled, and no file in the user folder.
    void nothingLoadableDisablesConfirm()
    {
        SCombine c(false);
        WritePreset(c.folders.User() + "nevkopp_vu_000001.ini", 1, "Kaputt", "user", "", {"Fehlt"});
        c.dock = std::make_unique<Dock>(c.folders);
        c.window = std::make_unique<HDRPresetCombineWindow>(nullptr, c.dock->dock);
        const QStringList before = UserFiles(c.folders);
        c.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.window.get()));
        QCOMPARE(c.window->SelectorA()->count(), 0);
        QVERIFY(!c.window->ConfirmButton()->isEnabled());
        QVERIFY(c.window->ResultTile()->title().isEmpty());
        c.window->ConfirmButton()->click();
        QVERIFY(c.window->isVisible());
        c.window->close();
        QCOMPARE(UserFiles(c.folders), before);
    }
};

NEVKO_REGISTER_QTEST(HDRPresetCombineWindowTest)
#include "hdrpresetcombinewindow_test.moc"
